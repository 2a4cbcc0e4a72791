// Installed options and tray media from the device's answers.
#include "device/devacquire.h"

#include "core/model/capsblock.h"
#include "core/model/devoptionlist.h"
#include "core/model/mediatypelists.h"
#include "core/devmode/devmode.h"

// A text of an answer field as a terminated copy, never read past its field.
static void FieldText(const BYTE* pField, char* pszOut /* 33 */)
{
    CopyMemory(pszOut, pField, 32);
    pszOut[32] = 0;
}

DWORD BuildOptionRequest(BYTE* pEntries)
{
    ZeroMemory(pEntries, DEVOPTION_MAX_OPTIONS * OPTREQ_ENTRY);
    DWORD n = 0;
    for (const DEVOPTIONROW* p = g_DeviceOptionList; p && n < (DWORD)DEVOPTION_MAX_OPTIONS && p->hdr.szKeyword[0];
         p++, n++)
        lstrcpynA((char*)pEntries + n * OPTREQ_ENTRY, p->hdr.szKeyword, 32);
    return n;
}

// The row named pszKeyword, with its index, or NULL.
static const DEVOPTIONROW* FindRow(const char* pszKeyword, DWORD* pIndex)
{
    for (DWORD i = 0; g_DeviceOptionList && i < (DWORD)DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0];
         i++)
        if (lstrcmpiA(g_DeviceOptionList[i].hdr.szKeyword, pszKeyword) == 0) {
            *pIndex = i;
            return &g_DeviceOptionList[i];
        }
    return NULL;
}

BOOL IsOtherMachineAnswer(const DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount)
{
    DWORD iRow = 0;
    const DEVOPTIONROW* pRow = FindRow("OpMachine", &iRow);
    if (!pRow || !pRow->pChoices)
        return FALSE;
    const char* pszCurrent = "";
    for (DWORD k = 0; pRow->pChoices[k].hdr.szKeyword[0]; k++)
        if (k == pDevOption->Option[iRow])
            pszCurrent = pRow->pChoices[k].hdr.szKeyword;
    for (DWORD i = 0; i < dwCount; i++) {
        char szKey[33], szAnswer[33];
        FieldText(pEntries + i * OPTREQ_ENTRY, szKey);
        FieldText(pEntries + i * OPTREQ_ENTRY + 32, szAnswer);
        szAnswer[31] = 0;
        if (lstrcmpiA(szKey, "OpMachine") == 0 && szAnswer[0] && CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE,
                                                                                 szAnswer, -1, pszCurrent, -1) != CSTR_EQUAL)
            return TRUE;
    }
    return FALSE;
}

void ResetAcquiredDevOptions(DEVOPTION* pDevOption)
{
    const DEVOPTION& d = g_DefaultDevOption;
    CopyMemory(pDevOption->TrayRows, d.TrayRows, sizeof(d.TrayRows));
    pDevOption->EncryptionKey = d.EncryptionKey;
    CopyMemory(pDevOption->byEncryptionKeyData, d.byEncryptionKeyData, sizeof(d.byEncryptionKeyData));
    pDevOption->nEncryptionKeyLen = d.nEncryptionKeyLen;
    pDevOption->OptionCount = d.OptionCount;
    CopyMemory(pDevOption->Option, d.Option, sizeof(d.Option));
}

BOOL ApplyOptionAnswers(DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount)
{
    BOOL bChanged = FALSE;
    for (DWORD i = 0; i < dwCount && i < (DWORD)DEVOPTION_MAX_OPTIONS; i++) {
        const DEVOPTIONROW& row = g_DeviceOptionList[i];
        if (!row.hdr.szKeyword[0])
            break;
        char szAnswer[33];
        FieldText(pEntries + i * OPTREQ_ENTRY + 32, szAnswer);
        if (!szAnswer[0] || !row.pChoices)
            continue;
        for (DWORD k = 0; row.pChoices[k].hdr.szKeyword[0]; k++) {
            if (lstrcmpiA(row.pChoices[k].hdr.szKeyword, szAnswer) != 0)
                continue;
            if (pDevOption->Option[i] != k) {
                pDevOption->Option[i] = k;
                bChanged = TRUE;
            }
            break;
        }
    }
    return bChanged;
}

