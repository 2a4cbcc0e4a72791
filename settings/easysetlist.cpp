// Preset records and the preset list of one property sheet.
#include "settings/easyset.h"

#include <string.h>

// Builds, links, searches and frees preset records held in a doubly linked list, which also
// carries the current record and the tip texts. A record comes from AllocEasySetRec or
// CopyEasySetRec as one LocalAlloc block and belongs to its creator until AppendEasySet accepts
// it; from then on FreeEasySetList releases it with the list. The current record is a plain
// pointer into the list, so it is valid only while that record stays linked. The last function is
// separate: it brings stored form and watermark positions back into range.
const RECALLFLAGS g_EasySetRecallFlags = {};

void FreeLocalIfSet(void* p)
{
    if (p)
        LocalFree(p);
}

/***********************************************************************
 *      AllocEasySetRec
 *
 * One allocation: the record, then its text. The text pointer is aimed at
 * the allocation's own text, never at the source's.
 */
EASYSETREC* AllocEasySetRec(const EASYSETHEAD* pHead, const void* pText, DWORD cbText)
{
    // The limit keeps the sum of record and text sizes from wrapping to a small allocation.
    if (!pHead || cbText > 0x7FFFFFFF - sizeof(EASYSETREC))
        return NULL;
    // LPTR zeroes the block, so the links and flags start at 0, and the text reads as zeros when
    // pText is null.
    EASYSETREC* pRec = (EASYSETREC*)LocalAlloc(LPTR, sizeof(EASYSETREC) + cbText);
    if (!pRec)
        return NULL;
    pRec->Head = *pHead;
    // Overrides the size copied with the head, so the head matches the bytes that really follow.
    pRec->Head.dwTextSize = cbText;
    pRec->pszText = (WCHAR*)(pRec + 1);
    if (pText && cbText)
        memcpy(pRec->pszText, pText, cbText);
    return pRec;
}

/***********************************************************************
 *      CopyEasySetRec
 */
EASYSETREC* CopyEasySetRec(const EASYSETREC* pRec)
{
    if (!pRec)
        return NULL;
    EASYSETREC* pCopy = AllocEasySetRec(&pRec->Head, pRec->pszText, pRec->Head.dwTextSize);
    if (pCopy) {
        pCopy->bDefault = pRec->bDefault;
        pCopy->bPrivate = pRec->bPrivate;
    }
    return pCopy;
}

EASYSETLIST* NewEasySetList(void)
{
    EASYSETLIST* pList = (EASYSETLIST*)LocalAlloc(LPTR, sizeof(EASYSETLIST));
    if (pList)
        pList->Tips.nLastItem = -1;
    return pList;
}

void AddEasySetTip(EASYSETLIST* pList, int nItem, const WCHAR* pszText)
{
    if (!pList || !pszText || !pszText[0])
        return;
    int cch = lstrlenW(pszText);
    if (cch > EASYSET_COMMENT_LEN)
        cch = EASYSET_COMMENT_LEN;
    EASYSETTIPNODE* pNode = (EASYSETTIPNODE*)LocalAlloc(LPTR, sizeof(EASYSETTIPNODE) + cch * sizeof(WCHAR));
    if (!pNode)
        return;
    pNode->nItem = nItem;
    // lstrcpynW counts the terminator, so a text of 5 characters needs a limit of 6.
    lstrcpynW(pNode->szText, pszText, cch + 1);
    // Nodes go in at the front, so when an item has several tips FindEasySetTip returns the
    // newest.
    pNode->pNext = pList->Tips.pFirst;
    pList->Tips.pFirst = pNode;
}

const WCHAR* FindEasySetTip(const EASYSETLIST* pList, int nItem)
{
    for (const EASYSETTIPNODE* p = pList ? pList->Tips.pFirst : NULL; p; p = p->pNext)
        if (p->nItem == nItem)
            return p->szText;
    return NULL;
}

void ClearEasySetTips(EASYSETLIST* pList)
{
    if (!pList)
        return;
    for (EASYSETTIPNODE* p = pList->Tips.pFirst; p;) {
        EASYSETTIPNODE* pNext = p->pNext;
        LocalFree(p);
        p = pNext;
    }
    pList->Tips.pFirst = NULL;
    if (pList->Tips.idTimer && pList->Tips.hOwner)
        KillTimer(pList->Tips.hOwner, pList->Tips.idTimer);
    if (pList->Tips.hTip && IsWindow(pList->Tips.hTip))
        DestroyWindow(pList->Tips.hTip);
    // Back to the state NewEasySetList sets up, so a second call finds nothing to release.
    pList->Tips.idTimer = 0;
    pList->Tips.hTip = NULL;
    pList->Tips.nLastItem = -1;
}

/***********************************************************************
 *      AppendEasySet
 *
 * Only records of this format join a list.
 */
