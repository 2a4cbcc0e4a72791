// Combo-box behaviour shared by the pages and dialogs: extended UI, the
// selection put back when an open list is cancelled, and while a list is
// open a tooltip beside the item under the selection that says why that
// option conflicts, from texts the constraint checker prepared.
#include "framework/framework.h"
#include "framework/hints.h"
#include "core/model/opttables.h"
#include "core/rules/uiitem.h"

HINTCACHEENT* g_HintTextCache;

// One open list at a time is followed.
static HWND s_hHoverCombo;
static HWND s_hHoverTip;
static UINT_PTR s_uHoverTimer;
static int s_nHoverLastSel = -1;
static BOOL s_bHoverTextChanged;
static int s_nSavedSel = -1;

constexpr UINT HOVER_TIMER_MS = 100;
constexpr int DOUBLESIDES_CTL = 1286;

/***********************************************************************
 *  AddHintTextCache
 *
 * A new zero-filled entry of cchText + 1 characters at the head of the
 * cache; the caller writes the text into the returned buffer.
 */
WCHAR* AddHintTextCache(DWORD dwCtlId, DWORD dwValue, int cchText)
{
    if (cchText < 0 || cchText > 0x100000)
        return NULL;
    HINTCACHEENT* p = (HINTCACHEENT*)LocalAlloc(LPTR, sizeof(HINTCACHEENT) + (cchText + 1) * sizeof(WCHAR));
    if (!p)
        return NULL;
    p->dwCtlId = dwCtlId;
    p->dwValue = dwValue;
    p->pszText = (WCHAR*)(p + 1);
    p->cchAlloc = cchText + 1;
    p->cchLen = -1;
    p->pNext = g_HintTextCache;
    g_HintTextCache = p;
    return p->pszText;
}

static HINTCACHEENT* FindHintEntry(DWORD dwCtlId, DWORD dwValue)
{
    for (HINTCACHEENT* p = g_HintTextCache; p; p = p->pNext)
        if (p->dwCtlId == dwCtlId && p->dwValue == dwValue)
            return p;
    return NULL;
}

/***********************************************************************
 *  AppendHintTextLine
 *
 * A text built line by line lives in a buffer of its own, which grows by
 * doubling up to cchMax characters.
 */
BOOL AppendHintTextLine(DWORD dwCtlId, DWORD dwValue, const WCHAR* pszLine, int cchMax)
{
    if (!pszLine || cchMax <= 0 || cchMax > 0x100000)
        return FALSE;
    HINTCACHEENT* p = FindHintEntry(dwCtlId, dwValue);
    if (p && p->cchLen < 0) {
        // An entry of a fixed size: appended in place.
        AppendTextLine(p->pszText, p->cchAlloc < cchMax ? p->cchAlloc : cchMax, pszLine);
        return TRUE;
    }
    if (!p) {
        p = (HINTCACHEENT*)LocalAlloc(LPTR, sizeof(HINTCACHEENT));
        if (!p)
            return FALSE;
        p->dwCtlId = dwCtlId;
        p->dwValue = dwValue;
        p->cchLen = 0;
        p->pNext = g_HintTextCache;
        g_HintTextCache = p;
    }
    // A text changed in place since (the hover tip's line breaks keep its
    // length) is measured again.
    if (p->pszText && (p->pszText[p->cchLen] || (p->cchLen && !p->pszText[p->cchLen - 1])))
        p->cchLen = lstrlenW(p->pszText);
    int nLine = lstrlenW(pszLine);
    int nWant = p->cchLen + (p->cchLen ? 2 : 0) + nLine + 1;
    if (nWant > cchMax)
        nWant = cchMax;
    if (nWant > p->cchAlloc) {
        int nAlloc = p->cchAlloc ? p->cchAlloc : 64;
        while (nAlloc < nWant)
            nAlloc *= 2;
        if (nAlloc > cchMax)
            nAlloc = cchMax;
        WCHAR* pszNew = (WCHAR*)LocalAlloc(LMEM_FIXED, nAlloc * sizeof(WCHAR));
        if (!pszNew)
            return FALSE;
        if (p->pszText) {
            CopyMemory(pszNew, p->pszText, (p->cchLen + 1) * sizeof(WCHAR));
            LocalFree(p->pszText);
        } else {
            pszNew[0] = 0;
        }
        p->pszText = pszNew;
        p->cchAlloc = nAlloc;
    }
    // What AppendTextLine into a buffer of cchMax would keep of the text;
    // the length is known, so a long text is not measured for every line.
    WCHAR* psz = p->pszText;
    int nLen = p->cchLen, nEnd = p->cchAlloc - 1;
    if (nLen) {
        for (const WCHAR* q = L"\r\n"; *q && nLen < nEnd; q++)
            psz[nLen++] = *q;
    }
    for (const WCHAR* q = pszLine; *q && nLen < nEnd; q++)
        psz[nLen++] = *q;
    psz[nLen] = 0;
    p->cchLen = nLen;
    return TRUE;
}

