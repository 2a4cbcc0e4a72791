// The settings document: parsing, lookups, puts, quoted and integer values,
// emission, and UTF-8 files read and written in a temporary folder.
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include <windows.h>
#include <psapi.h>

#include "settings/settings.h"
#include "tests/support/rig.h"

namespace {

struct DocFree {
    void operator()(SETTINGSDOC* p) const { FreeSettingDoc(p); }
};
using Doc = std::unique_ptr<SETTINGSDOC, DocFree>;

Doc Parse(const std::wstring& text) { return Doc(ParseSettingDocText(text.data(), (DWORD)text.size())); }

std::wstring Emit(const SETTINGSDOC* doc) {
    DWORD cb = 0xDEAD;
    WCHAR* text = EmitSettingDocText(doc, &cb);
    EXPECT_NE(text, nullptr);
    if (!text) return L"<null>";
    std::wstring s(text, cb / sizeof(WCHAR));
    FreeSettingText(text);
    return s;
}

std::wstring Get(const SETTINGSDOC* doc, const wchar_t* sec, const wchar_t* key) {
    WCHAR out[2048];
    EXPECT_TRUE(GetSettingStr(doc, sec, key, L"<none>", out, 2048));
    return out;
}

// One line per section ("[name]") and per line ("kind|key|value", a comment
// as "0|text"), to hold a parse against its expected shape.
std::wstring Dump(const SETTINGSDOC* doc) {
    std::wstring s;
    for (const SETTINGSSECTION* sec = doc->pFirst; sec; sec = sec->pNext) {
        s += L"[" + std::wstring(sec->pszName) + L"]\n";
        for (const SETTINGSLINE* l = sec->pFirst; l; l = l->pNext) {
            if (l->dwKind == SLK_COMMENT) s += L"0|" + std::wstring(l->pszText, l->cchText) + L"\n";
            else s += std::to_wstring(l->dwKind) + L"|" + l->pszKey + L"|" + l->pszValue + L"\n";
        }
    }
    return s;
}

// Keys that push a section past the size where it gets a key index, so the
// same case runs once over a walk of the lines and once over the index.
std::wstring Filler(int n) {
    std::wstring s;
    for (int i = 0; i < n; i++) s += L"fill" + std::to_wstring(i) + L"=x\r\n";
    return s;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::string Utf8(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), NULL, 0, NULL, NULL);
    std::string s(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), &s[0], n, NULL, NULL);
    return s;
}

// ---------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------

TEST(SettingsParse, LinesHeadersAndKinds) {
    const std::wstring longKey(1100, L'k'), longName(300, L'n');
    struct Case { const char* name; std::wstring text, dump; } cases[] = {
        {"only CR LF ends a line; text after the last one is a line",
         L"a=1\r\n\r\nb=2", L"[]\n1|a|1\n2||\n1|b|2\n"},
        {"a text ending in CR LF has no empty last line", L"a=1\r\n", L"[]\n1|a|1\n"},
        {"LF-only line ends make one line", L"a=1\nb=2\n", L"[]\n1|a|1\nb=2\n\n"},
        {"a lone CR stays in the value", L"a=1\rb=2\r\n", L"[]\n1|a|1\rb=2\n"},
        {"blanks inside brackets stay, text after the bracket is ignored",
         L"  [ My Sec ] ; note\r\nk=v\r\n", L"[ My Sec ]\n1|k|v\n"},
        {"[] and an unclosed [ are ordinary lines", L"[S]\r\n[]\r\n[abc\r\n", L"[S]\n1|[]|\n1|[abc|\n"},
        {"blanks (space, tab) around key and value are dropped, nothing else",
         L"[S]\r\n \tkey \t= \tvalue\t \r\n\u00A0k=v\u3000\r\n", L"[S]\n1|key|value\n1|\u00A0k|v\u3000\n"},
        {"a blank-only line without = is a key line of blanks", L"[S]\r\n   \r\n", L"[S]\n1|   |\n"},
        {"blank before the first = makes a keyless line", L"[S]\r\n  = v\r\n=\r\n", L"[S]\n2||v\n2||\n"},
        {"a line without = keeps its whole untrimmed text as key", L"[S]\r\n  word \r\n", L"[S]\n1|  word |\n"},
        {"the value runs past further =", L"[S]\r\nk = a=b\r\n", L"[S]\n1|k|a=b\n"},
        {"comments after blanks", L"[S]\r\n ;k=v\r\n", L"[S]\n0| ;k=v\n"},
        {"a repeated header starts a second section", L"[S]\r\na=1\r\n[S]\r\na=2\r\n", L"[S]\n1|a|1\n[S]\n1|a|2\n"},
        {"key and value are cut to 1,023 characters", L"[S]\r\n" + longKey + L"=" + longKey + L"\r\n",
         L"[S]\n1|" + longKey.substr(0, 1023) + L"|" + longKey.substr(0, 1023) + L"\n"},
        {"section names are cut to 255 characters", L"[" + longName + L"]\r\nk=v\r\n",
         L"[" + longName.substr(0, 255) + L"]\n1|k|v\n"},
    };
    for (auto& c : cases) {
        Doc doc = Parse(c.text);
        ASSERT_TRUE(doc) << c.name;
        EXPECT_EQ(Dump(doc.get()), c.dump) << c.name;
    }
}

