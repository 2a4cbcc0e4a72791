// The overlay form-file dialog: the system's open dialog with our hook
// template, answered from a hook the way a user would, and the folder it
// remembers per printer and user.
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>
#include <string>

#include "framework/framework.h"
#include "lists/formlists.h"
#include "settings/settings.h"
#include "tests/support/rig.h"

namespace {

const wchar_t kMaker[] = L"TESSIN DELVARO";
const wchar_t kDriver[] = L"ZQ8170 Test Driver";

// What the hook does to the file dialog once it is up: cancel it, or type
// a file name and press Open.
std::wstring g_typed;
HWND g_hookDialog;
HHOOK g_hook;
UINT_PTR g_timer;

void CALLBACK Answer(HWND, UINT, UINT_PTR, DWORD) {
    KillTimer(NULL, g_timer);
    if (!g_hookDialog) return;
    if (g_typed.empty()) {
        PostMessageW(g_hookDialog, WM_COMMAND, IDCANCEL, 0);
    } else {
        SendMessageW(g_hookDialog, CDM_SETCONTROLTEXT, 1148 /* cmb13 */, (LPARAM)g_typed.c_str());
        SendMessageW(g_hookDialog, CDM_SETCONTROLTEXT, 1152 /* edt1 */, (LPARAM)g_typed.c_str());
        PostMessageW(g_hookDialog, WM_COMMAND, IDOK, 0);
    }
}

LRESULT CALLBACK CbtProc(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE && !g_hookDialog) {
        wchar_t cls[32] = {0};
        GetClassNameW((HWND)wp, cls, 32);
        if (wcscmp(cls, L"#32770") == 0) {
            g_hookDialog = (HWND)wp;
            g_timer = SetTimer(NULL, 0, 200, Answer);
        }
    }
    return CallNextHookEx(g_hook, code, wp, lp);
}

// Each test keeps its folder under a printer name of its own: ctest runs
// the tests of this program in parallel against one registry.
struct FormFileDialog : ::testing::Test {
    HMODULE templates = NULL;
    std::wstring dir;
    void SetUp() override {
        templates = LoadLibraryW(rig::DriverFile(L"WUDX4QES.DLL").c_str());
        ASSERT_TRUE(templates);
        SetDlgResInst(templates);
        dir = rig::MakeTempDir(L"formdlg");
        std::wstring key = L"Software\\" + std::wstring(kMaker) + L"\\" + kDriver + L"\\" + Printer();
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        g_hookDialog = NULL;
        g_hook = SetWindowsHookExW(WH_CBT, CbtProc, NULL, GetCurrentThreadId());
    }
    void TearDown() override {
        UnhookWindowsHookEx(g_hook);
        SetDlgResInst(NULL);
        if (templates) FreeLibrary(templates);
        rig::RemoveTree(dir);
    }
    static std::wstring Printer() {
        std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return L"ZQ8170 " + std::wstring(n.begin(), n.end());
    }
    std::wstring printer = Printer();
    FORMFILEDLGPARAM Param(const std::wstring& path) {
        FORMFILEDLGPARAM p;
        ZeroMemory(&p, sizeof(p));
        p.bOpen = 1;
        p.pszMaker = kMaker;
        p.pszPrinter = printer.c_str();
        p.pszDriver = kDriver;
        lstrcpynW(p.szPath, path.c_str(), MAX_PATH);
        return p;
    }
    std::wstring StoredFolder() {
        WCHAR sz[MAX_PATH];
        GetFormInitialDir(kMaker, printer.c_str(), kDriver, sz, MAX_PATH);
        return sz;
    }
};

TEST_F(FormFileDialog, NullArgumentShowsNothing) {
    EXPECT_FALSE(GetFormFileName(NULL));
    EXPECT_EQ(g_hookDialog, nullptr);
}

TEST_F(FormFileDialog, CancelChangesNeitherPathNorFolder) {
    g_typed.clear();
    FORMFILEDLGPARAM p = Param(dir + L"\\old.tfo");
    EXPECT_FALSE(GetFormFileName(&p));
    EXPECT_NE(g_hookDialog, nullptr) << "the dialog was shown";
    EXPECT_EQ(std::wstring(p.szPath), dir + L"\\old.tfo");
    EXPECT_EQ(StoredFolder().size(), 3u) << "no folder stored";
}

TEST_F(FormFileDialog, ChosenFileGivesItsPathAndItsFolderIsKept) {
    std::wstring file = dir + L"\\chosen.tfo";
    std::vector<uint8_t> bytes(96, 0);
    memcpy(bytes.data(), "TFO1", 4);
    bytes[4] = 1;
    ASSERT_TRUE(rig::WriteFileBytes(file, bytes));
    g_typed = file;
    FORMFILEDLGPARAM p = Param(dir + L"\\other.tfo");
    ASSERT_TRUE(GetFormFileName(&p));
    EXPECT_EQ(lstrcmpiW(p.szPath, file.c_str()), 0) << "path: " << std::string(p.szPath, p.szPath + lstrlenW(p.szPath));
    EXPECT_EQ(lstrcmpiW(StoredFolder().c_str(), dir.c_str()), 0);
}

}  // namespace
