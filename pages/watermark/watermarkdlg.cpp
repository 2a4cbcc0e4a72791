// The watermark edit dialog: the sheet's public and private watermarks in
// one list, in the order they are offered, each editable (title, text,
// font, size, style, angle, colour, frame, position, switches) with a live
// preview. The dialog edits its own copies; the devmode's WmkInfo and
// wWmkListPos are the working record and position of the selected one. OK
// rebuilds the sheet's three lists from the dialog's list; Cancel puts the
// whole private devmode back.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/watermarkdlg.h"
#include "pages/common/fontnamelist.h"
#include "pages/common/pagedeps.h"

#include <initializer_list>
#include <new>
#include <stddef.h>
#include <string.h>

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/inplacelists.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "lists/sheetlists.h"
#include "resources/templates/ctlids.h"

namespace {

constexpr DWORD WMDLG_ID = 111;
constexpr DWORD WMDLG_HELP_TOPIC = 5000;
// The message is posted, not sent, so the list box finishes its own click or paint before
// OnSelectionChange commits the old item and loads the new one.
constexpr UINT WM_WMDLG_SELCHANGE = WM_USER + 512;
// These are the two values the PDSF_OVERLAY_MASK bits of the page's state flags take here.
// IsSharedChoice compares the whole masked value with SHARE_PUBLIC, so any other value counts as
// private.
constexpr DWORD SHARE_PUBLIC = 0x20, SHARE_PRIVATE = 0x40;
constexpr DWORD MAX_PUBLIC = SHEET_PUBLIC_WMARKS, MAX_PRIVATE = SHEET_PRIVATE_WMARKS;
constexpr int TITLE_READ = 62;       // at most 61 characters are read from the title edit
constexpr int TEXT_READ = 62;        // and from the text edit
// One unit of each stored field stays free for the terminator. CopyField takes these limits, so a
// text it writes into a record can be read as a normal string.
constexpr int TITLE_KEEP = WM_TITLE_LEN - 1;
constexpr int TEXT_KEEP = WM_STR_LEN - 1;
constexpr int FACE_KEEP = WM_FACE_LEN - 1;
constexpr int LIST_PICTURE = 482, LIST_PICTURE_MASK = 483;
// The custom colour item carries this value while the record has no colour of its own with a
// non-zero high byte. DrawColorItem draws no swatch for it.
constexpr COLORREF NO_PICKED_COLOR = 0xFFFFFFFF;

#pragma pack(push, 1)
// One item of the list: which list the watermark belongs to and its copy.
// The constraint checker reads the list's item data in this layout.
struct WMEDITITEM {
    // A full DWORD keeps the record at offset 4 in the packed layout. It is non-zero for the
    // public list, and the code writes it as 0 or 1.
    DWORD bPublic;
    // For the selected item this copy lags behind: edits go to the devmode's WmkInfo first and
    // arrive here only through CommitWMarkSel.
    WMINFO rec;
};
#pragma pack(pop)
// These two checks stop the build if a change of WMINFO or of the packing moves the record,
// because the item data is read elsewhere by raw layout.
static_assert(sizeof(WMEDITITEM) == 4 + WMINFO_SIZE, "WMEDITITEM");
static_assert(offsetof(WMEDITITEM, rec) == 4, "WMEDITITEM.rec");

// What one open dialog keeps beside the page context.
struct WMDLGSTATE {
    HWND hToolWnd;              // the constraint checks' tooltip window
    HWND hInfoTip[2];           // tips of the information icons 1439 and 1440
    // Made by AllocWmkPreviewInfo in WMDlgInit and owned by the dialog, which gives it back with
    // LocalFree in WMDlgDestroy.
    WMPREVIEWINFO* pPreview;
    // Made on the first FillFontCombo with new, so WMDlgDestroy ends it with delete and not with
    // LocalFree.
    FontNameList* pFonts;
    BOOL bAdmin;                // may write the printer's public list
    // A counter rather than a switch, so loads can nest. While it is above zero OnFieldChange
    // ignores the EN_CHANGE messages that the dialog's own writes to the edits cause.
    int nLoading;               // controls are being loaded from the record
    int nCustomColorItem;       // the colour combo's "custom colour" item, or -1
    COLORREF crCustColors[16];  // used when the sheet has no page data
};
// The state hangs on the window under this property. It is missing before WMDlgInit sets it and
// after WMDlgDestroy removes it, so State returns NULL for messages outside that span and the
// handlers must test for it.
const WCHAR kStateProp[] = L"ZQ8170.WatermarkDlg";

// While this is NULL, RunColorDialog uses the system's ChooseColorW. It is one static for the
// whole module, so a function set here serves each open watermark dialog.
PFN_WMCHOOSECOLOR s_pfnChooseColor;

// Pairs of control id and help topic, ended by the zero pair. WM_HELP and WM_CONTEXTMENU both hand
// over this table, so a control added to the dialog needs a pair here to get its own topic.
const HELPIDMAP kWMDlgHelpMap[] = {
    {1450, 5250}, {1681, 5250}, {1679, 5250}, {1680, 5250}, {1682, 5110}, {1677, 5110}, {1683, 5120},
    {1678, 5120}, {1602, 5260}, {1684, 5270}, {1693, HELPID_NONE}, {1439, 5190}, {1440, 5190}, {1697, 5190},
    {1696, 5190}, {1698, 5190}, {1699, 5190}, {1700, 5190}, {1701, 5190}, {1441, 5200}, {1442, 5210},
    {1443, 5210}, {1444, 5210}, {1445, 5210}, {1446, 5220}, {1447, 5220}, {1448, 5220}, {1449, 5220},
    {1342, 5230}, {1383, 5160}, {1344, 5160}, {1346, 5160}, {1384, 5160}, {1685, 5130}, {1350, 5130},
    {1686, 5150}, {1352, 5150}, {1687, 5170}, {1351, 5170}, {1688, 5140}, {1689, 5140}, {1349, 5140},
    {1690, 5140}, {1691, 5180}, {1692, 5180}, {1385, 5280}, {1451, 5280}, {1694, 5280}, {1675, 5280},
    {1695, 5280}, {1581, 5240}, {1056, 5030}, {1054, 5040}, {1234, 5050}, {1032, 9510}, {1069, HELPID_NONE},
    {0, 0},
};

// The controls the state refresh enables together when the selected
// watermark may be edited.
const int kEditControls[] = {1677, 1678, 1350, 1352, 1351, 1675, 1689, 1349, 1344, 1346,
                             1692, 1696, 1697, 1443, 1444, 1447, 1448, 1342};
// WMDlgInit hides these once and nothing in the dialog shows them again. Control 1675 is also in
// kEditControls, so the refresh still switches its enabled state while it is hidden.
const int kDensityControls[] = {1385, 1451, 1694, 1695, 1675};

WMDLGSTATE* State(HWND hDlg) { return (WMDLGSTATE*)GetPropW(hDlg, kStateProp); }
HWND ToolWnd(HWND hDlg) { WMDLGSTATE* s = State(hDlg); return s ? s->hToolWnd : NULL; }

/***********************************************************************
 *  Small helpers: bounded texts, the sharing choice, the list's items
 */
// A text of at most cchKeep characters from a field of cchField units that
// may lack its terminator, into a zeroed field of the same width.
void CopyField(WCHAR* pszOut, int cchOut, const WCHAR* pszIn, int cchKeep)
{
    // The whole field is cleared, not only ended, so that equal texts also have equal bytes.
    // LoadWMarkSel compares whole records with memcmp.
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    int n = 0;
    // Both limits are tested before the unit is read, so a source without a terminator is never
    // read past cchKeep. With cchKeep 3 and an output of 4 units, "ABCDE" becomes "ABC" and a
    // zero.
    while (n < cchKeep && n < cchOut - 1 && pszIn[n])
        n++;
    CopyMemory(pszOut, pszIn, n * sizeof(WCHAR));
}

// Two results of DoConstraints count as a refusal here. The callers answer by putting the earlier
// value or position back.
BOOL IsRefused(DWORD r) { return r == 100 || r == 101; }

BOOL IsSharedChoice(const PAGECTX* pCtx)
{
    // Without page data the answer is FALSE, so the dialog then treats the selected watermark as
    // private.
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData && (pData->dwStateFlags & PDSF_OVERLAY_MASK) == SHARE_PUBLIC;
}

void SetSharedChoice(const PAGECTX* pCtx, BOOL bPublic)
{
    // Only the masked bits are replaced; the other state flags of the page keep their values.
    if (PAGEDATA* pData = GetCtxPageData(pCtx))
        pData->dwStateFlags = (pData->dwStateFlags & ~PDSF_OVERLAY_MASK) | (bPublic ? SHARE_PUBLIC : SHARE_PRIVATE);
}

int ItemCount(HWND hDlg) { return ListGetCount(hDlg, IDC_WMD_LIST); }

WMEDITITEM* Item(HWND hDlg, int i)
{
    // The index is checked against the list as it is now. NULL comes back for a position outside
    // it and also for an item whose record could not be allocated, so a caller must test the
    // result even inside a loop over the count.
    if (i < 0 || i >= ItemCount(hDlg))
        return NULL;
    LRESULT l = ListGetItemData(hDlg, IDC_WMD_LIST, i);
    return l && l != LB_ERR ? (WMEDITITEM*)l : NULL;
}

// The item's text (its title as the list shows it), cut to cch - 1.
void ItemText(HWND hDlg, int i, WCHAR* pszOut, int cch)
{
    // The list box copies a text without asking for the buffer's size, so the length is fetched
    // first. A text that fits with its terminator is read directly. A longer one goes through a
    // temporary buffer: with cch 32, a title of 40 characters is read into 41 units and lstrcpynW
    // keeps 31 and a zero.
    pszOut[0] = 0;
    LRESULT n = SendDlgItemMessageW(hDlg, IDC_WMD_LIST, LB_GETTEXTLEN, i, 0);
    if (n == LB_ERR || n < 0)
        return;
    if (n < cch) {
        ListGetText(hDlg, IDC_WMD_LIST, i, pszOut);
        return;
    }
    WCHAR* pBuf = (WCHAR*)LocalAlloc(LPTR, (n + 1) * sizeof(WCHAR));
    if (!pBuf)
        return;
    ListGetText(hDlg, IDC_WMD_LIST, i, pBuf);
    lstrcpynW(pszOut, pBuf, cch);
    LocalFree(pBuf);
}

void CountItems(HWND hDlg, DWORD* pnPublic, DWORD* pnPrivate)
{
    *pnPublic = *pnPrivate = 0;
    // An item without a record is counted in neither total, so the two sums can be lower than the
    // number of items.
    for (int i = 0, n = ItemCount(hDlg); i < n; i++)
        if (const WMEDITITEM* p = Item(hDlg, i))
            (p->bPublic ? *pnPublic : *pnPrivate) += 1;
}

// A whole edit text as a signed decimal number.
BOOL ReadNumber(HWND hDlg, int nId, LONG* pnValue)
{
    WCHAR sz[16] = {0};
    // A text of 16 or more characters is refused outright. GetDlgItemTextW would cut it to 15, and
    // the cut text could pass as a number the user did not type.
    if (GetWindowTextLengthW(GetDlgItem(hDlg, nId)) >= (int)ARRAYSIZE(sz))
        return FALSE;
    GetDlgItemTextW(hDlg, nId, sz, ARRAYSIZE(sz));
    const WCHAR* p = sz;
    BOOL bMinus = *p == L'-';
    if (bMinus)
        p++;
    // An empty field and a lone minus sign end here, so a half-typed negative number is not taken
    // as zero.
    if (!*p)
        return FALSE;
    LONG n = 0;
    for (; *p; p++) {
        // The size test comes before the next digit is added. The largest value that can still
        // grow is 100000, which gives at most 1000009, so the LONG cannot overflow.
        if (*p < L'0' || *p > L'9' || n > 100000)
            return FALSE;
        n = n * 10 + (*p - L'0');
    }
    *pnValue = bMinus ? -n : n;
    return TRUE;
}

BOOL ReadNumberIn(HWND hDlg, int nId, LONG nMin, LONG nMax, LONG* pnValue)
{
    LONG n;
    // The result is written only when the number is valid and in range, so on FALSE the caller's
    // variable keeps what it had.
    if (!ReadNumber(hDlg, nId, &n) || n < nMin || n > nMax)
        return FALSE;
    *pnValue = n;
    return TRUE;
}

// The value of the selected row of an option combo, FALSE when none is.
BOOL SelectedRowValue(HWND hDlg, int nId, DWORD* pdwValue)
{
    // The item data points into a static option table and is not owned by the combo. Zero and
    // CB_ERR are both excluded before the pointer is used.
    int i = ComboGetCurSel(hDlg, nId);
    LRESULT r = i >= 0 ? ComboGetItemData(hDlg, nId, i) : 0;
    if (!r || r == CB_ERR)
        return FALSE;
    *pdwValue = ((const OPTROWHDR*)r)->dwValue;
    return TRUE;
}

void SelectRowByValue(HWND hDlg, int nId, DWORD dwValue)
{
    // With no matching row the selection is cleared. ValidateWMarkFields then stops at this combo,
    // so a record with an unknown value is not committed until the user chooses a row. Of several
    // equal values the first row wins.
    int nSel = -1;
    for (int i = 0, n = ComboGetCount(hDlg, nId); i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == dwValue)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

void FillOptionCombo(HWND hDlg, int nId, const OPTTBLREC* pRows)
{
    ComboResetContent(hDlg, nId);
    // A row with an empty keyword ends the table. Each item keeps a pointer to its row's header,
    // so the table must stay in place as long as the combo is in use.
    for (const OPTTBLREC* p = pRows; p && p->hdr.szKeyword[0]; p++) {
        int i = ComboAddString(hDlg, nId, 0, p->szText);
        if (i >= 0)
            ComboSetItemData(hDlg, nId, i, (LPARAM)&p->hdr);
    }
}

// The sheet is told its page changed. A modal dialog over a page is owned
// by the sheet itself, the page's top-level window.
void NotifySheetChanged(HWND hDlg, OEMDEV* pDev)
{
    // PSM_CHANGED needs both the sheet and its current page window. An owner that returns no tab
    // control is not taken as the sheet, and its parent is tried instead. If no page is found,
    // only the MarkEasySetUntitled step is done.
    HWND hSheet = GetWindow(hDlg, GW_OWNER);
    if (hSheet && !SendMessageW(hSheet, PSM_GETTABCONTROL, 0, 0))
        hSheet = GetParent(hSheet);
    HWND hPage = hSheet ? (HWND)SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0) : NULL;
    if (hPage)
        SendMessageW(hSheet, PSM_CHANGED, (WPARAM)hPage, 0);
    MarkEasySetUntitled(hDlg, pDev);
}

// The custom colours of the colour dialog, kept for the sheet (white until
// the user picks one).
COLORREF* CustomColours(HWND hDlg, const PAGECTX* pCtx)
{
    // Colours kept in the page data survive the closing of this dialog and are offered at the next
    // opening. Without page data the sixteen colours of the dialog state are used and are lost
    // with it.
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData) {
        WMDLGSTATE* s = State(hDlg);
        return s ? s->crCustColors : NULL;
    }
    if (!pData->bCustColorsSet) {
        for (COLORREF& c : pData->crCustColors)
            c = RGB(255, 255, 255);
        pData->bCustColorsSet = 1;
    }
    return pData->crCustColors;
}

