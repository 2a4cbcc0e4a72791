// What the tests of the Quality, Version and Other pages share: a printer
// of the host stand-in per font library, user actions on a page, the next
// dialog a button opens, and PSM_CHANGED counted.
#pragma once
#include <windows.h>
#include <prsht.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace qualitypage_test {

struct Printer {
    rig::StagedFolder folder;
    rig::TestPrinter printer;
    rig::HostModule host;
    Printer(const wchar_t* name, unsigned siblings, const wchar_t* driver = nullptr)
        : folder(rig::kAllOurs | rig::kDevDataHookOnly | siblings), printer(name, folder, driver), host(printer) {}
    // The printer's default devmode, for a test to change before a sheet opens.
    rig::WholeDevmode Default() const;
};

std::wstring Text(HWND page, int id);
bool Checked(HWND page, int id);
bool Enabled(HWND page, int id);
bool Visible(HWND page, int id);
// The option values of an owner-drawn combo or list box whose items are
// option rows, in order; the chosen one, (DWORD)-1 for none.
std::vector<DWORD> Values(HWND page, int id, bool list = false);
DWORD Selected(HWND page, int id, bool list = false);
// A user's choice of the item with a value, a click, typed text; each
// followed by the queue.
void Choose(HWND page, int id, DWORD value, bool list = false);
void Click(HWND page, int id);
void Type(HWND page, int id, const wchar_t* text);

// Runs fn inside the next top-level dialog this thread opens while it
// lives, then cancels the dialog if fn left it open.
struct NextDialog {
    explicit NextDialog(std::function<void(HWND)> fn);
    ~NextDialog();
    bool ran = false;
};

// PSM_CHANGED messages the sheet receives while it lives.
struct ChangeCounter {
    HWND sheet;
    WNDPROC old = NULL;
    int count = 0;
    explicit ChangeCounter(HWND h);
    ~ChangeCounter();
};

}  // namespace qualitypage_test
