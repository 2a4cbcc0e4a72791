// The acquisition settings dialog of the Device Option page: whether the
// page reads the device whenever it is shown, and whether the device's
// address comes from the printer's port or is typed in. It edits the
// sheet's device options in place and puts them back on Cancel.
#include "pages/deviceoption/deviceoption.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/dispstrings.h"
#include "resources/templates/ctlids.h"
#include "base/messages.h"

constexpr DWORD ACQSETTING_DLG_ID = 154;
constexpr DWORD ACQSETTING_HELP_TOPIC = 14000;
constexpr int DESTNAME_MAX = 63;
constexpr BYTE DEST_PRINTERPORT = 0;
constexpr BYTE DEST_PRINTERNAME = 2;

static const HELPIDMAP kAcqSettingHelpMap[] = {
    {1851, 14010}, {1853, 14020}, {1852, 14030}, {1855, 14060}, {1857, 14070}, {1032, 9510}, {0, 0},
};

// The three fields as they were when the dialog opened (one dialog at a time).
static struct {
    SHORT AutoAcquisition;
    BYTE CustomAcquisition;
    WCHAR IPAddress[64];
} s_AcqBackup;

static void EnableDestNameEdit(HWND hDlg, const DEVOPTION* pDevOption)
{
    EnableDlgItem(hDlg, IDC_AS_DESTNAME_EDIT, pDevOption->CustomAcquisition == DEST_PRINTERNAME);
}

static void ShowDestination(HWND hDlg, const DEVOPTION* pDevOption)
{
    if (pDevOption->CustomAcquisition == DEST_PRINTERPORT || pDevOption->CustomAcquisition == DEST_PRINTERNAME) {
        ButtonSetCheck(hDlg, IDC_AS_DESTPORT,
                       pDevOption->CustomAcquisition == DEST_PRINTERPORT ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_AS_DESTNAME,
                       pDevOption->CustomAcquisition == DEST_PRINTERNAME ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The stored name comes from printer data: it is read only within its field.
static void ShowAcqSettings(HWND hDlg, const DEVOPTION* pDevOption)
{
    ButtonSetCheck(hDlg, IDC_AS_AUTOACQUISITION, pDevOption->AutoAcquisition ? BST_CHECKED : BST_UNCHECKED);
    ShowDestination(hDlg, pDevOption);
    WCHAR szName[DESTNAME_MAX + 1];
    lstrcpynW(szName, pDevOption->IPAddress, DESTNAME_MAX + 1);
    SetDlgItemTextW(hDlg, IDC_AS_DESTNAME_EDIT, szName);
    EnableDestNameEdit(hDlg, pDevOption);
}

// The destination the radio buttons give; with neither checked the stored
// one stays, so a value this dialog does not know is never turned into a
// typed name nobody typed.
static BYTE DestinationFromButtons(HWND hDlg, BYTE byStored)
{
    if (ButtonGetCheck(hDlg, IDC_AS_DESTPORT) == BST_CHECKED)
        return DEST_PRINTERPORT;
    if (ButtonGetCheck(hDlg, IDC_AS_DESTNAME) == BST_CHECKED)
        return DEST_PRINTERNAME;
    return byStored;
}

static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

static void InitAcqSettingDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, ACQSETTING_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispAcquisitionSetting);
    LimitEditByRule(hDlg, pCtx, IDC_AS_DESTNAME_EDIT, DESTNAME_MAX);
    if (!pDevOption)
        return;
    s_AcqBackup.AutoAcquisition = pDevOption->AutoAcquisition;
    s_AcqBackup.CustomAcquisition = pDevOption->CustomAcquisition;
    CopyMemory(s_AcqBackup.IPAddress, pDevOption->IPAddress, sizeof(s_AcqBackup.IPAddress));
    ShowAcqSettings(hDlg, pDevOption);
}

static void OnAutoAcquisition(HWND hDlg, PAGECTX* pCtx, DEVOPTION* pDevOption)
{
    SHORT old = pDevOption->AutoAcquisition;
    pDevOption->AutoAcquisition = ButtonGetCheck(hDlg, IDC_AS_AUTOACQUISITION) == BST_CHECKED ? 1 : 0;
    if (Refused(DoConstraints(0, hDlg, NULL, IDC_AS_AUTOACQUISITION, -1, 0))) {
        pDevOption->AutoAcquisition = old;
        ButtonSetCheck(hDlg, IDC_AS_AUTOACQUISITION, old ? BST_CHECKED : BST_UNCHECKED);
    }
    DispHintControl(hDlg, pCtx, ACQSETTING_DLG_ID);
    if (pDevOption->AutoAcquisition != old)
        SendMessageW(GetParent(hDlg), PSM_CHANGED, (WPARAM)hDlg, 0);
    EnableDestNameEdit(hDlg, pDevOption);
}

static void OnDestination(HWND hDlg, int nCtlId, DEVOPTION* pDevOption)
{
    BYTE old = pDevOption->CustomAcquisition;
    pDevOption->CustomAcquisition =
        ButtonGetCheck(hDlg, IDC_AS_DESTPORT) == BST_CHECKED ? DEST_PRINTERPORT : DEST_PRINTERNAME;
    if (Refused(DoConstraints(0, hDlg, NULL, nCtlId, -1, 0))) {
        pDevOption->CustomAcquisition = old;
        ButtonSetCheck(hDlg, IDC_AS_DESTPORT, BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_AS_DESTNAME, BST_UNCHECKED);
        ShowDestination(hDlg, pDevOption);
    }
    if (pDevOption->CustomAcquisition != old)
        SendMessageW(GetParent(hDlg), PSM_CHANGED, (WPARAM)hDlg, 0);
    EnableDestNameEdit(hDlg, pDevOption);
}

static void OnAcqDefaults(HWND hDlg, PAGECTX* pCtx, DEVOPTION* pDevOption)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const DEVOPTION* pDef = GetCtxDefDevOption(pCtx);
    if (pDef) {
        pDevOption->AutoAcquisition = pDef->AutoAcquisition;
        pDevOption->CustomAcquisition = pDef->CustomAcquisition;
        CopyMemory(pDevOption->IPAddress, pDef->IPAddress, sizeof(pDevOption->IPAddress));
        pDevOption->IPAddress[ARRAYSIZE(pDevOption->IPAddress) - 1] = 0;
        ShowAcqSettings(hDlg, pDevOption);
    }
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, ACQSETTING_DLG_ID);
    EnableDestNameEdit(hDlg, pDevOption);
}

