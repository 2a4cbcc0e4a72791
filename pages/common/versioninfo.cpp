// The driver's name and versions as the Version page and the version
// dialog show them, the maker's logo above them, and the version dialog.
#include "pages/common/versioninfo.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Gathers texts from the display table, the version globals and the sheet's printer, and sets them
// once, when InitVersionWindow runs at WM_INITDIALOG. PaintVersionWindow then draws the logo and
// centres the controls at each WM_PAINT, working from the current window rectangles and keeping no
// state. VersionInfoDlgProc ties both to the pop-up dialog, after RunSubDlgPrologue has had the
// first look at each message. The caller's PAGECTX is kept as a bare pointer, so it must outlive
// the window.
constexpr DWORD VERSIONINFO_DLG_ID = 186;
constexpr int VERSION_LIST_CHARS = 290;

// Pairs of control id and help id, as WinHelp reads them; the zero pair ends the table and has to
// stay last.
const HELPIDMAP g_VersionHelpMap[] = {
    {1225, HELPID_NONE}, {1170, HELPID_NONE}, {2227, HELPID_NONE}, {1171, HELPID_NONE}, {1172, HELPID_NONE},
    {1174, HELPID_NONE}, {1176, HELPID_NONE}, {1224, HELPID_NONE}, {2265, 9110}, {0, 0},
};

// Appends a text, never past cch - 1 characters.
static void AppendText(WCHAR* pszBuf, int cch, const WCHAR* pszText)
{
    int n = lstrlenW(pszBuf);
    // The count given to lstrcpynW includes the terminator: with cch 10 and 7 characters present,
    // at most 2 more are copied. A full buffer is left as it is.
    if (n < cch - 1)
        lstrcpynW(pszBuf + n, pszText, cch - n);
}

// Writes pszOut[0] without a check, so cch must be at least 1. A key without a row is skipped;
// with a null table the text is empty and the result is 4.
int BuildVersionList(const DISPSTRREC* pTable, WCHAR* pszOut, int cch)
{
    WCHAR szQnv[5 * VERSION_LEN + 8] = {0};
    const WCHAR* kParts[] = {g_BasicVersion, g_UISetupVersion, g_LocalizeVersion, g_CmdVersion, g_CstVersion};
    for (int i = 0; i < 5; i++) {
        if (i)
            AppendText(szQnv, ARRAYSIZE(szQnv), L".");
        AppendText(szQnv, ARRAYSIZE(szQnv), kParts[i]);
    }
    struct LINE {
        const char* pszKey;
        const WCHAR* pszValue;
    } const kLines[] = {
        {"Version_Core", VERSION_CORE}, {"Version_Sub", VERSION_SUB}, {"Version_QNV", szQnv},
    };
    pszOut[0] = 0;
    int nLongest = 0;
    for (const LINE& l : kLines) {
        const DISPSTRREC* pRow = pTable ? FindDispStrRow(pTable, l.pszKey) : NULL;
        if (!pRow)
            continue;
        int n = lstrlenW(pRow->szText);
        if (n > nLongest)
            nLongest = n;
        // The break goes before each line but the first, so the list has no blank last line, even
        // when rows are skipped.
        if (pszOut[0])
            AppendText(pszOut, cch, L"\r\n");
        AppendText(pszOut, cch, pRow->szText);
        AppendText(pszOut, cch, L"\t: ");
        AppendText(pszOut, cch, l.pszValue);
    }
    // Four horizontal dialog units are one average character, so the stop lies one character past
    // the longest label: 10 characters give 44 units, or 11 characters.
    return 4 * nLongest + 4;
}

