// The settings summary of the document pages: a grid of small pictures, one
// per group of settings, each with a tooltip that names the current choice.
#include "framework/preview/preview.h"
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

#include <string.h>

namespace {

// Turns the current document settings into a list of grid cells, paints them through a memory
// bitmap and hands their rectangles to the tooltips. DrawSettingsSummary has BuildCells fill an
// array of SUMMARYCELL, where each cell carries a fixed place in the grid, the pictures to lay
// over each other and the numbers of its tooltip records. Switches in CAPSBLOCK decide whether an
// optional cell exists, while OEMDEV or the device options supply the choice it shows. The cells
// live for one call, so a changed setting appears at the next draw.
constexpr int SUMMARY_MAX_RECORDS = 4;

// nPics and nRecords count the used front part of their arrays. AddPic and AddRecord keep them
// within bounds, so new entries should go through those two. nImage[k] and nMask[k] form one pair.
struct SUMMARYCELL {
    int nRow, nCol;          // 1-based
    int nPics;
    int nImage[3], nMask[3];
    int nRecords;
    DWORD dwRecords[SUMMARY_MAX_RECORDS];
};

// The order of calls matters: the pairs are drawn by index into the same rectangle, so a later one
// lands on top. A fourth pair is dropped silently.
void AddPic(SUMMARYCELL& c, int nImage, int nMask)
{
    if (c.nPics < 3) {
        c.nImage[c.nPics] = nImage;
        c.nMask[c.nPics] = nMask;
        c.nPics++;
    }
}

// Records become tooltip lines in the order they are added; one past the limit is dropped
// silently.
void AddRecord(SUMMARYCELL& c, DWORD dw)
{
    if (c.nRecords < SUMMARY_MAX_RECORDS)
        c.dwRecords[c.nRecords++] = dw;
}

// Answers for the model's capability, not the user's choice, which is why callers also test the
// OEMDEV field.
BOOL Sw(DWORD CAPSBLOCK::*p) { return IsCapsSwitchOn(p); }

void OutputCell(const OEMDEV* d, SUMMARYCELL& c)
{
    // Creating a form replaces the whole cell: tandem and output method are not shown then.
    if (d->bCreateForm) {
        AddPic(c, 801, 802);
        AddRecord(c, 8);
        return;
    }
    // The tandem picture goes in first, to lie beneath the others, but its record goes in last, as
    // the bottom line. With output method 3 the cell holds 813, 803 and 811, which uses up all
    // three picture slots.
    BOOL bTandem = Sw(&CAPSBLOCK::Tandem) && d->bTandem;
    if (bTandem)
        AddPic(c, 813, 814);
    DWORD rec;
    switch (d->nOutputMethod) {
    case 1: case 7: AddPic(c, 807, 808); rec = 2; break;
    case 2: case 8: AddPic(c, 809, 810); rec = 3; break;
    case 3: AddPic(c, 803, 804); AddPic(c, 811, 812); rec = 4; break;
    case 4: case 10: AddPic(c, 805, 806); rec = 5; break;
    case 9: AddPic(c, 803, 804); AddPic(c, 815, 816); rec = 6; break;
    default: AddPic(c, 803, 804); rec = 1; break;
    }
    AddRecord(c, rec);
    if (bTandem)
        AddRecord(c, 7);
}

void FinishingCell(const OEMDEV* d, SUMMARYCELL& c)
{
    BOOL bTrim = Sw(&CAPSBLOCK::Trim) && d->bTrim;
    if (Sw(&CAPSBLOCK::Folding) && d->bFolding) {
        static const struct { BYTE mode; WORD pic; BYTE rec; } kFold[] = {
            {1, 861, 53}, {2, 861, 54}, {4, 847, 52}, {5, 849, 55}, {6, 851, 56}, {7, 863, 57}, {8, 865, 58},
            {9, 829, 59}, {10, 831, 60}, {11, 841, 61}, {12, 843, 62}, {13, 857, 63}, {14, 859, 64},
        };
        // Picture and record for a folding mode that is neither in the table nor 15, such as 3.
        int pic = 845, rec = 51;
        for (const auto& f : kFold)
            if (f.mode == d->nFoldingMode) {
                pic = f.pic;
                rec = f.rec;
            }
        // Mode 15 stays out of the table because its picture also depends on trimming.
        if (d->nFoldingMode == 15) {
            pic = bTrim ? 855 : 853;
            rec = 65;
        }
        AddPic(c, pic, pic + 1);
        AddRecord(c, (DWORD)rec);
        // Folding takes precedence: staple and trim lines are left out while it is on.
        return;
    }
    BOOL bStapleFold = Sw(&CAPSBLOCK::CenterStaple) && d->bCenterStapleFold;
    int pic = bStapleFold ? (bTrim ? 839 : 837) : 833;
    AddPic(c, pic, pic + 1);
    // Reached with folding off, so each feature the model has adds a line for its present state.
    // That makes three records at most, within the limit of four.
    if (Sw(&CAPSBLOCK::Folding))
        AddRecord(c, 50);
    if (Sw(&CAPSBLOCK::CenterStaple))
        AddRecord(c, d->bCenterStapleFold ? 81 : 80);
    if (Sw(&CAPSBLOCK::Trim))
        AddRecord(c, d->bTrim ? 91 : 90);
}

void CoversCell(const OEMDEV* d, SUMMARYCELL& c)
{
    // Pairs are stacked from back cover through the middle picture to front cover. A back cover
    // alone in mode 2 gives 869 then 873, with records 103 and 111.
    if (d->bBackCover) {
        BYTE m = d->nBackCoverMode;
        if (m == 1 || m == 4) AddPic(c, 867, 868);
        else if (m == 2 || m == 3 || m == 5) AddPic(c, 869, 870);
    }
    if (d->bFrontCover || d->bBackCover) AddPic(c, 873, 874);
    else AddPic(c, 871, 872);
    if (d->bFrontCover) {
        BYTE m = d->nFrontCoverMode;
        if (m == 1 || m == 4) AddPic(c, 877, 878);
        else if (m == 2 || m == 3 || m == 5) AddPic(c, 879, 880);
        else AddPic(c, 873, 874);
    }
    // Indexed by cover mode 1 to 5; entry 0 only fills the place. A cover that is on with a mode
    // outside that range adds no record, so the range tests must stay in step with the table size.
    static const BYTE kFront[6] = {0, 104, 106, 107, 104, 105}, kBack[6] = {0, 109, 111, 112, 109, 110};
    if (!d->bFrontCover) AddRecord(c, 103);
    else if (d->nFrontCoverMode >= 1 && d->nFrontCoverMode <= 5) AddRecord(c, kFront[d->nFrontCoverMode]);
    if (!d->bBackCover) AddRecord(c, 108);
    else if (d->nBackCoverMode >= 1 && d->nBackCoverMode <= 5) AddRecord(c, kBack[d->nBackCoverMode]);
}

void ColourCell(const OEMDEV* d, SUMMARYCELL& c)
{
    static const WORD kColour[10] = {910, 910, 922, 924, 918, 928, 912, 920, 914, 916};
    static const WORD kMono[10] = {930, 930, 940, 942, 938, 946, 932, 930, 934, 936};
    BOOL bColour = d->nColorMode == 0 || d->nColorMode == 2;
    // A value above 9 would read past the tables, so it is treated as 0.
    int m = d->nColorMatch <= 9 ? d->nColorMatch : 0;
    int pic = bColour ? kColour[m] : kMono[m];
    AddPic(c, pic, pic + 1);
    // Pictures repeat between matches but records do not. Colour mode 1 with match 3 gives picture
    // 942, mask 943 and record 183.
    AddRecord(c, (DWORD)((bColour ? 160 : 180) + m));
}

// Fills cells from the front and returns how many were used, at most 12 with every switch on. The
// caller provides the array, and a cell for a missing feature leaves a gap in the grid rather than
// moving its neighbours.
int BuildCells(const OEMDEV* d, const DEVOPTION* pDevOption, SUMMARYCELL* cells)
{
    int n = 0;
    auto cell = [&](int row, int col) -> SUMMARYCELL& {
        SUMMARYCELL& c = cells[n++];
        // The caller's array is uninitialised, and AddPic and AddRecord rely on both counts
        // starting at 0.
        ZeroMemory(&c, sizeof(c));
        c.nRow = row;
        c.nCol = col;
        return c;
    };
    OutputCell(d, cell(1, 1));
    if (Sw(&CAPSBLOCK::ImageShift)) {
        SUMMARYCELL& c = cell(1, 2);
        AddPic(c, d->bImgShift ? 819 : 817, d->bImgShift ? 820 : 818);
        AddRecord(c, d->bImgShift ? 21 : 20);
    }
    if (Sw(&CAPSBLOCK::Chapter)) {
        SUMMARYCELL& c = cell(1, 3);
        AddPic(c, d->bChapterMode ? 823 : 821, d->bChapterMode ? 824 : 822);
        AddRecord(c, d->bChapterMode ? 31 : 30);
    }
    if (Sw(&CAPSBLOCK::DivideOutput)) {
        SUMMARYCELL& c = cell(1, 4);
        AddPic(c, d->bPageLoop ? 827 : 825, d->bPageLoop ? 828 : 826);
        AddRecord(c, d->bPageLoop ? 41 : 40);
    }
    if (Sw(&CAPSBLOCK::CenterStaple) || Sw(&CAPSBLOCK::Folding))
        FinishingCell(d, cell(1, 5));
    CoversCell(d, cell(2, 1));
    if (Sw(&CAPSBLOCK::SeparatePagePrint)) {
        SUMMARYCELL& c = cell(2, 2);
        if (!d->CoverPrinter.bSeparator) {
            AddPic(c, 885, 886);
            AddRecord(c, 120);
        } else {
            switch (d->CoverPrinter.nSeparatorMode) {
            case 1: AddPic(c, 891, 892); AddRecord(c, 121); break;
            case 2: AddPic(c, 893, 894); AddRecord(c, 122); break;
            case 3: AddPic(c, 889, 890); AddRecord(c, 124); break;
            default: AddPic(c, 887, 888); AddRecord(c, 123); break;
            }
        }
    }
    if (Sw(&CAPSBLOCK::OHP_Interleave)) {
        SUMMARYCELL& c = cell(2, 3);
        if (!d->bOHP) { AddPic(c, 899, 898); AddRecord(c, 130); }
        else if (d->nOHPMode == 2) { AddPic(c, 900, 898); AddRecord(c, 132); }
        else { AddPic(c, 897, 898); AddRecord(c, 131); }
    }
    {
        SUMMARYCELL& c = cell(2, 4);
        if (!Sw(&CAPSBLOCK::Overlay)) {
            if (!d->bWmk) { AddPic(c, 907, 906); AddRecord(c, 150); }
            else if (d->WmkInfo.bBkGrnd) { AddPic(c, 909, 906); AddRecord(c, 151); }
            else { AddPic(c, 908, 906); AddRecord(c, 152); }
        } else {
            int pic, rec;
            // Creating a form is tested before overlay in both halves, so it wins when both are
            // set. A watermark with overlay but no form gives picture 11120 and record 225.
            if (!d->bWmk && !d->bOverlay && !d->bCreateForm) { pic = 11112; rec = 220; }
            else if (!d->bWmk && d->bCreateForm) { pic = 11116; rec = 221; }
            else if (!d->bWmk) { pic = 11114; rec = 222; }
            else if (d->bCreateForm) { pic = 11122; rec = 224; }
            else if (d->bOverlay) { pic = 11120; rec = 225; }
            else { pic = 11118; rec = 223; }
            AddPic(c, pic, pic + 1);
            AddRecord(c, (DWORD)rec);
        }
    }
    ColourCell(d, cell(3, 1));
    if (Sw(&CAPSBLOCK::UserAuthentication2)) {
        SUMMARYCELL& c = cell(3, 2);
        BOOL bOff = IsDevOptionSelected(pDevOption, "DevUserAuthentication", "DevUserAuthentic_Dis");
        AddPic(c, bOff ? 948 : 950, bOff ? 949 : 951);
        AddRecord(c, bOff ? 200 : 201);
    }
    if (Sw(&CAPSBLOCK::AccountTrackSetting)) {
        SUMMARYCELL& c = cell(3, 3);
        // The two option cells lean opposite ways: account track counts as on only if its enabling
        // choice is selected, while authentication above counts as on unless its disabling choice
        // is.
        BOOL bOn = IsDevOptionSelected(pDevOption, "DevAccountTrack", "DevAccountTrack_Ena");
        AddPic(c, bOn ? 954 : 952, bOn ? 955 : 953);
        AddRecord(c, bOn ? 211 : 210);
    }
    return n;
}

}  // namespace

