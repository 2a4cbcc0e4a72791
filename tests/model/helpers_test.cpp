// Small services of the model description used by the device pages.
#include <gtest/gtest.h>

#include "tests/model/model_fixture.h"

namespace {

#pragma pack(push, 1)
struct ListRow {
    OPTTBLREC row;
    OPTTBLREC* pChoices;
};
#pragma pack(pop)

TEST(IsDevOptionSelectedInList, SelectionEntryOfTheNamedRow) {
    OPTTBLREC auth[] = {{{144, "DevUserAuthentic_Dis", 0}}, {{144, "DevUserAuthentic_Engin", 1}}, {{144}}};
    OPTTBLREC track[] = {{{144, "DevAccountTrack_Dis", 0}}, {{144, "DevAccountTrack_Ena", 1}}, {{144}}};
    ListRow list[] = {
        {{{148, "DevUserAuthentication", 0}}, auth},
        {{{148, "DevAccountTrack", 1}}, track},
        {{{148}}, NULL},
    };
    DEVOPTION dev = {};
    dev.Option[0] = 1;
    dev.Option[1] = 0;
    struct Case { const char* feature; const char* option; BOOL expected; } cases[] = {
        {"DevUserAuthentication", "DevUserAuthentic_Engin", TRUE},
        {"DevUserAuthentication", "DevUserAuthentic_Dis", FALSE},
        {"DevAccountTrack", "DevAccountTrack_Dis", TRUE},
        {"devaccounttrack", "DevAccountTrack_Dis", FALSE},  // names compare with case
        {"Missing", "DevAccountTrack_Dis", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDevOptionSelectedInList(&dev, list, c.feature, c.option), c.expected)
            << c.feature << " / " << c.option;
    EXPECT_FALSE(IsDevOptionSelectedInList(&dev, NULL, "DevAccountTrack", "DevAccountTrack_Dis"));
}

TEST(IsDevOptionSelectedInList, RowsPastTheSelectionArrayHaveNoSelection) {
    OPTTBLREC choices[] = {{{144, "On", 0}}, {{144}}};
    static ListRow list[DEVOPTION_MAX_OPTIONS + 2] = {};
    for (int i = 0; i <= DEVOPTION_MAX_OPTIONS; i++) {
        list[i].row.hdr.dwSize = 148;
        wsprintfA(list[i].row.hdr.szKeyword, "Feature%d", i);
        list[i].pChoices = choices;
    }
    DEVOPTION dev = {};
    EXPECT_TRUE(IsDevOptionSelectedInList(&dev, list, "Feature63", "On"));
    EXPECT_FALSE(IsDevOptionSelectedInList(&dev, list, "Feature64", "On"));
}

TEST(ConvAnsiToUtf8, ConvertsOrReportsFailure) {
    char out[16];
    memset(out, 'q', sizeof(out));
    EXPECT_TRUE(ConvAnsiToUtf8("", 1, out, sizeof(out)));
    EXPECT_EQ(out[0], 'q') << "an empty text leaves the output as it was";
    EXPECT_TRUE(ConvAnsiToUtf8("Tray 1", 16, out, sizeof(out)));
    EXPECT_STREQ(out, "Tray 1");
    const char ansi[] = "caf\xe9";   // e acute in the Western code page
    if (GetACP() == 1252) {
        EXPECT_TRUE(ConvAnsiToUtf8(ansi, sizeof(ansi), out, sizeof(out)));
        EXPECT_STREQ(out, "caf\xc3\xa9");
    }
    EXPECT_FALSE(ConvAnsiToUtf8("too long for five", 18, out, 5));
    EXPECT_STREQ(out, "") << "a failed conversion leaves an empty output";
    EXPECT_FALSE(ConvAnsiToUtf8(NULL, 4, out, sizeof(out)));
    EXPECT_FALSE(ConvAnsiToUtf8("x", 2, NULL, 4));
    EXPECT_FALSE(ConvAnsiToUtf8("x", 2, out, 0));
    memset(out, 'q', sizeof(out));
    EXPECT_FALSE(ConvAnsiToUtf8("Tray 1", 7, out, 1)) << "no room for any byte";
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 'q') << "nothing is written past the output";
}

}  // namespace
