// The host's plug-in interface: the parameter blocks the driver's main UI
// module hands to its plug-in sheets, and the driver-UI interface whose
// update operation applies a changed option item. The members keep the
// order and widths the host publishes; only those we read are named for use.
// OPTITEM, OPTTYPE, OPTPARAM and CPSUICBPARAM come from compstui.h.
#pragma once
#include <windows.h>
#include <compstui.h>
#include <stddef.h>

// Flags of OEMUIPSPARAM.dwFlags.
constexpr DWORD DM_ADVANCED = 0x10;        // the advanced (document defaults) sheet
constexpr DWORD DM_NOPERMISSION = 0x20;    // document settings may not be changed
constexpr DWORD DM_USER_DEFAULT = 0x40;    // the user's default document settings
constexpr DWORD DPS_NOPERMISSION = 0x1;    // printer settings may not be changed

// The host's opaque handle for its own UI objects; only passed back.
typedef void* POEMUIOBJ;

struct OEMCUIPPARAM;
typedef LONG(APIENTRY* OEMCUIPCALLBACK)(PCPSUICBPARAM pCallbackParam, OEMCUIPPARAM* pOEMCUIPParam);

// Common UI parameters: the host's option items and its update callback.
struct OEMCUIPPARAM {
    DWORD cbSize;
    POEMUIOBJ poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    DWORD dwFlags;
    OPTITEM* pDrvOptItems;
    DWORD cDrvOptItems;
    OPTITEM* pOEMOptItems;
    DWORD cOEMOptItems;
    void* pOEMUserData;
    OEMCUIPCALLBACK OEMCUIPCallback;
};
static_assert(offsetof(OEMCUIPPARAM, pPublicDM) == 24, "OEMCUIPPARAM.pPublicDM");
static_assert(offsetof(OEMCUIPPARAM, pDrvOptItems) == 36, "OEMCUIPPARAM.pDrvOptItems");
static_assert(offsetof(OEMCUIPPARAM, OEMCUIPCallback) == 56, "OEMCUIPPARAM.OEMCUIPCallback");

// Property-sheet parameters: the printer, the private devmode, the sheet's flags.
struct OEMUIPSPARAM {
    DWORD cbSize;
    POEMUIOBJ poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    void* pOEMUserData;
    DWORD dwFlags;
    void* pOemEntry;
};
static_assert(offsetof(OEMUIPSPARAM, hPrinter) == 8, "OEMUIPSPARAM.hPrinter");
static_assert(offsetof(OEMUIPSPARAM, pOEMDM) == 28, "OEMUIPSPARAM.pOEMDM");
static_assert(offsetof(OEMUIPSPARAM, dwFlags) == 36, "OEMUIPSPARAM.dwFlags");

// The host's driver-UI interface, a COM-style object. We call only its sixth
// slot; the first five are listed to keep the table's layout.
struct HOSTDRVUI;
struct HOSTDRVUIVTBL {
    HRESULT(STDMETHODCALLTYPE* QueryInterface)(HOSTDRVUI* This, REFIID riid, void** ppv);
    ULONG(STDMETHODCALLTYPE* AddRef)(HOSTDRVUI* This);
    ULONG(STDMETHODCALLTYPE* Release)(HOSTDRVUI* This);
    HRESULT(STDMETHODCALLTYPE* DrvGetDriverSetting)(HOSTDRVUI* This, void* pci, PCSTR pFeature,
                                                     void* pOutput, DWORD cbSize, DWORD* pcbNeeded,
                                                     DWORD* pdwOptionsReturned);
    HRESULT(STDMETHODCALLTYPE* DrvUpgradeRegistrySetting)(HOSTDRVUI* This, HANDLE hPrinter,
                                                           PCSTR pFeature, PCSTR pOption);
    HRESULT(STDMETHODCALLTYPE* DrvUpdateUISetting)(HOSTDRVUI* This, void* pci, void* pOptItem,
                                                    DWORD dwPreviousSelection, DWORD dwMode);
};
static_assert(offsetof(HOSTDRVUIVTBL, DrvUpdateUISetting) == 5 * sizeof(void*), "DrvUpdateUISetting slot");

struct HOSTDRVUI {
    const HOSTDRVUIVTBL* lpVtbl;
};

// Modes of DrvUpdateUISetting: which of the host's sheets the item belongs to.
constexpr DWORD HOSTUI_DOCPROP = 1;   // document properties
constexpr DWORD HOSTUI_PRNPROP = 2;   // printer properties
