// The user's authentication and secure-print credentials for a printer, kept
// per user under "Software\maker\driver\printer\Authentication",
// "\AccountTrack" and "\SecurePrint". The passwords travel as the private
// devmode holds them: cipher text and its length, never in the clear.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/records/devmoderecs.h"

constexpr DWORD AUTHREGREC_SIZE = 410;

// Lives only while one load or save runs.
struct AUTHREGREC {
    BYTE  byUserType;                 // 0 public user, 1 recipient user
    WCHAR szUserName[81];
    BYTE  byUserPass[81];             // cipher text
    WORD  wUserPassLen;
    char  szDepartmentName[9];
    BYTE  byDepartmentPass[73];       // cipher text
    WORD  wDepartmentPassLen;
    SHORT nServerSetting;
    BYTE  bySecurePass[73];           // cipher text
    WORD  wSecurePassLen;
};
static_assert(sizeof(AUTHREGREC) == AUTHREGREC_SIZE, "AUTHREGREC");
static_assert(offsetof(AUTHREGREC, szUserName) == 2, "AUTHREGREC.szUserName");
static_assert(offsetof(AUTHREGREC, byUserPass) == 164, "AUTHREGREC.byUserPass");
static_assert(offsetof(AUTHREGREC, wUserPassLen) == 246, "AUTHREGREC.wUserPassLen");
static_assert(offsetof(AUTHREGREC, szDepartmentName) == 248, "AUTHREGREC.szDepartmentName");
static_assert(offsetof(AUTHREGREC, byDepartmentPass) == 257, "AUTHREGREC.byDepartmentPass");
static_assert(offsetof(AUTHREGREC, wDepartmentPassLen) == 330, "AUTHREGREC.wDepartmentPassLen");
static_assert(offsetof(AUTHREGREC, nServerSetting) == 332, "AUTHREGREC.nServerSetting");
static_assert(offsetof(AUTHREGREC, bySecurePass) == 334, "AUTHREGREC.bySecurePass");
static_assert(offsetof(AUTHREGREC, wSecurePassLen) == 408, "AUTHREGREC.wSecurePassLen");

void SetAuthRegDefaults(AUTHREGREC* pRec);
void FillAuthRegFromDevmode(AUTHREGREC* pRec, const OEMDEV* pDev);
// Every mirrored field of the devmode is cleared whole before the record's
// value is stored, so no byte of an older password stays behind.
void CopyAuthRegToDevmode(const AUTHREGREC* pRec, OEMDEV* pDev);

// 1 when every value was read (Load) or written (Save), else 0. Load copies
// the record into the devmode whatever failed.
int LoadAuthRegInfo(HANDLE hPrinter, const WCHAR* pszVendor, OEMDEV* pDev);
int SaveAuthRegInfo(HANDLE hPrinter, const WCHAR* pszVendor, OEMDEV* pDev);
