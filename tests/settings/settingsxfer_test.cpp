// Settings export and import through the spooler on real printers of the
// Wine prefix: a printer's settings moved to a second printer of the same
// driver, and hostile settings files that must leave a printer as it was.
#include <gtest/gtest.h>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/model/devoptionlist.h"
#include "core/model/paperids.h"
#include "settings/easysetapply.h"
#include "settings/zazodov.h"
#include "exports/startup.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

typedef DWORD(WINAPI* PFN_Xfer)(const char*, const char*);
const wchar_t kDriver[] = L"ZQ8170 Settings Move Driver";

std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += (char)c;
    return s;
}

// The printer's devmode as the spooler hands it out.
std::vector<BYTE> SpoolerDevMode(const rig::TestPrinter& p) {
    LONG cb = DocumentPropertiesW(NULL, p.hPrinter, (LPWSTR)p.name.c_str(), NULL, NULL, 0);
    if (cb <= 0) return {};
    std::vector<BYTE> buf((size_t)cb);
    if (DocumentPropertiesW(NULL, p.hPrinter, (LPWSTR)p.name.c_str(), (DEVMODEW*)buf.data(), NULL, DM_OUT_BUFFER) !=
        IDOK)
        return {};
    return buf;
}

// Edits the private part of the printer's devmode and stores the devmode as
// the user's default.
template <typename F>
void EditDevMode(const rig::TestPrinter& p, F edit) {
    std::vector<BYTE> dm = SpoolerDevMode(p);
    ASSERT_FALSE(dm.empty());
    edit((OEMDEV*)(dm.data() + ((DEVMODEW*)dm.data())->dmSize));
    PRINTER_INFO_9W pi9 = {(DEVMODEW*)dm.data()};
    ASSERT_TRUE(SetPrinterW(p.hPrinter, 9, (BYTE*)&pi9, 0));
}

std::vector<BYTE> PrivatePart(const std::vector<BYTE>& dm) {
    if (dm.size() < sizeof(DEVMODEW) + sizeof(OEMDEV)) return {};
    const DEVMODEW* p = (const DEVMODEW*)dm.data();
    return std::vector<BYTE>(dm.begin() + p->dmSize, dm.begin() + p->dmSize + sizeof(OEMDEV));
}

// Every value of an open key: prefix and name to bytes and type.
void ReadValues(HKEY hKey, const std::wstring& prefix, std::map<std::wstring, std::vector<BYTE>>* pOut) {
    std::vector<WCHAR> name(16384);
    std::vector<BYTE> data(1 << 20);
    for (DWORD i = 0;; i++) {
        DWORD cchName = (DWORD)name.size(), type = 0, cbData = (DWORD)data.size();
        if (RegEnumValueW(hKey, i, name.data(), &cchName, NULL, &type, data.data(), &cbData) != ERROR_SUCCESS)
            break;
        std::vector<BYTE> v(data.begin(), data.begin() + cbData);
        v.push_back((BYTE)type);
        (*pOut)[prefix + std::wstring(name.data(), cchName)] = v;
    }
}

// Every printer data value: name to bytes and type. Wine's EnumPrinterDataW
// lists nothing, so the spooler's key of the printer is read.
std::map<std::wstring, std::vector<BYTE>> PrinterData(const rig::TestPrinter& p) {
    std::map<std::wstring, std::vector<BYTE>> values;
    std::wstring key = L"System\\CurrentControlSet\\Control\\Print\\Printers\\" + p.name + L"\\PrinterDriverData";
    HKEY hKey = NULL;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return values;
    ReadValues(hKey, L"", &values);
    RegCloseKey(hKey);
    return values;
}

