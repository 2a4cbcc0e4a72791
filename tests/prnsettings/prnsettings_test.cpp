// The Settings page of the host's printer sheet: its switches stored in the
// printer's device options at OK, which of them each sheet shows, when EMF
// spooling may be switched, the installable options a plug-in sheet takes
// from the host's items, the server-forms switch of a sheet the host does
// not save, and the custom papers button.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/devoptionrecs.h"
#include "model/qnvwriter.h"
#include "resources/templates/ctlids.h"
#include "tests/support/dialoghook.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 PrnSettings";
// Rows of the DeviceOption list: the model's eight (its tray units 2 to
// 4 not installed by default), then the units this test's model adds.
enum { ROW_FINISHER, ROW_HARDDISK, ROW_USERAUTH, ROW_ACCOUNT, ROW_MACHINE, ROW_TRAY2, ROW_TRAY3, ROW_TRAY4,
       ROW_TRAY1, ROW_MEMORY };

// A tray 1 unit and memory as a model with them lists them: tray 1 is
// installed by default.
const char kUnitRecords[] = R"(@record 28
  ref8 0 = OpInTray1
  ref16 8 = Tray 1 Unit
@end
@record 28
  ref8 0 = OpMemory
  ref16 8 = Memory
@end
)";
const char kUnitSections[] = R"(
[OpInTray1]
@default Ena_Tray1
Ena_Tray1 = Installed
Dis_Tray1 = Not Installed

[OpMemory]
@default OpMemory_0
OpMemory_0 = Standard
OpMemory_1 = 512 MB
OpMemory_2 = 1 GB
)";

// The model's description file with the installable units added.
std::vector<uint8_t> ModelWithUnits() {
    std::wstring dir = rig::WinPath(TEST_DATA_DIR) + L"\\..\\model\\zq8170\\WUDX4QED\\";
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"*.qns").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return {};
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    std::sort(names.begin(), names.end());
    qnvw::File file;
    for (const std::wstring& n : names) {
        std::vector<uint8_t> bytes = rig::ReadFileBytes(dir + n);
        std::string text(bytes.begin(), bytes.end());
        if (n == L"deviceoptions.qns") {
            size_t at = text.find("\n[DevFinisher]");
            if (at == std::string::npos) return {};
            text.insert(at, kUnitRecords);
            text += kUnitSections;
        }
        std::string err;
        if (!qnvw::ParseSource(text, std::string(n.begin(), n.end()), file, err)) {
            ADD_FAILURE() << err;
            return {};
        }
    }
    return qnvw::Build(file);
}

typedef void (WINAPI* PFN_SetInstallItems)(const WCHAR* const*, const LONG*, int);
typedef void (WINAPI* PFN_SetNoSave)(BOOL);

