// What the library builds when a process loads it, and releases at unload.
// Attach always completes: a missing sibling leaves its part absent.
#include "core/core.h"
#include "framework/framework.h"
#include "settings/errmsg.h"
#include "device/authmsg.h"
#include "device/cipher.h"
#include "core/devoptionlist.h"
#include "core/optiondefaults.h"
#include "core/mediatypelists.h"
#include "core/defdevmode.h"
#include "core/cstcheck.h"

DWORD g_ModelIndexGlobals[MODEL_INDEX_COUNT];

void ClearModelIndexGlobals(void)
{
    ZeroMemory(g_ModelIndexGlobals, sizeof(g_ModelIndexGlobals));
}

static HINSTANCE LoadSibling(const WCHAR* pszName)
{
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(pszName, szPath, MAX_PATH))
        return NULL;
    return LoadLibraryInContext(szPath);
}

void FreeModelData(void)
{
    FreeCapsBlock(g_CapsBlock);
    g_CapsBlock = NULL;
    FreeDeviceOptionList(g_DeviceOptionList);
    g_DeviceOptionList = NULL;
    FreeEditRules();
    FreeMediaTypeLists(g_MediaTypeLists);
    g_MediaTypeLists = NULL;
    FreeAuthMsgTexts();
    FreeCipherKeys();
}

void LibraryAttach(HINSTANCE hInst)
{
    SetDllInstance(hInst);
    SetImgResInst(LoadSibling(L"WUDX4QER.DLL"));
    SetDlgResInst(LoadSibling(L"WUDX4QES.DLL"));
    AllocMessageBlocks();
    AllocHintLists();
    InitStopIconTable();
    ClearModelIndexGlobals();
    LoadModelDescFile(hInst);
    ZeroMemory(&g_CstHeader, sizeof(g_CstHeader));
    LoadCstFile(hInst, &g_CstHeader);
    BindDDProcFuncs(hInst);
    g_UIItemTable = BuildUIItemTable(g_FeatureDefs, g_DeviceOptionList);
    if (g_CapsBlock)
        AdjustBindingEdgeItem(g_CapsBlock, &g_DefaultOEMDev);
    BuildCstCtlMap(GetCstRecords(), g_CstHeader.dwRecCount, g_UIItemTable, g_CapsBlock);
    LoadDriverVersion(hInst);
    LoadCmdVersion(hInst);
    SetCstVersion(&g_CstHeader);
}

void LibraryDetach(void)
{
    FreeMessageBlocks();
    FreeHintLists();
    DestroyAllToolWnds();
    FreeStopIconTable();
    ClearHintTextCache();
    ForgetMarkedOptionRows();
    if (GetImgResInst()) {
        FreeLibrary(GetImgResInst());
        SetImgResInst(NULL);
    }
    if (GetDlgResInst()) {
        FreeLibrary(GetDlgResInst());
        SetDlgResInst(NULL);
    }
    FreeCstTables();
    FreeCstCtlMap();
    FreeModelData();
    if (g_UIItemTable) {
        HeapFree(GetProcessHeap(), 0, g_UIItemTable);
        g_UIItemTable = NULL;
    }
    FreeZazodovErrMsgTable();
    UnbindDDProcFuncs();
    ReleaseLibraryContext();
}
