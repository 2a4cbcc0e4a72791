// The devmode services the host calls: reset of the private devmode and of
// the device area, the merge of a public devmode into the private one, and
// the publication of the private settings into the public fields.
#include "core/host/devcaps.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"

#include <stddef.h>
#include <winspool.h>

static const WCHAR kEasySetFirstOEMDev[] = L"EasySetFirstOEMDev";

/***********************************************************************
 *  CopyPrinterName
 *
 * Clears cch characters of pszOut, then copies: mode 0 a bounded copy
 * that keeps a terminator, mode 2 the same of the part after the last
 * backslash, any other mode the whole name, at most cch characters.
 * NULL when there is no name.
 */
WCHAR* CopyPrinterName(WCHAR* pszOut, const WCHAR* pszName, DWORD cch, int nMode)
{
    if (!pszOut)
        return NULL;
    ZeroMemory(pszOut, cch * sizeof(WCHAR));
    if (!pszName)
        return NULL;
    if (nMode == 2) {
        const WCHAR* pszSlash = wcsrchr(pszName, L'\\');
        if (pszSlash)
            pszName = pszSlash + 1;
    }
    if (nMode == 0 || nMode == 2) {
        if (cch)
            lstrcpynW(pszOut, pszName, (int)cch);
        return pszOut;
    }
    for (DWORD i = 0; i < cch && pszName[i]; i++)
        pszOut[i] = pszName[i];
    return pszOut;
}

// A whole private devmode carries its own header: size, signature, version.
BOOL IsOEMDevHeaderValid(const OEMDEV* pDev)
{
    return pDev && pDev->dwSize == OEMDEV_SIZE && pDev->dwSignature == OEMDEV_SIGNATURE &&
           pDev->dwVersion == OEMDEV_VERSION;
}

/***********************************************************************
 *  ReadEasySetFirstOEMDev
 *
 * 1 when the printer holds an "EasySetFirstOEMDev" value of exactly one
 * private devmode whose header is that of a private devmode; a value of
 * that size with anything else in its header is not taken.
 */
int ReadEasySetFirstOEMDev(HANDLE hPrinter, OEMDEV* pOut)
{
    if (!hPrinter || !pOut)
        return 0;
    OEMDEV* pBuf = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    if (!pBuf)
        return 0;
    DWORD dwType = 0, cbNeeded = 0;
    DWORD rc = GetPrinterDataW(hPrinter, (LPWSTR)kEasySetFirstOEMDev, &dwType, (BYTE*)pBuf, sizeof(OEMDEV),
                               &cbNeeded);
    int nResult = 0;
    if (rc == ERROR_SUCCESS && cbNeeded == sizeof(OEMDEV) && IsOEMDevHeaderValid(pBuf)) {
        CopyMemory(pOut, pBuf, sizeof(OEMDEV));
        nResult = 1;
    }
    LocalFree(pBuf);
    return nResult;
}

static HANDLE OpenPrinterByName(const WCHAR* pszPrinterName)
{
    HANDLE hPrinter = NULL;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_USE};
    if (!pszPrinterName || !pszPrinterName[0] || !OpenPrinterW((LPWSTR)pszPrinterName, &hPrinter, &pd))
        return NULL;
    return hPrinter;
}

/***********************************************************************
 *  Prc_GetDriverVersion  (WUDX4QEU.11)
 */
extern "C" DWORD WINAPI Prc_GetDriverVersion(void)
{
    return 0x100;
}

/***********************************************************************
 *  Prc_ResetDocDMode  (WUDX4QEU.12)
 *
 * Fills the private devmode with the defaults (or the printer's first
 * preset image) and, when both blocks are given, the public fields from it.
 */
extern "C" int WINAPI Prc_ResetDocDMode(DEVMODEW* pdm, OEMDEV* poem, DWORD dwHostValue, LPCWSTR pszPrinterName)
{
    if (poem) {
        SetDefaultDModeLocale();
        CopyMemory(poem, &g_DefaultOEMDev, sizeof(OEMDEV));
        SetMonoByDriverName(poem, NULL, pszPrinterName);
        HANDLE hPrinter = OpenPrinterByName(pszPrinterName);
        if (hPrinter) {
            ReadEasySetFirstOEMDev(hPrinter, poem);
            ClosePrinter(hPrinter);
        }
    }
    if (pdm && poem)
        Prc_UpdateCmnDModeArea(pdm, poem, NULL, dwHostValue, pszPrinterName);
    return 1;
}

// Colour rendition of a device area's default, as the host publishes it.
static const DWORD kHTInfo[33] = {
    2, 7, 0,
    6810, 3050, 0,          // red
    2260, 6550, 0,          // green
    1810, 500, 0,           // blue
    2000, 2450, 65534,      // cyan
    5210, 2100, 0,          // magenta
    4750, 5100, 0,          // yellow
    3324, 3474, 10000,      // alignment white
    10000, 10000, 10000,    // red, green, blue gamma
    1422, 952, 787, 495, 324, 248,
};
static_assert(sizeof(kHTInfo) == sizeof(DEVHTINFO), "the colour block is 33 dwords");

