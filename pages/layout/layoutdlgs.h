// The Layout page's detail dialogs: N-up, booklet, print position, binding
// margin and image shift. Each launcher takes the page's context as lParam
// and returns the dialog's result: 1 (IDOK) means OK, anything else cancel.
#pragma once
#include <windows.h>

INT_PTR Popup_SetNupStyleDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetBookletStyleDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_PrintPositionDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetBindShiftDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_SetImgShiftPrnDlg(HWND hParent, LPARAM lParam);

INT_PTR CALLBACK SetNupStyleDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetBookletStyleDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPositionDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetBindShiftDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SetImgShiftPrnDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// The Layout page's tooltip window: the page sets it when it initialises;
// the booklet and print position dialogs pass it to the constraint checker.
// Process-wide: the last Layout page initialised owns it.
extern HWND g_LayoutToolWnd;

// Binding margin values: whole millimetres and hundredths of an inch. A
// negative value converts to the negation of its positive counterpart.
LONG BindMMToInch(LONG nMM);
LONG BindInchToMM(LONG nInch);
// Inch limits of a millimetre range, rounded inward.
void GetBindInchLimits(LONG nMinMM, LONG nMaxMM, LONG* pnMinInch, LONG* pnMaxInch);

// Image shift values: tenths of a millimetre and hundredths of an inch,
// rounded to nearest with a negative value the negation of its positive.
LONG ShiftMM10ToInch(LONG nMM10);
LONG ShiftInchToMM10(LONG nInch);
// Inch limits of a range in tenths of a millimetre: a range of equal
// magnitudes stays symmetric, any other is rounded inward.
void GetShiftInchLimits(LONG nMinMM10, LONG nMaxMM10, LONG* pnMinInch, LONG* pnMaxInch);
// A group caption that carries its side's range: the caption up to and
// including its first "[" followed by "-100.0...+100.0mm]" (tenths) or
// "-3.93...+3.93inch]" (hundredths); without a "[" the caption as it is.
void BuildShiftGroupCaption(const WCHAR* pszCaption, LONG nMin, LONG nMax, BOOL bInch, WCHAR* pszOut, int cchOut);

// The range message of a margin or shift value: message record 2, two line
// feeds, then record nDetail, whose text is used only as a format of the
// two limit texts. The result never passes cchOut - 1 characters.
void BuildLimitMessage(int nDetail, const WCHAR* pszMin, const WCHAR* pszMax, WCHAR* pszOut, int cchOut);
void ShowLimitMessage(HWND hDlg, int nDetail, const WCHAR* pszMin, const WCHAR* pszMax);

// A picture of the image library at the item rectangle's top-left corner in
// its own size: mask with SRCAND, image with SRCINVERT, drawn in black on
// white; nothing when either bitmap is missing.
void DrawCornerPicture(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId);

