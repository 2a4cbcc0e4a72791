// The preview pane's controller: the view button, the printer web page
// button, and which picture the preview box gets.
#include "framework/preview/preview.h"
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"
#include "core/model/ddproc.h"
#include "core/model/disptables.h"
#include "core/model/devoptionlist.h"
#include "device/hfpresets.h"

#include <string.h>


const SHORT g_PrnViewOutBinCodes[12] = {258, 271, 272, 274, 276, 273, 275, 277, 278, 279, 280, 281};

void DrawQualityPreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx);
void DrawPagePreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx);

static BOOL IsPrinterPageId(DWORD dwPageId)
{
    return dwPageId == 102 || dwPageId == 107;
}

static BOOL IsQualityPageId(DWORD dwPageId)
{
    return dwPageId == 105 || dwPageId == 196;
}

/***********************************************************************
 *  SetPreviewButtonText
 *
 * Captions the view button with the view a click switches to.
 */
void SetPreviewButtonText(DWORD dwPageId, HWND hDlg, DWORD bPrinterView)
{
    const char* pszKey = !bPrinterView ? "ViewPrinter" : IsQualityPageId(dwPageId) ? "ViewQuality" : "ViewPaper";
    for (const DISPSTRREC* r = g_DispProperty0; r->szKey[0]; r++)
        if (r->dwCtlIds[0] == 1130 && strcmp(r->szKey, pszKey) == 0) {
            // A caption shown already is not written again: every write is
            // a request to the window system and repaints the button.
            WCHAR szShown[ARRAYSIZE(r->szText) + 2];
            HWND hButton = GetDlgItem(hDlg, 1130);
            int nShown = hButton ? GetWindowTextW(hButton, szShown, ARRAYSIZE(szShown)) : 0;
            if (hButton && nShown < (int)ARRAYSIZE(r->szText) && !lstrcmpW(szShown, r->szText))
                return;
            SetWindowTextW(hButton, r->szText);
            return;
        }
}

void EnablePrinterInfoButton(HWND hDlg, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    EnableDlgItem(hDlg, 1201, pData && pData->szDeviceAddress[0]);
}

// A host name or address as the web page's host: letters, digits, dots and
// hyphens, or an IPv6 address in brackets.
static BOOL IsHostText(const WCHAR* psz)
{
    int n = lstrlenW(psz);
    if (n == 0)
        return FALSE;
    BOOL bBracketed = psz[0] == L'[' && psz[n - 1] == L']' && n > 2;
    for (int i = bBracketed ? 1 : 0; i < (bBracketed ? n - 1 : n); i++) {
        WCHAR c = psz[i];
        BOOL bHex = (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
        BOOL ok = bBracketed ? (bHex || c == L':' || c == L'.')
                             : ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                                c == L'.' || c == L'-');
        if (!ok)
            return FALSE;
    }
    return TRUE;
}

/***********************************************************************
 *  OpenPrinterWebPage
 *
 * Opens "http://<address>/" in the shell. An address that is not a plain
 * host name or address is not opened: the text comes from the printer's
 * port or the user and must not turn into another kind of URL.
 */
static void OpenPrinterWebPage(HWND hDlg, const PAGEDATA* pData)
{
    if (!pData || !pData->szDeviceAddress[0])
        return;
    char szAddr[sizeof(pData->szDeviceAddress) + 1];
    lstrcpynA(szAddr, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    WCHAR szHost[64];
    if (!MultiByteToWideChar(CP_ACP, 0, szAddr, -1, szHost, 64))
        return;
    szHost[63] = 0;
    if (!IsHostText(szHost))
        return;
    WCHAR szUrl[96];
    wsprintfW(szUrl, L"http://%s/", szHost);
    OpenUrlInShell(hDlg, szUrl);
}

/***********************************************************************
 *  PreviewPaneProc
 *
 * The pane's share of every message of a document page. It never
 * consumes a message.
 */
void PreviewPaneProc(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG: {
        const PAGECTX* pCtx = (const PAGECTX*)lParam;
        PAGEDATA* pData = GetCtxPageData(pCtx);
        if (pData && !pData->bDeviceAddressStored) {
            StoreDeviceAddress(hDlg, pCtx);
            pData->bDeviceAddressStored = 1;
        }
        // The device's header/footer presets, which the watermark page's
        // lists show, are read once per sheet, at its first page: a device
        // that is not there or refuses the login is reported once, not at
        // every page. The header/footer dialog reads them again itself.
        if (g_CapsBlock && g_CapsBlock->HeaderFooterNumber_HF && pData &&
            !(pData->dwStateFlags & PDSF_HFPRESETS_READ)) {
            pData->dwStateFlags |= PDSF_HFPRESETS_READ;
            GetDevHeaderFooterList(hDlg, pCtx);
        }
        break;
    }
    case WM_COMMAND: {
        if (HIWORD(wParam) != 0)
            break;
        const PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        PAGEDATA* pData = GetCtxPageData(pCtx);
        if (LOWORD(wParam) == 1130 && pData) {
            pData->bPrinterView = !pData->bPrinterView;
            SetPreviewButtonText(dwPageId, hDlg, pData->bPrinterView);
            InvalidateRect(hDlg, NULL, TRUE);
        } else if (LOWORD(wParam) == 1201) {
            OpenPrinterWebPage(hDlg, pData);
        }
        break;
    }
    case WM_NOTIFY: {
        const NMHDR* pnm = (const NMHDR*)lParam;
        if (pnm && pnm->code == (UINT)PSN_SETACTIVE) {
            PAGEDATA* pData = GetCtxPageData(GetPageCtxFromWnd(hDlg));
            SetPreviewButtonText(dwPageId, hDlg, pData ? pData->bPrinterView : 0);
        }
        break;
    }
    }
}

