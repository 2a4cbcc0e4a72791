// The colour-balance pane (cyan, magenta, yellow, black), the
// other-settings pane (pure black, screen, smoothing) and the figure-object
// pane (whose settings graphics borrow).
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/rules/uiitem.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Runs three panes in two ways. The balance pane has its own procedure and a table that ties each
// slider to a swatch bitmap and a COLORBALANCE member; edits go into the addressed copy at once,
// and a store checks every slider before writing. The two list panes share ListPaneProc, which
// takes all that differs between them, from control ids to the field lookup and the reset, out of
// a constant LISTPANEDEF. The settings live in the devmode behind the page context, and their
// fields are looked up anew for each message.
static LONG BalanceMin(void) { return -9; }
static LONG BalanceMax(void) { return 9; }

// nSwatch is the control that is painted and nBitmap the image resource painted into it. The
// pointer to member lets one constant row serve any addressed balance.
struct BALANCEROW {
    SLIDERROW slider;
    int nSwatch, nBitmap;
    signed char COLORBALANCE::*pField;
};
// SLIDERROW takes its limits as functions, so the fixed range of -9..9 is supplied through
// BalanceMin and BalanceMax. Every value in it fits the signed char fields.
static const BALANCEROW kBalanceRows[4] = {
    {{IDC_CB_CYAN_TRACK, IDC_CB_CYAN_MIN, IDC_CB_CYAN_MAX, IDC_CB_CYAN_EDIT, IDC_CB_CYAN_SPIN, 85, BalanceMin, BalanceMax},
     IDC_CB_CYAN_SWATCH, 457, &COLORBALANCE::nCyan},
    {{IDC_CB_MAGENTA_TRACK, IDC_CB_MAGENTA_MIN, IDC_CB_MAGENTA_MAX, IDC_CB_MAGENTA_EDIT, IDC_CB_MAGENTA_SPIN, 84,
      BalanceMin, BalanceMax},
     IDC_CB_MAGENTA_SWATCH, 459, &COLORBALANCE::nMagenta},
    {{IDC_CB_YELLOW_TRACK, IDC_CB_YELLOW_MIN, IDC_CB_YELLOW_MAX, IDC_CB_YELLOW_EDIT, IDC_CB_YELLOW_SPIN, 83, BalanceMin,
      BalanceMax},
     IDC_CB_YELLOW_SWATCH, 461, &COLORBALANCE::nYellow},
    {{IDC_CB_BLACK_TRACK, IDC_CB_BLACK_MIN, IDC_CB_BLACK_MAX, IDC_CB_BLACK_EDIT, IDC_CB_BLACK_SPIN, 86, BalanceMin,
      BalanceMax},
     IDC_CB_BLACK_SWATCH, 455, &COLORBALANCE::nBlack},
};

static const DWORD kBalanceStops[] = {IDC_STOP_CB};
static const HELPIDMAP kBalanceHelpMap[] = {
    {1778, 6220}, {1754, 6220}, {1755, 6220}, {1774, 6220}, {1775, 6220}, {1756, 6220}, {1757, 6220}, {1758, 6220},
    {1593, 6230}, {1759, 6230}, {1760, 6230}, {1764, 6230}, {1765, 6230}, {1761, 6230}, {1762, 6230}, {1763, 6230},
    {1596, 6240}, {1766, 6240}, {1767, 6240}, {1768, 6240}, {1770, 6240}, {1771, 6240}, {1772, 6240}, {1773, 6240},
    {1598, 6250}, {1481, 6250}, {1483, 6250}, {1484, 6250}, {1485, 6250}, {1487, 6250}, {1488, 6250}, {1489, 6250},
    {1032, 9510}, {0, 0},
};
static const int kBalanceLockList[] = {1778, 1754, 1755, 1774, 1775, 1756, 1757, 1593, 1759, 1760,
                                       1764, 1765, 1761, 1762, 1596, 1766, 1767, 1768, 1770, 1771,
                                       1772, 1598, 1481, 1483, 1484, 1485, 1487, 1488, 1032};

// Gives the address of the balance inside the group, not a copy, so callers edit the setting
// itself. NULL means no group is addressed.
static COLORBALANCE* AddressedBalance(PAGECTX* pCtx)
{
    COLOREACHOBJ* p = AddressedColAdjGroup(GetCtxOEMDev(pCtx));
    return p ? &p->Balance : NULL;
}

