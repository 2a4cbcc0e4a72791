// The overlay form management dialog: the forms the device holds beside the
// forms the user registered, moved between the two lists or typed in by
// hand. The rows are copies of the sheet's nodes; OK rebuilds the sheet's
// list from them (the caller saves it), Cancel leaves the list and the job's
// devmode as they were.
#include "pages/watermark/wodialogs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/ddproc.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "lists/formlists.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>
#include <stdio.h>

// Moves form registrations between two list views whose rows own heap copies of the sheet's nodes.
// Opening adds the device's forms to the sheet's list and copies the nodes into rows; the commands
// then work on the rows alone. A selected registration fills the edit fields, and typing writes
// back to its row and validates it, which locks the rest of the dialog while the name is empty or
// taken. OK rebuilds the sheet's list from the rows. On closing, deleting the rows frees the
// copies, whichever way the dialog ended.
constexpr DWORD MANAGEOVL_HELP_TOPIC = 4190;
constexpr int FNAME_MAX_CHARS = 40;
constexpr int FORMNAME_MAX_CHARS = 31;
constexpr int FORMNAME_RULE_CHARS = 30;
constexpr int COLUMNS = 3;
// Room for a cell's text when it is read back for measuring or drawing; a longer text is cut to 79
// characters there.
constexpr int CELL_CHARS = 80;
// The first hint set is shown once at opening, the second after each validation.
constexpr DWORD HINTS_OPEN = 2516;
constexpr DWORD HINTS_EDIT = 2517;

