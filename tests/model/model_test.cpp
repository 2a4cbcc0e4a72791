// The ZQ8170 model description: loaded whole, read through the library's
// exports from a staged driver folder, and loaded again after damage.
#include <gtest/gtest.h>

#include <random>

#include "core/model/authmsg.h"
#include "core/ciphers/encinfo.h"
#include "core/model/errmsg.h"
#include "tests/model/model_fixture.h"

using modeltest::Narrow;

namespace {

typedef int (WINAPI *PFN_SetDispStringSingle)(HMODULE, const char*, const char*, WCHAR*, DWORD);
typedef const char* (WINAPI *PFN_ZAZODOV_GetErrorMsg)(DWORD);

TEST(ModelExports, SetDispStringSingleReadsBesideTheGivenModule) {
    rig::StagedFolder folder(rig::kModelDesc);
    rig::LoadedLibrary lib(folder);
    ASSERT_NE(lib.h, nullptr);
    auto get = lib.Get<PFN_SetDispStringSingle>("SetDispStringSingle");
    ASSERT_NE(get, nullptr);
    struct Case { const char* section; const char* key; int result; const wchar_t* text; } cases[] = {
        {"Property_1", "Prop_Basic", 1, L"Paper"},
        {"property_1", "copiesrange", 1, L"(%d to %d)"},
        {"Dlg_VersionInfo", "Copyright3", 1, L"All rights reserved."},
        {"Property_1", "NoSuchKey", 0, L"unchanged"},
        {"NoSuchSection", "Prop_Basic", 0, L"unchanged"},
    };
    for (const Case& c : cases) {
        WCHAR out[291];
        lstrcpyW(out, L"unchanged");
        EXPECT_EQ(get(lib.h, c.section, c.key, out, 0), c.result) << c.section << "/" << c.key;
        EXPECT_STREQ(out, c.text) << c.section << "/" << c.key;
    }

    // A key whose text is empty gives 0, and a folder without the file too.
    qnvw::File f;
    qnvw::AddString(qnvw::AddSection(f, "Property_1"), "Empty", "");
    rig::StagedFolder other(0);
    rig::LoadedLibrary otherLib(other);
    ASSERT_NE(otherLib.h, nullptr);
    WCHAR out[291] = L"x";
    EXPECT_EQ(get(otherLib.h, "Property_1", "Prop_Basic", out, 0), 0) << "no description file";
    ASSERT_TRUE(other.Write(L"WUDX4QED.QNV", qnvw::Build(f)));
    EXPECT_EQ(get(otherLib.h, "Property_1", "Empty", out, 0), 0);
    EXPECT_STREQ(out, L"x");
}

TEST(ModelExports, ErrorTextsOfTheSettingsFunctions) {
    rig::StagedFolder folder(rig::kModelDesc);
    {
        rig::LoadedLibrary lib(folder);
        ASSERT_NE(lib.h, nullptr);
        auto get = lib.Get<PFN_ZAZODOV_GetErrorMsg>("ZAZODOV_GetErrorMsg");
        ASSERT_NE(get, nullptr);
        EXPECT_STREQ(get(0), "The settings were transferred successfully.");
        EXPECT_STREQ(get(13), "The file is not a settings file.");
        EXPECT_STREQ(get(15), "An unexpected error occurred.");
        EXPECT_STREQ(get(0xFFFFFFFF), "An unexpected error occurred.");
    }
    rig::StagedFolder bare(0);
    rig::LoadedLibrary lib(bare);
    auto get = lib.Get<PFN_ZAZODOV_GetErrorMsg>("ZAZODOV_GetErrorMsg");
    ASSERT_NE(get, nullptr);
    EXPECT_STREQ(get(3), "") << "without the description file";
}

// The loader linked into this test, run against a staged folder.
class WholeModel : public ::testing::Test {
protected:
    rig::StagedFolder folder{rig::kModelDesc};
    HMODULE staged = NULL;
    void SetUp() override {
        staged = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        SetDllInstance(staged);
        AllocMessageBlocks();
    }
    void TearDown() override {
        FreeModelData();
        FreeZazodovErrMsgTable();
        FreeMessageBlocks();
        SetDllInstance(NULL);
        if (staged)
            FreeLibrary(staged);
    }
    std::wstring Message(MSGBLOCK block, int n) {
        HGLOBAL h = GetMessageBlockHandle(block);
        const MSGSTRREC* p = (const MSGSTRREC*)GlobalLock(h);
        std::wstring s = p ? p[n].szText : L"";
        GlobalUnlock(h);
        return s;
    }
    // Loads the folder's file once and unloads it again; reports whether it
    // took less than a second of processor time.
    bool LoadOnce() {
        DWORD start = rig::ThreadCpuMs();
        LoadModelDescFile(staged);
        FreeModelData();
        FreeZazodovErrMsgTable();
        return rig::ThreadCpuMs() - start < 1000;
    }
};

TEST_F(WholeModel, FillsEveryKindOfTable) {
    LoadModelDescFile(staged);
    ASSERT_NE(g_CapsBlock, nullptr);
    EXPECT_EQ(Narrow(g_DispPropBasic[0].szText), "Paper");
    EXPECT_EQ(Narrow(g_DispProperty0[0].szText), "Printer View");
    EXPECT_STREQ(g_DefaultPresetName, L"Default");
    EXPECT_STREQ(g_UntitledPresetName, L"Untitled");
    EXPECT_STREQ(g_VersionDriverText, L"Driver version");
    EXPECT_STREQ(g_OvlInfoTexts[6], L"Resolution:");
    EXPECT_STREQ(g_CreateOvlFormTitle, L"Create New Overlay Form File");
    EXPECT_EQ(Narrow(g_OptJobRetention[3].szText), "Secured print");
    EXPECT_EQ(Narrow(g_OptNup_op3[0].szText), "4 pages per sheet") << "copied from the second N-up row";
    EXPECT_EQ(Narrow(g_OptPageOrderCorners[0].szText), "From upper left, across");
    EXPECT_EQ(Narrow(g_OptProfColumns[1].szText), "Profile Name");
    ASSERT_NE(g_CapsBlock->Dlg_ColorAdjust, 0u);
    EXPECT_EQ(Narrow(g_DispColAdjColMatching[0].szText), "Colour Matching") << "one of the six colour tables";
    EXPECT_EQ(Narrow(g_DispColAdjDummy[1].szText), "Use the matching settings of:");
    EXPECT_EQ(g_RangeLimits[RANGE_ImgShiftPrn_BackV].nMin, -1000);
    EXPECT_EQ(Message(MessageStr, 1), L"Input Error");
    EXPECT_EQ(Message(CstMessageStr, 0), L"Settings Conflict");
    EXPECT_EQ(Message(HintStr, 55), L"Up to ten custom paper sizes can be registered.");
    EXPECT_EQ(g_OrbexSwitch, 1);
    EXPECT_STREQ(g_DLFileName, "ZNPROFDL.EXE");
    EXPECT_STREQ(g_VendorName, L"TESSIN DELVARO");
    EXPECT_EQ(g_UIEncryptInfo.dwMode, UIENC_AES);
    EXPECT_STREQ(ZAZODOV_GetErrorMsg(7), "The settings file could not be read.");
    int authTexts = 0;
    for (const AUTHMSGREC& row : g_AuthMsgTable)
        authTexts += row.hText != NULL;
    EXPECT_EQ(authTexts, AUTHMSG_ROWS) << "every authentication message has a text";
    // Every feature of the map is tied to a table, except the six whose
    // lists live elsewhere.
    int nulls = 0, rows = 0;
    for (const FEATUREOPTMAP* m = g_FeatureOptMap; m->pszFeature[0]; m++, rows++)
        nulls += m->pTable == NULL;
    EXPECT_EQ(rows, FEATUREOPTMAP_ROWS);
    EXPECT_EQ(nulls, 6);
}

TEST_F(WholeModel, DamagedCopiesLoadQuickly) {
    std::vector<uint8_t> whole = rig::ReadFileBytes(rig::DriverFile(L"WUDX4QED.QNV"));
    ASSERT_GT(whole.size(), 1000u);
    const size_t step = whole.size() / 150 + 1;
    for (size_t len = 0; len < whole.size(); len += step) {
        ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", std::vector<uint8_t>(whole.begin(), whole.begin() + len)));
        ASSERT_TRUE(LoadOnce()) << "cut to " << len;
    }
    for (uint32_t seed = 1; seed <= 120; seed++) {
        std::mt19937 rng(seed);
        std::vector<uint8_t> b = whole;
        int flips = 1 + rng() % 16;
        for (int i = 0; i < flips; i++) b[rng() % b.size()] ^= (uint8_t)(1 + rng() % 255);
        ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", b));
        ASSERT_TRUE(LoadOnce()) << "seed " << seed;
    }
}

// Every section's count, first record and record index set to all ones, and
// every record chain pointed back at itself.
TEST_F(WholeModel, HugeCountsAndLoopingChainsLoadQuickly) {
    std::vector<uint8_t> whole = rig::ReadFileBytes(rig::DriverFile(L"WUDX4QED.QNV"));
    auto get32 = [&](const std::vector<uint8_t>& b, size_t at) -> uint32_t {
        return at + 4 <= b.size() ? b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24 : 0;
    };
    auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
        for (int i = 0; i < 4 && at + i < b.size(); i++) b[at + i] = (uint8_t)(v >> (8 * i));
    };
    const uint32_t dirEnd = get32(whole, 4);
    struct Field { const char* what; uint32_t ofs; bool self; } fields[] = {
        {"count", 52, false}, {"first record", 32, false}, {"record index", 60, false},
        {"chain loops", 0, true},
    };
    for (const Field& fld : fields) {
        std::vector<uint8_t> b = whole;
        for (uint32_t entry = 8; entry + 52 <= dirEnd && entry < b.size(); entry = get32(whole, entry + 48)) {
            if (fld.self) {
                uint32_t first = get32(whole, entry + 32);
                if (first) put32(b, first + 12, first);
            } else {
                put32(b, entry + fld.ofs, 0xFFFFFFFF);
            }
            if (get32(whole, entry + 48) <= entry) break;
        }
        ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", b));
        ASSERT_TRUE(LoadOnce()) << fld.what;
    }
    // The same damage through the real library loaded from the folder.
    std::vector<uint8_t> b = whole;
    for (uint32_t entry = 8; entry + 52 <= dirEnd; entry = get32(whole, entry + 48)) {
        put32(b, entry + 52, 0xFFFFFFFF);
        if (get32(whole, entry + 48) <= entry) break;
    }
    ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", b));
    rig::LoadedLibrary lib(folder);
    EXPECT_NE(lib.h, nullptr);
}

}  // namespace
