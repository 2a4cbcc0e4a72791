// Start-up and unload of the library in a host process, with driver folders
// holding chosen siblings.
#include <gtest/gtest.h>

#include "core/core.h"
#include "exports/diag.h"
#include "framework/framework.h"
#include "core/ciphers/cipher.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"
#include "exports/startup.h"

namespace {

// Serves as a bit number in the bound mask, 1u << 13, and as the index passed to the call counter.
// It has to follow if the table order changes.
constexpr int kHookIndex = 13;  // DDProc_DlgProc in table order
// One bit per table entry: a count of 3 would give binary 111. The shift needs a count below 32.
constexpr DWORD kAllBound = (1u << DDPROC_COUNT) - 1;

// cbSize must be set before the call. EXPECT is used because ASSERT returns without a value and so
// cannot stand in a function that returns one; after a failure the caller may get a zeroed
// structure.
WUDXSTARTUPINFO StartupInfo(const rig::LoadedLibrary& lib) {
    WUDXSTARTUPINFO info = {};
    info.cbSize = sizeof(info);
    auto get = lib.Get<PFN_GetStartupInfo>("Diag_GetStartupInfo");
    EXPECT_TRUE(get && get(&info));
    return info;
}

// The rows go from an empty folder to a full one. Without siblings the version texts are the
// built-in ones; the model description alone changes the basic version from "6" to "6.10" and adds
// the capabilities block, leaving the rest as it was.
TEST(Startup, WhatEachDriverFolderGives) {
    struct Case {
        const char* name;
        unsigned siblings;
        bool images, templates, caps, devdata;
        DWORD bound;
        const wchar_t* driverVersion;
        const wchar_t* cmdVersion;
        const wchar_t* basicVersion;
        DWORD constraints;
        const wchar_t* cstVersion;
    } cases[] = {
        {"no siblings", 0, false, false, false, false, 0, L"1.2.6", L"6", L"6", 0, L"5"},
        {"only the model description", rig::kModelDesc, false, false, true, false, 0, L"1.2.6", L"6", L"6.10", 0, L"5"},
        {"hook-only device data", rig::kAllOurs | rig::kDevDataHookOnly, true, true, true, true,
         1u << kHookIndex, L"1.3.0", L"6.3", L"6.10", 61, L"5.20"},
        {"everything", rig::kAllOurs | rig::kDevDataFull, true, true, true, true, kAllBound,
         L"1.3.0", L"6.3", L"6.10", 61, L"5.20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig::StagedFolder folder(c.siblings);
        // Declared after the folder so that it is destroyed first: the library is unloaded before
        // its folder goes.
        rig::LoadedLibrary lib(folder);
        ASSERT_NE(lib.h, nullptr);
        EXPECT_EQ(GetModuleHandleW(folder.Path(L"WUDX4QED.DLL").c_str()), nullptr)
            << "attach leaves the device-data library to its first use";
        // This query counts as the first use and loads the device-data library, so the check that
        // it is not loaded has to stay above and the check that it is below.
        WUDXSTARTUPINFO info = StartupInfo(lib);
        EXPECT_EQ(GetModuleHandleW(folder.Path(L"WUDX4QED.DLL").c_str()) != NULL, c.devdata);
        // The double negation turns a nonzero flag into 1 so that it compares equal to a bool.
        EXPECT_EQ(!!info.bImageLibrary, c.images);
        EXPECT_EQ(!!info.bTemplateLibrary, c.templates);
        EXPECT_EQ(!!info.bCapsBlock, c.caps);
        EXPECT_EQ(!!info.bDeviceDataLibrary, c.devdata);
        EXPECT_EQ(info.dwBoundMask, c.bound);
        EXPECT_EQ(info.dwConstraintCount, c.constraints);
        // Message blocks and hint lists do not depend on the siblings and are expected in each
        // row, the empty folder included.
        EXPECT_TRUE(info.bMessageBlocks);
        EXPECT_TRUE(info.bHintLists);
        EXPECT_STREQ(info.szDriverVersion, c.driverVersion);
        EXPECT_STREQ(info.szCmdVersion, c.cmdVersion);
        EXPECT_STREQ(info.szBasicVersion, c.basicVersion);
        EXPECT_STREQ(info.szCstVersion, c.cstVersion);
        auto getImg = lib.Get<HINSTANCE(WINAPI*)()>("GetImgResInst");
        ASSERT_NE(getImg, nullptr);
        EXPECT_EQ(getImg() != NULL, c.images);
    }
}

// Returns at once: the test needs only the thread's start and end, which Windows announces to
// loaded libraries.
DWORD WINAPI NoWork(LPVOID) { return 0; }

TEST(Startup, ThreadAttachAndDetachChangeNothing) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    rig::LoadedLibrary lib(folder);
    ASSERT_NE(lib.h, nullptr);
    WUDXSTARTUPINFO before = StartupInfo(lib);
    HANDLE t = CreateThread(NULL, 0, NoWork, NULL, 0, NULL);
    ASSERT_NE(t, nullptr);
    // A thread's handle is signalled after its detach notifications have run, so the second
    // snapshot is taken after both.
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
    WUDXSTARTUPINFO after = StartupInfo(lib);
    // Both structures start out zeroed, so fields the call does not fill compare equal as well.
    EXPECT_EQ(memcmp(&before, &after, sizeof(before)), 0);
}

// The attach and detach sequences linked into this test, run against a staged
// folder, so their state can be inspected after detach.
TEST(Startup, DetachReleasesEverything) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    // The loaded module keeps its own copy of the globals, separate from those linked into this
    // test. Its handle tells the linked attach sequence which folder to work from.
    HMODULE staged = LoadLibraryExW(folder.Path(L"WUDX4QEU.DLL").c_str(), NULL, 0);
    ASSERT_NE(staged, nullptr);
    LibraryAttach(staged);
    EXPECT_NE(GetImgResInst(), nullptr);
    EXPECT_NE(GetDlgResInst(), nullptr);
    EXPECT_NE(g_CapsBlock, nullptr);
    ASSERT_NE(GetDDProcInst(), nullptr);
    ASSERT_NE(DDProcs().DDProc_DlgProc, nullptr);
    BYTE key[DES_KEYLEN];
    EXPECT_TRUE(FindDesKey(1, 0, key)) << "the model's key tables are loaded at start-up";

