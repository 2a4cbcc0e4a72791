// Each detail dialog opened by its button on the Layout page of the host's
// document sheet, as a user opens it: what the dialog sets reaches the
// sheet's devmode after OK, and Cancel leaves it byte for byte as it was.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/model/capsblock.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/sheetrig.h"

using namespace layoutdlgs_test;

namespace {

class FromLayoutPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataHookOnly);
        printer = new rig::TestPrinter(L"ZQ Layout Dialogs", *folder);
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
        host->SetLayout(rig::kDocPlugin);
    }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
};
rig::StagedFolder* FromLayoutPage::folder;
rig::TestPrinter* FromLayoutPage::printer;
rig::HostModule* FromLayoutPage::host;

void PageClick(HWND page, int id) {
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
    rig::Pump();
}

void PageChoose(HWND page, int id, DWORD value) {
    HWND combo = GetDlgItem(page, id);
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendMessageW(combo, CB_GETITEMDATA, i, 0);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == value) {
            SendMessageW(combo, CB_SETCURSEL, i, 0);
            SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)combo);
            rig::Pump();
            return;
        }
    }
    ADD_FAILURE() << "list " << id << " has no value " << value;
}

struct Case {
    const char* name;
    std::function<void(HWND page)> enable;    // what the user does first on the page
    int button;
    std::function<void(HWND dlg)> work;       // inside the dialog, before OK or Cancel
    std::function<void(const OEMDEV&)> check; // the devmode after OK
};

TEST_F(FromLayoutPage, EachButtonsDialogSetsTheDevmodeOnOkAndCancelChangesNothing) {
    const Case cases[] = {
        {"n-up details", [](HWND page) { PageClick(page, IDC_NUP_CHECK); }, IDC_NUP_DETAILS,
         [](HWND dlg) {
             std::vector<DWORD> v = ComboValues(dlg, IDC_NUP_COMBO);
             for (size_t i = 0; i < v.size(); i++)
                 if (v[i] == 2) Choose(dlg, IDC_NUP_COMBO, (int)i);
             Choose(dlg, IDC_NUPSTYLE_COMBO, 3);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nNup, 2);
             EXPECT_EQ(d.nPageLayout, 7);
         }},
        {"booklet", [](HWND page) { PageChoose(page, IDC_DOUBLESIDES_COMBO, 3); }, IDC_BOOKLET_DETAILS,
         [](HWND dlg) {
             Choose(dlg, IDC_BOOKLETBINDING_COMBO, 1);
             Click(dlg, IDC_BOOKLETBORDER);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nBookletOrder, d.nOrientation == 1 ? 2 : 4);
         }},
        {"print position", nullptr, IDC_PRINTPOSITION_BUTTON,
         [](HWND dlg) { Click(dlg, IDC_PRINTPOS_BACK); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nPrintPosition, 2); }},
        {"binding margin", [](HWND page) { PageClick(page, IDC_BINDSHIFT_CHECK); }, IDC_BINDSHIFT_BUTTON,
         [](HWND dlg) {
             Click(dlg, IDC_UNIT_MM);
             Type(dlg, IDC_BINDSHIFT_FRONT_EDIT, L"20");
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nBindingUp, 20);
             EXPECT_EQ(d.nBindingUp_Inch, 79);
         }},
        {"image shift", [](HWND page) { PageClick(page, IDC_IMAGESHIFT_CHECK); }, IDC_IMAGESHIFT_BUTTON,
         [](HWND dlg) {
             Click(dlg, IDC_UNIT_MM);
             Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"-7.5");
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nFrontImgShiftY, -75);
             EXPECT_EQ(d.nFrontImgShiftY_Inch, -30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int button : {IDCANCEL, IDOK}) {
            rig::Sheet sheet(*host, *printer, rig::kDocPlugin);
            HWND page = sheet.Page(IDD_LAYOUT);
            ASSERT_NE(page, nullptr);
            if (c.enable) c.enable(page);
            HWND hButton = GetDlgItem(page, c.button);
            ASSERT_TRUE(hButton && IsWindowEnabled(hButton) && IsWindowVisible(hButton));
            const OEMDEV before = sheet.Devmode().oem;
            NextDialog next([&](HWND dlg) {
                c.work(dlg);
                Click(dlg, button);
            });
            SendMessageW(hButton, BM_CLICK, 0, 0);
            rig::Pump();
            EXPECT_TRUE(next.ran) << "the button opened a dialog";
            const OEMDEV after = sheet.Devmode().oem;
            if (button == IDCANCEL)
                EXPECT_EQ(memcmp(&after, &before, sizeof(OEMDEV)), 0);
            else
                c.check(after);
        }
    }
}

}  // namespace
