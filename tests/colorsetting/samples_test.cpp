// The colour-matching pane's sample pictures: the tone table and the
// saturation on pictures built here, checked by pixel, and the drawing of a
// sample from the image library through its mask.
#include <gtest/gtest.h>

#include <windows.h>
#include <algorithm>
#include <vector>

#include "core/core.h"
#include "pages/quality/colorpanes.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

// A packed DIB of w x 1 pixels: 8 bits with its colour table, 4 bits with
// one, or 24 bits.
struct Dib {
    std::vector<BYTE> bytes;
    BITMAPINFOHEADER* h() { return (BITMAPINFOHEADER*)bytes.data(); }
    RGBQUAD* colors() { return (RGBQUAD*)(bytes.data() + sizeof(BITMAPINFOHEADER)); }
    BYTE* bits(int nColors) { return bytes.data() + sizeof(BITMAPINFOHEADER) + nColors * 4; }
    Dib(int bpp, const std::vector<COLORREF>& colours) {
        int w = (int)colours.size();
        int nColors = bpp <= 8 ? (bpp == 8 ? w : 16) : 0;
        int stride = ((w * bpp + 31) / 32) * 4;
        bytes.assign(sizeof(BITMAPINFOHEADER) + nColors * 4 + stride, 0);
        BITMAPINFOHEADER* p = h();
        p->biSize = sizeof(*p);
        p->biWidth = w;
        p->biHeight = 1;
        p->biPlanes = 1;
        p->biBitCount = (WORD)bpp;
        p->biClrUsed = (DWORD)nColors;
        for (int i = 0; i < w; i++) {
            COLORREF c = colours[i];
            if (bpp == 24) {
                bits(0)[i * 3] = GetBValue(c);
                bits(0)[i * 3 + 1] = GetGValue(c);
                bits(0)[i * 3 + 2] = GetRValue(c);
            } else {
                colors()[i] = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
                if (bpp == 8)
                    bits(nColors)[i] = (BYTE)i;
                else
                    bits(nColors)[i / 2] |= (BYTE)(i % 2 ? i : i << 4);
            }
        }
    }
    COLORREF At(int i) {
        if (h()->biBitCount == 24)
            return RGB(bits(0)[i * 3 + 2], bits(0)[i * 3 + 1], bits(0)[i * 3]);
        return RGB(colors()[i].rgbRed, colors()[i].rgbGreen, colors()[i].rgbBlue);
    }
};

TEST(Samples, BrightnessAndContrastFollowTheToneTable) {
    struct Case {
        const char* name;
        int bpp, b, c;
        std::vector<COLORREF> in, out;
    } cases[] = {
        {"brightness +100 (9)", 24, 100, 0, {RGB(200, 10, 155)}, {RGB(255, 110, 255)}},
        {"brightness -100 (-9)", 8, -100, 0, {RGB(200, 60, 101)}, {RGB(100, 0, 1)}},
        // Half the pixels lie below lightness 128 and half from it: the
        // median is 128, and contrast 100 % leaves two levels.
        {"contrast +100 at median 128", 24, 0, 100,
         {RGB(127, 127, 127), RGB(10, 20, 30), RGB(128, 128, 128), RGB(250, 200, 130)},
         {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 255, 255)}},
        {"no correction", 8, 0, 0, {RGB(1, 2, 3)}, {RGB(1, 2, 3)}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dib d(c.bpp, c.in);
        ProcessSampleDib(d.h(), c.b, c.c, 0);
        for (size_t i = 0; i < c.out.size(); i++)
            EXPECT_EQ(d.At((int)i), c.out[i]) << "pixel " << i;
    }
}

TEST(Samples, SaturationGreysAnEightBitPictureOnlyAndFourBitsStayAsTheyAre) {
    Dib eight(8, {RGB(220, 40, 40), RGB(30, 200, 90)});
    ProcessSampleDib(eight.h(), 0, 0, -100);
    for (int i = 0; i < 2; i++) {
        COLORREF c = eight.At(i);
        int spread = std::max({GetRValue(c), GetGValue(c), GetBValue(c)}) - std::min({GetRValue(c), GetGValue(c), GetBValue(c)});
        EXPECT_LE(spread, 3) << "near grey, pixel " << i;
    }
    Dib rgb(24, {RGB(220, 40, 40)});
    ProcessSampleDib(rgb.h(), 0, 0, -100);
    EXPECT_EQ(rgb.At(0), RGB(220, 40, 40)) << "24 bits: no saturation";
    Dib four(4, {RGB(220, 40, 40), RGB(30, 200, 90)});
    std::vector<BYTE> was = four.bytes;
    ProcessSampleDib(four.h(), 100, 100, 100);
    EXPECT_EQ(four.bytes, was) << "4 bits: unchanged";
}

// The brightness sample drawn through its mask: where the mask shows the
// picture every component is 100 brighter than the plain picture, and the
// background stays where the mask is white.
TEST(Samples, TheDrawnSampleShowsThePictureThroughItsMask) {
    AttachLibrary();
    const int W = 100, H = 60;
    auto draw = [&](int b, std::vector<DWORD>& px) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = W;
        bi.bmiHeader.biHeight = -H;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        void* bits = NULL;
        HDC dc = CreateCompatibleDC(NULL);
        HBITMAP bm = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
        HGDIOBJ old = SelectObject(dc, bm);
        RECT rc = {0, 0, W, H};
        FillRect(dc, &rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
        DrawColorSample(dc, &rc, 485, 486, b, 0, 0);
        GdiFlush();
        px.assign((DWORD*)bits, (DWORD*)bits + W * H);
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
    };
    std::vector<DWORD> plain, bright;
    draw(0, plain);
    draw(100, bright);
    int picture = 0;
    for (int i = 0; i < W * H; i++) {
        if (plain[i] == 0xFFFFFF && bright[i] == 0xFFFFFF)
            continue;   // background, or white in both
        picture++;
        for (int shift : {0, 8, 16}) {
            int p = (plain[i] >> shift) & 0xFF, q = (bright[i] >> shift) & 0xFF;
            ASSERT_EQ(q, std::min(255, p + 100)) << "pixel " << i;
        }
    }
    EXPECT_GT(picture, 80 * 48 / 2) << "the picture is drawn";
    EXPECT_EQ(plain[0], 0xFFFFFFu) << "the corner outside the picture keeps the background";
    DetachLibrary();
}

}  // namespace
