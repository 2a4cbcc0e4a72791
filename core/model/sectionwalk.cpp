// Walks the records of a description-file section. Every walk is bounded by
// the section's count, by what the file can hold and, along a chain, by
// offsets that must move forward, so a damaged file cannot make it loop.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

static BOOL BeginWalk(QNVCTX* ctx, const char* pszSection, QNVWALK* pWalk)
{
    ZeroMemory(pWalk, sizeof(*pWalk));
    QNVENTRY entry;
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (!QNV_ReadEntry(ctx, dwEntry, &entry))
        return FALSE;
    ZeroMemory(&pWalk->hdr, sizeof(pWalk->hdr));
    if (!QNV_ReadListHeader(ctx, dwEntry + QNV_LISTHDR_OFS, &pWalk->hdr))
        return FALSE;
    pWalk->dwEntry = dwEntry;
    pWalk->dwNext = entry.dwFirstRec;
    return TRUE;
}

/***********************************************************************
 *  QNV_BeginChain
 *
 * Prepares a walk along a section's record chain; FALSE when the section
 * is missing.
 */
BOOL QNV_BeginChain(QNVCTX* ctx, const char* pszSection, QNVWALK* pWalk)
{
    if (!pWalk || !BeginWalk(ctx, pszSection, pWalk))
        return FALSE;
    DWORD dwMax = QNV_MaxRecords(ctx, sizeof(QNVSTRREC));
    pWalk->dwLeft = pWalk->hdr.dwCount < dwMax ? pWalk->hdr.dwCount : dwMax;
    return TRUE;
}

BOOL QNV_BeginChainAt(QNVCTX* ctx, DWORD dwFirst, DWORD dwCount, QNVWALK* pWalk)
{
    if (!pWalk)
        return FALSE;
    ZeroMemory(pWalk, sizeof(*pWalk));
    DWORD dwMax = QNV_MaxRecords(ctx, sizeof(QNVSTRREC));
    pWalk->hdr.dwCount = dwCount;
    pWalk->dwLeft = dwCount < dwMax ? dwCount : dwMax;
    pWalk->dwNext = dwFirst;
    return TRUE;
}

BOOL QNV_NextChain(QNVCTX* ctx, QNVWALK* pWalk, QNVSTRREC* pRec)
{
    if (!pWalk || !pRec || pWalk->dwLeft == 0)
        return FALSE;
    DWORD dwAt = pWalk->dwNext;
    if (dwAt == 0 || dwAt <= pWalk->dwLast) {
        pWalk->dwLeft = 0;
        return FALSE;
    }
    ZeroMemory(pRec, sizeof(*pRec));
    if (!QNV_ReadRec16(ctx, dwAt, pRec)) {
        pWalk->dwLeft = 0;
        return FALSE;
    }
    pWalk->dwLast = dwAt;
    pWalk->dwNext = pRec->dwNext;
    pWalk->dwLeft--;
    return TRUE;
}

/***********************************************************************
 *  QNV_BeginIndex
 *
 * Prepares a walk over a section's record index, in display order.
 */
BOOL QNV_BeginIndex(QNVCTX* ctx, const char* pszSection, QNVWALK* pWalk)
{
    if (!pWalk || !BeginWalk(ctx, pszSection, pWalk))
        return FALSE;
    DWORD dwMax = QNV_MaxRecords(ctx, sizeof(DWORD));
    pWalk->dwLeft = pWalk->hdr.dwCount < dwMax ? pWalk->hdr.dwCount : dwMax;
    pWalk->dwNext = pWalk->hdr.dwIndex;
    return TRUE;
}

BOOL QNV_NextIndex(QNVCTX* ctx, QNVWALK* pWalk, DWORD* pRecOffset)
{
    if (!pWalk || !pRecOffset || pWalk->dwLeft == 0)
        return FALSE;
    DWORD dwSlot = pWalk->dwNext;
    if (dwSlot > 0xFFFFFFFF - sizeof(DWORD)) {
        pWalk->dwLeft = 0;
        return FALSE;
    }
    DWORD dwOffset = 0;
    if (!QNV_ReadDword(ctx, dwSlot, &dwOffset)) {
        pWalk->dwLeft = 0;
        return FALSE;
    }
    pWalk->dwNext = dwSlot + sizeof(DWORD);
    pWalk->dwLeft--;
    *pRecOffset = dwOffset;
    return TRUE;
}

/***********************************************************************
 *  QNV_ReadFirstSlot
 *
 * The first slot of a section's record index. A section that holds one
 * array or one record is read by that slot alone, so a header count of 0
 * does not hide it; an index offset of 0 is no index.
 */
BOOL QNV_ReadFirstSlot(QNVCTX* ctx, const char* pszSection, DWORD* pdwOffset)
{
    if (!pdwOffset)
        return FALSE;
    *pdwOffset = 0;
    QNVWALK walk;
    if (!BeginWalk(ctx, pszSection, &walk) || !walk.hdr.dwIndex)
        return FALSE;
    return QNV_ReadAt(ctx, pdwOffset, sizeof(DWORD), walk.hdr.dwIndex) == (int)sizeof(DWORD);
}

/***********************************************************************
 *  QNV_ReadArrayDesc
 *
 * Finds the array of fixed-size records that the first slot of a section's
 * record index describes. The count is bounded by the records of that size
 * that fit between the first record and the end of the file.
 */
BOOL QNV_ReadArrayDesc(QNVCTX* ctx, const char* pszSection, DWORD dwRecSize,
                       DWORD* pFirst, DWORD* pCount)
{
    if (!pFirst || !pCount || dwRecSize == 0)
        return FALSE;
    *pFirst = 0;
    *pCount = 0;
    DWORD dwDesc = 0;
    if (!QNV_ReadFirstSlot(ctx, pszSection, &dwDesc))
        return FALSE;
    QNVARRAYDESC desc;
    if (QNV_ReadAt(ctx, &desc, sizeof(desc), dwDesc) != (int)sizeof(desc))
        return FALSE;
    DWORD dwMax = QNV_MaxRecords(ctx, dwRecSize);
    DWORD dwFit = (0xFFFFFFFF - desc.dwFirst) / dwRecSize;
    DWORD dwCount = desc.dwCount < dwMax ? desc.dwCount : dwMax;
    *pFirst = desc.dwFirst;
    *pCount = dwCount < dwFit ? dwCount : dwFit;
    return TRUE;
}
