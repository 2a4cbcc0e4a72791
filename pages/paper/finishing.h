// The Finishing page and its perfect binding and tab image shift dialogs:
// what the rest of the library calls, and the parts the page's files and
// the two dialogs share.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <stddef.h>

#include "core/sheetctx.h"

constexpr DWORD FINISHING_PAGE_ID = 110;

// Owner-draw of a combo item whose item data is an option row: the row's
// text, with its icon when the constraint checker marked the row. The Cover
// and quality pages draw their option combos with it too.
void DrawOptionComboItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
// The folding combo's items: the picture of the fold and the row's text.
void DrawFoldingComboItem(const DRAWITEMSTRUCT* pItem);
// The image and mask ids of a folding value's picture.
void GetFoldingPicture(DWORD dwFoldingValue, int* pnImage, int* pnMask);

// Inside the page.
HWND GetFinishingToolWnd(HWND hDlg);
void UpdateFinishingEnables(HWND hDlg, PAGECTX* pCtx);
// Marks the rows of the staple (control 0, 1026, 1047) and punch (0, 1029,
// 1050) lists whose position conflicts with the job's binding edge; 1.
int MarkStaplePunchEdgeConflicts(HWND hDlg, PAGECTX* pCtx, int nCtlId);
// The edge-conflict flag of a staple or punch row for a binding edge
// (15 left, 16 right, 17 top); 0 for any other edge.
DWORD StaplePunchEdgeFlag(const void* pRow288, BYTE byEdge);
void ShowFinishingValues(HWND hDlg, PAGECTX* pCtx);
void ShowDivideCount(HWND hDlg, PAGECTX* pCtx);
LRESULT OnFinishingCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam);
LRESULT OnDivideSpin(HWND hDlg, PAGECTX* pCtx, NMUPDOWN* pNm);

// The detail dialogs; 1 (IDOK) after OK.
INT_PTR Popup_PerfectBindingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_TABImageShiftDlg(HWND hParent, LPARAM lParam);

// Units of the detail dialogs: a length kept in 0.1 mm and in 1/1000 inch.
// The range the dialog shows for a unit (0 mm, 1 inch): inch bounds rounded
// inward, a symmetric range kept symmetric.
void ConvDlgInchRange(LONG nMinMM10, LONG nMaxMM10, BYTE byUnit, LONG* pnLower, LONG* pnUpper);
// The range line: "mm[1.0...30.0]" or "inch[0.040...1.181]".
void FormatUnitRangeText(LONG nUpper, LONG nLower, BOOL bInch, WCHAR* pszOut, int cchOut);
// The range message of a detail dialog: MessageStr record 2, a blank line
// and the detail record, formatted with the bounds of the unit (whole
// millimetres, or inch and thousandths); never more than cchOut - 1 units.
void BuildDetailRangeMessage(int nDetail, BOOL bInch, LONG nLower, LONG nUpper, WCHAR* pszOut, int cchOut);

// A length field of a detail dialog: where its unit and its two values
// live in the private devmode, its limits (0.1 mm), its controls and the
// detail records of its range message.
struct DETAILLENDEF {
    WORD wDlgId;
    size_t nUnitOfs;    // BYTE: 0 mm, 1 inch
    size_t nMMOfs;      // SHORT, 0.1 mm
    size_t nInchOfs;    // SHORT, 1/1000 inch
    LONG (*pfnMin)(void);
    LONG (*pfnMax)(void);
    int nEdit, nUpDown, nRange;
    int nDetailMM, nDetailInch;
};
extern const DETAILLENDEF g_PBSpinWidthDef;
extern const DETAILLENDEF g_TABImageShiftDef;
// Limit, up-down range and range text of the unit in force.
void SetDetailLengthRange(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
// The edit's text into both values: 1 when stored. An empty text stores
// nothing; a value out of range is stored clamped with bClamp, else not.
int GetDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef, BOOL bClamp);
void ShowDetailUnit(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
void ShowDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
void InitDetailLength(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
LRESULT OnDetailLengthTyped(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
LRESULT OnDetailSpin(HWND hDlg, PAGECTX* pCtx, NMUPDOWN* pNm);
// The unit radios; the dialog's tooltip window goes to the constraint checker.
LRESULT OnDetailUnitClick(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef, int nCtlId, HWND hToolWnd);
// OK: TRUE when the length was taken, else the range message was shown and
// the focus is back in the edit.
BOOL TakeDetailLengthOnOK(HWND hDlg, PAGECTX* pCtx, const DETAILLENDEF* pDef);
// The defaults: the length (0.1 mm, the inch value computed) and the unit.
void SetDetailLengthDefault(PAGECTX* pCtx, const DETAILLENDEF* pDef);
// Cancel: the whole private devmode back as the dialog found it.
void RestoreSavedOEMDev(PAGECTX* pCtx);
void SaveOEMDevForCancel(PAGECTX* pCtx);
