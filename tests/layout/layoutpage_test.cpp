// The Layout page in the host's document sheet, as a user meets it: each
// control changed through its own messages, the devmode the sheet returns,
// choices the model's rules refuse, the chapter pages checked when the page
// is left, and the Default button.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/model/capsblock.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace {

constexpr WORD kPage = IDD_LAYOUT;

// One printer for the whole program: test printers take turns across test
// programs.
class LayoutPage : public ::testing::Test {
protected:
    // The order matters: the printer is built from the folder and the host module from the
    // printer.
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataHookOnly);
        printer = new rig::TestPrinter(L"ZQ Layout", *folder);
        host = new rig::HostModule(*printer);
    }
    // Deletes in the reverse order of creation, so that nothing outlives what it was built from.
    // The null pointers keep a later use from reaching freed objects.
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
        host = nullptr;
        printer = nullptr;
        folder = nullptr;
    }
    // A failed ASSERT here makes googletest skip the test body, so tests need not check the
    // printer and host again. The layout is set anew because the host is shared and a test may
    // have opened the full interface.
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
        host->SetLayout(rig::kDocPlugin);
    }
    // Chooses the host's layout before building the sheet with the same one. A missing page is
    // recorded as a failure, but the sheet is still returned, so callers can use the pointer
    // without a null check.
    std::unique_ptr<rig::Sheet> Open(int layout = rig::kDocPlugin) {
        host->SetLayout(layout);
        auto s = std::make_unique<rig::Sheet>(*host, *printer, layout);
        EXPECT_NE(s->Page(kPage), nullptr) << "the sheet holds the Layout page";
        return s;
    }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
};
rig::StagedFolder* LayoutPage::folder;
rig::TestPrinter* LayoutPage::printer;
rig::HostModule* LayoutPage::host;

// The Layout page, shown: switching pages only when another one is current,
// since re-selecting the current page makes the sheet check it again.
HWND LayoutHwnd(rig::Sheet& s) {
    // The current page counts as the Layout page if it holds the N-up check box. A needless switch
    // would run the page's leave check, which could show a message or refuse in the middle of a
    // test.
    HWND cur = (HWND)SendMessageW(s.hwnd, PSM_GETCURRENTPAGEHWND, 0, 0);
    if (cur && GetDlgItem(cur, IDC_NUP_CHECK)) return cur;
    return s.Page(kPage);
}

// Looking up a control has a side effect: it brings the Layout page to the front if another page
// is current. Handles should therefore be fetched after a page change, not assumed from before.
HWND Ctl(rig::Sheet& s, int id) { return GetDlgItem(LayoutHwnd(s), id); }

// BM_CLICK runs the button's handler before SendMessageW returns; the pump then delivers what the
// handler posted. If the handler opens a modal dialog, the call returns only after that dialog has
// closed.
void Click(rig::Sheet& s, int id) {
    SendMessageW(Ctl(s, id), BM_CLICK, 0, 0);
    rig::Pump();
}

// The page's lists keep a pointer to an option row as item data. An index out of range, including
// the -1 of a list without a selection, gives CB_ERR and so nullptr.
const OPTROWHDR* Row(HWND combo, int i) {
    LRESULT r = SendMessageW(combo, CB_GETITEMDATA, i, 0);
    return r == CB_ERR ? nullptr : (const OPTROWHDR*)r;
}

// Searches by the row's value, not its text or position, so tests do not depend on the order of
// the list. The first match wins, and -1 means that the value is not listed.
int IndexOf(HWND combo, DWORD value) {
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (const OPTROWHDR* p = Row(combo, i))
            if (p->dwValue == value) return i;
    return -1;
}

// Returns 0xFFFFFFFF when nothing is selected: CB_GETCURSEL gives -1, Row turns that into nullptr,
// and no row is read.
DWORD SelectedValue(HWND combo) {
    const OPTROWHDR* p = Row(combo, (int)SendMessageW(combo, CB_GETCURSEL, 0, 0));
    return p ? p->dwValue : 0xFFFFFFFF;
}

