// The numbering dialog of the watermark page: the kind of numbering stamp,
// the pages that carry it, its colour and its start number. The lists go
// straight into the sheet's private devmode, the number at OK; Cancel puts
// the devmode back as it was when the dialog opened.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/hfoptcombo.h"
#include "pages/common/pagedeps.h"

#include <commctrl.h>

#include "base/base.h"
#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits four numbering fields of the context's OEMDEV in place. Popup_NumberingEditDlg passes the
// context as the dialog parameter, and InitNMEDlg takes the undo point, sets up the start-number
// field and selects the rows of the stored values. After that OnNMECommand does the work: a list
// choice is stored when it is accepted, while a typed start number stays in the edit field until
// OnNMEOk has checked it. RefreshNMEStates runs after these steps to settle again which controls
// are enabled and visible. RunSubDlgPrologue sees each message before the dialog's own handling.
constexpr DWORD NME_DLG_ID = 193;
constexpr DWORD NME_HELP_TOPIC = 5441;
constexpr int NME_ITEM_HEIGHT = 16;

// Pairs of control id and help topic, closed by the {0, 0} row, so a new pair goes in front of it.
// A label shares its topic with its field.
static const HELPIDMAP kNMEHelpMap[] = {
    {IDC_NME_TYPE_LABEL, 5440}, {IDC_NME_TYPE_COMBO, 5440}, {IDC_NME_PAGES_LABEL, 5420},
    {IDC_NME_PAGES_COMBO, 5420}, {IDC_NME_COLOR_LABEL, 5450}, {IDC_NME_COLOR_COMBO, 5450},
    {IDC_NME_START_LABEL, 5430}, {IDC_NME_START_EDIT, 5430}, {IDC_NME_START_SPIN, 5430},
    {IDC_NME_START_RANGE, 5430}, {IDC_DEFAULT, 9510}, {IDC_HINT_PICTURE, HELPID_NONE},
    {IDC_HINT_TEXT, HELPID_NONE}, {IDC_BOTTOM_LINE, HELPID_NONE}, {0, 0},
};

// 1579 is the page's numbering switch, disabled with the rest when the
// dialog's parent holds it.
static const int kNMELockList[] = {
    IDC_NME_TYPE_LABEL, IDC_NME_TYPE_COMBO, IDC_NME_PAGES_LABEL, IDC_NME_PAGES_COMBO, IDC_NME_COLOR_LABEL,
    IDC_NME_COLOR_COMBO, IDC_NME_DENSITY_LABEL, IDC_NME_DENSITY_COMBO, IDC_NME_START_LABEL, IDC_NME_START_EDIT,
    IDC_NME_START_SPIN, IDC_NME_START_RANGE, 1579, IDC_DEFAULT,
};

// What RefreshNMEStates enables before it applies the lock. The density pair, 1579 and IDC_DEFAULT
// stand in the lock list but not here, so the refresh can disable them and does not enable them
// again.
static const int kNMEEnabled[] = {
    IDC_NME_TYPE_LABEL, IDC_NME_TYPE_COMBO, IDC_NME_PAGES_LABEL, IDC_NME_PAGES_COMBO, IDC_NME_COLOR_LABEL,
    IDC_NME_COLOR_COMBO, IDC_NME_START_LABEL, IDC_NME_START_EDIT, IDC_NME_START_SPIN, IDC_NME_START_RANGE,
};

// The model's start-number limits, as the up-down takes them.
static LONG MinStartNumber(void) { return (SHORT)GetMinNMEStartNumber(); }
// The cast keeps the limit within -32768 to 32767 and with its sign, the same range as the SHORT
// cast that stores the number at OK.
static LONG MaxStartNumber(void) { return (SHORT)GetMaxNMEStartNumber(); }

