// Device capabilities: the device lists of the model and the printer, and
// the export that answers the host's DC_ queries from them.
#include "core/host/devcaps.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"

constexpr DWORD DC_ANSWER_NONE = 0xFFFFFFFF;
constexpr int PAPER_NAME_CHARS = 64;

static BYTE AsciiLower(char c)
{
    return (BYTE)(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// Equal ignoring ASCII case over the length of the shorter text; both must
// be non-empty.
static BOOL PrefixEqualNoCase(const char* a, const char* b, int cchMax)
{
    if (!a[0] || !b[0])
        return FALSE;
    for (int i = 0; i < cchMax && a[i] && b[i]; i++) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return FALSE;
    }
    return TRUE;
}

static BOOL KeyEqualNoCase(const char* a, const char* b, int cchMax)
{
    int i = 0;
    for (; i < cchMax && a[i] && b[i]; i++) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return FALSE;
    }
    return i == cchMax || a[i] == b[i];
}

// A decimal number with leading blanks and a sign; reading stops at the
// first other character.
static LONG ParseDecimal(const char* s, int cchMax)
{
    int i = 0;
    while (i < cchMax && (s[i] == ' ' || s[i] == '\t'))
        i++;
    BOOL bNeg = FALSE;
    if (i < cchMax && (s[i] == '-' || s[i] == '+'))
        bNeg = s[i++] == '-';
    LONGLONG v = 0;
    for (; i < cchMax && s[i] >= '0' && s[i] <= '9'; i++) {
        if (v < 0x7FFFFFFF)
            v = v * 10 + (s[i] - '0');
    }
    if (v > 0x7FFFFFFF)
        v = 0x7FFFFFFF;
    return (LONG)(bNeg ? -v : v);
}

// The stored custom row at a position of the custom part of the list.
static const CUSTOMPAPERROW* CustomRowAt(const DEVPAPERSRC* pSrc, DWORD k)
{
    return &pSrc->Custom.Rows[pSrc->byCustomRow[k]];
}

/***********************************************************************
 *  OpenDevPaperSource
 *
 * Reads what the paper list needs from the printer: its custom papers and,
 * when the device area lists server forms, its forms. What cannot be read
 * is left out of the list.
 */
void OpenDevPaperSource(HANDLE hPrinter, const OEMDEV* poem, const DEVAREA* pArea, DEVPAPERSRC* pSrc)
{
    ZeroMemory(pSrc, sizeof(*pSrc));
    pSrc->pOEMDev = poem;
    pSrc->dwModelCount = CountModelPapers(g_CapsBlock);
    if (!hPrinter)
        return;
    // Rows numbered outside the custom range are left out, as in the sheet's
    // lists: they would take another paper's id.
    if (ReadCustomPaperData(hPrinter, &pSrc->Custom)) {
        pSrc->bCustomRead = TRUE;
        for (int i = 0; i < GetCustomPaperCount(&pSrc->Custom); i++)
            if (IsCustomPaperId((WORD)pSrc->Custom.Rows[i].nPaperId))
                pSrc->byCustomRow[pSrc->dwCustomCount++] = (BYTE)i;
    }
    if (!pArea || !pArea->DevOption.UseServerForm)
        return;
    DWORD cbNeeded = 0, dwCount = 0;
    if (EnumFormsW(hPrinter, 1, NULL, 0, &cbNeeded, &dwCount) || GetLastError() != ERROR_INSUFFICIENT_BUFFER ||
        !cbNeeded)
        return;
    FORM_INFO_1W* pForms = (FORM_INFO_1W*)LocalAlloc(LMEM_FIXED, cbNeeded);
    if (!pForms)
        return;
    if (!EnumFormsW(hPrinter, 1, (BYTE*)pForms, cbNeeded, &cbNeeded, &dwCount) || !dwCount ||
        dwCount > cbNeeded / sizeof(FORM_INFO_1W)) {
        LocalFree(pForms);
        return;
    }
    DWORD* pIndex = (DWORD*)LocalAlloc(LMEM_FIXED, dwCount * sizeof(DWORD));
    if (!pIndex) {
        LocalFree(pForms);
        return;
    }
    const CUSTOMPAPERDATA* pCustom = pSrc->bCustomRead ? &pSrc->Custom : NULL;
    for (DWORD i = 0; i < dwCount; i++) {
        DWORD bUserSize;
        if (IsFormListable(pCustom, &pForms[i], &bUserSize))
            pIndex[pSrc->dwAcceptedCount++] = i;
    }
    pSrc->pForms = pForms;
    pSrc->dwFormCount = dwCount;
    pSrc->pdwFormIndex = pIndex;
}

