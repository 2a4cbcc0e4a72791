// The description-file reader over fixtures made by the writer, through the
// buffered path and the path that reads straight from the file.
#include <gtest/gtest.h>

#include "core/model/qnv.h"
#include "tests/support/rig.h"

using namespace qnvw;

namespace {

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The tests rely on the order here. "Property_12" comes before "Property_1", so a lookup that
// matched on a prefix would return the wrong section. The strings of "Texts" are fetched by
// position, 0 to 4, so a new one belongs at the end.
File ReaderFixture() {
    File f;
    AddString(AddSection(f, "Property_12"), "Caption", "Twelve");
    AddString(AddSection(f, "Property_1"), "Caption", "One");
    Section& feat = AddSection(f, "FeatureSetting", Layout::KvArray);
    feat.kv = {{"Duplex", "enable"}, {"Staple", "disable"}};
    Section& texts = AddSection(f, "Texts");
    AddString(texts, "Empty", "");
    AddString(texts, "Hello", "Hello");
    // The unbounded string reads below go into buffers of 291 characters: 290 plus the NUL just
    // fits, 291 does not.
    AddString(texts, Repeat('k', 290), "long key");
    AddString(texts, Repeat('q', 291), "too long");
    AddString(texts, "LongText", Repeat('t', 291));
    Section& copies = AddSection(f, "Copies", Layout::Range);
    copies.nMin = 1; copies.nMax = 999; copies.nDefault = 7;
    Section& six = AddSection(f, "Six");
    six.bHasDefault = true; six.defaultKey = "ABCDEF";
    Section& seven = AddSection(f, "Seven");
    seven.bHasDefault = true; seven.defaultKey = "ABCDEFG";
    AddString(AddSection(f, "Last"), "Key", "Value");
    return f;
}

// Reads a little-endian value with no bounds check, so at + 4 must not exceed the size. The top
// byte is widened first because shifting it as an int could reach the sign bit.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

// The parameter picks the reading path: false buffers the file, true reads straight from it. Each
// test of this fixture runs once per path and must hold for both.
class Reader : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { QNV_SetBufferless(GetParam()); }
    // Closes a context the test left open, also after a failed ASSERT. A test that closes its
    // context earlier must set ctx to null, or it would be closed twice here. The reading path is
    // set without a context and so outlives the fixture, which is why it is put back.
    void TearDown() override {
        if (ctx) QNV_Close(ctx);
        QNV_SetBufferless(FALSE);
    }
    // Replaces ctx without closing the previous one, so a test that opens several files has to
    // close each before the next.
    QNVCTX* Open(const rig::FixtureFile& file) {
        ctx = QNV_Open(file.path.c_str());
        return ctx;
    }
    // Offset of the nth (0-based) string record of a section's chain.
    DWORD ChainRecord(const char* section, int n) {
        QNVENTRY e;
        EXPECT_TRUE(QNV_ReadEntry(ctx, QNV_FindSection(ctx, section), &e)) << section;
        DWORD at = e.dwFirstRec;
        // Follows n links from the first record. With n = 0 the section's first-record offset is
        // returned and no record is read.
        for (int i = 0; i < n; i++) {
            QNVSTRREC r;
            EXPECT_TRUE(QNV_ReadRec16(ctx, at, &r));
            at = r.dwNext;
        }
        return at;
    }
    QNVCTX* ctx = nullptr;
};

TEST_P(Reader, SectionsMatchWholeNameIgnoringCase) {
    rig::FixtureFile file(Build(ReaderFixture()));
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(ctx->pBuffer != nullptr, !GetParam()) << "reading path";
    // expectCaption has three meanings: nullptr asks only that the section is found, an empty
    // string that it is missing, and other text must equal the text of its first record.
    struct { const char* name; const char* expectCaption; } cases[] = {
        {"featuresetting", nullptr}, {"FEATURESETTING", nullptr},
        {"Property_1", "One"}, {"property_12", "Twelve"},
        {"Property_", ""}, {"Property_123", ""}, {"", ""}, {"Missing", ""},
    };
    for (auto& c : cases) {
        DWORD at = QNV_FindSection(ctx, c.name);
        if (c.expectCaption && !*c.expectCaption) {
            EXPECT_EQ(at, 0u) << c.name;
            continue;
        }
        ASSERT_NE(at, 0u) << c.name;
        // "FeatureSetting" is written as a key-value array, so there is no caption record to
        // follow.
        if (!c.expectCaption) continue;
        QNVENTRY e; QNVSTRREC r; WCHAR text[291] = {0};
        ASSERT_TRUE(QNV_ReadEntry(ctx, at, &e));
        ASSERT_TRUE(QNV_ReadRec16(ctx, e.dwFirstRec, &r));
        ASSERT_TRUE(QNV_ReadStrW(ctx, r.dwText, text));
        EXPECT_EQ(std::wstring(text), std::wstring(c.expectCaption, c.expectCaption + strlen(c.expectCaption))) << c.name;
    }
}

