// The media type dialogs: the media the job asks for in each input tray
// ("Dlg_MediaType") or for automatic tray selection ("Dlg_MediaTypeAuto"),
// each with the media the device reports in its trays.
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/mediatypelists.h"
#include "core/rules/uiitem.h"
#include "framework/framework.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <commctrl.h>
#include <initializer_list>

// Two modal dialogs edit the media settings of the job's OEMDEV in place: one a record per input
// tray in PTInfoEach, the other the single record PTInfoAuto. Both init routines first copy the
// whole OEMDEV to the saved one, so that Cancel can copy it back. A combo pick is written to the
// live record, then checked by DoConstraints, and undone when the checker refuses it. One index, 0
// to 3, addresses the four settings in kSettings and in the switch helpers. The dialogs share the
// static state, the owner-draw code and the device status list.
static const DWORD MEDIATYPE_DLG_ID = 130;
static const DWORD MEDIATYPEAUTO_DLG_ID = 164;

// Widths in percent of the list window, by the same index as kMediaColumns. They add up to 90;
// SetupMediaSettingsList stretches the last column over what is left.
static const int kColumnPercent[] = {20, 0, 0, 25, 20, 15, 10};

// Pairs of control id and help topic for WM_HELP and WM_CONTEXTMENU, closed by the zero pair.
static const HELPIDMAP kMediaTypeHelpMap[] = {
    {1845, 1510}, {1844, 1510}, {1846, 1520}, {1848, 1520}, {1005, 1530}, {1003, 1530}, {1084, 1570},
    {1086, 1570}, {1089, 1535}, {1091, 1535}, {1097, 1540}, {1094, 1540}, {1899, 1550}, {1069, HELPID_NONE},
    {1032, 9510}, {0, 0},
};
static const HELPIDMAP kMediaTypeAutoHelpMap[] = {
    {1845, 1600}, {1844, 1600}, {1005, 1610}, {1003, 1610}, {1084, 1620}, {1086, 1620}, {1089, 1630},
    {1091, 1630}, {1097, 1640}, {1094, 1640}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// The four settings: label, combo, model list and the PTINFO field.
struct MEDIASETTING {
    int nLabel, nCombo;
    // The key IsMediaColumnShown decides on; it governs the list column and the label and combo
    // alike.
    const char* pszColumn;
    int nListIndex;   // of g_MediaTypeLists, for the device status texts
};
// The position in this table is the setting index of ModelList, GetPTValue and SetPTValue, so a
// reordering has to be made in their switches too. The order must also follow that of
// kMediaColumns, since FillMediaSettingsRow numbers its cells by this table.
static const MEDIASETTING kSettings[] = {
    {IDC_MEDIATYPE_LABEL, IDC_MEDIATYPE_COMBO, "MediaTypeList_Type", 2},
    {IDC_MT_WEIGHT_LABEL, IDC_MT_WEIGHT_COMBO, "MediaTypeList_Weight", 3},
    {IDC_MT_COLOR_LABEL, IDC_MT_COLOR_COMBO, "MediaTypeList_Color", 4},
    {IDC_MT_PUNCHED_LABEL, IDC_MT_PUNCHED_COMBO, "MediaTypeList_Hole", 5},
};

// The list ends at a row with an empty keyword. Without a capability block the result is NULL,
// which the callers' loops take as an empty list.
static const OPTROW240* ModelList(int nSetting)
{
    if (!g_CapsBlock)
        return NULL;
    switch (nSetting) {
    case 0: return g_CapsBlock->MediaTypeList;
    case 1: return g_CapsBlock->MediaWeightList;
    case 2: return g_CapsBlock->MediaColorList;
    default: return g_CapsBlock->MediaPrePunchedList;
    }
}

static SHORT GetPTValue(const PTINFO* p, int nSetting)
{
    switch (nSetting) {
    case 0: return p->nPaperType2;
    case 1: return p->nPaperWeight;
    case 2: return p->nPaperColor;
    default: return p->nPaperPrePunched;
    }
}

static void SetPTValue(PTINFO* p, int nSetting, SHORT v)
{
    // The punch setting is cut to its low byte: 0x0101 would be stored as 1 and no longer match
    // its row in the model list.
    switch (nSetting) {
    case 0: p->nPaperType2 = v; break;
    case 1: p->nPaperWeight = v; break;
    case 2: p->nPaperColor = v; break;
    default: p->nPaperPrePunched = (BYTE)v; break;
    }
}

/***********************************************************************
 *  IsMediaColumnShown
 */
BOOL IsMediaColumnShown(const char* pszKey)
{
    if (!g_CapsBlock || !pszKey)
        return FALSE;
    // These two belong to what the device reports and are no settings, so they stay hidden at
    // every level.
    if (!lstrcmpiA(pszKey, "MediaTypeList_Size") || !lstrcmpiA(pszKey, "MediaTypeList_Orient"))
        return FALSE;
    BOOL bWeight = !lstrcmpiA(pszKey, "MediaTypeList_Weight");
    BOOL bColor = !lstrcmpiA(pszKey, "MediaTypeList_Color");
    BOOL bHole = !lstrcmpiA(pszKey, "MediaTypeList_Hole");
    // A setting the model lacks is hidden whatever the level below would allow.
    if ((bWeight && !g_CapsBlock->MediaWeight) || (bColor && !g_CapsBlock->MediaColor) ||
        (bHole && !g_CapsBlock->MediaPrePunched))
        return FALSE;
    // Level 1 shows what passed the test above, level 2 drops the weight, level 3 leaves the type
    // alone of the four, and any other value hides everything. With level 2, MediaColor zero and
    // MediaPrePunched set, type and hole remain.
    switch (g_CapsBlock->Dlg_MediaType) {
    case 1: return TRUE;
    case 2: return !bWeight;
    case 3: return !bWeight && !bColor && !bHole;
    default: return FALSE;
    }
}

// Dialog state, one dialog at a time.
static SHORT s_nPageMedia, s_nPageTray;
// Row of the settings list and at the same time index into PTInfoEach; -1 while no tray is chosen.
static int s_nCurRow = -1;
// Row changes that no Up key announced, counted until the checker accepts one or a key is pressed
// in a list; the second is put back.
static int s_nGuardCount;
// s_bUpKey is set by the key notification and used up by the next row change. s_bLocked greys the
// combos of a row for which the checker answered 101.
static BOOL s_bUpKey, s_bLocked;
// The list views' own procedures, put back in WM_DESTROY. The automatic dialog sets the status one
// alone, as it does not subclass a settings list.
static WNDPROC s_pfnOldSettingsProc, s_pfnOldStatusProc;
// What FillMediaTypeTrayList returned; the cap on the columns drawn in the status list.
static int s_nStatusColumns;
// Subclass procedure of both lists, told apart by control id. Before the list view paints, the
// invalid area is widened sideways and its top and bottom are kept: an update from x 40 to 60
// becomes one from 0 to the client width.
static LRESULT CALLBACK MediaListPaintProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC pfnOld = GetDlgCtrlID(hWnd) == IDC_MT_SETTINGS_LIST ? s_pfnOldSettingsProc : s_pfnOldStatusProc;
    if (uMsg == WM_PAINT) {
        // The whole width of a row repaints, so the owner-drawn cells stay whole.
        RECT rcUpdate, rcClient;
        // False when nothing is invalid; then nothing is added, and an empty paint does not cause
        // another one.
        if (GetUpdateRect(hWnd, &rcUpdate, FALSE)) {
            GetClientRect(hWnd, &rcClient);
            rcUpdate.left = rcClient.left;
            rcUpdate.right = rcClient.right;
            InvalidateRect(hWnd, &rcUpdate, FALSE);
        }
    }
    return pfnOld ? CallWindowProcW(pfnOld, hWnd, uMsg, wParam, lParam) : DefWindowProcW(hWnd, uMsg, wParam, lParam);
}

