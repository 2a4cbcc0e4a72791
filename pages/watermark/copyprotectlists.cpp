// The copy-protect lists: the stamp list with the device's registered
// stamps, the background patterns, the panels' option lists and their
// owner-drawn items, and the launch of a dialog with its own Cancel copy.
#include "pages/watermark/copyprotect.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/devoptionlist.h"
#include "core/model/opttables.h"
#include "device/devconnect.h"
#include "base/messages.h"
#include "resources/templates/ctlids.h"

/***********************************************************************
 *  ReadDevCopyProtectNames
 *
 * One connection: the stamp list the device keeps, then closed. The list
 * is reset first, so names of an earlier answer never outlive this one.
 */
BOOL ReadDevCopyProtectNames(HWND hDlg, PAGECTX* pCtx)
{
    RenameCpeStamps(NULL);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev)
        return FALSE;
    if (!pData->szDeviceAddress[0])
        StoreDeviceAddress(hDlg, pCtx);
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    if (!szAddress[0])
        return FALSE;
    BOOL bMiddleServer = IsMiddleServerAuthOn(g_CapsBlock, GetCtxDevOption(pCtx), g_DeviceOptionList);
    CRVXSESSION* pConn = CRVX_StartupAndConnect(hDlg, GetCtxPrinterHandle(pCtx), pDev, szAddress, bMiddleServer);
    if (!pConn)
        return FALSE;
    BYTE byList[CPE_DEVSTAMP_SIZE];
    BOOL bRead = GetDevCopyProtectInfo(pConn, byList);
    CRVX_Cleanup(pConn);
    if (bRead)
        RenameCpeStamps(byList);
    return bRead;
}

// A device row the device named shows its name behind an asterisk; a row
// the device registered without a name is left out (FALSE).
static BOOL GetCpeRowText(const OPTROW146* pRow, WCHAR* pszOut, int cchOut)
{
    WCHAR szText[48];
    CopyMemory(szText, pRow->szText, sizeof(szText));
    szText[47] = 0;
    if (pRow->cp.bMachineSetting && pRow->cp.bFromDevice) {
        if (!szText[0])
            return FALSE;
        FormatMsgTexts(pszOut, cchOut, L"*%s", szText, NULL);
        return TRUE;
    }
    lstrcpynW(pszOut, szText, cchOut);
    return TRUE;
}

static void FillRowList(HWND hDlg, int nId, const OPTROW146* pTable)
{
    ComboResetContent(hDlg, nId);
    for (int i = 0; pTable && i < 16 && pTable[i].hdr.szKeyword[0]; i++) {
        WCHAR szItem[48];
        if (!GetCpeRowText(&pTable[i], szItem, 48))
            continue;
        int n = ComboAddString(hDlg, nId, 0, szItem);
        if (n >= 0)
            ComboSetItemData(hDlg, nId, n, (LPARAM)&pTable[i]);
    }
}

static const OPTROW146* SelectedRow(HWND hDlg, int nId)
{
    int n = ComboGetCurSel(hDlg, nId);
    LRESULT r = n >= 0 ? ComboGetItemData(hDlg, nId, n) : 0;
    return r && r != CB_ERR ? (const OPTROW146*)r : NULL;
}

// Selects the first item whose row passes the test; nothing when none does.
template <typename F> static void SelectRowWhere(HWND hDlg, int nId, F test)
{
    int nCount = ComboGetCount(hDlg, nId);
    for (int i = 0; i < nCount; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r && r != CB_ERR && test((const OPTROW146*)r)) {
            ComboSetCurSel(hDlg, nId, i);
            return;
        }
    }
    ComboSetCurSel(hDlg, nId, -1);
}

void FillCpeStampList(HWND hDlg, PAGECTX*)
{
    FillRowList(hDlg, IDC_CPE_STAMP_LIST, GetCpeStampTable());
}

void SelectCpeStamp(HWND hDlg, const OEMDEV* pDev)
{
    if (!pDev)
        return;
    DWORD dwCode = pDev->nStampType ? pDev->nRecordStamp : pDev->nFixedStamp;
    SelectRowWhere(hDlg, IDC_CPE_STAMP_LIST, [&](const OPTROW146* p) {
        return p->cp.bMachineSetting == pDev->nStampType && p->hdr.dwValue == dwCode;
    });
}

int ReadCpeStamp(HWND hDlg, OEMDEV* pDev)
{
    const OPTROW146* pRow = SelectedRow(hDlg, IDC_CPE_STAMP_LIST);
    if (!pRow || !pDev)
        return 0;
    if (pRow->cp.bMachineSetting) {
        pDev->nStampType = 1;
        pDev->nRecordStamp = (BYTE)pRow->hdr.dwValue;
    } else {
        pDev->nStampType = 0;
        pDev->nFixedStamp = (BYTE)pRow->hdr.dwValue;
    }
    return 1;
}

void FillCpePatternList(HWND hDlg, PAGECTX*)
{
    FillRowList(hDlg, IDC_CPE_PATTERN_LIST, g_OptCPE_CP_Pattern);
}

