// Credential ciphers: DES in ECB mode and AES-256 in CBC mode in place on byte
// buffers, SHA-256, and the key tables they select from. The key tables, the
// two key byte orders and the default key material are model data: they come
// from the description file at start-up (LoadCipherKeys) and nothing of them
// is built into the library. Without them no table key exists and every call
// that needs one fails, leaving its buffer as it was.
#pragma once
#include <windows.h>

struct QNVCTX;

constexpr DWORD DES_BLOCK = 8;
constexpr DWORD DES_KEYLEN = 8;
constexpr DWORD AES_BLOCK = 16;
constexpr DWORD AES256_KEYLEN = 32;
constexpr DWORD SHA256_LEN = 32;
// Key material of the AES path: bytes 0-9 give the key, bytes 10-19 the vector.
constexpr DWORD AES_MATERIAL_LEN = 20;
// The default key material is a text of this many decimal digits.
constexpr DWORD DEFAULT_MATERIAL_LEN = 20;
// Key id of the end row of both key tables, whose key is the fallback.
constexpr DWORD CIPHER_END_KEYID = 0xFFFFFFFF;

// Key material: loaded once at start-up from the open description file, freed
// at unload. A missing or damaged section leaves no keys and gives FALSE.
BOOL LoadCipherKeys(QNVCTX* ctx);
void FreeCipherKeys(void);

// Key selection by key id and sub-id: the first row of the key id for sub-id
// 0, else the row of the key id with that sub-id; anything not found takes the
// end row's fallback key. FALSE only when no key table is loaded. The rows are
// given as stored, before the byte order is applied.
BOOL FindDesKey(DWORD dwKeyId, DWORD dwSubId, BYTE* pKey /* 8 bytes */);
BOOL FindAesKeyMaterial(DWORD dwKeyId, DWORD dwSubId, BYTE* pMaterial /* 20 bytes */);

// The default key material text (20 digits and a NUL); FALSE when none is loaded.
BOOL GetDefaultKeyMaterial(char* pszMaterial /* 21 bytes */);

// DES-ECB in place with the key row (dwKeyId, dwSubId). With bPad the text
// gets 1 to 8 bytes of padding, each holding the pad count, and *pdwOutLen the
// padded length; the buffer must hold it. Without bPad the length must be a
// whole number of blocks. FALSE (buffer unchanged) for a missing key or a bad
// length.
BOOL DesEncrypt(BYTE* pBuf, DWORD dwLen, BOOL bPad, DWORD* pdwOutLen, DWORD dwKeyId, DWORD dwSubId);
// Decrypts whole blocks in place; with bPad a NUL is written where the padding
// begins. FALSE (buffer unchanged) for a missing key, a length that is not a
// whole number of blocks or under one block, or a pad byte other than 1 to 8.
BOOL DesDecrypt(BYTE* pBuf, DWORD dwLen, BOOL bPad, DWORD dwKeyId, DWORD dwSubId);

// AES-256-CBC in place. Key id 0 takes the 20 bytes at pMaterial as they are;
// any other key id the table row (pMaterial must still be given). Padding adds
// 1 to 16 bytes, each holding the pad count minus 1; *pdwOutLen receives the
// padded length, which the buffer must hold. With bNoPad the length must be a
// whole number of blocks. FALSE (buffer unchanged, *pdwOutLen 0) on failure.
BOOL AesEncrypt(BYTE* pBuf, DWORD dwLen, BOOL bNoPad, const BYTE* pMaterial, DWORD* pdwOutLen,
                DWORD dwKeyId, DWORD dwSubId);
// Decrypts in place, reports the plain length and clears the padding to NUL
// bytes. FALSE (buffer unchanged, *pdwOutLen 0) for a missing key, a length
// that is not a whole number of blocks or is 0, or a last byte that claims
// more padding than the text holds.
BOOL AesDecrypt(BYTE* pBuf, DWORD dwLen, const BYTE* pMaterial, DWORD* pdwOutLen,
                DWORD dwKeyId, DWORD dwSubId);

// SHA-256 digest of dwLen bytes.
void Sha256(const BYTE* pData, DWORD dwLen, BYTE* pDigest /* 32 bytes */);

// Raw routines under the functions above.
// One DES block with an explicit key whose bytes are first put into pOrder
// (reordered[i] = key[pOrder[i]]; NULL keeps the key as it is).
void DesCryptBlock(const BYTE* pKey /* 8 */, const BYTE* pOrder /* 8 or NULL */,
                   const BYTE* pIn /* 8 */, BYTE* pOut /* 8 */, BOOL bDecrypt);
// AES-256-CBC over whole blocks with an explicit key and vector; FALSE when
// the length is not a whole number of blocks.
BOOL Aes256CbcEncrypt(const BYTE* pKey /* 32 */, const BYTE* pIv /* 16 */, BYTE* pBuf, DWORD dwLen);
BOOL Aes256CbcDecrypt(const BYTE* pKey /* 32 */, const BYTE* pIv /* 16 */, BYTE* pBuf, DWORD dwLen);

// Internal to the cipher files: the byte orders of the loaded keys.
const BYTE* GetDesKeyOrder(void);   // 8 positions, NULL when not loaded
const BYTE* GetAesMaterialOrder(void); // 20 positions, NULL when not loaded
