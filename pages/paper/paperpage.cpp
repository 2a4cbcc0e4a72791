// The Paper page: its procedure, how every control is filled from the
// sheet's private devmode and read back into it, the enable rules, the
// set-active, kill-active and apply notifications, and the owner-drawn items.
#include "pages/paper/paperpage.h"
#include "pages/paper/paper.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "core/sheet/templateid.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Control id to help id; -1 no help.
static const HELPIDMAP kPaperHelpMap[] = {
    {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1131, 9570}, {1132, 9570}, {1133, 9580},
    {1134, 9590}, {1069, HELPID_NONE}, {1140, 1110}, {1136, 1110}, {1138, 1110}, {1285, 1130}, {1063, 1010},
    {1211, 1010}, {1020, 1020}, {1023, 1030}, {1001, 1040}, {1000, 1040}, {1141, 1050}, {1036, 1050},
    {1040, 1050}, {1178, 1060}, {1115, 1060}, {1227, 1060}, {1228, 1060}, {1033, 1060}, {1206, 1060},
    {1067, 1060}, {1135, HELPID_NONE}, {1064, 1090}, {1011, 1090}, {1012, 1090}, {1126, 1090}, {1111, 1100},
    {1203, 1100}, {1014, 1100}, {1145, 1140}, {1018, 1140}, {2242, 1140}, {1005, 1080}, {1003, 1080},
    {1108, 1080}, {1110, 1070}, {1008, 1070}, {1006, 1070}, {1898, 1160}, {1287, 1150}, {1195, 1135},
    {1193, 1135}, {1196, 1136}, {1194, 1136}, {2170, 1132}, {2504, 1132}, {1074, HELPID_NONE},
    {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1201, 9520}, {1032, 9510}, {1130, 11000}, {0, 0},
};

// Controls a user who may not change document settings sees disabled.
static const int kPaperLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1001, 1000, 1036, 1040, 1063, 1020, 1023, 1005, 1003, 1008,
    1006, 1064, 1011, 1012, 1126, 1014, 1018, 1178, 1227, 1228, 1033, 1206, 1067, 1136, 1138, 1032,
};

// This pass only disables and nothing here turns the listed controls back on, so it has to run
// after any code that enables controls. UpdatePaperEnables therefore calls it last.
static void DisableLockList(HWND hDlg)
{
    for (int id : kPaperLockList)
        EnableDlgItem(hDlg, id, FALSE);
}

// The capability block can be NULL. Code here that reads a field through it tests the pointer
// first and falls back to a default or an empty list.
static const CAPSBLOCK* Caps(void) { return g_CapsBlock; }
// The switch is passed as a pointer to member, so the NULL test stands in one place and a missing
// block reads as every switch off. The && makes the result exactly 0 or 1, which lets callers
// negate it or pass it on as a show flag.
static BOOL CapOn(DWORD CAPSBLOCK::*pSwitch) { return g_CapsBlock && g_CapsBlock->*pSwitch; }

// Rows of the right column, top to bottom; 0 ends a row. A row whose
// controls the model hides is closed up: the rows below move up by the
// distance to the next row. The tray mark follows the media controls.
static const int kPaperRightRows[] = {
    IDC_INTRAY_LABEL, 0,
    IDC_INTRAY_COMBO, IDC_STOP_INTRAY, 0,
    IDC_MEDIATYPE_LABEL, 0,
    IDC_MEDIATYPE_COMBO, 0,
    IDC_MEDIA_AUTO_BUTTON, IDC_MEDIA_TRAY_BUTTON, 0,
    IDC_COPIES_LABEL, IDC_COPIES_EDIT, IDC_COPIES_UPDOWN, IDC_COPIES_RANGE, IDC_STOP_COPIES, 0,
    IDC_COLLATE, IDC_COLLATE_PICTURE, IDC_STOP_COLLATE, 0,
    IDC_JOBOFFSET, IDC_JOBOFFSET_PICTURE, IDC_STOP_JOBOFFSET, 0,
    IDC_PAPEROPTION1, IDC_STOP_PAPEROPTION1, 0,
    IDC_PAPEROPTION2, IDC_STOP_PAPEROPTION2, 0,
    IDC_FULLBLEED, 0,
    IDC_USERSETTING_BUTTON, IDC_AUTH_BUTTON, IDC_STOP_AUTH, 0,
};

// On FALSE the rectangle may be unset, so callers use it only after testing the result.
static BOOL GetDlgItemRect(HWND hDlg, int nId, RECT* pRect)
{
    HWND hCtl = GetDlgItem(hDlg, nId);
    if (!hCtl || !GetWindowRect(hCtl, pRect))
        return FALSE;
    // GetWindowRect answers in screen coordinates. The RECT is mapped as two points, its top left
    // and bottom right corners, into the dialog's client coordinates, in which child controls are
    // placed.
    MapWindowPoints(NULL, hDlg, (POINT*)pRect, 2);
    return TRUE;
}

/***********************************************************************
 *  InitPaperPage
 */
