// Drawing the preview of a chosen devmode: the library's start-up run
// against a staged driver folder (with the real or the id-coded image
// library), a document sheet, and a 32-bit DIB section to draw into.
#pragma once
#include <windows.h>
#include <string>

#include "core/devmode/defdevmode.h"
#include "resources/images/idcolour.h"
#include "tests/preview/sheet.h"
#include "tests/support/rig.h"
#include "exports/startup.h"

namespace preview_test {

// Start-up of the library linked into the test, against a staged folder.
struct Attached {
    rig::StagedFolder folder;
    HMODULE staged = NULL;
    explicit Attached(unsigned siblings) : folder(siblings) {
        staged = LoadLibraryExW(folder.Path(L"WUDX4QEU.DLL").c_str(), NULL, 0);
        LibraryAttach(staged);
    }
    ~Attached() {
        LibraryDetach();
        if (staged) FreeLibrary(staged);
    }
};

// A top-down 32-bit picture of the item's size.
struct Picture {
    int cx = 0, cy = 0;
    HDC hdc = NULL;
    HBITMAP hbm = NULL;
    HGDIOBJ hOld = NULL;
    DWORD* px = NULL;
    Picture(int w, int h, COLORREF fill = RGB(255, 255, 255));
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    COLORREF At(int x, int y) const;
    int IdAt(int x, int y) const { return IdOfColour(At(x, y)); }
    // How many pixels show an id.
    int Count(int id) const;
    // The bounding box of the pixels showing an id (empty when none).
    RECT Box(int id) const;
    bool SavePng(const std::wstring& path) const;
};

// The directory the picture tests write PNG files into, or empty: taken
// from ZQ_PREVIEW_PNG_DIR.
std::wstring PngDir(void);

}  // namespace preview_test