WCHAR* FindHintTextCache(DWORD dwCtlId, DWORD dwValue)
{
    HINTCACHEENT* p = FindHintEntry(dwCtlId, dwValue);
    return p ? p->pszText : NULL;
}

void ClearHintTextCache(void)
{
    while (g_HintTextCache) {
        HINTCACHEENT* p = g_HintTextCache;
        g_HintTextCache = p->pNext;
        if (p->cchLen >= 0 && p->pszText)
            LocalFree(p->pszText);
        LocalFree(p);
    }
}

HWND GetComboHoverTip(void)
{
    return s_hHoverTip;
}

static BOOL IsComboClass(HWND hWnd)
{
    WCHAR szClass[257] = L"";
    if (!hWnd || !GetClassNameW(hWnd, szClass, 257))
        return FALSE;
    return lstrcmpiW(szClass, L"COMBOBOX") == 0;
}

/***********************************************************************
 *  RestoreComboSelOnCancel
 *
 * The selection when the list opened goes back when the list is
 * cancelled; posted, so that it lands after the combo box's own handling.
 */
void RestoreComboSelOnCancel(HWND hDlg, WPARAM wParam, HWND hCtl)
{
    (void)hDlg;
    if (!IsComboClass(hCtl) || !SendMessageW(hCtl, CB_GETEXTENDEDUI, 0, 0))
        return;
    switch (HIWORD(wParam)) {
    case CBN_DROPDOWN:
        s_nSavedSel = (int)SendMessageW(hCtl, CB_GETCURSEL, 0, 0);
        break;
    case CBN_SELENDCANCEL:
        if (s_nSavedSel >= 0)
            PostMessageW(hCtl, CB_SETCURSEL, (WPARAM)s_nSavedSel, 0);
        s_nSavedSel = -1;
        break;
    case CBN_SELENDOK:
        s_nSavedSel = -1;
        break;
    default:
        break;
    }
}

/***********************************************************************
 *  EndComboHoverHint
 */
void EndComboHoverHint(HWND hDlg)
{
    s_hHoverCombo = NULL;
    if (s_hHoverTip) {
        DestroyWindow(s_hHoverTip);
        s_hHoverTip = NULL;
    }
    if (s_uHoverTimer)
        KillTimer(hDlg, s_uHoverTimer);
    s_uHoverTimer = 0;
    s_nHoverLastSel = -1;
}

static void DestroyHoverTip(void)
{
    if (s_hHoverTip)
        DestroyWindow(s_hHoverTip);
    s_hHoverTip = NULL;
}

// The open list of this combo box: its own list window, never another
// process's.
static HWND GetComboListWnd(HWND hCombo)
{
    COMBOBOXINFO cbi = {};
    cbi.cbSize = sizeof(cbi);
    if (!GetComboBoxInfo(hCombo, &cbi))
        return NULL;
    return cbi.hwndList;
}

