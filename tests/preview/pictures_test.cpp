// The preview with the real pictures: every case draws a sheet, and the
// pictures can be written out to look at (ZQ_PREVIEW_PNG_DIR).
#include <gtest/gtest.h>

#include "tests/preview/cases.h"
#include "tests/preview/render.h"
#include "framework/preview/preview.h"

using namespace preview_test;

namespace {

// Draws the paper sheet for each entry of kPictureCases into a box of this size and checks coarse
// properties of the result, not exact pixels. When PngDir names a directory, the pictures are also
// saved there.
constexpr int kBoxW = 224, kBoxH = 192;

TEST(PreviewPictures, EveryCaseDrawsThePaperSheet) {
    Attached lib(rig::kAllOurs | rig::kDevDataFull);
    ASSERT_NE(g_CapsBlock, nullptr);
    std::wstring dir = PngDir();
    for (const PreviewCase& c : kPictureCases) {
        SCOPED_TRACE(c.name);
        DocSheet s;
        s.Dev() = g_DefaultOEMDev;
        c.setup(s.Dev());
        // Copied after the case's setup, so the comparison catches only changes made by the
        // drawing.
        OEMDEV before = s.Dev();
        Picture pic(kBoxW, kBoxH, RGB(1, 2, 3));
        RECT item = {0, 0, kBoxW, kBoxH};
        DrawPagePreview(pic.hdc, &item, &s.ctx);
        EXPECT_EQ(memcmp(&before, s.dev.p, sizeof(OEMDEV)), 0) << "the devmode is left as it was";
        int white = 0;
        for (int y = 0; y < kBoxH; y++)
            for (int x = 0; x < kBoxW; x++) white += pic.At(x, y) == RGB(255, 255, 255);
        // The box has 224 * 192 = 43008 pixels, so the paper must fill a bit more than nine
        // percent of it.
        EXPECT_GT(white, 4000) << "the paper shows";
        EXPECT_NE(pic.At(kBoxW / 2, 2), RGB(1, 2, 3)) << "the whole box is drawn";
        if (!dir.empty()) {
            std::wstring name(c.name, c.name + strlen(c.name));
            EXPECT_TRUE(pic.SavePng(dir + L"\\preview-" + name + L".png"));
        }
    }
}

}  // namespace
