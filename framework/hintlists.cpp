// The hint-list table: per page or dialog, the hint records the constraint
// checker listed and the layout of the hint area. Blocks live from attach to
// detach.
#include "framework/framework.h"

HINTLISTENT g_HintListTable[] = {
    {100}, {101}, {110}, {112}, {104}, {105}, {161}, {102}, {107}, {131},
    {2171}, {163}, {127}, {158}, {160}, {159}, {115}, {168}, {187},
    {0},
};
static_assert(sizeof(g_HintListTable) / sizeof(g_HintListTable[0]) == 20, "19 rows and the end row");

void AllocHintLists(void)
{
    for (HINTLISTENT* p = g_HintListTable; p->dwId; p++) {
        if (!p->hList)
            p->hList = GlobalAlloc(GHND, HINTLIST_MAX * sizeof(DWORD));
        if (!p->hLayout)
            p->hLayout = GlobalAlloc(GHND, sizeof(HINTLAYOUT));
    }
}

void FreeHintLists(void)
{
    for (HINTLISTENT* p = g_HintListTable; p->dwId; p++) {
        if (p->hList)
            GlobalFree(p->hList);
        if (p->hLayout)
            GlobalFree(p->hLayout);
        p->hList = NULL;
        p->hLayout = NULL;
        p->bActive = 0;
        p->dwCount = 0;
    }
}

BOOL HintListsAllocated(void)
{
    for (HINTLISTENT* p = g_HintListTable; p->dwId; p++)
        if (!p->hList || !p->hLayout)
            return FALSE;
    return TRUE;
}
