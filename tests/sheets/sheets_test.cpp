// Property sheets from the host stand-in: an application's DocumentPropertiesW
// with DM_IN_PROMPT shows our sheet and returns the devmode its pages
// changed, in each layout of the sheet data; Cancel changes nothing; the
// rig's modeless sheets reach the host's option items, its callback and the
// printer's device area.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include "core/sheetctx.h"
#include "resources/templates/ctlids.h"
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
    // sheet's success for either button.
    EXPECT_TRUE(r == IDCANCEL || r == IDOK) << r;
    EXPECT_EQ(g_applies, 0);
    EXPECT_EQ(memcmp(&out, &before, sizeof(out)), 0) << "the output devmode is untouched";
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

}  // namespace
