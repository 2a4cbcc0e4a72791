// The Settings page of the printer sheet: seven printer-wide switches of the
// device options (EMF spooling, conflict messages, server forms, first-sheet
// handling, hard security mode and two device switches) and the button of
// the registered custom papers. On a plug-in sheet it first takes the
// installable options the host's own items show, so the checker sees them.
#include "pages/common/pagedeps.h"
#include "pages/common/custompaper.h"

#include "core/core.h"
#include "core/model/devoptionlist.h"
#include "core/model/disptables.h"
#include "framework/dispstrings.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

constexpr DWORD PRNSETTINGS_PAGE_ID = 107;
constexpr DWORD PRNSETTINGS_HELP_TOPIC = 8000;

static const HELPIDMAP kPrnSettingsHelpMap[] = {
    {1083, 8010}, {2266, 8040}, {1106, 8050}, {1238, 8060}, {1232, 8070}, {1104, 11100}, {1200, 11100},
    {1864, 8075}, {1863, 8080}, {2189, 8082}, {2190, 8084}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {0, 0},
};

// The seven switches: control and field of the device options.
struct PRNSWITCH {
    int nCtlId;
    SHORT DEVOPTION::*pField;
};
static constexpr PRNSWITCH kSwitches[] = {
    {IDC_PS_EMFSPOOL, &DEVOPTION::EMFSpool},
    {IDC_PS_DISPCONSTMSG, &DEVOPTION::DisplayConstMsg},
    {IDC_PS_USESERVERFORM, &DEVOPTION::UseServerForm},
    {IDC_PS_FIRSTSHEETALL, &DEVOPTION::FirstSheetAll},
    {IDC_PS_HARDSECURITY, &DEVOPTION::HardSecurityMode},
    {IDC_PS_DEVSWITCH_A, &DEVOPTION::DeviceSwitchA},
    {IDC_PS_DEVSWITCH_B, &DEVOPTION::DeviceSwitchB},
};

// How a host item's selection is taken into a DeviceOption row.
enum HOSTOPTKIND { HOSTOPT_ENABLE, HOSTOPT_INDEX, HOSTOPT_IGNORE };
struct HOSTINSTALLOPT {
    UINT uCaptionId;          // string of the image library naming the host's item
    const char* pszFeature;   // row of the DeviceOption list
    HOSTOPTKIND kind;
};
// In the order the item names are compared. The memory card comes before
// the memory, whose caption begins its name, so that the card's item never
// sets the memory.
static constexpr HOSTINSTALLOPT kHostInstallOpts[] = {
    {9950, "OpInTray1", HOSTOPT_ENABLE},    {9951, "OpInTray2", HOSTOPT_ENABLE},
    {9952, "OpInTray3", HOSTOPT_ENABLE},    {9953, "OpInTray4", HOSTOPT_ENABLE},
    {9955, "OpInTray5", HOSTOPT_ENABLE},    {9004, "OpDuplex", HOSTOPT_ENABLE},
    {9005, "OpManualFeed", HOSTOPT_ENABLE}, {9006, "OpHDD", HOSTOPT_ENABLE},
    {9062, "OpMemoryCard1", HOSTOPT_IGNORE}, {9002, "OpMemory", HOSTOPT_INDEX},
};
constexpr int HOSTOPT_COUNT = sizeof(kHostInstallOpts) / sizeof(kHostInstallOpts[0]);
constexpr int HOSTOPT_CAPTION_LEN = 64;

static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

static int FindOptionRow(const char* pszFeature)
{
    for (int i = 0; g_DeviceOptionList && i < DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0]; i++)
        if (lstrcmpiA(g_DeviceOptionList[i].hdr.szKeyword, pszFeature) == 0)
            return i;
    return -1;
}

// The first choice of a row whose keyword begins with the prefix, -1 when none.
static int FindChoiceByPrefix(const DEVOPTIONROW& row, const char* pszPrefix)
{
    int n = lstrlenA(pszPrefix);
    for (int k = 0; row.pChoices && row.pChoices[k].hdr.szKeyword[0]; k++)
        if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, row.pChoices[k].hdr.szKeyword, n, pszPrefix, n) ==
            CSTR_EQUAL)
            return k;
    return -1;
}

