// Entry point of WUDX4QEU.DLL.
#include "exports/startup.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID pReserved)
{
    (void)pReserved;
    if (dwReason == DLL_PROCESS_ATTACH)
        LibraryAttach(hInst);
    else if (dwReason == DLL_PROCESS_DETACH)
        LibraryDetach();
    return TRUE;
}
