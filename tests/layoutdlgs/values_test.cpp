// The values of the binding margin and image shift dialogs: unit
// conversions with negative values mirrored, inch limits rounded inward,
// the range captions and the range message built from description-file
// texts that may hold any conversion.
#include <gtest/gtest.h>
#include <string>

#include "framework/framework.h"
#include "pages/layout/layoutdlgs.h"

namespace {

TEST(LayoutDlgValues, ConversionsMirrorNegativeValues) {
    struct Case { LONG in, out; } mmToInch[] = {{0, 0}, {1, 4}, {10, 39}, {50, 197}, {-1, -4}, {-50, -197}};
    for (auto c : mmToInch) EXPECT_EQ(BindMMToInch(c.in), c.out) << c.in;
    struct Case2 { LONG in, out; } inchToMM[] = {{0, 0}, {196, 50}, {4, 1}, {1, 0}, {-196, -50}, {-4, -1}};
    for (auto c : inchToMM) EXPECT_EQ(BindInchToMM(c.in), c.out) << c.in;
    // Tenths of a millimetre and hundredths of an inch: rounded to nearest,
    // the same magnitude whatever the sign.
    for (LONG t : {0, 1, 5, 10, 127, 999, 1000}) {
        EXPECT_EQ(ShiftMM10ToInch(-t), -ShiftMM10ToInch(t)) << t;
        EXPECT_EQ(ShiftInchToMM10(-t), -ShiftInchToMM10(t)) << t;
    }
    EXPECT_EQ(ShiftMM10ToInch(10), 4);      // 1.0 mm = 0.039 inch
    EXPECT_EQ(ShiftInchToMM10(4), 10);      // 0.04 inch = 1.016 mm
    EXPECT_EQ(ShiftInchToMM10(-4), -10);
    EXPECT_EQ(ShiftMM10ToInch(1000), 394);
}

TEST(LayoutDlgValues, InchLimitsAreRoundedInward) {
    struct Case { LONG min, max, inMin, inMax; };
    Case bind[] = {{0, 50, 0, 196}, {1, 50, 4, 196}, {-10, -1, -39, -4}};
    for (auto c : bind) {
        LONG a = 99, b = 99;
        GetBindInchLimits(c.min, c.max, &a, &b);
        EXPECT_EQ(a, c.inMin) << c.min;
        EXPECT_EQ(b, c.inMax) << c.max;
    }
    Case shift[] = {
        {-1000, 1000, -393, 393},   // equal magnitudes stay symmetric
        {-254, 500, -100, 196},
        {-255, -100, -100, -40},    // negative ends rounded inward too
        {0, 0, 0, 0},
    };
    for (auto c : shift) {
        LONG a = 99, b = 99;
        GetShiftInchLimits(c.min, c.max, &a, &b);
        EXPECT_EQ(a, c.inMin) << c.min << " " << c.max;
        EXPECT_EQ(b, c.inMax) << c.min << " " << c.max;
    }
}

TEST(LayoutDlgValues, GroupCaptionsCarryTheRangeAfterTheirBracket) {
    struct Case { const wchar_t* caption; LONG min, max; BOOL inch; const wchar_t* out; } cases[] = {
        {L"Front [", -1000, 1000, FALSE, L"Front [-100.0...+100.0mm]"},
        {L"Front [-100.0...+100.0mm]", -393, 393, TRUE, L"Front [-3.93...+3.93inch]"},
        {L"Back [old] [x", 0, 5, FALSE, L"Back [+0.0...+0.5mm]"},
        {L"Back", -5, 5, FALSE, L"Back"},
        {L"", -5, 5, TRUE, L""},
    };
    for (auto& c : cases) {
        WCHAR out[261];
        BuildShiftGroupCaption(c.caption, c.min, c.max, c.inch, out, 261);
        EXPECT_STREQ(out, c.out);
    }
    // A caption filling the buffer stays inside it.
    std::wstring longCaption(300, L'x');
    longCaption[250] = L'[';
    WCHAR out[261];
    BuildShiftGroupCaption(longCaption.c_str(), -1000, 1000, FALSE, out, 261);
    EXPECT_EQ(lstrlenW(out), 260);
    EXPECT_EQ(out[250], L'[');
}

}  // namespace
