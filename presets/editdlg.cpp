// The edit dialog: reorder, rename, re-scope, comment, re-icon and delete
// the sheet's presets, set what they recall, exchange them with preset
// files and look at what they set. Every edit is made on copies; only OK
// replaces the sheet's list and writes the stores.
#include "presets/presets.h"
#include "settings/easysetapply.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "checker/cstcheck.h"
#include "core/rules/editrules.h"
#include "core/model/disptables.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>
#include <string.h>

static const HELPIDMAP kEditEasySetHelpMap[] = {
    {1907, 9650}, {1917, 9650}, {1918, 9660}, {1908, 9670}, {1909, 9680}, {1910, 9690}, {1911, 9700},
    {1912, 9710}, {1900, 9720}, {1901, 9720}, {1905, 9730}, {1906, 9730}, {1902, 9740}, {1903, 9740},
    {1904, 9750}, {1913, 9760}, {1914, 9770}, {1915, 9780}, {1199, HELPID_NONE}, {1235, HELPID_NONE}, {0, 0},
};

constexpr UINT WM_EDITEASY_SELECT = 0x700;

// The dialog's tooltip window, kept for the constraint checker.
static HWND s_hEditToolWnd;

EASYSETEDITITEM* NewEditItem(EASYSETREC* pRec, DWORD bCurrent, const PAGECTX* pCtx)
{
    OEMDEV* pSheet = GetCtxOEMDev(pCtx);
    EASYSETEDITITEM* pItem = pRec && pSheet ? (EASYSETEDITITEM*)LocalAlloc(LPTR, sizeof(EASYSETEDITITEM)) : NULL;
    OEMDEV* pDev = pItem ? (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV)) : NULL;
    if (!pDev) {
        FreeLocalIfSet(pItem);
        return NULL;
    }
    memcpy(pDev, pSheet, sizeof(OEMDEV));
    pItem->pRec = pRec;
    pItem->bCurrent = bCurrent;
    pItem->pDev = pDev;
    pItem->pSummary = ReadSummaryData(GetCtxPrinterHandle(pCtx), pRec, pDev);
    return pItem;
}

void FreeEditItem(EASYSETEDITITEM* pItem)
{
    if (!pItem)
        return;
    DeleteEasySetData(pItem->pSummary);
    FreeLocalIfSet(pItem->pDev);
    FreeLocalIfSet(pItem->pRec);
    LocalFree(pItem);
}

static EASYSETEDITITEM* EditItemAt(HWND hDlg, int i)
{
    if (i < 0 || i >= ListGetCount(hDlg, IDC_EASY_LIST))
        return NULL;
    LRESULT l = ListGetItemData(hDlg, IDC_EASY_LIST, i);
    return l && l != LB_ERR ? (EASYSETEDITITEM*)l : NULL;
}

EASYSETEDITITEM* GetShownEditItem(HWND hDlg)
{
    return EditItemAt(hDlg, g_EditEasySetSel);
}

int AddEditItem(HWND hDlg, EASYSETEDITITEM* pItem)
{
    int i = ListAddString(hDlg, IDC_EASY_LIST, pItem->pRec->Head.szName);
    if (i < 0)
        return -1;
    ListSetItemData(hDlg, IDC_EASY_LIST, i, (LPARAM)pItem);
    return i;
}

static void ShowEditItemFields(HWND hDlg, const EASYSETEDITITEM* pItem)
{
    const EASYSETHEAD* h = pItem ? &pItem->pRec->Head : NULL;
    SetDlgItemTextW(hDlg, IDC_EASY_NAME, h ? h->szName : L"");
    SetDlgItemTextW(hDlg, IDC_EASY_COMMENT, h ? h->szComment : L"");
    ButtonSetCheck(hDlg, IDC_EASY_ICON_CHECK, h && h->wIconShown ? BST_CHECKED : BST_UNCHECKED);
    ComboSetCurSel(hDlg, IDC_EASY_ICON_COMBO, h ? h->wIconIndex : -1);
    ButtonSetCheck(hDlg, IDC_EASY_SHARING, pItem && !pItem->pRec->bPrivate ? BST_CHECKED : BST_UNCHECKED);
}

