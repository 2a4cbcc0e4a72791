// The warning a sheet gives once, on the first document page that opens,
// when the device authenticates its users but the job carries no usable
// user.
#include "device/devconnect.h"
#include "device/middlestore.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/devoptionlist.h"
#include "core/model/modeldesc.h"
#include "core/sheet/sheetctx.h"
#include "base/messages.h"

constexpr DWORD AUTHSTATE_WARNED = 0x01;

/***********************************************************************
 *  AuthWarnInitHook
 */
void AuthWarnInitHook(HWND hDlg, UINT uMsg, WPARAM wParam, const PAGECTX* pCtx)
{
    (void)wParam;
    if (uMsg != WM_INITDIALOG)
        return;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!pData || !pDev || (pData->dwAuthState & AUTHSTATE_WARNED))
        return;
    const char* kFeature = "DevUserAuthentication";
    BOOL bOn = !IsDevOptionSelectedInList(pDevOption, g_DeviceOptionList, kFeature, "DevUserAuthentic_Dis");
    BOOL bUsable;
    if (IsDevOptionSelectedInList(pDevOption, g_DeviceOptionList, kFeature, "DevUserAuthentic_InterSV")) {
        if (g_CapsBlock && g_CapsBlock->InterimAuthenticSetting)
            bUsable = IsStoredAuthFieldsCurrent(GetCtxPrinterHandle(pCtx), pDev, NULL);
        else
            bOn = FALSE, bUsable = TRUE;
    } else {
        bUsable = pDev->nUserAuthType == 0 || (pDev->nUserAuthType == 1 && pDev->szRecipientUserName[0]);
    }
    if (bOn && !bUsable)
        ShowMessageStrBox(hDlg, 7, 281, 0, MB_ICONEXCLAMATION, 0, 0);
    pData->dwAuthState |= AUTHSTATE_WARNED;
}
