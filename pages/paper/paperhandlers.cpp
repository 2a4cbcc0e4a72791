// What the Paper page does when the user changes a control: take the new
// value, park the old one for the preview, ask the constraint checker, put
// the old state back on a refusal, and tell the sheet and the preset panel.
#include "pages/paper/paperpage.h"
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "pages/auth/auth.h"
#include "core/ciphers/encinfo.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

int AskChangeQuestionRecord(int nRecord);
void ResetOHPInterleaveIfUncollated(HWND hDlg, PAGECTX* pCtx);

// Enter toggles of the three combos that can open a dialog, for the process.
static DWORD s_bEnterToggleJobRetention;
// Each toggle starts at 0 and belongs to one combo, so holding Enter on one combo does not shift
// the turn of another.
static DWORD s_bEnterToggleInPaper;
static DWORD s_bEnterToggleOutPaper;

// The dialog opens without the Enter key, and with it on every second
// notification while it is held.
static BOOL ShouldOpenDialog(DWORD* pToggle)
{
    // Without Enter the toggle is left untouched and the dialog opens every time.
    if (!IsEnterKeyDown())
        return TRUE;
    *pToggle = !*pToggle;
    // With Enter held the toggle goes 0 to 1 on the first notification, which opens the dialog,
    // and 1 to 0 on the second, which does not.
    return *pToggle == 1;
}

// Takes the switch as a member pointer so that a missing capability block reads as "off" for every
// switch. The raw DWORD comes back, so test it for nonzero rather than compare it with TRUE.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

// Enables the sheet's Apply button and tells the preset panel that the settings no longer match a
// named preset. Handlers call it after a possible rollback, so a refused change does not mark the
// sheet.
static void MarkChanged(HWND hDlg, PAGECTX* pCtx)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

static void Refresh(HWND hDlg, PAGECTX* pCtx)
{
    UpdatePaperEnables(hDlg, pCtx);
    InvalidateWnd(hDlg);
}

static void RepaintPicture(HWND hDlg, int nId)
{
    HWND h = GetDlgItem(hDlg, nId);
    if (h)
        InvalidateRect(h, NULL, FALSE);
}

// The handlers call this with the new value already in the devmode and keep the old one in a
// local, because a refusal has to be undone by the caller. The checker's code is passed on
// unchanged.
static int Check(HWND hDlg, DWORD dwCtlId)
{
    return DoConstraints(0, hDlg, GetPageToolWnd(hDlg), dwCtlId, -1, 0);
}

// Codes 100 and 101 both mean that the caller must roll back. Two places look at a single code
// instead: OnZoomKillFocus at 100, and the early check of the user size at 101.
static BOOL Refused(int nResult) { return nResult == 100 || nResult == 101; }

/***********************************************************************
 *  Check boxes that follow the common pattern
 */
struct CHECKHANDLER {
    int nCtlId;
    int (*read)(HWND, PAGECTX*);
    // The offset lets one handler save and restore any of these fields. OnCheckClick reads and
    // writes exactly one byte there, so a wider field must not be listed.
    size_t nFieldOfs;       // BYTE field of OEMDEV
    int nPicture;           // repainted after the change, 0 none
    // When set, a FALSE from read ends the click before the constraint check. For the other rows
    // the return value of read is ignored.
    BOOL bReadMayRefuse;    // the transparency question
};

// OnPaperPageCommand searches this table before its switch, so a control listed here needs no case
// of its own. Both paper options repaint the collate picture, not one of their own.
static const CHECKHANDLER kCheckHandlers[] = {
    {IDC_COLLATE, ReadCollateCheck, offsetof(OEMDEV, bCollate), IDC_COLLATE_PICTURE, TRUE},
    {IDC_JOBOFFSET, ReadJobOffsetCheck, offsetof(OEMDEV, bJobOffset), IDC_JOBOFFSET_PICTURE, FALSE},
    {IDC_PAPEROPTION1, ReadPaperOption1Check, offsetof(OEMDEV, bPaperOption1), IDC_COLLATE_PICTURE, FALSE},
    {IDC_PAPEROPTION2, ReadPaperOption2Check, offsetof(OEMDEV, bPaperOption2), IDC_COLLATE_PICTURE, FALSE},
};

