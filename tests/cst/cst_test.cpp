// Constraint tables: loading hostile and real files, the comparison
// operators, the postfix expressions and the group ranges.
#include <gtest/gtest.h>
#include <cstring>
#include <random>

#include "core/core.h"
#include "tests/support/rig.h"

namespace {

// Condition i gets the option "Opt" plus i and action i gets the argument i + 1, so a loaded
// record shows by its text and numbers which run it points at. The tokens name conditions by
// position, so a caller keeps each index in them below conds.
qnvw::CstRule Rule(uint32_t group, const char* target, size_t conds, std::vector<uint32_t> tokens,
                   size_t actions) {
    qnvw::CstRule r;
    r.nGroup = group;
    r.targetFeature = target;
    r.targetOption = "On";
    for (size_t i = 0; i < conds; i++)
        r.conds.push_back({"MediaType", "Opt" + std::to_string(i), CSTOP_EQ});
    r.tokens = tokens;
    for (size_t i = 0; i < actions; i++) r.actions.push_back({CSTACT_CONFLICT, (uint32_t)(i + 1)});
    return r;
}

// The rules use 2 + 1 + 3 = 6 conditions, 4 + 2 + 6 = 12 tokens and 2 + 1 + 1 = 4 actions. The
// header tests below depend on these sums and on the order of the rules, so a change here moves
// their expected record counts.
qnvw::Constraints SmallRules() {
    qnvw::Constraints c;
    c.verKey = "Ver_Cst";
    c.verText = "1.00";
    c.rules.push_back(Rule(CSTGRP_DEPEND, "Staple", 2, {0, 1, CSTTOK_OR, CSTTOK_END}, 2));
    c.rules.push_back(Rule(CSTGRP_CONFLICT, "PaperSize", 1, {0, CSTTOK_END}, 1));
    c.rules.push_back(Rule(CSTGRP_HINT, "Nup", 3, {0, 1, CSTTOK_AND, 2, CSTTOK_OR, CSTTOK_END}, 1));
    return c;
}

// Writes the low byte first, so 0x01020304 becomes 04 03 02 01. Nothing here checks the range: at
// + 4 must not pass the end of b.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = (uint8_t)(v >> (8 * i));
}

// Loads the bytes as the constraint file and checks that every kept record
// points only into its arrays, its runs following each other.
CSTHEADER LoadAndCheck(const std::vector<uint8_t>& bytes) {
    rig::FixtureFile file(bytes, L"WUDX4QEC.QNV");
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    CSTHEADER hdr = {};
    // The loader fills the global tables as well as the caller's header. The checks below read the
    // globals after the file is closed, so the tables must not depend on the open context.
    LoadCstTables(ctx, &hdr);
    QNV_Close(ctx);
    // The arrays must exist even when the file is refused and no record is kept, so that code
    // holding these pointers never meets a null one.
    EXPECT_NE(g_CstRecords, nullptr);
    EXPECT_NE(g_CstConds, nullptr);
    EXPECT_NE(g_CstTokens, nullptr);
    EXPECT_NE(g_CstActions, nullptr);
    // Running totals of what the earlier records used, which is where the next record's runs must
    // begin. With SmallRules the third record starts at condition 3, token 6 and action 3.
    DWORD c = 0, t = 0, a = 0;
    // EXPECT does not stop the function, so the null test in the loop condition keeps a failed
    // load from being followed through a null pointer.
    for (DWORD i = 0; g_CstRecords && i < hdr.dwRecCount; i++) {
        const CSTREC& r = g_CstRecords[i];
        EXPECT_EQ(r.pConds, g_CstConds + c) << "record " << i;
        EXPECT_EQ(r.pTokens, g_CstTokens + t) << "record " << i;
        EXPECT_EQ(r.pActions, g_CstActions + a) << "record " << i;
        c += r.byCondCount;
        t += r.dwTokenCount;
        a += r.byActionCount;
        // The last character of the fixed-size keyword must be zero whatever the file holds there,
        // or string functions would read on into the next field.
        EXPECT_EQ(r.szTargetFeature[CST_KEYLEN - 1], 0);
    }
    // At most, not equal: when a later record is dropped, the conditions, tokens and actions that
    // it would have used stay in the header's counts.
    EXPECT_LE(c, hdr.dwCondCount);
    EXPECT_LE(t, hdr.dwTokenCount);
    EXPECT_LE(a, hdr.dwActionCount);
    // A file cannot hold more records than its size divided by the size of one record, which
    // limits a header that claims 0xFFFFFFFF of them.
    EXPECT_LE(hdr.dwRecCount, bytes.size() / CSTREC_SIZE);
    // The tables stay loaded on return. Each caller reads them through the globals and then calls
    // FreeCstTables itself.
    return hdr;
}

