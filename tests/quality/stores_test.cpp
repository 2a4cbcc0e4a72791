// The stores whose lists travel with settings: watermark lists in printer
// data and the user's key, the printer-resident profile lists, the overlay
// form-file and printer-form lists with the device's forms, and the
// per-user per-page lists, against a real printer in the prefix.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/devmode/perpagelist.h"
#include "framework/framework.h"
#include "lists/formlists.h"
#include "lists/profilelists.h"
#include "lists/wmarklists.h"
#include "settings/settings.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 Stores";
const wchar_t kMaker[] = L"TESSIN DELVARO";

// One printer and one staged driver folder serve the whole suite, so printer data and the user's
// key outlive a test. A test that needs an empty user key calls ClearUserKey first, and one that
// depends on a printer-data count writes that count itself.
struct Stores : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static void SetUpTestSuite() {
        // The folder comes first because the printer is built from it. TearDownTestSuite deletes
        // them in the opposite order.
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull);
        printer = new rig::TestPrinter(kPrinter, *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    HANDLE h() const { return printer->hPrinter; }
    std::wstring Driver() const {
        WCHAR sz[MAX_PATH] = {0};
        GetPrnDriverName(h(), sz, MAX_PATH);
        return sz;
    }
    // A fatal failure here makes gtest skip the test body, so the tests may use h() unchecked. The
    // description lists and the vendor name are globals of the process and are set again before
    // each test.
    void SetUp() override {
        ASSERT_TRUE(h()) << "test printer not installed";
        ResetDescLists();
        lstrcpyW(g_VendorName, kMaker);
    }
    // The assertion returns from this helper alone. The test is marked as failed but carries on
    // after the call.
    void SetPrnDword(const wchar_t* name, DWORD v) {
        ASSERT_EQ(SetPrinterDataW(h(), (LPWSTR)name, REG_DWORD, (BYTE*)&v, sizeof(v)), (DWORD)ERROR_SUCCESS);
    }
    // The path is vendor, driver, printer, as in Software\TESSIN DELVARO\(driver)\ZQ8170 Stores. A
    // suffix has to bring its own leading backslash, as L"\\WMOrder" does.
    std::wstring UserKey(const wchar_t* suffix = L"") const {
        return L"Software\\" + std::wstring(kMaker) + L"\\" + Driver() + L"\\" + kPrinter + suffix;
    }
    // The subkeys go too, the stored watermark order among them. The result is ignored because the
    // key may not exist yet. Printer data is not touched.
    void ClearUserKey() { RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str()); }
};
rig::StagedFolder* Stores::folder;
rig::TestPrinter* Stores::printer;

// The whole record is zeroed first, so the memcmp checks below can compare padding and the unused
// ends of the strings as well.
WMINFO Mark(const wchar_t* title) {
    WMINFO w;
    ZeroMemory(&w, sizeof(w));
    lstrcpyW(w.szWmkTitle, title);
    lstrcpyW(w.szWmkStr, title);
    lstrcpyW(w.szFontName, L"DejaVu Sans");
    w.nStyle = 1;
    w.wSize = 72;
    w.wFrame = 1;
    return w;
}

// --- Watermarks -------------------------------------------------------------

TEST_F(Stores, BuiltInWatermarksAreRegisteredOnceAndReplaceAShortList) {
    // Setting the count is enough to make the list short: 3 is below the six built-in records, so
    // registering replaces the list and the reader returns 6.
    SetPrnDword(L"WMInfoCnt", 3);
    EXPECT_TRUE(Prc_RegDefWMarkW(kPrinter));
    WMINFO* list = NULL;
    ASSERT_EQ(ReadPublicWMarkList(h(), &list), 6u) << "a list of three gets the six built-in records";
    EXPECT_STREQ(list[0].szKey, "WM_001");
    EXPECT_EQ(std::wstring(list[5].szWmkTitle), L"FINAL");
    LocalFree(list);
    // A list of six or more is kept.
    WMINFO mine[7];
    // Seven records are above the limit of six. The title "Mine 0" in the first record then shows
    // that the list itself survived, not just a count of 7.
    for (int i = 0; i < 7; i++) mine[i] = Mark((L"Mine " + std::to_wstring(i)).c_str());
    ASSERT_TRUE(WritePublicWMarkList(kPrinter, mine, 7));
    EXPECT_TRUE(Prc_RegDefWMarkW(kPrinter));
    ASSERT_EQ(ReadPublicWMarkList(h(), &list), 7u);
    EXPECT_EQ(std::wstring(list[0].szWmkTitle), L"Mine 0");
    LocalFree(list);
    EXPECT_FALSE(Prc_RegDefWMarkA("No such printer here")) << "a printer that cannot be opened";
}

