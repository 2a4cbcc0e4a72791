// The hint area of a page or dialog: the hint lists the constraint checker
// filled and the state notes of some dialogs, shown in the hint picture and
// text controls, or hidden by giving both controls no size.
#include "framework/framework.h"
#include "framework/hints.h"
#include "lists/sheetlists.h"
#include "settings/easyset.h"

int g_EditEasySetSel = -1;

/***********************************************************************
 *  GetEditEasySetEntry
 *
 * The item data of an entry of list 1907 points at a u32 that points at
 * the entry's preset record; NULL or -1 at either step means none.
 */
const EASYSETREC* GetEditEasySetEntry(HWND hDlg, int nIndex)
{
    if (nIndex < 0 || nIndex >= ListGetCount(hDlg, 1907))
        return NULL;
    LRESULT l = ListGetItemData(hDlg, 1907, nIndex);
    if (!l || l == LB_ERR)
        return NULL;
    const EASYSETREC* p = *(EASYSETREC* const*)l;
    return p && p != (const EASYSETREC*)-1 ? p : NULL;
}

void CountEditEasySets(HWND hDlg, DWORD* pPrivate, DWORD* pShared)
{
    *pPrivate = *pShared = 0;
    int n = ListGetCount(hDlg, 1907);
    for (int i = 0; i < n; i++)
        if (const EASYSETREC* p = GetEditEasySetEntry(hDlg, i))
            ++*(p->bPrivate ? pPrivate : pShared);
}

/***********************************************************************
 *  AppendTextLine
 *
 * CR LF and the text behind what the buffer holds, or the text alone in an
 * empty buffer; the buffer never holds more than cch - 1 characters.
 */
void AppendTextLine(WCHAR* pszBuf, int cch, const WCHAR* pszText)
{
    if (!pszBuf || cch <= 0 || !pszText)
        return;
    pszBuf[cch - 1] = 0;
    int nLen = lstrlenW(pszBuf);
    if (nLen) {
        static const WCHAR kCrLf[] = L"\r\n";
        for (int i = 0; kCrLf[i] && nLen < cch - 1; i++)
            pszBuf[nLen++] = kCrLf[i];
    }
    for (const WCHAR* p = pszText; *p && nLen < cch - 1; p++)
        pszBuf[nLen++] = *p;
    pszBuf[nLen] = 0;
}

// A record of a locked message block, or an empty text for a number
// outside the block.
static const WCHAR* BlockText(const MSGSTRREC* pBlock, DWORD dwRecord, WCHAR* pszCopy)
{
    pszCopy[0] = 0;
    if (pBlock && dwRecord < (DWORD)MSG_RECORDS) {
        CopyMemory(pszCopy, pBlock[dwRecord].szText, sizeof(pBlock[dwRecord].szText));
        pszCopy[MSG_RECLEN] = 0;
    }
    return pszCopy;
}

static void AppendHintRecord(WCHAR* pszBuf, int cch, const MSGSTRREC* pBlock, DWORD dwRecord)
{
    WCHAR szRec[MSG_RECLEN + 1];
    AppendTextLine(pszBuf, cch, BlockText(pBlock, dwRecord, szRec));
}

/***********************************************************************
 *  SetHintText
 *
 * At most cbBuf / 2 - 1 characters of the text, with every backslash-n as
 * CR LF, as the control's text.
 */
void SetHintText(HWND hDlg, int nCtlId, const WCHAR* pszText, int cbBuf, int nPictureId)
{
    (void)nPictureId;
    int cch = cbBuf / (int)sizeof(WCHAR);
    if (!pszText || cch <= 0)
        return;
    WCHAR* pszCopy = (WCHAR*)LocalAlloc(LPTR, cch * sizeof(WCHAR));
    if (!pszCopy)
        return;
    lstrcpynW(pszCopy, pszText, cch);
    for (WCHAR* p = pszCopy; *p; p++)
        if (p[0] == L'\\' && p[1] == L'n') {
            p[0] = L'\r';
            p[1] = L'\n';
            p++;
        }
    SetWindowTextW(GetDlgItem(hDlg, nCtlId), pszCopy);
    LocalFree(pszCopy);
}

static HINTLISTENT* FindHintRow(DWORD dwId)
{
    for (HINTLISTENT* p = g_HintListTable; p->dwId; p++)
        if (p->dwId == dwId)
            return p;
    return NULL;
}

static void GetCtlRectInDlg(HWND hDlg, int nId, RECT* pRect)
{
    SetRectEmpty(pRect);
    HWND hCtl = GetDlgItem(hDlg, nId);
    if (!hCtl)
        return;
    GetWindowRect(hCtl, pRect);
    ScreenToClientRect(hDlg, pRect);
}