// Every handler of the balance pane works on the window its creator
// recorded for it.
static HWND BalancePane(HWND hPane, PAGECTX* pCtx)
{
    COLORPANESTATE* pState = GetColorPaneState(pCtx);
    // Falls back to the window that received the message when there is no pane state or no window
    // has been recorded in it.
    return pState && pState->hColAdjBalancePane ? pState->hColAdjBalancePane : hPane;
}

static void ShowBalanceValues(HWND hPane, PAGECTX* pCtx)
{
    // With no addressed balance the sliders keep whatever they show.
    if (COLORBALANCE* pBal = AddressedBalance(pCtx))
        for (const BALANCEROW& r : kBalanceRows)
            ShowSliderValue(hPane, &r.slider, pBal->*r.pField);
}

static void RefreshBalancePane(HWND hPane, PAGECTX* pCtx)
{
    // On any sheet other than the full one the refresh stops here, leaving texts, slider ranges
    // and values untouched.
    if (!IsFullUISheet(pCtx))
        return;
    SetPaneTexts(hPane, pCtx, IDD_COLADJ_BALANCE, g_DispColAdjColBalance, TRUE);
    // Ranges are set up before the values, which ShowBalanceValues then places inside them.
    for (const BALANCEROW& r : kBalanceRows)
        SetupSliderRow(hPane, &r.slider);
    ShowBalanceValues(hPane, pCtx);
}

static LRESULT StoreBalancePane(HWND hPane, PAGECTX* pCtx)
{
    COLORBALANCE* pBal = AddressedBalance(pCtx);
    // Values are collected here first and written in a second pass, so a refusal changes nothing.
    // If magenta is invalid, the cyan value already read is dropped along with it.
    LONG v[4] = {};
    // The null test sits in the loop condition, so without an addressed balance both loops are
    // skipped and the store reports success.
    for (int i = 0; pBal && i < 4; i++)
        if (!ValidateSliderRow(hPane, &kBalanceRows[i].slider, &v[i])) {
            // Zero in DWLP_MSGRESULT and as the return value both stand for refusal; the normal
            // path below gives 1 in both places.
            SetWindowLongPtrW(hPane, DWLP_MSGRESULT, 0);
            return 0;
        }
    for (int i = 0; pBal && i < 4; i++)
        pBal->*kBalanceRows[i].pField = (signed char)v[i];
    SetWindowLongPtrW(hPane, DWLP_MSGRESULT, 1);
    return 1;
}

static BOOL ResetBalance(OEMDEV* pDev, const OEMDEV* pDef, int nKind)
{
    // Limits the reset to the balance part of the per-object group by its offset and size.
    return ResetGroupPart(pDev, pDef, nKind, offsetof(COLOREACHOBJ, Balance), sizeof(COLORBALANCE));
}

// Answers for edit, track and swatch ids only. Each caller then compares the id with the one
// control it means, so a notification from another control of the row is not mistaken for an edit.
static const BALANCEROW* BalanceRowOf(int nCtlId)
{
    for (const BALANCEROW& r : kBalanceRows)
        if (r.slider.nEdit == nCtlId || r.slider.nTrack == nCtlId || r.nSwatch == nCtlId)
            return &r;
    return NULL;
}

static void DrawSwatch(const DRAWITEMSTRUCT* pItem, int nBitmap)
{
    // Zero width and height without LR_DEFAULTSIZE load the bitmap at its own size. If the
    // resource cannot be loaded, nothing is drawn.
    HBITMAP hbm = (HBITMAP)LoadImageW(GetImgResInst(), MAKEINTRESOURCEW(nBitmap), IMAGE_BITMAP, 0, 0, 0);
    if (!hbm)
        return;
    SIZE sz = GetBitmapSize(hbm);
    HDC hMem = CreateCompatibleDC(pItem->hDC);
    if (hMem) {
        HGDIOBJ hOld = SelectObject(hMem, hbm);
        // Centres the bitmap horizontally and keeps it at the top edge. With left 10, right 110
        // and a width of 40, x is 10 + 50 - 20 = 40.
        int x = pItem->rcItem.left + (pItem->rcItem.right - pItem->rcItem.left) / 2 - sz.cx / 2;
        BitBlt(pItem->hDC, x, pItem->rcItem.top, sz.cx, sz.cy, hMem, 0, 0, SRCCOPY);
        // The bitmap has to be selected out of the memory DC before either is deleted, because GDI
        // does not delete a bitmap that is still selected.
        SelectObject(hMem, hOld);
        DeleteDC(hMem);
    }
    // Runs also when no memory DC could be made, since the bitmap was loaded by this function and
    // is its to free.
    DeleteObject(hbm);
}

