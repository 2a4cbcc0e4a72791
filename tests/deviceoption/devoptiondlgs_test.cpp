// The Device Option page's dialogs, opened by their buttons on the host's
// printer sheet: the acquisition settings kept at OK and put back byte for
// byte at Cancel, and the consumable levels of the answering, unreachable
// and damaged devices with a refresh.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <commctrl.h>
#include <cstring>
#include <string>

#include "core/records/devoptionrecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/dialoghook.h"
#include "tests/support/rig.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 DevDialogs";

struct DevOptionDialogs : ::testing::Test {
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
        HMODULE lib = LoadLibraryW((printer->DriverFolder() + L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
        ASSERT_TRUE(reset);
        DEVAREA area = {};
        reset(&area, 0, 0);
        StoreArea(area);
        FreeLibrary(lib);
    }
    void Device(const char* address) {
        scn.Write(L"printers.ini", std::string("[Addresses]\nZQ8170 DevDialogs=") + address + "\n");
    }
    void StoreArea(const DEVAREA& area) {
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)&area, DEVAREA_PART1_SIZE);
        SetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)&area + DEVAREA_PART1_SIZE,
                        DEVAREA_PART2_SIZE);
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
    // Opens the printer sheet, runs fn inside the dialog the page's button
    // opens, and closes the sheet with OK; the device options it stored.
    template <typename F> DEVOPTION RunDialog(int button, F fn, bool* ran = nullptr) {
        {
            rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
            HWND page = sheet.Page(IDD_DEVICEOPTION);
            EXPECT_NE(page, nullptr);
            if (!page) return {};
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, button))) << "the button can be pressed";
            rig::NextDialog next(fn);
            sheet.Click(IDD_DEVICEOPTION, button);
            if (ran) *ran = next.ran;
            EXPECT_TRUE(sheet.Ok());
            sheet.Devmode();
        }
        return Stored();
    }
    static void Click(HWND dlg, int id) { SendDlgItemMessageW(dlg, id, BM_CLICK, 0, 0); }
    static bool Checked(HWND dlg, int id) { return SendDlgItemMessageW(dlg, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
    static bool Shown(HWND dlg, int id) { return (GetWindowLongW(GetDlgItem(dlg, id), GWL_STYLE) & WS_VISIBLE) != 0; }
    static std::wstring Text(HWND dlg, int id) {
        wchar_t sz[128] = {};
        GetDlgItemTextW(dlg, id, sz, 128);
        return sz;
    }
};
rig::StagedFolder* DevOptionDialogs::folder;
rig::TestPrinter* DevOptionDialogs::printer;
rig::HostModule* DevOptionDialogs::host;

// Item n's controls in the consumables dialog.
int NameId(int n) { return IDC_CONSUM_FIRST + 4 * (n - 1); }
int LevelId(int n) { return NameId(n) + 1; }
int BarId(int n) { return NameId(n) + 2; }
int PercentId(int n) { return NameId(n) + 3; }

TEST_F(DevOptionDialogs, AcquisitionSettingsCancelLeavesTheDeviceOptionsByteForByte) {
    Device("unreachable.test");
    DEVOPTION untouched = RunDialog(IDC_DO_ACQSETTING, [](HWND) {});
    ASSERT_EQ(untouched.AutoAcquisition, 1) << "reading the device is on by default";
    SetUp();
    bool ran = false;
    DEVOPTION after = RunDialog(IDC_DO_ACQSETTING, [](HWND dlg) {
        Click(dlg, IDC_AS_AUTOACQUISITION);
        Click(dlg, IDC_AS_DESTNAME);
        SetDlgItemTextW(dlg, IDC_AS_DESTNAME_EDIT, L"typed.test");
        SendMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    }, &ran);
    EXPECT_TRUE(ran);
    EXPECT_EQ(memcmp(&after, &untouched, sizeof(DEVOPTION)), 0) << "Cancel puts every byte back";
}

TEST_F(DevOptionDialogs, AcquisitionSettingsOkKeepsTheChoicesAndTheTypedName) {
    Device("unreachable.test");
    DEVOPTION o = RunDialog(IDC_DO_ACQSETTING, [](HWND dlg) {
        EXPECT_TRUE(Checked(dlg, IDC_AS_AUTOACQUISITION));
        EXPECT_TRUE(Checked(dlg, IDC_AS_DESTPORT));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_AS_DESTNAME_EDIT))) << "no typed name for the port";
        Click(dlg, IDC_AS_AUTOACQUISITION);
        Click(dlg, IDC_AS_DESTNAME);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDC_AS_DESTNAME_EDIT)));
        SetDlgItemTextW(dlg, IDC_AS_DESTNAME_EDIT, L"10.1.2.3");
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(o.AutoAcquisition, 0);
    EXPECT_EQ(o.CustomAcquisition, 2);
    EXPECT_STREQ(o.IPAddress, L"10.1.2.3");
    // Back to the port: the name typed before stays for later.
    o = RunDialog(IDC_DO_ACQSETTING, [](HWND dlg) {
        EXPECT_EQ(Text(dlg, IDC_AS_DESTNAME_EDIT), L"10.1.2.3");
        Click(dlg, IDC_AS_DESTPORT);
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(o.CustomAcquisition, 0);
    EXPECT_STREQ(o.IPAddress, L"10.1.2.3");
}

TEST_F(DevOptionDialogs, AcquisitionSettingsRefuseAnEmptyTypedName) {
    Device("unreachable.test");
    DEVOPTION o = RunDialog(IDC_DO_ACQSETTING, [](HWND dlg) {
        Click(dlg, IDC_AS_DESTNAME);
        SetDlgItemTextW(dlg, IDC_AS_DESTNAME_EDIT, L"");
        rig::MessageBoxAnswer box(IDOK);
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(box.texts.size(), 1u) << "the empty name is reported";
        EXPECT_TRUE(IsWindow(dlg)) << "and the dialog stays";
        if (rig::OnOwnDesktop()) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_AS_DESTNAME_EDIT));
        }
    });
    EXPECT_EQ(o.CustomAcquisition, 0) << "the dialog was cancelled at last";
}

