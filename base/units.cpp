// Lengths as text and between units: fixed-point formatting and parsing of
// edit-field values, the numeric edit filter, edit limits of a range, and the
// millimetre and inch conversions with their rounding.
#include "base/base.h"
#include <wchar.h>

// Numbers read from text or outside data are held to the 32-bit range.
static LONG ClampToLong(LONGLONG v)
{
    if (v > 0x7FFFFFFFLL)
        return 0x7FFFFFFF;
    if (v < -0x80000000LL)
        return (LONG)0x80000000;
    return (LONG)v;
}

/***********************************************************************
 *  FormatFixed1 / FormatFixed2 / FormatFixed3
 *
 * The sign is printed by the format, so -5 tenths print as -0.5.
 */
static void FormatFixed(LONG nValue, DWORD dwScale, const WCHAR* pszPos, const WCHAR* pszNeg, WCHAR* pszOut,
                        int cchOut)
{
    WCHAR szBuf[32];
    // The magnitude of the most negative value does not fit a LONG.
    DWORD dwMag = nValue < 0 ? (DWORD)0 - (DWORD)nValue : (DWORD)nValue;
    wsprintfW(szBuf, nValue < 0 ? pszNeg : pszPos, dwMag / dwScale, dwMag % dwScale);
    if (pszOut && cchOut > 0)
        lstrcpynW(pszOut, szBuf, cchOut);
}

void FormatFixed1(LONG nValue, WCHAR* pszOut, int cchOut)
{
    FormatFixed(nValue, 10, L"%u.%01u", L"-%u.%01u", pszOut, cchOut);
}

void FormatFixed2(LONG nValue, WCHAR* pszOut, int cchOut)
{
    FormatFixed(nValue, 100, L"%u.%02u", L"-%u.%02u", pszOut, cchOut);
}

void FormatFixed3(LONG nValue, WCHAR* pszOut, int cchOut)
{
    FormatFixed(nValue, 1000, L"%u.%03u", L"-%u.%03u", pszOut, cchOut);
}

/***********************************************************************
 *  StrToFixed2 / StrToFixed3
 *
 * Spaces, a sign, the integer digits, then after a point exactly the given
 * number of fraction positions (a non-digit counts 0, further digits are
 * ignored, no rounding). Anything else ends the number. A number too large
 * for 32 bits gives the largest value of its sign.
 */
static LONG StrToFixed(const WCHAR* pszText, int nPlaces)
{
    if (!pszText)
        return 0;
    const WCHAR* p = pszText;
    while (*p == L' ')
        p++;
    LONGLONG nSign = 1;
    if (*p == L'-') {
        nSign = -1;
        p++;
    } else if (*p == L'+') {
        p++;
    }
    LONGLONG nScale = 1;
    for (int i = 0; i < nPlaces; i++)
        nScale *= 10;
    // Beyond this the result is clamped anyway; stop growing, keep reading.
    const LONGLONG nCap = 0x100000000LL;
    LONGLONG nInt = 0;
    for (; *p >= L'0' && *p <= L'9'; p++)
        if (nInt < nCap)
            nInt = nInt * 10 + (*p - L'0');
    LONGLONG nFrac = 0;
    if (*p == L'.') {
        p++;
        for (int i = 0; i < nPlaces; i++) {
            nFrac *= 10;
            if (!*p)
                continue;
            if (*p >= L'0' && *p <= L'9')
                nFrac += *p - L'0';
            p++;
        }
    }
    return ClampToLong((nInt * nScale + nFrac) * nSign);
}

LONG StrToFixed2(const WCHAR* pszText) { return StrToFixed(pszText, 2); }
LONG StrToFixed3(const WCHAR* pszText) { return StrToFixed(pszText, 3); }
LONG ParseFixed2(const WCHAR* pszText) { return StrToFixed2(pszText); }
LONG ParseFixed3(const WCHAR* pszText) { return StrToFixed3(pszText); }

