// Drawing helpers of the picture generator: a canvas over a 32-bit DIB
// section that starts in a key colour, so whatever is drawn on it is the
// picture and whatever still shows the key is transparent.
#pragma once
#include <windows.h>

namespace img {

constexpr COLORREF KEY = RGB(255, 0, 255);

// The palette of the pictures: schematic, a few greys and one accent.
constexpr COLORREF PAPER = RGB(255, 255, 255);
constexpr COLORREF EDGE = RGB(140, 140, 140);
constexpr COLORREF SHADOW = RGB(92, 92, 92);
constexpr COLORREF TEXTLINE = RGB(184, 184, 184);
constexpr COLORREF HEADLINE = RGB(150, 150, 150);
constexpr COLORREF NUMBER = RGB(70, 70, 70);
constexpr COLORREF METAL = RGB(56, 56, 56);
constexpr COLORREF ACCENT = RGB(0, 112, 210);
constexpr COLORREF ACCENT_LIGHT = RGB(140, 186, 235);
constexpr COLORREF BACKDROP = RGB(86, 104, 128);
constexpr COLORREF BACKDROP2 = RGB(80, 97, 120);
constexpr COLORREF CARD_EDGE = RGB(170, 170, 170);
constexpr COLORREF OFFGREY = RGB(150, 150, 150);

struct Canvas {
    int w = 0, h = 0;
    HDC hdc = NULL;
    HBITMAP hbm = NULL, hOld = NULL;
    DWORD* px = NULL;      // top-down rows of 0x00RRGGBB
    bool Create(int width, int height, COLORREF fill);
    void Destroy();
    COLORREF At(int x, int y) const;
};

void Fill(HDC hdc, int l, int t, int r, int b, COLORREF c);
void Frame(HDC hdc, int l, int t, int r, int b, COLORREF c);
void Line(HDC hdc, int x1, int y1, int x2, int y2, COLORREF c, int width = 1);
void DashedLine(HDC hdc, int x1, int y1, int x2, int y2, COLORREF c, int on = 2, int off = 2);
void Disc(HDC hdc, int l, int t, int r, int b, COLORREF c);
void Ring(HDC hdc, int l, int t, int r, int b, COLORREF c, int width);
void Poly(HDC hdc, const POINT* pts, int n, COLORREF c);
void RoundBox(HDC hdc, int l, int t, int r, int b, COLORREF fill, COLORREF edge, int radius);
// Centred text in the box, without smoothing so every pixel is a palette colour.
void Text(HDC hdc, int l, int t, int r, int b, const wchar_t* s, int px, bool bold, COLORREF c);

}  // namespace img
