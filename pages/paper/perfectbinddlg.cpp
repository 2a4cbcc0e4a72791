// The perfect binding dialog: the cover's mode, tray, duplex and trimming,
// and the spine width of a printed back cover. Every change goes into the
// sheet's private devmode at once; Cancel puts back the copy taken when
// the dialog opened.
#include "pages/paper/finishing.h"
#include "pages/paper/paperdeps.h"

#include "core/core.h"
#include "core/disptables.h"
#include "core/opttables.h"
#include "framework/framework.h"
#include "framework/templateid.h"
#include "resources/templates/ctlids.h"

// Runs a dialog over the OEMDEV of the page context that the launcher passes along. WM_INITDIALOG
// fills the controls, and later commands go through OnPerfectBindCommand. The four cover settings
// are single bytes reached through CoverField, while the spine width is left to the shared
// detail-length routines and g_PBSpinWidthDef. A cover change is written first, then judged by
// DoConstraints, and taken back if refused.
static const WCHAR kToolWndProp[] = L"WudxPerfectBindToolWnd";
constexpr DWORD PERFECTBIND_DLG_ID = 2308;
constexpr DWORD PERFECTBIND_HELP_TOPIC = 22300;

static const HELPIDMAP kPerfectBindHelpMap[] = {
    {2309, 22310}, {2310, 22320}, {2311, 22320}, {2312, 22330}, {2313, 22330}, {2314, 22340}, {2315, 22350},
    {2316, 22360}, {2317, 22360}, {2318, 22360}, {2319, 22360}, {2320, 22360}, {2321, 22360}, {1409, 22370},
    {1240, 22370}, {1241, 22370}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// Controls shut off when CanChangeDocSettings says no. Ids 2318 and 2321 are absent, so a locked
// sheet leaves them as the cover mode set them.
static const int kPerfectBindLockList[] = {
    2309, 2310, 2311, 2312, 2313, 2314, 2315, 2317, 2319, 2320, 1409, 1240, 1241, 1032,
};
static const int kBackCoverGroup[] = {2317, 2318, 2319, 2320, 2321, 1409, 1240, 1241};

static HWND ToolWnd(HWND hDlg) { return (HWND)GetPropW(hDlg, kToolWndProp); }

// Works in two passes, and the lock pass comes last so that it wins over the cover mode. With mode
// 3 in a locked sheet, 2317 is enabled by the first pass and disabled by the second; with mode 2
// the whole group is already off after the first.
static void UpdatePerfectBindEnables(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    BOOL bBack = d && d->nPBCoverMode >= 3;
    for (int id : kBackCoverGroup)
        EnableDlgItem(hDlg, id, bBack);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kPerfectBindLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// Keeps the address of the table row as item data, so the table must outlive the combo. A row with
// an empty keyword ends the table.
static void FillTableCombo(HWND hDlg, int nId, OPTTBLREC* pTable)
{
    ComboResetContent(hDlg, nId);
    int i = 0;
    for (OPTTBLREC* p = pTable; p->hdr.szKeyword[0]; p++, i++) {
        int n = ComboInsertString(hDlg, nId, i, p->szText);
        if (n >= 0)
            ComboSetItemData(hDlg, nId, n, (LPARAM)p);
    }
}

// The first item whose row holds the value wins. Without a match nSel stays -1, which clears the
// selection instead of leaving an old one. The combo must have been filled before.
static void SelectByValue(HWND hDlg, int nId, DWORD dwValue)
{
    int n = ComboGetCount(hDlg, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r != CB_ERR && r && ((const OPTROWHDR*)r)->dwValue == dwValue)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

static void ShowCoverFields(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    SelectByValue(hDlg, IDC_PB_MODE_COMBO, d->nPBCoverMode);
    SelectByValue(hDlg, IDC_PB_TRAY_COMBO, d->nPBCoverTray);
    ButtonSetCheck(hDlg, IDC_PB_DUPLEX, d->bPBCoverDuplex ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_PB_TRIM, d->bPBCoverTriming ? BST_CHECKED : BST_UNCHECKED);
}

// Gives an address so that OnCoverChange can write a setting and undo it through one pointer.
// Other ids yield NULL, so a new control routed to OnCoverChange needs a case here.
static BYTE* CoverField(OEMDEV* d, int nCtlId)
{
    switch (nCtlId) {
    case IDC_PB_MODE_COMBO: return &d->nPBCoverMode;
    case IDC_PB_TRAY_COMBO: return &d->nPBCoverTray;
    case IDC_PB_DUPLEX: return &d->bPBCoverDuplex;
    case IDC_PB_TRIM: return &d->bPBCoverTriming;
    }
    return NULL;
}

static void InitPerfectBindDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    // The copy for Cancel is taken before the dialog writes anything, so
    // that Cancel gives back the devmode exactly as the dialog found it.
    SaveOEMDevForCancel(pCtx);
    SetDlgTemplateId(hDlg, PERFECTBIND_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, PERFECTBIND_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPerfectBinding);
    // Has to come before the first DoConstraints call, which receives this window through ToolWnd.
    SetPropW(hDlg, kToolWndProp, CreateToolWnd(hDlg));
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    FillTableCombo(hDlg, IDC_PB_MODE_COMBO, g_OptPBCoverMode);
    FillTableCombo(hDlg, IDC_PB_TRAY_COMBO, g_OptPBCoverTray);
    // Relies on the ids from IDC_PB_GROUP to IDC_PB_TRIM being consecutive.
    // UpdatePerfectBindEnables runs at the end and may switch some of them off again.
    for (int id = IDC_PB_GROUP; id <= IDC_PB_TRIM; id++)
        EnableDlgItem(hDlg, id, TRUE);
    InitDetailLength(hDlg, pCtx, &g_PBSpinWidthDef);
    ShowCoverFields(hDlg, pCtx);
    UpdatePerfectBindEnables(hDlg, pCtx);
}

// DoConstraints is given the control's id but not its new value, so the value goes into the
// devmode first and the old byte is kept to undo it.
static LRESULT OnCoverChange(HWND hDlg, PAGECTX* pCtx, int nCtlId, BOOL bCheck)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    BYTE* pField = CoverField(d, nCtlId);
    BYTE byOld = *pField;
    if (bCheck) {
        *pField = ButtonGetCheck(hDlg, nCtlId) == BST_CHECKED ? 1 : 0;
    } else {
        // With no selection the item data comes back as CB_ERR and the field keeps its value. Row
        // values are cut to a BYTE, so they have to lie within 0 to 255.
        LRESULT r = ComboGetItemData(hDlg, nCtlId, ComboGetCurSel(hDlg, nCtlId));
        if (r != CB_ERR && r)
            *pField = (BYTE)((const OPTROWHDR*)r)->dwValue;
    }
    int rc = DoConstraints(0, hDlg, ToolWnd(hDlg), nCtlId, -1, 0);
    // Both results undo the change. If the mode went from 1 to 3, the byte returns to 1 and the
    // combo is selected anew, because the control itself already shows 3.
    if (rc == 100 || rc == 101) {
        *pField = byOld;
        ShowCoverFields(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, PERFECTBIND_DLG_ID);
    if (bCheck && *pField != byOld)
        SendMessageW(GetParent(hDlg), PSM_CHANGED, (WPARAM)hDlg, 0);
    UpdatePerfectBindEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnPerfectBindDefault(HWND hDlg, PAGECTX* pCtx)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    OEMDEV* d = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!d || !pDef)
        return 1;
    // The cover bytes are copied one by one, not with the whole default OEMDEV, so that settings
    // outside this dialog are not overwritten.
    d->nPBCoverMode = pDef->nPBCoverMode;
    d->nPBCoverTray = pDef->nPBCoverTray;
    d->bPBCoverDuplex = pDef->bPBCoverDuplex;
    d->bPBCoverTriming = pDef->bPBCoverTriming;
    SetDetailLengthDefault(pCtx, &g_PBSpinWidthDef);
    ShowDetailUnit(hDlg, pCtx, &g_PBSpinWidthDef);
    SetDetailLengthRange(hDlg, pCtx, &g_PBSpinWidthDef);
    ShowCoverFields(hDlg, pCtx);
    ShowDetailLength(hDlg, pCtx, &g_PBSpinWidthDef);
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, PERFECTBIND_DLG_ID);
    UpdatePerfectBindEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnPerfectBindCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    switch (wId) {
    case IDOK:
        // A refused spine width keeps the dialog open. The cover settings need no step here, as
        // they are already in the devmode.
        if (TakeDetailLengthOnOK(hDlg, pCtx, &g_PBSpinWidthDef)) {
            EndDialog(hDlg, IDOK);
            return 0;
        }
        return 1;
    case IDCANCEL:
        RestoreSavedOEMDev(pCtx);
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, PERFECTBIND_HELP_TOPIC);
        return 1;
    case IDC_DEFAULT:
        return wCode == BN_CLICKED ? OnPerfectBindDefault(hDlg, pCtx) : 0;
    case IDC_UNIT_MM:
    case IDC_UNIT_INCH:
        return wCode == BN_CLICKED ? OnDetailUnitClick(hDlg, pCtx, &g_PBSpinWidthDef, wId, ToolWnd(hDlg)) : 0;
    case IDC_PB_DUPLEX:
    case IDC_PB_TRIM:
        return wCode == BN_CLICKED ? OnCoverChange(hDlg, pCtx, wId, TRUE) : 0;
    case IDC_PB_MODE_COMBO:
    case IDC_PB_TRAY_COMBO:
        // CBN_SELENDOK comes from a choice by the user and not from CB_SETCURSEL, so redrawing the
        // combos does not set off OnCoverChange again.
        return wCode == CBN_SELENDOK ? OnCoverChange(hDlg, pCtx, wId, FALSE) : 0;
    case IDC_PB_WIDTH_EDIT:
        return wCode == EN_UPDATE ? OnDetailLengthTyped(hDlg, pCtx, &g_PBSpinWidthDef) : 0;
    }
    return 0;
}