// Each item's data is a pointer into the model's list, not a copy. SelectComboValue and
// OnMediaComboChange read the value through it, so the lists have to stay in place while the
// dialog is open.
static void FillMediaCombos(HWND hDlg)
{
    for (int s = 0; s < 4; s++) {
        ComboResetContent(hDlg, kSettings[s].nCombo);
        int i = 0;
        for (const OPTROW240* p = ModelList(s); p && p->hdr.szKeyword[0]; p++, i++) {
            // The data goes to the position the combo returned; when the insert fails there is no
            // item to attach it to.
            int n = ComboInsertString(hDlg, kSettings[s].nCombo, i, p->szText);
            if (n >= 0)
                ComboSetItemData(hDlg, kSettings[s].nCombo, n, (LPARAM)p);
        }
    }
}

// Selects the first item whose row has this value, or clears the selection when none has. Both
// sides are compared as SHORT, so a row value of 0xFFFF matches a stored -1.
static void SelectComboValue(HWND hDlg, int nCombo, SHORT v)
{
    int n = ComboGetCount(hDlg, nCombo);
    for (int i = 0; i < n; i++) {
        LRESULT r = ComboGetItemData(hDlg, nCombo, i);
        if (r != CB_ERR && r && (SHORT)((const OPTROWHDR*)r)->dwValue == v) {
            ComboSetCurSel(hDlg, nCombo, i);
            return;
        }
    }
    ComboSetCurSel(hDlg, nCombo, -1);
}

static void AttachMediaListImages(HWND hDlg, int nListId);

/***********************************************************************
 *  Per-tray settings list
 */
static void SetupMediaSettingsList(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST);
    if (!hList)
        return;
    // Redrawing stays off until the columns have their final widths, and has to be turned on again
    // at the end.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    HWND hHeader = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    // Without this style the header cells do not behave as push buttons.
    if (hHeader)
        SetWindowLongW(hHeader, GWL_STYLE, GetWindowLongW(hHeader, GWL_STYLE) & ~HDS_BUTTONS);
    RECT rc;
    GetWindowRect(hList, &rc);
    int nWidth = rc.right - rc.left;
    int nCol = 0;
    for (int i = 0; i < 7; i++) {
        // Column 0 holds the tray name and is there whatever the model supports.
        if (i != 0 && !IsMediaColumnShown(kMediaColumns[i].pszKey))
            continue;
        LVCOLUMNW col = {};
        col.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        col.fmt = LVCFMT_LEFT;
        // The first column gets 20 pixels more for the conflict mark, which DrawMediaListRow puts
        // before the text. In a list 400 wide it becomes 80 + 20 = 100, and a 15 percent column
        // 60.
        col.cx = (int)(nWidth * (kColumnPercent[i] / 100.0)) + (i == 0 ? 20 : 0);
        col.pszText = (LPWSTR)kMediaColumns[i].pszHeader;
        col.iSubItem = i + 1;
        // nCol advances for inserted columns alone, so hidden ones leave no gap;
        // FillMediaSettingsRow counts its cells in the same way.
        SendMessageW(hList, LVM_INSERTCOLUMNW, nCol++, (LPARAM)&col);
    }
    // The last column takes what the others leave of the list's width, less
    // the vertical scroll bar that more trays than rows will bring.
    RECT rcClient;
    GetClientRect(hList, &rcClient);
    // The trays are counted from the model because the rows are inserted after this function, so
    // the list has no scroll bar yet to go by.
    int nTrays = 0;
    while (MediaTrayAt(nTrays))
        nTrays++;
    if (!(GetWindowLongW(hList, GWL_STYLE) & WS_VSCROLL) && nTrays > (int)SendMessageW(hList, LVM_GETCOUNTPERPAGE, 0, 0))
        rcClient.right -= GetSystemMetrics(SM_CXVSCROLL);
    int nUsed = 0;
    for (int c = 0; c + 1 < nCol; c++)
        nUsed += (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, c, 0);
    int nLastWidth = (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, nCol - 1, 0);
    // The last column is widened but not narrowed. With a client width of 396, 340 used by the
    // others and 40 of its own, it grows to 56. A lone tray column keeps its width.
    if (nCol > 1 && rcClient.right - nUsed > nLastWidth)
        SendMessageW(hList, LVM_SETCOLUMNWIDTH, nCol - 1, MAKELPARAM(rcClient.right - nUsed, 0));
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
}

