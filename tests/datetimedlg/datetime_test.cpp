// The date/time dialogs on a document plug-in sheet's page context: the
// format dialog's samples and the record it edits, the stamp dialog's
// choices in both forms, its number fields, its enabled states, and
// Cancel, which puts the whole private devmode back byte for byte.
#include <gtest/gtest.h>

#include <windows.h>
#include <cstring>
#include <functional>
#include <string>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "pages/watermark/datetime.h"
#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

// The library is attached once for the whole suite, so its capability block is shared by all these
// tests. TearDown sets the dialog type back to 1, or the short form chosen by one test would carry
// over into the next.
struct DateTimeDlg : ::testing::Test {
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
    void SetUp() override { ASSERT_NE(g_CapsBlock, nullptr); }
    void TearDown() override { g_CapsBlock->DateTimePage_DlgType = 1; }
};

// These two adapters give both dialogs the one signature that RunDialog is handed, with the page
// context travelling as the LPARAM.
INT_PTR OpenFormat(HWND h, LPARAM l) { return Popup_DateTimeFormatDlg(h, (PAGECTX*)l); }
INT_PTR OpenStamp(HWND h, LPARAM l) { return Popup_DateTimePageEditDlg(h, (PAGECTX*)l); }

// The selector decides which date/time record of the devmode the format dialog edits: 1 is
// CP_DateTime and 2 is DPE_DateTime. It lives in the page data and must be set before the dialog
// opens.
void SetSelector(DocSheet& s, BYTE sel) { GetCtxPageData(&s.ctx)->nDateTimeTarget = sel; }

// The item of a list whose option code is the value.
void ChooseCode(HWND dlg, int comboId, DWORD code) {
    // The search goes by option code and not by position, so the tests do not depend on the order
    // in which a list shows its options.
    std::vector<DWORD> v = ComboValues(dlg, comboId);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == code) {
            Choose(dlg, comboId, (int)i);
            return;
        }
    // A missing code fails the test without ending it, and the selection stays as it was. Later
    // failures in the same dialog may follow from this one.
    ADD_FAILURE() << "list " << comboId << " has no code " << code;
}

// CB_GETCURSEL gives -1 when nothing is selected, which is how the tests recognise a code that
// matches no option.
int Selection(HWND dlg, int id) { return (int)SendDlgItemMessageW(dlg, id, CB_GETCURSEL, 0, 0); }

// Runs fn inside the format dialog that the stamp dialog's Format button
// opens (a thread timer reaches it through the button's modal loop).
std::function<void(HWND)> s_formatActions;
// Runs on the test's own thread, whenever a message loop dispatches the timer, including the loop
// inside the open dialog.
void CALLBACK FindFormatDialog(HWND, UINT, UINT_PTR id, DWORD) {
    struct Find {
        static BOOL CALLBACK Each(HWND h, LPARAM p) {
            // The stamp dialog belongs to the same thread, so the window is recognised by a
            // control of the format dialog. Returning FALSE ends the enumeration at the first
            // match.
            if (GetDlgItem(h, IDC_DTF_DATE_COMBO)) {
                *(HWND*)p = h;
                return FALSE;
            }
            return TRUE;
        }
    };
    HWND dlg = NULL;
    EnumThreadWindows(GetCurrentThreadId(), Find::Each, (LPARAM)&dlg);
    // When the dialog is not up yet the timer is left running, and the next tick looks again.
    if (!dlg)
        return;
    // The timer has to stop before the actions run, because they may handle messages and a further
    // tick would enter this function again. The id comes from the callback, since SetTimer without
    // a window ignores the id it is given and makes its own.
    KillTimer(NULL, id);
    std::function<void(HWND)> fn;
    // Swapping empties the global, so the actions run once and their captured references do not
    // stay behind after the test has left its scope.
    fn.swap(s_formatActions);
    if (fn)
        fn(dlg);
    // If the actions did not close the dialog, this Cancel does. Otherwise the modal loop would go
    // on and the click in PressFormat would never return.
    if (IsWindow(dlg))
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
}
INT_PTR PressFormat(HWND stamp, std::function<void(HWND)> fn) {
    s_formatActions = fn;
    // The timer must be set before the click: SendMessage returns only after the format dialog has
    // closed, so nothing placed after it could act on that dialog.
    SetTimer(NULL, 0, 20, FindFormatDialog);
    SendMessageW(GetDlgItem(stamp, IDC_DPE_FORMAT_BUTTON), BM_CLICK, 0, 0);
    Pump();
    return 0;
}

