// Tooltips of the stop icons, of controls and of rectangles of a window.
// A tool is kept once per window and rectangle: a page that shows its tips
// again replaces the text of its tool instead of adding another.
#include "framework/framework.h"
#include "framework/hints.h"

static void ConvTipEscapes(WCHAR* pszText)
{
    ApplyMsgLineBreaks(pszText);
}

static void SetupTipWindow(HWND hTip)
{
    SendMessageW(hTip, TTM_SETMAXTIPWIDTH, 0, 1024);
    SendMessageW(hTip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(0, 0));
    SendMessageW(hTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(30000, 0));
}

/***********************************************************************
 *  CreateTipWindow
 */
HWND CreateTipWindow(HWND hOwner)
{
    InitCommonControls();
    HWND hTip = CreateWindowExW(0, TOOLTIPS_CLASSW, NULL, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, hOwner, NULL, GetImgResInst(), NULL);
    if (hTip)
        SetupTipWindow(hTip);
    return hTip;
}

// Sets the tool of (window, rectangle) to the text: an existing tool of the
// same window and rectangle takes the text, else a tool with an id not yet
// used on that window is added.
static void SetRectTool(HWND hTip, HWND hWnd, const RECT* pRect, WCHAR* pszText)
{
    if (!hTip || !hWnd)
        return;
    UINT_PTR uFreeId = 0;
    int nCount = (int)SendMessageW(hTip, TTM_GETTOOLCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        TOOLINFOW ti = {};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        if (!SendMessageW(hTip, TTM_ENUMTOOLSW, i, (LPARAM)&ti) || ti.hwnd != hWnd)
            continue;
        if (EqualRect(&ti.rect, pRect)) {
            ti.lpszText = pszText;
            SendMessageW(hTip, TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
            return;
        }
        if (ti.uId >= uFreeId)
            uFreeId = ti.uId + 1;
    }
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = hWnd;
    ti.uId = uFreeId;
    ti.rect = *pRect;
    ti.hinst = NULL;
    ti.lpszText = pszText;
    SendMessageW(hTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
}

// The one tool of a control over its client rectangle, subclassing or not
// (uFlags TTF_SUBCLASS or 0); FALSE when it could not be added. A tool of
// that kind the control has already takes the new rectangle and text in
// place: taking a subclassing tool down and adding it again would unhook and
// hook the control's window procedure.
static BOOL SetControlToolRect(HWND hTip, HWND hCtl, const RECT* pRect, WCHAR* pszText, UINT uFlags)
{
    TOOLINFOW ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = hCtl;
    ti.uId = 0;
    if (SendMessageW(hTip, TTM_GETTOOLINFOW, 0, (LPARAM)&ti) && (ti.uFlags & TTF_SUBCLASS) == uFlags &&
        ti.hwnd == hCtl && ti.uId == 0) {
        ti.uFlags = uFlags;
        ti.rect = *pRect;
        ti.hinst = NULL;
        ti.lpszText = pszText;
        SendMessageW(hTip, TTM_SETTOOLINFOW, 0, (LPARAM)&ti);
        return TRUE;
    }
    ti = {};
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.hwnd = hCtl;
    ti.uId = 0;
    SendMessageW(hTip, TTM_DELTOOLW, 0, (LPARAM)&ti);
    ti.uFlags = uFlags;
    ti.rect = *pRect;
    ti.lpszText = pszText;
    return SendMessageW(hTip, TTM_ADDTOOLW, 0, (LPARAM)&ti) ? TRUE : FALSE;
}

static void SetControlTool(HWND hTip, HWND hCtl, WCHAR* pszText)
{
    if (!hTip || !hCtl)
        return;
    RECT rc;
    GetClientRect(hCtl, &rc);
    SetControlToolRect(hTip, hCtl, &rc, pszText, TTF_SUBCLASS);
}

// What each stop-icon row's tool was last given: a constraint run that
// leaves an icon's tip as it was keeps the tool instead of taking it down
// and adding it again.
struct TIPSHADOW {
    HWND hTip;
    HWND hCtl;
    RECT rc;
    int nTools;         // tools of the tooltip after the tool was added
    int cchAlloc;
    WCHAR* pszText;
};
static TIPSHADOW s_TipShadows[STOPICON_ROWS];

static void ForgetTipShadow(TIPSHADOW* s)
{
    if (s->pszText)
        LocalFree(s->pszText);
    ZeroMemory(s, sizeof(*s));
}

static BOOL SameTipText(const WCHAR* a, const WCHAR* b)
{
    for (; *a == *b; a++, b++)
        if (!*a)
            return TRUE;
    return FALSE;
}

/***********************************************************************
 *  RecreateStopIconTip
 */
HWND RecreateStopIconTip(HWND hDlg, DWORD dwIconId, STOPICONREC* pTable)
{
    for (STOPICONREC* p = pTable; p && p->dwIconId; p++) {
        if (p->dwIconId != dwIconId)
            continue;
        HWND hCtl = GetDlgItem(hDlg, (int)dwIconId);
        if (!hCtl)
            return NULL;
        if (p->hToolTip && IsWindow(p->hToolTip))
            DestroyWindow(p->hToolTip);
        p->hToolTip = CreateTipWindow(hCtl);
        return p->hToolTip;
    }
    return NULL;
}

/***********************************************************************
 *  RecreateStopIconTips
 *
 * Takes down the tooltip windows of the dialog's stop icons. An icon gets
 * its new window when a constraint run first gives it a tip
 * (EnsureStopIconTip): most icons of a page never get one, and a tooltip
 * window is costly to create.
 */
void RecreateStopIconTips(HWND hDlg)
{
    for (STOPICONREC* p = g_StopIconTable; p->dwIconId; p++) {
        if (!p->hToolTip || !GetDlgItem(hDlg, (int)p->dwIconId))
            continue;
        if (IsWindow(p->hToolTip))
            DestroyWindow(p->hToolTip);
        p->hToolTip = NULL;
    }
}

/***********************************************************************
 *  EnsureStopIconTip
 *
 * The row's tooltip window, created for the icon control when the row has
 * none yet and its tip has a text; NULL when there is none to show.
 */
HWND EnsureStopIconTip(HWND hCtl, STOPICONREC* pRow)
{
    if (!pRow || !hCtl)
        return NULL;
    if (!pRow->hToolTip && pRow->szTip[0])
        pRow->hToolTip = CreateTipWindow(hCtl);
    return pRow->hToolTip;
}

/***********************************************************************
 *  CreateToolWnd (WUDX4QEU.@)
 *
 * A new tooltip window for the page's own control tips, which the caller
 * keeps; the dialog's stop icons lose their old tooltip windows and get new
 * ones as their tips are set.
 */
extern "C" HWND WINAPI CreateToolWnd(HWND hDlg)
{
    if (!hDlg || !IsWindow(hDlg))
        return NULL;
    RecreateStopIconTips(hDlg);
    return CreateTipWindow(hDlg);
}

// The tooltip window of a page or dialog, kept as a property of its window
// from WM_INITDIALOG until WM_DESTROY.
static const WCHAR kPageToolWndProp[] = L"WudxPageToolWnd";

HWND AttachPageToolWnd(HWND hDlg)
{
    HWND hTool = CreateToolWnd(hDlg);
    SetPropW(hDlg, kPageToolWndProp, hTool);
    return hTool;
}

HWND GetPageToolWnd(HWND hDlg)
{
    return (HWND)GetPropW(hDlg, kPageToolWndProp);
}

void DetachPageToolWnd(HWND hDlg)
{
    RemovePropW(hDlg, kPageToolWndProp);
}

/***********************************************************************
 *  DestroyAllToolWnds
 */
void DestroyAllToolWnds(void)
{
    for (STOPICONREC* p = g_StopIconTable; p->dwIconId; p++) {
        if (p->hToolTip && IsWindow(p->hToolTip))
            DestroyWindow(p->hToolTip);
        p->hToolTip = NULL;
    }
    for (TIPSHADOW& s : s_TipShadows)
        ForgetTipShadow(&s);
    ReleaseTipRelays();
}

/***********************************************************************
 *  AddStopIconTip
 */
void AddStopIconTip(HWND hDlg, HWND hToolTip, WCHAR* pszText, STOPICONREC* pTable, int nRow)
{
    if (!hToolTip || !pszText || !pTable || nRow < 0 || nRow >= STOPICON_ROWS)
        return;
    AddStopIconTipOf(GetDlgItem(hDlg, (int)pTable[nRow].dwIconId), hToolTip, pszText, nRow);
}

/***********************************************************************
 *  AddStopIconTipOf
 *
 * The tool is set again only when the tooltip, the control, its rectangle,
 * the tooltip's tools or the text differ from what the row last set.
 */
void AddStopIconTipOf(HWND hCtl, HWND hToolTip, WCHAR* pszText, int nRow)
{
    if (!hToolTip || !pszText || nRow < 0 || nRow >= STOPICON_ROWS)
        return;
    ConvTipEscapes(pszText);
    if (!hCtl)
        return;
    RECT rc;
    GetClientRect(hCtl, &rc);
    TIPSHADOW* s = &s_TipShadows[nRow];
    if (s->pszText && s->hTip == hToolTip && s->hCtl == hCtl && EqualRect(&s->rc, &rc) &&
        s->nTools == (int)SendMessageW(hToolTip, TTM_GETTOOLCOUNT, 0, 0) && SameTipText(s->pszText, pszText))
        return;
    // The icon's mouse messages reach the tooltip through this library's
    // relay; the common controls' hook only where the relay cannot be set.
    UINT uFlags = RelayMouseToTip(hCtl, hToolTip) ? 0 : TTF_SUBCLASS;
    if (!SetControlToolRect(hToolTip, hCtl, &rc, pszText, uFlags)) {
        ForgetTipShadow(s);
        return;
    }
    int cch = lstrlenW(pszText) + 1;
    if (cch > s->cchAlloc) {
        if (s->pszText)
            LocalFree(s->pszText);
        s->pszText = (WCHAR*)LocalAlloc(LMEM_FIXED, cch * sizeof(WCHAR));
        s->cchAlloc = s->pszText ? cch : 0;
    }
    if (!s->pszText) {
        ForgetTipShadow(s);
        return;
    }
    CopyMemory(s->pszText, pszText, cch * sizeof(WCHAR));
    s->hTip = hToolTip;
    s->hCtl = hCtl;
    s->rc = rc;
    s->nTools = (int)SendMessageW(hToolTip, TTM_GETTOOLCOUNT, 0, 0);
}

/***********************************************************************
 *  AddToolChipTip
 */
void AddToolChipTip(HWND hCtl, HWND hToolTip, int nRecord)
{
    if (!hToolTip || nRecord < 0 || nRecord >= MSG_RECORDS)
        return;
    HGLOBAL h = GetToolChipStrBlock();
    MSGSTRREC* pBlock = h ? (MSGSTRREC*)GlobalLock(h) : NULL;
    if (!pBlock)
        return;
    WCHAR* pszText = pBlock[nRecord].szText;
    pszText[MSG_RECLEN - 1] = 0;
    ConvTipEscapes(pszText);
    SetControlTool(hToolTip, hCtl, pszText);
    GlobalUnlock(h);
}

/***********************************************************************
 *  AddRectTip
 */
void AddRectTip(HWND hWnd, HWND hToolTip, WCHAR* pszText, int nLeft, int nTop, int nRight, int nBottom)
{
    if (!hToolTip || !pszText)
        return;
    ConvTipEscapes(pszText);
    RECT rc = {nLeft, nTop, nRight, nBottom};
    SetRectTool(hToolTip, hWnd, &rc, pszText);
}
