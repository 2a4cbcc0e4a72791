// Device facts, limits and the MachineInfo rows of the capability block.
#include "tests/caps/caps_support.h"

using namespace capstest;

namespace {

// Writes small description files, loads them into a zeroed capability block and checks the fields
// the loaders filled. The first tests feed text values and numeric ranges. The MachineInfo tests
// build 24-byte rows that point at blocks of 32-byte items, then alter the built bytes so that
// counts or offsets promise more than the file holds. Reader and block belong to OpenFixture and
// Block objects, declared in that order so that the block is freed before the reader closes.
TEST(DevInfo, ValueRules) {
    struct Case {
        const char* key;
        const char* value;
        // A lambda without captures converts to this pointer, so one table can read fields of
        // different types. The getters give a DWORD, which is why the rate " -12x" is compared as
        // (DWORD)-12, or 0xFFFFFFF4.
        DWORD (*get)(const CAPSBLOCK*);
        DWORD expect;
    } cases[] = {
        {"PrintRateUnit", "ppm", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRateUnit; }, 1},
        {"PrintRateUnit", "lpm", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRateUnit; }, 3},
        {"PrintRateUnit", "CPS", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRateUnit; }, 2},
        {"PrintRateUnit", "IPM", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRateUnit; }, 4},
        {"MachineEncryption", "aes", [](const CAPSBLOCK* p) { return (DWORD)p->MachineEncryption; }, 1},
        {"MachineEncryption", "DES", [](const CAPSBLOCK* p) { return (DWORD)p->MachineEncryption; }, 2},
        {"dmColor", "DMCOLOR_COLOR", [](const CAPSBLOCK* p) { return (DWORD)p->DefaultColorMode; }, 1},
        {"dmColor", "DMCOLOR_MONOCHROME", [](const CAPSBLOCK* p) { return (DWORD)p->DefaultColorMode; }, 2},
        {"Staple", "true", [](const CAPSBLOCK* p) { return p->DevStaple; }, 1},
        {"Staple", "YES", [](const CAPSBLOCK* p) { return p->DevStaple; }, 0},
        {"ColorDevice", "TRUE", [](const CAPSBLOCK* p) { return p->ColorDevice; }, 1},
        {"PrintRatePPM", " -12x", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRatePPM; }, (DWORD)-12},
        {"PrintRate", "45", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRate; }, 45},
        {"Unknown", "45", [](const CAPSBLOCK* p) { return (DWORD)p->PrintRate; }, 0},
    };
    // A new file and a new zeroed block for each case, so an expected 0 cannot be hidden or caused
    // by the case before.
    for (const Case& c : cases) {
        qnvw::File f;
        KvSection(f, "DevInfo", {{c.key, c.value}});
        OpenFixture fx(f);
        Block b;
        LoadDevInfo(fx.ctx, b.p);
        EXPECT_EQ(c.get(b.p), c.expect) << c.key << " = " << c.value;
    }
}

TEST(Ranges, MaximumAndMinimumCutTo16Bits) {
    qnvw::File f;
    qnvw::Section& copies = qnvw::AddSection(f, "Copies", qnvw::Layout::Range);
    // This maximum needs 17 bits. Keeping the low 16 gives 0x12345 & 0xFFFF = 0x2345; a load that
    // clamped would give 0xFFFF instead.
    copies.nMin = 1; copies.nMax = 0x12345;
    qnvw::Section& w = qnvw::AddSection(f, "UserPaper_Width", qnvw::Layout::Range);
    w.nMin = 900; w.nMax = 3200;
    OpenFixture fx(f);
    Block b;
    LoadCopiesRange(fx.ctx, b.p);
    LoadUserPaperRanges(fx.ctx, b.p);
    LoadNMEStartRange(fx.ctx, b.p);
    EXPECT_EQ(b.p->CopiesMax, 0x2345);
    EXPECT_EQ(b.p->CopiesMin, 1);
    EXPECT_EQ(b.p->UserPaperWidthMin, 900);
    EXPECT_EQ(b.p->UserPaperWidthMax, 3200);
    EXPECT_EQ(b.p->UserPaperLengthMax, 0) << "missing section";
    EXPECT_EQ(b.p->NMEStartNumberMax, 0) << "missing section";
}

// Appends a row with its name in bytes 0 to 15 and its item count at 16. The item block's offset
// at 20 is left to the caller, and the callers here finish with the returned reference before they
// add another row.
qnvw::Record& MachineRow(qnvw::Section& s, const std::string& name, uint32_t count) {
    qnvw::Record& r = qnvw::AddRaw(s, 24);
    qnvw::PutStr8(r, 0, 16, name);
    qnvw::PutU32(r, 16, count);
    return r;
}

