// The header/footer dialog of the watermark page: the device preset the job
// selects, with the print items the device keeps for it, whether header and
// footer print, the distribution number, the pages and the text colour. Its
// changes go straight into the sheet's private devmode; Cancel puts the
// devmode back as it was when the dialog opened.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/hfoptcombo.h"
#include "pages/auth/auth.h"
#include "pages/common/pagedeps.h"

#include <commctrl.h>

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "device/hfpresets.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits the header and footer fields of the sheet's OEMDEV in a modal dialog. Opening reads the
// device's presets, fills the three lists, loads the controls from the devmode and then keeps the
// undo point; the lists come before the controls because rows are selected by value. A tick or
// list choice is written to its field first, then DoConstraints runs, and a result of 100 or 101
// puts the old value back. After such a change the lock list is applied again. OK reads the lists
// and boxes once more before closing, while Cancel ends through the undo point.
constexpr DWORD HFE_DLG_ID = 185;
constexpr DWORD HFE_HELP_TOPIC = 4600;
// Matches the 16 by 16 pictures that DrawHFTextColorItem draws in the rows.
constexpr int HFE_ITEM_HEIGHT = 16;

// The dialog's tooltip window while it is open.
static HWND g_HFToolWnd;

// Pairs of control id and help topic, closed by the zero pair. A label shares the topic of the
// control it names, as do the boxes and their stop icons.
static const HELPIDMAP kHFEHelpMap[] = {
    {IDC_HFE_DEVSETTING_LABEL, 4690}, {IDC_HFE_DEVSETTING_COMBO, 4610}, {IDC_HFE_DETAIL_LIST, 4610},
    {IDC_HFE_DISTNUM_GROUP, 4620}, {IDC_HFE_PRINTHEADER, 4630}, {IDC_HFE_STOP_HEADER, 4630},
    {IDC_HFE_PRINTFOOTER, 4640}, {IDC_HFE_STOP_FOOTER, 4640}, {IDC_HFE_STARTNUM_LABEL, 4650},
    {IDC_HFE_STARTNUM_TEXT, 4650}, {IDC_HFE_DISTNUM_EDIT, 4660}, {IDC_HFE_PAGES_LABEL, 4670},
    {IDC_HFE_PAGES_COMBO, 4670}, {IDC_HFE_COLOR_LABEL, 4680}, {IDC_HFE_COLOR_COMBO, 4680},
    {IDC_HFE_STOP_COLOR, 4680}, {IDC_DEFAULT, 9510}, {0, 0},
};

// The distribution number's button is left out: the number can be looked at
// whatever the user may change.
static const int kHFELockList[] = {
    IDC_HFE_DEVSETTING_LABEL, IDC_HFE_DEVSETTING_COMBO, IDC_HFE_DETAIL_LIST, IDC_HFE_DISTNUM_GROUP,
    IDC_HFE_PRINTHEADER, IDC_HFE_PRINTFOOTER, IDC_HFE_STARTNUM_LABEL, IDC_HFE_STARTNUM_TEXT,
    IDC_HFE_PAGES_LABEL, IDC_HFE_PAGES_COMBO, IDC_HFE_COLOR_LABEL, IDC_HFE_COLOR_COMBO, IDC_DEFAULT,
};

// The colour list's pictures by text colour value, 1 to 7.
static const int kTextColorBitmaps[] = {0, 1068, 1072, 1070, 1067, 1073, 1071, 1069};
// Passed as the mask with a colour picture; a row without a picture passes 0 instead.
constexpr int HFE_COLOR_MASK = 1063;

// The text of the dialog's display row with that key, or an empty text.
static const WCHAR* GetHFEDispText(const char* pszKey)
{
    // A missing row gives an empty text rather than NULL, so callers can copy or show the result
    // without a test. The pointer leads into the table row and is not to be freed.
    const DISPSTRREC* pRow = FindDispStrRow(g_DispHeaderFooterEdit, pszKey);
    return pRow ? pRow->szText : L"";
}

