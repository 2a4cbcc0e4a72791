// What the colour-adjustment panes share: the pane table, the copy of the
// colour fields a pane edits, the sheet's pane windows, list changes, the
// slider rows, stop icons, locking and help.
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <stdio.h>

const COLORPANEDEF g_ColorPaneTable[COLORPANE_COUNT] = {
    {IDD_COLADJ_MATCH, ColAdjBrightnessPaneProc, 0},
    {IDD_COLADJ_PROFILE, ColAdjProfilePaneProc, 0},
    {IDD_COLADJ_BALANCE, ColAdjColorBalancePaneProc, 0},
    {IDD_COLADJ_OTHER, ColAdjScreenPaneProc, 0},
    {IDD_COLADJ_EACH, ColAdjEachObjectPaneProc, 0},
};

static_assert(offsetof(ColorAdjustMFP, BalanceAll) - offsetof(ColorAdjustMFP, MatchAll) ==
                  offsetof(COLOREACHOBJ, Balance), "the All copy is laid out as one object's group");
static_assert(offsetof(ColorAdjustMFP, OthersAll) - offsetof(ColorAdjustMFP, MatchAll) ==
                  offsetof(COLOREACHOBJ, Others), "the All copy is laid out as one object's group");

COLORPANESTATE* GetColorPaneState(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (COLORPANESTATE*)pData->dwColorPaneState : NULL;
}

HWND* ColorPaneSlot(COLORPANESTATE* pState, DWORD dwTemplateId)
{
    if (!pState)
        return NULL;
    switch (dwTemplateId) {
    case IDD_COLADJ_MATCH: return &pState->hColAdjMatchPane;
    case IDD_COLADJ_PROFILE: return &pState->hColAdjProfilePane;
    case IDD_COLADJ_BALANCE: return &pState->hColAdjBalancePane;
    case IDD_COLADJ_OTHER: return &pState->hColAdjOtherPane;
    case IDD_COLADJ_EACH: return &pState->hColAdjEachPane;
    default: return NULL;
    }
}

COLOREACHOBJ* ColAdjGroupFor(OEMDEV* pDev, int nKind)
{
    if (!pDev)
        return NULL;
    ColorAdjustMFP& c = pDev->ColorAdjustMFP;
    if (c.nMatchSettings == 0)
        return (COLOREACHOBJ*)&c.MatchAll;
    if (c.nMatchSettings != 1)
        return NULL;
    return nKind == 0 ? &c.EachText : nKind == 1 ? &c.EachPhoto : NULL;
}

COLOREACHOBJ* AddressedColAdjGroup(OEMDEV* pDev)
{
    return pDev ? ColAdjGroupFor(pDev, pDev->ColorAdjustMFP.nMatchType) : NULL;
}

int SelectedColorObject(HWND hColorDlg)
{
    int i = ListGetCurSel(hColorDlg, IDC_CS_OBJECTLIST);
    LRESULT r = i >= 0 ? ListGetItemData(hColorDlg, IDC_CS_OBJECTLIST, i) : 0;
    return r && r != LB_ERR ? (int)((const OPTROWHDR*)r)->dwValue : -1;
}

PAGECTX* GetPaneCtx(HWND hPane)
{
    return (PAGECTX*)GetWindowLongPtrW(hPane, DWLP_USER);
}

HWND GetPaneToolWnd(HWND hPane)
{
    HWND hPage = GetColorSettingPage();
    HWND hTool = hPage ? GetPageToolWnd(hPage) : NULL;
    return hTool ? hTool : GetPageToolWnd(GetParent(hPane));
}

void InitColorPane(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, const DWORD* pStopIcons, int nStopIcons,
                   BOOL bRecordAndCheck)
{
    SetWindowLongPtrW(hPane, DWLP_USER, (LONG_PTR)pCtx);
    if (bRecordAndCheck)
        if (HWND* pSlot = ColorPaneSlot(GetColorPaneState(pCtx), dwTemplateId))
            *pSlot = hPane;
    StoreStopIconRects(hPane, g_StopIconTable);
    for (int i = 0; i < nStopIcons; i++)
        RecreateStopIconTip(hPane, pStopIcons[i], g_StopIconTable);
    if (bRecordAndCheck)
        DoConstraints(0, hPane, GetPaneToolWnd(hPane), 0, -1, 0);
}

// A destroyed pane leaves no window in its slot, so a dialog opened again
// never reaches the old one.
void DestroyColorPane(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId)
{
    HWND* pSlot = ColorPaneSlot(GetColorPaneState(pCtx), dwTemplateId);
    if (pSlot && *pSlot == hPane)
        *pSlot = NULL;
}

