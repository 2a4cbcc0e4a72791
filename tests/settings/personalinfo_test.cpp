// Personal job data from an initialisation file into a printer's user
// default devmode and the user's authentication record.
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "settings/zazodov.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

typedef DWORD(WINAPI* PFN_Xfer)(const char*, const char*);

std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += (char)c;
    return s;
}

struct PersonalRig {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataFull};
    rig::TestPrinter printer{L"ZQ8170 Personal Info", folder};
    rig::LoadedLibrary lib{folder};
    std::wstring dir = rig::MakeTempDir(L"zqp");
    PFN_Xfer import = lib.Get<PFN_Xfer>("ZAZODOV_PersonalInfoImport");
    ~PersonalRig() { rig::RemoveTree(dir); }
    DWORD Import(const std::string& body) {
        std::string text = "[PersonalInfo]\r\n" + body;
        rig::WriteFileBytes(dir + L"\\p.ini", std::vector<uint8_t>(text.begin(), text.end()));
        return import(Narrow(printer.name).c_str(), Narrow(dir + L"\\p.ini").c_str());
    }
    OEMDEV Dev() {
        DEVMODEW* pdm = NULL;
        OEMDEV* poem = NULL;
        OEMDEV out;
        memset(&out, 0, sizeof(out));
        if (ReadPrinterDevMode(printer.hPrinter, printer.name.c_str(), &pdm, &poem) == ZAZODOV_OK)
            out = *poem;
        FreeMemSettings(pdm);
        return out;
    }
};

TEST(PersonalInfo, ValuesGoIntoTheUsersDevmodeWithPasswordsEncrypted) {
    PersonalRig r;
    ASSERT_TRUE(r.printer.hPrinter && r.import);
    ASSERT_EQ(r.Import("TDUserName=alice\r\nTDUserKey=s3cret+pw\r\nTDSectionName=SALES\r\nTDSectionKey=1234\r\n"
                       "ServerSetting=3\r\n"),
              0u);
    OEMDEV d = r.Dev();
    EXPECT_EQ(d.nUserAuthType, 1);
    EXPECT_STREQ(d.szRecipientUserName, L"alice");
    EXPECT_GT(d.nRecipientPasswordLen, 0);
    EXPECT_EQ(std::string((char*)d.byRecipientPassword, 9).find("s3cret"), std::string::npos)
        << "the password is stored encrypted";
    EXPECT_EQ(d.bUserAuthentication, 1);
    EXPECT_STREQ(d.szDepartmentName, "SALES");
    EXPECT_GT(d.nDepartmentPasswordLen, 0);
    EXPECT_EQ(d.bAccountTracking, 1);
    EXPECT_EQ(d.nServerSetting, 3);

    // A bad value gives 14 and is not taken; the others still are.
    EXPECT_EQ(r.Import("ServerSetting=21\r\nTDSectionName=MARKET\r\n"), (DWORD)ZAZODOV_ERR_VALUE);
    d = r.Dev();
    EXPECT_EQ(d.nServerSetting, 3);
    EXPECT_STREQ(d.szDepartmentName, "MARKET");
    EXPECT_EQ(r.Import("ServerSetting=0\r\n"), (DWORD)ZAZODOV_ERR_VALUE);
    EXPECT_EQ(r.Import("TDSectionName=NINECHARS\r\n"), (DWORD)ZAZODOV_ERR_VALUE) << "longer than 8";
    EXPECT_STREQ(r.Dev().szDepartmentName, "MARKET");

    // Keys match whole: an abbreviation is not the key.
    EXPECT_EQ(r.Import("Server=5\r\nServerSettingX=6\r\n"), 0u);
    EXPECT_EQ(r.Dev().nServerSetting, 3);

    // "Public" without a password turns user authentication on.
    EXPECT_EQ(r.Import("TDUserName=Public\r\n"), 0u);
    d = r.Dev();
    EXPECT_EQ(d.nUserAuthType, 0);
    EXPECT_EQ(d.bUserAuthentication, 1);

    ASSERT_EQ(r.Import("TDUserName=bob\r\n"), 0u);
    d = r.Dev();
    EXPECT_EQ(d.bUserAuthentication, 1) << "a user without a password line leaves the switch";
    EXPECT_STREQ(d.szRecipientUserName, L"bob");

    EXPECT_EQ(r.import(Narrow(r.printer.name).c_str(), Narrow(r.dir + L"\\none.ini").c_str()),
              (DWORD)ZAZODOV_ERR_READFILE);
    EXPECT_EQ(r.import("ZQ8170 No Such Printer", Narrow(r.dir + L"\\p.ini").c_str()), (DWORD)ZAZODOV_ERR_OPENPRINTER);
}

// A line with an empty value counts as present: a public user with an empty
// password line turns user authentication on, a department with one takes
// the switch from the stored password.
TEST(PersonalInfo, EmptyPasswordLinesStillSetTheSwitches) {
    PersonalRig r;
    ASSERT_TRUE(r.printer.hPrinter && r.import);
    DEVMODEW* pdm = NULL;
    OEMDEV* poem = NULL;
    ASSERT_EQ(ReadPrinterDevMode(r.printer.hPrinter, r.printer.name.c_str(), &pdm, &poem), (DWORD)ZAZODOV_OK);
    poem->bUserAuthentication = 0;
    poem->bAccountTracking = 1;
    poem->nDepartmentPasswordLen = 0;
    PRINTER_INFO_9W pi9 = {pdm};
    ASSERT_TRUE(SetPrinterW(r.printer.hPrinter, 9, (BYTE*)&pi9, 0));
    FreeMemSettings(pdm);

    ASSERT_EQ(r.Import("TDUserName=Public\r\nTDUserKey=\r\nTDSectionName=SALES\r\nTDSectionKey=\r\n"), 0u);
    OEMDEV d = r.Dev();
    EXPECT_EQ(d.nUserAuthType, 0);
    EXPECT_EQ(d.bUserAuthentication, 1) << "public user with an empty password line";
    EXPECT_STREQ(d.szDepartmentName, "SALES");
    EXPECT_EQ(d.bAccountTracking, 0) << "a department without a stored password";
}

}  // namespace