TEST_F(DevOptionDialogs, AnUnknownStoredDestinationChecksNeitherButtonAndStays) {
    Device("unreachable.test");
    DEVAREA area = Area();
    area.DevOption.CustomAcquisition = 5;
    StoreArea(area);
    DEVOPTION o = RunDialog(IDC_DO_ACQSETTING, [](HWND dlg) {
        EXPECT_FALSE(Checked(dlg, IDC_AS_DESTPORT));
        EXPECT_FALSE(Checked(dlg, IDC_AS_DESTNAME));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_AS_DESTNAME_EDIT)));
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(o.CustomAcquisition, 5) << "OK with neither button chosen keeps what was stored";
}

TEST_F(DevOptionDialogs, TheAnsweringDeviceShowsBarsAndLevelWords) {
    Device("answering.test");
    bool ran = false;
    RunDialog(IDC_DO_CONSUMABLES, [](HWND dlg) {
        wchar_t caption[64] = {};
        GetWindowTextW(dlg, caption, 64);
        EXPECT_STREQ(caption, L"Consumables");
        EXPECT_TRUE(Shown(dlg, BarId(1)));
        EXPECT_FALSE(Shown(dlg, LevelId(1)));
        EXPECT_EQ(Text(dlg, PercentId(1)), L"85%");
        EXPECT_EQ(SendDlgItemMessageW(dlg, BarId(1), PBM_GETPOS, 0, 0), 85);
        EXPECT_EQ(SendDlgItemMessageW(dlg, BarId(1), PBM_GETBARCOLOR, 0, 0), (LRESULT)RGB(0x00, 0xB4, 0xD8));
        struct { int n; const wchar_t* word; } words[] = {{5, L"Full"}, {6, L"Nearly full"}, {7, L"Nearly empty"},
                                                          {8, L"Empty"}, {9, L"Ready"}};
        for (const auto& w : words) {
            EXPECT_TRUE(Shown(dlg, LevelId(w.n))) << w.n;
            EXPECT_FALSE(Shown(dlg, BarId(w.n))) << w.n;
            EXPECT_EQ(Text(dlg, LevelId(w.n)), w.word) << w.n;
        }
        EXPECT_EQ(Text(dlg, NameId(5)), L"Imaging units");
        EXPECT_EQ(Text(dlg, NameId(6)), L"    Cyan") << "the item table indents it";
        EXPECT_FALSE(Shown(dlg, NameId(11))) << "an absent item hides its name";
        EXPECT_TRUE(Shown(dlg, NameId(12))) << "a hidden level keeps the name";
        EXPECT_FALSE(Shown(dlg, LevelId(12)));
        EXPECT_FALSE(Shown(dlg, BarId(12)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDC_CONSUM_WEBSTORE)));
        SendMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    }, &ran);
    EXPECT_TRUE(ran);
}

