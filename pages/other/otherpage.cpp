// The Other page: the printer's spreadsheet job control (per printer and
// user, kept in the registry), white backgrounds removed from presentation
// overlays, e-mail notification with its address, and the version dialog.
#include "pages/common/pagedeps.h"
#include "pages/common/versioninfo.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

constexpr DWORD OTHER_PAGE_ID = 187;
constexpr DWORD OTHER_HELP_TOPIC = 9200;

static const HELPIDMAP kOtherHelpMap[] = {
    {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1131, 9570}, {1132, 9570}, {1133, 9580},
    {1134, 9590}, {1069, HELPID_NONE}, {1135, HELPID_NONE}, {1865, 9230}, {2263, 9210}, {2261, 9220},
    {1218, 13060}, {1880, 1330}, {1074, HELPID_NONE}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1201, 9520},
    {1032, 9510}, {1130, 11000}, {0, 0},
};

static const int kOtherLockList[] = {1235, 1123, 1130, 1131, 1132, 1133, 1134, 2263, 2261, 1218, 1880, 1032};

/***********************************************************************
 *  IsExplorerHost
 *
 * Whether the host process is the shell's "explorer.exe": only from the
 * printers folder may the spreadsheet job control be changed.
 */
BOOL IsExplorerHost(void)
{
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(NULL, szPath, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    szPath[n] = 0;
    const WCHAR* pszName = szPath;
    for (const WCHAR* p = szPath; *p; p++)
        if (*p == L'\\' || *p == L'/')
            pszName = p + 1;
    return lstrcmpiW(pszName, L"explorer.exe") == 0;
}

static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

static BYTE Checked(HWND hDlg, int nId) { return ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0; }

static void CheckFrom(HWND hDlg, int nId, DWORD dwValue)
{
    ButtonSetCheck(hDlg, nId, dwValue ? BST_CHECKED : BST_UNCHECKED);
}

static void RefreshOtherPage(HWND hDlg, PAGECTX* pCtx)
{
    EnablePrinterInfoButton(hDlg, pCtx);
    if (CapOn(&CAPSBLOCK::EmailNotify))
        EnableDlgItem(hDlg, IDC_EMAILADDRESS, Checked(hDlg, IDC_EMAILNOTIFY));
    if (!CanChangeDocSettings(pCtx))
        for (int id : kOtherLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void MarkOtherChanged(HWND hDlg, PAGECTX* pCtx)
{
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

/***********************************************************************
 *  InitOtherPage
 */
static void InitOtherPage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, OTHER_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropOther);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.
    // The sheet starts from the user's stored choice, so that applying the
    // sheet never writes over it with a value nobody chose.
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData)
        pData->bExcelJobCtrl = GetExcelJobCtrl(GetCtxPrinterHandle(pCtx), g_VendorName) ? 1 : 0;
    if (!CanChangeDocSettings(pCtx))
        for (int id : kOtherLockList)
            EnableDlgItem(hDlg, id, FALSE);
    if (!CapOn(&CAPSBLOCK::ExcelJobCtrl)) {
        ShowDlgItem(hDlg, IDC_EXCELJOBCTRL, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_EXCELJOBCTRL, FALSE);
    }
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BOOL bEmail = CapOn(&CAPSBLOCK::EmailNotify);
    ShowDlgItem(hDlg, IDC_EMAILNOTIFY, bEmail);
    ShowDlgItem(hDlg, IDC_EMAILADDRESS, bEmail);
    if (bEmail && pDev) {
        CheckFrom(hDlg, IDC_EMAILNOTIFY, pDev->bEmailNotify);
        EditLimitText(hDlg, IDC_EMAILADDRESS, EMAIL_ADDRESS_BYTES);
        SetEmailAddressText(hDlg, pCtx);
    }
}

/***********************************************************************
 *  Notifications
 */
static void OnOtherSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), TRUE);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, OTHER_PAGE_ID);
    CheckFrom(hDlg, IDC_OVERLAYFORPPT, pDev->bPPTRmvWhiteBkg);
    EnableDlgItem(hDlg, IDC_EXCELJOBCTRL, CanChangeDocSettings(pCtx) && IsExplorerHost());
    CheckFrom(hDlg, IDC_EXCELJOBCTRL, pData ? pData->bExcelJobCtrl : 0);
    CheckFrom(hDlg, IDC_EMAILNOTIFY, pDev->bEmailNotify);
    SetEmailAddressText(hDlg, pCtx);
    RefreshOtherPage(hDlg, pCtx);
}

// The notification switch and its address into the devmode; an address
// that cannot be used keeps the user on the page.
static LRESULT OnOtherKillActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return 0;
    StoreEmailNotifyCheck(hDlg, pCtx);
    char szAddress[EMAIL_ADDRESS_BYTES + 1] = {0};
    ReadEmailAddressText(hDlg, szAddress);
    ZeroMemory(pDev->szEmailAddress, sizeof(pDev->szEmailAddress));
    lstrcpynA(pDev->szEmailAddress, szAddress, sizeof(pDev->szEmailAddress));
    BOOL bRefuse = FALSE;
    if (pDev->bEmailNotify && !szAddress[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 110, MB_ICONEXCLAMATION, 0, 0);
        bRefuse = TRUE;
    } else if (!IsValidEmailAddress(szAddress)) {
        ShowMessageStrBox(hDlg, 1, 221, 0, MB_ICONEXCLAMATION, 0, 0);
        bRefuse = TRUE;
    }
    if (bRefuse) {
        DlgSetFocusCtrl(hDlg, IDC_EMAILADDRESS);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);
        return 1;
    }
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, FALSE);
    return 0;
}

