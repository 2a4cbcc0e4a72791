// The page preview: the sheet as it leaves the printer, drawn layer by layer
// from the image library into an off-screen bitmap and copied in one step.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"
#include "framework/preview/preview.h"

// Turns the print settings into a picture of one sheet, building it up in a memory bitmap that
// reaches the screen in one copy. DrawPagePreview runs the steps, and their order matters:
// DrawPaperSheet works out the orientation flag and the paper and sheet rectangles that later
// layers are placed by, and DrawPageFrames yields the frame rectangle that the page numbers need.
// The small queries at the top decide between poster, booklet, combination and N-up in one place,
// so that the layers agree with each other. Held values are written into the live settings for the
// length of the drawing and taken back at the end.
BOOL IsCapsSwitchOn(DWORD CAPSBLOCK::*pSwitch)
{
    // Without a caps block every switch reads as off, and the && reduces any nonzero DWORD to 1.
    return g_CapsBlock && g_CapsBlock->*pSwitch;
}

BOOL IsPosterJob(const OEMDEV* pDev)
{
    // The range must stay 7 to 9: ChooseSheetPicture indexes three-entry tables with nNup - 7, and
    // LayPageNumbers takes nNup - 5 as the tiles per side, so code 7 means 2 by 2.
    return pDev->bNup && pDev->nNup >= 7 && pDev->nNup <= 9;
}

BOOL IsBookletJob(const OEMDEV* pDev)
{
    return pDev->nDuplex == 3;
}

int GetEffectiveNup(const OEMDEV* pDev)
{
    // A poster spreads one page over its tiles, so it counts as one page here. Other codes pass
    // through unchecked, which is why callers that index tables limit the result themselves.
    if (!pDev->bNup || IsPosterJob(pDev))
        return 0;
    return pDev->nNup;
}

// N-up codes 1 to 5 only; anything else draws as one page.
static int GetLayoutNup(const OEMDEV* pDev)
{
    int n = GetEffectiveNup(pDev);
    // The result picks one of six rows in kDivision and, with 6 added when not in colour, one of
    // twelve in kRow01. A colour job with code 6 let through would land on the first row of the
    // other group.
    return n >= 1 && n <= 5 ? n : 0;
}

int IsCombinationShown(const OEMDEV* pDev, int L)
{
    if (!pDev->bLayout)
        return 0;
    // Modes 2 and 3 exist only on a landscape sheet, 4 and 5 only on a portrait one.
    // LayPageNumbers relies on this filter, since its default branch takes whatever is left to be
    // one of those four.
    switch (pDev->nLayoutMode) {
    case 0: case 1: return 1;
    case 2: case 3: return L ? 1 : 0;
    case 4: case 5: return L ? 0 : 1;
    default: return 0;
    }
}

int GetCombinationKind(const OEMDEV* pDev)
{
    if (!pDev->bLayout)
        return 0;
    // Unlike IsCombinationShown this ignores the orientation, so the landscape and portrait forms
    // of a kind fall together. A result of 0 covers mode 0 as well as no combination at all.
    switch (pDev->nLayoutMode) {
    case 1: return 1;
    case 2: case 4: return 2;
    case 3: case 5: return 3;
    default: return 0;
    }
}

static const int kTwoColors[6][2] = {{9956, 9957}, {9964, 9965}, {9960, 9961}, {9962, 9963}, {9966, 9967}, {9958, 9959}};

BOOL GetTwoColorsMark(int nSelect, int* pnImage, int* pnMask)
{
    // On FALSE the outputs are left untouched, so a caller may read them only after TRUE.
    if (nSelect < 0 || nSelect > 5)
        return FALSE;
    *pnImage = kTwoColors[nSelect][0];
    *pnMask = kTwoColors[nSelect][1];
    return TRUE;
}

