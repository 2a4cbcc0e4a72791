// The Layout page's detail dialogs opened through their launchers on a
// document sheet's page context, from the real templates, worked as a user
// works them: the devmode they leave after OK, the refusals that keep them
// open with the range in the message, and Cancel leaving the private
// devmode byte for byte as it was.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/core.h"
#include "framework/framework.h"
#include "pages/layout/layoutdlgs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

// The library is attached once for the suite, so its message texts are shared between tests and a
// test that changes them has to put them back. Each devmode belongs to a DocSheet made inside the
// test.
class LayoutDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
};

// Overwrites record n in the shared message block. lstrcpynW cuts the text to MSG_RECLEN - 1
// characters and always adds the terminator, so a long text cannot run into the next record.
void PutMessage(int n, const std::wstring& text) {
    HGLOBAL h = GetMessageStrBlock();
    MSGSTRREC* p = (MSGSTRREC*)GlobalLock(h);
    ASSERT_NE(p, nullptr);
    lstrcpynW(p[n].szText, text.c_str(), MSG_RECLEN);
    GlobalUnlock(h);
}

// Returns its own copy, which stays as it was when PutMessage later replaces the record.
std::wstring LoadMessage(int n) {
    WCHAR buf[MSG_RECLEN];
    LoadMessageStr(n, buf, MSG_RECLEN);
    return buf;
}

// Compares the whole structure, so a change to a field that the test does not name is noticed as
// well.
bool SameBytes(const OEMDEV& a, const OEMDEV& b) { return memcmp(&a, &b, sizeof(OEMDEV)) == 0; }

// ---------------------------------------------------------------- print position

