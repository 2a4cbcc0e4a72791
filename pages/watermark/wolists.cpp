// The watermark/overlay page's two lists: the watermarks in the sheet's
// order (item data: the order entry) and the registered overlay forms
// (item data: the list's node), each kept in step with the devmode's
// position of its choice.
#include "pages/watermark/wopage.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "lists/formlists.h"
#include "lists/sheetlists.h"
#include "resources/templates/ctlids.h"

/***********************************************************************
 *  Watermarks
 */
static const WMINFO* FindWMarkByTitle(const WMINFO* pList, DWORD nCount, DWORD nCapacity, const WCHAR* pszTitle)
{
    if (!pList)
        return NULL;
    // A count above the array's capacity is cut down to it, so the search stays inside the array:
    // a count of 12 against a capacity of 10 looks at 10 records.
    if (nCount > nCapacity)
        nCount = nCapacity;
    // The comparison is case sensitive and stops after WM_TITLE_LEN characters, so a title that
    // fills its field is not read beyond it. Of several records with the same title the first one
    // is returned.
    for (DWORD i = 0; i < nCount; i++)
        if (wcsncmp(pList[i].szWmkTitle, pszTitle, WM_TITLE_LEN) == 0)
            return &pList[i];
    return NULL;
}

// Each item's data points into the sheet's order array itself, not to a copy. The list must
// therefore be filled again whenever that array is rebuilt or moved, before an item is drawn or
// read.
void FillWMarkListBox(HWND hDlg, PAGECTX* pCtx)
{
    HWND hList = GetDlgItem(hDlg, IDC_WO_WMARK_LIST);
    if (!hList)
        return;
    // Redrawing stays off while the items are added, to avoid flicker. Every path after this line
    // has to reach the WM_SETREDRAW that turns it on again, or the list would stay frozen.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    ListResetContent(hDlg, IDC_WO_WMARK_LIST);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    DWORD n = pLists && pLists->pWMarkOrder ? pLists->nWMarkOrder : 0;
    if (n > SHEET_WMARK_ORDER)
        n = SHEET_WMARK_ORDER;
    for (DWORD i = 0; i < n; i++) {
        const WMORDER* pEntry = &pLists->pWMarkOrder[i];
        WCHAR szName[WM_TITLE_LEN];
        lstrcpynW(szName, pEntry->szName, WM_TITLE_LEN);
        int nItem = ListAddString(hDlg, IDC_WO_WMARK_LIST, szName);
        // A negative result is a list box error; there is no item then that could take the entry's
        // pointer.
        if (nItem >= 0)
            ListSetItemData(hDlg, IDC_WO_WMARK_LIST, nItem, (LPARAM)pEntry);
    }
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

/***********************************************************************
 *  GetWMarkOfListItem
 *
 * The record an item of the watermark list names, from the public or the
 * private list by its title.
 */
BOOL GetWMarkOfListItem(HWND hDlg, PAGECTX* pCtx, int nIndex, WMINFO* pOut)
{
    // The index is checked against the list's present count, so -1 for "no selection" and an index
    // kept from a longer list both end here, with the output untouched.
    if (!pOut || nIndex < 0 || nIndex >= ListGetCount(hDlg, IDC_WO_WMARK_LIST))
        return FALSE;
    LRESULT l = ListGetItemData(hDlg, IDC_WO_WMARK_LIST, nIndex);
    PRESETCTXLISTS* pLists = GetCtxPresetLists(pCtx);
    // Zero is an item without an entry, and LB_ERR is the list box's own failure value of -1;
    // neither may be used as a pointer.
    if (!l || l == LB_ERR || !pLists)
        return FALSE;
    const WMORDER* pEntry = (const WMORDER*)l;
    WCHAR szName[WM_TITLE_LEN];
    lstrcpynW(szName, pEntry->szName, WM_TITLE_LEN);
    // The entry's public flag decides which list is searched, so a public and a private watermark
    // with the same title are kept apart. Each list brings its own count and its own capacity.
    const WMINFO* pFound = pEntry->bPublic
                               ? FindWMarkByTitle(pLists->pPublicWMarks, pLists->nPublicWMarks, SHEET_PUBLIC_WMARKS,
                                                  szName)
                               : FindWMarkByTitle(pLists->pPrivateWMarks, pLists->nPrivateWMarks,
                                                  SHEET_PRIVATE_WMARKS, szName);
    if (!pFound)
        return FALSE;
    *pOut = *pFound;
    return TRUE;
}

/***********************************************************************
 *  SyncWMarkSel
 *
 * The devmode's position kept inside the list, its watermark the listed
 * record of that position, and the item selected.
 */
void SyncWMarkSel(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // With 3 items the position 3 goes back to 0, while 2 stays. Position 0 on an empty list is
    // left alone, so that a sheet without watermarks is not marked as changed.
    if (ListGetCount(hDlg, IDC_WO_WMARK_LIST) <= (int)pDev->wWmkListPos && pDev->wWmkListPos != 0) {
        pDev->wWmkListPos = 0;
        MarkWOChanged(hDlg, pCtx);
    }
    WMINFO w;
    // The record is read only after the lookup has succeeded, since a failed one leaves it
    // unfilled. Title and text decide whether the devmode's copy is replaced; a difference in
    // other members alone does not cause the copy.
    if (GetWMarkOfListItem(hDlg, pCtx, pDev->wWmkListPos, &w) &&
        (wcsncmp(w.szWmkTitle, pDev->WmkInfo.szWmkTitle, WM_TITLE_LEN) != 0 ||
         wcsncmp(w.szWmkStr, pDev->WmkInfo.szWmkStr, WM_STR_LEN) != 0)) {
        pDev->WmkInfo = w;
        MarkWOChanged(hDlg, pCtx);
    }
    WOPageRefresh(hDlg, pCtx);
    ListSetCurSel(hDlg, IDC_WO_WMARK_LIST, pDev->wWmkListPos);
}

/***********************************************************************
 *  TakeWMarkSel
 */
BOOL TakeWMarkSel(HWND hDlg, PAGECTX* pCtx)
{
    // The opposite direction of SyncWMarkSel: here the list's selection goes into the devmode. The
    // record and its position are written together and only after the lookup succeeded. The page
    // is not marked as changed here.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    int nSel = ListGetCurSel(hDlg, IDC_WO_WMARK_LIST);
    WMINFO w;
    if (!pDev || nSel < 0 || !GetWMarkOfListItem(hDlg, pCtx, nSel, &w))
        return FALSE;
    pDev->WmkInfo = w;
    pDev->wWmkListPos = (WORD)nSel;
    return TRUE;
}

/***********************************************************************
 *  Overlay forms
 */
void** WOCurOvlFormSlot(PAGECTX* pCtx)
{
    // Shared with the overlay information dialog, which opens on this form.
    OVLSHEETSTATE* pState = GetOvlSheetState(pCtx);
    // The address of the member is returned, not its value, so a caller can also change the
    // current form through it.
    return pState ? &pState->pCurOvlForm : NULL;
}

void* GetWOFormListHead(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData || !pData->pOvlFormList)
        return NULL;
    // The list pointer has no type of its own; the model's overlay switch says which of the two
    // list types it points to. Code that casts a node has to follow the same switch.
    return IsWOSoftOverlay() ? (void*)GetFormFileListHead((const FORMFILELIST*)pData->pOvlFormList)
                             : (void*)GetPrnFormListHead((const PRNFORMLIST*)pData->pOvlFormList);
}

