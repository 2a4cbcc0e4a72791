// The e-mail address a job's notification goes to, as the pages check it.
#include "pages/common/pagedeps.h"

/***********************************************************************
 *  IsValidEmailAddress
 *
 * An empty address is valid; any other has exactly one at sign, neither
 * its first nor its last character. A double-byte character of the ANSI
 * code page counts as one character.
 */
BOOL IsValidEmailAddress(const char* pszAddress)
{
    if (!pszAddress || !pszAddress[0])
        return TRUE;
    int nChars = 0, nAt = 0, nAtPos = -1;
    for (const char* p = pszAddress; *p; p++, nChars++) {
        if (*p == '@') {
            nAt++;
            nAtPos = nChars;
        } else if (IsDBCSLeadByteEx(CP_ACP, (BYTE)*p) && p[1]) {
            p++;
        }
    }
    return nAt == 1 && nAtPos > 0 && nAtPos < nChars - 1;
}
