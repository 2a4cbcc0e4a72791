// The Device Option page on the host's printer sheet against the simulated
// devices: acquisition on activation, an unreachable device with manual
// settings, the refresh with its messages, damaged answers, and what OK
// stores.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <string>
#include <vector>

#include "core/records/devoptionrecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 DevOption";
// Rows of the model's DeviceOption list, and choices of each; every row
// has two choices or more, so each is a line of the option list.
enum { ROW_FINISHER, ROW_HARDDISK, ROW_USERAUTH, ROW_ACCOUNT, ROW_MACHINE, ROW_TRAY2, ROW_TRAY3, ROW_TRAY4, ROWS };
typedef void (WINAPI* PFN_SetInstallItems)(const WCHAR* const*, const LONG*, int);
typedef LONG (WINAPI* PFN_GetInstallItemSel)(void*, int);

struct DevOptionPage : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
    rig::DeviceScenarios scn;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull);
        printer = new rig::TestPrinter(kPrinter, *folder);
        host = new rig::HostModule(*printer);
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
    }
    void SetUp() override {
        ASSERT_TRUE(printer->hPrinter);
        // Every test starts from the printer's default device options.
        HMODULE lib = LoadLibraryW((printer->DriverFolder() + L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
        ASSERT_TRUE(reset);
        DEVAREA area = {};
        reset(&area, 0, 0);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)&area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
        FreeLibrary(lib);
    }
    void Device(const char* address) {
        scn.Write(L"printers.ini", std::string("[Addresses]\nZQ8170 DevOption=") + address + "\n");
    }
    void Store(const DEVOPTION& o) {
        BYTE area[DEVAREA_PART1_SIZE + DEVAREA_PART2_SIZE] = {};
        DWORD type = 0, got = 0;
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", &type, area, DEVAREA_PART1_SIZE, &got);
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", &type, area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE, &got);
        ((DEVAREA*)area)->DevOption = o;
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", REG_BINARY, area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", REG_BINARY, area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
    }
    DEVOPTION Defaults() {
        HMODULE lib = LoadLibraryW((printer->DriverFolder() + L"WUDX4QEU.DLL").c_str());
        auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
        DEVAREA area = {};
        if (reset) reset(&area, 0, 0);
        FreeLibrary(lib);
        return area.DevOption;
    }
    // A user's choice for one line of the option list.
    static void Choose(rig::Sheet& sheet, HWND page, int line, int choice) {
        HWND list = GetDlgItem(page, IDC_DO_OPTION_LIST);
        SendMessageW(list, LB_SETCURSEL, line, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_DO_OPTION_LIST, LBN_SELCHANGE), (LPARAM)list);
        sheet.ChooseCombo(IDD_DEVICEOPTION, IDC_DO_CHOICE_COMBO, choice);
    }
    // The device options the printer stores.
    DEVOPTION Stored() {
        BYTE area[DEVAREA_PART1_SIZE + DEVAREA_PART2_SIZE] = {};
        DWORD type = 0, got = 0;
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", &type, area, DEVAREA_PART1_SIZE, &got);
        GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", &type, area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE, &got);
        return ((const DEVAREA*)area)->DevOption;
    }
    static std::vector<std::wstring> Lines(HWND list) {
        std::vector<std::wstring> out;
        int n = (int)SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            wchar_t sz[200] = {};
            SendMessageW(list, LB_GETTEXT, i, (LPARAM)sz);
            out.push_back(sz);
        }
        return out;
    }
};
rig::StagedFolder* DevOptionPage::folder;
rig::TestPrinter* DevOptionPage::printer;
rig::HostModule* DevOptionPage::host;

