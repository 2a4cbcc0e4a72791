// Where a sheet keeps its preset context lists: the preset block of its
// page data.
#include "lists/sheetlists.h"

PRESETCTXLISTS* GetCtxPresetLists(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (PRESETCTXLISTS*)pData->byPresetData : NULL;
}
