// Control-message wrappers: one message to one control of a dialog, and the
// few helpers of the pages that carry a decision of their own (showing and
// enabling together, focus, key state, owner-drawn items with a picture).
#include "base/base.h"
#include <commctrl.h>

// Controls found by id lately, by dialog and id. A lookup by id walks all
// of a dialog's children, and pages send many messages to one control in a
// row: a kept control is taken again while it is still that dialog's
// child with that id.
struct KEPTCTL {
    HWND hDlg;
    HWND hCtl;
    int nId;
};
static KEPTCTL s_KeptCtls[256];

static HWND FindDlgCtl(HWND hDlg, int nId)
{
    KEPTCTL& k = s_KeptCtls[((UINT_PTR)hDlg / 4 + (UINT)nId) % ARRAYSIZE(s_KeptCtls)];
    KEPTCTL kept = k;
    if (kept.hCtl && kept.hDlg == hDlg && kept.nId == nId && IsWindow(kept.hCtl) && GetParent(kept.hCtl) == hDlg &&
        GetDlgCtrlID(kept.hCtl) == nId)
        return kept.hCtl;
    HWND hCtl = GetDlgItem(hDlg, nId);
    k = {hDlg, hCtl, nId};
    return hCtl;
}

static LRESULT SendCtl(HWND hDlg, int nId, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    HWND hCtl = FindDlgCtl(hDlg, nId);
    return hCtl ? SendMessageW(hCtl, uMsg, wParam, lParam) : 0;
}

void DlgSetFocusCtrl(HWND hDlg, int nId)
{
    SendMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)FindDlgCtl(hDlg, nId), TRUE);
}

void EditLimitText(HWND hDlg, int nId, int nMax)
{
    SendCtl(hDlg, nId, EM_LIMITTEXT, (WPARAM)nMax, 0);
}

int ComboAddString(HWND hDlg, int nId, int nIgnored, const WCHAR* pszText)
{
    return (int)SendCtl(hDlg, nId, CB_ADDSTRING, (WPARAM)nIgnored, (LPARAM)pszText);
}

int ComboInsertString(HWND hDlg, int nId, int nIndex, const WCHAR* pszText)
{
    return (int)SendCtl(hDlg, nId, CB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)pszText);
}

void ComboSetItemData(HWND hDlg, int nId, int nIndex, LPARAM lData)
{
    SendCtl(hDlg, nId, CB_SETITEMDATA, (WPARAM)nIndex, lData);
}

void ComboSetCurSel(HWND hDlg, int nId, int nIndex)
{
    SendCtl(hDlg, nId, CB_SETCURSEL, (WPARAM)nIndex, 0);
}

// Selecting makes a combo box draw its shown item at once, through the
// window system, even when the item was selected already; asking which item
// is selected does not. An item whose look changed is drawn again by the
// repaint that follows every change.
void ComboSelectIfChanged(HWND hDlg, int nId, int nIndex)
{
    HWND hCtl = FindDlgCtl(hDlg, nId);
    if (hCtl && (int)SendMessageW(hCtl, CB_GETCURSEL, 0, 0) != nIndex)
        SendMessageW(hCtl, CB_SETCURSEL, (WPARAM)nIndex, 0);
}

int ComboGetCurSel(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, CB_GETCURSEL, 0, 0);
}

int ComboGetCount(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, CB_GETCOUNT, 0, 0);
}

LRESULT ComboGetItemData(HWND hDlg, int nId, int nIndex)
{
    return SendCtl(hDlg, nId, CB_GETITEMDATA, (WPARAM)nIndex, 0);
}

void ComboGetLBText(HWND hDlg, int nId, int nIndex, WCHAR* pszBuf)
{
    SendCtl(hDlg, nId, CB_GETLBTEXT, (WPARAM)nIndex, (LPARAM)pszBuf);
}

void ComboResetContent(HWND hDlg, int nId)
{
    SendCtl(hDlg, nId, CB_RESETCONTENT, 0, 0);
}

void ButtonSetCheck(HWND hDlg, int nId, int nState)
{
    SendCtl(hDlg, nId, BM_SETCHECK, (WPARAM)nState, 0);
}

int ButtonGetCheck(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, BM_GETCHECK, 0, 0);
}

