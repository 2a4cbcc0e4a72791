// The recall options dialog: which groups of settings a preset recalls
// beyond those it always recalls. The flags change in place on OK.
#include "presets/presets.h"
#include "framework/framework.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

// Check boxes stand for the caller's recall flags while the dialog is open. The parameter block
// passed to Popup_EasySetOptDlg is kept in DWLP_USER, and its flags are loaded into the boxes at
// the start; Select All and Default change just the boxes. OK copies the boxes back into the same
// flags and ends with 1, while Cancel ends with 2 and leaves them as they were. The block must
// therefore stay valid until the dialog closes.
static const HELPIDMAP kEasySetOptHelpMap[] = {
    {1919, 9850}, {1920, 9860}, {1921, 9870}, {1922, 9880}, {1923, 9890}, {1924, 9900},
    {1925, 9910}, {1926, 9920}, {1928, 9921}, {1034, 9923}, {1032, 9510}, {0, 0},
};

// Check boxes 1920 to 1926 hold flags 0 to 6; flag 7 has no check box.
constexpr int kFirstFlagCheck = IDC_EASYOPT_PAPER;
constexpr int kShownFlags = 7;

static void SetRecallFlagChecks(HWND hDlg, PAGECTX* pCtx, const RECALLFLAGS* pFlags)
{
    // The box ids must stay consecutive and in flag order, since flag i is found at
    // kFirstFlagCheck + i.
    for (int i = 0; i < kShownFlags; i++)
        ButtonSetCheck(hDlg, kFirstFlagCheck + i, pFlags->byFlag[i] ? BST_CHECKED : BST_UNCHECKED);
    if (!IsSheetPrinterAdmin(pCtx)) {
        ButtonSetCheck(hDlg, IDC_EASYOPT_WMPUB, BST_UNCHECKED);
        EnableDlgItem(hDlg, IDC_EASYOPT_WMPUB, FALSE);
    }
}

// Without administrator rights the public watermark flag keeps its earlier value, although its box
// was shown cleared.
static void GetRecallFlagChecks(HWND hDlg, PAGECTX* pCtx, RECALLFLAGS* pFlags)
{
    for (int i = 0; i < RECALL_PUBLICWMARK; i++)
        pFlags->byFlag[i] = ButtonGetCheck(hDlg, kFirstFlagCheck + i) == BST_CHECKED;
    if (IsSheetPrinterAdmin(pCtx))
        pFlags->byFlag[RECALL_PUBLICWMARK] = ButtonGetCheck(hDlg, IDC_EASYOPT_WMPUB) == BST_CHECKED;
}

static void InitEasySetOptDlg(HWND hDlg, EASYSETOPTPARAM* pParam)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pParam);
    SetDlgTemplateId(hDlg, EASYSETOPT_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, EASYSETOPT_DLG_ID, pParam->pCtx);
    ReplaceDlgDispString(hDlg, g_DispEasySetOpt);
    ShowDlgItem(hDlg, IDC_EASYOPT_PROFILE, FALSE);
    SetRecallFlagChecks(hDlg, pParam->pCtx, pParam->pFlags);
    const CAPSBLOCK* c = g_CapsBlock;
    // Hiding a box does not clear it: a hidden box among the seven still takes its flag and gives
    // it back on OK, and Select All sets it as well.
    ShowDlgItem(hDlg, IDC_EASYOPT_PAPERTYPE, c && c->PaperSourceTraySetting);
    ShowDlgItem(hDlg, IDC_EASYOPT_OVERLAY, c && c->Overlay_DlgType);
    ShowDlgItem(hDlg, IDC_EASYOPT_PERPAGE, c && c->PerPageSetting);
}

/***********************************************************************
 *      EasySetOptDlgProc
 */
INT_PTR CALLBACK EasySetOptDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(EASYSETOPT_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    if (uMsg == WM_INITDIALOG) {
        InitEasySetOptDlg(hDlg, (EASYSETOPTPARAM*)lParam);
        return 0;
    }
    EASYSETOPTPARAM* pParam = (EASYSETOPTPARAM*)GetWindowLongPtrW(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_COMMAND:
        // Commands can arrive before WM_INITDIALOG has stored the parameter block.
        if (!pParam)
            return 0;
        switch (LOWORD(wParam)) {
        case IDOK:
            GetRecallFlagChecks(hDlg, pParam->pCtx, pParam->pFlags);
            EndDialog(hDlg, 1);
            return 1;
        case IDCANCEL:
            EndDialog(hDlg, 2);
            return 1;
        case IDC_HELPBUTTON:
            ShowHelp(hDlg, HELP_CONTEXT, 9845);
            return 1;
        case IDC_SELECTALL: {
            // For a user without administrator rights, SetRecallFlagChecks clears and disables the
            // public watermark box again after this.
            RECALLFLAGS all = {{1, 1, 1, 1, 1, 1, 1, 1}};
            SetRecallFlagChecks(hDlg, pParam->pCtx, &all);
            return 1;
        }
        case IDC_DEFAULT:
            DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
            // The same default flags go into a preset created by the save dialog.
            SetRecallFlagChecks(hDlg, pParam->pCtx, &g_EasySetRecallFlags);
            return 1;
        }
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kEasySetOptHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kEasySetOptHelpMap);
        return 1;
    }
    return 0;
}

INT_PTR Popup_EasySetOptDlg(HWND hParent, EASYSETOPTPARAM* pParam)
{
    return LaunchLibraryDialog(hParent, IDD_EASYSETOPT, EasySetOptDlgProc, (LPARAM)pParam);
}
