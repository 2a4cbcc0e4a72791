// The in-place credential ciphers with a small key fixture: key selection,
// padding, damaged cipher texts, and what happens without keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/device/cipher_fixture.h"
#include "tests/device/hexbytes.h"

using namespace cipherfix;

namespace {

// ---- Key selection ----------------------------------------------------------

class CipherKeys : public KeyFixture {};

TEST_F(CipherKeys, SelectionByKeyIdAndSubId) {
    struct Case { const char* name; DWORD keyId, subId; size_t row; } cases[] = {
        {"sub-id 0 takes the key id's first row", 1, 0, 0},
        {"first sub-id", 1, 1, 0},
        {"second sub-id", 1, 2, 1},
        {"unknown sub-id takes the fallback", 1, 9, 3},
        {"sub-id of the next key id is not taken", 1, 3, 3},
        {"single-row key id, sub-id 0", 2, 0, 2},
        {"single-row key id, its sub-id", 2, 3, 2},
        {"unknown key id takes the fallback", 7, 0, 3},
        // Key id 0 is never a DES table row; for AES it means the caller's
        // material (tested below), so only the table lookup is checked here.
        {"key id 0 is not in the table", 0, 1, 3},
    };
    for (const Case& c : cases) {
        Bytes des(8), aes(20);
        ASSERT_TRUE(FindDesKey(c.keyId, c.subId, des.data())) << c.name;
        ASSERT_TRUE(FindAesKeyMaterial(c.keyId, c.subId, aes.data())) << c.name;
        EXPECT_EQ(ToHex(des), ToHex(DesRows()[c.row].key)) << c.name;
        EXPECT_EQ(ToHex(aes), ToHex(AesRows()[c.row].key)) << c.name;

        // The in-place ciphers use that row, put into the fixture's byte order.
        Bytes text = FromHex("00112233445566778899aabbccddeeff"), expect = text, buf = text;
        DWORD out = 0;
        Bytes k = ReorderedDesKey(DesRows()[c.row].key);
        for (int b = 0; b < 16; b += 8)
            DesCryptBlock(k.data(), NULL, expect.data() + b, expect.data() + b, FALSE);
        buf.resize(24);
        ASSERT_TRUE(DesEncrypt(buf.data(), 16, TRUE, &out, c.keyId, c.subId)) << c.name;
        EXPECT_EQ(ToHex(Bytes(buf.begin(), buf.begin() + 16)), ToHex(expect)) << "DES " << c.name;

        if (c.keyId == 0) continue;
        Bytes key, iv, unused(20, 0xEE);
        KeyIvFromRow(AesRows()[c.row].key, key, iv);
        expect = text;
        Aes256CbcEncrypt(key.data(), iv.data(), expect.data(), 16);
        buf = text;
        ASSERT_TRUE(AesEncrypt(buf.data(), 16, TRUE, unused.data(), &out, c.keyId, c.subId)) << c.name;
        EXPECT_EQ(ToHex(buf), ToHex(expect)) << "AES " << c.name;
    }
}

TEST_F(CipherKeys, KeyIdZeroTakesTheCallersMaterial) {
    Bytes material = Material(0x05), key, iv;
    KeyIvFromMaterial(material, key, iv);
    Bytes text(32, 'x'), expect = text, buf = text;
    Aes256CbcEncrypt(key.data(), iv.data(), expect.data(), 32);
    DWORD out = 0;
    ASSERT_TRUE(AesEncrypt(buf.data(), 32, TRUE, material.data(), &out, 0, 5));
    EXPECT_EQ(ToHex(buf), ToHex(expect));
}

TEST_F(CipherKeys, DefaultKeyMaterial) {
    char text[21];
    memset(text, 'z', sizeof(text));
    ASSERT_TRUE(GetDefaultKeyMaterial(text));
    EXPECT_STREQ(text, DefaultMaterial());
}

// ---- Padding ------------------------------------------------------------------

TEST_F(CipherKeys, PaddingLengthsAndBytes) {
    struct Case { bool des; DWORD len; DWORD padded; uint8_t padByte; } cases[] = {
        {true, 0, 8, 8},     {true, 7, 8, 1},     {true, 10, 16, 6},
        {true, 64, 72, 8},
        {false, 0, 16, 15},  {false, 5, 16, 10},  {false, 15, 16, 0},
        {false, 16, 32, 15}, {false, 63, 64, 0},
    };
    Bytes material(20, 0);
    for (const Case& c : cases) {
        std::string name = std::string(c.des ? "DES " : "AES ") + std::to_string(c.len);
        Bytes text(c.len);
        for (DWORD i = 0; i < c.len; i++) text[i] = (uint8_t)('A' + i % 26);
        Bytes buf = text;
        buf.resize(c.padded + 8, 0xCC);   // room for the padding and a canary behind it
        DWORD out = 0;
        if (c.des)
            ASSERT_TRUE(DesEncrypt(buf.data(), c.len, TRUE, &out, 1, 2)) << name;
        else
            ASSERT_TRUE(AesEncrypt(buf.data(), c.len, FALSE, material.data(), &out, 1, 2)) << name;
        ASSERT_EQ(out, c.padded) << name;
        EXPECT_EQ(ToHex(Bytes(buf.end() - 8, buf.end())), "cccccccccccccccc") << name;

        // The padding as the standard ciphers decrypt it.
        Bytes raw(buf.begin(), buf.begin() + c.padded);
        if (c.des) {
            Bytes k = ReorderedDesKey(DesRows()[1].key);
            for (DWORD b = 0; b < c.padded; b += 8)
                DesCryptBlock(k.data(), NULL, raw.data() + b, raw.data() + b, TRUE);
        } else {
            Bytes key, iv;
            KeyIvFromRow(AesRows()[1].key, key, iv);
            Aes256CbcDecrypt(key.data(), iv.data(), raw.data(), c.padded);
        }
        Bytes expect = text;
        expect.resize(c.padded, c.padByte);
        EXPECT_EQ(ToHex(raw), ToHex(expect)) << name;

        // And back through the in-place decryption.
        if (c.des) {
            ASSERT_TRUE(DesDecrypt(buf.data(), c.padded, TRUE, 1, 2)) << name;
            EXPECT_EQ(buf[c.len], 0) << name << ": NUL where the padding began";
            EXPECT_EQ(0, memcmp(buf.data(), text.data(), c.len)) << name;
        } else {
            ASSERT_TRUE(AesDecrypt(buf.data(), c.padded, material.data(), &out, 1, 2)) << name;
            EXPECT_EQ(out, c.len) << name;
            Bytes cleared = text;
            cleared.resize(c.padded, 0);
            EXPECT_EQ(ToHex(Bytes(buf.begin(), buf.begin() + c.padded)), ToHex(cleared)) << name;
        }
    }
}

TEST_F(CipherKeys, WithoutPaddingOnlyWholeBlocks) {
    Bytes material(20, 0), buf(40, 'p'), before = buf;
    DWORD out = 99;
    EXPECT_TRUE(DesEncrypt(buf.data(), 16, FALSE, &out, 1, 1));
    EXPECT_EQ(out, 16u);
    EXPECT_EQ(ToHex(Bytes(buf.begin() + 16, buf.end())), ToHex(Bytes(before.begin() + 16, before.end())));
    ASSERT_TRUE(DesDecrypt(buf.data(), 16, FALSE, 1, 1));
    EXPECT_EQ(ToHex(buf), ToHex(before)) << "no NUL without padding";

    // A plain tail would leave part of the text unencrypted: refused.
    EXPECT_FALSE(DesEncrypt(buf.data(), 10, FALSE, &out, 1, 1));
    EXPECT_EQ(out, 0u);
    EXPECT_FALSE(AesEncrypt(buf.data(), 20, TRUE, material.data(), &out, 1, 1));
    EXPECT_EQ(ToHex(buf), ToHex(before));

    EXPECT_TRUE(AesEncrypt(buf.data(), 32, TRUE, material.data(), &out, 1, 1));
    EXPECT_EQ(out, 32u);
    EXPECT_EQ(ToHex(Bytes(buf.begin() + 32, buf.end())), ToHex(Bytes(before.begin() + 32, before.end())));
}

// ---- Damaged cipher texts -----------------------------------------------------

// A cipher text whose decrypted last byte is lastByte, in a buffer with a
// canary behind it.
Bytes DesTextEndingIn(uint8_t lastByte, DWORD len) {
    Bytes plain(len, 'd');
    plain[len - 1] = lastByte;
    Bytes k = ReorderedDesKey(DesRows()[0].key);
    for (DWORD b = 0; b < len; b += 8) DesCryptBlock(k.data(), NULL, plain.data() + b, plain.data() + b, FALSE);
    return plain;
}

Bytes AesTextEndingIn(uint8_t lastByte, DWORD len) {
    Bytes plain(len, 'a'), key, iv;
    plain[len - 1] = lastByte;
    KeyIvFromRow(AesRows()[0].key, key, iv);
    Aes256CbcEncrypt(key.data(), iv.data(), plain.data(), len);
    return plain;
}

TEST_F(CipherKeys, DamagedCipherTextFailsWithinTheBuffer) {
    struct Case { const char* name; bool des; Bytes text; DWORD len; } cases[] = {
        {"DES empty", true, Bytes(8, 1), 0},
        {"DES shorter than a block", true, Bytes(8, 1), 5},
        {"DES not whole blocks", true, Bytes(16, 1), 12},
        {"DES pad byte 0", true, DesTextEndingIn(0, 16), 16},
        {"DES pad byte 9", true, DesTextEndingIn(9, 16), 16},
        {"DES negative pad byte", true, DesTextEndingIn(0xF8, 8), 8},
        {"AES empty", false, Bytes(16, 1), 0},
        {"AES shorter than a block", false, Bytes(16, 1), 15},
        {"AES not whole blocks", false, Bytes(48, 1), 17},
        {"AES pad byte 16 in one block", false, AesTextEndingIn(16, 16), 16},
        {"AES pad byte 200 in two blocks", false, AesTextEndingIn(200, 32), 32},
        {"AES pad byte 255 in three blocks", false, AesTextEndingIn(255, 48), 48},
    };
    Bytes material(20, 0);
    for (Case& c : cases) {
        Bytes buf = c.text;
        buf.resize(c.text.size() + 16, 0xCC);
        Bytes before = buf;
        DWORD out = 99;
        BOOL ok = c.des ? DesDecrypt(buf.data(), c.len, TRUE, 1, 1)
                        : AesDecrypt(buf.data(), c.len, material.data(), &out, 1, 1);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(ToHex(buf), ToHex(before)) << c.name << ": buffer and what lies behind it unchanged";
        if (!c.des) {
            EXPECT_EQ(out, 0u) << c.name;
        }
    }
}

TEST_F(CipherKeys, PadBytesAtTheLimitDecrypt) {
    Bytes material(20, 0);
    DWORD out = 99;
    Bytes aes = AesTextEndingIn(15, 16);
    ASSERT_TRUE(AesDecrypt(aes.data(), 16, material.data(), &out, 1, 1));
    EXPECT_EQ(out, 0u);
    EXPECT_EQ(ToHex(aes), ToHex(Bytes(16, 0)));
    aes = AesTextEndingIn(31, 32);
    ASSERT_TRUE(AesDecrypt(aes.data(), 32, material.data(), &out, 1, 1));
    EXPECT_EQ(out, 0u);

    Bytes des = DesTextEndingIn(8, 8);
    ASSERT_TRUE(DesDecrypt(des.data(), 8, TRUE, 1, 1));
    EXPECT_EQ(des[0], 0) << "8 pad bytes: the NUL goes to the first byte";
}

// ---- Without keys ---------------------------------------------------------------

TEST(CipherWithoutKeys, NothingIsEncryptedOrDecrypted) {
    FreeCipherKeys();
    Bytes material(20, 7), buf(32, 's'), before = buf, key(8);
    DWORD out = 99;
    EXPECT_FALSE(FindDesKey(1, 0, key.data()));
    EXPECT_FALSE(DesEncrypt(buf.data(), 16, TRUE, &out, 1, 0));
    EXPECT_EQ(out, 0u);
    EXPECT_FALSE(DesDecrypt(buf.data(), 16, TRUE, 1, 0));
    EXPECT_FALSE(AesEncrypt(buf.data(), 5, FALSE, material.data(), &out, 1, 0));
    EXPECT_FALSE(AesDecrypt(buf.data(), 16, material.data(), &out, 1, 0));
    EXPECT_EQ(out, 0u);
    EXPECT_EQ(ToHex(buf), ToHex(before)) << "the text stays as it was";
    char text[21];
    EXPECT_FALSE(GetDefaultKeyMaterial(text));

    // Key id 0 needs no table: the caller brings the material.
    EXPECT_TRUE(AesEncrypt(buf.data(), 5, FALSE, material.data(), &out, 0, 0));
    EXPECT_EQ(out, 16u);
}

TEST(CipherArguments, MissingBufferMaterialOrOutLength) {
    Bytes material(20, 7), buf(32, 's');
    DWORD out = 99;
    EXPECT_FALSE(AesEncrypt(NULL, 5, FALSE, material.data(), &out, 0, 0));
    EXPECT_FALSE(AesEncrypt(buf.data(), 5, FALSE, NULL, &out, 0, 0));
    EXPECT_FALSE(AesEncrypt(buf.data(), 5, FALSE, material.data(), NULL, 0, 0));
    EXPECT_FALSE(AesDecrypt(buf.data(), 16, NULL, &out, 0, 0));
    EXPECT_EQ(ToHex(buf), ToHex(Bytes(32, 's')));
}

}  // namespace
