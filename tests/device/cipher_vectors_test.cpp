// Published known answers for SHA-256, AES-256 (one block and CBC) and DES,
// through the raw routines with explicit keys.
#include <gtest/gtest.h>

#include <string>

#include "core/ciphers/cipher.h"
#include "tests/device/hexbytes.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Sha256Vectors, SecureHashStandardExamples) {
    struct Case { const char* name; std::string msg; const char* digest; } cases[] = {
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448-bit", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"million a", std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        Bytes d(32);
        Sha256((const BYTE*)c.msg.data(), (DWORD)c.msg.size(), d.data());
        EXPECT_EQ(ToHex(d), c.digest) << c.name;
    }
}

TEST(AesVectors, Aes256BlockOfTheStandard) {
    // One block with a zero vector is the bare block function.
    Bytes key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    Bytes iv(16, 0);
    Bytes buf = FromHex("00112233445566778899aabbccddeeff");
    ASSERT_TRUE(Aes256CbcEncrypt(key.data(), iv.data(), buf.data(), 16));
    EXPECT_EQ(ToHex(buf), "8ea2b7ca516745bfeafc49904b496089");
    ASSERT_TRUE(Aes256CbcDecrypt(key.data(), iv.data(), buf.data(), 16));
    EXPECT_EQ(ToHex(buf), "00112233445566778899aabbccddeeff");
}

TEST(AesVectors, CbcAes256EncryptAndDecrypt) {
    Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const char* plain =
        "6bc1bee22e409f96e93d7e117393172a" "ae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52ef" "f69f2445df4f9b17ad2b417be66c3710";
    const char* cipher =
        "f58c4c04d6e5f1ba779eabfb5f7bfbd6" "9cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461" "b2eb05e2c39be9fcda6c19078c6a9d1b";
    Bytes buf = FromHex(plain);
    ASSERT_TRUE(Aes256CbcEncrypt(key.data(), iv.data(), buf.data(), (DWORD)buf.size()));
    EXPECT_EQ(ToHex(buf), cipher);
    buf = FromHex(cipher);
    ASSERT_TRUE(Aes256CbcDecrypt(key.data(), iv.data(), buf.data(), (DWORD)buf.size()));
    EXPECT_EQ(ToHex(buf), plain);
    EXPECT_FALSE(Aes256CbcEncrypt(key.data(), iv.data(), buf.data(), 40)) << "not whole blocks";
}

TEST(DesVectors, KnownAnswersWithTheKeyAsItIs) {
    struct Case { const char* key; const char* plain; const char* cipher; } cases[] = {
        {"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},  // "Now is t"
        {"0123456789abcdef", "68652074696d6520", "6a271787ab8883f9"},  // "he time "
        {"0123456789abcdef", "666f7220616c6c20", "893d51ec4b563b53"},  // "for all "
        {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
    };
    const BYTE identity[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (const Case& c : cases) {
        Bytes key = FromHex(c.key), in = FromHex(c.plain), out(8), back(8);
        DesCryptBlock(key.data(), identity, in.data(), out.data(), FALSE);
        EXPECT_EQ(ToHex(out), c.cipher) << c.plain;
        DesCryptBlock(key.data(), NULL, out.data(), back.data(), TRUE);
        EXPECT_EQ(ToHex(back), c.plain) << c.cipher;
    }
}

TEST(DesVectors, ByteOrderIsAppliedToTheKey) {
    Bytes key = FromHex("0123456789abcdef"), in = FromHex("4e6f772069732074");
    // Key byte i taken from position 7 - i: the reversed key.
    const BYTE reverse[8] = {7, 6, 5, 4, 3, 2, 1, 0};
    Bytes reversed(key.rbegin(), key.rend()), viaOrder(8), viaKey(8);
    DesCryptBlock(key.data(), reverse, in.data(), viaOrder.data(), FALSE);
    DesCryptBlock(reversed.data(), NULL, in.data(), viaKey.data(), FALSE);
    EXPECT_EQ(ToHex(viaOrder), ToHex(viaKey));
    EXPECT_NE(ToHex(viaOrder), "3fa40e8a984d4815");
}

}  // namespace
