// The watermark editor's preview: one sheet scaled to the control with the
// watermark on it in its font, size, angle, colour and frame, repeated when
// it is a multi-stamp.
#include "framework/preview/preview.h"
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

#include <math.h>

namespace {

// Keeps the state of a watermark preview in a WMPREVIEWINFO and paints it into a dialog control.
// The setters fill in paper, font, colour and frame; DrawWmkPreview then fits the paper to the
// control, draws sheet and watermark in a memory bitmap and copies that to the screen. The
// watermark is laid out in points, which the DC's mapping turns into pixels. Font and colour come
// from the WMPREVIEWINFO, but text, angle, position and frame shape come from the OEMDEV's
// WmkInfo, so the caller must keep the two in step. Rotation uses shared integer tables, built on
// first use.
constexpr int DEGREES = 360;
LONG s_Cos[DEGREES], s_Sin[DEGREES];
BOOL s_bTables;

// -1,000,000 x cos and sin of whole degrees, cut toward zero; built once.
void BuildTables(void)
{
    if (s_bTables)
        return;
    for (int i = 0; i < DEGREES; i++) {
        double a = i * 3.14159265358979323846 / 180.0;
        s_Cos[i] = (LONG)(-1000000.0 * cos(a));
        s_Sin[i] = (LONG)(-1000000.0 * sin(a));
    }
    s_bTables = TRUE;
}

// Any whole-degree angle, looked up half a turn on and brought into 0 to 359.
int TableIndex(int a)
{
    // The remainder keeps the sign of the dividend in C++, so angles below -180 need a full turn
    // added: -270 gives -90, then 270.
    int i = (a + 180) % DEGREES;
    return i < 0 ? i + DEGREES : i;
}
// Cosine times 10,000. The half turn in TableIndex and the minus sign in the table cancel out:
// C(0) reads entry 180, which is 1,000,000, and returns 10,000. S does the same for the sine.
LONG C(int a) { BuildTables(); return s_Cos[TableIndex(a)] / 100; }
LONG S(int a) { BuildTables(); return s_Sin[TableIndex(a)] / 100; }

// Turns a point about (cx, cy) by whole degrees, counter-clockwise as seen with y pointing down.
// At 90 degrees a point 10 to the right of the centre moves to 10 above it. This is the same
// direction as a font's escapement, so text and frame turn together.
void RotateWmkPoint(int cx, int cy, int a, int px, int py, int* pox, int* poy)
{
    // The products carry the factor 10,000 in a 32-bit LONG, so the two offsets together must stay
    // below about 214,000.
    LONG dx = px - cx, dy = py - cy;
    *pox = (int)((C(a) * dx + S(a) * dy) / 10000 + cx);
    *poy = (int)((C(a) * dy - S(a) * dx) / 10000 + cy);
}

// Half the side of a frame around a text side n, which makes the frame 1.3 times the text: 100
// gives 65, a frame of 130. With the size counted in, n = 100 and s = 40 give 78. Frames are drawn
// without the size, and stamp spacing is worked out with it.
int GetWmkFrameHalf(int n, int s, BOOL bWithoutSize)
{
    int k = bWithoutSize ? 0 : s / 2;
    return (int)((n + k) * 0.65);
}

// Carries the wanted name into the font enumeration and the matching font out of it.
struct FACESEARCH {
    const WCHAR* pszFace;
    LOGFONTW lf;
    BOOL bFound;
};

int CALLBACK EnumWmkFaceProc(const LOGFONTW* plf, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    FACESEARCH* p = (FACESEARCH*)lParam;
    p->bFound = FALSE;
    // lstrcmpW is case-sensitive, so the name must match exactly. Returning 0 on a match ends the
    // enumeration and keeps bFound from being reset by the next font.
    if (lstrcmpW(plf->lfFaceName, p->pszFace) == 0) {
        p->lf = *plf;
        p->bFound = TRUE;
        return 0;
    }
    return 1;
}

// Overwrites the whole of *pOut, either with the installed font of that name or with the default
// GUI font. When no screen DC can be made, *pOut stays as it was.
void FindWmkFaceLogFont(const WCHAR* pszFace, LOGFONTW* pOut)
{
    HDC hdc = CreateDCW(L"DISPLAY", NULL, NULL, NULL);
    if (!hdc)
        return;
    FACESEARCH fs = {};
    WCHAR szFace[LF_FACESIZE];
    lstrcpynW(szFace, pszFace, LF_FACESIZE);
    fs.pszFace = szFace;
    lstrcpynW(pOut->lfFaceName, szFace, LF_FACESIZE);
    EnumFontFamiliesW(hdc, NULL, (FONTENUMPROCW)EnumWmkFaceProc, (LPARAM)&fs);
    DeleteDC(hdc);
    if (fs.bFound)
        *pOut = fs.lf;
    else
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(*pOut), pOut);
}