static const HELPIDMAP kManageOvlHelpMap[] = {
    {1562, 4300}, {1563, 4300}, {1567, 4340}, {1568, 4340}, {1564, 4310}, {1565, 4320}, {1566, 4330},
    {1569, 4350}, {1570, 4260}, {1571, 4380}, {1572, 4380}, {1573, 4360}, {1574, 4360}, {1617, 4370},
    {1619, 4370}, {1643, 4370}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

// The dialog's state while it is open (it is modal, so one at a time).
struct MANAGEOVLSTATE {
    // NULL until InitManageOvl has run; ManageOvlCommand ignores commands while it is.
    PAGECTX* pCtx;
    WORD wId;                // 194 or 127
    BOOL bLocationFree;      // the checker leaves the location open
    BOOL bFilling;           // fields are being set by the dialog, not typed
    OEMDEV* pUndo;           // the job's devmode at opening, put back by Cancel
};
// Popup_ManageOvlFormDlg clears it before the dialog opens and puts the earlier contents back
// afterwards.
static MANAGEOVLSTATE s_Mo;

// Asked for again on each message as well as at launch, so the answer must not change while the
// dialog is open. Without a capability block the ordinary template is used.
static WORD ManageOvlTemplate(void)
{
    return g_CapsBlock && g_CapsBlock->PrinterOverlay_MgrType == 2 ? IDD_MANAGEOVLFORM_T2 : IDD_MANAGEOVLFORM;
}

// The sheet's printer-form list; a model of form files keeps another kind
// of list there, which this dialog never touches.
static PRNFORMLIST* SheetPrnForms(void)
{
    PAGEDATA* pData = GetCtxPageData(s_Mo.pCtx);
    // The cast below holds only while Overlay_DlgType is 0. A caller that works on the list itself
    // has to test for NULL first, as opening and OK do.
    if (!pData || (g_CapsBlock && g_CapsBlock->Overlay_DlgType))
        return NULL;
    return (PRNFORMLIST*)pData->pOvlFormList;
}

// The rows end at an empty keyword. Without a capability block there is no table, so loops over
// the rows test the pointer as well.
static const OPTROW272* LocationRows(void)
{
    return g_CapsBlock ? g_CapsBlock->OvlForm_LocationList : NULL;
}

static int LocationCount(void)
{
    int n = 0;
    for (const OPTROW272* r = LocationRows(); r && r->hdr.szKeyword[0]; r++)
        n++;
    return n;
}

// ---------------------------------------------------------------------------
// List rows: each item's data is its own copy of a node
// ---------------------------------------------------------------------------

static HWND LV(HWND hDlg, int nId) { return GetDlgItem(hDlg, nId); }
static int LVCount(HWND hDlg, int nId) { return (int)SendMessageW(LV(hDlg, nId), LVM_GETITEMCOUNT, 0, 0); }
// Starting at -1 searches from the first row; the result is -1 when nothing is selected.
static int LVSelected(HWND hDlg, int nId)
{
    return (int)SendMessageW(LV(hDlg, nId), LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED);
}

// The node still belongs to the row and is freed when the row is deleted, so copy what is needed
// before deleting. A negative index gives NULL, which lets callers pass LVSelected's result
// straight in.
static PRNFORMNODE* RowNode(HWND hDlg, int nId, int nItem)
{
    if (nItem < 0)
        return NULL;
    LVITEMW it = {};
    it.mask = LVIF_PARAM;
    it.iItem = nItem;
    if (!SendMessageW(LV(hDlg, nId), LVM_GETITEMW, 0, (LPARAM)&it))
        return NULL;
    return (PRNFORMNODE*)it.lParam;
}

static void RowText(HWND hDlg, int nId, int nItem, int nCol, WCHAR* psz, int cch)
{
    LVITEMW it = {};
    it.iSubItem = nCol;
    it.pszText = psz;
    it.cchTextMax = cch;
    // Emptied first, so a cell that can't be read gives an empty text.
    psz[0] = 0;
    SendMessageW(LV(hDlg, nId), LVM_GETITEMTEXTW, nItem, (LPARAM)&it);
}

static void SetRowText(HWND hDlg, int nId, int nItem, int nCol, const WCHAR* psz)
{
    LVITEMW it = {};
    it.iSubItem = nCol;
    it.pszText = (LPWSTR)psz;
    SendMessageW(LV(hDlg, nId), LVM_SETITEMTEXTW, nItem, (LPARAM)&it);
}

// With -1 the message addresses all rows and takes selection and focus off them, which is how a
// list is deselected here.
static void SelectRow(HWND hDlg, int nId, int nItem)
{
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = nItem >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    SendMessageW(LV(hDlg, nId), LVM_SETITEMSTATE, (WPARAM)nItem, (LPARAM)&it);
    if (nItem >= 0)
        SendMessageW(LV(hDlg, nId), LVM_ENSUREVISIBLE, nItem, FALSE);
}

static void AnsiToWide(const char* pszField, DWORD cbField, WCHAR* pszOut, int cchOut)
{
    // The extra zero byte ends the text even when the field is filled to its last byte.
    char sz[PRNFORM_NAME_LEN + 1] = {0};
    CopyMemory(sz, pszField, cbField < PRNFORM_NAME_LEN ? cbField : PRNFORM_NAME_LEN);
    pszOut[0] = 0;
    // A failed conversion, for instance into too small a buffer, gives an empty text rather than
    // part of one.
    if (!MultiByteToWideChar(CP_ACP, 0, sz, -1, pszOut, cchOut))
        pszOut[0] = 0;
    pszOut[cchOut - 1] = 0;
}

static void WideToAnsi(const WCHAR* psz, char* pszOut, int cbOut, int nMaxChars)
{
    WCHAR szCut[PRNFORM_NAME_LEN + 1] = {0};
    // lstrcpynW counts the terminator, hence the 1 added: a limit of 40 characters asks for 41
    // elements, as long as the local buffer has them.
    lstrcpynW(szCut, psz, nMaxChars + 1 < (int)ARRAYSIZE(szCut) ? nMaxChars + 1 : (int)ARRAYSIZE(szCut));
    ZeroMemory(pszOut, cbOut);
    // The limit above is in characters, this one in bytes. Text that needs more bytes than the
    // field has makes the conversion fail, and the field is then left empty.
    if (!WideCharToMultiByte(CP_ACP, 0, szCut, -1, pszOut, cbOut - 1, NULL, NULL))
        pszOut[0] = 0;
    pszOut[cbOut - 1] = 0;
}

// A row at the end of a list holding a copy of the node, or -1 (the copy
// is then freed and nothing changed).
static int AddRow(HWND hDlg, int nId, const PRNFORMNODE* pFrom, BOOL bRegistered, BOOL bLocationText)
{
    PRNFORMNODE* pCopy = (PRNFORMNODE*)LocalAlloc(LPTR, sizeof(PRNFORMNODE));
    if (!pCopy)
        return -1;
    *pCopy = *pFrom;
    // Both names are closed here, since later code compares and converts them as terminated
    // strings.
    pCopy->szFname[PRNFORM_FNAME_LEN - 1] = 0;
    pCopy->szFormName[PRNFORM_NAME_LEN - 1] = 0;
    // The copy is no member of the sheet's list, so it must not carry that list's links.
    pCopy->pPrev = pCopy->pNext = NULL;
    pCopy->bRegistered = bRegistered;
    WCHAR szFile[PRNFORM_FNAME_LEN + 1], szName[PRNFORM_NAME_LEN + 1];
    AnsiToWide(pCopy->szFname, sizeof(pCopy->szFname), szFile, ARRAYSIZE(szFile));
    AnsiToWide(pCopy->szFormName, sizeof(pCopy->szFormName), szName, ARRAYSIZE(szName));
    LVITEMW it = {};
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = LVCount(hDlg, nId);
    it.pszText = szFile;
    it.lParam = (LPARAM)pCopy;
    int i = (int)SendMessageW(LV(hDlg, nId), LVM_INSERTITEMW, 0, (LPARAM)&it);
    if (i < 0) {
        // No row exists to own the copy, so no LVN_DELETEITEM will come for it and it has to be
        // freed here.
        LocalFree(pCopy);
        return -1;
    }
    SetRowText(hDlg, nId, i, 1, szName);
    SetRowText(hDlg, nId, i, 2, bLocationText ? GetOvlLocationText(pCopy->dwLocation) : L"");
    return i;
}

// Uses 6 pixels when there is no header or it reports no margin.
static int HeaderMargin(HWND hList)
{
    HWND hHdr = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    int m = hHdr ? (int)SendMessageW(hHdr, HDM_GETBITMAPMARGIN, 0, 0) : 0;
    return m > 0 ? m : 6;
}

static int TitleWidth(HWND hList, int nCol)
{
    return (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)g_OptOvlFormColumns[nCol].szText) +
           2 * HeaderMargin(hList);
}

