// The colour-setting dialog: all objects alike or each object separately,
// the colour-adjustment panes under its tabs, the profile download tool and
// the profile management dialog. The device-data library's hook sees every
// message first; whatever it leaves is handled here, so the settings can be
// edited with or without that library. Cancel puts the whole private
// devmode back as it was when the dialog opened.
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/ddproc.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/sheet/templateid.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Runs a modal dialog that edits the private devmode directly and lets a set of child panes, one
// per kind of adjustment, share the area of its tab control. The page context travels as the
// dialog parameter, is kept in DWLP_USER and leads to both the devmode and the pane state, which
// holds the pane windows and the current tab. Nearly every change ends in the same step, which
// works out from sheet type, profile support and object mode which pane is visible and what the
// tabs are called. Each message goes to the hook first, then to the dialog's own handler, and last
// to the help and profile commands. OK asks each pane to store its controls; Cancel copies the
// saved devmode back.
static const HELPIDMAP kColorSettingHelpMap[] = {
    {1501, 6640}, {1502, 6650}, {1503, 6650}, {1504, 6650}, {1468, 6660}, {1402, 6660}, {1354, 6660},
    {1469, 6670}, {1403, 6670}, {1335, 6670}, {1471, 6675}, {1505, 6675}, {1332, 6675}, {1506, 6680},
    {1507, 6690}, {1508, 6690}, {1509, 6690}, {1465, 6700}, {1400, 6700}, {1353, 6700}, {1466, 6710},
    {1401, 6710}, {1334, 6710}, {1467, 6720}, {1510, 6720}, {1330, 6720}, {1473, 6730}, {1477, 6780},
    {1475, 6790}, {1069, HELPID_NONE}, {1032, 9510}, {1632, 6634}, {1636, 6634}, {1634, 6634},
    {1597, 6860}, {1601, 6860}, {1599, 6860}, {1589, 6865}, {1594, 6865}, {1592, 6865}, {1511, 6740},
    {1512, 6740}, {1513, 6740}, {1514, 6750}, {1515, 6750}, {1516, 6750}, {1517, 6760}, {1518, 6760},
    {1519, 6760}, {1582, 6870}, {1587, 6870}, {1584, 6870}, {1520, 6770}, {1521, 6770}, {1522, 6770},
    {1523, HELPID_NONE}, {1398, 6810}, {1482, 6810}, {1524, 6810}, {1526, 6830}, {1527, 6830},
    {1625, 6855}, {1629, 6855}, {1627, 6855}, {1630, HELPID_NONE}, {1408, 6820}, {1486, 6820},
    {1525, 6820}, {1529, 6850}, {1528, 6850}, {1530, 6840}, {1393, 6840}, {2509, 6677}, {2510, 6721},
    {2511, 6771}, {0, 0},
};

// The page the open dialog was opened from (the dialog is modal).
static HWND s_hColorSettingPage;

HWND GetColorSettingPage(void)
{
    // NULL while no colour-setting dialog is open.
    return s_hColorSettingPage;
}

// Set while the dialog holds the copy of the devmode that Cancel restores.
static const WCHAR kSavedProp[] = L"WudxColorSettingSaved";

// The controls that choose which objects are edited; they are disabled at the end of
// initialisation when document settings may not be changed.
static const int kColorSettingLockList[] = {IDC_CS_ALLOBJECT, IDC_CS_EACHOBJECT, IDC_CS_OBJECTLIST};

// Without a capability block, profile support counts as off and the dialog type as 0, so the
// default template is used.
static BOOL IccProfOn(void) { return g_CapsBlock && g_CapsBlock->ColorAdjustIccProf != 0; }
static DWORD ColorSettingType(void) { return g_CapsBlock ? g_CapsBlock->Dlg_ColorSetting : 0; }

// The template of the dialog for the model's type and the sheet.
static WORD ColorSettingTemplate(const PAGECTX* pCtx)
{
    // Type 3 shares the type 1 template on the full UI sheet but has its own on plug-in sheets.
    // Types without a case, such as 0 and 2, take the default pair.
    BOOL bFull = IsFullUISheet(pCtx);
    switch (ColorSettingType()) {
    case 1: return bFull ? IDD_COLORSETTING_T1 : IDD_COLORSETTING_T1_PLUGIN;
    case 3: return bFull ? IDD_COLORSETTING_T1 : IDD_COLORSETTING_T3_PLUGIN;
    case 4: return bFull ? IDD_COLORSETTING_T4 : IDD_COLORSETTING_T4_PLUGIN;
    case 5: return bFull ? IDD_COLORSETTING_T5 : IDD_COLORSETTING_T5_PLUGIN;
    default: return bFull ? IDD_COLORSETTING : IDD_COLORSETTING_PLUGIN;
    }
}

