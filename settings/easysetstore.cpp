// The preset store: chunked record streams in printer data and in the
// user's registry key, the user's preset order, and the sheet's preset list
// built from them with its current preset.
#include "settings/easysetstore.h"
#include "settings/easysetapply.h"
#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/modeldesc.h"
#include "base/base.h"

#include <stdio.h>
#include <string.h>

// A store holds at most this many chunks: the stream of 50 records of the
// largest settings text a settings file may hold.
constexpr DWORD EASYSET_MAX_CHUNKS = SETTINGS_MAX_FILE_BYTES / EASYSET_CHUNK_BYTES;
constexpr DWORD EASYSET_MAX_STORED_RECS = 50;

static void ChunkName(DWORD n, WCHAR* psz) { _snwprintf(psz, 24, L"EasySetData%04lu", (unsigned long)n); psz[23] = 0; }

// ---------------------------------------------------------------------------
// The two places a store lies.

static LONG PrnGet(void* p, const WCHAR* pszName, void* pData, DWORD cb, DWORD* pcb)
{
    DWORD dwType = 0;
    return (LONG)GetPrinterDataW((HANDLE)p, (LPWSTR)pszName, &dwType, (BYTE*)pData, cb, pcb);
}
static LONG PrnSet(void* p, const WCHAR* pszName, DWORD dwType, const void* pData, DWORD cb)
{
    return (LONG)SetPrinterDataW((HANDLE)p, (LPWSTR)pszName, dwType, (BYTE*)pData, cb);
}
// DeletePrinterDataW deletes from this key of the printer's data; the Ex
// form is used because some spoolers lack the plain one.
static LONG PrnDelete(void* p, const WCHAR* pszName)
{
    return (LONG)DeletePrinterDataExW((HANDLE)p, L"PrinterDriverData", pszName);
}

static LONG RegGet(void* p, const WCHAR* pszName, void* pData, DWORD cb, DWORD* pcb)
{
    *pcb = cb;
    return RegQueryValueExW((HKEY)p, pszName, NULL, NULL, (BYTE*)pData, pcb);
}
static LONG RegSet(void* p, const WCHAR* pszName, DWORD dwType, const void* pData, DWORD cb)
{
    return RegSetValueExW((HKEY)p, pszName, 0, dwType, (const BYTE*)pData, cb);
}
static LONG RegDelete(void* p, const WCHAR* pszName) { return RegDeleteValueW((HKEY)p, pszName); }

static EASYSETSTOREOPS PrinterStore(HANDLE hPrinter) { return {(void*)hPrinter, PrnGet, PrnSet, PrnDelete}; }
static EASYSETSTOREOPS RegistryStore(HKEY hKey) { return {(void*)hKey, RegGet, RegSet, RegDelete}; }

