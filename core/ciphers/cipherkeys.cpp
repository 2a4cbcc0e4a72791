// The key tables of the credential ciphers and their selection. The tables,
// the two key byte orders and the default key material are model data read
// once from the description file; the library itself holds no key.
//
// Sections of WUDX4QED.QNV (each a list of fixed-size records in index order):
//   UI_CipherDesKeys   16-byte rows: u32 key id, u32 sub-id, 8-byte DES key
//   UI_CipherAesKeys   28-byte rows: u32 key id, u32 sub-id, 20 bytes of material
//     Rows of one key id are contiguous; the first row with key id 0xFFFFFFFF
//     ends a table and holds its fallback key.
//   UI_CipherSetup     one 48-byte record: the DES key byte order (8 positions),
//                      the AES material byte order (20 positions), and the
//                      default key material (20 decimal digits)
#include "core/ciphers/cipher.h"
#include "core/ciphers/encinfo.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

#pragma pack(push, 1)
struct DESKEYROW {
    DWORD dwKeyId;
    DWORD dwSubId;
    BYTE  byKey[DES_KEYLEN];
};
static_assert(sizeof(DESKEYROW) == 16, "DESKEYROW");

struct AESKEYROW {
    DWORD dwKeyId;
    DWORD dwSubId;
    BYTE  byMaterial[AES_MATERIAL_LEN];
};
static_assert(sizeof(AESKEYROW) == 28, "AESKEYROW");

struct CIPHERSETUPREC {
    BYTE byDesOrder[DES_KEYLEN];
    BYTE byAesOrder[AES_MATERIAL_LEN];
    char szDefaultMaterial[DEFAULT_MATERIAL_LEN];
};
static_assert(sizeof(CIPHERSETUPREC) == 48, "CIPHERSETUPREC");
static_assert(offsetof(CIPHERSETUPREC, byAesOrder) == 8, "CIPHERSETUPREC.byAesOrder");
static_assert(offsetof(CIPHERSETUPREC, szDefaultMaterial) == 28, "CIPHERSETUPREC.szDefaultMaterial");
#pragma pack(pop)

// A loaded table: nRows rows before the end row, which sits at index nRows.
struct KEYTABLE {
    BYTE* pRows;
    DWORD nRows;
};

static KEYTABLE s_DesTable;
static KEYTABLE s_AesTable;
static CIPHERSETUPREC s_Setup;
static BOOL s_bLoaded;

static void FreeTable(KEYTABLE* pTable, DWORD dwRowSize)
{
    if (pTable->pRows) {
        SecureZeroMemory(pTable->pRows, (SIZE_T)(pTable->nRows + 1) * dwRowSize);
        HeapFree(GetProcessHeap(), 0, pTable->pRows);
    }
    pTable->pRows = NULL;
    pTable->nRows = 0;
}

// Reads the fixed-size records of a section up to its first end row. Every
// offset and the count come from the file and are checked against it; a
// record that is not wholly inside the file, or a table without an end row,
// fails.
static BOOL LoadKeyTable(QNVCTX* ctx, const char* pszSection, DWORD dwRowSize, KEYTABLE* pTable)
{
    QNVLISTHDR hdr;
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (!dwEntry || QNV_ReadAt(ctx, &hdr, sizeof(hdr), dwEntry + QNV_LISTHDR_OFS) != (int)sizeof(hdr))
        return FALSE;
    if (hdr.dwCount == 0 || hdr.dwCount > QNV_MaxRecords(ctx, sizeof(DWORD)) ||
        hdr.dwCount > QNV_MaxRecords(ctx, dwRowSize))
        return FALSE;
    BYTE* pRows = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (SIZE_T)hdr.dwCount * dwRowSize);
    if (!pRows)
        return FALSE;
    for (DWORD i = 0; i < hdr.dwCount; i++) {
        DWORD dwRec = 0;
        DWORD dwIndexAt = hdr.dwIndex + 4 * i;
        BYTE* pRow = pRows + (SIZE_T)i * dwRowSize;
        if (dwIndexAt < hdr.dwIndex ||
            QNV_ReadAt(ctx, &dwRec, sizeof(dwRec), dwIndexAt) != (int)sizeof(dwRec) ||
            QNV_ReadAt(ctx, pRow, dwRowSize, dwRec) != (int)dwRowSize)
            break;
        if (*(const DWORD*)pRow == CIPHER_END_KEYID) {
            pTable->pRows = pRows;
            pTable->nRows = i;
            return TRUE;
        }
    }
    SecureZeroMemory(pRows, (SIZE_T)hdr.dwCount * dwRowSize);
    HeapFree(GetProcessHeap(), 0, pRows);
    return FALSE;
}

// A byte order must name every position exactly once, or key bytes would be lost.
static BOOL IsPermutation(const BYTE* pOrder, DWORD n)
{
    BYTE seen[AES_MATERIAL_LEN] = {0};
    for (DWORD i = 0; i < n; i++) {
        if (pOrder[i] >= n || seen[pOrder[i]])
            return FALSE;
        seen[pOrder[i]] = 1;
    }
    return TRUE;
}

