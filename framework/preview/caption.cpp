// The caption of the page preview: the paper's name and size, the output
// paper's when it differs, and the copy count.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"
#include "core/model/paperids.h"

#include <stdio.h>

/***********************************************************************
 *  FormatFixedPoint
 *
 * A value in units of 1/divisor as text: the integer part, then the
 * decimals without trailing zeros (2105 / 10 is "210.5", 2100 / 10 "210").
 */
void FormatFixedPoint(LONG nValue, LONG nDivisor, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    if (nDivisor <= 1) {
        swprintf(pszOut, cchOut, L"%ld", (long)nValue);
        return;
    }
    int digits = 0;
    for (LONG d = nDivisor; d > 1; d /= 10)
        digits++;
    LONG whole = nValue / nDivisor, rest = nValue % nDivisor;
    const WCHAR* sign = L"";
    if (rest < 0 || (nValue < 0 && whole == 0)) {
        sign = L"-";
        whole = -whole;
        rest = -rest;
    }
    if (rest == 0) {
        swprintf(pszOut, cchOut, L"%ls%ld", sign, (long)whole);
        return;
    }
    WCHAR szRest[16];
    for (int i = digits - 1; i >= 0; i--, rest /= 10)
        szRest[i] = (WCHAR)(L'0' + rest % 10);
    szRest[digits] = 0;
    for (int i = digits - 1; i > 0 && szRest[i] == L'0'; i--)
        szRest[i] = 0;
    swprintf(pszOut, cchOut, L"%ls%ld.%ls", sign, (long)whole, szRest);
}

/***********************************************************************
 *  ShortenTextToWidth
 *
 * Cuts a text to fit the available width with "..." after it. When not
 * even one character fits, only "..." is left.
 */
void ShortenTextToWidth(HDC hdc, WCHAR* pszText, int nLength, int nWidth, int nAvail)
{
    if (!pszText || nLength <= 0 || pszText[0] == 0)
        return;
    int nAverage = nWidth * 100 / nLength;
    if (nAverage == 0)
        return;
    SIZE e = {0, 0};
    GetTextExtentPoint32W(hdc, L"...", 3, &e);
    int room = nAvail - e.cx;
    int k = room > 0 ? room * 100 / nAverage : 0;
    if (k > nLength)
        k = nLength;
    SIZE s;
    while (k > 0 && GetTextExtentPoint32W(hdc, pszText, k, &s) && s.cx > room)
        k--;
    if (k < 0)
        k = 0;
    lstrcpyW(pszText + k, L"...");
}

/***********************************************************************
 *  FitCaptionLine
 *
 * A caption line (at most 159 characters) too wide for nAvail is
 * shortened in its first nName characters, the paper's name, only: the
 * size behind the name stays whole. Without room for the size beside a
 * name, the name is left as "...".
 */
void FitCaptionLine(HDC hdc, WCHAR* pszLine, int nName, int nAvail)
{
    int n = lstrlenW(pszLine);
    SIZE s;
    if (!GetTextExtentPoint32W(hdc, pszLine, n, &s) || s.cx < nAvail)
        return;
    if (nName > n)
        nName = n;
    WCHAR szTail[160];
    lstrcpynW(szTail, pszLine + nName, 160);
    SIZE tail = {0, 0}, name = {0, 0};
    GetTextExtentPoint32W(hdc, szTail, lstrlenW(szTail), &tail);
    GetTextExtentPoint32W(hdc, pszLine, nName, &name);
    pszLine[nName] = 0;
    if (nName > 0)
        ShortenTextToWidth(hdc, pszLine, nName, name.cx, nAvail - tail.cx > 0 ? nAvail - tail.cx : 1);
    int k = lstrlenW(pszLine);
    lstrcpynW(pszLine + k, szTail, 160 - k);
}

/***********************************************************************
 *  GetPaperDispName
 *
 * A paper's display name by kind: 0 and 1 the paper table's first and
 * second name, 2 and 3 the output-paper table's; forms and custom papers
 * from the sheet's paper list. Gives the unit byte of the size beside it.
 */
