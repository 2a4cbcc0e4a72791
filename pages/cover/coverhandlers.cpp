// What the Cover page does when the user changes a check box or a combo, or
// presses Default: take the new value, ask the constraint checker, put the
// old state back on a refusal, and tell the sheet and the preset panel.
#include "pages/cover/cover.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <stddef.h>

const COVERSETTING g_CoverSettings[12] = {
    {IDC_FRONTCOVER, offsetof(OEMDEV, bFrontCover), 1, 1, IDC_FRONTCOVER_COMBO},
    {IDC_FRONTCOVER_COMBO, offsetof(OEMDEV, nFrontCoverMode), 1, 0, 0},
    {IDC_FCOVERTRAY_COMBO, offsetof(OEMDEV, nFrontCoverTray), 2, 0, 0},
    {IDC_BACKCOVER, offsetof(OEMDEV, bBackCover), 1, 1, IDC_BACKCOVER_COMBO},
    {IDC_BACKCOVER_COMBO, offsetof(OEMDEV, nBackCoverMode), 1, 0, 0},
    {IDC_BCOVERTRAY_COMBO, offsetof(OEMDEV, nBackCoverTray), 2, 0, 0},
    {IDC_SEPARATEPAGE, offsetof(OEMDEV, CoverPrinter.bSeparator), 1, 1, IDC_SEPARATEPAGE_COMBO},
    {IDC_SEPARATEPAGE_COMBO, offsetof(OEMDEV, CoverPrinter.nSeparatorMode), 1, 0, 0},
    {IDC_SPAGETRAY_COMBO, offsetof(OEMDEV, CoverPrinter.nSeparatorTray), 2, 0, 0},
    {IDC_OHPINT, offsetof(OEMDEV, bOHP), 1, 1, IDC_OHPINT_COMBO},
    {IDC_OHPINT_COMBO, offsetof(OEMDEV, nOHPMode), 1, 0, 0},
    {IDC_OHPTRAY_COMBO, offsetof(OEMDEV, nOHPTray), 2, 0, 0},
};
static_assert(offsetof(OEMDEV, bFrontCover) == 1544 && offsetof(OEMDEV, nFrontCoverTray) == 1546 &&
                  offsetof(OEMDEV, bBackCover) == 1548 && offsetof(OEMDEV, nBackCoverTray) == 1550 &&
                  offsetof(OEMDEV, bOHP) == 1552 && offsetof(OEMDEV, nOHPTray) == 1554,
              "cover fields");

const COVERSETTING* FindCoverSetting(int nCtlId)
{
    for (const COVERSETTING& s : g_CoverSettings)
        if (s.nCtlId == nCtlId)
            return &s;
    return NULL;
}

LONG GetCoverField(const OEMDEV* pDev, const COVERSETTING* pSet)
{
    const BYTE* p = (const BYTE*)pDev + pSet->wFieldOfs;
    if (pSet->bWidth == 2) {
        SHORT n;
        CopyMemory(&n, p, sizeof(n));
        return n;
    }
    return *p;
}

void SetCoverField(OEMDEV* pDev, const COVERSETTING* pSet, LONG nValue)
{
    BYTE* p = (BYTE*)pDev + pSet->wFieldOfs;
    if (pSet->bWidth == 2) {
        SHORT n = (SHORT)nValue;
        CopyMemory(p, &n, sizeof(n));
    } else {
        *p = (BYTE)nValue;
    }
}

// The value a row stores in a field of the setting's width.
static LONG RowValue(const COVERSETTING* pSet, const OPTROWHDR* pRow)
{
    return pSet->bWidth == 2 ? (LONG)(SHORT)pRow->dwValue : (LONG)(BYTE)pRow->dwValue;
}

static const OPTROWHDR* ItemRow(HWND hDlg, int nId, int nIndex)
{
    if (nIndex < 0)
        return NULL;
    LRESULT r = ComboGetItemData(hDlg, nId, nIndex);
    return r == CB_ERR || !r ? NULL : (const OPTROWHDR*)r;
}

