// Inside the watermark folder: what the watermark, overlay and stamp page's
// files share.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"
#include "core/sheet/sheetctx.h"

constexpr DWORD WO_PAGE_ID = 104;
constexpr DWORD WO_HELP_TOPIC = 4000;

// 1 when a model switch of the capability block is on.
BOOL WOCapOn(DWORD CAPSBLOCK::*pSwitch);
// The page's view of the sheet: soft overlay (form files) or printer forms.
BOOL IsWOSoftOverlay(void);
// The number of built-in watermarks (the first records of the model's table).
DWORD GetDefaultWMarkCount(void);
// Whether the page's user may administer the printer (kept per page).
BOOL IsWOPageAdmin(HWND hDlg);

// Control states from the devmode and the sheet.
void WOPageRefresh(HWND hDlg, PAGECTX* pCtx);
// The sheet is told of a change and the preset is no longer the one chosen.
void MarkWOChanged(HWND hDlg, PAGECTX* pCtx);
// A check box from a devmode byte; the first item of a combo whose row has
// the value (none when no row has it).
void LoadWOCheck(HWND hDlg, int nId, BYTE bValue);
void SelectWOComboValue(HWND hDlg, int nId, DWORD dwValue);
// The combo boxes of the page refilled from their option rows.
void FillWOCombos(HWND hDlg);
// The preview record of the sheet from the devmode's watermark.
void ReloadWOPreview(PAGECTX* pCtx);

// The watermark list (wolists.cpp): item data is the sheet's order entry.
void FillWMarkListBox(HWND hDlg, PAGECTX* pCtx);
BOOL GetWMarkOfListItem(HWND hDlg, PAGECTX* pCtx, int nIndex, WMINFO* pOut);
void SyncWMarkSel(HWND hDlg, PAGECTX* pCtx);
BOOL TakeWMarkSel(HWND hDlg, PAGECTX* pCtx);
// The form list: item data is the list's node.
void FillOvlFormListBox(HWND hDlg, PAGECTX* pCtx);
void SyncOvlFormSel(HWND hDlg, PAGECTX* pCtx);
BOOL StoreOvlFormSel(HWND hDlg, PAGECTX* pCtx);
// Where the sheet keeps the form chosen on the page or an overlay dialog
// (the node the overlay information dialog opens on); NULL without page data.
void** WOCurOvlFormSlot(PAGECTX* pCtx);
// The sheet's form list head, whichever kind the model uses; NULL for none.
void* GetWOFormListHead(PAGECTX* pCtx);
// The file name with its extension of a path, and a form file's name shown.
const WCHAR* WOPathFileName(const WCHAR* pszPath);
// The names a form is listed and asked about under: a form file by its file
// name with extension and its form name, a printer form by its two names.
void GetWOFormNames(const void* pNode, WCHAR* pszFile, int cchFile, WCHAR* pszForm, int cchForm);

// Commands (wohandlers.cpp): 1 when the command was the page's.
LRESULT WOPageCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam);
void WOPageDefaults(HWND hDlg, PAGECTX* pCtx);

// The device's permanent settings behind the information icons; 1 when the
// device answered them and its header/footer presets.
int ReadWODevSettings(PAGECTX* pCtx, HWND hDlg);
