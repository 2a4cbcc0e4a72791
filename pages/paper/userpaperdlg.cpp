// The custom size dialog: width and length of the user-defined paper, of
// the document paper or of the output paper, typed or stepped in
// millimetres or inches within the model's limits.
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Edits one paper size that OEMDEV keeps twice, in millimetres and in inches, along with a unit
// byte. GetEditedSize picks the set and gives pointers into the live devmode, so accepted text is
// stored while the user types. Spinning, unit changes and Default all rewrite the edit fields,
// whose EN_CHANGE leads through OnUserPaperValueChange to ReadUserPaperValue. The copy made at
// opening serves both ways out: Cancel restores it whole, and OK restores it before reading the
// controls.
static const DWORD USERPAPER_DLG_ID = 151;

static const HELPIDMAP kUserPaperHelpMap[] = {
    {1379, 1200}, {1336, 1200}, {1338, 1200}, {1273, 1200}, {1380, 1210}, {1337, 1210}, {1339, 1210},
    {1411, 1210}, {1409, 1220}, {1240, 1220}, {1241, 1220}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// Selects the step size and number format passed to the size routines; FALSE as well when no
// capabilities block is present.
static BOOL Figure(void) { return g_CapsBlock && g_CapsBlock->FigureTypeMFP; }

// The size being edited: the output paper when the opener said so.
struct EDITEDSIZE {
    // 0 means millimetres, any other value inches.
    BYTE* pbyUnit;
    OEMSIZE16* pMM;
    OEMSIZE32* pIN;
};

// Either flag in 0x06 selects the output paper; without page data the input paper is edited. The
// pointers lead into the live OEMDEV, so writing through them changes the devmode at once. On
// FALSE the structure is left unfilled.
static BOOL GetEditedSize(PAGECTX* pCtx, EDITEDSIZE* p)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDev)
        return FALSE;
    BOOL bOut = pData && (pData->dwStateFlags & 0x06);
    p->pbyUnit = bOut ? &pDev->byUnitOutUserDefPaper : &pDev->byUnitInUserDefPaper;
    p->pMM = bOut ? &pDev->sizOutUserDefPaperMM : &pDev->sizInUserDefPaperMM;
    p->pIN = bOut ? &pDev->sizOutUserDefPaperIN : &pDev->sizInUserDefPaperIN;
    return TRUE;
}

static BOOL IsInch(PAGECTX* pCtx)
{
    EDITEDSIZE s;
    return GetEditedSize(pCtx, &s) && *s.pbyUnit != 0;
}

// Pass 0 serves the width and pass 1 the length. Inch limits are already in steps, while
// millimetre limits are converted first, so that both units use the same formatting and spin
// range.
static void ShowUserPaperRanges(PAGECTX* pCtx, HWND hDlg)
{
    BOOL bInch = IsInch(pCtx), bFigure = Figure();
    for (int nLength = 0; nLength < 2; nLength++) {
        USERSIZERANGE r;
        GetUserSizeRange(nLength, bFigure, &r);
        LONG nMin = bInch ? r.nMinInch : UserSizeMMToSteps(r.nMinMM10, bFigure);
        LONG nMax = bInch ? r.nMaxInch : UserSizeMMToSteps(r.nMaxMM10, bFigure);
        WCHAR szMin[32], szMax[32], szRange[64];
        FormatUserSizeSteps(nMin, bInch, bFigure, szMin, 32);
        FormatUserSizeSteps(nMax, bInch, bFigure, szMax, 32);
        // The longer of the two limit texts sets how much can be typed: limits shown as "9.5" and
        // "12.25" allow five characters.
        int nLimit = lstrlenW(szMin) > lstrlenW(szMax) ? lstrlenW(szMin) : lstrlenW(szMax);
        EditLimitText(hDlg, nLength ? IDC_UP_LENGTH_EDIT : IDC_UP_WIDTH_EDIT, nLimit);
        UpDownSetRange32(hDlg, nLength ? IDC_UP_LENGTH_UPDOWN : IDC_UP_WIDTH_UPDOWN, nMax, nMin);
        FormatUserSizeRangeText(&r, bInch, bFigure, szRange, 64);
        SetDlgItemTextW(hDlg, nLength ? IDC_UP_LENGTH_RANGE : IDC_UP_WIDTH_RANGE, szRange);
    }
}

