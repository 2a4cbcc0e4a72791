// The model's limits from the real ZQ8170 model and from description files
// without range sections; paper size, margins and the fit-to-paper zoom.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>

#include "framework/framework.h"
#include "tests/papers/papermodel.h"
#include "tests/support/rig.h"

namespace {

// The loader linked into this test, run on a staged folder's description file.
class Model : public ::testing::Test {
protected:
    // NULL means there is nothing to unload. The range test clears it after calling TearDown by
    // hand, so that one load is not freed twice.
    HMODULE staged = NULL;
    // Loading a description file can change the global limits, so each test keeps a copy and puts
    // it back for the next.
    RANGELIMIT saved[RANGE_COUNT];
    // A failed ASSERT in here leaves only Load, not the calling test, so the caller needs its own
    // check, such as the one on g_CapsBlock.
    void Load(rig::StagedFolder& folder) {
        staged = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        SetDllInstance(staged);
        LoadModelDescFile(staged);
    }
    void SetUp() override { CopyMemory(saved, g_RangeLimits, sizeof(saved)); }
    // The model data and the instance handle are given up while the library is still loaded. The
    // limits come back last, so that no step above can alter them again.
    void TearDown() override {
        FreeModelData();
        SetDllInstance(NULL);
        if (staged) FreeLibrary(staged);
        CopyMemory(g_RangeLimits, saved, sizeof(saved));
    }
};

TEST_F(Model, ZQ8170Limits) {
    rig::StagedFolder folder(rig::kModelDesc);
    Load(folder);
    ASSERT_NE(g_CapsBlock, nullptr);
    // The getters run while this table is built, so it has to stay after Load. Built earlier, it
    // would hold the limits from before the file was read.
    struct { const char* name; LONG got, want; } cases[] = {
        {"GetCtxMaxCopies", (LONG)GetCtxMaxCopies(NULL), 9999},
        {"GetMaxUserPaperWidth", GetMaxUserPaperWidth(), 3200},
        {"GetMaxCustomSizeWidth", (LONG)GetMaxCustomSizeWidth(), 3200},
        {"GetMinImgShiftPrnFrontH", GetMinImgShiftPrnFrontH(), -1000},   // -100 mm in the file
        {"GetMaxImgShiftPrnBackV", GetMaxImgShiftPrnBackV(), 1000},
        {"GetMaxBindShiftBack", GetMaxBindShiftBack(), 50},
        {"GetMinTabImageShift", GetMinTabImageShift(), 100},
        {"GetMaxPBSpinWidth", GetMaxPBSpinWidth(), 300},
        {"GetMaxDivideFinish", GetMaxDivideFinish(), 9999},
        {"GetMaxNMEStartNumber", GetMaxNMEStartNumber(), 9999},
        {"GetMinMonoDensity", GetMinMonoDensity(), -5},
        {"GetMaxMonoDensity", GetMaxMonoDensity(), 5},
        {"GetMinZoom", GetMinZoom(), 25},
        {"GetMaxZoom", GetMaxZoom(), 400},
        {"GetMinColAdjSaturation", GetMinColAdjSaturation(), -9},
        {"GetMaxColAdjContrast", GetMaxColAdjContrast(), 9},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

// A file with other ranges replaces the built-in values; without the
// sections the built-in values stand.
TEST_F(Model, RangeSectionsOrBuiltInValues) {
    {
        // This folder ends with the block. The TearDown at the block's end unloads the library
        // first, because Windows does not delete a DLL file that is in use.
        rig::StagedFolder folder(0);
        qnvw::File f;
        // A section without any range: the file loads, yet it sets no limit.
        qnvw::AddSection(f, "FeatureSetting", qnvw::Layout::KvArray).kv = {{"Staple", "Enable"}};
        ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", qnvw::Build(f)));
        Load(folder);
        ASSERT_NE(g_CapsBlock, nullptr);
        EXPECT_EQ(GetMinImgShiftPrnFrontV(), -1000);
        EXPECT_EQ(GetMaxImgShiftPrnFrontV(), 1000);
        EXPECT_EQ(GetMinBindShiftFront(), 0);
        EXPECT_EQ(GetMaxBindShiftFront(), 50);
        EXPECT_EQ(GetMinDivideFinish(), 1);
        EXPECT_EQ(GetMaxDivideFinish(), 9999);
        EXPECT_EQ(GetMinTabImageShift(), 100);
        EXPECT_EQ(GetMaxTabImageShift(), 150);
        EXPECT_EQ(GetMinPBSpinWidth(), 10);
        EXPECT_EQ(GetMaxPBSpinWidth(), 300);
        EXPECT_EQ(GetCtxMaxCopies(NULL), 0u) << "no copies range";
        EXPECT_EQ(GetMaxUserPaperLength(), 0);
        // This also restores the built-in limits for the second half. The fixture runs TearDown
        // again at the end, even if the ASSERT before the next Load stops the test, so the handle
        // must not stay set.
        TearDown();
        staged = NULL;
    }
    rig::StagedFolder folder(0);
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "ImgShiftPrn_BackH", qnvw::Layout::Range);
    // The shift is stored in tenths of a millimetre, so 40 becomes 400. DivideFinish below is not
    // scaled: 2 and 99 stay as they are.
    s.nMin = -25;
    s.nMax = 40;
    qnvw::Section& d = qnvw::AddSection(f, "DivideFinish", qnvw::Layout::Range);
    d.nMin = 2;
    d.nMax = 99;
    ASSERT_TRUE(folder.Write(L"WUDX4QED.QNV", qnvw::Build(f)));
    Load(folder);
    EXPECT_EQ(GetMinImgShiftPrnBackH(), -250) << "millimetres times 10";
    EXPECT_EQ(GetMaxImgShiftPrnBackH(), 400);
    EXPECT_EQ(GetMinDivideFinish(), 2);
    EXPECT_EQ(GetMaxDivideFinish(), 99);
    EXPECT_EQ(GetMinImgShiftPrnBackV(), -1000) << "its own section is missing";
}

// A limit moves toward zero to a multiple of the step, as whole-number division does it: -9 / 2 =
// -4 gives -8, and 10 / 3 = 3 gives 9. A step of 0 must not reach a division.
TEST(MonoLimits, StepsTruncateTowardZero) {
    papertest::PaperModel m;
    m.caps.BrightnessMin = -9;
    m.caps.BrightnessMax = 9;
    m.caps.ContrastMin = -7;
    m.caps.ContrastMax = 10;
    EXPECT_EQ(GetMinMonoBrightness(0), -9) << "step 0: unchanged";
    EXPECT_EQ(GetMinMonoBrightness(2), -8);
    EXPECT_EQ(GetMaxMonoBrightness(2), 8);
    EXPECT_EQ(GetMinMonoContrast(3), -6);
    EXPECT_EQ(GetMaxMonoContrast(3), 9);
    EXPECT_EQ(GetMaxMonoContrast(-1), 10);
}

// The id picks the source of the size: the model's table for A3, the server sizes for 0x1003 and
// 515, the user-defined sizes for 256. For 0x1003 and 256 the out flag switches to the output
// pair.
TEST(PaperGeometry, SizeAndMarginsByPaperId) {
    papertest::PaperModel m;
    OEMDEV* d = papertest::NewDev();
    d->sizServerPaper = {1000, 2000};
    d->sizOutPaper = {1100, 2100};
    d->sizInUserDefPaperMM = {1200, 2200};
    d->sizOutUserDefPaperMM = {1300, 2300};
    struct Case {
        DWORD id;
        BOOL out;
        LONG cx, cy, l, t, r, b;
    } cases[] = {
        {papertest::kA3, FALSE, 2970, 4200, 50, 50, 50, 50},
        {0x1003, FALSE, 1000, 2000, 41, 42, 43, 44},
        {0x1003, TRUE, 1100, 2100, 41, 42, 43, 44},
        {515, FALSE, 1000, 2000, 41, 42, 43, 44},
        {256, FALSE, 1200, 2200, 41, 42, 43, 44},
        {256, TRUE, 1300, 2300, 41, 42, 43, 44},
    };
    for (const Case& c : cases) {
        // No case expects -1, so a value that was not filled in shows up.
        SIZE s = {-1, -1};
        RECT rc = {-1, -1, -1, -1};
        ASSERT_TRUE(GetPaperSizeAndMargins(NULL, d, NULL, c.id, c.out, &s, &rc)) << "id " << c.id;
        EXPECT_EQ(s.cx, c.cx) << "id " << c.id << " out " << c.out;
        EXPECT_EQ(s.cy, c.cy) << "id " << c.id;
        EXPECT_EQ(rc.left, c.l) << "id " << c.id;
        EXPECT_EQ(rc.top, c.t) << "id " << c.id;
        EXPECT_EQ(rc.right, c.r) << "id " << c.id;
        EXPECT_EQ(rc.bottom, c.b) << "id " << c.id;
    }
    SIZE s = {7, 7};
    RECT rc = {7, 7, 7, 7};
    EXPECT_FALSE(GetPaperSizeAndMargins(NULL, d, NULL, 77, FALSE, &s, &rc));
    EXPECT_EQ(s.cx, 7) << "outputs untouched";
    EXPECT_EQ(rc.left, 7);
    free(d);
}

// A result outside 25 to 400 % is not clamped but becomes 100, as do an unknown paper and one
// without printable area. A paper 50 wide with side margins of 41 and 43 has nothing left to
// scale.
TEST(PaperGeometry, FitToPaperZoom) {
    papertest::PaperModel m;
    OEMDEV* d = papertest::NewDev();
    struct Case {
        const char* name;
        SHORT paper, out;
        BYTE layout;
        SHORT userW, userL;
        LONG want;
    } cases[] = {
        {"A4 on A4", papertest::kA4, papertest::kA4, 0, 0, 0, 100},
        {"A4 on A3", papertest::kA4, papertest::kA3, 0, 0, 0, 142},   // MulDiv rounds 142.4 and 142.1
        {"A3 on A4", papertest::kA3, papertest::kA4, 0, 0, 0, 70},
        {"same as paper", papertest::kA4, 356, 0, 0, 0, 100},
        {"double size", papertest::kA4, 358, 0, 0, 0, 100},
        {"layout on A3: its half sheet", papertest::kA3, papertest::kA3, 1, 0, 0, 70},
        {"below 25 %", 256, papertest::kA4, 0, 20000, 30000, 100},
        {"above 400 %", 256, papertest::kA3, 0, 400, 500, 100},
        {"unknown paper", 77, papertest::kA4, 0, 0, 0, 100},
        {"margins larger than the paper", 256, papertest::kA4, 0, 50, 50, 100},
    };
    // One devmode serves all cases, so each round sets every field that a case can vary. The
    // user-defined size counts only for paper 256.
    for (const Case& c : cases) {
        d->nPaperSize = c.paper;
        d->nOutPaperSize = c.out;
        d->bLayout = c.layout;
        d->sizInUserDefPaperMM = {c.userW, c.userL};
        EXPECT_EQ(CalcFitToPaperZoom(NULL, d, NULL), c.want) << c.name;
    }
    // One side allows 50 % and the other 200 %. The smaller wins, or the page would not fit on
    // both sides.
    EXPECT_EQ(CalcFitRatio(100, 100, 50, 200), 50);
    free(d);
}

}  // namespace
