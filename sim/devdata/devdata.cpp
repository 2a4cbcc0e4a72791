// Stand-in for the device-data library WUDX4QED.DLL. Each function records
// that it was called; tests read the counts and set the hook's answer through
// the SimDD_ exports.
#include "core/ddproc.h"

static LONG s_Calls[DDPROC_COUNT];
static BOOL s_bHookHandles;
static LRESULT s_HookResult;

enum {
#define DD_INDEX(name) IDX_##name,
    DDPROC_FUNCTIONS(DD_INDEX)
#undef DD_INDEX
};

static void Record(int i) { InterlockedIncrement(&s_Calls[i]); }

// The device a test sets up: whether the model is supported at the address
// (and which address was asked), and the forms it keeps.
static BOOL s_bModelOK;
static char s_szLastAddress[64];
constexpr DWORD SIM_FORM_ENTRY = 288;
constexpr DWORD SIM_FORMS_MAX = 16;
static BYTE s_FormEntries[SIM_FORMS_MAX * SIM_FORM_ENTRY];
static struct {
    DWORD dwCount;
    const BYTE* pEntries;
} s_FormList = {0, s_FormEntries};
static BOOL s_bHasForms;

extern "C" {

LONG WINAPI SimDD_GetCallCount(int index)
{
    return index >= 0 && index < DDPROC_COUNT ? s_Calls[index] : -1;
}

void WINAPI SimDD_Reset(void)
{
    for (LONG& c : s_Calls) c = 0;
    s_bHookHandles = FALSE;
    s_HookResult = 0;
    s_bModelOK = FALSE;
    s_szLastAddress[0] = 0;
    s_bHasForms = FALSE;
    s_FormList.dwCount = 0;
}

void WINAPI SimDD_SetModelOK(BOOL bOK)
{
    s_bModelOK = bOK;
}

// The address of the last MIB_ request.
const char* WINAPI SimDD_GetLastAddress(void)
{
    return s_szLastAddress;
}

// The forms the device reports: nCount entries of 288 bytes (form name at
// 0, file name at 128, location keyword at 256); nCount 0 and no entries
// make the request answer NULL.
void WINAPI SimDD_SetOverlayForms(DWORD nCount, const BYTE* pEntries)
{
    if (nCount > SIM_FORMS_MAX)
        nCount = SIM_FORMS_MAX;
    s_bHasForms = pEntries != NULL;
    s_FormList.dwCount = nCount;
    if (pEntries)
        CopyMemory(s_FormEntries, pEntries, (SIZE_T)nCount * SIM_FORM_ENTRY);
}

static void KeepAddress(const char* pszAddress)
{
    lstrcpynA(s_szLastAddress, pszAddress ? pszAddress : "", sizeof(s_szLastAddress));
}

void WINAPI SimDD_SetHookAnswer(BOOL bHandled, LRESULT result)
{
    s_bHookHandles = bHandled;
    s_HookResult = result;
}

BOOL DDAPI DrawPrinterView(HDC, const RECT*, void*) { Record(IDX_DrawPrinterView); return FALSE; }
BOOL DDAPI MIB_IsAccessOK(const char*) { Record(IDX_MIB_IsAccessOK); return FALSE; }
BOOL DDAPI MIB_IsModelOK(const char* pszAddress)
{
    Record(IDX_MIB_IsModelOK);
    KeepAddress(pszAddress);
    return s_bModelOK;
}
BOOL DDAPI MIB_OptionRequest(const char*, void*, void*) { Record(IDX_MIB_OptionRequest); return FALSE; }
BOOL DDAPI MIB_MrkSupRequest(const char*, DWORD, void*) { Record(IDX_MIB_MrkSupRequest); return FALSE; }
void* DDAPI MIB_OverlayRequest(const char* pszAddress, DWORD, DWORD*)
{
    Record(IDX_MIB_OverlayRequest);
    KeepAddress(pszAddress);
    return s_bModelOK && s_bHasForms ? &s_FormList : NULL;
}
void DDAPI MIB_FreeOverlayInfo(void*) { Record(IDX_MIB_FreeOverlayInfo); }
void* DDAPI MIB_ProfileRequest(const char*) { Record(IDX_MIB_ProfileRequest); return NULL; }
void DDAPI MIB_FreeProfileInfo(void*) { Record(IDX_MIB_FreeProfileInfo); }
void* DDAPI GET_MrkSupItemList(void) { Record(IDX_GET_MrkSupItemList); return NULL; }
BOOL DDAPI DrawLogoImage(HDC, HWND, const RECT*, DWORD) { Record(IDX_DrawLogoImage); return FALSE; }
BOOL DDAPI DrawLogoVersionTab(HDC, HWND, int, int) { Record(IDX_DrawLogoVersionTab); return FALSE; }
BOOL DDAPI DDProc_DeviceCapabilities(CAPSBLOCK*, DEVOPTIONLIST*, OEMDEV*, DEVOPTION*, WORD, void*, LONG*)
{
    Record(IDX_DDProc_DeviceCapabilities);
    return FALSE;
}
LRESULT DDAPI DDProc_DlgProc(DWORD, HWND, UINT, WPARAM, LPARAM, BOOL* pbHandled)
{
    Record(IDX_DDProc_DlgProc);
    if (pbHandled)
        *pbHandled = s_bHookHandles;
    return s_bHookHandles ? s_HookResult : 0;
}
OPTTBLREC* DDAPI DDProc_FeatureNameItemTable(const WCHAR*) { Record(IDX_DDProc_FeatureNameItemTable); return NULL; }
void* DDAPI DDProc_FeatureNameValuePtr(const WCHAR*, OEMDEV*, DEVOPTION*, DWORD*)
{
    Record(IDX_DDProc_FeatureNameValuePtr);
    return NULL;
}
BOOL DDAPI DDProc_GetPrinterIPAddress(const WCHAR*, DEVOPTION*, char*, DWORD, DWORD*)
{
    Record(IDX_DDProc_GetPrinterIPAddress);
    return FALSE;
}
BOOL DDAPI DDProc_OptionRequest(const char*, DWORD, void*) { Record(IDX_DDProc_OptionRequest); return FALSE; }
BOOL DDAPI DDProc_InputTrayStatus(const char*, DWORD, void*) { Record(IDX_DDProc_InputTrayStatus); return FALSE; }
BOOL DDAPI DDProc_IsEnableBdcLib(void) { Record(IDX_DDProc_IsEnableBdcLib); return FALSE; }
BOOL DDAPI DDProc_IsCommunicateDevice(const char*, DWORD*) { Record(IDX_DDProc_IsCommunicateDevice); return FALSE; }
HANDLE DDAPI DDProc_GetPrinterStatus_USB(HANDLE) { Record(IDX_DDProc_GetPrinterStatus_USB); return NULL; }
void DDAPI DDProc_DeletePrinterStatus_USB(HANDLE) { Record(IDX_DDProc_DeletePrinterStatus_USB); }
BOOL DDAPI DDProc_IsSupportModel_USB(HANDLE, HANDLE) { Record(IDX_DDProc_IsSupportModel_USB); return FALSE; }
BOOL DDAPI DDProc_OptionRequest_USB(HANDLE, HANDLE, DWORD, void*) { Record(IDX_DDProc_OptionRequest_USB); return FALSE; }
BOOL DDAPI DDProc_InputTrayStatus_USB(HANDLE, HANDLE, DWORD, void*) { Record(IDX_DDProc_InputTrayStatus_USB); return FALSE; }

}  // extern "C"
