// Preset files from the edit dialog: the system's file dialog with the
// preset's name and comment below it, the checks a file must pass before
// it is imported, and the export and import of the edit dialog's items.
#include "presets/presets.h"
#include "settings/easysetfile.h"
#include "framework/framework.h"
#include "core/model/disptables.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <commdlg.h>
#include <initializer_list>
#include <string.h>

// Single presets go to and from files through the system's file dialog, extended by a template
// with name and comment. ExportEditItem and ImportEditItem fill an EASYSETFILEDLG and give it to
// RunEasySetFileDlg, which passes it on to the hook in lCustData; path, name and comment come back
// in the same structure. dwMode 0 exports and 1 imports, which decides the texts, the flags and
// whether the fields can be edited. Import checks run while the file dialog is still open, so a
// refused file leaves the user there to choose again.
static const HELPIDMAP kExportHelpMap[] = {{1900, 9940}, {1901, 9940}, {1905, 9945}, {1906, 9945}, {0, 0}};
static const HELPIDMAP kImportHelpMap[] = {{1900, 9930}, {1901, 9930}, {1905, 9935}, {1906, 9935}, {0, 0}};

// Formatted texts of the import checks are at most this long.
constexpr int EASYSETFILE_MSG_CCH = 290;

static const DISPSTRREC* FileTable(DWORD dwMode)
{
    return dwMode ? g_DispImportEasySet : g_DispExportEasySet;
}

static const WCHAR* FileRowText(DWORD dwMode, const char* pszExport, const char* pszImport)
{
    // A missing row gives an empty text instead of NULL, so callers can copy the result without a
    // test.
    const DISPSTRREC* pRow = FindDispStrRow(FileTable(dwMode), dwMode ? pszImport : pszExport);
    return pRow ? pRow->szText : L"";
}

// A message of the import checks: the record as text (formatted with two
// texts when given), the file dialog's title as caption.
static int ShowFileMessage(HWND hOwner, const WCHAR* pszCaption, int nRecord, UINT uFlags, const WCHAR* psz1,
                           const WCHAR* psz2)
{
    WCHAR szFormat[EASYSETFILE_MSG_CCH], szText[EASYSETFILE_MSG_CCH];
    LoadMessageStr(nRecord, szFormat, EASYSETFILE_MSG_CCH);
    FormatMsgTexts(szText, EASYSETFILE_MSG_CCH, szFormat, psz1, psz2);
    return CallMessageBox(hOwner, szText, pszCaption, uFlags);
}