// Writes one tray's settings into its row. With bInsert the row is created first, so rows must be
// added in ascending order; without it the tray name stays and the cells are rewritten. A row
// number without a tray is passed over, which lets InitMediaTypeDlg simply count up to
// PTINFO_TRAYS.
static void FillMediaSettingsRow(HWND hDlg, PAGECTX* pCtx, int nRow, BOOL bInsert)
{
    const INTRAYROW* pTray = MediaTrayAt(nRow);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    HWND hList = GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST);
    if (!pTray || !pDev || !hList)
        return;
    if (bInsert) {
        LVITEMW it = {};
        it.mask = LVIF_TEXT;
        it.iItem = nRow;
        it.pszText = (LPWSTR)pTray->szText;
        SendMessageW(hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
    }
    int nCol = 1;
    for (int s = 0; s < 4; s++) {
        if (!IsMediaColumnShown(kSettings[s].pszColumn))
            continue;
        SHORT v = GetPTValue(&pDev->PTInfoEach[nRow], s);
        // A value that is not in the model's list is shown as an empty cell.
        const WCHAR* pszText = L"";
        int i = 0;
        for (const OPTROW240* p = ModelList(s); p && p->hdr.szKeyword[0]; p++, i++)
            if ((SHORT)p->hdr.dwValue == v) {
                pszText = p->szText;
                break;
            }
        LVITEMW sub = {};
        sub.iSubItem = nCol++;
        sub.pszText = (LPWSTR)pszText;
        SendMessageW(hList, LVM_SETITEMTEXTW, nRow, (LPARAM)&sub);
    }
}

// Shows the settings the model has and enables them unless the row is locked. Init, row changes
// and the device status copy end up here, so s_bLocked must be up to date before the call.
static void UpdateMediaTypeCombos(HWND hDlg, PAGECTX* pCtx, const int* pLockList, size_t nLock)
{
    for (const MEDIASETTING& s : kSettings) {
        BOOL bShown = IsMediaColumnShown(s.pszColumn);
        ShowDlgItem(hDlg, s.nLabel, bShown);
        ShowDlgItem(hDlg, s.nCombo, bShown);
        if (bShown) {
            EnableDlgItem(hDlg, s.nLabel, !s_bLocked);
            EnableDlgItem(hDlg, s.nCombo, !s_bLocked);
        }
    }
    // This has to come after the loop above, which would enable the combos again for a user who
    // may not change document settings.
    if (!CanChangeDocSettings(pCtx))
        for (size_t i = 0; i < nLock; i++)
            EnableDlgItem(hDlg, pLockList[i], FALSE);
}

// Controls greyed when CanChangeDocSettings says no, one list per dialog.
static const int kMediaTypeLock[] = {1846, 1005, 1003, 1084, 1086, 1089, 1091, 1097, 1094, 1899, 1845};
static const int kMediaTypeAutoLock[] = {1845, 1005, 1003, 1084, 1086, 1089, 1091, 1097, 1094, 1032};

// Loads the four combos from the current tray's record, or clears them when no tray is chosen.
static void ShowRowValues(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    for (int s = 0; s < 4; s++) {
        if (s_nCurRow < 0 || s_nCurRow >= PTINFO_TRAYS)
            ComboSetCurSel(hDlg, kSettings[s].nCombo, -1);
        else
            SelectComboValue(hDlg, kSettings[s].nCombo, GetPTValue(&pDev->PTInfoEach[s_nCurRow], s));
    }
}

// Setting the state makes the list view send LVN_ITEMCHANGED at once, so OnMediaTypeListChange
// runs inside this call. Callers set s_nCurRow to nRow beforehand; the handler then sees no change
// of row and just refreshes the combos. Otherwise it would take this for a move by the user and
// run the checker again.
static void SelectSettingsRow(HWND hDlg, int nRow)
{
    HWND hList = GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST);
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(hList, LVM_SETITEMSTATE, nRow, (LPARAM)&it);
    SendMessageW(hList, LVM_ENSUREVISIBLE, nRow, FALSE);
}

