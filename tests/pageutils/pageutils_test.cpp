// Page utilities: tab tooltips of real property sheets, the prologue's
// template id, the text-clip diagnostic's chord, value and report, and the
// TrueType face test.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

// The report calls back a plain function, so its lines are collected in a global. A test has to
// clear it before it starts.
std::vector<std::wstring> g_lines;
void RecordLine(const WCHAR* line) { g_lines.push_back(line); }

// Room is the control's width less the margin, and a text must leave the larger of five percent
// and four pixels free. With 110 - 10 = 100, a width of 95 passes and 96 does not.
TEST(ClipTestReport, FitsWithinFivePercentOrFourPixels) {
    SetClipTestOutput(RecordLine);
    g_lines.clear();
    ReportClipTestItem(CLIPKIND_STATIC, L"", 110, 95, 10, 0, L"fits", 1);
    ReportClipTestItem(CLIPKIND_STATIC, L"", 110, 96, 10, 0, L"wide", 1);
    // Here 73 - 23 = 50, and five percent would be only 2.5, so four pixels count. The
    // DisplayWidth reported is 50 - 4 = 46, which the text just fits.
    ReportClipTestItem(CLIPKIND_COMBOITEM, L"Nup Combo", 73, 46, 23, 0, L"item", 3);
    // Mode 2 leaves out texts that fit, so five calls give four lines. The next text, 99 wide,
    // does not fit and is reported.
    ReportClipTestItem(CLIPKIND_STATIC, L"", 110, 95, 10, 0, L"hidden in mode 2", 2);
    ReportClipTestItem(CLIPKIND_STATIC, L"", 110, 99, 10, 0, L"shown in mode 4", 4);
    // Done before the assertions, because a failed ASSERT leaves the test at once and would leave
    // the callback installed.
    SetClipTestOutput(NULL);
    ASSERT_EQ(g_lines.size(), 4u);
    EXPECT_EQ(g_lines[0], L"Ok      \"fits\"\n");
    EXPECT_EQ(g_lines[1], L"Check!! \"wide\"\n");
    EXPECT_EQ(g_lines[2], L"Ok        Nup Combo -- \"item\"        #[DisplayWidth: 46, CharWidth: 46, Ctrl: 73, "
                          L"Mrgn: 23, MrgnAdd: 0]#\n");
    EXPECT_EQ(g_lines[3].substr(0, 7), L"Check!!");
}

TEST(ClipTestSwitch, NeedsTheChordAndAFourByteDword) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ ClipTest", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    BYTE keys[256] = {0};
    // Presses exactly the keys named: the table is zeroed first, so nothing stays down from the
    // call before. The high bit, 0x80, marks a key as down.
    auto hold = [&](std::initializer_list<int> vks) {
        ZeroMemory(keys, sizeof(keys));
        for (int vk : vks) keys[vk] = 0x80;
        SetKeyboardState(keys);
    };
    // The switch returns the stored number itself, so 3 is expected back once the whole chord is
    // held.
    DWORD three = 3;
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"ClipTest", REG_DWORD, (BYTE*)&three, 4);
    hold({VK_LCONTROL, VK_LSHIFT, VK_LMENU});
    EXPECT_EQ(IsClipTestOn(0, printer.hPrinter), 3);
    hold({VK_LCONTROL, VK_LSHIFT});
    EXPECT_EQ(IsClipTestOn(0, printer.hPrinter), 0) << "two keys of the chord";
    hold({VK_LCONTROL, VK_LSHIFT, VK_RMENU});
    EXPECT_EQ(IsClipTestOn(0, printer.hPrinter), 0) << "a key of the other side";
    hold({VK_LCONTROL, VK_LSHIFT, VK_LMENU});
    // The text "3" with its terminator is also four bytes, so the size alone would let it through
    // and the type has to be checked.
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"ClipTest", REG_SZ, (BYTE*)L"3", 4);
    EXPECT_EQ(IsClipTestOn(0, printer.hPrinter), 0) << "a text value is ignored";
    // The first four of these bytes read as the number 3, so a reader that ignored the size would
    // turn the test on.
    BYTE eight[8] = {3};
    SetPrinterDataW(printer.hPrinter, (LPWSTR)L"ClipTest", REG_BINARY, eight, 8);
    EXPECT_EQ(IsClipTestOn(0, printer.hPrinter), 0) << "a value of another size is ignored";
    // Releases all keys, so later tests on this thread do not see the chord.
    hold({});
}

// A page that runs the prologue and records what it found.
struct PageSeen {
    DWORD dwTemplateId = 0;
};
// The prologue sees each message first. When it returns true it has dealt with the message, and
// its result in r must be returned unchanged.
INT_PTR CALLBACK ProloguePage(HWND hDlg, UINT msg, WPARAM wp, LPARAM lp) {
    INT_PTR r = 0;
    if (RunPagePrologue(101, hDlg, msg, wp, lp, &r)) return r;
    if (msg == WM_INITDIALOG) SetWindowLongPtrW(hDlg, DWLP_USER, lp);
    return FALSE;
}

