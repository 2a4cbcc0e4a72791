// Values shared by the binding margin and image shift dialogs: unit
// conversions, inch limits, range captions and the range message.
#include "pages/layout/layoutdlgs.h"

#include "framework/framework.h"

// Does the arithmetic and text building for the two dialogs that take lengths in millimetres or
// inches. Conversions go through MulDivRound, which works on magnitudes in 64 bits and cuts the
// result to the LONG range with ClampLong. Limits use FloorDiv and CeilDiv instead, because a
// limit rounded to nearest could lie outside the millimetre range. The caption and message
// builders cut their output to the caller's buffer size.
static LONG ClampLong(LONGLONG v)
{
    if (v > 0x7FFFFFFFLL)
        return 0x7FFFFFFF;
    if (v < -0x80000000LL)
        return (LONG)0x80000000;
    return (LONG)v;
}

// n * nMul / nDiv rounded to nearest, half away from zero.
static LONG MulDivRound(LONG n, LONGLONG nMul, LONGLONG nDiv, LONGLONG nHalf)
{
    // Widened before negating, since the most negative LONG has no positive LONG counterpart.
    LONGLONG v = (LONGLONG)n < 0 ? -(LONGLONG)n : (LONGLONG)n;
    v = (v * nMul + nHalf) / nDiv;
    return ClampLong(n < 0 ? -v : v);
}

