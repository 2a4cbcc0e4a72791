// The preview pane's controller: the view button's caption and state, the
// printer web page button, and the printer picture through the device-data
// library with the facts of the job.
#include <gtest/gtest.h>

#include "tests/framework/dlgtemplate.h"
#include "tests/preview/render.h"
#include "framework/preview/preview.h"

using namespace preview_test;

namespace {

// Tests the preview pane by calling PreviewPaneProc and DrawPreviewPane directly, with no property
// sheet around them. A Page supplies a dialog holding the two button ids and sends it page
// messages, while a DocSheet carries the devmode, the private data and the context the pane works
// on. Launches of the web page end up in g_Opened through RecordShell. Printer pictures are
// checked by reading back the record and rectangle the device-data library received, so a draw has
// to come before the query.
std::vector<std::wstring> g_Opened;
HINSTANCE WINAPI RecordShell(HWND, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT) {
    g_Opened.push_back(std::wstring(verb) + L" " + file);
    // ShellExecute reports success with a value above 32, so 33 makes the caller see a launch that
    // worked.
    return (HINSTANCE)33;
}

struct Page {
    dlg::Dialog d{L"page", {{1130, dlg::kStatic, L"?"}, {1201, dlg::kStatic, L"?"}}};
    Page(DocSheet& s, DWORD id) {
        // The messages sent later carry just the page id and the window, so the sheet's context is
        // attached to the window before WM_INITDIALOG runs.
        SetWindowLongPtrW(d.h, DWLP_USER, (LONG_PTR)&s.ctx);
        PreviewPaneProc(id, d.h, WM_INITDIALOG, 0, (LPARAM)&s.ctx);
    }
    void Activate(DWORD id) {
        // PSN_SETACTIVE is a negative number and the NMHDR code is unsigned; without the cast the
        // braces would be a narrowing error.
        NMHDR nm = {d.h, 0, (UINT)PSN_SETACTIVE};
        PreviewPaneProc(id, d.h, WM_NOTIFY, 0, (LPARAM)&nm);
    }
    void Click(DWORD id, int ctl) { PreviewPaneProc(id, d.h, WM_COMMAND, MAKEWPARAM(ctl, BN_CLICKED), 0); }
};

struct PaneTest : testing::Test {
    // Members are built in this order and destroyed in reverse, so the library is attached before
    // the sheet exists and outlives it.
    Attached lib{rig::kAllOurs | rig::kDevDataFull};
    DocSheet s;
    void SetUp() override {
        ASSERT_NE(g_CapsBlock, nullptr);
        s.Dev() = g_DefaultOEMDev;
        g_Opened.clear();
        SetShellExecuteSeam(RecordShell);
    }
    void TearDown() override { SetShellExecuteSeam(NULL); }
};

TEST_F(PaneTest, ViewButtonSwitchesTheSheetAndNamesTheOtherView) {
    Page paper(s, 100);
    paper.Activate(100);
    EXPECT_EQ(paper.d.Text(1130), L"Printer View");
    paper.Click(100, 1130);
    EXPECT_EQ(s.Data().bPrinterView, 1u);
    EXPECT_EQ(paper.d.Text(1130), L"Paper View");

    // A second page with its own dialog on the same sheet: it has had no click, so its caption can
    // only come from the shared bPrinterView.
    Page layout(s, 101);
    layout.Activate(101);
    EXPECT_EQ(layout.d.Text(1130), L"Paper View") << "the choice belongs to the sheet";
    Page quality(s, 105);
    quality.Activate(105);
    EXPECT_EQ(quality.d.Text(1130), L"Quality View");
    quality.Click(105, 1130);
    EXPECT_EQ(s.Data().bPrinterView, 0u);
    EXPECT_EQ(quality.d.Text(1130), L"Printer View");
    // The high word of wParam is the notification code. BN_CLICKED is 0, so the 1 here must leave
    // the view as it is.
    PreviewPaneProc(105, quality.d.h, WM_COMMAND, MAKEWPARAM(1130, 1), 0);
    EXPECT_EQ(s.Data().bPrinterView, 0u) << "only notification code 0 is a click";
}

TEST_F(PaneTest, WebPageButtonOpensOnlyAPlainHostOverHttp) {
    struct Case {
        const char* address;
        // Holds verb, space and URL as RecordShell joins them, so the http prefix and the trailing
        // slash are checked too.
        const wchar_t* opened;   // NULL: nothing opened
    } cases[] = {
        {"192.168.1.20", L"open http://192.168.1.20/"},
        {"printer-3.example.com", L"open http://printer-3.example.com/"},
        {"[fe80::1]", L"open http://[fe80::1]/"},
        {"", NULL},
        {"host/evil?x", NULL},
        {"a b", NULL},
        {"host@other", NULL},
        {"file:c", NULL},
    };
    // The address is set by hand here: a model with device header/footer
    // presets would refresh it from the device options at the page's
    // initialisation.
    const DWORD savedHF = g_CapsBlock->HeaderFooterNumber_HF;
    g_CapsBlock->HeaderFooterNumber_HF = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        g_Opened.clear();
        // Flag and address are set before the Page is built, because its constructor already runs
        // the page's initialisation.
        s.Data().bDeviceAddressStored = 1;
        lstrcpynA(s.Data().szDeviceAddress, c.address, sizeof(s.Data().szDeviceAddress));
        Page p(s, 100);
        EnablePrinterInfoButton(p.d.h, &s.ctx);
        // Enabling depends just on the address being non-empty; its form is judged at the click.
        // "a b" therefore gives an enabled button whose click opens nothing.
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(p.d.h, 1201)) != 0, c.address[0] != 0);
        p.Click(100, 1201);
        if (c.opened) {
            ASSERT_EQ(g_Opened.size(), 1u);
            EXPECT_EQ(g_Opened[0], c.opened);
        } else {
            EXPECT_TRUE(g_Opened.empty());
        }
    }
    g_CapsBlock->HeaderFooterNumber_HF = savedHF;
}