TEST(SettingsParse, LineTextIsKeptWhole) {
    std::wstring longValue(1500, L'v');
    Doc doc = Parse(L"[S]\r\n  key =" + longValue + L"  \r\n");
    ASSERT_TRUE(doc);
    const SETTINGSLINE* l = doc->pFirst->pFirst;
    EXPECT_EQ(std::wstring(l->pszText, l->cchText), L"  key =" + longValue + L"  ");
    EXPECT_EQ(wcslen(l->pszValue), 1023u);
}

TEST(SettingsParse, RefusesMissingText) {
    SetLastError(0);
    EXPECT_EQ(ParseSettingDocText(nullptr, 5), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    SetLastError(0);
    EXPECT_EQ(ParseSettingDocText(L"a=1", 0), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    SetLastError(0);
    EXPECT_EQ(ParseSettingDocBytes(L"a=1", 1), nullptr) << "one byte is no character";
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);

    Doc doc(ParseSettingDocBytes(L"a=12", 7));
    ASSERT_TRUE(doc) << "the size in bytes is halved";
    EXPECT_EQ(Dump(doc.get()), L"[]\n1|a|1\n");
}

TEST(SettingsParse, EmitsWhatItRead) {
    const std::wstring text =
        L"; leading comment\r\n"
        L"top=1\r\n"
        L"\r\n"
        L"[First]\r\n"
        L"  spaced  =  value  \r\n"
        L"word only\r\n"
        L" = keyless\r\n"
        L"cr=a\rb\nc\r\n"
        L"\r\n"
        L"[Second]\r\n"
        L";only a comment\r\n";
    Doc doc = Parse(text);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Emit(doc.get()), text);
}

// ---------------------------------------------------------------------------
// Emission
// ---------------------------------------------------------------------------

TEST(SettingsEmit, EmptyLineAfterSectionEndingInKeyLine) {
    struct Case { const char* name; std::wstring text, emitted; } cases[] = {
        {"three sections, the second without lines",
         L"[A]\r\nk=1\r\n[B]\r\n[C]\r\nx=1\r\n", L"[A]\r\nk=1\r\n\r\n[B]\r\n\r\n[C]\r\nx=1\r\n"},
        {"a section ending in a comment or keyless line gets none",
         L"[A]\r\n;c\r\n[B]\r\n=v\r\n[C]\r\n", L"[A]\r\n;c\r\n[B]\r\n=v\r\n[C]\r\n"},
        {"empty lines read are kept, not doubled", L"[A]\r\nk=1\r\n\r\n[B]\r\nk=1\r\n",
         L"[A]\r\nk=1\r\n\r\n[B]\r\nk=1\r\n"},
        {"the nameless first section has no header", L"k=1\r\n[A]\r\n", L"k=1\r\n\r\n[A]\r\n"},
        {"a header's trailing text is not kept", L"[A] ; note\r\n", L"[A]\r\n"},
    };
    for (auto& c : cases) {
        Doc doc = Parse(c.text);
        ASSERT_TRUE(doc) << c.name;
        std::wstring once = Emit(doc.get());
        EXPECT_EQ(once, c.emitted) << c.name;
        Doc again = Parse(once);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(Emit(again.get()), once) << c.name << ": a second round changes nothing";
    }
}

