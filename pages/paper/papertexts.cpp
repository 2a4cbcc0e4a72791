// Texts of the Paper page and the user settings dialog that come from the
// model or from the user: the copies range and the job name's byte limit.
#include "pages/paper/paper.h"
#include "framework/framework.h"

/***********************************************************************
 *  CutAnsiTextToBytes
 *
 * The job name travels to the device as ANSI text of a fixed byte length.
 * A double-byte character that would not fit whole is left out, so the
 * cut never leaves a lead byte at the end.
 */
int CutAnsiTextToBytes(char* pszText, int cbMax, UINT uCodePage)
{
    if (!pszText || cbMax < 0)
        return 0;
    int nPos = 0;
    while (pszText[nPos]) {
        int nChar = 1;
        if (IsDBCSLeadByteEx(uCodePage, (BYTE)pszText[nPos]) && pszText[nPos + 1])
            nChar = 2;
        if (nPos + nChar > cbMax)
            break;
        nPos += nChar;
    }
    pszText[nPos] = 0;
    return nPos;
}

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