void SetPaneTexts(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, const void* pDispTable, BOOL bHint)
{
    ReplaceDlgDispStringCmnItem(hPane, g_DispProperty0, dwTemplateId, pCtx);
    ReplaceDlgDispString(hPane, (const DISPSTRREC*)pDispTable);
    if (bHint)
        DispHintControl(hPane, pCtx, dwTemplateId);
}

void FillOptionCombo(HWND hPane, int nId, const void* pRows, DWORD dwRowSize)
{
    ComboResetContent(hPane, nId);
    for (const BYTE* p = (const BYTE*)pRows; p && ((const OPTROWHDR*)p)->szKeyword[0]; p += dwRowSize) {
        int i = ComboAddString(hPane, nId, 0, (const WCHAR*)(p + sizeof(OPTROWHDR)));
        if (i >= 0)
            ComboSetItemData(hPane, nId, i, (LPARAM)p);
    }
}

void SelectOptionValue(HWND hPane, int nId, LONG nValue)
{
    int n = ComboGetCount(hPane, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hPane, nId, i);
        if (r && r != CB_ERR && (LONG)((const OPTROWHDR*)r)->dwValue == nValue)
            nSel = i;
    }
    ComboSetCurSel(hPane, nId, nSel);
}

const void* SelectedOptionRow(HWND hPane, int nId)
{
    int i = ComboGetCurSel(hPane, nId);
    LRESULT r = i >= 0 ? ComboGetItemData(hPane, nId, i) : 0;
    return r && r != CB_ERR ? (const void*)r : NULL;
}

BOOL PaneRefused(DWORD dwResult)
{
    return dwResult == 100 || dwResult == 101;
}

void NotifyPaneChanged(HWND hPane, PAGECTX* pCtx)
{
    SendMessageW(GetParent(hPane), MSG_PANE_CHANGED, (WPARAM)hPane, 0);
    MarkEasySetUntitled(hPane, GetCtxOEMDev(pCtx));
}

void ShowPaneStopIcons(HWND hPane, const DWORD* pIds, int n, BOOL bShow)
{
    for (int i = 0; i < n; i++)
        ShowWindow(GetDlgItem(hPane, (int)pIds[i]), bShow ? SW_SHOWNA : SW_HIDE);
}

void LockPaneControls(HWND hPane, PAGECTX* pCtx, const int* pIds, int n)
{
    if (CanChangeDocSettings(pCtx))
        return;
    for (int i = 0; i < n; i++)
        EnableDlgItem(hPane, pIds[i], FALSE);
}

LRESULT PaneHelp(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam, const void* pHelpMap)
{
    if (uMsg == WM_HELP)
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)pHelpMap);
    else
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)pHelpMap);
    (void)hPane;
    return 0;
}

void OnPaneListChange(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, int nId, signed char* pField)
{
    HWND hDlg = GetParent(hPane);
    if (pField) {
        signed char nOld = *pField;
        if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, nId))
            *pField = (signed char)pRow->dwValue;
        if (PaneRefused(DoConstraints(0, hPane, GetPaneToolWnd(hPane), (DWORD)nId, -1, 0))) {
            *pField = nOld;
            SelectOptionValue(hPane, nId, nOld);
        }
        if (dwTemplateId != IDD_COLADJ_PROFILE)
            DispHintControl(hPane, pCtx, dwTemplateId);
        if (*pField != nOld)
            NotifyPaneChanged(hPane, pCtx);
    }
    SelectColorAdjustPane(hDlg, pCtx);
}

void SetupSliderRow(HWND hPane, const SLIDERROW* pRow)
{
    LONG nMin = pRow->pfnMin(), nMax = pRow->pfnMax();
    EditLimitText(hPane, pRow->nEdit, GetRangeTextLimit(nMin, nMax));
    UpDownSetBuddy(hPane, pRow->nSpin, pRow->nEdit);
    UpDownSetRange(hPane, pRow->nSpin, (short)nMax, (short)nMin);
    UDACCEL accel = {0, 1};
    SendDlgItemMessageW(hPane, pRow->nSpin, UDM_SETACCEL, 1, (LPARAM)&accel);
    TrackSetRange(hPane, pRow->nTrack, (short)nMin, (short)nMax);
    SendDlgItemMessageW(hPane, pRow->nTrack, TBM_SETTICFREQ, 1, 0);
    TrackSetPageSize(hPane, pRow->nTrack, 1);
    TrackSetLineSize(hPane, pRow->nTrack, 1);
    WCHAR sz[15];
    swprintf(sz, 15, L"%d", (int)nMin);
    SetDlgItemTextW(hPane, pRow->nMinLabel, sz);
    swprintf(sz, 15, L"+%d", (int)nMax);
    SetDlgItemTextW(hPane, pRow->nMaxLabel, sz);
}

