// The printer side of the settings export and import: the private devmode
// inside a devmode, the printer's current devmode, the device area in
// printer data and the two default devmodes of the spooler.
#include "settings/zazodov.h"

#include <winspool.h>
#include <string.h>

#include "core/model/devoptionlist.h"
#include "settings/settingsxfer.h"

static const WCHAR* const kDevAreaValues[2] = {L"Private DevMode01", L"Private DevMode02"};
static const DWORD kDevAreaChunk[2] = {DEVAREA_PART1_SIZE, DEVAREA_PART2_SIZE};

void FreeMemSettings(void* p)
{
    if (p)
        HeapFree(GetProcessHeap(), 0, p);
}

DWORD DevModeBytes(const DEVMODEW* pDevMode)
{
    return pDevMode ? (DWORD)pDevMode->dmSize + pDevMode->dmDriverExtra : 0;
}

/***********************************************************************
 *      FindOEMDevPtr (exported)
 *
 * Callers use the whole 7,936-byte block at the returned position, so a
 * header whose block would run past the driver-extra area is not taken.
 */
extern "C" OEMDEV* WINAPI FindOEMDevPtr(DEVMODEW* pDevMode)
{
    if (!pDevMode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    BYTE* pExtra = (BYTE*)pDevMode + pDevMode->dmSize;
    DWORD cbExtra = pDevMode->dmDriverExtra;
    const DWORD kHeader[3] = {OEMDEV_SIZE, OEMDEV_SIGNATURE, 1};
    for (DWORD p = 0; cbExtra >= OEMDEV_SIZE && p <= cbExtra - OEMDEV_SIZE; p++)
        if (!memcmp(pExtra + p, kHeader, sizeof(kHeader)))
            return (OEMDEV*)(pExtra + p);
    SetLastError(ERROR_INVALID_DATA);
    return NULL;
}

/***********************************************************************
 *      ReadPrinterDevMode
 *
 * Asks the spooler (and through it the driver) for the size, then for the
 * printer's current devmode, and finds its private part.
 */
DWORD ReadPrinterDevMode(HANDLE hPrinter, const WCHAR* pszPrinter, DEVMODEW** ppDevMode, OEMDEV** ppOEMDev)
{
    *ppDevMode = NULL;
    *ppOEMDev = NULL;
    LONG cb = DocumentPropertiesW(NULL, hPrinter, (LPWSTR)pszPrinter, NULL, NULL, 0);
    if (cb <= 0)
        return ZAZODOV_ERR_GETDEVMODE;
    DEVMODEW* pdm = (DEVMODEW*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (SIZE_T)cb);
    if (!pdm)
        return ZAZODOV_ERR_NOMEMORY;
    OEMDEV* pOEM = NULL;
    // The answer must also fit the buffer it was asked for.
    if (DocumentPropertiesW(NULL, hPrinter, (LPWSTR)pszPrinter, pdm, NULL, DM_OUT_BUFFER) != IDOK ||
        pdm->dmSize < offsetof(DEVMODEW, dmFields) || DevModeBytes(pdm) > (DWORD)cb ||
        !(pOEM = FindOEMDevPtr(pdm))) {
        FreeMemSettings(pdm);
        return ZAZODOV_ERR_GETDEVMODE;
    }
    *ppDevMode = pdm;
    *ppOEMDev = pOEM;
    return ZAZODOV_OK;
}

/***********************************************************************
 *      ReadDevArea
 */
DWORD ReadDevArea(HANDLE hPrinter, DEVAREA* pArea, DWORD* pdwError)
{
    ZeroMemory(pArea, sizeof(*pArea));
    BYTE* pOut = (BYTE*)pArea;
    for (int i = 0; i < 2; i++) {
        DWORD dwType = 0, cbNeeded = 0;
        DWORD dwErr = GetPrinterDataW(hPrinter, (LPWSTR)kDevAreaValues[i], &dwType, pOut, kDevAreaChunk[i],
                                      &cbNeeded);
        if (dwErr != ERROR_SUCCESS) {
            if (pdwError)
                *pdwError = dwErr;
            ZeroMemory(pArea, sizeof(*pArea));
            return ZAZODOV_ERR_GETDEVOPTION;
        }
        pOut += kDevAreaChunk[i];
    }
    if (pdwError)
        *pdwError = ERROR_SUCCESS;
    return ZAZODOV_OK;
}

/***********************************************************************
 *      ReadDevOption
 */
DWORD ReadDevOption(HANDLE hPrinter, DEVOPTION* pOut)
{
    DEVAREA area;
    DWORD dwErr = 0;
    if (ReadDevArea(hPrinter, &area, &dwErr) == ZAZODOV_OK) {
        *pOut = area.DevOption;
        return ZAZODOV_OK;
    }
    if (dwErr == ERROR_FILE_NOT_FOUND) {
        *pOut = g_DefaultDevOption;
        return ZAZODOV_OK;
    }
    return ZAZODOV_ERR_GETDEVOPTION;
}

/***********************************************************************
 *      WriteDevArea
 */
DWORD WriteDevArea(HANDLE hPrinter, const DEVAREA* pArea)
{
    const BYTE* pIn = (const BYTE*)pArea;
    for (int i = 0; i < 2; i++) {
        if (SetPrinterDataW(hPrinter, (LPWSTR)kDevAreaValues[i], REG_BINARY, (BYTE*)pIn, kDevAreaChunk[i]) !=
            ERROR_SUCCESS)
            return ZAZODOV_ERR_SETDEVOPTION;
        pIn += kDevAreaChunk[i];
    }
    return ZAZODOV_OK;
}

/***********************************************************************
 *      WriteDevOption
 *
 * The colour block and the tail of an existing area are kept. A printer
 * whose area was never written gets a new area, zero but for the device
 * options, so that a fresh printer can take imported settings.
 */
DWORD WriteDevOption(HANDLE hPrinter, const DEVOPTION* pDevOption)
{
    DEVAREA area;
    DWORD dwErr = 0;
    if (ReadDevArea(hPrinter, &area, &dwErr) != ZAZODOV_OK && dwErr != ERROR_FILE_NOT_FOUND)
        return ZAZODOV_ERR_SETDEVOPTION;
    area.DevOption = *pDevOption;
    return WriteDevArea(hPrinter, &area);
}

static const XFERSPOOLERSEAM kSystemSpooler = {OpenPrinterW, SetPrinterW};
static const XFERSPOOLERSEAM* s_pSpooler = &kSystemSpooler;

void SetXferSpoolerSeam(const XFERSPOOLERSEAM* pSeam)
{
    s_pSpooler = pSeam ? pSeam : &kSystemSpooler;
}

const XFERSPOOLERSEAM* GetXferSpooler(void)
{
    return s_pSpooler;
}

// The printer's global default devmode: a copy of the devmode without the
// credentials of its private part, wiped after the write.
static BOOL WriteSharedDevMode(HANDLE hPrinter, const DEVMODEW* pDevMode)
{
    DWORD cb = DevModeBytes(pDevMode);
    DEVMODEW* pShared = (DEVMODEW*)HeapAlloc(GetProcessHeap(), 0, cb);
    if (!pShared)
        return FALSE;
    memcpy(pShared, pDevMode, cb);
    OEMDEV* pOEMDev = (OEMDEV*)FindOEMDevPtr(pShared);
    if (pOEMDev)
        ClearOEMDevCredentials(pOEMDev);
    PRINTER_INFO_8W pi8 = {pShared};
    BOOL bOk = s_pSpooler->pfnSetPrinter(hPrinter, 8, (BYTE*)&pi8, 0);
    SecureZeroMemory(pShared, cb);
    HeapFree(GetProcessHeap(), 0, pShared);
    return bOk;
}

/***********************************************************************
 *      WriteDevModeLevels
 *
 * The global default goes first: where a spooler keeps both levels in one
 * value (Wine does), the user's own devmode is the one left in it.
 */
DWORD WriteDevModeLevels(HANDLE hPrinter, BOOL bAllAccess, DEVMODEW* pDevMode)
{
    if (bAllAccess && !WriteSharedDevMode(hPrinter, pDevMode))
        return ZAZODOV_ERR_SETDEVMODE;
    PRINTER_INFO_9W pi9 = {pDevMode};
    if (!s_pSpooler->pfnSetPrinter(hPrinter, 9, (BYTE*)&pi9, 0))
        return ZAZODOV_ERR_SETDEVMODE;
    return ZAZODOV_OK;
}

/***********************************************************************
 *      ConvZazodovArg
 */
BOOL ConvZazodovArg(const char* pszArg, WCHAR* pszOut)
{
    pszOut[0] = 0;
    if (!pszArg || !pszArg[0])
        return FALSE;
    // The text must convert whole, terminator included, within MAX_PATH.
    int n = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, pszArg, -1, pszOut, MAX_PATH);
    if (n <= 0) {
        pszOut[0] = 0;
        return FALSE;
    }
    return TRUE;
}
