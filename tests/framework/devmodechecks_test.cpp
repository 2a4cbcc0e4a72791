// Checks of the private devmode: sheet orientation, N-up layout kinds,
// poster tiles, and poster and booklet codes withdrawn by model or host.
#include <gtest/gtest.h>

#include "core/devmode/defdevmode.h"
#include "framework/framework.h"

namespace {

// Builds devmodes and host blocks by hand and checks what the framework helpers read from them or
// write into them. The first two tests pass a bare devmode, and the later ones wrap one in a
// HostBlock, whose option items carry the selection of item 419. The poster and booklet tests also
// put a zeroed CAPSBLOCK in g_CapsBlock for the model's side. They judge a check both by its
// return value and by the field it leaves in the devmode.
OEMDEV Dev(BYTE orientation, BYTE bNup, BYTE nNup) {
    OEMDEV d;
    ZeroMemory(&d, sizeof(d));
    d.nOrientation = orientation;
    d.bNup = bNup;
    d.nNup = nNup;
    return d;
}

TEST(DevmodeChecks, SheetOrientationAndLayoutKind) {
    // Orientation 1 alone gives landscape 0 and orientation 2 gives 1; N-up codes 1 and 3 swap
    // that, while 2 and 5 keep it. So orientation 2 with code 1 gives 0. For code 1 the kind also
    // depends on the orientation, 0 for 1 and 1 for 2.
    struct { BYTE orient, bNup, nNup; int landscape, kind; } cases[] = {
        {1, 0, 4, 0, -1},   // N-up off counts as code 0
        {2, 0, 0, 1, -1},
        {1, 1, 1, 1, 0},    // code 1 turns the sheet
        {2, 1, 1, 0, 1},
        {1, 1, 2, 0, 2},
        {1, 1, 3, 1, 2},
        {2, 1, 5, 1, 2},
        {1, 1, 6, -1, -1},  // no orientation
        {1, 1, 8, 0, -1},   // a poster counts as no N-up
        {2, 1, 9, 1, -1},
        {1, 1, 12, -1, -1},
    };
    for (auto& c : cases) {
        OEMDEV d = Dev(c.orient, c.bNup, c.nNup);
        EXPECT_EQ(IsSheetLandscape(&d), c.landscape) << (int)c.orient << "/" << (int)c.bNup << "/" << (int)c.nNup;
        EXPECT_EQ(IsPrintLandscape(&d), c.landscape);
        EXPECT_EQ(GetNupLayoutKind(&d), c.kind) << (int)c.orient << "/" << (int)c.bNup << "/" << (int)c.nNup;
    }
    EXPECT_EQ(IsSheetLandscape(NULL), -1);
}

TEST(DevmodeChecks, PosterTilesPerSide) {
    // The index is the nNup code: 7, 8 and 9 give 2, 3 and 4 tiles per side. Code 10 shows that
    // the range ends at 9.
    const int expected[] = {1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 1};
    for (BYTE n = 0; n <= 10; n++) {
        OEMDEV d = Dev(1, 1, n);
        EXPECT_EQ(GetPosterTiles(&d), expected[n]) << (int)n;
    }
    EXPECT_EQ(StubCtxFlag(NULL), 0);
}

// A host UI block with its parameter blocks, a private devmode and items.
struct HostBlock {
    // Freed by the destructor and filled with pointers to this object's own members, so a copied
    // HostBlock would free the block twice.
    HOSTUIBLOCK* block = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    OEMDEV dev;
    OPTITEM items[2] = {};
    HostBlock(LONG sel419) {
        ZeroMemory(&dev, sizeof(dev));
        block->byLayout = 1;
        block->byKind = SHEETKIND_DOCUMENT;
        block->pOEMCUIPParam = &cui;
        block->pOEMUIPSParam = &uips;
        uips.pOEMDM = &dev;
        // These names are numbers cast to pointers, so a lookup must compare them as ids and not
        // read them as text.
        items[0].pName = (LPWSTR)(ULONG_PTR)400;
        items[1].pName = (LPWSTR)(ULONG_PTR)419;
        items[1].Sel = sel419;
        cui.pDrvOptItems = items;
        cui.cDrvOptItems = 2;
    }
    ~HostBlock() { free(block); }
};

struct CapsSwap {
    CAPSBLOCK caps = {};
    // Initialised before the constructor body runs, so it holds the earlier pointer when the
    // global is overwritten.
    CAPSBLOCK* saved = g_CapsBlock;
    CapsSwap() { g_CapsBlock = &caps; }
    ~CapsSwap() { g_CapsBlock = saved; }
};

TEST(DevmodeChecks, HostItem419) {
    HostBlock on(1), off(0);
    EXPECT_FALSE(CheckOptItem419(on.block)) << "selection 1 withdraws the features";
    EXPECT_TRUE(CheckOptItem419(off.block));
    // Item 419 is still in the array with selection 1, but a count of 1 puts it out of reach.
    on.cui.cDrvOptItems = 1;
    EXPECT_TRUE(CheckOptItem419(on.block)) << "no such item";
    EXPECT_TRUE(CheckOptItem419(NULL));
    EXPECT_EQ(GetOEMDMPtr(on.block), &on.dev);
    EXPECT_EQ(GetOEMDMPtr(NULL), nullptr);
}

TEST(DevmodeChecks, PosterCodeReplacedWhenNotAllowed) {
    CapsSwap cs;
    struct { DWORD poster; LONG sel419; BYTE nNup; BOOL changed; } cases[] = {
        {1, 0, 8, FALSE},  // allowed
        {0, 0, 8, TRUE},   // the model has no poster printing
        {1, 1, 7, TRUE},   // the host withdrew it
        {0, 0, 4, FALSE},  // not a poster code
    };
    for (auto& c : cases) {
        cs.caps.Poster = c.poster;
        // A new block for each case, because the check may rewrite the devmode it is given.
        HostBlock hb(c.sel419);
        hb.dev.nNup = c.nNup;
        EXPECT_EQ(CheckPosterAllowed(hb.block), c.changed) << c.poster << "/" << c.sel419 << "/" << (int)c.nNup;
        EXPECT_EQ(hb.dev.nNup, c.changed ? g_DefaultOEMDev.nNup : c.nNup);
    }
    EXPECT_FALSE(CheckPosterAllowed(NULL));
}

TEST(DevmodeChecks, BookletReplacedWhenWithdrawn) {
    CapsSwap cs;
    HostBlock kept(0), withdrawn(1);
    kept.dev.nDuplex = 3;
    withdrawn.dev.nDuplex = 3;
    EXPECT_FALSE(CheckBookletAllowed(kept.block));
    EXPECT_EQ(kept.dev.nDuplex, 3);
    EXPECT_TRUE(CheckBookletAllowed(withdrawn.block));
    EXPECT_EQ(withdrawn.dev.nDuplex, g_DefaultOEMDev.nDuplex);
    // Item 419 still has selection 1, yet duplex value 2 is left alone, unlike the 3 above.
    withdrawn.dev.nDuplex = 2;
    EXPECT_FALSE(CheckBookletAllowed(withdrawn.block)) << "only booklet is checked";
    EXPECT_FALSE(CheckBookletAllowed(NULL));
}

}  // namespace