void ShowSliderValue(HWND hPane, const SLIDERROW* pRow, LONG nValue)
{
    UpDownSetPos(hPane, pRow->nSpin, (short)nValue);
    SetDlgItemInt(hPane, pRow->nEdit, (UINT)nValue, TRUE);
    TrackSetPos(hPane, pRow->nTrack, (int)nValue);
}

// The edit's text as a number: NULL-free text cut at the first character
// that is not a digit or a minus sign.
static BOOL ParseSliderEdit(HWND hPane, const SLIDERROW* pRow, LONG* pnValue)
{
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hPane, pRow->nEdit, sz, 64);
    int n = 0;
    while (sz[n] && ((sz[n] >= L'0' && sz[n] <= L'9') || sz[n] == L'-'))
        n++;
    sz[n] = 0;
    if (!sz[0] || (sz[0] == L'-' && !sz[1]))
        return FALSE;
    WCHAR* pEnd = NULL;
    long v = wcstol(sz, &pEnd, 10);
    if (!pEnd || *pEnd)
        return FALSE;
    *pnValue = v;
    return v >= pRow->pfnMin() && v <= pRow->pfnMax();
}

BOOL ReadSliderEdit(HWND hPane, const SLIDERROW* pRow, LONG* pnValue)
{
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hPane, pRow->nEdit, sz, 64);
    EditFilterNumeric(hPane, pRow->nEdit, sz, TRUE, FALSE);
    if (!ParseSliderEdit(hPane, pRow, pnValue))
        return FALSE;
    TrackSetPos(hPane, pRow->nTrack, (int)*pnValue);
    return TRUE;
}

BOOL ValidateSliderRow(HWND hPane, const SLIDERROW* pRow, LONG* pnValue)
{
    if (ParseSliderEdit(hPane, pRow, pnValue))
        return TRUE;
    ShowMessageStrBox(hPane, 1, 2, pRow->nRangeMsg, MB_ICONEXCLAMATION, (int)pRow->pfnMin(), (int)pRow->pfnMax());
    DlgSetFocusCtrl(hPane, pRow->nEdit);
    return FALSE;
}

// The same copy in another devmode (the default's) as pGroup is in pDev.
static COLOREACHOBJ* SameGroupIn(const OEMDEV* pDev, const COLOREACHOBJ* pGroup, const OEMDEV* pOther)
{
    return (COLOREACHOBJ*)((const BYTE*)pOther + ((const BYTE*)pGroup - (const BYTE*)pDev));
}

BOOL ResetGroupPart(OEMDEV* pDev, const OEMDEV* pDef, int nKind, size_t cbOffset, size_t cb)
{
    COLOREACHOBJ* pGroup = ColAdjGroupFor(pDev, nKind);
    if (!pGroup || !pDef)
        return FALSE;
    BYTE* pTo = (BYTE*)pGroup + cbOffset;
    const BYTE* pFrom = (const BYTE*)SameGroupIn(pDev, pGroup, pDef) + cbOffset;
    if (memcmp(pTo, pFrom, cb) == 0)
        return FALSE;
    memcpy(pTo, pFrom, cb);
    return TRUE;
}

/***********************************************************************
 *  RunPaneDefault
 *
 * The "Default" button of panes 147, 148, 149 and 162: the pane's fields
 * of the chosen copy from the default devmode, the controls reloaded, and
 * a change reported.
 */
void RunPaneDefault(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, PFN_PANERESET pfnReset, PFN_PANERELOAD pfnReload)
{
    HWND hDlg = GetParent(hPane);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hPane, IDC_DEFAULT);
    BOOL bChanged = FALSE;
    if (pDev && pDef) {
        int nKind = pDev->ColorAdjustMFP.nMatchSettings == 1 ? SelectedColorObject(hDlg) : 0;
        if (pDev->ColorAdjustMFP.nMatchSettings != 1 || nKind >= 0)
            bChanged = pfnReset(pDev, pDef, nKind);
    }
    RefreshColorObjectSelectors(hDlg, pCtx);
    pfnReload(hPane, pCtx);
    if (bChanged) {
        DoConstraints(0, hPane, GetPaneToolWnd(hPane), 0, -1, 0);
        DispHintControl(hPane, pCtx, dwTemplateId);
        NotifyPaneChanged(hPane, pCtx);
    }
    SelectColorAdjustPane(hPane, pCtx);
    InvalidateWnd(hPane);
}
