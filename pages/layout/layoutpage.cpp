// The Layout page: its procedure, initialisation, the set-active and
// kill-active notifications, the enable rules, the owner-drawn items and the
// text-clip diagnostic of its controls.
#include "pages/layout/layout.h"
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

// Moves the page's settings between the OEMDEV and the dialog controls. WM_INITDIALOG stores the
// context and hides what the model lacks; PSN_SETACTIVE applies the constraints, then fills,
// selects and enables the controls; PSN_KILLACTIVE reads them back and derives the summary fields.
// The visible style set at initialisation is used again at kill-active to decide which controls
// must give an answer. Locking for users without the right to change settings comes after the
// enabling, because a later enable would undo it.
static const HELPIDMAP kLayoutHelpMap[] = {
    {1779, 2025}, {1025, 2020}, {1124, 2030}, {1296, 2010}, {1031, 2010}, {1289, 2040}, {1290, 2050},
    {1294, 2500}, {1035, 2500}, {1147, 2500}, {1065, 2060}, {1286, 2060}, {1230, 2555}, {1128, 2510},
    {1049, 2520}, {1046, 2520}, {1288, 2530}, {1052, 2532}, {1291, 2540}, {1212, 2542}, {1204, 2550},
    {1032, 9510}, {1112, 2010}, {1113, 2060}, {1125, 2030}, {2211, 2500}, {2212, 2540}, {2223, 2520},
    {2224, 2530}, {2279, 2050}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1130, 11000}, {1201, 9520},
    {1131, 9570}, {1132, 9570}, {1133, 9580}, {1134, 9590}, {1015, HELPID_NONE}, {1016, HELPID_NONE},
    {1199, HELPID_NONE}, {1069, HELPID_NONE}, {1135, HELPID_NONE}, {1074, HELPID_NONE}, {0, 0},
};

// Controls a user who may not change document settings sees disabled.
static const int kLayoutLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1779, 1025, 1065, 1286, 1230,
    1049, 1046, 1288, 1289, 1290, 1291, 1204, 1294, 1035, 1147, 1032,
};

// Callers run this after their own enabling steps: at the end of InitLayoutPage and
// UpdateLayoutEnables, and after notifications that OnLayoutNotify does not handle itself.
static void DisableLockList(HWND hDlg)
{
    for (int id : kLayoutLockList)
        EnableDlgItem(hDlg, id, FALSE);
}

static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

// Tells the property sheet that the page has changes to apply, and the EasySet state that the
// settings no longer match a named set.
void MarkLayoutChanged(HWND hDlg, PAGECTX* pCtx)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

// Two-sided value 3 counts as a driver booklet only if the model has BookletPrint; without it the
// binding controls stay usable and the summary keeps its plain values.
static BOOL IsDriverBooklet(const OEMDEV* pDev)
{
    return pDev->nDuplex == 3 && CapOn(&CAPSBLOCK::BookletPrint);
}

/***********************************************************************
 *  InitLayoutPage
 */
static void HideItems(HWND hDlg, std::initializer_list<int> ids)
{
    // Hiding clears WS_VISIBLE, the very style that IsHiddenItem tests when the page is left.
    for (int id : ids)
        ShowDlgItem(hDlg, id, FALSE);
}

