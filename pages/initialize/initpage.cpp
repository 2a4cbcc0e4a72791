// The Initialize page: user authentication, account track and e-mail
// notification of the job, each switch with the dialog that holds its
// credentials or address, and the account track's department password.
// The department password is the job's account password: it is kept only
// enciphered, in the devmode's department password field.
#include "pages/initialize/initialize.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/ciphers/encinfo.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

constexpr DWORD INIT_PAGE_ID = 161;
constexpr DWORD INIT_HELP_TOPIC = 13000;
constexpr int DEPTPASS_CHARS = 4;

static const HELPIDMAP kInitHelpMap[] = {
    {1131, 9570}, {1132, 9570}, {1133, 9580}, {1134, 9590}, {1866, 13010}, {1867, 13020}, {1229, 13030},
    {1220, 13040}, {1868, 13050}, {1875, 13050}, {1869, 13050}, {1218, 13060}, {1233, 13070}, {1865, 13080},
    {1201, 9520}, {1130, 11000}, {1032, 9510}, {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE},
    {1069, HELPID_NONE}, {1135, HELPID_NONE}, {1074, HELPID_NONE}, {1015, HELPID_NONE}, {1016, HELPID_NONE},
    {0, 0},
};

static const int kInitLockList[] = {1235, 1123, 1130, 1201, 1132, 1133, 1134, 1866,
                                    1867, 1229, 1220, 1875, 1218, 1233, 1865, 1032};

// Set on the page while the page itself fills the department password, so
// that only the user's typing counts as a change; and once the user typed
// one on this page, which is then checked when the page is left.
static const WCHAR kFillingProp[] = L"ZQ8170.InitFilling";
static const WCHAR kTypedProp[] = L"ZQ8170.InitDeptTyped";

static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

static BYTE Checked(HWND hDlg, int nId) { return ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0; }

static void CheckFrom(HWND hDlg, int nId, BYTE bValue)
{
    ButtonSetCheck(hDlg, nId, bValue ? BST_CHECKED : BST_UNCHECKED);
}

/***********************************************************************
 *  GetDeptPasswordText / StoreDeptPasswordText
 */
void GetDeptPasswordText(const PAGECTX* pCtx, char* pszOut, DWORD cbOut)
{
    if (!pszOut || !cbOut)
        return;
    pszOut[0] = 0;
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    BYTE byPlain[sizeof(pDev->byDepartmentPassword) + 1] = {0};
    CopyMemory(byPlain, pDev->byDepartmentPassword, sizeof(pDev->byDepartmentPassword));
    SHORT nStored = pDev->nDepartmentPasswordLen;
    DWORD cbCipher = nStored > 0 && nStored <= (SHORT)sizeof(pDev->byDepartmentPassword) ? (DWORD)nStored : 0;
    DWORD n = cbCipher ? DecryptUIPassword(GetCtxPrinterHandle(pCtx), byPlain, cbCipher,
                                           sizeof(pDev->byDepartmentPassword))
                       : 0;
    if (n >= sizeof(pDev->byDepartmentPassword))
        n = sizeof(pDev->byDepartmentPassword) - 1;
    byPlain[n] = 0;
    lstrcpynA(pszOut, (const char*)byPlain, (int)cbOut);
    SecureZeroMemory(byPlain, sizeof(byPlain));
}

void StoreDeptPasswordText(const PAGECTX* pCtx, const char* pszText)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    BYTE byBuffer[sizeof(pDev->byDepartmentPassword)] = {0};
    lstrcpynA((char*)byBuffer, pszText ? pszText : "", sizeof(byBuffer));
    DWORD n = byBuffer[0] ? EncryptUIPassword(GetCtxPrinterHandle(pCtx), byBuffer, sizeof(byBuffer)) : 0;
    if (n > sizeof(pDev->byDepartmentPassword))
        n = 0;
    ZeroMemory(pDev->byDepartmentPassword, sizeof(pDev->byDepartmentPassword));
    if (n)
        CopyMemory(pDev->byDepartmentPassword, byBuffer, n);
    pDev->nDepartmentPasswordLen = (SHORT)n;
    SecureZeroMemory(byBuffer, sizeof(byBuffer));
}