// Takes over the tray media last read from the device, if the block is valid; otherwise TrayRows
// keeps what it had. The status list's orientation icons and OnDevStatusCopy read TrayRows.
static void CopyTrayMediaBlock(PAGECTX* pCtx)
{
    TRAYMEDIABLOCK* pBlock = GetCtxTrayMediaBlock(pCtx);
    DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    if (pBlock && pBlock->bValid && pDevOpt)
        CopyMemory(pDevOpt->TrayRows, pBlock->TrayRows, sizeof(pDevOpt->TrayRows));
}

static void InitMediaTypeDlg(HWND hDlg, PAGECTX* pCtx)
{
    // Stored first because the notifications raised further down find the context through the
    // window.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, MEDIATYPE_DLG_ID);
    s_pfnOldSettingsProc = (WNDPROC)SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST), GWLP_WNDPROC,
                                                      (LONG_PTR)MediaListPaintProc);
    s_pfnOldStatusProc = (WNDPROC)SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_STATUS_LIST), GWLP_WNDPROC,
                                                    (LONG_PTR)MediaListPaintProc);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    // The copy Cancel goes back to. It has to be taken before nDefaultSource is changed below.
    if (pDev && pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, MEDIATYPE_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispMediaType);
    // 2 while this dialog is up, 1 for the automatic one, 0 after either is destroyed. It is set
    // before DoConstraints first runs.
    g_MediaTypeDlgMode = 2;
    FillMediaCombos(hDlg);
    SetupMediaSettingsList(hDlg);
    for (int r = 0; r < PTINFO_TRAYS; r++)
        FillMediaSettingsRow(hDlg, pCtx, r, TRUE);
    // The page's own media and tray. The dialog uses both fields as working values for the
    // checker, and WM_DESTROY puts them back.
    s_nPageMedia = pDev->nMediaType;
    s_nPageTray = pDev->nDefaultSource;
    SHORT nTray = pDev->nDefaultSource;
    // The row counts the trays without the automatic one. With trays auto, 1, 2 and 3, the page on
    // tray 2 and tray 2 marked, the result is row 2 and nTray 3. Without a result the page's tray
    // stays in force.
    s_nCurRow = FindMediaStartRow(g_CapsBlock ? g_CapsBlock->InTrayList : NULL, pDev->nDefaultSource,
                                  GetAutoTrayId(), &nTray);
    if (s_nCurRow >= 0)
        pDev->nDefaultSource = nTray;
    s_nGuardCount = 0;
    s_bLocked = FALSE;
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, MEDIATYPE_DLG_ID);
    if (s_nCurRow >= 0)
        SelectSettingsRow(hDlg, s_nCurRow);
    CopyTrayMediaBlock(pCtx);
    SetupTrayStatusColumns(hDlg, IDC_MT_STATUS_LIST, TRUE);
    AttachMediaListImages(hDlg, IDC_MT_STATUS_LIST);
    s_nStatusColumns = FillMediaTypeTrayList(hDlg, pCtx, IDC_MT_STATUS_LIST);
    // Without device status the status group is hidden, the listed controls move up by the
    // distance between the two groups, and the window shrinks by the same amount. With the groups
    // at 20 and 150, dy is 130: a control at 300 goes to 170, and a window 480 high becomes 350.
    if (g_CapsBlock && !g_CapsBlock->Dlg_MediaType_DevStatus) {
        RECT rcStatus, rcSettings;
        GetDlgItemRectInDlg(hDlg, IDC_MT_STATUS_GROUP, &rcStatus);
        GetDlgItemRectInDlg(hDlg, IDC_MT_SETTINGS_GROUP, &rcSettings);
        int dy = rcSettings.top - rcStatus.top;
        for (int id : {IDC_MT_STATUS_GROUP, IDC_MT_STATUS_LIST, IDC_MT_DEVSTATUSCOPY})
            ShowDlgItem(hDlg, id, FALSE);
        for (int id : {1846, 1848, 1005, 1003, 1089, 1091, 1084, 1086, 1097, 1094, IDOK, IDCANCEL, IDC_HELPBUTTON,
                       IDC_DEFAULT, IDC_BOTTOM_LINE}) {
            RECT rc;
            GetDlgItemRectInDlg(hDlg, id, &rc);
            SetWindowPos(GetDlgItem(hDlg, id), NULL, rc.left, rc.top - dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        }
        RECT rcWin;
        GetWindowRect(hDlg, &rcWin);
        SetWindowPos(hDlg, NULL, 0, 0, rcWin.right - rcWin.left, rcWin.bottom - rcWin.top - dy,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
    UpdateMediaTypeCombos(hDlg, pCtx, kMediaTypeLock, sizeof(kMediaTypeLock) / sizeof(int));
    ShowRowValues(hDlg, pCtx);
    s_bUpKey = FALSE;
}

// Follows the selection in the settings list: makes the new row current, lets the checker judge
// its tray, and keeps, locks or takes back the move.
static void OnMediaTypeListChange(HWND hDlg, NMLISTVIEW* pNm, PAGECTX* pCtx)
{
    if (pNm->hdr.idFrom == IDC_MT_STATUS_LIST) {
        UpdateMediaTypeCombos(hDlg, pCtx, kMediaTypeLock, sizeof(kMediaTypeLock) / sizeof(int));
        return;
    }
    // A move also reports the row that lost the selection; only the row that gained it counts.
    if (pNm->hdr.idFrom != IDC_MT_SETTINGS_LIST || !(pNm->uNewState & LVIS_SELECTED))
        return;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // The same row again comes from SelectSettingsRow and needs no check, just the combo refresh
    // at the end.
    if (pNm->iItem != s_nCurRow) {
        if (!s_bUpKey) {
            // The count is 1 while DoConstraints runs and stays so after a refusal (100). Another
            // row change then, with no key pressed in between, makes it 2 and the selection
            // returns to s_nCurRow.
            if (++s_nGuardCount >= 2) {
                SelectSettingsRow(hDlg, s_nCurRow);
                s_nGuardCount = 0;
                return;
            }
        } else {
            // The Up key lets one change past the guard.
            s_bUpKey = FALSE;
            s_nGuardCount = 0;
        }
        int nPrev = s_nCurRow;
        s_bLocked = FALSE;
        s_nCurRow = pNm->iItem;
        FillMediaSettingsRow(hDlg, pCtx, s_nCurRow, FALSE);
        const INTRAYROW* pTray = MediaTrayAt(s_nCurRow);
        if (pTray)
            pDev->nDefaultSource = (SHORT)pTray->hdr.dwValue;
        // The checker is told that the tray combo changed, so nDefaultSource must already hold the
        // new tray.
        DWORD r = DoConstraints(0, hDlg, NULL, IDC_INTRAY_COMBO, -1, 0);
        // 100 refuses the tray: row and nDefaultSource go back, s_nCurRow before the selection
        // because of the nested notification. 101 keeps the row but locks its combos. With no
        // previous row to return to, 100 is treated as accepted.
        if (r == 100 && nPrev >= 0) {
            s_nCurRow = nPrev;
            const INTRAYROW* pOld = MediaTrayAt(nPrev);
            if (pOld)
                pDev->nDefaultSource = (SHORT)pOld->hdr.dwValue;
            SelectSettingsRow(hDlg, nPrev);
        } else if (r == 101) {
            s_nGuardCount = 0;
            s_bLocked = TRUE;
        } else {
            s_nGuardCount = 0;
        }
        UpdateMediaTypeCombos(hDlg, pCtx, kMediaTypeLock, sizeof(kMediaTypeLock) / sizeof(int));
    }
    ShowRowValues(hDlg, pCtx);
}

// The record the combos edit. NULL means that no tray is chosen, and a pick is then ignored.
static PTINFO* ComboRecord(PAGECTX* pCtx, BOOL bAuto)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (bAuto)
        return &pDev->PTInfoAuto;
    return s_nCurRow >= 0 && s_nCurRow < PTINFO_TRAYS ? &pDev->PTInfoEach[s_nCurRow] : NULL;
}

// Writes the pick into the record, has it checked, and takes it back on 100 as well as on 101,
// unlike a row change, where 101 keeps the row. Returns 0 when the control is not one of the four
// combos or no record is current.
static LRESULT OnMediaComboChange(HWND hDlg, PAGECTX* pCtx, int nCombo, BOOL bAuto)
{
    PTINFO* pRec = ComboRecord(pCtx, bAuto);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    int s = 0;
    while (s < 4 && kSettings[s].nCombo != nCombo)
        s++;
    if (!pRec || s == 4)
        return 0;
    LRESULT r = ComboGetItemData(hDlg, nCombo, ComboGetCurSel(hDlg, nCombo));
    // Nothing selected, or an item without its model row: the record stays untouched.
    if (r == CB_ERR || !r)
        return 1;
    SHORT nOld = GetPTValue(pRec, s), nOldMedia = pDev->nMediaType;
    SHORT v = (SHORT)((const OPTROWHDR*)r)->dwValue;
    SetPTValue(pRec, s, v);
    // Of the four settings the type alone has a job-wide field as well, which has to agree with
    // the record while the checker runs. Both old values are kept above so that a refusal can undo
    // both.
    if (s == 0)
        pDev->nMediaType = v;
    DWORD res = DoConstraints(0, hDlg, NULL, nCombo, -1, 0);
    if (res == 100 || res == 101) {
        SetPTValue(pRec, s, nOld);
        pDev->nMediaType = nOldMedia;
        SelectComboValue(hDlg, nCombo, nOld);
    }
    DispHintControl(hDlg, pCtx, bAuto ? MEDIATYPEAUTO_DLG_ID : MEDIATYPE_DLG_ID);
    // Runs after an undo too, so the row shows what the record really holds.
    if (!bAuto)
        FillMediaSettingsRow(hDlg, pCtx, s_nCurRow, FALSE);
    return 1;
}

// The device's media of each tray, where the device knows them.
static LRESULT OnDevStatusCopy(HWND hDlg, PAGECTX* pCtx)
{
    // Joins three tables by tray keyword, ignoring case: the model's trays, the device's rows and
    // the job's records. The record is found by its key and not by the row number.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    if (!pDevOpt)
        return 1;
    for (int n = 0; n < PTINFO_TRAYS; n++) {
        const INTRAYROW* pTray = MediaTrayAt(n);
        if (!pTray)
            break;
        for (const DEVTRAYROW& d : pDevOpt->TrayRows) {
            // An unused device row is skipped, while an empty key among the job's records below
            // ends that search.
            if (!d.szTrayKey[0] || lstrcmpiA(d.szTrayKey, pTray->hdr.szKeyword) != 0)
                continue;
            for (PTINFO& rec : pDev->PTInfoEach) {
                if (!rec.szKey[0])
                    break;
                if (lstrcmpiA(rec.szKey, d.szTrayKey) != 0)
                    continue;
                // 0xFFFF, or 0xFF for the punch byte, leaves the record's value alone: a device
                // row with type 5 and weight 0xFFFF changes the type and keeps the weight. The
                // cast is needed because a signed 0xFFFF would compare as -1 and look like a
                // value. Settings the dialog hides are not copied either.
                if (IsMediaColumnShown("MediaTypeList_Type") && (WORD)d.PaperType != 0xFFFF)
                    rec.nPaperType2 = d.PaperType;
                if (IsMediaColumnShown("MediaTypeList_Weight") && (WORD)d.PaperWeight != 0xFFFF)
                    rec.nPaperWeight = d.PaperWeight;
                if (IsMediaColumnShown("MediaTypeList_Color") && (WORD)d.PaperColor != 0xFFFF)
                    rec.nPaperColor = d.PaperColor;
                if (IsMediaColumnShown("MediaTypeList_Hole") && d.PaperPrePunched != 0xFF)
                    rec.nPaperPrePunched = d.PaperPrePunched;
            }
        }
        FillMediaSettingsRow(hDlg, pCtx, n, FALSE);
    }
    ShowRowValues(hDlg, pCtx);
    UpdateMediaTypeCombos(hDlg, pCtx, kMediaTypeLock, sizeof(kMediaTypeLock) / sizeof(int));
    return 1;
}

// The status list's small images: the portrait and landscape icons of the
// image library, then the exclamation mark of a tray in conflict. (The
// settings list draws the mark without an image list, which would make
// its rows taller than the five trays leave room for.)
constexpr int MEDIAIMG_PORTRAIT = 0, MEDIAIMG_LANDSCAPE = 1;
// The order of adding fixes the image numbers: 0 portrait, 1 landscape, 2 the mark.
// DrawMediaListRow takes the last image for the mark, so it has to be added last.
static void AttachMediaListImages(HWND hDlg, int nListId)
{
    HWND hList = GetDlgItem(hDlg, nListId);
    HIMAGELIST himl = hList ? ImageList_Create(16, 16, ILC_MASK | ILC_COLOR32, 3, 0) : NULL;
    if (!himl)
        return;
    for (int id : {473, 474}) {
        HICON hIcon = GetImgResInst()
                          ? (HICON)LoadImageW(GetImgResInst(), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0)
                          : NULL;
        // An icon that could not be loaded adds nothing, and the later images move down. If both
        // are missing the mark is image 0, which DrawMediaListRow notices and then draws no
        // orientation icon.
        ImageList_AddIcon(himl, hIcon);
        // The image list holds its own copy, so the loaded icon can go. The exclamation mark below
        // is a shared system icon and must not be destroyed.
        if (hIcon)
            DestroyIcon(hIcon);
    }
    ImageList_AddIcon(himl, LoadIconW(NULL, IDI_EXCLAMATION));
    // The list view owns its image list and frees it with itself.
    HIMAGELIST hOld = (HIMAGELIST)SendMessageW(hList, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)himl);
    if (hOld && hOld != himl)
        ImageList_Destroy(hOld);
}