// CB_SETCURSEL sends no notification, so the two that a user's choice causes are sent by hand,
// CBN_SELENDOK first. The page may refuse the choice in these handlers, so the selection can
// differ afterwards. The ASSERT leaves only this helper; the calling test goes on.
void Choose(rig::Sheet& s, int id, DWORD value) {
    HWND page = LayoutHwnd(s);
    HWND combo = GetDlgItem(page, id);
    int i = IndexOf(combo, value);
    ASSERT_GE(i, 0) << "control " << id << " lists value " << value;
    SendMessageW(combo, CB_SETCURSEL, i, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)combo);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
    rig::Pump();
}

// Reads at most 511 characters, well above the 160 that the chapter tests need.
std::wstring Text(HWND h) {
    wchar_t buf[512] = {0};
    GetWindowTextW(h, buf, 512);
    return buf;
}

// Replaces the whole text at once instead of sending keystrokes, then lets the page handle pending
// messages. The chapter syntax is judged later, when the page is left.
void Type(rig::Sheet& s, int id, const wchar_t* text) {
    SetWindowTextW(Ctl(s, id), text);
    rig::Pump();
}

// Leaves the Layout page for the Paper page: false when the page refused.
bool Leave(rig::Sheet& s) {
    HWND page = LayoutHwnd(s);
    // Page index 0 is the Paper page. The sheet first asks the current page whether it may lose
    // its place; after a refusal the same page window is still current, which the comparison below
    // detects.
    SendMessageW(s.hwnd, PSM_SETCURSEL, 0, 0);
    rig::Pump();
    return (HWND)SendMessageW(s.hwnd, PSM_GETCURRENTPAGEHWND, 0, 0) != page;
}

// IsWindowVisible also requires visible parents, so the control must be fetched through Ctl, which
// shows its page first. A control that does not exist counts as not visible.
bool Visible(HWND h) { return h && IsWindowVisible(h); }

// Runs an action on the next dialog (not a sheet, not a message box) that
// this thread shows, from inside the dialog's own message loop.
std::function<void(HWND)> g_onDialog;
// Hook and timer callbacks take no user pointer, so the action, the hook handle and the result are
// shared through these globals. OpenDialog sets them, and one call must finish before the next
// begins.
HHOOK g_dialogHook;
bool g_dialogSeen;

// Kills the timer first, because a window timer repeats and the action usually closes the dialog.
// The seen flag is set before the action, so it also holds for an action that does nothing.
void CALLBACK DialogTimer(HWND hDlg, UINT, UINT_PTR id, DWORD) {
    KillTimer(hDlg, id);
    g_dialogSeen = true;
    if (g_onDialog) g_onDialog(hDlg);
}

// The activation hook runs while the dialog is still being brought up, too early to press its
// buttons. It just starts a short timer, whose message the dialog's own loop delivers once it is
// running.
LRESULT CALLBACK DialogHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        HWND h = (HWND)wp;
        wchar_t cls[16] = {0};
        GetClassNameW(h, cls, 16);
        // Property sheets and message boxes share the class #32770 with plain dialogs. A sheet
        // answers PSM_GETTABCONTROL with its tab window, and a message box holds its text in a
        // control with the id 0xFFFF, so both are passed over. A second activation restarts the
        // same timer instead of adding another.
        if (lstrcmpW(cls, L"#32770") == 0 && !SendMessageW(h, PSM_GETTABCONTROL, 0, 0) && !GetDlgItem(h, 0xFFFF))
            SetTimer(h, 0x4C41, 20, DialogTimer);
    }
    return CallNextHookEx(g_dialogHook, code, wp, lp);
}

// Clicks a page button that opens a dialog and acts on the dialog; false
// when no dialog came.
bool OpenDialog(rig::Sheet& s, int button, std::function<void(HWND)> act) {
    g_onDialog = act;
    g_dialogSeen = false;
    // The hook covers this thread alone and just the time of the click, so the sheet's own
    // activation before and after is not watched.
    g_dialogHook = SetWindowsHookExW(WH_CBT, DialogHook, NULL, GetCurrentThreadId());
    // Returns when the modal dialog has closed, so the action must end in a button that closes it;
    // otherwise the test would wait here for ever.
    Click(s, button);
    UnhookWindowsHookEx(g_dialogHook);
    g_onDialog = nullptr;
    return g_dialogSeen;
}

