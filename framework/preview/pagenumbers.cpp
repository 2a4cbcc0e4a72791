// Page numbers of the page preview: which number lands in which cell of the
// N-up, booklet and combination layouts, and how large it is drawn there so
// that it stays inside its cell.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

namespace {

// Number pictures (masks are id + 1). Every number a layout can show has
// one, so no layout loses a number.
struct NUMPIC {
    int nNumber, nImage;
};
constexpr NUMPIC kNumberPictures[] = {
    {1, 307}, {2, 309}, {3, 311}, {4, 313}, {5, 315}, {6, 317}, {7, 319}, {8, 491}, {9, 321}, {10, 493},
    {11, 495}, {12, 497}, {13, 323}, {16, 325}, {17, 499}, {18, 501}, {20, 503}, {29, 505}, {32, 507},
};
constexpr int kBlankPage = 509;

int NumberPicture(int n)
{
    for (const NUMPIC& p : kNumberPictures)
        if (p.nNumber == n)
            return p.nImage;
    return 0;
}

// Columns and rows of an N-up code over a whole area or within one half.
void GridOf(int n, int L, BOOL bHalf, int* pCols, int* pRows)
{
    *pCols = *pRows = 1;
    BOOL bWide = (L != 0) != (bHalf != 0);
    switch (n) {
    case 1: *pCols = bWide ? 2 : 1; *pRows = bWide ? 1 : 2; break;
    case 2: *pCols = 2; *pRows = 2; break;
    case 3: *pCols = bWide ? 3 : 2; *pRows = bWide ? 2 : 3; break;
    case 4: *pCols = 3; *pRows = 3; break;
    case 5: *pCols = 4; *pRows = 4; break;
    }
}

// The cells that carry numbers, in the order top-left, top-right,
// bottom-left, bottom-right (two cells for two-up, one for one page).
int NumberedCells(const RECT& a, int n, int L, BOOL bHalf, RECT* pCells, int* pCols)
{
    int cols, rows;
    GridOf(n, L, bHalf, &cols, &rows);
    *pCols = cols;
    int w = a.right - a.left, h = a.bottom - a.top;
    auto cell = [&](int i, int j, RECT* r) {
        SetRect(r, a.left + w * i / cols, a.top + h * j / rows, a.left + w * (i + 1) / cols, a.top + h * (j + 1) / rows);
    };
    if (n == 0) {
        pCells[0] = a;
        return 1;
    }
    if (n == 1) {
        cell(0, 0, &pCells[0]);
        cell(cols - 1, rows - 1, &pCells[1]);
        return 2;
    }
    cell(0, 0, &pCells[0]);
    cell(cols - 1, 0, &pCells[1]);
    cell(0, rows - 1, &pCells[2]);
    cell(cols - 1, rows - 1, &pCells[3]);
    return 4;
}

// Corner numbers of four-up and above by nPageLayout 4 to 7.
BOOL CornerNumbers(int n, int cols, int nPageLayout, int* pNums)
{
    static const BYTE kTable[5][4][4] = {
        {{1, 2, 3, 4}, {1, 3, 2, 4}, {2, 1, 4, 3}, {3, 1, 4, 2}},
        {{1, 3, 4, 6}, {1, 5, 2, 6}, {3, 1, 6, 4}, {5, 1, 6, 2}},          // six-up, 3 columns
        {{1, 2, 5, 6}, {1, 4, 3, 6}, {2, 1, 6, 5}, {4, 1, 6, 3}},          // six-up, 2 columns
        {{1, 3, 7, 9}, {1, 7, 3, 9}, {3, 1, 9, 7}, {7, 1, 9, 3}},
        {{1, 4, 13, 16}, {1, 13, 4, 16}, {4, 1, 16, 13}, {13, 1, 16, 4}},
    };
    if (nPageLayout < 4 || nPageLayout > 7)
        return FALSE;
    int t = n == 2 ? 0 : n == 3 ? (cols == 3 ? 1 : 2) : n == 4 ? 3 : 4;
    for (int i = 0; i < 4; i++)
        pNums[i] = kTable[t][nPageLayout - 4][i];
    return TRUE;
}

int CountPerArea(int n)
{
    static const int kCount[6] = {1, 2, 4, 6, 9, 16};
    return kCount[n];
}

// The two halves of a frame: side by side for a landscape sheet.
void SplitHalves(const RECT& f, int L, RECT* pFirst, RECT* pSecond)
{
    *pFirst = *pSecond = f;
    if (L) {
        int mid = f.left + (f.right - f.left) / 2;
        pFirst->right = mid - 1;
        pSecond->left = mid + 1;
    } else {
        int mid = f.top + (f.bottom - f.top) / 2;
        pFirst->bottom = mid - 1;
        pSecond->top = mid + 1;
    }
}

// Numbers of one area; FALSE when the layout gives none.
BOOL AreaNumbers(int n, int cols, int nPageLayout, BOOL bTwoUpReversed, int* pNums)
{
    if (n == 0) {
        pNums[0] = 1;
        return TRUE;
    }
    if (n == 1) {
        pNums[0] = bTwoUpReversed ? 2 : 1;
        pNums[1] = bTwoUpReversed ? 1 : 2;
        return TRUE;
    }
    return CornerNumbers(n, cols, nPageLayout, pNums);
}

// Where a picture sits in its cell: centred at the bottom, centred at the
// top, or in a corner (codes 1 to 4 of the placement tables).
enum { PLACE_BOTTOM = 0, PLACE_TOP = 5 };

// The pictures of the layer as they are laid out, before they are fitted.
struct NUMBERLAYOUT {
    NUMBERPLACE* pPlaces;
    BYTE byPlace[MAX_NUMBERPLACES];
    int nCount;
};

void AddPlace(NUMBERLAYOUT* pLay, const RECT& cell, int nImage, int nNumber, BYTE byPlace)
{
    if (!nImage || pLay->nCount >= MAX_NUMBERPLACES)
        return;
    NUMBERPLACE& p = pLay->pPlaces[pLay->nCount];
    p.rcCell = cell;
    SetRectEmpty(&p.rcDrawn);
    p.nImage = nImage;
    p.nNumber = nNumber;
    pLay->byPlace[pLay->nCount++] = byPlace;
}

void AddArea(NUMBERLAYOUT* pLay, const RECT& a, int n, int L, BOOL bHalf, const int* pNums, int nAdd)
{
    RECT cells[4];
    int cols;
    int count = NumberedCells(a, n, L, bHalf, cells, &cols);
    // In the small cells of a nine- or sixteen-up half each number sits in
    // its own corner.
    for (int i = 0; i < count; i++) {
        int num = pNums[i] + nAdd;
        AddPlace(pLay, cells[i], NumberPicture(num), num, (bHalf && n >= 4) ? (BYTE)(i + 1) : (BYTE)PLACE_BOTTOM);
    }
}

void AddBlankArea(NUMBERLAYOUT* pLay, const RECT& a, int n, int L)
{
    RECT cells[4];
    int cols;
    int count = NumberedCells(a, n, L, TRUE, cells, &cols);
    int ids[4] = {kBlankPage, 0, 0, 0};
    switch (n) {
    case 2: ids[0] = 515; ids[1] = 513; ids[2] = 511; ids[3] = 509; break;
    case 3:
        if (cols == 3) { ids[0] = 519; ids[1] = 515; ids[2] = 513; ids[3] = 509; }
        else { ids[0] = 519; ids[1] = 517; ids[2] = 511; ids[3] = 509; }
        break;
    case 4: ids[0] = 523; ids[1] = 521; ids[2] = 513; ids[3] = 509; break;
    case 5: ids[0] = 527; ids[1] = 525; ids[2] = 515; ids[3] = 509; break;
    default: count = 1; cells[0] = a; break;
    }
    for (int i = 0; i < count; i++)
        AddPlace(pLay, cells[i], ids[i], 0, PLACE_TOP);
}

// Fits the pictures to their cells: each keeps a pixel to its cell's edges,
// so no picture reaches a division line or a neighbour. Pictures larger than
// their cell are drawn smaller, all of one layout by the same factor so that
// they stay alike; a cell too small for any picture gets none.
void FitPlaces(NUMBERPLACE* pPlaces, const BYTE* pPlace, int nCount)
{
    SIZE size[MAX_NUMBERPLACES] = {};
    LONGLONG nNum = 1, nDen = 1;   // the common factor nNum / nDen, at most 1
    for (int i = 0; i < nCount; i++) {
        const RECT& c = pPlaces[i].rcCell;
        if (!GetPreviewPictureSize(pPlaces[i].nImage, &size[i]))
            continue;
        LONGLONG aw = (LONGLONG)c.right - c.left - 2, ah = (LONGLONG)c.bottom - c.top - 2;
        if (aw < 0) aw = 0;
        if (ah < 0) ah = 0;
        if (aw * nDen < size[i].cx * nNum) { nNum = aw; nDen = size[i].cx; }
        if (ah * nDen < size[i].cy * nNum) { nNum = ah; nDen = size[i].cy; }
    }
    for (int i = 0; i < nCount; i++) {
        int w = (int)(size[i].cx * nNum / nDen), h = (int)(size[i].cy * nNum / nDen);
        if (w <= 0 || h <= 0)
            continue;
        const RECT& c = pPlaces[i].rcCell;
        int x = c.left + (c.right - c.left) / 2 - w / 2;
        int y = pPlace[i] == PLACE_TOP ? c.top + 1 : c.bottom - h - 1;
        if (pPlace[i] >= 1 && pPlace[i] <= 4) {
            BOOL bRight = pPlace[i] == 2 || pPlace[i] == 4, bBottom = pPlace[i] == 3 || pPlace[i] == 4;
            x = bRight ? c.right - w - 1 : c.left + 1;
            y = bBottom ? c.bottom - h - 1 : c.top + 1;
        }
        SetRect(&pPlaces[i].rcDrawn, x, y, x + w, y + h);
    }
}

// Draws each fitted picture over its mask, shrunk where it was fitted smaller.
void DrawPlaces(HDC hdc, const NUMBERPLACE* pPlaces, int nCount)
{
    for (int i = 0; i < nCount; i++) {
        const RECT& d = pPlaces[i].rcDrawn;
        if (IsRectEmpty(&d))
            continue;
        PREVIEWPIC img, mask;
        if (!LoadPreviewPicture(pPlaces[i].nImage, &img))
            continue;
        if (LoadPreviewPicture(pPlaces[i].nImage + 1, &mask)) {
            if (d.right - d.left == img.cx && d.bottom - d.top == img.cy)
                DrawLoadedPair(hdc, d.left, d.top, &img, &mask);
            else
                DrawLoadedPairSized(hdc, &d, &img, &mask);
            FreePreviewPicture(&mask);
        }
        FreePreviewPicture(&img);
    }
}

// The layout of the layer: the booklet's two halves, the combination's two
// halves (numbered on, repeated, or one left blank), a poster's first tile,
// or the plain grid over the whole frame.
void LayPageNumbers(NUMBERLAYOUT* pLay, const RECT* pFrame, const OEMDEV* pDev, int L)
{
    int n = GetEffectiveNup(pDev);
    if (n > 5)
        n = 0;
    int pl = pDev->nPageLayout;
    RECT first, second;
    SplitHalves(*pFrame, L, &first, &second);
    int nums[4], cols, rows;
    GridOf(n, L, TRUE, &cols, &rows);

    BOOL bBooklet = IsBookletJob(pDev);
    if (bBooklet && !(n == 1 && pl != 0 && pl != 1)) {
        if (!AreaNumbers(n, cols, pl, pl == 1, nums))
            return;
        AddArea(pLay, first, n, L, TRUE, nums, 0);
        AddArea(pLay, second, n, L, TRUE, nums, 0);
        return;
    }
    if (!bBooklet && IsCombinationShown(pDev, L) && n != 1) {
        BOOL bNumbers = AreaNumbers(n, cols, pl, FALSE, nums);
        switch (pDev->nLayoutMode) {
        case 0:
            if (bNumbers) {
                AddArea(pLay, first, n, L, TRUE, nums, 0);
                AddArea(pLay, second, n, L, TRUE, nums, CountPerArea(n));
            }
            break;
        case 1:
            if (bNumbers) {
                AddArea(pLay, first, n, L, TRUE, nums, 0);
                AddArea(pLay, second, n, L, TRUE, nums, 0);
            }
            break;
        default: {
            BOOL bBlankFirst = pDev->nLayoutMode == 2 || pDev->nLayoutMode == 4;
            AddBlankArea(pLay, bBlankFirst ? first : second, n, L);
            if (bNumbers)
                AddArea(pLay, bBlankFirst ? second : first, n, L, TRUE, nums, 0);
            break;
        }
        }
        return;
    }
    // A poster's one page number sits in its bottom-left tile, clear of
    // the cut lines that divide the sheet into tiles.
    if (IsPosterJob(pDev)) {
        int t = pDev->nNup - 5, w = pFrame->right - pFrame->left, h = pFrame->bottom - pFrame->top;
        RECT tile = {pFrame->left, pFrame->top + h * (t - 1) / t, pFrame->left + w / t, pFrame->bottom};
        AddPlace(pLay, tile, NumberPicture(1), 1, PLACE_BOTTOM);
        return;
    }
    GridOf(n, L, FALSE, &cols, &rows);
    if (!AreaNumbers(n, cols, pl, pl == 3 || (pl == 1 && L), nums))
        return;
    AddArea(pLay, *pFrame, n, L, FALSE, nums, 0);
}

}  // namespace

