// The Cover page: its procedure, how the lists are filled and the controls
// shown from the sheet's private devmode, the enable rules, the owner-drawn
// items with their pictures, and the page's text-clip report.
#include "pages/cover/cover.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

#include <limits.h>

// Control id to help id; -1 no help.
static const HELPIDMAP kCoverHelpMap[] = {
    {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1069, HELPID_NONE}, {1135, HELPID_NONE},
    {1074, HELPID_NONE}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1131, 9570}, {1132, 9570}, {1133, 9580},
    {1134, 9590}, {1148, 3010}, {1217, 3010}, {1305, 3010}, {1308, 3020}, {1151, 3020}, {1311, 3020},
    {1150, 3030}, {1152, 3030}, {1314, 3030}, {1315, 3040}, {1153, 3040}, {1316, 3040}, {1149, 3050},
    {1158, 3050}, {1317, 3050}, {1156, 3060}, {1160, 3060}, {1327, 3060}, {1214, 3070}, {1154, 3070},
    {1320, 3070}, {1321, 3080}, {1155, 3080}, {1322, 3080}, {1201, 9520}, {1032, 9510}, {0, 0},
};
// Topic opened by the sheet's Help button, unless the text-clip test is on.
constexpr DWORD COVER_HELP_TOPIC = 3000;

// Controls a user who may not change document settings sees disabled (the
// four check boxes stay as they are).
static const int kCoverLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1305, 1308, 1311, 1314,
    1315, 1316, 1317, 1156, 1327, 1320, 1321, 1322, 1032,
};

// The OHP group, hidden on a model without transparency interleave.
static const int kOHPGroup[] = {
    IDC_STOP_OHPINT, IDC_OHPINT, IDC_OHPINT_LABEL, IDC_OHPINT_COMBO, IDC_STOP_OHPTRAY, IDC_OHPTRAY_LABEL,
    IDC_OHPTRAY_COMBO,
};

static const CAPSBLOCK* Caps(void) { return g_CapsBlock; }
// Without a capability block every switch reads as off. A TRUE result therefore also proves that
// g_CapsBlock is not null, which FillCoverLists relies on when it reads the OHP lists.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

// Only ever disables, so it has to run after any code that enables controls by their check boxes.
static void DisableLockList(HWND hDlg)
{
    for (int id : kCoverLockList)
        EnableDlgItem(hDlg, id, FALSE);
}

/***********************************************************************
 *  InitCoverPage
 */
static void InitCoverPage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, COVER_PAGE_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, COVER_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropCoverPage);
    // Each page keeps its own tooltip window: a second sheet must never use
    // a window that the first one's page destroyed.
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.

    if (!CapOn(&CAPSBLOCK::OHP_Interleave)) {
        // The group is only hidden here; FillCoverLists and OnCoverSetActive test the same switch
        // and leave its combos unfilled and its settings unshown.
        for (int id : kOHPGroup)
            ShowDlgItem(hDlg, id, FALSE);
    } else if (!CapOn(&CAPSBLOCK::OHP_Interleave_op)) {
        // No choice of interleaved sheets: the tray row takes the mode row's place.
        RECT rcMode = {0}, rc = {0};
        GetDlgItemRectInDlg(hDlg, IDC_OHPINT_COMBO, &rcMode);
        const int kMoved[] = {IDC_STOP_OHPTRAY, IDC_OHPTRAY_LABEL, IDC_OHPTRAY_COMBO};
        // Looks for the smallest distance from the mode combo's top to the three tray controls.
        // With the combo at 200 and the controls at 226, 228 and 230, d is 26.
        LONG d = LONG_MAX;
        for (int id : kMoved) {
            rc = rcMode;
            GetDlgItemRectInDlg(hDlg, id, &rc);
            if (rc.top - rcMode.top < d)
                d = rc.top - rcMode.top;
        }
        // All three move up by the same d, so the highest one lands on the mode combo's top and
        // their offsets to each other stay: 226, 228 and 230 become 200, 202 and 204.
        for (int id : kMoved) {
            GetDlgItemRectInDlg(hDlg, id, &rc);
            HWND h = GetDlgItem(hDlg, id);
            if (h && d != LONG_MAX)
                SetWindowPos(h, NULL, rc.left, rc.top - d, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
        }
        ShowDlgItem(hDlg, IDC_OHPINT_LABEL, FALSE);
        ShowDlgItem(hDlg, IDC_OHPINT_COMBO, FALSE);
    }
    // The lock is applied at once, and again at the end of UpdateCoverPageEnables, which would
    // otherwise undo it.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

/***********************************************************************
 *  Fill routines
 *
 * The item data of every item is its option row.
 */
static void AddRowItem(HWND hDlg, int nId, const OPTROWHDR* pRow, const WCHAR* pszText, int nHeight)
{
    // The combo keeps the row's address, not a copy, so the option tables must live as long as the
    // items do. DrawCoverComboItem reads that address as an OPTTBLREC: any other row type added
    // here must have its header first and its text at the same offset.
    int i = ComboAddString(hDlg, nId, 0, pszText);
    // A negative index is CB_ERR or CB_ERRSPACE; the row is then left out, and the rest of the
    // list is still filled.
    if (i < 0)
        return;
    ComboSetItemData(hDlg, nId, i, (LPARAM)pRow);
    // A height of 0 leaves the item at the height it already has.
    if (nHeight)
        SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, i, nHeight);
}

