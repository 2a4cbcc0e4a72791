// The copy-protect dialogs and the distribution number dialog on a document
// plug-in sheet's page context: the device's registered stamps on the stamp
// list (answering, unreachable and damaged devices, and damaged answers
// built here), the choices of each panel and dialog in the devmode, and
// Cancel at every level of nested dialogs putting the devmode back byte
// for byte.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstring>
#include <string>
#include <vector>

#include "base/base.h"
#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/opttables.h"
#include "pages/watermark/copyprotect.h"
#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/scenarios.h"

using namespace layoutdlgs_test;

namespace {

// Fixture for the dialog tests. Two things outlive a single test: the capability block's dialog
// type and the stamp table the dialogs read. SetUp saves and sets the first, and TearDown puts
// both back, so a type or a stamp name left by one test cannot change the lists the next one
// compares.
struct CopyProtect : ::testing::Test {
    static void SetUpTestSuite() {
        AttachLibrary();
        // The web-service client beside the library, as a driver folder has it.
        wchar_t path[MAX_PATH];
        DWORD n = GetModuleFileNameW(GetDllInstance(), path, MAX_PATH);
        // The next step counts back 12 characters from the end of the path, so anything shorter
        // would write in front of the buffer.
        ASSERT_GT(n, 12u);
        // The new name has 12 characters and overwrites the last 12 of the library's path. The
        // folder stays as it is only because the library's own file name is 12 characters long
        // too.
        lstrcpyW(path + n - 12, L"WUDX4QEO.DLL");
        // FALSE lets the copy replace one left beside the library by an earlier run.
        CopyFileW(rig::SimFile(L"webclient-full\\WUDX4QEO.DLL").c_str(), path, FALSE);
    }
    static void TearDownTestSuite() { DetachLibrary(); }
    void SetUp() override {
        ASSERT_NE(g_CapsBlock, nullptr);
        savedType = g_CapsBlock->CopyProtect_DlgType;
        // Type 1 is the starting point. Tests of types 2 and 3 overwrite it in their bodies before
        // opening a dialog, and TearDown still puts back the saved value.
        g_CapsBlock->CopyProtect_DlgType = 1;
    }
    void TearDown() override {
        g_CapsBlock->CopyProtect_DlgType = savedType;
        RenameCpeStamps(NULL);
    }
    DWORD savedType = 0;
    // gtest builds a new fixture object for each test. The tests use this member to add device
    // files and to look up the calls a dialog made.
    rig::DeviceScenarios devices;
};

// The sheet's device: the address typed in its device options.
void UseDevice(DocSheet& s, const wchar_t* address) {
    DEVOPTION* d = GetCtxDevOption(&s.ctx);
    // In a helper, ASSERT returns from the helper only. The test itself runs on, with the failure
    // recorded.
    ASSERT_NE(d, nullptr);
    d->CustomAcquisition = 2;
    lstrcpynW(d->IPAddress, address, 64);
}

// The panel (a child dialog) that holds a control.
HWND PanelWith(HWND dlg, int id) {
    // Walks the direct children only and ignores visibility, so a panel on a tab that is not
    // showing is found as well. The result is NULL when no panel holds the control, which one test
    // uses to check a panel's make-up.
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        wchar_t cls[16] = {0};
        GetClassNameW(h, cls, 16);
        // #32770 is the window class Windows gives to dialog boxes, which tells a panel from the
        // ordinary controls beside it. A longer class name cut to 15 characters still cannot
        // match.
        if (lstrcmpW(cls, L"#32770") == 0 && GetDlgItem(h, id))
            return h;
    }
    return NULL;
}

// TCM_SETCURSEL moves the tab without notifying the parent. The helper therefore sends the two
// notifications itself, in the order of a user's click: SELCHANGING while the old tab is still
// current, SELCHANGE once the new one is.
void ShowTab(HWND dlg, int tab) {
    HWND hTab = GetDlgItem(dlg, IDC_CPE_TAB);
    NMHDR nm = {hTab, IDC_CPE_TAB, (UINT)TCN_SELCHANGING};
    SendMessageW(dlg, WM_NOTIFY, IDC_CPE_TAB, (LPARAM)&nm);
    SendMessageW(hTab, TCM_SETCURSEL, tab, 0);
    nm.code = (UINT)TCN_SELCHANGE;
    SendMessageW(dlg, WM_NOTIFY, IDC_CPE_TAB, (LPARAM)&nm);
    Pump();
}

