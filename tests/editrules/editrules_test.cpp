// Edit-field rules from a description file built by the writer, applied to
// real edit controls: typing filter, validation messages with range and
// length lines, silent clamping, import checks and the load-time refusal of
// line formats with conversions they may not hold.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/modeldesc.h"
#include "framework/framework.h"
#include "tests/framework/dlgtemplate.h"
#include "tests/support/rig.h"

namespace {

// Builds a description file in memory, loads its messages and edit rules once for the suite, and
// runs the rule checks on real edit controls in a dialog made anew for each test. The constants
// are message numbers: a rule's slot holding 16 refers to the string stored as MSG016. Message
// boxes are diverted into g_box, so a test can compare caption and text or prove that no box came
// up. The unit conversion test at the end needs none of this setup.
enum : uint32_t { kCaption = 1, kRangeText = 2, kLineMM = 16, kLineIN = 17, kLengthLine = 18, kBadLine = 19,
                  kBadLength = 20, kLengthText = 3 };

// The tests reach these sections by control id: Copies is 1011, UserPaper_Width 1555, Paper_Name
// 1553, BindShift_Front 1362, ImgShiftPrn_FrontH 1258 and the shortened BindShift_Back 1365. A
// change to a rule here changes what the tests on that id expect.
std::vector<uint8_t> BuildRules() {
    qnvw::File f;
    qnvw::Section& msg = qnvw::AddSection(f, "MessageStr");
    qnvw::AddString(msg, "MSG001", "Input Error");
    // The file holds a backslash and an n as two characters. In the box they come out as a space
    // and a line break, hence the ". \n" in the expected texts.
    qnvw::AddString(msg, "MSG002", "Out of range.\\n");
    qnvw::AddString(msg, "MSG003", "Too long.\\n");
    qnvw::AddString(msg, "MSG016", "Range: %s to %s mm");
    qnvw::AddString(msg, "MSG017", "Range: %s to %s inch");
    qnvw::AddString(msg, "MSG018", "Length: %d to %d");
    qnvw::AddString(msg, "MSG019", "Range: %s to %x");
    qnvw::AddString(msg, "MSG020", "Length: %s");

    qnvw::EditRule copies;   // digits only, filtered while typing, 1..999
    copies.nMinValue = 1;
    copies.nMaxValue = 999;
    copies.nListKind[0] = 106;   // no letter is allowed
    copies.nListKind[2] = 106;   // no other character either
    // The slots are the mode, the caption, the message text, the mm line and the inch line. In
    // these tests mode 111 corrects the field without a box, 112 refuses with a message, and 114
    // switches the checks off.
    uint32_t filter[5] = {111, kCaption, kRangeText, kLineMM, kLineIN};
    std::copy(filter, filter + 5, copies.range);
    qnvw::AddEditRule(f, "Copies", copies);

    qnvw::EditRule width;    // 0.1 mm values, checked on validation, no minimum
    // 4318 tenths are 431.8 mm, the upper bound in the expected message.
    width.nMaxValue = 4318;
    width.nListKind[0] = 106;
    uint32_t check[5] = {112, kCaption, kRangeText, kLineMM, kLineIN};
    std::copy(check, check + 5, width.range);
    qnvw::AddEditRule(f, "UserPaper_Width", width);

    qnvw::EditRule name;     // 1..5 characters, no '*'
    name.nLimitKind = 101;
    name.nMinLen = 1;
    name.nMaxLen = 5;
    // Kind 107 refuses only the characters in the matching list, here '*', where 106 refuses the
    // whole class.
    name.nListKind[2] = 107;
    name.lists[2] = "*";
    name.range[0] = 111;
    // A length message has a single line format, so the fifth slot stays 0 instead of holding an
    // inch line.
    uint32_t length[5] = {113, kCaption, kLengthText, kLengthLine, 0};
    std::copy(length, length + 5, name.length);
    qnvw::AddEditRule(f, "Paper_Name", name);

    // The copy keeps the 4318 maximum and the ban on letters, so text such as "zzz" passes only
    // because the mode is off.
    qnvw::EditRule off = width;   // switched off, but still sets its range
    off.range[0] = 114;
    off.nMinValue = 10;
    qnvw::AddEditRule(f, "BindShift_Front", off);

    qnvw::EditRule bad = width;   // line formats that hold other conversions
    // Only the mm slot gets a bad format. The inch slot keeps its good one, which shows that the
    // two are judged separately.
    bad.range[3] = kBadLine;
    bad.length[0] = 113;
    bad.length[1] = kCaption;
    bad.length[3] = kBadLength;
    qnvw::AddEditRule(f, "ImgShiftPrn_FrontH", bad);

    qnvw::Section& cut = qnvw::AddSection(f, "BindShift_Back", qnvw::Layout::Data);
    cut.data = qnvw::BuildEditRule(width);
    cut.data.resize(60);   // the character lists and groups are missing
    return qnvw::Build(f);
}

struct Box {
    std::wstring caption, text;
    int count = 0;
};
Box g_box;
// Stands in for the message box: it records the call and answers IDOK at once, so no test waits
// for a click.
int RecordBox(void*, HWND, const WCHAR* text, const WCHAR* caption, UINT) {
    g_box.caption = caption;
    g_box.text = text;
    g_box.count++;
    return IDOK;
}

class EditRules : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fixture = new rig::FixtureFile(BuildRules());
        // The blocks have to exist before the string block can be locked and filled.
        AllocMessageBlocks();
        QNVCTX* ctx = QNV_Open(fixture->path.c_str());
        ASSERT_NE(ctx, nullptr);
        WCHAR* block = (WCHAR*)GlobalLock(GetMessageStrBlock());
        LoadIndexedStrs(ctx, "MessageStr", block, MSG_RECLEN);
        GlobalUnlock(GetMessageStrBlock());
        LoadEditRules(ctx, NULL);
        QNV_Close(ctx);
        // Runs after the strings are loaded because it judges a rule's line formats by their text.
        // MSG019 holds %x, so the slot that refers to it becomes 0.
        CheckEditRuleFormats();
    }
    static void TearDownTestSuite() {
        FreeEditRules();
        FreeMessageBlocks();
        delete fixture;
    }
    void SetUp() override {
        InitCommonControls();
        SetMessageBoxSeam(RecordBox, NULL);
        g_box = Box();
        dlg = new dlg::Dialog(L"Rules", {});
        for (int id : {1011, 1555, 1553, 1362, 1258}) {
            HWND h = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 100, 20, dlg->h,
                                     (HMENU)(INT_PTR)id, NULL, NULL);
            ASSERT_NE(h, nullptr);
        }
        // 3000 is the label that receives the range text and 3001 the up-down that receives the
        // numeric range.
        CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 100, 20, dlg->h, (HMENU)3000, NULL, NULL);
        CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD, 0, 0, 10, 20, dlg->h, (HMENU)3001, NULL, NULL);
    }
    void TearDown() override {
        SetMessageBoxSeam(NULL, NULL);
        delete dlg;
    }
    // Sets text and caret directly and sends no keystrokes, so a test has to call the check itself
    // afterwards.
    void Type(int id, const wchar_t* text, int caret) {
        SetDlgItemTextW(dlg->h, id, text);
        SendDlgItemMessageW(dlg->h, id, EM_SETSEL, caret, caret);
    }
    std::wstring Text(int id) { return dlg->Text(id); }
    static rig::FixtureFile* fixture;
    dlg::Dialog* dlg = nullptr;
};
rig::FixtureFile* EditRules::fixture;

