// The binding margin dialog: the extra margin on the binding edge of the
// front and the back, whether both are the same, whether the margin shifts
// the image or is made room for automatically, and the unit the values are
// typed in. Both units are kept in the private devmode at all times.
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

static const DWORD BINDSHIFT_DLG_ID = 117;

static const HELPIDMAP kBindShiftHelpMap[] = {
    {1410, 2340}, {1591, 2340}, {1242, 2340}, {1243, 2340}, {1343, 2300}, {1362, 2300}, {1364, 2300},
    {1347, 2300}, {1345, 2310}, {1399, 2310}, {1365, 2310}, {1367, 2310}, {1348, 2310}, {1423, 2320},
    {1409, 2330}, {1240, 2330}, {1241, 2330}, {1032, 9510}, {1069, HELPID_NONE}, {0, 0},
};

static const int kBindShiftLockList[] = {
    IDC_PREVIEW, IDC_BINDSHIFT_MODE_GROUP, IDC_BINDSHIFT_PARALLEL, IDC_BINDSHIFT_AUTO,
    IDC_BINDSHIFT_FRONT_LABEL, IDC_BINDSHIFT_FRONT_EDIT, IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_RANGE,
    IDC_BINDSHIFT_BACK_LABEL, IDC_BINDSHIFT_BACK_EDIT, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_RANGE,
    IDC_BINDSHIFT_SAME, IDC_UNIT_GROUP, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_DEFAULT,
};

// The dialog's tooltip window, passed to every constraint check it makes.
static HWND g_BindShiftToolWnd;

// One side's controls and fields.
struct BINDSIDE {
    int nEdit, nSpin, nRange;
    SHORT OEMDEV::*pMM;
    SHORT OEMDEV::*pInch;
    LONG (*pfnMin)(void);
    LONG (*pfnMax)(void);
};
static const BINDSIDE kFront = {IDC_BINDSHIFT_FRONT_EDIT, IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_RANGE,
                                &OEMDEV::nBindingUp, &OEMDEV::nBindingUp_Inch, GetMinBindShiftFront,
                                GetMaxBindShiftFront};
static const BINDSIDE kBack = {IDC_BINDSHIFT_BACK_EDIT, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_RANGE,
                               &OEMDEV::nBindingDown, &OEMDEV::nBindingDown_Inch, GetMinBindShiftBack,
                               GetMaxBindShiftBack};

// The side's limits in the unit in force.
static void GetSideLimits(const BINDSIDE& s, BOOL bInch, LONG* pnMin, LONG* pnMax)
{
    *pnMin = s.pfnMin();
    *pnMax = s.pfnMax();
    if (bInch)
        GetBindInchLimits(*pnMin, *pnMax, pnMin, pnMax);
}

static void FormatSideValue(LONG nValue, BOOL bInch, WCHAR* pszOut, int cchOut)
{
    if (bInch)
        FormatFixed2(nValue, pszOut, cchOut);
    else
        wsprintfW(pszOut, L"%d", nValue);
}

static void ShowBindRanges(HWND hDlg, const OEMDEV* pDev)
{
    BOOL bInch = pDev->byBindingUnit != 0;
    for (const BINDSIDE* s : {&kFront, &kBack}) {
        LONG nMin, nMax;
        GetSideLimits(*s, bInch, &nMin, &nMax);
        WCHAR szMin[24], szMax[24], szRange[64];
        FormatSideValue(nMin, bInch, szMin, 24);
        FormatSideValue(nMax, bInch, szMax, 24);
        EditLimitText(hDlg, s->nEdit, lstrlenW(szMin) > lstrlenW(szMax) ? lstrlenW(szMin) : lstrlenW(szMax));
        UpDownSetRange32(hDlg, s->nSpin, nMax, nMin);
        wsprintfW(szRange, L"%s [%s...%s]", bInch ? L"inch" : L"mm", szMin, szMax);
        SetDlgItemTextW(hDlg, s->nRange, szRange);
    }
}

static void ShowBindValue(HWND hDlg, const OEMDEV* pDev, const BINDSIDE& s)
{
    BOOL bInch = pDev->byBindingUnit != 0;
    LONG nValue = bInch ? pDev->*s.pInch : pDev->*s.pMM;
    WCHAR sz[24];
    FormatSideValue(nValue, bInch, sz, 24);
    SetDlgItemTextW(hDlg, s.nEdit, sz);
    UpDownSetPos32(hDlg, s.nSpin, nValue);
}

