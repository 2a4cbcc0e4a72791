// The six process-wide message blocks, each 999 records addressed by number.
#include "framework/framework.h"

static HGLOBAL s_hBlocks[MSGBLOCK_COUNT];

void AllocMessageBlocks(void)
{
    for (int i = 0; i < MSGBLOCK_COUNT; i++)
        if (!s_hBlocks[i])
            s_hBlocks[i] = GlobalAlloc(GHND, sizeof(MSGSTRREC) * MSG_RECORDS);
}

void FreeMessageBlocks(void)
{
    for (int i = 0; i < MSGBLOCK_COUNT; i++) {
        if (s_hBlocks[i])
            GlobalFree(s_hBlocks[i]);
        s_hBlocks[i] = NULL;
    }
}

HGLOBAL GetMessageBlockHandle(MSGBLOCK block)
{
    return block >= 0 && block < MSGBLOCK_COUNT ? s_hBlocks[block] : NULL;
}

// Blocks are movable-zeroed allocations; the records stay at one address
// because nothing reallocates them while the library is loaded.
MSGSTRREC* GetMessageBlock(MSGBLOCK block)
{
    HGLOBAL h = GetMessageBlockHandle(block);
    if (!h)
        return NULL;
    MSGSTRREC* p = (MSGSTRREC*)GlobalLock(h);
    GlobalUnlock(h);
    return p;
}
