// The printer's registered custom papers dialog and the size values it
// shares with the Paper page's custom size dialog: limits in millimetres and
// inches, size texts in both directions, range texts and messages, and
// storing the papers as printer data and forms. The Paper page and the
// printer sheet's Settings page both open the dialog.
#pragma once
#include <windows.h>

#include "core/records/custompaperrecs.h"

// Inch limits of a length range in 0.1 mm, rounded inward: 1/1000 inch with
// the model's PaperSizeFigure switch, else 1/100 inch.
void GetInchLimits(LONG nMinMM10, LONG nMaxMM10, BOOL bFigure, LONG* pnMinInch, LONG* pnMaxInch);

// The custom size dialog's values: a size field in millimetres (0.1 mm
// stored, tenths or whole millimetres shown) or inches (1/1000 or 1/100).
struct USERSIZERANGE {
    LONG nMinMM10, nMaxMM10;      // the model's limits, 0.1 mm
    LONG nMinInch, nMaxInch;      // the same rounded inward in the inch unit
};
void GetUserSizeRange(BOOL bLength, BOOL bFigure, USERSIZERANGE* pRange);
// A value in display steps (0.1 mm, 1 mm, 1/1000 or 1/100 inch) as the field shows it.
void FormatUserSizeSteps(LONG nSteps, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut);
// The millimetre value (0.1 mm) in display steps.
LONG UserSizeMMToSteps(LONG nMM10, BOOL bFigure);
// Reads a field's text: the 0.1 mm value and the inch value of the size.
// FALSE for an empty text, and without bClamp for a value out of range.
BOOL ReadUserSizeText(const WCHAR* pszText, BOOL bInch, BOOL bFigure, const USERSIZERANGE* pRange, BOOL bClamp,
                      LONG* pnMM10, LONG* pnInch);
// The inch value kept beside a 0.1 mm value.
LONG UserSizeInchOf(LONG nMM10, BOOL bFigure);
// The range text beside a field: "mm [min...max]" or "inch [min...max]".
void FormatUserSizeRangeText(const USERSIZERANGE* pRange, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut);
// A limit as the range message writes it.
void FormatUserSizeLimit(LONG nLimitMM10, LONG nLimitInch, BOOL bIsMax, BOOL bInch, BOOL bFigure, WCHAR* pszOut,
                         int cchOut);
// The range message of a field, from MessageStr records 2 and 12 to 15.
void BuildUserSizeRangeMessage(BOOL bLength, BOOL bInch, BOOL bFigure, WCHAR* pszOut, int cchOut);

// Registered custom papers (micrometres inside a row).
void FormatCustomPaperItem(const CUSTOMPAPERROW* pRow, BOOL bFigure, WCHAR* pszOut, int cchOut);
// A width or length typed in the dialog, in micrometres; the limits in 0.1 mm.
LONG CustomPaperLengthFromText(const WCHAR* pszText, BOOL bInch, BOOL bFigure, LONG nMinMM10, LONG nMaxMM10);
// A stored length (micrometres) in the display steps of the unit, brought
// into the range for inches.
LONG CustomPaperDisplaySteps(LONG nMicrons, BOOL bInch, BOOL bFigure, LONG nMinMM10, LONG nMaxMM10);
// New width or length; the imageable area keeps its distance to the far edge.
void SetCustomPaperWidth(CUSTOMPAPERROW* pRow, LONG nMicrons);
void SetCustomPaperLength(CUSTOMPAPERROW* pRow, LONG nMicrons);
// The smallest paper id from 512 that none of the rows uses.
SHORT NextFreeCustomPaperId(const CUSTOMPAPERROW* const* ppRows, int nRows);

// Stores the registered custom papers of a printer: first the printer data
// "CustomPaperData", then (unless bNoSave) the forms: those of the papers
// read at opening are deleted and the new papers added. The first failure
// is reported in a message box owned by hOwner; the printer data is the
// record that counts, so without it no form is touched.
BOOL StoreCustomPapers(HWND hOwner, HANDLE hPrinter, BOOL bNoSave, const CUSTOMPAPERDATA* pBackup,
                       const CUSTOMPAPERDATA* pNew);
// Test seam over the spooler's form calls (Wine's AddFormW and DeleteFormW
// change nothing). NULL members restore the spooler's own.
struct FORMSEAM {
    BOOL (WINAPI* pfnAddForm)(HANDLE, DWORD, LPBYTE);
    BOOL (WINAPI* pfnDeleteForm)(HANDLE, LPWSTR);
    BOOL (WINAPI* pfnGetForm)(HANDLE, LPWSTR, DWORD, LPBYTE, DWORD, LPDWORD);
};
void SetFormSeam(const FORMSEAM* pSeam);

// The registered custom papers dialog (template 115); 1 for OK.
INT_PTR Popup_CustomPaperDlg(HWND hParent, LPARAM lParam);
