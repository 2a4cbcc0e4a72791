// Page numbers of the page preview: which number lands in which cell of the
// N-up, booklet and combination layouts.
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

void DrawArea(HDC hdc, const RECT& a, int n, int L, BOOL bHalf, const int* pNums, int nAdd)
{
    RECT cells[4];
    int cols;
    int count = NumberedCells(a, n, L, bHalf, cells, &cols);
    int nums[4];
    for (int i = 0; i < count; i++)
        nums[i] = pNums[i] + nAdd;
    // In the small cells of a nine- or sixteen-up half each number sits in
    // its own corner.
    static const BYTE kPlace[4] = {1, 2, 3, 4};
    DrawPageNumberPictures(hdc, cells, count, nums, NULL, (bHalf && n >= 4) ? kPlace : NULL);
}

void DrawBlankArea(HDC hdc, const RECT& a, int n, int L)
{
    RECT cells[4];
    int cols;
    int count = NumberedCells(a, n, L, TRUE, cells, &cols);
    int ids[4] = {kBlankPage, 0, 0, 0};
    static const BYTE kTop[4] = {1, 1, 1, 1};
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
    DrawCellPictures(hdc, count, NULL, cells, ids, kTop);
}

}  // namespace

/***********************************************************************
 *  DrawCellPictures
 *
 * Picture pairs in cells: centred horizontally at the bottom of the cell,
 * at its top when marked so, or in the corner a placement code names
 * (1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right).
 */
void DrawCellPictures(HDC hdc, int nCount, const BYTE* pPlace, const RECT* pCells, const int* pIds, const BYTE* pTop)
{
    for (int i = 0; i < nCount; i++) {
        PREVIEWPIC img, mask;
        if (!pIds[i] || !LoadPreviewPicture(pIds[i], &img))
            continue;
        if (!LoadPreviewPicture(pIds[i] + 1, &mask)) {
            FreePreviewPicture(&img);
            continue;
        }
        const RECT& c = pCells[i];
        int x = c.left + (c.right - c.left) / 2 - img.cx / 2;
        int y = (pTop && pTop[i]) ? c.top + 1 : c.bottom - img.cy - 1;
        if (pPlace) {
            BOOL bRight = pPlace[i] == 2 || pPlace[i] == 4, bBottom = pPlace[i] == 3 || pPlace[i] == 4;
            x = bRight ? c.right - img.cx - 1 : c.left + 1;
            y = bBottom ? c.bottom - img.cy - 1 : c.top + 1;
        }
        DrawLoadedPair(hdc, x, y, &img, &mask);
        FreePreviewPicture(&mask);
        FreePreviewPicture(&img);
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
 *  DrawPageNumbers
 *
 * Page numbers in the cells of the layout: the booklet's two halves, the
 * combination's two halves (numbered on, repeated, or one left blank), or
 * the plain grid over the whole frame.
 */
void DrawPageNumbers(HDC hdc, const RECT* pFrame, const OEMDEV* pDev, int L)
{
    if (IsRectEmpty(pFrame))
        return;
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
        DrawArea(hdc, first, n, L, TRUE, nums, 0);
        DrawArea(hdc, second, n, L, TRUE, nums, 0);
        return;
    }
    if (!bBooklet && IsCombinationShown(pDev, L) && n != 1) {
        BOOL bNumbers = AreaNumbers(n, cols, pl, FALSE, nums);
        switch (pDev->nLayoutMode) {
        case 0:
            if (bNumbers) {
                DrawArea(hdc, first, n, L, TRUE, nums, 0);
                DrawArea(hdc, second, n, L, TRUE, nums, CountPerArea(n));
            }
            break;
        case 1:
            if (bNumbers) {
                DrawArea(hdc, first, n, L, TRUE, nums, 0);
                DrawArea(hdc, second, n, L, TRUE, nums, 0);
            }
            break;
        default: {
            BOOL bBlankFirst = pDev->nLayoutMode == 2 || pDev->nLayoutMode == 4;
            DrawBlankArea(hdc, bBlankFirst ? first : second, n, L);
            if (bNumbers)
                DrawArea(hdc, bBlankFirst ? second : first, n, L, TRUE, nums, 0);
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
        int one = 1;
        DrawPageNumberPictures(hdc, &tile, 1, &one, NULL, NULL);
        return;
    }
    GridOf(n, L, FALSE, &cols, &rows);
    if (!AreaNumbers(n, cols, pl, pl == 3 || (pl == 1 && L), nums))
        return;
    DrawArea(hdc, *pFrame, n, L, FALSE, nums, 0);
}
