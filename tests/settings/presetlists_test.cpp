// A sheet's preset context lists replaced from a preset: rows bounded by the
// sheet's buffers, the order rebuilt over the lists, per-page lists by
// position.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/devmode/perpagelist.h"
#include "lists/wmarklists.h"
#include "settings/presetlists.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

struct DocSheet {
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    PAGECTX ctx = {};
    DocSheet() {
        ui->byLayout = 1;
        ui->byKind = SHEETKIND_DOCUMENT;
        ctx.dwSize = sizeof(ctx);
        ctx.lParam = (LPARAM)ui;
        PRESETCTXLISTS* l = GetCtxPresetLists(&ctx);
        l->pPublicWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PUBLIC_WMARKS * sizeof(WMINFO));
        l->pPrivateWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PRIVATE_WMARKS * sizeof(WMINFO));
        l->pWMarkOrder = (WMORDER*)LocalAlloc(LPTR, SHEET_WMARK_ORDER * sizeof(WMORDER));
    }
    ~DocSheet() {
        FreeSheetPresetLists(&ctx);
        free(ui);
    }
    PRESETCTXLISTS* Lists() { return GetCtxPresetLists(&ctx); }
};

std::vector<WMINFO> Marks(const wchar_t* prefix, int n) {
    std::vector<WMINFO> v(n);
    memset(v.data(), 0, n * sizeof(WMINFO));
    for (int i = 0; i < n; i++) wsprintfW(v[i].szWmkTitle, L"%ls%d", prefix, i);
    return v;
}

TEST(PresetLists, WatermarkRowsAreCutToTheSheetsBuffers) {
    DocSheet s;
    ASSERT_NE(s.Lists(), nullptr);
    std::vector<WMINFO> pub = Marks(L"P", 35), priv = Marks(L"Q", 25);
    ApplyPresetPublicWMarks(&s.ctx, pub.data(), 35);
    ApplyPresetPrivateWMarks(&s.ctx, priv.data(), 25);
    EXPECT_EQ(s.Lists()->nPublicWMarks, SHEET_PUBLIC_WMARKS);
    EXPECT_EQ(s.Lists()->nPrivateWMarks, SHEET_PRIVATE_WMARKS);
    EXPECT_STREQ(s.Lists()->pPublicWMarks[29].szWmkTitle, L"P29");
    EXPECT_STREQ(s.Lists()->pPrivateWMarks[19].szWmkTitle, L"Q19");
    ApplyPresetPrivateWMarks(&s.ctx, NULL, 0);
    EXPECT_EQ(s.Lists()->nPrivateWMarks, 0u) << "a preset without rows empties the list";
}

TEST(PresetLists, OrderKeepsNamedWatermarksThenAddsTheRest) {
    DocSheet s;
    std::vector<WMINFO> pub = Marks(L"P", 3), priv = Marks(L"Q", 2);
    ApplyPresetPublicWMarks(&s.ctx, pub.data(), 3);
    ApplyPresetPrivateWMarks(&s.ctx, priv.data(), 2);
    WMORDER rows[4];
    memset(rows, 0, sizeof(rows));
    rows[0] = {0, L"Q1"};
    rows[1] = {1, L"Gone"};   // in neither list: dropped
    rows[2] = {1, L"P2"};
    rows[3] = {1, L"Q0"};     // a private name marked public: not found
    ApplyPresetWMarkOrder(&s.ctx, rows, 4);
    const wchar_t* want[] = {L"Q1", L"P2", L"P0", L"P1", L"Q0"};
    const DWORD wantPublic[] = {0, 1, 1, 1, 0};
    ASSERT_EQ(s.Lists()->nWMarkOrder, 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_STREQ(s.Lists()->pWMarkOrder[i].szName, want[i]) << i;
        EXPECT_EQ(s.Lists()->pWMarkOrder[i].bPublic, wantPublic[i]) << i;
    }
    // More rows than the order holds: cut to the sheet's 50.
    std::vector<WMINFO> many = Marks(L"P", 30), mine = Marks(L"Q", 20);
    ApplyPresetPublicWMarks(&s.ctx, many.data(), 30);
    ApplyPresetPrivateWMarks(&s.ctx, mine.data(), 20);
    std::vector<WMORDER> big(80);
    memset(big.data(), 0, big.size() * sizeof(WMORDER));
    for (int i = 0; i < 80; i++) {
        big[i].bPublic = i < 30;
        wsprintfW(big[i].szName, i < 30 ? L"P%d" : L"Q%d", i < 30 ? i : (i - 30) % 20);
    }
    ApplyPresetWMarkOrder(&s.ctx, big.data(), 80);
    EXPECT_EQ(s.Lists()->nWMarkOrder, SHEET_WMARK_ORDER);
}

