// Operating-system codes, the model's language tag, the locale's default
// paper and the tab-paper defaults.
#include <gtest/gtest.h>

#include "core/devmode/defdevmode.h"
#include "core/devmode/perpagelist.h"
#include "framework/framework.h"

namespace {

// Checks defaults that the framework derives from the system version, the model and the user's
// locale. The version codes come from a plain function of three numbers, while the other results
// depend on globals. For these, CapsFixture puts a zeroed CAPSBLOCK in g_CapsBlock, a test fills
// in the fields it needs, and fake procs supply the country and the measure. Functions that write
// shared defaults are followed by a reset, so that the next test does not see their results.
TEST(OSVersionCode, ByPlatformAndVersion) {
    // NT 5.0, 5.1 and 5.2 have codes of their own, and 5.3, 6.0 and 10.0 share 4. A platform other
    // than NT gives -1 even with major version 4, and so does NT 3.51.
    struct { DWORD platform, major, minor; int expected; } cases[] = {
        {VER_PLATFORM_WIN32_NT, 4, 0, 0},       {VER_PLATFORM_WIN32_WINDOWS, 4, 10, -1},
        {VER_PLATFORM_WIN32_NT, 5, 0, 1},       {VER_PLATFORM_WIN32_NT, 5, 1, 2},
        {VER_PLATFORM_WIN32_NT, 5, 2, 3},       {VER_PLATFORM_WIN32_NT, 5, 3, 4},
        {VER_PLATFORM_WIN32_NT, 6, 0, 4},       {VER_PLATFORM_WIN32_NT, 10, 0, 4},
        {VER_PLATFORM_WIN32_NT, 3, 51, -1},
    };
    for (auto& c : cases)
        EXPECT_EQ(OSVersionCodeOf(c.platform, c.major, c.minor), c.expected)
            << c.platform << " " << c.major << "." << c.minor;
    // Wine reports Windows 7 (6.1).
    EXPECT_EQ(GetOSVersionCode(), 4);
}

// gtest makes a new fixture object for each test, so caps starts out zeroed every time. TearDown
// also clears the country proc, so a fake country does not leak into the next test.
struct CapsFixture : ::testing::Test {
    CAPSBLOCK caps = {};
    CAPSBLOCK* saved = nullptr;
    void SetUp() override {
        saved = g_CapsBlock;
        g_CapsBlock = &caps;
    }
    void TearDown() override {
        g_CapsBlock = saved;
        SetUserCountryProc(NULL);
    }
};

using LanguageTag = CapsFixture;

TEST_F(LanguageTag, ListedIdsGiveTheirTagOthersTheirHexId) {
    // An id without a tag is written as four upper-case hex digits with leading zeros, so 0xabc
    // gives "0ABC" and 0 gives "0000".
    struct { DWORD id; const wchar_t* tag; } cases[] = {
        {0x409, L"EN-US"}, {0x9, L"EN"}, {0x11, L"JA"}, {0x3A, L"MT"},
        {0x41D, L"041D"},  {0x1009, L"1009"}, {0xabc, L"0ABC"}, {0, L"0000"},
    };
    for (auto& c : cases) {
        caps.ModelLanguageId = c.id;
        EXPECT_STREQ(GetLanguageTag(), c.tag) << std::hex << c.id;
    }
    EXPECT_STREQ(FindLangTag(0x804), "ZH-CN");
    // The lookup itself has no hex fallback: 0x41D gives NULL here, although GetLanguageTag turns
    // it into "041D".
    EXPECT_EQ(FindLangTag(0x41D), nullptr);
}

// Width and length stay 0 unless a test sets them. The lists below are closed by a row with an
// empty keyword and id 0.
PAPERSIZEROW PaperRow(const char* key, DWORD id) {
    PAPERSIZEROW r = {};
    lstrcpynA(r.hdr.szKeyword, key, 32);
    r.hdr.dwValue = id;
    return r;
}

// The fake proc takes no arguments, so a test hands it the country through this global.
int g_Country;
int FakeCountry() { return g_Country; }

using LocalePaper = CapsFixture;

TEST_F(LocalePaper, LetterForCountriesOneAndTwoElseA4) {
    PAPERSIZEROW papers[] = {PaperRow("A4", 9), PaperRow("Letter", 1), PaperRow("", 0)};
    caps.PaperSizeList = papers;
    SetUserCountryProc(FakeCountry);
    struct { int country; const char* name; } cases[] = {{1, "Letter"}, {2, "Letter"}, {81, "A4"}, {0, "A4"}};
    for (auto& c : cases) {
        g_Country = c.country;
        EXPECT_EQ(GetLocaleCountry(), c.country);
        EXPECT_STREQ(GetLocaleDefPaperName(&caps), c.name) << "country " << c.country;
    }
    // A missing Letter row gives an empty name and does not fall back to the A4 row that is there.
    PAPERSIZEROW noLetter[] = {PaperRow("A4", 9), PaperRow("", 0)};
    caps.PaperSizeList = noLetter;
    g_Country = 1;
    EXPECT_STREQ(GetLocaleDefPaperName(&caps), "") << "the model has no Letter paper";
    EXPECT_STREQ(GetLocaleDefPaperName(NULL), "");
}

TEST_F(LocalePaper, DefaultImageTakesTheLocalesPaper) {
    PAPERSIZEROW papers[] = {PaperRow("A4", 9), PaperRow("Letter", 1), PaperRow("", 0)};
    papers[1].dwWidth = 2159;
    papers[1].dwLength = 2794;
    caps.PaperSizeList = papers;
    SetUserCountryProc(FakeCountry);
    // Country 1 finds the Letter row, so paper 1 and width 2159 reach the image. Country 49 finds
    // A4, whose row has no width here, so 0 must replace the 2159 left by the first case.
    struct { int country; BOOL us; int paper, width; BYTE unit; } cases[] = {
        {1, TRUE, 1, 2159, 1},
        {49, FALSE, 9, 0, 0},
    };
    for (auto& c : cases) {
        g_Country = c.country;
        SetLocaleMeasureProc(c.us ? []() -> BOOL { return TRUE; } : []() -> BOOL { return FALSE; });
        SetDefaultDModeLocale();
        EXPECT_EQ(g_DefaultOEMDev.nPaperSize, c.paper) << "country " << c.country;
        EXPECT_EQ(g_DefaultOEMDev.sizPaper.cx, c.width) << "country " << c.country;
        EXPECT_EQ(g_DefaultTabPaperSize, c.paper);
        EXPECT_EQ(g_DefaultOEMDev.byUnitInUserDefPaper, c.unit);
        EXPECT_EQ(g_DefaultOEMDev.byTABImageShiftUnit, c.unit);
    }
    // The calls above wrote to the shared default image, and papers is a local array, so the list
    // pointer is dropped and the image reset before the test returns.
    SetLocaleMeasureProc(NULL);
    caps.PaperSizeList = nullptr;
    ResetDefaultOEMDev();
}

TEST(LocaleMeasure, FollowsTheUsersLocale) {
    // Zeroed, so a failed call leaves an empty text, which does not count as "1", the system's
    // value for US measure.
    WCHAR m[4] = {0};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, m, 4);
    EXPECT_EQ(IsLocaleMeasureUS(), lstrcmpW(m, L"1") == 0);
}

