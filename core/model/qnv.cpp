// Description-file reader. The whole file is read into memory on open so the
// loaders' many small reads are copies; without a buffer each read goes to
// the file. Every read is bounded by what the file holds.
#include "core/model/qnv.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

static BOOL s_bBufferless = FALSE;

void QNV_SetBufferless(BOOL bBufferless)
{
    s_bBufferless = bBufferless;
}

// Reads the whole file into ctx->pBuffer; leaves no buffer on any failure.
static void LoadWholeFile(QNVCTX* ctx)
{
    LARGE_INTEGER size;
    if (s_bBufferless || !GetFileSizeEx(ctx->hFile, &size) || size.HighPart != 0 ||
        size.LowPart > 0x7FFFFFFF)
        return;
    DWORD dwSize = size.LowPart;
    BYTE* pBuf = (BYTE*)HeapAlloc(GetProcessHeap(), 0, dwSize ? dwSize : 1);
    if (!pBuf)
        return;
    DWORD dwDone = 0;
    while (dwDone < dwSize) {
        DWORD dwGot = 0;
        if (!ReadFile(ctx->hFile, pBuf + dwDone, dwSize - dwDone, &dwGot, NULL)) {
            HeapFree(GetProcessHeap(), 0, pBuf);
            pBuf = NULL;
            break;
        }
        if (dwGot == 0)
            break;
        dwDone += dwGot;
    }
    ctx->pBuffer = pBuf;
    // A file that shrank while being read is what was read.
    ctx->dwFileSize = pBuf ? dwDone : 0;
    SetFilePointer(ctx->hFile, 0, NULL, FILE_BEGIN);
}

/***********************************************************************
 *  QNV_Open
 *
 * Opens a description file for reading and returns its reader context.
 */
QNVCTX* QNV_Open(const WCHAR* pszPath)
{
    if (!pszPath)
        return NULL;
    QNVCTX* ctx = (QNVCTX*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(QNVCTX));
    if (!ctx)
        return NULL;
    lstrcpynW(ctx->szFileName, pszPath, MAX_PATH + 1);
    ctx->bWideName = TRUE;
    ctx->hFile = CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, NULL);
    if (ctx->hFile == INVALID_HANDLE_VALUE) {
        HeapFree(GetProcessHeap(), 0, ctx);
        return NULL;
    }
    LoadWholeFile(ctx);
    return ctx;
}

/***********************************************************************
 *  QNV_Close
 */
void QNV_Close(QNVCTX* ctx)
{
    if (!ctx)
        return;
    if (ctx->hFile != INVALID_HANDLE_VALUE && ctx->hFile)
        CloseHandle(ctx->hFile);
    if (ctx->pBuffer)
        HeapFree(GetProcessHeap(), 0, ctx->pBuffer);
    if (ctx->pDirSlots)
        HeapFree(GetProcessHeap(), 0, ctx->pDirSlots);
    HeapFree(GetProcessHeap(), 0, ctx);
}

/***********************************************************************
 *  QNV_ReadAt
 *
 * Copies up to dwSize bytes from dwOffset; returns the count copied, 0 past
 * the end, -1 when a read from the file fails.
 */
int QNV_ReadAt(QNVCTX* ctx, void* pDest, DWORD dwSize, DWORD dwOffset)
{
    if (!ctx || !pDest || dwSize == 0)
        return 0;
    if (ctx->pBuffer) {
        if (dwOffset >= ctx->dwFileSize)
            return 0;
        DWORD dwCount = ctx->dwFileSize - dwOffset;
        if (dwCount > dwSize)
            dwCount = dwSize;
        CopyMemory(pDest, ctx->pBuffer + dwOffset, dwCount);
        return (int)dwCount;
    }
    LARGE_INTEGER pos;
    pos.QuadPart = dwOffset;
    if (!SetFilePointerEx(ctx->hFile, pos, NULL, FILE_BEGIN))
        return 0;
    DWORD dwDone = 0;
    while (dwDone < dwSize) {
        DWORD dwGot = 0;
        if (!ReadFile(ctx->hFile, (BYTE*)pDest + dwDone, dwSize - dwDone, &dwGot, NULL))
            return -1;
        if (dwGot == 0)
            break;
        dwDone += dwGot;
    }
    return (int)dwDone;
}