void CloseDevPaperSource(DEVPAPERSRC* pSrc)
{
    if (pSrc->pdwFormIndex)
        LocalFree(pSrc->pdwFormIndex);
    if (pSrc->pForms)
        LocalFree(pSrc->pForms);
    pSrc->pdwFormIndex = NULL;
    pSrc->pForms = NULL;
    pSrc->dwFormCount = pSrc->dwAcceptedCount = 0;
}

DWORD GetDevPaperCount(const DEVPAPERSRC* pSrc)
{
    return pSrc->dwModelCount + pSrc->dwCustomCount + pSrc->dwAcceptedCount;
}

// The accepted form at an index of the form part of the list, or NULL.
static const FORM_INFO_1W* FormAt(const DEVPAPERSRC* pSrc, DWORD dwIndex, DWORD* pdwPosition)
{
    DWORD dwFirst = pSrc->dwModelCount + pSrc->dwCustomCount;
    if (dwIndex < dwFirst || dwIndex - dwFirst >= pSrc->dwAcceptedCount)
        return NULL;
    DWORD i = pSrc->pdwFormIndex[dwIndex - dwFirst];
    if (pdwPosition)
        *pdwPosition = i + 1;
    return &pSrc->pForms[i];
}

DWORD GetDevPaperId(const DEVPAPERSRC* pSrc, DWORD dwIndex)
{
    if (dwIndex < pSrc->dwModelCount)
        return g_CapsBlock->PaperSizeList[dwIndex].hdr.dwValue;
    if (dwIndex - pSrc->dwModelCount < pSrc->dwCustomCount)
        return (WORD)CustomRowAt(pSrc, dwIndex - pSrc->dwModelCount)->nPaperId;
    DWORD dwPosition;
    if (FormAt(pSrc, dwIndex, &dwPosition))
        return PAPERID_FORM | dwPosition;
    return pSrc->pOEMDev ? (WORD)pSrc->pOEMDev->nPaperSize : 0;
}

int FindDevPaperIndex(const DEVPAPERSRC* pSrc, DWORD dwPaperId)
{
    for (DWORD i = 0; i < pSrc->dwModelCount; i++) {
        if (g_CapsBlock->PaperSizeList[i].hdr.dwValue == dwPaperId)
            return (int)i;
    }
    if (IsCustomPaperId(dwPaperId)) {
        for (DWORD i = 0; i < pSrc->dwCustomCount; i++) {
            if ((WORD)CustomRowAt(pSrc, i)->nPaperId == dwPaperId)
                return (int)(pSrc->dwModelCount + i);
        }
        return -1;
    }
    if (IsFormPaperId(dwPaperId)) {
        for (DWORD i = 0; i < pSrc->dwAcceptedCount; i++) {
            if ((PAPERID_FORM | (pSrc->pdwFormIndex[i] + 1)) == dwPaperId)
                return (int)(pSrc->dwModelCount + pSrc->dwCustomCount + i);
        }
    }
    return -1;
}

BOOL GetDevPaperName(const DEVPAPERSRC* pSrc, DWORD dwIndex, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || !cchOut)
        return FALSE;
    const WCHAR* pszName = NULL;
    DWORD cchName = 0;
    if (dwIndex < pSrc->dwModelCount) {
        pszName = g_CapsBlock->PaperSizeList[dwIndex].szName;
        cchName = 48;
    } else if (dwIndex - pSrc->dwModelCount < pSrc->dwCustomCount) {
        pszName = CustomRowAt(pSrc, dwIndex - pSrc->dwModelCount)->szName;
        cchName = CUSTOMPAPER_NAME_LEN;
    } else if (const FORM_INFO_1W* pForm = FormAt(pSrc, dwIndex, NULL)) {
        pszName = pForm->pName ? pForm->pName : L"";
        cchName = 0xFFFFFFFF;
    } else {
        return FALSE;
    }
    DWORD i = 0;
    for (; i + 1 < cchOut && i < cchName && pszName[i]; i++)
        pszOut[i] = pszName[i];
    pszOut[i] = 0;
    return TRUE;
}

