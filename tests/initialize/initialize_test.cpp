// The Initialize page in the host's document sheets: its switches in the
// devmode after OK, its three dialogs opened from their buttons (Cancel
// leaves the devmode byte for byte, OK stores passwords only enciphered),
// the department password checked when the page is left, the e-mail
// address checked and cut; and the Verify button of the authentication
// settings against the simulated devices.
#include <gtest/gtest.h>
#include <windows.h>
#include <prsht.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/ciphers/cipher.h"
#include "core/ciphers/encinfo.h"
#include "core/model/qnv.h"
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "pages/auth/auth.h"
#include "resources/templates/ctlids.h"
#include "tests/support/scenarios.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

// The tests find the page in the sheet by its template's number, not by its position, which may
// differ between the layouts.
constexpr WORD kInit = IDD_INITIALIZE;

// Returns an empty text if the control is missing. The buffer holds 511 characters, more than the
// longest text used here, 198 characters.
std::wstring Text(HWND w, int id)
{
    wchar_t buf[512] = {0};
    GetWindowTextW(GetDlgItem(w, id), buf, 512);
    return buf;
}
bool Checked(HWND w, int id) { return SendDlgItemMessageW(w, id, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool Enabled(HWND w, int id) { return IsWindowEnabled(GetDlgItem(w, id)) != FALSE; }
bool Visible(HWND w, int id) { return (GetWindowLongW(GetDlgItem(w, id), GWL_STYLE) & WS_VISIBLE) != 0; }
// BM_CLICK is sent, so the button's handler runs inside this call. If it opens a modal dialog,
// Click returns only after that dialog has closed; whatever is to happen in the dialog must be
// arranged beforehand with NextDialog.
void Click(HWND w, int id)
{
    SendMessageW(GetDlgItem(w, id), BM_CLICK, 0, 0);
    rig::Pump();
}
// A single-line edit answers the new text with EN_CHANGE, so the page hears of it as it does when
// a user types.
void Type(HWND w, int id, const wchar_t* text)
{
    SetWindowTextW(GetDlgItem(w, id), text);
    rig::Pump();
}
HWND CurrentPage(const rig::Sheet& s) { return (HWND)SendMessageW(s.hwnd, PSM_GETCURRENTPAGEHWND, 0, 0); }

// Runs fn in the next top-level dialog this thread opens, then cancels the
// dialog if fn left it open.
std::function<void(HWND)> g_actions;
// Set when the actions run. It outlives g_actions, which is emptied at that moment, and so lets a
// test tell that a dialog really opened.
bool g_ran;
HHOOK g_hook;
// The second half of NextDialog: called by the timer that DialogInitHook starts, when the dialog's
// modal loop is already handling messages.
void CALLBACK RunActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    // A timer repeats until it is stopped. The actions can take longer than its 10 ms and handle
    // messages meanwhile, for instance in a message box, so it is stopped first.
    KillTimer(hw, id);
    std::function<void(HWND)> fn = g_actions;
    // Emptied before the call, so that a message box or dialog opened by fn itself is not taken
    // for the next dialog.
    g_actions = nullptr;
    g_ran = true;
    if (fn) fn(hw);
    // Posted, so it is handled after anything fn has posted. If fn posted IDOK, the window still
    // exists here, but OK comes first in the queue and ends the dialog before this Cancel counts.
    if (IsWindow(hw)) PostMessageW(hw, WM_COMMAND, IDCANCEL, 0);
}
// Sees each message of this thread after the window procedure has handled it, so at WM_INITDIALOG
// the dialog has filled its controls. The actions still wait for a timer, because the modal loop
// has not started yet.
LRESULT CALLBACK DialogInitHook(int code, WPARAM wp, LPARAM lp)
{
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)lp;
    if (code == HC_ACTION && p && p->message == WM_INITDIALOG && g_actions) {
        wchar_t cls[32] = {0};
        GetClassNameW(p->hwnd, cls, 32);
        // #32770 is the class of all standard dialogs. The style test leaves out property pages,
        // which are child windows, and the PSM_GETTABCONTROL answer leaves out the property sheet
        // itself.
        if (lstrcmpW(cls, L"#32770") == 0 && !(GetWindowLongW(p->hwnd, GWL_STYLE) & WS_CHILD) &&
            !SendMessageW(p->hwnd, PSM_GETTABCONTROL, 0, 0))
            SetTimer(p->hwnd, 0x7E57, 10, RunActions);
    }
    return CallNextHookEx(NULL, code, wp, lp);
}
// Create it before the click that opens the dialog. It works through globals, so two must not
// overlap, and its hook covers just the calling thread.
struct NextDialog {
    explicit NextDialog(std::function<void(HWND)> fn) {
        g_actions = fn;
        g_ran = false;
        g_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, DialogInitHook, NULL, GetCurrentThreadId());
    }
    // Drops actions that never ran: they hold references to the test's local variables and must
    // not be called once those are gone.
    ~NextDialog() {
        UnhookWindowsHookEx(g_hook);
        g_actions = nullptr;
    }
    bool ran() const { return g_ran; }
};

