// The stored middle-server login form: packing and unpacking of the value
// "ControlInfo", each text encrypted in its own area with its cipher length
// after it.
#include "device/middlestore.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "core/ciphers/encinfo.h"
#include "base/base.h"
#include "core/records/devmoderecs.h"

static const WCHAR kMaker[] = L"TESSIN DELVARO";
static const WCHAR kValue[] = L"ControlInfo";
constexpr double kVersion = 31.07;

static HKEY OpenStoreKey(HANDLE hPrinter)
{
    WCHAR szDriver[MAX_PATH], szPrinter[MAX_PATH], szPath[USERKEY_PATH_CHARS];
    if (!GetPrnDriverName(hPrinter, szDriver, MAX_PATH) || !GetPrnName(hPrinter, szPrinter, MAX_PATH) ||
        !BuildUserKeyPath(kMaker, szDriver, szPrinter, L"\\Middle Server Setting", szPath, USERKEY_PATH_CHARS))
        return NULL;
    HKEY hKey = NULL;
    return OpenUserRegKey(TRUE, szPath, &hKey) == ERROR_SUCCESS ? hKey : NULL;
}

// The text (at most cbSrc bytes, cut to n) into a zero-filled area of n + 1
// bytes at p, encrypted there; its cipher length at pLen.
static void PackText(HANDLE hPrinter, BYTE* p, DWORD n, BYTE* pLen, const char* pszSrc, DWORD cbSrc)
{
    ZeroMemory(p, n + 1);
    DWORD cch = (DWORD)strnlen(pszSrc, cbSrc);
    if (cch > n)
        cch = n;
    CopyMemory(p, pszSrc, cch);
    WORD w = cch ? (WORD)EncryptUIField(hPrinter, p, n + 1) : 0;
    if (cch && !w)
        ZeroMemory(p, n + 1);  // never leave a plain text behind
    CopyMemory(pLen, &w, sizeof(w));
}

// The area's text decrypted, at most cbDst - 1 bytes of it into pszDst.
static void UnpackText(HANDLE hPrinter, BYTE* p, DWORD n, const BYTE* pLen, char* pszDst, DWORD cbDst)
{
    WORD w;
    CopyMemory(&w, pLen, sizeof(w));
    ZeroMemory(pszDst, cbDst);
    if (w == 0 || w > n + 1)
        return;
    DWORD cch = DecryptUIField(hPrinter, p, w, n + 1);
    if (cch > n + 1)
        cch = 0;
    cch = (DWORD)strnlen((const char*)p, cch);
    if (cch > cbDst - 1)
        cch = cbDst - 1;
    CopyMemory(pszDst, p, cch);
    SecureZeroMemory(p, n + 1);
}

// Packed list: u8 count, one byte 0, then 20 items of 200 bytes.
static void PackList(HANDLE h, BYTE* p, BYTE nCount, const MSLISTITEM* pItems)
{
    if (nCount > MSLIST_MAX)
        nCount = MSLIST_MAX;  // the layout holds 20; a larger count reaches past it
    p[0] = nCount;
    for (int i = 0; i < nCount; i++) {
        BYTE* q = p + 2 + 200 * i;
        PackText(h, q, 48, q + 50, pItems[i].szValue, sizeof(pItems[i].szValue));
        PackText(h, q + 52, 144, q + 198, pItems[i].szText, sizeof(pItems[i].szText));
    }
}

static void UnpackList(HANDLE h, BYTE* p, BYTE* pnCount, MSLISTITEM* pItems)
{
    BYTE nCount = p[0] > MSLIST_MAX ? MSLIST_MAX : p[0];
    *pnCount = nCount;
    for (int i = 0; i < nCount; i++) {
        BYTE* q = p + 2 + 200 * i;
        UnpackText(h, q, 48, q + 50, pItems[i].szValue, sizeof(pItems[i].szValue));
        UnpackText(h, q + 52, 144, q + 198, pItems[i].szText, sizeof(pItems[i].szText));
    }
}

static void PackNumber(HANDLE h, BYTE* p, DWORD n, BYTE* pLen, long l)
{
    char sz[16];
    snprintf(sz, sizeof(sz), "%ld", l);
    PackText(h, p, n, pLen, sz, sizeof(sz));
}

