// The constraint control map: per record, the UI items of its conditions,
// its target and second items and its paper flag; and the record range of
// each group.
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

static CSTCTLMAP* s_pCstCtlMap;
static DWORD s_dwCstCtlMapCount;

// What the map is built from when it is first read: building it looks up
// every condition's item by keyword, which only the constraint checker
// needs, so attach only records the tables.
struct CSTMAPSOURCE {
    const CSTREC* pRecords;
    DWORD dwCount;
    const UIITEM* pItems;
    const CAPSBLOCK* pCaps;
};
static CSTMAPSOURCE s_Pending;
static BOOL s_bPending;
static void EnsureCstCtlMap(void);

// One row per group, in the order the groups follow each other.
CSTGROUPRANGE g_CstGroupRanges[CST_GROUP_COUNT] = {
    {CSTGRP_NONE, 0, 0},
    {CSTGRP_DEPEND, 0, 0},
    {CSTGRP_CONFLICT, 0, 0},
    {CSTGRP_HINT, 0, 0},
    {CSTGRP_RESET, 0, 0},
};

static CSTGROUPRANGE* FindGroupRange(DWORD dwGroup)
{
    for (CSTGROUPRANGE& r : g_CstGroupRanges)
        if (r.dwGroup == dwGroup)
            return &r;
    return NULL;
}

static void ClearGroupRanges(void)
{
    for (CSTGROUPRANGE& r : g_CstGroupRanges)
        r.dwFirst = r.dwCount = 0;
}

// A change of group starts a range; the walk ends at a group that is none
// of the known ones. The 1019 row stays empty: the checker never walks it.
static void FillGroupRanges(const CSTREC* pRecords, DWORD dwCount)
{
    CSTGROUPRANGE* pCur = NULL;
    for (DWORD i = 0; i < dwCount; i++) {
        DWORD dwGroup = pRecords[i].dwGroup;
        if (pCur && pCur->dwGroup == dwGroup) {
            pCur->dwCount++;
            continue;
        }
        pCur = FindGroupRange(dwGroup);
        if (!pCur)
            break;
        if (dwGroup == CSTGRP_NONE)
            continue;
        pCur->dwFirst = i;
        pCur->dwCount = 1;
    }
    g_CstGroupRanges[0].dwFirst = g_CstGroupRanges[0].dwCount = 0;
}

static BOOL IsKeyW(const WCHAR* psz, const WCHAR* pszKey)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, psz, -1, pszKey, -1) == CSTR_EQUAL;
}

/***********************************************************************
 *  IsUserPaperOption
 *
 * Whether a condition item names the user paper of one of the paper lists.
 */
BOOL IsUserPaperOption(const CSTCOND* pCond)
{
    if (!pCond)
        return FALSE;
    return (IsKeyW(pCond->szFeature, L"PaperSize") && IsKeyW(pCond->szOption, L"UserPaper")) ||
           (IsKeyW(pCond->szFeature, L"OutPaperSize") && IsKeyW(pCond->szOption, L"OutUserPaper"));
}

/***********************************************************************
 *  IsPaperConstraint
 *
 * Whether the record targets one of the paper lists or has a condition on
 * a user paper or a user size.
 */
BOOL IsPaperConstraint(const CSTREC* pRec)
{
    if (!pRec)
        return FALSE;
    for (DWORD i = 0; pRec->pConds && i < pRec->byCondCount; i++)
        if (IsUserPaperOption(&pRec->pConds[i]) || IsUserPaperSizeKeyword(pRec->pConds[i].szFeature))
            return TRUE;
    return IsKeyW(pRec->szTargetFeature, L"PaperSize") || IsKeyW(pRec->szTargetFeature, L"OutPaperSize");
}

// The item of a feature keyword, -1 for an empty keyword or none.
static DWORD FindItem(const UIITEM* pItems, const WCHAR* pszFeature, const WCHAR* pszOption,
                      const CAPSBLOCK* pCaps)
{
    if (!pszFeature[0])
        return (DWORD)-1;
    return (DWORD)FindUIItemByKeyword(pItems, pszFeature, pszOption, pCaps);
}

/***********************************************************************
 *  FreeCstCtlMap
 */
void FreeCstCtlMap(void)
{
    s_bPending = FALSE;
    ZeroMemory(&s_Pending, sizeof(s_Pending));
    if (s_pCstCtlMap) {
        for (DWORD i = 0; i < s_dwCstCtlMapCount; i++)
            if (s_pCstCtlMap[i].pCondItems)
                GlobalFree(s_pCstCtlMap[i].pCondItems);
        GlobalFree(s_pCstCtlMap);
    }
    s_pCstCtlMap = NULL;
    s_dwCstCtlMapCount = 0;
    ClearGroupRanges();
}

