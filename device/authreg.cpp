// The authentication record: the credentials of the private devmode kept in
// the user's part of the registry between jobs and sheets.
#include "device/authreg.h"
#include "base/base.h"
#include "core/core.h"

void SetAuthRegDefaults(AUTHREGREC* pRec)
{
    ZeroMemory(pRec, sizeof(*pRec));
    pRec->byUserType = 0;
    pRec->nServerSetting = 1;
}

// A stored length held to its field: a damaged devmode never makes us read
// or write past the cipher text.
static WORD FieldLen(SHORT nLen, DWORD cbField)
{
    return nLen <= 0 ? 0 : (WORD)((DWORD)nLen > cbField ? cbField : (DWORD)nLen);
}

void FillAuthRegFromDevmode(AUTHREGREC* pRec, const OEMDEV* pDev)
{
    SetAuthRegDefaults(pRec);
    pRec->byUserType = pDev->nUserAuthType;
    CopyMemory(pRec->szUserName, pDev->szRecipientUserName, sizeof(pRec->szUserName));
    pRec->szUserName[ARRAYSIZE(pRec->szUserName) - 1] = 0;
    pRec->wUserPassLen = FieldLen(pDev->nRecipientPasswordLen, sizeof(pRec->byUserPass));
    CopyMemory(pRec->byUserPass, pDev->byRecipientPassword, pRec->wUserPassLen);
    CopyMemory(pRec->szDepartmentName, pDev->szDepartmentName, sizeof(pRec->szDepartmentName));
    pRec->szDepartmentName[sizeof(pRec->szDepartmentName) - 1] = 0;
    pRec->wDepartmentPassLen = FieldLen(pDev->nDepartmentPasswordLen, sizeof(pRec->byDepartmentPass));
    CopyMemory(pRec->byDepartmentPass, pDev->byDepartmentPassword, pRec->wDepartmentPassLen);
    pRec->nServerSetting = pDev->nServerSetting;
    pRec->wSecurePassLen = FieldLen(pDev->nSecPasswordLen, sizeof(pRec->bySecurePass));
    CopyMemory(pRec->bySecurePass, pDev->bySecPassword, pRec->wSecurePassLen);
}

void CopyAuthRegToDevmode(const AUTHREGREC* pRec, OEMDEV* pDev)
{
    pDev->nUserAuthType = pRec->byUserType;
    ZeroMemory(pDev->szRecipientUserName, sizeof(pDev->szRecipientUserName));
    CopyMemory(pDev->szRecipientUserName, pRec->szUserName, sizeof(pRec->szUserName));
    ZeroMemory(pDev->byRecipientPassword, sizeof(pDev->byRecipientPassword));
    WORD n = FieldLen((SHORT)pRec->wUserPassLen, sizeof(pDev->byRecipientPassword));
    CopyMemory(pDev->byRecipientPassword, pRec->byUserPass, n);
    pDev->nRecipientPasswordLen = (SHORT)n;
    ZeroMemory(pDev->szDepartmentName, sizeof(pDev->szDepartmentName));
    CopyMemory(pDev->szDepartmentName, pRec->szDepartmentName, sizeof(pRec->szDepartmentName));
    ZeroMemory(pDev->byDepartmentPassword, sizeof(pDev->byDepartmentPassword));
    n = FieldLen((SHORT)pRec->wDepartmentPassLen, sizeof(pDev->byDepartmentPassword));
    CopyMemory(pDev->byDepartmentPassword, pRec->byDepartmentPass, n);
    pDev->nDepartmentPasswordLen = (SHORT)n;
    pDev->nServerSetting = pRec->nServerSetting;
    ZeroMemory(pDev->bySecPassword, sizeof(pDev->bySecPassword));
    n = FieldLen((SHORT)pRec->wSecurePassLen, sizeof(pDev->bySecPassword));
    CopyMemory(pDev->bySecPassword, pRec->bySecurePass, n);
    pDev->nSecPasswordLen = (SHORT)n;
}

