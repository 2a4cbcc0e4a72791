// Option lookups over a UI item's option list, with the special results the
// constraint checker tests for.
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

/***********************************************************************
 *  GetOptionIndex
 *
 * The option's row in the item's list; for an edit field the keyword read
 * as a number the way every constraint value is read (tenths after a point). 65533 empty keyword, 65519 "DefaultPaper", 65535 no list
 * or no such row.
 */
DWORD GetOptionIndex(const WCHAR* pszOption, const UIITEM* pItem)
{
    if (!pszOption || !pszOption[0])
        return OPTIDX_EMPTY;
    if (!pItem)
        return OPTIDX_NOTFOUND;
    if (pItem->dwCtlType == UICTL_EDIT)
        return (DWORD)ParseKeywordNumber(pszOption);
    if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pszOption, -1, L"DefaultPaper", -1) == CSTR_EQUAL)
        return OPTIDX_DEFAULTPAPER;
    const BYTE* pList = (const BYTE*)pItem->pOptionList;
    if (!pList)
        return OPTIDX_NOTFOUND;
    char szOption[64];
    if (!WideCharToMultiByte(CP_ACP, 0, pszOption, -1, szOption, sizeof(szOption), NULL, NULL))
        return OPTIDX_NOTFOUND;
    DWORD dwStride = ((const OPTROWHDR*)pList)->dwSize;
    if (dwStride < sizeof(OPTROWHDR))
        return OPTIDX_NOTFOUND;
    for (DWORD i = 0; i < OPTIDX_DEFAULTPAPER; i++) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)i * dwStride);
        if (!pRow->szKeyword[0])
            break;
        char szKey[sizeof(pRow->szKeyword) + 1];
        lstrcpynA(szKey, pRow->szKeyword, sizeof(szKey));
        if (QNV_KeyEqual(szKey, szOption))
            return i;
    }
    return OPTIDX_NOTFOUND;
}

/***********************************************************************
 *  GetOptionValue
 *
 * The value an option index stands for: the index itself for an edit
 * field, 65532 for an empty keyword, the default paper for 65519, else the
 * row's value; 65534 without a list (or for an index past its end).
 */
DWORD GetOptionValue(const UIITEM* pItem, DWORD dwIndex)
{
    if (!pItem)
        return OPTIDX_NOLIST;
    if (pItem->dwCtlType == UICTL_EDIT)
        return dwIndex;
    if (dwIndex == OPTIDX_EMPTY)
        return OPTVAL_EMPTY;
    if (dwIndex == OPTIDX_DEFAULTPAPER)
        return (DWORD)(WORD)g_DefaultOEMDev.nPaperSize;
    const BYTE* pList = (const BYTE*)pItem->pOptionList;
    if (!pList)
        return OPTIDX_NOLIST;
    DWORD dwStride = ((const OPTROWHDR*)pList)->dwSize;
    if (dwStride < sizeof(OPTROWHDR))
        return OPTIDX_NOLIST;
    // Walk to the row so that an index past the end row reads nothing.
    for (DWORD i = 0; i <= dwIndex; i++) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)i * dwStride);
        if (!pRow->szKeyword[0])
            return OPTIDX_NOLIST;
        if (i == dwIndex)
            return pRow->dwValue;
    }
    return OPTIDX_NOLIST;
}
