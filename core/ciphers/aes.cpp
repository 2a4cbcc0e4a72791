// AES-256 as the Advanced Encryption Standard defines it, in CBC mode over
// whole 16-byte blocks.
#include "core/ciphers/cipher.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

namespace {

// Builds the AES tables at compile time, expands a 32-byte key into 15 round keys and runs blocks
// through them with CBC chaining. Both entry points check their arguments, expand the key on the
// stack, work through the buffer in place and wipe the schedule before they return TRUE. Nothing
// is kept between calls, so a message handled in pieces needs the last ciphertext block as the
// next vector. Padding is left to the caller.
constexpr int kRounds = 14;
constexpr int kKeyWords = 8;
// One 16-byte key per round plus the one added before round 1: 240 bytes.
constexpr int kScheduleBytes = 16 * (kRounds + 1);

// Doubling in GF(2^8): a bit shifted out at the top is folded back with 0x1B, so 0x80 gives 0x1B
// and 0x57 gives 0xAE.
constexpr BYTE Xtime(BYTE x) { return (BYTE)((x << 1) ^ ((x & 0x80) ? 0x1B : 0)); }

constexpr BYTE GfMul(BYTE a, BYTE b)
{
    // Shift and add, with XOR as the addition: for 3 times 3, p becomes 3, a doubles to 6, and 3 ^
    // 6 gives 5.
    BYTE p = 0;
    for (int i = 0; i < 8; i++) {
        if (b & 1)
            p ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return p;
}

struct SBoxes {
    BYTE fwd[256];
    BYTE inv[256];
};

// The substitution box: the multiplicative inverse in GF(2^8) followed by the
// affine map, built at compile time.
constexpr SBoxes MakeSBoxes()
{
    SBoxes s = {};
    for (int x = 0; x < 256; x++) {
        // Zero has no inverse; the test of x skips the search and leaves 0, which maps to 0x63.
        BYTE inv = 0;
        for (int y = 1; y < 256 && x; y++)
            if (GfMul((BYTE)x, (BYTE)y) == 1) {
                inv = (BYTE)y;
                break;
            }
        // The affine map as 0x63 XORed with b and its four left rotations. For x = 1: 0x63 ^ 0x1F
        // = 0x7C.
        BYTE b = inv, r = 0x63;
        for (int i = 0; i < 5; i++) {
            r ^= b;
            b = (BYTE)((b << 1) | (b >> 7));
        }
        s.fwd[x] = r;
    }
    for (int x = 0; x < 256; x++)
        s.inv[s.fwd[x]] = (BYTE)x;
    return s;
}

constexpr SBoxes s_Box = MakeSBoxes();
static_assert(s_Box.fwd[0x00] == 0x63 && s_Box.fwd[0x53] == 0xED, "AES S-box");

// Each new word is the word eight back XORed with t, made from the previous word. Every eighth
// word rotates and substitutes t and adds rcon; the word halfway between is only substituted.
void ExpandKey(const BYTE* pKey, BYTE* w /* kScheduleBytes */)
{
    CopyMemory(w, pKey, 4 * kKeyWords);
    BYTE rcon = 1;
    for (int i = kKeyWords; i < 4 * (kRounds + 1); i++) {
        BYTE t[4] = {w[4 * i - 4], w[4 * i - 3], w[4 * i - 2], w[4 * i - 1]};
        if (i % kKeyWords == 0) {
            // Saved because t[0] is overwritten before its old value is needed for t[3].
            BYTE t0 = t[0];
            t[0] = (BYTE)(s_Box.fwd[t[1]] ^ rcon);
            t[1] = s_Box.fwd[t[2]];
            t[2] = s_Box.fwd[t[3]];
            t[3] = s_Box.fwd[t0];
            rcon = Xtime(rcon);
        } else if (i % kKeyWords == 4) {
            for (int j = 0; j < 4; j++)
                t[j] = s_Box.fwd[t[j]];
        }
        for (int j = 0; j < 4; j++)
            w[4 * i + j] = (BYTE)(w[4 * (i - kKeyWords) + j] ^ t[j]);
    }
}

void AddRoundKey(BYTE* s, const BYTE* k)
{
    for (int i = 0; i < 16; i++)
        s[i] ^= k[i];
}

// The state is column-major: byte 4c + r is row r of column c.
void EncryptBlock(const BYTE* w, BYTE* s)
{
    AddRoundKey(s, w);
    for (int round = 1; round <= kRounds; round++) {
        BYTE t[16];
        // Substitution and row shift in one step, into t because sources would otherwise be
        // overwritten: row 1 of column 3 comes from column 0.
        for (int c = 0; c < 4; c++)
            for (int r = 0; r < 4; r++)
                t[4 * c + r] = s_Box.fwd[s[4 * ((c + r) % 4) + r]];
        // The last round has no column mixing, and DecryptBlock relies on that.
        if (round != kRounds) {
            for (int c = 0; c < 4; c++) {
                BYTE* col = t + 4 * c;
                BYTE a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = (BYTE)(Xtime(a0) ^ Xtime(a1) ^ a1 ^ a2 ^ a3);
                col[1] = (BYTE)(a0 ^ Xtime(a1) ^ Xtime(a2) ^ a2 ^ a3);
                col[2] = (BYTE)(a0 ^ a1 ^ Xtime(a2) ^ Xtime(a3) ^ a3);
                col[3] = (BYTE)(Xtime(a0) ^ a0 ^ a1 ^ a2 ^ Xtime(a3));
            }
        }
        CopyMemory(s, t, 16);
        AddRoundKey(s, w + 16 * round);
    }
}

// Undoes the rounds from the last key to the first. The key is added before the columns are
// unmixed, so the encryption schedule serves unchanged.
void DecryptBlock(const BYTE* w, BYTE* s)
{
    AddRoundKey(s, w + 16 * kRounds);
    for (int round = kRounds - 1; round >= 0; round--) {
        BYTE t[16];
        for (int c = 0; c < 4; c++)
            for (int r = 0; r < 4; r++)
                t[4 * ((c + r) % 4) + r] = s_Box.inv[s[4 * c + r]];
        AddRoundKey(t, w + 16 * round);
        if (round != 0) {
            for (int c = 0; c < 4; c++) {
                BYTE* col = t + 4 * c;
                BYTE a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = (BYTE)(GfMul(a0, 14) ^ GfMul(a1, 11) ^ GfMul(a2, 13) ^ GfMul(a3, 9));
                col[1] = (BYTE)(GfMul(a0, 9) ^ GfMul(a1, 14) ^ GfMul(a2, 11) ^ GfMul(a3, 13));
                col[2] = (BYTE)(GfMul(a0, 13) ^ GfMul(a1, 9) ^ GfMul(a2, 14) ^ GfMul(a3, 11));
                col[3] = (BYTE)(GfMul(a0, 11) ^ GfMul(a1, 13) ^ GfMul(a2, 9) ^ GfMul(a3, 14));
            }
        }
        CopyMemory(s, t, 16);
    }
}

}  // namespace

/***********************************************************************
 *  Aes256CbcEncrypt
 *
 * Encrypts whole blocks in place in CBC mode with a 32-byte key and a
 * 16-byte vector.
 */
BOOL Aes256CbcEncrypt(const BYTE* pKey, const BYTE* pIv, BYTE* pBuf, DWORD dwLen)
{
    // Length 0 is accepted, even with a NULL buffer, and succeeds without touching anything.
    if (!pKey || !pIv || (!pBuf && dwLen) || dwLen % AES_BLOCK)
        return FALSE;
    BYTE w[kScheduleBytes];
    ExpandKey(pKey, w);
    const BYTE* pPrev = pIv;
    for (DWORD i = 0; i < dwLen; i += AES_BLOCK) {
        for (DWORD j = 0; j < AES_BLOCK; j++)
            pBuf[i + j] ^= pPrev[j];
        EncryptBlock(w, pBuf + i);
        // A pointer is enough: the block behind it is finished ciphertext and is not changed
        // again.
        pPrev = pBuf + i;
    }
    SecureZeroMemory(w, sizeof(w));
    return TRUE;
}

/***********************************************************************
 *  Aes256CbcDecrypt
 *
 * Decrypts whole blocks in place in CBC mode.
 */
BOOL Aes256CbcDecrypt(const BYTE* pKey, const BYTE* pIv, BYTE* pBuf, DWORD dwLen)
{
    if (!pKey || !pIv || (!pBuf && dwLen) || dwLen % AES_BLOCK)
        return FALSE;
    BYTE w[kScheduleBytes];
    ExpandKey(pKey, w);
    BYTE prev[AES_BLOCK], cur[AES_BLOCK];
    CopyMemory(prev, pIv, AES_BLOCK);
    for (DWORD i = 0; i < dwLen; i += AES_BLOCK) {
        // Decrypting in place destroys the ciphertext that the next block is chained with, so it
        // is kept first.
        CopyMemory(cur, pBuf + i, AES_BLOCK);
        DecryptBlock(w, pBuf + i);
        for (DWORD j = 0; j < AES_BLOCK; j++)
            pBuf[i + j] ^= prev[j];
        CopyMemory(prev, cur, AES_BLOCK);
    }
    // Unlike a plain memset before return, this call is not optimised away.
    SecureZeroMemory(w, sizeof(w));
    return TRUE;
}
