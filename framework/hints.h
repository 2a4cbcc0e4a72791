// Hint area, stop icons, tooltips and the combo-box behaviour shared by the
// pages and dialogs; the constraint checker fills the state they show.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "core/sheet/sheetctx.h"

// Hint lists: per page or dialog, the hint records the checker listed.
constexpr DWORD HINTLIST_MAX = 100;
struct HINTLAYOUT {
    DWORD bLaidOut;
    RECT rcHintIcon;   // control 1015
    RECT rcHintText;   // control 1016
};
struct HINTLISTENT {
    DWORD dwId;        // page or dialog id; 0 ends the table
    DWORD bActive;
    HGLOBAL hList;     // HINTLIST_MAX HintStr record numbers
    DWORD dwCount;
    HGLOBAL hLayout;   // HINTLAYOUT
};
extern HINTLISTENT g_HintListTable[];
void AllocHintLists(void);
void FreeHintLists(void);
BOOL HintListsAllocated(void);
void DestroyAllToolWnds(void);

// Control ids shared by every template with a hint area.
constexpr int IDC_HINT_ICON = 1015;
constexpr int IDC_HINT_TEXT = 1016;
constexpr int HINT_BITMAP = 410;
constexpr int HINT_BITMAP_MASK = 411;

constexpr int HINTTEXT_CCH = 2048;
constexpr int STOPICON_TIP_CCH = 4096;
constexpr int STOPICON_ROWS = 129;

// A stop or information icon beside a control.
struct STOPICONREC {
    RECT  rcIcon;                      // in dialog client coordinates
    DWORD dwIconId;                    // icon control id; 0 ends the table
    WORD  wImageId;
    WORD  wMaskId;
    DWORD bShown;                      // set by the constraint checker
    DWORD dwCstValue;                  // bit 0: the tip text has its heading
    HWND  hToolTip;
    WCHAR szTip[STOPICON_TIP_CCH];
};
extern STOPICONREC g_StopIconTable[STOPICON_ROWS + 1];
constexpr DWORD STOPICON_HEADING = 0x01;
// Rows with their icon ids and bitmaps at attach; cleared at detach.
void InitStopIconTable(void);
void FreeStopIconTable(void);

// Joins texts: CR LF between them, never more than cch - 1 characters.
void AppendTextLine(WCHAR* pszBuf, int cch, const WCHAR* pszText);

// Hint area.
extern "C" void WINAPI DispHintControl(HWND hDlg, PAGECTX* pCtx, DWORD dwId);
void SetHintText(HWND hDlg, int nCtlId, const WCHAR* pszText, int cbBuf, int nPictureId);
void ShowHintArea(HWND hDlg, PAGECTX* pCtx, DWORD dwId);
void HideHintArea(HWND hDlg, PAGECTX* pCtx, DWORD dwId);
void ComputeHintLayout(HINTLAYOUT* pLayout, HWND hDlg);
void DrawHintIcon(HWND hDlg, const DRAWITEMSTRUCT* pItem);
// A picture of the image library through its mask, at x, y or centred in
// prcCentre.
void DrawMaskedPicture(HDC hdc, int nImageId, int nMaskId, int x, int y, const RECT* prcCentre);
int GetStateHintText(HWND hDlg, PAGECTX* pCtx, DWORD dwId, WCHAR* pszBuf);
int IsOvlFormNameUnique(HWND hDlg);
int IsProfileNameUnique(HWND hDlg);

// Stop icons.
void StoreStopIconRects(HWND hDlg, STOPICONREC* pTable);
extern "C" void WINAPI StoreStopIconRectExp(HWND hDlg);
void DrawStopInfoIcons(HWND hDlg, DWORD dwIconId, const DRAWITEMSTRUCT* pItem, STOPICONREC* pTable);
// The same for the icon's control when the caller has it already.
void DrawStopInfoIconsOf(HWND hDlg, HWND hCtl, DWORD dwIconId, const DRAWITEMSTRUCT* pItem, STOPICONREC* pTable);
// The same without drawing: shown icons are invalidated and drawn by the
// next paint.
void PlaceStopInfoIconsOf(HWND hDlg, HWND hCtl, DWORD dwIconId, STOPICONREC* pTable);
extern "C" void WINAPI ReqDrawStopInfoIconExp(HWND hDlg, DWORD dwIconId, const DRAWITEMSTRUCT* pItem);
void DrawStopIcon(HWND hDlg, const DRAWITEMSTRUCT* pItem, const STOPICONREC* pRow);
int IsStopIconHidden(HWND hDlg, DWORD dwIconId);
void ShowMaskedBitmapCtrl(HWND hDlg, int nCtlId, const DRAWITEMSTRUCT* pItem, const RECT* pRect, BOOL bShow,
                          int nImageId, int nMaskId);

