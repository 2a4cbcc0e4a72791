// The image shift dialog: how far the printed image moves on the front and
// on the back, horizontally and vertically, typed in millimetres (one
// decimal) or inches (two decimals). Both units are kept in the private
// devmode at all times.
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Runs the image shift dialog straight on the private devmode. The kShiftValues table ties each
// edit, spin and unit label to its two devmode fields and its limits, and the show and read
// routines loop over it. Setup first copies the devmode to a saved block, because valid typing is
// stored at once through EN_CHANGE and Cancel has to copy that block back. byImageShiftUnit
// decides which field is shown and how text is parsed, so text must be read before the unit byte
// changes, and ranges must be shown before values.
static const DWORD IMGSHIFT_DLG_ID = 135;

// Pairs of control id and help topic, closed by the {0, 0} pair that ends the search.
static const HELPIDMAP kImgShiftHelpMap[] = {
    {1262, 2400}, {1257, 2410}, {1258, 2410}, {1259, 2410}, {1260, 2410}, {1261, 2420}, {1269, 2420},
    {1256, 2420}, {1270, 2420}, {1263, 2430}, {1425, 2430}, {1264, 2440}, {1265, 2440}, {1266, 2440},
    {1267, 2440}, {1268, 2450}, {1363, 2450}, {1649, 2450}, {1386, 2450}, {1409, 2460}, {1240, 2460},
    {1241, 2460}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// Disabled as a whole when the document settings may not be changed; the back-side controls are in
// here too.
static const int kImgShiftLockList[] = {
    1262, 1257, 1258, 1259, 1260, 1261, 1269, 1256, 1270, 1263, 1264,
    1265, 1266, 1267, 1268, 1363, 1649, 1386, 1409, 1240, 1241, 1032,
};

// Disabled when printing is one-sided, since there is then no back to shift.
static const int kBackSideIds[] = {1263, 1264, 1265, 1266, 1267, 1268, 1363, 1649, 1386};

// The dialog's tooltip window, passed to every constraint check it makes.
static HWND g_ImgShiftToolWnd;

// One value's controls, fields and limits (tenths of a millimetre).
struct SHIFTVALUE {
    int nEdit, nSpin, nUnit;
    // TRUE rows are neither shown nor read while printing is one-sided.
    BOOL bBack;
    // Tenths of a millimetre in pMM10 and hundredths of an inch in pInch, both SHORT, so the
    // limits in either unit must fit 16 bits.
    SHORT OEMDEV::*pMM10;
    SHORT OEMDEV::*pInch;
    // The limits are functions, asked again on each use rather than stored.
    LONG (*pfnMin)(void);
    LONG (*pfnMax)(void);
};
// The order matters: ShowShiftRanges takes rows 0 and 2, the horizontal values, for the front and
// back captions.
static const SHIFTVALUE kShiftValues[4] = {
    {IDC_IMGSHIFT_FH_EDIT, IDC_IMGSHIFT_FH_SPIN, IDC_IMGSHIFT_FH_UNIT, FALSE, &OEMDEV::nFrontImgShiftX,
     &OEMDEV::nFrontImgShiftX_Inch, GetMinImgShiftPrnFrontH, GetMaxImgShiftPrnFrontH},
    {IDC_IMGSHIFT_FV_EDIT, IDC_IMGSHIFT_FV_SPIN, IDC_IMGSHIFT_FV_UNIT, FALSE, &OEMDEV::nFrontImgShiftY,
     &OEMDEV::nFrontImgShiftY_Inch, GetMinImgShiftPrnFrontV, GetMaxImgShiftPrnFrontV},
    {IDC_IMGSHIFT_BH_EDIT, IDC_IMGSHIFT_BH_SPIN, IDC_IMGSHIFT_BH_UNIT, TRUE, &OEMDEV::nBackImgShiftX,
     &OEMDEV::nBackImgShiftX_Inch, GetMinImgShiftPrnBackH, GetMaxImgShiftPrnBackH},
    {IDC_IMGSHIFT_BV_EDIT, IDC_IMGSHIFT_BV_SPIN, IDC_IMGSHIFT_BV_UNIT, TRUE, &OEMDEV::nBackImgShiftY,
     &OEMDEV::nBackImgShiftY_Inch, GetMinImgShiftPrnBackV, GetMaxImgShiftPrnBackV},
};

static BOOL IsInch(const OEMDEV* pDev) { return pDev->byImageShiftUnit != 0; }
// nDuplex 1 is one-sided; every other code counts as two-sided, booklet (3) included.
static BOOL TwoSided(const OEMDEV* pDev) { return pDev->nDuplex != 1; }

// Limits in the unit being shown. The millimetre limits go in by value, so the same variables can
// receive the inch ones: -1000 and 1000 tenths become -393 and 393.
static void GetValueLimits(const SHIFTVALUE& v, BOOL bInch, LONG* pnMin, LONG* pnMax)
{
    *pnMin = v.pfnMin();
    *pnMax = v.pfnMax();
    if (bInch)
        GetShiftInchLimits(*pnMin, *pnMax, pnMin, pnMax);
}

static void FormatShift(LONG nValue, BOOL bInch, WCHAR* pszOut, int cchOut)
{
    if (bInch)
        FormatFixed2(nValue, pszOut, cchOut);
    else
        FormatFixed1(nValue, pszOut, cchOut);
}

// Rebuilds the range part of the caption from the text now on screen. Only the part up to the
// first "[" is kept, so it can run again after each unit change.
static void ShowGroupCaption(HWND hDlg, int nGroup, const SHIFTVALUE& v, BOOL bInch)
{
    WCHAR szCaption[261] = {0}, szNew[261];
    GetDlgItemTextW(hDlg, nGroup, szCaption, 261);
    LONG nMin, nMax;
    GetValueLimits(v, bInch, &nMin, &nMax);
    BuildShiftGroupCaption(szCaption, nMin, nMax, bInch, szNew, 261);
    SetDlgItemTextW(hDlg, nGroup, szNew);
}

static void ShowShiftRanges(HWND hDlg, const OEMDEV* pDev)
{
    BOOL bInch = IsInch(pDev);
    for (const SHIFTVALUE& v : kShiftValues) {
        LONG nMin, nMax;
        GetValueLimits(v, bInch, &nMin, &nMax);
        WCHAR szMin[24], szMax[24];
        FormatShift(nMin, bInch, szMin, 24);
        FormatShift(nMax, bInch, szMax, 24);
        // The longer of the two limit texts sets the edit's length, as a minus sign can make the
        // minimum longer than the maximum.
        EditLimitText(hDlg, v.nEdit, lstrlenW(szMin) > lstrlenW(szMax) ? lstrlenW(szMin) : lstrlenW(szMax));
        UpDownSetRange32(hDlg, v.nSpin, nMax, nMin);
        SetDlgItemTextW(hDlg, v.nUnit, bInch ? L"inch" : L"mm");
    }
    // One caption serves a whole side and carries the limits of its horizontal value only.
    ShowGroupCaption(hDlg, IDC_IMGSHIFT_FRONT_GROUP, kShiftValues[0], bInch);
    ShowGroupCaption(hDlg, IDC_IMGSHIFT_BACK_GROUP, kShiftValues[2], bInch);
}

// Setting an edit's text raises EN_CHANGE, so each value shown passes through OnShiftValueChange
// and is stored again in both units. The devmode is therefore not untouched by a mere display.
static void ShowShiftValues(HWND hDlg, const OEMDEV* pDev)
{
    BOOL bInch = IsInch(pDev);
    for (const SHIFTVALUE& v : kShiftValues) {
        if (v.bBack && !TwoSided(pDev))
            continue;
        LONG nValue = bInch ? pDev->*v.pInch : pDev->*v.pMM10;
        WCHAR sz[24];
        FormatShift(nValue, bInch, sz, 24);
        SetDlgItemTextW(hDlg, v.nEdit, sz);
        // OnShiftSpin steps from the spin's own position, so that must match the text.
        UpDownSetPos32(hDlg, v.nSpin, nValue);
    }
}

static void SetShiftUnitRadios(HWND hDlg, const OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_UNIT_MM, IsInch(pDev) ? BST_UNCHECKED : BST_CHECKED);
    ButtonSetCheck(hDlg, IDC_UNIT_INCH, IsInch(pDev) ? BST_CHECKED : BST_UNCHECKED);
}