int AppendEasySet(EASYSETLIST* pList, EASYSETREC* pRec, DWORD bPrivate)
{
    if (!pList || !pRec || pRec->Head.dwSignature != EASYSET_SIGNATURE ||
        pRec->Head.dwVersionNum != EASYSET_VERSIONNUM)
        return 0;
    pRec->bPrivate = bPrivate;
    pRec->pNext = NULL;
    pRec->pPrev = pList->pLast;
    if (pList->pLast)
        pList->pLast->pNext = pRec;
    else
        pList->pFirst = pRec;
    pList->pLast = pRec;
    return 1;
}

// bPrivate is compared by value, so it must equal what AppendEasySet stored. Of equal names in one
// scope, the first in list order wins.
EASYSETREC* FindEasySetByName(const EASYSETLIST* pList, const WCHAR* pszName, DWORD bPrivate)
{
    if (!pList || !pszName)
        return NULL;
    for (EASYSETREC* p = pList->pFirst; p; p = p->pNext)
        if (p->bPrivate == bPrivate && !wcsncmp(p->Head.szName, pszName, EASYSET_NAME_LEN))
            return p;
    return NULL;
}

// A negative nScope counts every record, 0 the shared ones, and a positive value those with a
// nonzero bPrivate.
static DWORD CountWhere(const EASYSETLIST* pList, int nScope)
{
    DWORD n = 0;
    for (const EASYSETREC* p = pList ? pList->pFirst : NULL; p; p = p->pNext)
        if (nScope < 0 || (nScope == 0) == (p->bPrivate == 0))
            n++;
    return n;
}

DWORD CountEasySet(const EASYSETLIST* pList) { return CountWhere(pList, -1); }
DWORD CountSharedEasySet(const EASYSETLIST* pList) { return CountWhere(pList, 0); }
DWORD CountPrivateEasySet(const EASYSETLIST* pList) { return CountWhere(pList, 1); }

EASYSETREC* GetCurEasySet(const EASYSETLIST* pList)
{
    return pList ? pList->pCur : NULL;
}

/***********************************************************************
 *      SelectEasySetByIndex
 *
 * An index outside the list leaves the list without a current record.
 */
EASYSETREC* SelectEasySetByIndex(EASYSETLIST* pList, int nIndex)
{
    if (!pList)
        return NULL;
    EASYSETREC* p = pList->pFirst;
    for (int i = 0; p && i < nIndex; i++)
        p = p->pNext;
    // A negative index skips the loop and leaves p at the first record, hence the test. Index 3 in
    // a list of 2 has already run p to null.
    pList->pCur = nIndex >= 0 ? p : NULL;
    return pList->pCur;
}

// Unlike selection by index, a record that is not in the list leaves the current one unchanged.
int SelectEasySet(EASYSETLIST* pList, EASYSETREC* pRec)
{
    if (!pList || !pRec)
        return 0;
    for (EASYSETREC* p = pList->pFirst; p; p = p->pNext)
        if (p == pRec) {
            pList->pCur = p;
            return 1;
        }
    return 0;
}

EASYSETREC* GetFirstEasySet(const EASYSETLIST* pList)
{
    return pList ? pList->pFirst : NULL;
}

EASYSETREC* GetNextEasySet(const EASYSETREC* pRec)
{
    return pRec ? pRec->pNext : NULL;
}

void FreeEasySetRecs(EASYSETLIST* pList)
{
    if (!pList)
        return;
    for (EASYSETREC* p = pList->pFirst; p;) {
        EASYSETREC* pNext = p->pNext;
        // Frees the text as well, since it lies in the same block.
        FreeLocalIfSet(p);
        p = pNext;
    }
    pList->pFirst = pList->pLast = pList->pCur = NULL;
}

void FreeEasySetList(EASYSETLIST* pList)
{
    if (!pList)
        return;
    FreeEasySetRecs(pList);
    ClearEasySetTips(pList);
    LocalFree(pList);
}

/***********************************************************************
 *      DMCheckListPositions
 */
int DMCheckListPositions(DWORD nForms, DWORD nPublicWMarks, DWORD nPrivateWMarks, OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    if (nForms == 0) {
        pDev->nFormListPos = -1;
        pDev->bOverlay = 0;
    } else if (pDev->nFormListPos < 0 || (DWORD)pDev->nFormListPos >= nForms) {
        pDev->nFormListPos = 0;
    }
    // One position spans both kinds of watermark: with 3 public and 2 private, 0 to 4 stay and 5
    // becomes 0. With none at all, even 0 meets the test and 1 is returned.
    if ((DWORD)pDev->wWmkListPos >= nPublicWMarks + nPrivateWMarks) {
        pDev->wWmkListPos = 0;
        return 1;
    }
    return 0;
}
