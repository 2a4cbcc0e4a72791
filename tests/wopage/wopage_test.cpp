// The watermark, overlay and stamp page as a user meets it in the host's
// document sheets: what the model offers, each choice in the devmode after
// OK, the watermark list and its edit button, the overlay form list with
// its checks and removals, and Default.
#include "tests/wopage/worig.h"

#include "lists/wmarklists.h"
#include "model/qnvwriter.h"

#include <cstring>
#include <functional>

using namespace wopage_test;

namespace {

constexpr WORD kPage = IDD_WOPAGE;
// The order matters: the tests address watermarks by their row, so 0 is CONFIDENTIAL, 3 is DO NOT
// COPY and 4 is DRAFT.
const wchar_t* const kBuiltIns[] = {L"CONFIDENTIAL", L"TOP SECRET", L"COPY", L"DO NOT COPY", L"DRAFT", L"FINAL"};

// The printer and its host module are shared by the suite. Tests here rewrite the printer's
// watermark lists, so SetUp resets them; otherwise the expected six built-in rows would depend on
// which test ran before.
class WOPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ WO Page"); }
    static void TearDownTestSuite() { delete p; }
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        ASSERT_NE(p->host.h, nullptr);
        p->ResetLists();
    }
    static Printer* p;
    rig::DeviceScenarios scn;
};
Printer* WOPage::p;

TEST_F(WOPage, ShowsTheModelsTextsListsAndChoicesInEveryLayout) {
    for (int layout : {rig::kFullUI, rig::kDocPlugin}) {
        SCOPED_TRACE(layout);
        rig::Sheet s(p->host, p->printer, layout);
        // Attached before the page is brought up, so that a change reported while the page fills
        // its controls is counted too.
        ChangeCounter changes(s.hwnd);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr) << "the document sheet holds the page";
        EXPECT_EQ(Text(page, IDC_WO_WATERMARK), L"Watermark");
        EXPECT_EQ(Text(page, IDC_WO_WMARK_EDIT), L"Add/Edit Watermark...");
        EXPECT_EQ(Text(page, IDC_WO_DATETIME_EDIT), L"Date/Time and Page Number...");
        EXPECT_EQ(Items(page, IDC_WO_WMARK_LIST), std::vector<std::wstring>(std::begin(kBuiltIns), std::end(kBuiltIns)));
        // These are the values the rows carry, not their positions: value 5 sits in the fourth
        // row. Choose and Selected work with the same values.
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

TEST_F(WOPage, EachChoiceReachesTheDevmodeAfterOk) {
    // act works on the open page and expect reads the devmode after OK. They run in separate
    // loops, so an expectation must still hold after all the other acts of its group.
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        std::function<void(const OEMDEV&)> expect;
    } cases[] = {
        {"the watermark on takes the chosen one", [](HWND pg) { Click(pg, IDC_WO_WATERMARK); },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bWmk, 1);
             EXPECT_EQ(d.wWmkListPos, 0);
             EXPECT_STREQ(d.WmkInfo.szWmkTitle, L"CONFIDENTIAL");
             EXPECT_STREQ(d.WmkInfo.szKey, "WM_001");
         }},
        {"another watermark of the list",
         [](HWND pg) {
             Click(pg, IDC_WO_WATERMARK);
             SelectItem(pg, IDC_WO_WMARK_LIST, 3);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.wWmkListPos, 3);
             EXPECT_STREQ(d.WmkInfo.szWmkTitle, L"DO NOT COPY");
             // The angle belongs to the watermark's own record, so this shows that the record was
             // taken along with the title and position.
             EXPECT_EQ(d.WmkInfo.nAngle, -45);
         }},
        {"header/footer with the device's fifth setting",
         [](HWND pg) {
             Click(pg, IDC_WO_HEADERFOOTER);
             Choose(pg, IDC_WO_HF_DEVSETTING, 5);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bHeadFooter, 1);
             EXPECT_EQ(d.nHFE_DevSetting, 5);
         }},
        {"copy protect", [](HWND pg) { Click(pg, IDC_WO_COPYPROTECT); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bCopyProtect, 1); }},
        {"date/time and page number",
         [](HWND pg) {
             Click(pg, IDC_WO_DATETIME);
             Click(pg, IDC_WO_PAGENUMBER);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.DateTimePageNo.bDateTime, 1);
             EXPECT_EQ(d.DateTimePageNo.bPageNo, 1);
         }},
        {"numbering", [](HWND pg) { Click(pg, IDC_WO_NUMBERING); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bNumbering, 1); }},
        {"the form on odd pages, in front", 
         [](HWND pg) {
             Choose(pg, IDC_WO_OVL_PAGES, 5);
             Choose(pg, IDC_WO_OVL_SIDE, 1);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nOverlay, 5);
             EXPECT_EQ(d.nFormLaying, 1);
         }},
        {"a form created by the job", [](HWND pg) { Click(pg, IDC_WO_OVL_CREATE); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bCreateForm, 1); }},
    };
    // The cases touch fields of their own, so one sheet takes them all;
    // only the second watermark needs a sheet of its own.
    const std::vector<std::vector<int>> sheets = {{0, 2, 3, 4, 5, 6, 7}, {1}};
    // The numbers index the cases above. Cases 0 and 1 both click the watermark switch: on one
    // sheet the second click would turn it off again, and the position would be 3 where case 0
    // expects 0. A new case that shares a control with another needs its own group.
    for (const std::vector<int>& group : sheets) {
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kPage);
        ASSERT_NE(page, nullptr);
        for (int i : group) {
            SCOPED_TRACE(cases[i].name);
            // A fresh counter for each case, so one action that goes unreported is not hidden by
            // the notifications of the others. A case may click twice, hence more than zero and
            // not exactly one.
            ChangeCounter changes(s.hwnd);
            cases[i].act(page);
            EXPECT_GT(changes.count, 0) << "the sheet hears of the change";
        }
        ASSERT_TRUE(s.Ok());
        OEMDEV d = s.Devmode().oem;
        // Checked only now because the choices are read from the devmode the sheet hands over
        // after OK.
        for (int i : group) {
            SCOPED_TRACE(cases[i].name);
            cases[i].expect(d);
        }
    }
}

