// The booklet details dialog: on which edge a booklet the driver makes is
// bound, and whether its pages get a border.
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits two OEMDEV fields: nBookletOrder through an owner-drawn combo and bBookletBorder through a
// check box. The combo's item data are pointers to option rows, from which the selection code
// reads the binding value and the drawing code the text. User changes go straight into the OEMDEV
// and are put back when DoConstraints refuses them. Cancel copies back the OEMDEV saved during
// init, and OK needs a selected binding before it closes.
static const DWORD BOOKLETSTYLE_DLG_ID = 134;

// The {0, 0} pair ends the table for ShowHelp, which is given no length.
static const HELPIDMAP kBookletStyleHelpMap[] = {
    {1586, 2810}, {1590, 2810}, {1406, 2820}, {1608, 2810}, {1032, 9510},
    {1235, HELPID_NONE}, {1069, HELPID_NONE}, {0, 0},
};

static const int kBookletStyleLockList[] = {IDC_PREVIEW, IDC_BOOKLETBINDING_LABEL, IDC_BOOKLETBINDING_COMBO,
                                            IDC_BOOKLETBORDER, IDC_DEFAULT};

// The rows depend on the orientation at the time of the call: 1 takes the portrait table, other
// values the landscape one. The combo keeps pointers into the table, so the rows must outlive the
// dialog.
static void FillBookletBindingCombo(HWND hDlg, const OEMDEV* pDev)
{
    const OPTTBLREC* pRows = pDev->nOrientation == 1 ? g_OptBookletBinding_Port : g_OptBookletBinding_Land;
    HWND hCombo = GetDlgItem(hDlg, IDC_BOOKLETBINDING_COMBO);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    // Index -1 sets the height of the selection field; list items get theirs one by one in the
    // loop.
    SendMessageW(hCombo, CB_SETITEMHEIGHT, (WPARAM)-1, 32);
    // The table has no count; a row with an empty keyword ends it.
    for (const OPTTBLREC* p = pRows; p->hdr.szKeyword[0]; p++) {
        int i = (int)SendMessageW(hCombo, CB_ADDSTRING, 0, (LPARAM)p->szText);
        // CB_ADDSTRING returns a negative value on failure. That row is left out, so item data is
        // not set at a bad index.
        if (i < 0)
            continue;
        // Stored as an OPTTBLREC but read by the selection code as an OPTROWHDR, so hdr must stay
        // at the start of the row.
        SendMessageW(hCombo, CB_SETITEMDATA, i, (LPARAM)p);
        SendMessageW(hCombo, CB_SETITEMHEIGHT, i, 32);
    }
}

// Searches by value, not by position, because the rows differ with the orientation. Without a
// match nSel stays -1 and the combo ends up with no selection, which OK turns down.
static void SelectBookletBindingCombo(HWND hDlg, const OEMDEV* pDev)
{
    int n = ComboGetCount(hDlg, IDC_BOOKLETBINDING_COMBO), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        const OPTROWHDR* p = (const OPTROWHDR*)ComboGetItemData(hDlg, IDC_BOOKLETBINDING_COMBO, i);
        // Item data can be NULL or CB_ERR, and neither may be followed as a pointer.
        if (p && p != (const OPTROWHDR*)CB_ERR && p->dwValue == pDev->nBookletOrder)
            nSel = i;
    }
    ComboSetCurSel(hDlg, IDC_BOOKLETBINDING_COMBO, nSel);
}

// NULL covers both no selection and item data that cannot be used.
static const OPTROWHDR* SelectedRow(HWND hDlg, int nId)
{
    int i = ComboGetCurSel(hDlg, nId);
    if (i < 0)
        return NULL;
    LRESULT r = ComboGetItemData(hDlg, nId, i);
    return r && r != CB_ERR ? (const OPTROWHDR*)r : NULL;
}

static void InitBookletStyleDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, BOOKLETSTYLE_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, BOOKLETSTYLE_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispSetBookletStyle);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // The copy Cancel restores is taken first, so that Cancel also undoes the
    // correction of a binding that does not fit the orientation.
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    // Filled first, because the selection is searched among the items. The binding is corrected
    // next, so that the search uses the corrected value.
    FillBookletBindingCombo(hDlg, pDev);
    CtxDMCheckBookletOrder(pCtx);
    SelectBookletBindingCombo(hDlg, pDev);
    ButtonSetCheck(hDlg, IDC_BOOKLETBORDER, pDev->bBookletBorder ? BST_CHECKED : BST_UNCHECKED);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kBookletStyleLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// The DoConstraints results after which a handler restores the old setting.
static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

