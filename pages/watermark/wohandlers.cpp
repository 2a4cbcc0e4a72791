// The watermark/overlay page's commands: a setting changed under the
// constraint checker, the two lists' selections, the buttons that open the
// page's dialogs, the form files added and removed, and Default.
#include "pages/watermark/wopage.h"
#include "pages/watermark/wodialogs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/inplacelists.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "lists/formlists.h"
#include "lists/sheetlists.h"
#include "resources/templates/ctlids.h"

// One value control: the devmode field it edits (one byte, or a signed
// 16-bit value for the device's header/footer setting) and whether it is
// a combo of option rows.
struct WOSETTING {
    int nCtlId;
    // Byte offset from the start of OEMDEV. A member of the nested DateTimePageNo adds two
    // offsetof values, its block's and its own.
    WORD wFieldOfs;
    // The value 2 selects the signed 16-bit access; ReadField and WriteField treat anything else
    // as one byte.
    BYTE cbField;
    // Decides both the notification that counts (CBN_SELENDOK or BN_CLICKED) and the source of the
    // value: the selected row's dwValue, or 1 and 0 for a check box.
    BYTE bCombo;
};
// WOPageCommand looks a control up here before it tries the buttons, so one row gives a control
// its store, constraint check and rollback. The field size in a row must match the OEMDEV member,
// since access goes through raw offsets.
static const WOSETTING kWOSettings[] = {
    {IDC_WO_WATERMARK, offsetof(OEMDEV, bWmk), 1, 0},
    {IDC_WO_HEADERFOOTER, offsetof(OEMDEV, bHeadFooter), 1, 0},
    {IDC_WO_COPYPROTECT, offsetof(OEMDEV, bCopyProtect), 1, 0},
    {IDC_WO_OVERLAY, offsetof(OEMDEV, bOverlay), 1, 0},
    {IDC_WO_OVL_CREATE, offsetof(OEMDEV, bCreateForm), 1, 0},
    {IDC_WO_DATETIME, offsetof(OEMDEV, DateTimePageNo) + offsetof(DateTimePageNo, bDateTime), 1, 0},
    {IDC_WO_PAGENUMBER, offsetof(OEMDEV, DateTimePageNo) + offsetof(DateTimePageNo, bPageNo), 1, 0},
    {IDC_WO_NUMBERING, offsetof(OEMDEV, bNumbering), 1, 0},
    {IDC_WO_OVL_PAGES, offsetof(OEMDEV, nOverlay), 1, 1},
    {IDC_WO_OVL_SIDE, offsetof(OEMDEV, nFormLaying), 1, 1},
    {IDC_WO_HF_DEVSETTING, offsetof(OEMDEV, nHFE_DevSetting), 2, 1},
};

// The 16-bit field is sign-extended: a stored -1 reads as 0xFFFFFFFF, the same form the
// (DWORD)(LONG) casts give when nHFE_DevSetting is shown elsewhere. A byte is zero-extended, so
// 200 stays 200.
static DWORD ReadField(const OEMDEV* pDev, const WOSETTING* s)
{
    const BYTE* p = (const BYTE*)pDev + s->wFieldOfs;
    return s->cbField == 2 ? (DWORD)(LONG)*(const SHORT*)p : *p;
}

// Narrows v to the field's size. A value that came from ReadField survives the round trip, which
// the rollback in OnWOSettingChange relies on: 0xFFFFFFFF goes back into a 16-bit field as -1.
static void WriteField(OEMDEV* pDev, const WOSETTING* s, DWORD v)
{
    BYTE* p = (BYTE*)pDev + s->wFieldOfs;
    if (s->cbField == 2)
        *(SHORT*)p = (SHORT)v;
    else
        *p = (BYTE)v;
}

static void LoadSetting(HWND hDlg, const OEMDEV* pDev, const WOSETTING* s)
{
    if (s->bCombo)
        SelectWOComboValue(hDlg, s->nCtlId, ReadField(pDev, s));
    else
        LoadWOCheck(hDlg, s->nCtlId, (BYTE)ReadField(pDev, s));
}

static void RepaintSummary(HWND hDlg)
{
    InvalidateWnd(GetDlgItem(hDlg, IDC_SETTINGS_SUMMARY));
}

