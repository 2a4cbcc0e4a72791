// Range limits of the edit fields, with their built-in values; a range
// section of the description file replaces them.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

RANGELIMIT g_RangeLimits[RANGE_COUNT] = {
    {"BindShift_Front", 1, 0, 50},
    {"BindShift_Back", 1, 0, 50},
    {"ImgShiftPrn_FrontH", 10, -1000, 1000},
    {"ImgShiftPrn_FrontV", 10, -1000, 1000},
    {"ImgShiftPrn_BackH", 10, -1000, 1000},
    {"ImgShiftPrn_BackV", 10, -1000, 1000},
    {"DivideFinish", 1, 1, 9999},
    {"TABImageShift", 1, 100, 150},
    {"PBSpinWidth", 1, 10, 300},
};

/***********************************************************************
 *  LoadRangePair
 *
 * Minimum and maximum of a range section; FALSE with the outputs untouched
 * when the section or its range record is missing.
 */
BOOL LoadRangePair(QNVCTX* ctx, const char* pszSection, LONG* pMin, LONG* pMax)
{
    QNVENTRY entry;
    QNVLISTHDR hdr;
    LONG range[3];
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (!pMin || !pMax || !QNV_ReadEntry(ctx, dwEntry, &entry) ||
        !QNV_ReadListHeader(ctx, dwEntry + QNV_LISTHDR_OFS, &hdr) ||
        !QNV_ReadRange(ctx, dwEntry + QNV_RANGE_OFS, range))
        return FALSE;
    *pMin = range[1];
    *pMax = range[0];
    return TRUE;
}

static LONG Scale(LONG v, LONG k)
{
    LONGLONG r = (LONGLONG)v * k;
    return r > 0x7FFFFFFF ? 0x7FFFFFFF : r < -0x7FFFFFFFLL - 1 ? (LONG)0x80000000 : (LONG)r;
}

// Reads the limits nFirst to nLast, in table order.
void LoadRangeLimits(QNVCTX* ctx, int nFirst, int nLast)
{
    for (int i = nFirst; i <= nLast && i < RANGE_COUNT; i++) {
        LONG nMin, nMax;
        if (!LoadRangePair(ctx, g_RangeLimits[i].pszSection, &nMin, &nMax))
            continue;
        g_RangeLimits[i].nMin = Scale(nMin, g_RangeLimits[i].nScale);
        g_RangeLimits[i].nMax = Scale(nMax, g_RangeLimits[i].nScale);
    }
}