static void ResetModeCombo(HWND hDlg, int nId)
{
    ComboResetContent(hDlg, nId);
    // Index -1 addresses the selection field, which has its own height apart from the list items;
    // it too must be 32 high to hold the picture.
    SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, (WPARAM)-1, 32);
}

// The table ends at the first row with an empty keyword, and a null table leaves the combo empty.
// Of cover rows valued 0 to 3, a plug-in sheet gets only 0 and 1. A devmode that still holds a
// dropped value is corrected by ShowCoverSetting, which takes the first row offered.
static void FillModeCombo(HWND hDlg, int nId, const OPTTBLREC* pTable, BOOL bPlugIn, BOOL bSeparator)
{
    ResetModeCombo(hDlg, nId);
    for (const OPTTBLREC* p = pTable; p && p->hdr.szKeyword[0]; p++) {
        // A plug-in sheet offers neither printed covers nor a separator per job.
        if (bPlugIn && !bSeparator && (p->hdr.dwValue == 2 || p->hdr.dwValue == 3))
            continue;
        if (bPlugIn && bSeparator && p->hdr.dwValue == 1)
            continue;
        AddRowItem(hDlg, nId, &p->hdr, p->szText, 32);
    }
}

static void FillTrayCombo(HWND hDlg, int nId, const OPTTBLREC* pList)
{
    ComboResetContent(hDlg, nId);
    for (const OPTTBLREC* p = pList; p && p->hdr.szKeyword[0]; p++)
        AddRowItem(hDlg, nId, &p->hdr, p->szText, 0);
}

// Runs at every activation, so each combo is emptied before it is filled. The devmode is used
// without a null check; OnCoverSetActive has already returned if there is none.
static void FillCoverLists(HWND hDlg, PAGECTX* pCtx)
{
    const CAPSBLOCK* c = Caps();
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BOOL bPlugIn = !IsFullUISheet(pCtx);
    // The capability switch picks between two tables for the front cover, and likewise for the
    // back cover below; the plug-in filter then works on the table picked.
    FillModeCombo(hDlg, IDC_FRONTCOVER_COMBO, CapOn(&CAPSBLOCK::FCoverPrint) ? g_OptFrontCover_op : g_OptFrontCover_op2,
                  bPlugIn, FALSE);
    FillTrayCombo(hDlg, IDC_FCOVERTRAY_COMBO, c ? c->FCoverTrayList : NULL);
    FillModeCombo(hDlg, IDC_BACKCOVER_COMBO, CapOn(&CAPSBLOCK::BCoverPrint) ? g_OptBackCover_op : g_OptBackCover_op2,
                  bPlugIn, FALSE);
    FillTrayCombo(hDlg, IDC_BCOVERTRAY_COMBO, c ? c->BCoverTrayList : NULL);
    FillModeCombo(hDlg, IDC_SEPARATEPAGE_COMBO, g_OptSeparatePage_op, bPlugIn, TRUE);
    FillTrayCombo(hDlg, IDC_SPAGETRAY_COMBO, c ? c->SeparatePageTrayList : NULL);
    // Past this return the capability block is known to exist, so c is read without another test.
    if (!CapOn(&CAPSBLOCK::OHP_Interleave))
        return;
    ResetModeCombo(hDlg, IDC_OHPINT_COMBO);
    if (c->OHP_InterleaveList) {
        for (const OPTROW272* p = c->OHP_InterleaveList; p->hdr.szKeyword[0]; p++)
            AddRowItem(hDlg, IDC_OHPINT_COMBO, &p->hdr, p->szText, 32);
        if (bPlugIn) {
            EnableDlgItem(hDlg, IDC_OHPINT_COMBO, TRUE);
            // Sheets of an uncollated job cannot be interleaved one by one.
            if (pDev->nCopies > 1 && !pDev->bCollate) {
                // With 3 copies and no collating, for example, interleaving is cleared in the
                // devmode itself. ShowCoverSetting then unchecks the box, UpdateCoverPageEnables
                // keeps the combos disabled, and OnCoverSetActive sees the difference and marks
                // the sheet changed.
                pDev->bOHP = 0;
                EnableDlgItem(hDlg, IDC_OHPINT_COMBO, FALSE);
            }
        }
    }
    FillTrayCombo(hDlg, IDC_OHPTRAY_COMBO, c->OHPIntTrayList);
}