void InsetCellRect(int nAmount, const RECT* pRect, RECT* pOut)
{
    *pOut = *pRect;
    // InflateRect with negative amounts shrinks the rectangle on all four sides.
    InflateRect(pOut, -nAmount, -nAmount);
}

/***********************************************************************
 *  DrawCellPicture
 *
 * A picture pair at the cell's top-left corner when it fits, else scaled
 * down to the cell and centred.
 */
void DrawCellPicture(HDC hdc, int l, int t, int r, int b, int nImage, int nMask)
{
    // Both pictures must load or nothing is drawn; an image already loaded is released when its
    // mask fails.
    PREVIEWPIC img, mask;
    if (!LoadPreviewPicture(nImage, &img))
        return;
    if (!LoadPreviewPicture(nMask, &mask)) {
        FreePreviewPicture(&img);
        return;
    }
    int cw = r - l, ch = b - t;
    if (cw >= img.cx && ch >= img.cy) {
        DrawLoadedPair(hdc, l, t, &img, &mask);
    } else if (cw > 0 && ch > 0) {
        // The smaller ratio keeps the proportions and fits both sides. An 80 by 40 picture in a 40
        // by 30 cell gets 0.5, becomes 40 by 20 and sits 5 below the top.
        double sx = (double)cw / img.cx, sy = (double)ch / img.cy, s = sx < sy ? sx : sy;
        int w = (int)(img.cx * s), h = (int)(img.cy * s);
        int x = l + (cw / 2 - w / 2), y = t + (ch / 2 - h / 2);
        // Averaged rather than sampled, so that the small picture keeps
        // its strokes.
        RECT to = {x, y, x + w, y + h};
        if (w > 0 && h > 0)
            DrawLoadedPairSized(hdc, &to, &img, &mask);
    }
    FreePreviewPicture(&mask);
    FreePreviewPicture(&img);
}

