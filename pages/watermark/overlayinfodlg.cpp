// The overlay information dialog: the sheet's registered forms, the chosen
// form's details (form files), registering and removing forms, and the
// pages and side the form is printed on. Every change is written at once:
// list changes to the user's store, choices to the sheet's private devmode;
// the result tells the caller whether the list changed.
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

// Shows a sheet's overlay forms in one of two modes, form files on the computer or forms on the
// printer, and lets the user change the list and how the form is printed. Popup_OverlayInfoDlg
// picks the template, and InitOverlayInfo fills s_Oi, which the helpers read to find the context
// and the mode. List rows carry pointers to the sheet's own nodes, so a row must go or the list be
// refilled whenever nodes are removed or rebuilt. The handlers change the list or the devmode,
// save the list where needed, tell the sheet and then refresh the controls.
constexpr DWORD OVLINFO_HELP_TOPIC = 4010;
constexpr SHORT FORMPOS_NONE = -1;   // 65535 in the field's 16 bits
constexpr int ITEM_CHARS = 400;

static const HELPIDMAP kOverlayInfoHelpMap[] = {
    {2122, 4052}, {1326, 4052}, {1435, 4100}, {1436, 4100}, {1437, 4110}, {1438, 4120}, {1277, 4060},
    {1278, 4070}, {2123, 4022}, {1271, 4030}, {1272, 4030}, {1274, 4040}, {1275, 4040}, {1143, 4142},
    {1210, 4144}, {1032, 4130}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE},
    {1192, HELPID_NONE}, {1197, HELPID_NONE}, {0, 0},
};
static const int kOverlayInfoLockList[] = {2122, 1326, 1435, 1436, 1437, 1438, 1278, 1277,
                                           2123, 1271, 1272, 1274, 1275, 1032};

// The dialog's state while it is open (it is modal, so one at a time).
struct OVLINFOSTATE {
    // Null before the first InitOverlayInfo, which OverlayInfoCommand takes as the sign to ignore
    // commands.
    PAGECTX* pCtx;
    BOOL bSoft;          // form files on the computer, else forms on the printer
    WORD wId;            // 119 or 195, for the hook and the common texts
};
static OVLINFOSTATE s_Oi;

// Without a capability block the answer is FALSE, the printer forms. Code that can run before s_Oi
// is filled asks here; the rest uses s_Oi.bSoft, fixed when the dialog opens.
static BOOL IsSoftOverlay(void)
{
    return g_CapsBlock && g_CapsBlock->Overlay_DlgType != 0;
}

// Untyped because the mode decides the type: FORMFILELIST when s_Oi.bSoft is set, else
// PRNFORMLIST. Callers must cast by that same flag and be ready for NULL.
static void* SheetFormList(void)
{
    PAGEDATA* pData = GetCtxPageData(s_Oi.pCtx);
    return pData ? pData->pOvlFormList : NULL;
}

static OVLSHEETSTATE* OvlState(void)
{
    return GetOvlSheetState(s_Oi.pCtx);
}

// The current form, only while it is still a node of the sheet's list: the
// page hands it over, and a stale pointer must never be followed.
static void* CurrentForm(void)
{
    OVLSHEETSTATE* pState = OvlState();
    void* pList = SheetFormList();
    if (!pState || !pState->pCurOvlForm || !pList)
        return NULL;
    // The stored pointer is compared but not read. What the caller gets is a node just met on the
    // walk, of the type that goes with the mode.
    if (s_Oi.bSoft) {
        for (FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)pList); p; p = p->pNext)
            if (p == pState->pCurOvlForm)
                return p;
    } else {
        for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)pList); p; p = p->pNext)
            if (p == pState->pCurOvlForm)
                return p;
    }
    return NULL;
}

static void SetCurrentForm(void* pNode)
{
    if (OVLSHEETSTATE* pState = OvlState())
        pState->pCurOvlForm = pNode;
}

// The flag stays set until the next InitOverlayInfo clears it. IDCANCEL reads it to end with IDOK,
// so each path that adds, removes or rebuilds nodes must come through here.
static void MarkListChanged(void)
{
    if (OVLSHEETSTATE* pState = OvlState())
        pState->bOvlListChanged = 1;
}

// The sheet hears of a change through the page that opened the dialog.
static void TellSheetChanged(HWND hDlg)
{
    // The dialog's parent is the page and the page's parent is the property sheet. PSM_CHANGED
    // names the page in wParam and makes the sheet enable its Apply button.
    HWND hPage = GetParent(hDlg);
    HWND hSheet = hPage ? GetParent(hPage) : NULL;
    if (hSheet)
        SendMessageW(hSheet, PSM_CHANGED, (WPARAM)hPage, 0);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(s_Oi.pCtx));
}

static void SaveSheetFormList(void)
{
    void* pList = SheetFormList();
    if (!pList)
        return;
    if (s_Oi.bSoft)
        SaveFormFileList((FORMFILELIST*)pList);
    else
        SavePrnFormList((PRNFORMLIST*)pList);
}

