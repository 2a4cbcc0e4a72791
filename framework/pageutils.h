// What every property page runs before its own message switch (the page
// prologue), the tooltips on the sheet's tabs, and the small utilities that
// only the page procedures use, with the text-clip diagnostic.
#pragma once
#include <windows.h>

#include "core/model/modeldesc.h"
#include "core/sheet/sheetctx.h"

// Tooltips on the sheet's tabs, from the model's tab tips.
void InitSheetTabTips(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void AddSheetTabTips(HWND hTab);
const WCHAR* FindTabTipText(HWND hTab, int nTab);

// The page prologue. Each page procedure calls its kind's prologue first and
// returns *pResult at once when it gives TRUE (the device-data library's
// hook handled the message).
// The preset panel's step of the document pages' prologue (every message,
// result ignored); NULL leaves the step empty.
typedef void (*PRESETPANELPROC)(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void SetPresetPanelProc(PRESETPANELPROC pfn);
void GetPrinterOnPageInit(HWND hDlg, UINT uMsg, WPARAM wParam, const PAGECTX* pCtx);
BOOL RunPagePrologue(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult);
// Sub-dialogs: the hook with their template id, then the combo behaviour
// when they have one.
BOOL RunSubDlgPrologue(DWORD dwTemplateId, BOOL bComboMsg, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam,
                       INT_PTR* pResult);

// The empty page procedure of the pages this driver does not have.
extern "C" INT_PTR CALLBACK Prc_DocEmptyProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

BOOL FindTrueTypeFace(HDC hdc, DWORD dwIgnored, const WCHAR* pszFace, BYTE byStyle, LOGFONTW* pOut);

// Text-clip diagnostic: control kinds, the key chord and the report.
constexpr int CLIPKIND_BUTTON = 1, CLIPKIND_STATIC = 2, CLIPKIND_CHECK = 3, CLIPKIND_RADIO = 4,
              CLIPKIND_GROUP = 5, CLIPKIND_COMBOITEM = 6, CLIPKIND_LISTITEM = 7;
int IsClipTestOn(DWORD dwIgnored, HANDLE hPrinter);
void ReportClipTestBanner(const WCHAR* pszTitle, BOOL bStart);
void ClipTestDlgItem(HWND hDlg, int nId, int nKind, int nExtraMargin, int nMode);
void ClipTestComboItems(HWND hDlg, int nId, const WCHAR* pszLabel, int nExtraMargin, int nMode);
void ClipTestListItems(HWND hDlg, int nId, const WCHAR* pszLabel, int nExtraMargin, int nMode);
// The text-clip diagnostic of a dialog: its controls in order, each a kind
// (CLIPKIND_*) or, with kind 0, a list with its label and extra width
// (CLIPEXTRA_BASE: the dialog base width, CLIPEXTRA_BASE32: 32 more).
constexpr int CLIPEXTRA_BASE = -1, CLIPEXTRA_BASE32 = -2;
struct CLIPTESTITEM {
    int nId;
    int nKind;
    const WCHAR* pszListLabel;
    int nExtra;
};
// TRUE when the diagnostic was on and ran.
BOOL RunDlgClipTest(HWND hDlg, HANDLE hPrinter, const WCHAR* pszBanner, const CLIPTESTITEM* pItems, int nItems);
BOOL IsDlgItemHidden(HWND hDlg, int nId);
void ReportClipTestItem(int nKind, const WCHAR* pszLabel, int nCtrlWidth, int nTextWidth, int nMargin,
                        int nExtraMargin, const WCHAR* pszText, int nMode);
// Tests see the report lines here instead of on the debugger output; NULL
// restores it. Process-wide, meant for tests only.
typedef void (*PFN_CLIPTESTOUT)(const WCHAR* pszLine);
void SetClipTestOutput(PFN_CLIPTESTOUT pfn);

// The colour-profile download tool: its full path (empty when it is not
// registered) and whether its file exists.
void GetDLManagerPath(WCHAR* pszPath, int cchPath);
extern "C" BOOL WINAPI IsInstalledDLManager(void);
// Starts the download tool when it is installed; non-zero when started.
BOOL LaunchDLManager(void);

// The owner-draw of an item whose data is an option row.
void DrawOwnerComboItem(const DRAWITEMSTRUCT* pItem);
