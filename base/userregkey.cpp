// The per-user registry key of the settings, presets and credentials: the
// impersonated client's own hive when the spooler calls on a client's
// behalf, else the current user's.
#include "base/base.h"

#include <sddl.h>
#include <stdio.h>

// The usual text form of a security identifier, built by hand when the
// system's converter is not available.
static BOOL SidToText(PSID pSid, WCHAR* pszOut, DWORD cchOut)
{
    LPWSTR pszSid = NULL;
    if (ConvertSidToStringSidW(pSid, &pszSid)) {
        BOOL bFits = (DWORD)lstrlenW(pszSid) < cchOut;
        if (bFits)
            lstrcpyW(pszOut, pszSid);
        LocalFree(pszSid);
        return bFits;
    }
    if (!IsValidSid(pSid))
        return FALSE;
    const SID_IDENTIFIER_AUTHORITY* pAuth = GetSidIdentifierAuthority(pSid);
    const BYTE* v = pAuth->Value;
    int n;
    if (v[0] == 0 && v[1] == 0)
        n = _snwprintf(pszOut, cchOut, L"S-%u-%lu", 1u,
                       (unsigned long)v[5] | ((unsigned long)v[4] << 8) | ((unsigned long)v[3] << 16) |
                           ((unsigned long)v[2] << 24));
    else
        n = _snwprintf(pszOut, cchOut, L"S-%u-0x%02X%02X%02X%02X%02X%02X", 1u, v[0], v[1], v[2], v[3], v[4],
                       v[5]);
    if (n < 0 || (DWORD)n >= cchOut)
        return FALSE;
    DWORD nSub = *GetSidSubAuthorityCount(pSid);
    for (DWORD i = 0; i < nSub; i++) {
        DWORD used = (DWORD)lstrlenW(pszOut);
        n = _snwprintf(pszOut + used, cchOut - used, L"-%lu", (unsigned long)*GetSidSubAuthority(pSid, i));
        if (n < 0 || (DWORD)n >= cchOut - used)
            return FALSE;
    }
    return TRUE;
}

// The impersonated client's identifier, when the thread has a token of its own.
static BOOL GetThreadUserSid(WCHAR* pszOut, DWORD cchOut)
{
    HANDLE hToken = NULL;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &hToken))
        return FALSE;
    BOOL bOk = FALSE;
    DWORD cb = 0;
    GetTokenInformation(hToken, TokenUser, NULL, 0, &cb);
    TOKEN_USER* pUser = cb ? (TOKEN_USER*)LocalAlloc(LPTR, cb) : NULL;
    if (pUser && GetTokenInformation(hToken, TokenUser, pUser, cb, &cb))
        bOk = SidToText(pUser->User.Sid, pszOut, cchOut);
    if (pUser)
        LocalFree(pUser);
    CloseHandle(hToken);
    return bOk;
}

/***********************************************************************
 *  OpenUserRegKey
 *
 * Opens (or with bCreate creates) a key below the calling user's root with
 * all access; returns the registry's result.
 */
LONG OpenUserRegKey(BOOL bCreate, const WCHAR* pszSubKey, HKEY* phKey)
{
    if (!phKey)
        return ERROR_INVALID_PARAMETER;
    *phKey = NULL;
    if (!pszSubKey)
        pszSubKey = L"";
    HKEY hRoot = HKEY_CURRENT_USER;
    WCHAR szSid[256];
    WCHAR* pszPath = NULL;
    if (GetThreadUserSid(szSid, ARRAYSIZE(szSid))) {
        SIZE_T cch = (SIZE_T)lstrlenW(szSid) + lstrlenW(pszSubKey) + 2;
        pszPath = (WCHAR*)LocalAlloc(LPTR, cch * sizeof(WCHAR));
        if (!pszPath)
            return ERROR_NOT_ENOUGH_MEMORY;
        lstrcpyW(pszPath, szSid);
        if (*pszSubKey) {
            lstrcatW(pszPath, L"\\");
            lstrcatW(pszPath, pszSubKey);
        }
        hRoot = HKEY_USERS;
    }
    const WCHAR* pszKey = pszPath ? pszPath : pszSubKey;
    LONG rc = bCreate ? RegCreateKeyExW(hRoot, pszKey, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL,
                                        phKey, NULL)
                      : RegOpenKeyExW(hRoot, pszKey, 0, KEY_ALL_ACCESS, phKey);
    if (pszPath)
        LocalFree(pszPath);
    if (rc != ERROR_SUCCESS)
        *phKey = NULL;
    return rc;
}

/***********************************************************************
 *  BuildUserKeyPath
 *
 * "Software\maker\driver\printer" and a suffix, the printer name without
 * its leading backslashes. FALSE when a name is missing or the path does
 * not fit: a cut path could name another printer's key.
 */
BOOL BuildUserKeyPath(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      const WCHAR* pszSuffix, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return FALSE;
    pszOut[0] = 0;
    if (!pszMaker || !pszDriver || !pszPrinter)
        return FALSE;
    while (*pszPrinter == L'\\')
        pszPrinter++;
    int n = _snwprintf(pszOut, cchOut, L"Software\\%s\\%s\\%s%s", pszMaker, pszDriver, pszPrinter,
                       pszSuffix ? pszSuffix : L"");
    if (n < 0 || (DWORD)n >= cchOut) {
        pszOut[0] = 0;
        return FALSE;
    }
    return TRUE;
}
