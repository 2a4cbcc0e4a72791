// Hold slots: a parked value is what the preview draws until it is cleared.
#include <gtest/gtest.h>

#include "tests/preview/sheet.h"
#include "framework/preview/preview.h"

using preview_test::DocSheet;

namespace {

// Writes v into the field a slot holds; reads it back as the preview does.
void SetField(OEMDEV& d, int slot, DWORD v, DWORD v2) {
    // There is no default, so a number without a case leaves the devmode as it was. v2 is used by
    // the four size slots only.
    switch (slot) {
    case HOLD_DEFAULTSOURCE: d.nDefaultSource = (SHORT)v; break;
    case HOLD_OUTBIN: d.nOutBin = (SHORT)v; break;
    case HOLD_CENTERSTAPLEFOLD: d.bCenterStapleFold = (BYTE)v; break;
    case HOLD_FOLDING: d.bFolding = (BYTE)v; break;
    case HOLD_FOLDINGMODE: d.nFoldingMode = (BYTE)v; break;
    case HOLD_ORIENTATION: d.nOrientation = (BYTE)v; break;
    case HOLD_PAPERSIZE: d.nPaperSize = (SHORT)v; break;
    case HOLD_OUTPAPERSIZE: d.nOutPaperSize = (SHORT)v; break;
    case HOLD_NUPON: d.bNup = (BYTE)v; break;
    case HOLD_NUP: d.nNup = (BYTE)v; break;
    case HOLD_LAYOUTON: d.bLayout = (BYTE)v; break;
    case HOLD_LAYOUTMODE: d.nLayoutMode = (BYTE)v; break;
    case HOLD_DUPLEX: d.nDuplex = (BYTE)v; break;
    case HOLD_BINDING: d.nBinding = (BYTE)v; break;
    case HOLD_STAPLEON: d.bStaple = (BYTE)v; break;
    case HOLD_STAPLEMODE: d.nStapleMode = (BYTE)v; break;
    case HOLD_PUNCHON: d.bPunch = (BYTE)v; break;
    case HOLD_PUNCHNUM: d.nPunchNum = (BYTE)v; break;
    // The millimetre sizes are cut to 16 bits and the inch sizes below keep 32, which is why the
    // two kinds of pair are held differently.
    case HOLD_INUSERSIZEMM: d.sizInUserDefPaperMM.cx = (SHORT)v; d.sizInUserDefPaperMM.cy = (SHORT)v2; break;
    case HOLD_INUSERSIZEIN: d.sizInUserDefPaperIN.cx = (LONG)v; d.sizInUserDefPaperIN.cy = (LONG)v2; break;
    case HOLD_OUTUSERSIZEMM: d.sizOutUserDefPaperMM.cx = (SHORT)v; d.sizOutUserDefPaperMM.cy = (SHORT)v2; break;
    case HOLD_OUTUSERSIZEIN: d.sizOutUserDefPaperIN.cx = (LONG)v; d.sizOutUserDefPaperIN.cy = (LONG)v2; break;
    }
}

TEST(PreviewHold, EverySlotKeepsTheOldValueUntilCleared) {
    // Slots are numbered from 1, and the loop covers them all, so a new slot needs a case in
    // SetField to pass.
    for (int slot = 1; slot <= HOLD_SLOTCOUNT; slot++) {
        SCOPED_TRACE(testing::Message() << "slot " << slot);
        DocSheet s;
        // The size slots come last in the numbering, so one comparison tells whether a second
        // value is needed.
        bool pair = slot >= HOLD_INUSERSIZEMM;
        // 201 fits in a BYTE, so it survives the narrowest field; 297 goes only to the height of a
        // pair.
        SetField(s.Dev(), slot, 201, pair ? 297 : 0);
        HoldPreviewValue(&s.ctx, slot);
        SetField(s.Dev(), slot, 5, pair ? 6 : 0);   // the handler writes the new value

        OEMDEV seen = s.Dev();
        // The holds are applied to a copy, as the devmode itself must keep the new value 5.
        ApplyPreviewHolds(&seen, &s.Data());
        DWORD held = 0;
        // Slots up to HOLDSLOT_COUNT are asked for by number through GetPreviewHold; the later
        // ones are written into the copied devmode instead.
        if (slot <= HOLDSLOT_COUNT) {
            EXPECT_TRUE(GetPreviewHold(&s.Data(), slot, &held));
            EXPECT_EQ(held, 201u);
            EXPECT_EQ(memcmp(&seen, s.dev.p, sizeof(OEMDEV)), 0) << "printer-picture slots leave the devmode alone";
        } else {
            OEMDEV want = s.Dev();
            SetField(want, slot, 201, pair ? 297 : 0);
            // Comparing the whole devmode shows that the held field changed and that its
            // neighbours did not.
            EXPECT_EQ(memcmp(&seen, &want, sizeof(OEMDEV)), 0) << "the preview sees the held value";
        }

        ClearPreviewHold(&s.ctx, slot);
        seen = s.Dev();
        ApplyPreviewHolds(&seen, &s.Data());
        EXPECT_EQ(memcmp(&seen, s.dev.p, sizeof(OEMDEV)), 0) << "a cleared slot is not applied";
        EXPECT_FALSE(GetPreviewHold(&s.Data(), slot, &held));
        // The raw bytes are checked because a value left behind by clearing would not show through
        // the calls above.
        const BYTE* area = (const BYTE*)&s.Data().Hold;
        for (size_t i = 0; i < sizeof(PREVIEWHOLD); i++)
            ASSERT_EQ(area[i], 0) << "a cleared slot is all zero, byte " << i;
    }
}

TEST(PreviewHold, PairsOfSixteenBitSizesAreHeldWidthFirst) {
    DocSheet s;
    s.Dev().sizInUserDefPaperMM = {2100, 2970};
    HoldPreviewValue(&s.ctx, HOLD_INUSERSIZEMM);
    // Both 16-bit sizes share one DWORD, the width in the low word: 2970 x 65536 + 2100 =
    // 194,644,020. Slot2 starts at slot 6, hence the index.
    EXPECT_EQ(s.Data().Hold.Slot2[HOLD_INUSERSIZEMM - 6].dwValue, MAKELONG(2100, 2970));
    s.Dev().sizInUserDefPaperIN = {8270, 11690};
    HoldPreviewValue(&s.ctx, HOLD_INUSERSIZEIN);
    // The inch sizes are 32 bits each and need both values of the slot.
    EXPECT_EQ(s.Data().Hold.Slot2[HOLD_INUSERSIZEIN - 6].dwValue, 8270u);
    EXPECT_EQ(s.Data().Hold.Slot2[HOLD_INUSERSIZEIN - 6].dwValue2, 11690u);
}

TEST(PreviewHold, OutOfRangeSlotsAndMissingStateDoNothing) {
    // The hold area of a new sheet is zero, so a stray write by one of these calls shows up in the
    // byte check below.
    DocSheet s;
    HoldPreviewValue(&s.ctx, 0);
    HoldPreviewValue(&s.ctx, HOLD_SLOTCOUNT + 1);
    HoldPreviewValue(NULL, HOLD_NUP);
    ClearPreviewHold(NULL, HOLD_NUP);
    SetPreviewHoldSlot(NULL, HOLD_NUP, 1, 0);
    ApplyPreviewHolds(NULL, &s.Data());
    ApplyPreviewHolds(&s.Dev(), NULL);
    const BYTE* area = (const BYTE*)&s.Data().Hold;
    for (size_t i = 0; i < sizeof(PREVIEWHOLD); i++)
        ASSERT_EQ(area[i], 0) << "byte " << i;
}

}  // namespace
