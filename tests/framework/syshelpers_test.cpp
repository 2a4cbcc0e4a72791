// Shell, palette and string utilities, and the overlay location lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devmode/defdevmode.h"
#include "framework/framework.h"

namespace {

// Covers small helpers that do not depend on one another: splitting and joining text, opening web
// addresses, building a palette, finding an overlay location and working without the image
// library. Some of them read a global, such as the shell function, g_CapsBlock or the image
// library handle. A test that replaces one of these puts it back or clears it before it ends.
TEST(SplitAtComma, Cases) {
    // The first comma splits, and later ones stay in the second part. Without a comma both results
    // are empty; the whole text does not go to the first. With room for 4, "abcdef,ghijkl" gives
    // "abc" and "ghi", so the second part starts after the comma and not where the first was cut.
    struct { const wchar_t* text; DWORD cap; const wchar_t* first; const wchar_t* second; } cases[] = {
        {L"abc,def", 16, L"abc", L"def"},
        {L",rest,more", 16, L"", L"rest,more"},
        {L"nocomma", 16, L"", L""},
        {L"abcdef,ghijkl", 4, L"abc", L"ghi"},
        {L"a,", 16, L"a", L""},
    };
    for (auto& c : cases) {
        WCHAR a[16] = L"old", b[16] = L"old";
        SplitAtComma(c.text, a, c.cap, b, c.cap);
        EXPECT_STREQ(a, c.first) << c.text;
        EXPECT_STREQ(b, c.second) << c.text;
    }
    WCHAR a[4] = L"old";
    SplitAtComma(NULL, a, 4, NULL, 0);
    EXPECT_STREQ(a, L"old") << "a NULL text changes nothing";
}

TEST(AllocStr, CopyAndAppend) {
    WCHAR* p = AllocStrCopy(L"Tray");
    ASSERT_TRUE(p);
    EXPECT_STREQ(p, L"Tray");
    // After a successful append only the returned pointer may be used. When the result is NULL the
    // old text still belongs to the caller, so the failing call below does not assign to p, which
    // would lose it.
    p = AllocStrAppend(p, L" 1");
    ASSERT_TRUE(p);
    EXPECT_STREQ(p, L"Tray 1");
    EXPECT_EQ(AllocStrAppend(p, NULL), nullptr) << "nothing is freed without both texts";
    EXPECT_STREQ(p, L"Tray 1");
    LocalFree(p);
    EXPECT_EQ(AllocStrCopy(NULL), nullptr);
    EXPECT_EQ(AllocStrAppend(NULL, L"x"), nullptr);
}

std::vector<std::wstring> g_Opened;
// Takes the place of ShellExecuteW, checks the fixed arguments and records the file. It returns 42
// because the shell reports success with a value above 32.
HINSTANCE WINAPI FakeShell(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR params, LPCWSTR, INT show) {
    EXPECT_STREQ(verb, L"open");
    EXPECT_EQ(params, nullptr);
    EXPECT_EQ(show, SW_SHOW);
    g_Opened.push_back(file);
    return (HINSTANCE)42;
}
HINSTANCE WINAPI FailingShell(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT) { return (HINSTANCE)2; }

TEST(OpenUrl, OnlyWebAddressesReachTheShell) {
    g_Opened.clear();
    SetShellExecuteSeam(FakeShell);
    EXPECT_TRUE(OpenUrlInShell(NULL, L"http://192.168.0.10/"));
    EXPECT_TRUE(OpenUrlInShell(NULL, L"HTTPS://printer.example"));
    EXPECT_FALSE(OpenUrlInShell(NULL, L"C:\\Windows\\system32\\cmd.exe"));
    EXPECT_FALSE(OpenUrlInShell(NULL, L"file://c:/boot.ini"));
    EXPECT_FALSE(OpenUrlInShell(NULL, L"http://"));
    EXPECT_FALSE(OpenUrlInShell(NULL, NULL));
    // The exact list shows that the refused texts never reached the shell and that the accepted
    // ones arrived unchanged, capitals included.
    EXPECT_EQ(g_Opened, (std::vector<std::wstring>{L"http://192.168.0.10/", L"HTTPS://printer.example"}));
    SetShellExecuteSeam(FailingShell);
    EXPECT_FALSE(OpenUrlInShell(NULL, L"http://host/")) << "a shell result of 32 or less fails";
    SetShellExecuteSeam(NULL);
}

TEST(DIBPalette, EntriesFromTheColourTable) {
    // With biClrUsed at 0 the depth sets the count, so 4 bits give 16 entries. A count other than
    // 0 wins over the depth: 8 bits with 3 used give 3.
    struct { WORD bits; DWORD used; int entries; } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 3, 3}};
    for (auto& c : cases) {
        std::vector<BYTE> buf(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        BITMAPINFOHEADER* bih = (BITMAPINFOHEADER*)buf.data();
        bih->biSize = sizeof(*bih);
        bih->biBitCount = c.bits;
        bih->biClrUsed = c.used;
        RGBQUAD* q = (RGBQUAD*)(bih + 1);
        // RGBQUAD stores blue first, so entry 2 has blue 2, green 253 and red 1. The unequal parts
        // would reveal a palette with red and blue swapped.
        for (int i = 0; i < 256; i++) q[i] = {(BYTE)i, (BYTE)(255 - i), (BYTE)(i / 2), 0};
        HPALETTE h = CreateDIBPalette(bih);
        ASSERT_TRUE(h) << c.bits;
        PALETTEENTRY pe[256];
        EXPECT_EQ((int)GetPaletteEntries(h, 0, 256, pe), c.entries) << c.bits;
        int last = c.entries - 1;
        EXPECT_EQ(pe[last].peRed, q[last].rgbRed);
        EXPECT_EQ(pe[last].peGreen, q[last].rgbGreen);
        EXPECT_EQ(pe[last].peBlue, q[last].rgbBlue);
        DeleteObject(h);
    }
    EXPECT_EQ(CreateDIBPalette(NULL), nullptr);
}