/***********************************************************************
 *  ComputeHintLayout
 *
 * The rectangles of the hint text and picture, the picture widened about
 * its centre to hold the hint bitmap; once per layout.
 */
void ComputeHintLayout(HINTLAYOUT* pLayout, HWND hDlg)
{
    if (!pLayout)
        return;
    GetCtlRectInDlg(hDlg, IDC_HINT_TEXT, &pLayout->rcHintText);
    GetCtlRectInDlg(hDlg, IDC_HINT_ICON, &pLayout->rcHintIcon);
    HBITMAP hBmp = GetImgResInst() ? LoadBitmapW(GetImgResInst(), MAKEINTRESOURCEW(HINT_BITMAP)) : NULL;
    if (hBmp) {
        SIZE sz = GetBitmapSize(hBmp);
        RECT* r = &pLayout->rcHintIcon;
        LONG w = r->right - r->left, h = r->bottom - r->top;
        if (w < sz.cx) {
            LONG c = r->left + w / 2;
            r->left = c - sz.cx / 2;
            r->right = c + sz.cx / 2;
        }
        if (h < sz.cy) {
            LONG c = r->top + h / 2;
            r->top = c - sz.cy / 2;
            r->bottom = c + sz.cy / 2;
        }
        DeleteObject(hBmp);
    }
    pLayout->bLaidOut = 1;
}

static void MoveHintArea(HWND hDlg, DWORD dwId, BOOL bShow)
{
    HINTLISTENT* pRow = FindHintRow(dwId);
    if (!pRow || !pRow->hLayout)
        return;
    HINTLAYOUT* pLayout = (HINTLAYOUT*)GlobalLock(pRow->hLayout);
    if (!pLayout)
        return;
    if (!pLayout->bLaidOut)
        ComputeHintLayout(pLayout, hDlg);
    RECT rcText = pLayout->rcHintText, rcIcon = pLayout->rcHintIcon;
    GlobalUnlock(pRow->hLayout);
    if (!bShow) {
        SetRectEmpty(&rcText);
        SetRectEmpty(&rcIcon);
    }
    HWND hText = GetDlgItem(hDlg, IDC_HINT_TEXT), hIcon = GetDlgItem(hDlg, IDC_HINT_ICON);
    if (hText)
        MoveWindow(hText, rcText.left, rcText.top, rcText.right - rcText.left, rcText.bottom - rcText.top, TRUE);
    if (hIcon)
        MoveWindow(hIcon, rcIcon.left, rcIcon.top, rcIcon.right - rcIcon.left, rcIcon.bottom - rcIcon.top, TRUE);
}

void ShowHintArea(HWND hDlg, PAGECTX* pCtx, DWORD dwId)
{
    (void)pCtx;
    MoveHintArea(hDlg, dwId, TRUE);
}

void HideHintArea(HWND hDlg, PAGECTX* pCtx, DWORD dwId)
{
    (void)pCtx;
    MoveHintArea(hDlg, dwId, FALSE);
}

/***********************************************************************
 *  DrawMaskedPicture
 *
 * A picture of the image library drawn through its mask (mask with
 * SRCAND, then the picture with SRCINVERT) at x, y, or centred in
 * prcCentre when one is given.
 */
void DrawMaskedPicture(HDC hdc, int nImageId, int nMaskId, int x, int y, const RECT* prcCentre)
{
    if (!hdc || !GetImgResInst())
        return;
    HBITMAP hImage = LoadBitmapW(GetImgResInst(), MAKEINTRESOURCEW(nImageId));
    HBITMAP hMask = LoadBitmapW(GetImgResInst(), MAKEINTRESOURCEW(nMaskId));
    HDC hMem = (hImage && hMask) ? CreateCompatibleDC(hdc) : NULL;
    if (hMem) {
        SIZE sz = GetBitmapSize(hImage);
        if (prcCentre) {
            x = prcCentre->left + (prcCentre->right - prcCentre->left) / 2 - sz.cx / 2;
            y = prcCentre->top + (prcCentre->bottom - prcCentre->top) / 2 - sz.cy / 2;
        }
        HGDIOBJ hOld = SelectObject(hMem, hMask);
        BitBlt(hdc, x, y, sz.cx, sz.cy, hMem, 0, 0, SRCAND);
        SelectObject(hMem, hImage);
        BitBlt(hdc, x, y, sz.cx, sz.cy, hMem, 0, 0, SRCINVERT);
        SelectObject(hMem, hOld);
        DeleteDC(hMem);
    }
    if (hImage)
        DeleteObject(hImage);
    if (hMask)
        DeleteObject(hMask);
}

