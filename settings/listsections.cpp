// The lists a preset or settings file carries besides the devmode: the
// registered overlay forms ("Overlay"), the private and public watermarks,
// their order, and the printer-resident colour profiles ("ColorProfile").
#include "settings/settingskeys.h"
#include "core/core.h"
#include "base/base.h"
#include "lists/formlists.h"

// The number of records a list section names: missing gives 0; a negative
// count, or one larger than the section has keys, is refused (the section
// fails and no record is read), so no text makes us allocate more records
// than it holds.
static DWORD ReadListCount(KEYWALK* pWalk, const WCHAR* pszKey, DWORD cbRecord)
{
    LONGLONG n = 0;
    ReadIntKey(pWalk->pDoc, pWalk->pszSection, pszKey, &n);
    if (n < 0 || n > (LONGLONG)CountSettingKeys(pWalk->pDoc, pWalk->pszSection) ||
        (ULONGLONG)(n + 1) * cbRecord > 0x7FFFFFFF) {
        FailKeyWalk(pWalk, ERROR_INVALID_DATA);
        return 0;
    }
    return (DWORD)n;
}

// A zeroed array of n records and one more, or NULL (the walk fails).
static void* AllocRecords(KEYWALK* pWalk, DWORD n, DWORD cbRecord)
{
    void* p = LocalAlloc(LPTR, ((SIZE_T)n + 1) * cbRecord);
    if (!p)
        FailKeyWalk(pWalk, ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

static void ReplaceArray(void** ppArray, DWORD* pnCount, void* pNew, DWORD nNew)
{
    if (*ppArray)
        LocalFree(*ppArray);
    *ppArray = pNew;
    *pnCount = nNew;
}

static BOOL IsSoftOverlay(void)
{
    return g_CapsBlock && g_CapsBlock->Overlay_DlgType != 0;
}

/***********************************************************************
 *  SerializeOverlayForms
 *
 * "Overlay": a form file's path per row in a soft-overlay model, else the
 * device form's file name, form name and location. On reading, a path that
 * is not a local form file path drops its row: an imported file never makes
 * the library open a file on another host.
 */
BOOL SerializeOverlayForms(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection, const RECALLFLAGS* pFlags)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nDirection == SETTINGS_READ && pFlags && !pFlags->byFlag[RECALL_OVERLAY])
        return TRUE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"Overlay", nDirection);
    BOOL bSoft = IsSoftOverlay();
    DWORD nCount = pData->nFormRows;
    if (nDirection == SETTINGS_WRITE) {
        WalkInt(&walk, L"FormListNum", &nCount, 4, true);
        if (!pData->pFormRows)
            nCount = 0;
    } else {
        nCount = ReadListCount(&walk, L"FormListNum", sizeof(SETTINGSFORMROW));
        SETTINGSFORMROW* pRows = nCount ? (SETTINGSFORMROW*)AllocRecords(&walk, nCount, sizeof(SETTINGSFORMROW)) : NULL;
        if (nCount && !pRows)
            nCount = 0;
        ReplaceArray((void**)&pData->pFormRows, &pData->nFormRows, pRows, nCount);
    }
    DWORD nKept = 0;
    WCHAR k[SETTINGS_KEY_CHARS];
    for (DWORD u = 1; u <= nCount; u++) {
        SETTINGSFORMROW* pRow = &pData->pFormRows[nDirection == SETTINGS_WRITE ? u - 1 : nKept];
        if (bSoft) {
            FormatKeyName(k, L"Form%u.szPath", u);
            WalkStrW(&walk, k, pRow->szPath, FORMROW_PATH_LEN);
        } else {
            FormatKeyName(k, L"Form%u.szFname", u);
            WalkStrA(&walk, k, pRow->Prn.szFname, FORMROW_FNAME_LEN);
            FormatKeyName(k, L"Form%u.szFormName", u);
            WalkStrA(&walk, k, pRow->Prn.szFormName, FORMROW_NAME_LEN);
            FormatKeyName(k, L"Form%u.dwLocation", u);
            WalkInt(&walk, k, &pRow->Prn.dwLocation, 4, false);
        }
        if (nDirection == SETTINGS_READ) {
            if (bSoft && !IsLocalFormFilePath(pRow->szPath))
                ZeroMemory(pRow, sizeof(*pRow));
            else
                nKept++;
        }
    }
    if (nDirection == SETTINGS_READ) {
        pData->nFormRows = nKept;
        if (nKept == 0 && pData->pFormRows) {
            LocalFree(pData->pFormRows);
            pData->pFormRows = NULL;
        }
    }
    return EndKeyWalk(&walk);
}