/***********************************************************************
 *  FindPageWMark
 *
 * The record of that title in the sheet's public (bPublic non-zero) or
 * private list, exact comparison; NULL when absent.
 */
const WMINFO* FindPageWMark(const PAGECTX* pCtx, DWORD bPublic, const WCHAR* pszTitle)
{
    const PRESETCTXLISTS* L = GetCtxPresetLists(pCtx);
    if (!L || !pszTitle)
        return NULL;
    const WMINFO* pList = bPublic ? L->pPublicWMarks : L->pPrivateWMarks;
    DWORD n = bPublic ? L->nPublicWMarks : L->nPrivateWMarks;
    // The stored count is also held against the array's capacity, so a count that is too large
    // does not lead past the last row.
    DWORD nCap = bPublic ? MAX_PUBLIC : MAX_PRIVATE;
    for (DWORD i = 0; pList && i < n && i < nCap; i++) {
        WCHAR szTitle[WM_TITLE_LEN];
        // The stored title is cut and ended the same way as the names in AddWMarkItems, so both
        // sides of the comparison have the same form. The returned pointer leads into the sheet's
        // list and must not be kept across EnsureRows, which clears or replaces that array.
        CopyField(szTitle, WM_TITLE_LEN, pList[i].szWmkTitle, TITLE_KEEP);
        if (lstrcmpW(szTitle, pszTitle) == 0)
            return &pList[i];
    }
    return NULL;
}

/***********************************************************************
 *  Preview
 */
void SetPreviewPaper(WMDLGSTATE* s, const OEMDEV* pDev)
{
    SIZE siz = {2100, 2970};
    RECT rcMargins;
    if (!GetPaperSizeAndMargins(NULL, pDev, NULL, (DWORD)(WORD)pDev->nPaperSize, FALSE, &siz, &rcMargins) ||
        siz.cx <= 0 || siz.cy <= 0) {
        // The default size is set again because the call may have changed siz before it failed or
        // returned a size of zero.
        siz.cx = 2100;
        siz.cy = 2970;
    }
    SetWmkPreviewPaper(s->pPreview, !IsPrintLandscape(pDev), siz.cx, siz.cy);
}

void RepaintPreview(HWND hDlg)
{
    InvalidateRect(GetDlgItem(hDlg, IDC_WMD_PREVIEW), NULL, FALSE);
}

void ReloadPreview(HWND hDlg, const OEMDEV* pDev)
{
    if (WMDLGSTATE* s = State(hDlg))
        SetWmkPreviewFromInfo(s->pPreview, &pDev->WmkInfo);
    RepaintPreview(hDlg);
}

/***********************************************************************
 *  Colour combo
 */
const OPTTBLREC* ColorRowOf(COLORREF cr)
{
    const OPTTBLREC* pCustom = NULL;
    for (const OPTTBLREC* p = g_OptWM_Color; p->hdr.szKeyword[0]; p++) {
        if (p->hdr.dwValue == cr)
            return p;
        // A row whose value has a non-zero high byte stands for the custom colour. It is
        // remembered and returned when no row matches exactly, so a picked colour such as
        // 0xFF123456 that no row holds is drawn with that row's text.
        if (p->hdr.dwValue & 0xFF000000)
            pCustom = p;
    }
    return pCustom;
}

void FillColorCombo(HWND hDlg, const WMINFO* pInfo)
{
    WMDLGSTATE* s = State(hDlg);
    ComboResetContent(hDlg, IDC_WMD_COLOR_COMBO);
    // The index is cleared before the rows are added, so a table without a custom row leaves -1
    // and not the position from an earlier fill.
    if (s)
        s->nCustomColorItem = -1;
    for (const OPTTBLREC* p = g_OptWM_Color; p->hdr.szKeyword[0]; p++) {
        int i = ComboAddString(hDlg, IDC_WMD_COLOR_COMBO, 0, p->szText);
        if (i < 0)
            continue;
        COLORREF cr = p->hdr.dwValue;
        if (cr & 0xFF000000) {
            // The custom item starts with the record's colour if that has the high-byte mark,
            // otherwise with the value for no picked colour. Its index is stored because its item
            // data changes later and can no longer identify it.
            cr = (pInfo->crColor & 0xFF000000) ? pInfo->crColor : NO_PICKED_COLOR;
            if (s)
                s->nCustomColorItem = i;
        }
        ComboSetItemData(hDlg, IDC_WMD_COLOR_COMBO, i, (LPARAM)cr);
    }
}

// The first item whose colour is cr; else the custom item takes cr.
void SelectColorItem(HWND hDlg, COLORREF cr)
{
    int n = ComboGetCount(hDlg, IDC_WMD_COLOR_COMBO);
    // The custom item is the fallback for any colour no other item carries, including one without
    // the high-byte mark. Selecting such a colour therefore overwrites the colour the custom item
    // held. Without a custom item c is -1 and the selection is cleared.
    for (int i = 0; i < n; i++)
        if ((COLORREF)ComboGetItemData(hDlg, IDC_WMD_COLOR_COMBO, i) == cr) {
            ComboSetCurSel(hDlg, IDC_WMD_COLOR_COMBO, i);
            return;
        }
    WMDLGSTATE* s = State(hDlg);
    int c = s ? s->nCustomColorItem : -1;
    if (c >= 0)
        ComboSetItemData(hDlg, IDC_WMD_COLOR_COMBO, c, (LPARAM)cr);
    ComboSetCurSel(hDlg, IDC_WMD_COLOR_COMBO, c);
}

