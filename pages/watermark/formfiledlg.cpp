// The overlay form-file dialog: the system's open or save dialog for form
// files with a hook template that shows the form name of the file under the
// cursor (open) or takes the name of the form to be created (save).
#include "lists/formlists.h"
#include "core/core.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <commdlg.h>

// File-type label and list of the explorer-style common dialog.
constexpr int CDLG_TYPE_LABEL = 1089;   // stc2
constexpr int CDLG_TYPE_LIST = 1136;    // cmb1
constexpr int FORMNAME_MAX_CHARS = 31;

static const DWORD kOpenHelp[] = {IDC_OFF_FORMNAME_LABEL, 4170, IDC_OFF_FORMNAME, 4170, 0, 0};
static const DWORD kSaveHelp[] = {IDC_OFF_FORMNAME_LABEL, 4180, IDC_OFF_FORMNAME, 4180, 0, 0};

static const FORMFILEDLGPARAM* HookParam(HWND hDlg)
{
    const OPENFILENAMEW* pOfn = (const OPENFILENAMEW*)GetWindowLongPtrW(hDlg, DWLP_USER);
    return pOfn ? (const FORMFILEDLGPARAM*)pOfn->lCustData : NULL;
}

// Puts the form-name label and field under the common dialog's file-type
// label and list, in the hook's client coordinates.
static void AlignFormNameControls(HWND hDlg)
{
    HWND hParent = GetParent(hDlg);
    HWND hTypeLabel = GetDlgItem(hParent, CDLG_TYPE_LABEL), hTypeList = GetDlgItem(hParent, CDLG_TYPE_LIST);
    HWND hLabel = GetDlgItem(hDlg, IDC_OFF_FORMNAME_LABEL), hEdit = GetDlgItem(hDlg, IDC_OFF_FORMNAME);
    if (!hTypeLabel || !hTypeList || !hLabel || !hEdit)
        return;
    RECT rcTypeLabel, rcTypeList, rcLabel, rcEdit, rcHolder = {0, 0, 0, 0};
    GetWindowRect(hTypeLabel, &rcTypeLabel);
    GetWindowRect(hTypeList, &rcTypeList);
    MapWindowPoints(NULL, hDlg, (POINT*)&rcTypeLabel, 2);
    MapWindowPoints(NULL, hDlg, (POINT*)&rcTypeList, 2);
    GetDlgItemRectInDlg(hDlg, IDC_OFF_FORMNAME_LABEL, &rcLabel);
    GetDlgItemRectInDlg(hDlg, IDC_OFF_FORMNAME, &rcEdit);
    GetDlgItemRectInDlg(hDlg, IDC_OFF_PLACEHOLDER, &rcHolder);
    LONG dx = rcHolder.left;
    LONG listWidth = rcTypeList.right - rcTypeList.left;
    LONG labelRight = rcTypeList.left - 1 + listWidth / 3;
    MoveWindow(hLabel, rcTypeLabel.left + dx, rcLabel.top, labelRight - rcTypeLabel.left, rcLabel.bottom - rcLabel.top,
               FALSE);
    LONG editLeft = rcTypeList.left + listWidth / 10 + 10;
    MoveWindow(hEdit, editLeft + dx, rcEdit.top, rcTypeList.right - editLeft, rcEdit.bottom - rcEdit.top, FALSE);
}

// A dialog without owner is shown topmost and centred in the work area.
static void CentreTopmost(HWND hDlg)
{
    HWND hParent = GetParent(hDlg);
    RECT rcWork, rc;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    GetWindowRect(hParent, &rc);
    int x = rcWork.left + ((rcWork.right - rcWork.left) - (rc.right - rc.left)) / 2;
    int y = rcWork.top + ((rcWork.bottom - rcWork.top) - (rc.bottom - rc.top)) / 2;
    SetWindowPos(hParent, HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE);
}