// PSM_CHANGED messages the sheet receives while it lives.
struct ChangeCounter {
    // A window procedure gets no pointer to the object, so it finds the counter here. This allows
    // one counter at a time.
    static ChangeCounter* self;
    HWND sheet;
    WNDPROC old;
    int count = 0;
    static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
        // Counts and then passes the message on, so the sheet still reacts to it as usual.
        if (m == PSM_CHANGED) self->count++;
        return CallWindowProcW(self->old, h, m, wp, lp);
    }
    explicit ChangeCounter(HWND h) : sheet(h) {
        self = this;
        old = (WNDPROC)SetWindowLongPtrW(h, GWLP_WNDPROC, (LONG_PTR)Proc);
    }
    ~ChangeCounter() {
        // After OK the sheet's window may already be gone; its procedure is put back only if it
        // still exists.
        if (IsWindow(sheet)) SetWindowLongPtrW(sheet, GWLP_WNDPROC, (LONG_PTR)old);
    }
};
ChangeCounter* ChangeCounter::self;

// Searches the whole field, including the bytes behind the stored length, where a plain copy might
// be left. An empty text would match at once, so callers must not ask for one.
bool HoldsInTheClear(const BYTE* field, size_t size, const char* text)
{
    size_t n = strlen(text);
    // Written as a sum, because size - n would wrap around for a text longer than the field.
    for (size_t i = 0; i + n <= size; i++)
        if (memcmp(field + i, text, n) == 0) return true;
    return false;
}

// The staged driver folder, the test printer and the host module are shared by all tests. A test
// that changes the host's state, such as the permission, has to put it back.
class InitializePage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Each step needs the one before: the printer is made from the folder and the host from
        // the printer. TearDownTestSuite deletes them in reverse.
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataHookOnly | rig::kWebClientFull);
        printer = new rig::TestPrinter(L"ZQ Initialize", *folder);
        host = new rig::HostModule(*printer);
        // The library's credential ciphers as the driver's description file
        // sets them, to decipher what the dialogs stored.
        QNVCTX* ctx = QNV_Open((printer->DriverFolder() + L"WUDX4QED.QNV").c_str());
        if (ctx) {
            LoadCipherKeys(ctx);
            LoadUIEncryptionInfo(ctx);
            QNV_Close(ctx);
        }
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
    }
    // A failed ASSERT here keeps the test body from running with a missing printer or host.
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
    }
    // Asks the driver for its default devmode, public and private part together. Tests change
    // fields in oem and hand dm to a sheet as its starting settings.
    static rig::WholeDevmode Default() {
        rig::WholeDevmode d = {};
        DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &d.dm, NULL, DM_OUT_BUFFER);
        return d;
    }
    static std::string Decipher(const BYTE* field, size_t size, SHORT len) {
        if (len <= 0 || (size_t)len > size) return "<none>";
        std::vector<BYTE> buf(field, field + size);
        // DecryptUIPassword works in place on this copy, not on the devmode. The extra byte leaves
        // a zero behind a field that is completely full.
        buf.push_back(0);
        DWORD n = DecryptUIPassword(printer->hPrinter, buf.data(), (DWORD)len, (DWORD)size);
        return std::string((const char*)buf.data(), n);
    }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
};
rig::StagedFolder* InitializePage::folder;
rig::TestPrinter* InitializePage::printer;
rig::HostModule* InitializePage::host;

