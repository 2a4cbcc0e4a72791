// The colour-matching pane: the matching type and the brightness,
// contrast and saturation corrections of the addressed copy, each with a
// sample picture showing that correction alone.
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Runs the pane through one dialog procedure that hands each message to a small static handler. A
// table of three rows ties a slider's controls to its sample picture and to the COLORMATCH member
// it edits, so handlers look rows up or loop over them instead of naming corrections. Handlers
// that touch settings ask again for the addressed copy each time, and a null answer means there is
// nothing to edit. Typed and dragged values reach the copy at once, while a store or a type change
// validates all three first. A refresh must prepare the sliders and the type list before values
// are shown in them.
static const DWORD kMatchStops[] = {IDC_STOP_CM_BRIGHT, IDC_STOP_CM_CONTRAST, IDC_STOP_CM_SAT, IDC_STOP_CM_TYPE};

// Pairs of control id and help id. The {0, 0} pair has to stay last, because PaneHelp gets the
// table without a count.
static const HELPIDMAP kMatchHelpMap[] = {
    {1742, 6180}, {1744, 6180}, {2281, 6180}, {1452, 6190}, {1733, 6190}, {1456, 6190}, {1457, 6190},
    {1453, 6190}, {1454, 6190}, {1455, 6190}, {1458, 6310}, {1734, 6310}, {1462, 6310}, {1463, 6310},
    {1459, 6310}, {1460, 6310}, {1461, 6310}, {1470, 6320}, {1472, 6320}, {1474, 6320}, {1476, 6320},
    {1478, 6320}, {1479, 6320}, {1480, 6320}, {1032, 9510}, {0, 0},
};

static const int kMatchLockList[] = {1742, 1744, 1452, 1733, 1456, 1457, 1453, 1454, 1458, 1734, 1462,
                                     1463, 1459, 1460, 1470, 1472, 1474, 1476, 1478, 1479, 1032};

// The correction rows hidden on plug-in sheets.
static const int kCorrectionControls[] = {2024, 2231, 1452, 1733, 1456, 1457, 1453, 1454, 1455,
                                          2025, 2232, 1458, 1734, 1462, 1463, 1459, 1460, 1461,
                                          2026, 2233, 1470, 1472, 1474, 1476, 1478, 1479, 1480};

// The correction is held as a pointer to member, not as an address, so one constant row works on
// whichever COLORMATCH is addressed when it is used.
struct MATCHROW {
    SLIDERROW slider;
    int nSample, nImage, nMask;
    signed char COLORMATCH::*pField;
};
// The order of the rows is also the order of checking in ValidateCorrections. The limits are
// functions, so they are asked for again at each use and not frozen in the table.
static const MATCHROW kMatchRows[3] = {
    {{IDC_CM_BRIGHT_TRACK, IDC_CM_BRIGHT_MIN, IDC_CM_BRIGHT_MAX, IDC_CM_BRIGHT_EDIT, IDC_CM_BRIGHT_SPIN, 80,
      GetMinColAdjBrightness, GetMaxColAdjBrightness},
     IDC_CM_BRIGHT_SAMPLE, 485, 486, &COLORMATCH::nBrightness},
    {{IDC_CM_CONTRAST_TRACK, IDC_CM_CONTRAST_MIN, IDC_CM_CONTRAST_MAX, IDC_CM_CONTRAST_EDIT, IDC_CM_CONTRAST_SPIN, 81,
      GetMinColAdjContrast, GetMaxColAdjContrast},
     IDC_CM_CONTRAST_SAMPLE, 489, 490, &COLORMATCH::nContrast},
    {{IDC_CM_SAT_TRACK, IDC_CM_SAT_MIN, IDC_CM_SAT_MAX, IDC_CM_SAT_EDIT, IDC_CM_SAT_SPIN, 82, GetMinColAdjSaturation,
      GetMaxColAdjSaturation},
     IDC_CM_SAT_SAMPLE, 487, 488, &COLORMATCH::nSaturation},
};

// Returns a pointer into the addressed group itself, so writing through it changes the setting
// directly. NULL comes back when no group is addressed, and callers test for it.
static COLORMATCH* AddressedMatch(PAGECTX* pCtx)
{
    COLOREACHOBJ* p = AddressedColAdjGroup(GetCtxOEMDev(pCtx));
    return p ? &p->Match : NULL;
}