TEST(DateTimeSample, IsThePatternsWithoutTheirBracketsCutTo63Characters) {
    // Without brackets the two long patterns and the space make 46 + 1 + 46 = 93 characters. Cut
    // to 63, that leaves all 46 D, the space and 16 T.
    const std::wstring longDate = L"(" + std::wstring(46, L'D') + L")";
    const std::wstring longTime = L"(" + std::wstring(46, L'T') + L")";
    struct Case { const wchar_t* date; const wchar_t* time; std::wstring want; } cases[] = {
        {L"(YY/MM/DD)", L"(HH:MM)", L"YY/MM/DD HH:MM"},
        {L"(YY/MM/DD)", NULL, L"YY/MM/DD"},
        {L"", L"(HH:MM)", L" HH:MM"},
        {L"(", NULL, L""},
        {NULL, NULL, L""},
        {L"(YY)", L"", L"YY"},
        {longDate.c_str(), longTime.c_str(), (std::wstring(46, L'D') + L" " + std::wstring(46, L'T')).substr(0, 63)},
    };
    // The space depends on the time pattern alone: an empty date still gives " HH:MM", while a
    // null or empty time adds nothing after the date. A lone bracket and two null patterns both
    // give an empty string.
    for (const Case& c : cases) {
        WCHAR out[DATETIME_SAMPLE_CCH];
        // The buffer starts full of marks and without a terminator, so a join that writes nothing
        // cannot pass for an empty sample.
        wmemset(out, L'#', DATETIME_SAMPLE_CCH);
        JoinDateTimeSample(c.date, c.time, out, DATETIME_SAMPLE_CCH);
        EXPECT_EQ(std::wstring(out), c.want) << "date " << (c.date ? c.date : L"(none)");
    }
}

