// The tab image shift dialog: how far the image moves onto the tab of tab
// paper, in millimetres or inches; a length dialog with no controls of its
// own.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

constexpr DWORD TABSHIFT_HELP_TOPIC = 22400;

static const HELPIDMAP kTabShiftHelpMap[] = {
    {2323, 22410}, {2324, 22410}, {2325, 22410}, {2326, 22410}, {2327, 22410}, {1409, 22420},
    {1240, 22420}, {1241, 22420}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

static const int kTabShiftLockList[] = {2323, 2325, 2326, 1409, 1240, 1241, 1032};
static const int kTabShiftGroup[] = {2323, 2324, 2325, 2326, 2327, 1409, 1240, 1241};

static void UpdateTabShiftEnables(HWND hDlg, PAGECTX* pCtx)
{
    for (int id : kTabShiftGroup)
        EnableDlgItem(hDlg, id, TRUE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kTabShiftLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static const LENGTHDLGDEF kTabShiftDlg = {
    &g_TABImageShiftDef, g_DispTABImageShift, FALSE, TABSHIFT_HELP_TOPIC, kTabShiftHelpMap,
    UpdateTabShiftEnables, NULL, NULL, NULL, NULL, NULL,
};

/***********************************************************************
 *  TABImageShiftDlgProc
 */
INT_PTR CALLBACK TABImageShiftDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunLengthDlgProc(&kTabShiftDlg, hDlg, uMsg, wParam, lParam);
}

INT_PTR Popup_TABImageShiftDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_TABIMAGESHIFT, TABImageShiftDlgProc, lParam);
}
