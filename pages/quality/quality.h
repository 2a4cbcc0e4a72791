// Inside the Quality page folder: what the page and its dialogs share.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"
#include "core/model/capsblock.h"
#include "core/sheet/sheetctx.h"

constexpr DWORD QUALITY_PAGE_ID = 105;

// Whether a model switch of the capability block is on.
BOOL QualityCapOn(DWORD CAPSBLOCK::*pSwitch);

// The controls show the private devmode's quality settings (lists are
// not refilled); a value no item has leaves its control without a choice.
void ShowQualitySettings(HWND hDlg, const OEMDEV* pDev);
// The enabled states that follow the settings and the sheet.
void RefreshQualityPage(HWND hDlg, PAGECTX* pCtx);
// The sheet is told of a change and the preset is no longer the one chosen.
void MarkQualityChanged(HWND hDlg, PAGECTX* pCtx);
// A control, or every control, into the private devmode; lists without a
// choice keep their fields. The colour setting takes the ICM method with
// it and the resolution choice the resolution it stands for.
void StoreQualityControl(HWND hDlg, PAGECTX* pCtx, int nCtlId);
void StoreQualityControls(HWND hDlg, PAGECTX* pCtx);

// Control handlers: 1 when the command was the page's.
LRESULT OnQualitySettingChange(HWND hDlg, PAGECTX* pCtx, int nCtlId, int nCode);
LRESULT OnQualityDefaults(HWND hDlg, PAGECTX* pCtx);
LRESULT OnQualityDialogButton(HWND hDlg, PAGECTX* pCtx, int nCtlId);

// The page's dialogs, each modal with the page as owner and the page's
// context as parameter: IDOK after OK, else IDCANCEL.
INT_PTR Popup_ICMDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_FontSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_ColorAdjust_T1Dlg(HWND hParent, LPARAM lParam);
INT_PTR CALLBACK ICMDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FontSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColorAdjust_T1DlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The font settings dialog's printer fonts, as the font library last
// reported them: a name and the library's index each; an empty name ends
// the table.
constexpr int PRNFONT_MAX = 50;
struct PRNFONTENTRY {
    WCHAR szName[32];
    BYTE byIndex;
};
extern PRNFONTENTRY g_PrnFontTable[PRNFONT_MAX];
// Reads the printer fonts from the font library beside this library; the
// table keeps its contents when the library or a function is missing.
void LoadPrinterFontTable(void);
// The substitution table of the default devmode copied into another:
// whole entries, at most 27, each name terminated within its slot.
void CopySubFontTable(OEMDEV* pTo, const OEMDEV* pFrom);
