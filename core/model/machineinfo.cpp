// The "MachineInfo" rows of the capability block: per machine option a list
// of key/value items that the device-capability answers read.
#include "core/model/capsblock.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

#pragma pack(push, 1)
// A row as the description file stores it.
struct MACHINEINFOFILEREC {
    char  szName[16];
    DWORD dwItemCount;
    DWORD dwItemOffset;
};
#pragma pack(pop)
static_assert(sizeof(MACHINEINFOFILEREC) == 24, "MACHINEINFOFILEREC");

// Reads the items of one row; the count is set only once the items exist.
// The rows' items together take no more than the file can hold: each row
// takes its count from *pdwBudget, so rows that all name one large block
// cannot multiply it.
static void LoadMachineInfoItems(QNVCTX* ctx, MACHINEINFOREC* pRow, const MACHINEINFOFILEREC* pRec,
                                 DWORD* pdwBudget)
{
    DWORD dwCount = pRec->dwItemCount < *pdwBudget ? pRec->dwItemCount : *pdwBudget;
    *pdwBudget -= dwCount;
    MACHINEINFOITEM* pItems = (MACHINEINFOITEM*)CapsAlloc(dwCount + 1, sizeof(MACHINEINFOITEM));
    if (!pItems)
        return;
    for (DWORD i = 0; i < dwCount; i++) {
        ULONGLONG at = (ULONGLONG)pRec->dwItemOffset + (ULONGLONG)i * sizeof(MACHINEINFOITEM);
        if (at > 0xFFFFFFFFull)
            break;
        MACHINEINFOITEM item;
        ZeroMemory(&item, sizeof(item));
        if (!QNV_ReadRecord(ctx, (DWORD)at, sizeof(item), &item))
            break;
        CapsCopyField(pItems[i].szKey, sizeof(pItems[i].szKey), (const BYTE*)item.szKey, sizeof(item.szKey));
        CapsCopyField(pItems[i].szValue, sizeof(pItems[i].szValue), (const BYTE*)item.szValue, sizeof(item.szValue));
    }
    pRow->pItems = pItems;
    pRow->dwItemCount = dwCount + 1;
}

/***********************************************************************
 *  LoadMachineInfo
 *
 * Builds MachineInfo: one row per indexed record and an empty end row.
 * Counts, the rows' items taken together, are bounded by what the file can
 * hold; a row or table that cannot be allocated is left out with a count
 * of 0.
 */
void LoadMachineInfo(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, "MachineInfo", &hdr))
        return;
    DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(MACHINEINFOFILEREC));
    MACHINEINFOREC* pRows = (MACHINEINFOREC*)CapsAlloc(dwCount + 1, sizeof(MACHINEINFOREC));
    if (!pRows)
        return;
    pCaps->MachineInfo = pRows;
    pCaps->MachineInfoCount = dwCount + 1;
    DWORD dwBudget = QNV_MaxRecords(ctx, sizeof(MACHINEINFOITEM));
    for (DWORD i = 0; i < dwCount; i++) {
        MACHINEINFOFILEREC rec;
        ZeroMemory(&rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (!dwAt || !QNV_ReadRecord(ctx, dwAt, sizeof(rec), &rec))
            continue;
        CapsCopyField(pRows[i].szName, sizeof(pRows[i].szName), (const BYTE*)rec.szName, sizeof(rec.szName));
        LoadMachineInfoItems(ctx, &pRows[i], &rec, &dwBudget);
    }
}
