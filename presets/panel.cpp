// The preset panel of every document page: the list of the sheet's presets
// (combo 1132), the save button (1133) and the edit button (1134). All pages
// of a sheet share one preset list, built when the first page opens.
#include "presets/presets.h"
#include "settings/easysetapply.h"
#include "settings/presetlists.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "core/core.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <stddef.h>
#include <string.h>

// Shared by all sheets of the process: the last page initialised sets them.
static BOOL g_EasySetUserDoc;
static BOOL g_EasySetKeyAbsent;

// The panel's own state inside the sheet's preset and overlay block.
struct EASYSETPANELSTATE {
    HWND hApplyOwner;     // the first page that handled an Apply
    DWORD dwAdmin;        // 0 not asked yet, 1 no administer access, 2 administer access
    DWORD dwKeyAbsent;    // 0 not asked yet, 1 the printer's key exists or is unknown, 2 it is absent
    DWORD dwListGen;      // counts the changes of the sheet's list; 0 before it is built
};
static_assert(sizeof(EASYSETPANELSTATE) <= sizeof(((PAGEDATA*)0)->byPresetOvlState), "fits the block");

static EASYSETPANELSTATE* PanelState(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (EASYSETPANELSTATE*)pData->byPresetOvlState : NULL;
}

EASYSETLIST* GetSheetEasySetList(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (EASYSETLIST*)pData->hEasySetList : NULL;
}

// Asked of the spooler once per sheet: a user's rights do not change while
// the sheet is open, and every refresh of the panel needs the answer.
BOOL IsSheetPrinterAdmin(const PAGECTX* pCtx)
{
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    if (pState && pState->dwAdmin)
        return pState->dwAdmin == 2;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    WCHAR szPrinter[MAX_PATH];
    BOOL bAdmin = hPrinter && hPrinter != INVALID_HANDLE_VALUE && GetPrnName(hPrinter, szPrinter, MAX_PATH) &&
                  IsPrinterAdminAccess(szPrinter);
    if (pState)
        pState->dwAdmin = bAdmin ? 2 : 1;
    return bAdmin;
}

// Every page lists the presets again when it next becomes active.
static void NoteEasySetListChanged(const PAGECTX* pCtx)
{
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    if (pState && !++pState->dwListGen)
        pState->dwListGen = 1;
}

static void InitEasySetPanel(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData)
        return;
    // The first page of a sheet loads its lists and asks after the printer's
    // key; the sheet's later pages take what it found.
    if (!pData->hEasySetList) {
        LoadSheetPresetLists(pCtx);
        pData->hEasySetList = BuildEasySetList(pCtx, g_VendorName);
        NoteEasySetListChanged(pCtx);
    }
    g_EasySetUserDoc = IsCtxUserDocument(pCtx);
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    if (!pState->dwKeyAbsent) {
        HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
        pState->dwKeyAbsent = hPrinter && hPrinter != INVALID_HANDLE_VALUE && IsPrinterKeyAbsent(hPrinter) ? 2 : 1;
    }
    g_EasySetKeyAbsent = pState->dwKeyAbsent == 2;
}

static void DestroyEasySetPanel(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData || !pData->hEasySetList)
        return;
    FreeEasySetList((EASYSETLIST*)pData->hEasySetList);
    pData->hEasySetList = NULL;
    NoteEasySetListChanged(pCtx);
    FreeSheetPresetLists(pCtx);
}

/***********************************************************************
 *      FillEasySetCombo
 *
 * One item per preset in list order, the record as item data, the
 * preset's comment as its hover text.
 */
void FillEasySetCombo(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    ClearEasySetTips(pList);
    ComboResetContent(hDlg, IDC_PRESET_COMBO);
    int i = 0;
    for (EASYSETREC* p = GetFirstEasySet(pList); p; p = p->pNext, i++) {
        int n = ComboInsertString(hDlg, IDC_PRESET_COMBO, i, p->Head.szName);
        if (n < 0)
            break;
        ComboSetItemData(hDlg, IDC_PRESET_COMBO, n, (LPARAM)p);
        AddEasySetTip(pList, n, p->Head.szComment);
    }
}

/***********************************************************************
 *      SelectEasySetComboItem
 *
 * The item of the current preset; without one the "Untitled" entry (item
 * data 0), added at the end when it is missing.
 */
void SelectEasySetComboItem(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    EASYSETREC* pCur = GetCurEasySet(pList);
    int n = ComboGetCount(hDlg, IDC_PRESET_COMBO);
    // The items follow the list's order: the current preset's place in the
    // list is tried first, and the items searched only when it is not there.
    int nAt = 0;
    for (const EASYSETREC* p = GetFirstEasySet(pList); pCur && p && p != pCur; p = p->pNext)
        nAt++;
    if (pCur && nAt < n && (EASYSETREC*)ComboGetItemData(hDlg, IDC_PRESET_COMBO, nAt) == pCur) {
        ComboSelectIfChanged(hDlg, IDC_PRESET_COMBO, nAt);
        return;
    }
    for (int i = 0; i < n; i++)
        if ((EASYSETREC*)ComboGetItemData(hDlg, IDC_PRESET_COMBO, i) == pCur) {
            ComboSelectIfChanged(hDlg, IDC_PRESET_COMBO, i);
            return;
        }
    if (pCur)
        return;
    int i = ComboInsertString(hDlg, IDC_PRESET_COMBO, n, g_UntitledPresetName);
    if (i >= 0) {
        ComboSetItemData(hDlg, IDC_PRESET_COMBO, i, 0);
        ComboSetCurSel(hDlg, IDC_PRESET_COMBO, i);
    }
}

