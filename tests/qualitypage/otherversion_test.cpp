// The Other and Version pages in the host's document sheets: the Other
// page's switches in the devmode after OK, the spreadsheet job control kept
// per user and never changed from an application, the e-mail address
// checked when the page is left and cut to what the devmode holds, and the
// driver's versions on the Version page and in the version dialog.
#include "tests/qualitypage/qualityrig.h"

#include <cstring>

#include "core/devmode/devmode.h"
#include "exports/diag.h"

using namespace qualitypage_test;

namespace {

constexpr WORD kOther = IDD_OTHER;
const wchar_t kMaker[] = L"TESSIN DELVARO";

class OtherPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ Other Pages", 0); }
    static void TearDownTestSuite() { delete p; }
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        ASSERT_NE(p->host.h, nullptr);
    }
    static Printer* p;
};
Printer* OtherPages::p;

HWND CurrentPage(const rig::Sheet& s) { return (HWND)SendMessageW(s.hwnd, PSM_GETCURRENTPAGEHWND, 0, 0); }

TEST_F(OtherPages, SwitchesReachTheDevmodeAfterOk) {
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kOther);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(page, IDC_OVERLAYFORPPT), L"Remove white backgrounds of slide overlays");
    EXPECT_TRUE(Checked(page, IDC_OVERLAYFORPPT)) << "the model removes them";
    EXPECT_EQ(Text(page, IDC_EXCELJOBCTRL), L"Control spreadsheet jobs in the printer");
    EXPECT_EQ(Text(page, IDC_EMAILNOTIFY), L"Send an e-mail when the job is done");
    EXPECT_FALSE(Enabled(page, IDC_EMAILADDRESS)) << "no address without notification";
    ChangeCounter changes(s.hwnd);
    Click(page, IDC_OVERLAYFORPPT);
    Click(page, IDC_EMAILNOTIFY);
    EXPECT_TRUE(Enabled(page, IDC_EMAILADDRESS));
    EXPECT_EQ(changes.count, 2);
    Type(page, IDC_EMAILADDRESS, L"anna@example.com");
    ASSERT_TRUE(s.Ok());
    const OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bPPTRmvWhiteBkg, 0);
    EXPECT_EQ(d.bEmailNotify, 1);
    EXPECT_STREQ(d.szEmailAddress, "anna@example.com");
}

// The test program is not the printers folder: the switch cannot be
// changed, Default leaves it, and applying keeps the user's stored choice.
TEST_F(OtherPages, SpreadsheetJobControlIsTheUsersAndNotAnApplications) {
    for (DWORD stored : {1u, 0u}) {
        SCOPED_TRACE(stored);
        wchar_t key[520];
        ASSERT_TRUE(MakePrinterUserKeyPath(p->printer.hPrinter, kMaker, key, 520));
        HKEY h = NULL;
        ASSERT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, key, &h), ERROR_SUCCESS);
        RegCloseKey(h);
        ASSERT_TRUE(WriteExcelJobCtrl(p->printer.hPrinter, stored, kMaker));
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kOther);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Enabled(page, IDC_EXCELJOBCTRL));
        EXPECT_EQ(Checked(page, IDC_EXCELJOBCTRL), stored == 1);
        Click(page, IDC_DEFAULT);
        EXPECT_EQ(Checked(page, IDC_EXCELJOBCTRL), stored == 1);
        ASSERT_TRUE(s.Ok());
        DWORD v = 7;
        ASSERT_TRUE(ReadExcelJobCtrl(p->printer.hPrinter, &v, kMaker));
        EXPECT_EQ(v, stored);
    }
}