// The model's input tray shown under this name carries the checker's mark.
static BOOL IsTrayTextMarked(const WCHAR* pszText)
{
    // Looked up by the displayed text at each drawing, so a repaint is enough to show changed
    // marks. The first tray with this exact text decides.
    for (const INTRAYROW* r = g_CapsBlock ? g_CapsBlock->InTrayList : NULL; r && r->hdr.szKeyword[0]; r++)
        if (!lstrcmpW(r->szText, pszText))
            return r->hdr.dwMarkFlag != 0;
    return FALSE;
}

// Fills the row's background and returns the matching text colour. A disabled list is drawn grey
// even where a row is selected.
static void DrawListRowBackground(const DRAWITEMSTRUCT* p, HWND hList, COLORREF* pcrText)
{
    BOOL bDisabled = !IsWindowEnabled(hList);
    COLORREF crBack;
    if (bDisabled) {
        crBack = GetSysColor(COLOR_BTNFACE);
        *pcrText = GetSysColor(COLOR_GRAYTEXT);
    } else if (p->itemState & ODS_SELECTED) {
        crBack = GetSysColor(COLOR_HIGHLIGHT);
        *pcrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    } else {
        crBack = (COLORREF)SendMessageW(hList, LVM_GETBKCOLOR, 0, 0);
        // CLR_NONE means that the list has no background colour; it cannot be used for a brush.
        if (crBack == CLR_NONE)
            crBack = GetSysColor(COLOR_WINDOW);
        *pcrText = GetSysColor(COLOR_WINDOWTEXT);
    }
    RECT rc = p->rcItem, rcClient;
    GetClientRect(hList, &rcClient);
    // The fill goes on to the client's right edge, so no old pixels stay beyond the last column.
    rc.right = rcClient.right;
    HBRUSH hBrush = CreateSolidBrush(crBack);
    FillRect(p->hDC, &rc, hBrush);
    DeleteObject(hBrush);
}