// A display text without its first and last characters, appended.
static void AppendInnerText(WCHAR* pszOut, int cchOut, const WCHAR* pszText)
{
    // The loop runs from index 1 to n - 2, so "[ab]" adds "ab" and a text of two characters or
    // fewer adds nothing. The output must already be terminated, since appending starts at its
    // current length.
    int n = lstrlenW(pszText);
    int nUsed = lstrlenW(pszOut);
    for (int i = 1; i < n - 1 && nUsed < cchOut - 1; i++)
        pszOut[nUsed++] = pszText[i];
    pszOut[nUsed] = 0;
}

// Walks rows of OPTTBLREC size up to the empty keyword; the first row with the value wins. Tables
// with another row size can't be searched with it.
static const OPTTBLREC* FindOptRowByValue(const OPTTBLREC* pTable, DWORD dwValue)
{
    for (const OPTTBLREC* p = pTable; p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == dwValue)
            return p;
    return NULL;
}

/***********************************************************************
 *  FormatHFDateTimeText
 *
 * The date format's text and, with a time, the time format's text, each
 * without the brackets it is shown in; empty when either format is
 * unknown. At most 63 characters.
 */
static void FormatHFDateTimeText(WORD wDateFormat, WORD wTimeFormat, WCHAR* pszOut /* 64 */)
{
    // Cleared first, both for the early return below and because AppendInnerText needs a
    // terminated text to append to.
    pszOut[0] = 0;
    const OPTTBLREC* pDate = FindOptRowByValue(g_OptDateFormat, wDateFormat);
    // A time format of 0 means the date stands alone, which the test below keeps apart from a time
    // format that has no row.
    const OPTTBLREC* pTime = wTimeFormat ? FindOptRowByValue(g_OptTimeFormat, wTimeFormat) : NULL;
    if (!pDate || (wTimeFormat && !pTime))
        return;
    AppendInnerText(pszOut, 64, pDate->szText);
    if (pTime) {
        int n = lstrlenW(pszOut);
        // The space is added only if it and its terminator fit: with 62 characters present they
        // take elements 62 and 63, the last two of 64. With 63 present nothing more can be added.
        if (n < 63) {
            pszOut[n] = L' ';
            pszOut[n + 1] = 0;
        }
        AppendInnerText(pszOut, 64, pTime->szText);
    }
}

/***********************************************************************
 *  FormatHFStartNumber
 *
 * The distribution number as the dialog shows it: eight digits with
 * leading zeros when the digits flag is 0, else plain. A stored number
 * beyond eight digits (a settings file may hold any) shows as the largest
 * the device takes.
 */
static void FormatHFStartNumber(DWORD dwNumber, BYTE bDigit, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut < 1)
        return;
    pszOut[0] = 0;
    // The clamp also bounds the digit loop: 123456789 becomes 99999999, which fills exactly eight
    // places.
    if (dwNumber > 99999999)
        dwNumber = 99999999;
    WCHAR szDigits[9];
    int n = 0;
    // Digits are collected lowest first. The body runs once even for 0, so a plain zero shows as
    // "0" and not as an empty text.
    do {
        szDigits[n++] = (WCHAR)(L'0' + dwNumber % 10);
        dwNumber /= 10;
    } while (dwNumber && n < 8);
    // For 120 the array holds 0, 2, 1; a digits flag of 0 adds five zeros, and the reversed copy
    // below gives "00000120". Any other flag gives "120".
    if (!bDigit)
        while (n < 8)
            szDigits[n++] = L'0';
    int k = 0;
    // Copied from the highest digit down. A buffer that is too short keeps the leading digits and
    // loses the last ones.
    while (n > 0 && k < cchOut - 1)
        pszOut[k++] = szDigits[--n];
    pszOut[k] = 0;
}

