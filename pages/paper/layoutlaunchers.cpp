// Launchers of the Layout page's detail dialogs. Until each dialog exists
// its launcher answers Cancel and shows nothing.
#include "pages/paper/layoutdlgs.h"

HWND g_LayoutToolWnd;

INT_PTR Popup_SetNupStyleDlg(HWND, LPARAM) { return IDCANCEL; }
INT_PTR Popup_SetBookletStyleDlg(HWND, LPARAM) { return IDCANCEL; }
INT_PTR Popup_PrintPositionDlg(HWND, LPARAM) { return IDCANCEL; }
INT_PTR Popup_SetBindShiftDlg(HWND, LPARAM) { return IDCANCEL; }
INT_PTR Popup_SetImgShiftPrnDlg(HWND, LPARAM) { return IDCANCEL; }
