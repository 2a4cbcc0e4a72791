// Binding of the device-data library. Every entry is NULL when the library or
// the export is missing; callers call an entry only when it is bound.
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

const char* const g_DDProcNames[DDPROC_COUNT] = {
#define DDPROC_NAME(name) #name,
    DDPROC_FUNCTIONS(DDPROC_NAME)
#undef DDPROC_NAME
};

DDPROCFUNCS g_DDProcFuncs;
HINSTANCE g_DDProcInst;

/***********************************************************************
 *  BindDDProcFuncs
 *
 * Loads WUDX4QED.DLL from this library's folder and looks up its functions
 * in table order. The path is this library's own with its file name
 * (WUDX4QEU.DLL, 12 characters) replaced.
 */
void BindDDProcFuncs(HINSTANCE hDllInst)
{
    static const WCHAR szOwn[] = L"WUDX4QEU.DLL";
    static const WCHAR szDD[] = L"WUDX4QED.DLL";
    const DWORD cchName = ARRAYSIZE(szOwn) - 1;
    WCHAR szPath[MAX_PATH];

    if (g_DDProcInst)
        return;
    DWORD n = GetModuleFileNameW(hDllInst, szPath, MAX_PATH);
    if (n < cchName || n >= MAX_PATH)
        return;
    lstrcpyW(szPath + n - cchName, szDD);
    HINSTANCE hInst = LoadLibraryInContext(szPath);
    if (!hInst)
        return;
    FARPROC* pEntries = (FARPROC*)&g_DDProcFuncs;
    for (int i = 0; i < DDPROC_COUNT; i++)
        pEntries[i] = GetProcAddress(hInst, g_DDProcNames[i]);
    g_DDProcInst = hInst;
}

void UnbindDDProcFuncs(void)
{
    if (!g_DDProcInst)
        return;
    FreeLibrary(g_DDProcInst);
    ZeroMemory(&g_DDProcFuncs, sizeof(g_DDProcFuncs));
    g_DDProcInst = NULL;
}

HINSTANCE GetDDProcInst(void)
{
    return g_DDProcInst;
}
