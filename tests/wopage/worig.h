// What the watermark/overlay page's tests share: a printer of the host
// stand-in with the simulated devices, the user's stored lists and form
// files written before a sheet opens, user actions on a page, and what the
// page shows.
#pragma once
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/model/modeldesc.h"
#include "core/records/devmoderecs.h"
#include "resources/templates/ctlids.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"

namespace wopage_test {

extern const wchar_t kMaker[];

struct Printer {
    rig::StagedFolder folder;
    rig::TestPrinter printer;
    rig::HostModule host;
    explicit Printer(const wchar_t* name, unsigned extra = 0)
        : folder(rig::kAllOurs | rig::kDevDataFull | rig::kWebClientFull | extra), printer(name, folder),
          host(printer) {}
    rig::WholeDevmode Default() const;
    // The printer's public list holds the built-in watermarks; the user's
    // private, order and form lists are gone.
    void ResetLists() const;
    // The user's key of this printer's lists.
    std::wstring UserKey() const;
    void SetFormFiles(const std::vector<std::wstring>& paths) const;
    DWORD StoredFormCount() const;
    void AddPrivateWMark(const wchar_t* title, const wchar_t* text) const;
};

// A form file of kind 1 with an 8-bit form name, in dir; its path.
std::wstring WriteFormFile(const std::wstring& dir, const wchar_t* name, const char* formName);

std::wstring Text(HWND page, int id);
bool Checked(HWND page, int id);
bool Enabled(HWND page, int id);
bool Visible(HWND page, int id);
// An information icon the constraint checker shows: placed and enabled.
bool IconShown(HWND page, int id);
std::vector<DWORD> Values(HWND page, int id);
DWORD Selected(HWND page, int id);
std::vector<std::wstring> Items(HWND page, int id);
void Choose(HWND page, int id, DWORD value);
void Click(HWND page, int id);
void SelectItem(HWND page, int id, int index);

// PSM_CHANGED messages the sheet receives while it lives.
struct ChangeCounter {
    HWND sheet;
    WNDPROC old = NULL;
    int count = 0;
    explicit ChangeCounter(HWND h);
    ~ChangeCounter();
};

}  // namespace wopage_test
