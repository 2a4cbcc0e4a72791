// The N-up details dialog: the pages per sheet again, with the details that
// depend on them: the order of the pages on the sheet and the border around
// each page, or, for posters, the cut margin lines.
#include "pages/layout/layout.h"
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

static const DWORD NUPSTYLE_DLG_ID = 116;

static const HELPIDMAP kNupStyleHelpMap[] = {
    {1022, 2230}, {1025, 2230}, {1404, 2210}, {1405, 2210}, {1837, 2220}, {1578, 2220}, {1580, 2240},
    {1032, 9510}, {1235, HELPID_NONE}, {1407, 2220}, {1112, 2230}, {1069, HELPID_NONE}, {0, 0},
};

static const int kNupStyleLockList[] = {IDC_PREVIEW,        IDC_NUPDLG_LABEL,    IDC_NUP_COMBO,
                                        IDC_POSTERMARGIN_CHECK, IDC_NUPSTYLE_LABEL, IDC_NUPSTYLE_COMBO,
                                        IDC_BORDERLINE_CHECK, IDC_BORDERLINE_COMBO, IDC_DEFAULT};

// The dialog's tooltip window, passed to every constraint check it makes.
static HWND s_hNupStyleToolWnd;

static BOOL IsPlainNup(BYTE nNup) { return nNup != 0 && (nNup < 7 || nNup > 9); }

// The page orders offered for the layout kind (-1 lists those of kind 0).
static const OPTTBLREC* PageOrderTable(int nKind)
{
    return nKind == 1 ? g_OptPageOrder2upLand : nKind == 2 ? g_OptPageOrderCorners : g_OptPageOrder2up;
}

static void FillRows(HWND hDlg, int nId, const OPTTBLREC* pRows)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    for (const OPTTBLREC* p = pRows; p->hdr.szKeyword[0]; p++) {
        int i = (int)SendMessageW(hCombo, CB_ADDSTRING, 0, (LPARAM)p->szText);
        if (i >= 0)
            SendMessageW(hCombo, CB_SETITEMDATA, i, (LPARAM)p);
    }
}

static void SelectValue(HWND hDlg, int nId, DWORD dwValue)
{
    int n = ComboGetCount(hDlg, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == dwValue)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

static const OPTROWHDR* SelectedRow(HWND hDlg, int nId)
{
    int i = ComboGetCurSel(hDlg, nId);
    LRESULT r = i >= 0 ? ComboGetItemData(hDlg, nId, i) : 0;
    return r && r != CB_ERR ? (const OPTROWHDR*)r : NULL;
}

static void FillPageOrderCombo(HWND hDlg, const OEMDEV* pDev)
{
    FillRows(hDlg, IDC_NUPSTYLE_COMBO, PageOrderTable(GetNupLayoutKind(pDev)));
}

static void SetNupStyleControls(HWND hDlg, const OEMDEV* pDev)
{
    SelectValue(hDlg, IDC_NUPSTYLE_COMBO, pDev->nPageLayout);
    SelectValue(hDlg, IDC_BORDERLINE_COMBO, pDev->bPageBorder);
    ButtonSetCheck(hDlg, IDC_BORDERLINE_CHECK, pDev->bNupBorder_ui ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_POSTERMARGIN_CHECK, pDev->nPosterMarginLine ? BST_CHECKED : BST_UNCHECKED);
}

// Which details show follows the N-up code; the lists follow it too.
static void UpdateNupStyleVisibility(HWND hDlg, PAGECTX* pCtx, const OEMDEV* pDev)
{
    BOOL bPlain = IsPlainNup(pDev->nNup);
    ShowDlgItem(hDlg, IDC_POSTERMARGIN_CHECK, !bPlain);
    for (int id : {IDC_NUPSTYLE_LABEL, IDC_NUPSTYLE_COMBO, IDC_BORDERLINE_CHECK, IDC_BORDERLINE_COMBO})
        ShowDlgItem(hDlg, id, bPlain);
    if (bPlain)
        EnableDlgItem(hDlg, IDC_BORDERLINE_COMBO, pDev->bNupBorder_ui != 0);
    FillNupCombo(hDlg, pCtx);
    SelectNupCombo(hDlg, pCtx);
    FillPageOrderCombo(hDlg, pDev);
    SelectValue(hDlg, IDC_NUPSTYLE_COMBO, pDev->nPageLayout);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kNupStyleLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitNupStyleDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, NUPSTYLE_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, NUPSTYLE_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispSetNupStyle);
    s_hNupStyleToolWnd = CreateToolWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // The copy Cancel restores is taken first, so that Cancel also undoes the
    // correction of a page order that does not fit the layout.
    if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    FillNupCombo(hDlg, pCtx);
    FillPageOrderCombo(hDlg, pDev);
    FillRows(hDlg, IDC_BORDERLINE_COMBO, g_OptBorderLine_op);
    CtxDMCheckPageLayout(pCtx);
    SetNupStyleControls(hDlg, pDev);
    UpdateNupStyleVisibility(hDlg, pCtx, pDev);
    InvalidateWnd(hDlg);
}

