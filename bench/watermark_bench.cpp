// Reports the time the watermark edit dialog takes to redraw its preview
// after one keystroke in the text field (the field's change stored, the
// preview painted), against the goal of 5 ms; exits 1 above it. The
// library's start-up runs against the build's driver folder and the dialog
// comes from its real template on a document sheet's page context.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/inplacelists.h"
#include "core/records/hostplugin.h"
#include "exports/startup.h"
#include "framework/framework.h"
#include "lists/sheetlists.h"
#include "pages/watermark/watermarkdlg.h"
#include "resources/templates/ctlids.h"

namespace {

constexpr int ROUNDS = 200;
constexpr double GOAL_MS = 5.0;

// The counter frequency is asked for once and kept, as it does not change while the system runs.
// Ticks are scaled to milliseconds before the division, in double: 25,000 ticks at 10,000,000 per
// second give 2.5.
double NowMs() {
    static LARGE_INTEGER freq;
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

// Maps an absolute Unix path onto Wine's Z: drive: "/a/b" becomes "Z:\a\b". Bytes are widened one
// by one, so only plain ASCII paths come out right.
std::wstring WinPath(const char* unixPath) {
    std::wstring out = L"Z:";
    for (const char* p = unixPath; *p; ++p) out += (*p == '/') ? L'\\' : (wchar_t)(unsigned char)*p;
    return out;
}

// Empties this thread's message queue and returns at once; it does not wait for messages still to
// come.
void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A document plug-in sheet's blocks as the host hands them to a page.
struct DocSheet {
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMDEV* dev = (OEMDEV*)calloc(1, sizeof(OEMDEV));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    PAGECTX ctx = {};
    // The blocks point at each other and at members of this object, so a DocSheet must not be
    // copied or moved, and it must outlive the dialog that gets ctx.
    DocSheet() {
        *dev = g_DefaultOEMDev;
        ui->byLayout = 1;
        ui->byKind = SHEETKIND_DOCUMENT;
        ui->pOEMCUIPParam = &cui;
        ui->pOEMUIPSParam = &uips;
        cui.cbSize = sizeof(cui);
        cui.pPublicDM = &pub;
        uips.cbSize = sizeof(uips);
        uips.pOEMDM = dev;
        pub.dmSize = sizeof(pub);
        ctx.dwSize = sizeof(ctx);
        ctx.lParam = (LPARAM)ui;
    }
    ~DocSheet() {
        free(dev);
        free(ui);
    }
};

}  // namespace

int main() {
    std::wstring lib = WinPath(DRIVER_DIR) + L"\\WUDX4QEU.DLL";
    HMODULE h = LoadLibraryExW(lib.c_str(), NULL, 0);
    if (!h) {
        fprintf(stderr, "cannot load %ls\n", lib.c_str());
        return 1;
    }
    ResetDefaultOEMDev();
    LibraryAttach(h);
    if (!GetDlgResInst()) {
        fprintf(stderr, "no template library beside %ls\n", lib.c_str());
        return 1;
    }
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);

    DocSheet s;
    PRESETCTXLISTS* L = GetCtxPresetLists(&s.ctx);
    // The lists hang on the context but the bench owns both blocks: they are freed at the end of
    // main, after the dialog is destroyed. LPTR leaves the unused entries zero.
    L->pPrivateWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PRIVATE_WMARKS * sizeof(WMINFO));
    L->pWMarkOrder = (WMORDER*)LocalAlloc(LPTR, SHEET_WMARK_ORDER * sizeof(WMORDER));
    WMINFO w = g_NewWMarkTemplate;
    lstrcpyW(w.szWmkTitle, L"Bench");
    lstrcpyW(w.szWmkStr, L"Confidential");
    lstrcpyW(w.szFontName, L"DejaVu Sans");
    w.wSize = 96;
    w.nAngle = 30;
    w.wFrame = WM_Square;
    L->pPrivateWMarks[0] = w;
    L->nPrivateWMarks = 1;
    // The order entry refers to the private watermark by its title, so both names must stay the
    // same.
    L->pWMarkOrder[0].bPublic = 0;
    lstrcpyW(L->pWMarkOrder[0].szName, L"Bench");
    L->nWMarkOrder = 1;
    s.dev->WmkInfo = w;

    HWND dlg = CreateDialogParamW(GetDlgResInst(), MAKEINTRESOURCEW(IDD_WATERMARK), NULL, WatermarkDlgProc,
                                  (LPARAM)&s.ctx);
    if (!dlg) {
        fprintf(stderr, "the dialog did not open\n");
        return 1;
    }
    // The first full paint is done here, before the clock starts, so the rounds measure only
    // redraws.
    ShowWindow(dlg, SW_SHOWNOACTIVATE);
    UpdateWindow(dlg);
    Pump();
    HWND text = GetDlgItem(dlg, IDC_WMD_TEXT_EDIT), preview = GetDlgItem(dlg, IDC_WMD_PREVIEW);
    std::vector<double> times;
    for (int r = 0; r < ROUNDS; r++) {
        // Round 0 drops the last letter and round 1 puts it back, so the text differs from the
        // previous one in each round.
        const wchar_t* t = r % 2 ? L"Confidential" : L"Confidentia";   // one character typed or removed
        double t0 = NowMs();
        SetWindowTextW(text, t);
        // UpdateWindow paints now instead of waiting for the message loop, and GdiFlush sends the
        // batched drawing calls, so both fall inside the measured time.
        UpdateWindow(preview);
        GdiFlush();
        times.push_back(NowMs() - t0);
        Pump();
    }
    DestroyWindow(dlg);
    Pump();
    std::sort(times.begin(), times.end());
    // After the sort, index 100 of the 200 times is the upper of the two middle values.
    double median = times[times.size() / 2];
    printf("watermark preview after one keystroke: %.3f ms median (best %.3f ms over %d), goal under %.0f ms\n",
           median, times.front(), ROUNDS, GOAL_MS);
    LocalFree(L->pPrivateWMarks);
    LocalFree(L->pWMarkOrder);
    LibraryDetach();
    FreeLibrary(h);
    return median > GOAL_MS ? 1 : 0;
}
