// Geometry of the printed sheet: its orientation once N-up and booklet are
// applied, the binding edge, the long-edge tests and the media of a tray.
// Every page, the preview and the devmode services ask these, so they give
// one answer from the private devmode and the model's switches.
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

// Binding edge codes of nBinding.
constexpr BYTE BIND_AUTO = 14;
constexpr BYTE BIND_LEFT = 15;
constexpr BYTE BIND_RIGHT = 16;
constexpr BYTE BIND_TOP = 17;

// The tray-id argument that stands for the devmode's own tray.
constexpr SHORT TRAY_DEFAULT_SOURCE = 32767;
constexpr int TRAY_NO_RECORD = 10;

// The N-up code that turns or keeps the sheet: nNup when N-up is on, with
// the poster codes (7, 8, 9) counted as no N-up.
static BYTE EffectiveNupCode(const OEMDEV* pDev)
{
    if (!pDev->bNup || pDev->nNup == 7 || pDev->nNup == 8 || pDev->nNup == 9)
        return 0;
    return pDev->nNup;
}

static BOOL IsBookletTurned(const CAPSBLOCK* pCaps, const OEMDEV* pDev)
{
    return pDev->nDuplex == 3 && pCaps && pCaps->BookletPrint;
}

// The tray id of automatic selection, as the model's tray list gives it.
SHORT GetAutoTrayId(void)
{
    for (const TRAYMAPREC* p = g_TrayMapTable; p->szInTray[0]; p++) {
        if (QNV_KeyEqual(p->szInTray, "InTrayAuto"))
            return p->nTrayId;
    }
    return 7;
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

/***********************************************************************
 *  GetPrintOrientation
 *
 * Orientation (1 portrait, 2 landscape) of the sheet that leaves the
 * printer for the document orientation wOrientation. A booklet turns the
 * sheet when the model prints booklets itself; otherwise the N-up code
 * decides. An N-up code with no orientation returns the low byte as given.
 */
BYTE GetPrintOrientation(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    BYTE byTurned = wOrientation == 1 ? 2 : 1;
    BYTE byKept = wOrientation == 1 ? 1 : 2;
    if (!pDev)
        return byKept;
    if (IsBookletTurned(pCaps, pDev))
        return byTurned;
    switch (EffectiveNupCode(pDev)) {
    case 0: case 2: case 4: case 5:
        return byKept;
    case 1: case 3:
        return byTurned;
    default:
        return (BYTE)wOrientation;
    }
}

/***********************************************************************
 *  GetAutoBindingEdge
 *
 * The edge automatic binding uses: left on a portrait sheet and top on a
 * landscape one, the other way round for a paper whose model row carries
 * the feed flag. A booklet the model does not print itself binds as a
 * plain sheet. A paper the model does not list binds left.
 */
BYTE GetAutoBindingEdge(const CAPSBLOCK* pCaps, SHORT nPaperId, BYTE bySheetOrientation, const OEMDEV* pDev)
{
    BOOL bPortrait = bySheetOrientation == 1;
    if (pDev && pDev->nDuplex == 3 && !(g_CapsBlock && g_CapsBlock->BookletPrint))
        return bPortrait ? BIND_LEFT : BIND_TOP;
    const PAPERSIZEROW* pPaper = FindModelPaper(pCaps, (WORD)nPaperId);
    if (!pPaper)
        return BIND_LEFT;
    if (pPaper->dwValues[0])
        return bPortrait ? BIND_TOP : BIND_LEFT;
    return bPortrait ? BIND_LEFT : BIND_TOP;
}

/***********************************************************************
 *  GetBindingEdge
 *
 * nBinding with automatic binding resolved for the printed sheet and the
 * paper printed on.
 */
BYTE GetBindingEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    if (!pDev)
        return BIND_LEFT;
    if (pDev->nBinding != BIND_AUTO)
        return pDev->nBinding;
    BYTE bySheet = GetPrintOrientation(pCaps, wOrientation, pDev);
    DWORD dwPaper = GetOutPaperId(pCaps, (WORD)pDev->nPaperSize, (WORD)pDev->nOutPaperSize);
    return GetAutoBindingEdge(pCaps, (SHORT)dwPaper, bySheet, pDev);
}

/***********************************************************************
 *  IsLongEdgeBinding
 *
 * 1 when the resolved binding edge is a long edge of the printed sheet.
 */