static void SetUnitRadios(HWND hDlg, const OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_UNIT_MM, pDev->byBindingUnit ? BST_UNCHECKED : BST_CHECKED);
    ButtonSetCheck(hDlg, IDC_UNIT_INCH, pDev->byBindingUnit ? BST_CHECKED : BST_UNCHECKED);
}

static void SetModeRadios(HWND hDlg, const OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_BINDSHIFT_PARALLEL, pDev->nBindingMode ? BST_UNCHECKED : BST_CHECKED);
    ButtonSetCheck(hDlg, IDC_BINDSHIFT_AUTO, pDev->nBindingMode ? BST_CHECKED : BST_UNCHECKED);
}

static void SetSameCheck(HWND hDlg, const OEMDEV* pDev)
{
    ButtonSetCheck(hDlg, IDC_BINDSHIFT_SAME, pDev->bBindingSame ? BST_CHECKED : BST_UNCHECKED);
}

static void UpdateBindShiftEnables(HWND hDlg, PAGECTX* pCtx, const OEMDEV* pDev)
{
    static const int kBackIds[] = {IDC_BINDSHIFT_BACK_LABEL, IDC_BINDSHIFT_BACK_EDIT, IDC_BINDSHIFT_BACK_SPIN,
                                   IDC_BINDSHIFT_BACK_RANGE};
    BOOL bTwoSided = pDev->nDuplex != 1;
    EnableDlgItem(hDlg, IDC_BINDSHIFT_SAME, bTwoSided);
    for (int id : kBackIds)
        EnableDlgItem(hDlg, id, bTwoSided && !pDev->bBindingSame);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kBindShiftLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

/***********************************************************************
 *  ReadBindValue
 *
 * 1 when the side's edit held a value that was stored (in both units); an
 * empty edit or, without bClamp, a value outside the limits stores nothing.
 */
static int ReadBindValue(HWND hDlg, OEMDEV* pDev, const BINDSIDE& s, BOOL bClamp)
{
    WCHAR sz[261] = {0};
    GetDlgItemTextW(hDlg, s.nEdit, sz, 261);
    if (!sz[0])
        return 0;
    BOOL bInch = pDev->byBindingUnit != 0;
    LONG nMin, nMax;
    GetSideLimits(s, bInch, &nMin, &nMax);
    LONG nValue;
    if (bInch) {
        nValue = ParseFixed2(sz);
    } else {
        BOOL bOk = FALSE;
        nValue = (LONG)GetDlgItemInt(hDlg, s.nEdit, &bOk, TRUE);
        if (!bOk)
            return 0;
    }
    if (nValue < nMin || nValue > nMax) {
        if (!bClamp)
            return 0;
        nValue = nValue < nMin ? nMin : nMax;
    }
    if (bInch) {
        pDev->*s.pInch = (SHORT)nValue;
        pDev->*s.pMM = (SHORT)BindInchToMM(nValue);
    } else {
        pDev->*s.pMM = (SHORT)nValue;
        pDev->*s.pInch = (SHORT)BindMMToInch(nValue);
    }
    return 1;
}

static void CopyFrontToBack(OEMDEV* pDev)
{
    pDev->nBindingDown = pDev->nBindingUp;
    pDev->nBindingDown_Inch = pDev->nBindingUp_Inch;
}

static void ShowBindAll(HWND hDlg, PAGECTX* pCtx, const OEMDEV* pDev)
{
    SetUnitRadios(hDlg, pDev);
    ShowBindRanges(hDlg, pDev);
    ShowBindValue(hDlg, pDev, kFront);
    ShowBindValue(hDlg, pDev, kBack);
    SetSameCheck(hDlg, pDev);
    SetModeRadios(hDlg, pDev);
    UpdateBindShiftEnables(hDlg, pCtx, pDev);
}

static void InitBindShiftDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, BINDSHIFT_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, BINDSHIFT_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispSetBindShift);
    g_BindShiftToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, g_BindShiftToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, BINDSHIFT_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    if (pDev->nDuplex == 1) {
        CopyFrontToBack(pDev);
        pDev->bBindingSame = 1;
    }
    if (PAGEDATA* pData = GetCtxPageData(pCtx))
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    UpDownSetBuddy(hDlg, IDC_BINDSHIFT_FRONT_SPIN, IDC_BINDSHIFT_FRONT_EDIT);
    UpDownSetBuddy(hDlg, IDC_BINDSHIFT_BACK_SPIN, IDC_BINDSHIFT_BACK_EDIT);
    UpDownSetBase(hDlg, IDC_BINDSHIFT_FRONT_SPIN, 10);
    UpDownSetBase(hDlg, IDC_BINDSHIFT_BACK_SPIN, 10);
    ShowBindAll(hDlg, pCtx, pDev);
}

