// The save dialog: the sheet's current settings become a new shared or
// private preset with a name, a comment and an icon, stored at once.
#include "presets/presets.h"
#include "settings/easysetapply.h"
#include "framework/framework.h"
#include "checker/cstcheck.h"
#include "core/rules/editrules.h"
#include "core/model/disptables.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

// Builds a preset record from the dialog's fields and the sheet's current devmode, links it into
// the sheet's preset list and writes the list out. OnSaveEasySetOK checks the fields and stays in
// the dialog on a refusal; StoreNewEasySet then takes over the record and undoes the linking if
// the write fails. The dialog ends with 1 after a successful store, so the caller can tell that
// the list has a new current preset.
static const HELPIDMAP kSaveEasySetHelpMap[] = {
    {1900, 9600}, {1901, 9600}, {1905, 9610}, {1906, 9610}, {1904, 9620}, {1902, 9630}, {1903, 9630}, {0, 0},
};

// The dialog's tooltip window, kept for the constraint checker.
static HWND s_hSaveToolWnd;

static void InitSaveEasySetDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, SAVEEASYSET_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, SAVEEASYSET_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispSaveEasySet);
    s_hSaveToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    DoConstraints(0, hDlg, s_hSaveToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, SAVEEASYSET_DLG_ID);
    LimitEditByRule(hDlg, pCtx, IDC_EASY_NAME, 30);
    LimitEditByRule(hDlg, pCtx, IDC_EASY_COMMENT, 255);

    const EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    // The sharing box starts from who the user is and where there is room. An administrator with
    // room in both scopes gets it checked and free to change; with the shared scope full it is
    // fixed at private, with just the private scope full at shared. Other users are fixed at
    // private.
    BOOL bCheck = FALSE, bEnable = FALSE;
    if (IsSheetPrinterAdmin(pCtx)) {
        if (CountSharedEasySet(pList) >= EASYSET_MAX_SHARED)
            bCheck = FALSE;
        else if (CountPrivateEasySet(pList) >= EASYSET_MAX_PRIVATE)
            bCheck = TRUE;
        else
            bCheck = bEnable = TRUE;
    }
    ButtonSetCheck(hDlg, IDC_EASY_SHARING, bCheck ? BST_CHECKED : BST_UNCHECKED);
    EnableDlgItem(hDlg, IDC_EASY_SHARING, bEnable);

    int n = FillEasySetIconCombo(hDlg, IDC_EASY_ICON_COMBO);
    if (n > 0) {
        // With 57 or more icons the item at index 56 is preselected, otherwise the first: 57 icons
        // give 56, 40 give 0.
        ComboSetCurSel(hDlg, IDC_EASY_ICON_COMBO, n >= 57 ? 56 : 0);
        ButtonSetCheck(hDlg, IDC_EASY_ICON_CHECK, BST_CHECKED);
    } else {
        EnableDlgItem(hDlg, IDC_EASY_ICON_CHECK, FALSE);
        EnableDlgItem(hDlg, IDC_EASY_ICON_COMBO, FALSE);
    }
    if (ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) != BST_CHECKED)
        EnableDlgItem(hDlg, IDC_EASY_ICON_COMBO, FALSE);
}

// The new preset leaves the list again when its store could not be
// written, so that the panel lists only what is stored.
static BOOL StoreNewEasySet(HWND hDlg, PAGECTX* pCtx, EASYSETLIST* pList, EASYSETREC* pRec, DWORD bPrivate)
{
    // Takes over pRec: the list holds it on success, and on failure it is freed here, so the
    // caller must not touch it again. The old current preset is remembered for the way back.
    EASYSETREC* pOldCur = GetCurEasySet(pList);
    if (!AppendEasySet(pList, pRec, bPrivate)) {
        FreeLocalIfSet(pRec);
        return FALSE;
    }
    SelectEasySet(pList, pRec);
    if (SaveSheetEasySets(pList, pCtx, !bPrivate, bPrivate))
        return TRUE;
    // Unlinking from the tail relies on AppendEasySet having put the record last. It must happen
    // before the record is freed, and pCur must go back as well, or the list would keep pointers
    // to freed memory.
    pList->pLast = pRec->pPrev;
    if (pRec->pPrev)
        pRec->pPrev->pNext = NULL;
    else
        pList->pFirst = NULL;
    pList->pCur = pOldCur;
    FreeLocalIfSet(pRec);
    // The order may already name the preset; it is written again without it.
    SaveSheetEasySets(pList, pCtx, FALSE, FALSE);
    ShowMessageStrBox(hDlg, 1, 245, 0, MB_ICONEXCLAMATION, 0, 0);
    return FALSE;
}

