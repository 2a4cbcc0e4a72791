// The devmode half of the configuration module: the whole devmode (public
// fields and the private part behind them), the printer's current one, the
// merge of a devmode from outside, and the output the spooler asked for.
// The property-sheet path uses the same pieces.
#pragma once
#include <windows.h>
#include <winddiui.h>

#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"

// What the spooler hands DrvDocumentPropertySheets when it asks for a
// devmode without a property sheet.
struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    PDEVMODEW pdmIn;
    PDEVMODEW pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

// DrvConvertDevMode modes.
constexpr DWORD CDM_CONVERT = 0x01;
constexpr DWORD CDM_CONVERT351 = 0x02;
constexpr DWORD CDM_DRIVER_DEFAULT = 0x04;

// The devmode this driver writes: the public fields of this version, then
// one private devmode.
#pragma pack(push, 1)
struct WHOLEDEVMODE {
    DEVMODEW dm;
    OEMDEV oem;
};
#pragma pack(pop)
static_assert(sizeof(WHOLEDEVMODE) == sizeof(DEVMODEW) + OEMDEV_SIZE, "WHOLEDEVMODE");

// Printer data value of the printer's current whole devmode.
extern const WCHAR kPrinterDevmodeValue[];

// The library's devmode exports, loaded from beside the host.
typedef int (WINAPI *PFN_Prc_ResetDocDMode)(DEVMODEW*, OEMDEV*, DWORD, LPCWSTR);
typedef int (WINAPI *PFN_Prc_ResetDevDMode)(DEVAREA*, DWORD, DWORD);
typedef void (WINAPI *PFN_Prc_UpdateCmnDModeArea)(DEVMODEW*, const OEMDEV*, const DEVAREA*, DWORD, LPCWSTR);
typedef void (WINAPI *PFN_Prc_MergeDMode)(DEVMODEW*, OEMDEV*, DWORD, const DEVMODEW*, LPCWSTR, const DEVOPTION*);
typedef DWORD (WINAPI *PFN_Prc_GetDriverVersion)(void);
struct HOSTLIB {
    HMODULE h;
    PFN_Prc_ResetDocDMode pfnResetDocDMode;
    PFN_Prc_ResetDevDMode pfnResetDevDMode;
    PFN_Prc_UpdateCmnDModeArea pfnUpdateCmnDModeArea;
    PFN_Prc_MergeDMode pfnMergeDMode;
    PFN_Prc_GetDriverVersion pfnGetDriverVersion;
};
// FALSE, with nothing held, when the library or one of its exports is missing.
BOOL LoadHostLib(HOSTLIB* pLib);
void FreeHostLib(HOSTLIB* pLib);
HMODULE LoadLibraryBesideHost(void);
void SetHostInstance(HINSTANCE hInst);

// TRUE when pdm is one of this driver's whole devmodes, read no further than
// cb bytes of it.
BOOL IsWholeDevmode(const DEVMODEW* pdm, DWORD cb);
// Copies the private part of an outside devmode when its driver-extra area
// holds a whole private devmode with its header; reads nothing past
// dmSize + dmDriverExtra. FALSE, and pOut untouched, otherwise.
BOOL CopyWholePrivatePart(const DEVMODEW* pIn, OEMDEV* pOut);
// The driver's defaults for the printer.
BOOL ResetWholeDevmode(const HOSTLIB* pLib, const WCHAR* pszPrinterName, WHOLEDEVMODE* pOut);
// The printer's device area ("Private DevMode01" and "02"), or its defaults.
void FetchPrinterDevArea(const HOSTLIB* pLib, HANDLE hPrinter, DEVAREA* pArea);
// The printer's current devmode: the stored one, else the spooler's (the
// user's default, else the printer's global default), when it is whole and
// valid; else the defaults.
BOOL FetchPrinterDevmode(const HOSTLIB* pLib, HANDLE hPrinter, const WCHAR* pszPrinterName, WHOLEDEVMODE* pOut);
// Stores a whole devmode as the printer's current one.
BOOL StorePrinterDevmode(HANDLE hPrinter, const WHOLEDEVMODE* pDev);
// Merges a devmode from outside into pDev: its private part when it is
// whole and valid, then the public fields it names and holds. Reads no more
// of pIn than its dmSize and dmDriverExtra allow.
void MergeInputDevmode(const HOSTLIB* pLib, HANDLE hPrinter, const WCHAR* pszPrinterName, WHOLEDEVMODE* pDev,
                       const DEVMODEW* pIn);
// Copies the whole devmode into an output buffer of cbOut bytes; FALSE with
// ERROR_INSUFFICIENT_BUFFER when it does not fit.
BOOL WriteOutputDevmode(const WHOLEDEVMODE* pDev, DEVMODEW* pOut, DWORD cbOut);

// DrvDocumentPropertySheets without a property sheet.
LONG DocumentDevmodeRequest(DOCUMENTPROPERTYHEADER* pHeader);