// Draws lines only and fills nothing, so a frame drawn after its text does not cover it.
void DrawWmkPolyline(HDC hdc, const POINT* pts, int n, COLORREF cr, int nWidth)
{
    HPEN hPen = CreatePen(PS_SOLID, nWidth, cr);
    if (!hPen)
        return;
    HGDIOBJ hOld = SelectObject(hdc, hPen);
    Polyline(hdc, pts, n);
    SelectObject(hdc, hOld);
    DeleteObject(hPen);
}

int DrawWmkEllipseFrame(HDC hdc, int x, int y, int w, int h, int a, COLORREF cr)
{
    int X = GetWmkFrameHalf(w, 0, TRUE), Y = GetWmkFrameHalf(h, 0, TRUE);
    // The frame is never narrower than it is high; for short text it becomes a circle.
    if (Y > X)
        X = Y;
    POINT pts[361];
    // Degree 360 repeats the point of degree 0, which closes the curve.
    for (int u = 0; u <= 360; u++) {
        int ex = (int)(C(u) * X / 10000), ey = (int)(S(u) * Y / 10000);
        int ox, oy;
        RotateWmkPoint(0, 0, a, ex, ey, &ox, &oy);
        pts[u].x = ox + x;
        pts[u].y = oy + y;
    }
    int nSaved = SaveDC(hdc);
    DrawWmkPolyline(hdc, pts, 361, cr, 10);
    RestoreDC(hdc, nSaved);
    return 1;
}

int DrawWmkBoxFrame(HDC hdc, int x, int y, int w, int h, int a, COLORREF cr, int nPenWidth)
{
    int X = GetWmkFrameHalf(w, 0, TRUE), Y = GetWmkFrameHalf(h, 0, TRUE);
    if (Y > X)
        X = Y;
    // The first corner comes again at the end because Polyline does not close a figure.
    const int corner[5][2] = {{-X, Y}, {X, Y}, {X, -Y}, {-X, -Y}, {-X, Y}};
    POINT pts[5];
    for (int i = 0; i < 5; i++) {
        int ox, oy;
        RotateWmkPoint(0, 0, a, corner[i][0], corner[i][1], &ox, &oy);
        pts[i].x = ox + x;
        pts[i].y = oy + y;
    }
    DrawWmkPolyline(hdc, pts, 5, cr, nPenWidth);
    return 1;
}

// (x, y) is the centre of the text, w and h its measured size. The font selected in hdc must
// already be turned by the same angle a, since only the starting point is worked out here.
int DrawWmkTextAt(HDC hdc, int x, int y, int h, COLORREF cr, const WCHAR* pszText, int a, int f, int s, int w,
                  int nPenWidth)
{
    (void)s;
    int ox, oy;
    // ExtTextOutW starts at the text's top-left corner, so that corner is turned about the centre.
    // Text 100 by 20 centred on (200, 200) at 90 degrees starts at (190, 250) and runs upwards.
    RotateWmkPoint(x, y, a, x - w / 2, y - h / 2, &ox, &oy);
    ExtTextOutW(hdc, ox, oy, 0, NULL, pszText, lstrlenW(pszText), NULL);
    if (f == WM_Circle)
        DrawWmkEllipseFrame(hdc, x, y, w, h, a, cr);
    else if (f == WM_Square)
        DrawWmkBoxFrame(hdc, x, y, w, h, a, cr, nPenWidth);
    return 1;
}