/***********************************************************************
 *  ColAdjColorBalancePaneProc
 */
INT_PTR CALLBACK ColAdjColorBalancePaneProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPaneCtx(hWnd);
    if (uMsg == WM_INITDIALOG) {
        // Initialisation works on hWnd itself; the recorded pane is looked up only for the
        // messages that follow.
        InitColorPane(hWnd, pCtx, IDD_COLADJ_BALANCE, kBalanceStops, 1, FALSE);
        return 1;
    }
    if (!pCtx)
        return 0;
    // From here on messages act on the recorded window, which can differ from the one that
    // received them.
    HWND hPane = BalancePane(hWnd, pCtx);
    switch (uMsg) {
    case WM_COMMAND: {
        int nId = LOWORD(wParam);
        if (nId == IDC_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
            RunPaneDefault(hPane, pCtx, IDD_COLADJ_BALANCE, ResetBalance, ShowBalanceValues);
            return 1;
        }
        const BALANCEROW* pRow = BalanceRowOf(nId);
        if (pRow && nId == pRow->slider.nEdit && HIWORD(wParam) == EN_CHANGE) {
            LONG v = 0;
            COLORBALANCE* pBal = AddressedBalance(pCtx);
            // If ReadSliderEdit fails, the field keeps its value, yet the notification still
            // counts as handled.
            if (pBal && ReadSliderEdit(hPane, &pRow->slider, &v))
                pBal->*pRow->pField = (signed char)v;
            return 1;
        }
        return 0;
    }
    case WM_HSCROLL:
        if (lParam)
            if (const BALANCEROW* pRow = BalanceRowOf(GetDlgCtrlID((HWND)lParam))) {
                // The track position is the source: it is copied to the spin, to the edit as
                // signed text, and to the field, so all four agree after a drag.
                int nPos = TrackGetPos(hPane, pRow->slider.nTrack);
                UpDownSetPos(hPane, pRow->slider.nSpin, (short)nPos);
                SetDlgItemInt(hPane, pRow->slider.nEdit, (UINT)nPos, TRUE);
                if (COLORBALANCE* pBal = AddressedBalance(pCtx))
                    pBal->*pRow->pField = (signed char)nPos;
            }
        return 0;
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (wParam == IDC_STOP_CB) {
            DrawStopInfoIcons(hPane, IDC_STOP_CB, pItem, g_StopIconTable);
            return 1;
        }
        const BALANCEROW* pRow = BalanceRowOf((int)wParam);
        if (pRow && (int)wParam == pRow->nSwatch) {
            DrawSwatch(pItem, pRow->nBitmap);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
    case WM_CONTEXTMENU:
        return PaneHelp(hPane, uMsg, wParam, lParam, kBalanceHelpMap);
    case WM_COLORPANE_STORE:
        return StoreBalancePane(hPane, pCtx);
    case WM_COLORPANE_REFRESH:
        RefreshBalancePane(hPane, pCtx);
        return 1;
    case WM_COLORPANE_SHOW:
        ShowPaneStopIcons(hPane, kBalanceStops, 1, wParam == SW_SHOW);
        LockPaneControls(hPane, pCtx, kBalanceLockList, ARRAYSIZE(kBalanceLockList));
        return 1;
    case WM_DESTROY:
        // Takes hWnd and not hPane, because the window being destroyed is the one that received
        // the message, whatever window is recorded.
        DestroyColorPane(hWnd, pCtx, IDD_COLADJ_BALANCE);
        return 0;
    }
    return 0;
}

