// The print position dialog: where the image sits along the paper's feed
// direction (top edge, centre or back edge), with a picture of the choice.
#include "pages/layout/layoutdlgs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits nPrintPosition, whose values 0 to 2 index the radio buttons and the pictures alike. A
// click writes the choice straight into the context's OEMDEV and runs DoConstraints; a refusal
// puts the old value back, and the radios are then set again from the field. Init keeps a copy of
// the whole OEMDEV for Cancel, while OK reads the radios once more and closes. RunSubDlgPrologue
// sees each message before the handlers do.
static const DWORD PRINTPOSITION_DLG_ID = 163;

// Pairs of control ID and help topic. ShowHelp gets no length, so the {0, 0} pair must stay last.
static const HELPIDMAP kPrintPositionHelpMap[] = {
    {1891, 9310}, {1892, 9310}, {1893, 9310}, {1894, 9310}, {1895, HELPID_NONE}, {1897, HELPID_NONE},
    {1896, HELPID_NONE}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1069, HELPID_NONE}, {1032, 9510}, {0, 0},
};

// Disabled when the document settings may not be changed. OK and Cancel are not listed, so locking
// leaves them alone.
static const int kPrintPositionLockList[] = {IDC_PRINTPOS_TOP, IDC_PRINTPOS_CENTER, IDC_PRINTPOS_BACK,
                                             IDC_PRINTPOS_LABEL, IDC_DEFAULT};

// The index is the stored value, so this order must match the rows of kPositionPictures.
static const int kPositionRadios[] = {IDC_PRINTPOS_TOP, IDC_PRINTPOS_CENTER, IDC_PRINTPOS_BACK};

// Pictures of the three positions (image, mask) and of the paper's feed.
static const int kPositionPictures[3][2] = {{469, 470}, {1020, 1021}, {1022, 1023}};
static const int kFeedPicture[2] = {471, 472};

static void SetPositionRadios(HWND hDlg, const OEMDEV* pDev)
{
    // A value above 2 has no button; the radios then keep their present state.
    if (pDev->nPrintPosition > 2)
        return;
    for (int i = 0; i < 3; i++)
        ButtonSetCheck(hDlg, kPositionRadios[i], i == pDev->nPrintPosition ? BST_CHECKED : BST_UNCHECKED);
}

static void ReadPositionRadios(HWND hDlg, OEMDEV* pDev)
{
    for (int i = 0; i < 3; i++)
        if (ButtonGetCheck(hDlg, kPositionRadios[i]) == BST_CHECKED) {
            // With no radio checked the loop ends without a write and the old value stays.
            pDev->nPrintPosition = (BYTE)i;
            return;
        }
}