typedef void(WINAPI* PFN_GETVIEW)(BYTE*, RECT*);

TEST_F(PaneTest, PrinterPictureGetsTheJobsTraysAndFolding) {
    auto getView = (PFN_GETVIEW)(void*)GetProcAddress(GetDDProcInst(), "SimDD_GetPrinterViewInfo");
    ASSERT_NE(getView, nullptr);
    const INTRAYROW* tray = g_CapsBlock->InTrayList;
    // Two named trays are needed: tray[1] becomes the job's own tray and tray[0] the held one, so
    // the two pictures can be told apart.
    ASSERT_TRUE(tray && tray[0].hdr.szKeyword[0] && tray[1].hdr.szKeyword[0]);
    // The devmode stores the tray's numeric value, whereas the picture's record is expected to
    // carry its keyword string.
    s.Dev().nDefaultSource = (SHORT)tray[1].hdr.dwValue;
    s.Dev().nOutBin = 274;
    s.Dev().bFolding = 1;
    s.Dev().nFoldingMode = 3;
    s.Data().bPrinterView = 1;
    RECT item = {0, 0, 120, 100};
    {
        Picture pic(120, 100);
        DrawPreviewPane(100, NULL, pic.hdc, &item, &s.ctx, 0);
        PRNVIEWINFO info;
        RECT rc;
        getView((BYTE*)&info, &rc);
        // The item is 120 by 100, so left 2 and bottom 98 mean a margin of 2 pixels at those
        // edges.
        EXPECT_EQ(rc.left, 2);
        EXPECT_EQ(rc.bottom, 98) << "the picture lies inside the frame";
        EXPECT_EQ(info.bDocPage, 1);
        EXPECT_EQ(info.pDevOption, (const void*)GetCtxDevOption(&s.ctx));
        EXPECT_STREQ(info.szInTrayName, tray[1].hdr.szKeyword);
        // Output bin code 274 must raise flag 3 and leave the other eleven at zero.
        for (int i = 0; i < 12; i++) EXPECT_EQ(info.dwOutBin[i], i == 3 ? 1u : 0u) << "flag " << i;
        EXPECT_EQ(info.dwFoldMode3, 1u);
        EXPECT_EQ(info.dwFoldMode5, 0u);
        EXPECT_NE(pic.At(60, 50), RGB(255, 255, 255)) << "the stand-in drew its printer";
    }
    // While a change is judged the picture shows the held old values.
    SetPreviewHoldSlot(&s.Data(), HOLD_DEFAULTSOURCE, (WORD)tray[0].hdr.dwValue, 0);
    // The devmode still says tray[1], bin 274 and folding mode 3, so a picture that ignored the
    // held values would fail the checks below.
    SetPreviewHoldSlot(&s.Data(), HOLD_OUTBIN, 999, 0);
    SetPreviewHoldSlot(&s.Data(), HOLD_FOLDINGMODE, 4, 0);
    {
        Picture pic(120, 100);
        DrawPreviewPane(110, NULL, pic.hdc, &item, &s.ctx, 0);
        PRNVIEWINFO info;
        getView((BYTE*)&info, NULL);
        EXPECT_STREQ(info.szInTrayName, tray[0].hdr.szKeyword);
        for (int i = 0; i < 12; i++) EXPECT_EQ(info.dwOutBin[i], 0u) << "a code outside the list sets no flag";
        EXPECT_EQ(info.dwFoldMode3 | info.dwFoldMode5, 0u) << "folding mode 4 sets neither flag";
    }
    // The printer pages always get the printer picture, with only the device options.
    s.Data().bPrinterView = 0;
    {
        Picture pic(120, 100);
        // The devmode's job settings and the held values are all still set here, so a zero record
        // shows that page 102 takes none of them.
        DrawPreviewPane(102, NULL, pic.hdc, &item, &s.ctx, 0);
        BYTE raw[109];
        getView(raw, NULL);
        EXPECT_EQ(raw[0], 0);
        // Read as raw bytes so that nothing in the record's tail escapes the check. Bytes 1 to 8
        // are left unchecked, and the assert stops at the first stray byte instead of reporting up
        // to a hundred.
        for (int i = 9; i < 109; i++) ASSERT_EQ(raw[i], 0) << "byte " << i << " of a printer page's record";
    }
}

TEST(PaneWithoutPrinterView, BoxStaysUndrawnButTheButtonStillToggles) {
    // Uses its own Attached instead of the fixture, which would attach the full device-data
    // library.
    Attached lib(rig::kAllOurs | rig::kDevDataHookOnly);
    DocSheet s;
    s.Dev() = g_DefaultOEMDev;
    s.Data().bPrinterView = 1;
    Picture pic(120, 100, RGB(9, 9, 9));
    RECT item = {0, 0, 120, 100};
    DrawPreviewPane(100, NULL, pic.hdc, &item, &s.ctx, 0);
    // The centre and a point near the corner both keep the fill colour, so neither a picture nor a
    // frame was painted there.
    EXPECT_EQ(pic.At(60, 50), RGB(9, 9, 9));
    EXPECT_EQ(pic.At(1, 1), RGB(9, 9, 9));
    Page p(s, 100);
    p.Click(100, 1130);
    EXPECT_EQ(s.Data().bPrinterView, 0u);
}

}  // namespace
