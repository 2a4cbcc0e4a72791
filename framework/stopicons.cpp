// Stop and information icons beside the controls a constraint limits: the
// process-wide table of icons, their rectangles and their drawing. A hidden
// icon has no size and is disabled, so it neither paints nor takes the mouse.
#include "framework/framework.h"
#include "framework/hints.h"

STOPICONREC g_StopIconTable[STOPICON_ROWS + 1];

// Rows in table order; control 1120 has two rows.
static constexpr WORD kStopIconIds[STOPICON_ROWS] = {
    1115, 1110, 1108, 1111, 2242, 1140, 1195, 1196, 1615, 1112, 1125, 1113, 2211, 2212, 2279, 1407,
    1608, 1399, 1425, 1891, 1217, 1151, 1152, 1153, 2277, 2278, 1158, 1160, 2214, 1154, 1155, 2216,
    2215, 2217, 2218, 2219, 2220, 2280, 2221, 2281, 2282, 1120, 2222, 1219, 1643, 1117, 1119, 1297,
    2213, 1167, 2257, 2259, 1168, 2343, 2349, 2351, 2354, 2346, 1636, 1503, 1402, 1403, 1505, 1508,
    1400, 1401, 1510, 1512, 1515, 1518, 1521, 1464, 1881, 1120, 1122, 1548, 1927, 1929, 2194, 2192,
    2193, 2191, 2195, 2196, 2340, 2197, 2198, 2199, 2203, 2204, 2205, 2206, 2210, 2200, 2201, 2202,
    2207, 2208, 2303, 2209, 1995, 2223, 2224, 2226, 2230, 2231, 2232, 2233, 2236, 2260, 2264, 2262,
    2271, 2518, 2519, 2520, 2521, 2283, 2284, 2285, 2316, 2502, 2503, 2513, 2514, 2515, 2504, 2523,
    2522,
};
static constexpr WORD kInfoIconIds[] = {
    2279, 2217, 2218, 2222, 1219, 1927, 2194, 2192, 2193, 2191, 2195, 2196, 2340, 2200, 2201, 2202, 2207,
    2208, 2303, 2209, 1995, 2236, 2260, 2264, 2262, 2271, 2518, 2519, 2521, 2283, 2284, 2503, 2523,
};
static_assert(sizeof(kInfoIconIds) / sizeof(kInfoIconIds[0]) == 33, "33 information icons");

static void IconBitmaps(WORD wId, WORD* pwImage, WORD* pwMask)
{
    *pwImage = 198;
    *pwMask = 199;
    for (WORD w : kInfoIconIds)
        if (w == wId) {
            *pwImage = 202;
            *pwMask = 203;
        }
    if (wId == 2226 || wId == 2231 || wId == 2232 || wId == 2233) {
        *pwImage = 405;
        *pwMask = 406;
    } else if (wId == 1929) {
        *pwImage = 403;
        *pwMask = 404;
    }
}

/***********************************************************************
 *  InitStopIconTable / FreeStopIconTable
 *
 * The rows with their icon ids and bitmaps, at attach; at detach after the
 * tooltip windows are gone, the rows are cleared.
 */
// Only each row's fields before its tip text and the text's first character
// are written: the table is over a megabyte, and clearing all of it at every
// attach would touch every page of it for nothing.
static void ClearStopIconRow(STOPICONREC* p)
{
    ZeroMemory(p, offsetof(STOPICONREC, szTip) + sizeof(p->szTip[0]));
}

void InitStopIconTable(void)
{
    for (int i = 0; i < STOPICON_ROWS; i++) {
        ClearStopIconRow(&g_StopIconTable[i]);
        g_StopIconTable[i].dwIconId = kStopIconIds[i];
        IconBitmaps(kStopIconIds[i], &g_StopIconTable[i].wImageId, &g_StopIconTable[i].wMaskId);
    }
    ClearStopIconRow(&g_StopIconTable[STOPICON_ROWS]);
}

// Icon bitmaps of the image library, loaded on first use and kept until
// detach: every constraint run draws its icons again.
struct ICONBITMAP {
    WORD wId;
    HBITMAP hBmp;
};
static ICONBITMAP s_IconBitmaps[16];

static HBITMAP GetIconBitmap(int nId)
{
    HINSTANCE hImg = GetImgResInst();
    if (!hImg || nId <= 0)
        return NULL;
    for (ICONBITMAP& b : s_IconBitmaps)
        if (b.wId == nId)
            return b.hBmp;
    HBITMAP hBmp = LoadBitmapW(hImg, MAKEINTRESOURCEW(nId));
    if (!hBmp)
        return NULL;
    for (ICONBITMAP& b : s_IconBitmaps)
        if (!b.wId) {
            b.wId = (WORD)nId;
            b.hBmp = hBmp;
            return hBmp;
        }
    DeleteObject(hBmp);
    return NULL;
}