// A button that goes disabled while it has the focus hands it to the list.
static void EnableKeepingFocus(HWND hDlg, int nId, BOOL bEnable)
{
    HWND h = GetDlgItem(hDlg, nId);
    if (!bEnable && h && GetFocus() == h) {
        SendMessageW(h, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        DlgSetFocusCtrl(hDlg, IDC_EASY_LIST);
    }
    EnableDlgItem(hDlg, nId, bEnable);
}

static void UpdateEditUpDown(HWND hDlg)
{
    int nSel = ListGetCurSel(hDlg, IDC_EASY_LIST), n = ListGetCount(hDlg, IDC_EASY_LIST);
    BOOL bName = GetWindowTextLengthW(GetDlgItem(hDlg, IDC_EASY_NAME)) > 0;
    EnableKeepingFocus(hDlg, IDC_EASY_UP, bName && nSel >= 1);
    EnableKeepingFocus(hDlg, IDC_EASY_DOWN, bName && nSel >= 0 && nSel < n - 1);
}

static void CountEditScopes(HWND hDlg, DWORD* pShared, DWORD* pPrivate)
{
    CountEditEasySets(hDlg, pPrivate, pShared);
}

/***********************************************************************
 *      UpdateEditControls
 *
 * What the user may change of the shown item: a factory preset nothing
 * but its place; a shared preset only with administer access.
 */
static void UpdateEditControls(HWND hDlg, PAGECTX* pCtx)
{
    const EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    BOOL bAdmin = IsSheetPrinterAdmin(pCtx);
    BOOL bEditable = pItem && !pItem->pRec->Head.wFactory && (pItem->pRec->bPrivate || bAdmin);
    for (int id : {IDC_EASY_NAME, IDC_EASY_COMMENT, IDC_EASY_ICON_CHECK, IDC_EASY_DELETE, IDC_EASY_OPTION})
        EnableKeepingFocus(hDlg, id, bEditable);
    EnableDlgItem(hDlg, IDC_EASY_ICON_COMBO,
                  bEditable && ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) == BST_CHECKED && GetEasySetIconCount() > 0);
    if (GetEasySetIconCount() <= 0)
        EnableDlgItem(hDlg, IDC_EASY_ICON_CHECK, FALSE);
    DWORD s, p;
    CountEditScopes(hDlg, &s, &p);
    BOOL bSharing = bEditable && (pItem->pRec->bPrivate ? bAdmin && s < EASYSET_MAX_SHARED : p < EASYSET_MAX_PRIVATE);
    EnableDlgItem(hDlg, IDC_EASY_SHARING, bSharing);
    BOOL bName = GetWindowTextLengthW(GetDlgItem(hDlg, IDC_EASY_NAME)) > 0;
    EnableKeepingFocus(hDlg, IDC_EASY_IMPORT, bName && p < EASYSET_MAX_PRIVATE);
    EnableKeepingFocus(hDlg, IDC_EASY_EXPORT, bName && pItem);
    UpdateEditUpDown(hDlg);
}

void UpdateEditCount(HWND hDlg, PAGECTX* pCtx)
{
    DWORD s, p;
    CountEditScopes(hDlg, &s, &p);
    int nLeft = (IsSheetPrinterAdmin(pCtx) && s < EASYSET_MAX_SHARED ? (int)(EASYSET_MAX_SHARED - s) : 0) +
                (p < EASYSET_MAX_PRIVATE ? (int)(EASYSET_MAX_PRIVATE - p) : 0);
    const DISPSTRREC* pRow = FindDispStrRow(g_DispEditEasySet, "EditEasy_Num");
    WCHAR sz[300];
    FormatMsgNumbers(sz, ARRAYSIZE(sz), pRow ? pRow->szText : L"%d", nLeft, 0);
    SetDlgItemTextW(hDlg, IDC_EASY_COUNT, sz);
}

