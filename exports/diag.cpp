// Reports what start-up found.
#include "core/model/disptables.h"
#include "exports/diag.h"
#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "framework/framework.h"
#include "core/model/devoptionlist.h"
#include "settings/settings.h"
#include "pages/quality/colorpanes.h"
#include "pages/watermark/copyprotect.h"
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/wodialogs.h"
#include "lists/formlists.h"
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/wodialogs.h"

extern "C" BOOL WINAPI Diag_GetStartupInfo(WUDXSTARTUPINFO* pInfo)
{
    if (!pInfo || pInfo->cbSize != sizeof(WUDXSTARTUPINFO))
        return FALSE;
    pInfo->bImageLibrary = GetImgResInst() != NULL;
    pInfo->bTemplateLibrary = GetDlgResInst() != NULL;
    pInfo->bDeviceDataLibrary = GetDDProcInst() != NULL;
    pInfo->dwBoundMask = 0;
    const FARPROC* pEntries = (const FARPROC*)&DDProcs();
    for (int i = 0; i < DDPROC_COUNT; i++)
        if (pEntries[i])
            pInfo->dwBoundMask |= 1u << i;
    pInfo->bCapsBlock = g_CapsBlock != NULL;
    pInfo->dwConstraintCount = g_CstHeader.dwRecCount;
    pInfo->bMessageBlocks = TRUE;
    for (int i = 0; i < MSGBLOCK_COUNT; i++)
        if (!GetMessageBlockHandle((MSGBLOCK)i))
            pInfo->bMessageBlocks = FALSE;
    pInfo->bHintLists = HintListsAllocated();
    lstrcpynW(pInfo->szBasicVersion, g_BasicVersion, 32);
    lstrcpynW(pInfo->szUISetupVersion, g_UISetupVersion, 32);
    lstrcpynW(pInfo->szLocalizeVersion, g_LocalizeVersion, 32);
    lstrcpynW(pInfo->szDriverVersion, g_DriverVersion, 32);
    lstrcpynW(pInfo->szCmdVersion, g_CmdVersion, 32);
    lstrcpynW(pInfo->szCstVersion, g_CstVersion, 32);
    pInfo->dwSwitchesOn = 0;
    if (g_CapsBlock) {
        const DWORD* pSwitches = (const DWORD*)g_CapsBlock;
        for (int i = 0; i < CAPS_SWITCH_COUNT; i++)
            pInfo->dwSwitchesOn += pSwitches[i] != 0;
    }
    return TRUE;
}

static int CaptureMessageBox(void* pContext, HWND, const WCHAR* pszText, const WCHAR* pszCaption, UINT uFlags)
{
    WUDXMSGBOXINFO* pInfo = (WUDXMSGBOXINFO*)pContext;
    lstrcpynW(pInfo->szCaption, pszCaption, ARRAYSIZE(pInfo->szCaption));
    lstrcpynW(pInfo->szText, pszText, ARRAYSIZE(pInfo->szText));
    pInfo->uFlags = uFlags;
    return IDOK;
}

extern "C" BOOL WINAPI Diag_RenderMessageBox(int nCaption, int nText, int nDetail, UINT uFlags,
                                             int n1, int n2, WUDXMSGBOXINFO* pInfo)
{
    if (!pInfo || pInfo->cbSize != sizeof(WUDXMSGBOXINFO))
        return FALSE;
    pInfo->szCaption[0] = pInfo->szText[0] = 0;
    SetMessageBoxSeam(CaptureMessageBox, pInfo);
    ShowMessageStrBox(NULL, nCaption, nText, nDetail, uFlags, n1, n2);
    SetMessageBoxSeam(NULL, NULL);
    return TRUE;
}

// Counts the bytes of the lines and copies them while they fit.
struct DUMPTEXT {
    char* pOut;
    DWORD cbOut;
    DWORD cbNeeded;   // without the final NUL
};

