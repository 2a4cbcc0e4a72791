// The ICM dialog of the Quality page: who manages the colours (the
// computer's system, the driver, the printer with calibration) and the
// rendering intent, mirrored into the host's ICM items on OK.
#include "pages/quality/quality.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Lets the user choose one colour management method and one rendering intent, each kept as a small
// number in ColorICM of the device settings. Two tables tie the radio buttons to these numbers, so
// the same functions show, read and check both groups. A click goes into the settings at once, and
// the buttons are then set again from there, so they follow what the check left; Cancel returns to
// the undo point kept on opening. OK reads both groups once more and passes the values on to the
// host.
constexpr DWORD ICM_DLG_ID = 129;
constexpr DWORD ICM_HELP_TOPIC = 6520;

static const HELPIDMAP kICMHelpMap[] = {
    {1464, 6525}, {1381, 6525}, {1355, 6530}, {1356, 6535}, {1357, 6540}, {1382, 6545}, {1358, 6550},
    {1359, 6555}, {1360, 6560}, {1361, 6565}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

static const int kICMLockList[] = {1381, 1355, 1356, 1357, 1382, 1358, 1359, 1360, 1361, 1032};

// The buttons of each group with the value each stands for, in the order
// they are read.
struct ICMRADIO {
    int nCtlId;
    BYTE byValue;
};
static const ICMRADIO kMethodRadios[] = {{IDC_ICM_HOST, 2}, {IDC_ICM_PRINTER, 3}, {IDC_ICM_PRINTERCALIB, 4}};
// The values do not follow the order of the buttons: the first stands for 2 and the second for 1.
// Code must go through the table and not work out a value from a position.
static const ICMRADIO kIntentRadios[] = {
    {IDC_ICM_PICTURES, 2}, {IDC_ICM_GRAPHICS, 1}, {IDC_ICM_PROOF, 3}, {IDC_ICM_MATCH, 4}};

// A value no button stands for leaves the group as it is; no method (1)
// shows as the system's.
static void SetRadios(HWND hDlg, const ICMRADIO* pRadios, int n, BYTE byValue)
{
    // The first pass only finds out whether some button has the value. Setting the buttons
    // straight away would clear the whole group for an unknown one. With intent 3, IDC_ICM_PROOF
    // is ticked and the other three are cleared.
    BOOL bKnown = FALSE;
    for (int i = 0; i < n; i++)
        bKnown |= pRadios[i].byValue == byValue;
    if (!bKnown)
        return;
    for (int i = 0; i < n; i++)
        ButtonSetCheck(hDlg, pRadios[i].nCtlId, pRadios[i].byValue == byValue ? BST_CHECKED : BST_UNCHECKED);
}

// The first ticked button in table order decides. If none is ticked, the field keeps its value.
static void ReadRadios(HWND hDlg, const ICMRADIO* pRadios, int n, BYTE* pField)
{
    for (int i = 0; i < n; i++)
        if (ButtonGetCheck(hDlg, pRadios[i].nCtlId) == BST_CHECKED) {
            *pField = pRadios[i].byValue;
            return;
        }
}

static void SetICMRadios(HWND hDlg, const OEMDEV* pDev)
{
    // Only the display turns 1 into 2; the field itself keeps 1 here. Once ReadRadios reads the
    // ticked button, on OK at the latest, the field becomes 2.
    SetRadios(hDlg, kMethodRadios, ARRAYSIZE(kMethodRadios), pDev->ColorICM.nMethod == 1 ? 2 : pDev->ColorICM.nMethod);
    SetRadios(hDlg, kIntentRadios, ARRAYSIZE(kIntentRadios), pDev->ColorICM.nIntent);
}

static void InitICMDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, ICM_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispICM);
    // Attached before the first DoConstraints, which is given the tool window; WM_DESTROY detaches
    // it again.
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, ICM_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Kept before a button can write into the settings, because Cancel depends on it.
    KeepDialogUndoPoint(pCtx);
    SetICMRadios(hDlg, pDev);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kICMLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// A radio of a group under the constraint checker: a refusal puts the old
// value back.
static LRESULT OnICMRadio(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId, const ICMRADIO* pRadios, int n,
                          BYTE* pField)
{
    // pField points into the settings, so the new value is already in place when DoConstraints
    // runs, and the old one has to be saved before that.
    BYTE bOld = *pField;
    ReadRadios(hDlg, pRadios, n, pField);
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (r == 100 || r == 101)
        *pField = bOld;
    DispHintControl(hDlg, pCtx, ICM_DLG_ID);
    // Sets both groups and not just the clicked one, so a value that was put back, or one changed
    // in the other group, shows as well.
    SetICMRadios(hDlg, pDev);
    return 1;
}

static LRESULT OnICMCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam);
    switch (nId) {
    case IDC_ICM_HOST: case IDC_ICM_PRINTER: case IDC_ICM_PRINTERCALIB:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        return OnICMRadio(hDlg, pCtx, pDev, nId, kMethodRadios, ARRAYSIZE(kMethodRadios), &pDev->ColorICM.nMethod);
    case IDC_ICM_PICTURES: case IDC_ICM_GRAPHICS: case IDC_ICM_PROOF: case IDC_ICM_MATCH:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        return OnICMRadio(hDlg, pCtx, pDev, nId, kIntentRadios, ARRAYSIZE(kIntentRadios), &pDev->ColorICM.nIntent);
    case IDC_DEFAULT: {
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        // Without defaults the settings stay as they are, but the check still runs and the buttons
        // are refreshed.
        if (pDef)
            pDev->ColorICM = pDef->ColorICM;
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, ICM_DLG_ID);
        SetICMRadios(hDlg, pDev);
        return 1;
    }
    case IDOK:
        ReadRadios(hDlg, kMethodRadios, ARRAYSIZE(kMethodRadios), &pDev->ColorICM.nMethod);
        ReadRadios(hDlg, kIntentRadios, ARRAYSIZE(kIntentRadios), &pDev->ColorICM.nIntent);
        // The settings count from 1 and the host's items from 0: method 3 is passed as 2, and
        // intent 1 as 0.
        SetHostOptItemSel(pCtx, 10, (LONG)pDev->ColorICM.nMethod - 1);
        SetHostOptItemSel(pCtx, 11, (LONG)pDev->ColorICM.nIntent - 1);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, ICM_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  ICMDlgProc
 */
INT_PTR CALLBACK ICMDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // A message the prologue has dealt with ends here with its answer; the switch sees only the
    // others.
    if (RunSubDlgPrologue(ICM_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitICMDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnICMCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (pItem && pItem->CtlID == IDC_STOP_ICM) {
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_ICM, pItem);
            return 1;
        }
        if (pItem && pItem->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, pItem);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kICMHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kICMHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

// lParam must be the page context, which WM_INITDIALOG hands to InitICMDlg as a PAGECTX pointer.
INT_PTR Popup_ICMDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_ICM, ICMDlgProc, lParam);
}