// Covers a W by H page with stamps. The pitch is the bounding box of the turned text or frame plus
// a gap, so neighbours keep clear at any angle.
int DrawWmkStampGrid(HDC hdc, int h, int w, COLORREF cr, const WCHAR* pszText, int a, int f, int s, int px, int py,
                     int W, int H, int nPenWidth)
{
    int hx, hy;
    if (f == WM_Circle || f == WM_Square) {
        hx = GetWmkFrameHalf(w, s, FALSE);
        hy = GetWmkFrameHalf(h, s, FALSE);
    } else {
        hx = w / 2;
        hy = h / 2;
    }
    if (hy > hx)
        hx = hy;
    const int corner[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
    int cxs[4], cys[4];
    for (int i = 0; i < 4; i++)
        RotateWmkPoint(0, 0, a, corner[i][0], corner[i][1], &cxs[i], &cys[i]);
    // Opposite corners of the turned box lie furthest apart, so the larger of the two diagonals
    // gives its extent on each axis.
    int spanX1 = abs(cxs[0] - cxs[2]), spanX2 = abs(cxs[1] - cxs[3]);
    int spanY1 = abs(cys[0] - cys[2]), spanY2 = abs(cys[1] - cys[3]);
    // The added 20 also keeps both pitches above zero, which the remainders below and the loop
    // steps depend on.
    int cw = (spanX1 > spanX2 ? spanX1 : spanX2) + 20, ch = (spanY1 > spanY2 ? spanY1 : spanY2) + 20;
    int y0 = (H / 2 - ch * py / 100 + ch) % ch;
    if (y0 > 0)
        y0 -= ch;
    // Finds the column at or left of the page's edge that lines up with a stamp at the centre.
    // With W = 500, cw = 120 and px = 0 the remainder is 10, so columns start at -110 and pass
    // through 250. Here px is a percentage of the pitch, not of the page; adding cw keeps the sum
    // from going negative down to px = -100.
    int x0 = (W / 2 + cw * px / 100 + cw) % cw;
    if (x0 > 0)
        x0 -= cw;
    // Goes on until a stamp's near edge is past the page, so stamps cut by the border are drawn
    // too.
    for (int y = y0; y - ch / 2 < H; y += ch)
        for (int x = x0; x - cw / 2 < W; x += cw)
            DrawWmkTextAt(hdc, x, y, h, cr, pszText, a, f, s, w, nPenWidth);
    return 1;
}

// Marks the sheet's corners when an overlay is on. Lengths and distances are in pixels, so it must
// run before DrawWmkPreview sets the point scale.
void DrawWmkCornerMarks(const OEMDEV* pDev, HDC hdc, const RECT* p)
{
    if (!pDev->bOverlay)
        return;
    HPEN hPen = CreatePen(PS_SOLID, 1, pDev->nColorMode == 1 ? RGB(128, 128, 128) : RGB(0, 0, 0));
    if (!hPen)
        return;
    HGDIOBJ hOld = SelectObject(hdc, hPen);
    const int L = p->left, T = p->top, R = p->right, B = p->bottom;
    const int lines[8][4] = {
        {L + 5, T + 8, L + 17, T + 8}, {L + 5, T + 8, L + 5, T + 20}, {R - 5, T + 8, R - 17, T + 8}, {R - 5, T + 8, R - 5, T + 20},
        {L + 5, B - 8, L + 17, B - 8}, {L + 5, B - 8, L + 5, B - 20}, {R - 5, B - 8, R - 17, B - 8}, {R - 5, B - 8, R - 5, B - 20},
    };
    for (const auto& l : lines) {
        MoveToEx(hdc, l[0], l[1], NULL);
        LineTo(hdc, l[2], l[3]);
    }
    SelectObject(hdc, hOld);
    DeleteObject(hPen);
}

void DrawWmkPreviewText(const WMPREVIEWINFO* pInfo, const OEMDEV* pDev, HDC hdc, const RECT* pPaper)
{
    const WMINFO& w = pDev->WmkInfo;
    int W = pPaper->right - pPaper->left, H = pPaper->bottom - pPaper->top;
    LOGFONTW lf = pInfo->lfFont;
    // A negative height asks for the character height, a positive one for the cell height with its
    // internal leading. The unit is the point because of the mapping set by the caller.
    if (lf.lfHeight >= 0)
        lf.lfHeight = -lf.lfHeight;
    HFONT hFont = CreateFontIndirectW(&lf);
    if (!hFont)
        return;
    HGDIOBJ hOldFont = SelectObject(hdc, hFont);
    int r = GetRValue(pInfo->crText), g = GetGValue(pInfo->crText), b = GetBValue(pInfo->crText);
    // A background watermark is lightened: 0 becomes 125 and 255 becomes 252.
    if (w.bBkGrnd) {
        r = r * 5 / 10 + 125;
        g = g * 5 / 10 + 125;
        b = b * 5 / 10 + 125;
    }
    // Grey is taken after the lightening. Pure red gives 76 on its own, and 163 as a background
    // watermark.
    if (pDev->nColorMode == 1)
        r = g = b = (r * 30 + g * 59 + b * 11) / 100;
    COLORREF cr = RGB(r, g, b);
    SetTextColor(hdc, cr);
    SetBkMode(hdc, TRANSPARENT);
    int nPenWidth = pInfo->nFrame == WM_Circle ? lf.lfHeight / 12 : lf.lfHeight / 16;
    // What is measured is what is drawn: the watermark's whole text.
    WCHAR szText[WM_STR_LEN];
    lstrcpynW(szText, w.szWmkStr, WM_STR_LEN);
    SIZE ext;
    TEXTMETRICW tm;
    if (GetTextExtentPoint32W(hdc, szText, lstrlenW(szText), &ext) && GetTextMetricsW(hdc, &tm)) {
        int h = tm.tmHeight;
        if (w.bMultiStamp) {
            DrawWmkStampGrid(hdc, h, ext.cx, cr, szText, w.nAngle, w.wFrame, w.wSize, w.ptWmkPos.x, w.ptWmkPos.y, W, H,
                             nPenWidth);
        } else {
            // Position is a percentage of half the page, measured from its centre with y upwards,
            // so 100 puts the text's centre on the edge. On a page 595 wide, 50 gives 297 + 148 =
            // 445.
            int x = W / 2 + w.ptWmkPos.x * (W / 2) / 100, y = H / 2 - w.ptWmkPos.y * (H / 2) / 100;
            DrawWmkTextAt(hdc, x, y, h, cr, szText, w.nAngle, w.wFrame, w.wSize, ext.cx, nPenWidth);
        }
    }
    SelectObject(hdc, hOldFont);
    DeleteObject(hFont);
}

}  // namespace

