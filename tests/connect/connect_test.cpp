// The connection to the device's web service against the client stand-in:
// start-up, logins with the devmode's credentials as UTF-8, the queries,
// the device options the answer names, and connections that overlap.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>

#include "core/core.h"
#include "core/ciphers/encinfo.h"
#include "core/model/devoptionlist.h"
#include "device/devconnect.h"
#include "device/msfieldareas.h"
#include "exports/startup.h"
#include "tests/support/rig.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"

namespace {

struct Connection : ::testing::Test {
    static rig::StagedFolder* folder;
    static HMODULE staged;
    rig::DeviceScenarios scn;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull);
        staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        LibraryAttach(staged);
    }
    static void TearDownTestSuite() {
        LibraryDetach();
        FreeLibrary(staged);
        delete folder;
    }
    // A devmode with a named user whose password is stored enciphered.
    static OEMDEV Dev(const wchar_t* user, const char* password) {
        OEMDEV d = g_DefaultOEMDev;
        d.nUserAuthType = 2;
        lstrcpynW(d.szRecipientUserName, user, 81);
        ZeroMemory(d.byRecipientPassword, sizeof(d.byRecipientPassword));
        lstrcpynA((char*)d.byRecipientPassword, password, 81);
        d.nRecipientPasswordLen = (SHORT)EncryptUIPassword(NULL, d.byRecipientPassword, 81);
        return d;
    }
    static int Row(const char* keyword) {
        for (int i = 0; g_DeviceOptionList && g_DeviceOptionList[i].hdr.szKeyword[0]; i++)
            if (strcmp(g_DeviceOptionList[i].hdr.szKeyword, keyword) == 0) return i;
        return -1;
    }
};
rig::StagedFolder* Connection::folder;
HMODULE Connection::staged;

TEST_F(Connection, StartupReadsTheCapabilityAndCleanupEndsEverything) {
    CRVXSESSION* s = CRVX_StartupAndGetAuth(NULL, "answering.test");
    ASSERT_TRUE(s);
    EXPECT_EQ(CRVX_GetAuthType(s), DEVAUTH_SERVER);
    EXPECT_EQ(GetAccountTrackType(s), DEVACCT_ACCOUNTPASSWORD);
    EXPECT_EQ(s->wPort, 8080);
    CRVX_Cleanup(s);
    auto check = scn.Calls("CRVXConfigurationCheck");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(rig::JournalField(check[0], "version"), "31.07");
    EXPECT_EQ(rig::JournalField(scn.Calls("CRVXAccessInit")[0], "port"), "8080");
    EXPECT_EQ(scn.Calls("CRVXAccessEnd").size(), 1u);
}

TEST_F(Connection, NoDeviceNoAddressOrAnIncompleteClientGiveNoConnection) {
    DWORD t0 = GetTickCount();
    EXPECT_EQ(CRVX_StartupAndGetAuth(NULL, "unreachable.test"), nullptr);
    EXPECT_LT(GetTickCount() - t0, 1000u);
    EXPECT_EQ(CRVX_StartupAndGetAuth(NULL, ""), nullptr);
    EXPECT_EQ(CRVX_StartupAndGetAuth(NULL, NULL), nullptr);
    EXPECT_TRUE(scn.Calls("CRVXAccessInit").empty());
    // The client lacking one function is never called.
    CopyFileW(rig::SimFile(L"webclient-short\\WUDX4QEO.DLL").c_str(), folder->Path(L"WUDX4QEO.DLL").c_str(), FALSE);
    scn.ClearJournal();
    EXPECT_EQ(CRVX_StartupAndGetAuth(NULL, "answering.test"), nullptr);
    EXPECT_TRUE(scn.Journal().empty());
    CopyFileW(rig::SimFile(L"webclient-full\\WUDX4QEO.DLL").c_str(), folder->Path(L"WUDX4QEO.DLL").c_str(), FALSE);
}

