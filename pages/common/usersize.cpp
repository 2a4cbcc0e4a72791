// Values of the custom size dialog: limits in millimetres and inches, the
// text of a size field in both directions, the range texts and the range
// message.
#include "pages/common/custompaper.h"
#include "framework/framework.h"

#include <stdio.h>
#include <stdlib.h>

/***********************************************************************
 *  GetInchLimits
 *
 * Inch limits lie inside the millimetre range: the minimum is rounded up
 * and the maximum down.
 */
void GetInchLimits(LONG nMinMM10, LONG nMaxMM10, BOOL bFigure, LONG* pnMinInch, LONG* pnMaxInch)
{
    if (bFigure) {
        *pnMinInch = ConvMmToInchCeil(nMinMM10);
        *pnMaxInch = (LONG)((LONGLONG)nMaxMM10 * 1000 / 254);
    } else {
        *pnMinInch = (LONG)(((LONGLONG)nMinMM10 * 100 + 253) / 254);
        *pnMaxInch = (LONG)((LONGLONG)nMaxMM10 * 100 / 254);
    }
}

void GetUserSizeRange(BOOL bLength, BOOL bFigure, USERSIZERANGE* pRange)
{
    pRange->nMinMM10 = (LONG)(bLength ? GetMinCustomSizeLength() : GetMinCustomSizeWidth());
    pRange->nMaxMM10 = (LONG)(bLength ? GetMaxCustomSizeLength() : GetMaxCustomSizeWidth());
    GetInchLimits(pRange->nMinMM10, pRange->nMaxMM10, bFigure, &pRange->nMinInch, &pRange->nMaxInch);
}

LONG UserSizeMMToSteps(LONG nMM10, BOOL bFigure)
{
    return bFigure ? nMM10 : (nMM10 + 5) / 10;
}

LONG UserSizeInchOf(LONG nMM10, BOOL bFigure)
{
    return bFigure ? ConvMmToInch(nMM10) : (LONG)(((LONGLONG)nMM10 * 100 + 127) / 254);
}

void FormatUserSizeSteps(LONG nSteps, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut)
{
    if (bInch)
        (bFigure ? FormatFixed3 : FormatFixed2)(nSteps, pszOut, cchOut);
    else if (bFigure)
        FormatFixed1(nSteps, pszOut, cchOut);
    else if (cchOut > 0)
        _snwprintf(pszOut, cchOut - 1, L"%ld", (long)nSteps), pszOut[cchOut - 1] = 0;
}

static LONG InchToMM10(LONG nInch, BOOL bFigure)
{
    return bFigure ? ConvInch1000ToMM10(nInch) : (LONG)(((LONGLONG)nInch * 254 + 50) / 100);
}

/***********************************************************************
 *  ReadUserSizeText
 *
 * Without the PaperSizeFigure switch millimetres are whole numbers, and a
 * limit's rounded display stands for the limit itself: a minimum of 98.4 mm
 * is shown as 98, and typing 98 gives 98.4.
 */
BOOL ReadUserSizeText(const WCHAR* pszText, BOOL bInch, BOOL bFigure, const USERSIZERANGE* pRange, BOOL bClamp,
                      LONG* pnMM10, LONG* pnInch)
{
    if (!pszText || !pszText[0] || !pRange)
        return FALSE;
    LONG nMM, nInch;
    if (bInch) {
        nInch = bFigure ? ParseFixed3(pszText) : ParseFixed2(pszText);
        if (nInch < pRange->nMinInch || nInch > pRange->nMaxInch) {
            if (!bClamp)
                return FALSE;
            nInch = nInch < pRange->nMinInch ? pRange->nMinInch : pRange->nMaxInch;
        }
        nMM = InchToMM10(nInch, bFigure);
    } else {
        if (bFigure) {
            nMM = ParseFixed1(pszText);
        } else {
            LONG n = wcstol(pszText, NULL, 10);
            LONGLONG ll = (LONGLONG)n * 10;
            nMM = ll > 0x7FFFFFFF ? 0x7FFFFFFF : ll < -0x7FFFFFFF ? -0x7FFFFFFF : (LONG)ll;
            if (n == (pRange->nMinMM10 + 5) / 10 && nMM < pRange->nMinMM10)
                nMM = pRange->nMinMM10;
            else if (n == (pRange->nMaxMM10 + 5) / 10 && nMM > pRange->nMaxMM10)
                nMM = pRange->nMaxMM10;
        }
        if (nMM < pRange->nMinMM10 || nMM > pRange->nMaxMM10) {
            if (!bClamp)
                return FALSE;
            nMM = nMM < pRange->nMinMM10 ? pRange->nMinMM10 : pRange->nMaxMM10;
        }
        nInch = UserSizeInchOf(nMM, bFigure);
    }
    *pnMM10 = nMM;
    *pnInch = nInch;
    return TRUE;
}

