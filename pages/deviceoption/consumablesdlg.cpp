// The consumables dialog of the Device Option page: the remaining level of
// up to twelve consumables as the device reports them, as a bar with its
// percentage or as a level word, and a link to the consumables web store.
#include "pages/deviceoption/deviceoption.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/ddproc.h"
#include "core/model/disptables.h"
#include "framework/dispstrings.h"
#include "resources/templates/ctlids.h"
#include "base/messages.h"

#include <commctrl.h>
#include <stdio.h>

constexpr DWORD CONSUMABLES_DLG_ID = 152;
constexpr int CONSUM_ITEMS = 12;

// The level request the device-data library fills: one entry per item.
#pragma pack(push, 1)
struct MRKSUPENTRY {
    char szKey[32];           // "Consumable%d", written by us
    DWORD dwKind;             // 0 hide, 1 percentage, 2 level word, 3 item absent
    DWORD dwValue;            // percentage 0-100, or level 1-5
    COLORREF crBar;           // bar colour of a percentage
};
// An entry of the library's consumable item table; the rest is not read.
struct MRKSUPITEM {
    char szKey[32];
    DWORD dwKind;             // 0-3; any other value ends the table
    DWORD dwIndent;
    BYTE byRest[40];
};
#pragma pack(pop)
static_assert(sizeof(MRKSUPENTRY) == 44, "MRKSUPENTRY");
static_assert(offsetof(MRKSUPENTRY, dwKind) == 32, "MRKSUPENTRY.dwKind");
static_assert(offsetof(MRKSUPENTRY, dwValue) == 36, "MRKSUPENTRY.dwValue");
static_assert(offsetof(MRKSUPENTRY, crBar) == 40, "MRKSUPENTRY.crBar");
static_assert(sizeof(MRKSUPITEM) == 80, "MRKSUPITEM");
static_assert(offsetof(MRKSUPITEM, dwIndent) == 36, "MRKSUPITEM.dwIndent");

// The item table belongs to the library and carries no count: it is read
// no further than this many entries even when its end mark is missing.
constexpr int MRKSUP_TABLE_MAX = 64;

// Where the web store is when the model names no address.
static const WCHAR kDefaultWebStoreUrl[] = L"https://supplies.tessin-delvaro.example/";

static int NameId(int n) { return IDC_CONSUM_FIRST + 4 * (n - 1); }
static int LevelId(int n) { return NameId(n) + 1; }
static int BarId(int n) { return NameId(n) + 2; }
static int PercentId(int n) { return NameId(n) + 3; }

// Item n's four controls share its help context.
struct CONSUMHELPMAP {
    HELPIDMAP rows[CONSUM_ITEMS * 4 + 6];
};
static constexpr CONSUMHELPMAP MakeConsumHelpMap()
{
    CONSUMHELPMAP m = {};
    constexpr DWORD kIds[CONSUM_ITEMS] = {7150, 7160, 7170, 7180, 7190, 7191, 7192, 7193, 7194, 7195, 7200, 7196};
    int r = 0;
    for (int n = 1; n <= CONSUM_ITEMS; n++)
        for (int k = 0; k < 4; k++)
            m.rows[r++] = {(DWORD)(IDC_CONSUM_FIRST + 4 * (n - 1) + k), kIds[n - 1]};
    m.rows[r++] = {1783, 7240};
    m.rows[r++] = {1782, 7250};
    m.rows[r++] = {1015, HELPID_NONE};
    m.rows[r++] = {1016, HELPID_NONE};
    m.rows[r++] = {1069, HELPID_NONE};
    m.rows[r++] = {0, 0};
    return m;
}
static constexpr CONSUMHELPMAP kConsumHelpMap = MakeConsumHelpMap();
static_assert(kConsumHelpMap.rows[4].dwHelpId == 7160, "item 2 starts at the fifth row");

// The item table's entry of a display row key, or NULL.
static const MRKSUPITEM* FindConsumItem(const char* pszKey)
{
    const MRKSUPITEM* pTable =
        DDProcs().GET_MrkSupItemList ? (const MRKSUPITEM*)DDProcs().GET_MrkSupItemList() : NULL;
    for (int i = 0; pTable && i < MRKSUP_TABLE_MAX && pTable[i].dwKind <= 3; i++) {
        char szKey[sizeof(pTable[i].szKey) + 1];
        CopyMemory(szKey, pTable[i].szKey, sizeof(pTable[i].szKey));
        szKey[sizeof(pTable[i].szKey)] = 0;
        if (lstrcmpA(szKey, pszKey) == 0)
            return &pTable[i];
    }
    return NULL;
}

