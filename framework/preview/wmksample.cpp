// The watermark sample of the page preview: a placeholder text in every
// cell of the layout, in the watermark's colour and angle.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

#include <math.h>

namespace {

// Both tables run to index 3600, one past the highest value NormalTenths returns. SHORT is wide
// enough because entries stay within -1000 to 1000.
constexpr int ANGLE_TENTHS = 3600;
SHORT s_Sin[ANGLE_TENTHS + 1], s_Cos[ANGLE_TENTHS + 1];
BOOL s_bTables;

// 1000 x sin and cos of (i + 5) / 10 degrees, cut toward zero; built once.
void BuildAngleTables(void)
{
    if (s_bTables)
        return;
    for (int i = 0; i <= ANGLE_TENTHS; i++) {
        double a = (i + 5) / 10.0 * 3.14159265358979323846 / 180.0;
        s_Sin[i] = (SHORT)(1000.0 * sin(a));
        s_Cos[i] = (SHORT)(1000.0 * cos(a));
    }
    // Set last, so the early return above is taken only once both tables are full.
    s_bTables = TRUE;
}

// Any angle in tenths of a degree, brought into 0 to 3599.
int NormalTenths(int a)
{
    // The remainder keeps the sign of a, hence the correction below: -450 stays -450 and becomes
    // 3150.
    a %= ANGLE_TENTHS;
    return a < 0 ? a + ANGLE_TENTHS : a;
}

}  // namespace

// Builds the tables on first use, so callers need no setup. Entry 0 holds the sine of 0.5 degrees,
// so an angle of 0 gives 8, not 0.
int GetSinTenth(int nAngle)
{
    BuildAngleTables();
    return s_Sin[NormalTenths(nAngle)];
}

int GetCosTenth(int nAngle)
{
    BuildAngleTables();
    return s_Cos[NormalTenths(nAngle)];
}

/***********************************************************************
 *  DrawWatermarkSample
 *
 * "********" in each cell of each area of the layout, sized by the number
 * of cells, turned by the watermark's angle and moved by its position.
 */