// Matches the edit, track and sample ids of a row but not its spin or limit labels. A caller that
// means just one of the three must compare the id again, as MatchCommand and WM_DRAWITEM do.
static const MATCHROW* RowOf(int nCtlId)
{
    for (const MATCHROW& r : kMatchRows)
        if (r.slider.nEdit == nCtlId || r.slider.nTrack == nCtlId || r.nSample == nCtlId)
            return &r;
    return NULL;
}

// A value as a percentage of its range: 9 of -9..9 is 100, 1 is 11.
static int RangePercent(const SLIDERROW* pRow, int nValue)
{
    // The span is the larger magnitude of the two limits, so both directions share one scale. With
    // limits of -5 and 10 the span is 10, and a value of -5 gives -50.
    LONG nMin = pRow->pfnMin(), nMax = pRow->pfnMax();
    LONG nSpan = nMin < 0 ? -nMin : nMin;
    if ((nMax < 0 ? -nMax : nMax) > nSpan)
        nSpan = nMax < 0 ? -nMax : nMax;
    // Both limits being zero would make the divisor zero, for which MulDiv returns -1 rather than
    // a percentage.
    if (!nSpan)
        return 0;
    // MulDiv rounds to the nearest whole number, so 5 of 9 gives 56. A value outside the limits is
    // clamped: 12 of 9 comes to 133 and is returned as 100.
    int p = MulDiv(nValue, 100, (int)nSpan);
    return p < -100 ? -100 : p > 100 ? 100 : p;
}

static void ShowMatchValues(HWND hPane, PAGECTX* pCtx)
{
    COLORMATCH* pMatch = AddressedMatch(pCtx);
    // The type is a byte, so -1 is a value that no stored type can have. The sliders are left as
    // they are when no copy is addressed.
    SelectOptionValue(hPane, IDC_CM_TYPE_COMBO, pMatch ? (LONG)pMatch->nType : -1);
    if (!pMatch)
        return;
    for (const MATCHROW& r : kMatchRows)
        ShowSliderValue(hPane, &r.slider, pMatch->*r.pField);
}

static void RefreshMatchPane(HWND hPane, PAGECTX* pCtx)
{
    SetPaneTexts(hPane, pCtx, IDD_COLADJ_MATCH, g_DispColAdjColMatching, TRUE);
    // Rows are set up and the list filled before ShowMatchValues runs, since it needs the ranges
    // and the list entries to be there.
    for (const MATCHROW& r : kMatchRows)
        SetupSliderRow(hPane, &r.slider);
    FillOptionCombo(hPane, IDC_CM_TYPE_COMBO, g_OptColAdj_ColorMatchType, sizeof(OPTTBLREC));
    ShowMatchValues(hPane, pCtx);
    // The samples depend on the values just loaded. No erase is requested, because DrawMatchSample
    // paints the whole background itself.
    for (const MATCHROW& r : kMatchRows)
        InvalidateRect(GetDlgItem(hPane, r.nSample), NULL, FALSE);
}

// The three corrections checked in order, each valid one written at once.
static BOOL ValidateCorrections(HWND hPane, COLORMATCH* pMatch)
{
    for (const MATCHROW& r : kMatchRows) {
        LONG v = 0;
        // Stops at the first invalid row. If contrast fails, brightness has already been written
        // and saturation has not been looked at.
        if (!ValidateSliderRow(hPane, &r.slider, &v))
            return FALSE;
        if (pMatch)
            pMatch->*r.pField = (signed char)v;
    }
    return TRUE;
}

static LRESULT StoreMatchPane(HWND hPane, PAGECTX* pCtx)
{
    COLORMATCH* pMatch = AddressedMatch(pCtx);
    // With no addressed copy there is nothing to check or write, and the store counts as
    // successful.
    BOOL bOk = !pMatch || ValidateCorrections(hPane, pMatch);
    // The type is written only after all corrections passed. Without a selected row the stored
    // type stays.
    if (bOk && pMatch)
        if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, IDC_CM_TYPE_COMBO))
            pMatch->nType = (BYTE)pRow->dwValue;
    // DWLP_MSGRESULT carries the answer to the sender of the message; the dialog manager passes it
    // on when the procedure returns nonzero.
    SetWindowLongPtrW(hPane, DWLP_MSGRESULT, bOk ? 1 : 0);
    return bOk ? 1 : 0;
}

