// The one paper id space: model papers, the user size, custom papers, forms
// and the special output sizes; the paper printed on and the half-sheet
// layout of booklet and layout output.
#include <gtest/gtest.h>
#include <cstdlib>

#include "tests/papers/papermodel.h"

using namespace papertest;

namespace {

TEST(PaperIds, DoubleSizeAndOutputPaper) {
    PaperModel m;
    struct Case {
        const char* name;
        DWORD paper, out, want;
    } cases[] = {
        {"A4 to double size", kA4, 358, kA3},
        {"A3 has no double-size paper", kA3, 358, kA3},
        {"same as paper", kLetter, 356, kLetter},
        {"same as paper (357)", kA4, 357, kA4},
        {"explicit output", kA4, kLetter, kLetter},
        {"user size unchanged", 256, 358, 256},
        {"custom paper unchanged", 515, 358, 515},
        {"form unchanged", 0x1005, 358, 0x1005},
        {"unknown id", 77, 358, 77},
    };
    for (const Case& c : cases) EXPECT_EQ(GetOutPaperId(&m.caps, c.paper, c.out), c.want) << c.name;
    EXPECT_EQ(MapPaperIdByName(&m.caps, kA4), kA3);
    EXPECT_EQ(MapPaperIdByName(&m.caps, kLetter), 0u);
    EXPECT_EQ(MapPaperIdByName(&m.caps, 77), 0u);
    EXPECT_EQ(MapPaperIdByName(NULL, kA4), 0u);

    PaperModel plain(false);
    EXPECT_EQ(GetOutPaperId(&plain.caps, kA4, 358), kA4) << "a model without double-size papers";
    EXPECT_EQ(FindModelPaper(&plain.caps, 256)->dwWidth, 900u);
    EXPECT_EQ(FindModelPaper(&plain.caps, 1234), nullptr);
}

TEST(PaperIds, SizeOfThePaperPrintedOn) {
    PaperModel m;
    OEMDEV* d = NewDev();
    d->sizInUserDefPaperMM = {1000, 1500};
    d->sizOutUserDefPaperMM = {1100, 1600};
    d->sizOutPaper = {1200, 1700};
    d->sizServerPaper = {1300, 1800};
    struct Case {
        const char* name;
        SHORT paper, out;
        BOOL ok;
        LONG cx, cy;
    } cases[] = {
        {"user size doubled", 256, 358, TRUE, 1500, 2000},
        {"user size as output", 256, 256, TRUE, 1100, 1600},
        {"user document paper", 256, 356, TRUE, 1000, 1500},
        {"model paper", kA4, 358, TRUE, 2970, 4200},
        {"custom output paper", kA4, 515, TRUE, 1200, 1700},
        {"custom document paper doubled", 515, 358, TRUE, 1800, 2600},
        {"form document paper", 0x1002, 356, TRUE, 1300, 1800},
        {"missing record", 77, 356, FALSE, -1, -1},
    };
    for (const Case& c : cases) {
        d->nPaperSize = c.paper;
        d->nOutPaperSize = c.out;
        SIZE s = {-1, -1};
        EXPECT_EQ(GetDMOutPaperSize(&m.caps, d, &s), c.ok) << c.name;
        EXPECT_EQ(s.cx, c.cx) << c.name;
        EXPECT_EQ(s.cy, c.cy) << c.name;
    }
    free(d);
}

TEST(PaperIds, BookletAndLayoutOutputRecord) {
    PaperModel m;
    OEMDEV* d = NewDev();
    const char* kw = "x";
    DWORD id = 5;
    OUTLAYOUTREC rec;
    const void* field = &rec;

    // A booklet that the printer makes itself does not apply.
    m.caps.BookletPrint = 1;
    d->nDuplex = 3;
    EXPECT_FALSE(CalcBookletOutLayout(&m.caps, d, &kw, &id, &rec, &field));
    EXPECT_STREQ(kw, "x") << "outputs untouched";
    EXPECT_EQ(id, 5u);

    // The driver's booklet on A3: the half sheet of A3.
    m.caps.BookletPrint = 0;
    d->nPaperSize = kA4;
    d->nOutPaperSize = kA3;
    ASSERT_TRUE(CalcBookletOutLayout(&m.caps, d, &kw, &id, &rec, &field));
    EXPECT_STREQ(kw, "a4");
    EXPECT_EQ(id, kA4);
    EXPECT_EQ(rec.dwPageWidth, 2100u);
    EXPECT_EQ(rec.dwPageLength, 2970u);
    EXPECT_EQ(rec.dwMargin[0], 50u);
    EXPECT_EQ(rec.dwLayout[0], 1000u) << "layout values from byte 672";
    EXPECT_EQ(rec.dwLayout[29], 1029u);
    EXPECT_STREQ((const char*)field, "A3-HALF");

    // Without the double-size flag the record is refused.
    d->nOutPaperSize = kLetter;
    EXPECT_FALSE(CalcBookletOutLayout(&m.caps, d, &kw, &id, &rec, &field));
    EXPECT_EQ(kw, nullptr) << "cleared once it applies";

    // Layout output on the user size: half of the sheet, turned.
    d->nDuplex = 0;
    d->bLayout = 1;
    d->nPaperSize = 256;
    d->nOutPaperSize = 256;
    d->sizOutUserDefPaperMM = {2000, 3001};
    d->sizInUserDefPaperMM = {1000, 1001};
    ASSERT_TRUE(CalcBookletOutLayout(&m.caps, d, &kw, &id, &rec, &field));
    EXPECT_STREQ(kw, "UserPaper");
    EXPECT_EQ(id, 256u);
    EXPECT_EQ(rec.dwPageWidth, 1500u) << "length / 2, toward zero";
    EXPECT_EQ(rec.dwPageLength, 2000u);
    EXPECT_EQ(rec.dwMargin[3], 40u);
    EXPECT_STREQ((const char*)field, "USER-EXTRA");
    d->nOutPaperSize = 356;
    ASSERT_TRUE(CalcBookletOutLayout(&m.caps, d, NULL, NULL, &rec, NULL));
    EXPECT_EQ(rec.dwPageWidth, 500u) << "document user size without an explicit output paper";

    // Adhesive binding on a custom paper: the document sheet size.
    d->bLayout = 0;
    d->bMusenToji = 1;
    d->nPaperSize = 515;
    d->nOutPaperSize = 356;
    d->sizPaper = {2100, 2971};
    ASSERT_TRUE(CalcBookletOutLayout(&m.caps, d, NULL, &id, &rec, NULL));
    EXPECT_EQ(id, 256u);
    EXPECT_EQ(rec.dwPageWidth, 1485u);
    EXPECT_EQ(rec.dwPageLength, 2100u);

    PaperModel noUser(true);
    noUser.papers[3].hdr.szKeyword[0] = 0;   // the list now ends before the user size
    EXPECT_FALSE(CalcBookletOutLayout(&noUser.caps, d, NULL, NULL, &rec, NULL));
    free(d);
}

}  // namespace