// A shared watermark the administrator added (beyond the built-in ones) is
// his alone to edit; built-in and personal ones stay open to everyone.
TEST_F(WOPage, TheEditButtonFollowsTheUsersRightOverSharedWatermarks) {
    WMINFO* pList = NULL;
    DWORD n = ReadPublicWMarkList(p->printer.hPrinter, &pList);
    ASSERT_EQ(n, 6u);
    // The list comes back in a block the caller releases with LocalFree, so the records are copied
    // before that and edited in the copy.
    std::vector<WMINFO> shared(pList, pList + n);
    LocalFree(pList);
    // Copying a built-in record fills every field with usable values. The key is blanked so that
    // the new entry does not carry the key of the built-in it came from.
    WMINFO added = shared[4];
    memset(added.szKey, 0, sizeof(added.szKey));
    lstrcpyW(added.szWmkTitle, L"INTERNAL");
    lstrcpyW(added.szWmkStr, L"Internal");
    shared.push_back(added);
    // Both lists are stored before the sheet opens. The page shows shared entries first, which
    // puts INTERNAL at row 6 and the personal MINE at row 7.
    ASSERT_TRUE(WritePublicWMarkList(p->printer.name.c_str(), shared.data(), (DWORD)shared.size()));
    p->AddPrivateWMark(L"MINE", L"Mine");
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Items(page, IDC_WO_WMARK_LIST).size(), 8u) << "six built-in, the shared one and the personal one";
    EXPECT_EQ(Items(page, IDC_WO_WMARK_LIST)[6], L"INTERNAL");
    Click(page, IDC_WO_WATERMARK);
    // Row 6 is tried with and without the administrator's right and is the only one expected to be
    // locked. Rows 2 and 5 are built-in and row 7 is personal, so they stay editable without that
    // right.
    struct Case {
        bool admin;
        int item;
        bool editable;
    } cases[] = {{true, 6, true}, {false, 6, false}, {false, 2, true}, {false, 5, true}, {false, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "admin " << c.admin << ", item " << c.item);
        // Wine lets every user administer a printer: the page is told
        // otherwise through its own record of the spooler's answer.
        if (c.admin)
            SetPropW(page, L"ZQ.WOAdmin", (HANDLE)1);
        else
            RemovePropW(page, L"ZQ.WOAdmin");
        // The selection comes after the property is set or removed, so the button's state is
        // worked out with the right of this case.
        SelectItem(page, IDC_WO_WMARK_LIST, c.item);
        EXPECT_EQ(Enabled(page, IDC_WO_WMARK_EDIT), c.editable);
    }
    EXPECT_TRUE(s.Ok());
    // The last case leaves row 7 selected, so the job carries the personal watermark. Reordering
    // the cases changes this expectation.
    EXPECT_STREQ(s.Devmode().oem.WmkInfo.szWmkTitle, L"MINE");
}