// The sample shows the chosen patterns, not a date: it reads the same on
// any day the dialog is opened.
TEST_F(DateTimeDlg, FormatDialogShowsTheSampleOfEachFormatAndOkKeepsTheRecord) {
    // Each row is opened and closed with OK without a change, so the codes must come back as they
    // went in. In the second row that includes time code 2, which is kept although the time is
    // switched off.
    struct Case { WORD date; DWORD timeOn; WORD time; const wchar_t* sample; } cases[] = {
        {0, 1, 2, L"YY/MM/DD HH:MM"},         {0, 0, 2, L"YY/MM/DD"},
        {3, 1, 1, L"DD MMM YYYY H:MM AM/PM"}, {1, 0, 1, L"MMM DD, YYYY"},
        {4, 1, 2, L"DD/MM/YY HH:MM"},         {2, 1, 1, L"MM/DD/YY H:MM AM/PM"},
    };
    for (const Case& c : cases) {
        DocSheet s;
        SetSelector(s, 2);
        s.Dev().DPE_DateTime = {c.date, c.timeOn, c.time};
        std::wstring sample;
        bool timeList = false;
        // Texts and states are copied out inside the callback, because the dialog's controls no
        // longer exist once RunDialog returns.
        INT_PTR r = RunDialog(OpenFormat, s, [&](HWND dlg) {
            sample = Text(dlg, IDC_DTF_SAMPLE);
            timeList = Enabled(dlg, IDC_DTF_TIME_COMBO);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(sample, c.sample) << "date code " << c.date << ", time " << c.timeOn << "/" << c.time;
        EXPECT_EQ(timeList, c.timeOn != 0) << "the time list only while the time is printed";
        EXPECT_EQ(s.Dev().DPE_DateTime.wDateFormat, c.date);
        EXPECT_EQ(s.Dev().DPE_DateTime.bTimeFormat, c.timeOn);
        EXPECT_EQ(s.Dev().DPE_DateTime.wTimeFormat, c.time);
    }
}

TEST_F(DateTimeDlg, FormatDialogEditsTheRecordTheSelectorNamesAndItsDefaults) {
    // Running the same steps for both selectors shows that the dialog follows the selector and has
    // no record of its own.
    for (BYTE sel : {1, 2}) {
        DocSheet s;
        SetSelector(s, sel);
        const OEMDEV before = s.Dev();
        DATETIMEFMT chosen = {}, defaulted = {};
        INT_PTR r = RunDialog(OpenFormat, s, [&](HWND dlg) {
            ChooseCode(dlg, IDC_DTF_DATE_COMBO, 4);
            Click(dlg, IDC_DTF_TIME_CHECK);
            EXPECT_TRUE(Enabled(dlg, IDC_DTF_TIME_COMBO)) << "checking the time opens its list";
            ChooseCode(dlg, IDC_DTF_TIME_COMBO, 2);
            EXPECT_EQ(Text(dlg, IDC_DTF_SAMPLE), L"DD/MM/YY HH:MM");
            // Read while the dialog is still open: choices go straight into the devmode, and OK
            // only keeps what is already there.
            chosen = *SelectDateTimeFmt(&s.Dev(), sel);
            // Default must undo all three choices made so far: date 4 goes back to 0, the time is
            // switched off and time code 2 returns to 1.
            Click(dlg, IDC_DEFAULT);
            defaulted = *SelectDateTimeFmt(&s.Dev(), sel);
            EXPECT_EQ(Text(dlg, IDC_DTF_SAMPLE), L"YY/MM/DD");
            EXPECT_FALSE(Enabled(dlg, IDC_DTF_TIME_COMBO));
            // A choice after Default makes the kept result, date 1, differ from both the default 0
            // and the earlier 4.
            ChooseCode(dlg, IDC_DTF_DATE_COMBO, 1);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(chosen.wDateFormat, 4);
        EXPECT_EQ(chosen.bTimeFormat, 1u);
        EXPECT_EQ(chosen.wTimeFormat, 2);
        EXPECT_EQ(defaulted.wDateFormat, 0) << "selector " << (int)sel;
        EXPECT_EQ(defaulted.bTimeFormat, 0u);
        EXPECT_EQ(defaulted.wTimeFormat, 1);
        const DATETIMEFMT* edited = SelectDateTimeFmt(&s.Dev(), sel);
        const DATETIMEFMT* other = SelectDateTimeFmt(&s.Dev(), sel == 1 ? 2 : 1);
        // SelectDateTimeFmt takes a pointer to a devmode that may be changed. The cast only lets
        // it find the record in the saved copy, which is read and not written.
        const DATETIMEFMT* otherBefore = SelectDateTimeFmt(const_cast<OEMDEV*>(&before), sel == 1 ? 2 : 1);
        EXPECT_EQ(edited->wDateFormat, 1);
        EXPECT_EQ(memcmp(other, otherBefore, sizeof(DATETIMEFMT)), 0) << "the other record stays";
    }
}

TEST_F(DateTimeDlg, FormatDialogCancelPutsTheWholeDevmodeBack) {
    DocSheet s;
    SetSelector(s, 2);
    const OEMDEV before = s.Dev();
    bool changed = false;
    INT_PTR r = RunDialog(OpenFormat, s, [&](HWND dlg) {
        ChooseCode(dlg, IDC_DTF_DATE_COMBO, 3);
        Click(dlg, IDC_DTF_TIME_CHECK);
        ChooseCode(dlg, IDC_DTF_TIME_COMBO, 2);
        // This proves that there was something to undo. Without it the comparison after Cancel
        // would also pass if the choices had never reached the devmode.
        changed = memcmp(&s.Dev(), &before, sizeof(OEMDEV)) != 0;
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_TRUE(changed) << "changes are made in place while the dialog is open";
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0);
}

// Codes from a settings file that match no option: the date list waits
// for a choice; a time list the user cannot reach does not hold the dialog.
TEST_F(DateTimeDlg, FormatDialogWithUnknownCodesWaitsForADateAndKeepsAnUnusedTimeCode) {
    DocSheet s;
    SetSelector(s, 1);
    // Date code 0xFFFF and time code 77 match no option, and the time is off. Only the date list
    // can be reached, so only the date holds up OK.
    s.Dev().CP_DateTime = {0xFFFF, 0, 77};
    bool focused = false;
    // The question mark is a start value that the dialog would not show, so the empty string
    // expected later must have been read from the sample control.
    std::wstring sample = L"?";
    // OK alone: the dialog stays, so the rig's Cancel ends it.
    INT_PTR r = RunDialog(OpenFormat, s, [&](HWND dlg) {
        EXPECT_EQ(Selection(dlg, IDC_DTF_DATE_COMBO), -1);
        EXPECT_EQ(Selection(dlg, IDC_DTF_TIME_COMBO), -1);
        sample = Text(dlg, IDC_DTF_SAMPLE);
        Click(dlg, IDOK);
        focused = GetFocus() == GetDlgItem(dlg, IDC_DTF_DATE_COMBO);
    });
    EXPECT_EQ(r, IDCANCEL) << "OK waits for a date format";
    EXPECT_TRUE(focused);
    EXPECT_EQ(sample, L"");
    // Cancel has put the unknown codes back, so this run starts from the same record. Choosing a
    // date alone is now enough for OK.
    r = RunDialog(OpenFormat, s, [&](HWND dlg) {
        ChooseCode(dlg, IDC_DTF_DATE_COMBO, 2);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().CP_DateTime.wDateFormat, 2);
    EXPECT_EQ(s.Dev().CP_DateTime.bTimeFormat, 0u);
    EXPECT_EQ(s.Dev().CP_DateTime.wTimeFormat, 77) << "an unused time code is left as it was";
}

// Locked controls are not checked on OK either. A start page of 0, which would hold the dialog
// open for a user who may edit, passes here and stays 0.
TEST_F(DateTimeDlg, WithoutPermissionBothDialogsLockTheirControls) {
    DocSheet s;
    s.NoPermission();
    SetSelector(s, 2);
    INT_PTR r = RunDialog(OpenFormat, s, [&](HWND dlg) {
        for (int id : {IDC_DTF_DATE_COMBO, IDC_DTF_TIME_CHECK, IDC_DTF_TIME_COMBO, IDC_DTF_SAMPLE, IDC_DEFAULT})
            EXPECT_FALSE(Enabled(dlg, id)) << "control " << id;
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    s.Dev().DateTimePageNo.bDateTime = 1;
    s.Dev().DateTimePageNo.bPageNo = 1;
    s.Dev().DateTimePageNo.nPN_StartPage = 0;   // out of range, but out of reach too
    r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        for (int id : {IDC_DPE_DATETIME, IDC_DPE_PAGES_COMBO, IDC_DPE_DTCOLOR_COMBO, IDC_DPE_PAGENUMBER,
                       IDC_DPE_STARTPAGE_EDIT, IDC_DPE_STARTNUM_UPDOWN, IDC_DPE_COVER_CHECK, IDC_DPE_PNPOS_COMBO,
                       IDC_DEFAULT})
            EXPECT_FALSE(Enabled(dlg, id)) << "control " << id;
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().DateTimePageNo.nPN_StartPage, 0);
}

TEST_F(DateTimeDlg, StampDialogKeepsEveryChoiceOfTheFullForm) {
    DocSheet s;
    // The click on the cover check box further down toggles it, so it has to start unchecked for
    // that click to switch the covers on.
    s.Dev().DateTimePageNo.bPN_PrintCoverCK = 0;
    bool full = false;
    INT_PTR r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        full = GetDlgItem(dlg, IDC_DPE_DTCOLOR_COMBO) != NULL;
        for (int id : {IDC_DPE_DTPOS_COMBO, IDC_DPE_PNPOS_COMBO, IDC_DPE_DTCOLOR_COMBO, IDC_DPE_PNCOLOR_COMBO}) {
            // The position lists have items 32 pixels high and the colour lists 20. The index -1
            // in the second query asks for the height of the closed list, which must not be lower
            // than its items.
            LRESULT want = id == IDC_DPE_DTPOS_COMBO || id == IDC_DPE_PNPOS_COMBO ? 32 : 20;
            EXPECT_EQ(SendDlgItemMessageW(dlg, id, CB_GETITEMHEIGHT, 0, 0), want) << "items of list " << id;
            EXPECT_GE(SendDlgItemMessageW(dlg, id, CB_GETITEMHEIGHT, (WPARAM)-1, 0), want) << "closed list " << id;
        }
        // The order of the steps counts: each stamp is switched on before its lists and fields are
        // used, as they are disabled while it is off.
        Click(dlg, IDC_DPE_DATETIME);
        ChooseCode(dlg, IDC_DPE_PAGES_COMBO, 2);
        ChooseCode(dlg, IDC_DPE_DTCOLOR_COMBO, 4);
        ChooseCode(dlg, IDC_DPE_DTPOS_COMBO, 9);
        Click(dlg, IDC_DPE_PAGENUMBER);
        Type(dlg, IDC_DPE_STARTPAGE_EDIT, L"12");
        // 99999 is the largest number that five digits can hold, and it must be stored whole.
        Type(dlg, IDC_DPE_STARTNUM_EDIT, L"99999");
        EXPECT_FALSE(Enabled(dlg, IDC_DPE_COVER_COMBO)) << "no cover list while the covers are not numbered";
        Click(dlg, IDC_DPE_COVER_CHECK);
        EXPECT_TRUE(Enabled(dlg, IDC_DPE_COVER_COMBO)) << "the cover list follows its check box";
        ChooseCode(dlg, IDC_DPE_COVER_COMBO, 2);
        ChooseCode(dlg, IDC_DPE_PNCOLOR_COMBO, 7);
        ChooseCode(dlg, IDC_DPE_PNPOS_COMBO, 1);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(full) << "type 1 opens the full form";
    EXPECT_EQ(r, IDOK);
    const DateTimePageNo& d = s.Dev().DateTimePageNo;
    // The fields are widened to long so that flags, codes and page numbers fit one table, and a
    // failure names the field.
    struct Field { const char* name; long got, want; } fields[] = {
        {"bDateTime", d.bDateTime, 1},          {"nDT_PagetoPrint", d.nDT_PagetoPrint, 2},
        {"nDT_Color", d.nDT_Color, 4},          {"nDT_Position", d.nDT_Position, 9},
        {"bPageNo", d.bPageNo, 1},              {"nPN_StartPage", d.nPN_StartPage, 12},
        {"nPN_StartNum", d.nPN_StartNum, 99999}, {"bPN_PrintCoverCK", d.bPN_PrintCoverCK, 1},
        {"nPN_PrintCover", d.nPN_PrintCover, 2}, {"nPN_PrintNumColor", d.nPN_PrintNumColor, 7},
        {"nPN_PrintNumPos", d.nPN_PrintNumPos, 1},
    };
    for (const Field& f : fields)
        EXPECT_EQ(f.got, f.want) << f.name;
}

TEST_F(DateTimeDlg, StampDialogNumberFieldsTakeOnlyFiveDigitsInRange) {
    DocSheet s;
    s.Dev().DateTimePageNo.bPageNo = 1;
    s.Dev().DateTimePageNo.nPN_StartPage = 3;
    std::wstring cut, typed;
    LONG afterCut = -1, afterZero = -1, numberTyped = -1;
    bool focused = false;
    // OK with 0 in a field: the dialog stays, so the rig's Cancel ends it.
    INT_PTR r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        // The text is cut at the first character that is not a digit, so the 3 after the letter is
        // lost too, and the devmode follows at once with 12.
        Type(dlg, IDC_DPE_STARTPAGE_EDIT, L"12a3");
        cut = Text(dlg, IDC_DPE_STARTPAGE_EDIT);
        afterCut = s.Dev().DateTimePageNo.nPN_StartPage;
        HWND edit = GetDlgItem(dlg, IDC_DPE_STARTNUM_EDIT);
        SetFocus(edit);
        // With the old number selected, the first typed character replaces it. Otherwise the
        // digits would be added to what is there and reach the limit sooner.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        // The characters are sent one at a time, as typing does. After 10000 the field is full, so
        // the last 0 is dropped and 10000 is also the number stored.
        for (wchar_t c : std::wstring(L"100000"))
            SendMessageW(edit, WM_CHAR, c, 0);
        Pump();
        typed = Text(dlg, IDC_DPE_STARTNUM_EDIT);
        numberTyped = s.Dev().DateTimePageNo.nPN_StartNum;
        // 0 is a digit but out of range. The field may show it while the devmode keeps 12, and OK
        // then stays in the dialog and moves the focus to this field.
        Type(dlg, IDC_DPE_STARTPAGE_EDIT, L"0");
        afterZero = s.Dev().DateTimePageNo.nPN_StartPage;
        Click(dlg, IDOK);
        focused = GetFocus() == GetDlgItem(dlg, IDC_DPE_STARTPAGE_EDIT);
    });
    EXPECT_EQ(cut, L"12") << "typing 12a3 leaves 12";
    EXPECT_EQ(afterCut, 12);
    EXPECT_EQ(typed, L"10000") << "a sixth digit cannot be typed";
    EXPECT_EQ(numberTyped, 10000);
    EXPECT_EQ(afterZero, 12) << "0 keeps the last number in range";
    EXPECT_EQ(r, IDCANCEL) << "0 keeps OK from closing";
    EXPECT_TRUE(focused);
    EXPECT_EQ(s.Dev().DateTimePageNo.nPN_StartPage, 3) << "Cancel put the old number back";
    // The second run shows that the refusal came from the 0 alone: with 40 in the same field OK
    // closes the dialog and stores the number.
    r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        Type(dlg, IDC_DPE_STARTPAGE_EDIT, L"40");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().DateTimePageNo.nPN_StartPage, 40);
}

// Codes from a settings file that match no option hold OK only where the
// user can choose: a list of a stamp that is off keeps its field as it was.
TEST_F(DateTimeDlg, StampDialogWaitsForAChoiceOnlyInListsTheUserCanReach) {
    // The same unknown colour code is tried with the stamp off and on. Off, the list is disabled
    // and OK closes the dialog with 99 kept. On, OK puts the focus on the list and the dialog ends
    // by Cancel, which also leaves 99.
    for (BYTE on : {0, 1}) {
        DocSheet s;
        s.Dev().DateTimePageNo.bDateTime = on;
        s.Dev().DateTimePageNo.nDT_Color = 99;
        bool focused = false;
        INT_PTR r = RunDialog(OpenStamp, s, [&](HWND dlg) {
            EXPECT_EQ(Selection(dlg, IDC_DPE_DTCOLOR_COMBO), -1);
            Click(dlg, IDOK);
            focused = GetFocus() == GetDlgItem(dlg, IDC_DPE_DTCOLOR_COMBO);
        });
        EXPECT_EQ(r, on ? IDCANCEL : IDOK) << "date/time stamp " << (int)on;
        EXPECT_EQ(focused, on == 1);
        EXPECT_EQ(s.Dev().DateTimePageNo.nDT_Color, 99) << "kept, or put back by Cancel";
        if (!on)
            continue;
        // After the refusal the dialog is opened again. Choosing an existing colour is all it
        // takes for OK to go through.
        r = RunDialog(OpenStamp, s, [&](HWND dlg) {
            ChooseCode(dlg, IDC_DPE_DTCOLOR_COMBO, 5);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(s.Dev().DateTimePageNo.nDT_Color, 5);
    }
}

TEST_F(DateTimeDlg, StampSwitchesOpenAndCloseTheirControls) {
    DocSheet s;
    // All three switches start on, so each click below turns something off first and the opening
    // check can expect each page control to be enabled.
    s.Dev().DateTimePageNo.bDateTime = 1;
    s.Dev().DateTimePageNo.bPageNo = 1;
    s.Dev().DateTimePageNo.bPN_PrintCoverCK = 1;
    const int pageControls[] = {IDC_DPE_STARTPAGE_LABEL, IDC_DPE_STARTPAGE_EDIT, IDC_DPE_STARTPAGE_UPDOWN,
                                IDC_DPE_STARTPAGE_RANGE, IDC_DPE_STARTNUM_LABEL, IDC_DPE_STARTNUM_EDIT,
                                IDC_DPE_STARTNUM_UPDOWN, IDC_DPE_STARTNUM_RANGE, IDC_DPE_COVER_CHECK,
                                IDC_DPE_COVER_COMBO, IDC_DPE_PNCOLOR_LABEL, IDC_DPE_PNCOLOR_COMBO,
                                IDC_DPE_PNPOS_LABEL, IDC_DPE_PNPOS_COMBO};
    const int dateControls[] = {IDC_DPE_FORMAT_LABEL, IDC_DPE_SAMPLE, IDC_DPE_FORMAT_BUTTON, IDC_DPE_PAGES_LABEL,
                                IDC_DPE_PAGES_COMBO, IDC_DPE_DTCOLOR_LABEL, IDC_DPE_DTCOLOR_COMBO,
                                IDC_DPE_DTPOS_LABEL, IDC_DPE_DTPOS_COMBO};
    RunDialog(OpenStamp, s, [&](HWND dlg) {
        for (int id : pageControls)
            EXPECT_TRUE(Enabled(dlg, id)) << "on: control " << id;
        Click(dlg, IDC_DPE_PAGENUMBER);
        for (int id : pageControls)
            EXPECT_FALSE(Enabled(dlg, id)) << "page numbers off: control " << id;
        // The two stamps are independent: switching off page numbers must leave the date controls
        // alone.
        for (int id : dateControls)
            EXPECT_TRUE(Enabled(dlg, id)) << "the date stays on: control " << id;
        Click(dlg, IDC_DPE_DATETIME);
        for (int id : dateControls)
            EXPECT_FALSE(Enabled(dlg, id)) << "date off: control " << id;
        // Page numbers come back on with the cover box still checked, as disabling it did not
        // clear it. The next click therefore unchecks it, and only the cover list closes.
        Click(dlg, IDC_DPE_PAGENUMBER);
        Click(dlg, IDC_DPE_COVER_CHECK);
        EXPECT_TRUE(Enabled(dlg, IDC_DPE_STARTPAGE_EDIT));
        EXPECT_FALSE(Enabled(dlg, IDC_DPE_COVER_COMBO)) << "unchecked covers close the cover list";
        Click(dlg, IDCANCEL);
    });
}

TEST_F(DateTimeDlg, ShortFormNeitherShowsNorChangesColoursAndPositions) {
    // The type is read when the dialog opens, so it has to be set before RunDialog. The fixture's
    // TearDown sets it back to 1.
    g_CapsBlock->DateTimePage_DlgType = 2;
    DocSheet s;
    // A reference into the live devmode, so the checks after the dialog see what OK left there and
    // not a copy from before.
    DateTimePageNo& d = s.Dev().DateTimePageNo;
    d.nDT_Color = 3;
    d.nDT_Position = 5;
    d.nPN_PrintNumColor = 6;
    d.nPN_PrintNumPos = 8;
    d.nPN_StartNum = 44;
    bool shortForm = false;
    INT_PTR r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        // The missing lists alone would not prove much. The page list, which this form does have,
        // shows that the right dialog is open.
        shortForm = !GetDlgItem(dlg, IDC_DPE_DTCOLOR_COMBO) && !GetDlgItem(dlg, IDC_DPE_PNPOS_COMBO) &&
                    GetDlgItem(dlg, IDC_DPE_PAGES_COMBO);
        // Default must reset only what this form shows: the start number goes from 44 to 1, while
        // the four hidden colour and position codes keep the values set above.
        Click(dlg, IDC_DEFAULT);
        EXPECT_EQ(Text(dlg, IDC_DPE_STARTNUM_EDIT), L"1") << "Default shows the default number";
        Click(dlg, IDC_DPE_DATETIME);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(shortForm) << "type 2 opens template 191";
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(d.bDateTime, 1);
    EXPECT_EQ(d.nPN_StartNum, 1);
    EXPECT_EQ(d.nDT_Color, 3);
    EXPECT_EQ(d.nDT_Position, 5);
    EXPECT_EQ(d.nPN_PrintNumColor, 6);
    EXPECT_EQ(d.nPN_PrintNumPos, 8);
}

TEST_F(DateTimeDlg, StampDialogShowsTheFormatDialogsChoiceAndCancelUndoesIt) {
    DocSheet s;
    // Starts on the other record on purpose of the check below: the Format button has to switch
    // the selector to 2 itself.
    SetSelector(s, 1);
    // The Format button is enabled only while the date/time stamp is on, so the stamp must be on
    // before PressFormat can click it.
    s.Dev().DateTimePageNo.bDateTime = 1;
    const OEMDEV before = s.Dev();
    std::wstring sampleBefore, sampleAfter;
    BYTE selector = 0;
    INT_PTR r = RunDialog(OpenStamp, s, [&](HWND dlg) {
        sampleBefore = Text(dlg, IDC_DPE_SAMPLE);
        // Returns after the inner dialog has closed, so the lines that follow already see the new
        // selector and the refreshed sample. Only the time box is clicked there, so the time keeps
        // its default code 1, shown as H:MM AM/PM.
        PressFormat(dlg, [&](HWND fmt) {
            ChooseCode(fmt, IDC_DTF_DATE_COMBO, 3);
            Click(fmt, IDC_DTF_TIME_CHECK);
            Click(fmt, IDOK);
        });
        selector = GetCtxPageData(&s.ctx)->nDateTimeTarget;
        sampleAfter = Text(dlg, IDC_DPE_SAMPLE);
        ChooseCode(dlg, IDC_DPE_DTCOLOR_COMBO, 2);
        // The inner OK accepted the new format, yet this Cancel must undo it together with the
        // colour, because it restores the devmode as it was when the stamp dialog opened.
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(sampleBefore, L"YY/MM/DD");
    EXPECT_EQ(selector, 2) << "the Format button edits the stamp's format";
    EXPECT_EQ(sampleAfter, L"DD MMM YYYY H:MM AM/PM");
    EXPECT_EQ(r, IDCANCEL);
    // The page data is the sheet's and not part of the devmode.
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "Cancel restores the old format and colour";
}

}  // namespace