TEST_F(DevOptionPage, TheAnsweringDeviceFillsOptionsAndTraysAndOkStoresThem) {
    Device("answering.test");
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        ASSERT_NE(sheet.hwnd, nullptr);
        HWND page = sheet.Page(IDD_DEVICEOPTION);
        ASSERT_NE(page, nullptr) << "the printer sheet holds the Device Option page";
        auto lines = Lines(GetDlgItem(page, IDC_DO_OPTION_LIST));
        ASSERT_EQ(lines.size(), (size_t)ROWS);
        EXPECT_EQ(lines[ROW_FINISHER], L"Finisher\tBooklet Finisher");
        EXPECT_EQ(lines[ROW_USERAUTH], L"User Authentication\tAuthenticate on a Server");
        EXPECT_EQ(lines[ROW_ACCOUNT], L"Account Track\tOn");
        EXPECT_EQ(lines[ROW_MACHINE], L"Machine\t45 Pages per Minute");
        EXPECT_EQ(lines[ROW_TRAY4], L"Tray 4 Unit\tInstalled");
        // Acquired automatically: the choices are the device's alone.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_DO_CHOICE_COMBO)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_DO_NOADDR_WEB)));
        HWND trays = GetDlgItem(page, IDC_DO_TRAY_LIST);
        EXPECT_GE((int)SendMessageW(trays, LVM_GETITEMCOUNT, 0, 0), 4);
        wchar_t cell[64] = {};
        LVITEMW it = {};
        it.iSubItem = 3;
        it.pszText = cell;
        it.cchTextMax = 64;
        SendMessageW(trays, LVM_GETITEMTEXTW, 1, (LPARAM)&it);
        EXPECT_STREQ(cell, L"Recycled Paper") << "tray 2's media type";
        // Every tray and every column without scrolling: the columns give
        // way to the list's width.
        RECT client;
        GetClientRect(trays, &client);
        HWND header = (HWND)SendMessageW(trays, LVM_GETHEADER, 0, 0);
        int columns = (int)SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), total = 0;
        EXPECT_EQ(columns, 7);
        for (int c = 0; c < columns; c++) total += (int)SendMessageW(trays, LVM_GETCOLUMNWIDTH, c, 0);
        EXPECT_LE(total, client.right) << "the columns need a horizontal scroll bar";
        EXPECT_GE((int)SendMessageW(trays, LVM_GETCOUNTPERPAGE, 0, 0), (int)SendMessageW(trays, LVM_GETITEMCOUNT, 0, 0));
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();   // the host stores what OK left
    }
    DEVOPTION o = Stored();
    EXPECT_EQ(o.Option[ROW_FINISHER], 2u);
    EXPECT_EQ(o.Option[ROW_HARDDISK], 1u);
    EXPECT_EQ(o.Option[ROW_USERAUTH], 2u);   // on a server
    EXPECT_EQ(o.Option[ROW_ACCOUNT], 1u);
    EXPECT_EQ(o.Option[ROW_MACHINE], 0u);
    for (int row : {ROW_TRAY2, ROW_TRAY3, ROW_TRAY4}) EXPECT_EQ(o.Option[row], 1u) << "tray unit row " << row;
    EXPECT_STREQ(o.TrayRows[0].szTrayKey, "InTray1");
    EXPECT_EQ(o.TrayRows[2].PaperDir, 2) << "tray 3 holds landscape paper";
    EXPECT_EQ(o.EncryptionKey, 1) << "the device's key is user defined";
    // The device's key is stored enciphered, never as its text.
    std::string key((const char*)o.byEncryptionKeyData, sizeof(o.byEncryptionKeyData));
    EXPECT_EQ(key.find("Sim-Key"), std::string::npos);
    EXPECT_GT(o.nEncryptionKeyLen, 0);
}

TEST_F(DevOptionPage, AnUnreachableDeviceLeavesTheManualSettingsUsable) {
    Device("unreachable.test");
    rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
    HWND page = sheet.Page(IDD_DEVICEOPTION);
    ASSERT_NE(page, nullptr);
    auto lines = Lines(GetDlgItem(page, IDC_DO_OPTION_LIST));
    ASSERT_EQ(lines.size(), (size_t)ROWS);
    EXPECT_EQ(lines[ROW_FINISHER], L"Finisher\tNot Installed");
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(page, IDC_DO_CHOICE_COMBO)));
    sheet.ChooseCombo(IDD_DEVICEOPTION, IDC_DO_CHOICE_COMBO, 1);
    EXPECT_EQ(Lines(GetDlgItem(page, IDC_DO_OPTION_LIST))[ROW_FINISHER], L"Finisher\tInner Finisher");
    {
        // The refresh asks first, then says the device did not answer.
        rig::MessageBoxAnswer box(IDYES);
        sheet.Click(IDD_DEVICEOPTION, IDC_DO_REFRESH);
        ASSERT_EQ(box.texts.size(), 2u);
    }
    EXPECT_EQ(Lines(GetDlgItem(page, IDC_DO_OPTION_LIST))[ROW_FINISHER], L"Finisher\tInner Finisher");
    EXPECT_TRUE(sheet.Ok());
    sheet.Devmode();
    EXPECT_EQ(Stored().Option[ROW_FINISHER], 1u);
}

