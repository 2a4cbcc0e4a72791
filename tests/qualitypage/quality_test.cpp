// The Quality page as a user meets it in the host's document sheets: what
// the model offers, each choice in the devmode after OK, the ICM method
// that follows the colour setting, refusals that leave everything as it
// was, Default, and each dialog opened by its button, with Cancel leaving
// the devmode byte for byte as it was.
#include "tests/qualitypage/qualityrig.h"

#include <cstring>

using namespace qualitypage_test;

namespace {

constexpr WORD kQuality = IDD_QUALITY;

// One printer and one host module serve the whole suite, so a change to the driver folder outlasts
// the test that makes it. The font-data test below therefore has to copy the full library back
// before it ends.
class QualityPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ Quality Page", rig::kFontsFull); }
    static void TearDownTestSuite() { delete p; }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test opens a sheet on a
    // printer or host module that is null.
    void SetUp() override {
        ASSERT_NE(p->printer.hPrinter, nullptr);
        ASSERT_NE(p->host.h, nullptr);
    }
    static Printer* p;
};
Printer* QualityPage::p;

// Without the library's font data only "not used" can be chosen; Default
// copies whole entries of the default table. First of the suite, so that
// no earlier opening has read the library's fonts.
TEST_F(QualityPage, WithoutFontDataNothingCanBeSubstitutedAndDefaultCopiesWholeEntries) {
    std::wstring target = p->printer.DriverFolder();
    if (!target.empty() && target.back() != L'\\') target += L'\\';
    target += L"WUDX4QEF.DLL";
    ASSERT_TRUE(CopyFileW(rig::SimFile(L"fonts-nodata\\WUDX4QEF.DLL").c_str(), target.c_str(), FALSE));
    rig::WholeDevmode in = p->Default();
    // Taken before the font table is emptied, as the expected result of the comparisons at the
    // end.
    const OEMDEV defaults = in.oem;
    // With count, indexes and name sums at zero, the default values seen in these fields later can
    // only come from the Default button, not from the devmode passed in.
    in.oem.SubFontEntryNum = 0;
    memset(in.oem.bySubPrnFontIndex, 0, sizeof(in.oem.bySubPrnFontIndex));
    memset(in.oem.SubTTFontNameNumber, 0, sizeof(in.oem.SubTTFontNameNumber));
    {
        // The inner block ends the life of this sheet and its dialog hook before the full library
        // is copied over the one without data.
        rig::Sheet s(p->host, p->printer, rig::kFullUI, &in.dm);
        HWND page = s.Page(kQuality);
        ASSERT_NE(page, nullptr);
        // Armed before the click, because the dialog opens while Click is still running. The
        // lambda captures by reference, which holds as long as next dies before what it uses.
        NextDialog next([&](HWND dlg) {
            // The first opening of this process: no fonts were read before.
            EXPECT_EQ(SendDlgItemMessageW(dlg, IDC_FONTEDIT_PRNCOMBO, CB_GETCOUNT, 0, 0), 1);
            Click(dlg, IDC_DEFAULT);
            Click(dlg, IDCANCEL);
        });
        Click(page, IDC_FONTSETTING_BUTTON);
        EXPECT_TRUE(next.ran);
    }
    ASSERT_TRUE(CopyFileW(rig::SimFile(L"fonts-full\\WUDX4QEF.DLL").c_str(), target.c_str(), FALSE));
    // Default and then OK on a sheet: the whole default entries arrive.
    rig::Sheet s(p->host, p->printer, rig::kFullUI, &in.dm);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    OEMDEV seen = {};
    NextDialog next([&](HWND dlg) {
        Click(dlg, IDC_DEFAULT);
        // Copied between Default and Cancel, so it holds what Default alone has put into the
        // devmode while the dialog is still open.
        seen = s.Devmode().oem;
        Click(dlg, IDCANCEL);
    });
    Click(page, IDC_FONTSETTING_BUTTON);
    ASSERT_TRUE(next.ran);
    EXPECT_EQ(seen.SubFontEntryNum, defaults.SubFontEntryNum);
    // The comparison covers the whole arrays, so rows beyond SubFontEntryNum must equal the
    // default table too, not just the rows in use.
    EXPECT_EQ(memcmp(seen.bySubPrnFontIndex, defaults.bySubPrnFontIndex, sizeof(seen.bySubPrnFontIndex)), 0);
    EXPECT_EQ(memcmp(seen.SubTTFontNameNumber, defaults.SubTTFontNameNumber, sizeof(seen.SubTTFontNameNumber)),
              0);
    EXPECT_EQ(memcmp(seen.SubTTFontName, defaults.SubTTFontName, sizeof(seen.SubTTFontName)), 0);
}