TEST(SettingsEmit, BuiltDocumentAndEmptyDocument) {
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    DWORD cb = 123;
    WCHAR* text = EmitSettingDocText(doc.get(), &cb);
    ASSERT_NE(text, nullptr) << "an empty document emits an empty text";
    EXPECT_EQ(cb, 0u);
    FreeSettingText(text);
    FreeSettingText(nullptr);

    ASSERT_TRUE(PutSettingStr(doc.get(), L"A", L"k", L"1"));
    ASSERT_TRUE(PutSettingInt(doc.get(), L"B", L"n", -5));
    EXPECT_EQ(Emit(doc.get()), L"[A]\r\nk=1\r\n\r\n[B]\r\nn=-5\r\n");

    SetLastError(0);
    EXPECT_EQ(EmitSettingDocText(nullptr, &cb), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

// ---------------------------------------------------------------------------
// Lookups and puts, over a walk of the lines and over the key index
// ---------------------------------------------------------------------------

class SettingsKeys : public ::testing::TestWithParam<int> {
protected:
    std::wstring Fill() const { return Filler(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsKeys, ::testing::Values(0, 40),
                         [](const ::testing::TestParamInfo<int>& i) { return "filler" + std::to_string(i.param); });

TEST_P(SettingsKeys, FirstMatchWinsAndCaseCounts) {
    Doc doc = Parse(L"[S]\r\n" + Fill() + L";c=comment\r\n =keyless\r\nk=first\r\nk=second\r\nK=upper\r\n"
                    L"empty=\r\n[S]\r\nk=other section\r\nz=2\r\n");
    ASSERT_TRUE(doc);
    struct { const wchar_t* sec; const wchar_t* key; const wchar_t* expect; } cases[] = {
        {L"S", L"k", L"first"}, {L"S", L"K", L"upper"}, {L"s", L"k", L"<none>"},
        {L"S", L";c", L"<none>"}, {L"S", L" ", L"<none>"}, {L"S", L"z", L"<none>"},
        {L"S", L"empty", L"<none>"}, {L"S", L"fill", L"<none>"},
    };
    for (auto& c : cases) EXPECT_EQ(Get(doc.get(), c.sec, c.key), c.expect) << c.sec << L"/" << c.key;
    if (GetParam()) {
        EXPECT_EQ(Get(doc.get(), L"S", L"fill39"), L"x");
    }
}

TEST_P(SettingsKeys, PutReplacesInPlaceOrAppends) {
    std::wstring fill = Fill();
    Doc doc = Parse(L"[S]\r\n" + fill + L"a=1\r\n;c\r\nb=2\r\n\r\n[T]\r\nt=1\r\n");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(PutSettingStr(doc.get(), L"S", L"a", L" 9 "));
    ASSERT_TRUE(PutSettingStr(doc.get(), L"S", L"c", L"3"));
    ASSERT_TRUE(PutSettingStr(doc.get(), L"U", L"u", L"1"));
    EXPECT_EQ(Emit(doc.get()), L"[S]\r\n" + fill + L"a= 9 \r\n;c\r\nb=2\r\n\r\nc=3\r\n\r\n[T]\r\nt=1\r\n\r\n[U]\r\nu=1\r\n");
    EXPECT_EQ(Get(doc.get(), L"S", L"a"), L"9") << "the new line's value is trimmed";
    EXPECT_EQ(Get(doc.get(), L"S", L"c"), L"3");
    for (int i = 0; i < 100; i++) ASSERT_TRUE(PutSettingInt(doc.get(), L"S", L"grow", i));
    EXPECT_EQ(Get(doc.get(), L"S", L"grow"), L"99") << "repeated puts keep one line";
    for (int i = 0; i < 100; i++) ASSERT_TRUE(PutSettingInt(doc.get(), L"S", (L"n" + std::to_wstring(i)).c_str(), i));
    for (int i = 0; i < 100; i++) ASSERT_EQ(Get(doc.get(), L"S", (L"n" + std::to_wstring(i)).c_str()), std::to_wstring(i)) << i;
}

TEST_P(SettingsKeys, ReplacedUntrimmedKeyBecomesTrimmedKey) {
    // " k" is read without "=" and keeps its blank; put on " k" writes " k=1",
    // whose key is "k" and which stands before the old "k=2".
    Doc doc = Parse(L"[S]\r\n" + Fill() + L" k\r\nk=2\r\n");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(PutSettingStr(doc.get(), L"S", L" k", L"1"));
    EXPECT_EQ(Get(doc.get(), L"S", L"k"), L"1");
    EXPECT_EQ(Get(doc.get(), L"S", L" k"), L"<none>");
    // A key of blanks only leaves no key at all once it has "=".
    Doc blanks = Parse(L"[S]\r\n" + Fill() + L"  \r\n");
    ASSERT_TRUE(blanks);
    ASSERT_TRUE(PutSettingStr(blanks.get(), L"S", L"  ", L"v"));
    EXPECT_EQ(Get(blanks.get(), L"S", L"  "), L"<none>");
    EXPECT_EQ(blanks->pFirst->pLast->dwKind, (DWORD)SLK_KEYLESS);
}

TEST(SettingsKeys, PutRefusesMissingArguments) {
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    struct { const wchar_t *sec, *key, *value; } cases[] = {
        {nullptr, L"k", L"v"}, {L"", L"k", L"v"}, {L"S", nullptr, L"v"},
        {L"S", L"", L"v"}, {L"S", L"k", nullptr}, {L"S", L"k", L""},
    };
    for (auto& c : cases) {
        SetLastError(0);
        EXPECT_FALSE(PutSettingStr(doc.get(), c.sec, c.key, c.value));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    }
    EXPECT_EQ(doc->pFirst, nullptr) << "nothing was added";
    EXPECT_FALSE(PutSettingStr(nullptr, L"S", L"k", L"v"));

    // A key longer than a line holds is refused by every put; one that fits
    // is found again, so a second put replaces its line.
    std::wstring tooLong(SETTINGS_MAX_KEYVALUE + 1, L'k');
    SetLastError(0);
    EXPECT_FALSE(PutSettingStr(doc.get(), L"S", tooLong.c_str(), L"v"));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(PutSettingQuotedStr(doc.get(), L"S", tooLong.c_str(), L"v"));
    EXPECT_FALSE(PutSettingQuotedStrA(doc.get(), L"S", tooLong.c_str(), "v"));
    EXPECT_EQ(doc->pFirst, nullptr);
    std::wstring fits(SETTINGS_MAX_KEYVALUE, L'k');
    EXPECT_TRUE(PutSettingStr(doc.get(), L"S", fits.c_str(), L"1"));
    EXPECT_TRUE(PutSettingStr(doc.get(), L"S", fits.c_str(), L"2"));
    WCHAR out[4];
    EXPECT_TRUE(GetSettingStr(doc.get(), L"S", fits.c_str(), NULL, out, 4));
    EXPECT_STREQ(out, L"2");
    ASSERT_NE(doc->pFirst, nullptr);
    EXPECT_EQ(doc->pFirst->pFirst, doc->pFirst->pLast) << "one line";
}

TEST(SettingsGetStr, DefaultsTruncationAndArguments) {
    Doc doc = Parse(L"[S]\r\nk=value\r\nempty=\r\n");
    ASSERT_TRUE(doc);
    WCHAR out[8];
    auto get = [&](const wchar_t* key, const wchar_t* def, DWORD cch) {
        wmemset(out, L'#', 8);
        SetLastError(4321);
        BOOL ok = GetSettingStr(doc.get(), L"S", key, def, out, cch);
        EXPECT_EQ(GetLastError(), 4321u) << "last error untouched on success";
        return ok;
    };
    ASSERT_TRUE(get(L"k", L"dflt", 8));
    EXPECT_STREQ(out, L"value");
    EXPECT_EQ(std::wstring(out, 8), std::wstring(L"value\0\0\0", 8)) << "the output is cleared over its length";
    ASSERT_TRUE(get(L"empty", L"dflt", 8));
    EXPECT_STREQ(out, L"dflt") << "an empty value gives the default";
    ASSERT_TRUE(get(L"missing", nullptr, 8));
    EXPECT_STREQ(out, L"") << "a null default counts as empty";
    ASSERT_TRUE(get(L"missing", L"a long default", 5));
    EXPECT_STREQ(out, L"a lo");
    ASSERT_TRUE(get(L"k", L"", 3));
    EXPECT_STREQ(out, L"va");
    EXPECT_EQ(out[3], L'#') << "nothing written past the given length";

    struct { const SETTINGSDOC* doc; const wchar_t *sec, *key; WCHAR* out; DWORD cch; } bad[] = {
        {nullptr, L"S", L"k", out, 8}, {doc.get(), nullptr, L"k", out, 8}, {doc.get(), L"", L"k", out, 8},
        {doc.get(), L"S", nullptr, out, 8}, {doc.get(), L"S", L"", out, 8},
        {doc.get(), L"S", L"k", nullptr, 8}, {doc.get(), L"S", L"k", out, 0},
    };
    for (auto& b : bad) {
        SetLastError(0);
        EXPECT_FALSE(GetSettingStr(b.doc, b.sec, b.key, L"d", b.out, b.cch));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    }
}

// ---------------------------------------------------------------------------
// Quoted and integer values
// ---------------------------------------------------------------------------

TEST(SettingsQuoted, RoundTripThroughTextKeepsEveryCharacter) {
    const wchar_t* values[] = {
        L"", L"plain", L"say \"hi\"", L"it's", L"C:\\dir\\n.txt", L"two\r\nlines", L"lone\rcr\nlf",
        L"\\", L"ends with \\", L"\"", L"  blanks kept  ", L"=;[x]", L"\u65E5\u672C\u8A9E\u30C6\u30AD\u30B9\u30C8",
    };
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); i++)
        ASSERT_TRUE(PutSettingQuotedStr(doc.get(), L"Q", (L"k" + std::to_wstring(i)).c_str(), values[i])) << i;
    Doc reread = Parse(Emit(doc.get()));
    ASSERT_TRUE(reread);
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); i++) {
        WCHAR out[256];
        wcscpy(out, L"untouched");
        ASSERT_TRUE(GetSettingQuotedStr(reread.get(), L"Q", (L"k" + std::to_wstring(i)).c_str(), out, 256));
        EXPECT_STREQ(out, values[i]) << "value " << i;
    }
}