void GetPaperDispName(DWORD dwPaperId, const PAGECTX* pCtx, WCHAR* pszOut, int cchOut, int nKind, BYTE* pbyUnit)
{
    if (!pszOut || cchOut <= 0)
        return;
    pszOut[0] = 0;
    BYTE byUnit = 0;
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (IsFormPaperId(dwPaperId) || IsCustomPaperId(dwPaperId)) {
        const PAPERLISTREC* p = nKind >= 2 ? GetCtxOutPaperList(pCtx) : GetCtxPaperList(pCtx);
        DWORD n = nKind >= 2 ? GetCtxOutPaperCount(pCtx) : GetCtxPaperCount(pCtx);
        for (DWORD i = 0; p && i < n && p[i].hdr.dwSize; i++)
            if (p[i].dwPaperId == dwPaperId) {
                lstrcpynW(pszOut, p[i].szText, cchOut);
                byUnit = (BYTE)p[i].dwUnit;
                break;
            }
    } else if (g_CapsBlock && nKind <= 1) {
        for (const PAPERSIZEROW* r = g_CapsBlock->PaperSizeList; r && r->szName[0]; r++)
            if (r->hdr.dwValue == dwPaperId) {
                lstrcpynW(pszOut, nKind == 1 ? r->szName2 : r->szName, cchOut);
                break;
            }
        byUnit = pDev ? pDev->byUnitInUserDefPaper : 0;
    } else if (g_CapsBlock) {
        for (const OUTPAPERROW* r = g_CapsBlock->OutPaperSizeList; r && r->szName[0]; r++)
            if (r->hdr.dwValue == dwPaperId) {
                lstrcpynW(pszOut, nKind == 3 ? r->szName2 : r->szName, cchOut);
                break;
            }
        byUnit = pDev ? pDev->byUnitOutUserDefPaper : 0;
    }
    if (pbyUnit)
        *pbyUnit = byUnit;
}

/***********************************************************************
 *  GetPreviewPaperSize
 *
 * Size and margins (0.1 mm) of a paper of the sheet: model papers from the
 * paper table, the user size from the devmode, forms and custom papers
 * from the sheet's lists. FALSE when the paper is not found.
 */
BOOL GetPreviewPaperSize(const PAGECTX* pCtx, const OEMDEV* pDev, DWORD dwPaperId, BOOL bOutList, SIZE* pSize,
                         RECT* pMargins)
{
    SIZE s = {0, 0};
    RECT m = {0, 0, 0, 0};
    BOOL bFound = FALSE;
    if (dwPaperId == PAPERID_USER && pDev) {
        const OEMSIZE16& u = bOutList ? pDev->sizOutUserDefPaperMM : pDev->sizInUserDefPaperMM;
        s.cx = u.cx;
        s.cy = u.cy;
        bFound = TRUE;
    } else if (IsFormPaperId(dwPaperId) || IsCustomPaperId(dwPaperId)) {
        const PAPERLISTREC* p = bOutList ? GetCtxOutPaperList(pCtx) : GetCtxPaperList(pCtx);
        DWORD n = bOutList ? GetCtxOutPaperCount(pCtx) : GetCtxPaperCount(pCtx);
        for (DWORD i = 0; p && i < n && p[i].hdr.dwSize; i++)
            if (p[i].dwPaperId == dwPaperId) {
                s.cx = p[i].nWidth;
                s.cy = p[i].nLength;
                SetRect(&m, p[i].nMargin[0], p[i].nMargin[1], p[i].nMargin[2], p[i].nMargin[3]);
                bFound = TRUE;
                break;
            }
    } else if (g_CapsBlock) {
        const PAPERSIZEROW* r = FindModelPaper(g_CapsBlock, dwPaperId);
        if (r) {
            s.cx = (LONG)r->dwWidth;
            s.cy = (LONG)r->dwLength;
            SetRect(&m, r->dwMargin[0], r->dwMargin[1], r->dwMargin[2], r->dwMargin[3]);
            bFound = TRUE;
        }
    }
    if (pSize)
        *pSize = s;
    if (pMargins)
        *pMargins = m;
    return bFound;
}

