// The constraint checker on the ZQ8170 rules: refused changes, dependent
// values after a question, control states, stop icons with their tips,
// option marks with their hover texts, and the hint lists.
#include <gtest/gtest.h>

#include <set>

#include "lists/formlists.h"
#include "settings/easyset.h"
#include "tests/support/cstfixture.h"
#include "tests/support/attachedsuite.h"

namespace {

using Checker = rig::AttachedSuite;

const OPTROWHDR* Row(const wchar_t* feature, const char* option) {
    return FindItemOptionRow(feature, option);
}

TEST_F(Checker, ModelRulesUseEveryGroupAndActionKind) {
    ASSERT_GE(g_CstHeader.dwRecCount, 30u);
    for (DWORD g : {CSTGRP_DEPEND, CSTGRP_CONFLICT, CSTGRP_HINT, CSTGRP_RESET})
        EXPECT_GT(GetCstGroupRange(g)->dwCount, 0u) << "group " << g;
    std::set<DWORD> kinds;
    for (DWORD i = 0; i < g_CstHeader.dwRecCount; i++) {
        const CSTREC& r = g_CstRecords[i];
        for (int a = 0; a < r.byActionCount; a++) kinds.insert(r.pActions[a].dwKind);
        if (r.dwGroup == CSTGRP_RESET) continue;
        EXPECT_GE(GetCstTargetItem(g_UIItemTable, FALSE, i), 0) << "record " << i << " names no item";
        for (int c = 0; c < r.byCondCount; c++)
            EXPECT_GE(GetCstCondItem(i, c), 0) << "record " << i << " condition " << c;
    }
    for (DWORD k : {CSTACT_DISABLE, CSTACT_QUESTION, CSTACT_CONFLICT, CSTACT_STOPICON, CSTACT_HIT})
        EXPECT_TRUE(kinds.count(k)) << "action kind " << k;
}

TEST_F(Checker, WithoutPageContextNothingRuns) {
    cstfix::Fixture f;
    SetWindowLongPtrW(f.dlg, DWLP_USER, 0);
    EXPECT_EQ(DoConstraints(0, f.dlg, f.tip, 1003, -1, 0), 0u);
    SetWindowLongPtrW(f.dlg, DWLP_USER, (LONG_PTR)&f.sheet.ctx);
    EXPECT_EQ(DoConstraints(1, f.dlg, f.tip, 1003, -1, 0), 0u) << "mode 1 only binds";
    EXPECT_EQ(DoConstraints(7, f.dlg, f.tip, 1003, -1, 0), 0u);
    EXPECT_EQ(f.boxes.count, 0);
}

TEST_F(Checker, ConflictingChoiceIsRefusedWithItsReason) {
    cstfix::Fixture f;
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    ASSERT_EQ(f.Init(), CST_ACCEPTED);
    EXPECT_EQ(f.boxes.count, 0) << "initialising shows no box";
    ASSERT_TRUE(Row(L"MediaType", "OHP"));
    EXPECT_TRUE(Row(L"MediaType", "OHP")->dwMarkFlag) << "transparencies conflict with stapling";
    EXPECT_FALSE(Row(L"MediaType", "Plain")->dwMarkFlag);
    // The combo shows why while the mouse is over the option.
    const WCHAR* hover = FindHintTextCache(1003, cstfix::OptionValue(L"MediaType", L"OHP"));
    ASSERT_TRUE(hover);
    EXPECT_NE(std::wstring(hover).find(L"stapling is on"), std::wstring::npos) << hover;
    EXPECT_EQ(FindHintTextCache(1003, cstfix::OptionValue(L"MediaType", L"Plain")), nullptr);

    OEMDEV before = *f.sheet.dev;
    EXPECT_EQ(f.Change(100, L"MediaType", L"OHP"), CST_CONFLICT);
    EXPECT_EQ(f.boxes.count, 1);
    EXPECT_EQ(f.boxes.caption, L"Settings Conflict");
    EXPECT_EQ(f.boxes.flags & MB_ICONEXCLAMATION, (UINT)MB_ICONEXCLAMATION);
    EXPECT_NE(f.boxes.text.find(L"cannot be combined with the following settings:"), std::wstring::npos);
    EXPECT_NE(f.boxes.text.find(L"cannot be stapled"), std::wstring::npos) << f.boxes.text;
    // Nothing else was changed by the refused run.
    f.Set(L"MediaType", L"Plain");
    EXPECT_EQ(memcmp(&before, f.sheet.dev, sizeof(OEMDEV)), 0);
}

TEST_F(Checker, DependentValueFollowsAfterTheQuestion) {
    cstfix::Fixture f;
    f.Set(L"DoubleSides", L"Duplex");
    f.Init();
    f.boxes.answer = IDYES;
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    EXPECT_EQ(f.boxes.count, 1);
    EXPECT_EQ(f.boxes.caption, L"Settings Changed");
    EXPECT_EQ(f.boxes.flags, (UINT)(MB_YESNO | MB_ICONQUESTION));
    EXPECT_NE(f.boxes.text.find(L"two-sided printing will be turned off"), std::wstring::npos) << f.boxes.text;
    EXPECT_EQ(f.sheet.dev->nDuplex, cstfix::OptionValue(L"DoubleSides", L"Simplex"));
    // The control shows the new value and is disabled while the rule holds.
    HWND duplex = GetDlgItem(f.dlg, 1286);
    const OPTROWHDR* sel = (const OPTROWHDR*)SendMessageW(duplex, CB_GETITEMDATA,
                                                          SendMessageW(duplex, CB_GETCURSEL, 0, 0), 0);
    ASSERT_TRUE(sel && sel != (void*)-1);
    EXPECT_STREQ(sel->szKeyword, "Simplex");
    EXPECT_FALSE(IsWindowEnabled(duplex));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(f.dlg, 1047))) << "labels are not stapled";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(f.dlg, 1000)));
    // The stop icon beside it says why, after the heading.
    const STOPICONREC* icon = f.Icon(1113);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->bShown);
    std::wstring tipText = icon->szTip;
    EXPECT_EQ(tipText.find(L"This setting is limited by:"), 0u) << tipText;
    EXPECT_NE(tipText.find(L"Two-sided printing is not available"), std::wstring::npos) << tipText;
    RECT rc;
    GetWindowRect(GetDlgItem(f.dlg, 1113), &rc);
    EXPECT_GT(rc.right - rc.left, 0) << "a shown icon has its size back";
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(f.dlg, 1113)));
    EXPECT_NE(std::wstring(f.Icon(2198)->szTip).find(L"Hole punching is not available"), std::wstring::npos);
    // An icon no rule holds for has no size and is disabled.
    ASSERT_FALSE(f.Icon(1154)->bShown);
    GetWindowRect(GetDlgItem(f.dlg, 1154), &rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(f.dlg, 1154)));

    // Back to plain paper: the rule no longer holds and everything is free.
    EXPECT_EQ(f.Change(100, L"MediaType", L"Plain"), CST_ACCEPTED);
    EXPECT_TRUE(IsWindowEnabled(duplex));
    EXPECT_FALSE(f.Icon(1113)->bShown);
}

