// Reading the device for the Device Option page: the access check, the
// installed options, the tray media, and the authentication options with the
// encryption setting. Failed requests leave the device options as they were.
#include "pages/deviceoption/deviceoption.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/ddproc.h"
#include "core/model/devoptionlist.h"
#include "core/ciphers/encinfo.h"
#include "device/devacquire.h"
#include "device/devconnect.h"
#include "base/messages.h"

#include <winspool.h>

PRNPAGESTATE* GetPrnPageState(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (PRNPAGESTATE*)pData->byPrinterPageState : NULL;
}

// Failure codes of the address: 1 nothing to ask with, 4 no address and no
// usable USB port, 5-8 a USB printer that cannot answer now.
static int ResolveDeviceAddress(const PAGECTX* pCtx, HWND hDlg, BOOL* pbUsb, char* pszAddress, DWORD cbAddress)
{
    *pbUsb = FALSE;
    ZeroMemory(pszAddress, cbAddress);
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    WCHAR szName[260] = {0};
    if (!pDevOption || hPrinter == INVALID_HANDLE_VALUE || !GetPrnName(hPrinter, szName, ARRAYSIZE(szName)))
        return 1;
    char szAddr[64] = {0};
    DWORD dwLen = 0;
    if (DDProcs().DDProc_GetPrinterIPAddress &&
        DDProcs().DDProc_GetPrinterIPAddress(szName, pDevOption, szAddr, sizeof(szAddr), &dwLen)) {
        szAddr[sizeof(szAddr) - 1] = 0;
        lstrcpynA(pszAddress, szAddr, (int)cbAddress);
        return pszAddress[0] ? 0 : 4;
    }
    if (GetDeviceAddressA(hDlg, hPrinter, pDevOption, szAddr, sizeof(szAddr)) && szAddr[0]) {
        lstrcpynA(pszAddress, szAddr, (int)cbAddress);
        return 0;
    }
    // A printer on a USB printing port answers through its status handle.
    DWORD cb = 0;
    GetPrinterW(hPrinter, 2, NULL, 0, &cb);
    PRINTER_INFO_2W* pInfo = cb ? (PRINTER_INFO_2W*)HeapAlloc(GetProcessHeap(), 0, cb) : NULL;
    int nCode = 4;
    if (pInfo && GetPrinterW(hPrinter, 2, (BYTE*)pInfo, cb, &cb) && pInfo->pPortName &&
        CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pInfo->pPortName, 3, L"USB", 3) == CSTR_EQUAL) {
        if (!(pInfo->Attributes & PRINTER_ATTRIBUTE_ENABLE_BIDI))
            nCode = 5;
        else if ((pInfo->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE) || (pInfo->Status & PRINTER_STATUS_OFFLINE))
            nCode = 6;
        else if (pInfo->Status & PRINTER_STATUS_PAUSED)
            nCode = 7;
        else if (pInfo->cJobs)
            nCode = 8;
        else {
            *pbUsb = TRUE;
            nCode = 0;
        }
    }
    if (pInfo)
        HeapFree(GetProcessHeap(), 0, pInfo);
    return nCode;
}

static void AccessMessage(HWND hDlg, int nText, BOOL bMessages)
{
    if (bMessages)
        ShowMessageStrBox(hDlg, 7, nText, 0, MB_ICONEXCLAMATION, 0, 0);
}

/***********************************************************************
 *  CheckDeviceAccess
 */
