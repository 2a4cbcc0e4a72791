// The settings export and import family: moving all settings of a printer
// through a settings file, its result codes, and the printer-side pieces it
// reads and writes (the printer's devmode, the device area in printer data).
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"

// Result of every function of the family.
enum ZAZODOVRESULT : DWORD {
    ZAZODOV_OK = 0,
    ZAZODOV_ERR_OPENPRINTER = 1,     // the printer could not be opened
    ZAZODOV_ERR_GETDEVMODE = 2,      // no devmode, or one without a private devmode
    ZAZODOV_ERR_SETDEVMODE = 3,      // the devmode could not be written back
    ZAZODOV_ERR_GETDEVOPTION = 4,    // the device options could not be read
    ZAZODOV_ERR_SETDEVOPTION = 5,    // the device options could not be written
    ZAZODOV_ERR_NOMEMORY = 6,
    ZAZODOV_ERR_READFILE = 7,        // the settings file could not be read
    ZAZODOV_ERR_WRITEFILE = 8,       // the settings file could not be written
    ZAZODOV_ERR_SETDEFAULT = 9,      // the printer's default data could not be written
    ZAZODOV_ERR_DRIVER = 10,         // the file was written for another driver
    ZAZODOV_ERR_LANGUAGE = 11,       // the file was written for another language
    ZAZODOV_ERR_RESERVED12 = 12,
    ZAZODOV_ERR_NOTSETTINGS = 13,    // versionnum is not 1
    ZAZODOV_ERR_VALUE = 14,          // a personal value failed its rule or range
};

// The private devmode inside a devmode's driver-extra area: the first
// position whose 12-byte header is {7,936, "SPLX", 1} and whose whole block
// lies inside the area. NULL with ERROR_INVALID_PARAMETER for a NULL
// devmode, ERROR_INVALID_DATA when there is none.
extern "C" OEMDEV* WINAPI FindOEMDevPtr(DEVMODEW* pDevMode);

// The printer's current devmode through DocumentPropertiesW, allocated on
// the process heap (release with FreeMemSettings), and its private part.
// 0, ZAZODOV_ERR_GETDEVMODE or ZAZODOV_ERR_NOMEMORY.
DWORD ReadPrinterDevMode(HANDLE hPrinter, const WCHAR* pszPrinter, DEVMODEW** ppDevMode, OEMDEV** ppOEMDev);
// The size of a devmode: public part and driver-extra area.
DWORD DevModeBytes(const DEVMODEW* pDevMode);
void FreeMemSettings(void* p);

// The device area, stored as printer data "Private DevMode01" (its first
// 1,024 bytes) and "Private DevMode02" (the other 220).
// ReadDevArea: 0, or ZAZODOV_ERR_GETDEVOPTION with the failing read's error
// in *pdwError (ERROR_FILE_NOT_FOUND when the area was never written).
DWORD ReadDevArea(HANDLE hPrinter, DEVAREA* pArea, DWORD* pdwError);
// The device options of the area; the built-in defaults when the printer
// has no area. 0 or ZAZODOV_ERR_GETDEVOPTION.
DWORD ReadDevOption(HANDLE hPrinter, DEVOPTION* pOut);
// 0 or ZAZODOV_ERR_SETDEVOPTION.
DWORD WriteDevArea(HANDLE hPrinter, const DEVAREA* pArea);
// Replaces the area's device options, keeping the rest of the area.
// 0 or ZAZODOV_ERR_SETDEVOPTION (also when the area cannot be read).
DWORD WriteDevOption(HANDLE hPrinter, const DEVOPTION* pDevOption);
// The user's default devmode (level 9) and, with bAllAccess, the printer's
// global default devmode (level 8), which is every user's and so carries no
// login or password of the user who writes it. 0 or ZAZODOV_ERR_SETDEVMODE.
DWORD WriteDevModeLevels(HANDLE hPrinter, BOOL bAllAccess, DEVMODEW* pDevMode);

// The spooler calls of the export and import functions that depend on the
// caller's rights or write a devmode level. Tests replace them to play a
// user without full access or to see what each level is given; NULL puts
// the system's back.
struct XFERSPOOLERSEAM {
    BOOL (WINAPI* pfnOpenPrinter)(LPWSTR pszName, HANDLE* phPrinter, PRINTER_DEFAULTSW* pDefault);
    BOOL (WINAPI* pfnSetPrinter)(HANDLE hPrinter, DWORD dwLevel, BYTE* pInfo, DWORD dwCommand);
};
void SetXferSpoolerSeam(const XFERSPOOLERSEAM* pSeam);
const XFERSPOOLERSEAM* GetXferSpooler(void);

// An 8-bit argument of the ANSI code page as UTF-16 in a MAX_PATH buffer.
// FALSE for NULL, an empty text, a text that does not convert, or one
// longer than MAX_PATH - 1 characters: a long path is refused, never cut.
BOOL ConvZazodovArg(const char* pszArg, WCHAR* pszOut /* MAX_PATH */);

extern "C" DWORD WINAPI ZAZODOV_SettingExport(const char* pszPrinter, const char* pszPath);
extern "C" DWORD WINAPI ZAZODOV_SettingImport(const char* pszPrinter, const char* pszPath);
extern "C" DWORD WINAPI ZAZODOV_DefaultSetting(const char* pszPrinter, const char* pszPath);
extern "C" DWORD WINAPI ZAZODOV_PersonalInfoImport(const char* pszPrinter, const char* pszPath);

struct EASYSETHEAD;
// Whether a settings file's header was written by this driver (the printer's
// driver name) in this library's language: 0, ZAZODOV_ERR_NOTSETTINGS,
// ZAZODOV_ERR_DRIVER or ZAZODOV_ERR_LANGUAGE, checked in this order.
DWORD CheckSettingsFileHead(const EASYSETHEAD* pHead, HANDLE hPrinter);