/***********************************************************************
 *  FormatUserSizeRangeText
 */
void FormatUserSizeRangeText(const USERSIZERANGE* pRange, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut)
{
    WCHAR szMin[32], szMax[32];
    LONG nMin = bInch ? pRange->nMinInch : UserSizeMMToSteps(pRange->nMinMM10, bFigure);
    LONG nMax = bInch ? pRange->nMaxInch : UserSizeMMToSteps(pRange->nMaxMM10, bFigure);
    FormatUserSizeSteps(nMin, bInch, bFigure, szMin, 32);
    FormatUserSizeSteps(nMax, bInch, bFigure, szMax, 32);
    if (cchOut <= 0)
        return;
    _snwprintf(pszOut, cchOut - 1, L"%ls [%ls...%ls]", bInch ? L"inch" : L"mm", szMin, szMax);
    pszOut[cchOut - 1] = 0;
}

/***********************************************************************
 *  FormatUserSizeLimit
 *
 * Whole millimetres that round a limit outward carry the exact limit in
 * brackets: "98(98.4)".
 */
void FormatUserSizeLimit(LONG nLimitMM10, LONG nLimitInch, BOOL bIsMax, BOOL bInch, BOOL bFigure, WCHAR* pszOut,
                         int cchOut)
{
    if (bInch || bFigure) {
        FormatUserSizeSteps(bInch ? nLimitInch : nLimitMM10, bInch, bFigure, pszOut, cchOut);
        return;
    }
    LONG nRounded = (nLimitMM10 + 5) / 10;
    BOOL bOutward = bIsMax ? nRounded * 10 > nLimitMM10 : nRounded * 10 < nLimitMM10;
    if (cchOut <= 0)
        return;
    if (bOutward)
        _snwprintf(pszOut, cchOut - 1, L"%ld(%ld.%ld)", (long)nRounded, (long)(nLimitMM10 / 10),
                   (long)labs(nLimitMM10 % 10));
    else
        _snwprintf(pszOut, cchOut - 1, L"%ld", (long)nRounded);
    pszOut[cchOut - 1] = 0;
}

/***********************************************************************
 *  BuildUserSizeRangeMessage
 *
 * The record texts come from the description file: they are used only as
 * formats of two texts, and the result stays inside the buffer.
 */
void BuildUserSizeRangeMessage(BOOL bLength, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    WCHAR szFormat[2 * MSG_RECLEN + 4];
    LoadMessageStr(2, szFormat, MSG_RECLEN);
    lstrcatW(szFormat, L"\n\n");
    int nLen = lstrlenW(szFormat);
    LoadMessageStr(bLength ? (bInch ? 15 : 14) : (bInch ? 13 : 12), szFormat + nLen, MSG_RECLEN);
    USERSIZERANGE range;
    GetUserSizeRange(bLength, bFigure, &range);
    WCHAR szMin[48], szMax[48];
    FormatUserSizeLimit(range.nMinMM10, range.nMinInch, FALSE, bInch, bFigure, szMin, 48);
    FormatUserSizeLimit(range.nMaxMM10, range.nMaxInch, TRUE, bInch, bFigure, szMax, 48);
    FormatMsgTexts(pszOut, cchOut, szFormat, szMin, szMax);
}
