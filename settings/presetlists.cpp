// The preset context lists of a sheet: loaded when a document page opens,
// written back at Apply, replaced when a preset is applied, released when
// the sheet closes.
#include "settings/presetlists.h"

#include <string.h>

#include "core/core.h"
#include "core/devmode/perpagelist.h"
#include "device/authreg.h"
#include "base/base.h"
#include "lists/formlists.h"
#include "settings/settings.h"
#include "settings/settingsxfer.h"

// The names every store is keyed by.
struct SHEETNAMES {
    HANDLE hPrinter;
    WCHAR szPrinter[MAX_PATH];
    WCHAR szDriver[MAX_PATH];
};
static BOOL GetSheetNames(const PAGECTX* pCtx, SHEETNAMES* pNames)
{
    pNames->hPrinter = GetCtxPrinterHandle(pCtx);
    return pNames->hPrinter != INVALID_HANDLE_VALUE && GetPrnName(pNames->hPrinter, pNames->szPrinter, MAX_PATH) &&
           GetPrnDriverName(pNames->hPrinter, pNames->szDriver, MAX_PATH);
}

// A LocalAlloc buffer of nCap records holding at most nCap of the source's.
static void* CopyBounded(const void* pRows, DWORD nRows, DWORD nCap, DWORD cbRow, DWORD* pnCopied)
{
    BYTE* p = (BYTE*)LocalAlloc(LPTR, (SIZE_T)nCap * cbRow);
    DWORD n = nRows < nCap ? nRows : nCap;
    if (p && pRows && n)
        memcpy(p, pRows, (SIZE_T)n * cbRow);
    *pnCopied = p && pRows ? n : 0;
    return p;
}

/***********************************************************************
 *      LoadSheetPresetLists
 *
 * Loads every list that is still absent.
 */
void LoadSheetPresetLists(const PAGECTX* pCtx)
{
    PAGEDATA* pPage = GetCtxPageData(pCtx);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    SHEETNAMES names;
    if (!pPage || !pLists || !GetSheetNames(pCtx, &names))
        return;
    if (!pPage->pOvlFormList)
        pPage->pOvlFormList = IsSoftOverlayModel()
                                  ? (void*)LoadFormFileList(g_VendorName, names.szPrinter, names.szDriver)
                                  : (void*)LoadPrnFormList(g_VendorName, names.szPrinter, names.szDriver);
    if (!pLists->pPublicWMarks) {
        WMINFO* pRead = NULL;
        DWORD n = ReadPublicWMarkList(names.hPrinter, &pRead);
        pLists->pPublicWMarks =
            (WMINFO*)CopyBounded(pRead, n, SHEET_PUBLIC_WMARKS, sizeof(WMINFO), &pLists->nPublicWMarks);
        FreeLocalIfSet(pRead);
        for (DWORD i = 0; i < pLists->nPublicWMarks; i++)
            ValidateWMarkFaceName(&pLists->pPublicWMarks[i]);
    }
    if (!pLists->pPrivateWMarks) {
        WMINFO* pRead = NULL;
        DWORD n = ReadPrivateWMarkList(g_VendorName, names.szPrinter, names.szDriver, &pRead);
        pLists->pPrivateWMarks =
            (WMINFO*)CopyBounded(pRead, n, SHEET_PRIVATE_WMARKS, sizeof(WMINFO), &pLists->nPrivateWMarks);
        FreeLocalIfSet(pRead);
        for (DWORD i = 0; i < pLists->nPrivateWMarks; i++)
            ValidateWMarkFaceName(&pLists->pPrivateWMarks[i]);
    }
    if (!pLists->pWMarkOrder) {
        WMORDER* pRead = NULL;
        DWORD n = ReadWMarkOrderList(g_VendorName, names.szPrinter, names.szDriver, pLists->nPublicWMarks,
                                     pLists->pPublicWMarks, pLists->nPrivateWMarks, pLists->pPrivateWMarks, &pRead);
        pLists->pWMarkOrder =
            (WMORDER*)CopyBounded(pRead, n, SHEET_WMARK_ORDER, sizeof(WMORDER), &pLists->nWMarkOrder);
        FreeLocalIfSet(pRead);
    }
    for (DWORD i = 0; i < INTERSHEET_LISTS; i++)
        if (!pLists->pInterSheet[i] &&
            (pLists->pInterSheet[i] = ReadInterSheetList(g_VendorName, names.szPrinter, names.szDriver, i + 1)))
            GetPerPageListDefault(pLists->pInterSheet[i], i + 1);
    if (!pLists->pRGBSourceProfs)
        ReadRGBSourceProfList(names.hPrinter, &pLists->pRGBSourceProfs, &pLists->nRGBSourceProfs);
    if (!pLists->pSimulationProfs)
        ReadSimulationProfList(names.hPrinter, &pLists->pSimulationProfs, &pLists->nSimulationProfs);
    if (!pLists->pDestinationProfs)
        ReadDestinationProfList(names.hPrinter, &pLists->pDestinationProfs, &pLists->nDestinationProfs);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pLists->bAuthLoaded && pDev) {
        LoadAuthRegInfo(names.hPrinter, g_VendorName, pDev);
        pLists->bAuthLoaded = 1;
    }
}

