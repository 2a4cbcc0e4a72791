// Value rules of the Paper page and its dialogs: the job name's byte cut,
// the copies range text, the custom size fields in both units, the range
// message with hostile formats, the custom paper list texts and sizes, and
// the media dialog's start tray.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "core/core.h"
#include "framework/framework.h"
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"
#include "core/model/disptables.h"
#include "tests/support/rig.h"

namespace {

// Checks the text and number rules behind the Paper page by calling its functions directly, with
// no dialog open. Several tests run tables of named cases, and the user size tests put their own
// capability block and message records in place of the global ones, so limits and wording are
// fixed. The final test loads the staged model instead and checks that its display tables and
// messages are filled. User size limits are in tenths of a millimetre but custom paper sizes in
// thousandths, so the two groups' numbers differ by a factor of 100.
TEST(JobNameCut, CutsOnCharacterBoundaries) {
    // Code page 932: 0x82 is a lead byte, 0xA0 and "a" are not.
    struct Case {
        const char* name;
        std::string text;
        int want;
    } cases[] = {
        {"65 ASCII bytes", std::string(65, 'a'), 64},
        {"64 ASCII bytes stay", std::string(64, 'a'), 64},
        {"lead byte at byte 64", std::string(63, 'a') + "\x82\xA0" + "b", 63},
        {"double-byte pair ends at byte 64", std::string(62, 'a') + "\x82\xA0" + "bb", 64},
        {"pairs all along", [] { std::string s; for (int i = 0; i < 40; i++) s += "\x82\xA0"; return s; }(), 64},
        {"pairs after one byte", [] { std::string s = "a"; for (int i = 0; i < 40; i++) s += "\x82\xA0"; return s; }(),
         63},
        {"lone lead byte at the end", std::string(10, 'a') + "\x82", 11},
    };
    for (const Case& c : cases) {
        // A writable copy with its own terminator, because the cut is made in place.
        std::vector<char> buf(c.text.begin(), c.text.end());
        buf.push_back(0);
        // The limit of 64 leaves out the terminator. A character that would cross it is dropped
        // whole: one byte and 31 pairs make 63, and the next pair would end at 65, so 63 bytes
        // stay.
        int n = CutAnsiTextToBytes(buf.data(), 64, 932);
        EXPECT_EQ(n, c.want) << c.name;
        EXPECT_EQ((int)strlen(buf.data()), c.want) << c.name;
        // Walking the kept text character by character ends exactly at its end.
        int pos = 0;
        while (pos < n) pos += IsDBCSLeadByteEx(932, (BYTE)buf[pos]) && buf[pos + 1] ? 2 : 1;
        EXPECT_EQ(pos, n) << c.name;
    }
}

TEST(CopiesRangeText, FormatsTheRowOrTheBracketedPair) {
    DISPSTRREC table[4] = {};
    // Row 0 belongs to a control and must be passed over; row 1 qualifies through DISPSTR_NOCTL.
    table[0].dwCtlIds[0] = 100;
    strcpy(table[0].szKey, "Prop_Basic");
    table[1].dwCtlIds[0] = DISPSTR_NOCTL;
    strcpy(table[1].szKey, "CopiesRange");
    WCHAR out[64];
    ASSERT_TRUE(FormatCopiesRangeText(table, 1, 999, out, 64));
    EXPECT_STREQ(out, L"[1...999]") << "empty row text";
    lstrcpyW(table[1].szText, L"(%d to %d)");
    FormatCopiesRangeText(table, 1, 9999, out, 64);
    EXPECT_STREQ(out, L"(1 to 9999)");
    // A hostile text: only the two number conversions are honoured.
    lstrcpyW(table[1].szText, L"%s%n%x%d%d%d%ls");
    FormatCopiesRangeText(table, 1, 9999, out, 64);
    // The first two %d take 1 and 9999, which run together as 19999; the third %d and the other
    // conversions stay as plain text.
    EXPECT_STREQ(out, L"%s%n%x19999%d%ls");
    // A row with a control id is not the range row.
    table[1].dwCtlIds[0] = 1126;
    EXPECT_FALSE(FormatCopiesRangeText(table, 1, 9, out, 64));
    // A refused call empties the buffer, so the text of the call before does not linger.
    EXPECT_STREQ(out, L"");
}

TEST(FormatMsgTexts, HonoursOnlyTheTwoTextConversionsAndStaysInTheBuffer) {
    WCHAR out[32];
    FormatMsgTexts(out, 32, L"Name \"%s\" (%ls) %s %d %n %%", L"A4 wide", L"x");
    // The first %s and the %ls use up the two arguments, the next %s stays as written, and %%
    // becomes a single %.
    EXPECT_STREQ(out, L"Name \"A4 wide\" (x) %s %d %n %");
    std::wstring longText(500, L'x');
    WCHAR small[16];
    for (WCHAR& c : small) c = L'#';
    // The size passed is 12 although the array holds 16, so an overrun would land on the # marks
    // and be seen.
    FormatMsgTexts(small, 12, L"%s%s", longText.c_str(), longText.c_str());
    EXPECT_EQ(lstrlenW(small), 11);
    EXPECT_EQ(small[12], L'#') << "nothing written past the buffer";
    // A NULL argument counts as empty text but still uses up its conversion, so "b" goes to the
    // second one.
    FormatMsgTexts(out, 32, L"%s|%s", NULL, L"b");
    EXPECT_STREQ(out, L"|b");
}

// A capability block of the test's own with the limits of a case.
class UserSize : public ::testing::Test {
protected:
    CAPSBLOCK caps = {};
    CAPSBLOCK* saved = NULL;
    void SetUp() override {
        saved = g_CapsBlock;
        // Tenths of a millimetre: 984 is 98.4 mm.
        caps.CustomWidthMin = 984;
        caps.CustomWidthMax = 3200;
        caps.CustomLengthMin = 1480;
        caps.CustomLengthMax = 4576;
        g_CapsBlock = &caps;
        FreeMessageBlocks();
        AllocMessageBlocks();
    }
    void TearDown() override {
        FreeMessageBlocks();
        // caps dies with the fixture, so the global pointer must not go on pointing to it.
        g_CapsBlock = saved;
    }
    // Overwrites record n of the message block; lstrcpynW cuts the text to MSG_RECLEN - 1
    // characters and terminates it.
    void Put(int n, const wchar_t* text) {
        HGLOBAL h = GetMessageStrBlock();
        MSGSTRREC* p = (MSGSTRREC*)GlobalLock(h);
        lstrcpynW(p[n].szText, text, MSG_RECLEN);
        GlobalUnlock(h);
    }
};

TEST_F(UserSize, ReadsTextsInBothUnits) {
    struct Case {
        const char* name;
        BOOL inch, figure, clamp, length;
        const wchar_t* text;
        BOOL ok;
        // mm is in tenths; in is in hundredths of an inch, or thousandths with the figure switch.
        // 8.27 inch is 210.058 mm and gives 2101, and 210.5 mm with the switch gives 8287.
        LONG mm, in;
    } cases[] = {
        {"98 mm stands for the 98.4 mm minimum", 0, 0, 0, 0, L"98", 1, 984, 387},
        {"whole millimetres", 0, 0, 0, 0, L"210", 1, 2100, 827},
        {"97 mm is below", 0, 0, 0, 0, L"97", 0, 0, 0},
        {"97 mm clamped", 0, 0, 1, 0, L"97", 1, 984, 387},
        {"458 mm stands for the 457.6 mm maximum", 0, 0, 0, 1, L"458", 1, 4576, 1802},
        {"empty", 0, 0, 1, 0, L"", 0, 0, 0},
        {"8.27 inch", 1, 0, 0, 0, L"8.27", 1, 2101, 827},
        {"inch clamped to the inward maximum", 1, 0, 1, 0, L"20", 1, 3198, 1259},
        {"inch below", 1, 0, 0, 0, L"3.87", 0, 0, 0},
        {"tenths with the figure switch", 0, 1, 0, 0, L"210.5", 1, 2105, 8287},
        {"thousandths of an inch", 1, 1, 0, 0, L"8.268", 1, 2100, 8268},
    };
    for (const Case& c : cases) {
        USERSIZERANGE r;
        // Fetched per case, since the length flag and the figure switch both select the limits.
        GetUserSizeRange(c.length, c.figure, &r);
        LONG mm = 0, in = 0;
        EXPECT_EQ(ReadUserSizeText(c.text, c.inch, c.figure, &r, c.clamp, &mm, &in), c.ok) << c.name;
        // The numbers are compared only for accepted texts; the zeros in the refused rows are not
        // expectations.
        if (c.ok) {
            EXPECT_EQ(mm, c.mm) << c.name;
            EXPECT_EQ(in, c.in) << c.name;
        }
    }
}

TEST_F(UserSize, RangeTextsAndMessage) {
    USERSIZERANGE r;
    GetUserSizeRange(FALSE, FALSE, &r);
    // Both inch limits round inward so that they stay within the millimetre limits: 98.4 / 25.4 is
    // 3.874, which gives 388, and 320 / 25.4 is 12.598, which gives 1259.
    EXPECT_EQ(r.nMinInch, 388) << "3.874 inch rounded up";
    EXPECT_EQ(r.nMaxInch, 1259) << "12.598 inch rounded down";
    WCHAR out[600];
    FormatUserSizeRangeText(&r, FALSE, FALSE, out, 64);
    EXPECT_STREQ(out, L"mm [98...320]");
    FormatUserSizeRangeText(&r, TRUE, FALSE, out, 64);
    EXPECT_STREQ(out, L"inch [3.88...12.59]");
    GetUserSizeRange(FALSE, TRUE, &r);
    FormatUserSizeRangeText(&r, FALSE, TRUE, out, 64);
    EXPECT_STREQ(out, L"mm [98.4...320.0]");

    // The record holds a backslash followed by the letter n, not a line break; the built message
    // has real line breaks there.
    Put(2, L"Out of range.\\n");
    Put(12, L"Width: %s to %s mm");
    BuildUserSizeRangeMessage(FALSE, FALSE, FALSE, out, 600);
    // The minimum is shown rounded with the exact value in brackets, as 98 is not 98.4; 320 is
    // exact and stands alone.
    EXPECT_STREQ(out, L"Out of range. \n\n\nWidth: 98(98.4) to 320 mm");
    Put(15, L"Length: %s to %s inch");
    BuildUserSizeRangeMessage(TRUE, TRUE, FALSE, out, 600);
    // Rounded inward again: 148.0 mm is 5.827 inch and becomes 5.83, 457.6 mm is 18.016 inch and
    // becomes 18.01.
    EXPECT_STREQ(out, L"Out of range. \n\n\nLength: 5.83 to 18.01 inch");
    // A hostile record: numbers and pointers are never taken from the caller.
    Put(12, L"%d %n %x %p %s %s %s %S");
    BuildUserSizeRangeMessage(FALSE, FALSE, FALSE, out, 600);
    // Only the first two %s are filled; the third, %S and the number and pointer conversions stay
    // as text.
    EXPECT_STREQ(out, L"Out of range. \n\n\n%d %n %x %p 98(98.4) 320 %s %S");
    // Record texts of full length never overrun a small buffer.
    std::wstring full(MSG_RECLEN - 1, L's');
    // Puts % before every second s, so the record becomes a run of %s from end to end.
    for (size_t i = 0; i + 1 < full.size(); i += 2) full[i] = L'%';
    Put(2, full.c_str());
    Put(12, full.c_str());
    WCHAR small[40];
    small[39] = L'#';
    // The size passed is one less than the array, which leaves the # in the last element as a
    // guard.
    BuildUserSizeRangeMessage(FALSE, FALSE, FALSE, small, 39);
    EXPECT_EQ(small[39], L'#');
    EXPECT_LE(lstrlenW(small), 38);
}

TEST(CustomPaper, ListTextsInEachUnitAndPrecision) {
    CUSTOMPAPERROW row = {};
    lstrcpyW(row.szName, L"Letter wide");
    // Thousandths of a millimetre: 215900 / 25400 is 8.5 inch. In whole millimetres 215.9 rounds
    // up to 216 and 279.4 down to 279.
    row.nWidth = 215900;
    row.nLength = 279400;
    struct Case {
        SHORT unit;
        BOOL figure;
        const wchar_t* want;
    } cases[] = {
        {1, FALSE, L"Letter wide\t(8.50 x 11.00inch)"},
        {1, TRUE, L"Letter wide\t(8.500 x 11.000inch)"},
        {0, FALSE, L"Letter wide\t(216 x 279mm)"},
        {0, TRUE, L"Letter wide\t(215.9 x 279.4mm)"},
    };
    for (const Case& c : cases) {
        row.nUnit = c.unit;
        WCHAR out[260];
        FormatCustomPaperItem(&row, c.figure, out, 260);
        EXPECT_STREQ(out, c.want) << "unit " << c.unit << " figure " << c.figure;
    }
    // A name without its terminator in the stored block is read within its field.
    for (WCHAR& ch : row.szName) ch = L'N';
    WCHAR out[260];
    FormatCustomPaperItem(&row, FALSE, out, 260);
    // The tab directly follows the name, so its position shows that CUSTOMPAPER_NAME_LEN - 1
    // characters were read from the unterminated field.
    EXPECT_EQ(std::wstring(out).find(L'\t'), (size_t)CUSTOMPAPER_NAME_LEN - 1);
    FormatCustomPaperItem(&row, FALSE, out, 8);
    EXPECT_EQ(lstrlenW(out), 7);
}

TEST(CustomPaper, SizesTypedAndShown) {
    // Limits of the ZQ8170 user paper: 90.0 to 320.0 mm wide.
    EXPECT_EQ(CustomPaperLengthFromText(L"8.50", TRUE, FALSE, 900, 3200), 215900);
    // The limits are passed in tenths of a millimetre and the result comes back in thousandths:
    // 216 mm gives 216000.
    EXPECT_EQ(CustomPaperLengthFromText(L"216", FALSE, FALSE, 900, 3200), 216000);
    EXPECT_EQ(CustomPaperLengthFromText(L"", FALSE, FALSE, 900, 3200), 0);
    // 98 lies below 98.4 but is how the minimum looks in whole millimetres, so it gives the exact
    // 98400.
    EXPECT_EQ(CustomPaperLengthFromText(L"98", FALSE, FALSE, 984, 3200), 98400) << "rounded minimum";
    EXPECT_EQ(CustomPaperLengthFromText(L"210.5", FALSE, TRUE, 900, 3200), 210500);
    // 8.50 x 11.00 inch shown in whole millimetres.
    EXPECT_EQ(CustomPaperDisplaySteps(215900, FALSE, FALSE, 900, 3200), 216);
    EXPECT_EQ(CustomPaperDisplaySteps(279400, FALSE, FALSE, 1480, 4570), 279);
    // Inches are held inside the range.
    EXPECT_EQ(CustomPaperDisplaySteps(80000, TRUE, FALSE, 900, 3200), 355) << "minimum rounded up";
    // 400 mm is held to 320 mm, or 12.598 inch, giving 1259 hundredths; 80 mm above is raised to
    // 90 mm, 3.543 inch, giving 355.
    EXPECT_EQ(CustomPaperDisplaySteps(400000, TRUE, FALSE, 900, 3200), 1259) << "maximum rounded down";

    CUSTOMPAPERROW row = {};
    row.nWidth = 210000;
    row.nLength = 297000;
    row.nImageLeft = 4000;
    row.nImageRight = 206000;
    row.nImageBottom = 293000;
    SetCustomPaperWidth(&row, 216000);
    SetCustomPaperLength(&row, 279000);
    EXPECT_EQ(row.nImageLeft, 4000);
    // The right margin is kept, not the image width: 210000 - 206000 is 4000, and 216000 - 4000 is
    // 212000. The bottom edge follows the length in the same way.
    EXPECT_EQ(row.nImageRight, 212000);
    EXPECT_EQ(row.nImageBottom, 275000);

    CUSTOMPAPERROW a = {}, b = {};
    a.nPaperId = 512;
    b.nPaperId = 514;
    const CUSTOMPAPERROW* rows[] = {&a, &b};
    // The lowest gap is taken, not the highest id plus one, which would be 515.
    EXPECT_EQ(NextFreeCustomPaperId(rows, 2), 513);
    EXPECT_EQ(NextFreeCustomPaperId(rows, 0), 512);
}

TEST(MediaStartRow, StartsOnTheFirstFreeTrayAndNeverPassesTheList) {
    // Trays: auto (7) first, then 1, 2, 3; a zero row ends the list.
    INTRAYROW list[5] = {};
    SHORT ids[] = {7, 1, 2, 3};
    for (int i = 0; i < 4; i++) {
        wsprintfA(list[i].hdr.szKeyword, "Tray%d", ids[i]);
        list[i].hdr.dwValue = ids[i];
    }
    struct Case {
        const char* name;
        SHORT page;
        // These positions count the automatic tray at 0, whereas row below leaves it out, so list
        // position 2 is row 1.
        std::vector<int> marked;   // list positions carrying the warning mark
        int row;
        SHORT tray;
    } cases[] = {
        {"page tray free", 2, {}, 1, 2},
        {"automatic tray starts at the first tray", 7, {}, 0, 1},
        {"marked page tray passed over", 2, {2}, 2, 3},
        {"every later tray marked: the first free one", 3, {3}, 0, 1},
        {"all marked: the first tray", 1, {1, 2, 3}, 0, 1},
        {"unknown page tray: the first free one", 9, {1}, 1, 2},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases, so marks from the previous one are cleared first.
        for (auto& r : list) r.hdr.dwMarkFlag = 0;
        for (int m : c.marked) list[m].hdr.dwMarkFlag = 1;
        SHORT tray = -1;
        // The search begins at the page's tray and moves on past marked ones. With tray 3 marked
        // nothing follows it, so the first free tray wins: row 0, tray 1.
        EXPECT_EQ(FindMediaStartRow(list, c.page, 7, &tray), c.row) << c.name;
        EXPECT_EQ(tray, c.tray) << c.name;
    }
    INTRAYROW onlyAuto[2] = {};
    strcpy(onlyAuto[0].hdr.szKeyword, "InTrayAuto");
    onlyAuto[0].hdr.dwValue = 7;
    SHORT tray = 0;
    // -1 tells the caller that there is no row to select.
    EXPECT_EQ(FindMediaStartRow(onlyAuto, 7, 7, &tray), -1) << "no tray besides the automatic one";
}

}  // namespace

