/*
 * Drives a real property sheet built from the pages a host module supplies, and answers the
 * message boxes that appear meanwhile. The host module's functions are looked up by name at each
 * use, so a missing one turns the step into a no-op or an empty result. A sheet is opened
 * modeless, which lets the test thread send it messages and pump the queue between steps. Page
 * selects a page by template id, and the control methods go through it.
 */
#include "tests/support/sheetrig.h"

#include <commctrl.h>

namespace rig {

// These signatures must match the exports exactly, because Get casts the address without any
// check.
typedef void (WINAPI* PFN_SetLayout)(int);
typedef void (WINAPI* PFN_SetTestPage)(WORD, DLGPROC);
typedef void (WINAPI* PFN_SetTestPagesOnly)(BOOL);
typedef void (WINAPI* PFN_SetNoPermission)(BOOL);
typedef void* (WINAPI* PFN_OpenSheet)(int, const WCHAR*, const DEVMODEW*, BOOL);
typedef const PROPSHEETPAGEW* (WINAPI* PFN_GetSheetPages)(void*, int*);
typedef WORD (WINAPI* PFN_GetPageTemplate)(void*, int);
typedef BOOL (WINAPI* PFN_CommitSheet)(void*, DEVMODEW*, DWORD);
typedef void (WINAPI* PFN_CloseSheet)(void*);
typedef DWORD (WINAPI* PFN_GetSheetCounts)(void*, DWORD*);

void Pump() {
    MSG msg;
    // The limit ends the loop even if a window keeps producing messages; an empty queue ends it at
    // once, without waiting.
    for (int i = 0; i < 10000 && PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE); i++) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HostModule::HostModule(const TestPrinter& printer) {
    std::wstring folder = printer.DriverFolder();
    if (!folder.empty()) h = LoadLibraryW((folder + L"ZQ8170UI.DLL").c_str());
}

HostModule::~HostModule() {
    if (!h) return;
    // FreeLibrary drops just one reference, so the settings made through this object are put back
    // first in case the module stays loaded.
    AddTestPage(0, NULL);
    TestPagesOnly(false);
    NoPermission(false);
    SetLayout(kDocPlugin);
    FreeLibrary(h);
}

void HostModule::SetLayout(int layout) const {
    if (auto f = Get<PFN_SetLayout>("HostSetSheetLayout")) f(layout);
}

void HostModule::NoPermission(bool none) const {
    if (auto f = Get<PFN_SetNoPermission>("HostSetSheetNoPermission")) f(none);
}

void HostModule::AddTestPage(WORD templateId, DLGPROC proc) const {
    if (auto f = Get<PFN_SetTestPage>("HostSetTestPage")) f(templateId, proc);
}

void HostModule::TestPagesOnly(bool only) const {
    if (auto f = Get<PFN_SetTestPagesOnly>("HostSetTestPagesOnly")) f(only);
}

Sheet::Sheet(const HostModule& hostModule, const TestPrinter& printer, int layout, const DEVMODEW* pIn,
             bool printerSheet)
    : host(hostModule) {
    auto open = host.Get<PFN_OpenSheet>("HostOpenSheet");
    auto pages = host.Get<PFN_GetSheetPages>("HostGetSheetPages");
    auto pageTemplate = host.Get<PFN_GetPageTemplate>("HostGetSheetPageTemplate");
    // The sheet then has no window, and the methods that need one return early.
    if (!open || !pages || !pageTemplate) return;
    hostSheet = open(layout, printer.name.c_str(), pIn, printerSheet);
    int count = 0;
    const PROPSHEETPAGEW* p = hostSheet ? pages(hostSheet, &count) : NULL;
    std::vector<HPROPSHEETPAGE> handles;
    for (int i = 0; i < count; i++) {
        handles.push_back(CreatePropertySheetPageW(&p[i]));
        // Filled in step with the handles, so an index into templates is also the page's index in
        // the sheet.
        templates.push_back(pageTemplate(hostSheet, i));
    }
    if (handles.empty()) return;
    PROPSHEETHEADERW hdr = {};
    hdr.dwSize = sizeof(hdr);
    // With the modeless flag PropertySheetW returns the sheet's window at once instead of running
    // its own loop, hence the cast below.
    hdr.dwFlags = PSH_MODELESS | PSH_NOAPPLYNOW;
    hdr.pszCaption = L"ZQ8170";
    hdr.nPages = (UINT)handles.size();
    hdr.phpage = handles.data();
    hwnd = (HWND)PropertySheetW(&hdr);
    Pump();
}

Sheet::~Sheet() {
    // The windows go before the host's sheet is closed, as their pages were made from what that
    // sheet supplied.
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    Pump();
    if (hostSheet)
        if (auto close = host.Get<PFN_CloseSheet>("HostCloseSheet")) close(hostSheet);
}

HWND Sheet::Page(WORD templateId) {
    for (size_t i = 0; hwnd && i < templates.size(); i++) {
        if (templates[i] != templateId) continue;
        // A property sheet creates a page's window when the page is first shown, so without this
        // selection the handle asked for below could be NULL.
        SendMessageW(hwnd, PSM_SETCURSEL, i, 0);
        Pump();
        return (HWND)SendMessageW(hwnd, PSM_INDEXTOHWND, i, 0);
    }
    return NULL;
}

HWND Sheet::Control(WORD templateId, int id) {
    HWND page = Page(templateId);
    return page ? GetDlgItem(page, id) : NULL;
}

void Sheet::ChooseCombo(WORD templateId, int id, int index) {
    HWND page = Page(templateId);
    HWND combo = page ? GetDlgItem(page, id) : NULL;
    if (!combo) return;
    // Setting the selection by message sends the parent no notification, so both are sent by hand
    // for the page to react.
    SendMessageW(combo, CB_SETCURSEL, index, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)combo);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)combo);
    Pump();
}

