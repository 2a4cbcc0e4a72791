// The Paper page as a user meets it: the host stand-in's own sheet of the
// test printer in one of its three layouts, the library's pages in it, the
// Paper page driven through its controls' messages, message boxes and
// sub-dialogs answered from the test's own thread.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sheet/sheetctx.h"
#include "tests/support/sheetrig.h"

namespace paper_test {

// A zero-filled block of the host's own.
template <typename T> struct Zeroed {
    T* p = (T*)calloc(1, sizeof(T));
    ~Zeroed() { free(p); }
    Zeroed() = default;
    Zeroed(const Zeroed&) = delete;
    Zeroed& operator=(const Zeroed&) = delete;
};

enum SheetKind { kFullUI = rig::kFullUI, kDocPlugIn = rig::kDocPlugin, kPrnPlugIn = rig::kPrnPlugin };

// Message boxes shown while the answerer lives, answered with a chosen button.
struct BoxAnswerer {
    std::vector<std::wstring> texts;
    int answer = IDOK;
    HHOOK hook = NULL;
    BoxAnswerer();
    ~BoxAnswerer();
};

// The test printer of this program and the host stand-in the spooler
// loaded for it, made on first use and kept until the program ends.
struct PaperPrinter {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataHookOnly};
    rig::TestPrinter printer{L"ZQ8170 Paper Page", folder};
    rig::HostModule host{printer};
};
PaperPrinter& SharedPrinter();

struct PaperSheet {
    SheetKind kind;
    bool noPermission = false;               // a user who may not change the settings
    std::function<void(OEMDEV&)> initial;    // changes to the printer's devmode before the sheet opens
    std::unique_ptr<rig::Sheet> sheet;
    HWND page = NULL;

    explicit PaperSheet(SheetKind k = kDocPlugIn);
    ~PaperSheet();
    bool Open();
    PAGECTX* Ctx() const { return GetPageCtxFromWnd(page); }
    // The sheet's private and public devmode as the pages edit them.
    OEMDEV& Dev() const { return *GetCtxOEMDev(Ctx()); }
    DEVMODEW& Pub() const { return *GetCtxPublicDMode(Ctx()); }
    HWND Ctl(int id) const { return GetDlgItem(page, id); }
    // A user's action through the control's own messages, then the queue.
    void SelectByValue(int comboId, DWORD value);
    void Click(int id);
    void Type(int editId, const wchar_t* text);
    bool Apply();   // PSM_APPLY; false when a page refused to be left
    LRESULT KillActive();
    std::wstring Text(int id) const;
    int Checked(int id) const { return (int)SendMessageW(Ctl(id), BM_GETCHECK, 0, 0); }
};

void Pump();

// Runs fn on the next dialog of this thread that has control nCtlId, once
// it is shown.
void OnNextDialog(int nCtlId, std::function<void(HWND)> fn);

}  // namespace paper_test
