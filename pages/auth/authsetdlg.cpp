// The authentication settings dialog of a page or of a host's own call: whether the job goes to
// the device as the public user or as a named user with its password, and
// the account-track department with its password. Passwords are shown in
// masked edits and stored only enciphered.
#include "pages/auth/auth.h"

#include "core/core.h"
#include "core/model/devoptionlist.h"
#include "core/model/disptables.h"
#include "core/sheet/sheetctx.h"
#include "checker/cstcheck.h"
#include "core/model/authmsg.h"
#include "core/ciphers/encinfo.h"
#include "core/rules/editrules.h"
#include "framework/framework.h"
#include "presets/presets.h"
#include "framework/hints.h"
#include "framework/launcher.h"
#include "framework/pageutils.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

// Runs the authentication dialog directly on the caller's devmode. The two Popup functions wrap
// their argument in an AUTHOPEN; WM_INITDIALOG turns it into an AUTHDLGSTATE kept in a window
// property, asks the device for its authentication types and fills the controls. Commands then go
// through OnAuthCommand, which checks the edits, stores them in the devmode or opens the server
// settings. Because edits reach the devmode while the dialog is open, Cancel copies back the
// devmode saved at the start. WM_DESTROY wipes that copy and frees the state.
static const DWORD AUTHSETTING_DLG_ID = 2171;
constexpr int USERNAME_MAX = 80;
constexpr int USERPASS_MAX = 64;
constexpr int DEPT_MAX = 8;

// Pairs of control id and help topic, handed to ShowHelp for WM_HELP and WM_CONTEXTMENU; the zero
// pair ends the list.
static const HELPIDMAP kAuthHelpMap[] = {
    {2172, 13012}, {1871, 13100}, {1872, 13110}, {1873, 13120}, {1874, 13120}, {2173, 13130},
    {2028, 13130}, {2174, 13132}, {2175, 13032}, {1876, 13150}, {1870, 13150}, {2176, 13160},
    {2029, 13160}, {2177, 13180}, {1069, HELPID_NONE}, {0, 0},
};

// Acquisition destinations of the device options.
constexpr BYTE ACQ_FROM_PORT = 0;
constexpr BYTE ACQ_TYPED_ADDRESS = 2;

// Controls that UpdateAuthEnables disables when the user may not change the settings. Of the ids
// in kAuthHelpMap, 2174 and 1069 are not listed, so the lock leaves them as they are.
static const int kAuthLockList[] = {2172, 1871, 1872, 1873, 1874, 2173, 2028, 2175, 1876, 1870, 2176, 2029, 2177};

// What the dialog edits and what the device said when it opened. bOutside:
// opened by a host's own call. Each open dialog has its own, kept in a
// window property, so dialogs of two sheets never write into each other's
// devmode or saved copy.
struct AUTHDLGSTATE {
    BOOL bOutside;
    HWND hToolWnd;
    // The two types below mean something only when this is TRUE; otherwise the choices come from
    // the device options.
    BOOL bDeviceAnswered;
    WORD wAuthType;
    WORD wAccountTrackType;
    AUTHTARGET target;
    // Owned by the state: allocated in InitAuthSettingDlg, copied back on Cancel, wiped and freed
    // in WM_DESTROY.
    OEMDEV* pSaved;
};
static const WCHAR kAuthStateProp[] = L"ZQ8170.AuthDlgState";
// NULL before WM_INITDIALOG has set the property and after WM_DESTROY has removed it. The helpers
// below use the result without a test, so they may run only between those two messages.
static AUTHDLGSTATE* AuthOf(HWND hDlg) { return (AUTHDLGSTATE*)GetPropW(hDlg, kAuthStateProp); }

// How the dialog was opened: from a page (lParam its context) or by a host
// (lParam its POPUPAUTHPARAM).
struct AUTHOPEN {
    BOOL bOutside;
    LPARAM lParam;
};

BOOL CanChangeAuthTarget(const AUTHTARGET* pTarget)
{
    return !pTarget->pCtx || CanChangeDocSettings(pTarget->pCtx);
}

// Takes a pointer to the capability member, as in CapOn(&CAPSBLOCK::AuthenticationVerify). Without
// a capability block every switch counts as off.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