/***********************************************************************
 *  DrawSettingsSummary
 *
 * The summary box: up to fifteen cells of 5 columns and 3 rows, each
 * drawn and given its tooltip when its setting exists on this model.
 */
void DrawSettingsSummary(HDC hdc, const RECT* pItem, HWND hDlg, HWND hToolTip)
{
    const PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!hdc || !pItem || !pDev)
        return;
    int w = abs(pItem->right - pItem->left), h = abs(pItem->bottom - pItem->top);
    HDC hdcMem = CreateCompatibleDC(hdc);
    // Made from hdc, not hdcMem: a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with it would lose the colours.
    HBITMAP hbm = hdcMem ? CreateCompatibleBitmap(hdc, w, h) : NULL;
    if (!hdcMem || !hbm) {
        if (hbm) DeleteObject(hbm);
        if (hdcMem) DeleteDC(hdcMem);
        return;
    }
    HGDIOBJ hOldBmp = SelectObject(hdcMem, hbm);
    // Drawing uses pItem's own coordinates on a bitmap that starts at 0,0 and is copied to 0,0, so
    // pItem is expected to start at the origin.
    FillRect(hdcMem, pItem, (HBRUSH)GetStockObject(WHITE_BRUSH));
    int areaW = (pItem->right - 3) - (pItem->left + 3), areaH = (pItem->bottom - 3) - (pItem->top + 3);
    // Whole pixels only: a box 206 wide leaves 200 inside the 3-pixel margins, so cells are 40
    // wide and column 5 starts at 163.
    int cellW = areaW / 5, cellH = areaH / 3;
    SUMMARYCELL cells[15];
    int n = BuildCells(pDev, GetCtxDevOption(pCtx), cells);
    for (int i = 0; i < n; i++) {
        const SUMMARYCELL& c = cells[i];
        RECT r = {pItem->left + 3 + (c.nCol - 1) * cellW, pItem->top + 3 + (c.nRow - 1) * cellH, 0, 0};
        r.right = r.left + cellW;
        r.bottom = r.top + cellH;
        RECT in;
        InsetCellRect(0, &r, &in);
        for (int k = 0; k < c.nPics; k++)
            DrawCellPicture(hdcMem, in.left, in.top, in.right, in.bottom, c.nImage[k], c.nMask[k]);
        // The tip gets the full cell rectangle in the control's coordinates; AddViewTipsTip moves
        // it to the dialog's.
        if (hToolTip)
            AddViewTipsTip(hDlg, hToolTip, r.left, r.top, r.right, r.bottom, c.dwRecords, c.nRecords);
    }
    // Drawn after the cells, so that no picture covers the frame.
    DrawPreviewFrame(hdcMem, pItem);
    BitBlt(hdc, 0, 0, w, h, hdcMem, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(hdcMem, hOldBmp);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
}
