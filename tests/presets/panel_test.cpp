// Presets as a user meets them on the host's document sheet: the factory
// presets a new printer gets once, a preset picked on one page and seen on
// every page, "Untitled" after a change, saving shared and private presets
// within the stores' limits, the edit dialog's Cancel and OK, the order
// after a reopen, and damaged stores.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "core/sheet/sheetctx.h"
#include "core/model/modeldesc.h"
#include "presets/presets.h"
#include "resources/templates/ctlids.h"
#include "settings/easysetapply.h"
#include "settings/easysetstore.h"
#include "sim/host/install.h"
#include "tests/support/sheetrig.h"

namespace {

const wchar_t kDriver[] = L"ZQ8170 Series Demo Driver";

// The order of the members matters: the printer is built from the folder and the host from the
// printer, and destruction runs the other way round.
struct PresetPrinter {
    rig::StagedFolder folder{rig::kAllOurs | rig::kDevDataHookOnly};
    rig::TestPrinter printer{L"ZQ8170 Presets", folder, kDriver};
    rig::HostModule host{printer};
};
PresetPrinter* g_printer;
// Deleting the printer here, after the last test, takes it down while the test framework is still
// running instead of leaving it to process exit. Deleting NULL is harmless when no test asked for
// it.
struct PrinterEnvironment : ::testing::Environment {
    void TearDown() override {
        delete g_printer;
        g_printer = NULL;
    }
};
::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new PrinterEnvironment);
// Built on first use and then shared by the tests, so whatever one test stores is still there for
// the next. That is why the tests that read presets begin with ClearStores.
PresetPrinter& P() {
    if (!g_printer) g_printer = new PresetPrinter;
    return *g_printer;
}

// Runs fn on the next dialog of this thread that has control id, once its
// own initialisation is done.
std::function<void(HWND)> g_nextDialog;
int g_nextDialogCtl;
// Installed once for the test's thread and left in place; with no action waiting, the hook
// procedure only passes calls on.
HHOOK g_dialogHook;
// A window timer repeats until it is killed, so that comes first. The action is then taken out of
// the global before it runs, which lets it register another action or pump messages without being
// started twice.
void CALLBACK RunDialogActions(HWND hw, UINT, UINT_PTR id, DWORD) {
    KillTimer(hw, id);
    auto f = g_nextDialog;
    g_nextDialog = nullptr;
    if (f) f(hw);
}
// Activation comes too early to act on the dialog, so a short timer defers the work until the
// dialog's message loop runs. A second activation before it fires only restarts the same timer, as
// window and id are equal. Dialogs without the control are passed over and the action keeps
// waiting.
LRESULT CALLBACK DialogCbt(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE && g_nextDialog && GetDlgItem((HWND)wp, g_nextDialogCtl))
        SetTimer((HWND)wp, 0x7E57, 10, RunDialogActions);
    return CallNextHookEx(NULL, code, wp, lp);
}
// Holds one action at a time: a second call before the dialog appears replaces the first. Call it
// before the click that opens the dialog.
void OnNextDialog(int ctl, std::function<void(HWND)> fn) {
    if (!g_dialogHook) g_dialogHook = SetWindowsHookExW(WH_CBT, DialogCbt, NULL, GetCurrentThreadId());
    g_nextDialogCtl = ctl;
    g_nextDialog = fn;
}

// Full access is asked for because the tests write printer data through this handle. The caller
// closes it.
HANDLE AdminPrinter() {
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    HANDLE h = NULL;
    OpenPrinterW((LPWSTR)P().printer.name.c_str(), &h, &pd);
    return h;
}

// Both stores and the order emptied, the factory flag cleared.
void ClearStores() {
    HANDLE h = AdminPrinter();
    EASYSETLIST* none = NewEasySetList();
    SaveSharedEasySets(none, h);
    // Wine's spooler has no way to delete printer data: the values are reset.
    DWORD zero = 0;
    SetPrinterDataW(h, (LPWSTR)L"SetEasySetPreset", REG_DWORD, (BYTE*)&zero, sizeof(zero));
    // One byte is too short for an OEMDEV, so a value left by an earlier installation cannot pass
    // for a new one when a test compares the size with sizeof(OEMDEV).
    SetPrinterDataW(h, (LPWSTR)L"EasySetFirstOEMDev", REG_BINARY, (BYTE*)&zero, 1);
    ClosePrinter(h);
    SavePrivateEasySets(none, g_VendorName, P().printer.name.c_str(), kDriver);
    SaveEasySetOrder(none, g_VendorName, P().printer.name.c_str(), kDriver);
    FreeEasySetList(none);
}