/***********************************************************************
 *  DrawHintIcon
 *
 * The hint bitmap centred in the picture control, mask then image.
 */
void DrawHintIcon(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    (void)hDlg;
    if (pItem)
        DrawMaskedPicture(pItem->hDC, HINT_BITMAP, HINT_BITMAP_MASK, 0, 0, &pItem->rcItem);
}

// Whether a list view holds a row (other than the skipped one) whose first
// column equals the name and whose third column equals the given text.
static BOOL ListViewHasName(HWND hList, int nSkip, const WCHAR* pszName, const WCHAR* pszLocation)
{
    int nCount = hList ? (int)SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0) : 0;
    for (int i = 0; i < nCount; i++) {
        if (i == nSkip)
            continue;
        WCHAR szName[260] = L"", szLoc[260] = L"";
        LVITEMW it = {};
        it.cchTextMax = 260;
        it.pszText = szName;
        it.iSubItem = 0;
        SendMessageW(hList, LVM_GETITEMTEXTW, i, (LPARAM)&it);
        it.pszText = szLoc;
        it.iSubItem = 2;
        SendMessageW(hList, LVM_GETITEMTEXTW, i, (LPARAM)&it);
        if (lstrcmpiW(szName, pszName) == 0 && lstrcmpiW(szLoc, pszLocation) == 0)
            return TRUE;
    }
    return FALSE;
}

// 0 when the name in the edit is already used at the location of the
// selected row of the first list, in either list.
static int IsNameUnique(HWND hDlg, int nEdit, int nSelList, int nOtherList)
{
    HWND hSel = GetDlgItem(hDlg, nSelList);
    int nSel = hSel ? (int)SendMessageW(hSel, LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED) : -1;
    if (nSel < 0)
        return 1;
    WCHAR szName[260] = L"", szLoc[260] = L"";
    GetDlgItemTextW(hDlg, nEdit, szName, 260);
    LVITEMW it = {};
    it.cchTextMax = 260;
    it.pszText = szLoc;
    it.iSubItem = 2;
    SendMessageW(hSel, LVM_GETITEMTEXTW, nSel, (LPARAM)&it);
    if (ListViewHasName(hSel, nSel, szName, szLoc) ||
        ListViewHasName(GetDlgItem(hDlg, nOtherList), -1, szName, szLoc))
        return 0;
    return 1;
}

int IsOvlFormNameUnique(HWND hDlg) { return IsNameUnique(hDlg, 1572, 1568, 1563); }
int IsProfileNameUnique(HWND hDlg) { return IsNameUnique(hDlg, 1543, 1538, 1533); }

static BOOL IsEditEmpty(HWND hDlg, int nId)
{
    return GetWindowTextLengthW(GetDlgItem(hDlg, nId)) == 0;
}

/***********************************************************************
 *  GetStateHintText
 *
 * The note some pages and dialogs show from their own state, whatever the
 * hint lists say; 1 when one was written.
 */
