// The devmode's middle-server entries as the field list a login sends: each
// field's name and its value deciphered and written as the device reads it.
#include "device/devconnect.h"

#include "device/msfieldareas.h"

#include <stdio.h>
#include <stdlib.h>

static char* CopyText(const char* psz)
{
    int n = lstrlenA(psz);
    char* p = (char*)GlobalAlloc(GPTR, (SIZE_T)n + 1);
    if (p)
        CopyMemory(p, psz, n);
    return p;
}

static void FreeText(const char* psz)
{
    if (!psz)
        return;
    SecureZeroMemory((void*)psz, (SIZE_T)lstrlenA(psz));
    GlobalFree((HGLOBAL)psz);
}

// A date-time value by its sub-type: the parts as decimal numbers.
static void FormatDate(HANDLE hPrinter, const MSFIELDREC* pRec, char* pszOut, int cbOut)
{
    long v[7];
    for (int k = 0; k < 7; k++) {
        char sz[18];
        StoredValue(hPrinter, pRec, kDateAreas[k], sz, sizeof(sz));
        v[k] = strtol(sz, NULL, 10);
        SecureZeroMemory(sz, sizeof(sz));
    }
    switch (((const BYTE*)pRec)[34]) {
    case 1: snprintf(pszOut, cbOut, "%04ld,%02ld,%02ld,%02ld,%02ld", v[0], v[1], v[2], v[3], v[4]); break;
    case 2: snprintf(pszOut, cbOut, "%04ld,%02ld,%02ld", v[0], v[1], v[2]); break;
    case 3: snprintf(pszOut, cbOut, "%02ld,%02ld", v[3], v[4]); break;
    case 4:
        snprintf(pszOut, cbOut, "%04ld,%02ld,%02ld,%02ld,%02ld,%+02ld,%02ld", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
        break;
    default: pszOut[0] = 0; break;
    }
}

// The value a field sends; FALSE for a type that sends none.
static BOOL FieldValue(HANDLE hPrinter, const MSFIELDREC* pRec, char* pszOut, int cbOut)
{
    MSAREA a;
    char sz[120];
    BYTE nType = pRec->nFieldType;
    switch (nType) {
    case 1: case 5: case 6: case 9: case 10:
        ValueArea(nType, &a);
        StoredValue(hPrinter, pRec, a, pszOut, cbOut);
        return TRUE;
    case 2:
    case 3:
        ValueArea(nType, &a);
        StoredValue(hPrinter, pRec, a, sz, sizeof(sz));
        if (nType == 2)
            snprintf(pszOut, cbOut, "%ld", strtol(sz, NULL, 10));
        else
            lstrcpynA(pszOut, strtol(sz, NULL, 10) ? "true" : "false", cbOut);
        SecureZeroMemory(sz, sizeof(sz));
        return TRUE;
    case 4:
        FormatDate(hPrinter, pRec, pszOut, cbOut);
        return TRUE;
    default:
        return FALSE;
    }
}

/***********************************************************************
 *  BuildLoginFieldList
 */
CRVXFIELDLIST* BuildLoginFieldList(HANDLE hPrinter, const OEMDEV* pDev)
{
    if (!pDev)
        return NULL;
    CRVXFIELDLIST* pList = (CRVXFIELDLIST*)GlobalAlloc(GPTR, sizeof(CRVXFIELDLIST));
    if (!pList)
        return NULL;
    char szTrailer[sizeof(pDev->szMSTrailer) + 1] = {0};
    CopyMemory(szTrailer, pDev->szMSTrailer, sizeof(pDev->szMSTrailer));
    pList->pszText = CopyText(szTrailer);
    if (!pList->pszText) {
        FreeLoginFieldList(pList);
        return NULL;
    }
    SHORT n = (SHORT)pDev->wMSFieldCount;
    if (n > CRVXFIELDS_MAX)
        n = CRVXFIELDS_MAX;
    for (SHORT i = 0; i < n; i++) {
        const MSFIELDREC* pRec = &pDev->MSFields[i];
        CRVXFIELD& f = pList->Fields[i];
        char szName[sizeof(pRec->szFieldName) + 1] = {0};
        CopyMemory(szName, pRec->szFieldName, sizeof(pRec->szFieldName));
        f.pszName = CopyText(szName);
        pList->nCount = (SHORT)(i + 1);
        char szValue[128] = {0};
        BOOL bValue = FieldValue(hPrinter, pRec, szValue, sizeof(szValue));
        if (bValue) {
            f.pszValues[0] = CopyText(szValue);
            f.nValues = f.pszValues[0] ? 1 : 0;
        }
        SecureZeroMemory(szValue, sizeof(szValue));
        if (!f.pszName || (bValue && !f.pszValues[0])) {
            FreeLoginFieldList(pList);
            return NULL;
        }
    }
    return pList;
}

void FreeLoginFieldList(CRVXFIELDLIST* pList)
{
    if (!pList)
        return;
    FreeText(pList->pszText);
    for (int i = 0; i < pList->nCount && i < CRVXFIELDS_MAX; i++) {
        FreeText(pList->Fields[i].pszName);
        for (int k = 0; k < CRVXFIELD_VALUES_MAX; k++)
            FreeText(pList->Fields[i].pszValues[k]);
    }
    GlobalFree(pList);
}
