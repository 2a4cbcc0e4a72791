// The authentication server settings dialog names the servers as the
// device names them: a host opens the authentication dialog with its own
// devmode, its server button opens the server settings, and the list shows
// the device's names marked with "*" where the device numbers the rows.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "core/records/devoptionrecs.h"
#include "pages/auth/auth.h"
#include "resources/templates/ctlids.h"
#include "tests/support/rig.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 AuthServer";

// The texts of the server list each time the server settings open, read
// once the dialog has filled it; both dialogs are then cancelled.
std::vector<std::wstring> g_items;

LRESULT CALLBACK OnDialogInit(int code, WPARAM wp, LPARAM lp) {
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)lp;
    if (code == HC_ACTION && p && p->message == WM_INITDIALOG) {
        if (HWND combo = GetDlgItem(p->hwnd, IDC_SV_COMBO)) {
            g_items.clear();
            int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
            for (int i = 0; i < n; i++) {
                wchar_t sz[80] = {};
                if (SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < 80) SendMessageW(combo, CB_GETLBTEXT, i, (LPARAM)sz);
                g_items.push_back(sz);
            }
            PostMessageW(p->hwnd, WM_COMMAND, IDCANCEL, 0);
            PostMessageW(GetParent(p->hwnd), WM_COMMAND, IDCANCEL, 0);
        } else if (GetDlgItem(p->hwnd, IDC_AU_SERVER_BUTTON)) {
            PostMessageW(p->hwnd, WM_COMMAND, IDC_AU_SERVER_BUTTON, 0);
        }
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

struct AuthServer : ::testing::Test {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull};
    rig::TestPrinter printer{kPrinter, folder};
    rig::DeviceScenarios scn;
    HMODULE lib = NULL;
    INT_PTR (WINAPI* popup)(POPUPAUTHPARAM*) = nullptr;
    DEVAREA area = {};
    rig::WholeDevmode whole = {};
    void SetUp() override {
        ASSERT_TRUE(printer.hPrinter);
        lib = LoadLibraryW((printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        popup = (INT_PTR (WINAPI*)(POPUPAUTHPARAM*))(void*)GetProcAddress(lib, "Popup_UserAuthenticDlg");
        auto reset = (int (WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
        ASSERT_TRUE(popup && reset);
        reset(&area, 0, 0);
        area.DevOption.Option[2] = 2;   // DevUserAuthentication: on a server
        area.DevOption.CustomAcquisition = 2;   // the typed address
        ASSERT_EQ(DocumentPropertiesW(NULL, printer.hPrinter, (LPWSTR)printer.name.c_str(), &whole.dm, NULL,
                                      DM_OUT_BUFFER), IDOK);
    }
    void TearDown() override {
        if (lib) FreeLibrary(lib);
    }
    // The server list as it opens for the device at an address.
    std::vector<std::wstring> ServersOf(const wchar_t* address) {
        lstrcpynW(area.DevOption.IPAddress, address, 64);
        HANDLE h = printer.hPrinter;
        POPUPAUTHPARAM param = {&whole.oem, &area.DevOption, &h};
        g_items.assign(1, L"(not opened)");
        HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROCRET, OnDialogInit, NULL, GetCurrentThreadId());
        popup(&param);
        UnhookWindowsHookEx(hook);
        return g_items;
    }
};

// Entries are matched in order against the rows they number: a device
// reporting servers 2 and 1 renames row 2 alone. Names stay for the
// process, so a device that cannot be reached later leaves them.
TEST_F(AuthServer, TheDevicesNamesReplaceTheRowsTheyNumber) {
    struct { const char* address; std::vector<std::wstring> first3; } cases[] = {
        {"unreachable.test", {L"Server 1", L"Server 2", L"Server 3"}},
        {"othermachine.test", {L"Server 1", L"*Zweigstelle S\u00fcd", L"Server 3"}},
        {"answering.test", {L"*Main office", L"*Branch", L"Server 3"}},
        {"unreachable.test", {L"*Main office", L"*Branch", L"Server 3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        scn.ClearJournal();
        std::wstring address(c.address, c.address + strlen(c.address));
        auto items = ServersOf(address.c_str());
        ASSERT_EQ(items.size(), 10u) << "the model's ten servers";
        EXPECT_EQ(std::vector<std::wstring>(items.begin(), items.begin() + 3), c.first3);
        EXPECT_EQ(items[9], L"Server 10");
        // Every connection that opened was closed again.
        if (std::string(c.address) != "unreachable.test") EXPECT_FALSE(scn.Calls("CRVXGetAuthCapability").empty());
        EXPECT_EQ(scn.Calls("CRVXAccessEnd").size(), scn.Calls("CRVXAccessInit").size());
    }
}

// A damaged answer (a name that fills its field without an end, a count
// far past the entries the answer holds) gives one name cut at its field.
TEST_F(AuthServer, ADamagedAnswerIsReadOnlyWithinItsFields) {
    auto items = ServersOf(L"damaged.test");
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0], L"*A very long server name that run");
    EXPECT_EQ(items[1], L"Server 2");
}

}  // namespace
