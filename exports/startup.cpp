// What the library builds when a process loads it, and releases at unload.
// Attach always completes: a missing sibling leaves its part absent.
#include "exports/startup.h"
#include "core/core.h"
#include "framework/framework.h"
#include "checker/cstcheck.h"
#include "presets/presets.h"

// The two resource libraries beside this one, as data files.
static HINSTANCE LoadSibling(const WCHAR* pszName)
{
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(pszName, szPath, MAX_PATH))
        return NULL;
    return LoadResourceLibrary(szPath);
}

// The model only completes the default images where it has values, so
// each attach starts them again from the built-in ones: what an earlier
// attach of the same process read never shows through.
void LibraryAttach(HINSTANCE hInst)
{
    ResetDefaultOEMDev();
    ResetDefaultDevOption();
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
    SetDDProcModule(hInst);
    g_UIItemTable = BuildUIItemTable(g_FeatureDefs, g_DeviceOptionList);
    if (g_CapsBlock)
        AdjustBindingEdgeItem(g_CapsBlock, &g_DefaultOEMDev);
    BuildCstCtlMap(GetCstRecords(), g_CstHeader.dwRecCount, g_UIItemTable, g_CapsBlock);
    LoadDriverVersion(hInst);
    LoadCmdVersion(hInst);
    SetCstVersion(&g_CstHeader);
    RegisterEasySetPanel();
}

void LibraryDetach(void)
{
    SetPresetPanelProc(NULL);
    FreeMessageBlocks();
    FreeHintLists();
    DestroyAllToolWnds();
    FreeStopIconTable();
    FreeKeptImgBitmaps();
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
    // The map first: one that no checker has read yet is dropped, not built
    // from the records the next call frees.
    FreeCstCtlMap();
    FreeCstTables();
    FreeModelData();
    if (g_UIItemTable) {
        HeapFree(GetProcessHeap(), 0, g_UIItemTable);
        g_UIItemTable = NULL;
    }
    FreeZazodovErrMsgTable();
    UnbindDDProcFuncs();
    ReleaseLibraryContext();
    ResetDefaultOEMDev();
    ResetDefaultDevOption();
}