// Narrows character by character, which is enough for the ASCII texts compared here and makes
// failures readable.
std::string N(const std::wstring& w) { return std::string(w.begin(), w.end()); }

TEST_F(EditRules, LoadsRulesOfTheirSectionsOnly) {
    EXPECT_NE(FindEditRule(1011), nullptr);
    EXPECT_NE(FindEditRuleByKeyword("userpaper_width"), nullptr) << "keywords compare ignoring case";
    EXPECT_EQ(FindEditRule(1559), nullptr) << "no section, no rule";
    EXPECT_EQ(FindEditRule(1365), nullptr) << "a rule cut short is not loaded";
    EXPECT_EQ(FindEditRule(4242), nullptr);
}

TEST_F(EditRules, TypingRemovesForbiddenCharactersAndKeepsTheCaret) {
    // The caret stands behind the "a". Removing that letter leaves "123" and pulls the caret back
    // from 3 to 2, so typing goes on at the same spot.
    Type(1011, L"12a3", 3);
    EXPECT_EQ(CheckEditRuleRange(dlg->h, NULL, 1011, 0, 2, 2, 0), 1);
    EXPECT_EQ(N(Text(1011)), "123");
    DWORD start = 0, end = 0;
    SendDlgItemMessageW(dlg->h, 1011, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(start, 2u);
    Type(1553, L"ab*c", 4);
    CheckEditRuleRange(dlg->h, NULL, 1553, 0, 0, 0, 0);
    EXPECT_EQ(N(Text(1553)), "abc");
    EXPECT_EQ(g_box.count, 0) << "the typing filter shows no message";
}

TEST_F(EditRules, ValidationShowsTheRangeLine) {
    // 5000 is above 4318. The missing minimum prints as one space between the two in the format,
    // which gives the three spaces in "Range:   to".
    Type(1555, L"5000", 0);
    SendDlgItemMessageW(dlg->h, 1555, EM_SETSEL, 0, 0);
    // Value unit 0.1 mm shown in 0.1 mm: no minimum reads as a single space.
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1555, 3001, 2, 2, 0), 0);
    EXPECT_EQ(N(g_box.caption), "Input Error");
    EXPECT_EQ(N(g_box.text), "Out of range. \nRange:   to 431.8 mm");
    g_box = Box();
    Type(1555, L"400", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1555, 3001, 2, 2, 0), 1);
    EXPECT_EQ(g_box.count, 0);
    Type(1555, L"12.5", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1555, 0, 2, 2, 0), 1) << "no up-down and not digits: no range check";
    Type(1555, L"12x", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1555, 0, 2, 2, 0), 0) << "a refused character is a range message";
}