// OK keeps the controls' values; a typed name that is needed but empty, or
// that fails its rule, keeps the dialog open on the field.
static void OnAcqOk(HWND hDlg, PAGECTX* pCtx, DEVOPTION* pDevOption)
{
    if (!CheckEditRuleText(hDlg, pCtx, IDC_AS_DESTNAME_EDIT, 0, 0, 0, DESTNAME_MAX))
        return;
    BYTE byDest = DestinationFromButtons(hDlg, pDevOption->CustomAcquisition);
    WCHAR szName[DESTNAME_MAX + 1] = {0};
    GetDlgItemTextW(hDlg, IDC_AS_DESTNAME_EDIT, szName, DESTNAME_MAX + 1);
    if (byDest == DEST_PRINTERNAME && !szName[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 150, MB_ICONEXCLAMATION, 0, 0);
        DlgSetFocusCtrl(hDlg, IDC_AS_DESTNAME_EDIT);
        return;
    }
    pDevOption->AutoAcquisition = ButtonGetCheck(hDlg, IDC_AS_AUTOACQUISITION) == BST_CHECKED ? 1 : 0;
    pDevOption->CustomAcquisition = byDest;
    ZeroMemory(pDevOption->IPAddress, sizeof(pDevOption->IPAddress));
    lstrcpynW(pDevOption->IPAddress, szName, DESTNAME_MAX + 1);
    EndDialog(hDlg, 1);
}

static void OnAcqCancel(HWND hDlg, DEVOPTION* pDevOption)
{
    pDevOption->AutoAcquisition = s_AcqBackup.AutoAcquisition;
    pDevOption->CustomAcquisition = s_AcqBackup.CustomAcquisition;
    CopyMemory(pDevOption->IPAddress, s_AcqBackup.IPAddress, sizeof(pDevOption->IPAddress));
    EndDialog(hDlg, 2);
}

static INT_PTR OnAcqCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    if (!pDevOption) {
        if (nId == IDOK || nId == IDCANCEL)
            EndDialog(hDlg, nId == IDOK ? 1 : 2);
        return TRUE;
    }
    switch (nId) {
    case IDC_AS_AUTOACQUISITION:
        if (nCode == BN_CLICKED)
            OnAutoAcquisition(hDlg, pCtx, pDevOption);
        return TRUE;
    case IDC_AS_DESTPORT:
    case IDC_AS_DESTNAME:
        if (nCode == BN_CLICKED)
            OnDestination(hDlg, nId, pDevOption);
        return TRUE;
    case IDC_AS_DESTNAME_EDIT:
        if (nCode == EN_UPDATE)
            CheckEditRuleRange(hDlg, pCtx, IDC_AS_DESTNAME_EDIT, 0, 0, 0, DESTNAME_MAX);
        return TRUE;
    case IDC_DEFAULT:
        if (nCode == BN_CLICKED)
            OnAcqDefaults(hDlg, pCtx, pDevOption);
        return TRUE;
    case IDOK:
        OnAcqOk(hDlg, pCtx, pDevOption);
        return TRUE;
    case IDCANCEL:
        OnAcqCancel(hDlg, pDevOption);
        return TRUE;
    case IDHELP:
        ShowHelp(hDlg, HELP_CONTEXT, ACQSETTING_HELP_TOPIC);
        return TRUE;
    }
    return FALSE;
}

/***********************************************************************
 *  AcquisitionSettingDlgProc
 *
 * 1 after OK, 2 after Cancel.
 */
INT_PTR CALLBACK AcquisitionSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(ACQSETTING_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitAcqSettingDlg(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_COMMAND:
        return OnAcqCommand(hDlg, wParam);
    case WM_HELP:
        if (lParam)
            ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kAcqSettingHelpMap);
        return TRUE;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kAcqSettingHelpMap);
        return TRUE;
    }
    return FALSE;
}

INT_PTR Popup_AcquisitionSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_ACQUISITIONSETTING, AcquisitionSettingDlgProc, lParam);
}
