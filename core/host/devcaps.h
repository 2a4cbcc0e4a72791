// Device capabilities: the answers to the spooler's DC_ queries and the
// device lists behind them (papers, resolutions, media types, trays, the
// user-size extents and the print rate).
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/records/custompaperrecs.h"

// The printer's papers as one index space: the model papers, the registered
// custom papers when they can be read, then the printer forms that may be
// offered when the device area lists server forms. Opened for one query and
// closed before it returns.
struct DEVPAPERSRC {
    const OEMDEV* pOEMDev;
    DWORD dwModelCount;           // M
    DWORD dwCustomCount;          // C, 0 when the custom block was not read
    CUSTOMPAPERDATA Custom;
    BOOL  bCustomRead;
    BYTE  byCustomRow[CUSTOMPAPER_ROWS];   // the listed rows of Custom, in stored order
    FORM_INFO_1W* pForms;         // LocalAlloc'ed; NULL when forms are not listed
    DWORD dwFormCount;            // all enumerated forms
    DWORD* pdwFormIndex;          // the accepted forms' positions, in order
    DWORD dwAcceptedCount;
};
void OpenDevPaperSource(HANDLE hPrinter, const OEMDEV* poem, const DEVAREA* pArea, DEVPAPERSRC* pSrc);
void CloseDevPaperSource(DEVPAPERSRC* pSrc);

DWORD GetDevPaperCount(const DEVPAPERSRC* pSrc);
DWORD GetDevPaperId(const DEVPAPERSRC* pSrc, DWORD dwIndex);
int FindDevPaperIndex(const DEVPAPERSRC* pSrc, DWORD dwPaperId);
BOOL GetDevPaperName(const DEVPAPERSRC* pSrc, DWORD dwIndex, WCHAR* pszOut, DWORD cchOut);
BOOL GetDevPaperSize(const DEVPAPERSRC* pSrc, DWORD dwIndex, SIZE* pSize);
void GetDevPaperMargins(const DEVPAPERSRC* pSrc, DWORD dwIndex, RECT* pRect);

DWORD GetResolutionCount(void);
int GetResolutionX(DWORD dwIndex);
int GetResolutionY(DWORD dwIndex);
int GetResolutionHV(DWORD dwIndex);
int GetResolutionId(DWORD dwIndex);
int FindInputTrayIndex(DWORD dwTrayId);
DWORD GetMediaTypeCount(void);
BOOL GetMediaTypeName(DWORD dwIndex, WCHAR* pszOut, DWORD cchOut);
int GetMediaTypeId(DWORD dwIndex);
int FindMediaTypeIndex(DWORD dwMediaType);
int GetMinExtent(POINT* pt);
int GetMaxExtent(POINT* pt);
// Rate and unit (1 PPM, 2 CPS, 3 LPM, 4 IPM) of the model or of the machine
// option chosen in the device area; 0 before Windows 2000.
int GetPrintRate(const DEVAREA* pArea, LONG* pnRate, LONG* pnUnit);
int GetPrintRatePPM(const DEVAREA* pArea, LONG* pnPPM);

extern "C" DWORD WINAPI Prc_DeviceCapabilities(DEVMODEW* pdm, OEMDEV* poem, DEVAREA* pArea, DWORD dwHostValue,
                                              WORD wCapability, void* pOutput);