// A devmode of an older driver may carry the page's password in the clear:
// it moves into the enciphered field (unless that already holds one) and
// the plain copy is wiped.
static void TakeInPlainDeptPassword(const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || !pDev->szInitDeptPassword[0])
        return;
    char szPlain[sizeof(pDev->szInitDeptPassword) + 1] = {0};
    CopyMemory(szPlain, pDev->szInitDeptPassword, sizeof(pDev->szInitDeptPassword));
    if (pDev->nDepartmentPasswordLen <= 0)
        StoreDeptPasswordText(pCtx, szPlain);
    SecureZeroMemory(szPlain, sizeof(szPlain));
    SecureZeroMemory(pDev->szInitDeptPassword, sizeof(pDev->szInitDeptPassword));
}

static void ShowDeptPassword(HWND hDlg, const PAGECTX* pCtx)
{
    char szPlain[80];
    GetDeptPasswordText(pCtx, szPlain, sizeof(szPlain));
    SetPropW(hDlg, kFillingProp, (HANDLE)1);
    SetDlgItemTextA(hDlg, IDC_IN_DEPTPASS_EDIT, szPlain);
    RemovePropW(hDlg, kFillingProp);
    RemovePropW(hDlg, kTypedProp);
    SecureZeroMemory(szPlain, sizeof(szPlain));
}

// Empty, or four characters whose leading decimal number is 2 to 9999.
static BOOL IsValidDeptPassword(const char* pszText)
{
    if (!pszText[0])
        return TRUE;
    if (lstrlenA(pszText) != DEPTPASS_CHARS)
        return FALSE;
    int nValue = 0, nDigits = 0;
    while (nDigits < DEPTPASS_CHARS && pszText[nDigits] >= '0' && pszText[nDigits] <= '9')
        nValue = nValue * 10 + (pszText[nDigits++] - '0');
    return nDigits > 0 && nValue >= 2 && nValue <= 9999;
}

static void RefreshInitPage(HWND hDlg, PAGECTX* pCtx)
{
    EnableDlgItem(hDlg, IDC_IN_USERAUTH_BUTTON, Checked(hDlg, IDC_IN_USERAUTH));
    BOOL bAccount = Checked(hDlg, IDC_IN_ACCOUNTTRACK);
    EnableDlgItem(hDlg, IDC_IN_ACCOUNTTRACK_BUTTON, bAccount);
    EnableDlgItem(hDlg, IDC_IN_DEPTPASS_EDIT, bAccount);
    EnableDlgItem(hDlg, IDC_IN_EMAIL_BUTTON, Checked(hDlg, IDC_EMAILNOTIFY));
    EnablePrinterInfoButton(hDlg, pCtx);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kInitLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void MarkInitChanged(HWND hDlg, PAGECTX* pCtx)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

static void ShowSwitches(HWND hDlg, const OEMDEV* pDev)
{
    CheckFrom(hDlg, IDC_IN_USERAUTH, pDev->bUserAuthentication);
    CheckFrom(hDlg, IDC_IN_ACCOUNTTRACK, pDev->bAccountTracking);
    CheckFrom(hDlg, IDC_EMAILNOTIFY, pDev->bEmailNotify);
}

/***********************************************************************
 *  InitInitializePage
 */
static void InitInitializePage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, INIT_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropInitialize);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    EditLimitText(hDlg, IDC_IN_DEPTPASS_EDIT, DEPTPASS_CHARS);
    // The hints are shown at activation, after the constraint pass that makes them.
    BOOL bAuth = CapOn(&CAPSBLOCK::UserAuthentication);
    ShowDlgItem(hDlg, IDC_IN_USERAUTH, bAuth);
    ShowDlgItem(hDlg, IDC_IN_USERAUTH_BUTTON, bAuth);
    BOOL bEmail = CapOn(&CAPSBLOCK::EmailNotify);
    ShowDlgItem(hDlg, IDC_EMAILNOTIFY, bEmail);
    ShowDlgItem(hDlg, IDC_IN_EMAIL_BUTTON, bEmail);
    for (int id : {IDC_IN_ACCOUNTTRACK, IDC_IN_ACCOUNTTRACK_BUTTON, IDC_IN_DEPTPASS_LABEL, IDC_IN_DEPTPASS_EDIT,
                   IDC_IN_DEPTPASS_RANGE})
        ShowDlgItem(hDlg, id, FALSE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kInitLockList)
            EnableDlgItem(hDlg, id, FALSE);
    if (OEMDEV* pDev = GetCtxOEMDev(pCtx))
        ShowSwitches(hDlg, pDev);
    RefreshInitPage(hDlg, pCtx);
}