// CB_GETLBTEXT takes no buffer size, so list texts must stay under 64 characters. A missing
// control answers the count with 0 and gives an empty vector.
std::vector<std::wstring> Items(HWND dlg, int id) {
    std::vector<std::wstring> v;
    int n = (int)SendDlgItemMessageW(dlg, id, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        wchar_t buf[64] = {0};
        SendDlgItemMessageW(dlg, id, CB_GETLBTEXT, i, (LPARAM)buf);
        v.push_back(buf);
    }
    return v;
}

// Returns the first match. ADD_FAILURE is used because ASSERT cannot leave a function that returns
// a value. The test goes on with -1, already marked as failed.
int IndexOf(HWND dlg, int id, const wchar_t* text) {
    std::vector<std::wstring> v = Items(dlg, id);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == text)
            return (int)i;
    ADD_FAILURE() << "list " << id << " has no such item";
    return -1;
}

// Looks an entry up by the value stored with it instead of its text, so the tests do not depend on
// the wording or order of the list.
int IndexOfValue(HWND dlg, int id, DWORD value) {
    std::vector<DWORD> v = ComboValues(dlg, id);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == value)
            return (int)i;
    ADD_FAILURE() << "list " << id << " has no value " << value;
    return -1;
}

// The order matters: indexes 0 to 7 are the fixed stamps and 8 to 15 the machine slots, so slot n
// sits at index 7 + n. Slot 5, for example, is index 12.
const std::vector<std::wstring> kDefaultStamps = {
    L"Invalid Copy", L"COPY", L"Invalid", L"Internal Use Only", L"Confidential", L"DRAFT", L"Top Secret",
    L"Illegal Copy", L"Machine Setting 1", L"Machine Setting 2", L"Machine Setting 3", L"Machine Setting 4",
    L"Machine Setting 5", L"Machine Setting 6", L"Machine Setting 7", L"Machine Setting 8"};

TEST_F(CopyProtect, TheStampListShowsTheAnsweringDevicesStampsAndAChoiceReachesTheDevmode) {
    DocSheet s;
    UseDevice(s, L"answering.test");
    std::vector<std::wstring> items;
    INT_PTR r = RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        HWND text = PanelWith(dlg, IDC_CPE_STAMP_LIST);
        ASSERT_NE(text, nullptr);
        items = Items(text, IDC_CPE_STAMP_LIST);
        // The star belongs to the list's display of a name that came from the device. The table
        // behind it holds the bare name, as the renaming test shows.
        Choose(text, IDC_CPE_STAMP_LIST, IndexOf(text, IDC_CPE_STAMP_LIST, L"*Board only"));
        // Read while the dialog is still open: a choice is written to the devmode at once, not on
        // OK. Type 1 goes with a machine slot, here slot 5.
        EXPECT_EQ(s.Dev().nStampType, 1);
        EXPECT_EQ(s.Dev().nRecordStamp, 5);
        Choose(text, IDC_CPE_STAMP_LIST, IndexOf(text, IDC_CPE_STAMP_LIST, L"DRAFT"));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    std::vector<std::wstring> want = kDefaultStamps;
    // Both names go in before the erase below, while index 7 + slot still holds for every slot.
    want[9] = L"*F\u00f6rderprojekt";   // slot 2, a UTF-8 name
    want[12] = L"*Board only";         // slot 5
    want.erase(want.begin() + 14);     // slot 7 registered without a name; slot 6 not registered
    EXPECT_EQ(items, want);
    EXPECT_EQ(s.Dev().nStampType, 0);
    // Fixed stamps are numbered from 1 in the devmode: DRAFT is at index 5 and is stored as 6.
    EXPECT_EQ(s.Dev().nFixedStamp, 6);
    // Opening the dialog and choosing twice costs a single stamp request, so the choices do not
    // ask the device again.
    EXPECT_EQ(devices.Calls("CRVXGetFileInfo kind=6 max=8").size(), 1u);
    EXPECT_EQ(devices.Calls("CRVXAccessEnd").size(), devices.Calls("CRVXAccessInit").size()) << "connection closed";
}

