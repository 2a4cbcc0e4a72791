// The private devmode section "OEMDEV": round trip, golden text, recall
// flags, and outside texts that must not harm the devmode they are read over.
#include "tests/settings/settingstext_fixture.h"

#include <cstring>

using namespace stx;

namespace {

const RECALLFLAGS kAll = {1, 1, 1, 1, 1, 1, 1, 1};

std::wstring WriteSection(OEMDEV* d) {
    Doc doc(NewSettingDoc());
    EXPECT_TRUE(WriteOEMDevSection(doc.get(), d));
    return Emit(doc.get());
}

// Reads "[OEMDEV]" with the given lines over a copy of the filled devmode.
struct ReadOver {
    OEMDEV before, after;
    BOOL ok;
    ReadOver(const std::wstring& lines, const RECALLFLAGS& flags = kAll) {
        FillOEMDev(&before);
        after = before;
        Doc doc = Parse(L"[OEMDEV]\r\n" + lines);
        ok = ReadOEMDevSection(doc.get(), &after, &flags);
    }
    bool Unchanged() const { return memcmp(&before, &after, sizeof(OEMDEV)) == 0; }
};

TEST(OEMDevSection, RoundTripOverAZeroedBlockIsByteForByte) {
    OEMDEV filled, back;
    FillOEMDev(&filled);
    std::wstring text = WriteSection(&filled);
    Doc doc = Parse(text);
    ZeroMemory(&back, sizeof(back));
    back.dwSize = filled.dwSize;
    back.dwSignature = filled.dwSignature;
    back.dwVersion = filled.dwVersion;
    ASSERT_TRUE(ReadOEMDevSection(doc.get(), &back, &kAll));
    for (size_t i = 0; i < sizeof(OEMDEV); i++)
        ASSERT_EQ(((BYTE*)&filled)[i], ((BYTE*)&back)[i]) << "devmode byte " << i << " differs after the round trip";
}

TEST(OEMDevSection, WrittenTextMatchesTheGoldenFile) {
    OEMDEV filled;
    FillOEMDev(&filled);
    ExpectGolden(WriteSection(&filled), "oemdev_section.txt");
}

TEST(OEMDevSection, KeysInTableOrderWithIndexedKeys) {
    OEMDEV filled;
    FillOEMDev(&filled);
    std::vector<std::string> lines = Lines(Utf8(WriteSection(&filled)));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[OEMDEV]");
    EXPECT_EQ(lines[1].substr(0, 13), "bPassthruOff=");
    EXPECT_EQ(lines[2].substr(0, 13), "nOrientation=");
    // 1 header, then every key: the PTInfoEach block index by index.
    auto at = [&](const char* key) {
        for (size_t i = 0; i < lines.size(); i++)
            if (lines[i].rfind(std::string(key) + "=", 0) == 0) return (int)i;
        return -1;
    };
    EXPECT_EQ(at("PTInfoEach[0].nPaperPrePunched") + 1, at("PTInfoEach[1].szKey"));
    EXPECT_EQ(at("SubTTFontName[26]") + 1, at("bySubPrnFontIndex[0]"));
    EXPECT_EQ(at("bMusenToji"), at("nFoldingMode") + 1);
    EXPECT_EQ(lines.back().substr(0, 18), "sizServerPaper.cy=");
}

TEST(OEMDevSection, ThirtyTwoBitFieldsAreWrittenSignedAndReadEitherWay) {
    OEMDEV d;
    FillOEMDev(&d);
    d.dwHFE_StartNumber = 0xFFFFFFFFu;
    std::wstring text = WriteSection(&d);
    EXPECT_NE(text.find(L"dwHFE_StartNumber=-1\r\n"), std::wstring::npos);
    ReadOver unsignedForm(L"dwHFE_StartNumber=4294967295\r\n");
    EXPECT_TRUE(unsignedForm.ok);
    EXPECT_EQ(unsignedForm.after.dwHFE_StartNumber, 0xFFFFFFFFu);
}

TEST(OEMDevSection, RecallFlagsGateTheirGroupsOnly) {
    OEMDEV src, dst;
    FillOEMDev(&src);
    Doc doc = Parse(WriteSection(&src));
    ZeroMemory(&dst, sizeof(dst));
    RECALLFLAGS none = {0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(ReadOEMDevSection(doc.get(), &dst, &none));
    EXPECT_EQ(dst.nOrientation, 0) << "paper keys are not read without flag 0";
    EXPECT_EQ(dst.nPaperSize, 0);
    EXPECT_EQ(dst.rcMargin.bottom, 0);
    EXPECT_EQ(dst.nCopies, 0) << "copies are not read without flag 1";
    EXPECT_EQ(dst.PTInfoAuto.nValue, 0) << "paper types are not read without flag 2";
    EXPECT_EQ(dst.PTInfoEach[9].szKey[0], 0);
    EXPECT_EQ(dst.nMediaType, src.nMediaType) << "the always-read keys are read";
    EXPECT_EQ(dst.sizInUserDefPaperIN.cy, src.sizInUserDefPaperIN.cy);
    EXPECT_EQ(dst.nScale, src.nScale);
    EXPECT_EQ(dst.sizServerPaper.cy, src.sizServerPaper.cy);
}

TEST(OEMDevSection, OutputSizeThatFollowsThePaperIsTakenFromIt) {
    ReadOver r(L"nOutPaperSize=356\r\nsizPaper.cx=2100\r\nsizPaper.cy=2970\r\nsizOutPaper.cx=1\r\nsizOutPaper.cy=2\r\n");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.after.sizOutPaper.cx, 2100);
    EXPECT_EQ(r.after.sizOutPaper.cy, 2970);
}

// Outside texts: every case reads over the printer's current devmode (the
// filled one); what the text does not carry soundly stays as it was.
struct BadCase {
    const wchar_t* name;
    const wchar_t* lines;
    bool ok;                  // expected result
    size_t offset, size;      // the field that may change, or size 0
};

TEST(OEMDevSection, OutsideTextsNeverHarmTheDevmode) {
    const BadCase cases[] = {
        {L"section missing", L"", true, 0, 0},
        {L"a missing key keeps the field", L"bCollate=1\r\n", true, 600, 1},
        {L"u8 out of range", L"bCollate=300\r\n", true, 0, 0},
        {L"negative for an unsigned field", L"nCopies=-1\r\n", true, 0, 0},
        {L"i16 out of range", L"nPaperSize=40000\r\n", true, 0, 0},
        {L"number beyond 32 bits", L"bPassthruOff=99999999999\r\n", true, 0, 0},
        {L"orientation outside its options", L"nOrientation=7\r\n", true, 0, 0},
        {L"angle outside -180..180", L"WmkInfo.nAngle=999\r\n", true, 0, 0},
        {L"font entry count above 27", L"SubFontEntryNum=28\r\n", true, 0, 0},
        {L"colour mode outside its options", L"nColorMode=3\r\n", true, 0, 0},
        {L"8-bit text longer than its field", L"szTDSectionName=\"1234567890123\"\r\n", false, 0, 0},
        {L"empty value keeps the field", L"nScale=\r\n", true, 0, 0},
    };
    for (const BadCase& c : cases) {
        ReadOver r(c.lines);
        EXPECT_EQ(r.ok != FALSE, c.ok) << "case: " << (const char*)Utf8(c.name).c_str();
        OEMDEV expect = r.before;
        if (c.size) CopyMemory((BYTE*)&expect + c.offset, (BYTE*)&r.after + c.offset, c.size);
        EXPECT_EQ(memcmp(&expect, &r.after, sizeof(OEMDEV)), 0) << "case: " << Utf8(c.name);
    }
}

TEST(OEMDevSection, ValuesWithinRangeAreTakenAndTheFirstOfTwoKeysWins) {
    ReadOver r(L"bCollate=1\r\nbCollate=0\r\nnColorMode=2\r\nWmkInfo.nAngle=-180\r\nSubFontEntryNum=27\r\n");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.after.bCollate, 1);
    EXPECT_EQ(r.after.nColorMode, 2);
    EXPECT_EQ(r.after.WmkInfo.nAngle, -180);
    EXPECT_EQ(r.after.SubFontEntryNum, 27);
}

