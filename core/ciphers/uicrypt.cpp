// Credential encryption: passwords and middle-server fields encrypted for
// storage and decrypted before use, with the cipher the description file
// chooses (AES unless it says DES) and, for key id 0, per-printer key
// material.
#include "core/ciphers/encinfo.h"
#include "core/ciphers/cipher.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

#include <objbase.h>
#include <winspool.h>

static const WCHAR kInitDataBackup[] = L"InitDataBackup";

constexpr DWORD DES_PLAIN_LEN = 64;
constexpr DWORD DES_CIPHER_LEN = 72;
constexpr int KEYCACHE_SLOTS = 8;

// Kept material texts, one per printer, so that a second printer of the
// process never encrypts with the first one's key.
struct KEYCACHESLOT {
    WCHAR szPrinter[MAX_PATH];
    char  szMaterial[AES_MATERIAL_LEN + 1];
    DWORD dwUse;
};
static KEYCACHESLOT s_KeyCache[KEYCACHE_SLOTS];
static DWORD s_dwKeyCacheTick;

void FreeUIAesKeyCache(void)
{
    SecureZeroMemory(s_KeyCache, sizeof(s_KeyCache));
    s_dwKeyCacheTick = 0;
}

static KEYCACHESLOT* FindCacheSlot(const WCHAR* pszPrinter)
{
    for (KEYCACHESLOT& s : s_KeyCache)
        if (s.szPrinter[0] && lstrcmpiW(s.szPrinter, pszPrinter) == 0)
            return &s;
    return NULL;
}

static void ForgetPrinter(const WCHAR* pszPrinter)
{
    if (KEYCACHESLOT* p = FindCacheSlot(pszPrinter))
        SecureZeroMemory(p, sizeof(*p));
}

// The stored random bytes, or 0 when there are none.
static DWORD ReadInitData(HANDLE hPrinter, BYTE* pOut, DWORD cbOut)
{
    DWORD dwType = 0, cbNeeded = 0;
    if (GetPrinterDataW(hPrinter, (LPWSTR)kInitDataBackup, &dwType, NULL, 0, &cbNeeded) != ERROR_MORE_DATA ||
        cbNeeded == 0 || cbNeeded > cbOut)
        return 0;
    if (GetPrinterDataW(hPrinter, (LPWSTR)kInitDataBackup, &dwType, pOut, cbOut, &cbNeeded) != ERROR_SUCCESS)
        return 0;
    return cbNeeded;
}

// Material of more than 40 usable bytes: for i = 0..9 two upper-case hex
// digits of byte i plus byte n-1-i.
static BOOL BuildMaterial(const BYTE* p, DWORD cb, char* pszOut)
{
    DWORD n = cb & ~1u;
    if (n <= 40)
        return FALSE;
    static const char kHex[] = "0123456789ABCDEF";
    for (DWORD i = 0; i < 10; i++) {
        BYTE b = (BYTE)(p[i] + p[n - 1 - i]);
        pszOut[2 * i] = kHex[b >> 4];
        pszOut[2 * i + 1] = kHex[b & 15];
    }
    pszOut[AES_MATERIAL_LEN] = 0;
    return TRUE;
}

BOOL GetUIAesKeyMaterial(HANDLE hPrinter, char* pszMaterial)
{
    if (!pszMaterial || g_UIEncryptInfo.dwKeyId != 0 || !hPrinter)
        return FALSE;
    WCHAR szPrinter[MAX_PATH];
    BOOL bNamed = GetPrnName(hPrinter, szPrinter, MAX_PATH);
    if (bNamed) {
        if (KEYCACHESLOT* p = FindCacheSlot(szPrinter)) {
            p->dwUse = ++s_dwKeyCacheTick;
            CopyMemory(pszMaterial, p->szMaterial, sizeof(p->szMaterial));
            return TRUE;
        }
    }
    BYTE data[1024];
    DWORD cb = ReadInitData(hPrinter, data, sizeof(data));
    BOOL bOk = cb && BuildMaterial(data, cb, pszMaterial);
    SecureZeroMemory(data, sizeof(data));
    if (!bOk || !bNamed)
        return bOk;
    KEYCACHESLOT* pSlot = &s_KeyCache[0];
    for (KEYCACHESLOT& s : s_KeyCache) {
        if (!s.szPrinter[0]) {
            pSlot = &s;
            break;
        }
        if (s.dwUse < pSlot->dwUse)
            pSlot = &s;
    }
    lstrcpynW(pSlot->szPrinter, szPrinter, MAX_PATH);
    CopyMemory(pSlot->szMaterial, pszMaterial, sizeof(pSlot->szMaterial));
    pSlot->dwUse = ++s_dwKeyCacheTick;
    return TRUE;
}