// Every value under a registry key and its subkeys: path and name to bytes
// and type.
void ReadTree(HKEY hRoot, const std::wstring& path, std::map<std::wstring, std::vector<BYTE>>* pOut) {
    HKEY hKey = NULL;
    if (RegOpenKeyExW(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS) return;
    ReadValues(hKey, path + L"\\", pOut);
    std::vector<std::wstring> subkeys;
    std::vector<WCHAR> name(256);
    for (DWORD i = 0;; i++) {
        DWORD cchName = (DWORD)name.size();
        if (RegEnumKeyExW(hKey, i, name.data(), &cchName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) break;
        subkeys.push_back(std::wstring(name.data(), cchName));
    }
    RegCloseKey(hKey);
    (*pOut)[path] = {};   // an empty key counts too
    for (const std::wstring& k : subkeys) ReadTree(hRoot, path + L"\\" + k, pOut);
}

// Everything an import may write: the spooler's devmode, the printer's data
// and the user's store of the maker (per-page lists, overlay forms, private
// watermarks and their order, presets, authentication records).
struct Snapshot {
    std::vector<BYTE> devmode;
    std::map<std::wstring, std::vector<BYTE>> data;
    std::map<std::wstring, std::vector<BYTE>> user;
    bool operator==(const Snapshot& o) const { return devmode == o.devmode && data == o.data && user == o.user; }
    bool operator!=(const Snapshot& o) const { return !(*this == o); }
};
Snapshot Take(const rig::TestPrinter& p) {
    Snapshot s = {SpoolerDevMode(p), PrinterData(p), {}};
    ReadTree(HKEY_CURRENT_USER, L"Software\\TESSIN DELVARO", &s.user);
    return s;
}

struct XferRig {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataFull};
    rig::TestPrinter a{L"ZQ8170 Settings A", folder, kDriver};
    rig::TestPrinter b{L"ZQ8170 Settings B", folder, kDriver};
    rig::LoadedLibrary lib{folder};
    std::wstring dir = rig::MakeTempDir(L"zqx");
    PFN_Xfer exportFn = lib.Get<PFN_Xfer>("ZAZODOV_SettingExport");
    PFN_Xfer importFn = lib.Get<PFN_Xfer>("ZAZODOV_SettingImport");
    PFN_Xfer defaultFn = lib.Get<PFN_Xfer>("ZAZODOV_DefaultSetting");
    ~XferRig() { rig::RemoveTree(dir); }
    std::string File(const wchar_t* n) const { return Narrow(dir + n); }
    bool Ready() const { return a.hPrinter && b.hPrinter && exportFn && importFn && defaultFn; }

    // Printer A gets settings that differ from a new printer's in its
    // devmode, device options, custom papers and public watermarks.
    void ChangePrinterA() {
        EditDevMode(a, [](OEMDEV* poem) {
            poem->nCopies = 7;
            poem->bCollate = !poem->bCollate;
        });
        DEVOPTION opt;
        ASSERT_EQ(ReadDevOption(a.hPrinter, &opt), (DWORD)ZAZODOV_OK);
        opt.EMFSpool = 1;
        opt.TrayRows[1].PaperType = 3;
        opt.AutoAcquisition = 1;
        lstrcpyW(opt.IPAddress, L"192.0.2.17");
        ASSERT_EQ(WriteDevOption(a.hPrinter, &opt), (DWORD)ZAZODOV_OK);
        CUSTOMPAPERDATA custom;
        memset(&custom, 0, sizeof(custom));
        custom.PaperCount = 1;
        lstrcpyW(custom.Rows[0].szName, L"Card");
        custom.Rows[0].nPaperId = 512;
        custom.Rows[0].nWidth = 100000;
        custom.Rows[0].nLength = 150000;
        ASSERT_TRUE(WriteCustomPaperData(a.hPrinter, &custom));
        auto regDefWMarks = lib.Get<BOOL(WINAPI*)(LPCWSTR)>("Prc_RegDefWMarkW");
        ASSERT_NE(regDefWMarks, nullptr);
        ASSERT_TRUE(regDefWMarks(a.name.c_str()));
    }
};

TEST(SettingsMove, ExportThenImportGivesTheSecondPrinterTheSameSettings) {
    XferRig r;
    ASSERT_TRUE(r.Ready());
    r.ChangePrinterA();
    std::string fileA = r.File(L"\\a.txt"), fileB = r.File(L"\\b.txt");
    ASSERT_EQ(r.exportFn(Narrow(r.a.name).c_str(), fileA.c_str()), 0u);
    Snapshot before = Take(r.b);
    EXPECT_NE(before, Take(r.a)) << "the two printers differ before the import";
    ASSERT_EQ(r.importFn(Narrow(r.b.name).c_str(), fileA.c_str()), 0u);

    EXPECT_EQ(PrivatePart(SpoolerDevMode(r.b)), PrivatePart(SpoolerDevMode(r.a))) << "private devmode";
    std::vector<BYTE> dmA = SpoolerDevMode(r.a), dmB = SpoolerDevMode(r.b);
    ASSERT_FALSE(dmB.empty());
    DEVMODEW* pa = (DEVMODEW*)dmA.data();
    DEVMODEW* pb = (DEVMODEW*)dmB.data();
    EXPECT_EQ(pb->dmCopies, 7);
    EXPECT_EQ(memcmp(&pa->dmSpecVersion, &pb->dmSpecVersion, sizeof(DEVMODEW) - sizeof(pa->dmDeviceName)), 0)
        << "public devmode (all but the printer's name)";
    std::map<std::wstring, std::vector<BYTE>> dataA = PrinterData(r.a);
    EXPECT_TRUE(dataA.count(L"Private DevMode01") && dataA.count(L"CustomPaperData") && dataA.count(L"WMInfoCnt"))
        << "the first printer's data is read";
    EXPECT_EQ(PrinterData(r.b), dataA) << "printer data";

    // Exported again, the second printer gives the same file: the per-user
    // lists came across too.
    ASSERT_EQ(r.exportFn(Narrow(r.b.name).c_str(), fileB.c_str()), 0u);
    EXPECT_EQ(rig::ReadFileBytes(r.dir + L"\\b.txt"), rig::ReadFileBytes(r.dir + L"\\a.txt"));

    // The printer's defaults from the same file: no credentials in them.
    ASSERT_EQ(r.defaultFn(Narrow(r.b.name).c_str(), fileA.c_str()), 0u);
    std::vector<BYTE> def(sizeof(OEMDEV) + 1);
    DWORD type = 0, cb = 0;
    ASSERT_EQ(GetPrinterDataW(r.b.hPrinter, (LPWSTR)L"DefaultOEMDEV", &type, def.data(), (DWORD)def.size(), &cb), 0u);
    EXPECT_EQ(cb, sizeof(OEMDEV));
    EXPECT_EQ(((OEMDEV*)def.data())->nCopies, 7);
    ASSERT_EQ(GetPrinterDataW(r.b.hPrinter, (LPWSTR)L"DefaultDevOption", &type, def.data(), (DWORD)def.size(), &cb),
              0u);
    EXPECT_EQ(cb, sizeof(DEVOPTION));
    EXPECT_EQ(((DEVOPTION*)def.data())->EMFSpool, 1);
    ASSERT_EQ(GetPrinterDataW(r.b.hPrinter, (LPWSTR)L"DefaultEasySet", &type, NULL, 0, &cb), (DWORD)ERROR_MORE_DATA);
    EXPECT_GT(cb, 1000u);
}

// A file never brings credentials: the importing printer keeps its own, and
// the printer's defaults hold none.
TEST(SettingsMove, CredentialsStayWithTheirPrinter) {
    XferRig r;
    ASSERT_TRUE(r.Ready());
    EditDevMode(r.a, [](OEMDEV* poem) {
        lstrcpyA(poem->szTDUserName, "alice");
        memcpy(poem->szTDUserKey, "\x11\x22\x33", 3);
        memcpy(poem->bySecPassword, "\x44\x55", 2);
        poem->nSecPasswordLen = 2;
        poem->bCollate = 1;
    });
    std::string file = r.File(L"\\cred.txt");
    ASSERT_EQ(r.exportFn(Narrow(r.a.name).c_str(), file.c_str()), 0u);

    ASSERT_EQ(r.importFn(Narrow(r.b.name).c_str(), file.c_str()), 0u);
    std::vector<BYTE> b = PrivatePart(SpoolerDevMode(r.b));
    ASSERT_EQ(b.size(), sizeof(OEMDEV));
    const OEMDEV* pb = (const OEMDEV*)b.data();
    EXPECT_EQ(pb->bCollate, 1) << "the settings came across";
    EXPECT_STREQ(pb->szTDUserName, "") << "the login did not";
    EXPECT_EQ(pb->nSecPasswordLen, 0);
    EXPECT_EQ(pb->szTDUserKey[0], 0);

    ASSERT_EQ(r.defaultFn(Narrow(r.b.name).c_str(), file.c_str()), 0u);
    std::vector<BYTE> def(sizeof(OEMDEV));
    DWORD type = 0, cb = 0;
    ASSERT_EQ(GetPrinterDataW(r.b.hPrinter, (LPWSTR)L"DefaultOEMDEV", &type, def.data(), (DWORD)def.size(), &cb), 0u);
    const OEMDEV* pd = (const OEMDEV*)def.data();
    EXPECT_EQ(pd->bCollate, 1);
    EXPECT_STREQ(pd->szTDUserName, "");
    EXPECT_EQ(pd->nSecPasswordLen, 0);
    EXPECT_EQ(pd->bySecPassword[0], 0);
    std::vector<BYTE> text(1 << 20);
    ASSERT_EQ(GetPrinterDataW(r.b.hPrinter, (LPWSTR)L"DefaultEasySet", &type, text.data(), (DWORD)text.size(), &cb),
              0u);
    std::wstring stored((const wchar_t*)text.data(), cb / 2);
    EXPECT_EQ(stored.find(L"alice"), std::wstring::npos) << "the default preset text carries no login either";
    EXPECT_NE(stored.find(L"bCollate=1"), std::wstring::npos);

    // The "Default" preset is built from that text under its own header.
    EASYSETREC* rec = CreateDefaultEasySetRec(r.b.hPrinter);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->bDefault, 1u);
    EXPECT_EQ(rec->Head.wFactory, 1);
    EXPECT_STREQ(rec->Head.szName, L"Default");
    std::wstring recText(rec->pszText, rec->Head.dwTextSize / 2);
    EXPECT_NE(recText.find(L"name=\"Default\""), std::wstring::npos);
    EXPECT_NE(recText.find(L"bCollate=1"), std::wstring::npos);
    FreeLocalIfSet(rec);
    EXPECT_EQ(CreateDefaultEasySetRec(r.a.hPrinter), nullptr) << "a printer without default settings has none";
}

