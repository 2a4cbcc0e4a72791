// The Finishing page: its procedure, initialisation, how the lists are
// filled and every control shown from the sheet's private devmode when the
// page becomes active, the checks when the page is left, the enables, the
// staple and punch positions marked against the binding edge, and the
// owner-drawn items.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/ddproc.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>
#include <stdlib.h>

// Set only while the page checks its values on leaving.
static BOOL s_bValidating;

// Control and help ID pairs handed whole to ShowHelp for WM_HELP and WM_CONTEXTMENU. The {0, 0}
// pair ends the array and must stay last. Controls of one feature share a topic: the staple
// controls 1026 and 1047 both give 12190.
static const HELPIDMAP kFinishingHelpMap[] = {
    {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1069, HELPID_NONE}, {1135, HELPID_NONE},
    {1074, HELPID_NONE}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1131, 9570}, {1132, 9570}, {1133, 9580},
    {1134, 9590}, {1026, 12190}, {1047, 12190}, {1029, 12200}, {1050, 12200}, {1780, 12210}, {1781, 12215},
    {1037, 12220}, {1053, 12220}, {1044, 12240}, {1182, 12250}, {1021, 12260}, {1184, 12260}, {1185, 12260},
    {1186, 12270}, {1177, 12280}, {1179, 12280}, {1142, 12290}, {1144, 12290}, {1183, 12300}, {1055, 12310},
    {2304, 12330}, {2305, 12340}, {2306, 12350}, {2307, 12360}, {2117, 12320}, {2118, 12320}, {1201, 9520},
    {1130, 11000}, {1032, 9510}, {0, 0},
};
constexpr DWORD FINISHING_HELP_TOPIC = 12001;

// Controls a user who may not change document settings sees disabled.
static const int kFinishingLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1026, 1047, 1029, 1050, 1780, 1781, 1037, 1053, 1044,
    1182, 1021, 1184, 1186, 1177, 1179, 1142, 1144, 1183, 1055, 2304, 2306, 2117, 2118, 1032,
};

// Each feature's controls, hidden with their stop icon when the model lacks
// the feature.
struct FEATURECTLS {
    // A pointer to member, so that the table can be constant while the switch is read from
    // whatever block g_CapsBlock points to at run time.
    DWORD CAPSBLOCK::*pSwitch;
    // Unused places are zero, and the hiding loop skips them: the Trim row holds 1044 and four
    // zeros.
    int nIds[5];
    int nStopIcon;   // 0 none
};
static const FEATURECTLS kFeatureCtls[] = {
    {&CAPSBLOCK::Staple, {1026, 1047}, 2197},
    {&CAPSBLOCK::HolePunch, {1029, 1050}, 2198},
    {&CAPSBLOCK::CenterStaple, {1780}, 2200},
    {&CAPSBLOCK::CenterErase, {1781}, 2201},
    {&CAPSBLOCK::Folding, {1037, 1053}, 2199},
    {&CAPSBLOCK::Trim, {1044}, 2202},
    {&CAPSBLOCK::DivideOutput, {1182, 1021, 1184, 1185, 1186}, 2203},
    {&CAPSBLOCK::OutputTray, {1177, 1179}, 2204},
    {&CAPSBLOCK::OutputOrder, {1142, 1144}, 2205},
    {&CAPSBLOCK::PileMode, {1183}, 2207},
    {&CAPSBLOCK::Tandem, {1055}, 2208},
    {&CAPSBLOCK::PerfectBinding, {2304, 2305}, 2303},
    {&CAPSBLOCK::TABImageShift, {2306, 2307}, 0},
    {&CAPSBLOCK::PaperArrangement, {2117, 2118}, 2206},
};