TEST_P(Reader, EntryAtOrPastDirectoryEndIsMissing) {
    std::vector<uint8_t> bytes = Build(ReaderFixture());
    rig::FixtureFile whole(bytes);
    ASSERT_TRUE(Open(whole));
    DWORD last = QNV_FindSection(ctx, "Last");
    ASSERT_NE(last, 0u);
    QNV_Close(ctx); ctx = nullptr;
    // Directory end lowered to the last entry: it is no longer found, the others are.
    for (uint32_t end : {last, last + 1}) {
        std::vector<uint8_t> cut = bytes;
        // Bytes 4 to 7 hold the directory end, low byte first.
        cut[4] = (uint8_t)end; cut[5] = (uint8_t)(end >> 8); cut[6] = (uint8_t)(end >> 16); cut[7] = (uint8_t)(end >> 24);
        rig::FixtureFile file(cut);
        ASSERT_TRUE(Open(file));
        // Only the start of an entry is held against the directory end. With end == last the entry
        // is outside; with last + 1 it is found, although nearly all of it lies past the end.
        EXPECT_EQ(QNV_FindSection(ctx, "Last"), end == last ? 0u : last) << "directory end " << end;
        EXPECT_NE(QNV_FindSection(ctx, "Seven"), 0u);
        QNV_Close(ctx); ctx = nullptr;
    }
}

// Both reading paths find what the directory walk reaches first: of two
// entries of one name the first, and nothing after a link that goes back.
TEST_P(Reader, TheFirstEntryTheWalkReachesIsFound) {
    File f = ReaderFixture();
    // Equal to "Six" when case is ignored, and added after it, so a lookup of "six" has two
    // candidates.
    AddString(AddSection(f, "SIX"), "Caption", "second of the name");
    std::vector<uint8_t> bytes = Build(f);
    rig::FixtureFile whole(bytes);
    ASSERT_TRUE(Open(whole));
    DWORD six = QNV_FindSection(ctx, "six");
    ASSERT_NE(six, 0u);
    QNVENTRY e;
    ASSERT_TRUE(QNV_ReadEntry(ctx, six, &e));
    // strnlen stops at 32 in case a name fills its field without a NUL.
    EXPECT_STREQ(std::string(e.szName, strnlen(e.szName, 32)).c_str(), "Six") << "the first of the two";
    QNV_Close(ctx); ctx = nullptr;
    // The link of "Six" turned back to the directory's start: the walk ends
    // there, so "Seven" and everything after it is missing.
    std::vector<uint8_t> broken = bytes;
    // Overwrites the entry's next link, at offset 48, with the bytes 8, 0, 0, 0: the little-endian
    // offset of the first entry.
    for (int i = 0; i < 4; i++) broken[six + 48 + i] = (uint8_t)(8 >> (8 * i));
    rig::FixtureFile file(broken);
    ASSERT_TRUE(Open(file));
    // The entry with the broken link is itself still found, because its name is compared before
    // its link matters.
    EXPECT_EQ(QNV_FindSection(ctx, "Six"), six);
    EXPECT_EQ(QNV_FindSection(ctx, "Seven"), 0u) << "past a link that goes back";
    EXPECT_EQ(QNV_FindSection(ctx, "Last"), 0u);
    EXPECT_NE(QNV_FindSection(ctx, "Property_1"), 0u);
}