void DrawColorItem(const DRAWITEMSTRUCT* pItem)
{
    // An owner-drawn combo can ask for an item of -1 when nothing is selected. The cast makes that
    // negative, and there is nothing to draw.
    if ((int)pItem->itemID < 0)
        return;
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        COLORREF cr = (COLORREF)pItem->itemData;
        const OPTTBLREC* pRow = ColorRowOf(cr);
        HDC hdc = pItem->hDC;
        RECT rc = pItem->rcItem;
        // The swatch is a square two pixels inside the item. In an item 16 high, h is 12, the
        // square runs from left + 2 to left + 14 and the text starts at left + 18.
        int h = rc.bottom - rc.top - 4;
        int x = rc.left + 2;
        if (cr != NO_PICKED_COLOR && h > 0) {
            // The mark in the high byte is removed, because GDI would read it as part of the
            // colour's type and not as plain RGB.
            HBRUSH hBrush = CreateSolidBrush(cr & 0xFFFFFF);
            RECT rcSwatch = {x, rc.top + 2, x + h, rc.top + 2 + h};
            if (hBrush) {
                FillRect(hdc, &rcSwatch, hBrush);
                DeleteObject(hBrush);
            }
            FrameRect(hdc, &rcSwatch, (HBRUSH)GetStockObject(GRAY_BRUSH));
        }
        rc.left = x + (h > 0 ? h : 0) + 4;
        int nColor = (pItem->itemState & ODS_DISABLED)   ? COLOR_GRAYTEXT
                     : (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT
                                                         : COLOR_WINDOWTEXT;
        COLORREF crOld = SetTextColor(hdc, GetSysColor(nColor));
        int nOldMode = SetBkMode(hdc, TRANSPARENT);
        if (pRow)
            DrawTextW(hdc, pRow->szText, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetBkMode(hdc, nOldMode);
        SetTextColor(hdc, crOld);
    }
    if ((pItem->itemAction & ODA_FOCUS) || (pItem->itemState & ODS_FOCUS))
        DrawItemFocusRect(pItem, 0);
}

BOOL RunColorDialog(HWND hDlg, const PAGECTX* pCtx, COLORREF* pcr)
{
    CHOOSECOLORW cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = hDlg;
    // The system dialog gets plain RGB. If the item still holds the value for no picked colour,
    // the mask turns it into white as the starting colour.
    cc.rgbResult = *pcr & 0xFFFFFF;
    cc.lpCustColors = CustomColours(hDlg, pCtx);
    cc.Flags = CC_RGBINIT;
    if (!cc.lpCustColors)
        return FALSE;
    BOOL bOk = s_pfnChooseColor ? s_pfnChooseColor(&cc) : ChooseColorW(&cc);
    // The high byte marks the result as picked by the user: red 0x0000FF becomes 0xFF0000FF. That
    // keeps it apart from a table row with the same RGB, so it goes to the custom item. After a
    // cancel the caller's colour is unchanged.
    if (bOk)
        *pcr = 0xFF000000 | (cc.rgbResult & 0xFFFFFF);
    return bOk;
}

/***********************************************************************
 *  Font combo
 */
int CALLBACK AddTrueTypeFace(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    const ENUMLOGFONTEXW* pEnum = (const ENUMLOGFONTEXW*)pLogFont;
    WCHAR c = pEnum->elfFullName[0];
    // Only TrueType fonts that are not device fonts are taken. Names with a leading @ are the
    // variants Windows lists for vertical writing; names starting with & or $ are left out too.
    if ((dwType & TRUETYPE_FONTTYPE) && !(dwType & DEVICE_FONTTYPE) && c != L'@' && c != L'&' && c != L'$')
        ((FontNameList*)lParam)->FontNameListAdd(pEnum->elfFullName, pLogFont);
    return 1;
}

void FillFontCombo(HWND hDlg, WMDLGSTATE* s)
{
    ComboResetContent(hDlg, IDC_WMD_FONT_COMBO);
    // The enumeration runs once per dialog and its result stays in the state, so a later fill
    // would reuse it. If the list cannot be allocated, the combo just stays empty and SelectFace
    // can still add the record's own face.
    if (!s->pFonts) {
        s->pFonts = new (std::nothrow) FontNameList;
        HDC hdc = s->pFonts ? GetDC(hDlg) : NULL;
        if (hdc) {
            LOGFONTW lf = {};
            // With this character set and an empty face name, Windows reports fonts once for each
            // character set they support. The exact search below keeps repeated names out of the
            // combo; it does not distinguish upper and lower case.
            lf.lfCharSet = DEFAULT_CHARSET;
            EnumFontFamiliesExW(hdc, &lf, AddTrueTypeFace, (LPARAM)s->pFonts, 0);
            ReleaseDC(hDlg, hdc);
        }
    }
    for (const FONTNAMENODE* p = s->pFonts ? s->pFonts->Head() : NULL; p; p = p->pNext) {
        WCHAR szFace[WM_FACE_LEN];
        CopyField(szFace, WM_FACE_LEN, p->lf.lfFaceName, FACE_KEEP);
        if (szFace[0] && SendDlgItemMessageW(hDlg, IDC_WMD_FONT_COMBO, CB_FINDSTRINGEXACT, (WPARAM)-1,
                                             (LPARAM)szFace) == CB_ERR)
            ComboAddString(hDlg, IDC_WMD_FONT_COMBO, 0, szFace);
    }
}

// The record's face; one this system lacks is offered too, so that the
// watermark that names it can be kept as it is.
void SelectFace(HWND hDlg, const WCHAR* pszFace)
{
    // A record without a face clears the selection, and ValidateWMarkFields then asks for one by
    // moving the focus to this combo.
    if (!pszFace[0]) {
        ComboSetCurSel(hDlg, IDC_WMD_FONT_COMBO, -1);
        return;
    }
    LRESULT i = SendDlgItemMessageW(hDlg, IDC_WMD_FONT_COMBO, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)pszFace);
    if (i == CB_ERR)
        i = ComboAddString(hDlg, IDC_WMD_FONT_COMBO, 0, pszFace);
    ComboSetCurSel(hDlg, IDC_WMD_FONT_COMBO, (int)i);
}

BOOL SelectedFace(HWND hDlg, WCHAR* pszFace)
{
    int i = ComboGetCurSel(hDlg, IDC_WMD_FONT_COMBO);
    LRESULT n = i >= 0 ? SendDlgItemMessageW(hDlg, IDC_WMD_FONT_COMBO, CB_GETLBTEXTLEN, i, 0) : CB_ERR;
    // The combo copies its text without a size limit, so the length is checked against the buffer.
    // LF_FACESIZE is 32, which makes 34 units: 33 characters pass and 34 are refused.
    if (n == CB_ERR || n < 0 || n >= LF_FACESIZE + 2)
        return FALSE;
    WCHAR sz[LF_FACESIZE + 2] = {0};
    ComboGetLBText(hDlg, IDC_WMD_FONT_COMBO, i, sz);
    CopyField(pszFace, WM_FACE_LEN, sz, FACE_KEEP);
    return pszFace[0] != 0;
}

/***********************************************************************
 *  Loading the controls from the working record
 */
void SetNumber(HWND hDlg, int nEdit, int nSpin, LONG n)
{
    // The edit is written last, so its text comes from here even if the up-down also writes to its
    // buddy. Either write can raise EN_CHANGE, so callers raise nLoading around this call.
    SendDlgItemMessageW(hDlg, nSpin, UDM_SETPOS32, 0, (LPARAM)n);
    SetDlgItemInt(hDlg, nEdit, (UINT)n, TRUE);
}

void LoadWMarkControls(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    // Setting an edit's text sends EN_CHANGE at once. Without the raised counter each field loaded
    // here would run OnFieldChange, which would write half-loaded values into the record and could
    // replace the list item while the title is set.
    WMDLGSTATE* s = State(hDlg);
    if (s)
        s->nLoading++;
    const WMINFO& w = pDev->WmkInfo;
    WCHAR sz[WM_STR_LEN];
    CopyField(sz, WM_STR_LEN, w.szWmkTitle, TITLE_KEEP);
    SetDlgItemTextW(hDlg, IDC_WMD_TITLE_EDIT, sz);
    CopyField(sz, WM_STR_LEN, w.szWmkStr, TEXT_KEEP);
    SetDlgItemTextW(hDlg, IDC_WMD_TEXT_EDIT, sz);
    CopyField(sz, WM_STR_LEN, w.szFontName, FACE_KEEP);
    SelectFace(hDlg, sz);
    SetNumber(hDlg, IDC_WMD_SIZE_EDIT, IDC_WMD_SIZE_SPIN, w.wSize);
    // The style is widened with its sign before it is compared with the DWORD row values, so a
    // style of -1 looks for 0xFFFFFFFF.
    SelectRowByValue(hDlg, IDC_WMD_STYLE_COMBO, (DWORD)(LONG)w.nStyle);
    SetNumber(hDlg, IDC_WMD_ANGLE_EDIT, IDC_WMD_ANGLE_SPIN, w.nAngle);
    SelectColorItem(hDlg, w.crColor);
    SelectRowByValue(hDlg, IDC_WMD_BOX_COMBO, w.wFrame);
    SetNumber(hDlg, IDC_WMD_X_EDIT, IDC_WMD_X_SPIN, w.ptWmkPos.x);
    TrackSetPos(hDlg, IDC_WMD_TRACK_X, w.ptWmkPos.x);
    SetNumber(hDlg, IDC_WMD_Y_EDIT, IDC_WMD_Y_SPIN, w.ptWmkPos.y);
    // A vertical trackbar has its minimum at the top, while a larger y is meant to be higher. The
    // sign is turned for that: y = 40 puts the thumb at -40, above the middle.
    TrackSetPos(hDlg, IDC_WMD_TRACK_Y, -w.ptWmkPos.y);
    // This box shows the page's sharing choice, not a field of the record. SetSharedChoice must
    // therefore have run for the item before its controls are loaded.
    ButtonSetCheck(hDlg, IDC_WMD_SHARING, IsSharedChoice(pCtx) ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_WMD_TRANSPARENT, w.bBkGrnd ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_WMD_FIRSTPAGE, w.bFstPg ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_WMD_REPEAT, w.bMultiStamp ? BST_CHECKED : BST_UNCHECKED);
    if (s)
        s->nLoading--;
}

/***********************************************************************
 *  WMDlgRefresh
 *
 * Control states from the sharing choice, the counts and the user's rights.
 */
void SetItemEnabled(HWND hDlg, int nId, BOOL bEnable)
{
    HWND h = GetDlgItem(hDlg, nId);
    if (!h)
        return;
    // A disabled window must not keep the keyboard focus, or the keyboard would stop working in
    // the dialog. The Down button hands it to the previous control, the others to the next. The
    // message is posted, so it takes effect after the refresh has set the other states.
    if (!bEnable && GetFocus() == h)
        PostMessageW(hDlg, WM_NEXTDLGCTL, nId == IDC_WMD_DOWN ? 1 : 0, FALSE);
    EnableWindow(h, bEnable);
}

void WMDlgRefresh(HWND hDlg, const PAGECTX* pCtx, const OEMDEV* pDev)
{
    WMDLGSTATE* s = State(hDlg);
    BOOL bAdmin = s && s->bAdmin;
    DWORD nPub, nPriv;
    CountItems(hDlg, &nPub, &nPriv);
    int nItems = ItemCount(hDlg);
    BOOL bShared = IsSharedChoice(pCtx);
    // A public watermark with a key can be edited by an administrator but neither deleted nor made
    // private.
    BOOL bKeyed = bShared && pDev->WmkInfo.szKey[0];
    BOOL bAny = nItems > 0;
    // A private watermark may be edited by any user, a public one only with the right to write the
    // printer's public list.
    BOOL bEdit = bAny && (bShared ? bAdmin : TRUE);
    for (int id : kEditControls)
        SetItemEnabled(hDlg, id, bEdit);
    // The box moves a watermark to the other list, so that list must have room: a public item
    // needs nPriv below MAX_PRIVATE, a private one nPub below MAX_PUBLIC.
    SetItemEnabled(hDlg, IDC_WMD_SHARING,
                   bAny && bAdmin && (bShared ? (nPriv < MAX_PRIVATE && !bKeyed) : nPub < MAX_PUBLIC));
    SetItemEnabled(hDlg, IDC_WMD_ADD, bAdmin ? (nPub < MAX_PUBLIC || nPriv < MAX_PRIVATE) : nPriv < MAX_PRIVATE);
    SetItemEnabled(hDlg, IDC_WMD_DELETE, bAny && (bShared ? (bAdmin && !bKeyed) : TRUE));
    // Up needs an item before the position and Down one after it. With three items and position 2,
    // Up is enabled and Down is not, because 2 + 1 is not below 3.
    SetItemEnabled(hDlg, IDC_WMD_UP, pDev->wWmkListPos >= 1 && (int)pDev->wWmkListPos < nItems);
    SetItemEnabled(hDlg, IDC_WMD_DOWN, (int)pDev->wWmkListPos + 1 < nItems);
    for (int id : {IDC_WMD_TRANSPARENT, IDC_WMD_FIRSTPAGE, IDC_WMD_REPEAT, IDC_DEFAULT})
        SetItemEnabled(hDlg, id, bAny);
    // This pass has to come last because the lines above enable controls. Without the right to
    // change document settings only OK, Cancel and Help keep their state.
    if (!CanChangeDocSettings(pCtx))
        for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            int id = GetDlgCtrlID(h);
            if (id != IDOK && id != IDCANCEL && id != IDC_HELPBUTTON)
                SetItemEnabled(hDlg, id, FALSE);
        }
    g_WmkPublicCount = nPub;
    g_WmkPrivateCount = nPriv;
}

