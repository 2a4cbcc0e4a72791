// Stand-in for the device-data library WUDX4QED.DLL. Each function records
// that it was called; tests read the counts and set the hook's answer through
// the SimDD_ exports. The device requests answer from the scenario file of
// the address asked (sim/scenario) and write each call to the journal.
#include "core/model/ddproc.h"
#include "pages/quality/devprofiles.h"
#include "sim/scenario/scenario.h"

#include <stdlib.h>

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
static LONG s_ProfileAnswers;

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

// A device at an address: its scenario, after the wait it takes to answer.
// FALSE when no device answers there.
static BOOL Reach(const char* pszAddress, SIMSCENARIO* pScn)
{
    if (!SimScenarioOpen(pszAddress, pScn))
        return FALSE;
    SimDelay(pScn);
    return SimScenarioInt(pScn, "Device", "Reachable", 1) != 0;
}

static SIMSCENARIO s_Scn;   // calls arrive on one thread at a time

static BOOL Supported(const SIMSCENARIO* pScn)
{
    return SimScenarioInt(pScn, "Device", "Supported", 1) != 0;
}

BOOL DDAPI MIB_IsModelOK(const char* pszAddress)
{
    Record(IDX_MIB_IsModelOK);
    KeepAddress(pszAddress);
    SimJournal("MIB_IsModelOK address=%.63s", pszAddress ? pszAddress : "");
    if (SimScenarioOpen(pszAddress, &s_Scn))
        return Reach(pszAddress, &s_Scn) && Supported(&s_Scn);
    return s_bModelOK;
}
BOOL DDAPI MIB_OptionRequest(const char*, void*, void*) { Record(IDX_MIB_OptionRequest); return FALSE; }