static void InitLayoutPage(HWND hDlg, PAGECTX* pCtx)
{
    // Only WM_INITDIALOG brings the context in lParam; later messages ask GetPageCtxFromWnd for
    // it, so it is stored before the other steps.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, LAYOUT_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropLayout);
    // Each page keeps its own tooltip window: a second sheet must never use
    // a window that the first one's page destroyed.
    HWND hTool = AttachPageToolWnd(hDlg);
    // Holds the tooltip window of the page initialised last; the WM_DESTROY branch clears it only
    // if it is still that page's own.
    g_LayoutToolWnd = hTool;
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.

    if (!IsFullUISheet(pCtx))
        HideItems(hDlg, {IDC_SAVEBLANKPAPER, IDC_STOP_SAVEBLANKPAPER});
    if (!CapOn(&CAPSBLOCK::Engine2in1))
        HideItems(hDlg, {IDC_STOP_ENGINE2IN1, IDC_COMBINATION_CHECK, IDC_COMBINATION_COMBO});
    if (!CapOn(&CAPSBLOCK::Chapter))
        HideItems(hDlg, {IDC_CHAPTER_CHECK, IDC_CHAPTER_EDIT, IDC_CHAPTER_LABEL, IDC_STOP_CHAPTER});
    if (!CapOn(&CAPSBLOCK::AdhesiveBind))
        HideItems(hDlg, {IDC_ADHESIVEBIND, IDC_STOP_ADHESIVEBIND});
    // The second half repeats the condition under which FillDoubleSidesCombo leaves out the
    // booklet row, so the button does not outlive its choice.
    if (!CapOn(&CAPSBLOCK::BookletPrint) || (!IsFullUISheet(pCtx) && GetOSVersionCode() == 0))
        HideItems(hDlg, {IDC_BOOKLET_DETAILS});
    if (!CapOn(&CAPSBLOCK::BindingShift))
        HideItems(hDlg, {IDC_BINDSHIFT_CHECK, IDC_BINDSHIFT_BUTTON, IDC_STOP_BINDSHIFT});
    if (!CapOn(&CAPSBLOCK::ImageShift))
        HideItems(hDlg, {IDC_IMAGESHIFT_CHECK, IDC_IMAGESHIFT_BUTTON, IDC_STOP_IMAGESHIFT});
    if (!CapOn(&CAPSBLOCK::PrintPosition))
        HideItems(hDlg, {IDC_PRINTPOSITION_BUTTON});

    // Comes last, so that no step of the initialisation can enable a locked control again.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

/***********************************************************************
 *  UpdateLayoutEnables
 */
void UpdateLayoutEnables(HWND hDlg, PAGECTX* pCtx)
{
    // Derives the enabled state from the stored settings, not from the check boxes, so a changed
    // check box must reach the OEMDEV before this is called.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    EnableDlgItem(hDlg, IDC_NUP_DETAILS, pDev->bNup != 0);
    EnableDlgItem(hDlg, IDC_NUP_COMBO, pDev->bNup != 0);
    BOOL bBooklet = IsDriverBooklet(pDev);
    // A driver booklet fixes the binding, so the binding controls are disabled while the booklet
    // details button becomes usable, and the other way round.
    for (int id : {IDC_BINDSHIFT_CHECK, IDC_BINDINGEDGE_COMBO, IDC_BINDSHIFT_BUTTON, IDC_BINDINGEDGE_LABEL})
        EnableDlgItem(hDlg, id, !bBooklet);
    EnableDlgItem(hDlg, IDC_BOOKLET_DETAILS, bBooklet);
    EnableDlgItem(hDlg, IDC_COMBINATION_COMBO, pDev->bLayout != 0);
    // Overrides what the loop above set for this button, which needs the binding shift switched on
    // as well as no booklet. With bBinding 1 and a booklet it stays disabled.
    EnableDlgItem(hDlg, IDC_BINDSHIFT_BUTTON, pDev->bBinding && !bBooklet);
    EnableDlgItem(hDlg, IDC_IMAGESHIFT_BUTTON, pDev->bImgShift != 0);
    EnableDlgItem(hDlg, IDC_CHAPTER_EDIT, pDev->bChapterMode != 0);
    EnableDlgItem(hDlg, IDC_CHAPTER_LABEL, pDev->bChapterMode != 0);
    EnablePrinterInfoButton(hDlg, pCtx);
    // The enables above know nothing of the user's rights, so the lock list is applied after them.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

/***********************************************************************
 *  OnLayoutSetActive
 */
void OnLayoutSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    // An lParam of 1 says that wParam is a window handle, here the tab control. The message is
    // posted, so the focus moves after the sheet has finished its own activation.
    PostMessageW(hSheet, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), 1);
    // Runs before anything is shown: the hint below and the lists further down must reflect the
    // settings after the constraints.
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, LAYOUT_PAGE_ID);

    int (*const rules[])(const PAGECTX*) = {DMCheckPoster,        DMCheckBooklet,         CtxDMCheckBindEdge,
                                            CtxDMCheckNupCode,    CtxDMCheckPageLayout,   CtxDMCheckBookletOrder,
                                            CtxDMCheckLayoutMode};
    // The loop does not stop at the first hit: each rule is run, and a nonzero result marks the
    // page as changed.
    for (auto rule : rules)
        if (rule(pCtx))
            MarkLayoutChanged(hDlg, pCtx);

    // The lists are rebuilt at each activation because their rows depend on settings such as
    // orientation, which can have changed since the last visit. They must be filled before the
    // Select calls, which search the rows present.
    FillNupCombo(hDlg, pCtx);
    FillCombinationCombo(hDlg, pCtx);
    FillDoubleSidesCombo(hDlg, pCtx);
    FillBindingEdgeCombo(hDlg, pCtx);
    EditLimitText(hDlg, IDC_CHAPTER_EDIT, CHAPTER_TEXT_MAX);

    ButtonSetCheck(hDlg, IDC_NUP_CHECK, pDev->bNup ? BST_CHECKED : BST_UNCHECKED);
    SelectNupCombo(hDlg, pCtx);
    ButtonSetCheck(hDlg, IDC_COMBINATION_CHECK, pDev->bLayout);
    SelectCombinationCombo(hDlg, pCtx);
    SelectDoubleSidesCombo(hDlg, pCtx);
    ButtonSetCheck(hDlg, IDC_ADHESIVEBIND, pDev->bMusenToji);
    // Can write nBinding when the stored edge is not offered, so it belongs after
    // FillBindingEdgeCombo.
    SelectBindingEdgeCombo(hDlg, pCtx);
    ButtonSetCheck(hDlg, IDC_BINDSHIFT_CHECK, pDev->bBinding ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_ROTATE180, pDev->bRotate180 ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_SAVEBLANKPAPER, pDev->bStopBlankPaper ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_IMAGESHIFT_CHECK, pDev->bImgShift ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_CHAPTER_CHECK, pDev->bChapterMode ? BST_CHECKED : BST_UNCHECKED);
    char szChapter[CHAPTER_TEXT_MAX + 1];
    // Copies at most CHAPTER_TEXT_MAX bytes and ends the text with a zero, even when the field
    // holds more.
    lstrcpynA(szChapter, pDev->szChapterPage, sizeof(szChapter));
    SetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szChapter);

    UpdateLayoutEnables(hDlg, pCtx);
}