TEST_F(QualityPage, ShowsTheModelsTextsAndChoices) {
    for (int layout : {rig::kFullUI, rig::kDocPlugin}) {
        SCOPED_TRACE(layout);
        rig::Sheet s(p->host, p->printer, layout);
        // Hooked before the page is fetched, so a PSM_CHANGED sent while the page fills its
        // controls would be counted and fail the last check of the loop.
        ChangeCounter changes(s.hwnd);
        HWND page = s.Page(kQuality);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(page, IDC_SELECTCOLOR_LABEL), L"Colour mode:");
        EXPECT_EQ(Text(page, IDC_COLORSETTING_LABEL), L"Colour setting:");
        EXPECT_EQ(Text(page, IDC_TONERSAVE), L"Toner save");
        EXPECT_EQ(Text(page, IDC_FONTSETTING_BUTTON), L"Fonts...");
        // A two-colour model: the mode combo replaces the radio buttons.
        EXPECT_TRUE(Visible(page, IDC_SELECTCOLOR_COMBO));
        EXPECT_FALSE(Visible(page, IDC_FULLCOLOR));
        // Comparing vectors checks number and order as well as values: a missing, extra or moved
        // item fails.
        EXPECT_EQ(Values(page, IDC_SELECTCOLOR_COMBO), (std::vector<DWORD>{0, 1, 2}));
        EXPECT_EQ(Values(page, IDC_TWOCOLORS_COMBO), (std::vector<DWORD>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(Values(page, IDC_COLORSETTING_LIST, true), (std::vector<DWORD>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(Values(page, IDC_EDGETYPE_COMBO), (std::vector<DWORD>{0, 1, 2}));
        EXPECT_EQ(Selected(page, IDC_COLORSETTING_LIST, true), 0u);
        EXPECT_EQ(Selected(page, IDC_RESOLUTION_COMBO), 0u);
        EXPECT_TRUE(Enabled(page, IDC_SELECTCOLOR_COMBO));
        // Full colour: no colour pair to choose, and its icon says why.
        EXPECT_FALSE(Enabled(page, IDC_TWOCOLORS_COMBO));
        EXPECT_TRUE(Visible(page, IDC_STOP_TWOCOLORS));
        EXPECT_EQ(Values(page, IDC_RESOLUTION_COMBO), (std::vector<DWORD>{0, 1})) << "the model's resolutions";
        EXPECT_FALSE(Visible(page, IDC_POINT4CHAR));
        EXPECT_FALSE(Visible(page, IDC_DIMINBARCODE));
        EXPECT_FALSE(Enabled(page, IDC_COLOR_DETAIL)) << "automatic colour has no details";
        bool full = layout == rig::kFullUI;
        // Equality with full tests both directions: the control has to be shown in the full
        // interface and hidden on the plug-in sheet.
        EXPECT_EQ(Visible(page, IDC_PATTERN_COMBO), full);
        EXPECT_EQ(Visible(page, IDC_COMPRESS_COMBO), full);
        if (full) {
            EXPECT_EQ(Values(page, IDC_COMPRESS_COMBO), (std::vector<DWORD>{3, 4}));
            EXPECT_EQ(Values(page, IDC_PATTERN_COMBO), (std::vector<DWORD>{0, 1}));
        }
        EXPECT_EQ(changes.count, 0) << "showing the page changes nothing";
    }
}

TEST_F(QualityPage, EachChoiceReachesTheDevmodeAfterOk) {
    // act works on the open page and expect looks at the devmode after OK. Every case gets a new
    // sheet without an input devmode, so no case builds on the choice of the one before.
    struct Case {
        const char* name;
        int layout;
        std::function<void(HWND)> act;
        std::function<void(const OEMDEV&)> expect;
    } cases[] = {
        {"two colours, black and cyan", rig::kDocPlugin,
         [](HWND page) {
             // The order matters: the colour-pair combo is disabled until mode 2 is chosen. Mode 2
             // and then pair 3 must arrive as nColorMode 2 and nSelectTwoColors 3.
             Choose(page, IDC_SELECTCOLOR_COMBO, 2);
             EXPECT_TRUE(Enabled(page, IDC_TWOCOLORS_COMBO));
             EXPECT_FALSE(Visible(page, IDC_STOP_TWOCOLORS));
             Choose(page, IDC_TWOCOLORS_COMBO, 3);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nColorMode, 2);
             EXPECT_EQ(d.nSelectTwoColors, 3);
         }},
        {"greyscale", rig::kDocPlugin, [](HWND page) { Choose(page, IDC_SELECTCOLOR_COMBO, 1); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nColorMode, 1); }},
        {"photos", rig::kFullUI, [](HWND page) { Choose(page, IDC_COLORSETTING_LIST, 2, true); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nColorMatch, 2); }},
        {"fine screen", rig::kFullUI, [](HWND page) { Choose(page, IDC_PATTERN_COMBO, 0); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nColorPattern, 0); }},
        {"delta-row compression", rig::kFullUI, [](HWND page) { Choose(page, IDC_COMPRESS_COMBO, 3); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nCompressMode, 3); }},
        {"glossy", rig::kDocPlugin, [](HWND page) { Click(page, IDC_GLOSSY); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bGlossyMode, 1); }},
        {"strong edge enhancement", rig::kDocPlugin,
         [](HWND page) {
             // Two fields are involved: the check box sets the flag bEdgeType and enables the
             // combo, whose value goes into nEdgeType.
             Click(page, IDC_EDGETYPE);
             EXPECT_TRUE(Enabled(page, IDC_EDGETYPE_COMBO));
             Choose(page, IDC_EDGETYPE_COMBO, 2);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bEdgeType, 1);
             EXPECT_EQ(d.nEdgeType, 2);
         }},
        {"toner save", rig::kDocPlugin, [](HWND page) { Click(page, IDC_TONERSAVE); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bTonerSave, 1); }},
        {"colour separation", rig::kFullUI, [](HWND page) { Click(page, IDC_COLORSEPARATION); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bColorSeparation, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig::Sheet s(p->host, p->printer, c.layout);
        HWND page = s.Page(kQuality);
        ASSERT_NE(page, nullptr);
        // Installed after the page is there, so that only messages caused by the choice itself are
        // counted.
        ChangeCounter changes(s.hwnd);
        rig::MessageBoxAnswer ok(IDOK);
        c.act(page);
        // At least one rather than exactly one, because some cases make two choices in a row, such
        // as the mode and then the colour pair.
        EXPECT_GE(changes.count, 1) << "a choice marks the sheet changed";
        EXPECT_TRUE(ok.texts.empty()) << "a free choice asks nothing";
        ASSERT_TRUE(s.Ok());
        c.expect(s.Devmode().oem);
    }
}

