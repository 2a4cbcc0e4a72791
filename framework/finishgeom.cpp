// Geometry of the printed sheet: its orientation once N-up is applied.
#include "framework/framework.h"

// The N-up code that turns or keeps the sheet: nNup when N-up is on, with
// the poster codes (7, 8, 9) counted as no N-up.
static BYTE EffectiveNupCode(const OEMDEV* pDev)
{
    if (!pDev->bNup || pDev->nNup == 7 || pDev->nNup == 8 || pDev->nNup == 9)
        return 0;
    return pDev->nNup;
}

/***********************************************************************
 *  IsSheetLandscape
 *
 * Codes 1 and 3 turn the sheet a quarter turn, codes 0, 2, 4 and 5 keep
 * it; other codes give no orientation (-1).
 */
int IsSheetLandscape(const OEMDEV* pDev)
{
    if (!pDev)
        return -1;
    BOOL bPortrait = pDev->nOrientation == 1;
    switch (EffectiveNupCode(pDev)) {
    case 0: case 2: case 4: case 5:
        return bPortrait ? 0 : 1;
    case 1: case 3:
        return bPortrait ? 1 : 0;
    default:
        return -1;
    }
}