static void InitPaperPage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, PAPER_PAGE_ID);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, PAPER_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropBasic);
    // Each page keeps its own tooltip window: a second sheet must never use
    // a window that the first one's page destroyed.
    AttachPageToolWnd(hDlg);

    // The text limit follows from the range, so the field takes no more characters than the range
    // needs. Values outside the range can still be typed, and ReadZoomValue checks for them when
    // the page is left.
    EditLimitText(hDlg, IDC_ZOOM_EDIT, GetRangeTextLimit(GetMinZoom(), GetMaxZoom()));
    UpDownSetBuddy(hDlg, IDC_ZOOM_UPDOWN, IDC_ZOOM_EDIT);
    // The upper bound comes before the lower one, here and in the copies range below.
    UpDownSetRange(hDlg, IDC_ZOOM_UPDOWN, (short)GetMaxZoom(), (short)GetMinZoom());

    int nMin = Caps() ? Caps()->CopiesMin : 1;
    int nMax = (int)GetCtxMaxCopies(pCtx);
    EditLimitText(hDlg, IDC_COPIES_EDIT, GetRangeTextLimit(nMin, nMax));
    UpDownSetBuddy(hDlg, IDC_COPIES_UPDOWN, IDC_COPIES_EDIT);
    UpDownSetBase(hDlg, IDC_COPIES_UPDOWN, 10);
    // The copy count is a WORD and can exceed 32767, so this control is set and read with the
    // 32-bit range and position calls, while zoom makes do with the 16-bit ones.
    UpDownSetRange32(hDlg, IDC_COPIES_UPDOWN, nMax, nMin);
    WCHAR szRange[64];
    if (FormatCopiesRangeText(g_DispPropBasic, nMin, nMax, szRange, 64))
        SetDlgItemTextW(hDlg, IDC_COPIES_RANGE, szRange);

    // Locking here covers the page before its first activation; UpdatePaperEnables repeats it
    // whenever the enable rules run.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);

    if (!CapOn(&CAPSBLOCK::PaperOption1)) {
        ShowDlgItem(hDlg, IDC_PAPEROPTION1, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_PAPEROPTION1, FALSE);
    }
    if (!CapOn(&CAPSBLOCK::PaperOption2)) {
        ShowDlgItem(hDlg, IDC_PAPEROPTION2, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_PAPEROPTION2, FALSE);
    }
    // The detail switch chooses between two ways to set the media: the button, or the label with
    // its combo box. One of the two is always hidden, and ReadMediaTypeCombo ignores the combo box
    // when the button is in use.
    BOOL bDetail = CapOn(&CAPSBLOCK::MediaTypeDetail);
    ShowDlgItem(hDlg, IDC_MEDIA_AUTO_BUTTON, bDetail);
    ShowDlgItem(hDlg, IDC_MEDIATYPE_LABEL, !bDetail);
    ShowDlgItem(hDlg, IDC_MEDIATYPE_COMBO, !bDetail);
    if (!CapOn(&CAPSBLOCK::JobOffset)) {
        ShowDlgItem(hDlg, IDC_STOP_JOBOFFSET, FALSE);
        ShowDlgItem(hDlg, IDC_JOBOFFSET_PICTURE, FALSE);
        ShowDlgItem(hDlg, IDC_JOBOFFSET, FALSE);
    }
    if (!CapOn(&CAPSBLOCK::PaperSourceTraySetting))
        ShowDlgItem(hDlg, IDC_MEDIA_TRAY_BUTTON, FALSE);
    if (!bDetail && !CapOn(&CAPSBLOCK::PaperSourceTraySetting))
        ShowDlgItem(hDlg, IDC_MEDIATYPE_TRAYICON, FALSE);

    // Without the automatic tray's button the per-tray button starts its row;
    // without the media combo the tray mark stands after the media buttons.
    RECT rcMark, rcButton, rcTray;
    // A hidden window keeps its rectangle, so the hidden automatic button can still serve as the
    // ruler. With its left edge at 200 and the tray button's at 280, the tray button moves by -80,
    // that is 80 to the left.
    if (!bDetail && GetDlgItemRect(hDlg, IDC_MEDIA_AUTO_BUTTON, &rcButton) &&
        GetDlgItemRect(hDlg, IDC_MEDIA_TRAY_BUTTON, &rcTray))
        MoveDlgItemBy(hDlg, IDC_MEDIA_TRAY_BUTTON, rcButton.left - rcTray.left, 0);
    // This must follow all the ShowDlgItem calls above, because the rows to close up are those
    // whose controls have been hidden by now.
    CloseUpHiddenRows(hDlg, kPaperRightRows, (int)(sizeof(kPaperRightRows) / sizeof(kPaperRightRows[0])));
    // The tray mark is not in the row table, so it is placed by hand once the rows have settled.
    // It is centred on the media control: with the control from 100 to 124 and a mark 16 high at
    // 60, the shift is 100 + (24 - 16) / 2 - 60 = 44 down.
    int nMarkRow = bDetail ? IDC_MEDIA_AUTO_BUTTON : IDC_MEDIATYPE_COMBO;
    if (GetDlgItemRect(hDlg, IDC_MEDIATYPE_TRAYICON, &rcMark) && GetDlgItemRect(hDlg, nMarkRow, &rcButton))
        MoveDlgItemBy(hDlg, IDC_MEDIATYPE_TRAYICON, 0,
                      rcButton.top + (rcButton.bottom - rcButton.top - (rcMark.bottom - rcMark.top)) / 2 - rcMark.top);

    // Stop icons where the controls now stand.
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.
}

/***********************************************************************
 *  Fill routines
 *
 * The item data of every item is its option row.
 */
static void AddOptRowItem(HWND hDlg, int nId, const WCHAR* pszText, const void* pRow)
{
    // The index returned by the add is the one to attach the row to, since a sorting combo box may
    // not put the string at the end. Errors are negative and leave nothing to attach. Only the
    // pointer is stored, so the row must outlive the item.
    int i = ComboAddString(hDlg, nId, 0, pszText);
    if (i >= 0)
        ComboSetItemData(hDlg, nId, i, (LPARAM)pRow);
}

// A list is filled from rows that stay as they are while the sheet is open
// (the sheet's paper lists, the model's tables). The combo box remembers
// the first row of what it was filled from, and is emptied and filled again
// only when that or the number of items changed: the page fills its lists
// at every activation, and refilling a list costs a message per item and a
// repaint. The item walk runs twice, counting, then adding when needed.
struct COMBOFILL {
    HWND hDlg;
    int nId;
    // FALSE on the counting walk, TRUE on the walk that adds.
    BOOL bAdd;
    // Counted on both walks, so it must go back to 0 before the second one.
    int nItems;
};

// The count goes up even when the add itself fails. The combo box then holds fewer items than
// counted, and the next activation fills it again.
static void PutComboItem(COMBOFILL* f, const WCHAR* pszText, const void* pRow)
{
    if (f->bAdd)
        AddOptRowItem(f->hDlg, f->nId, pszText, pRow);
    f->nItems++;
}

// The pfnItems callback must put the same items on both walks and touch the combo box only through
// PutComboItem, otherwise the count compared here would not match what gets added. A refill loses
// the selection, so callers select again afterwards.
static void FillComboItems(HWND hDlg, int nId, PAGECTX* pCtx, const void* pSource,
                           void (*pfnItems)(COMBOFILL*, PAGECTX*))
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    COMBOFILL f = {hDlg, nId, FALSE, 0};
    pfnItems(&f, pCtx);
    // Both tests must hold to keep the items: the same first row and the same count. With 12 rows
    // at an unchanged address and 12 items the routine stops here; with 13 rows it refills. A row
    // edited in place would go unnoticed. A NULL source never matches, so such a list is emptied
    // and walked again each time.
    if (hCombo && pSource && (const void*)GetWindowLongPtrW(hCombo, GWLP_USERDATA) == pSource &&
        ComboGetCount(hDlg, nId) == f.nItems)
        return;
    ComboResetContent(hDlg, nId);
    f.bAdd = TRUE;
    f.nItems = 0;
    pfnItems(&f, pCtx);
    // The source is remembered only after the fill, as the key for the next call's comparison.
    if (hCombo)
        SetWindowLongPtrW(hCombo, GWLP_USERDATA, (LONG_PTR)pSource);
}

// Walks the sheet's papers in order but holds the user size back until the end. It runs once to
// count and once to add, so it must not change the list.
static void PaperSizeItems(COMBOFILL* f, PAGECTX* pCtx)
{
    PAPERLISTREC* pList = GetCtxPaperList(pCtx);
    DWORD n = GetCtxPaperCount(pCtx);
    int nUser = -1;
    for (DWORD i = 0; i < n; i++) {
        // Only the position is noted. Should the list hold several user rows, the last one counts
        // and a single item is added.
        if (pList[i].dwPaperId == PAPERID_USER) {
            nUser = (int)i;
            continue;
        }
        PutComboItem(f, pList[i].szText, &pList[i]);
    }
    if (nUser < 0)
        return;
    // The user size comes last, named and carried by the model's own row at
    // the same position when the model has one there.
    const PAPERSIZEROW* pModel = Caps() ? Caps()->PaperSizeList : NULL;
    // The model's table ends at an empty keyword, so the walk stops at position nUser or at the
    // end, whichever comes first. With nUser at 3 and a table of two rows it stops on the
    // terminator, and the test below then falls back to the sheet's own row.
    for (int i = 0; pModel && i < nUser && pModel->hdr.szKeyword[0]; i++)
        pModel++;
    // The user item may therefore carry a PAPERSIZEROW while its neighbours carry PAPERLISTREC
    // rows. Code that reads item data may rely only on the common header until it has looked the
    // paper up by id.
    if (pModel && pModel->hdr.szKeyword[0] && pModel->hdr.dwValue == PAPERID_USER)
        PutComboItem(f, pModel->szName, pModel);
    else
        PutComboItem(f, pList[nUser].szText, &pList[nUser]);
}