/***********************************************************************
 *  DrawCellPictures
 *
 * Picture pairs in cells: centred horizontally at the bottom of the cell,
 * at its top when marked so, or in the corner a placement code names
 * (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right), each fitted to
 * its cell.
 */
void DrawCellPictures(HDC hdc, int nCount, const BYTE* pPlace, const RECT* pCells, const int* pIds, const BYTE* pTop)
{
    NUMBERPLACE places[MAX_NUMBERPLACES];
    BYTE codes[MAX_NUMBERPLACES];
    // Taken in groups of the layout's size; a group shares one factor.
    for (int first = 0; first < nCount; first += MAX_NUMBERPLACES) {
        int n = 0;
        for (int i = first; i < nCount && i < first + MAX_NUMBERPLACES; i++) {
            if (!pIds[i])
                continue;
            places[n].rcCell = pCells[i];
            SetRectEmpty(&places[n].rcDrawn);
            places[n].nImage = pIds[i];
            places[n].nNumber = 0;
            codes[n++] = (pPlace && pPlace[i] >= 1 && pPlace[i] <= 4) ? pPlace[i]
                         : (pTop && pTop[i])                       ? (BYTE)PLACE_TOP
                                                                   : (BYTE)PLACE_BOTTOM;
        }
        FitPlaces(places, codes, n);
        DrawPlaces(hdc, places, n);
    }
}

