// Fixed-point text, the numeric edit filter, edit limits and length
// conversions, as tables of cases.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

#include "framework/framework.h"

namespace {

// The digit in the name is the number of fraction digits. The sign cannot come from the whole
// part: -5 / 100 is 0, yet the text is -0.05. The lowest LONG has no positive counterpart in 32
// bits, so it needs its own case.
TEST(FormatFixed, PrintsTheSignAndTheFractionDigits) {
    struct Case {
        void (*fn)(LONG, WCHAR*, int);
        LONG v;
        const wchar_t* want;
    } cases[] = {
        {FormatFixed1, 0, L"0.0"},        {FormatFixed1, 2970, L"297.0"},   {FormatFixed1, -5, L"-0.5"},
        {FormatFixed1, -1234, L"-123.4"}, {FormatFixed2, -5, L"-0.05"},     {FormatFixed2, 12345, L"123.45"},
        {FormatFixed2, 7, L"0.07"},       {FormatFixed3, 1004, L"1.004"},   {FormatFixed3, -999, L"-0.999"},
        {FormatFixed3, 8500, L"8.500"},
        {FormatFixed2, (LONG)0x80000000, L"-21474836.48"},
        {FormatFixed1, 0x7FFFFFFF, L"214748364.7"},
    };
    for (const Case& c : cases) {
        // The old text shows that the buffer is overwritten from its start, even for 0.
        WCHAR buf[32] = L"junk";
        c.fn(c.v, buf, 32);
        EXPECT_STREQ(buf, c.want) << "value " << c.v;
    }
    // Five characters hold four of "123.45" and the terminator, so the cut falls right after the
    // point.
    WCHAR small[5];
    FormatFixed2(12345, small, 5);
    EXPECT_STREQ(small, L"123.") << "cut at capacity - 1";
}

// Leading spaces are skipped, a tab is not. Digits past the scale are dropped, so 12.345 gives
// 1234. After the point a character that is no digit still uses up its place: in 1.x5 the x counts
// as 0 tenths and the 5 as hundredths, which gives 105. 2147484 in thousandths would be
// 2147484000, above the largest LONG, and is clamped.
TEST(ParseFixed, FollowsTheFixedStepsWithoutRounding) {
    struct Case {
        LONG (*fn)(const WCHAR*);
        const wchar_t* text;
        LONG want;
    } cases[] = {
        {ParseFixed2, L"  +7", 700},   {ParseFixed2, L"1.5", 150},     {ParseFixed2, L"12.345", 1234},
        {ParseFixed2, L"1.x5", 105},   {ParseFixed2, L"1.", 100},      {ParseFixed2, L".5", 50},
        {ParseFixed2, L"1,5", 100},    {ParseFixed2, L"abc", 0},       {ParseFixed2, L"\t5", 0},
        {ParseFixed2, L"-2.5", -250},  {ParseFixed2, L"", 0},          {ParseFixed3, L"8.5", 8500},
        {ParseFixed3, L"1.0049", 1004}, {ParseFixed3, L"-0.001", -1},  {ParseFixed1, L"1.27", 12},
        {ParseFixed1, L"-1.27", -12},  {ParseFixed1, L"-0.09", 0},     {ParseFixed1, L"297", 2970},
        // Too large for 32 bits: the largest value of the sign, never a wrap.
        {ParseFixed2, L"99999999999999999999", 0x7FFFFFFF},
        {ParseFixed2, L"-99999999999999999999.99", (LONG)0x80000000},
        {ParseFixed3, L"2147484", 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        std::wstring t(c.text);
        EXPECT_EQ(c.fn(c.text), c.want) << "text \"" << std::string(t.begin(), t.end()) << "\"";
    }
    EXPECT_EQ(ParseFixed2(NULL), 0);
}

// A point in the text switches the result to tenths: 2.5 gives 25 and "2." gives 20, while 120
// without a point stays 120.
TEST(ParseKeywordNumber, ReadsSignedIntegersAndTenthsWithoutChangingTheText) {
    struct Case {
        const wchar_t* text;
        LONG want;
    } cases[] = {
        {L"120", 120}, {L"-120", -120}, {L"0", 0}, {L"", 0}, {L"abc", 0},
        {L"2.5", 25}, {L"-2.5", -25}, {L"2.", 20}, {L"99999999999", 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        // A writable copy, parsed twice, would reveal a parser that cuts the text at the point
        // while it reads.
        WCHAR buf[32];
        lstrcpyW(buf, c.text);
        EXPECT_EQ(ParseKeywordNumber(buf), c.want) << "first parse";
        EXPECT_EQ(ParseKeywordNumber(buf), c.want) << "second parse gives the same";
        EXPECT_STREQ(buf, c.text) << "the text is not changed";
    }
}

// The minus sign counts as a character, so -1000 needs five where 1000 needs four. The limit has
// to fit the longer end of the range, and 0 still takes one character.
TEST(GetRangeTextLimit, CountsTheLongerPrintedValue) {
    EXPECT_EQ(GetRangeTextLimit(-1000, 1000), 5);
    EXPECT_EQ(GetRangeTextLimit(1, 9999), 4);
    EXPECT_EQ(GetRangeTextLimit(0, 0), 1);
    EXPECT_EQ(GetRangeTextLimit((LONG)0x80000000, 0x7FFFFFFF), 11);
}

// Every conversion rounds as its name says, for values of both signs, and
// never overflows on the largest stored values.
TEST(LengthConversions, RoundAsTheirNamesSay) {
    // The units are thousandths of an inch and tenths of a millimetre, with 254 tenths to 1000
    // thousandths. The largest LONG times 254 does not fit in 32 bits, so the product has to be
    // formed in a wider type.
    struct Case {
        LONG (*fn)(LONG);
        const char* name;
        LONG v, want;
    } cases[] = {
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 1000, 254},
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 8500, 2159},
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 1, 0},         // 0.254 to nearest
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 2, 1},         // 0.508
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 0, 0},
        {ConvMmToInchCeil, "ConvMmToInchCeil", 254, 1000},
        {ConvMmToInchCeil, "ConvMmToInchCeil", 255, 1004},
        {ConvMmToInchCeil, "ConvMmToInchCeil", 900, 3544},        // 3543.3 up: a minimum rounds inward
        {ConvMmToInch, "ConvMmToInch", 255, 1004},                // 1003.9 to nearest
        {ConvMmToInch, "ConvMmToInch", 2100, 8268},               // 8267.7
        {ConvMmToInch, "ConvMmToInch", 2970, 11693},
        {ConvMmToInch, "ConvMmToInch", -2100, -8267},             // truncated toward zero
        {ConvMmToInch, "ConvMmToInch", 0x7FFFFFFF, 0x7FFFFFFF},   // clamped, not wrapped
        {ConvMmToInchCeil, "ConvMmToInchCeil", (LONG)0x80000000, (LONG)0x80000000},
        {ConvInch1000ToMM10, "ConvInch1000ToMM10", 0x7FFFFFFF, 545460846},
    };
    for (const Case& c : cases) EXPECT_EQ(c.fn(c.v), c.want) << c.name << "(" << c.v << ")";
    // A maximum in inches rounds down with plain truncation, so the pair of
    // a range never reaches outside the millimetre range.
    LONG maxMM = 3200;
    // 3200000 / 254 is 12598.4 and is cut to 12598, which converts back to 3200. Rounding up at a
    // maximum could pass the millimetre limit.
    LONG maxIn = maxMM * 1000 / 254;
    EXPECT_LE(ConvInch1000ToMM10(maxIn), maxMM);
    EXPECT_GE(ConvInch1000ToMM10(ConvMmToInchCeil(900)), 900);
}