static long UnpackNumber(HANDLE h, BYTE* p, DWORD n, const BYTE* pLen)
{
    char sz[16];
    UnpackText(h, p, n, pLen, sz, sizeof(sz));
    return strtol(sz, NULL, 10);
}

static void PackDef(HANDLE h, BYTE* r, const MSFIELDDEF* d)
{
    r[0] = d->byFirst;
    PackText(h, r + 1, 80, r + 82, d->szLabel, sizeof(d->szLabel));
    PackText(h, r + 84, 272, r + 358, d->szDescription, sizeof(d->szDescription));
    PackText(h, r + 360, 48, r + 410, d->szKey, sizeof(d->szKey));
    r[412] = d->nVisibility;
    PackText(h, r + 414, 16, r + 432, d->szText8, sizeof(d->szText8));
    r[434] = d->nInputState;
    r[435] = d->nFieldType;
    BYTE* t = r + 436;
    switch (d->nFieldType) {
    case 1:
        PackText(h, t, 144, t + 146, d->Text.szDefault, sizeof(d->Text.szDefault));
        t[148] = d->Text.nInputKind, t[149] = d->Text.nCharClass, t[150] = d->Text.nMinLen, t[151] = d->Text.nMaxLen;
        break;
    case 2:
        PackNumber(h, t, 32, t + 34, d->Number.lDefault);
        t[36] = d->Number.nInputKind, t[37] = d->Number.byCarried;
        CopyMemory(t + 40, &d->Number.lMin, 4);
        CopyMemory(t + 44, &d->Number.lMax, 4);
        break;
    case 3:
        PackNumber(h, t, 16, t + 18, d->YesNo.nDefault);
        PackText(h, t + 20, 48, t + 70, d->YesNo.szFirst, sizeof(d->YesNo.szFirst));
        PackText(h, t + 72, 48, t + 122, d->YesNo.szSecond, sizeof(d->YesNo.szSecond));
        break;
    case 4:
        PackNumber(h, t, 16, t + 18, d->Date.nYear);
        for (int k = 0; k < 6; k++)
            PackText(h, t + 20 + 20 * k, 16, t + 38 + 20 * k, d->Date.szParts[k], sizeof(d->Date.szParts[k]));
        t[140] = d->Date.nSubType, t[141] = d->Date.nKeepStored;
        break;
    case 5:
        PackText(h, t, 144, t + 146, d->Fixed.szText, sizeof(d->Fixed.szText));
        break;
    case 6:
        PackText(h, t, 48, t + 50, d->List.szDefault, sizeof(d->List.szDefault));
        t[52] = d->List.byCarried;
        PackList(h, t + 54, d->List.nCount, d->List.Items);
        break;
    case 7:
        t[0] = d->Type7.nCount;
        for (int k = 0; k < 20; k++)
            PackText(h, t + 1 + 49 * k, 48, t + 982 + 2 * k, d->Type7.szTexts[k], sizeof(d->Type7.szTexts[k]));
        t[1022] = d->Type7.byCarried;
        PackList(h, t + 1024, d->Type7.nListCount, d->Type7.Items);
        break;
    case 9:
    case 10: {
        const MSDEFTEXT2& x = d->nFieldType == 9 ? d->Text9 : d->Text10;
        PackText(h, t, 144, t + 146, x.szDefault, sizeof(x.szDefault));
        t[148] = x.byCarried;
        PackText(h, t + 150, 48, t + 200, x.szText32, sizeof(x.szText32));
        PackText(h, t + 202, 32, t + 236, x.szText16, sizeof(x.szText16));
        t[238] = x.nCharClass, t[239] = x.nMinLen, t[240] = x.nMaxLen;
        break;
    }
    default:
        break;
    }
}

