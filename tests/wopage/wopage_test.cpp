// The watermark, overlay and stamp page as a user meets it in the host's
// document sheets: what the model offers, each choice in the devmode after
// OK, the watermark list and its edit button, the overlay form list with
// its checks and removals, and Default.
#include "tests/wopage/worig.h"

#include <cstring>
#include <functional>

using namespace wopage_test;

namespace {

constexpr WORD kPage = IDD_WOPAGE;
const wchar_t* const kBuiltIns[] = {L"CONFIDENTIAL", L"TOP SECRET", L"COPY", L"DO NOT COPY", L"DRAFT", L"FINAL"};

class WOPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ WO Page"); }
    static void TearDownTestSuite() { delete p; }
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        ASSERT_NE(p->host.h, nullptr);
        p->ResetLists();
        forms = rig::MakeTempDir(L"woforms");
        scn.Write(L"printers.ini", "[Addresses]\nZQ WO Page=unreachable.test\n");
    }
    void TearDown() override { rig::RemoveTree(forms); }
    static Printer* p;
    rig::DeviceScenarios scn;
    std::wstring forms;
};
Printer* WOPage::p;

TEST_F(WOPage, ShowsTheModelsTextsListsAndChoicesInEveryLayout) {
    for (int layout : {rig::kFullUI, rig::kDocPlugin}) {
        SCOPED_TRACE(layout);
        rig::Sheet s(p->host, p->printer, layout);
        ChangeCounter changes(s.hwnd);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr) << "the document sheet holds the page";
        EXPECT_EQ(Text(page, IDC_WO_WATERMARK), L"Watermark");
        EXPECT_EQ(Text(page, IDC_WO_WMARK_EDIT), L"Add/Edit Watermark...");
        EXPECT_EQ(Text(page, IDC_WO_DATETIME_EDIT), L"Date/Time and Page Number...");
        EXPECT_EQ(Items(page, IDC_WO_WMARK_LIST), std::vector<std::wstring>(std::begin(kBuiltIns), std::end(kBuiltIns)));
        EXPECT_EQ(Values(page, IDC_WO_OVL_PAGES), (std::vector<DWORD>{2, 3, 4, 5}));
        EXPECT_EQ(Values(page, IDC_WO_OVL_SIDE), (std::vector<DWORD>{0, 1}));
        EXPECT_EQ(Values(page, IDC_WO_HF_DEVSETTING).size(), 20u);
        // Form files: Browse, not the printer forms' buttons.
        EXPECT_TRUE(Visible(page, IDC_WO_FORM_BROWSE));
        EXPECT_FALSE(Visible(page, IDC_WO_FORM_MANAGE));
        EXPECT_FALSE(Visible(page, IDC_WO_OVL_DOWNLOAD));
        EXPECT_TRUE(Visible(page, IDC_WO_OVL_CREATE));
        // No watermark: its list and button wait for the switch.
        EXPECT_FALSE(Checked(page, IDC_WO_WATERMARK));
        EXPECT_FALSE(Enabled(page, IDC_WO_WMARK_LIST));
        EXPECT_FALSE(Enabled(page, IDC_WO_WMARK_EDIT));
        // No form registered: the overlay cannot be switched on.
        EXPECT_FALSE(Enabled(page, IDC_WO_OVERLAY));
        EXPECT_TRUE(Enabled(page, IDC_WO_FORM_LIST));
        EXPECT_EQ(changes.count, 0) << "showing the page changes nothing";
    }
}

}  // namespace
