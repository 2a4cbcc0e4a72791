// Which picture lands where: the preview drawn with the id-coded image
// library, where every picture is a solid colour that names its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "framework/preview/previewdraw.h"
#include "tests/preview/cases.h"
#include "tests/preview/render.h"
#include "framework/preview/preview.h"

using namespace preview_test;

namespace {

// Draws the page preview for chosen settings and finds out from the colours which pictures were
// drawn and where. A test sets fields of the fixture's devmode, calls Draw, and then asks for the
// ids that show or for the box around one id; places are judged against the paper or against a
// cell worked out again here. Page numbers are pictures too, and Num translates between the two.
// The devmode stays as it is from one Draw to the next within a test, so each case must set or put
// back the fields it depends on. One test skips the drawing and checks the computed number places
// directly, and the last one needs no image library.
constexpr int kBoxW = 224, kBoxH = 192;

// The image library is attached once for the whole suite and shared, while the test framework
// builds a new fixture, and so a new sheet, for each test. Settings therefore never leak between
// tests, only between the steps of one test.
struct LayerTest : testing::Test {
    static Attached* lib;
    static void SetUpTestSuite() { lib = new Attached(rig::kAllOurs | rig::kImagesIds | rig::kDevDataFull); }
    static void TearDownTestSuite() { delete lib; }
    DocSheet s;
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test draws without the
        // capability data.
        ASSERT_NE(g_CapsBlock, nullptr);
        // The default replaces the whole devmode, so it must come before the single fields. They
        // fix a portrait sheet, colour mode 0 and automatic scaling as the common start.
        s.Dev() = g_DefaultOEMDev;
        s.Dev().nOrientation = 1;
        s.Dev().nColorMode = 0;
        s.Dev().bScaleAuto = 1;
    }
    // Draws into a new picture each time, so nothing of an earlier drawing is left in it. The
    // caller owns the result; in a call such as Ids(*Draw()) it lives until the end of that full
    // expression, and Ids returns a set of its own.
    std::unique_ptr<Picture> Draw() {
        std::unique_ptr<Picture> p(new Picture(kBoxW, kBoxH));
        RECT item = {0, 0, kBoxW, kBoxH};
        DrawPagePreview(p->hdc, &item, &s.ctx);
        return p;
    }
    // The ids that show anywhere in the picture.
    static std::set<int> Ids(const Picture& p) {
        std::set<int> ids;
        // A negative id means that the pixel's colour names no picture. A picture that is wholly
        // covered by later ones does not appear in the set.
        for (int y = 0; y < p.cy; y++)
            for (int x = 0; x < p.cx; x++)
                if (p.IdAt(x, y) >= 0) ids.insert(p.IdAt(x, y));
        return ids;
    }
    // The paper: the sheet picture less its 4-pixel shadow.
    static RECT Paper(const Picture& p) {
        // The portrait sheet is looked for first and the landscape one only if that is not found,
        // so tests need not know which way the layout turned the paper.
        RECT r = p.Box(213);
        if (IsRectEmpty(&r)) r = p.Box(215);
        r.right -= 4;
        r.bottom -= 4;
        return r;
    }
};
Attached* LayerTest::lib;

// Gives the picture id of a page number, or -1 for a number without an entry. The ids do not
// follow the numbers: 7 is 319, 8 is 491 and 9 is 321, so they cannot be computed and must be
// looked up.
int Num(int n) {
    static const int kIds[][2] = {{1, 307}, {2, 309}, {3, 311}, {4, 313}, {5, 315}, {6, 317}, {7, 319}, {8, 491},
                                  {9, 321}, {10, 493}, {11, 495}, {12, 497}, {13, 323}, {16, 325}, {17, 499},
                                  {18, 501}, {20, 503}, {29, 505}, {32, 507}};
    for (auto& k : kIds) if (k[0] == n) return k[1];
    return -1;
}

// Keeps only ids from the two ranges that Num gives, 307 to 325 and 491 to 507. The blank-page
// pictures 509 to 515 lie outside and are not counted as numbers.
std::set<int> NumberIdsOf(const std::set<int>& ids) {
    std::set<int> out;
    for (int id : ids)
        if ((id >= 307 && id <= 325) || (id >= 491 && id <= 507)) out.insert(id);
    return out;
}