/***********************************************************************
 *  Notifications
 */
static void OnInitSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), TRUE);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, INIT_PAGE_ID);
    TakeInPlainDeptPassword(pCtx);
    ShowDeptPassword(hDlg, pCtx);
    ShowSwitches(hDlg, pDev);
    RefreshInitPage(hDlg, pCtx);
}

// Message 2 with its backslashes as line breaks, a blank line, message 246.
static void ShowDeptPasswordRefusal(HWND hDlg)
{
    WCHAR szCaption[MSG_RECLEN], szText[MSG_RECLEN], szDetail[MSG_RECLEN];
    LoadMessageStr(1, szCaption, MSG_RECLEN);
    LoadMessageStr(2, szText, MSG_RECLEN);
    LoadMessageStr(246, szDetail, MSG_RECLEN);
    WCHAR szOut[3 * MSG_RECLEN + 8];
    int n = 0;
    for (const WCHAR* p = szText; *p && n < MSG_RECLEN * 2; p++) {
        if (*p == L'\\') {
            szOut[n++] = L'\n';
            szOut[n++] = L' ';
        } else {
            szOut[n++] = *p;
        }
    }
    while (n > 0 && (szOut[n - 1] == L'\n' || szOut[n - 1] == L'\r'))
        n--;
    szOut[n++] = L'\n';
    szOut[n++] = L'\n';
    szOut[n] = 0;
    lstrcpynW(szOut + n, szDetail, ARRAYSIZE(szOut) - n);
    CallMessageBox(hDlg, szOut, szCaption, MB_ICONEXCLAMATION);
}

// A department password the user typed here must be usable before the page
// is left; then the switches go into the devmode.
static LRESULT OnInitKillActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    if (GetPropW(hDlg, kTypedProp)) {
        char szText[DEPTPASS_CHARS + 2] = {0};
        GetDlgItemTextA(hDlg, IDC_IN_DEPTPASS_EDIT, szText, sizeof(szText));
        BOOL bValid = IsValidDeptPassword(szText);
        SecureZeroMemory(szText, sizeof(szText));
        if (!bValid) {
            ShowDeptPasswordRefusal(hDlg);
            DlgSetFocusCtrl(hDlg, IDC_IN_DEPTPASS_EDIT);
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);
            return 1;
        }
    }
    pDev->bUserAuthentication = Checked(hDlg, IDC_IN_USERAUTH);
    pDev->bAccountTracking = Checked(hDlg, IDC_IN_ACCOUNTTRACK);
    StoreEmailNotifyCheck(hDlg, pCtx);
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, FALSE);
    return 0;
}

static LRESULT OnInitNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnInitSetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        return OnInitKillActive(hDlg, pCtx);
    case PSN_APPLY:
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, INIT_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Commands
 */
