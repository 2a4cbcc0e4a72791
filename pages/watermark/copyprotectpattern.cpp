// The composite-method panel of the tabbed copy-protect dialog: the text
// as an embossed copy-protect pattern or as a stamp, each with its
// placement and colour. The second dialog type has only the pattern.
#include "pages/watermark/copyprotect.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"


static const HELPIDMAP kPatternPaneHelpMap[] = {{IDC_DEFAULT, 9510}, {0, 0}};

static const int kPatternGroup[] = {IDC_CPE_CP_GROUP,       IDC_CPE_CP_EFFECT_LABEL, IDC_CPE_CP_EFFECT_LIST,
                                    IDC_CPE_CP_PLACE_LABEL, IDC_CPE_CP_PLACE_LIST,   IDC_CPE_PATTERN_LABEL,
                                    IDC_CPE_PATTERN_LIST,   IDC_CPE_CP_COLOR_LABEL,  IDC_CPE_CP_COLOR_LIST,
                                    IDC_CPE_CP_COLOR_BUTTON};
static const int kStampGroup[] = {IDC_CPE_SS_GROUP,       IDC_CPE_SS_PLACE_LABEL, IDC_CPE_SS_PLACE_LIST,
                                  IDC_CPE_SS_COLOR_LABEL, IDC_CPE_SS_COLOR_LIST,  IDC_CPE_SS_COLOR_BUTTON};

// The first dialog type offers both methods; the second only the pattern.
static BOOL IsFullPanel(void) { return g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 1; }

static WORD PanelTemplateId(void)
{
    return g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 2 ? IDD_CPE_PATTERNPANE_T2 : IDD_CPE_PATTERNPANE;
}

// Each list of the panel, the field it sets and its option table.
struct CPELIST {
    int nCtlId;
    BOOL bFullOnly;
    const OPTTBLREC* pTable;
};
static const CPELIST kPatternLists[] = {
    {IDC_CPE_CP_EFFECT_LIST, FALSE, g_OptCPE_CP_Effect},
    {IDC_CPE_CP_PLACE_LIST, FALSE, g_OptCPE_CP_Placement},
    {IDC_CPE_CP_COLOR_LIST, FALSE, g_OptCPE_CP_Color2},
    {IDC_CPE_SS_PLACE_LIST, TRUE, g_OptCPE_SS_Placement},
    {IDC_CPE_SS_COLOR_LIST, TRUE, g_OptCPE_SS_Color2},
};

static DWORD FieldOfList(const OEMDEV* pDev, int nCtlId)
{
    switch (nCtlId) {
    case IDC_CPE_CP_EFFECT_LIST: return pDev->nPattern;
    case IDC_CPE_CP_PLACE_LIST: return pDev->nCPE_CP_Placement;
    case IDC_CPE_CP_COLOR_LIST: return (WORD)pDev->nCPE_CP_Color;
    case IDC_CPE_SS_PLACE_LIST: return pDev->nCPE_SS_Placement;
    case IDC_CPE_SS_COLOR_LIST: return (WORD)pDev->nCPE_SS_Color;
    }
    return 0;
}

static void SetFieldOfList(OEMDEV* pDev, int nCtlId, DWORD dw)
{
    switch (nCtlId) {
    case IDC_CPE_CP_EFFECT_LIST: pDev->nPattern = (BYTE)dw; break;
    case IDC_CPE_CP_PLACE_LIST: pDev->nCPE_CP_Placement = (BYTE)dw; break;
    case IDC_CPE_CP_COLOR_LIST: pDev->nCPE_CP_Color = (SHORT)dw; break;
    case IDC_CPE_SS_PLACE_LIST: pDev->nCPE_SS_Placement = (BYTE)dw; break;
    case IDC_CPE_SS_COLOR_LIST: pDev->nCPE_SS_Color = (SHORT)dw; break;
    }
}

static void SelectPatternFields(HWND hDlg, const OEMDEV* pDev)
{
    for (const CPELIST& l : kPatternLists)
        if (!l.bFullOnly || IsFullPanel())
            SelectCpeOption(hDlg, l.nCtlId, FieldOfList(pDev, l.nCtlId));
    if (IsFullPanel())
        SelectCpePattern(hDlg, pDev);
}

