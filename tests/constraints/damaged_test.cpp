// Constraint files are outside input: rules that name items, options or
// messages that do not exist are skipped, many actions never overrun the
// run's bookkeeping, and hint lists stop at 100 numbers.
#include <gtest/gtest.h>

#include "tests/support/cstfixture.h"
#include "tests/support/rig.h"
#include "exports/startup.h"

namespace {

qnvw::CstRule Rule(uint32_t group, const char* target, const char* constrained,
                   std::vector<qnvw::CstCond> conds, std::vector<std::pair<uint32_t, uint32_t>> actions,
                   const char* targetOption = "") {
    qnvw::CstRule r;
    r.nGroup = group;
    r.targetFeature = target;
    r.targetOption = targetOption;
    r.constrainedOption = constrained;
    r.conds = conds;
    for (size_t i = 0; i < conds.size(); i++) {
        r.tokens.push_back((uint32_t)i);
        if (i) r.tokens.push_back(CSTTOK_OR);
    }
    r.tokens.push_back(CSTTOK_END);
    r.actions = actions;
    return r;
}

std::vector<uint8_t> DamagedRules() {
    qnvw::Constraints c;
    c.verKey = "Ver_Cst";
    c.verText = "damaged";
    const qnvw::CstCond labels = {"MediaType", "Labels", CSTOP_EQ};
    std::vector<std::pair<uint32_t, uint32_t>> many;
    for (uint32_t n = 10; n < 90; n++) many.push_back({CSTACT_QUESTION, n});
    many.push_back({CSTACT_QUESTION, 999});
    many.push_back({CSTACT_QUESTION, 70000});
    c.rules = {
        Rule(CSTGRP_DEPEND, "NoSuchFeature", "Off", {labels}, {{CSTACT_QUESTION, 10}, {CSTACT_DISABLE, 0}}),
        Rule(CSTGRP_DEPEND, "Staple_op", "StapleOff", {{"NoSuchFeature", "On", CSTOP_EQ}}, {{CSTACT_QUESTION, 14}}),
        Rule(CSTGRP_DEPEND, "Staple_op", "StapleOff", {{"MediaType", "NoSuchOption", CSTOP_EQ}},
             {{CSTACT_QUESTION, 14}}),
        Rule(CSTGRP_DEPEND, "Staple_op", "NoSuchOption", {labels}, {{CSTACT_QUESTION, 14}}),
        Rule(CSTGRP_DEPEND, "DoubleSides", "Simplex", {labels},
             {{CSTACT_QUESTION, 12}, {CSTACT_DISABLE, 0}, {CSTACT_STOPICON, 999}, {CSTACT_STOPICON, 112}}),
        Rule(CSTGRP_DEPEND, "HolePunch_op", "PunchOff", {labels}, many),
        Rule(CSTGRP_CONFLICT, "MediaType", "Labels", {{"Staple_op", "StapleOff", CSTOP_NE}},
             {{CSTACT_CONFLICT, 999}, {CSTACT_CONFLICT, 123456}, {CSTACT_STOPICON, 4000}}, "Labels"),
        Rule(CSTGRP_CONFLICT, "MediaType", "NoSuchOption", {{"Staple_op", "StapleOff", CSTOP_NE}},
             {{CSTACT_CONFLICT, 10}}, "NoSuchOption"),
        Rule(CSTGRP_CONFLICT, "NoSuchFeature", "On", {labels}, {{CSTACT_CONFLICT, 10}}),
    };
    std::vector<std::pair<uint32_t, uint32_t>> hints;
    for (uint32_t n = 1; n <= 150; n++) hints.push_back({CSTACT_HIT, n});
    hints.push_back({CSTACT_HIT, 999});
    c.rules.push_back(Rule(CSTGRP_HINT, "MediaType", "", {labels}, hints));
    c.rules.push_back(Rule(CSTGRP_HINT, "MediaType", "", {{"NoSuchFeature", "x", CSTOP_EQ}}, {{CSTACT_HIT, 60}}));
    c.rules.push_back(Rule(CSTGRP_RESET, "NoSuchFeature", "", {}, {{CSTACT_DISABLE, 0}}));
    return qnvw::BuildConstraints(c);
}

class Damaged : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        ASSERT_TRUE(folder->Write(L"WUDX4QEC.QNV", DamagedRules()));
        staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        ResetDefaultOEMDev();
        LibraryAttach(staged);
    }
    static void TearDownTestSuite() {
        LibraryDetach();
        FreeLibrary(staged);
        delete folder;
    }
    static rig::StagedFolder* folder;
    static HMODULE staged;
};
rig::StagedFolder* Damaged::folder;
HMODULE Damaged::staged;

TEST_F(Damaged, RulesThatNameNothingAreSkipped) {
    ASSERT_EQ(g_CstHeader.dwRecCount, 12u);
    cstfix::Fixture f;
    f.Set(L"DoubleSides", L"Duplex");
    f.Set(L"HolePunch_op", L"TwoHolesLeft");
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    ASSERT_EQ(f.Init(), CST_ACCEPTED);
    DWORD staple = f.Get(L"Staple_op");
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED)
        << "a conflict whose messages do not exist shows no box of them";
    ASSERT_EQ(f.boxes.count, 1) << "one question, and no conflict box";
    EXPECT_EQ(f.boxes.caption, L"Settings Changed");
    // The valid rules still act; the damaged ones changed nothing.
    EXPECT_EQ(f.sheet.dev->nDuplex, cstfix::OptionValue(L"DoubleSides", L"Simplex"));
    EXPECT_EQ(f.Get(L"HolePunch_op"), cstfix::OptionValue(L"HolePunch_op", L"PunchOff"));
    EXPECT_EQ(f.Get(L"Staple_op"), staple) << "rules with unknown items or options are skipped";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(f.dlg, 1286)));
    // Eighty questions of one rule: each asked once, the text cut to its room.
    EXPECT_LT(f.boxes.text.size(), (size_t)CST_TEXT_CCH);
    EXPECT_NE(f.boxes.text.find(L"two-sided printing will be turned off"), std::wstring::npos) << f.boxes.text;
    const STOPICONREC* icon = f.Icon(1113);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->bShown);
    EXPECT_NE(std::wstring(icon->szTip).find(L"Two-sided printing is not available"), std::wstring::npos);
}

TEST_F(Damaged, HintListsStopAtOneHundred) {
    cstfix::Fixture f;
    f.Set(L"MediaType", L"Labels");
    ASSERT_EQ(f.Init(), CST_ACCEPTED);
    const HINTLISTENT* row = nullptr;
    for (const HINTLISTENT* p = g_HintListTable; p->dwId; p++)
        if (p->dwId == 100) row = p;
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->bActive);
    EXPECT_EQ(row->dwCount, HINTLIST_MAX);
    const DWORD* list = (const DWORD*)GlobalLock(row->hList);
    ASSERT_TRUE(list);
    for (DWORD i = 0; i < row->dwCount; i++) EXPECT_EQ(list[i], i + 1) << "entry " << i;
    GlobalUnlock(row->hList);
    // The hint text holds what fits, never more.
    DispHintControl(f.dlg, &f.sheet.ctx, 100);
    EXPECT_LT(f.Text(1016).size(), (size_t)HINTTEXT_CCH);
}

}  // namespace