DWORD QNV_MaxRecords(const QNVCTX* ctx, DWORD dwRecSize)
{
    if (!ctx || dwRecSize == 0)
        return 0;
    DWORD dwSize = ctx->dwFileSize;
    if (!ctx->pBuffer) {
        LARGE_INTEGER size;
        if (!GetFileSizeEx(ctx->hFile, &size))
            return 0;
        dwSize = size.HighPart ? 0xFFFFFFFF : size.LowPart;
    }
    return dwSize / dwRecSize;
}

BOOL QNV_KeyEqual(const char* a, const char* b)
{
    if (!a || !b)
        return FALSE;
    for (;; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
        if (ca != cb)
            return FALSE;
        if (!ca)
            return TRUE;
    }
}

static DWORD FindSectionByWalk(QNVCTX* ctx, const char* pszName);

// A directory this long is walked rather than indexed: no real file comes
// near it, and the index of a damaged one must not claim much memory.
constexpr DWORD QNV_MAX_INDEXED_ENTRIES = 8192;

// Case-blind (ASCII) hash of an entry name, as QNV_KeyEqual compares.
static DWORD HashEntryName(const char* psz)
{
    DWORD h = 2166136261u;
    for (; *psz; psz++) {
        char c = *psz;
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        h = (h ^ (BYTE)c) * 16777619u;
    }
    return h;
}

// The name of the entry at dwOffset, terminated; FALSE when it cannot be read.
static BOOL ReadEntryName(QNVCTX* ctx, DWORD dwOffset, char* pszName, DWORD* pdwNext)
{
    QNVENTRY entry;
    if (QNV_ReadAt(ctx, &entry, sizeof(entry), dwOffset) != (int)sizeof(entry))
        return FALSE;
    CopyMemory(pszName, entry.szName, sizeof(entry.szName));
    pszName[sizeof(entry.szName)] = 0;
    *pdwNext = entry.dwNext;
    return TRUE;
}

// The entries the directory walk reaches, in its order: each step moves
// forward, and the walk ends at an entry that cannot be read or whose next
// link leaves the directory. Calls pfnEntry for each; FALSE from it ends
// the walk early.
template <typename F>
static void WalkDirectory(QNVCTX* ctx, F pfnEntry)
{
    DWORD hdr[2] = {0, 0};
    if (QNV_ReadAt(ctx, hdr, sizeof(hdr), 0) != (int)sizeof(hdr))
        return;
    DWORD dwDirEnd = hdr[1];
    for (DWORD dwOffset = sizeof(hdr);;) {
        char szName[sizeof(((QNVENTRY*)0)->szName) + 1];
        DWORD dwNext = 0;
        if (!ReadEntryName(ctx, dwOffset, szName, &dwNext) || !pfnEntry(dwOffset, szName, dwDirEnd))
            return;
        if (dwNext >= dwDirEnd || dwNext <= dwOffset)
            return;
        dwOffset = dwNext;
    }
}