/***********************************************************************
 *  Prc_ResetDevDMode  (WUDX4QEU.13)
 */
extern "C" int WINAPI Prc_ResetDevDMode(DEVAREA* pArea, DWORD dwUnused1, DWORD dwUnused2)
{
    (void)dwUnused1; (void)dwUnused2;
    if (!pArea)
        return 1;
    ZeroMemory(pArea, sizeof(DEVAREA));
    CopyMemory(&pArea->HTInfo, kHTInfo, sizeof(kHTInfo));
    CopyMemory(&pArea->DevOption, &g_DefaultDevOption, sizeof(DEVOPTION));
    return 1;
}

/***********************************************************************
 *  Prc_ResetDevOption  (WUDX4QEU.70)
 */
extern "C" void WINAPI Prc_ResetDevOption(DEVOPTION* pDevOption)
{
    if (pDevOption)
        CopyMemory(pDevOption, &g_DefaultDevOption, sizeof(DEVOPTION));
}

/***********************************************************************
 *  Prc_NormalizeDMode  (WUDX4QEU.16)
 *
 * Kept for hosts that bind it; there is nothing to normalise.
 */
extern "C" void WINAPI Prc_NormalizeDMode(DWORD dw1, DWORD dw2, DWORD dw3, DWORD dw4)
{
    (void)dw1; (void)dw2; (void)dw3; (void)dw4;
}

// dmDuplex for a spreadsheet host whose job control is on: from the
// default image, whatever the job says.
static SHORT SpreadsheetDuplex(void)
{
    const OEMDEV* d = &g_DefaultOEMDev;
    if (IsDuplexLongEdge(g_CapsBlock, d->nOrientation, d) || IsBookletLongEdge(g_CapsBlock, d->nOrientation, d))
        return DMDUP_VERTICAL;
    if (IsDuplexShortEdge(g_CapsBlock, d->nOrientation, d) || IsBookletShortEdge(g_CapsBlock, d->nOrientation, d))
        return DMDUP_HORIZONTAL;
    return DMDUP_SIMPLEX;
}

static BOOL IsSpreadsheetRuleOn(HANDLE hPrinter)
{
    if (!IsExcelProcess())
        return FALSE;
    return GetExcelJobCtrl(hPrinter, g_VendorName) != 0;
}

/***********************************************************************
 *  Prc_UpdateCmnDModeArea  (WUDX4QEU.14)
 *
 * Writes the public fields from the private devmode. dmFields is left as
 * the host set it.
 */
extern "C" void WINAPI Prc_UpdateCmnDModeArea(DEVMODEW* pdm, const OEMDEV* poem, const DEVAREA* pArea,
                                             DWORD dwHostValue, LPCWSTR pszPrinterName)
{
    (void)dwHostValue;
    if (!pdm || !poem)
        return;
    HANDLE hPrinter = OpenPrinterByName(pszPrinterName);
    if (pszPrinterName) {
        CopyPrinterName(pdm->dmDeviceName, pszPrinterName, CCHDEVICENAME - 1, 1);
        pdm->dmDeviceName[CCHDEVICENAME - 1] = 0;
    }
    pdm->dmOrientation = poem->nOrientation;
    pdm->dmPaperSize = poem->nPaperSize;
    pdm->dmPaperLength = poem->sizPaper.cy;
    pdm->dmPaperWidth = poem->sizPaper.cx;
    pdm->dmScale = 100;
    pdm->dmCopies = (SHORT)poem->nCopies;
    pdm->dmDefaultSource = poem->nDefaultSource;
    pdm->dmPrintQuality = poem->nResoH;
    pdm->dmColor = g_CapsBlock && g_CapsBlock->DefaultColorMode == 1 ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    pdm->dmDuplex = IsSpreadsheetRuleOn(hPrinter) ? SpreadsheetDuplex() : poem->nDuplex;
    pdm->dmYResolution = poem->nResoV;
    pdm->dmTTOption = DMTT_BITMAP;
    pdm->dmMediaType = (DWORD)(LONG)poem->nMediaType;
    pdm->dmICMMethod = poem->ColorICM.nMethod;
    pdm->dmICMIntent = poem->ColorICM.nIntent;

    ZeroMemory(pdm->dmFormName, sizeof(pdm->dmFormName));
    DEVPAPERSRC src;
    OpenDevPaperSource(hPrinter, poem, pArea, &src);
    int i = FindDevPaperIndex(&src, (WORD)poem->nPaperSize);
    if (i >= 0)
        GetDevPaperName(&src, (DWORD)i, pdm->dmFormName, CCHFORMNAME);
    CloseDevPaperSource(&src);
    if (hPrinter)
        ClosePrinter(hPrinter);
}

