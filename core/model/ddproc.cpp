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

// The library is loaded when a caller first needs one of its functions, not
// at attach: most processes that load this library never ask it anything,
// and loading it is a good part of what attach would cost them.
static DDPROCFUNCS s_DDProcFuncs;
static HINSTANCE s_hDDProcInst;
static HINSTANCE s_hOwnerInst;       // this library: its folder holds the device-data library
static volatile LONG s_nBindTried;   // 1 once a load was tried, found or not
static SRWLOCK s_BindLock = SRWLOCK_INIT;

// Loads WUDX4QED.DLL from the folder of hDllInst and looks up its functions
// in table order. The path is the module's own with its file name
// (WUDX4QEU.DLL, 12 characters) replaced. Under the lock.
static void BindFrom(HINSTANCE hDllInst)
{
    static const WCHAR szOwn[] = L"WUDX4QEU.DLL";
    static const WCHAR szDD[] = L"WUDX4QED.DLL";
    const DWORD cchName = ARRAYSIZE(szOwn) - 1;
    WCHAR szPath[MAX_PATH];

    if (s_hDDProcInst || !hDllInst)
        return;
    DWORD n = GetModuleFileNameW(hDllInst, szPath, MAX_PATH);
    if (n < cchName || n >= MAX_PATH)
        return;
    lstrcpyW(szPath + n - cchName, szDD);
    HINSTANCE hInst = LoadLibraryInContext(szPath);
    if (!hInst)
        return;
    FARPROC* pEntries = (FARPROC*)&s_DDProcFuncs;
    for (int i = 0; i < DDPROC_COUNT; i++)
        pEntries[i] = GetProcAddress(hInst, g_DDProcNames[i]);
    s_hDDProcInst = hInst;
}

/***********************************************************************
 *  SetDDProcModule
 *
 * At attach: the module beside which the device-data library is found when
 * it is first needed.
 */
void SetDDProcModule(HINSTANCE hDllInst)
{
    AcquireSRWLockExclusive(&s_BindLock);
    s_hOwnerInst = hDllInst;
    if (!s_hDDProcInst)
        InterlockedExchange(&s_nBindTried, 0);
    ReleaseSRWLockExclusive(&s_BindLock);
}

/***********************************************************************
 *  DDProcs
 *
 * The bound functions, the library loaded at the first call; every entry is
 * NULL when the library or the export is missing. A missing library is
 * looked for once.
 */
const DDPROCFUNCS& DDProcs(void)
{
    if (!InterlockedCompareExchange(&s_nBindTried, 0, 0)) {
        AcquireSRWLockExclusive(&s_BindLock);
        if (!s_nBindTried) {
            BindFrom(s_hOwnerInst);
            InterlockedExchange(&s_nBindTried, 1);
        }
        ReleaseSRWLockExclusive(&s_BindLock);
    }
    return s_DDProcFuncs;
}

/***********************************************************************
 *  BindDDProcFuncs
 *
 * Binds now, from the folder of hDllInst, unless a library is bound.
 */
void BindDDProcFuncs(HINSTANCE hDllInst)
{
    AcquireSRWLockExclusive(&s_BindLock);
    BindFrom(hDllInst);
    InterlockedExchange(&s_nBindTried, 1);
    ReleaseSRWLockExclusive(&s_BindLock);
}

void UnbindDDProcFuncs(void)
{
    AcquireSRWLockExclusive(&s_BindLock);
    if (s_hDDProcInst)
        FreeLibrary(s_hDDProcInst);
    ZeroMemory(&s_DDProcFuncs, sizeof(s_DDProcFuncs));
    s_hDDProcInst = NULL;
    s_hOwnerInst = NULL;
    InterlockedExchange(&s_nBindTried, 0);
    ReleaseSRWLockExclusive(&s_BindLock);
}

// The library's module, loaded first when it was not yet needed; NULL
// without it.
HINSTANCE GetDDProcInst(void)
{
    DDProcs();
    return s_hDDProcInst;
}
