// Exports of the host stand-in that the demo and the tests call besides the
// spooler's configuration-module entry points.
#pragma once
#include <windows.h>

// Loads WUDX4QEU.DLL from the host's own folder, writes what its start-up
// found to the standard output, and unloads it. FALSE when it cannot load.
typedef BOOL (WINAPI *PFN_HostPrintStartupSummary)(void);
// Prints the public fields of one of this driver's whole devmodes (pAfter)
// and the private fields in which it differs from pBefore. FALSE when
// either is not a whole devmode of this driver or the library is missing.
typedef BOOL (WINAPI *PFN_HostPrintDevmodeChanges)(const DEVMODEW* pBefore, const DEVMODEW* pAfter);
// Prints one refused and one accepted constraint run of the library.
typedef BOOL (WINAPI *PFN_HostPrintConstraintDemo)(void);
// Lists a printer's presets, saves one from a sheet and shows it in effect
// in a newly opened sheet; TRUE when it was.
typedef BOOL (WINAPI *PFN_HostPresetDemo)(const WCHAR* pszPrinter);
typedef BOOL (WINAPI *PFN_HostPrintDeviceAcquisition)(HANDLE hPrinter, const WCHAR* pszPrinter);
typedef BOOL (WINAPI *PFN_HostWritePrinterSheetPictures)(HANDLE hPrinter, const WCHAR* pszPrinter);
