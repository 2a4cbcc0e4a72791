// Typed keys of the section serialisers.
#include "settings/settingskeys.h"

#include <stdarg.h>
#include <stdio.h>

void BeginKeyWalk(KEYWALK* pWalk, SETTINGSDOC* pDoc, const WCHAR* pszSection, int nDirection)
{
    pWalk->pDoc = pDoc;
    pWalk->pszSection = pszSection;
    pWalk->nDirection = nDirection;
    pWalk->bOk = TRUE;
    pWalk->dwError = ERROR_SUCCESS;
}

void FailKeyWalk(KEYWALK* pWalk, DWORD dwError)
{
    if (pWalk->bOk)
        pWalk->dwError = dwError ? dwError : ERROR_INVALID_DATA;
    pWalk->bOk = FALSE;
}

BOOL EndKeyWalk(KEYWALK* pWalk)
{
    if (!pWalk->bOk)
        SetLastError(pWalk->dwError);
    return pWalk->bOk;
}

void FormatKeyName(WCHAR* pszOut, const WCHAR* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    int n = _vsnwprintf(pszOut, SETTINGS_KEY_CHARS, pszFormat, args);
    va_end(args);
    if (n < 0 || n >= SETTINGS_KEY_CHARS)
        pszOut[SETTINGS_KEY_CHARS - 1] = 0;
}

/***********************************************************************
 *  ReadIntKey
 *
 * Converts a key's value as the C library does (blanks, a sign, the digits
 * up to the first other character; no digit gives 0), held to 64 bits so
 * that a value beyond 32 bits is seen as such rather than wrapped.
 */
BOOL ReadIntKey(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, LONGLONG* pnValue)
{
    if (!HasSettingValue(pDoc, pszSection, pszKey))
        return FALSE;
    WCHAR szValue[64];
    if (!GetSettingStr(pDoc, pszSection, pszKey, L"", szValue, ARRAYSIZE(szValue)))
        return FALSE;
    const WCHAR* p = szValue;
    while (*p == L' ' || *p == L'\t')
        p++;
    bool bNeg = false;
    if (*p == L'+' || *p == L'-')
        bNeg = *p++ == L'-';
    LONGLONG n = 0;
    for (; *p >= L'0' && *p <= L'9'; p++) {
        if (n < 0x100000000000LL)
            n = n * 10 + (*p - L'0');
    }
    *pnValue = bNeg ? -n : n;
    return TRUE;
}

static LONGLONG ReadField(const void* pField, int cbWidth, bool bSigned)
{
    switch (cbWidth) {
    case 1:
        return bSigned ? (LONGLONG) * (const signed char*)pField : (LONGLONG) * (const BYTE*)pField;
    case 2: {
        WORD w;
        CopyMemory(&w, pField, 2);
        return bSigned ? (LONGLONG)(SHORT)w : (LONGLONG)w;
    }
    default: {
        DWORD d;
        CopyMemory(&d, pField, 4);
        return (LONGLONG)(LONG)d;
    }
    }
}

void WalkIntRange(KEYWALK* pWalk, const WCHAR* pszKey, void* pField, int cbWidth, bool bSigned, LONGLONG nMin,
                  LONGLONG nMax)
{
    if (pWalk->nDirection == SETTINGS_WRITE) {
        if (!PutSettingInt(pWalk->pDoc, pWalk->pszSection, pszKey, (INT32)ReadField(pField, cbWidth, bSigned)))
            FailKeyWalk(pWalk, GetLastError());
        return;
    }
    LONGLONG n;
    if (!ReadIntKey(pWalk->pDoc, pWalk->pszSection, pszKey, &n))
        return;
    // What the field can hold: its own sign, or for 32-bit fields either
    // reading of the 32 bits, as other tools may write them unsigned.
    LONGLONG lo, hi;
    if (cbWidth == 4) {
        lo = -0x80000000LL;
        hi = 0xFFFFFFFFLL;
    } else {
        LONGLONG span = cbWidth == 1 ? 0x100 : 0x10000;
        lo = bSigned ? -span / 2 : 0;
        hi = bSigned ? span / 2 - 1 : span - 1;
    }
    if (n < lo || n > hi || n < nMin || n > nMax)
        return;
    DWORD d = (DWORD)(n & 0xFFFFFFFF);
    CopyMemory(pField, &d, (SIZE_T)cbWidth);
}

void WalkInt(KEYWALK* pWalk, const WCHAR* pszKey, void* pField, int cbWidth, bool bSigned)
{
    WalkIntRange(pWalk, pszKey, pField, cbWidth, bSigned, -0x80000000LL, 0xFFFFFFFFLL);
}

// A text field of cch units holds at most cch - 1 and its terminator, in
// both directions: a field filled to its end without a terminator is
// written cut to what a read gives back, on a character boundary.
static DWORD FieldTextLenW(const WCHAR* pField, DWORD cch)
{
    DWORD n = 0;
    while (n + 1 < cch && pField[n])
        n++;
    if (n && n + 1 == cch && IS_HIGH_SURROGATE(pField[n - 1]))
        n--;
    return n;
}

static DWORD FieldTextLenA(const char* pField, DWORD cb)
{
    DWORD n = 0;
    while (n + 1 < cb && pField[n]) {
        DWORD step = IsDBCSLeadByte((BYTE)pField[n]) ? 2 : 1;
        if (n + step + 1 > cb || (step == 2 && !pField[n + 1]))
            break;
        n += step;
    }
    return n;
}

void WalkStrW(KEYWALK* pWalk, const WCHAR* pszKey, WCHAR* pField, DWORD cch)
{
    if (pWalk->nDirection == SETTINGS_WRITE) {
        WCHAR* pCopy = (WCHAR*)LocalAlloc(LPTR, ((SIZE_T)cch + 1) * sizeof(WCHAR));
        if (!pCopy) {
            FailKeyWalk(pWalk, ERROR_NOT_ENOUGH_MEMORY);
            return;
        }
        CopyMemory(pCopy, pField, (SIZE_T)FieldTextLenW(pField, cch) * sizeof(WCHAR));
        if (!PutSettingQuotedStr(pWalk->pDoc, pWalk->pszSection, pszKey, pCopy))
            FailKeyWalk(pWalk, GetLastError());
        LocalFree(pCopy);
        return;
    }
    if (!HasSettingValue(pWalk->pDoc, pWalk->pszSection, pszKey))
        return;
    if (!GetSettingQuotedStr(pWalk->pDoc, pWalk->pszSection, pszKey, pField, cch))
        FailKeyWalk(pWalk, GetLastError());
}

void WalkStrA(KEYWALK* pWalk, const WCHAR* pszKey, char* pField, DWORD cb)
{
    char* pCopy = (char*)LocalAlloc(LPTR, (SIZE_T)cb + 1);
    if (!pCopy) {
        FailKeyWalk(pWalk, ERROR_NOT_ENOUGH_MEMORY);
        return;
    }
    if (pWalk->nDirection == SETTINGS_WRITE) {
        CopyMemory(pCopy, pField, FieldTextLenA(pField, cb));
        if (!PutSettingQuotedStrA(pWalk->pDoc, pWalk->pszSection, pszKey, pCopy))
            FailKeyWalk(pWalk, GetLastError());
    } else if (HasSettingValue(pWalk->pDoc, pWalk->pszSection, pszKey)) {
        if (GetSettingQuotedStrA(pWalk->pDoc, pWalk->pszSection, pszKey, pCopy, cb))
            CopyMemory(pField, pCopy, cb);
        else
            FailKeyWalk(pWalk, GetLastError());
    }
    LocalFree(pCopy);
}
