// The Finishing page as a user meets it in the host's document sheet: each
// control changed by its own messages, then Apply and the devmode; the
// finisher's refusals and questions; leaving the page; the divide count;
// the Default button; staple and punch positions against the binding edge
// and the orientation, in the devmode, in the lists' marks and in the
// preview (drawn with the image library whose pictures encode their ids);
// the perfect binding and tab image shift dialogs.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "resources/images/idcolour.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

namespace {

// Runs fn on the next dialog of this thread that has control nCtlId, once
// its own initialisation is done.
std::function<void(HWND)> g_nextDialog;
int g_nextDialogCtl;
HHOOK g_dialogHook;

void CALLBACK RunDialogActions(HWND hw, UINT, UINT_PTR id, DWORD) {
    KillTimer(hw, id);
    auto* f = (std::function<void(HWND)>*)RemovePropW(hw, L"FinishingTestFn");
    if (f) {
        (*f)(hw);
        delete f;
    }
}

LRESULT CALLBACK DialogCbt(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_ACTIVATE && g_nextDialog) {
        HWND h = (HWND)wp;
        wchar_t cls[32] = {0};
        GetClassNameW(h, cls, 32);
        if (lstrcmpW(cls, L"#32770") == 0 && GetDlgItem(h, g_nextDialogCtl)) {
            SetPropW(h, L"FinishingTestFn", (HANDLE) new std::function<void(HWND)>(g_nextDialog));
            g_nextDialog = nullptr;
            SetTimer(h, 0x7E57, 10, RunDialogActions);
        }
    }
    return CallNextHookEx(NULL, code, wp, lp);
}

void OnNextDialog(int ctlId, std::function<void(HWND)> fn) {
    g_nextDialogCtl = ctlId;
    if (!g_dialogHook) g_dialogHook = SetWindowsHookExW(WH_CBT, DialogCbt, NULL, GetCurrentThreadId());
    g_nextDialog = fn;
}

std::wstring Text(HWND h) {
    wchar_t buf[512] = {0};
    GetWindowTextW(h, buf, 512);
    return buf;
}

std::string Narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

// The option row an item of a combo carries (rows live in the library,
// which the host loaded into this process).
const OPTROWHDR* ItemRow(HWND combo, int i) {
    LRESULT r = SendMessageW(combo, CB_GETITEMDATA, i, 0);
    return r == CB_ERR ? nullptr : (const OPTROWHDR*)r;
}

int IndexOfValue(HWND combo, DWORD value) {
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (const OPTROWHDR* r = ItemRow(combo, i))
            if (r->dwValue == value) return i;
    return -1;
}

const OPTROWHDR* RowNamed(HWND combo, const char* keyword) {
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if (const OPTROWHDR* r = ItemRow(combo, i))
            if (lstrcmpA(r->szKeyword, keyword) == 0) return r;
    return nullptr;
}

// Where each picture id shows in the preview control, as its bounding box
// in the control's client area.
struct Preview {
    int cx = 0, cy = 0;
    std::map<int, RECT> boxes;
    bool Has(int id) const { return boxes.count(id) != 0; }
    RECT Box(int id) const { return boxes.count(id) ? boxes.at(id) : RECT{0, 0, 0, 0}; }
};