// On a plug-in sheet the host's ICM method follows the colour setting:
// choosing ICM turns "none" into the system's, any other setting to none.
TEST_F(QualityPage, TheIcmMethodFollowsTheColourSetting) {
    rig::WholeDevmode in = p->Default();
    // 1 is the method "none". From here setting 7, ICM, must raise it to 2, and setting 5 must
    // bring it back to 1.
    in.oem.ColorICM.nMethod = 1;
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    Choose(page, IDC_COLORSETTING_LIST, 7, true);
    EXPECT_TRUE(Enabled(page, IDC_COLOR_DETAIL)) << "ICM has details";
    // Read before OK: the method has to change with the selection itself, not only when the sheet
    // closes.
    EXPECT_EQ(s.Devmode().oem.ColorICM.nMethod, 2);
    Choose(page, IDC_COLORSETTING_LIST, 5, true);
    EXPECT_EQ(s.Devmode().oem.ColorICM.nMethod, 1);
    ASSERT_TRUE(s.Ok());
    EXPECT_EQ(s.Devmode().oem.nColorMatch, 5);
}

// Glossy printing and toner save refuse each other: the checker explains,
// the field and the check box stay as they were, nothing is marked changed.
TEST_F(QualityPage, ARefusedCombinationLeavesEverythingAsItWas) {
    // Both orders are tried, since whichever option is clicked second is the one refused, and each
    // order has its own message.
    struct Case {
        int first, second;
        const wchar_t* why;
    } cases[] = {
        {IDC_TONERSAVE, IDC_GLOSSY, L"Glossy printing cannot be combined with toner save"},
        {IDC_GLOSSY, IDC_TONERSAVE, L"Toner save cannot be combined with glossy printing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
        HWND page = s.Page(kQuality);
        ASSERT_NE(page, nullptr);
        rig::MessageBoxAnswer ok(IDOK);
        Click(page, c.first);
        // The snapshot already contains the first option switched on, so the refusal must keep
        // that option as well as leave the second one off.
        const OEMDEV before = s.Devmode().oem;
        // Created after the first click, whose change is accepted and would otherwise be counted.
        ChangeCounter changes(s.hwnd);
        Click(page, c.second);
        // The box count covers both clicks: the first must pass without a message, and the second
        // must bring up exactly one.
        ASSERT_EQ(ok.texts.size(), 1u);
        EXPECT_NE(ok.texts[0].find(c.why), std::wstring::npos);
        EXPECT_FALSE(Checked(page, c.second));
        EXPECT_EQ(changes.count, 0);
        const OEMDEV after = s.Devmode().oem;
        EXPECT_EQ(after.bGlossyMode, before.bGlossyMode);
        EXPECT_EQ(after.bTonerSave, before.bTonerSave);
    }
}

TEST_F(QualityPage, DefaultRestoresThePagesSettingsOnly) {
    rig::WholeDevmode in = p->Default();
    const OEMDEV defaults = in.oem;
    {
        // Nothing different: nothing marked changed, every control shown again.
        rig::Sheet s(p->host, p->printer, rig::kFullUI, &in.dm);
        HWND page = s.Page(kQuality);
        ChangeCounter changes(s.hwnd);
        Click(page, IDC_DEFAULT);
        EXPECT_EQ(changes.count, 0);
        EXPECT_EQ(Selected(page, IDC_COLORSETTING_LIST, true), defaults.nColorMatch);
    }
    in.oem.nColorMatch = 2;
    in.oem.bGlossyMode = 1;
    in.oem.bPoint4Char = 1;      // never shown, restored all the same
    // Picks whichever of the two offered values is not the default, so there is always something
    // to restore: a default of 4 gives 3, any other default gives 4.
    in.oem.nCompressMode = defaults.nCompressMode == 4 ? 3 : 4;
    in.oem.nJpegCompressRatio = 77;
    in.oem.nMonoBrightness = 10; // the mono dialog's, left alone
    in.oem.nTTFont = 1;          // the font dialog's, left alone
    rig::Sheet s(p->host, p->printer, rig::kFullUI, &in.dm);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Checked(page, IDC_GLOSSY));
    ChangeCounter changes(s.hwnd);
    Click(page, IDC_DEFAULT);
    // One message for the whole click, although several fields are put back.
    EXPECT_EQ(changes.count, 1);
    EXPECT_FALSE(Checked(page, IDC_GLOSSY));
    EXPECT_EQ(Selected(page, IDC_COMPRESS_COMBO), defaults.nCompressMode);
    ASSERT_TRUE(s.Ok());
    const OEMDEV out = s.Devmode().oem;
    EXPECT_EQ(out.nColorMatch, defaults.nColorMatch);
    EXPECT_EQ(out.bGlossyMode, defaults.bGlossyMode);
    EXPECT_EQ(out.bPoint4Char, defaults.bPoint4Char);
    EXPECT_EQ(out.nCompressMode, defaults.nCompressMode);
    EXPECT_EQ(out.nJpegCompressRatio, defaults.nJpegCompressRatio);
    // These two are compared with the values set above, not with the defaults, to show that the
    // page's Default does not reach into the settings of the dialogs.
    EXPECT_EQ(out.nMonoBrightness, 10);
    EXPECT_EQ(out.nTTFont, 1);
}

