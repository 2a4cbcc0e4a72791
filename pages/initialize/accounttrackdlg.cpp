// The account-track dialog of the Initialize page: the department the job
// is counted to and its password, shown in a masked edit and stored only
// enciphered.
#include "pages/initialize/initialize.h"
#include "pages/auth/auth.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/sheet/templateid.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

constexpr DWORD ACCOUNTTRACK_DLG_ID = 160;
constexpr int DEPT_MAX = 8;
constexpr int DEPTPASS_READ = 72;

static const HELPIDMAP kAccountTrackHelpMap[] = {
    {1876, 13150}, {1870, 13150}, {1340, 13160}, {2029, 13160}, {1032, 9510},
    {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

static const int kAccountTrackLockList[] = {1876, 1870, 1340, 2029, 1032};

static void ShowAccountFields(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    char szDept[DEPT_MAX + 1];
    lstrcpynA(szDept, pDev->szDepartmentName, DEPT_MAX + 1);
    SetDlgItemTextA(hDlg, IDC_AU_DEPT_EDIT, szDept);
    ShowStoredPassword(hDlg, IDC_AU_DEPTPASS_EDIT, GetCtxPrinterHandle(pCtx), pDev->byDepartmentPassword,
                       pDev->nDepartmentPasswordLen, sizeof(pDev->byDepartmentPassword));
}

static void LockAccountTrack(HWND hDlg, const PAGECTX* pCtx)
{
    if (!CanChangeDocSettings(pCtx))
        for (int id : kAccountTrackLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitAccountTrackDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, ACCOUNTTRACK_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, ACCOUNTTRACK_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispAccountTrackSetting);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, ACCOUNTTRACK_DLG_ID);
    LimitEditByRule(hDlg, pCtx, IDC_AU_DEPT_EDIT, DEPT_MAX);
    LimitEditByRule(hDlg, pCtx, IDC_AU_DEPTPASS_EDIT, DEPT_MAX);
    KeepDialogUndoPoint(pCtx);
    if (const OEMDEV* pDev = GetCtxOEMDev(pCtx))
        ShowAccountFields(hDlg, pCtx, pDev);
    LockAccountTrack(hDlg, pCtx);
}

static LRESULT OnAccountTrackOK(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    if (!CheckEditRuleText(hDlg, pCtx, IDC_AU_DEPT_EDIT, 0, 0, 0, DEPT_MAX) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_AU_DEPTPASS_EDIT, 0, 0, 0, DEPT_MAX))
        return 0;
    ZeroMemory(pDev->szDepartmentName, sizeof(pDev->szDepartmentName));
    GetDlgItemTextA(hDlg, IDC_AU_DEPT_EDIT, pDev->szDepartmentName, sizeof(pDev->szDepartmentName));
    StoreTypedPassword(hDlg, IDC_AU_DEPTPASS_EDIT, GetCtxPrinterHandle(pCtx), pDev->byDepartmentPassword,
                       &pDev->nDepartmentPasswordLen, sizeof(pDev->byDepartmentPassword), DEPTPASS_READ);
    EndDialog(hDlg, IDOK);
    return 1;
}

// The department and its password of the sheet's default devmode.
static LRESULT OnAccountTrackDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!pDef)
        return 1;
    CopyMemory(pDev->szDepartmentName, pDef->szDepartmentName, sizeof(pDev->szDepartmentName));
    CopyMemory(pDev->byDepartmentPassword, pDef->byDepartmentPassword, sizeof(pDev->byDepartmentPassword));
    pDev->nDepartmentPasswordLen = pDef->nDepartmentPasswordLen;
    ShowAccountFields(hDlg, pCtx, pDev);
    LockAccountTrack(hDlg, pCtx);
    return 1;
}

static LRESULT OnAccountTrackCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    case IDOK:
        return OnAccountTrackOK(hDlg, pCtx, pDev);
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 13140);
        return 0;
    case IDC_DEFAULT:
        return OnAccountTrackDefault(hDlg, pCtx, pDev);
    case MAKEWPARAM(IDC_AU_DEPT_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_AU_DEPT_EDIT, 0, 0, 0, DEPT_MAX);
    case MAKEWPARAM(IDC_AU_DEPTPASS_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_AU_DEPTPASS_EDIT, 0, 0, 0, DEPT_MAX);
    }
    return 0;
}

/***********************************************************************
 *  AccountTrackSettingDlgProc
 */
static INT_PTR CALLBACK AccountTrackSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(ACCOUNTTRACK_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitAccountTrackDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnAccountTrackCommand(hDlg, wParam);
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lParam)->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, (DRAWITEMSTRUCT*)lParam);
            return 1;
        }
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kAccountTrackHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kAccountTrackHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

INT_PTR Popup_AccountTrackSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_ACCOUNTTRACKSETTING, AccountTrackSettingDlgProc, lParam);
}