/***********************************************************************
 *  ReadShiftValue
 *
 * 1 when the edit's value was stored in both units. An empty edit is no
 * shift (0); without bClamp a value outside the limits stores nothing.
 */
static int ReadShiftValue(HWND hDlg, OEMDEV* pDev, const SHIFTVALUE& v, BOOL bClamp)
{
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hDlg, v.nEdit, sz, 65);
    BOOL bInch = IsInch(pDev);
    LONG nValue = bInch ? ParseFixed2(sz) : ParseFixed1(sz);
    LONG nMin, nMax;
    GetValueLimits(v, bInch, &nMin, &nMax);
    // With limits of -1000 and 1000, a typed 120.0 mm parses to 1200: clamped it becomes 1000,
    // otherwise the function returns 0 and both fields keep their old values.
    if (nValue < nMin || nValue > nMax) {
        if (!bClamp)
            return 0;
        nValue = nValue < nMin ? nMin : nMax;
    }
    // The typed unit is stored exactly and the other is derived from it: 50 hundredths of an inch
    // give (50 * 254 + 50) / 100 = 127 tenths of a millimetre.
    if (bInch) {
        pDev->*v.pInch = (SHORT)nValue;
        pDev->*v.pMM10 = (SHORT)ShiftInchToMM10(nValue);
    } else {
        pDev->*v.pMM10 = (SHORT)nValue;
        pDev->*v.pInch = (SHORT)ShiftMM10ToInch(nValue);
    }
    return 1;
}