// n presets named prefix0.. of one scope, written as the store holds them.
void StorePresets(const wchar_t* prefix, int n, DWORD bPrivate) {
    EASYSETLIST* list = NewEasySetList();
    OEMDEV dev = {};
    for (int i = 0; i < n; i++) {
        EASYSETREC* rec = CreateEasySetRec((std::wstring(prefix) + std::to_wstring(i)).c_str(), L"", &g_EasySetRecallFlags,
                                           0, 0, 0, NULL, NULL, &dev, NULL);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(rec && AppendEasySet(list, rec, bPrivate));
    }
    HANDLE h = AdminPrinter();
    if (bPrivate)
        SavePrivateEasySets(list, g_VendorName, P().printer.name.c_str(), kDriver);
    else
        SaveSharedEasySets(list, h);
    ClosePrinter(h);
    FreeEasySetList(list);
}

// The shared store of the test printer as the library reads and writes it.
EASYSETSTOREOPS PrinterOps(HANDLE h) {
    return {h,
            [](void* p, const WCHAR* n, void* d, DWORD cb, DWORD* pcb) {
                DWORD t;
                return (LONG)GetPrinterDataW((HANDLE)p, (LPWSTR)n, &t, (BYTE*)d, cb, pcb);
            },
            [](void* p, const WCHAR* n, DWORD type, const void* d, DWORD cb) {
                return (LONG)SetPrinterDataW((HANDLE)p, (LPWSTR)n, type, (BYTE*)d, cb);
            },
            [](void*, const WCHAR*) { return (LONG)ERROR_NOT_SUPPORTED; }};
}

std::vector<BYTE> SharedStream() {
    HANDLE h = AdminPrinter();
    EASYSETSTOREOPS ops = PrinterOps(h);
    DWORD cb = 0;
    BYTE* b = ReadEasySetChunks(&ops, &cb);
    // The bytes are copied before the buffer is freed. When nothing was read, cb is still 0 and
    // the vector comes out empty.
    std::vector<BYTE> v(b, b + cb);
    FreeLocalIfSet(b);
    ClosePrinter(h);
    return v;
}

std::vector<std::wstring> ComboTexts(HWND page) {
    std::vector<std::wstring> v;
    HWND combo = GetDlgItem(page, IDC_PRESET_COMBO);
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        // CB_GETLBTEXT is given no buffer size, so an entry may have at most 63 characters and its
        // terminator.
        wchar_t buf[64] = {0};
        SendMessageW(combo, CB_GETLBTEXT, i, (LPARAM)buf);
        v.push_back(buf);
    }
    return v;
}

// With no selection CB_GETCURSEL yields -1, the text request fails and the zeroed buffer gives an
// empty string, which matches no preset name.
std::wstring Selected(HWND page) {
    HWND combo = GetDlgItem(page, IDC_PRESET_COMBO);
    wchar_t buf[64] = {0};
    SendMessageW(combo, CB_GETLBTEXT, SendMessageW(combo, CB_GETCURSEL, 0, 0), (LPARAM)buf);
    return buf;
}

// Returns the first match, which matters where a shared and a private preset have the same name,
// or -1 when the name is not listed.
int IndexOf(HWND page, const wchar_t* name) {
    auto v = ComboTexts(page);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == name) return (int)i;
    return -1;
}

// A reference into the page's live settings, not a copy. Writing through it tells no control about
// the change, so tests that do so call MarkEasySetUntitled afterwards. Copy the value if it has to
// outlive the sheet.
OEMDEV& Dev(HWND page) { return *GetCtxOEMDev(GetPageCtxFromWnd(page)); }

const WORD kDocPages[] = {IDD_PAPER, IDD_LAYOUT, IDD_FINISHING, IDD_COVERPAGE};

