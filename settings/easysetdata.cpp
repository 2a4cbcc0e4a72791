// Whole settings texts: the preset text (header, private devmode and the
// lists that travel with a preset) and the settings file (the same plus the
// printer's own sections), with the bundle they are read into.
#include "settings/settings.h"
#include "core/devmode/perpagelist.h"

static const RECALLFLAGS kAllRecallFlags = {1, 1, 1, 1, 1, 1, 1, 1};

// The seven preset steps in their fixed order; each runs even when an
// earlier one failed.
static BOOL SerializePresetSections(int nDirection, SETTINGSDOC* pDoc, SETTINGSDATA* pData,
                                    const RECALLFLAGS* pFlags)
{
    BOOL bOk = TRUE;
    DWORD dwError = ERROR_SUCCESS;
    auto step = [&](BOOL bStep) {
        if (!bStep && bOk) {
            bOk = FALSE;
            dwError = GetLastError();
        }
    };
    step(SerializeEasySetHead(nDirection, pDoc, NULL, &pData->head, NULL));
    step(SerializeOEMDev(pDoc, pData->pDevmode, nDirection, pFlags));
    step(SerializeInterSheetLists(pData, nDirection, pDoc, pFlags));
    step(SerializeOverlayForms(pDoc, pData, nDirection, pFlags));
    step(SerializeWatermarkList(pFlags, pData, FALSE, nDirection, pDoc));
    step(SerializeWatermarkList(pFlags, pData, TRUE, nDirection, pDoc));
    step(SerializeWatermarkOrder(pDoc, pData, nDirection, pFlags));
    step(SerializeColorProfiles(pData, nDirection, pDoc, pFlags));
    if (!bOk)
        SetLastError(dwError);
    return bOk;
}

BOOL SerializeEasySetData(int nDirection, SETTINGSDOC* pDoc, SETTINGSDATA* pData)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECALLFLAGS flags = pData->head.RecallFlags;
    return SerializePresetSections(nDirection, pDoc, pData, &flags);
}

BOOL WriteEasySetData(SETTINGSDOC* pDoc, DWORD, SETTINGSDATA* pData)
{
    return SerializeEasySetData(SETTINGS_WRITE, pDoc, pData);
}

/***********************************************************************
 *  SerializeSettingsFile
 *
 * The preset sections with every recall flag set, then the printer
 * sections in their fixed order.
 */
BOOL SerializeSettingsFile(int nDirection, SETTINGSDOC* pDoc, SETTINGSDATA* pData)
{
    if (!pDoc || !pData) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    BOOL bOk = SerializePresetSections(nDirection, pDoc, pData, &kAllRecallFlags);
    DWORD dwError = bOk ? ERROR_SUCCESS : GetLastError();
    BOOL (*const steps[])(SETTINGSDOC*, SETTINGSDATA*, int) = {
        SerializeDeviceOptions, SerializeSourceTrays,      SerializeAcquisition,
        SerializeInitialSetting, SerializeVistalineSetting, SerializeCustomPapers,
    };
    for (auto pfn : steps) {
        if (!pfn(pDoc, pData, nDirection) && bOk) {
            bOk = FALSE;
            dwError = GetLastError();
        }
    }
    if (!bOk)
        SetLastError(dwError);
    return bOk;
}

SETTINGSDATA* NewEasySetData(void)
{
    return (SETTINGSDATA*)LocalAlloc(LPTR, sizeof(SETTINGSDATA));
}

static void FreeLocal(void** pp)
{
    if (*pp)
        LocalFree(*pp);
    *pp = NULL;
}

/***********************************************************************
 *  FreeEasySetData
 *
 * Releases every list hung on the data and empties it; not the devmode
 * and not the data itself.
 */
void FreeEasySetData(SETTINGSDATA* pData)
{
    if (!pData)
        return;
    for (INTERSHEETLIST*& pList : pData->pInterSheet) {
        FreeInterSheetList(pList);
        pList = NULL;
    }
    FreeLocal((void**)&pData->pFormRows);
    FreeLocal((void**)&pData->pPublicWMarks);
    FreeLocal((void**)&pData->pPrivateWMarks);
    FreeLocal((void**)&pData->pWMarkOrder);
    FreeLocal((void**)&pData->pRGBSourceProfs);
    FreeLocal((void**)&pData->pSimulationProfs);
    FreeLocal((void**)&pData->pDestinationProfs);
    pData->nFormRows = pData->nPublicWMarks = pData->nPrivateWMarks = pData->nWMarkOrder = 0;
    pData->nRGBSourceProfs = pData->nSimulationProfs = pData->nDestinationProfs = 0;
}

void DeleteEasySetData(SETTINGSDATA* pData)
{
    if (!pData)
        return;
    FreeEasySetData(pData);
    LocalFree(pData);
}

/***********************************************************************
 *  ReadEasySetText
 *
 * Reads a preset text into a new data. The devmode section is read over a
 * copy of pDev, which takes the result only when every section was read,
 * so a damaged text never leaves a half-read devmode with the caller.
 */
SETTINGSDATA* ReadEasySetText(const EASYSETHEAD* pHead, const void* pText, DWORD cbText, OEMDEV* pDev)
{
    if (!pHead || !pDev) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    if (!pText || cbText < sizeof(WCHAR)) {
        SetLastError(ERROR_INVALID_DATA);
        return NULL;
    }
    SETTINGSDATA* pData = NewEasySetData();
    OEMDEV* pWork = (OEMDEV*)LocalAlloc(LPTR, sizeof(OEMDEV));
    if (!pData || !pWork) {
        if (pData)
            LocalFree(pData);
        if (pWork)
            LocalFree(pWork);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    CopyMemory(&pData->head, pHead, sizeof(EASYSETHEAD));
    CopyMemory(pWork, pDev, sizeof(OEMDEV));
    pData->pDevmode = pWork;
    SETTINGSDOC* pDoc = ParseSettingDocBytes(pText, cbText);
    BOOL bOk = pDoc && SerializeEasySetData(SETTINGS_READ, pDoc, pData);
    DWORD dwError = bOk ? ERROR_SUCCESS : GetLastError();
    FreeSettingDoc(pDoc);
    if (bOk)
        CopyMemory(pDev, pWork, sizeof(OEMDEV));
    pData->pDevmode = pDev;
    LocalFree(pWork);
    if (!bOk) {
        DeleteEasySetData(pData);
        SetLastError(dwError);
        return NULL;
    }
    return pData;
}

/***********************************************************************
 *  ReadEasySetData
 *
 * A preset record keeps the pointer to its text right after its header.
 */
SETTINGSDATA* ReadEasySetData(DWORD, const EASYSETHEAD* pHead, OEMDEV* pDev)
{
    if (!pHead) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    static_assert(offsetof(EASYSETREC, pszText) == offsetof(EASYSETREC, Head) + sizeof(EASYSETHEAD),
                  "the text pointer follows the head");
    const EASYSETREC* pRec = (const EASYSETREC*)((const BYTE*)pHead - offsetof(EASYSETREC, Head));
    return ReadEasySetText(pHead, pRec->pszText, pHead->dwTextSize, pDev);
}