// The model offers user authentication and e-mail notification: both show
// with their buttons, which follow their switches; account track and the
// department password stay hidden. OK keeps the switches in the devmode.
TEST_F(InitializePage, TheSwitchesReachTheDevmodeAfterOkInEveryDocumentLayout) {
    for (int layout : {rig::kDocPlugin, rig::kFullUI}) {
        SCOPED_TRACE(layout);
        rig::Sheet s(*host, *printer, layout);
        HWND page = s.Page(kInit);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text(page, IDC_IN_USERAUTH), L"Send jobs with user authentication");
        EXPECT_EQ(Text(page, IDC_EMAILNOTIFY), L"Send an e-mail when the job is done");
        EXPECT_EQ(Text(page, IDC_IN_EMAIL_BUTTON), L"Settings...");
        for (int id : {IDC_IN_USERAUTH, IDC_IN_USERAUTH_BUTTON, IDC_EMAILNOTIFY, IDC_IN_EMAIL_BUTTON})
            EXPECT_TRUE(Visible(page, id)) << id;
        for (int id : {IDC_IN_ACCOUNTTRACK, IDC_IN_ACCOUNTTRACK_BUTTON, IDC_IN_DEPTPASS_LABEL, IDC_IN_DEPTPASS_EDIT,
                       IDC_IN_DEPTPASS_RANGE})
            EXPECT_FALSE(Visible(page, id)) << id;
        // Both switches are off in the default devmode, so their buttons start disabled; the
        // clicks below must enable them.
        EXPECT_FALSE(Enabled(page, IDC_IN_USERAUTH_BUTTON));
        EXPECT_FALSE(Enabled(page, IDC_IN_EMAIL_BUTTON));
        // Installed once the page is open, so changes reported while the sheet was being built do
        // not count.
        ChangeCounter changes(s.hwnd);
        Click(page, IDC_IN_USERAUTH);
        Click(page, IDC_EMAILNOTIFY);
        // One report for each click: two clicks, two messages.
        EXPECT_EQ(changes.count, 2);
        EXPECT_TRUE(Enabled(page, IDC_IN_USERAUTH_BUTTON));
        EXPECT_TRUE(Enabled(page, IDC_IN_EMAIL_BUTTON));
        ASSERT_TRUE(s.Ok());
        const OEMDEV d = s.Devmode().oem;
        EXPECT_EQ(d.bUserAuthentication, 1);
        EXPECT_EQ(d.bEmailNotify, 1);
        // Account track is hidden on this model, so the clicks on the other switches must leave it
        // alone.
        EXPECT_EQ(d.bAccountTracking, 0);
    }
}

// A user who may not change the settings sees the switches but cannot use
// them or their buttons; the stored choices still travel with the job.
TEST_F(InitializePage, WithoutPermissionEverythingIsDisabledAndTheChoicesStay) {
    rig::WholeDevmode in = Default();
    in.oem.bUserAuthentication = 1;
    in.oem.bEmailNotify = 1;
    // Set before the sheet is created, so that the page opens without the permission.
    host->NoPermission(true);
    {
        // The inner block ends the sheet's life before the permission is given back to the shared
        // host.
        rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
        HWND page = s.Page(kInit);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(Checked(page, IDC_IN_USERAUTH));
        for (int id : {IDC_IN_USERAUTH, IDC_IN_USERAUTH_BUTTON, IDC_EMAILNOTIFY, IDC_IN_EMAIL_BUTTON, IDC_DEFAULT})
            EXPECT_FALSE(Enabled(page, id)) << id;
        // Read while the sheet is still open: disabled switches must not have been taken for
        // switches that are off.
        const OEMDEV d = s.Devmode().oem;
        EXPECT_EQ(d.bUserAuthentication, 1);
        EXPECT_EQ(d.bEmailNotify, 1);
        s.Cancel();
    }
    host->NoPermission(false);
}

// Default puts the page's switches and its department password back.
TEST_F(InitializePage, DefaultRestoresTheSwitchesAndTheDepartmentPassword) {
    rig::WholeDevmode in = Default();
    in.oem.bUserAuthentication = 1;
    in.oem.bEmailNotify = 1;
    // Account track has no visible switch here, yet Default must reset it as well, as the last
    // checks show.
    in.oem.bAccountTracking = 1;
    rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kInit);
    ASSERT_NE(page, nullptr);
    // Gives Default something to clear, so that the empty edit and the stored length of 0 are its
    // work.
    Type(page, IDC_IN_DEPTPASS_EDIT, L"1234");
    Click(page, IDC_DEFAULT);
    EXPECT_FALSE(Checked(page, IDC_IN_USERAUTH));
    EXPECT_FALSE(Checked(page, IDC_EMAILNOTIFY));
    EXPECT_EQ(Text(page, IDC_IN_DEPTPASS_EDIT), L"");
    ASSERT_TRUE(s.Ok());
    const OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.bUserAuthentication, 0);
    EXPECT_EQ(d.bAccountTracking, 0);
    EXPECT_EQ(d.nDepartmentPasswordLen, 0);
}

