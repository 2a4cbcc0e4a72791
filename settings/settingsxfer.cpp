// What the settings export and import functions share: the printer session
// of one call and the lists that travel between a printer and a file.
#include "settings/settingsxfer.h"

#include <winspool.h>
#include <string.h>

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/devmode/perpagelist.h"
#include "base/base.h"
#include "lists/formlists.h"

/***********************************************************************
 *      OpenXferPrinter
 *
 * Opens the printer named by an 8-bit argument, with full access first
 * when asked and default access after, and reads its names and devmode.
 */
DWORD OpenXferPrinter(const char* pszPrinterA, DWORD dwAccess, XFERPRINTER* pXfer)
{
    ZeroMemory(pXfer, sizeof(*pXfer));
    if (!ConvZazodovArg(pszPrinterA, pXfer->szPrinter))
        return ZAZODOV_ERR_OPENPRINTER;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    const XFERSPOOLERSEAM* pSpooler = GetXferSpooler();
    if (dwAccess != XFER_DEFAULT_ACCESS && pSpooler->pfnOpenPrinter(pXfer->szPrinter, &pXfer->hPrinter, &pd)) {
        pXfer->bAllAccess = TRUE;
    } else if (dwAccess == XFER_ALL_ACCESS_ONLY ||
               !pSpooler->pfnOpenPrinter(pXfer->szPrinter, &pXfer->hPrinter, NULL)) {
        pXfer->hPrinter = NULL;
        return ZAZODOV_ERR_OPENPRINTER;
    }
    if (!GetPrnDriverName(pXfer->hPrinter, pXfer->szDriver, MAX_PATH))
        return ZAZODOV_ERR_OPENPRINTER;
    return ReadPrinterDevMode(pXfer->hPrinter, pXfer->szPrinter, &pXfer->pDevMode, &pXfer->pOEMDev);
}

// The devmode may hold the user's login: it is wiped before it is freed.
void CloseXferPrinter(XFERPRINTER* pXfer)
{
    if (pXfer->pDevMode)
        SecureZeroMemory(pXfer->pDevMode, DevModeBytes(pXfer->pDevMode));
    FreeMemSettings(pXfer->pDevMode);
    if (pXfer->hPrinter)
        ClosePrinter(pXfer->hPrinter);
    ZeroMemory(pXfer, sizeof(*pXfer));
}

BOOL IsSoftOverlayModel(void)
{
    return g_CapsBlock && g_CapsBlock->Overlay_DlgType != 0;
}

/***********************************************************************
 *      CredentialFields
 *
 * The authentication area of a private devmode: every field that holds a
 * user's name for a login, a password or the middle-server login.
 */
struct CREDFIELD {
    DWORD dwOffset;
    DWORD cbSize;
};
#define CRED_FIELD(f) {offsetof(OEMDEV, f), sizeof(((OEMDEV*)0)->f)}
static const CREDFIELD kCredFields[] = {
    CRED_FIELD(bySecPassword),         CRED_FIELD(nSecPasswordLen),
    CRED_FIELD(szTDUserName),          CRED_FIELD(szTDUserKey),
    CRED_FIELD(szTDSectionName),       CRED_FIELD(szTDSectionKey),
    CRED_FIELD(byExpenseCodePassword), CRED_FIELD(nExpenseCodePasswordLen),
    CRED_FIELD(szRecipientUserName),   CRED_FIELD(byRecipientPassword),
    CRED_FIELD(nRecipientPasswordLen), CRED_FIELD(szDepartmentName),
    CRED_FIELD(byDepartmentPassword),  CRED_FIELD(nDepartmentPasswordLen),
    CRED_FIELD(szInitDeptPassword),    CRED_FIELD(dwMSRevision),
    CRED_FIELD(szMSSettingName),       CRED_FIELD(wMSFieldCount),
    CRED_FIELD(MSFields),              CRED_FIELD(szMSTrailer),
};
#undef CRED_FIELD

void ClearOEMDevCredentials(OEMDEV* pDev)
{
    for (const CREDFIELD& f : kCredFields)
        SecureZeroMemory((BYTE*)pDev + f.dwOffset, f.cbSize);
}

void CopyOEMDevCredentials(OEMDEV* pDst, const OEMDEV* pSrc)
{
    for (const CREDFIELD& f : kCredFields)
        memcpy((BYTE*)pDst + f.dwOffset, (const BYTE*)pSrc + f.dwOffset, f.cbSize);
}

