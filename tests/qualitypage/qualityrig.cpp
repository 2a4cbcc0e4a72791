/*
 * Turns a test's user actions into window messages and watches what they set off. Choose looks its
 * item up through Values and sends the notification a real choice would cause. NextDialog hooks
 * the thread, and a timer on the new dialog runs the test's function inside that dialog's message
 * loop. ChangeCounter subclasses the sheet window. Both keep their state in file statics, so only
 * one of each may live at a time.
 */
#include "tests/qualitypage/qualityrig.h"

namespace qualitypage_test {

rig::WholeDevmode Printer::Default() const
{
    rig::WholeDevmode d = {};
    DocumentPropertiesW(NULL, printer.hPrinter, (LPWSTR)printer.name.c_str(), &d.dm, NULL, DM_OUT_BUFFER);
    return d;
}

std::wstring Text(HWND page, int id)
{
    wchar_t buf[512] = {0};
    GetWindowTextW(GetDlgItem(page, id), buf, 512);
    return buf;
}

bool Checked(HWND page, int id) { return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
bool Visible(HWND page, int id)
{
    // Reads the control's own style bit, because IsWindowVisible would also be false whenever a
    // parent window is hidden.
    return (GetWindowLongW(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::vector<DWORD> Values(HWND page, int id, bool list)
{
    std::vector<DWORD> v;
    UINT count = list ? LB_GETCOUNT : CB_GETCOUNT, data = list ? LB_GETITEMDATA : CB_GETITEMDATA;
    int n = (int)SendDlgItemMessageW(page, id, count, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendDlgItemMessageW(page, id, data, i, 0);
        // An item without a row, or a failed query returning -1, gives (DWORD)-1 and is not
        // dereferenced.
        v.push_back(r && r != -1 ? ((const OPTROWHDR*)r)->dwValue : (DWORD)-1);
    }
    return v;
}

DWORD Selected(HWND page, int id, bool list)
{
    int i = (int)SendDlgItemMessageW(page, id, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    std::vector<DWORD> v = Values(page, id, list);
    return i < 0 || i >= (int)v.size() ? (DWORD)-1 : v[i];
}

void Choose(HWND page, int id, DWORD value, bool list)
{
    std::vector<DWORD> v = Values(page, id, list);
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i] != value)
            continue;
        HWND h = GetDlgItem(page, id);
        SendMessageW(h, list ? LB_SETCURSEL : CB_SETCURSEL, i, 0);
        // Setting the selection by message does not notify the parent, so the page is told here.
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, list ? LBN_SELCHANGE : CBN_SELENDOK), (LPARAM)h);
        rig::Pump();
        return;
    }
    ADD_FAILURE() << "control " << id << " has no item of value " << value;
}

void Click(HWND page, int id)
{
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
    rig::Pump();
}

void Type(HWND page, int id, const wchar_t* text)
{
    SetWindowTextW(GetDlgItem(page, id), text);
    rig::Pump();
}

static std::function<void(HWND)> s_actions;
static NextDialog* s_next;
static HHOOK s_hook;

static void CALLBACK RunActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    // Timers repeat, and the actions may pump messages themselves, so it is stopped before they
    // run.
    KillTimer(hw, id);
    std::function<void(HWND)> fn = s_actions;
    // Cleared first, so that a dialog opened by the actions does not get a timer too.
    s_actions = nullptr;
    if (s_next)
        s_next->ran = true;
    if (fn)
        fn(hw);
    if (IsWindow(hw))
        PostMessageW(hw, WM_COMMAND, IDCANCEL, 0);
}

// A dialog that has run its initialisation gets the actions queued.
static LRESULT CALLBACK DialogInitHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)lParam;
    if (nCode == HC_ACTION && p && p->message == WM_INITDIALOG && s_actions) {
        wchar_t cls[32] = {0};
        GetClassNameW(p->hwnd, cls, 32);
        BOOL bChild = (GetWindowLongW(p->hwnd, GWL_STYLE) & WS_CHILD) != 0;
        // Pages are child dialogs, and a property sheet answers with its tab control, so both are
        // passed over.
        if (lstrcmpW(cls, L"#32770") == 0 && !bChild && !SendMessageW(p->hwnd, PSM_GETTABCONTROL, 0, 0))
            SetTimer(p->hwnd, 0x7E57, 10, RunActions);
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

static ChangeCounter* s_counter;

static LRESULT CALLBACK CounterProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == PSM_CHANGED)
        s_counter->count++;
    return CallWindowProcW(s_counter->old, h, msg, wp, lp);
}

ChangeCounter::ChangeCounter(HWND h) : sheet(h)
{
    s_counter = this;
    old = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)CounterProc);
}

ChangeCounter::~ChangeCounter()
{
    // The sheet may already have closed by OK, and then there is no window procedure to put back.
    if (IsWindow(sheet))
        SetWindowLongPtrW(sheet, GWLP_WNDPROC, (LONG_PTR)old);
    s_counter = NULL;
}

}  // namespace qualitypage_test