const WCHAR* WOPathFileName(const WCHAR* pszPath)
{
    // The result points into the caller's string and lives only as long as that does.
    // "C:\forms\a.bin" gives "a.bin", a path ending in a separator gives an empty name, and so
    // does a null path.
    const WCHAR* pszName = pszPath ? pszPath : L"";
    for (const WCHAR* p = pszName; *p; p++)
        if (*p == L'\\' || *p == L'/')
            pszName = p + 1;
    return pszName;
}

// The location's text of the model's "OvlForm_Location" list, empty when
// the model does not list it.
static void GetLocationText(DWORD dwLocation, WCHAR* pszOut, int cchOut)
{
    pszOut[0] = 0;
    const OPTROW272* p = g_CapsBlock ? g_CapsBlock->OvlForm_LocationList : NULL;
    // An empty keyword ends the table; the limit of 256 rows ends the walk if no such row comes.
    for (int i = 0; p && p[i].hdr.szKeyword[0] && i < 256; i++)
        if (p[i].hdr.dwValue == dwLocation) {
            lstrcpynW(pszOut, p[i].szText, cchOut < 48 ? cchOut : 48);
            return;
        }
}

// 8-bit text of at most cbMax bytes in the system code page, terminated.
static void AnsiToWide(const char* pszAnsi, int cbMax, WCHAR* pszOut, int cchOut)
{
    char szCopy[PRNFORM_NAME_LEN + 1] = {0};
    // The count given to lstrcpynA includes the terminator, hence the added 1: a cbMax of 10
    // copies up to 10 bytes and a zero. The size of the local buffer is the upper limit.
    lstrcpynA(szCopy, pszAnsi, cbMax + 1 < (int)sizeof(szCopy) ? cbMax + 1 : (int)sizeof(szCopy));
    pszOut[0] = 0;
    // The last character of the output is kept out of the conversion and set to zero afterwards,
    // so the text is terminated even when it did not fit.
    MultiByteToWideChar(CP_ACP, 0, szCopy, -1, pszOut, cchOut - 1);
    pszOut[cchOut - 1] = 0;
}