static void AppendDumpLine(const char* pszLine, void* pParam)
{
    DUMPTEXT* t = (DUMPTEXT*)pParam;
    DWORD n = (DWORD)lstrlenA(pszLine);
    if (t->pOut && t->cbNeeded + n + 1 < t->cbOut) {
        CopyMemory(t->pOut + t->cbNeeded, pszLine, n);
        t->pOut[t->cbNeeded + n] = '\n';
    }
    t->cbNeeded += n + 1;
}

extern "C" DWORD WINAPI Diag_DumpDefaultDevmode(char* pBuffer, DWORD cbBuffer)
{
    DUMPTEXT t = {pBuffer, cbBuffer, 0};
    DumpOEMDev(&g_DefaultOEMDev, AppendDumpLine, &t);
    if (pBuffer && cbBuffer)
        pBuffer[t.cbNeeded < cbBuffer ? t.cbNeeded : 0] = 0;
    return t.cbNeeded + 1;
}

// A given private devmode as the same lines; 0 when there is none.
extern "C" DWORD WINAPI Diag_DumpOEMDev(const void* poem, char* pBuffer, DWORD cbBuffer)
{
    if (!poem)
        return 0;
    DUMPTEXT t = {pBuffer, cbBuffer, 0};
    DumpOEMDev((const OEMDEV*)poem, AppendDumpLine, &t);
    if (pBuffer && cbBuffer)
        pBuffer[t.cbNeeded < cbBuffer ? t.cbNeeded : 0] = 0;
    return t.cbNeeded + 1;
}

// A copy of the default private devmode for a host that has none of its own;
// FALSE when the buffer cannot hold it.
extern "C" BOOL WINAPI Diag_GetDefaultOEMDev(void* pBuffer, DWORD cbBuffer)
{
    if (!pBuffer || cbBuffer < sizeof(OEMDEV))
        return FALSE;
    CopyMemory(pBuffer, &g_DefaultOEMDev, sizeof(OEMDEV));
    return TRUE;
}

/***********************************************************************
 *  Diag_WriteSettingsText
 *
 * Writes the settings file of a job (the given private devmode, or the
 * default one) for the printer: the header for this driver, the devmode,
 * the printer's default device options and no lists. TRUE when the file
 * was written.
 */
extern "C" BOOL WINAPI Diag_WriteSettingsText(HANDLE hPrinter, const void* poem, const WCHAR* pszPath)
{
    if (!pszPath)
        return FALSE;
    OEMDEV* pDev = (OEMDEV*)LocalAlloc(LPTR, sizeof(OEMDEV));
    SETTINGSDATA* pData = NewEasySetData();
    SETTINGSDOC* pDoc = NewSettingDoc();
    BOOL bOk = FALSE;
    if (pDev && pData && pDoc) {
        CopyMemory(pDev, poem ? poem : &g_DefaultOEMDev, sizeof(OEMDEV));
        FillEasySetHeadDriver(&pData->head, hPrinter);
        lstrcpynW(pData->head.szName, L"Default", EASYSET_NAME_LEN);
        pData->pDevmode = pDev;
        pData->DevOption = g_DefaultDevOption;
        bOk = SerializeSettingsFile(SETTINGS_WRITE, pDoc, pData) && SaveSettingDocFile(pDoc, pszPath);
    }
    FreeSettingDoc(pDoc);
    DeleteEasySetData(pData);
    if (pDev)
        LocalFree(pDev);
    return bOk;
}

