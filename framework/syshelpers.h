// Common system helpers of the pages, dialogs, model loader and devmode
// services: display strings on a dialog, printer and driver names, the
// per-printer "ExcelJobCtrl" value, operating system and locale defaults,
// the model's language tag, private-devmode checks, sheet helpers, and a
// few shell, graphics and string utilities.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "core/core.h"
#include "core/perpagerecs.h"
#include "core/sheetctx.h"

// Display strings on a dialog; each returns 1.
extern "C" int WINAPI ReplaceDlgDispString(HWND hDlg, const DISPSTRREC* pTable);
extern "C" int WINAPI ReplaceDlgDispStringCmnItem(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId,
                                                  PAGECTX* pCtx);
int ReplaceCmnDispString(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId);

// Printer and driver.
BOOL GetPrnName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut);
BOOL GetPrnDriverName(HANDLE hPrinter, WCHAR* pszOut, DWORD cchOut);
const WCHAR* GetPrinterDriverName(HANDLE hPrinter);
const WCHAR* GetDriverEnvName(HANDLE hPrinter);
BOOL IsPrinterAdminAccess(const WCHAR* pszPrinterName);
BOOL IsPrinterRawOnly(HANDLE hPrinter);
BOOL IsPrinterKeyAbsent(HANDLE hPrinter);
// The spooler's registry key of a printer, backslashes of the name as commas.
BOOL MakePrinterKeyPath(const WCHAR* pszPrinterName, WCHAR* pszOut, DWORD cchOut);
extern "C" void WINAPI GetCompanyName(WCHAR* pszOut, DWORD cchOut);

// The per-user "ExcelJobCtrl" value of a printer.
BOOL ReadExcelJobCtrl(HANDLE hPrinter, DWORD* pdwValue, const WCHAR* pszVendor);
DWORD GetExcelJobCtrl(HANDLE hPrinter, const WCHAR* pszVendor);
BOOL WriteExcelJobCtrl(HANDLE hPrinter, DWORD dwValue, const WCHAR* pszVendor);
// "Software\vendor\driver\printer" of a printer; FALSE when it does not fit.
BOOL MakePrinterUserKeyPath(HANDLE hPrinter, const WCHAR* pszVendor, WCHAR* pszOut, DWORD cchOut);
BOOL IsExcelProcess(void);
BOOL IsExcelImagePath(const WCHAR* pszPath);

// Operating system and locale.
int GetOSVersionCode(void);
int OSVersionCodeOf(DWORD dwPlatformId, DWORD dwMajor, DWORD dwMinor);
int GetLocaleCountry(void);
BOOL IsLocaleMeasureUS(void);
typedef BOOL (*LOCALEMEASUREPROC)(void);
void SetLocaleMeasureProc(LOCALEMEASUREPROC pfn);   // NULL restores the system's
void SetDefaultDModeLocale(void);
const WCHAR* GetLanguageTag(void);
const char* FindLangTag(DWORD dwLangId);
constexpr int TABFONT_LEN = 32;
extern WCHAR g_DefaultTabFontName[TABFONT_LEN];
void InitTabPaperDefaults(void);

// Private-devmode checks.
int IsPrintLandscape(const OEMDEV* pDev);
int GetNupLayoutKind(const OEMDEV* pDev);
int GetPosterTiles(const OEMDEV* pDev);
int StubCtxFlag(const PAGECTX* pCtx);
OEMDEV* GetOEMDMPtr(const HOSTUIBLOCK* pBlock);
BOOL CheckOptItem419(const HOSTUIBLOCK* pBlock);
BOOL CheckPosterAllowed(const HOSTUIBLOCK* pBlock);
BOOL CheckBookletAllowed(const HOSTUIBLOCK* pBlock);

// Sheet-context helpers.
OEMDEV* GetCtxDefOEMDev(const PAGECTX* pCtx);
void StoreDeviceAddress(HWND hDlg, const PAGECTX* pCtx);
TRAYMEDIABLOCK* GetCtxTrayMediaBlock(const PAGECTX* pCtx);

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
BOOL FindOvlFormLocation(const char* pszKeyword, DWORD* pdwValue);
BOOL IsColorProfileSectionEnabled(void);

// Sheet orientation of a job once N-up is applied: 1 landscape, 0 portrait,
// -1 for an N-up code that gives no orientation.
int IsSheetLandscape(const OEMDEV* pDev);

// Finishing geometry: the printed sheet's orientation (1 portrait, 2
// landscape), the binding edge with automatic binding resolved, long-edge
// tests, the media of a tray (32767: the devmode's own tray) and the index
// 0-9 of a tray's media record (10: automatic tray or none).
BYTE GetPrintOrientation(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
BYTE GetAutoBindingEdge(const CAPSBLOCK* pCaps, SHORT nPaperId, BYTE bySheetOrientation, const OEMDEV* pDev);
BYTE GetBindingEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
int IsLongEdgeBinding(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
int IsDuplexShortEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
int IsDuplexLongEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
int IsBookletShortEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
int IsBookletLongEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev);
SHORT GetAutoTrayId(void);   // the InTrayAuto row's tray id, 7 by default
WORD GetTrayMediaType(const CAPSBLOCK* pCaps, WORD wTray, const OEMDEV* pDev);
int FindTrayRecIndex(const CAPSBLOCK* pCaps, SHORT nTray, const OEMDEV* pDev);
int AdjustBindingEdge(OEMDEV* pDev);
int IsCombinationOn(const OEMDEV* pDev);
int IsSheetPortrait(const OEMDEV* pDev, BOOL bIgnoreCombination);