TEST_F(OtherPages, AnAddressThatCannotBeUsedKeepsTheUserOnThePage) {
    struct Case {
        bool notify;
        const wchar_t* address;
        const wchar_t* refusal;   // NULL: the page may be left
    } cases[] = {
        {true, L"", L"A required entry has been left empty."},
        {false, L"", nullptr},
        {false, L"a@b", nullptr},
        {true, L"anna@example.com", nullptr},
        {false, L"@example.com", L"The e-mail address is not valid."},
        {false, L"anna@", L"The e-mail address is not valid."},
        {false, L"an@na@example.com", L"The e-mail address is not valid."},
        {false, L"anna.example.com", L"The e-mail address is not valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notify << " " << c.address);
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kOther);
        ASSERT_NE(page, nullptr);
        if (c.notify) Click(page, IDC_EMAILNOTIFY);
        Type(page, IDC_EMAILADDRESS, c.address);
        rig::MessageBoxAnswer ok(IDOK);
        SendMessageW(s.hwnd, PSM_SETCURSEL, 0, 0);
        rig::Pump();
        if (c.refusal) {
            ASSERT_EQ(ok.texts.size(), 1u);
            EXPECT_NE(ok.texts[0].find(c.refusal), std::wstring::npos) << ok.texts[0].c_str();
            EXPECT_EQ(CurrentPage(s), page) << "the page was not left";
            // The page puts the focus into the address; under the test's
            // desktop the sheet is not the active window, so it is not
            // checked here.
        } else {
            EXPECT_TRUE(ok.texts.empty());
            EXPECT_NE(CurrentPage(s), page);
        }
        s.Cancel();
    }
}

// 200 bytes pasted keep the first 128: the devmode's field and its end.
TEST_F(OtherPages, AnOverlongAddressIsCutToWhatTheDevmodeHolds) {
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kOther);
    ASSERT_NE(page, nullptr);
    Click(page, IDC_EMAILNOTIFY);
    std::wstring longText(190, L'x');
    longText += L"@example";
    ChangeCounter changes(s.hwnd);
    Type(page, IDC_EMAILADDRESS, longText.c_str());
    EXPECT_EQ(Text(page, IDC_EMAILADDRESS), longText.substr(0, 128));
    EXPECT_GE(changes.count, 1);
}

TEST_F(OtherPages, TheVersionPageAndDialogShowTheModelsVersions) {
    WUDXSTARTUPINFO info = {};
    info.cbSize = sizeof(info);
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    auto get = (PFN_GetStartupInfo)(void*)GetProcAddress(GetModuleHandleW(L"WUDX4QEU.DLL"), "Diag_GetStartupInfo");
    ASSERT_TRUE(get && get(&info));
    std::wstring qnv = std::wstring(info.szBasicVersion) + L"." + info.szUISetupVersion + L"." +
                       info.szLocalizeVersion + L"." + info.szCmdVersion + L"." + info.szCstVersion;
    std::wstring list = std::wstring(L"Core version\t: 2.03.20\r\nSub version\t: 1.0.0\r\nDescription files\t: ") + qnv;
    std::wstring line = std::wstring(L"Driver version ") + info.szDriverVersion;
    wchar_t driver[260] = {0};
    DWORD cb = 0;
    GetPrinterDriverW(p->printer.hPrinter, NULL, 1, NULL, 0, &cb);
    std::vector<BYTE> buf(cb + 2);
    ASSERT_TRUE(GetPrinterDriverW(p->printer.hPrinter, NULL, 1, buf.data(), cb, &cb));
    lstrcpynW(driver, ((DRIVER_INFO_1W*)buf.data())->pName, 260);

    auto check = [&](HWND w) {
        EXPECT_EQ(Text(w, IDC_VER_DRIVERNAME), driver);
        EXPECT_EQ(Text(w, IDC_VER_VERSIONLINE), line);
        EXPECT_EQ(Text(w, IDC_VER_LIST), list);
        EXPECT_EQ(Text(w, IDC_VER_NOTE2), L"Copyright TESSIN DELVARO");
    };
    HWND version = s.Page(IDD_VERSION);
    ASSERT_NE(version, nullptr);
    check(version);
    HWND other = s.Page(kOther);
    NextDialog next([&](HWND dlg) {
        check(dlg);
        EXPECT_EQ(Text(dlg, IDC_VER_CLOSE), L"Close");
        Click(dlg, IDC_VER_CLOSE);
    });
    Click(other, IDC_VERSIONINFO_BUTTON);
    EXPECT_TRUE(next.ran);
}

}  // namespace
