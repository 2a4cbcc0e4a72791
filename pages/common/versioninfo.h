// What the Version page and the version dialog share: the driver's name
// and versions with the notice lines, the logo, and the dialog itself,
// which the Other page opens.
#pragma once
#include <windows.h>

#include "core/model/modeldesc.h"
#include "core/sheet/sheetctx.h"
#include "framework/framework.h"

constexpr WCHAR VERSION_CORE[] = L"2.03.20";
constexpr WCHAR VERSION_SUB[] = L"1.0.0";

// WM_INITDIALOG of both: the context kept, the display strings of the
// window's table, the texts from it and the sheet's printer.
void InitVersionWindow(HWND hDlg, const DISPSTRREC* pTable, LPARAM lParam);
// The version list of a display table: a line for each of its rows
// "Version_Core", "Version_Sub" and "Version_QNV", at most cch - 1
// characters; the tab stop in dialog units that lines them up.
int BuildVersionList(const DISPSTRREC* pTable, WCHAR* pszOut, int cch);
// WM_PAINT of both: the logo, and the texts centred.
BOOL PaintVersionWindow(HWND hDlg);
// Help of both: every control has no topic but the dialog's Close button.
extern const HELPIDMAP g_VersionHelpMap[];

INT_PTR Popup_VersionInfoDlg(HWND hParent, LPARAM lParam);
INT_PTR CALLBACK VersionInfoDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
