// The list of installed font families a font list offers.
#include "pages/common/fontnamelist.h"

void FontNameList::FontNameListAdd(const WCHAR* pszName, const LOGFONTW* pLogFont)
{
    if (!pszName || !pLogFont)
        return;
    // ppTail ends on the link that holds NULL, which is m_pHead itself for an empty list, so
    // appending needs no special case.
    FONTNAMENODE** ppTail = &m_pHead;
    for (FONTNAMENODE* p = m_pHead; p; p = p->pNext) {
        if (lstrcmpW(p->szName, pszName) == 0)
            return;
        ppTail = &p->pNext;
    }
    // The zeroed block leaves pNext NULL, which ends the list.
    FONTNAMENODE* pNode = (FONTNAMENODE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(FONTNAMENODE));
    if (!pNode)
        return;
    lstrcpynW(pNode->szName, pszName, 65);
    pNode->lf = *pLogFont;
    *ppTail = pNode;
}

void FontNameList::FontNameListFree(void)
{
    FONTNAMENODE* p = m_pHead;
    m_pHead = NULL;
    while (p) {
        // The link is read before its node is freed.
        FONTNAMENODE* pNext = p->pNext;
        HeapFree(GetProcessHeap(), 0, p);
        p = pNext;
    }
}
