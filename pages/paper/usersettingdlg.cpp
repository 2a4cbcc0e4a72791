// The user settings dialog: the logon name of the user, the job name (the
// document's or a custom one) and the secure-print password, stored
// enciphered in the private devmode.
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/ciphers/encinfo.h"
#include "framework/framework.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

static const DWORD USERSETTING_DLG_ID = 131;
constexpr int JOBNAME_MAX = 64;
constexpr int USERNAME_AREA = 81;

static const HELPIDMAP kUserSettingHelpMap[] = {
    {1413, 1300}, {1414, 1300}, {1416, 1300}, {1417, 1300}, {1420, 1310}, {2027, 1310}, {1422, 1310},
    {1418, 1320}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

static const int kUserSettingLockList[] = {1413, 1414, 1416, 1420, 2027, 1422, 1418, 1032};

// The tooltip window of the dialog, and whether the template or the device
// data hook left the password edit enabled when it opened.
static HWND s_hSubDlgToolWnd;
static BOOL s_bPasswordEnabled;

// The 81-byte ANSI area the user's logon name goes to.
static char* GetUserNameArea(PAGECTX* pCtx)
{
    if (IsFullUISheet(pCtx))
        return (char*)GetCtxDevOptionExt(pCtx);
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    if (!pBlock)
        return NULL;
    return (char*)pBlock + 1956;
}

static void ShowUserName(HWND hDlg, PAGECTX* pCtx)
{
    char* pArea = GetUserNameArea(pCtx);
    WCHAR szName[261] = {0};
    DWORD cch = 261;
    if (!GetUserNameW(szName, &cch))
        szName[0] = 0, cch = 1;
    char szAnsi[USERNAME_AREA] = {0};
    int nTake = (int)(cch < USERNAME_AREA - 1 ? cch : USERNAME_AREA - 1);
    WideCharToMultiByte(GetACP(), 0, szName, nTake, szAnsi, USERNAME_AREA - 1, NULL, NULL);
    szAnsi[USERNAME_AREA - 1] = 0;
    CutAnsiTextToBytes(szAnsi, USERNAME_AREA - 1, GetACP());
    if (pArea)
        CopyMemory(pArea, szAnsi, USERNAME_AREA);
    SetDlgItemTextA(hDlg, IDC_US_USERNAME, szAnsi);
}

static void ShowJobName(HWND hDlg, OEMDEV* pDev)
{
    if (pDev->nJobName == 0 || pDev->nJobName == 1) {
        ButtonSetCheck(hDlg, IDC_US_JOBNAME_AUTO, pDev->nJobName == 0 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_US_JOBNAME_CUSTOM, pDev->nJobName == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    WCHAR szName[JOBNAME_MAX + 1];
    lstrcpynW(szName, pDev->szJobName, JOBNAME_MAX + 1);
    SetDlgItemTextW(hDlg, IDC_US_JOBNAME_EDIT, szName);
}

// The deciphered password exists only while it is put into the edit.
static void ShowPassword(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BYTE byPlain[sizeof(pDev->bySecPassword) + 1] = {0};
    CopyMemory(byPlain, pDev->bySecPassword, sizeof(pDev->bySecPassword));
    DWORD cbStored = pDev->nSecPasswordLen > 0 && pDev->nSecPasswordLen <= (SHORT)sizeof(pDev->bySecPassword)
                         ? (DWORD)pDev->nSecPasswordLen
                         : 0;
    DWORD n = cbStored ? DecryptUIPassword(GetCtxPrinterHandle(pCtx), byPlain, cbStored,
                                           sizeof(pDev->bySecPassword))
                       : 0;
    if (n >= sizeof(pDev->bySecPassword))
        n = sizeof(pDev->bySecPassword) - 1;
    byPlain[n] = 0;
    SetDlgItemTextA(hDlg, IDC_US_PASSWORD_EDIT, (const char*)byPlain);
    SecureZeroMemory(byPlain, sizeof(byPlain));
}

static void ShowHideSwitch(HWND hDlg, OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_US_HIDEPASSWORD, pDev->bHidePassword ? BST_CHECKED : BST_UNCHECKED);
    SendDlgItemMessageW(hDlg, IDC_US_PASSWORD_EDIT, EM_SETPASSWORDCHAR, pDev->bHidePassword ? L'*' : 0, 0);
    DlgSetFocusCtrl(hDlg, IDC_US_PASSWORD_EDIT);
    DlgSetFocusCtrl(hDlg, IDC_US_HIDEPASSWORD);
    InvalidateRect(GetDlgItem(hDlg, IDC_US_PASSWORD_EDIT), NULL, TRUE);
}

static void UpdateUserSettingEnables(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BOOL bJobName = !(pData && (pData->dwStateFlags & PDSF_USERSET_SECURED));
    for (int id : {IDC_US_JOBNAME_GROUP, IDC_US_JOBNAME_AUTO, IDC_US_JOBNAME_CUSTOM, IDC_US_JOBNAME_EDIT})
        EnableDlgItem(hDlg, id, bJobName);
    if (s_bPasswordEnabled)
        for (int id : {IDC_US_PASSWORD_LABEL, IDC_US_PASSWORD_EDIT, IDC_US_PASSWORD_DIGITS, IDC_US_HIDEPASSWORD})
            EnableDlgItem(hDlg, id, TRUE);
    if (bJobName && pDev && pDev->nJobName != 1)
        EnableDlgItem(hDlg, IDC_US_JOBNAME_EDIT, FALSE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kUserSettingLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitUserSettingDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, USERSETTING_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, USERSETTING_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispUserSetting);
    s_hSubDlgToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, s_hSubDlgToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, USERSETTING_DLG_ID);
    s_bPasswordEnabled = IsWindowEnabled(GetDlgItem(hDlg, IDC_US_PASSWORD_EDIT));
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (!pDev)
        return;
    if (pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    EditLimitText(hDlg, IDC_US_JOBNAME_EDIT, JOBNAME_MAX);
    LimitEditByRule(hDlg, pCtx, IDC_US_PASSWORD_EDIT, 4);
    ShowJobName(hDlg, pDev);
    ShowPassword(hDlg, pCtx, pDev);
    ShowHideSwitch(hDlg, pDev);
    ShowUserName(hDlg, pCtx);
    UpdateUserSettingEnables(hDlg, pCtx);
}

static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

static LRESULT OnJobNameRadio(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->nJobName;
    pDev->nJobName = ButtonGetCheck(hDlg, IDC_US_JOBNAME_AUTO) == BST_CHECKED ? 0 : 1;
    if (Refused(DoConstraints(0, hDlg, s_hSubDlgToolWnd, nCtlId, -1, 0))) {
        pDev->nJobName = bOld;
        ShowJobName(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, USERSETTING_DLG_ID);
    UpdateUserSettingEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnHideSwitch(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->bHidePassword;
    pDev->bHidePassword = ButtonGetCheck(hDlg, IDC_US_HIDEPASSWORD) == BST_CHECKED ? 1 : 0;
    if (Refused(DoConstraints(0, hDlg, s_hSubDlgToolWnd, IDC_US_HIDEPASSWORD, -1, 0)))
        pDev->bHidePassword = bOld;
    DispHintControl(hDlg, pCtx, USERSETTING_DLG_ID);
    ShowHideSwitch(hDlg, pDev);
    UpdateUserSettingEnables(hDlg, pCtx);
    return 1;
}

// The job name goes to the device as ANSI text of at most 64 bytes.
static LRESULT OnJobNameUpdate(HWND hDlg)
{
    char szAnsi[261] = {0};
    GetDlgItemTextA(hDlg, IDC_US_JOBNAME_EDIT, szAnsi, 261);
    if (lstrlenA(szAnsi) <= JOBNAME_MAX)
        return 1;
    DWORD dwStart = 0, dwEnd = 0;
    SendDlgItemMessageW(hDlg, IDC_US_JOBNAME_EDIT, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    CutAnsiTextToBytes(szAnsi, JOBNAME_MAX, GetACP());
    SetDlgItemTextA(hDlg, IDC_US_JOBNAME_EDIT, szAnsi);
    SendDlgItemMessageW(hDlg, IDC_US_JOBNAME_EDIT, EM_SETSEL, dwStart, dwEnd);
    return 1;
}

static LRESULT OnUserSettingOK(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    pDev->nJobName = ButtonGetCheck(hDlg, IDC_US_JOBNAME_AUTO) == BST_CHECKED ? 0 : 1;
    WCHAR szName[JOBNAME_MAX + 1] = {0};
    GetDlgItemTextW(hDlg, IDC_US_JOBNAME_EDIT, szName, JOBNAME_MAX + 1);
    ZeroMemory(pDev->szJobName, sizeof(pDev->szJobName));
    lstrcpynW(pDev->szJobName, szName, JOBNAME_MAX + 1);
    if (pDev->nJobName == 1 && !pDev->szJobName[0]) {
        WCHAR szText[MSG_RECLEN], szCaption[MSG_RECLEN];
        LoadMessageStr(156, szText, MSG_RECLEN);
        LoadMessageStr(1, szCaption, MSG_RECLEN);
        CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
        DlgSetFocusCtrl(hDlg, IDC_US_JOBNAME_EDIT);
        return 1;
    }
    if ((pDev->nOutputMethod == 3 || GetWindowTextLengthW(GetDlgItem(hDlg, IDC_US_PASSWORD_EDIT)) > 0) &&
        !CheckEditRuleText(hDlg, pCtx, IDC_US_PASSWORD_EDIT, 0, 0, 0, 4))
        return 0;
    // The typed password is enciphered in place; no plain copy outlives OK.
    BYTE byBuffer[sizeof(pDev->bySecPassword)] = {0};
    GetDlgItemTextA(hDlg, IDC_US_PASSWORD_EDIT, (char*)byBuffer, sizeof(byBuffer));
    ZeroMemory(pDev->bySecPassword, sizeof(pDev->bySecPassword));
    DWORD n = byBuffer[0] ? EncryptUIPassword(GetCtxPrinterHandle(pCtx), byBuffer, sizeof(byBuffer)) : 0;
    if (n > sizeof(pDev->bySecPassword))
        n = 0;
    if (n)
        CopyMemory(pDev->bySecPassword, byBuffer, n);
    pDev->nSecPasswordLen = (SHORT)n;
    SecureZeroMemory(byBuffer, sizeof(byBuffer));
    pDev->bHidePassword = ButtonGetCheck(hDlg, IDC_US_HIDEPASSWORD) == BST_CHECKED ? 1 : 0;
    EndDialog(hDlg, IDOK);
    return 1;
}

static LRESULT OnUserSettingDefault(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (pDef) {
        pDev->nJobName = pDef->nJobName;
        CopyMemory(pDev->szJobName, pDef->szJobName, JOBNAME_MAX * sizeof(WCHAR));
        CopyMemory(pDev->bySecPassword, pDef->bySecPassword, sizeof(pDev->bySecPassword));
        pDev->nSecPasswordLen = pDef->nSecPasswordLen;
        pDev->bHidePassword = pDef->bHidePassword;
    }
    DoConstraints(0, hDlg, s_hSubDlgToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, USERSETTING_DLG_ID);
    ShowJobName(hDlg, pDev);
    ShowPassword(hDlg, pCtx, pDev);
    ShowHideSwitch(hDlg, pDev);
    ShowUserName(hDlg, pCtx);
    UpdateUserSettingEnables(hDlg, pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    return 1;
}

static LRESULT OnUserSettingCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    switch (wParam) {
    case IDOK:
        return OnUserSettingOK(hDlg, pCtx);
    case IDCANCEL: {
        OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
        if (pSaved)
            CopyMemory(GetCtxOEMDev(pCtx), pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    }
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 1290);
        return 0;
    case IDC_DEFAULT:
        return OnUserSettingDefault(hDlg, pCtx);
    case IDC_US_JOBNAME_AUTO:
    case IDC_US_JOBNAME_CUSTOM:
        return OnJobNameRadio(hDlg, pCtx, (int)wParam);
    case IDC_US_HIDEPASSWORD:
        return OnHideSwitch(hDlg, pCtx);
    case MAKEWPARAM(IDC_US_JOBNAME_EDIT, EN_UPDATE):
        return OnJobNameUpdate(hDlg);
    case MAKEWPARAM(IDC_US_PASSWORD_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_US_PASSWORD_EDIT, 0, 0, 0, 4);
    }
    return 0;
}

/***********************************************************************
 *  UserSettingDlgProc
 */
INT_PTR CALLBACK UserSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(USERSETTING_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitUserSettingDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnUserSettingCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT* p = (DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, p);
            return 1;
        }
        if (p->CtlID == IDC_STOP_PASSWORD)
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_PASSWORD, p);
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kUserSettingHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kUserSettingHelpMap);
        return 0;
    }
    return 0;
}
