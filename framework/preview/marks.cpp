// Finishing and decoration marks of the page preview: overlay, booklet
// side, binding margins, punch holes, staples, the duplex turn and the
// booklet finishing mark.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

namespace {

// Context for PlaceCentredMoved, handed through the untyped pointer of the placing calls. It only
// points at the caller's rectangle, so that rectangle must outlive the draw call.
struct OFFSETPLACE {
    const RECT* pRect;
    int dx, dy;
};
// Called with the size of the picture about to be drawn; p must point to an OFFSETPLACE, as the
// cast cannot check it.
POINT PlaceCentredMoved(int cx, int cy, const void* p)
{
    const OFFSETPLACE* o = (const OFFSETPLACE*)p;
    POINT pt = PlaceCentred(cx, cy, o->pRect);
    pt.x += o->dx;
    pt.y += o->dy;
    return pt;
}

// PlaceAtCorner starts from the top left and corrects only the axis that differs, so a new corner
// needs its own case there.
enum Corner { TOPLEFT, TOPRIGHT, BOTTOMLEFT };
struct CORNERPLACE {
    const RECT* pRect;
    Corner corner;
};
// Puts the picture flush inside the corner: with a right edge of 100 and a picture 20 wide,
// TOPRIGHT gives x = 80. p must point to a CORNERPLACE.
POINT PlaceAtCorner(int cx, int cy, const void* p)
{
    const CORNERPLACE* c = (const CORNERPLACE*)p;
    POINT pt = {c->pRect->left, c->pRect->top};
    if (c->corner == TOPRIGHT)
        pt.x = c->pRect->right - cx;
    if (c->corner == BOTTOMLEFT)
        pt.y = c->pRect->bottom - cy;
    return pt;
}

// nImage must be the first id of a pair, since the second picture is always taken as nImage + 1.
void DrawPairAtCorner(HDC hdc, int nImage, const RECT* pRect, Corner corner)
{
    CORNERPLACE c = {pRect, corner};
    DrawPicturePairPlaced(hdc, nImage, nImage + 1, PlaceAtCorner, &c, NULL);
}

void DrawPairCentredMoved(HDC hdc, int nImage, const RECT* pRect, int dx, int dy)
{
    OFFSETPLACE o = {pRect, dx, dy};
    DrawPicturePairPlaced(hdc, nImage, nImage + 1, PlaceCentredMoved, &o, NULL);
}

BOOL BookletPrintOn(void) { return IsCapsSwitchOn(&CAPSBLOCK::BookletPrint); }

// The booklet's first page lies on the right (landscape sheet) or at the
// bottom (portrait sheet).
BOOL BookletFromRight(const OEMDEV* pDev)
{
    // The BookletPrint switch decides which setting counts: without it binding code 16, with it
    // booklet order 2. The other setting is ignored in each case.
    return (!BookletPrintOn() && pDev->nBinding == 16) || (BookletPrintOn() && pDev->nBookletOrder == 2);
}
// Without the BookletPrint switch this is always FALSE, so such a booklet is drawn as starting at
// the top.
BOOL BookletFromBottom(const OEMDEV* pDev)
{
    return BookletPrintOn() && pDev->nBookletOrder == 4;
}

// Gives the edge as resolved from orientation and settings, which may differ from the raw nBinding
// that some callers read as well.
BYTE BindingEdgeOf(const OEMDEV* pDev)
{
    return GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev);
}

// Works on a copy, so the caller's rectangle stays as it was: 0..100 becomes 1..99 on both axes.
RECT Shrunk(const RECT* p)
{
    RECT r = *p;
    InflateRect(&r, -1, -1);
    return r;
}

}  // namespace