// The offset of the item's top from the top of the open list.
static int ItemTopOffset(HWND hCombo, int nSel)
{
    int nTop = (int)SendMessageW(hCombo, CB_GETTOPINDEX, 0, 0);
    int nOffset = 0;
    for (int i = nTop < 0 ? 0 : nTop; i < nSel; i++) {
        LRESULT h = SendMessageW(hCombo, CB_GETITEMHEIGHT, (WPARAM)i, 0);
        if (h > 0)
            nOffset += (int)h;
    }
    return nOffset;
}

// The option value of an entry. Pages keep the entry's option row as its
// item data: a pointer into the option list of the combo box's item gives
// that row's value. Other item data is the value itself; in the
// DoubleSides combo box it must be a value of its option table (-1 when
// none is).
static DWORD EntryValue(HWND hCombo, int nCtlId, int nSel)
{
    LRESULT lData = SendMessageW(hCombo, CB_GETITEMDATA, (WPARAM)nSel, 0);
    int nItem = FindUIItemByCtl(g_UIItemTable, (DWORD)nCtlId);
    const BYTE* pList = nItem >= 0 ? (const BYTE*)g_UIItemTable[nItem].pOptionList : NULL;
    DWORD dwStride = pList ? ((const OPTROWHDR*)pList)->dwSize : 0;
    if (dwStride >= sizeof(OPTROWHDR)) {
        for (DWORD i = 0; i < 65519; i++) {
            const BYTE* pRow = pList + (size_t)i * dwStride;
            if (!((const OPTROWHDR*)pRow)->szKeyword[0])
                break;
            if ((LRESULT)pRow == lData)
                return ((const OPTROWHDR*)pRow)->dwValue;
        }
    }
    if (nCtlId == DOUBLESIDES_CTL) {
        for (const OPTTBLREC* p = g_OptDoubleSides; p->hdr.szKeyword[0]; p++)
            if ((LRESULT)p == lData || (LRESULT)p->hdr.dwValue == lData)
                return p->hdr.dwValue;
        return (DWORD)-1;
    }
    return (DWORD)lData;
}

/***********************************************************************
 *  ComboHoverHintTimerProc
 *
 * Every 100 ms while a list is open: the hover text of the item under the
 * selection in a tooltip at the list's right edge, beside that item.
 */