struct PrnSettingsPage : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull);
        std::vector<uint8_t> model = ModelWithUnits();
        ASSERT_FALSE(model.empty());
        folder->Write(L"WUDX4QED.QNV", model);
        printer = new rig::TestPrinter(kPrinter, *folder);
        host = new rig::HostModule(*printer);
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
    }
    HMODULE lib = NULL;
    void SetUp() override {
        ASSERT_TRUE(printer->hPrinter);
        lib = LoadLibraryW((printer->DriverFolder() + L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
        ASSERT_TRUE(reset);
        DEVAREA area = {};
        reset(&area, 0, 0);
        Store(area.DevOption);
    }
    void TearDown() override {
        host->Get<PFN_SetInstallItems>("HostSetInstallItems")(NULL, NULL, 0);
        host->Get<PFN_SetNoSave>("HostSetSheetNoSave")(FALSE);
        host->TestPagesOnly(false);
        host->AddTestPage(0, NULL);
        if (lib) FreeLibrary(lib);
    }
    DEVAREA Area() {
        DEVAREA area = {};
        DWORD type = 0, got = 0;
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", &type, (BYTE*)&area, DEVAREA_PART1_SIZE, &got);
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", &type, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE, &got);
        return area;
    }
    DEVOPTION Stored() { return Area().DevOption; }
    void Store(const DEVOPTION& o) {
        DEVAREA area = Area();
        area.DevOption = o;
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)&area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
    }
    static bool Shown(HWND page, int id) { return (GetWindowLongW(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    static bool Checked(HWND page, int id) { return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
};
rig::StagedFolder* PrnSettingsPage::folder;
rig::TestPrinter* PrnSettingsPage::printer;
rig::HostModule* PrnSettingsPage::host;

TEST_F(PrnSettingsPage, APlugInSheetShowsTheModelsSwitchesAndOkStoresThem) {
    DEVOPTION before = Stored();
    before.FirstSheetAll = 1;
    before.DeviceSwitchB = 1;
    Store(before);
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        HWND page = sheet.Page(IDD_PRNSETTINGS);
        ASSERT_NE(page, nullptr) << "the printer sheet holds the Settings page";
        wchar_t caption[64] = {};
        GetDlgItemTextW(page, IDC_PS_DISPCONSTMSG, caption, 64);
        EXPECT_STREQ(caption, L"Show messages about conflicting settings") << "the page's display texts";
        struct { int id; bool shown; const char* why; } cases[] = {
            {IDC_PS_EMFSPOOL, false, "EMF spooling only in the full interface"},
            {IDC_PS_DISPCONSTMSG, true, "always"},
            {IDC_PS_USESERVERFORM, true, "the host saves this sheet"},
            {IDC_PS_FIRSTSHEETALL, true, "the model's switch is on"},
            {IDC_PS_HARDSECURITY, false, "the model's switch is off"},
            {IDC_PS_DEVSWITCH_A, true, "the model verifies authentication"},
            {IDC_PS_DEVSWITCH_B, true, "always"},
            {IDC_PS_CUSTOMPAPER, false, "custom papers only in the full interface"},
        };
        for (const auto& c : cases) EXPECT_EQ(Shown(page, c.id), c.shown) << c.id << ": " << c.why;
        EXPECT_TRUE(Checked(page, IDC_PS_FIRSTSHEETALL));
        EXPECT_TRUE(Checked(page, IDC_PS_DEVSWITCH_B));
        EXPECT_EQ(Checked(page, IDC_PS_DISPCONSTMSG), before.DisplayConstMsg != 0);
        {
            rig::MessageBoxAnswer box(IDOK);
            sheet.Click(IDD_PRNSETTINGS, IDC_PS_DISPCONSTMSG);
            sheet.Click(IDD_PRNSETTINGS, IDC_PS_DEVSWITCH_B);
            sheet.Click(IDD_PRNSETTINGS, IDC_PS_DEVSWITCH_A);
            // Switch A on is noted for EMF spooling, which this sheet does not show.
            ASSERT_EQ(box.texts.size(), 1u);
            EXPECT_NE(box.texts[0].find(L"EMF"), std::wstring::npos);
        }
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    DEVOPTION after = Stored();
    EXPECT_EQ(after.DisplayConstMsg, before.DisplayConstMsg ? 0 : 1);
    EXPECT_EQ(after.DeviceSwitchB, 0);
    EXPECT_EQ(after.DeviceSwitchA, 1);
    EXPECT_EQ(after.FirstSheetAll, 1);
    EXPECT_EQ(after.EMFSpool, before.EMFSpool) << "a hidden switch keeps its value";
    EXPECT_EQ(after.UseServerForm, before.UseServerForm);
}

TEST_F(PrnSettingsPage, EmfSpoolingIsLockedWhileTheDeviceAuthenticatesOrASwitchIsOn) {
    struct { const char* name; int row; DWORD choice; SHORT DEVOPTION::*sw; bool enabled; } cases[] = {
        {"nothing on", -1, 0, nullptr, true},
        {"users on the device", ROW_USERAUTH, 1, nullptr, false},
        {"users on a server", ROW_USERAUTH, 2, nullptr, false},
        {"users on a middle server", ROW_USERAUTH, 3, nullptr, false},
        {"account track", ROW_ACCOUNT, 1, nullptr, false},
        {"device switch A", -1, 0, &DEVOPTION::DeviceSwitchA, false},
        {"device switch B", -1, 0, &DEVOPTION::DeviceSwitchB, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        DEVOPTION o = Stored();
        o.EMFSpool = 1;
        if (c.row >= 0) o.Option[c.row] = c.choice;
        if (c.sw) o.*c.sw = 1;
        Store(o);
        rig::Sheet sheet(*host, *printer, rig::kFullUI, NULL, true);
        HWND page = sheet.Page(IDD_PRNSETTINGS);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Shown(page, IDC_PS_EMFSPOOL));
        EXPECT_TRUE(Checked(page, IDC_PS_EMFSPOOL)) << "the stored value is shown either way";
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, IDC_PS_EMFSPOOL)) != 0, c.enabled);
        sheet.Cancel();
    }
}

TEST_F(PrnSettingsPage, TheFullInterfaceKeepsEmfSpoolingTheCheckerTurnedOff) {
    {
        rig::Sheet sheet(*host, *printer, rig::kFullUI, NULL, true);
        HWND page = sheet.Page(IDD_PRNSETTINGS);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Checked(page, IDC_PS_EMFSPOOL));
        {
            rig::MessageBoxAnswer box(IDOK);
            sheet.Click(IDD_PRNSETTINGS, IDC_PS_DEVSWITCH_A);
            EXPECT_EQ(box.texts.size(), 1u);
        }
        EXPECT_FALSE(Checked(page, IDC_PS_EMFSPOOL)) << "the box follows the checker";
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_PS_EMFSPOOL)));
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    DEVOPTION after = Stored();
    EXPECT_EQ(after.DeviceSwitchA, 1);
    EXPECT_EQ(after.EMFSpool, 0) << "leaving the page keeps the checker's change";
}

