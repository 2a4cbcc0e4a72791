// Combo-box behaviour: extended UI, the selection put back when an open
// list is cancelled, and the hover tooltip with the prepared texts.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/cstfixture.h"
#include "tests/support/attachedsuite.h"

namespace {

using Combo = rig::AttachedSuite;

void Notify(HWND dlg, int id, WORD code) {
    DoCmnComboMsg(dlg, WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)GetDlgItem(dlg, id));
}

void PumpPosted(HWND dlg) {
    MSG m;
    while (PeekMessageW(&m, NULL, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessageW(dlg, &m)) {
            TranslateMessage(&m);
            DispatchMessageW(&m);
        }
    }
}

TEST_F(Combo, CancelledListGoesBack) {
    cstfix::Fixture f;
    DoCmnComboMsg(f.dlg, WM_INITDIALOG, 0, 0);
    HWND media = GetDlgItem(f.dlg, 1003);
    EXPECT_TRUE(SendMessageW(media, CB_GETEXTENDEDUI, 0, 0)) << "drop-down lists get the extended UI";
    SendMessageW(media, CB_SETCURSEL, 1, 0);
    Notify(f.dlg, 1003, CBN_DROPDOWN);
    SendMessageW(media, CB_SETCURSEL, 4, 0);
    Notify(f.dlg, 1003, CBN_SELENDCANCEL);
    PumpPosted(f.dlg);
    EXPECT_EQ(SendMessageW(media, CB_GETCURSEL, 0, 0), 1) << "Escape puts the old selection back";
    Notify(f.dlg, 1003, CBN_DROPDOWN);
    SendMessageW(media, CB_SETCURSEL, 3, 0);
    Notify(f.dlg, 1003, CBN_SELENDOK);
    Notify(f.dlg, 1003, CBN_SELENDCANCEL);
    PumpPosted(f.dlg);
    EXPECT_EQ(SendMessageW(media, CB_GETCURSEL, 0, 0), 3) << "a chosen entry stays";
    // Without extended UI the notifications are ignored.
    SendMessageW(media, CB_SETEXTENDEDUI, FALSE, 0);
    Notify(f.dlg, 1003, CBN_DROPDOWN);
    SendMessageW(media, CB_SETCURSEL, 2, 0);
    Notify(f.dlg, 1003, CBN_SELENDCANCEL);
    PumpPosted(f.dlg);
    EXPECT_EQ(SendMessageW(media, CB_GETCURSEL, 0, 0), 2);
    EndComboHoverHint(f.dlg);
}

TEST_F(Combo, HoverTipShowsWhyAnOptionConflicts) {
    cstfix::Fixture f;
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    f.Init();
    HWND media = GetDlgItem(f.dlg, 1003);
    int ohp = -1, plain = -1;
    for (int i = 0; i < (int)SendMessageW(media, CB_GETCOUNT, 0, 0); i++) {
        const OPTROWHDR* row = (const OPTROWHDR*)SendMessageW(media, CB_GETITEMDATA, i, 0);
        if (!strcmp(row->szKeyword, "OHP")) ohp = i;
        if (!strcmp(row->szKeyword, "Plain")) plain = i;
    }
    ASSERT_GE(ohp, 0);
    ASSERT_GE(plain, 0);
    SendMessageW(media, CB_SETCURSEL, plain, 0);
    Notify(f.dlg, 1003, CBN_DROPDOWN);
    ComboHoverHintTimerProc(f.dlg, WM_TIMER, 1003, 0);
    EXPECT_EQ(GetComboHoverTip(), nullptr) << "an option without a text shows no tip";
    SendMessageW(media, CB_SETCURSEL, ohp, 0);
    ComboHoverHintTimerProc(f.dlg, WM_TIMER, 1003, 0);
    HWND tip = GetComboHoverTip();
    ASSERT_NE(tip, nullptr);
    TOOLINFOW ti = {};
    WCHAR text[1024] = L"";
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = f.dlg;
    ti.lpszText = text;
    SendMessageW(tip, TTM_GETTEXTW, 1024, (LPARAM)&ti);
    EXPECT_NE(std::wstring(text).find(L"stapling is on"), std::wstring::npos) << text;
    Notify(f.dlg, 1003, CBN_CLOSEUP);
    EXPECT_EQ(GetComboHoverTip(), nullptr) << "closing the list ends the tip";
    EXPECT_FALSE(IsWindow(tip));
}

TEST_F(Combo, DoubleSidesEntryOutsideItsTableFindsNoText) {
    cstfix::Fixture f;
    HWND duplex = GetDlgItem(f.dlg, 1286);
    int at = (int)SendMessageW(duplex, CB_ADDSTRING, 0, (LPARAM)L"odd");
    SendMessageW(duplex, CB_SETITEMDATA, at, 4242);
    WCHAR* text = AddHintTextCache(1286, 4242, 8);
    ASSERT_TRUE(text);
    lstrcpyW(text, L"never");
    SendMessageW(duplex, CB_SETCURSEL, at, 0);
    Notify(f.dlg, 1286, CBN_DROPDOWN);
    ComboHoverHintTimerProc(f.dlg, WM_TIMER, 1286, 0);
    EXPECT_EQ(GetComboHoverTip(), nullptr) << "an entry that is no row of the table has the value -1";
    EndComboHoverHint(f.dlg);
    ClearHintTextCache();
    EXPECT_EQ(g_HintTextCache, nullptr);
}

TEST(AppendTextLine, Cases) {
    WCHAR buf[8] = L"";
    AppendTextLine(buf, 8, L"abc");
    EXPECT_STREQ(buf, L"abc");
    AppendTextLine(buf, 8, L"defgh");
    EXPECT_STREQ(buf, L"abc\r\nde") << "cut to capacity - 1";
    AppendTextLine(buf, 8, L"x");
    EXPECT_STREQ(buf, L"abc\r\nde") << "a full buffer is left unchanged";
}

// A hover text built line by line holds what AppendTextLine into a buffer
// of the same capacity holds, up to and past the point where it is cut.
TEST(HoverText, GrowsLineByLineAsAFixedBufferWould) {
    ClearHintTextCache();
    std::vector<WCHAR> ref(4096, 0);
    const WCHAR* lines[] = {L"", L"Stapling is not available for transparencies.", L"x", L""};
    for (int i = 0; i < 400; i++) {
        const WCHAR* line = lines[i % 4];
        ASSERT_TRUE(AppendHintTextLine(1003, 7, line, 4096));
        AppendTextLine(ref.data(), 4096, line);
        ASSERT_STREQ(FindHintTextCache(1003, 7), ref.data()) << "after line " << i;
    }
    EXPECT_EQ(lstrlenW(FindHintTextCache(1003, 7)), 4095) << "cut at the capacity";
    EXPECT_EQ(FindHintTextCache(1003, 8), nullptr) << "each value has its own text";
    // The hover tip's line breaks change a text in place; appending goes on
    // behind it.
    ClearHintTextCache();
    ASSERT_TRUE(AppendHintTextLine(1003, 7, L"a\\nb", 4096));
    ApplyMsgLineBreaks(FindHintTextCache(1003, 7));
    ASSERT_TRUE(AppendHintTextLine(1003, 7, L"c", 4096));
    EXPECT_STREQ(FindHintTextCache(1003, 7), L"a \nb\r\nc");
    ClearHintTextCache();
    EXPECT_EQ(g_HintTextCache, nullptr);
}

}  // namespace