// Panes of option lists only: the other-settings and figure-object panes,
// each described by one record and run by one procedure.
struct LISTPANEDEF {
    DWORD dwTemplateId;
    const DISPSTRREC* pDispTable;
    // Number of rows in use, at most 3, the size of the arrays below.
    int nRows;
    // nCombo, pTable and the row number given to pfnField share one index. Changing the order in
    // one of them means changing it in all three.
    int nCombo[3];
    const OPTTBLREC* pTable[3];
    const DWORD* pStops;
    // Count for drawing. It can be larger than nShownStops, since an icon must be drawable even if
    // the show code does not switch it.
    int nStops;
    int nShownStops;                 // of those, the ones the show code switches
    // Ends with a {0, 0} pair, unlike the lock list below, which travels with its count.
    const HELPIDMAP* pHelpMap;
    const int* pLockList;
    int nLock;
    // The field a row edits now, NULL when no copy is addressed.
    signed char* (*pfnField)(PAGECTX* pCtx, int nRow);
    // Handed to RunPaneDefault. ResetEach shows the meaning of the result: TRUE only when the
    // reset changed something.
    PFN_PANERESET pfnReset;
    void (*pfnShown)(HWND hPane, PAGECTX* pCtx);   // extra states when shown, or NULL
};

static void ShowListPaneValues(HWND hPane, PAGECTX* pCtx, const LISTPANEDEF* pDef)
{
    for (int i = 0; i < pDef->nRows; i++) {
        signed char* pField = pDef->pfnField(pCtx, i);
        // The fields are signed chars, so -1 could be a real value; LONG_MIN lies outside their
        // range and cannot match one by accident.
        SelectOptionValue(hPane, pDef->nCombo[i], pField ? (LONG)*pField : LONG_MIN);
    }
    // Locks are applied again after each reload, so every caller gets values and lock state
    // together.
    LockPaneControls(hPane, pCtx, pDef->pLockList, pDef->nLock);
}

// Declared ahead because the two records it chooses between are defined further down, after the
// functions they point to.
static const LISTPANEDEF* ListPaneOf(HWND hPane);

// RunPaneDefault calls back with only the window and the context, so the pane's record has to be
// found again from the window.
static void ReloadListPane(HWND hPane, PAGECTX* pCtx)
{
    if (const LISTPANEDEF* pDef = ListPaneOf(hPane))
        ShowListPaneValues(hPane, pCtx, pDef);
}