/***********************************************************************
 *      UpdateEasySetButtons
 *
 * Saving is offered only for "Untitled" settings and within the limits
 * of the stores the user may write. This never enables the edit button.
 */
void UpdateEasySetButtons(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    int nSel = ComboGetCurSel(hDlg, IDC_PRESET_COMBO);
    BOOL bUntitled = nSel >= 0 && ComboGetItemData(hDlg, IDC_PRESET_COMBO, nSel) == 0;
    BOOL bSave = FALSE;
    if (bUntitled && pList)
        bSave = IsSheetPrinterAdmin(pCtx) ? CountEasySet(pList) < EASYSET_MAX_ALL
                                          : CountPrivateEasySet(pList) < EASYSET_MAX_PRIVATE;
    EnableDlgItem(hDlg, IDC_PRESET_SAVE, bSave);
    if (g_EasySetUserDoc && g_EasySetKeyAbsent) {
        EnableDlgItem(hDlg, IDC_PRESET_SAVE, FALSE);
        EnableDlgItem(hDlg, IDC_PRESET_EDIT, FALSE);
    }
}

// What a page shows when it becomes active. The presets are listed again
// only when the sheet's list may have changed since this page last listed
// them (emptying and filling the combo box costs a message per item and a
// repaint); the result is the same as listing them again: the current
// preset selected, and an "Untitled" entry only while none is current.
static void RefreshEasySetPanelOnActivate(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    HWND hCombo = GetDlgItem(hDlg, IDC_PRESET_COMBO);
    if (!pState || !hCombo || !pState->dwListGen ||
        (DWORD)GetWindowLongPtrW(hCombo, GWLP_USERDATA) != pState->dwListGen) {
        RefreshEasySetPanel(hDlg, pCtx);
        return;
    }
    int nLast = ComboGetCount(hDlg, IDC_PRESET_COMBO) - 1;
    if (GetCurEasySet(GetSheetEasySetList(pCtx)) && nLast >= 0 &&
        ComboGetItemData(hDlg, IDC_PRESET_COMBO, nLast) == 0)
        SendMessageW(hCombo, CB_DELETESTRING, (WPARAM)nLast, 0);
    SelectEasySetComboItem(hDlg, pCtx);
    UpdateEasySetButtons(hDlg, pCtx);
}

// The combo box is filled without drawing; it is drawn once afterwards.
void RefreshEasySetPanel(HWND hDlg, PAGECTX* pCtx)
{
    HWND hCombo = GetDlgItem(hDlg, IDC_PRESET_COMBO);
    SendMessageW(hCombo, WM_SETREDRAW, FALSE, 0);
    FillEasySetCombo(hDlg, pCtx);
    SelectEasySetComboItem(hDlg, pCtx);
    SendMessageW(hCombo, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hCombo, NULL, TRUE);
    UpdateEasySetButtons(hDlg, pCtx);
    // The combo box remembers which state of the list it shows.
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    if (hCombo && pState)
        SetWindowLongPtrW(hCombo, GWLP_USERDATA, (LONG_PTR)pState->dwListGen);
}

/***********************************************************************
 *      MarkEasySetUntitled
 *
 * Nothing without the page's context or without the sheet's preset list.
 */
void MarkEasySetUntitled(HWND hDlg, OEMDEV* pDev)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    if (!pDev || !pList)
        return;
    pDev->nEasySetState = EASYSET_STATE_UNTITLED;
    ZeroMemory(pDev->szEasySetName, sizeof(pDev->szEasySetName));
    SelectEasySetByIndex(pList, -1);
    SelectEasySetComboItem(hDlg, pCtx);
    UpdateEasySetButtons(hDlg, pCtx);
}

/***********************************************************************
 *      SyncOEMDevEasySetName
 *
 * The devmode names the list's current preset; a change is reported to
 * the sheet.
 */
void SyncOEMDevEasySetName(OEMDEV* pDev, HWND hDlg, const EASYSETLIST* pList)
{
    if (!pDev)
        return;
    const EASYSETREC* pCur = GetCurEasySet(pList);
    BYTE byState = !pCur ? EASYSET_STATE_UNTITLED
                   : pCur->bDefault ? EASYSET_STATE_DEFAULT
                   : pCur->bPrivate ? EASYSET_STATE_PRIVATE : EASYSET_STATE_SHARED;
    const WCHAR* pszName = pCur && !pCur->bDefault ? pCur->Head.szName : L"";
    if (pDev->nEasySetState == byState &&
        (!pCur || !wcsncmp(pDev->szEasySetName, pszName, EASYSET_NAME_LEN)))
        return;
    ZeroMemory(pDev->szEasySetName, sizeof(pDev->szEasySetName));
    pDev->nEasySetState = byState;
    lstrcpynW(pDev->szEasySetName, pszName, EASYSET_NAME_LEN);
    PropSheet_Changed(GetParent(hDlg), hDlg);
}