static HKEY OpenAuthKey(HANDLE hPrinter, const WCHAR* pszVendor, const WCHAR* pszSuffix)
{
    WCHAR szDriver[MAX_PATH], szPrinter[MAX_PATH], szPath[USERKEY_PATH_CHARS];
    if (!pszVendor || !GetPrnDriverName(hPrinter, szDriver, MAX_PATH) || !GetPrnName(hPrinter, szPrinter, MAX_PATH) ||
        !BuildUserKeyPath(pszVendor, szDriver, szPrinter, pszSuffix, szPath, USERKEY_PATH_CHARS))
        return NULL;
    HKEY hKey = NULL;
    return OpenUserRegKey(TRUE, szPath, &hKey) == ERROR_SUCCESS ? hKey : NULL;
}

// Reads at most cb bytes; a larger stored value is not taken. The size read
// is reported for the passwords.
static BOOL ReadValue(HKEY hKey, const WCHAR* pszName, void* pOut, DWORD cb, DWORD* pcbRead)
{
    BYTE buf[256];
    DWORD cbRead = cb;
    if (!hKey || cb > sizeof(buf) || RegQueryValueExW(hKey, pszName, NULL, NULL, buf, &cbRead) != ERROR_SUCCESS)
        return FALSE;
    CopyMemory(pOut, buf, cbRead);
    SecureZeroMemory(buf, sizeof(buf));
    if (pcbRead)
        *pcbRead = cbRead;
    return TRUE;
}

static BOOL ReadDword(HKEY hKey, const WCHAR* pszName, DWORD* pdw)
{
    DWORD cbRead = 0, v = 0;
    if (!ReadValue(hKey, pszName, &v, sizeof(v), &cbRead) || cbRead != sizeof(v))
        return FALSE;
    *pdw = v;
    return TRUE;
}

static BOOL ReadPass(HKEY hKey, const WCHAR* pszName, BYTE* pField, DWORD cbField, WORD* pwLen)
{
    DWORD cbRead = 0;
    ZeroMemory(pField, cbField);
    *pwLen = 0;
    if (!ReadValue(hKey, pszName, pField, cbField, &cbRead))
        return FALSE;
    *pwLen = (WORD)cbRead;
    return TRUE;
}

/***********************************************************************
 *  LoadAuthRegInfo
 *
 * Reads the three keys into a record with the defaults and copies it into
 * the devmode, so a value that is missing empties its field.
 */
