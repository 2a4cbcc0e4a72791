// The private devmode as "name = value" lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devmode/defdevmode.h"
#include "core/devmode/devmode.h"

namespace {

// The dump hands over one line at a time together with the caller's pointer. The lambda captures
// nothing, so that pointer is how it reaches the vector, and each line is copied into a string of
// its own.
std::vector<std::string> Dump(const OEMDEV& d) {
    std::vector<std::string> lines;
    EXPECT_TRUE(DumpOEMDev(&d, [](const char* line, void* p) { ((std::vector<std::string>*)p)->push_back(line); },
                           &lines));
    return lines;
}

// The index of the line, or -1.
int Find(const std::vector<std::string>& lines, const std::string& line) {
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i] == line) return (int)i;
    return -1;
}

TEST(DevmodeDump, EveryFieldByItsNameInLayoutOrder) {
    ResetDefaultOEMDev();
    std::vector<std::string> lines = Dump(g_DefaultOEMDev);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "dwSize = 7936");
    EXPECT_EQ(lines.back(), "byUnused7904 = " + [] {
        std::string s;
        for (int i = 0; i < 32; i++) s += i ? " 00" : "00";
        return s;
    }());
    // A sample of lines and not the full list; other lines may stand between them. The signature
    // appears as a decimal number: the bytes of SPLX read as a little-endian DWORD are 0x584C5053,
    // or 1481396307.
    const char* inOrder[] = {
        "dwSignature = 1481396307",
        "szModelID = \"ZQ8170\"",
        "hPrinter = 0",
        "byUnused56 = 00 00 00 00 00 00 00 00",
        "nOrientation = 1",
        "sizPaper.cx = 2100",
        "rcMargin.bottom = 43",
        "sizInUserDefPaperIN.cx = 827",
        "PTInfoAuto.nPaperType2 = 256",
        "PTInfoEach[0].szKey = \"\"",
        "PTInfoEach[9].nPaperPrePunched = 0",
        "nCopies = 1",
        "bySecPassword = (empty)",
        "CoverPrinter.nSeparatorTray = 32767",
        "WmkInfo.wSize = 72",
        "WmkInfo.ptWmkPos.x = 0",
        "DateTimePageNo.nPN_PrintNumPos = 1",
        "DPE_DateTime.wTimeFormat = 1",
        "nFormListPos = -1",
        "ColorAdjustMFP.EachText.Balance.nCyan = 0",
        "ColorAdjustMFP.EachEtc.nScreenSmooth = 1",
        "CharRGBSc.szProfileName = \"sRGB\"",
        "SubTTFontName[0] = \"Arial\"",
        "SubTTFontName[5] = \"\\x82l\\x82r \\x83S\\x83V\\x83b\\x83N\"",
        "bySubPrnFontIndex[0] = 5",
        "SubFontEntryNum = 9",
        "SubTTFontNameNumber[0] = 489",
        "MSFields[9].byFieldValue = (empty)",
        "byUnused7838 = 128",
        "szEasySetName = \"\"",
    };
    int last = -1;
    for (const char* want : inOrder) {
        int at = Find(lines, want);
        // Find returns -1 for an absent line, which can never exceed last, so one check covers
        // both a wrong name and a wrong order.
        EXPECT_GT(at, last) << want;
        // last moves on only for lines that were found, so one absent line does not disturb the
        // order checks after it.
        if (at >= 0) last = at;
    }
}

TEST(DevmodeDump, TextsAreEscapedAndBoundedByTheirFieldsAndCredentialsAreNotShown) {
    OEMDEV d;
    ZeroMemory(&d, sizeof(d));
    lstrcpyW(d.szJobName, L"Q\"4\\ \x00E9t\x00E9");
    memset(d.szModelID, 'M', sizeof(d.szModelID));   // no terminator in the field
    d.szPDLName[0] = '\t';
    lstrcpyA(d.szInitDeptPassword, "1234");
    // The first byte stays zero and only a later one is set, so the whole field has to be scanned
    // to report it as set.
    d.bySecPassword[72] = 0x5A;
    d.MSFields[3].byFieldValue[0] = 0x17;
    d.nMonoDensity = -3;
    // All bits set must print as 4294967295 here, while the -1 in the next field keeps its sign.
    d.dwMSRevision = 0xFFFFFFFF;
    d.bPPTRmvWhiteBkg = -1;
    std::vector<std::string> lines = Dump(d);
    const char* expected[] = {
        "szJobName = \"Q\\\"4\\\\ \\u00E9t\\u00E9\"",
        "szModelID = \"MMMMMMMMMMMMMMMM\"",
        "szPDLName = \"\\x09\"",
        "szInitDeptPassword = (set)",
        "bySecPassword = (set)",
        "MSFields[3].byFieldValue = (set)",
        "MSFields[4].byFieldValue = (empty)",
        "nMonoDensity = -3",
        "dwMSRevision = 4294967295",
        "bPPTRmvWhiteBkg = -1",
    };
    for (const char* want : expected) EXPECT_GE(Find(lines, want), 0) << want;
    // Searches all lines and not just the password's own, so the text cannot slip out under
    // another name.
    for (const std::string& l : lines) EXPECT_EQ(l.find("1234"), std::string::npos) << l;

    EXPECT_FALSE(DumpOEMDev(NULL, [](const char*, void*) {}, NULL));
    EXPECT_FALSE(DumpOEMDev(&d, NULL, NULL));
}

}  // namespace