TEST_F(LayerTest, OnePagePortraitLayersAndPlaces) {
    auto p = Draw();
    RECT sheet = p->Box(213);
    ASSERT_FALSE(IsRectEmpty(&sheet)) << "portrait sheet 213";
    int sw = sheet.right - sheet.left, sh = sheet.bottom - sheet.top;
    // The sheet size comes from the drawing itself, so only its place is tested. A sheet 100 wide
    // would start at 2 + (224 - 100) / 2 = 64.
    EXPECT_EQ(sheet.left, 2 + (kBoxW - 4 + 4 - sw) / 2) << "centred across the box";
    // The caption takes 27 pixels from the height before centring. A sheet 100 high would start at
    // 29 + (192 - 100 - 27) / 2 = 61, the half pixel being cut.
    EXPECT_EQ(sheet.top, 2 + 27 + (kBoxH - 4 + 4 - sh - 27) / 2) << "centred below the caption";
    std::set<int> ids = Ids(*p);
    EXPECT_TRUE(ids.count(204)) << "backdrop";
    EXPECT_TRUE(ids.count(217)) << "colour one-up portrait content at fit size";
    RECT paper = Paper(*p);
    RECT content = p->Box(217);
    // Halving odd widths drops half a pixel on either side of the comparison, so the centres may
    // differ by one.
    EXPECT_NEAR((content.left + content.right) / 2, (paper.left + paper.right) / 2, 1);
    RECT one = p->Box(307);
    ASSERT_FALSE(IsRectEmpty(&one)) << "number 1";
    // The whole set is compared, so a second page number on a one-page sheet would fail too.
    EXPECT_EQ(NumberIdsOf(ids), std::set<int>{307});
    // The number sits at the bottom of the frame (the fit-size content's place).
    EXPECT_EQ(one.bottom, content.bottom - 1);
    EXPECT_NEAR((one.left + one.right) / 2, (paper.left + paper.right) / 2, 1);
}

TEST_F(LayerTest, ContentFollowsColourAndScale) {
    // Colour modes 0 and 2 share picture 217 and mode 1 takes 260. With automatic scaling off the
    // scale chooses the picture: 10 gives 230 and 400 gives 246.
    struct Case { BYTE colour, autoScale; SHORT scale; int id; } cases[] = {
        {0, 1, 100, 217}, {1, 1, 100, 260}, {2, 1, 100, 217}, {0, 0, 10, 230}, {0, 0, 400, 246},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        s.Dev().nColorMode = c.colour;
        s.Dev().bScaleAuto = c.autoScale;
        s.Dev().nScale = c.scale;
        EXPECT_TRUE(Ids(*Draw()).count(c.id));
    }
}

TEST_F(LayerTest, FourUpNumbersFollowThePageOrder) {
    s.Dev().bNup = 1;
    s.Dev().nNup = 2;
    // One row for each page order from 4 to 7, listing the page in the top-left, top-right,
    // bottom-left and bottom-right cell. Order 5 runs down the columns, so page 3 is at the top
    // right.
    const int kOrder[4][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {2, 1, 4, 3}, {3, 1, 4, 2}};
    for (int layout = 4; layout <= 7; layout++) {
        SCOPED_TRACE(layout);
        s.Dev().nPageLayout = (BYTE)layout;
        auto p = Draw();
        RECT r[4];
        // Boxes are collected by cell and not by page number, so the same position checks hold for
        // all four orders.
        for (int i = 0; i < 4; i++) r[i] = p->Box(Num(kOrder[layout - 4][i]));
        EXPECT_TRUE(r[0].left < r[1].left && r[0].top == r[1].top) << "top-left, top-right";
        EXPECT_TRUE(r[2].left < r[3].left && r[2].top == r[3].top) << "bottom-left, bottom-right";
        EXPECT_TRUE(r[0].top < r[2].top && r[0].left == r[2].left);
    }
    s.Dev().nPageLayout = 0;
    EXPECT_TRUE(NumberIdsOf(Ids(*Draw())).empty()) << "no numbers for another page order";
}

TEST_F(LayerTest, TwoUpTurnsTheSheetAndNumbersSideBySide) {
    // An nNup of 1 means two-up, and 2 is four-up in the test above: the field is a code and not
    // the number of pages.
    s.Dev().bNup = 1;
    s.Dev().nNup = 1;
    s.Dev().nPageLayout = 0;
    auto p = Draw();
    RECT sheet = p->Box(215);
    EXPECT_FALSE(IsRectEmpty(&sheet)) << "a two-up portrait job prints on a landscape sheet";
    EXPECT_LT(p->Box(307).left, p->Box(309).left);
    s.Dev().nPageLayout = 1;
    // Only the page order has changed, so the two numbers must simply swap sides.
    p = Draw();
    EXPECT_GT(p->Box(307).left, p->Box(309).left) << "right to left";
}

