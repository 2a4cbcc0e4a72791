// The length field the perfect binding and tab image shift dialogs share:
// a value kept in 0.1 mm and in 1/1000 inch, shown and typed in the unit
// the user chose, with its range line, its up-down and its range message.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Reads, checks, converts and shows one length in two units, for whichever field the DETAILLENDEF
// passed in describes. The definition holds byte offsets, so Unit, MM and Inch find the fields in
// the OEMDEV and the same functions serve both dialogs. Typed text goes through GetDetailLength,
// which writes the devmode at once, so Cancel depends on SaveOEMDevForCancel having run before the
// first edit. PDSF_UPDOWN_WRITE is shared by OnDetailSpin, which sets it, and OnDetailLengthTyped,
// which clears it. Where range and value are both shown, the range is set first.
const DETAILLENDEF g_PBSpinWidthDef = {
    2308, offsetof(OEMDEV, byPerfectBindingUnit), offsetof(OEMDEV, nPBSpinWidth), offsetof(OEMDEV, nPBSpinWidth_Inch),
    GetMinPBSpinWidth, GetMaxPBSpinWidth, IDC_PB_WIDTH_EDIT, IDC_PB_WIDTH_UPDOWN, IDC_PB_WIDTH_RANGE, 57, 58,
};
const DETAILLENDEF g_TABImageShiftDef = {
    2322, offsetof(OEMDEV, byTABImageShiftUnit), offsetof(OEMDEV, nTABImageShift), offsetof(OEMDEV, nTABImageShift_Inch),
    GetMinTabImageShift, GetMaxTabImageShift, IDC_TS_EDIT, IDC_TS_UPDOWN, IDC_TS_RANGE, 55, 56,
};

static BYTE* Unit(OEMDEV* d, const DETAILLENDEF* p) { return (BYTE*)d + p->nUnitOfs; }
static SHORT* MM(OEMDEV* d, const DETAILLENDEF* p) { return (SHORT*)((BYTE*)d + p->nMMOfs); }
static SHORT* Inch(OEMDEV* d, const DETAILLENDEF* p) { return (SHORT*)((BYTE*)d + p->nInchOfs); }

/***********************************************************************
 *  ConvDlgInchRange
 */
void ConvDlgInchRange(LONG nMin, LONG nMax, BYTE byUnit, LONG* pnLower, LONG* pnUpper)
{
    if (!byUnit) {
        *pnLower = nMin;
        *pnUpper = nMax;
        return;
    }
    // Equal magnitudes are taken as a symmetric range. Rounding its two ends separately could give
    // them different sizes, so one magnitude is computed and used with both signs.
    LONG nMagMin = nMin < 0 ? -nMin : nMin, nMagMax = nMax < 0 ? -nMax : nMax;
    if (nMagMin == nMagMax) {
        // The smaller of the two roundings is kept, so neither end reaches past the millimetre
        // limit. The LONGLONG keeps the product by 1000 from overflowing a LONG. For 300 (30.0 mm)
        // b is 300000 / 254 = 1181, shown as 1.181 inch.
        LONG a = ConvMmToInchCeil(nMagMin), b = (LONG)((LONGLONG)nMagMin * 1000 / 254);
        LONG x = a < b ? a : b;
        *pnLower = -x;
        *pnUpper = x;
        return;
    }
    *pnLower = ConvMmToInchCeil(nMin);
    *pnUpper = (LONG)((LONGLONG)nMax * 1000 / 254);
}

/***********************************************************************
 *  FormatUnitRangeText
 */
static void AppendFixed(WCHAR* pszOut, int cchOut, LONG v, LONG nScale)
{
    WCHAR sz[32];
    if (nScale == 10)
        FormatFixed1(v, sz, 32);
    else
        FormatFixed3(v, sz, 32);
    int n = lstrlenW(pszOut);
    // Appends only when at least one character and the terminator still fit; lstrcpynW counts the
    // terminator in its length and cuts the rest.
    if (n < cchOut - 1)
        lstrcpynW(pszOut + n, sz, cchOut - n);
}