// The preview shows the shown preset's settings in the sheet's devmode,
// which the dialog restores when it closes.
static void DrawEditPreview(HWND hDlg, PAGECTX* pCtx)
{
    if (const EASYSETEDITITEM* pItem = GetShownEditItem(hDlg))
        ApplyEasySetOEMDev(pCtx, pItem->pRec, GetCtxOEMDev(pCtx));
    InvalidateRect(GetDlgItem(hDlg, IDC_PREVIEW), NULL, TRUE);
}

static void RedrawEditList(HWND hDlg)
{
    InvalidateRect(GetDlgItem(hDlg, IDC_EASY_LIST), NULL, TRUE);
}

/***********************************************************************
 *      ValidateEditItemName
 *
 * An empty name fails silently; a name another item of the same scope
 * bears fails with a message.
 */
static BOOL ValidateEditItemName(HWND hDlg, PAGECTX* pCtx)
{
    WCHAR szName[EASYSET_NAME_LEN] = L"";
    GetDlgItemTextW(hDlg, IDC_EASY_NAME, szName, EASYSET_NAME_LEN);
    DispHintControl(hDlg, pCtx, EDITEASYSET_DLG_ID);
    if (!szName[0])
        return FALSE;
    const EASYSETEDITITEM* pShown = GetShownEditItem(hDlg);
    int n = ListGetCount(hDlg, IDC_EASY_LIST);
    for (int i = 0; pShown && i < n; i++) {
        const EASYSETEDITITEM* p = EditItemAt(hDlg, i);
        if (p && p != pShown && (p->pRec->bPrivate != 0) == (pShown->pRec->bPrivate != 0) &&
            !wcsncmp(p->pRec->Head.szName, szName, EASYSET_NAME_LEN)) {
            ShowMessageStrBoxText(hDlg, 1, 4, 161, MB_ICONEXCLAMATION, szName, NULL);
            return FALSE;
        }
    }
    return TRUE;
}

/***********************************************************************
 *      CommitEditItemFields
 */
BOOL CommitEditItemFields(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    if (!pItem)
        return TRUE;
    if (!ValidateEditItemName(hDlg, pCtx)) {
        ListSetCurSel(hDlg, IDC_EASY_LIST, g_EditEasySetSel);
        DlgSetFocusCtrl(hDlg, IDC_EASY_NAME);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return FALSE;
    }
    EASYSETHEAD* h = &pItem->pRec->Head;
    GetDlgItemTextW(hDlg, IDC_EASY_NAME, h->szName, EASYSET_NAME_LEN);
    GetDlgItemTextW(hDlg, IDC_EASY_COMMENT, h->szComment, EASYSET_COMMENT_LEN);
    h->wIconShown = ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) == BST_CHECKED;
    int nIcon = ComboGetCurSel(hDlg, IDC_EASY_ICON_COMBO);
    h->wIconIndex = (WORD)(nIcon < 0 ? 0 : nIcon);
    if (EASYSETREC* pNew = RewriteEasySetHead(pItem->pRec))
        pItem->pRec = pNew;
    return TRUE;
}

static void AfterItemChange(HWND hDlg, PAGECTX* pCtx)
{
    DoConstraints(0, hDlg, s_hEditToolWnd, IDC_EASY_LIST, -1, 0);
    ShowEditItemFields(hDlg, GetShownEditItem(hDlg));
    UpdateEditControls(hDlg, pCtx);
    DrawEditPreview(hDlg, pCtx);
    DispHintControl(hDlg, pCtx, EDITEASYSET_DLG_ID);
    ShowEditItemSummary(hDlg, pCtx);
}

static void SelectEditItem(HWND hDlg, PAGECTX* pCtx)
{
    int nSel = ListGetCurSel(hDlg, IDC_EASY_LIST);
    if (nSel < 0 || nSel == g_EditEasySetSel)
        return;
    if (!CommitEditItemFields(hDlg, pCtx))
        return;
    g_EditEasySetSel = nSel;
    AfterItemChange(hDlg, pCtx);
}

void SelectEditItemAt(HWND hDlg, int nIndex)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    ListSetCurSel(hDlg, IDC_EASY_LIST, nIndex);
    g_EditEasySetSel = nIndex;
    AfterItemChange(hDlg, pCtx);
}

