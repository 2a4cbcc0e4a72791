// The date and time format dialog: the date format, whether the time
// follows it and in which format, with a sample of the stamp's text. It
// edits the format record the sheet's selector names, in place; Cancel puts
// the whole private devmode back as it was when the dialog opened.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/datetime.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// The id the device-data library's hook knows the dialog by.
constexpr DWORD DTF_HOOK_ID = 151;
constexpr DWORD DTF_HELP_TOPIC = 5900;

static const HELPIDMAP kFmtHelpMap[] = {
    {IDC_DTF_DATE_LABEL, 5910}, {IDC_DTF_DATE_COMBO, 5910}, {IDC_DTF_TIME_CHECK, 5920},
    {IDC_DTF_TIME_COMBO, 5920}, {IDC_DTF_SAMPLE_LABEL, 5930}, {IDC_DTF_SAMPLE, 5930},
    {IDC_DEFAULT, 9510},        {0, 0},
};

static const int kFmtLockList[] = {
    IDC_DTF_DATE_LABEL, IDC_DTF_DATE_COMBO, IDC_DTF_TIME_CHECK, IDC_DTF_TIME_COMBO,
    IDC_DTF_SAMPLE_LABEL, IDC_DTF_SAMPLE, IDC_DEFAULT,
};

// The whole private devmode as the dialog found it. The dialog is modal,
// so one copy serves the process; it is its own and not the sheet's spare
// copy, which the stamp dialog that opens this one holds.
static OEMDEV s_FmtSavedDev;

static void FillFormatCombo(HWND hDlg, int nId, const OPTTBLREC* pTable)
{
    ComboResetContent(hDlg, nId);
    for (const OPTTBLREC* p = pTable; p->hdr.szKeyword[0]; p++) {
        int n = ComboAddString(hDlg, nId, 0, p->szText);
        if (n >= 0)
            ComboSetItemData(hDlg, nId, n, (LPARAM)p);
    }
}

static const OPTTBLREC* SelectedRow(HWND hDlg, int nId)
{
    int nSel = ComboGetCurSel(hDlg, nId);
    if (nSel < 0)
        return NULL;
    LRESULT r = ComboGetItemData(hDlg, nId, nSel);
    return r == CB_ERR ? NULL : (const OPTTBLREC*)r;
}

// The item whose row has the code, or no selection.
static void SelectCode(HWND hDlg, int nId, DWORD dwCode)
{
    int n = ComboGetCount(hDlg, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r != CB_ERR && r && ((const OPTTBLREC*)r)->hdr.dwValue == dwCode)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

static void ShowFormat(HWND hDlg, const DATETIMEFMT* pFmt)
{
    SelectCode(hDlg, IDC_DTF_DATE_COMBO, pFmt->wDateFormat);
    SelectCode(hDlg, IDC_DTF_TIME_COMBO, pFmt->wTimeFormat);
    ButtonSetCheck(hDlg, IDC_DTF_TIME_CHECK, pFmt->bTimeFormat ? BST_CHECKED : BST_UNCHECKED);
}

// The sample from the lists' selections, and the states: the time list
// only while the time is printed, nothing when the user may not change
// the document's settings.
static void UpdateFmtSample(HWND hDlg, PAGECTX* pCtx, const DATETIMEFMT* pFmt)
{
    const OPTTBLREC* pDate = SelectedRow(hDlg, IDC_DTF_DATE_COMBO);
    const OPTTBLREC* pTime = SelectedRow(hDlg, IDC_DTF_TIME_COMBO);
    BOOL bTime = ButtonGetCheck(hDlg, IDC_DTF_TIME_CHECK) == BST_CHECKED;
    WCHAR szSample[DATETIME_SAMPLE_CCH];
    JoinDateTimeSample(pDate ? pDate->szText : NULL, bTime && pTime ? pTime->szText : NULL, szSample,
                       ARRAYSIZE(szSample));
    SetDlgItemTextW(hDlg, IDC_DTF_SAMPLE, szSample);
    EnableDlgItem(hDlg, IDC_DTF_TIME_COMBO, pFmt->bTimeFormat != 0);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kFmtLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitFormatDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_DATETIMEFMT, pCtx);
    ReplaceDlgDispString(hDlg, g_DispDateTimeFormat);
    AttachPageToolWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    DATETIMEFMT* pFmt = GetEditedDateTimeFmt(pCtx);
    if (!pDev || !pFmt)
        return;
    CopyMemory(&s_FmtSavedDev, pDev, sizeof(OEMDEV));
    FillFormatCombo(hDlg, IDC_DTF_DATE_COMBO, g_OptDateFormat);
    FillFormatCombo(hDlg, IDC_DTF_TIME_COMBO, g_OptTimeFormat);
    ShowFormat(hDlg, pFmt);
    UpdateFmtSample(hDlg, pCtx, pFmt);
}