// Each dialog from its button: what it sets reaches the devmode after OK,
// and Cancel leaves the devmode byte for byte as it was.
TEST_F(QualityPage, EachButtonsDialogSetsTheDevmodeOnOkAndCancelChangesNothing) {
    // enable makes the button usable first and may be null when it already is. work runs inside
    // the dialog for both endings, while check is applied only after OK.
    struct Case {
        const char* name;
        int layout;
        std::function<void(HWND)> enable;
        int button;
        std::function<void(HWND)> work;
        std::function<void(const OEMDEV&)> check;
    } cases[] = {
        {"ICM", rig::kDocPlugin, [](HWND page) { Choose(page, IDC_COLORSETTING_LIST, 7, true); }, IDC_COLOR_DETAIL,
         [](HWND dlg) {
             EXPECT_TRUE(Checked(dlg, IDC_ICM_HOST)) << "no method shows as the system's";
             EXPECT_EQ(Text(dlg, IDC_ICM_PRINTER), L"The printer driver");
             // The printer driver as method must be stored as 3 and the match intent as 4.
             Click(dlg, IDC_ICM_PRINTER);
             Click(dlg, IDC_ICM_MATCH);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.ColorICM.nMethod, 3);
             EXPECT_EQ(d.ColorICM.nIntent, 4);
         }},
        {"custom colour setting", rig::kDocPlugin, [](HWND page) { Choose(page, IDC_COLORSETTING_LIST, 8, true); },
         IDC_COLOR_DETAIL, [](HWND dlg) { Click(dlg, IDC_CS_EACHOBJECT); },
         [](const OEMDEV& d) { EXPECT_EQ(d.ColorAdjustMFP.nMatchSettings, 1) << "each object"; }},
        {"black and white, full interface", rig::kFullUI, nullptr, IDC_COLORADJUST_BUTTON,
         [](HWND dlg) {
             EXPECT_FALSE(Visible(dlg, IDC_DNST_EDIT));
             EXPECT_TRUE(Visible(dlg, IDC_CONTRAST_EDIT));
             EXPECT_EQ(Text(dlg, IDC_BRIGHT_GROUP), L"Brightness");
             // One value of each sign tells truncation from rounding down: 13 becomes 10 and -13
             // becomes -10, where rounding down would give -15.
             Type(dlg, IDC_BRIGHT_EDIT, L"13");
             Type(dlg, IDC_CONTRAST_EDIT, L"-13");
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nMonoBrightness, 10) << "cut toward zero to a step of 5";
             EXPECT_EQ(d.nMonoContrast, -10);
         }},
        {"black and white, plug-in sheet", rig::kDocPlugin, nullptr, IDC_COLORADJUST_BUTTON,
         [](HWND dlg) {
             EXPECT_FALSE(Visible(dlg, IDC_CONTRAST_EDIT));
             RECT rcBright, rcDensity;
             // GetWindowRect gives screen coordinates for both controls, so their top edges can be
             // compared directly without mapping them to the dialog.
             GetWindowRect(GetDlgItem(dlg, IDC_BRIGHT_EDIT), &rcBright);
             GetWindowRect(GetDlgItem(dlg, IDC_DNST_EDIT), &rcDensity);
             EXPECT_EQ(rcBright.top, rcDensity.top) << "brightness takes the first row";
             // The slider counts in steps of 5, so position -3 has to show as -15 in the edit
             // field.
             SendDlgItemMessageW(dlg, IDC_BRIGHT_SLIDER, TBM_SETPOS, TRUE, -3);
             // TBM_SETPOS moves the thumb without telling the parent, so the scroll message a
             // user's drag would cause is sent by hand, with the slider's handle in lParam.
             SendMessageW(dlg, WM_HSCROLL, TB_THUMBPOSITION, (LPARAM)GetDlgItem(dlg, IDC_BRIGHT_SLIDER));
             rig::Pump();
             EXPECT_EQ(Text(dlg, IDC_BRIGHT_EDIT), L"-15");
         },
         [](const OEMDEV& d) { EXPECT_EQ(d.nMonoBrightness, -15); }},
        {"fonts, plug-in sheet", rig::kDocPlugin, nullptr, IDC_FONTSETTING_BUTTON,
         [](HWND dlg) {
             EXPECT_FALSE(Visible(dlg, IDC_FONTSUB_LIST));
             EXPECT_EQ(Values(dlg, IDC_FONTDL_COMBO), (std::vector<DWORD>{0, 1, 2, 3}));
             Choose(dlg, IDC_FONTDL_COMBO, 2);
             Click(dlg, IDC_FONTSUBSTITUTE);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.nFontDownLoad, 2);
             EXPECT_EQ(d.nTTFont, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each ending gets its own sheet, so the OK run starts from the same state as the Cancel
        // run.
        for (int button : {IDCANCEL, IDOK}) {
            rig::Sheet s(p->host, p->printer, c.layout);
            HWND page = s.Page(kQuality);
            ASSERT_NE(page, nullptr);
            // Done before the snapshot and the counter, because choosing a colour setting changes
            // the devmode and marks the sheet by itself.
            if (c.enable) c.enable(page);
            ASSERT_TRUE(Enabled(page, c.button) && Visible(page, c.button));
            const OEMDEV before = s.Devmode().oem;
            ChangeCounter changes(s.hwnd);
            NextDialog next([&](HWND dlg) {
                c.work(dlg);
                Click(dlg, button);
            });
            Click(page, c.button);
            EXPECT_TRUE(next.ran) << "the button opened a dialog";
            const OEMDEV after = s.Devmode().oem;
            if (button == IDCANCEL) {
                // The whole structure is compared, so a change to a field that no check function
                // names would still be noticed.
                EXPECT_EQ(memcmp(&after, &before, sizeof(OEMDEV)), 0);
                EXPECT_EQ(changes.count, 0);
            } else {
                // Exactly one message per dialog, even where work sets two values, as brightness
                // and contrast in the full interface.
                EXPECT_EQ(changes.count, 1);
                ASSERT_TRUE(s.Ok());
                c.check(s.Devmode().oem);
            }
        }
    }
}