Preview Capture(HWND ctl) {
    Preview p;
    RECT rc;
    GetClientRect(ctl, &rc);
    p.cx = rc.right;
    p.cy = rc.bottom;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = p.cx;
    bi.bmiHeader.biHeight = -p.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    ReleaseDC(NULL, screen);
    HGDIOBJ old = SelectObject(dc, bmp);
    SendMessageW(ctl, WM_PRINTCLIENT, (WPARAM)dc, PRF_CLIENT);
    GdiFlush();
    const DWORD* px = (const DWORD*)bits;
    for (int y = 0; px && y < p.cy; y++)
        for (int x = 0; x < p.cx; x++) {
            DWORD v = px[y * p.cx + x];
            int id = IdOfColour(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
            if (id < 0) continue;
            auto it = p.boxes.find(id);
            if (it == p.boxes.end()) {
                p.boxes[id] = RECT{x, y, x + 1, y + 1};
            } else {
                RECT& r = it->second;
                if (x < r.left) r.left = x;
                if (y < r.top) r.top = y;
                if (x + 1 > r.right) r.right = x + 1;
                if (y + 1 > r.bottom) r.bottom = y + 1;
            }
        }
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
    return p;
}

class FinishingPage : public ::testing::Test {
protected:
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
    // Each test program installs one printer: the cases share it.
    static void SetUpTestSuite() {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kImagesIds | rig::kDevDataFull);
        printer = new rig::TestPrinter(L"ZQ Finishing", *folder);
        host = new rig::HostModule(*printer);
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
    }
    void SetUp() override {
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
    }

public:
    // A document sheet on the printer's devmode with changes of the test's,
    // shown on the Finishing page.
    std::unique_ptr<rig::Sheet> Open(std::function<void(OEMDEV&)> change = nullptr) {
        rig::WholeDevmode in = {};
        DocumentPropertiesW(NULL, printer->hPrinter, (LPWSTR)printer->name.c_str(), &in.dm, NULL, DM_OUT_BUFFER);
        if (change) change(in.oem);
        // The public fields the merge takes over the private ones.
        in.dm.dmOrientation = in.oem.nOrientation;
        in.dm.dmMediaType = (DWORD)in.oem.nMediaType;
        in.dm.dmPaperSize = in.oem.nPaperSize;
        auto s = std::make_unique<rig::Sheet>(*host, *printer, rig::kDocPlugin, &in.dm);
        page = s->Page(IDD_FINISHING);
        return s;
    }
    HWND Ctl(int id) const { return GetDlgItem(page, id); }
    // A user's choice and click on the page shown (the rig's own helpers
    // select the page again, which runs its leave and show steps).
    void Choose(rig::Sheet&, int id, DWORD value) {
        int i = IndexOfValue(Ctl(id), value);
        ASSERT_GE(i, 0) << "no item of value " << value << " in combo " << id;
        SendMessageW(Ctl(id), CB_SETCURSEL, i, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)Ctl(id));
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), (LPARAM)Ctl(id));
        rig::Pump();
    }
    void Click(int id) {
        SendMessageW(Ctl(id), BM_CLICK, 0, 0);
        rig::Pump();
    }
    void Type(int id, const wchar_t* text) {
        SetWindowTextW(Ctl(id), text);
        rig::Pump();
    }
    bool Checked(int id) const { return SendMessageW(Ctl(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Shown(int id) const { return IsWindowVisible(Ctl(id)) != FALSE; }
    HWND page = NULL;
};
rig::StagedFolder* FinishingPage::folder;
rig::TestPrinter* FinishingPage::printer;
rig::HostModule* FinishingPage::host;

TEST_F(FinishingPage, ShowsTheModelsFeaturesWithTheirTexts) {
    auto s = Open();
    ASSERT_NE(page, nullptr) << "the sheet holds the Finishing page";
    EXPECT_EQ(Text(Ctl(IDC_STAPLE_CHECK)), L"Staple");
    EXPECT_EQ(Text(Ctl(IDC_OUTTRAY_LABEL)), L"Output tray:");
    EXPECT_EQ(Text(Ctl(IDC_DIVIDE_LABEL)), L"Pages per set:");
    EXPECT_EQ(Text(Ctl(IDC_DIVIDE_RANGE)), L"(1 to 9999)");
    // The ZQ8170's finisher has no saddle stitch, folding, trimming, pile
    // mode, tandem output or perfect binding.
    for (int id : {IDC_CENTERSTAPLE, IDC_STOP_CENTERSTAPLE, IDC_FOLDING_CHECK, IDC_FOLDING_COMBO, IDC_TRIM,
                   IDC_PILEMODE, IDC_TANDEM, IDC_PERFECTBIND_CHECK, IDC_PERFECTBIND_BUTTON})
        EXPECT_FALSE(Shown(id)) << id;
    for (int id : {IDC_STAPLE_CHECK, IDC_STAPLE_COMBO, IDC_PUNCH_CHECK, IDC_PUNCH_COMBO, IDC_CENTERERASE,
                   IDC_DIVIDE_CHECK, IDC_DIVIDE_EDIT, IDC_OUTTRAY_COMBO, IDC_OUTORDER_COMBO, IDC_ARRANGE_COMBO,
                   IDC_TABSHIFT_CHECK, IDC_TABSHIFT_BUTTON})
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_EQ(SendMessageW(Ctl(IDC_STAPLE_COMBO), CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageW(Ctl(IDC_PUNCH_COMBO), CB_GETCOUNT, 0, 0), 10);
    EXPECT_EQ(SendMessageW(Ctl(IDC_OUTTRAY_COMBO), CB_GETCOUNT, 0, 0), 3);
    // Combos of switched-off features are disabled, the rest follow the devmode.
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_STAPLE_COMBO)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_DIVIDE_EDIT)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_TABSHIFT_BUTTON)));
}

