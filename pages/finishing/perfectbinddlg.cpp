// The perfect binding dialog: the cover's mode, tray, duplex and trimming,
// and the spine width of a printed back cover, as a length dialog.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

constexpr DWORD PERFECTBIND_DLG_ID = 2308;
constexpr DWORD PERFECTBIND_HELP_TOPIC = 22300;

static const HELPIDMAP kPerfectBindHelpMap[] = {
    {2309, 22310}, {2310, 22320}, {2311, 22320}, {2312, 22330}, {2313, 22330}, {2314, 22340}, {2315, 22350},
    {2316, 22360}, {2317, 22360}, {2318, 22360}, {2319, 22360}, {2320, 22360}, {2321, 22360}, {1409, 22370},
    {1240, 22370}, {1241, 22370}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

static const int kPerfectBindLockList[] = {
    2309, 2310, 2311, 2312, 2313, 2314, 2315, 2317, 2319, 2320, 1409, 1240, 1241, 1032,
};
static const int kBackCoverGroup[] = {2317, 2318, 2319, 2320, 2321, 1409, 1240, 1241};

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

static void FillCoverCombos(HWND hDlg, PAGECTX* pCtx)
{
    (void)pCtx;
    FillTableCombo(hDlg, IDC_PB_MODE_COMBO, g_OptPBCoverMode);
    FillTableCombo(hDlg, IDC_PB_TRAY_COMBO, g_OptPBCoverTray);
    for (int id = IDC_PB_GROUP; id <= IDC_PB_TRIM; id++)
        EnableDlgItem(hDlg, id, TRUE);
}

static LRESULT OnCoverChange(HWND hDlg, PAGECTX* pCtx, int nCtlId, BOOL bCheck)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    BYTE* pField = CoverField(d, nCtlId);
    BYTE byOld = *pField;
    if (bCheck) {
        *pField = ButtonGetCheck(hDlg, nCtlId) == BST_CHECKED ? 1 : 0;
    } else {
        LRESULT r = ComboGetItemData(hDlg, nCtlId, ComboGetCurSel(hDlg, nCtlId));
        if (r != CB_ERR && r)
            *pField = (BYTE)((const OPTROWHDR*)r)->dwValue;
    }
    int rc = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (rc == 100 || rc == 101) {
        *pField = byOld;
        ShowCoverFields(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, PERFECTBIND_DLG_ID);
    if (bCheck && *pField != byOld) {
        SendMessageW(GetParent(hDlg), PSM_CHANGED, (WPARAM)hDlg, 0);
        MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
    }
    UpdatePerfectBindEnables(hDlg, pCtx);
    return 1;
}

static BOOL SetCoverDefaults(HWND hDlg, PAGECTX* pCtx)
{
    (void)hDlg;
    OEMDEV* d = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!d || !pDef)
        return FALSE;
    d->nPBCoverMode = pDef->nPBCoverMode;
    d->nPBCoverTray = pDef->nPBCoverTray;
    d->bPBCoverDuplex = pDef->bPBCoverDuplex;
    d->bPBCoverTriming = pDef->bPBCoverTriming;
    return TRUE;
}

static LRESULT OnCoverCommand(HWND hDlg, PAGECTX* pCtx, WORD wId, WORD wCode)
{
    switch (wId) {
    case IDC_PB_DUPLEX:
    case IDC_PB_TRIM:
        return wCode == BN_CLICKED ? OnCoverChange(hDlg, pCtx, wId, TRUE) : 0;
    case IDC_PB_MODE_COMBO:
    case IDC_PB_TRAY_COMBO:
        return wCode == CBN_SELENDOK ? OnCoverChange(hDlg, pCtx, wId, FALSE) : 0;
    }
    return 0;
}

// The owner-drawn cover combos and the cover's stop icon.
static INT_PTR OnCoverItemMessage(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    switch (uMsg) {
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
    }
    return 0;
}

static const LENGTHDLGDEF kPerfectBindDlg = {
    &g_PBSpinWidthDef, g_DispPerfectBinding, TRUE, PERFECTBIND_HELP_TOPIC, kPerfectBindHelpMap,
    UpdatePerfectBindEnables, FillCoverCombos, ShowCoverFields, SetCoverDefaults, OnCoverCommand, OnCoverItemMessage,
};

/***********************************************************************
 *  PerfectBindingDlgProc
 */
INT_PTR CALLBACK PerfectBindingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunLengthDlgProc(&kPerfectBindDlg, hDlg, uMsg, wParam, lParam);
}

INT_PTR Popup_PerfectBindingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_PERFECTBINDING, PerfectBindingDlgProc, lParam);
}
