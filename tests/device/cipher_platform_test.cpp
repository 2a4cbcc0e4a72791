// Our ciphers against the platform's CryptoAPI: random texts with random keys
// and the fixture's table keys must give the same bytes.
#include <gtest/gtest.h>

#include <random>

#include "tests/device/cipher_fixture.h"

#include <wincrypt.h>

using namespace cipherfix;

namespace {

// Runs the same input through the library's routines and through a CryptoAPI provider and compares
// the results byte for byte. The fixture loads the key tables, then opens the provider, and the
// tests import a fresh key for each encryption. In the two cipher tests even rounds use random
// keys and odd rounds pick a table row by its ids, which also covers key lookup and byte
// reordering. Inputs come from a generator with a fixed seed, so a failing round can be repeated.
constexpr int kTexts = 1000;

class PlatformCrypto : public KeyFixture {
protected:
    void SetUp() override {
        KeyFixture::SetUp();
        // CRYPT_VERIFYCONTEXT gives a context without a stored key container, which is enough for
        // imported plain keys.
        ASSERT_TRUE(CryptAcquireContextW(&prov, NULL, MS_ENH_RSA_AES_PROV_W, PROV_RSA_AES,
                                         CRYPT_VERIFYCONTEXT))
            << "error " << GetLastError();
    }
    void TearDown() override {
        if (prov) CryptReleaseContext(prov, 0);
        KeyFixture::TearDown();
    }

    // Returns a key handle that the caller must destroy, or 0 with nothing left open. A null iv
    // leaves the vector unset, as ECB needs none.
    HCRYPTKEY ImportKey(ALG_ID alg, const Bytes& key, DWORD mode, const Bytes* iv) {
        // The key field bounds the copy below: 32 bytes, the size of an AES-256 key, is the
        // longest this can take.
        struct { BLOBHEADER hdr; DWORD len; BYTE key[32]; } blob = {};
        blob.hdr.bType = PLAINTEXTKEYBLOB;
        blob.hdr.bVersion = CUR_BLOB_VERSION;
        blob.hdr.aiKeyAlg = alg;
        blob.len = (DWORD)key.size();
        memcpy(blob.key, key.data(), key.size());
        HCRYPTKEY h = 0;
        // The length passed stops at the end of the key: 8 + 4 + 8 = 20 bytes for DES, 44 for
        // AES-256.
        if (!CryptImportKey(prov, (const BYTE*)&blob, sizeof(BLOBHEADER) + 4 + blob.len, 0, 0, &h))
            return 0;
        if (!CryptSetKeyParam(h, KP_MODE, (const BYTE*)&mode, 0) ||
            (iv && !CryptSetKeyParam(h, KP_IV, iv->data(), 0))) {
            CryptDestroyKey(h);
            return 0;
        }
        return h;
    }

    // Encrypts a copy of text; bFinal lets the provider add its own padding.
    bool PlatformEncrypt(ALG_ID alg, const Bytes& key, DWORD mode, const Bytes* iv, BOOL bFinal,
                         const Bytes& text, Bytes& out) {
        HCRYPTKEY h = ImportKey(alg, key, mode, iv);
        if (!h) return false;
        out = text;
        // CryptEncrypt works in place and needs room for padding; 32 bytes is more than a block of
        // either cipher.
        out.resize(text.size() + 32);
        DWORD len = (DWORD)text.size();
        // len goes in as the text length and comes back as the cipher text length, which then
        // trims out. Without bFinal the text must be whole blocks.
        BOOL ok = CryptEncrypt(h, 0, bFinal, 0, out.data(), &len, (DWORD)out.size());
        out.resize(len);
        CryptDestroyKey(h);
        return ok != FALSE;
    }

    HCRYPTPROV prov = 0;
    // Each test gets a new fixture object, so its sequence starts afresh whichever tests ran
    // before it.
    std::mt19937 rng{20240611};

