// Whether an installed-option feature of the DeviceOption list currently has
// a given choice in a device-option block.
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

/***********************************************************************
 *  IsDevOptionSelectedInList
 *
 * TRUE when a list row named pszFeature (case-sensitive) has the choice
 * pszOption at the position that the block's selection entry of that row
 * holds. Rows past the 64-entry selection array have no selection.
 */
BOOL IsDevOptionSelectedInList(const DEVOPTION* pDevOption, const void* pDeviceOptionList,
                               const char* pszFeature, const char* pszOption)
{
    if (!pDevOption || !pDeviceOptionList || !pszFeature || !pszOption)
        return FALSE;
    const DEVOPTIONROW* pRows = (const DEVOPTIONROW*)pDeviceOptionList;
    for (DWORD i = 0; pRows[i].hdr.szKeyword[0]; i++) {
        if (i >= (DWORD)DEVOPTION_MAX_OPTIONS)
            return FALSE;
        if (strncmp(pRows[i].hdr.szKeyword, pszFeature, sizeof(pRows[i].hdr.szKeyword)) != 0 ||
            !pRows[i].pChoices)
            continue;
        for (DWORD k = 0; pRows[i].pChoices[k].hdr.szKeyword[0]; k++)
            if (strncmp(pRows[i].pChoices[k].hdr.szKeyword, pszOption, 32) == 0 &&
                pDevOption->Option[i] == k)
                return TRUE;
    }
    return FALSE;
}
