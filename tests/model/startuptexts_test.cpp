// Loaders of the neighbouring areas run at start-up: credential encryption,
// result-code texts of the settings functions and authentication messages.
#include <gtest/gtest.h>

#include "core/model/authmsg.h"
#include "core/ciphers/encinfo.h"
#include "core/model/errmsg.h"
#include "tests/model/model_fixture.h"

using namespace qnvw;
using modeltest::OpenFixture;

namespace {

TEST(LoadUIEncryptionInfo, ModeKeyIdAndSubId) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> kv;
        bool section;
        DWORD mode, keyId, subId;
    } cases[] = {
        {"no section", {}, false, UIENC_AES, 1, 0},
        {"DES", {{"Encryption", "des"}, {"EncKeyID", "3"}, {"ModelID", "2"}}, true, UIENC_DES, 3, 2},
        {"AES", {{"encryption", "AES"}, {"EncKeyID", "0"}}, true, UIENC_AES, 0, 0},
        {"no cipher named", {{"Encryption", "None"}}, true, UIENC_AES, 1, 0},
        {"later wins", {{"Encryption", "DES"}, {"Encryption", "AES"}, {"Unknown", "1"}}, true, UIENC_AES, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_UIEncryptInfo = {UIENC_AES, 1, 0};
        File f;
        if (c.section)
            AddSection(f, "UI_Encryption", Layout::KvArray).kv = c.kv;
        else
            AddString(AddSection(f, "Other"), "k", "v");
        OpenFixture fx(f);
        LoadUIEncryptionInfo(fx.ctx);
        EXPECT_EQ(g_UIEncryptInfo.dwMode, c.mode);
        EXPECT_EQ(g_UIEncryptInfo.dwKeyId, c.keyId);
        EXPECT_EQ(g_UIEncryptInfo.dwSubId, c.subId);
    }
    g_UIEncryptInfo = {UIENC_AES, 1, 0};
}

Record& AddErrMsg(Section& s, const std::string& key, const std::string& text) {
    Record& r = AddRaw(s, 16);
    r.refs.push_back({0, false, key});
    r.refs.push_back({8, false, text});
    return r;
}

TEST(ZazodovErrMsg, CodesFallBackToTheCommonText) {
    FreeZazodovErrMsgTable();
    EXPECT_STREQ(ZAZODOV_GetErrorMsg(0), "") << "nothing loaded";
    File f;
    Section& s = AddSection(f, "DDFUM_ErrMsg", Layout::Records);
    AddErrMsg(s, "ERMSG_00", "Done.");
    AddErrMsg(s, "ermsg_00", "Not this one.");   // the first record of a key wins
    AddErrMsg(s, "ERMSG_13", std::string(300, 'e').substr(0, 290));
    AddErrMsg(s, "ERMSG_XX", "Unexpected.");
    OpenFixture fx(f);
    LoadZazodovErrMsgTable(fx.ctx);
    EXPECT_STREQ(ZAZODOV_GetErrorMsg(0), "Done.");
    EXPECT_EQ(strlen(ZAZODOV_GetErrorMsg(13)), 289u);
    for (DWORD code : {1u, 14u, 15u, 0xFFFFFFFFu})
        EXPECT_STREQ(ZAZODOV_GetErrorMsg(code), "Unexpected.") << code;
    FreeZazodovErrMsgTable();
    EXPECT_STREQ(ZAZODOV_GetErrorMsg(15), "");
    LoadZazodovErrMsgTable(NULL);
}

std::wstring AuthText(DWORD message) {
    for (const AUTHMSGREC& row : g_AuthMsgTable) {
        if (row.dwMessage != message)
            continue;
        if (!row.hText)
            return L"<none>";
        std::wstring s = (const WCHAR*)GlobalLock(row.hText);
        GlobalUnlock(row.hText);
        return s;
    }
    return L"<no row>";
}

TEST(AuthMsgTexts, RowsKeepTheirRecordsWithLineBreaks) {
    File f;
    Section& s = AddSection(f, "MessageStr");
    AddString(s, "MSG420", "Success.\\nWelcome");
    AddString(s, "MSG431", "Server error");
    AddString(s, "MSG431", "Server error, later");
    AddString(s, "MSG424", "lone \\ backslash");
    AddString(s, "MSG001", "not in the table");
    OpenFixture fx(f);
    ASSERT_TRUE(LoadAuthMsgTexts(fx.ctx));
    EXPECT_EQ(AuthText(420), L"Success. \nWelcome");
    EXPECT_EQ(AuthText(431), L"Server error, later");
    EXPECT_EQ(AuthText(424), L"lone \\ backslash");
    EXPECT_EQ(AuthText(422), L"<none>");
    int withText = 0;
    for (const AUTHMSGREC& row : g_AuthMsgTable)
        withText += row.hText != NULL;
    EXPECT_EQ(withText, 7) << "rows 0, 1, 2, 9, 11, 16, 17";
    FreeAuthMsgTexts();
    for (const AUTHMSGREC& row : g_AuthMsgTable)
        EXPECT_EQ(row.hText, nullptr);

    File none;
    AddString(AddSection(none, "Other"), "k", "v");
    OpenFixture fx2(none);
    EXPECT_FALSE(LoadAuthMsgTexts(fx2.ctx));
    EXPECT_FALSE(LoadAuthMsgTexts(NULL));
}

// A device's answer to a login test finds its message: by result code, by
// detail text in any case, or the general failure.
TEST(AuthMsgTexts, AnswersFindTheirMessages) {
    File f;
    Section& s = AddSection(f, "MessageStr");
    for (const char* key : {"MSG420", "MSG422", "MSG424", "MSG430", "MSG431", "MSG008"})
        AddString(s, key, key);
    OpenFixture fx(f);
    ASSERT_TRUE(LoadAuthMsgTexts(fx.ctx));
    auto text = [](HGLOBAL h) {
        if (!h) return std::wstring(L"<none>");
        std::wstring t = (const WCHAR*)GlobalLock(h);
        GlobalUnlock(h);
        return t;
    };
    struct { DWORD code; const char* detail; const wchar_t* want; } cases[] = {
        {0, "AuthServerNotFound", L"MSG420"},   // success whatever the detail says
        {1, NULL, L"MSG424"},
        {6, NULL, L"MSG424"},
        {2, NULL, L"MSG422"},
        {4, "authservernotfound", L"MSG430"},
        {4, "AuthServerAuthFailure", L"MSG431"},
        {4, "AuthServerError", L"MSG431"},
        {4, "NoSuchAnswer", L"MSG422"},
        {4, "AuthIllegalAccount", L"<none>"},    // its record is missing: nothing to show
    };
    for (auto& c : cases)
        EXPECT_EQ(text(FindAuthMsgText(c.code, c.detail)), c.want) << c.code << " " << (c.detail ? c.detail : "-");
    EXPECT_EQ(text(FindAuthMsgTextById(8)), L"MSG008");
    EXPECT_EQ(text(FindAuthMsgTextById(442)), L"<none>");
    FreeAuthMsgTexts();
}

}  // namespace