    Bytes RandomBytes(size_t n) {
        Bytes b(n);
        for (uint8_t& c : b) c = (uint8_t)rng();
        return b;
    }
};

TEST_F(PlatformCrypto, Sha256MatchesForRandomTexts) {
    for (int i = 0; i < kTexts; i++) {
        // Lengths from 0 to 299 include the empty text and cross several 64-byte hash blocks.
        Bytes text = RandomBytes(rng() % 300), ours(32), theirs(32);
        Sha256(text.data(), (DWORD)text.size(), ours.data());
        HCRYPTHASH h = 0;
        ASSERT_TRUE(CryptCreateHash(prov, CALG_SHA_256, 0, 0, &h)) << "error " << GetLastError();
        DWORD len = 32;
        EXPECT_TRUE(CryptHashData(h, text.data(), (DWORD)text.size(), 0));
        EXPECT_TRUE(CryptGetHashParam(h, HP_HASHVAL, theirs.data(), &len, 0));
        // Released before the ASSERT below, which would leave the function on a mismatch and leak
        // the handle.
        CryptDestroyHash(h);
        ASSERT_EQ(ours, theirs) << "text " << i << " of " << text.size() << " bytes";
    }
}

// The provider pads with PKCS #7 while ours holds the pad count minus 1, so
// the provider encrypts our padded text without padding of its own.
TEST_F(PlatformCrypto, Aes256CbcMatchesForRandomTexts) {
    for (int i = 0; i < kTexts; i++) {
        Bytes text = RandomBytes(rng() % 80);
        Bytes material = RandomBytes(20), key, iv;
        DWORD keyId = 0, subId = 0;
        if (i % 2) {
            // The last row is the end row, which is no ordinary key, so the draw leaves it out.
            const KeyRow& row = AesRows()[rng() % (AesRows().size() - 1)];
            keyId = row.keyId;
            subId = row.subId;
            KeyIvFromRow(row.key, key, iv);
        } else {
            KeyIvFromMaterial(material, key, iv);
        }
        Bytes ours = text;
        // Encryption is in place, so the buffer gets room for one more block.
        ours.resize(text.size() + 16);
        DWORD out = 0;
        ASSERT_TRUE(AesEncrypt(ours.data(), (DWORD)text.size(), FALSE, material.data(), &out, keyId, subId));
        ours.resize(out);

        Bytes padded = text, theirs;
        size_t pad = out - text.size();
        // For 20 bytes of text out is 32, so 12 bytes are added, each holding 11; PKCS #7 would
        // write 12.
        padded.resize(out, (uint8_t)(pad - 1));
        ASSERT_TRUE(PlatformEncrypt(CALG_AES_256, key, CRYPT_MODE_CBC, &iv, FALSE, padded, theirs))
            << "error " << GetLastError();
        ASSERT_EQ(ours, theirs) << "text " << i << " of " << text.size() << " bytes, key id " << keyId;

        // And the provider's cipher text of a whole-block text decrypts with ours.
        if (keyId == 0) {
            Bytes back = theirs;
            ASSERT_TRUE(Aes256CbcDecrypt(key.data(), iv.data(), back.data(), (DWORD)back.size()));
            // Aes256CbcDecrypt leaves the padding in place, so the result is compared with the
            // padded text.
            ASSERT_EQ(back, padded) << "text " << i;
        }
    }
}

// PKCS #5 is the DES padding of both, so the provider pads for itself here.
TEST_F(PlatformCrypto, DesEcbMatchesForRandomTexts) {
    for (int i = 0; i < kTexts; i++) {
        Bytes text = RandomBytes(rng() % 80), theirs;
        if (i % 2) {
            const KeyRow& row = DesRows()[rng() % (DesRows().size() - 1)];
            Bytes ours = text;
            ours.resize(text.size() + 8);
            DWORD out = 0;
            ASSERT_TRUE(DesEncrypt(ours.data(), (DWORD)text.size(), TRUE, &out, row.keyId, row.subId));
            ours.resize(out);
            // DesEncrypt reorders the table key itself, so the provider must be given the key
            // already reordered.
            ASSERT_TRUE(PlatformEncrypt(CALG_DES, ReorderedDesKey(row.key), CRYPT_MODE_ECB, NULL, TRUE, text,
                                        theirs))
                << "error " << GetLastError();
            ASSERT_EQ(ours, theirs) << "text " << i << " of " << text.size() << " bytes";
        } else {
            // Random keys through the block routine, one block.
            Bytes key = RandomBytes(8), block = RandomBytes(8), ours(8);
            // This routine takes the key bytes as they stand. One whole block without padding
            // gives 8 bytes on both sides.
            DesCryptBlock(key.data(), NULL, block.data(), ours.data(), FALSE);
            ASSERT_TRUE(PlatformEncrypt(CALG_DES, key, CRYPT_MODE_ECB, NULL, FALSE, block, theirs))
                << "error " << GetLastError();
            ASSERT_EQ(ours, theirs) << "block " << i;
        }
    }
}

}  // namespace
