// ZAZODOV_SettingExport: all settings of a printer into one settings file.
#include "settings/settingsxfer.h"

#include "core/core.h"
#include "core/model/paperids.h"
#include "core/devmode/perpagelist.h"
#include "lists/formlists.h"
#include "lists/profilelists.h"
#include "lists/wmarklists.h"

// The registered overlay forms as form rows of the data.
static DWORD ReadFormRows(const XFERPRINTER* pXfer, SETTINGSDATA* pData)
{
    // The test picks the row layout: soft overlay models fill only szPath, the others only the Prn
    // part. The import makes the same test on its own printer before it reads the rows back.
    if (IsSoftOverlayModel()) {
        FORMFILELIST* pList = LoadFormFileList(g_VendorName, pXfer->szPrinter, pXfer->szDriver);
        DWORD n = 0;
        // The list is walked twice because the rows are one block whose size must be known first.
        // With no forms nothing is allocated and nFormRows does not move.
        for (FORMFILENODE* p = GetFormFileListHead(pList); p; p = p->pNext)
            n++;
        if (n && !(pData->pFormRows = (SETTINGSFORMROW*)LocalAlloc(LPTR, n * sizeof(SETTINGSFORMROW)))) {
            FreeFormFileList(pList);
            return ZAZODOV_ERR_NOMEMORY;
        }
        // nFormRows serves as both write index and final count, and the test against n keeps it
        // inside the block. A longer path is cut to FORMROW_PATH_LEN - 1 characters and still
        // terminated.
        for (FORMFILENODE* p = GetFormFileListHead(pList); p && pData->nFormRows < n; p = p->pNext)
            lstrcpynW(pData->pFormRows[pData->nFormRows++].szPath, p->szPath, FORMROW_PATH_LEN);
        FreeFormFileList(pList);
        return ZAZODOV_OK;
    }
    PRNFORMLIST* pList = LoadPrnFormList(g_VendorName, pXfer->szPrinter, pXfer->szDriver);
    DWORD n = 0;
    // Only registered forms count: five nodes of which two are registered give n = 2 and a block
    // of two rows.
    for (PRNFORMNODE* p = GetPrnFormListHead(pList); p; p = p->pNext)
        n += p->bRegistered ? 1 : 0;
    if (n && !(pData->pFormRows = (SETTINGSFORMROW*)LocalAlloc(LPTR, n * sizeof(SETTINGSFORMROW)))) {
        FreePrnFormList(pList);
        return ZAZODOV_ERR_NOMEMORY;
    }
    for (PRNFORMNODE* p = GetPrnFormListHead(pList); p && pData->nFormRows < n; p = p->pNext) {
        // This filter must match the one in the count above, or rows would be left zeroed or
        // registered forms dropped.
        if (!p->bRegistered)
            continue;
        SETTINGSFORMROW& row = pData->pFormRows[pData->nFormRows++];
        lstrcpynA(row.Prn.szFname, p->szFname, FORMROW_FNAME_LEN);
        lstrcpynA(row.Prn.szFormName, p->szFormName, FORMROW_NAME_LEN);
        row.Prn.dwLocation = p->dwLocation;
    }
    FreePrnFormList(pList);
    return ZAZODOV_OK;
}