// PSM_CHANGED messages a sheet receives while the counter lives.
struct ChangeCounter {
    static int count;
    static WNDPROC old;
    HWND sheet;
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == PSM_CHANGED) count++;
        return CallWindowProcW(old, h, msg, wp, lp);
    }
    explicit ChangeCounter(HWND h) : sheet(h) {
        count = 0;
        old = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
    ~ChangeCounter() { SetWindowLongPtrW(sheet, GWLP_WNDPROC, (LONG_PTR)old); }
};
int ChangeCounter::count;
WNDPROC ChangeCounter::old;

TEST_F(PrnSettingsPage, ADeclinedChangeLeavesTheSwitchAndTellsTheSheetNothing) {
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        HWND page = sheet.Page(IDD_PRNSETTINGS);
        ASSERT_NE(page, nullptr);
        ChangeCounter changes(sheet.hwnd);
        {
            // The checker's question about EMF spooling, answered No.
            rig::MessageBoxAnswer box(IDNO);
            sheet.Click(IDD_PRNSETTINGS, IDC_PS_DEVSWITCH_A);
            EXPECT_EQ(box.texts.size(), 1u);
        }
        EXPECT_FALSE(Checked(page, IDC_PS_DEVSWITCH_A)) << "the box is put back";
        EXPECT_EQ(changes.count, 0) << "no change was reported";
        sheet.Click(IDD_PRNSETTINGS, IDC_PS_DISPCONSTMSG);
        EXPECT_EQ(changes.count, 1) << "an accepted change is";
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    EXPECT_EQ(Stored().DeviceSwitchA, 0);
}

TEST_F(PrnSettingsPage, APlugInSheetTakesTheInstallableOptionsTheHostShows) {
    // Level 2 items named by the image library's captions; the memory card
    // comes after the memory and must not set it, the duplex unit names a
    // row this model lacks.
    const WCHAR* names[] = {L"Tray 3", L"Tray 1", L"Memory", L"Memory Card", L"Duplex Unit"};
    const LONG sels[] = {1, 0, 2, 1, 1};
    host->Get<PFN_SetInstallItems>("HostSetInstallItems")(names, sels, 5);
    host->TestPagesOnly(true);
    host->AddTestPage(IDD_PRNSETTINGS, (DLGPROC)(void*)GetProcAddress(lib, "Prc_PrnSettingsProc"));
    DEVOPTION before = Stored();
    ASSERT_EQ(before.Option[ROW_TRAY1], 0u) << "tray 1 is installed by default";
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        ASSERT_NE(sheet.Page(IDD_PRNSETTINGS), nullptr);
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    DEVOPTION after = Stored();
    EXPECT_EQ(after.Option[ROW_TRAY3], 1u) << "host item 1: the first choice beginning Ena";
    EXPECT_EQ(after.Option[ROW_TRAY1], 1u) << "host item 0: the first choice beginning Dis";
    EXPECT_EQ(after.Option[ROW_TRAY2], before.Option[ROW_TRAY2]) << "no host item for tray 2";
    EXPECT_EQ(after.Option[ROW_MEMORY], 2u) << "the memory item's selection index";
    EXPECT_EQ(after.Option[ROW_FINISHER], before.Option[ROW_FINISHER]);
}

TEST_F(PrnSettingsPage, TheHiddenServerFormsSwitchOfAnUnsavedSheetKeepsItsValue) {
    DEVOPTION o = Stored();
    o.UseServerForm = 1;
    Store(o);
    host->Get<PFN_SetNoSave>("HostSetSheetNoSave")(TRUE);
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        HWND page = sheet.Page(IDD_PRNSETTINGS);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Shown(page, IDC_PS_USESERVERFORM));
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    EXPECT_EQ(Stored().UseServerForm, 1) << "leaving the page does not clear a switch nobody saw";
}

TEST_F(PrnSettingsPage, TheFullInterfaceOpensTheRegisteredCustomPapers) {
    rig::Sheet sheet(*host, *printer, rig::kFullUI, NULL, true);
    HWND page = sheet.Page(IDD_PRNSETTINGS);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page, IDC_PS_CUSTOMPAPER));
    bool sawList = false;
    {
        rig::NextDialog next([&](HWND dlg) { sawList = GetDlgItem(dlg, IDC_CP_LIST) != NULL; });
        sheet.Click(IDD_PRNSETTINGS, IDC_PS_CUSTOMPAPER);
        EXPECT_TRUE(next.ran);
    }
    EXPECT_TRUE(sawList) << "the custom papers dialog opened";
    sheet.Cancel();
}

}  // namespace