// Each dialog from its page's button, edited and cancelled: the devmode is
// as it was, byte for byte, and the sheet hears of no change.
TEST_F(InitializePage, EachDialogCancelledLeavesTheDevmodeByteForByte) {
    struct Case {
        int button;
        // The edits to fill in before Cancel, as control number and text.
        std::vector<std::pair<int, const wchar_t*>> typed;
    } cases[] = {
        {IDC_IN_USERAUTH_BUTTON, {{IDC_AU_USERNAME_EDIT, L"bob"}, {IDC_AU_PASSWORD_EDIT, L"hunter2"}}},
        {IDC_IN_ACCOUNTTRACK_BUTTON, {{IDC_AU_DEPT_EDIT, L"sales"}, {IDC_AU_DEPTPASS_EDIT, L"4321"}}},
        {IDC_IN_EMAIL_BUTTON, {{IDC_EMAILADDRESS, L"bob@example.com"}}},
    };
    rig::WholeDevmode in = Default();
    in.oem.bUserAuthentication = 1;
    in.oem.bAccountTracking = 1;   // its button is hidden on this model, but clicks still reach it
    in.oem.bEmailNotify = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
        HWND page = s.Page(kInit);
        ASSERT_NE(page, nullptr);
        // Taken from the open sheet and not from in, so that changes made by opening the page are
        // not blamed on the dialog.
        const OEMDEV before = s.Devmode().oem;
        ChangeCounter changes(s.hwnd);
        // The lambda refers to c and runs inside the Click below, while c is still the current
        // case.
        NextDialog next([&](HWND dlg) {
            for (auto& t : c.typed) SetDlgItemTextW(dlg, t.first, t.second);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        Click(page, c.button);
        // Without a dialog the comparison below would pass and prove nothing.
        EXPECT_TRUE(next.ran());
        const OEMDEV now = s.Devmode().oem;
        EXPECT_EQ(memcmp(&before, &now, sizeof(OEMDEV)), 0);
        EXPECT_EQ(changes.count, 0);
        s.Cancel();
    }
}

// OK stores the recipient user's and the department's passwords only as
// cipher text, which deciphers to what was typed; opened again, the
// dialogs show them deciphered in masked edits.
TEST_F(InitializePage, OkStoresThePasswordsOnlyEnciphered) {
    rig::WholeDevmode in = Default();
    in.oem.bUserAuthentication = 1;
    in.oem.bAccountTracking = 1;
    rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kInit);
    ASSERT_NE(page, nullptr);
    ChangeCounter changes(s.hwnd);
    bool masked = false, nameOffForPublic = false;
    {
        NextDialog next([&](HWND dlg) {
            // Read before anything is changed: the dialog opens with the public user chosen.
            nameOffForPublic = !IsWindowEnabled(GetDlgItem(dlg, IDC_AU_USERNAME_EDIT));
            masked = (GetWindowLongW(GetDlgItem(dlg, IDC_AU_PASSWORD_EDIT), GWL_STYLE) & ES_PASSWORD) != 0;
            // CheckRadioButton changes the marks but sends no notification. The WM_COMMAND on the
            // next line supplies it, so that the dialog reacts to the recipient user being chosen.
            CheckRadioButton(dlg, IDC_AU_PUBLICUSER, IDC_AU_RECIPIENTUSER, IDC_AU_RECIPIENTUSER);
            SendMessageW(dlg, WM_COMMAND, IDC_AU_RECIPIENTUSER, 0);
            SetDlgItemTextW(dlg, IDC_AU_USERNAME_EDIT, L"alice");
            SetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, L"s3cret");
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        Click(page, IDC_IN_USERAUTH_BUTTON);
        ASSERT_TRUE(next.ran());
    }
    {
        NextDialog next([&](HWND dlg) {
            SetDlgItemTextW(dlg, IDC_AU_DEPT_EDIT, L"sales");
            SetDlgItemTextW(dlg, IDC_AU_DEPTPASS_EDIT, L"9876");
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        Click(page, IDC_IN_ACCOUNTTRACK_BUTTON);
        ASSERT_TRUE(next.ran());
    }
    EXPECT_TRUE(nameOffForPublic) << "the public user has no name";
    EXPECT_TRUE(masked);
    EXPECT_GE(changes.count, 2) << "each OK tells the sheet";
    OEMDEV d = s.Devmode().oem;
    EXPECT_EQ(d.nUserAuthType, 1);
    EXPECT_STREQ(d.szRecipientUserName, L"alice");
    EXPECT_STREQ(d.szDepartmentName, "sales");
    // Both ways are checked: the typed text must not be found anywhere in the field, and
    // deciphering the field must give exactly that text back.
    EXPECT_FALSE(HoldsInTheClear(d.byRecipientPassword, sizeof(d.byRecipientPassword), "s3cret"));
    EXPECT_FALSE(HoldsInTheClear(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), "9876"));
    EXPECT_EQ(Decipher(d.byRecipientPassword, sizeof(d.byRecipientPassword), d.nRecipientPasswordLen), "s3cret");
    EXPECT_EQ(Decipher(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), d.nDepartmentPasswordLen), "9876");

    std::wstring shown;
    // Posts no answer of its own; RunActions cancels the dialog after the text has been read. The
    // click returns after that, so shown is filled when it is compared.
    NextDialog again([&](HWND dlg) { shown = Text(dlg, IDC_AU_PASSWORD_EDIT); });
    Click(page, IDC_IN_USERAUTH_BUTTON);
    EXPECT_EQ(shown, L"s3cret");
    ASSERT_TRUE(s.Ok());
    // Read again after OK: looking at the password and cancelling must not have changed the stored
    // one.
    d = s.Devmode().oem;
    EXPECT_EQ(Decipher(d.byRecipientPassword, sizeof(d.byRecipientPassword), d.nRecipientPasswordLen), "s3cret");
}

// The page's department password is the job's account password: typed on
// the page it is kept enciphered, never in the plain field, and one that
// cannot be used keeps the user on the page with the message. A plain one
// that an older devmode brings is taken in enciphered and wiped.
TEST_F(InitializePage, TheDepartmentPasswordIsCheckedAndKeptEnciphered) {
    // All of "0000", "0001" and "0002" have four digits, but only the last is accepted. "123"
    // fails although its value is larger, so the length counts too.
    struct Case {
        const wchar_t* typed;
        bool refused;
    } cases[] = {
        {L"", false}, {L"0002", false}, {L"9999", false}, {L"12ab", false},
        {L"0001", true}, {L"0000", true}, {L"123", true}, {L"abcd", true},
    };
    rig::WholeDevmode in = Default();
    in.oem.bAccountTracking = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << std::string(c.typed, c.typed + wcslen(c.typed)) << "\"");
        rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
        HWND page = s.Page(kInit);
        ASSERT_NE(page, nullptr);
        // A valid password first, so that each case replaces one. For the empty text this means
        // that a stored password is really removed.
        Type(page, IDC_IN_DEPTPASS_EDIT, L"5555");
        Type(page, IDC_IN_DEPTPASS_EDIT, c.typed);
        // Has to exist before the page is left: it answers the message box with OK, which would
        // otherwise wait for a user, and records the text.
        rig::MessageBoxAnswer ok(IDOK);
        // Selecting another page asks the current one with PSN_KILLACTIVE whether it may be left.
        // The page refuses there, so the current page tells the outcome.
        SendMessageW(s.hwnd, PSM_SETCURSEL, 0, 0);
        rig::Pump();
        if (c.refused) {
            ASSERT_EQ(ok.texts.size(), 1u);
            EXPECT_NE(ok.texts[0].find(L"\n\nDepartment password: enter 4 digits"), std::wstring::npos)
                << std::string(ok.texts[0].begin(), ok.texts[0].end());
            EXPECT_EQ(CurrentPage(s), page);
        } else {
            EXPECT_TRUE(ok.texts.empty());
            EXPECT_NE(CurrentPage(s), page);
        }
        // Also read for refused passwords: refusing keeps the user on the page, but the typed text
        // is already stored in enciphered form.
        const OEMDEV d = s.Devmode().oem;
        std::string typed(c.typed, c.typed + wcslen(c.typed));
        EXPECT_EQ(d.szInitDeptPassword[0], 0);
        // The empty case goes its own way, because HoldsInTheClear finds an empty text in any
        // field.
        if (!typed.empty()) {
            EXPECT_FALSE(HoldsInTheClear(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), typed.c_str()));
            EXPECT_EQ(Decipher(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), d.nDepartmentPasswordLen),
                      typed);
        } else {
            EXPECT_EQ(d.nDepartmentPasswordLen, 0);
        }
        s.Cancel();
    }

    // A stored password the user did not type here does not hold the page.
    in.oem.bAccountTracking = 0;
    // Written to the plain field, as an older devmode brings it. Opening the sheet and pressing OK
    // must move it to the enciphered field.
    lstrcpyA(in.oem.szInitDeptPassword, "0042");
    rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kInit);
    ASSERT_NE(page, nullptr);
    rig::MessageBoxAnswer ok(IDOK);
    SendMessageW(s.hwnd, PSM_SETCURSEL, 0, 0);
    rig::Pump();
    EXPECT_TRUE(ok.texts.empty());
    ASSERT_TRUE(s.Ok());
    const OEMDEV d = s.Devmode().oem;
    // All five bytes are compared, four digits and the terminator. Clearing the first byte alone
    // would leave "042" readable.
    EXPECT_EQ(memcmp(d.szInitDeptPassword, "\0\0\0\0\0", 5), 0) << "the plain copy is wiped";
    EXPECT_EQ(Decipher(d.byDepartmentPassword, sizeof(d.byDepartmentPassword), d.nDepartmentPasswordLen), "0042");
}

