// Launchers of the Layout page's detail dialogs: each opens its template of
// the template library with its procedure and the page's context.
#include "pages/layout/layoutdlgs.h"

#include "framework/launcher.h"
#include "resources/templates/ctlids.h"

HWND g_LayoutToolWnd;

INT_PTR Popup_SetNupStyleDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_SETNUPSTYLE, SetNupStyleDlgProc, lParam);
}

INT_PTR Popup_SetBookletStyleDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_SETBOOKLETSTYLE, SetBookletStyleDlgProc, lParam);
}

INT_PTR Popup_PrintPositionDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_PRINTPOSITION, PrintPositionDlgProc, lParam);
}

INT_PTR Popup_SetBindShiftDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_SETBINDSHIFT, SetBindShiftDlgProc, lParam);
}

INT_PTR Popup_SetImgShiftPrnDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_SETIMGSHIFTPRN, SetImgShiftPrnDlgProc, lParam);
}