/***********************************************************************
 *  UpdateCoverPageEnables
 */
void UpdateCoverPageEnables(HWND hDlg, PAGECTX* pCtx)
{
    BOOL bFront = ButtonGetCheck(hDlg, IDC_FRONTCOVER) == BST_CHECKED;
    EnableDlgItem(hDlg, IDC_FRONTCOVER_COMBO, bFront);
    EnableDlgItem(hDlg, IDC_FCOVERTRAY_COMBO, bFront);
    HWND hBack = GetDlgItem(hDlg, IDC_BACKCOVER);
    // A back cover box that is checked but disabled counts as off, so its two combos are disabled
    // along with it.
    BOOL bBack = hBack && IsWindowEnabled(hBack) && ButtonGetCheck(hDlg, IDC_BACKCOVER) == BST_CHECKED;
    EnableDlgItem(hDlg, IDC_BACKCOVER_COMBO, bBack);
    EnableDlgItem(hDlg, IDC_BCOVERTRAY_COMBO, bBack);
    BOOL bSep = ButtonGetCheck(hDlg, IDC_SEPARATEPAGE) == BST_CHECKED;
    EnableDlgItem(hDlg, IDC_SEPARATEPAGE_COMBO, bSep);
    EnableDlgItem(hDlg, IDC_SPAGETRAY_COMBO, bSep);
    // Whether interleaving is possible is worked out by the constraint
    // check of a plug-in sheet; the full interface keeps the box as it is.
    if (CapOn(&CAPSBLOCK::OHPPrint) && !IsFullUISheet(pCtx))
        EnableDlgItem(hDlg, IDC_OHPINT, g_OHPInterleaveAvail != 0);
    BOOL bOHP = ButtonGetCheck(hDlg, IDC_OHPINT) == BST_CHECKED;
    // Without this switch InitCoverPage has hidden the mode combo, so its enabled state does not
    // matter.
    if (CapOn(&CAPSBLOCK::OHP_Interleave_op))
        EnableDlgItem(hDlg, IDC_OHPINT_COMBO, bOHP);
    EnableDlgItem(hDlg, IDC_OHPTRAY_COMBO, bOHP);
    EnablePrinterInfoButton(hDlg, pCtx);
    // Must come last: the rules above enable combos by their check boxes, and a user without the
    // right to change settings would get those back.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

/***********************************************************************
 *  OnCoverSetActive
 */
static void OnCoverSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    // Posted rather than sent, so that the focus moves to the tab only after this notification has
    // been handled. The final 1 says that wParam is a window handle.
    PostMessageW(hSheet, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), 1);
    // Interleaving may be switched off here (an uncollated job, or the
    // checker's state tips); that is a change like any other.
    BYTE bOHPBefore = pDev->bOHP;
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, COVER_PAGE_ID);

    // Comes after the constraint pass, so the copies and collate values it tests are those the
    // pass has left.
    FillCoverLists(hDlg, pCtx);
    BOOL bOHP = CapOn(&CAPSBLOCK::OHP_Interleave);
    // A value a list does not offer is corrected in passing: the devmode
    // then holds what the page shows, and is no change of the user's.
    for (const COVERSETTING& s : g_CoverSettings) {
        // On a model without interleaving the OHP combos were never filled, so their settings are
        // passed over and keep their devmode values.
        BOOL bOHPSetting = s.nCtlId == IDC_OHPINT || s.nCtlId == IDC_OHPINT_COMBO || s.nCtlId == IDC_OHPTRAY_COMBO;
        if (!bOHPSetting || bOHP)
            ShowCoverSetting(hDlg, pDev, &s);
    }
    // Only a switch from on to off counts: 1 before and 0 now marks the sheet, while a tray
    // corrected in the loop above does not.
    if (bOHPBefore && !pDev->bOHP)
        MarkCoverChanged(hDlg, pCtx);
    // A nonzero answer from the poster or the booklet check counts as a change of the sheet too.
    if (DMCheckPoster(pCtx))
        MarkCoverChanged(hDlg, pCtx);
    if (DMCheckBooklet(pCtx))
        MarkCoverChanged(hDlg, pCtx);
    UpdateCoverPageEnables(hDlg, pCtx);
}

