// The tray the media type dialog starts on.
#include "pages/paper/paper.h"

#include "core/records/devmoderecs.h"

/***********************************************************************
 *  FindMediaStartRow
 *
 * The first tray at or after the page's tray without a warning mark. The
 * walk ends at the list's last tray and at the tenth tray, as far as the
 * per-tray records reach; when no tray there is free, the first free tray
 * of the list is taken, and when every tray carries a mark, the first.
 */
int FindMediaStartRow(const INTRAYROW* pList, SHORT nPageTray, SHORT nAutoTray, SHORT* pnTrayReached)
{
    if (pnTrayReached)
        *pnTrayReached = nPageTray;
    if (!pList)
        return -1;
    int nFirstRow = -1, nFirstFree = -1, nFound = -1;
    SHORT nFirstTray = 0, nFreeTray = 0, nFoundTray = 0;
    BOOL bLooking = FALSE;
    int nRow = 0;
    for (const INTRAYROW* p = pList; p->hdr.szKeyword[0] && nRow < PTINFO_TRAYS; p++) {
        SHORT nTray = (SHORT)p->hdr.dwValue;
        if (nTray == nPageTray)
            bLooking = TRUE;
        if (nTray == nAutoTray)
            continue;
        if (nFirstRow < 0)
            nFirstRow = nRow, nFirstTray = nTray;
        if (!p->hdr.dwMarkFlag && nFirstFree < 0)
            nFirstFree = nRow, nFreeTray = nTray;
        if (bLooking && !p->hdr.dwMarkFlag) {
            nFound = nRow, nFoundTray = nTray;
            break;
        }
        nRow++;
    }
    if (nFound < 0)
        nFound = nFirstFree >= 0 ? nFirstFree : nFirstRow, nFoundTray = nFirstFree >= 0 ? nFreeTray : nFirstTray;
    if (nFound >= 0 && pnTrayReached)
        *pnTrayReached = nFoundTray;
    return nFound;
}