/***********************************************************************
 *  SetUIAesKeyInfo
 *
 * With key id 0, gives the printer its 64 random bytes when it has none
 * it can use. Existing material is never replaced: every password stored
 * with it would stop decrypting.
 */
extern "C" void WINAPI SetUIAesKeyInfo(HANDLE hPrinter)
{
    if (!hPrinter || g_UIEncryptInfo.dwKeyId != 0)
        return;
    BYTE data[1024];
    char szMaterial[AES_MATERIAL_LEN + 1];
    DWORD cb = ReadInitData(hPrinter, data, sizeof(data));
    BOOL bUsable = cb && BuildMaterial(data, cb, szMaterial);
    SecureZeroMemory(data, sizeof(data));
    SecureZeroMemory(szMaterial, sizeof(szMaterial));
    if (bUsable)
        return;
    GUID guids[INITDATA_SIZE / sizeof(GUID)];
    for (GUID& g : guids)
        if (FAILED(CoCreateGuid(&g)))
            return;
    SetPrinterDataW(hPrinter, (LPWSTR)kInitDataBackup, REG_BINARY, (BYTE*)guids, sizeof(guids));
    SecureZeroMemory(guids, sizeof(guids));
    WCHAR szPrinter[MAX_PATH];
    if (GetPrnName(hPrinter, szPrinter, MAX_PATH))
        ForgetPrinter(szPrinter);
}

// The AES key choice: the printer's material (or the model's default
// material) with key id 0, else the key row (which needs no material).
static BOOL GetAesMaterial(HANDLE hPrinter, DWORD dwKeyId, BYTE* pMaterial)
{
    char sz[AES_MATERIAL_LEN + 1] = {0};
    if (dwKeyId != 0) {
        ZeroMemory(pMaterial, AES_MATERIAL_LEN);
        return TRUE;
    }
    BOOL bOk = GetUIAesKeyMaterial(hPrinter, sz) || GetDefaultKeyMaterial(sz);
    if (bOk)
        CopyMemory(pMaterial, sz, AES_MATERIAL_LEN);
    SecureZeroMemory(sz, sizeof(sz));
    return bOk;
}

static DWORD TextLen(const BYTE* p, DWORD cb)
{
    DWORD n = 0;
    while (n < cb && p[n])
        n++;
    return n;
}

static DWORD EndResult(BYTE* pText, DWORD n, DWORD cbBuffer)
{
    if (n > 0 && n < cbBuffer)
        pText[n] = 0;
    return n;
}

static DWORD AesEncryptText(HANDLE hPrinter, BYTE* pText, DWORD cbBuffer, DWORD dwKeyId, DWORD dwSubId)
{
    DWORD nLen = TextLen(pText, cbBuffer);
    DWORD nNeed = (nLen + AES_BLOCK) / AES_BLOCK * AES_BLOCK;
    BYTE material[AES_MATERIAL_LEN];
    if (nNeed > cbBuffer || !GetAesMaterial(hPrinter, dwKeyId, material))
        return 0;
    DWORD nOut = 0;
    BOOL bOk = AesEncrypt(pText, nLen, FALSE, material, &nOut, dwKeyId, dwSubId);
    SecureZeroMemory(material, sizeof(material));
    return bOk ? EndResult(pText, nOut, cbBuffer) : 0;
}

static DWORD AesDecryptText(HANDLE hPrinter, BYTE* pText, DWORD cbCipher, DWORD cbBuffer, DWORD dwKeyId,
                            DWORD dwSubId)
{
    BYTE material[AES_MATERIAL_LEN];
    if (cbCipher == 0 || cbCipher > cbBuffer || !GetAesMaterial(hPrinter, dwKeyId, material))
        return 0;
    DWORD nOut = 0;
    BOOL bOk = AesDecrypt(pText, cbCipher, material, &nOut, dwKeyId, dwSubId);
    SecureZeroMemory(material, sizeof(material));
    return bOk ? EndResult(pText, nOut, cbBuffer) : 0;
}