TEST(SettingsQuoted, WrittenFormAndReadingForeignValues) {
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    ASSERT_TRUE(PutSettingQuotedStr(doc.get(), L"Q", L"k", L"a\"b'c\\d\r\ne"));
    ASSERT_TRUE(PutSettingQuotedStr(doc.get(), L"Q", L"e", L""));
    EXPECT_EQ(Emit(doc.get()), L"[Q]\r\nk=\"a\\\"b\\'c\\\\d\\r\\ne\"\r\ne=\"\"\r\n");

    Doc stored = Parse(L"[Q]\r\nbare=abc\r\nopen=\"abc\r\nlone=\"\r\nclosing=abc\"\r\n"
                       L"unknown=\"a\\qb\\tc\"\r\ntrail=\"ab\\\r\ntrail2=ab\\\r\n");
    ASSERT_TRUE(stored);
    struct { const wchar_t* key; const wchar_t* expect; } cases[] = {
        {L"bare", L"abc"}, {L"open", L"abc"}, {L"lone", L""}, {L"closing", L"abc\""},
        {L"unknown", L"abc"}, {L"trail", L"ab"}, {L"trail2", L"ab"}, {L"missing", L"untouched"},
    };
    for (auto& c : cases) {
        WCHAR out[32];
        wcscpy(out, L"untouched");
        EXPECT_TRUE(GetSettingQuotedStr(stored.get(), L"Q", c.key, out, 32));
        EXPECT_STREQ(out, c.expect) << c.key;
    }
    WCHAR small[4];
    ASSERT_TRUE(GetSettingQuotedStr(doc.get(), L"Q", L"k", small, 4));
    EXPECT_STREQ(small, L"a\"b") << "cut to length - 1 after unescaping";
}