void DrawOverlayMark(HDC hdc, const RECT* pPaper, const PAGECTX* pCtx, int L)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || !pDev->bOverlay)
        return;
    // An ordinary page gets one centred picture. SRCAND leaves the page visible wherever the
    // picture is white.
    if (!IsBookletJob(pDev)) {
        DrawPicturePlaced(hdc, L ? 331 : 332, SRCAND, PlaceCentred, pPaper, NULL);
        return;
    }
    int w = pPaper->right - pPaper->left, h = pPaper->bottom - pPaper->top;
    if (L) {
        // A quarter of the width reaches the middle of one half, and 4 pixels less keeps the mark
        // nearer the fold. With w = 100 the shift is 21, to the left when the booklet starts from
        // the right, so the overlay lies on the half opposite the side mark.
        int dx = w / 4 - 4;
        DrawPairCentredMoved(hdc, 11020, pPaper, BookletFromRight(pDev) ? -dx : dx, 0);
    } else {
        int dy = h / 4 - 4;
        DrawPairCentredMoved(hdc, 11018, pPaper, 0, BookletFromBottom(pDev) ? -dy : dy);
    }
}

void DrawBookletSideMark(HDC hdc, const OEMDEV* pDev, const RECT* pSheet, int L)
{
    if (!IsBookletJob(pDev))
        return;
    int w = pSheet->right - pSheet->left, h = pSheet->bottom - pSheet->top;
    if (L) {
        // The right half's mark begins 3 pixels before the middle: at left + 47 for a sheet 100
        // wide.
        if (BookletFromRight(pDev))
            DrawPicturePairAt(hdc, pSheet->left + w / 2 - 3, pSheet->top - 2, 11014, 11015);
        else
            DrawPicturePairAt(hdc, pSheet->left, pSheet->top - 2, 11012, 11013);
    } else {
        if (BookletFromBottom(pDev))
            DrawPicturePairAt(hdc, pSheet->left - 2, pSheet->top + h / 2 - 3, 11052, 11053);
        else
            DrawPicturePairAt(hdc, pSheet->left - 2, pSheet->top, 11016, 11017);
    }
}

/***********************************************************************
 *  DrawBindingMarks
 *
 * The binding margin along the bound edge: solid when a binding margin is
 * set, a line when it is not; a fold band on a booklet.
 */
void DrawBindingMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L)
{
    // This flag suppresses binding margin, punch holes and staples alike; the punch and staple
    // code tests it too.
    if (pDev->bMusenToji)
        return;
    // The line pictures sit two ids below the solid ones, a pair each: 439 with a margin becomes
    // 437 without. Booklets choose their ids directly and do not use this offset.
    int less = pDev->bBinding ? 0 : 2;
    if (IsBookletJob(pDev)) {
        int id = pDev->bBinding ? (L ? 11023 : 11022) : (L ? 11063 : 11062);
        OFFSETPLACE o = {pPaper, 0, 0};
        if (L) {
            // The band is moved 4 pixels off the centre, towards the side the booklet starts from.
            o.dx = BookletFromRight(pDev) ? 4 : -4;
            o.dy = -2;
        } else {
            o.dx = -2;
            o.dy = BookletFromBottom(pDev) ? 4 : -4;
        }
        DrawPicturePlaced(hdc, id, SRCAND, PlaceCentredMoved, &o, NULL);
        return;
    }
    RECT p = Shrunk(pPaper);
    int id = 0;
    Corner corner = TOPLEFT;
    // Without the BindingEdge switch the resolved edge (14 to 17) picks the mark; with it nBinding
    // is used directly, in its own codes 0 to 7, 10 and 11. A code not listed leaves id at 0 and
    // draws nothing.
    if (!IsCapsSwitchOn(&CAPSBLOCK::BindingEdge)) {
        BYTE e = BindingEdgeOf(pDev);
        switch (e) {
        case 14: case 15: id = L ? 447 : 439; break;
        case 16: id = L ? 447 : 439; corner = TOPRIGHT; break;
        case 17: id = L ? 435 : 443; break;
        }
    } else {
        switch (pDev->nBinding) {
        case 0: id = 439; break;
        case 1: id = 439; corner = TOPRIGHT; break;
        case 2: id = 435; break;
        case 3: id = 435; corner = BOTTOMLEFT; break;
        case 4: id = 447; break;
        case 5: id = 447; corner = TOPRIGHT; break;
        case 6: id = 443; break;
        case 7: id = 443; corner = BOTTOMLEFT; break;
        case 10: id = L ? 435 : 439; break;
        case 11: id = L ? 447 : 443; break;
        }
    }
    // The test must come before less is subtracted, or an unlisted code would ask for picture -2.
    if (id)
        DrawPairAtCorner(hdc, id - less, &p, corner);
}

