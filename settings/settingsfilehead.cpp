// Whether a settings file read for import was written by this driver in
// this language.
#include "settings/zazodov.h"
#include "settings/easyset.h"

#include <wchar.h>

#include "base/base.h"
#include "core/core.h"

// The header keeps names cut to its fields, so a printer value longer than
// the field matches the file's value when the file holds its first
// characters and nothing else.
static BOOL HeadTextEquals(const WCHAR* pszHead, int cchField, const WCHAR* pszPrinter, BOOL bIgnoreCase)
{
    int cchHead = (int)wcsnlen(pszHead, (size_t)cchField);
    if (cchHead >= cchField)
        return FALSE;   // not terminated: not a value this library wrote
    int cchPrinter = lstrlenW(pszPrinter);
    int cchCompare = cchPrinter < cchField - 1 ? cchPrinter : cchField - 1;
    if (cchHead != cchCompare)
        return FALSE;
    return CompareStringW(LOCALE_INVARIANT, bIgnoreCase ? NORM_IGNORECASE : 0, pszHead, cchHead, pszPrinter,
                          cchCompare) == CSTR_EQUAL;
}

/***********************************************************************
 *      CheckSettingsFileHead
 *
 * 0, ZAZODOV_ERR_NOTSETTINGS, ZAZODOV_ERR_DRIVER or ZAZODOV_ERR_LANGUAGE,
 * checked in this order. The driver version and environment are not
 * checked: a file from another version of the same driver is taken.
 */
DWORD CheckSettingsFileHead(const EASYSETHEAD* pHead, HANDLE hPrinter)
{
    if (!pHead || pHead->dwVersionNum != EASYSET_VERSIONNUM)
        return ZAZODOV_ERR_NOTSETTINGS;
    const WCHAR* pszDriver = GetPrinterDriverName(hPrinter);
    if (!pszDriver || !pszDriver[0] || !HeadTextEquals(pHead->szModel, EASYSET_MODEL_LEN, pszDriver, FALSE))
        return ZAZODOV_ERR_DRIVER;
    if (!HeadTextEquals(pHead->szLanguage, EASYSET_LANGUAGE_LEN, GetLanguageTag(), TRUE))
        return ZAZODOV_ERR_LANGUAGE;
    return ZAZODOV_OK;
}
