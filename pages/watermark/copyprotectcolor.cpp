// The colour dialogs of the composite-method panel: the pattern's colour,
// density and contrast, and the stamp's colour and density, each number
// with a field, an up-down and a trackbar that follow each other.
#include "pages/watermark/copyprotect.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// One number of a dialog: its controls, field and range.
struct CPENUMBER {
    int nEditId, nSpinId, nTrackId;
    // A pointer to member, so the same handler can read and write the field both in the private
    // devmode and in the default one.
    SHORT OEMDEV::*pField;
    // Both bounds are inclusive. ParseSmallNumber takes at most two characters with the sign
    // counted, so a bound outside -9 to 99 could not be typed.
    short nMin, nMax;
};

// Everything in which the two colour dialogs differ. ColorDlgProc and its helpers take it by
// reference and keep no state of their own, so a new difference belongs here rather than in a test
// on the dialog.
struct CPECOLORDLG {
    WORD wTemplateId;
    DISPSTRREC* pDispTable;
    int nColorListId;
    const OPTTBLREC* pColors;
    SHORT OEMDEV::*pColorField;
    // Only the first nNumbers entries are filled. OnColorDlgOk collects the numbers in an array of
    // two, so the two sizes must grow together.
    CPENUMBER Numbers[2];
    int nNumbers;
    DWORD dwHelpTopic;
    const HELPIDMAP* pHelpMap;
    const int* pLockList;
    int nLockList;
};

static const HELPIDMAP kCPColorHelpMap[] = {{IDC_DEFAULT, 9510}, {IDC_BOTTOM_LINE, HELPID_NONE}, {0, 0}};
static const HELPIDMAP kSSColorHelpMap[] = {{IDC_DEFAULT, 9510}, {IDC_BOTTOM_LINE, HELPID_NONE}, {0, 0}};

// The controls disabled when the document settings may not be changed. OK, Cancel and Help are
// left out, so the dialog can still be closed.
static const int kCPColorLockList[] = {
    IDC_CPC_COLOR_LABEL,   IDC_CPC_COLOR_LIST,     IDC_CPC_DENSITY_LABEL,  IDC_CPC_DENSITY_TRACK,
    IDC_CPC_DENSITY_EDIT,  IDC_CPC_DENSITY_SPIN,   IDC_CPC_DENSITY_LIGHT,  IDC_CPC_DENSITY_DARK,
    IDC_CPC_CONTRAST_LABEL, IDC_CPC_CONTRAST_TRACK, IDC_CPC_CONTRAST_EDIT, IDC_CPC_CONTRAST_SPIN,
    IDC_CPC_CONTRAST_MIN,  IDC_CPC_CONTRAST_MAX,   IDC_DEFAULT,
};
static const int kSSColorLockList[] = {
    IDC_SSC_COLOR_LABEL,  IDC_SSC_COLOR_LIST,   IDC_SSC_DENSITY_LABEL, IDC_SSC_DENSITY_LIGHT,
    IDC_SSC_DENSITY_DARK, IDC_SSC_DENSITY_EDIT, IDC_SSC_DENSITY_SPIN,  IDC_SSC_DENSITY_TRACK, IDC_DEFAULT,
};

static const CPECOLORDLG kCPColorDlg = {
    IDD_CPE_CP_COLOR, g_DispCPECPColorSetting, IDC_CPC_COLOR_LIST, g_OptCPE_CP_Color, &OEMDEV::nCPE_CP_Color,
    {{IDC_CPC_DENSITY_EDIT, IDC_CPC_DENSITY_SPIN, IDC_CPC_DENSITY_TRACK, &OEMDEV::nCPE_CP_Density, -1, 1},
     {IDC_CPC_CONTRAST_EDIT, IDC_CPC_CONTRAST_SPIN, IDC_CPC_CONTRAST_TRACK, &OEMDEV::nCPE_CP_Contrast, -2, 2}},
    2, 5800, kCPColorHelpMap, kCPColorLockList, ARRAYSIZE(kCPColorLockList),
};
// The second Numbers entry is left zeroed; the loops stop at nNumbers, which is 1 here, and do not
// reach it.
static const CPECOLORDLG kSSColorDlg = {
    IDD_CPE_SS_COLOR, g_DispCPESSColorSetting, IDC_SSC_COLOR_LIST, g_OptCPE_SS_Color, &OEMDEV::nCPE_SS_Color,
    {{IDC_SSC_DENSITY_EDIT, IDC_SSC_DENSITY_SPIN, IDC_SSC_DENSITY_TRACK, &OEMDEV::nCPE_SS_Density, -1, 1}},
    1, 5850, kSSColorHelpMap, kSSColorLockList, ARRAYSIZE(kSSColorLockList),
};

