// The device's answer to how it authenticates, asked over its web service
// when the device-options block allows it; the middle-server choice of the
// device options; the authentication dialogs a page opens.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "core/devoptionrecs.h"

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

// 1 when the model offers middle-server authentication and the device
// options select it, else 0.
int IsMiddleServerAuthOn(const CAPSBLOCK* pCaps, const DEVOPTION* pDevOption, const void* pDeviceOptionList);

// 1 when the middle-server authentication dialog ended with OK, else 2.
int RunMiddleServerAuthDlg(HWND hOwner, OEMDEV* pDev, DEVOPTION* pDevOption, HANDLE hPrinter);

// The general authentication dialog over a page: 1 OK, 2 Cancel.
INT_PTR Popup_AuthenticationSettingDlg(HWND hParent, LPARAM lParam);