// Without a paper list the combo box is left as it stands rather than emptied.
static void FillPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    if (GetCtxPaperList(pCtx) && GetCtxPaperCount(pCtx))
        FillComboItems(hDlg, IDC_PAPERSIZE_COMBO, pCtx, GetCtxPaperList(pCtx), PaperSizeItems);
}

// Same order as the input papers, with the user size last, but here the user item always carries
// the sheet's row and the model's table is not consulted.
static void OutPaperSizeItems(COMBOFILL* f, PAGECTX* pCtx)
{
    PAPERLISTREC* pList = GetCtxOutPaperList(pCtx);
    DWORD n = GetCtxOutPaperCount(pCtx);
    int nUser = -1;
    for (DWORD i = 0; i < n; i++) {
        if (pList[i].dwPaperId == PAPERID_USER)
            nUser = (int)i;
        else
            PutComboItem(f, pList[i].szText, &pList[i]);
    }
    if (nUser >= 0)
        PutComboItem(f, pList[nUser].szText, &pList[nUser]);
}

static void FillOutPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    if (GetCtxOutPaperList(pCtx) && GetCtxOutPaperCount(pCtx))
        FillComboItems(hDlg, IDC_OUTPAPER_COMBO, pCtx, GetCtxOutPaperList(pCtx), OutPaperSizeItems);
}

// The table has no count and ends at the first row with an empty keyword. A missing block or table
// gives no items.
static void InTrayItems(COMBOFILL* f, PAGECTX*)
{
    for (INTRAYROW* p = Caps() ? Caps()->InTrayList : NULL; p && p->hdr.szKeyword[0]; p++)
        PutComboItem(f, p->szText, p);
}

static void MediaTypeItems(COMBOFILL* f, PAGECTX*)
{
    for (OPTROW240* p = Caps() ? Caps()->MediaTypeList : NULL; p && p->hdr.szKeyword[0]; p++)
        PutComboItem(f, p->szText, p);
}

static void JobRetentionItems(COMBOFILL* f, PAGECTX*)
{
    for (OPTTBLREC* p = g_OptJobRetention; p->hdr.szKeyword[0]; p++)
        PutComboItem(f, p->szText, p);
}

static void FillInTrayCombo(HWND hDlg, PAGECTX* pCtx)
{
    FillComboItems(hDlg, IDC_INTRAY_COMBO, pCtx, Caps() ? Caps()->InTrayList : NULL, InTrayItems);
}

static void FillMediaTypeCombo(HWND hDlg, PAGECTX* pCtx)
{
    FillComboItems(hDlg, IDC_MEDIATYPE_COMBO, pCtx, Caps() ? Caps()->MediaTypeList : NULL, MediaTypeItems);
}

static void FillJobRetentionCombo(HWND hDlg, PAGECTX* pCtx)
{
    FillComboItems(hDlg, IDC_JOBRETENTION_COMBO, pCtx, g_OptJobRetention, JobRetentionItems);
}

// The option row an item carries, or NULL.
static const OPTROWHDR* ItemRow(HWND hDlg, int nId, int nIndex)
{
    // Index -1, which means no selection, yields CB_ERR and so NULL. Callers can therefore pass
    // ComboGetCurSel straight in. The cast requires that each row type put into a combo box starts
    // with an OPTROWHDR.
    LRESULT r = ComboGetItemData(hDlg, nId, nIndex);
    return r == CB_ERR || !r ? NULL : (const OPTROWHDR*)r;
}

// The first match wins, and -1 means no item carries the value. The comparison is on the full
// DWORD, so callers with a signed 16-bit field must cast it to WORD first.
static int FindItemByValue(HWND hDlg, int nId, DWORD dwValue)
{
    int n = ComboGetCount(hDlg, nId);
    for (int i = 0; i < n; i++) {
        const OPTROWHDR* p = ItemRow(hDlg, nId, i);
        if (p && p->dwValue == dwValue)
            return i;
    }
    return -1;
}

// A NULL list counts as empty. The result points into the list itself and lives only as long as
// the list does.
static const PAPERLISTREC* FindSheetPaper(const PAPERLISTREC* pList, DWORD n, DWORD dwId)
{
    for (DWORD i = 0; pList && i < n; i++)
        if (pList[i].dwPaperId == dwId)
            return &pList[i];
    return NULL;
}

// A form's or a registered paper's own size becomes the server paper size.
static void SetServerPaperSize(PAGECTX* pCtx, DWORD dwId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Forms take their size from the sheet's paper list, registered papers from the page data. Any
    // other id, or one that is not found, leaves the stored server size unchanged.
    if (IsFormPaperId(dwId)) {
        const PAPERLISTREC* p = FindSheetPaper(GetCtxPaperList(pCtx), GetCtxPaperCount(pCtx), dwId);
        if (p) {
            pDev->sizServerPaper.cx = (SHORT)p->nWidth;
            pDev->sizServerPaper.cy = (SHORT)p->nLength;
        }
    } else if (IsCustomPaperId(dwId)) {
        PAGEDATA* pData = GetCtxPageData(pCtx);
        for (int i = 0; pData && i < GetCustomPaperCount(&pData->CustomPaperData); i++) {
            const CUSTOMPAPERROW& r = pData->CustomPaperData.Rows[i];
            if ((WORD)r.nPaperId == dwId) {
                // The registered sizes are kept a hundred times finer than the devmode's, and the
                // division drops the rest: 21000 becomes 210, and 21590 becomes 215.
                pDev->sizServerPaper.cx = (SHORT)(r.nWidth / 100);
                pDev->sizServerPaper.cy = (SHORT)(r.nLength / 100);
                break;
            }
        }
    }
}

// Finding the item has a side effect: the server paper size is brought in line with the paper at
// the same time. When the id is not in the combo box, that size stays as it was.
static int FindPaperSizeItem(HWND hDlg, PAGECTX* pCtx, DWORD dwId)
{
    if (!GetCtxPaperList(pCtx))
        return -1;
    int i = FindItemByValue(hDlg, IDC_PAPERSIZE_COMBO, dwId);
    if (i >= 0)
        SetServerPaperSize(pCtx, dwId);
    return i;
}

void SelectPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // The id is a SHORT in the devmode and a DWORD in the row. An id of 40000 is stored as -25536;
    // the WORD cast gives 40000 back, whereas plain widening would give 4294941760 and match
    // nothing.
    int i = FindPaperSizeItem(hDlg, pCtx, (WORD)pDev->nPaperSize);
    // A paper the sheet does not offer is replaced in the devmode itself by the default's paper,
    // not just on the screen, and then looked up once more. If that is not listed either, -1 goes
    // on to the selection call.
    if (i < 0) {
        OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        if (pDef)
            pDev->nPaperSize = pDef->nPaperSize;
        i = FindPaperSizeItem(hDlg, pCtx, (WORD)pDev->nPaperSize);
    }
    ComboSelectIfChanged(hDlg, IDC_PAPERSIZE_COMBO, i);
}

void SelectOutPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Works like the input paper, with the same WORD cast and the same fallback to the default
    // devmode, but has no server size to update.
    int i = GetCtxOutPaperList(pCtx) ? FindItemByValue(hDlg, IDC_OUTPAPER_COMBO, (WORD)pDev->nOutPaperSize) : -1;
    if (i < 0) {
        OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        if (pDef)
            pDev->nOutPaperSize = pDef->nOutPaperSize;
        i = GetCtxOutPaperList(pCtx) ? FindItemByValue(hDlg, IDC_OUTPAPER_COMBO, (WORD)pDev->nOutPaperSize) : -1;
    }
    ComboSelectIfChanged(hDlg, IDC_OUTPAPER_COMBO, i);
}

void ShowZoomMode(HWND hDlg, PAGECTX* pCtx)
{
    // Here and in the other show routines without a test, the private devmode must exist.
    // OnPaperSetActive checks it before calling them.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Any non-zero value counts as automatic, and the two buttons are always set to opposite
    // states.
    ButtonSetCheck(hDlg, IDC_ZOOM_AUTO, pDev->bScaleAuto ? BST_CHECKED : BST_UNCHECKED);
    ButtonSetCheck(hDlg, IDC_ZOOM_MANUAL, pDev->bScaleAuto ? BST_UNCHECKED : BST_CHECKED);
}

// A number is written into its field only when the field does not already
// show it: every write makes the field report a change, which the page
// handles as the user's typing.
static void ShowNumber(HWND hDlg, int nId, int nValue)
{
    WCHAR szNew[16], szShown[16] = L"";
    // Sixteen characters hold any int, the longest being -2147483648 with 11 characters and the
    // terminator.
    wsprintfW(szNew, L"%d", nValue);
    // The comparison is on text, not on value, so a field showing 007 is rewritten as 7. An empty
    // field returns length 0 and is always written.
    if (GetDlgItemTextW(hDlg, nId, szShown, 16) && !lstrcmpW(szNew, szShown))
        return;
    SetDlgItemTextW(hDlg, nId, szNew);
}

void ShowZoomValue(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    ShowNumber(hDlg, IDC_ZOOM_EDIT, pDev->nScale);
    // The up-down control keeps a position of its own, so it is set along with the field and the
    // next click steps from the value shown.
    UpDownSetPos(hDlg, IDC_ZOOM_UPDOWN, pDev->nScale);
}

void ShowOrientation(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Any value other than 1 (portrait) or 2 (landscape) leaves both buttons as they are.
    if (pDev->nOrientation == 1 || pDev->nOrientation == 2) {
        ButtonSetCheck(hDlg, IDC_PORTRAIT, pDev->nOrientation == 1 ? BST_CHECKED : BST_UNCHECKED);
        ButtonSetCheck(hDlg, IDC_LANDSCAPE, pDev->nOrientation == 2 ? BST_CHECKED : BST_UNCHECKED);
    }
}

void SelectInTrayCombo(HWND hDlg, PAGECTX* pCtx)
{
    ComboSelectIfChanged(hDlg, IDC_INTRAY_COMBO,
                   FindItemByValue(hDlg, IDC_INTRAY_COMBO, (WORD)GetCtxOEMDev(pCtx)->nDefaultSource));
}

void SelectMediaTypeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WORD wMedia = (WORD)pDev->nMediaType;
    // With per-tray media and a fixed tray chosen, the media belongs to the tray, so the combo box
    // shows the tray record's type instead of the sheet's own nMediaType.
    if (CapOn(&CAPSBLOCK::PaperSourceTraySetting) && pDev->nDefaultSource != GetAutoTrayId()) {
        int i = FindTrayRecIndex(Caps(), pDev->nDefaultSource, pDev);
        // Tray records 0 to 9 are usable. A greater index means there is no record to show, and
        // the selection stays as it was.
        if (i > 9)
            return;
        wMedia = (WORD)pDev->PTInfoEach[i].nPaperType2;
    }
    ComboSelectIfChanged(hDlg, IDC_MEDIATYPE_COMBO, FindItemByValue(hDlg, IDC_MEDIATYPE_COMBO, wMedia));
}

void ShowCopies(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    ShowNumber(hDlg, IDC_COPIES_EDIT, pDev->nCopies);
    UpDownSetPos32(hDlg, IDC_COPIES_UPDOWN, pDev->nCopies);
}

void ShowPaperChecks(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // These fields go out directly as check states, which works because the read routines store
    // only 0 or 1; a 2 would show as the indeterminate state. Full bleed is turned into a state
    // explicitly, so any non-zero value shows as checked.
    ButtonSetCheck(hDlg, IDC_COLLATE, pDev->bCollate);
    ButtonSetCheck(hDlg, IDC_JOBOFFSET, pDev->bJobOffset);
    ButtonSetCheck(hDlg, IDC_PAPEROPTION1, pDev->bPaperOption1);
    ButtonSetCheck(hDlg, IDC_PAPEROPTION2, pDev->bPaperOption2);
    ButtonSetCheck(hDlg, IDC_FULLBLEED, pDev->wFullBleed ? BST_CHECKED : BST_UNCHECKED);
}

void SelectJobRetentionCombo(HWND hDlg, PAGECTX* pCtx)
{
    ComboSelectIfChanged(hDlg, IDC_JOBRETENTION_COMBO,
                   FindItemByValue(hDlg, IDC_JOBRETENTION_COMBO, GetCtxOEMDev(pCtx)->nOutputMethod));
}

/***********************************************************************
 *  UpdatePaperEnables
 */
void UpdatePaperEnables(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // The zoom number can be edited only in manual mode; in automatic mode the field and its
    // arrows are both off.
    EnableDlgItem(hDlg, IDC_ZOOM_EDIT, pDev->bScaleAuto == 0);
    EnableDlgItem(hDlg, IDC_ZOOM_UPDOWN, pDev->bScaleAuto == 0);
    if (CapOn(&CAPSBLOCK::PaperSourceTraySetting)) {
        int nMediaCtl = CapOn(&CAPSBLOCK::MediaTypeDetail) ? IDC_MEDIA_AUTO_BUTTON : IDC_MEDIATYPE_COMBO;
        // When a fixed tray is chosen, the media follows that tray: the media control is disabled
        // and the tray mark appears beside it. The automatic tray reverses both.
        BOOL bAuto = pDev->nDefaultSource == GetAutoTrayId();
        ShowDlgItem(hDlg, IDC_MEDIATYPE_TRAYICON, !bAuto);
        EnableDlgItem(hDlg, nMediaCtl, bAuto);
    }
    EnablePrinterInfoButton(hDlg, pCtx);
    // Comes last because the rules above may have just enabled a control that this user must not
    // change.
    if (!CanChangeDocSettings(pCtx))
        DisableLockList(hDlg);
}

/***********************************************************************
 *  UpdatePaperGeometry
 */