// Takes the number from the devmode and not from the control, so it is also the way to refresh the
// text after the distribution number's own dialog has run.
static void ShowStartNumber(HWND hDlg, const OEMDEV* pDev)
{
    WCHAR sz[16];
    FormatHFStartNumber(pDev->dwHFE_StartNumber, pDev->bHFE_Digit, sz, ARRAYSIZE(sz));
    SetDlgItemTextW(hDlg, IDC_HFE_STARTNUM_TEXT, sz);
}

// Only disables: nothing here enables a control again. OK, Cancel and Help are not in the list, so
// a user who may not change settings can still leave the dialog.
static void ApplyHFELockList(HWND hDlg, const PAGECTX* pCtx)
{
    if (CanChangeDocSettings(pCtx))
        return;
    for (int id : kHFELockList)
        EnableDlgItem(hDlg, id, FALSE);
}

// The devmode field each list edits.
static LONG GetListField(const OEMDEV* pDev, int nId)
{
    // The default branch is the colour list. Callers pass just the three list ids, so a fourth
    // list would need its own case here and in SetListField.
    switch (nId) {
    case IDC_HFE_DEVSETTING_COMBO: return pDev->nHFE_DevSetting;
    case IDC_HFE_PAGES_COMBO: return pDev->nHFE_PagetoPrint;
    default: return pDev->nHFE_TextColor;
    }
}

// The casts narrow the option value to the field: a page value has to fit a byte, as 256 would be
// stored as 0.
static void SetListField(OEMDEV* pDev, int nId, LONG nValue)
{
    switch (nId) {
    case IDC_HFE_DEVSETTING_COMBO: pDev->nHFE_DevSetting = (SHORT)nValue; break;
    case IDC_HFE_PAGES_COMBO: pDev->nHFE_PagetoPrint = (BYTE)nValue; break;
    default: pDev->nHFE_TextColor = (SHORT)nValue; break;
    }
}

// The preset the print-item list shows: the one at the index of the preset
// list's row that the devmode selects, else the first.
static int ShownPresetIndex(const OEMDEV* pDev)
{
    // The row's position, not its option value, links the preset list to g_HFEDevSettings, so both
    // must keep the same order. The search stops at HFE_PRESETS or at the empty keyword, whichever
    // comes first.
    for (int i = 0; i < HFE_PRESETS && g_OptHFE_SelectDevSetting[i].hdr.szKeyword[0]; i++)
        if ((LONG)g_OptHFE_SelectDevSetting[i].hdr.dwValue == pDev->nHFE_DevSetting)
            return i;
    return 0;
}

// Called by ShowHFEDevSettingDetail while the list has no columns yet.
static void SetupDetailColumns(HWND hList)
{
    HWND hHeader = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    // Without the button style the column titles don't react to clicks.
    if (hHeader)
        SetWindowLongW(hHeader, GWL_STYLE, GetWindowLongW(hHeader, GWL_STYLE) & ~HDS_BUTTONS);
    RECT rc;
    GetClientRect(hList, &rc);
    static const char* const kColumns[] = {"HFE_Detail_PrintItem", "HFE_Detail_Header", "HFE_Detail_Footer"};
    for (int i = 0; i < 3; i++) {
        WCHAR szText[DISPSTR_TEXTLEN];
        lstrcpynW(szText, GetHFEDispText(kColumns[i]), ARRAYSIZE(szText));
        LVCOLUMNW col = {};
        col.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        col.fmt = LVCFMT_LEFT;
        // Whole pixels only: a client width of 302 gives three columns of 100 and leaves 2 pixels
        // over.
        col.cx = (rc.right - rc.left) / 3;
        col.pszText = szText;
        col.iSubItem = i;
        SendMessageW(hList, LVM_INSERTCOLUMNW, i, (LPARAM)&col);
    }
}