// Tenths, truncated toward zero: 1.27 gives 12, -1.27 gives -12.
LONG ParseFixed1(const WCHAR* pszText) { return StrToFixed2(pszText) / 10; }

/***********************************************************************
 *  ParseKeywordNumber
 *
 * The value text of a constraint record for an edit-field item. A "-"
 * anywhere makes the result negative. A text with a point stands for tenths:
 * the integer part and the first fraction digit ("2.5" gives 25). The text
 * itself is never changed, so every parse of it gives the same number.
 */
LONG ParseKeywordNumber(const WCHAR* pszText)
{
    if (!pszText)
        return 0;
    BOOL bMinus = wcschr(pszText, L'-') != NULL;
    const WCHAR* p = bMinus ? pszText + (*pszText ? 1 : 0) : pszText;
    // What _wtol reads: white space, a sign, digits.
    while (*p == L' ' || (*p >= L'\t' && *p <= L'\r'))
        p++;
    LONGLONG nSign = 1;
    if (*p == L'-' || *p == L'+')
        nSign = *p++ == L'-' ? -1 : 1;
    LONGLONG nValue = 0;
    for (; *p >= L'0' && *p <= L'9'; p++)
        if (nValue < 0x100000000LL)
            nValue = nValue * 10 + (*p - L'0');
    if (*p == L'.') {
        LONGLONG nDigit = (p[1] >= L'0' && p[1] <= L'9') ? p[1] - L'0' : 0;
        nValue = nValue * 10 + nDigit;
    }
    nValue *= nSign;
    if (bMinus && nValue > 0)
        nValue = -nValue;
    return ClampToLong(nValue);
}

/***********************************************************************
 *  EditFilterNumeric
 *
 * Cuts the text of a numeric edit at the first character that is not
 * allowed and puts the caret there; a clean text is left alone, so the
 * caret does not move while the user types.
 */
void EditFilterNumeric(HWND hDlg, int nId, const WCHAR* pszText, BOOL bAllowMinus, BOOL bAllowPoint)
{
    if (!pszText || !*pszText)
        return;
    int nCut = 0;
    for (;; nCut++) {
        WCHAR c = pszText[nCut];
        if (!c)
            return;
        if (c >= L'0' && c <= L'9')
            continue;
        if (c == L'-' && bAllowMinus)
            continue;
        if (c == L'.' && bAllowPoint)
            continue;
        break;
    }
    WCHAR* pszCopy = (WCHAR*)LocalAlloc(LMEM_FIXED, (nCut + 1) * sizeof(WCHAR));
    if (!pszCopy)
        return;
    CopyMemory(pszCopy, pszText, nCut * sizeof(WCHAR));
    pszCopy[nCut] = 0;
    SetDlgItemTextW(hDlg, nId, pszCopy);
    SendDlgItemMessageW(hDlg, nId, EM_SETSEL, (WPARAM)nCut, (LPARAM)nCut);
    LocalFree(pszCopy);
}

// Characters of the longer of the two values printed with "%d".
int GetRangeTextLimit(LONG nMin, LONG nMax)
{
    WCHAR szMin[16], szMax[16];
    int a = wsprintfW(szMin, L"%d", nMin);
    int b = wsprintfW(szMax, L"%d", nMax);
    return a > b ? a : b;
}

/***********************************************************************
 *  Length conversions
 *
 * Signed division truncated toward zero, worked in 64 bits so that no
 * stored or typed value overflows; results beyond 32 bits are clamped.
 */
LONG ConvInch1000ToMM10(LONG nInch1000)
{
    return ClampToLong(((LONGLONG)nInch1000 * 254 + 500) / 1000);
}

LONG ConvMmToInchCeil(LONG nMM10)
{
    return ClampToLong(((LONGLONG)nMM10 * 1000 + 253) / 254);
}

LONG ConvMmToInch(LONG nMM10)
{
    return ClampToLong(((LONGLONG)nMM10 * 1000 + 127) / 254);
}
