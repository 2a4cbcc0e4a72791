// The e-mail dialog of the Initialize page: the address the notification
// of a finished job goes to.
#include "pages/initialize/initialize.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/sheet/templateid.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

constexpr DWORD EMAIL_DLG_ID = 159;

static const HELPIDMAP kEmailHelpMap[] = {
    {1881, 1330}, {1879, 1330}, {1880, 1330}, {1032, 9510},
    {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

static const int kEmailLockList[] = {1879, 1880, 1032};

static void LockEmail(HWND hDlg, const PAGECTX* pCtx)
{
    if (!CanChangeDocSettings(pCtx))
        for (int id : kEmailLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitEmailDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, EMAIL_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, EMAIL_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispEmailAddressSetting);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, EMAIL_DLG_ID);
    EditLimitText(hDlg, IDC_EMAILADDRESS, EMAIL_ADDRESS_BYTES);
    KeepDialogUndoPoint(pCtx);
    SetEmailAddressText(hDlg, pCtx);
    LockEmail(hDlg, pCtx);
}

// An empty address while notification is on, or one that cannot be used,
// keeps the dialog open.
static LRESULT OnEmailOK(HWND hDlg, OEMDEV* pDev)
{
    char szAddress[EMAIL_ADDRESS_BYTES + 1] = {0};
    ReadEmailAddressText(hDlg, szAddress);
    ZeroMemory(pDev->szEmailAddress, sizeof(pDev->szEmailAddress));
    lstrcpynA(pDev->szEmailAddress, szAddress, sizeof(pDev->szEmailAddress));
    if (pDev->bEmailNotify && !szAddress[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 110, MB_ICONEXCLAMATION, 0, 0);
        DlgSetFocusCtrl(hDlg, IDC_EMAILADDRESS);
        return 1;
    }
    if (!IsValidEmailAddress(szAddress)) {
        ShowMessageStrBox(hDlg, 1, 221, 0, MB_ICONEXCLAMATION, 0, 0);
        DlgSetFocusCtrl(hDlg, IDC_EMAILADDRESS);
        return 1;
    }
    EndDialog(hDlg, IDOK);
    return 1;
}

static LRESULT OnEmailDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (pDef) {
        CopyMemory(pDev->szEmailAddress, pDef->szEmailAddress, EMAIL_ADDRESS_BYTES);
        pDev->szEmailAddress[EMAIL_ADDRESS_BYTES] = 0;
        SetEmailAddressText(hDlg, pCtx);
    }
    LockEmail(hDlg, pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    return 1;
}

static LRESULT OnEmailCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    case IDOK:
        return OnEmailOK(hDlg, pDev);
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 13170);
        return 0;
    case IDC_DEFAULT:
        return OnEmailDefault(hDlg, pCtx, pDev);
    case MAKEWPARAM(IDC_EMAILADDRESS, EN_UPDATE):
        CutEmailAddressEdit(hDlg);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  EmailAddressSettingDlgProc
 */
static INT_PTR CALLBACK EmailAddressSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(EMAIL_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitEmailDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnEmailCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT* p = (DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, p);
            return 1;
        }
        if (p->CtlID == IDC_EM_STOP_ADDRESS) {
            ReqDrawStopInfoIconExp(hDlg, IDC_EM_STOP_ADDRESS, p);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kEmailHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kEmailHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

INT_PTR Popup_EmailAddressSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_EMAILSETTING, EmailAddressSettingDlgProc, lParam);
}