/***********************************************************************
 *  DrawPunchMarks
 *
 * Punch holes along the bound edge. A binding code without a place on the
 * paper draws no holes rather than holes in a corner of the preview.
 */
// The hole picture of the punch settings and the corner it is placed at;
// FALSE when no holes are drawn. bSide: the holes run along a side edge.
static BOOL PunchMarkOf(const OEMDEV* pDev, int L, int* pId, Corner* pCorner, BOOL* pbSide)
{
    if (IsBookletJob(pDev) || pDev->bMusenToji || !pDev->bPunch || IsCapsSwitchOn(&CAPSBLOCK::BindingEdge))
        return FALSE;
    static const int kSideL0[3] = {10010, 10014, 10018}, kSideL1[3] = {10022, 10026, 10030};
    static const int kTopL1[3] = {10008, 10012, 10016}, kTopL0[3] = {10020, 10024, 10028};
    switch (pDev->nBinding) {
    // The corner follows the binding as set, while the picture below follows the resolved edge:
    // code 14 resolved to 17 gets a top strip starting at the top left.
    case 14: case 15: case 17: *pCorner = TOPLEFT; break;
    case 16: *pCorner = TOPRIGHT; break;
    default: return FALSE;
    }
    BYTE e = BindingEdgeOf(pDev);
    const int* side;
    const int* top;
    switch (e) {
    case 14: case 15: case 16: side = L ? kSideL1 : kSideL0; top = NULL; break;
    case 17: side = NULL; top = L ? kTopL1 : kTopL0; break;
    default: return FALSE;
    }
    // The same punch number can be valid on one kind of edge only: 7 selects group 1 on a side
    // edge but nothing on a top edge. Number 9 on edge 17 with L set gives kTopL1[1], picture
    // 10012.
    int n = pDev->nPunchNum, g = -1;
    if (side) {
        if (n == 1 || n == 4 || n == 5) g = 0;
        if (n == 2 || n == 7 || n == 8) g = 1;
        if (n == 3 || n == 10 || n == 11) g = 2;
    } else {
        if (n == 1 || n == 6) g = 0;
        if (n == 2 || n == 9) g = 1;
        if (n == 3 || n == 12) g = 2;
    }
    // The corner may already have been written here, so callers may use the results only after
    // TRUE.
    if (g < 0)
        return FALSE;
    *pId = side ? side[g] : top[g];
    *pbSide = side != NULL;
    return TRUE;
}

void DrawPunchMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L)
{
    int id;
    Corner corner;
    BOOL bSide;
    if (!PunchMarkOf(pDev, L, &id, &corner, &bSide))
        return;
    RECT p = Shrunk(pPaper);
    DrawPairAtCorner(hdc, id, &p, corner);
}

// Staples keep clear of the holes on the same edge: the area they are
// placed in starts behind the strip of holes.
static void ClearOfHoles(const OEMDEV* pDev, int L, RECT* pArea)
{
    int id;
    Corner corner;
    BOOL bSide;
    PREVIEWPIC img;
    // The hole picture is loaded just to learn its size. If there are no holes or it cannot be
    // loaded, the area stays unchanged and there is nothing to free.
    if (!PunchMarkOf(pDev, L, &id, &corner, &bSide) || !LoadPreviewPicture(id, &img))
        return;
    // Only the side that carries the holes moves in: a top of 1 with a strip 12 high becomes 13.
    if (!bSide)
        pArea->top += img.cy;
    else if (corner == TOPRIGHT)
        pArea->right -= img.cx;
    else
        pArea->left += img.cx;
    FreePreviewPicture(&img);
}

/***********************************************************************
 *  DrawStapleMarks
 *
 * Staples at the corner or along the edge that the staple mode and the
 * binding edge give, or along the fold of a booklet.
 */
void DrawStapleMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L)
{
    if (pDev->bMusenToji || (!pDev->bStaple && !pDev->bCenterStapleFold))
        return;
    RECT p = Shrunk(pPaper);
    int m = pDev->nStapleMode;
    if (IsBookletJob(pDev)) {
        // With the BookletPrint switch the booklet order alone picks the side of the fold; the
        // binding edge is not asked.
        if (BookletPrintOn()) {
            if (!L) {
                if (pDev->nBookletOrder == 4) DrawPairCentredMoved(hdc, 11064, &p, 0, 5);
                else DrawPairCentredMoved(hdc, 10002, &p, 0, -4);
            } else {
                if (pDev->nBookletOrder == 2) DrawPairCentredMoved(hdc, 10006, &p, 5, 0);
                else DrawPairCentredMoved(hdc, 10004, &p, -4, 0);
            }
            return;
        }
        if (!L) {
            DrawPairCentredMoved(hdc, 10002, &p, 0, -4);
            return;
        }
        // Here the resolved edge picks the side of the fold, and an edge outside 14 to 17 draws no
        // staples.
        BYTE e = BindingEdgeOf(pDev);
        if (e == 14 || e == 15 || e == 17) DrawPairCentredMoved(hdc, 10004, &p, -4, 0);
        else if (e == 16) DrawPairCentredMoved(hdc, 10006, &p, 5, 0);
        return;
    }
    // Staples along the middle of the sheet, for a centre staple fold without ordinary stapling or
    // for mode 8. This returns before ClearOfHoles, so punch holes do not shift them.
    if ((pDev->bCenterStapleFold && !pDev->bStaple) || m == 8) {
        int cx = p.left + (p.right - p.left) / 2, cy = p.top + (p.bottom - p.top) / 2;
        PREVIEWPIC img;
        int id = L ? 10004 : 10002;
        if (!LoadPreviewPicture(id, &img))
            return;
        // The picture is centred across the fold and starts at the sheet's edge along it: with cx
        // = 51 and a picture 10 wide, x = 46. Its size is all that is needed, so it is freed
        // before drawing by id.
        int x = L ? cx - img.cx / 2 : p.left, y = L ? p.top : cy - img.cy / 2;
        FreePreviewPicture(&img);
        DrawPicturePairAt(hdc, x, y, id, id + 1);
        return;
    }
    ClearOfHoles(pDev, L, &p);
    // Binding codes 0 and 5 with the modes that have a picture but no place
    // on the paper draw nothing.
    BYTE e = BindingEdgeOf(pDev);
    int id = 0;
    Corner corner = TOPLEFT;
    // Modes 1 and 2 work on each of the edges 14 to 17 and follow the edge's corner. Modes 3 to 7
    // draw only where the edge lists them: mode 5 on edge 16 leaves id at 0.
    switch (e) {
    case 14: case 15:
        if (m == 1 || m == 3) id = L ? 9988 : 9990;
        if (m == 2 || m == 5) id = L ? 10004 : 9998;
        break;
    case 16:
        corner = TOPRIGHT;
        if (m == 1 || m == 4) id = L ? 9992 : 9994;
        if (m == 2 || m == 6) id = L ? 10006 : 10000;
        break;
    case 17:
        if (m == 1 || m == 3) id = L ? 9988 : 9990;
        if (m == 2 || m == 7) id = L ? 9996 : 10002;
        // Both ends of the top edge can take a corner staple, so this mode moves the corner to the
        // right itself.
        if (m == 4) { id = L ? 9992 : 9994; corner = TOPRIGHT; }
        break;
    case 0:
        if (m == 3) id = L ? 9988 : 9990;
        break;
    case 2:
        if (L && m == 4) { id = 9992; corner = TOPRIGHT; }
        break;
    case 5:
        if (m == 4) { id = L ? 9992 : 9994; corner = TOPRIGHT; }
        break;
    case 6:
        if (!L && m == 3) id = 9988;
        break;
    }
    if (id)
        DrawPairAtCorner(hdc, id, &p, corner);
}