// A devmode switch under the constraint checker: a refusal puts the old
// value and the check box back.
static LRESULT OnInitSwitch(HWND hDlg, PAGECTX* pCtx, int nCtlId, BYTE* pField)
{
    BYTE old = *pField;
    *pField = Checked(hDlg, nCtlId);
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (r == 100 || r == 101) {
        *pField = old;
        CheckFrom(hDlg, nCtlId, old);
    }
    DispHintControl(hDlg, pCtx, INIT_PAGE_ID);
    if (*pField != old)
        MarkInitChanged(hDlg, pCtx);
    RefreshInitPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

// The typed department password goes into the devmode at once, enciphered.
static LRESULT OnDeptPasswordChange(HWND hDlg, PAGECTX* pCtx)
{
    if (GetPropW(hDlg, kFillingProp))
        return 1;
    SetPropW(hDlg, kTypedProp, (HANDLE)1);
    char szOld[80], szNew[DEPTPASS_CHARS + 1] = {0};
    GetDeptPasswordText(pCtx, szOld, sizeof(szOld));
    GetDlgItemTextA(hDlg, IDC_IN_DEPTPASS_EDIT, szNew, sizeof(szNew));
    BOOL bChanged = lstrcmpA(szOld, szNew) != 0;
    if (bChanged)
        StoreDeptPasswordText(pCtx, szNew);
    SecureZeroMemory(szOld, sizeof(szOld));
    SecureZeroMemory(szNew, sizeof(szNew));
    if (bChanged)
        MarkInitChanged(hDlg, pCtx);
    return 1;
}

static LRESULT OnInitDialogButton(HWND hDlg, PAGECTX* pCtx, INT_PTR (*pfnPopup)(HWND, LPARAM))
{
    if (pfnPopup(hDlg, (LPARAM)pCtx) == IDOK)
        MarkInitChanged(hDlg, pCtx);
    ShowDeptPassword(hDlg, pCtx);
    RefreshInitPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

// The page's fields from the sheet's default devmode; no constraint check.
static LRESULT OnInitDefaults(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (!pDev || !pDef)
        return 1;
    CopyMemory(pDev->byDepartmentPassword, pDef->byDepartmentPassword, sizeof(pDev->byDepartmentPassword));
    pDev->nDepartmentPasswordLen = pDef->nDepartmentPasswordLen;
    SecureZeroMemory(pDev->szInitDeptPassword, sizeof(pDev->szInitDeptPassword));
    pDev->bUserAuthentication = pDef->bUserAuthentication;
    pDev->bAccountTracking = pDef->bAccountTracking;
    pDev->bEmailNotify = pDef->bEmailNotify;
    ShowDeptPassword(hDlg, pCtx);
    ShowSwitches(hDlg, pDev);
    RefreshInitPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnInitCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_IN_USERAUTH:
        return nCode == BN_CLICKED ? OnInitSwitch(hDlg, pCtx, nId, &pDev->bUserAuthentication) : 0;
    case IDC_IN_ACCOUNTTRACK:
        return nCode == BN_CLICKED ? OnInitSwitch(hDlg, pCtx, nId, &pDev->bAccountTracking) : 0;
    case IDC_EMAILNOTIFY:
        return nCode == BN_CLICKED ? OnInitSwitch(hDlg, pCtx, nId, &pDev->bEmailNotify) : 0;
    case IDC_IN_USERAUTH_BUTTON:
        return nCode == BN_CLICKED ? OnInitDialogButton(hDlg, pCtx, Popup_UserAuthenticationSettingDlg) : 0;
    case IDC_IN_ACCOUNTTRACK_BUTTON:
        return nCode == BN_CLICKED ? OnInitDialogButton(hDlg, pCtx, Popup_AccountTrackSettingDlg) : 0;
    case IDC_IN_EMAIL_BUTTON:
        return nCode == BN_CLICKED ? OnInitDialogButton(hDlg, pCtx, Popup_EmailAddressSettingDlg) : 0;
    case IDC_IN_DEPTPASS_EDIT:
        return nCode == EN_CHANGE ? OnDeptPasswordChange(hDlg, pCtx) : 0;
    case IDC_DEFAULT:
        return nCode == BN_CLICKED ? OnInitDefaults(hDlg, pCtx) : 0;
    }
    return 0;
}

static LRESULT OnInitDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(INIT_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, GetPageCtxFromWnd(hDlg), 0);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  Prc_DocInitializeProc
 *
 * The Initialize page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocInitializeProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunPagePrologue(INIT_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_PAINT:
        return DrawPageLogo(hDlg, 6);
    case WM_DRAWITEM:
        return OnInitDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_NOTIFY:
        return OnInitNotify(hDlg, (NMHDR*)lParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kInitHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kInitHelpMap);
        return 0;
    case WM_INITDIALOG:
        InitInitializePage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnInitCommand(hDlg, wParam);
    case WM_DESTROY:
        RemovePropW(hDlg, kFillingProp);
        RemovePropW(hDlg, kTypedProp);
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
