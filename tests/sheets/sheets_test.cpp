// Property sheets from the host stand-in: an application's DocumentPropertiesW
// with DM_IN_PROMPT shows our sheet and returns the devmode its pages
// changed, in each layout of the sheet data; Cancel changes nothing; the
// rig's modeless sheets reach the host's option items, its callback and the
// printer's device area.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sheet/sheetctx.h"
#include "resources/templates/ctlids.h"
#include "sim/host/previewcases.h"
#include "tests/support/sheetrig.h"

namespace {

// A test page on a library template: at apply it changes the copies, the
// host's copies item and the first tray row of the device options, and
// reports to the host as the pages do.
int g_pressButton;        // PSBTN_OK or PSBTN_CANCEL pressed once the page is up, 0 none
int g_applies;

INT_PTR CALLBACK CopiesPage(HWND hDlg, UINT msg, WPARAM, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrW(hDlg, DWLP_USER, lp);
        // A page edits the sheet's devmode as the user works, before OK.
        if (OEMDEV* dev = GetCtxOEMDev((PAGECTX*)lp)) dev->nCopies = 5;
        if (g_pressButton) PostMessageW(GetParent(hDlg), PSM_PRESSBUTTON, g_pressButton, 0);
        return TRUE;
    }
    if (msg == WM_NOTIFY && ((NMHDR*)lp)->code == (UINT)PSN_APPLY) {
        PAGECTX* ctx = GetPageCtxFromWnd(hDlg);
        if (OEMDEV* dev = GetCtxOEMDev(ctx)) dev->nCopies = 7;
        if (DEVOPTION* opt = GetCtxDevOption(ctx)) opt->EncryptionKey = 1;
        SetHostOptItemSel(ctx, DMPUB_COPIES_COLLATE, 2);
        NotifyHostCallback(ctx, 6);
        g_applies++;
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, PSNRET_NOERROR);
        return TRUE;
    }
    return FALSE;
}

// A test page that does nothing: a page of the library's template shown
// as it stands.
INT_PTR CALLBACK PlainPage(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// What a look at every page of a shown sheet found.
struct PageFit {
    int pages = 0;
    std::vector<std::string> faults;
};

// Shows each page of the sheet in turn: the page lies inside the sheet,
// and every control of the page lies inside the page's client area, the
// hint text and the Default button among them where the page has settings.
void CheckPagesFit(HWND sheet, PageFit* fit) {
    RECT sheetClient;
    GetClientRect(sheet, &sheetClient);
    for (int i = 0;; i++) {
        SendMessageW(sheet, PSM_SETCURSEL, i, 0);
        HWND page = (HWND)SendMessageW(sheet, PSM_INDEXTOHWND, i, 0);
        if (!page) break;
        fit->pages++;
        std::string name = "page " + std::to_string(i);
        RECT client, pageRect;
        GetClientRect(page, &client);
        GetWindowRect(page, &pageRect);
        MapWindowPoints(NULL, sheet, (POINT*)&pageRect, 2);
        if (!Inside(pageRect, sheetClient))
            fit->faults.push_back(name + " " + Describe(pageRect) + " leaves the sheet " + Describe(sheetClient));
        // Pages with settings (the preset panel) have the hint area and the
        // Default button; the Version page has nothing to set.
        for (int id : {IDC_HINT_TEXT, IDC_DEFAULT})
            if (GetDlgItem(page, IDC_PRESET_COMBO) && !GetDlgItem(page, id))
                fit->faults.push_back(name + " has no control " + std::to_string(id));
        for (HWND c = GetWindow(page, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            RECT rc;
            GetWindowRect(c, &rc);
            MapWindowPoints(NULL, page, (POINT*)&rc, 2);
            if (!Inside(rc, client))
                fit->faults.push_back(name + ": control " + std::to_string(GetDlgCtrlID(c)) + " " + Describe(rc) +
                                      " is cut off by the page area " + Describe(client));
        }
    }
}

BOOL CALLBACK FindSheet(HWND hwnd, LPARAM lp) {
    if (IsWindowVisible(hwnd) && SendMessageW(hwnd, PSM_GETTABCONTROL, 0, 0)) {
        *(HWND*)lp = hwnd;
        return FALSE;
    }
    return TRUE;
}

PageFit* g_fit;

// Runs inside DocumentPropertiesW once the sheet is up.
void CALLBACK CheckShownSheet(HWND, UINT, UINT_PTR id, DWORD) {
    HWND sheet = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindSheet, (LPARAM)&sheet);
    if (!sheet) return;   // not up yet: the timer comes again
    KillTimer(NULL, id);
    CheckPagesFit(sheet, g_fit);
    PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

class Sheets : public ::testing::Test {
protected:
    void SetUp() override {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataFull);
        printer = new rig::TestPrinter(L"ZQ Sheets", *folder);
        ASSERT_NE(printer->hPrinter, nullptr);
        host = new rig::HostModule(*printer);
        ASSERT_NE(host->h, nullptr);
        // The test page alone: the library's own pages report to the host
        // too, and a sheet creates only its first page until another is shown.
        host->TestPagesOnly(true);
        host->AddTestPage(IDD_LAYOUT, CopiesPage);
        g_pressButton = 0;
        g_applies = 0;
    }
    void TearDown() override {
        delete host;
        delete printer;
        delete folder;
    }
    rig::StagedFolder* folder = nullptr;
    rig::TestPrinter* printer = nullptr;
    rig::HostModule* host = nullptr;
};

// Each test installs a printer, which test programs take in turn: the
// cases share as few of them as they can.
TEST_F(Sheets, DocumentPropertiesPromptReturnsTheChangedDevmodeAndCancelChangesNothing) {
    LONG size = DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), NULL, NULL, 0);
    ASSERT_EQ(size, (LONG)sizeof(rig::WholeDevmode));
    for (int layout : {rig::kDocPlugin, rig::kFullUI}) {
        SCOPED_TRACE(layout);
        host->SetLayout(layout);
        rig::WholeDevmode out = {};
        g_pressButton = PSBTN_OK;
        g_applies = 0;
        LONG r = DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &out.dm, NULL,
                                     DM_IN_PROMPT | DM_OUT_BUFFER);
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(g_applies, 1) << "OK applies the page";
        EXPECT_EQ(out.oem.nCopies, 7) << "the private devmode the page changed";
        EXPECT_EQ(out.dm.dmCopies, 7) << "its public fields follow";
    }

    rig::WholeDevmode before = {}, out = {};
    DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &before.dm, NULL, DM_OUT_BUFFER);
    out = before;
    g_applies = 0;
    g_pressButton = PSBTN_CANCEL;
    LONG r = DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &out.dm, &before.dm,
                                 DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
    // Windows answers IDCANCEL; Wine's DocumentPropertiesW answers the
    // sheet's success for either button, and Wine's property-sheet UI ends
    // the sheet with the same nonzero lParam after OK and after Cancel.
    EXPECT_TRUE(r == IDCANCEL || r == IDOK) << r;
    EXPECT_EQ(g_applies, 0);
    EXPECT_EQ(memcmp(&out, &before, sizeof(out)), 0) << "the output devmode is untouched";
}

