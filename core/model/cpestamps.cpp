// The copy-protect stamp list: the option table whose machine-setting rows
// take the names of the stamps the device has registered, the copy of its
// rows kept at start-up, and the renaming from a device's stamp list.
#include "core/model/opttables.h"

#include "core/model/capsblock.h"

constexpr int CPE_STAMP_ROWS = 17;   // 16 stamps and the end row
static_assert(sizeof(OPTROW146) == 146, "OPTROW146");
static_assert(offsetof(OPTROW146, cp.bMachineSetting) == 144, "OPTROW146.bMachineSetting");
static_assert(offsetof(OPTROW146, cp.bFromDevice) == 145, "OPTROW146.bFromDevice");

// The rows of both tables as start-up left them.
static OPTROW146 s_StampDefaults[CPE_STAMP_ROWS];
static OPTROW146 s_StampT3Defaults[CPE_STAMP_ROWS];

static int CountStampRows(const OPTROW146* pTable)
{
    int n = 0;
    while (n < CPE_STAMP_ROWS - 1 && pTable[n].hdr.szKeyword[0])
        n++;
    return n;
}

static void CopyStampRows(OPTROW146* pTo, const OPTROW146* pFrom)
{
    int n = CountStampRows(pFrom);
    CopyMemory(pTo, pFrom, (size_t)(n + 1) * sizeof(OPTROW146));
}

static BOOL IsT3Dialog(void) { return g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 3; }

OPTROW146* GetCpeStampTable(void) { return IsT3Dialog() ? g_OptCPE_StringTYPE3_op : g_OptCPE_String; }

void KeepCpeStampDefaults(void)
{
    CopyStampRows(s_StampDefaults, g_OptCPE_String);
    CopyStampRows(s_StampT3Defaults, g_OptCPE_StringTYPE3_op);
}

// Every row's text and device flag back as start-up left them.
static void RestoreCpeStamps(OPTROW146* pTable, const OPTROW146* pDefaults)
{
    int n = CountStampRows(pTable);
    for (int i = 0; i < n; i++) {
        const OPTROW146* pDef = NULL;
        for (int j = 0; pDefaults[j].hdr.szKeyword[0] && j < CPE_STAMP_ROWS - 1; j++)
            if (lstrcmpA(pDefaults[j].hdr.szKeyword, pTable[i].hdr.szKeyword) == 0) {
                pDef = &pDefaults[j];
                break;
            }
        pTable[i].cp.bFromDevice = 0;
        if (pDef)
            CopyMemory(pTable[i].szText, pDef->szText, sizeof(pTable[i].szText));
    }
}

// The n-th row (from 1) that is a device stamp slot, or NULL.
static OPTROW146* FindMachineRow(OPTROW146* pTable, DWORD dwNumber)
{
    if (dwNumber < 1 || dwNumber > CPE_DEVSTAMP_MAX)
        return NULL;
    DWORD nSeen = 0;
    for (int i = 0; i < CPE_STAMP_ROWS - 1 && pTable[i].hdr.szKeyword[0]; i++)
        if (pTable[i].cp.bMachineSetting && ++nSeen == dwNumber)
            return &pTable[i];
    return NULL;
}

/***********************************************************************
 *  RenameCpeStamps
 *
 * The stamp list as the device reports it: the start-up texts, then the
 * registered stamps' names on their slots. The answer is outside input:
 * its count is held to the entries the block has room for, and each name
 * is read only inside its entry.
 */
void RenameCpeStamps(const BYTE* pDevList)
{
    OPTROW146* pTable = GetCpeStampTable();
    RestoreCpeStamps(pTable, IsT3Dialog() ? s_StampT3Defaults : s_StampDefaults);
    if (!pDevList)
        return;
    SHORT nCount = *(const SHORT*)pDevList;
    int n = nCount < 0 ? 0 : nCount > CPE_DEVSTAMP_MAX ? CPE_DEVSTAMP_MAX : nCount;
    for (int i = 0; i < n; i++) {
        const BYTE* pEntry = pDevList + CPE_DEVSTAMP_FIRST + (size_t)i * CPE_DEVSTAMP_ENTRY;
        DWORD dwNumber = *(const DWORD*)pEntry;
        if (!pEntry[4])
            continue;
        OPTROW146* pRow = FindMachineRow(pTable, dwNumber);
        if (!pRow)
            continue;
        char szName[CPE_DEVSTAMP_ENTRY - 5 + 1];
        CopyMemory(szName, pEntry + 5, sizeof(szName) - 1);
        szName[sizeof(szName) - 1] = 0;
        WCHAR szText[48] = {0};
        if (szName[0] && !MultiByteToWideChar(CP_UTF8, 0, szName, -1, szText, 48))
            szText[0] = 0;
        szText[CPE_DEVSTAMP_NAMELEN] = 0;
        ZeroMemory(pRow->szText, sizeof(pRow->szText));
        lstrcpynW(pRow->szText, szText, 48);
        pRow->cp.bFromDevice = 1;
    }
}
