// The network address of a printer: what its port monitor reports for the
// port, what a port monitor keeps in its settings, or, for a network
// printer, the host of its port name.
#include "base/base.h"

#include <winspool.h>
#include <stdio.h>

constexpr DWORD MONITOR_VALUE_BYTES = 512;

// The printer's port name and attributes (printer information level 5).
static BOOL GetPortInfo(const WCHAR* pszPrinterName, WCHAR* pszPort, DWORD cchPort, DWORD* pdwAttributes)
{
    HANDLE h = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinterName, &h, NULL))
        return FALSE;
    BOOL bOk = FALSE;
    DWORD cb = 0;
    GetPrinterW(h, 5, NULL, 0, &cb);
    BYTE* pBuf = cb ? (BYTE*)LocalAlloc(LPTR, cb) : NULL;
    if (pBuf && GetPrinterW(h, 5, pBuf, cb, &cb)) {
        const PRINTER_INFO_5W* p5 = (const PRINTER_INFO_5W*)pBuf;
        if (p5->pPortName && (DWORD)lstrlenW(p5->pPortName) < cchPort) {
            lstrcpyW(pszPort, p5->pPortName);
            *pdwAttributes = p5->Attributes;
            bOk = pszPort[0] != 0;
        }
    }
    if (pBuf)
        LocalFree(pBuf);
    ClosePrinter(h);
    return bOk;
}

// The address the port's monitor reports; the call's status must say
// success, and an answer that is empty is none.
static BOOL AskPortMonitor(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szXcv[MAX_PATH + 16];
    if (_snwprintf(szXcv, ARRAYSIZE(szXcv), L",XcvPort %s", pszPort) < 0)
        return FALSE;
    szXcv[ARRAYSIZE(szXcv) - 1] = 0;
    PRINTER_DEFAULTSW pd = {NULL, NULL, SERVER_ACCESS_ADMINISTER};
    HANDLE h = NULL;
    if (!OpenPrinterW(szXcv, &h, &pd) && !OpenPrinterW(szXcv, &h, NULL))
        return FALSE;
    DWORD cbNeeded = 0, dwStatus = ERROR_INVALID_FUNCTION;
    BOOL bOk = FALSE;
    XcvDataW(h, L"IPAddress", NULL, 0, NULL, 0, &cbNeeded, &dwStatus);
    if (cbNeeded && cbNeeded < cchOut * sizeof(WCHAR)) {
        ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
        bOk = XcvDataW(h, L"IPAddress", NULL, 0, (BYTE*)pszOut, cbNeeded, &cbNeeded, &dwStatus) &&
              dwStatus == ERROR_SUCCESS && pszOut[0] != 0;
    }
    ClosePrinter(h);
    return bOk;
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
        WCHAR szValue[MONITOR_VALUE_BYTES / sizeof(WCHAR) + 1] = {0};
        DWORD cb = MONITOR_VALUE_BYTES, dwType = 0;
        LONG rc = RegQueryValueExW(hKey, m.pszValue, NULL, &dwType, (BYTE*)szValue, &cb);
        RegCloseKey(hKey);
        if (rc == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ) && (DWORD)lstrlenW(szValue) < cchOut) {
            lstrcpyW(pszOut, szValue);
            return TRUE;
        }
    }
    return FALSE;
}

/***********************************************************************
 *  GetPortNameHost
 *
 * The host of a network printer's port name: "http://host[:port]/ipp..."
 * or "https://..." gives "host[:port]" (a path must begin "/ipp"), and
 * "\\server\share" gives "server". FALSE for any other name; an empty host
 * is found but empty.
 */
BOOL GetPortNameHost(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut)
{
    static const WCHAR* const kSchemes[] = {L"http://", L"https://"};
    if (!pszPort || !pszOut || !cchOut)
        return FALSE;
    int nPort = lstrlenW(pszPort);
    const WCHAR* pHost = NULL;
    WCHAR chEnd = L'/';
    for (const WCHAR* s : kSchemes) {
        int n = lstrlenW(s);
        if (nPort >= n && CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pszPort, n, s, n) == CSTR_EQUAL)
            pHost = pszPort + n;
    }
    if (!pHost && pszPort[0] == L'\\' && pszPort[1] == L'\\') {
        pHost = pszPort + 2;
        chEnd = L'\\';
    }
    if (!pHost)
        return FALSE;
    DWORD len = 0;
    while (pHost[len] && pHost[len] != chEnd)
        len++;
    if (chEnd == L'/' && pHost[len] &&
        CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pHost + len, lstrlenW(pHost + len) < 4 ? lstrlenW(pHost + len) : 4,
                       L"/ipp", 4) != CSTR_EQUAL)
        return FALSE;
    if (len >= cchOut)
        return FALSE;
    lstrcpynW(pszOut, pHost, (int)len + 1);
    return TRUE;
}

/***********************************************************************
 *  GetPrnIPAddress
 *
 * The network address of the printer's port as text of the ANSI code page.
 * An address that does not fit cbOut (terminator included) is not written:
 * the result is 0, *pcchLen the bytes it needs and the last error
 * ERROR_INSUFFICIENT_BUFFER, so no caller takes a cut text for a host.
 * An empty address is none.
 */
BOOL GetPrnIPAddress(const WCHAR* pszPrinterName, char* pszOut, DWORD cbOut, DWORD* pcchLen)
{
    if (pcchLen)
        *pcchLen = 0;
    if (!pszPrinterName)
        return FALSE;
    WCHAR szPort[MAX_PATH], szAddr[MONITOR_VALUE_BYTES / sizeof(WCHAR) + 1] = {0};
    DWORD dwAttributes = 0;
    if (!GetPortInfo(pszPrinterName, szPort, MAX_PATH, &dwAttributes))
        return FALSE;
    if (!AskPortMonitor(szPort, szAddr, ARRAYSIZE(szAddr)) && !AskMonitorSettings(szPort, szAddr, ARRAYSIZE(szAddr)) &&
        !((dwAttributes & PRINTER_ATTRIBUTE_NETWORK) && GetPortNameHost(szPort, szAddr, ARRAYSIZE(szAddr))))
        return FALSE;
    if (!szAddr[0])
        return FALSE;
    int cbNeeded = WideCharToMultiByte(CP_ACP, 0, szAddr, -1, NULL, 0, NULL, NULL);
    if (cbNeeded <= 1)
        return FALSE;
    if (pcchLen)
        *pcchLen = (DWORD)cbNeeded;
    if (!pszOut || (DWORD)cbNeeded > cbOut) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    ZeroMemory(pszOut, cbOut);
    WideCharToMultiByte(CP_ACP, 0, szAddr, -1, pszOut, (int)cbOut, NULL, NULL);
    return TRUE;
}