void InitVersionWindow(HWND hDlg, const DISPSTRREC* pTable, LPARAM lParam)
{
    const PAGECTX* pCtx = (const PAGECTX*)lParam;
    SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
    ReplaceDlgDispString(hDlg, pTable);
    WCHAR szName[261] = {0};
    GetPrnDriverName(GetCtxPrinterHandle(pCtx), szName, ARRAYSIZE(szName));
    SetDlgItemTextW(hDlg, IDC_VER_DRIVERNAME, szName);

    WCHAR szLine[260] = {0};
    AppendText(szLine, ARRAYSIZE(szLine), g_VersionDriverText);
    AppendText(szLine, ARRAYSIZE(szLine), L" ");
    AppendText(szLine, ARRAYSIZE(szLine), g_DriverVersion);
    SetDlgItemTextW(hDlg, IDC_VER_VERSIONLINE, szLine);

    WCHAR szList[VERSION_LIST_CHARS] = {0};
    int nTab = BuildVersionList(pTable, szList, ARRAYSIZE(szList));
    // One stop value repeats across the whole line. It is set before the text because the message
    // does not redraw text already shown.
    SendDlgItemMessageW(hDlg, IDC_VER_LIST, EM_SETTABSTOPS, 1, (LPARAM)&nTab);
    SetDlgItemTextW(hDlg, IDC_VER_LIST, szList);

    SetDlgItemTextW(hDlg, IDC_VER_NOTE1, g_VersionNotes[0]);
    SetDlgItemTextW(hDlg, IDC_VER_NOTE2, g_VersionNotes[1]);
    SetDlgItemTextW(hDlg, IDC_VER_NOTE3, g_VersionNotes[2]);
}

BOOL PaintVersionWindow(HWND hDlg)
{
    ShowDlgItem(hDlg, IDC_VER_LOGOPLACE, FALSE);
    RECT rcClient, rcName = {0};
    GetClientRect(hDlg, &rcClient);
    GetDlgItemRectInDlg(hDlg, IDC_VER_DRIVERNAME, &rcName);
    int x = (rcClient.left + rcClient.right) / 2;
    int y = rcName.top / 2;
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even without a logo routine: they validate the window, and
    // without them WM_PAINT would keep coming.
    HDC hdc = BeginPaint(hDlg, &ps);
    if (DDProcs().DrawLogoVersionTab)
        DDProcs().DrawLogoVersionTab(hdc, hDlg, x, y);
    EndPaint(hDlg, &ps);
    const int kCentred[] = {IDC_VER_DRIVERNAME, IDC_VER_VERSIONLINE, IDC_VER_LIST, IDC_VER_NOTE1, IDC_VER_NOTE2,
                            IDC_VER_NOTE3};
    for (int id : kCentred) {
        HWND h = GetDlgItem(hDlg, id);
        RECT rc = {0};
        GetDlgItemRectInDlg(hDlg, id, &rc);
        // Only the left edge moves: in a client area 400 wide, a control 120 wide goes to 200 - 60
        // = 140. Repeating this at the next paint gives the same place, and SWP_NOREDRAW keeps the
        // move from asking for another paint.
        if (h)
            SetWindowPos(h, NULL, x - (rc.right - rc.left) / 2, rc.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    }
    return TRUE;
}

/***********************************************************************
 *  VersionInfoDlgProc
 */
INT_PTR CALLBACK VersionInfoDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // A nonzero result means the message is already dealt with, and lHook is the dialog
    // procedure's answer.
    if (RunSubDlgPrologue(VERSIONINFO_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitVersionWindow(hDlg, g_DispVersionInfo, lParam);
        return 0;
    case WM_PAINT:
        return PaintVersionWindow(hDlg);
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDC_VER_CLOSE) {
            EndDialog(hDlg, IDOK);
            return 0;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, IDCANCEL);
            return 1;
        }
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)g_VersionHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)g_VersionHelpMap);
        return 0;
    }
    return 0;
}

INT_PTR Popup_VersionInfoDlg(HWND hParent, LPARAM lParam)
{
    // InitVersionWindow casts lParam to a PAGECTX pointer, so callers must pass the sheet's
    // context here and nothing else.
    return LaunchLibraryDialog(hParent, IDD_VERSIONINFO, VersionInfoDlgProc, lParam);
}