// Shared presets are stored before the first installation and a private one after it, so one pass
// shows both what the installation replaces and what it leaves alone.
TEST(FactoryPresets, InstalledOnceAndListedOnEveryPage) {
    ClearStores();
    StorePresets(L"Before", 2, 0);
    ASSERT_TRUE(InstallFactoryPresets(P().printer.name.c_str()));
    // Snapshot of the shared stream after the first installation; the second call must leave it
    // byte for byte the same. The preset stored in between is private and so does not touch this
    // stream.
    std::vector<BYTE> stored = SharedStream();
    EXPECT_FALSE(stored.empty());
    HANDLE h = AdminPrinter();
    OEMDEV first = {};
    DWORD t = 0, cb = 0;
    EXPECT_EQ(GetPrinterDataW(h, (LPWSTR)L"EasySetFirstOEMDev", &t, (BYTE*)&first, sizeof(first), &cb), ERROR_SUCCESS);
    EXPECT_EQ(cb, sizeof(OEMDEV));
    EXPECT_EQ(first.nEasySetState, EASYSET_STATE_SHARED);
    EXPECT_STREQ(first.szEasySetName, L"2-Sided Stapled");
    EXPECT_EQ(first.nDuplex, 2);
    EXPECT_EQ(first.bStaple, 1);
    ClosePrinter(h);
    // The second call finds the printer done and changes nothing.
    StorePresets(L"After", 1, 1);
    ASSERT_TRUE(InstallFactoryPresets(P().printer.name.c_str()));
    EXPECT_EQ(SharedStream(), stored);

    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    for (WORD id : kDocPages) {
        HWND page = sheet.Page(id);
        ASSERT_NE(page, nullptr) << "page " << id;
        auto texts = ComboTexts(page);
        // Seven is "Default", the five factory presets and the private "After0"; further entries
        // are allowed.
        ASSERT_GE(texts.size(), 7u) << "page " << id;
        EXPECT_EQ(texts[0], L"Default") << "page " << id;
        for (const wchar_t* name : {L"2-Sided Stapled", L"Draft 2-Up", L"Booklet", L"Transparencies", L"Envelopes"})
            EXPECT_GE(IndexOf(page, name), 0) << "page " << id << " lists " << name;
        EXPECT_LT(IndexOf(page, L"Before0"), 0) << "the factory presets replace what was shared before";
        EXPECT_GE(IndexOf(page, L"After0"), 0) << "a private preset stays";
    }
}

TEST(PresetPanel, APresetReachesEveryPageAndAChangeMakesItUntitled) {
    ClearStores();
    ASSERT_TRUE(InstallFactoryPresets(P().printer.name.c_str()));
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    ASSERT_NE(paper, nullptr);
    int i = IndexOf(paper, L"2-Sided Stapled");
    ASSERT_GE(i, 0);
    sheet.ChooseCombo(IDD_PAPER, IDC_PRESET_COMBO, i);
    EXPECT_EQ(Dev(paper).nDuplex, 2);
    EXPECT_EQ(Dev(paper).bStaple, 1);
    EXPECT_EQ(Dev(paper).nEasySetState, EASYSET_STATE_SHARED);
    EXPECT_STREQ(Dev(paper).szEasySetName, L"2-Sided Stapled");
    HWND finishing = sheet.Page(IDD_FINISHING);
    EXPECT_EQ(SendDlgItemMessageW(finishing, IDC_STAPLE_CHECK, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Selected(finishing), L"2-Sided Stapled");
    // Save is enabled only while the settings are untitled, so it has to be off here and on again
    // after the staple change below.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(finishing, IDC_PRESET_SAVE))) << "a preset is selected";

    // Staple off on the Finishing page: "Untitled" there at once, and on
    // the Paper page when it becomes active.
    SendDlgItemMessageW(finishing, IDC_STAPLE_CHECK, BM_CLICK, 0, 0);
    rig::Pump();
    EXPECT_EQ(Dev(finishing).nEasySetState, EASYSET_STATE_UNTITLED);
    EXPECT_EQ(Selected(finishing), L"Untitled");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(finishing, IDC_PRESET_SAVE)));
    EXPECT_EQ(Selected(sheet.Page(IDD_PAPER)), L"Untitled");

    // Picking the "Untitled" entry applies nothing.
    OEMDEV before = Dev(paper);
    // "Untitled" is the last entry of the combo, hence the count less one.
    sheet.ChooseCombo(IDD_PAPER, IDC_PRESET_COMBO, (int)ComboTexts(paper).size() - 1);
    EXPECT_EQ(memcmp(&before, &Dev(paper), sizeof(OEMDEV)), 0);
}