TEST_F(EditRules, WholeMillimetreBoundsShowTheirTenths) {
    // A copy is changed, so the loaded rule keeps its bounds for the other tests.
    EDITRULE rule = *FindEditRule(1555);
    rule.dwRangeFormatMM = kLineMM;
    // A bound shows its tenths when rounding would move it outside the range: 21.4 rounds to 21,
    // below the minimum, and 43.6 to 44, above the maximum. 21.5 rounds to 22 and 43.1 to 43, both
    // inside, so the whole number is enough.
    struct { LONG min, max; const char* line; } cases[] = {
        {214, 436, "Range: 21(21.4) to 44(43.6) mm"},
        {215, 431, "Range: 22 to 43 mm"},
    };
    for (auto& c : cases) {
        rule.nMinValue = c.min;
        rule.nMaxValue = c.max;
        g_box = Box();
        EXPECT_EQ(ShowEditRuleError(&rule, dlg->h, 1555, TRUE, 2, 1), 0);
        EXPECT_NE(g_box.text.find(std::wstring(c.line, c.line + strlen(c.line))), std::wstring::npos)
            << N(g_box.text);
    }
    // 100 tenths are 10 mm, or 0.3937 inch, shown as 0.394; 2540 tenths are exactly 10 inches.
    rule.nMinValue = 100;
    rule.nMaxValue = 2540;
    g_box = Box();
    ShowEditRuleError(&rule, dlg->h, 1555, TRUE, 2, 4);
    EXPECT_NE(g_box.text.find(L"Range: 0.394 to 10.000 inch"), std::wstring::npos) << N(g_box.text);
}

TEST_F(EditRules, SilentClampAndLengthCheck) {
    // A value out of bounds is replaced by the nearer bound and the check still returns 1: 5000
    // becomes 999, and 0 becomes 1.
    Type(1011, L"5000", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1011, 3001, 0, 0, 0), 1);
    EXPECT_EQ(N(Text(1011)), "999");
    Type(1011, L"0", 0);
    CheckEditRuleText(dlg->h, NULL, 1011, 3001, 0, 0, 0);
    EXPECT_EQ(N(Text(1011)), "1");
    EXPECT_EQ(g_box.count, 0);
    Type(1553, L"abcdefg", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1553, 0, 0, 0, 0), 0);
    EXPECT_EQ(N(g_box.text), "Too long. \nLength: 1 to 5");
    Type(1553, L"", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1553, 0, 0, 0, 0), 0) << "below the minimum length";
    Type(1553, L"abc", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1553, 0, 0, 0, 0), 1);
}

