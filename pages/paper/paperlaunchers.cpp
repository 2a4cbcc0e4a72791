// Launchers of the Paper page's dialogs: each opens its template of the
// template library with its procedure; 1 (IDOK) means OK.
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"
#include "resources/templates/ctlids.h"

INT_PTR CALLBACK UserPaperDlgProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK UserSettingDlgProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK MediaTypeDlgProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK MediaTypeAutoDlgProc(HWND, UINT, WPARAM, LPARAM);

INT_PTR Popup_UserPaperDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_USERPAPER, UserPaperDlgProc, lParam);
}

INT_PTR Popup_UserSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_USERSETTING, UserSettingDlgProc, lParam);
}

INT_PTR Popup_MediaTypeDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_MEDIATYPE, MediaTypeDlgProc, lParam);
}

INT_PTR Popup_MediaTypeAutoDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_MEDIATYPEAUTO, MediaTypeAutoDlgProc, lParam);
}