// Rows of both lists: the cells' texts, the first one after room for the
// mark of a tray in conflict; in the status list the orientation cell
// after its icon.
static void DrawMediaListRow(HWND hDlg, const DRAWITEMSTRUCT* p, int nColumns, BOOL bStatus, PAGECTX* pCtx)
{
    HWND hList = p->hwndItem;
    HIMAGELIST himl = (HIMAGELIST)SendMessageW(hList, LVM_GETIMAGELIST, LVSIL_SMALL, 0);
    // -1 without an image list, as in the settings list; the mark is then drawn straight from the
    // system icon.
    int nMarkImage = himl ? ImageList_GetImageCount(himl) - 1 : -1;
    COLORREF crText;
    DrawListRowBackground(p, hList, &crText);
    SetBkMode(p->hDC, TRANSPARENT);
    SetTextColor(p->hDC, crText);
    HWND hHeader = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    int nCols = hHeader ? (int)SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) : 1;
    // nColumns 0 means all columns of the header.
    if (nColumns > 0 && nCols > nColumns)
        nCols = nColumns;
    for (int c = 0; c < nCols; c++) {
        RECT rc = {};
        // The message reads the column from top and the wanted part from left, then overwrites the
        // rectangle with its answer.
        rc.top = c;
        rc.left = LVIR_LABEL;
        SendMessageW(hList, LVM_GETSUBITEMRECT, p->itemID, (LPARAM)&rc);
        if (c == 0)
            rc.left = p->rcItem.left;
        WCHAR sz[260] = {0};
        LVITEMW it = {};
        it.iSubItem = c;
        it.pszText = sz;
        it.cchTextMax = 260;
        SendMessageW(hList, LVM_GETITEMTEXTW, p->itemID, (LPARAM)&it);
        RECT rcText = rc;
        // The mark is 16 wide and starts at 3, so it ends at 19 and the text at 20 clears it. The
        // place is kept free in unmarked rows too, which keeps the names aligned.
        rcText.left += c == 0 ? 20 : 3;
        rcText.top += 1;
        // Centred in the row: with a height of 20 the icon starts 2 pixels down.
        int yIcon = rc.top + (rc.bottom - rc.top - 16) / 2;
        if (c == 0 && IsTrayTextMarked(sz)) {
            if (nMarkImage >= 0)
                ImageList_Draw(himl, nMarkImage, p->hDC, rc.left + 3, yIcon, ILD_TRANSPARENT);
            else
                DrawIconEx(p->hDC, rc.left + 3, yIcon, LoadIconW(NULL, IDI_EXCLAMATION), 16, 16, 0, NULL, DI_NORMAL);
        }
        // Needs all three images, since with fewer the numbers 0 and 1 may not be the orientation
        // icons. A tray without orientation text gets no icon.
        if (c == 2 && bStatus && himl && nMarkImage >= 2 && sz[0]) {
            const DEVOPTION* pDevOpt = pCtx ? GetCtxDevOption(pCtx) : NULL;
            // The item data is used as an index into TrayRows and is checked against its size.
            // PaperDir 1 is portrait; any other value is drawn as landscape.
            UINT n = (UINT)p->itemData;
            BOOL bPortrait = pDevOpt && n < PTINFO_TRAYS && pDevOpt->TrayRows[n].PaperDir == 1;
            ImageList_Draw(himl, bPortrait ? MEDIAIMG_PORTRAIT : MEDIAIMG_LANDSCAPE, p->hDC, rc.left + 2, yIcon,
                           ILD_TRANSPARENT);
            rcText.left += 16;
        }
        DrawTextW(p->hDC, sz, -1, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if ((p->itemState & ODS_FOCUS) && GetFocus() == hList)
        DrawFocusRect(p->hDC, &p->rcItem);
    (void)hDlg;
}

// Returns 1 for the controls drawn here and 0 for others. The status list is limited to its filled
// columns, the settings list is not.
static LRESULT OnMediaDlgDrawItem(HWND hDlg, DRAWITEMSTRUCT* p)
{
    switch (p->CtlID) {
    case IDC_MEDIATYPE_COMBO:
    case IDC_MT_WEIGHT_COMBO:
    case IDC_MT_COLOR_COMBO:
    case IDC_MT_PUNCHED_COMBO:
        DrawOwnerComboItem(p);
        return 1;
    case IDC_MT_STATUS_LIST:
        DrawMediaListRow(hDlg, p, s_nStatusColumns, TRUE, GetPageCtxFromWnd(hDlg));
        return 1;
    case IDC_MT_SETTINGS_LIST:
        DrawMediaListRow(hDlg, p, 0, FALSE, GetPageCtxFromWnd(hDlg));
        return 1;
    }
    return 0;
}

// Brings back the whole OEMDEV copied when the dialog opened, and with it every tray's record, not
// just the current one.
static void RestoreSaved(PAGECTX* pCtx)
{
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pSaved && GetCtxOEMDev(pCtx))
        CopyMemory(GetCtxOEMDev(pCtx), pSaved, sizeof(OEMDEV));
}

