// Context help: the help file beside the library, the engine by system
// version, and what would open, recorded by the seams so that no help
// program starts.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "tests/support/rig.h"

namespace {

// Checks which engine, file and command a help request turns into. The fixture loads the library
// from a staged folder and registers it as the DLL instance, from which the help file path is
// worked out. ShowHelp then ends in one of two recording functions, and the tests read g_calls to
// see what arrived. Without a system proc the running system selects HTML Help and the .CHM file,
// while OldSystem selects WinHelp and the .HLP file.
struct Call {
    HWND hwnd;
    std::wstring path;
    UINT cmd;
    ULONG_PTR data;
};
std::vector<Call> g_calls;

// The made-up window handle lets a test see that ShowHelp passes the engine's result on to its
// caller.
HWND WINAPI RecordHtmlHelp(HWND h, LPCWSTR path, UINT cmd, DWORD_PTR data) {
    g_calls.push_back({h, path, cmd, data});
    return (HWND)(ULONG_PTR)0x1234;
}
BOOL WINAPI RecordWinHelp(HWND h, LPCWSTR path, UINT cmd, ULONG_PTR data) {
    g_calls.push_back({h, path, cmd, data});
    return TRUE;
}
BOOL OldSystem() { return FALSE; }

// Paths that differ only in case or in the kind of slash become equal, so tests can compare a path
// from the loader with one from the folder.
std::wstring Upper(std::wstring s) {
    for (wchar_t& c : s) c = c == L'/' ? L'\\' : towupper(c);
    return s;
}

class Help : public ::testing::Test {
protected:
    // The library is loaded from here. A member is destroyed after TearDown has run, so the
    // library has been released by the time the folder goes.
    rig::StagedFolder folder{0};
    HMODULE lib = NULL;
    void SetUp() override {
        // The list is global and outlives the fixture, so calls from an earlier test would upset
        // the counts.
        g_calls.clear();
        lib = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_TRUE(lib);
        SetDllInstance(lib);
        SetHtmlHelpSeam(RecordHtmlHelp);
        SetWinHelpSeam(RecordWinHelp);
    }
    void TearDown() override {
        SetHtmlHelpSeam(NULL);
        SetWinHelpSeam(NULL);
        SetHelpOSProc(NULL);
        // The handle must not stay registered once the library is freed, or a later lookup would
        // use a dead module.
        SetDllInstance(NULL);
        if (lib) FreeLibrary(lib);
    }
};

TEST_F(Help, HtmlHelpOpensWholeTopicsOnly) {
    ASSERT_EQ(IsHtmlHelpOS(), 1) << "Wine reports NT 6.1";
    HWND owner = (HWND)(ULONG_PTR)0x10;
    EXPECT_EQ(ShowHelp(owner, HELP_CONTEXT, 1000), 0x1234);
    // 15 is already the HTML Help number and passes through unchanged, so both calls are recorded
    // with the same command.
    EXPECT_EQ(ShowHelp(owner, 15, 2000), 0x1234);
    // The row with id 0 ends the table. Under HTML Help the two pop-up commands return 0 without
    // reaching the engine, so the count stays at 2.
    static const HELPIDMAP map[] = {{1201, 9520}, {1199, HELPID_NONE}, {0, 0}};
    EXPECT_EQ(ShowHelp(owner, HELP_CONTEXTMENU, (ULONG_PTR)map), 0) << "no pop-up help";
    EXPECT_EQ(ShowHelp(owner, HELP_WM_HELP, (ULONG_PTR)map), 0);
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].cmd, 15u) << "HELP_CONTEXT becomes HH_HELP_CONTEXT";
    EXPECT_EQ(g_calls[0].data, 1000u);
    EXPECT_EQ(g_calls[0].hwnd, owner);
    EXPECT_EQ(Upper(g_calls[0].path), Upper(folder.Path(L"WUDX4QE_.CHM")));
    EXPECT_EQ(g_calls[1].cmd, 15u);
    EXPECT_EQ(g_calls[1].data, 2000u);
}

