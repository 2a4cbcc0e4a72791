// Pictures of the preview tests, and PNG files of them to look at.
#include "tests/preview/render.h"

#include <wincodec.h>

namespace preview_test {

// Gives the tests a bitmap that GDI can draw into and that code can read straight from memory. The
// constructor selects a 32-bit DIB section into a memory DC and fills it; the negative height puts
// row 0 at the top, so y * cx + x finds a pixel. Count and Box scan it for an id, and SavePng
// writes the same memory to a file.
Picture::Picture(int w, int h, COLORREF fill) : cx(w), cy(h) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    HDC screen = GetDC(NULL);
    hdc = CreateCompatibleDC(screen);
    ReleaseDC(NULL, screen);
    hbm = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, (void**)&px, NULL, 0);
    hOld = SelectObject(hdc, hbm);
    RECT r = {0, 0, w, h};
    HBRUSH b = CreateSolidBrush(fill);
    FillRect(hdc, &r, b);
    DeleteObject(b);
}

Picture::~Picture() {
    // A bitmap can't be deleted while it is selected into a DC, so the old one goes back first.
    // The memory behind px goes with hbm.
    SelectObject(hdc, hOld);
    DeleteObject(hbm);
    DeleteDC(hdc);
}

COLORREF Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= cx || y >= cy) return CLR_INVALID;
    // GDI may batch drawing calls, so without the flush px could still show the state before the
    // last ones.
    GdiFlush();
    DWORD v = px[y * cx + x];
    // A DIB pixel is 0x00RRGGBB but a COLORREF is 0x00BBGGRR: 0x00112233 comes back as 0x00332211.
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int Picture::Count(int id) const {
    int n = 0;
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            if (IdAt(x, y) == id) n++;
    return n;
}

RECT Picture::Box(int id) const {
    // Starts inside out so that the first match sets all four edges. Right and bottom are
    // exclusive: a single match at (5, 7) gives {5, 7, 6, 8}.
    RECT r = {cx, cy, -1, -1};
    for (int y = 0; y < cy; y++)
        for (int x = 0; x < cx; x++)
            if (IdAt(x, y) == id) {
                if (x < r.left) r.left = x;
                if (y < r.top) r.top = y;
                if (x + 1 > r.right) r.right = x + 1;
                if (y + 1 > r.bottom) r.bottom = y + 1;
            }
    if (r.right < 0) SetRectEmpty(&r);
    return r;
}

bool Picture::SavePng(const std::wstring& path) const {
    GdiFlush();
    CoInitialize(NULL);
    IWICImagingFactory* f = NULL;
    IWICBitmapEncoder* enc = NULL;
    IWICBitmapFrameEncode* frame = NULL;
    IWICStream* stream = NULL;
    bool ok = false;
    // The chain stops at the first failure, leaving later pointers NULL for the releases below.
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory, (void**)&f)) &&
        SUCCEEDED(f->CreateStream(&stream)) && SUCCEEDED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) &&
        SUCCEEDED(f->CreateEncoder(GUID_ContainerFormatPng, NULL, &enc)) &&
        SUCCEEDED(enc->Initialize(stream, WICBitmapEncoderNoCache)) && SUCCEEDED(enc->CreateNewFrame(&frame, NULL)) &&
        SUCCEEDED(frame->Initialize(NULL)) && SUCCEEDED(frame->SetSize(cx, cy))) {
        WICPixelFormatGUID fmt = GUID_WICPixelFormat32bppBGR;
        ok = SUCCEEDED(frame->SetPixelFormat(&fmt)) &&
             SUCCEEDED(frame->WritePixels(cy, cx * 4, cx * cy * 4, (BYTE*)px)) && SUCCEEDED(frame->Commit()) &&
             SUCCEEDED(enc->Commit());
    }
    if (frame) frame->Release();
    if (enc) enc->Release();
    if (stream) stream->Release();
    if (f) f->Release();
    CoUninitialize();
    return ok;
}

std::wstring PngDir(void) {
    wchar_t buf[MAX_PATH];
    DWORD n = GetEnvironmentVariableW(L"ZQ_PREVIEW_PNG_DIR", buf, MAX_PATH);
    // If the buffer is too small the call returns the size needed, not a length, so such a value
    // counts as no directory, like an unset variable.
    return n && n < MAX_PATH ? std::wstring(buf) : std::wstring();
}

}  // namespace preview_test
