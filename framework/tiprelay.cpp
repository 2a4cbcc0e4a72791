// Mouse messages of stop icons, relayed to the icons' tooltips.
//
// A subclassing tool hooks its control through the common controls' subclass
// chain, which finds its data in a window property at every message the
// control gets; under Wine each such lookup is a round trip to the server. A
// constraint run moves, sizes and enables icons, a dozen messages each, so
// the icons' tools do not subclass: the icon's window procedure is replaced
// once, here, and its mouse messages are handed to the tooltips with
// TTM_RELAYEVENT, as the subclassing tool would hand them.
#include "framework/framework.h"
#include "framework/hints.h"

namespace {

// Control 1120 has two rows, each with its own tooltip window.
constexpr int RELAY_TIPS = 2;

struct TIPRELAY {
    HWND hCtl;
    WNDPROC pfnOld;
    HWND hTips[RELAY_TIPS];
};
TIPRELAY s_Relays[STOPICON_ROWS];

TIPRELAY* FindRelay(HWND hCtl)
{
    for (TIPRELAY& r : s_Relays)
        if (r.hCtl == hCtl)
            return &r;
    return NULL;
}

BOOL IsRelayedMessage(UINT uMsg)
{
    switch (uMsg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return TRUE;
    default:
        return FALSE;
    }
}

LRESULT CALLBACK TipRelayProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    TIPRELAY* r = FindRelay(hWnd);
    if (!r || !r->pfnOld)
        return DefWindowProcW(hWnd, uMsg, wParam, lParam);
    WNDPROC pfnOld = r->pfnOld;
    if (IsRelayedMessage(uMsg)) {
        MSG msg = {};
        msg.hwnd = hWnd;
        msg.message = uMsg;
        msg.wParam = wParam;
        msg.lParam = lParam;
        msg.time = (DWORD)GetMessageTime();
        DWORD dwPos = GetMessagePos();
        msg.pt.x = (short)LOWORD(dwPos);
        msg.pt.y = (short)HIWORD(dwPos);
        for (HWND hTip : r->hTips)
            if (hTip && IsWindow(hTip))
                SendMessageW(hTip, TTM_RELAYEVENT, 0, (LPARAM)&msg);
    } else if (uMsg == WM_NCDESTROY) {
        // The control's last message: its own procedure back, the slot free.
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)pfnOld);
        ZeroMemory(r, sizeof(*r));
    }
    return CallWindowProcW(pfnOld, hWnd, uMsg, wParam, lParam);
}

}  // namespace

/***********************************************************************
 *  RelayMouseToTip
 *
 * Hooks the control once and relays its mouse messages to the tooltip too;
 * FALSE when it cannot (no free slot, a control of another thread), and the
 * caller then gives the tool the common controls' own hook.
 */
BOOL RelayMouseToTip(HWND hCtl, HWND hTip)
{
    if (!hCtl || !hTip || GetWindowThreadProcessId(hCtl, NULL) != GetCurrentThreadId())
        return FALSE;
    TIPRELAY* r = FindRelay(hCtl);
    if (!r) {
        r = FindRelay(NULL);
        if (!r)
            return FALSE;
        WNDPROC pfnOld = (WNDPROC)GetWindowLongPtrW(hCtl, GWLP_WNDPROC);
        if (!pfnOld)
            return FALSE;
        // The slot is filled before the procedure is replaced: the first
        // message finds it.
        r->hCtl = hCtl;
        r->pfnOld = pfnOld;
        if (!SetWindowLongPtrW(hCtl, GWLP_WNDPROC, (LONG_PTR)TipRelayProc)) {
            ZeroMemory(r, sizeof(*r));
            return FALSE;
        }
    }
    for (HWND h : r->hTips)
        if (h == hTip)
            return TRUE;
    for (HWND& h : r->hTips)
        if (!h || !IsWindow(h)) {
            h = hTip;
            return TRUE;
        }
    // Both taken by live tooltips: the newest two are kept.
    r->hTips[1] = r->hTips[0];
    r->hTips[0] = hTip;
    return TRUE;
}

/***********************************************************************
 *  ReleaseTipRelays
 *
 * At unload: every control still hooked gets its own procedure back, so no
 * message reaches this library's code after it is gone.
 */
void ReleaseTipRelays(void)
{
    for (TIPRELAY& r : s_Relays) {
        if (r.hCtl && IsWindow(r.hCtl) && (WNDPROC)GetWindowLongPtrW(r.hCtl, GWLP_WNDPROC) == TipRelayProc)
            SetWindowLongPtrW(r.hCtl, GWLP_WNDPROC, (LONG_PTR)r.pfnOld);
        ZeroMemory(&r, sizeof(r));
    }
}
