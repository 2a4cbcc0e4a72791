// What the Finishing page does when the user changes a control: take the
// new value, park the old one for the preview, ask the constraint checker,
// put the old state back on a refusal, and tell the sheet and the preset
// panel; the divide count, the Default button and the detail dialogs.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Carries each control change on the page from notification to devmode and back to the display.
// OnFinishingCommand routes by notification code; check boxes and combos found in kFinishCtls
// share OnFinishingChange, while the divide count, Default and the detail buttons have their own
// handlers. A change is written to the OEMDEV before the constraint checker runs, since the
// checker is given no value of its own, and is taken back if refused. The divide edit and its
// up-down share PDSF_UPDOWN_WRITE to tell spun text from typed text.
static BOOL Refused(int nResult) { return nResult == 100 || nResult == 101; }

// Callers pass the control that was changed, or 0 when the change does not belong to a single
// control, as after Default.
static int Check(HWND hDlg, DWORD dwCtlId)
{
    return DoConstraints(0, hDlg, GetPageToolWnd(hDlg), dwCtlId, -1, 0);
}

// PropSheet_Changed makes the sheet enable Apply. The preset is marked only on request, because
// some rows of kFinishCtls leave its title alone.
static void MarkChanged(HWND hDlg, PAGECTX* pCtx, BOOL bUntitled)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    if (bUntitled)
        MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

/***********************************************************************
 *  The controls that follow one change protocol
 */
enum CTLKIND { CK_CHECK, CK_COMBO };

// One row ties a control to its devmode field. A row is enough to get both the change handling and
// the reset by Default, so offset and size must match the field exactly: GetField and SetField
// work on raw bytes.
struct FINISHCTL {
    int nCtlId;
    CTLKIND kind;
    size_t nFieldOfs;   // in OEMDEV
    BYTE cbField;       // 1 or 2 (signed)
    int nHoldSlot;      // 0 none
    BOOL bUntitled;     // the preset turns untitled on a change
};

// Default walks the rows in this order, so the staple and punch switches are already reset when
// the mode rows after them are checked.
static const FINISHCTL kFinishCtls[] = {
    {IDC_STAPLE_CHECK, CK_CHECK, offsetof(OEMDEV, bStaple), 1, HOLD_STAPLEON, TRUE},
    {IDC_STAPLE_COMBO, CK_COMBO, offsetof(OEMDEV, nStapleMode), 1, HOLD_STAPLEMODE, TRUE},
    {IDC_PUNCH_CHECK, CK_CHECK, offsetof(OEMDEV, bPunch), 1, HOLD_PUNCHON, TRUE},
    {IDC_PUNCH_COMBO, CK_COMBO, offsetof(OEMDEV, nPunchNum), 1, HOLD_PUNCHNUM, TRUE},
    {IDC_CENTERSTAPLE, CK_CHECK, offsetof(OEMDEV, bCenterStapleFold), 1, HOLD_CENTERSTAPLEFOLD, TRUE},
    {IDC_CENTERERASE, CK_CHECK, offsetof(OEMDEV, bCenterErase), 1, 0, TRUE},
    {IDC_FOLDING_CHECK, CK_CHECK, offsetof(OEMDEV, bFolding), 1, HOLD_FOLDING, TRUE},
    {IDC_FOLDING_COMBO, CK_COMBO, offsetof(OEMDEV, nFoldingMode), 1, HOLD_FOLDINGMODE, TRUE},
    {IDC_TRIM, CK_CHECK, offsetof(OEMDEV, bTrim), 1, 0, TRUE},
    {IDC_DIVIDE_CHECK, CK_CHECK, offsetof(OEMDEV, bPageLoop), 1, 0, TRUE},
    {IDC_OUTTRAY_COMBO, CK_COMBO, offsetof(OEMDEV, nOutBin), 2, HOLD_OUTBIN, TRUE},
    {IDC_OUTORDER_COMBO, CK_COMBO, offsetof(OEMDEV, nOutputMode), 1, 0, TRUE},
    {IDC_PILEMODE, CK_CHECK, offsetof(OEMDEV, bPileMode), 1, 0, TRUE},
    {IDC_TANDEM, CK_CHECK, offsetof(OEMDEV, bTandem), 1, 0, TRUE},
    {IDC_PERFECTBIND_CHECK, CK_CHECK, offsetof(OEMDEV, bPerfectBinding), 1, 0, FALSE},
    {IDC_TABSHIFT_CHECK, CK_CHECK, offsetof(OEMDEV, bTABImageShift), 1, 0, FALSE},
    {IDC_ARRANGE_COMBO, CK_COMBO, offsetof(OEMDEV, bPaperArrangement), 1, 0, TRUE},
};