// Returns a pointer into the caller's string, not a copy. "C:\Forms\a.frm" gives "a.frm", and a
// name without a backslash comes back whole.
static const WCHAR* FileNameOf(const WCHAR* pszPath)
{
    const WCHAR* p = wcsrchr(pszPath, L'\\');
    return p ? p + 1 : pszPath;
}

static int FormCount(HWND hDlg)
{
    return ListGetCount(hDlg, IDC_OI_FORMLIST);
}

// A negative index gives NULL, so the result of ListGetCurSel can be passed in unchecked when
// nothing is selected.
static void* ItemNode(HWND hDlg, int nItem)
{
    LRESULT r = nItem >= 0 ? ListGetItemData(hDlg, IDC_OI_FORMLIST, nItem) : LB_ERR;
    return r == LB_ERR ? NULL : (void*)r;
}

// A NULL node ends the loop at once and gives -1, which clears the selection when handed to
// ListSetCurSel.
static int FindItemOfNode(HWND hDlg, const void* pNode)
{
    for (int i = 0, n = FormCount(hDlg); pNode && i < n; i++)
        if (ItemNode(hDlg, i) == pNode)
            return i;
    return -1;
}

// The registered forms, redrawn once after filling.
static void FillFormList(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_OI_FORMLIST);
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    // Drops the old rows along with their node pointers and the selection, so callers select a row
    // again after filling.
    ListResetContent(hDlg, IDC_OI_FORMLIST);
    void* pList = SheetFormList();
    WCHAR szItem[ITEM_CHARS];
    if (pList && s_Oi.bSoft) {
        for (FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)pList); p; p = p->pNext) {
            FormatFormFileItem(p, szItem, ITEM_CHARS);
            int i = ListAddString(hDlg, IDC_OI_FORMLIST, szItem);
            // The row keeps the node's address, not a copy. OnDelete and OnBrowse get back to the
            // node through it.
            if (i >= 0)
                ListSetItemData(hDlg, IDC_OI_FORMLIST, i, (LPARAM)p);
        }
    } else if (pList) {
        for (PRNFORMNODE* p = GetPrnFormListHead((PRNFORMLIST*)pList); p; p = p->pNext) {
            // Unregistered printer forms get no row, so row numbers and list positions can differ:
            // with A and C registered and B not, C is row 1 but the third node.
            if (!p->bRegistered)
                continue;
            FormatPrnFormItem(p, szItem, ITEM_CHARS);
            int i = ListAddString(hDlg, IDC_OI_FORMLIST, szItem);
            if (i >= 0)
                ListSetItemData(hDlg, IDC_OI_FORMLIST, i, (LPARAM)p);
        }
    }
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    // Nothing was painted while redrawing was off, so the whole box is marked for painting now.
    InvalidateRect(hList, NULL, TRUE);
}

static void FillOptionCombo(HWND hDlg, int nId, const OPTTBLREC* pTable)
{
    ComboResetContent(hDlg, nId);
    // The table ends at the row with an empty keyword; a NULL table leaves the combo empty.
    for (const OPTTBLREC* p = pTable; p && p->hdr.szKeyword[0]; p++) {
        int i = ComboAddString(hDlg, nId, 0, p->szText);
        // The item holds the address of the table row's header, so the table must stay in place as
        // long as the combo is in use.
        if (i >= 0)
            ComboSetItemData(hDlg, nId, i, (LPARAM)&p->hdr);
    }
}