static INT_PTR ListPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam, const LISTPANEDEF* pDef)
{
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPaneCtx(hPane);
    if (uMsg == WM_INITDIALOG) {
        InitColorPane(hPane, pCtx, pDef->dwTemplateId, pDef->pStops, pDef->nStops, TRUE);
        return 1;
    }
    // Apart from WM_INITDIALOG, a message that finds no context is left to default handling, so
    // the cases below can use pCtx untested.
    if (!pCtx)
        return 0;
    switch (uMsg) {
    case WM_COMMAND: {
        int nId = LOWORD(wParam);
        if (nId == IDC_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
            RunPaneDefault(hPane, pCtx, pDef->dwTemplateId, pDef->pfnReset, ReloadListPane);
            return 1;
        }
        for (int i = 0; i < pDef->nRows; i++)
            if (nId == pDef->nCombo[i] && HIWORD(wParam) == CBN_SELENDOK) {
                // The address of the field is handed over, not its value. It is looked up at this
                // moment, so it belongs to the copy addressed now.
                OnPaneListChange(hPane, pCtx, pDef->dwTemplateId, nId, pDef->pfnField(pCtx, i));
                return 1;
            }
        return 0;
    }
    case WM_DRAWITEM:
        // Goes through all nStops icons, including those the show message leaves alone.
        for (int i = 0; i < pDef->nStops; i++)
            if (wParam == pDef->pStops[i]) {
                DrawStopInfoIcons(hPane, pDef->pStops[i], (const DRAWITEMSTRUCT*)lParam, g_StopIconTable);
                return 1;
            }
        for (int i = 0; i < pDef->nRows; i++)
            if ((int)wParam == pDef->nCombo[i]) {
                DrawOwnerComboItem((const DRAWITEMSTRUCT*)lParam);
                return 1;
            }
        return 0;
    case WM_MEASUREITEM:
        for (int i = 0; i < pDef->nRows; i++)
            if ((int)wParam == pDef->nCombo[i]) {
                ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
                return 1;
            }
        return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
        return PaneHelp(hPane, uMsg, wParam, lParam, pDef->pHelpMap);
    case WM_COLORPANE_STORE:
        // A row is written only if it has a field and a selected entry; otherwise the old value
        // stays. Lists hold no free text to refuse, so the answer is 1 in every case.
        for (int i = 0; i < pDef->nRows; i++)
            if (signed char* pField = pDef->pfnField(pCtx, i))
                if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, pDef->nCombo[i]))
                    *pField = (signed char)pRow->dwValue;
        SetWindowLongPtrW(hPane, DWLP_MSGRESULT, 1);
        return 1;
    case WM_COLORPANE_REFRESH:
        SetPaneTexts(hPane, pCtx, pDef->dwTemplateId, pDef->pDispTable, TRUE);
        // The lists must be filled before ShowListPaneValues, which selects among their entries.
        for (int i = 0; i < pDef->nRows; i++)
            FillOptionCombo(hPane, pDef->nCombo[i], pDef->pTable[i], sizeof(OPTTBLREC));
        ShowListPaneValues(hPane, pCtx, pDef);
        return 1;
    case WM_COLORPANE_SHOW:
        ShowPaneStopIcons(hPane, pDef->pStops, pDef->nShownStops, wParam == SW_SHOW);
        // The extra states come before the locks. SetSmoothingRowState can enable the smoothing
        // list, and run afterwards it could undo a lock on that row.
        if (wParam == SW_SHOW && pDef->pfnShown)
            pDef->pfnShown(hPane, pCtx);
        LockPaneControls(hPane, pCtx, pDef->pLockList, pDef->nLock);
        return 1;
    case WM_DESTROY:
        DestroyColorPane(hPane, pCtx, pDef->dwTemplateId);
        return 0;
    }
    return 0;
}

// The other-settings pane: pure black, screen and smoothing of the
// addressed copy.
static signed char* OtherField(PAGECTX* pCtx, int nRow)
{
    // Same order as the combos and option tables in kOtherPane, and nRow must be 0 to 2. Row 1,
    // for example, is the screen setting.
    static signed char COLOROTHERS::* const kFields[3] = {&COLOROTHERS::nPureBlack, &COLOROTHERS::nScreen,
                                                         &COLOROTHERS::nSmoothing};
    COLOREACHOBJ* p = AddressedColAdjGroup(GetCtxOEMDev(pCtx));
    return p ? &(p->Others.*kFields[nRow]) : NULL;
}

static BOOL ResetOthers(OEMDEV* pDev, const OEMDEV* pDef, int nKind)
{
    // Confines the reset to the Others part of the group, so matching and balance stay out of it.
    return ResetGroupPart(pDev, pDef, nKind, offsetof(COLOREACHOBJ, Others), sizeof(COLOROTHERS));
}

static BOOL IsSmoothingConstrained(void)
{
    // Without an item table, or when the keyword is not found and the index is negative, smoothing
    // counts as unconstrained.
    if (!g_UIItemTable)
        return FALSE;
    int i = FindUIItemByKeyword(g_UIItemTable, L"ColAdj_Smoothing", NULL, g_CapsBlock);
    return i >= 0 && g_UIItemTable[i].bConstrained;
}

// Smoothing is for photos and graphics: the row is off for text objects
// and while the checker holds the feature.
static void SetSmoothingRowState(HWND hPane, PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BOOL bEnable = !IsSmoothingConstrained();
    // Only per-object mode looks at the object kind; in the other modes the constraint alone
    // decides.
    if (pDev && pDev->ColorAdjustMFP.nMatchSettings == 1) {
        int nKind = SelectedColorObject(GetParent(hPane));
        // With no object selected the row keeps its present state instead of being switched on a
        // guess.
        if (nKind < 0)
            return;
        // Kind 0 is text. An unconstrained feature is therefore on for kind 1 or 2 and off for
        // kind 0.
        bEnable = bEnable && nKind != 0;
    }
    EnableDlgItem(hPane, IDC_OT_SMOOTH_LABEL, bEnable);
    EnableDlgItem(hPane, IDC_OT_SMOOTH_COMBO, bEnable);
}