// The page's two columns, row by row (0 ends a row): the rows of the
// features a model lacks are closed up.
static const int kFinishingLeftRows[] = {
    IDC_STAPLE_CHECK, IDC_STOP_STAPLE, 0,
    IDC_STAPLE_COMBO, 0,
    IDC_PUNCH_CHECK, IDC_STOP_PUNCH, 0,
    IDC_PUNCH_COMBO, 0,
    IDC_FOLDING_CHECK, IDC_STOP_FOLDING, 0,
    IDC_FOLDING_COMBO, 0,
    IDC_CENTERSTAPLE, IDC_STOP_CENTERSTAPLE, 0,
    IDC_CENTERERASE, IDC_STOP_CENTERERASE, 0,
    IDC_TRIM, IDC_STOP_TRIM, 0,
    IDC_PILEMODE, IDC_STOP_PILEMODE, 0,
    IDC_TANDEM, IDC_STOP_TANDEM, 0,
};
static const int kFinishingRightRows[] = {
    IDC_OUTTRAY_LABEL, 0,
    IDC_OUTTRAY_COMBO, IDC_STOP_OUTTRAY, 0,
    IDC_OUTORDER_LABEL, 0,
    IDC_OUTORDER_COMBO, IDC_STOP_OUTORDER, 0,
    IDC_ARRANGE_LABEL, 0,
    IDC_ARRANGE_COMBO, IDC_STOP_ARRANGE, 0,
    IDC_DIVIDE_CHECK, IDC_STOP_DIVIDE, 0,
    IDC_DIVIDE_LABEL, IDC_DIVIDE_EDIT, IDC_DIVIDE_UPDOWN, 0,
    IDC_DIVIDE_RANGE, 0,
    IDC_PERFECTBIND_CHECK, IDC_STOP_PERFECTBIND, IDC_PERFECTBIND_BUTTON, 0,
    IDC_TABSHIFT_CHECK, IDC_TABSHIFT_BUTTON, 0,
};

// Without a capability block every feature counts as missing, so InitFinishingPage then hides the
// controls of all the features in the table.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

static void DisableLockList(HWND hDlg)
{
    // This only disables. Nothing here enables a control again, so the caller must set the normal
    // enables first and call this after them.
    for (int id : kFinishingLockList)
        EnableDlgItem(hDlg, id, FALSE);
}

/***********************************************************************
 *  InitFinishingPage
 */
static void InitFinishingPage(HWND hDlg, PAGECTX* pCtx)
{
    // The context comes in with WM_INITDIALOG only. It is stored in the window first, because the
    // handlers of later messages have nothing but the window to find it by.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, FINISHING_PAGE_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, FINISHING_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropFinisher);
    // Each page window keeps its own tooltip window: a second sheet must
    // never use a window that the first one's page destroyed.
    AttachPageToolWnd(hDlg);

    // The same two limits are asked for again when the page is left, so the text limit, the spin
    // range and the final check agree.
    LONG nMin = GetMinDivideFinish(), nMax = GetMaxDivideFinish();
    EditLimitText(hDlg, IDC_DIVIDE_EDIT, GetRangeTextLimit(nMin, nMax));
    UpDownSetBuddy(hDlg, IDC_DIVIDE_UPDOWN, IDC_DIVIDE_EDIT);
    UpDownSetBase(hDlg, IDC_DIVIDE_UPDOWN, 10);
    // The upper bound goes first, the order UDM_SETRANGE uses. Both ends are cut to 16 bits, so
    // the limits must fit in a short.
    UpDownSetRange(hDlg, IDC_DIVIDE_UPDOWN, (short)nMax, (short)nMin);

    // Hiding has a second effect: IsReachable fails for a hidden control, so the combos of a
    // missing feature are also left out of the check on leaving the page.
    for (const FEATURECTLS& f : kFeatureCtls) {
        if (CapOn(f.pSwitch))
            continue;
        for (int id : f.nIds)
            if (id)
                ShowDlgItem(hDlg, id, FALSE);
        if (f.nStopIcon)
            ShowDlgItem(hDlg, f.nStopIcon, FALSE);
    }
    // This must follow the hiding loop, since the rows to close are found by what is hidden, and
    // it must come before the stop icon positions are stored, since it moves the controls.
    CloseUpHiddenRows(hDlg, kFinishingLeftRows, (int)(sizeof(kFinishingLeftRows) / sizeof(kFinishingLeftRows[0])));
    CloseUpHiddenRows(hDlg, kFinishingRightRows, (int)(sizeof(kFinishingRightRows) / sizeof(kFinishingRightRows[0])));
    // Stop icons where the controls now stand.
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.
    SubclassComboSelTip(pCtx, hDlg, IDC_FOLDING_COMBO);
}

/***********************************************************************
 *  Lists
 *
 * The item data of every item is its option row; every kind of row keeps
 * its display text right after the row's head.
 */
