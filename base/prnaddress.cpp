// The network address of a printer: what its port monitor reports for the
// port, or the host part of a port that is a web address.
#include "base/base.h"

#include <winspool.h>
#include <stdio.h>

constexpr int ADDRESS_CHARS = 260;

// The printer's port name.
static BOOL GetPortName(const WCHAR* pszPrinterName, WCHAR* pszPort, DWORD cchPort)
{
    HANDLE h = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinterName, &h, NULL))
        return FALSE;
    BOOL bOk = FALSE;
    DWORD cb = 0;
    GetPrinterW(h, 2, NULL, 0, &cb);
    BYTE* pBuf = cb ? (BYTE*)LocalAlloc(LPTR, cb) : NULL;
    if (pBuf && GetPrinterW(h, 2, pBuf, cb, &cb) && ((PRINTER_INFO_2W*)pBuf)->pPortName) {
        lstrcpynW(pszPort, ((PRINTER_INFO_2W*)pBuf)->pPortName, (int)cchPort);
        bOk = pszPort[0] != 0;
    }
    if (pBuf)
        LocalFree(pBuf);
    ClosePrinter(h);
    return bOk;
}

// The address the port's monitor reports; the call's status must say success.
static BOOL AskPortMonitor(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szXcv[MAX_PATH + 16];
    if (lstrlenW(pszPort) > MAX_PATH)
        return FALSE;
    wsprintfW(szXcv, L",XcvPort %s", pszPort);
    PRINTER_DEFAULTSW pd = {NULL, NULL, SERVER_ACCESS_ADMINISTER};
    HANDLE h = NULL;
    if (!OpenPrinterW(szXcv, &h, &pd))
        return FALSE;
    DWORD cbNeeded = 0, dwStatus = ERROR_INVALID_FUNCTION;
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    BOOL bOk = XcvDataW(h, L"IPAddress", NULL, 0, (BYTE*)pszOut, (cchOut - 1) * sizeof(WCHAR), &cbNeeded,
                        &dwStatus) &&
               dwStatus == ERROR_SUCCESS && pszOut[0] != 0;
    ClosePrinter(h);
    return bOk;
}

// The host of "http://host[:port][/path]" or "https://...".
static BOOL HostOfWebPort(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut)
{
    static const WCHAR* const kSchemes[] = {L"http://", L"https://"};
    for (const WCHAR* s : kSchemes) {
        int n = lstrlenW(s);
        if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pszPort, lstrlenW(pszPort) < n ? lstrlenW(pszPort) : n, s, n) !=
            CSTR_EQUAL)
            continue;
        const WCHAR* pHost = pszPort + n;
        DWORD len = 0;
        while (pHost[len] && pHost[len] != L'/' && pHost[len] != L':')
            len++;
        if (len == 0 || len >= cchOut)
            return FALSE;
        lstrcpynW(pszOut, pHost, (int)len + 1);
        return TRUE;
    }
    return FALSE;
}

// The address a port monitor keeps in its own settings for the port.
static BOOL AskMonitorSettings(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut)
{
    static const struct {
        const WCHAR* pszSubPath;
        const WCHAR* pszValue;
    } kMonitors[] = {
        {L"Standard TCP/IP Port\\Ports\\", L"IPAddress"},
        {L"HVL Port\\Ports\\", L"IPAddress"},
        {L"Plover Port\\Ports\\", L"IPAddress"},
        {L"LPR Port\\Ports\\", L"Server Name"},
        {L"Plover Port+\\Ports\\", L"IPAddress"},
        {L"Digital Network Port\\Ports\\", L"TCP/IP Address"},
        {L"HP Standard TCP/IP Port\\Ports\\", L"IPAddress"},
    };
    for (const auto& m : kMonitors) {
        WCHAR szKey[1024];
        int n = _snwprintf(szKey, ARRAYSIZE(szKey), L"System\\CurrentControlSet\\Control\\Print\\Monitors\\%s%s",
                           m.pszSubPath, pszPort);
        if (n < 0 || n >= (int)ARRAYSIZE(szKey))
            continue;
        HKEY hKey = NULL;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, szKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            continue;
        WCHAR szValue[257] = {0};
        DWORD cb = sizeof(szValue) - sizeof(WCHAR), dwType = 0;
        LONG rc = RegQueryValueExW(hKey, m.pszValue, NULL, &dwType, (BYTE*)szValue, &cb);
        RegCloseKey(hKey);
        if (rc == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ) && szValue[0] &&
            (DWORD)lstrlenW(szValue) < cchOut) {
            lstrcpyW(pszOut, szValue);
            return TRUE;
        }
    }
    return FALSE;
}

/***********************************************************************
 *  GetPrnIPAddress
 *
 * The network address of the printer's port as 8-bit text.
 */
BOOL GetPrnIPAddress(const WCHAR* pszPrinterName, char* pszOut, DWORD cbOut, DWORD* pcchLen)
{
    if (pcchLen)
        *pcchLen = 0;
    if (!pszPrinterName || !pszOut || cbOut == 0)
        return FALSE;
    pszOut[0] = 0;
    WCHAR szPort[MAX_PATH], szAddr[ADDRESS_CHARS];
    if (!GetPortName(pszPrinterName, szPort, MAX_PATH))
        return FALSE;
    if (!AskPortMonitor(szPort, szAddr, ADDRESS_CHARS) && !AskMonitorSettings(szPort, szAddr, ADDRESS_CHARS) &&
        !HostOfWebPort(szPort, szAddr, ADDRESS_CHARS))
        return FALSE;
    char szAnsi[ADDRESS_CHARS * 2];
    if (!WideCharToMultiByte(CP_ACP, 0, szAddr, -1, szAnsi, sizeof(szAnsi), NULL, NULL))
        return FALSE;
    lstrcpynA(pszOut, szAnsi, (int)cbOut);
    if (pcchLen)
        *pcchLen = (DWORD)lstrlenA(pszOut);
    return TRUE;
}