// Saves the sheet's settings from the Paper page; the dialog's actions
// are the test's.
void SaveFromPaper(rig::Sheet& sheet, const wchar_t* name, bool shared) {
    OnNextDialog(IDC_EASY_NAME, [=](HWND dlg) {
        SetDlgItemTextW(dlg, IDC_EASY_NAME, name);
        SetDlgItemTextW(dlg, IDC_EASY_COMMENT, L"for the office");
        SendDlgItemMessageW(dlg, IDC_EASY_SHARING, BM_SETCHECK, shared ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        // A refused name leaves the dialog open. Without this cancel nobody would close it and the
        // click below would not return.
        if (IsWindow(dlg)) PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    sheet.Click(IDD_PAPER, IDC_PRESET_SAVE);
}

TEST(PresetPanel, SavedPresetsAreStoredInTheirScopeAndComeBackInOrder) {
    ClearStores();
    {
        rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
        HWND paper = sheet.Page(IDD_PAPER);
        ASSERT_NE(paper, nullptr);
        Dev(paper).nCopies = 3;
        // The copy count was written straight into the settings, so the panel has to be told that
        // they no longer match a preset.
        MarkEasySetUntitled(paper, &Dev(paper));
        SaveFromPaper(sheet, L"Mine", false);
        EXPECT_EQ(Selected(paper), L"Mine");
        EXPECT_EQ(Dev(paper).nEasySetState, EASYSET_STATE_PRIVATE);
        SaveFromPaper(sheet, L"Ours", true);
        EXPECT_EQ(Dev(paper).nEasySetState, EASYSET_STATE_SHARED);
        {
            // Answers the message box for the name already taken and records its text. The inner
            // block limits this to the one save that is expected to be refused.
            rig::MessageBoxAnswer boxes(IDOK);
            SaveFromPaper(sheet, L"Ours", true);
            ASSERT_EQ(boxes.texts.size(), 1u) << "a shared name taken";
            EXPECT_NE(boxes.texts[0].find(L"Ours"), std::wstring::npos);
        }
        SaveFromPaper(sheet, L"Ours", false);   // the same name in the other scope is fine
        // New presets go to the end in the order they were saved. The refused save added nothing,
        // so there are two entries named "Ours", one for each scope, and not three.
        EXPECT_EQ(ComboTexts(paper), (std::vector<std::wstring>{L"Default", L"Mine", L"Ours", L"Ours"}));
        ASSERT_TRUE(sheet.Apply());
    }
    rig::Sheet again(P().host, P().printer, rig::kDocPlugin);
    HWND paper = again.Page(IDD_PAPER);
    auto texts = ComboTexts(paper);
    // Drops whatever follows the four presets, such as an "Untitled" entry. If there were fewer
    // than four, resize would add empty strings and the comparison would still fail.
    texts.resize(4);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Default", L"Mine", L"Ours", L"Ours"})) << "the order survives a reopen";
}

// The numbers sit just below both limits: 29 shared and "Default" make 30, which fills the shared
// store, and 19 private ones bring the total to 49. One private preset more gives 50, where saving
// stops altogether.
TEST(PresetPanel, SavingStopsAtTheStoresLimits) {
    ClearStores();
    StorePresets(L"S", 29, 0);   // 30 shared with "Default"
    StorePresets(L"P", 19, 1);
    {
        rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
        HWND paper = sheet.Page(IDD_PAPER);
        MarkEasySetUntitled(paper, &Dev(paper));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(paper, IDC_PRESET_SAVE))) << "49 presets";
        // With 30 shared the dialog offers only a private preset.
        OnNextDialog(IDC_EASY_NAME, [](HWND dlg) {
            EXPECT_EQ(SendDlgItemMessageW(dlg, IDC_EASY_SHARING, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, IDC_EASY_SHARING)));
            SetDlgItemTextW(dlg, IDC_EASY_NAME, L"Last");
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        sheet.Click(IDD_PAPER, IDC_PRESET_SAVE);
        // After the save the new preset is selected, and that alone disables the button. Marking
        // the settings untitled again leaves the total of 50 as the reason for it being off.
        MarkEasySetUntitled(paper, &Dev(paper));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(paper, IDC_PRESET_SAVE))) << "50 presets";
    }
}

