// The capability block's option lists and the media-type lists over fixture description files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "tests/devmode/fixtures.h"
#include "tests/support/rig.h"

using namespace qnvw;

namespace {

// A fixture file opened with an empty capability block beside it.
struct Model {
    rig::FixtureFile file;
    QNVCTX* ctx;
    CAPSBLOCK* caps;
    explicit Model(const File& f)
        : file(Build(f)), ctx(QNV_Open(file.path.c_str())),
          caps((CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK))) {}
    ~Model() {
        FreeCapsBlock(caps);
        QNV_Close(ctx);
    }
};

std::string Repeat(char c, size_t n) { return std::string(n, c); }

TEST(OptionLists, PaperListCutsKeywordsAndExtraTextsToTheirFields) {
    File f;
    Section& s = AddSection(f, "PaperSize", Layout::Records);
    fx::Paper(s, "A4", 9, 2100, 2970, 43, "A4 (210 x 297 mm)");
    Record& user = fx::Paper(s, "UserPaper", 256, 900, 1480, 50);
    PutU32(user, 32, 3200);
    PutU32(user, 36, 12000);
    Record& longer = fx::Paper(s, Repeat('K', 40), 11, 1, 2);
    PutStr8(longer, 312, 128, Repeat('x', 128));   // no terminator in the record
    Model m(f);
    LoadModelLists(m.ctx, m.caps);

    PAPERSIZEROW* rows = m.caps->PaperSizeList;
    ASSERT_NE(rows, nullptr);
    EXPECT_STREQ(rows[0].hdr.szKeyword, "A4");
    EXPECT_EQ(rows[0].hdr.dwSize, 1004u);
    EXPECT_EQ(rows[0].hdr.dwValue, 9u);
    EXPECT_EQ(rows[0].hdr.wIconId, OPTROW_ICON_WARNING);
    EXPECT_STREQ(rows[0].szName, L"A4 (210 x 297 mm)");
    EXPECT_STREQ(rows[0].szNameCopy, L"A4 (210 x 297 mm)");
    EXPECT_EQ(rows[0].dwWidth, 2100u);
    EXPECT_EQ(rows[0].dwMargin[2], 43u);
    EXPECT_EQ(std::string(rows[2].hdr.szKeyword), Repeat('K', 31));
    EXPECT_EQ(std::string(rows[2].szExtra), Repeat('x', 127));
    EXPECT_EQ(rows[3].hdr.szKeyword[0], 0);
    EXPECT_EQ(rows[3].hdr.dwSize, 1004u) << "the end row carries the row size";

    EXPECT_EQ(m.caps->CustomWidthMin, 900u);
    EXPECT_EQ(m.caps->CustomLengthMin, 1480u);
    EXPECT_EQ(m.caps->CustomWidthMax, 3200u);
    EXPECT_EQ(m.caps->CustomLengthMax, 12000u);
    EXPECT_EQ(m.caps->ModelMargins[0], 50u);
}

TEST(OptionLists, PaperDeviceFlagNeedsNameValuesAndText) {
    struct Case { const char* what; const char* name; uint32_t v[3]; const char* text; DWORD flag; } cases[] = {
        {"all present", "DEV_A4", {1, 2, 3}, "A4 on the device", 1},
        {"a value missing", "DEV_A4", {1, 0, 3}, "A4 on the device", 0},
        {"no name", "", {1, 2, 3}, "A4 on the device", 0},
        {"no text", "DEV_A4", {1, 2, 3}, "", 0},
    };
    for (const Case& c : cases) {
        File f;
        Section& s = AddSection(f, "PaperSize", Layout::Records);
        Record& r = fx::Paper(s, "A4", 9, 2100, 2970);
        PutStr8(r, 448, 32, c.name);
        for (int i = 0; i < 3; i++) PutU32(r, 480 + 4 * i, c.v[i]);
        PutStr8(r, 492, 128, c.text);
        Model m(f);
        LoadModelLists(m.ctx, m.caps);
        ASSERT_NE(m.caps->PaperSizeList, nullptr) << c.what;
        EXPECT_EQ(m.caps->PaperSizeList[0].dwDevFlag, c.flag) << c.what;
    }
}

