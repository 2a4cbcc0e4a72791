// Model lookups beside the default devmode: where an overlay form of the
// model is kept, and whether settings files carry colour profiles.
#include "core/devmode/defdevmode.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

/***********************************************************************
 *  FindOvlFormLocation
 *
 * The value of an overlay form location keyword of the model; the default
 * devmode's location and FALSE when the model does not list it.
 */
BOOL FindOvlFormLocation(const char* pszKeyword, DWORD* pdwValue)
{
    if (!pdwValue)
        return FALSE;
    const OPTROW272* p = g_CapsBlock ? g_CapsBlock->OvlForm_LocationList : NULL;
    for (; pszKeyword && p && p->hdr.szKeyword[0]; p++) {
        if (strcmp(p->hdr.szKeyword, pszKeyword) == 0) {
            *pdwValue = p->hdr.dwValue;
            return TRUE;
        }
    }
    *pdwValue = g_DefaultOEMDev.dwOvlSrcType;
    return FALSE;
}

// The settings files carry no colour-profile section.
BOOL IsColorProfileSectionEnabled(void)
{
    return FALSE;
}
