// Preset files: a preset exported and imported again sets the same
// settings, and the import checks refuse files of another driver, another
// language or no preset at all, each with its message.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/messages.h"
#include "core/model/modeldesc.h"
#include "presets/presets.h"
#include "settings/easysetapply.h"
#include "settings/easysetfile.h"
#include "settings/settings.h"
#include "tests/support/rig.h"

namespace {

// Takes presets through export, import and the import checks, using real files in a temporary
// folder. While an Answers object is alive, message boxes go to its Seam, which stores the text
// and returns the preset button, so a test can run without a user and count what was said. Read
// turns a record's settings text back into a devmode, so that two records are compared by what
// they set and not by their text. The refusal test builds small files in memory, writes them one
// after another and compares the returned code and the number of messages.
struct Answers {
    int button = IDOK;
    std::vector<std::wstring> texts;
    static int Seam(void* p, HWND, const WCHAR* text, const WCHAR*, UINT) {
        Answers* a = (Answers*)p;
        a->texts.push_back(text);
        return a->button;
    }
    // The seam keeps a pointer to this object, so it must stay at one address while boxes can
    // appear. The destructor clears the seam so that no later box reaches a dead object.
    Answers() { SetMessageBoxSeam(Seam, this); }
    ~Answers() { SetMessageBoxSeam(NULL, NULL); }
};

OEMDEV Read(const EASYSETREC* rec) {
    OEMDEV dev = {};
    SETTINGSDOC* doc = ParseSettingDocBytes(rec->pszText, rec->Head.dwTextSize);
    RECALLFLAGS all = {{1, 1, 1, 1, 1, 1, 1, 1}};
    // A failed parse or read is reported but does not stop the test; the caller then gets whatever
    // was read over a zeroed devmode.
    EXPECT_TRUE(doc && ReadOEMDevSection(doc, &dev, &all));
    FreeSettingDoc(doc);
    return dev;
}

TEST(PresetFile, ExportThenImportGivesTheSameSettings) {
    std::wstring dir = rig::MakeTempDir(L"zqpreset");
    OEMDEV dev = {};
    dev.nDuplex = 3;
    dev.nCopies = 4;
    EASYSETREC* rec = CreateEasySetRec(L"Booklet", L"folded", &g_EasySetRecallFlags, 1, 1, 2, NULL, NULL, &dev, NULL);
    ASSERT_NE(rec, nullptr);
    std::wstring path = dir + L"booklet.jqz";
    ASSERT_TRUE(ExportEasySetFile(rec, path.c_str()));
    // The new name replaces the stored one, while the NULL comment leaves the comment from the
    // file in place.
    EASYSETREC* back = ImportEasySetFile(path.c_str(), L"My Booklet", NULL);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->Head.szName, L"My Booklet");
    EXPECT_STREQ(back->Head.szComment, L"folded") << "the file's comment stays when none is given";
    EXPECT_EQ(back->Head.wFactory, 0) << "an import is never a factory preset";
    EXPECT_EQ(back->Head.wIconShown, 0);
    OEMDEV a = Read(rec), b = Read(back);
    // memcmp also compares padding, which is why Read starts from a zeroed devmode on both sides.
    EXPECT_EQ(memcmp(&a, &b, sizeof(OEMDEV)), 0);
    // Guards against the comparison passing merely because both reads gave an empty devmode.
    EXPECT_EQ(b.nDuplex, 3);
    FreeLocalIfSet(rec);
    FreeLocalIfSet(back);
    rig::RemoveTree(dir);
}

