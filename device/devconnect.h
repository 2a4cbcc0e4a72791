// The connection to the device's web service through its client library
// WUDX4QEO.DLL: start-up with the device's authentication capability, the
// login with the devmode's credentials, the queries the pages make, the
// device options the answer names; the middle-server choice of the device
// options and its stored login form; the sheet's warning when the job
// carries no usable user.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "core/records/devoptionrecs.h"
#include "core/sheet/sheetctx.h"
#include "device/crvxclient.h"

// One open connection, from a start-up to CRVX_Cleanup. It holds its own
// reference to the client module and its own entry points.
struct CRVXSESSION {
    HMODULE hClient;
    DWORD bLoggedIn;
    void* hAccess;
    CRVXCONFIGINFO Config;
    CRVXAUTHCAPABILITY Cap;
    WORD wPort;
    BYTE bySSL;
    DWORD dwResult;           // of the last client call
    char szDetail[260];       // the client's text after a result 4, else empty
    CRVXFUNCS Fn;
};

// Authentication types of the device's answer.
constexpr WORD DEVAUTH_UNKNOWN = 0, DEVAUTH_NONE = 1, DEVAUTH_SERVER = 2, DEVAUTH_DEVICE = 3,
               DEVAUTH_MIDDLESERVER = 4;
// Account-track types of the device's answer.
constexpr WORD DEVACCT_UNKNOWN = 0, DEVACCT_NONE = 1, DEVACCT_ACCOUNTPASSWORD = 2, DEVACCT_PASSWORD = 3,
               DEVACCT_WITHUSERAUTH = 4;

// The client module of one connection (crvxload.cpp).
BOOL LoadCrvxClient(CRVXSESSION* pSession);
void FreeCrvxClient(CRVXSESSION* pSession);
// Keeps a client call's result and, after a result 4, the client's text.
void KeepCrvxResult(CRVXSESSION* pSession, DWORD dwResult);

// Exports. The device address is 8-bit text of at most 63 characters.
extern "C" {
CRVXSESSION* WINAPI CRVX_StartupAndGetAuth(HANDLE hPrinter, const char* pszAddress);
CRVXSESSION* WINAPI CRVX_StartupAndConnect(HWND hOwner, HANDLE hPrinter, OEMDEV* pDev, const char* pszAddress,
                                           BOOL bMiddleServer);
CRVXSESSION* WINAPI CRVX_Hidden_StartupAndConnect(HANDLE hPrinter, OEMDEV* pDev, const char* pszAddress,
                                                  BOOL bMiddleServer);
DWORD WINAPI CRVX_GetAuthType(const CRVXSESSION* pSession);
void WINAPI CRVX_Cleanup(CRVXSESSION* pSession);
BOOL WINAPI CRVX_GetAuthDevOption(HANDLE hPrinter, const char* pszAddress, DEVOPTION* pDevOption, BOOL* pbChanged);
BOOL WINAPI CRVX_GetEncryption(HWND hOwner, HANDLE hPrinter, const char* pszAddress, DEVOPTION* pDevOption,
                               OEMDEV* pDev, BOOL* pbRead, BYTE* pOut64);
}

// Codes of the capability's texts, compared whole and case-sensitive.
WORD GetAuthTypeCode(const char* pszText /* 32 bytes */);
WORD GetAccountTrackType(const CRVXSESSION* pSession);

// Queries: TRUE when the client call returned 0; on failure the connection
// keeps the result code and detail text. Outputs are zero-filled here.
BOOL GetDevCopyProtectInfo(CRVXSESSION* pSession, BYTE* pOut /* 388 */);
BOOL GetDevProfileInfo(CRVXSESSION* pSession, BYTE* pOut /* 5,364 */);
BOOL GetDevPermanentSetting4(CRVXSESSION* pSession, BYTE* pOut /* 2,828 */);
BOOL GetDevHeaderFooterSetting(CRVXSESSION* pSession, BYTE* pOut /* 20,004 */);
BOOL GetDevEncryptionSetting(CRVXSESSION* pSession, BYTE* pOut /* 64 */);
struct MIDDLESERVERSETTING;
BOOL GetDevMiddleServerSetting(CRVXSESSION* pSession, MIDDLESERVERSETTING* pOut);
// 1 "FactoryDefault", 2 "UserDefined", 3 "Unidentified" (any case), else 0;
// reads at most 32 bytes.
WORD GetEncryptionKeyState(const char* pszText);
// The language code the middle-server form is asked in (32 bytes).
void GetMiddleServerLangCode(char* pszOut /* 32 */);

// Logins of an open connection (credentials UTF-8).
BOOL LoginCrvx(CRVXSESSION* pSession, BOOL bAccountOnly, BYTE nUserType, const char* pszUser, const char* pszPassword,
               const char* pszDept, const char* pszDeptPassword, WORD wServer, const char* pszSetting,
               const CRVXFIELDLIST* pFields);
BOOL LoginCrvxAccountOnly(CRVXSESSION* pSession, const char* pszDept, const char* pszDeptPassword, WORD wServer);
// The devmode's middle-server entries as the login's field list, or NULL.
CRVXFIELDLIST* BuildLoginFieldList(HANDLE hPrinter, const OEMDEV* pDev);
void FreeLoginFieldList(CRVXFIELDLIST* pList);

// A login with the devmode's credentials at an address, as the Verify
// button makes it: the result code of the device's answer (0 logged in, 1
// not reached) and its detail text.
DWORD CRVX_TestLogin(HANDLE hPrinter, OEMDEV* pDev, const DEVOPTION* pDevOption, const char* pszAddress,
                     char* pszDetail, DWORD cchDetail);

// The message of a device's answer, over the active window; nothing when the
// description file has no text for it.
void ShowAuthResult(DWORD dwCode, const char* pszDetail);

// 1 when the model offers middle-server authentication and the device
// options select it, else 0.
int IsMiddleServerAuthOn(const CAPSBLOCK* pCaps, const DEVOPTION* pDevOption, const void* pDeviceOptionList);

// TRUE when the devmode's middle-server entries still fit the printer's
// stored login form (a public user always does); the third argument is not
// read.
BOOL IsStoredAuthFieldsCurrent(HANDLE hPrinter, const OEMDEV* pDev, const void* pUnused);
// The first stored entry with the definition's type and key, or NULL.
struct MSFIELDDEF;
const MSFIELDREC* FindStoredAuthField(WORD wCount, const MSFIELDREC* pFields, const MSFIELDDEF* pDef);

// Page prologue step: on WM_INITDIALOG of the sheet's first page, the
// warning that the job carries no usable user for a device that
// authenticates its users; once per sheet.
void AuthWarnInitHook(HWND hDlg, UINT uMsg, WPARAM wParam, const PAGECTX* pCtx);