// The location column keeps the width it opens with: room for its title
// and for the longest location the model has, so no location is cut.
static int LocationColumnWidth(HWND hList)
{
    // With a title 60 pixels wide, a longest location of 90 and a margin of 6, the title needs 72
    // and the location 102, so the column gets 102.
    int w = TitleWidth(hList, 2);
    for (const OPTROW272* r = LocationRows(); r && r->hdr.szKeyword[0]; r++) {
        int t = (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)r->szText) + 2 * HeaderMargin(hList);
        w = t > w ? t : w;
    }
    return w;
}

// An empty list gives 0, and SizeColumns then falls back to its minimum or the title's width.
static int WidestText(HWND hDlg, int nId, int nCol)
{
    int nMax = 0;
    for (int i = 0, n = LVCount(hDlg, nId); i < n; i++) {
        WCHAR sz[CELL_CHARS];
        RowText(hDlg, nId, i, nCol, sz, CELL_CHARS);
        int w = (int)SendMessageW(LV(hDlg, nId), LVM_GETSTRINGWIDTHW, 0, (LPARAM)sz);
        nMax = w > nMax ? w : nMax;
    }
    return nMax;
}

// The first two columns fit their texts (the first with room for the
// device mark), at least 50 pixels and never narrower than their titles;
// the third keeps its width.
static void SizeColumns(HWND hDlg, int nId)
{
    HWND h = LV(hDlg, nId);
    int m = HeaderMargin(h);
    for (int c = 0; c < 2; c++) {
        // A first column with a widest text of 20 and a margin of 6 comes to 20 + 6 + 16 = 42 and
        // is raised to 50; a title that needs 70 makes it 70. The 16 is the shift DrawFormRow
        // gives the text to clear the device mark.
        int w = WidestText(hDlg, nId, c) + m + (c == 0 ? 16 : 0);
        if (w < 51)
            w = 50;
        int t = TitleWidth(h, c);
        SendMessageW(h, LVM_SETCOLUMNWIDTH, c, w < t ? t : w);
    }
}

// ---------------------------------------------------------------------------
// States and validation
// ---------------------------------------------------------------------------

static void UpdateStates(HWND hDlg)
{
    // The registered list's selection decides what can be edited. The name is open for any
    // selected registration, but the file name and location only for one that is not on the
    // device.
    int nReg = LVSelected(hDlg, IDC_MO_REG_LIST);
    const PRNFORMNODE* pSel = RowNode(hDlg, IDC_MO_REG_LIST, nReg);
    BOOL bHandTyped = pSel && !pSel->bOnDevice;
    EnableDlgItem(hDlg, IDC_MO_ADD, LVSelected(hDlg, IDC_MO_AVAIL_LIST) >= 0);
    EnableDlgItem(hDlg, IDC_MO_ADDALL, LVCount(hDlg, IDC_MO_AVAIL_LIST) > 0);
    EnableDlgItem(hDlg, IDC_MO_REMOVE, pSel != NULL);
    EnableDlgItem(hDlg, IDC_MO_NEW, TRUE);
    EnableDlgItem(hDlg, IDC_MO_NAME_LABEL, pSel != NULL);
    EnableDlgItem(hDlg, IDC_MO_NAME_EDIT, pSel != NULL);
    EnableDlgItem(hDlg, IDC_MO_FILE_LABEL, bHandTyped);
    EnableDlgItem(hDlg, IDC_MO_FILE_EDIT, bHandTyped);
    // Besides a hand-typed row, the location needs a checker that leaves it open and at least two
    // locations to choose from.
    BOOL bLoc = bHandTyped && s_Mo.bLocationFree && LocationCount() >= 2;
    EnableDlgItem(hDlg, IDC_MO_LOC_LABEL, bLoc);
    EnableDlgItem(hDlg, IDC_MO_LOC_COMBO, bLoc);
}

// The selected registration must have a file name that no other row of
// either list has at the same location.
static BOOL IsSelectionValid(HWND hDlg)
{
    int nSel = LVSelected(hDlg, IDC_MO_REG_LIST);
    const PRNFORMNODE* pSel = RowNode(hDlg, IDC_MO_REG_LIST, nSel);
    // Without a selected registration there is nothing to check, so OK is allowed.
    if (!pSel)
        return TRUE;
    WCHAR szTyped[FNAME_MAX_CHARS + 2] = {0};
    GetDlgItemTextW(hDlg, IDC_MO_FILE_EDIT, szTyped, ARRAYSIZE(szTyped));
    // Emptiness is judged by the edit field, while the duplicate search below compares the name
    // stored in the row.
    if (!szTyped[0])
        return FALSE;
    for (int nId : {IDC_MO_REG_LIST, IDC_MO_AVAIL_LIST})
        for (int i = 0, n = LVCount(hDlg, nId); i < n; i++) {
            if (nId == IDC_MO_REG_LIST && i == nSel)
                continue;
            const PRNFORMNODE* p = RowNode(hDlg, nId, i);
            // Case is ignored: "a.frm" and "A.FRM" clash at one location, but the same name may
            // stand at two different ones.
            if (p && p->dwLocation == pSel->dwLocation &&
                CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, p->szFname, -1, pSel->szFname, -1) == CSTR_EQUAL)
                return FALSE;
        }
    return TRUE;
}