// The block is zero-filled, so until a paper is set its size is 0 and neither sheet nor text gets
// an area. The result may be NULL, which the setters and DrawWmkPreview accept; it is released
// with LocalFree.
WMPREVIEWINFO* AllocWmkPreviewInfo(void)
{
    return (WMPREVIEWINFO*)LocalAlloc(LPTR, sizeof(WMPREVIEWINFO));
}

void SetWmkPreviewPaper(WMPREVIEWINFO* p, BOOL bPortrait, LONG a, LONG b)
{
    if (!p)
        return;
    // For portrait a is the width and b the height, for landscape the other way round.
    LONG w = bPortrait ? a : b, h = bPortrait ? b : a;
    SetRect(&p->rcPaperMM, 0, 0, w, h);
    // The division turns tenths of a millimetre into hundredths of an inch, with 127 added to
    // round to nearest. A width of 2100 gives 827, and then 595 points.
    SetRect(&p->rcPaperInch, 0, 0, (w * 100 + 127) / 254, (h * 100 + 127) / 254);
    SetRect(&p->rcPaperPt, 0, 0, p->rcPaperInch.right * 72 / 100, p->rcPaperInch.bottom * 72 / 100);
}

void SetWmkPreviewText(WMPREVIEWINFO* p, const WCHAR* pszText)
{
    if (p && pszText)
        lstrcpynW(p->szText, pszText, 64);
}

void SetWmkPreviewStyle(WMPREVIEWINFO* p, int nStyle)
{
    // An unknown style leaves weight and slant as they are.
    if (!p || nStyle < WM_Style_R || nStyle > WM_Style_BI)
        return;
    p->lfFont.lfWeight = (nStyle == WM_Style_B || nStyle == WM_Style_BI) ? 700 : 400;
    p->lfFont.lfItalic = (nStyle == WM_Style_I || nStyle == WM_Style_BI) ? 1 : 0;
}

void SetWmkPreviewColor(WMPREVIEWINFO* p, COLORREF cr) { if (p) p->crText = cr; }
void SetWmkPreviewFrame(WMPREVIEWINFO* p, DWORD nFrame) { if (p) p->nFrame = nFrame; }
void SetWmkPreviewPosX(WMPREVIEWINFO* p, LONG n) { if (p) p->nPosX = n; }
void SetWmkPreviewPosY(WMPREVIEWINFO* p, LONG n) { if (p) p->nPosY = n; }

/***********************************************************************
 *  SetWmkPreviewFromInfo
 *
 * Text, font, style, height, angle, colour, position and frame of the
 * preview from a watermark record.
 */