// The rows of the features the model lacks are closed up: what follows
// takes the place of the first row hidden.
TEST_F(FinishingPage, RowsOfHiddenFeaturesAreClosedUp) {
    auto s = Open();
    ASSERT_NE(page, nullptr);
    auto top = [&](int id) {
        RECT rc = {};
        GetWindowRect(Ctl(id), &rc);
        MapWindowPoints(NULL, page, (POINT*)&rc, 2);
        return (int)rc.top;
    };
    auto dluY = [&](int y) {
        RECT rc = {0, 0, 0, y};
        MapDialogRect(page, &rc);
        return (int)rc.bottom;
    };
    // Left: no folding and no saddle stitch, so centre erase stands where
    // the fold check box would (one row below the punch positions).
    EXPECT_NEAR(top(IDC_CENTERERASE), top(IDC_PUNCH_COMBO) + dluY(24), 1);
    // Right: no perfect binding, so tab image shift follows the divide range.
    EXPECT_NEAR(top(IDC_TABSHIFT_CHECK), top(IDC_DIVIDE_RANGE) + dluY(14), 1);
    EXPECT_NEAR(top(IDC_TABSHIFT_BUTTON), top(IDC_TABSHIFT_CHECK) - dluY(2), 1);
    // Rows of features shown stay where they are.
    EXPECT_NEAR(top(IDC_PUNCH_COMBO), top(IDC_STAPLE_COMBO) + dluY(36), 1);
    EXPECT_NEAR(top(IDC_DIVIDE_EDIT), top(IDC_DIVIDE_CHECK) + dluY(12), 1);
}