/***********************************************************************
 *  RunCoverClipTest
 *
 * The text-clip report of the page's texts, in the order a reader meets them.
 */
static void RunCoverClipTest(HWND hDlg, int nMode)
{
    // The low word is the average character width of the system font, so the margins grow with it:
    // a width of 8 gives 40 for the mode combos and 42 for the EasySet combo.
    int nBase = LOWORD(GetDialogBaseUnits());
    int nMode32 = nBase + 32;
    struct ITEM {
        int nId;
        int nKind;              // 0 a combo's items
        const WCHAR* pszLabel;
        int nMargin;
    } const kItems[] = {
        {1131, CLIPKIND_STATIC, NULL, 0},
        {1132, 0, L"EasySet Combo", (nBase & ~1) + 34},
        {1133, CLIPKIND_BUTTON, NULL, 0},
        {1134, CLIPKIND_BUTTON, NULL, 0},
        {1148, CLIPKIND_CHECK, NULL, 0},
        {1305, 0, L"FrontCover Combo", nMode32},
        {1308, CLIPKIND_STATIC, NULL, 0},
        {1311, 0, L"FCoverTray Combo", 20},
        {1150, CLIPKIND_CHECK, NULL, 0},
        {1314, 0, L"BackCover Combo", nMode32},
        {1315, CLIPKIND_STATIC, NULL, 0},
        {1316, 0, L"BCoverTray Combo", 20},
        {1149, CLIPKIND_CHECK, NULL, 0},
        {1317, 0, L"SeparatePage Combo", nMode32},
        {1156, CLIPKIND_STATIC, NULL, 0},
        {1327, 0, L"SeparatePageTray Combo", 20},
        {1214, CLIPKIND_CHECK, NULL, 0},
        {1320, 0, L"OHP_Interleave Combo", nMode32},
        {1321, CLIPKIND_STATIC, NULL, 0},
        {1322, 0, L"OHPIntTray Combo", 20},
        {1032, CLIPKIND_BUTTON, NULL, 0},
        {1130, CLIPKIND_BUTTON, NULL, 0},
        {1201, CLIPKIND_BUTTON, NULL, 0},
    };
    ReportClipTestBanner(L"Cover Page Tab", TRUE);
    for (const ITEM& it : kItems) {
        // Kind 0 is kept for combos, whose items are tested one by one with the label and margin;
        // the other kinds test the control's single text.
        if (it.nKind)
            ClipTestDlgItem(hDlg, it.nId, it.nKind, 0, nMode);
        else
            ClipTestComboItems(hDlg, it.nId, it.pszLabel, it.nMargin, nMode);
    }
    ReportClipTestBanner(L"Cover Page Tab", FALSE);
}

