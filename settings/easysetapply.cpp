// Building preset records from a sheet's settings or a printer's defaults,
// and applying a preset to a sheet.
#include "settings/easysetapply.h"

#include <string.h>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/devmode/devmode.h"
#include "core/devmode/perpagelist.h"
#include "base/base.h"
#include "lists/formlists.h"
#include "settings/presetlists.h"
#include "settings/settings.h"
#include "settings/settingsxfer.h"

/***********************************************************************
 *      CtxDMCheckListPositions
 */
int CtxDMCheckListPositions(const PAGECTX* pCtx, OEMDEV* pDev)
{
    PAGEDATA* pPage = GetCtxPageData(pCtx);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    DWORD nForms = 0;
    if (pPage && pPage->pOvlFormList) {
        // The list behind pOvlFormList is one of two types, and this model test alone tells which.
        // The cast must follow the same test here and in CreateEasySetRec, or the nodes are walked
        // with the wrong layout.
        if (IsSoftOverlayModel())
            for (FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)pPage->pOvlFormList); p; p = p->pNext)
                nForms++;
        else
            for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)pPage->pOvlFormList); p; p = p->pNext)
                nForms++;
    }
    // A context without preset lists or overlay forms still gets its positions checked, with
    // counts of 0 for whatever is absent.
    return DMCheckListPositions(nForms, pLists ? pLists->nPublicWMarks : 0, pLists ? pLists->nPrivateWMarks : 0,
                                pDev);
}

// The correction rules a preset's devmode passes before the sheet takes it.
static void CheckPresetDevmode(const PAGECTX* pCtx, OEMDEV* pDev)
{
    ApplyDMChecks(pCtx, pDev);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    // Without preset lists only the watermark matching is skipped; the general checks before it
    // and the position check after it still run.
    if (pLists)
        MatchDevModeWMarkLists(pDev, pLists->pPublicWMarks, pLists->nPublicWMarks, pLists->pPrivateWMarks,
                               pLists->nPrivateWMarks, pLists->pWMarkOrder, pLists->nWMarkOrder);
    CtxDMCheckListPositions(pCtx, pDev);
}

// A record of a head and the document's whole text; NULL on failure.
static EASYSETREC* RecordFromDoc(const EASYSETHEAD* pHead, SETTINGSDOC* pDoc)
{
    DWORD cbText = 0;
    WCHAR* pszText = EmitSettingDocText(pDoc, &cbText);
    // The emitted text is released right after this call, so a record must not depend on pszText.
    // A failed emission skips the allocation and leaves pRec NULL.
    EASYSETREC* pRec = pszText ? AllocEasySetRec(pHead, pszText, cbText) : NULL;
    FreeSettingText(pszText);
    return pRec;
}

/***********************************************************************
 *      CreateEasySetRec
 *
 * A preset of the given devmode with the sheet's lists, or, without a
 * page context, the built-in watermarks and per-page lists.
 */