TEST_P(Reader, StringsKeepTheirLimits) {
    rig::FixtureFile file(Build(ReaderFixture()));
    ASSERT_TRUE(Open(file));
    QNVSTRREC empty, hello, key290, key291, longText;
    ASSERT_TRUE(QNV_ReadRec16(ctx, ChainRecord("Texts", 0), &empty));
    ASSERT_TRUE(QNV_ReadRec16(ctx, ChainRecord("Texts", 1), &hello));
    ASSERT_TRUE(QNV_ReadRec16(ctx, ChainRecord("Texts", 2), &key290));
    ASSERT_TRUE(QNV_ReadRec16(ctx, ChainRecord("Texts", 3), &key291));
    ASSERT_TRUE(QNV_ReadRec16(ctx, ChainRecord("Texts", 4), &longText));

    WCHAR text[291];
    // A known text in the buffer shows whether a refused read wrote to it.
    wcscpy(text, L"built-in");
    EXPECT_FALSE(QNV_ReadStrW(ctx, empty.dwText, text)) << "an empty text is refused";
    EXPECT_STREQ(text, L"built-in") << "and leaves the destination as it was";
    EXPECT_FALSE(QNV_ReadStrW(ctx, longText.dwText, text)) << "291 characters without a NUL";
    EXPECT_STREQ(text, L"built-in");
    EXPECT_TRUE(QNV_ReadStrW(ctx, hello.dwText, text));
    EXPECT_STREQ(text, L"Hello");

    char key[291];
    strcpy(key, "kept");
    ASSERT_TRUE(QNV_ReadStrA(ctx, key290.dwKey, key)) << "a key of 290 characters is read";
    EXPECT_EQ(strlen(key), 290u);
    strcpy(key, "kept");
    EXPECT_FALSE(QNV_ReadStrA(ctx, key291.dwKey, key)) << "a key of 291 characters is refused";
    EXPECT_STREQ(key, "kept");

    // Bounded reads: cut to size - 1 and always terminated.
    char small[4];
    // The size includes the NUL: 4 leaves room for three characters.
    QNV_ReadStrAMax(ctx, sizeof(small), small, hello.dwKey);
    EXPECT_STREQ(small, "Hel");
    WCHAR wsmall[3];
    // The wide size counts characters, not bytes, so sizeof(wsmall) would overstate the buffer. 3
    // gives two characters and the NUL.
    QNV_ReadStrWMax(ctx, 3, wsmall, hello.dwText);
    EXPECT_STREQ(wsmall, L"He");
}

TEST_P(Reader, RangeGivesMaximumFirst) {
    rig::FixtureFile file(Build(ReaderFixture()));
    ASSERT_TRUE(Open(file));
    LONG out[3] = {-1, -1, -1};
    // The range offset is relative to the section's entry. The result comes back as maximum,
    // minimum, default, which callers must not mistake for minimum first.
    ASSERT_TRUE(QNV_ReadRange(ctx, QNV_FindSection(ctx, "Copies") + QNV_RANGE_OFS, out));
    EXPECT_EQ(out[0], 999);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 7);
    LONG untouched[3] = {5, 5, 5};
    // Starts 20 bytes before the end of the file when the context knows its size, otherwise at an
    // offset far beyond the fixture. Both must be refused without touching the output.
    EXPECT_FALSE(QNV_ReadRange(ctx, ctx->dwFileSize ? ctx->dwFileSize - 20 : 0x7FFFFF00, untouched));
    EXPECT_EQ(untouched[0], 5);
}

TEST_P(Reader, DefaultKeyMustFitWithRoomToSpare) {
    rig::FixtureFile file(Build(ReaderFixture()));
    ASSERT_TRUE(Open(file));
    char dest[8];
    EXPECT_TRUE(QNV_ReadDefaultKey(ctx, "Six", dest, sizeof(dest)));
    EXPECT_STREQ(dest, "ABCDEF");
    // Seven letters and the NUL would fill the 8 bytes exactly, yet the key is refused: its length
    // plus 2 must not exceed the size. "ABCDEF" needs 6 + 2 = 8 and passes.
    EXPECT_FALSE(QNV_ReadDefaultKey(ctx, "Seven", dest, sizeof(dest)));
    EXPECT_STREQ(dest, "") << "the destination is cleared";
    EXPECT_FALSE(QNV_ReadDefaultKey(ctx, "Missing", dest, sizeof(dest)));
}