static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

static LRESULT OnBindSpin(HWND hDlg, PAGECTX* pCtx, const NMUPDOWN* pNm)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    int nMin = 0, nMax = 0;
    SendMessageW(pNm->hdr.hwndFrom, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    LONGLONG v = (LONGLONG)pNm->iPos + pNm->iDelta;
    if (v > nMax)
        v = nMax;
    if (v < nMin)
        v = nMin;
    if (PAGEDATA* pData = GetCtxPageData(pCtx))
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    HWND hBuddy = (HWND)SendMessageW(pNm->hdr.hwndFrom, UDM_GETBUDDY, 0, 0);
    WCHAR sz[24];
    FormatSideValue((LONG)v, pDev->byBindingUnit != 0, sz, 24);
    if (hBuddy)
        SetWindowTextW(hBuddy, sz);
    (void)hDlg;
    return 0;
}

static LRESULT OnBindValueChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, const BINDSIDE& s)
{
    WCHAR sz[261] = {0};
    GetDlgItemTextW(hDlg, s.nEdit, sz, 261);
    BOOL bInch = pDev->byBindingUnit != 0;
    EditFilterNumeric(hDlg, s.nEdit, sz, FALSE, bInch);
    GetDlgItemTextW(hDlg, s.nEdit, sz, 261);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE)) {
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    } else {
        LONG nPos = bInch ? ParseFixed2(sz) : (ParseFixed1(sz) + 5) / 10;
        UpDownSetPos32(hDlg, s.nSpin, nPos);
    }
    ReadBindValue(hDlg, pDev, s, FALSE);
    if (&s == &kFront && pDev->bBindingSame)
        SetDlgItemTextW(hDlg, IDC_BINDSHIFT_BACK_EDIT, sz);
    return 1;
}

static LRESULT OnBindUnitClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    ReadBindValue(hDlg, pDev, kFront, TRUE);
    ReadBindValue(hDlg, pDev, kBack, TRUE);
    BYTE bOld = pDev->byBindingUnit;
    pDev->byBindingUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    if (Refused(DoConstraints(0, hDlg, g_BindShiftToolWnd, nCtlId, -1, 0))) {
        pDev->byBindingUnit = bOld;
        SetUnitRadios(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, BINDSHIFT_DLG_ID);
    ShowBindRanges(hDlg, pDev);
    ShowBindValue(hDlg, pDev, kFront);
    ShowBindValue(hDlg, pDev, kBack);
    ReadBindValue(hDlg, pDev, kFront, TRUE);
    ReadBindValue(hDlg, pDev, kBack, TRUE);
    ShowBindValue(hDlg, pDev, kFront);
    ShowBindValue(hDlg, pDev, kBack);
    UpdateBindShiftEnables(hDlg, pCtx, pDev);
    return 1;
}

static LRESULT OnBindModeClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    BYTE bOld = pDev->nBindingMode;
    pDev->nBindingMode = ButtonGetCheck(hDlg, IDC_BINDSHIFT_PARALLEL) == BST_CHECKED ? 0 : 1;
    if (Refused(DoConstraints(0, hDlg, g_BindShiftToolWnd, nCtlId, -1, 0))) {
        pDev->nBindingMode = bOld;
        SetModeRadios(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, BINDSHIFT_DLG_ID);
    UpdateBindShiftEnables(hDlg, pCtx, pDev);
    InvalidateRect(GetDlgItem(hDlg, IDC_BINDSHIFT_PICTURE), NULL, TRUE);
    return 1;
}

