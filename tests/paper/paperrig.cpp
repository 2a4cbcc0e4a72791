// The Paper page on the host's sheets (see paperrig.h).
#include "tests/paper/paperrig.h"

#include <gtest/gtest.h>
#include "resources/templates/ctlids.h"

namespace paper_test {

static BoxAnswerer* s_answerer;

static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && s_answerer) {
        HWND h = (HWND)wParam;
        wchar_t cls[32] = {0};
        GetClassNameW(h, cls, 32);
        HWND hText = GetDlgItem(h, 0xFFFF);
        if (hText && lstrcmpW(cls, L"#32770") == 0) {
            wchar_t text[1024] = {0};
            GetWindowTextW(hText, text, 1024);
            s_answerer->texts.push_back(text);
            PostMessageW(h, WM_COMMAND, s_answerer->answer, 0);
        }
    }
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

BoxAnswerer::BoxAnswerer()
{
    s_answerer = this;
    hook = SetWindowsHookExW(WH_CBT, CbtProc, NULL, GetCurrentThreadId());
}

BoxAnswerer::~BoxAnswerer()
{
    if (hook)
        UnhookWindowsHookEx(hook);
    s_answerer = NULL;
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

static std::function<void(HWND)> s_nextDialog;
static int s_nextDialogCtl;
static HHOOK s_dialogHook;

static void CALLBACK RunDialogActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hw, id);
    auto* f = (std::function<void(HWND)>*)RemovePropW(hw, L"PaperTestFn");
    if (f) {
        (*f)(hw);
        delete f;
    }
}

static LRESULT CALLBACK DialogCbt(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && s_nextDialog) {
        HWND h = (HWND)wParam;
        wchar_t cls[32] = {0};
        GetClassNameW(h, cls, 32);
        if (lstrcmpW(cls, L"#32770") == 0 && GetDlgItem(h, s_nextDialogCtl)) {
            // Run the test's actions once the dialog's own initialisation is done.
            std::function<void(HWND)>* pFn = new std::function<void(HWND)>(s_nextDialog);
            s_nextDialog = nullptr;
            SetPropW(h, L"PaperTestFn", (HANDLE)pFn);
            SetTimer(h, 0x7E57, 10, RunDialogActions);
        }
    }
    return CallNextHookEx(NULL, nCode, wParam, lParam);
}

void OnNextDialog(int nCtlId, std::function<void(HWND)> fn)
{
    s_nextDialogCtl = nCtlId;
    if (!s_dialogHook)
        s_dialogHook = SetWindowsHookExW(WH_CBT, DialogCbt, NULL, GetCurrentThreadId());
    s_nextDialog = fn;
}

namespace {
PaperPrinter* g_printer;
struct PrinterEnvironment : ::testing::Environment {
    void TearDown() override {
        delete g_printer;
        g_printer = NULL;
    }
};
::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new PrinterEnvironment);
}  // namespace

PaperPrinter& SharedPrinter()
{
    if (!g_printer)
        g_printer = new PaperPrinter;
    return *g_printer;
}

PaperSheet::PaperSheet(SheetKind k) : kind(k) {}

PaperSheet::~PaperSheet()
{
    sheet.reset();
    Pump();
}

bool PaperSheet::Open()
{
    PaperPrinter& p = SharedPrinter();
    if (!p.printer.hPrinter || !p.host.h)
        return false;
    rig::WholeDevmode in = {};
    const DEVMODEW* pIn = NULL;
    if (initial) {
        if (DocumentPropertiesW(NULL, p.printer.hPrinter, (LPWSTR)p.printer.name.c_str(), &in.dm, NULL,
                                DM_OUT_BUFFER) != IDOK)
            return false;
        initial(in.oem);
        pIn = &in.dm;
    }
    p.host.NoPermission(noPermission);
    sheet.reset(new rig::Sheet(p.host, p.printer, kind, pIn));
    p.host.NoPermission(false);
    page = sheet->Page(IDD_PAPER);
    Pump();
    return page && Ctx() && GetCtxOEMDev(Ctx()) && GetCtxPublicDMode(Ctx());
}

void PaperSheet::SelectByValue(int comboId, DWORD value)
{
    HWND h = Ctl(comboId);
    int n = (int)SendMessageW(h, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendMessageW(h, CB_GETITEMDATA, i, 0);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == value) {
            SendMessageW(h, CB_SETCURSEL, i, 0);
            SendMessageW(page, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELENDOK), (LPARAM)h);
            Pump();
            return;
        }
    }
    ADD_FAILURE_AT(__FILE__, __LINE__) << "combo " << comboId << " has no item of value " << value;
}

void PaperSheet::Click(int id)
{
    SendMessageW(Ctl(id), BM_CLICK, 0, 0);
    Pump();
}

void PaperSheet::Type(int editId, const wchar_t* text)
{
    SetWindowTextW(Ctl(editId), text);   // the edit sends EN_CHANGE itself
    Pump();
}

bool PaperSheet::Apply()
{
    return sheet->Apply();
}

LRESULT PaperSheet::KillActive()
{
    NMHDR hdr = {sheet->hwnd, 0, (UINT)PSN_KILLACTIVE};
    SetWindowLongPtrW(page, DWLP_MSGRESULT, 0);
    SendMessageW(page, WM_NOTIFY, 0, (LPARAM)&hdr);
    return GetWindowLongPtrW(page, DWLP_MSGRESULT);
}

std::wstring PaperSheet::Text(int id) const
{
    wchar_t buf[512] = {0};
    GetWindowTextW(Ctl(id), buf, 512);
    return buf;
}

}  // namespace paper_test