// Column 0 inserts the row and the other columns fill it, so a row's column 0 has to be set first
// and rows have to be added from the top down. Texts are cut to 129 characters, and NULL counts as
// empty.
static void SetDetailCell(HWND hList, int nRow, int nColumn, const WCHAR* pszText)
{
    WCHAR sz[130];
    lstrcpynW(sz, pszText ? pszText : L"", ARRAYSIZE(sz));
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = nRow;
    item.iSubItem = nColumn;
    item.pszText = sz;
    if (nColumn == 0)
        SendMessageW(hList, LVM_INSERTITEMW, 0, (LPARAM)&item);
    else
        SendMessageW(hList, LVM_SETITEMTEXTW, nRow, (LPARAM)&item);
}

static const WCHAR* OnOffText(BYTE bFlag)
{
    return GetHFEDispText(bFlag ? "HFE_Detail_ON" : "HFE_Detail_OFF");
}

/***********************************************************************
 *  ShowHFEDevSettingDetail
 *
 * The print items of the shown preset, header and footer side by side.
 */
static void ShowHFEDevSettingDetail(HWND hDlg, const OEMDEV* pDev)
{
    HWND hList = GetDlgItem(hDlg, IDC_HFE_DETAIL_LIST);
    if (!hList)
        return;
    // Painting is off while the rows are replaced, which avoids flicker. It is turned on again at
    // the end, followed by an explicit repaint, so no return may be added in between.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    HWND hHeader = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    // Columns are made on the first call; later calls find them and just replace the rows.
    if (!hHeader || SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) <= 0)
        SetupDetailColumns(hList);
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);

    const HFEDEVSETTING* p = &g_HFEDevSettings[ShownPresetIndex(pDev)];
    WCHAR szHeaderDT[64], szFooterDT[64];
    // A preset has one date and one time format for header and footer together, so the text is
    // built once and copied. The two date flags decide on which side it appears.
    FormatHFDateTimeText(p->wDateFormat, p->wTimeFormat, szHeaderDT);
    lstrcpynW(szFooterDT, szHeaderDT, ARRAYSIZE(szFooterDT));
    struct DETAILROW {
        const char* pszLabel;
        const WCHAR* pszHeader;
        const WCHAR* pszFooter;
    };
    const DETAILROW rows[] = {
        {"HFE_Detail_String", p->szHeaderText, p->szFooterText},
        {"HFE_Detail_DateTime", p->bHeaderDateTime ? szHeaderDT : OnOffText(0),
         p->bFooterDateTime ? szFooterDT : OnOffText(0)},
        {"HFE_Detail_SerialNum", OnOffText(p->bHeaderSerialNum), OnOffText(p->bFooterSerialNum)},
        {"HFE_Detail_JobNum", OnOffText(p->bHeaderJobNum), OnOffText(p->bFooterJobNum)},
        {"HFE_Detail_UserName", OnOffText(p->bHeaderUserName), OnOffText(p->bFooterUserName)},
    };
    const WCHAR* pszAll = NULL;   // one text for every cell, when the preset is not shown
    // The order of the tests matters: a failed read outranks the no-preset flag, and that outranks
    // a preset that is not in use. The label column is filled in each case, because only the
    // header and footer cells take the common text.
    if (!g_HFDevReadOK)
        pszAll = GetHFEDispText("HFE_Detail_Unknown");
    else if (g_HFDevNoPreset)
        pszAll = L"";
    else if (!p->bInUse)
        pszAll = GetHFEDispText("HFE_Detail_OFF");
    for (int i = 0; i < (int)ARRAYSIZE(rows); i++) {
        SetDetailCell(hList, i, 0, GetHFEDispText(rows[i].pszLabel));
        SetDetailCell(hList, i, 1, pszAll ? pszAll : rows[i].pszHeader);
        SetDetailCell(hList, i, 2, pszAll ? pszAll : rows[i].pszFooter);
    }
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