static const WCHAR* RowText(const OPTROWHDR* pRow)
{
    // The result points into the row itself and is not a copy, so it is good only as long as the
    // row is. A row type whose text does not directly follow its OPTROWHDR cannot be used with
    // these lists.
    return (const WCHAR*)((const BYTE*)pRow + sizeof(OPTROWHDR));
}

// Fills a combo from an array of rows of any type that begins with OPTROWHDR. The walk steps by
// cbRow bytes and ends at the first row with an empty keyword, so cbRow must be the exact size of
// the list's row type; any other size would read headers from the middle of rows. A null list
// leaves the combo empty.
static void FillOptionCombo(HWND hDlg, int nId, const void* pFirst, size_t cbRow, int nItemHeight)
{
    // The page fills its lists at each activation, so without the reset every return to the page
    // would add the items once more.
    ComboResetContent(hDlg, nId);
    // Index -1 means the closed combo's selection field, which has a height of its own; the items
    // get theirs one by one in the loop. A height of 0 leaves both as they are.
    if (nItemHeight)
        SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, (WPARAM)-1, nItemHeight);
    int i = 0;
    for (const BYTE* p = (const BYTE*)pFirst; p && ((const OPTROWHDR*)p)->szKeyword[0]; p += cbRow, i++) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)p;
        // CB_ERR and CB_ERRSPACE are both negative, and then there is no item to attach a row to.
        // Otherwise the index returned, not i, names the new item.
        int n = ComboInsertString(hDlg, nId, i, RowText(pRow));
        if (n < 0)
            continue;
        // The item keeps a pointer to the row, which SelectByValue and ReadComboField follow
        // later, so the rows must stay in place as long as the combo holds the items.
        ComboSetItemData(hDlg, nId, n, (LPARAM)pRow);
        if (nItemHeight)
            SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, n, nItemHeight);
    }
}

static void FillFinishingCombos(HWND hDlg)
{
    const CAPSBLOCK* c = g_CapsBlock;
    if (!c)
        return;
    FillOptionCombo(hDlg, IDC_STAPLE_COMBO, c->StapleList, sizeof(OPTROW288), 0);
    FillOptionCombo(hDlg, IDC_PUNCH_COMBO, c->HolePunchList, sizeof(OPTROW288), 0);
    // The folding items are 32 pixels high, the same height the page answers to WM_MEASUREITEM for
    // this combo; change the two together.
    FillOptionCombo(hDlg, IDC_FOLDING_COMBO, c->FoldingList, sizeof(OPTROW240), 32);
    FillOptionCombo(hDlg, IDC_OUTTRAY_COMBO, c->OutputTrayList, sizeof(OPTROW272), 0);
    FillOptionCombo(hDlg, IDC_OUTORDER_COMBO, c->OutputOrderList, sizeof(OPTROW240), 0);
    // ShowFinishingValues selects in this combo under the same switch, so the list is filled
    // exactly when a selection will be made in it.
    if (c->PaperArrangement)
        FillOptionCombo(hDlg, IDC_ARRANGE_COMBO, c->PaperArrangementList, sizeof(OPTROW272), 0);
}

