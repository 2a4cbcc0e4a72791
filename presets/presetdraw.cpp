// Owner drawing of preset items: the scope icon, the preset's own icon and
// its name, in the panel's combo box and the dialogs' lists; and the icon
// choices of the save and edit dialogs.
#include "presets/presets.h"
#include "base/base.h"

#include <stdio.h>

// Preset items and icon choices are painted from bitmap strips of 16-pixel pictures. The number of
// icons follows from the strip itself: its longer side is divided by 16, so 320 by 16 pixels gives
// 20, and a bitmap that fails to load gives 0. The icon combo gets one entry per picture, and
// DrawEasySetIconItem takes the item's index as the picture's index, so the two must stay in step.
// Both draw functions repaint an item on draw and select actions and otherwise handle only the
// focus rectangle.
static int PictureSize(int nBitmapId, BOOL bTall)
{
    HINSTANCE hInst = GetImgResInst();
    HBITMAP h = hInst ? LoadBitmapW(hInst, MAKEINTRESOURCEW(nBitmapId)) : NULL;
    if (!h)
        return 0;
    BITMAP bm = {};
    GetObjectW(h, sizeof(bm), &bm);
    DeleteObject(h);
    return bTall ? (bm.bmWidth > bm.bmHeight ? bm.bmWidth : bm.bmHeight) : bm.bmWidth;
}

/***********************************************************************
 *      GetEasySetIconCount
 */
int GetEasySetIconCount(void)
{
    return PictureSize(EASYSET_ICON_BITMAP, TRUE) / 16;
}

int FillEasySetIconCombo(HWND hDlg, int nId)
{
    int n = GetEasySetIconCount();
    for (int i = 0; i < n; i++) {
        WCHAR sz[8];
        // Padding to three digits keeps text order equal to picture order, "002" before "010",
        // even if the box sorts its entries.
        _snwprintf(sz, 8, L"%03d", i);
        sz[7] = 0;
        ComboAddString(hDlg, nId, 0, sz);
    }
    return n;
}

static void SetItemTextColour(const DRAWITEMSTRUCT* pItem)
{
    int nColour = (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT
                  : (pItem->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
    SetTextColor(pItem->hDC, GetSysColor(nColour));
    SetBkMode(pItem->hDC, TRANSPARENT);
}

static void DrawFocusIfDue(const DRAWITEMSTRUCT* pItem)
{
    // DrawFocusRect inverts pixels, so a second call on the same rectangle removes it. A focus
    // action therefore just toggles it.
    if (pItem->itemAction == ODA_FOCUS ||
        ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawFocusRect(pItem->hDC, &pItem->rcItem);
}

/***********************************************************************
 *      DrawEasySetItem
 */
void DrawEasySetItem(HWND hDlg, const DRAWITEMSTRUCT* pItem, int nKind)
{
    (void)hDlg;
    if (!pItem || (pItem->CtlType != ODT_COMBOBOX && pItem->CtlType != ODT_LISTBOX))
        return;
    if ((int)pItem->itemID == -1) {
        DrawFocusIfDue(pItem);
        return;
    }
    if (pItem->itemAction != ODA_DRAWENTIRE && pItem->itemAction != ODA_SELECT) {
        DrawFocusIfDue(pItem);
        return;
    }
    FillItemBackground(pItem, 0);
    const EASYSETREC* pRec = NULL;
    // With nKind set the item data is the record itself; with 0 it points to memory that begins
    // with the record's pointer. Item data 0 or -1 means an item without a record, such as
    // "Untitled".
    if (pItem->itemData && pItem->itemData != (ULONG_PTR)-1)
        pRec = nKind ? (const EASYSETREC*)pItem->itemData : *(EASYSETREC* const*)pItem->itemData;
    // With a base width of 8 and a left edge of 0, nHalf is 4, x0 is 4 and x1 is 22.
    int nHalf = LOWORD(GetDialogBaseUnits()) / 2;
    int x0 = pItem->rcItem.left + nHalf, x1 = x0 + 18;
    int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - 16) / 2;
    int xText = pItem->rcItem.left + nHalf;
    BOOL bEdit = (pItem->itemState & ODS_COMBOBOXEDIT) != 0;
    if (pRec) {
        DrawStripPicture(pItem->hDC, EASYSET_SCOPE_BITMAP, EASYSET_SCOPE_MASK, x0, y, 16, pRec->bPrivate ? 1 : 0);
        if (pRec->Head.wIconShown)
            DrawStripPicture(pItem->hDC, EASYSET_ICON_BITMAP, EASYSET_ICON_MASK, x1, y, 16, pRec->Head.wIconIndex);
        xText = (pRec->Head.wIconShown ? x1 : x0) + nHalf + 16;
    }
    // List rows start their text in one column, 42 in that example, with or without an icon. Only
    // the combo's edit part closes the gap: 24 without an icon, 4 without a record.
    if (!bEdit)
        xText = x1 + nHalf + 16;
    SetItemTextColour(pItem);
    // Without a record the control's own text is used, but only if it fits, because the get-text
    // messages take no buffer size.
    WCHAR szText[EASYSET_NAME_LEN + 64] = L"";
    if (pRec)
        lstrcpynW(szText, pRec->Head.szName, EASYSET_NAME_LEN);
    else if (SendMessageW(pItem->hwndItem, pItem->CtlType == ODT_COMBOBOX ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
                          pItem->itemID, 0) < (LRESULT)ARRAYSIZE(szText))
        SendMessageW(pItem->hwndItem, pItem->CtlType == ODT_COMBOBOX ? CB_GETLBTEXT : LB_GETTEXT, pItem->itemID,
                     (LPARAM)szText);
    RECT rc = pItem->rcItem;
    rc.left = xText;
    DrawTextW(pItem->hDC, szText, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    DrawFocusIfDue(pItem);
}

/***********************************************************************
 *      DrawEasySetIconItem
 */
void DrawEasySetIconItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    (void)hDlg;
    if (!pItem)
        return;
    if ((int)pItem->itemID >= 0 && (pItem->itemAction == ODA_DRAWENTIRE || pItem->itemAction == ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        int x = (pItem->rcItem.left + pItem->rcItem.right - 16) / 2;
        int y = (pItem->rcItem.top + pItem->rcItem.bottom - 16) / 2;
        DrawStripPicture(pItem->hDC, EASYSET_ICON_BITMAP, EASYSET_ICON_MASK, x, y, 16, (int)pItem->itemID);
    }
    DrawFocusIfDue(pItem);
}