TEST(SettingsQuoted, AnsiFormRoundTripsAndFailsWhenTooSmall) {
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    ASSERT_TRUE(PutSettingQuotedStrA(doc.get(), L"A", L"k", "Form \"1\" \\ 'x'"));
    ASSERT_TRUE(PutSettingQuotedStrA(doc.get(), L"A", L"e", ""));
    char out[32];
    ASSERT_TRUE(GetSettingQuotedStrA(doc.get(), L"A", L"k", out, sizeof(out)));
    EXPECT_STREQ(out, "Form \"1\" \\ 'x'");

    const DWORD cbNeed = (DWORD)strlen(out) + 1;
    char tight[32];
    strcpy(tight, "kept");
    SetLastError(0);
    EXPECT_FALSE(GetSettingQuotedStrA(doc.get(), L"A", L"k", tight, cbNeed - 1)) << "no room for the terminator";
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
    EXPECT_STREQ(tight, "kept") << "a failed read leaves the field as it was";
    EXPECT_TRUE(GetSettingQuotedStrA(doc.get(), L"A", L"k", tight, cbNeed));
    EXPECT_STREQ(tight, "Form \"1\" \\ 'x'");

    strcpy(out, "kept");
    ASSERT_TRUE(GetSettingQuotedStrA(doc.get(), L"A", L"missing", out, sizeof(out)));
    EXPECT_STREQ(out, "") << "a missing key empties an 8-bit field";
    strcpy(out, "kept");
    ASSERT_TRUE(GetSettingQuotedStrA(doc.get(), L"A", L"e", out, sizeof(out)));
    EXPECT_STREQ(out, "");
}

