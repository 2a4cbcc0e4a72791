// The registered custom papers dialog: up to ten named paper sizes of the
// printer, edited as private copies and stored on OK as the printer data
// "CustomPaperData" and the printer's forms of the same names.
#include "pages/common/custompaper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/paperids.h"
#include "framework/framework.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

// Runs the dialog on heap copies of the paper rows, one attached to each list entry as its item
// data. Typing in a field writes straight into the current row and refreshes its list text. Adding
// a paper, selecting another or pressing OK first passes LeaveCurrentPaper, which validates the
// current row and can hold the user there. OK gathers the rows into the sheet's data and stores
// them, while Cancel copies back the backup taken at opening. The list's rows are freed when the
// window is destroyed, whichever way it closes.
static const DWORD CUSTOMPAPER_DLG_ID = 115;
static const DWORD CUSTOMPAPER_HINT_ID = 2225;

// Pairs of control id and help context id, as WinHelp expects them. The pair of zeros ends the
// table, so new controls go before it.
static const HELPIDMAP kCustomPaperHelpMap[] = {
    {1546, 8100}, {1547, 8100}, {1548, 8110}, {1549, 8110}, {1550, 8120}, {1551, 8130}, {1552, 8140},
    {1553, 8140}, {1554, 8150}, {1555, 8150}, {1556, 8150}, {1557, 8150}, {1558, 8160}, {1559, 8160},
    {1560, 8160}, {1561, 8160}, {1409, 8170}, {1240, 8170}, {1241, 8170}, {1015, HELPID_NONE},
    {1016, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

// The list position of the paper the fields show (-1 none), and the
// dialog's tooltip window.
static int s_nCurPaper = -1;
// s_nCurPaper is kept apart from the list's own selection: when a selection change is reported,
// the list already stands on the new entry while s_nCurPaper still names the one to validate. Both
// variables serve one open dialog at a time and are set anew by InitCustomPaperDlg.
static HWND s_hCustomPaperToolWnd;

// The && makes the result exactly 0 or 1, which callers rely on when they add it to a display
// number, as in 3 + Figure().
static BOOL Figure(void) { return g_CapsBlock && g_CapsBlock->FigureTypeMFP; }

// Returns the row itself, not a copy, so changes through the pointer are edits. The list entry
// keeps ownership: callers free the row only when they remove the entry or the dialog ends. A
// negative or unknown position gives NULL.
static CUSTOMPAPERROW* PaperAt(HWND hDlg, int i)
{
    if (i < 0)
        return NULL;
    LRESULT r = ListGetItemData(hDlg, IDC_CP_LIST, i);
    return r == LB_ERR ? NULL : (CUSTOMPAPERROW*)r;
}

static CUSTOMPAPERROW* CurPaper(HWND hDlg) { return PaperAt(hDlg, s_nCurPaper); }

// Width and length limits in 0.1 mm.
static void GetPaperLimits(BOOL bLength, LONG* pnMin, LONG* pnMax)
{
    *pnMin = bLength ? GetMinUserPaperLength() : GetMinUserPaperWidth();
    *pnMax = bLength ? GetMaxUserPaperLength() : GetMaxUserPaperWidth();
}

// A list box cannot change an entry's text in place, so the entry is deleted and inserted again at
// the same position. The row pointer is fetched first and attached again afterwards, because
// deletion drops the item data. The entry also ends up selected, which callers have to allow for.
static void SetListText(HWND hDlg, int i)
{
    CUSTOMPAPERROW* p = PaperAt(hDlg, i);
    if (!p)
        return;
    WCHAR sz[260];
    FormatCustomPaperItem(p, Figure(), sz, 260);
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, FALSE, 0);
    ListDeleteString(hDlg, IDC_CP_LIST, i);
    ListInsertString(hDlg, IDC_CP_LIST, i, sz);
    ListSetItemData(hDlg, IDC_CP_LIST, i, (LPARAM)p);
    ListSetCurSel(hDlg, IDC_CP_LIST, i);
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(GetDlgItem(hDlg, IDC_CP_LIST), NULL, TRUE);
}

static void UpdateCustomPaperEnables(HWND hDlg, PAGECTX* pCtx)
{
    int n = ListGetCount(hDlg, IDC_CP_LIST);
    // An empty name counts only while a paper is current. With no papers the name field is empty
    // too, and Add has to stay available.
    BOOL bNameEmpty = CurPaper(hDlg) && GetWindowTextLengthW(GetDlgItem(hDlg, IDC_CP_NAME_EDIT)) == 0;
    EnableDlgItem(hDlg, IDC_CP_ADD, n < CUSTOMPAPER_ROWS && !bNameEmpty);
    EnableDlgItem(hDlg, IDC_CP_DELETE, n > 0);
    EnableDlgItem(hDlg, IDOK, !bNameEmpty);
    // The list is locked while the name is empty, so the user cannot move away from a nameless
    // paper.
    EnableDlgItem(hDlg, IDC_CP_LIST, n > 0 && !bNameEmpty);
    ShowDlgItem(hDlg, IDC_STOP_CP_FULL, n >= CUSTOMPAPER_ROWS);
    DispHintControl(hDlg, pCtx, CUSTOMPAPER_DLG_ID);
}

static void ShowPaperLength(HWND hDlg, const CUSTOMPAPERROW* p, BOOL bLength)
{
    int nEdit = bLength ? IDC_CP_LENGTH_EDIT : IDC_CP_WIDTH_EDIT;
    int nUpDown = bLength ? IDC_CP_LENGTH_UPDOWN : IDC_CP_WIDTH_UPDOWN;
    if (!p) {
        SetDlgItemTextW(hDlg, nEdit, L"");
        return;
    }
    LONG nMin, nMax;
    GetPaperLimits(bLength, &nMin, &nMax);
    LONG nSteps = CustomPaperDisplaySteps(bLength ? p->nLength : p->nWidth, p->nUnit == 1, Figure(), nMin, nMax);
    WCHAR sz[32];
    FormatUserSizeSteps(nSteps, p->nUnit == 1, Figure(), sz, 32);
    // Setting the text makes the edit control send EN_CHANGE, so OnPaperLengthTyped runs during
    // this call and stores the shown, rounded value in the current row.
    SetDlgItemTextW(hDlg, nEdit, sz);
    UpDownSetPos32(hDlg, nUpDown, nSteps);
}

static void ShowPaperRanges(HWND hDlg, const CUSTOMPAPERROW* p)
{
    // Without a paper there is no stored unit, so the ranges follow the measuring system of the
    // locale.
    BOOL bInch = p ? p->nUnit == 1 : IsLocaleMeasureUS();
    for (int nLength = 0; nLength < 2; nLength++) {
        LONG nMin, nMax;
        GetPaperLimits(nLength, &nMin, &nMax);
        USERSIZERANGE r = {nMin, nMax, 0, 0};
        GetInchLimits(nMin, nMax, Figure(), &r.nMinInch, &r.nMaxInch);
        WCHAR sz[64];
        FormatUserSizeRangeText(&r, bInch, Figure(), sz, 64);
        SetDlgItemTextW(hDlg, nLength ? IDC_CP_LENGTH_RANGE : IDC_CP_WIDTH_RANGE, sz);
        // The up-down counts in the steps the field shows, so its limits are converted to the same
        // steps.
        LONG nLo = bInch ? r.nMinInch : UserSizeMMToSteps(nMin, Figure());
        LONG nHi = bInch ? r.nMaxInch : UserSizeMMToSteps(nMax, Figure());
        UpDownSetRange32(hDlg, nLength ? IDC_CP_LENGTH_UPDOWN : IDC_CP_WIDTH_UPDOWN, nHi, nLo);
    }
}

static void ShowCurrentPaper(HWND hDlg, PAGECTX* pCtx)
{
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    // Ranges are set before the values because an up-down control forces a new position into its
    // current range. The range left from a paper in the other unit would distort it.
    ShowPaperRanges(hDlg, p);
    if (p) {
        // The unit buttons must be right before the size texts are set: the EN_CHANGE those texts
        // raise is handled with the unit read from the buttons.
        ButtonSetCheck(hDlg, IDC_UNIT_INCH, p->nUnit == 1 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_UNIT_MM, p->nUnit == 1 ? BST_UNCHECKED : BST_CHECKED);
    }
    WCHAR szName[CUSTOMPAPER_NAME_LEN] = {0};
    if (p)
        lstrcpynW(szName, p->szName, CUSTOMPAPER_NAME_LEN);
    SetDlgItemTextW(hDlg, IDC_CP_NAME_EDIT, szName);
    ShowPaperLength(hDlg, p, FALSE);
    ShowPaperLength(hDlg, p, TRUE);
    BOOL bSel = ListGetCurSel(hDlg, IDC_CP_LIST) >= 0;
    for (int id : {IDC_CP_NAME_EDIT, IDC_CP_WIDTH_EDIT, IDC_CP_WIDTH_UPDOWN, IDC_CP_LENGTH_EDIT,
                   IDC_CP_LENGTH_UPDOWN, IDC_UNIT_MM, IDC_UNIT_INCH})
        EnableDlgItem(hDlg, id, bSel);
    // Runs last because it reads the name field filled above to decide which buttons are enabled.
    UpdateCustomPaperEnables(hDlg, pCtx);
}

// The text is read in the unit of the row's nUnit, not of the buttons, so nUnit has to be current
// before the call. The setters also move the far edge of the imageable area, which a direct write
// to nWidth or nLength would leave behind.
static void StorePaperLength(HWND hDlg, CUSTOMPAPERROW* p, BOOL bLength)
{
    WCHAR sz[64] = {0};
    GetDlgItemTextW(hDlg, bLength ? IDC_CP_LENGTH_EDIT : IDC_CP_WIDTH_EDIT, sz, 64);
    LONG nMin, nMax;
    GetPaperLimits(bLength, &nMin, &nMax);
    LONG v = CustomPaperLengthFromText(sz, p->nUnit == 1, Figure(), nMin, nMax);
    if (bLength)
        SetCustomPaperLength(p, v);
    else
        SetCustomPaperWidth(p, v);
}

static void StoreName(HWND hDlg, CUSTOMPAPERROW* p)
{
    WCHAR sz[CUSTOMPAPER_NAME_LEN] = {0};
    GetDlgItemTextW(hDlg, IDC_CP_NAME_EDIT, sz, CUSTOMPAPER_NAME_LEN);
    // The whole field is cleared so that no characters of a longer earlier name remain behind the
    // terminator in the row that goes to the printer data.
    ZeroMemory(p->szName, sizeof(p->szName));
    lstrcpynW(p->szName, sz, CUSTOMPAPER_NAME_LEN);
}

/***********************************************************************
 *  CheckCustomPaperName
 */
static BOOL NameEquals(const WCHAR* a, const WCHAR* b) { return a && b && lstrcmpiW(a, b) == 0; }

// TRUE means the name can be used. It must differ, ignoring case, from the model's paper and
// output size names, from the other list entries and, when forms are saved, from the spooler's
// forms. nIndex is the entry being named and is left out of the comparison, since it would
// otherwise clash with itself.
BOOL CheckCustomPaperName(HWND hDlg, PAGECTX* pCtx, int nIndex, const WCHAR* pszName)
{
    if (!pszName || !pszName[0])
        return FALSE;
    // The table ends at a row with an empty keyword, and without a capability block the loop does
    // not run.
    for (const PAPERSIZEROW* p = g_CapsBlock ? g_CapsBlock->PaperSizeList : NULL; p && p->hdr.szKeyword[0]; p++)
        if (NameEquals(p->szName, pszName))
            return FALSE;
    for (const OUTPAPERROW* p = g_CapsBlock ? g_CapsBlock->OutPaperSizeList : NULL; p && p->hdr.szKeyword[0]; p++)
        if (NameEquals(p->szName, pszName))
            return FALSE;
    int n = ListGetCount(hDlg, IDC_CP_LIST);
    for (int i = 0; i < n; i++) {
        CUSTOMPAPERROW* p = PaperAt(hDlg, i);
        WCHAR sz[CUSTOMPAPER_NAME_LEN];
        if (i == nIndex || !p)
            continue;
        lstrcpynW(sz, p->szName, CUSTOMPAPER_NAME_LEN);
        if (NameEquals(sz, pszName))
            return FALSE;
    }
    // With this flag set StoreCustomPapers writes no forms, so form names cannot collide.
    if (GetCtxNoSaveFlag(pCtx))
        return TRUE;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    DWORD cb = 0, nForms = 0;
    // This call only asks for the buffer size and is expected to fail with
    // ERROR_INSUFFICIENT_BUFFER. Any other outcome gives no forms to compare with, and the name is
    // accepted.
    if (EnumFormsW(hPrinter, 1, NULL, 0, &cb, &nForms) || GetLastError() != ERROR_INSUFFICIENT_BUFFER || !cb)
        return TRUE;
    BYTE* pBuf = (BYTE*)LocalAlloc(LMEM_FIXED, cb);
    if (!pBuf)
        return TRUE;
    BOOL bOk = TRUE;
    if (EnumFormsW(hPrinter, 1, pBuf, cb, &cb, &nForms)) {
        const FORM_INFO_1W* pForms = (const FORM_INFO_1W*)pBuf;
        PAGEDATA* pData = GetCtxPageData(pCtx);
        for (DWORD i = 0; i < nForms && bOk; i++) {
            if (!NameEquals(pForms[i].pName, pszName))
                continue;
            // A form that is one of the registered papers may keep its name.
            BOOL bRegistered = FALSE;
            for (int j = 0; pData && j < GetCustomPaperCount(&pData->CustomPaperData); j++) {
                WCHAR sz[CUSTOMPAPER_NAME_LEN];
                lstrcpynW(sz, pData->CustomPaperData.Rows[j].szName, CUSTOMPAPER_NAME_LEN);
                bRegistered = bRegistered || NameEquals(sz, pszName);
            }
            // A clash with a form that is not a registered paper makes this FALSE and ends the
            // loop.
            bOk = bRegistered;
        }
    }
    LocalFree(pBuf);
    return bOk;
}

/***********************************************************************
 *  ValidateCustomPaper
 */
BOOL ValidateCustomPaper(HWND hDlg, PAGECTX* pCtx, int* pnFocus)
{
    *pnFocus = 0;
    // No current paper means nothing to check, which counts as valid.
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    if (!p)
        return TRUE;
    WCHAR szName[CUSTOMPAPER_NAME_LEN] = {0};
    GetDlgItemTextW(hDlg, IDC_CP_NAME_EDIT, szName, CUSTOMPAPER_NAME_LEN);
    if (!CheckCustomPaperName(hDlg, pCtx, s_nCurPaper, szName)) {
        ShowMessageStrBoxText(hDlg, 1, 240, 0, MB_ICONEXCLAMATION, szName, NULL);
        *pnFocus = IDC_CP_NAME_EDIT;
        return FALSE;
    }
    // Only a width strictly greater than the length is questioned, so square papers pass. The
    // paper is refused when the message call returns nonzero.
    if (g_CapsBlock && g_CapsBlock->Paper_L_LargerThan_W && p->nWidth > p->nLength &&
        ShowMsgBoxByOffset(hDlg, 1 * MSG_RECLEN, 220 * MSG_RECLEN, MB_ICONEXCLAMATION)) {
        *pnFocus = IDC_CP_WIDTH_EDIT;
        return FALSE;
    }
    // The display number joins unit and step: 1 for whole millimetres, 2 for tenths, 3 for 1/100
    // inch and 4 for 1/1000 inch.
    int nDisplay = p->nUnit == 1 ? 3 + Figure() : 1 + Figure();
    // The checks stop at the first failure. *pnFocus stays 0 here, so LeaveCurrentPaper does not
    // move the focus itself.
    if (!CheckEditRuleText(hDlg, pCtx, IDC_CP_NAME_EDIT, 0, 0, 0, 16) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_CP_WIDTH_EDIT, IDC_CP_WIDTH_UPDOWN, 2, nDisplay, 16) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_CP_LENGTH_EDIT, IDC_CP_LENGTH_UPDOWN, 2, nDisplay, 16))
        return FALSE;
    return TRUE;
}