// Consumable levels: "ConsumableN = kind,value,RRGGBB" for entries of 44
// bytes (key 0-31, kind 32, value 36, colour 40).
BOOL DDAPI MIB_MrkSupRequest(const char* pszAddress, DWORD dwCount, void* pEntries)
{
    Record(IDX_MIB_MrkSupRequest);
    SimJournal("MIB_MrkSupRequest address=%.63s count=%lu", pszAddress ? pszAddress : "", dwCount);
    if (!pEntries || !Reach(pszAddress, &s_Scn) || !Supported(&s_Scn))
        return FALSE;
    BYTE* p = (BYTE*)pEntries;
    for (DWORD i = 0; i < dwCount && i < 12; i++, p += 44) {
        char szKey[33], szVal[96], szPart[32];
        lstrcpynA(szKey, (const char*)p, 33);
        if (SimScenarioGet(&s_Scn, "Consumables", szKey, szVal, sizeof(szVal)) < 0)
            continue;
        SimPart(szVal, 0, szPart, sizeof(szPart));
        *(DWORD*)(p + 32) = (DWORD)strtoul(szPart, NULL, 0);
        SimPart(szVal, 1, szPart, sizeof(szPart));
        *(DWORD*)(p + 36) = (DWORD)strtoul(szPart, NULL, 0);
        SimPart(szVal, 2, szPart, sizeof(szPart));
        DWORD rgb = (DWORD)strtoul(szPart, NULL, 16);
        *(DWORD*)(p + 40) = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    return TRUE;
}

// Forms the scenario lists under "[Overlays]": "form name = file,location".
static struct {
    DWORD dwCount;
    const BYTE* pEntries;
} s_ScnForms = {0, s_FormEntries};

void* DDAPI MIB_OverlayRequest(const char* pszAddress, DWORD, DWORD*)
{
    Record(IDX_MIB_OverlayRequest);
    KeepAddress(pszAddress);
    SimJournal("MIB_OverlayRequest address=%.63s", pszAddress ? pszAddress : "");
    if (!SimScenarioOpen(pszAddress, &s_Scn))
        return s_bModelOK && s_bHasForms ? &s_FormList : NULL;
    if (!Reach(pszAddress, &s_Scn) || !Supported(&s_Scn))
        return NULL;
    ZeroMemory(s_FormEntries, sizeof(s_FormEntries));
    DWORD n = 0;
    char szKey[128], szVal[160], szPart[128];
    for (; n < SIM_FORMS_MAX && SimScenarioLine(&s_Scn, "Overlays", (int)n, szKey, sizeof(szKey), szVal, sizeof(szVal));
         n++) {
        BYTE* e = s_FormEntries + n * SIM_FORM_ENTRY;
        SimPutText(&s_Scn, (char*)e, 128, szKey);
        SimPart(szVal, 0, szPart, sizeof(szPart));
        SimPutText(&s_Scn, (char*)e + 128, 128, szPart);
        SimPart(szVal, 1, szPart, sizeof(szPart));
        SimPutText(&s_Scn, (char*)e + 256, 32, szPart);
    }
    s_ScnForms.dwCount = (DWORD)SimScenarioInt(&s_Scn, "Damage", "OverlayCount", (int)n);
    if (s_ScnForms.dwCount > SIM_FORMS_MAX)   // the list never claims more than it holds
        s_ScnForms.dwCount = SIM_FORMS_MAX;
    return n ? &s_ScnForms : NULL;
}
void DDAPI MIB_FreeOverlayInfo(void*) { Record(IDX_MIB_FreeOverlayInfo); }

// Profiles the scenario lists under "[Profiles]": "file name = list,profile
// name,location key,kind" with the list RGB, Simulation or Destination; the
// names are written as the scenario's damage says, the key as it is. The
// answer is one local-memory block: the list's header, then its arrays.
// "[Damage] ProfileCount" is the count every array claims.
static const char* const s_ProfileLists[] = {"RGB", "Simulation", "Destination"};

static int ProfileListOf(const char* pszValue)
{
    char sz[16];
    SimPart(pszValue, 0, sz, sizeof(sz));
    for (int l = 0; l < 3; l++)
        if (lstrcmpiA(sz, s_ProfileLists[l]) == 0)
            return l;
    return -1;
}

void* DDAPI MIB_ProfileRequest(const char* pszAddress)
{
    Record(IDX_MIB_ProfileRequest);
    KeepAddress(pszAddress);
    SimJournal("MIB_ProfileRequest address=%.63s", pszAddress ? pszAddress : "");
    if (!Reach(pszAddress, &s_Scn) || !Supported(&s_Scn))
        return NULL;
    char szKey[160], szVal[400], szPart[160];
    DWORD nEach[3] = {0, 0, 0}, nAll = 0;
    for (int i = 0; SimScenarioLine(&s_Scn, "Profiles", i, szKey, sizeof(szKey), szVal, sizeof(szVal)); i++) {
        int l = ProfileListOf(szVal);
        if (l >= 0) {
            nEach[l]++;
            nAll++;
        }
    }
    if (!nAll)
        return NULL;
    DEVPROFILELIST* pList =
        (DEVPROFILELIST*)LocalAlloc(LPTR, sizeof(DEVPROFILELIST) + nAll * sizeof(DEVPROFILEENTRY));
    if (!pList)
        return NULL;
    DEVPROFILEENTRY* pArrays[3];
    pArrays[0] = (DEVPROFILEENTRY*)(pList + 1);
    pArrays[1] = pArrays[0] + nEach[0];
    pArrays[2] = pArrays[1] + nEach[1];
    DWORD nPut[3] = {0, 0, 0};
    for (int i = 0; SimScenarioLine(&s_Scn, "Profiles", i, szKey, sizeof(szKey), szVal, sizeof(szVal)); i++) {
        int l = ProfileListOf(szVal);
        if (l < 0)
            continue;
        DEVPROFILEENTRY& e = pArrays[l][nPut[l]++];
        SimPutText(&s_Scn, e.szFileName, sizeof(e.szFileName), szKey);
        SimPart(szVal, 1, szPart, sizeof(szPart));
        SimPutText(&s_Scn, e.szProfileName, sizeof(e.szProfileName), szPart);
        SimPart(szVal, 2, szPart, sizeof(szPart));
        lstrcpynA(e.szLocation, szPart, sizeof(e.szLocation));   // a key: as it is
        SimPart(szVal, 3, szPart, sizeof(szPart));
        e.dwKind = (DWORD)strtoul(szPart, NULL, 0);
    }
    int nClaimed = SimScenarioInt(&s_Scn, "Damage", "ProfileCount", -1);
    pList->nRGB = nClaimed >= 0 ? (DWORD)nClaimed : nEach[0];
    pList->nSimulation = nClaimed >= 0 ? (DWORD)nClaimed : nEach[1];
    pList->nDestination = nClaimed >= 0 ? (DWORD)nClaimed : nEach[2];
    pList->pRGB = nEach[0] ? pArrays[0] : NULL;
    pList->pSimulation = nEach[1] ? pArrays[1] : NULL;
    pList->pDestination = nEach[2] ? pArrays[2] : NULL;
    InterlockedIncrement(&s_ProfileAnswers);
    return pList;
}

// Takes the stand-in's answers and the library's converted lists alike:
// both are one local-memory block.
void DDAPI MIB_FreeProfileInfo(void* pInfo)
{
    Record(IDX_MIB_FreeProfileInfo);
    if (pInfo && LocalFree((HLOCAL)pInfo) == NULL)
        InterlockedDecrement(&s_ProfileAnswers);
}

// Profile answers handed out and not yet taken back.
LONG WINAPI SimDD_GetOpenProfileAnswers(void)
{
    return s_ProfileAnswers;
}

// The consumable items: entries of 80 bytes (key 0-31, kind 32, indent flag
// 36); a kind above 3 ends the table. Toners first, the drums indented
// under their heading, then the waste and fuser units.
struct SIMMRKITEM {
    char szKey[32];
    DWORD dwKind;
    DWORD dwIndent;
    BYTE byRest[40];
};
static_assert(sizeof(SIMMRKITEM) == 80, "SIMMRKITEM");
static const SIMMRKITEM s_MrkItems[] = {
    {"Consumable1", 0, 0, {}}, {"Consumable2", 0, 0, {}}, {"Consumable3", 0, 0, {}}, {"Consumable4", 0, 0, {}},
    {"Consumable5", 1, 0, {}}, {"Consumable6", 1, 1, {}}, {"Consumable7", 1, 1, {}}, {"Consumable8", 1, 1, {}},
    {"Consumable9", 2, 0, {}}, {"Consumable10", 2, 0, {}}, {"Consumable11", 3, 0, {}}, {"Consumable12", 3, 0, {}},
    {"", 0xFFFFFFFF, 0, {}},
};
void* DDAPI GET_MrkSupItemList(void) { Record(IDX_GET_MrkSupItemList); return (void*)s_MrkItems; }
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

// The printer's address from "printers.ini", "[Addresses] printer name =
// address" (the name in UTF-8).
BOOL DDAPI DDProc_GetPrinterIPAddress(const WCHAR* pszPrinter, DEVOPTION*, char* pszBuffer, DWORD dwSize, DWORD* pdwLen)
{
    Record(IDX_DDProc_GetPrinterIPAddress);
    char szName[520], szAddr[256];
    if (!pszPrinter || !WideCharToMultiByte(CP_UTF8, 0, pszPrinter, -1, szName, sizeof(szName), NULL, NULL))
        szName[0] = 0;
    SimJournal("DDProc_GetPrinterIPAddress printer=%s", szName);
    if (!pszBuffer || !dwSize || !szName[0] || !SimScenarioOpenFile("printers.ini", &s_Scn) ||
        SimScenarioGet(&s_Scn, "Addresses", szName, szAddr, sizeof(szAddr)) <= 0)
        return FALSE;
    DWORD n = (DWORD)lstrlenA(szAddr);
    if (n >= dwSize)
        return FALSE;
    lstrcpyA(pszBuffer, szAddr);
    if (pdwLen)
        *pdwLen = n;
    return TRUE;
}

// Installed options: the entry's keyword (bytes 0-31) looked up under
// "[Options]", the answer written at 32-63.
static BOOL AnswerOptions(const SIMSCENARIO* pScn, DWORD dwCount, void* pEntries)
{
    if (!pEntries)
        return FALSE;
    BYTE* p = (BYTE*)pEntries;
    for (DWORD i = 0; i < dwCount; i++, p += 64) {
        char szKey[33], szVal[64];
        lstrcpynA(szKey, (const char*)p, 33);
        if (SimScenarioGet(pScn, "Options", szKey, szVal, sizeof(szVal)) >= 0)
            SimPutText(pScn, (char*)p + 32, 32, szVal);
    }
    return TRUE;
}

// Tray media: "tray keyword = size,orientation,type,weight,colour,hole" for
// entries of 228 bytes (tray 0-31, then six 32-byte texts).
static BOOL AnswerTrays(const SIMSCENARIO* pScn, DWORD dwCount, void* pEntries)
{
    if (!pEntries)
        return FALSE;
    BYTE* p = (BYTE*)pEntries;
    for (DWORD i = 0; i < dwCount; i++, p += 228) {
        char szKey[33], szVal[256], szPart[64];
        lstrcpynA(szKey, (const char*)p, 33);
        if (SimScenarioGet(pScn, "Trays", szKey, szVal, sizeof(szVal)) < 0)
            continue;
        for (int k = 0; k < 6; k++) {
            SimPart(szVal, k, szPart, sizeof(szPart));
            SimPutText(pScn, (char*)p + 32 + 32 * k, 32, szPart);
        }
    }
    return TRUE;
}

BOOL DDAPI DDProc_OptionRequest(const char* pszAddress, DWORD dwCount, void* pEntries)
{
    Record(IDX_DDProc_OptionRequest);
    SimJournal("DDProc_OptionRequest address=%.63s count=%lu", pszAddress ? pszAddress : "", dwCount);
    return Reach(pszAddress, &s_Scn) && Supported(&s_Scn) && AnswerOptions(&s_Scn, dwCount, pEntries);
}
BOOL DDAPI DDProc_InputTrayStatus(const char* pszAddress, DWORD dwCount, void* pEntries)
{
    Record(IDX_DDProc_InputTrayStatus);
    SimJournal("DDProc_InputTrayStatus address=%.63s count=%lu", pszAddress ? pszAddress : "", dwCount);
    return Reach(pszAddress, &s_Scn) && Supported(&s_Scn) && AnswerTrays(&s_Scn, dwCount, pEntries);
}

// Network access is there when the scenarios are, unless "printers.ini"
// says "[Library] Network=0".
BOOL DDAPI DDProc_IsEnableBdcLib(void)
{
    Record(IDX_DDProc_IsEnableBdcLib);
    char szDir[8];
    if (!GetEnvironmentVariableA("ZQSIM_SCENARIOS", szDir, sizeof(szDir)))
        return FALSE;
    return !SimScenarioOpenFile("printers.ini", &s_Scn) || SimScenarioInt(&s_Scn, "Library", "Network", 1) != 0;
}
BOOL DDAPI DDProc_IsCommunicateDevice(const char* pszAddress, DWORD* pdwSupported)
{
    Record(IDX_DDProc_IsCommunicateDevice);
    SimJournal("DDProc_IsCommunicateDevice address=%.63s", pszAddress ? pszAddress : "");
    if (!Reach(pszAddress, &s_Scn))
        return FALSE;
    if (pdwSupported)
        *pdwSupported = Supported(&s_Scn) ? 1 : 0;
    return TRUE;
}

// The printer's USB port answers from "usb.ini"; a status handle is a
// token the stand-in hands out and takes back.
static LONG s_UsbHandles;
HANDLE DDAPI DDProc_GetPrinterStatus_USB(HANDLE)
{
    Record(IDX_DDProc_GetPrinterStatus_USB);
    SimJournal("DDProc_GetPrinterStatus_USB");
    if (!SimScenarioOpenFile("usb.ini", &s_Scn) || !SimScenarioInt(&s_Scn, "Device", "Reachable", 1))
        return NULL;
    InterlockedIncrement(&s_UsbHandles);
    return (HANDLE)(ULONG_PTR)0x5B5B0001;
}
void DDAPI DDProc_DeletePrinterStatus_USB(HANDLE h)
{
    Record(IDX_DDProc_DeletePrinterStatus_USB);
    if (h)
        InterlockedDecrement(&s_UsbHandles);
}
static BOOL ReachUsb(HANDLE hStatus)
{
    if (!hStatus || !SimScenarioOpenFile("usb.ini", &s_Scn))
        return FALSE;
    SimDelay(&s_Scn);
    return SimScenarioInt(&s_Scn, "Device", "Reachable", 1) && Supported(&s_Scn);
}
BOOL DDAPI DDProc_IsSupportModel_USB(HANDLE, HANDLE hStatus)
{
    Record(IDX_DDProc_IsSupportModel_USB);
    return ReachUsb(hStatus);
}
BOOL DDAPI DDProc_OptionRequest_USB(HANDLE, HANDLE hStatus, DWORD dwCount, void* pEntries)
{
    Record(IDX_DDProc_OptionRequest_USB);
    SimJournal("DDProc_OptionRequest_USB count=%lu", dwCount);
    return ReachUsb(hStatus) && AnswerOptions(&s_Scn, dwCount, pEntries);
}
BOOL DDAPI DDProc_InputTrayStatus_USB(HANDLE, HANDLE hStatus, DWORD dwCount, void* pEntries)
{
    Record(IDX_DDProc_InputTrayStatus_USB);
    SimJournal("DDProc_InputTrayStatus_USB count=%lu", dwCount);
    return ReachUsb(hStatus) && AnswerTrays(&s_Scn, dwCount, pEntries);
}

// USB status handles handed out and not yet taken back.
LONG WINAPI SimDD_GetOpenUsbHandles(void)
{
    return s_UsbHandles;
}

}  // extern "C"