// Unlike Click it takes the dialog itself and does not pump messages, since it runs inside the
// dialog's own loop and the press may end that dialog.
void Press(HWND dlg, int id) { SendMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0); }

TEST_F(LayoutPage, ShowsTheModelsTextsListsAndHiddenFeatures) {
    auto s = Open();
    EXPECT_EQ(Text(Ctl(*s, IDC_NUP_CHECK)), L"Pages per sheet");
    EXPECT_EQ(Text(Ctl(*s, IDC_BINDINGEDGE_LABEL)), L"Binding edge:");
    EXPECT_EQ(Text(Ctl(*s, IDC_PRINTPOSITION_BUTTON)), L"Print position...");
    HWND nup = Ctl(*s, IDC_NUP_COMBO);
    ASSERT_EQ(SendMessageW(nup, CB_GETCOUNT, 0, 0), 8) << "five N-up codes and three posters";
    // Index 7 is the last of the eight rows; its value 9 shows that values and positions are not
    // the same thing.
    EXPECT_EQ(Row(nup, 7)->dwValue, 9u);
    EXPECT_EQ(SendMessageW(nup, CB_GETITEMHEIGHT, 0, 0), 32) << "room for the pictures";
    HWND sides = Ctl(*s, IDC_DOUBLESIDES_COMBO);
    EXPECT_EQ(SendMessageW(sides, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SelectedValue(sides), 1u) << "one-sided by default";
    HWND edge = Ctl(*s, IDC_BINDINGEDGE_COMBO);
    ASSERT_EQ(SendMessageW(edge, CB_GETCOUNT, 0, 0), 4) << "automatic, left, right, top";
    EXPECT_EQ(SelectedValue(edge), 14u);
    // The model has no combination engine and no adhesive binding.
    EXPECT_FALSE(Visible(Ctl(*s, IDC_COMBINATION_CHECK)));
    EXPECT_FALSE(Visible(Ctl(*s, IDC_COMBINATION_COMBO)));
    EXPECT_FALSE(Visible(Ctl(*s, IDC_ADHESIVEBIND)));
    EXPECT_TRUE(Visible(Ctl(*s, IDC_CHAPTER_CHECK)));
    // Skipping blank pages belongs to the driver's full interface.
    EXPECT_FALSE(Visible(Ctl(*s, IDC_SAVEBLANKPAPER)));
    // Details follow their switches.
    EXPECT_FALSE(IsWindowEnabled(nup)) << "N-up is off";
    EXPECT_FALSE(IsWindowEnabled(Ctl(*s, IDC_CHAPTER_EDIT)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(*s, IDC_BOOKLET_DETAILS)));
    s->Cancel();
}

TEST_F(LayoutPage, EachChoiceReachesTheDevmodeOnOk) {
    // Each case changes one setting through the page's controls and then checks the devmode that
    // the closed sheet returned. A new sheet for each case keeps the changes apart.
    struct Case {
        const char* name;
        std::function<void(rig::Sheet&)> act;
        std::function<void(const rig::WholeDevmode&)> check;
    } cases[] = {
        {"4 pages per sheet",
         [](rig::Sheet& s) {
             // The list is disabled until the check box is on, so the click comes first, as it
             // would for a user.
             Click(s, IDC_NUP_CHECK);
             Choose(s, IDC_NUP_COMBO, 2);
         },
         [](const rig::WholeDevmode& d) {
             EXPECT_EQ(d.oem.bNup, 1);
             // 2 is the list's code for 4 pages per sheet, not a number of pages.
             EXPECT_EQ(d.oem.nNup, 2);
             EXPECT_EQ(d.oem.byNupPages, 1);
         }},
        {"poster 3 x 3",
         [](rig::Sheet& s) {
             Click(s, IDC_NUP_CHECK);
             Choose(s, IDC_NUP_COMBO, 8);
         },
         [](const rig::WholeDevmode& d) {
             EXPECT_EQ(d.oem.nNup, 8);
             // The field holds 3 for a 3 x 3 poster, neither the nine sheets nor the list code 8.
             EXPECT_EQ(d.oem.byPosterPages, 3);
         }},
        {"two-sided",
         [](rig::Sheet& s) { Choose(s, IDC_DOUBLESIDES_COMBO, 2); },
         [](const rig::WholeDevmode& d) {
             EXPECT_EQ(d.oem.nDuplex, 2);
             // Either two-sided mode is accepted, since this case is about the public field
             // following the private one, not about the edge.
             EXPECT_NE(d.dm.dmDuplex, DMDUP_SIMPLEX);
         }},
        {"booklet",
         [](rig::Sheet& s) { Choose(s, IDC_DOUBLESIDES_COMBO, 3); },
         [](const rig::WholeDevmode& d) {
             EXPECT_EQ(d.oem.nDuplex, 3);
             EXPECT_EQ(d.oem.byNupPages, 0) << "a driver booklet is not N-up";
         }},
        {"right binding", [](rig::Sheet& s) { Choose(s, IDC_BINDINGEDGE_COMBO, 16); },
         [](const rig::WholeDevmode& d) { EXPECT_EQ(d.oem.nBinding, 16); }},
        {"rotate", [](rig::Sheet& s) { Click(s, IDC_ROTATE180); },
         [](const rig::WholeDevmode& d) { EXPECT_EQ(d.oem.bRotate180, 1); }},
        {"binding margin", [](rig::Sheet& s) { Click(s, IDC_BINDSHIFT_CHECK); },
         [](const rig::WholeDevmode& d) { EXPECT_EQ(d.oem.bBinding, 1); }},
        {"image shift", [](rig::Sheet& s) { Click(s, IDC_IMAGESHIFT_CHECK); },
         [](const rig::WholeDevmode& d) { EXPECT_EQ(d.oem.bImgShift, 1); }},
        {"chapter pages",
         [](rig::Sheet& s) {
             Click(s, IDC_CHAPTER_CHECK);
             // Typed out of order on purpose: the expected "1-3,9" shows that OK also runs the
             // check that puts the pages in order.
             Type(s, IDC_CHAPTER_EDIT, L"9,1-3");
         },
         [](const rig::WholeDevmode& d) {
             EXPECT_EQ(d.oem.bChapterMode, 1);
             EXPECT_STREQ(d.oem.szChapterPage, "1-3,9");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers message boxes that would otherwise wait for a user. Declared before the sheet,
        // it is destroyed after it and so covers the sheet's closing too.
        rig::MessageBoxAnswer boxes(IDOK);
        auto s = Open();
        c.act(*s);
        EXPECT_TRUE(s->Ok());
        c.check(s->Devmode());
        // None of these choices should be refused, so each message collected is reported as a
        // failure with its text.
        for (auto& t : boxes.texts) ADD_FAILURE() << "message: " << std::string(t.begin(), t.end());
    }
}

TEST_F(LayoutPage, SkippingBlankPagesOnTheFullInterface) {
    // The test needs the full interface because the check box is hidden in the document plug-in
    // layout.
    auto s = Open(rig::kFullUI);
    ASSERT_TRUE(Visible(Ctl(*s, IDC_SAVEBLANKPAPER)));
    Click(*s, IDC_SAVEBLANKPAPER);
    EXPECT_TRUE(s->Ok());
    EXPECT_EQ(s->Devmode().oem.bStopBlankPaper, 1);
}

TEST_F(LayoutPage, ABookletTakesTheBindingControlsAndRemembersTheSides) {
    auto s = Open();
    Choose(*s, IDC_DOUBLESIDES_COMBO, 2);
    Choose(*s, IDC_DOUBLESIDES_COMBO, 3);
    EXPECT_TRUE(IsWindowEnabled(Ctl(*s, IDC_BOOKLET_DETAILS)));
    for (int id : {IDC_BINDINGEDGE_COMBO, IDC_BINDSHIFT_CHECK, IDC_BINDSHIFT_BUTTON, IDC_BINDINGEDGE_LABEL})
        EXPECT_FALSE(IsWindowEnabled(Ctl(*s, id))) << id;
    // The page can be left although the binding list is out of use.
    EXPECT_TRUE(Leave(*s));
    EXPECT_TRUE(s->Ok());
    EXPECT_EQ(s->Devmode().oem.nDuplex, 3);
}

// Choices the model's rules refuse: the message says why and the page shows
// the old value again.
TEST_F(LayoutPage, ConflictingChoicesAreRefusedAndPutBack) {
    {
        SCOPED_TRACE("booklet with N-up");
        rig::MessageBoxAnswer boxes(IDOK);
        auto s = Open();
        Click(*s, IDC_NUP_CHECK);
        Choose(*s, IDC_NUP_COMBO, 2);
        Choose(*s, IDC_DOUBLESIDES_COMBO, 3);
        ASSERT_FALSE(boxes.texts.empty()) << "the reason is shown";
        EXPECT_EQ(SelectedValue(Ctl(*s, IDC_DOUBLESIDES_COMBO)), 1u);
        // The list and the devmode are both checked: a control put back while the setting kept the
        // refused value would pass the first check alone.
        rig::WholeDevmode d = s->Devmode();
        EXPECT_EQ(d.oem.nDuplex, 1);
        EXPECT_EQ(d.oem.nNup, 2);
    }
    {
        SCOPED_TRACE("N-up for a booklet");
        auto s = Open();
        // The opposite order needs no message: once the booklet is chosen, the N-up check box is
        // disabled and the conflict cannot be entered.
        Choose(*s, IDC_DOUBLESIDES_COMBO, 3);
        EXPECT_FALSE(IsWindowEnabled(Ctl(*s, IDC_NUP_CHECK))) << "a booklet takes no N-up";
        EXPECT_EQ(s->Devmode().oem.bNup, 0);
    }
    {
        SCOPED_TRACE("poster when two-sided");
        // The message is answered with No, after which the former N-up choice and two-sided
        // printing must both remain.
        rig::MessageBoxAnswer boxes(IDNO);
        auto s = Open();
        Choose(*s, IDC_DOUBLESIDES_COMBO, 2);
        Click(*s, IDC_NUP_CHECK);
        Choose(*s, IDC_NUP_COMBO, 1);
        // Recorded before the refused poster, so the test can show that the page order survives
        // along with the N-up code.
        BYTE order = s->Devmode().oem.nPageLayout;
        Choose(*s, IDC_NUP_COMBO, 7);
        ASSERT_FALSE(boxes.texts.empty()) << "the reason is shown";
        EXPECT_EQ(SelectedValue(Ctl(*s, IDC_NUP_COMBO)), 1u);
        rig::WholeDevmode d = s->Devmode();
        EXPECT_EQ(d.oem.nNup, 1);
        EXPECT_EQ(d.oem.nPageLayout, order);
        EXPECT_EQ(d.oem.nDuplex, 2);
    }
}

// Chapter pages typed by the user, checked when the page is left: the
// canonical text that is stored, or the message and the text kept out of
// the devmode.
TEST_F(LayoutPage, ChapterPagesAreCheckedWhenThePageIsLeft) {
    // Accepted texts are sorted, reversed ranges turned round and neighbouring ranges joined:
    // "1-3,4-6" becomes "1-6". The limit is 30 pages, so "1-30" passes and "1-31" does not.
    // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits, and twenty nines exceed 64 bits,
    // so both show that large numbers are caught before they overflow.
    struct Case {
        const wchar_t* typed;
        const char* stored;      // nullptr: refused
        const wchar_t* message;  // part of the message text
    } cases[] = {
        {L"5,1-3", "1-3,5", nullptr},
        {L"1-3,4-6", "1-6", nullptr},
        {L"7-3", "3-7", nullptr},
        {L"1,2,", "1-2", nullptr},
        {L"1-30", "1-30", nullptr},
        {L"9999", "9999", nullptr},
        {L"", nullptr, L"left empty"},
        {L"2,2", nullptr, L"overlap: 2"},
        {L"1-5,4-8", nullptr, L"overlap: 4-5"},
        {L"1-31", nullptr, L"too many pages"},
        {L"10000", nullptr, L"larger than 9999"},
        {L"4294967297", nullptr, L"larger than 9999"},
        {L"99999999999999999999", nullptr, L"larger than 9999"},
        {L"007", nullptr, L"not valid"},
        {L"0", nullptr, L"not valid"},
        {L",1", nullptr, L"not valid"},
        {L"1,,2", nullptr, L"not valid"},
        {L"1-", nullptr, L"not valid"},
        {L"1-2-3", nullptr, L"not valid"},
        {L"1;2", nullptr, L"not valid"},
        {L"a", nullptr, L"not valid"},
        {L" 1", nullptr, L"not valid"},
    };
    // One sheet serves all cases. It starts with "1" stored, and each case puts "1" back, so a
    // refused text is recognised by "1" still being in the devmode.
    auto s = Open();
    Click(*s, IDC_CHAPTER_CHECK);
    Type(*s, IDC_CHAPTER_EDIT, L"1");
    ASSERT_TRUE(Leave(*s));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed \"" << std::string(c.typed, c.typed + wcslen(c.typed)) << "\"");
        rig::MessageBoxAnswer boxes(IDOK);
        LayoutHwnd(*s);
        Type(*s, IDC_CHAPTER_EDIT, c.typed);
        bool left = Leave(*s);
        if (c.stored) {
            EXPECT_TRUE(left);
            EXPECT_TRUE(boxes.texts.empty());
            EXPECT_STREQ(s->Devmode().oem.szChapterPage, c.stored);
            // The edit control must show the canonical text too, not just the devmode: after "7-3"
            // the user finds "3-7" on returning to the page.
            EXPECT_EQ(Text(Ctl(*s, IDC_CHAPTER_EDIT)),
                      std::wstring(c.stored, c.stored + strlen(c.stored)));
        } else {
            EXPECT_FALSE(left) << "the page stays";
            // Exactly one message is expected; a check that ran twice for one attempt to leave
            // would show two.
            ASSERT_EQ(boxes.texts.size(), 1u);
            // Looks for a part of the message, so the rest of the wording can change without
            // breaking the test.
            EXPECT_NE(boxes.texts[0].find(c.message), std::wstring::npos)
                << std::string(boxes.texts[0].begin(), boxes.texts[0].end());
            EXPECT_STREQ(s->Devmode().oem.szChapterPage, "1") << "a refused text is not stored";
            // The focus returns to the faulty text for correction. Ctl does not switch pages here,
            // because the refusing page is still current.
            EXPECT_EQ(GetFocus(), Ctl(*s, IDC_CHAPTER_EDIT));
            // A valid text has to replace the refused one, or the page could not be left and the
            // next case would start from the wrong state.
            Type(*s, IDC_CHAPTER_EDIT, L"1");
            ASSERT_TRUE(Leave(*s));
        }
        if (c.stored) {
            LayoutHwnd(*s);
            Type(*s, IDC_CHAPTER_EDIT, L"1");
            ASSERT_TRUE(Leave(*s));
        }
    }
}

// An application's devmode may hold an N-up code the list does not: the
// page corrects it, can be left and the sheet closed with OK.
TEST_F(LayoutPage, AnNupCodeTheListLacksIsCorrected) {
    // Codes 0 and 6 are not in the list. Each is tried with N-up off and on, because the code must
    // be corrected even while the list is disabled.
    struct Case { BYTE bNup, nNup; } cases[] = {{0, 0}, {0, 6}, {1, 6}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bNup " << (int)c.bNup << " nNup " << (int)c.nNup);
        // Filled with the driver's complete default devmode first, so that the two bytes changed
        // below are the only unusual values in it.
        rig::WholeDevmode in = {};
        ASSERT_EQ(DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &in.dm, NULL,
                                      DM_OUT_BUFFER), IDOK);
        in.oem.bNup = c.bNup;
        in.oem.nNup = c.nNup;
        host->SetLayout(rig::kDocPlugin);
        // Built directly instead of through Open, because the sheet has to start from the prepared
        // devmode.
        rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
        ASSERT_NE(s.Page(kPage), nullptr);
        rig::MessageBoxAnswer boxes(IDOK);
        EXPECT_EQ(SelectedValue(Ctl(s, IDC_NUP_COMBO)), 1u) << "the list shows the corrected code";
        EXPECT_TRUE(Leave(s)) << "the page can be left";
        EXPECT_TRUE(boxes.texts.empty());
        ASSERT_TRUE(s.Ok()) << "the sheet closes";
        EXPECT_EQ(s.Devmode().oem.nNup, 1);
        // Only the code is corrected: the switch keeps the value that the application gave, on or
        // off.
        EXPECT_EQ(s.Devmode().oem.bNup, c.bNup);
    }
}