// Everything the printer and the user's store hold, into the data.
static DWORD ReadPrinterSettings(XFERPRINTER* pXfer, SETTINGSDATA* pData)
{
    pData->head.dwSignature = EASYSET_SIGNATURE;
    FillEasySetHeadDriver(&pData->head, pXfer->hPrinter);
    lstrcpynW(pData->head.szName, L"DD-SETTING", EASYSET_NAME_LEN);
    pData->head.RecallFlags = g_EasySetRecallFlags;
    // The login fields are written empty: a file may reach anyone, and the
    // import never takes them. The devmode is the call's own copy.
    OEMDEV* pDev = pXfer->pOEMDev;
    SecureZeroMemory(pDev->szTDUserName, sizeof(pDev->szTDUserName));
    SecureZeroMemory(pDev->szTDUserKey, sizeof(pDev->szTDUserKey));
    SecureZeroMemory(pDev->szTDSectionKey, sizeof(pDev->szTDSectionKey));
    // The data points at this devmode and holds no copy, so the fields cleared above are also
    // empty in what is serialized later.
    pData->pDevmode = pDev;

    for (DWORD i = 0; i < INTERSHEET_LISTS; i++) {
        // The lists are numbered from 1 but stored from 0: pInterSheet[0] holds list 1. On a
        // failure the lists already read stay in pData, which the caller deletes.
        pData->pInterSheet[i] = ReadInterSheetList(g_VendorName, pXfer->szPrinter, pXfer->szDriver, i + 1);
        if (!pData->pInterSheet[i])
            return ZAZODOV_ERR_NOMEMORY;
        GetPerPageListDefault(pData->pInterSheet[i], i + 1);
    }
    DWORD dwResult = ReadFormRows(pXfer, pData);
    if (dwResult != ZAZODOV_OK)
        return dwResult;
    pData->nPublicWMarks = ReadPublicWMarkList(pXfer->hPrinter, &pData->pPublicWMarks);
    pData->nPrivateWMarks =
        ReadPrivateWMarkList(g_VendorName, pXfer->szPrinter, pXfer->szDriver, &pData->pPrivateWMarks);
    // The order list is read after both watermark lists because it takes their records and counts
    // as input.
    pData->nWMarkOrder = ReadWMarkOrderList(g_VendorName, pXfer->szPrinter, pXfer->szDriver, pData->nPublicWMarks,
                                            pData->pPublicWMarks, pData->nPrivateWMarks, pData->pPrivateWMarks,
                                            &pData->pWMarkOrder);
    ReadRGBSourceProfList(pXfer->hPrinter, &pData->pRGBSourceProfs, &pData->nRGBSourceProfs);
    ReadSimulationProfList(pXfer->hPrinter, &pData->pSimulationProfs, &pData->nSimulationProfs);
    ReadDestinationProfList(pXfer->hPrinter, &pData->pDestinationProfs, &pData->nDestinationProfs);
    // A failure here ends the export before a settings document exists, so no file is written.
    if (ReadDevOption(pXfer->hPrinter, &pData->DevOption) != ZAZODOV_OK)
        return ZAZODOV_ERR_GETDEVOPTION;
    ReadCustomPaperData(pXfer->hPrinter, &pData->CustomPaper);
    return ZAZODOV_OK;
}

/***********************************************************************
 *      ZAZODOV_SettingExport (exported)
 *
 * Writes the printer's devmode, the user's per-page lists, overlay forms,
 * watermark lists and profiles, the device options and the custom papers
 * to a settings file. A path that does not fit MAX_PATH is refused.
 */
extern "C" DWORD WINAPI ZAZODOV_SettingExport(const char* pszPrinter, const char* pszPath)
{
    WCHAR szPath[MAX_PATH];
    XFERPRINTER xfer;
    // From here each step runs only while dwResult is ZAZODOV_OK, so the first failure's code is
    // returned and every path reaches the cleanup at the end.
    DWORD dwResult = OpenXferPrinter(pszPrinter, XFER_DEFAULT_ACCESS, &xfer);
    SETTINGSDATA* pData = NULL;
    SETTINGSDOC* pDoc = NULL;
    if (dwResult == ZAZODOV_OK && !ConvZazodovArg(pszPath, szPath))
        dwResult = ZAZODOV_ERR_WRITEFILE;
    if (dwResult == ZAZODOV_OK && !(pData = NewEasySetData()))
        dwResult = ZAZODOV_ERR_NOMEMORY;
    if (dwResult == ZAZODOV_OK)
        dwResult = ReadPrinterSettings(&xfer, pData);
    if (dwResult == ZAZODOV_OK && !(pDoc = NewSettingDoc()))
        dwResult = ZAZODOV_ERR_NOMEMORY;
    // The save runs only after the whole data was serialized; either failure gives the same code.
    if (dwResult == ZAZODOV_OK &&
        (!SerializeSettingsFile(SETTINGS_WRITE, pDoc, pData) || !SaveSettingDocFile(pDoc, szPath)))
        dwResult = ZAZODOV_ERR_WRITEFILE;
    // pDoc and pData are still NULL here when an earlier step failed, for example when the printer
    // could not be opened.
    FreeSettingDoc(pDoc);
    DeleteEasySetData(pData);
    CloseXferPrinter(&xfer);
    return dwResult;
}