/***********************************************************************
 *  PerfectBindingDlgProc
 */
INT_PTR CALLBACK PerfectBindingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(PERFECTBIND_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    // Without a context or devmode, Cancel is the one command still served, so that the dialog can
    // be closed.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return uMsg == WM_COMMAND && LOWORD(wParam) == IDCANCEL ? (EndDialog(hDlg, IDCANCEL), 1) : 0;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitPerfectBindDlg(hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        return OnPerfectBindCommand(hDlg, pCtx, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        return pHdr && pHdr->code == (UINT)UDN_DELTAPOS ? OnDetailSpin(hDlg, pCtx, (NMUPDOWN*)lParam) : 0;
    }
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT* p = (DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_PB_MODE_COMBO || p->CtlID == IDC_PB_TRAY_COMBO) {
            DrawOwnerComboItem(p);
            return 1;
        }
        if (p->CtlID == IDC_STOP_PB_COVER) {
            ReqDrawStopInfoIconExp(hDlg, p->CtlID, p);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m->CtlID == IDC_PB_MODE_COMBO || m->CtlID == IDC_PB_TRAY_COMBO) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kPerfectBindHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kPerfectBindHelpMap);
        return 0;
    case WM_DESTROY:
        RemovePropW(hDlg, kToolWndProp);
        return 0;
    }
    return 0;
}

INT_PTR Popup_PerfectBindingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_PERFECTBINDING, PerfectBindingDlgProc, lParam);
}