// The dialog's list begins as Default, P0, P1, P2, at indexes 0 to 3. The first half renames and
// deletes P0 and then cancels; the second moves and renames and then accepts.
TEST(PresetEditDialog, CancelLeavesTheListAndStoresAndOkKeepsTheEdits) {
    ClearStores();
    StorePresets(L"P", 3, 1);
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    auto before = ComboTexts(paper);
    OnNextDialog(IDC_EASY_LIST, [](HWND dlg) {
        SendDlgItemMessageW(dlg, IDC_EASY_LIST, LB_SETCURSEL, 1, 0);
        // LB_SETCURSEL sends no notification to the dialog, so LBN_SELCHANGE is sent by hand;
        // otherwise the fields would still belong to the entry selected before.
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_LIST, LBN_SELCHANGE), 0);
        rig::Pump();
        SetDlgItemTextW(dlg, IDC_EASY_NAME, L"Renamed");
        // Answers the question that deleting asks; it has to exist before the delete command is
        // sent.
        rig::MessageBoxAnswer yes(IDYES);
        SendMessageW(dlg, WM_COMMAND, IDC_EASY_DELETE, 0);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    sheet.Click(IDD_PAPER, IDC_PRESET_EDIT);
    EXPECT_EQ(ComboTexts(paper), before);
    // Reads the store directly, as the combo alone would not show whether Cancel had written
    // something to it.
    EASYSETLIST* stored = NewEasySetList();
    LoadPrivateEasySets(g_VendorName, kDriver, P().printer.name.c_str(), stored);
    EXPECT_EQ(CountEasySet(stored), 3u) << "Cancel leaves the private store";
    FreeEasySetList(stored);

    // OK: "P2" moved to the top and "P0" renamed.
    OnNextDialog(IDC_EASY_LIST, [](HWND dlg) {
        SendDlgItemMessageW(dlg, IDC_EASY_LIST, LB_SETCURSEL, 3, 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_LIST, LBN_SELCHANGE), 0);
        rig::Pump();
        // Three steps take P2 from index 3 to 0 and push the others down: P2, Default, P0, P1. P0
        // is therefore at index 2 when it is selected next.
        for (int k = 0; k < 3; k++) SendMessageW(dlg, WM_COMMAND, IDC_EASY_UP, 0);
        SendDlgItemMessageW(dlg, IDC_EASY_LIST, LB_SETCURSEL, 2, 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_LIST, LBN_SELCHANGE), 0);
        rig::Pump();
        SetDlgItemTextW(dlg, IDC_EASY_NAME, L"Renamed");
        SendMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    sheet.Click(IDD_PAPER, IDC_PRESET_EDIT);
    auto after = ComboTexts(paper);
    ASSERT_GE(after.size(), 4u);
    EXPECT_EQ(after[0], L"P2");
    EXPECT_EQ(after[1], L"Default");
    EXPECT_EQ(after[2], L"Renamed");
}

TEST(PresetEditDialog, FactoryPresetsCannotBeChangedButMove) {
    ClearStores();
    ASSERT_TRUE(InstallFactoryPresets(P().printer.name.c_str()));
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    OnNextDialog(IDC_EASY_LIST, [](HWND dlg) {
        // Index 0 is "Default", so index 1 is the first factory preset.
        SendDlgItemMessageW(dlg, IDC_EASY_LIST, LB_SETCURSEL, 1, 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_LIST, LBN_SELCHANGE), 0);
        rig::Pump();
        for (int id : {IDC_EASY_NAME, IDC_EASY_COMMENT, IDC_EASY_SHARING, IDC_EASY_DELETE, IDC_EASY_OPTION})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dlg, id))) << "control " << id;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dlg, IDC_EASY_UP)));
        EXPECT_GT(SendDlgItemMessageW(dlg, IDC_EASY_SUMMARY, LVM_GETITEMCOUNT, 0, 0), 0) << "the summary lists its settings";
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    sheet.Click(IDD_PAPER, IDC_PRESET_EDIT);
}

TEST(PresetStores, DamagedStoresOpenWithTheWholeRecordsBefore) {
    ClearStores();
    StorePresets(L"Whole", 2, 0);
    std::vector<BYTE> stream = SharedStream();
    // A third record whose text size runs past the stream, and a huge count.
    EASYSETHEAD head = {};
    head.dwSignature = EASYSET_SIGNATURE;
    head.dwVersionNum = 1;
    head.dwTextSize = 0x7FFFFFF0;
    stream.insert(stream.end(), (BYTE*)&head, (BYTE*)&head + sizeof(head));
    HANDLE h = AdminPrinter();
    EASYSETSTOREOPS ops = PrinterOps(h);
    ASSERT_TRUE(WriteEasySetChunks(&ops, stream.data(), (DWORD)stream.size()));
    DWORD huge = 0x40000001;
    // The count is overwritten after the chunks are written, so that the huge value is the one the
    // sheet finds when it opens.
    SetPrinterDataW(h, (LPWSTR)L"EasySetDataCnt", REG_DWORD, (BYTE*)&huge, 4);
    ClosePrinter(h);
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    ASSERT_NE(paper, nullptr);
    EXPECT_GE(IndexOf(paper, L"Whole0"), 0);
    EXPECT_GE(IndexOf(paper, L"Whole1"), 0);
    EXPECT_EQ(ComboTexts(paper).size(), 3u) << "Default and the two whole records";
}

}  // namespace

