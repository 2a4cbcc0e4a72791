// The colour-setting dialog on a document plug-in sheet, with and without
// the device-data library's hook: each pane's controls reach the copy of
// the colour fields they address, OK keeps them, Cancel puts the devmode
// back byte for byte, and the panes leave no windows behind.
#include <gtest/gtest.h>

#include <windows.h>
#include <cstring>
#include <cstdio>

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/ddproc.h"
#include "lists/sheetlists.h"
#include "pages/quality/colorpanes.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

// The library is attached once for the whole suite, so the tests share its state and each has to
// undo what it changes there. A null g_CapsBlock in SetUp is a fatal failure, which makes
// googletest skip the test body.
struct ColorSetting : ::testing::Test {
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
    void SetUp() override { ASSERT_NE(g_CapsBlock, nullptr); }
};

// Gives NULL both for an id without a slot and for a pane that was not created. Call it while the
// dialog runs, since the slots are zero again once it has closed.
HWND Pane(DocSheet& s, DWORD id) {
    HWND* p = ColorPaneSlot(GetColorPaneState(&s.ctx), id);
    return p ? *p : NULL;
}

void ChooseObject(HWND dlg, int index) {
    SendDlgItemMessageW(dlg, IDC_CS_OBJECTLIST, LB_SETCURSEL, index, 0);
    // LB_SETCURSEL sends no notification of its own, so the LBN_SELCHANGE a user's click would
    // cause is sent by hand. Without it the dialog would not learn of the new object.
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_CS_OBJECTLIST, LBN_SELCHANGE),
                 (LPARAM)GetDlgItem(dlg, IDC_CS_OBJECTLIST));
    Pump();
}

// Picks an item by the value it carries, not by its position, so a test does not depend on the
// list's order. A value that is not in the list records a failure and leaves the selection as it
// was.
void ChooseValue(HWND pane, int comboId, LONG value) {
    std::vector<DWORD> v = ComboValues(pane, comboId);
    // ComboValues gives DWORDs; the cast back to LONG lets a negative value match, as 0xFFFFFFFF
    // does for -1.
    for (size_t i = 0; i < v.size(); i++)
        if ((LONG)v[i] == value) {
            Choose(pane, comboId, (int)i);
            return;
        }
    ADD_FAILURE() << "list " << comboId << " has no value " << value;
}

void ShowTab(HWND dlg, int tab) {
    SendDlgItemMessageW(dlg, IDC_CS_TAB, TCM_SETCURSEL, tab, 0);
    // TCM_SETCURSEL moves the tab without sending TCN_SELCHANGE, so the notification that makes
    // the dialog swap its panes follows here.
    NMHDR nm = {GetDlgItem(dlg, IDC_CS_TAB), IDC_CS_TAB, (UINT)TCN_SELCHANGE};
    SendMessageW(dlg, WM_NOTIFY, IDC_CS_TAB, (LPARAM)&nm);
    Pump();
}

// The user's edits of one object's settings in the match and other panes.
void EditPhotoSettings(DocSheet& s, HWND dlg) {
    // The order matters: each-object mode first, then the object, then the edits. Item 1 sets
    // nMatchType to 1, which sends the edits to EachPhoto; in the default mode the same match pane
    // writes to MatchAll.
    Click(dlg, IDC_CS_EACHOBJECT);
    ChooseObject(dlg, 1);
    HWND match = Pane(s, IDD_COLADJ_MATCH);
    // A failed ASSERT leaves only this helper. The caller still goes on to click OK or Cancel, so
    // the dialog closes.
    ASSERT_NE(match, nullptr);
    Type(match, IDC_CM_BRIGHT_EDIT, L"4");
    Type(match, IDC_CM_CONTRAST_EDIT, L"-3");
    Type(match, IDC_CM_SAT_EDIT, L"9");
    ChooseValue(match, IDC_CM_TYPE_COMBO, 2);
    HWND other = Pane(s, IDD_COLADJ_OTHER);
    ASSERT_NE(other, nullptr);
    ChooseValue(other, IDC_OT_PUREBLACK_COMBO, 2);
    ChooseValue(other, IDC_OT_SMOOTH_COMBO, 3);
}

