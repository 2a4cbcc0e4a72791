// The Initialize page and its dialogs: user authentication, account track
// and e-mail notification of the job.
#pragma once
#include <windows.h>

#include "core/core.h"

// The dialogs over the page (lParam the page context): 1 OK, 2 Cancel.
INT_PTR Popup_UserAuthenticationSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_AccountTrackSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_EmailAddressSettingDlg(HWND hParent, LPARAM lParam);

// The job's account password (the devmode's enciphered department
// password) deciphered into a buffer of cbOut bytes, and a text stored
// enciphered in its place; no plain copy outlives either call.
void GetDeptPasswordText(const PAGECTX* pCtx, char* pszOut, DWORD cbOut);
void StoreDeptPasswordText(const PAGECTX* pCtx, const char* pszText);

extern "C" INT_PTR WINAPI Prc_DocInitializeProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