BOOL GetDevPaperSize(const DEVPAPERSRC* pSrc, DWORD dwIndex, SIZE* pSize)
{
    if (!pSize || dwIndex >= GetDevPaperCount(pSrc))
        return FALSE;
    DWORD id = GetDevPaperId(pSrc, dwIndex);
    if (dwIndex >= pSrc->dwModelCount && dwIndex - pSrc->dwModelCount < pSrc->dwCustomCount) {
        const CUSTOMPAPERROW* r = CustomRowAt(pSrc, dwIndex - pSrc->dwModelCount);
        pSize->cx = r->nWidth / 100;
        pSize->cy = r->nLength / 100;
    } else if (const FORM_INFO_1W* pForm = FormAt(pSrc, dwIndex, NULL)) {
        pSize->cx = pForm->Size.cx / 100;
        pSize->cy = pForm->Size.cy / 100;
    } else if (id == PAPERID_USER && pSrc->pOEMDev) {
        pSize->cx = pSrc->pOEMDev->sizInUserDefPaperMM.cx;
        pSize->cy = pSrc->pOEMDev->sizInUserDefPaperMM.cy;
    } else {
        pSize->cx = (LONG)g_CapsBlock->PaperSizeList[dwIndex].dwWidth;
        pSize->cy = (LONG)g_CapsBlock->PaperSizeList[dwIndex].dwLength;
    }
    return TRUE;
}

void GetDevPaperMargins(const DEVPAPERSRC* pSrc, DWORD dwIndex, RECT* pRect)
{
    if (!pRect)
        return;
    if (dwIndex >= pSrc->dwModelCount) {
        GetModelMarginRect(pRect);
        return;
    }
    const DWORD* m = g_CapsBlock->PaperSizeList[dwIndex].dwMargin;
    SetRect(pRect, (LONG)m[0], (LONG)m[1], (LONG)m[2], (LONG)m[3]);
}

static const RESOLUTIONROW* ResolutionAt(DWORD dwIndex)
{
    const RESOLUTIONROW* p = g_CapsBlock ? g_CapsBlock->ResolutionList : NULL;
    for (DWORD i = 0; p && p->hdr.szKeyword[0]; p++, i++) {
        if (i == dwIndex)
            return p;
    }
    return NULL;
}

DWORD GetResolutionCount(void)
{
    DWORD n = 0;
    while (ResolutionAt(n))
        n++;
    return n;
}

int GetResolutionX(DWORD dwIndex)
{
    const RESOLUTIONROW* p = ResolutionAt(dwIndex);
    return p ? (SHORT)p->wValues[0] : 0;
}

int GetResolutionY(DWORD dwIndex)
{
    const RESOLUTIONROW* p = ResolutionAt(dwIndex);
    return p ? (SHORT)p->wValues[1] : 0;
}

// The record's id, stored in the private devmode's byResolution.
int GetResolutionId(DWORD dwIndex)
{
    const RESOLUTIONROW* p = ResolutionAt(dwIndex);
    return p ? (int)p->hdr.dwValue : 0;
}

int GetResolutionHV(DWORD dwIndex)
{
    const RESOLUTIONROW* p = ResolutionAt(dwIndex);
    return p ? (SHORT)p->wValues[2] : 0;
}

int FindInputTrayIndex(DWORD dwTrayId)
{
    const INTRAYROW* p = g_CapsBlock ? g_CapsBlock->InTrayList : NULL;
    for (int i = 0; p && p->hdr.szKeyword[0] && p->hdr.dwValue; p++, i++) {
        if (p->hdr.dwValue == dwTrayId)
            return i;
    }
    return -1;
}

static const OPTROW240* MediaTypeAt(DWORD dwIndex)
{
    const OPTROW240* p = g_CapsBlock ? g_CapsBlock->MediaTypeList : NULL;
    for (DWORD i = 0; p && p->hdr.szKeyword[0] && p->hdr.dwValue; p++, i++) {
        if (i == dwIndex)
            return p;
    }
    return NULL;
}

DWORD GetMediaTypeCount(void)
{
    DWORD n = 0;
    while (MediaTypeAt(n))
        n++;
    return n;
}

BOOL GetMediaTypeName(DWORD dwIndex, WCHAR* pszOut, DWORD cchOut)
{
    const OPTROW240* p = MediaTypeAt(dwIndex);
    if (!p || !pszOut || !cchOut)
        return FALSE;
    DWORD i = 0;
    for (; i + 1 < cchOut && i < 32 && p->szText[i]; i++)
        pszOut[i] = p->szText[i];
    pszOut[i] = 0;
    return TRUE;
}

