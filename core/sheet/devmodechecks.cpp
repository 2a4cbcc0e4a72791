// Checks of the private devmode that several pages and the devmode
// correction rules make alike: layout kinds, poster tiles, and whether the
// poster and booklet codes may stay for this printer and host.
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

static BOOL IsPosterCode(BYTE nNup)
{
    return nNup == 7 || nNup == 8 || nNup == 9;
}

int IsPrintLandscape(const OEMDEV* pDev)
{
    return IsSheetLandscape(pDev);
}

/***********************************************************************
 *  GetNupLayoutKind
 *
 * 0 one page portrait, 1 one page landscape (code 1), 2 several pages a
 * sheet (codes 2 to 5), -1 no N-up layout (off, poster or unknown codes).
 */
int GetNupLayoutKind(const OEMDEV* pDev)
{
    if (!pDev)
        return -1;
    BYTE nCode = pDev->bNup && !IsPosterCode(pDev->nNup) ? pDev->nNup : 0;
    if (nCode == 1)
        return pDev->nOrientation == 1 ? 0 : 1;
    if (nCode >= 2 && nCode <= 5)
        return 2;
    return -1;
}

int GetPosterTiles(const OEMDEV* pDev)
{
    if (!pDev)
        return 1;
    switch (pDev->nNup) {
    case 7: return 2;
    case 8: return 3;
    case 9: return 4;
    default: return 1;
    }
}

int StubCtxFlag(const PAGECTX* pCtx)
{
    (void)pCtx;
    return 0;
}

OEMDEV* GetOEMDMPtr(const HOSTUIBLOCK* pBlock)
{
    if (!pBlock || !pBlock->pOEMUIPSParam)
        return NULL;
    return (OEMDEV*)pBlock->pOEMUIPSParam->pOEMDM;
}

// Resource id of the host's item whose selection 1 withdraws poster and
// booklet printing.
constexpr ULONG_PTR HOSTITEM_419 = 419;

/***********************************************************************
 *  CheckOptItem419
 *
 * 0 when the host's item 419 is selected (1), else 1, also when the host
 * has no such item.
 */
BOOL CheckOptItem419(const HOSTUIBLOCK* pBlock)
{
    const OEMCUIPPARAM* pCui = pBlock ? pBlock->pOEMCUIPParam : NULL;
    if (!pCui || !pCui->pDrvOptItems)
        return TRUE;
    for (DWORD i = 0; i < pCui->cDrvOptItems; i++)
        if ((ULONG_PTR)pCui->pDrvOptItems[i].pName == HOSTITEM_419)
            return pCui->pDrvOptItems[i].Sel == 1 ? FALSE : TRUE;
    return TRUE;
}

static HANDLE HostPrinterOf(const HOSTUIBLOCK* pBlock)
{
    return pBlock->pOEMUIPSParam ? pBlock->pOEMUIPSParam->hPrinter : NULL;
}

// Windows NT 4.0 has no such item to consult.
static BOOL AreFeaturesWithdrawn(const HOSTUIBLOCK* pBlock)
{
    return GetOSVersionCode() >= 1 && !CheckOptItem419(pBlock);
}

/***********************************************************************
 *  CheckPosterAllowed
 *
 * Puts the default N-up code in place of a poster code that the model,
 * the host or a RAW-only printer does not allow. TRUE when it did.
 */
BOOL CheckPosterAllowed(const HOSTUIBLOCK* pBlock)
{
    OEMDEV* pDev = GetOEMDMPtr(pBlock);
    if (!pDev || !IsPosterCode(pDev->nNup))
        return FALSE;
    BOOL bModelPoster = g_CapsBlock && g_CapsBlock->Poster;
    if (bModelPoster && !AreFeaturesWithdrawn(pBlock) && !IsPrinterRawOnly(HostPrinterOf(pBlock)))
        return FALSE;
    pDev->nNup = g_DefaultOEMDev.nNup;
    return TRUE;
}

/***********************************************************************
 *  CheckBookletAllowed
 *
 * Puts the default duplex code in place of booklet printing that the host
 * withdrew or a RAW-only printer cannot do. TRUE when it did.
 */
BOOL CheckBookletAllowed(const HOSTUIBLOCK* pBlock)
{
    OEMDEV* pDev = GetOEMDMPtr(pBlock);
    if (!pDev || pDev->nDuplex != 3)
        return FALSE;
    if (!AreFeaturesWithdrawn(pBlock) && !IsPrinterRawOnly(HostPrinterOf(pBlock)))
        return FALSE;
    pDev->nDuplex = g_DefaultOEMDev.nDuplex;
    return TRUE;
}
