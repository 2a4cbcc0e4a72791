// Field bindings of the UI items: reading and writing a bound field by the
// item's type code.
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

static DWORD ItemFieldType(int nItem)
{
    if (!g_UIItemTable || nItem < 0)
        return 0;
    for (int i = 0; i <= nItem; i++)
        if (!g_UIItemTable[i].szFeature[0])
            return 0;
    return g_UIItemTable[nItem].dwFieldType;
}

/***********************************************************************
 *  SetItemValue
 *
 * Writes the value in the width of the item's type code; code 10 fields and
 * unknown codes are read-only, and a NULL field is never written.
 */
void SetItemValue(int nItem, void* pField, DWORD dwValue)
{
    WriteFieldByType(pField, ItemFieldType(nItem), dwValue);
}

void WriteFieldByType(void* pField, DWORD dwType, DWORD dwValue)
{
    if (!pField)
        return;
    switch (dwType) {
    case 1: case 2: case 3: case 7: case 8:
        CopyMemory(pField, &dwValue, sizeof(DWORD));
        break;
    case 4: case 9:
        *(BYTE*)pField = (BYTE)dwValue;
        break;
    case 5: case 6: {
        WORD w = (WORD)dwValue;
        CopyMemory(pField, &w, sizeof(w));
        break;
    }
    default:
        break;
    }
}

/***********************************************************************
 *  GetItemValue
 *
 * The field's value by the item's type code; 0 for a NULL field or a code
 * outside 1 to 10.
 */
DWORD GetItemValue(const void* pField, int nItem)
{
    return ReadFieldByType(pField, ItemFieldType(nItem));
}

DWORD ReadFieldByType(const void* pField, DWORD dwType)
{
    if (!pField)
        return 0;
    switch (dwType) {
    case 1: case 2: case 3: case 7: case 8: case 10: {
        DWORD d;
        CopyMemory(&d, pField, sizeof(d));
        return d;
    }
    case 4:
        return *(const BYTE*)pField;
    case 5: {
        SHORT s;
        CopyMemory(&s, pField, sizeof(s));
        return (DWORD)(LONG)s;
    }
    case 6: {
        WORD w;
        CopyMemory(&w, pField, sizeof(w));
        return w;
    }
    case 9:
        return (DWORD)(LONG) * (const signed char*)pField;
    default:
        return 0;
    }
}
