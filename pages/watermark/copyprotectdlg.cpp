// The copy-protect dialogs: the tabbed dialog whose panels choose the
// printed items and the composite method, and the pattern-and-string
// dialog of the third dialog type, which chooses only the stamp text and
// the background pattern.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/copyprotect.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Used by the Help buttons of both the tabbed dialog and the pattern-and-string dialog.
constexpr DWORD CPE_HELP_TOPIC = 4700;

// The tabbed dialog's help table holds no entries.
static const HELPIDMAP kCopyProtectHelpMap[] = {{0, 0}};

/***********************************************************************
 *  The tabbed dialog (template 2124)
 */
struct CPEPANEL {
    // Also the key by which CreatePanels finds the tab's label in g_DispCopyProtectEdit.
    WORD wTemplateId;
    DLGPROC pfnProc;
    // NULL until CreatePanels has made the panel, which is how the clean-up tells how far the
    // creation got.
    HWND hWnd;
};
constexpr int CPE_PANELS = 2;
// Belongs to one open dialog: allocated in InitCopyProtectDlg, kept as a window property and freed
// in DestroyCopyProtectDlg.
struct CPEDLGSTATE {
    CPEPANEL Panels[CPE_PANELS];
    DISPSTRREC* pMethodRow;   // the display row of the composite-method tab, while its id is switched
};
static const WCHAR kCpeStateProp[] = L"WudxCopyProtectState";

static CPEDLGSTATE* GetCpeState(HWND hDlg) { return (CPEDLGSTATE*)GetPropW(hDlg, kCpeStateProp); }

static DISPSTRREC* FindDispRow(DISPSTRREC* pTable, DWORD dwId)
{
    // The table ends at the row whose first id is 0. Only the first id of a row is compared, and
    // the row is returned writable because InitCopyProtectDlg changes that id.
    for (DISPSTRREC* p = pTable; p->dwCtlIds[0]; p++)
        if (p->dwCtlIds[0] == dwId)
            return p;
    return NULL;
}

// The panel shown under the selected tab, or NULL.
static HWND VisiblePanel(HWND hDlg)
{
    HWND hTab = GetDlgItem(hDlg, IDC_CPE_TAB);
    int n = (int)SendMessageW(hTab, TCM_GETCURSEL, 0, 0);
    if (n < 0)
        return NULL;
    // The tab item's parameter is the panel's window handle, put there by CreatePanels, so no
    // index into the state is needed.
    TCITEMW item = {};
    item.mask = TCIF_PARAM;
    if (!SendMessageW(hTab, TCM_GETITEMW, (WPARAM)n, (LPARAM)&item))
        return NULL;
    return IsWindow((HWND)item.lParam) ? (HWND)item.lParam : NULL;
}

static HWND CreatePanel(HWND hDlg, WORD wTemplateId, DLGPROC pfnProc, PAGECTX* pCtx)
{
    if (GetOSVersionCode() >= 0)
        return CreateDialogParamW(GetDlgResInst(), MAKEINTRESOURCEW(wTemplateId), hDlg, pfnProc, (LPARAM)pCtx);
    // The first call, without a buffer, yields the size, and the second fills the buffer. A size
    // of 0 or a failed allocation gives NULL, which CreatePanels takes as failure.
    DWORD cb = LoadDlgTemplateGuiFont(GetDlgResInst(), wTemplateId, NULL, 0);
    void* pTemplate = cb ? LocalAlloc(LPTR, cb) : NULL;
    if (!pTemplate)
        return NULL;
    HWND hPanel = NULL;
    if (LoadDlgTemplateGuiFont(GetDlgResInst(), wTemplateId, pTemplate, cb))
        hPanel = CreateDialogIndirectParamW(GetDlgResInst(), (const DLGTEMPLATE*)pTemplate, hDlg, pfnProc,
                                            (LPARAM)pCtx);
    // The template is needed only during the create call, so it can be freed whether or not the
    // panel was made.
    LocalFree(pTemplate);
    return hPanel;
}

