// The Version page: the driver's name, its versions and those of its
// description files, the notice lines and the maker's logo. Nothing on it
// can be changed.
#include "pages/common/pagedeps.h"
#include "pages/common/versioninfo.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"

constexpr DWORD VERSION_PAGE_ID = 106;
constexpr DWORD VERSION_HELP_TOPIC = 9000;

/***********************************************************************
 *  Prc_DocVersionProc
 *
 * The Version page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocVersionProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunPagePrologue(VERSION_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitVersionWindow(hDlg, g_DispPropVersion, lParam);
        return 0;
    case WM_PAINT:
        return PaintVersionWindow(hDlg);
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        if (!pHdr)
            return 0;
        if (pHdr->code == (UINT)PSN_HELP) {
            ShowHelp(hDlg, HELP_CONTEXT, VERSION_HELP_TOPIC);
        } else if (pHdr->code == (UINT)PSN_SETACTIVE) {
            HWND hSheet = GetParent(hDlg);
            PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), TRUE);
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)g_VersionHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)g_VersionHelpMap);
        return 0;
    }
    return 0;
}