namespace {

// The ZQ8170 model gives every row of the page's and dialogs' tables a text,
// and the messages of these dialogs.
TEST(PaperModel, EveryDisplayRowAndMessageHasItsText) {
    rig::StagedFolder folder(rig::kModelDesc);
    HMODULE staged = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(staged, nullptr);
    SetDllInstance(staged);
    FreeMessageBlocks();
    AllocMessageBlocks();
    LoadModelDescFile(staged);
    struct { const char* name; const DISPSTRREC* table; } tables[] = {
        {"Property_1", g_DispPropBasic},       {"Dlg_UserPaper", g_DispUserPaper},
        {"Dlg_MediaType", g_DispMediaType},    {"Dlg_MediaTypeAuto", g_DispMediaTypeAuto},
        {"Dlg_UserSetting", g_DispUserSetting}, {"Dlg_CustomPaper", g_DispCustomPaper},
    };
    for (auto& t : tables) {
        int rows = 0;
        // A row with an empty key ends each table.
        for (const DISPSTRREC* r = t.table; r->szKey[0]; r++, rows++)
            EXPECT_NE(r->szText[0], 0) << t.name << " row " << r->szKey;
        // Without this, an empty table would pass, because the loop above would check nothing.
        EXPECT_GT(rows, 1) << t.name;
    }
    WCHAR out[64];
    ASSERT_TRUE(FormatCopiesRangeText(g_DispPropBasic, 1, 9999, out, 64));
    EXPECT_STREQ(out, L"(1 to 9999)");
    for (int n : {1, 2, 10, 11, 12, 13, 14, 15, 156, 220, 240, 294, 295, 330}) {
        WCHAR text[MSG_RECLEN];
        LoadMessageStr(n, text, MSG_RECLEN);
        EXPECT_NE(text[0], 0) << "MessageStr " << n;
    }
    FreeModelData();
    FreeMessageBlocks();
    SetDllInstance(NULL);
    // Unloaded before folder goes out of scope, as the library file lies in that folder.
    FreeLibrary(staged);
}

}  // namespace
