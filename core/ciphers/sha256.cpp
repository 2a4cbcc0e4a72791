// SHA-256 as the Secure Hash Standard defines it; used to derive the AES key
// and vector from key material.
#include "core/ciphers/cipher.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

// Hashes a buffer in a single call. Whole 64-byte blocks are folded straight from the caller's
// memory, then a padded copy of the remainder goes through the same routine, and the eight state
// words are written out high byte first. Calls share only this constant table; the rest lives on
// the stack and is wiped before returning.
static const DWORD s_K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// n must stay within 1 to 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
static inline DWORD Rotr(DWORD x, int n) { return (x >> n) | (x << (32 - n)); }

// Folds one 64-byte block into the state.
static void CompressBlock(DWORD* h, const BYTE* p)
{
    DWORD w[64];
    // Assembling bytes avoids any alignment or byte order dependence: 61 62 63 80 becomes
    // 0x61626380.
    for (int t = 0; t < 16; t++)
        w[t] = ((DWORD)p[4 * t] << 24) | ((DWORD)p[4 * t + 1] << 16) |
               ((DWORD)p[4 * t + 2] << 8) | p[4 * t + 3];
    for (int t = 16; t < 64; t++) {
        DWORD s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        DWORD s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    DWORD a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int t = 0; t < 64; t++) {
        DWORD t1 = hh + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + s_K[t] + w[t];
        DWORD t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // Shifts from the last variable down, so each takes its neighbour's old value; e needs d
        // before d is overwritten.
        hh = g; g = f; f = e; e = d + t1;
        d = c; c = b; b = a; a = t1 + t2;
    }
    h[0] += a; h[1] += b; h[2] += c; h[3] += d;
    h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    // The schedule starts with the message itself, which may be key material.
    SecureZeroMemory(w, sizeof(w));
}

/***********************************************************************
 *  Sha256
 *
 * Gives the 32-byte digest of dwLen bytes at pData.
 */
void Sha256(const BYTE* pData, DWORD dwLen, BYTE* pDigest)
{
    if (!pDigest || (!pData && dwLen))
        return;
    DWORD h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    DWORD dwDone = 0;
    // Comparing the remainder cannot wrap, as dwDone + 64 could near the DWORD limit.
    for (; dwLen - dwDone >= 64; dwDone += 64)
        CompressBlock(h, pData + dwDone);

    // The tail, a 1 bit, zeros and the bit length fill one or two last blocks.
    BYTE last[128] = {0};
    DWORD dwTail = dwLen - dwDone;
    if (dwTail)
        CopyMemory(last, pData + dwDone, dwTail);
    last[dwTail] = 0x80;
    // The marker and length need 9 bytes: a tail of 55 fits one block, 56 takes two.
    DWORD dwLastLen = dwTail < 56 ? 64 : 128;
    // Widened before multiplying, since 0x20000000 bytes times 8 would wrap to 0 in 32 bits.
    unsigned long long bits = (unsigned long long)dwLen * 8;
    for (int i = 0; i < 8; i++)
        last[dwLastLen - 1 - i] = (BYTE)(bits >> (8 * i));
    CompressBlock(h, last);
    if (dwLastLen == 128)
        CompressBlock(h, last + 64);

    for (int i = 0; i < 8; i++) {
        pDigest[4 * i] = (BYTE)(h[i] >> 24);
        pDigest[4 * i + 1] = (BYTE)(h[i] >> 16);
        pDigest[4 * i + 2] = (BYTE)(h[i] >> 8);
        pDigest[4 * i + 3] = (BYTE)h[i];
    }
    SecureZeroMemory(last, sizeof(last));
    SecureZeroMemory(h, sizeof(h));
}
