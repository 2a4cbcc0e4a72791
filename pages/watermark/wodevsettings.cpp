// The device's own stamp settings behind the page's information icons,
// asked of the device's web service each time the page is activated.
#include "pages/watermark/wopage.h"
#include "device/hfpresets.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "device/devconnect.h"

// Where the kind-4 settings block says that the device applies a stamp of
// its own, and which of the checker's flags that sets: copy protect,
// header/footer, page number, date/time.
struct DEVSTAMPFLAG {
    DWORD dwOffset;
    BOOL bOnText;                     // the text "On", else the byte 1
    int nFlag;                        // index into g_DevSettingFlags
};
static const DEVSTAMPFLAG kDevStampFlags[] = {
    {1088, TRUE, 0},                  // icon 2191
    {348, FALSE, 3},                  // icon 2192
    {624, FALSE, 2},                  // icon 2193
    {1652, TRUE, 1},                  // icon 2194
};
static_assert(1652 + 3 <= CRVX_PERMANENT4_SIZE, "the flags lie inside the block");

static BOOL IsStampFlagSet(const BYTE* pBlock, const DEVSTAMPFLAG& f)
{
    if (f.bOnText)
        return memcmp(pBlock + f.dwOffset, "On", 3) == 0;
    return pBlock[f.dwOffset] == 1;
}

/***********************************************************************
 *  ReadWODevSettings
 *
 * One connection: the permanent settings of kind 4, then the header/footer
 * presets. The flags change only when the settings were read.
 */
int ReadWODevSettings(PAGECTX* pCtx, HWND hDlg)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev)
        return 0;
    StoreDeviceAddress(hDlg, pCtx);
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    if (!szAddress[0])
        return 0;
    BOOL bMiddle = IsMiddleServerAuthOn(g_CapsBlock, GetCtxDevOption(pCtx), g_DeviceOptionList);
    CRVXSESSION* s = CRVX_StartupAndConnect(hDlg, GetCtxPrinterHandle(pCtx), pDev, szAddress, bMiddle);
    if (!s)
        return 0;
    BYTE* pBlock = (BYTE*)LocalAlloc(LPTR, CRVX_PERMANENT4_SIZE);
    BOOL bRead = pBlock && GetDevPermanentSetting4(s, pBlock);
    if (bRead)
        for (const DEVSTAMPFLAG& f : kDevStampFlags)
            g_DevSettingFlags[f.nFlag] = IsStampFlagSet(pBlock, f) ? 1 : 0;
    if (pBlock)
        LocalFree(pBlock);
    BOOL bPresets = ReadDevHeaderFooterPresets(s) != 0;
    CRVX_Cleanup(s);
    return bRead && bPresets ? 1 : 0;
}