// A public field counts only when the caller's devmode is long enough to
// hold it: an old application's devmode is shorter than its bits claim.
#define DM_HAS(pdm, bit, field) \
    (((pdm)->dmFields & (bit)) && (pdm)->dmSize >= offsetof(DEVMODEW, field) + sizeof((pdm)->field))
#define DM_FIELD(pdm, field, dflt) \
    ((pdm)->dmSize >= offsetof(DEVMODEW, field) + sizeof((pdm)->field) ? (pdm)->field : (dflt))

constexpr WORD PAPER_USER = 256;
constexpr LONG PAPER_MATCH_TOLERANCE = 3;

// The first model paper within the tolerance of a public paper size, or -1.
static int MatchModelPaper(const DEVPAPERSRC* pSrc, LONG nWidth, LONG nLength)
{
    for (DWORD i = 0; i < pSrc->dwModelCount; i++) {
        SIZE siz;
        if (!GetDevPaperSize(pSrc, i, &siz))
            continue;
        if (labs(siz.cy - nLength) <= PAPER_MATCH_TOLERANCE && labs(siz.cx - nWidth) <= PAPER_MATCH_TOLERANCE)
            return (int)i;
    }
    return -1;
}

static void MergePaper(OEMDEV* poem, const DEVMODEW* pIn, const DEVPAPERSRC* pSrc)
{
    SHORT nIn = pIn->dmPaperSize;
    LONG nWidth = DM_FIELD(pIn, dmPaperWidth, 0);
    LONG nLength = DM_FIELD(pIn, dmPaperLength, 0);
    int nIndex;
    WORD wId;
    if (nIn == 0) {
        nIndex = MatchModelPaper(pSrc, nWidth, nLength);
        wId = nIndex >= 0 ? (WORD)GetDevPaperId(pSrc, (DWORD)nIndex) : PAPER_USER;
        if (nIndex < 0)
            nIndex = FindDevPaperIndex(pSrc, PAPER_USER);
    } else {
        wId = (WORD)nIn;
        nIndex = FindDevPaperIndex(pSrc, wId);
    }
    if (nIndex < 0)
        return;
    if (nIn != 0 && (WORD)poem->nPaperSize == wId && wId != PAPER_USER)
        return;
    poem->nPaperSize = (SHORT)wId;
    SIZE siz = {0, 0};
    GetDevPaperSize(pSrc, (DWORD)nIndex, &siz);
    if (wId == PAPER_USER) {
        POINT ptMin, ptMax;
        GetMinExtent(&ptMin);
        GetMaxExtent(&ptMax);
        siz.cx = nWidth < ptMin.x ? ptMin.x : nWidth;
        siz.cy = nLength < ptMin.y ? ptMin.y : nLength;
        if (siz.cx > ptMax.x)
            siz.cx = ptMax.x;
        if (siz.cy > ptMax.y)
            siz.cy = ptMax.y;
    }
    RECT rcMargin = {0, 0, 0, 0};
    GetDevPaperMargins(pSrc, (DWORD)nIndex, &rcMargin);
    poem->sizPaper.cx = (SHORT)siz.cx;
    poem->sizPaper.cy = (SHORT)siz.cy;
    poem->rcMargin.left = (SHORT)rcMargin.left;
    poem->rcMargin.top = (SHORT)rcMargin.top;
    poem->rcMargin.right = (SHORT)rcMargin.right;
    poem->rcMargin.bottom = (SHORT)rcMargin.bottom;
    if (poem->bScaleAuto)
        poem->nScale = (SHORT)CalcFitToPaperZoom(NULL, poem, NULL);
    if (poem->nOutPaperSize == 356 || poem->nOutPaperSize == 357)
        poem->sizOutPaper = poem->sizPaper;
}

static void MergeResolution(OEMDEV* poem, SHORT nX, SHORT nY)
{
    DWORD n = GetResolutionCount();
    for (DWORD i = 0; i < n; i++) {
        if ((SHORT)GetResolutionX(i) != nX || (SHORT)GetResolutionY(i) != nY)
            continue;
        if (poem->nResoH == nX && poem->nResoV == nY)
            continue;
        poem->nResoH = nX;
        poem->nResoV = nY;
        poem->nResoHV = (SHORT)GetResolutionHV(i);
        for (DWORD j = 0; j < n; j++) {
            if ((SHORT)GetResolutionX(j) == nX && (SHORT)GetResolutionY(j) == nY)
                poem->byResolution = (BYTE)GetResolutionId(j);
        }
    }
}

