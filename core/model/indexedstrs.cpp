// Numbered texts: each record of a message section goes to the record of a
// block that the number in its key names.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

constexpr LONG INDEXED_MAX = 998;
constexpr int INDEXED_KEYCHARS = 31;

/***********************************************************************
 *  LoadIndexedStrs
 *
 * Fills a block of 999 records of dwUnitsPerRecord units. A key names its
 * record by its first run of digits; numbers outside 0 to 998 are skipped,
 * and an empty text leaves its record as it was.
 */
BOOL LoadIndexedStrs(QNVCTX* ctx, const char* pszSection, WCHAR* pBlock, DWORD dwUnitsPerRecord)
{
    QNVWALK walk;
    if (!pBlock || dwUnitsPerRecord < 2 || !QNV_BeginChain(ctx, pszSection, &walk))
        return FALSE;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        szKey[INDEXED_KEYCHARS] = 0;
        LONG n = QNV_ParseNumber(szKey);
        if (n < 0 || n > INDEXED_MAX)
            continue;
        WCHAR szText[QNV_MAXSTR + 1];
        if (!rec.dwText || !QNV_ReadStrW(ctx, rec.dwText, szText))
            continue;
        lstrcpynW(pBlock + (size_t)n * dwUnitsPerRecord, szText, (int)dwUnitsPerRecord);
    }
    return TRUE;
}
