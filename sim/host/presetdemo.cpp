// The preset demo of the host stand-in: a document sheet lists the
// printer's presets, a user picks one, changes the copies and saves the
// result as a private preset; a newly opened sheet of the devmode that sheet
// returned shows the saved preset in effect.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>
#include <cstdio>
#include <string>

#include "resources/templates/ctlids.h"
#include "sim/host/sheets.h"

static void PumpMessages()
{
    MSG msg;
    for (int i = 0; i < 3; i++) {
        while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
}

// A modeless sheet of the host's pages, the first page shown.
struct DemoSheet {
    HOSTSHEET* pSheet = NULL;
    HWND hwnd = NULL;
    DemoSheet(HANDLE hPrinter, const WCHAR* pszPrinter, const DEVMODEW* pIn)
    {
        pSheet = CreateHostSheet(SHEET_LAYOUT_DOCPLUGIN, hPrinter, pszPrinter, pIn, FALSE);
        int n = 0;
        const PROPSHEETPAGEW* pPages = pSheet ? GetHostSheetPages(pSheet, &n) : NULL;
        HPROPSHEETPAGE handles[16];
        int k = 0;
        for (int i = 0; i < n && k < 16; i++)
            handles[k++] = CreatePropertySheetPageW(&pPages[i]);
        PROPSHEETHEADERW hdr = {};
        hdr.dwSize = sizeof(hdr);
        hdr.dwFlags = PSH_MODELESS;
        hdr.pszCaption = pszPrinter;
        hdr.nPages = (UINT)k;
        hdr.phpage = handles;
        hwnd = k ? (HWND)PropertySheetW(&hdr) : NULL;
        PumpMessages();
    }
    ~DemoSheet()
    {
        if (hwnd)
            DestroyWindow(hwnd);
        PumpMessages();
        DestroyHostSheet(pSheet);
    }
    HWND Page() const { return hwnd ? (HWND)SendMessageW(hwnd, PSM_INDEXTOHWND, 0, 0) : NULL; }
};

static std::wstring ItemText(HWND hCombo, int i)
{
    WCHAR sz[64] = L"";
    if (SendMessageW(hCombo, CB_GETLBTEXTLEN, i, 0) < 64)
        SendMessageW(hCombo, CB_GETLBTEXT, i, (LPARAM)sz);
    return sz;
}

static void PrintUtf8(const char* pszLabel, const std::wstring& text)
{
    char sz[512];
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, sz, sizeof(sz), NULL, NULL);
    printf("%s%s\n", pszLabel, sz);
}

static int FindItem(HWND hCombo, const WCHAR* pszName)
{
    int n = (int)SendMessageW(hCombo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (ItemText(hCombo, i) == pszName)
            return i;
    return -1;
}

static const WCHAR kSavedName[] = L"Booklet, 2 Copies";

static void CALLBACK FillSaveDialog(HWND hDlg, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hDlg, id);
    SetDlgItemTextW(hDlg, IDC_EASY_NAME, kSavedName);
    SetDlgItemTextW(hDlg, IDC_EASY_COMMENT, L"Saved by the demo");
    SendDlgItemMessageW(hDlg, IDC_EASY_SHARING, BM_SETCHECK, BST_UNCHECKED, 0);
    PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
}

static HHOOK s_hSaveHook;
static LRESULT CALLBACK SaveDialogHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE && GetDlgItem((HWND)wParam, IDC_EASY_NAME))
        SetTimer((HWND)wParam, 0x5A5A, 10, FillSaveDialog);
    return CallNextHookEx(s_hSaveHook, nCode, wParam, lParam);
}

// The printer was installed anew: what an earlier run left in the user's
// keys of this driver and printer (under any maker's key) goes, as for a
// new printer.
static void ForgetUserKeys(HANDLE hPrinter, const WCHAR* pszPrinter)
{
    BYTE buf[4096];
    DWORD cb = 0;
    if (!GetPrinterDriverW(hPrinter, NULL, 1, buf, sizeof(buf), &cb))
        return;
    std::wstring tail = std::wstring(L"\\") + ((DRIVER_INFO_1W*)buf)->pName + L"\\" + pszPrinter;
    HKEY hSoftware = NULL;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_ALL_ACCESS, &hSoftware) != ERROR_SUCCESS)
        return;
    WCHAR szMaker[256];
    for (DWORD i = 0; RegEnumKeyW(hSoftware, i, szMaker, 256) == ERROR_SUCCESS; i++)
        RegDeleteTreeW(hSoftware, (szMaker + tail).c_str());
    RegCloseKey(hSoftware);
}

/***********************************************************************
 *  HostPresetDemo (exported)
 */
extern "C" BOOL WINAPI HostPresetDemo(const WCHAR* pszPrinter)
{
    HANDLE hPrinter = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinter, &hPrinter, NULL))
        return FALSE;
    ForgetUserKeys(hPrinter, pszPrinter);
    BOOL bOk = FALSE;
    BYTE out[16384] = {};
    {
        DemoSheet sheet(hPrinter, pszPrinter, NULL);
        HWND hPage = sheet.Page();
        HWND hCombo = hPage ? GetDlgItem(hPage, IDC_PRESET_COMBO) : NULL;
        int n = hCombo ? (int)SendMessageW(hCombo, CB_GETCOUNT, 0, 0) : 0;
        std::wstring list;
        for (int i = 0; i < n; i++)
            list += (i ? L", " : L"") + ItemText(hCombo, i);
        PrintUtf8("Presets on the first page: ", list);
        int nBooklet = hCombo ? FindItem(hCombo, L"Booklet") : -1;
        if (nBooklet >= 0) {
            SendMessageW(hCombo, CB_SETCURSEL, nBooklet, 0);
            SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(IDC_PRESET_COMBO, CBN_SELENDOK), (LPARAM)hCombo);
            PumpMessages();
            SetDlgItemTextW(hPage, IDC_COPIES_EDIT, L"2");
            PumpMessages();
            PrintUtf8("After two copies the first page shows: ", ItemText(hCombo, (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0)));
            s_hSaveHook = SetWindowsHookExW(WH_CBT, SaveDialogHook, NULL, GetCurrentThreadId());
            SendDlgItemMessageW(hPage, IDC_PRESET_SAVE, BM_CLICK, 0, 0);
            UnhookWindowsHookEx(s_hSaveHook);
            PumpMessages();
            PrintUtf8("Saved the private preset: ", ItemText(hCombo, (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0)));
            SendMessageW(sheet.hwnd, PSM_APPLY, 0, 0);
            PumpMessages();
            bOk = CommitHostSheet(sheet.pSheet, (DEVMODEW*)out, sizeof(out));
        }
    }
    if (bOk) {
        DemoSheet again(hPrinter, pszPrinter, (const DEVMODEW*)out);
        HWND hPage = again.Page();
        HWND hCombo = hPage ? GetDlgItem(hPage, IDC_PRESET_COMBO) : NULL;
        std::wstring cur = hCombo ? ItemText(hCombo, (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0)) : L"";
        WCHAR szCopies[16] = L"";
        if (hPage)
            GetDlgItemTextW(hPage, IDC_COPIES_EDIT, szCopies, 16);
        PrintUtf8("A newly opened sheet shows the preset in effect: ", cur + L", copies " + szCopies);
        bOk = cur == kSavedName;
    }
    ClosePrinter(hPrinter);
    return bOk;
}
