// The pieces behind the font dialog and the version texts, driven
// directly: the font-name list, the default substitution table copied into
// a devmode, and the version list of a display table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pages/common/fontnamelist.h"
#include "pages/common/versioninfo.h"
#include "pages/quality/quality.h"

namespace {

TEST(FontNameList, KeepsEachNameOnceInOrderAndCutsLongNames) {
    FontNameList* list = new FontNameList;
    LOGFONTW lf = {};
    lf.lfHeight = 12;
    // Eighty characters are more than a node keeps. The name is cut to its first 64.
    std::wstring longName(80, L'N');
    list->FontNameListAdd(L"DejaVu Sans", &lf);
    list->FontNameListAdd(L"DejaVu Serif", &lf);
    list->FontNameListAdd(L"DejaVu Sans", &lf);
    list->FontNameListAdd(L"dejavu sans", &lf);     // names compare exactly
    list->FontNameListAdd(longName.c_str(), &lf);
    std::vector<std::wstring> names;
    for (const FONTNAMENODE* p = list->Head(); p; p = p->pNext) {
        names.push_back(p->szName);
        EXPECT_EQ(p->lf.lfHeight, 12);
    }
    // Five additions leave four names: the second "DejaVu Sans" is dropped, while the lower-case
    // spelling counts as a name of its own.
    EXPECT_EQ(names, (std::vector<std::wstring>{L"DejaVu Sans", L"DejaVu Serif", L"dejavu sans",
                                                 longName.substr(0, 64)}));
    delete list;   // the heap list frees its nodes with it
}

TEST(SubFontTable, DefaultCopiesWholeEntriesAndNoMoreThanTheTableHolds) {
    struct Case {
        WORD count;
        WORD expected;
    } cases[] = {{3, 3}, {27, 27}, {40, 27}, {0xFFFF, 27}};
    // The table holds 27 entries. Counts up to that are kept, and 40 and 0xFFFF are both cut to
    // 27.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        OEMDEV* from = (OEMDEV*)calloc(1, sizeof(OEMDEV));
        OEMDEV* to = (OEMDEV*)calloc(1, sizeof(OEMDEV));
        for (int i = 0; i < 27; i++) {
            // With all 32 bytes filled, the copy has to write the terminator itself. It goes into
            // byte 31, which is why the lengths checked below are 31.
            memset(from->SubTTFontName[i], 'A' + i % 26, 32);   // full slots, no terminator
            memset(from->SubPrnFontName[i], 'a' + i % 26, 32);
            from->bySubPrnFontIndex[i] = (BYTE)(i + 1);
            from->SubTTFontNameNumber[i] = 1000 + i;
        }
        // The target starts out dirty, so entries past the count must be cleared and not just
        // skipped. With a count of 3, entries 3 to 26 have to read as empty.
        memset(to->SubTTFontName, 'z', sizeof(to->SubTTFontName));
        from->SubFontEntryNum = c.count;
        CopySubFontTable(to, from);
        EXPECT_EQ(to->SubFontEntryNum, c.expected);
        for (int i = 0; i < 27; i++) {
            bool used = i < c.expected;
            EXPECT_EQ(to->SubTTFontName[i][31], 0) << i;
            EXPECT_EQ(strlen(to->SubTTFontName[i]), used ? 31u : 0u) << i;
            EXPECT_EQ(strlen(to->SubPrnFontName[i]), used ? 31u : 0u) << i;
            EXPECT_EQ(to->bySubPrnFontIndex[i], used ? i + 1 : 0) << i;
            EXPECT_EQ(to->SubTTFontNameNumber[i], used ? 1000 + i : 0) << i;
        }
        free(from);
        free(to);
    }
}

TEST(VersionList, HasALineForEachRowOfTheTable) {
    // Each table has one more record than it has rows. The zeroed last record marks the end.
    DISPSTRREC full[4] = {};
    DISPSTRREC noSub[3] = {};
    const struct { const char* key; const wchar_t* text; } rows[] = {
        {"Version_Core", L"Core"}, {"Version_Sub", L"Sub version"}, {"Version_QNV", L"Files"}};
    for (int i = 0, j = 0; i < 3; i++) {
        strcpy(full[i].szKey, rows[i].key);
        lstrcpyW(full[i].szText, rows[i].text);
        // The second table leaves out the sub version row, so j falls one behind i and the rows
        // stay without a gap.
        if (i == 1) continue;
        noSub[j] = full[i];
        j++;
    }
    WCHAR out[290];
    int tab = BuildVersionList(full, out, 290);
    // "Sub version" is the longest label with 11 characters, so the tab stop is 4 * 11 + 4 = 48.
    EXPECT_EQ(tab, 4 * 11 + 4) << "the longest label sets the tab stop";
    std::wstring text = out;
    EXPECT_EQ(text.find(L"Core\t: 2.03.20\r\nSub version\t: 1.0.0\r\nFiles\t: "), 0u) << out;
    BuildVersionList(noSub, out, 290);
    text = out;
    EXPECT_EQ(text.find(L"Core\t: 2.03.20\r\nFiles\t: "), 0u) << out;
    EXPECT_EQ(text.find(L"\r\n\r\n"), std::wstring::npos);
    // A short buffer holds what fits, terminated.
    WCHAR small[12];
    BuildVersionList(full, small, 12);
    // Twelve characters of room hold 11 and the terminator: "Core", the tab, the colon, the blank
    // and "2.03".
    EXPECT_EQ(std::wstring(small), L"Core\t: 2.03");
}

}  // namespace