TEST_F(Checker, NoKeepsEverything) {
    cstfix::Fixture f;
    f.Set(L"DoubleSides", L"Duplex");
    f.Init();
    f.boxes.answer = IDNO;
    EXPECT_EQ(f.Change(100, L"MediaType", L"Envelope"), CST_DECLINED);
    EXPECT_EQ(f.boxes.count, 1);
    EXPECT_EQ(f.sheet.dev->nDuplex, cstfix::OptionValue(L"DoubleSides", L"Duplex")) << "no value changed";
    EXPECT_EQ(g_UIItemTable[cstfix::Item(L"Staple_op")].dwCurOption, (DWORD)-1);
    EXPECT_EQ(g_UIItemTable[cstfix::Item(L"HolePunch_op")].dwCurOption, (DWORD)-1);
}

TEST_F(Checker, WithoutQuestionsTheValueStillFollows) {
    cstfix::Fixture f;
    f.sheet.DevOpt().DisplayConstMsg = 0;
    f.Set(L"DoubleSides", L"Booklet");
    f.Init();
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    EXPECT_EQ(f.boxes.count, 0);
    EXPECT_EQ(f.sheet.dev->nDuplex, cstfix::OptionValue(L"DoubleSides", L"Simplex"));
}

TEST_F(Checker, InitialisingChangesDependentValuesSilently) {
    cstfix::Fixture f;
    f.Set(L"MediaType", L"OHP");
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    EXPECT_EQ(f.Init(), CST_ACCEPTED);
    EXPECT_EQ(f.boxes.count, 0);
    EXPECT_EQ(f.Get(L"Staple_op"), cstfix::OptionValue(L"Staple_op", L"StapleOff"));
}