void ShowCoverSetting(HWND hDlg, OEMDEV* pDev, const COVERSETTING* pSet)
{
    LONG nValue = GetCoverField(pDev, pSet);
    if (pSet->bCheck) {
        ButtonSetCheck(hDlg, pSet->nCtlId, nValue ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    int nSel = -1;
    int n = ComboGetCount(hDlg, pSet->nCtlId);
    for (int i = 0; i < n && nSel < 0; i++) {
        const OPTROWHDR* pRow = ItemRow(hDlg, pSet->nCtlId, i);
        if (pRow && RowValue(pSet, pRow) == nValue)
            nSel = i;
    }
    // A value the list does not offer (a separator per job on a plug-in
    // sheet) becomes the first row the list offers.
    const OPTROWHDR* pFirst = nSel < 0 ? ItemRow(hDlg, pSet->nCtlId, 0) : NULL;
    if (pFirst) {
        nSel = 0;
        SetCoverField(pDev, pSet, RowValue(pSet, pFirst));
    }
    ComboSetCurSel(hDlg, pSet->nCtlId, nSel);
}

// The control's value; FALSE for a combo without a selection.
static BOOL ReadCoverSetting(HWND hDlg, const COVERSETTING* pSet, LONG* pnValue)
{
    if (pSet->bCheck) {
        *pnValue = ButtonGetCheck(hDlg, pSet->nCtlId) == BST_CHECKED ? 1 : 0;
        return TRUE;
    }
    const OPTROWHDR* pRow = ItemRow(hDlg, pSet->nCtlId, ComboGetCurSel(hDlg, pSet->nCtlId));
    if (!pRow)
        return FALSE;
    *pnValue = RowValue(pSet, pRow);
    return TRUE;
}

void MarkCoverChanged(HWND hDlg, PAGECTX* pCtx)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

static BOOL Refused(int nResult) { return nResult == 100 || nResult == 101; }

/***********************************************************************
 *  OnCoverSettingChange
 *
 * One check box or combo of the page changed.
 */
LRESULT OnCoverSettingChange(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const COVERSETTING* pSet = FindCoverSetting(nCtlId);
    if (!pDev || !pSet)
        return 0;
    LONG nOld = GetCoverField(pDev, pSet);
    LONG nNew;
    if (ReadCoverSetting(hDlg, pSet, &nNew))
        SetCoverField(pDev, pSet, nNew);
    if (Refused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0))) {
        SetCoverField(pDev, pSet, nOld);
        ShowCoverSetting(hDlg, pDev, pSet);
    }
    DispHintControl(hDlg, pCtx, COVER_PAGE_ID);
    if (GetCoverField(pDev, pSet) != nOld) {
        // A booklet takes both covers from one tray.
        if (nCtlId == IDC_FCOVERTRAY_COMBO && pDev->nDuplex == 3) {
            pDev->nBackCoverTray = pDev->nFrontCoverTray;
            ShowCoverSetting(hDlg, pDev, FindCoverSetting(IDC_BCOVERTRAY_COMBO));
        }
        MarkCoverChanged(hDlg, pCtx);
    }
    // The mode pictures follow the check box's state.
    int nRepaint = pSet->nModeCombo;
    if (nRepaint == IDC_OHPINT_COMBO && !(g_CapsBlock && g_CapsBlock->OHP_Interleave_op))
        nRepaint = 0;
    if (nRepaint) {
        HWND h = GetDlgItem(hDlg, nRepaint);
        if (h)
            InvalidateRect(h, NULL, FALSE);
    }
    UpdateCoverPageEnables(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  OnCoverDefaults
 *
 * The Default button: every setting of the page takes the default
 * private devmode's value.
 */
LRESULT OnCoverDefaults(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!pDev || !pDef)
        return 0;
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    BOOL bChanged = FALSE;
    for (const COVERSETTING& s : g_CoverSettings) {
        LONG nDef = GetCoverField(pDef, &s);
        if (GetCoverField(pDev, &s) == nDef)
            continue;
        SetCoverField(pDev, &s, nDef);
        ShowCoverSetting(hDlg, pDev, &s);
        bChanged = TRUE;
    }
    if (bChanged) {
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, COVER_PAGE_ID);
        MarkCoverChanged(hDlg, pCtx);
    }
    UpdateCoverPageEnables(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}