/***********************************************************************
 *  EncryptUIPassword
 *
 * DES: the text filled with '+' to 64 characters gives 72 bytes (longer
 * texts lose what follows the 64th). AES: the next multiple of 16 above
 * the length.
 */
DWORD EncryptUIPassword(HANDLE hPrinter, BYTE* pText, DWORD cbBuffer)
{
    if (!pText || cbBuffer == 0)
        return 0;
    const UIENCRYPTINFO& e = g_UIEncryptInfo;
    if (e.dwMode == UIENC_DES) {
        if (cbBuffer < DES_CIPHER_LEN)
            return 0;
        BYTE block[DES_CIPHER_LEN];
        DWORD nLen = TextLen(pText, cbBuffer);
        if (nLen > DES_PLAIN_LEN)
            nLen = DES_PLAIN_LEN;
        CopyMemory(block, pText, nLen);
        FillMemory(block + nLen, DES_PLAIN_LEN - nLen, '+');
        DWORD nOut = 0;
        BOOL bOk = DesEncrypt(block, DES_PLAIN_LEN, TRUE, &nOut, e.dwKeyId, e.dwSubId);
        if (bOk)
            CopyMemory(pText, block, nOut);
        SecureZeroMemory(block, sizeof(block));
        return bOk ? EndResult(pText, nOut, cbBuffer) : 0;
    }
    if (e.dwMode == UIENC_AES)
        return AesEncryptText(hPrinter, pText, cbBuffer, e.dwKeyId, e.dwSubId);
    return EndResult(pText, TextLen(pText, cbBuffer), cbBuffer);
}

/***********************************************************************
 *  DecryptUIPassword
 *
 * DES: only the run of '+' at the end is the filling, so a password that
 * holds a '+' comes back whole.
 */
DWORD DecryptUIPassword(HANDLE hPrinter, BYTE* pText, DWORD cbCipher, DWORD cbBuffer)
{
    if (!pText || cbBuffer == 0)
        return 0;
    const UIENCRYPTINFO& e = g_UIEncryptInfo;
    if (e.dwMode == UIENC_DES) {
        if (cbCipher == 0 || cbCipher > cbBuffer || !DesDecrypt(pText, cbCipher, TRUE, e.dwKeyId, e.dwSubId))
            return 0;
        DWORD n = TextLen(pText, cbBuffer);
        while (n > 0 && pText[n - 1] == '+')
            n--;
        ZeroMemory(pText + n, cbBuffer - n);
        return n;
    }
    if (e.dwMode == UIENC_AES)
        return AesDecryptText(hPrinter, pText, cbCipher, cbBuffer, e.dwKeyId, e.dwSubId);
    return EndResult(pText, TextLen(pText, cbBuffer), cbBuffer);
}

DWORD EncryptUIField(HANDLE hPrinter, BYTE* pText, DWORD cbBuffer)
{
    if (!pText || cbBuffer == 0)
        return 0;
    const UIENCRYPTINFO& e = g_UIEncryptInfo;
    if (e.dwMode == UIENC_DES)
        return AesEncryptText(hPrinter, pText, cbBuffer, 1, 0);
    if (e.dwMode == UIENC_AES)
        return AesEncryptText(hPrinter, pText, cbBuffer, e.dwKeyId, e.dwSubId);
    return EndResult(pText, TextLen(pText, cbBuffer), cbBuffer);
}

DWORD DecryptUIField(HANDLE hPrinter, BYTE* pText, DWORD cbCipher, DWORD cbBuffer)
{
    if (!pText || cbBuffer == 0)
        return 0;
    const UIENCRYPTINFO& e = g_UIEncryptInfo;
    if (e.dwMode == UIENC_DES)
        return AesDecryptText(hPrinter, pText, cbCipher, cbBuffer, 1, 0);
    if (e.dwMode == UIENC_AES)
        return AesDecryptText(hPrinter, pText, cbCipher, cbBuffer, e.dwKeyId, e.dwSubId);
    return EndResult(pText, TextLen(pText, cbBuffer), cbBuffer);
}
