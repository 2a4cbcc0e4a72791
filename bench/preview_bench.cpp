// Reports the time of one repaint of the document page's preview with every
// layer on (four-up, duplex, staples, punch holes, watermark, overlay), and
// how many GDI objects the process holds before and after 1,000 repaints.
// The library's start-up runs against the build's driver folder, so the
// real image library is drawn from.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "framework/framework.h"
#include "exports/startup.h"
#include "framework/preview/preview.h"

namespace {

constexpr int REPAINTS = 1000;
constexpr int BOX_W = 224, BOX_H = 192;

double NowMs() {
    static LARGE_INTEGER freq;
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

std::wstring WinPath(const char* unixPath) {
    std::wstring out = L"Z:";
    for (const char* p = unixPath; *p; ++p) out += (*p == '/') ? L'\\' : (wchar_t)(unsigned char)*p;
    return out;
}

}  // namespace

int main() {
    std::wstring lib = WinPath(DRIVER_DIR) + L"\\WUDX4QEU.DLL";
    HMODULE h = LoadLibraryExW(lib.c_str(), NULL, 0);
    if (!h) {
        fprintf(stderr, "cannot load %ls\n", lib.c_str());
        return 1;
    }
    LibraryAttach(h);
    if (!GetImgResInst()) {
        fprintf(stderr, "no image library beside %ls\n", lib.c_str());
        return 1;
    }
    // A plug-in document sheet as the host builds it.
    HOSTUIBLOCK* ui = (HOSTUIBLOCK*)calloc(1, sizeof(HOSTUIBLOCK));
    OEMDEV* dev = (OEMDEV*)calloc(1, sizeof(OEMDEV));
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    ui->byLayout = 1;
    ui->byKind = SHEETKIND_DOCUMENT;
    ui->pOEMCUIPParam = &cui;
    ui->pOEMUIPSParam = &uips;
    cui.pPublicDM = &pub;
    uips.pOEMDM = dev;
    PAGECTX ctx = {};
    ctx.dwSize = sizeof(ctx);
    ctx.lParam = (LPARAM)ui;
    *dev = g_DefaultOEMDev;
    dev->nOrientation = 2;
    dev->bNup = 1;
    dev->nNup = 2;
    dev->nPageLayout = 4;
    dev->bNupBorder_ui = 1;
    dev->bPageBorder = 1;
    dev->nDuplex = 2;
    dev->nBinding = 15;
    dev->bStaple = 1;
    dev->nStapleMode = 1;
    dev->bPunch = 1;
    dev->nPunchNum = 2;
    dev->bWmk = 1;
    dev->WmkInfo.nAngle = 30;
    dev->bOverlay = 1;

    HDC screen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(screen);
    HBITMAP hbm = CreateCompatibleBitmap(screen, BOX_W, BOX_H);
    HGDIOBJ old = SelectObject(hdc, hbm);
    RECT item = {0, 0, BOX_W, BOX_H};
    DrawPagePreview(hdc, &item, &ctx);   // warm: fonts and resources found once
    DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    double t0 = NowMs();
    for (int i = 0; i < REPAINTS; i++) DrawPagePreview(hdc, &item, &ctx);
    double t1 = NowMs();
    DWORD gdiAfter = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    printf("preview repaint, every layer on (%d x %d, %d repaints)\n", BOX_W, BOX_H, REPAINTS);
    printf("  time per repaint: %.3f ms\n", (t1 - t0) / REPAINTS);
    printf("  GDI objects before: %lu, after: %lu, left behind: %ld\n", (unsigned long)gdiBefore,
           (unsigned long)gdiAfter, (long)gdiAfter - (long)gdiBefore);
    if (gdiBefore == 0 && gdiAfter == 0)
        printf("  (this system reports no GDI object count: GetGuiResources gives 0)\n");
    SelectObject(hdc, old);
    DeleteObject(hbm);
    DeleteDC(hdc);
    ReleaseDC(NULL, screen);
    free(dev);
    free(ui);
    LibraryDetach();
    FreeLibrary(h);
    return gdiAfter > gdiBefore ? 1 : 0;
}