// Meant to be run again after any change. The order counts: enable everything, hide what the model
// lacks, then lock. With the lock first, the enabling loop would undo it.
static void RefreshNMEStates(HWND hDlg, const PAGECTX* pCtx)
{
    for (int id : kNMEEnabled)
        EnableDlgItem(hDlg, id, TRUE);
    // Without a capability block both flags are FALSE, so the type and colour controls are hidden.
    BOOL bType = g_CapsBlock && g_CapsBlock->NumberDlg_Type;
    BOOL bColor = g_CapsBlock && g_CapsBlock->NumberDlg_Color;
    // The type pair is hidden here but not shown again; the colour pair below is set both ways at
    // each refresh.
    if (!bType) {
        ShowDlgItem(hDlg, IDC_NME_TYPE_LABEL, FALSE);
        ShowDlgItem(hDlg, IDC_NME_TYPE_COMBO, FALSE);
    }
    ShowDlgItem(hDlg, IDC_NME_COLOR_LABEL, bColor);
    ShowDlgItem(hDlg, IDC_NME_COLOR_COMBO, bColor);
    ShowDlgItem(hDlg, IDC_NME_DENSITY_LABEL, FALSE);
    ShowDlgItem(hDlg, IDC_NME_DENSITY_COMBO, FALSE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kNMELockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// Rows are found by their stored value, not by position, so the order of rows in the option tables
// is free to change.
static void SelectNMELists(HWND hDlg, const OEMDEV* pDev)
{
    SelectOptionRowByValue(hDlg, IDC_NME_TYPE_COMBO, pDev->nNumberingType);
    SelectOptionRowByValue(hDlg, IDC_NME_PAGES_COMBO, pDev->nNumberingMode);
    SelectOptionRowByValue(hDlg, IDC_NME_COLOR_COMBO, pDev->nNumberingColor);
    // An up-down moves a position outside its range to the nearest limit, so the range must be set
    // before this runs; InitNMEDlg does it in that order.
    SendDlgItemMessageW(hDlg, IDC_NME_START_SPIN, UDM_SETPOS32, 0, pDev->nNumberingStartNum);
}

static void InitNMEDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, NME_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispNumberingEdit);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Must come before the constraints and any user input, because IDCANCEL ends the dialog
    // through this undo point. A later point would keep changes made before it.
    KeepDialogUndoPoint(pCtx);

    LONG nMin = MinStartNumber(), nMax = MaxStartNumber();
    SendDlgItemMessageW(hDlg, IDC_NME_START_EDIT, EM_LIMITTEXT, GetRangeTextLimit(nMin, nMax), 0);
    UpDownSetBuddy(hDlg, IDC_NME_START_SPIN, IDC_NME_START_EDIT);
    SendDlgItemMessageW(hDlg, IDC_NME_START_SPIN, UDM_SETBASE, 10, 0);
    SendDlgItemMessageW(hDlg, IDC_NME_START_SPIN, UDM_SETRANGE32, nMin, nMax);

    // The range row's text is a format of the description file: formatted
    // bounded, its conversions only the two numbers.
    const DISPSTRREC* pRange = FindDispStrRow(g_DispNumberingEdit, "NME_StartNumberRange");
    WCHAR szRange[48];
    FormatMsgNumbers(szRange, ARRAYSIZE(szRange), pRange ? pRange->szText : L"", nMin, nMax);
    SetDlgItemTextW(hDlg, IDC_NME_START_RANGE, szRange);

    FillOptionRowCombo(hDlg, IDC_NME_TYPE_COMBO, g_OptNME_Type, sizeof(OPTTBLREC));
    FillOptionRowCombo(hDlg, IDC_NME_PAGES_COMBO, g_OptNME_PagetoPrint, sizeof(OPTTBLREC));
    FillOptionRowCombo(hDlg, IDC_NME_COLOR_COMBO, g_OptNME_Color, sizeof(OPTTBLREC));
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, NME_DLG_ID);
    // Selected after the constraints and the hint have run, so the lists show the fields as those
    // calls left them.
    SelectNMELists(hDlg, pDev);
    RefreshNMEStates(hDlg, pCtx);
}