// Selects the first item whose row has the given value. With rows valued 0, 2 and 4, asking for 2
// selects index 1, while asking for 3 leaves nSel at -1 and clears the selection. A combo cleared
// this way, if the user can reach it, keeps the page from being left until an item is chosen.
static void SelectByValue(HWND hDlg, int nId, LONG nValue)
{
    int n = ComboGetCount(hDlg, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        // CB_ERR and zero are ruled out before the item data is used as a pointer. The value is
        // compared as signed, so a field holding -1 matches a row holding 0xFFFFFFFF.
        if (r != CB_ERR && r && (LONG)((const OPTROWHDR*)r)->dwValue == nValue)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

void ShowDivideCount(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Setting the text makes the edit control send its change notifications, so the page's
    // WM_COMMAND path can run before this call returns. The spin position is set as well, so that
    // the next arrow click starts from the number shown.
    SetDlgItemInt(hDlg, IDC_DIVIDE_EDIT, (UINT)(int)pDev->nPageLoopNum, TRUE);
    UpDownSetPos(hDlg, IDC_DIVIDE_UPDOWN, pDev->nPageLoopNum);
}

/***********************************************************************
 *  ShowFinishingValues
 *
 * Every control from the private devmode, in the page's order.
 */
void ShowFinishingValues(HWND hDlg, PAGECTX* pCtx)
{
    // This only reads the devmode, so it can be repeated at will. The combos must be filled
    // beforehand, because a value is selected by searching the items present.
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return;
    ButtonSetCheck(hDlg, IDC_STAPLE_CHECK, d->bStaple);
    SelectByValue(hDlg, IDC_STAPLE_COMBO, d->nStapleMode);
    ButtonSetCheck(hDlg, IDC_PUNCH_CHECK, d->bPunch);
    SelectByValue(hDlg, IDC_PUNCH_COMBO, d->nPunchNum);
    ButtonSetCheck(hDlg, IDC_CENTERSTAPLE, d->bCenterStapleFold);
    ButtonSetCheck(hDlg, IDC_CENTERERASE, d->bCenterErase);
    ButtonSetCheck(hDlg, IDC_FOLDING_CHECK, d->bFolding);
    SelectByValue(hDlg, IDC_FOLDING_COMBO, d->nFoldingMode);
    ButtonSetCheck(hDlg, IDC_TRIM, d->bTrim);
    ButtonSetCheck(hDlg, IDC_DIVIDE_CHECK, d->bPageLoop);
    ShowDivideCount(hDlg, pCtx);
    SelectByValue(hDlg, IDC_OUTTRAY_COMBO, d->nOutBin);
    SelectByValue(hDlg, IDC_OUTORDER_COMBO, d->nOutputMode);
    ButtonSetCheck(hDlg, IDC_PILEMODE, d->bPileMode);
    ButtonSetCheck(hDlg, IDC_TANDEM, d->bTandem);
    // Brought to 0 or 1 because a check state of 2 means indeterminate, not checked.
    ButtonSetCheck(hDlg, IDC_PERFECTBIND_CHECK, d->bPerfectBinding ? 1 : 0);
    ButtonSetCheck(hDlg, IDC_TABSHIFT_CHECK, d->bTABImageShift);
    if (CapOn(&CAPSBLOCK::PaperArrangement))
        SelectByValue(hDlg, IDC_ARRANGE_COMBO, d->bPaperArrangement);
}

/***********************************************************************
 *  UpdateFinishingEnables
 */
void UpdateFinishingEnables(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* d = GetCtxOEMDev(pCtx);
    if (!d)
        return;
    // A control the constraint checker holds disabled stays disabled: a
    // switch being on must not offer choices the finisher cannot do.
    struct { int nId; BOOL bOn; } kEnables[] = {
        {IDC_STAPLE_COMBO, d->bStaple != 0},       {IDC_PUNCH_COMBO, d->bPunch != 0},
        {IDC_FOLDING_COMBO, d->bFolding != 0},     {IDC_DIVIDE_LABEL, d->bPageLoop != 0},
        {IDC_DIVIDE_EDIT, d->bPageLoop != 0},      {IDC_DIVIDE_UPDOWN, d->bPageLoop != 0},
        {IDC_DIVIDE_RANGE, d->bPageLoop != 0},     {IDC_PERFECTBIND_BUTTON, d->bPerfectBinding != 0},
        {IDC_TABSHIFT_BUTTON, d->bTABImageShift != 0},
    };
    // The devmode switch is only a wish here; the item state in g_UIItemTable has its say too.
    // With bStaple at 0 the staple combo is disabled, and a disabled combo is not checked when the
    // page is left.
    for (const auto& e : kEnables)
        EnableCtrlByItemState(hDlg, FINISHING_PAGE_ID, e.nId, g_UIItemTable, e.bOn);
    EnablePrinterInfoButton(hDlg, pCtx);
    // Must stay last: the loop above may just have enabled a control that is on the lock list.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

// The marks sit in the rows behind g_CapsBlock and not in the combos, so refilling the combos
// would not remove them; they have to be cleared in the rows.
static void ClearStaplePunchMarks(void)
{
    if (!g_CapsBlock)
        return;
    // The loop ends at the row with the empty keyword, as in FillOptionCombo; a null list is
    // passed over.
    for (OPTROW288* p = g_CapsBlock->StapleList; p && p->hdr.szKeyword[0]; p++)
        p->hdr.dwMarkFlag = 0;
    for (OPTROW288* p = g_CapsBlock->HolePunchList; p && p->hdr.szKeyword[0]; p++)
        p->hdr.dwMarkFlag = 0;
}

/***********************************************************************
 *  OnFinishingSetActive
 */
static void OnFinishingSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    // Posted, not sent, so that the focus moves to the tab control only after the sheet has
    // finished activating the page. The last argument, 1, says that wParam is a window handle.
    PostMessageW(hSheet, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), 1);
    // The old marks go before the new marking pass, or a position marked for an earlier binding
    // edge would stay marked.
    ClearStaplePunchMarks();
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    MarkStaplePunchEdgeConflicts(hDlg, pCtx, 0);
    DispHintControl(hDlg, pCtx, FINISHING_PAGE_ID);

    PAGEDATA* pData = GetCtxPageData(pCtx);
    EASYSETREC* pCur = pData ? GetCurEasySet((const EASYSETLIST*)pData->hEasySetList) : NULL;
    // Copied now because MarkEasySetUntitled may be called for the staple check below, and the
    // punch check must still decide by the flag as it stood at activation. With no current set the
    // byte is 0 and nothing is marked untitled.
    BYTE byRecallPaper = pCur ? pCur->Head.RecallFlags.byFlag[0] : 0;
    // A nonzero result is treated as a changed setting: the sheet is told, which enables its Apply
    // button. The staple and punch checks are independent, so both can report in one activation.
    if (CtxDMCheckStapleMode(pCtx)) {
        PropSheet_Changed(hSheet, hDlg);
        if (byRecallPaper)
            MarkEasySetUntitled(hDlg, pDev);
    }
    if (DMCheckPunchNum(pDev)) {
        PropSheet_Changed(hSheet, hDlg);
        if (byRecallPaper)
            MarkEasySetUntitled(hDlg, pDev);
    }

    // Filling comes after the constraints and both checks, so the page shows the values they leave
    // behind. The order of these three calls matters: the selections need the items, and the
    // enables are settled last.
    FillFinishingCombos(hDlg);
    ShowFinishingValues(hDlg, pCtx);
    UpdateFinishingEnables(hDlg, pCtx);
}

/***********************************************************************
 *  CheckFinishingCombos and OnFinishingKillActive
 *
 * Only controls the user can see and reach are checked: a feature the
 * model lacks, or one whose switch is off, must not keep the user on the
 * page with a combo they cannot change.
 */
static BOOL IsReachable(HWND hDlg, int nId)
{
    // IsWindowVisible also looks at the parents, so no control is reachable while the page itself
    // is hidden. IsWindowEnabled looks at the control alone.
    HWND h = GetDlgItem(hDlg, nId);
    return h && IsWindowVisible(h) && IsWindowEnabled(h);
}

static void Refuse(HWND hDlg, int nFocusId)
{
    HWND h = GetDlgItem(hDlg, nFocusId);
    // The focus change is posted so that it takes place after the current notification has been
    // answered.
    if (h)
        PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)h, 1);
    // A result of 1 for PSN_KILLACTIVE tells the sheet to stay on this page.
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
}