static LRESULT OnCheckClick(HWND hDlg, PAGECTX* pCtx, const CHECKHANDLER* h)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE* pField = (BYTE*)pDev + h->nFieldOfs;
    // Must be saved before read runs, since read puts the new state into this same field.
    BYTE bOld = *pField;
    if (!h->read(hDlg, pCtx) && h->bReadMayRefuse)
        return 0;
    if (Refused(Check(hDlg, h->nCtlId))) {
        *pField = bOld;
        // The user's click has already changed the box on screen, so the box has to go back
        // together with the field.
        ButtonSetCheck(hDlg, h->nCtlId, bOld);
    }
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    // After a refusal the field equals bOld again, so nothing is marked as changed.
    if (*pField != bOld)
        MarkChanged(hDlg, pCtx);
    UpdatePaperEnables(hDlg, pCtx);
    RepaintPicture(hDlg, h->nPicture);
    InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  OnOrientationClick
 *
 * The orientation read also runs the binding and layout corrections; a
 * refusal puts the whole devmode back as it was before the click.
 */
static LRESULT OnOrientationClick(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // The copy goes on the heap and must be freed on every path after this point. If the
    // allocation fails the click is dropped before the devmode is touched, because the change
    // could not be undone.
    OEMDEV* pBefore = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    if (!pBefore)
        return 1;
    CopyMemory(pBefore, pDev, sizeof(OEMDEV));
    BYTE bOld = pDev->nOrientation;
    // Parked before the read so that the preview keeps the old orientation while the checker
    // decides; the hold is cleared on both outcomes below.
    HoldPreviewValue(pCtx, HOLD_ORIENTATION);
    ReadOrientation(hDlg, pCtx);
    if (Refused(Check(hDlg, nCtlId))) {
        CopyMemory(pDev, pBefore, sizeof(OEMDEV));
        ShowOrientation(hDlg, pCtx);
    }
    LocalFree(pBefore);
    ClearPreviewHold(pCtx, HOLD_ORIENTATION);
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    // False after a refusal and also when the orientation already in force is clicked again, so
    // the corrections and the changed mark are skipped in both cases.
    if (pDev->nOrientation != bOld) {
        CtxDMCheckBindEdge(pCtx);
        CtxDMCheckPageLayout(pCtx);
        CtxDMCheckBookletOrder(pCtx);
        CtxDMCheckLayoutMode(pCtx);
        MarkChanged(hDlg, pCtx);
    }
    UpdatePaperEnables(hDlg, pCtx);
    RepaintPicture(hDlg, IDC_ORIENTATION_PICTURE);
    InvalidateWnd(hDlg);
    return 1;
}

// The media type of the tray in force, where media follow the tray.
static BOOL MediaFollowsTray(void)
{
    return !CapOn(&CAPSBLOCK::MediaTypeDetail) && CapOn(&CAPSBLOCK::PaperSourceTraySetting);
}

// Copies the media type stored for the current tray into the devmode. The automatic tray has no
// entry of its own and leaves nMediaType as it is, which OnInTrayComboChange has to allow for on a
// rollback.
static void TakeTrayMedia(OEMDEV* pDev)
{
    if (pDev->nDefaultSource == GetAutoTrayId())
        return;
    int i = FindTrayRecIndex(g_CapsBlock, pDev->nDefaultSource, pDev);
    // The per-tray table is read up to index 9; a tray found beyond that keeps the current media
    // type.
    if (i <= 9)
        pDev->nMediaType = pDev->PTInfoEach[i].nPaperType2;
}