TEST(SettingsInt, WrittenSignedAndReadLikeTheCLibrary) {
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    const INT32 values[] = {0, 1, -1, 2147483647, (INT32)0x80000000u, (INT32)0xFFFFFFFEu};
    for (INT32 v : values) {
        ASSERT_TRUE(PutSettingInt(doc.get(), L"I", L"v", v));
        INT32 got = 7;
        ASSERT_TRUE(GetSettingInt(doc.get(), L"I", L"v", &got));
        EXPECT_EQ(got, v);
    }
    EXPECT_EQ(Get(doc.get(), L"I", L"v"), L"-2") << "a high bit is written as a negative number";

    Doc stored = Parse(L"[I]\r\na=42abc\r\nb=+5\r\nc=-0012\r\nd=abc\r\ne=\r\nf=\"7\"\r\n");
    ASSERT_TRUE(stored);
    struct { const wchar_t* key; INT32 expect; } cases[] = {
        {L"a", 42}, {L"b", 5}, {L"c", -12}, {L"d", 0}, {L"e", 0}, {L"f", 0}, {L"missing", 0},
    };
    for (auto& c : cases) {
        INT32 got = 99;
        EXPECT_TRUE(GetSettingInt(stored.get(), L"I", c.key, &got)) << c.key;
        EXPECT_EQ(got, c.expect) << c.key;
    }
    SetLastError(0);
    EXPECT_FALSE(GetSettingInt(stored.get(), L"I", L"a", nullptr));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = rig::MakeTempDir(L"zqsettings");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { rig::RemoveTree(dir); }
    std::wstring Path(const wchar_t* name) const { return dir + name; }
    // Names of the files in the folder, to see that no temporary file stays.
    std::vector<std::wstring> Files() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW((dir + L"*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) return names;
        do {
            if (wcscmp(fd.cFileName, L".") && wcscmp(fd.cFileName, L"..")) names.push_back(fd.cFileName);
        } while (FindNextFileW(h, &fd));
        FindClose(h);
        return names;
    }
    Doc Load(const std::vector<uint8_t>& bytes, DWORD* err) {
        std::wstring p = Path(L"in.ini");
        EXPECT_TRUE(rig::WriteFileBytes(p, bytes));
        SetLastError(0);
        Doc doc(LoadSettingDocFile(p.c_str()));
        *err = GetLastError();
        return doc;
    }
    std::wstring dir;
};

TEST_F(SettingsFile, JapaneseTextSavesAsUtf8AndLoadsBack) {
    // Mostly characters above U+07FF: three UTF-8 bytes for each UTF-16 unit.
    std::wstring jp;
    for (int i = 0; i < 400; i++) jp += (wchar_t)(0x3042 + i % 80);
    Doc doc(NewSettingDoc());
    ASSERT_TRUE(doc);
    ASSERT_TRUE(PutSettingQuotedStr(doc.get(), L"\u8A2D\u5B9A", L"\u540D\u524D", jp.c_str()));
    ASSERT_TRUE(PutSettingInt(doc.get(), L"\u8A2D\u5B9A", L"n", 3));
    std::wstring path = Path(L"\u65E5\u672C.ini");
    SetLastError(4321);
    ASSERT_TRUE(SaveSettingDocFile(doc.get(), path.c_str())) << "error " << GetLastError();
    EXPECT_EQ(GetLastError(), 4321u);

    std::string expect = "\xEF\xBB\xBF" + Utf8(Emit(doc.get()));
    EXPECT_EQ(rig::ReadFileBytes(path), Bytes(expect)) << "byte-order mark, then UTF-8 with CR LF lines";
    EXPECT_EQ(Files().size(), 1u) << "no temporary file stays";

    SetLastError(4321);
    Doc loaded(LoadSettingDocFile(path.c_str()));
    ASSERT_TRUE(loaded) << "error " << GetLastError();
    EXPECT_EQ(GetLastError(), 4321u);
    WCHAR out[1024];
    ASSERT_TRUE(GetSettingQuotedStr(loaded.get(), L"\u8A2D\u5B9A", L"\u540D\u524D", out, 1024));
    EXPECT_EQ(std::wstring(out), jp);
    EXPECT_EQ(Emit(loaded.get()), Emit(doc.get()));
}

TEST_F(SettingsFile, SaveReplacesLongerOldFile) {
    std::wstring path = Path(L"out.ini");
    ASSERT_TRUE(rig::WriteFileBytes(path, std::vector<uint8_t>(5000, 'x')));
    Doc doc = Parse(L"[S]\r\nk=v\r\n");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(SaveSettingDocFile(doc.get(), path.c_str()));
    EXPECT_EQ(rig::ReadFileBytes(path), Bytes("\xEF\xBB\xBF[S]\r\nk=v\r\n"));
    EXPECT_EQ(Files().size(), 1u);
}

// An existing file keeps its attributes; a folder too long for a temporary
// name of the usual kind still takes the file.
TEST_F(SettingsFile, SaveKeepsAttributesAndWorksInLongFolders) {
    Doc doc = Parse(L"[S]\r\nk=v\r\n");
    ASSERT_TRUE(doc);
    const std::vector<uint8_t> expect = Bytes("\xEF\xBB\xBF[S]\r\nk=v\r\n");
    {
        std::wstring path = Path(L"hidden.ini");
        ASSERT_TRUE(rig::WriteFileBytes(path, std::vector<uint8_t>(10, 'x')));
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
        ASSERT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);
        ASSERT_TRUE(SaveSettingDocFile(doc.get(), path.c_str())) << GetLastError();
        EXPECT_EQ(rig::ReadFileBytes(path), expect);
        EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN) << "the old file's attributes";
        EXPECT_EQ(Files(), std::vector<std::wstring>{L"hidden.ini"});
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(path.c_str());
    }
    // Folders nested until the folder is longer than MAX_PATH - 14, while the
    // file's whole path still fits in MAX_PATH.
    std::wstring folder = dir;
    while (folder.size() < MAX_PATH - 12) {
        std::wstring next = folder + std::wstring(std::min<size_t>(40, MAX_PATH - 12 - folder.size()), L'd');
        ASSERT_TRUE(CreateDirectoryW(next.c_str(), NULL)) << next.size() << " " << GetLastError();
        folder = next + L"\\";
    }
    ASSERT_GT(folder.size(), (size_t)MAX_PATH - 14);
    std::wstring shortFolder = folder;
    // And a folder longer than MAX_PATH, made in the long-path form.
    std::wstring longFolder = folder;
    while (longFolder.size() < MAX_PATH + 40) {
        longFolder += std::wstring(40, L'e');
        ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + longFolder).c_str(), NULL)) << GetLastError();
        longFolder += L"\\";
    }
    for (int k = 0; k < 4; k++) {
        const bool exists = k & 1;
        folder = k < 2 ? shortFolder : longFolder;
        std::wstring path = folder + L"s.ini";
        if (k < 2) ASSERT_LT(path.size(), (size_t)MAX_PATH);
        if (exists) {
            ASSERT_TRUE(rig::WriteFileBytes(path, std::vector<uint8_t>(5000, 'x')));
        }
        ASSERT_TRUE(SaveSettingDocFile(doc.get(), path.c_str())) << k << " error " << GetLastError();
        EXPECT_EQ(rig::ReadFileBytes(path), expect) << k;
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW fd;
        HANDLE h = FindFirstFileW((folder + L"*").c_str(), &fd);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        do {
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
        } while (FindNextFileW(h, &fd));
        FindClose(h);
        EXPECT_EQ(names, std::vector<std::wstring>{L"s.ini"}) << k << ": no temporary file stays";
        Doc loaded(LoadSettingDocFile(path.c_str()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Emit(loaded.get()), Emit(doc.get()));
    }
}

