// Loading the cipher keys from the description file: damaged or missing
// sections leave no keys, the shipped model holds full tables, and the
// library's own bytes hold none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "tests/device/cipher_fixture.h"

using namespace cipherfix;

namespace {

// Entry offsets in KeyFile(): 8-byte file header, then 64-byte entries
// (directory entry and list header) in section order.
constexpr size_t kDesEntry = 8 + 64 * 1;
// Offsets inside one 64-byte entry. With the DES entry at 72, its row count lies at byte 124 of
// the image and its index offset at byte 132.
constexpr size_t kCountAt = 52, kIndexAt = 60;

// Overwrites four bytes of a built image, low byte first: 0x40000000 becomes 00 00 00 40. Nothing
// checks the range, so at + 3 must lie inside b.
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = (uint8_t)(v >> (8 * i));
}

// Returns a reference into f, so edits must be made before Build is called. The search goes by
// name and still works when other sections have been dropped.
qnvw::Record& SetupRecord(qnvw::File& f) {
    for (qnvw::Section& s : f.sections)
        if (s.name == "UI_CipherSetup") return s.records[0];
    return f.sections[0].records[0];
}

// The sections behind the dropped one move down by one, so fixed positions such as sections[1]
// hold only for a file that has lost nothing.
void DropSection(qnvw::File& f, const char* name) {
    f.sections.erase(std::remove_if(f.sections.begin(), f.sections.end(),
                                    [&](const qnvw::Section& s) { return s.name == name; }),
                     f.sections.end());
}