// The upper bound comes first in the arguments but last in the text: 300 and 10 in millimetres
// give "mm[1.0...30.0]". The text is built in a local buffer and cut to cchOut at the end.
void FormatUnitRangeText(LONG nUpper, LONG nLower, BOOL bInch, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    WCHAR sz[96];
    lstrcpyW(sz, bInch ? L"inch[" : L"mm[");
    AppendFixed(sz, 96, nLower, bInch ? 1000 : 10);
    lstrcatW(sz, L"...");
    AppendFixed(sz, 96, nUpper, bInch ? 1000 : 10);
    lstrcatW(sz, L"]");
    lstrcpynW(pszOut, sz, cchOut);
}

/***********************************************************************
 *  BuildDetailRangeMessage
 *
 * The message texts come from the description file, so they are never
 * handed to a printf-style function: only %d and %i (with an optional l,
 * flags 0 and a width up to 9) take the given numbers in turn, %% is a
 * percent sign, and anything else is copied as it stands.
 */
static void Put(WCHAR* pszOut, int cchOut, int* pn, WCHAR c)
{
    // A character that does not fit is dropped and the count stays put, so the count never passes
    // cchOut - 1 and FormatNumberList can put its terminator there.
    if (*pn < cchOut - 1)
        pszOut[(*pn)++] = c;
}

static void FormatNumberList(WCHAR* pszOut, int cchOut, const WCHAR* pszFormat, const LONG* pnValues, int nValues)
{
    int nLen = 0, nUsed = 0;
    for (const WCHAR* p = pszFormat; *p; p++) {
        if (p[0] != L'%') {
            Put(pszOut, cchOut, &nLen, *p);
            continue;
        }
        if (p[1] == L'%') {
            Put(pszOut, cchOut, &nLen, L'%');
            p++;
            continue;
        }
        // q looks ahead while p stays on the percent sign, so a sequence that turns out not to be
        // a number can still be copied from its start. A percent sign at the very end is handled
        // too, since the terminator matches none of the tests.
        const WCHAR* q = p + 1;
        BOOL bZero = FALSE;
        if (*q == L'0') {
            bZero = TRUE;
            q++;
        }
        int nWidth = 0;
        if (*q >= L'1' && *q <= L'9')
            nWidth = *q++ - L'0';
        if (*q == L'l')
            q++;
        // With "%d.%03d" and the values 0 and 40, the first sequence gives 0 and the second, zero
        // flag and width 3, pads 40 to 040: "0.040". Once the values are used up, further
        // sequences are copied as text.
        if ((*q == L'd' || *q == L'i') && nUsed < nValues) {
            WCHAR szNum[16];
            wsprintfW(szNum, L"%ld", pnValues[nUsed++]);
            for (int pad = nWidth - lstrlenW(szNum); pad > 0; pad--)
                Put(pszOut, cchOut, &nLen, bZero ? L'0' : L' ');
            for (const WCHAR* s = szNum; *s; s++)
                Put(pszOut, cchOut, &nLen, *s);
            // Leaves p on the conversion letter; the loop's own step then moves past it.
            p = q;
            continue;
        }
        Put(pszOut, cchOut, &nLen, L'%');
    }
    pszOut[nLen] = 0;
}

void BuildDetailRangeMessage(int nDetail, BOOL bInch, LONG nLower, LONG nUpper, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    pszOut[0] = 0;
    WCHAR szFormat[MSG_RECLEN], szDetail[MSG_RECLEN];
    LoadMessageStr(2, szFormat, MSG_RECLEN);
    LoadMessageStr(nDetail, szDetail, MSG_RECLEN);
    // The text's own closing line break gives way to the blank line.
    int n = lstrlenW(szFormat);
    while (n > 0 && (szFormat[n - 1] == L'\n' || szFormat[n - 1] == L' ' || szFormat[n - 1] == L'\r'))
        szFormat[--n] = 0;
    // The two line breaks are added only if they and the terminator fit in the record buffer.
    if (n < MSG_RECLEN - 3) {
        szFormat[n++] = L'\n';
        szFormat[n++] = L'\n';
        szFormat[n] = 0;
    }
    // Starts on the terminator of the first text, so the two join; a detail text too long for the
    // rest is cut.
    lstrcpynW(szFormat + n, szDetail, MSG_RECLEN - n);
    LONG nValues[4];
    if (bInch) {
        // The inch texts take whole inches and thousandths as separate numbers, so 1181 goes in as
        // 1 and 181.
        nValues[0] = nLower / 1000;
        nValues[1] = labs(nLower % 1000);
        nValues[2] = nUpper / 1000;
        nValues[3] = labs(nUpper % 1000);
    } else {
        // Integer division drops the tenths: 300 becomes 30. Only two values are set here, which
        // is why the count passed below depends on the unit.
        nValues[0] = nLower / 10;
        nValues[1] = nUpper / 10;
    }
    FormatNumberList(pszOut, cchOut, szFormat, nValues, bInch ? 4 : 2);
}