static BOOL Validate(HWND hDlg)
{
    BOOL bValid = IsSelectionValid(hDlg);
    // An invalid row locks OK, the buttons and both lists, so the user can't select away from it;
    // the fields stay usable to correct it and Cancel still works.
    for (int id : {IDC_MO_ADD, IDC_MO_ADDALL, IDC_MO_REMOVE, IDC_MO_NEW, IDOK, IDC_MO_AVAIL_LIST, IDC_MO_REG_LIST})
        EnableDlgItem(hDlg, id, bValid);
    // Has to follow the loop, which enables the buttons regardless of selection; UpdateStates then
    // turns off those that have nothing to act on.
    if (bValid)
        UpdateStates(hDlg);
    DispHintControl(hDlg, s_Mo.pCtx, HINTS_EDIT);
    return bValid;
}

// A location that no item has clears the combo's selection.
static void SelectLocation(HWND hDlg, DWORD dwLocation)
{
    int nSel = -1;
    for (int i = 0, n = ComboGetCount(hDlg, IDC_MO_LOC_COMBO); i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, IDC_MO_LOC_COMBO, i);
        if (r && r != CB_ERR && ((const OPTROW272*)r)->hdr.dwValue == dwLocation)
            nSel = i;
    }
    ComboSetCurSel(hDlg, IDC_MO_LOC_COMBO, nSel);
}