TEST(OEMDevSection, LongUtf16TextIsCutToItsField) {
    ReadOver r(L"WmkInfo.szWmkTitle=\"0123456789012345678901234567890123456789\"\r\n");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(std::wstring(r.after.WmkInfo.szWmkTitle), L"0123456789012345678901234567890");
}

TEST(OEMDevSection, InvalidArgumentsFailWithTheirError) {
    OEMDEV d;
    Doc doc(NewSettingDoc());
    SetLastError(0);
    EXPECT_FALSE(WriteOEMDevSection(NULL, &d));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(ReadOEMDevSection(doc.get(), &d, NULL));
    EXPECT_FALSE(ReadOEMDevSection(doc.get(), NULL, &kAll));
}

}  // namespace

namespace {

// The round trips above only prove something where the filled devmode
// differs from what a reader would find anyway: the model's default job.
TEST(OEMDevSection, FilledDevmodeDiffersFromTheModelDefaultInEveryKey) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::LoadedLibrary lib(folder);
    auto getDefault = lib.Get<BOOL(WINAPI*)(void*, DWORD)>("Diag_GetDefaultOEMDev");
    ASSERT_TRUE(getDefault);
    OEMDEV def, filled;
    ASSERT_TRUE(getDefault(&def, sizeof(def)));
    FillOEMDev(&filled);
    DWORD nRows;
    const OEMDEVKEY* t = GetOEMDevKeyTable(&nRows);
    for (DWORD i = 0; i < nRows;) {
        DWORD block = t[i].byRepeat ? t[i].byBlock : 1, rep = t[i].byRepeat ? t[i].byRepeat : 1;
        for (DWORD n = 0; n < rep; n++) {
            for (DWORD j = 0; j < block; j++) {
                const OEMDEVKEY& r = t[i + j];
                size_t cb = r.byForm == ODF_A ? r.wLen
                            : r.byForm == ODF_W ? r.wLen * 2u
                            : r.byForm == ODF_32 ? 4u
                            : (r.byForm == ODF_U16 || r.byForm == ODF_I16) ? 2u
                                                                           : 1u;
                size_t at = r.wOffset + n * t[i].wStride;
                EXPECT_NE(memcmp((BYTE*)&def + at, (BYTE*)&filled + at, cb), 0)
                    << Utf8(r.pszKey) << " index " << n << " holds its default value";
            }
        }
        i += block;
    }
}

}  // namespace

namespace {

// A text field filled to its last byte, with no terminator, is written as
// much of it as a read gives back, so the section reads again.
TEST(OEMDevSection, FieldsFilledToTheirEndReadBackCut) {
    OEMDEV full, back;
    FillOEMDev(&full);
    memset(full.szChapterPage, 'p', sizeof(full.szChapterPage));
    for (WCHAR& c : full.SimProfile.szProfileName) c = L'q';
    std::wstring text = WriteSection(&full);
    EXPECT_NE(text.find(L"szChapterPage=\"" + std::wstring(sizeof(full.szChapterPage) - 1, L'p') + L"\"\r\n"),
              std::wstring::npos);
    back = full;
    Doc doc = Parse(text);
    ASSERT_TRUE(ReadOEMDevSection(doc.get(), &back, &kAll)) << "the written section reads again";
    EXPECT_EQ(std::string(back.szChapterPage), std::string(sizeof(full.szChapterPage) - 1, 'p'));
    EXPECT_EQ(std::wstring(back.SimProfile.szProfileName),
              std::wstring(ARRAYSIZE(full.SimProfile.szProfileName) - 1, L'q'));
}

}  // namespace
