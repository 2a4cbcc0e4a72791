// The text-clip diagnostic: with the key chord held at a page's Help action
// and the printer's "ClipTest" value set, a page lists on the debugger
// output which control texts do not fit their controls. It only reads.
#include "framework/framework.h"
#include "framework/pageutils.h"

#include <cstdio>

// Measures control texts in each control's own font and writes one report line per text through a
// single output routine. RunDlgClipTest drives it: IsClipTestOn gives the mode once, the mode goes
// down through ClipTestDlgItem or ClipTestListTexts, and ReportClipTestItem alone judges the fit
// and formats the line. The one state kept between calls is this pointer, which diverts the lines
// from the debugger while it is set.
static PFN_CLIPTESTOUT s_pfnClipOut;

void SetClipTestOutput(PFN_CLIPTESTOUT pfn) { s_pfnClipOut = pfn; }

static void ClipOut(const WCHAR* pszLine)
{
    if (s_pfnClipOut)
        s_pfnClipOut(pszLine);
    else
        OutputDebugStringW(pszLine);
}

// The chord: left Ctrl, left Shift and left Alt, each by its own key.
static const int s_ClipChord[3] = {VK_LCONTROL, VK_LSHIFT, VK_LMENU};

/***********************************************************************
 *  IsClipTestOn
 *
 * The report mode of "ClipTest" while the chord is held, else 0. A value
 * that is not a 4-byte REG_DWORD is no mode.
 */
int IsClipTestOn(DWORD dwIgnored, HANDLE hPrinter)
{
    (void)dwIgnored;
    // GetKeyboardState reports the keys as the calling thread's input queue has seen them, so this
    // belongs on the thread that handles the page's messages. The high bit of an entry means the
    // key is down.
    BYTE keys[256];
    if (!GetKeyboardState(keys))
        return 0;
    for (int vk : s_ClipChord)
        if (!(keys[vk] & 0x80))
            return 0;
    DWORD dwType = 0, dwValue = 0, cbNeeded = 0;
    if (!hPrinter || hPrinter == INVALID_HANDLE_VALUE)
        return 0;
    if (GetPrinterDataW(hPrinter, (LPWSTR)L"ClipTest", &dwType, (BYTE*)&dwValue, sizeof(dwValue), &cbNeeded) !=
        ERROR_SUCCESS)
        return 0;
    if (dwType != REG_DWORD || cbNeeded != sizeof(dwValue))
        return 0;
    // A stored 0 reads as off. Any other value turns the test on; ReportClipTestItem treats those
    // outside 1 to 4 as mode 1.
    return (int)dwValue;
}

void ReportClipTestBanner(const WCHAR* pszTitle, BOOL bStart)
{
    // _snwprintf writes no terminator when it cuts a text, so the limit of 511 leaves the zero in
    // the last element to end the line. A cut line loses its newline.
    WCHAR szLine[512] = L"";
    _snwprintf(szLine, 511, bStart ? L"********** %s Start  ********************\n"
                                   : L"********** %s Finish ********************\n",
               pszTitle ? pszTitle : L"");
    ClipOut(szLine);
}

// A missing control counts as hidden, and so does a control whose parent is hidden, so callers
// need no check of their own.
BOOL IsDlgItemHidden(HWND hDlg, int nId)
{
    return !IsWindowVisible(GetDlgItem(hDlg, nId));
}

/***********************************************************************
 *  ReportClipTestItem
 *
 * One line for a text: it fits when the control's usable width, less 5 %
 * (at least 4 pixels), holds it.
 */
void ReportClipTestItem(int nKind, const WCHAR* pszLabel, int nCtrlWidth, int nTextWidth, int nMargin,
                        int nExtraMargin, const WCHAR* pszText, int nMode)
{
    int nUsable = nCtrlWidth - nMargin - nExtraMargin;
    // A usable width of 90 gives 85, which stands. A width of 60 gives 57, only 3 less, so the
    // next step makes it 56.
    int nFit = nUsable * 95 / 100;
    if (nUsable - nFit < 4)
        nFit = nUsable - 4;
    BOOL bFits = nFit >= nTextWidth;
    if (nMode < 1 || nMode > 4)
        nMode = 1;
    // Modes 2 and 4 list only the texts that do not fit; modes 3 and 4 add the measurements.
    if ((nMode == 2 || nMode == 4) && bFits)
        return;
    const WCHAR* pszStatus = bFits ? L"Ok     " : L"Check!!";
    BOOL bList = nKind == CLIPKIND_COMBOITEM || nKind == CLIPKIND_LISTITEM;
    const WCHAR* pszLbl = pszLabel ? pszLabel : L"";
    const WCHAR* pszTxt = pszText ? pszText : L"";
    WCHAR szLine[512] = L"";
    if (nMode <= 2) {
        if (bList)
            _snwprintf(szLine, 511, L"%s   %s -- \"%s\"\n", pszStatus, pszLbl, pszTxt);
        else
            _snwprintf(szLine, 511, L"%s \"%s\"\n", pszStatus, pszTxt);
    } else if (bList) {
        _snwprintf(szLine, 511,
                   L"%s   %s -- \"%s\"        #[DisplayWidth: %d, CharWidth: %d, Ctrl: %d, Mrgn: %d, MrgnAdd: %d]#\n",
                   pszStatus, pszLbl, pszTxt, nFit, nTextWidth, nCtrlWidth, nMargin, nExtraMargin);
    } else {
        _snwprintf(szLine, 511,
                   L"%s \"%s\"        #[DisplayWidth: %d, CharWidth: %d, Ctrl: %d, Mrgn: %d, MrgnAdd: %d]#\n",
                   pszStatus, pszTxt, nFit, nTextWidth, nCtrlWidth, nMargin, nExtraMargin);
    }
    ClipOut(szLine);
}

