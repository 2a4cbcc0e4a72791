/*
 * Prepares a printer's watermark and form lists in the registry and printer data, then drives and
 * reads a property page through window messages. List setup comes before a sheet opens, and the
 * ResetLists, SetFormFiles and AddPrivateWMark steps build on the same maker and printer names.
 * Page actions deliver the notification a user's action would cause and then pump messages, so the
 * readers see the settled state. ChangeCounter subclasses the sheet to count its change messages.
 */
#include "tests/wopage/worig.h"

#include <winspool.h>

#include "lists/wmarklists.h"

namespace wopage_test {

const wchar_t kMaker[] = L"TESSIN DELVARO";

rig::WholeDevmode Printer::Default() const
{
    rig::WholeDevmode d = {};
    DocumentPropertiesW(NULL, printer.hPrinter, (LPWSTR)printer.name.c_str(), &d.dm, NULL, DM_OUT_BUFFER);
    return d;
}

// A printer named P gives Software\TESSIN DELVARO\P Driver\P; AddPrivateWMark must pass the same
// three names.
std::wstring Printer::UserKey() const
{
    // The test printer's driver is named after it.
    return std::wstring(L"Software\\") + kMaker + L"\\" + printer.name + L" Driver\\" + printer.name;
}

void Printer::ResetLists() const
{
    RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
    DWORD zero = 0;
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"WMInfoCnt", REG_DWORD, (BYTE*)&zero, 4);
    // The library's own registration, as an installer calls it.
    HMODULE lib = LoadLibraryW((printer.DriverFolder() + L"WUDX4QEU.DLL").c_str());
    auto reg = lib ? (BOOL(WINAPI*)(LPCWSTR))(void*)GetProcAddress(lib, "Prc_RegDefWMarkW") : NULL;
    // A failed ASSERT returns from this method only, so the calling test runs on unless it checks
    // for the failure.
    ASSERT_TRUE(reg && reg(printer.name.c_str()));
    FreeLibrary(lib);
}

void Printer::SetFormFiles(const std::vector<std::wstring>& paths) const
{
    HKEY h = NULL;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL), 0);
    DWORD n = (DWORD)paths.size();
    RegSetValueExW(h, L"FormCount", 0, REG_DWORD, (BYTE*)&n, 4);
    for (DWORD i = 0; i < n; i++) {
        // Value names count from 1: two paths give FormCount 2, Form1 and Form2.
        std::wstring name = L"Form" + std::to_wstring(i + 1);
        // The byte size includes the terminator, so a 10-character path is stored as 22 bytes.
        RegSetValueExW(h, name.c_str(), 0, REG_SZ, (const BYTE*)paths[i].c_str(),
                       (DWORD)((paths[i].size() + 1) * sizeof(wchar_t)));
    }
    RegCloseKey(h);
}

DWORD Printer::StoredFormCount() const
{
    // A missing value leaves n at 0, as after ResetLists.
    DWORD n = 0, cb = 4;
    RegGetValueW(HKEY_CURRENT_USER, UserKey().c_str(), L"FormCount", RRF_RT_REG_DWORD, NULL, &n, &cb);
    return n;
}

void Printer::AddPrivateWMark(const wchar_t* title, const wchar_t* text) const
{
    WMINFO w = {};
    lstrcpynW(w.szWmkTitle, title, WM_TITLE_LEN);
    lstrcpynW(w.szWmkStr, text, WM_STR_LEN);
    lstrcpynW(w.szFontName, L"DejaVu Sans", 32);
    w.nStyle = 1;
    w.wSize = 72;
    w.crColor = 0x0000FF;
    w.wFrame = 1;
    ASSERT_TRUE(WritePrivateWMarkList(kMaker, printer.name.c_str(), (printer.name + L" Driver").c_str(), &w, 1));
}

std::wstring WriteFormFile(const std::wstring& dir, const wchar_t* name, const char* formName)
{
    std::vector<uint8_t> b(96, 0);
    memcpy(b.data(), "TFO1", 4);
    b[4] = 1;
    // The name fills at most bytes 16 to 78; byte 79 stays zero and ends it.
    strncpy((char*)b.data() + 16, formName, 63);
    // No separator is added, so dir must end in a backslash.
    std::wstring path = dir + name;
    rig::WriteFileBytes(path, b);
    return path;
}