static void WalkWMInfo(KEYWALK* pWalk, DWORD u, WMINFO* w)
{
    WCHAR k[SETTINGS_KEY_CHARS];
    FormatKeyName(k, L"WMInfo%u.szKey", u);
    WalkStrA(pWalk, k, w->szKey, WM_KEY_LEN);
    FormatKeyName(k, L"WMInfo%u.szWmkTitle", u);
    WalkStrW(pWalk, k, w->szWmkTitle, WM_TITLE_LEN);
    FormatKeyName(k, L"WMInfo%u.szWmkStr", u);
    WalkStrW(pWalk, k, w->szWmkStr, WM_STR_LEN);
    FormatKeyName(k, L"WMInfo%u.szFontName", u);
    WalkStrW(pWalk, k, w->szFontName, WM_FACE_LEN);
    FormatKeyName(k, L"WMInfo%u.nStyle", u);
    WalkIntRange(pWalk, k, &w->nStyle, 2, true, 1, 4);
    FormatKeyName(k, L"WMInfo%u.wSize", u);
    WalkIntRange(pWalk, k, &w->wSize, 2, false, 7, 600);
    FormatKeyName(k, L"WMInfo%u.crColor", u);
    WalkInt(pWalk, k, &w->crColor, 4, true);
    FormatKeyName(k, L"WMInfo%u.nAngle", u);
    WalkIntRange(pWalk, k, &w->nAngle, 2, true, -180, 180);
    FormatKeyName(k, L"WMInfo%u.ptWmkPos.x", u);
    WalkIntRange(pWalk, k, &w->ptWmkPos.x, 4, true, -100, 100);
    FormatKeyName(k, L"WMInfo%u.ptWmkPos.y", u);
    WalkIntRange(pWalk, k, &w->ptWmkPos.y, 4, true, -100, 100);
    FormatKeyName(k, L"WMInfo%u.ptStrPOS.x", u);
    WalkInt(pWalk, k, &w->ptStrPOS.x, 4, true);
    FormatKeyName(k, L"WMInfo%u.ptStrPOS.y", u);
    WalkInt(pWalk, k, &w->ptStrPOS.y, 4, true);
    FormatKeyName(k, L"WMInfo%u.wFrame", u);
    WalkIntRange(pWalk, k, &w->wFrame, 2, false, 1, 3);
    FormatKeyName(k, L"WMInfo%u.bBkGrnd", u);
    WalkInt(pWalk, k, &w->bBkGrnd, 1, false);
    FormatKeyName(k, L"WMInfo%u.bFstPg", u);
    WalkInt(pWalk, k, &w->bFstPg, 1, false);
    FormatKeyName(k, L"WMInfo%u.bMultiStamp", u);
    WalkInt(pWalk, k, &w->bMultiStamp, 1, false);
}

/***********************************************************************
 *  SerializeWatermarkList
 *
 * "Watermark_Public" (bPublic) or "Watermark_Private": a count and one
 * WMINFO per record. Read only with the watermark recall flag, the public
 * list only with the public flag as well.
 */
BOOL SerializeWatermarkList(const RECALLFLAGS* pFlags, SETTINGSDATA* pData, BOOL bPublic, int nDirection,
                            SETTINGSDOC* pDoc)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nDirection == SETTINGS_READ && pFlags &&
        (!pFlags->byFlag[RECALL_WATERMARK] || (bPublic && !pFlags->byFlag[RECALL_PUBLICWMARK])))
        return TRUE;
    WMINFO** ppList = bPublic ? &pData->pPublicWMarks : &pData->pPrivateWMarks;
    DWORD* pnCount = bPublic ? &pData->nPublicWMarks : &pData->nPrivateWMarks;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, bPublic ? L"Watermark_Public" : L"Watermark_Private", nDirection);
    if (nDirection == SETTINGS_WRITE) {
        DWORD nCount = *ppList ? *pnCount : 0;
        WalkInt(&walk, L"WMInfoCnt", &nCount, 4, true);
        for (DWORD u = 1; u <= nCount; u++)
            WalkWMInfo(&walk, u, &(*ppList)[u - 1]);
        return EndKeyWalk(&walk);
    }
    DWORD nCount = ReadListCount(&walk, L"WMInfoCnt", WMINFO_SIZE);
    if (nCount) {
        WMINFO* pList = (WMINFO*)AllocRecords(&walk, nCount, WMINFO_SIZE);
        if (pList) {
            for (DWORD u = 1; u <= nCount; u++)
                WalkWMInfo(&walk, u, &pList[u - 1]);
            ReplaceArray((void**)ppList, pnCount, pList, nCount);
        }
    }
    return EndKeyWalk(&walk);
}

/***********************************************************************
 *  SerializeWatermarkOrder
 *
 * "Watermark_Order": a count and {list, title} per entry.
 */