/***********************************************************************
 *  LoadWMarkSel
 *
 * The item at wWmkListPos becomes the working record and the selection.
 */
void LoadWMarkSel(HWND hDlg, const PAGECTX* pCtx, OEMDEV* pDev)
{
    int n = ItemCount(hDlg);
    if (n > 0) {
        // A stored position beyond the list, such as 5 with three items, falls back to the first
        // item. That alters the devmode, so the sheet is told.
        if (pDev->wWmkListPos >= n) {
            pDev->wWmkListPos = 0;
            NotifySheetChanged(hDlg, pDev);
        }
        // The item's copy replaces the working record, which drops edits not yet committed. The
        // controls are not reloaded here: after a failed commit the typed values stay on the
        // screen for correction, and the next ValidateWMarkFields reads them all again.
        if (const WMEDITITEM* p = Item(hDlg, pDev->wWmkListPos)) {
            if (memcmp(&p->rec, &pDev->WmkInfo, sizeof(WMINFO)) != 0)
                pDev->WmkInfo = p->rec;
            SetSharedChoice(pCtx, p->bPublic);
        }
        ListSetCurSel(hDlg, IDC_WMD_LIST, pDev->wWmkListPos);
    }
    WMDlgRefresh(hDlg, pCtx, pDev);
}

/***********************************************************************
 *  ValidateWMarkTitle / ValidateWMarkFields
 */
BOOL ValidateWMarkTitle(HWND hDlg, OEMDEV* pDev)
{
    WCHAR sz[TITLE_READ] = {0};
    GetDlgItemTextW(hDlg, IDC_WMD_TITLE_EDIT, sz, TITLE_READ);
    if (!sz[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 140, MB_ICONEXCLAMATION, 0, 0);
        return FALSE;
    }
    // Titles are unique as they are kept: compared at their stored length.
    WCHAR szKept[WM_TITLE_LEN];
    CopyField(szKept, WM_TITLE_LEN, sz, TITLE_KEEP);
    for (int i = 0, n = ItemCount(hDlg); i < n; i++) {
        // The item being edited is skipped because OnTitleChange has already put the typed title
        // into the list; it would otherwise be found as its own duplicate.
        if (i == (int)pDev->wWmkListPos)
            continue;
        WCHAR szOther[WM_TITLE_LEN];
        // The other title is cut to the same stored length, so two titles that differ only behind
        // the kept part count as equal. Upper and lower case differ: "Draft" and "DRAFT" may stand
        // side by side.
        ItemText(hDlg, i, szOther, WM_TITLE_LEN);
        if (lstrcmpW(szOther, szKept) == 0) {
            ShowMessageStrBoxText(hDlg, 1, 4, 180, MB_ICONEXCLAMATION, szKept, NULL);
            return FALSE;
        }
    }
    CopyField(pDev->WmkInfo.szWmkTitle, WM_TITLE_LEN, szKept, TITLE_KEEP);
    return TRUE;
}

BOOL FailAt(HWND hDlg, int nId)
{
    DlgSetFocusCtrl(hDlg, nId);
    return FALSE;
}

BOOL ValidateWMarkFields(HWND hDlg, const PAGECTX* pCtx, OEMDEV* pDev)
{
    // The fields go into the working record one by one, so a failure in the middle leaves the
    // earlier ones changed. Callers of CommitWMarkSel answer a failure with LoadWMarkSel, which
    // restores the record from its item.
    WMINFO& w = pDev->WmkInfo;
    if (!ValidateWMarkTitle(hDlg, pDev))
        return FailAt(hDlg, IDC_WMD_TITLE_EDIT);
    WCHAR sz[TEXT_READ] = {0};
    GetDlgItemTextW(hDlg, IDC_WMD_TEXT_EDIT, sz, TEXT_READ);
    CopyField(w.szWmkStr, WM_STR_LEN, sz, TEXT_KEEP);
    if (!sz[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 141, MB_ICONEXCLAMATION, 0, 0);
        return FailAt(hDlg, IDC_WMD_TEXT_EDIT);
    }
    WCHAR szFace[WM_FACE_LEN];
    if (!SelectedFace(hDlg, szFace))
        return FailAt(hDlg, IDC_WMD_FONT_COMBO);
    CopyField(w.szFontName, WM_FACE_LEN, szFace, FACE_KEEP);
    LONG n;
    DWORD dw;
    // The limits of the four number fields also stand in WMDlgInit, OnFieldChange and kOkNumbers.
    // A changed range must be changed in all of them, or a value accepted while typing is refused
    // on commit.
    if (!ReadNumberIn(hDlg, IDC_WMD_SIZE_EDIT, 7, 600, &n))
        return FailAt(hDlg, IDC_WMD_SIZE_EDIT);
    w.wSize = (WORD)n;
    if (!SelectedRowValue(hDlg, IDC_WMD_STYLE_COMBO, &dw))
        return FailAt(hDlg, IDC_WMD_STYLE_COMBO);
    w.nStyle = (SHORT)dw;
    if (!ReadNumberIn(hDlg, IDC_WMD_ANGLE_EDIT, -180, 180, &n))
        return FailAt(hDlg, IDC_WMD_ANGLE_EDIT);
    w.nAngle = (SHORT)n;
    int nColor = ComboGetCurSel(hDlg, IDC_WMD_COLOR_COMBO);
    if (nColor < 0)
        return FailAt(hDlg, IDC_WMD_COLOR_COMBO);
    w.crColor = (COLORREF)ComboGetItemData(hDlg, IDC_WMD_COLOR_COMBO, nColor);
    if (!SelectedRowValue(hDlg, IDC_WMD_BOX_COMBO, &dw))
        return FailAt(hDlg, IDC_WMD_BOX_COMBO);
    w.wFrame = (WORD)dw;
    if (!ReadNumberIn(hDlg, IDC_WMD_X_EDIT, -100, 100, &n))
        return FailAt(hDlg, IDC_WMD_X_EDIT);
    w.ptWmkPos.x = n;
    if (!ReadNumberIn(hDlg, IDC_WMD_Y_EDIT, -100, 100, &n))
        return FailAt(hDlg, IDC_WMD_Y_EDIT);
    w.ptWmkPos.y = n;
    BOOL bShared = ButtonGetCheck(hDlg, IDC_WMD_SHARING) == BST_CHECKED;
    // The list membership is kept twice, in the item and in the page's state flags. Both are set
    // from the box so that they agree when the record is committed.
    if (WMEDITITEM* p = Item(hDlg, pDev->wWmkListPos))
        p->bPublic = bShared ? 1 : 0;
    SetSharedChoice(pCtx, bShared);
    w.bBkGrnd = ButtonGetCheck(hDlg, IDC_WMD_TRANSPARENT) == BST_CHECKED;
    w.bFstPg = ButtonGetCheck(hDlg, IDC_WMD_FIRSTPAGE) == BST_CHECKED;
    w.bMultiStamp = ButtonGetCheck(hDlg, IDC_WMD_REPEAT) == BST_CHECKED;
    return TRUE;
}

/***********************************************************************
 *  CommitWMarkSel
 *
 * The edited record back into its item, then the selected item becomes
 * the working record.
 */
BOOL CommitWMarkSel(HWND hDlg, const PAGECTX* pCtx, OEMDEV* pDev)
{
    // An empty list has nothing to validate and counts as success. This lets Add create the first
    // item and OK store an emptied list.
    if (ItemCount(hDlg) == 0)
        return TRUE;
    // After a click the list already selects the new item while wWmkListPos still names the old
    // one. The controls belong to the old one. With position 0 and a click on item 2, the record
    // is stored in item 0, loaded from item 2, and the position becomes 2.
    int nSel = ListGetCurSel(hDlg, IDC_WMD_LIST);
    if (nSel < 0 || !ValidateWMarkFields(hDlg, pCtx, pDev))
        return FALSE;
    if (WMEDITITEM* p = Item(hDlg, pDev->wWmkListPos)) {
        p->rec = pDev->WmkInfo;
        p->bPublic = IsSharedChoice(pCtx) ? 1 : 0;
    }
    // Loading must follow the storing above, because both use the same working record. If the
    // selection has not moved, the item just stored is read back.
    if (const WMEDITITEM* p = Item(hDlg, nSel)) {
        pDev->WmkInfo = p->rec;
        SetSharedChoice(pCtx, p->bPublic);
    }
    pDev->wWmkListPos = (WORD)nSel;
    return TRUE;
}

// Whatever a change of the selected item needs after it: preview, controls
// and their states.
void ShowSelectedWMark(HWND hDlg, const PAGECTX* pCtx, OEMDEV* pDev)
{
    ReloadPreview(hDlg, pDev);
    LoadWMarkControls(hDlg, pCtx, pDev);
    WMDlgRefresh(hDlg, pCtx, pDev);
}

void OnSelectionChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    WORD wOld = pDev->wWmkListPos;
    // When a field is invalid the position has not moved yet, so LoadWMarkSel puts the highlight
    // back on the old item and the user stays with the watermark to be corrected.
    if (!CommitWMarkSel(hDlg, pCtx, pDev)) {
        LoadWMarkSel(hDlg, pCtx, pDev);
        return;
    }
    // The check runs after the commit, so the checker finds the new item's record and position in
    // the devmode. A refusal returns to the position saved above.
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_LIST, -1, 0))) {
        pDev->wWmkListPos = wOld;
        LoadWMarkSel(hDlg, pCtx, pDev);
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    ShowSelectedWMark(hDlg, pCtx, pDev);
}

/***********************************************************************
 *  WMDlgInit
 */
void AddWMarkItems(HWND hDlg, const PAGECTX* pCtx)
{
    const PRESETCTXLISTS* L = GetCtxPresetLists(pCtx);
    DWORD n = L && L->pWMarkOrder ? L->nWMarkOrder : 0;
    for (DWORD i = 0; i < n && i < SHEET_WMARK_ORDER; i++) {
        WCHAR szName[WM_TITLE_LEN];
        CopyField(szName, WM_TITLE_LEN, L->pWMarkOrder[i].szName, TITLE_KEEP);
        WMEDITITEM* p = (WMEDITITEM*)LocalAlloc(LPTR, sizeof(WMEDITITEM));
        if (p) {
            p->bPublic = L->pWMarkOrder[i].bPublic ? 1 : 0;
            // The order list holds only names, so the record is looked up by title in the list the
            // row names. If none is found, the item keeps the zeroed record from LocalAlloc under
            // the ordered name.
            if (const WMINFO* pRec = FindPageWMark(pCtx, p->bPublic, szName))
                p->rec = *pRec;
        }
        int k = ListAddString(hDlg, IDC_WMD_LIST, szName);
        // No item owns the record when the string could not be added, so it is freed here. Once
        // stored as item data it belongs to the list and is freed by WMDlgDelete, WMDlgDestroy or
        // a failed reinsertion.
        if (k < 0) {
            if (p)
                LocalFree(p);
            continue;
        }
        ListSetItemData(hDlg, IDC_WMD_LIST, k, (LPARAM)p);
    }
}

void InitNumberField(HWND hDlg, int nEdit, int nSpin, int nChars, int nMin, int nMax)
{
    // The character limit includes the minus sign: 4 for fields from -180 or -100 upward, 3 for
    // the size up to 600.
    EditLimitText(hDlg, nEdit, nChars);
    UpDownSetBuddy(hDlg, nSpin, nEdit);
    UpDownSetBase(hDlg, nSpin, 10);
    UpDownSetRange32(hDlg, nSpin, nMax, nMin);
}

