// The colour-profile download tool: where it is installed, and whether it is.
// Its folder is the "Path" value of its App Paths key; its file name comes
// from the model (the default name when the model gives none).
#include <windows.h>

#include "core/model/modeldesc.h"
#include "framework/framework.h"

static const WCHAR APP_PATHS[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

/***********************************************************************
 *  GetDLManagerPath
 *
 * The tool's full path into pszPath (cchPath characters), or an empty
 * text when it is not registered. The file name is a single path
 * component: a name from the model that holds a folder separator is not
 * used, so the key and the path cannot point elsewhere.
 */
void GetDLManagerPath(WCHAR* pszPath, int cchPath)
{
    if (!pszPath || cchPath <= 0)
        return;
    pszPath[0] = 0;
    WCHAR szName[257];
    szName[0] = 0;
    if (g_DLFileName[0] &&
        !MultiByteToWideChar(CP_ACP, 0, g_DLFileName, -1, szName, 256))
        szName[0] = 0;
    szName[256] = 0;
    if (!szName[0])
        lstrcpyW(szName, L"ZNPROFDL.EXE");
    for (const WCHAR* p = szName; *p; p++)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            return;

    WCHAR szKey[ARRAYSIZE(APP_PATHS) + 257];
    lstrcpyW(szKey, APP_PATHS);
    lstrcatW(szKey, szName);
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, szKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return;
    DWORD dwType = 0;
    DWORD cb = (DWORD)(cchPath - 1) * sizeof(WCHAR);
    LONG r = RegQueryValueExW(hKey, L"Path", NULL, &dwType, (BYTE*)pszPath, &cb);
    RegCloseKey(hKey);
    if (r != ERROR_SUCCESS || (dwType != REG_SZ && dwType != REG_EXPAND_SZ)) {
        pszPath[0] = 0;
        return;
    }
    pszPath[cb / sizeof(WCHAR) < (DWORD)cchPath ? cb / sizeof(WCHAR) : cchPath - 1] = 0;
    int n = lstrlenW(pszPath);
    int nName = lstrlenW(szName);
    BOOL bSlash = n > 0 && pszPath[n - 1] == L'\\';
    if (n + (bSlash ? 0 : 1) + nName >= cchPath) {
        pszPath[0] = 0;   // the whole path does not fit: not found
        return;
    }
    if (!bSlash)
        pszPath[n++] = L'\\';
    lstrcpyW(pszPath + n, szName);
}

/***********************************************************************
 *  IsInstalledDLManager
 *
 * 1 when the tool's file exists, else 0.
 */
extern "C" BOOL WINAPI IsInstalledDLManager(void)
{
    WCHAR szPath[520];
    GetDLManagerPath(szPath, ARRAYSIZE(szPath));
    if (!szPath[0])
        return 0;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW(szPath, &fd);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    FindClose(h);
    return 1;
}

/***********************************************************************
 *  LaunchDLManager
 *
 * Starts the tool when it is installed, without waiting for it; non-zero
 * when it was started. The path goes in as the program to run and, quoted,
 * as the command line, so a folder with blanks cannot start another
 * program.
 */
BOOL LaunchDLManager(void)
{
    if (!IsInstalledDLManager())
        return 0;
    WCHAR szPath[520];
    GetDLManagerPath(szPath, ARRAYSIZE(szPath));
    if (!szPath[0])
        return 0;
    WCHAR szCmd[ARRAYSIZE(szPath) + 3];
    szCmd[0] = L'"';
    lstrcpyW(szCmd + 1, szPath);
    lstrcatW(szCmd, L"\"");
    STARTUPINFOW si;
    ZeroMemory(&si, sizeof(si));
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi;
    ZeroMemory(&pi, sizeof(pi));
    BOOL bStarted = CreateProcessW(szPath, szCmd, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi);
    if (bStarted) {
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    return bStarted;
}
