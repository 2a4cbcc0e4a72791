// What the Paper page and its dialogs call of the page framework: the
// constraint checker, hints, stop icons, tooltips, combo behaviour, the page
// prologue, the dialog launcher, edit rules and the neighbouring services.
#pragma once
#include <windows.h>

#include "core/sheetctx.h"
#include "pages/quality/quality.h"
#include "settings/easyset.h"
#include "framework/editrules.h"
#include "framework/launcher.h"
#include "framework/pageutils.h"

extern "C" DWORD WINAPI DoConstraints(DWORD dwMode, HWND hDlg, HWND hToolTip, DWORD dwCtlId, int nItem,
                                      DWORD dwReserved);
extern "C" void WINAPI DispHintControl(HWND hDlg, PAGECTX* pCtx, DWORD dwId);
extern "C" HWND WINAPI CreateToolWnd(HWND hDlg);
extern "C" void WINAPI StoreStopIconRectExp(HWND hDlg);
extern "C" void WINAPI ReqDrawStopInfoIconExp(HWND hDlg, DWORD dwIconId, const DRAWITEMSTRUCT* pItem);
void DrawHintIcon(HWND hDlg, const DRAWITEMSTRUCT* pItem);
void DoCmnComboMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// Dialog launchers: 1 for OK.
INT_PTR Popup_UserPaperDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_UserSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeAutoDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_CustomPaperDlg(HWND hParent, LPARAM lParam);
// The Layout page's memory of the sides before booklet.
BYTE GetDuplexBeforeBooklet(void);
void SetDuplexBeforeBooklet(BYTE bDuplex);
// Which media record the media features are bound to: 0 none open,
// 1 the automatic tray's, 2 the per-tray record of the tray in force.
extern DWORD g_MediaTypeDlgMode;