int ListAddString(HWND hDlg, int nId, const WCHAR* pszText)
{
    return (int)SendCtl(hDlg, nId, LB_ADDSTRING, 0, (LPARAM)pszText);
}

int ListInsertString(HWND hDlg, int nId, int nIndex, const WCHAR* pszText)
{
    return (int)SendCtl(hDlg, nId, LB_INSERTSTRING, (WPARAM)nIndex, (LPARAM)pszText);
}

void ListDeleteString(HWND hDlg, int nId, int nIndex)
{
    SendCtl(hDlg, nId, LB_DELETESTRING, (WPARAM)nIndex, 0);
}

void ListResetContent(HWND hDlg, int nId)
{
    SendCtl(hDlg, nId, LB_RESETCONTENT, 0, 0);
}

void ListSetCurSel(HWND hDlg, int nId, int nIndex)
{
    SendCtl(hDlg, nId, LB_SETCURSEL, (WPARAM)nIndex, 0);
}

int ListGetCurSel(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, LB_GETCURSEL, 0, 0);
}

void ListGetText(HWND hDlg, int nId, int nIndex, WCHAR* pszBuf)
{
    SendCtl(hDlg, nId, LB_GETTEXT, (WPARAM)nIndex, (LPARAM)pszBuf);
}

int ListGetCount(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, LB_GETCOUNT, 0, 0);
}

LRESULT ListGetItemData(HWND hDlg, int nId, int nIndex)
{
    return SendCtl(hDlg, nId, LB_GETITEMDATA, (WPARAM)nIndex, 0);
}

void ListSetItemData(HWND hDlg, int nId, int nIndex, LPARAM lData)
{
    SendCtl(hDlg, nId, LB_SETITEMDATA, (WPARAM)nIndex, lData);
}

// Upper bound first: UDM_SETRANGE wants it in the low word.
void UpDownSetRange(HWND hDlg, int nId, short nUpper, short nLower)
{
    SendCtl(hDlg, nId, UDM_SETRANGE, 0, MAKELPARAM((WORD)nUpper, (WORD)nLower));
}

short UpDownSetPos(HWND hDlg, int nId, short nPos)
{
    return (short)LOWORD(SendCtl(hDlg, nId, UDM_SETPOS, 0, MAKELPARAM((WORD)nPos, 0)));
}

// The error flag in the high word is dropped: callers read the edit text
// themselves when they need to know whether it was a number.
WORD UpDownGetPos(HWND hDlg, int nId)
{
    return LOWORD(SendCtl(hDlg, nId, UDM_GETPOS, 0, 0));
}

void UpDownSetBuddy(HWND hDlg, int nId, int nBuddyId)
{
    SendCtl(hDlg, nId, UDM_SETBUDDY, (WPARAM)FindDlgCtl(hDlg, nBuddyId), 0);
}

void UpDownSetBase(HWND hDlg, int nId, int nBase)
{
    if ((int)SendCtl(hDlg, nId, UDM_GETBASE, 0, 0) != nBase)
        SendCtl(hDlg, nId, UDM_SETBASE, (WPARAM)nBase, 0);
}

// Maximum first; the message takes the minimum in wParam.
void UpDownSetRange32(HWND hDlg, int nId, int nMax, int nMin)
{
    SendCtl(hDlg, nId, UDM_SETRANGE32, (WPARAM)nMin, (LPARAM)nMax);
}

void UpDownSetPos32(HWND hDlg, int nId, int nPos)
{
    SendCtl(hDlg, nId, UDM_SETPOS32, 0, (LPARAM)nPos);
}

int TrackGetPos(HWND hDlg, int nId)
{
    return (int)SendCtl(hDlg, nId, TBM_GETPOS, 0, 0);
}

void TrackSetPos(HWND hDlg, int nId, int nPos)
{
    SendCtl(hDlg, nId, TBM_SETPOS, TRUE, (LPARAM)nPos);
}

// Minimum first.
void TrackSetRange(HWND hDlg, int nId, short nMin, short nMax)
{
    SendCtl(hDlg, nId, TBM_SETRANGE, TRUE, MAKELPARAM((WORD)nMin, (WORD)nMax));
}

