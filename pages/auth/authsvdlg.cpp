// The authentication server settings dialog: which of the device's
// authentication servers a job uses and, for a middle server, the tree or
// domain name and the expense code with its password (stored enciphered).
#include "pages/auth/auth.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "checker/cstcheck.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/sheet/sheetctx.h"
#include "core/rules/editrules.h"
#include "framework/framework.h"
#include "framework/launcher.h"
#include "framework/pageutils.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

static const DWORD AUTHSVSETTING_DLG_ID = 2178;
constexpr int TREE_MAX = 80;
constexpr int EXPENSE_MAX = 8;

static const HELPIDMAP kServerHelpMap[] = {
    {2180, 13210}, {2181, 13220}, {2182, 13220}, {2183, 13230}, {2184, 13230}, {2185, 13240}, {2186, 13240},
    {1069, HELPID_NONE}, {0, 0},
};

// What each open dialog edits, kept with the dialog itself.
static const WCHAR kServerTargetProp[] = L"WudxServerTarget";

static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

/***********************************************************************
 *  DrawMarkedOptionItem
 */
void DrawMarkedOptionItem(const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if ((int)pItem->itemID != -1 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) &&
        pItem->itemData && pItem->itemData != (ULONG_PTR)CB_ERR) {
        const OPTROW145* pRow = (const OPTROW145*)pItem->itemData;
        WCHAR szText[64];
        if (pRow->bFromDevice)
            wsprintfW(szText, L"*%.47s", pRow->szText);
        else
            lstrcpynW(szText, pRow->szText, 48);
        FillItemBackground(pItem, 0);
        DrawItemIconText(pItem, pRow->hdr.dwMarkFlag ? pRow->hdr.wIconId : 0, szText);
    }
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

/***********************************************************************
 *  TakeDeviceServerNames
 *
 * The names the device gives its servers replace the texts of the table's
 * rows they number, and those rows are marked as the device's. Entries are
 * matched in order against a running row number, so an entry numbering a
 * row already passed is not used. The device's answer is outside input:
 * its count is kept within the entries the answer holds and each name is
 * read only within its field.
 */
static void TakeDeviceServerNames(HWND hDlg, const AUTHTARGET* pTarget)
{
    char szAddress[64] = {0};
    if (!GetDeviceAddressA(hDlg, pTarget->hPrinter, pTarget->pDevOption, szAddress, sizeof(szAddress) - 1))
        return;
    CRVXSESSION* pSession = CRVX_StartupAndGetAuth(pTarget->hPrinter, szAddress);
    if (!pSession)
        return;
    const CRVXAUTHCAPABILITY& cap = pSession->Cap;
    int nEntries = cap.nServerCount < 0 ? 0 : cap.nServerCount > CRVX_SERVERS_MAX ? CRVX_SERVERS_MAX : cap.nServerCount;
    int e = 0, nRow = 1;
    for (OPTROW145* p = g_OptServerSetting; p->hdr.szKeyword[0] && e < nEntries; p++, nRow++) {
        if (cap.Servers[e].nNumber != nRow)
            continue;
        char szName[sizeof(cap.Servers[e].szName) + 1] = {0};
        CopyMemory(szName, cap.Servers[e].szName, sizeof(cap.Servers[e].szName));
        WCHAR szText[ARRAYSIZE(p->szText)] = {0};
        if (!MultiByteToWideChar(CP_UTF8, 0, szName, -1, szText, ARRAYSIZE(szText)))
            szText[0] = 0;
        szText[ARRAYSIZE(szText) - 1] = 0;
        lstrcpynW(p->szText, szText, ARRAYSIZE(p->szText));
        p->bFromDevice = 1;
        e++;
    }
    CRVX_Cleanup(pSession);
}

static void FillServerCombo(HWND hDlg, const OEMDEV* pDev)
{
    HWND hCombo = GetDlgItem(hDlg, IDC_SV_COMBO);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    int nSel = -1;
    for (OPTROW145* p = g_OptServerSetting; p->hdr.szKeyword[0]; p++) {
        if (p->bFromDevice && !p->szText[0])
            continue;
        WCHAR szText[64];
        if (p->bFromDevice)
            wsprintfW(szText, L"*%.47s", p->szText);
        else
            lstrcpynW(szText, p->szText, 48);
        int i = (int)SendMessageW(hCombo, CB_ADDSTRING, 0, (LPARAM)szText);
        if (i < 0)
            continue;
        SendMessageW(hCombo, CB_SETITEMDATA, i, (LPARAM)p);
        if (nSel < 0 && p->hdr.dwValue == (DWORD)(WORD)pDev->nServerSetting)
            nSel = i;
    }
    SendMessageW(hCombo, CB_SETCURSEL, nSel, 0);
}