static void OnEditNameChanged(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    if (!pItem)
        return;
    GetDlgItemTextW(hDlg, IDC_EASY_NAME, pItem->pRec->Head.szName, EASYSET_NAME_LEN);
    BOOL bName = pItem->pRec->Head.szName[0] != 0;
    EnableDlgItem(hDlg, IDC_EASY_LIST, bName);
    EnableDlgItem(hDlg, IDOK, bName);
    UpdateEditControls(hDlg, pCtx);
    RedrawEditList(hDlg);
}

static void MoveEditItem(HWND hDlg, PAGECTX* pCtx, int nStep)
{
    int nSel = ListGetCurSel(hDlg, IDC_EASY_LIST), nTo = nSel + nStep;
    if (nSel < 0 || nTo < 0 || nTo >= ListGetCount(hDlg, IDC_EASY_LIST))
        return;
    HWND hList = GetDlgItem(hDlg, IDC_EASY_LIST);
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    LRESULT data = ListGetItemData(hDlg, IDC_EASY_LIST, nSel);
    WCHAR szText[EASYSET_NAME_LEN + 1] = L"";
    if (SendMessageW(hList, LB_GETTEXTLEN, nSel, 0) < (LRESULT)ARRAYSIZE(szText))
        ListGetText(hDlg, IDC_EASY_LIST, nSel, szText);
    ListSetItemData(hDlg, IDC_EASY_LIST, nSel, 0);
    ListDeleteString(hDlg, IDC_EASY_LIST, nSel);
    int i = ListInsertString(hDlg, IDC_EASY_LIST, nTo, szText);
    ListSetItemData(hDlg, IDC_EASY_LIST, i, data);
    ListSetCurSel(hDlg, IDC_EASY_LIST, i);
    g_EditEasySetSel = i;
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
    UpdateEditControls(hDlg, pCtx);
}

static void DeleteEditItem(HWND hDlg, PAGECTX* pCtx)
{
    int nSel = ListGetCurSel(hDlg, IDC_EASY_LIST);
    const EASYSETEDITITEM* pItem = EditItemAt(hDlg, nSel);
    if (!pItem || ShowMessageStrBoxText(hDlg, 5, 6, 300, MB_YESNO | MB_ICONQUESTION, pItem->pRec->Head.szName,
                                        NULL) != IDYES)
        return;
    ListDeleteString(hDlg, IDC_EASY_LIST, nSel);
    g_EditEasySetSel = -1;
    SetDlgItemTextW(hDlg, IDC_EASY_NAME, L"");
    SetDlgItemTextW(hDlg, IDC_EASY_COMMENT, L"");
    DoConstraints(0, hDlg, s_hEditToolWnd, IDC_EASY_LIST, -1, 0);
    int n = ListGetCount(hDlg, IDC_EASY_LIST);
    if (n > 0) {
        DlgSetFocusCtrl(hDlg, IDC_EASY_LIST);
        SelectEditItemAt(hDlg, nSel >= n ? n - 1 : nSel);
    } else {
        DlgSetFocusCtrl(hDlg, IDOK);
        UpdateEditControls(hDlg, pCtx);
        DrawEditPreview(hDlg, pCtx);
        DispHintControl(hDlg, pCtx, EDITEASYSET_DLG_ID);
    }
    UpdateEditCount(hDlg, pCtx);
}

static void OpenEditItemOptions(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    if (!pItem)
        return;
    EASYSETOPTPARAM param = {pCtx, &pItem->pRec->Head.RecallFlags};
    if (Popup_EasySetOptDlg(hDlg, &param) == 1)
        DrawEditPreview(hDlg, pCtx);
}

/***********************************************************************
 *      ToggleEditSettingsView
 *
 * Hides or shows the summary below button 1914; OK, Cancel and Help move
 * with it and the dialog's height follows.
 */