static LRESULT OnInTrayComboChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    SHORT nOldTray = pDev->nDefaultSource, nOldMedia = pDev->nMediaType;
    HoldPreviewValue(pCtx, HOLD_DEFAULTSOURCE);
    ReadInTrayCombo(hDlg, pCtx);
    // The tray's media type is taken before the check, so the checker judges the tray and its
    // media together.
    if (MediaFollowsTray() && pDev->nDefaultSource != GetAutoTrayId()) {
        TakeTrayMedia(pDev);
        SelectMediaTypeCombo(hDlg, pCtx);
    }
    int r = Check(hDlg, IDC_INTRAY_COMBO);
    // Worked out before the rollback on purpose. If tray A is changed to B and refused, this stays
    // TRUE although A is back, and the later step then fetches A's media type again in place of
    // B's.
    BOOL bTrayChanged = MediaFollowsTray() && pDev->nDefaultSource != nOldTray;
    if (Refused(r)) {
        pDev->nDefaultSource = nOldTray;
        // TakeTrayMedia does nothing for the automatic tray, so the media type saved on entry is
        // the one way back when that tray was in force.
        if (CapOn(&CAPSBLOCK::PaperSourceTraySetting) && nOldTray == GetAutoTrayId())
            pDev->nMediaType = nOldMedia;
        SelectInTrayCombo(hDlg, pCtx);
    }
    ClearPreviewHold(pCtx, HOLD_DEFAULTSOURCE);
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    if (pDev->nDefaultSource != nOldTray)
        MarkChanged(hDlg, pCtx);
    if (bTrayChanged) {
        TakeTrayMedia(pDev);
        SelectMediaTypeCombo(hDlg, pCtx);
    }
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnMediaTypeComboChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    SHORT nOld = pDev->nMediaType;
    // A failed read ends the change here, before the checker, the hints or the changed mark.
    if (!ReadMediaTypeCombo(hDlg, pCtx))
        return 0;
    if (Refused(Check(hDlg, IDC_MEDIATYPE_COMBO))) {
        pDev->nMediaType = nOld;
        SelectMediaTypeCombo(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    if (pDev->nMediaType != nOld)
        MarkChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

// Shows the fitting zoom while automatic scaling is on; a fit of zero or less leaves the box
// alone. Writing to a single-line edit control raises EN_CHANGE, which OnPaperPageCommand passes
// to OnZoomValueChange, so the shown number can reach nScale that way.
static void PutFitZoom(HWND hDlg, PAGECTX* pCtx, BOOL bOnlyWhenDifferent)
{
    LONG nFit = GetPaperFitZoom(pCtx);
    if (!GetCtxOEMDev(pCtx)->bScaleAuto || nFit <= 0)
        return;
    if (bOnlyWhenDifferent) {
        // An empty or non-numeric box leaves bOk FALSE and is rewritten. With a fit of 71, a box
        // that already shows 71 is left alone and raises no further EN_CHANGE.
        BOOL bOk = FALSE;
        int nShown = (int)GetDlgItemInt(hDlg, IDC_ZOOM_EDIT, &bOk, TRUE);
        if (bOk && nShown == nFit)
            return;
    }
    SetDlgItemInt(hDlg, IDC_ZOOM_EDIT, (UINT)nFit, FALSE);
}

// Takes the mode without asking the constraint checker, so there is no rollback here. The fit is
// written after the mode is read because PutFitZoom tests bScaleAuto.
static LRESULT OnZoomModeClick(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->bScaleAuto;
    ReadZoomMode(hDlg, pCtx);
    if (pDev->bScaleAuto != bOld)
        MarkChanged(hDlg, pCtx);
    PutFitZoom(hDlg, pCtx, FALSE);
    Refresh(hDlg, pCtx);
    return 1;
}

// Manual zoom and driver booklet exclude each other on plug-in sheets.
static LRESULT OnZoomManualClick(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!IsFullUISheet(pCtx) && pDev->nDuplex == 3 && CapOn(&CAPSBLOCK::BookletPrint)) {
        // Any answer but Yes puts the two radio buttons back by hand. ReadZoomMode has not run
        // yet, so bScaleAuto still holds the automatic mode and needs no restoring.
        if (AskChangeQuestionRecord(72) != IDYES) {
            ButtonSetCheck(hDlg, IDC_ZOOM_AUTO, BST_CHECKED);
            ButtonSetCheck(hDlg, IDC_ZOOM_MANUAL, BST_UNCHECKED);
            DlgSetFocusCtrl(hDlg, IDC_ZOOM_AUTO);
            return 1;
        }
        // Zero means that no earlier duplex setting is remembered, and nDuplex then stays as it
        // is. A remembered value is used once and then cleared.
        BYTE bBefore = GetDuplexBeforeBooklet();
        if (bBefore) {
            pDev->nDuplex = bBefore;
            SetDuplexBeforeBooklet(0);
        }
    }
    return OnZoomModeClick(hDlg, pCtx);
}

// Runs on each edit of the box, so half-typed numbers pass through here. The constraint check
// therefore waits until the box loses the focus, in OnZoomKillFocus.
static LRESULT OnZoomValueChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    SHORT nOld = pDev->nScale;
    ReadZoomValue(hDlg, pCtx);
    if (pDev->nScale != nOld)
        MarkChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnZoomKillFocus(HWND hDlg, PAGECTX* pCtx)
{
    // Code 100 alone keeps the user in the box; every other result, 101 included, lets the focus
    // go and updates the hints.
    if (Check(hDlg, IDC_ZOOM_EDIT) == 100) {
        DlgSetFocusCtrl(hDlg, IDC_ZOOM_EDIT);
        // The result of a dialog message is handed back through DWLP_MSGRESULT, which counts when
        // the dialog procedure itself returns TRUE.
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    } else {
        DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    }
    return 1;
}

// A refused count goes back whichever way the checker refused it.
static LRESULT OnCopiesChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WORD wOld = pDev->nCopies;
    if (!ReadCopiesEdit(hDlg, pCtx))
        return 0;
    // Besides saving work this ends re-entry: when a refused 5 goes back to 2, showing the 2 can
    // raise EN_CHANGE again, and that nested call finds 2 equal to 2 and returns.
    if (pDev->nCopies == wOld)
        return 1;
    if (Refused(Check(hDlg, IDC_COPIES_EDIT))) {
        DlgSetFocusCtrl(hDlg, IDC_COPIES_EDIT);
        // The old count must be in the devmode before ShowCopies runs, or a nested EN_CHANGE would
        // see a difference and ask the checker again.
        pDev->nCopies = wOld;
        ShowCopies(hDlg, pCtx);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    }
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    MarkChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

// The user sizes and the paper id of one of the two papers.
struct PAPERSIDE {
    // The member pointers let one handler serve both papers: it reads and restores whichever id
    // and user sizes the side names.
    SHORT OEMDEV::*pnId;
    OEMSIZE16 OEMDEV::*psizMM;
    OEMSIZE32 OEMDEV::*psizIN;
    int nSlotId, nSlotMM, nSlotIN;
    int nCombo;
    DWORD dwDialogBits;    // dwStateFlags bits set for the dialog
};
static const PAPERSIDE kDocPaper = {&OEMDEV::nPaperSize,       &OEMDEV::sizInUserDefPaperMM,
                                    &OEMDEV::sizInUserDefPaperIN, HOLD_PAPERSIZE, HOLD_INUSERSIZEMM,
                                    HOLD_INUSERSIZEIN,        IDC_PAPERSIZE_COMBO, 0};
// Bit 0x02 is raised while the custom size dialog is open for the output paper. The document paper
// raises no bit, so the dialog can tell the two apart.
static const PAPERSIDE kOutPaper = {&OEMDEV::nOutPaperSize,      &OEMDEV::sizOutUserDefPaperMM,
                                    &OEMDEV::sizOutUserDefPaperIN, HOLD_OUTPAPERSIZE, HOLD_OUTUSERSIZEMM,
                                    HOLD_OUTUSERSIZEIN,        IDC_OUTPAPER_COMBO, 0x02};

// Parks the id and both user sizes, as a change to the user size can touch all three. Each
// HoldSide needs a ClearSide on every way out of the handler.
static void HoldSide(PAGECTX* pCtx, const PAPERSIDE& s)
{
    HoldPreviewValue(pCtx, s.nSlotId);
    HoldPreviewValue(pCtx, s.nSlotMM);
    HoldPreviewValue(pCtx, s.nSlotIN);
}

static void ClearSide(PAGECTX* pCtx, const PAPERSIDE& s)
{
    ClearPreviewHold(pCtx, s.nSlotId);
    ClearPreviewHold(pCtx, s.nSlotMM);
    ClearPreviewHold(pCtx, s.nSlotIN);
}

static void ShowSideCombo(HWND hDlg, PAGECTX* pCtx, const PAPERSIDE& s)
{
    if (s.nCombo == IDC_PAPERSIZE_COMBO)
        SelectPaperSizeCombo(hDlg, pCtx);
    else
        SelectOutPaperSizeCombo(hDlg, pCtx);
}

/***********************************************************************
 *  OnPaperSizeComboChange / OnOutPaperSizeComboChange
 *
 * The user size opens the custom size dialog; the whole change is then
 * judged by the constraint checker and taken back on a refusal.
 */
static LRESULT OnPaperSideComboChange(HWND hDlg, PAGECTX* pCtx, const PAPERSIDE& s)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    BOOL bOut = s.nCombo == IDC_OUTPAPER_COMBO;
    // The id and both sizes are saved together because the dialog may rewrite the sizes while the
    // id stays the user size.
    SHORT nOldId = pDev->*s.pnId;
    OEMSIZE16 oldMM = pDev->*s.psizMM;
    OEMSIZE32 oldIN = pDev->*s.psizIN;
    HoldSide(pCtx, s);
    int nSel = ComboGetCurSel(hDlg, s.nCombo);
    LRESULT r = ComboGetItemData(hDlg, s.nCombo, nSel);
    // Each combo item carries a pointer to its option row. With no selection the data is CB_ERR,
    // which must not be used as a pointer; the change then ends with nothing altered but the
    // holds.
    const OPTROWHDR* pRow = r == CB_ERR ? NULL : (const OPTROWHDR*)r;
    if (!pRow) {
        ClearSide(pCtx, s);
        return 1;
    }
    pDev->*s.pnId = (SHORT)pRow->dwValue;
    BOOL bAccepted = FALSE, bSkipCheck = FALSE;
    if (pRow->dwValue != PAPERID_USER) {
        // Choosing the same document paper again ends here. The user size never takes this exit,
        // so choosing it again can reopen the dialog to edit the size.
        if (!bOut && (SHORT)pRow->dwValue == nOldId) {
            ClearSide(pCtx, s);
            return 1;
        }
        if (!bOut && !ReadPaperSizeCombo(hDlg, pCtx)) {
            ClearSide(pCtx, s);
            return 1;
        }
    } else {
        // The sheet list's own row tells whether the user size is in conflict.
        BOOL bWarn = pRow->dwMarkFlag != 0;
        // The output paper uses the mark of its own combo row; the document paper takes the mark
        // from the sheet's paper list, when that list has a user size entry.
        if (!bOut) {
            PAPERLISTREC* pList = GetCtxPaperList(pCtx);
            for (DWORD i = 0; pList && i < GetCtxPaperCount(pCtx); i++)
                if (pList[i].dwPaperId == PAPERID_USER)
                    bWarn = pList[i].hdr.dwMarkFlag != 0;
        }
        // A flagged user size is judged before the dialog opens, so that the user does not type a
        // size that is then turned down. On 101 everything goes back, and bSkipCheck keeps the
        // later reads and the second check from running on the restored values.
        if (bWarn && Check(hDlg, s.nCombo) == 101) {
            pDev->*s.pnId = nOldId;
            pDev->*s.psizMM = oldMM;
            pDev->*s.psizIN = oldIN;
            ShowSideCombo(hDlg, pCtx, s);
            bSkipCheck = TRUE;
        } else if (ShouldOpenDialog(bOut ? &s_bEnterToggleOutPaper : &s_bEnterToggleInPaper)) {
            // Clears both dialog bits first, then sets those of this side: flags of 0x17 become
            // 0x11 for the document paper and 0x13 for the output paper.
            if (pData)
                pData->dwStateFlags = (pData->dwStateFlags & ~0x06u) | s.dwDialogBits;
            if (Popup_UserPaperDlg(hDlg, (LPARAM)pCtx) == IDOK) {
                // Marked here because the test near the end compares ids only, and editing the
                // size while the user size is already chosen leaves the id equal.
                MarkChanged(hDlg, pCtx);
                bAccepted = TRUE;
            } else {
                pDev->*s.pnId = nOldId;
                ShowSideCombo(hDlg, pCtx, s);
            }
            if (pData)
                pData->dwStateFlags &= ~0x06u;
        }
        if (!bOut && !bSkipCheck && pDev->*s.pnId == PAPERID_USER)
            ReadPaperSizeCombo(hDlg, pCtx);
    }
    // The output paper is read before the fit is shown, since the fitting zoom depends on the
    // paper now in force.
    if (bOut && !bSkipCheck && ReadOutPaperSizeCombo(hDlg, pCtx))
        PutFitZoom(hDlg, pCtx, FALSE);
    if (!bSkipCheck) {
        int nResult = Check(hDlg, s.nCombo);
        // The final verdict covers ordinary sizes as well as an accepted user size, and a refusal
        // takes back the id and both sizes.
        if (Refused(nResult)) {
            pDev->*s.pnId = nOldId;
            pDev->*s.psizMM = oldMM;
            pDev->*s.psizIN = oldIN;
            // After an accepted dialog more than the combo may be out of date, so the whole page
            // is loaded again; otherwise reselecting the old row is enough.
            if (bAccepted)
                OnPaperSetActive(hDlg, pCtx);
            else
                ShowSideCombo(hDlg, pCtx, s);
            // The combo is read again after the rollback so that whatever the read derives from
            // the paper matches the restored id.
            if (!bOut)
                ReadPaperSizeCombo(hDlg, pCtx);
            else
                ReadOutPaperSizeCombo(hDlg, pCtx);
        } else if (nResult == 199 && bAccepted) {
            // Here the millimetre size is the leading one: the inch size is worked out from it
            // again, so the two fields describe the same paper.
            BOOL bFigure = g_CapsBlock && g_CapsBlock->FigureTypeMFP;
            (pDev->*s.psizIN).cx = UserSizeInchOf((pDev->*s.psizMM).cx, bFigure);
            (pDev->*s.psizIN).cy = UserSizeInchOf((pDev->*s.psizMM).cy, bFigure);
        }
    }
    ClearSide(pCtx, s);
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    if (pDev->*s.pnId != nOldId)
        MarkChanged(hDlg, pCtx);
    // The output paper has had its fit written above. For the document paper the box is rewritten
    // only if it shows another number, which avoids a needless EN_CHANGE.
    if (!bOut)
        PutFitZoom(hDlg, pCtx, TRUE);
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnJobRetentionComboChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    BYTE bOld = pDev->nOutputMethod;
    ReadJobRetentionCombo(hDlg, pCtx);
    if (Refused(Check(hDlg, IDC_JOBRETENTION_COMBO))) {
        pDev->nOutputMethod = bOld;
        SelectJobRetentionCombo(hDlg, pCtx);
    }
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
    // Tests for the move into method 3, so choosing it again while it is in force does not bring
    // up the dialog. A refusal has already restored bOld and skips this too.
    if (pDev->nOutputMethod == 3 && bOld != 3) {
        // A secured job needs a password: offer the user settings when none is stored.
        BYTE byCopy[sizeof(pDev->bySecPassword)];
        // Decryption works in place, so it is given a copy and the stored password in the devmode
        // stays encrypted.
        CopyMemory(byCopy, pDev->bySecPassword, sizeof(byCopy));
        int nLen = pDev->nSecPasswordLen;
        // A length outside the buffer is treated as no password, which keeps the decryption within
        // byCopy.
        if (nLen < 0 || nLen > (int)sizeof(byCopy))
            nLen = 0;
        DWORD nPlain = nLen ? DecryptUIPassword(GetCtxPrinterHandle(pCtx), byCopy, nLen, sizeof(byCopy)) : 0;
        BOOL bEmpty = nPlain == 0 || byCopy[0] == 0;
        // The plain text is wiped as soon as the empty test is done, before a dialog can keep this
        // stack frame alive for long.
        SecureZeroMemory(byCopy, sizeof(byCopy));
        if (bEmpty && ShouldOpenDialog(&s_bEnterToggleJobRetention)) {
            // Bit 0x08 is set and 0x10 cleared for this way of opening the dialog; both are
            // cleared once it closes, so neither reaches the next opening.
            if (pData)
                pData->dwStateFlags = (pData->dwStateFlags | 0x08) & ~0x10u;
            if (Popup_UserSettingDlg(hDlg, (LPARAM)pCtx) == IDOK) {
                MarkChanged(hDlg, pCtx);
            } else {
                // Cancelling the dialog also cancels the choice: the old method returns, and the
                // comparison below then finds nothing changed.
                pDev->nOutputMethod = bOld;
                SelectJobRetentionCombo(hDlg, pCtx);
            }
            if (pData)
                pData->dwStateFlags &= ~0x18u;
        }
    }
    if (pDev->nOutputMethod != bOld)
        MarkChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnUserSettingButton(HWND hDlg, PAGECTX* pCtx)
{
    if (Popup_UserSettingDlg(hDlg, (LPARAM)pCtx) == IDOK)
        MarkChanged(hDlg, pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The state bits are cleared after OK and Cancel alike, so a later opening starts without
    // them.
    if (pData)
        pData->dwStateFlags &= ~0x18u;
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnPaperSourceTraySettingButton(HWND hDlg, PAGECTX* pCtx)
{
    if (Popup_MediaTypeDlg(hDlg, (LPARAM)pCtx) == IDOK) {
        // With detailed media types the page's media type does not follow the tray, so it is left
        // alone.
        if (!CapOn(&CAPSBLOCK::MediaTypeDetail)) {
            SelectMediaTypeCombo(hDlg, pCtx);
            TakeTrayMedia(GetCtxOEMDev(pCtx));
        }
        MarkChanged(hDlg, pCtx);
    }
    // Runs after Cancel too, so the page is loaded again from the devmode whatever the dialog
    // returned.
    OnPaperSetActive(hDlg, pCtx);
    UpdatePaperEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnPaperSettingAutoButton(HWND hDlg, PAGECTX* pCtx)
{
    if (Popup_MediaTypeAutoDlg(hDlg, (LPARAM)pCtx) == IDOK)
        MarkChanged(hDlg, pCtx);
    OnPaperSetActive(hDlg, pCtx);
    UpdatePaperEnables(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  OnAuthenticationSettingButton
 *
 * The middle-server dialog when the device (or, when it does not answer,
 * the device options) uses a middle server, else the general dialog.
 */
static LRESULT OnAuthenticationSettingButton(HWND hDlg, PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    BOOL bMiddleServer = FALSE;
    if (CapOn(&CAPSBLOCK::InterimAuthenticSetting)) {
        int ms = IsMiddleServerAuthOn(g_CapsBlock, pDevOption, g_DeviceOptionList);
        // The device is asked when the options are acquired automatically or already say middle
        // server; otherwise the general dialog opens without any connection.
        if ((pDevOption && pDevOption->AutoAcquisition) || ms == 1) {
            char szAddress[63] = {0};
            GetDeviceAddressA(hDlg, hPrinter, pDevOption, szAddress, sizeof(szAddress));
            // The device's own answer overrides the options. With automatic acquisition on and ms
            // at 0, a device that reports a middle server gets that dialog, while a silent one
            // falls back to ms and gets the general dialog. A session that was opened must be
            // closed with CRVX_Cleanup.
            if (CRVXSESSION* pConn = CRVX_StartupAndGetAuth(hPrinter, szAddress)) {
                bMiddleServer = CRVX_GetAuthType(pConn) == DEVAUTH_MIDDLESERVER;
                CRVX_Cleanup(pConn);
            } else {
                bMiddleServer = ms == 1;
            }
        }
    }
    int nResult = bMiddleServer ? RunMiddleServerAuthDlg(hDlg, GetCtxOEMDev(pCtx), pDevOption, hPrinter)
                                : (int)Popup_AuthenticationSettingDlg(hDlg, (LPARAM)pCtx);
    if (nResult == 1) {
        PropSheet_Changed(GetParent(hDlg), hDlg);
        MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
        UpdatePaperEnables(hDlg, pCtx);
    }
    // The page is repainted after the general dialog even on Cancel, but after the middle-server
    // dialog only on OK.
    if (!bMiddleServer || nResult == 1)
        InvalidateWnd(hDlg);
    return 1;
}

/***********************************************************************
 *  OnPaperDefaultButton
 */
static LRESULT OnPaperDefaultButton(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (!pDev || !pDef)
        return 1;
    BOOL bChanged = FALSE;
// Copies one field from the defaults and redraws it only if it differs, so bChanged ends up TRUE
// just for a real difference. A redraw with two calls is wrapped in parentheses to stay a single
// macro argument.
#define TAKE_DEFAULT(field, show)          \
    if (pDev->field != pDef->field) {       \
        pDev->field = pDef->field;          \
        show;                               \
        bChanged = TRUE;                    \
    }
    TAKE_DEFAULT(wFullBleed, ShowPaperChecks(hDlg, pCtx));
    TAKE_DEFAULT(nPaperSize, SelectPaperSizeCombo(hDlg, pCtx));
    TAKE_DEFAULT(nOutPaperSize, SelectOutPaperSizeCombo(hDlg, pCtx));
    TAKE_DEFAULT(byUnitInUserDefPaper, (void)0);
    TAKE_DEFAULT(byUnitOutUserDefPaper, (void)0);
    TAKE_DEFAULT(nDefaultSource, SelectInTrayCombo(hDlg, pCtx));
    TAKE_DEFAULT(nMediaType, SelectMediaTypeCombo(hDlg, pCtx));
    BOOL bOk = FALSE;
    // The box can differ from the devmode, for example when it was emptied: with a count and
    // default of 1 it reads as 0, so the 1 is shown again although bChanged stays FALSE.
    int nShown = (int)GetDlgItemInt(hDlg, IDC_COPIES_EDIT, &bOk, TRUE);
    if (pDev->nCopies != pDef->nCopies || (WORD)nShown != pDev->nCopies) {
        // Has to come before the assignment below, which makes the two counts equal.
        bChanged = bChanged || pDev->nCopies != pDef->nCopies;
        pDev->nCopies = pDef->nCopies;
        ShowCopies(hDlg, pCtx);
    }
    TAKE_DEFAULT(bCollate, (ShowPaperChecks(hDlg, pCtx), RepaintPicture(hDlg, IDC_COLLATE_PICTURE)));
    TAKE_DEFAULT(bJobOffset, (ShowPaperChecks(hDlg, pCtx), RepaintPicture(hDlg, IDC_JOBOFFSET_PICTURE)));
    if (pDev->nOrientation != pDef->nOrientation) {
        pDev->nOrientation = pDef->nOrientation;
        ShowOrientation(hDlg, pCtx);
        // The binding, layout and booklet corrections depend on the orientation, so they run after
        // the default one is in place.
        CtxDMCheckBindEdge(pCtx);
        CtxDMCheckPageLayout(pCtx);
        CtxDMCheckBookletOrder(pCtx);
        CtxDMCheckLayoutMode(pCtx);
        bChanged = TRUE;
    }
    TAKE_DEFAULT(bScaleAuto, ShowZoomMode(hDlg, pCtx));
    // Comes after the papers, the orientation and the scale mode, as the fit is computed from the
    // settings now in force. In automatic mode the fit replaces the default scale, and a fit of
    // zero or less keeps the current one.
    if (pDev->bScaleAuto == 1) {
        LONG nFit = GetPaperFitZoom(pCtx);
        if (nFit > 0 && nFit != pDev->nScale) {
            pDev->nScale = (SHORT)nFit;
            bChanged = TRUE;
        }
    } else {
        TAKE_DEFAULT(nScale, (void)0);
    }
    ShowZoomValue(hDlg, pCtx);
    TAKE_DEFAULT(nOutputMethod, SelectJobRetentionCombo(hDlg, pCtx));
    TAKE_DEFAULT(bPaperOption1, ShowPaperChecks(hDlg, pCtx));
    TAKE_DEFAULT(bPaperOption2, ShowPaperChecks(hDlg, pCtx));
#undef TAKE_DEFAULT
    if (bChanged) {
        // Staple and punch settings are corrected once all the defaults are in, so they are judged
        // against the final combination.
        CtxDMCheckStapleMode(pCtx);
        DMCheckPunchNum(pDev);
        // Checks the page as a whole with control id 0. The result is not used: the defaults are
        // not rolled back one by one.
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);
        MarkChanged(hDlg, pCtx);
    }
    Refresh(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  OnPaperPageCommand
 */
LRESULT OnPaperPageCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    // The handlers below use the devmode without testing it, so this guard must stay ahead of
    // every dispatch.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    if (wCode == BN_CLICKED) {
        for (const CHECKHANDLER& h : kCheckHandlers)
            if (h.nCtlId == wId)
                return OnCheckClick(hDlg, pCtx, &h);
        switch (wId) {
        case IDC_PORTRAIT:
        case IDC_LANDSCAPE:
            return OnOrientationClick(hDlg, pCtx, wId);
        case IDC_DEFAULT:
            return OnPaperDefaultButton(hDlg, pCtx);
        case IDC_ZOOM_AUTO:
            return OnZoomModeClick(hDlg, pCtx);
        case IDC_ZOOM_MANUAL:
            return OnZoomManualClick(hDlg, pCtx);
        case IDC_USERSETTING_BUTTON:
            return OnUserSettingButton(hDlg, pCtx);
        case IDC_MEDIA_TRAY_BUTTON:
            return OnPaperSourceTraySettingButton(hDlg, pCtx);
        case IDC_MEDIA_AUTO_BUTTON:
            return OnPaperSettingAutoButton(hDlg, pCtx);
        case IDC_AUTH_BUTTON:
            return OnAuthenticationSettingButton(hDlg, pCtx);
        case IDC_FULLBLEED:
            // Full bleed is taken without a constraint check, and any click marks the sheet as
            // changed.
            ReadFullBleedCheck(hDlg, pCtx);
            PropSheet_Changed(GetParent(hDlg), hDlg);
            MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
            return 1;
        }
        return 0;
    }
    // This code comes from the user's own choice in the list, not from a selection set by the
    // program, so the Select calls in the handlers do not lead back here.
    if (wCode == CBN_SELENDOK) {
        switch (wId) {
        case IDC_PAPERSIZE_COMBO:
            return OnPaperSideComboChange(hDlg, pCtx, kDocPaper);
        case IDC_MEDIATYPE_COMBO:
            return OnMediaTypeComboChange(hDlg, pCtx);
        case IDC_INTRAY_COMBO:
            return OnInTrayComboChange(hDlg, pCtx);
        case IDC_OUTPAPER_COMBO:
            return OnPaperSideComboChange(hDlg, pCtx, kOutPaper);
        case IDC_JOBRETENTION_COMBO:
            return OnJobRetentionComboChange(hDlg, pCtx);
        }
        return 0;
    }
    // Nothing is left to check when the copies box loses the focus, since OnCopiesChange has
    // already judged every edit.
    if (wCode == EN_KILLFOCUS && wId == IDC_COPIES_EDIT)
        return 1;
    if (wCode == EN_KILLFOCUS && wId == IDC_ZOOM_EDIT)
        return OnZoomKillFocus(hDlg, pCtx);
    if (wCode == EN_CHANGE && wId == IDC_COPIES_EDIT)
        return OnCopiesChange(hDlg, pCtx);
    if (wCode == EN_CHANGE && wId == IDC_ZOOM_EDIT)
        return OnZoomValueChange(hDlg, pCtx);
    return 0;
}
