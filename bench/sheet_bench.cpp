// Sheet benchmark: opening and closing the document sheet of the host
// stand-in with every page (each page created, as a user who visits every
// tab), against a PropertySheetW of the same templates with empty dialog
// procedures, in one run. The goal is within 1.5 times the bare cost.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/host/install.h"

typedef void (WINAPI* PFN_SetTestPage)(WORD, DLGPROC);
typedef void* (WINAPI* PFN_OpenSheet)(int, const WCHAR*, const DEVMODEW*, BOOL);
typedef const PROPSHEETPAGEW* (WINAPI* PFN_GetSheetPages)(void*, int*);
typedef WORD (WINAPI* PFN_GetPageTemplate)(void*, int);
typedef void (WINAPI* PFN_CloseSheet)(void*);

static const WCHAR kPrinter[] = L"ZQ8170 Bench";

static INT_PTR CALLBACK EmptyProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

static void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Shows a modeless sheet of the pages, visits every page and destroys it.
static void RunSheet(const PROPSHEETPAGEW* pPages, int nPages)
{
    std::vector<HPROPSHEETPAGE> handles;
    for (int i = 0; i < nPages; i++)
        handles.push_back(CreatePropertySheetPageW(&pPages[i]));
    PROPSHEETHEADERW hdr = {};
    hdr.dwSize = sizeof(hdr);
    hdr.dwFlags = PSH_MODELESS;
    hdr.pszCaption = L"Bench";
    hdr.nPages = (UINT)handles.size();
    hdr.phpage = handles.data();
    HWND h = (HWND)PropertySheetW(&hdr);
    for (int i = 0; h && i < nPages; i++)
        SendMessageW(h, PSM_SETCURSEL, i, 0);
    Pump();
    if (h)
        DestroyWindow(h);
    Pump();
}

static double Now()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)f.QuadPart;
}

int wmain()
{
    InitCommonControls();
    WCHAR here[MAX_PATH];
    DWORD n = GetModuleFileNameW(NULL, here, MAX_PATH);
    while (n > 0 && here[n - 1] != L'\\')
        n--;
    here[n] = 0;
    std::wstring build = here;   // build/: the driver folder and the stand-ins lie below
    if (!InstallBuiltPrinter(build.c_str(), kPrinter, L"ZQ8170 Bench Driver")) {
        printf("installing the bench printer failed (error %lu): build the project first\n", GetLastError());
        return 1;
    }
    HANDLE hPrinter = NULL;
    BYTE buf[4096];
    DWORD cb = 0;
    HMODULE hHost = NULL;
    if (OpenPrinterW((LPWSTR)kPrinter, &hPrinter, NULL) && GetPrinterDriverW(hPrinter, NULL, 2, buf, sizeof(buf), &cb))
        hHost = LoadLibraryW(((DRIVER_INFO_2W*)buf)->pConfigFile);
    PFN_SetTestPage setTestPage = hHost ? (PFN_SetTestPage)(void*)GetProcAddress(hHost, "HostSetTestPage") : NULL;
    PFN_OpenSheet openSheet = hHost ? (PFN_OpenSheet)(void*)GetProcAddress(hHost, "HostOpenSheet") : NULL;
    PFN_GetSheetPages getPages = hHost ? (PFN_GetSheetPages)(void*)GetProcAddress(hHost, "HostGetSheetPages") : NULL;
    PFN_GetPageTemplate pageTemplate =
        hHost ? (PFN_GetPageTemplate)(void*)GetProcAddress(hHost, "HostGetSheetPageTemplate") : NULL;
    PFN_CloseSheet closeSheet = hHost ? (PFN_CloseSheet)(void*)GetProcAddress(hHost, "HostCloseSheet") : NULL;
    if (!setTestPage || !openSheet || !getPages || !pageTemplate || !closeSheet) {
        printf("the host stand-in could not be loaded\n");
        return 1;
    }
    // Templates of document pages whose procedure the library does not
    // export yet run its empty page procedure, so both sheets hold the same
    // templates.
    HMODULE hLib = GetModuleHandleW(L"WUDX4QEU.DLL");
    void* probe = openSheet(1, kPrinter, NULL, FALSE);
    hLib = GetModuleHandleW(L"WUDX4QEU.DLL");
    int nReal = 0;
    getPages(probe, &nReal);
    static const struct { WORD id; const char* name; } kPages[] = {
        {100, "Prc_DocPaper1Proc"}, {101, "Prc_DocPaper2Proc"}, {110, "Prc_DocFinishingProc_T2"},
        {112, "Prc_DocCoverPageProc"}, {104, "Prc_DocWOProc"}, {105, "Prc_DocQualityProc"},
        {187, "Prc_DocOtherProc"}, {161, "Prc_DocInitializeProc"}, {106, "Prc_DocVersionProc"},
    };
    DLGPROC empty = hLib ? (DLGPROC)(void*)GetProcAddress(hLib, "Prc_DocFaxProc") : NULL;
    for (const auto& p : kPages)
        if (hLib && !GetProcAddress(hLib, p.name) && empty)
            setTestPage(p.id, empty);
    closeSheet(probe);

    WCHAR szTemplates[MAX_PATH];
    lstrcpyW(szTemplates, (build + L"driver\\WUDX4QES.DLL").c_str());
    HMODULE hTemplates = LoadLibraryExW(szTemplates, NULL, LOAD_LIBRARY_AS_DATAFILE);
    const int kRounds = 20;
    double tHost = 0, tBare = 0;
    int nPages = 0;
    for (int r = 0; r < kRounds + 1; r++) {
        double t0 = Now();
        void* sheet = openSheet(1, kPrinter, NULL, FALSE);
        const PROPSHEETPAGEW* pPages = getPages(sheet, &nPages);
        RunSheet(pPages, nPages);
        // The bare sheet takes the templates as they stand in the library.
        std::vector<PROPSHEETPAGEW> bare(pPages, pPages + nPages);
        for (int i = 0; i < nPages; i++) {
            bare[i].dwFlags &= ~PSP_DLGINDIRECT;
            bare[i].pszTemplate = MAKEINTRESOURCEW(pageTemplate(sheet, i));
        }
        closeSheet(sheet);
        double t1 = Now();
        for (PROPSHEETPAGEW& p : bare) {
            p.hInstance = hTemplates;
            p.pfnDlgProc = EmptyProc;
            p.lParam = 0;
        }
        RunSheet(bare.data(), nPages);
        double t2 = Now();
        if (r > 0) {   // the first round loads what both need
            tHost += t1 - t0;
            tBare += t2 - t1;
        }
    }
    setTestPage(0, NULL);
    printf("Document sheet with %d pages (%d with the library's own page procedures), %d rounds\n", nPages, nReal,
           kRounds);
    printf("  host sheet:          %8.2f ms per open and close\n", tHost * 1000 / kRounds);
    printf("  bare PropertySheetW: %8.2f ms per open and close\n", tBare * 1000 / kRounds);
    printf("  ratio:               %8.2f (goal: 1.50 or less)\n", tBare > 0 ? tHost / tBare : 0.0);
    if (hTemplates)
        FreeLibrary(hTemplates);
    FreeLibrary(hHost);
    ClosePrinter(hPrinter);
    RemoveDemoPrinter(kPrinter);
    return 0;
}
