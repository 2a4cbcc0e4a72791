// The middle-server login dialog, built from a stored form of every kind and
// driven by its own messages: what OK keeps in the devmode (encrypted), the
// defaults and the warning, the public user, Cancel, and the data check.
#include <gtest/gtest.h>

#include <windows.h>
#include <functional>
#include <string>
#include <vector>

#include "pages/auth/auth.h"
#include "core/ciphers/encinfo.h"
#include "device/middlestore.h"
#include "base/messages.h"
#include "tests/device/cipher_fixture.h"
#include "tests/middleauth/middleform.h"
#include "tests/support/testprinter.h"

namespace {

const wchar_t kPrinter[] = L"ZQ8170 Middle Dialog";

std::function<void(HWND)> g_actions;
HHOOK g_hook;
std::vector<std::wstring> g_boxes;

void CALLBACK RunActions(HWND hw, UINT, UINT_PTR id, DWORD)
{
    KillTimer(hw, id);
    auto fn = g_actions;
    g_actions = nullptr;
    if (fn) fn(hw);
    if (IsWindow(hw)) PostMessageW(hw, WM_COMMAND, IDCANCEL, 0);
}

LRESULT CALLBACK InitHook(int code, WPARAM w, LPARAM l)
{
    const CWPRETSTRUCT* p = (const CWPRETSTRUCT*)l;
    if (code == HC_ACTION && p->message == WM_INITDIALOG && g_actions && GetDlgItem(p->hwnd, 999))
        SetTimer(p->hwnd, 0x7E57, 10, RunActions);
    return CallNextHookEx(NULL, code, w, l);
}

int BoxSeam(void*, HWND, const WCHAR* text, const WCHAR*, UINT)
{
    g_boxes.push_back(text ? text : L"");
    return IDOK;
}

struct MiddleDialog : cipherfix::KeyFixture {
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    OEMDEV dev;
    HWND owner = NULL;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        printer = new rig::TestPrinter(kPrinter, *folder);
    }
    static void TearDownTestSuite() {
        delete printer;
        delete folder;
    }
    HANDLE h() const { return printer->hPrinter; }
    void SetUp() override {
        cipherfix::KeyFixture::SetUp();
        ASSERT_TRUE(h()) << "test printer not installed";
        ZeroMemory(&dev, sizeof(dev));
        dev.nUserAuthType = 1;
        g_boxes.clear();
        SetMessageBoxSeam(BoxSeam, NULL);
        g_hook = SetWindowsHookExW(WH_CALLWNDPROCRET, InitHook, NULL, GetCurrentThreadId());
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        auto form = msform::Form();
        SaveControlInfo(h(), 41, form.get());
    }
    void TearDown() override {
        UnhookWindowsHookEx(g_hook);
        SetMessageBoxSeam(NULL, NULL);
        DestroyWindow(owner);
        DeleteControlInfo(h());
        cipherfix::KeyFixture::TearDown();
    }
    int Run(HWND hOwner, std::function<void(HWND)> fn) {
        g_actions = fn;
        int r = RunMiddleServerAuthDlg(hOwner, &dev, NULL, h());
        g_actions = nullptr;
        return r;
    }
    // A stored value, decrypted; "<none>" when no value is kept.
    std::string Value(int field, int off, int cb, int lenOff) {
        BYTE* f = (BYTE*)&dev.MSFields[field];
        SHORT len;
        memcpy(&len, f + lenOff, 2);
        if (len <= 0) return "<none>";
        std::vector<BYTE> buf(f + off, f + off + cb);
        DWORD n = DecryptUIField(h(), buf.data(), (DWORD)len, (DWORD)cb);
        return std::string((char*)buf.data(), n);
    }
    std::string DatePart(int field, int k) {
        static const int off[7] = {35, 54, 74, 94, 114, 134, 154};
        return Value(field, off[k], 17, off[k] + 17 + (k ? 1 : 0));
    }
};
rig::StagedFolder* MiddleDialog::folder;
rig::TestPrinter* MiddleDialog::printer;

std::wstring Text(HWND dlg, int id) {
    wchar_t t[300] = {0};
    GetDlgItemTextW(dlg, id, t, 300);
    return t;
}
bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }
bool Shown(HWND dlg, int id) { return (GetWindowLongW(GetDlgItem(dlg, id), GWL_STYLE) & WS_VISIBLE) != 0; }
void Type(HWND dlg, int id, const wchar_t* s) { SetDlgItemTextW(dlg, id, s); }

