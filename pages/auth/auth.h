// The authentication dialogs: the general user authentication dialog and
// its server settings, opened from the Paper page or by a host, and the
// middle-server login dialog built from the device's stored form.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "device/devconnect.h"

// 1 when the middle-server authentication dialog ended with OK, else 2.
int RunMiddleServerAuthDlg(HWND hOwner, OEMDEV* pDev, DEVOPTION* pDevOption, HANDLE hPrinter);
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
