// The ten per-page lists of a printer: their sections "InterSheet1" to
// "InterSheet10" in a settings text, and their per-user registry store.
#include "settings/settingskeys.h"
#include "core/devmode/perpagelist.h"

#include <stdio.h>

// Counts from a text or the registry never allocate more than this many
// bytes at once; a larger count cannot be a real list.
static BOOL EntryBytes(DWORD nCount, SIZE_T* pcb)
{
    if (nCount > 0x7FFFFFFF / PERPAGEENTRY_SIZE)
        return FALSE;
    *pcb = (SIZE_T)nCount * PERPAGEENTRY_SIZE;
    return TRUE;
}

static void WalkEntry(KEYWALK* pWalk, DWORD u, PERPAGEENTRY* e)
{
    WCHAR k[SETTINGS_KEY_CHARS];
    FormatKeyName(k, L"ISPerPage%u.szPageNumber", u);
    WalkStrW(pWalk, k, e->szPageNumber, ARRAYSIZE(e->szPageNumber));
    FormatKeyName(k, L"ISPerPage%u.nPrintType", u);
    WalkInt(pWalk, k, &e->nPrintType, 4, true);
    FormatKeyName(k, L"ISPerPage%u.nPaperSource", u);
    WalkInt(pWalk, k, &e->nPaperSource, 4, true);
    FormatKeyName(k, L"ISPerPage%u.nStaple", u);
    WalkInt(pWalk, k, &e->nStaple, 2, true);
    FormatKeyName(k, L"ISPerPage%u.nHolePunch", u);
    WalkInt(pWalk, k, &e->nHolePunch, 2, true);
    FormatKeyName(k, L"ISPerPage%u.fgStapleEnd", u);
    WalkInt(pWalk, k, &e->fgStapleEnd, 4, true);
    FormatKeyName(k, L"ISPerPage%u.fgUseTabPaper", u);
    WalkInt(pWalk, k, &e->fgUseTabPaper, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.szText", u);
    WalkStrW(pWalk, k, e->TabText.szText, ARRAYSIZE(e->TabText.szText));
    FormatKeyName(k, L"ISPerPage%u.TabText.nTabPos", u);
    WalkInt(pWalk, k, &e->TabText.nTabPos, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.nOrient", u);
    WalkInt(pWalk, k, &e->TabText.nOrient, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.nPositionV", u);
    WalkInt(pWalk, k, &e->TabText.nPositionV, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.nPositionH", u);
    WalkInt(pWalk, k, &e->TabText.nPositionH, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.szFontName", u);
    WalkStrW(pWalk, k, e->TabText.szFontName, ARRAYSIZE(e->TabText.szFontName));
    FormatKeyName(k, L"ISPerPage%u.TabText.nStyle", u);
    WalkInt(pWalk, k, &e->TabText.nStyle, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.dwSize", u);
    WalkInt(pWalk, k, &e->TabText.dwSize, 4, true);
    FormatKeyName(k, L"ISPerPage%u.TabText.nRealTabPos", u);
    WalkInt(pWalk, k, &e->TabText.nRealTabPos, 4, true);
    FormatKeyName(k, L"ISPerPage%u.nIndex", u);
    WalkInt(pWalk, k, &e->nIndex, 4, true);
}

static void WalkTabPaper(KEYWALK* pWalk, TabPaper* t)
{
    WalkInt(pWalk, L"TabPaper.nPaperSize", &t->nPaperSize, 4, true);
    WalkInt(pWalk, L"TabPaper.sizPaper.cx", &t->sizPaper.cx, 4, true);
    WalkInt(pWalk, L"TabPaper.sizPaper.cy", &t->sizPaper.cy, 4, true);
    WalkInt(pWalk, L"TabPaper.ofsHorzTab", &t->ofsHorzTab, 4, true);
    WalkInt(pWalk, L"TabPaper.nNumberOfTab", &t->nNumberOfTab, 4, true);
    WalkInt(pWalk, L"TabPaper.nSpaceAbove", &t->nSpaceAbove, 4, true);
    WalkInt(pWalk, L"TabPaper.nSpaceBelow", &t->nSpaceBelow, 4, true);
    WalkInt(pWalk, L"TabPaper.nGap", &t->nGap, 4, true);
    WalkInt(pWalk, L"TabPaper.nTextPosition", &t->nTextPosition, 4, true);
}

static void WriteList(KEYWALK* pWalk, INTERSHEETLIST* pList)
{
    WalkStrW(pWalk, L"InterSheetListName", pList->szListName, INTERSHEET_NAME_LEN);
    DWORD nCount = pList->pEntries ? pList->dwEntryCount : 0;
    WalkInt(pWalk, L"ISPerPageNum", &nCount, 4, true);
    for (DWORD u = 1; u <= nCount; u++)
        WalkEntry(pWalk, u, &pList->pEntries[u - 1]);
    WalkTabPaper(pWalk, &pList->TabPaper);
}

// Reads one list into a new header hung on the data. A count that is
// negative or larger than the section's keys can hold is refused: the list
// keeps no entries and the section fails.
static BOOL ReadList(KEYWALK* pWalk, INTERSHEETLIST** ppSlot)
{
    if (*ppSlot) {
        FreeInterSheetList(*ppSlot);
        *ppSlot = NULL;
    }
    INTERSHEETLIST* pList = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    if (!pList) {
        FailKeyWalk(pWalk, ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    *ppSlot = pList;
    WalkStrW(pWalk, L"InterSheetListName", pList->szListName, INTERSHEET_NAME_LEN);
    LONGLONG n = 0;
    ReadIntKey(pWalk->pDoc, pWalk->pszSection, L"ISPerPageNum", &n);
    DWORD nKeys = CountSettingKeys(pWalk->pDoc, pWalk->pszSection);
    SIZE_T cb = 0;
    if (n < 0 || n > (LONGLONG)nKeys || !EntryBytes((DWORD)n, &cb)) {
        FailKeyWalk(pWalk, ERROR_INVALID_DATA);
        n = 0;
    }
    if (n > 0) {
        pList->pEntries = (PERPAGEENTRY*)GlobalAlloc(GPTR, cb);
        if (!pList->pEntries) {
            FailKeyWalk(pWalk, ERROR_NOT_ENOUGH_MEMORY);
            return FALSE;
        }
        pList->dwEntryCount = (DWORD)n;
        for (DWORD u = 1; u <= (DWORD)n; u++)
            WalkEntry(pWalk, u, &pList->pEntries[u - 1]);
    }
    WalkTabPaper(pWalk, &pList->TabPaper);
    return TRUE;
}

/***********************************************************************
 *  SerializeInterSheetLists
 *
 * Lists 1 to 10 as sections "InterSheet1" to "InterSheet10". Reading, only
 * with the per-page recall flag, gives every list a new header (empty when
 * its section is missing); running out of memory ends the call.
 */
BOOL SerializeInterSheetLists(SETTINGSDATA* pData, int nDirection, SETTINGSDOC* pDoc, const RECALLFLAGS* pFlags)
{
    if (!pData || !pDoc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nDirection == SETTINGS_READ && pFlags && !pFlags->byFlag[RECALL_INTERSHEET])
        return TRUE;
    BOOL bOk = TRUE;
    DWORD dwError = ERROR_SUCCESS;
    for (DWORD n = 1; n <= INTERSHEET_LISTS; n++) {
        WCHAR szSection[32];
        wsprintfW(szSection, L"InterSheet%u", n);
        KEYWALK walk;
        BeginKeyWalk(&walk, pDoc, szSection, nDirection);
        BOOL bGoOn = TRUE;
        if (nDirection == SETTINGS_WRITE) {
            if (pData->pInterSheet[n - 1])
                WriteList(&walk, pData->pInterSheet[n - 1]);
        } else {
            bGoOn = ReadList(&walk, &pData->pInterSheet[n - 1]);
        }
        if (!EndKeyWalk(&walk) && bOk) {
            bOk = FALSE;
            dwError = GetLastError();
        }
        if (!bGoOn)
            break;
    }
    if (!bOk)
        SetLastError(dwError);
    return bOk;
}

// ---------------------------------------------------------------------------
// Per-user store
// ---------------------------------------------------------------------------

HKEY OpenInterSheetListKey(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter, DWORD nList)
{
    WCHAR szSuffix[32], szPath[USERKEY_PATH_CHARS];
    wsprintfW(szSuffix, L"\\InterSheetList%u", nList);
    if (!BuildUserKeyPath(pszMaker, pszDriver, pszPrinter, szSuffix, szPath, USERKEY_PATH_CHARS))
        return NULL;
    HKEY hKey = NULL;
    if (OpenUserRegKey(TRUE, szPath, &hKey) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

static BOOL QueryExact(HKEY hKey, const WCHAR* pszName, void* pOut, DWORD cb)
{
    DWORD cbRead = cb;
    return RegQueryValueExW(hKey, pszName, NULL, NULL, (BYTE*)pOut, &cbRead) == ERROR_SUCCESS && cbRead == cb;
}

/***********************************************************************
 *  ReadInterSheetList
 *
 * A new list from the user's key: empty when the key cannot be had. The
 * stored count is believed only as far as the key holds values, and the
 * entries end at the first one that is missing or not 574 bytes long.
 */
INTERSHEETLIST* ReadInterSheetList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                                   DWORD nList)
{
    INTERSHEETLIST* pList = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    if (!pList)
        return NULL;
    HKEY hKey = OpenInterSheetListKey(pszMaker, pszDriver, pszPrinter, nList);
    if (!hKey)
        return pList;
    DWORD cb = sizeof(pList->szListName) - sizeof(WCHAR);
    if (RegQueryValueExW(hKey, L"InterSheetListName", NULL, NULL, (BYTE*)pList->szListName, &cb) != ERROR_SUCCESS)
        ZeroMemory(pList->szListName, sizeof(pList->szListName));
    DWORD nCount = 0, nValues = 0;
    if (!QueryExact(hKey, L"ISPageListNum", &nCount, sizeof(nCount)))
        nCount = 0;
    if (RegQueryInfoKeyW(hKey, NULL, NULL, NULL, NULL, NULL, NULL, &nValues, NULL, NULL, NULL, NULL) !=
        ERROR_SUCCESS)
        nValues = 0;
    if (nCount > nValues)
        nCount = nValues;
    SIZE_T cbEntries;
    if (nCount && EntryBytes(nCount, &cbEntries)) {
        pList->pEntries = (PERPAGEENTRY*)GlobalAlloc(GPTR, cbEntries);
        if (!pList->pEntries) {
            RegCloseKey(hKey);
            GlobalFree(pList);
            return NULL;
        }
        DWORD nRead = 0;
        for (; nRead < nCount; nRead++) {
            WCHAR szName[32];
            wsprintfW(szName, L"ISPageListData%u", nRead + 1);
            if (!QueryExact(hKey, szName, &pList->pEntries[nRead], PERPAGEENTRY_SIZE))
                break;
        }
        pList->dwEntryCount = nRead;
        if (nRead == 0) {
            GlobalFree(pList->pEntries);
            pList->pEntries = NULL;
        }
    }
    if (!QueryExact(hKey, L"TabSettingData", &pList->TabPaper, TABPAPER_SIZE))
        ZeroMemory(&pList->TabPaper, TABPAPER_SIZE);
    RegCloseKey(hKey);
    return pList;
}

BOOL WriteInterSheetList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver, DWORD nList,
                         const INTERSHEETLIST* pList)
{
    if (!pList)
        return FALSE;
    HKEY hKey = OpenInterSheetListKey(pszMaker, pszDriver, pszPrinter, nList);
    if (!hKey)
        return FALSE;
    WCHAR szName[INTERSHEET_NAME_LEN + 1] = {0};
    CopyMemory(szName, pList->szListName, sizeof(pList->szListName));
    BOOL bOk = RegSetValueExW(hKey, L"InterSheetListName", 0, REG_SZ, (const BYTE*)szName,
                              ((DWORD)lstrlenW(szName) + 1) * sizeof(WCHAR)) == ERROR_SUCCESS;
    DWORD nCount = pList->pEntries ? pList->dwEntryCount : 0;
    for (DWORD u = 1; bOk && u <= nCount; u++) {
        WCHAR szValue[32];
        wsprintfW(szValue, L"ISPageListData%u", u);
        bOk = RegSetValueExW(hKey, szValue, 0, REG_BINARY, (const BYTE*)&pList->pEntries[u - 1],
                             PERPAGEENTRY_SIZE) == ERROR_SUCCESS;
    }
    bOk = bOk && RegSetValueExW(hKey, L"ISPageListNum", 0, REG_DWORD, (const BYTE*)&nCount, sizeof(nCount)) ==
                     ERROR_SUCCESS;
    bOk = bOk && RegSetValueExW(hKey, L"TabSettingData", 0, REG_BINARY, (const BYTE*)&pList->TabPaper,
                                TABPAPER_SIZE) == ERROR_SUCCESS;
    RegCloseKey(hKey);
    return bOk;
}