static void OnSaveEasySetOK(HWND hDlg, PAGECTX* pCtx)
{
    EASYSETLIST* pList = GetSheetEasySetList(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pList || !pDev)
        return;
    if (!CheckEditRuleText(hDlg, pCtx, IDC_EASY_NAME, 0, 0, 0, 30) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_EASY_COMMENT, 0, 0, 0, 255))
        return;
    // A cleared sharing box means private; the choice goes into the duplicate test as well as the
    // store.
    DWORD bPrivate = ButtonGetCheck(hDlg, IDC_EASY_SHARING) != BST_CHECKED;
    WCHAR szName[EASYSET_NAME_LEN] = L"", szComment[EASYSET_COMMENT_LEN] = L"";
    GetDlgItemTextW(hDlg, IDC_EASY_NAME, szName, EASYSET_NAME_LEN);
    if (!szName[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 100, MB_ICONEXCLAMATION, 0, 0);
        DlgSetFocusCtrl(hDlg, IDC_EASY_NAME);
        return;
    }
    if (FindEasySetByName(pList, szName, bPrivate)) {
        ShowMessageStrBoxText(hDlg, 1, 4, 160, MB_ICONEXCLAMATION, szName, NULL);
        DlgSetFocusCtrl(hDlg, IDC_EASY_NAME);
        return;
    }
    GetDlgItemTextW(hDlg, IDC_EASY_COMMENT, szComment, EASYSET_COMMENT_LEN);
    WORD wIconShown = ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) == BST_CHECKED;
    int nIcon = ComboGetCurSel(hDlg, IDC_EASY_ICON_COMBO);
    // An icon must be chosen when it is to be shown. With the box cleared, a selection of -1 is
    // allowed and stored as icon 0.
    if (nIcon < 0 && wIconShown) {
        DlgSetFocusCtrl(hDlg, IDC_EASY_ICON_COMBO);
        return;
    }
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    WCHAR szPrinter[MAX_PATH] = L"";
    GetPrnName(hPrinter, szPrinter, MAX_PATH);
    EASYSETREC* pRec = CreateEasySetRec(szName, szComment, &g_EasySetRecallFlags, 0, wIconShown,
                                        (WORD)(nIcon < 0 ? 0 : nIcon), hPrinter, szPrinter, pDev, pCtx);
    // On failure nothing is left to free here, and the dialog stays open for another try.
    if (!pRec || !StoreNewEasySet(hDlg, pCtx, pList, pRec, bPrivate))
        return;
    EndDialog(hDlg, 1);
}

/***********************************************************************
 *      SaveEasySetDlgProc
 */
INT_PTR CALLBACK SaveEasySetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(SAVEEASYSET_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    // WM_INITDIALOG brings the page context in lParam; later messages look it up from the window.
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitSaveEasySetDlg(hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            OnSaveEasySetOK(hDlg, pCtx);
            return 1;
        case IDCANCEL:
            EndDialog(hDlg, 2);
            return 1;
        case IDC_HELPBUTTON:
            ShowHelp(hDlg, HELP_CONTEXT, 9595);
            return 1;
        case IDC_EASY_ICON_CHECK:
            if (HIWORD(wParam) == BN_CLICKED)
                EnableDlgItem(hDlg, IDC_EASY_ICON_COMBO, ButtonGetCheck(hDlg, IDC_EASY_ICON_CHECK) == BST_CHECKED);
            return 1;
        case IDC_EASY_NAME:
        case IDC_EASY_COMMENT:
            // EN_UPDATE comes before the edit control redraws, so the check runs before the new
            // text is shown.
            if (HIWORD(wParam) == EN_UPDATE)
                CheckEditRuleRange(hDlg, pCtx, LOWORD(wParam), 0, 0, 0, LOWORD(wParam) == IDC_EASY_NAME ? 30 : 255);
            return 1;
        }
        return 0;
    case WM_DRAWITEM:
        if (wParam == IDC_EASY_ICON_COMBO)
            DrawEasySetIconItem(hDlg, (const DRAWITEMSTRUCT*)lParam);
        else if (wParam == IDC_STOP_SAVE_SHARING)
            DrawStopInfoIcons(hDlg, IDC_STOP_SAVE_SHARING, (const DRAWITEMSTRUCT*)lParam, g_StopIconTable);
        // A dialog procedure passes a message's result through DWLP_MSGRESULT; the 1 it returns
        // merely says the message was handled.
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kSaveEasySetHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kSaveEasySetHelpMap);
        return 1;
    case WM_DESTROY:
        s_hSaveToolWnd = NULL;
        return 0;
    }
    return 0;
}

INT_PTR Popup_SaveEasySetDlg(HWND hParent, PAGECTX* pCtx)
{
    return LaunchLibraryDialog(hParent, IDD_SAVEEASYSET, SaveEasySetDlgProc, (LPARAM)pCtx);
}
