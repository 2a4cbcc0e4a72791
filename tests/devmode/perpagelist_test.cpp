// Per-page lists: defaults of a new list, deep copies and their release.
#include <gtest/gtest.h>

#include "core/model/opttables.h"
#include "core/devmode/perpagelist.h"

namespace {

// Sets the display text of PerPageSetting row n (value n + 1) for one test.
struct RowText {
    // The whole record is kept, not just its text, so the destructor can put the shared table row
    // back with one assignment.
    OPTTBLREC saved;
    int n;
    RowText(int row, const WCHAR* text) : saved(g_OptPerPageSetting[row]), n(row) {
        // lstrcpynW cuts the text to the row's array and ends it with a null, so a long text
        // cannot run into the next member.
        lstrcpynW(g_OptPerPageSetting[row].szText, text, ARRAYSIZE(g_OptPerPageSetting[row].szText));
    }
    ~RowText() { g_OptPerPageSetting[n] = saved; }
};

bool SameTabPaper(const TabPaper& a, const TabPaper& b) { return memcmp(&a, &b, sizeof(a)) == 0; }

TEST(PerPageLists, ANewListTakesItsRowNameAndTheDefaultTabPaper) {
    RowText short3(2, L"Chapters");
    // Row 4 belongs to list number 5. Its 20 characters outgrow the 16 that a list name keeps, so
    // the expected name ends before the "!!!" and the last "s".
    RowText long5(4, L"Twenty characters!!!");
    struct Case {
        const char* what;
        DWORD listNo;
        const WCHAR* name;
    } cases[] = {
        {"a short text", 3, L"Chapters"},
        {"a text of 20 characters is cut to 16", 5, L"Twenty character"},
        {"list number 0 names no row", 0, L""},
        {"list number 11 names no row", 11, L""},
    };
    for (const Case& c : cases) {
        INTERSHEETLIST list;
        // The zeroed name is what lets the defaults in: a list that already has a name is refused
        // with 0, as the next test shows.
        ZeroMemory(&list, sizeof(list));
        list.dwEntryCount = 4;   // not touched
        EXPECT_EQ(GetPerPageListDefault(&list, c.listNo), 1) << c.what;
        EXPECT_STREQ(list.szListName, c.name) << c.what;
        EXPECT_TRUE(SameTabPaper(list.TabPaper, g_DefaultTabPaper)) << c.what;
        EXPECT_EQ(list.dwEntryCount, 4u) << c.what;
    }
    EXPECT_EQ(g_DefaultTabPaper.nPaperSize, 9);
    EXPECT_EQ(g_DefaultTabPaper.ofsHorzTab, 1860);
    EXPECT_EQ(g_DefaultTabPaper.nGap, 10);
}

TEST(PerPageLists, ANamedListIsLeftAsItWas) {
    // Row 0 gets a text so that list number 1 has a name to offer; the 0 returned below then comes
    // from the name already in the list.
    RowText row(0, L"First");
    INTERSHEETLIST list;
    ZeroMemory(&list, sizeof(list));
    lstrcpyW(list.szListName, L"Mine");
    list.TabPaper.nPaperSize = 1;
    EXPECT_EQ(GetPerPageListDefault(&list, 1), 0);
    EXPECT_STREQ(list.szListName, L"Mine");
    EXPECT_EQ(list.TabPaper.nPaperSize, 1);
    EXPECT_EQ(GetPerPageListDefault(NULL, 1), 0);
}

TEST(PerPageLists, ACopyHasItsOwnEqualEntries) {
    PERPAGEENTRY entries[3];
    for (int i = 0; i < 3; i++) {
        // Entries are filled with 0x11, 0x22 and 0x33, so a copy that repeated or swapped entries
        // would fail the memcmp below.
        memset(&entries[i], 0x11 * (i + 1), sizeof(entries[i]));
        entries[i].szPageNumber[32] = 0;
    }
    INTERSHEETLIST list;
    ZeroMemory(&list, sizeof(list));
    lstrcpyW(list.szListName, L"Three");
    list.dwEntryCount = 3;
    // The source entries live on the stack, so only the copies may go to FreeInterSheetList.
    list.pEntries = entries;
    list.TabPaper = g_DefaultTabPaper;
    INTERSHEETLIST* copy = CopyInterSheetList(&list);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &list);
    EXPECT_STREQ(copy->szListName, L"Three");
    EXPECT_EQ(copy->dwEntryCount, 3u);
    ASSERT_NE(copy->pEntries, nullptr);
    EXPECT_NE(copy->pEntries, entries);
    EXPECT_EQ(memcmp(copy->pEntries, entries, 3 * PERPAGEENTRY_SIZE), 0);
    // GlobalSize works only on a global memory block, so this pins both the allocator of the
    // entries and their exact size.
    EXPECT_EQ(GlobalSize(copy->pEntries), (SIZE_T)3 * PERPAGEENTRY_SIZE);
    EXPECT_TRUE(SameTabPaper(copy->TabPaper, list.TabPaper));
    FreeInterSheetList(copy);

    list.dwEntryCount = 0;
    list.pEntries = NULL;
    copy = CopyInterSheetList(&list);
    ASSERT_NE(copy, nullptr) << "a list without entries";
    EXPECT_EQ(copy->pEntries, nullptr);
    FreeInterSheetList(copy);
    FreeInterSheetList(NULL);
}

TEST(PerPageLists, EntriesThatCannotBeCopiedGiveNoCopy) {
    PERPAGEENTRY one;
    ZeroMemory(&one, sizeof(one));
    struct Case {
        const char* what;
        DWORD count;
        PERPAGEENTRY* entries;
    } cases[] = {
        {"entries counted but no entry array", 2, NULL},
        // 7,482,522 x 574 wraps to 332 bytes in 32 bits.
        {"a count whose size wraps", 7482522, &one},
        {"a count beyond what memory can hold", 0xFFFFFFFF, &one},
    };
    for (const Case& c : cases) {
        INTERSHEETLIST list;
        ZeroMemory(&list, sizeof(list));
        list.dwEntryCount = c.count;
        list.pEntries = c.entries;
        // Only one entry lies behind the pointer, so a count has to be refused before anything is
        // copied. The wrapped 332 bytes would not even hold one entry of 574.
        EXPECT_EQ(CopyInterSheetList(&list), nullptr) << c.what;
    }
    EXPECT_EQ(CopyInterSheetList(NULL), nullptr);
}

}  // namespace