static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

static LRESULT OnNupChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BYTE nOldNup = pDev->nNup, nOldLayout = pDev->nPageLayout;
    HoldPreviewValue(pCtx, HOLD_NUP);
    ReadNupCombo(hDlg, pCtx);
    CtxDMCheckPageLayout(pCtx);
    if (Refused(DoConstraints(0, hDlg, s_hNupStyleToolWnd, IDC_NUP_COMBO, -1, 0))) {
        pDev->nNup = nOldNup;
        pDev->nPageLayout = nOldLayout;
        pDev->byPosterPages = (BYTE)GetPosterTiles(pDev);
        SelectNupCombo(hDlg, pCtx);
        FillPageOrderCombo(hDlg, pDev);
        SelectValue(hDlg, IDC_NUPSTYLE_COMBO, pDev->nPageLayout);
    }
    ClearPreviewHold(pCtx, HOLD_NUP);
    DispHintControl(hDlg, pCtx, NUPSTYLE_DLG_ID);
    if (pDev->nNup != nOldNup) {
        CtxDMCheckBindEdge(pCtx);
        CtxDMCheckPageLayout(pCtx);
        CtxDMCheckLayoutMode(pCtx);
    }
    UpdateNupStyleVisibility(hDlg, pCtx, pDev);
    InvalidateWnd(hDlg);
    return 1;
}

// A change of one detail: the field from its control, refused values back.
static LRESULT OnDetailChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    BYTE* pField = nCtlId == IDC_NUPSTYLE_COMBO     ? &pDev->nPageLayout
                   : nCtlId == IDC_BORDERLINE_COMBO ? &pDev->bPageBorder
                   : nCtlId == IDC_BORDERLINE_CHECK ? &pDev->bNupBorder_ui
                                                    : &pDev->nPosterMarginLine;
    BYTE bOld = *pField;
    if (nCtlId == IDC_NUPSTYLE_COMBO || nCtlId == IDC_BORDERLINE_COMBO) {
        if (const OPTROWHDR* p = SelectedRow(hDlg, nCtlId))
            *pField = (BYTE)p->dwValue;
    } else {
        *pField = ButtonGetCheck(hDlg, nCtlId) == BST_CHECKED ? 1 : 0;
    }
    if (Refused(DoConstraints(0, hDlg, s_hNupStyleToolWnd, nCtlId, -1, 0))) {
        *pField = bOld;
        SetNupStyleControls(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, NUPSTYLE_DLG_ID);
    UpdateNupStyleVisibility(hDlg, pCtx, pDev);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnNupStyleDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
        pDev->nNup = pDef->nNup;
        pDev->byPosterPages = (BYTE)GetPosterTiles(pDev);
        CtxDMCheckBindEdge(pCtx);
        pDev->nPageLayout = pDef->nPageLayout;
        CtxDMCheckPageLayout(pCtx);
        pDev->nPosterMarginLine = pDef->nPosterMarginLine;
        pDev->bNupBorder_ui = pDef->bNupBorder_ui;
        pDev->bPageBorder = pDef->bPageBorder;
    }
    SelectNupCombo(hDlg, pCtx);
    FillPageOrderCombo(hDlg, pDev);
    SetNupStyleControls(hDlg, pDev);
    DoConstraints(0, hDlg, s_hNupStyleToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, NUPSTYLE_DLG_ID);
    UpdateNupStyleVisibility(hDlg, pCtx, pDev);
    InvalidateWnd(hDlg);
    return 1;
}

