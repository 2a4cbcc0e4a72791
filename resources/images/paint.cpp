// Drawing helpers of the picture generator.
#include "resources/images/paint.h"

namespace img {

bool Canvas::Create(int width, int height, COLORREF fill)
{
    w = width;
    h = height;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    // The negative height asks for top-down rows, so px[y * w + x] in At counts y from the upper
    // edge, as the drawing calls do.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    hdc = CreateCompatibleDC(NULL);
    hbm = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, (void**)&px, NULL, 0);
    // On failure the handles obtained so far stay in the members; Destroy tests each one, so it
    // can follow a partial Create.
    if (!hdc || !hbm || !px)
        return false;
    hOld = (HBITMAP)SelectObject(hdc, hbm);
    Fill(hdc, 0, 0, w, h, fill);
    return true;
}

void Canvas::Destroy()
{
    // The first bitmap goes back into the DC before the deletions, because a bitmap that is still
    // selected cannot be deleted.
    if (hdc && hOld)
        SelectObject(hdc, hOld);
    if (hbm)
        DeleteObject(hbm);
    if (hdc)
        DeleteDC(hdc);
    hdc = NULL;
    hbm = NULL;
    px = NULL;
}

COLORREF Canvas::At(int x, int y) const
{
    // GDI may hold drawing calls in a batch; without the flush a direct read of the bits could
    // miss the latest ones.
    GdiFlush();
    DWORD v = px[y * w + x];
    // The DIB and COLORREF hold red and blue in opposite places: a stored 0x000070D2 comes back as
    // RGB(0, 112, 210), which is ACCENT.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void Fill(HDC hdc, int l, int t, int r, int b, COLORREF c)
{
    RECT rc = {l, t, r, b};
    HBRUSH hbr = CreateSolidBrush(c);
    FillRect(hdc, &rc, hbr);
    DeleteObject(hbr);
}

void Frame(HDC hdc, int l, int t, int r, int b, COLORREF c)
{
    RECT rc = {l, t, r, b};
    HBRUSH hbr = CreateSolidBrush(c);
    FrameRect(hdc, &rc, hbr);
    DeleteObject(hbr);
}

void Line(HDC hdc, int x1, int y1, int x2, int y2, COLORREF c, int width)
{
    LOGBRUSH lb = {BS_SOLID, c, 0};
    HPEN hp = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, width, &lb, 0, NULL);
    HGDIOBJ old = SelectObject(hdc, hp);
    MoveToEx(hdc, x1, y1, NULL);
    LineTo(hdc, x2, y2);
    SelectObject(hdc, old);
    DeleteObject(hp);
}

void DashedLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF c, int on, int off)
{
    int dx = x2 - x1, dy = y2 - y1;
    int n = abs(dx) > abs(dy) ? abs(dx) : abs(dy);
    for (int i = 0; i <= n; i++) {
        // Both end points count as steps. With on = 3 and off = 2, steps 0 to 2 are drawn, 3 and 4
        // skipped, 5 drawn again; on + off must not be zero.
        if (i % (on + off) >= on)
            continue;
        // When both ends coincide n is 0, and the test avoids a division by zero while still
        // drawing one pixel.
        int x = n ? x1 + dx * i / n : x1, y = n ? y1 + dy * i / n : y1;
        SetPixelV(hdc, x, y, c);
    }
}

void Disc(HDC hdc, int l, int t, int r, int b, COLORREF c)
{
    HBRUSH hbr = CreateSolidBrush(c);
    HPEN hp = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ ob = SelectObject(hdc, hbr), op = SelectObject(hdc, hp);
    Ellipse(hdc, l, t, r, b);
    SelectObject(hdc, ob);
    SelectObject(hdc, op);
    DeleteObject(hbr);
    DeleteObject(hp);
}

void Ring(HDC hdc, int l, int t, int r, int b, COLORREF c, int width)
{
    HPEN hp = CreatePen(PS_SOLID, width, c);
    HGDIOBJ ob = SelectObject(hdc, GetStockObject(NULL_BRUSH)), op = SelectObject(hdc, hp);
    Ellipse(hdc, l, t, r, b);
    SelectObject(hdc, ob);
    SelectObject(hdc, op);
    DeleteObject(hp);
}

void Poly(HDC hdc, const POINT* pts, int n, COLORREF c)
{
    HBRUSH hbr = CreateSolidBrush(c);
    HPEN hp = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ ob = SelectObject(hdc, hbr), op = SelectObject(hdc, hp);
    Polygon(hdc, pts, n);
    SelectObject(hdc, ob);
    SelectObject(hdc, op);
    DeleteObject(hbr);
    DeleteObject(hp);
}

void RoundBox(HDC hdc, int l, int t, int r, int b, COLORREF fill, COLORREF edge, int radius)
{
    HBRUSH hbr = CreateSolidBrush(fill);
    HPEN hp = CreatePen(PS_SOLID, 1, edge);
    HGDIOBJ ob = SelectObject(hdc, hbr), op = SelectObject(hdc, hp);
    // RoundRect takes the width and height of the corner ellipse, so a radius of 8 gives corners
    // that curve over 4 pixels.
    RoundRect(hdc, l, t, r, b, radius, radius);
    SelectObject(hdc, ob);
    SelectObject(hdc, op);
    DeleteObject(hbr);
    DeleteObject(hp);
}

void Text(HDC hdc, int l, int t, int r, int b, const wchar_t* s, int px, bool bold, COLORREF c)
{
    // A negative height selects the font by character height, without the internal leading that a
    // positive one would include.
    HFONT hf = CreateFontW(-px, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, DEFAULT_PITCH, L"DejaVu Sans");
    HGDIOBJ of = SelectObject(hdc, hf);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, c);
    RECT rc = {l, t, r, b};
    DrawTextW(hdc, s, -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(hdc, of);
    DeleteObject(hf);
}

}  // namespace img