TEST_F(LayoutPage, TheWholeChapterTextIsStored) {
    // 160 characters: 79 pages and commas, ending in a two-digit page.
    std::wstring text;
    // The numbers 100 to 900 take 4 characters each with their comma, 36 in all, and 1000 to 3000
    // take 5 each, 105 in all. The loop thus ends at 141 characters, and 19 nines fill the text up
    // to 160, forming one last number far above 9999.
    for (int i = 1; i <= 30 && text.size() < 150; i++) text += std::to_wstring(i * 100) + L",";
    while (text.size() < 160) text += L"9";
    text.resize(160);
    auto s = Open();
    Click(*s, IDC_CHAPTER_CHECK);
    rig::MessageBoxAnswer boxes(IDOK);
    Type(*s, IDC_CHAPTER_EDIT, text.c_str());
    EXPECT_EQ(Text(Ctl(*s, IDC_CHAPTER_EDIT)).size(), 160u);
    // Not a valid list (the last number is too large): the check box off
    // stores the text as typed, all of it.
    Click(*s, IDC_CHAPTER_CHECK);
    ASSERT_TRUE(Leave(*s));
    EXPECT_EQ(strlen(s->Devmode().oem.szChapterPage), 160u);
    // Longer texts are cut at 160 characters.
    LayoutHwnd(*s);
    // The limit of an edit control applies to typing and not to text set by a program, so the 163
    // characters have to be cut by other means than that limit.
    Type(*s, IDC_CHAPTER_EDIT, (text + L"123").c_str());
    EXPECT_EQ(Text(Ctl(*s, IDC_CHAPTER_EDIT)).size(), 160u);
}