// Every page and dialog table, for finding a template's table by its id.
static DISPSTRREC* const s_DiagDispTables[] = {
    g_DispSaveEasySet, g_DispEditEasySet, g_DispEasySetOpt, g_DispImportEasySet, g_DispExportEasySet,
    g_DispPropBasic, g_DispUserPaper, g_DispMediaTypeAuto, g_DispMediaType, g_DispUserSetting,
    g_DispAuthenticationSetting, g_DispAuthenticationSVSetting, g_DispInterimAuthenticSetting, g_DispPropLayout,
    g_DispSetNupStyle, g_DispSetBookletStyle, g_DispSetBindShift, g_DispSetImgShiftPrn, g_DispPrintPosition,
    g_DispPropFinisher, g_DispPerfectBinding, g_DispTABImageShift, g_DispPropCoverPage, g_DispPerPageSetting,
    g_DispPerPageListName, g_DispPerPagePunch, g_DispPerPageStaple, g_DispTabPaperSettings, g_DispTabTextDetails,
    g_DispPropWatermarksForms, g_DispHeaderFooter1, g_DispHeaderFooter2, g_DispHeaderFooterEdit,
    g_DispNumberingEdit, g_DispCopyProtect, g_DispCopyProtectEdit, g_DispCopyProtectEditT3, g_DispCreateOvlForm,
    g_DispImportOvlForm, g_DispManageOvlForm, g_DispOverlayInfo, g_DispWatermark, g_DispDateTimeFormat,
    g_DispDateTimePageEdit, g_DispCPECPColorSetting, g_DispCPESSColorSetting, g_DispDistributionNumEdit,
    g_DispPropQuality, g_DispColorAdjust, g_DispColorAdjustT1, g_DispICM, g_DispColorSetting, g_DispManageProfile,
    g_DispFontSetting, g_DispPropOther, g_DispVersionInfo, g_DispPropInitialize, g_DispUserAuthenticationSetting,
    g_DispAccountTrackSetting, g_DispEmailAddressSetting, g_DispPropConfigure, g_DispPaperSourceTraySetting,
    g_DispAcquisitionSetting, g_DispPropSettings, g_DispCustomPaper,
};

/***********************************************************************
 *  Diag_ShowTemplateTexts (exported for the host's pictures)
 *
 * Gives a dialog made from a template the display strings its page or
 * dialog would set: the common table, then the template's own table (the
 * one whose dialog row names the template id). FALSE when it has none.
 */
extern "C" BOOL WINAPI Diag_ShowTemplateTexts(HWND hDlg, DWORD dwTemplateId)
{
    if (!hDlg)
        return FALSE;
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, dwTemplateId, NULL);
    for (const DISPSTRREC* pTable : s_DiagDispTables) {
        if (pTable[0].dwCtlIds[0] != dwTemplateId)
            continue;
        ReplaceDlgDispString(hDlg, pTable);
        return TRUE;
    }
    return FALSE;
}

/***********************************************************************
 *  Diag_OpenColorSettingDlg (exported for the host's pictures)
 *
 * Opens the colour-setting dialog over a document page with the page's
 * context, as the Quality page's detail button does; with bProfiles the
 * profile management dialog instead.
 */
extern "C" INT_PTR WINAPI Diag_OpenColorSettingDlg(HWND hPage, BOOL bProfiles)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    if (!pCtx)
        return -1;
    return bProfiles ? Popup_ManageProfileDlg(hPage, pCtx) : Popup_ColorSettingDlg(hPage, (LPARAM)pCtx);
}

/***********************************************************************
 *  Diag_OpenCopyProtectDlg (exported for the host's pictures)
 *
 * Opens a copy-protect dialog over a document page with the page's
 * context: by its template id the tabbed dialog of the model's type (2124,
 * or with dwType 1 the first type's), the pattern-and-string dialog (198),
 * the pattern and stamp colour dialogs (2090, 2103) or the copy-protect
 * start number dialog (183).
 */
