// The device-data library WUDX4QED.DLL: its functions as this library calls
// them. Both this library and the stand-in include this header, so the calling
// convention is written here once.
#pragma once
#include <windows.h>

#define DDAPI __stdcall

struct CAPSBLOCK;
struct OEMDEV;
struct DEVOPTION;
struct DEVOPTIONLIST;
struct OPTTBLREC;

typedef BOOL  (DDAPI *PFN_DrawPrinterView)(HDC hdc, const RECT* prc, void* pViewInfo);
typedef BOOL  (DDAPI *PFN_MIB_IsAccessOK)(const char* pszAddress);
typedef BOOL  (DDAPI *PFN_MIB_IsModelOK)(const char* pszAddress);
typedef BOOL  (DDAPI *PFN_MIB_OptionRequest)(const char* pszAddress, void* pTable, void* pWork);
typedef BOOL  (DDAPI *PFN_MIB_MrkSupRequest)(const char* pszAddress, DWORD dwCount, void* pEntries);
typedef void* (DDAPI *PFN_MIB_OverlayRequest)(const char* pszAddress, DWORD dwKind, DWORD* pWork);
typedef void  (DDAPI *PFN_MIB_FreeOverlayInfo)(void* pList);
typedef void* (DDAPI *PFN_MIB_ProfileRequest)(const char* pszAddress);
typedef void  (DDAPI *PFN_MIB_FreeProfileInfo)(void* pInfo);
typedef void* (DDAPI *PFN_GET_MrkSupItemList)(void);
typedef BOOL  (DDAPI *PFN_DrawLogoImage)(HDC hdc, HWND hwnd, const RECT* prcClient, DWORD dwKind);
typedef BOOL  (DDAPI *PFN_DrawLogoVersionTab)(HDC hdc, HWND hwnd, int x, int y);
typedef BOOL  (DDAPI *PFN_DDProc_DeviceCapabilities)(CAPSBLOCK* pCaps, DEVOPTIONLIST* pDevOptList,
                                                     OEMDEV* pOEMDev, DEVOPTION* pDevOption,
                                                     WORD wCapability, void* pOutput, LONG* pAnswer);
typedef LRESULT (DDAPI *PFN_DDProc_DlgProc)(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam,
                                            LPARAM lParam, BOOL* pbHandled);
typedef OPTTBLREC* (DDAPI *PFN_DDProc_FeatureNameItemTable)(const WCHAR* pszFeature);
typedef void* (DDAPI *PFN_DDProc_FeatureNameValuePtr)(const WCHAR* pszFeature, OEMDEV* pOEMDev,
                                                      DEVOPTION* pDevOption, DWORD* pdwType);
typedef BOOL  (DDAPI *PFN_DDProc_GetPrinterIPAddress)(const WCHAR* pszPrinter, DEVOPTION* pDevOption,
                                                      char* pszBuffer, DWORD dwSize, DWORD* pdwLen);
typedef BOOL  (DDAPI *PFN_DDProc_OptionRequest)(const char* pszAddress, DWORD dwCount, void* pEntries);
typedef BOOL  (DDAPI *PFN_DDProc_InputTrayStatus)(const char* pszAddress, DWORD dwCount, void* pEntries);
typedef BOOL  (DDAPI *PFN_DDProc_IsEnableBdcLib)(void);
typedef BOOL  (DDAPI *PFN_DDProc_IsCommunicateDevice)(const char* pszAddress, DWORD* pdwSupported);
typedef HANDLE (DDAPI *PFN_DDProc_GetPrinterStatus_USB)(HANDLE hPrinter);
typedef void  (DDAPI *PFN_DDProc_DeletePrinterStatus_USB)(HANDLE hStatus);
typedef BOOL  (DDAPI *PFN_DDProc_IsSupportModel_USB)(HANDLE hPrinter, HANDLE hStatus);
typedef BOOL  (DDAPI *PFN_DDProc_OptionRequest_USB)(HANDLE hPrinter, HANDLE hStatus, DWORD dwCount, void* pEntries);
typedef BOOL  (DDAPI *PFN_DDProc_InputTrayStatus_USB)(HANDLE hPrinter, HANDLE hStatus, DWORD dwCount, void* pEntries);

// The X-macro keeps the table order, the export names and the types together.
#define DDPROC_FUNCTIONS(X) \
    X(DrawPrinterView) \
    X(MIB_IsAccessOK) \
    X(MIB_IsModelOK) \
    X(MIB_OptionRequest) \
    X(MIB_MrkSupRequest) \
    X(MIB_OverlayRequest) \
    X(MIB_FreeOverlayInfo) \
    X(MIB_ProfileRequest) \
    X(MIB_FreeProfileInfo) \
    X(GET_MrkSupItemList) \
    X(DrawLogoImage) \
    X(DrawLogoVersionTab) \
    X(DDProc_DeviceCapabilities) \
    X(DDProc_DlgProc) \
    X(DDProc_FeatureNameItemTable) \
    X(DDProc_FeatureNameValuePtr) \
    X(DDProc_GetPrinterIPAddress) \
    X(DDProc_OptionRequest) \
    X(DDProc_InputTrayStatus) \
    X(DDProc_IsEnableBdcLib) \
    X(DDProc_IsCommunicateDevice) \
    X(DDProc_GetPrinterStatus_USB) \
    X(DDProc_DeletePrinterStatus_USB) \
    X(DDProc_IsSupportModel_USB) \
    X(DDProc_OptionRequest_USB) \
    X(DDProc_InputTrayStatus_USB)

struct DDPROCFUNCS {
#define DDPROC_MEMBER(name) PFN_##name name;
    DDPROC_FUNCTIONS(DDPROC_MEMBER)
#undef DDPROC_MEMBER
};
constexpr int DDPROC_COUNT = 26;
static_assert(sizeof(DDPROCFUNCS) == DDPROC_COUNT * sizeof(void*), "DDPROCFUNCS");

// Export names in table order.
extern const char* const g_DDProcNames[DDPROC_COUNT];

// The bound functions of the device-data library beside this library,
// loaded at the first call (SetDDProcModule at attach says where); every
// entry is NULL when the library or the export is missing.
void SetDDProcModule(HINSTANCE hDllInst);
const DDPROCFUNCS& DDProcs(void);
// Binds now, from the folder of hDllInst, unless a library is bound.
void BindDDProcFuncs(HINSTANCE hDllInst);
void UnbindDDProcFuncs(void);
HINSTANCE GetDDProcInst(void);