// An entry out of range keeps the dialog open with the range named: the
// OK that follows is refused, so only Cancel ends the dialog and nothing
// reaches the devmode.
TEST_F(QualityPage, BrightnessOutOfRangeKeepsTheDialogOpen) {
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    const signed char before = s.Devmode().oem.nMonoBrightness;
    ChangeCounter changes(s.hwnd);
    rig::MessageBoxAnswer ok(IDOK);
    NextDialog next([&](HWND dlg) {
        // 70 lies above the upper limit of 50. The field must have the focus again after the
        // refused OK, ready for a correction.
        Type(dlg, IDC_BRIGHT_EDIT, L"70");
        Click(dlg, IDOK);
        EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_BRIGHT_EDIT));
    });
    Click(page, IDC_COLORADJUST_BUTTON);
    // The lambda leaves the dialog open; NextDialog then posts the Cancel that ends it, and only
    // after that does Click return.
    ASSERT_TRUE(next.ran);
    ASSERT_EQ(ok.texts.size(), 1u);
    EXPECT_NE(ok.texts[0].find(L"Brightness: -50 to 50"), std::wstring::npos) << ok.texts[0].c_str();
    EXPECT_EQ(changes.count, 0) << "the dialog did not end with OK";
    EXPECT_EQ(s.Devmode().oem.nMonoBrightness, before);
}

