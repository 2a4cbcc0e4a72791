// A document plug-in sheet's page context around the default private
// devmode, as the host hands it to a page, and the Layout page's dialogs
// opened on it from the real templates: the test's actions run inside the
// dialog once it is up, message boxes are answered by the library's seam.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/records/hostplugin.h"
#include "core/sheet/sheetctx.h"
#include "tests/support/rig.h"

namespace layoutdlgs_test {

template <typename T> struct Zeroed {
    T* p = (T*)calloc(1, sizeof(T));
    ~Zeroed() { free(p); }
    Zeroed() = default;
    Zeroed(const Zeroed&) = delete;
    Zeroed& operator=(const Zeroed&) = delete;
};

// The library attached once per test program from a staged folder, with
// the siblings beyond our own that the program needs (rig::Sibling bits).
// A model given replaces the folder's description file.
void AttachLibrary(unsigned extraSiblings = 0, const std::vector<uint8_t>* pModel = nullptr);
void DetachLibrary();

struct DocSheet {
    Zeroed<HOSTUIBLOCK> ui;
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    Zeroed<OEMDEV> dev;
    PAGECTX ctx = {};
    DocSheet();
    OEMDEV& Dev() { return *dev.p; }
    void NoPermission() { uips.dwFlags |= DM_NOPERMISSION; }
};

// Opens a dialog through its launcher; fn runs inside it once it is shown.
// The dialog must be ended by fn (OK, Cancel) or the result is Cancel.
typedef INT_PTR (*PFN_LAUNCHER)(HWND, LPARAM);
INT_PTR RunDialog(PFN_LAUNCHER launcher, DocSheet& sheet, std::function<void(HWND)> fn);
// The same for the next dialog of this thread that anything opens (a page's
// button) while the guard lives.
struct NextDialog {
    explicit NextDialog(std::function<void(HWND)> fn);
    ~NextDialog();
    bool ran = false;
};

// Message boxes shown while it lives, answered with OK, texts kept.
struct Boxes {
    std::vector<std::wstring> texts;
    Boxes();
    ~Boxes();
};

// User actions inside a dialog, each followed by the queue.
void Click(HWND dlg, int id);
void Type(HWND dlg, int id, const wchar_t* text);
void Choose(HWND dlg, int comboId, int index);
std::wstring Text(HWND dlg, int id);
bool Checked(HWND dlg, int id);
bool Enabled(HWND dlg, int id);
// The item values of an owner-drawn list, in order.
std::vector<DWORD> ComboValues(HWND dlg, int comboId);
void Spin(HWND dlg, int spinId, int delta);
void Pump();

}  // namespace layoutdlgs_test