void UpdatePaperGeometry(PAGECTX* pCtx)
{
    PAPERLISTREC* pOutList = GetCtxOutPaperList(pCtx);
    DWORD nOut = GetCtxOutPaperCount(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Without output papers nothing is recomputed, and the sizes already in both devmodes stay.
    if (!pOutList || !nOut || !pDev)
        return;
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    SIZE size;
    RECT margins;
    // If the size cannot be determined, the previous paper size and margins stay, and the output
    // size below is derived from them.
    if (GetPaperSizeAndMargins(pPublic, pDev, NULL, (WORD)pDev->nPaperSize, FALSE, &size, &margins)) {
        pDev->sizPaper.cx = (SHORT)size.cx;
        pDev->sizPaper.cy = (SHORT)size.cy;
        pDev->rcMargin.left = (SHORT)margins.left;
        pDev->rcMargin.top = (SHORT)margins.top;
        pDev->rcMargin.right = (SHORT)margins.right;
        pDev->rcMargin.bottom = (SHORT)margins.bottom;
    }
    if (pDev->nOutPaperSize == PAPERID_OUT_SAME || pDev->nOutPaperSize == PAPERID_OUT_SAME2) {
        pDev->sizOutPaper = pDev->sizPaper;
    } else {
        // Forms and registered papers have their sizes in the sheet's list; other ids are asked of
        // the model. If the model has no answer, the output paper takes the input paper's size.
        DWORD id = GetDMOutPaperId(Caps(), pDev);
        if (IsFormPaperId(id) || IsCustomPaperId(id)) {
            const PAPERLISTREC* p = FindSheetPaper(pOutList, nOut, id);
            // Double output places two sheets side by side along their long edges: a 210 by 297
            // paper gives a width of 297 and a height of 2 * 210 = 420.
            if (p && pDev->nOutPaperSize == PAPERID_OUT_DOUBLE) {
                pDev->sizOutPaper.cx = (SHORT)p->nLength;
                pDev->sizOutPaper.cy = (SHORT)(2 * p->nWidth);
            } else if (p) {
                pDev->sizOutPaper.cx = (SHORT)p->nWidth;
                pDev->sizOutPaper.cy = (SHORT)p->nLength;
            }
        } else if (GetDMOutPaperSize(Caps(), pDev, &size)) {
            pDev->sizOutPaper.cx = (SHORT)size.cx;
            pDev->sizOutPaper.cy = (SHORT)size.cy;
        } else {
            pDev->sizOutPaper = pDev->sizPaper;
        }
    }
    // The public devmode receives the input paper's size, not the output paper's. This overwrites
    // the zeros that ReadPaperSizeCombo writes for standard papers, but the dmFields bits are left
    // alone.
    if (pPublic) {
        pPublic->dmPaperLength = pDev->sizPaper.cy;
        pPublic->dmPaperWidth = pDev->sizPaper.cx;
    }
}

LONG GetPaperFitZoom(PAGECTX* pCtx)
{
    return CalcFitToPaperZoom(NULL, GetCtxOEMDev(pCtx), NULL);
}

/***********************************************************************
 *  ConfirmOHPInterleave
 *
 * Transparency interleave needs collated output: before a change leaves
 * several uncollated copies from a tray of transparencies, the user is
 * asked whether to turn the interleave off.
 */
static BOOL IsTransparencyMedia(WORD wMedia)
{
    // The media is recognised by its keyword, ignoring case, because the numeric value alone does
    // not tell that it is a transparency. Both the value and the keyword must match on the same
    // row.
    for (OPTROW240* p = Caps() ? Caps()->MediaTypeList : NULL; p && p->hdr.szKeyword[0]; p++)
        if ((WORD)p->hdr.dwValue == wMedia &&
            (lstrcmpiA(p->hdr.szKeyword, "OHP") == 0 || lstrcmpiA(p->hdr.szKeyword, "OHP2") == 0))
            return TRUE;
    return FALSE;
}

// ChgMessageStr record n with its line breaks, into a buffer of MSG_RECLEN.
static void LoadChgMessage(int n, WCHAR* pszOut)
{
    // Cleared first, so that a missing message block gives an empty string and not whatever the
    // buffer held.
    pszOut[0] = 0;
    HGLOBAL h = GetChgMessageStrBlock();
    MSGSTRREC* p = h ? (MSGSTRREC*)GlobalLock(h) : NULL;
    if (!p)
        return;
    // The text is copied out, cut to MSG_RECLEN - 1 characters if longer, and only the copy gets
    // its line breaks, so the shared block keeps its original text.
    lstrcpynW(pszOut, p[n].szText, MSG_RECLEN);
    GlobalUnlock(h);
    ApplyMsgLineBreaks(pszOut);
}

// ChgMessageStr records 1 and n as one question; IDYES or IDNO.
static int AskChangeQuestion(int nRecord)
{
    // The joined text has room for two full records: each is at most MSG_RECLEN - 1 characters,
    // provided ApplyMsgLineBreaks keeps the text within its buffer.
    WCHAR szCaption[MSG_RECLEN], szFirst[MSG_RECLEN], szSecond[MSG_RECLEN], szText[2 * MSG_RECLEN];
    // Records are counted from 0, and record 0 is the caption.
    LoadChgMessage(0, szCaption);
    LoadChgMessage(1, szFirst);
    LoadChgMessage(nRecord, szSecond);
    lstrcpyW(szText, szFirst);
    lstrcatW(szText, szSecond);
    return CallMessageBox(GetActiveWindow(), szText, szCaption, MB_YESNO | MB_ICONQUESTION);
}

int AskChangeQuestionRecord(int nRecord) { return AskChangeQuestion(nRecord); }

// Returns 1 when the change may stand and 0 when the user refused. The caller must already have
// stored the new value, since the test reads the devmode, and must put the old value back itself
// on 0.
int ConfirmOHPInterleave(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || IsFullUISheet(pCtx) || !CapOn(&CAPSBLOCK::OHP_Interleave) || !CapOn(&CAPSBLOCK::OHPPrint) ||
        !pDev->bOHP)
        return 1;
    WORD wMedia = GetTrayMediaType(Caps(), (WORD)pDev->nDefaultSource, pDev);
    // One of these is enough to pass without a question: collated output, a single copy, or a tray
    // that holds no transparencies. Going from 1 to 5 uncollated copies on transparencies with the
    // interleave on does ask.
    if (pDev->bCollate || pDev->nCopies <= 1 || !IsTransparencyMedia(wMedia))
        return 1;
    if (AskChangeQuestion(132) != IDYES)
        return 0;
    // The user said yes, so the interleave gives way and the new value stays. The sheet is marked
    // as changed because this is a second setting, besides the one the user was editing.
    pDev->bOHP = 0;
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, pDev);
    UpdatePaperEnables(hDlg, pCtx);
    return 1;
}

/***********************************************************************
 *  ResetOHPInterleaveIfUncollated
 */
void ResetOHPInterleaveIfUncollated(HWND hDlg, PAGECTX* pCtx)
{
    // The silent counterpart of ConfirmOHPInterleave: it asks nothing and does not look at the
    // media, so several uncollated copies are enough to turn the interleave off.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || IsFullUISheet(pCtx))
        return;
    if (pDev->nCopies > 1 && !pDev->bCollate && pDev->bOHP) {
        pDev->bOHP = 0;
        PropSheet_Changed(GetParent(hDlg), hDlg);
        MarkEasySetUntitled(hDlg, pDev);
        UpdatePaperEnables(hDlg, pCtx);
        InvalidateWnd(hDlg);
    }
}

/***********************************************************************
 *  Read routines
 */
int ReadPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    PAPERLISTREC* pList = GetCtxPaperList(pCtx);
    DWORD n = GetCtxPaperCount(pCtx);
    const OPTROWHDR* pRow = ItemRow(hDlg, IDC_PAPERSIZE_COMBO, ComboGetCurSel(hDlg, IDC_PAPERSIZE_COMBO));
    // With no item selected the routine returns 0, and OnPaperKillActive then keeps the page and
    // moves the focus to this combo box.
    if (!pDev || !pList || !n || !pRow)
        return 0;
    DWORD id = pRow->dwValue;
    // The host's form option is set by its last entry for the user size and by name for a listed
    // paper. A paper missing from the sheet's list leaves the host option as it is, but its id is
    // still stored below.
    if (id == PAPERID_USER) {
        SelectHostOptItemLast(pCtx, DMPUB_FORMNAME);
    } else {
        const PAPERLISTREC* p = FindSheetPaper(pList, n, id);
        if (p)
            SelectHostOptItemParam(pCtx, DMPUB_FORMNAME, p->szText);
    }
    pDev->nPaperSize = (SHORT)id;
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    if (pPublic) {
        pPublic->dmPaperSize = (SHORT)id;
        // A user size needs explicit length and width next to the id, so all three dmFields bits
        // are set. For a standard paper the id alone decides, and the two size bits are cleared so
        // that an earlier user size does not linger.
        if (id == PAPERID_USER) {
            pPublic->dmPaperLength = pDev->sizInUserDefPaperMM.cy;
            pPublic->dmPaperWidth = pDev->sizInUserDefPaperMM.cx;
            if (!GetCtxNoSaveFlag(pCtx))
                pPublic->dmFields |= DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
        } else {
            pPublic->dmPaperLength = 0;
            pPublic->dmPaperWidth = 0;
            if (!GetCtxNoSaveFlag(pCtx)) {
                pPublic->dmFields &= ~(DM_PAPERLENGTH | DM_PAPERWIDTH);
                pPublic->dmFields |= DM_PAPERSIZE;
            }
        }
    }
    // The server size is stored before the geometry is computed, so that the size calculation
    // receives a devmode that already describes the new paper.
    SetServerPaperSize(pCtx, id);
    UpdatePaperGeometry(pCtx);
    return 1;
}

// Unlike the input paper, a missing selection is no refusal: the old output paper stays and the
// geometry is computed all the same.
int ReadOutPaperSizeCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROWHDR* pRow = ItemRow(hDlg, IDC_OUTPAPER_COMBO, ComboGetCurSel(hDlg, IDC_OUTPAPER_COMBO));
    if (pRow)
        GetCtxOEMDev(pCtx)->nOutPaperSize = (SHORT)pRow->dwValue;
    UpdatePaperGeometry(pCtx);
    return 1;
}

int ReadZoomMode(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->bScaleAuto = ButtonGetCheck(hDlg, IDC_ZOOM_AUTO) == BST_CHECKED ? 1 : 0;
    return 1;
}

int ReadZoomValue(HWND hDlg, PAGECTX* pCtx)
{
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, IDC_ZOOM_EDIT, sz, 16);
    // Text that does not start with a number, or an empty field, reads as 0.
    unsigned long v = wcstoul(sz, NULL, 10);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The range is enforced only while the page is being left. During typing a value may be out of
    // range for a moment, such as the 1 on the way to 150, and a message box then would interrupt
    // the user.
    if (pData && pData->bValidating && (v < (unsigned long)GetMinZoom() || v > (unsigned long)GetMaxZoom())) {
        ShowMessageStrBox(hDlg, 1, 2, 10, MB_ICONEXCLAMATION, GetMinZoom(), GetMaxZoom());
        return 0;
    }
    GetCtxOEMDev(pCtx)->nScale = (SHORT)v;
    return 1;
}

int ReadOrientation(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->nOrientation;
    // Portrait must be checked to count; any other state of the buttons reads as landscape.
    BYTE o = ButtonGetCheck(hDlg, IDC_PORTRAIT) == BST_CHECKED ? 1 : 2;
    pDev->nOrientation = o;
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    if (pPublic)
        pPublic->dmOrientation = o;
    // The last argument carries a number in place of a string pointer, so it must not be read as
    // an address.
    SelectHostOptItemParam(pCtx, DMPUB_ORIENTATION, (const WCHAR*)(ULONG_PTR)(o == 1 ? 64753 : 64754));
    if (o != bOld) {
        int (*const rules[])(const PAGECTX*) = {CtxDMCheckBindEdge, CtxDMCheckPageLayout, CtxDMCheckBookletOrder,
                                                CtxDMCheckLayoutMode};
        // Each rule runs even after an earlier one has reported a change, because each may correct
        // a different setting. When the orientation is the same as before, none of them run.
        for (auto rule : rules)
            if (rule(pCtx)) {
                PropSheet_Changed(GetParent(hDlg), hDlg);
                MarkEasySetUntitled(hDlg, pDev);
                InvalidateWnd(hDlg);
            }
    }
    UpdatePaperEnables(hDlg, pCtx);
    return 1;
}

int ReadInTrayCombo(HWND hDlg, PAGECTX* pCtx)
{
    int i = ComboGetCurSel(hDlg, IDC_INTRAY_COMBO);
    const INTRAYROW* pRow = (const INTRAYROW*)ItemRow(hDlg, IDC_INTRAY_COMBO, i);
    // No selection is accepted here and leaves the tray as it was, so an empty tray list does not
    // hold the user on the page. The cast above is valid because InTrayItems puts only INTRAYROW
    // rows into this combo box.
    if (!pRow)
        return 1;
    GetCtxOEMDev(pCtx)->nDefaultSource = (SHORT)pRow->hdr.dwValue;
    SelectHostOptItemParam(pCtx, DMPUB_DEFSOURCE, pRow->szText);
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    if (pPublic)
        pPublic->dmDefaultSource = (SHORT)pRow->hdr.dwValue;
    return 1;
}

int ReadMediaTypeCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROW240* pRow =
        (const OPTROW240*)ItemRow(hDlg, IDC_MEDIATYPE_COMBO, ComboGetCurSel(hDlg, IDC_MEDIATYPE_COMBO));
    // With the detail button in use the combo box is hidden and its selection is stale, so it must
    // not overwrite the media type.
    if (!pRow || CapOn(&CAPSBLOCK::MediaTypeDetail))
        return 1;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    SHORT nOld = pDev->nMediaType;
    pDev->nMediaType = (SHORT)pRow->hdr.dwValue;
    // The new type is stored before the question, because ConfirmOHPInterleave judges the devmode
    // as it would become. On a refusal both the devmode and the selection go back, and the host
    // option and public devmode have not been touched yet.
    if (pDev->nMediaType != nOld && !ConfirmOHPInterleave(hDlg, pCtx)) {
        pDev->nMediaType = nOld;
        SelectMediaTypeCombo(hDlg, pCtx);
        return 0;
    }
    SelectHostOptItemParam(pCtx, DMPUB_MEDIATYPE, pRow->szText);
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    if (pPublic)
        pPublic->dmMediaType = pDev->nMediaType;
    return 1;
}

