// Whether an installed-option feature of the DeviceOption list currently has
// a given choice in a device-option block.
#include "core/core.h"

// A DeviceOption list row: an option row of 144 bytes followed by the
// feature's choice list (144-byte option rows).
#pragma pack(push, 1)
struct DEVOPTLISTROW {
    OPTTBLREC row;
    OPTTBLREC* pChoices;
};
#pragma pack(pop)
static_assert(sizeof(DEVOPTLISTROW) == 148, "DEVOPTLISTROW");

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
    const DEVOPTLISTROW* pRows = (const DEVOPTLISTROW*)pDeviceOptionList;
    for (DWORD i = 0; pRows[i].row.hdr.szKeyword[0]; i++) {
        if (i >= (DWORD)DEVOPTION_MAX_OPTIONS)
            return FALSE;
        if (strncmp(pRows[i].row.hdr.szKeyword, pszFeature, sizeof(pRows[i].row.hdr.szKeyword)) != 0 ||
            !pRows[i].pChoices)
            continue;
        for (DWORD k = 0; pRows[i].pChoices[k].hdr.szKeyword[0]; k++)
            if (strncmp(pRows[i].pChoices[k].hdr.szKeyword, pszOption, 32) == 0 &&
                pDevOption->Option[i] == k)
                return TRUE;
    }
    return FALSE;
}
