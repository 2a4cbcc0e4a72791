// The test host of the Paper page (see pagehost.h).
#include "tests/paper/pagehost.h"

#include <gtest/gtest.h>
#include "exports/diag.h"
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

PaperSheet::PaperSheet(SheetKind k) : kind(k) {}

PaperSheet::~PaperSheet()
{
    if (sheet)
        DestroyWindow(sheet);
    Pump();
    if (templates)
        FreeLibrary(templates);
}

OEMDEV& PaperSheet::Dev()
{
    if (kind == kFullUI)
        return *(OEMDEV*)(fullDevmode.data() + FULLUI_DM_OEMDEV);
    if (kind == kPrnPlugIn)
        return prn.p->OEMDev;
    return *dev.p;
}

bool PaperSheet::Open()
{
    if (!lib.h)
        return false;
    templates = LoadLibraryW(folder.Path(L"WUDX4QES.DLL").c_str());
    auto getDefault = lib.Get<PFN_GetDefaultOEMDev>("Diag_GetDefaultOEMDev");
    auto proc = lib.Get<DLGPROC>("Prc_DocPaper1Proc");
    if (!templates || !getDefault || !proc)
        return false;
    LPARAM lData = 0;
    switch (kind) {
    case kFullUI:
        fullDevmode.assign(FULLUI_DM_DEVOPTIONEXT + 256, 0);
        getDefault(fullDevmode.data() + FULLUI_DM_OEMDEV, sizeof(OEMDEV));
        ((DEVMODEW*)fullDevmode.data())->dmSize = sizeof(DEVMODEW);
        full.p->byLayout = SHEET_FULLUI;
        full.p->pDevMode = (DEVMODEW*)fullDevmode.data();
        full.p->hPrinter = INVALID_HANDLE_VALUE;
        full.p->dwPermission = 1;
        lData = (LPARAM)full.p;
        break;
    case kDocPlugIn:
        getDefault(dev.p, sizeof(OEMDEV));
        ui.p->byLayout = 1;
        ui.p->byKind = SHEETKIND_DOCUMENT;
        ui.p->pOEMCUIPParam = &cui;
        ui.p->pOEMUIPSParam = &uips;
        cui.cbSize = sizeof(cui);
        cui.pPublicDM = &pub;
        uips.pOEMDM = dev.p;
        pub.dmSize = sizeof(pub);
        lData = (LPARAM)ui.p;
        break;
    case kPrnPlugIn:
        getDefault(&prn.p->OEMDev, sizeof(OEMDEV));
        prn.p->byLayout = 1;
        prn.p->byKind = SHEETKIND_PRINTER;
        prn.p->hPrinter = INVALID_HANDLE_VALUE;
        prn.p->pUIBlock = ui.p;
        ui.p->byLayout = 1;
        ui.p->byKind = SHEETKIND_DOCUMENT;
        ui.p->pOEMUIPSParam = &uips;
        lData = (LPARAM)prn.p;
        break;
    }
    if (initial)
        initial(Dev());
    psp.dwSize = sizeof(psp);
    psp.hInstance = templates;
    psp.pszTemplate = MAKEINTRESOURCEW(IDD_PAPER);
    psp.pfnDlgProc = proc;
    psp.lParam = lData;
    PROPSHEETHEADERW psh = {};
    psh.dwSize = sizeof(psh);
    psh.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW;
    psh.pszCaption = L"Paper page test";
    psh.nPages = 1;
    psh.ppsp = &psp;
    sheet = (HWND)PropertySheetW(&psh);
    Pump();
    page = sheet ? PropSheet_GetCurrentPageHwnd(sheet) : NULL;
    return page != NULL;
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
    bool ok = SendMessageW(sheet, PSM_APPLY, 0, 0) != 0;
    Pump();
    return ok;
}

LRESULT PaperSheet::KillActive()
{
    NMHDR hdr = {sheet, 0, (UINT)PSN_KILLACTIVE};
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