int ReadCopiesEdit(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, IDC_COPIES_EDIT, sz, 16);
    // The parsed text serves only the range check; the value stored below comes from the up-down
    // control.
    long v = wcstol(sz, NULL, 10);
    long nMin = Caps() ? Caps()->CopiesMin : 1, nMax = (long)GetCtxMaxCopies(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData && pData->bValidating && (v < nMin || v > nMax)) {
        ShowMessageStrBox(hDlg, 1, 2, 11, MB_ICONEXCLAMATION, nMin, nMax);
        return 0;
    }
    WORD wOld = pDev->nCopies;
    pDev->nCopies = (WORD)SendDlgItemMessageW(hDlg, IDC_COPIES_UPDOWN, UDM_GETPOS32, 0, 0);
    // Only a real change can raise the question. If the user answers no, the old count returns to
    // the devmode and the screen, and the 0 keeps the page when it is being left.
    if (pDev->nCopies != wOld && !ConfirmOHPInterleave(hDlg, pCtx)) {
        pDev->nCopies = wOld;
        ShowCopies(hDlg, pCtx);
        return 0;
    }
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    if (pPublic)
        pPublic->dmCopies = (SHORT)pDev->nCopies;
    // The host has one option item for copies and collation: the count is its selection, and
    // ReadCollateCheck sets its check box.
    SetHostOptItemSel(pCtx, DMPUB_COPIES_COLLATE, pDev->nCopies);
    return 1;
}

int ReadCollateCheck(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE bOld = pDev->bCollate;
    pDev->bCollate = ButtonGetCheck(hDlg, IDC_COLLATE) ? 1 : 0;
    // Turning collation off with several copies on transparencies leads to the question; turning
    // it on never does, since collated output passes at once.
    if (pDev->bCollate != bOld && !ConfirmOHPInterleave(hDlg, pCtx)) {
        pDev->bCollate = bOld;
        ButtonSetCheck(hDlg, IDC_COLLATE, bOld);
        return 0;
    }
    SetHostOptItemExtChecked(pCtx, DMPUB_COPIES_COLLATE, pDev->bCollate);
    return 1;
}

int ReadJobOffsetCheck(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->bJobOffset = ButtonGetCheck(hDlg, IDC_JOBOFFSET) ? 1 : 0;
    return 1;
}

int ReadPaperOption1Check(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->bPaperOption1 = ButtonGetCheck(hDlg, IDC_PAPEROPTION1) ? 1 : 0;
    return 1;
}

int ReadPaperOption2Check(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->bPaperOption2 = ButtonGetCheck(hDlg, IDC_PAPEROPTION2) ? 1 : 0;
    return 1;
}

int ReadFullBleedCheck(HWND hDlg, PAGECTX* pCtx)
{
    GetCtxOEMDev(pCtx)->wFullBleed = ButtonGetCheck(hDlg, IDC_FULLBLEED) == BST_CHECKED ? 1 : 0;
    return 1;
}

int ReadJobRetentionCombo(HWND hDlg, PAGECTX* pCtx)
{
    const OPTROWHDR* pRow =
        ItemRow(hDlg, IDC_JOBRETENTION_COMBO, ComboGetCurSel(hDlg, IDC_JOBRETENTION_COMBO));
    // No selection counts as a refusal and keeps the page. OnPaperKillActive lists no focus
    // control for this step, so the focus does not move.
    if (!pRow)
        return 0;
    GetCtxOEMDev(pCtx)->nOutputMethod = (BYTE)pRow->dwValue;
    return 1;
}

/***********************************************************************
 *  OnPaperSetActive
 */
void OnPaperSetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    // Posted, not sent, so the focus moves to the tab control only after the sheet has finished
    // activating the page. The final 1 says that the WPARAM is a window handle.
    PostMessageW(hSheet, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), 1);
    // The constraints run before anything is shown, because they may change settings that the
    // controls then display, and they also produce the hints for the next call.
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, PAPER_PAGE_ID);

    // All lists are filled before any selection is made: the select routines search the items, and
    // a refill would drop a selection made earlier.
    FillPaperSizeCombo(hDlg, pCtx);
    FillOutPaperSizeCombo(hDlg, pCtx);
    FillInTrayCombo(hDlg, pCtx);
    FillMediaTypeCombo(hDlg, pCtx);
    FillJobRetentionCombo(hDlg, pCtx);

    SelectPaperSizeCombo(hDlg, pCtx);
    SelectOutPaperSizeCombo(hDlg, pCtx);
    ShowZoomMode(hDlg, pCtx);
    ShowZoomValue(hDlg, pCtx);
    ShowOrientation(hDlg, pCtx);
    SelectInTrayCombo(hDlg, pCtx);
    SelectMediaTypeCombo(hDlg, pCtx);
    ShowCopies(hDlg, pCtx);
    ShowPaperChecks(hDlg, pCtx);
    SelectJobRetentionCombo(hDlg, pCtx);
    EnableDlgItem(hDlg, IDC_ZOOM_EDIT, pDev->bScaleAuto == 0);
    EnableDlgItem(hDlg, IDC_ZOOM_UPDOWN, pDev->bScaleAuto == 0);

    // All six checks run, in the order written, before any result is looked at, so a change found
    // by one does not skip the others.
    int r[6] = {DMCheckPoster(pCtx),          DMCheckBooklet(pCtx),          CtxDMCheckBindEdge(pCtx),
                CtxDMCheckPageLayout(pCtx),   CtxDMCheckBookletOrder(pCtx),  CtxDMCheckLayoutMode(pCtx)};
    for (int changed : r)
        if (changed) {
            PropSheet_Changed(hSheet, hDlg);
            MarkEasySetUntitled(hDlg, pDev);
        }
    // Runs after the checks, so that the enable states and the lock reflect the final settings.
    UpdatePaperEnables(hDlg, pCtx);
}

/***********************************************************************
 *  OnPaperKillActive
 *
 * Every control is taken back in a fixed order; the first refusal keeps
 * the page and puts the focus on the control concerned.
 */
static LRESULT OnPaperKillActive(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData)
        pData->bValidating = 1;
    struct Step {
        int (*read)(HWND, PAGECTX*);
        // 0 means that a refusal leaves the focus where it is.
        int nFocus;
    } steps[] = {
        {ReadPaperSizeCombo, IDC_PAPERSIZE_COMBO}, {ReadOutPaperSizeCombo, IDC_OUTPAPER_COMBO},
        {ReadZoomMode, 0},                          {ReadZoomValue, IDC_ZOOM_EDIT},
        {ReadOrientation, 0},                       {ReadMediaTypeCombo, IDC_MEDIATYPE_COMBO},
        {ReadInTrayCombo, IDC_INTRAY_COMBO},        {ReadCopiesEdit, IDC_COPIES_EDIT},
        {ReadCollateCheck, 0},                      {ReadJobRetentionCombo, 0},
        {ReadPaperOption1Check, 0},                 {ReadPaperOption2Check, 0},
        {ReadFullBleedCheck, 0},
    };
    LRESULT lResult = 0;
    for (const Step& s : steps) {
        if (s.read == ReadMediaTypeCombo && CapOn(&CAPSBLOCK::MediaTypeDetail))
            continue;
        // Steps before the refusing one have already written their values to the devmode, and
        // these are not taken back.
        if (!s.read(hDlg, pCtx)) {
            if (s.nFocus)
                DlgSetFocusCtrl(hDlg, s.nFocus);
            // A dialog procedure hands a notification's answer over through DWLP_MSGRESULT: 1
            // there keeps the page active, and the non-zero return value says that the answer is
            // set.
            SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 1);
            lResult = 1;
            // Leaves the loop instead of returning, so that bValidating is cleared below after a
            // refusal too.
            break;
        }
    }
    if (pData)
        pData->bValidating = 0;
    return lResult;
}

