// ZAZODOV_PersonalInfoImport: a user's personal job data (authentication
// user, account-track department, server, tree domain, expense code) from
// an initialisation file into the user's default devmode of a printer and
// the user's authentication record.
#include "settings/settingsxfer.h"

#include <winspool.h>
#include <string.h>

#include "core/core.h"
#include "device/authreg.h"
#include "core/ciphers/encinfo.h"
#include "core/rules/editrules.h"

static const WCHAR kSection[] = L"PersonalInfo";
constexpr DWORD KEYLIST_STEP = 260;

// The keys of the section in the order they are handled.
enum PERSONALKEY {
    PK_USERNAME, PK_USERKEY, PK_SECTIONNAME, PK_SECTIONKEY, PK_SERVER,
    PK_TREEDOMAIN, PK_EXPENSECODE, PK_EXPENSEPASS, PK_COUNT,
};
struct PERSONALKEYROW {
    const WCHAR* pszKey;
    const char* pszRule; // the model's edit rule of the value, or NULL
    DWORD cchMax;        // the longest value taken
    DWORD dwSwitch;      // 0, or the model switch the key needs (1 tree, 2 code, 3 code password)
};
static const PERSONALKEYROW kKeys[PK_COUNT] = {
    {L"TDUserName", "RecipientUserName", 80, 0},
    {L"TDUserKey", "RecipientPassword", 64, 0},
    {L"TDSectionName", "DepartmentName", 8, 0},
    {L"TDSectionKey", "DepartmentPassword", 8, 0},
    {L"ServerSetting", NULL, 2, 0},
    {L"TreeDomainName", "TreeDomainName", 80, 1},
    {L"ExpenseCode", "ExpenseCode", 8, 2},
    {L"ExpenseCodePassword", "ExpenseCodePassword", 8, 3},
};

static BOOL IsKeyEnabled(const PERSONALKEYROW& row)
{
    if (!row.dwSwitch)
        return TRUE;
    if (!g_CapsBlock)
        return FALSE;
    return row.dwSwitch == 1 ? g_CapsBlock->TreeDomainName != 0
           : row.dwSwitch == 2 ? g_CapsBlock->ExpenseCode != 0
                               : g_CapsBlock->ExpenseCodePassword != 0;
}

// The section's key names, as a double-NUL list in a buffer that grows
// until the list fits; NULL when memory runs out.
static WCHAR* ReadKeyList(const WCHAR* pszPath, DWORD* pcch)
{
    for (DWORD cch = KEYLIST_STEP;; cch += KEYLIST_STEP) {
        WCHAR* p = (WCHAR*)LocalAlloc(LPTR, cch * sizeof(WCHAR));
        if (!p)
            return NULL;
        DWORD n = GetPrivateProfileStringW(kSection, NULL, L"", p, cch, pszPath);
        if (n < cch - 2) {
            *pcch = cch;
            return p;
        }
        LocalFree(p);
    }
}

// Whole key names match, without regard to case.
static void FindPresentKeys(const WCHAR* pszList, BOOL* pbPresent)
{
    for (const WCHAR* p = pszList; *p; p += lstrlenW(p) + 1)
        for (int k = 0; k < PK_COUNT; k++)
            if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, p, -1, kKeys[k].pszKey, -1) == CSTR_EQUAL)
                pbPresent[k] = TRUE;
}

// A value fits its 8-bit field when its ANSI form is at most cchMax bytes.
static BOOL ToAnsi(const WCHAR* pszValue, DWORD cchMax, char* pszOut, DWORD cbOut)
{
    SecureZeroMemory(pszOut, cbOut);
    int n = WideCharToMultiByte(CP_ACP, 0, pszValue, -1, pszOut, (int)cbOut, NULL, NULL);
    if (n <= 0 || (DWORD)(n - 1) > cchMax) {
        SecureZeroMemory(pszOut, cbOut);
        return FALSE;
    }
    return TRUE;
}