TEST_F(FinishingPage, EachControlReachesTheDevmodeOnApply) {
    struct Case {
        const char* name;
        std::function<void(FinishingPage&, rig::Sheet&)> act;
        std::function<void(const OEMDEV&)> check;
    } cases[] = {
        {"two staples left",
         [](FinishingPage& t, rig::Sheet& s) {
             t.Click(IDC_STAPLE_CHECK);
             t.Choose(s, IDC_STAPLE_COMBO, 5);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bStaple, 1);
             EXPECT_EQ(d.nStapleMode, 5);
             EXPECT_EQ(d.nOutBin, 2) << "stapled sets go to the finisher tray after the question";
         }},
        {"three holes left",
         [](FinishingPage& t, rig::Sheet& s) {
             t.Click(IDC_PUNCH_CHECK);
             t.Choose(s, IDC_PUNCH_COMBO, 7);
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bPunch, 1);
             EXPECT_EQ(d.nPunchNum, 7);
         }},
        {"centre erase", [](FinishingPage& t, rig::Sheet&) { t.Click(IDC_CENTERERASE); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bCenterErase, 1); }},
        {"divided output of 25 pages",
         [](FinishingPage& t, rig::Sheet&) {
             t.Click(IDC_DIVIDE_CHECK);
             t.Type(IDC_DIVIDE_EDIT, L"25");
         },
         [](const OEMDEV& d) {
             EXPECT_EQ(d.bPageLoop, 1);
             EXPECT_EQ(d.nPageLoopNum, 25);
         }},
        {"finisher tray", [](FinishingPage& t, rig::Sheet& s) { t.Choose(s, IDC_OUTTRAY_COMBO, 2); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nOutBin, 2); }},
        {"reverse order", [](FinishingPage& t, rig::Sheet& s) { t.Choose(s, IDC_OUTORDER_COMBO, 1); },
         [](const OEMDEV& d) { EXPECT_EQ(d.nOutputMode, 1); }},
        {"sorted by paper", [](FinishingPage& t, rig::Sheet& s) { t.Choose(s, IDC_ARRANGE_COMBO, 1); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bPaperArrangement, 1); }},
        {"tab image shift", [](FinishingPage& t, rig::Sheet&) { t.Click(IDC_TABSHIFT_CHECK); },
         [](const OEMDEV& d) { EXPECT_EQ(d.bTABImageShift, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Open();
        ASSERT_NE(page, nullptr);
        rig::MessageBoxAnswer yes(IDYES);
        c.act(*this, *s);
        EXPECT_TRUE(s->Apply());
        c.check(s->Devmode().oem);
    }
}

// Stapled sets leave by the finisher tray: the checker asks, Yes changes
// the tray, No leaves the staple position, the list and the tray as they were.
TEST_F(FinishingPage, StaplingAsksForTheFinisherTray) {
    for (int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        auto s = Open();
        ASSERT_NE(page, nullptr);
        rig::MessageBoxAnswer box(answer);
        Click(IDC_STAPLE_CHECK);
        Choose(*s, IDC_STAPLE_COMBO, 3);
        ASSERT_EQ(box.texts.size(), 1u) << "the user is told why";
        EXPECT_NE(box.texts[0].find(L"finisher tray"), std::wstring::npos) << Narrow(box.texts[0]);
        OEMDEV d = s->Devmode().oem;
        EXPECT_EQ(d.nStapleMode, answer == IDYES ? 3 : 0);
        EXPECT_EQ(d.nOutBin, answer == IDYES ? 2 : 0);
        const OPTROWHDR* shown = ItemRow(Ctl(IDC_STAPLE_COMBO), (int)SendMessageW(Ctl(IDC_STAPLE_COMBO), CB_GETCURSEL, 0, 0));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->dwValue, d.nStapleMode) << "the list shows what the devmode holds";
        const OPTROWHDR* tray = ItemRow(Ctl(IDC_OUTTRAY_COMBO), (int)SendMessageW(Ctl(IDC_OUTTRAY_COMBO), CB_GETCURSEL, 0, 0));
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(tray->dwValue, (DWORD)d.nOutBin) << "the tray list follows the changed tray";
    }
}

// Transparencies are neither stapled nor punched: a position is refused
// with the reason and the list shows the devmode's position again.
TEST_F(FinishingPage, TransparenciesAreNeitherStapledNorPunched) {
    struct { int check, combo; DWORD value; const wchar_t* reason; } cases[] = {
        {IDC_STAPLE_CHECK, IDC_STAPLE_COMBO, 3, L"cannot be stapled"},
        {IDC_PUNCH_CHECK, IDC_PUNCH_COMBO, 7, L"cannot be punched"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        // The model sets media per tray: transparencies in every tray.
        auto s = Open([](OEMDEV& d) {
            d.nMediaType = 8;
            d.PTInfoAuto.nPaperType2 = 8;
            for (auto& t : d.PTInfoEach) t.nPaperType2 = 8;
            d.nOutBin = 2;
        });
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(s->Devmode().oem.PTInfoAuto.nPaperType2, 8);
        rig::MessageBoxAnswer box(IDOK);
        Click(c.check);
        Choose(*s, c.combo, c.value);
        ASSERT_EQ(box.texts.size(), 1u);
        EXPECT_NE(box.texts[0].find(c.reason), std::wstring::npos) << Narrow(box.texts[0]);
        OEMDEV d = s->Devmode().oem;
        EXPECT_EQ(c.combo == IDC_STAPLE_COMBO ? d.nStapleMode : d.nPunchNum, 0);
        const OPTROWHDR* shown = ItemRow(Ctl(c.combo), (int)SendMessageW(Ctl(c.combo), CB_GETCURSEL, 0, 0));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->dwValue, 0u) << "the list shows what the devmode holds";
    }
}

