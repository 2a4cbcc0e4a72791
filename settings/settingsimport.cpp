// ZAZODOV_SettingImport and ZAZODOV_DefaultSetting: a settings file into a
// printer. The whole file is read and checked, and every list it brings is
// built in memory, before anything is written, so a bad file changes
// nothing.
#include "settings/settingsxfer.h"

#include <string.h>

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/devoptionlist.h"
#include "core/model/paperids.h"
#include "lists/formlists.h"
#include "lists/wmarklists.h"

// The printer's overlay form list rebuilt from the file's rows, in memory.
struct IMPORTFORMS {
    FORMFILELIST* pFileList;
    PRNFORMLIST* pPrnList;
    DWORD nAdded;
};

static void FreeImportForms(IMPORTFORMS* pForms)
{
    if (pForms->pFileList)
        FreeFormFileList(pForms->pFileList);
    if (pForms->pPrnList)
        FreePrnFormList(pForms->pPrnList);
    ZeroMemory(pForms, sizeof(*pForms));
}

static DWORD BuildImportForms(const XFERPRINTER* pXfer, const SETTINGSDATA* pData, IMPORTFORMS* pForms)
{
    ZeroMemory(pForms, sizeof(*pForms));
    if (IsSoftOverlayModel()) {
        pForms->pFileList = LoadFormFileList(g_VendorName, pXfer->szPrinter, pXfer->szDriver);
        if (!pForms->pFileList)
            return ZAZODOV_ERR_NOMEMORY;
        while (FORMFILENODE* p = GetFormFileListHead(pForms->pFileList))
            RemoveFormFileNode(pForms->pFileList, p);
        // Only local form files are taken; the rest of the rows are dropped.
        for (DWORD i = 0; i < pData->nFormRows; i++) {
            WCHAR szPath[FORMROW_PATH_LEN];
            lstrcpynW(szPath, pData->pFormRows[i].szPath, FORMROW_PATH_LEN);
            if (szPath[0] && AddFormFileNode(pForms->pFileList, szPath))
                pForms->nAdded++;
        }
        return ZAZODOV_OK;
    }
    pForms->pPrnList = LoadPrnFormList(g_VendorName, pXfer->szPrinter, pXfer->szDriver);
    if (!pForms->pPrnList)
        return ZAZODOV_ERR_NOMEMORY;
    while (PRNFORMNODE* p = GetPrnFormListHead(pForms->pPrnList))
        RemovePrnFormNode(pForms->pPrnList, p);
    for (DWORD i = 0; i < pData->nFormRows; i++) {
        const SETTINGSFORMROW& row = pData->pFormRows[i];
        char szFname[FORMROW_FNAME_LEN];
        lstrcpynA(szFname, row.Prn.szFname, FORMROW_FNAME_LEN);
        PRNFORMNODE* p = szFname[0] ? AddPrnFormNode(pForms->pPrnList, szFname, row.Prn.dwLocation) : NULL;
        if (!p)
            continue;
        lstrcpynA(p->szFormName, row.Prn.szFormName, PRNFORM_NAME_LEN);
        p->bRegistered = 1;
        pForms->nAdded++;
    }
    return ZAZODOV_OK;
}

// The list writers take a list even when it holds no records.
static const WMINFO kNoWMarks[1] = {};
static const WMORDER kNoOrder[1] = {};

// The first failure's code is kept; later writes still run.
static void NoteFailure(DWORD* pdwResult, DWORD dwCode)
{
    if (*pdwResult == ZAZODOV_OK)
        *pdwResult = dwCode;
}

/***********************************************************************
 *      ZAZODOV_SettingImport (exported)
 *
 * Reads the file over the printer's current settings, checks it, builds
 * the new lists and devmode, then writes the user's per-page lists, the
 * overlay forms, the watermark lists, the device options, the custom
 * papers and the devmode (the printer's default without the importing
 * user's login). Without full access to the printer nothing is written and
 * the result is ZAZODOV_ERR_SETDEFAULT; any write that fails gives its
 * code, the first one found.
 */
