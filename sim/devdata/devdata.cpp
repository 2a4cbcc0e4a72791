// Stand-in for the device-data library WUDX4QED.DLL. Each function records
// that it was called; tests read the counts and set the hook's answer through
// the SimDD_ exports.
#include "core/model/ddproc.h"

static LONG s_Calls[DDPROC_COUNT];
static BOOL s_bHookHandles;
static LRESULT s_HookResult;
static BYTE s_ViewInfo[109];   // the last printer-view record
static RECT s_ViewRect;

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

// The printer-view record and rectangle of the last DrawPrinterView call.
void WINAPI SimDD_GetPrinterViewInfo(BYTE* pOut109, RECT* pRect)
{
    if (pOut109)
        CopyMemory(pOut109, s_ViewInfo, sizeof(s_ViewInfo));
    if (pRect)
        *pRect = s_ViewRect;
}

void WINAPI SimDD_SetHookAnswer(BOOL bHandled, LRESULT result)
{
    s_bHookHandles = bHandled;
    s_HookResult = result;
}

// The printer picture: a schematic printer (body, output tray, paper
// trays), with the selected output tray and folding unit marked, and the
// facts it was given kept for SimDD_GetPrinterViewInfo.

static void Box(HDC hdc, int l, int t, int r, int b, COLORREF fill, COLORREF edge)
{
    HBRUSH hbr = CreateSolidBrush(fill);
    HPEN hp = CreatePen(PS_SOLID, 1, edge);
    HGDIOBJ ob = SelectObject(hdc, hbr), op = SelectObject(hdc, hp);
    Rectangle(hdc, l, t, r, b);
    SelectObject(hdc, ob);
    SelectObject(hdc, op);
    DeleteObject(hbr);
    DeleteObject(hp);
}

BOOL DDAPI DrawPrinterView(HDC hdc, const RECT* prc, void* pViewInfo)
{
    Record(IDX_DrawPrinterView);
    if (!hdc || !prc)
        return FALSE;
    s_ViewRect = *prc;
    if (pViewInfo)
        CopyMemory(s_ViewInfo, pViewInfo, sizeof(s_ViewInfo));
    else
        ZeroMemory(s_ViewInfo, sizeof(s_ViewInfo));
    const BYTE* v = s_ViewInfo;
    int w = prc->right - prc->left, h = prc->bottom - prc->top;
    Box(hdc, prc->left, prc->top, prc->right, prc->bottom, RGB(236, 240, 245), RGB(236, 240, 245));
    int l = prc->left + w / 6, r = prc->right - w / 6, t = prc->top + h / 5, b = prc->bottom - h / 8;
    Box(hdc, l, t, r, b, RGB(215, 218, 224), RGB(110, 110, 120));                      // body
    Box(hdc, l + (r - l) / 6, t - h / 12, r - (r - l) / 6, t, RGB(190, 194, 200), RGB(110, 110, 120));  // scanner lid
    Box(hdc, l + (r - l) / 5, t + (b - t) / 6, r - (r - l) / 5, t + (b - t) / 6 + 6, RGB(60, 60, 70), RGB(60, 60, 70));  // output slot
    int trays = 3;
    for (int i = 0; i < trays; i++) {
        int ty = t + (b - t) * (i + 2) / (trays + 2);
        Box(hdc, l + 6, ty, r - 6, ty + (b - t) / (trays + 3), RGB(200, 204, 210), RGB(110, 110, 120));
        Box(hdc, (l + r) / 2 - 8, ty + 3, (l + r) / 2 + 8, ty + 6, RGB(90, 90, 100), RGB(90, 90, 100));
    }
    // The selected output tray lights up; a folding unit shows at the side.
    const DWORD* pOutBin = (const DWORD*)(v + 41);
    for (int i = 0; i < 12; i++)
        if (pOutBin[i])
            Box(hdc, r, t + 4 + i * 3, r + w / 8, t + 10 + i * 3, RGB(0, 112, 210), RGB(0, 90, 170));
    if (*(const DWORD*)(v + 89) || *(const DWORD*)(v + 101) || *(const DWORD*)(v + 105))
        Box(hdc, l - w / 8, t + (b - t) / 3, l, b, RGB(200, 220, 240), RGB(0, 90, 170));
    return TRUE;
}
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