TEST_F(Stores, PublicListReadsWholeOrNotAtAll) {
    WMINFO two[2] = {Mark(L"A"), Mark(L"B")};
    ASSERT_TRUE(WritePublicWMarkList(kPrinter, two, 2));
    WMINFO* list = NULL;
    ASSERT_EQ(ReadPublicWMarkList(h(), &list), 2u);
    EXPECT_EQ(memcmp(list, two, sizeof(two)), 0);
    WMINFO zero;
    ZeroMemory(&zero, sizeof(zero));
    EXPECT_EQ(memcmp(&list[2], &zero, sizeof(zero)), 0) << "one zeroed record follows the list";
    LocalFree(list);
    // A record of 448 bytes makes the whole list unreadable.
    ASSERT_EQ(SetPrinterDataW(h(), (LPWSTR)L"WaterMark2", REG_BINARY, (BYTE*)&two[1], 448), (DWORD)ERROR_SUCCESS);
    // The pointer starts as a non-null dummy, so the null check below proves that the reader
    // itself clears it on failure.
    list = (WMINFO*)1;
    EXPECT_EQ(ReadPublicWMarkList(h(), &list), 0u);
    EXPECT_EQ(list, nullptr);
    // A count of millions with no records reads as nothing, without a large block.
    SetPrnDword(L"WMInfoCnt", 40000000);
    EXPECT_EQ(ReadPublicWMarkList(h(), &list), 0u);
    // A return of 0 has two meanings. An unreadable list leaves a null pointer, while a stored
    // count of 0 still hands out a block that the caller has to free.
    SetPrnDword(L"WMInfoCnt", 0);
    ASSERT_EQ(ReadPublicWMarkList(h(), &list), 0u);
    ASSERT_NE(list, nullptr) << "a count of 0 hands out one zeroed record";
    LocalFree(list);
}

