// The Layout page's detail dialogs: N-up, booklet, print position, binding
// margin and image shift. Each launcher takes the page's context as lParam
// and returns the dialog's result: 1 (IDOK) means OK, anything else cancel.
#pragma once
#include <windows.h>

INT_PTR Popup_SetNupStyleDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetBookletStyleDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_PrintPositionDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetBindShiftDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetImgShiftPrnDlg(HWND hParent, LPARAM lParam);

// The Layout page's tooltip window: the page sets it when it initialises;
// the booklet and print position dialogs pass it to the constraint checker.
// Process-wide: the last Layout page initialised owns it.
extern HWND g_LayoutToolWnd;