void FreeStopIconTable(void)
{
    for (STOPICONREC& r : g_StopIconTable)
        ClearStopIconRow(&r);
    for (ICONBITMAP& b : s_IconBitmaps) {
        if (b.hBmp)
            DeleteObject(b.hBmp);
        b.wId = 0;
        b.hBmp = NULL;
    }
}

/***********************************************************************
 *  StoreStopIconRects
 */
struct ICONRECTWALK {
    HWND hDlg;
    STOPICONREC* pTable;
    bool bDone[STOPICON_ROWS];
};

// One control of the dialog: the rows of its id that no control before it
// in the dialog's order took yet (the control GetDlgItem would find).
static BOOL CALLBACK StoreIconRectOf(HWND hWnd, LPARAM lParam)
{
    ICONRECTWALK* w = (ICONRECTWALK*)lParam;
    if (GetParent(hWnd) != w->hDlg)
        return TRUE;
    DWORD dwId = (DWORD)GetDlgCtrlID(hWnd);
    RECT rc;
    bool bHave = false;
    for (int i = 0; i < STOPICON_ROWS && w->pTable[i].dwIconId; i++) {
        if (w->pTable[i].dwIconId != dwId || w->bDone[i])
            continue;
        w->bDone[i] = true;
        if (!bHave) {
            if (!GetWindowRect(hWnd, &rc))
                break;
            ScreenToClientRect(w->hDlg, &rc);
            bHave = true;
        }
        w->pTable[i].rcIcon = rc;
    }
    return TRUE;
}

// The dialog's controls are walked once instead of looking up every row's
// id: a page holds few of the table's icons.
void StoreStopIconRects(HWND hDlg, STOPICONREC* pTable)
{
    if (!pTable || !hDlg)
        return;
    ICONRECTWALK w = {hDlg, pTable, {}};
    EnumChildWindows(hDlg, StoreIconRectOf, (LPARAM)&w);
}

/***********************************************************************
 *  StoreStopIconRectExp (WUDX4QEU.@)
 */
extern "C" void WINAPI StoreStopIconRectExp(HWND hDlg)
{
    StoreStopIconRects(hDlg, g_StopIconTable);
}

// Mask with SRCAND, then image with SRCINVERT, stretched over the rectangle.
static void DrawMaskedPair(HDC hDC, const RECT* pRect, int nImageId, int nMaskId)
{
    HBITMAP hImage = GetIconBitmap(nImageId);
    HBITMAP hMask = GetIconBitmap(nMaskId);
    HDC hMem = (hImage && hMask) ? CreateCompatibleDC(hDC) : NULL;
    if (hMem) {
        SIZE sz = GetBitmapSize(hImage);
        int w = pRect->right - pRect->left, h = pRect->bottom - pRect->top;
        HGDIOBJ hOld = SelectObject(hMem, hMask);
        StretchBlt(hDC, pRect->left, pRect->top, w, h, hMem, 0, 0, sz.cx, sz.cy, SRCAND);
        SelectObject(hMem, hImage);
        StretchBlt(hDC, pRect->left, pRect->top, w, h, hMem, 0, 0, sz.cx, sz.cy, SRCINVERT);
        SelectObject(hMem, hOld);
        DeleteDC(hMem);
    }
}

/***********************************************************************
 *  DrawStopIcon
 */
void DrawStopIcon(HWND hDlg, const DRAWITEMSTRUCT* pItem, const STOPICONREC* pRow)
{
    (void)hDlg;
    if (!pItem || !pRow || !pItem->hwndItem)
        return;
    HDC hDC = GetDC(pItem->hwndItem);
    if (!hDC)
        return;
    RECT rc;
    GetClientRect(pItem->hwndItem, &rc);
    DrawMaskedPair(hDC, &rc, pRow->wImageId, pRow->wMaskId);
    ReleaseDC(pItem->hwndItem, hDC);
}

// Moves a control only when it is not there already; TRUE when it moved
// (and is repainted). A picture control has no say in its place, so it is
// not asked first (each message to it passes its tooltip's hook).
static BOOL MoveToRect(HWND hWnd, const RECT* pRect)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(HWND_DESKTOP, GetParent(hWnd), (POINT*)&rc, 2);
    if (EqualRect(&rc, pRect))
        return FALSE;
    SetWindowPos(hWnd, NULL, pRect->left, pRect->top, pRect->right - pRect->left, pRect->bottom - pRect->top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING);
    return TRUE;
}

