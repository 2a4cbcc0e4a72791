// Preset benchmark: the host's document sheet opened (its first page
// created, which builds the preset list) and closed with 30 shared ("Default"
// and 29 stored) and 20 private presets, each with full lists, against the
// same sheet with no stored presets; and one recall, from the selection of a
// preset to the page's controls read again and repainted. Goals: the ratio
// under 1.25, a recall under 20 ms.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <cstdio>
#include <string>
#include <vector>

#include "core/model/modeldesc.h"
#include "core/sheet/sheetctx.h"
#include "resources/templates/ctlids.h"
#include "settings/easysetapply.h"
#include "settings/easysetstore.h"
#include "sim/host/install.h"

typedef void* (WINAPI* PFN_OpenSheet)(int, const WCHAR*, const DEVMODEW*, BOOL);
typedef const PROPSHEETPAGEW* (WINAPI* PFN_GetSheetPages)(void*, int*);
typedef void (WINAPI* PFN_CloseSheet)(void*);

static const WCHAR kPrinter[] = L"ZQ8170 Preset Bench";
static const WCHAR kBarePrinter[] = L"ZQ8170 Preset Bench Bare";   // no stored presets
static const WCHAR kDriver[] = L"ZQ8170 Preset Bench Driver";

static void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

static double Now()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)f.QuadPart;
}

static HWND ShowSheet(const PROPSHEETPAGEW* pPages, int nPages, std::vector<HPROPSHEETPAGE>* pHandles)
{
    for (int i = 0; i < nPages; i++)
        pHandles->push_back(CreatePropertySheetPageW(&pPages[i]));
    PROPSHEETHEADERW hdr = {};
    hdr.dwSize = sizeof(hdr);
    hdr.dwFlags = PSH_MODELESS;
    hdr.pszCaption = L"Bench";
    hdr.nPages = (UINT)pHandles->size();
    hdr.phpage = pHandles->data();
    HWND h = (HWND)PropertySheetW(&hdr);
    Pump();
    return h;
}

// Each preset carries the sheet's devmode with its own paper, orientation,
// copies, two-sided printing and pages per sheet, so that every recall
// changes what the page shows; the built-in watermarks and the per-page
// lists travel with it, and its comment is of full length.
static void FillStores(const WCHAR* pszPrinter, int nShared, int nPrivate, const OEMDEV* pBase)
{
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    HANDLE h = NULL;
    OpenPrinterW((LPWSTR)pszPrinter, &h, &pd);
    EASYSETLIST* shared = NewEasySetList();
    EASYSETLIST* mine = NewEasySetList();
    static const SHORT kPapers[] = {9, 8, 1, 5};
    std::wstring comment(255, L'c');
    for (int i = 0; i < nShared + nPrivate; i++) {
        OEMDEV dev = *pBase;
        dev.nPaperSize = kPapers[i % 4];
        dev.nOrientation = (BYTE)(1 + i % 2);
        dev.nCopies = (WORD)(1 + i % 5);
        dev.nDuplex = (BYTE)(1 + i % 3 / 2);
        dev.bNup = (BYTE)(i % 3 == 1);
        dev.nNup = (BYTE)(i % 3 == 1 ? 2 : dev.nNup);
        EASYSETREC* rec = CreateEasySetRec((L"Preset " + std::to_wstring(i)).c_str(), comment.c_str(),
                                           &g_EasySetRecallFlags, 0, 0, 0, h, pszPrinter, &dev, NULL);
        if (rec)
            AppendEasySet(i < nShared ? shared : mine, rec, i >= nShared);
    }
    SaveSharedEasySets(shared, h);
    SavePrivateEasySets(mine, g_VendorName, pszPrinter, kDriver);
    FreeEasySetList(shared);
    FreeEasySetList(mine);
    ClosePrinter(h);
}

