// Texts the device takes in the ANSI code page with a fixed byte length.
#include "pages/common/pagedeps.h"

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
