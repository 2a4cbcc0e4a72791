// The default private devmode of the ZQ8170 model, built by the real start-up
// path from a staged driver folder, against a reviewed dump of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"
#include "core/core.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "exports/diag.h"
#include "framework/framework.h"
#include "tests/support/rig.h"
#include "exports/startup.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

std::vector<std::string> DumpLines(const OEMDEV& d) {
    std::vector<std::string> lines;
    DumpOEMDev(&d, [](const char* line, void* p) { ((std::vector<std::string>*)p)->push_back(line); }, &lines);
    return lines;
}

// The default image after the attach sequence linked into this test has run
// against the folder; the user's country code is nCountry, or the system's
// (with the system's measurement units).
std::vector<std::string> DefaultAfterAttach(const rig::StagedFolder& folder, USERCOUNTRYPROC pfnCountry) {
    std::vector<std::string> lines;
    HMODULE staged = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
    EXPECT_NE(staged, nullptr);
    if (!staged) return lines;
    SetUserCountryProc(pfnCountry);
    // A chosen country measures metric, whatever the prefix's locale.
    SetLocaleMeasureProc(pfnCountry ? (LOCALEMEASUREPROC)[]() -> BOOL { return FALSE; } : NULL);
    ResetDefaultOEMDev();
    LibraryAttach(staged);
    EXPECT_NE(g_CapsBlock, nullptr);
    EXPECT_NE(g_DeviceOptionList, nullptr);
    EXPECT_NE(g_MediaTypeLists, nullptr);
    lines = DumpLines(g_DefaultOEMDev);
    LibraryDetach();
    EXPECT_EQ(g_DeviceOptionList, nullptr);
    EXPECT_EQ(g_MediaTypeLists, nullptr);
    SetUserCountryProc(NULL);
    SetLocaleMeasureProc(NULL);
    ResetDefaultOEMDev();
    FreeLibrary(staged);
    return lines;
}

// Every attach starts from the built-in defaults: a folder without a
// description file gets them even after the ZQ8170 model was loaded in the
// same process, and detach leaves them too.
TEST(DefaultDevmodeGolden, EachAttachStartsFromTheBuiltInDefaults) {
    ResetDefaultOEMDev();
    ResetDefaultDevOption();
    const OEMDEV builtInDev = g_DefaultOEMDev;
    const DEVOPTION builtInOpt = g_DefaultDevOption;
    rig::StagedFolder full(rig::kAllOurs | rig::kDevDataFull | rig::kFontsFull);
    rig::StagedFolder bare(rig::kImages | rig::kTemplates);
    struct { const rig::StagedFolder* folder; bool model; } runs[] = {{&full, true}, {&bare, false}};
    for (const auto& run : runs) {
        HMODULE staged = LoadLibraryW(run.folder->Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        LibraryAttach(staged);
        EXPECT_EQ(g_CapsBlock != nullptr, run.model);
        if (!run.model) {
            EXPECT_EQ(memcmp(&g_DefaultDevOption, &builtInOpt, sizeof(DEVOPTION)), 0)
                << "the device options of the model loaded before";
            EXPECT_EQ(memcmp(&g_DefaultOEMDev, &builtInDev, sizeof(OEMDEV)), 0)
                << "the default devmode of the model loaded before";
        } else {
            EXPECT_NE(memcmp(&g_DefaultDevOption, &builtInOpt, sizeof(DEVOPTION)), 0) << "the model's values";
        }
        LibraryDetach();
        EXPECT_EQ(memcmp(&g_DefaultDevOption, &builtInOpt, sizeof(DEVOPTION)), 0) << "after detach";
        FreeLibrary(staged);
    }
}

std::string FieldOf(const std::string& line) { return line.substr(0, line.find(" = ")); }

constexpr unsigned kDriverFolder = rig::kAllOurs | rig::kDevDataFull | rig::kFontsFull;

TEST(DefaultDevmodeGolden, TheZQ8170DefaultIsTheReviewedJob) {
    rig::StagedFolder folder(kDriverFolder);
    // A country outside the U.S. and Canada: A4.
    std::vector<std::string> actual = DefaultAfterAttach(folder, [] { return 44; });
    std::wstring goldenPath = rig::WinPath(TEST_DATA_DIR) + L"\\devmode\\golden\\zq8170_default.txt";
    std::vector<uint8_t> bytes = rig::ReadFileBytes(goldenPath);
    ASSERT_FALSE(bytes.empty()) << "tests/devmode/golden/zq8170_default.txt is missing";
    std::vector<std::string> golden = SplitLines(std::string(bytes.begin(), bytes.end()));

    size_t n = std::min(actual.size(), golden.size());
    size_t first = n;
    for (size_t i = 0; i < n && first == n; i++)
        if (actual[i] != golden[i]) first = i;
    if (first == n && actual.size() == golden.size()) return;

    // Keep what came out, to compare and review by hand.
    std::string text;
    for (const std::string& l : actual) text += l + "\n";
    std::wstring out = rig::MakeTempDir(L"zqgolden") + L"zq8170_default.txt";
    rig::WriteFileBytes(out, std::vector<uint8_t>(text.begin(), text.end()));
    std::string where(out.begin(), out.end());
    if (first < n)
        ADD_FAILURE() << "first differing field: " << FieldOf(golden[first]) << " (line " << first + 1 << ")\n"
                      << "  expected: " << golden[first] << "\n  actual:   " << actual[first]
                      << "\nthe whole dump is in " << where;
    else
        ADD_FAILURE() << "the dump has " << actual.size() << " lines, the reviewed one " << golden.size()
                      << "; first line beyond the shorter: " << (actual.size() > n ? actual[n] : golden[n])
                      << "\nthe whole dump is in " << where;
}

TEST(DefaultDevmodeGolden, TheLocaleChoosesLetterOrA4) {
    rig::StagedFolder folder(kDriverFolder);
    struct Case {
        const char* what;
        USERCOUNTRYPROC country;
        int paper, width;
    } cases[] = {
        {"United States", [] { return 1; }, 1, 2159},
        {"Canada", [] { return 2; }, 1, 2159},
        {"Germany", [] { return 49; }, 9, 2100},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = DefaultAfterAttach(folder, c.country);
        for (std::string want : {"nPaperSize = " + std::to_string(c.paper), "sizPaper.cx = " + std::to_string(c.width),
                                 "sizOutPaper.cx = " + std::to_string(c.width)})
            EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << c.what << ": " << want;
    }
}

// The library's own default, read through its export, is the one the same
// start-up path builds under this system's locale.
TEST(DefaultDevmodeGolden, TheLibrarysExportGivesItsOwnDefault) {
    rig::StagedFolder folder(kDriverFolder);
    std::vector<std::string> inProcess = DefaultAfterAttach(folder, NULL);
    rig::LoadedLibrary lib(folder);
    ASSERT_NE(lib.h, nullptr);
    auto dump = lib.Get<PFN_DumpDefaultDevmode>("Diag_DumpDefaultDevmode");
    ASSERT_NE(dump, nullptr);
    DWORD cb = dump(NULL, 0);
    ASSERT_GT(cb, 1u);
    std::vector<char> small(16, 'x');
    EXPECT_EQ(dump(small.data(), (DWORD)small.size()), cb);
    EXPECT_EQ(small[0], 0) << "a buffer too small holds the empty text";
    std::vector<char> text(cb, 'x');
    ASSERT_EQ(dump(text.data(), cb), cb);
    EXPECT_EQ(text[cb - 1], 0);
    EXPECT_EQ(SplitLines(std::string(text.data())), inProcess);
}

}  // namespace