// Set while the dialog writes its own fields, so their change notices are
// not taken for typing.
static const WCHAR kShowingProp[] = L"WudxCpeColorShowing";

// The number a field holds: FALSE for an empty text, a lone sign or a
// number of more than two characters.
static BOOL ParseSmallNumber(HWND hDlg, int nEditId, int* pnValue)
{
    // A longer text is cut to seven characters, which is still more than two, so the length check
    // below refuses it all the same.
    WCHAR sz[8] = {0};
    GetDlgItemTextW(hDlg, nEditId, sz, 8);
    const WCHAR* p = sz;
    BOOL bMinus = *p == L'-';
    if (bMinus)
        p++;
    // The length includes the sign: "-1" and "10" pass, "-10" does not. A lone "-" fails because
    // nothing follows it.
    if (!*p || lstrlenW(sz) > 2)
        return FALSE;
    // For "-2" the loop starts at the 2, n becomes 2 and the result is -2. A sign further on, as
    // in "1-", ends in FALSE, and *pnValue is then left untouched.
    int n = 0;
    for (; *p; p++) {
        if (*p < L'0' || *p > L'9')
            return FALSE;
        n = n * 10 + (*p - L'0');
    }
    *pnValue = bMinus ? -n : n;
    return TRUE;
}

static BOOL IsInRange(const CPENUMBER& num, int n) { return n >= num.nMin && n <= num.nMax; }

// Brings the controls into line with the devmode and writes nothing back. A field holding contrast
// 5 is shown as 2 but stays 5 until the user changes it or presses OK.
static void ShowColorDlgValues(HWND hDlg, const CPECOLORDLG& d, const OEMDEV* pDev)
{
    // Setting the text of an edit control sends EN_CHANGE at once, which reaches OnNumberTyped
    // while this property is present and is dropped there. The property must therefore cover the
    // whole loop.
    SetPropW(hDlg, kShowingProp, (HANDLE)1);
    // The WORD cast stops sign extension: a stored -1 is looked up as 65535, not as 0xFFFFFFFF.
    SelectCpeOption(hDlg, d.nColorListId, (WORD)(pDev->*d.pColorField));
    for (int i = 0; i < d.nNumbers; i++) {
        const CPENUMBER& num = d.Numbers[i];
        int v = pDev->*num.pField;
        if (!IsInRange(num, v))
            v = v < num.nMin ? num.nMin : num.nMax;   // a damaged value is shown at its bound
        WCHAR sz[8];
        wsprintfW(sz, L"%d", v);
        SetDlgItemTextW(hDlg, num.nEditId, sz);
        UpDownSetPos32(hDlg, num.nSpinId, v);
        TrackSetPos(hDlg, num.nTrackId, v);
    }
    RemovePropW(hDlg, kShowingProp);
}

static void InitColorDlg(HWND hDlg, const CPECOLORDLG& d, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, d.wTemplateId, pCtx);
    ReplaceDlgDispString(hDlg, d.pDispTable);
    AttachPageToolWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Without a private devmode the lists stay empty, and OnColorDlgCommand then acts on Cancel
    // alone.
    if (!pDev)
        return;
    FillCpeOptionList(hDlg, d.nColorListId, d.pColors);
    for (int i = 0; i < d.nNumbers; i++) {
        const CPENUMBER& num = d.Numbers[i];
        EditLimitText(hDlg, num.nEditId, 2);
        UpDownSetBuddy(hDlg, num.nSpinId, num.nEditId);
        UpDownSetBase(hDlg, num.nSpinId, 10);
        UpDownSetRange32(hDlg, num.nSpinId, num.nMax, num.nMin);
        TrackSetRange(hDlg, num.nTrackId, num.nMin, num.nMax);
    }
    // The values go in after the ranges, because up-downs and trackbars hold a position to the
    // range they have at that moment, and a negative one would be lost.
    ShowColorDlgValues(hDlg, d, pDev);
    if (!CanChangeDocSettings(pCtx))
        for (int i = 0; i < d.nLockList; i++)
            EnableDlgItem(hDlg, d.pLockList[i], FALSE);
}