// A device that is not there leaves the start-up texts, even after an
// answer named stamps, and shows nothing; a damaged answer names at most
// its slots, each name cut within its entry.
TEST_F(CopyProtect, UnreachableAndDamagedDevicesLeaveTheStartUpTextsOrWhatTheAnswerHolds) {
    // The damaged device refuses the sheet's user: the connection says so
    // once; the same device with a public login answers its stamp block.
    std::string damaged;
    {
        std::vector<uint8_t> b = rig::ReadFileBytes(devices.dir + L"damaged.test.ini");
        damaged.assign(b.begin(), b.end());
        size_t at = damaged.find("[Web]");
        ASSERT_NE(at, std::string::npos);
        // The key goes right behind the line break of the [Web] header, which makes it part of
        // that section whatever keys follow.
        damaged.insert(damaged.find('\n', at) + 1, "AllowPublic=1\n");
        ASSERT_TRUE(devices.Write(L"damagedpublic.test.ini", damaged));
    }
    // The order of the rows is part of the test. The answering device comes first, so the next row
    // fails if its names stay in the table once a device cannot be reached. Its count is 15
    // because slot 7 is registered without a name and drops out of the list.
    struct Case {
        const wchar_t* address;
        const wchar_t* slot1;
        size_t count, messages;
    } cases[] = {
        {L"answering.test", L"Machine Setting 1", 15, 0},
        {L"unreachable.test", L"Machine Setting 1", 16, 0},
        {L"damaged.test", L"Machine Setting 1", 16, 1},
        {L"damagedpublic.test", L"*A stamp name far longer than it", 16, 0},
        {L"nowhere.test", L"Machine Setting 1", 16, 0},
    };
    for (const Case& c : cases) {
        // Copies the wide characters one by one into a narrow string, which works because the
        // addresses are plain ASCII.
        SCOPED_TRACE(std::string(c.address, c.address + lstrlenW(c.address)));
        DocSheet s;
        UseDevice(s, c.address);
        // Has to exist before the dialog runs, since a message may come up while the dialog is
        // still opening.
        Boxes boxes;
        std::vector<std::wstring> items;
        RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
            items = Items(PanelWith(dlg, IDC_CPE_STAMP_LIST), IDC_CPE_STAMP_LIST);
            Click(dlg, IDCANCEL);
        });
        // Fatal on purpose: the next check reads index 8, machine slot 1, and needs the list to be
        // that long.
        ASSERT_EQ(items.size(), c.count);
        EXPECT_EQ(items[8], c.slot1);
        EXPECT_EQ(boxes.texts.size(), c.messages);
    }
}

