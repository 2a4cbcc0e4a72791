// Text conversion for what goes to the device.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

/***********************************************************************
 *  ConvAnsiToUtf8
 *
 * Converts cchAnsi bytes of ANSI text (up to its NUL) to UTF-8 in pszOut,
 * at most cbOut - 1 bytes and the NUL. An empty text leaves pszOut as it
 * was and succeeds; a text that cannot be converted gives FALSE and an
 * empty output.
 */
BOOL ConvAnsiToUtf8(const char* pszAnsi, int cchAnsi, char* pszOut, int cbOut)
{
    if (!pszAnsi || !pszOut || cbOut <= 0 || cchAnsi < 0)
        return FALSE;
    int cchIn = 0;
    while (cchIn < cchAnsi && pszAnsi[cchIn])
        cchIn++;
    WCHAR* pWide = (WCHAR*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, ((size_t)cchAnsi + 1) * sizeof(WCHAR));
    if (!pWide)
        return FALSE;
    BOOL bOk = TRUE;
    int cchWide = cchIn ? MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, pszAnsi, cchIn, pWide, cchAnsi) : 0;
    if (cchWide > 0 && cbOut == 1) {
        // Room for the terminator only: a size of 0 would ask for the length.
        pszOut[0] = 0;
        bOk = FALSE;
    } else if (cchWide > 0) {
        pWide[cchWide] = 0;
        int cb = WideCharToMultiByte(CP_UTF8, 0, pWide, cchWide, pszOut, cbOut - 1, NULL, NULL);
        if (cb <= 0) {
            pszOut[0] = 0;
            bOk = FALSE;
        } else {
            pszOut[cb] = 0;
        }
    } else if (cchIn > 0) {
        pszOut[0] = 0;
        bOk = FALSE;
    }
    HeapFree(GetProcessHeap(), 0, pWide);
    return bOk;
}
