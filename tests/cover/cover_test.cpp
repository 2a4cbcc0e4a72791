// The Cover page as a user meets it in the host's document sheet: its texts
// and lists, each check box and combo reaching the devmode after OK, the
// enables that follow the check boxes, the booklet's shared cover tray,
// interleaving turned off for an uncollated job, refusals that leave
// everything as it was, and Default.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace {

constexpr WORD kCover = IDD_COVERPAGE;

class CoverPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull);
        printer = new rig::TestPrinter(L"ZQ Cover Page", *folder);
        host = new rig::HostModule(*printer);
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
    }
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
    }
    // The printer's default devmode, changed by a test before the sheet opens.
    rig::WholeDevmode Default() {
        rig::WholeDevmode d = {};
        LONG n = DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &d.dm, NULL,
                                     DM_OUT_BUFFER);
        EXPECT_EQ(n, IDOK);
        return d;
    }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
};
rig::StagedFolder* CoverPage::folder;
rig::TestPrinter* CoverPage::printer;
rig::HostModule* CoverPage::host;

std::wstring Text(HWND h) {
    wchar_t buf[256] = {0};
    GetWindowTextW(h, buf, 256);
    return buf;
}

// The option values a combo offers, in order.
std::vector<DWORD> Values(HWND combo) {
    std::vector<DWORD> v;
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        v.push_back(((const OPTROWHDR*)SendMessageW(combo, CB_GETITEMDATA, i, 0))->dwValue);
    return v;
}

int IndexOf(HWND combo, DWORD value) {
    std::vector<DWORD> v = Values(combo);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == value) return (int)i;
    return -1;
}

DWORD SelectedValue(HWND combo) {
    int i = (int)SendMessageW(combo, CB_GETCURSEL, 0, 0);
    return i < 0 ? (DWORD)-1 : ((const OPTROWHDR*)SendMessageW(combo, CB_GETITEMDATA, i, 0))->dwValue;
}

// Counts the PSM_CHANGED messages the sheet receives while it lives.
struct ChangeCounter {
    HWND sheet;
    WNDPROC old = NULL;
    int count = 0;
    static ChangeCounter* current;
    explicit ChangeCounter(HWND h) : sheet(h) {
        current = this;
        old = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
    ~ChangeCounter() {
        if (IsWindow(sheet)) SetWindowLongPtrW(sheet, GWLP_WNDPROC, (LONG_PTR)old);
        current = NULL;
    }
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == PSM_CHANGED) current->count++;
        return CallWindowProcW(current->old, h, msg, wp, lp);
    }
};
ChangeCounter* ChangeCounter::current;

TEST_F(CoverPage, ShowsItsTextsAndOffersWhatTheSheetAllows) {
    struct Case {
        int layout;
        std::vector<DWORD> coverModes, separatorModes;
        DWORD separatorShown;  // the default mode, or the first offered
    } cases[] = {
        {rig::kFullUI, {1, 2, 3}, {1, 2, 3}, 1},
        {rig::kDocPlugin, {1}, {2, 3}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        rig::Sheet s(*host, *printer, c.layout);
        ChangeCounter changes(s.hwnd);
        HWND page = s.Page(kCover);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(GetDlgItem(page, IDC_FRONTCOVER)), L"Front cover");
        EXPECT_EQ(Text(GetDlgItem(page, IDC_OHPINT)), L"Transparency interleave");
        EXPECT_EQ(Text(GetDlgItem(page, IDC_SPAGETRAY_LABEL)), L"Paper source:");
        EXPECT_EQ(Values(GetDlgItem(page, IDC_FRONTCOVER_COMBO)), c.coverModes);
        EXPECT_EQ(Values(GetDlgItem(page, IDC_BACKCOVER_COMBO)), c.coverModes);
        EXPECT_EQ(Values(GetDlgItem(page, IDC_SEPARATEPAGE_COMBO)), c.separatorModes);
        EXPECT_EQ(Values(GetDlgItem(page, IDC_OHPINT_COMBO)), (std::vector<DWORD>{1, 2}));
        EXPECT_EQ(Values(GetDlgItem(page, IDC_FCOVERTRAY_COMBO)).front(), 32767u) << "same as the body first";
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_FCOVERTRAY_COMBO)), 32767u);
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_OHPTRAY_COMBO)), 257u);
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_SEPARATEPAGE_COMBO)), c.separatorShown);
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_FRONTCOVER_COMBO)), c.coverModes.front());
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_OHPINT_COMBO)), 1u);
        // Nothing is chosen: the groups' lists wait for their check boxes.
        for (int id : {IDC_FRONTCOVER_COMBO, IDC_FCOVERTRAY_COMBO, IDC_BACKCOVER_COMBO, IDC_BCOVERTRAY_COMBO,
                       IDC_SEPARATEPAGE_COMBO, IDC_SPAGETRAY_COMBO, IDC_OHPTRAY_COMBO})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
        EXPECT_EQ(changes.count, 0) << "showing the page changes nothing";
    }
}