// Encrypts the password in pszAnsi (cleared afterwards) into a cipher field
// of cbField bytes and its length. FALSE when it cannot be encrypted.
static BOOL StorePassword(HANDLE hPrinter, char* pszAnsi, DWORD cbBuffer, BYTE* pField, DWORD cbField,
                          SHORT* pnLen)
{
    DWORD cbCipher = EncryptUIPassword(hPrinter, (BYTE*)pszAnsi, cbBuffer);
    BOOL bOk = cbCipher > 0 && cbCipher <= cbField;
    if (bOk) {
        SecureZeroMemory(pField, cbField);
        memcpy(pField, pszAnsi, cbCipher);
        *pnLen = (SHORT)cbCipher;
    }
    SecureZeroMemory(pszAnsi, cbBuffer);
    return bOk;
}

// "1" to "20" only: digits, no sign, no blanks.
static BOOL ParseServerSetting(const WCHAR* pszValue, SHORT* pnOut)
{
    int n = 0;
    for (const WCHAR* p = pszValue; *p; p++) {
        if (*p < L'0' || *p > L'9' || n > 20)
            return FALSE;
        n = n * 10 + (*p - L'0');
    }
    if (n < 1 || n > 20)
        return FALSE;
    *pnOut = (SHORT)n;
    return TRUE;
}

/***********************************************************************
 *      ZAZODOV_PersonalInfoImport (exported)
 *
 * 0, 1, 2, 3, 6, 7 or 14. A value that fails the model's edit rule of its
 * field, its length or its range is not taken and gives 14, the others are still imported. Passwords are
 * encrypted before they reach the devmode, and every clear-text copy is
 * wiped. Nothing is written before all values were read.
 */