/***********************************************************************
 *  OnLayoutKillActive
 *
 * Every control is read back in a fixed order; the first refusal keeps the
 * page with the focus on its control. A list that the model does not show
 * is not asked for a selection: nobody could give it one.
 */
static int ReadCheckInto(HWND hDlg, int nId, BYTE* pField)
{
    *pField = ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
    // Unlike the Read functions for the lists, this cannot refuse, so OnLayoutKillActive ignores
    // the result.
    return 1;
}

// The control's own visible style: hidden at initialisation for the model.
static BOOL IsHiddenItem(HWND hDlg, int nId)
{
    HWND h = GetDlgItem(hDlg, nId);
    // A missing control counts as hidden. IsWindowVisible would not do here, since it also reports
    // FALSE whenever a parent window is hidden.
    return !h || !(GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE);
}

// A list the user can choose from: shown and enabled. A disabled list
// (N-up off) keeps its field as it is.
static BOOL IsAskableList(HWND hDlg, int nId)
{
    return !IsHiddenItem(hDlg, nId) && IsWindowEnabled(GetDlgItem(hDlg, nId));
}

static LRESULT OnLayoutKillActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    int nFail = 0;
    // The order of the chain decides which control gets the focus when several would refuse.
    // ReadNupCombo runs even for a disabled list and merely has its refusal ignored, while the
    // combination controls are not read at all when they cannot be used. The two-sided and binding
    // edge lists must give an answer in every case.
    if (!ReadNupCheck(hDlg, pCtx, FALSE))
        nFail = IDC_NUP_CHECK;
    else if (!ReadNupCombo(hDlg, pCtx) && IsAskableList(hDlg, IDC_NUP_COMBO))
        nFail = IDC_NUP_COMBO;
    else if (!IsHiddenItem(hDlg, IDC_COMBINATION_CHECK) && !ReadCombinationCheck(hDlg, pCtx))
        nFail = IDC_COMBINATION_CHECK;
    else if (IsAskableList(hDlg, IDC_COMBINATION_COMBO) && !ReadCombinationCombo(hDlg, pCtx))
        nFail = IDC_COMBINATION_COMBO;
    else if (!ReadDoubleSidesCombo(hDlg, pCtx))
        nFail = IDC_DOUBLESIDES_COMBO;
    else if (!ReadBindingEdgeCombo(hDlg, pCtx))
        nFail = IDC_BINDINGEDGE_COMBO;
    // Hidden check boxes are read too. They still hold the state set at activation, so leaving the
    // page does not switch off a setting the user cannot see.
    if (!nFail) {
        ReadCheckInto(hDlg, IDC_BINDSHIFT_CHECK, &pDev->bBinding);
        ReadCheckInto(hDlg, IDC_ROTATE180, &pDev->bRotate180);
        ReadCheckInto(hDlg, IDC_SAVEBLANKPAPER, &pDev->bStopBlankPaper);
        ReadCheckInto(hDlg, IDC_CHAPTER_CHECK, &pDev->bChapterMode);
        ReadCheckInto(hDlg, IDC_IMAGESHIFT_CHECK, &pDev->bImgShift);
        // Comes after bChapterMode has been stored, so the chapter check runs against the current
        // state of its box.
        if (!CheckChapterPages(hDlg, pCtx))
            nFail = IDC_CHAPTER_EDIT;
    }
    if (nFail) {
        DlgSetFocusCtrl(hDlg, nFail);
        // For PSN_KILLACTIVE a message result of TRUE keeps the page active. The sheet takes it
        // from DWLP_MSGRESULT, and the procedure must itself return nonzero for that value to
        // count.
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    }

    // The whole chapter text, up to its 160 bytes, cut on a character boundary.
    char szChapter[CHAPTER_TEXT_MAX * 2 + 2] = {0};
    // The buffer has room for two bytes per character, as double-byte code pages need; the cut to
    // the byte limit follows as a separate step.
    GetDlgItemTextA(hDlg, IDC_CHAPTER_EDIT, szChapter, sizeof(szChapter));
    CutAnsiTextToBytes(szChapter, CHAPTER_TEXT_MAX, CP_ACP);
    // Clears the rest of the field, so no bytes of a longer earlier text remain behind the new
    // one.
    ZeroMemory(pDev->szChapterPage, sizeof(pDev->szChapterPage));
    lstrcpynA(pDev->szChapterPage, szChapter, sizeof(pDev->szChapterPage));

    // The layout summary the job reads.
    BOOL bPoster = pDev->nNup >= 7 && pDev->nNup <= 9;
    // Plain values first; the branches below replace them where N-up, booklet or poster applies.
    // With version code 0 the booklet and poster branches are skipped, so those layouts keep these
    // values.
    pDev->bNupBorder = 0;
    pDev->byNupPages = 1;
    pDev->byBookletOrder = 1;
    pDev->bPosterBorder = 0;
    // Posters are excluded because their border is set further down with another value. For nNup 2
    // with bNupBorder_ui set, bNupBorder becomes 1.
    if (pDev->bNup && pDev->nNup != 0 && !bPoster)
        pDev->bNupBorder = pDev->bNupBorder_ui ? 1 : 0;
    if (GetOSVersionCode() >= 1) {
        if (IsDriverBooklet(pDev)) {
            pDev->byBookletOrder = pDev->nBookletOrder;
            pDev->byNupPages = 0;
            pDev->bNupBorder = pDev->bBookletBorder ? 1 : 0;
        } else {
            pDev->byNupPages = 1;
            pDev->byBookletOrder = 1;
        }
        // Stands after the booklet branch, so a poster decides bNupBorder if both apply. With nNup
        // 8 and a nonzero margin line, bPosterBorder becomes 1 and bNupBorder 2; with a margin
        // line of 0 both are 0.
        if (pDev->bNup && bPoster) {
            pDev->bPosterBorder = pDev->nPosterMarginLine ? 1 : 0;
            pDev->bNupBorder = pDev->nPosterMarginLine ? 2 : 0;
        }
    }
    // Zero leaves the message unanswered, and the sheet's default then lets the page change go
    // ahead.
    return 0;
}

