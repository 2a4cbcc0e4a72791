// The Layout page's four owner-drawn lists with pictures: pages per sheet
// (N-up and posters), combination mode, one- or two-sided printing and the
// binding edge. What each offers, how the stored value is selected, and
// which picture each item shows.
#include "pages/layout/layout.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <string.h>

// Turns option table rows into combo box items, picks the item that matches the settings, and
// paints it. The address of a table row travels as the item data: the Fill functions store it
// through AddRow, the Select functions compare its value with a field of the OEMDEV, and the
// drawers cast it back to read value and text. So a table must stay in place as long as its rows
// are listed, and a list must be filled before it is selected. Orientation is looked up again at
// paint time, so pictures follow the current settings.
constexpr int LIST_ITEM_HEIGHT = 32;

// Combination modes offered on a portrait and on a landscape sheet.
static const char* const kCombinationPortrait[] = {"TwoInOne", "TwoRepeat", "TwoRepeatR_U", "TwoRepeatR_D", NULL};
static const char* const kCombinationLandscape[] = {"TwoInOne", "TwoRepeat", "TwoRepeatR_L", "TwoRepeatR_R", NULL};

// Without a capability block a switch counts as off, so callers need no null check of their own.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

static void BeginList(HWND hDlg, int nId)
{
    ComboResetContent(hDlg, nId);
    // Index -1 addresses the selection field of the closed combo box; AddRow sets the height of
    // the list items one by one.
    SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, (WPARAM)-1, LIST_ITEM_HEIGHT);
}

static void AddRow(HWND hDlg, int nId, const WCHAR* pszText, const void* pRow)
{
    // CB_ERR and CB_ERRSPACE are both negative, so a failed insertion leaves the list without that
    // row instead of attaching data to a wrong index.
    int i = ComboAddString(hDlg, nId, 0, pszText);
    if (i < 0)
        return;
    ComboSetItemData(hDlg, nId, i, (LPARAM)pRow);
    SendDlgItemMessageW(hDlg, nId, CB_SETITEMHEIGHT, (WPARAM)i, LIST_ITEM_HEIGHT);
}

static const OPTROWHDR* ItemRow(HWND hDlg, int nId, int nIndex)
{
    if (nIndex < 0)
        return NULL;
    // CB_ERR is -1 and would pass for a pointer, so it is turned into NULL together with empty
    // item data.
    LRESULT r = ComboGetItemData(hDlg, nId, nIndex);
    return r == CB_ERR || !r ? NULL : (const OPTROWHDR*)r;
}

static int FindFirstValue(HWND hDlg, int nId, DWORD dwValue)
{
    int n = ComboGetCount(hDlg, nId);
    for (int i = 0; i < n; i++) {
        const OPTROWHDR* p = ItemRow(hDlg, nId, i);
        if (p && p->dwValue == dwValue)
            return i;
    }
    // As a selection index, -1 leaves the combo box with nothing selected, which is how an
    // unlisted value shows.
    return -1;
}

static BOOL KeywordIs(const OPTROWHDR* pRow, const char* pszKey)
{
    // The keyword may fill its whole field without a terminating zero, so it is compared through a
    // copy one byte longer.
    char sz[sizeof(pRow->szKeyword) + 1];
    memcpy(sz, pRow->szKeyword, sizeof(pRow->szKeyword));
    sz[sizeof(pRow->szKeyword)] = 0;
    return strcmp(sz, pszKey) == 0;
}

/***********************************************************************
 *  Filling
 */
void FillNupCombo(HWND hDlg, PAGECTX* pCtx)
{
    BeginList(hDlg, IDC_NUP_COMBO);
    BOOL bPoster = CapOn(&CAPSBLOCK::Poster);
    for (const OPTROW146* p = GetNupOptionTable(pCtx, FALSE); p && p->hdr.szKeyword[0]; p++) {
        // Values 7 to 9 are the posters and need the Poster capability; the other rows are listed
        // regardless. An empty keyword ends the table, and a null table gives an empty list.
        if (p->hdr.dwValue >= 7 && p->hdr.dwValue <= 9 && !bPoster)
            continue;
        AddRow(hDlg, IDC_NUP_COMBO, p->szText, p);
    }
}

void FillCombinationCombo(HWND hDlg, PAGECTX* pCtx)
{
    BeginList(hDlg, IDC_COMBINATION_COMBO);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // The sheet's orientation decides which two of the rotated repeat modes are offered. The
    // filter only admits rows: their order and texts come from the model's own CombinationList.
    const char* const* ppFilter = IsSheetPortrait(pDev, FALSE) ? kCombinationPortrait : kCombinationLandscape;
    for (const OPTROW240* p = g_CapsBlock ? g_CapsBlock->CombinationList : NULL; p && p->hdr.szKeyword[0]; p++) {
        for (const char* const* k = ppFilter; *k; k++) {
            if (KeywordIs(&p->hdr, *k)) {
                AddRow(hDlg, IDC_COMBINATION_COMBO, p->szText, p);
                break;
            }
        }
    }
}

void FillDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx)
{
    BeginList(hDlg, IDC_DOUBLESIDES_COMBO);
    // The booklet row is dropped when the sheet is not the full one and the system version code is
    // 0. InitLayoutPage hides the booklet details button under the same condition, so the two must
    // change together.
    BOOL bNoBooklet = !IsFullUISheet(pCtx) && GetOSVersionCode() == 0;
    for (const OPTTBLREC* p = g_OptDoubleSides; p->hdr.szKeyword[0]; p++) {
        if (bNoBooklet && lstrcmpiA(p->hdr.szKeyword, "Booklet") == 0)
            continue;
        AddRow(hDlg, IDC_DOUBLESIDES_COMBO, p->szText, p);
    }
}

void FillBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx)
{
    BeginList(hDlg, IDC_BINDINGEDGE_COMBO);
    const OPTTBLREC* pTable = g_OptBindingEdge_MFP;
    if (CapOn(&CAPSBLOCK::BindingEdge)) {
        int nLand = IsCtxSheetLandscape(pCtx);
        // A landscape answer other than 0 or 1 selects no table at all: the combo box is then
        // disabled and stays empty.
        pTable = nLand == 0 ? g_OptBindingEdge_PRN_Portrait : nLand == 1 ? g_OptBindingEdge_PRN_Landscape : NULL;
    }
    EnableDlgItem(hDlg, IDC_BINDINGEDGE_COMBO, pTable != NULL);
    for (const OPTTBLREC* p = pTable; p && p->hdr.szKeyword[0]; p++)
        AddRow(hDlg, IDC_BINDINGEDGE_COMBO, p->szText, p);
}

/***********************************************************************
 *  Selecting
 */
void SelectNupCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pDev)
        ComboSetCurSel(hDlg, IDC_NUP_COMBO, FindFirstValue(hDlg, IDC_NUP_COMBO, pDev->nNup));
}

void SelectCombinationCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pDev)
        ComboSetCurSel(hDlg, IDC_COMBINATION_COMBO, FindFirstValue(hDlg, IDC_COMBINATION_COMBO, pDev->nLayoutMode));
}

void SelectDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    int nSel = -1;
    int n = ComboGetCount(hDlg, IDC_DOUBLESIDES_COMBO);
    for (int i = 0; i < n; i++) {
        const OPTROWHDR* p = ItemRow(hDlg, IDC_DOUBLESIDES_COMBO, i);
        // Values outside 1 to 3 are not selectable here. The loop runs on after a match, so the
        // last matching row wins, unlike FindFirstValue.
        if (p && p->dwValue >= 1 && p->dwValue <= 3 && p->dwValue == pDev->nDuplex)
            nSel = i;
    }
    ComboSetCurSel(hDlg, IDC_DOUBLESIDES_COMBO, nSel);
}

void SelectBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    int i = FindFirstValue(hDlg, IDC_BINDINGEDGE_COMBO, pDev->nBinding);
    // When the stored edge is not in the list, the settings follow the list: the current row, or
    // the first one after a fresh fill, is selected and its value written to nBinding. With an
    // empty list ItemRow gets -1 and returns NULL, so nBinding stays as it is and nothing is
    // selected.
    if (i < 0) {
        int nCur = ComboGetCurSel(hDlg, IDC_BINDINGEDGE_COMBO);
        if (nCur < 0 && ComboGetCount(hDlg, IDC_BINDINGEDGE_COMBO) > 0)
            nCur = 0;
        const OPTROWHDR* p = ItemRow(hDlg, IDC_BINDINGEDGE_COMBO, nCur);
        if (p) {
            pDev->nBinding = (BYTE)p->dwValue;
            i = nCur;
        }
    }
    ComboSetCurSel(hDlg, IDC_BINDINGEDGE_COMBO, i);
}

/***********************************************************************
 *  Pictures
 */
int GetNupPictureIndex(BYTE nNup, BOOL bPortrait, BOOL bPosterAvailable)
{
    int nBase;
    // Pictures lie in pairs, portrait first, so value 3 gives 6 in portrait and 7 in landscape.
    // Posters start at 22 when available and at 16 when not: value 8 in portrait gives 24 or 18.
    // Value 6 and values above 9 fall back to picture 0.
    if (nNup <= 5)
        nBase = nNup * 2;
    else if (nNup >= 7 && nNup <= 9)
        nBase = (bPosterAvailable ? 22 : 16) + (nNup - 7) * 2;
    else
        return 0;
    return nBase + (bPortrait ? 0 : 1);
}

static int DoubleSidesPictureIndex(DWORD dwValue)
{
    switch (dwValue) {
    case 2: return 1;
    // Value 3 has two pictures, chosen by the present state of the booklet row.
    case 3: return IsBookletRowUnmarked() ? 2 : 3;
    default: return 0;
    }
}

