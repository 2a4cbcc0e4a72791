// Module handles of this library and its two resource libraries, the
// library's activation context, and paths of files beside the library.
#include "base/base.h"

static HINSTANCE s_hDllInst;
static HINSTANCE s_hImgResInst;
static HINSTANCE s_hDlgResInst;
static HANDLE s_hActCtx = INVALID_HANDLE_VALUE;

void SetDllInstance(HINSTANCE hInst) { s_hDllInst = hInst; }
HINSTANCE GetDllInstance(void) { return s_hDllInst; }
void SetImgResInst(HINSTANCE hInst) { s_hImgResInst = hInst; }
void SetDlgResInst(HINSTANCE hInst) { s_hDlgResInst = hInst; }
HINSTANCE GetDlgResInst(void) { return s_hDlgResInst; }

/***********************************************************************
 *  GetImgResInst (exported)
 *
 * Module handle of the image library, 0 when it is not loaded.
 */
extern "C" HINSTANCE WINAPI GetImgResInst(void)
{
    return s_hImgResInst;
}

// The library's own manifest (common controls 6) as an activation context,
// created once and kept until unload.
static HANDLE GetLibraryActCtx(void)
{
    if (s_hActCtx != INVALID_HANDLE_VALUE || !s_hDllInst)
        return s_hActCtx;
    ACTCTXW act = {};
    act.cbSize = sizeof(act);
    act.dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID;
    act.hModule = s_hDllInst;
    act.lpResourceName = MAKEINTRESOURCEW(2);
    s_hActCtx = CreateActCtxW(&act);
    return s_hActCtx;
}

ULONG_PTR ActivateLibraryContext(void)
{
    ULONG_PTR cookie = 0;
    HANDLE h = GetLibraryActCtx();
    if (h == INVALID_HANDLE_VALUE || !ActivateActCtx(h, &cookie))
        return 0;
    return cookie;
}

void DeactivateLibraryContext(ULONG_PTR cookie)
{
    if (cookie)
        DeactivateActCtx(0, cookie);
}

void ReleaseLibraryContext(void)
{
    if (s_hActCtx != INVALID_HANDLE_VALUE)
        ReleaseActCtx(s_hActCtx);
    s_hActCtx = INVALID_HANDLE_VALUE;
}

HINSTANCE LoadLibraryInContext(const WCHAR* pszPath)
{
    ULONG_PTR cookie = ActivateLibraryContext();
    HINSTANCE h = LoadLibraryW(pszPath);
    DeactivateLibraryContext(cookie);
    return h;
}

// A library of resources only (templates, bitmaps, texts), mapped as a data
// file: none of its code runs, and the loader does not prepare every section
// of it as it does for a library whose code is called. A data file has no
// imports to bind, so the activation context is not needed (nor made) here.
HINSTANCE LoadResourceLibrary(const WCHAR* pszPath)
{
    return LoadLibraryExW(pszPath, NULL, LOAD_LIBRARY_AS_DATAFILE);
}

/***********************************************************************
 *  GetSiblingPath
 *
 * Drive and folder of this library joined with a file name; FALSE when the
 * library's path is unknown or the result does not fit.
 */
BOOL GetSiblingPath(const WCHAR* pszFile, WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szPath[MAX_PATH];
    if (!pszOut || cchOut == 0)
        return FALSE;
    pszOut[0] = 0;
    DWORD n = GetModuleFileNameW(s_hDllInst, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    DWORD dir = n;
    while (dir > 0 && szPath[dir - 1] != L'\\' && szPath[dir - 1] != L'/' && szPath[dir - 1] != L':')
        dir--;
    DWORD len = lstrlenW(pszFile);
    if (dir + len + 1 > cchOut)
        return FALSE;
    CopyMemory(pszOut, szPath, dir * sizeof(WCHAR));
    CopyMemory(pszOut + dir, pszFile, (len + 1) * sizeof(WCHAR));
    return TRUE;
}
