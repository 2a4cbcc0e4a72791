// The table loaders of the model description: display strings, option
// texts, file-ordered option tables, numbered texts and ranges.
#include <gtest/gtest.h>

#include "core/model/errmsg.h"
#include "tests/model/model_fixture.h"

using namespace qnvw;
using modeltest::Narrow;
using modeltest::OpenFixture;
using modeltest::Repeat;

namespace {

TEST(LoadDispStrTable, FirstRowOfAKeyTakesTheLastRecordOfIt) {
    DISPSTRREC table[] = {
        {{100}, {}, "Prop_Basic"},
        {{1001}, {}, "PaperSize"},
        {{1002}, {}, "PaperSize"},
        {{1003}, {}, "Copies"},
        {{1004}, {}, "Collate"},
        {},
    };
    lstrcpyW(table[4].szText, L"Built-in");
    File f;
    Section& s = AddSection(f, "Property_1");
    AddString(s, "prop_basic", "Paper");          // keys compare without case
    AddString(s, "PaperSize", "Size:");
    AddString(s, "PaperSize", "Paper size:");     // a later record wins
    AddString(s, "Copies", Repeat('c', 60));      // cut to 47
    AddString(s, "Collate", "");                  // empty keeps the built-in text
    AddString(s, "Unknown", "ignored");
    OpenFixture fx(f);
    ASSERT_NE(fx.ctx, nullptr);
    ASSERT_TRUE(LoadDispStrTable(fx.ctx, "Property_1", table));
    EXPECT_EQ(Narrow(table[0].szText), "Paper");
    EXPECT_EQ(Narrow(table[1].szText), "Paper size:");
    EXPECT_EQ(Narrow(table[2].szText), "") << "only the first row of a key gets text";
    EXPECT_EQ(Narrow(table[3].szText), Repeat('c', 47));
    EXPECT_EQ(Narrow(table[4].szText), "Built-in");

    EXPECT_FALSE(LoadDispStrTable(fx.ctx, "Property_12", table)) << "missing section";
    EXPECT_EQ(Narrow(table[0].szText), "Paper");
}

TEST(LoadOptTableText, TextsAreCutToWhatTheRowHolds) {
    OPTTBLREC rows144[] = {{{144, "A", 0}}, {{144, "B", 1}}, {{144}}};
    OPTROW240 rows240[] = {{{240, "A", 0}}, {{240, "B", 1}}, {{240}}};
    OPTROW288 rows288[] = {{{288, "A", 0}}, {{288}}};
    OPTROW146 rows146[] = {{{146, "A", 0}, {}, {0x1234}}, {{146}}};
    OPTROW48 rows48[] = {{{48, "A", 0}}, {{48}}};
    lstrcpyA(rows240[0].szExtra, "device text");
    rows288[0].Pos[0].dwReplace = 5;
    lstrcpyW(rows144[1].szText, L"Built-in B");
    File f;
    Section& s = AddSection(f, "Opt");
    AddString(s, "a", Repeat('x', 60));
    AddString(s, "C", "no such row");
    OpenFixture fx(f);
    ASSERT_TRUE(LoadOptTableText(fx.ctx, "Opt", rows144, sizeof(OPTTBLREC)));
    EXPECT_EQ(Narrow(rows144[0].szText), Repeat('x', 47)) << "144-byte row";
    EXPECT_EQ(Narrow(rows144[1].szText), "Built-in B") << "row the file does not name";
    // The longer rows hold 32 characters of text before their extra text
    // and positions, which the text never overwrites.
    ASSERT_TRUE(LoadOptTableText(fx.ctx, "Opt", rows240, sizeof(OPTROW240)));
    EXPECT_EQ(Narrow(rows240[0].szText), Repeat('x', 31)) << "240-byte row";
    EXPECT_STREQ(rows240[0].szExtra, "device text");
    ASSERT_TRUE(LoadOptTableText(fx.ctx, "Opt", rows288, sizeof(OPTROW288)));
    EXPECT_EQ(Narrow(rows288[0].szText), Repeat('x', 31)) << "288-byte row";
    EXPECT_EQ(rows288[0].Pos[0].dwReplace, 5u);
    ASSERT_TRUE(LoadOptTableText(fx.ctx, "Opt", rows146, sizeof(OPTROW146)));
    EXPECT_EQ(Narrow(rows146[0].szText), Repeat('x', 47));
    EXPECT_EQ(rows146[0].wHostStringId, 0x1234) << "the text never reaches the row's last field";
    ASSERT_TRUE(LoadOptTableText(fx.ctx, "Opt", rows48, sizeof(OPTROW48)));
    EXPECT_EQ(rows48[1].hdr.dwSize, 48u) << "a row without text is left whole";
    EXPECT_FALSE(LoadOptTableText(fx.ctx, "Opt", NULL, sizeof(OPTTBLREC)));
    EXPECT_FALSE(LoadOptTableText(fx.ctx, "Missing", rows144, sizeof(OPTTBLREC)));
}

TEST(LoadOptTableText2, KeepsTheListedRowsInFileOrder) {
    OPTTBLREC rows[] = {
        {{144, "One", 1}}, {{144, "Two", 2}}, {{144, "Three", 3}}, {{144, "Four", 4}}, {{144, "Five", 5}}, {{144}},
    };
    File f;
    Section& s = AddSection(f, "Order");
    AddString(s, "Four", "Fourth");
    AddString(s, "Nothing", "matches no row");
    AddString(s, "two", "Second");
    OpenFixture fx(f);
    ASSERT_TRUE(LoadOptTableText2(fx.ctx, "Order", rows, sizeof(OPTTBLREC)));
    ASSERT_EQ(CountOptRows(rows, sizeof(OPTTBLREC)), 2u);
    EXPECT_STREQ(rows[0].hdr.szKeyword, "Four");
    EXPECT_EQ(rows[0].hdr.dwValue, 4u);
    EXPECT_EQ(Narrow(rows[0].szText), "Fourth");
    EXPECT_STREQ(rows[1].hdr.szKeyword, "Two");
    EXPECT_EQ(Narrow(rows[1].szText), "Second");
    EXPECT_EQ(rows[2].hdr.szKeyword[0], 0);

    OPTTBLREC untouched[] = {{{144, "One", 1}}, {{144}}};
    EXPECT_FALSE(LoadOptTableText2(fx.ctx, "Missing", untouched, sizeof(OPTTBLREC)));
    EXPECT_STREQ(untouched[0].hdr.szKeyword, "One");
}

TEST(LoadIndexedStrs, KeysNameTheirRecordsWithinTheBlock) {
    static WCHAR block[MSG_RECORDS * MSG_RECLEN];
    ZeroMemory(block, sizeof(block));
    File f;
    Section& s = AddSection(f, "MessageStr");
    AddString(s, "12", "twelve");
    AddString(s, "x", "no digit");
    AddString(s, "1000", "too big");
    AddString(s, "999", "too big");
    AddString(s, "MSG998", "last");
    AddString(s, "123456789012", "twelve digits");
    AddString(s, "-5", "minus five");
    AddString(s, "MSG007", "seven");
    AddString(s, "MSG007", "");                    // empty text keeps it
    AddString(s, "30", Repeat('m', 290));
    OpenFixture fx(f);
    ASSERT_TRUE(LoadIndexedStrs(fx.ctx, "MessageStr", block, MSG_RECLEN));
    auto rec = [&](int n) { return Narrow(block + n * MSG_RECLEN); };
    EXPECT_EQ(rec(12), "twelve");
    EXPECT_EQ(rec(0), "no digit");
    EXPECT_EQ(rec(998), "last");
    EXPECT_EQ(rec(5), "minus five") << "a sign before the digits is not part of the number";
    EXPECT_EQ(rec(7), "seven");
    EXPECT_EQ(rec(30), Repeat('m', 289));
    int filled = 0;
    for (int n = 0; n < MSG_RECORDS; n++)
        filled += block[n * MSG_RECLEN] != 0;
    EXPECT_EQ(filled, 6) << "1000, 999 and the twelve-digit key fill nothing";
    EXPECT_FALSE(LoadIndexedStrs(fx.ctx, "HintStr", block, MSG_RECLEN));
}

TEST(LoadRangePair, ReadsMinimumAndMaximum) {
    File f;
    Section& r = AddSection(f, "ImgShiftPrn_FrontH", Layout::Range);
    r.nMin = -50;
    r.nMax = 50;
    Section& d = AddSection(f, "DivideFinish", Layout::Range);
    d.nMin = 2;
    d.nMax = 99;
    OpenFixture fx(f);
    LONG nMin = 7, nMax = 7;
    ASSERT_TRUE(LoadRangePair(fx.ctx, "ImgShiftPrn_FrontH", &nMin, &nMax));
    EXPECT_EQ(nMin, -50);
    EXPECT_EQ(nMax, 50);
    nMin = nMax = 7;
    EXPECT_FALSE(LoadRangePair(fx.ctx, "BindShift_Front", &nMin, &nMax));
    EXPECT_EQ(nMin, 7);

    RANGELIMIT saved[RANGE_COUNT];
    CopyMemory(saved, g_RangeLimits, sizeof(saved));
    LoadRangeLimits(fx.ctx, 0, RANGE_COUNT - 1);
    EXPECT_EQ(g_RangeLimits[RANGE_ImgShiftPrn_FrontH].nMin, -500) << "millimetres times 10";
    EXPECT_EQ(g_RangeLimits[RANGE_ImgShiftPrn_FrontH].nMax, 500);
    EXPECT_EQ(g_RangeLimits[RANGE_DivideFinish].nMin, 2);
    EXPECT_EQ(g_RangeLimits[RANGE_DivideFinish].nMax, 99);
    EXPECT_EQ(g_RangeLimits[RANGE_BindShift_Front].nMax, 50) << "built-in value stays";
    CopyMemory(g_RangeLimits, saved, sizeof(saved));
}

TEST(CopyOptRowsWhole, StopsAtTheTargetsRowsAndTheSourceEnd) {
    OPTROW146 from[] = {{{146, "2up", 1}, {}, {10}}, {{146, "4up", 2}, {}, {20}}, {{146}}};
    OPTROW146 to[] = {{{146, "a", 0}}, {{146, "b", 0}}, {{146, "c", 0}}, {{146}}};
    lstrcpyW(from[1].szText, L"Four");
    CopyOptRowsWhole(from, 1, to, CountOptRows(to, sizeof(OPTROW146)), sizeof(OPTROW146));
    EXPECT_STREQ(to[0].hdr.szKeyword, "4up");
    EXPECT_EQ(Narrow(to[0].szText), "Four");
    EXPECT_EQ(to[0].wHostStringId, 20);
    EXPECT_STREQ(to[1].hdr.szKeyword, "b") << "nothing past the source's end row";
}

}  // namespace