static LRESULT OnMediaTypeDlgCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    // The whole wParam is compared, so these cases match with a zero high word, as a button click
    // sends it. Combo notifications carry their code there and reach the test after the switch.
    switch (wParam) {
    case IDOK:
        // OK needs a chosen tray; otherwise the message appears and the dialog stays open.
        if (s_nCurRow >= 0 && s_nCurRow <= 9) {
            EndDialog(hDlg, IDOK);
            return 0;
        }
        CallMessageBox(NULL, L"Please select one tray.", L"ZOD2", MB_OK);
        return 1;
    case IDCANCEL:
        RestoreSaved(pCtx);
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 1500);
        return 0;
    case IDC_DEFAULT: {
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        if (s_nCurRow < 0 || s_nCurRow > 9 || !pDef)
            return 0;
        PTINFO* pRec = &GetCtxOEMDev(pCtx)->PTInfoEach[s_nCurRow];
        // The defaults go to the current tray's record; the other trays keep their settings.
        for (int s = 0; s < 4; s++)
            SetPTValue(pRec, s, GetPTValue(&pDef->PTInfoEach[s_nCurRow], s));
        ShowRowValues(hDlg, pCtx);
        FillMediaSettingsRow(hDlg, pCtx, s_nCurRow, FALSE);
        return 1;
    }
    case IDC_MT_DEVSTATUSCOPY:
        return OnDevStatusCopy(hDlg, pCtx);
    }
    if (HIWORD(wParam) == CBN_SELENDOK)
        return OnMediaComboChange(hDlg, pCtx, LOWORD(wParam), FALSE);
    return 0;
}