// The id the hook is given depends on the type alone.
static DWORD ColorSettingHookId(void)
{
    // The id can therefore differ from the template in use: type 3 on a plug-in sheet opens
    // IDD_COLORSETTING_T3_PLUGIN, while the hook is told IDD_COLORSETTING_T1.
    switch (ColorSettingType()) {
    case 1:
    case 3: return IDD_COLORSETTING_T1;
    case 4: return IDD_COLORSETTING_T4;
    case 5: return IDD_COLORSETTING_T5;
    default: return IDD_COLORSETTING;
    }
}

static BOOL IsFigureMode(const OEMDEV* pDev)
{
    // True when each object is set separately and the object of type 2 is the chosen one. This
    // mode changes which panes the tabs show on plug-in sheets and, without profiles, hides the
    // tabbed panes altogether.
    return pDev && pDev->ColorAdjustMFP.nMatchSettings == 1 && pDev->ColorAdjustMFP.nMatchType == 2;
}

static int ColorTabCount(const PAGECTX* pCtx)
{
    // Has to agree with the tables in PaneForTab: just the plug-in sheet without profile support
    // has two tabs.
    return IsFullUISheet(pCtx) || IccProfOn() ? 3 : 2;
}

// The pane of a tab; an index other than 1 and 2 counts as 0.
static DWORD PaneForTab(const PAGECTX* pCtx, const OEMDEV* pDev, DWORD nTab)
{
    // This also covers TCM_GETCURSEL answering -1 for no selection, which arrives here as a huge
    // unsigned number and falls back to the first tab.
    int i = nTab == 1 || nTab == 2 ? (int)nTab : 0;
    static const DWORD kFull[3] = {IDD_COLADJ_MATCH, IDD_COLADJ_BALANCE, IDD_COLADJ_OTHER};
    // With two tabs on this sheet, the third entry only fills the table.
    static const DWORD kPlugin[3] = {IDD_COLADJ_MATCH, IDD_COLADJ_OTHER, IDD_COLADJ_MATCH};
    static const DWORD kIccFigure[3] = {IDD_COLADJ_PROFILE, IDD_COLADJ_EACH, IDD_COLADJ_PROFILE};
    static const DWORD kIcc[3] = {IDD_COLADJ_MATCH, IDD_COLADJ_PROFILE, IDD_COLADJ_OTHER};
    if (IsFullUISheet(pCtx))
        return kFull[i];
    // The sheet is tested before profile support, so the full UI sheet keeps its fixed three panes
    // whatever the capability block says; figure mode matters solely on plug-in sheets with
    // profiles.
    if (!IccProfOn())
        return kPlugin[i];
    return IsFigureMode(pDev) ? kIccFigure[i] : kIcc[i];
}

static const DISPSTRREC* PaneDispTable(DWORD dwTemplateId)
{
    switch (dwTemplateId) {
    case IDD_COLADJ_MATCH: return g_DispColAdjColMatching;
    case IDD_COLADJ_PROFILE: return g_DispColAdjIccProf;
    case IDD_COLADJ_BALANCE: return g_DispColAdjColBalance;
    case IDD_COLADJ_OTHER: return g_DispColAdjColOther;
    // IDD_COLADJ_EACH has no case of its own and takes its title from this table.
    default: return g_DispColAdjDummy;
    }
}

// Each tab is titled by the caption of the pane it shows now.
static void SetColorTabTitles(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    HWND hTab = GetDlgItem(hDlg, IDC_CS_TAB);
    // The count is read from the control, so the loop fits two or three tabs. Titles are rewritten
    // on each selection because figure mode can put other panes behind the same tabs.
    int n = (int)SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        const DISPSTRREC* pDisp = PaneDispTable(PaneForTab(pCtx, pDev, (DWORD)i));
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = (LPWSTR)pDisp->szText;
        SendMessageW(hTab, TCM_SETITEMW, (WPARAM)i, (LPARAM)&item);
    }
}

