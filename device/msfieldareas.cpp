// The value areas of a stored middle-server login field.
#include "device/msfieldareas.h"

#include "core/ciphers/encinfo.h"

#include <string.h>

const MSAREA kDateAreas[7] = {{35, 17, 52}, {54, 17, 72}, {74, 17, 92}, {94, 17, 112},
                              {114, 17, 132}, {134, 17, 152}, {154, 17, 172}};
static_assert(sizeof(MSFIELDREC) == 174, "MSFIELDREC");

BOOL ValueArea(BYTE nType, MSAREA* p)
{
    switch (nType) {
    case 1: case 9: case 10: *p = {34, 113, 148}; return TRUE;
    case 2: case 3: *p = {34, 17, 52}; return TRUE;
    case 5: case 6: *p = {34, 33, 68}; return TRUE;
    default: return FALSE;
    }
}

void StoredValue(HANDLE hPrinter, const MSFIELDREC* pRec, const MSAREA& a, char* pszOut, DWORD cbOut)
{
    ZeroMemory(pszOut, cbOut);
    if (!pRec)
        return;
    const BYTE* f = (const BYTE*)pRec;
    SHORT nLen;
    CopyMemory(&nLen, f + a.lenOff, sizeof(nLen));
    if (nLen <= 0 || nLen > a.cb || cbOut < a.cb + 1u)
        return;
    BYTE buf[120];
    CopyMemory(buf, f + a.off, a.cb);
    DWORD n = DecryptUIField(hPrinter, buf, (DWORD)nLen, a.cb);
    n = n > a.cb ? 0 : (DWORD)strnlen((const char*)buf, n);
    CopyMemory(pszOut, buf, n);
    SecureZeroMemory(buf, sizeof(buf));
}