// A5 paper cannot be punched: the position is refused with the reason and
// the list shows the devmode's position again.
TEST_F(FinishingPage, PunchingA5IsRefusedWithItsReason) {
    auto s = Open([](OEMDEV& d) { d.nPaperSize = 11; d.nOutBin = 2; });
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(s->Devmode().oem.nPaperSize, 11);
    rig::MessageBoxAnswer box(IDOK);
    Click(IDC_PUNCH_CHECK);
    Choose(*s, IDC_PUNCH_COMBO, 4);
    ASSERT_EQ(box.texts.size(), 1u);
    EXPECT_NE(box.texts[0].find(L"A5 and Executive paper cannot be punched"), std::wstring::npos)
        << Narrow(box.texts[0]);
    OEMDEV d = s->Devmode().oem;
    EXPECT_EQ(d.nPunchNum, 0);
    const OPTROWHDR* shown = ItemRow(Ctl(IDC_PUNCH_COMBO), (int)SendMessageW(Ctl(IDC_PUNCH_COMBO), CB_GETCURSEL, 0, 0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dwValue, 0u);
}

// A feature the model lacks never keeps the user on the page: the folding
// combo is hidden and empty on this model.
TEST_F(FinishingPage, TheUserCanLeaveThePageWhateverTheModelLacks) {
    auto s = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(SendMessageW(Ctl(IDC_FOLDING_COMBO), CB_GETCURSEL, 0, 0), CB_ERR);
    HWND paper = s->Page(IDD_PAPER);
    ASSERT_NE(paper, nullptr);
    EXPECT_EQ((HWND)SendMessageW(s->hwnd, PSM_GETCURRENTPAGEHWND, 0, 0), paper);
    EXPECT_TRUE(s->Apply());
}

TEST_F(FinishingPage, ADivideCountOutOfRangeIsRefusedWhenLeaving) {
    auto s = Open([](OEMDEV& d) { d.bPageLoop = 1; });
    ASSERT_NE(page, nullptr);
    Type(IDC_DIVIDE_EDIT, L"0");
    EXPECT_EQ(s->Devmode().oem.nPageLoopNum, 0) << "typing stores the count as it stands";
    {
        rig::MessageBoxAnswer ok(IDOK);
        s->Page(IDD_PAPER);
        ASSERT_EQ(ok.texts.size(), 1u);
        EXPECT_NE(ok.texts[0].find(L"Pages per set: 1 to 9999"), std::wstring::npos) << Narrow(ok.texts[0]);
    }
    EXPECT_EQ((HWND)SendMessageW(s->hwnd, PSM_GETCURRENTPAGEHWND, 0, 0), page) << "the page stays";
    EXPECT_EQ(GetFocus(), Ctl(IDC_DIVIDE_EDIT));
    Type(IDC_DIVIDE_EDIT, L"12");
    rig::MessageBoxAnswer ok(IDOK);
    EXPECT_NE(s->Page(IDD_PAPER), nullptr);
    EXPECT_TRUE(ok.texts.empty());
    EXPECT_EQ(s->Devmode().oem.nPageLoopNum, 12);
}

TEST_F(FinishingPage, TheUpDownStopsAtTheBoundsAndUncheckingResetsABadCount) {
    auto s = Open([](OEMDEV& d) { d.bPageLoop = 1; d.nPageLoopNum = 9999; });
    ASSERT_NE(page, nullptr);
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = Ctl(IDC_DIVIDE_UPDOWN);
    nm.hdr.idFrom = IDC_DIVIDE_UPDOWN;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = 9999;
    nm.iDelta = 1;
    SendMessageW(page, WM_NOTIFY, IDC_DIVIDE_UPDOWN, (LPARAM)&nm);
    rig::Pump();
    EXPECT_EQ(Text(Ctl(IDC_DIVIDE_EDIT)), L"9999");
    EXPECT_EQ(s->Devmode().oem.nPageLoopNum, 9999);

    Type(IDC_DIVIDE_EDIT, L"20000");
    rig::MessageBoxAnswer box(IDOK);
    Click(IDC_DIVIDE_CHECK);
    for (auto& t : box.texts) ADD_FAILURE() << Narrow(t);
    OEMDEV d = s->Devmode().oem;
    EXPECT_EQ(d.bPageLoop, 0);
    EXPECT_EQ(d.nPageLoopNum, 1) << "the default count replaces one the printer cannot take";
    EXPECT_EQ(Text(Ctl(IDC_DIVIDE_EDIT)), L"1");
}

TEST_F(FinishingPage, DefaultPutsEveryFinishingChoiceBackAndKeepsTheDetails) {
    auto s = Open([](OEMDEV& d) {
        d.bPunch = 1; d.nPunchNum = 4; d.nOutBin = 2; d.nOutputMode = 1; d.bCenterErase = 1;
        d.bTABImageShift = 1; d.nTABImageShift = 140;
    });
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Checked(IDC_PUNCH_CHECK));
    Click(IDC_DEFAULT);
    OEMDEV d = s->Devmode().oem;
    EXPECT_EQ(d.bPunch, 0);
    EXPECT_EQ(d.nOutBin, 0);
    EXPECT_EQ(d.nOutputMode, 0);
    EXPECT_EQ(d.bCenterErase, 0);
    EXPECT_EQ(d.bTABImageShift, 0);
    EXPECT_EQ(d.nTABImageShift, 140) << "the tab image shift detail stays";
    EXPECT_FALSE(Checked(IDC_PUNCH_CHECK));
    EXPECT_EQ(SendMessageW(Ctl(IDC_OUTTRAY_COMBO), CB_GETCURSEL, 0, 0), IndexOfValue(Ctl(IDC_OUTTRAY_COMBO), 0));
}