TEST_F(Stores, PrivateListAndTheOrderBuiltFromBothLists) {
    ClearUserKey();
    std::wstring drv = Driver();
    // The title A stands in both lists on purpose. An order entry is told apart by its name
    // together with bPublic, not by the name alone.
    WMINFO pub[2] = {Mark(L"A"), Mark(L"P")};
    WMINFO priv[3] = {Mark(L"A"), Mark(L"Q"), Mark(L"R")};
    ASSERT_TRUE(WritePrivateWMarkList(kMaker, kPrinter, drv.c_str(), priv, 3));
    WMINFO* got = NULL;
    ASSERT_EQ(ReadPrivateWMarkList(kMaker, kPrinter, drv.c_str(), &got), 3u);
    EXPECT_EQ(memcmp(got, priv, sizeof(priv)), 0);
    LocalFree(got);
    // No stored order: public ones, then private ones.
    WMORDER* order = NULL;
    // Two public and three private records give 2 + 3 = 5 entries: public A and P at 0 and 1, then
    // private A, Q and R from 2 on.
    ASSERT_EQ(ReadWMarkOrderList(kMaker, kPrinter, drv.c_str(), 2, pub, 3, priv, &order), 5u);
    EXPECT_EQ(order[0].bPublic, 1u);
    EXPECT_EQ(std::wstring(order[1].szName), L"P");
    EXPECT_EQ(order[2].bPublic, 0u);
    EXPECT_EQ(std::wstring(order[2].szName), L"A");
    LocalFree(order);
    // A stored order naming a deleted watermark drops it; missing ones are appended.
    WMORDER stored[3] = {{0, L"R"}, {1, L"Gone"}, {1, L"A"}};
    ASSERT_TRUE(WriteWMarkOrderList(kMaker, kPrinter, drv.c_str(), stored, 3));
    ASSERT_EQ(ReadWMarkOrderList(kMaker, kPrinter, drv.c_str(), 2, pub, 3, priv, &order), 5u);
    // The stored order is private R, public Gone, public A. Gone matches no record and drops out,
    // which leaves R and A. The records not yet named follow, public before private: P, then
    // private A and Q. That makes five again, with A twice under different flags.
    const wchar_t* want[] = {L"R", L"A", L"P", L"A", L"Q"};
    DWORD wantPublic[] = {0, 1, 1, 0, 0};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(std::wstring(order[i].szName), want[i]) << "entry " << i;
        EXPECT_EQ(order[i].bPublic, wantPublic[i]) << "entry " << i;
    }
    LocalFree(order);
    // Writing a shorter order removes the surplus entries up to the first gap.
    WMORDER one[1] = {{1, L"P"}};
    ASSERT_TRUE(WriteWMarkOrderList(kMaker, kPrinter, drv.c_str(), one, 1));
    HKEY hKey;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, UserKey(L"\\WMOrder").c_str(), 0, KEY_READ, &hKey), ERROR_SUCCESS);
    // One value after writing one entry shows two things: the entries left from the order of three
    // are gone, and the key keeps no separate count beside its entries.
    DWORD nValues = 0;
    RegQueryInfoKeyW(hKey, NULL, NULL, NULL, NULL, NULL, NULL, &nValues, NULL, NULL, NULL, NULL);
    RegCloseKey(hKey);
    EXPECT_EQ(nValues, 1u);
    // A shorter private list: the count and records go first, the surplus after.
    ASSERT_TRUE(WritePrivateWMarkList(kMaker, kPrinter, drv.c_str(), priv, 1));
    ASSERT_EQ(ReadPrivateWMarkList(kMaker, kPrinter, drv.c_str(), &got), 1u);
    LocalFree(got);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, KEY_READ, &hKey), ERROR_SUCCESS);
    DWORD cb = 0;
    // Only the presence of the value is asked for, so no data buffer is passed. The three records
    // written earlier included a second one, which the shorter write had to delete.
    EXPECT_NE(RegQueryValueExW(hKey, L"WaterMark2", NULL, NULL, NULL, &cb), ERROR_SUCCESS);
    RegCloseKey(hKey);
}

TEST_F(Stores, DevmodeWatermarkMatchedAgainstTheLists) {
    WMINFO pub[2] = {Mark(L"A"), Mark(L"B")};
    WMORDER order[2] = {{1, L"B"}, {1, L"A"}};
    OEMDEV dev;
    ZeroMemory(&dev, sizeof(dev));
    dev.bWmk = 1;
    // The devmode carries B, which the order puts at entry 0, while the stored position says 1.
    // Matching has to go by the content of the record and correct the position from 1 to 0.
    dev.WmkInfo = pub[1];
    // This makes the devmode's copy differ from pub[1] in a flag. The match must still succeed,
    // and the flag must keep the devmode's value instead of being overwritten from the list.
    dev.WmkInfo.bFstPg = 1;
    dev.wWmkListPos = 1;
    MatchDevModeWMarkLists(&dev, pub, 2, NULL, 0, order, 2);
    EXPECT_EQ(dev.wWmkListPos, 0) << "the equal record's position; the flags are not compared";
    EXPECT_EQ(dev.WmkInfo.bFstPg, 1);
    dev.bWmk = 0;
    // The order has two entries, so 7 is out of range. Entry 0 is taken, and that is B because the
    // order lists B before A.
    dev.wWmkListPos = 7;
    MatchDevModeWMarkLists(&dev, pub, 2, NULL, 0, order, 2);
    EXPECT_EQ(dev.wWmkListPos, 0) << "a position past the list takes entry 0";
    EXPECT_EQ(std::wstring(dev.WmkInfo.szWmkTitle), L"B");
}