// Damaged device blocks straight into the renaming.
TEST_F(CopyProtect, ADamagedStampBlockNamesOnlyTheSlotsItsEntriesReallyHold) {
    // One 48-byte entry of the block: the number in bytes 0 to 3, the registered flag in byte 4
    // and the name in the remaining 43 bytes.
    struct Entry {
        DWORD number;
        BYTE registered;
        const char* name;   // NULL: 43 bytes of 'x' without a terminator
    };
    // Slots not listed in named must show their start-up text. The count is set apart from the
    // number of entries, so it can be negative or, as with 32767, claim far more than the two
    // entries filled in.
    struct Case {
        const char* what;
        SHORT count;
        std::vector<Entry> entries;
        std::vector<std::pair<int, std::wstring>> named;   // machine slot, text
    } cases[] = {
        {"negative count", -5, {{1, 1, "One"}}, {}},
        {"count past the block", 32767, {{1, 1, "One"}, {8, 1, "Eight"}}, {{1, L"One"}, {8, L"Eight"}}},
        {"numbers outside the slots", 3, {{0, 1, "Zero"}, {9, 1, "Nine"}, {0xFFFFFFFF, 1, "Max"}}, {}},
        {"unregistered entry", 1, {{3, 0, "Three"}}, {}},
        {"unterminated name", 1, {{4, 1, NULL}}, {{4, std::wstring(31, L'x')}}},
        {"invalid UTF-8", 1, {{6, 1, "\xff\xfe"}}, {{6, L"\xfffd\xfffd"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new zeroed block for each row, exactly as large as a device block. The zeros end the
        // shorter names and leave unused entries with number 0, which is not a slot.
        std::vector<BYTE> block(CPE_DEVSTAMP_SIZE, 0);
        memcpy(block.data(), &c.count, 2);
        for (size_t i = 0; i < c.entries.size(); i++) {
            // Entries follow a 4-byte head. The second one starts at 4 + 48 = 52, and its name at
            // 57.
            BYTE* e = block.data() + 4 + i * 48;
            memcpy(e, &c.entries[i].number, 4);
            e[4] = c.entries[i].registered;
            // A NULL name fills all 43 bytes, so no terminator is found before the entry ends. The
            // expected text is then 31 characters, the most a table row keeps.
            if (c.entries[i].name)
                memcpy(e + 5, c.entries[i].name, strlen(c.entries[i].name));
            else
                memset(e + 5, 'x', 43);
        }
        // The table is not reset between rows. Names 1 and 8 from the second row must therefore be
        // gone after the third, which names nothing.
        RenameCpeStamps(block.data());
        const OPTROW146* t = GetCpeStampTable();
        for (int slot = 1; slot <= 8; slot++) {
            const OPTROW146& row = t[7 + slot];
            std::wstring want = L"Machine Setting " + std::to_wstring(slot);
            BOOL fromDevice = FALSE;
            for (const auto& n : c.named)
                if (n.first == slot) {
                    want = n.second;
                    fromDevice = TRUE;
                }
            EXPECT_EQ(std::wstring(row.szText), want) << "slot " << slot;
            // The flag has to follow the text: set on a slot the device named and cleared again on
            // one that fell back to its start-up text.
            EXPECT_EQ(row.cp.bFromDevice, fromDevice) << "slot " << slot;
        }
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(std::wstring(t[i].szText), kDefaultStamps[i]) << "fixed stamps keep their texts";
    }
}

TEST_F(CopyProtect, ThePrintItemsSizeAndAngleReachTheDevmodeAndOneItemStaysOn) {
    DocSheet s;
    OEMDEV& d = s.Dev();
    // The stamp is left as the only item that is on, which is the state where switching it off
    // must be refused.
    d.bStamp = 1;
    d.bTimeDate = d.bSerialNo = d.bDistributionNumber = d.bJobNumber = 0;
    d.dwStartNumber = 42;
    // With the flag at 0 the start number is shown with eight digits, 42 as 00000042. With 1 it is
    // shown plain, as 42.
    d.bDigit = 0;
    Boxes boxes;
    std::wstring eight, plain, hostile;
    bool stampListOff = false, numberEditOn = false;
    RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        HWND text = PanelWith(dlg, IDC_CPE_STAMP_LIST);
        eight = Text(text, IDC_CPE_STARTNUM_TEXT);
        Click(text, IDC_CPE_STAMP_CHECK);   // the only item: it comes back on
        EXPECT_TRUE(Checked(text, IDC_CPE_STAMP_CHECK));
        Click(text, IDC_CPE_SERIAL_CHECK);
        Click(text, IDC_CPE_DISTNUM_CHECK);
        numberEditOn = Enabled(text, IDC_CPE_DISTNUM_EDIT);
        // The same click that was refused before now goes through, because the serial and
        // distribution numbers are on. It must add no second message.
        Click(text, IDC_CPE_STAMP_CHECK);
        stampListOff = !Enabled(text, IDC_CPE_STAMP_LIST);
        Choose(text, IDC_CPE_SIZE_LIST, IndexOfValue(text, IDC_CPE_SIZE_LIST, 3));
        Choose(text, IDC_CPE_ANGLE_LIST, IndexOfValue(text, IDC_CPE_ANGLE_LIST, 2));
        s.Dev().bDigit = 1;
        // The devmode was changed behind the panel's back, and this message makes the panel read
        // its fields again.
        SendMessageW(text, WM_CPE_REFRESH, 0, 0);
        plain = Text(text, IDC_CPE_STARTNUM_TEXT);
        s.Dev().dwStartNumber = 0xFFFFFFFF;   // as a hostile settings file may leave it
        SendMessageW(text, WM_CPE_REFRESH, 0, 0);
        hostile = Text(text, IDC_CPE_STARTNUM_TEXT);
        // A number in range is put back before OK, so closing the dialog does not depend on the
        // value used for the display check.
        s.Dev().dwStartNumber = 42;
        Click(dlg, IDOK);
    });
    ASSERT_EQ(boxes.texts.size(), 1u) << "one message for the only item";
    EXPECT_NE(boxes.texts[0].find(L"Select at least one item"), std::wstring::npos);
    EXPECT_EQ(eight, L"00000042");
    EXPECT_EQ(plain, L"42");
    EXPECT_EQ(hostile, L"99999999");
    EXPECT_TRUE(numberEditOn);
    EXPECT_TRUE(stampListOff);
    EXPECT_EQ(d.bStamp, 0);
    EXPECT_EQ(d.bSerialNo, 1);
    EXPECT_EQ(d.bDistributionNumber, 1);
    EXPECT_EQ(d.nPatternSize, 3);
    EXPECT_EQ(d.nAngle, 2);
}

TEST_F(CopyProtect, TheSecondTypeHasNoDistributionOrJobNumberAndTheShortPatternPanel) {
    // Set before the dialog opens, since the panels are chosen for the type in force at that time.
    g_CapsBlock->CopyProtect_DlgType = 2;
    DocSheet s;
    bool anyShown = true, shortPanel = false;
    RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        HWND text = PanelWith(dlg, IDC_CPE_STAMP_LIST);
        // The flag starts as true and is cleared only here, so a dialog that never ran fails the
        // test.
        anyShown = false;
        // Relies on the control ids from the distribution check to the job number check being
        // consecutive. The style bit is read because it belongs to the control itself, whatever
        // the visibility of its parents. A control that does not exist counts as not shown.
        for (int id = IDC_CPE_DISTNUM_CHECK; id <= IDC_CPE_JOBNUM_CHECK; id++)
            anyShown |= (GetWindowLongW(GetDlgItem(text, id), GWL_STYLE) & WS_VISIBLE) != 0;
        HWND pattern = PanelWith(dlg, IDC_CPE_CP_EFFECT_LIST);
        shortPanel = pattern && !GetDlgItem(pattern, IDC_CPE_METHOD_SS) && !GetDlgItem(pattern, IDC_CPE_PATTERN_LIST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_FALSE(anyShown);
    EXPECT_TRUE(shortPanel);
}

TEST_F(CopyProtect, ThePatternPanelsChoicesReachTheDevmodeAndTheMethodSwitchesItsGroups) {
    DocSheet s;
    // Starts with the pattern method, so that the click on the other method further down is a real
    // switch, from 1 to 0.
    s.Dev().bCompositeMethod = 1;
    struct Pick {
        int list;
        DWORD value;
    } picks[] = {{IDC_CPE_CP_EFFECT_LIST, 1}, {IDC_CPE_CP_PLACE_LIST, 1}, {IDC_CPE_PATTERN_LIST, 3},
                 {IDC_CPE_CP_COLOR_LIST, 6},  {IDC_CPE_SS_PLACE_LIST, 1}, {IDC_CPE_SS_COLOR_LIST, 7}};
    bool patternOffWithStamp = false, stampOnWithStamp = false;
    RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        ShowTab(dlg, 1);
        HWND p = PanelWith(dlg, IDC_CPE_CP_EFFECT_LIST);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(GetWindowLongW(p, GWL_STYLE) & WS_VISIBLE);
        EXPECT_TRUE(Checked(p, IDC_CPE_METHOD_CP));
        for (const Pick& k : picks) {
            std::vector<DWORD> v = ComboValues(p, k.list);
            if (k.list == IDC_CPE_PATTERN_LIST) {   // rows of the pattern table
                int n = (int)SendDlgItemMessageW(p, k.list, CB_GETCOUNT, 0, 0);
                // The item data here is a pointer to a table row, not the value itself, so the
                // value is read through the row's header. If no row matches, nothing is chosen and
                // the nBackPattern check at the end fails.
                for (int i = 0; i < n; i++)
                    if (((const OPTROWHDR*)SendDlgItemMessageW(p, k.list, CB_GETITEMDATA, i, 0))->dwValue == k.value)
                        Choose(p, k.list, i);
            } else {
                Choose(p, k.list, IndexOfValue(p, k.list, k.value));
            }
        }
        Click(p, IDC_CPE_METHOD_SS);
        patternOffWithStamp = !Enabled(p, IDC_CPE_CP_EFFECT_LIST) && !Enabled(p, IDC_CPE_CP_COLOR_BUTTON);
        stampOnWithStamp = Enabled(p, IDC_CPE_SS_PLACE_LIST) && Enabled(p, IDC_CPE_SS_COLOR_BUTTON);
        Click(dlg, IDOK);
    });
    const OEMDEV& d = s.Dev();
    EXPECT_TRUE(patternOffWithStamp);
    EXPECT_TRUE(stampOnWithStamp);
    EXPECT_EQ(d.bCompositeMethod, 0);
    // The pattern group was greyed by the switch of method, but the values chosen in it must still
    // be in the devmode.
    EXPECT_EQ(d.nPattern, 1);
    EXPECT_EQ(d.nCPE_CP_Placement, 1);
    EXPECT_EQ(d.nBackPattern, 3);
    EXPECT_EQ(d.nCPE_CP_Color, 6);
    EXPECT_EQ(d.nCPE_SS_Placement, 1);
    EXPECT_EQ(d.nCPE_SS_Color, 7);
}