// A pane shown or hidden, then its show routine: stop icons, enabled
// states and its lock list.
static void ShowColorPane(HWND hPane, HWND hWnd, BOOL bShow)
{
    // SW_SHOWNA shows the pane without activating it, so the focus stays where the user left it.
    // The message follows in both directions, so a pane also learns that it was hidden.
    ShowWindow(hPane, bShow ? SW_SHOWNA : SW_HIDE);
    SendMessageW(hPane, WM_COLORPANE_SHOW, bShow ? SW_SHOW : SW_HIDE, (LPARAM)hWnd);
}

/***********************************************************************
 *  SelectColorAdjustPane
 *
 * Shows the pane of the current tab and hides the others, and sets the
 * dialog's own controls.
 */
void SelectColorAdjustPane(HWND hWnd, PAGECTX* pCtx)
{
    // Safe to call again at any time, as it derives everything from the devmode and the pane
    // state. It does nothing until hColorSettingDlg is set, so initialisation has to store that
    // handle before calling it.
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pState || !pDev)
        return;
    HWND hDlg = pState->hColorSettingDlg;
    if (!hDlg || !IsWindow(hDlg))
        return;
    BOOL bIcc = IccProfOn();
    // The object list is usable only while objects are set separately, and only if document
    // settings may be changed at all.
    EnableDlgItem(hDlg, IDC_CS_OBJECTLIST, pDev->ColorAdjustMFP.nMatchSettings == 1 && CanChangeDocSettings(pCtx));
    ShowDlgItem(hDlg, IDC_CS_MANAGEPROFILE, bIcc);
    ShowDlgItem(hDlg, IDC_CS_DOWNLOAD, bIcc);
    if (bIcc)
        EnableDlgItem(hDlg, IDC_CS_DOWNLOAD, IsInstalledDLManager() == 1);
    // Without profile support the tabbed panes have nothing to show for figures, so the frame and
    // those panes are hidden together. With profile support a tabbed pane is shown in figure mode
    // too.
    BOOL bPaneShown = bIcc || !IsFigureMode(pDev);
    ShowDlgItem(hDlg, IDC_CS_PANEFRAME, bPaneShown);
    DWORD dwTabPane = PaneForTab(pCtx, pDev, pState->nColAdjTab);
    for (const COLORPANEDEF& def : g_ColorPaneTable) {
        HWND* pSlot = ColorPaneSlot(pState, def.dwTemplateId);
        // A slot stays empty when the sheet does not use that pane or its creation failed; such
        // panes are passed over.
        if (!pSlot || !*pSlot || !IsWindow(*pSlot))
            continue;
        BOOL bShow = def.dwTemplateId == dwTabPane && bPaneShown;
        if (def.dwTemplateId == IDD_COLADJ_EACH && !bIcc)
            bShow = !bPaneShown;   // figures without profiles: the figure pane stands in
        ShowColorPane(*pSlot, hWnd, bShow);
    }
    // The note appears only when the tabbed panes are hidden and there is no figure pane to take
    // their place, as on the full UI sheet, where that pane is not created.
    ShowDlgItem(hDlg, IDC_CS_FIGURENOTE, !bPaneShown && !pState->hColAdjEachPane);
    EnableDlgItem(hDlg, IDC_CS_FIGURENOTE, FALSE);
    // Comes last but is needed on each pass: entering or leaving figure mode changes the titles
    // without the number of tabs changing.
    SetColorTabTitles(hDlg, pCtx, pDev);
}

/***********************************************************************
 *  RefreshColorObjectSelectors
 */
