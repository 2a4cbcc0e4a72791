// Correction rules of the private devmode: each brings one field in line
// with the others after a change (binding edge, page order, staple mode,
// punch count, booklet order, layout mode, poster and booklet permission).
// Each answers 1 when it wrote its field.
#include "core/host/devcaps.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"

constexpr BYTE BIND_LEFTBINDING = 15;
constexpr BYTE BIND_TOPBINDING = 17;

int DMCheckBindEdge(OEMDEV* pDev)
{
    return AdjustBindingEdge(pDev);
}

/***********************************************************************
 *  DMCheckPageLayout
 *
 * Keeps the page order among those the N-up layout offers: left/right
 * orders for two pages on a portrait sheet, top/bottom orders on a
 * landscape one, the corner orders for four pages and more.
 */
int DMCheckPageLayout(OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BYTE b = pDev->nPageLayout;
    BYTE n = b;
    switch (GetNupLayoutKind(pDev)) {
    case 0:
        n = b == 2 ? 0 : b == 3 ? 1 : b > 3 ? 0 : b;
        break;
    case 1:
        n = b == 0 ? 2 : b == 1 ? 3 : b > 3 ? 2 : b;
        break;
    case 2:
        n = b >= 4 && b <= 7 ? b : 4;
        break;
    default:
        return 0;
    }
    if (n == b)
        return 0;
    pDev->nPageLayout = n;
    return 1;
}

// The staple or punch record replaces its code for a left, right or top
// binding edge when its flag for that edge is set.
static int ApplyEdgeReplacement(const OPTROW288* pList, const OEMDEV* pDev, BYTE* pbyField)
{
    if (!pList)
        return 0;
    BYTE byEdge = GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev);
    for (const OPTROW288* p = pList; p->hdr.szKeyword[0]; p++) {
        if (p->hdr.dwValue != *pbyField)
            continue;
        if (byEdge < BIND_LEFTBINDING || byEdge > BIND_TOPBINDING)
            return 0;
        const STAPLEPOSGROUP* g = &p->Pos[byEdge - BIND_LEFTBINDING];
        if (!g->dwReplace)
            return 0;
        *pbyField = (BYTE)g->dwReplacement;
        return 1;
    }
    return 0;
}

int DMCheckStapleMode(OEMDEV* pDev)
{
    if (!pDev || !g_CapsBlock)
        return 0;
    return ApplyEdgeReplacement(g_CapsBlock->StapleList, pDev, &pDev->nStapleMode);
}

int DMCheckPunchNum(OEMDEV* pDev)
{
    if (!pDev || !g_CapsBlock)
        return 0;
    return ApplyEdgeReplacement(g_CapsBlock->HolePunchList, pDev, &pDev->nPunchNum);
}

/***********************************************************************
 *  DMCheckBookletOrder
 *
 * Left/right orders on portrait pages, top/bottom on landscape ones. An
 * order outside the four is replaced, and reported, even when the value
 * written is the one it held.
 */
int DMCheckBookletOrder(OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BOOL bPortrait = pDev->nOrientation == 1;
    BYTE b = pDev->nBookletOrder;
    if (b < 1 || b > 4) {
        pDev->nBookletOrder = bPortrait ? 1 : 3;
        return 1;
    }
    BYTE n = b;
    if (bPortrait && b >= 3)
        n = b - 2;
    else if (!bPortrait && b <= 2)
        n = b + 2;
    if (n == b)
        return 0;
    pDev->nBookletOrder = n;
    return 1;
}

/***********************************************************************
 *  DMCheckNupCode
 *
 * An N-up code the model's list does not hold (an application's devmode
 * with 0 or 6) becomes the list's first code; poster codes count only
 * where the model prints posters.
 */
