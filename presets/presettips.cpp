// Hover texts of the panel's dropped preset list: a tracking tooltip beside
// the item under the selection, refreshed by a timer while the list is open.
#include "presets/presets.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <commctrl.h>

// Combo box notifications start and stop a 100 ms timer, and a tick rereads the combo box's
// selection and then shows, moves, rewrites or removes one tooltip to match. The state lives in
// the Tips member of the sheet's preset list, so the notification handler and the timer procedure
// both find it from the page window. CBN_DROPDOWN must fill in the combo box and owner before a
// tick can do anything; CBN_CLOSEUP clears them again.
constexpr UINT EASYSET_TIP_PERIOD = 100;

static EASYSETLIST* TipListOf(HWND hDlg)
{
    return GetSheetEasySetList(GetPageCtxFromWnd(hDlg));
}

// Clears the handles as well as the windows behind them, so a second call finds nothing to do.
static void StopEasySetTipTimer(EASYSETLIST* pList)
{
    EASYSETTIPS* t = &pList->Tips;
    // The tooltip is owned by the page window and is destroyed along with it, hence the IsWindow
    // test.
    if (t->hTip && IsWindow(t->hTip))
        DestroyWindow(t->hTip);
    if (t->idTimer && t->hOwner)
        KillTimer(t->hOwner, t->idTimer);
    t->hTip = NULL;
    t->idTimer = 0;
    t->hCombo = t->hOwner = NULL;
}

// The dropped list of the combo box, and the screen rectangle of an item.
static HWND DroppedList(HWND hCombo)
{
    COMBOBOXINFO cbi = {sizeof(cbi)};
    return GetComboBoxInfo(hCombo, &cbi) ? cbi.hwndList : NULL;
}

static BOOL ItemScreenRect(HWND hList, int nItem, RECT* prc)
{
    if (!hList || SendMessageW(hList, LB_GETITEMRECT, nItem, (LPARAM)prc) == LB_ERR)
        return FALSE;
    MapWindowPoints(hList, NULL, (POINT*)prc, 2);
    return TRUE;
}

static HWND CreateEasySetTip(HWND hOwner, const WCHAR* pszText)
{
    HWND hTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, NULL, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                                0, 0, hOwner, NULL, GetDllInstance(), NULL);
    if (!hTip)
        return NULL;
    SendMessageW(hTip, TTM_SETMAXTIPWIDTH, 0, 1024);
    TTTOOLINFOW ti = {sizeof(ti)};
    // A tracking tooltip stays hidden until TTM_TRACKACTIVATE, and TTF_ABSOLUTE puts it exactly
    // where TTM_TRACKPOSITION says. uId stays 0, so later messages must name the tool by the same
    // owner window and id 0.
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = hOwner;
    ti.lpszText = (LPWSTR)pszText;
    SendMessageW(hTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
    return hTip;
}

static void UpdateEasySetTip(EASYSETLIST* pList)
{
    EASYSETTIPS* t = &pList->Tips;
    int nSel = (int)SendMessageW(t->hCombo, CB_GETCURSEL, 0, 0);
    BOOL bChanged = nSel != t->nLastItem;
    t->nLastItem = nSel;
    const WCHAR* pszText = nSel >= 0 ? FindEasySetTip(pList, nSel) : NULL;
    if (!pszText) {
        if (t->hTip && IsWindow(t->hTip))
            DestroyWindow(t->hTip);
        t->hTip = NULL;
        return;
    }
    TTTOOLINFOW ti = {sizeof(ti)};
    ti.hwnd = t->hOwner;
    ti.lpszText = (LPWSTR)pszText;
    if (!t->hTip) {
        t->hTip = CreateEasySetTip(t->hOwner, pszText);
        if (!t->hTip)
            return;
    } else if (bChanged) {
        // A new tooltip already has its text; an existing one is hidden and rewritten when the
        // selection moved.
        SendMessageW(t->hTip, TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
        SendMessageW(t->hTip, TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
    }
    HWND hList = DroppedList(t->hCombo);
    RECT rcList, rcItem;
    int nTop = hList ? (int)SendMessageW(hList, LB_GETTOPINDEX, 0, 0) : 0;
    // An item scrolled partly out of view counts as hidden: with the list ending at 300, an item
    // from 290 to 306 gets no tooltip.
    if (hList && GetWindowRect(hList, &rcList) && ItemScreenRect(hList, nSel, &rcItem) && nSel >= nTop &&
        rcItem.top >= rcList.top && rcItem.bottom <= rcList.bottom) {
        SendMessageW(t->hTip, TTM_TRACKPOSITION, 0, MAKELPARAM(rcList.right, rcItem.top));
        SendMessageW(t->hTip, TTM_TRACKACTIVATE, TRUE, (LPARAM)&ti);
    } else {
        SendMessageW(t->hTip, TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
    }
}

static void CALLBACK EasySetTipTimerProc(HWND hDlg, UINT, UINT_PTR idEvent, DWORD)
{
    EASYSETLIST* pList = TipListOf(hDlg);
    // A tick still queued from a timer already stopped carries another id and is ignored.
    if (pList && pList->Tips.idTimer == idEvent && pList->Tips.hCombo)
        UpdateEasySetTip(pList);
}

// On older systems the pointer follows the keyboard selection so that the
// list's hover highlight stays on the selected item.
static void MovePointerToSelection(HWND hCombo)
{
    OSVERSIONINFOW vi = {sizeof(vi)};
    if (!GetVersionExW(&vi) || (vi.dwPlatformId == VER_PLATFORM_WIN32_NT && vi.dwMajorVersion > 4))
        return;
    HWND hList = DroppedList(hCombo);
    RECT rcList, rcItem;
    POINT pt;
    int nSel = (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    if (!hList || !GetWindowRect(hList, &rcList) || !GetCursorPos(&pt) || !PtInRect(&rcList, pt) ||
        !ItemScreenRect(hList, nSel, &rcItem))
        return;
    // A quarter of the way down the item: top 100 and bottom 116 give y 104, while x stays as it
    // was.
    SetCursorPos(pt.x, rcItem.top + (rcItem.bottom - rcItem.top) / 4);
}

/***********************************************************************
 *      DoEasySetComboTipMsg
 */
void DoEasySetComboTipMsg(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    EASYSETLIST* pList = TipListOf(hDlg);
    if (!pList)
        return;
    EASYSETTIPS* t = &pList->Tips;
    switch (HIWORD(wParam)) {
    case CBN_DROPDOWN:
        StopEasySetTipTimer(pList);
        t->nLastItem = -1;
        t->hCombo = (HWND)lParam;
        t->hOwner = hDlg;
        t->idTimer = SetTimer(hDlg, GetTickCount() + IDC_PRESET_COMBO, EASYSET_TIP_PERIOD, EasySetTipTimerProc);
        break;
    case CBN_CLOSEUP:
        StopEasySetTipTimer(pList);
        break;
    case CBN_SELCHANGE:
        if (t->hCombo)
            MovePointerToSelection(t->hCombo);
        break;
    }
}
