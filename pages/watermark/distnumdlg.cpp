// The distribution number dialog: a start number and whether it is printed
// with eight digits or with as many as it needs, for the copy-protect text
// or, by the sheet's number selector, for the header and footer.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/copyprotect.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits a start number and its digit form directly in the device settings, so the sample always
// reflects what is stored. Opening the dialog fills the controls from the pair of fields that the
// sheet's selector picks. Each command then looks that pair up again, writes valid input into it
// and redraws the sample. OK checks the number once more before closing, while Cancel only ends
// the dialog and leaves the undoing to the launcher.
constexpr DWORD DISTNUM_HELP_TOPIC = 5940;

// Pairs of control id and help topic, shared by WM_HELP and WM_CONTEXTMENU; the zero pair ends the
// table.
static const HELPIDMAP kDistNumHelpMap[] = {
    {IDC_DN_LABEL, 5940}, {IDC_DN_EDIT, 5940},         {IDC_DN_SPIN, 5940},     {IDC_DN_RANGE, 5940},
    {IDC_DN_8DIGIT, 5940}, {IDC_DN_PLAIN, 5940},       {IDC_DN_PREVIEW_LABEL, 5940}, {IDC_DN_SAMPLE, 5940},
    {IDC_DEFAULT, 9510},  {IDC_BOTTOM_LINE, HELPID_NONE}, {0, 0},
};
// Controls disabled when document settings may not be changed. OK, Cancel and the help button are
// not in the list, so a locked dialog can still be closed.
static const int kDistNumLockList[] = {IDC_DN_LABEL,  IDC_DN_EDIT,          IDC_DN_SPIN,   IDC_DN_RANGE, IDC_DN_8DIGIT,
                                       IDC_DN_PLAIN, IDC_DN_PREVIEW_LABEL, IDC_DN_SAMPLE, IDC_DEFAULT};

// The pair of fields the selector names: the copy-protect number (1) or
// the header/footer number. The digits flag is 0 for eight digits.
struct DISTNUMPAIR {
    // Points into the OEMDEV itself, so a write through it changes the settings at once and the
    // pair must not outlive that structure.
    DWORD* pdwNumber;
    BOOL bCopyProtect;
};

// Needs a non-null pDev. Missing page data or a selector other than 1 gives the header/footer
// pair.
static DISTNUMPAIR GetDistNumPair(PAGECTX* pCtx, OEMDEV* pDev)
{
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    BOOL bCopyProtect = pData && pData->byDistNumSel == 1;
    return {bCopyProtect ? &pDev->dwStartNumber : &pDev->dwHFE_StartNumber, bCopyProtect};
}

static BOOL GetDigitsFlag(const DISTNUMPAIR& p, const OEMDEV* pDev)
{
    // Any non-zero value counts as the plain form; SetDigitsFlag stores only 0 or 1.
    return p.bCopyProtect ? pDev->bDigit != 0 : pDev->bHFE_Digit != 0;
}

static void SetDigitsFlag(const DISTNUMPAIR& p, OEMDEV* pDev, BOOL bPlain)
{
    if (p.bCopyProtect)
        pDev->bDigit = bPlain ? 1 : 0;
    else
        pDev->bHFE_Digit = bPlain ? 1 : 0;
}

// Set while the dialog writes the number field itself.
static const WCHAR kShowingProp[] = L"WudxDistNumShowing";

// The field's number, FALSE when it holds no digit; at most eight digits.
static BOOL ReadDistNumber(HWND hDlg, DWORD* pdwNumber)
{
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, IDC_DN_EDIT, sz, 16);
    DWORD n = 0;
    int nDigits = 0;
    // Stops at the first character that is not a digit, so "12a4" reads as 12. It takes up to nine
    // digits to notice an overlong entry, and nine digits still fit a DWORD. "123456789" thus
    // yields the maximum plus one, which the range check then refuses.
    for (const WCHAR* p = sz; *p >= L'0' && *p <= L'9' && nDigits < 9; p++, nDigits++)
        n = n * 10 + (DWORD)(*p - L'0');
    // An empty field, or one that starts with a non-digit, leaves the caller's number untouched.
    if (!nDigits)
        return FALSE;
    *pdwNumber = nDigits > 8 ? CPE_STARTNUMBER_MAX + 1 : n;
    return TRUE;
}

static BOOL IsDistNumberInRange(DWORD n) { return n >= CPE_STARTNUMBER_MIN && n <= CPE_STARTNUMBER_MAX; }

static void ShowDistNumSample(HWND hDlg, const DISTNUMPAIR& p, const OEMDEV* pDev)
{
    WCHAR sz[16];
    FormatStartNumber(*p.pdwNumber, GetDigitsFlag(p, pDev), sz, 16);
    SetDlgItemTextW(hDlg, IDC_DN_SAMPLE, sz);
}

// The number (held to its range, so a damaged value shows at its bound),
// the form and the sample.
static void ShowDistNum(HWND hDlg, const DISTNUMPAIR& p, const OEMDEV* pDev)
{
    WCHAR sz[16];
    // The field gets the eight-digit form whatever the flag says; only the sample follows the
    // chosen form.
    FormatStartNumber(*p.pdwNumber, TRUE, sz, 16);
    // Setting the text sends EN_CHANGE to this dialog before the call returns. The property makes
    // the edit handler ignore it, so filling the field never writes back to the settings. It must
    // stay set until the spin position is in place too.
    SetPropW(hDlg, kShowingProp, (HANDLE)1);
    SetDlgItemTextW(hDlg, IDC_DN_EDIT, sz);
    DWORD n = *p.pdwNumber;
    UpDownSetPos32(hDlg, IDC_DN_SPIN, (int)(n < CPE_STARTNUMBER_MIN ? CPE_STARTNUMBER_MIN
                                            : n > CPE_STARTNUMBER_MAX ? CPE_STARTNUMBER_MAX : n));
    RemovePropW(hDlg, kShowingProp);
    BOOL bPlain = GetDigitsFlag(p, pDev);
    ButtonSetCheck(hDlg, IDC_DN_8DIGIT, bPlain ? BST_UNCHECKED : BST_CHECKED);
    ButtonSetCheck(hDlg, IDC_DN_PLAIN, bPlain ? BST_CHECKED : BST_UNCHECKED);
    ShowDistNumSample(hDlg, p, pDev);
}

