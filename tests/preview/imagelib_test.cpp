// The image library itself: every picture's mask matches its image, so a
// pair drawn over any background shows that background where the mask is
// white; and the id-coded form holds the same pictures at the same sizes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/preview/previewdraw.h"
#include "tests/preview/render.h"

using namespace preview_test;

namespace {

struct Bits {
    int cx = 0, cy = 0;
    std::vector<DWORD> px;   // top-down 0x00RRGGBB
};

BOOL CALLBACK CollectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR p) {
    if (IS_INTRESOURCE(name)) ((std::vector<int>*)p)->push_back((int)(ULONG_PTR)name);
    return TRUE;
}

std::map<int, Bits> LoadAll(const std::wstring& path) {
    std::map<int, Bits> out;
    HMODULE h = LoadLibraryExW(path.c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    EXPECT_NE(h, nullptr);
    if (!h) return out;
    std::vector<int> ids;
    EnumResourceNamesW(h, (LPCWSTR)RT_BITMAP, CollectId, (LONG_PTR)&ids);
    HDC hdc = CreateCompatibleDC(NULL);
    for (int id : ids) {
        HBITMAP hbm = (HBITMAP)LoadImageW(h, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        BITMAP bm;
        if (!hbm || !GetObjectW(hbm, sizeof(bm), &bm)) continue;
        Bits b;
        b.cx = bm.bmWidth;
        b.cy = bm.bmHeight;
        b.px.resize((size_t)b.cx * b.cy);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = b.cx;
        bi.bmiHeader.biHeight = -b.cy;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        GetDIBits(hdc, hbm, 0, b.cy, b.px.data(), &bi, DIB_RGB_COLORS);
        for (DWORD& v : b.px) v &= 0xFFFFFF;
        out[id] = b;
        DeleteObject(hbm);
    }
    DeleteDC(hdc);
    FreeLibrary(h);
    return out;
}

bool IsMask(const Bits& b) {
    for (DWORD v : b.px)
        if (v != 0 && v != 0xFFFFFF) return false;
    return true;
}

TEST(ImageLibrary, EveryMaskMatchesItsImage) {
    std::map<int, Bits> all = LoadAll(rig::DriverFile(L"WUDX4QER.DLL"));
    // Shared masks and masks that are not next to their image.
    const int kOdd[][2] = {{897, 898}, {899, 898}, {900, 898}, {907, 906}, {908, 906}, {909, 906}, {178, 180},
                           {978, 977}, {988, 979}, {998, 989}, {1006, 999}};
    std::vector<std::pair<int, int>> pairs;
    for (auto& kv : all) {
        if (IsMask(kv.second)) continue;
        int id = kv.first;
        bool odd = false;
        for (auto& o : kOdd) if (o[0] == id) { pairs.push_back({id, o[1]}); odd = true; }
        if (id >= 1024 && id <= 1035) { pairs.push_back({id, id + 12}); odd = true; }   // binding shift pictures
        if (odd) continue;
        for (int m : {id + 1, id - 1}) {
            auto it = all.find(m);
            auto before = all.find(m - 1);   // a mask below its image must not be the one of the image below it
            bool taken = m == id - 1 && before != all.end() && !IsMask(before->second) && before->second.cx == kv.second.cx;
            if (it != all.end() && !taken && IsMask(it->second) && it->second.cx == kv.second.cx) {
                pairs.push_back({id, m});
                break;
            }
        }
    }
    EXPECT_GT(pairs.size(), 250u) << "the pairs of the preview, summary, lists and icons";
    for (auto& pr : pairs) {
        const Bits& img = all[pr.first];
        const Bits& mask = all[pr.second];
        ASSERT_EQ(img.cx, mask.cx) << pr.first;
        ASSERT_EQ(img.cy, mask.cy) << pr.first;
        int opaque = 0;
        for (size_t i = 0; i < img.px.size(); i++) {
            if (mask.px[i] == 0xFFFFFF)
                ASSERT_EQ(img.px[i], 0u) << "picture " << pr.first << " shows where its mask " << pr.second << " is white";
            else
                opaque++;
        }
        EXPECT_GT(opaque, 0) << "picture " << pr.first << " shows somewhere";
    }
}

TEST(ImageLibrary, IdCodedFormHoldsTheSamePicturesAtTheSameSizes) {
    std::map<int, Bits> real = LoadAll(rig::DriverFile(L"WUDX4QER.DLL"));
    std::map<int, Bits> ids = LoadAll(rig::BuiltFile(TESTIMAGES_DIR, L"WUDX4QER.DLL"));
    ASSERT_EQ(real.size(), ids.size());
    for (auto& kv : real) {
        auto it = ids.find(kv.first);
        ASSERT_NE(it, ids.end()) << kv.first;
        EXPECT_EQ(it->second.cx, kv.second.cx) << kv.first;
        EXPECT_EQ(it->second.cy, kv.second.cy) << kv.first;
        DWORD v = it->second.px[0];
        int id = IdOfColour(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        EXPECT_TRUE(id == kv.first || v == 0) << "picture " << kv.first << " is its id colour, or black as a mask";
    }
    for (int id : {213, 215, 307, 9990, 369, 801, 410, 10034, 6050})
        EXPECT_TRUE(real.count(id)) << id;
}

TEST(ImageLibrary, PairOverABackgroundShowsTheBackgroundAroundIt) {
    Attached lib(rig::kAllOurs);
    Picture pic(60, 60, RGB(200, 30, 90));
    ASSERT_TRUE(DrawPicturePairAt(pic.hdc, 10, 10, 9990, 9991)) << "a corner staple";
    int background = 0, metal = 0;
    for (int y = 10; y < 24; y++)
        for (int x = 10; x < 24; x++) {
            COLORREF c = pic.At(x, y);
            background += c == RGB(200, 30, 90);
            metal += c == RGB(56, 56, 56);
        }
    EXPECT_GT(background, 100) << "the background around the staple";
    EXPECT_GT(metal, 10) << "the staple itself";
    EXPECT_FALSE(DrawPicturePairAt(pic.hdc, 0, 0, 9990, 4)) << "a missing mask draws nothing";
}

// A pair shrunk into a smaller rectangle: each pixel there is the average of
// the pixels it covers, so a thin stroke fades instead of vanishing or
// filling the pixel, and the background shows through where the mask is white.
TEST(ImageLibrary, ShrunkPairAveragesWhatEachPixelCovers) {
    // A 4 x 4 picture shrunk to 2 x 2: each target pixel covers a 2 x 2 block.
    const COLORREF kRed = RGB(240, 0, 0), kInk = RGB(0, 0, 0), kOff = RGB(0, 0, 0);
    struct Block { COLORREF image[4]; bool opaque[4]; COLORREF want; } blocks[4] = {
        {{kRed, kRed, kRed, kRed}, {true, true, true, true}, RGB(240, 0, 0)},             // all red
        {{kOff, kOff, kOff, kOff}, {false, false, false, false}, RGB(100, 150, 200)},    // all background
        {{kRed, kOff, kRed, kOff}, {true, false, true, false}, RGB(170, 75, 100)},        // half red
        {{kInk, kOff, kOff, kOff}, {true, false, false, false}, RGB(75, 112, 150)},       // a quarter of ink
    };
    Picture image(4, 4), mask(4, 4), target(6, 6, RGB(100, 150, 200));
    for (int b = 0; b < 4; b++)
        for (int i = 0; i < 4; i++) {
            int x = (b % 2) * 2 + i % 2, y = (b / 2) * 2 + i / 2;
            SetPixel(image.hdc, x, y, blocks[b].image[i]);
            SetPixel(mask.hdc, x, y, blocks[b].opaque[i] ? RGB(0, 0, 0) : RGB(255, 255, 255));
        }
    GdiFlush();
    // The pictures leave their contexts while they are drawn from.
    SelectObject(image.hdc, image.hOld);
    SelectObject(mask.hdc, mask.hOld);
    PREVIEWPIC img = {image.hbm, 4, 4}, msk = {mask.hbm, 4, 4};
    RECT to = {2, 2, 4, 4};
    DrawLoadedPairSized(target.hdc, &to, &img, &msk);
    for (int b = 0; b < 4; b++) {
        COLORREF got = target.At(2 + b % 2, 2 + b / 2), want = blocks[b].want;
        EXPECT_TRUE(abs(GetRValue(got) - GetRValue(want)) <= 1 && abs(GetGValue(got) - GetGValue(want)) <= 1 &&
                    abs(GetBValue(got) - GetBValue(want)) <= 1)
            << "block " << b << ": got " << std::hex << got << ", want " << want;
    }
    EXPECT_EQ(target.At(1, 1), RGB(100, 150, 200)) << "nothing outside the rectangle";
    EXPECT_EQ(target.At(4, 4), RGB(100, 150, 200));
    RECT larger = {0, 0, 5, 5};
    DrawLoadedPairSized(target.hdc, &larger, &img, &msk);
    EXPECT_EQ(target.At(0, 0), RGB(100, 150, 200)) << "a pair is only ever shrunk";
    image.hOld = SelectObject(image.hdc, image.hbm);
    mask.hOld = SelectObject(mask.hdc, mask.hbm);
}

}  // namespace
