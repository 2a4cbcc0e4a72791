// The numbering dialog on a document plug-in sheet's page context: each
// choice in the private devmode after OK, the start number's filter, range
// and checks at OK, the model switches that hide the type and colour rows,
// and Cancel byte for byte.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstring>
#include <string>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

// Attaches the library once, but sets the model's two row switches anew for each test, so a test
// may change them without affecting the next.
struct NumberingDlg : ::testing::Test {
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
    DWORD savedType = 0, savedColor = 0;
    void SetUp() override {
        ASSERT_NE(g_CapsBlock, nullptr);
        savedType = g_CapsBlock->NumberDlg_Type;
        savedColor = g_CapsBlock->NumberDlg_Color;
        // A model that offers the numbering with both rows.
        g_CapsBlock->NumberDlg_Type = 1;
        g_CapsBlock->NumberDlg_Color = 1;
    }
    // Runs after a failed test as well, so the model data is put back in either case.
    void TearDown() override {
        g_CapsBlock->NumberDlg_Type = savedType;
        g_CapsBlock->NumberDlg_Color = savedColor;
    }
};

// Fits the dialog to RunDialog's signature; returns 1 after OK and 2 after Cancel.
INT_PTR OpenNumbering(HWND hParent, LPARAM lParam) { return Popup_NumberingEditDlg(hParent, (PAGECTX*)lParam); }

// Looks at the control's own style. IsWindowVisible would also answer no when just the dialog
// around it is hidden.
bool Visible(HWND dlg, int id) { return (GetWindowLongW(GetDlgItem(dlg, id), GWL_STYLE) & WS_VISIBLE) != 0; }

TEST_F(NumberingDlg, EachChoiceReachesTheDevmodeAtOk) {
    struct Case {
        const char* what;
        int control;
        int index;
        // If set, this text is typed into the start field, and control and index are not used.
        const wchar_t* number;
        LONG (*field)(const OEMDEV&);
        LONG want;
    } cases[] = {
        {"watermark type", IDC_NME_TYPE_COMBO, 1, nullptr, [](const OEMDEV& d) -> LONG { return d.nNumberingType; }, 1},
        {"first page", IDC_NME_PAGES_COMBO, 1, nullptr, [](const OEMDEV& d) -> LONG { return d.nNumberingMode; }, 1},
        {"red", IDC_NME_COLOR_COMBO, 1, nullptr, [](const OEMDEV& d) -> LONG { return d.nNumberingColor; }, 1},
        {"blue", IDC_NME_COLOR_COMBO, 2, nullptr, [](const OEMDEV& d) -> LONG { return d.nNumberingColor; }, 2},
        {"start 250", 0, 0, L"250", [](const OEMDEV& d) -> LONG { return d.nNumberingStartNum; }, 250},
        {"start at the maximum", 0, 0, L"9999", [](const OEMDEV& d) -> LONG { return d.nNumberingStartNum; }, 9999},
    };
    // A fresh sheet for each case keeps the choices apart. The last case shows that the upper
    // limit of 9999 is itself accepted.
    for (const Case& c : cases) {
        DocSheet s;
        INT_PTR r = RunDialog(OpenNumbering, s, [&](HWND dlg) {
            if (c.number)
                Type(dlg, IDC_NME_START_EDIT, c.number);
            else
                Choose(dlg, c.control, c.index);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, 1) << c.what;
        EXPECT_EQ(c.field(s.Dev()), c.want) << c.what;
    }
}

// The text is cut at the first character that is not a digit; later digits are not joined on.
// "7.5" becomes "7", not "75".
TEST_F(NumberingDlg, TheNumberFieldKeepsOnlyTheDigitsBeforeAnythingElse) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* kept;
    } cases[] = {{L"12a", L"12"}, {L"34-", L"34"}, {L"-5", L""}, {L"7.5", L"7"}, {L"42", L"42"}};
    DocSheet s;
    // All cases share one open dialog: the filter works as the text changes, without waiting for
    // OK.
    RunDialog(OpenNumbering, s, [&](HWND dlg) {
        for (const Case& c : cases) {
            Type(dlg, IDC_NME_START_EDIT, c.typed);
            // The typed text is narrowed for the message, since a narrow stream does not print
            // wide text. This is enough for the plain ASCII used here.
            EXPECT_EQ(Text(dlg, IDC_NME_START_EDIT), c.kept) << "typed " << std::string(c.typed, c.typed + wcslen(c.typed));
        }
        Click(dlg, IDCANCEL);
    });
}