extern "C" DWORD WINAPI ZAZODOV_SettingImport(const char* pszPrinter, const char* pszPath)
{
    WCHAR szPath[MAX_PATH];
    XFERPRINTER xfer;
    SETTINGSDATA* pData = NULL;
    OEMDEV* pWork = NULL;
    IMPORTFORMS forms = {};
    DWORD dwResult = OpenXferPrinter(pszPrinter, XFER_ALL_ACCESS_FIRST, &xfer);
    if (dwResult == ZAZODOV_OK && !ConvZazodovArg(pszPath, szPath))
        dwResult = ZAZODOV_ERR_READFILE;
    if (dwResult == ZAZODOV_OK &&
        (!(pData = NewEasySetData()) || !(pWork = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV)))))
        dwResult = ZAZODOV_ERR_NOMEMORY;
    if (dwResult == ZAZODOV_OK) {
        // The file is read over copies of the printer's current settings.
        memcpy(pWork, xfer.pOEMDev, sizeof(OEMDEV));
        pData->pDevmode = pWork;
        if (ReadDevOption(xfer.hPrinter, &pData->DevOption) != ZAZODOV_OK)
            dwResult = ZAZODOV_ERR_GETDEVOPTION;
        ReadCustomPaperData(xfer.hPrinter, &pData->CustomPaper);
    }
    if (dwResult == ZAZODOV_OK)
        dwResult = LoadSettingsFileData(szPath, xfer.hPrinter, pData, NULL);
    // Nothing was written up to here. Without full access the printer's
    // parts cannot be written: the import is refused whole, before even the
    // form list's key is opened (opening creates it), so that a refusal
    // always leaves everything as it was.
    if (dwResult == ZAZODOV_OK && !xfer.bAllAccess)
        dwResult = ZAZODOV_ERR_SETDEFAULT;
    if (dwResult == ZAZODOV_OK)
        dwResult = BuildImportForms(&xfer, pData, &forms);
    if (dwResult == ZAZODOV_OK) {
        // A file never brings credentials: the printer keeps its own.
        CopyOEMDevCredentials(pWork, xfer.pOEMDev);
        ApplyImportDMChecks(pWork);
        DMCheckListPositions(forms.nAdded, pData->nPublicWMarks, pData->nPrivateWMarks, pWork);
        memcpy(xfer.pOEMDev, pWork, sizeof(OEMDEV));
        DEVAREA area;
        ZeroMemory(&area, sizeof(area));
        area.DevOption = pData->DevOption;
        Prc_UpdateCmnDModeArea(xfer.pDevMode, xfer.pOEMDev, &area, 0, xfer.szPrinter);
    }
    if (dwResult == ZAZODOV_OK) {
        DWORD dwWrite = ZAZODOV_OK;
        for (DWORD i = 0; i < INTERSHEET_LISTS; i++)
            if (pData->pInterSheet[i] &&
                !WriteInterSheetList(g_VendorName, xfer.szPrinter, xfer.szDriver, i + 1, pData->pInterSheet[i]))
                NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEFAULT);
        if (forms.pFileList && !SaveFormFileList(forms.pFileList))
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEFAULT);
        if (forms.pPrnList && !SavePrnFormList(forms.pPrnList))
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEFAULT);
        if (!WritePublicWMarkList(xfer.szPrinter, pData->pPublicWMarks ? pData->pPublicWMarks : kNoWMarks,
                                  pData->nPublicWMarks))
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEFAULT);
        if (!WritePrivateWMarkList(g_VendorName, xfer.szPrinter, xfer.szDriver,
                                   pData->pPrivateWMarks ? pData->pPrivateWMarks : kNoWMarks, pData->nPrivateWMarks) ||
            !WriteWMarkOrderList(g_VendorName, xfer.szPrinter, xfer.szDriver,
                                 pData->pWMarkOrder ? pData->pWMarkOrder : kNoOrder, pData->nWMarkOrder))
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEFAULT);
        if (WriteDevOption(xfer.hPrinter, &pData->DevOption) != ZAZODOV_OK ||
            !WriteCustomPaperData(xfer.hPrinter, &pData->CustomPaper))
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEVOPTION);
        if (WriteDevModeLevels(xfer.hPrinter, TRUE, xfer.pDevMode) != ZAZODOV_OK)
            NoteFailure(&dwWrite, ZAZODOV_ERR_SETDEVMODE);
        dwResult = dwWrite;
    }
    FreeImportForms(&forms);
    if (pData)
        pData->pDevmode = NULL;
    DeleteEasySetData(pData);
    if (pWork) {
        SecureZeroMemory(pWork, sizeof(OEMDEV));
        LocalFree(pWork);
    }
    CloseXferPrinter(&xfer);
    return dwResult;
}