EASYSETREC* CreateEasySetRec(const WCHAR* pszName, const WCHAR* pszComment, const RECALLFLAGS* pFlags,
                             WORD wFactory, WORD wIconShown, WORD wIconIndex, HANDLE hPrinter,
                             const WCHAR* pszPrinter, OEMDEV* pDev, const PAGECTX* pCtx)
{
    (void)pszPrinter;
    // Only the name and the devmode are required. A NULL comment leaves the field empty, and NULL
    // flags select the global defaults below.
    if (!pszName || !pDev)
        return NULL;
    SETTINGSDOC* pDoc = NewSettingDoc();
    SETTINGSDATA* pData = NewEasySetData();
    EASYSETREC* pRec = NULL;
    // From here on a failure only clears bOk, so control always reaches the shared cleanup at the
    // end, which copes with either object being NULL.
    BOOL bOk = pDoc && pData;
    if (bOk) {
        FillEasySetHeadDriver(&pData->head, hPrinter);
        lstrcpynW(pData->head.szName, pszName, EASYSET_NAME_LEN);
        if (pszComment)
            lstrcpynW(pData->head.szComment, pszComment, EASYSET_COMMENT_LEN);
        // WriteEasySetData takes its recall flags from this head and hands them to the section
        // writers, so they must be set before the write.
        pData->head.RecallFlags = pFlags ? *pFlags : g_EasySetRecallFlags;
        pData->head.wFactory = wFactory;
        pData->head.wIconShown = wIconShown;
        pData->head.wIconIndex = wIconIndex;
        pData->pDevmode = pDev;
    }
    PRESETCTXLISTS* pLists = pCtx ? GetCtxPresetLists(pCtx) : NULL;
    PAGEDATA* pPage = pCtx ? GetCtxPageData(pCtx) : NULL;
    // The test is on the preset lists, not on pCtx: a context that has none takes the built-in
    // branch as well.
    if (bOk && pLists) {
        // The data borrows the sheet's lists; they are handed back below.
        for (DWORD i = 0; i < INTERSHEET_LISTS; i++)
            pData->pInterSheet[i] = pLists->pInterSheet[i];
        pData->pPublicWMarks = pLists->pPublicWMarks;
        pData->nPublicWMarks = pLists->nPublicWMarks;
        pData->pPrivateWMarks = pLists->pPrivateWMarks;
        pData->nPrivateWMarks = pLists->nPrivateWMarks;
        pData->pWMarkOrder = pLists->pWMarkOrder;
        pData->nWMarkOrder = pLists->nWMarkOrder;
        pData->pRGBSourceProfs = pLists->pRGBSourceProfs;
        pData->nRGBSourceProfs = pLists->nRGBSourceProfs;
        pData->pSimulationProfs = pLists->pSimulationProfs;
        pData->nSimulationProfs = pLists->nSimulationProfs;
        pData->pDestinationProfs = pLists->pDestinationProfs;
        pData->nDestinationProfs = pLists->nDestinationProfs;
        // Unlike the lists above, the form rows are allocated here. They belong to the data and
        // are freed with it.
        SETTINGSFORMROW* pRows = NULL;
        DWORD nRows = 0;
        if (pPage && pPage->pOvlFormList) {
            BOOL bSoft = IsSoftOverlayModel();
            // The first pass counts and the second fills, and both must pick the same forms. In
            // the printer model only registered ones count: of three forms with the second
            // unregistered, n is 2 and the first and third land in rows 0 and 1.
            DWORD n = 0;
            if (bSoft)
                for (FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)pPage->pOvlFormList); p; p = p->pNext)
                    n++;
            else
                for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)pPage->pOvlFormList); p; p = p->pNext)
                    n += p->bRegistered ? 1 : 0;
            // No forms is not an error: pRows stays NULL and nRows 0. A failed allocation also
            // leaves pRows NULL, which stops both fill loops before they write.
            if (n && !(pRows = (SETTINGSFORMROW*)LocalAlloc(LPTR, n * sizeof(SETTINGSFORMROW))))
                bOk = FALSE;
            if (bSoft)
                for (FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)pPage->pOvlFormList); pRows && p && nRows < n;
                     p = p->pNext)
                    lstrcpynW(pRows[nRows++].szPath, p->szPath, FORMROW_PATH_LEN);
            else
                for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)pPage->pOvlFormList); pRows && p && nRows < n;
                     p = p->pNext) {
                    // The same filter as in the count; without it an unregistered form would take
                    // the slot of a later registered one.
                    if (!p->bRegistered)
                        continue;
                    lstrcpynA(pRows[nRows].Prn.szFname, p->szFname, FORMROW_FNAME_LEN);
                    lstrcpynA(pRows[nRows].Prn.szFormName, p->szFormName, FORMROW_NAME_LEN);
                    pRows[nRows++].Prn.dwLocation = p->dwLocation;
                }
        }
        pData->pFormRows = pRows;
        pData->nFormRows = nRows;
    } else if (bOk) {
        // The built-in table ends at its first empty key or, when full, at DEFAULT_WMARKS_MAX.
        DWORD n = 0;
        while (n < DEFAULT_WMARKS_MAX && g_DefaultWMarks[n].szKey[0])
            n++;
        if (n && (pData->pPublicWMarks = (WMINFO*)LocalAlloc(LPTR, n * sizeof(WMINFO)))) {
            // The data gets a copy because DeleteEasySetData frees this list, which it could not
            // do with the global table.
            memcpy(pData->pPublicWMarks, g_DefaultWMarks, n * sizeof(WMINFO));
            pData->nPublicWMarks = n;
        }
        for (DWORD i = 0; bOk && i < INTERSHEET_LISTS; i++) {
            // A list that fails to allocate ends the loop through bOk; those already made hang on
            // the data and go with it.
            pData->pInterSheet[i] = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
            if (!pData->pInterSheet[i])
                bOk = FALSE;
            else
                GetPerPageListDefault(pData->pInterSheet[i], i + 1);
        }
    }
    if (bOk && WriteEasySetData(pDoc, 0, pData))
        pRec = RecordFromDoc(&pData->head, pDoc);
    // DeleteEasySetData frees every list it still finds, so the borrowed pointers are cleared
    // first or the sheet would lose its lists. The test is on pLists rather than bOk because a
    // failed form row allocation clears bOk after the lists were borrowed. The form rows are left
    // in place to be freed.
    if (pData && pLists) {
        for (DWORD i = 0; i < INTERSHEET_LISTS; i++)
            pData->pInterSheet[i] = NULL;
        pData->pPublicWMarks = pData->pPrivateWMarks = NULL;
        pData->pWMarkOrder = NULL;
        pData->pRGBSourceProfs = pData->pSimulationProfs = pData->pDestinationProfs = NULL;
    }
    if (pData)
        pData->pDevmode = NULL;
    DeleteEasySetData(pData);
    FreeSettingDoc(pDoc);
    return pRec;
}