void Sheet::Click(WORD templateId, int id) {
    HWND page = Page(templateId);
    HWND button = page ? GetDlgItem(page, id) : NULL;
    if (!button) return;
    // Returns only after the page has handled the click, so whatever answers a modal dialog it
    // opens must be installed beforehand.
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
}

bool Sheet::Apply() {
    if (!hwnd) return false;
    BOOL ok = (BOOL)SendMessageW(hwnd, PSM_APPLY, 0, 0);
    Pump();
    return ok != FALSE;
}

bool Sheet::Ok() {
    if (!hwnd) return false;
    SendMessageW(hwnd, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump();
    // A modeless sheet reports no current page once OK has been accepted. If a page refuses, the
    // handle remains and closed stays false.
    closed = SendMessageW(hwnd, PSM_GETCURRENTPAGEHWND, 0, 0) == 0;
    return closed;
}

void Sheet::Cancel() {
    if (!hwnd) return;
    SendMessageW(hwnd, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    Pump();
    closed = true;
}

// Without a host sheet or the export, the result stays all zero.
WholeDevmode Sheet::Devmode() const {
    WholeDevmode out = {};
    if (auto commit = host.Get<PFN_CommitSheet>("HostCommitSheet"))
        if (hostSheet) commit(hostSheet, &out.dm, sizeof(out));
    return out;
}

DWORD Sheet::UpdateCalls(DWORD* pCallbacks) const {
    auto counts = host.Get<PFN_GetSheetCounts>("HostGetSheetCounts");
    return counts && hostSheet ? counts(hostSheet, pCallbacks) : 0;
}

// The hook of the one MessageBoxAnswer alive on this thread.
static HHOOK s_hHook;
static std::vector<int> s_Buttons;
static size_t s_nNext;
static MessageBoxAnswer* s_pAnswer;

static LRESULT CALLBACK AnswerHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE) {
        HWND h = (HWND)wp;
        wchar_t cls[16] = {0};
        GetClassNameW(h, cls, 16);
        // A message box gives its text control this id; a dialog without such a control is left
        // alone.
        HWND text = GetDlgItem(h, 0xFFFF);
        if (lstrcmpW(cls, L"#32770") == 0 && text) {
            wchar_t buf[1024] = {0};
            GetWindowTextW(text, buf, 1024);
            if (s_pAnswer) s_pAnswer->texts.push_back(buf);
            // The last button repeats when the list runs out: {IDYES, IDNO} answers three boxes
            // Yes, No, No. The constructor keeps the list from being empty, so the subtraction
            // cannot wrap.
            int button = s_Buttons[s_nNext < s_Buttons.size() ? s_nNext : s_Buttons.size() - 1];
            s_nNext++;
            // Posted rather than sent, because the box is still being activated and should take
            // the command from its own message loop.
            PostMessageW(h, WM_COMMAND, button, 0);
        }
    }
    return CallNextHookEx(s_hHook, code, wp, lp);
}

MessageBoxAnswer::MessageBoxAnswer(int button) : MessageBoxAnswer(std::vector<int>{button}) {}

MessageBoxAnswer::MessageBoxAnswer(std::vector<int> buttons) {
    s_Buttons = buttons.empty() ? std::vector<int>{IDOK} : buttons;
    s_nNext = 0;
    // The hook works on file-level state, so a second object made while this one lives would take
    // over its buttons and text list.
    s_pAnswer = this;
    s_hHook = SetWindowsHookExW(WH_CBT, AnswerHook, NULL, GetCurrentThreadId());
}

MessageBoxAnswer::~MessageBoxAnswer() {
    if (s_hHook) UnhookWindowsHookEx(s_hHook);
    s_hHook = NULL;
    s_pAnswer = NULL;
}

}  // namespace rig