void SelectCpePattern(HWND hDlg, const OEMDEV* pDev)
{
    if (!pDev)
        return;
    SelectRowWhere(hDlg, IDC_CPE_PATTERN_LIST, [&](const OPTROW146* p) {
        return p->cp.bMachineSetting && p->hdr.dwValue == pDev->nBackPattern;
    });
}

int ReadCpePattern(HWND hDlg, OEMDEV* pDev)
{
    const OPTROW146* pRow = SelectedRow(hDlg, IDC_CPE_PATTERN_LIST);
    if (!pRow || !pDev)
        return 0;
    if (pRow->cp.bMachineSetting)
        pDev->nBackPattern = (BYTE)pRow->hdr.dwValue;
    return 1;
}

void FillCpeOptionList(HWND hDlg, int nId, const OPTTBLREC* pTable)
{
    ComboResetContent(hDlg, nId);
    for (int i = 0; pTable && pTable[i].hdr.szKeyword[0]; i++) {
        WCHAR szText[48];
        CopyMemory(szText, pTable[i].szText, sizeof(szText));
        szText[47] = 0;
        int n = ComboAddString(hDlg, nId, 0, szText);
        if (n >= 0)
            ComboSetItemData(hDlg, nId, n, (LPARAM)&pTable[i]);
    }
}

void SelectCpeOption(HWND hDlg, int nId, DWORD dwValue)
{
    int nCount = ComboGetCount(hDlg, nId);
    for (int i = 0; i < nCount; i++) {
        LRESULT r = ComboGetItemData(hDlg, nId, i);
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == dwValue) {
            ComboSetCurSel(hDlg, nId, i);
            return;
        }
    }
    ComboSetCurSel(hDlg, nId, -1);
}

BOOL ReadCpeOption(HWND hDlg, int nId, DWORD* pdwValue)
{
    int n = ComboGetCurSel(hDlg, nId);
    LRESULT r = n >= 0 ? ComboGetItemData(hDlg, nId, n) : 0;
    if (!r || r == CB_ERR)
        return FALSE;
    *pdwValue = ((const OPTROWHDR*)r)->dwValue;
    return TRUE;
}

/***********************************************************************
 *  DrawCpeListItem
 */
static int StripRowOfCode(CPEPICTURE kind, DWORD dwCode)
{
    if (kind == CPEPIC_ANGLE)
        return dwCode == 0 ? 2 : dwCode == 1 ? 1 : 0;
    return dwCode == 1 ? 1 : 0;
}

static int ColorPicture(DWORD dwCode)
{
    switch (dwCode) {
    case 6: return 1071;   // magenta
    case 7: return 1069;   // cyan
    default: return 1068;  // black
    }
}

void DrawCpeListItem(const DRAWITEMSTRUCT* pItem, CPEPICTURE kind)
{
    if (!pItem)
        return;
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return;
    }
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR) {
            WCHAR szText[48];
            CopyMemory(szText, pRow->szText, sizeof(szText));
            szText[47] = 0;
            static const int kStrips[][2] = {{11100, 11101}, {11106, 11107}, {11104, 11105}};
            if (kind == CPEPIC_COLOR_MARKED && pRow->hdr.dwMarkFlag)
                DrawItemIconText(pItem, pRow->hdr.wIconId, szText);
            else if (kind == CPEPIC_COLOR || kind == CPEPIC_COLOR_MARKED)
                DrawItemBitmapText(pItem, ColorPicture(pRow->hdr.dwValue), 1063, 0, szText, 16, 16);
            else
                DrawItemBitmap32Text(pItem, kStrips[kind][0], kStrips[kind][1], StripRowOfCode(kind, pRow->hdr.dwValue),
                                     szText);
        }
    }
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

/***********************************************************************
 *  RunCpeDialog
 */
INT_PTR RunCpeDialog(HWND hParent, WORD wTemplateId, DLGPROC pfnProc, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pUndo = pDev ? (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV)) : NULL;
    if (pDev && !pUndo)
        return IDCANCEL;   // no copy to cancel to: the dialog does not open
    if (pUndo)
        CopyMemory(pUndo, pDev, sizeof(OEMDEV));
    INT_PTR r = LaunchLibraryDialog(hParent, wTemplateId, pfnProc, (LPARAM)pCtx);
    if (pUndo) {
        if (r != IDOK)
            CopyMemory(pDev, pUndo, sizeof(OEMDEV));
        LocalFree(pUndo);
    }
    return r;
}

/***********************************************************************
 *  FormatStartNumber
 */
void FormatStartNumber(DWORD dwNumber, BOOL bPlain, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    pszOut[0] = 0;
    if (cchOut < 9)
        return;
    DWORD n = dwNumber < CPE_STARTNUMBER_MIN ? CPE_STARTNUMBER_MIN
              : dwNumber > CPE_STARTNUMBER_MAX ? CPE_STARTNUMBER_MAX
                                               : dwNumber;
    WCHAR szDigits[8];
    for (int i = 7; i >= 0; i--, n /= 10)
        szDigits[i] = (WCHAR)(L'0' + n % 10);
    int nFirst = 0;
    if (bPlain)
        while (nFirst < 7 && szDigits[nFirst] == L'0')
            nFirst++;
    int o = 0;
    for (int i = nFirst; i < 8; i++)
        pszOut[o++] = szDigits[i];
    pszOut[o] = 0;
}