// Reads a combo into its field; FALSE when it has no selected item.
static BOOL ReadComboField(HWND hDlg, int nId, OEMDEV* pDev)
{
    // With nothing selected the index is -1, the item data comes back as CB_ERR, and the field
    // keeps its old value.
    LRESULT r = ComboGetItemData(hDlg, nId, ComboGetCurSel(hDlg, nId));
    if (r == CB_ERR || !r)
        return FALSE;
    DWORD v = ((const OPTROWHDR*)r)->dwValue;
    // The casts keep only the low bits: a row value of 256 would be stored as 0 in a BYTE field,
    // so the option values of those lists must stay within 0 to 255. The output tray has 16 bits.
    switch (nId) {
    case IDC_STAPLE_COMBO: pDev->nStapleMode = (BYTE)v; break;
    case IDC_PUNCH_COMBO: pDev->nPunchNum = (BYTE)v; break;
    case IDC_OUTTRAY_COMBO: pDev->nOutBin = (SHORT)v; break;
    case IDC_OUTORDER_COMBO: pDev->nOutputMode = (BYTE)v; break;
    case IDC_FOLDING_COMBO: pDev->nFoldingMode = (BYTE)v; break;
    }
    return TRUE;
}

// Stores the reachable combos into the devmode and returns 1 at the first one without a selection.
// Combos read before that one have already been stored; a refusal does not take them back.
int CheckFinishingCombos(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    for (int id : {IDC_STAPLE_COMBO, IDC_PUNCH_COMBO, IDC_OUTTRAY_COMBO, IDC_OUTORDER_COMBO, IDC_FOLDING_COMBO}) {
        // An unreachable combo is passed over without being read, so its devmode field stays
        // untouched.
        if (!IsReachable(hDlg, id) || ReadComboField(hDlg, id, pDev))
            continue;
        Refuse(hDlg, id);
        return 1;
    }
    return 0;
}