int GetMediaTypeId(DWORD dwIndex)
{
    const OPTROW240* p = MediaTypeAt(dwIndex);
    return p ? (int)p->hdr.dwValue : -1;
}

int FindMediaTypeIndex(DWORD dwMediaType)
{
    for (DWORD i = 0; const OPTROW240* p = MediaTypeAt(i); i++) {
        if (p->hdr.dwValue == dwMediaType)
            return (int)i;
    }
    return -1;
}

int GetMinExtent(POINT* pt)
{
    pt->x = GetMinUserPaperWidth();
    pt->y = GetMinUserPaperLength();
    return 1;
}

int GetMaxExtent(POINT* pt)
{
    pt->x = GetMaxUserPaperWidth();
    pt->y = GetMaxUserPaperLength();
    return 1;
}

// The keyword of the machine option chosen in the device area, or NULL.
static const char* GetSelectedMachineKeyword(const DEVAREA* pArea)
{
    if (!pArea || !g_DeviceOptionList)
        return NULL;
    for (int i = 0; i < DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0]; i++) {
        const DEVOPTIONROW* r = &g_DeviceOptionList[i];
        if (!KeyEqualNoCase(r->hdr.szKeyword, "OpMachine", 32))
            continue;
        for (const OPTTBLREC* c = r->pChoices; c && c->hdr.szKeyword[0]; c++) {
            if (c->hdr.dwValue == pArea->DevOption.Option[i])
                return c->hdr.szKeyword;
        }
        return NULL;
    }
    return NULL;
}

static BOOL UnitFromText(const char* pszValue, LONG* pnUnit)
{
    static const struct { const char* pszName; LONG nUnit; } kUnits[] = {
        {"CPS", 2}, {"LPM", 3}, {"IPM", 4}, {"PPM", 1},
    };
    for (const auto& u : kUnits) {
        if (KeyEqualNoCase(pszValue, u.pszName, 16)) {
            *pnUnit = u.nUnit;
            return TRUE;
        }
    }
    return FALSE;
}

// Walks the MachineInfo rows that apply to the chosen machine option; for
// each applying row pfnItem reads its items, and the walk stops when a row
// gave a value.
typedef BOOL (*MACHINEITEMPROC)(const MACHINEINFOITEM* pItem, LONG* pnA, LONG* pnB);
static void WalkMachineInfo(const DEVAREA* pArea, MACHINEITEMPROC pfnItem, LONG* pnA, LONG* pnB)
{
    const char* pszMachine = GetSelectedMachineKeyword(pArea);
    if (!pszMachine || !g_CapsBlock || !g_CapsBlock->MachineInfo)
        return;
    for (DWORD r = 0; r < g_CapsBlock->MachineInfoCount; r++) {
        const MACHINEINFOREC* pRow = &g_CapsBlock->MachineInfo[r];
        if (!PrefixEqualNoCase(pRow->szName, pszMachine, 16))
            continue;
        BOOL bGave = FALSE;
        for (DWORD i = 0; pRow->pItems && i < pRow->dwItemCount && pRow->pItems[i].szKey[0]; i++) {
            if (pfnItem(&pRow->pItems[i], pnA, pnB))
                bGave = TRUE;
        }
        if (bGave)
            return;
    }
}

static BOOL ReadRateItem(const MACHINEINFOITEM* pItem, LONG* pnRate, LONG* pnUnit)
{
    if (KeyEqualNoCase(pItem->szKey, "PrintRate", 16)) {
        *pnRate = ParseDecimal(pItem->szValue, 16);
        return TRUE;
    }
    if (KeyEqualNoCase(pItem->szKey, "PrintRateUnit", 16))
        return UnitFromText(pItem->szValue, pnUnit);
    return FALSE;
}

static BOOL ReadPPMItem(const MACHINEINFOITEM* pItem, LONG* pnPPM, LONG*)
{
    if (!KeyEqualNoCase(pItem->szKey, "PrintRatePPM", 16))
        return FALSE;
    *pnPPM = ParseDecimal(pItem->szValue, 16);
    return TRUE;
}

int GetPrintRate(const DEVAREA* pArea, LONG* pnRate, LONG* pnUnit)
{
    if (GetOSVersionCode() < 1 || !g_CapsBlock)
        return 0;
    *pnRate = g_CapsBlock->PrintRate;
    BYTE u = g_CapsBlock->PrintRateUnit;
    *pnUnit = u == 2 || u == 3 || u == 4 ? u : 1;
    WalkMachineInfo(pArea, ReadRateItem, pnRate, pnUnit);
    return 1;
}

