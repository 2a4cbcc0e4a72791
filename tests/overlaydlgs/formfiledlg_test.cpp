// The form file dialog opens in the folder of the path it is given only when
// that path is a local form file: a stored path of another host never makes
// it browse there; a file in a drive's root opens the root.
#include "tests/overlaydlgs/fixture.h"

#include <commdlg.h>

namespace overlaydlgs_test {
namespace {

std::wstring g_folder;
HHOOK g_hook;
HWND g_dlg;

void CALLBACK ReadFolderAndCancel(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    wchar_t buf[MAX_PATH] = {0};
    SendMessageW(hwnd, CDM_GETFOLDERPATH, MAX_PATH, (LPARAM)buf);
    g_folder = buf;
    PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
}

LRESULT CALLBACK Hook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_ACTIVATE && !g_dlg) {
        wchar_t cls[32] = {0};
        GetClassNameW((HWND)wp, cls, 32);
        if (wcscmp(cls, L"#32770") == 0) {
            g_dlg = (HWND)wp;
            SetTimer(g_dlg, 0x7E59, 100, ReadFolderAndCancel);
        }
    }
    return CallNextHookEx(g_hook, code, wp, lp);
}

std::wstring NoSlash(std::wstring s)
{
    while (s.size() > 3 && s.back() == L'\\') s.pop_back();
    return s;
}

TEST_F(OverlayDlgs, TheGivenPathOpensItsFolderOnlyWhenItIsALocalFormFile) {
    std::wstring stored = rig::MakeTempDir(L"ovlstored");
    SetFormInitialDir(g_VendorName, kPrinter, kPrinter, NoSlash(stored).c_str());
    struct Case { std::wstring path; std::wstring want; };
    const Case cases[] = {
        {dir + L"FORM.TFO", NoSlash(dir)},
        {L"\\\\other-host\\share\\FORM.TFO", NoSlash(stored)},
        {dir + L"FORM.TXT", NoSlash(stored)},
    };
    for (const Case& c : cases) {
        FORMFILEDLGPARAM p;
        ZeroMemory(&p, sizeof(p));
        p.bOpen = 1;
        p.pszMaker = g_VendorName;
        p.pszPrinter = kPrinter;
        p.pszDriver = kPrinter;
        lstrcpynW(p.szPath, c.path.c_str(), MAX_PATH);
        g_dlg = NULL;
        g_folder.clear();
        g_hook = SetWindowsHookExW(WH_CBT, Hook, NULL, GetCurrentThreadId());
        EXPECT_FALSE(GetFormFileName(&p));
        UnhookWindowsHookEx(g_hook);
        EXPECT_EQ(lstrcmpiW(NoSlash(g_folder).c_str(), c.want.c_str()), 0)
            << Narrow(c.path) << " opened " << Narrow(g_folder);
        EXPECT_EQ(std::wstring(p.szPath), c.path) << "a cancelled dialog leaves the path";
    }
    rig::RemoveTree(stored);
}

}  // namespace
}  // namespace overlaydlgs_test