static void SetFields(HWND hDlg, const WCHAR* pszFile, const WCHAR* pszName)
{
    // Setting an edit's text sends EN_CHANGE at once. Without the flag, filling the first field
    // would run OnFieldChanged and validate the row while the second field still held the old
    // text.
    s_Mo.bFilling = TRUE;
    SetDlgItemTextW(hDlg, IDC_MO_FILE_EDIT, pszFile);
    SetDlgItemTextW(hDlg, IDC_MO_NAME_EDIT, pszName);
    s_Mo.bFilling = FALSE;
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

static void InsertColumns(HWND hDlg)
{
    for (int id : {IDC_MO_AVAIL_LIST, IDC_MO_REG_LIST}) {
        HWND h = LV(hDlg, id);
        SendMessageW(h, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        HWND hHdr = (HWND)SendMessageW(h, LVM_GETHEADER, 0, 0);
        // Without the button style the titles take no clicks.
        if (hHdr)
            SetWindowLongW(hHdr, GWL_STYLE, GetWindowLongW(hHdr, GWL_STYLE) & ~HDS_BUTTONS);
        for (int c = 0; c < COLUMNS; c++) {
            LVCOLUMNW col = {};
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            col.pszText = (LPWSTR)g_OptOvlFormColumns[c].szText;
            // The location column gets its final width here, as SizeColumns adjusts just the first
            // two.
            col.cx = c == 2 ? LocationColumnWidth(h) : TitleWidth(h, c);
            col.iSubItem = c;
            SendMessageW(h, LVM_INSERTCOLUMNW, c, (LPARAM)&col);
        }
    }
}

static void FillRows(HWND hDlg)
{
    for (const PRNFORMNODE* p = GetPrnFormListHead(SheetPrnForms()); p; p = p->pNext) {
        // Registration is tested first, so a form that is both registered and on the device
        // appears in the registered list alone. A node with neither flag gets no row.
        if (p->bRegistered)
            AddRow(hDlg, IDC_MO_REG_LIST, p, TRUE, TRUE);
        else if (p->bOnDevice)
            AddRow(hDlg, IDC_MO_AVAIL_LIST, p, FALSE, TRUE);
    }
    SetFields(hDlg, L"", L"");
    SizeColumns(hDlg, IDC_MO_AVAIL_LIST);
    SizeColumns(hDlg, IDC_MO_REG_LIST);
}

static void InitManageOvl(HWND hDlg, PAGECTX* pCtx)
{
    s_Mo.pCtx = pCtx;
    s_Mo.wId = ManageOvlTemplate();
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, s_Mo.wId, pCtx);
    ReplaceDlgDispString(hDlg, g_DispManageOvlForm);
    AttachPageToolWnd(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    // The location starts at the model's default while the dialog is open;
    // Cancel puts the job's devmode back as it was.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pDev) {
        // The copy is taken before the location is changed below. If it can't be allocated, Cancel
        // has nothing to put back and leaves the devmode alone.
        s_Mo.pUndo = (OEMDEV*)LocalAlloc(LPTR, sizeof(OEMDEV));
        if (s_Mo.pUndo)
            *s_Mo.pUndo = *pDev;
        pDev->dwOvlSrcType = g_DefaultOEMDev.dwOvlSrcType;
    }
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    // Reads the outcome of the DoConstraints call above, so it has to follow it: a hidden stop
    // icon means the location is open to choice.
    s_Mo.bLocationFree = IsStopIconHidden(hDlg, IDC_STOP_MO_LOC);
    // Columns must exist before FillRows, which writes texts into the second and third.
    InsertColumns(hDlg);
    EditLimitText(hDlg, IDC_MO_FILE_EDIT, FNAME_MAX_CHARS);
    EditLimitText(hDlg, IDC_MO_NAME_EDIT, FORMNAME_MAX_CHARS);
    // The device's forms join the sheet's own list here, ahead of FillRows, so that one pass over
    // the list fills both list views. WM_DESTROY calls RemoveDevOnlyPrnForms on the same list.
    if (PRNFORMLIST* pList = SheetPrnForms()) {
        WCHAR szPrinter[MAX_PATH] = {0};
        HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
        if (hPrinter && hPrinter != INVALID_HANDLE_VALUE && GetPrnName(hPrinter, szPrinter, MAX_PATH))
            AddDevPrnForms(pList, szPrinter);
    }
    FillRows(hDlg);
    ComboResetContent(hDlg, IDC_MO_LOC_COMBO);
    for (const OPTROW272* r = LocationRows(); r && r->hdr.szKeyword[0]; r++) {
        int i = ComboAddString(hDlg, IDC_MO_LOC_COMBO, 0, r->szText);
        if (i >= 0)
            ComboSetItemData(hDlg, IDC_MO_LOC_COMBO, i, (LPARAM)r);
    }
    // Works only once the combo is filled, because it searches the items' data for the value.
    SelectLocation(hDlg, pDev ? pDev->dwOvlSrcType : 0);
    UpdateStates(hDlg);
    DispHintControl(hDlg, pCtx, HINTS_OPEN);
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------

// After a row left a list: the row now at its place (or the last) is
// selected there, or the focus goes to OK when the list is empty.
static void SelectAfterMove(HWND hDlg, int nId, int nOld)
{
    int n = LVCount(hDlg, nId);
    if (n > 0) {
        SetFocus(LV(hDlg, nId));
        // With three rows left, removing row 1 selects the new row 1, and removing row 3 selects
        // row 2, the last.
        SelectRow(hDlg, nId, nOld < n ? nOld : n - 1);
    } else {
        SetFocus(GetDlgItem(hDlg, IDOK));
    }
}

// Moves an available row to the end of the registered list; -1 when no
// copy could be made (nothing moved).
static int MoveToRegistered(HWND hDlg, int nItem)
{
    const PRNFORMNODE* p = RowNode(hDlg, IDC_MO_AVAIL_LIST, nItem);
    // The copy is added before the old row goes, since deleting that row frees the node p points
    // to. A failed copy therefore loses nothing.
    int i = p ? AddRow(hDlg, IDC_MO_REG_LIST, p, TRUE, TRUE) : -1;
    if (i >= 0)
        SendMessageW(LV(hDlg, IDC_MO_AVAIL_LIST), LVM_DELETEITEM, nItem, 0);
    return i;
}

static void OnAdd(HWND hDlg)
{
    // Cleared first, so the moved row ends up as the one selected registration and its texts fill
    // the fields.
    SelectRow(hDlg, IDC_MO_REG_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MO_AVAIL_LIST);
    int i = nSel >= 0 ? MoveToRegistered(hDlg, nSel) : -1;
    if (i >= 0) {
        SelectRow(hDlg, IDC_MO_REG_LIST, i);
        SizeColumns(hDlg, IDC_MO_REG_LIST);
        // Uses the old index, where the next available form now stands, so repeated adding walks
        // down the list.
        SelectAfterMove(hDlg, IDC_MO_AVAIL_LIST, nSel);
    }
    UpdateStates(hDlg);
}

static void OnAddAll(HWND hDlg)
{
    HWND hAvail = LV(hDlg, IDC_MO_AVAIL_LIST), hReg = LV(hDlg, IDC_MO_REG_LIST);
    // Painting is held back in both lists while rows move one by one, then turned on again with a
    // full repaint.
    SendMessageW(hAvail, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hReg, WM_SETREDRAW, FALSE, 0);
    // Takes row 0 each time because the rest move up, which keeps their order. A failed move ends
    // the loop; otherwise it would try the same row forever.
    while (LVCount(hDlg, IDC_MO_AVAIL_LIST) > 0 && MoveToRegistered(hDlg, 0) >= 0) {
    }
    SendMessageW(hAvail, WM_SETREDRAW, TRUE, 0);
    SendMessageW(hReg, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hAvail, NULL, TRUE);
    InvalidateRect(hReg, NULL, TRUE);
    SizeColumns(hDlg, IDC_MO_REG_LIST);
    UpdateStates(hDlg);
}

static void OnRemove(HWND hDlg)
{
    int nSel = LVSelected(hDlg, IDC_MO_REG_LIST);
    const PRNFORMNODE* pRow = RowNode(hDlg, IDC_MO_REG_LIST, nSel);
    if (!pRow)
        return;
    WCHAR szFile[FNAME_MAX_CHARS + 2] = {0}, szName[PRNFORM_NAME_LEN + 1] = {0};
    GetDlgItemTextW(hDlg, IDC_MO_FILE_EDIT, szFile, ARRAYSIZE(szFile));
    GetDlgItemTextW(hDlg, IDC_MO_NAME_EDIT, szName, ARRAYSIZE(szName));
    // The question names the form by the texts in the edit fields, which show the selected row.
    // Any answer but Yes changes nothing.
    if (ShowMessageStrBoxText(hDlg, 5, 6, 310, MB_YESNO | MB_ICONQUESTION, szFile, szName) != IDYES)
        return;
    // Copied by value because deleting the row frees the node, and the copy is still needed to
    // build the row in the other list.
    PRNFORMNODE copy = *pRow;
    SendMessageW(LV(hDlg, IDC_MO_REG_LIST), LVM_DELETEITEM, nSel, 0);
    SetFields(hDlg, L"", L"");
    // A device form returns to the available list without its registration. A hand-typed one has
    // no place there and is gone from the dialog.
    if (copy.bOnDevice) {
        int i = AddRow(hDlg, IDC_MO_AVAIL_LIST, &copy, FALSE, TRUE);
        if (i >= 0) {
            SelectRow(hDlg, IDC_MO_AVAIL_LIST, i);
            SizeColumns(hDlg, IDC_MO_AVAIL_LIST);
        }
    }
    SelectAfterMove(hDlg, IDC_MO_REG_LIST, nSel);
    UpdateStates(hDlg);
}

static void OnNew(HWND hDlg)
{
    SelectRow(hDlg, IDC_MO_AVAIL_LIST, -1);
    const OEMDEV* pDev = GetCtxOEMDev(s_Mo.pCtx);
    PRNFORMNODE node = {};
    node.bRegistered = 1;
    // The devmode holds the location that InitManageOvl set from the model's default.
    node.dwLocation = pDev ? pDev->dwOvlSrcType : 0;
    SelectLocation(hDlg, node.dwLocation);
    BOOL bSoftModel = g_CapsBlock && g_CapsBlock->Overlay_DlgType;
    // With a zero Overlay_DlgType the location cell starts blank; OnLocationChosen writes its text
    // once a location is picked.
    int i = AddRow(hDlg, IDC_MO_REG_LIST, &node, TRUE, bSoftModel);
    if (i < 0)
        return;
    SelectRow(hDlg, IDC_MO_REG_LIST, i);
    // The new row has no file name yet, so this locks the lists and buttons until one is typed.
    // The focus then goes to the field that needs it.
    Validate(hDlg);
    DlgSetFocusCtrl(hDlg, IDC_MO_FILE_EDIT);
}

static void OnFieldChanged(HWND hDlg, int nId)
{
    // Texts set by SetFields come from the row itself and must not be written back to it.
    if (s_Mo.bFilling)
        return;
    if (nId == IDC_MO_FILE_EDIT)
        SelectRow(hDlg, IDC_MO_AVAIL_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MO_REG_LIST);
    PRNFORMNODE* pRow = RowNode(hDlg, IDC_MO_REG_LIST, nSel);
    if (pRow) {
        WCHAR sz[PRNFORM_NAME_LEN + 1] = {0};
        GetDlgItemTextW(hDlg, nId, sz, ARRAYSIZE(sz));
        if (nId == IDC_MO_FILE_EDIT) {
            // The same 40-character cut applies to the shown cell and to the stored name, so the
            // two agree.
            sz[FNAME_MAX_CHARS] = 0;
            WideToAnsi(sz, pRow->szFname, sizeof(pRow->szFname), FNAME_MAX_CHARS);
            SetRowText(hDlg, IDC_MO_REG_LIST, nSel, 0, sz);
        } else {
            WideToAnsi(sz, pRow->szFormName, sizeof(pRow->szFormName), PRNFORM_NAME_LEN - 1);
            SetRowText(hDlg, IDC_MO_REG_LIST, nSel, 1, sz);
        }
        SizeColumns(hDlg, IDC_MO_REG_LIST);
    }
    // Runs on each change, so a name that becomes unique opens the dialog again straight away.
    Validate(hDlg);
}

static void OnLocationChosen(HWND hDlg)
{
    int nSel = LVSelected(hDlg, IDC_MO_REG_LIST);
    PRNFORMNODE* pRow = RowNode(hDlg, IDC_MO_REG_LIST, nSel);
    int i = ComboGetCurSel(hDlg, IDC_MO_LOC_COMBO);
    LRESULT r = i >= 0 ? ComboGetItemData(hDlg, IDC_MO_LOC_COMBO, i) : 0;
    if (pRow && r && r != CB_ERR) {
        const OPTROW272* pLoc = (const OPTROW272*)r;
        // Node and cell are changed together: OK reads the node, while drawing reads the cell.
        pRow->dwLocation = pLoc->hdr.dwValue;
        SetRowText(hDlg, IDC_MO_REG_LIST, nSel, 2, pLoc->szText);
    }
    // A file name that was unique at the old location may be taken at the new one.
    Validate(hDlg);
}

static void OnManageOvlOk(HWND hDlg)
{
    // Checked once more at the end; an invalid selection keeps the dialog open with the sheet's
    // list untouched.
    if (!IsSelectionValid(hDlg))
        return;
    if (PRNFORMLIST* pList = SheetPrnForms()) {
        // The old nodes can go before the rebuild because the rows hold their own copies.
        while (PRNFORMNODE* p = GetPrnFormListHead(pList))
            RemovePrnFormNode(pList, p);
        // Available forms come first and registered ones after them, each in row order, and that
        // becomes the order of the sheet's list.
        for (int nId : {IDC_MO_AVAIL_LIST, IDC_MO_REG_LIST})
            for (int i = 0, n = LVCount(hDlg, nId); i < n; i++) {
                const PRNFORMNODE* pRow = RowNode(hDlg, nId, i);
                PRNFORMNODE* p = pRow ? AddPrnFormNode(pList, pRow->szFname, pRow->dwLocation) : NULL;
                // A row that can't be added is left out, and the rest still go in.
                if (!p)
                    continue;
                CopyMemory(p->szFormName, pRow->szFormName, sizeof(p->szFormName));
                p->szFormName[PRNFORM_NAME_LEN - 1] = 0;
                p->bOnDevice = pRow->bOnDevice;
                p->bRegistered = pRow->bRegistered;
            }
    }
    EndDialog(hDlg, IDOK);
}

static void OnManageOvlCancel(HWND hDlg)
{
    OEMDEV* pDev = GetCtxOEMDev(s_Mo.pCtx);
    // Puts back the whole devmode and not just the location, so changes made through the
    // constraint checks go too.
    if (pDev && s_Mo.pUndo)
        *pDev = *s_Mo.pUndo;
    EndDialog(hDlg, IDCANCEL);
}

static LRESULT ManageOvlCommand(HWND hDlg, WPARAM wParam)
{
    if (!s_Mo.pCtx)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_MO_ADD: if (nCode == BN_CLICKED) OnAdd(hDlg); return TRUE;
    case IDC_MO_ADDALL: if (nCode == BN_CLICKED) OnAddAll(hDlg); return TRUE;
    case IDC_MO_REMOVE: if (nCode == BN_CLICKED) OnRemove(hDlg); return TRUE;
    case IDC_MO_NEW: if (nCode == BN_CLICKED) OnNew(hDlg); return TRUE;
    case IDC_MO_FILE_EDIT:
    case IDC_MO_NAME_EDIT:
        // EN_UPDATE comes before EN_CHANGE, so the rule check sees the text before OnFieldChanged
        // stores it in the row.
        if (nCode == EN_CHANGE)
            OnFieldChanged(hDlg, nId);
        else if (nCode == EN_UPDATE && !s_Mo.bFilling)
            CheckEditRuleRange(hDlg, s_Mo.pCtx, nId, 0, 0, 0,
                               nId == IDC_MO_FILE_EDIT ? FNAME_MAX_CHARS : FORMNAME_RULE_CHARS);
        return TRUE;
    case IDC_MO_LOC_COMBO:
        if (nCode == CBN_SELENDOK)
            OnLocationChosen(hDlg);
        return TRUE;
    case IDOK:
        OnManageOvlOk(hDlg);
        return TRUE;
    case IDCANCEL:
        OnManageOvlCancel(hDlg);
        return TRUE;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, MANAGEOVL_HELP_TOPIC);
        return TRUE;
    }
    return 0;
}