BOOL SerializeWatermarkOrder(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection, const RECALLFLAGS* pFlags)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (nDirection == SETTINGS_READ && pFlags && !pFlags->byFlag[RECALL_WATERMARK])
        return TRUE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"Watermark_Order", nDirection);
    WCHAR k[SETTINGS_KEY_CHARS];
    if (nDirection == SETTINGS_WRITE) {
        DWORD nCount = pData->pWMarkOrder ? pData->nWMarkOrder : 0;
        WalkInt(&walk, L"WMOrderCnt", &nCount, 4, true);
        for (DWORD u = 1; u <= nCount; u++) {
            FormatKeyName(k, L"WMOrder%u.bPublic", u);
            WalkInt(&walk, k, &pData->pWMarkOrder[u - 1].bPublic, 4, true);
            FormatKeyName(k, L"WMOrder%u.szName", u);
            WalkStrW(&walk, k, pData->pWMarkOrder[u - 1].szName, WM_TITLE_LEN);
        }
        return EndKeyWalk(&walk);
    }
    DWORD nCount = ReadListCount(&walk, L"WMOrderCnt", WMORDER_SIZE);
    if (nCount) {
        WMORDER* pOrder = (WMORDER*)AllocRecords(&walk, nCount, WMORDER_SIZE);
        if (pOrder) {
            for (DWORD u = 1; u <= nCount; u++) {
                FormatKeyName(k, L"WMOrder%u.bPublic", u);
                WalkInt(&walk, k, &pOrder[u - 1].bPublic, 4, true);
                FormatKeyName(k, L"WMOrder%u.szName", u);
                WalkStrW(&walk, k, pOrder[u - 1].szName, WM_TITLE_LEN);
            }
            ReplaceArray((void**)&pData->pWMarkOrder, &pData->nWMarkOrder, pOrder, nCount);
        }
    }
    return EndKeyWalk(&walk);
}

static void WalkProfiles(KEYWALK* pWalk, const WCHAR* pszPrefix, PRNRESPROFILE** ppList, DWORD* pnCount)
{
    WCHAR k[SETTINGS_KEY_CHARS];
    FormatKeyName(k, L"%sNum", pszPrefix);
    DWORD nCount;
    PRNRESPROFILE* pList = *ppList;
    if (pWalk->nDirection == SETTINGS_WRITE) {
        nCount = pList ? *pnCount : 0;
        WalkInt(pWalk, k, &nCount, 4, true);
    } else {
        nCount = ReadListCount(pWalk, k, PRNRESPROFILE_SIZE);
        if (nCount > PRNRESPROFILE_LIST_MAX) {
            FailKeyWalk(pWalk, ERROR_INVALID_DATA);
            nCount = 0;
        }
        pList = nCount ? (PRNRESPROFILE*)AllocRecords(pWalk, PRNRESPROFILE_LIST_MAX, PRNRESPROFILE_SIZE) : NULL;
        if (!pList)
            nCount = 0;
    }
    for (DWORD u = 1; u <= nCount; u++) {
        PRNRESPROFILE* p = &pList[u - 1];
        FormatKeyName(k, L"%s%u.szProfileName", pszPrefix, u);
        WalkStrW(pWalk, k, p->szProfileName, PRNRESPROFILE_NAME_LEN);
        FormatKeyName(k, L"%s%u.szDownloadName", pszPrefix, u);
        WalkStrW(pWalk, k, p->szDownloadName, PRNRESPROFILE_NAME_LEN);
        FormatKeyName(k, L"%s%u.dwSrcType", pszPrefix, u);
        WalkInt(pWalk, k, &p->dwSrcType, 4, true);
    }
    if (pWalk->nDirection == SETTINGS_READ && pList)
        ReplaceArray((void**)ppList, pnCount, pList, nCount);
}

/***********************************************************************
 *  SerializeColorProfiles
 *
 * "ColorProfile": the three printer-resident lists, each under its prefix.
 * The section is written and read only where the switch allows it.
 */
BOOL SerializeColorProfiles(SETTINGSDATA* pData, int nDirection, SETTINGSDOC* pDoc, const RECALLFLAGS* pFlags)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsColorProfileSectionEnabled())
        return TRUE;
    if (nDirection == SETTINGS_READ && pFlags && !pFlags->byFlag[RECALL_COLORPROFILE])
        return TRUE;
    KEYWALK walk;
    BeginKeyWalk(&walk, pDoc, L"ColorProfile", nDirection);
    WalkProfiles(&walk, L"RGBSc", &pData->pRGBSourceProfs, &pData->nRGBSourceProfs);
    WalkProfiles(&walk, L"ICCSm", &pData->pSimulationProfs, &pData->nSimulationProfs);
    WalkProfiles(&walk, L"DESTi", &pData->pDestinationProfs, &pData->nDestinationProfs);
    return EndKeyWalk(&walk);
}
