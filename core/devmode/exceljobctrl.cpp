// The per-user "ExcelJobCtrl" value of a printer, and whether the host
// process is the spreadsheet program whose jobs that value governs.
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

#include <stdlib.h>
#include <wchar.h>

constexpr DWORD USERKEY_CHARS = 520;
static const WCHAR kExcelJobCtrl[] = L"ExcelJobCtrl";

static DWORD ModelExcelJobCtrlDefault(void)
{
    return g_CapsBlock ? g_CapsBlock->ExcelJobCtrlDefault : 1;
}

/***********************************************************************
 *  MakePrinterUserKeyPath
 *
 * "Software\<vendor>\<driver>\<printer>" with the printer name's leading
 * backslashes skipped. FALSE when a name cannot be read or the path does
 * not fit, so a cut path never names another printer's key.
 */
BOOL MakePrinterUserKeyPath(HANDLE hPrinter, const WCHAR* pszVendor, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszVendor || !pszOut || cchOut == 0)
        return FALSE;
    pszOut[0] = 0;
    WCHAR szDriver[MAX_PATH], szPrinter[MAX_PATH];
    if (!GetPrnDriverName(hPrinter, szDriver, MAX_PATH) || !GetPrnName(hPrinter, szPrinter, MAX_PATH))
        return FALSE;
    const WCHAR* pszPrinter = szPrinter;
    while (*pszPrinter == L'\\')
        pszPrinter++;
    int n = _snwprintf(pszOut, cchOut, L"Software\\%s\\%s\\%s", pszVendor, szDriver, pszPrinter);
    if (n < 0 || (DWORD)n >= cchOut) {
        pszOut[0] = 0;
        return FALSE;
    }
    return TRUE;
}

/***********************************************************************
 *  ReadExcelJobCtrl
 *
 * The model's default in *pdwValue, replaced by the printer's per-user
 * value when that can be read. TRUE when it was read.
 */
BOOL ReadExcelJobCtrl(HANDLE hPrinter, DWORD* pdwValue, const WCHAR* pszVendor)
{
    if (!pdwValue)
        return FALSE;
    *pdwValue = ModelExcelJobCtrlDefault();
    WCHAR szKey[USERKEY_CHARS];
    if (!MakePrinterUserKeyPath(hPrinter, pszVendor, szKey, USERKEY_CHARS))
        return FALSE;
    HKEY hKey = NULL;
    if (RegOpenKeyW(HKEY_CURRENT_USER, szKey, &hKey) != ERROR_SUCCESS)
        return FALSE;
    DWORD dwValue = 0, cb = sizeof(dwValue);
    LONG rc = RegQueryValueExW(hKey, kExcelJobCtrl, NULL, NULL, (BYTE*)&dwValue, &cb);
    RegCloseKey(hKey);
    if (rc != ERROR_SUCCESS)
        return FALSE;
    *pdwValue = dwValue;
    return TRUE;
}

DWORD GetExcelJobCtrl(HANDLE hPrinter, const WCHAR* pszVendor)
{
    DWORD dwValue;
    if (!ReadExcelJobCtrl(hPrinter, &dwValue, pszVendor))
        return ModelExcelJobCtrlDefault();
    return dwValue;
}

// Writes the value only into a key that exists already.
BOOL WriteExcelJobCtrl(HANDLE hPrinter, DWORD dwValue, const WCHAR* pszVendor)
{
    WCHAR szKey[USERKEY_CHARS];
    if (!MakePrinterUserKeyPath(hPrinter, pszVendor, szKey, USERKEY_CHARS))
        return FALSE;
    HKEY hKey = NULL;
    if (RegOpenKeyW(HKEY_CURRENT_USER, szKey, &hKey) != ERROR_SUCCESS)
        return FALSE;
    LONG rc = RegSetValueExW(hKey, kExcelJobCtrl, 0, REG_DWORD, (const BYTE*)&dwValue, sizeof(dwValue));
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}

// "EXCEL.EXE" in any case, in any folder.
BOOL IsExcelImagePath(const WCHAR* pszPath)
{
    if (!pszPath || lstrlenW(pszPath) >= MAX_PATH)
        return FALSE;
    WCHAR szDrive[_MAX_DRIVE], szDir[_MAX_DIR], szName[_MAX_FNAME], szExt[_MAX_EXT];
    _wsplitpath(pszPath, szDrive, szDir, szName, szExt);
    return lstrcmpiW(szName, L"EXCEL") == 0 && lstrcmpiW(szExt, L".EXE") == 0;
}

BOOL IsExcelProcess(void)
{
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(NULL, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    szPath[n] = 0;
    return IsExcelImagePath(szPath);
}