TEST_F(ColorSetting, EachObjectsSettingsReachItsCopyOnOkAndCancelPutsTheWholeDevmodeBack) {
    DocSheet s;
    // A copy by value, taken before the dialog can write to the devmode, for the comparisons of
    // the untouched parts.
    const OEMDEV before = s.Dev();
    INT_PTR r = RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
        EXPECT_EQ(Pane(s, IDD_COLADJ_BALANCE), nullptr) << "no balance pane on a plug-in sheet";
        EXPECT_NE(Pane(s, IDD_COLADJ_EACH), nullptr);
        EditPhotoSettings(s, dlg);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    const ColorAdjustMFP& c = s.Dev().ColorAdjustMFP;
    EXPECT_EQ(c.nMatchSettings, 1);
    EXPECT_EQ(c.nMatchType, 1);
    EXPECT_EQ(c.EachPhoto.Match.nType, 2);
    EXPECT_EQ(c.EachPhoto.Match.nBrightness, 4);
    EXPECT_EQ(c.EachPhoto.Match.nContrast, -3);
    EXPECT_EQ(c.EachPhoto.Match.nSaturation, 9);
    EXPECT_EQ(c.EachPhoto.Others.nPureBlack, 2);
    EXPECT_EQ(c.EachPhoto.Others.nSmoothing, 3);
    EXPECT_EQ(memcmp(&c.MatchAll, &before.ColorAdjustMFP.MatchAll, sizeof(c.MatchAll)), 0) << "All copy untouched";
    EXPECT_EQ(memcmp(&c.EachText, &before.ColorAdjustMFP.EachText, sizeof(c.EachText)), 0) << "text copy untouched";
    COLORPANESTATE* st = GetColorPaneState(&s.ctx);
    // Reads the whole state as a run of DWORDs, so a nonzero value left in it fails, whichever
    // field it belongs to. The slot number in the message counts DWORDs.
    for (DWORD i = 0; i < sizeof(*st) / sizeof(DWORD); i++)
        EXPECT_EQ(((DWORD*)st)[i], 0u) << "slot " << i << " cleared after the dialog";

    // Cancel gets a sheet of its own, because the first one now holds the edits that OK kept.
    DocSheet t;
    const OEMDEV start = t.Dev();
    r = RunDialog(Popup_ColorSettingDlg, t, [&](HWND dlg) {
        EditPhotoSettings(t, dlg);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(memcmp(&t.Dev(), &start, sizeof(OEMDEV)), 0) << "Cancel leaves the devmode byte for byte";
}

TEST_F(ColorSetting, AnOutOfRangeCorrectionKeepsTheDialogOpenWithItsRangeMessage) {
    DocSheet s;
    Boxes boxes;
    signed char afterRefusal = 0;
    INT_PTR r = RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
        HWND match = Pane(s, IDD_COLADJ_MATCH);
        Type(match, IDC_CM_CONTRAST_EDIT, L"12");
        Click(dlg, IDOK);
        // Has to be read between the two OKs: the second one stores 3 and would hide whether 12
        // had been written.
        afterRefusal = s.Dev().ColorAdjustMFP.MatchAll.nContrast;
        Type(match, IDC_CM_CONTRAST_EDIT, L"3");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK) << "the second OK closes the dialog";
    EXPECT_EQ(afterRefusal, 0) << "12 is not stored";
    EXPECT_EQ(s.Dev().ColorAdjustMFP.MatchAll.nContrast, 3);
    // Fatal, because the next line indexes the first text. Exactly one box also shows that the
    // second OK raised no message.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Contrast: -9 to 9"), std::wstring::npos);
}

TEST_F(ColorSetting, FiguresInEachObjectModeAddressNoCopyAndStoreNothing) {
    DocSheet s;
    // Each-object mode with type 2 leaves the match and other panes without a copy to address, so
    // their lists show no selection (CB_ERR).
    s.Dev().ColorAdjustMFP.nMatchSettings = 1;
    s.Dev().ColorAdjustMFP.nMatchType = 2;
    const OEMDEV before = s.Dev();
    RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
        HWND other = Pane(s, IDD_COLADJ_OTHER);
        EXPECT_EQ(SendDlgItemMessageW(other, IDC_OT_SCREEN_COMBO, CB_GETCURSEL, 0, 0), CB_ERR);
        EXPECT_EQ(SendDlgItemMessageW(Pane(s, IDD_COLADJ_MATCH), IDC_CM_TYPE_COMBO, CB_GETCURSEL, 0, 0), CB_ERR);
        HWND each = Pane(s, IDD_COLADJ_EACH);
        ChooseValue(each, IDC_EO_MB_COMBO, 3);
        Click(dlg, IDOK);
    });
    // The expected block is the old one with a single field changed, so one memcmp shows both that
    // 3 arrived and that nothing else moved.
    ColorAdjustMFP expect = before.ColorAdjustMFP;
    expect.EachEtc.nMatchBalance = 3;
    EXPECT_EQ(memcmp(&s.Dev().ColorAdjustMFP, &expect, sizeof(expect)), 0) << "only the figure pane's field changed";
}

