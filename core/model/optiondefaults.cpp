// Readers of one default value of a section, used while the default private
// devmode is built: each starts from the key of the section's default record.
#include "core/model/optiondefaults.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// The default record's key, at most 128 characters; FALSE when there is none.
static BOOL ReadDefaultKey128(QNVCTX* ctx, const char* pszSection, char* pszKey /* 130 bytes */)
{
    // An empty key counts as no default, since an empty keyword is also what marks the end row of
    // an option list.
    return QNV_ReadDefaultKey(ctx, pszSection, pszKey, 130) && pszKey[0];
}

// Gives the first row with the keyword, as a pointer into the caller's list, so nothing is to be
// freed.
static const OPTTBLREC* FindOptionRow(const OPTTBLREC* pList, const char* pszKeyword)
{
    if (!pList)
        return NULL;
    for (; pList->hdr.szKeyword[0]; pList++)
        if (QNV_KeyEqual(pList->hdr.szKeyword, pszKeyword))
            return pList;
    return NULL;
}

BOOL ReadDefaultRecordField(QNVCTX* ctx, const char* pszSection, DWORD dwOfs, DWORD* pdwValue)
{
    QNVLISTHDR hdr;
    // The last test keeps the sum below from wrapping past 32 bits. For the value field at offset
    // 12 the limit is 0xFFFFFFEF, so a record offset of 0xFFFFFFF0 is refused.
    if (!pdwValue || !CapsOpenSection(ctx, pszSection, &hdr) || !hdr.dwDefaultRec ||
        hdr.dwDefaultRec > 0xFFFFFFFF - sizeof(DWORD) - dwOfs)
        return FALSE;
    DWORD v = 0;
    // A short read counts as failure. Reading into a local first leaves the caller's value as it
    // was when FALSE is returned.
    if (QNV_ReadAt(ctx, &v, sizeof(v), hdr.dwDefaultRec + dwOfs) != (int)sizeof(v))
        return FALSE;
    *pdwValue = v;
    return TRUE;
}

BOOL ReadDefaultTrayValue(QNVCTX* ctx, const char* pszSection, SHORT* pnValue)
{
    char szKey[130];
    if (!ReadDefaultKey128(ctx, pszSection, szKey))
        return FALSE;
    // The number comes from the tray column of this section and not from an option list, which is
    // why no list is passed in.
    return FindTrayColumnValue(pszSection, szKey, pnValue);
}

BOOL ReadDefaultOptionByte(QNVCTX* ctx, const char* pszSection, const OPTTBLREC* pList, BYTE* pbyValue)
{
    char szKey[130];
    if (!pbyValue || !ReadDefaultKey128(ctx, pszSection, szKey))
        return FALSE;
    // The row's value is cut to its low byte, so this reader suits lists whose values stay within
    // 0 to 255. Without a matching row the output keeps what the caller put there.
    const OPTTBLREC* pRow = FindOptionRow(pList, szKey);
    if (!pRow)
        return FALSE;
    *pbyValue = (BYTE)pRow->hdr.dwValue;
    return TRUE;
}

BOOL ReadDefaultOptionWord(QNVCTX* ctx, const char* pszSection, const OPTTBLREC* pList, WORD* pwValue,
                           WCHAR* pszText)
{
    char szKey[130];
    if (!pwValue || !ReadDefaultKey128(ctx, pszSection, szKey))
        return FALSE;
    const OPTTBLREC* pRow = FindOptionRow(pList, szKey);
    if (!pRow)
        return FALSE;
    *pwValue = (WORD)pRow->hdr.dwValue;
    // The limit of 41 includes the terminator. A 144-byte row can hold 47 characters, so a longer
    // text arrives here cut to 40.
    if (pszText)
        lstrcpynW(pszText, pRow->szText, 41);
    return TRUE;
}

/***********************************************************************
 *  ReadDefaultLocation
 *
 * The default location of overlay forms or of colour profiles, from a
 * 272-byte location list.
 */
BOOL ReadDefaultLocation(QNVCTX* ctx, const char* pszSection, const OPTROW272* pList, OEMDEV* pDev)
{
    char szKey[130];
    if (!pDev || !pList || !ReadDefaultKey128(ctx, pszSection, szKey))
        return FALSE;
    for (; pList->hdr.szKeyword[0]; pList++) {
        if (!QNV_KeyEqual(pList->hdr.szKeyword, szKey))
            continue;
        LONG v = (LONG)pList->hdr.dwValue;
        // The section name picks the field. A matching row of some other section still gives TRUE,
        // with nothing stored.
        if (QNV_KeyEqual(pszSection, "OvlForm_Location")) {
            pDev->dwOvlSrcType = (DWORD)v;
        } else if (QNV_KeyEqual(pszSection, "Prof_Location")) {
            // One default location serves the simulation, destination and three RGB source
            // profiles alike.
            pDev->SimProfile.dwSrcType = v;
            pDev->DestProfile.dwSrcType = v;
            pDev->CharRGBSc.dwSrcType = v;
            pDev->ImageRGBSc.dwSrcType = v;
            pDev->GraphRGBSc.dwSrcType = v;
        }
        return TRUE;
    }
    return FALSE;
}

BOOL ReadRangeDefault(QNVCTX* ctx, const char* pszSection, DWORD* pdwValue)
{
    QNVENTRY entry;
    LONG range[3];
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    // The default is the third number of the range, read from the section's entry and not through
    // a default record.
    if (!pdwValue || !QNV_ReadEntry(ctx, dwEntry, &entry) || !QNV_ReadRange(ctx, dwEntry + QNV_RANGE_OFS, range))
        return FALSE;
    *pdwValue = (DWORD)range[2];
    return TRUE;
}

/***********************************************************************
 *  InitTrayMediaDefaults
 *
 * Gives each per-tray media record an input tray other than the automatic
 * one, in list order, with the default media.
 */
void InitTrayMediaDefaults(const CAPSBLOCK* pCaps, OEMDEV* pDev)
{
    if (!pCaps || !pDev || !pCaps->InTrayList)
        return;
    SHORT nAuto = g_TrayMapTable[0].nTrayId;
    int i = 0;
    for (const INTRAYROW* pTray = pCaps->InTrayList; pTray->hdr.szKeyword[0] && i < PTINFO_TRAYS; pTray++) {
        // The index advances only for trays that are taken, so a list of automatic, A and B fills
        // slots 0 and 1. Slots beyond the last tray are left as they were.
        if ((SHORT)pTray->hdr.dwValue == nAuto)
            continue;
        PTINFO* pInfo = &pDev->PTInfoEach[i++];
        ZeroMemory(pInfo->szKey, sizeof(pInfo->szKey));
        lstrcpynA(pInfo->szKey, pTray->hdr.szKeyword, sizeof(pInfo->szKey));
        pInfo->nValue = (LONG)pTray->hdr.dwValue;
        // The media type comes from the devmode and the other three from its automatic tray
        // record, so both must be set before this call.
        pInfo->nPaperType2 = pDev->nMediaType;
        pInfo->nPaperWeight = pDev->PTInfoAuto.nPaperWeight;
        pInfo->nPaperColor = pDev->PTInfoAuto.nPaperColor;
        pInfo->nPaperPrePunched = pDev->PTInfoAuto.nPaperPrePunched;
    }
}
