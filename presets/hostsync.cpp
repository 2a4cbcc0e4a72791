// After a preset was applied on a plug-in sheet, the host's own option
// items (paper, orientation, media, source, copies, N-up, duplex, ICM,
// TrueType) are set from the private devmode so the host shows the same.
#include "presets/presets.h"
#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/capsblock.h"
#include "core/sheet/paperlists.h"
#include "base/base.h"

#include <compstui.h>

// Settings travel one way here, from the private devmode into the host's option items and, for
// media type, source and duplex, into the public devmode too. SyncHostItemsFromOEMDev drives the
// work and leaves at once without a private devmode or on a full UI sheet. Media and source rows
// are looked up by value in the tables of g_CapsBlock, and a value without a row leaves the host's
// item untouched. The HOSTSTR constants are numbers handed over cast to a text pointer.
constexpr WORD HOSTSTR_PORTRAIT = 64753;
constexpr WORD HOSTSTR_LANDSCAPE = 64754;
constexpr WORD HOSTSTR_NUP_OFF = 64865;

// Steps by cbRow bytes, so one loop serves tables of different row types, provided each row begins
// with an OPTROWHDR. An empty keyword ends the table; a null table gives NULL, and of equal values
// the first row wins.
static const void* FindRowByValue(const void* pFirst, DWORD cbRow, DWORD dwValue)
{
    for (const BYTE* p = (const BYTE*)pFirst; p && ((const OPTROWHDR*)p)->szKeyword[0]; p += cbRow)
        if (((const OPTROWHDR*)p)->dwValue == dwValue)
            return p;
    return NULL;
}

static void SyncHostDuplex(PAGECTX* pCtx, OEMDEV* pDev, DEVMODEW* pPublic)
{
    // nPublic stays 0 when no layout matches, and then neither the host's item nor the public
    // devmode changes. A booklet counts as duplex on the same edge.
    WCHAR szText[33] = L"";
    SHORT nPublic = 0;
    if (pDev->nDuplex == 1) {
        LoadDuplexStrSimplex(0, szText, 33);
        nPublic = DMDUP_SIMPLEX;
    } else if (IsDuplexLongEdge(g_CapsBlock, pDev->nOrientation, pDev) ||
               IsBookletLongEdge(g_CapsBlock, pDev->nOrientation, pDev)) {
        LoadDuplexStrVertical(0, szText, 33);
        nPublic = DMDUP_VERTICAL;
    } else if (IsDuplexShortEdge(g_CapsBlock, pDev->nOrientation, pDev) ||
               IsBookletShortEdge(g_CapsBlock, pDev->nOrientation, pDev)) {
        LoadDuplexStrHorizontal(0, szText, 33);
        nPublic = DMDUP_HORIZONTAL;
    }
    if (!nPublic)
        return;
    SelectHostOptItemParam(pCtx, DMPUB_DUPLEX, szText);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pPublic && !(IsExcelProcess() && pData && pData->bExcelJobCtrl))
        pPublic->dmDuplex = nPublic;
}

// Transparencies are interleaved only between collated sets: with more
// than one uncollated copy the switch goes off, as the Paper page does
// when the copies change there.
static void ResetUncollatedOHPInterleave(HWND hDlg, OEMDEV* pDev)
{
    if (pDev->nCopies <= 1 || pDev->bCollate || !pDev->bOHP)
        return;
    pDev->bOHP = 0;
    if (hDlg)
        PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, pDev);
}

/***********************************************************************
 *      SyncHostItemsFromOEMDev
 */
void SyncHostItemsFromOEMDev(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || IsFullUISheet(pCtx))
        return;
    DEVMODEW* pPublic = GetCtxPublicDMode(pCtx);
    const CAPSBLOCK* c = g_CapsBlock;
    if (pDev->nPaperSize == 256) {
        SelectHostOptItemLast(pCtx, DMPUB_FORMNAME);
    } else {
        const PAPERLISTREC* pList = GetCtxPaperList(pCtx);
        DWORD n = GetCtxPaperCount(pCtx);
        // Going through WORD prevents sign extension: the 16 bits 0x8001 compare as 32769.
        for (DWORD i = 0; pList && i < n; i++)
            if (pList[i].dwPaperId == (DWORD)(WORD)pDev->nPaperSize) {
                SelectHostOptItemParam(pCtx, DMPUB_FORMNAME, pList[i].szText);
                break;
            }
    }
    SelectHostOptItemParam(pCtx, DMPUB_ORIENTATION,
                           (const WCHAR*)(ULONG_PTR)(pDev->nOrientation == 1 ? HOSTSTR_PORTRAIT : HOSTSTR_LANDSCAPE));
    // The public media type follows only when a row was found, while the source below is written
    // even without one.
    if (const OPTROW240* pMedia =
            (const OPTROW240*)FindRowByValue(c ? c->MediaTypeList : NULL, sizeof(OPTROW240), (WORD)pDev->nMediaType)) {
        SelectHostOptItemParam(pCtx, DMPUB_MEDIATYPE, pMedia->szText);
        if (pPublic)
            pPublic->dmMediaType = pDev->nMediaType;
    }
    if (const INTRAYROW* pTray =
            (const INTRAYROW*)FindRowByValue(c ? c->InTrayList : NULL, sizeof(INTRAYROW), (WORD)pDev->nDefaultSource))
        SelectHostOptItemParam(pCtx, DMPUB_DEFSOURCE, pTray->szText);
    if (pPublic)
        pPublic->dmDefaultSource = pDev->nDefaultSource;
    ResetUncollatedOHPInterleave(hDlg, pDev);
    SetHostOptItemSel(pCtx, DMPUB_COPIES_COLLATE, pDev->nCopies);
    ResetUncollatedOHPInterleave(hDlg, pDev);
    SetHostOptItemExtChecked(pCtx, DMPUB_COPIES_COLLATE, pDev->bCollate != 0);
    // "Off" also stands when N-up is on but its row is missing or has no host string.
    WORD wNup = HOSTSTR_NUP_OFF;
    if (pDev->bNup)
        if (const OPTROW146* pRow =
                (const OPTROW146*)FindRowByValue(GetNupOptionTable(pCtx, FALSE), sizeof(OPTROW146), pDev->nNup))
            wNup = pRow->wHostStringId ? pRow->wHostStringId : wNup;
    SelectHostOptItemParam(pCtx, DMPUB_NUP, (const WCHAR*)(ULONG_PTR)wNup);
    SyncHostDuplex(pCtx, pDev, pPublic);
    SetHostOptItemSel(pCtx, DMPUB_ICMMETHOD, 0);
    // Intents count from 1 and the host's choices from 0, so intent 1 selects choice 0.
    SetHostOptItemSel(pCtx, DMPUB_ICMINTENT, pDev->ColorICM.nIntent - 1);
    SetHostOptItemSel(pCtx, DMPUB_TTOPTION, pDev->nTTFont ? 1 : 0);
}
