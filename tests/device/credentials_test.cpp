// The user's authentication record in the registry and the credential
// encryption with per-printer key material, against a real printer.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>
#include <string>
#include <vector>

#include "device/authreg.h"
#include "core/ciphers/encinfo.h"
#include "framework/framework.h"
#include "tests/device/cipher_fixture.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 Credentials";
const wchar_t kMaker[] = L"TESSIN DELVARO";

struct Credentials : cipherfix::KeyFixture {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    UIENCRYPTINFO saved;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(kPrinter, *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    HANDLE h() const { return printer->hPrinter; }
    void SetUp() override {
        cipherfix::KeyFixture::SetUp();
        ASSERT_TRUE(h()) << "test printer not installed";
        saved = g_UIEncryptInfo;
    }
    void TearDown() override {
        g_UIEncryptInfo = saved;
        cipherfix::KeyFixture::TearDown();
    }
    void ClearUserKeys() {
        WCHAR drv[MAX_PATH];
        ASSERT_TRUE(GetPrnDriverName(h(), drv, MAX_PATH));
        RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\" + std::wstring(kMaker) + L"\\" + drv + L"\\" + kPrinter).c_str());
    }
    std::string RoundTrip(const std::string& plain, DWORD cbBuf, DWORD* pcbCipher) {
        std::vector<BYTE> buf(cbBuf, 0);
        memcpy(buf.data(), plain.data(), plain.size());
        *pcbCipher = EncryptUIPassword(h(), buf.data(), cbBuf);
        if (!*pcbCipher) return "<not encrypted>";
        DWORD n = DecryptUIPassword(h(), buf.data(), *pcbCipher, cbBuf);
        return std::string((char*)buf.data(), n);
    }
};
rig::StagedFolder* Credentials::folder;
rig::TestPrinter* Credentials::printer;

TEST_F(Credentials, NothingStoredGivesAnEmptyPublicUserWithServerOne) {
    ClearUserKeys();
    OEMDEV dev;
    FillMemory(&dev, sizeof(dev), 0x5A);
    EXPECT_EQ(LoadAuthRegInfo(h(), kMaker, &dev), 0);
    EXPECT_EQ(dev.nUserAuthType, 0);
    EXPECT_EQ(dev.szRecipientUserName[0], 0);
    EXPECT_EQ(dev.nRecipientPasswordLen, 0);
    EXPECT_EQ(dev.nDepartmentPasswordLen, 0);
    EXPECT_EQ(dev.nSecPasswordLen, 0);
    EXPECT_EQ(dev.nServerSetting, 1);
    for (BYTE b : dev.byRecipientPassword) ASSERT_EQ(b, 0) << "no byte of an older password stays";
    for (BYTE b : dev.bySecPassword) ASSERT_EQ(b, 0);
}

TEST_F(Credentials, SaveThenLoadReproducesEveryMirroredField) {
    ClearUserKeys();
    OEMDEV dev;
    ZeroMemory(&dev, sizeof(dev));
    dev.nUserAuthType = 1;
    lstrcpyW(dev.szRecipientUserName, L"user \u00e9");
    for (int i = 0; i < 81; i++) dev.byRecipientPassword[i] = (BYTE)(i * 3 + 1);
    dev.nRecipientPasswordLen = 81;
    lstrcpyA(dev.szDepartmentName, "ABCDEFGH");
    for (int i = 0; i < 16; i++) dev.byDepartmentPassword[i] = (BYTE)(0xF0 - i);
    dev.nDepartmentPasswordLen = 16;
    dev.nServerSetting = -1;
    dev.nSecPasswordLen = 0;
    ASSERT_EQ(SaveAuthRegInfo(h(), kMaker, &dev), 1);
    OEMDEV back;
    FillMemory(&back, sizeof(back), 0x77);
    ASSERT_EQ(LoadAuthRegInfo(h(), kMaker, &back), 1);
    EXPECT_EQ(back.nUserAuthType, 1);
    EXPECT_EQ(std::wstring(back.szRecipientUserName), L"user \u00e9");
    EXPECT_EQ(back.nRecipientPasswordLen, 81) << "a cipher text of exactly 81 bytes";
    EXPECT_EQ(memcmp(back.byRecipientPassword, dev.byRecipientPassword, 81), 0);
    EXPECT_STREQ(back.szDepartmentName, "ABCDEFGH");
    EXPECT_EQ(back.nDepartmentPasswordLen, 16);
    EXPECT_EQ(memcmp(back.byDepartmentPassword, dev.byDepartmentPassword, 73), 0) << "cleared past the length";
    EXPECT_EQ(back.nServerSetting, -1);
    EXPECT_EQ(back.nSecPasswordLen, 0);
    // Clearing a password: the whole field is cleared, not only its start.
    dev.nDepartmentPasswordLen = 2;
    ASSERT_EQ(SaveAuthRegInfo(h(), kMaker, &dev), 1);
    ASSERT_EQ(LoadAuthRegInfo(h(), kMaker, &back), 1);
    EXPECT_EQ(back.nDepartmentPasswordLen, 2);
    for (int i = 2; i < 73; i++) ASSERT_EQ(back.byDepartmentPassword[i], 0) << "byte " << i;
}

TEST_F(Credentials, OversizedStoredPasswordIsNotTaken) {
    OEMDEV dev;
    ZeroMemory(&dev, sizeof(dev));
    ASSERT_EQ(SaveAuthRegInfo(h(), kMaker, &dev), 1);
    WCHAR drv[MAX_PATH];
    GetPrnDriverName(h(), drv, MAX_PATH);
    std::wstring key = L"Software\\" + std::wstring(kMaker) + L"\\" + drv + L"\\" + kPrinter + L"\\Authentication";
    HKEY hKey;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    BYTE big[82];
    FillMemory(big, sizeof(big), 1);
    RegSetValueExW(hKey, L"UserPass", 0, REG_BINARY, big, sizeof(big));
    RegCloseKey(hKey);
    EXPECT_EQ(LoadAuthRegInfo(h(), kMaker, &dev), 0);
    EXPECT_EQ(dev.nRecipientPasswordLen, 0);
}

TEST_F(Credentials, DesKeepsPasswordsWithPlusSigns) {
    g_UIEncryptInfo = {UIENC_DES, 1, 1};
    DWORD cb = 0;
    EXPECT_EQ(RoundTrip("secret", 73, &cb), "secret");
    EXPECT_EQ(cb, 72u);
    EXPECT_EQ(RoundTrip("a+b+c", 73, &cb), "a+b+c") << "only the filling at the end is removed";
    EXPECT_EQ(RoundTrip(std::string(70, 'x'), 73, &cb), std::string(64, 'x'));
    EXPECT_EQ(RoundTrip("short buffer", 71, &cb), "<not encrypted>");
}

TEST_F(Credentials, AesLengthsAndBufferLimits) {
    g_UIEncryptInfo = {UIENC_AES, 1, 1};
    DWORD cb = 0;
    EXPECT_EQ(RoundTrip(std::string(15, 'p'), 73, &cb), std::string(15, 'p'));
    EXPECT_EQ(cb, 16u);
    EXPECT_EQ(RoundTrip(std::string(16, 'p'), 73, &cb), std::string(16, 'p'));
    EXPECT_EQ(cb, 32u);
    EXPECT_EQ(RoundTrip(std::string(63, 'q'), 73, &cb), std::string(63, 'q'));
    EXPECT_EQ(RoundTrip(std::string(64, 'q'), 73, &cb), "<not encrypted>");
    std::vector<BYTE> buf(73, 0);
    EXPECT_EQ(DecryptUIPassword(h(), buf.data(), 80, 73), 0u) << "a cipher length past the buffer";
}

TEST_F(Credentials, KeyMaterialIsMadeOnceAndKeptPerPrinter) {
    g_UIEncryptInfo = {UIENC_AES, 0, 0};
    BYTE none[1] = {0};
    SetPrinterDataW(h(), (LPWSTR)L"InitDataBackup", REG_BINARY, none, 0);
    FreeUIAesKeyCache();
    char material[21];
    EXPECT_FALSE(GetUIAesKeyMaterial(h(), material)) << "no usable material yet";
    DWORD cb = 0;
    EXPECT_EQ(RoundTrip("with default material", 73, &cb), "with default material");

    SetUIAesKeyInfo(h());
    BYTE first[64], second[64];
    DWORD type, got = 0;
    ASSERT_EQ(GetPrinterDataW(h(), (LPWSTR)L"InitDataBackup", &type, first, 64, &got), (DWORD)ERROR_SUCCESS);
    ASSERT_EQ(got, 64u);
    ASSERT_TRUE(GetUIAesKeyMaterial(h(), material));
    std::vector<BYTE> buf(73, 0);
    strcpy((char*)buf.data(), "kept across calls");
    DWORD cbCipher = EncryptUIPassword(h(), buf.data(), 73);
    ASSERT_EQ(cbCipher, 32u);
    SetUIAesKeyInfo(h());
    ASSERT_EQ(GetPrinterDataW(h(), (LPWSTR)L"InitDataBackup", &type, second, 64, &got), (DWORD)ERROR_SUCCESS);
    EXPECT_EQ(memcmp(first, second, 64), 0) << "existing material is never replaced";
    FreeUIAesKeyCache();
    ASSERT_EQ(DecryptUIPassword(h(), buf.data(), cbCipher, 73), 17u) << "decrypts in a fresh process state";
    EXPECT_STREQ((char*)buf.data(), "kept across calls");

    // 42 stored bytes are enough to build material, 40 are not.
    BYTE data[42];
    for (int i = 0; i < 42; i++) data[i] = (BYTE)i;
    SetPrinterDataW(h(), (LPWSTR)L"InitDataBackup", REG_BINARY, data, 40);
    FreeUIAesKeyCache();
    EXPECT_FALSE(GetUIAesKeyMaterial(h(), material));
    SetPrinterDataW(h(), (LPWSTR)L"InitDataBackup", REG_BINARY, data, 42);
    FreeUIAesKeyCache();
    ASSERT_TRUE(GetUIAesKeyMaterial(h(), material));
    EXPECT_STREQ(material, "29292929292929292929") << "byte i + byte n-1-i as two hex digits";
}

TEST_F(Credentials, FieldsUseAesInTheDesMode) {
    g_UIEncryptInfo = {UIENC_DES, 1, 1};
    std::vector<BYTE> buf(113, 0);
    strcpy((char*)buf.data(), "server field");
    DWORD cb = EncryptUIField(h(), buf.data(), 113);
    EXPECT_EQ(cb, 16u);
    EXPECT_EQ(DecryptUIField(h(), buf.data(), cb, 113), 12u);
    EXPECT_STREQ((char*)buf.data(), "server field");
}

}  // namespace
