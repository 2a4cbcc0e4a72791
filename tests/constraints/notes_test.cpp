// Every message record the library or the model's rules name by number has
// a text in its own block, and the staple and punch notes of the binding
// edge reach the user's boxes.
#include <gtest/gtest.h>

#include "core/model/notenumbers.h"
#include "tests/support/cstfixture.h"
#include "tests/support/attachedsuite.h"

namespace {

using Notes = rig::AttachedSuite;

const char* const kBlockNames[MSGBLOCK_COUNT] = {"MessageStr",  "ChgMessageStr", "CstMessageStr",
                                                 "ToolChipStr", "ViewTipsStr",   "HintStr"};

std::wstring Text(MSGBLOCK block, DWORD n) {
    HGLOBAL h = GetMessageBlockHandle(block);
    const MSGSTRREC* p = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    std::wstring s = p && n < (DWORD)MSG_RECORDS ? std::wstring(p[n].szText, wcsnlen(p[n].szText, MSG_RECLEN)) : L"";
    if (p) GlobalUnlock(h);
    return s;
}

#define EXPECT_NOTE(block, n, from) \
    EXPECT_FALSE(Text(block, n).empty()) << kBlockNames[block] << " record " << (n) << " (" << from << ") is empty"

TEST_F(Notes, EveryFixedNumberHasAText) {
    for (const FIXEDNOTE& f : kFixedNotes)
        for (DWORD n = f.wFirst; n <= f.wLast; n++)
            EXPECT_NOTE(f.block, n, "fixed");
}

TEST_F(Notes, EveryRuleActionHasAText) {
    ASSERT_GT(g_CstHeader.dwRecCount, 0u);
    for (DWORD i = 0; i < g_CstHeader.dwRecCount; i++) {
        const CSTREC& r = g_CstRecords[i];
        for (int a = 0; a < r.byActionCount; a++) {
            const CSTACTION& act = r.pActions[a];
            if (!act.dwArg) continue;  // 0: the action has no text
            MSGBLOCK block = act.dwKind == CSTACT_CONFLICT   ? CstMessageStr
                             : act.dwKind == CSTACT_STOPICON ? ToolChipStr
                             : act.dwKind == CSTACT_HIT      ? HintStr
                                                             : ChgMessageStr;
            EXPECT_NOTE(block, act.dwArg, "rule " << i << " action " << act.dwKind);
        }
    }
}

// The positions of each staple and punch choice per binding edge: the note
// of a refused position and the note of the question that moves it.
TEST_F(Notes, EveryStapleAndPunchEdgeNoteHasAText) {
    ASSERT_TRUE(g_CapsBlock);
    int groups = 0;
    for (const OPTROW288* list : {g_CapsBlock->StapleList, g_CapsBlock->HolePunchList}) {
        ASSERT_TRUE(list);
        for (const OPTROW288* row = list; row->hdr.szKeyword[0]; row++)
            for (int e = 0; e < 3; e++) {
                const STAPLEPOSGROUP& g = row->Pos[e];
                if (g.dwValue2) {
                    EXPECT_NOTE(CstMessageStr, g.dwValue2, row->hdr.szKeyword << " edge " << e);
                }
                if (g.dwReplace) {
                    EXPECT_NOTE(ChgMessageStr, g.dwValue4, row->hdr.szKeyword << " edge " << e);
                }
                groups += g.dwReplace != 0;
            }
    }
    EXPECT_GT(groups, 20) << "the positions were set";
}

// On default settings (binding on the left) a position on the right or at
// the top is refused with its reason, not with a heading alone.
TEST_F(Notes, PositionsAgainstTheBindingEdgeAreRefusedWithTheirReason) {
    struct Case { const wchar_t* feature; const wchar_t* option; const wchar_t* reason; } cases[] = {
        {L"Staple_op", L"TwoStaplesRight", L"Staples and holes on the right edge need binding on the right."},
        {L"Staple_op", L"OneStapleRightTop", L"A staple at the top right corner cannot be combined"},
        {L"HolePunch_op", L"TwoHolesTop", L"Staples and holes on the top edge need binding at the top."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((const wchar_t*)c.option);
        cstfix::Fixture f;
        f.Init();
        EXPECT_EQ(f.Change(110, c.feature, c.option), CST_CONFLICT);
        EXPECT_NE(f.boxes.text.find(c.reason), std::wstring::npos) << f.boxes.text;
    }
}

}  // namespace