// 1 device, 2 server, 3 middle server, 0 none.
static int GetAuthChoice(const AUTHDLGSTATE& st, const DEVOPTION* pDevOption)
{
    // The device's own answer goes before the selected options, but only with automatic
    // acquisition on and a device that answered when the dialog opened. If either is lacking, the
    // options below decide. This path does not yield 3.
    if (pDevOption && pDevOption->AutoAcquisition && st.bDeviceAnswered)
        return st.wAuthType == DEVAUTH_SERVER ? 2 : st.wAuthType == DEVAUTH_DEVICE ? 1 : 0;
    if (IsDevOptionSelected(pDevOption, "DevUserAuthentication", "DevUserAuthentic_Engin"))
        return 1;
    if (IsDevOptionSelected(pDevOption, "DevUserAuthentication", "DevUserAuthentic_GeneralSV"))
        return 2;
    // A selected middle server still counts as no authentication when the model lacks the
    // capability.
    if (IsDevOptionSelected(pDevOption, "DevUserAuthentication", "DevUserAuthentic_InterSV"))
        return CapOn(&CAPSBLOCK::InterimAuthenticSetting) ? 3 : 0;
    return 0;
}

// 1 on (from the options), 2 account password, 3 password, 4 with the user's
// authentication, 0 off.
static int GetAccountTrackChoice(const AUTHDLGSTATE& st, const DEVOPTION* pDevOption)
{
    // Same precedence as in GetAuthChoice. An answer gives 2, 3, 4 or 0, while the options can
    // only tell on from off and give 1 or 0, so callers have to treat 1 as a case of its own.
    if (pDevOption && pDevOption->AutoAcquisition && st.bDeviceAnswered) {
        switch (st.wAccountTrackType) {
        case DEVACCT_ACCOUNTPASSWORD: return 2;
        case DEVACCT_PASSWORD: return 3;
        case DEVACCT_WITHUSERAUTH: return 4;
        default: return 0;
        }
    }
    return IsDevOptionSelected(pDevOption, "DevAccountTrack", "DevAccountTrack_Dis") ? 0 : 1;
}

static BOOL IsUserAuthOn(int nAuth) { return nAuth >= 1 && nAuth <= 3; }

// Choices 1 and 2 ask for a department either way; 3 does so only without user authentication and
// 4 only with it. With nAuth 1 and nAccount 3 the result is FALSE, with nAuth 0 and nAccount 3 it
// is TRUE.
static BOOL DepartmentApplies(int nAuth, int nAccount)
{
    if (IsUserAuthOn(nAuth))
        return nAccount == 1 || nAccount == 2 || nAccount == 4;
    return nAccount == 1 || nAccount == 2 || nAccount == 3;
}