int LoadAuthRegInfo(HANDLE hPrinter, const WCHAR* pszVendor, OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    AUTHREGREC* pRec = (AUTHREGREC*)LocalAlloc(LPTR, sizeof(AUTHREGREC));
    if (!pRec)
        return 0;
    SetAuthRegDefaults(pRec);
    BOOL bAll = TRUE;
    HKEY hKey = OpenAuthKey(hPrinter, pszVendor, L"\\Authentication");
    bAll &= hKey != NULL;
    DWORD dw;
    if (ReadDword(hKey, L"UserType", &dw))
        pRec->byUserType = (BYTE)dw;
    else
        bAll = FALSE;
    DWORD cb = 0;
    if (ReadValue(hKey, L"UserName", pRec->szUserName, sizeof(pRec->szUserName), &cb))
        pRec->szUserName[ARRAYSIZE(pRec->szUserName) - 1] = 0;
    else
        bAll = FALSE;
    bAll &= ReadPass(hKey, L"UserPass", pRec->byUserPass, sizeof(pRec->byUserPass), &pRec->wUserPassLen);
    if (ReadDword(hKey, L"UserServerSetting", &dw))
        pRec->nServerSetting = (SHORT)(WORD)dw;
    else
        bAll = FALSE;
    if (hKey)
        RegCloseKey(hKey);

    hKey = OpenAuthKey(hPrinter, pszVendor, L"\\AccountTrack");
    bAll &= hKey != NULL;
    // The department name is an ANSI text: the A functions convert it.
    cb = sizeof(pRec->szDepartmentName);
    if (hKey && RegQueryValueExA(hKey, "DepartmentName", NULL, NULL, (BYTE*)pRec->szDepartmentName, &cb) ==
                    ERROR_SUCCESS)
        pRec->szDepartmentName[sizeof(pRec->szDepartmentName) - 1] = 0;
    else {
        ZeroMemory(pRec->szDepartmentName, sizeof(pRec->szDepartmentName));
        bAll = FALSE;
    }
    bAll &= ReadPass(hKey, L"DepartmentPass", pRec->byDepartmentPass, sizeof(pRec->byDepartmentPass),
                     &pRec->wDepartmentPassLen);
    if (hKey)
        RegCloseKey(hKey);

    hKey = OpenAuthKey(hPrinter, pszVendor, L"\\SecurePrint");
    bAll &= hKey != NULL;
    bAll &= ReadPass(hKey, L"Pass", pRec->bySecurePass, sizeof(pRec->bySecurePass), &pRec->wSecurePassLen);
    if (hKey)
        RegCloseKey(hKey);

    CopyAuthRegToDevmode(pRec, pDev);
    SecureZeroMemory(pRec, sizeof(*pRec));
    LocalFree(pRec);
    return bAll ? 1 : 0;
}

static BOOL SetValue(HKEY hKey, const WCHAR* pszName, DWORD dwType, const void* p, DWORD cb)
{
    return hKey && RegSetValueExW(hKey, pszName, 0, dwType, (const BYTE*)p, cb) == ERROR_SUCCESS;
}

int SaveAuthRegInfo(HANDLE hPrinter, const WCHAR* pszVendor, OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    AUTHREGREC* pRec = (AUTHREGREC*)LocalAlloc(LPTR, sizeof(AUTHREGREC));
    if (!pRec)
        return 0;
    FillAuthRegFromDevmode(pRec, pDev);
    BOOL bAll = TRUE;
    HKEY hKey = OpenAuthKey(hPrinter, pszVendor, L"\\Authentication");
    DWORD dw = pRec->byUserType;
    bAll &= SetValue(hKey, L"UserType", REG_DWORD, &dw, sizeof(dw));
    bAll &= SetValue(hKey, L"UserName", REG_SZ, pRec->szUserName,
                     ((DWORD)lstrlenW(pRec->szUserName) + 1) * sizeof(WCHAR));
    bAll &= SetValue(hKey, L"UserPass", REG_BINARY, pRec->byUserPass, pRec->wUserPassLen);
    dw = (DWORD)(LONG)pRec->nServerSetting;
    bAll &= SetValue(hKey, L"UserServerSetting", REG_DWORD, &dw, sizeof(dw));
    if (hKey)
        RegCloseKey(hKey);
    hKey = OpenAuthKey(hPrinter, pszVendor, L"\\AccountTrack");
    bAll &= hKey && RegSetValueExA(hKey, "DepartmentName", 0, REG_SZ, (const BYTE*)pRec->szDepartmentName,
                                   (DWORD)lstrlenA(pRec->szDepartmentName) + 1) == ERROR_SUCCESS;
    bAll &= SetValue(hKey, L"DepartmentPass", REG_BINARY, pRec->byDepartmentPass, pRec->wDepartmentPassLen);
    if (hKey)
        RegCloseKey(hKey);
    hKey = OpenAuthKey(hPrinter, pszVendor, L"\\SecurePrint");
    bAll &= SetValue(hKey, L"Pass", REG_BINARY, pRec->bySecurePass, pRec->wSecurePassLen);
    if (hKey)
        RegCloseKey(hKey);
    SecureZeroMemory(pRec, sizeof(*pRec));
    LocalFree(pRec);
    return bAll ? 1 : 0;
}