// The detail dialogs open from the page's buttons: OK brings their
// settings into the job, Cancel leaves the devmode as it was.
TEST_F(LayoutPage, DetailDialogsOpenFromTheirButtons) {
    {
        SCOPED_TRACE("booklet details, OK");
        auto s = Open();
        Choose(*s, IDC_DOUBLESIDES_COMBO, 3);
        // The action runs while the dialog is open: it switches the border on and presses OK,
        // which lets OpenDialog return.
        ASSERT_TRUE(OpenDialog(*s, IDC_BOOKLET_DETAILS, [](HWND dlg) {
            Press(dlg, IDC_BOOKLETBORDER);
            Press(dlg, IDOK);
        }));
        EXPECT_TRUE(s->Ok());
        rig::WholeDevmode d = s->Devmode();
        EXPECT_EQ(d.oem.bBookletBorder, 1);
        EXPECT_EQ(d.oem.bNupBorder, 1) << "the booklet's border is the job's border";
    }
    {
        SCOPED_TRACE("N-up details, OK");
        auto s = Open();
        Click(*s, IDC_NUP_CHECK);
        ASSERT_TRUE(OpenDialog(*s, IDC_NUP_DETAILS, [](HWND dlg) {
            HWND combo = GetDlgItem(dlg, IDC_NUP_COMBO);
            // As in Choose, the selection message is silent, so the dialog is told of the choice
            // by hand before OK is pressed.
            SendMessageW(combo, CB_SETCURSEL, IndexOf(combo, 2), 0);
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_NUP_COMBO, CBN_SELENDOK), (LPARAM)combo);
            Press(dlg, IDOK);
        }));
        // Read from the page before the sheet is closed, which shows that the page refreshed its
        // own list after the dialog.
        EXPECT_EQ(SelectedValue(Ctl(*s, IDC_NUP_COMBO)), 2u) << "the page shows the dialog's choice";
        EXPECT_TRUE(s->Ok());
        EXPECT_EQ(s->Devmode().oem.nNup, 2);
    }
    struct Case {
        const char* name;
        int check;    // the check box that enables the button, 0 none
        int button;
        int inDialog; // a control to change before Cancel
    } cases[] = {
        {"binding margin", IDC_BINDSHIFT_CHECK, IDC_BINDSHIFT_BUTTON, IDC_BINDSHIFT_SAME},
        {"image shift", IDC_IMAGESHIFT_CHECK, IDC_IMAGESHIFT_BUTTON, IDC_DEFAULT},
        {"print position", 0, IDC_PRINTPOSITION_BUTTON, IDC_PRINTPOS_BACK},
        {"N-up details", IDC_NUP_CHECK, IDC_NUP_DETAILS, IDC_DEFAULT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Open();
        if (c.check) Click(*s, c.check);
        // Taken after the check box was clicked, since that click changes the devmode itself; any
        // difference from here on comes from the dialog.
        rig::WholeDevmode before = s->Devmode();
        int inDialog = c.inDialog;
        bool opened = OpenDialog(*s, c.button, [inDialog](HWND dlg) {
            Press(dlg, inDialog);
            Press(dlg, IDCANCEL);
        });
        EXPECT_TRUE(opened);
        rig::WholeDevmode after = s->Devmode();
        // Compares the whole private part byte by byte, so a change to a setting that the dialog
        // does not even show would be noticed as well.
        EXPECT_EQ(memcmp(&before.oem, &after.oem, sizeof(OEMDEV)), 0) << "Cancel changes nothing";
        s->Cancel();
    }
}

