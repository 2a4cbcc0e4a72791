// Lists rebuilt in place: colour and profile lists, destinations, the
// built-in watermarks and the staple and punch positions.
#include "tests/caps/caps_support.h"

using namespace capstest;

namespace {

// Checks the loaders that rewrite global tables, such as g_ColorSettingTable and g_DefaultWMarks,
// in place. Those tables outlive a test, so the fixture resets them before and after each one. A
// test writes sections of keywords and texts, or raw records with fields at fixed offsets, runs
// the loader and counts rows up to the first empty keyword or title. The staple and punch lists
// differ: they belong to the capability block, and LoadModelLists has to fill them before
// SetStaplePunchPos can add positions.
class DescLists : public ::testing::Test {
protected:
    // The reset before the test covers changes made outside this fixture; the one after it keeps
    // this test's rows from reaching others.
    void SetUp() override { ResetDescLists(); }
    void TearDown() override { ResetDescLists(); }
};

// Keeps the order of the rows, since a row's position can become its value. The caller may use the
// returned section to add a default key.
qnvw::Section& StringSection(qnvw::File& f, const char* name,
                             std::vector<std::pair<std::string, std::string>> rows) {
    qnvw::Section& s = qnvw::AddSection(f, name);
    for (auto& r : rows) qnvw::AddString(s, r.first, r.second);
    return s;
}

// Relies on the table ending in a row with an empty keyword; there is no other limit. Rows behind
// the first empty one are not counted.
int Rows(const OPTTBLREC* t) {
    int n = 0;
    while (t[n].hdr.szKeyword[0]) n++;
    return n;
}

TEST_F(DescLists, RowValuesFromTheKeywordOrThePosition) {
    qnvw::File f;
    StringSection(f, "ColorSetting", {{"Color_Web", "Web Pages"}, {"Color_Unknown", "Other"}});
    StringSection(f, "Text_RGBProf", {{"Text_sRGB", "sRGB"}, {"Text_AdobeRGB1998", "Adobe RGB"}});
    StringSection(f, "Graph_Halftone", {{"Graph_HalftoneImage", "Same as Image"}});
    StringSection(f, "Img_Halftone", {{"Img_HalftoneImage", "Same as Image"}, {"Img_Smooth", "Smooth"}});
    StringSection(f, "SimulationProf", {{"A", "a"}, {"B", "b"}, {"C", ""}});
    OpenFixture fx(f);
    LoadColorSettingList(fx.ctx);
    LoadColorProfileLists(fx.ctx);

    ASSERT_EQ(Rows(g_ColorSettingTable), 2);
    EXPECT_EQ(g_ColorSettingTable[0].hdr.dwValue, 5u);
    EXPECT_EQ(Narrow(g_ColorSettingTable[0].szText), "Web Pages");
    EXPECT_EQ(g_ColorSettingTable[0].hdr.dwSize, 144u);
    EXPECT_EQ(g_ColorSettingTable[0].hdr.wIconId, 0x7F03);
    // This row stands at position 1 yet gets 0, so the colour list takes its values from known
    // names and not from the position.
    EXPECT_EQ(g_ColorSettingTable[1].hdr.dwValue, 0u) << "no built-in name";

    ASSERT_EQ(Rows(g_TextRGBProfTable), 2);
    ASSERT_EQ(Rows(g_TextRGBProfAllTable), 2);
    // One Text_RGBProf section fills both tables, and the two rows fit in either.
    for (const OPTTBLREC* t : {g_TextRGBProfTable, g_TextRGBProfAllTable}) {
        EXPECT_EQ(t[0].hdr.dwValue, 1u);
        EXPECT_EQ(t[1].hdr.dwValue, 128u);
    }
    EXPECT_EQ(g_GraphHalftoneTable[0].hdr.dwValue, 4u) << "graphics-only name";
    EXPECT_EQ(g_ImgHalftoneTable[0].hdr.dwValue, 0u) << "the image column has no such name";
    EXPECT_EQ(g_ImgHalftoneTable[1].hdr.dwValue, 2u);
    ASSERT_EQ(Rows(g_SimulationProfTable), 3);
    // Here the position is the value: A, B and C get 0, 1 and 2. The empty text of C does not end
    // the list, because only the keyword marks the end.
    EXPECT_EQ(g_SimulationProfTable[2].hdr.dwValue, 2u);
    EXPECT_EQ(g_SimulationProfTable[2].szText[0], 0) << "empty text";
}

TEST_F(DescLists, MissingSections) {
    qnvw::File f;
    StringSection(f, "Other", {{"A", "a"}});
    OpenFixture fx(f);
    // Taken before the load, so the later comparison is with the rows that ResetDescLists left.
    int textRows = Rows(g_TextRGBProfAllTable);
    LoadColorProfileLists(fx.ctx);
    EXPECT_EQ(Rows(g_GraphRGBProfTable), 0) << "graphics profiles emptied";
    EXPECT_EQ(Rows(g_GraphRGBProfAllTable), 0) << "graphics profiles emptied";
    EXPECT_EQ(Rows(g_TextRGBProfAllTable), textRows) << "text profiles kept";
    // Without this, two empty tables would also pass the comparison above.
    EXPECT_GT(textRows, 0);
    EXPECT_FALSE(LoadDestinationList(fx.ctx, 1));
    EXPECT_STREQ(g_TextDestinationTable[0].hdr.szKeyword, "Text_DestAuto");
    // The kinds used are 1, 2 and 4, but they do not combine: 3 is refused, not read as 1 plus 2.
    EXPECT_FALSE(LoadDestinationList(fx.ctx, 3)) << "no such kind";
}

TEST_F(DescLists, RowsBeyondATableAreIgnored) {
    qnvw::File f;
    std::vector<std::pair<std::string, std::string>> many;
    for (int i = 0; i < 30; i++) many.push_back({"Text_sRGB" + std::to_string(i), "x"});
    StringSection(f, "Text_RGBProf", many);
    StringSection(f, "Img_Destination", {{"Img_DestAuto", "Automatic"}, {"Img_DestAuto", "Second"}});
    StringSection(f, "Graph_Destination", {{"Graph_DestOther", "Other"}});
    OpenFixture fx(f);
    LoadColorProfileLists(fx.ctx);
    // The last row stays empty as the end mark, so a table of N rows takes N - 1 of the 30
    // offered.
    EXPECT_EQ(Rows(g_TextRGBProfTable), OBJRGBPROF_SHORT_ROWS - 1);
    EXPECT_EQ(Rows(g_TextRGBProfAllTable), OBJRGBPROF_ROWS - 1);
    EXPECT_TRUE(LoadDestinationList(fx.ctx, 2));
    EXPECT_EQ(Rows(g_ImgDestinationTable), 1);
    // The second Img_DestAuto row must not overwrite the text of the first.
    EXPECT_EQ(Narrow(g_ImgDestinationTable[0].szText), "Automatic");
    // Still true although no row is filled: the result reflects that the section exists, not that
    // a keyword was known.
    EXPECT_TRUE(LoadDestinationList(fx.ctx, 4));
    EXPECT_EQ(Rows(g_GraphDestinationTable), 0) << "unknown destination leaves its row empty";
}

// Builds an 80-byte record: texts at 0, 20, 32 and 44, then style, size, colour, angle, position
// and frame up to 72, and single-byte flags from 76. Negative numbers are stored in two's
// complement, so the angle -30 becomes 0xFFE2. Byte 77 is not written, which is why bFstPg is
// expected to be 0.
void AddWatermark(qnvw::Section& s, const std::string& key, const std::string& title, uint32_t color) {
    qnvw::Record& r = qnvw::AddRaw(s, 80);
    Ref8(r, 0, key);
    Ref16(r, 20, title);
    Ref16(r, 32, "Text of " + title);
    Ref16(r, 44, "Verdana");
    qnvw::PutU16(r, 48, 3);
    qnvw::PutU16(r, 52, 60);
    qnvw::PutU32(r, 56, color);
    qnvw::PutU16(r, 60, (uint16_t)-30);
    qnvw::PutU32(r, 64, (uint32_t)-20);
    qnvw::PutU32(r, 68, 40);
    qnvw::PutU16(r, 72, 2);
    qnvw::PutU8(r, 76, 1);
    qnvw::PutU8(r, 78, 1);
}

// The index is tested before the record is read, so a table without an end record does not carry
// the loop past the array.
int WatermarkCount() {
    int n = 0;
    while (n < DEFAULT_WMARKS_MAX && g_DefaultWMarks[n].szWmkTitle[0]) n++;
    return n;
}

TEST_F(DescLists, BuiltInWatermarksStayWithoutTheSection) {
    qnvw::File f;
    StringSection(f, "Other", {{"A", "a"}});
    OpenFixture fx(f);
    Block b;
    // Set before the load, because LoadWatermarkList replaces the colours when the model is not a
    // colour one.
    b.p->ColorDevice = 1;
    LoadWatermarkList(fx.ctx, b.p);
    ASSERT_EQ(WatermarkCount(), 6);
    EXPECT_STREQ(g_DefaultWMarks[3].szKey, "WM_004");
    EXPECT_EQ(Narrow(g_DefaultWMarks[3].szWmkTitle), "DO NOT COPY");
    EXPECT_EQ(g_DefaultWMarks[3].nAngle, -45);
    EXPECT_EQ(g_DefaultWMarks[3].ptWmkPos.y, -50);
    // The end record has a size but no title, so only the title tells where the list stops.
    EXPECT_EQ(g_DefaultWMarks[6].wSize, 72) << "end record";
    // A COLORREF keeps red in its low byte, so this is pure red.
    EXPECT_EQ(g_NewWMarkTemplate.crColor, 0x0000FFu);
}

TEST_F(DescLists, TwentyFiveRecordsGiveNineteenWatermarks) {
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "Watermark", qnvw::Layout::Records);
    for (int i = 0; i < 25; i++) AddWatermark(s, "WM_1" + std::to_string(i), "Mark " + std::to_string(i), 0xFF0000);
    OpenFixture fx(f);
    Block b;
    b.p->ColorDevice = 1;
    LoadWatermarkList(fx.ctx, b.p);
    EXPECT_EQ(WatermarkCount(), 19);
    EXPECT_EQ(g_DefaultWMarks[19].szWmkTitle[0], 0) << "the end record stays empty";
    // The last record taken, number 18, with the key "WM_1" + "18". The six records after it are
    // dropped, and index 19 is left as the end.
    const WMINFO& w = g_DefaultWMarks[18];
    EXPECT_STREQ(w.szKey, "WM_118");
    EXPECT_EQ(Narrow(w.szWmkTitle), "Mark 18");
    EXPECT_EQ(Narrow(w.szWmkStr), "Text of Mark 18");
    EXPECT_EQ(Narrow(w.szFontName), "Verdana");
    EXPECT_EQ(w.nStyle, 3);
    EXPECT_EQ(w.wSize, 60);
    EXPECT_EQ(w.crColor, 0xFF0000u);
    EXPECT_EQ(w.nAngle, -30);
    EXPECT_EQ(w.ptWmkPos.x, -20);
    EXPECT_EQ(w.ptWmkPos.y, 40);
    EXPECT_EQ(w.wFrame, 2);
    EXPECT_EQ(w.bBkGrnd, 1);
    EXPECT_EQ(w.bFstPg, 0);
    EXPECT_EQ(w.bMultiStamp, 1);
}