TEST_F(DevOptionPage, UnknownAndDamagedAnswersKeepThePagesSettings) {
    for (const char* address : {"unknownchoice.test", "damaged.test", "othermodel.test"}) {
        SCOPED_TRACE(address);
        SetUp();
        Device(address);
        // A device whose login the devmode's empty user does not pass says
        // so when the page asks for its encryption setting.
        rig::MessageBoxAnswer box(IDOK);
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        HWND page = sheet.Page(IDD_DEVICEOPTION);
        ASSERT_NE(page, nullptr);
        auto lines = Lines(GetDlgItem(page, IDC_DO_OPTION_LIST));
        ASSERT_EQ(lines.size(), (size_t)ROWS);
        if (std::string(address) == "othermodel.test")
            EXPECT_EQ(lines[ROW_FINISHER], L"Finisher\tInner Finisher");
        else
            EXPECT_EQ(lines[ROW_FINISHER], L"Finisher\tNot Installed") << "a choice the model lacks keeps the option";
        EXPECT_EQ(lines[ROW_USERAUTH], L"User Authentication\tOff");
        EXPECT_TRUE(sheet.Ok());
    }
}

TEST_F(DevOptionPage, ASlowDeviceIsReadAndItsRefreshAsksFirst) {
    Device("slow.test");
    rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
    HWND page = sheet.Page(IDD_DEVICEOPTION);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Lines(GetDlgItem(page, IDC_DO_OPTION_LIST))[ROW_FINISHER], L"Finisher\tInner Finisher");
    {
        rig::MessageBoxAnswer box(IDNO);
        sheet.Click(IDD_DEVICEOPTION, IDC_DO_REFRESH);
        EXPECT_EQ(box.texts.size(), 1u) << "only the question; No reads nothing";
    }
    sheet.Cancel();
}

