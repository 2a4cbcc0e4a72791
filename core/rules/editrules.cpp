// Applying edit-field rules: unit conversion, character filtering, the
// typing filter, validation messages, silent clamping and import checks.
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

// Holds what a user types into a dialog's edit fields to per-field rules, looked up afresh on each
// call by control id, or by keyword for imported text. Bounds stay in the rule's value unit and
// are converted to the display unit, which is also the unit typed text is parsed to. While typing,
// CheckEditRuleRange removes refused characters and cuts overlong text; on validation,
// CheckEditRuleText tests the length first, then either reports a bad value or silently clamps it.
// A result of 1 accepts and 0 refuses. Texts are read as ANSI and UTF-16 side by side, cut to this
// buffer size.
constexpr int EDIT_TEXTMAX = 1024;

static LONG MulDivTrunc(LONG v, LONG mul, LONG div)
{
    // The product is formed in 64 bits, so only the final result can leave the LONG range, and it
    // is then held at the nearer limit: 2147483647 times 10 gives LONG_MAX instead of wrapping to
    // a negative bound.
    LONGLONG r = (LONGLONG)v * mul / div;
    return r > LONG_MAX ? LONG_MAX : r < LONG_MIN ? LONG_MIN : (LONG)r;
}

/***********************************************************************
 *  ConvEditRuleUnit
 *
 * Converts between millimetres (1), tenths of a millimetre (2), hundredths
 * (3) and thousandths (4) of an inch; divisions truncate toward zero.
 * Rounding 1 is used for minimums, 2 for maximums.
 */
void ConvEditRuleUnit(int nFrom, int nTo, LONG* pnValue, int nRounding)
{
    if (!pnValue || nFrom == nTo)
        return;
    LONG v = *pnValue;
    // The two units form one decimal key, so tenths of a millimetre (2) to thousandths of an inch
    // (4) is case 24. A pair without a case returns early and leaves the caller's value untouched,
    // which is what a plain number without a unit needs.
    switch (nFrom * 10 + nTo) {
    case 12: v = MulDivTrunc(v, 10, 1); break;
    case 13: v = MulDivTrunc(v, 1000, 254); break;
    case 14: v = MulDivTrunc(v, 10000, 254); break;
    // Adding 5 first makes this division round to the nearest whole for values from 0 up: 14
    // tenths give 1 mm, 15 give 2 mm. RangeLineBound depends on knowing that this can land outside
    // the real bound.
    case 21: v = MulDivTrunc(v + 5, 1, 10); break;
    case 23: v = MulDivTrunc(v, 100, 254); break;
    // The only pair where nRounding matters. A positive maximum is cut down so that the converted
    // bound stays within the real one: 100 tenths of a millimetre become 100 * 1000 / 254 = 393,
    // not 394.
    case 24: v = nRounding == 1 ? ConvMmToInchCeil(v) : nRounding == 2 ? MulDivTrunc(v, 1000, 254) : ConvMmToInch(v);
        break;
    case 31: v = MulDivTrunc(v, 254, 1000); break;
    case 32: v = MulDivTrunc(v, 254, 100); break;
    case 34: v = MulDivTrunc(v, 10, 1); break;
    case 41: v = MulDivTrunc(v, 254, 10000); break;
    case 42: v = MulDivTrunc(v, 254, 1000); break;
    case 43: v = MulDivTrunc(v + 5, 1, 10); break;
    default: return;
    }
    *pnValue = v;
}

LONG ParseEditValue(int nDisplayUnit, const WCHAR* pszText)
{
    // The result is in the display unit, ready for comparison with converted bounds. Whole
    // millimetres go through the tenths parser and lose their fraction: 219 tenths give 21. An
    // unknown unit is read as a plain integer.
    switch (nDisplayUnit) {
    case EDITUNIT_MM: return ParseFixed1(pszText) / 10;
    case EDITUNIT_MM10: return ParseFixed1(pszText);
    case EDITUNIT_IN100: return ParseFixed2(pszText);
    case EDITUNIT_IN1000: return ParseFixed3(pszText);
    default: return _wtoi(pszText);
    }
}

// A UTF-16 unit with both bytes non-zero is a double-byte character.
static BOOL IsWideChar(WCHAR c) { return (c >> 8) && (c & 0xFF); }

// The class number is also the index of the rule's list for that class: 0 letters, 1 digits, 2
// every other single-byte character. List 3 is for double-byte characters and is chosen by
// IsWideChar instead, so changing these numbers would pair characters with the wrong list.
static int CharClass(BYTE b)
{
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'))
        return 0;
    if (b >= '0' && b <= '9')
        return 1;
    return 2;
}