void RefreshColorObjectSelectors(HWND hColorDlg, PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || !hColorDlg)
        return;
    BYTE nMode = pDev->ColorAdjustMFP.nMatchSettings;
    // A stored mode other than 0 or 1 leaves both radio buttons as they are.
    if (nMode == 0 || nMode == 1) {
        ButtonSetCheck(hColorDlg, IDC_CS_ALLOBJECT, nMode == 0 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hColorDlg, IDC_CS_EACHOBJECT, nMode == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    int n = ListGetCount(hColorDlg, IDC_CS_OBJECTLIST);
    for (int i = 0; i < n; i++) {
        LRESULT r = ListGetItemData(hColorDlg, IDC_CS_OBJECTLIST, i);
        // The item data is a pointer to the option row that InitColorSettingDlg attached, read
        // here through its header. Rows are matched by value, not by position, so the list's order
        // does not matter; if nothing matches, the selection is unchanged.
        if (r && r != LB_ERR && ((const OPTROWHDR*)r)->dwValue == pDev->ColorAdjustMFP.nMatchType) {
            ListSetCurSel(hColorDlg, IDC_CS_OBJECTLIST, i);
            break;
        }
    }
}

static void RefreshAllPanes(PAGECTX* pCtx)
{
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    // Hidden panes are refreshed as well, since a later tab change only shows a pane and does not
    // ask it to reload the devmode.
    for (const COLORPANEDEF& def : g_ColorPaneTable) {
        HWND* pSlot = ColorPaneSlot(pState, def.dwTemplateId);
        if (pSlot && *pSlot && IsWindow(*pSlot))
            SendMessageW(*pSlot, WM_COLORPANE_REFRESH, 0, 0);
    }
}

// The panes a sheet shows: 147, 148 and 149 on the full UI sheet, 147,
// 189, 149 and 162 on plug-in sheets.
static BOOL PaneUsedOn(const PAGECTX* pCtx, DWORD dwTemplateId)
{
    BOOL bFull = IsFullUISheet(pCtx);
    // Agrees with PaneForTab: a pane that a sheet's tabs can show must be created here, or that
    // tab stays empty. IDD_COLADJ_EACH is made on all plug-in sheets because without profiles it
    // stands in for the tabbed panes.
    switch (dwTemplateId) {
    case IDD_COLADJ_BALANCE: return bFull;
    case IDD_COLADJ_PROFILE: return !bFull && IccProfOn();
    case IDD_COLADJ_EACH: return !bFull;
    default: return TRUE;
    }
}

// Each pane from its template, with the page context, placed in the tab's
// display area.
static void CreateColorPanes(HWND hDlg, PAGECTX* pCtx)
{
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    HWND hTab = GetDlgItem(hDlg, IDC_CS_TAB);
    RECT rc = {};
    // The rectangle starts as the tab control's window in screen coordinates, is reduced to the
    // display area below the tabs, and is then converted to the dialog's client coordinates,
    // because the panes are children of the dialog and not of the tab control.
    GetWindowRect(hTab, &rc);
    SendMessageW(hTab, TCM_ADJUSTRECT, FALSE, (LPARAM)&rc);
    ScreenToClientRect(hDlg, &rc);
    for (const COLORPANEDEF& def : g_ColorPaneTable) {
        if (!PaneUsedOn(pCtx, def.dwTemplateId))
            continue;
        // The first call, without a buffer, returns the size needed; the second fills the buffer.
        // A pane that fails at any stage is skipped and the dialog opens without it.
        DWORD cb = LoadDlgTemplateGuiFont(GetDlgResInst(), (WORD)def.dwTemplateId, NULL, 0);
        void* pTemplate = cb ? LocalAlloc(LPTR, cb) : NULL;
        if (!pTemplate)
            continue;
        HWND hPane = NULL;
        if (LoadDlgTemplateGuiFont(GetDlgResInst(), (WORD)def.dwTemplateId, pTemplate, cb))
            hPane = CreateDialogIndirectParamW(GetDllInstance(), (const DLGTEMPLATE*)pTemplate, hDlg, def.pfnProc,
                                               (LPARAM)pCtx);
        // The template is needed only while the window is being created, so it can be freed
        // whether or not that worked.
        LocalFree(pTemplate);
        if (!hPane)
            continue;
        // The pane goes directly behind the tab control in the z-order, which is also the order in
        // which the Tab key walks through the controls.
        SetWindowPos(hPane, hTab, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, SWP_NOACTIVATE);
        // The balance pane leaves its slot and its first check to its creator.
        if (def.dwTemplateId == IDD_COLADJ_BALANCE && pState) {
            pState->hColAdjBalancePane = hPane;
            // Runs after the pane's slot is filled and its window is placed.
            DoConstraints(0, hPane, GetPaneToolWnd(hPane), 0, -1, 0);
        }
    }
}

static void InitColorSettingDlg(HWND hDlg, PAGECTX* pCtx)
{
    // Stored first, because later messages find the page context only through DWLP_USER.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    WORD wTemplate = ColorSettingTemplate(pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, wTemplate, pCtx);
    ReplaceDlgDispString(hDlg, g_DispColorSetting);
    AttachPageToolWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    if (!pDev || !pState)
        return;
    // The copy is taken before the panes exist, so nothing they write can get into it. The window
    // property records that the copy belongs to this dialog; without it Cancel restores nothing.
    if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx)) {
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
        SetPropW(hDlg, kSavedProp, (HANDLE)1);
    }
    // Must be set before SelectColorAdjustPane below, which returns at once without this handle.
    pState->hColorSettingDlg = hDlg;
    pState->nColAdjTab = 0;
    ListResetContent(hDlg, IDC_CS_OBJECTLIST);
    SendDlgItemMessageW(hDlg, IDC_CS_OBJECTLIST, LB_SETITEMHEIGHT, 0, 16);
    // The table ends at a row with an empty keyword. Each list item carries the address of its
    // row, which later gives the object's value.
    for (const OPTTBLREC* p = g_OptColAdj_EachObject_op; p->hdr.szKeyword[0]; p++) {
        int i = ListAddString(hDlg, IDC_CS_OBJECTLIST, p->szText);
        if (i >= 0)
            ListSetItemData(hDlg, IDC_CS_OBJECTLIST, i, (LPARAM)p);
    }
    HWND hTab = GetDlgItem(hDlg, IDC_CS_TAB);
    // Tabs are inserted with empty texts; SelectColorAdjustPane fills in the titles once the panes
    // have been created.
    for (int i = 0; i < ColorTabCount(pCtx); i++) {
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = (LPWSTR)L"";
        SendMessageW(hTab, TCM_INSERTITEMW, (WPARAM)i, (LPARAM)&item);
    }
    CreateColorPanes(hDlg, pCtx);
    // The order matters: the object choice is shown first, then the panes load their values, and
    // only then is one of them made visible with its enabled states.
    RefreshColorObjectSelectors(hDlg, pCtx);
    RefreshAllPanes(pCtx);
    SelectColorAdjustPane(hDlg, pCtx);
    // Done last, so that none of the steps above can enable these controls again.
    for (int id : kColorSettingLockList)
        if (!CanChangeDocSettings(pCtx))
            EnableDlgItem(hDlg, id, FALSE);
}