/***********************************************************************
 *      ApplyImportDMChecks
 *
 * The devmode correction rules that need no property sheet, run on a
 * devmode read from a file before anything stores it.
 */
void ApplyImportDMChecks(OEMDEV* pDev)
{
    DMCheckBindEdge(pDev);
    DMCheckPageLayout(pDev);
    DMCheckStapleMode(pDev);
    DMCheckPunchNum(pDev);
    DMCheckBookletOrder(pDev);
    DMCheckLayoutMode(pDev);
}

// A settings file of this driver has some two dozen sections; one of a
// later version may add a few. A file with more is not a settings file, and
// every lookup by section name would walk them all.
constexpr DWORD SETTINGS_FILE_MAX_SECTIONS = 256;

/***********************************************************************
 *      HasSoundSections
 *
 * TRUE when the document holds at most SETTINGS_FILE_MAX_SECTIONS
 * sections and none twice (which of two would be meant is unknown). The
 * count is bounded first, so the comparison of names stays small.
 */
BOOL HasSoundSections(const SETTINGSDOC* pDoc)
{
    DWORD n = 0;
    for (const SETTINGSSECTION* p = pDoc->pFirst; p; p = p->pNext)
        if (++n > SETTINGS_FILE_MAX_SECTIONS)
            return FALSE;
    for (const SETTINGSSECTION* p = pDoc->pFirst; p; p = p->pNext)
        for (const SETTINGSSECTION* q = p->pNext; q; q = q->pNext)
            if (!lstrcmpW(p->pszName, q->pszName))
                return FALSE;
    return TRUE;
}

/***********************************************************************
 *      IsSettingsFileWhole
 *
 * A settings file for import must be whole: every key this driver writes
 * for what the file was read into present, so a file cut anywhere, or a
 * list whose count names more records than it carries, is refused instead
 * of being taken in part. The private devmode section may lack keys: those
 * fields keep the printer's current values.
 */
BOOL IsSettingsFileWhole(const SETTINGSDOC* pDoc, SETTINGSDATA* pData)
{
    SETTINGSDOC* pExpect = NewSettingDoc();
    BOOL bWhole = pExpect && SerializeSettingsFile(SETTINGS_WRITE, pExpect, pData);
    for (const SETTINGSSECTION* p = pExpect ? pExpect->pFirst : NULL; bWhole && p; p = p->pNext) {
        if (!lstrcmpW(p->pszName, L"OEMDEV"))
            continue;
        for (const SETTINGSLINE* l = p->pFirst; bWhole && l; l = l->pNext)
            if (l->dwKind == SLK_KEY && !HasSettingValue(pDoc, p->pszName, l->pszKey))
                bWhole = FALSE;
    }
    FreeSettingDoc(pExpect);
    return bWhole;
}

/***********************************************************************
 *      LoadSettingsFileData
 *
 * Loads and reads a whole settings file into pData (whose devmode and
 * printer blocks hold what the file is read over), then checks its header.
 * Nothing is written anywhere.
 */
DWORD LoadSettingsFileData(const WCHAR* pszPath, HANDLE hPrinter, SETTINGSDATA* pData, SETTINGSDOC** ppDoc)
{
    if (ppDoc)
        *ppDoc = NULL;
    SETTINGSDOC* pDoc = LoadSettingDocFile(pszPath);
    if (!pDoc)
        return GetLastError() == ERROR_NOT_ENOUGH_MEMORY ? ZAZODOV_ERR_NOMEMORY : ZAZODOV_ERR_READFILE;
    DWORD dwResult = ZAZODOV_OK;
    if (!HasSoundSections(pDoc) || !SerializeSettingsFile(SETTINGS_READ, pDoc, pData))
        dwResult = ZAZODOV_ERR_READFILE;
    else if ((dwResult = CheckSettingsFileHead(&pData->head, hPrinter)) == ZAZODOV_OK &&
             !IsSettingsFileWhole(pDoc, pData))
        dwResult = ZAZODOV_ERR_READFILE;
    if (dwResult == ZAZODOV_OK && ppDoc)
        *ppDoc = pDoc;
    else
        FreeSettingDoc(pDoc);
    return dwResult;
}