// Staples and holes on each binding edge and orientation: the devmode keeps
// the position (corrected where the edge cannot take it), the list marks
// the positions the edge conflicts with, and the preview draws them where
// they will be.
TEST_F(FinishingPage, StaplesAndHolesFollowTheBindingEdgeAndOrientation) {
    struct Case {
        const char* name;
        BYTE orientation, binding, stapleMode, punchNum;
        BYTE wantStaple, wantPunch;   // in the devmode after activation
        int stapleId, punchId;        // their pictures in the preview
        int side;                     // -1 left, 1 right, 0 top: where on the paper
        const char* markedStaple;     // a staple row the edge conflicts with
    } cases[] = {
        {"portrait, left edge", 1, 15, 3, 4, 3, 4, 9990, 10010, -1, "OneStapleRightTop"},
        {"portrait, right edge, left positions corrected", 1, 16, 3, 4, 4, 5, 9994, 10010, 1, "OneStapleLeftTop"},
        {"portrait, top edge", 1, 17, 3, 6, 3, 6, 9990, 10020, 0, "TwoStaplesLeft"},
        {"landscape, left edge", 2, 15, 3, 4, 3, 4, 9988, 10022, -1, "TwoStaplesRight"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Open([&](OEMDEV& d) {
            d.nOrientation = c.orientation;
            d.nBinding = c.binding;
            d.bStaple = 1;
            d.nStapleMode = c.stapleMode;
            d.bPunch = 1;
            d.nPunchNum = c.punchNum;
            d.nOutBin = 2;
        });
        ASSERT_NE(page, nullptr);
        OEMDEV d = s->Devmode().oem;
        EXPECT_EQ(d.nStapleMode, c.wantStaple);
        EXPECT_EQ(d.nPunchNum, c.wantPunch);
        EXPECT_EQ(d.bPunch, 1);
        EXPECT_EQ(d.nBinding, c.binding);
        const OPTROWHDR* marked = RowNamed(Ctl(IDC_STAPLE_COMBO), c.markedStaple);
        ASSERT_NE(marked, nullptr);
        EXPECT_NE(marked->dwMarkFlag, 0u) << c.markedStaple << " is drawn with its warning icon";
        const OPTROWHDR* chosen = ItemRow(Ctl(IDC_STAPLE_COMBO), (int)SendMessageW(Ctl(IDC_STAPLE_COMBO), CB_GETCURSEL, 0, 0));
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->dwValue, c.wantStaple);
        EXPECT_EQ(chosen->dwMarkFlag, 0u) << "the position in force fits the edge";

        Preview p = Capture(Ctl(IDC_PREVIEW));
        ASSERT_TRUE(p.Has(c.stapleId)) << "staple picture " << c.stapleId;
        std::string ids;
        for (auto& b : p.boxes) ids += std::to_string(b.first) + " ";
        ASSERT_TRUE(p.Has(c.punchId)) << "punch picture " << c.punchId << "; shown: " << ids;
        RECT st = p.Box(c.stapleId), pu = p.Box(c.punchId);
        int mid = p.cx / 2;
        if (c.side < 0) {
            EXPECT_LT(st.right, mid);
            EXPECT_LT(pu.right, mid);
        } else if (c.side > 0) {
            EXPECT_GT(st.left, mid);
        } else {
            EXPECT_LT(st.bottom, p.cy / 2) << "along the top";
            EXPECT_LT(pu.bottom, p.cy / 2);
        }
    }
}