// Each case builds its own image, either by editing the file model before Build or by patching the
// finished bytes. Valid keys are loaded before each damaged image, so the checks also prove that a
// failed load clears what was there.
TEST(CipherKeyLoading, DamagedOrMissingSectionsLeaveNoKeys) {
    struct Case { const char* name; std::function<Bytes()> image; } cases[] = {
        {"no cipher sections", [] {
             qnvw::File f;
             qnvw::AddString(qnvw::AddSection(f, "Property_1"), "Caption", "One");
             return qnvw::Build(f); }},
        {"no DES table", [] { qnvw::File f = KeyFile(); DropSection(f, "UI_CipherDesKeys"); return qnvw::Build(f); }},
        {"no AES table", [] { qnvw::File f = KeyFile(); DropSection(f, "UI_CipherAesKeys"); return qnvw::Build(f); }},
        {"no setup record", [] { qnvw::File f = KeyFile(); DropSection(f, "UI_CipherSetup"); return qnvw::Build(f); }},
        {"DES table without end row", [] {
             qnvw::File f = KeyFile();
             // Section 0 is the unrelated one and section 1 the DES table. AddRows keeps the
             // table's order, so the last record is the end row.
             f.sections[1].records.pop_back();
             return qnvw::Build(f); }},
        {"empty AES table", [] {
             qnvw::File f = KeyFile();
             f.sections[2].records.clear();
             return qnvw::Build(f); }},
        {"DES order names a position twice", [] {
             qnvw::File f = KeyFile();
             // The order starts 3, 6; this makes it 3, 3, so position 3 comes twice and position 6
             // never.
             qnvw::PutU8(SetupRecord(f), 1, DesOrder()[0]);
             return qnvw::Build(f); }},
        {"AES order names position 20", [] {
             qnvw::File f = KeyFile();
             // The AES order starts at byte 8 of the record and its positions run from 0 to 19, so
             // 20 is the first value out of range.
             qnvw::PutU8(SetupRecord(f), 8 + 3, 20);
             return qnvw::Build(f); }},
        {"default material not all digits", [] {
             qnvw::File f = KeyFile();
             // Byte 47 is the last of the 20 digits; a zero there leaves a string of 19.
             qnvw::PutU8(SetupRecord(f), 28 + 19, 0);
             return qnvw::Build(f); }},
        {"setup record too short", [] {
             qnvw::File f = KeyFile();
             // The record and its index end the file, 4 bytes short of 48.
             SetupRecord(f).bytes.resize(40);
             return qnvw::Build(f); }},
        {"DES row count far beyond the file", [] {
             Bytes b = qnvw::Build(KeyFile());
             // At 4 bytes for each index entry this count needs 2^32 bytes, which wraps to 0 in 32
             // bits. A size check must not multiply in that width.
             Put32(b, kDesEntry + kCountAt, 0x40000000);
             return b; }},
        {"DES index at the end of the file", [] {
             Bytes b = qnvw::Build(KeyFile());
             Put32(b, kDesEntry + kIndexAt, (uint32_t)b.size());
             return b; }},
        {"DES index running past the end of the file", [] {
             Bytes b = qnvw::Build(KeyFile());
             // The low byte is the whole count here, as the fixture has only four DES rows.
             uint32_t count = b[kDesEntry + kCountAt];
             // With four rows the index starts 12 bytes before the end: three entries fit and the
             // fourth begins exactly at the end of the file.
             Put32(b, kDesEntry + kIndexAt, (uint32_t)b.size() - 4 * (count - 1));
             return b; }},
        {"file cut inside the setup record's index", [] {
             Bytes b = qnvw::Build(KeyFile());
             // The setup record's index is a single 4-byte entry at the end of the file, so half
             // of it remains.
             b.resize(b.size() - 2);
             return b; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(LoadFromImage(qnvw::Build(KeyFile()))) << "good fixture before " << c.name;
        EXPECT_FALSE(LoadFromImage(c.image())) << c.name;
        // The fill pattern shows whether a refused encryption still wrote into the buffer. It has
        // 16 bytes because 8 bytes of text grow by a whole block of padding.
        Bytes key(8), buf(16, 's');
        DWORD out = 0;
        EXPECT_FALSE(FindDesKey(1, 1, key.data())) << c.name << ": earlier keys must be gone";
        EXPECT_FALSE(DesEncrypt(buf.data(), 8, TRUE, &out, 1, 1)) << c.name;
        EXPECT_EQ(Bytes(16, 's'), buf) << c.name;
    }
    EXPECT_FALSE(LoadCipherKeys(NULL));
    FreeCipherKeys();
}

TEST(CipherKeyLoading, RowsAfterTheEndRowAreNotSelected) {
    qnvw::File f = KeyFile();
    // The new row lands behind the end row. A lookup that ran on past the end row would return
    // 0x55 bytes instead of the fallback key.
    AddRows(f.sections[1], {{5, 0, Bytes(8, 0x55)}});
    ASSERT_TRUE(LoadFromImage(qnvw::Build(f)));
    Bytes key(8);
    ASSERT_TRUE(FindDesKey(5, 0, key.data()));
    EXPECT_EQ(key, DesRows().back().key) << "key id 5 lies behind the end row: fallback";
    FreeCipherKeys();
}

// ---- The shipped model -----------------------------------------------------

// The fixed-size records of a section of an open description file.
std::vector<Bytes> SectionRecords(QNVCTX* ctx, const char* name, DWORD size) {
    std::vector<Bytes> out;
    DWORD entry = QNV_FindSection(ctx, name);
    QNVLISTHDR hdr;
    // A missing section or unreadable header gives an empty list, so callers must check the size
    // before they rely on the records.
    if (!entry || !QNV_ReadListHeader(ctx, entry + QNV_LISTHDR_OFS, &hdr)) return out;
    for (DWORD i = 0; i < hdr.dwCount && i < 1000; i++) {
        DWORD at = 0;
        Bytes rec(size);
        // The index holds one 4-byte file offset for each record, so every record takes two reads.
        // A short read ends the list early and keeps the records already read.
        if (QNV_ReadAt(ctx, &at, 4, hdr.dwIndex + 4 * i) != 4 ||
            QNV_ReadAt(ctx, rec.data(), size, at) != (int)size)
            break;
        out.push_back(rec);
    }
    return out;
}

// The id is stored low byte first. The top byte is cast before the shift because a promoted int
// would be shifted into its sign bit from 0x80 up.
uint32_t KeyIdOf(const Bytes& row) { return row[0] | row[1] << 8 | row[2] << 16 | (uint32_t)row[3] << 24; }

// Reads the raw records beside the library's loader, so the tests can check the file itself.
// TearDown also runs after a failed SetUp, hence its check of ctx.
class ShippedKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ctx = QNV_Open(rig::DriverFile(L"WUDX4QED.QNV").c_str());
        ASSERT_TRUE(ctx) << "WUDX4QED.QNV in the driver folder";
        // Rows are two 4-byte ids and the key: 8 + 8 bytes for DES, 8 + 20 for AES. The setup
        // record is 8 + 20 order bytes and 20 digits.
        des = SectionRecords(ctx, "UI_CipherDesKeys", 16);
        aes = SectionRecords(ctx, "UI_CipherAesKeys", 28);
        setup = SectionRecords(ctx, "UI_CipherSetup", 48);
    }
    void TearDown() override {
        FreeCipherKeys();
        if (ctx) QNV_Close(ctx);
    }
    QNVCTX* ctx = nullptr;
    std::vector<Bytes> des, aes, setup;
};