int GetStateHintText(HWND hDlg, PAGECTX* pCtx, DWORD dwId, WCHAR* pszBuf)
{
    const int cch = MSG_RECLEN;
    HGLOBAL h = GetHintStrBlock();
    const MSGSTRREC* pBlock = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    if (!pBlock)
        return 0;
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    int nRecord = -1;
    switch (dwId) {
    case 168: {
        // The preset editing dialog: what the selected preset allows, then
        // a missing name.
        const EASYSETREC* e = GetEditEasySetEntry(hDlg, g_EditEasySetSel);
        if (!e)
            break;
        HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
        WCHAR szPrinter[260] = L"";
        if (hPrinter && hPrinter != INVALID_HANDLE_VALUE)
            GetPrnName(hPrinter, szPrinter, 260);
        BOOL bAdmin = szPrinter[0] && IsPrinterAdminAccess(szPrinter);
        BOOL bLimited = bAdmin ? e->Head.wFactory != 0 : (e->Head.wFactory != 0 || !e->bPrivate);
        if (bLimited)
            AppendHintRecord(pszBuf, cch, pBlock, bAdmin ? 33 : 34);
        if (IsEditEmpty(hDlg, 1901))
            nRecord = 35;
        else if (bLimited)
            nRecord = 0;
        break;
    }
    case 101:
        if (pDev && pDev->nDuplex == 3)
            nRecord = 75;
        break;
    case 104: {
        DWORD dwState = 0;
        if (pData)
            CopyMemory(&dwState, pData->byPrinterPageState, sizeof(dwState));
        if (!dwState)
            nRecord = 150;
        break;
    }
    case 112:
        if (pDev && pDev->bNup && (pDev->bFrontCover || pDev->bBackCover))
            nRecord = 130;
        break;
    case 115:
        if (pData && pData->CustomPaperData.PaperCount >= 1 && IsEditEmpty(hDlg, 1553))
            nRecord = 291;
        break;
    case 131:
        if (pData)
            nRecord = (pData->dwStateFlags & PDSF_USERSET_SECURED) ? 51
                    : (pData->dwStateFlags & PDSF_USERSET_OTHER) ? 12 : 50;
        break;
    case 151:
        if (!IsFullUISheet(pCtx))
            nRecord = 13;
        break;
    case 2225:
        if (pData && pData->CustomPaperData.PaperCount < 10)
            nRecord = 290;
        break;
    case 2286:
        if (IsEditEmpty(hDlg, 1543))
            nRecord = 202;
        else if (!IsProfileNameUnique(hDlg))
            nRecord = 204;
        break;
    case 2287:
        // The colour settings use the sheet's three registered profile
        // lists (RGB source, simulation, destination): none registered, or some.
        if (const PRESETCTXLISTS* p = GetCtxPresetLists(pCtx))
            nRecord = !p->nRGBSourceProfs && !p->nSimulationProfs && !p->nDestinationProfs ? 261 : 262;
        break;
    case 2516: {
        HWND hList = GetDlgItem(hDlg, 1563);
        nRecord = hList && SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0) > 0 ? 201 : 200;
        break;
    }
    case 2517:
        if (IsEditEmpty(hDlg, 1572))
            nRecord = 202;
        else if (!IsOvlFormNameUnique(hDlg))
            nRecord = 204;
        break;
    default:
        break;
    }
    // Record 0 stands for a note written already.
    if (nRecord > 0)
        AppendHintRecord(pszBuf, cch, pBlock, (DWORD)nRecord);
    GlobalUnlock(h);
    return nRecord >= 0;
}

static DWORD MapHintId(DWORD dwId)
{
    switch (dwId) {
    case 2286: case 2287: return 126;
    case 2225: return 115;
    case 2516: case 2517:
        return g_CapsBlock && g_CapsBlock->PrinterOverlay_MgrType == 2 ? 194 : 127;
    default: return dwId;
    }
}

/***********************************************************************
 *  DispHintControl (WUDX4QEU.@)
 *
 * Shows the hint list the constraint checker made for the page or dialog,
 * after the dialog's own state note; hides the hint area when there is
 * neither.
 */
extern "C" void WINAPI DispHintControl(HWND hDlg, PAGECTX* pCtx, DWORD dwId)
{
    HGLOBAL hBlock = GetHintStrBlock();
    const MSGSTRREC* pBlock = hBlock ? (const MSGSTRREC*)GlobalLock(hBlock) : NULL;
    WCHAR* pszBuf = (WCHAR*)LocalAlloc(LPTR, HINTTEXT_CCH * sizeof(WCHAR));
    if (!pszBuf) {
        if (pBlock)
            GlobalUnlock(hBlock);
        return;
    }
    BOOL bNote = GetStateHintText(hDlg, pCtx, dwId, pszBuf);
    DWORD dwMapped = MapHintId(dwId);
    HINTLISTENT* pRow = FindHintRow(dwMapped);
    if (pRow && pRow->bActive) {
        const DWORD* pList = pRow->hList ? (const DWORD*)GlobalLock(pRow->hList) : NULL;
        DWORD dwCount = pRow->dwCount < HINTLIST_MAX ? pRow->dwCount : HINTLIST_MAX;
        for (DWORD i = 0; pList && i < dwCount && pList[i]; i++)
            AppendHintRecord(pszBuf, HINTTEXT_CCH, pBlock, pList[i]);
        if (pList)
            GlobalUnlock(pRow->hList);
        ShowHintArea(hDlg, pCtx, dwMapped);
        SetHintText(hDlg, IDC_HINT_TEXT, pszBuf, HINTTEXT_CCH * sizeof(WCHAR), IDC_HINT_ICON);
    } else if (!bNote) {
        HideHintArea(hDlg, pCtx, dwMapped);
    } else {
        if (dwMapped == 132) {
            WCHAR szRec[MSG_RECLEN + 1];
            SetHintText(hDlg, 2229, BlockText(pBlock, 55, szRec), sizeof(szRec), IDC_HINT_ICON);
        }
        ShowHintArea(hDlg, pCtx, dwMapped);
        SetHintText(hDlg, IDC_HINT_TEXT, pszBuf, HINTTEXT_CCH * sizeof(WCHAR), IDC_HINT_ICON);
    }
    LocalFree(pszBuf);
    if (pBlock)
        GlobalUnlock(hBlock);
}
