// Owner-drawn combo items whose item data is an option row: the row's text,
// with its icon when the constraint checker marked the row, or with the
// picture of a fold.
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "framework/framework.h"

// Every kind of option row keeps its display text right after its head.
static const WCHAR* RowText(const OPTROWHDR* pRow)
{
    return (const WCHAR*)((const BYTE*)pRow + sizeof(OPTROWHDR));
}

/***********************************************************************
 *  DrawOptionComboItem and DrawFoldingComboItem
 */
static void DrawComboItemFrame(const DRAWITEMSTRUCT* pItem, BOOL bFolding)
{
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return;
    }
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTROWHDR* pRow = (const OPTROWHDR*)pItem->itemData;
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR) {
            if (bFolding) {
                int nImage, nMask;
                GetFoldingPicture(pRow->dwValue, &nImage, &nMask);
                DrawItemBitmap32Text(pItem, nImage, nMask, 0, RowText(pRow));
            } else {
                DrawItemIconText(pItem, pRow->dwMarkFlag ? pRow->wIconId : 0, RowText(pRow));
            }
        }
    }
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

void DrawOptionComboItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    (void)hDlg;
    if (pItem)
        DrawComboItemFrame(pItem, FALSE);
}

void DrawFoldingComboItem(const DRAWITEMSTRUCT* pItem)
{
    if (pItem)
        DrawComboItemFrame(pItem, TRUE);
}

void GetFoldingPicture(DWORD dwValue, int* pnImage, int* pnMask)
{
    static const struct { DWORD v; int image, mask; } kPictures[] = {
        {1, 1002, 1003}, {2, 1002, 1003}, {3, 988, 979},  {4, 990, 991},   {5, 992, 993},
        {6, 994, 995},   {7, 1004, 1005}, {8, 1006, 999}, {9, 980, 981},   {10, 982, 983},
        {11, 984, 985},  {12, 986, 987},  {13, 998, 989}, {14, 1000, 1001}, {15, 996, 997},
    };
    *pnImage = 178;
    *pnMask = 180;
    for (const auto& p : kPictures)
        if (p.v == dwValue) {
            *pnImage = p.image;
            *pnMask = p.mask;
        }
}