    // The stand-in counts hook calls: the bound entry reaches it.
    auto calls = (LONG(WINAPI*)(int))(void*)GetProcAddress(GetDDProcInst(), "SimDD_GetCallCount");
    ASSERT_NE(calls, nullptr);
    // Only the difference is checked, as the counter may already stand above zero.
    LONG before = calls(kHookIndex);
    // Starts as TRUE so that FALSE afterwards shows the hook wrote to it.
    BOOL handled = TRUE;
    DDProcs().DDProc_DlgProc(100, NULL, WM_NULL, 0, 0, &handled);
    EXPECT_EQ(calls(kHookIndex), before + 1);
    EXPECT_FALSE(handled);

    LibraryDetach();
    EXPECT_EQ(GetImgResInst(), nullptr);
    EXPECT_EQ(GetDlgResInst(), nullptr);
    EXPECT_EQ(g_CapsBlock, nullptr);
    // Loading waits for the first use, so a request after detach must give null and not bring the
    // library back in.
    EXPECT_EQ(GetDDProcInst(), nullptr);
    EXPECT_EQ(GetDDProcInst(), nullptr);
    // Walks the table as a plain array of pointers, which holds only while it consists of
    // DDPROC_COUNT pointers in the order of the names.
    const void* const* entries = (const void* const*)&DDProcs();
    for (int i = 0; i < DDPROC_COUNT; i++)
        EXPECT_EQ(entries[i], nullptr) << g_DDProcNames[i];
    for (int i = 0; i < MSGBLOCK_COUNT; i++)
        EXPECT_EQ(GetMessageBlockHandle((MSGBLOCK)i), nullptr) << "message block " << i;
    EXPECT_FALSE(HintListsAllocated());
    EXPECT_EQ(g_UIItemTable, nullptr);
    EXPECT_FALSE(FindDesKey(1, 0, key)) << "and released at unload";
    // Freed last, so the handle stays valid for as long as the linked sequences may use it.
    FreeLibrary(staged);
}

// The folder stays while the library is unloaded at the end of each round. A full bound mask each
// time shows that no state of the earlier round keeps the device-data entries from binding again.
TEST(Startup, LoadsAgainAfterUnload) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    for (int i = 0; i < 3; i++) {
        rig::LoadedLibrary lib(folder);
        ASSERT_NE(lib.h, nullptr) << "load " << i;
        EXPECT_EQ(StartupInfo(lib).dwBoundMask, kAllBound);
    }
}

}  // namespace

namespace {

// The spooler finds the host through the printer's driver and the host finds
// the library beside itself, as on a real system.
TEST(Startup, PrinterDriverFolderHoldsTheLibrary) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    rig::TestPrinter printer(L"ZQ8170 Startup Test", folder);
    ASSERT_NE(printer.hPrinter, nullptr) << "error " << GetLastError();
    std::wstring dir = printer.DriverFolder();
    ASSERT_FALSE(dir.empty());
    // The file name is appended directly, so DriverFolder has to return a path ending in a
    // backslash.
    HMODULE host = LoadLibraryW((dir + L"ZQ8170UI.DLL").c_str());
    ASSERT_NE(host, nullptr);
    HMODULE lib = LoadLibraryW((dir + L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(lib, nullptr);
    // Filled in by hand because StartupInfo takes a rig::LoadedLibrary, and this copy was loaded
    // from the driver folder with a plain LoadLibraryW.
    WUDXSTARTUPINFO info = {};
    info.cbSize = sizeof(info);
    auto get = (PFN_GetStartupInfo)(void*)GetProcAddress(lib, "Diag_GetStartupInfo");
    ASSERT_TRUE(get && get(&info));
    EXPECT_TRUE(info.bCapsBlock);
    EXPECT_TRUE(info.bImageLibrary);
    EXPECT_EQ(info.dwBoundMask, kAllBound);
    // Released in the reverse order of loading, the library before its host.
    FreeLibrary(lib);
    FreeLibrary(host);
}

}  // namespace