TEST_F(CoverPage, EachChoiceReachesTheDevmodeAfterOk) {
    struct Case {
        const char* name;
        int check;                       // the group's check box
        int combo;                       // then this combo ...
        DWORD value;                     // ... set to this row
        std::function<void(const OEMDEV&)> expect;
    } cases[] = {
        {"front cover printed on both sides", IDC_FRONTCOVER, IDC_FRONTCOVER_COMBO, 3,
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bFrontCover, 1);
             EXPECT_EQ(d.nFrontCoverMode, 3);
         }},
        {"front cover from tray 2", IDC_FRONTCOVER, IDC_FCOVERTRAY_COMBO, 258,
         [](const OEMDEV& d) { EXPECT_EQ(d.nFrontCoverTray, 258); }},
        {"back cover printed on the front", IDC_BACKCOVER, IDC_BACKCOVER_COMBO, 2,
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bBackCover, 1);
             EXPECT_EQ(d.nBackCoverMode, 2);
         }},
        {"back cover from the bypass tray", IDC_BACKCOVER, IDC_BCOVERTRAY_COMBO, 4,
         [](const OEMDEV& d) { EXPECT_EQ(d.nBackCoverTray, 4); }},
        {"separator after each copy", IDC_SEPARATEPAGE, IDC_SEPARATEPAGE_COMBO, 3,
         [](const OEMDEV& d) {
             EXPECT_EQ(d.CoverPrinter.bSeparator, 1);
             EXPECT_EQ(d.CoverPrinter.nSeparatorMode, 3);
         }},
        {"separator from tray 3", IDC_SEPARATEPAGE, IDC_SPAGETRAY_COMBO, 259,
         [](const OEMDEV& d) { EXPECT_EQ(d.CoverPrinter.nSeparatorTray, 259); }},
        {"printed interleaved sheets", IDC_OHPINT, IDC_OHPINT_COMBO, 2,
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bOHP, 1);
             EXPECT_EQ(d.nOHPMode, 2);
         }},
        {"interleaved sheets from tray 4", IDC_OHPINT, IDC_OHPTRAY_COMBO, 260,
         [](const OEMDEV& d) { EXPECT_EQ(d.nOHPTray, 260); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig::Sheet s(*host, *printer, rig::kFullUI);
        HWND page = s.Page(kCover);
        ASSERT_NE(page, nullptr);
        ChangeCounter changes(s.hwnd);
        rig::MessageBoxAnswer yes(IDYES);
        s.Click(kCover, c.check);
        EXPECT_EQ(SendMessageW(GetDlgItem(page, c.check), BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, c.combo))) << "the check box enables its group";
        EXPECT_EQ(changes.count, 1) << "the check box marks the sheet changed";
        int i = IndexOf(GetDlgItem(page, c.combo), c.value);
        ASSERT_GE(i, 0);
        s.ChooseCombo(kCover, c.combo, i);
        EXPECT_EQ(changes.count, 2) << "and so does the choice";
        ASSERT_TRUE(s.Ok());
        c.expect(s.Devmode().oem);
        EXPECT_TRUE(yes.texts.empty()) << "no question for a free choice";
    }
}