void InitTrackbar(HWND hDlg, int nId)
{
    TrackSetRange(hDlg, nId, -100, 100);
    TrackSetPageSize(hDlg, nId, 10);
    TrackSetLineSize(hDlg, nId, 1);
}

BOOL IsSheetAdmin(const PAGECTX* pCtx)
{
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    WCHAR szName[MAX_PATH];
    // A missing handle, a missing name or no administrator access all give FALSE, and the dialog
    // then treats public watermarks as read-only. An administrator is also refused when a user
    // document is edited and the printer's key is absent.
    if (hPrinter == INVALID_HANDLE_VALUE || !hPrinter || !GetPrnName(hPrinter, szName, MAX_PATH))
        return FALSE;
    if (!IsPrinterAdminAccess(szName))
        return FALSE;
    return !(IsCtxUserDocument(pCtx) && IsPrinterKeyAbsent(hPrinter));
}

void WMDlgInit(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WMDLGSTATE* s = (WMDLGSTATE*)LocalAlloc(LPTR, sizeof(WMDLGSTATE));
    // On this path the property is never set, so WMDlgDestroy finds no state and the block has to
    // be freed here.
    if (!pDev || !s) {
        if (s)
            LocalFree(s);
        EndDialog(hDlg, IDCANCEL);
        return;
    }
    s->nCustomColorItem = -1;
    for (COLORREF& c : s->crCustColors)
        c = RGB(255, 255, 255);
    // From here on the state belongs to the window and WMDlgDestroy frees it. It is set before the
    // controls are filled, because their messages look it up through State.
    SetPropW(hDlg, kStateProp, s);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, WMDLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispWatermark);
    s->hToolWnd = AttachPageToolWnd(hDlg);
    s->hInfoTip[0] = CreateTipWindow(hDlg);
    s->hInfoTip[1] = CreateTipWindow(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    AddToolChipTip(GetDlgItem(hDlg, IDC_WMD_INFO_PREVIEW), s->hInfoTip[0], 180);
    AddToolChipTip(GetDlgItem(hDlg, IDC_WMD_INFO_POSITION), s->hInfoTip[1], 181);
    s->bAdmin = IsSheetAdmin(pCtx);

    DoConstraints(0, hDlg, s->hToolWnd, 0, -1, 0);
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    // This point must be taken before the template and LoadWMarkSel below write into the devmode.
    // Cancel returns to it through EndDialogAtUndoPoint.
    KeepDialogUndoPoint(pCtx);

    // The record's colour is offered among the custom colours of the colour dialog. Only the RGB
    // part is compared; if none of the sixteen has it, the first slot gives way.
    if (COLORREF* pCust = CustomColours(hDlg, pCtx)) {
        COLORREF cr = pDev->WmkInfo.crColor & 0xFFFFFF;
        BOOL bKnown = FALSE;
        for (int i = 0; i < 16; i++)
            bKnown |= (pCust[i] & 0xFFFFFF) == cr;
        if (!bKnown)
            pCust[0] = cr;
    }
    const PRESETCTXLISTS* L = GetCtxPresetLists(pCtx);
    // Without any watermark the template serves as the working record, so the preview and the
    // colour combo have defined values to show.
    if (!L || !L->pWMarkOrder || L->nWMarkOrder == 0)
        pDev->WmkInfo = g_NewWMarkTemplate;

    s->pPreview = AllocWmkPreviewInfo();
    SetPreviewPaper(s, pDev);
    SetWmkPreviewFromInfo(s->pPreview, &pDev->WmkInfo);
    for (int id : kDensityControls)
        ShowDlgItem(hDlg, id, FALSE);

    // The title and text limits depend on the same flag here, in WMDlgOK and in OnFieldChange. The
    // three places must agree, or a text that could be typed would be refused later.
    int nLimit = GetCtxNoSaveFlag(pCtx) ? 60 : 30;
    EditLimitText(hDlg, IDC_WMD_TITLE_EDIT, nLimit);
    LimitEditByRule(hDlg, pCtx, IDC_WMD_TEXT_EDIT, nLimit);

    AddWMarkItems(hDlg, pCtx);
    FillFontCombo(hDlg, s);
    InitNumberField(hDlg, IDC_WMD_SIZE_EDIT, IDC_WMD_SIZE_SPIN, 3, 7, 600);
    FillOptionCombo(hDlg, IDC_WMD_STYLE_COMBO, g_OptWM_Style);
    InitNumberField(hDlg, IDC_WMD_ANGLE_EDIT, IDC_WMD_ANGLE_SPIN, 4, -180, 180);
    FillColorCombo(hDlg, &pDev->WmkInfo);
    FillOptionCombo(hDlg, IDC_WMD_BOX_COMBO, g_OptWM_Box);
    InitNumberField(hDlg, IDC_WMD_X_EDIT, IDC_WMD_X_SPIN, 4, -100, 100);
    InitNumberField(hDlg, IDC_WMD_Y_EDIT, IDC_WMD_Y_SPIN, 4, -100, 100);
    InitTrackbar(hDlg, IDC_WMD_TRACK_X);
    InitTrackbar(hDlg, IDC_WMD_TRACK_Y);

    // The items and combo rows must be in place by now: LoadWMarkSel picks from the list, and
    // LoadWMarkControls searches the combos for the record's face, style, colour and frame.
    LoadWMarkSel(hDlg, pCtx, pDev);
    LoadWMarkControls(hDlg, pCtx, pDev);
    WMDlgRefresh(hDlg, pCtx, pDev);
    // The normal path for a selection is run once, so the first watermark goes through the same
    // validation and constraint check as one the user clicks.
    OnSelectionChange(hDlg, pCtx, pDev);
    DoConstraints(0, hDlg, s->hToolWnd, IDC_WMD_LIST, -1, 0);
}

/***********************************************************************
 *  Buttons: add, delete, up, down, default
 */
void WMDlgAdd(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    WORD wOld = pDev->wWmkListPos;
    // The edits of the current item are stored before the new one takes over the working record.
    // If a field is invalid nothing is added.
    if (!CommitWMarkSel(hDlg, pCtx, pDev)) {
        LoadWMarkSel(hDlg, pCtx, pDev);
        return;
    }
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_LIST, -1, 0))) {
        pDev->wWmkListPos = wOld;
        LoadWMarkSel(hDlg, pCtx, pDev);
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    DWORD nPub, nPriv;
    CountItems(hDlg, &nPub, &nPriv);
    WMDLGSTATE* s = State(hDlg);
    WMEDITITEM* p = (WMEDITITEM*)LocalAlloc(LPTR, sizeof(WMEDITITEM));
    if (!p)
        return;
    // An administrator's new watermark goes to the public list while that has room, otherwise to
    // the private one. Another user's is always private.
    p->bPublic = s && s->bAdmin && nPub < MAX_PUBLIC ? 1 : 0;
    p->rec = g_NewWMarkTemplate;
    // The item starts without text in the list; OnTitleChange replaces it as the user types a
    // title.
    int k = ListAddString(hDlg, IDC_WMD_LIST, L"");
    if (k < 0) {
        LocalFree(p);
        return;
    }
    ListSetItemData(hDlg, IDC_WMD_LIST, k, (LPARAM)p);
    // The position is set before the highlight. Drawing a selected item at a different position
    // posts WM_WMDLG_SELCHANGE, which would commit the new, still unfilled watermark.
    pDev->wWmkListPos = (WORD)k;
    ListSetCurSel(hDlg, IDC_WMD_LIST, k);
    LoadWMarkSel(hDlg, pCtx, pDev);
    ShowSelectedWMark(hDlg, pCtx, pDev);
    // With TRUE as the last argument the first one is a window handle, here the title edit. The
    // message is posted so that the focus moves after the button's click has been handled.
    PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)GetDlgItem(hDlg, IDC_WMD_TITLE_EDIT), TRUE);
    DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_LIST, -1, 0);
}

void WMDlgDelete(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    int nSel = ListGetCurSel(hDlg, IDC_WMD_LIST);
    if (nSel < 0)
        return;
    WCHAR szTitle[WM_TITLE_LEN];
    ItemText(hDlg, nSel, szTitle, WM_TITLE_LEN);
    if (ShowMessageStrBoxText(hDlg, 5, 6, 320, MB_YESNO | MB_ICONQUESTION, szTitle, NULL) != IDYES)
        return;
    if (WMEDITITEM* p = Item(hDlg, nSel))
        LocalFree(p);
    // The item data is cleared before the string is removed, so no drawing or notification during
    // the removal can reach the freed record.
    ListSetItemData(hDlg, IDC_WMD_LIST, nSel, 0);
    ListDeleteString(hDlg, IDC_WMD_LIST, nSel);
    int n = ItemCount(hDlg);
    if (n > 0) {
        // The item that followed the deleted one now has its index, so the position usually stays.
        // After the last one is deleted the new last is taken: removing index 2 of three items
        // leaves n = 2 and gives position 1.
        pDev->wWmkListPos = (WORD)(nSel < n ? nSel : n - 1);
        ListSetCurSel(hDlg, IDC_WMD_LIST, pDev->wWmkListPos);
        LoadWMarkSel(hDlg, pCtx, pDev);
    } else {
        pDev->wWmkListPos = 0;
        // With no item left the template becomes the working record, and the refresh below
        // disables the fields.
        pDev->WmkInfo = g_NewWMarkTemplate;
    }
    ReloadPreview(hDlg, pDev);
    LoadWMarkControls(hDlg, pCtx, pDev);
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    WMDlgRefresh(hDlg, pCtx, pDev);
    DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_LIST, -1, 0);
}

void WMDlgMove(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nStep)
{
    int nSel = ListGetCurSel(hDlg, IDC_WMD_LIST), n = ItemCount(hDlg);
    int nTo = nSel + nStep;
    if (nSel < 0 || nTo < 0 || nTo >= n)
        return;
    WCHAR szText[WM_TITLE_LEN * 2 + 2];
    ItemText(hDlg, nSel, szText, ARRAYSIZE(szText));
    LRESULT lData = ListGetItemData(hDlg, IDC_WMD_LIST, nSel);
    // The record itself moves with the item and is not copied. The old item lets go of the pointer
    // first, so that it has one owner throughout.
    ListSetItemData(hDlg, IDC_WMD_LIST, nSel, 0);
    ListDeleteString(hDlg, IDC_WMD_LIST, nSel);
    // nTo is the final index in both directions, because the item is already out of the list.
    // Moving A down in A, B, C leaves B, C, and inserting at 1 gives B, A, C.
    int k = ListInsertString(hDlg, IDC_WMD_LIST, nTo, szText);
    if (k < 0) {
        // The string could not be put back, so no item would own the record any longer. It is
        // freed, and the nearest remaining item becomes the selected one.
        if (lData && lData != LB_ERR)
            LocalFree((HLOCAL)lData);
        k = nSel < ItemCount(hDlg) ? nSel : ItemCount(hDlg) - 1;
    } else {
        ListSetItemData(hDlg, IDC_WMD_LIST, k, lData == LB_ERR ? 0 : lData);
    }
    // The position follows the moved item, so the working record still belongs to it and no commit
    // is needed. The sheet's order changes only on OK.
    pDev->wWmkListPos = (WORD)(k < 0 ? 0 : k);
    ListSetCurSel(hDlg, IDC_WMD_LIST, k);
    WMDlgRefresh(hDlg, pCtx, pDev);
}

void WMDlgDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    // The defaults cover everything but the title and text, which are taken from the edits so that
    // the user's wording stays.
    WMINFO rec = g_NewWMarkTemplate;
    WCHAR sz[WM_STR_LEN] = {0};
    GetDlgItemTextW(hDlg, IDC_WMD_TITLE_EDIT, sz, WM_STR_LEN);
    CopyField(rec.szWmkTitle, WM_TITLE_LEN, sz, TITLE_KEEP);
    GetDlgItemTextW(hDlg, IDC_WMD_TEXT_EDIT, sz, WM_STR_LEN);
    CopyField(rec.szWmkStr, WM_STR_LEN, sz, TEXT_KEEP);
    // A key may fill its field without a terminator. The extra zero byte makes the copy a proper
    // string for the comparison.
    char szKey[WM_KEY_LEN + 1] = {0};
    CopyMemory(szKey, pDev->WmkInfo.szKey, WM_KEY_LEN);
    if (IsSharedChoice(pCtx) && szKey[0]) {
        // A public watermark with a key returns to the built-in record of the same key, including
        // its title and text. The table ends at its maximum or at the first empty title, and keys
        // are compared without regard to case. If none matches, the template with the user's texts
        // stays.
        for (int i = 0; i < DEFAULT_WMARKS_MAX && g_DefaultWMarks[i].szWmkTitle[0]; i++) {
            char szBuiltIn[WM_KEY_LEN + 1] = {0};
            CopyMemory(szBuiltIn, g_DefaultWMarks[i].szKey, WM_KEY_LEN);
            if (lstrcmpiA(szBuiltIn, szKey) == 0) {
                rec = g_DefaultWMarks[i];
                break;
            }
        }
    }
    // Only the working record is replaced here. The item in the list receives it at the next
    // commit.
    pDev->WmkInfo = rec;
    DoConstraints(0, hDlg, ToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    ShowSelectedWMark(hDlg, pCtx, pDev);
}

/***********************************************************************
 *  WMDlgOK
 *
 * The numbers checked, the record committed, the sheet's lists rebuilt
 * from the dialog's list in its order: an emptied list empties them.
 */
struct NUMBERCHECK {
    int nEdit;
    LONG nMin, nMax;
    // The message record shown when the value is out of range. Both position fields share one.
    int nRecord;
};
constexpr NUMBERCHECK kOkNumbers[] = {
    {IDC_WMD_SIZE_EDIT, 7, 600, 70},
    {IDC_WMD_ANGLE_EDIT, -180, 180, 71},
    {IDC_WMD_X_EDIT, -100, 100, 72},
    {IDC_WMD_Y_EDIT, -100, 100, 72},
};

// The sheet's array of a list at its full size, zeroed; made when missing.
template <typename T> T* EnsureRows(T** pp, DWORD nRows)
{
    SIZE_T cb = (SIZE_T)nRows * sizeof(T);
    // A block that is too small is replaced, a sufficient one is reused. Either way its old rows
    // are gone afterwards, so the new content must come from the dialog's own copies. The pointer
    // is left NULL if the allocation fails, and the caller has to test the result.
    if (*pp && LocalSize(*pp) < cb) {
        LocalFree(*pp);
        *pp = NULL;
    }
    if (!*pp)
        *pp = (T*)LocalAlloc(LPTR, cb);
    if (*pp)
        ZeroMemory(*pp, cb);
    return *pp;
}

void RebuildSheetWMarkLists(HWND hDlg, const PAGECTX* pCtx)
{
    PRESETCTXLISTS* L = GetCtxPresetLists(pCtx);
    if (!L)
        return;
    WMINFO* pPub = EnsureRows(&L->pPublicWMarks, MAX_PUBLIC);
    WMINFO* pPriv = EnsureRows(&L->pPrivateWMarks, MAX_PRIVATE);
    WMORDER* pOrder = EnsureRows(&L->pWMarkOrder, SHEET_WMARK_ORDER);
    DWORD nPub = 0, nPriv = 0, nOrder = 0;
    for (int i = 0, n = ItemCount(hDlg); i < n; i++) {
        const WMEDITITEM* p = Item(hDlg, i);
        if (!p)
            continue;
        // An item without room in its list is skipped before its order row is written, so the
        // order does not name a watermark that was not stored. Public A, private B, public C give
        // the public list A, C, the private list B and the order A, B, C.
        if (p->bPublic ? (!pPub || nPub >= MAX_PUBLIC) : (!pPriv || nPriv >= MAX_PRIVATE))
            continue;
        (p->bPublic ? pPub[nPub++] : pPriv[nPriv++]) = p->rec;
        if (pOrder && nOrder < SHEET_WMARK_ORDER) {
            pOrder[nOrder].bPublic = p->bPublic ? 1 : 0;
            // The name is cut just like the record's title, because the next opening finds the
            // record by an exact comparison of the two.
            CopyField(pOrder[nOrder].szName, WM_TITLE_LEN, p->rec.szWmkTitle, TITLE_KEEP);
            nOrder++;
        }
    }
    // A list whose array could not be made gets a count of zero, so the count never promises rows
    // that do not exist.
    L->nPublicWMarks = pPub ? nPub : 0;
    L->nPrivateWMarks = pPriv ? nPriv : 0;
    L->nWMarkOrder = pOrder ? nOrder : 0;
}

void WMDlgOK(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    // With no watermark left the disabled text field has nothing to check.
    int nLimit = GetCtxNoSaveFlag(pCtx) ? 60 : 30;
    if (ItemCount(hDlg) > 0 && !CheckEditRuleText(hDlg, pCtx, IDC_WMD_TEXT_EDIT, 0, 0, 0, nLimit))
        return;
    for (const NUMBERCHECK& c : kOkNumbers) {
        DWORD r = DoConstraints(0, hDlg, ToolWnd(hDlg), c.nEdit, -1, 0);
        LONG n;
        // ValidateWMarkFields would only move the focus to a bad number. Checking here first gives
        // the user a message that names the allowed range.
        if (!ReadNumberIn(hDlg, c.nEdit, c.nMin, c.nMax, &n)) {
            ShowMessageStrBox(hDlg, 1, 2, c.nRecord, MB_ICONEXCLAMATION, c.nMin, c.nMax);
            DlgSetFocusCtrl(hDlg, c.nEdit);
            return;
        }
        if (r == 100) {
            DlgSetFocusCtrl(hDlg, c.nEdit);
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
        }
    }
    WORD wOld = pDev->wWmkListPos;
    if (!CommitWMarkSel(hDlg, pCtx, pDev)) {
        LoadWMarkSel(hDlg, pCtx, pDev);
        return;
    }
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_LIST, -1, 0))) {
        pDev->wWmkListPos = wOld;
        LoadWMarkSel(hDlg, pCtx, pDev);
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    // The lists are built from the items alone. The commit above must therefore come first, or the
    // last edits would remain only in the working record.
    RebuildSheetWMarkLists(hDlg, pCtx);
    EndDialog(hDlg, IDOK);
}

/***********************************************************************
 *  Field changes
 */
// A number field typed into: the text cut at its first stray character,
// then its value when it is a whole number in range.
BOOL FilteredNumber(HWND hDlg, int nId, LONG nMin, LONG nMax, LONG* pn)
{
    WCHAR sz[16] = {0};
    // A text too long for the buffer is not filtered, and ReadNumberIn then refuses it. Otherwise
    // the field is read again after the filter, not taken from sz: "12a" is cut to "12" and gives
    // 12, while a lone "-" gives FALSE and the record keeps its former angle or position.
    if (GetWindowTextLengthW(GetDlgItem(hDlg, nId)) < (int)ARRAYSIZE(sz)) {
        GetDlgItemTextW(hDlg, nId, sz, ARRAYSIZE(sz));
        EditFilterNumeric(hDlg, nId, sz, TRUE, FALSE);
    }
    return ReadNumberIn(hDlg, nId, nMin, nMax, pn);
}

void OnTitleChange(HWND hDlg)
{
    int nSel = ListGetCurSel(hDlg, IDC_WMD_LIST);
    if (nSel < 0)
        return;
    WCHAR sz[TITLE_READ] = {0}, szItem[TITLE_READ] = {0};
    GetDlgItemTextW(hDlg, IDC_WMD_TITLE_EDIT, sz, TITLE_READ);
    ItemText(hDlg, nSel, szItem, TITLE_READ);
    // An unchanged title stops here, which spares the list a needless removal and redraw.
    if (lstrcmpW(sz, szItem) == 0)
        return;
    LRESULT lData = ListGetItemData(hDlg, IDC_WMD_LIST, nSel);
    // A list box cannot change an item's text in place, so the item is removed and inserted again
    // at the same index with the same record. The record's own title is not touched;
    // ValidateWMarkTitle writes it on commit.
    ListSetItemData(hDlg, IDC_WMD_LIST, nSel, 0);
    ListDeleteString(hDlg, IDC_WMD_LIST, nSel);
    int k = ListInsertString(hDlg, IDC_WMD_LIST, nSel, sz);
    if (k < 0) {
        if (lData && lData != LB_ERR)
            LocalFree((HLOCAL)lData);
        return;
    }
    ListSetItemData(hDlg, IDC_WMD_LIST, k, lData == LB_ERR ? 0 : lData);
    // Removing the string also removed the selection. It has to come back, because the next commit
    // fails when nothing is selected.
    ListSetCurSel(hDlg, IDC_WMD_LIST, k);
}

void OnFieldChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    WMDLGSTATE* s = State(hDlg);
    // The first test covers changes that arrive before the state exists, the second those made by
    // the dialog's own loading.
    if (!s || s->nLoading)
        return;
    WMINFO& w = pDev->WmkInfo;
    LONG n;
    switch (nId) {
    case IDC_WMD_TITLE_EDIT:
        OnTitleChange(hDlg);
        return;
    case IDC_WMD_TEXT_EDIT: {
        CheckEditRuleRange(hDlg, pCtx, IDC_WMD_TEXT_EDIT, 0, 0, 0, GetCtxNoSaveFlag(pCtx) ? 60 : 30);
        WCHAR sz[WM_STR_LEN] = {0};
        // The text is read after the rule check, so the record and the preview get what that check
        // left in the field.
        GetDlgItemTextW(hDlg, IDC_WMD_TEXT_EDIT, sz, WM_STR_LEN);
        CopyField(w.szWmkStr, WM_STR_LEN, sz, TEXT_KEEP);
        SetWmkPreviewText(s->pPreview, w.szWmkStr);
        break;
    }
    case IDC_WMD_SIZE_EDIT:
        // An unfinished number changes nothing. While 12 is typed, the "1" is below 7 and the old
        // size stays; the "12" is then taken.
        if (!ReadNumberIn(hDlg, nId, 7, 600, &n))
            return;
        w.wSize = (WORD)n;
        if (s->pPreview)
            s->pPreview->lfFont.lfHeight = w.wSize;
        break;
    case IDC_WMD_ANGLE_EDIT:
        if (!FilteredNumber(hDlg, nId, -180, 180, &n))
            return;
        w.nAngle = (SHORT)n;
        // Windows counts a font's escapement in tenths of a degree, so 45 degrees become 450.
        if (s->pPreview)
            s->pPreview->lfFont.lfEscapement = w.nAngle * 10;
        break;
    case IDC_WMD_X_EDIT:
        if (!FilteredNumber(hDlg, nId, -100, 100, &n))
            return;
        w.ptWmkPos.x = n;
        SetWmkPreviewPosX(s->pPreview, n);
        TrackSetPos(hDlg, IDC_WMD_TRACK_X, n);
        break;
    case IDC_WMD_Y_EDIT:
        if (!FilteredNumber(hDlg, nId, -100, 100, &n))
            return;
        w.ptWmkPos.y = n;
        SetWmkPreviewPosY(s->pPreview, n);
        TrackSetPos(hDlg, IDC_WMD_TRACK_Y, -n);
        break;
    default:
        return;
    }
    RepaintPreview(hDlg);
}