// The current paper through the checker, in the tenths of a millimetre the
// items read; 100 refuses.
static DWORD CheckCurrentPaper(HWND hDlg)
{
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    if (!p)
        return 199;
    // DoConstraints receives no row pointer, so the row itself is scaled for the length of the
    // call and must be scaled back before anything else reads it. Sizes typed in the dialog are
    // whole tenths of a millimetre, so the round trip is exact: 210100 becomes 2101 and then
    // 210100 again.
    p->nWidth /= 100;
    p->nLength /= 100;
    DWORD r = DoConstraints(0, hDlg, s_hCustomPaperToolWnd, IDC_CP_LENGTH_EDIT, -1, 0);
    p->nWidth *= 100;
    p->nLength *= 100;
    return r;
}

// The gate for leaving a paper. On FALSE the list selection is back on s_nCurPaper and the caller
// must stop; on TRUE the entry's text is refreshed and s_nCurPaper is unchanged, so the caller
// sets the next position.
static BOOL LeaveCurrentPaper(HWND hDlg, PAGECTX* pCtx)
{
    int nFocus = 0;
    if (s_nCurPaper == -1)
        return TRUE;
    if (!ValidateCustomPaper(hDlg, pCtx, &nFocus)) {
        if (nFocus)
            DlgSetFocusCtrl(hDlg, nFocus);
        // After a click the list box has already moved its selection, so it is put back on the
        // paper that failed.
        ListSetCurSel(hDlg, IDC_CP_LIST, s_nCurPaper);
        return FALSE;
    }
    if (CheckCurrentPaper(hDlg) == 100) {
        DlgSetFocusCtrl(hDlg, IDC_CP_WIDTH_EDIT);
        ListSetCurSel(hDlg, IDC_CP_LIST, s_nCurPaper);
        return FALSE;
    }
    SetListText(hDlg, s_nCurPaper);
    return TRUE;
}