/***********************************************************************
 *  ClipTestLayoutPage
 */
static int ClipTestLayoutPage(HWND hDlg, HANDLE hPrinter)
{
    // The result tells PSN_HELP what happened: 0 means the test is off and help should open, 1
    // means the test ran in its place.
    int nMode = IsClipTestOn(0, hPrinter);
    if (!nMode)
        return 0;
    // The low word is the average character width of the system font, from which the widths passed
    // for the lists are built. For 8 that makes 40 for the picture lists and 42 for the EasySet
    // list; the integer division rounds an odd width down, so 9 also gives 42 there.
    int nBase = LOWORD(GetDialogBaseUnits());
    int nList = nBase + 32;
    ReportClipTestBanner(L"Layout Tab", TRUE);
    ClipTestDlgItem(hDlg, 1131, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 1132, L"EasySet Combo", (nBase / 2) * 2 + 34, nMode);
    ClipTestDlgItem(hDlg, 1133, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1134, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_NUP_CHECK, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, IDC_NUP_COMBO, L"Nup Combo", nList, nMode);
    ClipTestDlgItem(hDlg, IDC_NUP_DETAILS, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_COMBINATION_CHECK, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, IDC_COMBINATION_COMBO, L"Combination Combo", nList, nMode);
    for (int id : {IDC_ROTATE180, IDC_SAVEBLANKPAPER, IDC_CHAPTER_CHECK})
        ClipTestDlgItem(hDlg, id, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_CHAPTER_LABEL, CLIPKIND_STATIC, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_DOUBLESIDES_LABEL, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, IDC_DOUBLESIDES_COMBO, L"DoubleSides Combo", nList, nMode);
    ClipTestDlgItem(hDlg, IDC_BOOKLET_DETAILS, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_BINDINGEDGE_LABEL, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, IDC_BINDINGEDGE_COMBO, L"BindingEdge Combo", nList, nMode);
    ClipTestDlgItem(hDlg, IDC_BINDSHIFT_CHECK, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_BINDSHIFT_BUTTON, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, IDC_IMAGESHIFT_CHECK, CLIPKIND_CHECK, 0, nMode);
    for (int id : {IDC_IMAGESHIFT_BUTTON, IDC_PRINTPOSITION_BUTTON, IDC_DEFAULT, 1130, 1201})
        ClipTestDlgItem(hDlg, id, CLIPKIND_BUTTON, 0, nMode);
    ReportClipTestBanner(L"Layout Tab", FALSE);
    return 1;
}