// All objects alike, each object, or another object chosen: the panes
// show the copy the choice addresses.
static void OnObjectChoice(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nMode, int nKind)
{
    // A negative argument means that this part is not changed: a radio button passes (1, -1) and
    // alters the mode alone, a list choice passes (-1, kind) and alters the object alone.
    ColorAdjustMFP& c = pDev->ColorAdjustMFP;
    BYTE nOldMode = c.nMatchSettings, nOldKind = c.nMatchType;
    if (nMode >= 0)
        c.nMatchSettings = (BYTE)nMode;
    if (nKind >= 0)
        c.nMatchType = (BYTE)nKind;
    // Clicking the button that is already checked, or a list without a usable selection, ends here
    // and spares the panes a reload.
    if (c.nMatchSettings == nOldMode && c.nMatchType == nOldKind)
        return;
    // The new choice is written before the check because the constraints are evaluated on the
    // devmode. If they refuse it, both fields return to their old values, and the refresh below
    // sets the buttons and the list back to match.
    if (PaneRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0))) {
        c.nMatchSettings = nOldMode;
        c.nMatchType = nOldKind;
    }
    RefreshColorObjectSelectors(hDlg, pCtx);
    RefreshAllPanes(pCtx);
    SelectColorAdjustPane(hDlg, pCtx);
}

