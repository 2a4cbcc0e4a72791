// The ZQ8170 model description loads into a capability block with the
// switches, facts and lists the model has; damaged copies of it load
// without a crash or a hang.
#include <random>

#include "tests/caps/caps_support.h"

using namespace capstest;

namespace {

// Loads a real model description into a capability block and checks it, then sends damaged copies
// of the same bytes through the same loaders. The copies are cut short, sprinkled with random
// bytes, or given counts of 0xFFFFFFFF. For them, passing mainly means that LoadAll gets a reader
// and a block and comes back. CreateCapsBlock has to run first, as later steps work on its block,
// and the tables filled outside the block are put back with ResetDescLists.
std::vector<uint8_t> ModelBytes() {
    std::vector<uint8_t> bytes = rig::ReadFileBytes(rig::DriverFile(L"WUDX4QED.QNV"));
    EXPECT_GT(bytes.size(), 1000u) << "build/driver/WUDX4QED.QNV";
    return bytes;
}

// Everything the model load builds in this file's area, then released.
void LoadAll(const std::vector<uint8_t>& bytes) {
    OpenFixture fx(bytes);
    // Holds even for a copy of 0 bytes, which must still open and give a block. In this helper a
    // failed ASSERT leaves only LoadAll, so the calling test goes on to its next copy.
    ASSERT_TRUE(fx.ctx);
    CAPSBLOCK* p = CreateCapsBlock(fx.ctx);
    ASSERT_TRUE(p);
    SetStaplePunchPos(p);
    LoadWMFontList(fx.ctx);
    LoadWatermarkList(fx.ctx, p);
    LoadColorSettingList(fx.ctx);
    LoadColorProfileLists(fx.ctx);
    for (DWORD kind : {1u, 2u, 4u}) LoadDestinationList(fx.ctx, kind);
    // Comes after the list loads, since LoadWatermarkList still reads the block.
    FreeCapsBlock(p);
    ResetDescLists();
}

TEST(Model, TheZQ8170Block) {
    OpenFixture fx(ModelBytes());
    ASSERT_TRUE(fx.ctx);
    CAPSBLOCK* p = CreateCapsBlock(fx.ctx);
    ASSERT_TRUE(p);
    // The values are copied here as DWORDs, so they show the block as CreateCapsBlock left it.
    // Signed fields compare by their bits: a DensityMin of -5 is 0xFFFFFFFB on both sides. A
    // MachineInfoCount of 3 is two rows plus the end row.
    struct { const char* name; DWORD value, expect; } switches[] = {
        {"Staple", p->Staple, 1}, {"HolePunch", p->HolePunch, 1}, {"Folding", p->Folding, 0},
        {"BookletPrint", p->BookletPrint, 1}, {"BindingEdge", p->BindingEdge, 0},
        {"Dlg_ColorSetting", p->Dlg_ColorSetting, 3}, {"Dlg_ColorAdjust", p->Dlg_ColorAdjust, 1},
        {"Dlg_ColorAdjust_Type", p->Dlg_ColorAdjust_Type, 2}, {"Overlay_DlgType", p->Overlay_DlgType, 1},
        {"CopyProtect_DlgType", p->CopyProtect_DlgType, 2}, {"HeaderFooterNumber_HF", p->HeaderFooterNumber_HF, 1},
        {"UserAuthentication", p->UserAuthentication, 1}, {"UserAuthentication2", p->UserAuthentication2, 1},
        {"2Color", p->_2Color, 1}, {"SeparatePagePrint", p->SeparatePagePrint, 1},
        {"SeparatePagePrint_Driver", p->SeparatePagePrint_Driver, 0}, {"ImageShiftPrint", p->ImageShiftPrint, 0},
        {"TDPJLVer", p->TDPJLVer, 2}, {"PPS_LVEditLines", p->PPS_LVEditLines, 30},
        {"MediaTypeInfo", p->MediaTypeInfo, 1}, {"Dlg_MediaType", p->Dlg_MediaType, 1},
        {"ColorDevice", p->ColorDevice, 1}, {"DevStaple", p->DevStaple, 1},
        {"PrintRatePPM", (DWORD)p->PrintRatePPM, 45}, {"PrintRateUnit", p->PrintRateUnit, 1},
        {"MachineEncryption", p->MachineEncryption, 1}, {"DefaultColorMode", p->DefaultColorMode, 1},
        {"CopiesMax", p->CopiesMax, 9999}, {"CopiesMin", p->CopiesMin, 1},
        {"UserPaperWidthMax", p->UserPaperWidthMax, 3200}, {"NMEStartNumberMax", p->NMEStartNumberMax, 9999},
        {"DensityMax", (DWORD)p->DensityMax, 5}, {"DensityMin", (DWORD)p->DensityMin, (DWORD)-5},
        {"CustomWidthMax", p->CustomWidthMax, 3200}, {"ModelMargins left", p->ModelMargins[0], 42},
        {"ModelLanguageId", p->ModelLanguageId, 9}, {"MachineInfoCount", p->MachineInfoCount, 3},
    };
    for (auto& s : switches) EXPECT_EQ(s.value, s.expect) << s.name;
    ASSERT_TRUE(p->MachineInfo);
    EXPECT_STREQ(p->MachineInfo[1].szName, "OpMachine_55");
    EXPECT_STREQ(p->MachineInfo[1].pItems[0].szValue, "55");
    // Asserted, not expected: the lines below read rows through these pointers and would crash on
    // a null list.
    ASSERT_TRUE(p->PaperSizeList && p->InTrayList && p->StapleList && p->HolePunchList && p->ResolutionList);
    EXPECT_STREQ(p->PaperSizeList[0].hdr.szKeyword, "A4");
    EXPECT_EQ(p->PaperSizeList[0].hdr.dwValue, 9u);
    EXPECT_STREQ(p->InTrayList[1].hdr.szKeyword, "InTray1");
    EXPECT_EQ(p->ResolutionList[1].wKeywordNumber, 1) << "bit depth of the 1200 dpi row";
    ASSERT_TRUE(p->FCoverTrayList);
    EXPECT_EQ(p->FCoverTrayList[1].hdr.dwValue, 257u) << "FCover_Tray1 through the tray map";
    ASSERT_TRUE(p->MediaTypeList_TrayList);
    EXPECT_STREQ(p->MediaTypeList_TrayList[1].hdr.szKeyword, "MediaType_InTray1");
    // BindingEdge is 0 for this model, so the staple rows do get positions; with four binding
    // edges they would get none.
    SetStaplePunchPos(p);
    EXPECT_STREQ(p->StapleList[1].hdr.szKeyword, "OneStapleLeftTop");
    EXPECT_EQ(p->StapleList[1].Pos[1].dwReplacement, 4u);
    LoadWatermarkList(fx.ctx, p);
    EXPECT_STREQ(g_DefaultWMarks[0].szKey, "WM_001") << "the no-watermark entry adds nothing";
    EXPECT_EQ(Narrow(g_DefaultWMarks[5].szWmkTitle), "FINAL");
    EXPECT_EQ(g_DefaultWMarks[6].szWmkTitle[0], 0);
    FreeCapsBlock(p);
    ResetDescLists();
}

TEST(Model, TruncatedCopiesLoad) {
    std::vector<uint8_t> bytes = ModelBytes();
    // The directory starts at byte 8 and an entry takes 64 bytes, so 7 ends before the first entry
    // and 60 ends inside it. The longer cuts lose data that the directory may still point to.
    for (size_t len : {size_t(0), size_t(7), size_t(60), bytes.size() / 4, bytes.size() / 2,
                       bytes.size() - 100, bytes.size() - 1}) {
        SCOPED_TRACE("length " + std::to_string(len));
        LoadAll(std::vector<uint8_t>(bytes.begin(), bytes.begin() + len));
    }
}

TEST(Model, CopiesWithFlippedBytesLoad) {
    std::vector<uint8_t> good = ModelBytes();
    // The standard fixes the sequence mt19937 gives for a seed, so the seed named in a failure can
    // be run again.
    for (unsigned seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // Starts from the good bytes each time, so damage does not add up from seed to seed.
        std::vector<uint8_t> bytes = good;
        for (int i = 0; i < 300; i++) bytes[rng() % bytes.size()] = (uint8_t)rng();
        LoadAll(bytes);
    }
}

// Drops a write that would not fit, as the offsets come from the file itself.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    if (at + 4 <= b.size()) memcpy(&b[at], &v, 4);
}

