// The "FeatureSetting" switches: presets, value rules, later records winning,
// and the switch that depends on the user's locale.
#include "tests/caps/caps_support.h"
#include "base/base.h"

using namespace capstest;

namespace {

// Runs LoadFeatureSetting over files with a few keyword and value records and checks the switches
// it leaves in the block. The switches are consecutive DWORDs at the start of CAPSBLOCK, so the
// preset test reads them by index, while the value table uses member pointers. The locale test
// installs FakeCountry through SetUserCountryProc; that setting outlives the block and has to be
// undone. The last test overwrites a built record to check text that has no terminator.
DWORD Switch(const CAPSBLOCK* p, int index) { return ((const DWORD*)p)[index]; }

// FakeCountry is passed as a plain function and cannot capture anything, so each case hands it the
// country through this static.
int s_country = 0;
int FakeCountry(void) { return s_country; }

TEST(FeatureSetting, WithoutTheSectionOnlyThePresetsAreSet) {
    qnvw::File f;
    // A Staple record in another section must not turn on the switch of the same name.
    KvSection(f, "DevInfo", {{"Staple", "TRUE"}});
    OpenFixture fx(f);
    Block b;
    LoadFeatureSetting(fx.ctx, b.p);
    for (int i = 0; i < CAPS_SWITCH_COUNT; i++) {
        // Indexes 68, 100 and 102 expect 1, index 119 expects 20 and the rest 0. The numbers
        // follow the order of the fields, so a DWORD inserted before one of them moves its preset
        // and fails this check.
        DWORD expect = i == 68 || i == 100 || i == 102 ? 1 : i == 119 ? 20 : 0;
        EXPECT_EQ(Switch(b.p, i), expect) << "switch " << i;
    }
}

// Numbers are limited field by field: PPS_LVEditLines turns 5 into 20 and 300 into 256, and text
// that is no number gives 20, while TDPJLVer takes "4abc" as 4 and "-3" as 0.
TEST(FeatureSetting, ValueRules) {
    struct Case {
        // Written to the file in this order, which the duplicate cases rely on: Enable then
        // Disable gives 0, the reverse gives 1.
        std::vector<std::pair<std::string, std::string>> records;
        // One field for each case, so a record that drives two fields, such as SeparatePagePrint,
        // is listed once for each of them.
        DWORD CAPSBLOCK::*field;
        // For TYPE switches, TYPE3 gives 3 and type255 gives 255. TYPE0, TYPE256 and TYPE03 fall
        // back to 1 because the record is present; with no record the field stays 0.
        DWORD expect;
        const char* what;
    } cases[] = {
        {{{"Staple", "enable"}}, &CAPSBLOCK::Staple, 1, "lower-case enable"},
        {{{"Staple", "Enabled"}}, &CAPSBLOCK::Staple, 0, "Enabled is not Enable"},
        {{{"staple", "Enable"}}, &CAPSBLOCK::Staple, 1, "keyword ignores case"},
        {{{"Staples", "Enable"}}, &CAPSBLOCK::Staple, 0, "keyword over its whole length"},
        {{{"Staple", "Enable"}, {"Staple", "Disable"}}, &CAPSBLOCK::Staple, 0, "duplicated record: the last wins"},
        {{{"Staple", "Disable"}, {"Staple", "Enable"}}, &CAPSBLOCK::Staple, 1, "duplicated record, reversed"},
        {{{"Dlg_ColorSetting", "TYPE3"}}, &CAPSBLOCK::Dlg_ColorSetting, 3, "TYPE3"},
        {{{"Dlg_ColorSetting", "type255"}}, &CAPSBLOCK::Dlg_ColorSetting, 255, "type255"},
        {{{"Dlg_ColorSetting", "TYPE03"}}, &CAPSBLOCK::Dlg_ColorSetting, 1, "TYPE03"},
        {{{"Dlg_ColorSetting", "TYPE256"}}, &CAPSBLOCK::Dlg_ColorSetting, 1, "TYPE256"},
        {{{"Dlg_ColorSetting", "TYPE0"}}, &CAPSBLOCK::Dlg_ColorSetting, 1, "TYPE0"},
        {{}, &CAPSBLOCK::Dlg_ColorSetting, 0, "absent TYPE switch"},
        {{{"SeparatePagePrint", "Driver"}}, &CAPSBLOCK::SeparatePagePrint, 1, "Driver: on"},
        {{{"SeparatePagePrint", "Driver"}}, &CAPSBLOCK::SeparatePagePrint_Driver, 1, "Driver: by the driver"},
        {{{"SeparatePagePrint", "Disable"}}, &CAPSBLOCK::SeparatePagePrint, 0, "Disable: off"},
        {{{"SeparatePagePrint", "Disable"}}, &CAPSBLOCK::SeparatePagePrint_Driver, 0, "Disable: not by the driver"},
        {{{"SeparatePagePrint", "Device"}}, &CAPSBLOCK::SeparatePagePrint, 1, "other: on"},
        {{{"SeparatePagePrint", "Device"}}, &CAPSBLOCK::SeparatePagePrint_Driver, 0, "other: not by the driver"},
        {{{"Dlg_ColorAdjust", "TYPE2"}}, &CAPSBLOCK::Dlg_ColorAdjust_Type, 2, "colour adjust type"},
        {{{"Dlg_ColorAdjust", "Disable"}}, &CAPSBLOCK::Dlg_ColorAdjust, 0, "colour adjust off"},
        {{{"Dlg_ColorAdjust", "Disable"}}, &CAPSBLOCK::Dlg_ColorAdjust_Type, 1, "colour adjust type when present"},
        {{{"PPS_LVEditLines", "5"}}, &CAPSBLOCK::PPS_LVEditLines, 20, "edit lines below 20"},
        {{{"PPS_LVEditLines", "300"}}, &CAPSBLOCK::PPS_LVEditLines, 256, "edit lines above 256"},
        {{{"PPS_LVEditLines", " +100"}}, &CAPSBLOCK::PPS_LVEditLines, 100, "edit lines 100"},
        {{{"PPS_LVEditLines", "abc"}}, &CAPSBLOCK::PPS_LVEditLines, 20, "edit lines not a number"},
        {{{"TDPJLVer", "-3"}}, &CAPSBLOCK::TDPJLVer, 0, "negative version"},
        {{{"TDPJLVer", "4abc"}}, &CAPSBLOCK::TDPJLVer, 4, "digit then letters"},
        {{{"MediaTypeInfo", "Disable"}}, &CAPSBLOCK::MediaTypeInfo, 0, "preset switch turned off"},
        {{{"VerifyAuthentic", "On"}}, &CAPSBLOCK::VerifyAuthentic, 0, "preset switch, other value"},
        {{{"BookletPrint", "driver"}}, &CAPSBLOCK::BookletPrint, 1, "driver switch"},
        {{{"BookletPrint", "Enable"}}, &CAPSBLOCK::BookletPrint, 0, "driver switch, Enable"},
        {{{"BindingEdge", "4Bind"}}, &CAPSBLOCK::BindingEdge, 1, "four binding edges"},
        {{{"ColorProfileSource", "Corvex"}}, &CAPSBLOCK::ColorProfileSource, 1, "profiles from the device"},
        {{{"HeaderFooterNumber", "Number"}}, &CAPSBLOCK::HeaderFooterNumber_Num, 1, "numbering"},
        {{{"HeaderFooterNumber", "Number"}}, &CAPSBLOCK::HeaderFooterNumber_HF, 0, "numbering is no header"},
        {{{"2Color", "Enable"}}, &CAPSBLOCK::_2Color, 1, "keyword starting with a digit"},
        {{{"UserAuthentication", "Enable"}}, &CAPSBLOCK::UserAuthentication, 1, "authentication"},
        {{{"UserAuthentication", "Enable"}}, &CAPSBLOCK::UserAuthentication2, 1, "authentication, second switch"},
    };
    // MediaTypeInfo and VerifyAuthentic start at 1 from the presets, so their expected 0 shows
    // that the record cleared them, even with a value such as "On".
    for (const Case& c : cases) {
        qnvw::File f;
        KvSection(f, "FeatureSetting", c.records);
        OpenFixture fx(f);
        Block b;
        LoadFeatureSetting(fx.ctx, b.p);
        EXPECT_EQ(b.p->*c.field, c.expect) << c.what;
    }
}

// Enable_JALocale gives 1 under country code 81 and 0 under 1. The other two cases pair Enable
// with a foreign country and Disable with Japan, to show that the country does not override a
// plain value.
TEST(FeatureSetting, SmoothingForTheJapaneseLocaleOnly) {
    struct Case { const char* value; int country; DWORD expect; } cases[] = {
        {"Enable_JALocale", 81, 1}, {"Enable_JALocale", 1, 0},
        {"Enable", 1, 1}, {"Disable", 81, 0},
    };
    for (const Case& c : cases) {
        s_country = c.country;
        // Has to be in place before the load, which is when the switch is decided.
        SetUserCountryProc(FakeCountry);
        qnvw::File f;
        KvSection(f, "FeatureSetting", {{"Smoothing", c.value}});
        OpenFixture fx(f);
        Block b;
        LoadFeatureSetting(fx.ctx, b.p);
        EXPECT_EQ(b.p->Smoothing, c.expect) << c.value << " under country code " << c.country;
    }
    // Takes the fake out again, or later loads in this process could still get its country. The
    // EXPECT above does not return early, so this runs after a failed case too.
    SetUserCountryProc(NULL);
}

TEST(FeatureSetting, OverlongKeysAndValuesAreCutNotOverrun) {
    // 32 bytes without a terminator in both halves of the record.
    qnvw::File f;
    KvSection(f, "FeatureSetting", {{"Staple", "Enable"}});
    std::vector<uint8_t> bytes = qnvw::Build(f);
    OpenFixture probe(bytes);
    QNVLISTHDR hdr;
    ASSERT_TRUE(CapsOpenSection(probe.ctx, "FeatureSetting", &hdr));
    // Follows the file's own links to the record: the section's index holds the descriptor's
    // offset, and the descriptor's dwFirst holds the offset of the first record.
    DWORD desc = 0;
    ASSERT_TRUE(QNV_ReadDword(probe.ctx, hdr.dwIndex, &desc));
    QNVARRAYDESC d;
    ASSERT_TRUE(QNV_ReadRecord(probe.ctx, desc, sizeof(d), &d));
    // Only contents change, not sizes, so an offset found through the probe still fits the bytes
    // opened next.
    for (int i = 0; i < 64; i++) bytes[d.dwFirst + i] = 'S';
    OpenFixture fx(bytes);
    Block b;
    LoadFeatureSetting(fx.ctx, b.p);
    // The cut key is a run of S, which is not the keyword Staple, so nothing sets the switch.
    EXPECT_EQ(b.p->Staple, 0u);
}

}  // namespace
