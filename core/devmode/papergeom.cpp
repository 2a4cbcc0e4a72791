// Paper geometry of the pages and the preview: size and margins of a paper
// id, and the zoom that fits the document paper onto the output paper.
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

/***********************************************************************
 *  GetPaperSizeAndMargins
 *
 * Size and left/top/right/bottom margins in 0.1 mm. Forms and custom
 * papers take the devmode's stored size, the user size its own, both with
 * the model's general margins; model papers their record. FALSE, with the
 * outputs untouched, for an id that is none of these.
 */
BOOL GetPaperSizeAndMargins(void* pIgnored, const OEMDEV* pDev, void* pIgnored2, DWORD dwPaperId, BOOL bForOutput,
                            SIZE* pSize, RECT* pMargins)
{
    (void)pIgnored;
    (void)pIgnored2;
    if (!pDev || !pSize || !pMargins)
        return FALSE;
    if (IsFormPaperId(dwPaperId) || IsCustomPaperId(dwPaperId) || dwPaperId == PAPERID_USER) {
        const OEMSIZE16* s;
        if (dwPaperId == PAPERID_USER)
            s = bForOutput ? &pDev->sizOutUserDefPaperMM : &pDev->sizInUserDefPaperMM;
        else
            s = bForOutput ? &pDev->sizOutPaper : &pDev->sizServerPaper;
        pSize->cx = s->cx;
        pSize->cy = s->cy;
        GetModelMarginRect(pMargins);
        return TRUE;
    }
    const PAPERSIZEROW* pRec = FindModelPaper(g_CapsBlock, dwPaperId);
    if (!pRec)
        return FALSE;
    pSize->cx = (LONG)pRec->dwWidth;
    pSize->cy = (LONG)pRec->dwLength;
    SetRect(pMargins, (LONG)pRec->dwMargin[0], (LONG)pRec->dwMargin[1], (LONG)pRec->dwMargin[2],
            (LONG)pRec->dwMargin[3]);
    return TRUE;
}

// The smaller of the two ratios in percent; MulDiv gives -1 for a zero
// input size, which the zoom range then refuses.
LONG CalcFitRatio(LONG nInWidth, LONG nInHeight, LONG nOutWidth, LONG nOutHeight)
{
    LONG a = MulDiv(nOutWidth, 100, nInWidth);
    LONG b = MulDiv(nOutHeight, 100, nInHeight);
    return a < b ? a : b;
}

/***********************************************************************
 *  CalcFitToPaperZoom
 *
 * The zoom that fits the printable area of the document paper onto that of
 * the output paper; 100 when a paper is unknown or the fit lies outside
 * the zoom range.
 */
LONG CalcFitToPaperZoom(void* pIgnored, const OEMDEV* pDev, void* pIgnored2)
{
    if (!pDev)
        return 100;
    SIZE sizIn, sizOut;
    RECT rcIn, rcOut;
    if (!GetPaperSizeAndMargins(pIgnored, pDev, pIgnored2, (WORD)pDev->nPaperSize, FALSE, &sizIn, &rcIn))
        return 100;
    DWORD dwOut = (WORD)pDev->nOutPaperSize;
    if (dwOut == PAPERID_OUT_DOUBLE)
        return 100;
    OUTLAYOUTREC layout;
    BOOL bLayout = CalcBookletOutLayout(g_CapsBlock, pDev, NULL, NULL, &layout, NULL);
    if (bLayout) {
        sizOut.cx = (LONG)layout.dwPageWidth;
        sizOut.cy = (LONG)layout.dwPageLength;
        SetRect(&rcOut, (LONG)layout.dwMargin[0], (LONG)layout.dwMargin[1], (LONG)layout.dwMargin[2],
                (LONG)layout.dwMargin[3]);
    } else if (dwOut == PAPERID_OUT_SAME || dwOut == PAPERID_OUT_SAME2) {
        return 100;
    } else if (!GetPaperSizeAndMargins(pIgnored, pDev, pIgnored2, dwOut, TRUE, &sizOut, &rcOut)) {
        return 100;
    }
    // Worked in 64 bits: record values are outside data.
    LONGLONG inW = (LONGLONG)sizIn.cx - rcIn.left - rcIn.right, inH = (LONGLONG)sizIn.cy - rcIn.top - rcIn.bottom;
    LONGLONG outW = (LONGLONG)sizOut.cx - rcOut.left - rcOut.right;
    LONGLONG outH = (LONGLONG)sizOut.cy - rcOut.top - rcOut.bottom;
    if (inW <= 0 || inH <= 0 || outW <= 0 || outH <= 0 || inW > 0x7FFFFFFF || inH > 0x7FFFFFFF ||
        outW > 0x7FFFFFFF || outH > 0x7FFFFFFF)
        return 100;
    LONG nRatio = CalcFitRatio((LONG)inW, (LONG)inH, (LONG)outW, (LONG)outH);
    if (nRatio < GetMinZoom() || nRatio > GetMaxZoom())
        return 100;
    return nRatio;
}