int CheckDeviceAccess(const PAGECTX* pCtx, HWND hDlg, BOOL bProbe, BOOL bMessages)
{
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!st || !pData)
        return 0;
    st->bReachable = FALSE;
    BOOL bUsb = FALSE;
    char szAddress[sizeof(pData->szDeviceAddress)];
    int nCode = ResolveDeviceAddress(pCtx, hDlg, &bUsb, szAddress, sizeof(szAddress));
    if (nCode) {
        static const int kUsbMessages[] = {290, 291, 292, 293};
        AccessMessage(hDlg, nCode >= 5 && nCode <= 8 ? kUsbMessages[nCode - 5] : 154, bMessages);
        return 0;
    }
    CopyMemory(pData->szDeviceAddress, szAddress, sizeof(szAddress));
    st->bUsb = bUsb;
    if (!bUsb && !(DDProcs().DDProc_IsEnableBdcLib && DDProcs().DDProc_IsEnableBdcLib())) {
        AccessMessage(hDlg, 152, bMessages);
        return 0;
    }
    if (!bProbe)
        return 1;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    if (bUsb) {
        if (st->hUsbStatus && DDProcs().DDProc_DeletePrinterStatus_USB)
            DDProcs().DDProc_DeletePrinterStatus_USB(st->hUsbStatus);
        st->hUsbStatus = DDProcs().DDProc_GetPrinterStatus_USB
                             ? DDProcs().DDProc_GetPrinterStatus_USB(hPrinter) : NULL;
        if (!st->hUsbStatus) {
            AccessMessage(hDlg, 154, bMessages);
            return 0;
        }
        if (!DDProcs().DDProc_IsSupportModel_USB ||
            !DDProcs().DDProc_IsSupportModel_USB(hPrinter, st->hUsbStatus)) {
            AccessMessage(hDlg, 153, bMessages);
            return 0;
        }
        st->bReachable = TRUE;
        return 1;
    }
    DWORD dwSupported = 0;
    if (!DDProcs().DDProc_IsCommunicateDevice ||
        !DDProcs().DDProc_IsCommunicateDevice(pData->szDeviceAddress, &dwSupported)) {
        AccessMessage(hDlg, 154, bMessages);
        return 0;
    }
    if (!dwSupported) {
        AccessMessage(hDlg, 153, bMessages);
        return 0;
    }
    st->bReachable = TRUE;
    return 1;
}

// The page's lists, the checker and the hint after an acquisition changed
// the options.
static void AfterAcquisition(HWND hDlg, const PAGECTX* pCtx, BOOL bChanged)
{
    if (bChanged && GetParent(hDlg))
        PropSheet_Changed(GetParent(hDlg), hDlg);
    RefillDeviceOptionLists(hDlg, pCtx);
    LRESULT nSel = SendDlgItemMessageW(hDlg, 1078, LB_GETCURSEL, 0, 0);
    LRESULT nData = nSel == LB_ERR ? -1 : SendDlgItemMessageW(hDlg, 1078, LB_GETITEMDATA, nSel, 0);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, (int)nData, 0);
    DispHintControl(hDlg, (PAGECTX*)pCtx, DEVOPTION_PAGE_ID);
    UpdateDeviceOptionControls(hDlg, pCtx);
}

/***********************************************************************
 *  AcquireInstalledOptions
 */
BOOL AcquireInstalledOptions(HWND hDlg, const PAGECTX* pCtx, BOOL bInteractive, BOOL* pbCancelled)
{
    if (pbCancelled)
        *pbCancelled = FALSE;
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDevOption || !st || !pData)
        return FALSE;
    BYTE* pEntries = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, DEVOPTION_MAX_OPTIONS * OPTREQ_ENTRY);
    if (!pEntries)
        return FALSE;
    DWORD n = BuildOptionRequest(pEntries);
    BOOL bOk = FALSE;
    if (st->bUsb)
        bOk = DDProcs().DDProc_OptionRequest_USB &&
              DDProcs().DDProc_OptionRequest_USB(GetCtxPrinterHandle(pCtx), st->hUsbStatus, n, pEntries);
    else
        bOk = DDProcs().DDProc_OptionRequest &&
              DDProcs().DDProc_OptionRequest(pData->szDeviceAddress, n, pEntries);
    if (!bOk) {
        HeapFree(GetProcessHeap(), 0, pEntries);
        return FALSE;
    }
    BOOL bReset = FALSE;
    if (IsOtherMachineAnswer(pDevOption, pEntries, n)) {
        if (pDevOption->AutoAcquisition)
            bReset = TRUE;
        else if (bInteractive) {
            if (ShowMessageStrBox(hDlg, 8, 438, 0, MB_YESNO | MB_ICONQUESTION, 0, 0) != IDYES) {
                HeapFree(GetProcessHeap(), 0, pEntries);
                if (pbCancelled)
                    *pbCancelled = TRUE;
                return FALSE;
            }
            bReset = TRUE;
        }
        if (bReset)
            ResetAcquiredDevOptions(pDevOption);
    }
    BOOL bChanged = ApplyOptionAnswers(pDevOption, pEntries, n) || bReset;
    HeapFree(GetProcessHeap(), 0, pEntries);
    AfterAcquisition(hDlg, pCtx, bChanged);
    return bReset;
}

