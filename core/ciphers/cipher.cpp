// In-place credential ciphers over byte buffers: DES-ECB and AES-256-CBC with
// their padding, keyed from the loaded key tables. A failure leaves the buffer
// as it was: nothing is encrypted with a missing key, and nothing decrypted is
// left behind when the cipher text turns out to be unusable.
#include "core/ciphers/cipher.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

/***********************************************************************
 *  DesEncrypt
 *
 * Encrypts dwLen bytes in place, block by block. With bPad, r bytes of value
 * r follow the text (r = 1 to 8) and are encrypted too. A text without padding
 * must be a whole number of blocks: a plain tail would leave part of a secret
 * unencrypted.
 */
BOOL DesEncrypt(BYTE* pBuf, DWORD dwLen, BOOL bPad, DWORD* pdwOutLen, DWORD dwKeyId, DWORD dwSubId)
{
    if (pdwOutLen)
        *pdwOutLen = 0;
    if (!pBuf)
        return FALSE;
    DWORD dwOut = dwLen;
    if (bPad) {
        dwOut = (dwLen / DES_BLOCK + 1) * DES_BLOCK;
        if (dwOut < dwLen)
            return FALSE;
    } else if (dwLen % DES_BLOCK) {
        return FALSE;
    }
    BYTE key[DES_KEYLEN];
    if (!FindDesKey(dwKeyId, dwSubId, key))
        return FALSE;
    const BYTE* pOrder = GetDesKeyOrder();

    for (DWORD i = dwLen; i < dwOut; i++)
        pBuf[i] = (BYTE)(dwOut - dwLen);
    for (DWORD i = 0; i < dwOut; i += DES_BLOCK)
        DesCryptBlock(key, pOrder, pBuf + i, pBuf + i, FALSE);
    SecureZeroMemory(key, sizeof(key));
    if (pdwOutLen)
        *pdwOutLen = dwOut;
    return TRUE;
}

/***********************************************************************
 *  DesDecrypt
 *
 * Decrypts dwLen bytes in place. With bPad the last byte gives the pad count
 * and a NUL is written where the padding begins. The last block is checked
 * before anything is decrypted, so a bad pad byte changes nothing.
 */
BOOL DesDecrypt(BYTE* pBuf, DWORD dwLen, BOOL bPad, DWORD dwKeyId, DWORD dwSubId)
{
    if (!pBuf || dwLen < DES_BLOCK || dwLen % DES_BLOCK)
        return FALSE;
    BYTE key[DES_KEYLEN];
    if (!FindDesKey(dwKeyId, dwSubId, key))
        return FALSE;
    const BYTE* pOrder = GetDesKeyOrder();

    BOOL bOk = TRUE;
    int nPad = 0;
    if (bPad) {
        BYTE last[DES_BLOCK];
        DesCryptBlock(key, pOrder, pBuf + dwLen - DES_BLOCK, last, TRUE);
        nPad = (signed char)last[DES_BLOCK - 1];
        SecureZeroMemory(last, sizeof(last));
        bOk = nPad >= 1 && nPad <= (int)DES_BLOCK;
    }
    if (bOk) {
        for (DWORD i = 0; i < dwLen; i += DES_BLOCK)
            DesCryptBlock(key, pOrder, pBuf + i, pBuf + i, TRUE);
        if (bPad)
            pBuf[dwLen - nPad] = 0;
    }
    SecureZeroMemory(key, sizeof(key));
    return bOk;
}