// Default on each tab takes that tab's fields from the sheet's default
// devmode and leaves the other tab's alone.
TEST_F(CopyProtect, DefaultOnEachTabRestoresThatTabsFieldsOnly) {
    DocSheet s;
    OEMDEV& d = s.Dev();
    // Fields of both tabs are moved to values of their own, so that each Default shows what it
    // touches and what it leaves.
    d.nPatternSize = 3;
    d.nAngle = 2;
    d.bSerialNo = 1;
    d.dwStartNumber = 777;
    d.nPattern = 1;
    d.nCPE_SS_Color = 7;
    d.nCPE_CP_Density = -1;
    const OEMDEV* def = GetCtxDefOEMDev(&s.ctx);
    ASSERT_NE(def, nullptr);
    OEMDEV afterText = {};
    RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        Click(dlg, IDC_DEFAULT);
        // A copy taken between the two Defaults. It is the only evidence that the first one left
        // the pattern tab's fields alone.
        afterText = s.Dev();
        ShowTab(dlg, 1);
        Click(dlg, IDC_DEFAULT);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(afterText.nPatternSize, def->nPatternSize);
    EXPECT_EQ(afterText.nAngle, def->nAngle);
    EXPECT_EQ(afterText.bSerialNo, def->bSerialNo);
    EXPECT_EQ(afterText.dwStartNumber, def->dwStartNumber);
    EXPECT_EQ(afterText.nPattern, 1) << "the pattern tab's field waits for its own Default";
    EXPECT_EQ(afterText.nCPE_SS_Color, 7);
    EXPECT_EQ(d.nPattern, def->nPattern);
    EXPECT_EQ(d.nCPE_SS_Color, def->nCPE_SS_Color);
    EXPECT_EQ(d.nCPE_CP_Density, def->nCPE_CP_Density);
    EXPECT_EQ(d.nPatternSize, def->nPatternSize);
}