TEST_F(Checker, QuestionHoldsEachMessageOnce) {
    cstfix::Fixture f;
    // The previous run saw no stapling, so labels were not marked: the
    // conflict stage lets the choice through, and the two rules that turn
    // the stapler off share one question.
    f.Init();
    f.Set(L"Staple", L"On");
    f.Set(L"Staple_op", L"TwoStaplesLeft");
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    ASSERT_EQ(f.boxes.count, 1);
    const std::wstring msg = L"cannot be stapled: stapling will be turned off";
    size_t at = f.boxes.text.find(msg);
    ASSERT_NE(at, std::wstring::npos) << f.boxes.text;
    EXPECT_EQ(f.boxes.text.find(msg, at + 1), std::wstring::npos) << "the message is asked once: " << f.boxes.text;
    EXPECT_EQ(f.Get(L"Staple"), 0u);
    EXPECT_EQ(f.Get(L"Staple_op"), 0u);
}

TEST_F(Checker, HintListsFollowTheSettings) {
    cstfix::Fixture f;
    f.Set(L"MediaType", L"OHP");
    f.Init();
    DispHintControl(f.dlg, &f.sheet.ctx, 100);
    EXPECT_NE(f.Text(1016).find(L"Print transparencies one at a time"), std::wstring::npos) << f.Text(1016);
    RECT rc;
    GetWindowRect(GetDlgItem(f.dlg, 1016), &rc);
    EXPECT_GT(rc.right - rc.left, 0) << "the hint area is shown";
    f.Change(100, L"MediaType", L"Plain");
    DispHintControl(f.dlg, &f.sheet.ctx, 100);
    GetWindowRect(GetDlgItem(f.dlg, 1016), &rc);
    EXPECT_EQ(rc.right - rc.left, 0) << "no hint: the area has no size";
}