/***********************************************************************
 *      CreateEasySetRecFromDoc
 */
EASYSETREC* CreateEasySetRecFromDoc(SETTINGSDOC* pDoc)
{
    EASYSETHEAD head;
    ZeroMemory(&head, sizeof(head));
    if (!pDoc || !ReadEasySetHead(pDoc, NULL, &head, NULL))
        return NULL;
    // Head and text both come from the same document, so the new record's two halves agree.
    return RecordFromDoc(&head, pDoc);
}

/***********************************************************************
 *      CreateDefaultEasySetRec
 *
 * The "Default" preset from printer data "DefaultEasySet", with a header
 * of its own; NULL when the value is absent or unusable.
 */
EASYSETREC* CreateDefaultEasySetRec(HANDLE hPrinter)
{
    DWORD dwType = 0, cbNeeded = 0;
    // With no buffer, ERROR_MORE_DATA is the answer that means the value exists and cbNeeded holds
    // its size. Any other answer, an empty value or one above the size limit ends here, before
    // memory is allocated.
    if (GetPrinterDataW(hPrinter, (LPWSTR)L"DefaultEasySet", &dwType, NULL, 0, &cbNeeded) != ERROR_MORE_DATA ||
        !cbNeeded || cbNeeded > SETTINGS_MAX_FILE_BYTES)
        return NULL;
    BYTE* pText = (BYTE*)LocalAlloc(LMEM_FIXED, cbNeeded);
    if (!pText)
        return NULL;
    EASYSETREC* pRec = NULL;
    SETTINGSDOC* pDoc = NULL;
    DWORD cbRead = 0;
    // The value can change between the two calls. If it grew, this call fails; if it shrank, only
    // the cbRead bytes really delivered are parsed.
    if (GetPrinterDataW(hPrinter, (LPWSTR)L"DefaultEasySet", &dwType, pText, cbNeeded, &cbRead) == ERROR_SUCCESS &&
        (pDoc = ParseSettingDocBytes(pText, cbRead))) {
        EASYSETHEAD head;
        ZeroMemory(&head, sizeof(head));
        FillEasySetHeadDriver(&head, hPrinter);
        lstrcpynW(head.szName, g_DefaultPresetName, EASYSET_NAME_LEN);
        head.RecallFlags = g_EasySetRecallFlags;
        head.wFactory = 1;
        // The header goes into the document before its text is emitted, so the text carries the
        // same header as the record. bDefault makes ApplyEasySet store the default state with no
        // preset name.
        if (WriteEasySetHead(pDoc, &head) && (pRec = RecordFromDoc(&head, pDoc)))
            pRec->bDefault = 1;
    }
    FreeSettingDoc(pDoc);
    LocalFree(pText);
    return pRec;
}

