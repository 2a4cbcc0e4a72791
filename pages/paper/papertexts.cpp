// Texts of the Paper page and the user settings dialog that come from the
// model: the copies range.
#include "pages/paper/paper.h"
#include "framework/framework.h"

/***********************************************************************
 *  FormatCopiesRangeText
 */
BOOL FormatCopiesRangeText(const DISPSTRREC* pTable, int nMin, int nMax, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return FALSE;
    pszOut[0] = 0;
    BOOL bFound = FALSE;
    for (const DISPSTRREC* pRow = pTable; pRow && pRow->szKey[0]; pRow++) {
        if (pRow->dwCtlIds[0] != DISPSTR_NOCTL || strncmp(pRow->szKey, "CopiesRange", 11) != 0)
            continue;
        WCHAR szFormat[DISPSTR_TEXTLEN + 1];
        lstrcpynW(szFormat, pRow->szText, DISPSTR_TEXTLEN + 1);
        FormatMsgNumbers(pszOut, cchOut, szFormat[0] ? szFormat : L"[%d...%d]", nMin, nMax);
        bFound = TRUE;
    }
    return bFound;
}
