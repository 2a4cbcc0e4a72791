// What the Layout page draws: the picture beside each item of its four
// lists (the test image library paints each picture in a colour that names
// it), an empty list, and the preview box following a choice.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/model/capsblock.h"
#include "resources/images/idcolour.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace {

constexpr WORD kPage = IDD_LAYOUT;

// The folder, printer and host module are made once and shared by the whole suite through statics;
// the sheet is new for each test, so a choice made on one page does not carry into the next test
// through the sheet.
class LayoutPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The order matters: the printer is built from the folder and the host from the printer.
        // Teardown deletes them in reverse.
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kImagesIds | rig::kDevDataHookOnly);
        printer = new rig::TestPrinter(L"ZQ Layout Pictures", *folder);
        host = new rig::HostModule(*printer);
    }
    static void TearDownTestSuite() {
        delete host;
        delete printer;
        delete folder;
        host = nullptr;
        printer = nullptr;
        folder = nullptr;
    }
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body but still run TearDown, where
        // resetting an empty sheet does nothing.
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
        host->SetLayout(rig::kDocPlugin);
        sheet = std::make_unique<rig::Sheet>(*host, *printer, rig::kDocPlugin);
        page = sheet->Page(kPage);
        ASSERT_NE(page, nullptr);
    }
    // The sheet goes after each test, so it is gone before the suite deletes the host and printer
    // it was built on.
    void TearDown() override { sheet.reset(); }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
    std::unique_ptr<rig::Sheet> sheet;
    HWND page = NULL;
};
rig::StagedFolder* LayoutPictures::folder;
rig::TestPrinter* LayoutPictures::printer;
rig::HostModule* LayoutPictures::host;