TEST_F(Stores, FaceNotOfferedByTheDisplayBecomesTheTemplateFace) {
    WMINFO w = Mark(L"X");
    lstrcpyW(w.szFontName, L"No Such Face 123");
    ValidateWMarkFaceName(&w);
    // The expected face is read from the template itself, so the test does not depend on which
    // face the template names.
    EXPECT_EQ(std::wstring(w.szFontName), std::wstring(g_NewWMarkTemplate.szFontName));
}

// --- Profiles ---------------------------------------------------------------

TEST_F(Stores, ProfileListsHoldTwelveRecordsAtMost) {
    // Fourteen records are two more than a list holds, which lets the simulation list below run
    // over its limit.
    PRNRESPROFILE recs[14];
    ZeroMemory(recs, sizeof(recs));
    for (int i = 0; i < 14; i++) {
        lstrcpyW(recs[i].szProfileName, (L"Profile " + std::to_wstring(i)).c_str());
        recs[i].dwSrcType = i;
    }
    WriteRGBSourceProfList(h(), recs, 5);
    // The second write is shorter than the first. The count has to fall from 5 to 3, so that
    // records 3 and 4 of the first write do not come back.
    WriteRGBSourceProfList(h(), recs, 3);
    PRNRESPROFILE* list = NULL;
    // The odd start value shows that the reader sets the count itself.
    DWORD n = 99;
    ReadRGBSourceProfList(h(), &list, &n);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(std::wstring(list[2].szProfileName), L"Profile 2");
    LocalFree(list);
    WriteSimulationProfList(h(), recs, 14);
    ReadSimulationProfList(h(), &list, &n);
    EXPECT_EQ(n, 12u) << "a list never holds more than its 12 records";
    LocalFree(list);
    // This test writes the source and simulation lists but not this one, so a count of 0 shows
    // that the lists are stored apart. An empty list still comes with a block to free.
    ReadDestinationProfList(h(), &list, &n);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(n, 0u);
    LocalFree(list);
}

// --- Overlay forms ----------------------------------------------------------

std::vector<uint8_t> FormFile(WORD kind, const char* name, const wchar_t* wideName, size_t size) {
    std::vector<uint8_t> b(size, 0);
    memcpy(b.data(), "TFO1", 4);
    b[4] = (uint8_t)kind;
    if (name) memcpy(b.data() + 16, name, strlen(name));
    if (wideName && size >= 224) memcpy(b.data() + 96, wideName, wcslen(wideName) * 2);
    return b;
}

