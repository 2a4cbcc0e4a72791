// The stored middle-server login form against a real printer's per-user
// registry: what the device gave comes back, every text encrypted at rest.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>
#include <vector>

#include "core/ciphers/encinfo.h"
#include "device/middlestore.h"
#include "framework/dispstrings.h"
#include "tests/device/cipher_fixture.h"
#include "tests/middleauth/middleform.h"
#include "tests/support/testprinter.h"
#include "base/base.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 Middle Store";

struct MiddleStore : cipherfix::KeyFixture {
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
        DeleteControlInfo(h());
    }
    void TearDown() override {
        DeleteControlInfo(h());
        g_UIEncryptInfo = saved;
        cipherfix::KeyFixture::TearDown();
    }
    std::wstring KeyPath() {
        WCHAR drv[MAX_PATH];
        EXPECT_TRUE(GetPrnDriverName(h(), drv, MAX_PATH));
        return L"Software\\TESSIN DELVARO\\" + std::wstring(drv) + L"\\" + kPrinter + L"\\Middle Server Setting";
    }
    std::vector<BYTE> RawValue() {
        std::vector<BYTE> v(CONTROLINFO_SIZE + 16);
        DWORD cb = (DWORD)v.size();
        if (RegGetValueW(HKEY_CURRENT_USER, KeyPath().c_str(), L"ControlInfo", RRF_RT_REG_BINARY, NULL, v.data(), &cb) !=
            ERROR_SUCCESS)
            return {};
        v.resize(cb);
        return v;
    }
    void PutRaw(const std::vector<BYTE>& v) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, KeyPath().c_str(), L"ControlInfo", REG_BINARY, v.data(), (DWORD)v.size()),
                  ERROR_SUCCESS);
    }
};
rig::StagedFolder* MiddleStore::folder;
rig::TestPrinter* MiddleStore::printer;

bool Contains(const std::vector<BYTE>& hay, const char* needle) {
    std::string s(hay.begin(), hay.end());
    return s.find(needle) != std::string::npos;
}

TEST_F(MiddleStore, FormOfEveryKindComesBackAsTheDeviceGaveIt) {
    auto form = msform::Form();
    SaveControlInfo(h(), 77, form.get());
    std::vector<BYTE> raw = RawValue();
    ASSERT_EQ(raw.size(), CONTROLINFO_SIZE);
    EXPECT_EQ(memcmp(raw.data(), "TDCI", 4), 0);
    for (const char* clear : {"User name", "secret-default", "Accounts", "code-note", "fields-end", "Allowed"})
        EXPECT_FALSE(Contains(raw, clear)) << clear << " is stored in the clear";
    EXPECT_TRUE(Contains(raw, "Front desk login")) << "the setting name is kept plain";

    std::unique_ptr<MIDDLESERVERSETTING> back(new MIDDLESERVERSETTING());
    memset(back.get(), 0x5A, sizeof(*back));
    DWORD rev = 0;
    ASSERT_TRUE(LoadControlInfo(h(), &rev, back.get()));
    EXPECT_EQ(rev, 77u);
    EXPECT_STREQ(back->szName, "Front desk login");
    EXPECT_STREQ(back->szClosing, "fields-end");
    EXPECT_EQ(back->wCount, 8);
    // The yes/no default is read back as 1 for any number but 0.
    form->Defs[2].YesNo.nDefault = 1;
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(memcmp(&back->Defs[i], &form->Defs[i], sizeof(MSFIELDDEF)), 0) << "definition " << i;
    for (int i = 8; i < MSFIELDDEF_MAX; i++)
        ASSERT_EQ(back->Defs[i].nFieldType, 0) << "the rest of the definitions is cleared";
}

