// The profile download tool is started from the folder its App Paths key
// names, also when that folder's path holds blanks.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>

#include "framework/framework.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/rig.h"

using namespace layoutdlgs_test;

namespace {

const wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZNPROFDL.EXE";

TEST(DLManagerLaunch, TheToolStartsOnlyWhenInstalledAndFromAFolderWithBlanks) {
    AttachLibrary();
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
    EXPECT_FALSE(LaunchDLManager()) << "not installed";

    std::wstring base = rig::MakeTempDir(L"dlm");
    std::wstring dir = base + L"tool folder";
    ASSERT_TRUE(CreateDirectoryW(dir.c_str(), NULL));
    WCHAR sys[MAX_PATH];
    GetSystemDirectoryW(sys, MAX_PATH);
    ASSERT_TRUE(CopyFileW((std::wstring(sys) + L"\\hostname.exe").c_str(), (dir + L"\\ZNPROFDL.EXE").c_str(), FALSE));
    HKEY h;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &h, NULL), ERROR_SUCCESS);
    RegSetValueExW(h, L"Path", 0, REG_SZ, (const BYTE*)dir.c_str(), (DWORD)((dir.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
    EXPECT_TRUE(LaunchDLManager());
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
    Sleep(200);   // the started tool ends by itself
    rig::RemoveTree(base);
    DetachLibrary();
}

}  // namespace