static void RebuildSheetPapers(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData)
        return;
    int n = ListGetCount(hDlg, IDC_CP_LIST);
    // Rows is a fixed array of CUSTOMPAPER_ROWS entries, so the count is cut before copying.
    if (n > CUSTOMPAPER_ROWS)
        n = CUSTOMPAPER_ROWS;
    ZeroMemory(pData->CustomPaperData.Rows, sizeof(pData->CustomPaperData.Rows));
    int nRows = 0;
    for (int i = 0; i < n; i++) {
        CUSTOMPAPERROW* p = PaperAt(hDlg, i);
        // Entries without a row are skipped and the rest close up, so PaperCount matches the
        // filled rows from index 0.
        if (p)
            pData->CustomPaperData.Rows[nRows++] = *p;
    }
    pData->CustomPaperData.PaperCount = (SHORT)nRows;
}

static void FreeBackup(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData && pData->pCustomPaperBackup) {
        LocalFree(pData->pCustomPaperBackup);
        // Cleared so that a later FreeBackup or RestoreBackup finds no backup instead of a freed
        // one.
        pData->pCustomPaperBackup = NULL;
    }
}

// Cancel: the sheet's copy of the papers goes back to what the dialog
// was opened with, whatever Add and Delete did to it.
static void RestoreBackup(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // If the backup could not be allocated at opening, the sheet's data stays as it is.
    if (pData && pData->pCustomPaperBackup)
        CopyMemory(&pData->CustomPaperData, pData->pCustomPaperBackup, sizeof(CUSTOMPAPERDATA));
    FreeBackup(pCtx);
}

