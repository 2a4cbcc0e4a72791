// The overlay information dialog in both forms: the registered forms and the
// chosen file's details, the pages and side written to the job at once, the
// forms registered with Browse and removed with Delete, the stored choice
// checked again at opening, and Cancel telling whether the list changed.
#include "tests/overlaydlgs/fixture.h"

#include <commdlg.h>
#include <cstring>

#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"

namespace overlaydlgs_test {
namespace {

// Gives the dialog the signature RunDialog calls. The same entry point serves both kinds of form
// list, and the LPARAM must be a PAGECTX pointer.
INT_PTR Info(HWND parent, LPARAM lp) { return Popup_OverlayInfoDlg(parent, (PAGECTX*)lp); }

// Answers the system's file dialog when it opens: types the path, opens it.
std::wstring g_pick;
// Hook and timer callbacks get no pointer to the test's data, so the path, the hook and the dialog
// found are kept in globals. That allows one FilePicker at a time.
HHOOK g_fileHook;
// Set at the first activation of the file dialog and cleared by the next FilePicker. While it is
// set, further activations do not start the timer again.
HWND g_fileDlg;

// Runs from the file dialog's own message loop, which is the only code of this thread at work
// while Click waits for the modal dialog to end.
void CALLBACK PickFile(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    // A window timer repeats until it is killed, and a second round would press OK again.
    KillTimer(hwnd, id);
    // The path goes to both control ids that the hook accepts, because a dialog may have just one
    // of them.
    SendMessageW(hwnd, CDM_SETCONTROLTEXT, 1148, (LPARAM)g_pick.c_str());
    SendMessageW(hwnd, CDM_SETCONTROLTEXT, 1152, (LPARAM)g_pick.c_str());
    // Posted and not sent, so this callback returns before the dialog acts on OK and begins to
    // close.
    PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
}

// A CBT hook hears of every window activated on the thread, so the file dialog is recognised by
// its controls. The handle in wp is used only after the code is known to be HCBT_ACTIVATE, since
// other codes put other things there.
LRESULT CALLBACK FileDlgHook(int code, WPARAM wp, LPARAM lp)
{
    HWND h = (HWND)wp;
    if (code == HCBT_ACTIVATE && !g_fileDlg && (GetDlgItem(h, 1148) || GetDlgItem(h, 1152))) {
        g_fileDlg = h;
        // The dialog is still being activated here, so typing waits for a timer that fires once
        // its message loop runs.
        SetTimer(h, 0x7E58, 100, PickFile);
    }
    // The event is passed on in every case. A non-zero result for an activation would stop Windows
    // from activating the window.
    return CallNextHookEx(g_fileHook, code, wp, lp);
}

// Keeps the hook in place for one scope. It must be alive when Browse is clicked, as that click
// returns only after the file dialog has closed. The globals are set before the hook is installed,
// so the callback never sees the previous dialog's values.
struct FilePicker {
    explicit FilePicker(const std::wstring& path) {
        g_pick = path;
        g_fileDlg = NULL;
        g_fileHook = SetWindowsHookExW(WH_CBT, FileDlgHook, NULL, GetCurrentThreadId());
    }
    ~FilePicker() { UnhookWindowsHookEx(g_fileHook); }
};

// Starts each test with two registered form files, INVOICE.TFO first and BRIEF.TFO second. For
// this kind of list a stored entry is just the file's path. The files are written first, since the
// list is loaded from them.
struct SoftInfo : OverlayDlgs {
    std::wstring invoice, brief;
    void SetUp() override {
        OverlayDlgs::SetUp();
        FormFiles();
        // The size is in tenths of a millimetre: 2100 by 2970 is what the details show as A4 (210
        // x 297 mm).
        invoice = WriteForm(L"INVOICE.TFO", FormFile(1, "Invoice", nullptr, 2100, 2970, 2, 1, 600));
        // Kind 2 without an 8-bit name, of no model paper, orientation and
        // colour outside their codes.
        brief = WriteForm(L"BRIEF.TFO", FormFile(2, "", L"Brief", 1234, 999, 9, 3, 300));
        StoreText(L"Form1", invoice);
        StoreText(L"Form2", brief);
        StoreCount(2);
        LoadList();
    }
    // Counts from 0, as nFormListPos does: Node(0) is the head and Node(1) takes one step. It
    // returns null when the list ends before that.
    FORMFILENODE* Node(int n) {
        FORMFILENODE* p = GetFormFileListHead((FORMFILELIST*)List());
        while (p && n--) p = p->pNext;
        return p;
    }
};

TEST_F(SoftInfo, ShowsTheFormsAndTheChosenFilesDetailsAndOkStoresTheChoices) {
    // The page's current form and the job's position must agree, and both point at BRIEF.TFO here.
    // The dialog should therefore open on row 1.
    State()->pCurOvlForm = Node(1);
    s.Dev().bOverlay = 1;
    s.Dev().nFormListPos = 1;
    std::wstring box, box0;
    std::vector<std::wstring> items;
    // Each flag starts as the opposite of what is expected, so all four have to be read from the
    // dialog.
    bool prev = false, next = true, prev0 = true, next0 = false;
    INT_PTR r = RunDialog(Info, s, [&](HWND dlg) {
        for (int i = 0; i < ListCount(dlg, IDC_OI_FORMLIST); i++)
            items.push_back(ListText(dlg, IDC_OI_FORMLIST, i));
        EXPECT_EQ(SendDlgItemMessageW(dlg, IDC_OI_FORMLIST, LB_GETCURSEL, 0, 0), 1) << "the page's current form";
        box = Text(dlg, IDC_OI_INFO);
        prev = Enabled(dlg, IDC_OI_PREV);
        next = Enabled(dlg, IDC_OI_NEXT);
        SelectListItem(dlg, IDC_OI_FORMLIST, 0);
        box0 = Text(dlg, IDC_OI_INFO);
        prev0 = Enabled(dlg, IDC_OI_PREV);
        next0 = Enabled(dlg, IDC_OI_NEXT);
        // Entries are found by the code they store and not by their place in the list. The code 3
        // is then what the job must hold straight away.
        Choose(dlg, IDC_OI_PAGES, ComboIndexOf(dlg, IDC_OI_PAGES, 3));
        Choose(dlg, IDC_OI_PLACEMENT, ComboIndexOf(dlg, IDC_OI_PLACEMENT, 1));
        EXPECT_EQ(s.Dev().nOverlay, 3) << "written at once";
        Click(dlg, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], L"INVOICE.TFO (Invoice)");
    EXPECT_EQ(items[1], L"BRIEF.TFO (Brief)") << "the extension's name when the 8-bit one is empty";
    // Cuts the last character of dir, since the box shows the folder without its closing
    // backslash.
    std::wstring folder = dir.substr(0, dir.size() - 1);
    // A size of 1234 by 999 matches no paper and gets the user-defined text. Unknown orientation
    // and colour codes keep their label with nothing after it, so the layout of the lines does not
    // change.
    EXPECT_EQ(box, std::wstring(L"Form name:\tBrief\r\nFile name:\tBRIEF.TFO\r\nFolder:\t") + folder +
                       L"\r\n\r\nPaper size:\tUser Defined Size\r\nOrientation:\t\r\nColour:\t\r\nResolution:\t300 dpi\r\n")
        << Narrow(box);
    EXPECT_NE(box0.find(L"Paper size:\tA4 (210 x 297 mm)\r\nOrientation:\tPortrait\r\nColour:\tColor\r\nResolution:\t600 dpi"),
              std::wstring::npos)
        << Narrow(box0);
    EXPECT_TRUE(prev);
    EXPECT_FALSE(next);
    EXPECT_FALSE(prev0);
    EXPECT_TRUE(next0);
    // The job's position and the page's pointer have both followed the selection from the second
    // form to the first.
    EXPECT_EQ(s.Dev().nFormListPos, 0);
    EXPECT_EQ(s.Dev().nOverlay, 3);
    EXPECT_EQ(s.Dev().nFormLaying, 1);
    EXPECT_EQ(State()->pCurOvlForm, Node(0));
}

TEST_F(SoftInfo, OkWithoutAPagesChoiceStaysOpenAndCancelKeepsWhatWasWritten) {
    s.Dev().nOverlay = 77;   // no option has this code
    bool stayed = false;
    INT_PTR r = RunDialog(Info, s, [&](HWND dlg) {
        // A code that matches no option leaves the pages list without a selection, and that is
        // what makes OK refuse to close.
        EXPECT_EQ(SendDlgItemMessageW(dlg, IDC_OI_PAGES, CB_GETCURSEL, 0, 0), CB_ERR);
        // A dialog that was never visible would look the same as one that has ended, so it is
        // shown before OK is tried.
        ShowWindow(dlg, SW_SHOWNA);   // ending the dialog hides it
        Click(dlg, IDOK);
        stayed = IsWindowVisible(dlg) != FALSE;
        Choose(dlg, IDC_OI_PLACEMENT, ComboIndexOf(dlg, IDC_OI_PLACEMENT, 1));
        Click(dlg, IDCANCEL);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(r, IDCANCEL) << "the list did not change";
    EXPECT_EQ(s.Dev().nFormLaying, 1) << "a choice made before Cancel stays";
    // The refused OK put no substitute in place of the unknown code.
    EXPECT_EQ(s.Dev().nOverlay, 77);
}

TEST_F(SoftInfo, DefaultTakesThePagesAndSideOfTheSheetsDefault) {
    const OEMDEV* def = GetCtxDefOEMDev(&s.ctx);
    ASSERT_NE(def, nullptr);
    // Moves both fields away from the default, or a button that did nothing would pass: pages
    // become 5, or 4 if the default is already 5, and the side is flipped.
    s.Dev().nOverlay = def->nOverlay == 5 ? 4 : 5;
    s.Dev().nFormLaying = def->nFormLaying ? 0 : 1;
    int pages = -1, side = -1;
    RunDialog(Info, s, [&](HWND dlg) {
        Click(dlg, IDC_DEFAULT);
        pages = (int)SendDlgItemMessageW(dlg, IDC_OI_PAGES, CB_GETCURSEL, 0, 0);
        side = (int)SendDlgItemMessageW(dlg, IDC_OI_PLACEMENT, CB_GETCURSEL, 0, 0);
        EXPECT_EQ(pages, ComboIndexOf(dlg, IDC_OI_PAGES, def->nOverlay));
        EXPECT_EQ(side, ComboIndexOf(dlg, IDC_OI_PLACEMENT, def->nFormLaying));
        Click(dlg, IDCANCEL);
    });
    // CB_GETCURSEL gives -1 for no selection, so two failed lookups could agree above. These
    // checks demand a real entry.
    EXPECT_GE(pages, 0);
    EXPECT_GE(side, 0);
    EXPECT_EQ(s.Dev().nOverlay, def->nOverlay);
    EXPECT_EQ(s.Dev().nFormLaying, def->nFormLaying);
}

TEST_F(SoftInfo, BrowseSelectsAKnownFileInAnotherCaseAndRegistersANewOne) {
    std::wstring memo = WriteForm(L"MEMO.TFO", FormFile(1, "Memo", nullptr, 2100, 2970, 1, 2, 600));
    // The extension is right but the content is 200 letters, so the file has to be refused for
    // what it contains.
    std::wstring notForm = WriteForm(L"TEXT.TFO", std::vector<uint8_t>(200, 'x'));
    std::vector<std::wstring> after;
    int selKnown = -1, selNew = -1, countAfterBad = -1;
    INT_PTR r = RunDialog(Info, s, [&](HWND dlg) {
        std::wstring lower = invoice;
        // The folder part is lowered too. Windows treats the result as the same file, so the
        // dialog must select the existing entry.
        for (auto& c : lower) c = towlower(c);
        { FilePicker pick(lower); Click(dlg, IDC_OI_BROWSE); }
        // Each picker lives in its own block, so its hook is gone before the next one is installed
        // and before the selection is read.
        selKnown = (int)SendDlgItemMessageW(dlg, IDC_OI_FORMLIST, LB_GETCURSEL, 0, 0);
        { FilePicker pick(notForm); Click(dlg, IDC_OI_BROWSE); }
        countAfterBad = ListCount(dlg, IDC_OI_FORMLIST);
        { FilePicker pick(memo); Click(dlg, IDC_OI_BROWSE); }
        selNew = (int)SendDlgItemMessageW(dlg, IDC_OI_FORMLIST, LB_GETCURSEL, 0, 0);
        for (int i = 0; i < ListCount(dlg, IDC_OI_FORMLIST); i++)
            after.push_back(ListText(dlg, IDC_OI_FORMLIST, i));
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDOK) << "Cancel after a Browse tells the caller the list changed";
    EXPECT_EQ(selKnown, 0) << "the entry of the same path, not a second one";
    EXPECT_EQ(countAfterBad, 2) << "a file that is not a form file is not registered";
    EXPECT_EQ(selNew, 2);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2], L"MEMO.TFO (Memo)");
    // Cancel does not take the new form back: the job points at the third entry, position 2, and
    // the store holds it as Form3.
    EXPECT_EQ(s.Dev().nFormListPos, 2);
    EXPECT_EQ(StoredCount(), 3u) << "the list is saved at once";
    EXPECT_EQ(StoredValue(L"Form3"), memo);
}

TEST_F(SoftInfo, DeletingTheLastFormEmptiesTheBoxAndDisablesTheChoices) {
    FORMFILELIST* list = (FORMFILELIST*)List();
    // Takes BRIEF.TFO out of the list in memory. The store still counts 2, so the 0 expected at
    // the end shows that deleting also saves.
    RemoveFormFileNode(list, Node(1));
    // Points the page at the node that is still in the list, which is the one the test goes on to
    // delete.
    State()->pCurOvlForm = Node(0);
    Answer yes(IDYES);
    bool listOn = true, delOn = true, pagesOn = true, sideOn = true, browseFocused = false;
    // Starts with some text, because the expected result is an empty box.
    std::wstring box = L"?";
    RunDialog(Info, s, [&](HWND dlg) {
        SelectListItem(dlg, IDC_OI_FORMLIST, 0);
        Click(dlg, IDC_OI_DELETE);
        box = Text(dlg, IDC_OI_INFO);
        listOn = Enabled(dlg, IDC_OI_FORMLIST);
        delOn = Enabled(dlg, IDC_OI_DELETE);
        pagesOn = Enabled(dlg, IDC_OI_PAGES);
        sideOn = Enabled(dlg, IDC_OI_PLACEMENT);
        // Deleting disables the very button that was clicked. A disabled window takes no keys, so
        // the focus has to move to Browse, a control that can still be used.
        browseFocused = GetFocus() == GetDlgItem(dlg, IDC_OI_BROWSE);
        Click(dlg, IDCANCEL);
    });
    ASSERT_EQ(yes.texts.size(), 1u);
    EXPECT_NE(yes.texts[0].find(L"INVOICE.TFO"), std::wstring::npos) << Narrow(yes.texts[0]);
    EXPECT_EQ(box, L"");
    EXPECT_FALSE(listOn);
    EXPECT_FALSE(delOn);
    EXPECT_FALSE(pagesOn);
    EXPECT_FALSE(sideOn);
    EXPECT_TRUE(browseFocused);
    EXPECT_EQ(GetFormFileListHead(list), nullptr);
    EXPECT_EQ(State()->pCurOvlForm, nullptr);
    // Position -1 stands for no form, as 0 would name the first entry of a list that is now empty.
    EXPECT_EQ(s.Dev().nFormListPos, -1);
    EXPECT_EQ(StoredCount(), 0u);
}

// The job's chosen form is read again from the store at opening.
TEST_F(SoftInfo, AChosenFormThatIsNoLongerAFormFileMovesTheChoice) {
    // The cases run in order on the same list and files. The one that empties the list must come
    // last, because nothing fills it again. When another form can be used the choice moves to
    // position 0 and the overlay stays on. With none left the overlay goes off and the position
    // becomes -1.
    struct Case { const char* name; bool emptyList; SHORT pos; BYTE wantOverlay; SHORT wantPos; };
    const Case cases[] = {
        {"position past the stored forms", false, 5, 1, 0},
        {"chosen file damaged", false, 1, 1, 0},
        {"no form left", true, 0, 0, -1},
    };
    for (const Case& c : cases) {
        FORMFILELIST* list = (FORMFILELIST*)List();
        if (c.emptyList) {
            while (GetFormFileListHead(list)) RemoveFormFileNode(list, GetFormFileListHead(list));
            // Emptying the list in memory is not enough, since the dialog reads the choice from
            // the store.
            SaveFormFileList(list);
        }
        // Position 1 occurs in the damaged-file case only, so it also serves as its mark.
        // BRIEF.TFO becomes 150 zero bytes.
        if (c.pos == 1)
            rig::WriteFileBytes(brief, std::vector<uint8_t>(150, 0));
        s.Dev().bOverlay = 1;
        s.Dev().nFormListPos = c.pos;
        RunDialog(Info, s, [&](HWND dlg) { Click(dlg, IDCANCEL); });
        EXPECT_EQ(s.Dev().bOverlay, c.wantOverlay) << c.name;
        EXPECT_EQ(s.Dev().nFormListPos, c.wantPos) << c.name;
    }
}

TEST_F(SoftInfo, AUserWhoMayNotChangeSettingsSeesTheFormsOnly) {
    s.NoPermission();
    bool anyOn = true;
    INT_PTR r = RunDialog(Info, s, [&](HWND dlg) {
        // Cleared inside the dialog, so the flag ends false only if the dialog opened and all six
        // controls were disabled.
        anyOn = false;
        for (int id : {IDC_OI_FORMLIST, IDC_OI_BROWSE, IDC_OI_DELETE, IDC_OI_PAGES, IDC_OI_PLACEMENT, IDC_DEFAULT})
            anyOn = anyOn || Enabled(dlg, id);
        Click(dlg, IDCANCEL);
    });
    EXPECT_FALSE(anyOn);
    EXPECT_EQ(r, IDCANCEL);
}

// Starts each test with two registered device forms. Here a stored entry is file name, form name
// and location, separated by commas. MEMO.TFO has an empty name, so its row shows no parentheses.
struct DeviceInfo : OverlayDlgs {
    void SetUp() override {
        OverlayDlgs::SetUp();
        DeviceForms();
        StoreText(L"Form1", L"LETTER01.TFO,Letterhead,1");
        StoreText(L"Form2", L"MEMO.TFO,,0");
        StoreCount(2);
        LoadList();
    }
};

TEST_F(DeviceInfo, ListsTheRegisteredFormsWithTheirLocationAndDeletingTheLastResetsTheJobsForm) {
    PRNFORMLIST* list = (PRNFORMLIST*)List();
    // The job uses LETTER01.TFO at location 1, a registered form that the test then deletes.
    s.Dev().dwOvlSrcType = 1;
    lstrcpyA(s.Dev().szOvlFname_PS, "LETTER01.TFO");
    Answer yes(IDYES);
    std::vector<std::wstring> items;
    bool download = true, manageFocused = false;
    RunDialog(Info, s, [&](HWND dlg) {
        for (int i = 0; i < ListCount(dlg, IDC_OI_FORMLIST); i++)
            items.push_back(ListText(dlg, IDC_OI_FORMLIST, i));
        download = Enabled(dlg, IDC_OI_DOWNLOAD);
        EXPECT_EQ(GetDlgItem(dlg, IDC_OI_PLACEMENT), nullptr) << "template 195 has no side list";
        // Row 0 is deleted twice: once the first form is gone, the second has moved up into its
        // place.
        for (int n = 0; n < 2; n++) {
            SelectListItem(dlg, IDC_OI_FORMLIST, 0);
            Click(dlg, IDC_OI_DELETE);
        }
        // With the list empty the focus goes to Manage, which is where forms can be registered
        // again.
        manageFocused = GetFocus() == GetDlgItem(dlg, IDC_OI_MANAGE);
        Click(dlg, IDCANCEL);
    });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], L"LETTER01.TFO (Letterhead) Printer Hard Disk");
    EXPECT_EQ(items[1], L"MEMO.TFO Computer");
    EXPECT_FALSE(download) << "no download tool is installed";
    EXPECT_EQ(yes.texts.size(), 2u);
    EXPECT_EQ(GetPrnFormListHead(list), nullptr);
    // A job must not name a form that is no longer registered, so its file name is emptied and its
    // location goes back to the default.
    EXPECT_STREQ(s.Dev().szOvlFname_PS, "");
    EXPECT_EQ(s.Dev().dwOvlSrcType, GetCtxDefOEMDev(&s.ctx)->dwOvlSrcType);
    EXPECT_TRUE(manageFocused);
    EXPECT_EQ(StoredCount(), 0u);
}

// Opening and cancelling with a valid choice changes nothing, in either form.
TEST_F(OverlayDlgs, CancelWithoutAChangeLeavesTheJobByteForByteInBothForms) {
    std::wstring file = WriteForm(L"ONE.TFO", FormFile(1, "One", nullptr, 2100, 2970, 1, 1, 600));
    for (bool soft : {true, false}) {
        // On the second pass this is the form file list of the first one, so it must be freed as
        // that type. The pointer is then cleared so that LoadList does not find the freed list.
        void* old = List();
        if (old && soft == false)
            FreeFormFileList((FORMFILELIST*)old);
        GetCtxPageData(&s.ctx)->pOvlFormList = NULL;
        // Both kinds use the same value names, Form1 and so on, with different texts. Old entries
        // would be read as the wrong kind.
        RegDeleteTreeW(HKEY_CURRENT_USER, UserKey().c_str());
        if (soft) {
            FormFiles();
            StoreText(L"Form1", file);
        } else {
            DeviceForms();
            StoreText(L"Form1", L"ONE.TFO,One,0");
        }
        StoreCount(1);
        LoadList();
        s.Dev().bOverlay = 1;
        s.Dev().nFormListPos = 0;
        // Copied after the choice is set up, so any difference comes from opening and cancelling
        // the dialog.
        const OEMDEV before = s.Dev();
        INT_PTR r = RunDialog(Info, s, [&](HWND dlg) { Click(dlg, IDCANCEL); });
        EXPECT_EQ(r, IDCANCEL) << (soft ? "form files" : "device forms");
        EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << (soft ? "form files" : "device forms");
    }
}

TEST_F(DeviceInfo, ManagedFormsRefillTheListAndTheCurrentFormIsFoundAgain) {
    PRNFORMLIST* list = (PRNFORMLIST*)List();
    State()->pCurOvlForm = GetPrnFormListHead(list)->pNext;   // MEMO.TFO
    int before = -1, after = -1, sel = -1;
    INT_PTR r = RunDialog(Info, s, [&](HWND dlg) {
        before = ListCount(dlg, IDC_OI_FORMLIST);
        // Must be in place before Manage is clicked, because the click returns only when the inner
        // dialog has closed.
        NextDialog manage([&](HWND m) {
            Click(m, IDC_MO_NEW);
            SetFocus(GetDlgItem(m, IDC_MO_FILE_EDIT));
            Type(m, IDC_MO_FILE_EDIT, L"NEWFORM.TFO");
            Click(m, IDOK);
        });
        Click(dlg, IDC_OI_MANAGE);
        after = ListCount(dlg, IDC_OI_FORMLIST);
        // The node that pCurOvlForm pointed to has been replaced, so the form has to be found
        // again by what it holds and not by its address.
        sel = (int)SendDlgItemMessageW(dlg, IDC_OI_FORMLIST, LB_GETCURSEL, 0, 0);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 3);
    EXPECT_EQ(sel, 1) << "MEMO.TFO, in its new node";
    EXPECT_EQ(r, IDOK) << "the page must refill its list: its nodes were rebuilt";
    ASSERT_NE(State()->pCurOvlForm, nullptr);
    EXPECT_STREQ(((PRNFORMNODE*)State()->pCurOvlForm)->szFname, "MEMO.TFO");
    EXPECT_EQ(StoredCount(), 3u);
    // The 12 characters cover the file name and the comma after it, which proves that the name
    // ends there.
    EXPECT_EQ(StoredValue(L"Form3").substr(0, 12), L"NEWFORM.TFO,");
}

}  // namespace
}  // namespace overlaydlgs_test