static LRESULT ManageOvlNotify(HWND hDlg, const NMHDR* pHdr)
{
    if (pHdr->idFrom != IDC_MO_REG_LIST && pHdr->idFrom != IDC_MO_AVAIL_LIST)
        return FALSE;
    const NMLISTVIEW* pNm = (const NMLISTVIEW*)pHdr;
    // The one place that frees the copy of a row that was inserted. It runs for single deletions
    // and for clearing a list, so code that deletes a row must not free its node as well.
    if (pHdr->code == LVN_DELETEITEM) {
        if (pNm->lParam)
            LocalFree((HLOCAL)pNm->lParam);
        return TRUE;
    }
    if (pHdr->code == LVN_ITEMCHANGED) {
        // Only the change from unselected to selected fills the fields. Other state changes, such
        // as focus, would otherwise overwrite them for no reason.
        if (pHdr->idFrom == IDC_MO_REG_LIST && (pNm->uNewState & LVIS_SELECTED) &&
            !(pNm->uOldState & LVIS_SELECTED)) {
            if (const PRNFORMNODE* p = RowNode(hDlg, IDC_MO_REG_LIST, pNm->iItem)) {
                WCHAR szFile[PRNFORM_FNAME_LEN + 1], szName[PRNFORM_NAME_LEN + 1];
                AnsiToWide(p->szFname, sizeof(p->szFname), szFile, ARRAYSIZE(szFile));
                AnsiToWide(p->szFormName, sizeof(p->szFormName), szName, ARRAYSIZE(szName));
                SetFields(hDlg, szFile, szName);
                SelectLocation(hDlg, p->dwLocation);
            }
        }
        // Also runs when a row loses its selection, which is what turns off the fields and buttons
        // that depended on it.
        UpdateStates(hDlg);
        return TRUE;
    }
    return FALSE;
}

