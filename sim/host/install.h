// Installs a printer whose configuration module is the host stand-in, with
// the files of a driver folder copied beside it, in the current Wine prefix.
#pragma once
#include <windows.h>

// Copies the host and the given files into the spooler's driver folder,
// registers the driver with the host as its configuration module and adds a
// printer on "FILE:". An existing printer of that name is replaced.
BOOL InstallDemoPrinter(const WCHAR* pszPrinter, const WCHAR* pszDriver, const WCHAR* pszHostDll,
                        const WCHAR* const* ppszFiles, int nFiles);

// Every file of a folder (path ending in a backslash), appended as full paths
// into a double-NUL-terminated list; returns the count, -1 when it cannot list.
int ListFolderFiles(const WCHAR* pszDir, WCHAR* pszOut, DWORD cchOut);
BOOL RemoveDemoPrinter(const WCHAR* pszPrinter);
// A printer of the build: every file of the build's driver folder with the
// full device-data stand-in, and the host stand-in of the build as its
// configuration module. pszBuild ends in a backslash and holds driver\ and sim\.
BOOL InstallBuiltPrinter(const WCHAR* pszBuild, const WCHAR* pszPrinter, const WCHAR* pszDriver);
// What an installer does once a printer of this driver exists: the
// library installs the factory presets (SetEasySetPreset). TRUE on success.
BOOL InstallFactoryPresets(const WCHAR* pszPrinter);