// The user's key of the printer's presets, created when missing.
static HKEY OpenPresetUserKey(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter)
{
    WCHAR szPath[USERKEY_PATH_CHARS];
    HKEY hKey = NULL;
    if (!BuildUserKeyPath(pszMaker, pszDriver, pszPrinter, NULL, szPath, USERKEY_PATH_CHARS) ||
        RegCreateKeyExW(HKEY_CURRENT_USER, szPath, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return NULL;
    return hKey;
}

// ---------------------------------------------------------------------------
// Chunked streams.

static DWORD ReadChunkCount(const EASYSETSTOREOPS* pOps, BOOL* pbPresent)
{
    DWORD n = 0, cb = 0;
    *pbPresent = pOps->pfnGet(pOps->pContext, L"EasySetDataCnt", &n, sizeof(n), &cb) == ERROR_SUCCESS &&
                 cb == sizeof(n);
    return *pbPresent ? n : 0;
}

/***********************************************************************
 *      ReadEasySetChunks
 *
 * Chunks 1 to the stored count, each at most 16,384 bytes; the first that
 * cannot be read ends the stream. A count above what a store can hold is
 * bounded, so a hostile count neither wraps nor claims the host's memory.
 */
BYTE* ReadEasySetChunks(const EASYSETSTOREOPS* pOps, DWORD* pcbBytes)
{
    *pcbBytes = 0;
    BOOL bPresent;
    DWORD nChunks = ReadChunkCount(pOps, &bPresent);
    if (nChunks > EASYSET_MAX_CHUNKS)
        nChunks = EASYSET_MAX_CHUNKS;
    BYTE* pStream = NULL;
    DWORD cbStream = 0;
    BYTE* pChunk = nChunks ? (BYTE*)LocalAlloc(LMEM_FIXED, EASYSET_CHUNK_BYTES) : NULL;
    for (DWORD i = 1; pChunk && i <= nChunks; i++) {
        WCHAR szName[24];
        ChunkName(i, szName);
        DWORD cb = 0;
        if (pOps->pfnGet(pOps->pContext, szName, pChunk, EASYSET_CHUNK_BYTES, &cb) != ERROR_SUCCESS || !cb ||
            cb > EASYSET_CHUNK_BYTES)
            break;
        BYTE* pGrown = pStream ? (BYTE*)LocalReAlloc(pStream, cbStream + cb, LMEM_MOVEABLE)
                               : (BYTE*)LocalAlloc(LMEM_FIXED, cb);
        if (!pGrown)
            break;
        pStream = pGrown;
        memcpy(pStream + cbStream, pChunk, cb);
        cbStream += cb;
    }
    FreeLocalIfSet(pChunk);
    *pcbBytes = cbStream;
    return pStream;
}

// Chunk i of the store as it is now, for putting it back; NULL when absent.
static BYTE* SaveOldChunk(const EASYSETSTOREOPS* pOps, DWORD i, DWORD* pcb)
{
    WCHAR szName[24];
    ChunkName(i, szName);
    *pcb = 0;
    BYTE* p = (BYTE*)LocalAlloc(LMEM_FIXED, EASYSET_CHUNK_BYTES);
    if (p && pOps->pfnGet(pOps->pContext, szName, p, EASYSET_CHUNK_BYTES, pcb) != ERROR_SUCCESS) {
        LocalFree(p);
        p = NULL;
        *pcb = 0;
    }
    return p;
}

// Puts chunks 1 to nWritten back as they were (deleting those that did not
// exist), after a write that failed half way.
static void RestoreOldChunks(const EASYSETSTOREOPS* pOps, BYTE** ppOld, const DWORD* pcbOld, DWORD nWritten)
{
    for (DWORD i = 1; i <= nWritten; i++) {
        WCHAR szName[24];
        ChunkName(i, szName);
        if (ppOld[i - 1])
            pOps->pfnSet(pOps->pContext, szName, REG_BINARY, ppOld[i - 1], pcbOld[i - 1]);
        else
            pOps->pfnDelete(pOps->pContext, szName);
    }
}

/***********************************************************************
 *      WriteEasySetChunks
 *
 * Readers take chunks 1 to the count, so the new chunks must take those
 * numbers: the chunks about to be overwritten are kept first and put back
 * when a chunk or the count cannot be written. The count is switched last.
 * Chunks behind the new count are then deleted up to the first missing one.
 */
int WriteEasySetChunks(const EASYSETSTOREOPS* pOps, const BYTE* pBytes, DWORD cbBytes)
{
    DWORD nChunks = (cbBytes + EASYSET_CHUNK_BYTES - 1) / EASYSET_CHUNK_BYTES;
    if (nChunks > EASYSET_MAX_CHUNKS)
        return 0;
    BYTE** ppOld = (BYTE**)LocalAlloc(LPTR, (nChunks + 1) * sizeof(BYTE*));
    DWORD* pcbOld = (DWORD*)LocalAlloc(LPTR, (nChunks + 1) * sizeof(DWORD));
    int bOk = ppOld && pcbOld;
    BOOL bPresent = FALSE;
    DWORD nOld = bOk ? ReadChunkCount(pOps, &bPresent) : 0;
    for (DWORD i = 1; bOk && i <= nChunks && i <= nOld; i++)
        ppOld[i - 1] = SaveOldChunk(pOps, i, &pcbOld[i - 1]);
    DWORD nWritten = 0;
    for (DWORD i = 1; bOk && i <= nChunks; i++) {
        WCHAR szName[24];
        ChunkName(i, szName);
        DWORD cb = i < nChunks ? EASYSET_CHUNK_BYTES : cbBytes - (nChunks - 1) * EASYSET_CHUNK_BYTES;
        // A chunk that fails may have been half written: it is put back too.
        nWritten = i;
        if (pOps->pfnSet(pOps->pContext, szName, REG_BINARY, pBytes + (i - 1) * EASYSET_CHUNK_BYTES, cb) !=
            ERROR_SUCCESS)
            bOk = 0;
    }
    if (bOk && pOps->pfnSet(pOps->pContext, L"EasySetDataCnt", REG_DWORD, &nChunks, sizeof(nChunks)) !=
                   ERROR_SUCCESS)
        bOk = 0;
    if (!bOk && ppOld && pcbOld) {
        RestoreOldChunks(pOps, ppOld, pcbOld, nWritten);
        // The count may have been written half: it is put back too.
        if (bPresent)
            pOps->pfnSet(pOps->pContext, L"EasySetDataCnt", REG_DWORD, &nOld, sizeof(nOld));
        else
            pOps->pfnDelete(pOps->pContext, L"EasySetDataCnt");
    } else if (bOk) {
        for (DWORD i = nChunks + 1; i <= EASYSET_MAX_CHUNKS + 1; i++) {
            WCHAR szName[24];
            ChunkName(i, szName);
            if (pOps->pfnDelete(pOps->pContext, szName) != ERROR_SUCCESS)
                break;
        }
        SetLastError(0);
    }
    for (DWORD i = 0; ppOld && i < nChunks; i++)
        FreeLocalIfSet(ppOld[i]);
    FreeLocalIfSet(ppOld);
    FreeLocalIfSet(pcbOld);
    return bOk;
}

/***********************************************************************
 *      AppendEasySetStream
 *
 * A stored record is its 780-byte head and the text size the head gives.
 * The stream is outside input: a record that runs past the bytes read, a
 * text of an odd size, a wrong signature or versionnum, or a 51st record
 * end the reading; the whole records before stay.
 */
DWORD AppendEasySetStream(EASYSETLIST* pList, const BYTE* pBytes, DWORD cbBytes, DWORD bPrivate)
{
    DWORD nAdded = 0, dwOfs = 0;
    while (pList && pBytes && dwOfs < cbBytes && nAdded < EASYSET_MAX_STORED_RECS) {
        if (cbBytes - dwOfs < EASYSETHEAD_SIZE)
            break;
        EASYSETHEAD head;
        memcpy(&head, pBytes + dwOfs, EASYSETHEAD_SIZE);
        DWORD cbText = head.dwTextSize;
        if (cbText > cbBytes - dwOfs - EASYSETHEAD_SIZE || (cbText & 1))
            break;
        head.szName[EASYSET_NAME_LEN - 1] = 0;
        head.szComment[EASYSET_COMMENT_LEN - 1] = 0;
        EASYSETREC* pRec = AllocEasySetRec(&head, pBytes + dwOfs + EASYSETHEAD_SIZE, cbText);
        if (!pRec)
            break;
        if (!AppendEasySet(pList, pRec, bPrivate)) {
            FreeLocalIfSet(pRec);
            break;
        }
        nAdded++;
        dwOfs += EASYSETHEAD_SIZE + cbText;
    }
    return nAdded;
}

// The stored form of the list's records of one scope ("Default" never),
// back to back; NULL with 0 bytes when there is none, NULL with 1 in
// *pbFailed when memory runs out.
static BYTE* JoinStoredRecords(const EASYSETLIST* pList, DWORD bPrivate, DWORD* pcb, BOOL* pbFailed)
{
    *pcb = 0;
    *pbFailed = FALSE;
    ULONGLONG cbAll = 0;
    for (const EASYSETREC* p = GetFirstEasySet(pList); p; p = p->pNext)
        if (!p->bDefault && (p->bPrivate != 0) == (bPrivate != 0))
            cbAll += EASYSETHEAD_SIZE + (ULONGLONG)p->Head.dwTextSize;
    if (!cbAll)
        return NULL;
    BYTE* pOut = cbAll <= SETTINGS_MAX_FILE_BYTES ? (BYTE*)LocalAlloc(LMEM_FIXED, (SIZE_T)cbAll) : NULL;
    if (!pOut) {
        *pbFailed = TRUE;
        return NULL;
    }
    DWORD dwOfs = 0;
    for (const EASYSETREC* p = GetFirstEasySet(pList); p; p = p->pNext) {
        if (p->bDefault || (p->bPrivate != 0) != (bPrivate != 0))
            continue;
        memcpy(pOut + dwOfs, &p->Head, EASYSETHEAD_SIZE);
        memcpy(pOut + dwOfs + EASYSETHEAD_SIZE, p->pszText, p->Head.dwTextSize);
        dwOfs += EASYSETHEAD_SIZE + p->Head.dwTextSize;
    }
    *pcb = dwOfs;
    return pOut;
}

int WriteEasySetPrnData(DWORD cbBytes, HANDLE hPrinter, const BYTE* pBytes)
{
    EASYSETSTOREOPS ops = PrinterStore(hPrinter);
    return WriteEasySetChunks(&ops, pBytes, (LONG)cbBytes > 0 ? cbBytes : 0);
}

int WriteEasySetUserReg(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                        const BYTE* pBytes, DWORD cbBytes)
{
    HKEY hKey = OpenPresetUserKey(pszMaker, pszDriver, pszPrinter);
    if (!hKey)
        return 0;
    EASYSETSTOREOPS ops = RegistryStore(hKey);
    int r = WriteEasySetChunks(&ops, pBytes, (LONG)cbBytes > 0 ? cbBytes : 0);
    RegCloseKey(hKey);
    return r;
}

/***********************************************************************
 *      SaveSharedEasySets
 */
int SaveSharedEasySets(const EASYSETLIST* pList, HANDLE hPrinter)
{
    DWORD cb;
    BOOL bFailed;
    BYTE* p = JoinStoredRecords(pList, 0, &cb, &bFailed);
    int r = !bFailed && WriteEasySetPrnData(cb, hPrinter, p);
    FreeLocalIfSet(p);
    return r;
}

int SaveSharedEasySetsByName(const EASYSETLIST* pList, const WCHAR* pszPrinter)
{
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_ADMINISTER};
    HANDLE hPrinter = NULL;
    if (!pszPrinter || !OpenPrinterW((LPWSTR)pszPrinter, &hPrinter, &pd))
        return 0;
    int r = SaveSharedEasySets(pList, hPrinter);
    ClosePrinter(hPrinter);
    return r;
}

int SavePrivateEasySets(const EASYSETLIST* pList, const WCHAR* pszMaker, const WCHAR* pszPrinter,
                        const WCHAR* pszDriver)
{
    DWORD cb;
    BOOL bFailed;
    BYTE* p = JoinStoredRecords(pList, 1, &cb, &bFailed);
    int r = !bFailed && WriteEasySetUserReg(pszMaker, pszDriver, pszPrinter, p, cb);
    FreeLocalIfSet(p);
    return r;
}

// ---------------------------------------------------------------------------
// The order.

/***********************************************************************
 *      WriteEasySetOrder
 */
int WriteEasySetOrder(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      const EASYSETORDER* pOrder)
{
    HKEY hKey = OpenPresetUserKey(pszMaker, pszDriver, pszPrinter);
    if (!hKey || !pOrder)
        return hKey ? (RegCloseKey(hKey), 0) : 0;
    DWORD nRows = pOrder->nRows < EASYSET_ORDER_ROWS ? pOrder->nRows : EASYSET_ORDER_ROWS;
    int bOk = 1;
    for (DWORD i = 0; bOk && i < nRows; i++) {
        WCHAR szName[24], szValue[EASYSET_ORDER_CHARS];
        _snwprintf(szName, 24, L"EasySetOrder%02lu", (unsigned long)(i + 1));
        szName[23] = 0;
        int n = _snwprintf(szValue, EASYSET_ORDER_CHARS, L"%d,", pOrder->Rows[i].bPrivate ? 1 : 0);
        lstrcpynW(szValue + n, pOrder->Rows[i].szName, EASYSET_ORDER_CHARS - n);
        if (RegSetValueExW(hKey, szName, 0, REG_SZ, (const BYTE*)szValue, (lstrlenW(szValue) + 1) * 2) !=
            ERROR_SUCCESS)
            bOk = 0;
    }
    for (DWORD i = nRows + 1; bOk; i++) {
        WCHAR szName[24];
        _snwprintf(szName, 24, L"EasySetOrder%02lu", (unsigned long)i);
        szName[23] = 0;
        if (RegDeleteValueW(hKey, szName) != ERROR_SUCCESS)
            break;
    }
    if (bOk && RegSetValueExW(hKey, L"EasySetOrderCnt", 0, REG_DWORD, (const BYTE*)&nRows, sizeof(nRows)) !=
                   ERROR_SUCCESS)
        bOk = 0;
    RegCloseKey(hKey);
    return bOk;
}

/***********************************************************************
 *      SaveEasySetOrder
 *
 * One row per preset of the list ("Default" included), at most the 50 rows
 * the order holds.
 */
int SaveEasySetOrder(const EASYSETLIST* pList, const WCHAR* pszMaker, const WCHAR* pszPrinter,
                     const WCHAR* pszDriver)
{
    EASYSETORDER* pOrder = (EASYSETORDER*)LocalAlloc(LPTR, sizeof(EASYSETORDER));
    if (!pOrder)
        return 0;
    for (const EASYSETREC* p = GetFirstEasySet(pList); p && pOrder->nRows < EASYSET_ORDER_ROWS; p = p->pNext) {
        EASYSETORDERROW* pRow = &pOrder->Rows[pOrder->nRows++];
        lstrcpynW(pRow->szName, p->Head.szName, EASYSET_NAME_LEN);
        pRow->bPrivate = p->bPrivate ? 1 : 0;
    }
    int r = WriteEasySetOrder(pszMaker, pszDriver, pszPrinter, pOrder);
    LocalFree(pOrder);
    return r;
}

/***********************************************************************
 *      LoadEasySetOrder
 *
 * At most the 50 rows the order holds; a value that cannot be read is
 * passed over.
 */
void LoadEasySetOrder(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      EASYSETORDER* pOrder)
{
    if (!pOrder)
        return;
    pOrder->nRows = 0;
    HKEY hKey = OpenPresetUserKey(pszMaker, pszDriver, pszPrinter);
    if (!hKey)
        return;
    DWORD nCount = 0, cb = sizeof(nCount);
    if (RegQueryValueExW(hKey, L"EasySetOrderCnt", NULL, NULL, (BYTE*)&nCount, &cb) != ERROR_SUCCESS ||
        cb != sizeof(nCount))
        nCount = 0;
    for (DWORD i = 1; i <= nCount && pOrder->nRows < EASYSET_ORDER_ROWS; i++) {
        WCHAR szName[24], szValue[97] = L"";
        _snwprintf(szName, 24, L"EasySetOrder%02lu", (unsigned long)i);
        szName[23] = 0;
        cb = 192;
        DWORD dwType = 0;
        if (RegQueryValueExW(hKey, szName, NULL, &dwType, (BYTE*)szValue, &cb) != ERROR_SUCCESS ||
            dwType != REG_SZ)
            continue;
        szValue[cb / 2 < 96 ? cb / 2 : 96] = 0;
        WCHAR szFirst[260], szSecond[96];
        SplitAtComma(szValue, szFirst, 260, szSecond, 96);
        EASYSETORDERROW* pRow = &pOrder->Rows[pOrder->nRows++];
        pRow->bPrivate = _wtoi(szFirst) != 0;
        lstrcpynW(pRow->szName, szSecond, EASYSET_NAME_LEN);
    }
    RegCloseKey(hKey);
}

/***********************************************************************
 *      SortEasySetList
 */
void SortEasySetList(const EASYSETORDER* pOrder, EASYSETLIST* pList)
{
    if (!pOrder || !pList)
        return;
    EASYSETREC *pFirst = NULL, *pLast = NULL;
    auto take = [&](EASYSETREC* p) {
        if (p->pPrev) p->pPrev->pNext = p->pNext; else pList->pFirst = p->pNext;
        if (p->pNext) p->pNext->pPrev = p->pPrev; else pList->pLast = p->pPrev;
        p->pPrev = pLast;
        p->pNext = NULL;
        if (pLast) pLast->pNext = p; else pFirst = p;
        pLast = p;
    };
    for (DWORD i = 0; i < pOrder->nRows && i < EASYSET_ORDER_ROWS; i++) {
        const EASYSETORDERROW* pRow = &pOrder->Rows[i];
        for (EASYSETREC* p = pList->pFirst; p; p = p->pNext)
            if ((p->bPrivate != 0) == (pRow->bPrivate != 0) && !wcsncmp(p->Head.szName, pRow->szName, EASYSET_NAME_LEN)) {
                take(p);
                break;
            }
    }
    while (pList->pFirst)
        take(pList->pFirst);
    pList->pFirst = pFirst;
    pList->pLast = pLast;
}

// ---------------------------------------------------------------------------
// Loading.

void LoadSharedEasySets(EASYSETLIST* pList, HANDLE hPrinter, DWORD bSheet)
{
    (void)bSheet;
    EASYSETSTOREOPS ops = PrinterStore(hPrinter);
    DWORD cb = 0;
    BYTE* p = ReadEasySetChunks(&ops, &cb);
    AppendEasySetStream(pList, p, cb, 0);
    FreeLocalIfSet(p);
}

void LoadPrivateEasySets(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                         EASYSETLIST* pList)
{
    HKEY hKey = OpenPresetUserKey(pszMaker, pszDriver, pszPrinter);
    if (!hKey)
        return;
    EASYSETSTOREOPS ops = RegistryStore(hKey);
    DWORD cb = 0;
    BYTE* p = ReadEasySetChunks(&ops, &cb);
    AppendEasySetStream(pList, p, cb, 1);
    FreeLocalIfSet(p);
    RegCloseKey(hKey);
}

BOOL GetSheetPrinterNames(const PAGECTX* pCtx, WCHAR* pszPrinter, DWORD cchPrinter, WCHAR* pszDriver,
                          DWORD cchDriver)
{
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    pszPrinter[0] = pszDriver[0] = 0;
    return hPrinter != INVALID_HANDLE_VALUE && hPrinter && GetPrnName(hPrinter, pszPrinter, cchPrinter) &&
           GetPrnDriverName(hPrinter, pszDriver, cchDriver);
}

/***********************************************************************
 *      BuildEasySetList
 */
EASYSETLIST* BuildEasySetList(const PAGECTX* pCtx, const WCHAR* pszMaker)
{
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    WCHAR szPrinter[MAX_PATH], szDriver[MAX_PATH];
    GetSheetPrinterNames(pCtx, szPrinter, MAX_PATH, szDriver, MAX_PATH);
    EASYSETLIST* pList = NewEasySetList();
    if (!pList)
        return NULL;
    EASYSETREC* pDefault = CreateDefaultEasySetRec(hPrinter);
    if (!pDefault) {
        OEMDEV* pDev = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
        if (pDev) {
            if (!ReadDefaultOEMDev(hPrinter, pDev))
                memcpy(pDev, &g_DefaultOEMDev, sizeof(OEMDEV));
            pDefault = CreateEasySetRec(g_DefaultPresetName, L"", &g_EasySetRecallFlags, 1, 0, 0, hPrinter,
                                        szPrinter, pDev, NULL);
            LocalFree(pDev);
        }
    }
    if (pDefault)
        pDefault->bDefault = 1;
    if (!pDefault || !AppendEasySet(pList, pDefault, 0)) {
        FreeLocalIfSet(pDefault);
        FreeEasySetList(pList);
        return NULL;
    }
    LoadSharedEasySets(pList, hPrinter, 1);
    LoadPrivateEasySets(pszMaker, szDriver, szPrinter, pList);
    EASYSETORDER* pOrder = (EASYSETORDER*)LocalAlloc(LPTR, sizeof(EASYSETORDER));
    if (!pOrder) {
        FreeEasySetList(pList);
        return NULL;
    }
    LoadEasySetOrder(pszMaker, szDriver, szPrinter, pOrder);
    SortEasySetList(pOrder, pList);
    LocalFree(pOrder);
    ResolveCurEasySet(pList, pCtx, 1);
    return pList;
}

/***********************************************************************
 *      ResolveCurEasySet
 *
 * The preset the sheet's devmode names is current only while its settings
 * are still in effect; the devmode's preset state is left as it is.
 */
void ResolveCurEasySet(EASYSETLIST* pList, const PAGECTX* pCtx, int bApply)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pList)
        return;
    pList->pCur = NULL;
    if (!pDev || pDev->nEasySetState > EASYSET_STATE_PRIVATE)
        return;
    WCHAR szName[EASYSET_NAME_LEN];
    if (pDev->nEasySetState == EASYSET_STATE_DEFAULT)
        lstrcpynW(szName, g_DefaultPresetName, EASYSET_NAME_LEN);
    else
        lstrcpynW(szName, pDev->szEasySetName, EASYSET_NAME_LEN);
    if (!szName[0])
        return;
    EASYSETREC* pRec = FindEasySetByName(pList, szName, pDev->nEasySetState == EASYSET_STATE_PRIVATE ? 1 : 0);
    if (!pRec)
        return;
    if (!bApply) {
        pList->pCur = pRec;
        return;
    }
    if (IsEasySetInEffect(pCtx, pRec)) {
        BYTE byState = pDev->nEasySetState;
        WCHAR szKept[EASYSET_NAME_LEN];
        memcpy(szKept, pDev->szEasySetName, sizeof(szKept));
        ApplyEasySet(pRec, pCtx);
        pDev->nEasySetState = byState;
        memcpy(pDev->szEasySetName, szKept, sizeof(szKept));
        pList->pCur = pRec;
    }
}

/***********************************************************************
 *      SaveSheetEasySets
 */
int SaveSheetEasySets(const EASYSETLIST* pList, const PAGECTX* pCtx, BOOL bShared, BOOL bPrivate)
{
    WCHAR szPrinter[MAX_PATH], szDriver[MAX_PATH];
    if (!GetSheetPrinterNames(pCtx, szPrinter, MAX_PATH, szDriver, MAX_PATH))
        return 0;
    int bOk = 1;
    if (bPrivate && !SavePrivateEasySets(pList, g_VendorName, szPrinter, szDriver))
        bOk = 0;
    if (bShared && !SaveSharedEasySetsByName(pList, szPrinter))
        bOk = 0;
    if (!SaveEasySetOrder(pList, g_VendorName, szPrinter, szDriver))
        bOk = 0;
    return bOk;
}