static BOOL ListHolds(const EDITCHARLIST& list, int nList, WCHAR c, BYTE b)
{
    // List 3 stores UTF-16 units, low byte first, and is compared with c; the other lists store
    // one ANSI byte per character and are compared with b. The i + 1 test keeps a trailing odd
    // byte from being read as half a unit. An empty list holds nothing, so as an allow list it
    // refuses its whole class.
    if (nList == 3) {
        for (DWORD i = 0; i + 1 < list.cbLength; i += 2)
            if ((WCHAR)(list.pChars[i] | (list.pChars[i + 1] << 8)) == c)
                return TRUE;
        return FALSE;
    }
    for (DWORD i = 0; i < list.cbLength; i++)
        if (list.pChars[i] == b)
            return TRUE;
    return FALSE;
}

// ANSI bytes one UTF-16 unit takes: what the code page makes of it.
static int AnsiWidth(WCHAR c)
{
    char buf[8];
    int n = WideCharToMultiByte(CP_ACP, 0, &c, 1, buf, sizeof(buf), NULL, NULL);
    // A failed conversion counts as one byte, so the ANSI cursor of the filter still moves forward
    // with the UTF-16 one.
    return n > 0 ? n : 1;
}

/***********************************************************************
 *  FilterEditRuleChars
 *
 * Removes from both texts (the same content as ANSI and as UTF-16) every
 * character that a list of kind 106 or 107 refuses; the lengths follow.
 * Non-zero when something was removed.
 */
int FilterEditRuleChars(const EDITRULE* pRule, char* pszAnsi, int* pnAnsi, WCHAR* pszWide, int* pnWide,
                        int* pnRemoved)
{
    if (!pRule || !pszAnsi || !pnAnsi || !pszWide || !pnWide)
        return 0;
    int nRemoved = 0;
    // Each list gets its own pass over what the earlier passes left. A character belongs to
    // exactly one class, so the passes do not affect each other's verdicts, and a list of another
    // kind leaves its class unrestricted.
    for (int nList = 0; nList < 4; nList++) {
        const EDITCHARLIST& list = pRule->Lists[nList];
        if (list.dwKind != EDITLIST_ALLOW && list.dwKind != EDITLIST_FORBID)
            continue;
        // Two cursors walk the same content in step: w by one unit, a by the bytes that unit takes
        // in the code page. After one letter and one character of two bytes, w is 2 and a is 3.
        // Texts that differ in content would make the cursors drift apart.
        int a = 0, w = 0;
        while (w < *pnWide && a < *pnAnsi) {
            WCHAR c = pszWide[w];
            int nBytes = AnsiWidth(c);
            // Holds the step to the bytes that are left; otherwise the length of the move below
            // could become negative.
            if (a + nBytes > *pnAnsi)
                nBytes = *pnAnsi - a;
            BYTE b = (BYTE)pszAnsi[a];
            BOOL bInClass = nList == 3 ? IsWideChar(c) : !IsWideChar(c) && CharClass(b) == nList;
            BOOL bRemove = FALSE;
            if (bInClass) {
                BOOL bListed = ListHolds(list, nList, c, b);
                bRemove = list.dwKind == EDITLIST_ALLOW ? !bListed : bListed;
            }
            if (!bRemove) {
                a += nBytes;
                w++;
                continue;
            }
            // Both moves carry the terminator along, hence the + 1 here and the uncorrected
            // *pnWide - w below: with 5 units and w at 2, units 3 and 4 and the terminator move
            // down. The cursors stay where they are, because the next character has slid into
            // their place.
            MoveMemory(pszAnsi + a, pszAnsi + a + nBytes, *pnAnsi - a - nBytes + 1);
            MoveMemory(pszWide + w, pszWide + w + 1, (*pnWide - w) * sizeof(WCHAR));
            *pnAnsi -= nBytes;
            *pnWide -= 1;
            nRemoved++;
        }
    }
    // The count is added to the caller's variable, not stored, so the caller must start it at 0.
    // It counts UTF-16 units, not bytes.
    if (pnRemoved)
        *pnRemoved += nRemoved;
    return nRemoved != 0;
}

// Signed fixed-point text of v / scale with the given decimals.
static void PrintScaled(LONG v, LONG nScale, int nDecimals, WCHAR* pszOut, int cchOut)
{
    // Widened before the sign is turned, since the lowest LONG has no positive counterpart in 32
    // bits. The sign is printed on its own because the whole part may be 0: -5 with scale 10 gives
    // "-0.5".
    LONGLONG x = v;
    const WCHAR* pszSign = x < 0 ? L"-" : L"";
    if (x < 0)
        x = -x;
    WCHAR szFmt[16];
    // Builds the real format first, as the number of decimals varies: 3 gives "%s%u.%03u", so 5
    // with scale 1000 prints as "0.005" with its zeros kept. nScale must be 10 to the power of
    // nDecimals.
    wsprintfW(szFmt, L"%%s%%u.%%0%du", nDecimals);
    WCHAR szBuf[48];
    wsprintfW(szBuf, szFmt, pszSign, (UINT)(x / nScale), (UINT)(x % nScale));
    lstrcpynW(pszOut, szBuf, cchOut);
}