// A choice in the font, style, colour or frame combo, checked by the
// constraint checker and put back when it refuses.
void OnComboChoice(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    WMINFO& w = pDev->WmkInfo;
    // The whole record is saved, so a refusal can undo any of the four choices with one
    // assignment.
    const WMINFO old = w;
    DWORD dw;
    switch (nId) {
    case IDC_WMD_FONT_COMBO: {
        WCHAR szFace[WM_FACE_LEN];
        if (!SelectedFace(hDlg, szFace))
            return;
        CopyField(w.szFontName, WM_FACE_LEN, szFace, FACE_KEEP);
        break;
    }
    case IDC_WMD_STYLE_COMBO:
        if (!SelectedRowValue(hDlg, nId, &dw))
            return;
        w.nStyle = (SHORT)dw;
        break;
    case IDC_WMD_COLOR_COMBO: {
        int i = ComboGetCurSel(hDlg, nId);
        if (i < 0)
            return;
        COLORREF cr = (COLORREF)ComboGetItemData(hDlg, nId, i);
        WMDLGSTATE* s = State(hDlg);
        // Choosing the custom item opens the colour dialog, starting from the colour the item
        // holds. If the user cancels, the combo goes back to the record's colour and nothing else
        // changes.
        if (s && i == s->nCustomColorItem) {
            if (!RunColorDialog(hDlg, pCtx, &cr)) {
                SelectColorItem(hDlg, w.crColor);
                return;
            }
            ComboSetItemData(hDlg, nId, i, (LPARAM)cr);
            // New item data does not make the combo repaint, so it is asked to, and the new swatch
            // appears.
            InvalidateRect(GetDlgItem(hDlg, nId), NULL, TRUE);
        }
        w.crColor = cr;
        break;
    }
    case IDC_WMD_BOX_COMBO:
        if (!SelectedRowValue(hDlg, nId, &dw))
            return;
        w.wFrame = (WORD)dw;
        break;
    default:
        return;
    }
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), nId, -1, 0))) {
        // The record is restored first, and the combo is then set from it, so that the two agree
        // again.
        w = old;
        WMDLGSTATE* s = State(hDlg);
        if (s)
            s->nLoading++;
        if (nId == IDC_WMD_FONT_COMBO) {
            WCHAR sz[WM_FACE_LEN];
            CopyField(sz, WM_FACE_LEN, w.szFontName, FACE_KEEP);
            SelectFace(hDlg, sz);
        } else if (nId == IDC_WMD_STYLE_COMBO) {
            SelectRowByValue(hDlg, nId, (DWORD)(LONG)w.nStyle);
        } else if (nId == IDC_WMD_COLOR_COMBO) {
            SelectColorItem(hDlg, w.crColor);
        } else {
            SelectRowByValue(hDlg, nId, w.wFrame);
        }
        if (s)
            s->nLoading--;
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    ReloadPreview(hDlg, pDev);
    WMDlgRefresh(hDlg, pCtx, pDev);
}

BYTE* FlagOf(WMINFO& w, int nId)
{
    // Every id other than the first two leads to the repeat flag, so this may be called only for
    // the three switches.
    return nId == IDC_WMD_TRANSPARENT ? &w.bBkGrnd : nId == IDC_WMD_FIRSTPAGE ? &w.bFstPg : &w.bMultiStamp;
}

void OnFlagClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId)
{
    // The new value is in the record before the check, because DoConstraints is given only the
    // control's id and not the value.
    BYTE* pFlag = FlagOf(pDev->WmkInfo, nId);
    BYTE bOld = *pFlag;
    *pFlag = ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), nId, -1, 0))) {
        *pFlag = bOld;
        ButtonSetCheck(hDlg, nId, bOld ? BST_CHECKED : BST_UNCHECKED);
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    // The comparison comes after a possible refusal, so a click that was undone does not mark the
    // sheet as changed. The first-page switch does not reload the preview.
    if (*pFlag != bOld) {
        NotifySheetChanged(hDlg, pDev);
        if (nId != IDC_WMD_FIRSTPAGE)
            ReloadPreview(hDlg, pDev);
    }
    WMDlgRefresh(hDlg, pCtx, pDev);
}

void OnSharingClick(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    BOOL bOld = IsSharedChoice(pCtx);
    BOOL bNew = ButtonGetCheck(hDlg, IDC_WMD_SHARING) == BST_CHECKED;
    WMEDITITEM* p = Item(hDlg, ListGetCurSel(hDlg, IDC_WMD_LIST));
    DWORD bOldItem = p ? p->bPublic : 0;
    // The item and the page's choice are both switched before the check, since the checker also
    // reads the item data. The old item value is kept separately to undo it.
    if (p)
        p->bPublic = bNew ? 1 : 0;
    SetSharedChoice(pCtx, bNew);
    if (IsRefused(DoConstraints(0, hDlg, ToolWnd(hDlg), IDC_WMD_SHARING, -1, 0))) {
        // A refused change leaves the item where it was, not only the box.
        if (p)
            p->bPublic = bOldItem;
        SetSharedChoice(pCtx, bOld);
        ButtonSetCheck(hDlg, IDC_WMD_SHARING, bOld ? BST_CHECKED : BST_UNCHECKED);
    }
    DispHintControl(hDlg, pCtx, WMDLG_ID);
    // The picture in front of each title depends on the item's list, so the list is repainted. The
    // refresh below recounts both lists and updates the buttons.
    InvalidateRect(GetDlgItem(hDlg, IDC_WMD_LIST), NULL, TRUE);
    WMDlgRefresh(hDlg, pCtx, pDev);
}

/***********************************************************************
 *  Text-clip diagnostic
 */
BOOL ClipTestWMDlg(HWND hDlg, const PAGECTX* pCtx)
{
    // With the diagnostic off this returns FALSE, which is what lets the Help button open the
    // help.
    int nMode = IsClipTestOn(0, GetCtxPrinterHandle(pCtx));
    if (!nMode)
        return FALSE;
    // Clearing the lowest bit rounds the base width down to an even number, 7 to 6. List items add
    // it to their own extra width; combo items use the extra width alone.
    int nBase = LOWORD(GetDialogBaseUnits()) & ~1;
    static const CLIPTESTITEM kItems[] = {
        {1450, CLIPKIND_GROUP, NULL, 0},  {1681, CLIPKIND_LISTITEM, L"Watermark List", 16},
        {1679, CLIPKIND_BUTTON, NULL, 0}, {1680, CLIPKIND_BUTTON, NULL, 0},
        {1682, CLIPKIND_STATIC, NULL, 0}, {1683, CLIPKIND_STATIC, NULL, 0},
        {1602, CLIPKIND_BUTTON, NULL, 0}, {1684, CLIPKIND_BUTTON, NULL, 0},
        {1698, CLIPKIND_STATIC, NULL, 0}, {1699, CLIPKIND_STATIC, NULL, 0},
        {1700, CLIPKIND_STATIC, NULL, 0}, {1701, CLIPKIND_STATIC, NULL, 0},
        {1441, CLIPKIND_GROUP, NULL, 0},  {1442, CLIPKIND_STATIC, NULL, 0},
        {1445, CLIPKIND_STATIC, NULL, 0}, {1446, CLIPKIND_STATIC, NULL, 0},
        {1449, CLIPKIND_STATIC, NULL, 0}, {1342, CLIPKIND_BUTTON, NULL, 0},
        {1383, CLIPKIND_STATIC, NULL, 0}, {1384, CLIPKIND_STATIC, NULL, 0},
        {1685, CLIPKIND_STATIC, NULL, 0}, {1350, CLIPKIND_COMBOITEM, L"WM_Font Combo", 0},
        {1686, CLIPKIND_STATIC, NULL, 0}, {1352, CLIPKIND_COMBOITEM, L"WM_Style Combo", 20},
        {1687, CLIPKIND_STATIC, NULL, 0}, {1351, CLIPKIND_COMBOITEM, L"WM_Color Combo", 20},
        {1688, CLIPKIND_STATIC, NULL, 0}, {1690, CLIPKIND_STATIC, NULL, 0},
        {1691, CLIPKIND_STATIC, NULL, 0}, {1692, CLIPKIND_COMBOITEM, L"WM_Box Combo", 20},
        {1385, CLIPKIND_STATIC, NULL, 0}, {1694, CLIPKIND_STATIC, NULL, 0},
        {1695, CLIPKIND_STATIC, NULL, 0}, {1581, CLIPKIND_CHECK, NULL, 0},
        {1056, CLIPKIND_CHECK, NULL, 0},  {1054, CLIPKIND_CHECK, NULL, 0},
        {1234, CLIPKIND_CHECK, NULL, 0},  {IDOK, CLIPKIND_BUTTON, NULL, 0},
        {IDCANCEL, CLIPKIND_BUTTON, NULL, 0}, {1032, CLIPKIND_BUTTON, NULL, 0},
        {IDC_HELPBUTTON, CLIPKIND_BUTTON, NULL, 0},
    };
    ReportClipTestBanner(L"Edit Watermark Tab", TRUE);
    for (const CLIPTESTITEM& it : kItems) {
        if (it.nKind == CLIPKIND_LISTITEM)
            ClipTestListItems(hDlg, it.nId, it.pszListLabel, nBase + it.nExtra, nMode);
        else if (it.nKind == CLIPKIND_COMBOITEM)
            ClipTestComboItems(hDlg, it.nId, it.pszListLabel, it.nExtra, nMode);
        else
            ClipTestDlgItem(hDlg, it.nId, it.nKind, 0, nMode);
    }
    ReportClipTestBanner(L"Edit Watermark Tab", FALSE);
    return TRUE;
}

/***********************************************************************
 *  Commands, drawing, destruction
 */
