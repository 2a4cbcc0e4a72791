// Helpers over the sheet context that the pages share: the sheet's default
// private devmode and its device address.
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

// The pages' Default buttons read this: built on the sheet's first use,
// not read from the printer again on every call.
OEMDEV* GetCtxDefOEMDev(const PAGECTX* pCtx)
{
    return GetCtxBuiltDefOEMDev(g_CapsBlock, pCtx);
}

/***********************************************************************
 *  StoreDeviceAddress
 *
 * Fills the sheet's device address from the sheet's printer and device
 * options (the printer port's address or the typed one).
 */
void StoreDeviceAddress(HWND hDlg, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData)
        return;
    GetDeviceAddressA(hDlg, GetCtxPrinterHandle(pCtx), GetCtxDevOption(pCtx), pData->szDeviceAddress,
                      sizeof(pData->szDeviceAddress));
}

DWORD GetCtxMaxCopies(const PAGECTX* pCtx)
{
    (void)pCtx;
    return GetMaxCopies();
}