// The kind must match as well as the id, so a notification code meant for one kind of control
// never reaches a row of the other. The result points into the static table; NULL means the
// control has no row.
static const FINISHCTL* FindFinishCtl(int nCtlId, CTLKIND kind)
{
    for (const FINISHCTL& c : kFinishCtls)
        if (c.nCtlId == nCtlId && c.kind == kind)
            return &c;
    return NULL;
}

static LONG GetField(const OEMDEV* pDev, const FINISHCTL* c)
{
    const BYTE* p = (const BYTE*)pDev + c->nFieldOfs;
    // A one-byte field is read unsigned and a two-byte field signed: 0xFF gives 255, 0xFFFF gives
    // -1.
    return c->cbField == 2 ? (LONG) * (const SHORT*)p : (LONG)*p;
}

static void SetField(OEMDEV* pDev, const FINISHCTL* c, LONG v)
{
    BYTE* p = (BYTE*)pDev + c->nFieldOfs;
    // The value is narrowed to the field, so only what fits in it can be read back later.
    if (c->cbField == 2)
        *(SHORT*)p = (SHORT)v;
    else
        *p = (BYTE)v;
}

// The control shows the field again.
static void ShowField(HWND hDlg, const OEMDEV* pDev, const FINISHCTL* c)
{
    LONG v = GetField(pDev, c);
    if (c->kind == CK_CHECK) {
        ButtonSetCheck(hDlg, c->nCtlId, v ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // Combo items carry a pointer to a row that begins with an OPTROWHDR, and the field is matched
    // with its dwValue, not with the item's index. If no item matches, nSel stays -1 and the combo
    // shows no selection.
    int n = ComboGetCount(hDlg, c->nCtlId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, c->nCtlId, i);
        // CB_ERR and zero are ruled out before the item data is used as a pointer.
        if (r != CB_ERR && r && (LONG)((const OPTROWHDR*)r)->dwValue == v)
            nSel = i;
    }
    ComboSetCurSel(hDlg, c->nCtlId, nSel);
}

// The control into its field; a combo without a selection writes nothing.
static void ReadField(HWND hDlg, OEMDEV* pDev, const FINISHCTL* c)
{
    if (c->kind == CK_CHECK) {
        SetField(pDev, c, ButtonGetCheck(hDlg, c->nCtlId) == BST_CHECKED ? 1 : 0);
        return;
    }
    LRESULT r = ComboGetItemData(hDlg, c->nCtlId, ComboGetCurSel(hDlg, c->nCtlId));
    if (r != CB_ERR && r)
        SetField(pDev, c, (LONG)((const OPTROWHDR*)r)->dwValue);
}

/***********************************************************************
 *  ResetDivideCountOnUncheck
 *
 * Turning divided output off with a count outside the model's range puts
 * the default count back, so that the count stored is always one the
 * printer accepts.
 */
static void ResetDivideCountOnUncheck(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // The box has already been read into bPageLoop, so a set flag means divided output was just
    // turned on and the count is left alone.
    if (pDev->bPageLoop || !pDef)
        return;
    if (pDev->nPageLoopNum >= GetMinDivideFinish() && pDev->nPageLoopNum <= GetMaxDivideFinish())
        return;
    pDev->nPageLoopNum = pDef->nPageLoopNum;
    ShowDivideCount(hDlg, pCtx);
    // The count is a change of its own and gets its own check; OnFinishingChange still checks the
    // box itself afterwards.
    Check(hDlg, 0);
    MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
    DispHintControl(hDlg, pCtx, FINISHING_PAGE_ID);
    MarkChanged(hDlg, pCtx, TRUE);
}

/***********************************************************************
 *  OnFinishingChange
 */
static LRESULT OnFinishingChange(HWND hDlg, PAGECTX* pCtx, const FINISHCTL* c)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Taken before ReadField overwrites the field; it serves both to undo a refusal and to tell at
    // the end whether anything changed.
    LONG nOld = GetField(pDev, c);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The hold has to start while the devmode still has the old value. It is released below, after
    // the checker has answered and a refused value has been put back.
    if (c->nHoldSlot && pData)
        HoldPreviewValue(pCtx, c->nHoldSlot);
    ReadField(hDlg, pDev, c);
    // Comes before the check, so the checker sees a count that is already in range.
    if (c->nCtlId == IDC_DIVIDE_CHECK)
        ResetDivideCountOnUncheck(hDlg, pCtx);
    int r = Check(hDlg, c->nCtlId);
    MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
    if (Refused(r)) {
        SetField(pDev, c, nOld);
        ShowField(hDlg, pDev, c);
    }
    if (c->nHoldSlot)
        ClearPreviewHold(pCtx, c->nHoldSlot);
    // The checker may have put a dependent value in place of the choice or
    // changed other fields of the page (the output tray of stapled sets):
    // every control shows the devmode again.
    ShowFinishingValues(hDlg, pCtx);
    DispHintControl(hDlg, pCtx, FINISHING_PAGE_ID);
    // Compared after the check, so a refused choice, or picking the same item again, does not mark
    // the page as changed.
    if (GetField(pDev, c) != nOld)
        MarkChanged(hDlg, pCtx, c->bUntitled);
    InvalidateWnd(hDlg);
    UpdateFinishingEnables(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  Divide count
 */
static LRESULT OnDivideEditChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, IDC_DIVIDE_EDIT, sz, 16);
    // Parsing stops at the first character that is not a digit, and empty text gives 0. The number
    // is stored without a range test; the checker is asked when the edit loses the focus.
    unsigned long v = wcstoul(sz, NULL, 10);
    // Text that came from OnDivideSpin clears the flag instead of moving the up-down; typed text
    // moves it.
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE))
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    else
        UpDownSetPos(hDlg, IDC_DIVIDE_UPDOWN, (short)v);
    SHORT nOld = pDev->nPageLoopNum;
    pDev->nPageLoopNum = (SHORT)v;
    // Writing the same number again, as OnDivideSpin does, does not count as a change.
    if (pDev->nPageLoopNum != nOld)
        MarkChanged(hDlg, pCtx, TRUE);
    UpdateFinishingEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnDivideEditKillFocus(HWND hDlg, PAGECTX* pCtx)
{
    int r = Check(hDlg, IDC_DIVIDE_EDIT);
    MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
    // Only 100 sends the user back to the edit; any other result just refreshes the hints.
    if (r == 100) {
        // Posted rather than done at once, because the focus is still on its way to another
        // control. The last argument says that the first one is a window handle.
        PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(hDlg, IDC_DIVIDE_EDIT), 1);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    } else {
        DispHintControl(hDlg, pCtx, FINISHING_PAGE_ID);
    }
    return 1;
}