// Each panel under its tab, centred in the tab's display area; FALSE when
// one could not be made. The tabs go in first, so the display area leaves
// room for their row.
static BOOL CreatePanels(HWND hDlg, CPEDLGSTATE* pState, PAGECTX* pCtx)
{
    HWND hTab = GetDlgItem(hDlg, IDC_CPE_TAB);
    for (int i = 0; i < CPE_PANELS; i++) {
        CPEPANEL& panel = pState->Panels[i];
        panel.hWnd = CreatePanel(hDlg, panel.wTemplateId, panel.pfnProc, pCtx);
        // Panels made before the failure are left alone here; the caller ends the dialog and
        // DestroyCopyProtectDlg destroys them.
        if (!panel.hWnd)
            return FALSE;
        const DISPSTRREC* pRow = FindDispRow(g_DispCopyProtectEdit, panel.wTemplateId);
        // One character longer than the text and zeroed, so a label that fills its row completely
        // is still terminated.
        WCHAR szLabel[DISPSTR_TEXTLEN + 1] = {0};
        if (pRow)
            CopyMemory(szLabel, pRow->szText, sizeof(pRow->szText));
        TCITEMW item = {};
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.pszText = szLabel;
        item.lParam = (LPARAM)panel.hWnd;
        SendMessageW(hTab, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item);
    }
    RECT rc = {};
    // The tab's screen rectangle is reduced to its display area and then turned into client
    // coordinates of the dialog, because a child window is placed relative to its parent's client
    // area.
    GetWindowRect(hTab, &rc);
    SendMessageW(hTab, TCM_ADJUSTRECT, FALSE, (LPARAM)&rc);
    ScreenToClientRect(hDlg, &rc);
    for (CPEPANEL& panel : pState->Panels) {
        RECT rcPanel = {};
        GetWindowRect(panel.hWnd, &rcPanel);
        // With a display area from 10 to 310 and a panel 280 wide, x is 10 + (300 - 280) / 2 = 20.
        // A panel wider than the area sticks out equally on both sides.
        int x = rc.left + ((rc.right - rc.left) - (rcPanel.right - rcPanel.left)) / 2;
        SetWindowPos(panel.hWnd, HWND_TOP, x, rc.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Selecting a tab by message sends no TCN_SELCHANGE, so the first panel has to be refreshed
    // and shown by hand.
    SendMessageW(hTab, TCM_SETCURSEL, 0, 0);
    SendMessageW(pState->Panels[0].hWnd, WM_CPE_REFRESH, 0, 0);
    ShowWindow(pState->Panels[0].hWnd, SW_SHOW);
    return TRUE;
}

static BOOL InitCopyProtectDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    CPEDLGSTATE* pState = (CPEDLGSTATE*)LocalAlloc(LPTR, sizeof(CPEDLGSTATE));
    if (!pState || !GetCtxOEMDev(pCtx)) {
        // The state is not yet attached to the window, so it must be freed here. After SetPropW
        // that is left to WM_DESTROY, on the failure path of CreatePanels too.
        if (pState)
            LocalFree(pState);
        EndDialog(hDlg, IDCANCEL);
        return FALSE;
    }
    SetPropW(hDlg, kCpeStateProp, pState);
    pState->Panels[0] = {IDD_CPE_TEXTPANE, CopyProtectTextPaneProc, NULL};
    pState->Panels[1] = {IDD_CPE_PATTERNPANE, CopyProtectPatternPaneProc, NULL};
    ReadDevCopyProtectNames(hDlg, pCtx);
    // Dialog type 2 uses another template for the second panel. Its label row is found under the
    // usual id, then given the new id so that CreatePanels can find it by template. The table is
    // global, so the change must be undone when the dialog goes.
    if (g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 2) {
        pState->Panels[1].wTemplateId = IDD_CPE_PATTERNPANE_T2;
        pState->pMethodRow = FindDispRow(g_DispCopyProtectEdit, IDD_CPE_PATTERNPANE);
        if (pState->pMethodRow)
            pState->pMethodRow->dwCtlIds[0] = IDD_CPE_PATTERNPANE_T2;
    }
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_COPYPROTECTEDIT, pCtx);
    ReplaceDlgDispString(hDlg, g_DispCopyProtectEdit);
    StoreStopIconRectExp(hDlg);
    if (!CreatePanels(hDlg, pState, pCtx)) {
        EndDialog(hDlg, IDCANCEL);
        return FALSE;
    }
    SetFocus(GetDlgItem(hDlg, IDC_CPE_TAB));
    if (!CanChangeDocSettings(pCtx))
        EnableDlgItem(hDlg, IDC_DEFAULT, FALSE);
    // FALSE tells the dialog manager that the focus has been set already; TRUE would move it to
    // the default control.
    return FALSE;
}