static void InitDistNumDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_DISTNUMEDIT, pCtx);
    ReplaceDlgDispString(hDlg, g_DispDistributionNumEdit);
    AttachPageToolWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Without device settings the controls stay unfilled, and OnDistNumCommand then answers
    // nothing but Cancel.
    if (!pDev)
        return;
    EditLimitText(hDlg, IDC_DN_EDIT, 8);
    UpDownSetBuddy(hDlg, IDC_DN_SPIN, IDC_DN_EDIT);
    UpDownSetBase(hDlg, IDC_DN_SPIN, 10);
    UpDownSetRange32(hDlg, IDC_DN_SPIN, (int)CPE_STARTNUMBER_MAX, (int)CPE_STARTNUMBER_MIN);
    ShowDistNum(hDlg, GetDistNumPair(pCtx, pDev), pDev);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kDistNumLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static LRESULT OnDistNumCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    int nId = LOWORD(wParam);
    // Handled before the check for device settings, so the dialog can be closed even without them.
    if (nId == IDCANCEL) {
        EndDialog(hDlg, IDCANCEL);   // the launcher puts the devmode back
        return 1;
    }
    if (!pDev)
        return 0;
    DISTNUMPAIR p = GetDistNumPair(pCtx, pDev);
    switch (nId) {
    case IDC_DN_EDIT: {
        if (HIWORD(wParam) != EN_CHANGE || GetPropW(hDlg, kShowingProp))
            return 0;
        WCHAR sz[16] = {0};
        GetDlgItemTextW(hDlg, IDC_DN_EDIT, sz, 16);
        EditFilterNumeric(hDlg, IDC_DN_EDIT, sz, FALSE, FALSE);
        DWORD n = 0;
        // The field is read again because the filter may have changed its text. While the entry is
        // empty or out of range the last valid number stays stored, and the sample goes on showing
        // that one.
        if (ReadDistNumber(hDlg, &n) && IsDistNumberInRange(n))
            *p.pdwNumber = n;
        ShowDistNumSample(hDlg, p, pDev);
        return 1;
    }
    case IDC_DN_8DIGIT:
    case IDC_DN_PLAIN:
        if (HIWORD(wParam) != BN_CLICKED)
            return 0;
        // Both buttons share this path: the eight-digit button's state alone decides the form,
        // whichever was clicked.
        SetDigitsFlag(p, pDev, ButtonGetCheck(hDlg, IDC_DN_8DIGIT) != BST_CHECKED);
        ShowDistNumSample(hDlg, p, pDev);
        return 1;
    case IDC_DEFAULT:
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        // Resets only the selected pair and leaves the other number alone. With no defaults at
        // hand, the current values are simply shown again.
        if (const OEMDEV* pDef = GetCtxDefOEMDev(pCtx)) {
            if (p.bCopyProtect) {
                pDev->dwStartNumber = pDef->dwStartNumber;
                pDev->bDigit = pDef->bDigit;
            } else {
                pDev->dwHFE_StartNumber = pDef->dwHFE_StartNumber;
                pDev->bHFE_Digit = pDef->bHFE_Digit;
            }
        }
        // p still points into pDev, so it already sees the restored number.
        ShowDistNum(hDlg, p, pDev);
        return 1;
    case IDOK: {
        DWORD n = 0;
        // A missing or out-of-range number keeps the dialog open with the focus back in the field,
        // and nothing is stored by this step.
        if (!ReadDistNumber(hDlg, &n) || !IsDistNumberInRange(n)) {
            DlgSetFocusCtrl(hDlg, IDC_DN_EDIT);
            return 1;
        }
        *p.pdwNumber = n;
        SetDigitsFlag(p, pDev, ButtonGetCheck(hDlg, IDC_DN_8DIGIT) != BST_CHECKED);
        EndDialog(hDlg, IDOK);
        return 1;
    }
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, DISTNUM_HELP_TOPIC);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  DistributionNumEditDlgProc
 */
static INT_PTR CALLBACK DistributionNumEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees each message first; when it returns non-zero, its own result is
    // passed back and the switch below is skipped.
    if (RunSubDlgPrologue(IDD_DISTNUMEDIT, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitDistNumDlg(hDlg, (PAGECTX*)lParam);
        return 1;
    case WM_COMMAND:
        return OnDistNumCommand(hDlg, wParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kDistNumHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kDistNumHelpMap);
        return 1;
    case WM_DESTROY:
        // Undoes the AttachPageToolWnd call made in InitDistNumDlg.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Popup_DistributionNumEditDlg
 */
INT_PTR Popup_DistributionNumEditDlg(HWND hParent, PAGECTX* pCtx)
{
    // pCtx arrives in the dialog procedure as the lParam of WM_INITDIALOG.
    return RunCpeDialog(hParent, IDD_DISTNUMEDIT, DistributionNumEditDlgProc, pCtx);
}
