// Description-file reader: sections, records, strings, ranges and number parsers
// of the .QNV files that lie beside the library.
#pragma once
#include <windows.h>
#include <stddef.h>

#pragma pack(push, 1)
struct QNVENTRY {
    char  szName[32];
    DWORD dwFirstRec;
    DWORD dwReserved[3];
    DWORD dwNext;
};
static_assert(sizeof(QNVENTRY) == 52, "QNVENTRY");
static_assert(offsetof(QNVENTRY, dwFirstRec) == 32, "QNVENTRY.dwFirstRec");
static_assert(offsetof(QNVENTRY, dwNext) == 48, "QNVENTRY.dwNext");

struct QNVLISTHDR {
    DWORD dwCount;
    DWORD dwDefaultRec;
    DWORD dwIndex;
};
static_assert(sizeof(QNVLISTHDR) == 12, "QNVLISTHDR");

struct QNVSTRREC {
    DWORD dwKey;
    DWORD dwReserved;
    DWORD dwText;
    DWORD dwNext;
};
static_assert(sizeof(QNVSTRREC) == 16, "QNVSTRREC");

struct QNVRANGEREC {
    BYTE byDesc[3][12];
    LONG nMin;
    LONG nMax;
    LONG nDefault;
};
static_assert(sizeof(QNVRANGEREC) == 48, "QNVRANGEREC");
static_assert(offsetof(QNVRANGEREC, nMin) == 36, "QNVRANGEREC.nMin");

struct QNVKVREC {
    char szKey[32];
    char szValue[32];
};
static_assert(sizeof(QNVKVREC) == 64, "QNVKVREC");

struct QNVARRAYDESC {
    DWORD dwCount;
    DWORD dwReserved;
    DWORD dwFirst;
};
static_assert(sizeof(QNVARRAYDESC) == 12, "QNVARRAYDESC");

struct QNVSHORTENTRY {
    char  szName[32];
    DWORD dwFirstRec;
    DWORD dwNext;
};
static_assert(sizeof(QNVSHORTENTRY) == 40, "QNVSHORTENTRY");
#pragma pack(pop)

// Offsets inside a section, relative to its directory entry.
constexpr DWORD QNV_LISTHDR_OFS = 52;
constexpr DWORD QNV_RANGE_OFS = 64;
constexpr DWORD QNV_SHORT_LISTHDR_OFS = 40;

// Longest key or text a string record may carry, without its terminator.
constexpr int QNV_MAXSTR = 290;

struct QNVCTX {
    HANDLE hFile;
    WCHAR  szFileName[MAX_PATH + 1];
    BOOL   bWideName;
    BYTE*  pBuffer;
    DWORD  dwFileSize;
    // Directory index of a buffered file, built at the first lookup: for
    // each name the first entry the directory walk reaches (see
    // QNV_FindSection). NULL: not built, or the walk is taken instead.
    DWORD* pDirSlots;
    DWORD  dwDirSlots;     // a power of two
    BOOL   bDirIndexTried;
};

QNVCTX* QNV_Open(const WCHAR* pszPath);
void    QNV_Close(QNVCTX* ctx);
int     QNV_ReadAt(QNVCTX* ctx, void* pDest, DWORD dwSize, DWORD dwOffset);
DWORD   QNV_FindSection(QNVCTX* ctx, const char* pszName);
BOOL    QNV_ReadEntry(QNVCTX* ctx, DWORD dwOffset, QNVENTRY* pEntry);
BOOL    QNV_ReadListHeader(QNVCTX* ctx, DWORD dwOffset, QNVLISTHDR* pHdr);
BOOL    QNV_ReadRecord(QNVCTX* ctx, DWORD dwOffset, DWORD dwSize, void* pDest);
BOOL    QNV_ReadDword(QNVCTX* ctx, DWORD dwOffset, DWORD* pValue);
BOOL    QNV_ReadRec16(QNVCTX* ctx, DWORD dwOffset, QNVSTRREC* pRec);
BOOL    QNV_ReadRec620(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadRec320(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadRec156(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadRec148(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadRec32(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadRec28(QNVCTX* ctx, DWORD dwOffset, void* pDest);
BOOL    QNV_ReadStrA(QNVCTX* ctx, DWORD dwOffset, char* pDest /* 291 bytes */);
BOOL    QNV_ReadStrW(QNVCTX* ctx, DWORD dwOffset, WCHAR* pDest /* 291 units */);
BOOL    QNV_ReadRange(QNVCTX* ctx, DWORD dwOffset, LONG* pOut /* max, min, default */);
BOOL    QNV_ReadDefaultKey(QNVCTX* ctx, const char* pszSection, char* pDest, DWORD dwSize);
void    QNV_ReadStrAMax(QNVCTX* ctx, DWORD dwSize, char* pDest, DWORD dwOffset);
void    QNV_ReadStrWMax(QNVCTX* ctx, DWORD dwSize, WCHAR* pDest, DWORD dwOffset);
LONG    QNV_ParseNumber(const char* psz);

// Keys, section names and keyword values compare ignoring ASCII case, over
// the whole text; FALSE when either is NULL.
BOOL    QNV_KeyEqual(const char* a, const char* b);
LONG    ParseSignedDecimal(const char* psz);

// How many records of dwRecSize bytes the open file can hold at most; loaders
// bound every count they read by it before allocating or walking.
DWORD   QNV_MaxRecords(const QNVCTX* ctx, DWORD dwRecSize);

// Walking the records of a section: by the chain or by the record index.
// Both stop at the count, at what the file can hold, and where an offset
// does not move forward.
struct QNVWALK {
    DWORD dwEntry;
    QNVLISTHDR hdr;
    DWORD dwLeft;
    DWORD dwNext;      // chain: next record offset; index: next slot
    DWORD dwLast;
};
BOOL QNV_BeginChain(QNVCTX* ctx, const char* pszSection, QNVWALK* pWalk);
BOOL QNV_NextChain(QNVCTX* ctx, QNVWALK* pWalk, QNVSTRREC* pRec);
// A chain of dwCount string records from dwFirst (the older directory layout).
BOOL QNV_BeginChainAt(QNVCTX* ctx, DWORD dwFirst, DWORD dwCount, QNVWALK* pWalk);
BOOL QNV_BeginIndex(QNVCTX* ctx, const char* pszSection, QNVWALK* pWalk);
BOOL QNV_NextIndex(QNVCTX* ctx, QNVWALK* pWalk, DWORD* pRecOffset);
// The records of a key/value array ("FeatureSetting" style): first record
// offset and count, bounded by what the file holds for records of that size.
// The first u32 of a section's record index, whatever the header count says:
// sections that hold one array or one record name it there.
BOOL QNV_ReadFirstSlot(QNVCTX* ctx, const char* pszSection, DWORD* pdwOffset);
BOOL QNV_ReadArrayDesc(QNVCTX* ctx, const char* pszSection, DWORD dwRecSize,
                       DWORD* pFirst, DWORD* pCount);
// Tests force the path that reads straight from the file.
void    QNV_SetBufferless(BOOL bBufferless);
