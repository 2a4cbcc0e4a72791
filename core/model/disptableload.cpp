// Display-string tables: filling their texts from a section, the single-text
// lookup the host asks for, and the copies of texts between tables.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Compares a row's key (a field of cbKey bytes) with a key read from a file.
static BOOL RowKeyEqualsNoCase(const char* pszRowKey, DWORD cbKey, const char* pszKey)
{
    char szRow[64];
    if (cbKey >= sizeof(szRow))
        cbKey = sizeof(szRow) - 1;
    CopyMemory(szRow, pszRowKey, cbKey);
    szRow[cbKey] = 0;
    return QNV_KeyEqual(szRow, pszKey);
}

/***********************************************************************
 *  LoadDispStrTable
 *
 * Gives each row the text of the section's record with the row's key. Only
 * the first row with a key gets text; a later record with the same key wins.
 */
BOOL LoadDispStrTable(QNVCTX* ctx, const char* pszSection, DISPSTRREC* pTable)
{
    QNVWALK walk;
    if (!pTable || !QNV_BeginChain(ctx, pszSection, &walk))
        return FALSE;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        for (DISPSTRREC* pRow = pTable; pRow->szKey[0]; pRow++) {
            if (!RowKeyEqualsNoCase(pRow->szKey, DISPSTR_KEYLEN, szKey))
                continue;
            WCHAR szText[QNV_MAXSTR + 1];
            if (rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText))
                lstrcpynW(pRow->szText, szText, DISPSTR_TEXTLEN);
            break;
        }
    }
    return TRUE;
}

// First row with exactly this key (case-sensitive) and a text.
const DISPSTRREC* FindDispStrRow(const DISPSTRREC* pTable, const char* pszKey)
{
    if (!pTable || !pszKey)
        return NULL;
    for (const DISPSTRREC* pRow = pTable; pRow->szKey[0]; pRow++)
        if (strncmp(pRow->szKey, pszKey, DISPSTR_KEYLEN) == 0)
            return pRow->szText[0] ? pRow : NULL;
    return NULL;
}

/***********************************************************************
 *  CopyDispTextsToOptRows
 *
 * The texts of a dialog's caption-less rows (first id -1) go into the
 * option rows of the same keyword.
 */
void CopyDispTextsToOptRows(const DISPSTRREC* pFrom, void* pTo, DWORD dwRowSize)
{
    if (!pFrom || !pTo)
        return;
    DWORD cchMax = OptRowTextChars(dwRowSize);
    for (const DISPSTRREC* pRow = pFrom; pRow->szKey[0]; pRow++) {
        if (pRow->dwCtlIds[0] != DISPSTR_NOCTL || !pRow->szText[0])
            continue;
        for (BYTE* pOpt = (BYTE*)pTo; pOpt[4]; pOpt += dwRowSize) {
            if (strncmp((const char*)pOpt + 4, pRow->szKey, DISPSTR_KEYLEN) != 0)
                continue;
            WCHAR szText[DISPSTR_TEXTLEN];
            lstrcpynW(szText, pRow->szText, cchMax + 1 < DISPSTR_TEXTLEN ? cchMax + 1 : DISPSTR_TEXTLEN);
            CopyMemory(pOpt + OPTROW_HEADER, szText, (lstrlenW(szText) + 1) * sizeof(WCHAR));
            break;
        }
    }
}

/***********************************************************************
 *  SetDispStringSingle (exported)
 *
 * One display text on demand from WUDX4QED.QNV beside the given module:
 * the text of the first record of the section whose key matches. 1 when a
 * text was copied (at most 290 characters and the NUL), else 0.
 */
extern "C" int WINAPI SetDispStringSingle(HMODULE hModule, const char* pszSection,
                                          const char* pszKey, WCHAR* pszOut, DWORD dwReserved)
{
    (void)dwReserved;
    if (!pszSection || !pszKey || !pszOut)
        return 0;
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(hModule, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return 0;
    DWORD dir = n;
    while (dir > 0 && szPath[dir - 1] != L'\\' && szPath[dir - 1] != L'/' && szPath[dir - 1] != L':')
        dir--;
    static const WCHAR szFile[] = L"WUDX4QED.QNV";
    if (dir + ARRAYSIZE(szFile) > MAX_PATH)
        return 0;
    CopyMemory(szPath + dir, szFile, sizeof(szFile));
    QNVCTX* ctx = QNV_Open(szPath);
    if (!ctx)
        return 0;
    int nResult = 0;
    QNVWALK walk;
    QNVSTRREC rec;
    if (QNV_BeginChain(ctx, pszSection, &walk)) {
        while (QNV_NextChain(ctx, &walk, &rec)) {
            char szKey[QNV_MAXSTR + 1];
            if (!QNV_ReadStrA(ctx, rec.dwKey, szKey) || !QNV_KeyEqual(szKey, pszKey))
                continue;
            WCHAR szText[QNV_MAXSTR + 1];
            if (rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText)) {
                lstrcpynW(pszOut, szText, QNV_MAXSTR + 1);
                nResult = 1;
            }
            break;
        }
    }
    QNV_Close(ctx);
    return nResult;
}