// The sheet sizes its page area in its frame's font, the pages lay out in
// their own 9-point font: the host's fitted templates keep every page whole.
TEST_F(Sheets, EveryPageTheSheetShowsHoldsEveryControlOfItsTemplate) {
    host->TestPagesOnly(false);   // the library's own pages too
    host->AddTestPage(0, NULL);
    host->AddTestPage(IDD_LAYOUT, PlainPage);
    rig::MessageBoxAnswer answer(IDOK);
    for (int layout : {rig::kDocPlugin, rig::kFullUI}) {
        SCOPED_TRACE(layout);
        host->SetLayout(layout);
        PageFit fit;
        g_fit = &fit;
        UINT_PTR timer = SetTimer(NULL, 0, 20, CheckShownSheet);
        rig::WholeDevmode out = {};
        DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &out.dm, NULL,
                            DM_IN_PROMPT | DM_OUT_BUFFER);
        KillTimer(NULL, timer);
        g_fit = nullptr;
        EXPECT_GE(fit.pages, 2) << "the Paper page and the test page";
        for (const std::string& f : fit.faults) ADD_FAILURE() << f;
    }

    rig::Sheet sheet(*host, *printer, rig::kDocPlugin);
    ASSERT_NE(sheet.hwnd, nullptr);
    PageFit fit;
    CheckPagesFit(sheet.hwnd, &fit);
    EXPECT_EQ(fit.pages, (int)sheet.templates.size());
    for (const std::string& f : fit.faults) ADD_FAILURE() << "rig sheet " << f;
}

bool IsPngFile(const std::wstring& path) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) return false;
    BYTE sig[8] = {0};
    DWORD got = 0;
    ReadFile(h, sig, 8, &got, NULL);
    CloseHandle(h);
    return got == 8 && memcmp(sig, "\x89PNG\r\n\x1a\n", 8) == 0;
}

