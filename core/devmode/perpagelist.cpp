// Per-page lists: defaults of a new list, deep copies and their release.
#include "core/devmode/perpagelist.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

TabPaper g_DefaultTabPaper = {9, {2100, 2970}, 1860, 5, 34, 34, 10, 0};

/***********************************************************************
 *  GetPerPageListDefault
 *
 * Names an unnamed list after its PerPageSetting row (at most 16
 * characters) and gives it the default tab paper.
 */
int GetPerPageListDefault(INTERSHEETLIST* pList, DWORD nListNo)
{
    if (!pList || pList->szListName[0])
        return 0;
    for (const OPTTBLREC* pRow = g_OptPerPageSetting; pRow->hdr.szKeyword[0]; pRow++) {
        if (pRow->hdr.dwValue != nListNo)
            continue;
        CopyMemory(pList->szListName, pRow->szText, (INTERSHEET_NAME_LEN - 1) * sizeof(WCHAR));
        pList->szListName[INTERSHEET_NAME_LEN - 1] = 0;
        break;
    }
    pList->TabPaper = g_DefaultTabPaper;
    return 1;
}

void FreeInterSheetList(INTERSHEETLIST* pList)
{
    if (!pList)
        return;
    if (pList->pEntries)
        GlobalFree(pList->pEntries);
    GlobalFree(pList);
}

/***********************************************************************
 *  CopyInterSheetList
 *
 * Copies the header and every entry into new blocks. A list without
 * entries gets no entry array.
 */
INTERSHEETLIST* CopyInterSheetList(const INTERSHEETLIST* pList)
{
    if (!pList)
        return NULL;
    DWORD dwCount = pList->dwEntryCount;
    if ((dwCount && !pList->pEntries) || dwCount > 0x7FFFFFFF / PERPAGEENTRY_SIZE)
        return NULL;
    INTERSHEETLIST* pCopy = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    if (!pCopy)
        return NULL;
    CopyMemory(pCopy, pList, sizeof(INTERSHEETLIST));
    pCopy->pEntries = NULL;
    if (dwCount == 0)
        return pCopy;
    SIZE_T cb = (SIZE_T)dwCount * PERPAGEENTRY_SIZE;
    pCopy->pEntries = (PERPAGEENTRY*)GlobalAlloc(GPTR, cb);
    if (!pCopy->pEntries) {
        FreeInterSheetList(pCopy);
        return NULL;
    }
    CopyMemory(pCopy->pEntries, pList->pEntries, cb);
    return pCopy;
}