// Static, so it starts zeroed and outlives every sheet whose pages hold its address.
HOSTFULLSHEET s_SheetData;

// Builds the smallest dialog template in memory: the header and then three zero words, for no
// menu, the standard dialog class and an empty title. The header's item count stays 0, so the page
// has no controls.
std::vector<WORD> PageTemplate() {
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / 2, 0);
    DLGTEMPLATE* d = (DLGTEMPLATE*)t.data();
    d->style = WS_CHILD | WS_CAPTION | DS_CONTROL;
    d->cx = 200;
    d->cy = 100;
    // Growing the vector may move its data, so nothing may be written through d after this.
    t.insert(t.end(), {0, 0, 0});
    return t;
}

// Opens a sheet with one page for each title. The pages use the template in place, and a page's
// window may be created only when its tab is first shown, so tmpl must live as long as the sheet.
HWND OpenSheet(const std::vector<WORD>& tmpl, const std::vector<std::wstring>& titles) {
    std::vector<PROPSHEETPAGEW> pages(titles.size());
    std::vector<HPROPSHEETPAGE> handles;
    for (size_t i = 0; i < titles.size(); i++) {
        PROPSHEETPAGEW& p = pages[i];
        p.dwSize = sizeof(p);
        p.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        p.pResource = (DLGTEMPLATE*)tmpl.data();
        p.pfnDlgProc = ProloguePage;
        p.pszTitle = titles[i].c_str();
        p.lParam = (LPARAM)&s_SheetData;   // a full-interface sheet with no devmode
        handles.push_back(CreatePropertySheetPageW(&p));
    }
    PROPSHEETHEADERW h = {};
    h.dwSize = sizeof(h);
    // A modeless sheet returns its window at once, so the test can look at it while it is open.
    // The caller has to destroy it.
    h.dwFlags = PSH_MODELESS;
    h.pszCaption = L"Sheet";
    h.nPages = (UINT)handles.size();
    h.phpage = handles.data();
    return (HWND)PropertySheetW(&h);
}

TEST(TabTips, FirstPageOfEachSheetGivesItsTabsTheirTips) {
    lstrcpyW(g_TabTipTable[0].szCaption, L"Basic");
    lstrcpyW(g_TabTipTable[0].szTip, L"Paper and copies");
    lstrcpyW(g_TabTipTable[1].szCaption, L"Layout");
    lstrcpyW(g_TabTipTable[1].szTip, L"Pages per sheet\r\nBinding");
    std::vector<WORD> tmpl = PageTemplate();
    HWND sheets[2];
    HWND tips[2];
    // The first sheet stays open while the second is made, so the two tooltip windows can be
    // compared.
    for (int s = 0; s < 2; s++) {
        sheets[s] = OpenSheet(tmpl, {L"Basic", L"Layout", L"Other module"});
        ASSERT_NE(sheets[s], nullptr);
        HWND tab = (HWND)SendMessageW(sheets[s], PSM_GETTABCONTROL, 0, 0);
        tips[s] = (HWND)SendMessageW(tab, TCM_GETTOOLTIPS, 0, 0);
        ASSERT_NE(tips[s], nullptr);
        // Three tabs, but only "Basic" and "Layout" have a row in the table, which gives two
        // tools.
        EXPECT_EQ(SendMessageW(tips[s], TTM_GETTOOLCOUNT, 0, 0), 2) << "a tab of another module gets no tip";
        EXPECT_EQ(FindTabTipText(tab, -1), nullptr);
        EXPECT_EQ(std::wstring(FindTabTipText(tab, 1)), L"Pages per sheet\r\nBinding");
        HWND page = (HWND)SendMessageW(sheets[s], PSM_GETCURRENTPAGEHWND, 0, 0);
        EXPECT_EQ(GetDlgTemplateId(page), 101u) << "the prologue records the page's id";
    }
    EXPECT_NE(tips[0], tips[1]) << "the second sheet gets its own tooltip window";
    for (HWND s : sheets) DestroyWindow(s);
    // The table is global, so its rows are emptied again for whatever test runs next.
    for (int i = 0; i < 2; i++) g_TabTipTable[i].szCaption[0] = g_TabTipTable[i].szTip[0] = 0;
}

TEST(TrueTypeFace, FindsOnlyInstalledTrueTypeFaces) {
    HDC dc = CreateDCW(L"DISPLAY", NULL, NULL, NULL);
    LOGFONTW lf;
    // Needs the DejaVu Sans face installed on the machine. The argument 1 asks for italic, which
    // comes back in lfItalic, while the weight is left at 0.
    EXPECT_TRUE(FindTrueTypeFace(dc, 0, L"DejaVu Sans", 1, &lf));
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfWeight, 0);
    EXPECT_FALSE(FindTrueTypeFace(dc, 0, L"No Such Face", 0, &lf));
    EXPECT_FALSE(FindTrueTypeFace(dc, 0, L"dejavu sans", 0, &lf)) << "names compare exactly";
    DeleteDC(dc);
}

}  // namespace