TABPAPERROW TabRow(const char* key, DWORD id, DWORD cx, DWORD cy, DWORD ofs) {
    TABPAPERROW r = {};
    lstrcpynA(r.hdr.szKeyword, key, 32);
    r.hdr.dwValue = id;
    r.dwWidth = cx;
    r.dwLength = cy;
    r.dwTabOffset = ofs;
    return r;
}

// InitTabPaperDefaults overwrites the global record, so it is saved here and put back after each
// test. The test without a matching row relies on this, because it expects the built-in values.
struct TabPaperTest : CapsFixture {
    TabPaper savedTab;
    void SetUp() override {
        CapsFixture::SetUp();
        savedTab = g_DefaultTabPaper;
    }
    void TearDown() override {
        g_DefaultTabPaper = savedTab;
        g_DefaultTabPaperSize = 0;
        CapsFixture::TearDown();
    }
};

TEST_F(TabPaperTest, RowOfTheLocalesPaperGivesTheTabPaper) {
    TABPAPERROW rows[] = {TabRow("TabA4", 9, 2230, 2970, 1990), TabRow("TabLetter", 1, 2290, 2794, 2000),
                          TabRow("", 0, 0, 0, 0)};
    caps.TabPaperPaperSizeList = rows;
    // The first four numbers are the id, width, length and tab offset of the matching row. The
    // other five are not in the row and still depend on the paper: 34, 34 and 10 for paper 9, but
    // 15, 15 and 5 for paper 1.
    struct { WORD paper; LONG expected[9]; } cases[] = {
        {9, {9, 2230, 2970, 1990, 5, 34, 34, 10, 0}},
        {1, {1, 2290, 2794, 2000, 5, 15, 15, 5, 0}},
    };
    for (auto& c : cases) {
        g_DefaultTabPaperSize = c.paper;
        InitTabPaperDefaults();
        // Compares raw bytes, so TabPaper must stay nine LONGs in this order; a longer record
        // would read past the expected array.
        EXPECT_EQ(0, memcmp(&g_DefaultTabPaper, c.expected, sizeof(TabPaper))) << "paper " << c.paper;
    }
    caps.TabPaperPaperSizeList = nullptr;
}

TEST_F(TabPaperTest, NoMatchingRowKeepsTheBuiltInRecord) {
    TABPAPERROW rows[] = {TabRow("TabA4", 9, 2230, 2970, 1990), TabRow("", 0, 0, 0, 0)};
    caps.TabPaperPaperSizeList = rows;
    // No row has id 11, and the first row must not be taken instead: the width stays 2100 and does
    // not become 2230.
    g_DefaultTabPaperSize = 11;
    InitTabPaperDefaults();
    const LONG builtIn[9] = {9, 2100, 2970, 1860, 5, 34, 34, 10, 0};
    EXPECT_EQ(0, memcmp(&g_DefaultTabPaper, builtIn, sizeof(TabPaper)));
    caps.TabPaperPaperSizeList = nullptr;
}

TEST_F(TabPaperTest, TabFontFollowsTheModelLanguage) {
    caps.ModelLanguageId = 0x11;
    InitTabPaperDefaults();
    EXPECT_STREQ(g_DefaultTabFontName, L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");
    EXPECT_STREQ(g_DefaultPerPageEntry.TabText.szFontName, g_DefaultTabFontName);
    // The second run must replace the font set by the first, both in the global name and in the
    // default per-page entry.
    caps.ModelLanguageId = 0x409;
    InitTabPaperDefaults();
    EXPECT_STREQ(g_DefaultTabFontName, L"Arial");
    EXPECT_STREQ(g_DefaultPerPageEntry.TabText.szFontName, L"Arial");
}

}  // namespace