static void ShowUserPaperUnit(PAGECTX* pCtx, HWND hDlg)
{
    BOOL bInch = IsInch(pCtx);
    ButtonSetCheck(hDlg, IDC_UNIT_MM, bInch ? BST_UNCHECKED : BST_CHECKED);
    ButtonSetCheck(hDlg, IDC_UNIT_INCH, bInch ? BST_CHECKED : BST_UNCHECKED);
}

static void ShowUserPaperValue(PAGECTX* pCtx, HWND hDlg, BOOL bLength)
{
    EDITEDSIZE s;
    if (!GetEditedSize(pCtx, &s))
        return;
    BOOL bInch = *s.pbyUnit != 0, bFigure = Figure();
    LONG nSteps = bInch ? (bLength ? s.pIN->cy : s.pIN->cx)
                        : UserSizeMMToSteps(bLength ? s.pMM->cy : s.pMM->cx, bFigure);
    WCHAR sz[32];
    FormatUserSizeSteps(nSteps, bInch, bFigure, sz, 32);
    // Setting the text raises EN_CHANGE, so OnUserPaperValueChange runs inside this call and reads
    // the shown text back into the devmode.
    SetDlgItemTextW(hDlg, bLength ? IDC_UP_LENGTH_EDIT : IDC_UP_WIDTH_EDIT, sz);
    UpDownSetPos32(hDlg, bLength ? IDC_UP_LENGTH_UPDOWN : IDC_UP_WIDTH_UPDOWN, nSteps);
}

static void ReadUserPaperUnit(PAGECTX* pCtx, HWND hDlg)
{
    EDITEDSIZE s;
    if (GetEditedSize(pCtx, &s))
        *s.pbyUnit = ButtonGetCheck(hDlg, IDC_UNIT_MM) == BST_CHECKED ? 0 : 1;
}

// 1 when the field's text was taken into the edited size.
static int ReadUserPaperValue(HWND hDlg, PAGECTX* pCtx, BOOL bLength, BOOL bClamp)
{
    EDITEDSIZE s;
    if (!GetEditedSize(pCtx, &s))
        return 0;
    WCHAR sz[261] = {0};
    GetDlgItemTextW(hDlg, bLength ? IDC_UP_LENGTH_EDIT : IDC_UP_WIDTH_EDIT, sz, 261);
    USERSIZERANGE r;
    // bLength doubles as the index of the range, so it must be exactly 0 or 1.
    GetUserSizeRange(bLength, Figure(), &r);
    LONG nMM, nIN;
    // A refusal returns before either size is written, so the last accepted value stays. With
    // bClamp set, the caller asks for a value brought into range instead.
    if (!ReadUserSizeText(sz, *s.pbyUnit != 0, Figure(), &r, bClamp, &nMM, &nIN))
        return 0;
    // Both units are written together so that the pairs describe the same size. The millimetre
    // side is kept in tenths in a SHORT, which ends at 3276.7 mm.
    if (bLength) {
        s.pMM->cy = (SHORT)nMM;
        s.pIN->cy = nIN;
    } else {
        s.pMM->cx = (SHORT)nMM;
        s.pIN->cx = nIN;
    }
    return 1;
}

static void ShowRangeMessage(HWND hDlg, PAGECTX* pCtx, BOOL bLength)
{
    WCHAR szText[2 * MSG_RECLEN], szCaption[MSG_RECLEN];
    BuildUserSizeRangeMessage(bLength, IsInch(pCtx), Figure(), szText, 2 * MSG_RECLEN);
    LoadMessageStr(1, szCaption, MSG_RECLEN);
    CallMessageBox(hDlg, szText, szCaption, MB_ICONEXCLAMATION);
}

