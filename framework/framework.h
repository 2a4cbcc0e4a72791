// What the page framework offers the rest of the library.
#pragma once
#include <windows.h>
#include "framework/messages.h"     // message records and message boxes
#include "framework/syshelpers.h"    // common system helpers
#include "framework/templateid.h"   // template ids of pages and dialogs
#include "framework/launcher.h"     // the dialog launcher
#include "framework/editrules.h"    // edit-field rules
#include "framework/pageutils.h"    // page prologue and utilities
#include "framework/hints.h"        // hint lists and area, stop icons, tooltips, combo boxes

// Module handles and paths beside the library.
void SetDllInstance(HINSTANCE hInst);
HINSTANCE GetDllInstance(void);
void SetImgResInst(HINSTANCE hInst);
extern "C" HINSTANCE WINAPI GetImgResInst(void);
void SetDlgResInst(HINSTANCE hInst);
HINSTANCE GetDlgResInst(void);
BOOL GetSiblingPath(const WCHAR* pszFile, WCHAR* pszOut, DWORD cchOut);
ULONG_PTR ActivateLibraryContext(void);
void DeactivateLibraryContext(ULONG_PTR cookie);
void ReleaseLibraryContext(void);
HINSTANCE LoadLibraryInContext(const WCHAR* pszPath);


// Control-message wrappers: each sends one message to one control.
void DlgSetFocusCtrl(HWND hDlg, int nId);
void EditLimitText(HWND hDlg, int nId, int nMax);
int ComboAddString(HWND hDlg, int nId, int nIgnored, const WCHAR* pszText);
int ComboInsertString(HWND hDlg, int nId, int nIndex, const WCHAR* pszText);
void ComboSetItemData(HWND hDlg, int nId, int nIndex, LPARAM lData);
void ComboSetCurSel(HWND hDlg, int nId, int nIndex);
int ComboGetCurSel(HWND hDlg, int nId);
int ComboGetCount(HWND hDlg, int nId);
LRESULT ComboGetItemData(HWND hDlg, int nId, int nIndex);
void ComboGetLBText(HWND hDlg, int nId, int nIndex, WCHAR* pszBuf);
void ComboResetContent(HWND hDlg, int nId);
void ButtonSetCheck(HWND hDlg, int nId, int nState);
int ButtonGetCheck(HWND hDlg, int nId);
int ListAddString(HWND hDlg, int nId, const WCHAR* pszText);
int ListInsertString(HWND hDlg, int nId, int nIndex, const WCHAR* pszText);
void ListDeleteString(HWND hDlg, int nId, int nIndex);
void ListResetContent(HWND hDlg, int nId);
void ListSetCurSel(HWND hDlg, int nId, int nIndex);
int ListGetCurSel(HWND hDlg, int nId);
void ListGetText(HWND hDlg, int nId, int nIndex, WCHAR* pszBuf);
int ListGetCount(HWND hDlg, int nId);
LRESULT ListGetItemData(HWND hDlg, int nId, int nIndex);
void ListSetItemData(HWND hDlg, int nId, int nIndex, LPARAM lData);
void UpDownSetRange(HWND hDlg, int nId, short nUpper, short nLower);
short UpDownSetPos(HWND hDlg, int nId, short nPos);
WORD UpDownGetPos(HWND hDlg, int nId);
void UpDownSetBuddy(HWND hDlg, int nId, int nBuddyId);
void UpDownSetBase(HWND hDlg, int nId, int nBase);
void UpDownSetRange32(HWND hDlg, int nId, int nMax, int nMin);
void UpDownSetPos32(HWND hDlg, int nId, int nPos);
int TrackGetPos(HWND hDlg, int nId);
void TrackSetPos(HWND hDlg, int nId, int nPos);
void TrackSetRange(HWND hDlg, int nId, short nMin, short nMax);
void TrackSetPageSize(HWND hDlg, int nId, int nSize);
void TrackSetLineSize(HWND hDlg, int nId, int nSize);

// Control helpers. A hidden control is disabled, and enabling never shows it.
void ShowDlgItem(HWND hDlg, int nId, BOOL bShow);
void ShowWnd(HWND hWnd, BOOL bShow);
void EnableWnd(HWND hWnd, BOOL bEnable);
void EnableDlgItem(HWND hDlg, int nId, BOOL bEnable);
void DlgEnsureFocusCtrl(HWND hDlg, int nId);
BOOL IsDlgItemPresent(HWND hDlg, int nId);
void GetDlgItemRectInDlg(HWND hDlg, int nId, RECT* pRect);   // untouched when absent
void MoveDlgItemBy(HWND hDlg, int nId, int dx, int dy);
// Rows of a column, top to bottom, each ended by 0 (at most 32 rows). A row
// none of whose controls is shown is closed up: the rows below move up by
// the distance from it to the next row.
void CloseUpHiddenRows(HWND hDlg, const int* pRows, int nCount);
void ScreenToClientRect(HWND hWnd, RECT* pRect);
int IsKeyDown(int nVirtKey);
int IsEnterKeyDown(void);
SIZE GetBitmapSize(HBITMAP hBitmap);                         // 0 x 0 when unreadable

// Owner-drawn list and combo items.
void FillItemBackground(const DRAWITEMSTRUCT* pItem, int nInflate);
void DrawItemFocusRect(const DRAWITEMSTRUCT* pItem, int nInflate);
void DrawItemIconText(const DRAWITEMSTRUCT* pItem, int nIconId, const WCHAR* pszText);
int DrawItemIconTextEx(const DRAWITEMSTRUCT* pItem, int nIconId, const WCHAR* pszText);
void DrawItemBitmapText(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText,
                        int nSize, int nSrcWidth);