TEST_F(Connection, EndingOneConnectionLeavesAnotherWorking) {
    CRVXSESSION* a = CRVX_StartupAndGetAuth(NULL, "answering.test");
    CRVXSESSION* b = CRVX_StartupAndGetAuth(NULL, "answering.test");
    ASSERT_TRUE(a && b);
    CRVX_Cleanup(a);
    BYTE enc[64];
    ASSERT_TRUE(GetDevEncryptionSetting(b, enc));
    EXPECT_STREQ((char*)enc, "UserDefined");
    EXPECT_EQ(GetEncryptionKeyState((char*)enc), 2);
    CRVX_Cleanup(b);
}

TEST_F(Connection, CredentialsReachTheDeviceAsUtf8) {
    // Characters of no single code page, and ones of the ANSI page.
    const wchar_t* users[] = {L"J\u00fcrgen Gr\u00f6\u00dfe", L"\u0141ukasz \u65e5\u672c \u0416"};
    const char* utf8[] = {"J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e", "\xC5\x81ukasz \xE6\x97\xA5\xE6\x9C\xAC \xD0\x96"};
    for (int i = 0; i < 2; i++) {
        scn.ClearJournal();
        OEMDEV d = Dev(users[i], i == 0 ? "p\xE4ssw\xF6rd" : "any-user-password");
        CRVXSESSION* s = CRVX_Hidden_StartupAndConnect(NULL, &d, "answering.test", FALSE);
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->bLoggedIn) << i;
        CRVX_Cleanup(s);
        auto logins = scn.Calls("CRVXLogin");
        ASSERT_EQ(logins.size(), 1u);
        std::string enc;
        EXPECT_EQ(rig::JournalBytes(rig::JournalField(logins[0], "user"), &enc), utf8[i]);
        EXPECT_EQ(enc, "utf8");
        EXPECT_EQ(rig::JournalField(logins[0], "mode"), "2");
        // The stored password stays enciphered in the devmode.
        EXPECT_EQ(std::string((char*)d.byRecipientPassword, 81).find("any-user"), std::string::npos);
    }
    EXPECT_EQ(rig::JournalBytes(rig::JournalField(scn.Calls("CRVXLogin")[0], "password")), "any-user-password");
}