TEST_F(LayoutDialogs, PrintPositionRadiosReachTheDevmodeAndCancelRestoresIt) {
    struct Case { int radio; BYTE value; } cases[] = {
        {IDC_PRINTPOS_CENTER, 1}, {IDC_PRINTPOS_BACK, 2}, {IDC_PRINTPOS_TOP, 0}};
    for (auto c : cases) {
        DocSheet s;
        // Starts from a value other than the one the radio sets, 2 when 0 is expected and 0
        // otherwise, so a click without effect fails the test.
        s.Dev().nPrintPosition = c.value == 0 ? 2 : 0;
        // The lambda works the open dialog, and RunDialog gives back the dialog's result. The
        // sheet is captured by reference, so its devmode can be read while the dialog is still
        // open.
        INT_PTR r = RunDialog(Popup_PrintPositionDlg, s, [&](HWND dlg) {
            Click(dlg, c.radio);
            EXPECT_EQ(s.Dev().nPrintPosition, c.value) << "the choice is live";
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(s.Dev().nPrintPosition, c.value);
    }
    DocSheet s;
    // Taken before the dialog opens, so that changes made on opening count too.
    const OEMDEV before = s.Dev();
    // Both flags start at the opposite of what is expected, so the test fails if the lambda never
    // runs.
    bool pictureEnabled = false, radioEnabled = true;
    INT_PTR r = RunDialog(Popup_PrintPositionDlg, s, [&](HWND dlg) {
        Click(dlg, IDC_PRINTPOS_BACK);
        Click(dlg, IDC_DEFAULT);
        Click(dlg, IDC_PRINTPOS_CENTER);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(SameBytes(s.Dev(), before));

    DocSheet locked;
    locked.NoPermission();
    RunDialog(Popup_PrintPositionDlg, locked, [&](HWND dlg) {
        pictureEnabled = Enabled(dlg, IDC_PRINTPOS_PICTURE) && Enabled(dlg, IDC_PRINTPOS_FIXED);
        // The pictures are joined with && and these two with ||, so one disabled picture or one
        // enabled setting is enough to fail.
        radioEnabled = Enabled(dlg, IDC_PRINTPOS_TOP) || Enabled(dlg, IDC_DEFAULT);
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(pictureEnabled) << "the pictures stay enabled without the right to change settings";
    EXPECT_FALSE(radioEnabled);
}

// ---------------------------------------------------------------- booklet

TEST_F(LayoutDialogs, BookletListFollowsTheOrientationAndCancelUndoesItsCorrection) {
    // Orientation 1 lists the orders 1 and 2, orientation 2 lists 3 and 4. The first is stored
    // beforehand and the second is chosen.
    struct Case { BYTE orientation; std::vector<DWORD> listed; } cases[] = {
        {1, {1, 2}}, {2, {3, 4}}};
    for (auto& c : cases) {
        DocSheet s;
        s.Dev().nOrientation = c.orientation;
        s.Dev().nBookletOrder = c.listed[0];
        std::vector<DWORD> listed;
        INT_PTR r = RunDialog(Popup_SetBookletStyleDlg, s, [&](HWND dlg) {
            listed = ComboValues(dlg, IDC_BOOKLETBINDING_COMBO);
            // The last argument is a position, not a value: 1 gives order 2 in the first case and
            // order 4 in the second.
            Choose(dlg, IDC_BOOKLETBINDING_COMBO, 1);
            Click(dlg, IDC_BOOKLETBORDER);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(s.Dev().nBookletOrder, c.listed[1]);
        EXPECT_NE(s.Dev().bBookletBorder, 0);
    }

    // A stored left binding on a landscape page is shown as the top binding;
    // Cancel puts back what was stored.
    DocSheet s;
    s.Dev().nOrientation = 2;
    // Order 1 is not in the landscape list {3, 4}, so the dialog must show another one, here 3.
    s.Dev().nBookletOrder = 1;
    const OEMDEV before = s.Dev();
    std::vector<DWORD> selected;
    INT_PTR r = RunDialog(Popup_SetBookletStyleDlg, s, [&](HWND dlg) {
        int i = (int)SendDlgItemMessageW(dlg, IDC_BOOKLETBINDING_COMBO, CB_GETCURSEL, 0, 0);
        // With no selection 0 is recorded, which matches no listed order and avoids indexing with
        // -1.
        selected.push_back(i >= 0 ? ComboValues(dlg, IDC_BOOKLETBINDING_COMBO)[i] : 0);
        Choose(dlg, IDC_BOOKLETBINDING_COMBO, 1);
        Click(dlg, IDC_BOOKLETBORDER);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(selected, std::vector<DWORD>{3});
    EXPECT_EQ(r, IDCANCEL);
    // The stored 1 must be back, although the dialog showed 3 and a further choice was made after
    // that.
    EXPECT_TRUE(SameBytes(s.Dev(), before));
}

// ---------------------------------------------------------------- binding margin

TEST_F(LayoutDialogs, BindingMarginOutOfRangeKeepsTheDialogOpenWithTheLimits) {
    // Has to exist before the dialog runs, as it gathers the texts of the message boxes that
    // appear meanwhile.
    Boxes boxes;
    DocSheet s;
    // Two-sided printing, so that the back edit can be filled in too; with 1 the back follows the
    // front.
    s.Dev().nDuplex = 2;
    s.Dev().byBindingUnit = 0;
    s.Dev().bBindingSame = 0;
    s.Dev().nBindingUp = 5;
    bool open = false;
    std::wstring range;
    INT_PTR r = RunDialog(Popup_SetBindShiftDlg, s, [&](HWND dlg) {
        range = Text(dlg, IDC_BINDSHIFT_FRONT_RANGE);
        // One above the upper limit of 50.
        Type(dlg, IDC_BINDSHIFT_FRONT_EDIT, L"51");
        EXPECT_EQ(s.Dev().nBindingUp, 5) << "51 mm is stored nowhere";
        Click(dlg, IDOK);
        // A refused OK must leave the window in place, so its existence is checked before valid
        // values are typed.
        open = IsWindow(dlg) != FALSE;
        Type(dlg, IDC_BINDSHIFT_FRONT_EDIT, L"12");
        Type(dlg, IDC_BINDSHIFT_BACK_EDIT, L"7");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(range, L"mm [0...50]");
    EXPECT_TRUE(open);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Binding margin: 0 to 50 mm"), std::wstring::npos)
        << std::string(boxes.texts[0].begin(), boxes.texts[0].end());
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().nBindingUp, 12);
    // Each margin is kept in whole millimetres and in hundredths of an inch: 12 / 25.4 = 0.472
    // gives 47.
    EXPECT_EQ(s.Dev().nBindingUp_Inch, 47);
    EXPECT_EQ(s.Dev().nBindingDown, 7);
    // 7 / 25.4 = 0.2756, which rounds up to 28.
    EXPECT_EQ(s.Dev().nBindingDown_Inch, 28);
}

TEST_F(LayoutDialogs, BindingMarginInchesSameAndOneSided) {
    DocSheet s;
    s.Dev().nDuplex = 2;
    s.Dev().byBindingUnit = 0;
    s.Dev().bBindingSame = 0;
    s.Dev().nBindingUp = 10;
    // 50 mm is 1.9685 inch and would round to 1.97, just above the inch limit of 1.96, so this
    // value tests the limiting and not only the conversion.
    s.Dev().nBindingDown = 50;
    std::wstring range, front, back, copied;
    INT_PTR r = RunDialog(Popup_SetBindShiftDlg, s, [&](HWND dlg) {
        Click(dlg, IDC_UNIT_INCH);
        range = Text(dlg, IDC_BINDSHIFT_FRONT_RANGE);
        front = Text(dlg, IDC_BINDSHIFT_FRONT_EDIT);
        back = Text(dlg, IDC_BINDSHIFT_BACK_EDIT);
        Click(dlg, IDC_BINDSHIFT_SAME);
        EXPECT_FALSE(Enabled(dlg, IDC_BINDSHIFT_BACK_EDIT));
        Type(dlg, IDC_BINDSHIFT_FRONT_EDIT, L"1.5");
        // The back shows the text as typed, 1.5, and not a value formatted again with two
        // decimals.
        copied = Text(dlg, IDC_BINDSHIFT_BACK_EDIT);
        Click(dlg, IDC_BINDSHIFT_AUTO);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(range, L"inch [0.00...1.96]");
    EXPECT_EQ(front, L"0.39");
    EXPECT_EQ(back, L"1.96") << "50 mm is pulled to the inch range's edge";
    EXPECT_EQ(copied, L"1.5") << "with the same margin the front text goes to the back";
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().byBindingUnit, 1);
    EXPECT_EQ(s.Dev().nBindingUp_Inch, 150);
    // 1.5 inch is 38.1 mm, stored as 38. The back gets the same pair through the copied text.
    EXPECT_EQ(s.Dev().nBindingUp, 38);
    EXPECT_EQ(s.Dev().nBindingDown_Inch, 150);
    EXPECT_EQ(s.Dev().nBindingDown, 38);
    EXPECT_EQ(s.Dev().nBindingMode, 1);
    EXPECT_NE(s.Dev().bBindingSame, 0);

    // One-sided printing: the back is the front and cannot be edited;
    // arrows step the front.
    DocSheet one;
    one.Dev().nDuplex = 1;
    one.Dev().byBindingUnit = 0;
    one.Dev().nBindingUp = 4;
    // Differs from the front on purpose: after OK the stored 9 must have been replaced by the
    // front's 5.
    one.Dev().nBindingDown = 9;
    bool backEnabled = true, sameEnabled = true;
    std::wstring stepped;
    r = RunDialog(Popup_SetBindShiftDlg, one, [&](HWND dlg) {
        backEnabled = Enabled(dlg, IDC_BINDSHIFT_BACK_EDIT);
        sameEnabled = Enabled(dlg, IDC_BINDSHIFT_SAME);
        // One step is one millimetre here, from 4 to 5.
        Spin(dlg, IDC_BINDSHIFT_FRONT_SPIN, 1);
        stepped = Text(dlg, IDC_BINDSHIFT_FRONT_EDIT);
        Click(dlg, IDOK);
    });
    EXPECT_FALSE(backEnabled);
    EXPECT_FALSE(sameEnabled);
    EXPECT_EQ(stepped, L"5");
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(one.Dev().nBindingUp, 5);
    EXPECT_EQ(one.Dev().nBindingDown, 5);
}

TEST_F(LayoutDialogs, CancelLeavesTheDevmodeByteForByte) {
    // Each entry pairs a launcher with a series of edits, and the loop below presses Cancel after
    // each series. The edits mix units, typed values and the default button, so that Cancel has
    // several kinds of change to undo.
    struct Case { const char* name; PFN_LAUNCHER launcher; std::function<void(HWND)> work; } cases[] = {
        {"binding margin", Popup_SetBindShiftDlg,
         [](HWND dlg) {
             Click(dlg, IDC_UNIT_INCH);
             Type(dlg, IDC_BINDSHIFT_FRONT_EDIT, L"1.2");
             Click(dlg, IDC_BINDSHIFT_AUTO);
             Click(dlg, IDC_DEFAULT);
             Click(dlg, IDC_BINDSHIFT_SAME);
         }},
        {"image shift", Popup_SetImgShiftPrnDlg,
         [](HWND dlg) {
             Type(dlg, IDC_IMGSHIFT_FH_EDIT, L"-12.5");
             Click(dlg, IDC_UNIT_INCH);
             Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"1.01");
             Click(dlg, IDC_DEFAULT);
             // Typed after the default button, so Cancel comes while an edit still differs from
             // the defaults.
             Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"3");
         }},
        {"booklet", Popup_SetBookletStyleDlg,
         [](HWND dlg) {
             Choose(dlg, IDC_BOOKLETBINDING_COMBO, 1);
             Click(dlg, IDC_BOOKLETBORDER);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocSheet s;
        s.Dev().nDuplex = 2;
        // A shift that is not zero shows the difference between restoring the stored values and
        // clearing them. The pair agrees: 5.5 mm is 0.2165 inch, or 22 hundredths.
        s.Dev().nFrontImgShiftX = 55;
        s.Dev().nFrontImgShiftX_Inch = 22;
        const OEMDEV before = s.Dev();
        INT_PTR r = RunDialog(c.launcher, s, [&](HWND dlg) {
            c.work(dlg);
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(r, IDCANCEL);
        EXPECT_TRUE(SameBytes(s.Dev(), before));
    }
}

// ---------------------------------------------------------------- image shift

TEST_F(LayoutDialogs, ImageShiftOfOneSideAloneIsAccepted) {
    // The back edits left empty count as no shift.
    struct Case { BYTE duplex; const wchar_t* front; SHORT mm10, inch; } cases[] = {
        {2, L"12.5", 125, 49},
        {2, L"-12.5", -125, -49},
        {1, L"-0.5", -5, -2},
    };
    // Shifts are kept in tenths of a millimetre and hundredths of an inch. 12.5 mm gives 125 and,
    // from 0.492 inch, 49; -0.5 mm gives -5 and, from -0.0197 inch, -2.
    for (auto& c : cases) {
        DocSheet s;
        s.Dev().nDuplex = c.duplex;
        s.Dev().byImageShiftUnit = 0;
        // A stored back shift lets the two modes be told apart: two-sided printing replaces it
        // with 0 from the empty edit, one-sided printing leaves it at 30.
        s.Dev().nBackImgShiftX = 30;
        s.Dev().nBackImgShiftX_Inch = 12;
        // Made anew in each round, so a box from one case is not counted in the next.
        Boxes boxes;
        INT_PTR r = RunDialog(Popup_SetImgShiftPrnDlg, s, [&](HWND dlg) {
            Type(dlg, IDC_IMGSHIFT_FH_EDIT, c.front);
            Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"");
            // The back edits are worked only when the sheet is two-sided.
            if (c.duplex == 2) {
                Type(dlg, IDC_IMGSHIFT_BH_EDIT, L"");
                Type(dlg, IDC_IMGSHIFT_BV_EDIT, L"");
            }
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK) << "OK succeeds with one value typed";
        EXPECT_TRUE(boxes.texts.empty());
        EXPECT_EQ(s.Dev().nFrontImgShiftX, c.mm10);
        EXPECT_EQ(s.Dev().nFrontImgShiftX_Inch, c.inch);
        EXPECT_EQ(s.Dev().nFrontImgShiftY, 0);
        if (c.duplex == 2) {
            EXPECT_EQ(s.Dev().nBackImgShiftX, 0);
        } else {
            EXPECT_EQ(s.Dev().nBackImgShiftX, 30) << "one-sided: the back values are kept as stored";
            EXPECT_EQ(s.Dev().nBackImgShiftX_Inch, 12);
        }
    }
}

TEST_F(LayoutDialogs, ImageShiftCaptionsUnitsAndTheFirstInvalidValue) {
    Boxes boxes;
    DocSheet s;
    s.Dev().nDuplex = 2;
    s.Dev().byImageShiftUnit = 0;
    // 100 mm is 3.937 inch and would round to 3.94, above the limit of 3.93, so changing the unit
    // has to limit the value. The back's vertical shift does the same at the negative end.
    s.Dev().nFrontImgShiftX = 1000;
    s.Dev().nBackImgShiftY = -1000;
    std::wstring mmCaption, inchCaption, backCaption, unitText, front, backV;
    bool open = false;
    INT_PTR r = RunDialog(Popup_SetImgShiftPrnDlg, s, [&](HWND dlg) {
        mmCaption = Text(dlg, IDC_IMGSHIFT_FRONT_GROUP);
        Click(dlg, IDC_UNIT_INCH);
        inchCaption = Text(dlg, IDC_IMGSHIFT_FRONT_GROUP);
        backCaption = Text(dlg, IDC_IMGSHIFT_BACK_GROUP);
        unitText = Text(dlg, IDC_IMGSHIFT_BV_UNIT);
        front = Text(dlg, IDC_IMGSHIFT_FH_EDIT);
        backV = Text(dlg, IDC_IMGSHIFT_BV_EDIT);
        // This value and the next are both out of range, yet a single OK may bring up only one
        // box.
        Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"-4.5");
        Type(dlg, IDC_IMGSHIFT_BH_EDIT, L"5");
        Click(dlg, IDOK);
        open = IsWindow(dlg) != FALSE;
        Type(dlg, IDC_IMGSHIFT_FV_EDIT, L"-1.25");
        Type(dlg, IDC_IMGSHIFT_BH_EDIT, L"0.5");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(mmCaption, L"Front [-100.0...+100.0mm]");
    EXPECT_EQ(inchCaption, L"Front [-3.93...+3.93inch]");
    EXPECT_EQ(backCaption, L"Back [-3.93...+3.93inch]");
    EXPECT_EQ(unitText, L"inch");
    EXPECT_EQ(front, L"3.93") << "100 mm is pulled to the inch range's edge";
    EXPECT_EQ(backV, L"-3.93");
    EXPECT_TRUE(open);
    ASSERT_EQ(boxes.texts.size(), 1u) << "the first invalid value is named, the others wait";
    EXPECT_NE(boxes.texts[0].find(L"Image shift: -3.93 to 3.93 inch"), std::wstring::npos);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().byImageShiftUnit, 1);
    EXPECT_EQ(s.Dev().nFrontImgShiftY_Inch, -125);
    // -1.25 inch is -31.75 mm, or -317.5 tenths, which rounds away from zero to -318.
    EXPECT_EQ(s.Dev().nFrontImgShiftY, -318) << "negative inches round like positive ones";
    EXPECT_EQ(s.Dev().nBackImgShiftX_Inch, 50);
    EXPECT_EQ(s.Dev().nBackImgShiftX, 127);
    // This edit was never typed into: the limited 3.93 left by the unit change is what OK stores.
    EXPECT_EQ(s.Dev().nFrontImgShiftX_Inch, 393);
}

// ---------------------------------------------------------------- range message

TEST_F(LayoutDialogs, RangeMessagesUseDescriptionTextsOnlyAsTextFormats) {
    // Both records are read before they are overwritten and written back at the end, because other
    // tests use the same block. The checks in between are EXPECTs, which do not leave the test, so
    // a failed one still lets the restore run.
    const std::wstring saved2 = LoadMessage(2), saved40 = LoadMessage(40);
    // Only the first two %s conversions take the limits. In the second case %d, %x, %n, %p and the
    // third %s come out as plain text; in the third case %%s becomes a literal %s and %ls takes
    // the first limit.
    struct Case { const wchar_t* detail; const wchar_t* expect; } cases[] = {
        {L"Margin: %s to %s mm", L"Bad.\n\nMargin: 0 to 50 mm"},
        {L"%d %x %n %p %s %s %s", L"Bad.\n\n%d %x %n %p 0 50 %s"},
        {L"%%s %ls", L"Bad.\n\n%s 0"},
    };
    // Record 2 supplies the opening text, which the result sets before the detail with an empty
    // line between.
    PutMessage(2, L"Bad.");
    for (auto& c : cases) {
        PutMessage(40, c.detail);
        WCHAR out[2 * MSG_RECLEN];
        BuildLimitMessage(40, L"0", L"50", out, 2 * MSG_RECLEN);
        EXPECT_STREQ(out, c.expect);
    }
    // A record of nothing but conversions with long limit texts stays inside
    // the buffer.
    PutMessage(40, std::wstring(MSG_RECLEN - 1, L's').replace(0, 2, L"%s"));
    std::wstring longText(400, L'9');
    WCHAR small[64];
    BuildLimitMessage(40, longText.c_str(), longText.c_str(), small, 64);
    // The 400 nines alone would overfill 64 characters, so the message must be cut to 63 and a
    // terminator.
    EXPECT_EQ(lstrlenW(small), 63);
    PutMessage(2, saved2);
    PutMessage(40, saved40);
}

}  // namespace