TEST(OvlFormLocation, ModelKeywordOrDefault) {
    // The third row stays zeroed and ends the list.
    OPTROW272 rows[3] = {};
    lstrcpyA(rows[0].hdr.szKeyword, "Ovl_HDD");
    rows[0].hdr.dwValue = 2;
    lstrcpyA(rows[1].hdr.szKeyword, "Ovl_Host");
    rows[1].hdr.dwValue = 5;
    CAPSBLOCK caps = {};
    caps.OvlForm_LocationList = rows;
    CAPSBLOCK* saved = g_CapsBlock;
    g_CapsBlock = &caps;
    DWORD v = 0;
    EXPECT_TRUE(FindOvlFormLocation("Ovl_Host", &v));
    EXPECT_EQ(v, 5u);
    EXPECT_FALSE(FindOvlFormLocation("ovl_host", &v)) << "keywords compare exactly";
    EXPECT_EQ(v, g_DefaultOEMDev.dwOvlSrcType);
    g_CapsBlock = NULL;
    // A value that is neither a row's nor left from before, to show that the default is written
    // even without a caps block.
    v = 77;
    EXPECT_FALSE(FindOvlFormLocation("Ovl_HDD", &v));
    EXPECT_EQ(v, g_DefaultOEMDev.dwOvlSrcType);
    g_CapsBlock = saved;
    EXPECT_FALSE(IsColorProfileSectionEnabled());
}

TEST(ImageLibrary, WithoutItResourceHelpersGiveNothing) {
    HINSTANCE saved = GetImgResInst();
    SetImgResInst(NULL);
    WCHAR buf[8] = L"old";
    EXPECT_EQ(LoadDuplexStrSimplex(0, buf, 8), 0);
    EXPECT_STREQ(buf, L"");
    HIMAGELIST h = CreateListIconImageList();
    // The list is valid but empty, and the caller has to destroy it.
    ASSERT_TRUE(h);
    EXPECT_EQ(ImageList_GetImageCount(h), 0);
    ImageList_Destroy(h);
    SetImgResInst(saved);
}

}  // namespace