static void BringFileDlgToFront(HWND hDlg)
{
    const FORMFILEDLGPARAM* p = HookParam(hDlg);
    if (!p || p->hOwner)
        return;
    HWND hParent = GetParent(hDlg);
    SetWindowPos(hParent, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(hParent);
}

static void ShowSelectedFormName(HWND hDlg)
{
    WCHAR szPath[MAX_PATH] = {0};
    if (SendMessageW(GetParent(hDlg), CDM_GETFILEPATH, MAX_PATH, (LPARAM)szPath) <= 0)
        return;
    FORMFILEHEADER header;
    if (!CheckFormFileHeader(szPath, &header))
        return;
    WCHAR szName[FORMFILE_NAME_LEN + 1];
    GetFormFileDisplayName(&header, szName, ARRAYSIZE(szName));
    SetDlgItemTextW(hDlg, IDC_OFF_FORMNAME, szName);
}

/***********************************************************************
 *  FormFileDlgHookProc
 */
static UINT_PTR CALLBACK FormFileDlgHookProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG: {
        const OPENFILENAMEW* pOfn = (const OPENFILENAMEW*)lParam;
        SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pOfn);
        const FORMFILEDLGPARAM* p = (const FORMFILEDLGPARAM*)pOfn->lCustData;
        ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_OVLFORMFILE, NULL);
        ReplaceDlgDispString(hDlg, g_DispCreateOvlForm);
        SendDlgItemMessageW(hDlg, IDC_OFF_FORMNAME, EM_LIMITTEXT, FORMNAME_MAX_CHARS, 0);
        if (p->bOpen)
            EnableWindow(GetDlgItem(hDlg, IDC_OFF_FORMNAME), FALSE);
        AlignFormNameControls(hDlg);
        if (!p->hOwner)
            CentreTopmost(hDlg);
        return TRUE;
    }
    case WM_SHOWWINDOW:
        BringFileDlgToFront(hDlg);
        break;
    case WM_NOTIFY: {
        const OFNOTIFYW* pNotify = (const OFNOTIFYW*)lParam;
        FORMFILEDLGPARAM* p = (FORMFILEDLGPARAM*)(pNotify->lpOFN ? pNotify->lpOFN->lCustData : 0);
        if (!p)
            break;
        if (pNotify->hdr.code == CDN_SELCHANGE && p->bOpen)
            ShowSelectedFormName(hDlg);
        else if (pNotify->hdr.code == CDN_FILEOK && !p->bOpen) {
            ZeroMemory(p->szFormName, sizeof(p->szFormName));
            GetDlgItemTextW(hDlg, IDC_OFF_FORMNAME, p->szFormName, FORMFILE_NAME_LEN);
        }
        break;
    }
    case WM_HELP:
    case WM_CONTEXTMENU: {
        const DWORD* pTable = IsWindowEnabled(GetDlgItem(hDlg, IDC_OFF_FORMNAME)) ? kSaveHelp : kOpenHelp;
        HWND hTarget = uMsg == WM_HELP ? (HWND)((const HELPINFO*)lParam)->hItemHandle : (HWND)wParam;
        ShowHelp(hTarget, uMsg == WM_HELP ? HELP_WM_HELP : HELP_CONTEXTMENU, (ULONG_PTR)pTable);
        return TRUE;
    }
    }
    return FALSE;
}

// The drive and folder of a path, without its last part; a file in a
// drive's root gives the root ("C:\\"), not the drive's current folder.
static void FolderOf(const WCHAR* pszPath, WCHAR* pszOut, DWORD cchOut)
{
    lstrcpynW(pszOut, pszPath, (int)cchOut);
    WCHAR* pSlash = wcsrchr(pszOut, L'\\');
    if (!pSlash)
        pszOut[0] = 0;
    else if (pSlash == pszOut + 2 && pszOut[1] == L':')
        pSlash[1] = 0;
    else
        *pSlash = 0;
}

// Windows 9x takes the hook template only as a handle to a copy in memory:
// the template with the GUI font put into it, in a movable block.
static HGLOBAL CopyHookTemplate(HINSTANCE hTemplates)
{
    DWORD cb = LoadDlgTemplateGuiFont(hTemplates, IDD_OVLFORMFILE, NULL, 0);
    if (!cb)
        return NULL;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    void* p = h ? GlobalLock(h) : NULL;
    BOOL bOk = p && LoadDlgTemplateGuiFont(hTemplates, IDD_OVLFORMFILE, p, cb) != 0;
    if (p)
        GlobalUnlock(h);
    if (!bOk && h) {
        GlobalFree(h);
        h = NULL;
    }
    return h;
}