// Builds the index of a buffered file once: for each name its first entry.
static void BuildDirIndex(QNVCTX* ctx)
{
    ctx->bDirIndexTried = TRUE;
    if (!ctx->pBuffer)
        return;
    DWORD nEntries = 0;
    WalkDirectory(ctx, [&](DWORD, const char*, DWORD) { return ++nEntries <= QNV_MAX_INDEXED_ENTRIES; });
    if (nEntries > QNV_MAX_INDEXED_ENTRIES)
        return;
    DWORD nSlots = 16;
    while (nSlots < nEntries * 2)
        nSlots *= 2;
    DWORD* pSlots = (DWORD*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, nSlots * sizeof(DWORD));
    if (!pSlots)
        return;
    // Offsets start at 8, so 0 marks a free slot.
    WalkDirectory(ctx, [&](DWORD dwOffset, const char* pszName, DWORD) {
        for (DWORD i = HashEntryName(pszName) & (nSlots - 1);; i = (i + 1) & (nSlots - 1)) {
            char szOther[sizeof(((QNVENTRY*)0)->szName) + 1];
            DWORD dwNext = 0;
            if (!pSlots[i]) {
                pSlots[i] = dwOffset;
                return true;
            }
            if (ReadEntryName(ctx, pSlots[i], szOther, &dwNext) && QNV_KeyEqual(szOther, pszName))
                return true;   // an earlier entry of this name is the one found
        }
    });
    ctx->pDirSlots = pSlots;
    ctx->dwDirSlots = nSlots;
}

/***********************************************************************
 *  QNV_FindSection
 *
 * The first directory entry of a section that the directory walk reaches;
 * its offset, or 0 (also when that entry lies past the directory). The
 * walk only moves forward, so a damaged directory cannot make it loop; a
 * buffered file is walked once, into an index that lookups then use.
 */
DWORD QNV_FindSection(QNVCTX* ctx, const char* pszName)
{
    if (!ctx || !pszName)
        return 0;
    if (!ctx->bDirIndexTried)
        BuildDirIndex(ctx);
    if (ctx->pDirSlots) {
        DWORD hdr[2] = {0, 0};
        if (QNV_ReadAt(ctx, hdr, sizeof(hdr), 0) != (int)sizeof(hdr))
            return 0;
        for (DWORD i = HashEntryName(pszName) & (ctx->dwDirSlots - 1);; i = (i + 1) & (ctx->dwDirSlots - 1)) {
            DWORD dwOffset = ctx->pDirSlots[i];
            char szName[sizeof(((QNVENTRY*)0)->szName) + 1];
            DWORD dwNext = 0;
            if (!dwOffset)
                return 0;
            if (ReadEntryName(ctx, dwOffset, szName, &dwNext) && QNV_KeyEqual(szName, pszName))
                return dwOffset < hdr[1] ? dwOffset : 0;
        }
    }
    return FindSectionByWalk(ctx, pszName);
}

// The directory walk itself, for files read without a buffer.
static DWORD FindSectionByWalk(QNVCTX* ctx, const char* pszName)
{
    DWORD dwFound = 0;
    WalkDirectory(ctx, [&](DWORD dwOffset, const char* pszEntry, DWORD dwDirEnd) {
        if (!QNV_KeyEqual(pszEntry, pszName))
            return true;
        dwFound = dwOffset < dwDirEnd ? dwOffset : 0;
        return false;
    });
    return dwFound;
}

BOOL QNV_ReadEntry(QNVCTX* ctx, DWORD dwOffset, QNVENTRY* pEntry)
{
    if (dwOffset == 0 || !pEntry)
        return FALSE;
    return QNV_ReadAt(ctx, pEntry, sizeof(QNVENTRY), dwOffset) > 0;
}

BOOL QNV_ReadListHeader(QNVCTX* ctx, DWORD dwOffset, QNVLISTHDR* pHdr)
{
    return pHdr && QNV_ReadAt(ctx, pHdr, sizeof(QNVLISTHDR), dwOffset) > 0;
}

/***********************************************************************
 *  QNV_ReadRecord
 *
 * Reads a fixed-size record. Only a failing file read is an error: a record
 * past the end of the file reads as nothing and leaves pDest as it was, so
 * callers zero their work records first.
 */
BOOL QNV_ReadRecord(QNVCTX* ctx, DWORD dwOffset, DWORD dwSize, void* pDest)
{
    if (!pDest)
        return FALSE;
    BYTE work[1024];
    BYTE* pWork = dwSize <= sizeof(work) ? work
                                         : (BYTE*)HeapAlloc(GetProcessHeap(), 0, dwSize);
    if (!pWork)
        return FALSE;
    int n = QNV_ReadAt(ctx, pWork, dwSize, dwOffset);
    // A short read near the end copies only the bytes that exist.
    if (n > 0)
        CopyMemory(pDest, pWork, (DWORD)n);
    if (pWork != work)
        HeapFree(GetProcessHeap(), 0, pWork);
    return n != -1;
}