TEST_P(Reader, DefaultKeyOfACutRecordIsNotRead) {
    std::vector<uint8_t> bytes = Build(ReaderFixture());
    DWORD rec = 0;
    {
        rig::FixtureFile whole(bytes);
        ASSERT_TRUE(Open(whole));
        QNVLISTHDR hdr;
        ASSERT_TRUE(QNV_ReadListHeader(ctx, QNV_FindSection(ctx, "Six") + QNV_LISTHDR_OFS, &hdr));
        rec = hdr.dwDefaultRec;
        QNV_Close(ctx);
        ctx = NULL;
    }
    // The key offset and the key stay, the rest of the record is cut off.
    QNVSTRREC r;
    // Copies just the first field, the key offset. The other fields of r stay unset and must not
    // be read.
    memcpy(&r, &bytes[rec], 4);
    // A key stored behind its record would be cut off too, and the refusal below would then say
    // nothing about the incomplete record.
    ASSERT_LT(r.dwKey, rec) << "the fixture keeps the key before its record";
    bytes.resize(rec + 4);
    rig::FixtureFile cut(bytes);
    ASSERT_TRUE(Open(cut));
    char dest[8];
    // Filled with 'x' so that an empty string afterwards proves the call cleared it.
    memset(dest, 'x', sizeof(dest));
    EXPECT_FALSE(QNV_ReadDefaultKey(ctx, "Six", dest, sizeof(dest)));
    EXPECT_STREQ(dest, "");
}

TEST_P(Reader, RecordsPastTheEndLeaveTheDestination) {
    std::vector<uint8_t> bytes = Build(ReaderFixture());
    rig::FixtureFile file(bytes);
    ASSERT_TRUE(Open(file));
    DWORD value = 0xAAAAAAAA;
    // Reading at the end of the file still reports success and leaves the value alone. A caller
    // has to preset the value, since the result does not reveal that nothing was read.
    EXPECT_TRUE(QNV_ReadDword(ctx, (DWORD)bytes.size(), &value));
    EXPECT_EQ(value, 0xAAAAAAAAu);
    EXPECT_TRUE(QNV_ReadDword(ctx, 4, &value));
    EXPECT_EQ(value, U32(bytes, 4));
    BYTE rec[148];
    memset(rec, 0x5A, sizeof(rec));
    EXPECT_FALSE(QNV_ReadRec148(ctx, 0xFFFFFFFF, rec)) << "sized reads need bytes";
    EXPECT_EQ(rec[0], 0x5A);
    QNVENTRY e;
    EXPECT_FALSE(QNV_ReadEntry(ctx, 0, &e)) << "offset 0 is no entry";
}

INSTANTIATE_TEST_SUITE_P(BothPaths, Reader, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "FromFile" : "Buffered"; });

TEST(NumberParsers, ReadDigitsAndSaturate) {
    // The parsers differ on sign and leading text: QNV_ParseNumber skips to the first digit and
    // drops a minus, so "Msg_204" gives 204 and "-12ab" gives 12, while ParseSignedDecimal gives 0
    // and -12. Both stop at the first non-digit after the number, bytes above 0x7F included. The
    // split literal keeps the 5 out of the hex escape before it.
    struct { const char* text; LONG number; LONG decimal; } cases[] = {
        {"-12ab", 12, -12},
        {"  -12ab", 12, -12},
        {"abc", 0, 0},
        {"Msg_204", 204, 0},
        {"+42", 42, 42},
        {"   7 8", 7, 7},
        {"99999999999999", 0x7FFFFFFF, 0x7FFFFFFF},
        {"-99999999999999", 0x7FFFFFFF, (LONG)0x80000000},
        {"2147483648", 0x7FFFFFFF, 0x7FFFFFFF},
        {"-2147483648", 0x7FFFFFFF, (LONG)0x80000000},
        {"12\xC3\xA9" "5", 12, 12},
        {"", 0, 0},
    };
    for (auto& c : cases) {
        EXPECT_EQ(QNV_ParseNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(ParseSignedDecimal(c.text), c.decimal) << '"' << c.text << '"';
    }
    EXPECT_EQ(QNV_ParseNumber(nullptr), 0);
    EXPECT_EQ(ParseSignedDecimal(nullptr), 0);
}

TEST(ReaderOpen, MissingFileGivesNoContext) {
    // Both failures return null rather than a context in an error state, so there is nothing to
    // close.
    EXPECT_EQ(QNV_Open(L"Z:\\nonexistent\\WUDX4QED.QNV"), nullptr);
    EXPECT_EQ(QNV_Open(nullptr), nullptr);
}

}  // namespace