static void UpdateServerEnables(HWND hDlg, const AUTHTARGET* pTarget)
{
    BOOL bMiddle = CapOn(&CAPSBLOCK::InterimAuthenticSetting) &&
                   IsDevOptionSelected(pTarget->pDevOption, "DevUserAuthentication", "DevUserAuthentic_InterSV");
    struct { DWORD CAPSBLOCK::*pSwitch; int nLabel, nEdit; } pairs[] = {
        {&CAPSBLOCK::TreeDomainName, IDC_SV_TREE_LABEL, IDC_SV_TREE_EDIT},
        {&CAPSBLOCK::ExpenseCode, IDC_SV_EXPENSE_LABEL, IDC_SV_EXPENSE_EDIT},
        {&CAPSBLOCK::ExpenseCodePassword, IDC_SV_EXPENSEPASS_LABEL, IDC_SV_EXPENSEPASS_EDIT},
    };
    for (auto& p : pairs) {
        BOOL bShown = CapOn(p.pSwitch);
        ShowDlgItem(hDlg, p.nLabel, bShown);
        ShowDlgItem(hDlg, p.nEdit, bShown);
        if (bShown) {
            EnableDlgItem(hDlg, p.nLabel, bMiddle);
            EnableDlgItem(hDlg, p.nEdit, bMiddle);
        }
    }
    if (!CanChangeAuthTarget(pTarget))
        for (int id = IDC_SV_GROUP; id <= IDC_SV_EXPENSEPASS_EDIT; id++)
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitServerDlg(HWND hDlg, const AUTHTARGET* pTarget)
{
    PAGECTX* pCtx = pTarget->pCtx;
    if (pCtx)
        SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, AUTHSVSETTING_DLG_ID);
    {
        // The device is asked with a wait cursor: a slow one must not make
        // the dialog look dead.
        struct WAITCURSOR {
            HCURSOR hOld = SetCursor(LoadCursorW(NULL, (LPCWSTR)IDC_WAIT));
            ~WAITCURSOR() { SetCursor(hOld ? hOld : LoadCursorW(NULL, (LPCWSTR)IDC_ARROW)); }
        } wait;
        TakeDeviceServerNames(hDlg, pTarget);
    }
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, AUTHSVSETTING_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispAuthenticationSVSetting);
    HWND hToolWnd = CreateToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    if (pCtx)
        DoConstraints(0, hDlg, hToolWnd, 0, -1, 0);
    LimitEditByRule(hDlg, pCtx, IDC_SV_TREE_EDIT, TREE_MAX);
    LimitEditByRule(hDlg, pCtx, IDC_SV_EXPENSE_EDIT, EXPENSE_MAX);
    LimitEditByRule(hDlg, pCtx, IDC_SV_EXPENSEPASS_EDIT, EXPENSE_MAX);
    OEMDEV* pDev = pTarget->pDev;
    if (!pDev)
        return;
    FillServerCombo(hDlg, pDev);
    char szText[TREE_MAX + 1];
    lstrcpynA(szText, pDev->szTreeDomainName, TREE_MAX + 1);
    SetDlgItemTextA(hDlg, IDC_SV_TREE_EDIT, szText);
    lstrcpynA(szText, pDev->szExpenseCode, EXPENSE_MAX + 1);
    SetDlgItemTextA(hDlg, IDC_SV_EXPENSE_EDIT, szText);
    ShowStoredPassword(hDlg, IDC_SV_EXPENSEPASS_EDIT, pTarget->hPrinter, pDev->byExpenseCodePassword,
                       pDev->nExpenseCodePasswordLen, sizeof(pDev->byExpenseCodePassword));
    UpdateServerEnables(hDlg, pTarget);
}