// FALSE leaves every message to the default dialog handling.
INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A dialog with one edit control, id 10.
struct EditDialog {
    // The template is built in memory as 16-bit words, the unit in which its variable parts are
    // laid out.
    std::vector<WORD> t;
    HWND h = NULL;
    EditDialog() {
        t.resize(sizeof(DLGTEMPLATE) / 2, 0);
        // This pointer is good only until the next insert, which may move the vector's storage, so
        // the header is filled in first.
        DLGTEMPLATE* d = (DLGTEMPLATE*)t.data();
        d->style = WS_POPUP;
        d->cdit = 1;
        d->cx = 100;
        d->cy = 30;
        t.insert(t.end(), {0, 0, 0});   // no menu, default class, no title
        // Each item has to start on a DWORD boundary. An odd number of words gets one word of
        // padding.
        if (t.size() % 2) t.push_back(0);
        size_t at = t.size();
        t.resize(at + sizeof(DLGITEMTEMPLATE) / 2, 0);
        DLGITEMTEMPLATE* it = (DLGITEMTEMPLATE*)(t.data() + at);
        it->style = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
        it->cx = 80;
        it->cy = 12;
        it->id = 10;
        // 0xFFFF announces a class given by number and 0x0081 is the edit control. The two zeros
        // are an empty text and no creation data.
        t.insert(t.end(), {0xFFFF, 0x0081, 0, 0});
        h = CreateDialogIndirectParamW(GetModuleHandleW(NULL), (DLGTEMPLATE*)t.data(), NULL, NoProc, 0);
    }
    ~EditDialog() { if (h) DestroyWindow(h); }
    std::wstring Text() {
        WCHAR b[64] = {0};
        GetDlgItemTextW(h, 10, b, 64);
        return b;
    }
};

// The text is cut at the first refused character, not cleaned of it: 12a34 becomes 12, not 1234.
// Only the kind of character counts, so 1.2.3 and -.5- pass when points and minus signs are
// allowed.
TEST(EditFilterNumeric, CutsAtTheFirstCharacterNotAllowed) {
    struct Case {
        const wchar_t* text;
        BOOL minus, point;
        const wchar_t* want;
        int caret;   // -1: left where it was
    } cases[] = {
        {L"12-3.4", TRUE, FALSE, L"12-3", 4},
        {L"-1", FALSE, FALSE, L"", 0},
        {L"1.2.3", FALSE, TRUE, L"1.2.3", -1},
        {L"-.5-", TRUE, TRUE, L"-.5-", -1},
        {L"12a34", TRUE, TRUE, L"12", 2},
        {L"", TRUE, TRUE, L"", -1},
    };
    for (const Case& c : cases) {
        EditDialog d;
        ASSERT_TRUE(d.h);
        SetDlgItemTextW(d.h, 10, c.text);
        // Position 1 differs from 0, where setting a text puts the caret, so an accepted text that
        // is written back needlessly would be noticed. An empty text can only hold the caret at 0.
        SendDlgItemMessageW(d.h, 10, EM_SETSEL, 1, 1);
        EditFilterNumeric(d.h, 10, c.text, c.minus, c.point);
        std::wstring got = d.Text(), want = c.want, in = c.text;
        EXPECT_EQ(got, want) << "text \"" << std::string(in.begin(), in.end()) << "\"";
        DWORD s = 0, e = 0;
        SendDlgItemMessageW(d.h, 10, EM_GETSEL, (WPARAM)&s, (LPARAM)&e);
        DWORD wantCaret = c.caret < 0 ? (in.empty() ? 0 : 1) : (DWORD)c.caret;
        EXPECT_EQ(s, wantCaret) << "caret for \"" << std::string(in.begin(), in.end()) << "\"";
        EXPECT_EQ(e, wantCaret);
    }
}

}  // namespace