TEST_F(EditRules, SwitchedOffRuleChecksNothingButSetsItsRange) {
    Type(1362, L"zzz", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1362, 0, 2, 2, 0), 1);
    EXPECT_EQ(N(Text(1362)), "zzz");
    EXPECT_EQ(ApplyEditRuleToText("BindShift_Front", L"zzz", 0), 1);
    // The label gets the converted text while the up-down gets the raw tenths: 10 reads as 1.0 but
    // is set as 10.
    SetEditRuleRange(dlg->h, 0, 1362, 3001, 3000, 2, 2);
    EXPECT_EQ(N(Text(3000)), "mm [1.0...431.8]");
    int lo = 0, hi = 0;
    SendDlgItemMessageW(dlg->h, 3001, UDM_GETRANGE32, (WPARAM)&lo, (LPARAM)&hi);
    EXPECT_EQ(lo, 10);
    EXPECT_EQ(hi, 4318);
}

TEST_F(EditRules, ImportedTextsObeyTheirRule) {
    EXPECT_EQ(ApplyEditRuleToText("Paper_Name", L"abc", 0), 1);
    EXPECT_EQ(ApplyEditRuleToText("Paper_Name", L"a*c", 0), 0);
    EXPECT_EQ(ApplyEditRuleToText("Paper_Name", L"abcdef", 0), 0);
    // Four characters fit the rule's own maximum of 5, so the refusal comes from the 3 passed in.
    // The calls above pass 0, which sets no extra limit.
    EXPECT_EQ(ApplyEditRuleToText("Paper_Name", L"abcd", 3), 0) << "the caller's maximum is smaller";
    // BuildRules writes no section for these keywords, and even a '*' passes.
    for (const char* kw : {"TreeDomainName", "ExpenseCode", "ExpenseCodePassword"})
        EXPECT_EQ(ApplyEditRuleToText(kw, L"any*thing at all", 0), 1) << kw;
}

TEST_F(EditRules, LineFormatsWithOtherConversionsAreRefusedAtLoad) {
    const EDITRULE* bad = FindEditRule(1258);
    ASSERT_NE(bad, nullptr);
    // A refused format costs the rule only that slot; the rule itself stays loaded and still
    // checks values.
    EXPECT_EQ(bad->dwRangeFormatMM, 0u) << "%x is no text conversion";
    EXPECT_EQ(bad->dwRangeFormatIN, (DWORD)kLineIN);
    EXPECT_EQ(bad->dwLengthFormat, 0u) << "%s is no number conversion";
    Type(1258, L"99999", 0);
    EXPECT_EQ(CheckEditRuleText(dlg->h, NULL, 1258, 3001, 2, 2, 0), 0);
    EXPECT_EQ(N(g_box.text), "Out of range. \n") << "no line without its format";
}

TEST(EditRuleUnits, Convert) {
    // The cases show unit 1 as mm, 2 as 0.1 mm, 3 as 0.01 inch and 4 as 0.001 inch. Rounding 0
    // goes to the nearest, so 12.5 becomes 13. One tenth of a mm is 3.937 thousandths, which gives
    // 4 with rounding 1 and 3 with rounding 2. The unknown unit 7 leaves the value alone.
    struct { int from, to, rounding; LONG in, out; } cases[] = {
        {1, 2, 0, 21, 210}, {2, 1, 0, 215, 22}, {2, 1, 0, 214, 21}, {2, 3, 0, 254, 100},
        {2, 4, 1, 1, 4}, {2, 4, 2, 1, 3}, {3, 2, 0, 100, 254}, {4, 3, 0, 125, 13},
        {4, 2, 0, -1000, -254}, {7, 2, 0, 5, 5},
    };
    for (auto& c : cases) {
        LONG v = c.in;
        ConvEditRuleUnit(c.from, c.to, &v, c.rounding);
        EXPECT_EQ(v, c.out) << c.from << "->" << c.to << " of " << c.in;
    }
    WCHAR text[32];
    EXPECT_EQ(FormatEditValue(2540, 2, 4, text, 32), 1);
    EXPECT_STREQ(N(text).c_str(), "10.000");
    // The buffer still holds "10.000" from the call before, so the empty text proves that an
    // unknown unit clears it.
    EXPECT_EQ(FormatEditValue(5, 2, 9, text, 32), 0);
    EXPECT_STREQ(N(text).c_str(), "");
}

}  // namespace