// The values the dialog shows: the back ones only for two-sided printing.
static void ReadShownValues(HWND hDlg, OEMDEV* pDev)
{
    // Values out of range are clamped here, so the result of ReadShiftValue needs no check.
    for (const SHIFTVALUE& v : kShiftValues)
        if (!v.bBack || TwoSided(pDev))
            ReadShiftValue(hDlg, pDev, v, TRUE);
}

// Only disables, and nothing else in the dialog enables these controls again, so one call at setup
// is enough.
static void LockImgShiftDlg(HWND hDlg, PAGECTX* pCtx, const OEMDEV* pDev)
{
    if (!TwoSided(pDev))
        for (int id : kBackSideIds)
            EnableDlgItem(hDlg, id, FALSE);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kImgShiftLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitImgShiftDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, IMGSHIFT_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IMGSHIFT_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispSetImgShiftPrn);
    // Must exist before the first DoConstraints call, which is handed this window.
    g_ImgShiftToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, g_ImgShiftToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, IMGSHIFT_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // The copy for Cancel has to be taken before any edit is filled, because filling one already
    // writes to the devmode.
    if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    // A flag left set would make the first EN_CHANGE skip setting the spin position.
    if (PAGEDATA* pData = GetCtxPageData(pCtx))
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    for (const SHIFTVALUE& v : kShiftValues) {
        UpDownSetBuddy(hDlg, v.nSpin, v.nEdit);
        UpDownSetBase(hDlg, v.nSpin, 10);
    }
    // An up-down control pulls a position into its current range, so the ranges come before the
    // values.
    ShowShiftRanges(hDlg, pDev);
    SetShiftUnitRadios(hDlg, pDev);
    ShowShiftValues(hDlg, pDev);
    LockImgShiftDlg(hDlg, pCtx, pDev);
}

// The two checker answers on which a change is taken back.
static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

// Handles UDN_DELTAPOS, which arrives before the position changes. It works out the coming value
// and writes the buddy text itself with the decimal point: position 125 and delta 1 give "12.6" in
// millimetres. Returning 0 lets the control complete its move.
static LRESULT OnShiftSpin(PAGECTX* pCtx, const NMUPDOWN* pNm)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    int nMin = 0, nMax = 0;
    SendMessageW(pNm->hdr.hwndFrom, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    // Added in 64 bits so that a large delta cannot overflow before the clamping.
    LONGLONG v = (LONGLONG)pNm->iPos + pNm->iDelta;
    if (v > nMax)
        v = nMax;
    if (v < nMin)
        v = nMin;
    // Set before the text is written, because the EN_CHANGE that follows runs inside
    // SetWindowTextW and looks at this flag.
    if (PAGEDATA* pData = GetCtxPageData(pCtx))
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    HWND hBuddy = (HWND)SendMessageW(pNm->hdr.hwndFrom, UDM_GETBUDDY, 0, 0);
    WCHAR sz[24];
    FormatShift((LONG)v, IsInch(pDev), sz, 24);
    if (hBuddy)
        SetWindowTextW(hBuddy, sz);
    return 0;
}

static LRESULT OnShiftValueChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, const SHIFTVALUE& v)
{
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hDlg, v.nEdit, sz, 65);
    EditFilterNumeric(hDlg, v.nEdit, sz, TRUE, TRUE);
    // The filter may have rewritten the edit, so the text is fetched again before parsing.
    GetDlgItemTextW(hDlg, v.nEdit, sz, 65);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The text came from the spin, which is moving to that position by itself; setting it here as
    // well would disturb the step. The flag serves one change only.
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE))
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    else
        UpDownSetPos32(hDlg, v.nSpin, IsInch(pDev) ? ParseFixed2(sz) : ParseFixed1(sz));
    // Not clamped, so a half-typed or excessive number stays in the edit while the devmode keeps
    // the last valid value.
    ReadShiftValue(hDlg, pDev, v, FALSE);
    return 1;
}