// Works out every enable afresh from the state, so it can be called after any change. The user
// type is read from the devmode and not from the radio buttons, so a handler has to store the
// radio's choice before calling this.
static void UpdateAuthEnables(HWND hDlg)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    OEMDEV* pDev = st.target.pDev;
    const DEVOPTION* pDevOption = st.target.pDevOption;
    int nAuth = GetAuthChoice(st, pDevOption);
    int nAccount = GetAccountTrackChoice(st, pDevOption);
    BOOL bOn = IsUserAuthOn(nAuth);
    BOOL bNamed = bOn && pDev && pDev->nUserAuthType == 1;
    EnableDlgItem(hDlg, IDC_AU_PUBLICUSER, bOn);
    EnableDlgItem(hDlg, IDC_AU_RECIPIENTUSER, bOn);
    for (int id : {IDC_AU_USERNAME_LABEL, IDC_AU_USERNAME_EDIT, IDC_AU_PASSWORD_LABEL, IDC_AU_PASSWORD_EDIT})
        EnableDlgItem(hDlg, id, bNamed);
    // Without the capability the button is hidden rather than greyed; the verify button below is
    // treated the same way.
    if (CapOn(&CAPSBLOCK::AuthenticationServerSetting))
        EnableDlgItem(hDlg, IDC_AU_SERVER_BUTTON, nAuth == 2 || nAuth == 3);
    else
        ShowDlgItem(hDlg, IDC_AU_SERVER_BUTTON, FALSE);
    // With user authentication on, the public user gets no department fields. For nAuth 1,
    // nAccount 1 and nUserAuthType 0 the department applies, yet bDept is FALSE; it becomes TRUE
    // with nUserAuthType 1.
    BOOL bDept = DepartmentApplies(nAuth, nAccount) && !(bOn && !bNamed);
    for (int id : {IDC_AU_DEPT_LABEL, IDC_AU_DEPT_EDIT, IDC_AU_DEPTPASS_LABEL, IDC_AU_DEPTPASS_EDIT})
        EnableDlgItem(hDlg, id, bDept);
    // Verifying needs a device that answered at opening and at least one kind of authentication or
    // account track in force.
    if (CapOn(&CAPSBLOCK::AuthenticationVerify))
        EnableDlgItem(hDlg, IDC_AU_VERIFY, st.bDeviceAnswered && (nAuth != 0 || nAccount != 0));
    else
        ShowDlgItem(hDlg, IDC_AU_VERIFY, FALSE);
    // Comes last so that the lock overrides the enables set above.
    if (!CanChangeAuthTarget(&st.target))
        for (int id : kAuthLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// A host's own call starts with empty password fields.
static void ShowAuthFields(HWND hDlg, OEMDEV* pDev)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    HANDLE hPrinter = st.target.hPrinter;
    // Any other stored value leaves both radios as they are.
    if (pDev->nUserAuthType == 0 || pDev->nUserAuthType == 1) {
        ButtonSetCheck(hDlg, IDC_AU_PUBLICUSER, pDev->nUserAuthType == 0 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_AU_RECIPIENTUSER, pDev->nUserAuthType == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    // The copy is limited to 80 characters and a terminator, so a longer stored name is shown cut.
    WCHAR szName[USERNAME_MAX + 1];
    lstrcpynW(szName, pDev->szRecipientUserName, USERNAME_MAX + 1);
    SetDlgItemTextW(hDlg, IDC_AU_USERNAME_EDIT, szName);
    if (!st.bOutside)
        ShowStoredPassword(hDlg, IDC_AU_PASSWORD_EDIT, hPrinter, pDev->byRecipientPassword,
                           pDev->nRecipientPasswordLen, sizeof(pDev->byRecipientPassword));
    char szDept[DEPT_MAX + 1];
    lstrcpynA(szDept, pDev->szDepartmentName, DEPT_MAX + 1);
    SetDlgItemTextA(hDlg, IDC_AU_DEPT_EDIT, szDept);
    if (!st.bOutside)
        ShowStoredPassword(hDlg, IDC_AU_DEPTPASS_EDIT, hPrinter, pDev->byDepartmentPassword,
                           pDev->nDepartmentPasswordLen, sizeof(pDev->byDepartmentPassword));
}

// A host's own call shows no stored password: an edit left empty and
// untouched keeps the stored one instead of storing an empty text over it.
static BOOL IsPasswordTouched(HWND hDlg, const AUTHDLGSTATE& st, int nEditId)
{
    // A page's edits show the stored password, so what they hold is always stored, even when
    // emptied. For a host, text that was typed and then erased still counts through EM_GETMODIFY
    // and stores an empty password.
    return !st.bOutside || GetWindowTextLengthW(GetDlgItem(hDlg, nEditId)) > 0 ||
           SendDlgItemMessageW(hDlg, nEditId, EM_GETMODIFY, 0, 0);
}

static void StoreAuthFields(HWND hDlg, OEMDEV* pDev)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    HANDLE hPrinter = st.target.hPrinter;
    pDev->nUserAuthType = ButtonGetCheck(hDlg, IDC_AU_PUBLICUSER) == BST_CHECKED ? 0 : 1;
    // Clearing the whole field first keeps the tail of a longer old name from staying behind the
    // new terminator. The department name below is handled alike.
    ZeroMemory(pDev->szRecipientUserName, sizeof(pDev->szRecipientUserName));
    GetDlgItemTextW(hDlg, IDC_AU_USERNAME_EDIT, pDev->szRecipientUserName, USERNAME_MAX + 1);
    if (IsPasswordTouched(hDlg, st, IDC_AU_PASSWORD_EDIT))
        StoreTypedPassword(hDlg, IDC_AU_PASSWORD_EDIT, hPrinter, pDev->byRecipientPassword,
                           &pDev->nRecipientPasswordLen, sizeof(pDev->byRecipientPassword), USERNAME_MAX);
    ZeroMemory(pDev->szDepartmentName, sizeof(pDev->szDepartmentName));
    GetDlgItemTextA(hDlg, IDC_AU_DEPT_EDIT, pDev->szDepartmentName, DEPT_MAX + 1);
    if (IsPasswordTouched(hDlg, st, IDC_AU_DEPTPASS_EDIT))
        StoreTypedPassword(hDlg, IDC_AU_DEPTPASS_EDIT, hPrinter, pDev->byDepartmentPassword,
                           &pDev->nDepartmentPasswordLen, sizeof(pDev->byDepartmentPassword), DEPT_MAX);
}

// The caption a host's own call shows: the printer's driver name and the
// dialog's title.
static void SetOutsideCaption(HWND hDlg, HANDLE hPrinter)
{
    // Reads the title the dialog has at this moment, so the call has to come after the display
    // strings were replaced. If the printer can't be queried, the title stays as it was.
    WCHAR szTitle[128] = {0};
    GetWindowTextW(hDlg, szTitle, 128);
    DWORD cb = 0;
    // The first call has no buffer and serves to learn the size; cb stays 0 if even that fails,
    // and nothing is allocated.
    GetPrinterW(hPrinter, 2, NULL, 0, &cb);
    PRINTER_INFO_2W* pInfo = cb ? (PRINTER_INFO_2W*)HeapAlloc(GetProcessHeap(), 0, cb) : NULL;
    if (pInfo && GetPrinterW(hPrinter, 2, (BYTE*)pInfo, cb, &cb) && pInfo->pDriverName) {
        // Large enough for the longest result: 259 characters of driver name, a space, 127 of
        // title and the terminator make 388 of the 390.
        WCHAR szCaption[MAX_PATH + 130];
        lstrcpynW(szCaption, pInfo->pDriverName, MAX_PATH);
        lstrcatW(szCaption, L" ");
        lstrcatW(szCaption, szTitle);
        SetWindowTextW(hDlg, szCaption);
    }
    if (pInfo)
        HeapFree(GetProcessHeap(), 0, pInfo);
}

// Uses the work area, which leaves out the taskbar. In a work area from 0 to 1920 a dialog 400
// wide gets its left edge at (1920 - 400) / 2 = 760.
static void CentreOnDesktop(HWND hDlg)
{
    RECT rc, rcWork;
    GetWindowRect(hDlg, &rc);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    SetWindowPos(hDlg, NULL, rcWork.left + (rcWork.right - rcWork.left - (rc.right - rc.left)) / 2,
                 rcWork.top + (rcWork.bottom - rcWork.top - (rc.bottom - rc.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Expects a zeroed state. The target has to be filled first, since the device query, the strings,
// the constraints and the edit limits all take their printer, options or context from it.
static void InitAuthSettingDlg(HWND hDlg, AUTHDLGSTATE& st, const AUTHOPEN* pOpen)
{
    st.bOutside = pOpen->bOutside;
    LPARAM lParam = pOpen->lParam;
    AUTHTARGET& t = st.target;
    if (st.bOutside) {
        // pCtx stays NULL on this path, which is how later code knows that there are no
        // constraints to run and no sheet to mark as changed. The printer handle is copied out, so
        // the host's parameter block is not needed after this.
        const POPUPAUTHPARAM* pParam = (const POPUPAUTHPARAM*)lParam;
        t.pDev = pParam->pOEMDev;
        t.pDevOption = pParam->pDevOption;
        t.hPrinter = pParam->phPrinter ? *pParam->phPrinter : NULL;
    } else {
        t.pCtx = (PAGECTX*)lParam;
        t.pDev = GetCtxOEMDev(t.pCtx);
        t.pDevOption = GetCtxDevOption(t.pCtx);
        t.hPrinter = GetCtxPrinterHandle(t.pCtx);
        SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)t.pCtx);
    }
    SetDlgTemplateId(hDlg, AUTHSETTING_DLG_ID);

    char szAddress[63] = {0};
    GetDeviceAddressA(hDlg, t.hPrinter, t.pDevOption, szAddress, sizeof(szAddress));
    // The session lasts just long enough to read the two types. Without one, bDeviceAnswered stays
    // FALSE and the dialog works from the device options.
    if (CRVXSESSION* pConn = CRVX_StartupAndGetAuth(t.hPrinter, szAddress)) {
        st.bDeviceAnswered = TRUE;
        st.wAuthType = CRVX_GetAuthType(pConn);
        st.wAccountTrackType = GetAccountTrackType(pConn);
        CRVX_Cleanup(pConn);
    }

    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, AUTHSETTING_DLG_ID, t.pCtx);
    ReplaceDlgDispString(hDlg, g_DispAuthenticationSetting);
    if (st.bOutside)
        SetOutsideCaption(hDlg, t.hPrinter);
    st.hToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    // Constraints and hints need a page context, so a host's call goes without them.
    if (t.pCtx) {
        DoConstraints(0, hDlg, st.hToolWnd, 0, -1, 0);
        DispHintControl(hDlg, t.pCtx, AUTHSETTING_DLG_ID);
    }

    LimitEditByRule(hDlg, t.pCtx, IDC_AU_USERNAME_EDIT, USERNAME_MAX);
    LimitEditByRule(hDlg, t.pCtx, IDC_AU_PASSWORD_EDIT, USERPASS_MAX);
    LimitEditByRule(hDlg, t.pCtx, IDC_AU_DEPT_EDIT, DEPT_MAX);
    LimitEditByRule(hDlg, t.pCtx, IDC_AU_DEPTPASS_EDIT, DEPT_MAX);
    if (!t.pDev)
        return;
    // The whole devmode as it was, for Cancel.
    st.pSaved = (OEMDEV*)HeapAlloc(GetProcessHeap(), 0, sizeof(OEMDEV));
    if (st.pSaved)
        CopyMemory(st.pSaved, t.pDev, sizeof(OEMDEV));
    // Fill before enable: both work from the devmode, and UpdateAuthEnables has the last word on
    // which of the filled fields can be used.
    ShowAuthFields(hDlg, t.pDev);
    UpdateAuthEnables(hDlg);
    // A host's dialog has no owner window to be placed over.
    if (st.bOutside)
        CentreOnDesktop(hDlg);
}

// The DoConstraints results on which OnUserTypeRadio takes the change back.
static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

// Puts the new type into the devmode at once and keeps the old one, so that a refusal can restore
// both the devmode and the radio buttons. A host's call skips the constraints and keeps the new
// type.
static LRESULT OnUserTypeRadio(HWND hDlg, int nCtlId)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    OEMDEV* pDev = st.target.pDev;
    PAGECTX* pCtx = st.target.pCtx;
    BYTE nOld = pDev->nUserAuthType;
    pDev->nUserAuthType = ButtonGetCheck(hDlg, IDC_AU_PUBLICUSER) == BST_CHECKED ? 0 : 1;
    if (pCtx) {
        if (Refused(DoConstraints(0, hDlg, st.hToolWnd, nCtlId, -1, 0))) {
            pDev->nUserAuthType = nOld;
            ButtonSetCheck(hDlg, IDC_AU_PUBLICUSER, nOld == 0 ? BST_CHECKED : BST_UNCHECKED);
            ButtonSetCheck(hDlg, IDC_AU_RECIPIENTUSER, nOld == 1 ? BST_CHECKED : BST_UNCHECKED);
        }
        DispHintControl(hDlg, pCtx, AUTHSETTING_DLG_ID);
    }
    // After a refusal the type equals nOld again, so a change that was taken back does not mark
    // the sheet as changed.
    if (pCtx && pDev->nUserAuthType != nOld) {
        // The dialog's parent is the page and the page's parent is the sheet; PropSheet_Changed
        // needs both.
        HWND hPage = GetParent(hDlg);
        if (hPage && GetParent(hPage)) {
            PropSheet_Changed(GetParent(hPage), hPage);
            MarkEasySetUntitled(hPage, pDev);
        }
    }
    UpdateAuthEnables(hDlg);
    return 1;
}

// The typed fields that their rules accept; a refusal shows the rule's own
// message and keeps the dialog open.
static BOOL CheckAuthEdits(HWND hDlg)
{
    // Looks only at fields that the present choices call for, so leftovers in an unused field
    // can't keep the dialog open. The tests stop at the first refusal, which means the user gets
    // one message at a time.
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    PAGECTX* pCtx = st.target.pCtx;
    const DEVOPTION* pDevOption = st.target.pDevOption;
    int nAuth = GetAuthChoice(st, pDevOption);
    // Taken from the radio button and not from the devmode, because this runs before
    // StoreAuthFields.
    BOOL bNamed = ButtonGetCheck(hDlg, IDC_AU_PUBLICUSER) != BST_CHECKED;
    if (bNamed && IsUserAuthOn(nAuth) &&
        (!CheckEditRuleText(hDlg, pCtx, IDC_AU_USERNAME_EDIT, 0, 0, 0, USERNAME_MAX) ||
         !CheckEditRuleText(hDlg, pCtx, IDC_AU_PASSWORD_EDIT, 0, 0, 0, USERPASS_MAX)))
        return FALSE;
    if (DepartmentApplies(nAuth, GetAccountTrackChoice(st, pDevOption)) &&
        (!CheckEditRuleText(hDlg, pCtx, IDC_AU_DEPT_EDIT, 0, 0, 0, DEPT_MAX) ||
         !CheckEditRuleText(hDlg, pCtx, IDC_AU_DEPTPASS_EDIT, 0, 0, 0, DEPT_MAX)))
        return FALSE;
    return TRUE;
}

// The address the device's authentication options are asked at, by the
// acquisition destination of the device options: the address of the
// printer's port, the typed address, or none (empty).
static void GetVerifyOptionAddress(HANDLE hPrinter, const DEVOPTION* pDevOption, char* pszOut /* 260 */)
{
    // Starts out empty, so a destination other than the two handled below yields no address. The
    // buffer has to hold MAX_PATH characters, as the closing line writes to the last of them.
    pszOut[0] = 0;
    if (pDevOption->CustomAcquisition == ACQ_FROM_PORT) {
        DWORD cb = 0;
        GetPrinterW(hPrinter, 2, NULL, 0, &cb);
        PRINTER_INFO_2W* pInfo = cb ? (PRINTER_INFO_2W*)HeapAlloc(GetProcessHeap(), 0, cb) : NULL;
        // The address is looked up by printer name; a failed lookup empties whatever was written
        // to the buffer.
        if (pInfo && GetPrinterW(hPrinter, 2, (BYTE*)pInfo, cb, &cb) && pInfo->pPrinterName &&
            !GetPrnIPAddress(pInfo->pPrinterName, pszOut, MAX_PATH, NULL))
            pszOut[0] = 0;
        if (pInfo)
            HeapFree(GetProcessHeap(), 0, pInfo);
    } else if (pDevOption->CustomAcquisition == ACQ_TYPED_ADDRESS) {
        // One element longer than the field and zeroed, so the text is terminated even when the
        // field is full to its last character.
        WCHAR szTyped[ARRAYSIZE(pDevOption->IPAddress) + 1] = {0};
        CopyMemory(szTyped, pDevOption->IPAddress, sizeof(pDevOption->IPAddress));
        if (!WideCharToMultiByte(CP_ACP, 0, szTyped, -1, pszOut, MAX_PATH - 1, NULL, NULL))
            pszOut[0] = 0;
    }
    pszOut[MAX_PATH - 1] = 0;
}

// These have to match the exports' real signatures: GetProcAddress returns an untyped pointer and
// the casts would hide a difference.
typedef BOOL(WINAPI* PFN_GETAUTHDEVOPTION)(HANDLE, const char*, DEVOPTION*, BOOL*);
typedef CRVXSESSION*(WINAPI* PFN_HIDDENCONNECT)(HANDLE, OEMDEV*, const char*, BOOL);
typedef void(WINAPI* PFN_CLEANUP)(CRVXSESSION*);

// A login with the typed fields through the library's own connection
// exports, and the device's answer as a message: result 1 when the device
// was not reached.
static LRESULT OnVerifyButton(HWND hDlg, OEMDEV* pDev)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    // A refused field ends the attempt before anything is stored or sent.
    if (!CheckAuthEdits(hDlg))
        return 0;
    // The connection takes its login from the devmode, so the typed fields have to be there first.
    // Cancel can still undo this through pSaved.
    StoreAuthFields(hDlg, pDev);
    const AUTHTARGET& t = st.target;
    char szAddress[63] = {0};
    GetDeviceAddressA(hDlg, t.hPrinter, t.pDevOption, szAddress, sizeof(szAddress));

    // The library looks up its own exports. A missing one gives NULL, and the step that needs it
    // is skipped.
    HMODULE hSelf = (HMODULE)GetDllInstance();
    auto pfnGetAuthDevOption = (PFN_GETAUTHDEVOPTION)(void*)GetProcAddress(hSelf, "CRVX_GetAuthDevOption");
    auto pfnConnect = (PFN_HIDDENCONNECT)(void*)GetProcAddress(hSelf, "CRVX_Hidden_StartupAndConnect");
    auto pfnCleanup = (PFN_CLEANUP)(void*)GetProcAddress(hSelf, "CRVX_Cleanup");

    // The device's authentication options on a scratch copy: only the
    // middle-server settings the connection refreshes last.
    if (t.pDevOption && pfnGetAuthDevOption) {
        DEVOPTION* pScratch = (DEVOPTION*)HeapAlloc(GetProcessHeap(), 0, sizeof(DEVOPTION));
        if (pScratch) {
            CopyMemory(pScratch, t.pDevOption, sizeof(DEVOPTION));
            char szOptionAddress[MAX_PATH];
            GetVerifyOptionAddress(t.hPrinter, pScratch, szOptionAddress);
            // An empty address means there is nowhere to ask, and the login below goes ahead
            // without the refresh.
            if (szOptionAddress[0])
                pfnGetAuthDevOption(t.hPrinter, szOptionAddress, pScratch, NULL);
            HeapFree(GetProcessHeap(), 0, pScratch);
        }
    }

    // Stays 1 when there is no address, an export is missing or no session comes back; these cases
    // all show as a device that was not reached.
    DWORD dwCode = 1;
    char szDetail[260] = {0};
    // The cleanup export is required before connecting, since a session could not be released
    // without it.
    CRVXSESSION* pConn = szAddress[0] && pfnConnect && pfnCleanup
                             ? pfnConnect(t.hPrinter, pDev, szAddress, FALSE)
                             : NULL;
    if (pConn) {
        // Result and detail are copied out first because the session can't be used after the
        // cleanup.
        dwCode = pConn->dwResult;
        lstrcpynA(szDetail, pConn->szDetail, sizeof(szDetail));
        pfnCleanup(pConn);
    }
    ShowAuthResult(dwCode, szDetail);
    UpdateAuthEnables(hDlg);
    return 1;
}