// A user who may not change document settings sees the page's settings
// locked, also after a list was refilled.
TEST_F(LayoutPage, WithoutPermissionTheSettingsAreLocked) {
    typedef void(WINAPI * PFN_NoPermission)(BOOL);
    auto noPermission = host->Get<PFN_NoPermission>("HostSetSheetNoPermission");
    ASSERT_NE(noPermission, nullptr);
    // Set before the sheet is opened, so that the page is built without permission from the start.
    noPermission(TRUE);
    {
        auto s = Open();
        // Leaving and coming back makes the page set up its controls again, which must not unlock
        // them. Just the round trip matters, so the result of Leave is not checked.
        Leave(*s);
        LayoutHwnd(*s);
        for (int id : {IDC_NUP_CHECK, IDC_NUP_COMBO, IDC_DOUBLESIDES_COMBO, IDC_BINDINGEDGE_COMBO,
                       IDC_BINDSHIFT_CHECK, IDC_ROTATE180, IDC_IMAGESHIFT_CHECK, IDC_CHAPTER_CHECK, IDC_CHAPTER_EDIT,
                       IDC_PRINTPOSITION_BUTTON, IDC_DEFAULT})
            EXPECT_FALSE(IsWindowEnabled(Ctl(*s, id))) << id;
        s->Cancel();
    }
    // The host module is shared by the whole suite, so the permission has to be given back for the
    // tests that follow. The loop above uses EXPECT, which does not leave the test early.
    noPermission(FALSE);
}

