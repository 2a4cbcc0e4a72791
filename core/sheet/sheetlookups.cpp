// Lookups the pages make through their sheet: the device's address, device
// option tests, the selections of two list boxes and the sheet's N-up table.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

constexpr BYTE ACQ_FROM_PORT = 0;
constexpr BYTE ACQ_TYPED_ADDRESS = 2;
constexpr int DEVICE_ADDRESS_CHARS = 62;

/***********************************************************************
 *  GetDeviceAddressA
 *
 * The device's network address by the acquisition destination of the
 * device options: the address of the printer's port, or the address the
 * user typed. Any other destination leaves pszOut as it was. TRUE when an
 * address was put into pszOut.
 */
BOOL GetDeviceAddressA(HWND hDlg, HANDLE hPrinter, const DEVOPTION* pDevOption, char* pszOut, DWORD cbOut)
{
    (void)hDlg;
    if (!pDevOption || !pszOut || cbOut == 0)
        return FALSE;
    char szAddr[DEVICE_ADDRESS_CHARS + 2] = {0};
    if (pDevOption->CustomAcquisition == ACQ_FROM_PORT) {
        WCHAR szName[63] = {0};
        if (!GetPrnName(hPrinter, szName, ARRAYSIZE(szName)) ||
            !GetPrnIPAddress(szName, szAddr, sizeof(szAddr), NULL)) {
            ZeroMemory(pszOut, cbOut);
            return FALSE;
        }
    } else if (pDevOption->CustomAcquisition == ACQ_TYPED_ADDRESS) {
        WCHAR szTyped[DEVICE_ADDRESS_CHARS + 1];
        lstrcpynW(szTyped, pDevOption->IPAddress, ARRAYSIZE(szTyped));
        if (!WideCharToMultiByte(CP_ACP, 0, szTyped, -1, szAddr, DEVICE_ADDRESS_CHARS + 1, NULL, NULL))
            szAddr[0] = 0;
        szAddr[DEVICE_ADDRESS_CHARS] = 0;
    } else {
        return FALSE;
    }
    szAddr[sizeof(szAddr) - 1] = 0;
    lstrcpynA(pszOut, szAddr, (int)cbOut);
    return pszOut[0] != 0;
}

BOOL IsDevOptionSelected(const DEVOPTION* pDevOption, const char* pszFeature, const char* pszOption)
{
    return IsDevOptionSelectedInList(pDevOption, g_DeviceOptionList, pszFeature, pszOption);
}

/***********************************************************************
 *  IsAuthFeatureSelected
 *
 * TRUE when the entry selected in the device option page's feature list
 * (list box 1078) is the user-authentication or the account-track feature.
 */
BOOL IsAuthFeatureSelected(HWND hDlg, const void* pDeviceOptionList)
{
    const DEVOPTIONROW* pRows = (const DEVOPTIONROW*)pDeviceOptionList;
    HWND hList = GetDlgItem(hDlg, 1078);
    if (!hList || !pRows)
        return FALSE;
    LRESULT nSel = SendMessageW(hList, LB_GETCURSEL, 0, 0);
    if (nSel == LB_ERR)
        return FALSE;
    LRESULT nData = SendMessageW(hList, LB_GETITEMDATA, (WPARAM)nSel, 0);
    for (int i = 0; i < DEVOPTION_MAX_OPTIONS && pRows[i].hdr.szKeyword[0]; i++) {
        if (!QNV_KeyEqual(pRows[i].hdr.szKeyword, "DevUserAuthentication") &&
            !QNV_KeyEqual(pRows[i].hdr.szKeyword, "DevAccountTrack"))
            continue;
        if ((LRESULT)pRows[i].hdr.dwValue == nData)
            return TRUE;
    }
    return FALSE;
}

// Set by the registered-custom-papers dialog.
int g_CurUserPaperIndex = -1;

/***********************************************************************
 *  GetUserPaperListSel
 *
 * The item data of the current entry of the user-paper list (list box
 * 1547), 0 without the list or a current entry.
 */
LPARAM GetUserPaperListSel(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, 1547);
    if (!hList || g_CurUserPaperIndex < 0)
        return 0;
    LRESULT nData = SendMessageW(hList, LB_GETITEMDATA, (WPARAM)g_CurUserPaperIndex, 0);
    return nData == LB_ERR ? 0 : (LPARAM)nData;
}

/***********************************************************************
 *  GetNupOptionTable
 *
 * The N-up table of the sheet: plug-in sheets on Windows NT 4.0 have
 * tables of their own.
 */
OPTROW146* GetNupOptionTable(const PAGECTX* pCtx, BOOL bAlternative)
{
    if (IsFullUISheet(pCtx) || GetOSVersionCode() != 0)
        return bAlternative ? g_OptNup_op3 : g_OptNup_op;
    return bAlternative ? g_OptNup_op4 : g_OptNup_op2;
}
