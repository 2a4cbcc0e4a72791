// The devmode half of the configuration module: the spooler's requests for
// a devmode without a property sheet, devmode conversion, and the checks a
// devmode from outside passes before any of it is trusted.
#include "sim/host/devmodes.h"

#include <stddef.h>
#include <cstring>

const WCHAR kPrinterDevmodeValue[] = L"Private DevMode";

static HINSTANCE s_hHostInst;

void SetHostInstance(HINSTANCE hInst)
{
    s_hHostInst = hInst;
}

HMODULE LoadLibraryBesideHost(void)
{
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(s_hHostInst, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return NULL;
    while (n > 0 && szPath[n - 1] != L'\\')
        n--;
    szPath[n] = 0;
    if (n + 13 > MAX_PATH)
        return NULL;
    lstrcatW(szPath, L"WUDX4QEU.DLL");
    return LoadLibraryW(szPath);
}

BOOL LoadHostLib(HOSTLIB* pLib)
{
    ZeroMemory(pLib, sizeof(*pLib));
    pLib->h = LoadLibraryBesideHost();
    if (!pLib->h)
        return FALSE;
    pLib->pfnResetDocDMode = (PFN_Prc_ResetDocDMode)(void*)GetProcAddress(pLib->h, "Prc_ResetDocDMode");
    pLib->pfnResetDevDMode = (PFN_Prc_ResetDevDMode)(void*)GetProcAddress(pLib->h, "Prc_ResetDevDMode");
    pLib->pfnUpdateCmnDModeArea =
        (PFN_Prc_UpdateCmnDModeArea)(void*)GetProcAddress(pLib->h, "Prc_UpdateCmnDModeArea");
    pLib->pfnMergeDMode = (PFN_Prc_MergeDMode)(void*)GetProcAddress(pLib->h, "Prc_MergeDMode");
    pLib->pfnGetDriverVersion = (PFN_Prc_GetDriverVersion)(void*)GetProcAddress(pLib->h, "Prc_GetDriverVersion");
    if (pLib->pfnResetDocDMode && pLib->pfnResetDevDMode && pLib->pfnUpdateCmnDModeArea && pLib->pfnMergeDMode &&
        pLib->pfnGetDriverVersion)
        return TRUE;
    FreeHostLib(pLib);
    SetLastError(ERROR_PROC_NOT_FOUND);
    return FALSE;
}

void FreeHostLib(HOSTLIB* pLib)
{
    if (pLib->h)
        FreeLibrary(pLib->h);
    ZeroMemory(pLib, sizeof(*pLib));
}

static BOOL IsPrivateHeaderValid(const OEMDEV* p)
{
    return p->dwSize == OEMDEV_SIZE && p->dwSignature == OEMDEV_SIGNATURE && p->dwVersion == OEMDEV_VERSION;
}

// The fields this driver fills in every devmode it writes.
constexpr DWORD kDriverFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE |
                                DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX |
                                DM_YRESOLUTION | DM_TTOPTION | DM_FORMNAME | DM_ICMMETHOD | DM_ICMINTENT |
                                DM_MEDIATYPE;

// The header fields of a whole devmode, which the library leaves to its host.
static void SetWholeHeader(const HOSTLIB* pLib, WHOLEDEVMODE* p)
{
    p->dm.dmSpecVersion = DM_SPECVERSION;
    p->dm.dmDriverVersion = (WORD)pLib->pfnGetDriverVersion();
    p->dm.dmSize = sizeof(DEVMODEW);
    p->dm.dmDriverExtra = OEMDEV_SIZE;
    p->dm.dmFields = kDriverFields;
}

BOOL IsWholeDevmode(const DEVMODEW* pdm, DWORD cb)
{
    if (!pdm || cb < sizeof(WHOLEDEVMODE))
        return FALSE;
    if (pdm->dmSize != sizeof(DEVMODEW) || pdm->dmDriverExtra != OEMDEV_SIZE)
        return FALSE;
    return IsPrivateHeaderValid(&((const WHOLEDEVMODE*)pdm)->oem);
}

BOOL CopyWholePrivatePart(const DEVMODEW* pIn, OEMDEV* pOut)
{
    if (!pIn || pIn->dmDriverExtra < OEMDEV_SIZE)
        return FALSE;
    const OEMDEV* pPrivate = (const OEMDEV*)((const BYTE*)pIn + pIn->dmSize);
    if (!IsPrivateHeaderValid(pPrivate))
        return FALSE;
    memcpy(pOut, pPrivate, OEMDEV_SIZE);
    return TRUE;
}

BOOL ResetWholeDevmode(const HOSTLIB* pLib, const WCHAR* pszPrinterName, WHOLEDEVMODE* pOut)
{
    ZeroMemory(pOut, sizeof(*pOut));
    SetWholeHeader(pLib, pOut);
    return pLib->pfnResetDocDMode(&pOut->dm, &pOut->oem, 0, pszPrinterName) != 0;
}

/***********************************************************************
 *  FetchPrinterDevArea
 *
 * The device area is kept as two printer data values, its first 1,024
 * bytes and the rest; without the first, or with either of another size,
 * the printer's area is the default one.
 */
void FetchPrinterDevArea(const HOSTLIB* pLib, HANDLE hPrinter, DEVAREA* pArea)
{
    static const WCHAR* const kNames[2] = {L"Private DevMode01", L"Private DevMode02"};
    const DWORD kSizes[2] = {DEVAREA_PART1_SIZE, DEVAREA_PART2_SIZE};
    BYTE* pBytes = (BYTE*)pArea;
    BOOL bWhole = hPrinter != NULL;
    for (int i = 0; i < 2 && bWhole; i++) {
        DWORD dwType = 0, cbNeeded = 0;
        BYTE* pPart = pBytes + (i ? DEVAREA_PART1_SIZE : 0);
        bWhole = GetPrinterDataW(hPrinter, (LPWSTR)kNames[i], &dwType, pPart, kSizes[i], &cbNeeded) ==
                     ERROR_SUCCESS && cbNeeded == kSizes[i];
    }
    if (!bWhole)
        pLib->pfnResetDevDMode(pArea, 0, 0);
}

/***********************************************************************
 *  FetchSpoolerDevmode
 *
 * The devmode the spooler keeps for the printer: the user's default
 * (level 9), else the printer's global default (level 8), when it is one of
 * this driver's whole devmodes.
 */
static BOOL FetchSpoolerDevmode(HANDLE hPrinter, WHOLEDEVMODE* pOut)
{
    static const DWORD kLevels[2] = {9, 8};
    for (DWORD dwLevel : kLevels) {
        DWORD cbNeeded = 0;
        GetPrinterW(hPrinter, dwLevel, NULL, 0, &cbNeeded);
        if (!cbNeeded)
            continue;
        BYTE* pBuf = (BYTE*)HeapAlloc(GetProcessHeap(), 0, cbNeeded);
        BOOL bFound = FALSE;
        if (pBuf && GetPrinterW(hPrinter, dwLevel, pBuf, cbNeeded, &cbNeeded)) {
            // Levels 8 and 9 both begin with the devmode pointer.
            const DEVMODEW* pdm = ((const PRINTER_INFO_9W*)pBuf)->pDevMode;
            DWORD cbAvail = pdm ? (DWORD)(pBuf + cbNeeded - (const BYTE*)pdm) : 0;
            if (pdm && (const BYTE*)pdm >= pBuf && IsWholeDevmode(pdm, cbAvail)) {
                memcpy(pOut, pdm, sizeof(*pOut));
                bFound = TRUE;
            }
        }
        if (pBuf)
            HeapFree(GetProcessHeap(), 0, pBuf);
        if (bFound)
            return TRUE;
    }
    return FALSE;
}

BOOL FetchPrinterDevmode(const HOSTLIB* pLib, HANDLE hPrinter, const WCHAR* pszPrinterName, WHOLEDEVMODE* pOut)
{
    DWORD dwType = 0, cbNeeded = 0;
    if (hPrinter && ((GetPrinterDataW(hPrinter, (LPWSTR)kPrinterDevmodeValue, &dwType, (BYTE*)pOut, sizeof(*pOut),
                                      &cbNeeded) == ERROR_SUCCESS &&
                      cbNeeded == sizeof(*pOut) && IsWholeDevmode(&pOut->dm, cbNeeded)) ||
                     FetchSpoolerDevmode(hPrinter, pOut))) {
        // The public fields are published again from the private part, so
        // a stored devmode cannot disagree with itself.
        DEVAREA area;
        FetchPrinterDevArea(pLib, hPrinter, &area);
        SetWholeHeader(pLib, pOut);
        pLib->pfnUpdateCmnDModeArea(&pOut->dm, &pOut->oem, &area, 0, pszPrinterName);
        return TRUE;
    }
    return ResetWholeDevmode(pLib, pszPrinterName, pOut);
}

BOOL StorePrinterDevmode(HANDLE hPrinter, const WHOLEDEVMODE* pDev)
{
    return SetPrinterDataW(hPrinter, (LPWSTR)kPrinterDevmodeValue, REG_BINARY, (BYTE*)pDev, sizeof(*pDev)) ==
           ERROR_SUCCESS;
}

/***********************************************************************
 *  MergeInputDevmode
 *
 * An outside devmode is read only as far as its own sizes say, and its
 * public part only as far as this version's fields go: the library is
 * handed a copy, never the caller's buffer. Its private part replaces
 * the current one only when it is a whole private devmode with its
 * header; otherwise the current one stays and the public fields merge
 * into it.
 */
void MergeInputDevmode(const HOSTLIB* pLib, HANDLE hPrinter, const WCHAR* pszPrinterName, WHOLEDEVMODE* pDev,
                       const DEVMODEW* pIn)
{
    if (!pIn || pIn->dmSize < offsetof(DEVMODEW, dmFields) + sizeof(pIn->dmFields))
        return;
    WORD cbPublic = pIn->dmSize;
    CopyWholePrivatePart(pIn, &pDev->oem);
    DEVMODEW dmPublic;
    ZeroMemory(&dmPublic, sizeof(dmPublic));
    DWORD cbCopy = cbPublic < sizeof(DEVMODEW) ? cbPublic : sizeof(DEVMODEW);
    memcpy(&dmPublic, pIn, cbCopy);
    dmPublic.dmSize = (WORD)cbCopy;
    dmPublic.dmDriverExtra = 0;
    DEVAREA area;
    FetchPrinterDevArea(pLib, hPrinter, &area);
    pLib->pfnMergeDMode(&pDev->dm, &pDev->oem, 0, &dmPublic, pszPrinterName, &area.DevOption);
    SetWholeHeader(pLib, pDev);
}

BOOL WriteOutputDevmode(const WHOLEDEVMODE* pDev, DEVMODEW* pOut, DWORD cbOut)
{
    if (!pOut || cbOut < sizeof(*pDev)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    memcpy(pOut, pDev, sizeof(*pDev));
    return TRUE;
}

/***********************************************************************
 *  DocumentDevmodeRequest
 *
 * fMode 0 (or no output) asks the size of the whole devmode; otherwise
 * the output receives the printer's current devmode with the input merged
 * into it when DM_IN_BUFFER is set. The prompt is the property sheet's.
 */
LONG DocumentDevmodeRequest(DOCUMENTPROPERTYHEADER* pHeader)
{
    if (!pHeader || pHeader->cbSize < sizeof(DOCUMENTPROPERTYHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (pHeader->fMode == 0 || !pHeader->pdmOut)
        return sizeof(WHOLEDEVMODE);
    HOSTLIB lib;
    if (!LoadHostLib(&lib))
        return -1;
    // A caller without a printer handle named the printer.
    HANDLE hPrinter = pHeader->hPrinter, hOpened = NULL;
    if (!hPrinter && pHeader->pszPrinterName && OpenPrinterW(pHeader->pszPrinterName, &hOpened, NULL))
        hPrinter = hOpened;
    LONG nResult = -1;
    WHOLEDEVMODE* pDev = (WHOLEDEVMODE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(WHOLEDEVMODE));
    if (pDev && FetchPrinterDevmode(&lib, hPrinter, pHeader->pszPrinterName, pDev)) {
        if ((pHeader->fMode & DM_IN_BUFFER) && pHeader->pdmIn)
            MergeInputDevmode(&lib, hPrinter, pHeader->pszPrinterName, pDev, pHeader->pdmIn);
        // DocumentPropertiesW requires its caller's output to hold the size
        // answered to fMode 0, so the whole devmode fits. (Wine hands over
        // the output's own dmSize as cbOut, which is no buffer size.)
        if (!(pHeader->fMode & DM_OUT_BUFFER) || WriteOutputDevmode(pDev, pHeader->pdmOut, sizeof(*pDev)))
            nResult = IDOK;
    }
    if (pDev)
        HeapFree(GetProcessHeap(), 0, pDev);
    if (hOpened)
        ClosePrinter(hOpened);
    FreeHostLib(&lib);
    return nResult;
}

// A devmode of the NT 3.51 layout ends before the colour-matching fields
// and carries no private part.
constexpr WORD CB_DEVMODE351 = offsetof(DEVMODEW, dmICMMethod);
constexpr WORD DM_SPECVERSION351 = 0x0320;
constexpr DWORD kFields351 = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE |
                             DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_COLOR | DM_DUPLEX |
                             DM_YRESOLUTION | DM_TTOPTION | DM_COLLATE | DM_FORMNAME;

/***********************************************************************
 *  DrvConvertDevMode
 *
 * CDM_DRIVER_DEFAULT writes the driver's defaults, CDM_CONVERT the input
 * as this driver's whole devmode, CDM_CONVERT351 its public fields in the
 * NT 3.51 layout. *pcbNeeded holds the output's size on entry and the size
 * written (or needed) on return.
 */
extern "C" BOOL WINAPI DrvConvertDevMode(LPWSTR pPrinterName, PDEVMODEW pdmIn, PDEVMODEW pdmOut, PLONG pcbNeeded,
                                        DWORD fMode)
{
    if (!pcbNeeded || (fMode != CDM_DRIVER_DEFAULT && fMode != CDM_CONVERT && fMode != CDM_CONVERT351) ||
        (fMode != CDM_DRIVER_DEFAULT && !pdmIn)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    LONG cbNeeded = fMode == CDM_CONVERT351 ? CB_DEVMODE351 : (LONG)sizeof(WHOLEDEVMODE);
    if (!pdmOut || *pcbNeeded < cbNeeded) {
        *pcbNeeded = cbNeeded;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    HOSTLIB lib;
    if (!LoadHostLib(&lib))
        return FALSE;
    BOOL bOk = FALSE;
    WHOLEDEVMODE* pDev = (WHOLEDEVMODE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(WHOLEDEVMODE));
    if (pDev && ResetWholeDevmode(&lib, pPrinterName, pDev)) {
        HANDLE hPrinter = NULL;
        if (fMode != CDM_DRIVER_DEFAULT) {
            if (pPrinterName)
                OpenPrinterW(pPrinterName, &hPrinter, NULL);
            MergeInputDevmode(&lib, hPrinter, pPrinterName, pDev, pdmIn);
            if (hPrinter)
                ClosePrinter(hPrinter);
        }
        if (fMode == CDM_CONVERT351) {
            memcpy(pdmOut, &pDev->dm, CB_DEVMODE351);
            pdmOut->dmSpecVersion = DM_SPECVERSION351;
            pdmOut->dmSize = CB_DEVMODE351;
            pdmOut->dmDriverExtra = 0;
            pdmOut->dmFields &= kFields351;
        } else {
            memcpy(pdmOut, pDev, sizeof(*pDev));
        }
        *pcbNeeded = cbNeeded;
        bOk = TRUE;
    }
    if (pDev)
        HeapFree(GetProcessHeap(), 0, pDev);
    FreeHostLib(&lib);
    return bOk;
}