static int CountChoices(const DEVOPTIONROW& row)
{
    int n = 0;
    while (row.pChoices && row.pChoices[n].hdr.szKeyword[0])
        n++;
    return n;
}

/***********************************************************************
 *  TakeHostInstallOptions
 *
 * Plug-in sheets: the host's installable-option items (level 2, named by
 * text) set the matching DeviceOption rows. A row the model lacks, or a
 * selection with no matching choice, leaves the row as it is.
 */
static void TakeHostInstallOptions(const PAGECTX* pCtx, DEVOPTION* pDevOption)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    if (!pBlock || !pBlock->pOEMCUIPParam || !pBlock->pOEMCUIPParam->pDrvOptItems || !g_DeviceOptionList)
        return;
    const OPTITEM* pItems = pBlock->pOEMCUIPParam->pDrvOptItems;
    DWORD dwItems = pBlock->pOEMCUIPParam->cDrvOptItems;
    WCHAR szCaption[HOSTOPT_COUNT][HOSTOPT_CAPTION_LEN];
    int nRow[HOSTOPT_COUNT];
    for (int k = 0; k < HOSTOPT_COUNT; k++) {
        szCaption[k][0] = 0;
        if (GetImgResInst() &&
            LoadStringW(GetImgResInst(), kHostInstallOpts[k].uCaptionId, szCaption[k], HOSTOPT_CAPTION_LEN) <= 0)
            szCaption[k][0] = 0;
        nRow[k] = FindOptionRow(kHostInstallOpts[k].pszFeature);
    }
    for (DWORD i = 0; i < dwItems; i++) {
        const OPTITEM& item = pItems[i];
        if (item.Level != 2 || (ULONG_PTR)item.pName < 0x10000 || !item.pName[0])
            continue;
        int k = 0;
        // An empty caption would match every name: that option is skipped.
        while (k < HOSTOPT_COUNT &&
               (!szCaption[k][0] || wcsncmp(item.pName, szCaption[k], lstrlenW(szCaption[k])) != 0))
            k++;
        if (k == HOSTOPT_COUNT || nRow[k] < 0 || kHostInstallOpts[k].kind == HOSTOPT_IGNORE)
            continue;
        const DEVOPTIONROW& row = g_DeviceOptionList[nRow[k]];
        int nChoice = -1;
        if (kHostInstallOpts[k].kind == HOSTOPT_INDEX)
            nChoice = item.Sel >= 0 && item.Sel < CountChoices(row) ? (int)item.Sel : -1;
        else
            nChoice = FindChoiceByPrefix(row, item.Sel == 1 ? "Ena" : "Dis");
        if (nChoice >= 0)
            pDevOption->Option[nRow[k]] = (DWORD)nChoice;
    }
}

// EMF spooling cannot be changed while the device authenticates users or
// tracks accounts, while a device switch is on, or without administrator
// rights on the printer.
static BOOL CanSwitchEmfSpool(const PAGECTX* pCtx, const DEVOPTION* pDevOption)
{
    for (const char* pszAuth : {"DevUserAuthentic_Engin", "DevUserAuthentic_GeneralSV", "DevUserAuthentic_InterSV"})
        if (IsDevOptionSelected(pDevOption, "DevUserAuthentication", pszAuth))
            return FALSE;
    if (IsDevOptionSelected(pDevOption, "DevAccountTrack", "DevAccountTrack_Ena"))
        return FALSE;
    if (pDevOption->DeviceSwitchA || pDevOption->DeviceSwitchB)
        return FALSE;
    WCHAR szPrinter[260] = {0};
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    return hPrinter != INVALID_HANDLE_VALUE && GetPrnName(hPrinter, szPrinter, ARRAYSIZE(szPrinter)) &&
           IsPrinterAdminAccess(szPrinter);
}