static void InitPrintPositionDlg(HWND hDlg, PAGECTX* pCtx)
{
    // Kept on the window because the context arrives with WM_INITDIALOG, while the later handlers
    // have just hDlg to find it by.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, PRINTPOSITION_DLG_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, PRINTPOSITION_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPrintPosition);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, g_LayoutToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, PRINTPOSITION_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (!pDev)
        return;
    // The whole structure is copied, so Cancel also undoes other fields changed after this point.
    if (pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
    SetPositionRadios(hDlg, pDev);
    if (!CanChangeDocSettings(pCtx))
        for (int id : kPrintPositionLockList)
            EnableDlgItem(hDlg, id, FALSE);
    // These two picture controls are enabled whether or not the settings are locked.
    EnableDlgItem(hDlg, IDC_PRINTPOS_PICTURE, TRUE);
    EnableDlgItem(hDlg, IDC_PRINTPOS_FIXED, TRUE);
}

static LRESULT OnPositionRadio(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nCtlId)
{
    // Must be saved first, since ReadPositionRadios overwrites the field.
    BYTE bOld = pDev->nPrintPosition;
    ReadPositionRadios(hDlg, pDev);
    DWORD r = DoConstraints(0, hDlg, g_LayoutToolWnd, nCtlId, -1, 0);
    // 100 and 101 count as a refusal. After a click from 0 to 2, 0 comes back here and
    // SetPositionRadios below returns the mark to the first button.
    if (r == 100 || r == 101)
        pDev->nPrintPosition = bOld;
    DispHintControl(hDlg, pCtx, PRINTPOSITION_DLG_ID);
    SetPositionRadios(hDlg, pDev);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnPrintPositionDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // Takes over the position alone; the other OEMDEV fields are not reset.
    if (pDef)
        pDev->nPrintPosition = pDef->nPrintPosition;
    DoConstraints(0, hDlg, g_LayoutToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, PRINTPOSITION_DLG_ID);
    SetPositionRadios(hDlg, pDev);
    InvalidateWnd(hDlg);
    return 1;
}

static const CLIPTESTITEM kPrintPositionClip[] = {
    {IDC_PRINTPOS_TOP, CLIPKIND_RADIO, NULL, 0}, {IDC_PRINTPOS_CENTER, CLIPKIND_RADIO, NULL, 0},
    {IDC_PRINTPOS_BACK, CLIPKIND_RADIO, NULL, 0}, {IDC_PRINTPOS_LABEL, CLIPKIND_STATIC, NULL, 0},
    {IDOK, CLIPKIND_BUTTON, NULL, 0}, {IDCANCEL, CLIPKIND_BUTTON, NULL, 0},
    {IDC_DEFAULT, CLIPKIND_BUTTON, NULL, 0}, {IDC_HELPBUTTON, CLIPKIND_BUTTON, NULL, 0},
};

static LRESULT OnPrintPositionCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    // The whole wParam is compared, so a control matches only with notification code 0 in the high
    // word, which for buttons is BN_CLICKED.
    switch (wParam) {
    case IDC_PRINTPOS_TOP:
    case IDC_PRINTPOS_CENTER:
    case IDC_PRINTPOS_BACK:
        return OnPositionRadio(hDlg, pCtx, pDev, (int)wParam);
    case IDC_DEFAULT:
        return OnPrintPositionDefault(hDlg, pCtx, pDev);
    case IDOK:
        ReadPositionRadios(hDlg, pDev);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL: {
        OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
        if (pSaved)
            CopyMemory(pDev, pSaved, sizeof(OEMDEV));
        EndDialog(hDlg, IDCANCEL);
        return 1;
    }
    case IDC_HELPBUTTON:
        // The clip test goes first, and the help topic opens only when it returns 0.
        if (!RunDlgClipTest(hDlg, GetCtxPrinterHandle(pCtx), L"Print Position Settings Dialog", kPrintPositionClip,
                            (int)(sizeof(kPrintPositionClip) / sizeof(kPrintPositionClip[0]))))
            ShowHelp(hDlg, HELP_CONTEXT, 9300);
        return 0;
    }
    return 0;
}

static LRESULT OnPrintPositionDraw(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (pItem->CtlID == IDC_STOP_PRINTPOSITION) {
        ReqDrawStopInfoIconExp(hDlg, IDC_STOP_PRINTPOSITION, pItem);
        return 1;
    }
    if (pItem->CtlID == IDC_HINT_PICTURE) {
        DrawHintIcon(hDlg, pItem);
        return 1;
    }
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    // The range test protects the lookup, as the table has three rows. Position 1 draws image 1020
    // with mask 1021.
    if (pItem->CtlID == IDC_PRINTPOS_PICTURE && pDev && pDev->nPrintPosition <= 2)
        DrawCornerPicture(pItem, kPositionPictures[pDev->nPrintPosition][0],
                          kPositionPictures[pDev->nPrintPosition][1]);
    else if (pItem->CtlID == IDC_PRINTPOS_FIXED)
        DrawCornerPicture(pItem, kFeedPicture[0], kFeedPicture[1]);
    return 0;
}

/***********************************************************************
 *  PrintPositionDlgProc
 */
INT_PTR CALLBACK PrintPositionDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // Nonzero means the message has been dealt with and lHook is the result to return.
    if (RunSubDlgPrologue(PRINTPOSITION_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitPrintPositionDlg(hDlg, (PAGECTX*)lParam);
        // Returning 0 tells the dialog manager not to set the default focus.
        return 0;
    case WM_COMMAND:
        return OnPrintPositionCommand(hDlg, wParam);
    case WM_DRAWITEM:
        return OnPrintPositionDraw(hDlg, (const DRAWITEMSTRUCT*)lParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kPrintPositionHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kPrintPositionHelpMap);
        return 0;
    }
    return 0;
}