static void CombinationPicture(DWORD dwValue, BOOL bPortrait, int* pnImage, int* pnMask)
{
    // Columns are image and mask for portrait, then image and mask for landscape. Value 1 on a
    // landscape sheet gives 967 and 968. From value 2 on, both orientations share their pictures.
    static const int kPairs[6][4] = {
        {965, 966, 963, 964}, {973, 974, 967, 968}, {969, 970, 969, 970},
        {971, 972, 971, 972}, {978, 977, 978, 977}, {975, 976, 975, 976},
    };
    if (dwValue > 5) {
        *pnImage = 178;
        *pnMask = 180;
        return;
    }
    *pnImage = kPairs[dwValue][bPortrait ? 0 : 2];
    *pnMask = kPairs[dwValue][bPortrait ? 1 : 3];
}

static int BindingEdgePictureIndex(BYTE byCode, BOOL bPortrait)
{
    switch (byCode) {
    case 0: return 0;
    case 1: return 1;
    case 6: return 2;
    case 7: return 3;
    case 2: return 4;
    case 3: return 5;
    case 4: return 6;
    case 5: return 7;
    // Codes 15 to 17 depend on the sheet: 17 shows picture 2 in portrait and 4 in landscape.
    case 15: return bPortrait ? 0 : 6;
    case 16: return bPortrait ? 1 : 7;
    case 17: return bPortrait ? 2 : 4;
    default: return 0;
    }
}

// The steps every drawer shares around its picture and text.
static BOOL BeginItem(const DRAWITEMSTRUCT* pItem)
{
    // Item -1 means an empty list or no selection, where the focus rectangle is the only thing to
    // draw.
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return FALSE;
    }
    // A pure focus change skips background and picture; EndItem then draws just the rectangle.
    if (!(pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)))
        return FALSE;
    FillItemBackground(pItem, 0);
    return pItem->itemData != 0 && pItem->itemData != (ULONG_PTR)CB_ERR;
}

static void EndItem(const DRAWITEMSTRUCT* pItem)
{
    // BeginItem has already drawn the rectangle for item -1, so it is not drawn a second time.
    if ((int)pItem->itemID == -1)
        return;
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

static OEMDEV* ItemDev(HWND hDlg) { return GetCtxOEMDev(GetPageCtxFromWnd(hDlg)); }

void DrawNupItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if (BeginItem(pItem)) {
        const OPTROW146* pRow = (const OPTROW146*)pItem->itemData;
        OEMDEV* pDev = ItemDev(hDlg);
        // Without settings the portrait picture is used. This test reads nOrientation directly,
        // while the other three drawers ask IsSheetPortrait.
        BOOL bPortrait = !pDev || pDev->nOrientation == 1;
        int nIndex = GetNupPictureIndex((BYTE)pRow->hdr.dwValue, bPortrait, !IsPosterRowUnmarked());
        DrawItemBitmap32Text(pItem, 6050, 6051, nIndex, pRow->szText);
    }
    EndItem(pItem);
}

void DrawCombinationItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if (BeginItem(pItem)) {
        const OPTROW240* pRow = (const OPTROW240*)pItem->itemData;
        int nImage, nMask;
        CombinationPicture(pRow->hdr.dwValue, IsSheetPortrait(ItemDev(hDlg), FALSE), &nImage, &nMask);
        DrawItemBitmap32Text(pItem, nImage, nMask, 0, pRow->szText);
    }
    EndItem(pItem);
}

void DrawDoubleSidesItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if (BeginItem(pItem)) {
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        BOOL bPortrait = IsSheetPortrait(ItemDev(hDlg), FALSE);
        DrawItemBitmap32Text(pItem, bPortrait ? 451 : 449, bPortrait ? 452 : 450,
                             DoubleSidesPictureIndex(pRow->hdr.dwValue), pRow->szText);
    }
    EndItem(pItem);
}

void DrawBindingEdgeItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return;
    if (BeginItem(pItem)) {
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        OEMDEV* pDev = ItemDev(hDlg);
        BOOL bSimplex = !pDev || pDev->nDuplex == 1;
        BYTE byCode = (BYTE)pRow->hdr.dwValue;
        // Code 14 has no picture of its own. It is replaced by the edge that GetAutoBindingEdge
        // works out for the output paper and print orientation, so the picture shows the resulting
        // edge while the text stays that of the row. Without settings or capabilities it falls
        // through to picture 0.
        if (byCode == 14 && pDev && g_CapsBlock) {
            SHORT nPaper = (SHORT)GetOutPaperId(g_CapsBlock, (WORD)pDev->nPaperSize, (WORD)pDev->nOutPaperSize);
            byCode = GetAutoBindingEdge(g_CapsBlock, nPaper,
                                        GetPrintOrientation(g_CapsBlock, pDev->nOrientation, pDev), pDev);
        }
        int nIndex = BindingEdgePictureIndex(byCode, IsSheetPortrait(pDev, FALSE));
        // One-sided and two-sided printing use separate icon sets with the same index order. A
        // marked row also gets the extra picture pair 779 and 780; zeros stand for none.
        DrawItemIcon32Text(pItem, bSimplex ? 6069 : 6071, bSimplex ? 6070 : 6072, nIndex, pRow->szText,
                           pRow->hdr.dwMarkFlag ? 779 : 0, pRow->hdr.dwMarkFlag ? 780 : 0);
    }
    EndItem(pItem);
}