TEST(OptionLists, PaperListWithoutUserPaperLeavesTheCustomLimitsZero) {
    File f;
    fx::Paper(AddSection(f, "PaperSize", Layout::Records), "A4", 9, 2100, 2970, 43);
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    ASSERT_NE(m.caps->PaperSizeList, nullptr);
    EXPECT_EQ(m.caps->CustomWidthMax, 0u);
    EXPECT_EQ(m.caps->ModelMargins[0], 0u);
}

TEST(OptionLists, AMissingSectionLeavesTheMemberAsItWas) {
    File f;
    AddString(AddSection(f, "Other"), "k", "v");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    EXPECT_EQ(m.caps->MediaWeightList, nullptr);
    EXPECT_EQ(m.caps->FigureTypeMFP, 0u);
}

// A built file with the record count of one section replaced.
std::vector<uint8_t> WithCount(std::vector<uint8_t> bytes, const std::string& section, uint32_t count) {
    for (size_t at = 0; at + 56 <= bytes.size(); at++) {
        if (memcmp(&bytes[at], section.c_str(), section.size() + 1) != 0) continue;
        memcpy(&bytes[at + 52], &count, sizeof(count));   // the list header behind the entry
        break;
    }
    return bytes;
}

TEST(OptionLists, ACountTheFileCannotHoldLeavesTheListEmpty) {
    File f;
    Section& w = AddSection(f, "MediaWeight", Layout::Records);
    for (uint32_t i = 0; i < 3; i++) fx::Option(w, "Weight" + std::to_string(i), i, "w");
    Section& t = AddSection(f, "InTray", Layout::Records);
    fx::Tray(t, "InTray1", 257);
    AddString(AddSection(f, "MediaTypeList_Tray"), "Media_InTray1", "Tray 1 media");
    Section& all = AddSection(f, "ALL_InTray", Layout::Records);
    fx::Tray(all, "InTray2", 999, 1, "", "SECOND");
    std::vector<uint8_t> bytes = Build(f);
    const uint32_t tooMany = (uint32_t)bytes.size();   // more records than bytes
    bytes = WithCount(bytes, "MediaWeight", tooMany);
    bytes = WithCount(bytes, "MediaTypeList_Tray", tooMany);
    bytes = WithCount(bytes, "ALL_InTray", tooMany);
    rig::FixtureFile file(bytes);
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    CAPSBLOCK* caps = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
    TRAYMAPREC saved = g_TrayMapTable[3];
    LoadModelLists(ctx, caps);
    EXPECT_EQ(caps->MediaWeightList, nullptr) << "not cut down to what the file holds";
    ASSERT_NE(caps->MediaTypeList_TrayList, nullptr);
    EXPECT_STREQ(caps->MediaTypeList_TrayList[0].szText, L"") << "tray media records are not walked";
    EXPECT_EQ(g_TrayMapTable[3].nTrayId, 258) << "the tray map keeps its built-in ids";
    g_TrayMapTable[3] = saved;
    FreeCapsBlock(caps);
    QNV_Close(ctx);
}

TEST(OptionLists, OptionRowsOfEachKindCarryValueTextAndExtraText) {
    File f;
    fx::Option(AddSection(f, "OutputTray", Layout::Records), "OutBin1", 257, "Centre tray", "BIN1");
    fx::Option(AddSection(f, "Folding", Layout::Records), "Fold1", 3, "Fold");
    fx::Option(AddSection(f, "Staple", Layout::Records), "Staple1", 1, "One staple");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    ASSERT_NE(m.caps->OutputTrayList, nullptr);
    EXPECT_EQ(m.caps->OutputTrayList[0].hdr.dwSize, 272u);
    EXPECT_EQ(m.caps->OutputTrayList[0].hdr.dwValue, 257u);
    EXPECT_STREQ(m.caps->OutputTrayList[0].szText, L"Centre tray");
    EXPECT_STREQ(m.caps->OutputTrayList[0].szExtra, "BIN1");
    ASSERT_NE(m.caps->FoldingList, nullptr);
    EXPECT_EQ(m.caps->FoldingList[0].hdr.wIconId, 0) << "folding rows keep icon 0";
    ASSERT_NE(m.caps->StapleList, nullptr);
    EXPECT_EQ(m.caps->StapleList[0].hdr.dwSize, 288u);
    EXPECT_EQ(m.caps->StapleList[0].hdr.wIconId, OPTROW_ICON_WARNING);
}