TEST_F(FinishingPage, ChangingThePositionRedrawsThePreview) {
    auto s = Open([](OEMDEV& d) { d.nOrientation = 1; d.nBinding = 15; d.nOutBin = 2; });
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Capture(Ctl(IDC_PREVIEW)).Has(9990));
    rig::MessageBoxAnswer yes(IDYES);
    Click(IDC_STAPLE_CHECK);
    Choose(*s, IDC_STAPLE_COMBO, 3);
    EXPECT_TRUE(Capture(Ctl(IDC_PREVIEW)).Has(9990)) << "one staple at the top left";
    Choose(*s, IDC_STAPLE_COMBO, 5);
    Preview p = Capture(Ctl(IDC_PREVIEW));
    EXPECT_FALSE(p.Has(9990));
    EXPECT_TRUE(p.Has(9998)) << "two staples along the left edge";
    Click(IDC_STAPLE_CHECK);
    EXPECT_FALSE(Capture(Ctl(IDC_PREVIEW)).Has(9998)) << "no staples once stapling is off";
}

// The detail dialogs: every change reaches the devmode at once, Cancel puts
// it back byte for byte, a width out of range keeps the dialog open.
TEST_F(FinishingPage, PerfectBindingDialog) {
    auto s = Open([](OEMDEV& d) { d.bPerfectBinding = 1; d.byPerfectBindingUnit = 0; d.nPBSpinWidth = 100; });
    ASSERT_NE(page, nullptr);
    // The model hides the button; the page still opens the dialog it names.
    auto open = [&] { SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_PERFECTBIND_BUTTON, BN_CLICKED), 0); rig::Pump(); };
    std::wstring range, inchRange;
    bool backEnabledBlank = true, backEnabledPrinted = false;
    OnNextDialog(IDC_PB_WIDTH_EDIT, [&](HWND dlg) {
        range = Text(GetDlgItem(dlg, IDC_PB_WIDTH_RANGE));
        HWND mode = GetDlgItem(dlg, IDC_PB_MODE_COMBO);
        SendMessageW(mode, CB_SETCURSEL, IndexOfValue(mode, 1), 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_PB_MODE_COMBO, CBN_SELENDOK), (LPARAM)mode);
        backEnabledBlank = IsWindowEnabled(GetDlgItem(dlg, IDC_PB_WIDTH_EDIT)) != FALSE;
        SendMessageW(mode, CB_SETCURSEL, IndexOfValue(mode, 3), 0);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_PB_MODE_COMBO, CBN_SELENDOK), (LPARAM)mode);
        backEnabledPrinted = IsWindowEnabled(GetDlgItem(dlg, IDC_PB_WIDTH_EDIT)) != FALSE;
        SetDlgItemTextW(dlg, IDC_PB_WIDTH_EDIT, L"12.3");
        CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_INCH);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), 0);
        inchRange = Text(GetDlgItem(dlg, IDC_PB_WIDTH_RANGE));
        EXPECT_EQ(Text(GetDlgItem(dlg, IDC_PB_WIDTH_EDIT)), L"0.484");
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    open();
    EXPECT_EQ(range, L"mm[1.0...30.0]");
    EXPECT_EQ(inchRange, L"inch[0.040...1.181]");
    EXPECT_FALSE(backEnabledBlank) << "a blank cover has no spine width";
    EXPECT_TRUE(backEnabledPrinted);
    OEMDEV d = s->Devmode().oem;
    EXPECT_EQ(d.nPBCoverMode, 3);
    EXPECT_EQ(d.byPerfectBindingUnit, 1);
    EXPECT_EQ(d.nPBSpinWidth, 123);
    EXPECT_EQ(d.nPBSpinWidth_Inch, 484);

    // Out of range: the message with the whole-millimetre bounds, the dialog stays.
    {
        rig::MessageBoxAnswer ok(IDOK);
        bool stayed = false;
        OnNextDialog(IDC_PB_WIDTH_EDIT, [&](HWND dlg) {
            CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_MM);
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_MM, BN_CLICKED), 0);
            SetDlgItemTextW(dlg, IDC_PB_WIDTH_EDIT, L"35.0");
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);
            stayed = IsWindow(dlg) && IsWindowVisible(dlg);
            PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        });
        open();
        EXPECT_TRUE(stayed);
        ASSERT_EQ(ok.texts.size(), 1u);
        EXPECT_NE(ok.texts[0].find(L"Spine width: 1 to 30 mm"), std::wstring::npos) << Narrow(ok.texts[0]);
    }
    OEMDEV after = s->Devmode().oem;
    EXPECT_EQ(memcmp(&after, &d, sizeof(OEMDEV)), 0) << "Cancel puts the devmode back as it was";
}

