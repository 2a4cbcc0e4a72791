// The header/footer dialog on a document plug-in sheet's page context: the
// device's presets from the simulated devices (answering, unreachable,
// damaged, without presets), each control's choice in the private devmode
// after OK, the distribution number's text, OK with a list left empty, the
// Default button, the lock list, and Cancel byte for byte.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstring>
#include <string>

#include "core/core.h"
#include "core/model/opttables.h"
#include "core/model/capsblock.h"
#include "device/hfpresets.h"
#include "framework/preview/preview.h"
#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/rig.h"
#include "tests/support/scenarios.h"

using namespace layoutdlgs_test;

namespace {

// Created in SetUpTestSuite and deleted in TearDownTestSuite, so the simulated devices live as
// long as the suite. The tests also read its journal to see which calls reached a device.
rig::DeviceScenarios* g_scn;

// The library is attached once for all tests, so the preset table and the flags g_HFDevReadOK and
// g_HFDevNoPreset carry over from one test to the next. A test that depends on an earlier reading
// therefore makes that reading itself.
struct HeaderFooterDlg : ::testing::Test {
    static void SetUpTestSuite() {
        g_scn = new rig::DeviceScenarios;
        AttachLibrary(rig::kWebClientFull);
        // A device without presets and one that names more presets than
        // the answer holds, with keywords of the wrong case.
        g_scn->Write(L"nopreset.test.ini", "[Device]\nReachable=1\n[Web]\nAllowPublic=1\nHeaderFooterCount=0\n");
        // Preset1 has overlong texts and format names that do not exist; Preset20 sits in the last
        // slot. Presets 2 to 19 are not given at all, so both ends of the table are tried with a
        // gap between them.
        g_scn->Write(L"badpresets.test.ini",
                     "[Device]\nReachable=1\n[Web]\nAllowPublic=1\nHeaderFooterCount=32767\n[Damage]\nUnterminated=1\n"
                     "[HeaderFooter]\n"
                     "Preset1=On,A preset name that runs on past its field,Date9,Time9,"
                     "A header text that runs on past its field,On,On,On,On,A footer text,On,On,On,On\n"
                     "Preset20=On,The last preset the answer holds,Date5,Time1,Last,Off,Off,Off,Off,Last,Off,Off,Off,Off\n");
    }
    static void TearDownTestSuite() {
        // Teardown runs in the reverse order of the setup: the devices outlast the attached
        // library.
        DetachLibrary();
        delete g_scn;
    }
};

// A sheet whose device options name the device by a typed address.
struct DeviceSheet : DocSheet {
    explicit DeviceSheet(const wchar_t* address) {
        // The value 2 makes the device be looked up by the typed address. The copy below takes at
        // most 63 characters and a terminator.
        ui.p->DevOption.CustomAcquisition = 2;
        lstrcpynW(ui.p->DevOption.IPAddress, address, 64);
    }
};

// Gives the dialog the signature RunDialog calls, with the page context travelling in lParam. The
// result is 1 after OK and 2 after Cancel, as the tests below expect.
INT_PTR OpenHF(HWND hParent, LPARAM lParam) { return Popup_HeaderFooterEditDlg(hParent, (PAGECTX*)lParam); }

// Reads one cell of the print item list. The row goes in wParam and the column in iSubItem; the
// zeroed buffer makes a cell that cannot be read come back as an empty text.
std::wstring Cell(HWND dlg, int row, int column) {
    wchar_t sz[200] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = sz;
    item.cchTextMax = 200;
    SendDlgItemMessageW(dlg, IDC_HFE_DETAIL_LIST, LVM_GETITEMTEXTW, row, (LPARAM)&item);
    return sz;
}

// The five rows of header and footer cells, "header|footer" each.
std::vector<std::wstring> Cells(HWND dlg) {
    // Column 0 is not read. The row count is fixed at five to match AllCells, so that two vectors
    // can be compared as a whole.
    std::vector<std::wstring> v;
    for (int r = 0; r < 5; r++)
        v.push_back(Cell(dlg, r, 1) + L"|" + Cell(dlg, r, 2));
    return v;
}

// What Cells returns when each row shows the same text on both sides: AllCells(L"Off") is five
// times "Off|Off".
std::vector<std::wstring> AllCells(const std::wstring& text) {
    return std::vector<std::wstring>(5, text + L"|" + text);
}

// A reference into the dialog's own table of list rows. The table is global, so it can still be
// checked after RunDialog has returned and the list itself is gone.
const OPTROW145& ListRow(int i) { return g_OptHFE_SelectDevSetting[i]; }

TEST_F(HeaderFooterDlg, TheAnsweringDevicesPresetsNameTheListAndShowTheirPrintItems) {
    DeviceSheet s(L"answering.test");
    Boxes boxes;
    std::vector<std::wstring> first, spare, wrongCase;
    int items = 0;
    RunDialog(OpenHF, s, [&](HWND dlg) {
        items = (int)SendDlgItemMessageW(dlg, IDC_HFE_DEVSETTING_COMBO, CB_GETCOUNT, 0, 0);
        // The cells are copied while the dialog is open, because the list view goes away with it.
        // The checks on them follow after RunDialog.
        first = Cells(dlg);
        // Combo indexes count from 0 and presets from 1: index 1 is preset 2, which is not in use,
        // and index 3 below is preset 4, whose keyword has the wrong case.
        Choose(dlg, IDC_HFE_DEVSETTING_COMBO, 1);
        spare = Cells(dlg);
        Choose(dlg, IDC_HFE_DEVSETTING_COMBO, 3);
        wrongCase = Cells(dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(boxes.texts.empty()) << "the device answered: nothing to tell";
    EXPECT_EQ(g_HFDevReadOK, 1);
    EXPECT_EQ(g_HFDevNoPreset, 0);
    EXPECT_EQ(items, 20);
    EXPECT_STREQ(ListRow(0).szText, L"Confidential");
    EXPECT_EQ(ListRow(0).bFromDevice, 1);
    EXPECT_STREQ(ListRow(1).szText, L"Device setting 2") << "a preset not in use keeps the list's text";
    EXPECT_EQ(ListRow(1).bFromDevice, 0);
    EXPECT_STREQ(ListRow(2).szText, L"Quarterly figures for the finan") << "a 40-character name is cut to 31";
    EXPECT_STREQ(ListRow(3).szText, L"Device setting 4") << "\"ON\" is not \"On\"";
    EXPECT_EQ(ListRow(3).bFromDevice, 0);
    EXPECT_STREQ(ListRow(4).szText, L"Gr\u00f6\u00dfe Kopfzeile") << "names are UTF-8";
    EXPECT_STREQ(g_HFEDevSettings[4].szFooterText, L"Fu\u00df");
    // Header and footer differ in each row, so exchanged columns would show. The second row joins
    // the date and the time format in one cell.
    std::vector<std::wstring> want = {
        L"Internal use only|Printed by the branch office",
        L"MM/DD/YY HH:MM|Off",   // the third date format and the second time format
        L"Off|On",
        L"Off|On",
        L"On|Off",
    };
    EXPECT_EQ(first, want);
    EXPECT_EQ(spare, AllCells(L"Off"));
    EXPECT_EQ(wrongCase, AllCells(L"Off"));
    // Presets 2 and 4 were chosen while the dialog was open, yet the devmode still holds 1, the
    // first row of the list.
    EXPECT_EQ(s.Dev().nHFE_DevSetting, 1) << "Cancel keeps the preset";
}

// A failed reading after a good one: no name of the device read before
// stays in the list, and the print items are unknown.
TEST_F(HeaderFooterDlg, AnUnreachableOrPresetlessDeviceLeavesNoNameOfTheDeviceBefore) {
    // The two flags tell the failures apart: a reading that failed leaves both at 0, while a
    // device that answered but has no presets sets both to 1.
    struct Case {
        const wchar_t* address;
        BYTE readOk, noPreset;
        std::wstring cells;
    } cases[] = {
        {L"unreachable.test", 0, 0, L"Unknown"},
        {L"nopreset.test", 1, 1, L""},
        {L"", 0, 0, L"Unknown"},
    };
    for (const Case& c : cases) {
        // Each round first fills the table from the answering device. The ASSERT below proves that
        // a device name is there; without it the later search for leftovers could pass on a table
        // that never held one.
        DeviceSheet good(L"answering.test");
        RunDialog(OpenHF, good, [](HWND dlg) { Click(dlg, IDCANCEL); });
        ASSERT_EQ(ListRow(0).bFromDevice, 1);

        DeviceSheet s(c.address);
        Boxes boxes;
        std::vector<std::wstring> cells;
        INT_PTR r = RunDialog(OpenHF, s, [&](HWND dlg) {
            cells = Cells(dlg);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, 1) << "the dialog works on";
        EXPECT_EQ(g_HFDevReadOK, c.readOk);
        EXPECT_EQ(g_HFDevNoPreset, c.noPreset);
        // Every slot is checked, not just the first, since a name could stay behind in a later
        // one. Row 0 must read "Device setting 1" again, row 19 "Device setting 20".
        for (int i = 0; i < 20; i++) {
            wchar_t want[32];
            wsprintfW(want, L"Device setting %d", i + 1);
            EXPECT_STREQ(ListRow(i).szText, want) << c.cells;
            EXPECT_EQ(ListRow(i).bFromDevice, 0);
        }
        EXPECT_EQ(cells, AllCells(c.cells));
    }
}

// The device claims 32767 presets, but the table has 20 rows. The checks cover the cut of the
// texts, the last slot, the gap between the presets and the fallback for unknown formats.
TEST_F(HeaderFooterDlg, DamagedPresetsAreReadWithinTheirFieldsAndNoMoreThanTwenty) {
    DeviceSheet s(L"badpresets.test");
    Boxes boxes;
    std::vector<std::wstring> first;
    RunDialog(OpenHF, s, [&](HWND dlg) {
        first = Cells(dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(g_HFDevReadOK, 1);
    EXPECT_EQ(lstrlenW(ListRow(0).szText), 31);
    EXPECT_EQ(std::wstring(ListRow(0).szText), L"A preset name that runs on past");
    // The name in the answer has 32 characters, one more than the 31 that are kept, so just the
    // final "s" is lost.
    EXPECT_STREQ(ListRow(19).szText, L"The last preset the answer hold");
    EXPECT_EQ(g_HFEDevSettings[19].bInUse, 1);
    // The slots the answer leaves out must count as not in use, whatever number of presets the
    // device claims.
    for (int i = 1; i < 19; i++)
        EXPECT_EQ(g_HFEDevSettings[i].bInUse, 0) << i;
    // The text in the answer is far shorter than 127 characters. With Unterminated=1 the field
    // arrives without its end, so the reading has to stop by itself and leave room for a
    // terminator.
    EXPECT_EQ(lstrlenW(g_HFEDevSettings[0].szHeaderText), 127);
    // An ASSERT, because the next check indexes the vector: it would be empty if the dialog had
    // never opened.
    ASSERT_EQ(first.size(), 5u);
    // Unknown format names give the first date format and no time.
    EXPECT_EQ(first[1], L"YY/MM/DD|YY/MM/DD");
}

// A device whose answers are damaged refuses the login: the user is told,
// the list keeps no name of the device read before, the items are unknown.
TEST_F(HeaderFooterDlg, ADamagedDeviceIsReportedAndLeavesNoNameOfTheDeviceBefore) {
    DeviceSheet good(L"answering.test");
    RunDialog(OpenHF, good, [](HWND dlg) { Click(dlg, IDCANCEL); });
    // Makes sure that a name from the good device is in the table, so that its absence further
    // down means something.
    ASSERT_EQ(ListRow(0).bFromDevice, 1);
    DeviceSheet s(L"damaged.test");
    Boxes boxes;
    std::vector<std::wstring> cells;
    INT_PTR r = RunDialog(OpenHF, s, [&](HWND dlg) {
        cells = Cells(dlg);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, 1);
    // Exactly one box: both a silent failure and a message repeated for each request would fail
    // here.
    EXPECT_EQ(boxes.texts.size(), 1u) << "the failed login is told once";
    EXPECT_EQ(g_HFDevReadOK, 0);
    EXPECT_STREQ(ListRow(0).szText, L"Device setting 1");
    EXPECT_EQ(ListRow(0).bFromDevice, 0);
    EXPECT_EQ(cells, AllCells(L"Unknown"));
}

// One row per control. Each case opens a fresh sheet, so a choice cannot carry over into the next
// case.
TEST_F(HeaderFooterDlg, EachChoiceReachesTheDevmodeAtOk) {
    struct Case {
        const char* what;
        int control;
        int index;     // combo item, or -1 for a click on a box
        // A lambda without captures converts to this plain function pointer. Returning LONG lets
        // fields of different widths be compared in the same way.
        LONG (*field)(const OEMDEV&);
        // The stored value is not always the list index. Preset index 4 is stored as 5 and colour
        // index 2 as 3, while page index 1 stays 1.
        LONG want;
    } cases[] = {
        {"preset 5", IDC_HFE_DEVSETTING_COMBO, 4, [](const OEMDEV& d) -> LONG { return d.nHFE_DevSetting; }, 5},
        {"preset 20", IDC_HFE_DEVSETTING_COMBO, 19, [](const OEMDEV& d) -> LONG { return d.nHFE_DevSetting; }, 20},
        {"no header", IDC_HFE_PRINTHEADER, -1, [](const OEMDEV& d) -> LONG { return d.bHFE_PrintHeader; }, 0},
        {"no footer", IDC_HFE_PRINTFOOTER, -1, [](const OEMDEV& d) -> LONG { return d.bHFE_PrintFooter; }, 0},
        {"first page", IDC_HFE_PAGES_COMBO, 1, [](const OEMDEV& d) -> LONG { return d.nHFE_PagetoPrint; }, 1},
        {"green", IDC_HFE_COLOR_COMBO, 2, [](const OEMDEV& d) -> LONG { return d.nHFE_TextColor; }, 3},
        {"cyan", IDC_HFE_COLOR_COMBO, 6, [](const OEMDEV& d) -> LONG { return d.nHFE_TextColor; }, 7},
    };
    for (const Case& c : cases) {
        DeviceSheet s(L"answering.test");
        Boxes boxes;
        INT_PTR r = RunDialog(OpenHF, s, [&](HWND dlg) {
            // A click toggles the box. The default devmode has both boxes ticked, so one click
            // must store 0.
            if (c.index < 0)
                Click(dlg, c.control);
            else
                Choose(dlg, c.control, c.index);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, 1) << c.what;
        EXPECT_EQ(c.field(s.Dev()), c.want) << c.what;
    }
}

// With bHFE_Digit at 0 the number is padded to eight digits, with 1 it is shown plain: 1234 gives
// "00001234" or "1234". The first value beyond eight digits, 100000000, is shown as 99999999.
TEST_F(HeaderFooterDlg, TheStartNumberShowsEightDigitsOrPlainAndNeverMoreThanTheDeviceTakes) {
    struct Case {
        DWORD number;
        BYTE digit;
        const wchar_t* want;
    } cases[] = {
        {1234, 0, L"00001234"}, {1234, 1, L"1234"},         {99999999, 0, L"99999999"},
        {0, 0, L"00000000"},    {100000000, 1, L"99999999"}, {0xFFFFFFFF, 0, L"99999999"},
    };
    for (const Case& c : cases) {
        DocSheet s;
        s.Dev().dwHFE_StartNumber = c.number;
        s.Dev().bHFE_Digit = c.digit;
        std::wstring shown;
        RunDialog(OpenHF, s, [&](HWND dlg) {
            shown = Text(dlg, IDC_HFE_STARTNUM_TEXT);
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(shown, c.want) << c.number << " digit " << (int)c.digit;
        // The limit applies to the text only: a devmode that holds 0xFFFFFFFF shows 99999999 but
        // keeps its own value when the dialog is cancelled.
        EXPECT_EQ(s.Dev().dwHFE_StartNumber, c.number) << "showing changes nothing";
    }
}

TEST_F(HeaderFooterDlg, OkWithAListWithoutASelectionStaysOpenOnThatList) {
    DocSheet s;
    s.Dev().nHFE_TextColor = 99;   // a value no row has, as a settings file may hold
    bool stayed = false, focused = false;
    INT_PTR r = RunDialog(OpenHF, s, [&](HWND dlg) {
        Click(dlg, IDC_HFE_PRINTFOOTER);
        Choose(dlg, IDC_HFE_PAGES_COMBO, 1);
        // Sent rather than posted, so OK has been handled when the call returns and IsWindow can
        // tell whether it closed the dialog.
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        Pump();
        stayed = IsWindow(dlg) != FALSE;
        // The focus has to be read here, while the dialog is still open.
        focused = GetFocus() == GetDlgItem(dlg, IDC_HFE_COLOR_COMBO);
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focused);
    // 2 is IDCANCEL: the dialog ended through the Cancel click, not through the OK before it.
    EXPECT_EQ(r, 2);
}

TEST_F(HeaderFooterDlg, DefaultTakesTheDefaultsAndCancelPutsTheWholeDevmodeBack) {
    DocSheet s;
    OEMDEV& d = s.Dev();
    // Copied before the edits, because d is a reference into the sheet's devmode and the lines
    // below change it in place.
    const OEMDEV defaults = d;
    d.nHFE_DevSetting = 7;
    d.bHFE_PrintHeader = 0;
    d.dwHFE_StartNumber = 4321;
    d.bHFE_Digit = 0;
    d.nHFE_TextColor = 4;
    const OEMDEV before = d;
    OEMDEV afterDefault = {};
    RunDialog(OpenHF, s, [&](HWND dlg) {
        Click(dlg, IDC_DEFAULT);
        // Default writes to the devmode at once, without waiting for OK, so the result has to be
        // copied before the later choices and the Cancel.
        afterDefault = s.Dev();
        // Further changes after Default, so that Cancel has to undo both the defaults and these
        // choices.
        Choose(dlg, IDC_HFE_DEVSETTING_COMBO, 9);
        Click(dlg, IDC_HFE_PRINTFOOTER);
        Choose(dlg, IDC_HFE_COLOR_COMBO, 5);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(afterDefault.nHFE_DevSetting, defaults.nHFE_DevSetting);
    EXPECT_EQ(afterDefault.bHFE_PrintHeader, defaults.bHFE_PrintHeader);
    EXPECT_EQ(afterDefault.dwHFE_StartNumber, defaults.dwHFE_StartNumber);
    EXPECT_EQ(afterDefault.bHFE_Digit, defaults.bHFE_Digit);
    EXPECT_EQ(afterDefault.nHFE_TextColor, defaults.nHFE_TextColor);
    // Comparing the whole structure also catches a change to a field that none of this dialog's
    // controls shows.
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "Cancel puts back every byte";
}

TEST_F(HeaderFooterDlg, AUserWhoMayNotChangeSettingsCanOnlyLookAtTheNumber) {
    DocSheet s;
    s.NoPermission();
    // Each flag starts as the opposite of what is expected, so the test fails if the dialog never
    // opens.
    bool preset = true, pages = true, number = false;
    RunDialog(OpenHF, s, [&](HWND dlg) {
        preset = Enabled(dlg, IDC_HFE_DEVSETTING_COMBO);
        pages = Enabled(dlg, IDC_HFE_PAGES_COMBO);
        number = Enabled(dlg, IDC_HFE_DISTNUM_EDIT);
        Click(dlg, IDCANCEL);
    });
    EXPECT_FALSE(preset);
    EXPECT_FALSE(pages);
    EXPECT_TRUE(number);
}

// The first document page of a sheet reads the presets through its preview
// pane, on a model with device header/footer presets only; the sheet's
// other pages do not ask the device again.
TEST_F(HeaderFooterDlg, ThePreviewPaneReadsThePresetsOncePerSheet) {
    ASSERT_NE(g_CapsBlock, nullptr);
    // The switch lies in the global model data that other tests use too, so its value is kept here
    // and put back at the end.
    const DWORD saved = g_CapsBlock->HeaderFooterNumber_HF;
    // Off comes between two rounds with the switch on: the second round must not inherit the good
    // reading of the first, and the third must read again after a round without one.
    for (DWORD hf : {1u, 0u, 1u}) {
        g_CapsBlock->HeaderFooterNumber_HF = hf;
        DeviceSheet s(hf ? L"answering.test" : L"damaged.test");
        // Clears the result of the round before. Otherwise the flags checked below could stem from
        // an earlier sheet.
        SetDevHeaderFooterState(FALSE, FALSE);
        g_scn->ClearJournal();
        // The pane procedure is called directly with WM_INITDIALOG and no window. Both calls share
        // one page context, which is what makes them pages of the same sheet.
        PreviewPaneProc(100, NULL, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
        PreviewPaneProc(101, NULL, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
        // Counts the journal lines of this call with kind=5; each match adds 1. The same call with
        // another kind is left out.
        size_t n = 0;
        for (const std::string& line : g_scn->Calls("CRVXGetDevicePermanentSetting"))
            n += line.find("kind=5") != std::string::npos;
        EXPECT_EQ(n, hf ? 1u : 0u) << "switch " << hf;
        EXPECT_EQ(g_HFDevReadOK, hf ? 1 : 0);
        EXPECT_EQ(ListRow(0).bFromDevice, hf ? 1 : 0);
    }
    {
        // A device that refuses the login is reported at the first page only.
        g_CapsBlock->HeaderFooterNumber_HF = 1;
        DeviceSheet s(L"damaged.test");
        Boxes boxes;
        PreviewPaneProc(100, NULL, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
        PreviewPaneProc(101, NULL, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
        // A third page of the same sheet: still a single box in all, although the login failed and
        // no presets were read.
        PreviewPaneProc(104, NULL, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
        EXPECT_EQ(boxes.texts.size(), 1u);
    }
    // The checks since the switch was first changed are EXPECTs, which do not leave the test, so a
    // failed check still gets here.
    g_CapsBlock->HeaderFooterNumber_HF = saved;
}

}  // namespace