// The substitution table names a printer font of the font library for a
// TrueType family; OK stores whole entries.
TEST_F(QualityPage, TheFontTableOffersThePrinterFontsAndStoresWholeEntries) {
    rig::Sheet s(p->host, p->printer, rig::kFullUI);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    std::wstring face;
    NextDialog next([&](HWND dlg) {
        EXPECT_EQ(Values(dlg, IDC_FONTDL_COMBO), (std::vector<DWORD>{1, 2})) << "the full interface offers two";
        HWND combo = GetDlgItem(dlg, IDC_FONTEDIT_PRNCOMBO);
        // A fatal assertion in here leaves only the lambda. The dialog is then cancelled and
        // next.ran is still true, so the lines after the click run all the same.
        ASSERT_EQ(SendMessageW(combo, CB_GETCOUNT, 0, 0), 11) << "\"not used\" and the library's ten fonts";
        wchar_t item[64] = {0};
        SendMessageW(combo, CB_GETLBTEXT, 0, (LPARAM)item);
        EXPECT_STREQ(item, L"Do not substitute");
        HWND list = GetDlgItem(dlg, IDC_FONTSUB_LIST);
        int n = (int)SendMessageW(list, LB_GETCOUNT, 0, 0);
        ASSERT_GT(n, 0) << "the installed TrueType families";
        // No family whose name starts with one of these three characters may be listed; with @
        // Windows marks the fonts for vertical writing.
        for (int i = 0; i < n; i++) {
            wchar_t name[64] = {0};
            SendMessageW(list, LB_GETTEXT, i, (LPARAM)name);
            EXPECT_TRUE(name[0] != L'@' && name[0] != L'&' && name[0] != L'$') << name;
        }
        wchar_t name[64] = {0};
        SendMessageW(list, LB_GETTEXT, 0, (LPARAM)name);
        // Kept outside the lambda, because the stored table is searched for this family after the
        // dialog and the sheet have closed.
        face = name;
        EXPECT_EQ(Text(dlg, IDC_FONTEDIT_TTNAME), face);
        // The search begins after item 0. A result above 0 rules out both CB_ERR, which is -1, and
        // the "not used" entry at position 0.
        int courier = (int)SendMessageW(combo, CB_FINDSTRINGEXACT, 0, (LPARAM)L"Courier");
        ASSERT_GT(courier, 0);
        SendMessageW(combo, CB_SETCURSEL, courier, 0);
        // CB_SETCURSEL sends no notification, so without this message the dialog would not learn
        // of the new printer font.
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_FONTEDIT_PRNCOMBO, CBN_SELENDOK), (LPARAM)combo);
        rig::Pump();
        Click(dlg, IDOK);
    });
    Click(page, IDC_FONTSETTING_BUTTON);
    ASSERT_TRUE(next.ran);
    ASSERT_TRUE(s.Ok());
    const OEMDEV d = s.Devmode().oem;
    // The count is checked against both bounds before it serves as the limit of the loop over the
    // table.
    ASSERT_GE(d.SubFontEntryNum, 1);
    ASSERT_LE(d.SubFontEntryNum, 27);
    char ansi[64] = {0};
    // The table holds the family names as ANSI bytes, so the name read from the list is converted
    // before it can be compared.
    WideCharToMultiByte(CP_ACP, 0, face.c_str(), -1, ansi, sizeof(ansi), NULL, NULL);
    int row = -1;
    for (int i = 0; i < d.SubFontEntryNum; i++)
        if (strncmp(d.SubTTFontName[i], ansi, 32) == 0) row = i;
    ASSERT_GE(row, 0) << "the family is in the table";
    EXPECT_STREQ(d.SubPrnFontName[row], "Courier");
    // The combo has 11 items at positions 0 to 10, so a stored 11 cannot be the combo position; it
    // must be the font's own index.
    EXPECT_EQ(d.bySubPrnFontIndex[row], 11) << "the library's index of Courier";
    LONG sum = 0;
    // The sum runs over all 32 bytes of the entry, including those after the terminator. The BYTE
    // cast keeps characters above 127 from counting as negative. "Arial" followed by zeros gives
    // 65 + 114 + 105 + 97 + 108 = 489.
    for (int i = 0; i < 32; i++) sum += (BYTE)d.SubTTFontName[row][i];
    EXPECT_EQ(d.SubTTFontNameNumber[row], sum);
}