static LRESULT OnShiftUnitClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    // The edits still hold text in the old unit, so they are read before the unit byte changes.
    ReadShownValues(hDlg, pDev);
    BYTE bOld = pDev->byImageShiftUnit;
    pDev->byImageShiftUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    // The checker sees the new unit already in place; on a refusal both the byte and the radio
    // buttons go back.
    if (Refused(DoConstraints(0, hDlg, g_ImgShiftToolWnd, nCtlId, -1, 0))) {
        pDev->byImageShiftUnit = bOld;
        SetShiftUnitRadios(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, IMGSHIFT_DLG_ID);
    ShowShiftRanges(hDlg, pDev);
    ShowShiftValues(hDlg, pDev);
    // Reading with clamping and showing again catches values that rounding pushed past the new
    // limit: 1000 tenths convert to 394 hundredths of an inch, but the limit is cut to 393, so
    // 3.94 is shown first and 3.93 after this.
    ReadShownValues(hDlg, pDev);
    ShowShiftValues(hDlg, pDev);
    return 1;
}

static LRESULT OnImgShiftDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
        for (const SHIFTVALUE& v : kShiftValues) {
            // The inch value is recomputed from the default millimetres instead of copied, so that
            // the two units agree. Back values are reset even when they are not shown.
            pDev->*v.pMM10 = pDef->*v.pMM10;
            pDev->*v.pInch = (SHORT)ShiftMM10ToInch(pDev->*v.pMM10);
        }
        pDev->byImageShiftUnit = pDef->byImageShiftUnit;
    }
    DoConstraints(0, hDlg, g_ImgShiftToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, IMGSHIFT_DLG_ID);
    SetShiftUnitRadios(hDlg, pDev);
    ShowShiftRanges(hDlg, pDev);
    ShowShiftValues(hDlg, pDev);
    return 1;
}

static void ShowShiftRangeMessage(HWND hDlg, const OEMDEV* pDev, const SHIFTVALUE& v)
{
    BOOL bInch = IsInch(pDev);
    LONG nMin, nMax;
    GetValueLimits(v, bInch, &nMin, &nMax);
    WCHAR szMin[24], szMax[24];
    if (bInch) {
        FormatFixed2(nMin, szMin, 24);
        FormatFixed2(nMax, szMax, 24);
    } else {
        // Whole millimetres, cut toward zero.
        wsprintfW(szMin, L"%d", nMin / 10);
        wsprintfW(szMax, L"%d", nMax / 10);
    }
    ShowLimitMessage(hDlg, bInch ? 43 : 42, szMin, szMax);
}

// One-sided printing shows no back values: they are kept as stored.
static LRESULT OnImgShiftOK(HWND hDlg, OEMDEV* pDev)
{
    pDev->byImageShiftUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    for (const SHIFTVALUE& v : kShiftValues) {
        if (v.bBack && !TwoSided(pDev))
            continue;
        // Nothing is clamped on OK: the first value out of range shows its limits, gets the focus
        // and keeps the dialog open. Values before it in the table are already stored.
        if (!ReadShiftValue(hDlg, pDev, v, FALSE)) {
            ShowShiftRangeMessage(hDlg, pDev, v);
            DlgSetFocusCtrl(hDlg, v.nEdit);
            return 1;
        }
    }
    EndDialog(hDlg, IDOK);
    return 1;
}

static LRESULT OnImgShiftCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    // The whole wParam is compared, so these cases match only with notification code 0
    // (BN_CLICKED); EN_CHANGE falls through to the test below.
    switch (wParam) {
    case IDOK:
        return OnImgShiftOK(hDlg, pDev);
    case IDCANCEL:
        // Restores the entire private devmode, since the edits and the unit buttons have been
        // writing to it all along.
        if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 2390);
        return 1;
    case IDC_DEFAULT:
        return OnImgShiftDefault(hDlg, pCtx, pDev);
    case IDC_UNIT_MM:
    case IDC_UNIT_INCH:
        return OnShiftUnitClick(hDlg, pCtx, pDev, (int)wParam);
    }
    if (HIWORD(wParam) == EN_CHANGE)
        for (const SHIFTVALUE& v : kShiftValues)
            if (LOWORD(wParam) == v.nEdit)
                return OnShiftValueChange(hDlg, pCtx, pDev, v);
    return 0;
}

/***********************************************************************
 *  SetImgShiftPrnDlgProc
 */
INT_PTR CALLBACK SetImgShiftPrnDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // A message the common prologue takes over ends here with the prologue's result.
    if (RunSubDlgPrologue(IMGSHIFT_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitImgShiftDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnImgShiftCommand(hDlg, wParam);
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        if (pHdr && pCtx && pHdr->code == (UINT)UDN_DELTAPOS)
            for (const SHIFTVALUE& v : kShiftValues)
                if (pHdr->idFrom == (UINT_PTR)v.nSpin)
                    return OnShiftSpin(pCtx, (const NMUPDOWN*)lParam);
        return 0;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* p = (const DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_STOP_IMGSHIFT_BACK) {
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_IMGSHIFT_BACK, p);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kImgShiftHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kImgShiftHelpMap);
        return 0;
    }
    return 0;
}