static void CheckMethodRadios(HWND hDlg, const OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_CPE_METHOD_CP, pDev->bCompositeMethod ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_CPE_METHOD_SS, pDev->bCompositeMethod ? BST_UNCHECKED : BST_CHECKED);
}

static void UpdatePatternPaneStates(HWND hDlg, PAGECTX* pCtx, const OEMDEV* pDev)
{
    for (int id : kPatternGroup)
        EnableDlgItem(hDlg, id, pDev->bCompositeMethod != 0);
    for (int id : kStampGroup)
        EnableDlgItem(hDlg, id, pDev->bCompositeMethod == 0);
    if (!CanChangeDocSettings(pCtx)) {
        for (int id : kPatternGroup)
            EnableDlgItem(hDlg, id, FALSE);
        for (int id : kStampGroup)
            EnableDlgItem(hDlg, id, FALSE);
        EnableDlgItem(hDlg, IDC_CPE_METHOD_CP, FALSE);
        EnableDlgItem(hDlg, IDC_CPE_METHOD_SS, FALSE);
    }
    InvalidateRect(GetDlgItem(hDlg, IDC_CPE_METHOD_PICTURE), NULL, TRUE);
}

static void InitPatternPane(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, PanelTemplateId(), pCtx);
    ReplaceDlgDispString(hDlg, g_DispCopyProtectEdit);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    for (const CPELIST& l : kPatternLists)
        FillCpeOptionList(hDlg, l.nCtlId, l.pTable);
    FillCpePatternList(hDlg, pCtx);
    SelectPatternFields(hDlg, pDev);
}

static void RefreshPatternPane(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    CheckMethodRadios(hDlg, pDev);
    SelectPatternFields(hDlg, pDev);
    UpdatePatternPaneStates(hDlg, pCtx, pDev);
}

static void OnMethodRadio(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    ButtonSetCheck(hDlg, IDC_CPE_METHOD_CP, nId == IDC_CPE_METHOD_CP ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_CPE_METHOD_SS, nId == IDC_CPE_METHOD_SS ? BST_CHECKED : BST_UNCHECKED);
    BYTE old = pDev->bCompositeMethod;
    pDev->bCompositeMethod = nId == IDC_CPE_METHOD_CP ? 1 : 0;
    if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
        pDev->bCompositeMethod = old;
        CheckMethodRadios(hDlg, pDev);
    }
    UpdatePatternPaneStates(hDlg, pCtx, pDev);
}

static void OnPatternList(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    if (nId == IDC_CPE_PATTERN_LIST) {
        BYTE old = pDev->nBackPattern;
        ReadCpePattern(hDlg, pDev);
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
            pDev->nBackPattern = old;
            SelectCpePattern(hDlg, pDev);
        }
    } else {
        DWORD old = FieldOfList(pDev, nId), dw = 0;
        if (ReadCpeOption(hDlg, nId, &dw))
            SetFieldOfList(pDev, nId, dw);
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
            SetFieldOfList(pDev, nId, old);
            SelectCpeOption(hDlg, nId, old);
        }
    }
    UpdatePatternPaneStates(hDlg, pCtx, pDev);
}

static void OnPatternDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(GetParent(hDlg), IDC_DEFAULT);
    if (const OEMDEV* d = GetCtxDefOEMDev(pCtx)) {
        pDev->bCompositeMethod = d->bCompositeMethod;
        pDev->nPattern = d->nPattern;
        pDev->nCPE_CP_Placement = d->nCPE_CP_Placement;
        pDev->nCPE_SS_Placement = d->nCPE_SS_Placement;
        pDev->nBackPattern = d->nBackPattern;
        pDev->nCPE_CP_Color = d->nCPE_CP_Color;
        pDev->nCPE_CP_Density = d->nCPE_CP_Density;
        pDev->nCPE_CP_Contrast = d->nCPE_CP_Contrast;
        pDev->nCPE_SS_Color = d->nCPE_SS_Color;
        pDev->nCPE_SS_Density = d->nCPE_SS_Density;
    }
    CheckMethodRadios(hDlg, pDev);
    SelectPatternFields(hDlg, pDev);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    UpdatePatternPaneStates(hDlg, pCtx, pDev);
}