static LRESULT OnBookletBindingChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BYTE bOld = pDev->nBookletOrder;
    // Without a usable row the binding stays as it was, and the steps below still run.
    if (const OPTROWHDR* p = SelectedRow(hDlg, IDC_BOOKLETBINDING_COMBO))
        pDev->nBookletOrder = (BYTE)p->dwValue;
    CtxDMCheckBookletOrder(pCtx);
    // The combo has already moved to the new row by itself, so a refusal must restore the
    // selection as well as the field.
    if (Refused(DoConstraints(0, hDlg, g_LayoutToolWnd, IDC_BOOKLETBINDING_COMBO, -1, 0))) {
        pDev->nBookletOrder = bOld;
        SelectBookletBindingCombo(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, BOOKLETSTYLE_DLG_ID);
    // After a refusal the field equals bOld again and this second check is skipped.
    if (pDev->nBookletOrder != bOld)
        CtxDMCheckBookletOrder(pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnBookletBorderClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BYTE bOld = pDev->bBookletBorder;
    pDev->bBookletBorder = ButtonGetCheck(hDlg, IDC_BOOKLETBORDER) == BST_CHECKED ? 1 : 0;
    // A refusal resets the box along with the field, so that OK, which reads the box again, does
    // not store the refused state.
    if (Refused(DoConstraints(0, hDlg, g_LayoutToolWnd, IDC_BOOKLETBORDER, -1, 0))) {
        pDev->bBookletBorder = bOld;
        ButtonSetCheck(hDlg, IDC_BOOKLETBORDER, bOld ? BST_CHECKED : BST_UNCHECKED);
    }
    DispHintControl(hDlg, pCtx, BOOKLETSTYLE_DLG_ID);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnBookletStyleDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    // With no defaults available both fields stay, and the controls are simply refreshed. The
    // binding is checked again only when the default differs from the present one.
    if (OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
        BYTE bOld = pDev->nBookletOrder;
        pDev->nBookletOrder = pDef->nBookletOrder;
        if (pDev->nBookletOrder != bOld)
            CtxDMCheckBookletOrder(pCtx);
        pDev->bBookletBorder = pDef->bBookletBorder;
    }
    SelectBookletBindingCombo(hDlg, pDev);
    ButtonSetCheck(hDlg, IDC_BOOKLETBORDER, pDev->bBookletBorder ? BST_CHECKED : BST_UNCHECKED);
    DoConstraints(0, hDlg, g_LayoutToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, BOOKLETSTYLE_DLG_ID);
    InvalidateWnd(hDlg);
    return 1;
}

static const CLIPTESTITEM kBookletStyleClip[] = {
    {IDC_BOOKLETBINDING_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDC_BOOKLETBINDING_COMBO, 0, L"BookletBinding Combo", CLIPEXTRA_BASE32},
    {IDC_BOOKLETBORDER, CLIPKIND_CHECK, NULL, 0},
    {IDOK, CLIPKIND_BUTTON, NULL, 0}, {IDCANCEL, CLIPKIND_BUTTON, NULL, 0},
    {IDC_DEFAULT, CLIPKIND_BUTTON, NULL, 0}, {IDC_HELPBUTTON, CLIPKIND_BUTTON, NULL, 0},
};

static LRESULT OnBookletStyleCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    // A combo puts its notification code in the high word, so this case needs MAKEWPARAM. The
    // plain button IDs below match because BN_CLICKED is 0.
    case MAKEWPARAM(IDC_BOOKLETBINDING_COMBO, CBN_SELENDOK):
        return OnBookletBindingChange(hDlg, pCtx, pDev);
    case IDC_BOOKLETBORDER:
        return OnBookletBorderClick(hDlg, pCtx, pDev);
    case IDC_DEFAULT:
        return OnBookletStyleDefault(hDlg, pCtx, pDev);
    case IDOK:
        // No binding chosen (the stored one fits the other orientation): the
        // dialog stays until one is.
        if (ComboGetCurSel(hDlg, IDC_BOOKLETBINDING_COMBO) < 0) {
            DlgSetFocusCtrl(hDlg, IDC_BOOKLETBINDING_COMBO);
            return 1;
        }
        // The binding was stored when it was chosen; just the border is read once more.
        pDev->bBookletBorder = ButtonGetCheck(hDlg, IDC_BOOKLETBORDER) == BST_CHECKED ? 1 : 0;
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL: {
        OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
        // Restores the whole structure, including fields this dialog does not show.
        if (pSaved)
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    }
    case IDC_HELPBUTTON:
        // Topic 2800 opens only when the clip test returns 0.
        if (!RunDlgClipTest(hDlg, GetCtxPrinterHandle(pCtx), L"Combination Details Dialog", kBookletStyleClip,
                            (int)(sizeof(kBookletStyleClip) / sizeof(kBookletStyleClip[0]))))
            ShowHelp(hDlg, HELP_CONTEXT, 2800);
        return 1;
    }
    return 0;
}

static LRESULT OnBookletStyleDraw(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (pItem->CtlID == IDC_PREVIEW) {
        if (pCtx)
            DrawPreviewPane(101, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    }
    if (pItem->CtlID == IDC_STOP_BOOKLETBINDING) {
        ReqDrawStopInfoIconExp(hDlg, IDC_STOP_BOOKLETBINDING, pItem);
        return 1;
    }
    if (pItem->CtlID != IDC_BOOKLETBINDING_COMBO)
        return 0;
    // itemID is unsigned, hence the cast. -1 means there is no item, as in an empty combo, so
    // itemData must not be used and just the focus frame is drawn.
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return 0;
    }
    // A full redraw or a selection change paints the background and the row again; a mere focus
    // change goes straight to the frame below.
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        // itemData is the row pointer set by FillBookletBindingCombo. Without a usable one the
        // item stays blank, with its background painted.
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR)
            DrawItemBitmap32Text(pItem, 6050, 6051, 0, pRow->szText);
    }
    if (pItem->itemAction & ODA_FOCUS)
        DrawItemFocusRect(pItem, 0);
    return 0;
}

/***********************************************************************
 *  SetBookletStyleDlgProc
 */
INT_PTR CALLBACK SetBookletStyleDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // Messages the prologue has dealt with do not reach the handlers below.
    if (RunSubDlgPrologue(BOOKLETSTYLE_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitBookletStyleDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnBookletStyleCommand(hDlg, wParam);
    case WM_DRAWITEM:
        return OnBookletStyleDraw(hDlg, (const DRAWITEMSTRUCT*)lParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kBookletStyleHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kBookletStyleHelpMap);
        return 0;
    }
    return 0;
}