void SetWmkPreviewFromInfo(WMPREVIEWINFO* p, const WMINFO* pW)
{
    if (!p || !pW)
        return;
    WCHAR szFace[WM_FACE_LEN + 1];
    lstrcpynW(szFace, pW->szFontName, WM_FACE_LEN);
    lstrcpynW(p->szText, pW->szWmkStr, 64);
    // This replaces the whole of lfFont, so it has to come before every other change to the font.
    FindWmkFaceLogFont(szFace, &p->lfFont);
    p->lfFont.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    // Puts the wanted name back, as the search may have ended with the default GUI font.
    lstrcpynW(p->lfFont.lfFaceName, szFace, LF_FACESIZE);
    // Courier is a bitmap font, which cannot be turned freely and does not go with the
    // TrueType-only request above.
    if (lstrcmpW(p->lfFont.lfFaceName, L"Courier") == 0)
        lstrcpyW(p->lfFont.lfFaceName, L"Courier New");
    SetWmkPreviewStyle(p, pW->nStyle);
    p->lfFont.lfHeight = pW->wSize;
    p->lfFont.lfWidth = 0;
    // Escapement is in tenths of a degree: 45 becomes 450.
    p->lfFont.lfEscapement = pW->nAngle * 10;
    p->crText = pW->crColor;
    p->nPosX = pW->ptWmkPos.x;
    p->nPosY = pW->ptWmkPos.y;
    p->nFrame = pW->wFrame;
}

void FitWmkPreviewPaper(WMPREVIEWINFO* p, HWND hCtl)
{
    RECT rc;
    if (!p || !GetClientRect(hCtl, &rc))
        return;
    LONG pw = p->rcPaperMM.right, ph = p->rcPaperMM.bottom;
    // Without a paper size the scale would divide by zero; the sheet is left empty instead.
    if (pw <= 0 || ph <= 0) {
        SetRectEmpty(&p->rcPaperWnd);
        return;
    }
    // The longer side of the paper takes 80 percent of the control's matching side. A 1280 by 2560
    // paper in a control of 300 by 400 gets 320 / 2560 = 0.125, so the sheet is 160 by 320 at (70,
    // 40).
    float s = pw < ph ? (float)((rc.bottom - rc.top) * 8 / 10) / (float)ph : (float)((rc.right - rc.left) * 8 / 10) / (float)pw;
    LONG w = (LONG)(pw * s), h = (LONG)(ph * s);
    LONG l = (rc.right - w) / 2, t = (rc.bottom - h) / 2;
    SetRect(&p->rcPaperWnd, l, t, l + w, t + h);
}

/***********************************************************************
 *  DrawWmkPreview
 *
 * The watermark preview into its control, drawn off-screen and copied in
 * one step (through a palette of the watermark's colours on 8-bit screens).
 */