static void InitCustomPaperDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, CUSTOMPAPER_DLG_ID);
    s_nCurPaper = -1;
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, CUSTOMPAPER_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispCustomPaper);
    s_hCustomPaperToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData) {
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
        ReadCustomPaperData(GetCtxPrinterHandle(pCtx), &pData->CustomPaperData);
        FreeBackup(pCtx);
        // Taken right after reading the printer and before any edit. Cancel restores from it, and
        // on OK it tells StoreCustomPapers which old forms to delete.
        pData->pCustomPaperBackup = (CUSTOMPAPERDATA*)LocalAlloc(LMEM_FIXED, sizeof(CUSTOMPAPERDATA));
        if (pData->pCustomPaperBackup)
            CopyMemory(pData->pCustomPaperBackup, &pData->CustomPaperData, sizeof(CUSTOMPAPERDATA));
    }
    // The tab stop lines up the size column, since FormatCustomPaperItem puts a tab between name
    // and size.
    int nTab = 80;
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, LB_SETTABSTOPS, 1, (LPARAM)&nTab);
    LimitEditByRule(hDlg, pCtx, IDC_CP_NAME_EDIT, 16);
    UpDownSetBuddy(hDlg, IDC_CP_WIDTH_UPDOWN, IDC_CP_WIDTH_EDIT);
    UpDownSetBase(hDlg, IDC_CP_WIDTH_UPDOWN, 10);
    UpDownSetBuddy(hDlg, IDC_CP_LENGTH_UPDOWN, IDC_CP_LENGTH_EDIT);
    UpDownSetBase(hDlg, IDC_CP_LENGTH_UPDOWN, 10);
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; pData && i < GetCustomPaperCount(&pData->CustomPaperData); i++) {
        CUSTOMPAPERROW* p = (CUSTOMPAPERROW*)LocalAlloc(LMEM_FIXED, sizeof(CUSTOMPAPERROW));
        if (!p)
            continue;
        *p = pData->CustomPaperData.Rows[i];
        // The name comes from printer data and may fill its field without a terminator, so one is
        // forced before the row is used.
        p->szName[CUSTOMPAPER_NAME_LEN - 1] = 0;
        WCHAR sz[260];
        FormatCustomPaperItem(p, Figure(), sz, 260);
        int n = ListAddString(hDlg, IDC_CP_LIST, sz);
        // A failed insertion leaves no list entry to own the copy, so it is freed at once.
        if (n < 0) {
            LocalFree(p);
            continue;
        }
        ListSetItemData(hDlg, IDC_CP_LIST, n, (LPARAM)p);
    }
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, TRUE, 0);
    if (ListGetCount(hDlg, IDC_CP_LIST) > 0) {
        ListSetCurSel(hDlg, IDC_CP_LIST, 0);
        s_nCurPaper = 0;
    }
    ShowCurrentPaper(hDlg, pCtx);
    DoConstraints(0, hDlg, s_hCustomPaperToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, CUSTOMPAPER_HINT_ID);
}