// Pressing Default on a shared built-in watermark whose text the
// administrator changed brings back its built-in record and title.
TEST_F(WOPage, DefaultRestoresEditedBuiltInWatermarksAndThePagesSettings) {
    WMINFO* pList = NULL;
    ASSERT_EQ(ReadPublicWMarkList(p->printer.hPrinter, &pList), 6u);
    std::vector<WMINFO> shared(pList, pList + 6);
    LocalFree(pList);
    // Only the title and the text change; the key stays as it was read, so the record is still
    // recognisable as the first built-in one.
    lstrcpyW(shared[0].szWmkTitle, L"SECRET STUFF");
    lstrcpyW(shared[0].szWmkStr, L"Secret stuff");
    ASSERT_TRUE(WritePublicWMarkList(p->printer.name.c_str(), shared.data(), 6));
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Items(page, IDC_WO_WMARK_LIST)[0], L"SECRET STUFF");
    // Each of these moves a setting away from its default, so that the checks after Default have
    // something to see undone.
    Click(page, IDC_WO_WATERMARK);
    Click(page, IDC_WO_HEADERFOOTER);
    Click(page, IDC_WO_DATETIME);
    Choose(page, IDC_WO_OVL_PAGES, 4);
    // Created after the clicks above, so it counts only what Default itself reports.
    ChangeCounter changes(s.hwnd);
    Click(page, IDC_DEFAULT);
    EXPECT_GT(changes.count, 0);
    EXPECT_EQ(Items(page, IDC_WO_WMARK_LIST)[0], L"CONFIDENTIAL");
    EXPECT_FALSE(Checked(page, IDC_WO_WATERMARK));
    EXPECT_FALSE(Checked(page, IDC_WO_HEADERFOOTER));
    EXPECT_FALSE(Checked(page, IDC_WO_DATETIME));
    // The value 2 is that of the first row, not a row number.
    EXPECT_EQ(Selected(page, IDC_WO_OVL_PAGES), 2u);
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bWmk, 0);
    EXPECT_EQ(d.bHeadFooter, 0);
    EXPECT_EQ(d.nOverlay, 2);
    // The sheet writes its lists back: the printer's record is the built-in one.
    ASSERT_EQ(ReadPublicWMarkList(p->printer.hPrinter, &pList), 6u);
    EXPECT_STREQ(pList[0].szWmkTitle, L"CONFIDENTIAL");
    EXPECT_STREQ(pList[0].szWmkStr, L"Confidential");
    LocalFree(pList);
}

// A watermark the constraint checker refuses: the switch goes back off, and
// the watermark taken from the list when it was turned on stays the job's.
TEST(WOPageRefusal, ARefusedWatermarkSwitchKeepsTheWatermarkItTook) {
    qnvw::File rules;
    std::string err;
    // The rule forbids Watermark On while HeaderFooter is On. The devmode below opens with the
    // header/footer on, so switching the watermark on meets the conflict at once.
    ASSERT_TRUE(qnvw::ParseSource("@layout constraints\n@version Ver_Cst = 5.20\n"
                                  "@rule conflict\n  target = Watermark On\n  constrained = On\n"
                                  "  if HeaderFooter On eq\n  expr = 0 end\n  action conflict 10\n@end\n",
                                  "rules.qns", rules, err))
        << err;
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull);
    // The rules go into the folder before the printer is made from it, so the driver finds them
    // from the start.
    ASSERT_TRUE(folder.Write(L"WUDX4QEC.QNV", qnvw::Build(rules)));
    rig::TestPrinter printer(L"ZQ WO Refusal", folder);
    rig::HostModule host(printer);
    ASSERT_NE(host.h, nullptr);
    HMODULE lib = LoadLibraryW((printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    // A failed load gives a null pointer as well, so the single assertion below covers the
    // library, the export and the call. The call registers the default watermarks, which this test
    // needs because it does not go through the fixture's reset.
    auto reg = lib ? (BOOL(WINAPI*)(LPCWSTR))(void*)GetProcAddress(lib, "Prc_RegDefWMarkW") : NULL;
    ASSERT_TRUE(reg && reg(printer.name.c_str()));
    FreeLibrary(lib);
    rig::WholeDevmode in = {};
    DocumentPropertiesW(NULL, printer.hPrinter, (LPWSTR)printer.name.c_str(), &in.dm, NULL, DM_OUT_BUFFER);
    // Set after DocumentPropertiesW, which fills the whole devmode with the printer's defaults and
    // would overwrite it.
    in.oem.bHeadFooter = 1;
    rig::Sheet s(host, printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kPage);
    ASSERT_NE(page, nullptr);
    // LB_SETCURSEL sends the page no selection notification, so row 4 is only highlighted here; it
    // is the switch that takes it. A row other than 0 tells this apart from a fallback to the
    // first entry.
    SendDlgItemMessageW(page, IDC_WO_WMARK_LIST, LB_SETCURSEL, 4, 0);
    {
        rig::MessageBoxAnswer ok(IDOK);
        Click(page, IDC_WO_WATERMARK);
        EXPECT_EQ(ok.texts.size(), 1u) << "the conflict is shown";
    }
    EXPECT_FALSE(Checked(page, IDC_WO_WATERMARK));
    ASSERT_TRUE(s.Ok());
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bWmk, 0);
    // The refusal undoes the switch alone: bWmk is 0, yet position 4 and its title DRAFT stay in
    // the job.
    EXPECT_EQ(d.wWmkListPos, 4);
    EXPECT_STREQ(d.WmkInfo.szWmkTitle, L"DRAFT");
}

}  // namespace