// The dialog's own texts: row 0 captions the dialog; an item the table
// marks as indented gets four spaces before its name.
static void SetConsumablesTexts(HWND hDlg)
{
    for (int r = 0; g_DispConsumables[r].dwCtlIds[0] != 0; r++) {
        const DISPSTRREC& row = g_DispConsumables[r];
        WCHAR szText[DISPSTR_TEXTLEN + 1];
        CopyMemory(szText, row.szText, sizeof(row.szText));
        szText[DISPSTR_TEXTLEN] = 0;
        if (!szText[0])
            continue;
        char szKey[DISPSTR_KEYLEN + 1];
        CopyMemory(szKey, row.szKey, sizeof(row.szKey));
        szKey[DISPSTR_KEYLEN] = 0;
        const MRKSUPITEM* pItem = FindConsumItem(szKey);
        WCHAR szShown[DISPSTR_TEXTLEN + 5];
        _snwprintf(szShown, ARRAYSIZE(szShown) - 1, pItem && pItem->dwIndent ? L"    %ls" : L"%ls", szText);
        szShown[ARRAYSIZE(szShown) - 1] = 0;
        for (int i = 0; i < DISPSTR_IDS && row.dwCtlIds[i] != 0; i++) {
            if (row.dwCtlIds[i] == DISPSTR_NOCTL)
                continue;
            SetWindowTextW(r == 0 ? hDlg : GetDlgItem(hDlg, (int)row.dwCtlIds[i]), szShown);
        }
    }
}

// The level word of a level 1 (empty) to 5 (ready); empty for any other.
static void GetLevelWord(DWORD dwLevel, WCHAR* pszOut, int cchOut)
{
    static const char* const kRows[] = {"ConsumEmpty", "ConsumNearEmpty", "ConsumNearFull", "ConsumFull",
                                        "ConsumReady"};
    pszOut[0] = 0;
    const DISPSTRREC* pRow = dwLevel >= 1 && dwLevel <= 5 ? FindDispStrRow(g_DispConsumables, kRows[dwLevel - 1]) : NULL;
    if (pRow)
        lstrcpynW(pszOut, pRow->szText, cchOut < DISPSTR_TEXTLEN + 1 ? cchOut : DISPSTR_TEXTLEN + 1);
}

static void ShowItemPart(HWND hDlg, int nId, BOOL bShow) { ShowDlgItem(hDlg, nId, bShow); }

// One item as the device reported it. A percentage beyond 100 is shown as
// 100: the answer comes from outside.
static void ShowConsumable(HWND hDlg, int n, const MRKSUPENTRY& e)
{
    switch (e.dwKind) {
    case 0:
        ShowItemPart(hDlg, LevelId(n), FALSE);
        ShowItemPart(hDlg, BarId(n), FALSE);
        ShowItemPart(hDlg, PercentId(n), FALSE);
        break;
    case 1: {
        DWORD dwPercent = e.dwValue > 100 ? 100 : e.dwValue;
        ShowItemPart(hDlg, LevelId(n), FALSE);
        ShowItemPart(hDlg, BarId(n), TRUE);
        ShowItemPart(hDlg, PercentId(n), TRUE);
        HWND hBar = GetDlgItem(hDlg, BarId(n));
        SendMessageW(hBar, PBM_SETRANGE32, 0, 100);
        SendMessageW(hBar, PBM_SETBARCOLOR, 0, (LPARAM)e.crBar);
        SendMessageW(hBar, PBM_SETPOS, dwPercent, 0);
        WCHAR sz[16];
        wsprintfW(sz, L"%d%%", (int)dwPercent);
        SetDlgItemTextW(hDlg, PercentId(n), sz);
        break;
    }
    case 2: {
        ShowItemPart(hDlg, LevelId(n), TRUE);
        ShowItemPart(hDlg, BarId(n), FALSE);
        ShowItemPart(hDlg, PercentId(n), FALSE);
        WCHAR sz[DISPSTR_TEXTLEN + 1];
        GetLevelWord(e.dwValue, sz, ARRAYSIZE(sz));
        SetDlgItemTextW(hDlg, LevelId(n), sz);
        break;
    }
    case 3:
        ShowItemPart(hDlg, NameId(n), FALSE);
        ShowItemPart(hDlg, LevelId(n), FALSE);
        ShowItemPart(hDlg, BarId(n), FALSE);
        ShowItemPart(hDlg, PercentId(n), FALSE);
        break;
    default:
        break;
    }
}