static void DestroyCopyProtectDlg(HWND hDlg)
{
    CPEDLGSTATE* pState = GetCpeState(hDlg);
    if (!pState)
        return;
    // Removed first, so that messages sent while the panels are being destroyed find no state that
    // is about to be freed.
    RemovePropW(hDlg, kCpeStateProp);
    // Puts the usual id back in the global table; otherwise the next opening would not find the
    // row and the tab would have no label.
    if (pState->pMethodRow)
        pState->pMethodRow->dwCtlIds[0] = IDD_CPE_PATTERNPANE;
    for (CPEPANEL& panel : pState->Panels)
        if (panel.hWnd && IsWindow(panel.hWnd))
            DestroyWindow(panel.hWnd);
    LocalFree(pState);
}

static LRESULT OnCopyProtectNotify(HWND hDlg, const NMHDR* pHdr)
{
    if (!pHdr || pHdr->idFrom != IDC_CPE_TAB)
        return 0;
    HWND hPanel = VisiblePanel(hDlg);
    if (!hPanel)
        return 0;
    // This notice comes while the old tab is still selected and TCN_SELCHANGE when the new one is,
    // so VisiblePanel returns first the panel being left and then the one being entered. The old
    // panel thus stores its controls before the new one reloads.
    if (pHdr->code == (UINT)TCN_SELCHANGING) {
        SendMessageW(hPanel, WM_CPE_STORE, 0, 0);
        ShowWindow(hPanel, SW_HIDE);
    } else if (pHdr->code == (UINT)TCN_SELCHANGE) {
        SendMessageW(hPanel, WM_CPE_REFRESH, 0, 0);
        ShowWindow(hPanel, SW_SHOW);
    }
    // For TCN_SELCHANGING, 0 lets the change of tab go ahead.
    return 0;
}

static LRESULT OnCopyProtectCommand(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDOK:
        // Storing the visible panel is enough, because a hidden one was told to store when its tab
        // was left.
        if (HWND hPanel = VisiblePanel(hDlg))
            SendMessageW(hPanel, WM_CPE_STORE, 0, 0);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        EndDialog(hDlg, IDCANCEL);   // the launcher puts the devmode back
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, CPE_HELP_TOPIC);
        return 1;
    // These commands are passed on unchanged to the panel under the selected tab. Default
    // therefore reaches that panel only, not the hidden one.
    case IDC_DEFAULT:
    case IDC_CPE_DATETIME_EDIT:
    case IDC_CPE_DISTNUM_EDIT:
    case IDC_CPE_CP_COLOR_BUTTON:
    case IDC_CPE_SS_COLOR_BUTTON:
        if (HWND hPanel = VisiblePanel(hDlg))
            SendMessageW(hPanel, WM_COMMAND, wParam, lParam);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  CopyProtectEditDlgProc
 */
static INT_PTR CALLBACK CopyProtectEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(IDD_COPYPROTECTEDIT, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        return InitCopyProtectDlg(hDlg, (PAGECTX*)lParam);
    case WM_NOTIFY:
        return OnCopyProtectNotify(hDlg, (const NMHDR*)lParam);
    case WM_COMMAND:
        return OnCopyProtectCommand(hDlg, wParam, lParam);
    case WM_DRAWITEM:
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kCopyProtectHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kCopyProtectHelpMap);
        return 1;
    case WM_DESTROY:
        // The single place where the state is released, whichever way the dialog ended.
        DestroyCopyProtectDlg(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Popup_CopyProtectEditDlg
 */
INT_PTR Popup_CopyProtectEditDlg(HWND hParent, PAGECTX* pCtx)
{
    return RunCpeDialog(hParent, IDD_COPYPROTECTEDIT, CopyProtectEditDlgProc, pCtx);
}

/***********************************************************************
 *  The pattern-and-string dialog (template 198)
 */
static const HELPIDMAP kCopyProtectT3HelpMap[] = {
    {IDC_CPE_T3_STRING_LABEL, 4731}, {IDC_CPE_STAMP_LIST, 4731}, {IDC_CPE_PATTERN_LABEL, 4920},
    {IDC_CPE_PATTERN_LIST, 4920},    {IDC_DEFAULT, 9510},        {IDC_BOTTOM_LINE, HELPID_NONE},
    {0, 0},
};
static const int kCopyProtectT3LockList[] = {IDC_CPE_T3_STRING_LABEL, IDC_CPE_STAMP_LIST, IDC_CPE_PATTERN_LABEL,
                                             IDC_CPE_PATTERN_LIST, IDC_DEFAULT};

// Called after each change to the stamp or pattern. The locking comes last, so that a control the
// hint step may have enabled does not stay enabled in a read-only dialog.
static void UpdateT3States(HWND hDlg, PAGECTX* pCtx)
{
    DispHintControl(hDlg, pCtx, IDD_COPYPROTECTEDIT_T3);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kCopyProtectT3LockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitCopyProtectT3Dlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_COPYPROTECTEDIT_T3, pCtx);
    ReplaceDlgDispString(hDlg, g_DispCopyProtectEditT3);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Each list is filled before its row is selected, since the selection needs the rows to be
    // there.
    FillCpeStampList(hDlg, pCtx);
    SelectCpeStamp(hDlg, pDev);
    FillCpePatternList(hDlg, pCtx);
    SelectCpePattern(hDlg, pDev);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    UpdateT3States(hDlg, pCtx);
}