/***********************************************************************
 *  FormatEditValue
 *
 * A value of the value unit as text of the display unit, through tenths
 * of a millimetre. 0 and an empty text when only the display unit is
 * unknown. Whole millimetres go in as ten tenths and out rounded.
 */
int FormatEditValue(LONG nValue, int nValueUnit, int nDisplayUnit, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return 0;
    pszOut[0] = 0;
    BOOL bValueKnown = nValueUnit >= 1 && nValueUnit <= 4;
    BOOL bDisplayKnown = nDisplayUnit >= 1 && nDisplayUnit <= 4;
    // With both units unknown the code goes on and prints the number unchanged. With only the
    // value unit unknown, the number is taken as tenths of a millimetre.
    if (!bDisplayKnown && bValueKnown)
        return 0;
    LONG x = nValue;
    switch (nValueUnit) {
    case EDITUNIT_MM: x = MulDivTrunc(x, 10, 1); break;
    // Half the divisor is added here and again on the way out, so small hundredths survive the
    // detour: 1 becomes (254 + 50) / 100 = 3 tenths, and (300 + 127) / 254 gives 1 again.
    case EDITUNIT_IN100: x = (LONG)(((LONGLONG)x * 254 + 50) / 100); break;
    case EDITUNIT_IN1000: x = MulDivTrunc(x, 254, 1000); break;
    default: break;
    }
    // The integer cases print without knowing cchOut. The 16 spare units hold any 32-bit number
    // with sign and terminator, even when cchOut is 1; the copy at the end then cuts the text to
    // the caller's size.
    WCHAR* pszScratch = (WCHAR*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (cchOut + 16) * sizeof(WCHAR));
    if (!pszScratch)
        return 0;
    switch (nDisplayUnit) {
    // Rounds halves away from zero on both sides: 15 tenths give 2 and -15 give -2, where a plain
    // + 5 would turn -15 into -1.
    case EDITUNIT_MM: wsprintfW(pszScratch, L"%d", (int)MulDivTrunc(x + (x < 0 ? -5 : 5), 1, 10)); break;
    case EDITUNIT_MM10: FormatFixed1(x, pszScratch, cchOut); break;
    case EDITUNIT_IN100: FormatFixed2((LONG)(((LONGLONG)x * 100 + 127) / 254), pszScratch, cchOut); break;
    case EDITUNIT_IN1000: FormatFixed3(MulDivTrunc(x, 1000, 254), pszScratch, cchOut); break;
    default: wsprintfW(pszScratch, L"%d", (int)nValue); break;
    }
    lstrcpynW(pszOut, pszScratch, cchOut);
    HeapFree(GetProcessHeap(), 0, pszScratch);
    return 1;
}

void LimitEditByRule(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nDefaultLimit)
{
    (void)pCtx;
    const EDITRULE* pRule = FindEditRule((DWORD)nEditId);
    if (pRule) {
        // A rule that sets no length limit still wins over the caller's default: the field is then
        // left as it is. The default counts only for a field without a rule, and only from 1 up.
        if (pRule->dwLimitKind != EDITLIMIT_NONE)
            EditLimitText(hDlg, nEditId, (int)pRule->dwMaxLength);
    } else if (nDefaultLimit >= 1) {
        EditLimitText(hDlg, nEditId, nDefaultLimit);
    }
}

// Whole millimetres have no case of their own and print as a plain integer, like numbers without a
// unit.
static void PrintRangeValue(LONG v, int nDisplayUnit, WCHAR* pszOut, int cchOut)
{
    switch (nDisplayUnit) {
    case EDITUNIT_MM10: PrintScaled(v, 10, 1, pszOut, cchOut); break;
    case EDITUNIT_IN100: FormatFixed2(v, pszOut, cchOut); break;
    case EDITUNIT_IN1000: FormatFixed3(v, pszOut, cchOut); break;
    default: wsprintfW(pszOut, L"%d", (int)v); break;
    }
}

/***********************************************************************
 *  SetEditRuleRange
 *
 * Text limit, up-down range and range label "unit[min...max]" of a numeric
 * field from its rule, in the display unit. A missing bound shows no
 * number and leaves that side of the up-down open.
 */