TEST_F(DescLists, NoWatermarkEntryAndMonochromeModel) {
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "Watermark", qnvw::Layout::Records);
    AddWatermark(s, "wm_none", "None", 0xFF0000);
    AddWatermark(s, "WM_001", "One", 0xFF0000);
    AddWatermark(s, "WM_002", "Two", 0x00FF00);
    OpenFixture fx(f);
    Block b;
    // ColorDevice is 0 in the zeroed block, so both marks and the template turn to 0x808080,
    // whatever colour the file gives.
    LoadWatermarkList(fx.ctx, b.p);
    // Three records leave two marks: the key "wm_none" is skipped in any case of letters and takes
    // up no row.
    ASSERT_EQ(WatermarkCount(), 2);
    EXPECT_EQ(Narrow(g_DefaultWMarks[0].szWmkTitle), "One");
    EXPECT_EQ(g_DefaultWMarks[0].crColor, 0x808080u);
    EXPECT_EQ(g_DefaultWMarks[1].crColor, 0x808080u);
    EXPECT_EQ(g_NewWMarkTemplate.crColor, 0x808080u);

    qnvw::File only;
    AddWatermark(qnvw::AddSection(only, "Watermark", qnvw::Layout::Records), "WM_None", "None", 0);
    OpenFixture fx2(only);
    LoadWatermarkList(fx2.ctx, b.p);
    // A section that holds just the no-watermark entry empties the list; the built-in marks return
    // only when the section is missing.
    EXPECT_EQ(WatermarkCount(), 0);
}