// The sheet's orientation in the preview: 1 landscape, 0 portrait, -1 none.
// bPlain leaves out the poster case.
static int GetPreviewSheetLandscape(const OEMDEV* pDev, BOOL bPlain)
{
    int n = GetEffectiveNup(pDev);
    // Two-up and six-up put their pages crosswise, so the sheet turns against the page. With
    // orientation 1 and two-up, a plain job gives 1 (landscape), while a booklet gives 0, because
    // halving the sheet turns it once more.
    BOOL bTurned = n == 1 || n == 3;
    int o = pDev->nOrientation;
    if (IsBookletJob(pDev)) {
        if (o == 1) return bTurned ? 0 : 1;
        if (o == 2) return bTurned ? 1 : 0;
        return -1;
    }
    // Must come after the booklet test and before the combination test, as the first match wins.
    // Here and in the combination case any orientation other than 1 is treated like 2, so -1 comes
    // only from the booklet and plain cases.
    if (!bPlain && IsPosterJob(pDev))
        return o == 1 ? 0 : 1;
    if (IsCombinationOn(pDev))
        return o == 1 ? (bTurned ? 0 : 1) : (bTurned ? 1 : 0);
    if (o == 1) return bTurned ? 1 : 0;
    if (o == 2) return bTurned ? 0 : 1;
    return -1;
}

/***********************************************************************
 *  DrawPreviewBackground
 *
 * Tiles the backdrop over the inner rectangle and, for two-colour
 * printing, puts the two-colour mark beside the sheet.
 */
void DrawPreviewBackground(HDC hdc, const RECT* pInner, const OEMDEV* pDev)
{
    PREVIEWPIC tile;
    if (LoadPreviewPicture(204, &tile)) {
        HDC hdcSrc = CreateCompatibleDC(hdc);
        if (hdcSrc) {
            HGDIOBJ hOld = SelectObject(hdcSrc, tile.hbm);
            for (int y = pInner->top; y < pInner->bottom; y += tile.cy)
                for (int x = pInner->left; x < pInner->right; x += tile.cx) {
                    // The last column and row are cut to what remains, so the backdrop never runs
                    // past the inner rectangle: with 100 pixels and a tile of 64, the second tile
                    // is 36 wide.
                    int cx = pInner->right - x < tile.cx ? pInner->right - x : tile.cx;
                    int cy = pInner->bottom - y < tile.cy ? pInner->bottom - y : tile.cy;
                    BitBlt(hdc, x, y, cx, cy, hdcSrc, 0, 0, SRCCOPY);
                }
            SelectObject(hdcSrc, hOld);
            DeleteDC(hdcSrc);
        }
        FreePreviewPicture(&tile);
    }
    int nImage, nMask;
    if (pDev->nColorMode != 2 || !GetTwoColorsMark(pDev->nSelectTwoColors, &nImage, &nMask))
        return;
    if (pDev->nOrientation != 1 && pDev->nOrientation != 2)
        return;
    PREVIEWPIC sheet;
    // The picture is loaded only as a condition: when the sheet itself cannot be shown, no mark is
    // drawn beside it.
    if (!LoadPreviewPicture(GetPreviewSheetLandscape(pDev, TRUE) == 1 ? 215 : 213, &sheet))
        return;
    FreePreviewPicture(&sheet);
    int height = pInner->bottom - pInner->top;
    // This is the vertical middle of a plain sheet as DrawPaperSheet centres it, the 4 being that
    // sheet's bottom shadow. With top 2 and height 327 it gives 2 + 27 + 152 = 181.
    DrawPicturePairAt(hdc, 15, pInner->top + 27 + (height + 4 - 27) / 2, nImage, nMask);
}

struct SHEETPIC {
    int nImage, nMask;
    int nInset[4];   // left, top, right, bottom: the shadow around the paper
};

static BOOL ChooseSheetPicture(const OEMDEV* pDev, int L, SHEETPIC* p)
{
    // Indexed by landscape flag, then by nNup - 7. Picture and mask are both listed because the
    // mask comes one id before the picture here, whereas the plain sheet's mask comes one after.
    static const int kPosterLines[2][3][2] = {{{536, 535}, {538, 537}, {540, 539}}, {{530, 529}, {532, 531}, {534, 533}}};
    static const int kPosterPlain[2][3][2] = {{{9983, 9982}, {9985, 9984}, {9987, 9986}}, {{9977, 9976}, {9979, 9978}, {9981, 9980}}};
    *p = {0, 0, {0, 0, 4, 4}};
    BYTE b = pDev->nBinding;
    // Tested before the poster case, so it wins when both are set. Binding codes without a picture
    // return FALSE (8, 9 and 11 to 13 in portrait; 8 to 10, 12 and 13 in landscape, and those
    // above 17 in both), and the caller then draws no sheet.
    if (pDev->bMusenToji) {
        if (!L) {
            if (b == 0 || b == 2 || b == 4 || b == 6 || b == 10 || (b >= 14 && b <= 17 && b != 16))
                *p = {9972, 9973, {0, 0, 0, 30}};
            else if (b == 1 || b == 3 || b == 5 || b == 7 || b == 16)
                *p = {9974, 9975, {0, 0, 10, 30}};
            else
                return FALSE;
        } else {
            if (b <= 7 || b == 11 || (b >= 14 && b <= 17))
                *p = {9968, 9969, {0, 0, 30, 0}};
            else
                return FALSE;
        }
        return TRUE;
    }
    if (IsPosterJob(pDev)) {
        const int* pair = pDev->nPosterMarginLine ? kPosterLines[L][pDev->nNup - 7] : kPosterPlain[L][pDev->nNup - 7];
        p->nImage = pair[0];
        p->nMask = pair[1];
        return TRUE;
    }
    p->nImage = L ? 215 : 213;
    p->nMask = p->nImage + 1;
    return TRUE;
}