// Every control from the devmode.
static void LoadHFEControls(HWND hDlg, const OEMDEV* pDev)
{
    // A value that matches no row leaves the list without a selection, while the detail list falls
    // back to the first preset. OK then asks for a choice before it closes.
    SelectOptionRowByValue(hDlg, IDC_HFE_DEVSETTING_COMBO, pDev->nHFE_DevSetting);
    ShowHFEDevSettingDetail(hDlg, pDev);
    ButtonSetCheck(hDlg, IDC_HFE_PRINTHEADER, pDev->bHFE_PrintHeader ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_HFE_PRINTFOOTER, pDev->bHFE_PrintFooter ? BST_CHECKED : BST_UNCHECKED);
    ShowStartNumber(hDlg, pDev);
    SelectOptionRowByValue(hDlg, IDC_HFE_PAGES_COMBO, pDev->nHFE_PagetoPrint);
    SelectOptionRowByValue(hDlg, IDC_HFE_COLOR_COMBO, pDev->nHFE_TextColor);
}

static void InitHFEDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, HFE_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispHeaderFooterEdit);
    StoreStopIconRectExp(hDlg);
    // Has to come before LoadHFEControls, whose detail list is built from the preset array and the
    // device flags.
    if (!GetDevHeaderFooterList(hDlg, pCtx))
        SetDevHeaderFooterState(FALSE, FALSE);
    g_HFToolWnd = AttachPageToolWnd(hDlg);
    // FillOptionRowCombo steps through a table by bytes, so the size must be that of the table's
    // own row type; the preset table has a different row from the other two.
    FillOptionRowCombo(hDlg, IDC_HFE_DEVSETTING_COMBO, g_OptHFE_SelectDevSetting, sizeof(OPTROW145));
    FillOptionRowCombo(hDlg, IDC_HFE_PAGES_COMBO, g_OptHFE_PagetoPrint, sizeof(OPTTBLREC));
    FillOptionRowCombo(hDlg, IDC_HFE_COLOR_COMBO, g_OptHFE_TextColor, sizeof(OPTTBLREC));
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Without a devmode the lists are filled but nothing is selected, and no undo point is kept.
    if (!pDev)
        return;
    LoadHFEControls(hDlg, pDev);
    ApplyHFELockList(hDlg, pCtx);
    // Kept before the first DoConstraints call, and thus before the user can change a field.
    // IDCANCEL ends the dialog through EndDialogAtUndoPoint, its counterpart.
    KeepDialogUndoPoint(pCtx);
    DoConstraints(0, hDlg, g_HFToolWnd, 0, -1, 0);
}

static LRESULT OnHFECheck(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    BYTE* pField = nId == IDC_HFE_PRINTHEADER ? &pDev->bHFE_PrintHeader : &pDev->bHFE_PrintFooter;
    BYTE bOld = *pField;
    *pField = ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
    // The call carries the control's id but not its new state, so the field has to be written
    // before it.
    DWORD r = DoConstraints(0, hDlg, g_HFToolWnd, nId, -1, 0);
    // Either result refuses the change. Field and box go back together, or the dialog would show
    // something other than what the job holds.
    if (r == 100 || r == 101) {
        *pField = bOld;
        ButtonSetCheck(hDlg, nId, bOld ? BST_CHECKED : BST_UNCHECKED);
    }
    ApplyHFELockList(hDlg, pCtx);
    return 1;
}

static LRESULT OnHFEList(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    LONG nOld = GetListField(pDev, nId);
    LONG nValue;
    // A list without a selection changes nothing.
    if (GetSelectedOptionValue(hDlg, nId, &nValue)) {
        SetListField(pDev, nId, nValue);
        DWORD r = DoConstraints(0, hDlg, g_HFToolWnd, nId, -1, 0);
        if (r == 100 || r == 101) {
            SetListField(pDev, nId, nOld);
            SelectOptionRowByValue(hDlg, nId, nOld);
        }
    }
    // Comes after a possible rollback, so the print items belong to the preset that stayed in
    // force and not to one that was refused.
    if (nId == IDC_HFE_DEVSETTING_COMBO)
        ShowHFEDevSettingDetail(hDlg, pDev);
    ApplyHFELockList(hDlg, pCtx);
    return 1;
}