// The matching type: the corrections must be valid first; the checker
// sees a per-object type as the All type while it runs.
static void OnMatchTypeChange(HWND hPane, PAGECTX* pCtx)
{
    HWND hDlg = GetParent(hPane);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    COLORMATCH* pMatch = AddressedMatch(pCtx);
    if (!pMatch) {
        SelectColorAdjustPane(hDlg, pCtx);
        return;
    }
    BYTE nOld = pMatch->nType;
    // The list already shows the new choice here, so on invalid corrections it is set back to the
    // type still stored.
    if (!ValidateCorrections(hPane, pMatch)) {
        SelectOptionValue(hPane, IDC_CM_TYPE_COMBO, nOld);
        return;
    }
    if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, IDC_CM_TYPE_COMBO))
        pMatch->nType = (BYTE)pRow->dwValue;
    BOOL bEach = pDev->ColorAdjustMFP.nMatchSettings == 1;
    BYTE nOldAll = pDev->ColorAdjustMFP.MatchAll.nType;
    // The copy's type is lent to MatchAll for the run of the checker; nOldAll keeps the value to
    // put back.
    if (bEach)
        pDev->ColorAdjustMFP.MatchAll.nType = pMatch->nType;
    // On refusal both the stored type and the list return to the old type, so the two stay in
    // step.
    if (PaneRefused(DoConstraints(0, hPane, GetPaneToolWnd(hPane), IDC_CM_TYPE_COMBO, -1, 0))) {
        pMatch->nType = nOld;
        SelectOptionValue(hPane, IDC_CM_TYPE_COMBO, nOld);
    }
    DispHintControl(hPane, pCtx, IDD_COLADJ_MATCH);
    // Restored on the accepted and the refused path alike, and only after the hint call, so in
    // per-object mode the All type ends as it began.
    if (bEach)
        pDev->ColorAdjustMFP.MatchAll.nType = nOldAll;
    // Choosing the same type again, or being refused, leaves the type equal to nOld and sends no
    // notification.
    if (pMatch->nType != nOld)
        NotifyPaneChanged(hPane, pCtx);
    SelectColorAdjustPane(hDlg, pCtx);
}

static BOOL ResetMatch(OEMDEV* pDev, const OEMDEV* pDef, int nKind)
{
    // Offset and size pick the matching part out of the per-object group, which keeps the balance
    // and the other settings out of this reset.
    return ResetGroupPart(pDev, pDef, nKind, offsetof(COLOREACHOBJ, Match), sizeof(COLORMATCH));
}

static void OnMatchEditChange(HWND hPane, PAGECTX* pCtx, const MATCHROW* pRow)
{
    COLORMATCH* pMatch = AddressedMatch(pCtx);
    LONG v = 0;
    // While ReadSliderEdit gives no value, the field and the sample keep their last state, so
    // half-typed text does not disturb them.
    if (!pMatch || !ReadSliderEdit(hPane, &pRow->slider, &v))
        return;
    pMatch->*pRow->pField = (signed char)v;
    InvalidateRect(GetDlgItem(hPane, pRow->nSample), NULL, FALSE);
}

static void OnMatchTrack(HWND hPane, PAGECTX* pCtx, const MATCHROW* pRow)
{
    int nPos = TrackGetPos(hPane, pRow->slider.nTrack);
    UpDownSetPos(hPane, pRow->slider.nSpin, (short)nPos);
    // TRUE asks for signed text: position -3 appears as -3 and not as a large unsigned number.
    SetDlgItemInt(hPane, pRow->slider.nEdit, (UINT)nPos, TRUE);
    if (COLORMATCH* pMatch = AddressedMatch(pCtx))
        pMatch->*pRow->pField = (signed char)nPos;
    InvalidateRect(GetDlgItem(hPane, pRow->nSample), NULL, FALSE);
}

