// The device's answer to how it authenticates, asked over its web service
// when the device-options block allows it; the middle-server choice of the
// device options and its stored login form; the sheet's warning when the
// job carries no usable user.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "core/records/devoptionrecs.h"
#include "core/sheet/sheetctx.h"

struct CRVXCONN;

// Authentication types of the device's answer.
constexpr WORD DEVAUTH_UNKNOWN = 0, DEVAUTH_NONE = 1, DEVAUTH_SERVER = 2, DEVAUTH_DEVICE = 3,
               DEVAUTH_MIDDLESERVER = 4;
// Account-track types of the device's answer.
constexpr WORD DEVACCT_UNKNOWN = 0, DEVACCT_ACCOUNTPASSWORD = 2, DEVACCT_PASSWORD = 3,
               DEVACCT_WITHUSERAUTH = 4;

// A connection to the device at an address, or NULL when it did not answer.
// Every connection is ended with CRVX_Cleanup.
CRVXCONN* CRVX_StartupAndGetAuth(HANDLE hPrinter, const char* pszAddress);
WORD CRVX_GetAuthType(const CRVXCONN* pConn);
WORD CRVX_GetAccountTrackType(const CRVXCONN* pConn);
void CRVX_Cleanup(CRVXCONN* pConn);
// A login with the devmode's credentials at an address: the result code of
// the device's answer (0 logged in, 1 not reached) and its detail text.
DWORD CRVX_TestLogin(HANDLE hPrinter, const OEMDEV* pDev, const char* pszAddress, char* pszDetail, DWORD cchDetail);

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
