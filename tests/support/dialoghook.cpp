// Actions run inside the next top-level dialog of this thread (not a
// property sheet, not a page), from a timer of the dialog's own loop.
#include "tests/support/dialoghook.h"

#include <prsht.h>

namespace rig {

static std::function<void(HWND)> s_actions;
static NextDialog* s_next;
static HHOOK s_hook;
constexpr UINT_PTR ACTION_TIMER = 0x7E58;

static void CALLBACK RunActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    // A timer set this way repeats, and the actions may pump messages for longer than its
    // interval, so it is stopped before they run.
    KillTimer(hw, id);
    std::function<void(HWND)> fn = s_actions;
    // Emptied before the call, so a dialog that the actions open themselves finds nothing to run
    // and gets no timer.
    s_actions = nullptr;
    if (s_next)
        s_next->ran = true;
    if (fn)
        fn(hw);
    if (IsWindow(hw))
        PostMessageW(hw, WM_COMMAND, IDCANCEL, 0);
}

static LRESULT CALLBACK DialogInitHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)lParam;
    // This hook type is called after the window procedure has returned, so the dialog's own
    // initialisation is complete by now.
    if (nCode == HC_ACTION && p && p->message == WM_INITDIALOG && s_actions) {
        wchar_t cls[32] = {0};
        GetClassNameW(p->hwnd, cls, 32);
        BOOL bChild = (GetWindowLongW(p->hwnd, GWL_STYLE) & WS_CHILD) != 0;
        // Only a property sheet answers this message with a tab control, and its pages fail the
        // child test.
        if (lstrcmpW(cls, L"#32770") == 0 && !bChild && !SendMessageW(p->hwnd, PSM_GETTABCONTROL, 0, 0))
            SetTimer(p->hwnd, ACTION_TIMER, 10, RunActions);
    }
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

NextDialog::NextDialog(std::function<void(HWND)> fn)
{
    s_next = this;
    s_actions = fn;
    s_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, DialogInitHook, NULL, GetCurrentThreadId());
}

NextDialog::~NextDialog()
{
    UnhookWindowsHookEx(s_hook);
    s_hook = NULL;
    s_actions = nullptr;
    s_next = NULL;
}

}  // namespace rig