static void DrawMatchSample(PAGECTX* pCtx, const MATCHROW* pRow, const DRAWITEMSTRUCT* pItem)
{
    COLORMATCH* pMatch = AddressedMatch(pCtx);
    HBRUSH hbr = (HBRUSH)(COLOR_BTNFACE + 1);
    // The background is painted before the null test, so the sample area is cleared even when
    // there is no copy to show.
    FillRect(pItem->hDC, &pItem->rcItem, hbr);
    if (!pMatch)
        return;
    int v = RangePercent(&pRow->slider, pMatch->*pRow->pField);
    // Only the row's own correction is passed on and the other two are zero. A contrast of 3 in
    // -9..9 gives b = 0, c = 33, s = 0.
    int b = pRow->pField == &COLORMATCH::nBrightness ? v : 0;
    int c = pRow->pField == &COLORMATCH::nContrast ? v : 0;
    int s = pRow->pField == &COLORMATCH::nSaturation ? v : 0;
    DrawColorSample(pItem->hDC, &pItem->rcItem, pRow->nImage, pRow->nMask, b, c, s);
}

static LRESULT MatchCommand(HWND hPane, PAGECTX* pCtx, WPARAM wParam)
{
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    if (nId == IDC_DEFAULT && nCode == BN_CLICKED) {
        RunPaneDefault(hPane, pCtx, IDD_COLADJ_MATCH, ResetMatch, ShowMatchValues);
        return 1;
    }
    if (nId == IDC_CM_TYPE_COMBO && nCode == CBN_SELENDOK) {
        OnMatchTypeChange(hPane, pCtx);
        return 1;
    }
    const MATCHROW* pRow = RowOf(nId);
    // RowOf also answers for track and sample ids, hence the second comparison with the edit id.
    if (pRow && nId == pRow->slider.nEdit && nCode == EN_CHANGE) {
        OnMatchEditChange(hPane, pCtx, pRow);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  ColAdjBrightnessPaneProc
 */
INT_PTR CALLBACK ColAdjBrightnessPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The context arrives in lParam only with WM_INITDIALOG; later messages fetch it from the pane
    // and may find none, which is why the cases below test it.
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPaneCtx(hPane);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitColorPane(hPane, pCtx, IDD_COLADJ_MATCH, kMatchStops, ARRAYSIZE(kMatchStops), TRUE);
        if (!IsFullUISheet(pCtx))
            for (int id : kCorrectionControls)
                ShowDlgItem(hPane, id, FALSE);
        return 1;
    case WM_COMMAND:
        return pCtx ? MatchCommand(hPane, pCtx, wParam) : 0;
    case WM_HSCROLL:
        // A trackbar sends its window handle in lParam. A scroll from a control that belongs to no
        // row, such as a spin, is ignored.
        if (pCtx && lParam)
            if (const MATCHROW* pRow = RowOf(GetDlgCtrlID((HWND)lParam)))
                OnMatchTrack(hPane, pCtx, pRow);
        return 0;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        for (DWORD id : kMatchStops)
            if (wParam == id) {
                DrawStopInfoIcons(hPane, id, pItem, g_StopIconTable);
                return 1;
            }
        if (wParam == IDC_CM_TYPE_COMBO) {
            DrawOwnerComboItem(pItem);
            return 1;
        }
        const MATCHROW* pRow = RowOf((int)wParam);
        if (pRow && (int)wParam == pRow->nSample && pCtx) {
            DrawMatchSample(pCtx, pRow, pItem);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM:
        if (wParam == IDC_CM_TYPE_COMBO) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return 1;
        }
        return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
        return PaneHelp(hPane, uMsg, wParam, lParam, kMatchHelpMap);
    case WM_COLORPANE_STORE:
        return pCtx ? StoreMatchPane(hPane, pCtx) : 1;
    case WM_COLORPANE_REFRESH:
        if (pCtx)
            RefreshMatchPane(hPane, pCtx);
        return 1;
    case WM_COLORPANE_SHOW:
        // The count of 3 leaves out the last entry of kMatchStops, the type icon, so reordering
        // that array changes which icons are switched here.
        ShowPaneStopIcons(hPane, kMatchStops, 3, wParam == SW_SHOW && IsFullUISheet(pCtx));
        LockPaneControls(hPane, pCtx, kMatchLockList, ARRAYSIZE(kMatchLockList));
        return 1;
    case WM_DESTROY:
        DestroyColorPane(hPane, pCtx, IDD_COLADJ_MATCH);
        return 0;
    }
    return 0;
}