TEST_F(ShippedKeys, TablesLoadWithTheirRowsAndFallback) {
    ASSERT_TRUE(LoadCipherKeys(ctx));
    struct Table { const char* name; const std::vector<Bytes>& rows; size_t count; size_t keyIds; } tables[] = {
        {"DES", des, 18, 10},
        {"AES", aes, 17, 10},
    };
    for (const Table& t : tables) {
        ASSERT_EQ(t.rows.size(), t.count + 1) << t.name << ": rows and the end row";
        EXPECT_EQ(KeyIdOf(t.rows.back()), CIPHER_END_KEYID) << t.name;
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < t.count; i++) {
            uint32_t id = KeyIdOf(t.rows[i]);
            EXPECT_NE(id, CIPHER_END_KEYID) << t.name << " row " << i;
            // Adds one entry for each run of equal ids, so rows 1, 1, 2 give 1, 2.
            if (ids.empty() || ids.back() != id) ids.push_back(id);
        }
        std::vector<uint32_t> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        // An id that returns after another one appears twice in ids: 1, 2, 1 has three entries but
        // only two distinct values, and the check fails.
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()) - sorted.begin(), (long)ids.size())
            << t.name << ": rows of one key id stay together";
        EXPECT_EQ(ids.size(), t.keyIds) << t.name;
    }
    char text[21];
    EXPECT_TRUE(GetDefaultKeyMaterial(text));
    EXPECT_EQ(strlen(text), 20u);
}

bool Contains(const Bytes& hay, const uint8_t* needle, size_t n) {
    return std::search(hay.begin(), hay.end(), needle, needle + n) != hay.end();
}

// Looks for each key both as stored and in the order the cipher uses, end rows included. The
// tables must not be empty, or the loops would pass without checking anything.
TEST_F(ShippedKeys, LibraryHoldsNoKey) {
    Bytes dll = rig::ReadFileBytes(rig::DriverFile(L"WUDX4QEU.DLL"));
    ASSERT_FALSE(dll.empty()) << "WUDX4QEU.DLL in the driver folder";
    ASSERT_EQ(setup.size(), 1u);
    ASSERT_FALSE(des.empty());
    ASSERT_FALSE(aes.empty());
    const uint8_t* desOrder = setup[0].data();
    const uint8_t* aesOrder = setup[0].data() + 8;
    // Failures name the row only: key bytes are never printed.
    for (size_t i = 0; i < des.size(); i++) {
        uint8_t reordered[8];
        // The mask, like the remainder for AES below, keeps the index inside the key whatever the
        // order byte holds.
        for (int j = 0; j < 8; j++) reordered[j] = des[i][8 + (desOrder[j] & 7)];
        EXPECT_FALSE(Contains(dll, des[i].data() + 8, 8)) << "DES row " << i;
        EXPECT_FALSE(Contains(dll, reordered, 8)) << "DES row " << i << " in its byte order";
    }
    for (size_t i = 0; i < aes.size(); i++) {
        uint8_t reordered[20];
        for (int j = 0; j < 20; j++) reordered[j] = aes[i][8 + (aesOrder[j] % 20)];
        EXPECT_FALSE(Contains(dll, aes[i].data() + 8, 20)) << "AES row " << i;
        EXPECT_FALSE(Contains(dll, reordered, 20)) << "AES row " << i << " in its byte order";
    }
    EXPECT_FALSE(Contains(dll, desOrder, 8)) << "DES byte order";
    EXPECT_FALSE(Contains(dll, aesOrder, 20)) << "AES byte order";
    EXPECT_FALSE(Contains(dll, setup[0].data() + 28, 20)) << "default key material";
}

}  // namespace
