// A property sheet around the library's Paper page, as a host builds it:
// the library and its siblings staged, the page made from the real template
// with the library's exported procedure, the sheet data of a chosen kind,
// message boxes and sub-dialogs answered from the test's own thread.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/sheetctx.h"
#include "tests/support/rig.h"

namespace paper_test {

// A zero-filled block of the host's own.
template <typename T> struct Zeroed {
    T* p = (T*)calloc(1, sizeof(T));
    ~Zeroed() { free(p); }
    Zeroed() = default;
    Zeroed(const Zeroed&) = delete;
    Zeroed& operator=(const Zeroed&) = delete;
};

enum SheetKind { kFullUI, kDocPlugIn, kPrnPlugIn };

// Message boxes shown while the answerer lives, answered with a chosen button.
struct BoxAnswerer {
    std::vector<std::wstring> texts;
    int answer = IDOK;
    HHOOK hook = NULL;
    BoxAnswerer();
    ~BoxAnswerer();
};

struct PaperSheet {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataHookOnly};
    rig::LoadedLibrary lib{folder};
    HMODULE templates = NULL;
    SheetKind kind;
    // Full-UI sheet: the devmode with its private part at +224.
    Zeroed<HOSTFULLSHEET> full;
    std::vector<BYTE> fullDevmode;
    // Plug-in sheets.
    Zeroed<HOSTUIBLOCK> ui;
    Zeroed<HOSTPRNSHEET> prn;
    OEMCUIPPARAM cui = {};
    OEMUIPSPARAM uips = {};
    DEVMODEW pub = {};
    Zeroed<OEMDEV> dev;
    PROPSHEETPAGEW psp = {};
    HWND sheet = NULL;
    HWND page = NULL;
    std::function<void(OEMDEV&)> initial;   // changes to the default devmode before the sheet opens

    explicit PaperSheet(SheetKind k = kDocPlugIn);
    ~PaperSheet();
    bool Open();
    OEMDEV& Dev();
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