static BOOL IsExistingFile(const WCHAR* pszPath)
{
    DWORD dw = GetFileAttributesW(pszPath);
    return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

// The path of the file chosen in the dialog, with the default extension
// tried when the name as typed is no file; FALSE when it names none.
static BOOL GetChosenPath(HWND hFileDlg, WCHAR* pszPath, int cchPath)
{
    pszPath[0] = 0;
    if (SendMessageW(hFileDlg, CDM_GETFILEPATH, cchPath, (LPARAM)pszPath) <= 0)
        return FALSE;
    pszPath[cchPath - 1] = 0;
    if (IsExistingFile(pszPath))
        return TRUE;
    int n = lstrlenW(pszPath);
    // The extension and its terminator need five characters: in a buffer of 260, names of up to
    // 254 characters are extended. The extended name stays in pszPath even when FALSE is returned.
    if (n + 5 >= cchPath)
        return FALSE;
    lstrcpyW(pszPath + n, L".JQZ");
    return IsExistingFile(pszPath);
}

static BOOL HasPrivateNamed(HWND hEditDlg, const WCHAR* pszName)
{
    // Without an edit dialog the count is 0 and no name clashes. Only private presets count, so an
    // import may share its name with a shared preset.
    int n = hEditDlg ? ListGetCount(hEditDlg, IDC_EASY_LIST) : 0;
    for (int i = 0; i < n; i++) {
        LRESULT l = ListGetItemData(hEditDlg, IDC_EASY_LIST, i);
        const EASYSETEDITITEM* p = l && l != LB_ERR ? (const EASYSETEDITITEM*)l : NULL;
        if (p && p->pRec->bPrivate && !wcsncmp(p->pRec->Head.szName, pszName, EASYSET_NAME_LEN))
            return TRUE;
    }
    return FALSE;
}

/***********************************************************************
 *      CheckEasySetImport
 *
 * The file must be a preset file of this language, driver and
 * environment; another driver version is asked about.
 */
int CheckEasySetImport(EASYSETFILEDLG* pReq, HWND hOwner, const WCHAR* pszCaption)
{
    EASYSETHEAD head;
    int nRefusal = 0;
    const WCHAR* psz1 = NULL;
    const WCHAR* psz2 = NULL;
    UINT uFlags = MB_ICONEXCLAMATION;
    const WCHAR* pszDriver = GetPrinterDriverName(pReq->hPrinter);
    const WCHAR* pszEnv = GetDriverEnvName(pReq->hPrinter);
    WCHAR szLanguage[EASYSET_LANGUAGE_LEN];
    // The tag is cut to the size used for the comparison, so a longer tag matches only a file that
    // holds the same cut form.
    lstrcpynW(szLanguage, GetLanguageTag(), EASYSET_LANGUAGE_LEN);
    // The head must be read first because the later checks compare its fields. The first failed
    // check decides the message, and its record number is also the return value; 0 means the
    // import may go on.
    if (!pReq->szPath[0] || !ReadEasySetFileHead(pReq->szPath, &head))
        nRefusal = 89;
    else if (!pReq->szName[0])
        nRefusal = 30;
    else if (HasPrivateNamed(pReq->hEditDlg, pReq->szName))
        nRefusal = 31;
    else if (head.dwVersionNum != EASYSET_VERSIONNUM || lstrcmpiW(head.szLanguage, szLanguage))
        nRefusal = 89;
    else if (wcsncmp(head.szModel, pszDriver ? pszDriver : L"", EASYSET_MODEL_LEN))
        nRefusal = 256, psz1 = head.szModel, psz2 = pszDriver;
    else if (wcsncmp(head.szSystem, pszEnv ? pszEnv : L"", EASYSET_SYSTEM_LEN))
        nRefusal = 87, psz1 = head.szSystem, psz2 = pszEnv;
    else if (wcsncmp(head.szVersion, g_DriverVersion, EASYSET_VERSION_LEN)) {
        // This is the one failed check the user can override, and No is the default button.
        // Answering No returns 88 directly, so no second message appears.
        if (ShowFileMessage(hOwner, pszCaption, 88, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, head.szVersion,
                            g_DriverVersion) == IDYES)
            return 0;
        return 88;
    }
    if (nRefusal)
        ShowFileMessage(hOwner, pszCaption, nRefusal, uFlags, psz1, psz2);
    return nRefusal;
}

// The template's labels line up with the file dialog's "File name" label,
// its edit fields with the file-type list.
static void AlignWithFileDialog(HWND hDlg)
{
    HWND hParent = GetParent(hDlg);
    // Both controls belong to the file dialog, the parent of this template. If either is missing,
    // the template keeps its own layout.
    HWND hLabel = GetDlgItem(hParent, 0x441), hTypes = GetDlgItem(hParent, 0x470);
    if (!hLabel || !hTypes)
        return;
    RECT rcLabel, rcTypes;
    GetWindowRect(hLabel, &rcLabel);
    GetWindowRect(hTypes, &rcTypes);
    ScreenToClientRect(hDlg, &rcLabel);
    ScreenToClientRect(hDlg, &rcTypes);
    for (int id : {IDC_EASY_NAME_LABEL, IDC_EASY_COMMENT_LABEL}) {
        RECT rc;
        GetDlgItemRectInDlg(hDlg, id, &rc);
        SetWindowPos(GetDlgItem(hDlg, id), NULL, rcLabel.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    for (int id : {IDC_EASY_NAME, IDC_EASY_COMMENT}) {
        RECT rc;
        GetDlgItemRectInDlg(hDlg, id, &rc);
        int w = rc.right - rc.left;
        // The right edges are lined up and the width is kept: a right edge of 400 and a width of
        // 250 put the field at 150.
        SetWindowPos(GetDlgItem(hDlg, id), NULL, rcTypes.right - w, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

static void InitFileHook(HWND hDlg, OPENFILENAMEW* pOfn)
{
    // Only WM_INITDIALOG brings this pointer; later messages read it back from the window.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pOfn);
    EASYSETFILEDLG* pReq = (EASYSETFILEDLG*)pOfn->lCustData;
    ReplaceDlgDispString(hDlg, g_DispProperty0);
    ReplaceDlgDispString(hDlg, FileTable(pReq->dwMode));
    AlignWithFileDialog(hDlg);
    // An export shows the preset's name and comment for reading only. The help handlers also rely
    // on this style to tell export from import.
    if (pReq->dwMode == 0) {
        SendDlgItemMessageW(hDlg, IDC_EASY_NAME, EM_SETREADONLY, TRUE, 0);
        SendDlgItemMessageW(hDlg, IDC_EASY_COMMENT, EM_SETREADONLY, TRUE, 0);
        SetDlgItemTextW(hDlg, IDC_EASY_NAME, pReq->szName);
        SetDlgItemTextW(hDlg, IDC_EASY_COMMENT, pReq->szComment);
    }
    // The limits 30 and 255 are repeated in the EN_UPDATE check of the hook; change them together.
    EditLimitText(hDlg, IDC_EASY_NAME, 30);
    EditLimitText(hDlg, IDC_EASY_COMMENT, 255);
}

static void OnFileSelChange(HWND hDlg)
{
    WCHAR szPath[MAX_PATH];
    EASYSETHEAD head;
    // The head is read only once a path is known. A folder or an unreadable file clears both
    // fields, and each new selection replaces what was typed.
    BOOL bHead = GetChosenPath(GetParent(hDlg), szPath, MAX_PATH) && ReadEasySetFileHead(szPath, &head);
    SetDlgItemTextW(hDlg, IDC_EASY_NAME, bHead ? head.szName : L"");
    SetDlgItemTextW(hDlg, IDC_EASY_COMMENT, bHead ? head.szComment : L"");
}

static BOOL OnFileOK(HWND hDlg, OPENFILENAMEW* pOfn)
{
    EASYSETFILEDLG* pReq = (EASYSETFILEDLG*)pOfn->lCustData;
    if (pReq->dwMode == 0)
        return TRUE;
    // The user may have changed the name and comment read from the file; what the fields hold now
    // is what gets checked and imported.
    GetDlgItemTextW(hDlg, IDC_EASY_NAME, pReq->szName, EASYSET_NAME_LEN);
    GetDlgItemTextW(hDlg, IDC_EASY_COMMENT, pReq->szComment, EASYSET_COMMENT_LEN);
    // szPath is also the dialog's lpstrFile buffer, so it is filled here only while still empty.
    // The result can be ignored: the check refuses an empty path or a file whose head cannot be
    // read.
    if (!pReq->szPath[0])
        GetChosenPath(GetParent(hDlg), pReq->szPath, MAX_PATH);
    return CheckEasySetImport(pReq, GetParent(hDlg), pOfn->lpstrTitle) == 0;
}

/***********************************************************************
 *      EasySetFileHookProc
 */
static UINT_PTR CALLBACK EasySetFileHookProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    OPENFILENAMEW* pOfn = (OPENFILENAMEW*)GetWindowLongPtrW(hDlg, DWLP_USER);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitFileHook(hDlg, (OPENFILENAMEW*)lParam);
        return 1;
    case WM_NOTIFY: {
        const NMHDR* pnm = (const NMHDR*)lParam;
        // Notifications that arrive before WM_INITDIALOG has stored the pointer are ignored.
        if (!pOfn || !pnm)
            return 0;
        const EASYSETFILEDLG* pReq = (const EASYSETFILEDLG*)pOfn->lCustData;
        if (pnm->code == (UINT)CDN_SELCHANGE && pReq->dwMode == 1)
            OnFileSelChange(hDlg);
        else if (pnm->code == (UINT)CDN_FILEOK && !OnFileOK(hDlg, pOfn)) {
            // For CDN_FILEOK, a nonzero message result together with a nonzero return keeps the
            // file dialog open.
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
            return 1;
        }
        return 0;
    }
    case WM_COMMAND:
        if ((LOWORD(wParam) == IDC_EASY_NAME || LOWORD(wParam) == IDC_EASY_COMMENT) && HIWORD(wParam) == EN_UPDATE)
            CheckEditRuleRange(hDlg, NULL, LOWORD(wParam), 0, 0, 0, LOWORD(wParam) == IDC_EASY_NAME ? 30 : 255);
        return 0;
    case WM_HELP: {
        BOOL bExport = (GetWindowLongW(GetDlgItem(hDlg, IDC_EASY_NAME), GWL_STYLE) & ES_READONLY) != 0;
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP,
                 (ULONG_PTR)(bExport ? kExportHelpMap : kImportHelpMap));
        return 1;
    }
    case WM_CONTEXTMENU: {
        BOOL bExport = (GetWindowLongW(GetDlgItem(hDlg, IDC_EASY_NAME), GWL_STYLE) & ES_READONLY) != 0;
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)(bExport ? kExportHelpMap : kImportHelpMap));
        return 1;
    }
    case WM_SHOWWINDOW:
        SetForegroundWindow(GetParent(hDlg));
        return 0;
    }
    return 0;
}

/***********************************************************************
 *      RunEasySetFileDlg
 */
BOOL RunEasySetFileDlg(EASYSETFILEDLG* pReq)
{
    WCHAR szFilter[262] = L"";
    // The filter must end in two zeros. At most 260 characters are copied into 262 zeroed ones, so
    // two remain even at full length. "A|*.JQZ" becomes "A", zero, "*.JQZ", zero, zero.
    lstrcpynW(szFilter, FileRowText(pReq->dwMode, "ExportEasyFile_Filter", "ImportEasyFile_Filter"), 261);
    for (int i = 0; i < 260 && szFilter[i]; i++)
        if (szFilter[i] == L'|')
            szFilter[i] = 0;
    OSVERSIONINFOW vi = {sizeof(vi)};
    GetVersionExW(&vi);
    BOOL b9x = vi.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS;
    OPENFILENAMEW ofn = {};
    // Systems of major version 4 know only the shorter structure and refuse the larger size.
    ofn.lStructSize = vi.dwMajorVersion > 4 ? sizeof(OPENFILENAMEW) : OPENFILENAME_SIZE_VERSION_400W;
    ofn.hwndOwner = pReq->hOwner;
    ofn.lpstrFilter = szFilter;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = pReq->szPath;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = FileRowText(pReq->dwMode, "Dlg_ExportEasySet", "Dlg_ImportEasySet");
    ofn.lpstrDefExt = L"JQZ";
    ofn.lCustData = (LPARAM)pReq;
    ofn.lpfnHook = EasySetFileHookProc;
    ofn.hInstance = GetDlgResInst();
    ofn.lpTemplateName = MAKEINTRESOURCEW(EASYSETFILE_DLG_ID);
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLEHOOK | OFN_NOTESTFILECREATE |
                (pReq->dwMode ? OFN_PATHMUSTEXIST : OFN_OVERWRITEPROMPT);
    void* pTemplate = NULL;
    if (b9x) {
        // The first call only asks for the size, the second fills the memory. With
        // OFN_ENABLETEMPLATEHANDLE, hInstance means this memory instead of a module, so it must
        // stay allocated until the dialog has closed.
        DWORD cb = LoadDlgTemplateGuiFont(GetDlgResInst(), EASYSETFILE_DLG_ID, NULL, 0);
        pTemplate = cb ? LocalAlloc(LPTR, cb) : NULL;
        if (pTemplate && LoadDlgTemplateGuiFont(GetDlgResInst(), EASYSETFILE_DLG_ID, pTemplate, cb)) {
            ofn.hInstance = (HINSTANCE)pTemplate;
            ofn.Flags |= OFN_ENABLETEMPLATEHANDLE;
        }
    } else {
        ofn.Flags |= OFN_ENABLETEMPLATE;
    }
    // The call is modal, so the hook's work on pReq is finished when it returns. FALSE covers a
    // cancelled dialog as well as a failed one.
    BOOL bOk = pReq->dwMode ? GetOpenFileNameW(&ofn) : GetSaveFileNameW(&ofn);
    FreeLocalIfSet(pTemplate);
    return bOk;
}

static void FillFileRequest(EASYSETFILEDLG* pReq, DWORD dwMode, HWND hDlg, PAGECTX* pCtx)
{
    // Zeroing also empties szPath, which the file dialog reads as its initial file name.
    ZeroMemory(pReq, sizeof(*pReq));
    pReq->dwMode = dwMode;
    pReq->pszMaker = g_VendorName;
    pReq->hPrinter = GetCtxPrinterHandle(pCtx);
    GetPrnName(pReq->hPrinter, pReq->szPrinter, MAX_PATH);
    pReq->hOwner = hDlg;
    // The import check searches this dialog's list for private presets of the same name.
    pReq->hEditDlg = hDlg;
}

static void ShowEditDlgMessage(HWND hDlg, int nRecord)
{
    WCHAR szCaption[128] = L"", szText[EASYSETFILE_MSG_CCH];
    GetWindowTextW(hDlg, szCaption, ARRAYSIZE(szCaption));
    LoadMessageStr(nRecord, szText, EASYSETFILE_MSG_CCH);
    CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
}

/***********************************************************************
 *      ExportEditItem
 */
void ExportEditItem(HWND hDlg, PAGECTX* pCtx)
{
    // Pending edits are committed first, so the file gets the values now in the fields; if that
    // fails, nothing is exported.
    if (!CommitEditItemFields(hDlg, pCtx))
        return;
    const EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    if (!pItem)
        return;
    EASYSETFILEDLG* pReq = (EASYSETFILEDLG*)LocalAlloc(LPTR, sizeof(EASYSETFILEDLG));
    if (!pReq)
        return;
    FillFileRequest(pReq, 0, hDlg, pCtx);
    lstrcpynW(pReq->szName, pItem->pRec->Head.szName, EASYSET_NAME_LEN);
    lstrcpynW(pReq->szComment, pItem->pRec->Head.szComment, EASYSET_COMMENT_LEN);
    // Only a failed write is reported; cancelling stays silent.
    if (RunEasySetFileDlg(pReq) && !ExportEasySetFile(pItem->pRec, pReq->szPath))
        ShowEditDlgMessage(hDlg, 243);
    LocalFree(pReq);
}

/***********************************************************************
 *      ImportEditItem
 *
 * An imported preset is private and joins the end of the list.
 */
void ImportEditItem(HWND hDlg, PAGECTX* pCtx)
{
    if (!CommitEditItemFields(hDlg, pCtx))
        return;
    EASYSETFILEDLG* pReq = (EASYSETFILEDLG*)LocalAlloc(LPTR, sizeof(EASYSETFILEDLG));
    if (!pReq)
        return;
    FillFileRequest(pReq, 1, hDlg, pCtx);
    if (RunEasySetFileDlg(pReq)) {
        EASYSETREC* pRec = ImportEasySetFile(pReq->szPath, pReq->szName, pReq->szComment);
        // The record is marked private before the edit item is built from it. A failed import
        // leaves both pointers NULL.
        EASYSETEDITITEM* pItem = pRec ? (pRec->bPrivate = 1, NewEditItem(pRec, 0, pCtx)) : NULL;
        int i = pItem ? AddEditItem(hDlg, pItem) : -1;
        if (i < 0) {
            // An existing item already holds the record, so the item is freed; otherwise the bare
            // record is, if there is one. Freeing both would release the record twice. One message
            // covers a failed read, item or list entry.
            if (pItem)
                FreeEditItem(pItem);
            else
                FreeLocalIfSet(pRec);
            ShowEditDlgMessage(hDlg, 242);
        } else {
            SelectEditItemAt(hDlg, i);
            UpdateEditCount(hDlg, pCtx);
        }
    }
    LocalFree(pReq);
}