// A device name in any component of a path opens that device, whose reads
// may block for ever: such paths are never form files.
TEST(FormFilePaths, DeviceNamesAreRefusedInEveryComponent) {
    // The refused paths cover lower case, a second extension (con.x.tfo), a blank before the dot
    // (AUX .TFO) and a device name used as a folder (prn). The accepted ones only resemble device
    // names: COM10, NULL, auxiliary and CON1.
    struct { const wchar_t* path; BOOL local; } cases[] = {
        {L"C:\\AUX.TFO", FALSE},        {L"C:\\com1.tfo", FALSE},     {L"C:\\NUL.TFO", FALSE},
        {L"C:\\forms\\LPT9.TFO", FALSE}, {L"C:\\con.x.tfo", FALSE},  {L"C:\\AUX .TFO", FALSE},
        {L"C:\\prn\\a.tfo", FALSE},    {L"C:\\CONOUT$.TFO", FALSE},  {L"C:\\forms\\a.tfo", TRUE},
        {L"C:\\COM10.TFO", TRUE},        {L"C:\\NULL.TFO", TRUE},      {L"C:\\auxiliary\\CON1.TFO", TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLocalFormFilePath(c.path), c.local) << std::string(c.path, c.path + wcslen(c.path));
    FORMFILEHEADER hd;
    EXPECT_EQ(CheckFormFileHeader(L"C:\\AUX.TFO", &hd), 0);
}

TEST_F(Stores, FormFilesAreCheckedAndTheListIsStored) {
    ClearUserKey();
    std::wstring dir = rig::MakeTempDir(L"forms");
    std::wstring a = dir + L"\\a.tfo", b = dir + L"\\b.TFO", shortKind2 = dir + L"\\c.tfo", kind3 = dir + L"\\d.tfo";
    // Kind 1 needs no more than the 96 bytes before the wide name, while kind 2 needs all 224. The
    // two files that follow fail for one reason each: c.tfo for its length, d.tfo for its kind.
    ASSERT_TRUE(rig::WriteFileBytes(a, FormFile(1, "Letter", NULL, 96)));
    ASSERT_TRUE(rig::WriteFileBytes(b, FormFile(2, "", L"Wide name", 224)));
    ASSERT_TRUE(rig::WriteFileBytes(shortKind2, FormFile(2, "x", L"y", 200)));
    ASSERT_TRUE(rig::WriteFileBytes(kind3, FormFile(3, "x", NULL, 224)));
    FORMFILEHEADER hd;
    EXPECT_EQ(CheckFormFileHeader(shortKind2.c_str(), &hd), 0) << "kind 2 without its whole extension";
    EXPECT_EQ(CheckFormFileHeader(kind3.c_str(), &hd), 0);
    EXPECT_EQ(CheckFormFileHeader(L"\\\\server\\share\\a.tfo", &hd), 0) << "a path of another host is never opened";
    ASSERT_EQ(CheckFormFileHeader(b.c_str(), &hd), 1);
    WCHAR shown[80];
    // The narrow name of b.TFO is empty, so the text shown can only come from the wide name at
    // offset 96.
    GetFormFileDisplayName(&hd, shown, 80);
    EXPECT_EQ(std::wstring(shown), L"Wide name");

    std::wstring drv = Driver();
    FORMFILELIST* list = LoadFormFileList(kMaker, kPrinter, drv.c_str());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GetFormFileListHead(list), nullptr) << "no FormCount reads as an empty list";
    EXPECT_NE(AddFormFileNode(list, a.c_str()), nullptr);
    EXPECT_NE(AddFormFileNode(list, b.c_str()), nullptr);
    // Adding a node checks the file as well. The file of kind 3 gives NULL and leaves the list
    // with its two nodes, a and b.
    EXPECT_EQ(AddFormFileNode(list, kind3.c_str()), nullptr);
    ASSERT_EQ(SaveFormFileList(list), 1);
    // The head is a.tfo, the first one added, so b.TFO is what must remain after the second save
    // and the reload.
    RemoveFormFileNode(list, GetFormFileListHead(list));
    ASSERT_EQ(SaveFormFileList(list), 1) << "a shorter list removes the surplus values";
    FreeFormFileList(list);
    list = LoadFormFileList(kMaker, kPrinter, drv.c_str());
    ASSERT_NE(GetFormFileListHead(list), nullptr);
    EXPECT_EQ(std::wstring(GetFormFileListHead(list)->szPath), b);
    EXPECT_EQ(GetFormFileListHead(list)->pNext, nullptr);
    FreeFormFileList(list);
    rig::RemoveTree(dir);

    WCHAR folderOut[MAX_PATH];
    GetFormInitialDir(kMaker, kPrinter, drv.c_str(), folderOut, MAX_PATH);
    // Three characters are a drive letter, a colon and a backslash. The letter itself is left
    // open.
    EXPECT_EQ(lstrlenW(folderOut), 3) << "no stored folder gives the drive's root";
    SetFormInitialDir(kMaker, kPrinter, drv.c_str(), L"C:\\Forms");
    GetFormInitialDir(kMaker, kPrinter, drv.c_str(), folderOut, MAX_PATH);
    EXPECT_EQ(std::wstring(folderOut), L"C:\\Forms");
    WCHAR filter[64];
    ZeroMemory(filter, sizeof(filter));
    BuildFormFileFilter(filter, 64);
    EXPECT_EQ(std::wstring(filter), L"Form file(*.TFO)");
    // The filter is a run of strings, each with its own terminator. "Form file(*.TFO)" has 16
    // characters and a terminator, so the pattern starts at 17.
    EXPECT_EQ(std::wstring(filter + 17), L"*.TFO");
}

