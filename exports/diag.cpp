// Reports what start-up found.
#include "exports/diag.h"
#include "core/core.h"
#include "core/defdevmode.h"
#include "framework/framework.h"
#include "core/devoptionlist.h"
#include "settings/settings.h"

extern "C" BOOL WINAPI Diag_GetStartupInfo(WUDXSTARTUPINFO* pInfo)
{
    if (!pInfo || pInfo->cbSize != sizeof(WUDXSTARTUPINFO))
        return FALSE;
    pInfo->bImageLibrary = GetImgResInst() != NULL;
    pInfo->bTemplateLibrary = GetDlgResInst() != NULL;
    pInfo->bDeviceDataLibrary = g_DDProcInst != NULL;
    pInfo->dwBoundMask = 0;
    FARPROC* pEntries = (FARPROC*)&g_DDProcFuncs;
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