void TrackSetPageSize(HWND hDlg, int nId, int nSize)
{
    SendCtl(hDlg, nId, TBM_SETPAGESIZE, 0, (LPARAM)nSize);
}

void TrackSetLineSize(HWND hDlg, int nId, int nSize)
{
    SendCtl(hDlg, nId, TBM_SETLINESIZE, 0, (LPARAM)nSize);
}

/***********************************************************************
 *  ShowWnd / ShowDlgItem
 *
 * Shows and enables, or hides and disables: a hidden control is always
 * disabled.
 */
void ShowWnd(HWND hWnd, BOOL bShow)
{
    if (!hWnd)
        return;
    ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE);
    EnableWindow(hWnd, bShow ? TRUE : FALSE);
}

void ShowDlgItem(HWND hDlg, int nId, BOOL bShow)
{
    ShowWnd(FindDlgCtl(hDlg, nId), bShow);
}

/***********************************************************************
 *  EnableWnd / EnableDlgItem
 *
 * Enabling never makes a hidden control usable. The window's own visible
 * style decides, not its parents', so the answer is the same while a dialog
 * is being initialised and not yet shown.
 */
void EnableWnd(HWND hWnd, BOOL bEnable)
{
    if (!hWnd)
        return;
    if (!bEnable) {
        EnableWindow(hWnd, FALSE);
        return;
    }
    // Read from the style: showing and hiding the window again to learn it
    // would move it twice for nothing.
    BOOL bVisible = (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) ? TRUE : FALSE;
    EnableWindow(hWnd, bVisible);
}

void EnableDlgItem(HWND hDlg, int nId, BOOL bEnable)
{
    EnableWnd(FindDlgCtl(hDlg, nId), bEnable);
}

// Puts the user back into a field after a rejected input.
void DlgEnsureFocusCtrl(HWND hDlg, int nId)
{
    if (GetFocus() != FindDlgCtl(hDlg, nId))
        DlgSetFocusCtrl(hDlg, nId);
}

BOOL IsDlgItemPresent(HWND hDlg, int nId)
{
    return IsWindow(FindDlgCtl(hDlg, nId)) ? TRUE : FALSE;
}

void ScreenToClientRect(HWND hWnd, RECT* pRect)
{
    POINT pt[2] = {{pRect->left, pRect->top}, {pRect->right, pRect->bottom}};
    ScreenToClient(hWnd, &pt[0]);
    ScreenToClient(hWnd, &pt[1]);
    SetRect(pRect, pt[0].x, pt[0].y, pt[1].x, pt[1].y);
}

void GetDlgItemRectInDlg(HWND hDlg, int nId, RECT* pRect)
{
    HWND hCtl = FindDlgCtl(hDlg, nId);
    RECT rc;
    if (!IsWindow(hCtl) || !GetWindowRect(hCtl, &rc))
        return;
    ScreenToClientRect(hDlg, &rc);
    *pRect = rc;
}

static BOOL GetItemRect(HWND hDlg, int nId, RECT* pRect)
{
    RECT rc = {0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF};
    GetDlgItemRectInDlg(hDlg, nId, &rc);
    if (rc.top == 0x7FFFFFFF)
        return FALSE;
    *pRect = rc;
    return TRUE;
}