TEST_F(SettingsFile, FailedSaveLeavesOldFileIntact) {
    const std::vector<uint8_t> old = Bytes("\xEF\xBB\xBF[Old]\r\nkeep=me\r\n");
    Doc good = Parse(L"[New]\r\nk=v\r\n");
    Doc empty(NewSettingDoc());
    ASSERT_TRUE(good && empty);

    {
        // An empty document converts to nothing: the save fails before the
        // old file is touched.
        std::wstring path = Path(L"empty.ini");
        ASSERT_TRUE(rig::WriteFileBytes(path, old));
        EXPECT_FALSE(SaveSettingDocFile(empty.get(), path.c_str()));
        EXPECT_EQ(rig::ReadFileBytes(path), old);
        EXPECT_EQ(Files().size(), 1u);
        DeleteFileW(path.c_str());
    }
    {
        // The new text is whole in the temporary file, but the target is
        // held open by a reader that shares no write or delete access, so it
        // cannot be replaced: the temporary file is removed.
        std::wstring path = Path(L"held.ini");
        ASSERT_TRUE(rig::WriteFileBytes(path, old));
        HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        SetLastError(0);
        EXPECT_FALSE(SaveSettingDocFile(good.get(), path.c_str()));
        EXPECT_NE(GetLastError(), 0u) << "the cause is left in the last error";
        CloseHandle(h);
        EXPECT_EQ(rig::ReadFileBytes(path), old);
        EXPECT_EQ(Files(), std::vector<std::wstring>{L"held.ini"}) << "the temporary file is removed";
        DeleteFileW(path.c_str());
    }
    {
        // A target that is a folder cannot be replaced by a file.
        std::wstring path = Path(L"folder.ini");
        ASSERT_TRUE(CreateDirectoryW(path.c_str(), NULL));
        EXPECT_FALSE(SaveSettingDocFile(good.get(), path.c_str()));
        EXPECT_EQ(Files(), std::vector<std::wstring>{L"folder.ini"});
        EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
        RemoveDirectoryW(path.c_str());
    }
    {
        // No folder for the temporary file.
        std::wstring path = Path(L"missing\\out.ini");
        SetLastError(0);
        EXPECT_FALSE(SaveSettingDocFile(good.get(), path.c_str()));
        EXPECT_NE(GetLastError(), 0u);
        EXPECT_TRUE(Files().empty());
    }
    SetLastError(0);
    EXPECT_FALSE(SaveSettingDocFile(good.get(), L""));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(SaveSettingDocFile(nullptr, Path(L"x.ini").c_str()));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
}