TEST(PresetFile, TheImportChecksRefuseWhatDoesNotFit) {
    std::wstring dir = rig::MakeTempDir(L"zqpreset");
    WCHAR lang[EASYSET_LANGUAGE_LEN];
    // The language comes from the running driver, so the fitting cases fit whatever language the
    // tests run in.
    lstrcpynW(lang, GetLanguageTag(), EASYSET_LANGUAGE_LEN);
    auto file = [&](const std::wstring& info) {
        std::wstring text = L"[DriverInfo]\r\n" + info + L"\r\n[EasySetName]\r\nname=x\r\n";
        std::string utf8 = "\xEF\xBB\xBF";
        // Each character is cut to one byte, which is valid UTF-8 for ASCII text only; the info
        // strings must stay within that.
        for (wchar_t c : text) utf8 += (char)c;
        return std::vector<uint8_t>(utf8.begin(), utf8.end());
    };
    std::wstring same = std::wstring(L"model=\r\nversionnum=1\r\nsystem=\r\nlanguage=") + lang + L"\r\nversion=" + g_DriverVersion;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const wchar_t* name;
        int button;
        int refusal;
    } cases[] = {
        {"a 0-byte file", {}, L"n", IDOK, 89},
        {"no settings file", {'x', 0, 0xFF, '['}, L"n", IDOK, 89},
        {"another driver", file(L"model=Another Driver\r\nversionnum=1\r\nlanguage=" + std::wstring(lang)), L"n", IDOK, 256},
        {"another language", file(L"model=\r\nversionnum=1\r\nlanguage=QQ-QQ"), L"n", IDOK, 89},
        {"versionnum 2", file(L"model=\r\nversionnum=2\r\nlanguage=" + std::wstring(lang)), L"n", IDOK, 89},
        {"no name typed", file(same), L"", IDOK, 30},
        {"another version, No", file(L"model=\r\nversionnum=1\r\nsystem=\r\nlanguage=" + std::wstring(lang) + L"\r\nversion=0.9"), L"n", IDNO, 88},
        {"another version, Yes", file(L"model=\r\nversionnum=1\r\nsystem=\r\nlanguage=" + std::wstring(lang) + L"\r\nversion=0.9"), L"n", IDYES, 0},
        {"a fitting file", file(same), L"n", IDOK, 0},
    };
    for (auto& c : cases) {
        std::wstring path = dir + L"case.jqz";
        ASSERT_TRUE(rig::WriteFileBytes(path, c.bytes));
        EASYSETFILEDLG req = {};
        req.dwMode = 1;
        lstrcpynW(req.szPath, path.c_str(), MAX_PATH);
        lstrcpynW(req.szName, c.name, EASYSET_NAME_LEN);
        // A fresh object for each case starts with no texts, so the count below belongs to this
        // case alone.
        Answers answers;
        answers.button = c.button;
        EXPECT_EQ(CheckEasySetImport(&req, NULL, L"Import Preset"), c.refusal) << c.what;
        // One box is expected for a refusal and also for the accepted version question: the Yes
        // case returns 0 but has still asked. The fitting file returns 0 with IDOK and must show
        // none.
        EXPECT_EQ(answers.texts.size(), c.refusal || c.button == IDYES ? 1u : 0u) << c.what;
    }
    rig::RemoveTree(dir);
}

TEST(FactoryComment, UnescapingIsBoundedAndTerminated) {
    struct Case { const wchar_t* in; const wchar_t* out; } cases[] = {
        {L"a\\nb", L"a\r\nb"},
        {L"a\\rb", L"ab"},
        {L"a\\\\b", L"a\\b"},
        {L"a\\qb", L"aqb"},
        {L"end\\", L"end\\"},
    };
    for (auto& c : cases) {
        WCHAR out[EASYSET_COMMENT_LEN];
        UnescapeEasySetComment(c.in, out, EASYSET_COMMENT_LEN);
        EXPECT_STREQ(out, c.out);
    }
    std::wstring longText(300, L'x'), breaks;
    // Two hundred escapes would give 400 characters, far past the 255 allowed below.
    for (int i = 0; i < 200; i++) breaks += L"\\n";
    WCHAR out[EASYSET_COMMENT_LEN];
    UnescapeEasySetComment(longText.c_str(), out, EASYSET_COMMENT_LEN);
    EXPECT_EQ(lstrlenW(out), EASYSET_COMMENT_LEN - 1);
    UnescapeEasySetComment(breaks.c_str(), out, EASYSET_COMMENT_LEN);
    EXPECT_LE(lstrlenW(out), 255);
    // Each break is CR and LF together, so an odd length would mean a lone CR at the end.
    EXPECT_EQ(lstrlenW(out) % 2, 0) << "a line break is never cut in half";
}

}  // namespace