// A device that names the other machine of the family: with automatic
// acquisition its answers replace the acquired settings from the defaults
// up (options it does not name go back to theirs, the tray media it
// reported stay); without it the refresh asks first, and No changes
// nothing while Yes does the same reset. The same machine is not asked
// about.
TEST_F(DevOptionPage, AnotherMachineIsAskedAboutAndResetsTheAcquiredSettings) {
    struct {
        const char* name;
        const char* address;
        bool automatic;
        std::vector<int> answers;   // the refresh's question, then the machine's
        size_t boxes;
        bool reset;
    } cases[] = {
        {"automatic acquisition", "othermachine.test", true, {}, 0, true},
        {"refresh, No to the machine", "othermachine.test", false, {IDYES, IDNO}, 2, false},
        {"refresh, Yes to the machine", "othermachine.test", false, {IDYES, IDYES}, 2, true},
        {"refresh of the same machine", "answering.test", false, {IDYES}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Device(c.address);
        DEVOPTION o = Stored();
        o.AutoAcquisition = c.automatic ? 1 : 0;
        o.Option[ROW_HARDDISK] = 1;
        o.Option[ROW_TRAY3] = 1;
        o.TrayRows[1].PaperSize = 999;
        Store(o);
        {
            rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
            HWND page = sheet.Page(IDD_DEVICEOPTION);
            ASSERT_NE(page, nullptr);
            if (!c.automatic) {
                rig::MessageBoxAnswer box(c.answers);
                sheet.Click(IDD_DEVICEOPTION, IDC_DO_REFRESH);
                EXPECT_EQ(box.texts.size(), c.boxes);
                if (box.texts.size() == 2)
                    EXPECT_NE(box.texts[1].find(L"different machine"), std::wstring::npos) << "the machine's question";
            }
            EXPECT_EQ(Lines(GetDlgItem(page, IDC_DO_OPTION_LIST))[ROW_HARDDISK],
                      c.reset ? L"Hard Disk\tNot Installed" : L"Hard Disk\tInstalled");
            EXPECT_TRUE(sheet.Ok());
            sheet.Devmode();
        }
        DEVOPTION after = Stored();
        bool other = std::string(c.address) == "othermachine.test";
        bool read = c.reset || !other;   // the device's answers were taken
        EXPECT_EQ(after.Option[ROW_MACHINE], read && other ? 1u : 0u);
        EXPECT_EQ(after.Option[ROW_HARDDISK], c.reset ? 0u : 1u) << "the device names no hard disk";
        EXPECT_EQ(after.Option[ROW_TRAY3], c.reset ? 0u : 1u);
        EXPECT_EQ(after.Option[ROW_FINISHER], !read ? 0u : other ? 1u : 2u);
        if (!read) EXPECT_EQ(after.TrayRows[1].PaperSize, 999) << "No keeps the trays as they were";
        else EXPECT_NE(after.TrayRows[1].PaperSize, 999) << "the tray media the device reported";
        if (c.reset) {
            EXPECT_EQ(after.TrayRows[1].PaperSize, 8) << "A3 in tray 2, read again after the reset";
            EXPECT_NE(Defaults().TrayRows[1].PaperSize, 8) << "which the reset alone would not give";
        }
    }
}

// The tray units stay in order through the page: installing a unit
// installs those below it, removing one removes those above it; a refused
// choice keeps what the cascade did, and leaving the page tells the host's
// tray items.
TEST_F(DevOptionPage, TheTrayUnitsStayInOrderAndTheHostsItemsFollow) {
    Device("unreachable.test");
    const WCHAR* names[] = {L"Tray 2", L"Tray 3", L"Tray 4"};
    const LONG sels[] = {0, 0, 0};
    host->Get<PFN_SetInstallItems>("HostSetInstallItems")(names, sels, 3);
    auto sel = host->Get<PFN_GetInstallItemSel>("HostGetInstallItemSel");
    ASSERT_TRUE(sel);
    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        HWND page = sheet.Page(IDD_DEVICEOPTION);
        ASSERT_NE(page, nullptr);
        auto units = [&] {
            auto lines = Lines(GetDlgItem(page, IDC_DO_OPTION_LIST));
            std::wstring out;
            for (int row : {ROW_TRAY2, ROW_TRAY3, ROW_TRAY4})
                out += lines[row].find(L"\tInstalled") != std::wstring::npos ? L"+" : L"-";
            return out;
        };
        ASSERT_EQ(units(), L"---");
        Choose(sheet, page, ROW_TRAY4, 1);
        EXPECT_EQ(units(), L"+++") << "tray 4 stands on trays 2 and 3";
        Choose(sheet, page, ROW_TRAY3, 0);
        EXPECT_EQ(units(), L"+--") << "without tray 3 there is no tray 4";
        Choose(sheet, page, ROW_TRAY2, 1);
        EXPECT_EQ(units(), L"+--") << "installing tray 2 touches nothing above it";
        // Leaving the page gives the host's items the units.
        SendMessageW(sheet.hwnd, PSM_SETCURSEL, 1, 0);
        rig::Pump();
        EXPECT_EQ(sel(sheet.hostSheet, 0), 1);
        EXPECT_EQ(sel(sheet.hostSheet, 1), 0);
        EXPECT_EQ(sel(sheet.hostSheet, 2), 0);
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    host->Get<PFN_SetInstallItems>("HostSetInstallItems")(NULL, NULL, 0);
    DEVOPTION o = Stored();
    EXPECT_EQ(o.Option[ROW_TRAY2], 1u);
    EXPECT_EQ(o.Option[ROW_TRAY3], 0u);
    EXPECT_EQ(o.Option[ROW_TRAY4], 0u);
}

}  // namespace