TEST_F(Stores, PrinterFormRecordsKeepCommasInNamesAndReadOldRecords) {
    ClearUserKey();
    std::wstring drv = Driver();
    PRNFORMLIST* list = LoadPrnFormList(kMaker, kPrinter, drv.c_str());
    ASSERT_NE(list, nullptr);
    PRNFORMNODE* n = AddPrnFormNode(list, "LETTER.OVL", 3);
    ASSERT_NE(n, nullptr);
    // A record is one string with commas between file name, form name and location. This name
    // holds both a comma and a backslash, so it comes back whole only if saving escapes them and
    // loading undoes it.
    lstrcpyA(n->szFormName, "Letter, page 1\\2");
    n->bRegistered = 1;
    EXPECT_EQ(AddPrnFormNode(list, "letter.ovl", 3), nullptr) << "file names compare without regard to case";
    ASSERT_EQ(SavePrnFormList(list), 1);
    FreePrnFormList(list);
    // An old record, without escapes, and one with only a file name.
    HKEY hKey;
    // Opening does not create a key. It works here because SavePrnFormList has just made the key
    // that ClearUserKey removed.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    const wchar_t old[] = L"MEMO.OVL,Memo,2";
    const wchar_t bare[] = L"BARE.OVL";
    RegSetValueExW(hKey, L"Form2", 0, REG_SZ, (const BYTE*)old, sizeof(old));
    RegSetValueExW(hKey, L"Form3", 0, REG_SZ, (const BYTE*)bare, sizeof(bare));
    // Form1 is the record saved above, and Form2 and Form3 were added by hand. The count has to
    // rise from 1 to 3 for the loader to reach them.
    DWORD three = 3;
    RegSetValueExW(hKey, L"FormCount", 0, REG_DWORD, (const BYTE*)&three, sizeof(three));
    RegCloseKey(hKey);
    list = LoadPrnFormList(kMaker, kPrinter, drv.c_str());
    PRNFORMNODE* p = GetPrnFormListHead(list);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->szFname, "LETTER.OVL");
    EXPECT_STREQ(p->szFormName, "Letter, page 1\\2");
    EXPECT_EQ(p->dwLocation, 3u);
    ASSERT_NE(p = p->pNext, nullptr);
    EXPECT_STREQ(p->szFname, "MEMO.OVL");
    EXPECT_STREQ(p->szFormName, "Memo");
    EXPECT_EQ(p->dwLocation, 2u);
    ASSERT_NE(p = p->pNext, nullptr);
    // Fields missing from a record read as an empty form name and location 0, and the record
    // itself is kept.
    EXPECT_STREQ(p->szFname, "BARE.OVL");
    EXPECT_STREQ(p->szFormName, "");
    EXPECT_EQ(p->dwLocation, 0u);
    FreePrnFormList(list);
}