static LRESULT OnHFEDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // Seven fields are copied and the rest of the devmode is left alone. The number and its digits
    // flag go together, since the flag decides how the number is shown. Without a default devmode
    // the controls are just loaded again.
    if (pDef) {
        pDev->nHFE_DevSetting = pDef->nHFE_DevSetting;
        pDev->bHFE_PrintHeader = pDef->bHFE_PrintHeader;
        pDev->bHFE_PrintFooter = pDef->bHFE_PrintFooter;
        pDev->dwHFE_StartNumber = pDef->dwHFE_StartNumber;
        pDev->bHFE_Digit = pDef->bHFE_Digit;
        pDev->nHFE_PagetoPrint = pDef->nHFE_PagetoPrint;
        pDev->nHFE_TextColor = pDef->nHFE_TextColor;
    }
    LoadHFEControls(hDlg, pDev);
    // Control id 0 and an unused result: unlike a single change, the defaults are not rolled back
    // here.
    DoConstraints(0, hDlg, g_HFToolWnd, 0, -1, 0);
    ApplyHFELockList(hDlg, pCtx);
    return 1;
}

// OK stores the lists and boxes in order; the first list without a
// selection takes the focus and keeps the dialog open.
static LRESULT OnHFEOk(HWND hDlg, OEMDEV* pDev)
{
    LONG nValue;
    // A list is empty here when the devmode held a value that none of its rows has. The preset and
    // the two boxes are stored before the other lists are looked at, so they stay stored when one
    // of those keeps the dialog open.
    if (!GetSelectedOptionValue(hDlg, IDC_HFE_DEVSETTING_COMBO, &nValue)) {
        SetFocus(GetDlgItem(hDlg, IDC_HFE_DEVSETTING_COMBO));
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    }
    pDev->nHFE_DevSetting = (SHORT)nValue;
    pDev->bHFE_PrintHeader = ButtonGetCheck(hDlg, IDC_HFE_PRINTHEADER) == BST_CHECKED ? 1 : 0;
    pDev->bHFE_PrintFooter = ButtonGetCheck(hDlg, IDC_HFE_PRINTFOOTER) == BST_CHECKED ? 1 : 0;
    static const int kLists[] = {IDC_HFE_PAGES_COMBO, IDC_HFE_COLOR_COMBO};
    for (int nId : kLists) {
        if (!GetSelectedOptionValue(hDlg, nId, &nValue)) {
            SetFocus(GetDlgItem(hDlg, nId));
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
            return 1;
        }
        SetListField(pDev, nId, nValue);
    }
    EndDialog(hDlg, IDOK);
    return 1;
}

static LRESULT OnHFECommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam);
    switch (nId) {
    case IDC_HFE_PRINTHEADER:
    case IDC_HFE_PRINTFOOTER:
        // Setting a check by code sends no BN_CLICKED, so the rollback in OnHFECheck doesn't come
        // back here.
        return HIWORD(wParam) == BN_CLICKED ? OnHFECheck(hDlg, pCtx, pDev, nId) : 0;
    case IDC_HFE_DEVSETTING_COMBO:
    case IDC_HFE_PAGES_COMBO:
    case IDC_HFE_COLOR_COMBO:
        // CBN_SELENDOK comes from a choice the user confirmed. CB_SETCURSEL doesn't send it, so
        // putting the old row back in OnHFEList starts no second round.
        return HIWORD(wParam) == CBN_SELENDOK ? OnHFEList(hDlg, pCtx, pDev, nId) : 0;
    case IDC_HFE_DISTNUM_EDIT: {
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        PAGEDATA* pData = GetCtxPageData(pCtx);
        // Set before the popup opens, which receives the same page context.
        if (pData)
            pData->byDistNumSel = 2;
        // Any other result leaves the shown number as it is.
        if (Popup_DistributionNumEditDlg(hDlg, pCtx) == 1)
            ShowStartNumber(hDlg, pDev);
        return 1;
    }
    case IDC_DEFAULT:
        return HIWORD(wParam) == BN_CLICKED ? OnHFEDefault(hDlg, pCtx, pDev) : 0;
    case IDOK:
        return OnHFEOk(hDlg, pDev);
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, HFE_HELP_TOPIC);
        return 0;
    }
    return 0;
}