LRESULT OnDivideSpin(HWND hDlg, PAGECTX* pCtx, NMUPDOWN* pNm)
{
    HWND hUpDown = pNm->hdr.hwndFrom;
    HWND hBuddy = (HWND)SendMessageW(hUpDown, UDM_GETBUDDY, 0, 0);
    LRESULT range = SendMessageW(hUpDown, UDM_GETRANGE, 0, 0);
    int nUpper = (SHORT)LOWORD(range), nLower = (SHORT)HIWORD(range);
    int v = pNm->iPos + pNm->iDelta;
    int nSmaller = v < nUpper ? v : nUpper;
    // With a range of 1 to 99 and position 1, a step of -1 gives 0, which is raised back to 1.
    v = nSmaller <= nLower ? nLower : nSmaller;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The flag has to be set before the first write, whose notification arrives while
    // SetWindowTextW is still running.
    if (pData)
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    if (hBuddy) {
        WCHAR sz[16];
        wsprintfW(sz, L"%d", v);
        // The first write's change notification clears the flag, the
        // second one also moves the up-down.
        SetWindowTextW(hBuddy, sz);
        SetWindowTextW(hBuddy, sz);
    }
    (void)hDlg;
    return 1;
}

/***********************************************************************
 *  OnFinishingDefault
 *
 * Every finishing field back to the sheet's default; the detail values
 * of perfect binding and tab image shift stay.
 */