/***********************************************************************
 *  FillPrinterViewInfo
 *
 * What the printer picture shows: the device options and, for a document
 * page, the trays and folding of the job (the held old values while a
 * change is being judged).
 */
void FillPrinterViewInfo(PRNVIEWINFO* pInfo, BOOL bDocPage, const PAGECTX* pCtx)
{
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pInfo || !pDevOption)
        return;
    pInfo->bDocPage = bDocPage ? 1 : 0;
    pInfo->pDeviceOptionList = g_DeviceOptionList;
    pInfo->pDevOption = pDevOption;
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!bDocPage || !pDev)
        return;
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    DWORD v;
    SHORT nTray = GetPreviewHold(pData, HOLD_DEFAULTSOURCE, &v) ? (SHORT)v : pDev->nDefaultSource;
    for (const INTRAYROW* r = g_CapsBlock ? g_CapsBlock->InTrayList : NULL; r && r->hdr.szKeyword[0]; r++)
        if ((SHORT)r->hdr.dwValue == nTray) {
            lstrcpynA(pInfo->szInTrayName, r->hdr.szKeyword, sizeof(pInfo->szInTrayName));
            break;
        }
    SHORT nBin = GetPreviewHold(pData, HOLD_OUTBIN, &v) ? (SHORT)v : pDev->nOutBin;
    for (int i = 0; i < 12; i++)
        if (g_PrnViewOutBinCodes[i] == nBin)
            pInfo->dwOutBin[i] = 1;
    DWORD dwStapleFold = GetPreviewHold(pData, HOLD_CENTERSTAPLEFOLD, &v) ? v : pDev->bCenterStapleFold;
    pInfo->dwCenterStapleFold = dwStapleFold ? 1 : 0;
    DWORD dwFolding = GetPreviewHold(pData, HOLD_FOLDING, &v) ? v : pDev->bFolding;
    DWORD dwMode = GetPreviewHold(pData, HOLD_FOLDINGMODE, &v) ? v : pDev->nFoldingMode;
    if (dwFolding && (BYTE)dwMode == 3)
        pInfo->dwFoldMode3 = 1;
    if (dwFolding && (BYTE)dwMode == 5)
        pInfo->dwFoldMode5 = 1;
}

/***********************************************************************
 *  DrawPreviewPane
 *
 * The preview box of a page: the page preview, the quality image on the
 * quality page, or the printer picture of the device-data library.
 */
void DrawPreviewPane(DWORD dwPageId, HWND, HDC hdc, const RECT* pItemRect, const PAGECTX* pCtx, DWORD)
{
    if (!hdc || !pItemRect)
        return;
    BOOL bPrinterPage = IsPrinterPageId(dwPageId);
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    BOOL bPrinterView = pData && pData->bPrinterView;
    if (!bPrinterPage && !bPrinterView) {
        if (IsQualityPageId(dwPageId))
            DrawQualityPreview(hdc, pItemRect, pCtx);
        else
            DrawPagePreview(hdc, pItemRect, pCtx);
        return;
    }
    if (!DDProcs().DrawPrinterView)
        return;
    PRNVIEWINFO info;
    ZeroMemory(&info, sizeof(info));
    FillPrinterViewInfo(&info, !bPrinterPage, pCtx);
    RECT rc = *pItemRect;
    InflateRect(&rc, -2, -2);
    DDProcs().DrawPrinterView(hdc, &rc, &info);
    DrawPreviewFrame(hdc, pItemRect);
}
