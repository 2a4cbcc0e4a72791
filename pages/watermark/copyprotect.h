// The copy-protect dialogs' shared pieces: the messages between the tabbed
// dialog and its panels, the stamp and pattern lists, the option lists of
// the panels and colour dialogs with their owner-drawn items, and the
// launch of a dialog that keeps its own copy of the devmode for Cancel.
#pragma once
#include "core/core.h"

constexpr UINT WM_CPE_STORE = WM_APP + 1000;     // store the panel's controls
constexpr UINT WM_CPE_REFRESH = WM_APP + 1001;   // check and reload every control

inline BOOL IsCpeRefused(DWORD dwResult) { return dwResult == 100 || dwResult == 101; }

// The device's registered stamp names on the stamp list; TRUE when the
// device answered. Without an answer the list has its start-up texts.
BOOL ReadDevCopyProtectNames(HWND hDlg, PAGECTX* pCtx);

// Stamp list 2129 and pattern list 2155: item data is the row.
void FillCpeStampList(HWND hDlg, PAGECTX* pCtx);
void SelectCpeStamp(HWND hDlg, const OEMDEV* pDev);
int ReadCpeStamp(HWND hDlg, OEMDEV* pDev);
void FillCpePatternList(HWND hDlg, PAGECTX* pCtx);
void SelectCpePattern(HWND hDlg, const OEMDEV* pDev);
int ReadCpePattern(HWND hDlg, OEMDEV* pDev);

// A list of 144-byte option rows, the row of a value selected (none when
// no row has it), the selected row's value (FALSE without a selection).
void FillCpeOptionList(HWND hDlg, int nId, const OPTTBLREC* pTable);
void SelectCpeOption(HWND hDlg, int nId, DWORD dwValue);
BOOL ReadCpeOption(HWND hDlg, int nId, DWORD* pdwValue);

// Owner-drawn items: a picture of a strip (row by the option's code) or a
// colour swatch before the row's text.
enum CPEPICTURE { CPEPIC_ANGLE, CPEPIC_EFFECT, CPEPIC_PLACEMENT, CPEPIC_COLOR, CPEPIC_COLOR_MARKED };
void DrawCpeListItem(const DRAWITEMSTRUCT* pItem, CPEPICTURE kind);

// Runs a modal dialog on the page context; any end but OK puts the whole
// private devmode back as it was when the dialog opened, from a copy that
// belongs to this dialog alone (a dialog opened inside it keeps its own).
INT_PTR RunCpeDialog(HWND hParent, WORD wTemplateId, DLGPROC pfnProc, PAGECTX* pCtx);

// The panels of the tabbed dialog and the two colour dialogs.
INT_PTR CALLBACK CopyProtectTextPaneProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CopyProtectPatternPaneProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR Popup_CPE_CP_ColorSettingDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_CPE_SS_ColorSettingDlg(HWND hParent, PAGECTX* pCtx);

// A start number as printed: eight digits with leading zeros, or as many
// as it needs (bPlain). The number is held to 1 to 99,999,999 first, so a
// damaged value still fits; cchOut is at least 9.
constexpr DWORD CPE_STARTNUMBER_MIN = 1;
constexpr DWORD CPE_STARTNUMBER_MAX = 99999999;
void FormatStartNumber(DWORD dwNumber, BOOL bPlain, WCHAR* pszOut, int cchOut);