// OK: every pane validates and stores its controls; a pane that refuses
// keeps the dialog open on its tab.
static BOOL StoreColorPanes(HWND hDlg, PAGECTX* pCtx)
{
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    if (!pState)
        return TRUE;
    // Panes are asked in table order and the first refusal stops the loop. Those before it have
    // already written to the devmode; if the dialog is then cancelled, the saved copy undoes that
    // too.
    for (const COLORPANEDEF& def : g_ColorPaneTable) {
        HWND* pSlot = ColorPaneSlot(pState, def.dwTemplateId);
        if (!pSlot || !*pSlot || !IsWindow(*pSlot))
            continue;
        SetWindowLongPtrW(*pSlot, DWLP_MSGRESULT, 1);
        if (!SendMessageW(*pSlot, WM_COLORPANE_STORE, 0, 0)) {
            OEMDEV* pDev = GetCtxOEMDev(pCtx);
            // Finds the first tab that shows the refusing pane and brings it to the front.
            // TCM_SETCURSEL sends no TCN_SELCHANGE, so the state and the visible pane are updated
            // by hand. A pane that belongs to no tab, like the figure pane without profile
            // support, keeps the dialog open without changing the tab.
            for (DWORD t = 0; t < (DWORD)ColorTabCount(pCtx); t++)
                if (PaneForTab(pCtx, pDev, t) == def.dwTemplateId) {
                    pState->nColAdjTab = t;
                    SendDlgItemMessageW(hDlg, IDC_CS_TAB, TCM_SETCURSEL, t, 0);
                    SelectColorAdjustPane(hDlg, pCtx);
                    break;
                }
            return FALSE;
        }
    }
    return TRUE;
}

// The library's own handling of the dialog: everything the hook leaves.
static INT_PTR ColorSettingOwnMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL* pbDone)
{
    *pbDone = TRUE;
    // Before WM_INITDIALOG has been handled this is still NULL, which is why the context is taken
    // from lParam there.
    PAGECTX* pCtx = (PAGECTX*)GetWindowLongPtrW(hDlg, DWLP_USER);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitColorSettingDlg(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        COLORPANESTATE* pState = GetColorPaneState(pCtx);
        if (pHdr && pHdr->idFrom == IDC_CS_TAB && pHdr->code == (UINT)TCN_SELCHANGE && pState) {
            pState->nColAdjTab = (DWORD)SendDlgItemMessageW(hDlg, IDC_CS_TAB, TCM_GETCURSEL, 0, 0);
            SelectColorAdjustPane(hDlg, pCtx);
            return TRUE;
        }
        // Leaving the switch clears *pbDone, so the message goes on to the help and command
        // handling in ColorSettingDlgProc.
        break;
    }
    case WM_COMMAND:
        if (!pDev) {
            // Without a context the dialog can only be closed.
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                // If the devmode cannot be reached, there is nothing to store or restore, and even
                // OK ends as a cancel.
                EndDialog(hDlg, IDCANCEL);
                return TRUE;
            }
            break;
        }
        switch (LOWORD(wParam)) {
        case IDC_CS_ALLOBJECT:
        case IDC_CS_EACHOBJECT:
            if (HIWORD(wParam) == BN_CLICKED)
                OnObjectChoice(hDlg, pCtx, pDev, LOWORD(wParam) == IDC_CS_EACHOBJECT ? 1 : 0, -1);
            return TRUE;
        case IDC_CS_OBJECTLIST:
            if (HIWORD(wParam) == LBN_SELCHANGE)
                OnObjectChoice(hDlg, pCtx, pDev, -1, SelectedColorObject(hDlg));
            return TRUE;
        case IDOK:
            // The dialog closes only when no pane refused; otherwise StoreColorPanes has already
            // moved to the pane concerned.
            if (StoreColorPanes(hDlg, pCtx))
                EndDialog(hDlg, IDOK);
            return TRUE;
        case IDCANCEL:
            // Only a copy this dialog took is put back.
            if (const OEMDEV* pSaved = GetPropW(hDlg, kSavedProp) ? GetCtxSavedOEMDev(pCtx) : NULL)
                CopyMemory(pDev, pSaved, sizeof(OEMDEV));
            EndDialog(hDlg, IDCANCEL);
            return TRUE;
        }
        break;
    // Sent after the management dialog ended with OK. The profile pane reloads its list first;
    // selecting the pane again then renews its enabled states.
    case WM_COLORSETTING_PROFILES:
        if (COLORPANESTATE* pState = GetColorPaneState(pCtx))
            if (pState->hColAdjProfilePane && IsWindow(pState->hColAdjProfilePane))
                SendMessageW(pState->hColAdjProfilePane, WM_COLORPANE_REFRESH, 0, 0);
        SelectColorAdjustPane(hDlg, pCtx);
        return TRUE;
    // Accepted without action, so it does not travel on to the handlers below.
    case MSG_PANE_CHANGED:
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == IDC_CS_OBJECTLIST) {
            DrawOwnerComboItem((const DRAWITEMSTRUCT*)lParam);
            return TRUE;
        }
        break;
    case WM_MEASUREITEM:
        // The same 16 pixels are set in InitColorSettingDlg. A list with fixed-height owner-drawn
        // items asks while it is being created, before WM_INITDIALOG, so this answer must not
        // depend on the page context.
        if (wParam == IDC_CS_OBJECTLIST) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return TRUE;
        }
        break;
    case WM_DESTROY:
        if (COLORPANESTATE* pState = GetColorPaneState(pCtx))
            if (pState->hColorSettingDlg == hDlg)
                pState->hColorSettingDlg = NULL;
        DetachPageToolWnd(hDlg);
        RemovePropW(hDlg, kSavedProp);
        // *pbDone stays FALSE for WM_DESTROY, so the caller's remaining handling and the default
        // processing still see it.
        break;
    }
    *pbDone = FALSE;
    return FALSE;
}

