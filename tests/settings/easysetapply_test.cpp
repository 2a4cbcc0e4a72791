// Presets built from a devmode and applied to a sheet: what the recall
// flags keep, the preset state, and a damaged preset that changes nothing.
#include <gtest/gtest.h>
#include <cstdlib>
#include <cstring>
#include <string>

#include "settings/easysetapply.h"
#include "settings/presetlists.h"

namespace {

struct Sheet {
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    OEMDEV dev;
    PAGECTX ctx = {};
    Sheet() {
        ZeroMemory(&dev, sizeof(dev));
        dev.dwSize = OEMDEV_SIZE;
        dev.dwSignature = OEMDEV_SIGNATURE;
        dev.dwVersion = 1;
        dev.nCopies = 1;
        dev.nOrientation = 1;
        dev.nFormListPos = -1;
        ui->byLayout = 1;
        ui->byKind = SHEETKIND_DOCUMENT;
        ui->pOEMCUIPParam = &cui;
        ui->pOEMUIPSParam = &uips;
        cui.pPublicDM = &pub;
        uips.hPrinter = NULL;
        uips.pOEMDM = &dev;
        pub.dmSize = sizeof(pub);
        ctx.dwSize = sizeof(ctx);
        ctx.lParam = (LPARAM)ui;
    }
    ~Sheet() {
        FreeSheetPresetLists(&ctx);
        free(ui);
    }
};

EASYSETREC* PresetOf(OEMDEV dev, const RECALLFLAGS& flags) {
    return CreateEasySetRec(L"Office", L"for the office", &flags, 0, 0, 0, NULL, NULL, &dev, NULL);
}

TEST(EasySetApply, FlagsOffKeepPaperAndCopiesButTakeTheRest) {
    Sheet s;
    OEMDEV other = s.dev;
    other.nCopies = 5;
    other.nOrientation = 2;
    other.bCollate = 1;
    EASYSETREC* rec = PresetOf(other, g_EasySetRecallFlags);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(rec->pszText, (WCHAR*)(rec + 1));
    EXPECT_STREQ(rec->Head.szName, L"Office");
    ApplyEasySet(rec, &s.ctx);
    EXPECT_EQ(s.dev.nCopies, 1) << "copies are not recalled with flag 1 off";
    EXPECT_EQ(s.dev.nOrientation, 1) << "paper is not recalled with flag 0 off";
    EXPECT_EQ(s.dev.bCollate, 1) << "everything else is";
    EXPECT_EQ(s.dev.nEasySetState, EASYSET_STATE_SHARED);
    EXPECT_STREQ(s.dev.szEasySetName, L"Office");

    rec->bPrivate = 1;
    ApplyEasySet(rec, &s.ctx);
    EXPECT_EQ(s.dev.nEasySetState, EASYSET_STATE_PRIVATE);
    RECALLFLAGS all = {{1, 1, 1, 1, 1, 1, 1, 1}};
    EASYSETREC* full = PresetOf(other, all);
    ASSERT_NE(full, nullptr);
    ApplyEasySet(full, &s.ctx);
    EXPECT_EQ(s.dev.nCopies, 5);
    EXPECT_EQ(s.dev.nOrientation, 2);
    FreeLocalIfSet(rec);
    FreeLocalIfSet(full);
}

// A preset whose text fails half way leaves the sheet's settings as they
// were: the devmode section came first and read fine, the watermark list
// after it does not.
TEST(EasySetApply, DamagedPresetChangesNothing) {
    Sheet s;
    OEMDEV other = s.dev;
    other.bCollate = 1;
    RECALLFLAGS flags = {{0, 0, 0, 0, 0, 1, 0, 0}};
    EASYSETREC* rec = PresetOf(other, flags);
    ASSERT_NE(rec, nullptr);
    std::wstring text(rec->pszText, rec->Head.dwTextSize / sizeof(WCHAR));
    size_t at = text.find(L"[Watermark_Private]\r\nWMInfoCnt=0");
    ASSERT_NE(at, std::wstring::npos);
    text.replace(at, 32, L"[Watermark_Private]\r\nWMInfoCnt=-1");
    EASYSETREC* bad = AllocEasySetRec(&rec->Head, text.data(), (DWORD)(text.size() * sizeof(WCHAR)));
    ASSERT_NE(bad, nullptr);
    OEMDEV before = s.dev;
    ApplyEasySet(bad, &s.ctx);
    EXPECT_EQ(memcmp(&before, &s.dev, sizeof(OEMDEV)), 0) << "the sheet's devmode is untouched";
    EXPECT_EQ(ApplyEasySetOEMDev(&s.ctx, rec, &s.dev), 1);
    EXPECT_EQ(s.dev.bCollate, 1) << "the sound preset's devmode section is read";
    FreeLocalIfSet(rec);
    FreeLocalIfSet(bad);
}

TEST(EasySetApply, InEffectWhenApplyingWouldChangeNothing) {
    Sheet s;
    EASYSETREC* same = PresetOf(s.dev, g_EasySetRecallFlags);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(IsEasySetInEffect(&s.ctx, same), 1);
    s.dev.bCollate = 1;
    EXPECT_EQ(IsEasySetInEffect(&s.ctx, same), 0);
    EASYSETREC* renamed = CopyEasySetRec(same);
    lstrcpyW(renamed->Head.szName, L"Renamed");
    EASYSETREC* rewritten = RewriteEasySetHead(renamed);
    ASSERT_NE(rewritten, nullptr);
    EXPECT_NE(std::wstring(rewritten->pszText, rewritten->Head.dwTextSize / 2).find(L"Renamed"), std::wstring::npos);
    FreeLocalIfSet(same);
    FreeLocalIfSet(rewritten);
}

}  // namespace
