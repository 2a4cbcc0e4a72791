// The capability block: built once from the open description file, in an
// order where later loaders can read the lists that earlier ones built, and
// released with everything it owns.
#include "core/model/capsblock.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Builds the capability block from an open description file and frees it again. CreateCapsBlock
// takes one zero-filled allocation and passes it through the loaders in turn; range sections are
// copied straight into fields, while the DevInfo section goes record by record through a callback.
// The Caps helpers beneath them bound strings, offsets, counts and sizes taken from the file.
// LoadModelDescFile stores the result in this pointer and FreeModelData resets it to NULL, so code
// that may run without a description file has to test it first.
CAPSBLOCK* g_CapsBlock;

// Clears pDest before reading, so a failed read leaves an empty string, not the old text. Longer
// text is cut to cchDest - 1 characters.
BOOL CapsReadKey(QNVCTX* ctx, DWORD dwOffset, char* pDest, DWORD cchDest)
{
    if (!pDest || cchDest == 0)
        return FALSE;
    ZeroMemory(pDest, cchDest);
    char szWork[QNV_MAXSTR + 1];
    if (!QNV_ReadStrA(ctx, dwOffset, szWork))
        return FALSE;
    lstrcpynA(pDest, szWork, (int)cchDest);
    return TRUE;
}

// Unlike CapsReadKey, this touches pDest only after a successful read, so a caller's preset text
// survives a failure. Offset 0 counts as no text.
BOOL CapsReadText(QNVCTX* ctx, DWORD dwOffset, WCHAR* pDest, DWORD cchDest)
{
    if (!pDest || cchDest == 0 || dwOffset == 0)
        return FALSE;
    WCHAR szWork[QNV_MAXSTR + 1];
    if (!QNV_ReadStrW(ctx, dwOffset, szWork))
        return FALSE;
    ZeroMemory(pDest, cchDest * sizeof(WCHAR));
    lstrcpynW(pDest, szWork, (int)cchDest);
    return TRUE;
}

// The source field need not be terminated: copying stops at a zero byte, at cbSrc, or one short of
// cchDest. With cchDest 4, "ABCD" becomes "ABC", and the earlier clearing supplies the terminator.
void CapsCopyField(char* pDest, DWORD cchDest, const BYTE* pSrc, DWORD cbSrc)
{
    if (!pDest || cchDest == 0)
        return;
    ZeroMemory(pDest, cchDest);
    for (DWORD i = 0; i + 1 < cchDest && i < cbSrc && pSrc[i]; i++)
        pDest[i] = (char)pSrc[i];
}

BOOL CapsOpenSection(QNVCTX* ctx, const char* pszSection, QNVLISTHDR* pHdr)
{
    QNVENTRY entry;
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    ZeroMemory(pHdr, sizeof(*pHdr));
    if (!QNV_ReadEntry(ctx, dwEntry, &entry))
        return FALSE;
    QNV_ReadListHeader(ctx, dwEntry + QNV_LISTHDR_OFS, pHdr);
    return TRUE;
}

// Returns entry i of the section's offset index, or 0 when it cannot be read.
DWORD CapsRecordOffset(QNVCTX* ctx, const QNVLISTHDR* pHdr, DWORD i)
{
    // The sum is made in 64 bits: index 0xFFFFFFF0 with i = 4 gives 0x100000000, which is refused
    // below, where 32 bits would wrap to offset 0.
    ULONGLONG at = (ULONGLONG)pHdr->dwIndex + (ULONGLONG)i * sizeof(DWORD);
    DWORD dwOffset = 0;
    if (at > 0xFFFFFFFFull - sizeof(DWORD) || !QNV_ReadDword(ctx, (DWORD)at, &dwOffset))
        return 0;
    return dwOffset;
}

DWORD CapsBoundCount(QNVCTX* ctx, DWORD dwCount, DWORD dwRecSize)
{
    DWORD dwMax = QNV_MaxRecords(ctx, dwRecSize);
    return dwCount < dwMax ? dwCount : dwMax;
}

void* CapsAlloc(DWORD dwCount, DWORD dwSize)
{
    // A 64-bit product keeps 0x10000 * 0x10000 from wrapping to 0; totals of zero or above
    // 0x7FFFFFFF give NULL.
    ULONGLONG cb = (ULONGLONG)dwCount * dwSize;
    if (cb == 0 || cb > 0x7FFFFFFF)
        return NULL;
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (SIZE_T)cb);
}

void CapsFree(void* p)
{
    if (p)
        HeapFree(GetProcessHeap(), 0, p);
}

// FALSE means only that the section could not be opened; an empty section or a walk cut short by
// an unreadable record still gives TRUE. The strings passed to pfn live on this stack frame, so
// the callback must copy whatever it keeps.
BOOL WalkKvSection(QNVCTX* ctx, const char* pszSection, KVRECPROC pfn, void* pParam)
{
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, pszSection, &hdr))
        return FALSE;
    DWORD dwFirst = 0, dwCount = 0;
    if (!QNV_ReadArrayDesc(ctx, pszSection, sizeof(QNVKVREC), &dwFirst, &dwCount))
        return TRUE;
    for (DWORD i = 0; i < dwCount; i++) {
        QNVKVREC rec;
        ZeroMemory(&rec, sizeof(rec));
        if (!QNV_ReadRecord(ctx, dwFirst + i * (DWORD)sizeof(rec), sizeof(rec), &rec))
            break;
        // One byte more than the stored field, so a field filled to its last byte keeps every
        // character and still gets a terminator.
        char szKey[sizeof(rec.szKey) + 1], szValue[sizeof(rec.szValue) + 1];
        CapsCopyField(szKey, sizeof(szKey), (const BYTE*)rec.szKey, sizeof(rec.szKey));
        CapsCopyField(szValue, sizeof(szValue), (const BYTE*)rec.szValue, sizeof(rec.szValue));
        pfn(szKey, szValue, pParam);
    }
    return TRUE;
}

