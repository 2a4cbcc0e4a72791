// The capability block: the model's feature switches, limits and list heads,
// read from the description file. NULL when the file is missing.
#pragma once
#include <windows.h>

constexpr DWORD CAPSBLOCK_SIZE = 867;
#pragma pack(push, 1)
struct CAPSBLOCK {
    BYTE bySwitches[CAPSBLOCK_SIZE];
};
#pragma pack(pop)
static_assert(sizeof(CAPSBLOCK) == CAPSBLOCK_SIZE, "CAPSBLOCK");

CAPSBLOCK* AllocCapsBlock(void);
void FreeCapsBlock(CAPSBLOCK* pCaps);