// OK: the first shown list without a selection keeps the dialog open.
static LRESULT OnNupStyleOK(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    int nEmpty = 0;
    if (!ReadNupCombo(hDlg, pCtx)) {
        nEmpty = IDC_NUP_COMBO;
    } else if (IsPlainNup(pDev->nNup)) {
        const OPTROWHDR* pOrder = SelectedRow(hDlg, IDC_NUPSTYLE_COMBO);
        const OPTROWHDR* pBorder = SelectedRow(hDlg, IDC_BORDERLINE_COMBO);
        if (pOrder)
            pDev->nPageLayout = (BYTE)pOrder->dwValue;
        if (pBorder)
            pDev->bPageBorder = (BYTE)pBorder->dwValue;
        nEmpty = !pOrder ? IDC_NUPSTYLE_COMBO : !pBorder ? IDC_BORDERLINE_COMBO : 0;
        if (!nEmpty)
            pDev->bNupBorder_ui = ButtonGetCheck(hDlg, IDC_BORDERLINE_CHECK) == BST_CHECKED ? 1 : 0;
    } else {
        pDev->nPosterMarginLine = ButtonGetCheck(hDlg, IDC_POSTERMARGIN_CHECK) == BST_CHECKED ? 1 : 0;
    }
    if (nEmpty) {
        DlgSetFocusCtrl(hDlg, nEmpty);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        return 1;
    }
    EndDialog(hDlg, IDOK);
    return 1;
}

static const CLIPTESTITEM kNupStyleClip[] = {
    {IDC_NUPDLG_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDC_NUP_COMBO, 0, L"Nup Combo", CLIPEXTRA_BASE32},
    {IDC_POSTERMARGIN_CHECK, CLIPKIND_CHECK, NULL, 0},
    {IDC_NUPSTYLE_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDC_NUPSTYLE_COMBO, 0, L"NupStyle Combo", CLIPEXTRA_BASE},
    {IDC_BORDERLINE_COMBO, 0, L"BorderLine Combo", CLIPEXTRA_BASE},
    {IDC_BORDERLINE_CHECK, CLIPKIND_CHECK, NULL, 0},
    {IDOK, CLIPKIND_BUTTON, NULL, 0}, {IDCANCEL, CLIPKIND_BUTTON, NULL, 0},
    {IDC_DEFAULT, CLIPKIND_BUTTON, NULL, 0}, {IDC_HELPBUTTON, CLIPKIND_BUTTON, NULL, 0},
};

static LRESULT OnNupStyleCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    case MAKEWPARAM(IDC_NUP_COMBO, CBN_SELENDOK):
        return OnNupChange(hDlg, pCtx, pDev);
    case MAKEWPARAM(IDC_NUPSTYLE_COMBO, CBN_SELENDOK):
    case MAKEWPARAM(IDC_BORDERLINE_COMBO, CBN_SELENDOK):
        return OnDetailChange(hDlg, pCtx, pDev, LOWORD(wParam));
    case IDC_BORDERLINE_CHECK:
    case IDC_POSTERMARGIN_CHECK:
        return OnDetailChange(hDlg, pCtx, pDev, (int)wParam);
    case IDC_DEFAULT:
        return OnNupStyleDefault(hDlg, pCtx, pDev);
    case IDOK:
        return OnNupStyleOK(hDlg, pCtx, pDev);
    case IDCANCEL:
        if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        if (!RunDlgClipTest(hDlg, GetCtxPrinterHandle(pCtx), L"Combination Details Dialog", kNupStyleClip,
                            (int)(sizeof(kNupStyleClip) / sizeof(kNupStyleClip[0]))))
            ShowHelp(hDlg, HELP_CONTEXT, 2200);
        return 1;
    }
    return 0;
}