TEST_F(ColorSetting, TheProfilePaneKeepsTheChosenProfilesRecord) {
    DocSheet s;
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    ASSERT_NE(lists, nullptr);
    // LPTR zeroes the block, so the unused records and the fields not set below are empty. The
    // test owns this memory and frees it at the end.
    PRNRESPROFILE* rgb = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
    lstrcpyW(rgb[0].szDownloadName, L"VIVID.ICC");
    lstrcpyW(rgb[0].szProfileName, L"Vivid");
    rgb[0].dwSrcType = 1;
    lists->pRGBSourceProfs = rgb;
    lists->nRGBSourceProfs = 1;
    s.Dev().ColorAdjustMFP.nMatchSettings = 1;
    s.Dev().ColorAdjustMFP.nMatchType = 1;
    // User profiles are numbered from 256, so 258 means the third, while the list holds just one
    // (256). Showing the pane turns the value into 0.
    s.Dev().nImageRGBColor = 258;   // a user profile the list no longer has
    PROFILEREF afterUser = {}, afterModel = {};
    SHORT valueUser = 0, valueStale = 0;
    RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
        ShowTab(dlg, 1);
        HWND prof = Pane(s, IDD_COLADJ_PROFILE);
        ASSERT_NE(prof, nullptr);
        EXPECT_TRUE(GetWindowLongW(prof, GWL_STYLE) & WS_VISIBLE) << "the profile pane is the shown one";
        // Read before anything is chosen, so it shows the fallback made by opening the pane and
        // not by a selection.
        valueStale = s.Dev().nImageRGBColor;
        int n = (int)SendDlgItemMessageW(prof, IDC_PF_RGB_COMBO, CB_GETCOUNT, 0, 0);
        Choose(prof, IDC_PF_RGB_COMBO, n - 1);   // the user's profile follows the model's
        valueUser = s.Dev().nImageRGBColor;
        afterUser = s.Dev().ImageRGBSc;
        Choose(prof, IDC_PF_RGB_COMBO, 1);
        afterModel = s.Dev().ImageRGBSc;
        Click(dlg, IDOK);
    });
    EXPECT_EQ(valueStale, 0) << "a value past the list falls back to the first item";
    EXPECT_EQ(valueUser, 256);
    // Compares the leading bytes of the list's record, so PROFILEREF must keep the same layout as
    // the start of PRNRESPROFILE.
    EXPECT_EQ(memcmp(&afterUser, &rgb[0], sizeof(PROFILEREF)), 0);
    EXPECT_EQ(s.Dev().nImageRGBColor, 1);
    EXPECT_STREQ(afterModel.szProfileName, L"sRGB");
    EXPECT_EQ(afterModel.szDownloadName[0], 0);
    // The list is detached from the context before the memory is freed, so the sheet keeps no
    // pointer to it.
    lists->pRGBSourceProfs = NULL;
    lists->nRGBSourceProfs = 0;
    LocalFree(rgb);
}

// The device-data library's hook sees each message first with the
// dialog's id; what it handles the library leaves alone.
struct HookCalls {
    // The hook is a plain function pointer and cannot carry an object, so its state is static and
    // is set anew before each run.
    static DWORD id;
    static BOOL handleAll;
    static LRESULT DDAPI Hook(DWORD dwId, HWND dlg, UINT msg, WPARAM wp, LPARAM lp, BOOL* handled) {
        id = dwId;
        if (msg == WM_INITDIALOG && handleAll)
            SetWindowLongPtrW(dlg, DWLP_USER, lp);   // as the maker's hook keeps the context
        *handled = handleAll && !(msg == WM_COMMAND && LOWORD(wp) == IDCANCEL);
        return msg == WM_INITDIALOG ? TRUE : 0;
    }
};
DWORD HookCalls::id;
BOOL HookCalls::handleAll;

