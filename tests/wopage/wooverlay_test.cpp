// The overlay forms on the watermark/overlay page: the user's registered
// form files as the page lists them, the devmode's form checked when the
// page opens (gone, foreign or unsafe paths), the overlay switched on, and
// a form removed after the user confirmed it.
#include "tests/wopage/worig.h"

using namespace wopage_test;

namespace {

constexpr WORD kPage = IDD_WOPAGE;

// One printer serves the whole suite, so SetUp resets its lists before every test, and each test
// gets its own temporary folder with three form files. A sheet sees them only after a test
// registers them through SetFormFiles.
class WOForms : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ WO Forms"); }
    static void TearDownTestSuite() { delete p; }
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        p->ResetLists();
        dir = rig::MakeTempDir(L"woforms");
        // The tests build paths by plain concatenation, as in dir + L"GONE.TFO", so the folder
        // must end in a backslash. An empty string is left alone because back() needs at least one
        // character.
        if (!dir.empty() && dir.back() != L'\\')
            dir += L'\\';
        a = WriteFormFile(dir, L"A.TFO", "Letterhead");
        b = WriteFormFile(dir, L"B.TFO", "Invoice");
        // A form without a description: the list shows the bare "C.TFO", with no empty parentheses
        // after it.
        c = WriteFormFile(dir, L"C.TFO", "");
    }
    void TearDown() override { rig::RemoveTree(dir); }
    // Starts from the printer's default devmode and replaces only the two overlay fields. nPos
    // counts from 0 in the registered form list, and -1 means no form.
    rig::WholeDevmode With(BYTE bOverlay, SHORT nPos) const {
        rig::WholeDevmode in = p->Default();
        in.oem.bOverlay = bOverlay;
        in.oem.nFormListPos = nPos;
        return in;
    }
    static Printer* p;
    rig::DeviceScenarios scn;
    std::wstring dir, a, b, c;
};
Printer* WOForms::p;

TEST_F(WOForms, TheListNamesEachFileAndTurningTheOverlayOnChoosesTheFirstForm) {
    p->SetFormFiles({a, b, c});
    // Overlay off and no position, so the selection found after the click can only come from
    // switching the overlay on, not from the devmode.
    rig::WholeDevmode in = With(0, -1);
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Items(page, IDC_WO_FORM_LIST), (std::vector<std::wstring>{L"A.TFO (Letterhead)", L"B.TFO (Invoice)",
                                                                         L"C.TFO"}));
    EXPECT_TRUE(Enabled(page, IDC_WO_OVERLAY));
    EXPECT_FALSE(Enabled(page, IDC_WO_FORM_LIST)) << "the list waits for the overlay";
    Click(page, IDC_WO_OVERLAY);
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_WO_FORM_LIST, LB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(Enabled(page, IDC_WO_FORM_LIST));
    EXPECT_FALSE(Enabled(page, IDC_WO_OVL_CREATE)) << "a job either uses a form or creates one";
    // Row 2 differs from the row 0 that the switch chose by itself, which shows that the user's
    // later choice is the one that reaches the devmode.
    SelectItem(page, IDC_WO_FORM_LIST, 2);
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bOverlay, 1);
    EXPECT_EQ(d.nFormListPos, 2);
}

// The devmode's form must still be the form file the user's list names:
// local, absolute, a form file. Anything else ends on the list's first
// form, or without an overlay when no form is left.
TEST_F(WOForms, TheDevmodesFormIsCheckedWhenThePageOpens) {
    // The list and the preparation are functions because they must run inside the loop, once the
    // files of that pass exist. Example: {A, B} with position 1 and B deleted leaves only A, so
    // the overlay stays on at position 0. With only GONE.TFO, a file no test writes, nothing is
    // left and the result is overlay 0, position -1.
    struct Case {
        const char* name;
        std::function<std::vector<std::wstring>()> stored;
        std::function<void()> before;
        SHORT nPos;
        BYTE bOverlayAfter;
        SHORT nPosAfter;
    } cases[] = {
        {"a form that is still there", [&] { return std::vector<std::wstring>{a, b}; }, [] {}, 1, 1, 1},
        {"its file was removed", [&] { return std::vector<std::wstring>{a, b}; }, [&] { DeleteFileW(b.c_str()); },
         1, 1, 0},
        {"another host's share", [&] { return std::vector<std::wstring>{a, L"\\\\server\\forms\\B.TFO"}; }, [] {}, 1,
         1, 0},
        {"a device name", [&] { return std::vector<std::wstring>{a, L"C:\\forms\\NUL.TFO"}; }, [] {}, 1, 1, 0},
        {"no form left", [&] { return std::vector<std::wstring>{dir + L"GONE.TFO"}; }, [] {}, 0, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Written again in each pass because one case deletes B.TFO; every case thus starts from
        // the same two files.
        a = WriteFormFile(dir, L"A.TFO", "Letterhead");
        b = WriteFormFile(dir, L"B.TFO", "Invoice");
        p->SetFormFiles(k.stored());
        // Runs after the list is stored and before the sheet opens, so the stored list still names
        // the file that has just gone.
        k.before();
        rig::WholeDevmode in = With(1, k.nPos);
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Checked(page, IDC_WO_OVERLAY), k.bOverlayAfter != 0);
        // OK follows without a click on any control, so the values below are the outcome of the
        // check made on opening.
        ASSERT_TRUE(s.Ok());
        OEMDEV d = s.Devmode().oem;
        EXPECT_EQ(d.bOverlay, k.bOverlayAfter);
        EXPECT_EQ(d.nFormListPos, k.nPosAfter);
    }
}