// The checker gets the control's id but not the new value, so callers write the devmode first and
// ask afterwards. An answer of 100 or 101 is a refusal, and undoing the write is then the caller's
// job.
static int CheckChange(HWND hDlg, int nCtlId)
{
    return (int)DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
}

// Passes control id 0 instead of one control, for steps that may have changed several fields at
// once. The result is dropped, so nothing is rolled back here.
static void RecheckPage(HWND hDlg, PAGECTX* pCtx)
{
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, WO_PAGE_ID);
}

/***********************************************************************
 *  OnWOSettingChange
 *
 * The control's value goes into the devmode under the constraint checker;
 * a refusal puts the old value back and shows it again.
 */
static LRESULT OnWOSettingChange(HWND hDlg, PAGECTX* pCtx, const WOSETTING* s)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Taken before the write because it serves twice: as the value to restore on a refusal and as
    // the reference for whether anything changed.
    DWORD dwOld = ReadField(pDev, s);
    if (s->bCombo) {
        int nSel = ComboGetCurSel(hDlg, s->nCtlId);
        LRESULT l = nSel >= 0 ? ComboGetItemData(hDlg, s->nCtlId, nSel) : 0;
        // No selection, a row without data and CB_ERR all end here with the field untouched. The
        // command still counts as handled.
        if (!l || l == CB_ERR)
            return 1;
        // The row's item data points to an option row, and the value comes from its header; the
        // row index is never stored.
        WriteField(pDev, s, ((const OPTROWHDR*)l)->dwValue);
    } else {
        BOOL bChecked = ButtonGetCheck(hDlg, s->nCtlId) == BST_CHECKED;
        WriteField(pDev, s, bChecked ? 1 : 0);
        // Switching the watermark on also takes the list's current selection, before the checker
        // runs, so that the checker judges the pair.
        if (s->nCtlId == IDC_WO_WATERMARK && bChecked)
            TakeWMarkSel(hDlg, pCtx);
    }
    int r = CheckChange(hDlg, s->nCtlId);
    // Example: the overlay box is ticked, bOverlay goes from 0 to 1 and the checker answers 100.
    // The field returns to 0, the box is cleared, and the comparison below then finds no change to
    // mark.
    if (r == 100 || r == 101) {
        WriteField(pDev, s, dwOld);
        LoadSetting(hDlg, pDev, s);
    }
    if (s->nCtlId != IDC_WO_DATETIME && s->nCtlId != IDC_WO_PAGENUMBER && s->nCtlId != IDC_WO_NUMBERING)
        DispHintControl(hDlg, pCtx, WO_PAGE_ID);
    // Compares the field, not the control, so a refused change or the same row picked again does
    // not mark the page as changed.
    if (ReadField(pDev, s) != dwOld) {
        MarkWOChanged(hDlg, pCtx);
        switch (s->nCtlId) {
        case IDC_WO_WATERMARK: case IDC_WO_HEADERFOOTER: case IDC_WO_COPYPROTECT:
            ReloadWOPreview(pCtx);
            RepaintSummary(hDlg);
            break;
        case IDC_WO_OVERLAY:
            // An overlay needs a form. Position -1 means none is chosen, so the first row is
            // selected before StoreOvlFormSel reads the selection; with an empty list nothing is
            // stored.
            if (pDev->bOverlay && ListGetCount(hDlg, IDC_WO_FORM_LIST) > 0) {
                if (pDev->nFormListPos == -1) {
                    pDev->nFormListPos = 0;
                    ListSetCurSel(hDlg, IDC_WO_FORM_LIST, 0);
                }
                StoreOvlFormSel(hDlg, pCtx);
            }
            break;
        }
    }
    // Reached after a refusal too, so the page is redrawn to match the restored value.
    WOPageRefresh(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  List selections
 */
static void OnWMarkListSel(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WORD wOld = pDev->wWmkListPos;
    // When the selection can't be taken, the list is rebuilt and entry 0 becomes the choice. The
    // position must be set before SyncWMarkSel shows it, and shown before TakeWMarkSel reads it
    // again.
    if (!TakeWMarkSel(hDlg, pCtx)) {
        FillWMarkListBox(hDlg, pCtx);
        pDev->wWmkListPos = 0;
        SyncWMarkSel(hDlg, pCtx);
        TakeWMarkSel(hDlg, pCtx);
    }
    int r = CheckChange(hDlg, IDC_WO_WMARK_LIST);
    if (r == 100 || r == 101) {
        pDev->wWmkListPos = wOld;
        SyncWMarkSel(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, WO_PAGE_ID);
    // The fallback counts as a change as well: if entry 3 was current and the code above fell back
    // to 0, the page is marked.
    if (pDev->wWmkListPos != wOld)
        MarkWOChanged(hDlg, pCtx);
    ReloadWOPreview(pCtx);
    RepaintSummary(hDlg);
    if (pDev->bWmk)
        InvalidateWnd(hDlg);
    WOPageRefresh(hDlg, pCtx);
}

static void OnFormListSel(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Position, name and source type together describe the chosen form. All three are saved before
    // StoreOvlFormSel, because restoring only some of them after a refusal could leave the
    // position and the name on different forms.
    SHORT nOldPos = pDev->nFormListPos;
    char szOldName[sizeof(pDev->szOvlFname_PS)];
    CopyMemory(szOldName, pDev->szOvlFname_PS, sizeof(szOldName));
    DWORD dwOldType = pDev->dwOvlSrcType;
    StoreOvlFormSel(hDlg, pCtx);
    int r = CheckChange(hDlg, IDC_WO_FORM_LIST);
    if (r == 100 || r == 101) {
        pDev->nFormListPos = nOldPos;
        CopyMemory(pDev->szOvlFname_PS, szOldName, sizeof(szOldName));
        pDev->dwOvlSrcType = dwOldType;
        SyncOvlFormSel(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, WO_PAGE_ID);
    // One byte longer than the field and zeroed, since a name may fill its array without a
    // terminator and lstrcmpiA needs one.
    char szNew[sizeof(pDev->szOvlFname_PS) + 1] = {0}, szOld[sizeof(szOldName) + 1] = {0};
    CopyMemory(szNew, pDev->szOvlFname_PS, sizeof(pDev->szOvlFname_PS));
    CopyMemory(szOld, szOldName, sizeof(szOldName));
    // For forms held by the printer, a different name at an unchanged position is also a change.
    // Names that differ only in case count as equal.
    if (pDev->nFormListPos != nOldPos || (!IsWOSoftOverlay() && lstrcmpiA(szNew, szOld) != 0))
        MarkWOChanged(hDlg, pCtx);
    WOPageRefresh(hDlg, pCtx);
    InvalidateWnd(hDlg);
}

/***********************************************************************
 *  WOPageBrowseForms
 */
static void* SelectedFormNode(HWND hDlg)
{
    // Yields the list node the selected row refers to, not a copy, or NULL without a usable
    // selection. Its type depends on IsWOSoftOverlay: FORMFILENODE when that is true, PRNFORMNODE
    // otherwise, so callers must cast accordingly.
    int nSel = ListGetCurSel(hDlg, IDC_WO_FORM_LIST);
    LRESULT l = nSel >= 0 ? ListGetItemData(hDlg, IDC_WO_FORM_LIST, nSel) : 0;
    return l && l != LB_ERR ? (void*)l : NULL;
}

// A form file chosen in the form file dialog: the item of a file already
// listed is selected, any other file is added to the list when it is a
// form file. FALSE when no file was chosen.
static BOOL BrowseFormFile(HWND hDlg, PAGECTX* pCtx, FORMFILELIST* pList)
{
    // LPTR zeroes the block, so path and form name stay empty when no form is selected. A failed
    // allocation looks like a cancelled dialog to the caller.
    FORMFILEDLGPARAM* p = (FORMFILEDLGPARAM*)LocalAlloc(LPTR, sizeof(FORMFILEDLGPARAM));
    if (!p)
        return FALSE;
    // The parameter block keeps pointers to these local buffers, so they must stay in scope until
    // GetFormFileName has returned.
    WCHAR szPrinter[MAX_PATH] = {0}, szDriver[MAX_PATH] = {0};
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    GetPrnName(hPrinter, szPrinter, MAX_PATH);
    GetPrnDriverName(hPrinter, szDriver, MAX_PATH);
    p->bOpen = 1;
    p->pszMaker = g_VendorName;
    p->pszPrinter = szPrinter;
    p->pszDriver = szDriver;
    p->hOwner = hDlg;
    const FORMFILENODE* pSel = (const FORMFILENODE*)SelectedFormNode(hDlg);
    if (pSel) {
        lstrcpynW(p->szPath, pSel->szPath, MAX_PATH);
        GetFormFileDisplayName(&pSel->Header, p->szFormName, FORMFILE_NAME_LEN);
    }
    BOOL bChosen = GetFormFileName(p) != 0;
    if (bChosen) {
        // Guarantees a terminator before the path is compared and added.
        p->szPath[MAX_PATH - 1] = 0;
        // The count from before the addition doubles as the index of the new row: with three rows,
        // 0 to 2, the added form is selected at 3. This relies on FillOvlFormListBox putting the
        // new node last.
        int n = ListGetCount(hDlg, IDC_WO_FORM_LIST), nFound = -1;
        for (int i = 0; i < n && nFound < 0; i++) {
            LRESULT l = ListGetItemData(hDlg, IDC_WO_FORM_LIST, i);
            // Full paths are compared without regard to case, so the same file typed in other
            // letters selects its existing row instead of adding a second one.
            if (l && l != LB_ERR && lstrcmpiW(((const FORMFILENODE*)l)->szPath, p->szPath) == 0)
                nFound = i;
        }
        if (nFound >= 0) {
            ListSetCurSel(hDlg, IDC_WO_FORM_LIST, nFound);
            StoreOvlFormSel(hDlg, pCtx);
        } else if (AddFormFileNode(pList, p->szPath)) {
            FillOvlFormListBox(hDlg, pCtx);
            ListSetCurSel(hDlg, IDC_WO_FORM_LIST, n);
            StoreOvlFormSel(hDlg, pCtx);
        }
        SaveFormFileList(pList);
    }
    LocalFree(p);
    return bChosen;
}

static void WOPageBrowseForms(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pData->pOvlFormList)
        return;
    if (IsWOSoftOverlay()) {
        // A cancelled file dialog changed nothing.
        if (!BrowseFormFile(hDlg, pCtx, (FORMFILELIST*)pData->pOvlFormList))
            return;
    } else if (Popup_ManageOvlFormDlg(hDlg, pCtx) == IDOK) {
        // The rows are rebuilt first because filling the list box loses its selection;
        // SyncOvlFormSel then sets it again from the devmode.
        FillOvlFormListBox(hDlg, pCtx);
        SyncOvlFormSel(hDlg, pCtx);
        SelectWOComboValue(hDlg, IDC_WO_OVL_PAGES, pDev->nOverlay);
        SavePrnFormList((PRNFORMLIST*)pData->pOvlFormList);
    }
    MarkWOChanged(hDlg, pCtx);
    WOPageRefresh(hDlg, pCtx);
    InvalidateWnd(hDlg);
}

/***********************************************************************
 *  WOPageDeleteForm
 *
 * The selected form leaves the list after the user confirmed it. The
 * overlay goes off with the last form, so a job never keeps an overlay
 * without a form.
 */
static void WOPageDeleteForm(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    int nSel = ListGetCurSel(hDlg, IDC_WO_FORM_LIST);
    if (!pData || nSel < 0)
        return;
    void* pNode = SelectedFormNode(hDlg);
    WCHAR szFile[MAX_PATH], szForm[FORMFILE_NAME_LEN + 1];
    GetWOFormNames(pNode, szFile, ARRAYSIZE(szFile), szForm, ARRAYSIZE(szForm));
    if (ShowMessageStrBoxText(hDlg, 5, 6, 310, MB_YESNO | MB_ICONQUESTION, szFile, szForm) != IDYES)
        return;
    DlgSetFocusCtrl(hDlg, IDC_WO_FORM_LIST);
    BOOL bSoft = IsWOSoftOverlay();
    // Without a node the removal isn't attempted. When removing a form file fails, the list box
    // and devmode stay as they were and the page is only repainted.
    if (!pNode || (bSoft && !RemoveFormFileNode((FORMFILELIST*)pData->pOvlFormList, (FORMFILENODE*)pNode))) {
        InvalidateWnd(hDlg);
        return;
    }
    // The current-form slot must not keep pointing at the deleted form. A removed form file's node
    // may no longer be valid, so the pointer is compared but not followed.
    void** ppCur = WOCurOvlFormSlot(pCtx);
    if (ppCur && *ppCur == pNode)
        *ppCur = NULL;
    // A printer form's node is not removed from its list; it only loses its registered mark, which
    // SavePrnFormList further down gets to save.
    if (!bSoft)
        ((PRNFORMNODE*)pNode)->bRegistered = 0;
    // nSel still names the right row, because the list box has not been altered since the
    // selection was read.
    ListDeleteString(hDlg, IDC_WO_FORM_LIST, nSel);
    if (bSoft)
        SaveFormFileList((FORMFILELIST*)pData->pOvlFormList);
    // The first remaining row becomes the selection and is stored, so the devmode stops naming the
    // deleted form. With two forms, deleting row 1 leaves row 0 chosen.
    ListSetCurSel(hDlg, IDC_WO_FORM_LIST, 0);
    StoreOvlFormSel(hDlg, pCtx);
    // Must follow StoreOvlFormSel so that -1 is the final position. It is the same "no form" mark
    // that OnWOSettingChange tests when the overlay is switched on again.
    if (ListGetCount(hDlg, IDC_WO_FORM_LIST) == 0) {
        pDev->bOverlay = 0;
        pDev->nFormListPos = -1;
        LoadWOCheck(hDlg, IDC_WO_OVERLAY, 0);
    }
    // Runs once overlay flag, position and check box agree, so the checker sees the finished
    // state.
    RecheckPage(hDlg, pCtx);
    if (!bSoft)
        SavePrnFormList((PRNFORMLIST*)pData->pOvlFormList);
    MarkWOChanged(hDlg, pCtx);
    WOPageRefresh(hDlg, pCtx);
    InvalidateWnd(hDlg);
}

/***********************************************************************
 *  Dialog buttons
 */
static void OnWMarkEdit(HWND hDlg, PAGECTX* pCtx)
{
    if (Popup_WatermarkDlg(hDlg, pCtx) != IDOK)
        return;
    // The dialog may have changed the watermarks themselves, so the rows are rebuilt before the
    // selection is set again.
    FillWMarkListBox(hDlg, pCtx);
    SyncWMarkSel(hDlg, pCtx);
    // The answer is not used: edits confirmed in the dialog stand, whatever the checker returns.
    CheckChange(hDlg, IDC_WO_WMARK_EDIT);
    WOPageRefresh(hDlg, pCtx);
    ReloadWOPreview(pCtx);
    RepaintSummary(hDlg);
    InvalidateWnd(hDlg);
    MarkWOChanged(hDlg, pCtx);
    WOPageRefresh(hDlg, pCtx);
}

static void OnOverlayInfo(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData)
        return;
    void* pNode = SelectedFormNode(hDlg);
    // The dialog's arguments carry no form, so the current one is put in the context's slot: the
    // selected node, or the head of the list when no row is selected.
    if (void** ppCur = WOCurOvlFormSlot(pCtx))
        *ppCur = pNode ? pNode : GetWOFormListHead(pCtx);
    // The dialog also returns 1, the value of IDOK, after a Cancel that changed the list, so the
    // refresh below covers that case too.
    if (Popup_OverlayInfoDlg(hDlg, pCtx) != IDOK)
        return;
    FillOvlFormListBox(hDlg, pCtx);
    // The dialog can leave the list empty; the overlay then goes off together with its check box,
    // as in WOPageDeleteForm.
    if (ListGetCount(hDlg, IDC_WO_FORM_LIST) == 0) {
        LoadWOCheck(hDlg, IDC_WO_OVERLAY, 0);
        pDev->bOverlay = 0;
    }
    SyncOvlFormSel(hDlg, pCtx);
    if (IsWOSoftOverlay())
        WOPageRefresh(hDlg, pCtx);
    else
        StoreOvlFormSel(hDlg, pCtx);
    RecheckPage(hDlg, pCtx);
    MarkWOChanged(hDlg, pCtx);
    WOPageRefresh(hDlg, pCtx);
}

static LRESULT OnWOButton(HWND hDlg, PAGECTX* pCtx, int nId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    switch (nId) {
    case IDC_WO_WMARK_EDIT:
        OnWMarkEdit(hDlg, pCtx);
        return 1;
    case IDC_WO_OVL_INFO:
        OnOverlayInfo(hDlg, pCtx);
        return 1;
    case IDC_WO_FORM_MANAGE: case IDC_WO_FORM_BROWSE:
        WOPageBrowseForms(hDlg, pCtx);
        return 1;
    case IDC_WO_FORM_DELETE:
        WOPageDeleteForm(hDlg, pCtx);
        return 1;
    case IDC_WO_OVL_DOWNLOAD:
        if (!LaunchDLManager())
            ShowMessageStrBox(hDlg, 244, 241, 0, MB_ICONEXCLAMATION, 0, 0);
        InvalidateWnd(hDlg);
        return 1;
    case IDC_WO_DATETIME_EDIT:
        if (Popup_DateTimePageEditDlg(hDlg, pCtx) == IDOK) {
            // The dialog edits both flags, so both boxes on the page are reloaded from the
            // devmode.
            LoadWOCheck(hDlg, IDC_WO_DATETIME, pDev->DateTimePageNo.bDateTime);
            LoadWOCheck(hDlg, IDC_WO_PAGENUMBER, pDev->DateTimePageNo.bPageNo);
            WOPageRefresh(hDlg, pCtx);
            MarkWOChanged(hDlg, pCtx);
            WOPageRefresh(hDlg, pCtx);
        }
        InvalidateWnd(hDlg);
        return 1;
    case IDC_WO_HEADERFOOTER_EDIT:
        if (Popup_HeaderFooterEditDlg(hDlg, pCtx) == IDOK) {
            SelectWOComboValue(hDlg, IDC_WO_HF_DEVSETTING, (DWORD)(LONG)pDev->nHFE_DevSetting);
            MarkWOChanged(hDlg, pCtx);
            WOPageRefresh(hDlg, pCtx);
        }
        InvalidateWnd(hDlg);
        return 1;
    case IDC_WO_COPYPROTECT_EDIT: {
        // Without a capabilities block the ordinary copy-protect dialog opens.
        BOOL bType3 = g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 3;
        INT_PTR r = bType3 ? Popup_CopyProtectEdit_T3Dlg(hDlg, pCtx) : Popup_CopyProtectEditDlg(hDlg, pCtx);
        if (r == IDOK) {
            MarkWOChanged(hDlg, pCtx);
            WOPageRefresh(hDlg, pCtx);
        }
        if (!bType3)
            InvalidateWnd(hDlg);
        return 1;
    }
    case IDC_WO_NUMBERING_EDIT:
        if (Popup_NumberingEditDlg(hDlg, pCtx) == IDOK) {
            WOPageRefresh(hDlg, pCtx);
            MarkWOChanged(hDlg, pCtx);
            WOPageRefresh(hDlg, pCtx);
        }
        InvalidateWnd(hDlg);
        return 1;
    case IDC_DEFAULT:
        WOPageDefaults(hDlg, pCtx);
        return 1;
    case IDC_WO_WMARK_TRANSPARENT: case IDC_WO_WMARK_FIRSTPAGE: case IDC_WO_WMARK_REPEAT:
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  WOPageCommand
 */
LRESULT WOPageCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    // WM_COMMAND packs the control id in the low word and the notification code in the high word.
    // The return value is 1 for a handled command and 0 otherwise.
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    if (nId == IDC_WO_WMARK_LIST)
        return nCode == LBN_SELCHANGE ? (OnWMarkListSel(hDlg, pCtx), 1) : 0;
    if (nId == IDC_WO_FORM_LIST)
        return nCode == LBN_SELCHANGE ? (OnFormListSel(hDlg, pCtx), 1) : 0;
    // A control found in the table never falls through to OnWOButton; any notification but its own
    // returns 0. CBN_SELENDOK is used for combos because it reports an accepted choice, not mere
    // movement through the open list.
    for (const WOSETTING& s : kWOSettings)
        if (s.nCtlId == nId)
            return nCode == (s.bCombo ? CBN_SELENDOK : BN_CLICKED) ? OnWOSettingChange(hDlg, pCtx, &s) : 0;
    return nCode == BN_CLICKED ? OnWOButton(hDlg, pCtx, nId) : 0;
}

/***********************************************************************
 *  WOPageDefaults
 *
 * The page's settings from the sheet's default devmode; a shared built-in
 * watermark the administrator edited gets its built-in record back.
 */
template <typename T> static void CopyField(T& to, const T& from, BOOL* pbChanged)
{
    // The flag is only ever set, never cleared, so one BOOL collects the result of a whole run of
    // calls. The comparison is bytewise, which suits the plain scalar fields passed here; a struct
    // with padding could differ without a real change.
    if (memcmp(&to, &from, sizeof(T)) != 0)
        *pbChanged = TRUE;
    to = from;
}

static void RestoreBuiltInWMarks(PAGECTX* pCtx)
{
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    if (!pLists || !pLists->pWMarkOrder || !pLists->pPublicWMarks)
        return;
    // Both counts are capped, so the loops stay within the sheet's limits even when a count is
    // larger.
    DWORD nOrder = pLists->nWMarkOrder < SHEET_WMARK_ORDER ? pLists->nWMarkOrder : SHEET_WMARK_ORDER;
    DWORD nPublic = pLists->nPublicWMarks < SHEET_PUBLIC_WMARKS ? pLists->nPublicWMarks : SHEET_PUBLIC_WMARKS;
    DWORD nBuiltIn = GetDefaultWMarkCount();
    for (DWORD i = 0; i < nOrder; i++) {
        WMORDER* pEntry = &pLists->pWMarkOrder[i];
        if (!pEntry->bPublic)
            continue;
        WMINFO* pRec = NULL;
        // An order entry refers to its record by title, and the first public record with that
        // title is taken.
        for (DWORD k = 0; k < nPublic && !pRec; k++)
            if (wcsncmp(pLists->pPublicWMarks[k].szWmkTitle, pEntry->szName, WM_TITLE_LEN) == 0)
                pRec = &pLists->pPublicWMarks[k];
        // The sizeof operand isn't evaluated, so this is valid while pRec is still NULL. The extra
        // zero byte terminates a key that fills its field.
        char szKey[sizeof(pRec->szKey) + 1] = {0};
        if (!pRec)
            continue;
        CopyMemory(szKey, pRec->szKey, sizeof(pRec->szKey));
        if (!szKey[0])
            continue;
        for (DWORD b = 0; b < nBuiltIn; b++) {
            char szBuiltIn[sizeof(szKey)] = {0};
            CopyMemory(szBuiltIn, g_DefaultWMarks[b].szKey, sizeof(g_DefaultWMarks[b].szKey));
            // The built-in record is found by key, not title, because the title itself may have
            // been edited.
            if (lstrcmpiA(szKey, szBuiltIn) == 0) {
                *pRec = g_DefaultWMarks[b];
                // The entry finds its record by title, and the record's title has just been
                // replaced. Without this copy the entry would keep the edited name and no longer
                // match.
                lstrcpynW(pEntry->szName, g_DefaultWMarks[b].szWmkTitle, WM_TITLE_LEN);
                break;
            }
        }
    }
}

void WOPageDefaults(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* w = GetCtxOEMDev(pCtx);
    const OEMDEV* d = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (!w || !d)
        return;
    BOOL bChanged = FALSE;
    CopyField(w->bWmk, d->bWmk, &bChanged);
    // Position and watermark record are copied together, so the devmode doesn't pair the default
    // position with another entry's record.
    if (w->wWmkListPos != d->wWmkListPos) {
        w->wWmkListPos = d->wWmkListPos;
        w->WmkInfo = d->WmkInfo;
        bChanged = TRUE;
    }
    CopyField(w->bHeadFooter, d->bHeadFooter, &bChanged);
    CopyField(w->bNumbering, d->bNumbering, &bChanged);
    CopyField(w->nHFE_DevSetting, d->nHFE_DevSetting, &bChanged);
    CopyField(w->bCopyProtect, d->bCopyProtect, &bChanged);

    // Has to come before the list box is filled, or the rows would still show the edited titles.
    RestoreBuiltInWMarks(pCtx);
    FillWMarkListBox(hDlg, pCtx);
    LoadWOCheck(hDlg, IDC_WO_WATERMARK, w->bWmk);
    SyncWMarkSel(hDlg, pCtx);
    LoadWOCheck(hDlg, IDC_WO_HEADERFOOTER, w->bHeadFooter);
    LoadWOCheck(hDlg, IDC_WO_COPYPROTECT, w->bCopyProtect);
    LoadWOCheck(hDlg, IDC_WO_NUMBERING, w->bNumbering);
    SelectWOComboValue(hDlg, IDC_WO_HF_DEVSETTING, (DWORD)(LONG)w->nHFE_DevSetting);

    CopyField(w->bOverlay, d->bOverlay, &bChanged);
    CopyField(w->nFormListPos, d->nFormListPos, &bChanged);
    // The side and create-form settings are reset only for form files; printer forms have their
    // name reset instead.
    if (IsWOSoftOverlay()) {
        CopyField(w->nOverlay, d->nOverlay, &bChanged);
        CopyField(w->nFormLaying, d->nFormLaying, &bChanged);
        CopyField(w->bCreateForm, d->bCreateForm, &bChanged);
        LoadWOCheck(hDlg, IDC_WO_OVERLAY, w->bOverlay);
        SyncOvlFormSel(hDlg, pCtx);
        SelectWOComboValue(hDlg, IDC_WO_OVL_PAGES, w->nOverlay);
        SelectWOComboValue(hDlg, IDC_WO_OVL_SIDE, w->nFormLaying);
        LoadWOCheck(hDlg, IDC_WO_OVL_CREATE, w->bCreateForm);
    } else {
        // The names are compared as text rather than with CopyField, so leftover bytes behind the
        // terminator or a difference in case do not count as a change.
        char szW[sizeof(w->szOvlFname_PS) + 1] = {0}, szD[sizeof(d->szOvlFname_PS) + 1] = {0};
        CopyMemory(szW, w->szOvlFname_PS, sizeof(w->szOvlFname_PS));
        CopyMemory(szD, d->szOvlFname_PS, sizeof(d->szOvlFname_PS));
        if (lstrcmpiA(szW, szD) != 0) {
            CopyMemory(w->szOvlFname_PS, d->szOvlFname_PS, sizeof(w->szOvlFname_PS));
            bChanged = TRUE;
        }
        CopyField(w->nOverlay, d->nOverlay, &bChanged);
        LoadWOCheck(hDlg, IDC_WO_OVERLAY, w->bOverlay);
        SyncOvlFormSel(hDlg, pCtx);
        SelectWOComboValue(hDlg, IDC_WO_OVL_PAGES, w->nOverlay);
    }
    CopyField(w->DateTimePageNo.bDateTime, d->DateTimePageNo.bDateTime, &bChanged);
    CopyField(w->DateTimePageNo.bPageNo, d->DateTimePageNo.bPageNo, &bChanged);
    LoadWOCheck(hDlg, IDC_WO_DATETIME, w->DateTimePageNo.bDateTime);
    LoadWOCheck(hDlg, IDC_WO_PAGENUMBER, w->DateTimePageNo.bPageNo);
    // Waits until every field and control has its default, so the checker sees the complete set.
    // Pressing Default on a page already at its defaults marks nothing.
    if (bChanged) {
        RecheckPage(hDlg, pCtx);
        MarkWOChanged(hDlg, pCtx);
    }
    WOPageRefresh(hDlg, pCtx);
    InvalidateWnd(hDlg);
    // Not tied to bChanged, because RestoreBuiltInWMarks may have replaced a watermark's record
    // while every devmode field already matched.
    ReloadWOPreview(pCtx);
    RepaintSummary(hDlg);
}