static LRESULT OnLayoutNotify(HWND hDlg, NMHDR* pHdr)
{
    // Notifications can arrive before the context is stored; they are then left to default
    // handling.
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnLayoutSetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        return OnLayoutKillActive(hDlg, pCtx);
    case PSN_APPLY:
        // Nothing is read here: the sheet sends PSN_KILLACTIVE to the active page before
        // PSN_APPLY, so the controls are already in the OEMDEV and only the host needs to be told.
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP:
        if (!ClipTestLayoutPage(hDlg, GetCtxPrinterHandle(pCtx)))
            ShowHelp(hDlg, HELP_CONTEXT, 2000);
        return 0;
    }
    // Reached by notifications without a case above; it restores the lock in case a control was
    // enabled meanwhile.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
    return 0;
}

static LRESULT OnLayoutDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    // The drawers need the page's settings, so without them the item is reported as not drawn.
    if (!pItem || !GetCtxOEMDev(pCtx))
        return 0;
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(LAYOUT_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    case IDC_NUP_COMBO:
        DrawNupItem(hDlg, pItem);
        return 1;
    case IDC_COMBINATION_COMBO:
        DrawCombinationItem(hDlg, pItem);
        return 1;
    case IDC_BINDINGEDGE_COMBO:
        DrawBindingEdgeItem(hDlg, pItem);
        return 1;
    case IDC_DOUBLESIDES_COMBO:
        DrawDoubleSidesItem(hDlg, pItem);
        return 1;
    // The stop icons share one drawer, which tells them apart by the control id.
    case IDC_STOP_COMBINATION: case IDC_STOP_DOUBLESIDES: case IDC_STOP_NUPDETAILS: case IDC_STOP_ADHESIVEBIND:
    case IDC_STOP_ENGINE2IN1: case IDC_STOP_CHAPTER: case IDC_STOP_IMAGESHIFT: case IDC_STOP_BINDINGEDGE:
    case IDC_STOP_BINDSHIFT: case IDC_STOP_SAVEBLANKPAPER:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    }
    return 0;
}