// A job from elsewhere (a settings file, another printer) may name
// positions and choices these lists do not have.
TEST_F(WOForms, PositionsBeyondTheListsComeBackToTheFirstEntries) {
    p->SetFormFiles({a, b});
    // Position 7 in a list of two forms; the fields below get equally impossible values, two of
    // them list positions and two of them row values.
    rig::WholeDevmode in = With(1, 7);
    in.oem.bWmk = 1;
    in.oem.wWmkListPos = 40;
    in.oem.nOverlay = 77;
    in.oem.nHFE_DevSetting = -5;
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_WO_WMARK_LIST, LB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageW(page, IDC_WO_FORM_LIST, LB_GETCURSEL, 0, 0), 0);
    // Positions fall back to row 0, but these two lists are matched by value and stay without a
    // selection. The cast is needed because Selected gives an unsigned value.
    EXPECT_EQ(Selected(page, IDC_WO_OVL_PAGES), (DWORD)-1) << "no row has that value";
    EXPECT_EQ(Selected(page, IDC_WO_HF_DEVSETTING), (DWORD)-1);
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.wWmkListPos, 0);
    // The position alone would not prove the repair: the watermark record stored with the job must
    // be the one of row 0 too.
    EXPECT_STREQ(d.WmkInfo.szWmkTitle, L"CONFIDENTIAL");
    EXPECT_EQ(d.nFormListPos, 0);
    EXPECT_EQ(d.bOverlay, 1);
}

TEST_F(WOForms, RemovingAFormAsksByItsFileNameAndForgetsIt) {
    p->SetFormFiles({a, b});
    rig::WholeDevmode in = With(1, 1);
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    {
        // The answer has to be in place before the click, and its block ends before the next one
        // begins, so each click meets its own answer.
        rig::MessageBoxAnswer no(IDNO);
        Click(page, IDC_WO_FORM_DELETE);
        ASSERT_EQ(no.texts.size(), 1u);
        EXPECT_NE(no.texts[0].find(L"B.TFO"), std::wstring::npos) << "the question names the file with its extension";
    }
    EXPECT_EQ(Items(page, IDC_WO_FORM_LIST).size(), 2u) << "No keeps the form";
    EXPECT_EQ(p->StoredFormCount(), 2u);
    {
        // No left B selected, so the same click now removes it and only A remains.
        rig::MessageBoxAnswer yes(IDYES);
        Click(page, IDC_WO_FORM_DELETE);
    }
    EXPECT_EQ(Items(page, IDC_WO_FORM_LIST), (std::vector<std::wstring>{L"A.TFO (Letterhead)"}));
    EXPECT_EQ(p->StoredFormCount(), 1u) << "the list is saved at once";
    EXPECT_EQ(GetFileAttributesW(b.c_str()) != INVALID_FILE_ATTRIBUTES, true) << "the file itself stays";
    {
        // Nothing is selected by hand after B went, so this also needs the page to have moved on
        // to A.
        rig::MessageBoxAnswer yes(IDYES);
        Click(page, IDC_WO_FORM_DELETE);
    }
    EXPECT_TRUE(Items(page, IDC_WO_FORM_LIST).empty());
    // Without a form the overlay goes off and cannot be switched on.
    EXPECT_FALSE(Checked(page, IDC_WO_OVERLAY));
    EXPECT_FALSE(Enabled(page, IDC_WO_OVERLAY));
    // The form list is disabled while the overlay is off and forms exist, but enabled when there
    // are none; the two states must not be confused.
    EXPECT_TRUE(Enabled(page, IDC_WO_FORM_LIST));
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bOverlay, 0);
    EXPECT_EQ(d.nFormListPos, -1);
    // Counted again after OK, because closing the sheet must not write the removed forms back.
    EXPECT_EQ(p->StoredFormCount(), 0u);
}

}  // namespace
