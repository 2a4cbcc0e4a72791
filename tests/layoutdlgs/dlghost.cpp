// The test host of the Layout page's dialogs (see dlghost.h).
#include "tests/layoutdlgs/dlghost.h"

#include <prsht.h>
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/devmode/defdevmode.h"
#include "exports/diag.h"
#include "framework/framework.h"
#include "exports/startup.h"

namespace layoutdlgs_test {

static rig::StagedFolder* s_folder;
static HMODULE s_staged;

void AttachLibrary(unsigned extraSiblings, const std::vector<uint8_t>* pModel)
{
    s_folder = new rig::StagedFolder(rig::kAllOurs | extraSiblings);
    if (pModel)
        s_folder->Write(L"WUDX4QED.QNV", *pModel);
    s_staged = LoadLibraryW(s_folder->Path(L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(s_staged, nullptr);
    ResetDefaultOEMDev();
    LibraryAttach(s_staged);
}

void DetachLibrary()
{
    LibraryDetach();
    if (s_staged)
        FreeLibrary(s_staged);
    delete s_folder;
    s_staged = NULL;
    s_folder = NULL;
}

DocSheet::DocSheet()
{
    auto getDefault = (PFN_GetDefaultOEMDev)(void*)GetProcAddress(s_staged, "Diag_GetDefaultOEMDev");
    if (getDefault)
        getDefault(dev.p, sizeof(OEMDEV));
    ui.p->byLayout = 1;
    ui.p->byKind = SHEETKIND_DOCUMENT;
    ui.p->pOEMCUIPParam = &cui;
    ui.p->pOEMUIPSParam = &uips;
    cui.cbSize = sizeof(cui);
    cui.pPublicDM = &pub;
    uips.cbSize = sizeof(uips);
    uips.pOEMDM = dev.p;
    pub.dmSize = sizeof(pub);
    ctx.dwSize = sizeof(ctx);
    ctx.lParam = (LPARAM)ui.p;
}

void Pump()
{
    MSG msg;
    for (int i = 0; i < 4; i++) {
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
}

static std::function<void(HWND)> s_actions;
static HHOOK s_hook;
static NextDialog* s_next;

static void CALLBACK RunActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hw, id);
    std::function<void(HWND)> fn;
    fn.swap(s_actions);
    if (s_next)
        s_next->ran = true;
    if (fn)
        fn(hw);
    if (IsWindow(hw))
        PostMessageW(hw, WM_COMMAND, IDCANCEL, 0);   // never left waiting
}

// Once a dialog has run its initialisation (whether or not it becomes the
// active window: under a busy desktop it may not), the actions are queued.
static LRESULT CALLBACK DialogInitHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)lParam;
    if (nCode == HC_ACTION && p && p->message == WM_INITDIALOG && s_actions) {
        wchar_t cls[32] = {0};
        GetClassNameW(p->hwnd, cls, 32);
        BOOL bChild = (GetWindowLongW(p->hwnd, GWL_STYLE) & WS_CHILD) != 0;
        if (lstrcmpW(cls, L"#32770") == 0 && !bChild && GetDlgItem(p->hwnd, IDOK) &&
            !GetDlgItem(p->hwnd, 0xFFFF) && !SendMessageW(p->hwnd, PSM_GETTABCONTROL, 0, 0))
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

INT_PTR RunDialog(PFN_LAUNCHER launcher, DocSheet& sheet, std::function<void(HWND)> fn)
{
    NextDialog next(fn);
    return launcher(NULL, (LPARAM)&sheet.ctx);
}

static Boxes* s_boxes;

static int BoxSeam(void*, HWND, const WCHAR* pszText, const WCHAR*, UINT)
{
    if (s_boxes)
        s_boxes->texts.push_back(pszText ? pszText : L"");
    return IDOK;
}

Boxes::Boxes()
{
    s_boxes = this;
    SetMessageBoxSeam(BoxSeam, NULL);
}

Boxes::~Boxes()
{
    SetMessageBoxSeam(NULL, NULL);
    s_boxes = NULL;
}

void Click(HWND dlg, int id)
{
    SendMessageW(GetDlgItem(dlg, id), BM_CLICK, 0, 0);
    Pump();
}

void Type(HWND dlg, int id, const wchar_t* text)
{
    SetWindowTextW(GetDlgItem(dlg, id), text);
    Pump();
}

void Choose(HWND dlg, int comboId, int index)
{
    HWND h = GetDlgItem(dlg, comboId);
    SendMessageW(h, CB_SETCURSEL, index, 0);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK), (LPARAM)h);
    Pump();
}

std::wstring Text(HWND dlg, int id)
{
    wchar_t buf[512] = {0};
    GetWindowTextW(GetDlgItem(dlg, id), buf, 512);
    return buf;
}

bool Checked(HWND dlg, int id) { return SendDlgItemMessageW(dlg, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

std::vector<DWORD> ComboValues(HWND dlg, int comboId)
{
    std::vector<DWORD> v;
    HWND h = GetDlgItem(dlg, comboId);
    int n = (int)SendMessageW(h, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendMessageW(h, CB_GETITEMDATA, i, 0);
        v.push_back(r && r != CB_ERR ? ((const OPTROWHDR*)r)->dwValue : 0xFFFFFFFF);
    }
    return v;
}

// An arrow click: the up-down's own notification, then its move.
void Spin(HWND dlg, int spinId, int delta)
{
    HWND h = GetDlgItem(dlg, spinId);
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = h;
    nm.hdr.idFrom = (UINT_PTR)spinId;
    nm.hdr.code = (UINT)UDN_DELTAPOS;
    nm.iPos = (int)SendMessageW(h, UDM_GETPOS32, 0, 0);
    nm.iDelta = delta;
    if (!SendMessageW(dlg, WM_NOTIFY, (WPARAM)spinId, (LPARAM)&nm))
        SendMessageW(h, UDM_SETPOS32, 0, nm.iPos + delta);
    Pump();
}

}  // namespace layoutdlgs_test