/***********************************************************************
 *  AcquireTrayMedia
 */
void AcquireTrayMedia(const PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDevOption || !st || !pData)
        return;
    BYTE entries[DEVOPTION_TRAYS * TRAYREQ_ENTRY];
    DWORD n = BuildTrayRequest(pDevOption, entries);
    if (!n)
        return;
    BOOL bOk = st->bUsb ? DDProcs().DDProc_InputTrayStatus_USB &&
                              DDProcs().DDProc_InputTrayStatus_USB(GetCtxPrinterHandle(pCtx), st->hUsbStatus, n,
                                                                       entries)
                        : DDProcs().DDProc_InputTrayStatus &&
                              DDProcs().DDProc_InputTrayStatus(pData->szDeviceAddress, n, entries);
    if (bOk)
        ApplyTrayAnswers(pDevOption, entries, n);
}

/***********************************************************************
 *  AcquireAuthAndEncryption
 */
void AcquireAuthAndEncryption(HWND hDlg, const PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDevOption || !st || !pData)
        return;
    if (!pData->szDeviceAddress[0])
        StoreDeviceAddress(hDlg, pCtx);
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    BOOL bChanged = FALSE;
    BOOL bAuth = szAddress[0] && CRVX_GetAuthDevOption(hPrinter, szAddress, pDevOption, &bChanged);
    BOOL bEnc = FALSE;
    if (g_CapsBlock && g_CapsBlock->EncryptionKey && szAddress[0]) {
        st->bEncAcquired = FALSE;
        BYTE block[64] = {0};
        BOOL bRead = FALSE;
        CRVX_GetEncryption(hDlg, hPrinter, szAddress, pDevOption, GetCtxOEMDev(pCtx), &bRead, block);
        if (bRead) {
            bEnc = TRUE;
            char szKind[33];
            CopyMemory(szKind, block, 32);
            szKind[32] = 0;
            st->wEncKind = GetEncryptionKeyState(szKind);
            CopyMemory(st->szDeviceKey, block + 32, 20);
            st->szDeviceKey[20] = 0;
            st->bEncAcquired = TRUE;
            WORD wOn = st->wEncKind == 2 ? 1 : 0;
            if (pDevOption->EncryptionKey != wOn) {
                pDevOption->EncryptionKey = wOn;
                CheckDlgButton(hDlg, 2187, wOn ? BST_CHECKED : BST_UNCHECKED);
                bChanged = TRUE;
            }
            // The device's key against the stored one, exactly: keys differ
            // in letter case as in any other character.
            if (lstrcmpA(st->szDeviceKey, st->szStoredKey) != 0)
                bChanged = TRUE;
        }
        SecureZeroMemory(block, sizeof(block));
    }
    if (!bAuth && !bEnc) {
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 1062, -1, 0);
        UpdateDeviceOptionControls(hDlg, pCtx);
        return;
    }
    AfterAcquisition(hDlg, pCtx, bChanged);
}