void DrawWatermarkSample(HDC hdc, const PAGECTX* pCtx, const RECT* pFrame, const OEMDEV* pDev, int L)
{
    // Indexed by the N-up code: columns and rows for nonzero L, then for zero L, then the font
    // size in points. kOne serves an undivided frame, kTwo each half of a divided one.
    static const struct { BYTE colsL, rowsL, colsP, rowsP, size; } kOne[6] = {
        {1, 1, 1, 1, 10}, {2, 1, 1, 2, 6}, {2, 2, 2, 2, 4}, {3, 2, 2, 3, 4}, {3, 3, 3, 3, 3}, {4, 4, 4, 4, 2},
    };
    static const struct { BYTE colsL, rowsL, colsP, rowsP, size; } kTwo[6] = {
        {1, 1, 1, 1, 6}, {1, 2, 2, 1, 4}, {2, 2, 2, 2, 3}, {2, 3, 3, 2, 2}, {3, 3, 3, 3, 1}, {4, 4, 4, 4, 1},
    };
    if (!pDev->bWmk || IsRectEmpty(pFrame))
        return;
    BOOL bBooklet = IsBookletJob(pDev);
    if (bBooklet && !IsFullUISheet(pCtx) && IsCapsSwitchOn(&CAPSBLOCK::BookletPrint))
        return;
    RECT areas[2] = {*pFrame, *pFrame};
    int nAreas = 1;
    BOOL bSideBySide = L != 0;
    // A layout mode that fails both tests can still be split by the booklet test: mode 2 splits
    // here only when L is nonzero.
    if (pDev->bLayout && L && pDev->nLayoutMode <= 3)
        nAreas = 2;
    else if (pDev->bLayout && !L && (pDev->nLayoutMode <= 1 || pDev->nLayoutMode == 4 || pDev->nLayoutMode == 5))
        nAreas = 2;
    else if (bBooklet)
        nAreas = 2;
    if (nAreas == 2) {
        if (bSideBySide) {
            // The halves share this edge, so an odd width loses nothing: 101 splits into 50 and
            // 51.
            areas[0].right = pFrame->left + (pFrame->right - pFrame->left) / 2;
            areas[1].left = areas[0].right;
        } else {
            areas[0].bottom = pFrame->top + (pFrame->bottom - pFrame->top) / 2;
            areas[1].top = areas[0].bottom;
        }
    }
    int n = GetEffectiveNup(pDev);
    // Codes above 5 fall back to the single cell of row 0, as the tables have six rows.
    if (n > 5)
        n = 0;
    int cols = nAreas == 1 ? (L ? kOne[n].colsL : kOne[n].colsP) : (L ? kTwo[n].colsL : kTwo[n].colsP);
    int rows = nAreas == 1 ? (L ? kOne[n].rowsL : kOne[n].rowsP) : (L ? kTwo[n].rowsL : kTwo[n].rowsP);
    int size = nAreas == 1 ? kOne[n].size : kTwo[n].size;

    const WMINFO& w = pDev->WmkInfo;
    int angle = NormalTenths(w.nAngle * 10);
    LOGFONTW lf = {};
    // A negative height asks GDI for character height without internal leading; 10 points at 96
    // dpi give -13.
    lf.lfHeight = -MulDiv(size, GetDeviceCaps(hdc, LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfEscapement = lf.lfOrientation = angle;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(lf.lfFaceName, L"Times New Roman");
    HFONT hFont = CreateFontIndirectW(&lf);
    if (!hFont)
        return;
    int r = GetRValue(w.crColor), g = GetGValue(w.crColor), b = GetBValue(w.crColor);
    if (w.bBkGrnd) {
        // Halving first keeps the lightened channel within a byte: 0 becomes 125 and 255 becomes
        // 252.
        r = r * 5 / 10 + 125;
        g = g * 5 / 10 + 125;
        b = b * 5 / 10 + 125;
    }
    // Grey is taken after the lightening; the weights add up to 100, so the result stays within
    // 255.
    if (pDev->nColorMode == 1)
        r = g = b = (r * 30 + g * 59 + b * 11) / 100;
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    COLORREF crOld = SetTextColor(hdc, RGB(r, g, b));
    int nOldMode = SetBkMode(hdc, TRANSPARENT);
    static const WCHAR kText[] = L"********";
    SIZE ext;
    if (!GetTextExtentPoint32W(hdc, kText, 8, &ext))
        ext.cx = ext.cy = 0;
    int hw = ext.cx / 2, hh = ext.cy / 2;
    int s = GetSinTenth(angle), c = GetCosTenth(angle);
    for (int a = 0; a < nAreas; a++) {
        const RECT& ar = areas[a];
        int aw = ar.right - ar.left, ah = ar.bottom - ar.top;
        for (int j = 0; j < rows; j++)
            for (int i = 0; i < cols; i++) {
                // Both edges come from the same formula, so neighbouring cells meet without gaps:
                // width 100 in 3 columns gives 0, 33, 67, 100.
                RECT cell = {ar.left + MulDiv(aw, i, cols), ar.top + MulDiv(ah, j, rows), ar.left + MulDiv(aw, i + 1, cols),
                             ar.top + MulDiv(ah, j + 1, rows)};
                int cw = cell.right - cell.left, ch = cell.bottom - cell.top;
                // Text is placed by its top left corner, so the rotated half extents are taken off
                // the cell's centre. With hw 40, hh 8 and angle 0 the offset is -40, -8; at 90
                // degrees it is -8, +40.
                int x = cell.left + cw / 2 + MulDiv(-s * hh - c * hw, 1, 1000);
                int y = cell.top + ch / 2 + MulDiv(s * hw - c * hh, 1, 1000);
                // Positions from 34 to 100 either way shift the text by a third of the cell;
                // others leave it centred. Positive y moves up.
                if (w.ptWmkPos.x <= -34 && w.ptWmkPos.x >= -100) x -= cw / 3;
                if (w.ptWmkPos.x >= 34 && w.ptWmkPos.x <= 100) x += cw / 3;
                if (w.ptWmkPos.y <= -34 && w.ptWmkPos.y >= -100) y += ch / 3;
                if (w.ptWmkPos.y >= 34 && w.ptWmkPos.y <= 100) y -= ch / 3;
                ExtTextOutW(hdc, x, y, ETO_CLIPPED, &cell, kText, 8, NULL);
            }
    }
    SetBkMode(hdc, nOldMode);
    SetTextColor(hdc, crOld);
    // The font must leave the DC before it is deleted.
    SelectObject(hdc, hOldFont);
    DeleteObject(hFont);
}