static LRESULT OnAddPaper(HWND hDlg, PAGECTX* pCtx)
{
    if (!LeaveCurrentPaper(hDlg, pCtx))
        return 0;
    int n = ListGetCount(hDlg, IDC_CP_LIST);
    if (n >= CUSTOMPAPER_ROWS)
        return 0;
    CUSTOMPAPERROW* pNew = (CUSTOMPAPERROW*)LocalAlloc(LMEM_ZEROINIT, sizeof(CUSTOMPAPERROW));
    if (!pNew)
        return 0;
    CUSTOMPAPERROW* pCur = CurPaper(hDlg);
    // The current paper serves as the template for the new one, including its unit and imageable
    // area. Only the name and the id are replaced below.
    if (pCur) {
        *pNew = *pCur;
    } else {
        // A new paper has the model's user size and its unprintable margins.
        OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        RECT rcMargin;
        GetModelMarginRect(&rcMargin);
        // The user size is in 0.1 mm, so a factor of 100 gives micrometres. Without default
        // settings the paper is 210000 by 297000, which is A4.
        pNew->nWidth = pDef ? pDef->sizInUserDefPaperMM.cx * 100 : 2100 * 100;
        pNew->nLength = pDef ? pDef->sizInUserDefPaperMM.cy * 100 : 2970 * 100;
        pNew->nImageLeft = rcMargin.left * 100;
        pNew->nImageTop = rcMargin.top * 100;
        pNew->nImageRight = pNew->nWidth - rcMargin.right * 100;
        pNew->nImageBottom = pNew->nLength - rcMargin.bottom * 100;
        pNew->nUnit = IsLocaleMeasureUS() ? 1 : 0;
    }
    ZeroMemory(pNew->szName, sizeof(pNew->szName));
    // The check against CUSTOMPAPER_ROWS above keeps n within this array.
    const CUSTOMPAPERROW* rows[CUSTOMPAPER_ROWS];
    for (int i = 0; i < n; i++)
        rows[i] = PaperAt(hDlg, i);
    // Assigned after the copy, because the template's id would otherwise appear twice.
    pNew->nPaperId = NextFreeCustomPaperId(rows, n);
    WCHAR sz[260];
    FormatCustomPaperItem(pNew, Figure(), sz, 260);
    int i = ListAddString(hDlg, IDC_CP_LIST, sz);
    if (i < 0) {
        LocalFree(pNew);
        return 0;
    }
    ListSetItemData(hDlg, IDC_CP_LIST, i, (LPARAM)pNew);
    ListSetCurSel(hDlg, IDC_CP_LIST, i);
    // Set before ShowCurrentPaper, which finds the row to show through s_nCurPaper.
    s_nCurPaper = i;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData)
        pData->CustomPaperData.PaperCount = (SHORT)ListGetCount(hDlg, IDC_CP_LIST);
    DispHintControl(hDlg, pCtx, CUSTOMPAPER_DLG_ID);
    ShowCurrentPaper(hDlg, pCtx);
    DlgSetFocusCtrl(hDlg, IDC_CP_NAME_EDIT);
    return 1;
}