// The show message switches only the first nShownStops entries, which is 1 for this pane, so
// IDC_STOP_OT has to stay first.
static const DWORD kOtherStops[] = {IDC_STOP_OT, IDC_STOP_OT_PUREBLACK};
static const HELPIDMAP kOtherHelpMap[] = {
    {1776, 6260}, {1777, 6260}, {2282, 6260}, {1746, 6270}, {1748, 6270}, {1750, 6280}, {1752, 6280}, {1032, 9510}, {0, 0},
};
static const int kOtherLockList[] = {1776, 1777, 1746, 1748, 1750, 1752, 1032};

// After the row tables come two icons to draw, of which one is switched on show, and last the hook
// that sets the smoothing row.
static const LISTPANEDEF kOtherPane = {
    IDD_COLADJ_OTHER, g_DispColAdjColOther, 3,
    {IDC_OT_PUREBLACK_COMBO, IDC_OT_SCREEN_COMBO, IDC_OT_SMOOTH_COMBO},
    {g_OptColAdj_PureBlack, g_OptColAdj_Screen, g_OptColAdj_Smoothing},
    kOtherStops, 2, 1, kOtherHelpMap, kOtherLockList, ARRAYSIZE(kOtherLockList),
    OtherField, ResetOthers, SetSmoothingRowState,
};

// The figure-object pane: whose settings graphics borrow, in any mode.
static signed char* EachField(PAGECTX* pCtx, int nRow)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return NULL;
    // EachEtc is a single record in the devmode, so neither the mode nor the selected object plays
    // a part, unlike in OtherField.
    COLOREACHETC& e = pDev->ColorAdjustMFP.EachEtc;
    return nRow == 0 ? &e.nMatchBalance : &e.nScreenSmooth;
}

// Reset only for a figure chosen in per-object mode.
static BOOL ResetEach(OEMDEV* pDev, const OEMDEV* pDef, int nKind)
{
    // Kinds 0 and 1, text and image, are turned away. FALSE tells the caller that nothing was
    // changed.
    if (pDev->ColorAdjustMFP.nMatchSettings != 1 || nKind == 0 || nKind == 1)
        return FALSE;
    COLOREACHETC& to = pDev->ColorAdjustMFP.EachEtc;
    const COLOREACHETC& from = pDef->ColorAdjustMFP.EachEtc;
    // Already equal to the default: nothing is copied and no change is reported.
    if (memcmp(&to, &from, sizeof(to)) == 0)
        return FALSE;
    to = from;
    return TRUE;
}

static const HELPIDMAP kEachHelpMap[] = {
    {1883, 6290}, {1887, 6290}, {1885, 6300}, {1889, 6300}, {1032, 9510}, {0, 0},
};
static const int kEachLockList[] = {1883, 1885, 1887, 1889, 1032};

// This pane has no stop icons. With a count of zero the drawing loop never reads the null pointer,
// and the null hook is tested before it is called.
static const LISTPANEDEF kEachPane = {
    IDD_COLADJ_EACH, g_DispColAdjDummy, 2,
    {IDC_EO_MB_COMBO, IDC_EO_SS_COMBO},
    {g_OptColAdj_MatchBalance, g_OptColAdj_ScreenSmooth},
    NULL, 0, 0, kEachHelpMap, kEachLockList, ARRAYSIZE(kEachLockList),
    EachField, ResetEach, NULL,
};

static const LISTPANEDEF* ListPaneOf(HWND hPane)
{
    // The screen list marks the other-settings pane, as GetDlgItem returns NULL for a control the
    // window does not have. The id must therefore not be used in the figure-object template.
    return GetDlgItem(hPane, IDC_OT_SCREEN_COMBO) ? &kOtherPane : &kEachPane;
}

/***********************************************************************
 *  ColAdjScreenPaneProc
 */
INT_PTR CALLBACK ColAdjScreenPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ListPaneProc(hPane, uMsg, wParam, lParam, &kOtherPane);
}

/***********************************************************************
 *  ColAdjEachObjectPaneProc
 */
INT_PTR CALLBACK ColAdjEachObjectPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ListPaneProc(hPane, uMsg, wParam, lParam, &kEachPane);
}