static LRESULT OnServerOK(HWND hDlg, const AUTHTARGET* pTarget, OEMDEV* pDev)
{
    PAGECTX* pCtx = pTarget->pCtx;
    if (!CheckEditRuleText(hDlg, pCtx, IDC_SV_TREE_EDIT, 0, 0, 0, TREE_MAX) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_SV_EXPENSE_EDIT, 0, 0, 0, EXPENSE_MAX) ||
        !CheckEditRuleText(hDlg, pCtx, IDC_SV_EXPENSEPASS_EDIT, 0, 0, 0, EXPENSE_MAX))
        return 0;
    HWND hCombo = GetDlgItem(hDlg, IDC_SV_COMBO);
    int nSel = (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    LRESULT r = nSel >= 0 ? SendMessageW(hCombo, CB_GETITEMDATA, nSel, 0) : 0;
    if (r && r != CB_ERR)
        pDev->nServerSetting = (SHORT)(WORD)((const OPTROW145*)r)->hdr.dwValue;
    ZeroMemory(pDev->szTreeDomainName, sizeof(pDev->szTreeDomainName));
    GetDlgItemTextA(hDlg, IDC_SV_TREE_EDIT, pDev->szTreeDomainName, TREE_MAX + 1);
    ZeroMemory(pDev->szExpenseCode, sizeof(pDev->szExpenseCode));
    GetDlgItemTextA(hDlg, IDC_SV_EXPENSE_EDIT, pDev->szExpenseCode, EXPENSE_MAX + 1);
    StoreTypedPassword(hDlg, IDC_SV_EXPENSEPASS_EDIT, pTarget->hPrinter, pDev->byExpenseCodePassword,
                       &pDev->nExpenseCodePasswordLen, sizeof(pDev->byExpenseCodePassword), EXPENSE_MAX);
    EndDialog(hDlg, IDOK);
    return 1;
}

/***********************************************************************
 *  AuthenticationSVSettingDlgProc
 */
INT_PTR CALLBACK AuthenticationSVSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(AUTHSVSETTING_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG: {
        const AUTHTARGET* pTarget = (const AUTHTARGET*)lParam;
        SetPropW(hDlg, kServerTargetProp, (HANDLE)pTarget);
        // The whole devmode as it was, for Cancel: a copy of its own, since
        // the authentication dialog under it keeps the sheet's copy.
        OEMDEV* pSaved = (OEMDEV*)HeapAlloc(GetProcessHeap(), 0, sizeof(OEMDEV));
        if (pSaved && pTarget->pDev)
            CopyMemory(pSaved, pTarget->pDev, sizeof(OEMDEV));
        SetPropW(hDlg, L"WudxServerSaved", pSaved);
        InitServerDlg(hDlg, pTarget);
        return 1;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m->CtlType == ODT_COMBOBOX && m->CtlID == IDC_SV_COMBO) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_DRAWITEM:
        if (((DRAWITEMSTRUCT*)lParam)->CtlID == IDC_SV_COMBO) {
            DrawMarkedOptionItem((DRAWITEMSTRUCT*)lParam);
            return 1;
        }
        return 0;
    case WM_COMMAND: {
        const AUTHTARGET* pTarget = (const AUTHTARGET*)GetPropW(hDlg, kServerTargetProp);
        OEMDEV* pDev = pTarget ? pTarget->pDev : NULL;
        if (!pDev)
            return 0;
        PAGECTX* pCtx = pTarget->pCtx;
        switch (wParam) {
        case IDOK:
            return OnServerOK(hDlg, pTarget, pDev);
        case IDCANCEL:
            if (OEMDEV* pSaved = (OEMDEV*)GetPropW(hDlg, L"WudxServerSaved"))
                CopyMemory(pDev, pSaved, sizeof(OEMDEV));
            EndDialog(hDlg, IDCANCEL);
            return 1;
        case IDC_HELPBUTTON:
            ShowHelp(hDlg, HELP_CONTEXT, 13200);
            return 0;
        case MAKEWPARAM(IDC_SV_TREE_EDIT, EN_UPDATE):
            return CheckEditRuleRange(hDlg, pCtx, IDC_SV_TREE_EDIT, 0, 0, 0, TREE_MAX);
        case MAKEWPARAM(IDC_SV_EXPENSE_EDIT, EN_UPDATE):
        case MAKEWPARAM(IDC_SV_EXPENSEPASS_EDIT, EN_UPDATE):
            return CheckEditRuleRange(hDlg, pCtx, LOWORD(wParam), 0, 0, 0, EXPENSE_MAX);
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kServerHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kServerHelpMap);
        return 0;
    case WM_DESTROY:
        if (OEMDEV* pSaved = (OEMDEV*)RemovePropW(hDlg, L"WudxServerSaved"))
            HeapFree(GetProcessHeap(), 0, pSaved);
        RemovePropW(hDlg, kServerTargetProp);
        return 0;
    }
    return 0;
}

INT_PTR Popup_AuthenticationSVSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_AUTHSVSETTING, AuthenticationSVSettingDlgProc, lParam);
}