TEST(MachineInfo, RowsItemsAndTheirEnds) {
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "MachineInfo", qnvw::Layout::Records);
    qnvw::Record& r = MachineRow(s, "OpMachine_45", 2);
    // The ref sits at offset 20 of the row, where the item block's offset belongs. Its 64 raw
    // bytes make two items, each a 16-byte key followed by a 16-byte value.
    qnvw::Ref items{20, false, ""};
    items.bRaw = true;
    items.raw.assign(64, 0);
    memcpy(&items.raw[0], "PrintRate", 9);
    memcpy(&items.raw[16], "45", 2);
    memset(&items.raw[32], 'K', 16);   // a key that fills its field
    memset(&items.raw[48], 'V', 16);
    r.refs.push_back(items);
    qnvw::Record& r2 = qnvw::AddRaw(s, 24);
    memset(r2.bytes.data(), 'N', 16);   // a name that fills its field
    OpenFixture fx(f);
    Block b;
    LoadMachineInfo(fx.ctx, b.p);
    // Counts include the empty end entry: two rows give 3, two items give 3, and the row without
    // items gives 1.
    ASSERT_EQ(b.p->MachineInfoCount, 3u);
    const MACHINEINFOREC* rows = b.p->MachineInfo;
    EXPECT_STREQ(rows[0].szName, "OpMachine_45");
    ASSERT_EQ(rows[0].dwItemCount, 3u);
    EXPECT_STREQ(rows[0].pItems[0].szKey, "PrintRate");
    EXPECT_STREQ(rows[0].pItems[0].szValue, "45");
    // The field has no room left for a terminator, so the last of its 16 characters gives way to
    // one and 15 remain.
    EXPECT_EQ(std::string(rows[0].pItems[1].szKey), std::string(15, 'K'));
    EXPECT_EQ(std::string(rows[0].pItems[1].szValue), std::string(15, 'V'));
    EXPECT_EQ(rows[0].pItems[2].szKey[0], 0) << "end item";
    EXPECT_EQ(std::string(rows[1].szName), std::string(15, 'N'));
    EXPECT_EQ(rows[1].dwItemCount, 1u);
    EXPECT_EQ(rows[2].szName[0], 0) << "end row";
}

TEST(MachineInfo, CountsAreBoundedByTheFile) {
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "MachineInfo", qnvw::Layout::Records);
    MachineRow(s, "OpMachine_45", 0xFFFFFFFF);
    std::vector<uint8_t> bytes = qnvw::Build(f);
    {
        OpenFixture fx(bytes);
        Block b;
        LoadMachineInfo(fx.ctx, b.p);
        ASSERT_EQ(b.p->MachineInfoCount, 2u);
        EXPECT_LE(b.p->MachineInfo[0].dwItemCount, bytes.size() / 32 + 1)
            << "item count bounded by what the file holds";
    }
    // A row count the file cannot hold.
    OpenFixture probe(bytes);
    DWORD entry = QNV_FindSection(probe.ctx, "MachineInfo");
    ASSERT_NE(entry, 0u);
    // The directory entry's file offset also indexes the byte vector, so this overwrites the
    // section's row count. The probe only finds the place; the changed bytes need a reader of
    // their own.
    for (int i = 0; i < 4; i++) bytes[entry + QNV_LISTHDR_OFS + i] = 0xFF;
    OpenFixture fx(bytes);
    Block b;
    LoadMachineInfo(fx.ctx, b.p);
    // A row takes 24 bytes, so the file cannot hold more than size / 24 of them; the 1 is the end
    // row.
    EXPECT_LE(b.p->MachineInfoCount, bytes.size() / 24 + 1);
}

// Rows that all name one large item block: the items of all rows together
// stay within what the file holds, and the load stays quick.
TEST(MachineInfo, RowsSharingOneBlockCannotMultiplyIt) {
    qnvw::File f;
    qnvw::Section& s = qnvw::AddSection(f, "MachineInfo", qnvw::Layout::Records);
    // Taken at their word, the rows claim 4000 * 3000 = 12,000,000 items, or 384,000,000 bytes,
    // from one block of 96,000 bytes.
    const uint32_t kRows = 4000, kItems = 3000;
    qnvw::Record& first = MachineRow(s, "OpMachine_1", kItems);
    qnvw::Ref items{20, false, ""};
    items.bRaw = true;
    items.raw.assign(kItems * 32, 'i');
    first.refs.push_back(items);
    for (uint32_t i = 1; i < kRows; i++) MachineRow(s, "OpMachine_2", kItems);
    std::vector<uint8_t> bytes = qnvw::Build(f);
    {
        // Every row names the first row's block.
        OpenFixture probe(bytes);
        QNVLISTHDR hdr;
        ASSERT_TRUE(CapsOpenSection(probe.ctx, "MachineInfo", &hdr));
        DWORD block = 0;
        for (uint32_t i = 0; i < kRows; i++) {
            DWORD at = CapsRecordOffset(probe.ctx, &hdr, i);
            ASSERT_NE(at, 0u);
            // Row 0 has to come first: it supplies the offset that is copied into the other rows,
            // and block is still 0 until then.
            if (i == 0) memcpy(&block, &bytes[at + 20], 4);
            else memcpy(&bytes[at + 20], &block, 4);
        }
    }
    OpenFixture fx(bytes);
    Block b;
    // Processor time of this thread, not elapsed time, so a busy machine does not fail the limit.
    DWORD start = rig::ThreadCpuMs();
    LoadMachineInfo(fx.ctx, b.p);
    EXPECT_LT(rig::ThreadCpuMs() - start, 500u);
    ASSERT_EQ(b.p->MachineInfoCount, kRows + 1);
    ULONGLONG total = 0;
    // Leaves out each row's end item, which takes no room in the file.
    for (uint32_t i = 0; i < kRows; i++) total += b.p->MachineInfo[i].dwItemCount - 1;
    EXPECT_EQ(b.p->MachineInfo[0].dwItemCount, kItems + 1) << "the first row keeps its items";
    EXPECT_LE(total, bytes.size() / 32);
}

}  // namespace