int DrawLayoutPageLogo(HWND hDlg)
{
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even when no logo function is available; they validate the
    // update region, without which WM_PAINT would keep coming.
    HDC hdc = BeginPaint(hDlg, &ps);
    if (DDProcs().DrawLogoImage) {
        RECT rc;
        GetClientRect(hDlg, &rc);
        DDProcs().DrawLogoImage(hdc, hDlg, &rc, 2);
    }
    EndPaint(hDlg, &ps);
    // Nonzero tells the dialog manager that the painting is done.
    return 1;
}

/***********************************************************************
 *  Prc_DocPaper2Proc
 *
 * The Layout page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocPaper2Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // During WM_INITDIALOG the window does not hold the context yet, so it is taken from lParam.
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    INT_PTR lHook = 0;
    // The shared prologue sees each message first and can answer it by itself; its result then
    // goes back unchanged and the switch is not reached.
    if (RunPagePrologue(LAYOUT_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitLayoutPage(hDlg, pCtx);
        // Zero tells the dialog manager not to set the default focus.
        return 0;
    case WM_COMMAND:
        return OnLayoutCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnLayoutNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnLayoutDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        // Owner-drawn combo boxes ask for their height while the dialog is being created, before
        // WM_INITDIALOG, so this answer relies on control ids alone. The height matches
        // LIST_ITEM_HEIGHT, which the Fill functions set again.
        if (m && m->CtlType == ODT_COMBOBOX &&
            (m->CtlID == IDC_NUP_COMBO || m->CtlID == IDC_BINDINGEDGE_COMBO || m->CtlID == IDC_COMBINATION_COMBO ||
             m->CtlID == IDC_DOUBLESIDES_COMBO)) {
            m->itemHeight = 32;
            return 1;
        }
        return 0;
    }
    case WM_PAINT:
        return DrawLayoutPageLogo(hDlg);
    case WM_HELP:
        // The map pairs a control id with a help topic id and ends with a pair of zeros.
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kLayoutHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kLayoutHelpMap);
        return 0;
    case WM_DESTROY:
        // Another sheet may have opened its page since and replaced the global, so it is cleared
        // only if it still names this page's window. The comparison needs GetPageToolWnd and so
        // must come before the window is detached.
        if (g_LayoutToolWnd && g_LayoutToolWnd == GetPageToolWnd(hDlg))
            g_LayoutToolWnd = NULL;
        DetachPageToolWnd(hDlg);
        return 0;
    }
    (void)pCtx;
    return 0;
}