/***********************************************************************
 *  BuildCstCtlMap
 *
 * One row per record, its items found by keyword, and the group ranges,
 * built when the map is first read; the tables given must live until the
 * map is freed. FALSE, and no map, when one of them is missing.
 */
BOOL BuildCstCtlMap(const CSTREC* pRecords, DWORD dwCount, const UIITEM* pItems, const CAPSBLOCK* pCaps)
{
    FreeCstCtlMap();
    if (!pRecords || !pItems || !pCaps)
        return FALSE;
    s_Pending = {pRecords, dwCount, pItems, pCaps};
    s_bPending = TRUE;
    return TRUE;
}

// Builds the recorded map; an allocation that fails leaves no map.
static void FillCstCtlMap(const CSTREC* pRecords, DWORD dwCount, const UIITEM* pItems, const CAPSBLOCK* pCaps)
{
    s_pCstCtlMap = (CSTCTLMAP*)GlobalAlloc(GPTR, (dwCount ? dwCount : 1) * sizeof(CSTCTLMAP));
    if (!s_pCstCtlMap)
        return;
    s_dwCstCtlMapCount = dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        CSTCTLMAP* pRow = &s_pCstCtlMap[i];
        const CSTREC* pRec = &pRecords[i];
        pRow->pCondItems = (DWORD*)GlobalAlloc(GPTR, (pRec->byCondCount ? pRec->byCondCount : 1) * sizeof(DWORD));
        if (!pRow->pCondItems) {
            FreeCstCtlMap();
            return;
        }
        pRow->dwCondCount = pRec->byCondCount;
        for (DWORD c = 0; c < pRec->byCondCount; c++)
            pRow->pCondItems[c] = !pRec->pConds ? (DWORD)-1 : FindItem(pItems, pRec->pConds[c].szFeature, pRec->pConds[c].szOption, pCaps);
        pRow->dwTargetItem = FindItem(pItems, pRec->szTargetFeature, pRec->szTargetOption, pCaps);
        pRow->dwSecondItem = FindItem(pItems, pRec->szSecondFeature, pRec->szTargetOption, pCaps);
        pRow->dwPaperFlag = IsPaperConstraint(pRec);
    }
    FillGroupRanges(pRecords, dwCount);
}

static void EnsureCstCtlMap(void)
{
    if (!s_bPending)
        return;
    CSTMAPSOURCE src = s_Pending;
    s_bPending = FALSE;
    FillCstCtlMap(src.pRecords, src.dwCount, src.pItems, src.pCaps);
}

// The records a pending map was recorded from are about to be freed: the
// map is built from them now, as it would have been at once.
void SettleCstCtlMap(const CSTREC* pRecords)
{
    if (s_bPending && pRecords && s_Pending.pRecords == pRecords)
        EnsureCstCtlMap();
}

int GetCstCondItem(DWORD dwRecord, DWORD dwCond)
{
    EnsureCstCtlMap();
    if (!s_pCstCtlMap || dwRecord >= s_dwCstCtlMapCount || dwCond >= s_pCstCtlMap[dwRecord].dwCondCount)
        return -1;
    return (int)s_pCstCtlMap[dwRecord].pCondItems[dwCond];
}

// In a printer pass only printer-level items are targets.
int GetCstTargetItem(const UIITEM* pItems, BOOL bPrinterPass, DWORD dwRecord)
{
    EnsureCstCtlMap();
    if (!pItems || !s_pCstCtlMap || dwRecord >= s_dwCstCtlMapCount)
        return -1;
    int nItem = (int)s_pCstCtlMap[dwRecord].dwTargetItem;
    if (nItem < 0 || (bPrinterPass && !pItems[nItem].bPrinterLevel))
        return -1;
    return nItem;
}

DWORD GetCstPaperFlag(DWORD dwRecord)
{
    EnsureCstCtlMap();
    if (!s_pCstCtlMap || dwRecord >= s_dwCstCtlMapCount)
        return 0;
    return s_pCstCtlMap[dwRecord].dwPaperFlag;
}

// The record range of a group; NULL for a group that has none.
const CSTGROUPRANGE* GetCstGroupRange(DWORD dwGroup)
{
    EnsureCstCtlMap();
    return FindGroupRange(dwGroup);
}