void DrawDuplexTurnMark(HDC hdc, int L, const OEMDEV* pDev, const RECT* pPaper)
{
    if (pDev->nDuplex != 2 && pDev->nDuplex != 3)
        return;
    int e = pDev->nBinding;
    // Code 14 names no edge of its own, so it is resolved from the output paper and print
    // orientation before the switch.
    if (e == 14) {
        DWORD dwPaper = GetOutPaperId(g_CapsBlock, (WORD)pDev->nPaperSize, (WORD)pDev->nOutPaperSize);
        e = GetAutoBindingEdge(g_CapsBlock, (SHORT)dwPaper, GetPrintOrientation(g_CapsBlock, pDev->nOrientation, pDev), pDev);
    }
    // k picks both the picture and its place on the paper. Codes 0 to 7 pass through unchanged;
    // the others are mapped by L: 17 with L set gives 2, placed at the bottom left.
    int k;
    switch (e) {
    case 10: k = L ? 2 : 0; break;
    case 11: k = L ? 4 : 6; break;
    case 15: k = L ? 4 : 0; break;
    case 16: k = L ? 5 : 1; break;
    case 17: k = L ? 2 : 6; break;
    default: k = e; break;
    }
    // A booklet order of 1 to 4 overrides what the binding gave; any other order keeps it.
    if (IsBookletJob(pDev) && BookletPrintOn()) {
        switch (pDev->nBookletOrder) {
        case 1: k = L ? 4 : 0; break;
        case 2: k = L ? 5 : 1; break;
        case 3: k = L ? 2 : 6; break;
        case 4: k = L ? 3 : 7; break;
        }
    }
    // Codes without a mapping, such as 12, arrive here unchanged and would index past the tables.
    if (k < 0 || k > 7)
        return;
    static const int kColour[8] = {425, 423, 421, 419, 417, 415, 429, 427};
    static const int kMono[8] = {11008, 11006, 11004, 11048, 11002, 11000, 11010, 11050};
    int id = (pDev->nColorMode == 0 || pDev->nColorMode == 2) ? kColour[k] : kMono[k];
    PREVIEWPIC img;
    if (!LoadPreviewPicture(id, &img))
        return;
    int w = img.cx, h = img.cy;
    FreePreviewPicture(&img);
    int x, y;
    switch (k) {
    // The mark hangs over the paper's edge: with right = 200 and a picture 30 wide, x = 176, so it
    // ends 6 pixels outside.
    case 0: case 4: x = pPaper->right - w + 6; y = pPaper->top - 2; break;
    case 1: case 5: x = pPaper->left - 2; y = pPaper->top - 2; break;
    case 2: case 6: x = pPaper->left - 2; y = pPaper->bottom - h + 6; break;
    default: x = pPaper->left - 2; y = pPaper->top - 4; break;
    }
    DrawPicturePairAt(hdc, x, y, id, id + 1);
}

void DrawBookletFinishMark(HDC hdc, const OEMDEV* pDev, const RECT* pSheet, int L)
{
    if (!IsBookletJob(pDev))
        return;
    // Rows are the start side: left, right, top, bottom. Columns are the finishing: none, staple,
    // fold, both. Each entry is the first id of a pair.
    static const int kPairs[4][4] = {{11032, 11034, 11036, 11038}, {11040, 11042, 11044, 11046},
                                     {11024, 11026, 11028, 11030}, {11054, 11056, 11058, 11060}};
    int r;
    if (BookletPrintOn())
        r = !L ? (pDev->nBookletOrder == 4 ? 3 : 2) : (pDev->nBookletOrder == 2 ? 1 : 0);
    else
        r = L ? (pDev->nBinding == 16 ? 1 : 0) : 2;
    // A centre staple fold counts as both staple and fold on its own, so it is tested first.
    // Stapling alone on a landscape sheet starting from the left gives row 0, column 1: pictures
    // 11034 and 11035.
    int f = (pDev->bCenterStapleFold || (pDev->bStaple && pDev->bFolding)) ? 3 : pDev->bStaple ? 1 : pDev->bFolding ? 2 : 0;
    // Only the height follows the sheet; x is fixed at 5 in the device context, wherever the sheet
    // lies.
    DrawPicturePairAt(hdc, 5, pSheet->top, kPairs[r][f], kPairs[r][f] + 1);
}