// Selects the first row with this value. If none has it, nSel stays -1 and the combo shows no
// choice, which SelectedOption then reports as NULL.
static void SelectOptionCode(HWND hDlg, int nId, DWORD dwCode)
{
    int nSel = -1;
    for (int i = 0, n = ComboGetCount(hDlg, nId); i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == dwCode)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

static const OPTROWHDR* SelectedOption(HWND hDlg, int nId)
{
    int i = ComboGetCurSel(hDlg, nId);
    LRESULT r = i >= 0 ? ComboGetItemData(hDlg, nId, i) : 0;
    return r && r != CB_ERR ? (const OPTROWHDR*)r : NULL;
}

// ---------------------------------------------------------------------------
// Properties box (form files)
// ---------------------------------------------------------------------------

static const WCHAR* const kInfoLabelDefaults[OVLINFO_TEXTS] = {
    L"Overlay Name:", L"File Name:", L"Folder:", L"Paper Size:", L"Orientation:", L"Color:", L"Resolution:",
};

// The index is the line's number in the properties box, from 0 for the overlay name to 6 for the
// resolution. A text that is empty in g_OvlInfoTexts falls back to the default of the same index.
static const WCHAR* InfoLabel(int n)
{
    return g_OvlInfoTexts[n][0] ? g_OvlInfoTexts[n] : kInfoLabelDefaults[n];
}

// One tab stop past the widest label, in dialog units.
static void SetInfoTabStop(HWND hDlg)
{
    HWND hBox = GetDlgItem(hDlg, IDC_OI_INFO);
    HDC hdc = hBox ? GetDC(hBox) : NULL;
    if (!hdc)
        return;
    // Measured in the box's own font, so the widths are those of the labels as the box draws them.
    HFONT hFont = (HFONT)SendMessageW(hBox, WM_GETFONT, 0, 0);
    HGDIOBJ hOld = hFont ? SelectObject(hdc, hFont) : NULL;
    int nWidest = 0;
    for (int i = 0; i < OVLINFO_TEXTS; i++) {
        SIZE sz = {0, 0};
        const WCHAR* psz = InfoLabel(i);
        GetTextExtentPoint32W(hdc, psz, lstrlenW(psz), &sz);
        nWidest = sz.cx > nWidest ? sz.cx : nWidest;
    }
    // The box's font must be out of the DC before the DC is released.
    if (hOld)
        SelectObject(hdc, hOld);
    ReleaseDC(hBox, hdc);
    // The dialog's own horizontal base unit: the pixels of 4 dialog units.
    RECT rcUnit = {0, 0, 4, 8};
    MapDialogRect(hDlg, &rcUnit);
    int nBase = rcUnit.right;
    // Converts pixels to dialog units and adds a gap of 4. With a widest label of 90 pixels and a
    // base of 6: 90 * 4 / 6 + 4 = 64 units. The inner test keeps a base of 0 from dividing by
    // zero.
    int nStop = nWidest * 4 / (nBase ? nBase : 1) + 4;
    SendMessageW(hBox, EM_SETTABSTOPS, 1, (LPARAM)&nStop);
}

// The model's paper of the header's size, else the user size's name.
static void PaperNameOf(const FORMFILEHEADER& h, WCHAR* pszOut, int cchOut)
{
    // The result is an empty string when neither a size nor a user row is found, or when there is
    // no capability block.
    pszOut[0] = 0;
    const PAPERSIZEROW* pUser = NULL;
    for (const PAPERSIZEROW* r = g_CapsBlock ? g_CapsBlock->PaperSizeList : NULL; r && r->szName[0]; r++) {
        // The first row with value 256 is remembered as the fallback and is not compared by size,
        // so a real paper further down the list still wins.
        if (r->hdr.dwValue == 256) {
            pUser = pUser ? pUser : r;
            continue;
        }
        // Both sides must match exactly; a paper with width and length swapped does not count.
        if (r->dwWidth == h.dwWidth && r->dwLength == h.dwLength) {
            lstrcpynW(pszOut, r->szName, cchOut);
            return;
        }
    }
    if (pUser)
        lstrcpynW(pszOut, pUser->szName, cchOut);
}

static void AppendLine(WCHAR* pszBox, int cchBox, int nLabel, const WCHAR* pszValue)
{
    int n = lstrlenW(pszBox);
    // _snwprintf writes no terminator when the text fills the room, hence the forced zero below.
    // With 1390 of 1400 characters used, at most 10 more are written and the last of them becomes
    // the zero.
    if (n < cchBox - 1)
        _snwprintf(pszBox + n, cchBox - n, L"%s\t%s\r\n", InfoLabel(nLabel), pszValue);
    pszBox[cchBox - 1] = 0;
}

static void ShowProperties(HWND hDlg)
{
    FORMFILENODE* pNode = s_Oi.bSoft ? (FORMFILENODE*)CurrentForm() : NULL;
    if (!pNode) {
        SetDlgItemTextW(hDlg, IDC_OI_INFO, L"");
        // A disabled control that holds the focus leaves the keyboard without a target, so the
        // focus moves on before the two buttons are disabled.
        HWND hFocus = GetFocus();
        if (hFocus && (hFocus == GetDlgItem(hDlg, IDC_OI_PREV) || hFocus == GetDlgItem(hDlg, IDC_OI_NEXT)))
            SendMessageW(hDlg, WM_NEXTDLGCTL, 0, FALSE);
        EnableDlgItem(hDlg, IDC_OI_PREV, FALSE);
        EnableDlgItem(hDlg, IDC_OI_NEXT, FALSE);
        return;
    }
    // The header as the file holds it now; zeros when it is no longer valid.
    FORMFILEHEADER h;
    // With a zeroed header the orientation and colour lines are empty and the resolution reads "0
    // dpi". File name and folder still appear, as they come from the node's path.
    if (!CheckFormFileHeader(pNode->szPath, &h))
        ZeroMemory(&h, sizeof(h));
    constexpr int BOX_CHARS = 1400;
    // LPTR zeroes the block, so the first AppendLine finds an empty string and starts at its
    // beginning.
    WCHAR* pszBox = (WCHAR*)LocalAlloc(LPTR, BOX_CHARS * sizeof(WCHAR));
    if (pszBox) {
        WCHAR szValue[MAX_PATH + 1];
        GetFormFileDisplayName(&h, szValue, ARRAYSIZE(szValue));
        AppendLine(pszBox, BOX_CHARS, 0, szValue);
        AppendLine(pszBox, BOX_CHARS, 1, FileNameOf(pNode->szPath));
        lstrcpynW(szValue, pNode->szPath, MAX_PATH);
        // Cutting at the last backslash leaves the folder: "C:\Forms\a.frm" becomes "C:\Forms".
        WCHAR* pSlash = wcsrchr(szValue, L'\\');
        if (pSlash)
            *pSlash = 0;
        AppendLine(pszBox, BOX_CHARS, 2, szValue);
        int n = lstrlenW(pszBox);
        // An empty line sets the file's lines apart from the form's. It takes two characters and a
        // terminator, which still fit when n is 1396, the largest value let through.
        if (n < BOX_CHARS - 3)
            lstrcpyW(pszBox + n, L"\r\n");
        PaperNameOf(h, szValue, ARRAYSIZE(szValue));
        AppendLine(pszBox, BOX_CHARS, 3, szValue);
        AppendLine(pszBox, BOX_CHARS, 4, h.nOrientation == 1 ? L"Portrait" : h.nOrientation == 2 ? L"Landscape" : L"");
        AppendLine(pszBox, BOX_CHARS, 5, h.nColor == 1 ? L"Grayscale" : h.nColor == 2 ? L"Color" : L"");
        _snwprintf(szValue, ARRAYSIZE(szValue), L"%u dpi", (unsigned)h.wResolution);
        szValue[MAX_PATH] = 0;
        AppendLine(pszBox, BOX_CHARS, 6, szValue);
        SetDlgItemTextW(hDlg, IDC_OI_INFO, pszBox);
        LocalFree(pszBox);
    } else {
        SetDlgItemTextW(hDlg, IDC_OI_INFO, L"");
    }
    EnableDlgItem(hDlg, IDC_OI_PREV, pNode->pPrev != NULL);
    EnableDlgItem(hDlg, IDC_OI_NEXT, pNode->pNext != NULL);
}

// ---------------------------------------------------------------------------
// States and opening
// ---------------------------------------------------------------------------

static void UpdateStates(HWND hDlg)
{
    // With no form registered there is nothing to delete or to place, so those controls go off.
    // The lock must follow this loop, or a filled list would enable controls that the page may not
    // change.
    BOOL bForms = FormCount(hDlg) > 0;
    for (int id : {IDC_OI_FORMLIST, IDC_OI_DELETE, IDC_OI_PAGES_LABEL, IDC_OI_PAGES, IDC_OI_PLACEMENT_LABEL,
                   IDC_OI_PLACEMENT})
        EnableDlgItem(hDlg, id, bForms);
    if (!CanChangeDocSettings(s_Oi.pCtx))
        for (int id : kOverlayInfoLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void Redraw(HWND hDlg)
{
    InvalidateRect(hDlg, NULL, TRUE);
}

// Soft overlay: the form the job's devmode names must still be a form file.
// The stored entry of the chosen position is read again and its header
// checked; a lost form moves the choice to the first form, or switches the
// overlay off when no form is left.
static void CheckChosenFormFile(HWND hDlg)
{
    FORMFILELIST* pList = (FORMFILELIST*)SheetFormList();
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    if (!pList || !pDev)
        return;
    WCHAR szPath[FORMROW_PATH_LEN];
    FORMFILEHEADER h;
    // nFormListPos counts from 0 and the stored entries from 1, so position 0 reads entry 1. The
    // tests run left to right: szPath is filled before the header check reads it.
    BOOL bValid = pDev->nFormListPos >= 0 &&
                  ReadStoredFormPath(pList, (DWORD)pDev->nFormListPos + 1, szPath, ARRAYSIZE(szPath)) &&
                  CheckFormFileHeader(szPath, &h);
    BOOL bChanged = FALSE;
    if (!bValid) {
        if (GetFormFileListHead(pList)) {
            // Compared before the field is overwritten. A lost form at position 3 moves to 0 and
            // counts as a change; one already at 0 stays there and the sheet is not told.
            bChanged = pDev->nFormListPos != 0;
            pDev->nFormListPos = 0;
        } else {
            // With no form left, either field being different is enough for a change, so a sheet
            // already switched off with no position stays quiet.
            bChanged = pDev->bOverlay != 0 || pDev->nFormListPos != FORMPOS_NONE;
            pDev->bOverlay = 0;
            pDev->nFormListPos = FORMPOS_NONE;
        }
    }
    if (bChanged)
        TellSheetChanged(hDlg);
    // Runs whether or not the choice moved, so the user's store matches the sheet's list from the
    // start.
    SaveFormFileList(pList);
}

static void InitOverlayInfo(HWND hDlg, PAGECTX* pCtx)
{
    // These three come first because the helpers called below read the context and the mode from
    // s_Oi.
    s_Oi.pCtx = pCtx;
    s_Oi.bSoft = IsSoftOverlay();
    s_Oi.wId = s_Oi.bSoft ? IDD_OVERLAYINFO : IDD_OVERLAYINFO_PRN;
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, s_Oi.wId, pCtx);
    ReplaceDlgDispString(hDlg, g_DispOverlayInfo);
    AttachPageToolWnd(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    // Cleared before any command can arrive, so that the result at the end tells of changes made
    // in this run alone.
    if (OVLSHEETSTATE* pState = OvlState())
        pState->bOvlListChanged = 0;
    if (s_Oi.bSoft)
        SetInfoTabStop(hDlg);
    // Must run before the controls are filled from the devmode, since it can change the form
    // position and switch the overlay off.
    if (s_Oi.bSoft && SheetFormList())
        CheckChosenFormFile(hDlg);
    FillFormList(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    FillOptionCombo(hDlg, IDC_OI_PAGES, g_OptOvl_Pages);
    if (s_Oi.bSoft)
        FillOptionCombo(hDlg, IDC_OI_PLACEMENT, g_OptOvl_Placement);
    // The row is chosen by the current form's node, not by nFormListPos. A current form that is no
    // longer listed gives no selection.
    ListSetCurSel(hDlg, IDC_OI_FORMLIST, FindItemOfNode(hDlg, CurrentForm()));
    if (pDev) {
        SelectOptionCode(hDlg, IDC_OI_PAGES, pDev->nOverlay);
        if (s_Oi.bSoft)
            SelectOptionCode(hDlg, IDC_OI_PLACEMENT, pDev->nFormLaying);
    }
    if (!s_Oi.bSoft) {
        if (!IsInstalledDLManager())
            EnableDlgItem(hDlg, IDC_OI_DOWNLOAD, FALSE);
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    }
    if (s_Oi.bSoft)
        ShowProperties(hDlg);
    // Needs the filled list, as it decides by the number of rows.
    UpdateStates(hDlg);
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------

static void OnFormSelected(HWND hDlg)
{
    // Changes the sheet's current form alone. The devmode's nFormListPos follows at OK, or when a
    // form is added or deleted.
    SetCurrentForm(ItemNode(hDlg, ListGetCurSel(hDlg, IDC_OI_FORMLIST)));
    if (s_Oi.bSoft)
        ShowProperties(hDlg);
}

static void OnOptionChosen(HWND hDlg, int nId)
{
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    const OPTROWHDR* pRow = SelectedOption(hDlg, nId);
    if (!pDev || !pRow)
        return;
    BYTE* pField = nId == IDC_OI_PAGES ? &pDev->nOverlay : &pDev->nFormLaying;
    // Kept so that a refused choice can be put back, both in the field and in the combo.
    BYTE byOld = *pField;
    *pField = (BYTE)pRow->dwValue;
    // The new value is already in the devmode at this point, as the constraints take no value as
    // an argument. Results 100 and 101 undo the choice.
    DWORD rc = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), (DWORD)nId, -1, 0);
    if (rc == 100 || rc == 101) {
        *pField = byOld;
        SelectOptionCode(hDlg, nId, byOld);
    }
    // Compares the field as it now stands, so a choice that was put back is not reported to the
    // sheet.
    if (*pField != byOld)
        TellSheetChanged(hDlg);
    UpdateStates(hDlg);
    Redraw(hDlg);
}

// Names of the sheet's printer and driver, the key of the user's stores.
static BOOL SheetPrinterNames(WCHAR* pszPrinter, WCHAR* pszDriver)
{
    HANDLE hPrinter = GetCtxPrinterHandle(s_Oi.pCtx);
    // Both buffers must hold MAX_PATH characters. The tests stop at the first failure, so on FALSE
    // the names may be incomplete and must not be used.
    return hPrinter && hPrinter != INVALID_HANDLE_VALUE && GetPrnName(hPrinter, pszPrinter, MAX_PATH) &&
           GetPrnDriverName(hPrinter, pszDriver, MAX_PATH);
}

static void OnBrowse(HWND hDlg)
{
    FORMFILELIST* pList = (FORMFILELIST*)SheetFormList();
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    WCHAR szPrinter[MAX_PATH] = {0}, szDriver[MAX_PATH] = {0};
    if (pList && SheetPrinterNames(szPrinter, szDriver)) {
        FORMFILEDLGPARAM param;
        ZeroMemory(&param, sizeof(param));
        param.bOpen = 1;
        param.pszMaker = g_VendorName;
        param.pszPrinter = szPrinter;
        param.pszDriver = szDriver;
        param.hOwner = hDlg;
        // The file dialog starts from the selected form; with no selection its path and name stay
        // zeroed.
        if (FORMFILENODE* pCur = (FORMFILENODE*)ItemNode(hDlg, ListGetCurSel(hDlg, IDC_OI_FORMLIST))) {
            lstrcpynW(param.szPath, pCur->szPath, MAX_PATH);
            GetFormFileDisplayName(&pCur->Header, param.szFormName, FORMFILE_NAME_LEN);
        }
        if (GetFormFileName(&param)) {
            MarkListChanged();
            int nItem = -1;
            for (int i = 0, n = FormCount(hDlg); i < n && nItem < 0; i++) {
                FORMFILENODE* p = (FORMFILENODE*)ItemNode(hDlg, i);
                // Paths are compared without regard to case, so "C:\Forms\A.frm" and
                // "c:\forms\a.frm" are one form. A file already listed is selected rather than
                // added a second time.
                if (p && lstrcmpiW(p->szPath, param.szPath) == 0)
                    nItem = i;
            }
            if (nItem >= 0) {
                ListSetCurSel(hDlg, IDC_OI_FORMLIST, nItem);
            } else if (AddFormFileNode(pList, param.szPath)) {
                FillFormList(hDlg);
                // Takes the last row as the new form. This counts on AddFormFileNode putting its
                // node at the end of the list and on the list box keeping the order in which rows
                // are added.
                ListSetCurSel(hDlg, IDC_OI_FORMLIST, FormCount(hDlg) - 1);
            }
            // Read back from the box instead of assumed: if the form could not be added, the
            // earlier selection still stands, and the current form and the position follow it.
            int nSel = ListGetCurSel(hDlg, IDC_OI_FORMLIST);
            SetCurrentForm(ItemNode(hDlg, nSel));
            if (pDev)
                pDev->nFormListPos = (SHORT)nSel;
            ShowProperties(hDlg);
            SaveFormFileList(pList);
        }
    }
    TellSheetChanged(hDlg);
    UpdateStates(hDlg);
    Redraw(hDlg);
}

static void OnDelete(HWND hDlg)
{
    int nSel = ListGetCurSel(hDlg, IDC_OI_FORMLIST);
    void* pNode = ItemNode(hDlg, nSel);
    void* pList = SheetFormList();
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    if (nSel < 0 || !pNode || !pList || !pDev)
        return;
    WCHAR szFile[MAX_PATH] = {0}, szForm[PRNFORM_NAME_LEN + 1] = {0};
    if (s_Oi.bSoft) {
        FORMFILENODE* p = (FORMFILENODE*)pNode;
        lstrcpynW(szFile, FileNameOf(p->szPath), MAX_PATH);
        GetFormFileDisplayName(&p->Header, szForm, ARRAYSIZE(szForm));
    } else {
        PRNFORMNODE* p = (PRNFORMNODE*)pNode;
        // The locals are one character longer than the name lengths and zeroed, so a name that
        // fills its field without a terminator still ends in a zero before it is converted.
        char szFname[PRNFORM_FNAME_LEN + 1] = {0}, szName[PRNFORM_NAME_LEN + 1] = {0};
        CopyMemory(szFname, p->szFname, sizeof(p->szFname));
        CopyMemory(szName, p->szFormName, sizeof(p->szFormName));
        MultiByteToWideChar(CP_ACP, 0, szFname, -1, szFile, MAX_PATH - 1);
        MultiByteToWideChar(CP_ACP, 0, szName, -1, szForm, PRNFORM_NAME_LEN);
    }
    if (ShowMessageStrBoxText(hDlg, 5, 6, 310, MB_YESNO | MB_ICONQUESTION, szFile, szForm) != IDYES)
        return;
    MarkListChanged();
    // Done while the node is still in the list, because CurrentForm finds it by walking that list.
    // After the removal the sheet would be left holding a pointer to a removed node.
    if (CurrentForm() == pNode)
        SetCurrentForm(NULL);
    if (s_Oi.bSoft)
        RemoveFormFileNode((FORMFILELIST*)pList, (FORMFILENODE*)pNode);
    else
        RemovePrnFormNode((PRNFORMLIST*)pList, (PRNFORMNODE*)pNode);
    // The row goes right after its node, since its item data now points to a node that is no
    // longer in the list.
    ListDeleteString(hDlg, IDC_OI_FORMLIST, nSel);
    SaveSheetFormList();
    if (FormCount(hDlg) == 0) {
        if (s_Oi.bSoft) {
            SetDlgItemTextW(hDlg, IDC_OI_INFO, L"");
        } else {
            // With the last printer form gone, the devmode must not go on naming one: the file
            // name is cleared and the source type returns to its default, or to 0 without
            // defaults.
            ZeroMemory(pDev->szOvlFname_PS, sizeof(pDev->szOvlFname_PS));
            const OEMDEV* pDef = GetCtxDefOEMDev(s_Oi.pCtx);
            pDev->dwOvlSrcType = pDef ? pDef->dwOvlSrcType : 0;
        }
        // UpdateStates is about to disable the list and the Delete button, so the focus moves to
        // the button from which a new form can be had.
        DlgSetFocusCtrl(hDlg, s_Oi.bSoft ? IDC_OI_BROWSE : IDC_OI_MANAGE);
        SetCurrentForm(NULL);
    } else {
        ListSetCurSel(hDlg, IDC_OI_FORMLIST, 0);
        DlgSetFocusCtrl(hDlg, IDC_OI_FORMLIST);
        SetCurrentForm(ItemNode(hDlg, 0));
    }
    if (s_Oi.bSoft)
        ShowProperties(hDlg);
    // With an empty list this stores -1, the same value as FORMPOS_NONE; otherwise it is 0, the
    // row selected above.
    pDev->nFormListPos = (SHORT)ListGetCurSel(hDlg, IDC_OI_FORMLIST);
    TellSheetChanged(hDlg);
    UpdateStates(hDlg);
    Redraw(hDlg);
}

static void OnManageForms(HWND hDlg)
{
    // The management dialog rebuilds the list's nodes at OK: the current
    // form is found again by its file name and location.
    char szFname[PRNFORM_FNAME_LEN] = {0};
    DWORD dwLocation = 0;
    BOOL bHadCurrent = FALSE;
    if (PRNFORMNODE* pCur = (PRNFORMNODE*)CurrentForm()) {
        // The name is copied, not pointed to, because the node it belongs to may be gone when the
        // management dialog returns.
        CopyMemory(szFname, pCur->szFname, sizeof(szFname));
        szFname[PRNFORM_FNAME_LEN - 1] = 0;
        dwLocation = pCur->dwLocation;
        bHadCurrent = TRUE;
    }
    if (Popup_ManageOvlFormDlg(hDlg, s_Oi.pCtx) != IDOK)
        return;
    // Fetched after the dialog, not before, so the search runs over the rebuilt list.
    PRNFORMLIST* pList = (PRNFORMLIST*)SheetFormList();
    PRNFORMNODE* pFound = bHadCurrent ? FindPrnFormNode(pList, szFname, dwLocation) : NULL;
    // A form that is still in the list but no longer registered has no row here, so it cannot stay
    // the current one.
    SetCurrentForm(pFound && pFound->bRegistered ? pFound : NULL);
    // The page's list holds the old nodes: it must refill after this dialog.
    MarkListChanged();
    FillFormList(hDlg);
    ListSetCurSel(hDlg, IDC_OI_FORMLIST, FindItemOfNode(hDlg, CurrentForm()));
    // The management dialog was given the same context, so the pages choice is read from the
    // devmode again.
    if (const OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx))
        SelectOptionCode(hDlg, IDC_OI_PAGES, pDev->nOverlay);
    SavePrnFormList(pList);
    TellSheetChanged(hDlg);
    UpdateStates(hDlg);
    Redraw(hDlg);
}

static void OnDownload(HWND hDlg)
{
    if (!LaunchDLManager())
        ShowMessageStrBoxText(hDlg, 8, 410, 0, MB_ICONEXCLAMATION, NULL, NULL);
    Redraw(hDlg);
}

// Resets the pages and, for form files, the side. The form list and the chosen form are left
// alone.
static void OnDefault(HWND hDlg)
{
    DlgSetFocusCtrl(hDlg, IDC_DEFAULT);
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(s_Oi.pCtx);
    if (!pDev || !pDef)
        return;
    // Worked out before the fields are overwritten. The side counts for form files alone, as its
    // combo is not filled in the other mode.
    BOOL bChanged = pDev->nOverlay != pDef->nOverlay || (s_Oi.bSoft && pDev->nFormLaying != pDef->nFormLaying);
    pDev->nOverlay = pDef->nOverlay;
    SelectOptionCode(hDlg, IDC_OI_PAGES, pDev->nOverlay);
    if (s_Oi.bSoft) {
        pDev->nFormLaying = pDef->nFormLaying;
        SelectOptionCode(hDlg, IDC_OI_PLACEMENT, pDev->nFormLaying);
    }
    UpdateStates(hDlg);
    if (bChanged)
        TellSheetChanged(hDlg);
    Redraw(hDlg);
}

static void OnOk(HWND hDlg)
{
    OEMDEV* pDev = GetCtxOEMDev(s_Oi.pCtx);
    if (!pDev)
        return;
    // Without a selected row ListGetCurSel gives -1, which is stored as FORMPOS_NONE.
    pDev->nFormListPos = (SHORT)ListGetCurSel(hDlg, IDC_OI_FORMLIST);
    const OPTROWHDR* pPages = SelectedOption(hDlg, IDC_OI_PAGES);
    // Without a chosen row the function returns before EndDialog and the dialog stays open; the
    // side below is treated the same way.
    if (!pPages)
        return;
    pDev->nOverlay = (BYTE)pPages->dwValue;
    if (s_Oi.bSoft) {
        const OPTROWHDR* pSide = SelectedOption(hDlg, IDC_OI_PLACEMENT);
        if (!pSide)
            return;
        pDev->nFormLaying = (BYTE)pSide->dwValue;
    }
    EndDialog(hDlg, IDOK);
}

static LRESULT OverlayInfoCommand(HWND hDlg, WPARAM wParam)
{
    // Controls can send notifications while the dialog is still being created, before
    // InitOverlayInfo has set the context.
    if (!s_Oi.pCtx)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_OI_FORMLIST:
        if (nCode == LBN_SELCHANGE)
            OnFormSelected(hDlg);
        return TRUE;
    case IDC_OI_PAGES:
    case IDC_OI_PLACEMENT:
        if (nCode == CBN_SELENDOK)
            OnOptionChosen(hDlg, nId);
        return TRUE;
    // The mode is tested along with the click because OnBrowse casts the list to FORMFILELIST.
    // Managing and downloading are bound to the other mode in the same way.
    case IDC_OI_BROWSE: if (nCode == BN_CLICKED && s_Oi.bSoft) OnBrowse(hDlg); return TRUE;
    case IDC_OI_DELETE: if (nCode == BN_CLICKED) OnDelete(hDlg); return TRUE;
    case IDC_OI_MANAGE: if (nCode == BN_CLICKED && !s_Oi.bSoft) OnManageForms(hDlg); return TRUE;
    case IDC_OI_DOWNLOAD: if (nCode == BN_CLICKED && !s_Oi.bSoft) OnDownload(hDlg); return TRUE;
    case IDC_DEFAULT: if (nCode == BN_CLICKED) OnDefault(hDlg); return TRUE;
    case IDOK:
        OnOk(hDlg);
        return TRUE;
    case IDCANCEL: {
        // What was written to the devmode stays; the caller refills its
        // list when this dialog changed it.
        OVLSHEETSTATE* pState = OvlState();
        EndDialog(hDlg, pState && pState->bOvlListChanged ? IDOK : IDCANCEL);
        return TRUE;
    }
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, OVLINFO_HELP_TOPIC);
        return TRUE;
    }
    return 0;
}