static void UpdatePrnSettingsControls(HWND hDlg, const PAGECTX* pCtx)
{
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pDevOption)
        return;
    BOOL bEmf = IsFullUISheet(pCtx) && CapOn(&CAPSBLOCK::EMFSpool);
    ShowDlgItem(hDlg, IDC_PS_EMFSPOOL, bEmf);
    ShowDlgItem(hDlg, IDC_PS_STOP_EMFSPOOL, bEmf);
    if (bEmf)
        EnableDlgItem(hDlg, IDC_PS_EMFSPOOL, CanSwitchEmfSpool(pCtx, pDevOption));
    if (!CanChangePrnSettings(pCtx))
        for (int id : {IDC_PS_EMFSPOOL, IDC_PS_DISPCONSTMSG, IDC_PS_USESERVERFORM, IDC_PS_DEVSWITCH_A,
                       IDC_PS_DEVSWITCH_B, IDC_PS_CUSTOMPAPER})
            EnableDlgItem(hDlg, id, FALSE);
}

// The server-forms switch is hidden on sheets whose settings the host does
// not save; its box then never shows the stored value and is not stored.
static BOOL IsSwitchShownFromBlock(const PAGECTX* pCtx, int nCtlId)
{
    return nCtlId != IDC_PS_USESERVERFORM || !GetCtxNoSaveFlag(pCtx);
}

// The switches a sheet shows close up in their order, so hidden ones leave
// no gaps; the stop icon stays beside EMF spooling.
static void PackShownSwitches(HWND hDlg)
{
    constexpr int N = sizeof(kSwitches) / sizeof(kSwitches[0]);
    int nTops[N];
    for (int i = 0; i < N; i++) {
        RECT rc = {0, 0, 0, 0};
        GetWindowRect(GetDlgItem(hDlg, kSwitches[i].nCtlId), &rc);
        MapWindowPoints(NULL, hDlg, (POINT*)&rc, 2);
        nTops[i] = rc.top;
    }
    int k = 0;
    for (int i = 0; i < N; i++) {
        HWND hBox = GetDlgItem(hDlg, kSwitches[i].nCtlId);
        if (!hBox || !(GetWindowLongW(hBox, GWL_STYLE) & WS_VISIBLE))
            continue;
        int dy = nTops[k++] - nTops[i];
        if (!dy)
            continue;
        for (int id : {kSwitches[i].nCtlId, kSwitches[i].nCtlId == IDC_PS_EMFSPOOL ? IDC_PS_STOP_EMFSPOOL : 0}) {
            HWND h = id ? GetDlgItem(hDlg, id) : NULL;
            RECT rc;
            if (!h || !GetWindowRect(h, &rc))
                continue;
            MapWindowPoints(NULL, hDlg, (POINT*)&rc, 2);
            SetWindowPos(h, NULL, rc.left, rc.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

static void InitPrnSettingsPage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropSettings);
    AttachPageToolWnd(hDlg);
    if (GetCtxNoSaveFlag(pCtx))
        ShowDlgItem(hDlg, IDC_PS_USESERVERFORM, FALSE);
    if (!IsFullUISheet(pCtx))
        ShowDlgItem(hDlg, IDC_PS_CUSTOMPAPER, FALSE);
    if (!CapOn(&CAPSBLOCK::FirstSheetAll))
        ShowDlgItem(hDlg, IDC_PS_FIRSTSHEETALL, FALSE);
    if (!CapOn(&CAPSBLOCK::HardSecurityMode))
        ShowDlgItem(hDlg, IDC_PS_HARDSECURITY, FALSE);
    if (!CapOn(&CAPSBLOCK::VerifyAuthentic))
        ShowDlgItem(hDlg, IDC_PS_DEVSWITCH_A, FALSE);
    BOOL bEmf = IsFullUISheet(pCtx) && CapOn(&CAPSBLOCK::EMFSpool);
    ShowDlgItem(hDlg, IDC_PS_EMFSPOOL, bEmf);
    ShowDlgItem(hDlg, IDC_PS_STOP_EMFSPOOL, bEmf);
    // The stop icon's place is stored once the switches are packed.
    PackShownSwitches(hDlg);
    StoreStopIconRectExp(hDlg);
    DispHintControl(hDlg, pCtx, PRNSETTINGS_PAGE_ID);
}

// The boxes from the device options: the checker may change one switch
// for another, shown or not.
static void ShowSwitchesFromBlock(HWND hDlg, const PAGECTX* pCtx, const DEVOPTION* pDevOption)
{
    for (const PRNSWITCH& s : kSwitches)
        if (IsSwitchShownFromBlock(pCtx, s.nCtlId))
            ButtonSetCheck(hDlg, s.nCtlId, pDevOption->*s.pField ? BST_CHECKED : BST_UNCHECKED);
}

static void OnPrnSettingsSetActive(HWND hDlg, PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pDevOption)
        return;
    PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(GetParent(hDlg)), TRUE);
    if (!IsFullUISheet(pCtx))
        TakeHostInstallOptions(pCtx, pDevOption);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, PRNSETTINGS_PAGE_ID);
    ShowSwitchesFromBlock(hDlg, pCtx, pDevOption);
    UpdatePrnSettingsControls(hDlg, pCtx);
}