/***********************************************************************
 *  MediaTypeDlgProc
 */
INT_PTR CALLBACK MediaTypeDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The common prologue sees every message first; when it has dealt with one, its result is the
    // answer.
    if (RunSubDlgPrologue(MEDIATYPE_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitMediaTypeDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnMediaTypeDlgCommand(hDlg, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        // The list view sends the key notification before it moves the selection, so the flag is
        // ready when OnMediaTypeListChange gets the resulting change. Any key restarts the guard
        // count, but only Up in the settings list sets the flag.
        if (pHdr->code == LVN_KEYDOWN) {
            s_nGuardCount = 0;
            s_bUpKey = GetFocus() == GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST) && ((NMLVKEYDOWN*)lParam)->wVKey == VK_UP;
        } else if (pHdr->code == LVN_ITEMCHANGED && pCtx) {
            OnMediaTypeListChange(hDlg, (NMLISTVIEW*)lParam, pCtx);
        }
        return 0;
    }
    case WM_DRAWITEM:
        return OnMediaDlgDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        // Just the combos get a height here; the lists keep their own row height.
        if (m->CtlType == ODT_COMBOBOX) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_DESTROY: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        // The dialog gets WM_DESTROY while its controls still exist, so the lists can be given
        // back their own procedures before they go.
        SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_SETTINGS_LIST), GWLP_WNDPROC, (LONG_PTR)s_pfnOldSettingsProc);
        SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_STATUS_LIST), GWLP_WNDPROC, (LONG_PTR)s_pfnOldStatusProc);
        g_MediaTypeDlgMode = 0;
        OEMDEV* pDev = GetCtxOEMDev(pCtx);
        // Only the per-tray records are the dialog's result.
        if (pDev) {
            // This happens after Cancel as well, where RestoreSaved has already put the same
            // values back.
            pDev->nMediaType = s_nPageMedia;
            pDev->nDefaultSource = s_nPageTray;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kMediaTypeHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kMediaTypeHelpMap);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  MediaTypeAutoDlgProc
 */
static void InitMediaTypeAutoDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, MEDIATYPEAUTO_DLG_ID);
    // This dialog has one list to subclass, so s_pfnOldSettingsProc is not touched.
    s_pfnOldStatusProc = (WNDPROC)SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_STATUS_LIST), GWLP_WNDPROC,
                                                    (LONG_PTR)MediaListPaintProc);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pDev && pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, MEDIATYPEAUTO_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispMediaTypeAuto);
    g_MediaTypeDlgMode = 1;
    s_bLocked = FALSE;
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, MEDIATYPEAUTO_DLG_ID);
    // Has to precede the selection below, which searches the values in the combos' item data.
    FillMediaCombos(hDlg);
    for (int s = 0; s < 4; s++)
        SelectComboValue(hDlg, kSettings[s].nCombo, GetPTValue(&pDev->PTInfoAuto, s));
    CopyTrayMediaBlock(pCtx);
    SetupTrayStatusColumns(hDlg, IDC_MT_STATUS_LIST, TRUE);
    AttachMediaListImages(hDlg, IDC_MT_STATUS_LIST);
    s_nStatusColumns = FillMediaTypeTrayList(hDlg, pCtx, IDC_MT_STATUS_LIST);
    UpdateMediaTypeCombos(hDlg, pCtx, kMediaTypeAutoLock, sizeof(kMediaTypeAutoLock) / sizeof(int));
}

INT_PTR CALLBACK MediaTypeAutoDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(MEDIATYPEAUTO_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    // While the dialog is being initialised the window does not hold its context yet, so it is
    // taken from lParam.
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitMediaTypeAutoDlg(hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        if (!GetCtxOEMDev(pCtx))
            return 0;
        switch (wParam) {
        // There is one record and no tray to choose, so OK closes without a check.
        case IDOK:
            EndDialog(hDlg, IDOK);
            return 1;
        case IDCANCEL:
            RestoreSaved(pCtx);
            EndDialog(hDlg, IDCANCEL);
            return 1;
        case IDC_HELPBUTTON:
            ShowHelp(hDlg, HELP_CONTEXT, 1560);
            return 0;
        case IDC_DEFAULT: {
            DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
            OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
            // The combos are set along with the record, as there is no settings list to refresh;
            // without a default OEMDEV nothing changes.
            if (pDef)
                for (int s = 0; s < 4; s++) {
                    SetPTValue(&GetCtxOEMDev(pCtx)->PTInfoAuto, s, GetPTValue(&pDef->PTInfoAuto, s));
                    SelectComboValue(hDlg, kSettings[s].nCombo, GetPTValue(&pDef->PTInfoAuto, s));
                }
            return 1;
        }
        }
        if (HIWORD(wParam) == CBN_SELENDOK)
            return OnMediaComboChange(hDlg, pCtx, LOWORD(wParam), TRUE);
        return 0;
    case WM_DRAWITEM:
        return OnMediaDlgDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m->CtlType == ODT_COMBOBOX) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_DESTROY:
        SetWindowLongPtrW(GetDlgItem(hDlg, IDC_MT_STATUS_LIST), GWLP_WNDPROC, (LONG_PTR)s_pfnOldStatusProc);
        g_MediaTypeDlgMode = 0;
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kMediaTypeAutoHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kMediaTypeAutoHelpMap);
        return 0;
    }
    return 0;
}