// Takes an undamaged file from the writer through the loader, then checks that freeing clears both
// the record pointer and the global header.
TEST(CstLoad, RecordsPointAtTheirOwnRuns) {
    CSTHEADER hdr = LoadAndCheck(qnvw::BuildConstraints(SmallRules()));
    ASSERT_EQ(hdr.dwRecCount, 3u);
    EXPECT_EQ(hdr.dwCondCount, 6u);
    EXPECT_EQ(hdr.dwTokenCount, 12u);
    EXPECT_EQ(hdr.dwActionCount, 4u);
    EXPECT_STREQ(hdr.szVerKey, "Ver_Cst");
    // The last record is the telling one, as its pointers are right only if the counts of both
    // earlier records were added up. Its condition 2 is entry 5 of the shared array and its token
    // 5 is entry 11.
    const CSTREC& r = g_CstRecords[2];
    EXPECT_EQ(r.dwGroup, CSTGRP_HINT);
    EXPECT_STREQ(r.szTargetFeature, L"Nup");
    EXPECT_STREQ(r.szTargetOption, L"On");
    EXPECT_STREQ(r.pConds[2].szOption, L"Opt2");
    EXPECT_EQ(r.pTokens[5], CSTTOK_END);
    EXPECT_EQ(g_CstRecords[1].pActions[0].dwArg, 1u);
    FreeCstTables();
    EXPECT_EQ(g_CstRecords, nullptr);
    EXPECT_EQ(g_CstHeader.dwRecCount, 0u);
}