static LRESULT OnPaperNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnPaperSetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        return OnPaperKillActive(hDlg, pCtx);
    case PSN_APPLY:
        // The sheet sends the active page PSN_KILLACTIVE before PSN_APPLY, so the controls have
        // been read by now and only the derived sizes need refreshing before the host is told.
        UpdatePaperGeometry(pCtx);
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, 1000);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  DrawItemMaskedBitmap
 *
 * An image of the image library over its mask, centred across the item
 * and at its top; nothing when either bitmap is missing.
 */
void DrawItemMaskedBitmap(const DRAWITEMSTRUCT* pItem, int nImageId, int nMaskId)
{
    // Each flag says whether the bitmap belongs to this call. A kept bitmap is shared and must not
    // be deleted here.
    BOOL bOwnImage, bOwnMask;
    HBITMAP hImage = GetKeptImgBitmap(nImageId, &bOwnImage);
    HBITMAP hMask = GetKeptImgBitmap(nMaskId, &bOwnMask);
    if (hImage && hMask) {
        SIZE s = GetBitmapSize(hImage);
        int nWidth = pItem->rcItem.right - pItem->rcItem.left;
        // Halves are taken separately: in an item 50 wide, a 20 wide image starts at 25 - 10 = 15
        // from the left edge. An image wider than the item starts left of it.
        int x = pItem->rcItem.left + (nWidth / 2 - s.cx / 2);
        int y = pItem->rcItem.top;
        HDC hMem = CreateCompatibleDC(pItem->hDC);
        if (hMem) {
            HGDIOBJ hOld = SelectObject(hMem, hMask);
            // The mask is ANDed first: white keeps the background and black clears it. The image
            // is then XORed in, so it appears on the cleared pixels, and where it is black the
            // background stays. Swapping the two steps would spoil the picture.
            BitBlt(pItem->hDC, x, y, s.cx, s.cy, hMem, 0, 0, SRCAND);
            SelectObject(hMem, hImage);
            BitBlt(pItem->hDC, x, y, s.cx, s.cy, hMem, 0, 0, SRCINVERT);
            // The original bitmap goes back before the DC is deleted, since a bitmap still
            // selected into a DC cannot be deleted below.
            SelectObject(hMem, hOld);
            DeleteDC(hMem);
        }
    }
    if (bOwnMask)
        DeleteObject(hMask);
    if (bOwnImage)
        DeleteObject(hImage);
}

static void DrawPaperSizeItem(HWND hDlg, PAGECTX* pCtx, const DRAWITEMSTRUCT* pItem)
{
    // An itemID of -1 means there is no item to draw, as in an empty combo box; only the focus
    // rectangle can then matter.
    if ((int)pItem->itemID != -1 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        FillItemBackground(pItem, 0);
        // The row is looked up again by id in the sheet's list, because the user size item may
        // carry the model's row, which is not a PAPERLISTREC and must not be read as one.
        const OPTROWHDR* pRow = (const OPTROWHDR*)pItem->itemData;
        const PAPERLISTREC* p =
            pRow ? FindSheetPaper(GetCtxPaperList(pCtx), GetCtxPaperCount(pCtx), pRow->dwValue) : NULL;
        if (p)
            DrawItemIconText(pItem, p->hdr.dwMarkFlag ? p->hdr.wIconId : 0, p->szText);
    }
    // Drawn on a change of focus, and also after a full or selection redraw of the focused item,
    // because the background fill has just wiped the rectangle away.
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
    (void)hDlg;
}

static LRESULT OnPaperDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pItem || !pDev)
        return 0;
    switch (pItem->CtlID) {
    case IDC_PAPERSIZE_COMBO:
        DrawPaperSizeItem(hDlg, pCtx, pItem);
        return 1;
    case IDC_MEDIATYPE_COMBO:
    case IDC_INTRAY_COMBO:
    case IDC_OUTPAPER_COMBO:
    case IDC_JOBRETENTION_COMBO:
        DrawOwnerComboItem(pItem);
        return 1;
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_MEDIATYPE_TRAYICON: {
        // The information that the media follows the tray, over the whole icon.
        DRAWITEMSTRUCT d = *pItem;
        GetClientRect(pItem->hwndItem, &d.rcItem);
        DrawItemMaskedBitmap(&d, 198, 199);
        return 1;
    }
    case IDC_STOP_INTRAY: case IDC_STOP_COLLATE: case IDC_STOP_ZOOM: case IDC_STOP_JOBRETENTION:
    case IDC_STOP_PAPEROPTION1: case IDC_STOP_PAPEROPTION2: case IDC_STOP_JOBOFFSET: case IDC_STOP_COPIES:
    case IDC_STOP_AUTH:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_ZOOM_PICTURE:
        DrawItemMaskedBitmap(pItem, 431, 432);
        return 1;
    // The pictures from here on are chosen from the devmode, not from the buttons, so after a
    // change the control must be repainted to show the new state.
    case IDC_JOBOFFSET_PICTURE:
        DrawItemMaskedBitmap(pItem, pDev->bJobOffset ? 6073 : 6075, pDev->bJobOffset ? 6074 : 6076);
        return 1;
    case IDC_COLLATE_PICTURE:
        DrawItemMaskedBitmap(pItem, pDev->bCollate ? 194 : 196, pDev->bCollate ? 195 : 197);
        return 1;
    case IDC_ORIENTATION_PICTURE:
        DrawItemMaskedBitmap(pItem, pDev->nOrientation == 1 ? 192 : 408, pDev->nOrientation == 1 ? 193 : 409);
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(PAPER_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  Prc_DocPaper1Proc
 *
 * The Paper page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocPaper1Proc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // Only WM_INITDIALOG brings the context in lParam; for other messages it is looked up from the
    // window and may be missing, for example before initialisation.
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
    INT_PTR lHook = 0;
    // The common prologue sees every message first, WM_INITDIALOG included, and can end its
    // handling with a result of its own.
    if (RunPagePrologue(PAPER_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitPaperPage(hDlg, pCtx);
        return 0;
    case WM_COMMAND:
        return OnPaperPageCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnPaperNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnPaperDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        // Owner-drawn combo boxes ask for their height while the dialog is being created, before
        // WM_INITDIALOG, so this case must work without the page context.
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m && m->CtlType == ODT_COMBOBOX &&
            (m->CtlID == IDC_PAPERSIZE_COMBO || m->CtlID == IDC_MEDIATYPE_COMBO || m->CtlID == IDC_INTRAY_COMBO ||
             m->CtlID == IDC_OUTPAPER_COMBO || m->CtlID == IDC_JOBRETENTION_COMBO)) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint and EndPaint run even when there is no logo procedure: they validate the
        // update region, and without them WM_PAINT would keep arriving.
        HDC hdc = BeginPaint(hDlg, &ps);
        if (DDProcs().DrawLogoImage) {
            RECT rc;
            GetClientRect(hDlg, &rc);
            DDProcs().DrawLogoImage(hdc, hDlg, &rc, 1);
        }
        EndPaint(hDlg, &ps);
        return 1;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kPaperHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kPaperHelpMap);
        return 0;
    case WM_DESTROY:
        // Releases the tooltip window that InitPaperPage attached for this page.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