TEST(OptionLists, AnAbsentInputTrayEndsTheTrayListForWalkers) {
    File f;
    Section& s = AddSection(f, "InTray", Layout::Records);
    fx::Tray(s, "InTrayAuto", 7, 1, "Auto");
    fx::Tray(s, "InTray1", 257, 0, "Tray 1", "T1");
    fx::Tray(s, "InTray2", 258, 1, "Tray 2");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    INTRAYROW* rows = m.caps->InTrayList;
    ASSERT_NE(rows, nullptr);
    EXPECT_STREQ(rows[0].hdr.szKeyword, "InTrayAuto");
    EXPECT_EQ(rows[1].hdr.szKeyword[0], 0);
    EXPECT_EQ(rows[1].hdr.dwValue, 0u);
    EXPECT_STREQ(rows[1].szExtra, "T1") << "the extra text is always copied";
    EXPECT_STREQ(rows[2].hdr.szKeyword, "InTray2");
    EXPECT_EQ(rows[3].hdr.dwSize, 256u);
}

TEST(OptionLists, TrayMediaKeysFillTheTrayTheyEndWith) {
    File f;
    Section& trays = AddSection(f, "InTray", Layout::Records);
    fx::Tray(trays, "InTray1", 257);
    fx::Tray(trays, "InTray2", 258);
    Section& media = AddSection(f, "MediaTypeList_Tray");
    AddString(media, "InTray2", "only equal");   // not longer than the keyword: fills nothing
    AddString(media, "MediaTypeList_intray1", "Tray 1 media");
    AddString(media, "InTray1", "only equal");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    TRAYMEDIAROW* rows = m.caps->MediaTypeList_TrayList;
    ASSERT_NE(rows, nullptr);
    EXPECT_STREQ(rows[0].hdr.szKeyword, "MediaTypeList_intray1");
    EXPECT_STREQ(rows[0].szText, L"Tray 1 media");
    EXPECT_EQ(rows[0].hdr.dwValue, 257u);
    EXPECT_EQ(rows[0].hdr.dwSize, 112u);
    EXPECT_STREQ(rows[1].hdr.szKeyword, "InTray2");
    EXPECT_STREQ(rows[1].szText, L"");
    EXPECT_EQ(rows[2].hdr.dwSize, 112u);
}

TEST(OptionLists, LevelRowsTakeTheLastDigitOfTheirKeyword) {
    File f;
    Section& s = AddSection(f, "Smoothing_op");
    AddString(s, "Smoothing1Level", "Light");
    AddString(s, "SmoothingLevel2", "Dark");
    AddString(s, "Smoothing12", "Twelve");
    AddString(s, "SmoothingNone", "None");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    OPTTBLREC* rows = m.caps->Smoothing_opList;
    ASSERT_NE(rows, nullptr);
    const DWORD expected[] = {1, 2, 2, 0};
    for (int i = 0; i < 4; i++) EXPECT_EQ(rows[i].hdr.dwValue, expected[i]) << rows[i].hdr.szKeyword;
    EXPECT_EQ(rows[4].hdr.dwSize, 0u) << "the end row keeps size 0";
}