void MoveDlgItemBy(HWND hDlg, int nId, int dx, int dy)
{
    RECT rc;
    if (GetItemRect(hDlg, nId, &rc))
        SetWindowPos(FindDlgCtl(hDlg, nId), NULL, rc.left + dx, rc.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A control's rectangle in its dialog's client coordinates.
static BOOL GetWndRectInDlg(HWND hDlg, HWND hCtl, RECT* pRect)
{
    RECT rc;
    if (!hCtl || !IsWindow(hCtl) || !GetWindowRect(hCtl, &rc))
        return FALSE;
    ScreenToClientRect(hDlg, &rc);
    *pRect = rc;
    return TRUE;
}

void CloseUpHiddenRows(HWND hDlg, const int* pRows, int nCount)
{
    // Each control is looked up once: a lookup walks the dialog's children.
    constexpr int MAX_KEPT = 256;
    HWND hKept[MAX_KEPT];
    auto CtlAt = [&](int i) { return i < MAX_KEPT ? hKept[i] : FindDlgCtl(hDlg, pRows[i]); };
    for (int i = 0; i < nCount && i < MAX_KEPT; i++)
        hKept[i] = pRows[i] ? FindDlgCtl(hDlg, pRows[i]) : NULL;
    struct Row { int nFirst, nEnd, nTop; BOOL bShown; };
    Row rows[32];
    int nRows = 0;
    for (int i = 0; i < nCount && nRows < 32;) {
        Row r = {i, i, 0x7FFFFFFF, FALSE};
        for (; i < nCount && pRows[i]; i++) {
            RECT rc;
            HWND hCtl = CtlAt(i);
            if (GetWndRectInDlg(hDlg, hCtl, &rc)) {
                if (rc.top < r.nTop)
                    r.nTop = rc.top;
                if (GetWindowLongW(hCtl, GWL_STYLE) & WS_VISIBLE)
                    r.bShown = TRUE;
            }
        }
        r.nEnd = i++;
        if (r.nTop != 0x7FFFFFFF)
            rows[nRows++] = r;
    }
    int dy = 0;
    for (int n = 0; n < nRows; n++) {
        if (!rows[n].bShown) {
            if (n + 1 < nRows)
                dy += rows[n + 1].nTop - rows[n].nTop;
            continue;
        }
        if (!dy)
            continue;
        for (int i = rows[n].nFirst; i < rows[n].nEnd; i++) {
            RECT rc;
            HWND hCtl = CtlAt(i);
            if (GetWndRectInDlg(hDlg, hCtl, &rc))
                SetWindowPos(hCtl, NULL, rc.left, rc.top - dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

int IsKeyDown(int nVirtKey)
{
    return (GetKeyState(nVirtKey) & 0x8000) ? 1 : 0;
}

int IsEnterKeyDown(void)
{
    return IsKeyDown(VK_RETURN);
}

SIZE GetBitmapSize(HBITMAP hBitmap)
{
    SIZE siz = {0, 0};
    BITMAP bm;
    if (hBitmap && GetObjectW(hBitmap, sizeof(bm), &bm) == (int)sizeof(bm)) {
        siz.cx = bm.bmWidth;
        siz.cy = bm.bmHeight;
    }
    return siz;
}

/***********************************************************************
 *  Owner-drawn items
 */
static BOOL IsListBoxItem(const DRAWITEMSTRUCT* pItem)
{
    return pItem->CtlType == ODT_LISTBOX;
}

void FillItemBackground(const DRAWITEMSTRUCT* pItem, int nInflate)
{
    BOOL bDisabled = (pItem->itemState & ODS_DISABLED) && !IsListBoxItem(pItem);
    int nColor;
    if (pItem->itemState & ODS_SELECTED)
        nColor = bDisabled ? COLOR_INACTIVECAPTION : COLOR_HIGHLIGHT;
    else
        nColor = bDisabled ? COLOR_BTNFACE : COLOR_WINDOW;
    RECT rc = pItem->rcItem;
    InflateRect(&rc, nInflate, nInflate);
    HBRUSH hBrush = CreateSolidBrush(GetSysColor(nColor));
    if (hBrush) {
        FillRect(pItem->hDC, &rc, hBrush);
        DeleteObject(hBrush);
    }
}

void DrawItemFocusRect(const DRAWITEMSTRUCT* pItem, int nInflate)
{
    RECT rc = pItem->rcItem;
    InflateRect(&rc, nInflate, nInflate);
    DrawFocusRect(pItem->hDC, &rc);
}

static COLORREF ItemTextColor(const DRAWITEMSTRUCT* pItem)
{
    if (pItem->itemState & ODS_SELECTED)
        return GetSysColor(COLOR_HIGHLIGHTTEXT);
    if (pItem->itemState & ODS_DISABLED)
        return GetSysColor(COLOR_GRAYTEXT);
    return GetSysColor(COLOR_WINDOWTEXT);
}

// Text in the item's state colour on a transparent background; the DC's
// colour and mode are put back.
static BOOL DrawItemText(const DRAWITEMSTRUCT* pItem, int x, int y, const WCHAR* pszText)
{
    int nOldMode = SetBkMode(pItem->hDC, TRANSPARENT);
    COLORREF crOld = SetTextColor(pItem->hDC, ItemTextColor(pItem));
    BOOL bOk = TextOutW(pItem->hDC, x, y, pszText, lstrlenW(pszText));
    SetTextColor(pItem->hDC, crOld);
    SetBkMode(pItem->hDC, nOldMode);
    return bOk;
}

int DrawItemIconTextEx(const DRAWITEMSTRUCT* pItem, int nIconId, const WCHAR* pszText)
{
    int nHeight = pItem->rcItem.bottom - pItem->rcItem.top;
    if (nIconId) {
        HICON hIcon = LoadIconW(NULL, MAKEINTRESOURCEW(nIconId));
        if (hIcon) {
            DrawIconEx(pItem->hDC, pItem->rcItem.left, pItem->rcItem.top, hIcon, nHeight, nHeight, 0, NULL,
                       DI_NORMAL);
            DestroyIcon(hIcon);
        }
    }
    if (!pszText)
        return 1;
    int x = pItem->rcItem.left + 20;
    if (!nIconId && (pItem->itemState & ODS_COMBOBOXEDIT))
        x = pItem->rcItem.left;
    return DrawItemText(pItem, x, pItem->rcItem.top + 1, pszText);
}

void DrawItemIconText(const DRAWITEMSTRUCT* pItem, int nIconId, const WCHAR* pszText)
{
    DrawItemIconTextEx(pItem, nIconId, pszText);
}

static HBITMAP LoadImgBitmap(int nId)
{
    HINSTANCE hInst = GetImgResInst();
    if (!hInst || !nId)
        return NULL;
    return LoadBitmapW(hInst, MAKEINTRESOURCEW(nId));
}

// One picture of a vertical strip pair, mask with SRCAND then image with
// SRCINVERT (the image alone with SRCAND when there is no mask).
static void BlitStripPicture(HDC hDC, HDC hMemDC, HBITMAP hImage, HBITMAP hMask, int x, int y, int nDst,
                             int nSrcY, int nSrcW, int nSrcH)
{
    COLORREF crText = SetTextColor(hDC, RGB(0, 0, 0));
    COLORREF crBk = SetBkColor(hDC, RGB(255, 255, 255));
    HGDIOBJ hOld = NULL;
    if (hMask) {
        hOld = SelectObject(hMemDC, hMask);
        StretchBlt(hDC, x, y, nDst, nDst, hMemDC, 0, nSrcY, nSrcW, nSrcH, SRCAND);
    }
    if (hImage) {
        HGDIOBJ h = SelectObject(hMemDC, hImage);
        if (!hOld)
            hOld = h;
        StretchBlt(hDC, x, y, nDst, nDst, hMemDC, 0, nSrcY, nSrcW, nSrcH, hMask ? SRCINVERT : SRCAND);
    }
    if (hOld)
        SelectObject(hMemDC, hOld);
    SetBkColor(hDC, crBk);
    SetTextColor(hDC, crText);
}

// Pictures that owner-drawn controls draw at every repaint: loading one
// costs the window system several requests, so each is loaded once.
struct KEPTBITMAP {
    HINSTANCE hInst;
    HBITMAP hBmp;
    int nId;
};
static KEPTBITMAP s_KeptBitmaps[64];

HBITMAP GetKeptImgBitmap(int nId, BOOL* pbOwned)
{
    *pbOwned = FALSE;
    HINSTANCE hInst = GetImgResInst();
    if (!hInst || !nId)
        return NULL;
    for (const KEPTBITMAP& k : s_KeptBitmaps)
        if (k.hBmp && k.nId == nId && k.hInst == hInst)
            return k.hBmp;
    HBITMAP hBmp = LoadBitmapW(hInst, MAKEINTRESOURCEW(nId));
    if (!hBmp)
        return NULL;
    for (KEPTBITMAP& k : s_KeptBitmaps)
        if (!k.hBmp) {
            k.hInst = hInst;
            k.nId = nId;
            k.hBmp = hBmp;
            return hBmp;
        }
    *pbOwned = TRUE;
    return hBmp;
}

void FreeKeptImgBitmaps(void)
{
    for (KEPTBITMAP& k : s_KeptBitmaps) {
        if (k.hBmp)
            DeleteObject(k.hBmp);
        k = {};
    }
}

/***********************************************************************
 *  DrawStripPicture
 *
 * The size x size picture at row nRow of a vertical strip pair of the
 * image library, drawn at (x, y); nothing when both bitmaps are missing.
 */
void DrawStripPicture(HDC hDC, int nImageId, int nMaskId, int x, int y, int nSize, int nRow)
{
    BOOL bOwnImage, bOwnMask;
    HBITMAP hImage = GetKeptImgBitmap(nImageId, &bOwnImage);
    HBITMAP hMask = GetKeptImgBitmap(nMaskId, &bOwnMask);
    HDC hMemDC = (hImage || hMask) ? CreateCompatibleDC(hDC) : NULL;
    if (hMemDC) {
        BlitStripPicture(hDC, hMemDC, hImage, hMask, x, y, nSize, nRow * nSize, nSize, nSize);
        DeleteDC(hMemDC);
    }
    if (bOwnImage)
        DeleteObject(hImage);
    if (bOwnMask)
        DeleteObject(hMask);
}

static int ItemTextY(const DRAWITEMSTRUCT* pItem, const WCHAR* pszText)
{
    SIZE siz = {0, 0};
    GetTextExtentPoint32W(pItem->hDC, pszText, lstrlenW(pszText), &siz);
    return (pItem->rcItem.top + pItem->rcItem.bottom - siz.cy) / 2;
}

void DrawItemBitmapText(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText,
                        int nSize, int nSrcWidth)
{
    int nBaseX = LOWORD(GetDialogBaseUnits());
    HBITMAP hImage = LoadImgBitmap(nImageId);
    HBITMAP hMask = LoadImgBitmap(nMaskId);
    if (hImage || hMask) {
        HDC hMemDC = CreateCompatibleDC(pItem->hDC);
        if (hMemDC) {
            int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - nSize) / 2;
            BlitStripPicture(pItem->hDC, hMemDC, hImage, hMask, pItem->rcItem.left + nBaseX / 2, y,
                             nSize, nRow * nSize, nSrcWidth, nSize);
            DeleteDC(hMemDC);
        }
    }
    if (hMask)
        DeleteObject(hMask);
    if (hImage)
        DeleteObject(hImage);
    if (pszText)
        DrawItemText(pItem, pItem->rcItem.left + nBaseX + nSrcWidth, ItemTextY(pItem, pszText), pszText);
}

void DrawItemBitmap32Text(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText)
{
    DrawItemBitmapText(pItem, nImageId, nMaskId, nRow, pszText, 32, 32);
}

void DrawItemIcon32Text(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId, int nRow, const WCHAR* pszText,
                        int nOverImageId, int nOverMaskId)
{
    int nBaseX = LOWORD(GetDialogBaseUnits());
    int x = pItem->rcItem.left + nBaseX / 2;
    int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - 32) / 2;
    HBITMAP hImage = LoadImgBitmap(nImageId);
    HBITMAP hMask = LoadImgBitmap(nMaskId);
    HDC hMemDC = (hImage && hMask) ? CreateCompatibleDC(pItem->hDC) : NULL;
    if (hMemDC) {
        BlitStripPicture(pItem->hDC, hMemDC, hImage, hMask, x, y, 32, nRow * 32, 32, 32);
        if (nOverImageId && nOverMaskId) {
            HBITMAP hOverImage = LoadImgBitmap(nOverImageId);
            HBITMAP hOverMask = LoadImgBitmap(nOverMaskId);
            if (hOverImage && hOverMask)
                BlitStripPicture(pItem->hDC, hMemDC, hOverImage, hOverMask, x, y, 32, 0, 32, 32);
            if (hOverMask)
                DeleteObject(hOverMask);
            if (hOverImage)
                DeleteObject(hOverImage);
        }
        DeleteDC(hMemDC);
    }
    if (hMask)
        DeleteObject(hMask);
    if (hImage)
        DeleteObject(hImage);
    if (pszText)
        DrawItemText(pItem, pItem->rcItem.left + nBaseX + 32, ItemTextY(pItem, pszText), pszText);
}
