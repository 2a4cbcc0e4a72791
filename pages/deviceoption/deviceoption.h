// Inside the Device Option page: its sheet state, the acquisition sequences
// that read the device, and the page's refills they call.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"

constexpr DWORD DEVOPTION_PAGE_ID = 102;

// The printer pages' part of the sheet's UI state (PAGEDATA's printer-page
// block): how the device is reached and what the last acquisition brought.
#pragma pack(push, 1)
struct PRNPAGESTATE {
    DWORD bUsb;
    HANDLE hUsbStatus;          // from DDProc_GetPrinterStatus_USB, one per sheet
    DWORD bReachable;           // the device answered and is a supported model
    DWORD bEncAcquired;         // the device's encryption setting was read
    WORD wEncKind;              // 1 factory default, 2 user defined, 3 unidentified
    char szDeviceKey[21];       // the device's key text
    char szStoredKey[21];       // the block's key as last stored, deciphered
    DWORD bApplied;             // Apply skips the next activation's acquisition
    int nChoiceIndex;           // the choice combo's remembered index
};
#pragma pack(pop)
static_assert(sizeof(PRNPAGESTATE) <= sizeof(((PAGEDATA*)0)->byPrinterPageState), "PRNPAGESTATE");
PRNPAGESTATE* GetPrnPageState(const PAGECTX* pCtx);

// Acquisition (acquisition.cpp). 1 when the device can be used.
int CheckDeviceAccess(const PAGECTX* pCtx, HWND hDlg, BOOL bProbe, BOOL bMessages);
// The installed options from the device; *pbCancelled when the user
// declined the reset for another machine model. TRUE when the device
// named another machine and the acquired parts went back to the defaults.
BOOL AcquireInstalledOptions(HWND hDlg, const PAGECTX* pCtx, BOOL bInteractive, BOOL* pbCancelled);
void AcquireTrayMedia(const PAGECTX* pCtx);
void AcquireAuthAndEncryption(HWND hDlg, const PAGECTX* pCtx);
// Activation with automatic acquisition, and the refresh button's run.
void RunActivationAcquisition(HWND hDlg, const PAGECTX* pCtx);
void RunRefreshAcquisition(HWND hDlg, const PAGECTX* pCtx);
// After the acquisition settings dialog ended with OK.
void RunAcquisitionSettingsSequence(HWND hDlg, const PAGECTX* pCtx);

// The page's dialogs, each given the page context (consumablesdlg.cpp,
// acquisitionsettingdlg.cpp): the acquisition settings dialog gives 1 after
// OK and 2 after Cancel, the consumables dialog 2 when closed.
INT_PTR Popup_ConsumablesDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_AcquisitionSettingDlg(HWND hParent, LPARAM lParam);

// The page's refills (deviceoptionpage.cpp).
void RefillDeviceOptionLists(HWND hDlg, const PAGECTX* pCtx);
void RefillTrayList(HWND hDlg, const PAGECTX* pCtx);
void UpdateDeviceOptionControls(HWND hDlg, const PAGECTX* pCtx);
void ShowEncryptionKey(HWND hDlg, const PAGECTX* pCtx);