TEST_F(SettingsFile, BadFilesFailCleanly) {
    struct Case { const char* name; std::string bytes; DWORD err; } cases[] = {
        {"no bytes", "", ERROR_INVALID_PARAMETER},
        {"only the byte-order mark", "\xEF\xBB\xBF", ERROR_INVALID_PARAMETER},
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFE[\0S\0]\0\r\0\n\0", 12), ERROR_NO_UNICODE_TRANSLATION},
        {"a stray continuation byte", "[S]\r\nk=\x80\r\n", ERROR_NO_UNICODE_TRANSLATION},
        {"a lead byte without its continuation", "[S]\r\nk=\xC3(\r\n", ERROR_NO_UNICODE_TRANSLATION},
        {"a sequence cut by the end of the file", "[S]\r\nk=\xE3\x81", ERROR_NO_UNICODE_TRANSLATION},
        {"an overlong form", "[S]\r\nk=\xC0\xAF\r\n", ERROR_NO_UNICODE_TRANSLATION},
        {"a text that starts with U+0000", std::string("\0[S]\r\n", 6), ERROR_INVALID_PARAMETER},
    };
    for (auto& c : cases) {
        DWORD err = 0;
        Doc doc = Load(Bytes(c.bytes), &err);
        EXPECT_FALSE(doc) << c.name;
        EXPECT_EQ(err, c.err) << c.name;
    }
    SetLastError(0);
    EXPECT_EQ(LoadSettingDocFile(Path(L"absent.ini").c_str()), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    SetLastError(0);
    EXPECT_EQ(LoadSettingDocFile(L""), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    EXPECT_EQ(LoadSettingDocFile(nullptr), nullptr);
}

TEST_F(SettingsFile, LoadsWithOrWithoutMarkAndStopsAtNul) {
    DWORD err;
    Doc plain = Load(Bytes("[S]\r\nk=v\r\n"), &err);
    ASSERT_TRUE(plain) << err;
    EXPECT_EQ(Get(plain.get(), L"S", L"k"), L"v");
    Doc nul = Load(Bytes(std::string("\xEF\xBB\xBF[S]\r\na=1\r\n\0b=2\r\n", 20)), &err);
    ASSERT_TRUE(nul) << err;
    EXPECT_EQ(Emit(nul.get()), L"[S]\r\na=1\r\n");
}

TEST_F(SettingsFile, LongLineIsKeptWholeThroughLoadAndSave) {
    std::string line = "k=" + std::string(100000, 'v');
    std::string text = "\xEF\xBB\xBF[S]\r\n" + line + "\r\n";
    DWORD err;
    Doc doc = Load(Bytes(text), &err);
    ASSERT_TRUE(doc) << err;
    EXPECT_EQ(Get(doc.get(), L"S", L"k"), std::wstring(1023, L'v')) << "the value is cut to 1,023 characters";
    std::wstring out = Path(L"out.ini");
    ASSERT_TRUE(SaveSettingDocFile(doc.get(), out.c_str()));
    EXPECT_EQ(rig::ReadFileBytes(out), Bytes(text)) << "the line itself is written back whole";
}

TEST_F(SettingsFile, FileLargerThanLimitIsRefused) {
    // 50 MB of ordinary key lines.
    std::string block;
    for (int i = 0; block.size() < 65536 - 32; i++) block += "key" + std::to_string(i) + "=value\r\n";
    block.resize(65536, ';');
    std::wstring path = Path(L"huge.ini");
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    for (int i = 0; i < 800; i++) {
        DWORD done = 0;
        ASSERT_TRUE(WriteFile(h, block.data(), (DWORD)block.size(), &done, NULL));
    }
    CloseHandle(h);
    SetLastError(0);
    DWORD t0 = rig::ThreadCpuMs();
    EXPECT_EQ(LoadSettingDocFile(path.c_str()), nullptr);
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_TOO_LARGE);
    EXPECT_LT(rig::ThreadCpuMs() - t0, 1000u) << "refused by its size, not read";

    // At the limit the file still loads.
    h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    LARGE_INTEGER at;
    at.QuadPart = SETTINGS_MAX_FILE_BYTES;
    ASSERT_TRUE(SetFilePointerEx(h, at, NULL, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(h));
    CloseHandle(h);
    Doc doc(LoadSettingDocFile(path.c_str()));
    ASSERT_TRUE(doc) << "error " << GetLastError();
    EXPECT_EQ(Get(doc.get(), L"S", L"k"), L"<none>");
    EXPECT_EQ(doc->pFirst->pFirst->pszValue, std::wstring(L"value"));
}

}  // namespace

namespace {

// The process's peak private memory, in bytes.
SIZE_T PeakPrivateBytes() {
    PROCESS_MEMORY_COUNTERS pmc = {};
    pmc.cb = sizeof(pmc);
    return K32GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc)) ? pmc.PeakPagefileUsage : 0;
}

// A document takes a few times its text at most: texts of millions of empty
// lines or tiny sections are refused, and loading them takes no more than a
// small multiple of the file; a real settings file still loads.
TEST(SettingsLoad, MemoryIsBoundedByTheFile) {
    std::wstring dir = rig::MakeTempDir(L"zqm");
    struct { const char* name; std::string unit; } cases[] = {{"empty lines", "\r\n"}, {"sections", "[s]\r\n"}};
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = {0xEF, 0xBB, 0xBF};
        while (bytes.size() < 15u * 1024 * 1024) bytes.insert(bytes.end(), c.unit.begin(), c.unit.end());
        std::wstring path = dir + L"\\big.txt";
        ASSERT_TRUE(rig::WriteFileBytes(path, bytes));
        SIZE_T before = PeakPrivateBytes();
        ASSERT_GT(before, 0u);
        SETTINGSDOC* doc = LoadSettingDocFile(path.c_str());
        DWORD err = GetLastError();
        SIZE_T grown = PeakPrivateBytes() - before;
        EXPECT_EQ(doc, nullptr) << c.name;
        EXPECT_EQ(err, (DWORD)ERROR_INVALID_DATA) << c.name;
        EXPECT_LT(grown, 6 * bytes.size()) << c.name << ": the load took " << grown / 1048576 << " MiB";
        FreeSettingDoc(doc);
    }
    std::wstring golden = rig::WinPath(TEST_DATA_DIR) + L"\\settings\\golden\\settings_file.txt";
    SETTINGSDOC* doc = LoadSettingDocFile(golden.c_str());
    EXPECT_NE(doc, nullptr) << "a real settings file";
    FreeSettingDoc(doc);
    rig::RemoveTree(dir);
}

}  // namespace
