// The Device Option page on the host's printer sheet against the simulated
// devices: acquisition on activation, an unreachable device with manual
// settings, the refresh with its messages, damaged answers, and what OK
// stores.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <string>

#include "core/records/devoptionrecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 DevOption";
// Rows of the model's DeviceOption list, and choices of each.
enum { ROW_FINISHER, ROW_HARDDISK, ROW_USERAUTH, ROW_ACCOUNT };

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
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[ROW_FINISHER], L"Finisher\tBooklet Finisher");
        EXPECT_EQ(lines[ROW_USERAUTH], L"User Authentication\tAuthenticate on a Server");
        EXPECT_EQ(lines[ROW_ACCOUNT], L"Account Track\tOn");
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
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();   // the host stores what OK left
    }
    DEVOPTION o = Stored();
    EXPECT_EQ(o.Option[ROW_FINISHER], 2u);
    EXPECT_EQ(o.Option[ROW_HARDDISK], 1u);
    EXPECT_EQ(o.Option[ROW_USERAUTH], 2u);   // on a server
    EXPECT_EQ(o.Option[ROW_ACCOUNT], 1u);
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
    ASSERT_EQ(lines.size(), 4u);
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
        ASSERT_EQ(lines.size(), 4u);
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

}  // namespace