TEST_F(Checker, ToolsDoNotPileUp) {
    cstfix::Fixture f;
    f.Set(L"MediaType", L"Labels");
    for (int i = 0; i < 300; i++) f.Init();
    const STOPICONREC* icon = f.Icon(1113);
    ASSERT_TRUE(icon && icon->hToolTip);
    EXPECT_EQ(SendMessageW(icon->hToolTip, TTM_GETTOOLCOUNT, 0, 0), 1) << "one tool per icon after many runs";
    TOOLINFOW ti = {};
    WCHAR text[1024] = L"";
    ti.cbSize = TTTOOLINFOW_V2_SIZE;
    ti.lpszText = text;
    ASSERT_TRUE(SendMessageW(icon->hToolTip, TTM_ENUMTOOLSW, 0, (LPARAM)&ti));
    EXPECT_NE(std::wstring(text).find(L"Two-sided printing is not available"), std::wstring::npos) << text;
    // A run that changes the tip gives the tool the new text.
    auto toolText = [&] {
        text[0] = 0;
        ti = {};
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.lpszText = text;
        EXPECT_TRUE(SendMessageW(icon->hToolTip, TTM_ENUMTOOLSW, 0, (LPARAM)&ti));
        return std::wstring(text);
    };
    EXPECT_EQ(f.Change(100, L"MediaType", L"Plain"), CST_ACCEPTED);
    EXPECT_EQ(toolText().find(L"Two-sided printing is not available"), std::wstring::npos) << text;
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    EXPECT_NE(toolText().find(L"Two-sided printing is not available"), std::wstring::npos) << text;
    EXPECT_EQ(SendMessageW(icon->hToolTip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

// The pointer resting on a shown icon pops its tip up, with the icon's text,
// also after runs that hid the icon and showed it again; a hidden icon shows
// none. Destroying the dialog while its icons are hooked leaves nothing that
// a later message could reach.
TEST_F(Checker, TheTipShowsWhereThePointerRestsOnAnIcon) {
    auto hover = [](HWND icon, HWND tip) {
        RECT rc;
        GetWindowRect(icon, &rc);
        SetCursorPos((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        SendMessageW(icon, WM_MOUSEMOVE, 0, MAKELPARAM((rc.right - rc.left) / 2, (rc.bottom - rc.top) / 2));
        for (DWORD start = GetTickCount(); GetTickCount() - start < 400 && !IsWindowVisible(tip);) {
            MSG msg;
            while (PeekMessageW(&msg, NULL, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            Sleep(5);
        }
        return IsWindowVisible(tip) != FALSE;
    };
    {
        cstfix::Fixture f;
        ShowWindow(f.dlg, SW_SHOWNA);
        f.Set(L"MediaType", L"Labels");
        for (int i = 0; i < 3; i++) {
            f.Set(L"MediaType", L"Plain");
            f.Init();
            f.Set(L"MediaType", L"Labels");
            f.Init();
        }
        const STOPICONREC* icon = f.Icon(1113);
        ASSERT_TRUE(icon && icon->bShown && icon->hToolTip);
        HWND hIcon = GetDlgItem(f.dlg, 1113);
        EXPECT_TRUE(hover(hIcon, icon->hToolTip)) << "the tip pops up over the icon";
        WCHAR text[1024] = L"";
        GetWindowTextW(icon->hToolTip, text, 1024);
        EXPECT_NE(std::wstring(text).find(L"Two-sided printing is not available"), std::wstring::npos) << text;
        ShowWindow(icon->hToolTip, SW_HIDE);
        f.Set(L"MediaType", L"Plain");
        f.Init();
        ASSERT_FALSE(icon->bShown);
        EXPECT_FALSE(hover(hIcon, icon->hToolTip)) << "a hidden icon has no tip to show";
    }
    // The dialog is gone: a new one's icons get their tips as the first did.
    cstfix::Fixture f;
    ShowWindow(f.dlg, SW_SHOWNA);
    f.Set(L"MediaType", L"Labels");
    f.Init();
    const STOPICONREC* icon = f.Icon(1113);
    ASSERT_TRUE(icon && icon->bShown && icon->hToolTip);
    EXPECT_TRUE(hover(GetDlgItem(f.dlg, 1113), icon->hToolTip));
}

// A run takes the dialog's controls as they are now, also after earlier
// runs of the same dialog: a control made after them, one made again and
// one put in front of the others are the ones the rules act on.
TEST_F(Checker, ControlsMadeBetweenRunsAreTheOnesTheRulesAct) {
    std::vector<cstfix::Control> controls;
    for (const cstfix::Control& c : cstfix::RuleControls())
        if (c.id != 1047 && c.id != 1113) controls.push_back(c);
    cstfix::Fixture f(100, controls);
    f.Set(L"DoubleSides", L"Duplex");
    f.Init();
    f.Init();
    auto make = [&](const wchar_t* cls, DWORD style, int id, int cx, int cy) {
        return CreateWindowExW(0, cls, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, cx, cy, f.dlg,
                               (HMENU)(INT_PTR)id, NULL, NULL);
    };
    // A new staple list: the last of the dialog's children.
    HWND staple = make(L"COMBOBOX", CBS_DROPDOWNLIST, 1047, 90, 100);
    ASSERT_TRUE(staple);
    f.FillCombo(1047);
    // The icon of the two-sided list, disabled without a size, put first.
    HWND icon = make(L"STATIC", SS_OWNERDRAW | SS_NOTIFY | WS_DISABLED, 1113, 0, 0);
    ASSERT_TRUE(icon);
    SetWindowPos(icon, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    f.boxes.answer = IDYES;
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    EXPECT_FALSE(IsWindowEnabled(staple)) << "labels are not stapled";
    EXPECT_TRUE(f.Icon(1113)->bShown);
    EXPECT_TRUE(IsWindowEnabled(icon)) << "the shown icon is the new one";
    // The list made again: the run finds the new window, not the old one.
    EXPECT_EQ(f.Change(100, L"MediaType", L"Plain"), CST_ACCEPTED);
    DestroyWindow(staple);
    staple = make(L"COMBOBOX", CBS_DROPDOWNLIST, 1047, 90, 100);
    f.FillCombo(1047);
    EXPECT_EQ(f.Change(100, L"MediaType", L"Labels"), CST_ACCEPTED);
    EXPECT_FALSE(IsWindowEnabled(staple));
    EXPECT_EQ(f.Change(100, L"MediaType", L"Plain"), CST_ACCEPTED);
    EXPECT_TRUE(IsWindowEnabled(staple));
    EXPECT_FALSE(IsWindowEnabled(icon)) << "no rule holds: the icon is hidden";
}

// The preset editing dialog's list 1907, as that dialog fills it: each
// entry's item data points at a slot that points at the preset record.
struct PresetEntries {
    std::vector<EASYSETREC> recs;
    std::vector<EASYSETREC*> slots;
    PresetEntries(int nPrivate, int nShared, int nFactory) : recs(nPrivate + nShared + nFactory) {
        for (size_t i = 0; i < recs.size(); i++) {
            recs[i] = {};
            recs[i].bPrivate = (int)i < nPrivate;
            recs[i].Head.wFactory = (int)i >= nPrivate + nShared;
            slots.push_back(&recs[i]);
        }
    }
    void Fill(HWND dlg) {
        HWND list = GetDlgItem(dlg, 1907);
        SendMessageW(list, LB_RESETCONTENT, 0, 0);
        for (EASYSETREC*& slot : slots) {
            int at = (int)SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)L"preset");
            SendMessageW(list, LB_SETITEMDATA, at, (LPARAM)&slot);
        }
        // An entry without a record counts for nothing.
        int at = (int)SendMessageW(list, LB_ADDSTRING, 0, (LPARAM)L"none");
        SendMessageW(list, LB_SETITEMDATA, at, 0);
    }
};

std::vector<cstfix::Control> PresetControls() {
    std::vector<cstfix::Control> c = cstfix::RuleControls();
    const DWORD icon = SS_OWNERDRAW | SS_NOTIFY;
    for (WORD id : {1219, 1927, 1929, 1995}) c.push_back({id, cstfix::kStatic, icon});
    c.push_back({1907, cstfix::kList, LBS_NOTIFY | WS_VSCROLL});
    c.push_back({1901, (cstfix::Kind)0x0081, ES_AUTOHSCROLL});
    return c;
}

std::wstring TipOf(const cstfix::Fixture& f, DWORD id) {
    const STOPICONREC* icon = f.Icon(id);
    return icon && icon->bShown ? icon->szTip : L"";
}

// Tips and notes of the preset dialog and the sheet's preset and overlay
// form lists (the sheet has no printer, so there is no administer access).
TEST_F(Checker, PresetAndOverlayStateTips) {
    cstfix::Fixture f(168, PresetControls());
    PresetEntries entries(20, 3, 1);
    entries.Fill(f.dlg);
    g_EditEasySetSel = -1;
    f.Init();
    EXPECT_EQ(TipOf(f, 1927), L"") << "nothing selected";
    EXPECT_NE(TipOf(f, 1929).find(L"Up to 20 personal presets can be kept"), std::wstring::npos) << TipOf(f, 1929);
    g_EditEasySetSel = 0;  // a per-user preset
    f.Init();
    EXPECT_NE(TipOf(f, 1927).find(L"Only a printer administrator can share"), std::wstring::npos) << TipOf(f, 1927);
    g_EditEasySetSel = 20;  // a shared one
    f.Init();
    EXPECT_EQ(TipOf(f, 1927), L"");
    g_EditEasySetSel = 24;  // the entry without a record
    f.Init();
    EXPECT_EQ(TipOf(f, 1927), L"");
    PresetEntries fewer(19, 3, 0);
    fewer.Fill(f.dlg);
    f.Init();
    EXPECT_EQ(TipOf(f, 1929), L"") << "19 per-user presets";

    // The hint note of the dialog: a shared preset is an administrator's,
    // and a preset needs a name.
    WCHAR note[HINTTEXT_CCH];
    g_EditEasySetSel = 19;  // shared
    note[0] = 0;
    EXPECT_EQ(GetStateHintText(f.dlg, &f.sheet.ctx, 168, note), 1);
    EXPECT_NE(std::wstring(note).find(L"Only a printer administrator"), std::wstring::npos) << note;
    EXPECT_NE(std::wstring(note).find(L"Enter a name for the preset."), std::wstring::npos) << note;
    SetDlgItemTextW(f.dlg, 1901, L"Mine");
    g_EditEasySetSel = 0;  // per-user, named
    note[0] = 0;
    EXPECT_EQ(GetStateHintText(f.dlg, &f.sheet.ctx, 168, note), 0) << note;
    g_EditEasySetSel = -1;
    EXPECT_EQ(GetStateHintText(f.dlg, &f.sheet.ctx, 168, note), 0) << "no note without a selection";

    // The sheet's preset list: 30 shared presets fill the shared store
    // first, else 20 per-user ones the personal store.
    EASYSETLIST* list = NewEasySetList();
    ASSERT_TRUE(list);
    f.sheet.Data().hEasySetList = list;
    EASYSETHEAD head = {};
    head.dwSignature = EASYSET_SIGNATURE;
    head.dwVersionNum = EASYSET_VERSIONNUM;
    for (int i = 0; i < 20; i++) ASSERT_TRUE(AppendEasySet(list, AllocEasySetRec(&head, NULL, 0), 1));
    f.Init();
    EXPECT_NE(TipOf(f, 1995).find(L"Up to 20 personal presets can be saved"), std::wstring::npos) << TipOf(f, 1995);
    for (int i = 0; i < 30; i++) ASSERT_TRUE(AppendEasySet(list, AllocEasySetRec(&head, NULL, 0), 0));
    f.Init();
    EXPECT_NE(TipOf(f, 1995).find(L"Up to 30 shared presets can be saved"), std::wstring::npos) << TipOf(f, 1995);
    f.sheet.Data().hEasySetList = NULL;
    FreeEasySetList(list);

    // Overlay forms: the form-file list on a model with the overlay dialog,
    // else the printer-form list.
    ASSERT_TRUE(g_CapsBlock);
    const DWORD savedType = g_CapsBlock->Overlay_DlgType;
    FORMFILENODE file = {};
    FORMFILELIST files = {};
    PRNFORMNODE form = {};
    PRNFORMLIST forms = {};
    for (DWORD type : {1u, 0u}) {
        g_CapsBlock->Overlay_DlgType = type;
        f.sheet.Data().pOvlFormList = type ? (void*)&files : (void*)&forms;
        files.pHead = NULL;
        forms.pHead = NULL;
        f.Init();
        EXPECT_NE(TipOf(f, 1219).find(L"No overlay forms are registered"), std::wstring::npos) << type;
        files.pHead = &file;
        forms.pHead = &form;
        f.Init();
        EXPECT_EQ(TipOf(f, 1219).find(L"No overlay forms are registered"), std::wstring::npos) << type;
    }
    g_CapsBlock->Overlay_DlgType = savedType;
    f.sheet.Data().pOvlFormList = NULL;
}

// Keywords are compared as the invariant locale compares them, ignoring
// case; plain keywords take a quicker way that must give the same answer.
TEST(CstKeys, EqualAsTheLocaleSays) {
    const WCHAR* keys[] = {
        L"Staple_op", L"STAPLE_OP", L"staple_op", L"Staple_op2", L"Staple_o", L"Staple-op", L"Staple op",
        L"A4", L"a4", L"A5", L"", L"\u00c4rger", L"\u00e4RGER", L"Stra\u00dfe", L"STRASSE", L"_", L"__",
        L"0", L"O", L"Paper\u0301", L"Paper",
    };
    for (const WCHAR* a : keys)
        for (const WCHAR* b : keys) {
            BOOL locale = CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
            EXPECT_EQ(CstKeyEqual(a, b, -1), locale) << (const wchar_t*)a << " / " << (const wchar_t*)b;
        }
    // Every pair of the characters the quicker way takes.
    std::wstring plain = L"_";
    for (WCHAR c = L'0'; c <= L'9'; c++) plain += c;
    for (WCHAR c = L'A'; c <= L'Z'; c++) plain += c;
    for (WCHAR c = L'a'; c <= L'z'; c++) plain += c;
    for (WCHAR x : plain)
        for (WCHAR y : plain) {
            const WCHAR a[] = {L'k', x, 0}, b[] = {L'K', y, 0};
            BOOL locale = CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
            ASSERT_EQ(CstKeyEqual(a, b, -1), locale) << (const wchar_t*)a << " / " << (const wchar_t*)b;
        }
    // Over the first 32 characters only.
    std::wstring longA(32, L'k'), longB = longA + L"tail";
    EXPECT_TRUE(CstKeyEqual(longA.c_str(), longB.c_str(), 32));
    EXPECT_FALSE(CstKeyEqual(longA.c_str(), longB.c_str(), -1));
    std::wstring wideA = L"\u00c4" + std::wstring(31, L'k'), wideB = L"\u00e4" + std::wstring(31, L'K') + L"x";
    EXPECT_TRUE(CstKeyEqual(wideA.c_str(), wideB.c_str(), 32));
    // An option row's ANSI keyword against a wide one.
    EXPECT_TRUE(CstRowKeyEqual("OneStapleLeftTop", L"onestapleleftTOP"));
    EXPECT_FALSE(CstRowKeyEqual("OneStapleLeftTop", L"OneStapleLeft"));
    EXPECT_FALSE(CstRowKeyEqual("", L"A4"));
    EXPECT_TRUE(CstRowKeyEqual("", L""));
    WCHAR converted[33] = L"";
    MultiByteToWideChar(CP_ACP, 0, "Bo\xf6te", -1, converted, 32);
    EXPECT_TRUE(CstRowKeyEqual("Bo\xf6te", converted)) << "other bytes through the code page";
    EXPECT_FALSE(CstRowKeyEqual("Bo\xf6te", L"Bote"));
}

TEST_F(Checker, AlwaysShownIconAndFixedTips) {
    cstfix::Fixture f;
    f.Init();
    const STOPICONREC* icon = f.Icon(2264);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->bShown) << "icon 2264 is always shown where its dialog has it";
    EXPECT_NE(std::wstring(icon->szTip).find(L"Copies are controlled by"), std::wstring::npos) << icon->szTip;
}

}  // namespace