TEST(PresetLists, PerPageListsAreReplacedWhereThePresetHasOne) {
    DocSheet s;
    INTERSHEETLIST* mine = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    lstrcpyW(mine->szListName, L"Mine");
    s.Lists()->pInterSheet[0] = mine;
    INTERSHEETLIST* kept = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    lstrcpyW(kept->szListName, L"Kept");
    s.Lists()->pInterSheet[1] = kept;
    INTERSHEETLIST preset;
    memset(&preset, 0, sizeof(preset));
    lstrcpyW(preset.szListName, L"Preset");
    INTERSHEETLIST* lists[INTERSHEET_LISTS] = {&preset};
    ApplyPresetInterSheets(&s.ctx, lists);
    ASSERT_NE(s.Lists()->pInterSheet[0], nullptr);
    EXPECT_NE(s.Lists()->pInterSheet[0], &preset) << "the sheet holds a copy";
    EXPECT_STREQ(s.Lists()->pInterSheet[0]->szListName, L"Preset");
    EXPECT_EQ(s.Lists()->pInterSheet[1], kept);
}

}  // namespace


namespace {

// A printer with 35 public watermarks gives the sheet 30; the next Apply
// writes back those 30.
TEST(PresetLists, SheetHoldsThirtyPublicWatermarksAndWritesThemBack) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Sheet Lists", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    std::vector<WMINFO> marks = Marks(L"W", 35);
    for (int i = 0; i < 35; i++) wsprintfA(marks[i].szKey, "W%d", i);
    ASSERT_TRUE(WritePublicWMarkList(printer.name.c_str(), marks.data(), 35));

    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    OEMDEV dev;
    ZeroMemory(&dev, sizeof(dev));
    ui->byLayout = 1;
    ui->byKind = SHEETKIND_DOCUMENT;
    ui->pOEMCUIPParam = &cui;
    ui->pOEMUIPSParam = &uips;
    uips.hPrinter = printer.hPrinter;
    uips.pOEMDM = &dev;
    PAGECTX ctx = {};
    ctx.dwSize = sizeof(ctx);
    ctx.lParam = (LPARAM)ui;

    LoadSheetPresetLists(&ctx);
    PRESETCTXLISTS* l = GetCtxPresetLists(&ctx);
    EXPECT_EQ(l->nPublicWMarks, SHEET_PUBLIC_WMARKS);
    EXPECT_STREQ(l->pPublicWMarks[29].szWmkTitle, L"W29");
    EXPECT_EQ(l->bAuthLoaded, 1u);
    for (DWORD i = 0; i < INTERSHEET_LISTS; i++) EXPECT_NE(l->pInterSheet[i], nullptr) << i;
    SaveSheetPresetLists(&ctx);
    WMINFO* back = NULL;
    EXPECT_EQ(ReadPublicWMarkList(printer.hPrinter, &back), SHEET_PUBLIC_WMARKS);
    if (back) LocalFree(back);
    FreeSheetPresetLists(&ctx);
    EXPECT_EQ(l->pPublicWMarks, nullptr);
    EXPECT_EQ(l->nPublicWMarks, 0u);
    free(ui);
}

}  // namespace