TEST_F(DescLists, DefaultFaceOfANewWatermark) {
    qnvw::File f;
    qnvw::Section& s = StringSection(f, "WM_Font", {{"F1", "Courier New"}, {"F2", "Times New Roman"}});
    s.bHasDefault = true;
    // The default names a row by its key. "f2" finds "F2" despite the case, and that row's text
    // becomes the face name.
    s.defaultKey = "f2";
    OpenFixture fx(f);
    LoadWMFontList(fx.ctx);
    EXPECT_EQ(Narrow(g_NewWMarkTemplate.szFontName), "Times New Roman");
}

TEST_F(DescLists, StapleAndPunchPositions) {
    qnvw::File f;
    // Both sections get the same four rows, so each list also holds a keyword that belongs to the
    // other and has to be passed over.
    for (const char* name : {"Staple", "HolePunch"}) {
        qnvw::Section& s = qnvw::AddSection(f, name, qnvw::Layout::Records);
        for (const char* kw : {"Off", "TwoStaplesLeft", "onestaplelefttop", "FourHolesTop"}) {
            qnvw::Record& r = qnvw::AddRaw(s, 148);
            Ref8(r, 0, kw);
            Ref16(r, 8, kw);
        }
    }
    // Each pass loads a new block; otherwise the positions set in the first pass would still be
    // there when the second expects 0.
    for (bool fourEdges : {false, true}) {
        OpenFixture fx(f);
        Block b;
        LoadModelLists(fx.ctx, b.p);
        // Overrides what the load left, and has to come before SetStaplePunchPos, which reads it.
        b.p->BindingEdge = fourEdges;
        ASSERT_TRUE(b.p->StapleList && b.p->HolePunchList);
        EXPECT_TRUE(SetStaplePunchPos(b.p));
        const OPTROW288* st = b.p->StapleList;
        const OPTROW288* pu = b.p->HolePunchList;
        if (fourEdges) {
            EXPECT_EQ(st[1].Pos[1].dwReplace, 0u) << "four edges: no positions";
            EXPECT_EQ(pu[3].Pos[0].dwReplace, 0u);
            continue;
        }
        const STAPLEPOSGROUP& right = st[1].Pos[1];
        EXPECT_EQ(right.dwReplace, 1u);
        EXPECT_EQ(right.dwValue2, 112u);
        EXPECT_EQ(right.dwReplacement, 6u);
        EXPECT_EQ(right.dwValue4, 112u);
        EXPECT_EQ(st[1].Pos[2].dwValue4, 113u);
        EXPECT_EQ(st[2].Pos[1].dwReplace, 0u) << "keywords compare with case";
        EXPECT_EQ(st[3].Pos[0].dwReplace, 0u) << "a punch row is no staple row";
        EXPECT_EQ(pu[3].Pos[0].dwReplacement, 10u);
        EXPECT_EQ(pu[3].Pos[1].dwValue4, 123u);
        EXPECT_EQ(pu[1].Pos[1].dwReplace, 0u);
    }
}

}  // namespace
