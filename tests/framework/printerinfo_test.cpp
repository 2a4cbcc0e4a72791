// Printer and driver names and attributes, the maker's name and the
// per-user "ExcelJobCtrl" value, against a real printer in the prefix.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
#include <string>

#include "framework/framework.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// Runs the printer helpers against an installed printer, and the path, vendor and process helpers
// on plain text. PrinterFixture stages the driver folder and installs the printer once per suite,
// and its tests share the handle. ExcelJobCtrlTest adds a caps block with a known default and
// removes the per-user key before and after. The scoped blocks inside a test run in order on the
// same printer, so each one that depends on the registry deletes the key first.
const wchar_t kPrinter[] = L"ZQ8170 Helpers";

struct PrinterFixture : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    // ExcelJobCtrlTest inherits this, so it runs again for that suite and fills the shared
    // pointers anew. The folder must exist first, since the printer is installed from it.
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(kPrinter, *folder);
    }
    static void TearDownTestSuite() {
        // The printer goes before the folder it was installed from, the reverse of the set-up.
        delete printer;
        delete folder;
    }
    HANDLE h() const { return printer->hPrinter; }
    // A fatal failure in SetUp keeps gtest from running the test body with a null handle.
    void SetUp() override { ASSERT_TRUE(h()) << "test printer not installed"; }
};
rig::StagedFolder* PrinterFixture::folder;
rig::TestPrinter* PrinterFixture::printer;

// One test holds the printer: test printers are installed one at a time.
TEST_F(PrinterFixture, NamesAndAttributesOfARealPrinter) {
    {
        SCOPED_TRACE("NamesOfPrinterAndDriver");
        WCHAR buf[MAX_PATH];
        ASSERT_TRUE(GetPrnName(h(), buf, MAX_PATH));
        EXPECT_STREQ(buf, kPrinter);
        ASSERT_TRUE(GetPrnDriverName(h(), buf, MAX_PATH));
        EXPECT_EQ(std::wstring(buf), std::wstring(kPrinter) + L" Driver");
        EXPECT_EQ(std::wstring(GetPrinterDriverName(h())), std::wstring(kPrinter) + L" Driver");
        // The host stand-in's driver is installed as version 3.
        ASSERT_TRUE(GetDriverEnvName(h()));
        EXPECT_STREQ(GetDriverEnvName(h()), L"Windows NT x86 Version-3");
    }
    {
        SCOPED_TRACE("NamesAreCutToTheBuffer");
        WCHAR buf[6];
        // Filled with a visible character, so the terminator found later must have been written by
        // the function. A size of 6 leaves room for five characters, "ZQ817", and a size of 3 for
        // two.
        for (WCHAR& c : buf) c = L'#';
        ASSERT_TRUE(GetPrnName(h(), buf, 6));
        EXPECT_STREQ(buf, L"ZQ817");
        ASSERT_TRUE(GetPrnDriverName(h(), buf, 3));
        EXPECT_STREQ(buf, L"ZQ");
        EXPECT_FALSE(GetPrnName(h(), buf, 0));
    }
    {
        SCOPED_TRACE("FailuresGiveEmptyResults");
        // Starts with old text to show that a failed call clears the buffer and does not leave a
        // stale name.
        WCHAR buf[16] = L"old";
        EXPECT_FALSE(GetPrnDriverName(NULL, buf, 16));
        EXPECT_STREQ(buf, L"");
        EXPECT_STREQ(GetPrinterDriverName(NULL), L"");
        EXPECT_EQ(GetDriverEnvName(NULL), nullptr);
        EXPECT_FALSE(IsPrinterRawOnly(NULL));
        // A null handle is not reported as an absent key; the answer is FALSE, as it is for a
        // printer that has its key.
        EXPECT_FALSE(IsPrinterKeyAbsent(NULL));
    }
    {
        SCOPED_TRACE("AccessRawOnlyAndRegistryKey");
        // Wine grants administer access to everyone; a missing printer fails.
        EXPECT_TRUE(IsPrinterAdminAccess(kPrinter));
        EXPECT_FALSE(IsPrinterAdminAccess(L"ZQ8170 No Such Printer"));
        EXPECT_FALSE(IsPrinterAdminAccess(NULL));
        EXPECT_FALSE(IsPrinterRawOnly(h()));
        EXPECT_FALSE(IsPrinterKeyAbsent(h())) << "the spooler keeps a key for an installed printer";
    }
}

TEST(PrinterKeyPath, BackslashesBecomeCommas) {
    WCHAR buf[400];
    // A backslash would split the name into several registry keys, so the two leading ones and the
    // one in the middle each turn into a comma.
    ASSERT_TRUE(MakePrinterKeyPath(L"\\\\server\\queue", buf, 400));
    EXPECT_STREQ(buf, L"System\\CurrentControlSet\\Control\\Print\\Printers\\,,server,queue");
    EXPECT_FALSE(MakePrinterKeyPath(L"queue", buf, 20)) << "a path that does not fit is refused";
    std::wstring longName(300, L'n');
    ASSERT_TRUE(MakePrinterKeyPath(longName.c_str(), buf, 400));
    // 48 is the length of the fixed part up to its last backslash, so the path has 307 characters.
    // That fits in 400, which shows that the limit on the name makes the cut, not the buffer.
    EXPECT_EQ(lstrlenW(buf), 48 + 259) << "the name is cut to 259 characters";
}

