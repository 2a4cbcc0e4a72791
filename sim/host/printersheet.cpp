// The demo's printer sheet: the printer pages opened the way the spooler's
// printer properties open them, what the Device Option page's acquisition
// brought, and, in a picture run, pictures of the printer pages.
#include <windows.h>
#include <prsht.h>
#include <commctrl.h>
#include <cstdio>
#include <vector>

#include "sim/host/sheets.h"
#include "sim/host/pictures.h"
#include "resources/templates/ctlids.h"

// Opens the printer sheet in two ways: modeless, to print what the Device Option page shows and
// then commit it, and modal, for a picture run over its pages. Both ways build a host sheet in the
// printer plug-in layout, turn its page descriptions into property-sheet pages, and destroy the
// host sheet last, because the pages point into it. The modeless sheet has no message loop behind
// it, so the queue is drained here after opening, changing page, pressing OK and destroying the
// window.
static void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

static HWND OpenModeless(HOSTSHEET* s, const WCHAR* pszCaption)
{
    int n = 0;
    const PROPSHEETPAGEW* p = GetHostSheetPages(s, &n);
    std::vector<HPROPSHEETPAGE> pages;
    for (int i = 0; i < n; i++)
        pages.push_back(CreatePropertySheetPageW(&p[i]));
    if (pages.empty())
        return NULL;
    PROPSHEETHEADERW hdr = {};
    hdr.dwSize = sizeof(hdr);
    // PSH_MODELESS makes PropertySheetW return the window handle at once. Without
    // PSH_PROPSHEETPAGE the header takes page handles, so phpage is the member to fill.
    hdr.dwFlags = PSH_MODELESS | PSH_NOAPPLYNOW;
    hdr.pszCaption = pszCaption;
    hdr.nPages = (UINT)pages.size();
    hdr.phpage = pages.data();
    HWND h = (HWND)PropertySheetW(&hdr);
    Pump();
    return h;
}

static void PrintUtf8(const WCHAR* psz)
{
    char sz[512];
    WideCharToMultiByte(CP_UTF8, 0, psz, -1, sz, sizeof(sz), NULL, NULL);
    printf("%s", sz);
}

/***********************************************************************
 *  HostPrintDeviceAcquisition (exported)
 *
 * Opens the printer sheet, lets the Device Option page read the device,
 * prints its installed options and tray media, and closes with OK (the
 * printer keeps what was read).
 */
extern "C" BOOL WINAPI HostPrintDeviceAcquisition(HANDLE hPrinter, const WCHAR* pszPrinter)
{
    HOSTSHEET* s = CreateHostSheet(SHEET_LAYOUT_PRNPLUGIN, hPrinter, pszPrinter, NULL, TRUE);
    if (!s)
        return FALSE;
    HWND hSheet = OpenModeless(s, pszPrinter);
    HWND hPage = NULL;
    int n = 0;
    GetHostSheetPages(s, &n);
    // A sheet that did not open ends the loop at once; hPage stays NULL and the function returns
    // FALSE after the cleanup below.
    for (int i = 0; hSheet && i < n; i++)
        if (GetHostSheetPageTemplate(s, i) == IDD_DEVICEOPTION) {
            // A property sheet creates a page when it is first shown, so the page is selected
            // before its window is asked for.
            SendMessageW(hSheet, PSM_SETCURSEL, i, 0);
            Pump();
            hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, i, 0);
        }
    BOOL bOk = hPage != NULL;
    if (hPage) {
        printf("Device Option page after reading the simulated device:\n");
        HWND hList = GetDlgItem(hPage, IDC_DO_OPTION_LIST);
        int nLines = (int)SendMessageW(hList, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < nLines; i++) {
            WCHAR sz[200] = {0};
            SendMessageW(hList, LB_GETTEXT, i, (LPARAM)sz);
            WCHAR* pTab = sz;
            // A list line is a name and a value parted by a tab: "Tray 2", tab, "Installed" prints
            // as "Tray 2: Installed". A line without a tab is printed whole.
            while (*pTab && *pTab != L'\t')
                pTab++;
            // Noted before the tab is overwritten with a terminator; afterwards the two cases
            // could not be told apart.
            BOOL bTab = *pTab != 0;
            *pTab = 0;
            printf("  ");
            PrintUtf8(sz);
            printf(bTab ? ": " : "");
            PrintUtf8(bTab ? pTab + 1 : L"");
            printf("\n");
        }
        HWND hTrays = GetDlgItem(hPage, IDC_DO_TRAY_LIST);
        int nRows = (int)SendMessageW(hTrays, LVM_GETITEMCOUNT, 0, 0);
        HWND hHeader = (HWND)SendMessageW(hTrays, LVM_GETHEADER, 0, 0);
        // Without a header control the list is read as one column.
        int nCols = hHeader ? (int)SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) : 1;
        for (int r = 0; r < nRows; r++) {
            printf("  ");
            for (int c = 0; c < nCols; c++) {
                WCHAR sz[64] = {0};
                LVITEMW it = {};
                it.iSubItem = c;
                it.pszText = sz;
                it.cchTextMax = 64;
                SendMessageW(hTrays, LVM_GETITEMTEXTW, r, (LPARAM)&it);
                printf(c ? ", " : "");
                PrintUtf8(sz);
            }
            printf("\n");
        }
        // OK sends PSN_APPLY to the pages, so it comes before the commit, which copies what they
        // left in the sheet data.
        SendMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        Pump();
        CommitHostSheet(s, NULL, 0);
    }
    // OK does not destroy a modeless property sheet; its owner has to do it.
    if (hSheet && IsWindow(hSheet))
        DestroyWindow(hSheet);
    Pump();
    DestroyHostSheet(s);
    fflush(stdout);
    return bOk;
}

/***********************************************************************
 *  HostWritePrinterSheetPictures (exported)
 *
 * In a picture run, the printer sheet's pages as pictures, the sheet
 * closed without a change.
 */
extern "C" BOOL WINAPI HostWritePrinterSheetPictures(HANDLE hPrinter, const WCHAR* pszPrinter)
{
    if (!IsPictureRun())
        return FALSE;
    HOSTSHEET* s = CreateHostSheet(SHEET_LAYOUT_PRNPLUGIN, hPrinter, pszPrinter, NULL, TRUE);
    if (!s)
        return FALSE;
    int n = 0;
    const PROPSHEETPAGEW* p = GetHostSheetPages(s, &n);
    std::vector<HPROPSHEETPAGE> pages;
    for (int i = 0; i < n; i++)
        pages.push_back(CreatePropertySheetPageW(&p[i]));
    BOOL bOk = !pages.empty();
    if (bOk) {
        PROPSHEETHEADERW hdr = {};
        hdr.dwSize = sizeof(hdr);
        hdr.dwFlags = PSH_NOAPPLYNOW;
        hdr.pszCaption = pszPrinter;
        hdr.nPages = (UINT)pages.size();
        hdr.phpage = pages.data();
        // The sheet below is modal and returns only once closed, so the picture run is started
        // first.
        StartPrinterPictureRun(s);
        PropertySheetW(&hdr);
        EndPictureRun(s);
    }
    DestroyHostSheet(s);
    return bOk;
}