// Two kinds of damage end differently. An array offset past the file leaves no records, while a
// count that is too large is cut down and all three records stay. Where a count is too small,
// records are kept up to the first one that no longer fits: with 11 tokens the first two take 4 +
// 2, the third needs 6 more, and two remain.
TEST(CstLoad, HeaderCountsAndOffsetsAreHeldToTheFile) {
    const std::vector<uint8_t> good = qnvw::BuildConstraints(SmallRules());
    struct Case {
        const char* name;
        size_t at;
        uint32_t value;
        DWORD records;
    } cases[] = {
        {"record count past the file", 0, 0xFFFFFFFF, 3},
        {"record offset past the file", 4, 0xFFFFFFFF, 0},
        {"condition count past the file", 12, 0xFFFFFFFF, 3},
        {"condition offset past the file", 16, 0xFFFFFFFF, 0},
        {"token offset past the file", 28, 0xFFFFFFFF, 0},
        {"action offset past the file", 40, 0xFFFFFFFF, 0},
        {"fewer conditions than the second record needs", 12, 2, 1},
        {"fewer tokens than the third record needs", 24, 11, 2},
        {"fewer actions than the first record needs", 36, 1, 0},
        {"first record claims 255 conditions", 240 + 4, 255, 0},
        {"second record claims every token there is", 240 + 292 + 12, 0xFFFFFFF0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = good;
        // The condition count of a record is a single byte. Writing it with PutU32 would also zero
        // the three bytes after it and damage more than the case names.
        if (c.at == 240 + 4)
            bytes[c.at] = (uint8_t)c.value;
        else
            PutU32(bytes, c.at, c.value);
        CSTHEADER hdr = LoadAndCheck(bytes);
        EXPECT_EQ(hdr.dwRecCount, c.records);
        FreeCstTables();
    }
}

TEST(CstLoad, MissingOrShortFileGivesEmptyTables) {
    CSTHEADER hdr;
    // Filling the header with a nonzero pattern first makes the zeros checked below the loader's
    // work and not leftovers of the stack.
    memset(&hdr, 0x5A, sizeof(hdr));
    LoadCstTables(NULL, &hdr);
    EXPECT_EQ(hdr.dwRecCount, 0u);
    EXPECT_EQ(hdr.szVerKey[0], 0);
    // Even with a record count of zero there is one record to point at, and its run pointers lead
    // to the starts of the shared arrays.
    ASSERT_NE(g_CstRecords, nullptr);
    EXPECT_EQ(g_CstRecords->pConds, g_CstConds);
    EXPECT_EQ(g_CstRecords->pTokens, g_CstTokens);
    EXPECT_EQ(g_CstRecords->pActions, g_CstActions);
    FreeCstTables();
}

TEST(CstLoad, TruncatedAtEveryLength) {
    const std::vector<uint8_t> good = qnvw::BuildConstraints(SmallRules());
    // Keep this fast: one file written per length, loaded through the reader.
    for (size_t n = 0; n < good.size(); n++) {
        SCOPED_TRACE(n);
        // The cut runs from an empty file up to one byte short of the whole, so each header field,
        // record and array is broken off at each of its bytes once.
        std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        CSTHEADER hdr = LoadAndCheck(cut);
        // Without a whole header there is nothing to count records by. For longer cuts the number
        // kept is left open, and only the bounds checked in LoadAndCheck matter.
        if (n < CSTHEADER_SIZE) {
            EXPECT_EQ(hdr.dwRecCount, 0u);
        }
        FreeCstTables();
        // One bad length tends to fail for its neighbours too, so the loop ends at the first
        // failure and the trace names the shortest failing length.
        if (HasFailure()) break;
    }
}

// The seeds are fixed and std::mt19937 yields the same numbers everywhere, so a failing seed and
// round can be repeated exactly. That makes 4 * 40 = 160 damaged files with up to eight changed
// bits each.
TEST(CstLoad, ByteFlipsLoadWithinBounds) {
    const std::vector<uint8_t> good = qnvw::BuildConstraints(SmallRules());
    for (unsigned seed : {1u, 7u, 42u, 1234u}) {
        std::mt19937 rng(seed);
        for (int round = 0; round < 40; round++) {
            std::vector<uint8_t> bytes = good;
            for (int k = 0; k < 8; k++) {
                size_t at = rng() % 64;   // header and first record fields first
                // About half of the flips are spread over the whole file. The others stay in the
                // first 64 bytes, where the counts and array offsets lie that decide how the rest
                // is read.
                if (rng() & 1) at = rng() % bytes.size();
                bytes[at] ^= (uint8_t)(1u << (rng() % 8));
            }
            SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
            // The returned header is ignored, because random damage has no expected record count.
            // The test is only that whatever was kept stays inside its arrays.
            LoadAndCheck(bytes);
            FreeCstTables();
            if (HasFailure()) return;
        }
    }
}

// The values arrive as DWORD but are ordered as signed numbers: 0xFFFFFFFF counts as -1 and is
// less than 0. An operator code outside the known set never holds, not even for equal values.
TEST(CstEval, ComparisonOperators) {
    struct Case {
        DWORD op, current, value;
        BOOL holds;
    } cases[] = {
        {CSTOP_EQ, 3, 3, TRUE},   {CSTOP_EQ, 3, 4, FALSE},
        {CSTOP_NE, 3, 4, TRUE},   {CSTOP_NE, 3, 3, FALSE},
        {CSTOP_LT, 2, 3, TRUE},   {CSTOP_LT, 3, 3, FALSE},
        {CSTOP_GT, 4, 3, TRUE},   {CSTOP_GT, 3, 3, FALSE},
        {CSTOP_LE, 3, 3, TRUE},   {CSTOP_LE, 4, 3, FALSE},
        {CSTOP_LE2, 2, 3, TRUE},  {CSTOP_LE2, 4, 3, FALSE},
        {CSTOP_GE, 3, 3, TRUE},   {CSTOP_GE, 2, 3, FALSE},
        {CSTOP_GE2, 4, 3, TRUE},  {CSTOP_GE2, 2, 3, FALSE},
        {1007, 3, 3, FALSE},      {0, 0, 0, FALSE},
        {CSTOP_LT, 0xFFFFFFFF, 0, TRUE},  {CSTOP_LT, (DWORD)-5, 0, TRUE},
        {CSTOP_GT, 0, (DWORD)-5, TRUE},   {CSTOP_GE, (DWORD)-5, (DWORD)-4, FALSE},
        {CSTOP_LE, (DWORD)-5, (DWORD)-5, TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareCstValues(c.op, c.current, c.value), c.holds)
            << "operator " << c.op << " " << c.current << " vs " << c.value;
}

// A number pushes the result of that condition, an operator replaces the top two entries with one,
// and the end token returns the top. For 0 1 and 2 or end with FALSE, TRUE, TRUE, the "and" leaves
// FALSE, the third condition puts TRUE above it, and the "or" gives TRUE. Malformed programs give
// FALSE.
TEST(CstEval, PostfixExpressions) {
    const DWORD A = CSTTOK_AND, O = CSTTOK_OR, E = CSTTOK_END;
    struct Case {
        const char* name;
        std::vector<DWORD> tokens;
        std::vector<BOOL> conds;
        BOOL result;
    } cases[] = {
        {"(c0 and c1) or c2, c2 true", {0, 1, A, 2, O, E}, {FALSE, TRUE, TRUE}, TRUE},
        {"(c0 and c1) or c2, all false but c0", {0, 1, A, 2, O, E}, {TRUE, FALSE, FALSE}, FALSE},
        {"(c0 and c1) or c2, c0 and c1", {0, 1, A, 2, O, E}, {TRUE, TRUE, FALSE}, TRUE},
        {"single condition", {0, E}, {TRUE}, TRUE},
        {"no end token", {0, 1, O}, {TRUE, TRUE}, FALSE},
        {"end on an empty stack", {E}, {TRUE}, FALSE},
        {"and with one operand", {0, A, E}, {TRUE}, FALSE},
        {"condition index past the record", {5, E}, {TRUE}, FALSE},
        {"operator codes as conditions", {1003 - 1, E}, {TRUE}, FALSE},
        {"no tokens", {}, {TRUE}, FALSE},
        {"top entry wins", {0, 1, E}, {TRUE, FALSE}, FALSE},
    };
    for (const Case& c : cases) {
        CSTREC rec = {};
        rec.byCondCount = (BYTE)c.conds.size();
        rec.dwTokenCount = (DWORD)c.tokens.size();
        DWORD dummy = 0;
        // data() of an empty vector may be null. Pointing at a dummy instead makes the "no tokens"
        // case turn on the zero count alone.
        rec.pTokens = c.tokens.empty() ? &dummy : const_cast<DWORD*>(c.tokens.data());
        EXPECT_EQ(EvalCstExpression(&rec, c.conds.data()), c.result) << c.name;
    }
    // A long program of pushes must not run past the evaluator's stack.
    std::vector<DWORD> pushes(10000, 0);
    // Each push is the true condition 0, so an evaluator that just dropped the surplus would still
    // find TRUE on top. The expected FALSE shows that the whole program is refused.
    pushes.push_back(E);
    BOOL one = TRUE;
    CSTREC rec = {};
    rec.byCondCount = 1;
    rec.dwTokenCount = (DWORD)pushes.size();
    rec.pTokens = pushes.data();
    EXPECT_FALSE(EvalCstExpression(&rec, &one));
    EXPECT_FALSE(EvalCstExpression(NULL, &one));
}

TEST(CstMap, GroupRangesAndRows) {
    const DWORD groups[] = {CSTGRP_NONE, CSTGRP_DEPEND, CSTGRP_CONFLICT, CSTGRP_CONFLICT, CSTGRP_RESET};
    CSTREC recs[5] = {};
    for (int i = 0; i < 5; i++) recs[i].dwGroup = groups[i];
    lstrcpyW(recs[3].szTargetFeature, L"outpapersize");
    CAPSBLOCK caps = {};
    // The call that builds the map takes no item count. The second entry stays zeroed, as does the
    // last one in ItemTable below.
    UIITEM items[2] = {};
    lstrcpyW(items[0].szFeature, L"Staple");
    // Each group is described by a first index and a count, which works only while its records
    // stand together. Records 2 and 3 give the conflict group first 2, count 2. CSTGRP_NONE gets
    // no range although record 0 carries it.
    ASSERT_TRUE(BuildCstCtlMap(recs, 5, items, &caps));
    struct Expect {
        DWORD group, first, count;
    } expect[] = {
        {CSTGRP_NONE, 0, 0}, {CSTGRP_DEPEND, 1, 1}, {CSTGRP_CONFLICT, 2, 2}, {CSTGRP_HINT, 0, 0}, {CSTGRP_RESET, 4, 1},
    };
    for (const Expect& e : expect) {
        const CSTGROUPRANGE* r = GetCstGroupRange(e.group);
        ASSERT_NE(r, nullptr) << e.group;
        EXPECT_EQ(r->dwFirst, e.first) << e.group;
        EXPECT_EQ(r->dwCount, e.count) << e.group;
    }
    // These records have no conditions, so asking for one gives -1. In the same way record 5, just
    // past the end, reads as paper flag 0.
    EXPECT_EQ(GetCstCondItem(2, 2), -1);
    EXPECT_EQ(GetCstPaperFlag(3), 1u);
    EXPECT_EQ(GetCstPaperFlag(2), 0u);
    EXPECT_EQ(GetCstPaperFlag(5), 0u);
    FreeCstCtlMap();
    // The range lookup must still return a valid pointer after the map is freed, now with a count
    // of zero.
    EXPECT_EQ(GetCstGroupRange(CSTGRP_CONFLICT)->dwCount, 0u);

    // An unknown group ends the walk; a missing argument builds no map.
    recs[2].dwGroup = 999;
    ASSERT_TRUE(BuildCstCtlMap(recs, 5, items, &caps));
    EXPECT_EQ(GetCstGroupRange(CSTGRP_DEPEND)->dwCount, 1u);
    EXPECT_EQ(GetCstGroupRange(CSTGRP_CONFLICT)->dwCount, 0u);
    EXPECT_EQ(GetCstGroupRange(CSTGRP_RESET)->dwCount, 0u);
    // A refused build leaves no earlier map in force either: record 3 had the paper flag above and
    // now reads 0.
    EXPECT_FALSE(BuildCstCtlMap(recs, 5, NULL, &caps));
    EXPECT_EQ(GetCstPaperFlag(3), 0u);
    FreeCstCtlMap();
}

// A small UI item table: radio items with options, an edit item, an item
// of the printer's settings.
struct ItemTable {
    UIITEM items[6] = {};
    DWORD dwStaple = 0;
    ItemTable() {
        const struct { const WCHAR* feature; const WCHAR* option; DWORD printer; } rows[] = {
            {L"Orientation", L"Portrait", 0}, {L"Orientation", L"Landscape", 0},
            {L"Staple", L"", 1}, {L"UserPaper_Width", L"", 0}, {L"PaperSize", L"", 0},
        };
        for (int i = 0; i < 5; i++) {
            lstrcpyW(items[i].szFeature, rows[i].feature);
            lstrcpyW(items[i].szOption, rows[i].option);
            items[i].bPrinterLevel = rows[i].printer;
        }
        // Only the Staple row is bound to a variable, so it is the one item here whose current
        // value a condition can read. A test changes that value through dwStaple.
        items[2].pField = &dwStaple;
        items[2].dwFieldType = 1;
        // The global points into this object, so the object must outlive each lookup that uses it
        // and must not be copied or moved.
        g_UIItemTable = items;
    }
    ~ItemTable() { g_UIItemTable = NULL; }
};

TEST(CstMap, RowsFindTheirItemsByKeyword) {
    qnvw::Constraints c;
    qnvw::CstRule r;
    r.nGroup = CSTGRP_CONFLICT;
    r.targetFeature = "orientation";
    r.targetOption = "Landscape";
    r.secondFeature = "Staple";
    // Condition 0 finds an item. The blank one and the unknown keyword both give -1, the same
    // answer as condition 3, which the record does not have.
    r.conds = {{"Staple", "On", CSTOP_EQ}, {"", "", CSTOP_EQ}, {"Missing", "", CSTOP_EQ}};
    r.tokens = {0, CSTTOK_END};
    c.rules.push_back(r);
    // The same rule object is changed and pushed again, so the later rules keep the conflict group
    // and the token list of the first.
    r.targetFeature = "Staple";
    r.targetOption = "";
    r.secondFeature = "";
    r.conds = {{"UserPaper_Width", "2100", CSTOP_LE}};
    c.rules.push_back(r);
    r.conds = {{"PaperSize", "userpaper", CSTOP_EQ}};
    c.rules.push_back(r);
    r.conds = {{"PaperSize", "A4", CSTOP_EQ}};
    c.rules.push_back(r);
    LoadAndCheck(qnvw::BuildConstraints(c));
    ItemTable t;
    CAPSBLOCK caps = {};
    ASSERT_TRUE(BuildCstCtlMap(g_CstRecords, 4, t.items, &caps));
    EXPECT_EQ(GetCstCondItem(0, 0), 2);
    EXPECT_EQ(GetCstCondItem(0, 1), -1);
    EXPECT_EQ(GetCstCondItem(0, 2), -1);
    EXPECT_EQ(GetCstCondItem(0, 3), -1);
    EXPECT_EQ(GetCstCondItem(1, 0), 3);
    // The target is written "orientation" in the rule and "Orientation" in the table, so the
    // search ignores case. The option then picks row 1, Landscape, over row 0.
    EXPECT_EQ(GetCstTargetItem(t.items, FALSE, 0), 1);
    EXPECT_EQ(GetCstTargetItem(t.items, TRUE, 0), -1) << "not a printer-level item";
    EXPECT_EQ(GetCstTargetItem(t.items, TRUE, 1), 2);
    EXPECT_EQ(GetCstTargetItem(t.items, FALSE, 4), -1);
    EXPECT_EQ(GetCstPaperFlag(0), 0u);
    EXPECT_EQ(GetCstPaperFlag(1), 1u) << "user-size keyword";
    EXPECT_EQ(GetCstPaperFlag(2), 1u) << "user-paper option";
    EXPECT_EQ(GetCstPaperFlag(3), 0u);

    // The condition compares the item's bound field with the option's value.
    t.dwStaple = 5;
    const CSTREC* rec = &g_CstRecords[0];
    // The arguments are the condition, its record, the data, the option's value and the item. Item
    // 2 is bound to dwStaple, which holds 5, so equality is true against 5 and false against 6.
    EXPECT_TRUE(EvalCstCondition(0, rec, &t.dwStaple, 5, 2));
    EXPECT_FALSE(EvalCstCondition(0, rec, &t.dwStaple, 6, 2));
    EXPECT_FALSE(EvalCstCondition(0, rec, NULL, 0, 2));
    EXPECT_FALSE(EvalCstCondition(9, rec, &t.dwStaple, 5, 2)) << "no such condition";
    EXPECT_TRUE(EvalCstCondition(0, &g_CstRecords[1], &t.dwStaple, 5, 2)) << "less or equal";
    FreeCstCtlMap();
    FreeCstTables();
    EXPECT_EQ(GetCstCondItem(0, 0), -1);
}

TEST(CstModel, ZQ8170Rules) {
    std::vector<uint8_t> bytes = rig::ReadFileBytes(rig::DriverFile(L"WUDX4QEC.QNV"));
    ASSERT_FALSE(bytes.empty());
    CSTHEADER hdr = LoadAndCheck(bytes);
    EXPECT_STREQ(hdr.szVerKey, "Ver_Cst");
    EXPECT_STREQ(hdr.szVerText, "5.20");
    ASSERT_EQ(hdr.dwRecCount, 61u);
    // Groups follow each other in order, and every program ends.
    for (DWORD i = 0; i < hdr.dwRecCount; i++) {
        const CSTREC& r = g_CstRecords[i];
        if (i) {
            EXPECT_GE(r.dwGroup, g_CstRecords[i - 1].dwGroup) << i;
        }
        // This must stop the test: with a count of zero the index dwTokenCount - 1 below would
        // wrap round to a huge number.
        ASSERT_GT(r.dwTokenCount, 0u);
        EXPECT_EQ(r.pTokens[r.dwTokenCount - 1], CSTTOK_END) << i;
    }
    EXPECT_STREQ(g_CstRecords[4].szTargetFeature, L"DoubleSides");
    EXPECT_STREQ(g_CstRecords[4].szConstrainedOption, L"Simplex");
    EXPECT_STREQ(g_CstRecords[4].pConds[1].szOption, L"Labels");
    EXPECT_EQ(g_CstRecords[19].dwGroup, CSTGRP_CONFLICT);
    EXPECT_STREQ(g_CstRecords[19].szTargetOption, L"Booklet");
    EXPECT_EQ(g_CstRecords[19].pActions[0].dwKind, CSTACT_CONFLICT);
    EXPECT_EQ(g_CstRecords[19].pActions[0].dwArg, 70u);
    // Only condition 1, the one with the option Labels, is true, and that alone makes the rule of
    // record 4 hold.
    BOOL labels[3] = {FALSE, TRUE, FALSE};
    EXPECT_TRUE(EvalCstExpression(&g_CstRecords[4], labels));

    // Every target and condition names a feature of the UI item table.
    UIITEM* items = BuildUIItemTable(g_FeatureDefs, NULL);
    ASSERT_NE(items, nullptr);
    CAPSBLOCK caps = {};
    ASSERT_TRUE(BuildCstCtlMap(g_CstRecords, hdr.dwRecCount, items, &caps));
    for (DWORD i = 0; i < hdr.dwRecCount; i++) {
        EXPECT_GE(GetCstTargetItem(items, FALSE, i), 0) << "record " << i;
        for (DWORD k = 0; k < g_CstRecords[i].byCondCount; k++)
            EXPECT_GE(GetCstCondItem(i, k), 0) << "record " << i << " condition " << k;
    }
    FreeCstCtlMap();
    HeapFree(GetProcessHeap(), 0, items);
    FreeCstTables();
}

// Sends source text through the parser, the writer and the loader. A star as option is stored as
// an empty string, and an operator may be a name or its number: "ne" becomes CSTOP_NE and 1014
// becomes CSTOP_GE2.
TEST(CstModel, SourceStatementsAndTheirErrors) {
    const char* source =
        "@layout constraints\n"
        "@version Ver_Cst = 2.0\n"
        "@rule conflict\n"
        "  target = Nup 2x2\n"
        "  second = BindingEdge_MFP\n"
        "  constrained = 25\n"
        "  if DoubleSides * ne\n"
        "  if PaperSize A5 1014\n"
        "  expr = 0 1 and end\n"
        "  action stopicon 40\n"
        "@end\n";
    qnvw::File file;
    std::string err;
    ASSERT_TRUE(qnvw::ParseSource(source, "rules.qns", file, err)) << err;
    CSTHEADER hdr = LoadAndCheck(qnvw::Build(file));
    ASSERT_EQ(hdr.dwRecCount, 1u);
    EXPECT_STREQ(hdr.szVerText, "2.0");
    const CSTREC& r = g_CstRecords[0];
    EXPECT_EQ(r.dwGroup, CSTGRP_CONFLICT);
    EXPECT_STREQ(r.szSecondFeature, L"BindingEdge_MFP");
    EXPECT_STREQ(r.szConstrainedOption, L"25");
    EXPECT_STREQ(r.pConds[0].szOption, L"");
    EXPECT_EQ(r.pConds[0].dwOperator, CSTOP_NE);
    EXPECT_EQ(r.pConds[1].dwOperator, CSTOP_GE2);
    EXPECT_EQ(r.pTokens[2], CSTTOK_AND);
    EXPECT_EQ(r.pActions[0].dwKind, CSTACT_STOPICON);
    EXPECT_EQ(r.pActions[0].dwArg, 40u);
    FreeCstTables();

    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"@layout constraints\n@rule sometimes\n@end\n", "rules.qns:2: bad group"},
        {"@layout constraints\n@rule hint\n  if A B maybe\n@end\n", "rules.qns:3: condition needs"},
        {"@layout constraints\n@rule hint\n  if A B eq\n  expr = 1 end\n@end\n", "rules.qns:5: expression names"},
        {"@layout constraints\n@rule hint\n", "rules.qns:2: @rule without @end"},
        {"[Version]\n@layout constraints\n", "rules.qns:2: a constraint source takes no sections"},
    };
    for (const Bad& b : bad) {
        qnvw::File f;
        EXPECT_FALSE(qnvw::ParseSource(b.text, "rules.qns", f, err)) << b.text;
        EXPECT_EQ(err.rfind(b.message, 0), 0u) << err;
    }
}

}  // namespace