// Leaving the page keeps the boxes in the device options; a box that never
// showed the stored value leaves its field alone.
static void StorePrnSettingsSwitches(HWND hDlg, const PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pDevOption)
        return;
    for (const PRNSWITCH& s : kSwitches)
        if (IsSwitchShownFromBlock(pCtx, s.nCtlId))
            pDevOption->*s.pField = ButtonGetCheck(hDlg, s.nCtlId) == BST_CHECKED ? 1 : 0;
}

static LRESULT OnPrnSettingsNotify(HWND hDlg, const NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pHdr || !pCtx)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnPrnSettingsSetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        StorePrnSettingsSwitches(hDlg, pCtx);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, FALSE);
        return 1;
    case PSN_APPLY:
        NotifyHostCallback(pCtx, 6);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, PRNSETTINGS_HELP_TOPIC);
        return 0;
    }
    return 0;
}

// A switch under the constraint checker: a refusal puts the old value and
// the box back and tells the sheet of no change.
static LRESULT OnSwitchClicked(HWND hDlg, PAGECTX* pCtx, const PRNSWITCH& s)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pDevOption)
        return 1;
    SHORT old = pDevOption->*s.pField;
    pDevOption->*s.pField = ButtonGetCheck(hDlg, s.nCtlId) == BST_CHECKED ? 1 : 0;
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), s.nCtlId, -1, 0);
    if (r == 100 || r == 101)
        pDevOption->*s.pField = old;
    ShowSwitchesFromBlock(hDlg, pCtx, pDevOption);
    DispHintControl(hDlg, pCtx, PRNSETTINGS_PAGE_ID);
    if (pDevOption->*s.pField != old)
        PropSheet_Changed(GetParent(hDlg), hDlg);
    UpdatePrnSettingsControls(hDlg, pCtx);
    return 1;
}

static LRESULT OnPrnSettingsCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || HIWORD(wParam) != BN_CLICKED)
        return 0;
    int nId = LOWORD(wParam);
    if (nId == IDC_PS_CUSTOMPAPER) {
        Popup_CustomPaperDlg(hDlg, (LPARAM)pCtx);
        return 1;
    }
    for (const PRNSWITCH& s : kSwitches)
        if (s.nCtlId == nId)
            return OnSwitchClicked(hDlg, pCtx, s);
    return 0;
}

static LRESULT OnPrnSettingsDrawItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_PS_PRINTER_VIEW:
        DrawPreviewPane(PRNSETTINGS_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, GetPageCtxFromWnd(hDlg), 0);
        return 1;
    case IDC_PS_STOP_EMFSPOOL:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  Prc_PrnSettingsProc
 *
 * The Settings page's dialog procedure, for the host's printer sheet.
 */
extern "C" INT_PTR WINAPI Prc_PrnSettingsProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunPagePrologue(PRNSETTINGS_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitPrnSettingsPage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnPrnSettingsCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnPrnSettingsNotify(hDlg, (const NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnPrnSettingsDrawItem(hDlg, (const DRAWITEMSTRUCT*)lParam);
    case WM_HELP:
        if (lParam)
            ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kPrnSettingsHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kPrnSettingsHelpMap);
        return 0;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
