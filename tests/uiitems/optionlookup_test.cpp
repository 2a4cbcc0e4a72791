// Option lookups over an item's list and their special results.
#include <gtest/gtest.h>

#include "core/core.h"
#include "core/devmode/defdevmode.h"

namespace {

TEST(OptionLookup, IndicesAndValuesWithTheirSpecialResults) {
    // Three rows are filled; the fourth stays zero and ends the list.
    OPTTBLREC rows[4] = {};
    const char* keys[] = {"Staple_Off", "Staple_1", "Staple_2"};
    for (int i = 0; i < 3; i++) {
        rows[i].hdr.dwSize = sizeof(OPTTBLREC);
        lstrcpyA(rows[i].hdr.szKeyword, keys[i]);
        // Values start at 10 so that an index can never pass for a value.
        rows[i].hdr.dwValue = 10 + i;
    }
    UIITEM combo = {};
    combo.dwCtlType = UICTL_COMBO;
    combo.pOptionList = rows;
    UIITEM edit = {};
    edit.dwCtlType = UICTL_EDIT;
    UIITEM nolist = {};
    nolist.dwCtlType = UICTL_COMBO;
    WORD savedPaper = g_DefaultOEMDev.nPaperSize;
    // A known default paper makes the special index visible: 65519 must turn into this 9.
    g_DefaultOEMDev.nPaperSize = 9;

    struct Case { const char* name; const UIITEM* item; const wchar_t* key; DWORD index; DWORD value; } cases[] = {
        {"first row", &combo, L"Staple_Off", 0, 10},
        {"case-blind", &combo, L"staple_2", 2, 12},
        {"no such row", &combo, L"Staple_9", 65535, 65534},
        {"empty keyword", &combo, L"", 65533, 65532},
        {"null keyword", &combo, NULL, 65533, 65532},
        {"default paper", &combo, L"DefaultPaper", 65519, 9},
        {"no list", &nolist, L"Staple_1", 65535, 65534},
        {"edit field number", &edit, L"250", 250, 250},
        {"edit field tenths", &edit, L"2.5", 25, 25},
        {"edit field negative", &edit, L"-5", (DWORD)-5, (DWORD)-5},
        {"edit field empty", &edit, L"", 65533, 65533},
    };
    // The index found is fed straight into the value lookup, so the special results are tested as
    // a chain: 65535 (no row) gives 65534, and 65533 (no keyword) gives 65532. An edit field has
    // no list; its index is the number itself, with "2.5" taken in tenths as 25.
    for (const Case& c : cases) {
        DWORD idx = GetOptionIndex(c.key, c.item);
        EXPECT_EQ(idx, c.index) << c.name;
        EXPECT_EQ(GetOptionValue(c.item, idx), c.value) << c.name;
    }
    EXPECT_EQ(GetOptionValue(&combo, 3), 65534u) << "past the end row";
    EXPECT_EQ(GetOptionValue(&combo, 1000), 65534u) << "far past the end row";
    EXPECT_EQ(GetOptionIndex(L"Staple_1", NULL), 65535u);
    EXPECT_EQ(GetOptionValue(NULL, 0), 65534u);
    // The default devmode is shared by the whole process, so the saved paper is put back.
    g_DefaultOEMDev.nPaperSize = savedPaper;
}

}  // namespace
