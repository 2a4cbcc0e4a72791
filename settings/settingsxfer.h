// Shared steps of the settings export and import functions.
#pragma once
#include <windows.h>

#include "settings/settings.h"
#include "settings/zazodov.h"

// The printer of one call: handle, names and its current devmode.
struct XFERPRINTER {
    HANDLE hPrinter;
    BOOL bAllAccess;
    WCHAR szPrinter[MAX_PATH];
    WCHAR szDriver[MAX_PATH];
    DEVMODEW* pDevMode;     // the printer's current devmode (process heap)
    OEMDEV* pOEMDev;        // its private part
};
constexpr DWORD XFER_DEFAULT_ACCESS = 0;
constexpr DWORD XFER_ALL_ACCESS_FIRST = 1;   // all access, else default access
constexpr DWORD XFER_ALL_ACCESS_ONLY = 2;

// 0, ZAZODOV_ERR_OPENPRINTER, ZAZODOV_ERR_GETDEVMODE or ZAZODOV_ERR_NOMEMORY.
// CloseXferPrinter releases what was opened, on every path.
DWORD OpenXferPrinter(const char* pszPrinterA, DWORD dwAccess, XFERPRINTER* pXfer);
void CloseXferPrinter(XFERPRINTER* pXfer);

BOOL IsSoftOverlayModel(void);

// The authentication area of a private devmode (login names, passwords,
// the middle-server login): cleared (wiped) or copied whole.
void ClearOEMDevCredentials(OEMDEV* pDev);
void CopyOEMDevCredentials(OEMDEV* pDst, const OEMDEV* pSrc);
// The correction rules that need no sheet.
void ApplyImportDMChecks(OEMDEV* pDev);

// TRUE when the document holds no more sections than a settings file can
// and none twice.
BOOL HasSoundSections(const SETTINGSDOC* pDoc);
// TRUE when every key the writer writes for pData (but the private
// devmode's) is in the document.
BOOL IsSettingsFileWhole(const SETTINGSDOC* pDoc, SETTINGSDATA* pData);
// Loads, reads and checks a whole settings file into pData: 0,
// ZAZODOV_ERR_READFILE, ZAZODOV_ERR_NOMEMORY or the header check's code.
// On success *ppDoc (when asked) holds the document for the caller to free.
DWORD LoadSettingsFileData(const WCHAR* pszPath, HANDLE hPrinter, SETTINGSDATA* pData, SETTINGSDOC** ppDoc);