namespace {

// The colour-adjustment tables are read only when the model offers the
// colour adjustment dialog.
TEST(ColorAdjustTables, FollowTheModelSwitch) {
    rig::StagedFolder folder(0);
    qnvw::File f;
    qnvw::Section& fs = qnvw::AddSection(f, "FeatureSetting", qnvw::Layout::KvArray);
    fs.kv = {{"Dlg_ColorAdjust", "Disable"}};
    qnvw::AddString(qnvw::AddSection(f, "Dlg_ColorAdjust"), "ColAdj_ColMatching", "Colour Matching");
    ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", qnvw::Build(f)));
    HMODULE staged = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(staged, nullptr);
    SetDllInstance(staged);
    g_DispColAdjColMatching[0].szText[0] = 0;
    LoadModelDescFile(staged);
    ASSERT_NE(g_CapsBlock, nullptr);
    EXPECT_EQ(g_CapsBlock->Dlg_ColorAdjust, 0u);
    EXPECT_EQ(Narrow(g_DispColAdjColMatching[0].szText), "");
    FreeModelData();
    FreeZazodovErrMsgTable();
    SetDllInstance(NULL);
    FreeLibrary(staged);
}

}  // namespace

namespace {

TEST(CopyDispTextsToOptRows, OnlyCaptionLessRowsWithTextCopy) {
    DISPSTRREC disp[] = {
        {{0}, {}, "Dlg_PerPageSetting"},
        {{DISPSTR_NOCTL}, {}, "PrintType_Simplex"},
        {{1234}, {}, "PrintType_Duplex"},          // a control caption
        {{DISPSTR_NOCTL}, {}, "PrintType_Tab"},    // no text
        {},
    };
    lstrcpyW(disp[1].szText, L"One-sided printing of every page, always");
    lstrcpyW(disp[2].szText, L"Two-sided");
    OPTROW240 rows[] = {{{240, "PrintType_Simplex", 0}}, {{240, "PrintType_Duplex", 1}}, {{240, "PrintType_Tab", 2}}, {{240}}};
    lstrcpyW(rows[2].szText, L"Tab");
    CopyDispTextsToOptRows(disp, rows, sizeof(OPTROW240));
    EXPECT_EQ(Narrow(rows[0].szText), "One-sided printing of every pag") << "cut to what a 240-byte row holds";
    EXPECT_EQ(Narrow(rows[1].szText), "");
    EXPECT_EQ(Narrow(rows[2].szText), "Tab");
}

}  // namespace