// The summary of the edit dialog, tab by tab: caption, two values, the
// switch picture and the indent of every row.
struct SummaryRow {
    std::wstring caption, value1, value2;
    int image, indent;
};
// TCM_SETCURSEL switches the tab without sending TCN_SELCHANGE, so the notification is sent by
// hand to make the dialog fill the list for the new tab. The rows are then read back from the list
// control itself.
std::vector<SummaryRow> SummaryOfTab(HWND dlg, int tab) {
    HWND tabs = GetDlgItem(dlg, IDC_EASY_TABS), list = GetDlgItem(dlg, IDC_EASY_SUMMARY);
    SendMessageW(tabs, TCM_SETCURSEL, tab, 0);
    NMHDR nm = {tabs, IDC_EASY_TABS, (UINT)TCN_SELCHANGE};
    SendMessageW(dlg, WM_NOTIFY, IDC_EASY_TABS, (LPARAM)&nm);
    std::vector<SummaryRow> rows;
    int n = (int)SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        SummaryRow r;
        std::wstring* cols[] = {&r.caption, &r.value1, &r.value2};
        for (int c = 0; c < 3; c++) {
            wchar_t buf[300] = {0};
            LVITEMW it = {};
            it.iSubItem = c;
            it.pszText = buf;
            it.cchTextMax = 300;
            // This message takes the row in wParam and only the column from the structure.
            // LVM_GETITEMW below is the opposite: its row is in iItem and wParam is 0.
            SendMessageW(list, LVM_GETITEMTEXTW, i, (LPARAM)&it);
            *cols[c] = buf;
        }
        LVITEMW it = {};
        it.mask = LVIF_IMAGE | LVIF_INDENT;
        it.iItem = i;
        SendMessageW(list, LVM_GETITEMW, 0, (LPARAM)&it);
        r.image = it.iImage;
        r.indent = it.iIndent;
        rows.push_back(r);
    }
    return rows;
}
// The result points into the vector passed in, so keep that vector alive and unchanged while using
// it. If a caption occurs twice, the first row wins.
const SummaryRow* FindRow(const std::vector<SummaryRow>& rows, const wchar_t* caption) {
    for (auto& r : rows)
        if (r.caption == caption) return &r;
    return nullptr;
}