static LRESULT OnCopyProtectT3Command(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    int nId = LOWORD(wParam);
    // Comes before the devmode test, so the dialog can be closed when there is none.
    if (nId == IDCANCEL) {
        EndDialog(hDlg, IDCANCEL);   // the launcher puts the devmode back
        return 1;
    }
    if (!pDev)
        return 0;
    switch (nId) {
    case IDC_CPE_STAMP_LIST: {
        // Only a finished choice counts; the list's other notices are left unhandled.
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        // The stamp is described by three fields, so all three are kept. Restoring only some of
        // them could pair one stamp's type with another's number.
        BYTE nType = pDev->nStampType, nFixed = pDev->nFixedStamp, nRecord = pDev->nRecordStamp;
        ReadCpeStamp(hDlg, pDev);
        // The constraints run with the new stamp already stored. On 100 or 101 the three fields
        // are put back and the list is made to match them again.
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_CPE_STAMP_LIST, -1, 0))) {
            pDev->nStampType = nType;
            pDev->nFixedStamp = nFixed;
            pDev->nRecordStamp = nRecord;
            SelectCpeStamp(hDlg, pDev);
        }
        UpdateT3States(hDlg, pCtx);
        return 1;
    }
    case IDC_CPE_PATTERN_LIST: {
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        // Same order as for the stamp: keep, store, check, and restore both the field and the row
        // when refused.
        BYTE nOld = pDev->nBackPattern;
        ReadCpePattern(hDlg, pDev);
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_CPE_PATTERN_LIST, -1, 0))) {
            pDev->nBackPattern = nOld;
            SelectCpePattern(hDlg, pDev);
        }
        UpdateT3States(hDlg, pCtx);
        return 1;
    }
    case IDC_DEFAULT: {
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        // Without a default devmode the fields stay as they are, and the lists are only selected
        // afresh.
        if (const OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
            pDev->nStampType = pDef->nStampType;
            pDev->nFixedStamp = pDef->nFixedStamp;
            pDev->nRecordStamp = pDef->nRecordStamp;
            pDev->nBackPattern = pDef->nBackPattern;
        }
        SelectCpeStamp(hDlg, pDev);
        SelectCpePattern(hDlg, pDev);
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        UpdateT3States(hDlg, pCtx);
        return 1;
    }
    case IDOK:
        // Accepted choices are in the devmode already; this takes over whatever the two lists show
        // when OK is pressed.
        ReadCpeStamp(hDlg, pDev);
        ReadCpePattern(hDlg, pDev);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, CPE_HELP_TOPIC);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  CopyProtectEdit_T3DlgProc
 */
static INT_PTR CALLBACK CopyProtectEdit_T3DlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(IDD_COPYPROTECTEDIT_T3, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitCopyProtectT3Dlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnCopyProtectT3Command(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        // The hint picture is the only control drawn here, unlike the colour dialogs, which draw
        // their list items.
        if (pItem && pItem->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, pItem);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kCopyProtectT3HelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kCopyProtectT3HelpMap);
        return 1;
    case WM_DESTROY:
        // Pairs with AttachPageToolWnd in InitCopyProtectT3Dlg, which has run even if that
        // function stopped early for lack of a devmode.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Popup_CopyProtectEdit_T3Dlg
 */
INT_PTR Popup_CopyProtectEdit_T3Dlg(HWND hParent, PAGECTX* pCtx)
{
    // Going through RunCpeDialog matters: the handlers write each choice straight into the
    // devmode, and Cancel relies on the launcher to undo that.
    return RunCpeDialog(hParent, IDD_COPYPROTECTEDIT_T3, CopyProtectEdit_T3DlgProc, pCtx);
}