static LRESULT OnAuthCommand(HWND hDlg, WPARAM wParam)
{
    AUTHDLGSTATE& st = *AuthOf(hDlg);
    OEMDEV* pDev = st.target.pDev;
    PAGECTX* pCtx = st.target.pCtx;
    if (!pDev)
        return 0;
    // A button click has notification code 0, so its wParam equals the plain control id. The edit
    // notifications carry a code in the high word and need MAKEWPARAM in their case labels.
    switch (wParam) {
    case IDOK:
        // Checked before storing, so a refused text never reaches the devmode through OK.
        if (!CheckAuthEdits(hDlg))
            return 0;
        StoreAuthFields(hDlg, pDev);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        // Restores the whole devmode, which also undoes what the radio buttons, the verify button
        // and the server button stored in the meantime.
        if (st.pSaved)
            CopyMemory(pDev, st.pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 13002);
        return 0;
    case IDC_AU_PUBLICUSER:
    case IDC_AU_RECIPIENTUSER:
        return OnUserTypeRadio(hDlg, (int)wParam);
    case IDC_AU_SERVER_BUTTON:
        // Stores the typed fields before the server dialog opens on the same target, so that
        // dialog finds the devmode up to date. This happens without a check, which is left to OK
        // and verify.
        StoreAuthFields(hDlg, pDev);
        // Only an accepted server dialog over a page marks the sheet as changed; a host has no
        // sheet to mark.
        if (Popup_AuthenticationSVSettingDlg(hDlg, (LPARAM)&st.target) == IDOK && pCtx) {
            HWND hPage = GetParent(hDlg);
            if (hPage && GetParent(hPage)) {
                PropSheet_Changed(GetParent(hPage), hPage);
                MarkEasySetUntitled(hPage, pDev);
            }
        }
        UpdateAuthEnables(hDlg);
        return 1;
    case IDC_AU_VERIFY:
        return OnVerifyButton(hDlg, pDev);
    case MAKEWPARAM(IDC_AU_USERNAME_EDIT, EN_UPDATE):
    case MAKEWPARAM(IDC_AU_PASSWORD_EDIT, EN_UPDATE):
    case MAKEWPARAM(IDC_AU_DEPT_EDIT, EN_UPDATE):
    case MAKEWPARAM(IDC_AU_DEPTPASS_EDIT, EN_UPDATE): {
        int nId = LOWORD(wParam);
        // The same maximum that InitAuthSettingDlg set for this edit; both department fields share
        // DEPT_MAX. The two places have to be kept in step.
        int nMax = nId == IDC_AU_USERNAME_EDIT ? USERNAME_MAX : nId == IDC_AU_PASSWORD_EDIT ? USERPASS_MAX : DEPT_MAX;
        return CheckEditRuleRange(hDlg, pCtx, nId, 0, 0, 0, nMax);
    }
    }
    return 0;
}

