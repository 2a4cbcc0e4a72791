// Constraint tables of WUDX4QEC.QNV: the stored header, records, condition
// items and actions, the tables built from them at start-up, the evaluation
// primitives and the control map that ties records to UI items.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/model/qnv.h"

struct CAPSBLOCK;
struct UIITEM;

constexpr DWORD CSTHEADER_SIZE = 240;
constexpr DWORD CSTREC_SIZE = 292;
constexpr DWORD CSTCOND_SIZE = 132;
constexpr DWORD CSTTOKEN_SIZE = 4;
constexpr DWORD CSTACTION_SIZE = 8;
constexpr int CST_KEYLEN = 32;

// Record groups, in the order their records follow each other.
constexpr DWORD CSTGRP_NONE = 1019;
constexpr DWORD CSTGRP_DEPEND = 1022;
constexpr DWORD CSTGRP_CONFLICT = 1023;
constexpr DWORD CSTGRP_HINT = 1024;
constexpr DWORD CSTGRP_RESET = 1025;

// Comparison operators of a condition item.
constexpr DWORD CSTOP_EQ = 1005;
constexpr DWORD CSTOP_NE = 1006;
constexpr DWORD CSTOP_LT = 1009;
constexpr DWORD CSTOP_GT = 1010;
constexpr DWORD CSTOP_LE = 1011;
constexpr DWORD CSTOP_LE2 = 1012;
constexpr DWORD CSTOP_GE = 1013;
constexpr DWORD CSTOP_GE2 = 1014;

// Expression tokens other than condition indices.
constexpr DWORD CSTTOK_AND = 1003;
constexpr DWORD CSTTOK_OR = 1004;
constexpr DWORD CSTTOK_END = 1017;

// Action kinds.
constexpr DWORD CSTACT_DISABLE = 1028;
constexpr DWORD CSTACT_QUESTION = 1029;
constexpr DWORD CSTACT_CONFLICT = 1030;
constexpr DWORD CSTACT_STOPICON = 1031;
constexpr DWORD CSTACT_HIT = 1032;

#pragma pack(push, 1)
struct CSTHEADER {
    DWORD dwRecCount;
    DWORD dwRecOffset;
    DWORD dwReserved1;
    DWORD dwCondCount;
    DWORD dwCondOffset;
    DWORD dwReserved2;
    DWORD dwTokenCount;
    DWORD dwTokenOffset;
    DWORD dwReserved3;
    DWORD dwActionCount;
    DWORD dwActionOffset;
    DWORD dwReserved4;
    char  szVerKey[64];
    char  szVerText[128];
};
static_assert(sizeof(CSTHEADER) == CSTHEADER_SIZE, "CSTHEADER");
static_assert(offsetof(CSTHEADER, dwCondCount) == 12, "CSTHEADER.dwCondCount");
static_assert(offsetof(CSTHEADER, dwTokenCount) == 24, "CSTHEADER.dwTokenCount");
static_assert(offsetof(CSTHEADER, dwActionCount) == 36, "CSTHEADER.dwActionCount");
static_assert(offsetof(CSTHEADER, szVerKey) == 48, "CSTHEADER.szVerKey");
static_assert(offsetof(CSTHEADER, szVerText) == 112, "CSTHEADER.szVerText");

struct CSTCOND {
    WCHAR szFeature[CST_KEYLEN];
    WCHAR szOption[CST_KEYLEN];     // or a number for edit fields; empty = any
    DWORD dwOperator;
};
static_assert(sizeof(CSTCOND) == CSTCOND_SIZE, "CSTCOND");
static_assert(offsetof(CSTCOND, dwOperator) == 128, "CSTCOND.dwOperator");

struct CSTACTION {
    DWORD dwKind;
    DWORD dwArg;
};
static_assert(sizeof(CSTACTION) == CSTACTION_SIZE, "CSTACTION");