static void ShowNotSupported(HWND hDlg, const PAGECTX* pCtx)
{
    WCHAR szPrinter[260] = {0};
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    if (hPrinter == INVALID_HANDLE_VALUE || !GetPrnName(hPrinter, szPrinter, ARRAYSIZE(szPrinter)))
        szPrinter[0] = 0;
    CallMessageBox(hDlg, L"Printer is not support.", szPrinter, MB_ICONEXCLAMATION);
}

/***********************************************************************
 *  ReadConsumableLevels
 *
 * Asks the device for the twelve levels and shows them. 0 when there is
 * no address, the model is not supported or the request fails; the items
 * then stay as they were.
 */
static int ReadConsumableLevels(HWND hDlg, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData || !pData->szDeviceAddress[0])
        return 0;
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    if (!DDProcs().MIB_IsModelOK || !DDProcs().MIB_IsModelOK(szAddress)) {
        ShowNotSupported(hDlg, pCtx);
        return 0;
    }
    MRKSUPENTRY* pEntries =
        (MRKSUPENTRY*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, CONSUM_ITEMS * sizeof(MRKSUPENTRY));
    if (!pEntries)
        return 0;
    for (int n = 1; n <= CONSUM_ITEMS; n++)
        wsprintfA(pEntries[n - 1].szKey, "Consumable%d", n);
    BOOL bOk = DDProcs().MIB_MrkSupRequest && DDProcs().MIB_MrkSupRequest(szAddress, CONSUM_ITEMS, pEntries);
    if (bOk)
        for (int n = 1; n <= CONSUM_ITEMS; n++)
            ShowConsumable(hDlg, n, pEntries[n - 1]);
    HeapFree(GetProcessHeap(), 0, pEntries);
    return bOk ? 1 : 0;
}

static void OpenWebStore(HWND hDlg)
{
    char szUrl[sizeof(g_ConsumUrl) + 1] = {0};
    CopyMemory(szUrl, g_ConsumUrl, sizeof(g_ConsumUrl));
    WCHAR szWide[257] = {0};
    if (szUrl[0])
        MultiByteToWideChar(CP_ACP, 0, szUrl, -1, szWide, 256);
    szWide[256] = 0;
    OpenUrlInShell(hDlg, szWide[0] ? szWide : kDefaultWebStoreUrl);
}

static void InitConsumablesDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, CONSUMABLES_DLG_ID, pCtx);
    SetConsumablesTexts(hDlg);
    ReadConsumableLevels(hDlg, pCtx);
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, CONSUMABLES_DLG_ID);
    if (!g_OrbexSwitch) {
        SetWindowPos(GetDlgItem(hDlg, IDC_CONSUM_WEBSTORE), NULL, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EnableDlgItem(hDlg, IDC_CONSUM_WEBSTORE, FALSE);
    }
}

/***********************************************************************
 *  ConsumablesDlgProc
 */
INT_PTR CALLBACK ConsumablesDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    if (RunSubDlgPrologue(CONSUMABLES_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitConsumablesDlg(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        switch (LOWORD(wParam)) {
        case IDCANCEL:
            EndDialog(hDlg, 2);
            return TRUE;
        case IDC_CONSUM_REFRESH:
            ReadConsumableLevels(hDlg, GetPageCtxFromWnd(hDlg));
            return TRUE;
        case IDC_CONSUM_WEBSTORE:
            OpenWebStore(hDlg);
            return TRUE;
        }
        return FALSE;
    case WM_DRAWITEM:
        if (lParam && ((const DRAWITEMSTRUCT*)lParam)->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, (const DRAWITEMSTRUCT*)lParam);
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        if (lParam)
            ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kConsumHelpMap.rows);
        return TRUE;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kConsumHelpMap.rows);
        return TRUE;
    }
    return FALSE;
}

INT_PTR Popup_ConsumablesDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_CONSUMABLES, ConsumablesDlgProc, lParam);
}