// Cancel at each level: the colour dialog inside the copy-protect dialog
// puts back what it changed and only that; the copy-protect dialog's
// Cancel then puts back everything, the colour dialog's OK included.
TEST_F(CopyProtect, NestedCancelPutsEachLevelsDevmodeBackByteForByte) {
    DocSheet s;
    s.Dev().bCompositeMethod = 1;
    // Taken after the method is set and before the dialog opens. This is the state the outermost
    // Cancel has to return to.
    const OEMDEV before = s.Dev();
    OEMDEV afterOuterEdit = {}, afterInnerCancel = {}, afterInnerOk = {};
    INT_PTR inner1 = 0, inner2 = 0, innerDist = 0;
    INT_PTR r = RunDialog((PFN_LAUNCHER)Popup_CopyProtectEditDlg, s, [&](HWND dlg) {
        ShowTab(dlg, 1);
        HWND p = PanelWith(dlg, IDC_CPE_CP_EFFECT_LIST);
        Choose(p, IDC_CPE_CP_EFFECT_LIST, IndexOfValue(p, IDC_CPE_CP_EFFECT_LIST, 1));
        // The baseline for the inner Cancel. It already holds the outer dialog's edit, which the
        // colour dialog must not undo.
        afterOuterEdit = s.Dev();
        {
            // Set up before the click, because the click on the button does not return until the
            // colour dialog has closed. The block limits it to that one dialog.
            NextDialog colour([&](HWND c) {
                Choose(c, IDC_CPC_COLOR_LIST, IndexOfValue(c, IDC_CPC_COLOR_LIST, 7));
                SendDlgItemMessageW(c, IDC_CPC_DENSITY_TRACK, TBM_SETPOS, TRUE, 1);
                // TBM_SETPOS moves the slider silently. The scroll message tells the dialog about
                // it, as the end of a real drag would.
                SendMessageW(c, WM_HSCROLL, TB_ENDTRACK, (LPARAM)GetDlgItem(c, IDC_CPC_DENSITY_TRACK));
                Type(c, IDC_CPC_CONTRAST_EDIT, L"-2");
                // Shows that the edits reached the devmode while the dialog was open. Without
                // that, Cancel would have nothing to put back and the byte comparison would prove
                // little.
                EXPECT_EQ(s.Dev().nCPE_CP_Density, 1);
                EXPECT_EQ(s.Dev().nCPE_CP_Contrast, -2);
                Click(c, IDCANCEL);
            });
            Click(p, IDC_CPE_CP_COLOR_BUTTON);
            inner1 = colour.ran;
        }
        afterInnerCancel = s.Dev();
        {
            NextDialog colour([&](HWND c) {
                Type(c, IDC_CPC_DENSITY_EDIT, L"-1");
                Click(c, IDOK);
            });
            Click(p, IDC_CPE_CP_COLOR_BUTTON);
            inner2 = colour.ran;
        }
        afterInnerOk = s.Dev();
        ShowTab(dlg, 0);
        {
            HWND t = PanelWith(dlg, IDC_CPE_STAMP_LIST);
            Click(t, IDC_CPE_DISTNUM_CHECK);
            NextDialog dist([&](HWND n) {
                Type(n, IDC_DN_EDIT, L"777");
                Click(n, IDCANCEL);
            });
            Click(t, IDC_CPE_DISTNUM_EDIT);
            innerDist = dist.ran;
            // Only the number is compared, because the check box clicked above belongs to the
            // outer dialog and its change is not the number dialog's to undo.
            EXPECT_EQ(s.Dev().dwStartNumber, before.dwStartNumber) << "the number dialog's Cancel";
        }
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    // Without this, an inner dialog that never opened would pass the Cancel checks, as nothing
    // would have been changed.
    EXPECT_TRUE(inner1 && inner2 && innerDist) << "the inner dialogs opened";
    EXPECT_EQ(afterOuterEdit.nPattern, 1);
    EXPECT_EQ(memcmp(&afterInnerCancel, &afterOuterEdit, sizeof(OEMDEV)), 0) << "colour dialog's Cancel";
    EXPECT_EQ(afterInnerOk.nCPE_CP_Density, -1) << "colour dialog's OK";
    // This covers the density of -1 that the colour dialog had confirmed with OK, and the check
    // box on the text tab.
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "copy-protect dialog's Cancel";
}

TEST_F(CopyProtect, TheColourDialogsStoreOnlyNumbersInRange) {
    // A want of 0 marks a number out of range, which is stored as 0 and makes OK refuse. The
    // bounds differ by field: -2 is refused as a density but accepted as a contrast. Text after
    // the digits is ignored, so 2x counts as 2.
    struct Case {
        PFN_LAUNCHER open;
        int edit;
        const wchar_t* typed;
        SHORT OEMDEV::*field;
        SHORT want;
    } cases[] = {
        {(PFN_LAUNCHER)Popup_CPE_CP_ColorSettingDlg, IDC_CPC_DENSITY_EDIT, L"-2", &OEMDEV::nCPE_CP_Density, 0},
        {(PFN_LAUNCHER)Popup_CPE_CP_ColorSettingDlg, IDC_CPC_CONTRAST_EDIT, L"-2", &OEMDEV::nCPE_CP_Contrast, -2},
        {(PFN_LAUNCHER)Popup_CPE_CP_ColorSettingDlg, IDC_CPC_CONTRAST_EDIT, L"2x", &OEMDEV::nCPE_CP_Contrast, 2},
        {(PFN_LAUNCHER)Popup_CPE_SS_ColorSettingDlg, IDC_SSC_DENSITY_EDIT, L"1", &OEMDEV::nCPE_SS_Density, 1},
        {(PFN_LAUNCHER)Popup_CPE_SS_ColorSettingDlg, IDC_SSC_DENSITY_EDIT, L"5", &OEMDEV::nCPE_SS_Density, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.edit << " typed " << std::string(c.typed, c.typed + 2));
        DocSheet s;
        // 99 matches no expected value, so a dialog that never ran cannot pass.
        SHORT typedValue = 99;
        INT_PTR r = RunDialog(c.open, s, [&](HWND dlg) {
            Type(dlg, c.edit, c.typed);
            typedValue = s.Dev().*c.field;
            Click(dlg, IDOK);
            // A refused OK leaves the dialog open, and Cancel has to end it. The result IDCANCEL
            // then proves that the OK before it did not close the dialog.
            if (c.want == 0)
                Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(typedValue, c.want);
        if (c.want != 0)
            EXPECT_EQ(r, IDOK);
        else
            EXPECT_EQ(r, IDCANCEL) << "OK with a number out of range keeps the dialog open";
    }
}

TEST_F(CopyProtect, ThePatternAndStringDialogKeepsItsTwoChoicesOrNone) {
    g_CapsBlock->CopyProtect_DlgType = 3;
    DocSheet s;
    INT_PTR r = RunDialog((PFN_LAUNCHER)Popup_CopyProtectEdit_T3Dlg, s, [&](HWND dlg) {
        // No device is set for this sheet, so the full start-up list is expected. That also needs
        // the names of earlier tests to have been cleared in TearDown.
        EXPECT_EQ(Items(dlg, IDC_CPE_STAMP_LIST), kDefaultStamps);
        Choose(dlg, IDC_CPE_STAMP_LIST, IndexOf(dlg, IDC_CPE_STAMP_LIST, L"Machine Setting 4"));
        Choose(dlg, IDC_CPE_PATTERN_LIST, IndexOf(dlg, IDC_CPE_PATTERN_LIST, L"Pattern 3"));
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().nStampType, 1);
    EXPECT_EQ(s.Dev().nRecordStamp, 4);
    EXPECT_EQ(s.Dev().nBackPattern, 3);

    DocSheet t;
    t.NoPermission();
    // Copied after the permission is taken away, so the comparison at the end covers only what the
    // dialog does.
    const OEMDEV start = t.Dev();
    bool locked = false;
    r = RunDialog((PFN_LAUNCHER)Popup_CopyProtectEdit_T3Dlg, t, [&](HWND dlg) {
        locked = !Enabled(dlg, IDC_CPE_STAMP_LIST) && !Enabled(dlg, IDC_CPE_PATTERN_LIST) && !Enabled(dlg, IDC_DEFAULT);
        // A disabled control is closed to the user but still takes messages from a program.
        // Whatever the dialog makes of this choice, Cancel must leave the devmode as it was.
        Choose(dlg, IDC_CPE_PATTERN_LIST, IndexOf(dlg, IDC_CPE_PATTERN_LIST, L"Pattern 8"));
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(locked);
    EXPECT_EQ(memcmp(&t.Dev(), &start, sizeof(OEMDEV)), 0) << "Cancel";
}

// The number dialog edits the pair its caller chose and never the other.
TEST_F(CopyProtect, TheDistributionNumberDialogEditsOnlyItsCallersPair) {
    // Pointers to members let one body run for both selectors: number is the field the dialog
    // should edit, and other is the one that must keep its value.
    struct Case {
        BYTE selector;
        DWORD OEMDEV::*number;
        DWORD OEMDEV::*other;
    } cases[] = {{1, &OEMDEV::dwStartNumber, &OEMDEV::dwHFE_StartNumber},
                 {2, &OEMDEV::dwHFE_StartNumber, &OEMDEV::dwStartNumber}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "selector " << (int)c.selector);
        DocSheet s;
        // The selector sits in the page data of the context and must be set before the dialog
        // opens, as it decides which pair is loaded.
        GetCtxPageData(&s.ctx)->byDistNumSel = c.selector;
        s.Dev().bDigit = 0;
        s.Dev().bHFE_Digit = 0;
        s.Dev().*c.number = 0xFFFFFFFF;   // damaged: shown at its bound
        // Read after the damaged value is in place, so the check at the end compares the untouched
        // field with its own earlier value.
        const DWORD otherBefore = s.Dev().*c.other;
        std::wstring shown, eight, plain;
        INT_PTR r = RunDialog((PFN_LAUNCHER)Popup_DistributionNumEditDlg, s, [&](HWND dlg) {
            shown = Text(dlg, IDC_DN_EDIT);
            Type(dlg, IDC_DN_EDIT, L"1234");
            eight = Text(dlg, IDC_DN_SAMPLE);
            Click(dlg, IDC_DN_PLAIN);
            plain = Text(dlg, IDC_DN_SAMPLE);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(shown, L"99999999");
        EXPECT_EQ(eight, L"00001234");
        EXPECT_EQ(plain, L"1234");
        EXPECT_EQ(s.Dev().*c.number, 1234u);
        EXPECT_EQ(s.Dev().*c.other, otherBefore);
        // The two digit flags have different types, and the cast gives both branches of the
        // conditional the same one. Choosing the plain form sets the caller's flag to 1.
        EXPECT_EQ(c.selector == 1 ? s.Dev().bDigit : (LONG)s.Dev().bHFE_Digit, 1);
        EXPECT_EQ(c.selector == 1 ? (LONG)s.Dev().bHFE_Digit : s.Dev().bDigit, 0) << "the other digits flag";
    }
    // 0 and an empty field keep OK from closing: the rig's Cancel ends it.
    for (const wchar_t* typed : {L"0", L""}) {
        DocSheet s;
        GetCtxPageData(&s.ctx)->byDistNumSel = 1;
        const DWORD before = s.Dev().dwStartNumber;
        INT_PTR r = RunDialog((PFN_LAUNCHER)Popup_DistributionNumEditDlg, s, [&](HWND dlg) {
            Type(dlg, IDC_DN_EDIT, typed);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDCANCEL) << "typed \"" << std::string(typed, typed + lstrlenW(typed)) << "\"";
        // Neither the typing nor the refused OK may leave a 0 in the devmode once the dialog is
        // cancelled.
        EXPECT_EQ(s.Dev().dwStartNumber, before);
    }
}

}  // namespace
