// The device's web-service client beside this library, loaded for one
// connection. Each connection binds its own entry points and holds its own
// reference to the module, so ending one connection never clears the
// functions another is still calling.
#include "device/devconnect.h"

#include "base/base.h"

static const char* const kCrvxNames[CRVX_FUNC_COUNT] = {
#define CRVX_NAME(name) #name,
    CRVX_FUNCTIONS(CRVX_NAME)
#undef CRVX_NAME
};

/***********************************************************************
 *  LoadCrvxClient
 *
 * WUDX4QEO.DLL from this library's folder: the library's own path with its
 * file name (WUDX4QEU.DLL, 12 characters) replaced. All 13 functions must
 * resolve, else the module is let go again.
 */
BOOL LoadCrvxClient(CRVXSESSION* pSession)
{
    static const WCHAR szOwn[] = L"WUDX4QEU.DLL";
    static const WCHAR szClient[] = L"WUDX4QEO.DLL";
    const DWORD cchName = ARRAYSIZE(szOwn) - 1;
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(GetDllInstance(), szPath, MAX_PATH);
    if (n < cchName || n >= MAX_PATH)
        return FALSE;
    lstrcpyW(szPath + n - cchName, szClient);
    HMODULE h = LoadLibraryInContext(szPath);
    if (!h)
        return FALSE;
    CRVXFUNCS fn;
    FARPROC* pEntries = (FARPROC*)&fn;
    for (int i = 0; i < CRVX_FUNC_COUNT; i++) {
        pEntries[i] = GetProcAddress(h, kCrvxNames[i]);
        if (!pEntries[i]) {
            FreeLibrary(h);
            return FALSE;
        }
    }
    pSession->hClient = h;
    pSession->Fn = fn;
    return TRUE;
}

void FreeCrvxClient(CRVXSESSION* pSession)
{
    if (!pSession->hClient)
        return;
    ZeroMemory(&pSession->Fn, sizeof(pSession->Fn));
    FreeLibrary(pSession->hClient);
    pSession->hClient = NULL;
}
