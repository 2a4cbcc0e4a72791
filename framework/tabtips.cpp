// Tooltips on the property sheet's tabs: the first page of a sheet to
// initialise gives the tab control a tooltip window with one tip per tab.
#include "framework/framework.h"
#include "framework/pageutils.h"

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