TEST(CompanyName, VendorNameCutAndCleared) {
    WCHAR buf[32];
    for (WCHAR& c : buf) c = L'#';
    GetCompanyName(buf, 32);
    EXPECT_STREQ(buf, L"TESSIN DELVARO");
    // The name takes 14 characters, so the last place would still hold '#' if only the text and
    // its terminator were written.
    EXPECT_EQ(buf[31], 0) << "the whole buffer is cleared";
    GetCompanyName(buf, 5);
    EXPECT_STREQ(buf, L"TESS");
    GetCompanyName(NULL, 10);  // nothing happens
}

// The per-user key of the test printer under HKEY_CURRENT_USER.
std::wstring UserKey() {
    // The order is vendor, driver, printer, and it must match the path the helpers build, or the
    // tests would prepare and delete a different key.
    return std::wstring(L"Software\\TESSIN DELVARO\\") + kPrinter + L" Driver\\" + kPrinter;
}

struct ExcelJobCtrlTest : PrinterFixture {
    CAPSBLOCK caps = {};
    CAPSBLOCK* saved = nullptr;
    void SetUp() override {
        PrinterFixture::SetUp();
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        saved = g_CapsBlock;
        // The tests store 0 and 1, so a result of 7 can only be the model's default.
        caps.ExcelJobCtrlDefault = 7;
        g_CapsBlock = &caps;
    }
    void TearDown() override {
        g_CapsBlock = saved;
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
    }
};

TEST_F(ExcelJobCtrlTest, PerUserValueOfARealPrinter) {
    {
        SCOPED_TRACE("MissingKeyGivesModelDefaultAndIsNotCreated");
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        DWORD v = 0;
        // FALSE means that no stored value was read, but v is still filled, so a caller can use it
        // either way.
        EXPECT_FALSE(ReadExcelJobCtrl(h(), &v, g_VendorName));
        EXPECT_EQ(v, 7u);
        EXPECT_EQ(GetExcelJobCtrl(h(), g_VendorName), 7u);
        EXPECT_FALSE(WriteExcelJobCtrl(h(), 0, g_VendorName));
        HKEY k;
        EXPECT_NE(RegOpenKeyW(HKEY_CURRENT_USER, UserKey().c_str(), &k), ERROR_SUCCESS) << "no key was created";
    }
    {
        SCOPED_TRACE("WrittenValueIsReadBack");
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        HKEY k;
        // The key is made by hand because the write does not create it, as the block above shows.
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, UserKey().c_str(), &k), ERROR_SUCCESS);
        RegCloseKey(k);
        ASSERT_TRUE(WriteExcelJobCtrl(h(), 0, g_VendorName));
        // Neither the stored 0 nor the default 7, so the result shows that the value really came
        // from the registry.
        DWORD v = 99;
        EXPECT_TRUE(ReadExcelJobCtrl(h(), &v, g_VendorName));
        EXPECT_EQ(v, 0u);
        EXPECT_EQ(GetExcelJobCtrl(h(), g_VendorName), 0u);
    }
    {
        SCOPED_TRACE("HostileValuesStayBounded");
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        HKEY k;
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, UserKey().c_str(), &k), ERROR_SUCCESS);
        const wchar_t text[] = L"a long text value that does not fit a dword";
        RegSetValueExW(k, L"ExcelJobCtrl", 0, REG_SZ, (const BYTE*)text, sizeof(text));
        DWORD v = 0;
        EXPECT_FALSE(ReadExcelJobCtrl(h(), &v, g_VendorName)) << "a value longer than 4 bytes is not read";
        EXPECT_EQ(v, 7u);
        // Only one byte is stored, and as binary data. v comes in as 7, which lies wholly in its
        // low byte, so a stored 1 gives 1.
        BYTE one = 1;
        RegSetValueExW(k, L"ExcelJobCtrl", 0, REG_BINARY, &one, 1);
        RegCloseKey(k);
        EXPECT_TRUE(ReadExcelJobCtrl(h(), &v, g_VendorName));
        EXPECT_EQ(v, 1u) << "a short value fills the low bytes only";
    }
    {
        SCOPED_TRACE("OverlongKeyIsRefusedNotCut");
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        // "Software\" and 500 letters make 509 characters, and the driver and printer names bring
        // the path to 546, more than the 520 of the buffer. A cut path would name some other key,
        // so reading and writing are refused too.
        std::wstring vendor(500, L'v');
        WCHAR key[520];
        EXPECT_FALSE(MakePrinterUserKeyPath(h(), vendor.c_str(), key, 520));
        EXPECT_STREQ(key, L"");
        DWORD v = 0;
        EXPECT_FALSE(ReadExcelJobCtrl(h(), &v, vendor.c_str()));
        EXPECT_EQ(v, 7u);
        EXPECT_FALSE(WriteExcelJobCtrl(h(), 1, vendor.c_str()));
    }
}

TEST(ExcelProcess, ImageNameComparedIgnoringCase) {
    // Only the part after the last backslash counts, so a folder named excel does not make
    // word.exe match, and a bare "excel.exe" is compared whole.
    struct { const wchar_t* path; BOOL expected; } cases[] = {
        {L"C:\\Office\\EXCEL.EXE", TRUE},  {L"c:\\x\\excel.exe", TRUE}, {L"excel.exe", TRUE},
        {L"C:\\x\\excel2.exe", FALSE},     {L"C:\\excel\\word.exe", FALSE}, {L"C:\\x\\excel.com", FALSE},
        {L"", FALSE},                      {NULL, FALSE},
    };
    for (auto& c : cases) EXPECT_EQ(IsExcelImagePath(c.path), c.expected) << (c.path ? c.path : L"(null)");
    EXPECT_FALSE(IsExcelProcess()) << "the test program is not the spreadsheet";
}

}  // namespace