void DrawPageNumberPictures(HDC hdc, const RECT* pCells, int nCount, const int* pNumbers, const BYTE* pTop,
                            const BYTE* pPlace)
{
    int ids[16];
    if (nCount > 16)
        nCount = 16;
    for (int i = 0; i < nCount; i++)
        ids[i] = NumberPicture(pNumbers[i]);
    DrawCellPictures(hdc, nCount, pPlace, pCells, ids, pTop);
}

/***********************************************************************
 *  GetPageNumberPlaces
 *
 * The page-number and blank-page pictures of the layout, each with its
 * cell and the rectangle it is drawn in (empty when its cell is too small).
 * Returns how many; the table holds MAX_NUMBERPLACES.
 */
int GetPageNumberPlaces(const RECT* pFrame, const OEMDEV* pDev, int L, NUMBERPLACE* pPlaces)
{
    NUMBERLAYOUT lay = {pPlaces, {}, 0};
    if (!pFrame || !pDev || !pPlaces || IsRectEmpty(pFrame))
        return 0;
    LayPageNumbers(&lay, pFrame, pDev, L);
    FitPlaces(pPlaces, lay.byPlace, lay.nCount);
    return lay.nCount;
}

/***********************************************************************
 *  DrawPageNumbers
 *
 * Page numbers in the cells of the layout, each kept inside its cell.
 */
void DrawPageNumbers(HDC hdc, const RECT* pFrame, const OEMDEV* pDev, int L)
{
    NUMBERPLACE places[MAX_NUMBERPLACES];
    int n = GetPageNumberPlaces(pFrame, pDev, L, places);
    DrawPlaces(hdc, places, n);
}

/***********************************************************************
 *  ExcludePageNumbers
 *
 * Takes the drawn page numbers out of the clip region, so that the marks
 * drawn next (the binding margin and the booklet's fold) leave them whole.
 */
void ExcludePageNumbers(HDC hdc, const RECT* pFrame, const OEMDEV* pDev, int L)
{
    NUMBERPLACE places[MAX_NUMBERPLACES];
    int n = GetPageNumberPlaces(pFrame, pDev, L, places);
    for (int i = 0; i < n; i++)
        if (!IsRectEmpty(&places[i].rcDrawn))
            ExcludeClipRect(hdc, places[i].rcDrawn.left, places[i].rcDrawn.top, places[i].rcDrawn.right,
                            places[i].rcDrawn.bottom);
}
