// The overlay dialogs' test fixture (see fixture.h).
#include "tests/overlaydlgs/fixture.h"

#include <winspool.h>
#include <cstring>

#include "base/base.h"
#include "core/model/ddproc.h"

namespace overlaydlgs_test {

const wchar_t kPrinter[] = L"ZQ8170 Overlay";

rig::StagedFolder* OverlayDlgs::folder;
rig::TestPrinter* OverlayDlgs::printer;
HMODULE OverlayDlgs::staged;
std::wstring OverlayDlgs::monitorKey;
static bool s_softList;

std::vector<uint8_t> FormFile(WORD kind, const char* name8, const wchar_t* nameW, DWORD width, DWORD length,
                              short color, short orientation, WORD dpi)
{
    std::vector<uint8_t> b(kind == 2 ? 224 : 96, 0);
    memcpy(b.data(), "TFO1", 4);
    memcpy(&b[4], &kind, 2);
    if (name8)
        memcpy(&b[16], name8, strlen(name8) < 64 ? strlen(name8) : 64);   // 64 bytes: no terminator
    memcpy(&b[80], &width, 4);
    memcpy(&b[84], &length, 4);
    memcpy(&b[88], &color, 2);
    memcpy(&b[90], &orientation, 2);
    memcpy(&b[92], &dpi, 2);
    if (kind == 2 && nameW)
        memcpy(&b[96], nameW, (wcslen(nameW) < 64 ? wcslen(nameW) : 64) * 2);
    return b;
}

void OverlayDlgs::SetUpTestSuite()
{
    AttachLibrary();
    folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull);
    printer = new rig::TestPrinter(kPrinter, *folder);
    staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
    BindDDProcFuncs(staged);
    // The printer's port answers with an address through its monitor's settings.
    DWORD cb = 0;
    GetPrinterW(printer->hPrinter, 2, NULL, 0, &cb);
    std::vector<BYTE> info(cb ? cb : 1);
    if (cb && GetPrinterW(printer->hPrinter, 2, info.data(), cb, &cb))
        monitorKey = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\" +
                     std::wstring(((PRINTER_INFO_2W*)info.data())->pPortName);
}

void OverlayDlgs::TearDownTestSuite()
{
    if (!monitorKey.empty())
        RegDeleteKeyW(HKEY_LOCAL_MACHINE, monitorKey.c_str());
    UnbindDDProcFuncs();
    if (staged)
        FreeLibrary(staged);
    delete printer;
    delete folder;
    DetachLibrary();
}

void OverlayDlgs::SetUp()
{
    ASSERT_NE(g_CapsBlock, nullptr);
    ASSERT_TRUE(printer && printer->hPrinter);
    ASSERT_NE(DDProcs().MIB_OverlayRequest, nullptr) << "the device-data stand-in is bound";
    savedDlgType = g_CapsBlock->Overlay_DlgType;
    savedMgrType = g_CapsBlock->PrinterOverlay_MgrType;
    dir = rig::MakeTempDir(L"ovlforms");
    RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
    s.uips.hPrinter = printer->hPrinter;
    Device(L"unreachable.test");
}

void OverlayDlgs::TearDown()
{
    void* p = List();
    if (p && s_softList)
        FreeFormFileList((FORMFILELIST*)p);
    else if (p)
        FreePrnFormList((PRNFORMLIST*)p);
    GetCtxPageData(&s.ctx)->pOvlFormList = NULL;
    g_CapsBlock->Overlay_DlgType = savedDlgType;
    g_CapsBlock->PrinterOverlay_MgrType = savedMgrType;
    RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
    rig::RemoveTree(dir);
}

void OverlayDlgs::FormFiles()
{
    g_CapsBlock->Overlay_DlgType = 1;
}

void OverlayDlgs::DeviceForms(DWORD mgrType)
{
    g_CapsBlock->Overlay_DlgType = 0;
    g_CapsBlock->PrinterOverlay_MgrType = mgrType;
}

void OverlayDlgs::LoadList()
{
    s_softList = g_CapsBlock->Overlay_DlgType != 0;
    GetCtxPageData(&s.ctx)->pOvlFormList =
        s_softList ? (void*)LoadFormFileList(g_VendorName, kPrinter, kPrinter)
                   : (void*)LoadPrnFormList(g_VendorName, kPrinter, kPrinter);
    ASSERT_NE(List(), nullptr);
}

