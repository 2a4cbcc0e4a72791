// A printer whose driver name ends in "Mono" prints grayscale only: its
// private devmodes start in grayscale.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

#include <winspool.h>

/***********************************************************************
 *  IsMonoDriverName
 *
 * TRUE when the printer's driver name ends in "Mono". Without a handle the
 * printer is opened by name for the question.
 */
BOOL IsMonoDriverName(HANDLE hPrinter, const WCHAR* pszPrinterName)
{
    HANDLE hOpened = NULL;
    if (!hPrinter) {
        if (!pszPrinterName || !OpenPrinterW((LPWSTR)pszPrinterName, &hOpened, NULL))
            return FALSE;
        hPrinter = hOpened;
    }
    BOOL bMono = FALSE;
    DWORD cbNeeded = 0;
    GetPrinterW(hPrinter, 2, NULL, 0, &cbNeeded);
    BYTE* pBuf = cbNeeded ? (BYTE*)LocalAlloc(LPTR, cbNeeded) : NULL;
    if (pBuf && GetPrinterW(hPrinter, 2, pBuf, cbNeeded, &cbNeeded)) {
        const WCHAR* pszDriver = ((PRINTER_INFO_2W*)pBuf)->pDriverName;
        int n = pszDriver ? lstrlenW(pszDriver) : 0;
        bMono = n >= 4 && wcscmp(pszDriver + n - 4, L"Mono") == 0;
    }
    if (pBuf)
        LocalFree(pBuf);
    if (hOpened)
        ClosePrinter(hOpened);
    return bMono;
}

void SetMonoByDriverName(OEMDEV* pDev, HANDLE hPrinter, const WCHAR* pszPrinterName)
{
    if (pDev && IsMonoDriverName(hPrinter, pszPrinterName))
        pDev->nColorMode = 1;
}
