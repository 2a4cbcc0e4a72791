// The quality image and the settings summary, drawn with the id-coded image
// library.
#include <gtest/gtest.h>

#include "tests/framework/dlgtemplate.h"
#include "tests/preview/render.h"
#include "framework/preview/preview.h"

using namespace preview_test;

namespace {

struct QualityTest : testing::Test {
    static Attached* lib;
    static void SetUpTestSuite() { lib = new Attached(rig::kAllOurs | rig::kImagesIds | rig::kDevDataFull); }
    static void TearDownTestSuite() { delete lib; }
    DocSheet s;
    void SetUp() override { s.Dev() = g_DefaultOEMDev; }
};
Attached* QualityTest::lib;

TEST_F(QualityTest, PictureOfTheColourMatchingWithTheTwoColourMark) {
    struct Case { BYTE mode, match, two; int id; int mark; } cases[] = {
        {0, 1, 0, 395, -1}, {1, 1, 0, 397, -1}, {0, 0, 0, 369, -1}, {0, 12, 0, 369, -1}, {1, 7, 0, 371, -1}, {1, 4, 0, 383, -1},
        {2, 1, 0, 395, 9956}, {2, 3, 5, 391, 9958}, {2, 1, 6, 395, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << (int)c.mode << " match " << (int)c.match);
        s.Dev().nColorMode = c.mode;
        s.Dev().nColorMatch = c.match;
        s.Dev().nSelectTwoColors = c.two;
        Picture pic(200, 160, RGB(1, 1, 1));
        RECT item = {0, 0, 200, 160};
        DrawPreviewPane(105, NULL, pic.hdc, &item, &s.ctx, 0);
        EXPECT_EQ(pic.IdAt(100, 80), c.id) << "the quality picture in the middle";
        EXPECT_EQ(pic.At(100, 10), RGB(255, 255, 255)) << "white around it";
        if (c.mark > 0) {
            RECT m = pic.Box(c.mark);
            EXPECT_EQ(m.left, 15);
            int add = (c.match == 3 || c.match == 6) ? 17 : 3;
            EXPECT_EQ(m.top, 80 - 84 / 2 + add) << "placed by the quality picture's height";
        } else {
            for (int id = 9956; id <= 9966; id += 2) EXPECT_EQ(pic.Count(id), 0) << id;
        }
    }
}

TEST_F(QualityTest, SummaryCellsAndTheirTips) {
    dlg::Dialog d(L"page", {{1123, dlg::kStatic, L""}});
    ASSERT_NE(d.h, nullptr);
    SetWindowLongPtrW(d.h, DWLP_USER, (LONG_PTR)&s.ctx);
    HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, NULL, TTS_ALWAYSTIP, 0, 0, 0, 0, d.h, NULL, NULL, NULL);
    ASSERT_NE(tip, nullptr);
    const int W = 210, H = 75;
    auto cellAt = [&](const Picture& p, int row, int col) {
        int cw = (W - 6) / 5, ch = (H - 6) / 3;
        return p.IdAt(3 + (col - 1) * cw + 2, 3 + (row - 1) * ch + 2);
    };
    RECT item = {0, 0, W, H};
    s.Dev().nOutputMethod = 3;
    s.Dev().bFrontCover = 1;
    s.Dev().nFrontCoverMode = 1;
    s.Dev().bBackCover = 1;
    s.Dev().nBackCoverMode = 1;
    s.Dev().nColorMode = 0;
    s.Dev().nColorMatch = 6;
    {
        Picture pic(W, H);
        DrawSettingsSummary(pic.hdc, &item, d.h, tip);
        EXPECT_EQ(cellAt(pic, 1, 1), 811) << "output method 3: 803 and then 811";
        EXPECT_EQ(cellAt(pic, 2, 1), 877) << "covers: back, pages, then the front on top";
        EXPECT_EQ(cellAt(pic, 3, 1), 912) << "colour matching 6";
        LRESULT tools = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
        EXPECT_GE(tools, 4) << "a tip for every drawn cell";
    }
    s.Dev().bCreateForm = 1;
    s.Dev().nColorMode = 1;
    {
        Picture pic(W, H);
        DrawSettingsSummary(pic.hdc, &item, d.h, tip);
        EXPECT_EQ(cellAt(pic, 1, 1), 801) << "form creation shows only its picture";
        EXPECT_EQ(cellAt(pic, 3, 1), 932) << "mono set";
    }
    DestroyWindow(tip);
}

TEST(SummaryCell, LargePicturesAreScaledDownAndCentred) {
    Attached lib(rig::kAllOurs | rig::kImagesIds);
    Picture pic(100, 100);
    DrawCellPicture(pic.hdc, 10, 10, 30, 20, 801, 802);   // 36 x 22 into 20 x 10
    RECT r = pic.Box(801);
    EXPECT_LE(r.right - r.left, 20);
    EXPECT_LE(r.bottom - r.top, 10);
    EXPECT_GE(r.left, 10);
    Picture pic2(100, 100);
    DrawCellPicture(pic2.hdc, 10, 10, 60, 40, 801, 802);
    r = pic2.Box(801);
    EXPECT_EQ(r.left, 10) << "a picture that fits sits at the top-left corner";
    EXPECT_EQ(r.top, 10);
    EXPECT_EQ(r.right - r.left, 36);
}

}  // namespace