void OverlayDlgs::Device(const wchar_t* address)
{
    HKEY h;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, monitorKey.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL),
              ERROR_SUCCESS);
    RegSetValueExW(h, L"IPAddress", 0, REG_SZ, (const BYTE*)address, (DWORD)(wcslen(address) + 1) * 2);
    RegCloseKey(h);
}

std::wstring OverlayDlgs::WriteForm(const wchar_t* name, const std::vector<uint8_t>& bytes)
{
    std::wstring path = dir + name;
    EXPECT_TRUE(rig::WriteFileBytes(path, bytes));
    return path;
}

std::wstring OverlayDlgs::UserKey() const
{
    return L"Software\\" + std::wstring(g_VendorName) + L"\\" + kPrinter + L"\\" + kPrinter;
}

std::wstring OverlayDlgs::StoredValue(const wchar_t* name) const
{
    wchar_t buf[600] = {0};
    DWORD cb = sizeof(buf) - 2;
    RegGetValueW(HKEY_CURRENT_USER, UserKey().c_str(), name, RRF_RT_REG_SZ, NULL, buf, &cb);
    return buf;
}

DWORD OverlayDlgs::StoredCount() const
{
    DWORD n = 0, cb = sizeof(n);
    if (RegGetValueW(HKEY_CURRENT_USER, UserKey().c_str(), L"FormCount", RRF_RT_REG_DWORD, NULL, &n, &cb))
        return 0xFFFFFFFF;
    return n;
}

void OverlayDlgs::StoreText(const wchar_t* name, const std::wstring& value) const
{
    HKEY h;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL))
        return;
    RegSetValueExW(h, name, 0, REG_SZ, (const BYTE*)value.c_str(), (DWORD)(value.size() + 1) * 2);
    RegCloseKey(h);
}

void OverlayDlgs::StoreCount(DWORD n) const
{
    HKEY h;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, UserKey().c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL))
        return;
    RegSetValueExW(h, L"FormCount", 0, REG_DWORD, (const BYTE*)&n, sizeof(n));
    RegCloseKey(h);
}

static Answer* s_answer;

static int AnswerSeam(void*, HWND, const WCHAR* pszText, const WCHAR*, UINT)
{
    if (!s_answer)
        return IDCANCEL;
    s_answer->texts.push_back(pszText ? pszText : L"");
    return s_answer->button;
}

Answer::Answer(int b) : button(b)
{
    s_answer = this;
    SetMessageBoxSeam(AnswerSeam, NULL);
}

Answer::~Answer()
{
    SetMessageBoxSeam(NULL, NULL);
    s_answer = NULL;
}

std::wstring ListText(HWND dlg, int id, int item)
{
    wchar_t buf[600] = {0};
    if (SendDlgItemMessageW(dlg, id, LB_GETTEXTLEN, item, 0) < 599)
        SendDlgItemMessageW(dlg, id, LB_GETTEXT, item, (LPARAM)buf);
    return buf;
}

int ListCount(HWND dlg, int id) { return (int)SendDlgItemMessageW(dlg, id, LB_GETCOUNT, 0, 0); }

void SelectListItem(HWND dlg, int id, int item)
{
    SendDlgItemMessageW(dlg, id, LB_SETCURSEL, item, 0);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), (LPARAM)GetDlgItem(dlg, id));
    Pump();
}

int RowCount(HWND dlg, int id) { return (int)SendDlgItemMessageW(dlg, id, LVM_GETITEMCOUNT, 0, 0); }

std::wstring RowText(HWND dlg, int id, int item, int col)
{
    wchar_t buf[200] = {0};
    LVITEMW it = {};
    it.iSubItem = col;
    it.pszText = buf;
    it.cchTextMax = 200;
    SendDlgItemMessageW(dlg, id, LVM_GETITEMTEXTW, item, (LPARAM)&it);
    return buf;
}

void SelectRow(HWND dlg, int id, int item)
{
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageW(dlg, id, LVM_SETITEMSTATE, item, (LPARAM)&it);
    Pump();
}

int ComboIndexOf(HWND dlg, int id, DWORD value)
{
    std::vector<DWORD> v = ComboValues(dlg, id);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == value)
            return (int)i;
    return -1;
}

std::string Narrow(const std::wstring& w)
{
    std::string s;
    for (wchar_t c : w)
        s += c < 128 ? (char)c : '?';
    return s;
}

}  // namespace overlaydlgs_test
