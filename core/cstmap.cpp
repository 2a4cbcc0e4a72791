// The constraint control map: per record, the UI items of its conditions,
// its target and second items and its paper flag; and the record range of
// each group.
#include "core/oemdev.h"

static CSTCTLMAP* s_pCstCtlMap;
static DWORD s_dwCstCtlMapCount;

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
        if (dwGroup == CSTGRP_NONE) {
            continue;
        }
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
 *  IsPaperConstraint
 *
 * Whether the record's target is one of the paper lists.
 */
BOOL IsPaperConstraint(const CSTREC* pRec)
{
    if (!pRec)
        return FALSE;
    return IsKeyW(pRec->szTargetFeature, L"PaperSize") || IsKeyW(pRec->szTargetFeature, L"OutPaperSize");
}

/***********************************************************************
 *  FreeCstCtlMap
 */
void FreeCstCtlMap(void)
{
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
 * One row per record and the group ranges. UI item indices stay -1 until
 * the items are looked up by keyword.
 */
BOOL BuildCstCtlMap(CSTREC* pRecords, DWORD dwCount, void* pItems, CAPSBLOCK* pCaps)
{
    FreeCstCtlMap();
    if (!pRecords || !pItems || !pCaps)
        return FALSE;
    s_pCstCtlMap = (CSTCTLMAP*)GlobalAlloc(GPTR, (dwCount ? dwCount : 1) * sizeof(CSTCTLMAP));
    if (!s_pCstCtlMap)
        return FALSE;
    s_dwCstCtlMapCount = dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        CSTCTLMAP* pRow = &s_pCstCtlMap[i];
        const CSTREC* pRec = &pRecords[i];
        pRow->pCondItems = (DWORD*)GlobalAlloc(GPTR, (pRec->byCondCount ? pRec->byCondCount : 1) * sizeof(DWORD));
        if (!pRow->pCondItems) {
            FreeCstCtlMap();
            return FALSE;
        }
        pRow->dwCondCount = pRec->byCondCount;
        for (DWORD c = 0; c < pRec->byCondCount; c++)
            pRow->pCondItems[c] = (DWORD)-1;
        pRow->dwTargetItem = (DWORD)-1;
        pRow->dwSecondItem = (DWORD)-1;
        pRow->dwPaperFlag = IsPaperConstraint(pRec);
    }
    FillGroupRanges(pRecords, dwCount);
    return TRUE;
}

DWORD GetCstCondItem(DWORD dwRecord, DWORD dwCond)
{
    if (!s_pCstCtlMap || dwRecord >= s_dwCstCtlMapCount || dwCond >= s_pCstCtlMap[dwRecord].dwCondCount)
        return (DWORD)-1;
    return s_pCstCtlMap[dwRecord].pCondItems[dwCond];
}

DWORD GetCstPaperFlag(DWORD dwRecord)
{
    if (!s_pCstCtlMap || dwRecord >= s_dwCstCtlMapCount)
        return 0;
    return s_pCstCtlMap[dwRecord].dwPaperFlag;
}

// The record range of a group; NULL for a group that has none.
const CSTGROUPRANGE* GetCstGroupRange(DWORD dwGroup)
{
    return FindGroupRange(dwGroup);
}