TEST_F(NumberingDlg, ANumberOutOfRangeKeepsOkOpenOnTheFieldAndTheListsKeepTheirValues) {
    std::wstring range;
    // 0 and 10000 lie just outside the range on either side. The number of eleven digits does not
    // fit into 32 bits, so it also tries the conversion.
    for (const wchar_t* bad : {L"0", L"10000", L"", L"99999999999"}) {
        DocSheet s;
        bool stayed = false, focused = false;
        INT_PTR r = RunDialog(OpenNumbering, s, [&](HWND dlg) {
            range = Text(dlg, IDC_NME_START_RANGE);
            // Chosen before the bad number, to show in which order OK stores its values.
            Choose(dlg, IDC_NME_COLOR_COMBO, 2);
            Type(dlg, IDC_NME_START_EDIT, bad);
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);
            Pump();
            stayed = IsWindow(dlg) != FALSE;
            focused = GetFocus() == GetDlgItem(dlg, IDC_NME_START_EDIT);
            // The devmode has to be read before the Cancel click below, which takes the stored
            // colour back.
            if (stayed) {
                EXPECT_EQ(s.Dev().nNumberingColor, 2) << "the colour was stored before the number";
                EXPECT_EQ(s.Dev().nNumberingStartNum, 1);
            }
            Click(dlg, IDCANCEL);
        });
        EXPECT_TRUE(stayed) << std::string(bad, bad + wcslen(bad));
        EXPECT_TRUE(focused);
        // 2 is IDCANCEL, so the refused OK did not end the dialog.
        EXPECT_EQ(r, 2);
    }
    EXPECT_EQ(range, L"(1 to 9999)");
}

// The case with both switches on is left out, as SetUp gives it to the other tests.
TEST_F(NumberingDlg, TheModelsSwitchesHideTheTypeAndColourRowsAndOkStillStoresTheType) {
    struct Case {
        DWORD type, color;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}};
    for (const Case& c : cases) {
        // The switches are set before the dialog opens, so that they are in place when it lays out
        // its rows.
        g_CapsBlock->NumberDlg_Type = c.type;
        g_CapsBlock->NumberDlg_Color = c.color;
        DocSheet s;
        // Not 0, so an OK that stored 0 for the hidden list would be noticed.
        s.Dev().nNumberingType = 1;
        // These start as the opposite of the expected answers, so the checks fail if the dialog
        // never opens.
        bool typeShown = !c.type, colorShown = !c.color, density = true;
        INT_PTR r = RunDialog(OpenNumbering, s, [&](HWND dlg) {
            typeShown = Visible(dlg, IDC_NME_TYPE_COMBO) && Visible(dlg, IDC_NME_TYPE_LABEL);
            colorShown = Visible(dlg, IDC_NME_COLOR_COMBO) && Visible(dlg, IDC_NME_COLOR_LABEL);
            // Joined with "or": a density label left without its list would already count as
            // shown.
            density = Visible(dlg, IDC_NME_DENSITY_COMBO) || Visible(dlg, IDC_NME_DENSITY_LABEL);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(typeShown, c.type != 0);
        EXPECT_EQ(colorShown, c.color != 0);
        EXPECT_FALSE(density) << "the density row is never shown";
        EXPECT_EQ(r, 1);
        EXPECT_EQ(s.Dev().nNumberingType, 1) << "the hidden list keeps the devmode's type";
    }
}

TEST_F(NumberingDlg, DefaultTakesTheDefaultsAndCancelPutsTheWholeDevmodeBack) {
    DocSheet s;
    // A reference into the sheet's devmode, so the assignments below change what the dialog will
    // open with.
    OEMDEV& d = s.Dev();
    const OEMDEV defaults = d;
    d.nNumberingType = 1;
    d.nNumberingColor = 2;
    d.nNumberingMode = 1;
    d.nNumberingStartNum = 77;
    // The dialog never shows this field. Default has to leave it at 3 while it resets the others.
    d.nNumberingDensity = 3;
    const OEMDEV before = d;
    OEMDEV afterDefault = {};
    std::wstring shown;
    RunDialog(OpenNumbering, s, [&](HWND dlg) {
        Click(dlg, IDC_DEFAULT);
        // Taken right after the click, since Default changes the devmode before OK and Cancel
        // undoes it later.
        afterDefault = s.Dev();
        shown = Text(dlg, IDC_NME_START_EDIT);
        Choose(dlg, IDC_NME_PAGES_COMBO, 1);
        Choose(dlg, IDC_NME_TYPE_COMBO, 1);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(afterDefault.nNumberingType, defaults.nNumberingType);
    EXPECT_EQ(afterDefault.nNumberingColor, defaults.nNumberingColor);
    EXPECT_EQ(afterDefault.nNumberingMode, defaults.nNumberingMode);
    EXPECT_EQ(afterDefault.nNumberingStartNum, defaults.nNumberingStartNum);
    EXPECT_EQ(afterDefault.nNumberingDensity, 3) << "the density is not this dialog's";
    // The edit was refilled along with the devmode, so the user sees the restored start number at
    // once.
    EXPECT_EQ(shown, L"1");
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "Cancel puts back every byte";
}

TEST_F(NumberingDlg, AUserWhoMayNotChangeSettingsSeesEveryRowDisabled) {
    DocSheet s;
    s.NoPermission();
    // Starts as true, so the test cannot pass without the dialog having opened. A single enabled
    // control is enough to fail it.
    bool any = true;
    RunDialog(OpenNumbering, s, [&](HWND dlg) {
        any = Enabled(dlg, IDC_NME_TYPE_COMBO) || Enabled(dlg, IDC_NME_PAGES_COMBO) ||
              Enabled(dlg, IDC_NME_COLOR_COMBO) || Enabled(dlg, IDC_NME_START_EDIT) || Enabled(dlg, IDC_DEFAULT);
        Click(dlg, IDCANCEL);
    });
    EXPECT_FALSE(any);
}

}  // namespace