static LRESULT OnBindSameClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BYTE bOld = pDev->bBindingSame;
    pDev->bBindingSame = ButtonGetCheck(hDlg, IDC_BINDSHIFT_SAME) == BST_CHECKED ? 1 : 0;
    if (Refused(DoConstraints(0, hDlg, g_BindShiftToolWnd, IDC_BINDSHIFT_SAME, -1, 0))) {
        pDev->bBindingSame = bOld;
        SetSameCheck(hDlg, pDev);
    }
    DispHintControl(hDlg, pCtx, BINDSHIFT_DLG_ID);
    if (pDev->bBindingSame)
        CopyFrontToBack(pDev);
    ShowBindValue(hDlg, pDev, kBack);
    UpdateBindShiftEnables(hDlg, pCtx, pDev);
    return 1;
}

static LRESULT OnBindShiftDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
        pDev->nBindingMode = pDef->nBindingMode;
        pDev->bBindingSame = pDef->bBindingSame;
        pDev->nBindingUp = pDef->nBindingUp;
        pDev->nBindingDown = pDef->nBindingDown;
        pDev->byBindingUnit = pDef->byBindingUnit;
        pDev->nBindingUp_Inch = (SHORT)BindMMToInch(pDev->nBindingUp);
        pDev->nBindingDown_Inch = (SHORT)BindMMToInch(pDev->nBindingDown);
        if (pDev->bBindingSame)
            CopyFrontToBack(pDev);
    }
    ShowBindAll(hDlg, pCtx, pDev);
    DoConstraints(0, hDlg, g_BindShiftToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, BINDSHIFT_DLG_ID);
    UpdateBindShiftEnables(hDlg, pCtx, pDev);
    return 1;
}

// The range message of a side in the unit in force.
static void ShowBindRangeMessage(HWND hDlg, const OEMDEV* pDev, const BINDSIDE& s)
{
    BOOL bInch = pDev->byBindingUnit != 0;
    LONG nMin, nMax;
    GetSideLimits(s, bInch, &nMin, &nMax);
    WCHAR szMin[24], szMax[24];
    FormatSideValue(nMin, bInch, szMin, 24);
    FormatSideValue(nMax, bInch, szMax, 24);
    ShowLimitMessage(hDlg, bInch ? 41 : 40, szMin, szMax);
}

static LRESULT OnBindShiftOK(HWND hDlg, OEMDEV* pDev)
{
    pDev->byBindingUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
    pDev->bBindingSame = ButtonGetCheck(hDlg, IDC_BINDSHIFT_SAME) == BST_CHECKED ? 1 : 0;
    if (pDev->nDuplex == 1)
        pDev->bBindingSame = 1;
    if (!ReadBindValue(hDlg, pDev, kFront, FALSE)) {
        ShowBindRangeMessage(hDlg, pDev, kFront);
        DlgSetFocusCtrl(hDlg, IDC_BINDSHIFT_FRONT_EDIT);
        return 1;
    }
    if (pDev->bBindingSame) {
        CopyFrontToBack(pDev);
    } else if (!ReadBindValue(hDlg, pDev, kBack, FALSE)) {
        ShowBindRangeMessage(hDlg, pDev, kBack);
        DlgSetFocusCtrl(hDlg, IDC_BINDSHIFT_BACK_EDIT);
        return 1;
    }
    pDev->nBindingMode = ButtonGetCheck(hDlg, IDC_BINDSHIFT_PARALLEL) == BST_CHECKED ? 0 : 1;
    EndDialog(hDlg, IDOK);
    return 1;
}

static const CLIPTESTITEM kBindShiftClip[] = {
    {IDC_BINDSHIFT_MODE_GROUP, CLIPKIND_GROUP, NULL, 0}, {IDC_BINDSHIFT_PARALLEL, CLIPKIND_RADIO, NULL, 0},
    {IDC_BINDSHIFT_AUTO, CLIPKIND_RADIO, NULL, 0}, {IDC_BINDSHIFT_FRONT_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDC_BINDSHIFT_FRONT_RANGE, CLIPKIND_STATIC, NULL, 0}, {IDC_BINDSHIFT_BACK_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDC_BINDSHIFT_BACK_RANGE, CLIPKIND_STATIC, NULL, 0}, {IDC_BINDSHIFT_SAME, CLIPKIND_CHECK, NULL, 0},
    {IDC_UNIT_GROUP, CLIPKIND_GROUP, NULL, 0}, {IDC_UNIT_MM, CLIPKIND_RADIO, NULL, 0},
    {IDC_UNIT_INCH, CLIPKIND_RADIO, NULL, 0}, {IDOK, CLIPKIND_BUTTON, NULL, 0},
    {IDCANCEL, CLIPKIND_BUTTON, NULL, 0}, {IDC_DEFAULT, CLIPKIND_BUTTON, NULL, 0},
    {IDC_HELPBUTTON, CLIPKIND_BUTTON, NULL, 0},
};