static LRESULT OnFinishingDefault(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    if (!pDev || !pDef)
        return 0;
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    BOOL bChanged = FALSE;
    for (const FINISHCTL& c : kFinishCtls) {
        // The divide row stands for two fields, the switch and the count, and the count has no row
        // of its own. Each is compared separately, so a changed count is reset even when the
        // switch already matches.
        if (c.nCtlId == IDC_DIVIDE_CHECK) {
            if (pDev->bPageLoop != pDef->bPageLoop) {
                pDev->bPageLoop = pDef->bPageLoop;
                ShowField(hDlg, pDev, &c);
                bChanged = TRUE;
            }
            if (pDev->nPageLoopNum != pDef->nPageLoopNum) {
                pDev->nPageLoopNum = pDef->nPageLoopNum;
                ShowDivideCount(hDlg, pCtx);
                bChanged = TRUE;
            }
            continue;
        }
        // Fields already at their default are skipped, so pressing Default on an unchanged page
        // marks nothing.
        if (GetField(pDev, &c) == GetField(pDef, &c))
            continue;
        SetField(pDev, &c, GetField(pDef, &c));
        // The mode is checked against the rest of the devmode once it is written, and ShowField
        // runs after that so the combo shows the outcome.
        if (c.nCtlId == IDC_STAPLE_COMBO)
            CtxDMCheckStapleMode(pCtx);
        else if (c.nCtlId == IDC_PUNCH_COMBO)
            DMCheckPunchNum(pDev);
        ShowField(hDlg, pDev, &c);
        bChanged = TRUE;
    }
    // All resets share one check at the end, so the checker sees the complete set of defaults and
    // not a half-reset page.
    if (bChanged) {
        Check(hDlg, 0);
        MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
        DispHintControl(hDlg, pCtx, FINISHING_PAGE_ID);
        MarkChanged(hDlg, pCtx, TRUE);
    }
    UpdateFinishingEnables(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnDetailButton(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    // The page's context goes along as the dialog's parameter, so page and dialog work on the same
    // context.
    INT_PTR r = nCtlId == IDC_PERFECTBIND_BUTTON ? Popup_PerfectBindingDlg(hDlg, (LPARAM)pCtx)
                                                 : Popup_TABImageShiftDlg(hDlg, (LPARAM)pCtx);
    // Any result but IDOK leaves the page and the preset unmarked.
    if (r == IDOK) {
        PropSheet_Changed(GetParent(hDlg), hDlg);
        MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
        UpdateFinishingEnables(hDlg, pCtx);
        InvalidateWnd(hDlg);
    }
    return 1;
}

/***********************************************************************
 *  OnFinishingCommand
 */
LRESULT OnFinishingCommand(HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    switch (wCode) {
    case BN_CLICKED:
        // The plain buttons are tested before the table because they have no field and so no row.
        if (wId == IDC_DEFAULT)
            return OnFinishingDefault(hDlg, pCtx);
        if (wId == IDC_PERFECTBIND_BUTTON || wId == IDC_TABSHIFT_BUTTON)
            return OnDetailButton(hDlg, pCtx, wId);
        if (const FINISHCTL* c = FindFinishCtl(wId, CK_CHECK))
            return OnFinishingChange(hDlg, pCtx, c);
        return 0;
    // Sent when the user accepts an item, so merely moving through the open list changes nothing
    // in the devmode.
    case CBN_SELENDOK:
        if (const FINISHCTL* c = FindFinishCtl(wId, CK_COMBO))
            return OnFinishingChange(hDlg, pCtx, c);
        return 0;
    case CBN_CLOSEUP:
        // The tip is removed when the list closes, whether or not an item was accepted.
        if (wId == IDC_FOLDING_COMBO) {
            DestroyComboSelTip(pCtx);
            return 1;
        }
        return 0;
    case EN_CHANGE:
        return wId == IDC_DIVIDE_EDIT ? OnDivideEditChange(hDlg, pCtx) : 0;
    case EN_KILLFOCUS:
        return wId == IDC_DIVIDE_EDIT ? OnDivideEditKillFocus(hDlg, pCtx) : 0;
    }
    // 0 tells the caller that the notification was not handled here.
    return 0;
}