// The demo's pictures: the run opens the Paper page's dialogs with their
// buttons and cancels each, draws the preview box of every devmode of the
// set, and leaves the application's devmode as it was.
TEST_F(Sheets, APictureRunWritesPagesPreviewBoxesAndButtonDialogsAndChangesNothing) {
    typedef void(WINAPI * PFN_SetFolder)(const WCHAR*);
    typedef int(WINAPI * PFN_Count)(int*);
    auto setFolder = host->Get<PFN_SetFolder>("HostSetPictureFolder");
    auto count = host->Get<PFN_Count>("HostGetPictureCount");
    ASSERT_TRUE(setFolder && count);
    host->TestPagesOnly(false);
    host->AddTestPage(0, NULL);
    std::wstring dir = rig::MakeTempDir(L"zqpictures");
    ASSERT_FALSE(dir.empty());
    setFolder(dir.substr(0, dir.size() - 1).c_str());
    rig::WholeDevmode before = {}, out = {};
    DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &before.dm, NULL, DM_OUT_BUFFER);
    out = before;
    {
        rig::MessageBoxAnswer answer(IDOK);
        DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &out.dm, &before.dm,
                            DM_IN_PROMPT | DM_IN_BUFFER | DM_OUT_BUFFER);
    }
    int fromButtons = 0;
    int written = count(&fromButtons);
    setFolder(NULL);
    EXPECT_EQ(memcmp(&out, &before, sizeof(out)), 0) << "the run cancels the sheet";
    EXPECT_GE(fromButtons, 3) << "at least the Paper page's Auto Media, Tray Media and Job Details dialogs";
    std::vector<std::wstring> names = {L"page-100.png", L"sheet.png", L"dialog-130.png", L"dialog-131.png",
                                       L"dialog-164.png", L"dialog-116.png"};
    for (const PREVIEWCASE& c : g_PreviewCases)
        names.push_back(L"preview-" + std::wstring(c.name, c.name + strlen(c.name)) + L".png");
    for (const std::wstring& n : names)
        EXPECT_TRUE(IsPngFile(dir + n)) << std::string(n.begin(), n.end()) << " missing";
    EXPECT_GE(written, (int)names.size());
    rig::RemoveTree(dir);
}

TEST_F(Sheets, RigSheetsReachTheHostInEachLayoutAndAPrinterSheetStoresTheDeviceArea) {
    struct { int layout; bool printerSheet; DWORD updates, callbacks; } cases[] = {
        {rig::kFullUI, false, 0, 0},      // the driver's own sheet has no option items
        {rig::kDocPlugin, false, 1, 1},
        {rig::kPrnPlugin, true, 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.layout);
        rig::Sheet sheet(*host, *printer, c.layout, NULL, c.printerSheet);
        ASSERT_NE(sheet.hwnd, nullptr);
        ASSERT_NE(sheet.Page(IDD_LAYOUT), nullptr) << "the test page is found by its template";
        EXPECT_NE(sheet.Control(IDD_LAYOUT, IDC_NUP_CHECK), nullptr);
        EXPECT_TRUE(sheet.Apply());
        EXPECT_EQ(sheet.Devmode().oem.nCopies, 7);
        DWORD callbacks = 0;
        EXPECT_EQ(sheet.UpdateCalls(&callbacks), c.updates) << "the driver-UI interface's update slot";
        EXPECT_EQ(callbacks, c.callbacks);
    }

    {
        rig::Sheet sheet(*host, *printer, rig::kPrnPlugin, NULL, true);
        ASSERT_NE(sheet.hwnd, nullptr);
        EXPECT_TRUE(sheet.Ok());
        sheet.Devmode();
    }
    BYTE area[1024];
    DWORD type = 0, got = 0;
    ASSERT_EQ(GetPrinterDataW(printer->hPrinter, (LPWSTR)L"Private DevMode01", &type, area, sizeof(area), &got),
              (DWORD)ERROR_SUCCESS);
    EXPECT_EQ(got, 1024u);
    const DEVAREA* p = (const DEVAREA*)area;
    EXPECT_EQ(p->DevOption.EncryptionKey, 1) << "the device option the page changed";
}

// Test programs run in parallel: each has a desktop of its own, so the
// foreground window and the focus a page sets stay this program's.
TEST(TestRig, EachProgramHasADesktopOfItsOwn) {
    ASSERT_TRUE(rig::OnOwnDesktop());
    HDESK mine = GetThreadDesktop(GetCurrentThreadId());
    wchar_t name[64] = {0};
    DWORD cb = 0;
    ASSERT_TRUE(GetUserObjectInformationW(mine, UOI_NAME, name, sizeof(name), &cb));
    EXPECT_NE(lstrcmpiW(name, L"Default"), 0);
    HWND w = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, NULL, NULL,
                             NULL, NULL);
    ASSERT_NE(w, nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, w, NULL, NULL, NULL);
    SetFocus(edit);
    rig::Pump();
    EXPECT_EQ(GetForegroundWindow(), w);
    EXPECT_EQ(GetFocus(), edit);
    DestroyWindow(w);
}

}  // namespace
