// Start-up loader of the main description file WUDX4QED.QNV: one reader
// context stays open while every table is filled from it.
#include "core/oemdev.h"
#include "framework/framework.h"

CAPSBLOCK* g_CapsBlock;

CAPSBLOCK* AllocCapsBlock(void)
{
    return (CAPSBLOCK*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CAPSBLOCK));
}

void FreeCapsBlock(CAPSBLOCK* pCaps)
{
    if (pCaps)
        HeapFree(GetProcessHeap(), 0, pCaps);
}

void LoadModelDescFile(HINSTANCE hDllInst)
{
    (void)hDllInst;
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QED.QNV", szPath, MAX_PATH))
        return;
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return;
    g_CapsBlock = AllocCapsBlock();
    if (g_CapsBlock)
        LoadVersionRecords(ctx);
    QNV_Close(ctx);
}
