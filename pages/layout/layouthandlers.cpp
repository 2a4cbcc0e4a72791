// What the Layout page does when the user changes a control: read the new
// value, park the old one for the preview, ask the constraint checker, put
// the old value back on a refusal, bring the dependent settings in line and
// tell the sheet and the preset panel. Also the buttons that open the
// detail dialogs, the chapter-text limit and the Default button.
#include "pages/layout/layout.h"
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <string.h>

// Host string ids of the N-up parameters and the host's N-up item of
// Windows NT 4.0 sheets.
constexpr WORD HOSTSTR_NUP_OFF = 64865;
constexpr WORD HOSTITEM_NUP_NT4 = 464;

// The option row behind the selected item, or NULL when nothing is selected or the item carries no
// data. The lists store a pointer to the row as item data, so callers may cast it to the row type
// of their own list.
static const OPTROWHDR* SelectedRow(HWND hDlg, int nId)
{
    int i = ComboGetCurSel(hDlg, nId);
    if (i < 0)
        return NULL;
    LRESULT r = ComboGetItemData(hDlg, nId, i);
    return r == CB_ERR || !r ? NULL : (const OPTROWHDR*)r;
}

static BYTE CheckedByte(HWND hDlg, int nId)
{
    return ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
}

// Codes 7 to 9 are posters, which SyncHostNup reports to the host as N-up off.
static BOOL IsPosterCode(BYTE n) { return n >= 7 && n <= 9; }

// The fit-to-paper zoom follows a change that alters the printed sheet.
static void UpdateFitZoom(PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev->bScaleAuto)
        return;
    // Without a positive result the old scale stays.
    LONG nFit = CalcFitToPaperZoom(GetCtxPublicDMode(pCtx), pDev, NULL);
    if (nFit > 0)
        pDev->nScale = (SHORT)nFit;
}

/***********************************************************************
 *  Readers
 */
static void SyncHostNup(PAGECTX* pCtx, const OPTROW146* pRow)
{
    // Starts from "off" and takes the row's own string only for a real N-up code: with N-up on and
    // code 8 the host is still told off. The string id travels in the pointer argument as a plain
    // number.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WORD wName = HOSTSTR_NUP_OFF;
    if (pDev->bNup && !IsPosterCode(pDev->nNup) && pRow && pRow->wHostStringId)
        wName = pRow->wHostStringId;
    SelectHostOptItemParam(pCtx, DMPUB_NUP, (const WCHAR*)(ULONG_PTR)wName);
}

static void SyncHostNupNT4(PAGECTX* pCtx)
{
    // The numeric N-up item is set only when the version code is 0.
    if (GetOSVersionCode() != 0)
        return;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Codes 1 to 5 serve directly as the selection; N-up off and any other code select 0.
    LONG nSel = pDev->bNup && pDev->nNup >= 1 && pDev->nNup <= 5 ? pDev->nNup : 0;
    SetHostOptItemSelByName(pCtx, (const WCHAR*)(ULONG_PTR)HOSTITEM_NUP_NT4, nSel);
}

// With bSync FALSE only the devmode field is taken and the host's items are left alone.
int ReadNupCheck(HWND hDlg, PAGECTX* pCtx, BOOL bSync)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    pDev->bNup = CheckedByte(hDlg, IDC_NUP_CHECK);
    if (!bSync)
        return 1;
    if (pDev->bNup) {
        const OPTROW146* pRow = (const OPTROW146*)SelectedRow(hDlg, IDC_NUP_COMBO);
        // When switching on without a selected row, the host's N-up item is left as it is.
        if (pRow)
            SyncHostNup(pCtx, pRow);
    } else {
        SelectHostOptItemParam(pCtx, DMPUB_NUP, (const WCHAR*)(ULONG_PTR)HOSTSTR_NUP_OFF);
    }
    SyncHostNupNT4(pCtx);
    return 1;
}

int ReadNupCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROW146* pRow = (const OPTROW146*)SelectedRow(hDlg, IDC_NUP_COMBO);
    if (!pRow)
        return 0;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    pDev->nNup = (BYTE)pRow->hdr.dwValue;
    // Has to follow the assignment above, because the tile count is worked out from the devmode
    // with the new code in it.
    pDev->byPosterPages = (BYTE)GetPosterTiles(pDev);
    SyncHostNup(pCtx, pRow);
    SyncHostNupNT4(pCtx);
    return 1;
}

int ReadCombinationCheck(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->bLayout = CheckedByte(hDlg, IDC_COMBINATION_CHECK);
    UpdateFitZoom(pCtx);
    return 1;
}

int ReadCombinationCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROWHDR* pRow = SelectedRow(hDlg, IDC_COMBINATION_COMBO);
    if (!pRow)
        return 0;
    GetCtxOEMDev(pCtx)->nLayoutMode = (BYTE)pRow->dwValue;
    return 1;
}

int ReadDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROWHDR* pRow = SelectedRow(hDlg, IDC_DOUBLESIDES_COMBO);
    if (!pRow)
        return 0;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // The private value is stored in every case; what follows only carries it over to the host's
    // item and the public devmode.
    pDev->nDuplex = (BYTE)pRow->dwValue;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // Inside Excel with bExcelJobCtrl set, the host's duplex item and the public devmode are left
    // untouched.
    if (!(IsExcelProcess() && pData && pData->bExcelJobCtrl)) {
        WCHAR szText[33] = {0};
        short nPublic = 0;
        if (pDev->nDuplex == 1) {
            LoadDuplexStrSimplex(0, szText, 33);
            nPublic = DMDUP_SIMPLEX;
        } else if (pDev->nDuplex == 2 || pDev->nDuplex == 3) {
            // Codes 2 and 3 do not say which edge is bound; that comes from the orientation and
            // the devmode. A long edge becomes DMDUP_VERTICAL and a short edge DMDUP_HORIZONTAL.
            if (IsDuplexLongEdge(g_CapsBlock, pDev->nOrientation, pDev) ||
                IsBookletLongEdge(g_CapsBlock, pDev->nOrientation, pDev)) {
                LoadDuplexStrVertical(0, szText, 33);
                nPublic = DMDUP_VERTICAL;
            } else if (IsDuplexShortEdge(g_CapsBlock, pDev->nOrientation, pDev) ||
                       IsBookletShortEdge(g_CapsBlock, pDev->nOrientation, pDev)) {
                LoadDuplexStrHorizontal(0, szText, 33);
                nPublic = DMDUP_HORIZONTAL;
            }
        }
        // Still 0 when no case matched; DMDUP values start at 1, so 0 can mean "leave the host
        // alone".
        if (nPublic) {
            SelectHostOptItemParam(pCtx, DMPUB_DUPLEX, szText);
            DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
            if (pPublic) {
                pPublic->dmDuplex = nPublic;
                // dmDuplex counts for readers of the public devmode only when its bit in dmFields
                // is set.
                pPublic->dmFields |= DM_DUPLEX;
            }
        }
    }
    UpdateFitZoom(pCtx);
    return 1;
}

int ReadBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OPTROWHDR* pRow = SelectedRow(hDlg, IDC_BINDINGEDGE_COMBO);
    // An empty selection is accepted for booklet printing (3), with nBinding kept; otherwise it is
    // refused.
    if (!pRow)
        return pDev->nDuplex == 3 ? 1 : 0;
    pDev->nBinding = (BYTE)pRow->dwValue;
    return 1;
}

/***********************************************************************
 *  Setting handlers
 */
static int Check(HWND hDlg, DWORD dwCtlId)
{
    return DoConstraints(0, hDlg, GetPageToolWnd(hDlg), dwCtlId, -1, 0);
}

static BOOL Refused(int nResult) { return nResult == 100 || nResult == 101; }

static void Refresh(HWND hDlg, PAGECTX* pCtx)
{
    UpdateLayoutEnables(hDlg, pCtx);
    InvalidateWnd(hDlg);
}