static LRESULT OnFinishingKillActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    // The flag is static and outlives this call, so every path from here on must reach the line
    // that clears it; an early return in between would leave it set.
    s_bValidating = TRUE;
    LRESULT lResult = CheckFinishingCombos(hDlg, pCtx);
    if (!lResult && IsReachable(hDlg, IDC_DIVIDE_EDIT)) {
        WCHAR sz[16] = {0};
        GetDlgItemTextW(hDlg, IDC_DIVIDE_EDIT, sz, 16);
        // Text without leading digits, or none at all, gives 0. A minus sign wraps round: "-5"
        // becomes 4294967291 and fails the upper limit. Too large a number gives ULONG_MAX and
        // fails it as well.
        unsigned long v = wcstoul(sz, NULL, 10);
        LONG nMin = GetMinDivideFinish(), nMax = GetMaxDivideFinish();
        if (s_bValidating && (v < (unsigned long)nMin || v > (unsigned long)nMax)) {
            ShowMessageStrBox(hDlg, 1, 2, 50, MB_ICONEXCLAMATION, nMin, nMax);
            Refuse(hDlg, IDC_DIVIDE_EDIT);
            lResult = 1;
        } else {
            // Reached only for a number within the limits; a refused one leaves the devmode's
            // count as it was.
            pDev->nPageLoopNum = (SHORT)v;
        }
    }
    // Skipped after a refusal, since the page stays open and will be read again at the next
    // attempt to leave.
    if (!lResult && IsReachable(hDlg, IDC_PERFECTBIND_CHECK))
        pDev->bPerfectBinding = ButtonGetCheck(hDlg, IDC_PERFECTBIND_CHECK) == BST_CHECKED ? 1 : 0;
    s_bValidating = FALSE;
    // Set once more right before returning, because messages the dialog handled in the meantime
    // can overwrite DWLP_MSGRESULT. The nonzero return makes the dialog manager pass that value on
    // to the sheet; on success 0 is returned and the page may be left.
    if (lResult)
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    return lResult;
}

/***********************************************************************
 *  Text-clip diagnostic
 */
static void RunFinishingClipTest(HWND hDlg, int nMode)
{
    // The low word is the average character width of the system font, and two of the combo
    // allowances grow with it. For the 1132 combo it is first rounded down to an even number:
    // widths 8 and 9 both give 8 + 34 = 42.
    int nBase = LOWORD(GetDialogBaseUnits());
    ReportClipTestBanner(L"Finish Tab", TRUE);
    ClipTestDlgItem(hDlg, 1131, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 1132, L"EasySet Combo", (nBase & ~1) + 34, nMode);
    ClipTestDlgItem(hDlg, 1133, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1134, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1026, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, 1047, L"Staple Combo", 20, nMode);
    ClipTestDlgItem(hDlg, 1029, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, 1050, L"HolePunch Combo", 20, nMode);
    ClipTestDlgItem(hDlg, 1037, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, 1053, L"Folding Combo", nBase + 32, nMode);
    for (int id : {1780, 1781, 1044, 1182})
        ClipTestDlgItem(hDlg, id, CLIPKIND_CHECK, 0, nMode);
    for (int id : {1021, 1186, 1177})
        ClipTestDlgItem(hDlg, id, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 1179, L"OutputTray Combo", 20, nMode);
    ClipTestDlgItem(hDlg, 1142, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 1144, L"OutputOrder Combo", 20, nMode);
    ClipTestDlgItem(hDlg, 2117, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 2118, L"PaperArrangement Combo", 20, nMode);
    for (int id : {1183, 1055, 1230})
        ClipTestDlgItem(hDlg, id, CLIPKIND_CHECK, 0, nMode);
    for (int id : {1032, 1130, 1201})
        ClipTestDlgItem(hDlg, id, CLIPKIND_BUTTON, 0, nMode);
    // Closes the banner opened with TRUE at the top; the two calls share the same title and belong
    // together.
    ReportClipTestBanner(L"Finish Tab", FALSE);
}