// A white 32-bit picture the page draws an item into.
struct Canvas {
    int w, h;
    HDC hdc = CreateCompatibleDC(NULL);
    // Points into the memory of bmp and is valid only until the destructor deletes that bitmap.
    void* bits = nullptr;
    HBITMAP bmp, old;
    Canvas(int cx, int cy) : w(cx), h(cy) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = cx;
        // A negative height makes the bitmap top-down, so row 0 comes first in memory and At can
        // index with y * w + x.
        bi.bmiHeader.biHeight = -cy;
        bi.bmiHeader.biPlanes = 1;
        // At 32 bits a pixel the rows need no padding, so each row is exactly w DWORDs.
        bi.bmiHeader.biBitCount = 32;
        bmp = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
        // The former bitmap is kept because bmp must be selected out of the DC again before it can
        // be deleted.
        old = (HBITMAP)SelectObject(hdc, bmp);
        RECT r = {0, 0, cx, cy};
        FillRect(hdc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
    ~Canvas() {
        SelectObject(hdc, old);
        DeleteObject(bmp);
        DeleteDC(hdc);
    }
    // A pixel is stored as 0x00RRGGBB but a COLORREF is 0x00BBGGRR, so the bytes are taken apart
    // and rebuilt: 0x00112233 gives RGB(0x11, 0x22, 0x33), which is 0x00332211. Coordinates are
    // not checked.
    COLORREF At(int x, int y) const {
        DWORD p = ((const DWORD*)bits)[y * w + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Colours for which IdOfColour gives a negative id are dropped, so an empty set means that no
    // picture colour was painted at all.
    std::set<int> Ids() const {
        std::set<int> ids;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (int id = IdOfColour(At(x, y)); id >= 0) ids.insert(id);
        return ids;
    }
    // The strip cells of one picture that show.
    std::set<int> Cells(int id) const {
        std::set<int> cells;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if (IdOfColour(At(x, y)) == id) cells.insert(CellOfColour(At(x, y)));
        return cells;
    }
    // Returns a copy, so the pixels can still be compared after the canvas is destroyed.
    std::vector<DWORD> Pixels() const { return std::vector<DWORD>((const DWORD*)bits, (const DWORD*)bits + w * h); }
};

// One list item as the page draws it.
std::unique_ptr<Canvas> DrawItemCanvas(HWND page, int id, int index) {
    HWND combo = GetDlgItem(page, id);
    // Held by pointer because Canvas owns GDI handles, and a copied Canvas would release the same
    // handles a second time.
    auto canvas = std::make_unique<Canvas>(240, 32);
    Canvas& c = *canvas;
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_COMBOBOX;
    dis.CtlID = id;
    // An index of -1 becomes 0xFFFFFFFF, the item id Windows uses when a combo box has no item to
    // draw. A value IndexOf did not find ends here too.
    dis.itemID = (UINT)index;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hwndItem = combo;
    dis.hDC = c.hdc;
    dis.rcItem = {0, 0, 240, 32};
    dis.itemData = index >= 0 ? (ULONG_PTR)SendMessageW(combo, CB_GETITEMDATA, index, 0) : 0;
    // The message is sent straight to the page in place of the system's own, and SendMessage
    // returns only after the handler has painted.
    SendMessageW(page, WM_DRAWITEM, id, (LPARAM)&dis);
    return canvas;
}

// The picture ids of one list item as the page draws it.
std::set<int> DrawItem(HWND page, int id, int index) { return DrawItemCanvas(page, id, index)->Ids(); }

// Finds the row by the value in its item data, not by its position; returns -1 when no row has it.
int IndexOf(HWND combo, DWORD value) {
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) {
        LRESULT r = SendMessageW(combo, CB_GETITEMDATA, i, 0);
        if (r != CB_ERR && r && ((const OPTROWHDR*)r)->dwValue == value) return i;
    }
    return -1;
}

void Choose(HWND page, int id, DWORD value) {
    HWND combo = GetDlgItem(page, id);
    int i = IndexOf(combo, value);
    // This leaves only Choose; the calling test goes on with the old selection.
    ASSERT_GE(i, 0);
    // CB_SETCURSEL sends the parent no notification, so the CBN_SELENDOK a user's choice would
    // cause is sent by hand below.
    SendMessageW(combo, CB_SETCURSEL, i, 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)combo);
    rig::Pump();
}

TEST_F(LayoutPictures, EachListItemShowsItsPicture) {
    HWND nup = GetDlgItem(page, IDC_NUP_COMBO);
    for (DWORD v : {1u, 5u, 7u, 9u}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(DrawItem(page, IDC_NUP_COMBO, IndexOf(nup, v)), std::set<int>{6050});
    }
    HWND sides = GetDlgItem(page, IDC_DOUBLESIDES_COMBO);
    EXPECT_EQ(DrawItem(page, IDC_DOUBLESIDES_COMBO, IndexOf(sides, 3)), std::set<int>{451}) << "a portrait sheet";
    EXPECT_EQ(DrawItem(page, IDC_BINDINGEDGE_COMBO, 0), std::set<int>{6069}) << "one-sided binding pictures";
    // Changing the sides value from the page's starting state must switch the binding list from
    // strip 6069 to 6071.
    Choose(page, IDC_DOUBLESIDES_COMBO, 2);
    EXPECT_EQ(DrawItem(page, IDC_BINDINGEDGE_COMBO, 1), std::set<int>{6071}) << "two-sided binding pictures";
}

// Each item shows its own cell of the strip.
TEST_F(LayoutPictures, EachListItemShowsItsCellOfTheStrip) {
    HWND nup = GetDlgItem(page, IDC_NUP_COMBO);
    // The cell is not the value: on the N-up strip value 5 is expected at cell 10, on the sides
    // strip value 3 at cell 2.
    struct Case { int ctl; DWORD value; int strip; int cell; } cases[] = {
        {IDC_NUP_COMBO, 1, 6050, 2},          {IDC_NUP_COMBO, 5, 6050, 10},
        {IDC_DOUBLESIDES_COMBO, 1, 451, 0},   {IDC_DOUBLESIDES_COMBO, 2, 451, 1},
        {IDC_DOUBLESIDES_COMBO, 3, 451, 2},
    };
    (void)nup;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ctl << " value " << c.value);
        auto canvas = DrawItemCanvas(page, c.ctl, IndexOf(GetDlgItem(page, c.ctl), c.value));
        // Comparing whole sets also fails when part of a neighbouring cell shows.
        EXPECT_EQ(canvas->Cells(c.strip), std::set<int>{c.cell});
    }
}

TEST_F(LayoutPictures, AnEmptyListDrawsOnlyItsFocus) {
    // Checks only that no picture colour appears; the focus mark itself is not examined.
    EXPECT_TRUE(DrawItem(page, IDC_COMBINATION_COMBO, -1).empty());
}

TEST_F(LayoutPictures, ThePreviewFollowsTheChoice) {
    // Draws the preview as an owner-drawn static control, on a fresh canvas each time, so earlier
    // pixels cannot affect a comparison.
    auto preview = [&] {
        Canvas c(128, 110);
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_STATIC;
        dis.CtlID = IDC_PREVIEW;
        dis.itemAction = ODA_DRAWENTIRE;
        dis.hwndItem = GetDlgItem(page, IDC_PREVIEW);
        dis.hDC = c.hdc;
        dis.rcItem = {0, 0, 128, 110};
        SendMessageW(page, WM_DRAWITEM, IDC_PREVIEW, (LPARAM)&dis);
        return c.Pixels();
    };
    std::vector<DWORD> one = preview();
    SendMessageW(GetDlgItem(page, IDC_NUP_CHECK), BM_CLICK, 0, 0);
    // The value is not the page count: 2 stands for the four pages named in the message below.
    Choose(page, IDC_NUP_COMBO, 2);
    std::vector<DWORD> four = preview();
    EXPECT_NE(one, four) << "four pages per sheet look different";
    Choose(page, IDC_NUP_COMBO, 2);
    EXPECT_EQ(four, preview()) << "the same choice draws the same";
}

}  // namespace