// A row of either list: the device mark, then the three columns.
static void DrawFormRow(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    HWND hList = pItem->hwndItem;
    BOOL bEnabled = IsWindowEnabled(hList), bSel = (pItem->itemState & ODS_SELECTED) != 0;
    if ((int)pItem->itemID >= 0 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        // A disabled list keeps its selected row visible, but in the inactive caption colour.
        int nBack = bSel ? (bEnabled ? COLOR_HIGHLIGHT : COLOR_INACTIVECAPTION)
                         : (bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
        FillRect(pItem->hDC, &pItem->rcItem, GetSysColorBrush(nBack));
        const PRNFORMNODE* p = RowNode(hDlg, (int)pItem->CtlID, (int)pItem->itemID);
        // The available list holds device forms alone, so its rows get the mark without a look at
        // the node; a registered row gets it only if the form is on the device.
        if (pItem->CtlID == IDC_MO_AVAIL_LIST || (p && p->bOnDevice)) {
            // Centres the 16-pixel mark: a row 20 pixels high puts it 2 pixels below the top.
            int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - 16) / 2;
            DrawMaskedPicture(pItem->hDC, 188, 189, pItem->rcItem.left, y, NULL);
        }
        SetBkMode(pItem->hDC, TRANSPARENT);
        SetTextColor(pItem->hDC,
                     GetSysColor(!bEnabled ? COLOR_GRAYTEXT : bSel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        // A quarter of the base character width, one horizontal dialog unit, serves as the gap
        // before each text.
        int nQuarter = LOWORD(GetDialogBaseUnits()) / 4;
        int x = pItem->rcItem.left;
        for (int c = 0; c < COLUMNS; c++) {
            int w = (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, c, 0);
            WCHAR sz[CELL_CHARS];
            RowText(hDlg, (int)pItem->CtlID, (int)pItem->itemID, c, sz, CELL_CHARS);
            RECT rc = {x + nQuarter + (c == 0 ? 16 : 0), pItem->rcItem.top, x + w, pItem->rcItem.bottom};
            DrawTextW(pItem->hDC, sz, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            x += w;
        }
    }
    if ((pItem->itemState & ODS_FOCUS) && GetFocus() == hList)
        DrawFocusRect(pItem->hDC, &pItem->rcItem);
}

/***********************************************************************
 *  ManageOvlFormDlgProc
 */
static INT_PTR CALLBACK ManageOvlFormDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The driver's hook sees each message first; one it reports as handled goes no further, and
    // its result is returned.
    if (DDProcs().DDProc_DlgProc) {
        BOOL bHandled = FALSE;
        LRESULT r = DDProcs().DDProc_DlgProc(ManageOvlTemplate(), hDlg, uMsg, wParam, lParam, &bHandled);
        if (bHandled)
            return r;
    }
    DoCmnComboMsg(hDlg, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitManageOvl(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_COMMAND:
        return ManageOvlCommand(hDlg, wParam);
    case WM_NOTIFY:
        return ManageOvlNotify(hDlg, (const NMHDR*)lParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        // For WM_DRAWITEM wParam is the control's id.
        switch (wParam) {
        case IDC_HINT_PICTURE: DrawHintIcon(hDlg, pItem); return TRUE;
        case IDC_MO_AVAIL_LIST:
        case IDC_MO_REG_LIST: DrawFormRow(hDlg, pItem); return TRUE;
        case IDC_STOP_MO_LOC: DrawStopInfoIcons(hDlg, IDC_STOP_MO_LOC, pItem, g_StopIconTable); return TRUE;
        case IDC_MO_LOC_COMBO: DrawOwnerComboItem(pItem); return TRUE;
        }
        return FALSE;
    }
    case WM_MEASUREITEM:
        // Can be asked before WM_INITDIALOG, so the height is a constant and uses nothing from
        // s_Mo.
        if (wParam == IDC_MO_AVAIL_LIST || wParam == IDC_MO_REG_LIST || wParam == IDC_MO_LOC_COMBO) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kManageOvlHelpMap);
        return TRUE;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kManageOvlHelpMap);
        return TRUE;
    case WM_DESTROY:
        // The rows' copies go with their items; the device's forms that
        // nobody registered leave the sheet's list.
        SendMessageW(LV(hDlg, IDC_MO_AVAIL_LIST), LVM_DELETEALLITEMS, 0, 0);
        // A window gets WM_DESTROY before its children are destroyed, so both lists still answer
        // here and still send LVN_DELETEITEM for their rows.
        SendMessageW(LV(hDlg, IDC_MO_REG_LIST), LVM_DELETEALLITEMS, 0, 0);
        RemoveDevOnlyPrnForms(SheetPrnForms());
        if (s_Mo.pUndo)
            LocalFree(s_Mo.pUndo);
        // Cleared after freeing, so the state keeps no pointer to released memory.
        s_Mo.pUndo = NULL;
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return FALSE;
}

/***********************************************************************
 *  Popup_ManageOvlFormDlg
 *
 * 1 after OK (the caller saves the sheet's list), 2 after Cancel.
 */
INT_PTR Popup_ManageOvlFormDlg(HWND hParent, PAGECTX* pCtx)
{
    if (!pCtx)
        return IDCANCEL;
    MANAGEOVLSTATE saved = s_Mo;
    // The cleared state makes commands that arrive before WM_INITDIALOG harmless, since they find
    // no context.
    ZeroMemory(&s_Mo, sizeof(s_Mo));
    INT_PTR r = LaunchLibraryDialog(hParent, ManageOvlTemplate(), ManageOvlFormDlgProc, (LPARAM)pCtx);
    s_Mo = saved;
    // Any result other than IDOK, a failed launch included, is reported as Cancel, so the caller
    // saves only after a real OK.
    return r == IDOK ? IDOK : IDCANCEL;
}