TEST_F(Stores, DeviceFormsMergeWithTheRegisteredOnes) {
    ClearUserKey();
    // The printer's port answers through its monitor's settings.
    WCHAR port[MAX_PATH] = {0};
    DWORD cb = 0;
    GetPrinterW(h(), 2, NULL, 0, &cb);
    std::vector<BYTE> info(cb);
    ASSERT_TRUE(GetPrinterW(h(), 2, info.data(), cb, &cb));
    lstrcpyW(port, ((PRINTER_INFO_2W*)info.data())->pPortName);
    // The driver looks up the printer's address under this key by port name. The key belongs to
    // the machine, not the user, so the test needs the right to write there and deletes the key at
    // the end.
    std::wstring monitorKey =
        L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\" + std::wstring(port);
    HKEY hKey;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, monitorKey.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
              ERROR_SUCCESS);
    const wchar_t addr[] = L"192.0.2.15";
    RegSetValueExW(hKey, L"IPAddress", 0, REG_SZ, (const BYTE*)addr, sizeof(addr));
    RegCloseKey(hKey);

    // The library comes from the staged folder. Once it is bound, GetDDProcInst gives the module
    // whose SimDD_ functions let the test decide what the device answers.
    HMODULE lib = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
    ASSERT_TRUE(lib);
    BindDDProcFuncs(lib);
    ASSERT_TRUE(GetDDProcInst());
    auto setModel = (void(WINAPI*)(BOOL))GetProcAddress(GetDDProcInst(), "SimDD_SetModelOK");
    auto setForms = (void(WINAPI*)(DWORD, const BYTE*))GetProcAddress(GetDDProcInst(), "SimDD_SetOverlayForms");
    auto lastAddr = (const char*(WINAPI*)(void))GetProcAddress(GetDDProcInst(), "SimDD_GetLastAddress");
    auto reset = (void(WINAPI*)(void))GetProcAddress(GetDDProcInst(), "SimDD_Reset");
    ASSERT_TRUE(setModel && setForms && lastAddr && reset);
    reset();
    // An entry takes 288 bytes, with the form name at 0 and the file name at 128. The second entry
    // therefore starts at 288 and its file name at 416. The zero fill ends the strings.
    std::vector<BYTE> entries(2 * 288, 0);
    strcpy((char*)&entries[0], "Letter");
    strcpy((char*)&entries[128], "LETTER.OVL");
    strcpy((char*)&entries[288], "Device only");
    strcpy((char*)&entries[288 + 128], "DEV.OVL");
    setModel(TRUE);
    setForms(2, entries.data());

    std::wstring drv = Driver();
    PRNFORMLIST* list = LoadPrnFormList(kMaker, kPrinter, drv.c_str());
    DWORD loc;
    // The location is asked for, not written as a number, so that the registered node can pair
    // with the device's form of the same file name.
    FindOvlFormLocation("", &loc);
    PRNFORMNODE* reg = AddPrnFormNode(list, "letter.ovl", loc);
    ASSERT_NE(reg, nullptr);
    reg->bRegistered = 1;
    lstrcpyA(reg->szFormName, "Registered name");
    // The device reports two forms. LETTER.OVL meets the registered letter.ovl regardless of case
    // and sets bOnDevice on that node, and DEV.OVL has no partner and is appended as unregistered.
    AddDevPrnForms(list, kPrinter);
    EXPECT_STREQ(lastAddr(), "192.0.2.15");
    PRNFORMNODE* p = GetPrnFormListHead(list);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->bOnDevice, 1u);
    EXPECT_EQ(p->bRegistered, 1u);
    EXPECT_STREQ(p->szFormName, "Registered name") << "a registered form keeps its name";
    ASSERT_NE(p->pNext, nullptr);
    EXPECT_STREQ(p->pNext->szFname, "DEV.OVL");
    EXPECT_EQ(p->pNext->bRegistered, 0u);
    // Nodes that exist on the device alone are dropped. The first node is on the device too, but
    // it is registered and therefore stays.
    RemoveDevOnlyPrnForms(list);
    EXPECT_EQ(GetPrnFormListHead(list)->pNext, nullptr);
    FreePrnFormList(list);

    setModel(FALSE);
    list = LoadPrnFormList(kMaker, kPrinter, drv.c_str());
    AddDevPrnForms(list, kPrinter);
    EXPECT_EQ(GetPrnFormListHead(list), nullptr) << "an unsupported model adds nothing";
    FreePrnFormList(list);
    // The order matters: reset is a function inside the module, so it runs first. The bound
    // pointers are then given up before FreeLibrary, since they would otherwise point into
    // unloaded code.
    reset();
    UnbindDDProcFuncs();
    FreeLibrary(lib);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, monitorKey.c_str());
}

// --- Per-page lists ---------------------------------------------------------