TEST_F(Help, WinHelpBeforeNT6GetsEveryCommandAndTheTable) {
    // Must come before the ShowHelp calls, since the answer decides both the engine and the
    // extension of the file.
    SetHelpOSProc(OldSystem);
    EXPECT_EQ(IsHtmlHelpOS(), 0);
    static const HELPIDMAP map[] = {{1201, 9520}, {1199, HELPID_NONE}, {0, 0}};
    EXPECT_EQ(ShowHelp(NULL, HELP_CONTEXT, 12001), TRUE);
    EXPECT_EQ(ShowHelp(NULL, HELP_WM_HELP, (ULONG_PTR)map), TRUE);
    EXPECT_EQ(ShowHelp(NULL, HELP_CONTEXTMENU, (ULONG_PTR)map), TRUE);
    ASSERT_EQ(g_calls.size(), 3u);
    EXPECT_EQ(Upper(g_calls[0].path), Upper(folder.Path(L"WUDX4QE_.HLP")));
    EXPECT_EQ(g_calls[0].cmd, (UINT)HELP_CONTEXT);
    EXPECT_EQ(g_calls[1].cmd, (UINT)HELP_WM_HELP);
    EXPECT_EQ(g_calls[1].data, (ULONG_PTR)map) << "the dialog's table, -1 rows and all";
    EXPECT_EQ(g_calls[2].cmd, (UINT)HELP_CONTEXTMENU);
}

TEST_F(Help, HelpFileLiesBesideTheLibrary) {
    WCHAR buf[MAX_PATH];
    ASSERT_TRUE(GetHelpFilePath(buf, MAX_PATH));
    EXPECT_EQ(Upper(buf), Upper(folder.Path(L"WUDX4QE_.CHM")));
    std::wstring want = folder.Path(L"WUDX4QE_.CHM");
    // Old text in the buffer shows that a failure empties it and leaves no partial path that might
    // be opened.
    WCHAR small[8] = L"junk";
    EXPECT_FALSE(GetHelpFilePath(small, 8)) << "a path that does not fit";
    EXPECT_STREQ(small, L"") << "no cut file name";
    // A size equal to the length leaves no place for the terminator, so one more is the smallest
    // size that works.
    EXPECT_FALSE(GetHelpFilePath(buf, (DWORD)want.size())) << "one character short";
    EXPECT_TRUE(GetHelpFilePath(buf, (DWORD)want.size() + 1));

    // The library loaded through a path with forward slashes.
    std::wstring slashed = folder.Path(L"WUDX4QEU.DLL");
    for (wchar_t& c : slashed) if (c == L'\\') c = L'/';
    HMODULE again = LoadLibraryW(slashed.c_str());
    ASSERT_TRUE(again);
    SetDllInstance(again);
    ASSERT_TRUE(GetHelpFilePath(buf, MAX_PATH));
    EXPECT_EQ(Upper(buf), Upper(folder.Path(L"WUDX4QE_.CHM")));
    // Matches the second load only; TearDown releases the fixture's own.
    FreeLibrary(again);
}

// The system's HTML Help control, found through its registration: a help
// file that does not exist opens nothing.
TEST_F(Help, RealHtmlHelpWithAMissingFileOpensNothing) {
    // Only the HTML Help seam is removed. The WinHelp one still records, so the empty list also
    // shows that a failure does not fall back to WinHelp.
    SetHtmlHelpSeam(NULL);
    EXPECT_EQ(ShowHelp(NULL, HELP_CONTEXT, 1000), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST(HelpTopics, ByPageTemplateOrKey) {
    // A row gives either a template id or a key with id 0. An unknown id, an unknown key, or
    // neither gives 0, and two ids may share a topic, as 191 and 2055 share 4400.
    struct { DWORD id; const char* key; DWORD want; } cases[] = {
        {100, NULL, 1000},   {110, NULL, 12001},  {187, NULL, 9200},      {191, NULL, 4400},
        {2055, NULL, 4400},  {198, NULL, 4700},   {2322, NULL, 22400},    {0, "Dlg_ColorSetting", 6633},
        {0, "dlg_customPaper", 8090}, {999, NULL, 0}, {0, "Dlg_None", 0}, {0, NULL, 0},
    };
    for (auto& c : cases) EXPECT_EQ(FindHelpTopic(c.id, c.key), c.want) << c.id << " " << (c.key ? c.key : "");
}

}  // namespace