/***********************************************************************
 *      SaveSheetPresetLists
 *
 * Writes every list the sheet holds back to its store. A user's document
 * sheet of a printer connection does not write the printer's public list.
 */
void SaveSheetPresetLists(const PAGECTX* pCtx)
{
    PAGEDATA* pPage = GetCtxPageData(pCtx);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    SHEETNAMES names;
    if (!pPage || !pLists || !GetSheetNames(pCtx, &names))
        return;
    if (pPage->pOvlFormList) {
        if (IsSoftOverlayModel())
            SaveFormFileList((FORMFILELIST*)pPage->pOvlFormList);
        else
            SavePrnFormList((PRNFORMLIST*)pPage->pOvlFormList);
    }
    if (pLists->pPublicWMarks && !(IsCtxUserDocument(pCtx) && IsPrinterKeyAbsent(names.hPrinter)))
        WritePublicWMarkList(names.szPrinter, pLists->pPublicWMarks, pLists->nPublicWMarks);
    if (pLists->pPrivateWMarks)
        WritePrivateWMarkList(g_VendorName, names.szPrinter, names.szDriver, pLists->pPrivateWMarks,
                              pLists->nPrivateWMarks);
    if (pLists->pWMarkOrder)
        WriteWMarkOrderList(g_VendorName, names.szPrinter, names.szDriver, pLists->pWMarkOrder, pLists->nWMarkOrder);
    for (DWORD i = 0; i < INTERSHEET_LISTS; i++)
        if (pLists->pInterSheet[i])
            WriteInterSheetList(g_VendorName, names.szPrinter, names.szDriver, i + 1, pLists->pInterSheet[i]);
    if (pLists->pRGBSourceProfs)
        WriteRGBSourceProfList(names.hPrinter, pLists->pRGBSourceProfs, pLists->nRGBSourceProfs);
    if (pLists->pSimulationProfs)
        WriteSimulationProfList(names.hPrinter, pLists->pSimulationProfs, pLists->nSimulationProfs);
    if (pLists->pDestinationProfs)
        WriteDestinationProfList(names.hPrinter, pLists->pDestinationProfs, pLists->nDestinationProfs);
    if (OEMDEV* pDev = GetCtxOEMDev(pCtx))
        SaveAuthRegInfo(names.hPrinter, g_VendorName, pDev);
}

void FreeSheetPresetLists(const PAGECTX* pCtx)
{
    PAGEDATA* pPage = GetCtxPageData(pCtx);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    if (!pPage || !pLists)
        return;
    if (pPage->pOvlFormList) {
        if (IsSoftOverlayModel())
            FreeFormFileList((FORMFILELIST*)pPage->pOvlFormList);
        else
            FreePrnFormList((PRNFORMLIST*)pPage->pOvlFormList);
        pPage->pOvlFormList = NULL;
    }
    FreeLocalIfSet(pLists->pPublicWMarks);
    FreeLocalIfSet(pLists->pPrivateWMarks);
    FreeLocalIfSet(pLists->pWMarkOrder);
    for (INTERSHEETLIST*& p : pLists->pInterSheet) {
        FreeInterSheetList(p);
        p = NULL;
    }
    FreeLocalIfSet(pLists->pRGBSourceProfs);
    FreeLocalIfSet(pLists->pSimulationProfs);
    FreeLocalIfSet(pLists->pDestinationProfs);
    DWORD bAuth = pLists->bAuthLoaded;
    ZeroMemory(pLists, sizeof(*pLists));
    pLists->bAuthLoaded = bAuth;
}

/***********************************************************************
 *      ApplyPresetInterSheets
 */
void ApplyPresetInterSheets(const PAGECTX* pCtx, INTERSHEETLIST* const* ppLists)
{
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    if (!pLists || !ppLists)
        return;
    for (DWORD i = 0; i < INTERSHEET_LISTS; i++) {
        if (!ppLists[i])
            continue;
        INTERSHEETLIST* pCopy = CopyInterSheetList(ppLists[i]);
        if (!pCopy)
            continue;   // the sheet keeps its own list
        FreeInterSheetList(pLists->pInterSheet[i]);
        pLists->pInterSheet[i] = pCopy;
    }
}

/***********************************************************************
 *      ApplyPresetForms
 */