/***********************************************************************
 *      RewriteEasySetHead
 *
 * A new record whose text carries the record's header; the old record is
 * released only on success.
 */
EASYSETREC* RewriteEasySetHead(EASYSETREC* pRec)
{
    if (!pRec)
        return NULL;
    SETTINGSDOC* pDoc = ParseSettingDocBytes(pRec->pszText, pRec->Head.dwTextSize);
    EASYSETREC* pNew = NULL;
    // WriteEasySetHead works on a copy, so the old record stays as it was if a later step fails.
    EASYSETHEAD head = pRec->Head;
    if (pDoc && WriteEasySetHead(pDoc, &head) && (pNew = RecordFromDoc(&pRec->Head, pDoc))) {
        // These two marks lie outside the head, so RecordFromDoc does not carry them over. They
        // must be read before the old record is released.
        pNew->bDefault = pRec->bDefault;
        pNew->bPrivate = pRec->bPrivate;
        // After success the caller's old pointer is dead and only the returned one may be used;
        // after NULL the old record is still valid and still the caller's.
        FreeLocalIfSet(pRec);
    }
    FreeSettingDoc(pDoc);
    return pNew;
}

/***********************************************************************
 *      ApplyEasySetOEMDev
 *
 * The preset's devmode section read over pDev with the preset's recall
 * flags and corrected; pDev is changed only when the whole section was
 * read. Changes no list and no preset state.
 */
int ApplyEasySetOEMDev(const PAGECTX* pCtx, const EASYSETREC* pRec, OEMDEV* pDev)
{
    if (!pRec || !pDev)
        return 0;
    SETTINGSDOC* pDoc = ParseSettingDocBytes(pRec->pszText, pRec->Head.dwTextSize);
    OEMDEV* pWork = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    int bOk = 0;
    if (pDoc && pWork) {
        // The copy starts from pDev, so whatever the section read leaves alone keeps the caller's
        // value.
        memcpy(pWork, pDev, sizeof(OEMDEV));
        if (ReadOEMDevSection(pDoc, pWork, &pRec->Head.RecallFlags)) {
            CheckPresetDevmode(pCtx, pWork);
            memcpy(pDev, pWork, sizeof(OEMDEV));
            bOk = 1;
        }
    }
    FreeLocalIfSet(pWork);
    FreeSettingDoc(pDoc);
    return bOk;
}

/***********************************************************************
 *      IsEasySetInEffect
 */
int IsEasySetInEffect(const PAGECTX* pCtx, const EASYSETREC* pRec)
{
    OEMDEV* pSheet = GetCtxOEMDev(pCtx);
    if (!pSheet || !pRec)
        return 0;
    OEMDEV* pA = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    OEMDEV* pB = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    int bSame = 0;
    if (pA && pB) {
        memcpy(pA, pSheet, sizeof(OEMDEV));
        memcpy(pB, pSheet, sizeof(OEMDEV));
        if (ApplyEasySetOEMDev(pCtx, pRec, pB)) {
            // The preset is in effect when applying it would change nothing. The sheet's copy
            // passes the same corrections, so a difference that the rules alone would make does
            // not count. The sheet itself is not touched.
            CheckPresetDevmode(pCtx, pA);
            CheckPresetDevmode(pCtx, pB);
            // Comparing whole structures, padding included, works because both copies began as the
            // same bytes of the sheet.
            bSame = !memcmp(pA, pB, sizeof(OEMDEV));
        }
    }
    FreeLocalIfSet(pA);
    FreeLocalIfSet(pB);
    return bSame;
}

