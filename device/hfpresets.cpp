// The device's header/footer presets: one reading fills the process-wide
// table and renames the preset list's rows after the presets in use.
#include "device/hfpresets.h"

#include "core/model/capsblock.h"
#include "core/model/devoptionlist.h"
#include "core/model/opttables.h"

HFEDEVSETTING g_HFEDevSettings[HFE_PRESETS];
BYTE g_HFDevReadOK;
BYTE g_HFDevNoPreset;

// Rows of the preset list: 20 presets and the end row.
constexpr int HFE_LIST_ROWS = HFE_PRESETS + 1;
// Characters of a preset name the list shows.
constexpr int HFE_LIST_NAME_CCH = 47;

// Puts the texts and "named" bytes of the list as loaded back, so no row
// keeps the name of a preset of this or another device.
static void RestorePresetListTexts(void)
{
    static_assert(sizeof(g_OptHFE_SelectDevSettingOrg) == HFE_LIST_ROWS * sizeof(OPTROW145), "preset list rows");
    for (int i = 0; i < HFE_LIST_ROWS; i++) {
        CopyMemory(g_OptHFE_SelectDevSetting[i].szText, g_OptHFE_SelectDevSettingOrg[i].szText,
                   sizeof(g_OptHFE_SelectDevSetting[i].szText));
        g_OptHFE_SelectDevSetting[i].bFromDevice = g_OptHFE_SelectDevSettingOrg[i].bFromDevice;
    }
}

// A device text of at most cbField bytes, UTF-8, without its terminator
// when it fills the field: converted, cut to 128 characters and then to
// cchOut - 1, never inside a surrogate pair.
static void DeviceTextToWide(const char* pszField, int cbField, WCHAR* pszOut, int cchOut)
{
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    int cb = 0;
    while (cb < cbField && pszField[cb])
        cb++;
    if (!cb)
        return;
    WCHAR szWide[400];
    int cch = MultiByteToWideChar(CP_UTF8, 0, pszField, cb, szWide, ARRAYSIZE(szWide) - 1);
    if (cch <= 0)
        return;
    int nMax = cch < 128 ? cch : 128;
    if (nMax > cchOut - 1)
        nMax = cchOut - 1;
    if (nMax > 0 && nMax < cch && IS_HIGH_SURROGATE(szWide[nMax - 1]))
        nMax--;
    CopyMemory(pszOut, szWide, nMax * sizeof(WCHAR));
}

// A keyword of the record, compared exactly, its terminator included.
static BOOL FieldIs(const char* pszField, int cbField, const char* pszKeyword)
{
    int n = lstrlenA(pszKeyword);
    return n < cbField && memcmp(pszField, pszKeyword, n + 1) == 0;
}

#define FIELD_IS(rec, field, kw) FieldIs((rec).field, sizeof((rec).field), kw)

static WORD DateFormatCode(const HFEDEVRECORD& r)
{
    static const char* const kDates[] = {"Date1", "Date2", "Date3", "Date4", "Date5"};
    for (WORD i = 0; i < ARRAYSIZE(kDates); i++)
        if (FIELD_IS(r, szDateFormat, kDates[i]))
            return i;
    return 0;
}

static WORD TimeFormatCode(const HFEDEVRECORD& r)
{
    if (FIELD_IS(r, szTimeFormat, "Time1"))
        return 1;
    if (FIELD_IS(r, szTimeFormat, "Time2"))
        return 2;
    return 0;
}