static void InitUserPaperDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, USERPAPER_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, USERPAPER_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispUserPaper);
    DispHintControl(hDlg, pCtx, USERPAPER_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pDev && pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // A flag left set from earlier would make the first text change skip the update of the spin
    // position.
    if (pData)
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    UpDownSetBuddy(hDlg, IDC_UP_WIDTH_UPDOWN, IDC_UP_WIDTH_EDIT);
    UpDownSetBuddy(hDlg, IDC_UP_LENGTH_UPDOWN, IDC_UP_LENGTH_EDIT);
    UpDownSetBase(hDlg, IDC_UP_WIDTH_UPDOWN, 10);
    UpDownSetBase(hDlg, IDC_UP_LENGTH_UPDOWN, 10);
    // The ranges go first because an up-down control limits a new position to its current range.
    ShowUserPaperRanges(pCtx, hDlg);
    ShowUserPaperUnit(pCtx, hDlg);
    ShowUserPaperValue(pCtx, hDlg, FALSE);
    ShowUserPaperValue(pCtx, hDlg, TRUE);
}

static LRESULT OnUserPaperSpin(HWND hDlg, NMUPDOWN* pNm, PAGECTX* pCtx)
{
    HWND hBuddy = (HWND)SendMessageW(pNm->hdr.hwndFrom, UDM_GETBUDDY, 0, 0);
    int nMin = 0, nMax = 0;
    SendMessageW(pNm->hdr.hwndFrom, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    // Added in 64 bits so that a position near the int limit cannot overflow. With a range of 900
    // to 2970, position 2969 and delta 5 give 2974, which is cut to 2970.
    LONGLONG v = (LONGLONG)pNm->iPos + pNm->iDelta;
    if (v > nMax)
        v = nMax;
    if (v < nMin)
        v = nMin;
    // Marks the coming text as written by the spin button. The EN_CHANGE that it raises then
    // leaves the position alone and clears the flag, so the mark serves one change.
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData)
        pData->dwStateFlags |= PDSF_UPDOWN_WRITE;
    WCHAR sz[32];
    FormatUserSizeSteps((LONG)v, IsInch(pCtx), Figure(), sz, 32);
    if (hBuddy)
        SetWindowTextW(hBuddy, sz);
    (void)hDlg;
    return 1;
}

static LRESULT OnUserPaperValueChange(HWND hDlg, PAGECTX* pCtx, BOOL bLength)
{
    int nEdit = bLength ? IDC_UP_LENGTH_EDIT : IDC_UP_WIDTH_EDIT;
    WCHAR sz[261] = {0};
    GetDlgItemTextW(hDlg, nEdit, sz, 261);
    BOOL bInch = IsInch(pCtx), bFigure = Figure();
    EditFilterNumeric(hDlg, nEdit, sz, FALSE, bInch || bFigure);
    // Read again because the filter may have altered the field's text.
    GetDlgItemTextW(hDlg, nEdit, sz, 261);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData && (pData->dwStateFlags & PDSF_UPDOWN_WRITE)) {
        pData->dwStateFlags &= ~PDSF_UPDOWN_WRITE;
    } else {
        LONG nPos = bInch ? (bFigure ? ParseFixed3(sz) : ParseFixed2(sz))
                          : UserSizeMMToSteps(ParseFixed1(sz), bFigure);
        UpDownSetPos32(hDlg, bLength ? IDC_UP_LENGTH_UPDOWN : IDC_UP_WIDTH_UPDOWN, nPos);
    }
    // The result is ignored on purpose: half-typed text may be refused, and then the devmode keeps
    // the last accepted size until OK checks the field.
    ReadUserPaperValue(hDlg, pCtx, bLength, FALSE);
    return 1;
}