/***********************************************************************
 *  OverlayInfoDlgProc
 */
static INT_PTR CALLBACK OverlayInfoDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (DDProcs().DDProc_DlgProc) {
        BOOL bHandled = FALSE;
        // Asked from the capabilities, not from s_Oi.wId: the hook also gets the messages that
        // come before WM_INITDIALOG, when s_Oi does not yet describe this dialog.
        DWORD dwId = IsSoftOverlay() ? IDD_OVERLAYINFO : IDD_OVERLAYINFO_PRN;
        LRESULT r = DDProcs().DDProc_DlgProc(dwId, hDlg, uMsg, wParam, lParam, &bHandled);
        // A message the hook has handled ends here, WM_INITDIALOG and WM_DESTROY included, so the
        // hook then answers for the set-up or clean-up below.
        if (bHandled)
            return r;
    }
    switch (uMsg) {
    case WM_INITDIALOG:
        InitOverlayInfo(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_COMMAND:
        return OverlayInfoCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        switch (wParam) {
        case IDC_HINT_PICTURE: DrawHintIcon(hDlg, pItem); return TRUE;
        case IDC_STOP_OI_PAGES:
        case IDC_STOP_OI_PLACEMENT: DrawStopInfoIcons(hDlg, (int)wParam, pItem, g_StopIconTable); return TRUE;
        case IDC_OI_PAGES:
        case IDC_OI_PLACEMENT: DrawOwnerComboItem(pItem); return TRUE;
        }
        return FALSE;
    }
    case WM_MEASUREITEM:
        // Can arrive before WM_INITDIALOG, so it relies on the control id alone.
        if (wParam == IDC_OI_PAGES || wParam == IDC_OI_PLACEMENT) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kOverlayInfoHelpMap);
        return TRUE;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kOverlayInfoHelpMap);
        return TRUE;
    case WM_DESTROY:
        // The counterpart of AttachPageToolWnd in InitOverlayInfo.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return FALSE;
}

/***********************************************************************
 *  Popup_OverlayInfoDlg
 *
 * 1 after OK or after a Cancel that left the form list changed, else 2.
 */
INT_PTR Popup_OverlayInfoDlg(HWND hParent, PAGECTX* pCtx)
{
    if (!pCtx)
        return IDCANCEL;
    // The state is one static object, so the caller's copy is put back after the dialog. This also
    // keeps s_Oi from holding on to this run's context once the dialog has closed.
    OVLINFOSTATE saved = s_Oi;
    INT_PTR r = LaunchLibraryDialog(hParent, IsSoftOverlay() ? IDD_OVERLAYINFO : IDD_OVERLAYINFO_PRN,
                                    OverlayInfoDlgProc, (LPARAM)pCtx);
    s_Oi = saved;
    // Any result other than IDOK, a failed launch among them, reaches the caller as IDCANCEL.
    return r == IDOK ? IDOK : IDCANCEL;
}