BOOL QNV_ReadDword(QNVCTX* ctx, DWORD dwOffset, DWORD* pValue)
{
    return QNV_ReadRecord(ctx, dwOffset, sizeof(DWORD), pValue);
}

// The sized reads succeed only when bytes were really read.
static BOOL ReadSized(QNVCTX* ctx, DWORD dwOffset, DWORD dwSize, void* pDest)
{
    return pDest && QNV_ReadAt(ctx, pDest, dwSize, dwOffset) > 0;
}

BOOL QNV_ReadRec16(QNVCTX* ctx, DWORD dwOffset, QNVSTRREC* pRec) { return ReadSized(ctx, dwOffset, 16, pRec); }
BOOL QNV_ReadRec620(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 620, pDest); }
BOOL QNV_ReadRec320(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 320, pDest); }
BOOL QNV_ReadRec156(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 156, pDest); }
BOOL QNV_ReadRec148(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 148, pDest); }
BOOL QNV_ReadRec32(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 32, pDest); }
BOOL QNV_ReadRec28(QNVCTX* ctx, DWORD dwOffset, void* pDest) { return ReadSized(ctx, dwOffset, 28, pDest); }

/***********************************************************************
 *  QNV_ReadStrA
 *
 * Reads an 8-bit string of at most 290 characters with its terminator.
 * Bytes past the end of the file read as NUL.
 */
BOOL QNV_ReadStrA(QNVCTX* ctx, DWORD dwOffset, char* pDest)
{
    if (!pDest)
        return FALSE;
    char work[QNV_MAXSTR + 1] = {0};
    int n = QNV_ReadAt(ctx, work, sizeof(work), dwOffset);
    if (n < 0)
        return FALSE;
    for (int i = 0; i < (int)sizeof(work); i++) {
        if (work[i] == 0) {
            CopyMemory(pDest, work, i + 1);
            return TRUE;
        }
    }
    return FALSE;
}

/***********************************************************************
 *  QNV_ReadStrW
 *
 * Reads a UTF-16 string of 1 to 290 characters. An empty string gives FALSE
 * and leaves pDest alone, so a built-in text survives an empty one in a file.
 */
BOOL QNV_ReadStrW(QNVCTX* ctx, DWORD dwOffset, WCHAR* pDest)
{
    if (!pDest)
        return FALSE;
    WCHAR work[QNV_MAXSTR + 1] = {0};
    int n = QNV_ReadAt(ctx, work, sizeof(work), dwOffset);
    if (n < 0)
        return FALSE;
    // An odd trailing byte is not a whole character.
    int nChars = n / (int)sizeof(WCHAR);
    if (nChars < QNV_MAXSTR + 1)
        work[nChars] = 0;
    for (int i = 0; i <= QNV_MAXSTR; i++) {
        if (work[i] == 0) {
            if (i == 0)
                return FALSE;
            CopyMemory(pDest, work, (i + 1) * sizeof(WCHAR));
            return TRUE;
        }
    }
    return FALSE;
}

/***********************************************************************
 *  QNV_ReadRange
 *
 * Reads a range record: pOut[0] maximum, pOut[1] minimum, pOut[2] default.
 */
BOOL QNV_ReadRange(QNVCTX* ctx, DWORD dwOffset, LONG* pOut)
{
    if (!pOut)
        return FALSE;
    QNVRANGEREC rec;
    if (dwOffset > 0xFFFFFFFF - sizeof(rec))
        return FALSE;
    if (QNV_ReadAt(ctx, &rec, sizeof(rec), dwOffset) != (int)sizeof(rec))
        return FALSE;
    pOut[0] = rec.nMax;
    pOut[1] = rec.nMin;
    pOut[2] = rec.nDefault;
    return TRUE;
}

