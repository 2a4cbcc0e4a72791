// Reports the time the colour-matching pane takes to redraw its three
// sample pictures after one slider step (brightness, contrast and
// saturation each one step from zero), against the goal of 3 ms. The
// library's start-up runs against the build's driver folder, so the real
// image library is drawn from.
#include <windows.h>

#include <cstdio>
#include <string>

#include "exports/startup.h"
#include "framework/framework.h"
#include "pages/quality/colorpanes.h"

namespace {

constexpr int ROUNDS = 200;
constexpr int SAMPLE_W = 100, SAMPLE_H = 54;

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
    // The pane's three sample controls on a screen-compatible surface.
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bm = CreateCompatibleBitmap(screen, SAMPLE_W * 3, SAMPLE_H);
    HGDIOBJ old = SelectObject(dc, bm);
    const int kPicture[3][2] = {{485, 486}, {489, 490}, {487, 488}};
    double best = 1e9, total = 0;
    for (int r = 0; r < ROUNDS; r++) {
        int step = 11 * (r % 2 ? 1 : -1);   // one step of -9..9 is 11 %
        double t0 = NowMs();
        for (int i = 0; i < 3; i++) {
            RECT rc = {i * SAMPLE_W, 0, (i + 1) * SAMPLE_W, SAMPLE_H};
            FillRect(dc, &rc, (HBRUSH)(COLOR_BTNFACE + 1));
            DrawColorSample(dc, &rc, kPicture[i][0], kPicture[i][1], i == 0 ? step : 0, i == 1 ? step : 0,
                            i == 2 ? step : 0);
        }
        GdiFlush();
        double t = NowMs() - t0;
        total += t;
        if (t < best) best = t;
    }
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
    printf("three sample pictures after one slider step: %.3f ms (mean %.3f ms over %d), goal under 3 ms\n", best,
           total / ROUNDS, ROUNDS);
    LibraryDetach();
    FreeLibrary(h);
    return 0;
}