/***********************************************************************
 *      ApplyEasySet
 *
 * The preset is read whole into a copy of the sheet's devmode and its
 * lists into a data object; only when that succeeded are the sheet's lists
 * replaced as the recall flags allow and the corrected copy made the
 * sheet's devmode, so a damaged preset changes nothing.
 */
void ApplyEasySet(const EASYSETREC* pRec, const PAGECTX* pCtx)
{
    OEMDEV* pSheet = GetCtxOEMDev(pCtx);
    if (!pRec || !pSheet)
        return;
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    // An empty name marks a printer that could not be named; it later bars the public watermarks
    // and is passed on as NULL.
    WCHAR szPrinter[MAX_PATH] = L"";
    if (hPrinter != INVALID_HANDLE_VALUE)
        GetPrnName(hPrinter, szPrinter, MAX_PATH);
    OEMDEV* pWork = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    if (!pWork)
        return;
    memcpy(pWork, pSheet, sizeof(OEMDEV));
    // ReadEasySetData steps back from the head's address to find the text pointer, so it must be
    // given the head inside the record, never a copy of it.
    SETTINGSDATA* pData = ReadEasySetData(0, &pRec->Head, pWork);
    if (!pData) {
        LocalFree(pWork);
        return;
    }
    const BYTE* f = pRec->Head.RecallFlags.byFlag;
    if (f[RECALL_INTERSHEET])
        ApplyPresetInterSheets(pCtx, pData->pInterSheet);
    if (f[RECALL_OVERLAY])
        ApplyPresetForms(pCtx, pData->pFormRows, pData->nFormRows);
    if (f[RECALL_WATERMARK]) {
        // Public watermarks need both flags, a known printer name and administrator access to it.
        // Without these the private watermarks and the order are still applied.
        if (f[RECALL_PUBLICWMARK] && szPrinter[0] && IsPrinterAdminAccess(szPrinter))
            ApplyPresetPublicWMarks(pCtx, pData->pPublicWMarks, pData->nPublicWMarks);
        ApplyPresetPrivateWMarks(pCtx, pData->pPrivateWMarks, pData->nPrivateWMarks);
        ApplyPresetWMarkOrder(pCtx, pData->pWMarkOrder, pData->nWMarkOrder);
    }
    // Clearing the whole field leaves the default preset without a name and removes the tail of a
    // longer former name, since lstrcpynW writes nothing past its terminator.
    ZeroMemory(pWork->szEasySetName, sizeof(pWork->szEasySetName));
    // The default mark wins over the private one. The output method then comes from the context's
    // default devmode, or stays as the preset gave it when there is none.
    if (pRec->bDefault) {
        pWork->nEasySetState = EASYSET_STATE_DEFAULT;
        if (const OEMDEV* pDef = GetCtxDefOEMDev(pCtx))
            pWork->nOutputMethod = pDef->nOutputMethod;
    } else {
        pWork->nEasySetState = pRec->bPrivate ? EASYSET_STATE_PRIVATE : EASYSET_STATE_SHARED;
        lstrcpynW(pWork->szEasySetName, pRec->Head.szName, EASYSET_NAME_LEN);
    }
    // This must follow the list replacement above: the checks read the watermark lists and form
    // count from the context, and have to see the new ones.
    CheckPresetDevmode(pCtx, pWork);
    memcpy(pSheet, pWork, sizeof(OEMDEV));
    // The public part is updated from pSheet, so the corrected copy has to be in place first.
    if (pPublic)
        Prc_UpdateCmnDModeArea(pPublic, pSheet, NULL, 0, szPrinter[0] ? szPrinter : NULL);
    // pDevmode points at pWork, which is freed separately below, so the data lets go of it first.
    pData->pDevmode = NULL;
    DeleteEasySetData(pData);
    LocalFree(pWork);
}