// The same layout in the file and in memory; the three pointers are ignored
// in the file and point at the record's own runs in memory.
struct CSTREC {
    DWORD      dwGroup;
    BYTE       byCondCount;
    BYTE       byPad1[3];
    CSTCOND*   pConds;
    DWORD      dwTokenCount;
    DWORD*     pTokens;
    WCHAR      szTargetFeature[CST_KEYLEN];
    WCHAR      szTargetOption[CST_KEYLEN];
    DWORD      dwTargetData;
    WCHAR      szSecondFeature[CST_KEYLEN];
    WCHAR      szConstrainedOption[CST_KEYLEN];
    DWORD      dwSecondData;
    BYTE       byActionCount;
    BYTE       byPad2[3];
    CSTACTION* pActions;
};
static_assert(sizeof(CSTREC) == CSTREC_SIZE, "CSTREC");
static_assert(offsetof(CSTREC, byCondCount) == 4, "CSTREC.byCondCount");
static_assert(offsetof(CSTREC, pConds) == 8, "CSTREC.pConds");
static_assert(offsetof(CSTREC, dwTokenCount) == 12, "CSTREC.dwTokenCount");
static_assert(offsetof(CSTREC, pTokens) == 16, "CSTREC.pTokens");
static_assert(offsetof(CSTREC, szTargetFeature) == 20, "CSTREC.szTargetFeature");
static_assert(offsetof(CSTREC, szTargetOption) == 84, "CSTREC.szTargetOption");
static_assert(offsetof(CSTREC, dwTargetData) == 148, "CSTREC.dwTargetData");
static_assert(offsetof(CSTREC, szSecondFeature) == 152, "CSTREC.szSecondFeature");
static_assert(offsetof(CSTREC, szConstrainedOption) == 216, "CSTREC.szConstrainedOption");
static_assert(offsetof(CSTREC, dwSecondData) == 280, "CSTREC.dwSecondData");
static_assert(offsetof(CSTREC, byActionCount) == 284, "CSTREC.byActionCount");
static_assert(offsetof(CSTREC, pActions) == 288, "CSTREC.pActions");
#pragma pack(pop)

// The tables: the header, the records and their three arrays. Never NULL
// after LoadCstFile; the record count may be 0.
extern CSTHEADER g_CstHeader;
extern CSTREC* g_CstRecords;
extern CSTCOND* g_CstConds;
extern DWORD* g_CstTokens;
extern CSTACTION* g_CstActions;

QNVCTX* OpenCstFile(HINSTANCE hModule);
void LoadCstTables(QNVCTX* ctx, CSTHEADER* pHeader);
void LoadCstFile(HINSTANCE hDllInst, CSTHEADER* pHeader);
void AllocEmptyCstTables(CSTHEADER* pHeader);
void FreeCstTables(void);
CSTREC* GetCstRecords(void);

// Evaluation primitives.
BOOL CompareCstValues(DWORD dwOperator, DWORD dwCurrent, DWORD dwValue);
BOOL EvalCstExpression(const CSTREC* pRec, const BOOL* pCondResults);
BOOL EvalCstCondition(DWORD dwCond, const CSTREC* pRec, const void* pField, DWORD dwValue, int nItem);

// The control map: one row per record, built after the UI item table.
struct CSTCTLMAP {
    DWORD  dwCondCount;
    DWORD* pCondItems;      // one UI item index per condition, -1 for none
    DWORD  dwTargetItem;
    DWORD  dwSecondItem;
    DWORD  dwPaperFlag;
};
struct CSTGROUPRANGE {
    DWORD dwGroup;
    DWORD dwFirst;
    DWORD dwCount;
};
constexpr int CST_GROUP_COUNT = 5;
extern CSTGROUPRANGE g_CstGroupRanges[CST_GROUP_COUNT];

BOOL BuildCstCtlMap(const CSTREC* pRecords, DWORD dwCount, const UIITEM* pItems, const CAPSBLOCK* pCaps);
void FreeCstCtlMap(void);
// Builds a map still waiting for its first reader when the records it was
// recorded from are to be freed.
void SettleCstCtlMap(const CSTREC* pRecords);
int GetCstCondItem(DWORD dwRecord, DWORD dwCond);
int GetCstTargetItem(const UIITEM* pItems, BOOL bPrinterPass, DWORD dwRecord);
DWORD GetCstPaperFlag(DWORD dwRecord);
BOOL IsUserPaperOption(const CSTCOND* pCond);
BOOL IsPaperConstraint(const CSTREC* pRec);
const CSTGROUPRANGE* GetCstGroupRange(DWORD dwGroup);

// The constraint file's version into the version texts.
void SetCstVersion(const CSTHEADER* pHeader);