int GetPrintRatePPM(const DEVAREA* pArea, LONG* pnPPM)
{
    if (GetOSVersionCode() < 1 || !g_CapsBlock)
        return 0;
    *pnPPM = g_CapsBlock->PrintRatePPM;
    LONG nUnused = 0;
    WalkMachineInfo(pArea, ReadPPMItem, pnPPM, &nUnused);
    return 1;
}

// Distinct (x, y) pairs of the resolution list in first-seen order.
static DWORD EnumResolutions(LONG* pOutput)
{
    DWORD n = GetResolutionCount();
    if (!n)
        return 0;
    LONG* px = (LONG*)LocalAlloc(LMEM_FIXED, n * sizeof(LONG));
    LONG* py = px ? (LONG*)LocalAlloc(LMEM_FIXED, n * sizeof(LONG)) : NULL;
    if (!px || !py) {
        if (px)
            LocalFree(px);
        return 0;
    }
    DWORD dwPairs = 0;
    for (DWORD i = 0; i < n; i++) {
        LONG x = GetResolutionX(i), y = GetResolutionY(i);
        DWORD j = 0;
        while (j < dwPairs && (px[j] != x || py[j] != y))
            j++;
        if (j < dwPairs)
            continue;
        px[dwPairs] = x;
        py[dwPairs] = y;
        if (pOutput) {
            pOutput[2 * dwPairs] = x;
            pOutput[2 * dwPairs + 1] = y;
        }
        dwPairs++;
    }
    LocalFree(py);
    LocalFree(px);
    return dwPairs;
}

// The paper-list queries: one value or name per entry.
static DWORD AnswerPaperList(HANDLE hPrinter, const OEMDEV* poem, const DEVAREA* pArea, WORD wCapability,
                             void* pOutput)
{
    DEVPAPERSRC src;
    OpenDevPaperSource(hPrinter, poem, pArea, &src);
    DWORD n = GetDevPaperCount(&src);
    for (DWORD i = 0; pOutput && i < n; i++) {
        if (wCapability == DC_PAPERS) {
            ((WORD*)pOutput)[i] = (WORD)GetDevPaperId(&src, i);
        } else if (wCapability == DC_PAPERSIZE) {
            SIZE siz = {0, 0};
            GetDevPaperSize(&src, i, &siz);
            ((POINT*)pOutput)[i].x = siz.cx;
            ((POINT*)pOutput)[i].y = siz.cy;
        } else {
            WCHAR* pszName = (WCHAR*)pOutput + (SIZE_T)i * PAPER_NAME_CHARS;
            pszName[0] = 0;
            GetDevPaperName(&src, i, pszName, PAPER_NAME_CHARS);
        }
    }
    CloseDevPaperSource(&src);
    return n;
}

// The printer handle the host keeps in the private devmode, when it is a
// handle of the printer the public devmode names (its name cut to the
// devmode's 31 characters): a copy read back from storage carries a handle
// of another time, which must not read another printer's papers. NULL when
// there is none; no printer is ever opened by the cut name.
static HANDLE DevmodePrinterHandle(const DEVMODEW* pdm, const OEMDEV* poem)
{
    HANDLE hPrinter = poem->hPrinter;
    if (!hPrinter || hPrinter == INVALID_HANDLE_VALUE)
        return NULL;
    DWORD cbNeeded = 0;
    if (GetPrinterW(hPrinter, 2, NULL, 0, &cbNeeded) || GetLastError() != ERROR_INSUFFICIENT_BUFFER || !cbNeeded)
        return NULL;
    PRINTER_INFO_2W* pInfo = (PRINTER_INFO_2W*)LocalAlloc(LMEM_FIXED, cbNeeded);
    if (!pInfo)
        return NULL;
    BOOL bSame = FALSE;
    if (GetPrinterW(hPrinter, 2, (BYTE*)pInfo, cbNeeded, &cbNeeded) && pInfo->pPrinterName) {
        WCHAR szCut[CCHDEVICENAME];
        lstrcpynW(szCut, pInfo->pPrinterName, CCHDEVICENAME);
        WCHAR szName[CCHDEVICENAME];
        lstrcpynW(szName, pdm->dmDeviceName, CCHDEVICENAME);
        bSame = !szName[0] || !lstrcmpW(szCut, szName);
    }
    LocalFree(pInfo);
    return bSame ? hPrinter : NULL;
}

