// The device's answer to how it authenticates, asked over its web service
// when the device-options block allows it; the middle-server choice of the
// device options; the authentication dialogs a page opens.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "core/devoptionrecs.h"
#include "core/sheetctx.h"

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

// 1 when the middle-server authentication dialog ended with OK, else 2.
int RunMiddleServerAuthDlg(HWND hOwner, OEMDEV* pDev, DEVOPTION* pDevOption, HANDLE hPrinter);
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

// A password field of the devmode (cipher text of its length) shown in an
// edit, and the edit's text (at most nMaxChars) stored into the field; no
// plain copy outlives either call.
void ShowStoredPassword(HWND hDlg, int nEditId, HANDLE hPrinter, const BYTE* pStored, SHORT nStored, DWORD cbField);
void StoreTypedPassword(HWND hDlg, int nEditId, HANDLE hPrinter, BYTE* pField, SHORT* pnLen, DWORD cbField,
                        int nMaxChars);

// The owner-draw of an option row whose text may come from the device
// (written with a leading "*").
void DrawMarkedOptionItem(const DRAWITEMSTRUCT* pItem);

// What a host hands the authentication dialogs it opens itself.
struct POPUPAUTHPARAM {
    OEMDEV* pOEMDev;
    DEVOPTION* pDevOption;
    HANDLE* phPrinter;
};
static_assert(sizeof(POPUPAUTHPARAM) == 12, "POPUPAUTHPARAM");

// What an authentication dialog edits: from a page (pCtx set) or from a
// host's own call (pCtx NULL).
struct AUTHTARGET {
    PAGECTX* pCtx;
    OEMDEV* pDev;
    DEVOPTION* pDevOption;
    HANDLE hPrinter;
};
// A page can change the settings unless its user may not; a host's own
// call always can.
BOOL CanChangeAuthTarget(const AUTHTARGET* pTarget);

// The general authentication dialog over a page: 1 OK, 2 Cancel.
INT_PTR Popup_AuthenticationSettingDlg(HWND hParent, LPARAM lParam);
// The general authentication dialog for a host, with no owner: 1 OK, 2 Cancel.
extern "C" INT_PTR WINAPI Popup_UserAuthenticDlg(POPUPAUTHPARAM* pParam);
// The middle-server authentication dialog for a host, with no owner and no
// stored entries shown: 1 OK, 2 Cancel.
extern "C" INT_PTR WINAPI Popup_MiddleServerAuthenticDlg(POPUPAUTHPARAM* pParam);
// The server settings dialog over the authentication dialog (lParam an
// AUTHTARGET): 1 OK, 2 Cancel.
INT_PTR Popup_AuthenticationSVSettingDlg(HWND hParent, LPARAM lParam);