// Tooltips.
HWND CreateTipWindow(HWND hOwner);
extern "C" HWND WINAPI CreateToolWnd(HWND hDlg);
// A page's or dialog's own tooltip window: made and kept at WM_INITDIALOG,
// found by its window, forgotten at WM_DESTROY (the window owns it).
HWND AttachPageToolWnd(HWND hDlg);
HWND GetPageToolWnd(HWND hDlg);
void DetachPageToolWnd(HWND hDlg);
void RecreateStopIconTips(HWND hDlg);
HWND RecreateStopIconTip(HWND hDlg, DWORD dwIconId, STOPICONREC* pTable);
HWND EnsureStopIconTip(HWND hCtl, STOPICONREC* pRow);
void AddStopIconTip(HWND hDlg, HWND hToolTip, WCHAR* pszText, STOPICONREC* pTable, int nRow);
// The same for the icon's control when the caller has it already.
void AddStopIconTipOf(HWND hCtl, HWND hToolTip, WCHAR* pszText, int nRow);
// A stop icon's mouse messages relayed to a tooltip of its own (the icon is
// hooked once); FALSE when the relay cannot be set. Every hook goes at
// unload.
BOOL RelayMouseToTip(HWND hCtl, HWND hTip);
void ReleaseTipRelays(void);
void AddToolChipTip(HWND hCtl, HWND hToolTip, int nRecord);
void AddRectTip(HWND hWnd, HWND hToolTip, WCHAR* pszText, int nLeft, int nTop, int nRight, int nBottom);

// Combo-box behaviour.
void DoCmnComboMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void RestoreComboSelOnCancel(HWND hDlg, WPARAM wParam, HWND hCtl);
void DoComboHoverHintMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void EndComboHoverHint(HWND hDlg);
void CALLBACK ComboHoverHintTimerProc(HWND hDlg, UINT uMsg, UINT_PTR idEvent, DWORD dwTime);
void KeepCursorOnComboSel(HWND hDlg, int nCtlId);
// The hover tooltip while a list is open, NULL otherwise (for tests).
HWND GetComboHoverTip(void);

// The preset editing dialog's state that its notes and tips read: the
// selected entry of its list 1907 (below 0: none), kept by the dialog, and
// the preset record of an entry (NULL for an entry without one or outside
// the list).
struct EASYSETREC;
extern int g_EditEasySetSel;
const EASYSETREC* GetEditEasySetEntry(HWND hDlg, int nIndex);
// The per-user and shared presets of list 1907.
void CountEditEasySets(HWND hDlg, DWORD* pPrivate, DWORD* pShared);

// Hover texts the constraint checker prepares per (combo, option value).
struct HINTCACHEENT {
    DWORD dwCtlId;
    DWORD dwValue;
    WCHAR* pszText;
    HINTCACHEENT* pNext;
    int cchAlloc;       // characters of pszText, its terminator included
    int cchLen;         // of a text built line by line, else -1
};
extern HINTCACHEENT* g_HintTextCache;
WCHAR* AddHintTextCache(DWORD dwCtlId, DWORD dwValue, int cchText);
WCHAR* FindHintTextCache(DWORD dwCtlId, DWORD dwValue);
// Appends a line to the hover text of (control, value) as AppendTextLine
// into a buffer of cchMax characters would; the entry is made when there
// is none and holds only what its text needs.
BOOL AppendHintTextLine(DWORD dwCtlId, DWORD dwValue, const WCHAR* pszLine, int cchMax);
void ClearHintTextCache(void);

// Selected-item tooltip of a narrow combo box.
void SubclassComboSelTip(PAGECTX* pCtx, HWND hDlg, int nCtlId);
LRESULT CALLBACK ComboSelTipSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
void TrackComboSelTip(HWND hCombo, HWND hList, HWND hToolTip);
void DestroyComboSelTip(PAGECTX* pCtx);
void UnsubclassComboSelTip(PAGECTX* pCtx, HWND hDlg, int nCtlId);