/***********************************************************************
 *  Prc_DeviceCapabilities  (WUDX4QEU.17)
 *
 * Answers the host's device-capability query for the job in pdm and poem;
 * 0xFFFFFFFF when the capability is not answered. The device-data library
 * is asked first and its answer is final when it gives one. List queries
 * without an output buffer return the count only.
 */
extern "C" DWORD WINAPI Prc_DeviceCapabilities(DEVMODEW* pdm, OEMDEV* poem, DEVAREA* pArea, DWORD dwHostValue,
                                              WORD wCapability, void* pOutput)
{
    (void)dwHostValue;
    if (!pdm || !poem)
        return DC_ANSWER_NONE;
    if (DDProcs().DDProc_DeviceCapabilities) {
        LONG nAnswer = -1;
        if (DDProcs().DDProc_DeviceCapabilities(g_CapsBlock, (DEVOPTIONLIST*)(void*)g_DeviceOptionList, poem,
                                                    pArea ? &pArea->DevOption : NULL, wCapability, pOutput,
                                                    &nAnswer))
            return (DWORD)nAnswer;
    }
    LONG nRate = 0, nUnit = 0;
    switch (wCapability) {
    case DC_FIELDS:
        return pdm->dmFields;
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES:
    case DC_MEDIAREADY: {
        return AnswerPaperList(DevmodePrinterHandle(pdm, poem), poem, pArea,
                               wCapability == DC_MEDIAREADY ? DC_PAPERNAMES : wCapability, pOutput);
    }
    case DC_MINEXTENT:
    case DC_MAXEXTENT: {
        POINT pt;
        if (wCapability == DC_MINEXTENT)
            GetMinExtent(&pt);
        else
            GetMaxExtent(&pt);
        if (pOutput) {
            ((LONG*)pOutput)[0] = pt.x;
            ((LONG*)pOutput)[1] = pt.y;
        }
        return MAKELONG(pt.x, pt.y);
    }
    case DC_DUPLEX:
        return 1;
    case DC_SIZE:
        return pdm->dmSize;
    case DC_EXTRA:
        return pdm->dmDriverExtra;
    case DC_VERSION:
        return pdm->dmSpecVersion;
    case DC_DRIVER:
        return pdm->dmDriverVersion;
    case DC_ENUMRESOLUTIONS:
        return EnumResolutions((LONG*)pOutput);
    case DC_TRUETYPE:
        return poem->nTTFont == 0 ? DCTT_SUBDEV : poem->nTTFont == 1 ? DCTT_DOWNLOAD : 0;
    case DC_ORIENTATION:
        return poem->bRotate270 ? 270 : 90;
    case DC_COPIES:
        return GetMaxCopies();
    case DC_COLLATE:
        return 0;
    case DC_PRINTRATE:
        return GetPrintRate(pArea, &nRate, &nUnit) ? (DWORD)nRate : DC_ANSWER_NONE;
    case DC_PRINTRATEUNIT:
        return GetPrintRate(pArea, &nRate, &nUnit) ? (DWORD)nUnit : DC_ANSWER_NONE;
    case DC_STAPLE:
        return GetOSVersionCode() >= 1 && g_CapsBlock && g_CapsBlock->DevStaple ? 1 : 0;
    case DC_PRINTRATEPPM:
        return GetPrintRatePPM(pArea, &nRate) ? (DWORD)nRate : DC_ANSWER_NONE;
    case DC_COLORDEVICE:
        return GetOSVersionCode() >= 1 && g_CapsBlock && g_CapsBlock->ColorDevice ? 1 : 0;
    case DC_MEDIATYPENAMES:
    case DC_MEDIATYPES: {
        DWORD n = GetMediaTypeCount();
        for (DWORD i = 0; pOutput && i < n; i++) {
            if (wCapability == DC_MEDIATYPES) {
                ((DWORD*)pOutput)[i] = (DWORD)GetMediaTypeId(i);
            } else {
                WCHAR* pszName = (WCHAR*)pOutput + (SIZE_T)i * PAPER_NAME_CHARS;
                pszName[0] = 0;
                GetMediaTypeName(i, pszName, PAPER_NAME_CHARS);
            }
        }
        return n;
    }
    default:
        return DC_ANSWER_NONE;
    }
}
