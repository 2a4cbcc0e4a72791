// Display strings of the description file set on a dialog's controls.
#include "framework/framework.h"

// Rows 1 to 5 of the common table are alternative captions of the view
// button; the preview pane chooses among them.
constexpr int CMN_VIEW_FIRST = 1;
constexpr int CMN_VIEW_LAST = 5;

// A control that shows the text already keeps it: setting it again costs
// a round trip to the window system and a repaint.
static void SetTextIfChanged(HWND hWnd, const WCHAR* pszText)
{
    WCHAR szOld[DISPSTR_TEXTLEN + 2];
    int nOld = hWnd ? GetWindowTextW(hWnd, szOld, DISPSTR_TEXTLEN + 2) : 0;
    if (hWnd && nOld <= DISPSTR_TEXTLEN && lstrcmpW(szOld, pszText) == 0)
        return;
    SetWindowTextW(hWnd, pszText);
}

// Sets the texts of a table's rows up to the end row (first id 0). Row 0 of
// a page's own table is the dialog's caption; in the common table it is a
// control's text like any other row. Empty texts and ids of -1 are skipped.
static void SetTableTexts(HWND hDlg, const DISPSTRREC* pTable, BOOL bCommon)
{
    if (!pTable)
        return;
    for (int r = 0; pTable[r].dwCtlIds[0] != 0; r++) {
        if (bCommon && r >= CMN_VIEW_FIRST && r <= CMN_VIEW_LAST)
            continue;
        WCHAR szText[DISPSTR_TEXTLEN + 1];
        CopyMemory(szText, pTable[r].szText, sizeof(pTable[r].szText));
        szText[DISPSTR_TEXTLEN] = 0;
        if (!szText[0])
            continue;
        for (int i = 0; i < DISPSTR_IDS && pTable[r].dwCtlIds[i] != 0; i++) {
            DWORD id = pTable[r].dwCtlIds[i];
            if (id == DISPSTR_NOCTL)
                continue;
            SetTextIfChanged(r == 0 && !bCommon ? hDlg : GetDlgItem(hDlg, (int)id), szText);
        }
    }
}

/***********************************************************************
 *  ReplaceDlgDispString (exported)
 *
 * Sets a page's or dialog's own display-string table on it: row 0 as the
 * caption, every other row on its controls.
 */
extern "C" int WINAPI ReplaceDlgDispString(HWND hDlg, const DISPSTRREC* pTable)
{
    SetTableTexts(hDlg, pTable, FALSE);
    return 1;
}

// The common table on a page: every row on its controls, the view button's
// alternative captions left to the preview pane.
int ReplaceCmnDispString(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId)
{
    (void)dwPageId;
    SetTableTexts(hDlg, pTable, TRUE);
    return 1;
}

/***********************************************************************
 *  ReplaceDlgDispStringCmnItem (exported)
 *
 * Sets the common display strings ("Property_0") on a page.
 */
extern "C" int WINAPI ReplaceDlgDispStringCmnItem(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId,
                                                  PAGECTX* pCtx)
{
    (void)pCtx;
    return ReplaceCmnDispString(hDlg, pTable, dwPageId);
}