TEST_F(ColorSetting, TheHooksHandlingReplacesTheLibrarysAndItsSilenceLeavesItToTheLibrary) {
    // The bound table is the library's own: the test puts its hook there.
    DDPROCFUNCS& procs = const_cast<DDPROCFUNCS&>(DDProcs());
    // Saved so the table can be put back after the loop for the tests that follow. Use only EXPECT
    // checks in between: a failed ASSERT would return with the test's hook still installed.
    PFN_DDProc_DlgProc old = procs.DDProc_DlgProc;
    procs.DDProc_DlgProc = HookCalls::Hook;
    for (BOOL all : {TRUE, FALSE}) {
        SCOPED_TRACE(all ? "hook handles" : "hook handles nothing");
        HookCalls::handleAll = all;
        // Cleared so that the id seen in the first run cannot satisfy the check in the second.
        HookCalls::id = 0;
        DocSheet s;
        const OEMDEV before = s.Dev();
        bool panes = false;
        RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
            panes = Pane(s, IDD_COLADJ_MATCH) != NULL;
            // Gives Cancel a change to undo when the library does the work. In the other run the
            // hook has taken WM_INITDIALOG, so there are no panes.
            if (!all)
                Click(dlg, IDC_CS_EACHOBJECT);
            Click(dlg, IDCANCEL);
        });
        EXPECT_EQ(HookCalls::id, (DWORD)IDD_COLORSETTING_T1) << "type 3 gives the hook 123";
        EXPECT_EQ(panes, !all);
        EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0);
    }
    procs.DDProc_DlgProc = old;
}

// Messages 1128 (a pane's change) reaching the dialog while it is counted.
struct ChangeCount {
    // Subclasses the dialog's window to count pane reports and passes each message on, so the
    // dialog behaves as before. The count and the old procedure are static, so only one instance
    // may exist at a time; the count can still be read after it ends.
    static int count;
    static WNDPROC old;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == MSG_PANE_CHANGED)
            count++;
        return CallWindowProcW(old, h, m, w, l);
    }
    explicit ChangeCount(HWND dlg) : dlg(dlg) {
        count = 0;
        old = (WNDPROC)SetWindowLongPtrW(dlg, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
    ~ChangeCount() { SetWindowLongPtrW(dlg, GWLP_WNDPROC, (LONG_PTR)old); }
    HWND dlg;
};
int ChangeCount::count;
WNDPROC ChangeCount::old;

TEST_F(ColorSetting, DefaultResetsTheChosenObjectsFieldsAndReportsOnlyAChange) {
    DocSheet s;
    s.Dev().ColorAdjustMFP.nMatchSettings = 1;
    s.Dev().ColorAdjustMFP.nMatchType = 1;
    s.Dev().ColorAdjustMFP.EachPhoto.Others.nScreen = 3;
    // The text copy gets its own value, so a Default that reset more than the chosen photo object
    // would show.
    s.Dev().ColorAdjustMFP.EachText.Others.nScreen = 2;
    const signed char defScreen = GetCtxDefOEMDev(&s.ctx)->ColorAdjustMFP.EachPhoto.Others.nScreen;
    // If the default were 3 already, the first click would change nothing and the expected single
    // report would prove nothing.
    ASSERT_NE(defScreen, 3);
    int first = -1, second = -1;
    signed char shown = -1;
    RunDialog(Popup_ColorSettingDlg, s, [&](HWND dlg) {
        ChangeCount changes(dlg);
        HWND other = Pane(s, IDD_COLADJ_OTHER);
        Click(other, IDC_DEFAULT);
        first = ChangeCount::count;
        std::vector<DWORD> v = ComboValues(other, IDC_OT_SCREEN_COMBO);
        int sel = (int)SendDlgItemMessageW(other, IDC_OT_SCREEN_COMBO, CB_GETCURSEL, 0, 0);
        shown = sel >= 0 ? (signed char)v[sel] : -1;
        Click(other, IDC_DEFAULT);
        // The count runs on over both clicks, so the first result is taken off: 1 after each click
        // gives 1 - 1 = 0 new reports.
        second = ChangeCount::count - first;
        Click(dlg, IDOK);
    });
    EXPECT_EQ(s.Dev().ColorAdjustMFP.EachPhoto.Others.nScreen, defScreen);
    EXPECT_EQ(shown, defScreen) << "the list shows the default";
    EXPECT_EQ(s.Dev().ColorAdjustMFP.EachText.Others.nScreen, 2) << "only the chosen object is reset";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a Default that changes nothing reports nothing";
}

}  // namespace