static void EnableIfNeeded(HWND hWnd, BOOL bEnable)
{
    BOOL bVisible = (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0;
    if ((IsWindowEnabled(hWnd) ? TRUE : FALSE) != (bEnable && bVisible))
        EnableWnd(hWnd, bEnable);
}

/***********************************************************************
 *  DrawStopInfoIcons
 *
 * Every row of the icon: shown rows get their place back, enabled and
 * drawn; the others are moved to an empty rectangle and disabled.
 */
void DrawStopInfoIcons(HWND hDlg, DWORD dwIconId, const DRAWITEMSTRUCT* pItem, STOPICONREC* pTable)
{
    DrawStopInfoIconsOf(hDlg, GetDlgItem(hDlg, (int)dwIconId), dwIconId, pItem, pTable);
}

// Every row of the icon placed, and the shown rows drawn when asked.
static void PlaceAndDraw(HWND hDlg, HWND hCtl, DWORD dwIconId, const DRAWITEMSTRUCT* pItem, STOPICONREC* pTable,
                         BOOL bDraw)
{
    if (!hCtl || !pTable)
        return;
    DRAWITEMSTRUCT dis = {};
    if (bDraw && !pItem) {
        dis.CtlType = ODT_STATIC;
        dis.CtlID = dwIconId;
        dis.hwndItem = hCtl;
        GetClientRect(hCtl, &dis.rcItem);
        pItem = &dis;
    }
    static const RECT kEmpty = {0, 0, 0, 0};
    for (STOPICONREC* p = pTable; p->dwIconId; p++) {
        if (p->dwIconId != dwIconId)
            continue;
        if (p->bShown) {
            BOOL bMoved = MoveToRect(hCtl, &p->rcIcon);
            EnableIfNeeded(hCtl, TRUE);
            if (bDraw)
                DrawStopIcon(hDlg, pItem, p);
            else if (!bMoved)
                InvalidateRect(hCtl, NULL, FALSE);
        } else {
            MoveToRect(hCtl, &kEmpty);
            EnableIfNeeded(hCtl, FALSE);
        }
    }
}

void DrawStopInfoIconsOf(HWND hDlg, HWND hCtl, DWORD dwIconId, const DRAWITEMSTRUCT* pItem, STOPICONREC* pTable)
{
    PlaceAndDraw(hDlg, hCtl, dwIconId, pItem, pTable, TRUE);
}

/***********************************************************************
 *  PlaceStopInfoIconsOf
 *
 * As DrawStopInfoIconsOf, but a shown icon is only invalidated: its
 * WM_DRAWITEM draws it at the next paint, once, instead of being drawn
 * now and again by that paint.
 */
void PlaceStopInfoIconsOf(HWND hDlg, HWND hCtl, DWORD dwIconId, STOPICONREC* pTable)
{
    PlaceAndDraw(hDlg, hCtl, dwIconId, NULL, pTable, FALSE);
}

/***********************************************************************
 *  ReqDrawStopInfoIconExp (WUDX4QEU.@)
 */
extern "C" void WINAPI ReqDrawStopInfoIconExp(HWND hDlg, DWORD dwIconId, const DRAWITEMSTRUCT* pItem)
{
    DrawStopInfoIcons(hDlg, dwIconId, pItem, g_StopIconTable);
}

int IsStopIconHidden(HWND hDlg, DWORD dwIconId)
{
    (void)hDlg;
    for (const STOPICONREC* p = g_StopIconTable; p->dwIconId; p++)
        if (p->dwIconId == dwIconId)
            return p->bShown ? 0 : 1;
    return 1;
}

/***********************************************************************
 *  ShowMaskedBitmapCtrl
 *
 * The same for a picture control outside the table.
 */
void ShowMaskedBitmapCtrl(HWND hDlg, int nCtlId, const DRAWITEMSTRUCT* pItem, const RECT* pRect, BOOL bShow,
                          int nImageId, int nMaskId)
{
    HWND hCtl = GetDlgItem(hDlg, nCtlId);
    if (!hCtl)
        return;
    static const RECT kEmpty = {0, 0, 0, 0};
    if (!bShow || !pRect) {
        MoveToRect(hCtl, &kEmpty);
        EnableWnd(hCtl, FALSE);
        return;
    }
    MoveToRect(hCtl, pRect);
    EnableWnd(hCtl, TRUE);
    HWND hDraw = pItem && pItem->hwndItem ? pItem->hwndItem : hCtl;
    HDC hDC = GetDC(hDraw);
    if (!hDC)
        return;
    RECT rc;
    GetClientRect(hDraw, &rc);
    DrawMaskedPair(hDC, &rc, nImageId, nMaskId);
    ReleaseDC(hDraw, hDC);
}