TEST(PresetEditDialog, TheSummaryShowsWhatThePresetCarries) {
    ClearStores();
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    ASSERT_NE(paper, nullptr);
    OEMDEV& dev = Dev(paper);
    dev.bNup = 1;
    dev.nNup = 7;            // a poster
    dev.nPosterMarginLine = 1;
    dev.bWmk = 1;
    dev.WmkInfo.wFrame = 7;  // a value its table lacks
    // Settings were written directly, so the panel is marked untitled before they are saved as a
    // preset.
    MarkEasySetUntitled(paper, &dev);
    SaveFromPaper(sheet, L"Summary", false);
    int index = IndexOf(paper, L"Summary");
    ASSERT_GE(index, 0);
    // The action below captures nothing and reads the index from this static. The index was found
    // in the combo and is used in the dialog's list, which relies on both showing the presets in
    // the same order.
    static int s_index;
    s_index = index;
    OnNextDialog(IDC_EASY_LIST, [](HWND dlg) {
        SendDlgItemMessageW(dlg, IDC_EASY_LIST, LB_SETCURSEL, s_index, 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_LIST, LBN_SELCHANGE), 0);
        rig::Pump();
        auto basic = SummaryOfTab(dlg, 0);
        const SummaryRow* paper = FindRow(basic, L"Paper size");
        ASSERT_TRUE(paper);
        EXPECT_NE(paper->value1, L"");
        const SummaryRow* out = FindRow(basic, L"Output size");
        ASSERT_TRUE(out);
        EXPECT_NE(out->value1, L"");
        const SummaryRow* type = FindRow(basic, L"Paper type");
        ASSERT_TRUE(type);
        EXPECT_EQ(type->indent, 1);

        // The tab number selects the group of settings: 0 holds the paper rows, 1 the layout and 4
        // the watermark and overlay rows.
        auto layout = SummaryOfTab(dlg, 1);
        const SummaryRow* margin = FindRow(layout, L"Cut margin lines");
        ASSERT_TRUE(margin) << "a poster shows its margin lines";
        EXPECT_EQ(margin->image, 2) << "switched on";
        EXPECT_FALSE(FindRow(layout, L"Page order")) << "and no page order or borders";
        EXPECT_FALSE(FindRow(layout, L"Page borders"));

        auto stamps = SummaryOfTab(dlg, 4);
        const SummaryRow* wm = FindRow(stamps, L"Watermark");
        ASSERT_TRUE(wm);
        EXPECT_EQ(wm->image, 2);
        EXPECT_TRUE(FindRow(stamps, L"Position"));
        const SummaryRow* frame = FindRow(stamps, L"Frame");
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->value1, L"") << "a value its table lacks shows no text";
        EXPECT_TRUE(FindRow(stamps, L"Watermark list"));
        EXPECT_TRUE(FindRow(stamps, L"Overlay form list"));
        // Separators hold hyphens only in the columns that hold text.
        int separators = 0;
        for (auto& r : stamps)
            if (r.caption == std::wstring(60, L'-')) {
                separators++;
                EXPECT_EQ(r.value1, std::wstring(60, L'-'));
                EXPECT_EQ(r.value2, L"") << "no row holds a second value here";
            }
        EXPECT_EQ(separators, 2);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    sheet.Click(IDD_PAPER, IDC_PRESET_EDIT);
}

// The page as its window shows it: the pixels of its client area read back
// from the window itself, not drawn anew.
std::vector<DWORD> ShownPixels(HWND page) {
    // Returns one DWORD per pixel, row by row from the top, or an empty vector if the bitmap could
    // not be made. At a width of 400 the pixel x = 5, y = 2 is element 805.
    RECT rc;
    GetClientRect(page, &rc);
    std::vector<DWORD> v;
    HDC hdc = GetDC(page);
    HDC mem = CreateCompatibleDC(hdc);
    BITMAPINFO bi = {};
    // The negative height makes the bitmap top-down, and at 32 bits a pixel the rows have no
    // padding, so the whole image can be copied as one run.
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), rc.right, -rc.bottom, 1, 32};
    void* bits = NULL;
    HBITMAP bmp = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    if (mem && bmp) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, rc.right, rc.bottom, hdc, 0, 0, SRCCOPY);
        // GDI may batch its calls, so the copy has to be finished before the bits are read
        // directly.
        GdiFlush();
        v.assign((DWORD*)bits, (DWORD*)bits + rc.right * rc.bottom);
        SelectObject(mem, old);
    }
    if (bmp) DeleteObject(bmp);
    if (mem) DeleteDC(mem);
    ReleaseDC(page, hdc);
    return v;
}