void CALLBACK ComboHoverHintTimerProc(HWND hDlg, UINT uMsg, UINT_PTR idEvent, DWORD dwTime)
{
    (void)uMsg;
    (void)dwTime;
    HWND hCombo = s_hHoverCombo;
    if (!hCombo || !IsWindow(hCombo))
        return;
    int nCtlId = GetDlgCtrlID(hCombo);
    (void)idEvent;
    int nSel = (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    if (nSel != s_nHoverLastSel) {
        s_nHoverLastSel = nSel;
        s_bHoverTextChanged = TRUE;
    }
    if (nSel < 0) {
        DestroyHoverTip();
        return;
    }
    DWORD dwValue = EntryValue(hCombo, nCtlId, nSel);
    WCHAR* pszText = FindHintTextCache((DWORD)nCtlId, dwValue);
    if (!pszText || !pszText[0]) {
        DestroyHoverTip();
        return;
    }
    ApplyMsgLineBreaks(pszText);
    int nOffset = ItemTopOffset(hCombo, nSel);
    RECT rc;
    HWND hList = GetComboListWnd(hCombo);
    int x, y;
    if (hList && IsWindowVisible(hList)) {
        GetWindowRect(hList, &rc);
        x = rc.right;
        y = rc.top + nOffset;
    } else {
        GetWindowRect(hCombo, &rc);
        x = rc.right;
        y = rc.bottom + nOffset;
    }
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = hDlg;
    ti.uId = 0;
    ti.lpszText = pszText;
    if (!s_hHoverTip) {
        InitCommonControls();
        s_hHoverTip = CreateWindowExW(0, TOOLTIPS_CLASSW, NULL, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, hDlg, NULL, GetDllInstance(), NULL);
        if (!s_hHoverTip)
            return;
        SendMessageW(s_hHoverTip, TTM_SETMAXTIPWIDTH, 0, 1024);
        SendMessageW(s_hHoverTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
        SendMessageW(s_hHoverTip, TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
        s_bHoverTextChanged = FALSE;
    }
    if (s_bHoverTextChanged) {
        SendMessageW(s_hHoverTip, TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
        SendMessageW(s_hHoverTip, TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
        s_bHoverTextChanged = FALSE;
    }
    SendMessageW(s_hHoverTip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(s_hHoverTip, TTM_TRACKACTIVATE, TRUE, (LPARAM)&ti);
}

/***********************************************************************
 *  KeepCursorOnComboSel
 *
 * Windows NT 4.0 and the non-NT systems only: the cursor follows the
 * keyboard selection in the open list.
 */
void KeepCursorOnComboSel(HWND hDlg, int nCtlId)
{
    OSVERSIONINFOW osv = {};
    osv.dwOSVersionInfoSize = sizeof(osv);
    GetVersionExW(&osv);
    if (osv.dwPlatformId == VER_PLATFORM_WIN32_NT && osv.dwMajorVersion > 4)
        return;
    HWND hCombo = GetDlgItem(hDlg, nCtlId);
    if (!hCombo || !SendMessageW(hCombo, CB_GETDROPPEDSTATE, 0, 0))
        return;
    int nSel = (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    if (nSel < 0)
        return;
    int nOffset = ItemTopOffset(hCombo, nSel);
    int nHeight = (int)SendMessageW(hCombo, CB_GETITEMHEIGHT, (WPARAM)nSel, 0);
    POINT pt;
    GetCursorPos(&pt);
    RECT rc;
    HWND hList = GetComboListWnd(hCombo);
    int nBase;
    if (hList) {
        GetWindowRect(hList, &rc);
        if (!PtInRect(&rc, pt))
            return;
        nBase = rc.top;
    } else {
        GetWindowRect(hCombo, &rc);
        nBase = rc.bottom;
    }
    SetCursorPos(pt.x, nBase + nOffset + nHeight / 4);
}

/***********************************************************************
 *  DoComboHoverHintMsg
 */
void DoComboHoverHintMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg != WM_COMMAND)
        return;
    switch (HIWORD(wParam)) {
    case CBN_DROPDOWN:
        if (s_uHoverTimer)
            KillTimer(hDlg, s_uHoverTimer);
        s_hHoverCombo = (HWND)lParam;
        s_nHoverLastSel = -1;
        s_uHoverTimer = SetTimer(hDlg, LOWORD(wParam), HOVER_TIMER_MS, ComboHoverHintTimerProc);
        break;
    case CBN_CLOSEUP:
        EndComboHoverHint(hDlg);
        break;
    case CBN_SELCHANGE:
        KeepCursorOnComboSel(hDlg, LOWORD(wParam));
        break;
    default:
        break;
    }
}

/***********************************************************************
 *  DoCmnComboMsg
 *
 * The filter every page and dialog with combo boxes runs before its own
 * switch.
 */
void DoCmnComboMsg(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    DoComboHoverHintMsg(hDlg, uMsg, wParam, lParam);
    if (uMsg == WM_INITDIALOG) {
        // Only the combo boxes among the dialog's own controls are visited:
        // stepping through every control costs a lookup each.
        for (HWND h = FindWindowExW(hDlg, NULL, WC_COMBOBOXW, NULL); h; h = FindWindowExW(hDlg, h, WC_COMBOBOXW, NULL))
            if (GetWindowLongW(h, GWL_STYLE) & 0x3)
                SendMessageW(h, CB_SETEXTENDEDUI, TRUE, 0);
    } else if (uMsg == WM_COMMAND) {
        RestoreComboSelOnCancel(hDlg, wParam, (HWND)lParam);
    }
}

/***********************************************************************
 *  Selected-item tooltip
 */
static PAGEDATA* PageDataOfCombo(HWND hCombo)
{
    return GetCtxPageData(GetPageCtxFromWnd(GetParent(hCombo)));
}

void TrackComboSelTip(HWND hCombo, HWND hList, HWND hToolTip)
{
    if (!hCombo || !hToolTip)
        return;
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = hCombo;
    ti.uId = 0;
    int nRow = (int)SendMessageW(hCombo, CB_GETITEMHEIGHT, 0, 0);
    int nSel = (int)SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    int nTop = (int)SendMessageW(hCombo, CB_GETTOPINDEX, 0, 0);
    RECT rcCombo, rcList = {};
    GetWindowRect(hCombo, &rcCombo);
    if (hList)
        GetWindowRect(hList, &rcList);
    int y = (nSel - nTop) * nRow + rcCombo.bottom;
    int x = rcCombo.right;
    SendMessageW(hToolTip, TTM_TRACKACTIVATE, FALSE, (LPARAM)&ti);
    if (nSel < 0 || !hList || y < rcList.top || y > rcList.bottom - nRow)
        return;
    WCHAR szText[256] = L"";
    if (SendMessageW(hCombo, CB_GETLBTEXTLEN, (WPARAM)nSel, 0) < 256)
        SendMessageW(hCombo, CB_GETLBTEXT, (WPARAM)nSel, (LPARAM)szText);
    ti.lpszText = szText;
    SendMessageW(hToolTip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(hToolTip, TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
    SendMessageW(hToolTip, TTM_TRACKACTIVATE, TRUE, (LPARAM)&ti);
}

LRESULT CALLBACK ComboSelTipSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAGEDATA* pData = PageDataOfCombo(hWnd);
    WNDPROC pfnOld = pData ? pData->pfnComboSelTipOldProc : NULL;
    if (pData && uMsg == WM_CTLCOLORLISTBOX) {
        if (!pData->hComboSelTip) {
            InitCommonControls();
            pData->hComboSelTip = CreateWindowExW(0, TOOLTIPS_CLASSW, NULL, TTS_ALWAYSTIP, CW_USEDEFAULT,
                                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hWnd, NULL,
                                                  GetDllInstance(), NULL);
            if (pData->hComboSelTip) {
                TOOLINFOW ti = {};
                ti.cbSize = TTTOOLINFOW_V2_SIZE;
                ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
                ti.hwnd = hWnd;
                ti.lpszText = (WCHAR*)L"";
                SendMessageW(pData->hComboSelTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
            }
        }
        TrackComboSelTip(hWnd, (HWND)lParam, pData->hComboSelTip);
    }
    if (!pfnOld)
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    return CallWindowProcW(pfnOld, hWnd, uMsg, wParam, lParam);
}

void SubclassComboSelTip(PAGECTX* pCtx, HWND hDlg, int nCtlId)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    HWND hCombo = GetDlgItem(hDlg, nCtlId);
    if (!pData || !hCombo || pData->pfnComboSelTipOldProc)
        return;
    pData->nComboSelTipCtrlId = (DWORD)nCtlId;
    pData->pfnComboSelTipOldProc =
        (WNDPROC)SetWindowLongPtrW(hCombo, GWLP_WNDPROC, (LONG_PTR)ComboSelTipSubclassProc);
}

void DestroyComboSelTip(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData)
        return;
    if (pData->hComboSelTip)
        DestroyWindow(pData->hComboSelTip);
    pData->hComboSelTip = NULL;
}

void UnsubclassComboSelTip(PAGECTX* pCtx, HWND hDlg, int nCtlId)
{
    DestroyComboSelTip(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    HWND hCombo = GetDlgItem(hDlg, nCtlId);
    if (!pData || !pData->pfnComboSelTipOldProc)
        return;
    if (hCombo)
        SetWindowLongPtrW(hCombo, GWLP_WNDPROC, (LONG_PTR)pData->pfnComboSelTipOldProc);
    pData->pfnComboSelTipOldProc = NULL;
}