static void UnpackDef(HANDLE h, BYTE* r, MSFIELDDEF* d)
{
    d->byFirst = r[0];
    UnpackText(h, r + 1, 80, r + 82, d->szLabel, sizeof(d->szLabel));
    UnpackText(h, r + 84, 272, r + 358, d->szDescription, sizeof(d->szDescription));
    UnpackText(h, r + 360, 48, r + 410, d->szKey, sizeof(d->szKey));
    d->nVisibility = r[412];
    UnpackText(h, r + 414, 16, r + 432, d->szText8, sizeof(d->szText8));
    d->nInputState = r[434];
    d->nFieldType = r[435];
    BYTE* t = r + 436;
    switch (d->nFieldType) {
    case 1:
        UnpackText(h, t, 144, t + 146, d->Text.szDefault, sizeof(d->Text.szDefault));
        d->Text.nInputKind = t[148], d->Text.nCharClass = t[149], d->Text.nMinLen = t[150], d->Text.nMaxLen = t[151];
        break;
    case 2:
        d->Number.lDefault = UnpackNumber(h, t, 32, t + 34);
        d->Number.nInputKind = t[36], d->Number.byCarried = t[37];
        CopyMemory(&d->Number.lMin, t + 40, 4);
        CopyMemory(&d->Number.lMax, t + 44, 4);
        break;
    case 3:
        d->YesNo.nDefault = UnpackNumber(h, t, 16, t + 18) != 0 ? 1 : 0;
        UnpackText(h, t + 20, 48, t + 70, d->YesNo.szFirst, sizeof(d->YesNo.szFirst));
        UnpackText(h, t + 72, 48, t + 122, d->YesNo.szSecond, sizeof(d->YesNo.szSecond));
        break;
    case 4:
        d->Date.nYear = (SHORT)UnpackNumber(h, t, 16, t + 18);
        for (int k = 0; k < 6; k++)
            UnpackText(h, t + 20 + 20 * k, 16, t + 38 + 20 * k, d->Date.szParts[k], sizeof(d->Date.szParts[k]));
        d->Date.nSubType = t[140], d->Date.nKeepStored = t[141];
        break;
    case 5:
        UnpackText(h, t, 144, t + 146, d->Fixed.szText, sizeof(d->Fixed.szText));
        break;
    case 6:
        UnpackText(h, t, 48, t + 50, d->List.szDefault, sizeof(d->List.szDefault));
        d->List.byCarried = t[52];
        UnpackList(h, t + 54, &d->List.nCount, d->List.Items);
        break;
    case 7:
        d->Type7.nCount = t[0];
        for (int k = 0; k < 20; k++)
            UnpackText(h, t + 1 + 49 * k, 48, t + 982 + 2 * k, d->Type7.szTexts[k], sizeof(d->Type7.szTexts[k]));
        d->Type7.byCarried = t[1022];
        UnpackList(h, t + 1024, &d->Type7.nListCount, d->Type7.Items);
        break;
    case 9:
    case 10: {
        MSDEFTEXT2& x = d->nFieldType == 9 ? d->Text9 : d->Text10;
        UnpackText(h, t, 144, t + 146, x.szDefault, sizeof(x.szDefault));
        x.byCarried = t[148];
        UnpackText(h, t + 150, 48, t + 200, x.szText32, sizeof(x.szText32));
        UnpackText(h, t + 202, 32, t + 236, x.szText16, sizeof(x.szText16));
        x.nCharClass = t[238], x.nMinLen = t[239], x.nMaxLen = t[240];
        break;
    }
    default:
        break;
    }
}

static int UsedCount(WORD wCount)
{
    SHORT n = (SHORT)wCount;
    return n <= 0 ? 0 : n > MSFIELD_USED ? MSFIELD_USED : n;
}

/***********************************************************************
 *  SaveControlInfo
 */
void SaveControlInfo(HANDLE hPrinter, DWORD dwRevision, const MIDDLESERVERSETTING* pSetting)
{
    if (!pSetting)
        return;
    CONTROLINFO* p = (CONTROLINFO*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CONTROLINFO));
    if (!p)
        return;
    HKEY hKey = OpenStoreKey(hPrinter);
    if (hKey) {
        CopyMemory(p->szMagic, "TDCI", 4);
        p->dVersion = kVersion;
        p->dwRevision = dwRevision;
        CopyMemory(p->szName, pSetting->szName, strnlen(pSetting->szName, 31));
        p->wCount = pSetting->wCount;
        for (int i = 0; i < UsedCount(pSetting->wCount); i++)
            PackDef(hPrinter, p->Fields[i], &pSetting->Defs[i]);
        PackText(hPrinter, p->byClosing, 48, (BYTE*)&p->wClosingLen, pSetting->szClosing, sizeof(pSetting->szClosing));
        RegSetValueExW(hKey, kValue, 0, REG_BINARY, (const BYTE*)p, sizeof(CONTROLINFO));
        RegCloseKey(hKey);
    }
    HeapFree(GetProcessHeap(), 0, p);
}