static LRESULT OnDeletePaper(HWND hDlg, PAGECTX* pCtx)
{
    int i = ListGetCurSel(hDlg, IDC_CP_LIST);
    if (i < 0)
        return 1;
    WCHAR szName[CUSTOMPAPER_NAME_LEN] = {0};
    GetDlgItemTextW(hDlg, IDC_CP_NAME_EDIT, szName, CUSTOMPAPER_NAME_LEN);
    if (ShowMessageStrBoxText(hDlg, 5, 6, 330, MB_YESNO | MB_ICONQUESTION, szName, NULL) == IDNO)
        return 1;
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, FALSE, 0);
    // The pointer is read before the entry goes, because deletion discards the item data and the
    // row could then no longer be freed.
    CUSTOMPAPERROW* p = PaperAt(hDlg, i);
    ListDeleteString(hDlg, IDC_CP_LIST, i);
    if (p)
        LocalFree(p);
    int n = ListGetCount(hDlg, IDC_CP_LIST);
    // The selection stays at the same position, or moves to the new last entry: deleting entry 0
    // of 3 selects 0, deleting entry 2 of 3 selects 1, and deleting the only entry gives -1.
    s_nCurPaper = n == 0 ? -1 : (i < n ? i : n - 1);
    ListSetCurSel(hDlg, IDC_CP_LIST, s_nCurPaper);
    RebuildSheetPapers(hDlg, pCtx);
    DoConstraints(0, hDlg, s_hCustomPaperToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, CUSTOMPAPER_DLG_ID);
    ShowCurrentPaper(hDlg, pCtx);
    SendDlgItemMessageW(hDlg, IDC_CP_LIST, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(GetDlgItem(hDlg, IDC_CP_LIST), NULL, TRUE);
    // With no papers left the list and Delete are disabled, so the focus goes to Add.
    if (n > 0) {
        DlgSetFocusCtrl(hDlg, IDC_CP_LIST);
        ListSetCurSel(hDlg, IDC_CP_LIST, s_nCurPaper);
    } else {
        DlgSetFocusCtrl(hDlg, IDC_CP_ADD);
    }
    return 1;
}

static LRESULT OnPaperSelChange(HWND hDlg, PAGECTX* pCtx)
{
    // Read before LeaveCurrentPaper, which selects the old entry again through SetListText even
    // when it succeeds. That is why the new selection is set once more below.
    int nNew = ListGetCurSel(hDlg, IDC_CP_LIST);
    if (!LeaveCurrentPaper(hDlg, pCtx))
        return 0;
    s_nCurPaper = nNew;
    ListSetCurSel(hDlg, IDC_CP_LIST, nNew);
    ShowCurrentPaper(hDlg, pCtx);
    return 1;
}

