// The overlay dialogs on a document plug-in sheet's page context whose
// printer is a real test printer: its port answers with the address of a
// simulated device, its forms are stored under the user's key, and the
// form files are real files of the test's own folder.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstdint>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "lists/formlists.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/scenarios.h"
#include "tests/support/testprinter.h"

namespace overlaydlgs_test {

using namespace layoutdlgs_test;

extern const wchar_t kPrinter[];

// A form file's bytes: the 96-byte header and, for kind 2, the extension.
std::vector<uint8_t> FormFile(WORD kind, const char* name8, const wchar_t* nameW, DWORD width, DWORD length,
                              short color, short orientation, WORD dpi);

struct OverlayDlgs : ::testing::Test {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static HMODULE staged;
    static std::wstring monitorKey;
    rig::DeviceScenarios scn;
    std::wstring dir;
    DocSheet s;
    DWORD savedDlgType = 0, savedMgrType = 0;
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;
    // The model's two ways of keeping forms; the sheet's list of that kind,
    // loaded from the user's store.
    void FormFiles();
    void DeviceForms(DWORD mgrType = 1);
    void LoadList();
    void* List() { return GetCtxPageData(&s.ctx)->pOvlFormList; }
    OVLSHEETSTATE* State() { return GetOvlSheetState(&s.ctx); }
    // The device the printer's port names.
    void Device(const wchar_t* address);
    std::wstring WriteForm(const wchar_t* name, const std::vector<uint8_t>& bytes);
    std::wstring UserKey() const;
    std::wstring StoredValue(const wchar_t* name) const;
    DWORD StoredCount() const;
    void StoreText(const wchar_t* name, const std::wstring& value) const;
    void StoreCount(DWORD n) const;
};

// Message boxes answered with one button, their texts kept.
struct Answer {
    explicit Answer(int button);
    ~Answer();
    std::vector<std::wstring> texts;
    int button;
};

std::wstring ListText(HWND dlg, int id, int item);
int ListCount(HWND dlg, int id);
void SelectListItem(HWND dlg, int id, int item);
int RowCount(HWND dlg, int id);
std::wstring RowText(HWND dlg, int id, int item, int col);
void SelectRow(HWND dlg, int id, int item);
int ComboIndexOf(HWND dlg, int id, DWORD value);
std::string Narrow(const std::wstring& w);

}  // namespace overlaydlgs_test