TEST_F(MiddleStore, TextsSurviveInEachCipherMode) {
    for (DWORD mode : {UIENC_NONE, UIENC_DES, UIENC_AES}) {
        g_UIEncryptInfo.dwMode = mode;
        auto form = msform::Form();
        SaveControlInfo(h(), 5, form.get());
        std::unique_ptr<MIDDLESERVERSETTING> back(new MIDDLESERVERSETTING());
        ASSERT_TRUE(LoadControlInfo(h(), NULL, back.get())) << mode;
        EXPECT_STREQ(back->Defs[5].List.Items[1].szText, form->Defs[5].List.Items[1].szText) << mode;
        EXPECT_STREQ(back->Defs[0].szDescription, "The name of the account") << mode;
        EXPECT_EQ(back->Defs[1].Number.lDefault, -42) << mode;
    }
}

TEST_F(MiddleStore, LabelFillingItsWholeFieldLoadsCutToItsField) {
    auto form = msform::Form();
    memset(form->Defs[0].szLabel, 'L', sizeof(form->Defs[0].szLabel));  // no NUL
    SaveControlInfo(h(), 1, form.get());
    std::unique_ptr<MIDDLESERVERSETTING> back(new MIDDLESERVERSETTING());
    ASSERT_TRUE(LoadControlInfo(h(), NULL, back.get()));
    EXPECT_EQ(std::string(back->Defs[0].szLabel), std::string(63, 'L'));
    EXPECT_STREQ(back->Defs[0].szDescription, "The name of the account") << "nothing runs over";
}

TEST_F(MiddleStore, ValuesOfAnotherShapeAreAbsent) {
    auto form = msform::Form();
    SaveControlInfo(h(), 3, form.get());
    std::vector<BYTE> good = RawValue();
    ASSERT_EQ(good.size(), CONTROLINFO_SIZE);
    struct Case { const char* what; std::vector<BYTE> value; };
    std::vector<Case> cases;
    std::vector<BYTE> v = good;
    double old = 31.06;
    memcpy(v.data() + 8, &old, 8);
    cases.push_back({"version 31.06", v});
    v = good;
    v[0] = 'X';
    cases.push_back({"magic", v});
    v = good;
    v.pop_back();
    cases.push_back({"one byte short", v});
    v = good;
    v.push_back(0);
    cases.push_back({"one byte long", v});
    for (const Case& c : cases) {
        PutRaw(c.value);
        DWORD rev = 99;
        EXPECT_FALSE(LoadControlInfo(h(), &rev, NULL)) << c.what;
        EXPECT_EQ(rev, 99u) << c.what;
    }
    DeleteControlInfo(h());
    EXPECT_FALSE(LoadControlInfo(h(), NULL, NULL));
}

TEST_F(MiddleStore, CountsBeyondTheLayoutStayInside) {
    auto form = msform::Form();
    for (int i = 0; i < 12; i++) msform::Def(*form, i, 6, "k", "list", 1).List.nCount = 200;
    for (int i = 0; i < 12; i++)
        for (int k = 0; k < MSLIST_MAX; k++) MSPUT(form->Defs[i].List.Items[k].szValue, "v");
    form->wCount = 12;
    SaveControlInfo(h(), 4, form.get());
    std::unique_ptr<MIDDLESERVERSETTING> back(new MIDDLESERVERSETTING());
    ASSERT_TRUE(LoadControlInfo(h(), NULL, back.get()));
    EXPECT_EQ(back->wCount, 12) << "the count is kept as the device gave it";
    EXPECT_EQ(back->Defs[9].List.nCount, MSLIST_MAX);
    EXPECT_EQ(back->Defs[10].nFieldType, 0) << "only ten records are stored";

    // A hostile stored list count does not reach past its twenty items.
    std::vector<BYTE> raw = RawValue();
    raw[56 + 436 + 54] = 0xFF;
    PutRaw(raw);
    ASSERT_TRUE(LoadControlInfo(h(), NULL, back.get()));
    EXPECT_EQ(back->Defs[0].List.nCount, MSLIST_MAX);

    form->wCount = (WORD)-3;
    SaveControlInfo(h(), 4, form.get());
    ASSERT_TRUE(LoadControlInfo(h(), NULL, back.get()));
    EXPECT_EQ(back->Defs[0].nFieldType, 0) << "a negative count packs none";
}

}  // namespace