int IsLongEdgeBinding(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BYTE e = GetBindingEdge(pCaps, wOrientation, pDev);
    BOOL bPortrait = GetPrintOrientation(pCaps, wOrientation, pDev) == 1;
    if (e <= 3 || e == 10 || e == 12)
        return 1;
    if (e == BIND_LEFT || e == BIND_RIGHT)
        return bPortrait ? 1 : 0;
    if (e == BIND_TOP)
        return bPortrait ? 0 : 1;
    return 0;
}

int IsDuplexLongEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    return pDev && pDev->nDuplex == 2 && IsLongEdgeBinding(pCaps, wOrientation, pDev) ? 1 : 0;
}

int IsDuplexShortEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    return pDev && pDev->nDuplex == 2 && !IsLongEdgeBinding(pCaps, wOrientation, pDev) ? 1 : 0;
}

int IsBookletLongEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    return pDev && pDev->nDuplex == 3 && IsLongEdgeBinding(pCaps, wOrientation, pDev) ? 1 : 0;
}

int IsBookletShortEdge(const CAPSBLOCK* pCaps, WORD wOrientation, const OEMDEV* pDev)
{
    return pDev && pDev->nDuplex == 3 && !IsLongEdgeBinding(pCaps, wOrientation, pDev) ? 1 : 0;
}

/***********************************************************************
 *  GetTrayMediaType
 *
 * Media type of a tray (32767: the devmode's own tray). The automatic tray
 * carries the job's media type, or its own record's when the model sets
 * media per tray in detail; 0 for a tray that has no record.
 */
WORD GetTrayMediaType(const CAPSBLOCK* pCaps, WORD wTray, const OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    SHORT nTray = wTray == (WORD)TRAY_DEFAULT_SOURCE ? pDev->nDefaultSource : (SHORT)wTray;
    if (nTray == GetAutoTrayId())
        return (WORD)(pCaps && pCaps->MediaTypeDetail ? pDev->PTInfoAuto.nPaperType2 : pDev->nMediaType);
    int i = FindTrayRecIndex(pCaps, nTray, pDev);
    return i < TRAY_NO_RECORD ? (WORD)pDev->PTInfoEach[i].nPaperType2 : 0;
}

/***********************************************************************
 *  FindTrayRecIndex
 *
 * Index 0-9 of the per-tray media record of a tray; 10 for the automatic
 * tray and for a tray without a record.
 */
int FindTrayRecIndex(const CAPSBLOCK* pCaps, SHORT nTray, const OEMDEV* pDev)
{
    (void)pCaps;
    if (!pDev || nTray == GetAutoTrayId())
        return TRAY_NO_RECORD;
    for (int i = 0; i < TRAY_NO_RECORD; i++) {
        if (pDev->PTInfoEach[i].nValue == nTray)
            return i;
    }
    return TRAY_NO_RECORD;
}

/***********************************************************************
 *  AdjustBindingEdge
 *
 * Brings nBinding into line with the printed sheet: with four-edge
 * binding the codes of the other orientation become their counterparts;
 * otherwise only the automatic, left, right and top codes are kept.
 * 1 exactly when the field was written.
 */
int AdjustBindingEdge(OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    BYTE b = pDev->nBinding;
    BYTE n = b;
    if (g_CapsBlock && g_CapsBlock->BindingEdge) {
        int s = IsSheetLandscape(pDev);
        if (s == 1) {
            static const BYTE kLandscape[8] = {2, 3, 2, 3, 4, 5, 4, 5};
            n = b <= 7 ? kLandscape[b] : 2;
        } else if (s == 0) {
            static const BYTE kPortrait[8] = {0, 1, 0, 1, 6, 7, 6, 7};
            n = b <= 7 ? kPortrait[b] : 0;
        }
    } else if (b < BIND_AUTO || b > BIND_TOP) {
        n = BIND_AUTO;
    }
    if (n == b)
        return 0;
    pDev->nBinding = n;
    return 1;
}

int IsCombinationOn(const OEMDEV* pDev)
{
    return pDev && pDev->bLayout && pDev->nLayoutMode < 6 ? 1 : 0;
}

/***********************************************************************
 *  IsSheetPortrait
 *
 * 1 when the printed sheet is portrait; combination turns the answer
 * unless the caller asks to ignore it.
 */
int IsSheetPortrait(const OEMDEV* pDev, BOOL bIgnoreCombination)
{
    if (!pDev)
        return 0;
    int p = GetPrintOrientation(g_CapsBlock, pDev->nOrientation, pDev) == 1 ? 1 : 0;
    if (!bIgnoreCombination && IsCombinationOn(pDev))
        return !p;
    return p;
}