// The commands the library always owns: help and the two profile tools.
static INT_PTR ColorSettingCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = (PAGECTX*)GetWindowLongPtrW(hDlg, DWLP_USER);
    // Reached only for commands that ColorSettingOwnMsg did not take; without a context they are
    // ignored.
    if (!pCtx)
        return 0;
    switch (LOWORD(wParam)) {
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, IsFullUISheet(pCtx) ? 6632 : 6633);
        return 0;
    case IDC_CS_DOWNLOAD:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        // The user gets a message box when the tool could not be started; the command counts as
        // handled either way.
        if (!LaunchDLManager())
            ShowMessageStrBox(hDlg, 8, 410, 0, MB_ICONEXCLAMATION, 0, 0);
        return TRUE;
    case IDC_CS_MANAGEPROFILE:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        // The panes are refreshed only after OK; any other result leaves them as they are.
        if (Popup_ManageProfileDlg(hDlg, pCtx) == IDOK)
            SendMessageW(hDlg, WM_COLORSETTING_PROFILES, 0, 0);
        return TRUE;
    }
    return 0;
}

/***********************************************************************
 *  ColorSettingDlgProc
 */
INT_PTR CALLBACK ColorSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Runs before the hook, so the shared combo box handling happens even for messages the hook
    // then claims.
    DoCmnComboMsg(hDlg, uMsg, wParam, lParam);
    if (DDProcs().DDProc_DlgProc) {
        BOOL bHandled = FALSE;
        LRESULT r = DDProcs().DDProc_DlgProc(ColorSettingHookId(), hDlg, uMsg, wParam, lParam, &bHandled);
        // A message the hook claims goes no further. That includes WM_INITDIALOG: if the hook
        // takes it, InitColorSettingDlg does not run and no saved copy is marked for Cancel.
        if (bHandled)
            return r;
    }
    BOOL bDone = FALSE;
    INT_PTR r = ColorSettingOwnMsg(hDlg, uMsg, wParam, lParam, &bDone);
    if (bDone)
        return r;
    switch (uMsg) {
    case WM_HELP:
        // The map pairs control ids with help topics and ends with a pair of zeros.
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kColorSettingHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kColorSettingHelpMap);
        return 0;
    case WM_COMMAND:
        return ColorSettingCommand(hDlg, wParam);
    }
    return 0;
}

/***********************************************************************
 *  Popup_ColorSettingDlg
 *
 * The page's detail button handler: the page's window and its context.
 */
INT_PTR Popup_ColorSettingDlg(HWND hParent, LPARAM lParam)
{
    PAGECTX* pCtx = (PAGECTX*)lParam;
    // Checked before the window is created, so the dialog is not opened without a devmode to edit.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return IDCANCEL;
    // The earlier value is put back afterwards instead of NULL, so a nested call would leave the
    // outer dialog's page intact.
    HWND hOldPage = s_hColorSettingPage;
    s_hColorSettingPage = hParent;
    INT_PTR r = LaunchLibraryDialog(hParent, ColorSettingTemplate(pCtx), ColorSettingDlgProc, lParam);
    s_hColorSettingPage = hOldPage;
    // Any result other than IDOK, including the 0 or -1 of a dialog that could not be created, is
    // reported as a cancel.
    return r == IDOK ? IDOK : IDCANCEL;
}