// The colour list: a picture of the colour before each text, or the row's
// icon when the constraint checker marked it.
static void DrawHFTextColorItem(const DRAWITEMSTRUCT* pItem)
{
    // An item id of -1 means there is no row to draw, as with an empty list, so just the focus is
    // shown.
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return;
    }
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        // A row without usable data gets its background but no text.
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR) {
            if (pRow->hdr.dwMarkFlag) {
                DrawItemIconText(pItem, pRow->hdr.wIconId, pRow->szText);
            } else {
                DWORD v = pRow->hdr.dwValue;
                // Value 3 picks picture 1070. Value 0 and values of 8 or more give 0, and the text
                // is then drawn with neither picture nor mask.
                int nBitmap = v < ARRAYSIZE(kTextColorBitmaps) ? kTextColorBitmaps[v] : 0;
                DrawItemBitmapText(pItem, nBitmap, nBitmap ? HFE_COLOR_MASK : 0, 0, pRow->szText, 16, 16);
            }
        }
    }
    // The background fill covers an earlier focus frame, so a focused item needs the frame again
    // on each redraw and not just when the focus moves.
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

static LRESULT OnHFEDrawItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    switch (pItem->CtlID) {
    case IDC_HFE_DEVSETTING_COMBO: DrawMarkedOptionItem(pItem); return 1;
    case IDC_HFE_PAGES_COMBO: DrawOwnerComboItem(pItem); return 1;
    case IDC_HFE_COLOR_COMBO: DrawHFTextColorItem(pItem); return 1;
    case IDC_HFE_STOP_HEADER:
    case IDC_HFE_STOP_FOOTER:
    case IDC_HFE_STOP_COLOR: ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem); return 1;
    }
    return 0;
}

/***********************************************************************
 *  HeaderFooterEditDlgProc
 */
INT_PTR CALLBACK HeaderFooterEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // Runs ahead of the dialog's own handling; when it returns nonzero, the message is done and
    // lHook is the answer.
    if (RunSubDlgPrologue(HFE_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitHFEDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnHFECommand(hDlg, wParam);
    case WM_DRAWITEM:
        return OnHFEDrawItem(hDlg, (const DRAWITEMSTRUCT*)lParam);
    // Windows asks for the height of owner-drawn lists before WM_INITDIALOG, so this case must not
    // rely on anything InitHFEDlg sets up.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* pMeasure = (MEASUREITEMSTRUCT*)lParam;
        if (pMeasure && (pMeasure->CtlID == IDC_HFE_DEVSETTING_COMBO || pMeasure->CtlID == IDC_HFE_PAGES_COMBO ||
                         pMeasure->CtlID == IDC_HFE_COLOR_COMBO)) {
            pMeasure->itemHeight = HFE_ITEM_HEIGHT;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kHFEHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kHFEHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        // Cleared along with the detaching, so the global doesn't keep the handle after the dialog
        // has closed.
        g_HFToolWnd = NULL;
        return 0;
    }
    return 0;
}

INT_PTR Popup_HeaderFooterEditDlg(HWND hParent, PAGECTX* pCtx)
{
    return LaunchLibraryDialog(hParent, IDD_HEADERFOOTEREDIT, HeaderFooterEditDlgProc, (LPARAM)pCtx);
}
