// Reports what start-up found.
#include "exports/diag.h"
#include "core/oemdev.h"
#include "framework/framework.h"

extern "C" BOOL WINAPI Diag_GetStartupInfo(WUDXSTARTUPINFO* pInfo)
{
    if (!pInfo || pInfo->cbSize != sizeof(WUDXSTARTUPINFO))
        return FALSE;
    pInfo->bImageLibrary = GetImgResInst() != NULL;
    pInfo->bTemplateLibrary = GetDlgResInst() != NULL;
    pInfo->bDeviceDataLibrary = g_DDProcInst != NULL;
    pInfo->dwBoundMask = 0;
    FARPROC* pEntries = (FARPROC*)&g_DDProcFuncs;
    for (int i = 0; i < DDPROC_COUNT; i++)
        if (pEntries[i])
            pInfo->dwBoundMask |= 1u << i;
    pInfo->bCapsBlock = g_CapsBlock != NULL;
    pInfo->dwConstraintCount = g_CstHeader.dwRecCount;
    pInfo->bMessageBlocks = TRUE;
    for (int i = 0; i < MSGBLOCK_COUNT; i++)
        if (!GetMessageBlockHandle((MSGBLOCK)i))
            pInfo->bMessageBlocks = FALSE;
    pInfo->bHintLists = HintListsAllocated();
    lstrcpynW(pInfo->szBasicVersion, g_BasicVersion, 32);
    lstrcpynW(pInfo->szUISetupVersion, g_UISetupVersion, 32);
    lstrcpynW(pInfo->szLocalizeVersion, g_LocalizeVersion, 32);
    lstrcpynW(pInfo->szDriverVersion, g_DriverVersion, 32);
    lstrcpynW(pInfo->szCmdVersion, g_CmdVersion, 32);
    lstrcpynW(pInfo->szCstVersion, g_CstVersion, 32);
    return TRUE;
}