static void ToggleEditSettingsView(HWND hDlg)
{
    RECT rcDlg, rcTab, rcToggle, rcOK;
    GetWindowRect(hDlg, &rcDlg);
    GetWindowRect(GetDlgItem(hDlg, IDC_EASY_TABS), &rcTab);
    GetDlgItemRectInDlg(hDlg, IDC_EASY_SHOWSETTING, &rcToggle);
    GetDlgItemRectInDlg(hDlg, IDOK, &rcOK);
    RECT rcTabIn;
    GetDlgItemRectInDlg(hDlg, IDC_EASY_TABS, &rcTabIn);
    BOOL bShown = rcDlg.bottom > rcTab.bottom;
    int nButtonY = bShown ? rcToggle.top : rcTabIn.bottom + 5;
    for (int id : {IDOK, IDCANCEL, IDC_HELPBUTTON}) {
        RECT rc;
        GetDlgItemRectInDlg(hDlg, id, &rc);
        SetWindowPos(GetDlgItem(hDlg, id), NULL, rc.left, nButtonY, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    ShowWindow(GetDlgItem(hDlg, IDC_EASY_TABS), bShown ? SW_HIDE : SW_SHOW);
    ShowWindow(GetDlgItem(hDlg, IDC_EASY_SUMMARY), bShown ? SW_HIDE : SW_SHOW);
    POINT ptTop = {0, 0};
    ClientToScreen(hDlg, &ptTop);
    int nClientBottom = bShown ? rcToggle.bottom + 12 : nButtonY + (rcOK.bottom - rcOK.top) + 12;
    int nHeight = (ptTop.y - rcDlg.top) + nClientBottom + (GetSystemMetrics(SM_CYFIXEDFRAME));
    SetWindowPos(hDlg, NULL, 0, 0, rcDlg.right - rcDlg.left, nHeight, SWP_NOMOVE | SWP_NOZORDER);
    const DISPSTRREC* pRow = FindDispStrRow(g_DispEditEasySet, bShown ? "EditEasy_ShowSetting" : "EditEasy_HideSetting");
    if (pRow && pRow->szText[0])
        SetDlgItemTextW(hDlg, IDC_EASY_SHOWSETTING, pRow->szText);
}

/***********************************************************************
 *      ApplyEditEasySetList
 *
 * The new list is built whole from copies first and only then takes the
 * place of the sheet's list, so a copy that fails loses no preset.
 */
static void ApplyEditEasySetList(HWND hDlg, PAGECTX* pCtx)
{
    if (!CommitEditItemFields(hDlg, pCtx))
        return;
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    EASYSETLIST* pNew = NewEasySetList();
    if (!pList || !pNew) {
        FreeEasySetList(pNew);
        return;
    }
    int n = ListGetCount(hDlg, IDC_EASY_LIST);
    BOOL bWhole = TRUE;
    for (int i = 0; i < n && bWhole; i++) {
        const EASYSETEDITITEM* pItem = EditItemAt(hDlg, i);
        EASYSETREC* pCopy = pItem ? CopyEasySetRec(pItem->pRec) : NULL;
        if (!pCopy || !AppendEasySet(pNew, pCopy, pItem->pRec->bPrivate)) {
            FreeLocalIfSet(pCopy);
            bWhole = FALSE;
            break;
        }
        if (pItem->bCurrent)
            pNew->pCur = pCopy;
    }
    if (!bWhole) {
        FreeEasySetList(pNew);
        ShowMessageStrBox(hDlg, 1, 245, 0, MB_ICONEXCLAMATION, 0, 0);
        return;
    }
    FreeEasySetRecs(pList);
    pList->pFirst = pNew->pFirst;
    pList->pLast = pNew->pLast;
    pList->pCur = pNew->pCur;
    pNew->pFirst = pNew->pLast = pNew->pCur = NULL;
    FreeEasySetList(pNew);
    SaveSheetEasySets(pList, pCtx, TRUE, TRUE);
    EndDialog(hDlg, 1);
}

static BOOL FillEditList(HWND hDlg, PAGECTX* pCtx)
{
    const EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    for (const EASYSETREC* p = GetFirstEasySet(pList); p; p = p->pNext) {
        EASYSETEDITITEM* pItem = NewEditItem(CopyEasySetRec(p), p == GetCurEasySet(pList), pCtx);
        if (!pItem || AddEditItem(hDlg, pItem) < 0) {
            FreeEditItem(pItem);
            return FALSE;
        }
    }
    return TRUE;
}

static void InitEditEasySetDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, EDITEASYSET_DLG_ID);
    if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
        memcpy(pSaved, GetCtxOEMDev(pCtx), sizeof(OEMDEV));
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, EDITEASYSET_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispEditEasySet);
    ShowWindow(hDlg, SW_HIDE);
    ToggleEditSettingsView(hDlg);
    ShowWindow(hDlg, SW_SHOW);
    LoadEasyShowCaptions();
    FillSummaryTabs(GetDlgItem(hDlg, IDC_EASY_TABS));
    InitSummaryListView(GetDlgItem(hDlg, IDC_EASY_SUMMARY));
    s_hEditToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    EditLimitText(hDlg, IDC_EASY_NAME, 30);
    EditLimitText(hDlg, IDC_EASY_COMMENT, 255);
    if (!FillEditList(hDlg, pCtx)) {
        EndDialog(hDlg, 2);
        return;
    }
    if (FillEasySetIconCombo(hDlg, IDC_EASY_ICON_COMBO) > 0) {
        ComboSetCurSel(hDlg, IDC_EASY_ICON_COMBO, 0);
    } else {
        EnableDlgItem(hDlg, IDC_EASY_ICON_CHECK, FALSE);
        EnableDlgItem(hDlg, IDC_EASY_ICON_COMBO, FALSE);
    }
    int nFirst = 0, n = ListGetCount(hDlg, IDC_EASY_LIST);
    for (int i = 0; i < n; i++)
        if (const EASYSETEDITITEM* p = EditItemAt(hDlg, i))
            if (p->bCurrent) {
                nFirst = i;
                break;
            }
    g_EditEasySetSel = n ? nFirst : -1;
    ListSetCurSel(hDlg, IDC_EASY_LIST, g_EditEasySetSel);
    ShowEditItemFields(hDlg, GetShownEditItem(hDlg));
    DoConstraints(0, hDlg, s_hEditToolWnd, 0, -1, 0);
    UpdateEditControls(hDlg, pCtx);
    UpdateEditCount(hDlg, pCtx);
    DrawEditPreview(hDlg, pCtx);
    DispHintControl(hDlg, pCtx, EDITEASYSET_DLG_ID);
    ShowEditItemSummary(hDlg, pCtx);
    DlgSetFocusCtrl(hDlg, IDC_PREVIEW_FRAME);
}