// A caption as shown: "&" marks the next character, "&&" is one "&".
static void StripMnemonics(WCHAR* psz)
{
    // Rewriting in place works because the output never gets ahead of the reading position: "A&&B
    // &C" becomes "A&B C".
    WCHAR* pOut = psz;
    for (const WCHAR* p = psz; *p; p++) {
        if (*p == L'&') {
            if (p[1] != L'&')
                continue;
            p++;
        }
        *pOut++ = *p;
    }
    *pOut = 0;
}

static int MeasureText(HWND hDlg, HWND hCtrl, const WCHAR* pszText)
{
    HDC hdc = GetDC(hDlg);
    if (!hdc)
        return 0;
    // A fresh DC holds the system font, so the control's font must be selected before measuring,
    // and the old one put back before release.
    HGDIOBJ hOld = SelectObject(hdc, (HFONT)SendMessageW(hCtrl, WM_GETFONT, 0, 0));
    SIZE ext = {0, 0};
    GetTextExtentPoint32W(hdc, pszText, lstrlenW(pszText), &ext);
    SelectObject(hdc, hOld);
    ReleaseDC(hDlg, hdc);
    return ext.cx;
}

static int WindowWidth(HWND h)
{
    RECT rc;
    return GetWindowRect(h, &rc) ? rc.right - rc.left : 0;
}

void ClipTestDlgItem(HWND hDlg, int nId, int nKind, int nExtraMargin, int nMode)
{
    if (IsDlgItemHidden(hDlg, nId))
        return;
    HWND hCtrl = GetDlgItem(hDlg, nId);
    // The range test relies on the kinds from CLIPKIND_CHECK to CLIPKIND_GROUP having consecutive
    // values.
    int nMargin = nKind == CLIPKIND_BUTTON ? 10 : (nKind >= CLIPKIND_CHECK && nKind <= CLIPKIND_GROUP) ? 18 : 0;
    WCHAR szText[256] = L"";
    GetWindowTextW(hCtrl, szText, 256);
    StripMnemonics(szText);
    ReportClipTestItem(nKind, L"", WindowWidth(hCtrl), MeasureText(hDlg, hCtrl, szText), nMargin, nExtraMargin,
                       szText, nMode);
}

static void ClipTestListTexts(HWND hDlg, int nId, const WCHAR* pszLabel, int nExtraMargin, int nMode, BOOL bCombo)
{
    if (IsDlgItemHidden(hDlg, nId))
        return;
    HWND hCtrl = GetDlgItem(hDlg, nId);
    // An error count is negative, so the loop does not run.
    int nCount = (int)SendMessageW(hCtrl, bCombo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        int nLen = (int)SendMessageW(hCtrl, bCombo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0);
        WCHAR szText[256] = L"";
        // The get-text messages take no buffer size, so the length must be checked first. Entries
        // over 255 characters get no line.
        if (nLen < 0 || nLen >= 256)
            continue;
        SendMessageW(hCtrl, bCombo ? CB_GETLBTEXT : LB_GETTEXT, i, (LPARAM)szText);
        ReportClipTestItem(bCombo ? CLIPKIND_COMBOITEM : CLIPKIND_LISTITEM, pszLabel, WindowWidth(hCtrl),
                           MeasureText(hDlg, hCtrl, szText), 23, nExtraMargin, szText, nMode);
    }
}

void ClipTestComboItems(HWND hDlg, int nId, const WCHAR* pszLabel, int nExtraMargin, int nMode)
{
    ClipTestListTexts(hDlg, nId, pszLabel, nExtraMargin, nMode, TRUE);
}

void ClipTestListItems(HWND hDlg, int nId, const WCHAR* pszLabel, int nExtraMargin, int nMode)
{
    ClipTestListTexts(hDlg, nId, pszLabel, nExtraMargin, nMode, FALSE);
}

/***********************************************************************
 *  RunDlgClipTest
 */
BOOL RunDlgClipTest(HWND hDlg, HANDLE hPrinter, const WCHAR* pszBanner, const CLIPTESTITEM* pItems, int nItems)
{
    int nMode = IsClipTestOn(0, hPrinter);
    if (!nMode)
        return FALSE;
    int nBase = LOWORD(GetDialogBaseUnits());
    ReportClipTestBanner(pszBanner, TRUE);
    for (int i = 0; i < nItems; i++) {
        const CLIPTESTITEM& it = pItems[i];
        // Rows with a kind are single captions, and their nExtra is not used; kind 0 marks a combo
        // box whose entries are tested.
        if (it.nKind) {
            ClipTestDlgItem(hDlg, it.nId, it.nKind, 0, nMode);
            continue;
        }
        // With a base width of 8, CLIPEXTRA_BASE32 gives 40 pixels; a value that is neither
        // constant is taken as pixels.
        int nExtra = it.nExtra == CLIPEXTRA_BASE32 ? nBase + 32 : it.nExtra == CLIPEXTRA_BASE ? nBase : it.nExtra;
        ClipTestComboItems(hDlg, it.nId, it.pszListLabel, nExtra, nMode);
    }
    ReportClipTestBanner(pszBanner, FALSE);
    return TRUE;
}