TEST_F(Stores, PerPageListsPerUserWithCountsBoundedByTheKey) {
    std::wstring drv = Driver();
    INTERSHEETLIST list;
    ZeroMemory(&list, sizeof(list));
    lstrcpyW(list.szListName, L"Chapters");
    PERPAGEENTRY entries[3];
    ZeroMemory(entries, sizeof(entries));
    for (int i = 0; i < 3; i++) {
        entries[i].nPrintType = i + 1;
        lstrcpyW(entries[i].szPageNumber, (L"p" + std::to_wstring(i)).c_str());
    }
    // The list borrows this array from the stack. The list returned by ReadInterSheetList has
    // entries of its own, and FreeInterSheetList releases them.
    list.pEntries = entries;
    list.dwEntryCount = 3;
    list.TabPaper.nGap = 12;
    ASSERT_TRUE(WriteInterSheetList(kMaker, kPrinter, drv.c_str(), 1, &list));
    INTERSHEETLIST* got = ReadInterSheetList(kMaker, kPrinter, drv.c_str(), 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(std::wstring(got->szListName), L"Chapters");
    ASSERT_EQ(got->dwEntryCount, 3u);
    EXPECT_EQ(memcmp(got->pEntries, entries, sizeof(entries)), 0);
    EXPECT_EQ(got->TabPaper.nGap, 12);
    FreeInterSheetList(got);
    // A missing third entry ends the list; a count of millions is bounded.
    HKEY hKey = OpenInterSheetListKey(kMaker, drv.c_str(), kPrinter, 1);
    ASSERT_TRUE(hKey);
    // Entry values are numbered from 1, so this removes the last of three. With the count at
    // 50000000, reading finds values 1 and 2, stops at the gap and reports 2.
    RegDeleteValueW(hKey, L"ISPageListData3");
    DWORD huge = 50000000;
    RegSetValueExW(hKey, L"ISPageListNum", 0, REG_DWORD, (const BYTE*)&huge, sizeof(huge));
    RegCloseKey(hKey);
    got = ReadInterSheetList(kMaker, kPrinter, drv.c_str(), 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->dwEntryCount, 2u);
    FreeInterSheetList(got);
    // A network printer's name makes the server and the share two key levels.
    HKEY hNet = OpenInterSheetListKey(kMaker, drv.c_str(), L"\\\\server\\share", 1);
    ASSERT_TRUE(hNet);
    RegCloseKey(hNet);
    // The two leading backslashes of the share's name do not become empty levels: \\server\share
    // turns into server\share below the driver. Opening the path here succeeds because
    // OpenInterSheetListKey created it.
    std::wstring netKey = L"Software\\" + std::wstring(kMaker) + L"\\" + drv + L"\\server\\share\\InterSheetList1";
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, netKey.c_str(), 0, KEY_READ, &hNet), ERROR_SUCCESS);
    RegCloseKey(hNet);
}

}  // namespace

#include "settings/presetlists.h"

namespace {

// The devmode's watermark against a document sheet's own lists.
TEST(SheetWatermark, MatchedAgainstTheSheetsLists) {
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    ui->byLayout = 1;
    ui->byKind = SHEETKIND_DOCUMENT;
    PAGECTX ctx = {};
    ctx.dwSize = sizeof(ctx);
    // The context reaches the sheet's lists through this block, so the block has to outlive
    // FreeSheetPresetLists and is freed after it.
    ctx.lParam = (LPARAM)ui;
    PRESETCTXLISTS* l = GetCtxPresetLists(&ctx);
    ASSERT_NE(l, nullptr);
    // The lists are filled by hand with blocks from LocalAlloc. The test does not free them itself
    // but leaves that to FreeSheetPresetLists.
    l->pPrivateWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PRIVATE_WMARKS * sizeof(WMINFO));
    l->pWMarkOrder = (WMORDER*)LocalAlloc(LPTR, SHEET_WMARK_ORDER * sizeof(WMORDER));
    l->pPrivateWMarks[0] = Mark(L"Mine");
    l->nPrivateWMarks = 1;
    l->pWMarkOrder[0] = {0, L"Mine"};
    l->nWMarkOrder = 1;
    OEMDEV dev;
    ZeroMemory(&dev, sizeof(dev));
    // The order has a single entry, so position 3 is past its end. The match falls back to entry 0
    // and copies the private record "Mine" into the empty devmode.
    dev.wWmkListPos = 3;
    MatchDevModeWMark(&ctx, &dev);
    EXPECT_EQ(std::wstring(dev.WmkInfo.szWmkTitle), L"Mine");
    EXPECT_EQ(dev.wWmkListPos, 0);
    FreeSheetPresetLists(&ctx);
    free(ui);
}

}  // namespace
