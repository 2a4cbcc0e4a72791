// Names and attributes of the printer and its driver.
#include "base/base.h"

#include <winspool.h>

// A printer's information at one level in a LocalAlloc block, or NULL.
static BYTE* GetPrinterInfo(HANDLE hPrinter, DWORD dwLevel)
{
    DWORD cbNeeded = 0;
    GetPrinterW(hPrinter, dwLevel, NULL, 0, &cbNeeded);
    if (cbNeeded == 0)
        return NULL;
    BYTE* pBuf = (BYTE*)LocalAlloc(LPTR, cbNeeded);
    if (pBuf && !GetPrinterW(hPrinter, dwLevel, pBuf, cbNeeded, &cbNeeded)) {
        LocalFree(pBuf);
        pBuf = NULL;
    }
    return pBuf;
}

// The driver's information at one level; the size query must report a
// buffer too small, anything else is a failure.
static BYTE* GetDriverInfo(HANDLE hPrinter, DWORD dwLevel)
{
    DWORD cbNeeded = 0;
    if (GetPrinterDriverW(hPrinter, NULL, dwLevel, NULL, 0, &cbNeeded) ||
        GetLastError() != ERROR_INSUFFICIENT_BUFFER || cbNeeded == 0)
        return NULL;
    BYTE* pBuf = (BYTE*)LocalAlloc(LPTR, cbNeeded);
    if (pBuf && !GetPrinterDriverW(hPrinter, NULL, dwLevel, pBuf, cbNeeded, &cbNeeded)) {
        LocalFree(pBuf);
        pBuf = NULL;
    }
    return pBuf;
}

/***********************************************************************
 *  GetPrnName
 *
 * The printer's name, cut to the buffer.
 */
BOOL GetPrnName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return FALSE;
    pszOut[cchOut - 1] = 0;
    BYTE* pBuf = GetPrinterInfo(hPrinter, 1);
    if (!pBuf)
        return FALSE;
    const WCHAR* pszName = ((PRINTER_INFO_1W*)pBuf)->pName;
    BOOL bOk = pszName != NULL;
    if (bOk)
        lstrcpynW(pszOut, pszName, (int)cchOut);
    LocalFree(pBuf);
    return bOk;
}

/***********************************************************************
 *  GetPrnDriverName
 *
 * The name of the printer's driver, cut to the buffer; the buffer is
 * cleared first.
 */
BOOL GetPrnDriverName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return FALSE;
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    BYTE* pBuf = GetDriverInfo(hPrinter, 1);
    if (!pBuf)
        return FALSE;
    const WCHAR* pszName = ((DRIVER_INFO_1W*)pBuf)->pName;
    BOOL bOk = pszName != NULL;
    if (bOk)
        lstrcpynW(pszOut, pszName, (int)cchOut);
    LocalFree(pBuf);
    return bOk;
}

// The driver name in a process-wide buffer; empty on failure.
const WCHAR* GetPrinterDriverName(HANDLE hPrinter)
{
    static WCHAR s_szDriver[MAX_PATH];
    ZeroMemory(s_szDriver, sizeof(s_szDriver));
    GetPrnDriverName(hPrinter, s_szDriver, ARRAYSIZE(s_szDriver));
    return s_szDriver;
}

/***********************************************************************
 *  GetDriverEnvName
 *
 * The environment of the printer's driver by its version, NULL for any
 * version other than 2 and 3.
 */
const WCHAR* GetDriverEnvName(HANDLE hPrinter)
{
    BYTE* pBuf = GetDriverInfo(hPrinter, 2);
    if (!pBuf)
        return NULL;
    DWORD dwVersion = ((DRIVER_INFO_2W*)pBuf)->cVersion;
    LocalFree(pBuf);
    if (dwVersion == 2)
        return L"Windows NT x86 Version-2";
    if (dwVersion == 3)
        return L"Windows NT x86 Version-3";
    return NULL;
}

// Whether the user may administer the printer: pages ask before they offer
// to write printer data.
BOOL IsPrinterAdminAccess(const WCHAR* pszPrinterName)
{
    if (!pszPrinterName)
        return FALSE;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_ADMINISTER};
    HANDLE h = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinterName, &h, &pd))
        return FALSE;
    ClosePrinter(h);
    return TRUE;
}

/***********************************************************************
 *  GetPrnNameRawOnly
 *
 * The printer's name (cut to the buffer) and whether it spools RAW only,
 * from one query of the spooler.
 */
BOOL GetPrnNameRawOnly(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut, BOOL* pbRawOnly)
{
    *pbRawOnly = FALSE;
    if (!pszOut || cchOut == 0)
        return FALSE;
    pszOut[0] = 0;
    BYTE* pBuf = GetPrinterInfo(hPrinter, 2);
    if (!pBuf)
        return FALSE;
    const PRINTER_INFO_2W* pInfo = (const PRINTER_INFO_2W*)pBuf;
    *pbRawOnly = (pInfo->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0;
    BOOL bOk = pInfo->pPrinterName != NULL;
    if (bOk)
        lstrcpynW(pszOut, pInfo->pPrinterName, (int)cchOut);
    LocalFree(pBuf);
    return bOk;
}

BOOL IsPrinterRawOnly(HANDLE hPrinter)
{
    BYTE* pBuf = GetPrinterInfo(hPrinter, 2);
    if (!pBuf)
        return FALSE;
    BOOL bRaw = (((PRINTER_INFO_2W*)pBuf)->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY) != 0;
    LocalFree(pBuf);
    return bRaw;
}

constexpr int PRINTER_KEYNAME_CHARS = 259;

/***********************************************************************
 *  MakePrinterKeyPath
 *
 * The spooler's key of a printer under HKEY_LOCAL_MACHINE: the name (at
 * most 259 characters) with every backslash replaced by a comma.
 */
BOOL MakePrinterKeyPath(const WCHAR* pszPrinterName, WCHAR* pszOut, DWORD cchOut)
{
    static const WCHAR szBase[] = L"System\\CurrentControlSet\\Control\\Print\\Printers\\";
    if (!pszPrinterName || !pszOut)
        return FALSE;
    WCHAR szName[PRINTER_KEYNAME_CHARS + 1];
    lstrcpynW(szName, pszPrinterName, ARRAYSIZE(szName));
    for (WCHAR* p = szName; *p; p++)
        if (*p == L'\\')
            *p = L',';
    DWORD cch = ARRAYSIZE(szBase) - 1 + lstrlenW(szName) + 1;
    if (cch > cchOut)
        return FALSE;
    lstrcpyW(pszOut, szBase);
    lstrcatW(pszOut, szName);
    return TRUE;
}

/***********************************************************************
 *  IsPrinterKeyAbsent
 *
 * TRUE only when the printer's key is known not to exist; an unreadable
 * printer or any other registry error gives FALSE.
 */
BOOL IsPrinterKeyAbsent(HANDLE hPrinter)
{
    BYTE* pBuf = GetPrinterInfo(hPrinter, 2);
    if (!pBuf)
        return FALSE;
    WCHAR szKey[64 + PRINTER_KEYNAME_CHARS];
    BOOL bOk = MakePrinterKeyPath(((PRINTER_INFO_2W*)pBuf)->pPrinterName, szKey, ARRAYSIZE(szKey));
    LocalFree(pBuf);
    if (!bOk)
        return FALSE;
    HKEY hKey = NULL;
    LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, szKey, 0, KEY_READ, &hKey);
    if (rc == ERROR_SUCCESS) {
        RegCloseKey(hKey);
        return FALSE;
    }
    return rc == ERROR_FILE_NOT_FOUND;
}