static LRESULT OnPaperLengthTyped(HWND hDlg, PAGECTX* pCtx, BOOL bLength)
{
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    int nEdit = bLength ? IDC_CP_LENGTH_EDIT : IDC_CP_WIDTH_EDIT;
    int nUpDown = bLength ? IDC_CP_LENGTH_UPDOWN : IDC_CP_WIDTH_UPDOWN;
    BOOL bInch = ButtonGetCheck(hDlg, IDC_UNIT_INCH) == BST_CHECKED;
    int r = CheckEditRuleRange(hDlg, pCtx, nEdit, nUpDown, 2, bInch ? 3 + Figure() : 1 + Figure(), 16);
    if (!p)
        return r;
    WCHAR sz[64] = {0};
    GetDlgItemTextW(hDlg, nEdit, sz, 64);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The flag marks text written by OnCustomPaperSpin. It is used up here, and the up-down
    // position is then not set from the text; only text from elsewhere has to be carried over to
    // the up-down.
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE)) {
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    } else {
        // The position is in display steps: 8.27 inch is 827 and 210 mm is 210, where ParseFixed1
        // gives 2100 tenths that are divided by 10.
        LONG v = bInch ? (Figure() ? ParseFixed3(sz) : ParseFixed2(sz))
                       : (Figure() ? ParseFixed1(sz) : ParseFixed1(sz) / 10);
        UpDownSetPos32(hDlg, nUpDown, v);
    }
    StorePaperLength(hDlg, p, bLength);
    SetListText(hDlg, s_nCurPaper);
    s_nCurPaper = ListGetCurSel(hDlg, IDC_CP_LIST);
    UpdateCustomPaperEnables(hDlg, pCtx);
    return r;
}

static LRESULT OnPaperUnitClick(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    if (!p)
        return 1;
    SHORT nOld = p->nUnit;
    // The row's unit changes before the constraint check and before the fields are rewritten,
    // since they all work from nUnit. A result of 100 or 101 puts back both the unit and the
    // buttons.
    p->nUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    DWORD r = DoConstraints(0, hDlg, s_hCustomPaperToolWnd, nCtlId, -1, 0);
    if (r == 100 || r == 101) {
        p->nUnit = nOld;
        ButtonSetCheck(hDlg, IDC_UNIT_INCH, nOld == 1 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_UNIT_MM, nOld == 1 ? BST_UNCHECKED : BST_CHECKED);
    }
    DispHintControl(hDlg, pCtx, CUSTOMPAPER_DLG_ID);
    // The shown values of the new unit become the paper's size.
    ShowPaperRanges(hDlg, p);
    // Showing, storing and showing again makes the row agree with its fields. In 1/100 inch,
    // 210000 shows as 8.27, is stored as 210100 and shows as 8.27 again.
    ShowPaperLength(hDlg, p, FALSE);
    ShowPaperLength(hDlg, p, TRUE);
    StorePaperLength(hDlg, p, FALSE);
    StorePaperLength(hDlg, p, TRUE);
    SetListText(hDlg, s_nCurPaper);
    ShowPaperLength(hDlg, p, FALSE);
    ShowPaperLength(hDlg, p, TRUE);
    UpdateCustomPaperEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnCustomPaperSpin(HWND hDlg, NMUPDOWN* pNm, PAGECTX* pCtx)
{
    HWND hBuddy = (HWND)SendMessageW(pNm->hdr.hwndFrom, UDM_GETBUDDY, 0, 0);
    int nMin = 0, nMax = 0;
    SendMessageW(pNm->hdr.hwndFrom, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    // Added in 64 bits so that a position near the integer limits cannot overflow before it is
    // brought into the range.
    LONGLONG v = (LONGLONG)pNm->iPos + pNm->iDelta;
    if (v > nMax)
        v = nMax;
    if (v < nMin)
        v = nMin;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // Set before the text is written, because EN_CHANGE arrives while SetWindowTextW is still
    // running and OnPaperLengthTyped looks for the flag then.
    if (pData)
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    WCHAR sz[32];
    FormatUserSizeSteps((LONG)v, ButtonGetCheck(hDlg, IDC_UNIT_INCH) == BST_CHECKED, Figure(), sz, 32);
    if (hBuddy)
        SetWindowTextW(hBuddy, sz);
    return 1;
}

/***********************************************************************
 *  OnCustomPaperOK
 *
 * The printer data is written first, then the forms: a printer that
 * refuses the data keeps its forms.
 */
static LRESULT OnCustomPaperOK(HWND hDlg, PAGECTX* pCtx)
{
    // The fields as they stand, then one validation and one check of them.
    CUSTOMPAPERROW* p = CurPaper(hDlg);
    // The fields are stored first because validation takes the name from its field but compares
    // width and length from the row.
    if (p) {
        StoreName(hDlg, p);
        StorePaperLength(hDlg, p, FALSE);
        StorePaperLength(hDlg, p, TRUE);
    }
    if (!LeaveCurrentPaper(hDlg, pCtx))
        return 0;
    if (p)
        DispHintControl(hDlg, pCtx, CUSTOMPAPER_DLG_ID);
    // From here CurPaper gives NULL, so a late notification from a field changes no row.
    s_nCurPaper = -1;
    RebuildSheetPapers(hDlg, pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The result is not used: StoreCustomPapers reports a failure itself, and the dialog closes
    // either way. The backup has to live until this call returns, so it is freed afterwards.
    if (pData)
        StoreCustomPapers(hDlg, GetCtxPrinterHandle(pCtx), GetCtxNoSaveFlag(pCtx), pData->pCustomPaperBackup,
                          &pData->CustomPaperData);
    FreeBackup(pCtx);
    EndDialog(hDlg, IDOK);
    return 1;
}

static LRESULT OnCustomPaperCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx)
        return 0;
    // The switch compares the whole wParam, notification code included. BN_CLICKED is 0, so OK,
    // Cancel and Help match by their bare ids.
    switch (wParam) {
    case IDOK:
        return OnCustomPaperOK(hDlg, pCtx);
    case IDCANCEL:
        // Only the sheet's data is restored here; the list's row copies are freed in WM_DESTROY.
        RestoreBackup(pCtx);
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 8090);
        return 0;
    case MAKEWPARAM(IDC_CP_ADD, BN_CLICKED):
        return OnAddPaper(hDlg, pCtx);
    case MAKEWPARAM(IDC_CP_DELETE, BN_CLICKED):
        return OnDeletePaper(hDlg, pCtx);
    case MAKEWPARAM(IDC_UNIT_MM, BN_CLICKED):
    case MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED):
        return OnPaperUnitClick(hDlg, pCtx, LOWORD(wParam));
    case MAKEWPARAM(IDC_CP_LIST, LBN_SELCHANGE):
        return OnPaperSelChange(hDlg, pCtx);
    case MAKEWPARAM(IDC_CP_NAME_EDIT, EN_CHANGE): {
        CUSTOMPAPERROW* p = CurPaper(hDlg);
        if (p) {
            // The row follows each change of the name, so the list entry shows it while the user
            // types.
            StoreName(hDlg, p);
            SetListText(hDlg, s_nCurPaper);
        }
        UpdateCustomPaperEnables(hDlg, pCtx);
        return 1;
    }
    case MAKEWPARAM(IDC_CP_NAME_EDIT, EN_UPDATE):
        return CheckEditRuleRange(hDlg, pCtx, IDC_CP_NAME_EDIT, 0, 0, 0, 16);
    case MAKEWPARAM(IDC_CP_WIDTH_EDIT, EN_CHANGE):
        return OnPaperLengthTyped(hDlg, pCtx, FALSE);
    case MAKEWPARAM(IDC_CP_LENGTH_EDIT, EN_CHANGE):
        return OnPaperLengthTyped(hDlg, pCtx, TRUE);
    }
    return 0;
}

