// The devmode room: the default private devmode, the per-page lists, the
// devmode as text, and what the pages and services compute from a private
// devmode (finishing and paper geometry, the spreadsheet job control).
#pragma once
#include <windows.h>
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/records/perpagerecs.h"
#include "core/model/capsblock.h"
#include "core/devmode/defdevmode.h"
#include "core/devmode/perpagelist.h"

// A devmode as text, one line per field in layout order: "name = value".
// Nested records read "record.field", array members "name[i]"; numbers are
// decimal, texts quoted with bytes outside printable ASCII escaped (\xNN,
// \uXXXX), unnamed stretches as hex bytes, and credential fields only as
// "(empty)" or "(set)". Lines are ASCII without a line end.
typedef void (*DEVMODEDUMPPROC)(const char* pszLine, void* pParam);
// FALSE, and no call, when pDev or pfnLine is NULL.
BOOL DumpOEMDev(const OEMDEV* pDev, DEVMODEDUMPPROC pfnLine, void* pParam);

// The per-user "ExcelJobCtrl" value of a printer.
BOOL ReadExcelJobCtrl(HANDLE hPrinter, DWORD* pdwValue, const WCHAR* pszVendor);
DWORD GetExcelJobCtrl(HANDLE hPrinter, const WCHAR* pszVendor);
BOOL WriteExcelJobCtrl(HANDLE hPrinter, DWORD dwValue, const WCHAR* pszVendor);
// "Software\vendor\driver\printer" of a printer; FALSE when it does not fit.
BOOL MakePrinterUserKeyPath(HANDLE hPrinter, const WCHAR* pszVendor, WCHAR* pszOut, DWORD cchOut);
BOOL IsExcelProcess(void);
BOOL IsExcelImagePath(const WCHAR* pszPath);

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

// Paper geometry: size and margins of a paper id (0.1 mm), and the zoom that
// fits the document paper onto the output paper.
BOOL GetPaperSizeAndMargins(void* pIgnored, const OEMDEV* pDev, void* pIgnored2, DWORD dwPaperId, BOOL bForOutput,
                            SIZE* pSize, RECT* pMargins);
LONG CalcFitRatio(LONG nInWidth, LONG nInHeight, LONG nOutWidth, LONG nOutHeight);
LONG CalcFitToPaperZoom(void* pIgnored, const OEMDEV* pDev, void* pIgnored2);
