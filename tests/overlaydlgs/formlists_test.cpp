// The form lists where Windows NT 4.0 keeps them, the INI file "TDFORM.INI"
// of the Windows folder (the system version check answered by the test),
// and the list texts the page and the dialogs show, from fields that may
// fill their whole size.
#include "tests/overlaydlgs/fixture.h"

#include <cstring>

#include "base/base.h"

namespace overlaydlgs_test {
namespace {

// Replaces the system version check for as long as a test runs. It is installed as a plain
// function, so the answer is fixed and carries no state from the fixture.
int AsNt4() { return 0; }

// Runs the form list code with the version check replaced. The replacement goes in after the base
// set-up and comes out before the base tear-down, so the base fixture does both with the ordinary
// check in place.
struct Nt4Store : OverlayDlgs {
    std::wstring ini;
    // A network printer's name: the INI section keeps it whole.
    const wchar_t* section = L"\\\\print-server\\ZQ8170 Overlay";
    void SetUp() override {
        OverlayDlgs::SetUp();
        wchar_t win[MAX_PATH];
        GetWindowsDirectoryW(win, MAX_PATH);
        ini = std::wstring(win) + L"\\TDFORM.INI";
        // The INI file sits in the Windows folder and outlives a run that was broken off. Deleting
        // it here as well as in TearDown makes each test start with no stored count or entries.
        DeleteFileW(ini.c_str());
        SetOSVersionProc(AsNt4);
    }
    void TearDown() override {
        SetOSVersionProc(NULL);
        DeleteFileW(ini.c_str());
        OverlayDlgs::TearDown();
    }
    // The default text tells a missing key from one stored with an empty value, so a test can
    // prove that an entry was deleted and not just blanked.
    std::wstring Ini(const wchar_t* key) {
        wchar_t buf[600] = {0};
        GetPrivateProfileStringW(section, key, L"<none>", buf, 600, ini.c_str());
        return buf;
    }
};

TEST_F(Nt4Store, TheListAndTheInitialFolderLiveInTheIniSectionOfThePrinter) {
    std::wstring a = WriteForm(L"A.TFO", FormFile(1, "A", nullptr, 2100, 2970, 1, 1, 600));
    std::wstring b = WriteForm(L"B.TFO", FormFile(1, "B", nullptr, 2100, 2970, 1, 1, 600));
    std::wstring c = WriteForm(L"C.TFO", FormFile(1, "C", nullptr, 2100, 2970, 1, 1, 600));
    FORMFILELIST* list = LoadFormFileList(g_VendorName, section, kPrinter);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->bIniFile, 1u);
    EXPECT_EQ(list->hKey, nullptr);
    EXPECT_EQ(GetFormFileListHead(list), nullptr) << "a missing FormCount is an empty list";
    for (const std::wstring& p : {a, b, c})
        ASSERT_NE(AddFormFileNode(list, p.c_str()), nullptr);
    ASSERT_TRUE(SaveFormFileList(list));
    EXPECT_EQ(Ini(L"FormCount"), L"3");
    EXPECT_EQ(Ini(L"Form3"), c);
    // Removing the head makes B the first form and C the second. Saving must then rewrite Form1
    // and Form2 and delete Form3, which would otherwise still name C.
    RemoveFormFileNode(list, GetFormFileListHead(list));
    ASSERT_TRUE(SaveFormFileList(list));
    EXPECT_EQ(Ini(L"FormCount"), L"2");
    EXPECT_EQ(Ini(L"Form1"), b) << "renumbered from 1";
    EXPECT_EQ(Ini(L"Form3"), L"<none>") << "the surplus entry is deleted";
    FreeFormFileList(list);
    HKEY h;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, KEY_READ, &h), ERROR_SUCCESS)
        << "nothing under the user's key";

    // The list is loaded afresh, so the count of 2 comes from what the INI file holds and not from
    // the nodes freed above.
    list = LoadFormFileList(g_VendorName, section, kPrinter);
    int n = 0;
    for (FORMFILENODE* p = GetFormFileListHead(list); p; p = p->pNext) n++;
    EXPECT_EQ(n, 2);
    FreeFormFileList(list);

    wchar_t folder[MAX_PATH];
    GetFormInitialDir(g_VendorName, section, kPrinter, folder, MAX_PATH);
    EXPECT_EQ(wcslen(folder), 3u) << "the drive's root without a stored folder";
    SetFormInitialDir(g_VendorName, section, kPrinter, dir.c_str());
    EXPECT_EQ(Ini(L"FormInitialDir"), dir);
    GetFormInitialDir(g_VendorName, section, kPrinter, folder, MAX_PATH);
    EXPECT_EQ(std::wstring(folder), dir);
}