static void RefillCombination(HWND hDlg, PAGECTX* pCtx)
{
    FillCombinationCombo(hDlg, pCtx);
    SelectCombinationCombo(hDlg, pCtx);
}

// The list is filled first, then the stored edge is checked, and the selection comes last because
// it may correct nBinding to an item that is listed.
static void RefillBindingEdge(HWND hDlg, PAGECTX* pCtx)
{
    FillBindingEdgeCombo(hDlg, pCtx);
    CtxDMCheckBindEdge(pCtx);
    SelectBindingEdgeCombo(hDlg, pCtx);
}

// N-up influences the binding edge, the page order and the combination mode. The combination list
// is refilled last, so that it shows the mode left by the checks before it.
static void AfterNupCheck(HWND hDlg, PAGECTX* pCtx)
{
    CtxDMCheckBindEdge(pCtx);
    FillBindingEdgeCombo(hDlg, pCtx);
    SelectBindingEdgeCombo(hDlg, pCtx);
    CtxDMCheckPageLayout(pCtx);
    CtxDMCheckLayoutMode(pCtx);
    RefillCombination(hDlg, pCtx);
}

static void AfterCombinationCheck(HWND hDlg, PAGECTX* pCtx)
{
    CtxDMCheckLayoutMode(pCtx);
    RefillCombination(hDlg, pCtx);
}

// Checks the settings that depend on one-sided, two-sided or booklet printing before the
// combination list is built again from them.
static void AfterDoubleSides(HWND hDlg, PAGECTX* pCtx)
{
    CtxDMCheckPageLayout(pCtx);
    CtxDMCheckBookletOrder(pCtx);
    CtxDMCheckLayoutMode(pCtx);
    RefillCombination(hDlg, pCtx);
}

// Staple position and punching depend on the bound edge, so both are checked again after it moves.
static void AfterBindingEdge(HWND, PAGECTX* pCtx)
{
    CtxDMCheckStapleMode(pCtx);
    DMCheckPunchNum(GetCtxOEMDev(pCtx));
}

static int ReadNupCheckSync(HWND hDlg, PAGECTX* pCtx) { return ReadNupCheck(hDlg, pCtx, TRUE); }

// One control whose change follows the common protocol.
struct LAYOUTHANDLER {
    int nCtlId;
    WORD wCode;                             // BN_CLICKED or CBN_SELENDOK
    // Must name a field of exactly one byte: OnSettingChange saves, compares and restores a single
    // BYTE at this offset.
    size_t nFieldOfs;                       // BYTE field of OEMDEV
    int nHoldSlot;                          // 0 none
    int (*read)(HWND, PAGECTX*);            // NULL: the check box into the field
    void (*show)(HWND, PAGECTX*);           // NULL: the check box from the field
    void (*after)(HWND, PAGECTX*);          // extra steps when the value changed
};

// One row for each control that can be undone by restoring one byte. The N-up list is absent
// because its refusal must also restore the page order, and the adhesive binding box because it
// has a step between check and refusal.
static const LAYOUTHANDLER kHandlers[] = {
    {IDC_NUP_CHECK, BN_CLICKED, offsetof(OEMDEV, bNup), HOLD_NUPON, ReadNupCheckSync, NULL, AfterNupCheck},
    {IDC_COMBINATION_CHECK, BN_CLICKED, offsetof(OEMDEV, bLayout), HOLD_LAYOUTON, ReadCombinationCheck, NULL,
     AfterCombinationCheck},
    {IDC_COMBINATION_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nLayoutMode), HOLD_LAYOUTMODE, ReadCombinationCombo,
     SelectCombinationCombo, NULL},
    {IDC_DOUBLESIDES_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nDuplex), HOLD_DUPLEX, ReadDoubleSidesCombo,
     SelectDoubleSidesCombo, AfterDoubleSides},
    {IDC_BINDINGEDGE_COMBO, CBN_SELENDOK, offsetof(OEMDEV, nBinding), HOLD_BINDING, ReadBindingEdgeCombo,
     SelectBindingEdgeCombo, AfterBindingEdge},
    {IDC_BINDSHIFT_CHECK, BN_CLICKED, offsetof(OEMDEV, bBinding), 0, NULL, NULL, NULL},
    {IDC_ROTATE180, BN_CLICKED, offsetof(OEMDEV, bRotate180), 0, NULL, NULL, NULL},
    {IDC_SAVEBLANKPAPER, BN_CLICKED, offsetof(OEMDEV, bStopBlankPaper), 0, NULL, NULL, NULL},
    {IDC_CHAPTER_CHECK, BN_CLICKED, offsetof(OEMDEV, bChapterMode), 0, NULL, NULL, NULL},
    {IDC_IMAGESHIFT_CHECK, BN_CLICKED, offsetof(OEMDEV, bImgShift), 0, NULL, NULL, NULL},
};