// A preset chosen from the list: applied, then the page re-reads its
// controls from the devmode through its own activation handler.
static void OnEasySetSelected(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    EASYSETREC* pRec = SelectEasySetByIndex(pList, ComboGetCurSel(hDlg, IDC_PRESET_COMBO));
    if (pRec) {
        ApplyEasySet(pRec, pCtx);
        if (!IsFullUISheet(pCtx))
            SyncHostItemsFromOEMDev(hDlg, pCtx);
        PropSheet_Changed(GetParent(hDlg), hDlg);
    }
    NMHDR nm = {NULL, 0, (UINT)PSN_SETACTIVE};
    SendMessageW(hDlg, WM_NOTIFY, 0, (LPARAM)&nm);
    InvalidateWnd(hDlg);
}

static void OnSaveEasySetClicked(HWND hDlg, PAGECTX* pCtx)
{
    NMHDR nm = {GetParent(hDlg), 0, (UINT)PSN_KILLACTIVE};
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 0);
    if (SendMessageW(hDlg, WM_NOTIFY, 0, (LPARAM)&nm) && GetWindowLongPtrW(hDlg, DWLP_MSGRESULT))
        return;
    INT_PTR nResult = Popup_SaveEasySetDlg(hDlg, pCtx);
    NoteEasySetListChanged(pCtx);
    if (nResult != 1)
        return;
    SyncOEMDevEasySetName(GetCtxOEMDev(pCtx), hDlg, GetSheetEasySetList(pCtx));
    RefreshEasySetPanel(hDlg, pCtx);
    SetFocus(hDlg);
}

static void OnEditEasySetClicked(HWND hDlg, PAGECTX* pCtx)
{
    INT_PTR nResult = Popup_EditEasySetDlg(hDlg, pCtx);
    NoteEasySetListChanged(pCtx);
    if (nResult != 1)
        return;
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    SyncOEMDevEasySetName(GetCtxOEMDev(pCtx), hDlg, pList);
    ResolveCurEasySet(pList, pCtx, 0);
    RefreshEasySetPanel(hDlg, pCtx);
}

// Only the first page that handles an Apply writes the order and the
// sheet's lists, at this and every later Apply.
static void SaveEasySetPanelOnApply(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETPANELSTATE* pState = PanelState(pCtx);
    if (!pState)
        return;
    if (!pState->hApplyOwner)
        pState->hApplyOwner = hDlg;
    if (pState->hApplyOwner != hDlg)
        return;
    WCHAR szPrinter[MAX_PATH], szDriver[MAX_PATH];
    if (GetSheetPrinterNames(pCtx, szPrinter, MAX_PATH, szDriver, MAX_PATH))
        SaveEasySetOrder(GetSheetEasySetList(pCtx), g_VendorName, szPrinter, szDriver);
    SaveSheetPresetLists(pCtx);
}

/***********************************************************************
 *      EasySetPanelProc
 *
 * The prologue runs the common combo behaviour on every message of a
 * document page, so the panel does not run it again.
 */
void EasySetPanelProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        InitEasySetPanel(hDlg, (PAGECTX*)lParam);
        return;
    }
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx)
        return;
    switch (uMsg) {
    case WM_DESTROY:
        DestroyEasySetPanel(pCtx);
        break;
    case WM_DRAWITEM:
        if (wParam == IDC_PRESET_COMBO)
            DrawEasySetItem(hDlg, (const DRAWITEMSTRUCT*)lParam, 1);
        break;
    case WM_NOTIFY: {
        const NMHDR* pnm = (const NMHDR*)lParam;
        if (pnm && pnm->code == (UINT)PSN_APPLY)
            SaveEasySetPanelOnApply(hDlg, pCtx);
        else if (pnm && pnm->code == (UINT)PSN_SETACTIVE)
            RefreshEasySetPanelOnActivate(hDlg, pCtx);
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_PRESET_COMBO)
            DoEasySetComboTipMsg(hDlg, wParam, lParam);
        if (wParam == IDC_PRESET_SAVE)
            OnSaveEasySetClicked(hDlg, pCtx);
        else if (wParam == IDC_PRESET_EDIT)
            OnEditEasySetClicked(hDlg, pCtx);
        else if (LOWORD(wParam) == IDC_PRESET_COMBO && HIWORD(wParam) == CBN_SELENDOK)
            OnEasySetSelected(hDlg, pCtx);
        break;
    }
}

void RegisterEasySetPanel(void)
{
    SetPresetPanelProc(EasySetPanelProc);
}
