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

// Save mode: the form name is typed into the hook's field, which takes 31
// characters, and comes back with the chosen path.
std::wstring g_savePath;

BOOL CALLBACK TypeFormName(HWND child, LPARAM)
{
    HWND edit = GetDlgItem(child, 1281);
    if (!edit)
        return TRUE;
    SetFocus(edit);
    for (int i = 0; i < 40; i++)
        SendMessageW(edit, WM_CHAR, L'a' + i % 26, 0);
    return FALSE;
}

void CALLBACK TypeAndSave(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hwnd, id);
    EnumChildWindows(hwnd, TypeFormName, 0);
    SendMessageW(hwnd, CDM_SETCONTROLTEXT, 1148, (LPARAM)g_savePath.c_str());
    SendMessageW(hwnd, CDM_SETCONTROLTEXT, 1152, (LPARAM)g_savePath.c_str());
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
}

LRESULT CALLBACK SaveHook(int code, WPARAM wp, LPARAM lp)
{
    if (code == HCBT_ACTIVATE && !g_dlg) {
        wchar_t cls[32] = {0};
        GetClassNameW((HWND)wp, cls, 32);
        if (wcscmp(cls, L"#32770") == 0) {
            g_dlg = (HWND)wp;
            SetTimer(g_dlg, 0x7E5A, 100, TypeAndSave);
        }
    }
    return CallNextHookEx(g_hook, code, wp, lp);
}

TEST_F(OverlayDlgs, SaveModeGivesTheTypedFormNameCutToItsField) {
    g_savePath = dir + L"NEW.TFO";
    FORMFILEDLGPARAM p;
    ZeroMemory(&p, sizeof(p));
    p.bOpen = 0;
    p.pszMaker = g_VendorName;
    p.pszPrinter = kPrinter;
    p.pszDriver = kPrinter;
    g_dlg = NULL;
    g_hook = SetWindowsHookExW(WH_CBT, SaveHook, NULL, GetCurrentThreadId());
    BOOL ok = GetFormFileName(&p);
    UnhookWindowsHookEx(g_hook);
    ASSERT_TRUE(ok);
    EXPECT_EQ(lstrcmpiW(p.szPath, g_savePath.c_str()), 0) << Narrow(p.szPath);
    EXPECT_EQ(std::wstring(p.szFormName), L"abcdefghijklmnopqrstuvwxyzabcde") << Narrow(p.szFormName);
}

}  // namespace
}  // namespace overlaydlgs_test
