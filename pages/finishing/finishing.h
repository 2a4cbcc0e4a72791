// The Finishing page and its perfect binding and tab image shift dialogs:
// what the rest of the library calls, and the parts the page's files and
// the two dialogs share.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <stddef.h>

#include "core/core.h"
#include "framework/framework.h"

constexpr DWORD FINISHING_PAGE_ID = 110;


// Inside the page.
void UpdateFinishingEnables(HWND hDlg, PAGECTX* pCtx);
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
// A length dialog: its length field, display table, help, and the hooks
// for the controls of its own (each may be NULL but pfnEnables). pfnFill
// fills lists before the length is shown, pfnShow shows the dialog's own
// values, pfnDefault sets them to the defaults (FALSE: nothing to reset,
// the dialog stays as it is), pfnCommand takes its own controls'
// notifications and pfnMessage any other message.
struct LENGTHDLGDEF {
    const DETAILLENDEF* pLength;
    const DISPSTRREC* pDispTable;
    BOOL bComboPrologue;             // the prologue's combo behaviour
    DWORD dwHelpTopic;
    const HELPIDMAP* pHelpMap;
    void (*pfnEnables)(HWND hDlg, PAGECTX* pCtx);
    void (*pfnFill)(HWND hDlg, PAGECTX* pCtx);
    void (*pfnShow)(HWND hDlg, PAGECTX* pCtx);
    BOOL (*pfnDefault)(HWND hDlg, PAGECTX* pCtx);
    LRESULT (*pfnCommand)(HWND hDlg, PAGECTX* pCtx, WORD wId, WORD wCode);
    INT_PTR (*pfnMessage)(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
INT_PTR RunLengthDlgProc(const LENGTHDLGDEF* pDlg, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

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
