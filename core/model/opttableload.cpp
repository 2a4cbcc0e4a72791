// Option tables: their display texts from a section, the file-ordered
// tables, and the copies between tables that share rows.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// The text never reaches the fields behind it: the flags of 145-, 146- and
// 241-byte rows, the extra text of 240-, 241- and 288-byte rows and the
// staple and punch positions of 288-byte rows.
DWORD OptRowTextChars(DWORD dwRowSize)
{
    switch (dwRowSize) {
    case 144: case 145: case 146: case 272: return 47;
    case 240: case 241: case 288: return 31;
    }
    return dwRowSize >= OPTROW_HEADER + 2 * sizeof(WCHAR) ? (dwRowSize - OPTROW_HEADER) / 2 - 1 : 0;
}

static const char* RowKeyword(const BYTE* pRow)
{
    return (const char*)pRow + 4;
}

static BOOL KeywordEqualsNoCase(const BYTE* pRow, const char* pszKey)
{
    char szRow[33];
    CopyMemory(szRow, RowKeyword(pRow), 32);
    szRow[32] = 0;
    return QNV_KeyEqual(szRow, pszKey);
}

void* OptRowAt(void* pTable, DWORD dwRowSize, DWORD dwIndex)
{
    return (BYTE*)pTable + (size_t)dwRowSize * dwIndex;
}

DWORD CountOptRows(const void* pTable, DWORD dwRowSize)
{
    DWORD n = 0;
    if (pTable && dwRowSize >= OPTROW_HEADER)
        for (const BYTE* p = (const BYTE*)pTable; RowKeyword(p)[0]; p += dwRowSize)
            n++;
    return n;
}

// Puts a text into a row, cut to what the row holds.
static void SetRowText(BYTE* pRow, DWORD dwRowSize, const WCHAR* pszText)
{
    DWORD cchMax = OptRowTextChars(dwRowSize);
    if (cchMax == 0)
        return;
    DWORD cch = lstrlenW(pszText);
    if (cch > cchMax)
        cch = cchMax;
    const WCHAR nul = 0;
    CopyMemory(pRow + OPTROW_HEADER, pszText, cch * sizeof(WCHAR));
    CopyMemory(pRow + OPTROW_HEADER + cch * sizeof(WCHAR), &nul, sizeof(nul));
}

static BYTE* FindRowNoCase(void* pTable, DWORD dwRowSize, const char* pszKey)
{
    for (BYTE* p = (BYTE*)pTable; RowKeyword(p)[0]; p += dwRowSize)
        if (KeywordEqualsNoCase(p, pszKey))
            return p;
    return NULL;
}

/***********************************************************************
 *  LoadOptTableText
 *
 * Gives each row whose keyword the section names that record's text; rows
 * the file does not name keep their built-in text.
 */
BOOL LoadOptTableText(QNVCTX* ctx, const char* pszSection, void* pTable, DWORD dwRowSize)
{
    QNVWALK walk;
    if (!pTable || dwRowSize < OPTROW_HEADER || !QNV_BeginChain(ctx, pszSection, &walk))
        return FALSE;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        BYTE* pRow = FindRowNoCase(pTable, dwRowSize, szKey);
        if (pRow && rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText))
            SetRowText(pRow, dwRowSize, szText);
    }
    return TRUE;
}

/***********************************************************************
 *  LoadOptTableText2
 *
 * For tables whose order the file decides: the rows the section names, in
 * the order of its record index, with their texts, followed by an empty
 * row. Rows the file does not list are dropped. Without memory the table
 * stays as built.
 */
BOOL LoadOptTableText2(QNVCTX* ctx, const char* pszSection, void* pTable, DWORD dwRowSize)
{
    QNVWALK walk;
    if (!pTable || dwRowSize < OPTROW_HEADER || !QNV_BeginIndex(ctx, pszSection, &walk))
        return FALSE;
    DWORD nRows = CountOptRows(pTable, dwRowSize);
    DWORD n = walk.dwLeft < nRows ? walk.dwLeft : nRows;
    BYTE* pWork = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (size_t)(n + 1) * dwRowSize);
    if (!pWork)
        return TRUE;
    DWORD nKept = 0;
    DWORD dwRec = 0;
    for (DWORD i = 0; i < n && QNV_NextIndex(ctx, &walk, &dwRec); i++) {
        QNVSTRREC rec;
        char szKey[QNV_MAXSTR + 1];
        ZeroMemory(&rec, sizeof(rec));
        if (!QNV_ReadRec16(ctx, dwRec, &rec) || !QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        BYTE* pRow = FindRowNoCase(pTable, dwRowSize, szKey);
        if (!pRow)
            continue;
        WCHAR szText[QNV_MAXSTR + 1];
        if (rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText))
            SetRowText(pRow, dwRowSize, szText);
        CopyMemory(pWork + (size_t)nKept * dwRowSize, pRow, dwRowSize);
        nKept++;
    }
    // The end row keeps its row size, like the end rows of the static tables.
    CopyMemory(pWork + (size_t)nKept * dwRowSize, &dwRowSize, sizeof(DWORD));
    CopyMemory(pTable, pWork, (size_t)(n + 1) * dwRowSize);
    HeapFree(GetProcessHeap(), 0, pWork);
    return TRUE;
}

// Each row's text goes into the row of the same keyword (case-sensitive) of
// another table, cut to what that row holds.
void CopyOptTextsByKeyword(const void* pFrom, DWORD dwFromSize, void* pTo, DWORD dwToSize)
{
    if (!pFrom || !pTo)
        return;
    for (const BYTE* pSrc = (const BYTE*)pFrom; RowKeyword(pSrc)[0]; pSrc += dwFromSize) {
        for (BYTE* pDst = (BYTE*)pTo; RowKeyword(pDst)[0]; pDst += dwToSize) {
            if (strncmp(RowKeyword(pSrc), RowKeyword(pDst), 32) != 0)
                continue;
            WCHAR szText[121] = {0};
            DWORD cch = OptRowTextChars(dwFromSize);
            CopyMemory(szText, pSrc + OPTROW_HEADER, cch * sizeof(WCHAR));
            if (szText[0])
                SetRowText(pDst, dwToSize, szText);
            break;
        }
    }
}

// Copies whole rows from row dwFromRow of one table into another table of
// the same row size, for as many rows as the target holds, never past the
// source's end row.
void CopyOptRowsWhole(const void* pFrom, DWORD dwFromRow, void* pTo, DWORD dwToRows, DWORD dwRowSize)
{
    if (!pFrom || !pTo)
        return;
    DWORD nFrom = CountOptRows(pFrom, dwRowSize);
    for (DWORD i = 0; i < dwToRows && dwFromRow + i < nFrom; i++)
        CopyMemory(OptRowAt(pTo, dwRowSize, i),
                   (const BYTE*)pFrom + (size_t)(dwFromRow + i) * dwRowSize, dwRowSize);
}