TEST_F(Connection, AnAccountOnlyLoginComesFirstAndARefusalIsReported) {
    OEMDEV d = Dev(L"alice", "secret");
    lstrcpyA(d.szDepartmentName, "1234");
    lstrcpyA((char*)d.byDepartmentPassword, "5678");
    d.nDepartmentPasswordLen = (SHORT)EncryptUIPassword(NULL, d.byDepartmentPassword, 73);
    CRVXSESSION* s = CRVX_StartupAndConnect(NULL, NULL, &d, "answering.test", FALSE);
    ASSERT_TRUE(s);
    CRVX_Cleanup(s);
    auto logins = scn.Calls("CRVXLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(rig::JournalBytes(rig::JournalField(logins[0], "user")), "");
    EXPECT_EQ(rig::JournalBytes(rig::JournalField(logins[0], "dept")), "1234");
    // A device that refuses: the message, and no connection left open.
    scn.ClearJournal();
    rig::MessageBoxAnswer box(IDOK);
    EXPECT_EQ(CRVX_StartupAndConnect(NULL, NULL, &d, "refusing.test", FALSE), nullptr);
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_NE(box.texts[0].find(L"refused the login"), std::wstring::npos) << box.texts[0];
    EXPECT_EQ(scn.Calls("CRVXAccessEnd").size(), 1u);
    char szDetail[260];
    EXPECT_EQ(CRVX_TestLogin(NULL, &d, NULL, "refusing.test", szDetail, sizeof(szDetail)), CRVX_FAIL_DETAIL);
    EXPECT_STREQ(szDetail, "AuthIllegalAccount");
    EXPECT_EQ(CRVX_TestLogin(NULL, &d, NULL, "unreachable.test", szDetail, sizeof(szDetail)), 1u);
}

TEST_F(Connection, TheDeviceNamesItsAuthenticationOptions) {
    int auth = Row("DevUserAuthentication"), acct = Row("DevAccountTrack");
    ASSERT_GE(auth, 0);
    ASSERT_GE(acct, 0);
    DEVOPTION o = g_DefaultDevOption;
    BOOL changed = FALSE;
    ASSERT_TRUE(CRVX_GetAuthDevOption(NULL, "answering.test", &o, &changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(IsDevOptionSelectedInList(&o, g_DeviceOptionList, "DevUserAuthentication", "DevUserAuthentic_GeneralSV"));
    EXPECT_TRUE(IsDevOptionSelectedInList(&o, g_DeviceOptionList, "DevAccountTrack", "DevAccountTrack_Ena"));
    ASSERT_TRUE(CRVX_GetAuthDevOption(NULL, "answering.test", &o, &changed));
    EXPECT_FALSE(changed);
    // Texts the model does not know, damaged texts, no device: nothing changes.
    for (const char* addr : {"unknownchoice.test", "damaged.test", "unreachable.test"}) {
        DEVOPTION before = g_DefaultDevOption, after = before;
        EXPECT_FALSE(CRVX_GetAuthDevOption(NULL, addr, &after, &changed)) << addr;
        EXPECT_EQ(memcmp(&before, &after, sizeof(after)), 0) << addr;
    }
    BYTE enc[64];
    BOOL read = FALSE;
    OEMDEV d = Dev(L"alice", "secret");
    ASSERT_TRUE(CRVX_GetEncryption(NULL, NULL, "answering.test", &o, &d, &read, enc));
    EXPECT_TRUE(read);
    EXPECT_STREQ((char*)enc + 32, "Sim-Key-2024");
}

TEST_F(Connection, MiddleServerFieldsGoAsTheDeviceReadsThem) {
    OEMDEV d = g_DefaultOEMDev;
    d.wMSFieldCount = 12;
    for (int i = 0; i < 10; i++) wsprintfA(d.MSFields[i].szFieldName, "f%d", i);
    auto put = [&](int i, const MSAREA& a, const char* text) {
        BYTE* f = (BYTE*)&d.MSFields[i];
        BYTE buf[120] = {};
        lstrcpyA((char*)buf, text);
        SHORT n = (SHORT)EncryptUIField(NULL, buf, a.cb);
        memcpy(f + a.off, buf, a.cb);
        memcpy(f + a.lenOff, &n, 2);
    };
    const BYTE types[3] = {1, 2, 3};
    const char* texts[3] = {"Room 7", "0042", "0"};
    for (int i = 0; i < 3; i++) {
        MSAREA a;
        d.MSFields[i].nFieldType = types[i];
        ASSERT_TRUE(ValueArea(types[i], &a));
        put(i, a, texts[i]);
    }
    d.MSFields[3].nFieldType = 4;
    ((BYTE*)&d.MSFields[3])[34] = 4;
    const char* parts[7] = {"2026", "12", "29", "9", "5", "9", "30"};
    for (int k = 0; k < 7; k++) put(3, kDateAreas[k], parts[k]);
    d.MSFields[4].nFieldType = 7;
    CRVXFIELDLIST* l = BuildLoginFieldList(NULL, &d);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->nCount, 10);
    EXPECT_STREQ(l->Fields[0].pszValues[0], "Room 7");
    EXPECT_STREQ(l->Fields[1].pszValues[0], "42");
    EXPECT_STREQ(l->Fields[2].pszValues[0], "false");
    EXPECT_STREQ(l->Fields[3].pszValues[0], "2026,12,29,09,05,+9,30");
    EXPECT_EQ(l->Fields[4].nValues, 0);
    FreeLoginFieldList(l);
    d.wMSFieldCount = 0;
    l = BuildLoginFieldList(NULL, &d);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->nCount, 0);
    FreeLoginFieldList(l);
}

}  // namespace