// The e-mail dialog keeps an address it cannot use open with the message;
// one it can use reaches the devmode; an overlong one is cut to 128 bytes.
TEST_F(InitializePage, TheEmailDialogChecksAndCutsTheAddress) {
    struct Case {
        const wchar_t* address;
        const wchar_t* refusal;   // NULL: OK closes the dialog
    } cases[] = {
        {L"anna@example.com", nullptr},
        {L"a@b", nullptr},
        {L"", L"A required entry has been left empty."},
        {L"@example.com", L"The e-mail address is not valid."},
        {L"anna@", L"The e-mail address is not valid."},
        {L"an@na@example.com", L"The e-mail address is not valid."},
        {L"anna.example.com", L"The e-mail address is not valid."},
    };
    rig::WholeDevmode in = Default();
    // The settings button follows this switch, so it has to be on for the dialog to be reached.
    in.oem.bEmailNotify = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address, c.address + wcslen(c.address)));
        rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
        HWND page = s.Page(kInit);
        ASSERT_NE(page, nullptr);
        rig::MessageBoxAnswer ok(IDOK);
        NextDialog next([&](HWND dlg) {
            SetDlgItemTextW(dlg, IDC_EMAILADDRESS, c.address);
            // Sent, not posted: a refusal shows its message box and has it answered inside this
            // call. A dialog still open afterwards is cancelled by RunActions, so a refused
            // address must not reach the devmode.
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        Click(page, IDC_IN_EMAIL_BUTTON);
        ASSERT_TRUE(next.ran());
        const OEMDEV d = s.Devmode().oem;
        if (c.refusal) {
            ASSERT_EQ(ok.texts.size(), 1u);
            EXPECT_NE(ok.texts[0].find(c.refusal), std::wstring::npos);
            EXPECT_STREQ(d.szEmailAddress, "") << "the dialog stayed open and was cancelled afterwards";
        } else {
            EXPECT_TRUE(ok.texts.empty());
            // The devmode holds the address in bytes and the case in wide characters. Widening
            // byte by byte is enough for ASCII.
            EXPECT_EQ(std::wstring(d.szEmailAddress, d.szEmailAddress + strlen(d.szEmailAddress)), c.address);
        }
        s.Cancel();
    }

    rig::Sheet s(*host, *printer, rig::kDocPlugin, &in.dm);
    HWND page = s.Page(kInit);
    ASSERT_NE(page, nullptr);
    // 190 characters and the 8 of "@example" make 198, so the cut to 128 leaves nothing but "x".
    std::wstring longText(190, L'x');
    longText += L"@example";
    std::wstring shown;
    NextDialog next([&](HWND dlg) {
        SetDlgItemTextW(dlg, IDC_EMAILADDRESS, longText.c_str());
        // Read straight after the text was set, without OK: the limit applies while the text
        // changes.
        shown = Text(dlg, IDC_EMAILADDRESS);
    });
    Click(page, IDC_IN_EMAIL_BUTTON);
    EXPECT_EQ(shown, longText.substr(0, 128));
}