/***********************************************************************
 *  CustomPaperDlgProc
 */
INT_PTR CALLBACK CustomPaperDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees every message first, and when it returns nonzero its result stands
    // and the code below does not run.
    if (RunSubDlgPrologue(CUSTOMPAPER_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitCustomPaperDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnCustomPaperCommand(hDlg, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        if (pHdr && pHdr->code == (UINT)UDN_DELTAPOS && pCtx)
            return OnCustomPaperSpin(hDlg, (NMUPDOWN*)lParam, pCtx);
        return 0;
    }
    case WM_DRAWITEM: {
        DRAWITEMSTRUCT* p = (DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_HINT_PICTURE)
            DrawHintIcon(hDlg, p);
        else if (p->CtlID == IDC_STOP_CP_FULL)
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_CP_FULL, p);
        else
            return 0;
        return 1;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kCustomPaperHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kCustomPaperHelpMap);
        return 0;
    case WM_DESTROY: {
        // Child windows still exist during the parent's WM_DESTROY, so the list can still hand out
        // its rows. The item data is set to 0 after each free, so that PaperAt cannot return a
        // freed row.
        int n = ListGetCount(hDlg, IDC_CP_LIST);
        for (int i = 0; i < n; i++) {
            CUSTOMPAPERROW* p = PaperAt(hDlg, i);
            if (p)
                LocalFree(p);
            ListSetItemData(hDlg, IDC_CP_LIST, i, 0);
        }
        return 1;
    }
    }
    return 0;
}

// lParam must carry the PAGECTX pointer, because WM_INITDIALOG casts it to that type and hands it
// to InitCustomPaperDlg.
INT_PTR Popup_CustomPaperDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_CUSTOMPAPER, CustomPaperDlgProc, lParam);
}
