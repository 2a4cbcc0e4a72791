// The date and time formats of the stamps: the record a format dialog
// edits, the model's format rows and the sample text made of their texts.
#include "pages/watermark/datetime.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"

DATETIMEFMT* SelectDateTimeFmt(OEMDEV* pDev, BYTE bySelector)
{
    if (!pDev)
        return NULL;
    return bySelector == 1 ? &pDev->CP_DateTime : &pDev->DPE_DateTime;
}

DATETIMEFMT* GetEditedDateTimeFmt(const PAGECTX* pCtx)
{
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    return SelectDateTimeFmt(GetCtxOEMDev(pCtx), pData ? pData->nDateTimeTarget : 0);
}

static const OPTTBLREC* FindRowByCode(const OPTTBLREC* pTable, DWORD dwCode)
{
    for (const OPTTBLREC* p = pTable; p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == dwCode)
            return p;
    return NULL;
}

const OPTTBLREC* FindDateFormatRow(DWORD dwCode)
{
    return FindRowByCode(g_OptDateFormat, dwCode);
}

const OPTTBLREC* FindTimeFormatRow(DWORD dwCode)
{
    return FindRowByCode(g_OptTimeFormat, dwCode);
}

// Appends cch characters of pszFrom, as many as the buffer still holds.
static void AppendBounded(WCHAR* pszOut, int cchOut, int* pnLen, const WCHAR* pszFrom, int cch)
{
    for (int i = 0; i < cch && *pnLen < cchOut - 1; i++)
        pszOut[(*pnLen)++] = pszFrom[i];
    pszOut[*pnLen] = 0;
}

// An option text's length within its row (a row's text may fill the row).
static int OptionTextLen(const WCHAR* psz)
{
    int n = 0;
    while (psz && n < (int)ARRAYSIZE(OPTTBLREC{}.szText) && psz[n])
        n++;
    return n;
}

void JoinDateTimeSample(const WCHAR* pszDate, const WCHAR* pszTime, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    // Built whole before the cut, so that dropping the last character takes
    // the closing bracket of a long time text and not a character of the
    // date.
    WCHAR szWork[2 * ARRAYSIZE(OPTTBLREC{}.szText) + 2];
    int nLen = 0;
    szWork[0] = 0;
    int nDate = OptionTextLen(pszDate);
    if (nDate >= 2)
        AppendBounded(szWork, ARRAYSIZE(szWork), &nLen, pszDate + 1, nDate - 2);
    AppendBounded(szWork, ARRAYSIZE(szWork), &nLen, L" ", 1);
    int nTime = OptionTextLen(pszTime);
    if (nTime >= 1)
        AppendBounded(szWork, ARRAYSIZE(szWork), &nLen, pszTime + 1, nTime - 1);
    if (nLen > 0)
        szWork[--nLen] = 0;
    lstrcpynW(pszOut, szWork, cchOut);
}

BOOL BuildDateTimeSample(const DATETIMEFMT* pFmt, WCHAR* pszOut, int cchOut)
{
    if (!pFmt || !pszOut || cchOut <= 0)
        return FALSE;
    const OPTTBLREC* pDate = FindDateFormatRow(pFmt->wDateFormat);
    const OPTTBLREC* pTime = pFmt->bTimeFormat ? FindTimeFormatRow(pFmt->wTimeFormat) : NULL;
    if (!pDate || (pFmt->bTimeFormat && !pTime))
        return FALSE;
    JoinDateTimeSample(pDate->szText, pTime ? pTime->szText : NULL, pszOut, cchOut);
    return TRUE;
}
