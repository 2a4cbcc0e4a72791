// The private devmode section "OEMDEV": every job setting under its field's
// name, written from a devmode or read back over one.
#include "settings/settingskeys.h"
#include "settings/oemdevkeys.h"

static const WCHAR kOEMDevSection[] = L"OEMDEV";

static bool IsGroupRead(BYTE byGroup, const RECALLFLAGS* pFlags)
{
    switch (byGroup) {
    case ODG_PAPER: return pFlags->byFlag[RECALL_PAPER] != 0;
    case ODG_COPIES: return pFlags->byFlag[RECALL_COPIES] != 0;
    case ODG_PAPERTYPES: return pFlags->byFlag[RECALL_PAPERTYPE] != 0;
    default: return true;
    }
}

static void WalkOEMDevKey(KEYWALK* pWalk, const OEMDEVKEY* pRow, const WCHAR* pszKey, BYTE* pField)
{
    switch (pRow->byForm) {
    case ODF_U8: case ODF_I8: case ODF_U16: case ODF_I16: case ODF_32: {
        int cb = pRow->byForm == ODF_32 ? 4 : (pRow->byForm == ODF_U16 || pRow->byForm == ODF_I16) ? 2 : 1;
        bool bSigned = pRow->byForm == ODF_I8 || pRow->byForm == ODF_I16 || pRow->byForm == ODF_32;
        if (pRow->bRange)
            WalkIntRange(pWalk, pszKey, pField, cb, bSigned, pRow->nMin, pRow->nMax);
        else
            WalkInt(pWalk, pszKey, pField, cb, bSigned);
        break;
    }
    case ODF_A:
        WalkStrA(pWalk, pszKey, (char*)pField, pRow->wLen);
        break;
    case ODF_W:
        WalkStrW(pWalk, pszKey, (WCHAR*)pField, pRow->wLen);
        break;
    }
}

/***********************************************************************
 *  SerializeOEMDev
 *
 * Walks the key table in order. Reading changes only the fields the text
 * carries within their ranges, so reading over the printer's devmode keeps
 * every field an older or partial text does not hold; the output size of
 * the sizes that follow the input paper is set from the paper size.
 */
BOOL SerializeOEMDev(SETTINGSDOC* pDoc, OEMDEV* pDev, int nDirection, const RECALLFLAGS* pFlags)
{
    static const RECALLFLAGS kAll = {1, 1, 1, 1, 1, 1, 1, 1};
    if (!pDoc || !pDev) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!pFlags || nDirection == SETTINGS_WRITE)
        pFlags = &kAll;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, kOEMDevSection, nDirection);
    BYTE* pBase = (BYTE*)pDev;
    DWORD nRows;
    const OEMDEVKEY* pTable = GetOEMDevKeyTable(&nRows);
    WCHAR szKey[SETTINGS_KEY_CHARS];
    for (DWORD i = 0; i < nRows;) {
        const OEMDEVKEY* pRow = &pTable[i];
        DWORD nBlock = pRow->byRepeat ? pRow->byBlock : 1;
        DWORD nRepeat = pRow->byRepeat ? pRow->byRepeat : 1;
        if (nDirection == SETTINGS_WRITE || IsGroupRead(pRow->byGroup, pFlags)) {
            for (DWORD n = 0; n < nRepeat; n++) {
                for (DWORD j = 0; j < nBlock && i + j < nRows; j++) {
                    const OEMDEVKEY* pKey = &pTable[i + j];
                    FormatKeyName(szKey, pKey->pszKey, (int)n);
                    WalkOEMDevKey(&walk, pKey, szKey, pBase + pKey->wOffset + n * pRow->wStride);
                }
            }
        }
        i += nBlock;
    }
    if (nDirection == SETTINGS_READ && (pDev->nOutPaperSize == 356 || pDev->nOutPaperSize == 357))
        pDev->sizOutPaper = pDev->sizPaper;
    return EndKeyWalk(&walk);
}

BOOL WriteOEMDevSection(SETTINGSDOC* pDoc, OEMDEV* pDev)
{
    if (!pDoc || !pDev) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SerializeOEMDev(pDoc, pDev, SETTINGS_WRITE, NULL);
}

BOOL ReadOEMDevSection(SETTINGSDOC* pDoc, OEMDEV* pDev, const RECALLFLAGS* pFlags)
{
    if (!pDoc || !pDev || !pFlags) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SerializeOEMDev(pDoc, pDev, SETTINGS_READ, pFlags);
}
