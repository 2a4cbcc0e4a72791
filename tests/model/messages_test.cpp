// Message records and the message boxes built from them, answered through
// the message-box seam so that no box waits for a person.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/model_fixture.h"

namespace {

struct Shown {
    HWND owner;
    std::wstring text, caption;
    UINT flags;
};

struct Answerer {
    std::vector<Shown> shown;
    int answer = IDOK;
    static int Seam(void* ctx, HWND owner, const WCHAR* text, const WCHAR* caption, UINT flags) {
        Answerer* a = (Answerer*)ctx;
        a->shown.push_back({owner, text, caption, flags});
        return a->answer;
    }
};

// Fresh message blocks filled with chosen MessageStr records.
class MessageBoxes : public ::testing::Test {
protected:
    Answerer answerer;
    void SetUp() override {
        FreeMessageBlocks();
        AllocMessageBlocks();
        SetMessageBoxSeam(Answerer::Seam, &answerer);
    }
    void TearDown() override {
        SetMessageBoxSeam(NULL, NULL);
        FreeMessageBlocks();
    }
    void Put(int n, const std::wstring& text) {
        HGLOBAL h = GetMessageStrBlock();
        MSGSTRREC* p = (MSGSTRREC*)GlobalLock(h);
        ASSERT_NE(p, nullptr);
        lstrcpynW(p[n].szText, text.c_str(), MSG_RECLEN);
        GlobalUnlock(h);
    }
};

TEST_F(MessageBoxes, LoadMessageStrTurnsEscapesIntoLineBreaks) {
    struct Case { const wchar_t* stored; const wchar_t* expected; } cases[] = {
        {L"one\\ntwo", L"one \ntwo"},
        {L"a\\n\\nb", L"a \n \nb"},          // two escapes give two breaks
        {L"ends in \\", L"ends in \\"},      // a lone backslash stays
        {L"\\\\n", L"\\ \n"},
        {L"no escape", L"no escape"},
    };
    for (const Case& c : cases) {
        Put(40, c.stored);
        WCHAR buf[MSG_RECLEN];
        LoadMessageStr(40, buf, MSG_RECLEN);
        EXPECT_STREQ(buf, c.expected) << modeltest::Narrow(c.stored);
    }
    Put(41, std::wstring(MSG_RECLEN - 1, L'z'));
    WCHAR buf[MSG_RECLEN];
    LoadMessageStr(41, buf, MSG_RECLEN);
    EXPECT_EQ(lstrlenW(buf), MSG_RECLEN - 1) << "a full record comes back whole and terminated";
    WCHAR small[5];
    LoadMessageStr(41, small, 5);
    EXPECT_STREQ(small, L"zzzz");
    LoadMessageStr(1000, buf, MSG_RECLEN);
    EXPECT_STREQ(buf, L"") << "a number outside the block";
}

TEST_F(MessageBoxes, ShowMessageStrBoxJoinsFormatsAndPassesTheFlags) {
    Put(1, L"Input Error");
    Put(2, L"Out of range.\\n");
    Put(11, L"Copies: %d to %d");
    Put(6, L"Sure? %d");
    Put(5, L"Confirm");
    Put(20, L"split \\");
    Put(21, L"n here");
    struct Case {
        int caption, text, detail;
        UINT flags;
        int n1, n2;
        const wchar_t* caption_out;
        const wchar_t* text_out;
    } cases[] = {
        {1, 2, 11, MB_ICONEXCLAMATION, 1, 999, L"Input Error", L"Out of range. \nCopies: 1 to 999"},
        {1, 11, 0, MB_ICONEXCLAMATION, -3, 4, L"Input Error", L"Copies: -3 to 4"},
        {5, 6, -1, MB_YESNO | MB_ICONQUESTION, 7, 0, L"Confirm", L"Sure? 7"},
        {1, 20, 21, MB_OK, 0, 0, L"Input Error", L"split \\n here"},  // escape split over two records
        {3, 4, 0, MB_OK, 0, 0, L"", L""},                               // empty records still show a box
    };
    answerer.answer = IDNO;
    for (const Case& c : cases) {
        answerer.shown.clear();
        HWND owner = (HWND)(ULONG_PTR)0x1234;
        EXPECT_EQ(ShowMessageStrBox(owner, c.caption, c.text, c.detail, c.flags, c.n1, c.n2), IDNO);
        ASSERT_EQ(answerer.shown.size(), 1u);
        EXPECT_EQ(answerer.shown[0].owner, owner);
        EXPECT_EQ(answerer.shown[0].caption, c.caption_out);
        EXPECT_EQ(answerer.shown[0].text, c.text_out);
        EXPECT_EQ(answerer.shown[0].flags, c.flags);
    }
}

TEST_F(MessageBoxes, FormatsOnlyTheTwoNumbers) {
    struct Case { const wchar_t* format; const wchar_t* expected; } cases[] = {
        {L"%d and %i", L"12 and -7"},
        {L"%ld%%", L"12%"},
        {L"%s %x %n", L"%s %x %n"},        // other conversions are text
        {L"%d %d %d", L"12 -7 %d"},        // only two numbers exist
        {L"trailing %", L"trailing %"},
    };
    for (const Case& c : cases) {
        WCHAR out[MSG_RECLEN];
        FormatMsgNumbers(out, MSG_RECLEN, c.format, 12, -7);
        EXPECT_STREQ(out, c.expected) << modeltest::Narrow(c.format);
    }
    // A format near the record's length cannot grow past the output.
    std::wstring longFormat(280, L'a');
    longFormat += L"%d%d";
    WCHAR out[MSG_RECLEN];
    FormatMsgNumbers(out, MSG_RECLEN, longFormat.c_str(), -2147483647 - 1, -2147483647 - 1);
    EXPECT_EQ(lstrlenW(out), MSG_RECLEN - 1);
}

TEST_F(MessageBoxes, ShowMsgBoxByOffsetNeedsBothTexts) {
    Put(1, L"Input Error");
    Put(220, L"Paper size\\nout of range");
    EXPECT_EQ(ShowMsgBoxByOffset(NULL, 290, 63800, MB_ICONEXCLAMATION), 1);
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_EQ(answerer.shown[0].caption, L"Input Error");
    EXPECT_EQ(answerer.shown[0].text, L"Paper size\\nout of range") << "shown as stored";
    EXPECT_EQ(answerer.shown[0].flags, (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(ShowMsgBoxByOffset(NULL, 2030, 63800, MB_ICONEXCLAMATION), 0) << "caption record 7 is empty";
    EXPECT_EQ(ShowMsgBoxByOffset(NULL, 290, 999 * 290, MB_OK), 0) << "offset past the block";
    EXPECT_EQ(answerer.shown.size(), 1u);
}

TEST_F(MessageBoxes, WithoutBlocksNothingIsShownByOffset) {
    FreeMessageBlocks();
    EXPECT_EQ(ShowMsgBoxByOffset(NULL, 290, 63800, MB_OK), 0);
    EXPECT_EQ(ShowMessageStrBox(NULL, 1, 2, 0, MB_OK, 0, 0), IDOK) << "an empty box is still shown";
    ASSERT_EQ(answerer.shown.size(), 1u);
    EXPECT_EQ(answerer.shown[0].text, L"");
}

}  // namespace
