// Hold slots of the preview: while the constraint checker judges a new value
// (and may show a message box, during which the preview repaints), the
// preview draws the value the setting had before.
#include "framework/preview/preview.h"
#include "core/core.h"

namespace {

enum HoldKind : BYTE { HK_BYTE, HK_SHORT, HK_SIZE16, HK_SIZE32 };

struct HOLDFIELD {
    WORD wOffset;     // of the field in OEMDEV
    HoldKind kind;    // width in which the preview reads it back
};

// Slot 1 first, in the order of the slots in PAGEDATA.
constexpr HOLDFIELD kHoldFields[HOLD_SLOTCOUNT] = {
    {offsetof(OEMDEV, nDefaultSource), HK_SHORT},
    {offsetof(OEMDEV, nOutBin), HK_SHORT},
    {offsetof(OEMDEV, bCenterStapleFold), HK_BYTE},
    {offsetof(OEMDEV, bFolding), HK_BYTE},
    {offsetof(OEMDEV, nFoldingMode), HK_BYTE},
    {offsetof(OEMDEV, nOrientation), HK_BYTE},
    {offsetof(OEMDEV, nPaperSize), HK_SHORT},
    {offsetof(OEMDEV, nOutPaperSize), HK_SHORT},
    {offsetof(OEMDEV, bNup), HK_BYTE},
    {offsetof(OEMDEV, nNup), HK_BYTE},
    {offsetof(OEMDEV, bLayout), HK_BYTE},
    {offsetof(OEMDEV, nLayoutMode), HK_BYTE},
    {offsetof(OEMDEV, nDuplex), HK_BYTE},
    {offsetof(OEMDEV, nBinding), HK_BYTE},
    {offsetof(OEMDEV, bStaple), HK_BYTE},
    {offsetof(OEMDEV, nStapleMode), HK_BYTE},
    {offsetof(OEMDEV, bPunch), HK_BYTE},
    {offsetof(OEMDEV, nPunchNum), HK_BYTE},
    {offsetof(OEMDEV, sizInUserDefPaperMM), HK_SIZE16},
    {offsetof(OEMDEV, sizInUserDefPaperIN), HK_SIZE32},
    {offsetof(OEMDEV, sizOutUserDefPaperMM), HK_SIZE16},
    {offsetof(OEMDEV, sizOutUserDefPaperIN), HK_SIZE32},
};

bool IsSlot(int nSlot) { return nSlot >= 1 && nSlot <= HOLD_SLOTCOUNT; }

// The slot's set flag and its two values, whichever kind it is.
void SlotParts(PAGEDATA* pData, int nSlot, BYTE** ppSet, DWORD** ppValue, DWORD** ppValue2)
{
    if (nSlot <= HOLDSLOT_COUNT) {
        HOLDSLOT& s = pData->Hold.Slot[nSlot - 1];
        *ppSet = &s.bSet;
        *ppValue = &s.dwValue;
        *ppValue2 = NULL;
    } else {
        HOLDSLOT2& s = pData->Hold.Slot2[nSlot - 1 - HOLDSLOT_COUNT];
        *ppSet = &s.bSet;
        *ppValue = &s.dwValue;
        *ppValue2 = &s.dwValue2;
    }
}

void ReadField(const OEMDEV* pDev, const HOLDFIELD& f, DWORD* pdwValue, DWORD* pdwValue2)
{
    const BYTE* p = (const BYTE*)pDev + f.wOffset;
    *pdwValue2 = 0;
    switch (f.kind) {
    case HK_BYTE: *pdwValue = *p; break;
    case HK_SHORT: *pdwValue = *(const WORD*)p; break;
    case HK_SIZE16: *pdwValue = MAKELONG(((const WORD*)p)[0], ((const WORD*)p)[1]); break;
    case HK_SIZE32:
        *pdwValue = ((const DWORD*)p)[0];
        *pdwValue2 = ((const DWORD*)p)[1];
        break;
    }
}

void WriteField(OEMDEV* pDev, const HOLDFIELD& f, DWORD dwValue, DWORD dwValue2)
{
    BYTE* p = (BYTE*)pDev + f.wOffset;
    switch (f.kind) {
    case HK_BYTE: *p = (BYTE)dwValue; break;
    case HK_SHORT: *(WORD*)p = (WORD)dwValue; break;
    case HK_SIZE16:
        ((WORD*)p)[0] = LOWORD(dwValue);
        ((WORD*)p)[1] = HIWORD(dwValue);
        break;
    case HK_SIZE32:
        ((DWORD*)p)[0] = dwValue;
        ((DWORD*)p)[1] = dwValue2;
        break;
    }
}

}  // namespace