// The field's digits as a number; FALSE when it holds none or more than a
// 16-bit field could take.
static BOOL ReadStartNumber(HWND hDlg, DWORD* pdwValue)
{
    WCHAR sz[64];
    GetDlgItemTextW(hDlg, IDC_NME_START_EDIT, sz, ARRAYSIZE(sz));
    // *pdwValue is written at success alone, so the caller's value is untouched when the text is
    // refused.
    DWORD v = 0;
    int i = 0;
    for (; sz[i] >= L'0' && sz[i] <= L'9'; i++) {
        v = v * 10 + (DWORD)(sz[i] - L'0');
        // Tested at each digit, so v stays at or below 65535 before the next step and 65535 * 10 +
        // 9 still fits a DWORD. "65536" fails at its last digit: 6553 * 10 + 6 is over 0xFFFF.
        if (v > 0xFFFF)
            return FALSE;
    }
    // Refuses an empty field and text that goes on after the digits: "12a" stops at i = 2 on the
    // letter, "-5" at i = 0. "007" passes as 7.
    if (i == 0 || sz[i])
        return FALSE;
    *pdwValue = v;
    return TRUE;
}

// Narrows the row's value to the byte field. With no usable row the field keeps its old value, and
// the caller decides whether that matters.
static BOOL StoreListValue(HWND hDlg, int nId, BYTE* pField)
{
    LONG nValue;
    if (!GetSelectedOptionValue(hDlg, nId, &nValue))
        return FALSE;
    *pField = (BYTE)nValue;
    return TRUE;
}

// OK stores in order; the first control without a usable value takes the
// focus and keeps the dialog open.
static LRESULT OnNMEOk(HWND hDlg, OEMDEV* pDev)
{
    // The order of rows decides which list gets the focus when several have no value. Lists ahead
    // of the failing one are already stored by then.
    struct { int nId; BYTE* pField; } lists[] = {
        {IDC_NME_TYPE_COMBO, &pDev->nNumberingType},
        {IDC_NME_COLOR_COMBO, &pDev->nNumberingColor},
        {IDC_NME_PAGES_COMBO, &pDev->nNumberingMode},
    };
    for (const auto& l : lists)
        if (!StoreListValue(hDlg, l.nId, l.pField)) {
            SetFocus(GetDlgItem(hDlg, l.nId));
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
            return 1;
        }
    DWORD v = 0;
    // The comparison is signed, as the limits are. Since the upper limit cannot exceed 32767, a
    // number that passes here fits the SHORT cast below without loss.
    if (!ReadStartNumber(hDlg, &v) || (LONG)v < MinStartNumber() || (LONG)v > MaxStartNumber()) {
        SetFocus(GetDlgItem(hDlg, IDC_NME_START_EDIT));
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    }
    pDev->nNumberingStartNum = (SHORT)v;
    EndDialog(hDlg, IDOK);
    return 1;
}

// Writes the defaults straight to the devmode, the start number included, without waiting for OK.
// Cancel still goes back to the undo point.
static LRESULT OnNMEDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    BOOL bChanged = FALSE;
    if (pDef) {
        // Generic so that one body serves fields of different types. bChanged is set by a real
        // difference alone, which spares the constraint run when everything already has its
        // default.
        auto take = [&](auto& field, const auto& def) {
            if (field != def) {
                field = def;
                bChanged = TRUE;
            }
        };
        take(pDev->nNumberingType, pDef->nNumberingType);
        take(pDev->nNumberingColor, pDef->nNumberingColor);
        take(pDev->nNumberingMode, pDef->nNumberingMode);
        take(pDev->nNumberingStartNum, pDef->nNumberingStartNum);
    }
    // Needed even when nothing changed: a number typed but not yet stored exists in the edit field
    // alone, and this puts the devmode's number back over it.
    SelectNMELists(hDlg, pDev);
    if (bChanged) {
        DoConstraints(0, hDlg, NULL, 0, -1, 0);
        DispHintControl(hDlg, pCtx, NME_DLG_ID);
    }
    RefreshNMEStates(hDlg, pCtx);
    return 1;
}

