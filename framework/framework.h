// What the page framework offers the rest of the library.
#pragma once
#include <windows.h>
#include "base/base.h"
#include "core/core.h"
#include "framework/dispstrings.h"   // display strings on a dialog
#include "framework/launcher.h"     // the dialog launcher
#include "framework/pageutils.h"    // page prologue and utilities
#include "framework/hints.h"        // hint lists and area, stop icons, tooltips, combo boxes

// Context help. A HELPIDMAP table maps control ids to help ids (-1: no
// help) and ends with {0, 0}; it is what WinHelp takes for pop-up help.
struct HELPIDMAP {
    DWORD dwCtlId;
    DWORD dwHelpId;
};
constexpr DWORD HELPID_NONE = (DWORD)-1;
struct HELPTOPIC {
    DWORD dwId;            // page id or dialog template id; 0 where it varies
    const char* pszKey;    // the dialog's display-table key
    DWORD dwTopic;
};
extern const HELPTOPIC g_HelpTopics[];
DWORD FindHelpTopic(DWORD dwId, const char* pszKey);
int IsHtmlHelpOS(void);
BOOL GetHelpFilePath(WCHAR* pszBuf, DWORD cchBuf);
LRESULT ShowHelp(HWND hWnd, UINT uCommand, ULONG_PTR dwData);
// Test seams, process-wide; NULL restores the system's.
typedef HWND(WINAPI* PFN_HTMLHELPW)(HWND, LPCWSTR, UINT, DWORD_PTR);
typedef BOOL(WINAPI* PFN_WINHELPW)(HWND, LPCWSTR, UINT, ULONG_PTR);
typedef BOOL (*HELPOSPROC)(void);
void SetHtmlHelpSeam(PFN_HTMLHELPW pfn);
void SetWinHelpSeam(PFN_WINHELPW pfn);
void SetHelpOSProc(HELPOSPROC pfn);