/***********************************************************************
 *  The field
 */
static BOOL IsInch(PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    // Without a devmode the field counts as millimetres.
    return d && *Unit(d, pDef) != 0;
}

static void UnitRange(PAGECTX* pCtx, const DETAILLENDEF* pDef, LONG* pnLower, LONG* pnUpper)
{
    ConvDlgInchRange(pDef->pfnMin(), pDef->pfnMax(), IsInch(pCtx, pDef) ? 1 : 0, pnLower, pnUpper);
}

void SetDetailLengthRange(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    BOOL bInch = IsInch(pCtx, pDef);
    LONG nLower, nUpper;
    UnitRange(pCtx, pDef, &nLower, &nUpper);
    WCHAR szLower[32], szUpper[32], szRange[260];
    if (bInch) {
        FormatFixed3(nLower, szLower, 32);
        FormatFixed3(nUpper, szUpper, 32);
    } else {
        FormatFixed1(nLower, szLower, 32);
        FormatFixed1(nUpper, szUpper, 32);
    }
    int a = lstrlenW(szLower), b = lstrlenW(szUpper);
    // The edit accepts as many characters as the longer bound needs; for 1.0 and 30.0 that is
    // four.
    EditLimitText(hDlg, pDef->nEdit, a > b ? a : b);
    // The up-down counts in the stored unit, tenths of a millimetre or thousandths of an inch, so
    // 30.0 mm is position 300.
    UpDownSetRange(hDlg, pDef->nUpDown, (short)nUpper, (short)nLower);
    FormatUnitRangeText(nUpper, nLower, bInch, szRange, 260);
    SetDlgItemTextW(hDlg, pDef->nRange, szRange);
}

int GetDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef, BOOL bClamp)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return 0;
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hDlg, pDef->nEdit, sz, 65);
    if (!sz[0])
        return 0;
    // The unit comes from the devmode and not from the radio buttons. OnDetailUnitClick relies on
    // this to read the old text after the radios have already moved.
    BOOL bInch = *Unit(d, pDef) != 0;
    LONG nInch, nMM;
    if (bInch) {
        nInch = ParseFixed3(sz);
        nMM = ConvInch1000ToMM10(nInch);
    } else {
        nMM = ParseFixed1(sz);
        nInch = ConvMmToInch(nMM);
    }
    LONG nLower, nUpper;
    UnitRange(pCtx, pDef, &nLower, &nUpper);
    // The range is tested in the unit in force only; the twin is derived from the value and not
    // tested separately.
    LONG v = bInch ? nInch : nMM;
    if (v < nLower || v > nUpper) {
        if (!bClamp)
            return 0;
        // The twin is computed again from the bound, so the stored pair still describes one
        // length.
        v = v < nLower ? nLower : nUpper;
        if (bInch) {
            nInch = v;
            nMM = ConvInch1000ToMM10(v);
        } else {
            nMM = v;
            nInch = ConvMmToInch(v);
        }
    }
    *MM(d, pDef) = (SHORT)nMM;
    *Inch(d, pDef) = (SHORT)nInch;
    return 1;
}

void ShowDetailUnit(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    BOOL bInch = IsInch(pCtx, pDef);
    ButtonSetCheck(hDlg, IDC_UNIT_INCH, bInch ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_UNIT_MM, bInch ? BST_UNCHECKED : BST_CHECKED);
}

void ShowDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return;
    WCHAR sz[32];
    // Widening the SHORT keeps the sign, so a negative length is formatted as such.
    LONG v = *Unit(d, pDef) ? *Inch(d, pDef) : *MM(d, pDef);
    if (*Unit(d, pDef))
        FormatFixed3(v, sz, 32);
    else
        FormatFixed1(v, sz, 32);
    SetDlgItemTextW(hDlg, pDef->nEdit, sz);
    UpDownSetPos(hDlg, pDef->nUpDown, (short)v);
}

// A pair whose value in the unit shown lies outside that unit's range while
// the other unit's value is a valid length (the default image holds inch
// twins that are not its millimetre values) is made whole again from the
// valid one, so that the dialog never opens on a value its OK refuses.
static void RepairLengthPair(PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return;
    LONG nMinMM = pDef->pfnMin(), nMaxMM = pDef->pfnMax(), nMinIn, nMaxIn;
    // Both ranges are needed whatever the unit shown, because each value is judged against its
    // own.
    ConvDlgInchRange(nMinMM, nMaxMM, 1, &nMinIn, &nMaxIn);
    BOOL bMMOk = *MM(d, pDef) >= nMinMM && *MM(d, pDef) <= nMaxMM;
    BOOL bInchOk = *Inch(d, pDef) >= nMinIn && *Inch(d, pDef) <= nMaxIn;
    // Only the value of the unit shown is ever rewritten. If both values are out of range there is
    // nothing to rebuild from, and the pair stays as it is.
    if (*Unit(d, pDef) && !bInchOk && bMMOk)
        *Inch(d, pDef) = (SHORT)ConvMmToInch(*MM(d, pDef));
    else if (!*Unit(d, pDef) && !bMMOk && bInchOk)
        *MM(d, pDef) = (SHORT)ConvInch1000ToMM10(*Inch(d, pDef));
}

void InitDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    // The repair comes before anything is displayed, so the fields below show the mended value.
    RepairLengthPair(pCtx, pDef);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // A flag left set would make the first typed change skip moving the up-down.
    if (pData)
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    UpDownSetBuddy(hDlg, pDef->nUpDown, pDef->nEdit);
    UpDownSetBase(hDlg, pDef->nUpDown, 10);
    SetDetailLengthRange(hDlg, pCtx, pDef);
    ShowDetailUnit(hDlg, pCtx, pDef);
    ShowDetailLength(hDlg, pCtx, pDef);
}

LRESULT OnDetailLengthTyped(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    WCHAR sz[65] = {0};
    GetDlgItemTextW(hDlg, pDef->nEdit, sz, 65);
    EditFilterNumeric(hDlg, pDef->nEdit, sz, TRUE, TRUE);
    // Read again because the filter may have changed the text in the edit.
    GetDlgItemTextW(hDlg, pDef->nEdit, sz, 65);
    LONG v = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? ParseFixed1(sz) : ParseFixed3(sz);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // Text written by OnDetailSpin must not set the up-down position again. The flag covers one
    // notification and is used up here.
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE))
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    else
        UpDownSetPos(hDlg, pDef->nUpDown, (short)v);
    // Not clamped, since a half-typed number may be out of range for a moment; the last valid
    // length then stays stored.
    GetDetailLength(hDlg, pCtx, pDef, FALSE);
    return 1;
}

LRESULT OnDetailSpin(HWND hDlg, PAGECTX* pCtx, NMUPDOWN* pNm)
{
    HWND hUpDown = pNm->hdr.hwndFrom;
    HWND hBuddy = (HWND)SendMessageW(hUpDown, UDM_GETBUDDY, 0, 0);
    LRESULT range = SendMessageW(hUpDown, UDM_GETRANGE, 0, 0);
    // The low word is the upper limit and the high word the lower one. The SHORT casts bring back
    // the sign of negative limits.
    int nUpper = (SHORT)LOWORD(range), nLower = (SHORT)HIWORD(range);
    int v = pNm->iPos + pNm->iDelta;
    int nSmaller = v < nUpper ? v : nUpper;
    // With a range of 10 to 300, position 300 and a step of 1, 301 is cut back to 300.
    v = nSmaller <= nLower ? nLower : nSmaller;
    WCHAR sz[64];
    if (ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED)
        FormatFixed1(v, sz, 64);
    else
        FormatFixed3(v, sz, 64);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // Set before the text is written, because SetWindowTextW notifies the dialog before it
    // returns.
    if (pData)
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    if (hBuddy)
        SetWindowTextW(hBuddy, sz);
    return 1;
}