/***********************************************************************
 *  DrawPaperSheet
 *
 * Draws the sheet in the orientation it leaves the printer, centred below
 * the caption's 27 pixels. Gives the paper rectangle (the sheet less its
 * shadow), whether the sheet is landscape, and the sheet rectangle.
 */
void DrawPaperSheet(HDC hdc, const RECT* pInner, const OEMDEV* pDev, RECT* pPaper, int* pL, RECT* pSheet)
{
    int s = GetPreviewSheetLandscape(pDev, FALSE);
    int L = s == 1 ? 1 : 0;
    *pL = L;
    SHEETPIC sp;
    PREVIEWPIC img = {}, mask = {};
    // An orientation of -1 has already become L = 0, so s itself has to be tested to keep a
    // portrait sheet from being drawn for it. In that case sp is still unset, hence the default
    // below.
    BOOL bPicture = s >= 0 && ChooseSheetPicture(pDev, L, &sp);
    if (!bPicture)
        sp = {0, 0, {0, 0, 4, 4}};
    if (bPicture && LoadPreviewPicture(sp.nImage, &img) && LoadPreviewPicture(sp.nMask, &mask)) {
        int width = pInner->right - pInner->left, height = pInner->bottom - pInner->top;
        // The insets enter the sum so that the paper, not the picture with its shadow, is centred.
        // With width 200, a picture 104 wide and a right inset of 4, x is 50 and the paper runs
        // from 50 to 150.
        int x = pInner->left + (width + sp.nInset[2] - img.cx - sp.nInset[0]) / 2;
        int y = pInner->top + 27 + (height + sp.nInset[3] - img.cy - sp.nInset[1] - 27) / 2;
        DrawLoadedPair(hdc, x, y, &img, &mask);
        SetRect(pSheet, x, y, x + img.cx, y + img.cy);
        SetRect(pPaper, x + sp.nInset[0], y + sp.nInset[1], x + img.cx - sp.nInset[2], y + img.cy - sp.nInset[3]);
    } else {
        SetRectEmpty(pSheet);
        SetRect(pPaper, sp.nInset[0], sp.nInset[1], -sp.nInset[2], -sp.nInset[3]);
    }
    // Reached on both paths, so a picture whose mask failed to load is released too; that is why
    // both structures start zeroed.
    FreePreviewPicture(&mask);
    FreePreviewPicture(&img);
}

/***********************************************************************
 *  DrawContentPicture
 *
 * A sample of the page content, chosen by colour, N-up, the layout of the
 * sheet's halves and the scale against the fit-to-paper zoom.
 */
