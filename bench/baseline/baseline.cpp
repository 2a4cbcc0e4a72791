// The start-up benchmark's yardstick: a library with the imports of
// WUDX4QEU.DLL whose attach only loads the two resource libraries beside it
// and reads the four description files, and whose detach frees them.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <objbase.h>
#include <shellapi.h>
#include <winspool.h>

namespace {

// One function of each system library the real library imports, so the
// loader maps the same set.
extern "C" __attribute__((used)) void* const g_BaselineImports[] = {
    (void*)&RegCloseKey, (void*)&InitCommonControlsEx, (void*)&GetOpenFileNameW, (void*)&GetStockObject,
    (void*)&CoTaskMemFree, (void*)&ShellExecuteW, (void*)&MessageBoxW, (void*)&OpenPrinterW,
};

const wchar_t* const kDescriptionFiles[] = {L"WUDX4QED.QNV", L"WUDX4QEC.QNV", L"WUDX4QE_.QNV", L"WUDX4QEM.QNV"};
HMODULE g_hImages, g_hTemplates;
BYTE* g_pFiles[4];

// This library's folder joined with a file name.
void SiblingPath(HINSTANCE hInst, const wchar_t* pszName, wchar_t* pszOut) {
    DWORD n = GetModuleFileNameW(hInst, pszOut, MAX_PATH);
    while (n > 0 && pszOut[n - 1] != L'\\') n--;
    lstrcpynW(pszOut + n, pszName, MAX_PATH - (int)n);
}

BYTE* ReadWhole(const wchar_t* pszPath) {
    HANDLE h = CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) return NULL;
    DWORD cb = GetFileSize(h, NULL), got = 0;
    BYTE* p = (BYTE*)HeapAlloc(GetProcessHeap(), 0, cb ? cb : 1);
    if (p && cb && (!ReadFile(h, p, cb, &got, NULL) || got != cb)) {
        HeapFree(GetProcessHeap(), 0, p);
        p = NULL;
    }
    CloseHandle(h);
    return p;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE hInst, DWORD dwReason, LPVOID) {
    wchar_t szPath[MAX_PATH];
    if (dwReason == DLL_PROCESS_ATTACH) {
        SiblingPath(hInst, L"WUDX4QER.DLL", szPath);
        g_hImages = LoadLibraryW(szPath);
        SiblingPath(hInst, L"WUDX4QES.DLL", szPath);
        g_hTemplates = LoadLibraryW(szPath);
        for (int i = 0; i < 4; i++) {
            SiblingPath(hInst, kDescriptionFiles[i], szPath);
            g_pFiles[i] = ReadWhole(szPath);
        }
    } else if (dwReason == DLL_PROCESS_DETACH) {
        for (BYTE*& p : g_pFiles)
            if (p) HeapFree(GetProcessHeap(), 0, p);
        if (g_hTemplates) FreeLibrary(g_hTemplates);
        if (g_hImages) FreeLibrary(g_hImages);
    }
    return TRUE;
}