static LRESULT OnUserPaperUnitClick(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    EDITEDSIZE s;
    if (!GetEditedSize(pCtx, &s))
        return 1;
    // Both fields are read while the unit byte still holds the old unit, since that byte decides
    // how the text is understood. Read after the switch, a width typed in millimetres would be
    // taken for inches.
    ReadUserPaperValue(hDlg, pCtx, FALSE, TRUE);
    ReadUserPaperValue(hDlg, pCtx, TRUE, TRUE);
    BYTE bOld = *s.pbyUnit;
    ReadUserPaperUnit(pCtx, hDlg);
    int r = DoConstraints(0, hDlg, NULL, nCtlId, -1, 0);
    // On a refusal the old unit returns, and the radio buttons, which the click has already
    // changed, are set back to match it.
    if (r == 100 || r == 101) {
        *s.pbyUnit = bOld;
        ShowUserPaperUnit(pCtx, hDlg);
    }
    DispHintControl(hDlg, pCtx, USERPAPER_DLG_ID);
    ShowUserPaperRanges(pCtx, hDlg);
    // The kept inch or millimetre pair becomes what the new unit shows.
    if (*s.pbyUnit) {
        s.pIN->cx = UserSizeInchOf(s.pMM->cx, Figure());
        s.pIN->cy = UserSizeInchOf(s.pMM->cy, Figure());
    }
    ShowUserPaperValue(pCtx, hDlg, FALSE);
    ShowUserPaperValue(pCtx, hDlg, TRUE);
    // The shown text is read back with clamping and shown once more, so that field, spin position
    // and devmode agree after conversion and rounding.
    ReadUserPaperValue(hDlg, pCtx, FALSE, TRUE);
    ReadUserPaperValue(hDlg, pCtx, TRUE, TRUE);
    ShowUserPaperValue(pCtx, hDlg, FALSE);
    ShowUserPaperValue(pCtx, hDlg, TRUE);
    return 1;
}

static LRESULT OnUserPaperDefault(HWND hDlg, PAGECTX* pCtx)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    EDITEDSIZE s;
    if (!pDev || !pDef || !GetEditedSize(pCtx, &s))
        return 0;
    // Tells input from output by the unit byte that GetEditedSize chose, so the flag test stays in
    // one place.
    BOOL bOut = (BYTE*)s.pbyUnit == &pDev->byUnitOutUserDefPaper;
    *s.pMM = bOut ? pDef->sizOutUserDefPaperMM : pDef->sizInUserDefPaperMM;
    *s.pbyUnit = bOut ? pDef->byUnitOutUserDefPaper : pDef->byUnitInUserDefPaper;
    // The inch pair is worked out from the default millimetres instead of being copied, which
    // keeps both pairs equal in size.
    s.pIN->cx = UserSizeInchOf(s.pMM->cx, Figure());
    s.pIN->cy = UserSizeInchOf(s.pMM->cy, Figure());
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, USERPAPER_DLG_ID);
    ShowUserPaperUnit(pCtx, hDlg);
    ShowUserPaperRanges(pCtx, hDlg);
    ShowUserPaperValue(pCtx, hDlg, FALSE);
    ShowUserPaperValue(pCtx, hDlg, TRUE);
    return 0;
}

/***********************************************************************
 *  OnUserPaperOK
 *
 * The dialog keeps only the unit and the two sizes that the fields show:
 * it starts again from the copy taken when it opened.
 */
static LRESULT OnUserPaperOK(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pDev && pSaved)
        CopyMemory(pDev, pSaved, sizeof(OEMDEV));
    // The unit has to be read first, because the restored copy may hold another unit than the one
    // the fields are typed in.
    ReadUserPaperUnit(pCtx, hDlg);
    // Read without clamping, so a size outside the limits brings a message and leaves the dialog
    // open rather than being changed silently. The saved copy is untouched, and Cancel still works
    // after such a refusal.
    if (!ReadUserPaperValue(hDlg, pCtx, FALSE, FALSE)) {
        ShowRangeMessage(hDlg, pCtx, FALSE);
        DlgSetFocusCtrl(hDlg, IDC_UP_WIDTH_EDIT);
        return 1;
    }
    if (!ReadUserPaperValue(hDlg, pCtx, TRUE, FALSE)) {
        ShowRangeMessage(hDlg, pCtx, TRUE);
        DlgSetFocusCtrl(hDlg, IDC_UP_LENGTH_EDIT);
        return 1;
    }
    EDITEDSIZE s;
    if (g_CapsBlock && g_CapsBlock->Paper_L_LargerThan_W && GetEditedSize(pCtx, &s)) {
        // Compares the pair of the unit in use. A width of 300 with a length of 200 brings the
        // message, while equal sides pass. A nonzero answer keeps the dialog open and zero lets OK
        // go on.
        BOOL bWider = *s.pbyUnit ? s.pIN->cx > s.pIN->cy : s.pMM->cx > s.pMM->cy;
        if (bWider && ShowMsgBoxByOffset(hDlg, 1 * MSG_RECLEN, 220 * MSG_RECLEN, MB_ICONEXCLAMATION)) {
            DlgSetFocusCtrl(hDlg, IDC_UP_WIDTH_EDIT);
            return 1;
        }
    }
    EndDialog(hDlg, IDOK);
    return 1;
}

