// The property-sheet half of the configuration module: the sheet data the
// library's pages reach through their page context, in the three layouts
// the host knows, the pages of every page export that exists, and the
// devmode written back when the sheet is accepted.
#pragma once
#include <windows.h>
#include <prsht.h>

#include "sim/host/devmodes.h"

// What the spooler hands DrvDevicePropertySheets (mingw lacks it).
struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
};

// Layouts of the sheet data.
enum HOSTSHEETLAYOUT { SHEET_LAYOUT_FULLUI = 0, SHEET_LAYOUT_DOCPLUGIN = 1, SHEET_LAYOUT_PRNPLUGIN = 2 };

struct HOSTSHEET;

// A sheet around a devmode (the printer's current one with pIn merged into
// it when given); NULL when the library or memory is missing. bPrinter
// makes a printer-properties sheet of the printer pages.
HOSTSHEET* CreateHostSheet(int nLayout, HANDLE hPrinter, const WCHAR* pszPrinterName, const DEVMODEW* pIn,
                           BOOL bPrinter);
// The sheet's pages: one PROPSHEETPAGEW per page procedure the library
// exports whose template exists, then the test pages. Each page's template
// is a copy fitted to the sheet's page area (pagefit.h), kept while the
// sheet lives.
const PROPSHEETPAGEW* GetHostSheetPages(HOSTSHEET* pSheet, int* pnPages);
// The template id of a page by its index, or of the page a page procedure
// was given (its copy of the sheet's page); 0 when none.
WORD GetHostSheetPageTemplate(const HOSTSHEET* pSheet, int nPage);
// The private devmode the sheet's pages edit, where the sheet's layout keeps it.
OEMDEV* GetHostSheetOEMDev(HOSTSHEET* pSheet);
WORD FindHostSheetPageTemplate(const HOSTSHEET* pSheet, const PROPSHEETPAGEW* pPage);
// The sheet was accepted: the devmode the pages edited, with its public
// fields brought in line, goes to pOut (cbOut bytes) when given; a
// printer sheet stores the printer's device area.
BOOL CommitHostSheet(HOSTSHEET* pSheet, DEVMODEW* pOut, DWORD cbOut);
void DestroyHostSheet(HOSTSHEET* pSheet);
DWORD GetHostSheetUpdateCalls(const HOSTSHEET* pSheet);
HMODULE GetHostSheetLibrary(const HOSTSHEET* pSheet);
const WCHAR* GetHostSheetPrinterName(const HOSTSHEET* pSheet);
HMODULE GetHostSheetTemplates(const HOSTSHEET* pSheet);
DWORD GetHostSheetCallbacks(const HOSTSHEET* pSheet);

// DrvDocumentPropertySheets and DrvDevicePropertySheets with a PROPSHEETUI_INFO.
LONG DocumentPropertySheetsUI(PPROPSHEETUI_INFO pInfo, LPARAM lParam);
LONG DevicePropertySheetsUI(PPROPSHEETUI_INFO pInfo, LPARAM lParam);