extern "C" DWORD WINAPI ZAZODOV_PersonalInfoImport(const char* pszPrinter, const char* pszPath)
{
    WCHAR szPath[MAX_PATH];
    XFERPRINTER xfer;
    ZeroMemory(&xfer, sizeof(xfer));
    WCHAR* pszList = NULL;
    WCHAR* pszValue = NULL;
    char* pszAnsi = NULL;
    DWORD cch = 0;
    BOOL bPresent[PK_COUNT] = {};
    BOOL bTaken[PK_COUNT] = {};
    BOOL bFailed[PK_COUNT] = {};
    BOOL bValueFailed = FALSE;
    DWORD dwResult = ZAZODOV_OK;
    WIN32_FILE_ATTRIBUTE_DATA fad;

    if (!ConvZazodovArg(pszPath, szPath) || !GetFileAttributesExW(szPath, GetFileExInfoStandard, &fad) ||
        (fad.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || fad.nFileSizeHigh ||
        fad.nFileSizeLow > SETTINGS_MAX_FILE_BYTES)
        return ZAZODOV_ERR_READFILE;
    if (!(pszList = ReadKeyList(szPath, &cch)))
        return ZAZODOV_ERR_NOMEMORY;
    FindPresentKeys(pszList, bPresent);
    dwResult = OpenXferPrinter(pszPrinter, XFER_DEFAULT_ACCESS, &xfer);
    if (dwResult == ZAZODOV_OK && (!(pszValue = (WCHAR*)LocalAlloc(LPTR, cch * sizeof(WCHAR))) ||
                                   !(pszAnsi = (char*)LocalAlloc(LPTR, cch))))
        dwResult = ZAZODOV_ERR_NOMEMORY;

    OEMDEV* pDev = xfer.pOEMDev;
    for (int k = 0; dwResult == ZAZODOV_OK && k < PK_COUNT; k++) {
        const PERSONALKEYROW& row = kKeys[k];
        if (!bPresent[k] || !IsKeyEnabled(row))
            continue;
        SecureZeroMemory(pszValue, cch * sizeof(WCHAR));
        GetPrivateProfileStringW(kSection, row.pszKey, L"", pszValue, cch, szPath);
        if (!pszValue[0])
            continue;
        BOOL bOk = (DWORD)lstrlenW(pszValue) <= row.cchMax &&
                   (!row.pszRule || ApplyEditRuleToText(row.pszRule, pszValue, (int)row.cchMax));
        if (bOk) {
            switch (k) {
            case PK_USERNAME:
                if (!lstrcmpW(pszValue, L"Public")) {
                    pDev->nUserAuthType = 0;
                } else {
                    pDev->nUserAuthType = 1;
                    SecureZeroMemory(pDev->szRecipientUserName, sizeof(pDev->szRecipientUserName));
                    lstrcpynW(pDev->szRecipientUserName, pszValue, ARRAYSIZE(pDev->szRecipientUserName));
                }
                break;
            case PK_USERKEY:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch) &&
                      StorePassword(xfer.hPrinter, pszAnsi, cch, pDev->byRecipientPassword,
                                    sizeof(pDev->byRecipientPassword), &pDev->nRecipientPasswordLen);
                break;
            case PK_SECTIONNAME:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch);
                if (bOk) {
                    SecureZeroMemory(pDev->szDepartmentName, sizeof(pDev->szDepartmentName));
                    lstrcpynA(pDev->szDepartmentName, pszAnsi, sizeof(pDev->szDepartmentName));
                }
                break;
            case PK_SECTIONKEY:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch) &&
                      StorePassword(xfer.hPrinter, pszAnsi, cch, pDev->byDepartmentPassword,
                                    sizeof(pDev->byDepartmentPassword), &pDev->nDepartmentPasswordLen);
                break;
            case PK_SERVER:
                bOk = ParseServerSetting(pszValue, &pDev->nServerSetting);
                break;
            case PK_TREEDOMAIN:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch);
                if (bOk) {
                    SecureZeroMemory(pDev->szTreeDomainName, sizeof(pDev->szTreeDomainName));
                    lstrcpynA(pDev->szTreeDomainName, pszAnsi, sizeof(pDev->szTreeDomainName));
                }
                break;
            case PK_EXPENSECODE:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch);
                if (bOk) {
                    SecureZeroMemory(pDev->szExpenseCode, sizeof(pDev->szExpenseCode));
                    lstrcpynA(pDev->szExpenseCode, pszAnsi, sizeof(pDev->szExpenseCode));
                }
                break;
            case PK_EXPENSEPASS:
                bOk = ToAnsi(pszValue, row.cchMax, pszAnsi, cch) &&
                      StorePassword(xfer.hPrinter, pszAnsi, cch, pDev->byExpenseCodePassword,
                                    sizeof(pDev->byExpenseCodePassword), &pDev->nExpenseCodePasswordLen);
                break;
            }
        }
        SecureZeroMemory(pszAnsi, cch);
        SecureZeroMemory(pszValue, cch * sizeof(WCHAR));
        bTaken[k] = bOk;
        bFailed[k] = !bOk;
        bValueFailed |= !bOk;
    }
    // The switches follow the user and the department once both lines were
    // read; a line with an empty value counts as present and keeps the
    // stored password. A public user always authenticates.
    if (dwResult == ZAZODOV_OK && bTaken[PK_USERNAME]) {
        if (pDev->nUserAuthType == 0)
            pDev->bUserAuthentication = 1;
        else if (bPresent[PK_USERKEY] && !bFailed[PK_USERKEY])
            pDev->bUserAuthentication = pDev->szRecipientUserName[0] && pDev->nRecipientPasswordLen > 0 ? 1 : 0;
    }
    if (dwResult == ZAZODOV_OK && bPresent[PK_SECTIONNAME] && !bFailed[PK_SECTIONNAME] && bPresent[PK_SECTIONKEY] &&
        !bFailed[PK_SECTIONKEY])
        pDev->bAccountTracking = pDev->szDepartmentName[0] && pDev->nDepartmentPasswordLen > 0 ? 1 : 0;

    if (dwResult == ZAZODOV_OK) {
        BOOL bSaved = SaveAuthRegInfo(xfer.hPrinter, g_VendorName, pDev) != 0;
        PRINTER_INFO_9W pi9 = {xfer.pDevMode};
        if (!SetPrinterW(xfer.hPrinter, 9, (BYTE*)&pi9, 0) || !bSaved)
            dwResult = ZAZODOV_ERR_SETDEVMODE;
        else if (bValueFailed)
            dwResult = ZAZODOV_ERR_VALUE;
    }
    if (pszValue) {
        SecureZeroMemory(pszValue, cch * sizeof(WCHAR));
        LocalFree(pszValue);
    }
    if (pszAnsi) {
        SecureZeroMemory(pszAnsi, cch);
        LocalFree(pszAnsi);
    }
    LocalFree(pszList);
    CloseXferPrinter(&xfer);
    return dwResult;
}