// A plug-in sheet offers no separator per job: turning separators on and
// pressing OK stores the mode the list shows.
TEST_F(CoverPage, APlugInSheetStoresASeparatorModeItOffers) {
    rig::Sheet s(*host, *printer, rig::kDocPlugin);
    HWND page = s.Page(kCover);
    ASSERT_NE(page, nullptr);
    s.Click(kCover, IDC_SEPARATEPAGE);
    HWND modes = GetDlgItem(page, IDC_SEPARATEPAGE_COMBO);
    EXPECT_TRUE(IsWindowEnabled(modes));
    EXPECT_EQ(SelectedValue(modes), 2u) << "the list shows a mode";
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(s.Devmode().oem.CoverPrinter.bSeparator, 1);
    EXPECT_EQ(s.Devmode().oem.CoverPrinter.nSeparatorMode, 2) << "a mode the sheet offers";
}

// Interleaving an uncollated job asks to collate it: No leaves the field,
// the check box and the sheet as they were, Yes collates the copies.
TEST_F(CoverPage, InterleavingAnUncollatedJobAsksToCollateIt) {
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        rig::WholeDevmode in = Default();
        in.dm.dmCopies = in.oem.nCopies = 2;
        in.dm.dmCollate = DMCOLLATE_FALSE;
        in.dm.dmFields |= DM_COLLATE | DM_COPIES;
        in.oem.bCollate = 0;
        rig::Sheet s(*host, *printer, rig::kFullUI, &in.dm);
        HWND page = s.Page(kCover);
        ASSERT_NE(page, nullptr);
        ChangeCounter changes(s.hwnd);
        rig::MessageBoxAnswer box(answer);
        s.Click(kCover, IDC_OHPINT);
        ASSERT_EQ(box.texts.size(), 1u);
        EXPECT_NE(box.texts[0].find(L"collation will be turned on"), std::wstring::npos);
        rig::WholeDevmode out = s.Devmode();
        if (answer == IDNO) {
            EXPECT_EQ(out.oem.bOHP, 0);
            EXPECT_EQ(SendMessageW(GetDlgItem(page, IDC_OHPINT), BM_GETCHECK, 0, 0), BST_UNCHECKED);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_OHPTRAY_COMBO)));
            EXPECT_EQ(changes.count, 0) << "a refusal tells the sheet nothing";
        } else {
            EXPECT_EQ(out.oem.bOHP, 1);
            EXPECT_EQ(out.oem.bCollate, 1);
            EXPECT_EQ(changes.count, 1);
        }
    }
}

// Without rules (a printer whose constraint file is missing) a plug-in
// sheet still never interleaves an uncollated job of several copies:
// showing the page turns interleaving off, and that is a change the sheet
// is told of like any other. (With the model's rules the checker collates
// such a job instead.)
TEST(CoverPageWithoutRules, APlugInSheetTurnsInterleavingOffForAnUncollatedJob) {
    rig::StagedFolder bare(rig::kAllOurs & ~rig::kConstraints);
    rig::TestPrinter printer(L"ZQ Cover Page No Rules", bare);
    ASSERT_NE(printer.hPrinter, nullptr);
    // The spooler's driver folder is shared by the test printers: a
    // constraint file another printer left there goes (the next install
    // copies it again).
    DeleteFileW((printer.DriverFolder() + L"WUDX4QEC.QNV").c_str());
    ASSERT_EQ(GetFileAttributesW((printer.DriverFolder() + L"WUDX4QEC.QNV").c_str()), INVALID_FILE_ATTRIBUTES);
    rig::HostModule host(printer);
    ASSERT_NE(host.h, nullptr);
    rig::WholeDevmode in = {};
    ASSERT_EQ(DocumentPropertiesW(NULL, printer.hPrinter, (LPWSTR)printer.name.c_str(), &in.dm, NULL, DM_OUT_BUFFER),
              IDOK);
    in.dm.dmCopies = in.oem.nCopies = 2;
    in.dm.dmFields |= DM_COPIES;
    in.oem.bCollate = 0;
    in.oem.bOHP = 1;
    rig::Sheet s(host, printer, rig::kDocPlugin, &in.dm);
    ASSERT_EQ(s.Devmode().oem.bOHP, 1) << "nothing turned it off before the page";
    ChangeCounter changes(s.hwnd);
    HWND page = s.Page(kCover);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SendMessageW(GetDlgItem(page, IDC_OHPINT), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_OHPINT_COMBO)));
    EXPECT_EQ(changes.count, 1) << "interleaving was switched off";
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bOHP, 0);
    EXPECT_EQ(d.bCollate, 0);
}

