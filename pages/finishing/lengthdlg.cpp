// The dialog procedure the finishing length dialogs share (perfect binding,
// tab image shift): one length field with its unit radios, OK, Cancel,
// Default and Help, and the hooks through which a dialog adds its own
// controls. Every change goes into the sheet's private devmode at once;
// Cancel puts back the copy taken when the dialog opened.
#include "pages/finishing/finishing.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

static void InitLengthDlg(const LENGTHDLGDEF* pDlg, HWND hDlg, PAGECTX* pCtx)
{
    DWORD dwDlgId = pDlg->pLength->wDlgId;
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    // The copy for Cancel is taken before the dialog writes anything, so
    // that Cancel gives back the devmode exactly as the dialog found it.
    SaveOEMDevForCancel(pCtx);
    SetDlgTemplateId(hDlg, dwDlgId);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, dwDlgId, pCtx);
    ReplaceDlgDispString(hDlg, pDlg->pDispTable);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    if (pDlg->pfnFill)
        pDlg->pfnFill(hDlg, pCtx);
    InitDetailLength(hDlg, pCtx, pDlg->pLength);
    if (pDlg->pfnShow)
        pDlg->pfnShow(hDlg, pCtx);
    pDlg->pfnEnables(hDlg, pCtx);
}

static LRESULT OnLengthDlgDefault(const LENGTHDLGDEF* pDlg, HWND hDlg, PAGECTX* pCtx)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (pDlg->pfnDefault && !pDlg->pfnDefault(hDlg, pCtx))
        return 1;
    SetDetailLengthDefault(pCtx, pDlg->pLength);
    ShowDetailUnit(hDlg, pCtx, pDlg->pLength);
    SetDetailLengthRange(hDlg, pCtx, pDlg->pLength);
    if (pDlg->pfnShow)
        pDlg->pfnShow(hDlg, pCtx);
    ShowDetailLength(hDlg, pCtx, pDlg->pLength);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, pDlg->pLength->wDlgId);
    pDlg->pfnEnables(hDlg, pCtx);
    return 1;
}

static LRESULT OnLengthDlgCommand(const LENGTHDLGDEF* pDlg, HWND hDlg, PAGECTX* pCtx, WPARAM wParam)
{
    WORD wCode = HIWORD(wParam), wId = LOWORD(wParam);
    switch (wId) {
    case IDOK:
        if (TakeDetailLengthOnOK(hDlg, pCtx, pDlg->pLength)) {
            EndDialog(hDlg, IDOK);
            return 0;
        }
        return 1;
    case IDCANCEL:
        RestoreSavedOEMDev(pCtx);
        EndDialog(hDlg, IDCANCEL);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, pDlg->dwHelpTopic);
        return 1;
    case IDC_DEFAULT:
        return wCode == BN_CLICKED ? OnLengthDlgDefault(pDlg, hDlg, pCtx) : 0;
    case IDC_UNIT_MM:
    case IDC_UNIT_INCH:
        return wCode == BN_CLICKED ? OnDetailUnitClick(hDlg, pCtx, pDlg->pLength, wId, GetPageToolWnd(hDlg)) : 0;
    }
    if (wId == pDlg->pLength->nEdit)
        return wCode == EN_UPDATE ? OnDetailLengthTyped(hDlg, pCtx, pDlg->pLength) : 0;
    return pDlg->pfnCommand ? pDlg->pfnCommand(hDlg, pCtx, wId, wCode) : 0;
}

/***********************************************************************
 *  RunLengthDlgProc
 *
 * The body of a length dialog's procedure: the sub-dialog prologue, then
 * the messages every length dialog handles alike; the rest goes to the
 * dialog's own hooks.
 */
INT_PTR RunLengthDlgProc(const LENGTHDLGDEF* pDlg, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(pDlg->pLength->wDlgId, pDlg->bComboPrologue, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return uMsg == WM_COMMAND && LOWORD(wParam) == IDCANCEL ? (EndDialog(hDlg, IDCANCEL), 1) : 0;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitLengthDlg(pDlg, hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        return OnLengthDlgCommand(pDlg, hDlg, pCtx, wParam);
    case WM_NOTIFY: {
        NMHDR* pHdr = (NMHDR*)lParam;
        return pHdr && pHdr->code == (UINT)UDN_DELTAPOS ? OnDetailSpin(hDlg, pCtx, (NMUPDOWN*)lParam) : 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)pDlg->pHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)pDlg->pHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return pDlg->pfnMessage ? pDlg->pfnMessage(hDlg, uMsg, wParam, lParam) : 0;
}
