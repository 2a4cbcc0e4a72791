// Tooltips on the property sheet's tabs: the first page of a sheet to
// initialise gives the tab control a tooltip window with one tip per tab.
#include "framework/framework.h"
#include "framework/pageutils.h"

TABTIPENT g_TabTipTable[TABTIP_ROWS + 1] = {
    {"Property_1", "Prop_Basic", L"", "Tab_Prop_Basic", L""},
    {"Property_2", "Prop_Layout", L"", "Tab_Prop_Layout", L""},
    {"Property_12", "Prop_Finisher", L"", "Tab_Prop_FinishingPage", L""},
    {"Property_3", "Prop_CoverPage", L"", "Tab_Prop_CoverPage", L""},
    {"Property_4", "Prop_WatermarksForms", L"", "Tab_Prop_WatermarksForms", L""},
    {"Property_6", "Prop_Quality", L"", "Tab_Prop_Quality", L""},
    {"Property_Other", "Prop_Other", L"", "Tab_Prop_Other", L""},
    {"Property_13", "Prop_Initialize", L"", "Tab_Prop_Initialize", L""},
    {"", "", L"", "", L""},
};

// Keys compare over their first 31 characters, ignoring case.
static BOOL CaptionKeyEqual(const char* pszRowKey, const char* pszKey)
{
    char a[32], b[32];
    lstrcpynA(a, pszRowKey, 32);
    lstrcpynA(b, pszKey, 32);
    return QNV_KeyEqual(a, b);
}

static void LoadTabCaption(QNVCTX* ctx, TABTIPENT* pRow)
{
    QNVWALK walk;
    if (!QNV_BeginChain(ctx, pRow->szSection, &walk))
        return;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey) || !CaptionKeyEqual(pRow->szCaptionKey, szKey))
            continue;
        if (rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText))
            lstrcpynW(pRow->szCaption, szText, ARRAYSIZE(pRow->szCaption));
        return;
    }
}

// The entries of the tip section in file order, CR LF between two texts.
static void LoadTabTip(QNVCTX* ctx, TABTIPENT* pRow)
{
    pRow->szTip[0] = 0;
    QNVWALK walk;
    if (!QNV_BeginChain(ctx, pRow->szTipSection, &walk))
        return;
    const int cchTip = ARRAYSIZE(pRow->szTip);
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        WCHAR szText[QNV_MAXSTR + 1];
        if (!rec.dwText || !QNV_ReadStrW(ctx, rec.dwText, szText) || !szText[0])
            continue;
        int nLen = lstrlenW(pRow->szTip);
        if (nLen && nLen + 2 < cchTip) {
            lstrcpyW(pRow->szTip + nLen, L"\r\n");
            nLen += 2;
        }
        lstrcpynW(pRow->szTip + nLen, szText, cchTip - nLen);
    }
}

void LoadTabTipTable(QNVCTX* ctx)
{
    for (TABTIPENT* pRow = g_TabTipTable; pRow->szSection[0]; pRow++)
        LoadTabCaption(ctx, pRow);
    for (TABTIPENT* pRow = g_TabTipTable; pRow->szSection[0]; pRow++)
        LoadTabTip(ctx, pRow);
}

const WCHAR* FindTabTipText(HWND hTab, int nTab)
{
    if (nTab < 0)
        return NULL;
    WCHAR szText[256] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = szText;
    item.cchTextMax = ARRAYSIZE(szText);
    if (!SendMessageW(hTab, TCM_GETITEMW, nTab, (LPARAM)&item))
        return NULL;
    for (const TABTIPENT* pRow = g_TabTipTable; pRow->szSection[0]; pRow++)
        if (pRow->szCaption[0] && lstrcmpW(pRow->szCaption, szText) == 0)
            return pRow->szTip[0] ? pRow->szTip : NULL;
    return NULL;
}

void AddSheetTabTips(HWND hTab)
{
    HWND hTip = (HWND)SendMessageW(hTab, TCM_GETTOOLTIPS, 0, 0);
    int nCount = (int)SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; hTip && i < nCount; i++) {
        const WCHAR* pszTip = FindTabTipText(hTab, i);
        RECT rc;
        if (!pszTip || !SendMessageW(hTab, TCM_GETITEMRECT, i, (LPARAM)&rc))
            continue;
        TTTOOLINFOW ti = {};
        ti.cbSize = sizeof(ti);
        ti.hwnd = hTab;
        ti.uId = (UINT_PTR)i;
        ti.rect = rc;
        ti.lpszText = (LPWSTR)pszTip;
        SendMessageW(hTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
    }
}

/***********************************************************************
 *  InitSheetTabTips
 *
 * At a page's WM_INITDIALOG: when the sheet's tab control has no tooltip
 * window yet, one is made for it and every tab gets its tip.
 */
void InitSheetTabTips(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    (void)lParam;
    if (uMsg != WM_INITDIALOG)
        return;
    HWND hSheet = GetParent(hDlg);
    HWND hTab = hSheet ? (HWND)SendMessageW(hSheet, PSM_GETTABCONTROL, 0, 0) : NULL;
    if (!hTab)
        return;
    InitCommonControls();
    if (SendMessageW(hTab, TCM_GETTOOLTIPS, 0, 0))
        return;
    HWND hTip = CreateWindowExW(0, TOOLTIPS_CLASSW, NULL, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, hSheet, NULL, GetDllInstance(), NULL);
    if (!hTip)
        return;
    SendMessageW(hTip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
    SendMessageW(hTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, 30000);
    SendMessageW(hTip, TTM_SETMAXTIPWIDTH, 0, 1024);
    SendMessageW(hTab, TCM_SETTOOLTIPS, (WPARAM)hTip, 0);
    AddSheetTabTips(hTab);
}