/***********************************************************************
 *      ZAZODOV_DefaultSetting (exported)
 *
 * Makes a settings file the printer's defaults: "DefaultOEMDEV" (the
 * file's devmode read over the printer's current one, corrected, with no
 * credentials), "DefaultDevOption" (the file's device options read over the
 * built-in ones) and "DefaultEasySet" (the file's text with that devmode).
 * Lists and custom papers of the file are not stored.
 */
extern "C" DWORD WINAPI ZAZODOV_DefaultSetting(const char* pszPrinter, const char* pszPath)
{
    WCHAR szPath[MAX_PATH];
    XFERPRINTER xfer;
    SETTINGSDATA* pData = NULL;
    SETTINGSDOC* pDoc = NULL;
    OEMDEV* pWork = NULL;
    WCHAR* pszText = NULL;
    DWORD cbText = 0;
    DWORD dwResult = OpenXferPrinter(pszPrinter, XFER_ALL_ACCESS_ONLY, &xfer);
    if (dwResult == ZAZODOV_OK && !ConvZazodovArg(pszPath, szPath))
        dwResult = ZAZODOV_ERR_READFILE;
    if (dwResult == ZAZODOV_OK &&
        (!(pData = NewEasySetData()) || !(pWork = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV)))))
        dwResult = ZAZODOV_ERR_NOMEMORY;
    if (dwResult == ZAZODOV_OK) {
        memcpy(pWork, xfer.pOEMDev, sizeof(OEMDEV));
        pData->pDevmode = pWork;
        pData->DevOption = g_DefaultDevOption;
        dwResult = LoadSettingsFileData(szPath, xfer.hPrinter, pData, &pDoc);
    }
    if (dwResult == ZAZODOV_OK) {
        ApplyImportDMChecks(pWork);
        ClearOEMDevCredentials(pWork);
        // The stored text carries the same devmode as "DefaultOEMDEV".
        if (!WriteOEMDevSection(pDoc, pWork) || !(pszText = EmitSettingDocText(pDoc, &cbText)))
            dwResult = ZAZODOV_ERR_NOMEMORY;
    }
    if (dwResult == ZAZODOV_OK &&
        (SetPrinterDataW(xfer.hPrinter, (LPWSTR)L"DefaultOEMDEV", REG_BINARY, (BYTE*)pWork, sizeof(OEMDEV)) !=
             ERROR_SUCCESS ||
         SetPrinterDataW(xfer.hPrinter, (LPWSTR)L"DefaultDevOption", REG_BINARY, (BYTE*)&pData->DevOption,
                         sizeof(DEVOPTION)) != ERROR_SUCCESS ||
         SetPrinterDataW(xfer.hPrinter, (LPWSTR)L"DefaultEasySet", REG_BINARY, (BYTE*)pszText, cbText) !=
             ERROR_SUCCESS))
        dwResult = ZAZODOV_ERR_SETDEFAULT;
    FreeSettingText(pszText);
    FreeSettingDoc(pDoc);
    if (pData)
        pData->pDevmode = NULL;
    DeleteEasySetData(pData);
    if (pWork) {
        SecureZeroMemory(pWork, sizeof(OEMDEV));
        LocalFree(pWork);
    }
    CloseXferPrinter(&xfer);
    return dwResult;
}