static LRESULT OnEditCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    switch (LOWORD(wParam)) {
    case IDOK:
        ApplyEditEasySetList(hDlg, pCtx);
        return 1;
    case IDCANCEL:
        g_EditEasySetSel = -1;
        EndDialog(hDlg, 2);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 9645);
        return 1;
    case IDC_EASY_ICON_CHECK:
        if (pItem)
            pItem->pRec->Head.wIconShown = ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) == BST_CHECKED;
        UpdateEditControls(hDlg, pCtx);
        RedrawEditList(hDlg);
        return 1;
    case IDC_EASY_SHARING:
        if (pItem)
            pItem->pRec->bPrivate = ButtonGetCheck(hDlg, IDC_EASY_SHARING) != BST_CHECKED;
        DoConstraints(0, hDlg, s_hEditToolWnd, IDC_EASY_LIST, -1, 0);
        UpdateEditControls(hDlg, pCtx);
        UpdateEditCount(hDlg, pCtx);
        RedrawEditList(hDlg);
        return 1;
    case IDC_EASY_UP:
    case IDC_EASY_DOWN:
        MoveEditItem(hDlg, pCtx, LOWORD(wParam) == IDC_EASY_UP ? -1 : 1);
        return 1;
    case IDC_EASY_DELETE:
        DeleteEditItem(hDlg, pCtx);
        return 1;
    case IDC_EASY_IMPORT:
        ImportEditItem(hDlg, pCtx);
        return 1;
    case IDC_EASY_EXPORT:
        ExportEditItem(hDlg, pCtx);
        return 1;
    case IDC_EASY_OPTION:
        OpenEditItemOptions(hDlg, pCtx);
        return 1;
    case IDC_EASY_SHOWSETTING:
        ToggleEditSettingsView(hDlg);
        return 1;
    case IDC_EASY_ICON_COMBO:
        if (HIWORD(wParam) == CBN_SELENDOK && pItem && ComboGetCurSel(hDlg, IDC_EASY_ICON_COMBO) >= 0)
            pItem->pRec->Head.wIconIndex = (WORD)ComboGetCurSel(hDlg, IDC_EASY_ICON_COMBO);
        RedrawEditList(hDlg);
        return 1;
    case IDC_EASY_NAME:
        if (HIWORD(wParam) == EN_CHANGE)
            OnEditNameChanged(hDlg, pCtx);
        else if (HIWORD(wParam) == EN_UPDATE)
            CheckEditRuleRange(hDlg, pCtx, IDC_EASY_NAME, 0, 0, 0, 30);
        return 1;
    case IDC_EASY_COMMENT:
        if (HIWORD(wParam) == EN_UPDATE)
            CheckEditRuleRange(hDlg, pCtx, IDC_EASY_COMMENT, 0, 0, 0, 255);
        return 1;
    case IDC_EASY_LIST:
        if (HIWORD(wParam) == LBN_SELCHANGE)
            PostMessageW(hDlg, WM_EDITEASY_SELECT, 0, 0);
        return 1;
    }
    return 0;
}

