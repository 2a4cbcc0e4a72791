// Finishing geometry: printed-sheet orientation, the binding edge with
// automatic binding resolved, long-edge tests, tray media and the binding
// correction, over a small model held in place of the process's one.
#include <gtest/gtest.h>
#include <cstring>

#include "framework/framework.h"
#include "tests/papers/papermodel.h"

using namespace papertest;

namespace {

// Runs the finishing functions over tables of device settings and compares their answers. Dev
// makes a zeroed A4 record that is single-sided (duplex 1) with automatic binding (14) unless told
// otherwise. Each test first creates a PaperModel, whose caps and papers it then changes in place,
// so later checks in a test depend on what earlier lines left set. Some functions get the caps as
// an argument; AdjustBindingEdge and the sheet tests take only the record.
OEMDEV Dev(BYTE orient, BYTE bNup = 0, BYTE nNup = 0, BYTE duplex = 1, BYTE binding = 14) {
    OEMDEV d;
    memset(&d, 0, sizeof(d));
    d.nOrientation = orient;
    d.bNup = bNup;
    d.nNup = nNup;
    d.nDuplex = duplex;
    d.nBinding = binding;
    d.nPaperSize = (SHORT)kA4;
    // With this value the binding edge is worked out from nPaperSize; the binding test later sets
    // a real output paper, which then takes over.
    d.nOutPaperSize = 356;
    return d;
}

TEST(FinishGeom, PrintOrientationFollowsNupAndBooklet) {
    PaperModel m;
    // N-up counts only while its flag is set: codes 1 and 3 turn the sheet and code 2 keeps it.
    // Duplex 3 is a booklet, but only with the BookletPrint switch. Dev(1, 1, 2, 3) therefore
    // gives 2 with the switch and 1 without it, where code 2 decides.
    struct Case {
        const char* name;
        BOOL booklet;
        OEMDEV d;
        BYTE want;
    } cases[] = {
        {"plain portrait", TRUE, Dev(1), 1},
        {"plain landscape", TRUE, Dev(2), 2},
        {"2-up turns", FALSE, Dev(1, 1, 1), 2},
        {"6-up turns landscape", FALSE, Dev(2, 1, 3), 1},
        {"4-up keeps", FALSE, Dev(1, 1, 2), 1},
        {"N-up flag clear", FALSE, Dev(1, 0, 1), 1},
        {"3x3 poster is no N-up", FALSE, Dev(1, 1, 8), 1},
        {"booklet turns whatever the N-up", TRUE, Dev(1, 1, 2, 3), 2},
        {"booklet without the switch: N-up decides", FALSE, Dev(1, 1, 2, 3), 1},
        {"code 6: orientation as given", FALSE, Dev(2, 1, 6), 2},
    };
    for (Case& c : cases) {
        m.caps.BookletPrint = c.booklet;
        EXPECT_EQ(GetPrintOrientation(&m.caps, c.d.nOrientation, &c.d), c.want) << c.name;
    }
}

TEST(FinishGeom, BindingEdgeAndLongEdge) {
    PaperModel m;
    // Automatic binding resolves to the long edge, 15 on a portrait sheet and 17 on a landscape
    // one. The paper's feed flag swaps the two.
    OEMDEV d = Dev(1);
    EXPECT_EQ(GetBindingEdge(&m.caps, 1, &d), 15) << "automatic, portrait";
    EXPECT_EQ(GetBindingEdge(&m.caps, 2, &d), 17) << "automatic, landscape";
    d.nPaperSize = 77;
    EXPECT_EQ(GetBindingEdge(&m.caps, 2, &d), 15) << "a paper the model lacks binds left";
    d.nPaperSize = (SHORT)kA4;
    m.papers[0].dwValues[0] = 1;   // the paper's feed flag
    EXPECT_EQ(GetBindingEdge(&m.caps, 1, &d), 17) << "feed flag, portrait";
    EXPECT_EQ(GetBindingEdge(&m.caps, 2, &d), 15) << "feed flag, landscape";
    // The flag is still set on the A4 entry, so the return to 15 shows that A3 is the paper being
    // looked up.
    d.nOutPaperSize = (SHORT)kA3;
    EXPECT_EQ(GetBindingEdge(&m.caps, 1, &d), 15) << "the output paper decides";
    // Cleared again so that the checks below see an unflagged A4.
    m.papers[0].dwValues[0] = 0;

    OEMDEV booklet = Dev(2, 0, 0, 3);
    m.caps.BookletPrint = 0;
    EXPECT_EQ(GetBindingEdge(&m.caps, 2, &booklet), 17) << "booklet without the switch binds as a plain sheet";
    d.nBinding = 16;
    EXPECT_EQ(GetBindingEdge(&m.caps, 1, &d), 16) << "fixed edges stay";

    // Edges 15 and 16 are long on a portrait sheet, and 17 is long on a landscape one. The
    // remaining codes are checked with one orientation each.
    struct Case {
        BYTE binding, orient;
        int longEdge;
    } cases[] = {
        {15, 1, 1}, {15, 2, 0}, {16, 1, 1}, {17, 1, 0}, {17, 2, 1},
        {0, 1, 1}, {3, 2, 1}, {10, 1, 1}, {12, 1, 1}, {4, 1, 0}, {13, 2, 0}, {18, 1, 0},
    };
    for (const Case& c : cases) {
        // Duplex 2 makes the record two-sided, so exactly one of the long-edge and short-edge
        // tests has to hold.
        OEMDEV e = Dev(c.orient, 0, 0, 2, c.binding);
        EXPECT_EQ(IsLongEdgeBinding(&m.caps, c.orient, &e), c.longEdge) << (int)c.binding << "/" << (int)c.orient;
        EXPECT_EQ(IsDuplexLongEdge(&m.caps, c.orient, &e), c.longEdge);
        EXPECT_EQ(IsDuplexShortEdge(&m.caps, c.orient, &e), !c.longEdge);
        EXPECT_EQ(IsBookletLongEdge(&m.caps, c.orient, &e), 0) << "duplex is no booklet";
    }
    OEMDEV simplex = Dev(1, 0, 0, 1, 15);
    // A single-sided record is neither, so both answers are 0, not opposites.
    EXPECT_EQ(IsDuplexLongEdge(&m.caps, 1, &simplex) + IsDuplexShortEdge(&m.caps, 1, &simplex), 0);
    // BookletPrint is still 0 from above; for this test duplex 3 alone makes a booklet.
    OEMDEV b3 = Dev(1, 0, 0, 3, 17);
    EXPECT_EQ(IsBookletShortEdge(&m.caps, 1, &b3), 1);
    EXPECT_EQ(GetBindingEdge(&m.caps, 1, NULL), 15);
    EXPECT_EQ(IsLongEdgeBinding(&m.caps, 1, NULL), 0);
}

TEST(FinishGeom, TrayMediaAndRecordIndex) {
    PaperModel m;
    OEMDEV d = Dev(1);
    d.nMediaType = 5;
    d.PTInfoAuto.nPaperType2 = 9;
    // The records leave a gap between 0 and 3, so the lookup has to go by tray value and not by
    // position.
    d.PTInfoEach[0].nValue = 257;
    d.PTInfoEach[0].nPaperType2 = 11;
    d.PTInfoEach[3].nValue = 259;
    d.PTInfoEach[3].nPaperType2 = 13;
    d.PTInfoEach[4].nValue = 259;   // a second record of the same tray is not read
    d.PTInfoEach[4].nPaperType2 = 99;
    d.nDefaultSource = 259;
    EXPECT_EQ(GetTrayMediaType(&m.caps, 257, &d), 11);
    // 32767 is replaced by nDefaultSource, here 259, whose first record is number 3 with media 13.
    EXPECT_EQ(GetTrayMediaType(&m.caps, 32767, &d), 13) << "the devmode's own tray";
    EXPECT_EQ(GetTrayMediaType(&m.caps, 300, &d), 0) << "a tray with no record";
    EXPECT_EQ(GetTrayMediaType(&m.caps, 7, &d), 5) << "automatic tray: the job's media";
    m.caps.MediaTypeDetail = 1;
    EXPECT_EQ(GetTrayMediaType(&m.caps, 7, &d), 9) << "automatic tray with media in detail";
    EXPECT_EQ(FindTrayRecIndex(&m.caps, 259, &d), 3);
    // 10 means no record, alike for the automatic tray, an unknown tray and a NULL devmode. A
    // caller has to test for it before using the result as an index.
    EXPECT_EQ(FindTrayRecIndex(&m.caps, 7, &d), 10);
    EXPECT_EQ(FindTrayRecIndex(&m.caps, 300, &d), 10);
    EXPECT_EQ(FindTrayRecIndex(&m.caps, 257, NULL), 10);
    EXPECT_EQ(GetTrayMediaType(&m.caps, 257, NULL), 0);
}

TEST(FinishGeom, AdjustBindingEdge) {
    PaperModel m;
    // With four-edge binding a code from 0 to 7 is moved to fit the sheet's orientation, and a
    // higher one falls back to 2 on landscape or 0 on portrait. With two edges, 16 is kept while 3
    // and 255 become automatic. The 2-up case is a portrait record on a landscape sheet, so its 0
    // becomes 2.
    struct Case {
        const char* name;
        BOOL fourEdge;
        OEMDEV d;
        int changed;
        BYTE want;
    } cases[] = {
        {"landscape: 0 to 2", TRUE, Dev(2, 0, 0, 1, 0), 1, 2},
        {"landscape: 7 to 5", TRUE, Dev(2, 0, 0, 1, 7), 1, 5},
        {"landscape: 3 stays", TRUE, Dev(2, 0, 0, 1, 3), 0, 3},
        {"landscape: above 7 to 2", TRUE, Dev(2, 0, 0, 1, 15), 1, 2},
        {"portrait: 4 to 6", TRUE, Dev(1, 0, 0, 1, 4), 1, 6},
        {"portrait: 1 stays", TRUE, Dev(1, 0, 0, 1, 1), 0, 1},
        {"portrait: above 7 to 0", TRUE, Dev(1, 0, 0, 1, 200), 1, 0},
        {"2-up turns the sheet", TRUE, Dev(1, 1, 1, 1, 0), 1, 2},
        {"N-up code 6: no sheet orientation, unchanged", TRUE, Dev(1, 1, 6, 1, 4), 0, 4},
        {"two-edge: 3 to automatic", FALSE, Dev(1, 0, 0, 1, 3), 1, 14},
        {"two-edge: 16 stays", FALSE, Dev(1, 0, 0, 1, 16), 0, 16},
        {"two-edge: 255 to automatic", FALSE, Dev(1, 0, 0, 1, 255), 1, 14},
    };
    for (Case& c : cases) {
        m.caps.BindingEdge = c.fourEdge;
        // The record is corrected in place and the return value tells whether it changed, so both
        // are compared.
        EXPECT_EQ(AdjustBindingEdge(&c.d), c.changed) << c.name;
        EXPECT_EQ(c.d.nBinding, c.want) << c.name;
    }
    EXPECT_EQ(AdjustBindingEdge(NULL), 0);
}

TEST(FinishGeom, CombinationAndPortraitSheet) {
    PaperModel m;
    OEMDEV d = Dev(1);
    EXPECT_EQ(IsSheetPortrait(&d, FALSE), 1);
    // Combination needs the layout flag together with mode 5; mode 6 below switches it off with
    // the flag still set.
    d.bLayout = 1;
    d.nLayoutMode = 5;
    EXPECT_EQ(IsCombinationOn(&d), 1);
    EXPECT_EQ(IsSheetPortrait(&d, FALSE), 0) << "combination turns the answer";
    EXPECT_EQ(IsSheetPortrait(&d, TRUE), 1) << "unless it is ignored";
    d.nLayoutMode = 6;
    EXPECT_EQ(IsCombinationOn(&d), 0);
    // Ignoring combination does not ignore N-up, so the 2-up sheet still counts as landscape.
    OEMDEV n2 = Dev(1, 1, 1);
    EXPECT_EQ(IsSheetPortrait(&n2, TRUE), 0) << "2-up prints on a landscape sheet";
    EXPECT_EQ(IsSheetPortrait(NULL, TRUE), 0);
    EXPECT_EQ(IsCombinationOn(NULL), 0);
}

}  // namespace