// Every N-up, booklet and combination layout shows every page number it
// names: numbers past 7 have pictures too.
TEST_F(LayerTest, EveryLayoutShowsEachOfItsNumbers) {
    // The numbers listed are those in the corner cells, since larger grids do not number every
    // page. Six-up as three columns by two rows has 1, 3, 4, 6 in its corners; as two columns by
    // three rows it has 1, 2, 5, 6. In a combination with mode 0 the second half counts on, so
    // nine-up adds 10, 12, 16 and 18.
    struct Case {
        const char* name;
        BYTE orient, nup, duplex, layoutOn, layoutMode;
        std::set<int> numbers;
    } cases[] = {
        {"four-up", 1, 2, 1, 0, 0, {1, 2, 3, 4}},
        {"six-up on its landscape sheet", 1, 3, 1, 0, 0, {1, 3, 4, 6}},
        {"six-up on its portrait sheet", 2, 3, 1, 0, 0, {1, 2, 5, 6}},
        {"nine-up", 1, 4, 1, 0, 0, {1, 3, 7, 9}},
        {"sixteen-up", 1, 5, 1, 0, 0, {1, 4, 13, 16}},
        {"booklet four-up", 1, 2, 3, 0, 0, {1, 2, 3, 4}},
        {"booklet nine-up", 1, 4, 3, 0, 0, {1, 3, 7, 9}},
        {"combination one page", 2, 0, 1, 1, 0, {1, 2}},
        {"combination four-up", 1, 2, 1, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"combination six-up, halves side by side", 2, 3, 1, 1, 0, {1, 2, 5, 6, 7, 8, 11, 12}},
        {"combination six-up, halves one above the other", 1, 3, 1, 1, 0, {1, 3, 4, 6, 7, 9, 10, 12}},
        {"combination nine-up", 1, 4, 1, 1, 0, {1, 3, 7, 9, 10, 12, 16, 18}},
        {"combination sixteen-up", 1, 5, 1, 1, 0, {1, 4, 13, 16, 17, 20, 29, 32}},
        {"combination repeated", 1, 2, 1, 1, 1, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Dev().nOrientation = c.orient;
        // An nup of 0 in the table stands for N-up switched off.
        s.Dev().bNup = c.nup != 0;
        s.Dev().nNup = c.nup;
        // Page order 4 runs along the rows, which the expected corner numbers rely on.
        s.Dev().nPageLayout = 4;
        s.Dev().nDuplex = c.duplex;
        s.Dev().bLayout = c.layoutOn;
        s.Dev().nLayoutMode = c.layoutMode;
        std::set<int> want;
        for (int n : c.numbers) want.insert(Num(n));
        auto p = Draw();
        // Equality of the sets catches a missing number as well as one that should not be there.
        EXPECT_EQ(NumberIdsOf(Ids(*p)), want);
        // On one grid the four numbers, in order, sit top-left, top-right,
        // bottom-left and bottom-right, each clear of the others.
        if (c.duplex != 1 || c.layoutOn || c.numbers.size() != 4) continue;
        std::vector<RECT> r;
        // The numbers are in ascending order in the set, which along the rows is the order of the
        // four corners.
        for (int n : c.numbers) r.push_back(p->Box(Num(n)));
        EXPECT_TRUE(r[0].right <= r[1].left && r[2].right <= r[3].left) << "left before right";
        EXPECT_TRUE(r[0].bottom <= r[2].top && r[1].bottom <= r[3].top) << "top above bottom";
        for (size_t i = 0; i < r.size(); i++)
            for (size_t j = i + 1; j < r.size(); j++) {
                RECT both;
                EXPECT_FALSE(IntersectRect(&both, &r[i], &r[j])) << "numbers " << i << " and " << j << " overlap";
            }
    }
}

// The smallest cells: sixteen-up sheets and the halves of a booklet or a
// combination. Each number lies whole in its own corner cell, a pixel clear
// of the cell's edges, and nothing drawn later (the fold, the binding
// margin) covers it.
TEST_F(LayerTest, PageNumbersStayWholeInsideTheirCells) {
    struct Where { int number, half, corner; };   // half -1: the whole frame; corners TL, TR, BL, BR
    struct Case {
        const char* name;
        BYTE orient, nup, duplex, layoutOn, binding;
        int content;   // the content picture of the layout
        std::vector<Where> numbers;
    } cases[] = {
        {"sixteen-up, portrait sheet", 1, 5, 1, 0, 0, 228, {{1, -1, 0}, {4, -1, 1}, {13, -1, 2}, {16, -1, 3}}},
        {"sixteen-up, landscape sheet", 2, 5, 1, 0, 0, 229, {{1, -1, 0}, {4, -1, 1}, {13, -1, 2}, {16, -1, 3}}},
        {"nine-up booklet", 1, 4, 3, 0, 0, 623,
         {{1, 0, 0}, {3, 0, 1}, {7, 0, 2}, {9, 0, 3}, {1, 1, 0}, {3, 1, 1}, {7, 1, 2}, {9, 1, 3}}},
        {"nine-up booklet with a binding margin", 1, 4, 3, 0, 1, 623,
         {{1, 0, 0}, {3, 0, 1}, {7, 0, 2}, {9, 0, 3}, {1, 1, 0}, {3, 1, 1}, {7, 1, 2}, {9, 1, 3}}},
        {"sixteen-up booklet", 1, 5, 3, 0, 0, 641,
         {{1, 0, 0}, {4, 0, 1}, {13, 0, 2}, {16, 0, 3}, {1, 1, 0}, {4, 1, 1}, {13, 1, 2}, {16, 1, 3}}},
        {"sixteen-up combination", 1, 5, 1, 1, 0, 641,
         {{1, 0, 0}, {4, 0, 1}, {13, 0, 2}, {16, 0, 3}, {17, 1, 0}, {20, 1, 1}, {29, 1, 2}, {32, 1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.Dev().nOrientation = c.orient;
        s.Dev().bNup = 1;
        s.Dev().nNup = c.nup;
        s.Dev().nPageLayout = 4;
        s.Dev().nDuplex = c.duplex;
        // The binding edge is the same in each case; bBinding alone decides whether a margin is
        // drawn.
        s.Dev().nBinding = 15;
        s.Dev().bBinding = c.binding;
        s.Dev().bLayout = c.layoutOn;
        s.Dev().nLayoutMode = 0;
        auto p = Draw();
        // The frame: its picture's size, centred on the paper.
        ASSERT_TRUE(p->Count(c.content) > 0) << "content " << c.content;
        RECT paper = Paper(*p);
        // The drawn paper tells the orientation, because a layout may turn the sheet against
        // nOrientation.
        bool side = paper.right - paper.left > paper.bottom - paper.top;   // a landscape sheet
        SIZE f;
        // The frame has the size of one of four pictures: 348 or 350 when the sheet is split in
        // halves, 295 or 296 when it is not, the first of each pair for landscape.
        ASSERT_TRUE(GetPreviewPictureSize(c.duplex == 3 || c.layoutOn ? (side ? 348 : 350) : (side ? 295 : 296), &f));
        // Each half is cut to whole pixels on its own. Halving the difference in one step could
        // come out one pixel away when a size is odd.
        int fx = paper.left + (paper.right - paper.left) / 2 - f.cx / 2, fy = paper.top + (paper.bottom - paper.top) / 2 - f.cy / 2;
        RECT frame = {fx, fy, fx + f.cx, fy + f.cy};
        RECT halves[2] = {frame, frame};
        if (side) {
            // The halves leave two pixels free around the fold: in a frame from 0 to 100 the first
            // ends at 49 and the second starts at 51. A portrait sheet is split the same way from
            // top to bottom.
            int mid = frame.left + (frame.right - frame.left) / 2;
            halves[0].right = mid - 1;
            halves[1].left = mid + 1;
        } else {
            int mid = frame.top + (frame.bottom - frame.top) / 2;
            halves[0].bottom = mid - 1;
            halves[1].top = mid + 1;
        }
        std::vector<RECT> drawn;
        for (const Where& w : c.numbers) {
            SCOPED_TRACE(testing::Message() << "number " << w.number << " in half " << w.half);
            const RECT& a = w.half < 0 ? frame : halves[w.half];
            // Code 4 is nine-up with three cells a side, and the other cases here have four. Bit 0
            // of the corner chooses the last column and bit 1 the last row, so corner 2 is column
            // 0 in the last row.
            int n = c.nup == 4 ? 3 : 4, col = (w.corner & 1) ? n - 1 : 0, row = (w.corner & 2) ? n - 1 : 0;
            int aw = a.right - a.left, ah = a.bottom - a.top;
            // Multiplying before dividing spreads the remainder over the cells and leaves no gap
            // between them: a width of 50 in four gives edges at 0, 12, 25, 37 and 50.
            RECT cell = {a.left + aw * col / n, a.top + ah * row / n, a.left + aw * (col + 1) / n,
                         a.top + ah * (row + 1) / n};
            // Both halves carry the same numbers: take this half's copy.
            RECT box = {p->cx, p->cy, -1, -1};
            int count = 0;
            // Only this half is searched, as a box over the whole picture would span both copies
            // of a number in a booklet.
            for (int y = a.top; y < a.bottom; y++)
                for (int x = a.left; x < a.right; x++)
                    if (p->IdAt(x, y) == Num(w.number)) {
                        count++;
                        // The box starts inside out, so the first matching pixel sets all four
                        // edges. Right and bottom are one past the last pixel, as in any RECT.
                        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
                        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
                    }
            ASSERT_GT(count, 0) << "the number is drawn";
            // The strict comparisons ask for at least one free pixel on each side of the number.
            EXPECT_TRUE(box.left > cell.left && box.right < cell.right && box.top > cell.top && box.bottom < cell.bottom)
                << "number " << box.left << "," << box.top << "-" << box.right << "," << box.bottom << " in cell "
                << cell.left << "," << cell.top << "-" << cell.right << "," << cell.bottom;
            // A number is a solid rectangle in this library, so fewer pixels than its box holds
            // means that something was drawn over it.
            EXPECT_EQ(count, (box.right - box.left) * (box.bottom - box.top)) << "nothing lies over the number";
            for (const RECT& other : drawn) {
                RECT both;
                EXPECT_FALSE(IntersectRect(&both, &box, &other)) << "numbers overlap";
            }
            drawn.push_back(box);
        }
    }
}

// The places the layer computes, over every layout: each picture inside its
// own cell, a pixel clear of the edges, the cells inside the frame, and no
// two pictures overlapping.
TEST_F(LayerTest, EveryLayoutPlacesItsNumbersApart) {
    SIZE portrait = {}, landscape = {};
    // Picture 296 gives the frame of a portrait sheet and 295 that of a landscape one, matching L
    // as 0 and 1 below.
    ASSERT_TRUE(GetPreviewPictureSize(296, &portrait));
    ASSERT_TRUE(GetPreviewPictureSize(295, &landscape));
    int checked = 0;
    for (int L = 0; L <= 1; L++)
        for (BYTE nup = 0; nup <= 9; nup++)
            for (BYTE duplex : {1, 3})
                for (int mode = -1; mode <= 5; mode++)
                    for (BYTE order = 0; order <= 7; order++) {
                        // With 2,240 combinations in the loops, the trace is what tells which one
                        // failed.
                        SCOPED_TRACE(testing::Message() << "L " << L << " nNup " << (int)nup << " nDuplex " << (int)duplex
                                                        << " nLayoutMode " << mode << " nPageLayout " << (int)order);
                        OEMDEV& d = s.Dev();
                        d.bNup = nup != 0;
                        d.nNup = nup;
                        // The poster codes are among the nNup values tried, so the poster's page
                        // setting is fixed for them.
                        d.byPosterPages = 2;
                        d.nDuplex = duplex;
                        // Mode -1 stands for the combination layout switched off; the mode field
                        // then holds 0.
                        d.bLayout = mode >= 0;
                        d.nLayoutMode = (BYTE)(mode < 0 ? 0 : mode);
                        d.nPageLayout = order;
                        SIZE f = L ? landscape : portrait;
                        // The frame does not start at 0,0, so places computed without the frame's
                        // origin would fall outside it.
                        RECT frame = {10, 40, 10 + f.cx, 40 + f.cy};
                        NUMBERPLACE places[MAX_NUMBERPLACES];
                        int n = GetPageNumberPlaces(&frame, &d, L, places);
                        // Reading places beyond the array would be undefined, so a count that is
                        // too large ends the test here.
                        ASSERT_LE(n, MAX_NUMBERPLACES);
                        for (int i = 0; i < n; i++) {
                            const RECT &c = places[i].rcCell, &r = places[i].rcDrawn;
                            ASSERT_FALSE(IsRectEmpty(&r)) << "picture " << places[i].nImage << " is drawn";
                            EXPECT_TRUE(r.left > c.left && r.right < c.right && r.top > c.top && r.bottom < c.bottom)
                                << "picture " << places[i].nImage << " inside its cell";
                            RECT in;
                            // If the part shared with the frame is the whole cell, the cell lies
                            // inside the frame.
                            EXPECT_TRUE(IntersectRect(&in, &c, &frame) && EqualRect(&in, &c)) << "cell inside the frame";
                            // Comparing with the earlier places only still covers every pair once.
                            for (int j = 0; j < i; j++)
                                EXPECT_FALSE(IntersectRect(&in, &r, &places[j].rcDrawn))
                                    << "pictures " << places[j].nImage << " and " << places[i].nImage << " overlap";
                            checked++;
                        }
                    }
    // Without this, a function that returned no places at all would pass every check above.
    EXPECT_GT(checked, 0);
    // A cell too small for a picture gets none rather than one over its edges.
    s.Dev().bNup = 1;
    s.Dev().nNup = 5;
    s.Dev().nDuplex = 1;
    s.Dev().bLayout = 0;
    s.Dev().nPageLayout = 4;
    // Four columns in 8 pixels leave cells 2 wide, and a picture with a free pixel on both sides
    // needs at least 3.
    RECT tiny = {0, 0, 8, 8};
    NUMBERPLACE places[MAX_NUMBERPLACES];
    int n = GetPageNumberPlaces(&tiny, &s.Dev(), 0, places);
    for (int i = 0; i < n; i++) EXPECT_TRUE(IsRectEmpty(&places[i].rcDrawn)) << places[i].nImage;
}

TEST_F(LayerTest, CombinationBlankHalfShowsBlankPages) {
    s.Dev().nOrientation = 1;   // four-up under combination: a landscape sheet, halves side by side
    s.Dev().bNup = 1;
    s.Dev().nNup = 2;
    s.Dev().nPageLayout = 4;
    s.Dev().bLayout = 1;
    s.Dev().nLayoutMode = 2;
    auto p = Draw();
    std::set<int> ids = Ids(*p);
    for (int id : {515, 513, 511, 509}) EXPECT_TRUE(ids.count(id)) << id;
    // Picture 307 is page 1, so the numbered pages begin in the right half, after the blank ones.
    EXPECT_LT(p->Box(515).right, p->Box(307).left) << "the first half is the blank one";
    EXPECT_EQ(p->Box(515).top, p->Box(513).top) << "blank pictures sit at the top of their cells";
}

TEST_F(LayerTest, DuplexTurnMarkSitsAtTheBoundCorner) {
    s.Dev().nDuplex = 2;
    s.Dev().nBinding = 15;   // left binding, portrait sheet
    auto p = Draw();
    RECT paper = Paper(*p), mark = p->Box(425);
    ASSERT_FALSE(IsRectEmpty(&mark));
    // The mark reaches over the paper's corner, 6 pixels past its right edge and 2 above its top.
    EXPECT_EQ(mark.right, paper.right + 6);
    EXPECT_EQ(mark.top, paper.top - 2);
    s.Dev().nColorMode = 1;
    EXPECT_TRUE(Ids(*Draw()).count(11008)) << "the mono picture in black and white";
}

TEST_F(LayerTest, StaplesAndPunchesWhereTheBindingPlacesThem) {
    s.Dev().bStaple = 1;
    s.Dev().nStapleMode = 1;
    s.Dev().nBinding = 15;
    auto p = Draw();
    RECT paper = Paper(*p), staple = p->Box(9990);
    // The staple lies one pixel in from the corner, so it touches neither edge of the paper.
    EXPECT_EQ(staple.left, paper.left + 1);
    EXPECT_EQ(staple.top, paper.top + 1);
    s.Dev().nBinding = 16;
    p = Draw();
    // The paper is measured again in the new drawing. The right edge of the mark is compared
    // because its width is not known here.
    EXPECT_EQ(p->Box(9994).right, Paper(*p).right - 1) << "top-right for right binding";
    // One staple at the top right stays there for top binding, on either sheet.
    s.Dev().nBinding = 17;
    s.Dev().nStapleMode = 4;
    for (BYTE orient : {1, 2}) {
        SCOPED_TRACE(orient);
        s.Dev().nOrientation = orient;
        p = Draw();
        // The same corner takes a different picture on each sheet: 9992 on landscape and 9994 on
        // portrait.
        RECT mark = p->Box(orient == 2 ? 9992 : 9994);
        ASSERT_FALSE(IsRectEmpty(&mark));
        EXPECT_EQ(mark.right, Paper(*p).right - 1) << "the top-right corner";
        EXPECT_EQ(mark.top, Paper(*p).top + 1);
    }
    // Orientation and mode go back to their first values, since the steps below share this
    // devmode.
    s.Dev().nOrientation = 1;
    s.Dev().nStapleMode = 1;
    // Codes without a place on the paper draw no mark at all.
    for (BYTE code : {0, 5}) {
        SCOPED_TRACE(code);
        s.Dev().nBinding = code;
        for (BYTE mode : {1, 2, 5, 6}) {
            s.Dev().nStapleMode = mode;
            std::set<int> ids = Ids(*Draw());
            for (int id : {9988, 9990, 9992, 9994, 9998, 10000, 10004, 10006}) EXPECT_FALSE(ids.count(id)) << id;
        }
    }
    s.Dev().nBinding = 0;
    s.Dev().nStapleMode = 3;
    // Code 0 drew nothing for modes 1, 2, 5 and 6 above, so the place depends on binding and mode
    // together.
    EXPECT_TRUE(Ids(*Draw()).count(9990)) << "code 0 with mode 3 has its corner";
    s.Dev().bStaple = 0;
    s.Dev().nStapleMode = 8;
    // The centre fold mark must appear although bStaple is off, so it follows its own switch.
    s.Dev().bCenterStapleFold = 1;
    EXPECT_TRUE(Ids(*Draw()).count(10002)) << "centre fold";

    s.Dev().bCenterStapleFold = 0;
    s.Dev().bPunch = 1;
    s.Dev().nPunchNum = 1;
    s.Dev().nBinding = 15;
    p = Draw();
    EXPECT_EQ(p->Box(10010).left, Paper(*p).left + 1);
    s.Dev().nPunchNum = 6;
    // The binding is still on the left edge here, where a count of six has no picture to draw.
    EXPECT_FALSE(Ids(*Draw()).count(10010)) << "six holes is a top-edge count";
    for (BYTE code : {10, 11}) {
        s.Dev().nBinding = code;
        s.Dev().nPunchNum = 1;
        std::set<int> ids = Ids(*Draw());
        // The punch pictures have the even ids from 10008 to 10030, so the step of 2 covers all
        // twelve.
        for (int id = 10008; id <= 10030; id += 2) EXPECT_FALSE(ids.count(id)) << "binding " << (int)code << " punch " << id;
    }
}

// A poster's page number sits inside its first tile, off the cut lines.
TEST_F(LayerTest, APostersNumberSitsOffTheCutLines) {
    for (BYTE code : {7, 8, 9}) {
        SCOPED_TRACE(code);
        s.Dev().bNup = 1;
        s.Dev().nNup = code;
        auto p = Draw();
        // The cut lines of a portrait poster without margin lines.
        static const int kCutLines[3] = {9983, 9985, 9987};
        // Each poster code has its own cut-line picture, and its box serves as the outline of the
        // tiled area.
        RECT lines = p->Box(kCutLines[code - 7]), number = p->Box(307);
        ASSERT_FALSE(IsRectEmpty(&lines));
        ASSERT_FALSE(IsRectEmpty(&number));
        // Codes 7, 8 and 9 give 2, 3 and 4 tiles a side.
        int tiles = code - 5, w = lines.right - lines.left, h = lines.bottom - lines.top;
        EXPECT_GT(number.left, lines.left);
        EXPECT_LE(number.right, lines.left + w / tiles) << "within the first column of tiles";
        // With three tiles over a height of 90 the last row starts at 60 below the top, and the
        // number must start lower than that.
        EXPECT_GT(number.top, lines.top + h * (tiles - 1) / tiles) << "in the last row";
    }
}

// Staples and holes on one edge: the staples sit clear of the holes.
TEST_F(LayerTest, StaplesKeepClearOfHolesOnTheSameEdge) {
    struct Case { BYTE binding, orient, staple, punch; int stapleId, holeId; } cases[] = {
        {15, 1, 5, 1, 9998, 10010},   // two staples and two holes on the left
        {15, 1, 1, 2, 9990, 10014},   // a corner staple and three holes on the left
        {16, 1, 6, 4, 10000, 10010},  // on the right
        {17, 2, 7, 6, 9996, 10008},   // at the top of a landscape sheet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "binding " << (int)c.binding << " staple " << (int)c.staple);
        s.Dev().nBinding = c.binding;
        s.Dev().nOrientation = c.orient;
        s.Dev().bStaple = 1;
        s.Dev().nStapleMode = c.staple;
        s.Dev().bPunch = 1;
        s.Dev().nPunchNum = c.punch;
        auto p = Draw();
        RECT staple = p->Box(c.stapleId), holes = p->Box(c.holeId), both;
        // An empty rectangle intersects nothing, so without these two checks a missing mark would
        // pass as one that keeps clear.
        ASSERT_FALSE(IsRectEmpty(&staple));
        ASSERT_FALSE(IsRectEmpty(&holes));
        EXPECT_FALSE(IntersectRect(&both, &staple, &holes)) << "staples over the holes";
    }
}

TEST_F(LayerTest, MarksLieOverTheContent) {
    EveryLayer(s.Dev());
    auto p = Draw();
    std::set<int> ids = Ids(*p);
    // The overlay mark is drawn over the content with SRCAND, so the content
    // shows only through it; the pairs above it keep their own colour.
    for (int id : {215, 9988, 10026, 417}) EXPECT_TRUE(ids.count(id)) << id;
    // The other layers stay switched on from EveryLayer, so the booklet mark has to show among
    // them.
    s.Dev().bOverlay = 1;
    s.Dev().nDuplex = 3;
    s.Dev().bStaple = 1;
    ids = Ids(*Draw());
    EXPECT_TRUE(ids.count(11026)) << "booklet finishing mark with staples, portrait sheet";
}

TEST_F(LayerTest, HeldValuesAreDrawnAndTheDevmodeKept) {
    s.Dev().bNup = 1;
    s.Dev().nNup = 2;
    s.Dev().nPageLayout = 4;
    // The devmode asks for four-up while the slot holds N-up off, so one page number shows that
    // the held value wins.
    SetPreviewHoldSlot(&s.Data(), HOLD_NUPON, 0, 0);
    OEMDEV before = s.Dev();
    std::set<int> ids = Ids(*Draw());
    EXPECT_EQ(NumberIdsOf(ids), std::set<int>{307}) << "the held N-up off";
    // The holds must be applied to a copy while drawing, or the user's setting would be lost.
    EXPECT_EQ(memcmp(&before, s.dev.p, sizeof(OEMDEV)), 0);
    ClearPreviewHoldSlot(&s.Data(), HOLD_NUPON);
    // Once the slot is cleared, the same untouched devmode gives its four numbers again.
    EXPECT_EQ(NumberIdsOf(Ids(*Draw())).size(), 4u);
}

TEST_F(LayerTest, WatermarkAngleIsFullyNormalised) {
    s.Dev().bWmk = 1;
    s.Dev().WmkInfo.crColor = RGB(10, 20, 250);
    // The pixels are copied because the picture is freed when the lambda returns. Whole drawings
    // are compared, so any difference in the watermark counts.
    auto draw = [&](SHORT angle) {
        s.Dev().WmkInfo.nAngle = angle;
        auto p = Draw();
        return std::vector<DWORD>(p->px, p->px + kBoxW * kBoxH);
    };
    // 45 + 1080 = 1125 degrees, so taking off a single turn would leave 765 and still be out of
    // range.
    EXPECT_EQ(draw(45), draw(45 + 3 * 360)) << "three turns more";
    EXPECT_EQ(draw(-45), draw(315));
    // These functions take tenths of a degree, where a full turn is 3600: -450 + 3600 = 3150.
    EXPECT_EQ(GetSinTenth(-450), GetSinTenth(3150));
    EXPECT_EQ(GetCosTenth(36000 + 900), GetCosTenth(900));
    EXPECT_EQ(GetSinTenth(0), 8) << "sin(0.5 degrees) x 1000, cut";
}

TEST(PreviewText, ShorteningNeverCutsBelowNothing) {
    HDC hdc = CreateCompatibleDC(NULL);
    WCHAR text[32] = L"A4 Long Paper Name";
    SIZE sz;
    GetTextExtentPoint32W(hdc, text, lstrlenW(text), &sz);
    // The dots alone are wider than the one pixel allowed, but they are the least the function
    // leaves, so the name is cut no further.
    ShortenTextToWidth(hdc, text, lstrlenW(text), sz.cx, 1);
    EXPECT_STREQ(text, L"...") << "not even one character fits";
    lstrcpyW(text, L"A4 Long Paper Name");
    ShortenTextToWidth(hdc, text, lstrlenW(text), sz.cx, sz.cx * 2 / 3);
    EXPECT_EQ(wcscmp(text + lstrlenW(text) - 3, L"..."), 0);
    SIZE cut;
    GetTextExtentPoint32W(hdc, text, lstrlenW(text), &cut);
    EXPECT_LE(cut.cx, sz.cx * 2 / 3) << "the shortened text fits";
    EXPECT_GT(lstrlenW(text), 3) << "and keeps what fits of the name";
    // A caption line is shortened in the paper's name; its size stays.
    const WCHAR* kName = L"Registered Banner Paper";
    WCHAR line[160];
    lstrcpyW(line, kName);
    lstrcatW(line, L" (210x297mm)");
    SIZE whole, size;
    GetTextExtentPoint32W(hdc, line, lstrlenW(line), &whole);
    GetTextExtentPoint32W(hdc, L" (210x297mm)", 12, &size);
    // Leaves room for the size and half of the name's width, so the name has to be cut while the
    // size can stay whole.
    int avail = size.cx + (whole.cx - size.cx) / 2;
    FitCaptionLine(hdc, line, lstrlenW(kName), avail);
    std::wstring fitted = line;
    // The dots and the size make 15 characters. A longer result keeps some of the name, and the
    // subtraction below cannot go under zero.
    ASSERT_GT(fitted.size(), 15u) << fitted;
    EXPECT_EQ(fitted.substr(fitted.size() - 15), L"... (210x297mm)") << fitted;
    GetTextExtentPoint32W(hdc, line, lstrlenW(line), &cut);
    EXPECT_LE(cut.cx, avail) << fitted;
    lstrcpyW(line, L"A4");
    FitCaptionLine(hdc, line, 2, 1000);
    EXPECT_STREQ(line, L"A4") << "a line that fits stays";
    WCHAR empty[8] = L"";
    // With no characters there is nothing to take away, and no dots may be written.
    ShortenTextToWidth(hdc, empty, 0, 0, 10);
    EXPECT_STREQ(empty, L"");
    DeleteDC(hdc);
    // Value, divisor and expected text. Zeros at the end of the fraction go, and the point with
    // them if nothing is left: 2100 / 10 is 210. Zeros after the point that carry the value stay,
    // so 5 / 100 is 0.05.
    struct { LONG v, d; const wchar_t* s; } fixed[] = {{2105, 10, L"210.5"}, {2100, 10, L"210"}, {8500, 1000, L"8.5"},
                                                        {8270, 100, L"82.7"}, {5, 100, L"0.05"}};
    for (auto& f : fixed) {
        WCHAR out[32];
        FormatFixedPoint(f.v, f.d, out, 32);
        EXPECT_STREQ(out, f.s) << f.v << "/" << f.d;
    }
}

}  // namespace