void SetPreviewHoldSlot(PAGEDATA* pData, int nSlot, DWORD dwValue, DWORD dwValue2)
{
    if (!pData || !IsSlot(nSlot))
        return;
    BYTE* pSet;
    DWORD *pValue, *pValue2;
    SlotParts(pData, nSlot, &pSet, &pValue, &pValue2);
    *pValue = dwValue;
    if (pValue2)
        *pValue2 = dwValue2;
    *pSet = 1;
}

void ClearPreviewHoldSlot(PAGEDATA* pData, int nSlot)
{
    if (!pData || !IsSlot(nSlot))
        return;
    BYTE* pSet;
    DWORD *pValue, *pValue2;
    SlotParts(pData, nSlot, &pSet, &pValue, &pValue2);
    *pValue = 0;
    if (pValue2)
        *pValue2 = 0;
    *pSet = 0;
}

/***********************************************************************
 *  HoldPreviewValue
 *
 * Parks the current value of a slot's devmode field in its slot, so the
 * preview keeps showing it until ClearPreviewHold.
 */
void HoldPreviewValue(const PAGECTX* pCtx, int nSlot)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev || !IsSlot(nSlot))
        return;
    DWORD dwValue = 0, dwValue2 = 0;
    ReadField(pDev, kHoldFields[nSlot - 1], &dwValue, &dwValue2);
    SetPreviewHoldSlot(pData, nSlot, dwValue, dwValue2);
}

void ClearPreviewHold(const PAGECTX* pCtx, int nSlot)
{
    ClearPreviewHoldSlot(GetCtxPageData(pCtx), nSlot);
}

void ApplyPreviewHolds(OEMDEV* pDev, const PAGEDATA* pData)
{
    if (!pDev || !pData)
        return;
    for (int i = 0; i < HOLDSLOT2_COUNT; i++) {
        const HOLDSLOT2& s = pData->Hold.Slot2[i];
        if (s.bSet)
            WriteField(pDev, kHoldFields[HOLDSLOT_COUNT + i], s.dwValue, s.dwValue2);
    }
}

BOOL GetPreviewHold(const PAGEDATA* pData, int nSlot, DWORD* pdwValue)
{
    if (!pData || nSlot < 1 || nSlot > HOLDSLOT_COUNT || !pData->Hold.Slot[nSlot - 1].bSet)
        return FALSE;
    if (pdwValue)
        *pdwValue = pData->Hold.Slot[nSlot - 1].dwValue;
    return TRUE;
}

// Controls the system draws from their own state, which repaint themselves
// when that state changes. What a window's owner draws (the previews, the
// pictures, the stop icons, the option lists with their conflict marks)
// and controls of any other kind may follow any setting.
static BOOL IsSelfDrawnControl(HWND hWnd)
{
    WCHAR szClass[32];
    if (!GetClassNameW(hWnd, szClass, 32))
        return FALSE;
    LONG lStyle = GetWindowLongW(hWnd, GWL_STYLE);
    if (!lstrcmpiW(szClass, L"Button"))
        return (lStyle & BS_TYPEMASK) != BS_OWNERDRAW;
    if (!lstrcmpiW(szClass, L"Static"))
        return (lStyle & SS_TYPEMASK) != SS_OWNERDRAW;
    if (!lstrcmpiW(szClass, L"ComboBox"))
        return !(lStyle & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE));
    if (!lstrcmpiW(szClass, L"ListBox"))
        return !(lStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE));
    return !lstrcmpiW(szClass, L"Edit") || !lstrcmpiW(szClass, L"msctls_updown32") ||
           !lstrcmpiW(szClass, L"msctls_trackbar32") || !lstrcmpiW(szClass, L"msctls_progress32");
}

// The children of the windows repainted last, each with whether the
// system draws it: walking a window's children one by one costs a request
// to the window system per child. An entry holds while its window's first
// child and every child it lists are still that window's own; a child
// added later is not listed and so is repainted with the window.
struct CHILDLIST {
    HWND hWnd;
    int nChildren;
    HWND ahChild[160];
    BYTE abSelfDrawn[160];
};
static CHILDLIST s_ChildLists[4];
static int s_nNextChildList;