void SetEditRuleRange(HWND hDlg, DWORD dwIgnored, int nEditId, int nUpDownId, int nLabelId, int nValueUnit,
                      int nDisplayUnit)
{
    (void)dwIgnored;
    const EDITRULE* pRule = FindEditRule((DWORD)nEditId);
    if (!pRule)
        return;
    LONG nMin = pRule->nMinValue, nMax = pRule->nMaxValue;
    WCHAR szMin[32] = L"", szMax[32] = L"";
    // The marker for a missing bound must be tested before converting, since a converted marker
    // would no longer be recognised and would show up as a number.
    if (nMin != EDITRULE_NOBOUND) {
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMin, 1);
        PrintRangeValue(nMin, nDisplayUnit, szMin, 32);
    } else {
        nMin = -0x7FFFFFFF;
    }
    if (nMax != EDITRULE_NOBOUND) {
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMax, 2);
        PrintRangeValue(nMax, nDisplayUnit, szMax, 32);
    } else {
        nMax = 0x7FFFFFFF;
    }
    const WCHAR* pszUnit = nDisplayUnit == EDITUNIT_MM || nDisplayUnit == EDITUNIT_MM10 ? L"mm "
                         : nDisplayUnit == EDITUNIT_IN100 || nDisplayUnit == EDITUNIT_IN1000 ? L"inch " : L"";
    // The field accepts as many characters as the longer printed bound has, sign and decimal point
    // included: bounds "-10" and "5" allow 3. With neither bound present the limit stays
    // unchanged.
    int nLonger = lstrlenW(szMin) > lstrlenW(szMax) ? lstrlenW(szMin) : lstrlenW(szMax);
    if (nLonger > 0)
        EditLimitText(hDlg, nEditId, nLonger);
    UpDownSetRange32(hDlg, nUpDownId, (int)nMax, (int)nMin);
    WCHAR szLabel[112];
    wsprintfW(szLabel, L"%s[%s...%s]", pszUnit, szMin, szMax);
    SetDlgItemTextW(hDlg, nLabelId, szLabel);
}

// The bound of a range line as the display shows it; a single space when
// there is no bound.
static void RangeLineBound(LONG nBound, BOOL bMinimum, int nValueUnit, int nDisplayUnit, WCHAR* pszOut, int cchOut)
{
    if (nBound == EDITRULE_NOBOUND) {
        lstrcpynW(pszOut, L" ", cchOut);
        return;
    }
    LONG v = nBound;
    WCHAR szBuf[64];
    switch (nDisplayUnit) {
    case EDITUNIT_MM: {
        // Rounding to whole millimetres can move a bound outward, so the line then adds the exact
        // tenths. A minimum of 901 tenths rounds to 90 mm, and 901 > 900 gives "90(90.1)"; a
        // maximum of 2969 gives "297(296.9)". A maximum of 2970 is met exactly and prints "297".
        // The comparison is widened because nWhole * 10 may not fit a LONG.
        LONG nTenths = nBound, nWhole = nBound;
        ConvEditRuleUnit(nValueUnit, EDITUNIT_MM10, &nTenths, bMinimum ? 1 : 2);
        ConvEditRuleUnit(nValueUnit, EDITUNIT_MM, &nWhole, bMinimum ? 1 : 2);
        BOOL bOutside = bMinimum ? (LONGLONG)nTenths > (LONGLONG)nWhole * 10 : (LONGLONG)nTenths < (LONGLONG)nWhole * 10;
        if (bOutside) {
            WCHAR szTenths[32];
            PrintScaled(nTenths, 10, 1, szTenths, 32);
            wsprintfW(szBuf, L"%d(%s)", (int)nWhole, szTenths);
        } else {
            wsprintfW(szBuf, L"%d", (int)nWhole);
        }
        break;
    }
    case EDITUNIT_MM10:
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &v, bMinimum ? 1 : 2);
        PrintScaled(v, 10, 1, szBuf, 64);
        break;
    case EDITUNIT_IN100:
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &v, bMinimum ? 1 : 2);
        PrintScaled(v, 100, 2, szBuf, 64);
        break;
    case EDITUNIT_IN1000:
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &v, bMinimum ? 1 : 2);
        PrintScaled(v, 1000, 3, szBuf, 64);
        break;
    default:
        wsprintfW(szBuf, L"%d", (int)nBound);
        break;
    }
    lstrcpynW(pszOut, szBuf, cchOut);
}

// Units of a whole message without its terminator; the buffers are one larger. Messages are loaded
// into them with MSG_RECLEN as the size, so MSG_RECLEN must not exceed this value plus one.
constexpr int EDITMSG_TEXTMAX = 870;
constexpr int EDITMSG_LINEMAX = 260;

/***********************************************************************
 *  ShowEditRuleError
 *
 * The range message of a rule, with the range line when asked; the focus
 * goes back to the field. Always 0.
 */