/***********************************************************************
 *  GetFormFileName
 *
 * Shows the open (import) or save (create) dialog for form files in the
 * folder of the given path or the one last used for the printer; on OK the
 * chosen folder becomes the stored one.
 */
extern "C" BOOL WINAPI GetFormFileName(FORMFILEDLGPARAM* pParam)
{
    if (!pParam)
        return FALSE;
    WCHAR szFilter[MAX_PATH];
    ZeroMemory(szFilter, sizeof(szFilter));
    BuildFormFileFilter(szFilter, MAX_PATH);
    WCHAR szFolder[MAX_PATH] = {0};
    pParam->szPath[MAX_PATH - 1] = 0;
    // The given path comes from the form lists, which settings files and
    // presets fill: only a local form file's folder opens the dialog, so a
    // stored path can never make it browse another host.
    BOOL bPathUsable = pParam->szPath[0] && IsSafeFormFilePath(pParam->szPath);
    if (bPathUsable)
        FolderOf(pParam->szPath, szFolder, MAX_PATH);
    else
        GetFormInitialDir(pParam->pszMaker, pParam->pszPrinter, pParam->pszDriver, szFolder, MAX_PATH);
    // The dialog works on a copy, so a cancel leaves the caller's path.
    WCHAR szFile[MAX_PATH] = {0};
    if (bPathUsable)
        CopyMemory(szFile, pParam->szPath, sizeof(szFile));

    OPENFILENAMEW ofn;
    ZeroMemory(&ofn, sizeof(ofn));
    OSVERSIONINFOW osvi = {sizeof(osvi)};
    GetVersionExW(&osvi);
    ofn.lStructSize = osvi.dwMajorVersion > 4 ? sizeof(OPENFILENAMEW) : OPENFILENAME_SIZE_VERSION_400W;
    ofn.hwndOwner = pParam->hOwner;
    ofn.hInstance = GetDlgResInst();
    ofn.lpstrFilter = szFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = szFolder[0] ? szFolder : NULL;
    // The model's titles when it has them.
    const WCHAR* pszTitle = pParam->bOpen ? g_ImportOvlFormTitle : g_CreateOvlFormTitle;
    if (!pszTitle[0])
        pszTitle = pParam->bOpen ? L"Import Overlay Form File" : L"Create New Overlay Form File";
    ofn.lpstrTitle = pszTitle;
    ofn.lpstrDefExt = L"TFO";
    ofn.lCustData = (LPARAM)pParam;
    ofn.lpfnHook = FormFileDlgHookProc;
    ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT |
                (pParam->bOpen ? OFN_PATHMUSTEXIST : OFN_OVERWRITEPROMPT);
    if (!ofn.hInstance)
        return FALSE;
    HGLOBAL hTemplateCopy = NULL;
    if (osvi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        // A failed copy leaves the handle empty and the dialog fails.
        hTemplateCopy = CopyHookTemplate(ofn.hInstance);
        ofn.hInstance = (HINSTANCE)hTemplateCopy;
        ofn.Flags |= OFN_ENABLETEMPLATEHANDLE;
    } else {
        ofn.lpTemplateName = MAKEINTRESOURCEW(IDD_OVLFORMFILE);
        ofn.Flags |= OFN_ENABLETEMPLATE;
    }
    ULONG_PTR cookie = ActivateLibraryContext();
    BOOL bOk = pParam->bOpen ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    DeactivateLibraryContext(cookie);
    if (hTemplateCopy)
        GlobalFree(hTemplateCopy);
    if (bOk) {
        CopyMemory(pParam->szPath, szFile, sizeof(szFile));
        FolderOf(szFile, szFolder, MAX_PATH);
        if (szFolder[0])
            SetFormInitialDir(pParam->pszMaker, pParam->pszPrinter, pParam->pszDriver, szFolder);
    }
    return bOk;
}