void DrawWmkPreview(WMPREVIEWINFO* p, HWND hDlg, int nCtlId, const OEMDEV* pDev)
{
    HWND hCtl = GetDlgItem(hDlg, nCtlId);
    if (!p || !hCtl || !pDev)
        return;
    // Done at each draw, so the sheet follows a change of paper or control size.
    FitWmkPreviewPaper(p, hCtl);
    HDC hdc = GetDC(hCtl);
    if (!hdc)
        return;
    RECT rc;
    GetClientRect(hCtl, &rc);
    int cx = rc.right, cy = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    bi.bmiHeader.biHeight = cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    bi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    HDC hdcMem = CreateCompatibleDC(hdc);
    // A DIB section gives direct access to the pixels through pBits, which the 8-bit branch below
    // needs. That branch passes the same header, so format and row order agree.
    HBITMAP hbm = hdcMem ? CreateDIBSection(hdcMem, &bi, DIB_RGB_COLORS, &pBits, NULL, 0) : NULL;
    if (hdcMem && hbm && cx > 0 && cy > 0) {
        HGDIOBJ hOldBmp = SelectObject(hdcMem, hbm);
        HGDIOBJ hOldBrush = SelectObject(hdcMem, GetStockObject(WHITE_BRUSH));
        PatBlt(hdcMem, 0, 0, cx, cy, PATCOPY);
        SelectObject(hdcMem, hOldBrush);
        DrawPreviewFrame(hdcMem, &rc);
        // The matching RestoreDC undoes mapping, origin and clipping. Without it the copy to the
        // screen would read its source through the point scale.
        int nSaved = SaveDC(hdcMem);
        // Changing the mode alone leaves the scale at one unit per pixel, so the sheet and the
        // corner marks are still drawn in pixels.
        SetMapMode(hdcMem, MM_ANISOTROPIC);
        HGDIOBJ hOldPen = SelectObject(hdcMem, GetStockObject(BLACK_PEN));
        hOldBrush = SelectObject(hdcMem, GetStockObject(WHITE_BRUSH));
        Rectangle(hdcMem, p->rcPaperWnd.left, p->rcPaperWnd.top, p->rcPaperWnd.right, p->rcPaperWnd.bottom);
        SelectObject(hdcMem, hOldBrush);
        SelectObject(hdcMem, hOldPen);
        DrawWmkCornerMarks(pDev, hdcMem, &p->rcPaperWnd);
        if (p->rcPaperPt.right > 0 && p->rcPaperPt.bottom > 0) {
            // From here on one unit is one point: the paper's size in points is spread over the
            // sheet's pixels, starting at its top-left corner.
            SetWindowExtEx(hdcMem, p->rcPaperPt.right - p->rcPaperPt.left, p->rcPaperPt.bottom - p->rcPaperPt.top, NULL);
            SetViewportExtEx(hdcMem, p->rcPaperWnd.right - p->rcPaperWnd.left, p->rcPaperWnd.bottom - p->rcPaperWnd.top, NULL);
            SetViewportOrgEx(hdcMem, p->rcPaperWnd.left, p->rcPaperWnd.top, NULL);
            // Keeps the watermark 10 points inside the sheet. The limits are in points, so the
            // clip must follow the scale.
            IntersectClipRect(hdcMem, p->rcPaperPt.left + 10, p->rcPaperPt.top + 10, p->rcPaperPt.right - 10,
                              p->rcPaperPt.bottom - 10);
            DrawWmkPreviewText(p, pDev, hdcMem, &p->rcPaperPt);
        }
        RestoreDC(hdcMem, nSaved);
        if (GetDeviceCaps(hdc, BITSPIXEL) != 8) {
            BitBlt(hdc, 0, 0, cx, cy, hdcMem, 0, 0, SRCCOPY);
        } else {
            // LOGPALETTE already contains one entry, so 255 more make 256.
            HGLOBAL hPalMem = GlobalAlloc(GHND, sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
            LOGPALETTE* pPal = hPalMem ? (LOGPALETTE*)GlobalLock(hPalMem) : NULL;
            if (pPal) {
                pPal->palVersion = 0x300;
                pPal->palNumEntries = 256;
                // Entries 0 to 252 are the system's; the last three are set to white, the text
                // colour and its lightened form, worked out as in DrawWmkPreviewText.
                GetSystemPaletteEntries(hdc, 0, 253, pPal->palPalEntry);
                COLORREF t = p->crText;
                PALETTEENTRY extra[3] = {{255, 255, 255, 0},
                                         {GetRValue(t), GetGValue(t), GetBValue(t), 0},
                                         {(BYTE)(GetRValue(t) * 5 / 10 + 125), (BYTE)(GetGValue(t) * 5 / 10 + 125),
                                          (BYTE)(GetBValue(t) * 5 / 10 + 125), 0}};
                for (int i = 0; i < 3; i++)
                    pPal->palPalEntry[253 + i] = extra[i];
                HPALETTE hPal = CreatePalette(pPal);
                if (hPal) {
                    HPALETTE hOld = SelectPalette(hdc, hPal, TRUE);
                    RealizePalette(hdc);
                    // GDI may still hold back drawing calls; they must reach the bitmap before its
                    // bits are read directly.
                    GdiFlush();
                    SetStretchBltMode(hdc, COLORONCOLOR);
                    StretchDIBits(hdc, 0, 0, cx, cy, 0, 0, cx, cy, pBits, &bi, DIB_RGB_COLORS, SRCCOPY);
                    // The old palette goes back first, as a palette in use by a DC must not be
                    // deleted.
                    SelectPalette(hdc, hOld, TRUE);
                    RealizePalette(hdc);
                    DeleteObject(hPal);
                }
                GlobalUnlock(hPalMem);
            }
            if (hPalMem)
                GlobalFree(hPalMem);
        }
        SelectObject(hdcMem, hOldBmp);
    }
    if (hbm)
        DeleteObject(hbm);
    if (hdcMem)
        DeleteDC(hdcMem);
    ReleaseDC(hCtl, hdc);
}