int wmain()
{
    InitCommonControls();
    WCHAR here[MAX_PATH];
    DWORD n = GetModuleFileNameW(NULL, here, MAX_PATH);
    while (n > 0 && here[n - 1] != L'\\')
        n--;
    here[n] = 0;
    if (!InstallBuiltPrinter(here, kPrinter, kDriver) || !InstallBuiltPrinter(here, kBarePrinter, kDriver)) {
        printf("installing the bench printer failed: build the project first (error %lu)\n", GetLastError());
        return 1;
    }
    HANDLE hPrinter = NULL;
    BYTE buf[4096];
    DWORD cb = 0;
    HMODULE hHost = NULL;
    if (OpenPrinterW((LPWSTR)kPrinter, &hPrinter, NULL) && GetPrinterDriverW(hPrinter, NULL, 2, buf, sizeof(buf), &cb))
        hHost = LoadLibraryW(((DRIVER_INFO_2W*)buf)->pConfigFile);
    auto openSheet = hHost ? (PFN_OpenSheet)(void*)GetProcAddress(hHost, "HostOpenSheet") : NULL;
    auto getPages = hHost ? (PFN_GetSheetPages)(void*)GetProcAddress(hHost, "HostGetSheetPages") : NULL;
    auto closeSheet = hHost ? (PFN_CloseSheet)(void*)GetProcAddress(hHost, "HostCloseSheet") : NULL;
    if (!openSheet || !getPages || !closeSheet) {
        printf("the host stand-in could not be loaded\n");
        return 1;
    }
    const int kRounds = 20;
    // The presets are made from the devmode a new sheet holds.
    OEMDEV base = {};
    {
        void* sheet = openSheet(1, kPrinter, NULL, FALSE);
        int nPages = 0;
        const PROPSHEETPAGEW* pPages = getPages(sheet, &nPages);
        std::vector<HPROPSHEETPAGE> handles;
        HWND h = ShowSheet(pPages, nPages, &handles);
        HWND page = h ? (HWND)SendMessageW(h, PSM_INDEXTOHWND, 0, 0) : NULL;
        const OEMDEV* pDev = page ? GetCtxOEMDev(GetPageCtxFromWnd(page)) : NULL;
        if (pDev)
            base = *pDev;
        if (h)
            DestroyWindow(h);
        Pump();
        closeSheet(sheet);
        if (!pDev) {
            printf("the document sheet did not open\n");
            return 1;
        }
    }
    // The two printers' sheets in turn, so that both see the same load of
    // the machine.
    double tOpen[2] = {0, 0};
    FillStores(kBarePrinter, 0, 0, &base);
    FillStores(kPrinter, 29, 20, &base);
    for (int r = 0; r < kRounds + 1; r++) {
        for (int withPresets = 0; withPresets < 2; withPresets++) {
            double t0 = Now();
            void* sheet = openSheet(1, withPresets ? kPrinter : kBarePrinter, NULL, FALSE);
            int nPages = 0;
            const PROPSHEETPAGEW* pPages = getPages(sheet, &nPages);
            std::vector<HPROPSHEETPAGE> handles;
            HWND h = ShowSheet(pPages, nPages, &handles);
            if (h)
                DestroyWindow(h);
            Pump();
            closeSheet(sheet);
            if (r > 0)
                tOpen[withPresets] += Now() - t0;
        }
    }
    // One recall on the open sheet with the stored presets.
    void* sheet = openSheet(1, kPrinter, NULL, FALSE);
    int nPages = 0;
    const PROPSHEETPAGEW* pPages = getPages(sheet, &nPages);
    std::vector<HPROPSHEETPAGE> handles;
    HWND h = ShowSheet(pPages, nPages, &handles);
    HWND page = h ? (HWND)SendMessageW(h, PSM_INDEXTOHWND, 0, 0) : NULL;
    HWND combo = page ? GetDlgItem(page, IDC_PRESET_COMBO) : NULL;
    double tRecall = 0;
    int nRecalls = 0;
    // Shared and private presets in turn, each unlike the one before.
    int nItems = combo ? (int)SendMessageW(combo, CB_GETCOUNT, 0, 0) : 0;
    for (int r = 0; nItems > 1 && r < kRounds; r++) {
        SendMessageW(combo, CB_SETCURSEL, 1 + (r * 7) % (nItems - 1), 0);
        double t0 = Now();
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PRESET_COMBO, CBN_SELENDOK), (LPARAM)combo);
        Pump();
        tRecall += Now() - t0;
        nRecalls++;
    }
    // The page's own re-read of its controls, which every recall ends with.
    double tReread = 0;
    for (int r = 0; page && r < kRounds; r++) {
        NMHDR nm = {NULL, 0, (UINT)PSN_SETACTIVE};
        double t0 = Now();
        SendMessageW(page, WM_NOTIFY, 0, (LPARAM)&nm);
        Pump();
        tReread += Now() - t0;
    }
    if (h)
        DestroyWindow(h);
    Pump();
    closeSheet(sheet);
    FillStores(kPrinter, 0, 0, &base);
    double ratio = tOpen[0] > 0 ? tOpen[1] / tOpen[0] : 0;
    double recallMs = nRecalls ? tRecall * 1000 / nRecalls : 0;
    printf("sheet open and close: %.2f ms with 30 shared and 20 private presets, %.2f ms without; ratio %.2f (goal under 1.25)\n",
           tOpen[1] * 1000 / kRounds, tOpen[0] * 1000 / kRounds, ratio);
    printf("one recall: %.2f ms (goal under 20 ms), of which the page's own re-read of its controls %.2f ms\n",
           recallMs, tReread * 1000 / kRounds);
    ClosePrinter(hPrinter);
    RemoveDemoPrinter(kPrinter);
    RemoveDemoPrinter(kBarePrinter);
    return ratio > 0 && ratio < 1.25 && recallMs < 20 ? 0 : 1;
}