LRESULT OnWMDlgCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    // Notifications can arrive while the dialog is being created or destroyed. Without the devmode
    // or the state they are ignored.
    if (!pDev || !State(hDlg))
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_WMD_LIST:
        if (nCode == LBN_SELCHANGE && ListGetCurSel(hDlg, nId) != (int)pDev->wWmkListPos)
            PostMessageW(hDlg, WM_WMDLG_SELCHANGE, 0, 0);
        return 0;
    case IDC_WMD_TITLE_EDIT:
    case IDC_WMD_TEXT_EDIT:
    case IDC_WMD_SIZE_EDIT:
    case IDC_WMD_ANGLE_EDIT:
    case IDC_WMD_X_EDIT:
    case IDC_WMD_Y_EDIT:
        if (nCode == EN_CHANGE)
            OnFieldChange(hDlg, pCtx, pDev, nId);
        return 0;
    case IDC_WMD_CENTER:
        if (nCode == BN_CLICKED) {
            // Setting the two texts sends EN_CHANGE, and OnFieldChange then updates the record,
            // the preview and the trackbars. Only the up-down positions have to be set as well.
            SetDlgItemTextW(hDlg, IDC_WMD_X_EDIT, L"0");
            SetDlgItemTextW(hDlg, IDC_WMD_Y_EDIT, L"0");
            SendDlgItemMessageW(hDlg, IDC_WMD_X_SPIN, UDM_SETPOS32, 0, 0);
            SendDlgItemMessageW(hDlg, IDC_WMD_Y_SPIN, UDM_SETPOS32, 0, 0);
        }
        return 1;
    case IDC_WMD_FONT_COMBO:
    case IDC_WMD_STYLE_COMBO:
    case IDC_WMD_COLOR_COMBO:
    case IDC_WMD_BOX_COMBO:
        // Only an accepted choice is handled, not a mere move through the open list. This keeps
        // the colour dialog from opening while the user is still browsing.
        if (nCode == CBN_SELENDOK)
            OnComboChoice(hDlg, pCtx, pDev, nId);
        return 0;
    case IDC_WMD_TRANSPARENT:
    case IDC_WMD_FIRSTPAGE:
    case IDC_WMD_REPEAT:
        if (nCode == BN_CLICKED)
            OnFlagClick(hDlg, pCtx, pDev, nId);
        return 1;
    case IDC_WMD_SHARING:
        if (nCode == BN_CLICKED)
            OnSharingClick(hDlg, pCtx, pDev);
        return 1;
    case IDC_WMD_ADD:
        WMDlgAdd(hDlg, pCtx, pDev);
        return 1;
    case IDC_WMD_DELETE:
        WMDlgDelete(hDlg, pCtx, pDev);
        return 1;
    case IDC_WMD_UP:
        WMDlgMove(hDlg, pCtx, pDev, -1);
        return 1;
    case IDC_WMD_DOWN:
        WMDlgMove(hDlg, pCtx, pDev, 1);
        return 1;
    case IDC_DEFAULT:
        WMDlgDefault(hDlg, pCtx, pDev);
        return 1;
    case IDOK:
        WMDlgOK(hDlg, pCtx, pDev);
        return 1;
    case IDCANCEL:
        // Only the devmode goes back to the undo point. The dialog's own copies are freed in
        // WM_DESTROY, as after OK.
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        if (!ClipTestWMDlg(hDlg, pCtx))
            ShowHelp(hDlg, HELP_CONTEXT, WMDLG_HELP_TOPIC);
        return 0;
    }
    return 0;
}

// A list item as the page draws it: the public or private picture, then
// the title.
void DrawWMarkItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    if ((int)pItem->itemID < 0)
        return;
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        HDC hdc = pItem->hDC;
        int nColor = (pItem->itemState & ODS_DISABLED)   ? COLOR_GRAYTEXT
                     : (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT
                                                         : COLOR_WINDOWTEXT;
        COLORREF crOld = SetTextColor(hdc, GetSysColor(nColor));
        int nOldMode = SetBkMode(hdc, TRANSPARENT);
        int nHalf = LOWORD(GetDialogBaseUnits()) / 2;
        const WMEDITITEM* p = (const WMEDITITEM*)pItem->itemData;
        int x = pItem->rcItem.left + nHalf;
        // The picture is 16 pixels high and is centred: in an item of 18 pixels it starts one
        // pixel below the top. An item without a record gets the private picture.
        int y = (pItem->rcItem.top + pItem->rcItem.bottom - 16) / 2;
        DrawStripPicture(hdc, LIST_PICTURE, LIST_PICTURE_MASK, x, y, 16, p && p->bPublic ? 0 : 1);
        WCHAR szText[WM_TITLE_LEN * 2 + 2];
        ItemText(hDlg, (int)pItem->itemID, szText, ARRAYSIZE(szText));
        RECT rc = pItem->rcItem;
        rc.left = x + 16 + nHalf;
        DrawTextW(hdc, szText, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetBkMode(hdc, nOldMode);
        SetTextColor(hdc, crOld);
    }
    if (pItem->itemAction & ODA_FOCUS)
        DrawItemFocusRect(pItem, 0);
}

BOOL OnWMDlgDrawItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    WMDLGSTATE* s = State(hDlg);
    if (!pItem || !pDev || !s)
        return FALSE;
    switch (pItem->CtlID) {
    case IDC_WMD_LIST:
        DrawWMarkItem(hDlg, pItem);
        // A newly highlighted item whose index differs from the stored position is also noticed
        // while it is drawn. The change is posted because a commit can open a message box, which
        // must not happen in the middle of painting.
        if ((pItem->itemAction & ODA_SELECT) && (pItem->itemState & ODS_SELECTED) &&
            (int)pItem->itemID != (int)pDev->wWmkListPos)
            PostMessageW(hDlg, WM_WMDLG_SELCHANGE, 0, 0);
        return TRUE;
    case IDC_WMD_COLOR_COMBO:
        DrawColorItem(pItem);
        return TRUE;
    case IDC_WMD_STYLE_COMBO:
    case IDC_WMD_BOX_COMBO:
        DrawOwnerComboItem(pItem);
        return TRUE;
    case IDC_WMD_INFO_PREVIEW:
    case IDC_WMD_INFO_POSITION: {
        STOPICONREC row = {};
        row.wImageId = pItem->CtlID == IDC_WMD_INFO_PREVIEW ? 405 : 200;
        row.wMaskId = pItem->CtlID == IDC_WMD_INFO_PREVIEW ? 406 : 201;
        DrawStopIcon(hDlg, pItem, &row);
        return TRUE;
    }
    case IDC_WMD_PREVIEW:
        DrawWmkPreview(s->pPreview, hDlg, IDC_WMD_PREVIEW, pDev);
        return TRUE;
    case IDC_WMD_STOP_ADD:
    case IDC_WMD_STOP_DELETE:
    case IDC_WMD_STOP_SHARING:
        DrawStopInfoIcons(hDlg, pItem->CtlID, pItem, g_StopIconTable);
        return TRUE;
    // The message is reported as handled although nothing is drawn.
    case IDC_WMD_DENSITY_PICTURE:
        return TRUE;
    }
    return FALSE;
}

// An up-down step moves its trackbar; a trackbar move sets its up-down and
// the field.
void OnPositionSpin(HWND hDlg, const NMUPDOWN* pNm)
{
    // UDN_DELTAPOS arrives before the step is made, so the new value is the old position plus the
    // step. It is kept within the trackbar's range: 98 with a step of 5 gives 100.
    LONG n = pNm->iPos + pNm->iDelta;
    n = n < -100 ? -100 : n > 100 ? 100 : n;
    if (pNm->hdr.idFrom == IDC_WMD_X_SPIN)
        TrackSetPos(hDlg, IDC_WMD_TRACK_X, n);
    else if (pNm->hdr.idFrom == IDC_WMD_Y_SPIN)
        TrackSetPos(hDlg, IDC_WMD_TRACK_Y, -n);
}

void OnTrackScroll(HWND hDlg, HWND hTrack)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    WMDLGSTATE* s = State(hDlg);
    if (!pDev || !s)
        return;
    BOOL bX = hTrack == GetDlgItem(hDlg, IDC_WMD_TRACK_X);
    // The dialog gets the scroll messages of all its controls, so one from another window than the
    // two trackbars is left alone.
    if (!bX && hTrack != GetDlgItem(hDlg, IDC_WMD_TRACK_Y))
        return;
    LONG n = TrackGetPos(hDlg, bX ? IDC_WMD_TRACK_X : IDC_WMD_TRACK_Y);
    if (!bX)
        n = -n;
    // The counter keeps the EN_CHANGE of SetNumber away from OnFieldChange, which would set the
    // trackbar again while the user drags it. The record and the preview are therefore updated
    // directly below.
    s->nLoading++;
    SetNumber(hDlg, bX ? IDC_WMD_X_EDIT : IDC_WMD_Y_EDIT, bX ? IDC_WMD_X_SPIN : IDC_WMD_Y_SPIN, n);
    s->nLoading--;
    if (bX) {
        pDev->WmkInfo.ptWmkPos.x = n;
        SetWmkPreviewPosX(s->pPreview, n);
    } else {
        pDev->WmkInfo.ptWmkPos.y = n;
        SetWmkPreviewPosY(s->pPreview, n);
    }
    RepaintPreview(hDlg);
}

void WMDlgDestroy(HWND hDlg)
{
    // A dialog receives WM_DESTROY before its children are destroyed, so the list and its item
    // data can still be read here.
    for (int i = 0, n = ItemCount(hDlg); i < n; i++) {
        if (WMEDITITEM* p = Item(hDlg, i))
            LocalFree(p);
        ListSetItemData(hDlg, IDC_WMD_LIST, i, 0);
    }
    DetachPageToolWnd(hDlg);
    // Removing the property before the state is freed makes State return NULL for messages that
    // still arrive.
    WMDLGSTATE* s = (WMDLGSTATE*)RemovePropW(hDlg, kStateProp);
    if (!s)
        return;
    for (HWND h : s->hInfoTip)
        if (h)
            DestroyWindow(h);
    if (s->pPreview)
        LocalFree(s->pPreview);
    delete s->pFonts;
    LocalFree(s);
}

}  // namespace

void SetWMarkColorDialogSeam(PFN_WMCHOOSECOLOR pfn) { s_pfnChooseColor = pfn; }

/***********************************************************************
 *  WatermarkDlgProc
 */
INT_PTR CALLBACK WatermarkDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // A message the common prologue has dealt with goes no further, and its result is returned as
    // it is.
    if (RunSubDlgPrologue(WMDLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        WMDlgInit(hDlg, (PAGECTX*)lParam);
        return FALSE;
    case WM_COMMAND:
        return OnWMDlgCommand(hDlg, wParam);
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        if (pHdr && pHdr->code == (UINT)UDN_DELTAPOS &&
            (pHdr->idFrom == IDC_WMD_X_SPIN || pHdr->idFrom == IDC_WMD_Y_SPIN))
            OnPositionSpin(hDlg, (const NMUPDOWN*)lParam);
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Only a scroll message from a control carries a window handle; one from the dialog's own
        // scroll bar has none.
        if (lParam)
            OnTrackScroll(hDlg, (HWND)lParam);
        return 0;
    case WM_DRAWITEM:
        return OnWMDlgDrawItem(hDlg, (const DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        // Windows asks for these heights before WM_INITDIALOG, so this case must not depend on the
        // dialog's state. The list's 18 pixels leave one pixel above and below its picture.
        if (m && (m->CtlID == IDC_WMD_COLOR_COMBO || m->CtlID == IDC_WMD_STYLE_COMBO ||
                  m->CtlID == IDC_WMD_BOX_COMBO)) {
            m->itemHeight = 16;
            return TRUE;
        }
        if (m && m->CtlID == IDC_WMD_LIST) {
            m->itemHeight = 18;
            return TRUE;
        }
        return FALSE;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kWMDlgHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kWMDlgHelpMap);
        return 0;
    case WM_WMDLG_SELCHANGE: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
        // Several of these messages can be queued for one click, and the position may already have
        // caught up. The comparison is repeated so that a change is handled once.
        if (pDev && State(hDlg) && ListGetCurSel(hDlg, IDC_WMD_LIST) != (int)pDev->wWmkListPos)
            OnSelectionChange(hDlg, pCtx, pDev);
        return TRUE;
    }
    case WM_DESTROY:
        WMDlgDestroy(hDlg);
        return 0;
    }
    return FALSE;
}

/***********************************************************************
 *  Popup_WatermarkDlg
 *
 * The watermark edit dialog over the page: 1 after OK, 2 after Cancel.
 */
INT_PTR Popup_WatermarkDlg(HWND hParent, PAGECTX* pCtx)
{
    // Without a devmode there is nothing to edit, and the caller gets the same result as after
    // Cancel.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return IDCANCEL;
    return LaunchLibraryDialog(hParent, IDD_WATERMARK, WatermarkDlgProc, (LPARAM)pCtx);
}