void DrawContentPicture(HDC hdc, const RECT* pPaper, const PAGECTX* pCtx, int L)
{
    static const short kRow01[12][2][3] = {
        {{219, 247, 231}, {217, 246, 230}}, {{221, 249, 237}, {220, 248, 236}},
        {{223, 251, 239}, {222, 250, 238}}, {{225, 253, 241}, {224, 252, 240}},
        {{227, 255, 243}, {226, 254, 242}}, {{229, 258, 245}, {228, 256, 244}},
        {{259, 283, 271}, {260, 284, 272}}, {{261, 285, 273}, {262, 286, 274}},
        {{263, 287, 275}, {264, 288, 276}}, {{265, 289, 277}, {266, 290, 278}},
        {{267, 291, 279}, {268, 292, 280}}, {{269, 293, 281}, {270, 294, 282}},
    };
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    BOOL bColour = pDev->nColorMode == 0 || pDev->nColorMode == 2;
    int t = (bColour ? 0 : 6) + GetLayoutNup(pDev);
    int row = -1;
    // A mode that does not fit the sheet's orientation leaves row at -1 and falls back to the
    // plain rows 0 and 1. A booklet overrides whatever was chosen here.
    if (pDev->bLayout) {
        switch (pDev->nLayoutMode) {
        case 0: case 1: row = L ? 2 : 3; break;
        case 2: if (L) row = 4; break;
        case 3: if (L) row = 5; break;
        case 4: if (!L) row = 6; break;
        case 5: if (!L) row = 7; break;
        }
    }
    if (IsBookletJob(pDev))
        row = L ? 2 : 3;
    if (row < 0)
        row = L ? 0 : 1;
    int col = 0;
    if (!pDev->bScaleAuto) {
        LONG fit = CalcFitToPaperZoom(NULL, pDev, NULL);
        col = pDev->nScale < fit ? 2 : pDev->nScale > fit ? 1 : 0;
    }
    // Ids from 551 run in blocks of 18 per t, six rows (2 to 7) of three scale columns. Colour,
    // two-up, a landscape booklet and a scale above the fit give t = 1, row = 2, col = 1, so 551 +
    // 18 + 0 + 1 = 570.
    int id = row < 2 ? kRow01[t][row][col] : 551 + 18 * t + 3 * (row - 2) + col;
    // SRCAND lets the dark lines of the poster sheet show through the content; a plain copy would
    // cover them.
    DrawPicturePlaced(hdc, id, IsPosterJob(pDev) ? SRCAND : SRCCOPY, PlaceCentred, pPaper, NULL);
}

/***********************************************************************
 *  DrawPageFrames
 *
 * The page border and the division lines of the N-up cells. Gives the
 * frame rectangle, in which the page numbers are laid out.
 */
void DrawPageFrames(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L, RECT* pFrame)
{
    static const int kDivision[6][2][2] = {
        {{0, 0}, {0, 0}}, {{297, 298}, {334, 337}}, {{299, 300}, {339, 340}},
        {{301, 302}, {341, 342}}, {{303, 304}, {343, 344}}, {{305, 306}, {345, 346}},
    };
    int c = IsCombinationShown(pDev, L);
    BOOL b = IsBookletJob(pDev);
    int n = GetLayoutNup(pDev);
    int nFrame = (!c && !b) ? (L ? 295 : 296) : (L ? 348 : 350);
    SetRectEmpty(pFrame);
    PREVIEWPIC frame;
    if (LoadPreviewPicture(nFrame, &frame)) {
        POINT pt = PlaceCentred(frame.cx, frame.cy, pPaper);
        // Set whether or not the border is drawn, since the numbers are laid out in it. If the
        // picture fails to load it stays empty, and GetPageNumberPlaces then returns no numbers.
        SetRect(pFrame, pt.x, pt.y, pt.x + frame.cx, pt.y + frame.cy);
        BOOL bDraw = (n != 0 && pDev->bNupBorder_ui && pDev->bPageBorder == 1) ||
                     (b && IsCapsSwitchOn(&CAPSBLOCK::BookletPrint) && pDev->bBookletBorder);
        if (bDraw) {
            HDC hdcSrc = CreateCompatibleDC(hdc);
            if (hdcSrc) {
                HGDIOBJ hOld = SelectObject(hdcSrc, frame.hbm);
                BitBlt(hdc, pt.x, pt.y, frame.cx, frame.cy, hdcSrc, 0, 0, SRCAND);
                SelectObject(hdcSrc, hOld);
                DeleteDC(hdcSrc);
            }
        }
        FreePreviewPicture(&frame);
    }
    if (!pDev->bNupBorder_ui || n == 0)
        return;
    int nDiv = kDivision[n][(c || b) ? 1 : 0][L ? 0 : 1];
    PREVIEWPIC div;
    if (!LoadPreviewPicture(nDiv, &div))
        return;
    POINT pt = PlaceCentred(div.cx, div.cy, pPaper);
    // The centred position is kept along the line, while across it the picture starts exactly on
    // the paper's middle: a paper from 50 to 150 puts it at x = 100.
    if (n == 1 && !c && !b) {
        if (L)
            pt.x = pPaper->left + (pPaper->right - pPaper->left) / 2;
        else
            pt.y = pPaper->top + (pPaper->bottom - pPaper->top) / 2;
    }
    HDC hdcSrc = CreateCompatibleDC(hdc);
    if (hdcSrc) {
        HGDIOBJ hOld = SelectObject(hdcSrc, div.hbm);
        BitBlt(hdc, pt.x, pt.y, div.cx, div.cy, hdcSrc, 0, 0, SRCAND);
        SelectObject(hdcSrc, hOld);
        DeleteDC(hdcSrc);
    }
    FreePreviewPicture(&div);
}