/***********************************************************************
 *  QNV_ReadDefaultKey
 *
 * Copies the key of a section's default record when it fits dwSize with
 * room to spare; the destination is cleared first. FALSE when the list
 * header or the record is cut short by the end of the file.
 */
BOOL QNV_ReadDefaultKey(QNVCTX* ctx, const char* pszSection, char* pDest, DWORD dwSize)
{
    if (!pDest || dwSize == 0)
        return FALSE;
    ZeroMemory(pDest, dwSize);
    QNVLISTHDR hdr;
    QNVSTRREC rec;
    ZeroMemory(&hdr, sizeof(hdr));
    ZeroMemory(&rec, sizeof(rec));
    // Every record on the way must be whole: a short read near the end of a
    // cut file leaves nothing to trust.
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (!dwEntry ||
        QNV_ReadAt(ctx, &hdr, sizeof(hdr), dwEntry + QNV_LISTHDR_OFS) != (int)sizeof(hdr) ||
        QNV_ReadAt(ctx, &rec, sizeof(rec), hdr.dwDefaultRec) != (int)sizeof(rec))
        return FALSE;
    char szKey[QNV_MAXSTR + 1];
    if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
        return FALSE;
    DWORD dwLen = lstrlenA(szKey);
    if (dwLen >= dwSize - 1)
        return FALSE;
    CopyMemory(pDest, szKey, dwLen + 1);
    return TRUE;
}

void QNV_ReadStrAMax(QNVCTX* ctx, DWORD dwSize, char* pDest, DWORD dwOffset)
{
    if (!pDest || dwSize == 0)
        return;
    ZeroMemory(pDest, dwSize);
    for (DWORD i = 0; i + 1 < dwSize; i++) {
        char c = 0;
        if (dwOffset + i < dwOffset || QNV_ReadAt(ctx, &c, 1, dwOffset + i) <= 0)
            break;
        pDest[i] = c;
        if (c == 0)
            break;
    }
}

void QNV_ReadStrWMax(QNVCTX* ctx, DWORD dwSize, WCHAR* pDest, DWORD dwOffset)
{
    if (!pDest || dwSize == 0)
        return;
    ZeroMemory(pDest, dwSize * sizeof(WCHAR));
    for (DWORD i = 0; i + 1 < dwSize; i++) {
        WCHAR c = 0;
        DWORD dwAt = dwOffset + i * sizeof(WCHAR);
        if (dwAt < dwOffset || QNV_ReadAt(ctx, &c, sizeof(c), dwAt) != (int)sizeof(c))
            break;
        pDest[i] = c;
        if (c == 0)
            break;
    }
}

/***********************************************************************
 *  ParseSignedDecimal
 *
 * Leading spaces, an optional sign, then digits; saturates at the limits of
 * a 32-bit integer instead of overflowing.
 */
LONG ParseSignedDecimal(const char* psz)
{
    if (!psz)
        return 0;
    while (*psz == ' ')
        psz++;
    BOOL bNeg = FALSE;
    if (*psz == '+' || *psz == '-') {
        bNeg = *psz == '-';
        psz++;
    }
    LONGLONG v = 0;
    for (; *psz >= '0' && *psz <= '9'; psz++) {
        v = v * 10 + (*psz - '0');
        if (v > 0x80000000LL)
            v = 0x80000000LL;
    }
    if (bNeg)
        return (LONG)-v;
    return v > 0x7FFFFFFF ? 0x7FFFFFFF : (LONG)v;
}

/***********************************************************************
 *  QNV_ParseNumber
 *
 * The number that starts at the first digit of a text; never negative.
 */
LONG QNV_ParseNumber(const char* psz)
{
    if (!psz)
        return 0;
    while (*psz && !(*psz >= '0' && *psz <= '9'))
        psz++;
    return *psz ? ParseSignedDecimal(psz) : 0;
}