TEST_F(Nt4Store, AHostileCountOrPathInTheIniFileLoadsOnlyTheLocalFormsThereAre) {
    std::wstring a = WriteForm(L"A.TFO", FormFile(1, "A", nullptr, 2100, 2970, 1, 1, 600));
    // The count is the largest DWORD, 2^32 - 1, while only Form1 and Form2 exist. A loader that
    // trusted it would ask for billions of missing keys.
    WritePrivateProfileStringW(section, L"FormCount", L"4294967295", ini.c_str());
    WritePrivateProfileStringW(section, L"Form1", L"\\\\other-host\\share\\A.TFO", ini.c_str());
    WritePrivateProfileStringW(section, L"Form2", a.c_str(), ini.c_str());
    // The time is measured for this thread alone, so other work on the machine does not count
    // against the limit.
    DWORD t0 = rig::ThreadCpuMs();
    FORMFILELIST* list = LoadFormFileList(g_VendorName, section, kPrinter);
    ASSERT_NE(list, nullptr);
    EXPECT_LT(rig::ThreadCpuMs() - t0, 5000u) << "the count is not walked to its end";
    FORMFILENODE* p = GetFormFileListHead(list);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::wstring(p->szPath), a);
    EXPECT_EQ(p->pNext, nullptr) << "the other host's path is not opened";
    wchar_t stored[MAX_PATH];
    // The index is the number in the key's name, starting from 1: 2 reads Form2, and 3 has no key
    // and fails.
    EXPECT_TRUE(ReadStoredFormPath(list, 2, stored, MAX_PATH));
    EXPECT_FALSE(ReadStoredFormPath(list, 3, stored, MAX_PATH));
    FreeFormFileList(list);
}

TEST(FormListTexts, FormsShowTheirNamesAndLocationsCutToTheirFields) {
    PRNFORMNODE full = {};
    // Both texts fill their fields to the last byte, so the formatter has to stop at the field's
    // size: 41 characters for the file name and 64 for the form name.
    memset(full.szFname, 'F', sizeof(full.szFname));          // no terminator
    memset(full.szFormName, 'N', sizeof(full.szFormName));    // no terminator
    full.dwLocation = 0x7777;                                  // no such location
    PRNFORMNODE named = {};
    lstrcpyA(named.szFname, "LETTER01.TFO");
    lstrcpyA(named.szFormName, "Letterhead");
    PRNFORMNODE bare = {};
    lstrcpyA(bare.szFname, "MEMO.TFO");
    // Each expected text ends with the space that separates it from a location, and no location
    // follows it here. A form without a name loses its parentheses too.
    struct Case { const PRNFORMNODE* node; std::wstring want; };
    const Case cases[] = {
        {&named, L"LETTER01.TFO (Letterhead) "},
        {&bare, L"MEMO.TFO "},
        {&full, std::wstring(41, L'F') + L" (" + std::wstring(64, L'N') + L") "},
    };
    for (const Case& c : cases) {
        // The longest case needs 41 + 2 + 64 + 2 = 109 characters, so this buffer cuts nothing and
        // any cut seen comes from the fields.
        wchar_t out[400];
        FormatPrnFormItem(c.node, out, 400);
        EXPECT_EQ(std::wstring(out), c.want) << Narrow(c.want);
    }
    // Eight places hold seven characters and the terminator.
    wchar_t small[8];
    FormatPrnFormItem(&full, small, 8);
    EXPECT_EQ(std::wstring(small), L"FFFFFFF") << "cut to the buffer";
}

}  // namespace
}  // namespace overlaydlgs_test