static BOOL LoadSetup(QNVCTX* ctx, CIPHERSETUPREC* pSetup)
{
    QNVLISTHDR hdr;
    DWORD dwRec = 0;
    DWORD dwEntry = QNV_FindSection(ctx, "UI_CipherSetup");
    if (!dwEntry || QNV_ReadAt(ctx, &hdr, sizeof(hdr), dwEntry + QNV_LISTHDR_OFS) != (int)sizeof(hdr) ||
        hdr.dwCount == 0 ||
        QNV_ReadAt(ctx, &dwRec, sizeof(dwRec), hdr.dwIndex) != (int)sizeof(dwRec) ||
        QNV_ReadAt(ctx, pSetup, sizeof(*pSetup), dwRec) != (int)sizeof(*pSetup))
        return FALSE;
    if (!IsPermutation(pSetup->byDesOrder, DES_KEYLEN) ||
        !IsPermutation(pSetup->byAesOrder, AES_MATERIAL_LEN))
        return FALSE;
    for (DWORD i = 0; i < DEFAULT_MATERIAL_LEN; i++)
        if (pSetup->szDefaultMaterial[i] < '0' || pSetup->szDefaultMaterial[i] > '9')
            return FALSE;
    return TRUE;
}

/***********************************************************************
 *  FreeCipherKeys
 *
 * Wipes and releases the loaded keys; afterwards no table key exists.
 */
void FreeCipherKeys(void)
{
    FreeTable(&s_DesTable, sizeof(DESKEYROW));
    FreeTable(&s_AesTable, sizeof(AESKEYROW));
    SecureZeroMemory(&s_Setup, sizeof(s_Setup));
    s_bLoaded = FALSE;
    // Material texts made from the loaded keys go with them.
    FreeUIAesKeyCache();
}

/***********************************************************************
 *  LoadCipherKeys
 *
 * Reads the key tables, byte orders and default key material from the open
 * description file. All three sections must be present and sound; otherwise
 * nothing is kept and the result is FALSE.
 */
BOOL LoadCipherKeys(QNVCTX* ctx)
{
    FreeCipherKeys();
    if (!ctx)
        return FALSE;
    if (!LoadKeyTable(ctx, "UI_CipherDesKeys", sizeof(DESKEYROW), &s_DesTable) ||
        !LoadKeyTable(ctx, "UI_CipherAesKeys", sizeof(AESKEYROW), &s_AesTable) ||
        !LoadSetup(ctx, &s_Setup)) {
        FreeCipherKeys();
        return FALSE;
    }
    s_bLoaded = TRUE;
    return TRUE;
}

// Key selection over either table; gives the index of the chosen row, which
// is the end row (index nRows) when nothing matches.
static DWORD FindKeyRow(const KEYTABLE* pTable, DWORD dwRowSize, DWORD dwKeyId, DWORD dwSubId)
{
    const BYTE* p = pTable->pRows;
    DWORD i = 0;
    while (i < pTable->nRows && ((const DWORD*)(p + (SIZE_T)i * dwRowSize))[0] != dwKeyId)
        i++;
    if (i == pTable->nRows || dwSubId == 0)
        return i;
    // A sub-id the key id lacks takes the fallback, not the key id's first row.
    for (; i < pTable->nRows; i++) {
        const DWORD* pRow = (const DWORD*)(p + (SIZE_T)i * dwRowSize);
        if (pRow[0] != dwKeyId)
            break;
        if (pRow[1] == dwSubId)
            return i;
    }
    return pTable->nRows;
}

BOOL FindDesKey(DWORD dwKeyId, DWORD dwSubId, BYTE* pKey)
{
    if (!s_bLoaded || !pKey)
        return FALSE;
    DWORD i = FindKeyRow(&s_DesTable, sizeof(DESKEYROW), dwKeyId, dwSubId);
    CopyMemory(pKey, ((const DESKEYROW*)s_DesTable.pRows)[i].byKey, DES_KEYLEN);
    return TRUE;
}

BOOL FindAesKeyMaterial(DWORD dwKeyId, DWORD dwSubId, BYTE* pMaterial)
{
    if (!s_bLoaded || !pMaterial)
        return FALSE;
    DWORD i = FindKeyRow(&s_AesTable, sizeof(AESKEYROW), dwKeyId, dwSubId);
    CopyMemory(pMaterial, ((const AESKEYROW*)s_AesTable.pRows)[i].byMaterial, AES_MATERIAL_LEN);
    return TRUE;
}

BOOL GetDefaultKeyMaterial(char* pszMaterial)
{
    if (!s_bLoaded || !pszMaterial)
        return FALSE;
    CopyMemory(pszMaterial, s_Setup.szDefaultMaterial, DEFAULT_MATERIAL_LEN);
    pszMaterial[DEFAULT_MATERIAL_LEN] = 0;
    return TRUE;
}

const BYTE* GetDesKeyOrder(void)
{
    return s_bLoaded ? s_Setup.byDesOrder : NULL;
}

const BYTE* GetAesMaterialOrder(void)
{
    return s_bLoaded ? s_Setup.byAesOrder : NULL;
}
