// What every page and its dialogs use: the page framework (hints, stop
// icons, tooltips, combo behaviour, the page prologue, the dialog launcher,
// the preview), the edit rules and the constraint checker, and the pieces
// the pages share.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"
#include "framework/framework.h"
#include "settings/easyset.h"
#include "core/rules/editrules.h"
#include "framework/launcher.h"
#include "framework/pageutils.h"
#include "framework/hints.h"
#include "framework/preview/preview.h"
#include "checker/cstcheck.h"
#include "presets/presets.h"
#include "core/rules/uiitem.h"

// The sides value in force before the user chose booklet on the Layout
// page, for the process: the Paper page's manual zoom puts it back.
BYTE GetDuplexBeforeBooklet(void);
void SetDuplexBeforeBooklet(BYTE bDuplex);

// Owner-draw of a combo item whose item data is an option row: the row's
// text, with its icon when the constraint checker marked the row. The Cover
// and quality pages draw their option combos with it too.
void DrawOptionComboItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
// The folding combo's items: the picture of the fold and the row's text.
void DrawFoldingComboItem(const DRAWITEMSTRUCT* pItem);
// The image and mask ids of a folding value's picture.
void GetFoldingPicture(DWORD dwFoldingValue, int* pnImage, int* pnMask);
// Marks the rows of the staple (control 0, 1026, 1047) and punch (0, 1029,
// 1050) lists whose position conflicts with the job's binding edge; 1.
int MarkStaplePunchEdgeConflicts(HWND hDlg, PAGECTX* pCtx, int nCtlId);
// The edge-conflict flag of a staple or punch row for a binding edge
// (15 left, 16 right, 17 top); 0 for any other edge.
DWORD StaplePunchEdgeFlag(const void* pRow288, BYTE byEdge);
// Cuts an ANSI text of code page uCodePage so that it holds at most cbMax
// bytes and ends on a character boundary; returns the new length in bytes.
int CutAnsiTextToBytes(char* pszText, int cbMax, UINT uCodePage);
// An e-mail address of the ANSI code page that notifications may go to:
// empty, or exactly one at sign that is neither first nor last.
BOOL IsValidEmailAddress(const char* pszAddress);
// The notification address of the devmode holds at most this many bytes.
constexpr int EMAIL_ADDRESS_BYTES = 128;
// The devmode's address into edit 1880; check box 1218 into the devmode's
// notification switch (returns 1).
void SetEmailAddressText(HWND hDlg, const PAGECTX* pCtx);
int StoreEmailNotifyCheck(HWND hDlg, const PAGECTX* pCtx);
// Edit 1880's text in the ANSI code page, cut on a character boundary to
// what the devmode holds (pszOut of EMAIL_ADDRESS_BYTES + 1).
void ReadEmailAddressText(HWND hDlg, char* pszOut);
// Cuts edit 1880's text when it takes more bytes than the devmode holds;
// TRUE when it was cut.
BOOL CutEmailAddressEdit(HWND hDlg);
// WM_PAINT of a page whose logo the device-data library draws: the logo
// of that kind in the client area when the library offers it; TRUE.
BOOL DrawPageLogo(HWND hwnd, DWORD dwKind);
// A sub-dialog's undo point: the whole private devmode kept in the sheet's
// spare copy at initialisation, and put back over it when the dialog ends
// with Cancel.
void KeepDialogUndoPoint(const PAGECTX* pCtx);
void EndDialogAtUndoPoint(HWND hDlg, const PAGECTX* pCtx);

// The media the device reports per input tray (traystatus.cpp): the list
// view's columns, its rows from the device options (the block's tray rows
// take the model's tray keywords and ids), and the model's trays.
struct MEDIACOLUMN {
    const WCHAR* pszHeader;
    const char* pszKey;
};
extern const MEDIACOLUMN kMediaColumns[7];
struct INTRAYROW;
// The i-th tray of the model without the automatic one, or NULL; at most ten.
const INTRAYROW* MediaTrayAt(int i);
void SetupTrayStatusColumns(HWND hDlg, int nListId, BOOL bColumns);
// The number of columns filled, 0 when the model has no trays.
int FillMediaTypeTrayList(HWND hDlg, PAGECTX* pCtx, int nListId);