// The common path of a change: save the old byte, park it for the preview, read the control, ask
// the checker, undo on a refusal, then run the follow-up steps. The hold is released on both
// outcomes.
static LRESULT OnSettingChange(HWND hDlg, PAGECTX* pCtx, const LAYOUTHANDLER& h)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE* pField = (BYTE*)pDev + h.nFieldOfs;
    BYTE bOld = *pField;
    // Parked before the reader overwrites the field, while the old value is still there.
    if (h.nHoldSlot)
        HoldPreviewValue(pCtx, h.nHoldSlot);
    if (h.read)
        h.read(hDlg, pCtx);
    else
        *pField = CheckedByte(hDlg, h.nCtlId);
    // The checker runs with the new value already in the devmode. After a refusal the control is
    // set from the restored byte, by the row's show function or as a check box.
    if (Refused(Check(hDlg, h.nCtlId))) {
        *pField = bOld;
        if (h.show)
            h.show(hDlg, pCtx);
        else
            ButtonSetCheck(hDlg, h.nCtlId, bOld ? BST_CHECKED : BST_UNCHECKED);
    }
    if (h.nHoldSlot)
        ClearPreviewHold(pCtx, h.nHoldSlot);
    DispHintControl(hDlg, pCtx, LAYOUT_PAGE_ID);
    // Compared with the value from before the click, so a refusal or choosing the same item again
    // does not mark the sheet as changed.
    if (*pField != bOld) {
        // On entering booklet mode the previous duplex code is handed over; going from 1 to 3
        // passes 1.
        if (h.nCtlId == IDC_DOUBLESIDES_COMBO && pDev->nDuplex == 3 && bOld != 3)
            SetDuplexBeforeBooklet(bOld);
        if (h.after)
            h.after(hDlg, pCtx);
        MarkLayoutChanged(hDlg, pCtx);
    }
    // Runs even without a change, because the check may have altered what is enabled.
    Refresh(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  OnNupComboChange
 *
 * The page order follows the new code before the checker sees it; a
 * refusal puts back the code and the page order.
 */
static LRESULT OnNupComboChange(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Both values are saved, because CtxDMCheckPageLayout below may move the page order along with
    // the new code.
    BYTE nOld = pDev->nNup, nOldOrder = pDev->nPageLayout;
    HoldPreviewValue(pCtx, HOLD_NUP);
    ReadNupCombo(hDlg, pCtx);
    CtxDMCheckPageLayout(pCtx);
    if (Refused(Check(hDlg, IDC_NUP_COMBO))) {
        pDev->nNup = nOld;
        pDev->nPageLayout = nOldOrder;
        SelectNupCombo(hDlg, pCtx);
    }
    ClearPreviewHold(pCtx, HOLD_NUP);
    DispHintControl(hDlg, pCtx, LAYOUT_PAGE_ID);
    // The dependent settings are checked only when the code really changed, with the combination
    // list refilled after them.
    if (pDev->nNup != nOld) {
        CtxDMCheckBindEdge(pCtx);
        CtxDMCheckPageLayout(pCtx);
        CtxDMCheckLayoutMode(pCtx);
        RefillCombination(hDlg, pCtx);
        MarkLayoutChanged(hDlg, pCtx);
    }
    // Outside the test above: the binding edge list is rebuilt even after a refusal.
    RefillBindingEdge(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

static LRESULT OnAdhesiveBindClick(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->bMusenToji;
    pDev->bMusenToji = CheckedByte(hDlg, IDC_ADHESIVEBIND);
    UpdateFitZoom(pCtx);
    int nResult = Check(hDlg, IDC_ADHESIVEBIND);
    // Called while the new value is still in the devmode, before a refusal takes it back.
    MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
    if (Refused(nResult)) {
        pDev->bMusenToji = bOld;
        ButtonSetCheck(hDlg, IDC_ADHESIVEBIND, bOld);
    }
    DispHintControl(hDlg, pCtx, LAYOUT_PAGE_ID);
    if (pDev->bMusenToji != bOld)
        MarkLayoutChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  Buttons that open a detail dialog
 */
static LRESULT OnNupDetailsButton(HWND hDlg, PAGECTX* pCtx)
{
    // On Cancel the page only selects the stored N-up code again and repaints; nothing is marked
    // as changed.
    if (Popup_SetNupStyleDlg(hDlg, (LPARAM)pCtx) != IDOK) {
        SelectNupCombo(hDlg, pCtx);
        InvalidateWnd(hDlg);
        return 1;
    }
    // The dialog may have changed several settings, so the whole page is shown again from the
    // devmode first.
    OnLayoutSetActive(hDlg, pCtx);
    SelectNupCombo(hDlg, pCtx);
    // Sends the dialog's choice through the checker as if it had been picked from the list. The
    // old code saved there is already the new one, so its change steps are normally skipped, which
    // is why the page is marked as changed below.
    OnNupComboChange(hDlg, pCtx);
    RefillBindingEdge(hDlg, pCtx);
    MarkLayoutChanged(hDlg, pCtx);
    Refresh(hDlg, pCtx);
    return 1;
}

// Shared by the dialogs that need no refilling of lists: after OK the page is marked as changed
// and its enable state renewed, after anything else nothing happens.
static LRESULT OnDetailButton(HWND hDlg, PAGECTX* pCtx, INT_PTR (*popup)(HWND, LPARAM))
{
    if (popup(hDlg, (LPARAM)pCtx) == IDOK) {
        MarkLayoutChanged(hDlg, pCtx);
        Refresh(hDlg, pCtx);
    }
    return 1;
}

static LRESULT OnBindShiftButton(HWND hDlg, PAGECTX* pCtx)
{
    if (Popup_SetBindShiftDlg(hDlg, (LPARAM)pCtx) == IDOK) {
        InvalidateWnd(hDlg);
        MarkLayoutChanged(hDlg, pCtx);
        UpdateLayoutEnables(hDlg, pCtx);
    }
    return 1;
}

/***********************************************************************
 *  LimitChapterText
 *
 * Keeps the chapter text within 160 bytes, never cutting a double-byte
 * character in two; the field itself is written when the page is left.
 */
static LRESULT LimitChapterText(HWND hDlg, PAGECTX* pCtx)
{
    char szText[262] = {0};
    GetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szText, 261);
    int nLen = lstrlenA(szText);
    if (nLen > CHAPTER_TEXT_MAX) {
        // Setting the text moves the caret, so the selection is saved here and put back after the
        // cut.
        DWORD dwStart = 0, dwEnd = 0;
        SendDlgItemMessageW(hDlg, IDC_CHAPTER_EDIT, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
        int nPos = 0;
        // Walks whole characters, two bytes for a lead byte with a trail byte. With 159 single
        // bytes and then a double-byte character, the position jumps from 159 to 161, so the cut
        // falls at 159; in other cases it falls at 160.
        while (nPos < CHAPTER_TEXT_MAX && szText[nPos])
            nPos += IsDBCSLeadByte((BYTE)szText[nPos]) && szText[nPos + 1] ? 2 : 1;
        szText[nPos > CHAPTER_TEXT_MAX ? CHAPTER_TEXT_MAX - 1 : CHAPTER_TEXT_MAX] = 0;
        // If this raises EN_UPDATE again, the shortened text passes the length test, so the
        // nesting ends there.
        SetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szText);
        SendDlgItemMessageW(hDlg, IDC_CHAPTER_EDIT, EM_SETSEL, dwStart, dwEnd);
    }
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    char szStored[CHAPTER_TEXT_MAX + 1];
    lstrcpynA(szStored, pDev->szChapterPage, sizeof(szStored));
    // Compared with the stored text, so typing back to the stored value does not mark the page.
    if (strcmp(szText, szStored) != 0)
        MarkLayoutChanged(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  OnLayoutDefaultButton
 *
 * The page's own settings go back to the sheet's defaults; the details
 * of the dialogs (margins, shifts, page order, booklet, print position)
 * stay as they are.
 */
static LRESULT OnLayoutDefaultButton(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    // Without defaults there is nothing to copy, so only the display is renewed.
    if (!pDef) {
        Refresh(hDlg, pCtx);
        return 1;
    }
    BOOL bChanged = FALSE;
// Copies one field when it differs, runs the statement that updates its control and notes the
// change; equal fields cause no control traffic.
#define TAKE_DEFAULT(field, show)      \
    if (pDev->field != pDef->field) {   \
        pDev->field = pDef->field;      \
        show;                           \
        bChanged = TRUE;                \
    }
    // Switch, code and page count are taken together, so that they always describe the same N-up
    // choice.
    if (pDev->bNup != pDef->bNup || pDev->nNup != pDef->nNup) {
        pDev->bNup = pDef->bNup;
        pDev->nNup = pDef->nNup;
        pDev->byNupPages = pDef->byNupPages;
        ButtonSetCheck(hDlg, IDC_NUP_CHECK, pDev->bNup ? BST_CHECKED : BST_UNCHECKED);
        SelectNupCombo(hDlg, pCtx);
        bChanged = TRUE;
    }
    TAKE_DEFAULT(bLayout, ButtonSetCheck(hDlg, IDC_COMBINATION_CHECK, pDev->bLayout));
    BYTE bMode = pDev->nLayoutMode;
    pDev->nLayoutMode = pDef->nLayoutMode;
    // The default mode may not suit the current settings, so it is checked first; the comparison
    // below uses the corrected value and ignores a default that was turned back into the old mode.
    DMCheckLayoutMode(pDev);
    if (pDev->nLayoutMode != bMode) {
        RefillCombination(hDlg, pCtx);
        bChanged = TRUE;
    }
    TAKE_DEFAULT(nDuplex, SelectDoubleSidesCombo(hDlg, pCtx));
    TAKE_DEFAULT(bMusenToji, ButtonSetCheck(hDlg, IDC_ADHESIVEBIND, pDev->bMusenToji));
    TAKE_DEFAULT(bBinding, ButtonSetCheck(hDlg, IDC_BINDSHIFT_CHECK, pDev->bBinding ? BST_CHECKED : 0));
    BYTE bEdge = pDev->nBinding;
    pDev->nBinding = pDef->nBinding;
    // Same pattern as for the combination mode: default, check, then compare.
    DMCheckBindEdge(pDev);
    if (pDev->nBinding != bEdge) {
        FillBindingEdgeCombo(hDlg, pCtx);
        SelectBindingEdgeCombo(hDlg, pCtx);
        bChanged = TRUE;
    }
    TAKE_DEFAULT(bRotate180, ButtonSetCheck(hDlg, IDC_ROTATE180, pDev->bRotate180 ? BST_CHECKED : 0));
    TAKE_DEFAULT(bStopBlankPaper, ButtonSetCheck(hDlg, IDC_SAVEBLANKPAPER, pDev->bStopBlankPaper ? BST_CHECKED : 0));
    TAKE_DEFAULT(bImgShift, ButtonSetCheck(hDlg, IDC_IMAGESHIFT_CHECK, pDev->bImgShift ? BST_CHECKED : 0));
    // The units have no control on this page, so there is nothing to show. The image shift values
    // are kept in both units, so changing their unit needs no conversion.
    TAKE_DEFAULT(byBindingUnit, (void)0);
    TAKE_DEFAULT(byImageShiftUnit, (void)0);
    TAKE_DEFAULT(byPerfectBindingUnit, (void)0);
    TAKE_DEFAULT(byTABImageShiftUnit, (void)0);
    TAKE_DEFAULT(bChapterMode, ButtonSetCheck(hDlg, IDC_CHAPTER_CHECK, pDev->bChapterMode ? BST_CHECKED : 0));
#undef TAKE_DEFAULT
    char szShown[CHAPTER_TEXT_MAX * 2 + 2] = {0}, szDefault[CHAPTER_TEXT_MAX + 1];
    // The text on screen is compared, not the stored one, because the field is written only when
    // the page is left.
    GetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szShown, sizeof(szShown));
    lstrcpynA(szDefault, pDef->szChapterPage, sizeof(szDefault));
    if (strcmp(szShown, szDefault) != 0) {
        // Clears the whole field, so that no tail of a longer old text stays behind the new
        // terminator.
        ZeroMemory(pDev->szChapterPage, sizeof(pDev->szChapterPage));
        lstrcpynA(pDev->szChapterPage, szDefault, sizeof(pDev->szChapterPage));
        SetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szDefault);
        bChanged = TRUE;
    }
    if (GetOSVersionCode() >= 1) {
        pDev->byNupPages = pDef->byNupPages;
        SelectNupCombo(hDlg, pCtx);
        pDev->byBookletOrder = 1;
        pDev->bNupBorder = 0;
        pDev->bPosterBorder = pDef->bPosterBorder;
    }
    // Staple and punch settings are brought in line with the new edge before the checker sees the
    // whole set, and the sheet is told last.
    if (bChanged) {
        CtxDMCheckStapleMode(pCtx);
        DMCheckPunchNum(pDev);
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, LAYOUT_PAGE_ID);
        MarkLayoutChanged(hDlg, pCtx);
    }
    Refresh(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  OnLayoutCommand
 */
LRESULT OnLayoutCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    // Both id and notification code must match, so other notifications from these controls go on
    // to the tests below.
    for (const LAYOUTHANDLER& h : kHandlers)
        if (h.nCtlId == wId && h.wCode == wCode)
            return OnSettingChange(hDlg, pCtx, h);
    if (wCode == CBN_SELENDOK && wId == IDC_NUP_COMBO)
        return OnNupComboChange(hDlg, pCtx);
    // EN_UPDATE comes before the edit redraws, so text that is too long is cut before it appears.
    if (wCode == EN_UPDATE && wId == IDC_CHAPTER_EDIT)
        return LimitChapterText(hDlg, pCtx);
    // The remaining cases are all button clicks; any other notification ends here.
    if (wCode != BN_CLICKED)
        return 1;
    switch (wId) {
    case IDC_ADHESIVEBIND:
        return OnAdhesiveBindClick(hDlg, pCtx);
    case IDC_NUP_DETAILS:
        return OnNupDetailsButton(hDlg, pCtx);
    case IDC_BOOKLET_DETAILS:
        return OnDetailButton(hDlg, pCtx, Popup_SetBookletStyleDlg);
    case IDC_PRINTPOSITION_BUTTON:
        return OnDetailButton(hDlg, pCtx, Popup_PrintPositionDlg);
    case IDC_BINDSHIFT_BUTTON:
        return OnBindShiftButton(hDlg, pCtx);
    case IDC_IMAGESHIFT_BUTTON:
        return OnDetailButton(hDlg, pCtx, Popup_SetImgShiftPrnDlg);
    case IDC_DEFAULT:
        return OnLayoutDefaultButton(hDlg, pCtx);
    }
    return 1;
}