int ShowEditRuleError(const EDITRULE* pRule, HWND hDlg, int nEditId, BOOL bWithRange, int nValueUnit,
                      int nDisplayUnit)
{
    // Without a rule, or without memory for the text, the result is still 0, so the caller refuses
    // the field although no message appeared.
    if (!pRule)
        return 0;
    WCHAR szCaption[MSG_RECLEN];
    WCHAR* pszText = (WCHAR*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (EDITMSG_TEXTMAX + 1) * sizeof(WCHAR));
    if (!pszText)
        return 0;
    LoadMessageStr((int)pRule->dwRangeCaption, szCaption, MSG_RECLEN);
    LoadMessageStr((int)pRule->dwRangeText, pszText, MSG_RECLEN);
    // Every display unit that is not an inch unit takes the millimetre format, plain numbers
    // included.
    DWORD dwFormat = nDisplayUnit == EDITUNIT_IN100 || nDisplayUnit == EDITUNIT_IN1000 ? pRule->dwRangeFormatIN
                                                                                       : pRule->dwRangeFormatMM;
    // A format of 0 means no range line. CheckEditRuleFormats sets it to 0 for records with
    // unsuitable conversions and has to run after the rules are loaded and before this, because
    // the text is used as a format for two strings.
    if (bWithRange && dwFormat) {
        WCHAR szFormat[MSG_RECLEN], szMin[48], szMax[48], szLine[EDITMSG_LINEMAX + 1];
        LoadMessageStr((int)dwFormat, szFormat, MSG_RECLEN);
        RangeLineBound(pRule->nMinValue, TRUE, nValueUnit, nDisplayUnit, szMin, 48);
        RangeLineBound(pRule->nMaxValue, FALSE, nValueUnit, nDisplayUnit, szMax, 48);
        FormatMsgTexts(szLine, EDITMSG_LINEMAX + 1, szFormat, szMin, szMax);
        int nLen = lstrlenW(pszText);
        // The line is cut to the room left behind the message: after 100 units, 771 remain,
        // terminator included.
        lstrcpynW(pszText + nLen, szLine, EDITMSG_TEXTMAX + 1 - nLen);
    }
    ApplyMsgLineBreaks(pszText);
    CallMessageBox(hDlg, pszText, szCaption, MB_ICONEXCLAMATION);
    HeapFree(GetProcessHeap(), 0, pszText);
    // Set after the box has closed, as the modal box takes the focus while it is open.
    DlgSetFocusCtrl(hDlg, nEditId);
    return 0;
}

static BOOL IsDigitsOnly(const char* psz)
{
    // An empty text is not a number. A sign or decimal point also gives FALSE, so such a text is
    // tested against the range only in a field with an up-down control.
    if (!*psz)
        return FALSE;
    for (; *psz; psz++)
        if (*psz < '0' || *psz > '9')
            return FALSE;
    return TRUE;
}

static BOOL HasUpDown(HWND hDlg, int nUpDownId) { return nUpDownId && GetDlgItem(hDlg, nUpDownId); }

// Length kind and limits of a check: the rule's when it limits the length
// (its maximum the smaller of the rule's and the caller's), else none with
// the caller's maximum. A maximum of 0 is no maximum.
static void GetLengthLimits(const EDITRULE* pRule, int nCallerMax, DWORD* pdwKind, int* pnMin, int* pnMax)
{
    if (pRule->dwLimitKind == EDITLIMIT_CHARS || pRule->dwLimitKind == EDITLIMIT_BYTES) {
        // The smaller positive maximum wins: rule 20 and caller 10 give 10, rule 0 and caller 10
        // give 10, rule 20 and caller 0 give 20.
        int nRuleMax = (int)pRule->dwMaxLength;
        *pdwKind = pRule->dwLimitKind;
        *pnMax = nCallerMax > 0 && (nRuleMax <= 0 || nCallerMax < nRuleMax) ? nCallerMax : nRuleMax;
        *pnMin = (int)pRule->dwMinLength;
    } else {
        *pdwKind = EDITLIMIT_NONE;
        *pnMax = nCallerMax;
        *pnMin = 0;
    }
}

// Cuts an ANSI text to nMax bytes without leaving half a double-byte character.
static void CutAnsi(char* psz, int nMax)
{
    int i = 0;
    while (psz[i] && i < nMax) {
        // A lead byte directly before the terminator counts as one byte, so the walk cannot step
        // over the end. With three single bytes and a double-byte character, a limit of 4 cuts at
        // 3, since 3 + 2 would pass it.
        int nStep = IsDBCSLeadByte((BYTE)psz[i]) && psz[i + 1] ? 2 : 1;
        if (i + nStep > nMax)
            break;
        i += nStep;
    }
    psz[i] = 0;
}