static void ParsePreset(const HFEDEVRECORD& r, HFEDEVSETTING* p)
{
    DeviceTextToWide(r.szName, sizeof(r.szName), p->szName, ARRAYSIZE(p->szName));
    p->wDateFormat = DateFormatCode(r);
    p->wTimeFormat = TimeFormatCode(r);
    DeviceTextToWide(r.szHeaderText, sizeof(r.szHeaderText), p->szHeaderText, ARRAYSIZE(p->szHeaderText));
    p->bHeaderUserName = FIELD_IS(r, szHeaderUserName, "On");
    p->bHeaderDateTime = FIELD_IS(r, szHeaderDateTime, "On");
    p->bHeaderSerialNum = FIELD_IS(r, szHeaderSerialNum, "On");
    p->bHeaderJobNum = FIELD_IS(r, szHeaderJobNum, "On");
    DeviceTextToWide(r.szFooterText, sizeof(r.szFooterText), p->szFooterText, ARRAYSIZE(p->szFooterText));
    p->bFooterUserName = FIELD_IS(r, szFooterUserName, "On");
    p->bFooterDateTime = FIELD_IS(r, szFooterDateTime, "On");
    p->bFooterSerialNum = FIELD_IS(r, szFooterSerialNum, "On");
    p->bFooterJobNum = FIELD_IS(r, szFooterJobNum, "On");
}

/***********************************************************************
 *  SetDevHeaderFooterState
 *
 * A failed reading also takes the presets' names out of the preset list
 * and forgets the presets, so nothing of a device read before is shown.
 */
void SetDevHeaderFooterState(BOOL bReadOK, BOOL bNoPreset)
{
    g_HFDevReadOK = bReadOK ? 1 : 0;
    g_HFDevNoPreset = bNoPreset ? 1 : 0;
    if (!bReadOK) {
        RestorePresetListTexts();
        ZeroMemory(g_HFEDevSettings, sizeof(g_HFEDevSettings));
    }
}

/***********************************************************************
 *  ReadDevHeaderFooterPresets
 */
BOOL ReadDevHeaderFooterPresets(CRVXSESSION* pSession)
{
    SetDevHeaderFooterState(FALSE, FALSE);
    BYTE* pBlock = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, CRVX_PERMANENT5_SIZE);
    if (!pBlock)
        return FALSE;
    BOOL bOk = GetDevHeaderFooterSetting(pSession, pBlock);
    if (bOk) {
        SHORT nCount = *(const SHORT*)pBlock;
        g_HFDevNoPreset = nCount < 1 ? 1 : 0;
        const HFEDEVRECORD* pRecs = (const HFEDEVRECORD*)(pBlock + HFE_DEVRECORDS_OFFSET);
        for (int i = 0; i < nCount && i < HFE_DEVRECORDS_MAX; i++) {
            HFEDEVSETTING* p = &g_HFEDevSettings[i];
            p->bInUse = 0;
            if (!FIELD_IS(pRecs[i], szState, "On"))
                continue;
            p->bInUse = 1;
            ParsePreset(pRecs[i], p);
            OPTROW145* pRow = &g_OptHFE_SelectDevSetting[i];
            if (!pRow->hdr.szKeyword[0])
                continue;
            ZeroMemory(pRow->szText, sizeof(pRow->szText));
            lstrcpynW(pRow->szText, p->szName, HFE_LIST_NAME_CCH + 1);
            pRow->bFromDevice = 1;
        }
    }
    HeapFree(GetProcessHeap(), 0, pBlock);
    g_HFDevReadOK = bOk ? 1 : 0;
    return bOk;
}

/***********************************************************************
 *  GetDevHeaderFooterList
 */
BOOL GetDevHeaderFooterList(HWND hWnd, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev) {
        SetDevHeaderFooterState(FALSE, FALSE);
        return FALSE;
    }
    StoreDeviceAddress(hWnd, pCtx);
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    BOOL bMiddle = IsMiddleServerAuthOn(g_CapsBlock, GetCtxDevOption(pCtx), g_DeviceOptionList);
    CRVXSESSION* s = CRVX_StartupAndConnect(hWnd, GetCtxPrinterHandle(pCtx), pDev, szAddress, bMiddle);
    if (!s) {
        SetDevHeaderFooterState(FALSE, FALSE);
        return FALSE;
    }
    BOOL bOk = ReadDevHeaderFooterPresets(s);
    CRVX_Cleanup(s);
    return bOk;
}