TEST_F(DevOptionDialogs, AnUnreachableDeviceIsReportedAndTheItemsStayAsTheyWere) {
    Device("unreachable.test");
    // The box comes while the dialog starts: answer it from the start.
    rig::MessageBoxAnswer box(IDOK);
    RunDialog(IDC_DO_CONSUMABLES, [](HWND dlg) {
        for (int n = 1; n <= 12; n++) {
            EXPECT_TRUE(Shown(dlg, NameId(n))) << n;
            EXPECT_FALSE(Shown(dlg, BarId(n))) << n;
            EXPECT_EQ(Text(dlg, LevelId(n)), L"") << n;
        }
    });
    ASSERT_FALSE(box.texts.empty());
    EXPECT_EQ(box.texts.back(), L"Printer is not support.");
}

TEST_F(DevOptionDialogs, DamagedLevelsAreShownWithinTheirRanges) {
    Device("damaged.test");
    // The damaged device's web service turns the page's login down.
    rig::MessageBoxAnswer box(IDOK);
    RunDialog(IDC_DO_CONSUMABLES, [](HWND dlg) {
        EXPECT_EQ(Text(dlg, PercentId(1)), L"100%") << "a percentage past 100";
        EXPECT_EQ(SendDlgItemMessageW(dlg, BarId(1), PBM_GETPOS, 0, 0), 100);
        EXPECT_EQ(Text(dlg, LevelId(2)), L"") << "a level word past 5";
        EXPECT_TRUE(Shown(dlg, LevelId(2)));
        EXPECT_FALSE(Shown(dlg, BarId(3))) << "an unknown kind leaves the item";
        EXPECT_TRUE(Shown(dlg, NameId(3)));
        EXPECT_EQ(Text(dlg, PercentId(4)), L"100%") << "a negative percentage";
        EXPECT_EQ(Text(dlg, LevelId(5)), L"") << "level 0";
        EXPECT_TRUE(Shown(dlg, NameId(6)));
    });
}

TEST_F(DevOptionDialogs, ARefreshReadsTheLevelsAgainAndAnAbsentItemStaysHidden) {
    Device("levels.test");
    auto levels = [&](const char* first) {
        scn.Write(L"levels.test.ini", std::string("[Device]\nReachable=1\nSupported=1\n[Consumables]\nConsumable1=") +
                                          first + "\nConsumable2=2,6\n");
    };
    levels("3,0");
    // A device without a web service: the page says what it read.
    rig::MessageBoxAnswer box(IDOK);
    RunDialog(IDC_DO_CONSUMABLES, [&](HWND dlg) {
        EXPECT_FALSE(Shown(dlg, NameId(1)));
        EXPECT_EQ(Text(dlg, LevelId(2)), L"") << "level 6 has no word";
        levels("1,50,FF0000");
        Click(dlg, IDC_CONSUM_REFRESH);
        EXPECT_TRUE(Shown(dlg, BarId(1)));
        EXPECT_EQ(Text(dlg, PercentId(1)), L"50%");
        EXPECT_FALSE(Shown(dlg, NameId(1))) << "the name hidden by the first answer stays hidden";
    });
}

}  // namespace