static LRESULT OnCoverNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    // Returning 0 accepts the activation; for PSN_APPLY below, 0 likewise lets the sheet go on
    // applying.
    case PSN_SETACTIVE:
        OnCoverSetActive(hDlg, pCtx);
        return 0;
    case PSN_APPLY:
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP: {
        // While the text-clip test is on, the Help button runs the report in place of opening
        // help, and the mode found is passed on to each test.
        int nMode = IsClipTestOn(0, GetCtxPrinterHandle(pCtx));
        if (nMode)
            RunCoverClipTest(hDlg, nMode);
        else
            ShowHelp(hDlg, HELP_CONTEXT, COVER_HELP_TOPIC);
        return 0;
    }
    }
    return 0;
}

/***********************************************************************
 *  Owner-drawn items
 *
 * Every combo of the page draws its items in one frame: the focus
 * rectangle alone for an empty combo; background, picture and the row's
 * text for a whole item or a selection change; the focus rectangle.
 */
enum COVERPICTURE { PIC_ROW, PIC_COVER, PIC_SEPARATOR, PIC_OHP };

// Turns a row's value into the position of its picture in the strip. Several values may share a
// picture: cover values 1 and 4 both give index 1, and value 2 gives index 3. A value above 5
// falls back to index 0, which keeps the lookup inside the six-entry tables. For PIC_ROW the
// result is not used.
static int StripIndex(COVERPICTURE kind, DWORD dwValue)
{
    static const BYTE kCover[6] = {0, 1, 3, 4, 1, 2};
    static const BYTE kSeparator[6] = {0, 1, 2, 4, 0, 0};
    static const BYTE kOHP[6] = {0, 1, 2, 0, 0, 0};
    if (dwValue > 5)
        return 0;
    return kind == PIC_COVER ? kCover[dwValue] : kind == PIC_SEPARATOR ? kSeparator[dwValue] : kOHP[dwValue];
}

static void DrawCoverComboItem(const DRAWITEMSTRUCT* pItem, COVERPICTURE kind, int nImage, int nMask,
                               BOOL bFocusFromState)
{
    // Windows sends item -1 for a combo that has no items or no selection; there is no row to read
    // then.
    BOOL bEmpty = (int)pItem->itemID == -1;
    if (bEmpty) {
        // An empty or unchosen selection field keeps the combo's own
        // (enabled or greyed) background; the focus shows only when it has it.
        FillItemBackground(pItem, 0);
        if ((pItem->itemAction & ODA_FOCUS) || GetFocus() == pItem->hwndItem)
            DrawItemFocusRect(pItem, 0);
        return;
    }
    // A pure focus change skips this block, so background, picture and text are left alone and
    // only the rectangle is drawn.
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        // The item data can be null or CB_ERR when no row is attached; such an item gets its
        // background but no text.
        if (pRow && pRow != (const OPTTBLREC*)CB_ERR) {
            int nIndex = StripIndex(kind, pRow->hdr.dwValue);
            switch (kind) {
            case PIC_ROW:
                // An unmarked row passes icon 0, so only marked rows bring their own icon id.
                DrawItemIconText(pItem, pRow->hdr.dwMarkFlag ? pRow->hdr.wIconId : 0, pRow->szText);
                break;
            case PIC_COVER:
                // Only the cover pictures take two further ids for a marked row; 0 and 0 are
                // passed for an unmarked one.
                DrawItemIcon32Text(pItem, nImage, nMask, nIndex, pRow->szText, pRow->hdr.dwMarkFlag ? 779 : 0,
                                   pRow->hdr.dwMarkFlag ? 780 : 0);
                break;
            default:
                DrawItemBitmap32Text(pItem, nImage, nMask, nIndex, pRow->szText);
                break;
            }
        }
    }
    // A whole redraw paints the background over an earlier focus rectangle. Combos that pass
    // bFocusFromState get it drawn again when the item state and the real focus agree; the others
    // wait for a focus action.
    if ((pItem->itemAction & ODA_FOCUS) ||
        (bFocusFromState && (pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

static LRESULT OnCoverDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    // The context is not tested here; only the preview uses it, and the other controls draw
    // without it.
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(COVER_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    case IDC_STOP_FCOVERTRAY: case IDC_STOP_BACKCOVER: case IDC_STOP_BCOVERTRAY: case IDC_STOP_OHPINT:
    case IDC_STOP_OHPTRAY: case IDC_STOP_SEPARATEPAGE: case IDC_STOP_SPAGETRAY: case IDC_STOP_FRONTCOVER:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_FCOVERTRAY_COMBO: case IDC_BCOVERTRAY_COMBO: case IDC_OHPTRAY_COMBO:
        DrawOptionComboItem(hDlg, pItem);
        return 1;
    case IDC_SPAGETRAY_COMBO:
        // The separator tray shares the page's own drawing but takes its icon from the row, so no
        // strip ids are given; the other three tray combos go to DrawOptionComboItem.
        DrawCoverComboItem(pItem, PIC_ROW, 0, 0, FALSE);
        return 1;
    case IDC_FRONTCOVER_COMBO:
        DrawCoverComboItem(pItem, PIC_COVER, 178, 180, TRUE);
        return 1;
    case IDC_BACKCOVER_COMBO:
        DrawCoverComboItem(pItem, PIC_COVER, 181, 182, TRUE);
        return 1;
    case IDC_SEPARATEPAGE_COMBO:
        DrawCoverComboItem(pItem, PIC_SEPARATOR, 185, 186, FALSE);
        return 1;
    case IDC_OHPINT_COMBO:
        DrawCoverComboItem(pItem, PIC_OHP, 183, 184, TRUE);
        return 1;
    }
    return 0;
}

static LRESULT OnCoverCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_FRONTCOVER: case IDC_SEPARATEPAGE: case IDC_BACKCOVER: case IDC_OHPINT:
        // Setting a check or a selection by message sends neither BN_CLICKED nor CBN_SELENDOK, so
        // what ShowCoverSetting does while a change is handled does not lead back here.
        return nCode == BN_CLICKED ? OnCoverSettingChange(hDlg, pCtx, nId) : 0;
    case IDC_DEFAULT:
        return nCode == BN_CLICKED ? OnCoverDefaults(hDlg, pCtx) : 0;
    case IDC_FRONTCOVER_COMBO: case IDC_FCOVERTRAY_COMBO: case IDC_BACKCOVER_COMBO: case IDC_BCOVERTRAY_COMBO:
    case IDC_SEPARATEPAGE_COMBO: case IDC_OHPINT_COMBO: case IDC_OHPTRAY_COMBO: case IDC_SPAGETRAY_COMBO:
        // CBN_SELENDOK means the user has confirmed a choice; moving through the open list or
        // cancelling it leaves the devmode alone.
        return nCode == CBN_SELENDOK ? OnCoverSettingChange(hDlg, pCtx, nId) : 0;
    }
    return 0;
}