static void OnEditDrawItem(HWND hDlg, PAGECTX* pCtx, WPARAM wParam, const DRAWITEMSTRUCT* pItem)
{
    switch (wParam) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        break;
    case IDC_PREVIEW:
        if (g_EditEasySetSel >= 0)
            DrawPagePreview(pItem->hDC, &pItem->rcItem, pCtx);
        break;
    case IDC_EASY_ICON_COMBO:
        DrawEasySetIconItem(hDlg, pItem);
        break;
    case IDC_EASY_LIST:
        DrawEasySetItem(hDlg, pItem, 0);
        if (pItem->itemAction == ODA_SELECT && (pItem->itemState & ODS_SELECTED) &&
            (int)pItem->itemID != g_EditEasySetSel)
            PostMessageW(hDlg, WM_EDITEASY_SELECT, 0, 0);
        break;
    case IDC_STOP_EASY_SHARING:
    case IDC_STOP_EASY_IMPORT:
        DrawStopInfoIcons(hDlg, (DWORD)wParam, pItem, g_StopIconTable);
        break;
    }
}

/***********************************************************************
 *      EditEasySetDlgProc
 */
INT_PTR CALLBACK EditEasySetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        InitEditEasySetDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    }
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    switch (uMsg) {
    case WM_COMMAND:
        return pCtx ? OnEditCommand(hDlg, pCtx, wParam) : 0;
    case WM_DRAWITEM:
        OnEditDrawItem(hDlg, pCtx, wParam, (const DRAWITEMSTRUCT*)lParam);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    case WM_EDITEASY_SELECT:
        if (pCtx)
            SelectEditItem(hDlg, pCtx);
        return 1;
    case WM_DELETEITEM:
        if (wParam == IDC_EASY_LIST)
            FreeEditItem((EASYSETEDITITEM*)((const DELETEITEMSTRUCT*)lParam)->itemData);
        return 1;
    case WM_NOTIFY: {
        const NMHDR* pnm = (const NMHDR*)lParam;
        if (pnm && pnm->idFrom == IDC_EASY_TABS && pnm->code == (UINT)TCN_SELCHANGE && pCtx)
            ShowEditItemSummary(hDlg, pCtx);
        return 0;
    }
    case WM_DESTROY:
        if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
            memcpy(GetCtxOEMDev(pCtx), pSaved, sizeof(OEMDEV));
        g_EditEasySetSel = -1;
        FreeEasyShowCaptions();
        s_hEditToolWnd = NULL;
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kEditEasySetHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kEditEasySetHelpMap);
        return 1;
    }
    return 0;
}

INT_PTR Popup_EditEasySetDlg(HWND hParent, PAGECTX* pCtx)
{
    return LaunchLibraryDialog(hParent, IDD_EDITEASYSET, EditEasySetDlgProc, (LPARAM)pCtx);
}