LRESULT OnDetailUnitClick(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef, int nCtlId, HWND hToolWnd)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return 1;
    BYTE byOld = *Unit(d, pDef);
    // The edit still holds text in the old unit, so it must be stored before the unit byte
    // changes. Clamping makes sure that any non-empty text gives a valid pair to convert from.
    GetDetailLength(hDlg, pCtx, pDef, TRUE);
    *Unit(d, pDef) = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    int r = DoConstraints(0, hDlg, hToolWnd, nCtlId, -1, 0);
    // On a refusal the unit byte goes back first, because ShowDetailUnit sets the radios from it.
    if (r == 100 || r == 101) {
        *Unit(d, pDef) = byOld;
        ShowDetailUnit(hDlg, pCtx, pDef);
    }
    DispHintControl(hDlg, pCtx, pDef->wDlgId);
    SetDetailLengthRange(hDlg, pCtx, pDef);
    ShowDetailLength(hDlg, pCtx, pDef);
    // Rounding can leave the twin just outside the new unit's range: 39 under a minimum of 40, for
    // instance. Reading the shown text back with clamping raises it to 40, and the second display
    // shows the value actually stored.
    GetDetailLength(hDlg, pCtx, pDef, TRUE);
    ShowDetailLength(hDlg, pCtx, pDef);
    return 1;
}

BOOL TakeDetailLengthOnOK(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    // Not clamped, so the user is told about a wrong length instead of having it changed silently.
    // Empty text ends in the message as well.
    if (GetDetailLength(hDlg, pCtx, pDef, FALSE))
        return TRUE;
    BOOL bInch = IsInch(pCtx, pDef);
    LONG nLower, nUpper;
    UnitRange(pCtx, pDef, &nLower, &nUpper);
    WCHAR szCaption[MSG_RECLEN], szText[MSG_RECLEN];
    LoadMessageStr(1, szCaption, MSG_RECLEN);
    BuildDetailRangeMessage(bInch ? pDef->nDetailInch : pDef->nDetailMM, bInch, nLower, nUpper, szText, MSG_RECLEN);
    CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
    DlgSetFocusCtrl(hDlg, pDef->nEdit);
    return FALSE;
}

// The inch value is computed from the default millimetres and not copied, so the two agree. Adding
// 127, half of 254, rounds a positive length to the nearest thousandth: 100 (10.0 mm) gives 100127
// / 254 = 394. Only the devmode changes; the caller has to refresh the controls.
void SetDetailLengthDefault(PAGECTX* pCtx, const DETAILLENDEF* pDef)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    OEMDEV* pDefDev = GetCtxDefOEMDev(pCtx);
    if (!d || !pDefDev)
        return;
    *MM(d, pDef) = *MM(pDefDev, pDef);
    *Inch(d, pDef) = (SHORT)(((LONG)*MM(d, pDef) * 1000 + 127) / 254);
    *Unit(d, pDef) = *Unit(pDefDev, pDef);
}

void SaveOEMDevForCancel(PAGECTX* pCtx)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    OEMDEV* s = GetCtxSavedOEMDev(pCtx);
    // A copy of the whole structure, so changes made to other fields while the dialog is open are
    // undone too.
    if (d && s)
        CopyMemory(s, d, sizeof(OEMDEV));
}

void RestoreSavedOEMDev(PAGECTX* pCtx)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    OEMDEV* s = GetCtxSavedOEMDev(pCtx);
    // Overwrites the working devmode only; controls already on screen keep their contents.
    if (d && s)
        CopyMemory(d, s, sizeof(OEMDEV));
}