static const CHILDLIST* GetChildList(HWND hWnd)
{
    HWND hFirst = GetWindow(hWnd, GW_CHILD);
    for (const CHILDLIST& l : s_ChildLists) {
        if (l.hWnd != hWnd || !l.nChildren || l.ahChild[0] != hFirst)
            continue;
        BOOL bWhole = TRUE;
        for (int i = 0; bWhole && i < l.nChildren; i++)
            bWhole = IsWindow(l.ahChild[i]) && GetParent(l.ahChild[i]) == hWnd;
        if (bWhole)
            return &l;
    }
    CHILDLIST* p = &s_ChildLists[s_nNextChildList];
    s_nNextChildList = (s_nNextChildList + 1) % (int)ARRAYSIZE(s_ChildLists);
    p->hWnd = hWnd;
    p->nChildren = 0;
    for (HWND h = hFirst; h && p->nChildren < (int)ARRAYSIZE(p->ahChild); h = GetWindow(h, GW_HWNDNEXT)) {
        p->ahChild[p->nChildren] = h;
        p->abSelfDrawn[p->nChildren++] = (BYTE)IsSelfDrawnControl(h);
    }
    return p;
}

/***********************************************************************
 *  InvalidateWnd
 *
 * Everything of the window that may show a changed setting is repainted,
 * without erasing: its own client area and every child drawn by its owner
 * or of another kind. Visible controls the system draws from their own
 * state are left out (where no such child lies over them), as they repaint
 * themselves when a handler changes them; repainting a whole page's
 * controls after every change is the dearest part of a change under slow
 * drawing. One request covers it all.
 */
void InvalidateWnd(HWND hWnd)
{
    RECT rcClient;
    HRGN hRgn = NULL, hDrawn = NULL;
    if (!(GetWindowLongW(hWnd, GWL_STYLE) & WS_CLIPCHILDREN) && GetClientRect(hWnd, &rcClient)) {
        hRgn = CreateRectRgnIndirect(&rcClient);
        hDrawn = CreateRectRgn(0, 0, 0, 0);
    }
    const CHILDLIST* pList = hRgn && hDrawn ? GetChildList(hWnd) : NULL;
    if (!pList) {
        if (hRgn)
            DeleteObject(hRgn);
        if (hDrawn)
            DeleteObject(hDrawn);
        InvalidateRect(hWnd, NULL, FALSE);
        return;
    }
    for (int i = 0; i < pList->nChildren; i++) {
        HWND hChild = pList->ahChild[i];
        if (!(GetWindowLongW(hChild, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rc;
        GetWindowRect(hChild, &rc);
        MapWindowPoints(NULL, hWnd, (POINT*)&rc, 2);
        HRGN hChildRgn = CreateRectRgnIndirect(&rc);
        if (!hChildRgn)
            continue;
        HRGN hInto = pList->abSelfDrawn[i] ? hRgn : hDrawn;
        CombineRgn(hInto, hInto, hChildRgn, pList->abSelfDrawn[i] ? RGN_DIFF : RGN_OR);
        DeleteObject(hChildRgn);
    }
    CombineRgn(hRgn, hRgn, hDrawn, RGN_OR);
    RedrawWindow(hWnd, NULL, hRgn, RDW_INVALIDATE | RDW_ALLCHILDREN);
    DeleteObject(hDrawn);
    DeleteObject(hRgn);
}

/***********************************************************************
 *  DrawPreviewFrame
 *
 * The sunken frame of a preview box: shadow on the top and left edges,
 * light on the bottom and right, 4 pixels wide.
 */
void DrawPreviewFrame(HDC hdc, const RECT* pRect)
{
    if (!hdc || !pRect)
        return;
    const RECT& r = *pRect;
    HPEN hShadow = CreatePen(PS_SOLID, 4, GetSysColor(COLOR_BTNSHADOW));
    HPEN hOld = (HPEN)SelectObject(hdc, hShadow);
    MoveToEx(hdc, r.right, r.top, NULL);
    LineTo(hdc, r.left, r.top);
    LineTo(hdc, r.left, r.bottom);
    HPEN hLight = CreatePen(PS_SOLID, 4, GetSysColor(COLOR_3DLIGHT));
    SelectObject(hdc, hLight);
    MoveToEx(hdc, r.left, r.bottom, NULL);
    LineTo(hdc, r.right, r.bottom);
    LineTo(hdc, r.right, r.top);
    SelectObject(hdc, hOld);
    DeleteObject(hLight);
    DeleteObject(hShadow);
}