TEST_F(LayoutPage, DefaultRestoresThePagesSettings) {
    auto s = Open();
    Click(*s, IDC_NUP_CHECK);
    Choose(*s, IDC_NUP_COMBO, 2);
    Click(*s, IDC_ROTATE180);
    // 17 differs from the default 14, so finding 14 later proves a reset and not an untouched
    // value.
    Choose(*s, IDC_BINDINGEDGE_COMBO, 17);
    Click(*s, IDC_CHAPTER_CHECK);
    Type(*s, IDC_CHAPTER_EDIT, L"4");
    Click(*s, IDC_DEFAULT);
    // Read without closing the sheet: the Default button must change the devmode at once, not
    // merely the controls checked after it.
    rig::WholeDevmode d = s->Devmode();
    EXPECT_EQ(d.oem.bNup, 0);
    EXPECT_EQ(d.oem.bRotate180, 0);
    EXPECT_EQ(d.oem.nBinding, 14);
    EXPECT_EQ(d.oem.bChapterMode, 0);
    EXPECT_EQ(SendMessageW(Ctl(*s, IDC_NUP_CHECK), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SelectedValue(Ctl(*s, IDC_BINDINGEDGE_COMBO)), 14u);
    EXPECT_EQ(Text(Ctl(*s, IDC_CHAPTER_EDIT)), L"");
    // The list was enabled by the first click, so this shows that the reset also updates the
    // controls that depend on a switch.
    EXPECT_FALSE(IsWindowEnabled(Ctl(*s, IDC_NUP_COMBO)));
}

}  // namespace