TEST_F(FinishingPage, TabImageShiftDialog) {
    auto s = Open([](OEMDEV& d) { d.bTABImageShift = 1; d.byTABImageShiftUnit = 0; d.nTABImageShift = 125; });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(IsWindowEnabled(Ctl(IDC_TABSHIFT_BUTTON)));
    OEMDEV before = s->Devmode().oem;
    OnNextDialog(IDC_TS_EDIT, [&](HWND dlg) {
        EXPECT_EQ(Text(GetDlgItem(dlg, IDC_TS_EDIT)), L"12.5");
        EXPECT_EQ(Text(GetDlgItem(dlg, IDC_TS_RANGE)), L"mm[10.0...15.0]");
        SetDlgItemTextW(dlg, IDC_TS_EDIT, L"14.0");
        CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_INCH);
        SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), 0);
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
    });
    Click(IDC_TABSHIFT_BUTTON);
    OEMDEV d = s->Devmode().oem;
    EXPECT_EQ(memcmp(&d, &before, sizeof(OEMDEV)), 0) << "Cancel changes nothing";

    {
        rig::MessageBoxAnswer ok(IDOK);
        OnNextDialog(IDC_TS_EDIT, [&](HWND dlg) {
            CheckRadioButton(dlg, IDC_UNIT_MM, IDC_UNIT_INCH, IDC_UNIT_INCH);
            SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), 0);
            SetDlgItemTextW(dlg, IDC_TS_EDIT, L"0.700");
            SendMessageW(dlg, WM_COMMAND, IDOK, 0);   // refused
            SetDlgItemTextW(dlg, IDC_TS_EDIT, L"0.500");
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        });
        Click(IDC_TABSHIFT_BUTTON);
        ASSERT_EQ(ok.texts.size(), 1u);
        EXPECT_NE(ok.texts[0].find(L"Tab image shift: 0.394 to 0.590 inch"), std::wstring::npos)
            << Narrow(ok.texts[0]);
    }
    d = s->Devmode().oem;
    EXPECT_EQ(d.byTABImageShiftUnit, 1);
    EXPECT_EQ(d.nTABImageShift_Inch, 500);
    EXPECT_EQ(d.nTABImageShift, 127);
}

// The default image keeps 125 in the inch twin of 12.5 mm: shown in inches,
// the dialog starts on the inch value of the millimetres, which OK takes.
TEST_F(FinishingPage, TabImageShiftInInchesStartsOnTheMillimetreValue) {
    auto s = Open([](OEMDEV& d) {
        d.bTABImageShift = 1; d.byTABImageShiftUnit = 1; d.nTABImageShift = 125; d.nTABImageShift_Inch = 125;
    });
    ASSERT_NE(page, nullptr);
    rig::MessageBoxAnswer ok(IDOK);
    std::wstring shown;
    OnNextDialog(IDC_TS_EDIT, [&](HWND dlg) {
        shown = Text(GetDlgItem(dlg, IDC_TS_EDIT));
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    });
    Click(IDC_TABSHIFT_BUTTON);
    EXPECT_EQ(shown, L"0.492");
    EXPECT_TRUE(ok.texts.empty()) << "no range message";
    EXPECT_EQ(s->Devmode().oem.nTABImageShift_Inch, 492);
}

}  // namespace