std::wstring Text(HWND page, int id)
{
    wchar_t buf[512] = {0};
    GetWindowTextW(GetDlgItem(page, id), buf, 512);
    return buf;
}

bool Checked(HWND page, int id) { return SendDlgItemMessageW(page, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
// Reads the control's own style bit, because IsWindowVisible would also depend on its parents
// being shown.
bool Visible(HWND page, int id) { return (GetWindowLongW(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; }

bool IconShown(HWND page, int id)
{
    HWND h = GetDlgItem(page, id);
    RECT rc = {};
    GetWindowRect(h, &rc);
    return h && Visible(page, id) && IsWindowEnabled(h) && rc.right > rc.left;
}

std::vector<DWORD> Values(HWND page, int id)
{
    std::vector<DWORD> v;
    int n = (int)SendDlgItemMessageW(page, id, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendDlgItemMessageW(page, id, CB_GETITEMDATA, i, 0);
        // Item data is a pointer to a row header. Items without one yield (DWORD)-1, which keeps
        // positions equal to combo box indexes.
        v.push_back(r && r != -1 ? ((const OPTROWHDR*)r)->dwValue : (DWORD)-1);
    }
    return v;
}

DWORD Selected(HWND page, int id)
{
    int i = (int)SendDlgItemMessageW(page, id, CB_GETCURSEL, 0, 0);
    std::vector<DWORD> v = Values(page, id);
    return i < 0 || i >= (int)v.size() ? (DWORD)-1 : v[i];
}

std::vector<std::wstring> Items(HWND page, int id)
{
    std::vector<std::wstring> out;
    int n = (int)SendDlgItemMessageW(page, id, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        wchar_t sz[600] = {};
        // 599 characters plus the terminator just fit; a longer item is returned as an empty
        // string in its place.
        if (SendDlgItemMessageW(page, id, LB_GETTEXTLEN, i, 0) < 600)
            SendDlgItemMessageW(page, id, LB_GETTEXT, i, (LPARAM)sz);
        out.push_back(sz);
    }
    return out;
}

void Choose(HWND page, int id, DWORD value)
{
    std::vector<DWORD> v = Values(page, id);
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i] != value)
            continue;
        HWND h = GetDlgItem(page, id);
        SendMessageW(h, CB_SETCURSEL, i, 0);
        // CB_SETCURSEL sends the parent no notification, so the page would miss the choice without
        // this message.
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)h);
        rig::Pump();
        return;
    }
    ADD_FAILURE() << "control " << id << " has no item of value " << value;
}

void Click(HWND page, int id)
{
    // BM_CLICK makes the button notify its parent itself, so no WM_COMMAND is sent here.
    SendMessageW(GetDlgItem(page, id), BM_CLICK, 0, 0);
    rig::Pump();
}

void SelectItem(HWND page, int id, int index)
{
    HWND h = GetDlgItem(page, id);
    SendMessageW(h, LB_SETCURSEL, index, 0);
    // LB_SETCURSEL is silent too.
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), (LPARAM)h);
    rig::Pump();
}

// The window procedure finds its counter only through this pointer, so one ChangeCounter may live
// at a time.
static ChangeCounter* s_counter;

static LRESULT CALLBACK CounterProc(HWND h, UINT msg, WPARAM wp, LPARAM lp)
{
    if (msg == PSM_CHANGED)
        s_counter->count++;
    return CallWindowProcW(s_counter->old, h, msg, wp, lp);
}

ChangeCounter::ChangeCounter(HWND h) : sheet(h)
{
    // Set before subclassing, since CounterProc dereferences it on every message.
    s_counter = this;
    old = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)CounterProc);
}

ChangeCounter::~ChangeCounter()
{
    // The sheet may already be destroyed when the counter goes out of scope.
    if (IsWindow(sheet))
        SetWindowLongPtrW(sheet, GWLP_WNDPROC, (LONG_PTR)old);
    s_counter = NULL;
}

}  // namespace wopage_test