// Reads the range record of a section: out[0] maximum, out[1] minimum.
static BOOL ReadSectionRange(QNVCTX* ctx, const char* pszSection, LONG* pOut)
{
    QNVENTRY entry;
    QNVLISTHDR hdr;
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (!QNV_ReadEntry(ctx, dwEntry, &entry) ||
        !QNV_ReadListHeader(ctx, dwEntry + QNV_LISTHDR_OFS, &hdr))
        return FALSE;
    return QNV_ReadRange(ctx, dwEntry + QNV_RANGE_OFS, pOut);
}

// Both limits are written or neither: a range that cannot be read leaves the caller's fields as
// they were.
static void LoadWordRange(QNVCTX* ctx, const char* pszSection, WORD* pMax, WORD* pMin)
{
    LONG range[3];
    if (!ReadSectionRange(ctx, pszSection, range))
        return;
    *pMax = (WORD)range[0];
    *pMin = (WORD)range[1];
}

void LoadCopiesRange(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    LoadWordRange(ctx, "Copies", &pCaps->CopiesMax, &pCaps->CopiesMin);
}

void LoadUserPaperRanges(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    LoadWordRange(ctx, "UserPaper_Width", &pCaps->UserPaperWidthMax, &pCaps->UserPaperWidthMin);
    LoadWordRange(ctx, "UserPaper_Length", &pCaps->UserPaperLengthMax, &pCaps->UserPaperLengthMin);
}

void LoadNMEStartRange(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    LoadWordRange(ctx, "NME_StartNumber", &pCaps->NMEStartNumberMax, &pCaps->NMEStartNumberMin);
}

// A key that does not occur leaves its field alone, while a known key with an unlisted value gets
// the fallback: PrintRateUnit "PPM" gives 1, "IPM" gives 4. If a key repeats, the last record
// wins.
static void ApplyDevInfoRecord(const char* pszKey, const char* pszValue, void* pParam)
{
    CAPSBLOCK* pCaps = (CAPSBLOCK*)pParam;
    if (QNV_KeyEqual(pszKey, "PrintRatePPM"))
        pCaps->PrintRatePPM = ParseSignedDecimal(pszValue);
    else if (QNV_KeyEqual(pszKey, "PrintRate"))
        pCaps->PrintRate = ParseSignedDecimal(pszValue);
    else if (QNV_KeyEqual(pszKey, "PrintRateUnit"))
        pCaps->PrintRateUnit = QNV_KeyEqual(pszValue, "CPS") ? 2
                             : QNV_KeyEqual(pszValue, "LPM") ? 3
                             : QNV_KeyEqual(pszValue, "IPM") ? 4 : 1;
    else if (QNV_KeyEqual(pszKey, "MachineEncryption"))
        pCaps->MachineEncryption = QNV_KeyEqual(pszValue, "AES") ? 1 : 2;
    else if (QNV_KeyEqual(pszKey, "dmColor"))
        pCaps->DefaultColorMode = QNV_KeyEqual(pszValue, "DMCOLOR_COLOR") ? 1 : 2;
    else if (QNV_KeyEqual(pszKey, "Staple"))
        pCaps->DevStaple = QNV_KeyEqual(pszValue, "TRUE") ? 1 : 0;
    else if (QNV_KeyEqual(pszKey, "ColorDevice"))
        pCaps->ColorDevice = QNV_KeyEqual(pszValue, "TRUE") ? 1 : 0;
}

void LoadDevInfo(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    WalkKvSection(ctx, "DevInfo", ApplyDevInfoRecord, pCaps);
}

/***********************************************************************
 *  CreateCapsBlock
 *
 * Allocates the block and fills it from the open description file; NULL
 * when the block cannot be allocated.
 */
CAPSBLOCK* CreateCapsBlock(QNVCTX* ctx)
{
    CAPSBLOCK* pCaps = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
    if (!pCaps)
        return NULL;
    // No loader outcome is checked here, so a non-NULL block does not prove that any section was
    // found.
    LoadFeatureSetting(ctx, pCaps);
    LoadCopiesRange(ctx, pCaps);
    LoadUserPaperRanges(ctx, pCaps);
    LoadNMEStartRange(ctx, pCaps);
    LoadDevInfo(ctx, pCaps);
    LoadMachineInfo(ctx, pCaps);
    LoadModelLists(ctx, pCaps);
    return pCaps;
}

/***********************************************************************
 *  FreeCapsBlock
 *
 * Releases every list, the MachineInfo items and rows, and the block.
 */
void FreeCapsBlock(CAPSBLOCK* pCaps)
{
    if (!pCaps)
        return;
    FreeModelLists(pCaps);
    if (pCaps->MachineInfo) {
        // Each row owns its pItems, so these go before the array that holds the pointers.
        for (DWORD i = 0; i < pCaps->MachineInfoCount; i++)
            CapsFree(pCaps->MachineInfo[i].pItems);
        CapsFree(pCaps->MachineInfo);
    }
    CapsFree(pCaps);
}