static LRESULT OnOtherNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnOtherSetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        return OnOtherKillActive(hDlg, pCtx);
    case PSN_APPLY: {
        PAGEDATA* pData = GetCtxPageData(pCtx);
        if (pData)
            WriteExcelJobCtrl(GetCtxPrinterHandle(pCtx), pData->bExcelJobCtrl, g_VendorName);
        NotifyHostCallback(pCtx, 6);
        return 0;
    }
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, OTHER_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Commands
 */
// A devmode switch under the constraint checker: a refusal puts the old
// value and the check box back.
template <typename T> static LRESULT OnSwitch(HWND hDlg, PAGECTX* pCtx, int nCtlId, T* pField)
{
    T old = *pField;
    *pField = Checked(hDlg, nCtlId);
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nCtlId, -1, 0);
    if (r == 100 || r == 101) {
        *pField = old;
        CheckFrom(hDlg, nCtlId, (DWORD)old);
    }
    DispHintControl(hDlg, pCtx, OTHER_PAGE_ID);
    if (*pField != old)
        MarkOtherChanged(hDlg, pCtx);
    RefreshOtherPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

// A pasted or typed address longer than the devmode holds is cut.
static LRESULT OnAddressUpdate(HWND hDlg, PAGECTX* pCtx)
{
    if (CutEmailAddressEdit(hDlg))
        MarkOtherChanged(hDlg, pCtx);
    return 1;
}

static LRESULT OnOtherDefaults(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    if (!pDev || !pDef)
        return 1;
    BOOL bChanged = FALSE;
    if (pDev->bPPTRmvWhiteBkg != pDef->bPPTRmvWhiteBkg) {
        pDev->bPPTRmvWhiteBkg = pDef->bPPTRmvWhiteBkg;
        CheckFrom(hDlg, IDC_OVERLAYFORPPT, (DWORD)pDev->bPPTRmvWhiteBkg);
        bChanged = TRUE;
    }
    if (IsExplorerHost() && pData && g_CapsBlock) {
        DWORD dwDefault = g_CapsBlock->ExcelJobCtrlDefault ? 1 : 0;
        if (pData->bExcelJobCtrl != dwDefault) {
            pData->bExcelJobCtrl = dwDefault;
            CheckFrom(hDlg, IDC_EXCELJOBCTRL, dwDefault);
            bChanged = TRUE;
        }
    }
    if (pDev->bEmailNotify != pDef->bEmailNotify) {
        pDev->bEmailNotify = pDef->bEmailNotify;
        CheckFrom(hDlg, IDC_EMAILNOTIFY, pDev->bEmailNotify);
        bChanged = TRUE;
    }
    CopyMemory(pDev->szEmailAddress, pDef->szEmailAddress, EMAIL_ADDRESS_BYTES);
    pDev->szEmailAddress[EMAIL_ADDRESS_BYTES] = 0;
    SetEmailAddressText(hDlg, pCtx);
    if (bChanged) {
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        DispHintControl(hDlg, pCtx, OTHER_PAGE_ID);
        MarkOtherChanged(hDlg, pCtx);
    }
    RefreshOtherPage(hDlg, pCtx);
    InvalidateWnd(hDlg);
    return 1;
}

static LRESULT OnOtherCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_EXCELJOBCTRL: {
        PAGEDATA* pData = GetCtxPageData(pCtx);
        if (nCode != BN_CLICKED || !pData)
            return 0;
        DWORD dwOld = pData->bExcelJobCtrl;
        pData->bExcelJobCtrl = Checked(hDlg, IDC_EXCELJOBCTRL);
        DispHintControl(hDlg, pCtx, OTHER_PAGE_ID);
        if (pData->bExcelJobCtrl != dwOld)
            PropSheet_Changed(GetParent(hDlg), hDlg);
        RefreshOtherPage(hDlg, pCtx);
        InvalidateWnd(hDlg);
        return 1;
    }
    case IDC_OVERLAYFORPPT:
        return nCode == BN_CLICKED ? OnSwitch(hDlg, pCtx, nId, &pDev->bPPTRmvWhiteBkg) : 0;
    case IDC_EMAILNOTIFY:
        return nCode == BN_CLICKED ? OnSwitch(hDlg, pCtx, nId, &pDev->bEmailNotify) : 0;
    case IDC_EMAILADDRESS:
        return nCode == EN_UPDATE ? OnAddressUpdate(hDlg, pCtx) : 0;
    case IDC_VERSIONINFO_BUTTON:
        if (nCode != BN_CLICKED)
            return 0;
        Popup_VersionInfoDlg(hDlg, (LPARAM)pCtx);
        RefreshOtherPage(hDlg, pCtx);
        InvalidateWnd(hDlg);
        return 1;
    case IDC_DEFAULT:
        return nCode == BN_CLICKED ? OnOtherDefaults(hDlg, pCtx) : 0;
    }
    return 0;
}

static LRESULT OnOtherDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(OTHER_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, GetPageCtxFromWnd(hDlg), 0);
        return 1;
    case IDC_STOP_OVERLAYFORPPT: case IDC_STOP_EXCELJOBCTRL:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  DrawOtherPageLogo
 */
BOOL DrawOtherPageLogo(HWND hwnd)
{
    return DrawPageLogo(hwnd, 1);
}

/***********************************************************************
 *  Prc_DocOtherProc
 *
 * The Other page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocOtherProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunPagePrologue(OTHER_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitOtherPage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnOtherCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnOtherNotify(hDlg, (NMHDR*)lParam);
    case WM_PAINT:
        return DrawOtherPageLogo(hDlg);
    case WM_DRAWITEM:
        return OnOtherDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kOtherHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kOtherHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