// Typing: the text is cut at its first character that is not a digit or
// a minus sign; a number in range is kept and the trackbar follows.
static void OnNumberTyped(HWND hDlg, const CPENUMBER& num, OEMDEV* pDev)
{
    if (GetPropW(hDlg, kShowingProp))
        return;
    WCHAR sz[8] = {0};
    GetDlgItemTextW(hDlg, num.nEditId, sz, 8);
    EditFilterNumeric(hDlg, num.nEditId, sz, TRUE, FALSE);
    // The field is read again instead of using sz, since the filter may have just shortened its
    // text.
    int n = 0;
    // Half-typed input is simply passed over: on the way to "-1" the lone "-" does not parse, so
    // the devmode and the trackbar keep the previous number. OnColorDlgOk catches a field left in
    // that state.
    if (ParseSmallNumber(hDlg, num.nEditId, &n) && IsInRange(num, n)) {
        pDev->*num.pField = (SHORT)n;
        TrackSetPos(hDlg, num.nTrackId, n);
    }
}

static void OnTrackMoved(HWND hDlg, const CPENUMBER& num, OEMDEV* pDev)
{
    int n = TrackGetPos(hDlg, num.nTrackId);
    if (!IsInRange(num, n))
        return;
    SetPropW(hDlg, kShowingProp, (HANDLE)1);
    UpDownSetPos32(hDlg, num.nSpinId, n);
    WCHAR sz[8];
    wsprintfW(sz, L"%d", n);
    SetDlgItemTextW(hDlg, num.nEditId, sz);
    RemovePropW(hDlg, kShowingProp);
    // The field has to be stored here, because the change notice of the new text was ignored while
    // the property was set.
    pDev->*num.pField = (SHORT)n;
}

// OK: a colour and every number in range, else the focus goes to the
// first control that fails and the dialog stays.
static void OnColorDlgOk(HWND hDlg, const CPECOLORDLG& d, OEMDEV* pDev)
{
    // All checks come before the first write, so a refused OK changes nothing in the devmode. A
    // stored colour that has no row in the table leaves the list without a selection and so makes
    // the user pick one.
    DWORD dwColor = 0;
    if (!ReadCpeOption(hDlg, d.nColorListId, &dwColor)) {
        DlgSetFocusCtrl(hDlg, d.nColorListId);
        return;
    }
    int values[2] = {0, 0};
    for (int i = 0; i < d.nNumbers; i++)
        if (!ParseSmallNumber(hDlg, d.Numbers[i].nEditId, &values[i]) || !IsInRange(d.Numbers[i], values[i])) {
            DlgSetFocusCtrl(hDlg, d.Numbers[i].nEditId);
            return;
        }
    // Choices made in the dialog are mostly stored already; this write also replaces a damaged
    // number by the bound that was shown for it.
    pDev->*d.pColorField = (SHORT)dwColor;
    for (int i = 0; i < d.nNumbers; i++)
        pDev->*d.Numbers[i].pField = (SHORT)values[i];
    EndDialog(hDlg, IDOK);
}