extern "C" INT_PTR WINAPI Diag_OpenCopyProtectDlg(HWND hPage, DWORD dwTemplateId, DWORD dwType)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    if (!pCtx || !g_CapsBlock)
        return -1;
    // The demo printer's port names no address: its device is found as the
    // Device Option page finds it, through the device-data library.
    PAGEDATA* pData = GetCtxPageData(pCtx);
    WCHAR szName[260] = {0};
    if (pData && !pData->szDeviceAddress[0] && DDProcs().DDProc_GetPrinterIPAddress && GetCtxDevOption(pCtx) &&
        GetPrnName(GetCtxPrinterHandle(pCtx), szName, ARRAYSIZE(szName))) {
        char szAddr[64] = {0};
        DWORD dwLen = 0;
        if (DDProcs().DDProc_GetPrinterIPAddress(szName, GetCtxDevOption(pCtx), szAddr, sizeof(szAddr), &dwLen))
            lstrcpynA(pData->szDeviceAddress, szAddr, sizeof(pData->szDeviceAddress));
    }
    DWORD dwModelType = g_CapsBlock->CopyProtect_DlgType;
    if (dwType)
        g_CapsBlock->CopyProtect_DlgType = dwType;
    INT_PTR r = -1;
    switch (dwTemplateId) {
    case 2124: r = Popup_CopyProtectEditDlg(hPage, pCtx); break;
    case 198:
        g_CapsBlock->CopyProtect_DlgType = 3;
        r = Popup_CopyProtectEdit_T3Dlg(hPage, pCtx);
        break;
    case 2090: r = Popup_CPE_CP_ColorSettingDlg(hPage, pCtx); break;
    case 2103: r = Popup_CPE_SS_ColorSettingDlg(hPage, pCtx); break;
    case 183:
        if (pData)
            pData->byDistNumSel = 1;
        r = Popup_DistributionNumEditDlg(hPage, pCtx);
        break;
    }
    g_CapsBlock->CopyProtect_DlgType = dwModelType;
    return r;
}

/***********************************************************************
 *  Diag_OpenDateTimeDlg (exported for the host's pictures)
 *
 * Opens a date/time dialog over a document page with the page's context:
 * 0 the stamp dialog in the model's form, 1 the stamp dialog's short form,
 * 2 the format dialog of the stamp's date and time.
 */
extern "C" INT_PTR WINAPI Diag_OpenDateTimeDlg(HWND hPage, DWORD dwWhich)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    if (!pCtx || dwWhich > 2)
        return -1;
    if (dwWhich == 2) {
        if (PAGEDATA* pData = GetCtxPageData(pCtx))
            pData->nDateTimeTarget = 2;
        return Popup_DateTimeFormatDlg(hPage, pCtx);
    }
    DWORD dwType = g_CapsBlock ? g_CapsBlock->DateTimePage_DlgType : 1;
    if (dwWhich == 1 && g_CapsBlock)
        g_CapsBlock->DateTimePage_DlgType = 2;
    INT_PTR r = Popup_DateTimePageEditDlg(hPage, pCtx);
    if (g_CapsBlock)
        g_CapsBlock->DateTimePage_DlgType = dwType;
    return r;
}

/***********************************************************************
 *  Diag_OpenOverlayDlg (exported for the host's pictures)
 *
 * Opens an overlay dialog over a document page with the page's context:
 * 0 the information dialog of form files with pszFormFile registered and
 * chosen, 1 the information dialog of device forms, 2 and 3 the form
 * management dialog in its two forms (127, 194), the last three over a list
 * of two registered device forms. The model's switches, the sheet's list,
 * its overlay state and the job's devmode are put back afterwards.
 */