TEST(OptionLists, TrayColumnRowsTakeTheirIdsFromTheTrayMap) {
    File f;
    Section& s = AddSection(f, "FCoverTray");
    AddString(s, "FCover_Auto", "Same as body");
    AddString(s, "fcover_tray2", "Tray 2");
    AddString(s, "FCover_Unknown", "?");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    OPTTBLREC* rows = m.caps->FCoverTrayList;
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows[0].hdr.dwValue, 32767u);
    EXPECT_EQ(rows[1].hdr.dwValue, 258u);
    EXPECT_EQ(rows[2].hdr.dwValue, 0u);

    SHORT id = 0;
    EXPECT_TRUE(FindTrayColumnValue("PerPageListPaperSrc", "PPSLCT", &id));
    EXPECT_EQ(id, 1000);
    EXPECT_FALSE(FindTrayColumnValue("InTray", "InTray1", &id)) << "no column of that name";
    EXPECT_FALSE(FindTrayColumnValue("PIFrontCover", "FCover_Tray1", &id));
}

TEST(OptionLists, ResolutionFigureTypeAndCountry) {
    File f;
    Section& res = AddSection(f, "Resolution", Layout::Records);
    for (const char* k : {"Reso_600_4bit", "Reso_1200x2"}) {
        Record& r = AddRaw(res, 32);
        fx::Key(r, k, "text");
        PutU32(r, 20, 600);
        PutU32(r, 24, 600);
        PutU32(r, 28, 848);
    }
    Section& fig = AddSection(f, "PaperSizeFigure", Layout::KvArray);
    fig.kv = {{"Other", "x"}, {"figuretype", "mfp"}};
    AddSection(f, "Country", Layout::Value).nValue = 17;
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    RESOLUTIONROW* rows = m.caps->ResolutionList;
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows[1].hdr.dwValue, 1u) << "the value is the row index";
    EXPECT_EQ(rows[0].wValues[2], 848);
    EXPECT_EQ(rows[0].wKeywordNumber, 600);
    EXPECT_EQ(rows[1].wKeywordNumber, 1200);
    EXPECT_EQ(m.caps->FigureTypeMFP, 1u);
    EXPECT_EQ(m.caps->ModelLanguageId, 17u);
}

TEST(OptionLists, MediaTypeListsEndWithTheirUnknownRows) {
    File f;
    Section& pp = AddSection(f, "MediaPrePunched", Layout::Records);
    fx::Option(pp, "PrePunchedOFF", 0, "Off");
    Section& mt = AddSection(f, "MediaType", Layout::Records);
    fx::Tray(mt, "Plain", 257, 1, "Plain");
    AddString(AddSection(f, "MediaTypeList_Hole"), "MediaTypeList_Hole_Unknown", "Unknown");
    AddString(AddSection(f, "MediaTypeList_Type"), "MediaTypeList_Type_Unknown", "Unknown");
    Section& orient = AddSection(f, "MediaTypeList_Orient");
    AddString(orient, "MediaTypeList_Landscape", "Landscape");
    AddString(orient, "MediaTypeList_Orient_Unknown", "Unknown");
    Model m(f);
    LoadModelLists(m.ctx, m.caps);
    OPTTBLREC** lists = LoadMediaTypeLists(m.ctx, m.caps);
    ASSERT_NE(lists, nullptr);
    EXPECT_STREQ(lists[MTL_HOLE][1].hdr.szKeyword, "MediaTypeList_Hole_Unknown");
    EXPECT_EQ(lists[MTL_HOLE][1].hdr.dwValue, 255u);
    EXPECT_EQ(lists[MTL_TYPE][1].hdr.dwValue, (DWORD)-1);
    EXPECT_STREQ(lists[MTL_TYPE][0].szText, L"Plain");
    EXPECT_EQ(lists[MTL_WEIGHT][0].hdr.szKeyword[0], 0) << "no weights and no unknown text";
    EXPECT_EQ(lists[MTL_ORIENT][0].hdr.dwValue, 2u);
    EXPECT_EQ(lists[MTL_ORIENT][1].hdr.dwValue, (DWORD)-1);
    EXPECT_EQ(lists[MTL_ORIENT][2].hdr.szKeyword[0], 0);
    FreeMediaTypeLists(lists);
}

}  // namespace