// The Verify button of the authentication settings asks the device and
// tries a login with what was typed: the answering device accepts, the
// refusing one names the reason; Cancel afterwards puts the devmode back.
TEST_F(InitializePage, VerifyReportsTheDevicesAnswer) {
    struct Case {
        const wchar_t* address;
        const wchar_t* message;
    } cases[] = {
        {L"answering.test", L"Authentication succeeded."},
        {L"refusing.test", L"The user name is not registered on the printer."},
    };
    rig::DeviceScenarios scn;
    HMODULE lib = LoadLibraryW((printer->DriverFolder() + L"WUDX4QEU.DLL").c_str());
    ASSERT_NE(lib, nullptr);
    // GetProcAddress gives no type, so the signatures are written out here and have to match the
    // library's exports.
    auto popup = (INT_PTR(WINAPI*)(POPUPAUTHPARAM*))(void*)GetProcAddress(lib, "Popup_UserAuthenticDlg");
    auto reset = (int(WINAPI*)(DEVAREA*, DWORD, DWORD))(void*)GetProcAddress(lib, "Prc_ResetDevDMode");
    ASSERT_TRUE(popup && reset);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address, c.address + wcslen(c.address)));
        DEVAREA area = {};
        reset(&area, 0, 0);
        area.DevOption.AutoAcquisition = 1;
        area.DevOption.CustomAcquisition = 2;   // the typed address
        lstrcpyW(area.DevOption.IPAddress, c.address);
        // Taken after the address has been set, so that the final comparison shows just what the
        // dialog did to the options.
        const DEVOPTION options = area.DevOption;
        OEMDEV d = Default().oem;
        const OEMDEV before = d;
        HANDLE h = printer->hPrinter;
        // Holds pointers to the caller's data, not copies. That is why d and area can be compared
        // after the call, and why h has to outlive it.
        POPUPAUTHPARAM param = {&d, &area.DevOption, &h};
        // Drops the calls of the case before, so that the logins found below belong to this one.
        scn.ClearJournal();
        rig::MessageBoxAnswer ok(IDOK);
        bool verifyOn = false;
        NextDialog next([&](HWND dlg) {
            // Read at the start, before the actions change anything.
            verifyOn = IsWindowEnabled(GetDlgItem(dlg, IDC_AU_VERIFY)) != FALSE;
            CheckRadioButton(dlg, IDC_AU_PUBLICUSER, IDC_AU_RECIPIENTUSER, IDC_AU_RECIPIENTUSER);
            SendMessageW(dlg, WM_COMMAND, IDC_AU_RECIPIENTUSER, 0);
            SetDlgItemTextW(dlg, IDC_AU_USERNAME_EDIT, L"alice");
            SetDlgItemTextW(dlg, IDC_AU_PASSWORD_EDIT, L"secret");
            SetDlgItemTextW(dlg, IDC_AU_DEPT_EDIT, L"1234");
            SetDlgItemTextW(dlg, IDC_AU_DEPTPASS_EDIT, L"5678");
            // Sent, so the device has been asked and the message box answered before the Cancel on
            // the next line is posted.
            SendMessageW(dlg, WM_COMMAND, IDC_AU_VERIFY, 0);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(popup(&param), IDCANCEL);
        EXPECT_TRUE(next.ran());
        EXPECT_TRUE(verifyOn) << "the device answered how it authenticates";
        ASSERT_EQ(ok.texts.size(), 1u);
        EXPECT_NE(ok.texts[0].find(c.message), std::wstring::npos)
            << std::string(ok.texts[0].begin(), ok.texts[0].end());
        std::vector<std::string> logins = scn.Calls("CRVXLogin");
        ASSERT_FALSE(logins.empty());
        // Looks at the last login, as there may be several. It must carry the name typed in the
        // dialog, although nothing was stored with OK.
        EXPECT_EQ(rig::JournalBytes(rig::JournalField(logins.back(), "user")), "alice") << logins.back();
        EXPECT_EQ(memcmp(&before, &d, sizeof(OEMDEV)), 0) << "Cancel after Verify";
        EXPECT_EQ(memcmp(&options, &area.DevOption, sizeof(DEVOPTION)), 0) << "Verify asks on a scratch copy";
    }
    // Releases the reference taken by LoadLibraryW above; popup and reset must not be called after
    // this.
    FreeLibrary(lib);
}

}  // namespace
