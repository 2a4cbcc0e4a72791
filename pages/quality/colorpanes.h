// The colour-setting dialog and its colour-adjustment panes: what the
// dialog, the five panes and the profile management dialog share.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"
#include "core/sheet/sheetctx.h"
#include "lists/profilelists.h"

// Messages between the colour-setting dialog and its panes.
constexpr UINT WM_COLORPANE_STORE = WM_APP + 1002;     // 1 when every value was valid and stored
constexpr UINT WM_COLORPANE_REFRESH = WM_APP + 1003;   // texts, lists and values from the devmode
// The show routine: wParam 5 shown, 0 hidden; lParam the window that asked.
constexpr UINT WM_COLORPANE_SHOW = WM_APP + 1004;
constexpr UINT WM_COLORSETTING_PROFILES = WM_USER + 100;   // the profile lists changed
constexpr UINT MSG_PANE_CHANGED = 1128;                 // the value of PSM_CHANGED

// One pane: its template (also its page id) and its procedure.
struct COLORPANEDEF {
    DWORD dwTemplateId;
    DLGPROC pfnProc;
    DWORD dwReserved;
};
constexpr int COLORPANE_COUNT = 5;
extern const COLORPANEDEF g_ColorPaneTable[COLORPANE_COUNT];

INT_PTR CALLBACK ColAdjBrightnessPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjProfilePaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjColorBalancePaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjScreenPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColAdjEachObjectPaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The sheet's windows of the colour-setting dialog, laid over PAGEDATA's
// colour-pane state. A pane clears its slot when it is destroyed.
struct COLORPANESTATE {
    HWND hColAdjMatchPane;      // 147
    HWND hColAdjProfilePane;    // 189
    HWND hColAdjBalancePane;    // 148
    HWND hColAdjOtherPane;      // 149
    HWND hColAdjEachPane;       // 162
    HWND hColorSettingDlg;
    DWORD nColAdjTab;
};
static_assert(sizeof(COLORPANESTATE) <= sizeof(((PAGEDATA*)0)->dwColorPaneState), "fits the colour-pane state");
COLORPANESTATE* GetColorPaneState(const PAGECTX* pCtx);   // NULL without page data
// The slot of a pane by its template id, NULL for another id.
HWND* ColorPaneSlot(COLORPANESTATE* pState, DWORD dwTemplateId);

// The colour-setting dialog's services to the panes.
void SelectColorAdjustPane(HWND hWnd, PAGECTX* pCtx);
void RefreshColorObjectSelectors(HWND hColorDlg, PAGECTX* pCtx);
INT_PTR CALLBACK ColorSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The colour-setting dialog, modal over a page: hParent is the page, lParam
// its page context. IDOK when the settings were kept, else IDCANCEL (the
// private devmode is then as it was when the dialog opened).
INT_PTR Popup_ColorSettingDlg(HWND hParent, LPARAM lParam);

// The three copies of the match, balance and other fields share the
// layout of one object's group.
// The copy a pane edits now (nMatchSettings 0: all objects; 1 with object
// 0 or 1: that object), NULL for any other combination.
COLOREACHOBJ* AddressedColAdjGroup(OEMDEV* pDev);
// The same for an object kind chosen in the dialog's object list (the
// "Default" buttons): nKind -1 when nothing is selected gives NULL in
// per-object mode.
COLOREACHOBJ* ColAdjGroupFor(OEMDEV* pDev, int nKind);
// The option value of the object selected in the dialog's object list, -1
// when none is.
int SelectedColorObject(HWND hColorDlg);

// Shared pane behaviour.
PAGECTX* GetPaneCtx(HWND hPane);
HWND GetPaneToolWnd(HWND hPane);   // the page's tooltip window, or the dialog's
HWND GetColorSettingPage(void);     // the page the open dialog came from, or NULL
void InitColorPane(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, const DWORD* pStopIcons, int nStopIcons,
                   BOOL bRecordAndCheck);
void DestroyColorPane(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId);
void SetPaneTexts(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, const void* pDispTable, BOOL bHint);
void FillOptionCombo(HWND hPane, int nId, const void* pRows, DWORD dwRowSize);
void SelectOptionValue(HWND hPane, int nId, LONG nValue);   // none when no row has it
const void* SelectedOptionRow(HWND hPane, int nId);          // NULL without a selection
BOOL PaneRefused(DWORD dwResult);
void NotifyPaneChanged(HWND hPane, PAGECTX* pCtx);
void ShowPaneStopIcons(HWND hPane, const DWORD* pIds, int n, BOOL bShow);
void LockPaneControls(HWND hPane, PAGECTX* pCtx, const int* pIds, int n);
LRESULT PaneHelp(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam, const void* pHelpMap);
// A list change of a byte field: kept, stored, checked, restored on refusal.
void OnPaneListChange(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, int nId, signed char* pField);

// The "Default" button of panes 147, 148, 149 and 162. The reset copies
// the pane's fields of the chosen copy (nKind: the object chosen in the
// dialog's list) and says whether any changed; the reload shows them.
typedef BOOL (*PFN_PANERESET)(OEMDEV* pDev, const OEMDEV* pDef, int nKind);
typedef void (*PFN_PANERELOAD)(HWND hPane, PAGECTX* pCtx);
void RunPaneDefault(HWND hPane, PAGECTX* pCtx, DWORD dwTemplateId, PFN_PANERESET pfnReset, PFN_PANERELOAD pfnReload);
// Part of a copy (cb bytes from cbOffset of its group) from the default.
BOOL ResetGroupPart(OEMDEV* pDev, const OEMDEV* pDef, int nKind, size_t cbOffset, size_t cb);

// A slider row of panes 147 and 148: label, trackbar, range labels, edit
// with its up-down, and the range message.
struct SLIDERROW {
    int nTrack, nMinLabel, nMaxLabel, nEdit, nSpin;
    int nRangeMsg;
    LONG (*pfnMin)(void);
    LONG (*pfnMax)(void);
};
void SetupSliderRow(HWND hPane, const SLIDERROW* pRow);
void ShowSliderValue(HWND hPane, const SLIDERROW* pRow, LONG nValue);
// An edit change: TRUE with *pnValue when the text is a number in range.
BOOL ReadSliderEdit(HWND hPane, const SLIDERROW* pRow, LONG* pnValue);
// The store's check: FALSE after the range message, the focus on the edit.
BOOL ValidateSliderRow(HWND hPane, const SLIDERROW* pRow, LONG* pnValue);

// Pane 147's sample picture: the picture and mask pair processed with the
// brightness, contrast and saturation percentages, drawn centred in rc.
void DrawColorSample(HDC hdc, const RECT* prc, int nImageId, int nMaskId, int b, int c, int s);
// The processing on a packed DIB in place (header, colour table, rows),
// for 8 and 24 bits per pixel; other depths stay as they are.
void ProcessSampleDib(BITMAPINFOHEADER* pbih, int b, int c, int s);

// The profile management dialog over the colour-setting dialog: IDOK after
// the lists were stored.
INT_PTR Popup_ManageProfileDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR CALLBACK ManageProfileDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