/***********************************************************************
 *  ClipTestUserPaperDlg
 *
 * The text-clip report of the dialog's texts; 1 when the diagnostic ran.
 */
int ClipTestUserPaperDlg(HWND hDlg, HANDLE hPrinter)
{
    static const CLIPTESTITEM kItems[] = {
        {1379, CLIPKIND_STATIC, NULL, 0}, {1273, CLIPKIND_STATIC, NULL, 0}, {1380, CLIPKIND_STATIC, NULL, 0},
        {1411, CLIPKIND_STATIC, NULL, 0}, {1409, CLIPKIND_GROUP, NULL, 0},  {1240, CLIPKIND_RADIO, NULL, 0},
        {1241, CLIPKIND_RADIO, NULL, 0},  {IDOK, CLIPKIND_BUTTON, NULL, 0}, {IDCANCEL, CLIPKIND_BUTTON, NULL, 0},
        {1032, CLIPKIND_BUTTON, NULL, 0}, {IDHELP, CLIPKIND_BUTTON, NULL, 0},
    };
    return RunDlgClipTest(hDlg, hPrinter, L"Custom Size Settings Dialog", kItems, ARRAYSIZE(kItems)) ? 1 : 0;
}

static LRESULT OnUserPaperDlgCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx)
        return 0;
    // The whole wParam is compared, so these cases match just when the notification code is 0,
    // which is BN_CLICKED. EN_CHANGE puts a nonzero code in the high word and therefore falls
    // through to the tests below.
    switch (wParam) {
    case IDOK:
        return OnUserPaperOK(hDlg, pCtx);
    case IDCANCEL: {
        OEMDEV* pDev = GetCtxOEMDev(pCtx);
        OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
        // The fields write to the live devmode during typing, so the whole copy has to go back
        // before the dialog closes.
        if (pDev && pSaved)
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 0;
    }
    case IDC_HELPBUTTON:
        // Help opens when the clip report returns 0; if the report ran, it takes the place of the
        // help topic.
        if (!ClipTestUserPaperDlg(hDlg, GetCtxPrinterHandle(pCtx)))
            ShowHelp(hDlg, HELP_CONTEXT, 1190);
        return 0;
    case IDC_DEFAULT:
        return OnUserPaperDefault(hDlg, pCtx);
    }
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    if (wCode == BN_CLICKED && (wId == IDC_UNIT_MM || wId == IDC_UNIT_INCH))
        return OnUserPaperUnitClick(hDlg, pCtx, wId);
    if (wCode == EN_CHANGE && (wId == IDC_UP_WIDTH_EDIT || wId == IDC_UP_LENGTH_EDIT))
        return OnUserPaperValueChange(hDlg, pCtx, wId == IDC_UP_LENGTH_EDIT);
    return 0;
}

/***********************************************************************
 *  UserPaperDlgProc
 */
INT_PTR CALLBACK UserPaperDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(USERPAPER_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitUserPaperDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnUserPaperDlgCommand(hDlg, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        // The context is checked here because the up-down control may send notifications before
        // WM_INITDIALOG has stored it.
        if (pHdr && pCtx && pHdr->code == (UINT)UDN_DELTAPOS)
            return OnUserPaperSpin(hDlg, (NMUPDOWN*)lParam, pCtx);
        return 0;
    }
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lParam)->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, (DRAWITEMSTRUCT*)lParam);
            return 1;
        }
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kUserPaperHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kUserPaperHelpMap);
        return 0;
    }
    return 0;
}
