// The base floor: helpers every part of the library uses that depend on
// nothing of ours: memory and strings, message records and boxes, module
// handles and paths, control wrappers, number formats and units, the
// printer's names and address, the operating system and the user's locale.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "base/messages.h"     // message records and message boxes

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
HINSTANCE LoadResourceLibrary(const WCHAR* pszPath);

// Control-message wrappers: each sends one message to one control.
void DlgSetFocusCtrl(HWND hDlg, int nId);
void EditLimitText(HWND hDlg, int nId, int nMax);
int ComboAddString(HWND hDlg, int nId, int nIgnored, const WCHAR* pszText);
int ComboInsertString(HWND hDlg, int nId, int nIndex, const WCHAR* pszText);
void ComboSetItemData(HWND hDlg, int nId, int nIndex, LPARAM lData);
void ComboSetCurSel(HWND hDlg, int nId, int nIndex);
void ComboSelectIfChanged(HWND hDlg, int nId, int nIndex);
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
void DrawStripPicture(HDC hDC, int nImageId, int nMaskId, int x, int y, int nSize, int nRow);
// A bitmap of the image library, loaded on first use and kept until
// FreeKeptImgBitmaps (at detach). *pbOwned is set when the table of kept
// bitmaps is full: the caller then deletes the bitmap itself.
HBITMAP GetKeptImgBitmap(int nId, BOOL* pbOwned);
void FreeKeptImgBitmaps(void);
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

// Printer and driver.
BOOL GetPrnName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut);
BOOL GetPrnDriverName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut);
const WCHAR* GetPrinterDriverName(HANDLE hPrinter);
const WCHAR* GetDriverEnvName(HANDLE hPrinter);
BOOL IsPrinterAdminAccess(const WCHAR* pszPrinterName);
BOOL IsPrinterRawOnly(HANDLE hPrinter);
// Name and RAW-only spooling in one query of the spooler.
BOOL GetPrnNameRawOnly(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut, BOOL* pbRawOnly);
BOOL IsPrinterKeyAbsent(HANDLE hPrinter);
// The spooler's registry key of a printer, backslashes of the name as commas.
BOOL MakePrinterKeyPath(const WCHAR* pszPrinterName, WCHAR* pszOut, DWORD cchOut);
// The network address of a printer, from its port: 1 when an address was
// found and copied whole (terminated); 0 when none was, or when it needs
// more than cbOut bytes (then *pcchLen holds the bytes it needs, terminator
// included, and the buffer is untouched).
BOOL GetPrnIPAddress(const WCHAR* pszPrinterName, char* pszOut, DWORD cbOut, DWORD* pcchLen);
// The host of a network printer's port name ("http://host[:port]/ipp...",
// "\\server\share"); FALSE for any other.
BOOL GetPortNameHost(const WCHAR* pszPort, WCHAR* pszOut, DWORD cchOut);

// Per-user stores. OpenUserRegKey opens a key below the calling user's root
// (the impersonated client's hive in HKEY_USERS, else HKEY_CURRENT_USER)
// with all access and returns the registry's result.
LONG OpenUserRegKey(BOOL bCreate, const WCHAR* pszSubKey, HKEY* phKey);
// "Software\maker\driver\printer" + suffix; FALSE when it does not fit.
constexpr DWORD USERKEY_PATH_CHARS = 520;
BOOL BuildUserKeyPath(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      const WCHAR* pszSuffix, WCHAR* pszOut, DWORD cchOut);

// Operating system and locale.
int GetOSVersionCode(void);
// Tests replace the answer of GetOSVersionCode (NULL restores the system's).
typedef int (*OSVERSIONPROC)(void);
void SetOSVersionProc(OSVERSIONPROC pfn);
int OSVersionCodeOf(DWORD dwPlatformId, DWORD dwMajor, DWORD dwMinor);
int GetLocaleCountry(void);
// The country code of the user's default locale, which the locale-dependent
// switches read; tests replace it.
typedef int (*USERCOUNTRYPROC)(void);
int GetUserCountryCode(void);
void SetUserCountryProc(USERCOUNTRYPROC pfn);   // NULL restores the system's
BOOL IsLocaleMeasureUS(void);
typedef BOOL (*LOCALEMEASUREPROC)(void);
void SetLocaleMeasureProc(LOCALEMEASUREPROC pfn);   // NULL restores the system's

// Shell, graphics and strings.
BOOL OpenUrlInShell(HWND hOwner, const WCHAR* pszUrl);
// Every shell open goes through this; a test seam replaces ShellExecuteW
// (NULL restores it). Process-wide, meant for tests only.
typedef HINSTANCE(WINAPI* PFN_SHELLEXECUTESEAM)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
void SetShellExecuteSeam(PFN_SHELLEXECUTESEAM pfn);
HPALETTE CreateDIBPalette(const BITMAPINFOHEADER* pbih);
HIMAGELIST CreateListIconImageList(void);
int LoadDuplexStrSimplex(DWORD dwIgnored, WCHAR* pszOut, int cchOut);
int LoadDuplexStrVertical(DWORD dwIgnored, WCHAR* pszOut, int cchOut);
int LoadDuplexStrHorizontal(DWORD dwIgnored, WCHAR* pszOut, int cchOut);
WCHAR* AllocStrCopy(const WCHAR* pszText);
WCHAR* AllocStrAppend(WCHAR* pszAlloc, const WCHAR* pszText);
void SplitAtComma(const WCHAR* pszText, WCHAR* pszFirst, DWORD cchFirst, WCHAR* pszSecond, DWORD cchSecond);