/***********************************************************************
 *  Prc_DocCoverPageProc
 *
 * The Cover page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocCoverPageProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The prologue sees every message first, WM_INITDIALOG included. When it returns nonzero, the
    // page's own handling is skipped and lHook is the result.
    if (RunPagePrologue(COVER_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitCoverPage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnCoverCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnCoverNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnCoverDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    // For fixed-height owner-drawn combos this arrives while the dialog is being created, before
    // WM_INITDIALOG, so the answer may depend only on the control id and not on the page context.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (!m)
            return 0;
        switch (m->CtlID) {
        case IDC_FRONTCOVER_COMBO: case IDC_BACKCOVER_COMBO: case IDC_SEPARATEPAGE_COMBO: case IDC_OHPINT_COMBO:
            // Must agree with the 32 that ResetModeCombo and FillModeCombo set, or the pictures
            // would be cut off.
            m->itemHeight = 32;
            return 1;
        case IDC_FCOVERTRAY_COMBO: case IDC_BCOVERTRAY_COMBO: case IDC_OHPTRAY_COMBO: case IDC_SPAGETRAY_COMBO:
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair of BeginPaint and EndPaint runs whether or not there is a logo routine, because
        // it clears the update region that causes WM_PAINT.
        HDC hdc = BeginPaint(hDlg, &ps);
        if (DDProcs().DrawLogoImage) {
            RECT rc;
            GetClientRect(hDlg, &rc);
            DDProcs().DrawLogoImage(hdc, hDlg, &rc, 3);
        }
        EndPaint(hDlg, &ps);
        // Nonzero says the message is done, so the dialog manager does not paint again.
        return 1;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kCoverHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kCoverHelpMap);
        return 0;
    case WM_DESTROY:
        // Releases what AttachPageToolWnd set up in InitCoverPage; the two calls belong together,
        // one for each page window.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