void DrawItemBitmap32Text(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText);
void DrawItemIcon32Text(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText,
                        int nOverImageId, int nOverMaskId);

// Fixed-point text of lengths, parsers and the numeric edit filter.
void FormatFixed1(LONG nValue, WCHAR* pszOut, int cchOut);
void FormatFixed2(LONG nValue, WCHAR* pszOut, int cchOut);
void FormatFixed3(LONG nValue, WCHAR* pszOut, int cchOut);
LONG StrToFixed2(const WCHAR* pszText);
LONG StrToFixed3(const WCHAR* pszText);
LONG ParseFixed1(const WCHAR* pszText);
LONG ParseFixed2(const WCHAR* pszText);
LONG ParseFixed3(const WCHAR* pszText);
LONG ParseKeywordNumber(const WCHAR* pszText);
void EditFilterNumeric(HWND hDlg, int nId, const WCHAR* pszText, BOOL bAllowMinus, BOOL bAllowPoint);
int GetRangeTextLimit(LONG nMin, LONG nMax);
// Length conversions: 1/1000 inch and 0.1 mm.
LONG ConvInch1000ToMM10(LONG nInch1000);
LONG ConvMmToInchCeil(LONG nMM10);
LONG ConvMmToInch(LONG nMM10);

// The model's limits; every page reads them here.
DWORD GetCtxMaxCopies(const PAGECTX* pCtx);
LONG GetMinZoom(void);
LONG GetMaxZoom(void);
DWORD GetMinCustomSizeWidth(void);
DWORD GetMaxCustomSizeWidth(void);
DWORD GetMinCustomSizeLength(void);
DWORD GetMaxCustomSizeLength(void);
WORD GetMinUserPaperWidth(void);
WORD GetMaxUserPaperWidth(void);
WORD GetMinUserPaperLength(void);
WORD GetMaxUserPaperLength(void);
LONG GetMinBindShiftFront(void);
LONG GetMaxBindShiftFront(void);
LONG GetMinBindShiftBack(void);
LONG GetMaxBindShiftBack(void);
LONG GetMinImgShiftPrnFrontH(void);
LONG GetMaxImgShiftPrnFrontH(void);
LONG GetMinImgShiftPrnFrontV(void);
LONG GetMaxImgShiftPrnFrontV(void);
LONG GetMinImgShiftPrnBackH(void);
LONG GetMaxImgShiftPrnBackH(void);
LONG GetMinImgShiftPrnBackV(void);
LONG GetMaxImgShiftPrnBackV(void);
LONG GetMinDivideFinish(void);
LONG GetMaxDivideFinish(void);
LONG GetMinTabImageShift(void);
LONG GetMaxTabImageShift(void);
LONG GetMinPBSpinWidth(void);
LONG GetMaxPBSpinWidth(void);
LONG GetMinColAdjBrightness(void);
LONG GetMaxColAdjBrightness(void);
LONG GetMinColAdjContrast(void);
LONG GetMaxColAdjContrast(void);
LONG GetMinColAdjSaturation(void);
LONG GetMaxColAdjSaturation(void);
WORD GetMinNMEStartNumber(void);
WORD GetMaxNMEStartNumber(void);
LONG GetMinMonoDensity(void);
LONG GetMaxMonoDensity(void);
LONG GetMinMonoBrightness(LONG nStep);
LONG GetMaxMonoBrightness(LONG nStep);
LONG GetMinMonoContrast(LONG nStep);
LONG GetMaxMonoContrast(LONG nStep);

// Paper geometry: size and margins of a paper id (0.1 mm), and the zoom that
// fits the document paper onto the output paper.
BOOL GetPaperSizeAndMargins(void* pIgnored, const OEMDEV* pDev, void* pIgnored2, DWORD dwPaperId, BOOL bForOutput,
                            SIZE* pSize, RECT* pMargins);
LONG CalcFitRatio(LONG nInWidth, LONG nInHeight, LONG nOutWidth, LONG nOutHeight);
LONG CalcFitToPaperZoom(void* pIgnored, const OEMDEV* pDev, void* pIgnored2);

// Context help. A HELPIDMAP table maps control ids to help ids (-1: no
// help) and ends with {0, 0}; it is what WinHelp takes for pop-up help.
struct HELPIDMAP {
    DWORD dwCtlId;
    DWORD dwHelpId;
};
constexpr DWORD HELPID_NONE = (DWORD)-1;
struct HELPTOPIC {
    DWORD dwId;            // page id or dialog template id; 0 where it varies
    const char* pszKey;    // the dialog's display-table key
    DWORD dwTopic;
};
extern const HELPTOPIC g_HelpTopics[];
DWORD FindHelpTopic(DWORD dwId, const char* pszKey);
int IsHtmlHelpOS(void);
BOOL GetHelpFilePath(WCHAR* pszBuf, DWORD cchBuf);
LRESULT ShowHelp(HWND hWnd, UINT uCommand, ULONG_PTR dwData);
// Test seams, process-wide; NULL restores the system's.
typedef HWND(WINAPI* PFN_HTMLHELPW)(HWND, LPCWSTR, UINT, DWORD_PTR);
typedef BOOL(WINAPI* PFN_WINHELPW)(HWND, LPCWSTR, UINT, ULONG_PTR);
typedef BOOL (*HELPOSPROC)(void);
void SetHtmlHelpSeam(PFN_HTMLHELPW pfn);
void SetWinHelpSeam(PFN_WINHELPW pfn);
void SetHelpOSProc(HELPOSPROC pfn);

// The preview pane and its hold slots.
#include "framework/preview/preview.h"