static LRESULT OnFinishingNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case (UINT)UDN_DELTAPOS:
        return OnDivideSpin(hDlg, pCtx, (NMUPDOWN*)pHdr);
    case (UINT)PSN_SETACTIVE:
        OnFinishingSetActive(hDlg, pCtx);
        return 0;
    case (UINT)PSN_KILLACTIVE:
        return OnFinishingKillActive(hDlg, pCtx);
    // Nothing is stored here: the sheet sends PSN_KILLACTIVE to the active page before PSN_APPLY,
    // so the checked values are already in the devmode.
    case (UINT)PSN_APPLY:
        NotifyHostCallback(pCtx, 6);
        return 0;
    case (UINT)PSN_HELP: {
        // While the clip test is switched on, the Help button runs the diagnostic instead of
        // opening the help topic.
        int nMode = IsClipTestOn(0, GetCtxPrinterHandle(pCtx));
        if (nMode)
            RunFinishingClipTest(hDlg, nMode);
        else
            ShowHelp(hDlg, HELP_CONTEXT, FINISHING_HELP_TOPIC);
        return 0;
    }
    }
    return 0;
}

static LRESULT OnFinishingDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pItem)
        return 0;
    // Returning 1 tells the dialog manager that the item has been drawn.
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_STAPLE_COMBO:
    case IDC_PUNCH_COMBO:
    case IDC_OUTORDER_COMBO:
    case IDC_OUTTRAY_COMBO:
        DrawOptionComboItem(hDlg, pItem);
        return 1;
    case IDC_FOLDING_COMBO:
        DrawFoldingComboItem(pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(FINISHING_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    case IDC_ARRANGE_COMBO:
        DrawOwnerComboItem(pItem);
        return 1;
    }
    // Relies on the stop icon IDs from staple to tandem being one unbroken run: any ID placed
    // between them would be drawn as a stop icon. Perfect binding has its ID outside the run and
    // is tested by itself.
    if ((pItem->CtlID >= IDC_STOP_STAPLE && pItem->CtlID <= IDC_STOP_TANDEM) ||
        pItem->CtlID == IDC_STOP_PERFECTBIND)
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
    return 0;
}

/***********************************************************************
 *  Prc_DocFinishingProc_T2
 *
 * The Finishing page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocFinishingProc_T2(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The prologue sees every message first. When it returns nonzero, its result is final and the
    // switch below does not run.
    if (RunPagePrologue(FINISHING_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitFinishingPage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        // Controls can send commands before the context has been stored, so commands are dropped
        // until both the context and its devmode can be found.
        return pCtx && GetCtxOEMDev(pCtx) ? OnFinishingCommand(hDlg, pCtx, wParam) : 0;
    }
    case WM_NOTIFY:
        return OnFinishingNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnFinishingDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    // A combo with fixed-height owner-drawn items asks for its height while it is being created,
    // before WM_INITDIALOG, so the answer may use constants only and not the page context.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (!m)
            return 0;
        switch (m->CtlID) {
        case IDC_STAPLE_COMBO: case IDC_PUNCH_COMBO: case IDC_OUTORDER_COMBO: case IDC_OUTTRAY_COMBO:
        case IDC_ARRANGE_COMBO:
            m->itemHeight = 16;
            return 1;
        case IDC_FOLDING_COMBO:
            m->itemHeight = 32;
            return 1;
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hDlg, &ps);
        // The drawing function is optional. BeginPaint and EndPaint run either way, because they
        // mark the window as painted; without them Windows would keep sending WM_PAINT.
        if (DDProcs().DrawLogoImage) {
            RECT rc;
            GetClientRect(hDlg, &rc);
            DDProcs().DrawLogoImage(hdc, hDlg, &rc, 2);
        }
        EndPaint(hDlg, &ps);
        return 1;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kFinishingHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kFinishingHelpMap);
        return 0;
    case WM_DESTROY:
        // Undoes the subclassing and the tooltip window set up in InitFinishingPage, while the
        // page window and its combo still exist.
        UnsubclassComboSelTip(GetPageCtxFromWnd(hDlg), hDlg, IDC_FOLDING_COMBO);
        DetachPageToolWnd(hDlg);
        return 1;
    }
    return 0;
}