// A booklet takes both covers from one tray.
TEST_F(CoverPage, ABookletsFrontCoverTrayIsAlsoTheBackCoverTray) {
    for (BYTE duplex : {BYTE(1), BYTE(3)}) {
        SCOPED_TRACE(duplex);
        rig::WholeDevmode in = Default();
        in.oem.nDuplex = duplex;
        in.oem.bFrontCover = in.oem.bBackCover = 1;
        rig::Sheet s(*host, *printer, rig::kFullUI, &in.dm);
        HWND page = s.Page(kCover);
        ASSERT_NE(page, nullptr);
        HWND tray = GetDlgItem(page, IDC_FCOVERTRAY_COMBO);
        s.ChooseCombo(kCover, IDC_FCOVERTRAY_COMBO, IndexOf(tray, 259));
        OEMDEV d = s.Devmode().oem;
        EXPECT_EQ(d.nFrontCoverTray, 259);
        EXPECT_EQ(d.nBackCoverTray, duplex == 3 ? 259 : in.oem.nBackCoverTray);
        EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_BCOVERTRAY_COMBO)), (DWORD)(WORD)d.nBackCoverTray);
    }
}

TEST_F(CoverPage, DefaultPutsEveryCoverSettingBack) {
    rig::WholeDevmode def = Default();
    rig::WholeDevmode in = def;
    in.oem.bFrontCover = 1;
    in.oem.nFrontCoverTray = 258;
    in.oem.CoverPrinter.bSeparator = 1;
    in.oem.CoverPrinter.nSeparatorMode = 3;
    in.oem.nOHPTray = 260;
    rig::Sheet s(*host, *printer, rig::kFullUI, &in.dm);
    HWND page = s.Page(kCover);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_SEPARATEPAGE_COMBO)), 3u);
    ChangeCounter changes(s.hwnd);
    s.Click(kCover, IDC_DEFAULT);
    EXPECT_EQ(changes.count, 1);
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bFrontCover, def.oem.bFrontCover);
    EXPECT_EQ(d.nFrontCoverTray, def.oem.nFrontCoverTray);
    EXPECT_EQ(d.CoverPrinter.bSeparator, def.oem.CoverPrinter.bSeparator);
    EXPECT_EQ(d.CoverPrinter.nSeparatorMode, def.oem.CoverPrinter.nSeparatorMode);
    EXPECT_EQ(d.nOHPTray, def.oem.nOHPTray);
    EXPECT_EQ(SendMessageW(GetDlgItem(page, IDC_FRONTCOVER), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_FCOVERTRAY_COMBO)));
    EXPECT_EQ(SelectedValue(GetDlgItem(page, IDC_OHPTRAY_COMBO)), (DWORD)def.oem.nOHPTray);
    s.Click(kCover, IDC_DEFAULT);
    EXPECT_EQ(changes.count, 1) << "nothing left to restore";
}

// A user who may not change document settings sees the lists and buttons
// locked, the check boxes as they are, and checking one unlocks nothing.
TEST_F(CoverPage, WithoutPermissionTheListsAreLocked) {
    host->NoPermission(true);
    rig::Sheet s(*host, *printer, rig::kFullUI);
    host->NoPermission(false);
    HWND page = s.Page(kCover);
    ASSERT_NE(page, nullptr);
    for (int id : {IDC_FRONTCOVER, IDC_BACKCOVER, IDC_SEPARATEPAGE, IDC_OHPINT})
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, id))) << id;
    s.Click(kCover, IDC_FRONTCOVER);
    for (int id : {IDC_FRONTCOVER_COMBO, IDC_FCOVERTRAY_COMBO, IDC_BCOVERTRAY_COMBO, IDC_SPAGETRAY_COMBO,
                   IDC_OHPTRAY_COMBO, IDC_DEFAULT, IDC_PREVIEW})
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << id;
}

}  // namespace