// The i-th tray of the model but the automatic one.
static const INTRAYROW* RequestTray(int i)
{
    SHORT nAuto = GetAutoTrayId();
    int n = 0;
    for (const INTRAYROW* p = g_CapsBlock ? g_CapsBlock->InTrayList : NULL; p && p->hdr.szKeyword[0]; p++) {
        if ((SHORT)p->hdr.dwValue == nAuto)
            continue;
        if (n++ == i)
            return p;
    }
    return NULL;
}

DWORD BuildTrayRequest(DEVOPTION* pDevOption, BYTE* pEntries)
{
    ZeroMemory(pEntries, DEVOPTION_TRAYS * TRAYREQ_ENTRY);
    DWORD n = 0;
    for (const INTRAYROW* p; n < (DWORD)DEVOPTION_TRAYS && (p = RequestTray((int)n)) != NULL; n++) {
        DEVTRAYROW& row = pDevOption->TrayRows[n];
        ZeroMemory(row.szTrayKey, sizeof(row.szTrayKey));
        lstrcpynA(row.szTrayKey, p->hdr.szKeyword, 32);
        row.dwTrayId = p->hdr.dwValue;
        lstrcpynA((char*)pEntries + n * TRAYREQ_ENTRY, p->hdr.szKeyword, 32);
    }
    return n;
}

// The value of a media text in list nList: an empty text takes the row of
// value -1 (255 for the hole list), else the default image's value for the
// tray, else the first row; a text that names no row gives FALSE.
static BOOL MediaValue(int nList, const char* pszText, LONG nDefault, LONG* pValue)
{
    const OPTTBLREC* pRows = g_MediaTypeLists ? g_MediaTypeLists[nList] : NULL;
    if (!pRows || !pRows[0].hdr.szKeyword[0])
        return FALSE;
    if (!pszText[0]) {
        LONG nUnknown = nList == MTL_HOLE ? 255 : -1;
        const OPTTBLREC* pPick = NULL;
        for (const OPTTBLREC* p = pRows; p->hdr.szKeyword[0] && !pPick; p++)
            if ((LONG)p->hdr.dwValue == nUnknown || (nList != MTL_HOLE && (SHORT)p->hdr.dwValue == -1))
                pPick = p;
        for (const OPTTBLREC* p = pRows; p->hdr.szKeyword[0] && !pPick; p++)
            if ((LONG)p->hdr.dwValue == nDefault)
                pPick = p;
        *pValue = (LONG)(pPick ? pPick : pRows)->hdr.dwValue;
        return TRUE;
    }
    for (const OPTTBLREC* p = pRows; p->hdr.szKeyword[0]; p++)
        if (lstrcmpiA(p->hdr.szKeyword, pszText) == 0) {
            *pValue = (LONG)p->hdr.dwValue;
            return TRUE;
        }
    return FALSE;
}

void ApplyTrayAnswers(DEVOPTION* pDevOption, const BYTE* pEntries, DWORD dwCount)
{
    DWORD nKind = g_CapsBlock ? g_CapsBlock->Dlg_MediaType : 0;
    for (DWORD k = 0; k < dwCount && k < (DWORD)DEVOPTION_TRAYS; k++) {
        DEVTRAYROW& row = pDevOption->TrayRows[k];
        const DEVTRAYROW& def = g_DefaultDevOption.TrayRows[k < (DWORD)DEVOPTION_TRAYS ? k : 0];
        const LONG defaults[TRAYREQ_TEXTS] = {def.PaperSize, def.PaperDir, def.PaperType,
                                              def.PaperWeight, def.PaperColor, def.PaperPrePunched};
        for (int t = 0; t < (int)TRAYREQ_TEXTS; t++) {
            if ((t == MTL_WEIGHT && nKind != 1) || ((t == MTL_COLOR || t == MTL_HOLE) && nKind == 3))
                continue;
            char szText[33];
            FieldText(pEntries + k * TRAYREQ_ENTRY + 32 + 32 * t, szText);
            LONG v = 0;
            if (!MediaValue(t, szText, defaults[t], &v))
                continue;
            switch (t) {
            case MTL_SIZE: row.PaperSize = (SHORT)v; break;
            case MTL_ORIENT: row.PaperDir = (SHORT)v; break;
            case MTL_TYPE: row.PaperType = (SHORT)v; break;
            case MTL_WEIGHT: row.PaperWeight = (SHORT)v; break;
            case MTL_COLOR: row.PaperColor = (SHORT)v; break;
            default: row.PaperPrePunched = (BYTE)v; break;
            }
        }
    }
}