namespace {

// Inch value of a length for the caption, in 1/1000 or 1/100 inch: the
// model's minimum rounds up, its maximum down, other values to nearest.
LONG CaptionInch(LONG nMM10, LONG nMin, LONG nMax, BOOL bThousandths)
{
    LONG k = bThousandths ? 1000 : 100;
    LONG add = nMM10 == nMin ? 253 : nMM10 == nMax ? 0 : 127;
    return (nMM10 * k + add) / 254;
}

// "name (w x l unit)" for the user size, forms and custom papers.
void AppendSize(WCHAR* pszLine, int cchLine, const WCHAR* pszName, DWORD dwId, BYTE byUnit, const SIZE& mm,
                const OEMSIZE32* pInch)
{
    WCHAR w[24], l[24];
    if (byUnit == 0) {   // millimetres
        FormatFixedPoint(mm.cx, 10, w, 24);
        FormatFixedPoint(mm.cy, 10, l, 24);
        swprintf(pszLine, cchLine, L"%ls (%lsx%lsmm)", pszName, w, l);
        return;
    }
    BOOL b3 = g_CapsBlock && g_CapsBlock->FigureTypeMFP;
    LONG iw, il;
    if (dwId == PAPERID_USER && pInch) {
        iw = pInch->cx;
        il = pInch->cy;
    } else {
        iw = CaptionInch(mm.cx, GetMinUserPaperWidth(), GetMaxUserPaperWidth(), b3);
        il = CaptionInch(mm.cy, GetMinUserPaperLength(), GetMaxUserPaperLength(), b3);
    }
    FormatFixedPoint(iw, b3 ? 1000 : 100, w, 24);
    FormatFixedPoint(il, b3 ? 1000 : 100, l, 24);
    swprintf(pszLine, cchLine, L"%ls (%lsx%ls%ls)", pszName, w, l, L"\"");
}

BOOL HasSizeInName(DWORD dwId)
{
    return dwId == PAPERID_USER || IsFormPaperId(dwId) || IsCustomPaperId(dwId);
}

// One caption line, fitted to the box and clipped to it.
void DrawCaptionLine(HDC hdc, const RECT* pInner, int y, WCHAR* pszLine, int nName)
{
    FitCaptionLine(hdc, pszLine, nName, pInner->right - pInner->left - 4);
    ExtTextOutW(hdc, pInner->left + 2, y, ETO_CLIPPED, pInner, pszLine, lstrlenW(pszLine), NULL);
}

}  // namespace

/***********************************************************************
 *  DrawPreviewCaption
 *
 * White text over the backdrop: the paper, a small arrow, the output paper
 * when the job is zoomed onto another one, and the copy count.
 */