// C++ division cuts toward zero, so negative quotients with a remainder need one less: -7 / 2
// gives -3, corrected to -4.
static LONGLONG FloorDiv(LONGLONG a, LONGLONG b)
{
    LONGLONG q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// The mirror case: 7 / 2 gives 3, corrected to 4, while -7 / 2 is already right at -3.
static LONGLONG CeilDiv(LONGLONG a, LONGLONG b)
{
    LONGLONG q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

// 10 mm give (10000 + 127) / 254 = 39 hundredths of an inch.
LONG BindMMToInch(LONG nMM) { return MulDivRound(nMM, 1000, 254, 127); }

// Hundredths to tenths of a millimetre, then tenths to whole millimetres.
LONG BindInchToMM(LONG nInch)
{
    // 39 hundredths give 99 tenths here and then (99 + 5) / 10 = 10 mm.
    LONG nTenths = MulDivRound(nInch, 254, 100, 50);
    return MulDivRound(nTenths, 1, 10, 5);
}

void GetBindInchLimits(LONG nMinMM, LONG nMaxMM, LONG* pnMinInch, LONG* pnMaxInch)
{
    // The minimum goes up and the maximum down: 1 to 30 mm become 4 to 118 hundredths.
    if (pnMinInch)
        *pnMinInch = ClampLong(CeilDiv((LONGLONG)nMinMM * 1000, 254));
    if (pnMaxInch)
        *pnMaxInch = ClampLong(FloorDiv((LONGLONG)nMaxMM * 1000, 254));
}

LONG ShiftMM10ToInch(LONG nMM10) { return MulDivRound(nMM10, 100, 254, 127); }
LONG ShiftInchToMM10(LONG nInch) { return MulDivRound(nInch, 254, 100, 50); }

void GetShiftInchLimits(LONG nMinMM10, LONG nMaxMM10, LONG* pnMinInch, LONG* pnMaxInch)
{
    LONGLONG nMin = nMinMM10, nMax = nMaxMM10;
    LONGLONG nMinMag = nMin < 0 ? -nMin : nMin, nMaxMag = nMax < 0 ? -nMax : nMax;
    LONGLONG a, b;
    // Covers -n to n and also a range of one value. Inward rounding would turn 1000 to 1000 into
    // 394 to 393, a minimum above the maximum; here both become 393.
    if (nMinMag == nMaxMag && nMin <= nMax) {
        b = nMinMag * 100 / 254;
        a = nMin < 0 ? -b : b;
        b = nMax < 0 ? -b : b;
    } else {
        a = CeilDiv(nMin * 100, 254);
        b = FloorDiv(nMax * 100, 254);
    }
    if (pnMinInch)
        *pnMinInch = ClampLong(a);
    if (pnMaxInch)
        *pnMaxInch = ClampLong(b);
}

// "+12.5" or "-0.50": the sign always shown, the magnitude in tenths or
// hundredths.
static void FormatSignedFixed(LONG nValue, BOOL bInch, WCHAR* pszOut, int cchOut)
{
    WCHAR szNum[32];
    // Unsigned negation avoids overflow at the most negative LONG.
    DWORD dwMag = nValue < 0 ? (DWORD)0 - (DWORD)nValue : (DWORD)nValue;
    if (bInch)
        FormatFixed2((LONG)(dwMag & 0x7FFFFFFF), szNum, 32);
    else
        FormatFixed1((LONG)(dwMag & 0x7FFFFFFF), szNum, 32);
    WCHAR szBuf[34];
    szBuf[0] = nValue < 0 ? L'-' : L'+';
    lstrcpynW(szBuf + 1, szNum, 33);
    lstrcpynW(pszOut, szBuf, cchOut);
}

void BuildShiftGroupCaption(const WCHAR* pszCaption, LONG nMin, LONG nMax, BOOL bInch, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    pszOut[0] = 0;
    if (!pszCaption)
        return;
    const WCHAR* pBracket = wcschr(pszCaption, L'[');
    if (!pBracket) {
        lstrcpynW(pszOut, pszCaption, cchOut);
        return;
    }
    int nKeep = (int)(pBracket - pszCaption) + 1;
    WCHAR szMin[40], szMax[40], szRange[96];
    FormatSignedFixed(nMin, bInch, szMin, 40);
    FormatSignedFixed(nMax, bInch, szMax, 40);
    wsprintfW(szRange, L"%s...%s%s]", szMin, szMax, bInch ? L"inch" : L"mm");
    // lstrcpynW counts the terminator, hence one more than the characters kept; a smaller output
    // buffer wins.
    lstrcpynW(pszOut, pszCaption, nKeep + 1 < cchOut ? nKeep + 1 : cchOut);
    int nLen = lstrlenW(pszOut);
    if (nLen < cchOut - 1)
        lstrcpynW(pszOut + nLen, szRange, cchOut - nLen);
}

void BuildLimitMessage(int nDetail, const WCHAR* pszMin, const WCHAR* pszMax, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    // Room for two message records, the two line feeds and the terminator.
    WCHAR szFormat[2 * MSG_RECLEN + 4];
    LoadMessageStr(2, szFormat, MSG_RECLEN);
    lstrcatW(szFormat, L"\n\n");
    int nLen = lstrlenW(szFormat);
    LoadMessageStr(nDetail, szFormat + nLen, MSG_RECLEN);
    FormatMsgTexts(pszOut, cchOut, szFormat, pszMin, pszMax);
}

void ShowLimitMessage(HWND hDlg, int nDetail, const WCHAR* pszMin, const WCHAR* pszMax)
{
    WCHAR szText[2 * MSG_RECLEN], szCaption[MSG_RECLEN];
    BuildLimitMessage(nDetail, pszMin, pszMax, szText, 2 * MSG_RECLEN);
    LoadMessageStr(1, szCaption, MSG_RECLEN);
    CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
}

void DrawCornerPicture(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId)
{
    HINSTANCE hImg = GetImgResInst();
    HBITMAP hImage = hImg ? LoadBitmapW(hImg, MAKEINTRESOURCEW(nImageId)) : NULL;
    HBITMAP hMask = hImg ? LoadBitmapW(hImg, MAKEINTRESOURCEW(nMaskId)) : NULL;
    if (hImage && hMask) {
        SIZE s = GetBitmapSize(hImage);
        HDC hMem = CreateCompatibleDC(pItem->hDC);
        if (hMem) {
            // When a monochrome bitmap is drawn to a colour device, these two colours stand for
            // its 0 and 1 bits, so they are fixed here and put back afterwards.
            COLORREF crText = SetTextColor(pItem->hDC, RGB(0, 0, 0));
            COLORREF crBack = SetBkColor(pItem->hDC, RGB(255, 255, 255));
            HGDIOBJ hOld = SelectObject(hMem, hMask);
            // The AND blackens the picture's shape and leaves the rest alone; the XOR then fills
            // the shape with the image.
            BitBlt(pItem->hDC, pItem->rcItem.left, pItem->rcItem.top, s.cx, s.cy, hMem, 0, 0, SRCAND);
            SelectObject(hMem, hImage);
            BitBlt(pItem->hDC, pItem->rcItem.left, pItem->rcItem.top, s.cx, s.cy, hMem, 0, 0, SRCINVERT);
            // A bitmap cannot be deleted while it is selected into a device context.
            SelectObject(hMem, hOld);
            SetBkColor(pItem->hDC, crBack);
            SetTextColor(pItem->hDC, crText);
            DeleteDC(hMem);
        }
    }
    // Freed separately, as one may have loaded without the other.
    if (hMask)
        DeleteObject(hMask);
    if (hImage)
        DeleteObject(hImage);
}

