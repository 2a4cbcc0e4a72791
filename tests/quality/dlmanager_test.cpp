// The colour-profile download tool counts as installed only when its App
// Paths key names a folder that holds the model's tool file.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>

#include "tests/support/rig.h"

namespace {

const wchar_t kKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\ZNPROFDL.EXE";

struct AppPathsKey {
    ~AppPathsKey() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey); }
    bool Set(const std::wstring& folder) const {
        HKEY h;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &h, NULL) != ERROR_SUCCESS)
            return false;
        LONG r = RegSetValueExW(h, L"Path", 0, REG_SZ, (const BYTE*)folder.c_str(),
                                (DWORD)((folder.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(h);
        return r == ERROR_SUCCESS;
    }
};

TEST(DLManager, InstalledOnlyWhenTheRegisteredFolderHoldsTheTool) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto isInstalled = lib.Get<BOOL(WINAPI*)(void)>("IsInstalledDLManager");
    ASSERT_NE(isInstalled, nullptr);
    AppPathsKey key;
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
    EXPECT_EQ(isInstalled(), 0) << "no key";

    std::wstring dir = rig::MakeTempDir(L"dlm");
    ASSERT_TRUE(key.Set(dir));   // the folder ends with a backslash
    EXPECT_EQ(isInstalled(), 0) << "key, but no tool file";
    ASSERT_TRUE(rig::WriteFileBytes(dir + L"ZNPROFDL.EXE", {'M', 'Z'}));
    EXPECT_EQ(isInstalled(), 1);
    std::wstring bare = dir.substr(0, dir.size() - 1);
    ASSERT_TRUE(key.Set(bare));  // and without one
    EXPECT_EQ(isInstalled(), 1);
    ASSERT_TRUE(key.Set(bare + L"\\elsewhere"));
    EXPECT_EQ(isInstalled(), 0);
    rig::RemoveTree(dir);
}

}  // namespace