// A recall repaints only what may have changed; the page must then look as
// it does when everything on it is drawn again.
TEST(PresetPanel, AfterARecallThePageLooksAsWhenItIsDrawnAnew) {
    ClearStores();
    ASSERT_TRUE(InstallFactoryPresets(P().printer.name.c_str()));
    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    ASSERT_NE(paper, nullptr);
    auto names = ComboTexts(paper);
    ASSERT_GE(names.size(), 3u);
    // Starts behind "Default" and recalls the presets one after another on the same sheet, so each
    // recall starts from the state the previous one left.
    for (size_t i = 1; i < names.size(); i++) {
        sheet.ChooseCombo(IDD_PAPER, IDC_PRESET_COMBO, (int)i);
        rig::Pump();
        // Must be taken before the forced redraw, which would wipe out any trace of a region the
        // recall failed to repaint.
        std::vector<DWORD> shown = ShownPixels(paper);
        RedrawWindow(paper, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        rig::Pump();
        std::vector<DWORD> drawn = ShownPixels(paper);
        ASSERT_FALSE(drawn.empty());
        ASSERT_EQ(shown.size(), drawn.size());
        // The tray's media mark is drawn over what lies under it, so its
        // edge differs when a change shows it from when the page is drawn
        // whole, whichever way the page is repainted: it is left out.
        RECT rcPage, rcMark = {};
        GetClientRect(paper, &rcPage);
        HWND mark = GetDlgItem(paper, IDC_MEDIATYPE_TRAYICON);
        if (mark && IsWindowVisible(mark)) {
            GetWindowRect(mark, &rcMark);
            // Two points are the rectangle's two corners, turned from screen to page coordinates,
            // the ones the pixel loop uses.
            MapWindowPoints(NULL, paper, (POINT*)&rcMark, 2);
            InflateRect(&rcMark, 4, 4);
        }
        size_t nDiff = 0;
        for (size_t k = 0; k < drawn.size(); k++) {
            // Turns the running index back into a position: at a width of 400, k = 805 is x = 5, y
            // = 2.
            POINT pt = {(LONG)(k % rcPage.right), (LONG)(k / rcPage.right)};
            nDiff += shown[k] != drawn[k] && !PtInRect(&rcMark, pt);
        }
        EXPECT_EQ(nDiff, 0u) << "pixels that differ after recalling " << std::string(names[i].begin(), names[i].end());
    }
}

TEST(PresetPanel, UncollatedCopiesOfAPresetTurnTransparencyInterleavingOff) {
    ClearStores();
    OEMDEV saved;
    {
        rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
        // Takes a copy of a fresh sheet's settings, so the preset starts from real values and the
        // copy outlives the sheet, which closes at the end of this block.
        saved = Dev(sheet.Page(IDD_PAPER));
    }
    saved.nCopies = 3;
    saved.bCollate = 0;
    saved.bOHP = 1;
    RECALLFLAGS flags = {};
    // Of the recall flags only the one for copies is set. The record itself still holds bOHP = 1,
    // so the 0 expected at the end cannot simply be the stored value.
    flags.byFlag[RECALL_COPIES] = 1;
    EASYSETREC* rec = CreateEasySetRec(L"Slides", L"", &flags, 0, 0, 0, NULL, NULL, &saved, NULL);
    ASSERT_TRUE(rec);
    EASYSETLIST* list = NewEasySetList();
    ASSERT_TRUE(AppendEasySet(list, rec, 1));
    SavePrivateEasySets(list, g_VendorName, P().printer.name.c_str(), kDriver);
    // The record was handed to the list by AppendEasySet and is not released separately. The store
    // is written before the next sheet opens, so its combo can list the preset.
    FreeEasySetList(list);

    rig::Sheet sheet(P().host, P().printer, rig::kDocPlugin);
    HWND paper = sheet.Page(IDD_PAPER);
    int slides = IndexOf(paper, L"Slides");
    ASSERT_GE(slides, 0);
    sheet.ChooseCombo(IDD_PAPER, IDC_PRESET_COMBO, slides);
    EXPECT_EQ(Dev(paper).nCopies, 3);
    EXPECT_EQ(Dev(paper).bOHP, 0) << "uncollated copies: no interleaving";
}

// The name and comment fields below the file dialog: a comment with a line
// break, as the factory presets have, is shown and read back whole, so an
// import keeps it.
static INT_PTR CALLBACK QuietProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
TEST(PresetFileTemplate, TheCommentKeepsItsLineBreaks) {
    // Loaded as a data file, the library supplies its resources but none of its code runs.
    HMODULE templates = LoadLibraryExW(P().folder.Path(L"WUDX4QES.DLL").c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(templates, nullptr);
    HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 200, NULL, NULL, NULL, NULL);
    HWND dlg = CreateDialogParamW(templates, MAKEINTRESOURCEW(IDD_EASYSETFILE), parent, QuietProc, 0);
    ASSERT_NE(dlg, nullptr);
    const wchar_t kComment[] = L"Two-sided, collated sets\r\nstapled at the top left.";
    SetDlgItemTextW(dlg, IDC_EASY_COMMENT, kComment);
    WCHAR back[256] = {0};
    GetDlgItemTextW(dlg, IDC_EASY_COMMENT, back, 256);
    EXPECT_STREQ(back, kComment);
    // The carriage return and line feed pair is what a multiline edit control takes as a line
    // break, so the comment must count as two lines; a single-line field would report one.
    EXPECT_EQ(SendDlgItemMessageW(dlg, IDC_EASY_COMMENT, EM_GETLINECOUNT, 0, 0), 2);
    DestroyWindow(dlg);
    DestroyWindow(parent);
    // Freed last, once the windows made from its template are gone.
    FreeLibrary(templates);
}
