// The tab image shift dialog: how far the image moves onto the tab of tab
// paper, in millimetres or inches. Every change goes into the sheet's
// private devmode at once; Cancel puts back the copy taken when the dialog
// opened.
#include "pages/paper/finishing.h"
#include "pages/paper/paperdeps.h"

#include "core/core.h"
#include "core/disptables.h"
#include "framework/framework.h"
#include "framework/templateid.h"
#include "resources/templates/ctlids.h"

// Drives a dialog with a single length, described by g_TABImageShiftDef and handled by the shared
// detail-length routines for typing, spinning, unit change and OK. The code here sets up the
// window, routes messages to those routines and keeps the enable state in step with the sheet's
// lock. Initialisation must store the context and create the tool window before constraints are
// run and the length is shown.
static const WCHAR kToolWndProp[] = L"WudxTabShiftToolWnd";
constexpr DWORD TABSHIFT_DLG_ID = 2322;
constexpr DWORD TABSHIFT_HELP_TOPIC = 22400;

// ShowHelp gets this list without a length, so the {0, 0} pair has to stay last.
static const HELPIDMAP kTabShiftHelpMap[] = {
    {2323, 22410}, {2324, 22410}, {2325, 22410}, {2326, 22410}, {2327, 22410}, {1409, 22420},
    {1240, 22420}, {1241, 22420}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// Ids 2324 and 2327 of the group below are not listed, so they stay enabled in a locked sheet.
static const int kTabShiftLockList[] = {2323, 2325, 2326, 1409, 1240, 1241, 1032};
static const int kTabShiftGroup[] = {2323, 2324, 2325, 2326, 2327, 1409, 1240, 1241};

// NULL until InitTabShiftDlg has stored the window, and again once WM_DESTROY has removed the
// property.
static HWND ToolWnd(HWND hDlg) { return (HWND)GetPropW(hDlg, kToolWndProp); }

// Enables the whole group first and then takes the locked controls away; in the other order the
// lock would be lost.
static void UpdateTabShiftEnables(HWND hDlg, PAGECTX* pCtx)
{
    for (int id : kTabShiftGroup)
        EnableDlgItem(hDlg, id, TRUE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kTabShiftLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitTabShiftDlg(HWND hDlg, PAGECTX* pCtx)
{
    // WM_INITDIALOG brings the context in lParam; the procedure looks it up from the window for
    // the messages after it.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    // The copy for Cancel is taken before the dialog writes anything, so
    // that Cancel gives back the devmode exactly as the dialog found it.
    SaveOEMDevForCancel(pCtx);
    SetDlgTemplateId(hDlg, TABSHIFT_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, TABSHIFT_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispTABImageShift);
    SetPropW(hDlg, kToolWndProp, CreateToolWnd(hDlg));
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    InitDetailLength(hDlg, pCtx, &g_TABImageShiftDef);
    UpdateTabShiftEnables(hDlg, pCtx);
}

static LRESULT OnTabShiftDefault(HWND hDlg, PAGECTX* pCtx)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    SetDetailLengthDefault(pCtx, &g_TABImageShiftDef);
    // The default may bring another unit, so the unit and the range are shown before the length
    // itself.
    ShowDetailUnit(hDlg, pCtx, &g_TABImageShiftDef);
    SetDetailLengthRange(hDlg, pCtx, &g_TABImageShiftDef);
    ShowDetailLength(hDlg, pCtx, &g_TABImageShiftDef);
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, TABSHIFT_DLG_ID);
    UpdateTabShiftEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnTabShiftCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    switch (wId) {
    case IDOK:
        // A length that is not taken leaves the dialog open for correction.
        if (TakeDetailLengthOnOK(hDlg, pCtx, &g_TABImageShiftDef)) {
            EndDialog(hDlg, IDOK);
            return 0;
        }
        return 1;
    case IDCANCEL:
        // Needed because the handlers have been changing the live devmode while the dialog was
        // open.
        RestoreSavedOEMDev(pCtx);
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, TABSHIFT_HELP_TOPIC);
        return 1;
    case IDC_DEFAULT:
        return wCode == BN_CLICKED ? OnTabShiftDefault(hDlg, pCtx) : 0;
    case IDC_UNIT_MM:
    case IDC_UNIT_INCH:
        return wCode == BN_CLICKED ? OnDetailUnitClick(hDlg, pCtx, &g_TABImageShiftDef, wId, ToolWnd(hDlg)) : 0;
    case IDC_TS_EDIT:
        return wCode == EN_UPDATE ? OnDetailLengthTyped(hDlg, pCtx, &g_TABImageShiftDef) : 0;
    }
    return 0;
}

/***********************************************************************
 *  TABImageShiftDlgProc
 */
INT_PTR CALLBACK TABImageShiftDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees each message first; when it returns nonzero, lHook is the answer
    // and nothing below runs.
    if (RunSubDlgPrologue(TABSHIFT_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    // Cancel must still close the dialog when there is no context or devmode to work on.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return uMsg == WM_COMMAND && LOWORD(wParam) == IDCANCEL ? (EndDialog(hDlg, IDCANCEL), 1) : 0;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitTabShiftDlg(hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        return OnTabShiftCommand(hDlg, pCtx, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        return pHdr && pHdr->code == (UINT)UDN_DELTAPOS ? OnDetailSpin(hDlg, pCtx, (NMUPDOWN*)lParam) : 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kTabShiftHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kTabShiftHelpMap);
        return 0;
    case WM_DESTROY:
        RemovePropW(hDlg, kToolWndProp);
        return 0;
    }
    return 0;
}

// lParam has to be the PAGECTX pointer, because the procedure casts it back on WM_INITDIALOG.
INT_PTR Popup_TABImageShiftDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_TABIMAGESHIFT, TABImageShiftDlgProc, lParam);
}