// The AES key and vector: SHA-256 of material bytes 0-9 and the first half of
// SHA-256 of bytes 10-19. Key id 0 takes the caller's material as it is; any
// other key id the table row, put into the material byte order.
static BOOL DeriveAesKey(const BYTE* pMaterial, DWORD dwKeyId, DWORD dwSubId, BYTE* pKey, BYTE* pIv)
{
    BYTE material[AES_MATERIAL_LEN];
    if (dwKeyId == 0) {
        CopyMemory(material, pMaterial, AES_MATERIAL_LEN);
    } else {
        BYTE row[AES_MATERIAL_LEN];
        const BYTE* pOrder = GetAesMaterialOrder();
        if (!pOrder || !FindAesKeyMaterial(dwKeyId, dwSubId, row))
            return FALSE;
        for (DWORD i = 0; i < AES_MATERIAL_LEN; i++)
            material[i] = row[pOrder[i]];
        SecureZeroMemory(row, sizeof(row));
    }
    BYTE digest[SHA256_LEN];
    Sha256(material, 10, pKey);
    Sha256(material + 10, 10, digest);
    CopyMemory(pIv, digest, AES_BLOCK);
    SecureZeroMemory(digest, sizeof(digest));
    SecureZeroMemory(material, sizeof(material));
    return TRUE;
}

/***********************************************************************
 *  AesEncrypt
 *
 * Encrypts in place in CBC mode. With padding (bNoPad FALSE) 1 to 16 bytes
 * follow the text, each holding the pad count minus 1; *pdwOutLen receives
 * the padded length.
 */
BOOL AesEncrypt(BYTE* pBuf, DWORD dwLen, BOOL bNoPad, const BYTE* pMaterial, DWORD* pdwOutLen,
                DWORD dwKeyId, DWORD dwSubId)
{
    if (!pBuf || !pMaterial || !pdwOutLen)
        return FALSE;
    *pdwOutLen = 0;
    DWORD dwOut = dwLen;
    if (!bNoPad) {
        dwOut = (dwLen / AES_BLOCK + 1) * AES_BLOCK;
        if (dwOut < dwLen)
            return FALSE;
    } else if (dwLen % AES_BLOCK) {
        return FALSE;
    }
    BYTE key[AES256_KEYLEN], iv[AES_BLOCK];
    if (!DeriveAesKey(pMaterial, dwKeyId, dwSubId, key, iv))
        return FALSE;
    for (DWORD i = dwLen; i < dwOut; i++)
        pBuf[i] = (BYTE)(dwOut - dwLen - 1);
    Aes256CbcEncrypt(key, iv, pBuf, dwOut);
    SecureZeroMemory(key, sizeof(key));
    SecureZeroMemory(iv, sizeof(iv));
    *pdwOutLen = dwOut;
    return TRUE;
}

/***********************************************************************
 *  AesDecrypt
 *
 * Decrypts in place in CBC mode; the last byte p gives the plain length,
 * dwLen - 1 - p, and the last p + 1 bytes are cleared. The last block is
 * checked first, so a pad byte that claims more than the text holds changes
 * nothing.
 */
BOOL AesDecrypt(BYTE* pBuf, DWORD dwLen, const BYTE* pMaterial, DWORD* pdwOutLen,
                DWORD dwKeyId, DWORD dwSubId)
{
    if (!pBuf || !pMaterial || !pdwOutLen)
        return FALSE;
    *pdwOutLen = 0;
    if (dwLen == 0 || dwLen % AES_BLOCK)
        return FALSE;
    BYTE key[AES256_KEYLEN], iv[AES_BLOCK];
    if (!DeriveAesKey(pMaterial, dwKeyId, dwSubId, key, iv))
        return FALSE;

    BYTE last[AES_BLOCK];
    CopyMemory(last, pBuf + dwLen - AES_BLOCK, AES_BLOCK);
    Aes256CbcDecrypt(key, dwLen > AES_BLOCK ? pBuf + dwLen - 2 * AES_BLOCK : iv, last, AES_BLOCK);
    DWORD dwPad = (DWORD)last[AES_BLOCK - 1] + 1;
    SecureZeroMemory(last, sizeof(last));
    BOOL bOk = dwPad <= dwLen;
    if (bOk) {
        Aes256CbcDecrypt(key, iv, pBuf, dwLen);
        ZeroMemory(pBuf + dwLen - dwPad, dwPad);
        *pdwOutLen = dwLen - dwPad;
    }
    SecureZeroMemory(key, sizeof(key));
    SecureZeroMemory(iv, sizeof(iv));
    return bOk;
}