// A list or the check box under the constraint checker: a refusal puts the
// old value back and shows it.
static void OnFormatChange(HWND hDlg, PAGECTX* pCtx, DATETIMEFMT* pFmt, int nId)
{
    const DATETIMEFMT old = *pFmt;
    if (nId == IDC_DTF_TIME_CHECK) {
        pFmt->bTimeFormat = ButtonGetCheck(hDlg, IDC_DTF_TIME_CHECK) == BST_CHECKED ? 1 : 0;
    } else {
        const OPTTBLREC* pRow = SelectedRow(hDlg, nId);
        if (pRow && nId == IDC_DTF_DATE_COMBO)
            pFmt->wDateFormat = (WORD)pRow->hdr.dwValue;
        else if (pRow)
            pFmt->wTimeFormat = (WORD)pRow->hdr.dwValue;
    }
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), (DWORD)nId, -1, 0);
    if (r == CST_DECLINED || r == CST_CONFLICT) {
        *pFmt = old;
        ShowFormat(hDlg, pFmt);
    }
    UpdateFmtSample(hDlg, pCtx, pFmt);
}

// OK keeps the lists' choices; a list the user must still choose in keeps
// the dialog open with the focus on it. The time list counts only while
// the time is printed: a list the user cannot reach never holds the
// dialog, and its record field stays as it was.
static BOOL StoreFormat(HWND hDlg, DATETIMEFMT* pFmt)
{
    const OPTTBLREC* pDate = SelectedRow(hDlg, IDC_DTF_DATE_COMBO);
    BOOL bTime = ButtonGetCheck(hDlg, IDC_DTF_TIME_CHECK) == BST_CHECKED;
    BOOL bDateOpen = IsWindowEnabled(GetDlgItem(hDlg, IDC_DTF_DATE_COMBO));
    if (!pDate && bDateOpen) {
        DlgSetFocusCtrl(hDlg, IDC_DTF_DATE_COMBO);
        return FALSE;
    }
    if (pDate)
        pFmt->wDateFormat = (WORD)pDate->hdr.dwValue;
    const OPTTBLREC* pTime = SelectedRow(hDlg, IDC_DTF_TIME_COMBO);
    BOOL bTimeOpen = bTime && IsWindowEnabled(GetDlgItem(hDlg, IDC_DTF_TIME_COMBO));
    if (!pTime && bTimeOpen) {
        DlgSetFocusCtrl(hDlg, IDC_DTF_TIME_COMBO);
        return FALSE;
    }
    if (pTime)
        pFmt->wTimeFormat = (WORD)pTime->hdr.dwValue;
    pFmt->bTimeFormat = bTime ? 1 : 0;
    return TRUE;
}

static LRESULT OnFormatCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    DATETIMEFMT* pFmt = GetEditedDateTimeFmt(pCtx);
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    if (!pDev || !pFmt) {
        if (nId == IDOK || nId == IDCANCEL)
            EndDialog(hDlg, nId);
        return 0;
    }
    switch (nId) {
    case IDC_DTF_DATE_COMBO:
    case IDC_DTF_TIME_COMBO:
        if (nCode != CBN_SELENDOK)
            return 0;
        OnFormatChange(hDlg, pCtx, pFmt, nId);
        return 1;
    case IDC_DTF_TIME_CHECK:
        if (nCode != BN_CLICKED)
            return 0;
        OnFormatChange(hDlg, pCtx, pFmt, nId);
        return 1;
    case IDC_DEFAULT: {
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        const PAGEDATA* pData = GetCtxPageData(pCtx);
        const DATETIMEFMT* pDef = SelectDateTimeFmt(GetCtxDefOEMDev(pCtx), pData ? pData->nDateTimeTarget : 0);
        if (pDef)
            *pFmt = *pDef;
        FillFormatCombo(hDlg, IDC_DTF_DATE_COMBO, g_OptDateFormat);
        FillFormatCombo(hDlg, IDC_DTF_TIME_COMBO, g_OptTimeFormat);
        ShowFormat(hDlg, pFmt);
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        UpdateFmtSample(hDlg, pCtx, pFmt);
        return 1;
    }
    case IDOK:
        if (StoreFormat(hDlg, pFmt))
            EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        CopyMemory(pDev, &s_FmtSavedDev, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, DTF_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  DateTimeFormatDlgProc
 */
INT_PTR CALLBACK DateTimeFormatDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(DTF_HOOK_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitFormatDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnFormatCommand(hDlg, wParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kFmtHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kFmtHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Popup_DateTimeFormatDlg
 *
 * Opens the format dialog over hParent on the page's context; 1 after OK,
 * 2 after Cancel.
 */
INT_PTR Popup_DateTimeFormatDlg(HWND hParent, PAGECTX* pCtx)
{
    return LaunchLibraryDialog(hParent, IDD_DATETIMEFMT, DateTimeFormatDlgProc, (LPARAM)pCtx);
}