/***********************************************************************
 *  DrawPagePreview
 *
 * The whole page preview of a sheet into the item's device context. The
 * held old values of a change under judgement are drawn instead of the
 * new ones; the devmode is the same before and after.
 */
void DrawPagePreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!hdc || !pItem || !pDev)
        return;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pSaved = NULL;
    if (pData) {
        // The holds go into the settings themselves because layers such as DrawContentPicture
        // fetch them again through pCtx. From here on there must be no early return before the
        // copy back at the end.
        pSaved = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
        if (!pSaved)
            return;   // without a copy the held values could not be taken back
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
        ApplyPreviewHolds(pDev, pData);
    }
    int cx = abs(pItem->right - pItem->left), cy = abs(pItem->bottom - pItem->top);
    HDC hdcMem = CreateCompatibleDC(hdc);
    HBITMAP hbm = hdcMem ? CreateCompatibleBitmap(hdc, cx, cy) : NULL;
    if (hdcMem && hbm) {
        HGDIOBJ hOldBmp = SelectObject(hdcMem, hbm);
        RECT inner = *pItem;
        InflateRect(&inner, -2, -2);
        DrawPreviewBackground(hdcMem, &inner, pDev);
        SetStretchBltMode(hdcMem, COLORONCOLOR);
        RECT paper, sheet, frame;
        int L;
        DrawPaperSheet(hdcMem, &inner, pDev, &paper, &L, &sheet);
        DrawContentPicture(hdcMem, &paper, pCtx, L);
        DrawOverlayMark(hdcMem, &paper, pCtx, L);
        DrawPageFrames(hdcMem, &paper, pDev, L, &frame);
        DrawPageNumbers(hdcMem, &frame, pDev, L);
        DrawWatermarkSample(hdcMem, pCtx, &frame, pDev, L);
        DrawBookletSideMark(hdcMem, pDev, &sheet, L);
        // The marks of the bound edge, the booklet's fold and the turn of
        // the sheet pass behind the page numbers.
        int nClip = SaveDC(hdcMem);
        // Computes the same rectangles as DrawPageNumbers, so both calls need the same frame,
        // settings and L. If SaveDC failed the exclusion is skipped, as it could not be undone for
        // the layers that follow.
        if (nClip)
            ExcludePageNumbers(hdcMem, &frame, pDev, L);
        DrawBindingMarks(hdcMem, &paper, pDev, L);
        DrawPunchMarks(hdcMem, &paper, pDev, L);
        DrawStapleMarks(hdcMem, &paper, pDev, L);
        DrawDuplexTurnMark(hdcMem, L, pDev, &paper);
        if (nClip)
            RestoreDC(hdcMem, nClip);
        DrawBookletFinishMark(hdcMem, pDev, &sheet, L);
        LOGFONTW lf;
        HFONT hFont = NULL;
        if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf) == sizeof(lf)) {
            // A negative height asks for character height rather than cell height: 9 points at 96
            // dots per inch give -12.
            lf.lfHeight = -MulDiv(9, GetDeviceCaps(hdc, LOGPIXELSY), 72);
            lf.lfWeight = FW_BOLD;
            hFont = CreateFontIndirectW(&lf);
        }
        DrawPreviewCaption(hdcMem, hFont, &inner, pCtx);
        if (hFont)
            DeleteObject(hFont);
        DrawPreviewFrame(hdcMem, pItem);
        BitBlt(hdc, 0, 0, cx, cy, hdcMem, 0, 0, SRCCOPY);
        // The bitmap has to leave the device context before it can be deleted.
        SelectObject(hdcMem, hOldBmp);
    }
    if (hbm)
        DeleteObject(hbm);
    if (hdcMem)
        DeleteDC(hdcMem);
    // Outside the bitmap branch, so the settings are restored even when the off-screen bitmap
    // could not be created.
    if (pSaved) {
        CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        LocalFree(pSaved);
    }
}