static LRESULT OnBindShiftCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    switch (wParam) {
    case IDOK:
        return OnBindShiftOK(hDlg, pDev);
    case IDCANCEL: {
        if (OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx))
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    }
    case IDC_HELPBUTTON:
        if (!RunDlgClipTest(hDlg, GetCtxPrinterHandle(pCtx), L"Binding Margin Settings Dialog", kBindShiftClip,
                            (int)(sizeof(kBindShiftClip) / sizeof(kBindShiftClip[0]))))
            ShowHelp(hDlg, HELP_CONTEXT, 2290);
        return 1;
    case IDC_DEFAULT:
        return OnBindShiftDefault(hDlg, pCtx, pDev);
    case IDC_UNIT_MM:
    case IDC_UNIT_INCH:
        return OnBindUnitClick(hDlg, pCtx, pDev, (int)wParam);
    case IDC_BINDSHIFT_PARALLEL:
    case IDC_BINDSHIFT_AUTO:
        return OnBindModeClick(hDlg, pCtx, pDev, (int)wParam);
    case IDC_BINDSHIFT_SAME:
        return OnBindSameClick(hDlg, pCtx, pDev);
    case MAKEWPARAM(IDC_BINDSHIFT_FRONT_EDIT, EN_CHANGE):
        return OnBindValueChange(hDlg, pCtx, pDev, kFront);
    case MAKEWPARAM(IDC_BINDSHIFT_BACK_EDIT, EN_CHANGE):
        return OnBindValueChange(hDlg, pCtx, pDev, kBack);
    }
    return 0;
}

// Picture of the mode on the binding edge: rows parallel/auto by portrait
// and landscape sheets, columns left, right, top, bottom (image, mask).
static const WORD kBindPictures[4][4][2] = {
    {{1024, 1036}, {1025, 1037}, {1026, 1038}, {1074, 1075}},
    {{1027, 1039}, {1028, 1040}, {1029, 1041}, {1076, 1077}},
    {{1030, 1042}, {1031, 1043}, {1032, 1044}, {1078, 1079}},
    {{1033, 1045}, {1034, 1046}, {1035, 1047}, {1080, 1081}},
};

static int BindEdgeClass(BYTE byEdge, BOOL bPortrait)
{
    if (bPortrait)
        return byEdge == 1 || byEdge == 16 ? 1 : byEdge == 6 || byEdge == 17 ? 2 : byEdge == 7 ? 3 : 0;
    return byEdge == 5 || byEdge == 16 ? 1 : byEdge == 2 || byEdge == 17 ? 2 : byEdge == 3 ? 3 : 0;
}

static void DrawBindPicture(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    const OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return;
    BOOL bPortrait = IsSheetPortrait(pDev, FALSE) != 0;
    int nEdge = BindEdgeClass(GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev), bPortrait);
    int nRow = (pDev->nBindingMode ? 2 : 0) + (bPortrait ? 0 : 1);
    DrawCornerPicture(pItem, kBindPictures[nRow][nEdge][0], kBindPictures[nRow][nEdge][1]);
}

/***********************************************************************
 *  SetBindShiftDlgProc
 */
INT_PTR CALLBACK SetBindShiftDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(BINDSHIFT_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitBindShiftDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnBindShiftCommand(hDlg, wParam);
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        if (pHdr && pCtx && pHdr->code == (UINT)UDN_DELTAPOS &&
            (pHdr->idFrom == IDC_BINDSHIFT_FRONT_SPIN || pHdr->idFrom == IDC_BINDSHIFT_BACK_SPIN))
            return OnBindSpin(hDlg, pCtx, (const NMUPDOWN*)lParam);
        return 0;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* p = (const DRAWITEMSTRUCT*)lParam;
        if (p->CtlID == IDC_STOP_BINDSHIFT_BACK) {
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_BINDSHIFT_BACK, p);
            return 1;
        }
        if (p->CtlID == IDC_BINDSHIFT_PICTURE)
            DrawBindPicture(hDlg, p);
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kBindShiftHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kBindShiftHelpMap);
        return 0;
    }
    return 0;
}