bool HoldsInTheClear(const OEMDEV& d, const char* s) {
    std::string all((const char*)&d.MSFields[0], sizeof(d.MSFields));
    return all.find(s) != std::string::npos;
}

TEST_F(MiddleDialog, FormIsBuiltCheckedAndKeptEncryptedOnOk) {
    bool okAtStart = true, okWithBadName = true, okWithName = false, pinMasked = false, hiddenShown = true;
    std::wstring userLabel, dateFirst;
    int r = Run(owner, [&](HWND dlg) {
        okAtStart = Enabled(dlg, IDOK);
        userLabel = Text(dlg, 1000);
        pinMasked = (GetWindowLongW(GetDlgItem(dlg, 2001), GWL_STYLE) & ES_PASSWORD) != 0;
        hiddenShown = Shown(dlg, 4507);
        dateFirst = Text(dlg, 3021);  // year of field 3: 3000 + 7 * 3
        Type(dlg, 1500, L"a!");
        okWithBadName = Enabled(dlg, IDOK);
        Type(dlg, 1500, L"ab12");
        okWithName = Enabled(dlg, IDOK);
        Type(dlg, 2001, L"77");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(okAtStart) << "a required name is missing";
    EXPECT_FALSE(okWithBadName) << "letters and digits only";
    EXPECT_TRUE(okWithName);
    EXPECT_EQ(userLabel, L"User name *");
    EXPECT_TRUE(pinMasked);
    EXPECT_FALSE(hiddenShown);
    EXPECT_EQ(dateFirst, L"--") << "keep-stored date with nothing stored";

    EXPECT_EQ(dev.nUserAuthType, 1);
    EXPECT_EQ(dev.dwMSRevision, 41u);
    EXPECT_STREQ(dev.szMSSettingName, "Front desk login");
    EXPECT_STREQ(dev.szMSTrailer, "fields-end");
    EXPECT_EQ(dev.wMSFieldCount, 8);
    EXPECT_STREQ(dev.MSFields[0].szFieldName, "user");
    EXPECT_FALSE(HoldsInTheClear(dev, "ab12"));
    EXPECT_EQ(Value(0, 34, 113, 148), "ab12");
    EXPECT_EQ(Value(1, 34, 17, 52), "77");
    EXPECT_EQ(Value(2, 34, 17, 52), "1") << "the first choice";
    EXPECT_EQ(Value(4, 34, 33, 68), "code-note");
    EXPECT_EQ(Value(5, 34, 33, 68), "B") << "no selection takes the default item";
    EXPECT_EQ(Value(6, 34, 33, 68), "<none>") << "type 8 keeps key and type";
    EXPECT_EQ(Value(7, 34, 113, 148), "secret-default");
    // The date's optional parts were "--": each took the form's default,
    // and zone minutes of 20 are kept as 30.
    const char* want[7] = {"2026", "12", "29", "8", "30", "9", "30"};
    for (int k = 0; k < 7; k++) EXPECT_EQ(DatePart(3, k), want[k]) << "part " << k;
    EXPECT_EQ(g_boxes.size(), 1u) << "one warning for the fields that took defaults";
    EXPECT_TRUE(IsStoredAuthFieldsCurrent(h(), &dev, NULL));

    // Opened again over a page, the stored entries are shown.
    std::wstring user, pin;
    LRESULT sel = -2;
    Run(owner, [&](HWND dlg) {
        user = Text(dlg, 1500);
        pin = Text(dlg, 2001);
        sel = SendDlgItemMessageW(dlg, 3505, CB_GETCURSEL, 0, 0);
    });
    EXPECT_EQ(user, L"ab12");
    EXPECT_EQ(pin, L"77");
    EXPECT_EQ(sel, 1);
    // From a host's own call, never.
    Run(NULL, [&](HWND dlg) { user = Text(dlg, 1500); });
    EXPECT_EQ(user, L"");
}

TEST_F(MiddleDialog, ZoneMinutesAreKeptAsHalfHoursOrNone) {
    struct Case { const wchar_t* typed; const char* kept; } cases[] = {
        {L"50", "0"}, {L"20", "30"}, {L"16", "30"}, {L"45", "30"}, {L"15", "0"}, {L"0", "0"}};
    for (const Case& c : cases) {
        int r = Run(owner, [&](HWND dlg) {
            Type(dlg, 1500, L"ab");
            const wchar_t* parts[7] = {L"2027", L"1", L"2", L"3", L"4", L"-5", c.typed};
            for (int k = 0; k < 7; k++) Type(dlg, 3021 + k, parts[k]);
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        ASSERT_EQ(r, 1);
        EXPECT_EQ(DatePart(3, 5), "-5");
        EXPECT_EQ(DatePart(3, 6), c.kept) << "typed " << c.kept;
    }
}

TEST_F(MiddleDialog, TimeOnlyDateShowsHourAndMinute) {
    auto form = msform::Form();
    form->Defs[3].Date.nSubType = 3;
    form->Defs[3].Date.nKeepStored = 0;
    SaveControlInfo(h(), 41, form.get());
    std::vector<bool> shown;
    Run(owner, [&](HWND dlg) {
        for (int k = 0; k < 7; k++) shown.push_back(Shown(dlg, 3021 + k));
        Type(dlg, 1500, L"ab");
        Type(dlg, 3024, L"07");
        Type(dlg, 3025, L"99");  // out of range: an optional part falls back
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    std::vector<bool> want = {false, false, false, true, true, false, false};
    EXPECT_EQ(shown, want);
    EXPECT_EQ(DatePart(3, 0), "2026") << "hidden parts come from the defaults";
    EXPECT_EQ(DatePart(3, 3), "07");
    EXPECT_EQ(DatePart(3, 4), "59") << "brought into its range";
}

TEST_F(MiddleDialog, PublicUserDisablesEveryFieldAndWritesNoEntry) {
    bool okBefore = true, okAfter = false, userEnabled = true, listEnabled = true;
    int r = Run(owner, [&](HWND dlg) {
        okBefore = Enabled(dlg, IDOK);
        SendDlgItemMessageW(dlg, 999, BM_CLICK, 0, 0);
        okAfter = Enabled(dlg, IDOK);
        userEnabled = Enabled(dlg, 1500);
        listEnabled = Enabled(dlg, 3505);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(r, 1);
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    EXPECT_FALSE(userEnabled);
    EXPECT_FALSE(listEnabled);
    EXPECT_EQ(dev.nUserAuthType, 0);
    EXPECT_EQ(dev.wMSFieldCount, 0);
    EXPECT_EQ(dev.dwMSRevision, 41u);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(MiddleDialog, CancelLeavesTheDevmodeAsItWas) {
    Run(owner, [&](HWND dlg) {
        Type(dlg, 1500, L"ab");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    OEMDEV before = dev;
    int r = Run(owner, [&](HWND dlg) {
        Type(dlg, 1500, L"zz99");
        SendDlgItemMessageW(dlg, 999, BM_CLICK, 0, 0);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(r, 2);
    EXPECT_EQ(memcmp(&before, &dev, sizeof(OEMDEV)), 0);
}

TEST_F(MiddleDialog, StoredEntriesMustFitTheStoredForm) {
    Run(owner, [&](HWND dlg) {
        Type(dlg, 1500, L"ab");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    ASSERT_TRUE(IsStoredAuthFieldsCurrent(h(), &dev, NULL));
    auto form = msform::Form();
    SaveControlInfo(h(), 42, form.get());
    EXPECT_FALSE(IsStoredAuthFieldsCurrent(h(), &dev, NULL)) << "a new revision";
    SaveControlInfo(h(), 41, form.get());
    OEMDEV d = dev;
    d.MSFields[5].szFieldName[0] = 'X';
    EXPECT_FALSE(IsStoredAuthFieldsCurrent(h(), &d, NULL)) << "another key";
    d = dev;
    d.wMSFieldCount = 7;
    EXPECT_FALSE(IsStoredAuthFieldsCurrent(h(), &d, NULL)) << "another count";
    d.nUserAuthType = 0;
    EXPECT_TRUE(IsStoredAuthFieldsCurrent(h(), &d, NULL)) << "a public user needs no entries";
    DeleteControlInfo(h());
    EXPECT_FALSE(IsStoredAuthFieldsCurrent(h(), &dev, NULL));
}

TEST_F(MiddleDialog, NoFormOrTooManyFieldsDoNotOpen) {
    bool opened = false;
    DeleteControlInfo(h());
    EXPECT_EQ(Run(owner, [&](HWND) { opened = true; }), 2);
    EXPECT_EQ(g_boxes.size(), 1u) << "the user is told no server is set up";
    auto form = msform::Form();
    form->wCount = 11;
    SaveControlInfo(h(), 41, form.get());
    EXPECT_EQ(Run(owner, [&](HWND) { opened = true; }), 2);
    form->wCount = 0;
    SaveControlInfo(h(), 41, form.get());
    EXPECT_EQ(Run(owner, [&](HWND) { opened = true; }), 2);
    EXPECT_FALSE(opened);
    EXPECT_EQ(g_boxes.size(), 1u);
}

}  // namespace
