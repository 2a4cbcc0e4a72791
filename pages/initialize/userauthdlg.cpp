// The user authentication dialog of the Initialize page: the job goes to
// the device as the public user or as a recipient user with a name and a
// password. The password is shown in a masked edit and stored only
// enciphered.
#include "pages/initialize/initialize.h"
#include "pages/auth/auth.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/sheet/templateid.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

constexpr DWORD USERAUTH_DLG_ID = 158;
constexpr int USERNAME_MAX = 80;
constexpr int USERPASS_MAX = 64;
constexpr int USERPASS_READ = 80;

static const HELPIDMAP kUserAuthHelpMap[] = {
    {1871, 13100}, {1872, 13110}, {1873, 13120}, {1874, 13120}, {1340, 13130}, {2028, 13130},
    {1032, 9510}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

static const int kUserAuthLockList[] = {1871, 1872, 1873, 1874, 1340, 2028, 1032};

static BYTE TypeFromRadios(HWND hDlg)
{
    return ButtonGetCheck(hDlg, IDC_AU_PUBLICUSER) == BST_CHECKED ? 0 : 1;
}

// 0 checks the public user, 1 the recipient user; any other value neither.
static void ShowUserType(HWND hDlg, BYTE nType)
{
    ButtonSetCheck(hDlg, IDC_AU_PUBLICUSER, nType == 0 ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_AU_RECIPIENTUSER, nType == 1 ? BST_CHECKED : BST_UNCHECKED);
}

static void ShowUserFields(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    WCHAR szName[USERNAME_MAX + 1];
    lstrcpynW(szName, pDev->szRecipientUserName, USERNAME_MAX + 1);
    SetDlgItemTextW(hDlg, IDC_AU_USERNAME_EDIT, szName);
    ShowStoredPassword(hDlg, IDC_AU_PASSWORD_EDIT, GetCtxPrinterHandle(pCtx), pDev->byRecipientPassword,
                       pDev->nRecipientPasswordLen, sizeof(pDev->byRecipientPassword));
}

static void UpdateUserAuthEnables(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    BOOL bNamed = pDev->nUserAuthType == 1;
    for (int id : {IDC_AU_USERNAME_LABEL, IDC_AU_USERNAME_EDIT, IDC_UA_PASSWORD_LABEL, IDC_AU_PASSWORD_EDIT})
        EnableDlgItem(hDlg, id, bNamed);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kUserAuthLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitUserAuthDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, USERAUTH_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, USERAUTH_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispUserAuthenticationSetting);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, USERAUTH_DLG_ID);
    LimitEditByRule(hDlg, pCtx, IDC_AU_USERNAME_EDIT, USERNAME_MAX);
    LimitEditByRule(hDlg, pCtx, IDC_AU_PASSWORD_EDIT, USERPASS_MAX);
    KeepDialogUndoPoint(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    ShowUserType(hDlg, pDev->nUserAuthType);
    ShowUserFields(hDlg, pCtx, pDev);
    UpdateUserAuthEnables(hDlg, pCtx, pDev);
}

static LRESULT OnUserTypeRadio(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    BYTE nOld = pDev->nUserAuthType;
    pDev->nUserAuthType = TypeFromRadios(hDlg);
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (r == 100 || r == 101) {
        pDev->nUserAuthType = nOld;
        ShowUserType(hDlg, nOld);
    }
    DispHintControl(hDlg, pCtx, USERAUTH_DLG_ID);
    HWND hPage = GetParent(hDlg);
    if (pDev->nUserAuthType != nOld && hPage && GetParent(hPage))
        PropSheet_Changed(GetParent(hPage), hPage);
    UpdateUserAuthEnables(hDlg, pCtx, pDev);
    return 1;
}

static LRESULT OnUserAuthOK(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    if (!CheckEditRuleText(hDlg, pCtx, IDC_AU_USERNAME_EDIT, 0, 0, 0, USERNAME_MAX) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_AU_PASSWORD_EDIT, 0, 0, 0, USERPASS_MAX))
        return 0;
    ZeroMemory(pDev->szRecipientUserName, sizeof(pDev->szRecipientUserName));
    GetDlgItemTextW(hDlg, IDC_AU_USERNAME_EDIT, pDev->szRecipientUserName, USERNAME_MAX + 1);
    StoreTypedPassword(hDlg, IDC_AU_PASSWORD_EDIT, GetCtxPrinterHandle(pCtx), pDev->byRecipientPassword,
                       &pDev->nRecipientPasswordLen, sizeof(pDev->byRecipientPassword), USERPASS_READ);
    EndDialog(hDlg, IDOK);
    return 1;
}

// The user kind, name and password of the sheet's default devmode.
static LRESULT OnUserAuthDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!pDef)
        return 1;
    pDev->nUserAuthType = pDef->nUserAuthType;
    CopyMemory(pDev->szRecipientUserName, pDef->szRecipientUserName, sizeof(pDev->szRecipientUserName));
    CopyMemory(pDev->byRecipientPassword, pDef->byRecipientPassword, sizeof(pDev->byRecipientPassword));
    pDev->nRecipientPasswordLen = pDef->nRecipientPasswordLen;
    ShowUserType(hDlg, pDev->nUserAuthType);
    ShowUserFields(hDlg, pCtx, pDev);
    UpdateUserAuthEnables(hDlg, pCtx, pDev);
    return 1;
}

static LRESULT OnUserAuthCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    case IDOK:
        return OnUserAuthOK(hDlg, pCtx, pDev);
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 13090);
        return 0;
    case IDC_DEFAULT:
        return OnUserAuthDefault(hDlg, pCtx, pDev);
    case IDC_AU_PUBLICUSER:
    case IDC_AU_RECIPIENTUSER:
        return OnUserTypeRadio(hDlg, pCtx, pDev, (int)wParam);
    case MAKEWPARAM(IDC_AU_USERNAME_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_AU_USERNAME_EDIT, 0, 0, 0, USERNAME_MAX);
    case MAKEWPARAM(IDC_AU_PASSWORD_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_AU_PASSWORD_EDIT, 0, 0, 0, USERPASS_MAX);
    }
    return 0;
}

/***********************************************************************
 *  UserAuthenticationSettingDlgProc
 */
static INT_PTR CALLBACK UserAuthenticationSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(USERAUTH_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitUserAuthDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnUserAuthCommand(hDlg, wParam);
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lParam)->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, (DRAWITEMSTRUCT*)lParam);
            return 1;
        }
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kUserAuthHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kUserAuthHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

INT_PTR Popup_UserAuthenticationSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_USERAUTHSETTING, UserAuthenticationSettingDlgProc, lParam);
}