// The exported file carries no login: the three login fields are written
// empty, whatever the printer's devmode holds.
TEST(SettingsMove, TheExportedFileHoldsNoLogin) {
    XferRig r;
    ASSERT_TRUE(r.Ready());
    EditDevMode(r.a, [](OEMDEV* poem) {
        lstrcpyA(poem->szTDUserName, "carol.login");
        lstrcpyA(poem->szTDUserKey, "KEY-4711-SECRET");
        lstrcpyA(poem->szTDSectionKey, "SECT-0815");
    });
    ASSERT_EQ(r.exportFn(Narrow(r.a.name).c_str(), r.File(L"\\login.txt").c_str()), 0u);
    std::vector<uint8_t> bytes = rig::ReadFileBytes(r.dir + L"\\login.txt");
    std::string text(bytes.begin(), bytes.end());
    for (const char* secret : {"carol", "4711", "0815"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " is in the file";
    for (const char* key : {"szTDUserName=\"\"\r\n", "szTDUserKey=\"\"\r\n", "szTDSectionKey=\"\"\r\n"})
        EXPECT_NE(text.find(key), std::string::npos) << key;
}

// The statically linked copy of the library, attached to the staged folder
// as the loaded one is, so that a test can replace its spooler calls.
struct InProcessLibrary {
    explicit InProcessLibrary(const rig::LoadedLibrary& lib) { LibraryAttach(lib.h); }
    ~InProcessLibrary() {
        SetXferSpoolerSeam(NULL);
        LibraryDetach();
    }
};

BOOL WINAPI OpenWithoutFullAccess(LPWSTR pszName, HANDLE* phPrinter, PRINTER_DEFAULTSW* pDefault) {
    if (pDefault && (pDefault->DesiredAccess & PRINTER_ACCESS_ADMINISTER)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return OpenPrinterW(pszName, phPrinter, pDefault);
}

// Without full access to the printer an import is refused before anything
// is written: the user's store and the printer stay as they were.
TEST(SettingsMove, WithoutFullAccessTheImportWritesNothing) {
    XferRig r;
    ASSERT_TRUE(r.Ready());
    r.ChangePrinterA();
    std::string file = r.File(L"\\a.txt");
    ASSERT_EQ(r.exportFn(Narrow(r.a.name).c_str(), file.c_str()), 0u);
    InProcessLibrary inProcess(r.lib);
    static const XFERSPOOLERSEAM seam = {OpenWithoutFullAccess, SetPrinterW};
    SetXferSpoolerSeam(&seam);
    Snapshot before = Take(r.b);
    EXPECT_EQ(ZAZODOV_SettingImport(Narrow(r.b.name).c_str(), file.c_str()), (DWORD)ZAZODOV_ERR_SETDEFAULT);
    EXPECT_TRUE(Take(r.b) == before) << "a refused import changed the printer or the user's store";
    SetXferSpoolerSeam(NULL);
    EXPECT_EQ(ZAZODOV_SettingImport(Narrow(r.b.name).c_str(), file.c_str()), 0u) << "with full access";
    EXPECT_TRUE(Take(r.b) != before);
}

// What each devmode level was given, private part only.
std::map<DWORD, std::vector<BYTE>> g_levels;
BOOL WINAPI RecordSetPrinter(HANDLE h, DWORD level, BYTE* pInfo, DWORD command) {
    if (level == 8 || level == 9) {
        DEVMODEW* pdm = level == 8 ? ((PRINTER_INFO_8W*)pInfo)->pDevMode : ((PRINTER_INFO_9W*)pInfo)->pDevMode;
        const BYTE* poem = (const BYTE*)pdm + pdm->dmSize;
        g_levels[level] = std::vector<BYTE>(poem, poem + sizeof(OEMDEV));
    }
    return SetPrinterW(h, level, pInfo, command);
}

// The printer's default for all users (level 8) never carries the login of
// the user who imports; that user's own default (level 9) keeps it.
TEST(SettingsMove, ThePrintersDefaultGetsNoImportersLogin) {
    XferRig r;
    ASSERT_TRUE(r.Ready());
    std::string file = r.File(L"\\a.txt");
    ASSERT_EQ(r.exportFn(Narrow(r.a.name).c_str(), file.c_str()), 0u);
    EditDevMode(r.b, [](OEMDEV* poem) {
        lstrcpyA(poem->szTDUserName, "dave");
        lstrcpyW(poem->szRecipientUserName, L"dave");
        poem->byRecipientPassword[0] = 0x5A;
        poem->nRecipientPasswordLen = 1;
    });

    InProcessLibrary inProcess(r.lib);
    static const XFERSPOOLERSEAM seam = {OpenPrinterW, RecordSetPrinter};
    SetXferSpoolerSeam(&seam);
    g_levels.clear();
    ASSERT_EQ(ZAZODOV_SettingImport(Narrow(r.b.name).c_str(), file.c_str()), 0u);
    ASSERT_EQ(g_levels.count(8), 1u);
    ASSERT_EQ(g_levels.count(9), 1u);
    const OEMDEV* p8 = (const OEMDEV*)g_levels[8].data();
    const OEMDEV* p9 = (const OEMDEV*)g_levels[9].data();
    EXPECT_STREQ(p9->szTDUserName, "dave") << "the user's own default keeps the user's login";
    EXPECT_EQ(p9->nRecipientPasswordLen, 1);
    EXPECT_STREQ(p8->szTDUserName, "");
    EXPECT_STREQ(p8->szRecipientUserName, L"");
    EXPECT_EQ(p8->nRecipientPasswordLen, 0);
    EXPECT_EQ(p8->byRecipientPassword[0], 0);
    EXPECT_EQ(p8->bCollate, p9->bCollate) << "the settings are the same";
}

// Texts of a settings file as lines, and back.
std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
    std::string s(bytes.begin() + 3, bytes.end());
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t crlf; (crlf = s.find("\r\n", at)) != std::string::npos; at = crlf + 2)
        lines.push_back(s.substr(at, crlf - at));
    return lines;
}
std::vector<uint8_t> Join(const std::vector<std::string>& lines, size_t n = (size_t)-1) {
    std::vector<uint8_t> out = {0xEF, 0xBB, 0xBF};
    for (size_t i = 0; i < lines.size() && i < n; i++) {
        out.insert(out.end(), lines[i].begin(), lines[i].end());
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}
bool IsNumber(const std::string& v) {
    size_t i = v[0] == '-' ? 1 : 0;
    return i < v.size() && v.find_first_not_of("0123456789", i) == std::string::npos;
}

// Every hostile file returns a code and leaves the printer byte for byte as
// it was; a changed file that is still a sound settings file may be taken.
struct HostileRig : XferRig {
    std::string good = File(L"\\good.txt"), bad = File(L"\\bad.txt");
    std::wstring badW = dir + L"\\bad.txt";
    std::vector<std::string> lines;
    std::string printerB = Narrow(b.name);
    Snapshot now;
    void SetUp() {
        ASSERT_TRUE(Ready());
        ChangePrinterA();
        ASSERT_EQ(exportFn(Narrow(a.name).c_str(), good.c_str()), 0u);
        lines = Lines(rig::ReadFileBytes(dir + L"\\good.txt"));
        ASSERT_GT(lines.size(), 100u);
        now = Take(b);
        ASSERT_FALSE(now.devmode.empty());
    }
    // bCompare 0 leaves the comparison with the printer to a later call.
    void Try(const std::vector<uint8_t>& bytes, const std::string& name, bool mustFail, DWORD want = 0,
             bool bCompare = true) {
        ASSERT_TRUE(rig::WriteFileBytes(badW, bytes));
        DWORD rc = importFn(printerB.c_str(), bad.c_str());
        if (want) EXPECT_EQ(rc, want) << name;
        if (mustFail) EXPECT_NE(rc, 0u) << name;
        if (rc != 0) {
            if (bCompare)
            EXPECT_TRUE(Take(b) == now) << name << " (code " << rc << ") changed the printer";
        } else {
            now = Take(b);
            ASSERT_EQ(PrivatePart(now.devmode).size(), sizeof(OEMDEV)) << name;
        }
    }
};

TEST(SettingsMove, FileCutAfterAnyLineIsRefused) {
    HostileRig r;
    r.SetUp();
    // Reading the printer back costs more than an import: it is compared
    // after every 25 cuts, so a change is found within them.
    for (size_t n = 0; n + 1 < r.lines.size(); n++)
        r.Try(Join(r.lines, n), "cut after line " + std::to_string(n), true, 0,
              n % 25 == 24 || n + 2 == r.lines.size());
}

TEST(SettingsMove, HostileValuesLeaveThePrinterAsItWas) {
    HostileRig r;
    r.SetUp();
    const std::vector<std::string>& lines = r.lines;
    // Each section with every number, then every text, replaced, and the
    // section once more at the end.
    const char* const numbers[] = {"-1", "0", "2147483648", "1234567890123456789012345678901234567890"};
    const std::string longText = "\"" + std::string(10000, 'W') + "\"";
    std::vector<size_t> heads;
    for (size_t i = 0; i < lines.size(); i++)
        if (!lines[i].empty() && lines[i][0] == '[') heads.push_back(i);
    heads.push_back(lines.size());
    for (size_t s = 0; s + 1 < heads.size(); s++) {
        for (const char* number : numbers) {
            std::vector<std::string> v = lines;
            for (size_t i = heads[s] + 1; i < heads[s + 1]; i++) {
                size_t eq = v[i].find('=');
                if (eq != std::string::npos && IsNumber(v[i].substr(eq + 1))) v[i] = v[i].substr(0, eq + 1) + number;
            }
            r.Try(Join(v), lines[heads[s]] + " numbers " + number, false);
        }
        std::vector<std::string> v = lines;
        for (size_t i = heads[s] + 1; i < heads[s + 1]; i++) {
            size_t eq = v[i].find('=');
            if (eq != std::string::npos && v[i][eq + 1] == '"') v[i] = v[i].substr(0, eq + 1) + longText;
        }
        r.Try(Join(v), lines[heads[s]] + " long texts", false);
        v = lines;
        v.insert(v.end(), lines.begin() + heads[s], lines.begin() + heads[s + 1]);
        r.Try(Join(v), lines[heads[s]] + " repeated", true, ZAZODOV_ERR_READFILE);
    }
}

TEST(SettingsMove, FilesOfAnotherKindAreRefused) {
    HostileRig r;
    r.SetUp();
    const std::vector<std::string>& lines = r.lines;
    std::vector<uint8_t> utf16 = {0xFF, 0xFE};
    for (uint8_t c : Join(lines)) {
        utf16.push_back(c);
        utf16.push_back(0);
    }
    r.Try(utf16, "UTF-16 file", true);
    std::vector<uint8_t> binary(4096);
    for (size_t i = 0; i < binary.size(); i++) binary[i] = (uint8_t)(i * 37 + 11);
    r.Try(binary, "binary file", true);
    std::vector<std::string> v = lines;
    for (std::string& l : v)
        if (l.rfind("model=", 0) == 0) l = "model=\"Another Driver\"";
    r.Try(Join(v), "another driver", true, ZAZODOV_ERR_DRIVER);
    v = lines;
    for (std::string& l : v)
        if (l.rfind("language=", 0) == 0) l = "language=\"xx-YY\"";
    r.Try(Join(v), "another language", true, ZAZODOV_ERR_LANGUAGE);
    // Tens of thousands of empty sections are refused at once, not after
    // comparing every pair of their names.
    v = lines;
    for (int i = 0; i < 40000; i++) v.push_back("[S" + std::to_string(i) + "]");
    DWORD cpu = rig::ThreadCpuMs();
    r.Try(Join(v), "40,000 sections", true, ZAZODOV_ERR_READFILE);
    EXPECT_LT(rig::ThreadCpuMs() - cpu, 3000u) << "40,000 sections";
    std::vector<uint8_t> huge = Join(lines);
    huge.resize(17u * 1024 * 1024, ';');
    r.Try(huge, "17 MiB file", true, ZAZODOV_ERR_READFILE);

    // Arguments: a path longer than MAX_PATH, a missing file, no printer.
    std::string longPath = "C:\\" + std::string(MAX_PATH, 'p') + ".txt";
    EXPECT_EQ(r.importFn(r.printerB.c_str(), longPath.c_str()), (DWORD)ZAZODOV_ERR_READFILE);
    EXPECT_EQ(r.exportFn(r.printerB.c_str(), longPath.c_str()), (DWORD)ZAZODOV_ERR_WRITEFILE);
    EXPECT_EQ(r.defaultFn(r.printerB.c_str(), longPath.c_str()), (DWORD)ZAZODOV_ERR_READFILE);
    EXPECT_EQ(r.importFn(r.printerB.c_str(), r.File(L"\\missing.txt").c_str()), (DWORD)ZAZODOV_ERR_READFILE);
    EXPECT_EQ(r.importFn("ZQ8170 No Such Printer", r.good.c_str()), (DWORD)ZAZODOV_ERR_OPENPRINTER);
    EXPECT_EQ(r.importFn(NULL, r.good.c_str()), (DWORD)ZAZODOV_ERR_OPENPRINTER);
    EXPECT_TRUE(Take(r.b) == r.now);
}

}  // namespace