/***********************************************************************
 *  LoadControlInfo
 */
BOOL LoadControlInfo(HANDLE hPrinter, DWORD* pdwRevision, MIDDLESERVERSETTING* pSetting)
{
    CONTROLINFO* p = (CONTROLINFO*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CONTROLINFO));
    if (!p)
        return FALSE;
    BOOL bOk = FALSE;
    HKEY hKey = OpenStoreKey(hPrinter);
    if (hKey) {
        DWORD cb = sizeof(CONTROLINFO), dwType = 0;
        LONG rc = RegQueryValueExW(hKey, kValue, NULL, &dwType, (BYTE*)p, &cb);
        RegCloseKey(hKey);
        bOk = rc == ERROR_SUCCESS && cb == sizeof(CONTROLINFO) && memcmp(p->szMagic, "TDCI", 4) == 0 &&
              p->dVersion == kVersion;
    }
    if (bOk) {
        if (pdwRevision)
            *pdwRevision = p->dwRevision;
        if (pSetting) {
            ZeroMemory(pSetting->szName, sizeof(pSetting->szName));
            CopyMemory(pSetting->szName, p->szName, strnlen(p->szName, 31));
            ZeroMemory(pSetting->Defs, sizeof(pSetting->Defs));
            pSetting->wCount = p->wCount;
            for (int i = 0; i < UsedCount(p->wCount); i++)
                UnpackDef(hPrinter, p->Fields[i], &pSetting->Defs[i]);
            ZeroMemory(pSetting->szClosing, sizeof(pSetting->szClosing) + sizeof(pSetting->byUnread));
            UnpackText(hPrinter, p->byClosing, 48, (const BYTE*)&p->wClosingLen, pSetting->szClosing,
                       sizeof(pSetting->szClosing));
        }
    }
    SecureZeroMemory(p, sizeof(CONTROLINFO));
    HeapFree(GetProcessHeap(), 0, p);
    return bOk;
}

/***********************************************************************
 *  DeleteControlInfo
 */
void DeleteControlInfo(HANDLE hPrinter)
{
    HKEY hKey = OpenStoreKey(hPrinter);
    if (!hKey)
        return;
    RegDeleteValueW(hKey, kValue);
    RegCloseKey(hKey);
}

/***********************************************************************
 *  FindStoredAuthField
 */
const MSFIELDREC* FindStoredAuthField(WORD wCount, const MSFIELDREC* pFields, const MSFIELDDEF* pDef)
{
    for (int i = 0; i < wCount && i < MSFIELD_USED; i++)
        if (pFields[i].nFieldType == pDef->nFieldType && memcmp(pFields[i].szFieldName, pDef->szKey, 32) == 0)
            return &pFields[i];
    return NULL;
}

/***********************************************************************
 *  IsStoredAuthFieldsCurrent
 */
BOOL IsStoredAuthFieldsCurrent(HANDLE hPrinter, const OEMDEV* pDev, const void* pUnused)
{
    (void)pUnused;
    if (!pDev)
        return FALSE;
    if (pDev->nUserAuthType == 0)
        return TRUE;
    MIDDLESERVERSETTING* pSet = (MIDDLESERVERSETTING*)HeapAlloc(GetProcessHeap(), 0, sizeof(MIDDLESERVERSETTING));
    if (!pSet)
        return FALSE;
    DWORD dwRev = 0;
    BOOL bOk = LoadControlInfo(hPrinter, &dwRev, pSet) && dwRev == pDev->dwMSRevision &&
               pSet->wCount == pDev->wMSFieldCount && pSet->wCount >= 1 && pSet->wCount <= MSFIELD_USED;
    for (int i = 0; bOk && i < pSet->wCount; i++)
        bOk = pDev->MSFields[i].nFieldType == pSet->Defs[i].nFieldType &&
              memcmp(pDev->MSFields[i].szFieldName, pSet->Defs[i].szKey, 32) == 0;
    HeapFree(GetProcessHeap(), 0, pSet);
    return bOk;
}