// A monochrome driver: the colour mode cannot be changed, whatever the
// devmode holds.
class MonoQualityPage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { p = new Printer(L"ZQ Quality Mono", 0, L"ZQ8170 Test Mono"); }
    static void TearDownTestSuite() { delete p; }
    static Printer* p;
};
Printer* MonoQualityPage::p;

TEST_F(MonoQualityPage, TheColourModeControlsStayDisabled) {
    ASSERT_NE(p->printer.hPrinter, nullptr);
    rig::WholeDevmode in = p->Default();
    // Mode 2 is the one that enables the colour-pair combo on the colour model, so it is the value
    // most likely to switch the controls on here.
    in.oem.nColorMode = 2;
    rig::Sheet s(p->host, p->printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kQuality);
    ASSERT_NE(page, nullptr);
    for (int id : {IDC_SELECTCOLOR_LABEL, IDC_SELECTCOLOR_COMBO, IDC_TWOCOLORS_LABEL, IDC_TWOCOLORS_COMBO})
        EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_FALSE(Visible(page, IDC_STOP_TWOCOLORS));
    // An unrelated change makes the page handle a command, and the mode combo must still be
    // disabled afterwards.
    Click(page, IDC_GLOSSY);
    EXPECT_FALSE(Enabled(page, IDC_SELECTCOLOR_COMBO)) << "and after every change";
}

}  // namespace