static BOOL IsOutsideRange(const EDITRULE* pRule, LONG nValue, int nValueUnit, int nDisplayUnit)
{
    // nValue is already in the display unit, so the bounds are brought to it, each with its own
    // rounding. Both bounds are inclusive: a maximum of 100 tenths of a millimetre shown in
    // thousandths of an inch is 393, so 393 passes and 394 does not.
    LONG nMin = pRule->nMinValue, nMax = pRule->nMaxValue;
    if (nMin != EDITRULE_NOBOUND) {
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMin, 1);
        if (nValue < nMin)
            return TRUE;
    }
    if (nMax != EDITRULE_NOBOUND) {
        ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMax, 2);
        if (nValue > nMax)
            return TRUE;
    }
    return FALSE;
}

// The typing filter, with the range check for range kind 112.
static int RunTypingFilter(const EDITRULE* pRule, HWND hDlg, int nEditId, int nUpDownId, int nValueUnit,
                           int nDisplayUnit, int nCallerMax)
{
    if (pRule->dwRangeKind == EDITRANGE_OFF)
        return 1;
    // One routine serves both uses. In check mode a refused character or value ends in a message
    // and 0, with the field unchanged; in filter mode the field is corrected and the result is 1.
    BOOL bCheck = pRule->dwRangeKind == EDITRANGE_CHECK;
    DWORD dwKind;
    int nMin, nMax;
    GetLengthLimits(pRule, nCallerMax, &dwKind, &nMin, &nMax);
    char szAnsi[EDIT_TEXTMAX];
    WCHAR szWide[EDIT_TEXTMAX];
    GetDlgItemTextA(hDlg, nEditId, szAnsi, EDIT_TEXTMAX);
    GetDlgItemTextW(hDlg, nEditId, szWide, EDIT_TEXTMAX);
    DWORD dwStart = 0, dwEnd = 0;
    // The selection is read before any text is written back, because setting the text of an edit
    // control resets it.
    SendDlgItemMessageW(hDlg, nEditId, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    int nAnsi = lstrlenA(szAnsi), nWide = lstrlenW(szWide);
    if (nWide > 0) {
        int nRemoved = 0;
        if (FilterEditRuleChars(pRule, szAnsi, &nAnsi, szWide, &nWide, &nRemoved)) {
            if (bCheck)
                return ShowEditRuleError(pRule, hDlg, nEditId, TRUE, nValueUnit, nDisplayUnit);
            if (pRule->dwRangeKind == EDITRANGE_FILTER) {
                // Under a byte limit the ANSI text is the one being measured, so that one is
                // written back; otherwise the UTF-16 text is.
                if (dwKind == EDITLIMIT_BYTES)
                    SetDlgItemTextA(hDlg, nEditId, szAnsi);
                else
                    SetDlgItemTextW(hDlg, nEditId, szWide);
                // The caret moves left by the number of removed characters: at 5 with one removed
                // it goes to 4. The positions are unsigned, so the comparison is needed to stop at
                // 0 instead of wrapping.
                dwStart = dwStart > (DWORD)nRemoved ? dwStart - nRemoved : 0;
                dwEnd = dwEnd > (DWORD)nRemoved ? dwEnd - nRemoved : 0;
                SendDlgItemMessageW(hDlg, nEditId, EM_SETSEL, dwStart, dwEnd);
            }
        } else if (bCheck && (HasUpDown(hDlg, nUpDownId) || IsDigitsOnly(szAnsi))) {
            if (IsOutsideRange(pRule, ParseEditValue(nDisplayUnit, szWide), nValueUnit, nDisplayUnit))
                return ShowEditRuleError(pRule, hDlg, nEditId, TRUE, nValueUnit, nDisplayUnit);
        }
    } else if (bCheck && nMin > 0) {
        // An empty field is an error only when the effective minimum length is above 0.
        return ShowEditRuleError(pRule, hDlg, nEditId, TRUE, nValueUnit, nDisplayUnit);
    }
    // The length is tested after filtering, with the lengths the filter updated, so removed
    // characters do not count toward the limit. Only one of the two units of length applies.
    if (nMax > 0 && dwKind == EDITLIMIT_CHARS && nWide > nMax) {
        szWide[nMax] = 0;
        SetDlgItemTextW(hDlg, nEditId, szWide);
        SendDlgItemMessageW(hDlg, nEditId, EM_SETSEL, dwStart, dwEnd);
    } else if (nMax > 0 && dwKind == EDITLIMIT_BYTES && nAnsi > nMax) {
        CutAnsi(szAnsi, nMax);
        SetDlgItemTextA(hDlg, nEditId, szAnsi);
        SendDlgItemMessageW(hDlg, nEditId, EM_SETSEL, dwStart, dwEnd);
    }
    return 1;
}

int CheckEditRuleRange(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nUpDownId, int nValueUnit,
                       int nDisplayUnit, int nMaxLength)
{
    (void)pCtx;
    const EDITRULE* pRule = FindEditRule((DWORD)nEditId);
    // Acts for the filter kind alone and never refuses: a half-typed value may still be
    // incomplete, so messages are left to CheckEditRuleText.
    if (pRule && pRule->dwRangeKind == EDITRANGE_FILTER)
        RunTypingFilter(pRule, hDlg, nEditId, nUpDownId, nValueUnit, nDisplayUnit, nMaxLength);
    return 1;
}

// Length check of validation: 0 after the length message.
static int RunLengthCheck(const EDITRULE* pRule, HWND hDlg, int nEditId, int nUpDownId, int nMaxLength)
{
    if (pRule->dwRangeKind == EDITRANGE_OFF || HasUpDown(hDlg, nUpDownId))
        return 1;
    // A field with both bounds, like one with an up-down control, is judged as a number by the
    // later range step and not by its length.
    if (pRule->nMinValue != EDITRULE_NOBOUND && pRule->nMaxValue != EDITRULE_NOBOUND)
        return 1;
    DWORD dwKind;
    int nMin, nMax;
    GetLengthLimits(pRule, nMaxLength, &dwKind, &nMin, &nMax);
    // A rule maximum of 0 switches off the minimum as well: with minimum 4 and maximum 0 a text of
    // 2 passes, and only the caller's maximum can still refuse.
    if (dwKind != EDITLIMIT_NONE && pRule->dwMaxLength == 0)
        nMin = 0;
    int nLength;
    if (dwKind == EDITLIMIT_CHARS) {
        nLength = GetWindowTextLengthW(GetDlgItem(hDlg, nEditId));
    } else if (dwKind == EDITLIMIT_BYTES) {
        char szAnsi[EDIT_TEXTMAX];
        // Read as ANSI so that a double-byte character counts as 2 bytes.
        nLength = GetDlgItemTextA(hDlg, nEditId, szAnsi, EDIT_TEXTMAX);
    } else {
        return 1;
    }
    if (nLength >= nMin && (nMax <= 0 || nLength <= nMax))
        return 1;
    WCHAR szCaption[MSG_RECLEN];
    WCHAR szText[EDITMSG_TEXTMAX + 1] = L"";
    LoadMessageStr((int)pRule->dwLengthCaption, szCaption, MSG_RECLEN);
    LoadMessageStr((int)pRule->dwLengthText, szText, MSG_RECLEN);
    if (pRule->dwLengthCaption && pRule->dwLengthFormat) {
        WCHAR szFormat[MSG_RECLEN], szLine[EDITMSG_LINEMAX + 1];
        LoadMessageStr((int)pRule->dwLengthFormat, szFormat, MSG_RECLEN);
        // Shows the limits just tested, so a caller's tighter maximum appears here instead of the
        // rule's.
        FormatMsgNumbers(szLine, EDITMSG_LINEMAX + 1, szFormat, nMin, nMax);
        int nLen = lstrlenW(szText);
        lstrcpynW(szText + nLen, szLine, EDITMSG_TEXTMAX + 1 - nLen);
    }
    ApplyMsgLineBreaks(szText);
    CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
    DlgSetFocusCtrl(hDlg, nEditId);
    return 0;
}

// Silent clamp: a number outside the range becomes the bound.
static void RunSilentClamp(const EDITRULE* pRule, HWND hDlg, int nEditId, int nUpDownId, int nValueUnit,
                           int nDisplayUnit)
{
    if (pRule->dwRangeKind == EDITRANGE_OFF)
        return;
    char szAnsi[EDIT_TEXTMAX];
    WCHAR szWide[EDIT_TEXTMAX];
    GetDlgItemTextA(hDlg, nEditId, szAnsi, EDIT_TEXTMAX);
    GetDlgItemTextW(hDlg, nEditId, szWide, EDIT_TEXTMAX);
    DWORD dwStart = 0, dwEnd = 0;
    SendDlgItemMessageW(hDlg, nEditId, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
    int nAnsi = lstrlenA(szAnsi), nWide = lstrlenW(szWide);
    if (nWide == 0)
        return;
    char szAnsiCopy[EDIT_TEXTMAX];
    WCHAR szWideCopy[EDIT_TEXTMAX];
    // The filter edits its texts in place, and here only its verdict is wanted. It works on
    // copies, so szWide stays whole for parsing; a text with a refused character is left in the
    // field without clamping.
    CopyMemory(szAnsiCopy, szAnsi, sizeof(szAnsi));
    CopyMemory(szWideCopy, szWide, sizeof(szWide));
    if (FilterEditRuleChars(pRule, szAnsiCopy, &nAnsi, szWideCopy, &nWide, NULL))
        return;
    if (!HasUpDown(hDlg, nUpDownId) && !IsDigitsOnly(szAnsi))
        return;
    LONG nValue = ParseEditValue(nDisplayUnit, szWide);
    LONG nMin = pRule->nMinValue, nMax = pRule->nMaxValue, nMinShown = nMin, nMaxShown = nMax;
    // Missing bounds are converted too, but the tests below look at the unconverted nMin and nMax
    // for the marker, so such a result is never used.
    ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMinShown, 1);
    ConvEditRuleUnit(nValueUnit, nDisplayUnit, &nMaxShown, 2);
    LONG nBound;
    if (nMin != EDITRULE_NOBOUND && nValue < nMinShown)
        nBound = nMin;
    else if (nMax != EDITRULE_NOBOUND && nValue > nMaxShown)
        nBound = nMax;
    else
        return;
    WCHAR szText[EDIT_TEXTMAX];
    // nBound is the rule's own value in the value unit, not the converted one, as FormatEditValue
    // does the conversion itself. If it fails, the field keeps its text.
    if (!FormatEditValue(nBound, nValueUnit, nDisplayUnit, szText, EDIT_TEXTMAX))
        return;
    SetDlgItemTextW(hDlg, nEditId, szText);
    SendDlgItemMessageW(hDlg, nEditId, EM_SETSEL, dwStart, dwEnd);
}

/***********************************************************************
 *  CheckEditRuleText
 *
 * Validation of a field: 1 to accept, 0 when a message was shown and the
 * focus is back in the field.
 */
int CheckEditRuleText(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nUpDownId, int nValueUnit,
                      int nDisplayUnit, int nMaxLength)
{
    (void)pCtx;
    const EDITRULE* pRule = FindEditRule((DWORD)nEditId);
    if (!pRule)
        return 1;
    // Length comes first, so a field that fails it shows one message and never reaches the range
    // step.
    if (pRule->dwLengthKind == EDITLENGTH_CHECK && !RunLengthCheck(pRule, hDlg, nEditId, nUpDownId, nMaxLength))
        return 0;
    if (pRule->dwRangeKind == EDITRANGE_CHECK)
        return RunTypingFilter(pRule, hDlg, nEditId, nUpDownId, nValueUnit, nDisplayUnit, nMaxLength);
    // Reached by every range kind except the check kind; the field is then accepted whether or not
    // its value was clamped.
    RunSilentClamp(pRule, hDlg, nEditId, nUpDownId, nValueUnit, nDisplayUnit);
    return 1;
}

/***********************************************************************
 *  ApplyEditRuleToText
 *
 * 1 when an imported text obeys the rule of the keyword (or there is none).
 */
int ApplyEditRuleToText(const char* pszKeyword, const WCHAR* pszText, int nMaxLength)
{
    const EDITRULE* pRule = FindEditRuleByKeyword(pszKeyword);
    if (!pRule || pRule->dwRangeKind == EDITRANGE_OFF)
        return 1;
    WCHAR szWide[EDIT_TEXTMAX];
    char szAnsi[EDIT_TEXTMAX * 2];
    // A NULL text is treated as empty, and a longer one is judged by its first 1023 units.
    lstrcpynW(szWide, pszText ? pszText : L"", EDIT_TEXTMAX);
    int nWide = lstrlenW(szWide);
    int nAnsi = WideCharToMultiByte(CP_ACP, 0, szWide, -1, szAnsi, sizeof(szAnsi), NULL, NULL);
    // The conversion counts the terminator, so one is taken off; a failure gives 0 and thus an
    // empty ANSI text.
    nAnsi = nAnsi > 0 ? nAnsi - 1 : 0;
    szAnsi[nAnsi] = 0;
    // An imported text is not cleaned: a single refused character refuses all of it.
    if (nWide > 0 && FilterEditRuleChars(pRule, szAnsi, &nAnsi, szWide, &nWide, NULL))
        return 0;
    int nRuleMax = (int)pRule->dwMaxLength;
    int nMax = nMaxLength > 0 && (nRuleMax <= 0 || nMaxLength < nRuleMax) ? nMaxLength : nRuleMax;
    int nMin = (int)pRule->dwMinLength;
    // -1 stands for a rule that does not limit the length; the text is then accepted whatever
    // nMaxLength says.
    int nLength = pRule->dwLimitKind == EDITLIMIT_CHARS ? nWide : pRule->dwLimitKind == EDITLIMIT_BYTES ? nAnsi : -1;
    if (nLength < 0)
        return 1;
    // An empty text has length 0, so it is refused whenever the rule has a minimum above 0.
    if ((nMax > 0 && nLength > nMax) || (nMin > 0 && nLength < nMin))
        return 0;
    return 1;
}