static LRESULT OnNMECommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam);
    switch (nId) {
    case IDC_NME_TYPE_COMBO:
    case IDC_NME_PAGES_COMBO:
    case IDC_NME_COLOR_COMBO: {
        // CBN_SELENDOK comes when the user accepts a row, so moving through an open list and then
        // dropping it stores nothing.
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        BYTE* pField = nId == IDC_NME_TYPE_COMBO    ? &pDev->nNumberingType
                       : nId == IDC_NME_PAGES_COMBO ? &pDev->nNumberingMode
                                                    : &pDev->nNumberingColor;
        // The result is not needed here: a list without a usable value leaves the field as it was,
        // and OnNMEOk asks again before the dialog closes.
        StoreListValue(hDlg, nId, pField);
        RefreshNMEStates(hDlg, pCtx);
        return 1;
    }
    case IDC_NME_START_EDIT:
        if (HIWORD(wParam) == EN_CHANGE) {
            WCHAR sz[64];
            GetDlgItemTextW(hDlg, IDC_NME_START_EDIT, sz, ARRAYSIZE(sz));
            // Works on the text alone. The number is not stored while typing, so a half-typed
            // value such as "1" on the way to "150" does not reach the devmode.
            EditFilterNumeric(hDlg, IDC_NME_START_EDIT, sz, FALSE, FALSE);
            RefreshNMEStates(hDlg, pCtx);
            return 1;
        }
        if (HIWORD(wParam) == EN_KILLFOCUS) {
            // A result of 100 puts the focus back into the field; with any other the focus may
            // leave and the hint is brought up to date.
            if (DoConstraints(0, hDlg, NULL, IDC_NME_START_EDIT, -1, 0) == 100) {
                SetFocus(GetDlgItem(hDlg, IDC_NME_START_EDIT));
                SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
            } else {
                DispHintControl(hDlg, pCtx, NME_DLG_ID);
            }
            return 1;
        }
        return 0;
    case IDC_DEFAULT:
        return HIWORD(wParam) == BN_CLICKED ? OnNMEDefault(hDlg, pCtx, pDev) : 0;
    case IDOK:
        return OnNMEOk(hDlg, pDev);
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, NME_HELP_TOPIC);
        return 0;
    }
    return 0;
}

static BOOL IsNMEList(UINT nId)
{
    return nId == IDC_NME_COLOR_COMBO || nId == IDC_NME_TYPE_COMBO || nId == IDC_NME_PAGES_COMBO ||
           nId == IDC_NME_DENSITY_COMBO;
}

/***********************************************************************
 *  NumberingEditDlgProc
 */
INT_PTR CALLBACK NumberingEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // When the prologue takes the message, its lHook is the procedure's result and the switch
    // below is skipped.
    if (RunSubDlgPrologue(NME_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitNMEDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnNMECommand(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (pItem && IsNMEList(pItem->CtlID)) {
            DrawOwnerComboItem(pItem);
            return 1;
        }
        if (pItem && pItem->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, pItem);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* pMeasure = (MEASUREITEMSTRUCT*)lParam;
        if (pMeasure && IsNMEList(pMeasure->CtlID)) {
            // Windows can send this before WM_INITDIALOG, so the answer is a constant and does not
            // touch the page context.
            pMeasure->itemHeight = NME_ITEM_HEIGHT;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kNMEHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kNMEHelpMap);
        return 0;
    }
    return 0;
}

INT_PTR Popup_NumberingEditDlg(HWND hParent, PAGECTX* pCtx)
{
    return LaunchLibraryDialog(hParent, IDD_NUMBERINGEDIT, NumberingEditDlgProc, (LPARAM)pCtx);
}
