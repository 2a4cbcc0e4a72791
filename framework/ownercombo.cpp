// The owner-draw of a combo or list item whose item data is an option row:
// shared by the Paper, media type, Finishing and perfect-binding lists.
#include "framework/framework.h"
#include "core/model/capsblock.h"

/***********************************************************************
 *  DrawOwnerComboItem
 *
 * The row's text (at byte 48 of every option row), with the row's icon
 * when the constraint checker marked the row.
 */
void DrawOwnerComboItem(const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if ((int)pItem->itemID != -1 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        FillItemBackground(pItem, 0);
        const OPTROWHDR* pRow = (const OPTROWHDR*)pItem->itemData;
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR)
            DrawItemIconText(pItem, pRow->dwMarkFlag ? pRow->wIconId : 0,
                             (const WCHAR*)((const BYTE*)pRow + sizeof(OPTROWHDR)));
    }
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}