void DrawPreviewCaption(HDC hdc, HFONT hFont, const RECT* pInner, const PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    int nSaved = SaveDC(hdc);
    if (hFont)
        SelectObject(hdc, hFont);
    SetTextColor(hdc, RGB(255, 255, 255));
    SetBkMode(hdc, TRANSPARENT);
    TEXTMETRICW tm;
    if (!GetTextMetricsW(hdc, &tm))
        tm.tmHeight = 12;
    int lineH = tm.tmHeight;
    DWORD dwPaper = (WORD)pDev->nPaperSize, dwOut = (WORD)pDev->nOutPaperSize;
    BOOL bSame = dwOut == PAPERID_OUT_SAME || dwOut == PAPERID_OUT_SAME2;
    SIZE szPaper = {0, 0}, szOut = {0, 0};
    GetPreviewPaperSize(pCtx, pDev, dwPaper, FALSE, &szPaper, NULL);
    if (bSame) {
        szOut = szPaper;
    } else if (dwOut == PAPERID_OUT_DOUBLE) {
        GetDMOutPaperSize(g_CapsBlock, pDev, &szOut);
        dwOut = GetOutPaperId(g_CapsBlock, dwPaper, dwOut);
    } else {
        GetPreviewPaperSize(pCtx, pDev, dwOut, TRUE, &szOut, NULL);
    }

    WCHAR szName[64], szLine[160];
    BYTE byUnit = 0;
    int x = pInner->left + 2, y = pInner->top + 2;
    GetPaperDispName(dwPaper, pCtx, szName, 64, 1, &byUnit);
    if (HasSizeInName(dwPaper))
        AppendSize(szLine, 160, szName, dwPaper, byUnit, szPaper, &pDev->sizInUserDefPaperIN);
    else
        lstrcpynW(szLine, szName, 160);
    DrawCaptionLine(hdc, pInner, y, szLine, lstrlenW(szName));

    // The arrow below the first line: a triangle pointing down.
    SIZE sx = {0, 0};
    GetTextExtentPoint32W(hdc, L"X", 1, &sx);
    RECT box = {x + sx.cx / 4, y + lineH, x + sx.cx / 4 + lineH, y + 2 * lineH};
    InflateRect(&box, -lineH / 4, -lineH / 4);
    HPEN hPen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    HBRUSH hBrush = CreateSolidBrush(RGB(255, 255, 255));
    if (hPen && hBrush) {
        SelectObject(hdc, hPen);
        SelectObject(hdc, hBrush);
        POINT tri[3] = {{box.left, box.top}, {box.right, box.top}, {box.left + (box.right - box.left) / 2, box.bottom}};
        Polygon(hdc, tri, 3);
    }
    y += lineH;
    if (!bSame) {
        GetPaperDispName(dwOut, pCtx, szName, 64, 3, &byUnit);
        if (!szName[0] && dwOut == PAPERID_USER)
            GetPaperDispName(dwOut, pCtx, szName, 64, 1, &byUnit);
        if (HasSizeInName(dwOut))
            AppendSize(szLine, 160, szName, dwOut, byUnit, szOut, &pDev->sizOutUserDefPaperIN);
        else
            lstrcpynW(szLine, szName, 160);
        DrawCaptionLine(hdc, pInner, y + lineH, szLine, lstrlenW(szName));
    }
    WCHAR szCopies[16];
    swprintf(szCopies, 16, L"x%u", (unsigned)pDev->nCopies);
    RECT rc = {pInner->left, pInner->top, pInner->right - 2, pInner->bottom - 2};
    DrawTextW(hdc, szCopies, -1, &rc, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    RestoreDC(hdc, nSaved);
    if (hBrush)
        DeleteObject(hBrush);
    if (hPen)
        DeleteObject(hPen);
}

/***********************************************************************
 *  GetSummaryPaperTexts
 *
 * The paper and the output paper of a devmode as the settings summary
 * shows them: the display name, with its size for the user size, forms
 * and custom papers. pDev may be another devmode than the sheet's (a
 * preset's); its user sizes and units are the ones shown.
 */
void GetSummaryPaperTexts(const PAGECTX* pCtx, const OEMDEV* pDev, WCHAR* pszPaper, int cchPaper, WCHAR* pszOut,
                          int cchOut)
{
    if (pszPaper && cchPaper > 0)
        pszPaper[0] = 0;
    if (pszOut && cchOut > 0)
        pszOut[0] = 0;
    if (!pDev || !pszPaper || cchPaper <= 0 || !pszOut || cchOut <= 0)
        return;
    DWORD dwPaper = (WORD)pDev->nPaperSize, dwOut = (WORD)pDev->nOutPaperSize;
    WCHAR szName[64];
    BYTE byUnit = 0;
    SIZE szPaper = {0, 0};
    GetPreviewPaperSize(pCtx, pDev, dwPaper, FALSE, &szPaper, NULL);
    GetPaperDispName(dwPaper, pCtx, szName, 64, 1, &byUnit);
    if (dwPaper == PAPERID_USER)
        byUnit = pDev->byUnitInUserDefPaper;
    if (HasSizeInName(dwPaper))
        AppendSize(pszPaper, cchPaper, szName, dwPaper, byUnit, szPaper, &pDev->sizInUserDefPaperIN);
    else
        lstrcpynW(pszPaper, szName, cchPaper);

    if (dwOut == PAPERID_OUT_SAME || dwOut == PAPERID_OUT_SAME2) {
        lstrcpynW(pszOut, pszPaper, cchOut);
        for (const OUTPAPERROW* r = g_CapsBlock ? g_CapsBlock->OutPaperSizeList : NULL; r && r->szName[0]; r++)
            if (r->hdr.dwValue == dwOut) {
                lstrcpynW(pszOut, r->szName, cchOut);
                break;
            }
        return;
    }
    SIZE szOut = {0, 0};
    if (dwOut == PAPERID_OUT_DOUBLE) {
        GetDMOutPaperSize(g_CapsBlock, pDev, &szOut);
        dwOut = GetOutPaperId(g_CapsBlock, dwPaper, dwOut);
    } else {
        GetPreviewPaperSize(pCtx, pDev, dwOut, TRUE, &szOut, NULL);
    }
    GetPaperDispName(dwOut, pCtx, szName, 64, 3, &byUnit);
    if (!szName[0] && dwOut == PAPERID_USER)
        GetPaperDispName(dwOut, pCtx, szName, 64, 1, &byUnit);
    if (dwOut == PAPERID_USER)
        byUnit = pDev->byUnitOutUserDefPaper;
    if (HasSizeInName(dwOut))
        AppendSize(pszOut, cchOut, szName, dwOut, byUnit, szOut, &pDev->sizOutUserDefPaperIN);
    else
        lstrcpynW(pszOut, szName, cchOut);
}