void GetWOFormNames(const void* pNode, WCHAR* pszFile, int cchFile, WCHAR* pszForm, int cchForm)
{
    pszFile[0] = pszForm[0] = 0;
    if (!pNode)
        return;
    if (IsWOSoftOverlay()) {
        const FORMFILENODE* p = (const FORMFILENODE*)pNode;
        lstrcpynW(pszFile, WOPathFileName(p->szPath), cchFile);
        GetFormFileDisplayName(&p->Header, pszForm, (DWORD)cchForm);
    } else {
        const PRNFORMNODE* p = (const PRNFORMNODE*)pNode;
        AnsiToWide(p->szFname, PRNFORM_FNAME_LEN - 1, pszFile, cchFile);
        AnsiToWide(p->szFormName, PRNFORM_NAME_LEN - 1, pszForm, cchForm);
    }
}

void FillOvlFormListBox(HWND hDlg, PAGECTX* pCtx)
{
    HWND hList = GetDlgItem(hDlg, IDC_WO_FORM_LIST);
    if (!hList)
        return;
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    ListResetContent(hDlg, IDC_WO_FORM_LIST);
    constexpr int TEXT_CCH = MAX_PATH + 2 * FORMFILE_NAME_LEN + 8;
    WCHAR* pszText = (WCHAR*)LocalAlloc(LPTR, TEXT_CCH * sizeof(WCHAR));
    BOOL bSoft = IsWOSoftOverlay();
    // If the buffer could not be allocated the loop starts with no node: the list stays empty, but
    // redrawing is still turned on again below.
    for (void* pNode = pszText ? GetWOFormListHead(pCtx) : NULL; pNode;
         pNode = bSoft ? (void*)((FORMFILENODE*)pNode)->pNext : (void*)((PRNFORMNODE*)pNode)->pNext) {
        // Printer forms that are not registered are left out, so an item's index need not be the
        // node's place in the linked list. The item data is the way back to the node.
        if (!bSoft && !((PRNFORMNODE*)pNode)->bRegistered)
            continue;
        WCHAR szFile[MAX_PATH], szForm[FORMFILE_NAME_LEN + 1];
        GetWOFormNames(pNode, szFile, ARRAYSIZE(szFile), szForm, ARRAYSIZE(szForm));
        if (bSoft) {
            FormatMsgTexts(pszText, TEXT_CCH, szForm[0] ? L"%s (%s)" : L"%s", szFile, szForm);
        } else {
            WCHAR szLocation[48], szName[MAX_PATH + FORMFILE_NAME_LEN + 4];
            GetLocationText(((PRNFORMNODE*)pNode)->dwLocation, szLocation, ARRAYSIZE(szLocation));
            FormatMsgTexts(szName, ARRAYSIZE(szName), szForm[0] ? L"%s (%s)" : L"%s", szFile, szForm);
            FormatMsgTexts(pszText, TEXT_CCH, L"%s %s", szName, szLocation);
        }
        int nItem = ListAddString(hDlg, IDC_WO_FORM_LIST, pszText);
        if (nItem >= 0)
            ListSetItemData(hDlg, IDC_WO_FORM_LIST, nItem, (LPARAM)pNode);
    }
    if (pszText)
        LocalFree(pszText);
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

/***********************************************************************
 *  SyncOvlFormSel
 *
 * A form position beyond the list becomes the first form, or none.
 */
void SyncOvlFormSel(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    int nCount = ListGetCount(hDlg, IDC_WO_FORM_LIST);
    // With 2 forms the position 2 becomes 0; on an empty list 0 becomes -1. A position of -1 is
    // never beyond the list, so it stays and clears the selection.
    if (nCount <= (int)pDev->nFormListPos) {
        pDev->nFormListPos = nCount > 0 ? 0 : -1;
        MarkWOChanged(hDlg, pCtx);
        WOPageRefresh(hDlg, pCtx);
        InvalidateWnd(hDlg);
    }
    ListSetCurSel(hDlg, IDC_WO_FORM_LIST, pDev->nFormListPos);
}

/***********************************************************************
 *  StoreOvlFormSel
 */
BOOL StoreOvlFormSel(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    int nSel = ListGetCurSel(hDlg, IDC_WO_FORM_LIST);
    if (!pDev || nSel < 0)
        return FALSE;
    pDev->nFormListPos = (SHORT)nSel;
    // For form files the position is all that is stored. For printer forms the file name and the
    // location go into the devmode as well.
    if (IsWOSoftOverlay())
        return TRUE;
    LRESULT l = ListGetItemData(hDlg, IDC_WO_FORM_LIST, nSel);
    // The whole field is cleared first, so nothing of a longer earlier name remains behind the new
    // terminator. Without a node the name stays empty and the source type falls back to the
    // default devmode's.
    ZeroMemory(pDev->szOvlFname_PS, sizeof(pDev->szOvlFname_PS));
    if (l && l != LB_ERR) {
        const PRNFORMNODE* pNode = (const PRNFORMNODE*)l;
        lstrcpynA(pDev->szOvlFname_PS, pNode->szFname, sizeof(pDev->szOvlFname_PS));
        pDev->dwOvlSrcType = pNode->dwLocation;
    } else {
        const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        if (pDef)
            pDev->dwOvlSrcType = pDef->dwOvlSrcType;
    }
    return TRUE;
}
