// The ZQ8170 rules between settings: what a change is refused for, what
// follows a change after a question, and that a start from a devmode
// that holds both sides of a rule ends in a state the rules accept.
#include <gtest/gtest.h>

#include "tests/support/cstfixture.h"
#include "tests/support/attachedsuite.h"

namespace {

using Rules = rig::AttachedSuite;

using cstfix::OptionValue;

// Stapling with the centre tray: the tray follows the stapling, and the
// stapling stays as it was.
TEST_F(Rules, StaplingMovesTheTrayAndKeepsTheStaples) {
    cstfix::Fixture f;
    f.Set(L"OutputTray", L"OutTrayCenter");
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    EXPECT_EQ(f.Init(), CST_ACCEPTED);
    EXPECT_EQ(f.Get(L"Staple_op"), OptionValue(L"Staple_op", L"TwoStaplesLeft")) << "stapling is kept";
    EXPECT_EQ(f.Get(L"OutputTray"), OptionValue(L"OutputTray", L"OutTrayFinisher"));
    // A second start changes nothing more.
    OEMDEV once = *f.sheet.dev;
    EXPECT_EQ(f.Init(), CST_ACCEPTED);
    EXPECT_EQ(memcmp(&once, f.sheet.dev, sizeof(OEMDEV)), 0);
    // Choosing the centre tray while stapling is refused with its reason.
    EXPECT_EQ(f.Change(110, L"OutputTray", L"OutTrayCenter"), CST_CONFLICT);
    EXPECT_NE(f.boxes.text.find(L"The centre tray cannot take stapled or punched sets"), std::wstring::npos)
        << f.boxes.text;
}

// The page whose control a feature is.
DWORD PageOf(const wchar_t* feature) {
    std::wstring f = feature;
    if (f == L"PaperSize" || f == L"MediaType") return 100;
    if (f == L"DoubleSides" || f == L"Nup" || f == L"Nup_op") return 101;
    return 110;
}

// Each change below is refused with the conflict box and its reason, and
// leaves the devmode as it was.
TEST_F(Rules, RefusedChangesNameTheirReason) {
    struct Setting { const wchar_t* feature; const wchar_t* option; };
    struct Case {
        Setting before[2];
        Setting change;
        const wchar_t* reason;
    } cases[] = {
        {{{L"PaperSize", L"A5"}}, {L"HolePunch_op", L"TwoHolesLeft"}, L"A5 and Executive paper cannot be punched"},
        {{{L"PaperSize", L"A5"}}, {L"HolePunch_op", L"TwoHolesRight"}, L"A5 and Executive paper cannot be punched"},
        {{{L"PaperSize", L"A5"}}, {L"HolePunch_op", L"ThreeHolesTop"}, L"A5 and Executive paper cannot be punched"},
        {{{L"PaperSize", L"A5"}}, {L"HolePunch_op", L"FourHolesRight"}, L"A5 and Executive paper cannot be punched"},
        {{{L"PaperSize", L"Executive"}}, {L"HolePunch_op", L"TwoHolesTop"},
         L"A5 and Executive paper cannot be punched"},
        {{{L"HolePunch_op", L"TwoHolesRight"}}, {L"PaperSize", L"A5"}, L"A5 and Executive paper cannot be punched"},
        {{{L"HolePunch_op", L"TwoHolesLeft"}}, {L"PaperSize", L"Executive"},
         L"A5 and Executive paper cannot be punched"},
        {{{L"Nup", L"On"}, {L"Nup_op", L"2x2"}}, {L"DoubleSides", L"Duplex"}, L"Poster printing cannot be combined"},
        {{{L"Nup", L"On"}, {L"Nup_op", L"4x4"}}, {L"DoubleSides", L"Duplex"}, L"Poster printing cannot be combined"},
        {{{L"MediaType", L"OHP"}}, {L"DoubleSides", L"Duplex"}, L"cannot be printed on both sides"},
        {{{L"MediaType", L"Labels"}}, {L"DoubleSides", L"Duplex"}, L"cannot be printed on both sides"},
        {{{L"Staple_op", L"TwoStaplesLeft"}}, {L"MediaType", L"Envelope"}, L"cannot be stapled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (const wchar_t*)c.change.feature << " " << (const wchar_t*)c.change.option);
        cstfix::Fixture f;
        for (const Setting& s : c.before)
            if (s.feature) f.Set(s.feature, s.option);
        ASSERT_EQ(f.Init(), CST_ACCEPTED);
        OEMDEV before = *f.sheet.dev;
        DWORD old = f.Get(c.change.feature);
        EXPECT_EQ(f.Change(PageOf(c.change.feature), c.change.feature, c.change.option), CST_CONFLICT);
        EXPECT_EQ(f.boxes.count, 1);
        EXPECT_NE(f.boxes.text.find(c.reason), std::wstring::npos) << f.boxes.text;
        // The page puts the old value back on a refusal; nothing else moved.
        int n = cstfix::Item(c.change.feature);
        SetItemValue(n, g_UIItemTable[n].pField, old);
        EXPECT_EQ(memcmp(&before, f.sheet.dev, sizeof(OEMDEV)), 0);
    }
}

// Media that cannot be turned over turn two-sided printing off after the
// same question, whichever of them is chosen.
TEST_F(Rules, MediaForOneSideAskBeforeTurningTwoSidedOff) {
    for (const wchar_t* media : {L"OHP", L"Labels", L"Envelope"}) {
        SCOPED_TRACE((const wchar_t*)media);
        cstfix::Fixture f;
        f.Set(L"DoubleSides", L"Duplex");
        f.Init();
        EXPECT_EQ(f.Change(100, L"MediaType", media), CST_ACCEPTED);
        EXPECT_EQ(f.boxes.count, 1);
        EXPECT_EQ(f.boxes.caption, L"Settings Changed");
        EXPECT_NE(f.boxes.text.find(L"two-sided printing will be turned off"), std::wstring::npos) << f.boxes.text;
        EXPECT_EQ(f.Get(L"DoubleSides"), OptionValue(L"DoubleSides", L"Simplex"));
    }
}

}  // namespace