// Gives 0 for a place outside the file, and the directory walk below takes a next offset of 0 as
// its end.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    if (at + 4 <= b.size()) memcpy(&v, &b[at], 4);
    return v;
}

TEST(Model, CopiesWithHugeCountsLoad) {
    std::vector<uint8_t> bytes = ModelBytes();
    // Every section's record count, every array descriptor's count and every
    // MachineInfo item count says 0xFFFFFFFF.
    std::vector<uint8_t> orig = bytes;
    // The walk reads orig and writes bytes. If it read the patched copy, count would be 0xFFFFFFFF
    // and the MachineInfo loop would run that many times.
    uint32_t dirEnd = Get32(orig, 4);
    for (uint32_t at = 8; at && at < dirEnd && at + 64 <= orig.size();) {
        uint32_t index = Get32(orig, at + QNV_LISTHDR_OFS + 8);
        uint32_t count = Get32(orig, at + QNV_LISTHDR_OFS);
        Put32(bytes, at + QNV_LISTHDR_OFS, 0xFFFFFFFF);
        uint32_t first = Get32(orig, index);
        std::string name((const char*)&orig[at]);
        // In these sections the first index slot leads to an array descriptor that begins with its
        // count. Elsewhere it leads to a record, which is left as it is.
        if (name == "FeatureSetting" || name == "DevInfo" || name == "PaperSizeFigure")
            Put32(bytes, first, 0xFFFFFFFF);
        if (name == "MachineInfo")
            for (uint32_t i = 0; i < count; i++) Put32(bytes, Get32(orig, index + 4 * i) + 16, 0xFFFFFFFF);
        uint32_t next = Get32(orig, at + 48);
        // Offsets have to grow, so a link to the same or an earlier entry cannot keep the loop
        // going.
        if (next <= at) break;
        at = next;
    }
    LoadAll(bytes);
    // LoadAll has already freed its block, so checking the row limit takes a second load.
    OpenFixture fx(bytes);
    CAPSBLOCK* p = CreateCapsBlock(fx.ctx);
    ASSERT_TRUE(p);
    EXPECT_LE(p->MachineInfoCount, bytes.size() / 24 + 1);
    FreeCapsBlock(p);
}

}  // namespace
