// A small key fixture for the cipher tests: key tables, byte orders and
// default key material written by the description-file writer, and the keys a
// test expects each selection to give.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/model/qnv.h"
#include "core/ciphers/cipher.h"
#include "tests/support/rig.h"

namespace cipherfix {

using Bytes = std::vector<uint8_t>;

struct KeyRow {
    uint32_t keyId, subId;
    Bytes key;   // 8 bytes (DES) or 20 (AES material)
};

// Key id 1 has sub-ids 1 and 2, key id 2 sub-id 3; then the end row.
inline const std::vector<KeyRow>& DesRows() {
    static const std::vector<KeyRow> rows = {
        {1, 1, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17}},
        {1, 2, {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27}},
        {2, 3, {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37}},
        {CIPHER_END_KEYID, 0, {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}},
    };
    return rows;
}

inline Bytes Material(uint8_t base) {
    Bytes m(AES_MATERIAL_LEN);
    for (size_t i = 0; i < m.size(); i++) m[i] = (uint8_t)(base + i);
    return m;
}

inline const std::vector<KeyRow>& AesRows() {
    static const std::vector<KeyRow> rows = {
        {1, 1, Material(0x40)},
        {1, 2, Material(0x60)},
        {2, 3, Material(0x80)},
        {CIPHER_END_KEYID, 0, Material(0xC0)},
    };
    return rows;
}

inline const Bytes& DesOrder() {
    static const Bytes order = {3, 6, 0, 7, 1, 4, 2, 5};
    return order;
}

inline const Bytes& AesOrder() {
    static const Bytes order = {19, 4, 11, 0, 7, 15, 2, 13, 9, 17, 1, 6, 18, 12, 3, 16, 8, 5, 14, 10};
    return order;
}

inline const char* DefaultMaterial() { return "31415926535897932384"; }

inline void AddRows(qnvw::Section& s, const std::vector<KeyRow>& rows) {
    for (const KeyRow& row : rows) {
        qnvw::Record& r = qnvw::AddRaw(s, 8 + (uint32_t)row.key.size());
        qnvw::PutU32(r, 0, row.keyId);
        qnvw::PutU32(r, 4, row.subId);
        for (size_t i = 0; i < row.key.size(); i++) qnvw::PutU8(r, 8 + (uint32_t)i, row.key[i]);
    }
}

// The three cipher sections, in this order, beside an unrelated one.
inline qnvw::File KeyFile() {
    qnvw::File f;
    qnvw::AddString(qnvw::AddSection(f, "Property_1"), "Caption", "One");
    AddRows(qnvw::AddSection(f, "UI_CipherDesKeys", qnvw::Layout::Records), DesRows());
    AddRows(qnvw::AddSection(f, "UI_CipherAesKeys", qnvw::Layout::Records), AesRows());
    qnvw::Record& setup = qnvw::AddRaw(qnvw::AddSection(f, "UI_CipherSetup", qnvw::Layout::Records), 48);
    for (size_t i = 0; i < 8; i++) qnvw::PutU8(setup, (uint32_t)i, DesOrder()[i]);
    for (size_t i = 0; i < 20; i++) qnvw::PutU8(setup, 8 + (uint32_t)i, AesOrder()[i]);
    qnvw::PutStr8(setup, 28, 20, DefaultMaterial());
    return f;
}

// Loads keys from a file image through the description-file reader.
inline bool LoadFromImage(const Bytes& image) {
    rig::FixtureFile file(image);
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    if (!ctx) return false;
    BOOL ok = LoadCipherKeys(ctx);
    QNV_Close(ctx);
    return ok != FALSE;
}

// The DES key the block function should see for a row: reordered by DesOrder.
inline Bytes ReorderedDesKey(const Bytes& key) {
    Bytes out(8);
    for (size_t i = 0; i < 8; i++) out[i] = key[DesOrder()[i]];
    return out;
}

// Key and vector for AES from 20 bytes of material as they stand.
inline void KeyIvFromMaterial(const Bytes& m, Bytes& key, Bytes& iv) {
    key.assign(32, 0);
    Bytes digest(32);
    Sha256(m.data(), 10, key.data());
    Sha256(m.data() + 10, 10, digest.data());
    iv.assign(digest.begin(), digest.begin() + 16);
}

// The same for a table row: the material is first put into AesOrder.
inline void KeyIvFromRow(const Bytes& row, Bytes& key, Bytes& iv) {
    Bytes m(20);
    for (size_t i = 0; i < 20; i++) m[i] = row[AesOrder()[i]];
    KeyIvFromMaterial(m, key, iv);
}

// Loads the fixture keys for each test and frees them after.
class KeyFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadFromImage(qnvw::Build(KeyFile()))); }
    void TearDown() override { FreeCipherKeys(); }
};

}  // namespace cipherfix