// The binding an application's duplex request gives, by the sheet it turns
// out on. The N-up code is the one the finishing geometry uses: nNup only
// while N-up is on, posters as one page a sheet; a code kept while N-up is
// off would bind a plain job on the wrong edge.
static void MergeDuplex(OEMDEV* poem, SHORT nDuplex)
{
    BYTE byKind = (nDuplex == DMDUP_VERTICAL || nDuplex == DMDUP_HORIZONTAL) ? 2 : 1;
    if (poem->nDuplex == 3 || poem->nDuplex == byKind)
        return;
    poem->nDuplex = byKind;
    BOOL bShort = nDuplex == DMDUP_HORIZONTAL;
    BOOL bPortrait = poem->nOrientation == 1;
    BYTE n = poem->bNup && !(poem->nNup >= 7 && poem->nNup <= 9) ? poem->nNup : 0;
    BOOL bTurned;
    if (n == 0 || n == 2 || n == 4 || n == 5)
        bTurned = FALSE;
    else if (n == 1 || n == 3)
        bTurned = TRUE;
    else
        return;
    // The sheet's own orientation once N-up turned it.
    BOOL bSheetPortrait = bTurned ? !bPortrait : bPortrait;
    if (g_CapsBlock && g_CapsBlock->BindingEdge)
        poem->nBinding = bShort ? (bSheetPortrait ? 6 : 4) : (bSheetPortrait ? 0 : 2);
    else
        poem->nBinding = bShort ? (bSheetPortrait ? 17 : 15) : (bSheetPortrait ? 15 : 17);
}

/***********************************************************************
 *  Prc_MergeDMode  (WUDX4QEU.15)
 *
 * Takes the public fields of pdmIn that it names and holds into the
 * private devmode, runs the correction rules and publishes the result
 * into pdm. Values the model does not offer leave their fields as they are.
 */
extern "C" void WINAPI Prc_MergeDMode(DEVMODEW* pdm, OEMDEV* poem, DWORD dwHostValue, const DEVMODEW* pdmIn,
                                     LPCWSTR pszPrinterName, const DEVOPTION* pDevOption)
{
    if (!poem)
        return;
    DEVAREA* pArea = (DEVAREA*)LocalAlloc(LPTR, sizeof(DEVAREA));
    if (pArea)
        CopyMemory(&pArea->DevOption, pDevOption ? pDevOption : &g_DefaultDevOption, sizeof(DEVOPTION));
    const DEVMODEW* pIn = pdmIn && pdmIn->dmSize >= offsetof(DEVMODEW, dmFields) + sizeof(DWORD) ? pdmIn : NULL;
    if (pIn) {
        if (DM_HAS(pIn, DM_ORIENTATION, dmOrientation) &&
            (pIn->dmOrientation == DMORIENT_PORTRAIT || pIn->dmOrientation == DMORIENT_LANDSCAPE))
            poem->nOrientation = (BYTE)pIn->dmOrientation;
        if (DM_HAS(pIn, DM_PAPERSIZE, dmPaperSize)) {
            HANDLE hPrinter = OpenPrinterByName(pszPrinterName);
            DEVPAPERSRC src;
            OpenDevPaperSource(hPrinter, poem, pArea, &src);
            MergePaper(poem, pIn, &src);
            CloseDevPaperSource(&src);
            if (hPrinter)
                ClosePrinter(hPrinter);
        }
        if (DM_HAS(pIn, DM_MEDIATYPE, dmMediaType) && FindMediaTypeIndex(pIn->dmMediaType) >= 0)
            poem->nMediaType = (SHORT)pIn->dmMediaType;
        if (DM_HAS(pIn, DM_COPIES, dmCopies)) {
            LONG n = pIn->dmCopies;
            if (n > (LONG)GetMaxCopies())
                n = GetMaxCopies();
            poem->nCopies = (WORD)(n < 1 ? 1 : n);
        }
        if (DM_HAS(pIn, DM_DEFAULTSOURCE, dmDefaultSource) && FindInputTrayIndex((WORD)pIn->dmDefaultSource) >= 0)
            poem->nDefaultSource = pIn->dmDefaultSource;
        if (DM_HAS(pIn, DM_PRINTQUALITY, dmPrintQuality) || DM_HAS(pIn, DM_YRESOLUTION, dmYResolution))
            MergeResolution(poem, DM_FIELD(pIn, dmPrintQuality, 0), DM_FIELD(pIn, dmYResolution, 0));
        if (DM_HAS(pIn, DM_DUPLEX, dmDuplex))
            MergeDuplex(poem, pIn->dmDuplex);
    }
    DMCheckBindEdge(poem);
    DMCheckNupCode(poem);
    DMCheckPageLayout(poem);
    DMCheckBookletOrder(poem);
    DMCheckLayoutMode(poem);
    Prc_UpdateCmnDModeArea(pdm, poem, pArea, dwHostValue, pszPrinterName);
    if (pArea)
        LocalFree(pArea);
}