static LRESULT OnColorDlgCommand(HWND hDlg, const CPECOLORDLG& d, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    int nId = LOWORD(wParam);
    // Handled before the devmode test, so that the dialog can be cancelled even without one.
    if (nId == IDCANCEL) {
        EndDialog(hDlg, IDCANCEL);   // the launcher puts the devmode back
        return 1;
    }
    if (!pDev)
        return 0;
    for (int i = 0; i < d.nNumbers; i++)
        if (nId == d.Numbers[i].nEditId && HIWORD(wParam) == EN_CHANGE) {
            OnNumberTyped(hDlg, d.Numbers[i], pDev);
            return 1;
        }
    if (nId == d.nColorListId && HIWORD(wParam) == CBN_SELENDOK) {
        SHORT old = pDev->*d.pColorField;
        DWORD dw = 0;
        if (ReadCpeOption(hDlg, nId, &dw))
            pDev->*d.pColorField = (SHORT)dw;
        // The new colour is already in the devmode when the constraints run. An answer of 100 or
        // 101 puts back the old colour and its row. Only the stamp's colour list is checked this
        // way, not the pattern's.
        if (nId == IDC_SSC_COLOR_LIST && IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
            pDev->*d.pColorField = old;
            SelectCpeOption(hDlg, nId, (WORD)old);
        }
        return 1;
    }
    switch (nId) {
    case IDOK:
        OnColorDlgOk(hDlg, d, pDev);
        return 1;
    case IDC_DEFAULT:
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        if (const OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
            pDev->*d.pColorField = pDef->*d.pColorField;
            for (int i = 0; i < d.nNumbers; i++)
                pDev->*d.Numbers[i].pField = pDef->*d.Numbers[i].pField;
        }
        // Runs even when there is no default devmode; the controls then go back to the values last
        // stored.
        ShowColorDlgValues(hDlg, d, pDev);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, d.dwHelpTopic);
        return 1;
    }
    return 0;
}

static INT_PTR ColorDlgProc(const CPECOLORDLG& d, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(d.wTemplateId, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitColorDlg(hDlg, d, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnColorDlgCommand(hDlg, d, wParam);
    case WM_HSCROLL: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
        // A trackbar sends its own window handle in lParam, which tells the numbers apart.
        // Scrolling by another control returns 0.
        for (int i = 0; pDev && i < d.nNumbers; i++)
            if ((HWND)lParam == GetDlgItem(hDlg, d.Numbers[i].nTrackId)) {
                OnTrackMoved(hDlg, d.Numbers[i], pDev);
                return 1;
            }
        return 0;
    }
    // For a list with items of fixed height this message comes before WM_INITDIALOG, so it must
    // not need the page context; it uses d alone.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* pItem = (MEASUREITEMSTRUCT*)lParam;
        if (pItem && (int)pItem->CtlID == d.nColorListId) {
            pItem->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (pItem && (int)pItem->CtlID == d.nColorListId) {
            DrawCpeListItem(pItem, d.nColorListId == IDC_SSC_COLOR_LIST ? CPEPIC_COLOR_MARKED : CPEPIC_COLOR);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)d.pHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)d.pHelpMap);
        return 1;
    // Pairs with AttachPageToolWnd in InitColorDlg, which runs before that function's early
    // return.
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  CPE_CP_ColorSettingDlgProc and CPE_SS_ColorSettingDlgProc
 */
static INT_PTR CALLBACK CPE_CP_ColorSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // A dialog procedure has no parameter to spare for the description, as lParam of WM_INITDIALOG
    // already carries the page context. Each dialog therefore has its own thin procedure.
    return ColorDlgProc(kCPColorDlg, hDlg, uMsg, wParam, lParam);
}

static INT_PTR CALLBACK CPE_SS_ColorSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return ColorDlgProc(kSSColorDlg, hDlg, uMsg, wParam, lParam);
}

/***********************************************************************
 *  Popup_CPE_CP_ColorSettingDlg and Popup_CPE_SS_ColorSettingDlg
 */
INT_PTR Popup_CPE_CP_ColorSettingDlg(HWND hParent, PAGECTX* pCtx)
{
    // The template must be the one named in kCPColorDlg, because ColorDlgProc hands that id to the
    // prologue and to the text replacement.
    return RunCpeDialog(hParent, IDD_CPE_CP_COLOR, CPE_CP_ColorSettingDlgProc, pCtx);
}

INT_PTR Popup_CPE_SS_ColorSettingDlg(HWND hParent, PAGECTX* pCtx)
{
    return RunCpeDialog(hParent, IDD_CPE_SS_COLOR, CPE_SS_ColorSettingDlgProc, pCtx);
}