// Page-order pictures: the cell of strip 5191 for an order and layout kind.
static int PageOrderCell(const OEMDEV* pDev, DWORD dwOrder)
{
    switch (GetNupLayoutKind(pDev)) {
    case 0:
        return dwOrder == 0 ? 1 : dwOrder == 1 ? 3 : 0;
    case 1:
        return dwOrder == 2 ? 0 : dwOrder == 3 ? 2 : 0;
    case 2: {
        BOOL bPortrait = pDev->nOrientation == 1;
        BOOL bSquare = bPortrait ? (pDev->nNup == 2 || pDev->nNup == 4 || pDev->nNup == 5) : pDev->nNup == 3;
        int nOblong = bSquare ? 0 : 1;
        switch (dwOrder) {
        case 4: return 4 + nOblong;
        case 5: return 8 + nOblong;
        case 6: return 6 + nOblong;
        case 7: return 10 + nOblong;
        }
        return 0;
    }
    }
    return -1;
}

static void DrawDetailItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return;
    }
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    const OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (pDev && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow =
            pItem->itemData && pItem->itemData != (ULONG_PTR)CB_ERR ? (const OPTTBLREC*)pItem->itemData : NULL;
        if (pRow && pItem->CtlID == IDC_NUPSTYLE_COMBO) {
            int nCell = PageOrderCell(pDev, pRow->hdr.dwValue);
            if (nCell >= 0)
                DrawItemBitmap32Text(pItem, 5191, 5190, nCell, pRow->szText);
        } else if (pRow) {
            BOOL bPortrait = IsSheetPortrait(pDev, TRUE) != 0;
            int nCell = (pRow->hdr.dwValue == 1 ? 0 : 2) + (bPortrait ? 0 : 1);
            DrawItemBitmap32Text(pItem, 1008, 1007, nCell, pRow->szText);
        }
    }
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

// The dialog always shows the page preview, whatever the sheet's view.
static void DrawNupStylePreview(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx)
        return;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    DWORD bView = pData ? pData->bPrinterView : 0;
    if (pData)
        pData->bPrinterView = 0;
    DrawPreviewPane(NUPSTYLE_DLG_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
    if (pData)
        pData->bPrinterView = bView;
}

static LRESULT OnNupStyleDraw(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    switch (pItem->CtlID) {
    case IDC_NUP_COMBO:
        DrawNupItem(hDlg, pItem);
        break;
    case IDC_NUPSTYLE_COMBO:
    case IDC_BORDERLINE_COMBO:
        DrawDetailItem(hDlg, pItem);
        break;
    case IDC_PREVIEW:
        DrawNupStylePreview(hDlg, pItem);
        break;
    case IDC_STOP_COMBINATION:
    case IDC_STOP_BORDERLINE:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        break;
    default:
        return 0;
    }
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
    return 1;
}

/***********************************************************************
 *  SetNupStyleDlgProc
 */
INT_PTR CALLBACK SetNupStyleDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(NUPSTYLE_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitNupStyleDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnNupStyleCommand(hDlg, wParam);
    case WM_DRAWITEM:
        return OnNupStyleDraw(hDlg, (const DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* p = (MEASUREITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_NUP_COMBO || p->CtlID == IDC_NUPSTYLE_COMBO || p->CtlID == IDC_BORDERLINE_COMBO) {
            p->itemHeight = 32;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kNupStyleHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kNupStyleHelpMap);
        return 0;
    }
    return 0;
}