int DMCheckNupCode(OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BOOL bPoster = g_CapsBlock && g_CapsBlock->Poster;
    const OPTROW146* pFirst = NULL;
    for (const OPTROW146* p = g_OptNup_op; p->hdr.szKeyword[0]; p++) {
        if (p->hdr.dwValue >= 7 && p->hdr.dwValue <= 9 && !bPoster)
            continue;
        if (p->hdr.dwValue == pDev->nNup)
            return 0;
        if (!pFirst)
            pFirst = p;
    }
    if (!pFirst)
        return 0;
    pDev->nNup = (BYTE)pFirst->hdr.dwValue;
    return 1;
}

/***********************************************************************
 *  DMCheckLayoutMode
 *
 * The repeated-rotation modes follow the printed sheet: up/down on a
 * portrait sheet, left/right on a landscape one.
 */
int DMCheckLayoutMode(OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BYTE b = pDev->nLayoutMode;
    BYTE n = b;
    if (IsSheetPortrait(pDev, FALSE)) {
        if (b == 2 || b == 3)
            n = b + 2;
    } else if (b == 4 || b == 5) {
        n = b - 2;
    }
    if (n == b)
        return 0;
    pDev->nLayoutMode = n;
    return 1;
}

// Poster and booklet permission is the host's on plug-in sheets only.
int DMCheckPoster(const PAGECTX* pCtx)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock && CheckPosterAllowed(pBlock) ? 1 : 0;
}

int DMCheckBooklet(const PAGECTX* pCtx)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock && CheckBookletAllowed(pBlock) ? 1 : 0;
}

int CtxDMCheckBindEdge(const PAGECTX* pCtx)
{
    if (!g_CapsBlock || !g_CapsBlock->BindingEdge)
        return 0;
    return DMCheckBindEdge(GetCtxOEMDev(pCtx));
}

int CtxDMCheckPageLayout(const PAGECTX* pCtx)
{
    return DMCheckPageLayout(GetCtxOEMDev(pCtx));
}

int CtxDMCheckStapleMode(const PAGECTX* pCtx)
{
    return DMCheckStapleMode(GetCtxOEMDev(pCtx));
}

int CtxDMCheckBookletOrder(const PAGECTX* pCtx)
{
    return DMCheckBookletOrder(GetCtxOEMDev(pCtx));
}

int CtxDMCheckLayoutMode(const PAGECTX* pCtx)
{
    return DMCheckLayoutMode(GetCtxOEMDev(pCtx));
}

int CtxDMCheckNupCode(const PAGECTX* pCtx)
{
    return DMCheckNupCode(GetCtxOEMDev(pCtx));
}

/***********************************************************************
 *  ApplyDMChecks
 *
 * Runs every sheet rule on poem. A devmode other than the sheet's own is
 * corrected in the sheet's place, which gets its own settings back after.
 */
int ApplyDMChecks(const PAGECTX* pCtx, OEMDEV* poem)
{
    if (!pCtx || !poem)
        return 0;
    OEMDEV* pSheet = GetCtxOEMDev(pCtx);
    if (!pSheet)
        return 0;
    BOOL bOther = pSheet != poem;
    OEMDEV* pSaved = NULL;
    if (bOther) {
        pSaved = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
        if (!pSaved)
            return 0;
        CopyMemory(pSaved, pSheet, sizeof(OEMDEV));
        CopyMemory(pSheet, poem, sizeof(OEMDEV));
    }
    int nChanged = 0;
    nChanged |= DMCheckPoster(pCtx);
    nChanged |= DMCheckBooklet(pCtx);
    nChanged |= CtxDMCheckBindEdge(pCtx);
    nChanged |= CtxDMCheckNupCode(pCtx);
    nChanged |= CtxDMCheckPageLayout(pCtx);
    nChanged |= CtxDMCheckStapleMode(pCtx);
    nChanged |= CtxDMCheckBookletOrder(pCtx);
    nChanged |= CtxDMCheckLayoutMode(pCtx);
    if (bOther) {
        CopyMemory(poem, pSheet, sizeof(OEMDEV));
        CopyMemory(pSheet, pSaved, sizeof(OEMDEV));
        LocalFree(pSaved);
    }
    return nChanged;
}