/***********************************************************************
 *  AuthenticationSettingDlgProc
 */
INT_PTR CALLBACK AuthenticationSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees each message first; when it handles one, its result is returned and
    // the switch below is not reached.
    if (RunSubDlgPrologue(AUTHSETTING_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG: {
        // Zeroed memory matters here: pCtx, pSaved and bDeviceAnswered are relied on to be NULL or
        // FALSE until they are set.
        AUTHDLGSTATE* pState = (AUTHDLGSTATE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(AUTHDLGSTATE));
        // The property is set as the last of the three conditions, so on a failure no window
        // property refers to the memory freed here. The dialog then ends as if cancelled.
        if (!pState || !lParam || !SetPropW(hDlg, kAuthStateProp, pState)) {
            if (pState)
                HeapFree(GetProcessHeap(), 0, pState);
            EndDialog(hDlg, IDCANCEL);
            return 1;
        }
        InitAuthSettingDlg(hDlg, *pState, (const AUTHOPEN*)lParam);
        return 1;
    }
    case WM_COMMAND:
        // Commands that come while there is no state are ignored, since OnAuthCommand uses it
        // without a test.
        return AuthOf(hDlg) ? OnAuthCommand(hDlg, wParam) : 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kAuthHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kAuthHelpMap);
        return 0;
    case WM_DESTROY:
        // Taking the property off before freeing leaves no way to reach the freed state. If the
        // setup failed there is no property and nothing to free.
        if (AUTHDLGSTATE* pState = (AUTHDLGSTATE*)RemovePropW(hDlg, kAuthStateProp)) {
            if (pState->pSaved) {
                // The copy holds user and department names and enciphered passwords.
                // SecureZeroMemory is used because a plain clear just before a free may be
                // optimized away.
                SecureZeroMemory(pState->pSaved, sizeof(OEMDEV));
                HeapFree(GetProcessHeap(), 0, pState->pSaved);
            }
            HeapFree(GetProcessHeap(), 0, pState);
        }
        return 0;
    }
    return 0;
}

INT_PTR Popup_AuthenticationSettingDlg(HWND hParent, LPARAM lParam)
{
    // A local is enough, as the dialog reads the structure only while handling WM_INITDIALOG and
    // copies what it needs into its state.
    AUTHOPEN open = {FALSE, lParam};
    return LaunchLibraryDialog(hParent, IDD_AUTHSETTING, AuthenticationSettingDlgProc, (LPARAM)&open);
}

/***********************************************************************
 *  Popup_UserAuthenticDlg (exported)
 */
extern "C" INT_PTR WINAPI Popup_UserAuthenticDlg(POPUPAUTHPARAM* pParam)
{
    // Refused before any window opens, because a host's dialog has nothing to edit without a
    // devmode.
    if (!pParam || !pParam->pOEMDev)
        return IDCANCEL;
    AUTHOPEN open = {TRUE, (LPARAM)pParam};
    INT_PTR r = LaunchLibraryDialog(NULL, IDD_AUTHSETTING, AuthenticationSettingDlgProc, (LPARAM)&open);
    // Other results, such as a failed launch, are turned into IDCANCEL, so the host sees just the
    // two documented values.
    return r == IDOK ? IDOK : IDCANCEL;
}