static LRESULT OnPatternPaneCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam);
    switch (nId) {
    case IDC_CPE_METHOD_CP:
    case IDC_CPE_METHOD_SS:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        OnMethodRadio(hDlg, pCtx, pDev, nId);
        return 1;
    case IDC_CPE_CP_EFFECT_LIST:
    case IDC_CPE_CP_PLACE_LIST:
    case IDC_CPE_PATTERN_LIST:
    case IDC_CPE_CP_COLOR_LIST:
    case IDC_CPE_SS_PLACE_LIST:
    case IDC_CPE_SS_COLOR_LIST:
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        OnPatternList(hDlg, pCtx, pDev, nId);
        return 1;
    case IDC_CPE_CP_COLOR_BUTTON:
        if (Popup_CPE_CP_ColorSettingDlg(hDlg, pCtx) == IDOK)
            SelectCpeOption(hDlg, IDC_CPE_CP_COLOR_LIST, (WORD)pDev->nCPE_CP_Color);
        return 1;
    case IDC_CPE_SS_COLOR_BUTTON:
        if (Popup_CPE_SS_ColorSettingDlg(hDlg, pCtx) == IDOK)
            SelectCpeOption(hDlg, IDC_CPE_SS_COLOR_LIST, (WORD)pDev->nCPE_SS_Color);
        return 1;
    case IDC_DEFAULT:
        OnPatternDefault(hDlg, pCtx, pDev);
        return 1;
    }
    return 0;
}

// The controls into the devmode; a list without a selection keeps its field.
static void StorePatternPane(HWND hDlg)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return;
    if (IsFullPanel())
        pDev->bCompositeMethod = ButtonGetCheck(hDlg, IDC_CPE_METHOD_CP) == BST_CHECKED ? 1 : 0;
    for (const CPELIST& l : kPatternLists) {
        DWORD dw = 0;
        if ((!l.bFullOnly || IsFullPanel()) && ReadCpeOption(hDlg, l.nCtlId, &dw))
            SetFieldOfList(pDev, l.nCtlId, dw);
    }
    if (IsFullPanel())
        ReadCpePattern(hDlg, pDev);
}

static void DrawMethodPicture(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    const OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    FillRect(pItem->hDC, &pItem->rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (!pDev)
        return;
    BOOL bPattern = pDev->bCompositeMethod != 0;
    DrawMaskedPicture(pItem->hDC, bPattern ? 11110 : 11108, bPattern ? 11111 : 11109, 0, 0, &pItem->rcItem);
}

/***********************************************************************
 *  CopyProtectPatternPaneProc
 */
INT_PTR CALLBACK CopyProtectPatternPaneProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(PanelTemplateId(), TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitPatternPane(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnPatternPaneCommand(hDlg, wParam);
    case WM_CPE_STORE:
        StorePatternPane(hDlg);
        return 1;
    case WM_CPE_REFRESH: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
        if (pDev)
            RefreshPatternPane(hDlg, pCtx, pDev);
        return 1;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* pItem = (MEASUREITEMSTRUCT*)lParam;
        if (!pItem)
            return 0;
        switch (pItem->CtlID) {
        case IDC_CPE_CP_EFFECT_LIST: case IDC_CPE_CP_PLACE_LIST: case IDC_CPE_SS_PLACE_LIST:
            pItem->itemHeight = 32;
            return 1;
        case IDC_CPE_CP_COLOR_LIST: case IDC_CPE_SS_COLOR_LIST:
            pItem->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (!pItem)
            return 0;
        switch (pItem->CtlID) {
        case IDC_CPE_METHOD_PICTURE: DrawMethodPicture(hDlg, pItem); return 1;
        case IDC_CPE_CP_EFFECT_LIST: DrawCpeListItem(pItem, CPEPIC_EFFECT); return 1;
        case IDC_CPE_CP_PLACE_LIST: case IDC_CPE_SS_PLACE_LIST: DrawCpeListItem(pItem, CPEPIC_PLACEMENT); return 1;
        case IDC_CPE_CP_COLOR_LIST: DrawCpeListItem(pItem, CPEPIC_COLOR); return 1;
        case IDC_CPE_SS_COLOR_LIST: DrawCpeListItem(pItem, CPEPIC_COLOR_MARKED); return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kPatternPaneHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kPatternPaneHelpMap);
        return 1;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