extern "C" INT_PTR WINAPI Diag_OpenOverlayDlg(HWND hPage, DWORD dwWhich, const WCHAR* pszFormFile)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OVLSHEETSTATE* pState = GetOvlSheetState(pCtx);
    if (!pData || !pDev || !pState || !g_CapsBlock || dwWhich > 3)
        return -1;
    OEMDEV* pSavedDev = (OEMDEV*)LocalAlloc(LPTR, sizeof(OEMDEV));
    if (!pSavedDev)
        return -1;
    *pSavedDev = *pDev;
    const DWORD dwDlgType = g_CapsBlock->Overlay_DlgType, dwMgrType = g_CapsBlock->PrinterOverlay_MgrType;
    const OVLSHEETSTATE savedState = *pState;
    void* pSavedList = pData->pOvlFormList;
    INT_PTR r = -1;
    if (dwWhich == 0) {
        g_CapsBlock->Overlay_DlgType = 1;
        FORMFILELIST* pList = dwDlgType ? (FORMFILELIST*)pSavedList : NULL;
        FORMFILENODE* pNode = pList && pszFormFile ? AddFormFileNode(pList, pszFormFile) : NULL;
        if (pNode) {
            SHORT nPos = 0;
            for (FORMFILENODE* p = GetFormFileListHead(pList); p && p != pNode; p = p->pNext)
                nPos++;
            pState->pCurOvlForm = pNode;
            pDev->bOverlay = 1;
            pDev->nFormListPos = nPos;
            SaveFormFileList(pList);
            r = Popup_OverlayInfoDlg(hPage, pCtx);
            for (FORMFILENODE* p = GetFormFileListHead(pList); p; p = p->pNext)
                if (p == pNode) {
                    RemoveFormFileNode(pList, pNode);
                    break;
                }
            SaveFormFileList(pList);
        }
    } else {
        g_CapsBlock->Overlay_DlgType = 0;
        g_CapsBlock->PrinterOverlay_MgrType = dwWhich == 3 ? 2 : 1;
        PRNFORMLIST* pForms = (PRNFORMLIST*)LocalAlloc(LPTR, sizeof(PRNFORMLIST));
        if (pForms) {
            static const struct { const char* pszFname; const char* pszName; DWORD dwLocation; } kForms[] = {
                {"LETTER01.TFO", "Letterhead", 1},
                {"MEMO.TFO", "Memo", 0},
            };
            for (const auto& f : kForms)
                if (PRNFORMNODE* p = AddPrnFormNode(pForms, f.pszFname, f.dwLocation)) {
                    lstrcpynA(p->szFormName, f.pszName, PRNFORM_NAME_LEN);
                    p->bRegistered = 1;
                }
            pData->pOvlFormList = pForms;
            pState->pCurOvlForm = GetPrnFormListHead(pForms);
            pDev->bOverlay = 1;
            pDev->nFormListPos = 0;
            r = dwWhich == 1 ? Popup_OverlayInfoDlg(hPage, pCtx) : Popup_ManageOvlFormDlg(hPage, pCtx);
            FreePrnFormList(pForms);
        }
    }
    pData->pOvlFormList = pSavedList;
    *pState = savedState;
    g_CapsBlock->Overlay_DlgType = dwDlgType;
    g_CapsBlock->PrinterOverlay_MgrType = dwMgrType;
    *pDev = *pSavedDev;
    LocalFree(pSavedDev);
    return r;
}

/***********************************************************************
 *  Diag_OpenHeaderFooterDlg (exported for the host's pictures)
 *
 * Opens the header/footer dialog (185) or the numbering dialog (193) over
 * a document page with the page's context, as the watermark page's detail
 * buttons do; -1 for any other template.
 */
extern "C" INT_PTR WINAPI Diag_OpenHeaderFooterDlg(HWND hPage, DWORD dwTemplateId)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    if (!pCtx)
        return -1;
    if (dwTemplateId == 185)
        return Popup_HeaderFooterEditDlg(hPage, pCtx);
    if (dwTemplateId == 193)
        return Popup_NumberingEditDlg(hPage, pCtx);
    return -1;
}

/***********************************************************************
 *  Diag_OpenWatermarkDlg (exported for the host's pictures and the tests)
 *
 * Opens the watermark edit dialog over a document page with the page's
 * context, as the watermark page's edit button does.
 */
extern "C" INT_PTR WINAPI Diag_OpenWatermarkDlg(HWND hPage)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hPage);
    if (!pCtx)
        return -1;
    return Popup_WatermarkDlg(hPage, pCtx);
}