// The device is read with a wait cursor: a slow device must not make the
// page look dead.
struct WAITCURSOR {
    HCURSOR hOld;
    WAITCURSOR() : hOld(SetCursor(LoadCursorW(NULL, (LPCWSTR)IDC_WAIT))) {}
    ~WAITCURSOR() { SetCursor(hOld ? hOld : LoadCursorW(NULL, (LPCWSTR)IDC_ARROW)); }
};

// The installed options after the tray media were read: when the device
// turned out to be another machine, its reset put the tray rows back to the
// defaults, so the media just shown are read again rather than lost.
static void AcquireOptionsKeepingTrays(HWND hDlg, const PAGECTX* pCtx)
{
    if (AcquireInstalledOptions(hDlg, pCtx, FALSE, NULL)) {
        AcquireTrayMedia(pCtx);
        RefillTrayList(hDlg, pCtx);
    }
}

void RunActivationAcquisition(HWND hDlg, const PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pDevOption)
        return;
    WAITCURSOR wait;
    if (!pDevOption->AutoAcquisition) {
        CheckDeviceAccess(pCtx, hDlg, FALSE, FALSE);
        return;
    }
    if (!CheckDeviceAccess(pCtx, hDlg, TRUE, FALSE))
        return;
    AcquireTrayMedia(pCtx);
    RefillTrayList(hDlg, pCtx);
    AcquireOptionsKeepingTrays(hDlg, pCtx);
    AcquireAuthAndEncryption(hDlg, pCtx);
}

void RunRefreshAcquisition(HWND hDlg, const PAGECTX* pCtx)
{
    if (ShowMessageStrBox(hDlg, 8, 155, 0, MB_YESNO | MB_ICONQUESTION, 0, 0) != IDYES)
        return;
    {
        WAITCURSOR wait;
        if (CheckDeviceAccess(pCtx, hDlg, TRUE, TRUE)) {
            BOOL bCancelled = FALSE;
            AcquireInstalledOptions(hDlg, pCtx, TRUE, &bCancelled);
            if (!bCancelled) {
                if (PRNPAGESTATE* st = GetPrnPageState(pCtx))
                    st->bEncAcquired = FALSE;
                AcquireAuthAndEncryption(hDlg, pCtx);
                ShowEncryptionKey(hDlg, pCtx);
                DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 1078, -1, 0);
                UpdateDeviceOptionControls(hDlg, pCtx);
                AcquireTrayMedia(pCtx);
            }
        }
    }
    InvalidateRect(hDlg, NULL, TRUE);
    RefillTrayList(hDlg, pCtx);
}

/***********************************************************************
 *  RunAcquisitionSettingsSequence
 *
 * The device is read again by the new settings: with automatic
 * acquisition everything the activation reads, else only the access check.
 */
void RunAcquisitionSettingsSequence(HWND hDlg, const PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    if (!pDevOption || !st)
        return;
    if (GetParent(hDlg))
        PropSheet_Changed(GetParent(hDlg), hDlg);
    StoreDeviceAddress(hDlg, (PAGECTX*)pCtx);
    if (pDevOption->AutoAcquisition) {
        WAITCURSOR wait;
        if (CheckDeviceAccess(pCtx, hDlg, TRUE, FALSE)) {
            AcquireTrayMedia(pCtx);
            RefillTrayList(hDlg, pCtx);
            AcquireOptionsKeepingTrays(hDlg, pCtx);
            AcquireAuthAndEncryption(hDlg, pCtx);
            if (st->bEncAcquired) {
                CheckDlgButton(hDlg, 2187, pDevOption->EncryptionKey ? BST_CHECKED : BST_UNCHECKED);
                ShowEncryptionKey(hDlg, pCtx);
            }
        }
    } else {
        st->bEncAcquired = FALSE;
        CheckDeviceAccess(pCtx, hDlg, FALSE, FALSE);
    }
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 1062, -1, 0);
    UpdateDeviceOptionControls(hDlg, pCtx);
    InvalidateRect(hDlg, NULL, TRUE);
}
