// Preset files and the factory presets.
#pragma once
#include <windows.h>

#include "core/model/qnv.h"
#include "settings/easyset.h"
#include "settings/settingsrecs.h"

int ReadEasySetFileHead(const WCHAR* pszPath, EASYSETHEAD* pHead);
EASYSETREC* ImportEasySetFile(const WCHAR* pszPath, const WCHAR* pszName, const WCHAR* pszComment);
int ExportEasySetFile(const EASYSETREC* pRec, const WCHAR* pszPath);

// The names and comments of the factory presets, from the description file.
struct EASYSETNAMETABLE {
    DWORD nRows;
    EASYSETNAMEROW* pRows;
};
EASYSETNAMETABLE* LoadEasySetNameTable(QNVCTX* ctx);
void FreeEasySetNameTable(EASYSETNAMETABLE* pTable);
// Copies a comment of the description file into cchOut characters,
// unescaping "\n", "\r" and "\\"; always terminated.
void UnescapeEasySetComment(const WCHAR* pszIn, WCHAR* pszOut, int cchOut);
EASYSETREC* CreateFactoryEasySetRec(const EASYSETNAMETABLE* pTable, const WCHAR* pszPath, const char* pszId);
int WriteEasySetFirstOEMDev(const EASYSETREC* pRec, HANDLE hPrinter);
// Installs the factory presets once per printer: 1 on success or when done
// before. Exported for installers and hosts.
extern "C" int WINAPI SetEasySetPresetByHandle(HANDLE hPrinter);
extern "C" int WINAPI SetEasySetPreset(const WCHAR* pszPrinter);