void ApplyPresetForms(const PAGECTX* pCtx, const SETTINGSFORMROW* pRows, DWORD nRows)
{
    PAGEDATA* pPage = GetCtxPageData(pCtx);
    if (!pPage || !pPage->pOvlFormList)
        return;
    if (IsSoftOverlayModel()) {
        FORMFILELIST* pList = (FORMFILELIST*)pPage->pOvlFormList;
        while (FORMFILENODE* p = GetFormFileListHead(pList))
            RemoveFormFileNode(pList, p);
        for (DWORD i = 0; pRows && i < nRows; i++) {
            WCHAR szPath[FORMROW_PATH_LEN];
            lstrcpynW(szPath, pRows[i].szPath, FORMROW_PATH_LEN);
            if (szPath[0])
                AddFormFileNode(pList, szPath);
        }
        return;
    }
    PRNFORMLIST* pList = (PRNFORMLIST*)pPage->pOvlFormList;
    while (PRNFORMNODE* p = GetPrnFormListHead(pList))
        RemovePrnFormNode(pList, p);
    for (DWORD i = 0; pRows && i < nRows; i++) {
        char szFname[FORMROW_FNAME_LEN];
        lstrcpynA(szFname, pRows[i].Prn.szFname, FORMROW_FNAME_LEN);
        PRNFORMNODE* p = szFname[0] ? AddPrnFormNode(pList, szFname, pRows[i].Prn.dwLocation) : NULL;
        if (!p)
            continue;
        lstrcpynA(p->szFormName, pRows[i].Prn.szFormName, PRNFORM_NAME_LEN);
        p->bRegistered = 1;
    }
}

// The preset's rows into the sheet's buffer of nCap rows, faces validated.
static void ReplaceWMarkRows(WMINFO* pBuf, DWORD* pnCount, DWORD nCap, const WMINFO* pRows, DWORD nRows)
{
    if (!pBuf)
        return;
    DWORD n = pRows ? (nRows < nCap ? nRows : nCap) : 0;
    ZeroMemory(pBuf, (SIZE_T)nCap * sizeof(WMINFO));
    if (n)
        memcpy(pBuf, pRows, (SIZE_T)n * sizeof(WMINFO));
    for (DWORD i = 0; i < n; i++)
        ValidateWMarkFaceName(&pBuf[i]);
    *pnCount = n;
}

void ApplyPresetPublicWMarks(const PAGECTX* pCtx, const WMINFO* pRows, DWORD nRows)
{
    if (PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx))
        ReplaceWMarkRows(pLists->pPublicWMarks, &pLists->nPublicWMarks, SHEET_PUBLIC_WMARKS, pRows, nRows);
}

void ApplyPresetPrivateWMarks(const PAGECTX* pCtx, const WMINFO* pRows, DWORD nRows)
{
    if (PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx))
        ReplaceWMarkRows(pLists->pPrivateWMarks, &pLists->nPrivateWMarks, SHEET_PRIVATE_WMARKS, pRows, nRows);
}

static BOOL HasTitle(const WMINFO* pList, DWORD n, const WCHAR* pszName)
{
    for (DWORD i = 0; pList && i < n; i++)
        if (!wcsncmp(pList[i].szWmkTitle, pszName, WM_TITLE_LEN))
            return TRUE;
    return FALSE;
}

static BOOL IsOrdered(const WMORDER* pOrder, DWORD n, DWORD bPublic, const WCHAR* pszName)
{
    for (DWORD i = 0; i < n; i++)
        if ((pOrder[i].bPublic != 0) == (bPublic != 0) && !wcsncmp(pOrder[i].szName, pszName, WM_TITLE_LEN))
            return TRUE;
    return FALSE;
}

/***********************************************************************
 *      ApplyPresetWMarkOrder
 *
 * The preset's order rows that name a watermark of the sheet's lists, then
 * every watermark no row names, public before private; at most the rows
 * the sheet's order holds.
 */
void ApplyPresetWMarkOrder(const PAGECTX* pCtx, const WMORDER* pRows, DWORD nRows)
{
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    if (!pLists || !pLists->pWMarkOrder)
        return;
    WMORDER* pOrder = pLists->pWMarkOrder;
    DWORD n = 0;
    ZeroMemory(pOrder, SHEET_WMARK_ORDER * sizeof(WMORDER));
    for (DWORD i = 0; pRows && i < nRows && n < SHEET_WMARK_ORDER; i++) {
        WCHAR szName[WM_TITLE_LEN];
        lstrcpynW(szName, pRows[i].szName, WM_TITLE_LEN);
        BOOL bFound = pRows[i].bPublic ? HasTitle(pLists->pPublicWMarks, pLists->nPublicWMarks, szName)
                                       : HasTitle(pLists->pPrivateWMarks, pLists->nPrivateWMarks, szName);
        if (bFound && !IsOrdered(pOrder, n, pRows[i].bPublic, szName)) {
            pOrder[n].bPublic = pRows[i].bPublic ? 1 : 0;
            lstrcpynW(pOrder[n].szName, szName, WM_TITLE_LEN);
            n++;
        }
    }
    for (int pass = 1; pass >= 0; pass--) {
        const WMINFO* pList = pass ? pLists->pPublicWMarks : pLists->pPrivateWMarks;
        DWORD nList = pass ? pLists->nPublicWMarks : pLists->nPrivateWMarks;
        for (DWORD i = 0; pList && i < nList && n < SHEET_WMARK_ORDER; i++) {
            if (IsOrdered(pOrder, n, (DWORD)pass, pList[i].szWmkTitle))
                continue;
            pOrder[n].bPublic = (DWORD)pass;
            lstrcpynW(pOrder[n].szName, pList[i].szWmkTitle, WM_TITLE_LEN);
            n++;
        }
    }
    pLists->nWMarkOrder = n;
}
