// Control wrappers and helpers on real controls of a dialog made from an
// in-memory template.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <string>
#include <vector>

#include "framework/framework.h"

namespace {

// WORD is the width of the id field in a dialog item template. BuildTemplate also looks for kCombo
// to choose the height.
enum : WORD { kCombo = 100, kCheck = 101, kEdit = 102, kUpDown = 103, kList = 104, kTrack = 105, kEdit2 = 106 };

struct Item {
    WORD id;
    const wchar_t* cls;
    DWORD style;
};

// Adds the string with its terminator, which the template format needs to find the next field. The
// vector may move, so pointers into it are stale afterwards.
void Put(std::vector<WORD>& t, const wchar_t* s) {
    for (; *s; s++) t.push_back(*s);
    t.push_back(0);
}

// Lays out a DLGTEMPLATE in memory as a run of WORDs: the fixed header, then menu, class and
// title, then each control with its class name, title and creation data. The caller has to keep
// the vector alive while the dialog is created from it.
std::vector<WORD> BuildTemplate(const std::vector<Item>& items) {
    // The packed header is 18 bytes, so it takes 9 WORDs.
    std::vector<WORD> t(sizeof(DLGTEMPLATE) / 2, 0);
    // Valid until the vector grows, so every header field is filled in before the first push_back.
    DLGTEMPLATE* d = (DLGTEMPLATE*)t.data();
    d->style = WS_POPUP | WS_CAPTION;   // not visible: as while a page initialises
    d->cdit = (WORD)items.size();
    d->cx = 200;
    d->cy = 150;
    // Two zero WORDs: no menu and the default dialog class.
    t.push_back(0);
    t.push_back(0);
    Put(t, L"controls");
    short y = 2;
    for (const Item& it : items) {
        // Each item must start on a DWORD boundary, which here means an even index. The header,
        // the two zeros and "controls" make 9 + 2 + 9 = 20, so the first item needs no padding. A
        // "LISTBOX" item takes 9 + 8 + 2 = 19 WORDs and therefore leaves one to be added after it.
        if (t.size() % 2) t.push_back(0);
        size_t at = t.size();
        t.resize(at + sizeof(DLGITEMTEMPLATE) / 2, 0);
        // Taken after the resize and used up before Put, since either may move the buffer.
        DLGITEMTEMPLATE* p = (DLGITEMTEMPLATE*)(t.data() + at);
        p->style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | it.style;
        p->x = 5;
        p->y = y;
        p->cx = 100;
        // A combo box's height includes its dropped list. At 12 the list would have no room to
        // open.
        p->cy = it.id == kCombo ? 60 : 12;
        p->id = it.id;
        y = (short)(y + 16);
        Put(t, it.cls);
        t.push_back(0);  // no title
        t.push_back(0);  // no creation data
    }
    return t;
}

// FALSE leaves each message to the default dialog handling.
INT_PTR CALLBACK NoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

class Controls : public ::testing::Test {
protected:
    // Kept as a member so that a test can create a second dialog with the same control ids.
    std::vector<WORD> tmpl;
    HWND dlg = NULL;
    void SetUp() override {
        // The up-down and trackbar classes come from the common controls library. Were they not
        // registered, creating the dialog would fail.
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&icc));
        tmpl = BuildTemplate({
            {kCombo, L"COMBOBOX", CBS_DROPDOWNLIST},
            {kCheck, L"BUTTON", BS_AUTOCHECKBOX},
            {kEdit, L"EDIT", ES_LEFT},
            {kUpDown, UPDOWN_CLASSW, 0},
            {kList, L"LISTBOX", LBS_NOTIFY},
            {kTrack, TRACKBAR_CLASSW, 0},
            {kEdit2, L"EDIT", ES_LEFT},
        });
        dlg = CreateDialogIndirectParamW(GetModuleHandleW(NULL), (DLGTEMPLATE*)tmpl.data(), NULL, NoProc, 0);
        ASSERT_TRUE(dlg != NULL);
    }
    void TearDown() override {
        // Runs even when SetUp stopped early, in which case there is no dialog to destroy.
        if (dlg) DestroyWindow(dlg);
    }
    HWND Ctl(int id) { return GetDlgItem(dlg, id); }
};

TEST_F(Controls, ComboAndListWrappersRoundTrip) {
    EXPECT_EQ(ComboAddString(dlg, kCombo, 0, L"A4"), 0);
    EXPECT_EQ(ComboAddString(dlg, kCombo, 0, L"A3"), 1);
    // Inserting at 0 moves A4 to 1 and A3 to 2, which is why index 2 gives A3 below.
    EXPECT_EQ(ComboInsertString(dlg, kCombo, 0, L"Letter"), 0);
    ComboSetItemData(dlg, kCombo, 2, 356);
    EXPECT_EQ(ComboGetCount(dlg, kCombo), 3);
    // Adding strings selects nothing, so a page has to set the selection itself.
    EXPECT_EQ(ComboGetCurSel(dlg, kCombo), CB_ERR);
    ComboSetCurSel(dlg, kCombo, 2);
    EXPECT_EQ(ComboGetCurSel(dlg, kCombo), 2);
    EXPECT_EQ(ComboGetItemData(dlg, kCombo, 2), 356);
    WCHAR buf[64] = {0};
    ComboGetLBText(dlg, kCombo, 2, buf);
    EXPECT_STREQ(buf, L"A3");
    ComboResetContent(dlg, kCombo);
    EXPECT_EQ(ComboGetCount(dlg, kCombo), 0);

    EXPECT_EQ(ListAddString(dlg, kList, L"one"), 0);
    // "one" moves to index 1, where it gets its item data and the selection.
    EXPECT_EQ(ListInsertString(dlg, kList, 0, L"zero"), 0);
    ListSetItemData(dlg, kList, 1, 77);
    ListSetCurSel(dlg, kList, 1);
    EXPECT_EQ(ListGetCurSel(dlg, kList), 1);
    EXPECT_EQ(ListGetItemData(dlg, kList, 1), 77);
    ListGetText(dlg, kList, 0, buf);
    EXPECT_STREQ(buf, L"zero");
    ListDeleteString(dlg, kList, 0);
    EXPECT_EQ(ListGetCount(dlg, kList), 1);
    ListResetContent(dlg, kList);
    EXPECT_EQ(ListGetCount(dlg, kList), 0);
}

// The wrappers keep the controls they found; a kept control must never
// stand in for the control that has its id now, nor for another dialog's.
TEST_F(Controls, WrappersReachTheControlThatHasTheIdNow) {
    // Both dialogs hold the same ids, so an id alone cannot identify a control.
    HWND other = CreateDialogIndirectParamW(GetModuleHandleW(NULL), (DLGTEMPLATE*)tmpl.data(), NULL, NoProc, 0);
    ASSERT_TRUE(other != NULL);
    ComboAddString(dlg, kCombo, 0, L"A4");
    // The call before went to the first dialog with the same id. A lookup that remembered the id
    // without its dialog would count 1 here.
    EXPECT_EQ(ComboGetCount(other, kCombo), 0) << "the other dialog's combo box";
    EXPECT_EQ(ComboGetCount(dlg, kCombo), 1);

    // Destroyed and made again with the same id.
    DestroyWindow(Ctl(kCombo));
    // The window handle kept from before is dead now, and this new child takes over its id.
    HWND again = CreateWindowExW(0, L"COMBOBOX", NULL, WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 50, 60, dlg,
                                 (HMENU)(INT_PTR)kCombo, GetModuleHandleW(NULL), NULL);
    ASSERT_TRUE(again != NULL);
    EXPECT_EQ(ComboAddString(dlg, kCombo, 0, L"A3"), 0) << "the new combo box starts empty";
    EXPECT_EQ(SendMessageW(again, CB_GETCOUNT, 0, 0), 1);

    // The id handed to another control, and a control moved to the other dialog.
    HWND list = Ctl(kList);
    ListAddString(dlg, kList, L"one");
    // The combo box stays alive and stays a child of the dialog, so checking that a kept handle is
    // still a window would not reveal the change.
    SetWindowLongPtrW(again, GWLP_ID, 999);
    SetWindowLongPtrW(list, GWLP_ID, kCombo);
    // The combo box with one string would answer 1. The list box does not know the combo box
    // message and answers 0, so the 0 shows where the message went.
    EXPECT_EQ(ComboGetCount(dlg, kCombo), 0) << "the id's new owner, a list box, not the combo box that had it";
    SetWindowLongPtrW(list, GWLP_ID, kList);
    EXPECT_EQ(ListGetCount(dlg, kList), 1);
    // The list keeps its id and its string but is no longer a child of dlg. The wrapper finds no
    // control there and reports 0.
    SetParent(list, other);
    EXPECT_EQ(ListGetCount(dlg, kList), 0) << "the list left this dialog";
    // Takes the moved list box with it, as that is now a child of this dialog.
    DestroyWindow(other);
}

TEST_F(Controls, ButtonEditAndTrackbarWrappers) {
    ButtonSetCheck(dlg, kCheck, BST_CHECKED);
    EXPECT_EQ(ButtonGetCheck(dlg, kCheck), BST_CHECKED);
    ButtonSetCheck(dlg, kCheck, BST_UNCHECKED);
    EXPECT_EQ(ButtonGetCheck(dlg, kCheck), BST_UNCHECKED);

    EditLimitText(dlg, kEdit, 4);
    SetDlgItemTextW(dlg, kEdit, L"");
    // EM_REPLACESEL is used because the limit does not apply to text set with SetDlgItemTextW, so
    // setting the digits that way would prove nothing.
    SendMessageW(Ctl(kEdit), EM_REPLACESEL, FALSE, (LPARAM)L"123456");
    WCHAR buf[16] = {0};
    GetDlgItemTextW(dlg, kEdit, buf, 16);
    EXPECT_STREQ(buf, L"1234") << "EM_LIMITTEXT cuts typed text";

    // Minimum first for the trackbar.
    TrackSetRange(dlg, kTrack, -9, 9);
    EXPECT_EQ(SendMessageW(Ctl(kTrack), TBM_GETRANGEMIN, 0, 0), -9);
    EXPECT_EQ(SendMessageW(Ctl(kTrack), TBM_GETRANGEMAX, 0, 0), 9);
    TrackSetPos(dlg, kTrack, -4);
    // The position comes back signed, unlike the up-down wrapper's, which gives an unsigned word.
    EXPECT_EQ(TrackGetPos(dlg, kTrack), -4);
    TrackSetPageSize(dlg, kTrack, 3);
    EXPECT_EQ(SendMessageW(Ctl(kTrack), TBM_GETPAGESIZE, 0, 0), 3);
    TrackSetLineSize(dlg, kTrack, 2);
    EXPECT_EQ(SendMessageW(Ctl(kTrack), TBM_GETLINESIZE, 0, 0), 2);
}

TEST_F(Controls, UpDownRangeOrdersAndPositions) {
    UpDownSetBuddy(dlg, kUpDown, kEdit);
    EXPECT_EQ((HWND)SendMessageW(Ctl(kUpDown), UDM_GETBUDDY, 0, 0), Ctl(kEdit));

    // Upper bound first for the 16-bit range, maximum first for the 32-bit one.
    UpDownSetRange(dlg, kUpDown, 300, 10);
    LRESULT r = SendMessageW(Ctl(kUpDown), UDM_GETRANGE, 0, 0);
    EXPECT_EQ((short)LOWORD(r), 300) << "upper in the low word";
    EXPECT_EQ((short)HIWORD(r), 10) << "lower in the high word";
    // The 32-bit message itself takes the lower bound first, so the wrapper has to swap its
    // arguments. 100000 would not fit the 16-bit range.
    UpDownSetRange32(dlg, kUpDown, 100000, -5);
    int lo = 0, hi = 0;
    SendMessageW(Ctl(kUpDown), UDM_GETRANGE32, (WPARAM)&lo, (LPARAM)&hi);
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 100000);

    // The range must cover the positions used next, since the control moves a position outside it
    // to the nearest bound.
    UpDownSetRange32(dlg, kUpDown, 1000, -1000);
    UpDownSetPos(dlg, kUpDown, 12);
    EXPECT_EQ(UpDownSetPos(dlg, kUpDown, -7), 12) << "previous position";
    // -7 comes back as 65529, so a caller with negative values has to cast the result to short.
    EXPECT_EQ(UpDownGetPos(dlg, kUpDown), (WORD)-7) << "unsigned low word";
    UpDownSetPos32(dlg, kUpDown, 999);
    EXPECT_EQ(UpDownGetPos(dlg, kUpDown), 999);

    // Buddy text that is not a number: the error flag is dropped.
    SetDlgItemTextW(dlg, kEdit, L"abc");
    LRESULT raw = SendMessageW(Ctl(kUpDown), UDM_GETPOS, 0, 0);
    EXPECT_NE(HIWORD(raw), 0) << "the control reports an error";
    // The caller gets the low word alone and cannot tell from it that the text was invalid.
    EXPECT_EQ(UpDownGetPos(dlg, kUpDown), LOWORD(raw));
}

// Records the up-down messages that reach the control.
WNDPROC g_UpDownProc;
// The log and the saved window procedure are globals because a window procedure has no other way
// to reach the test's data.
std::vector<UINT> g_UpDownMsgs;
LRESULT CALLBACK RecordUpDown(HWND h, UINT m, WPARAM w, LPARAM l) {
    // The control's own messages start above WM_USER, so painting and other system messages stay
    // out of the log. Every message is still passed on.
    if (m >= WM_USER) g_UpDownMsgs.push_back(m);
    return CallWindowProcW(g_UpDownProc, h, m, w, l);
}

TEST_F(Controls, UpDownSetBaseOnlyWhenTheBaseDiffers) {
    g_UpDownMsgs.clear();
    g_UpDownProc = (WNDPROC)SetWindowLongPtrW(Ctl(kUpDown), GWLP_WNDPROC, (LONG_PTR)RecordUpDown);
    // An up-down control starts with base 10, so the wrapper asks once and sends nothing more.
    UpDownSetBase(dlg, kUpDown, 10);   // already 10
    EXPECT_EQ(g_UpDownMsgs, std::vector<UINT>({UDM_GETBASE}));
    g_UpDownMsgs.clear();
    UpDownSetBase(dlg, kUpDown, 16);
    EXPECT_EQ(g_UpDownMsgs, std::vector<UINT>({UDM_GETBASE, UDM_SETBASE}));
    // Sent after the comparison, since this query is logged as well.
    EXPECT_EQ(SendMessageW(Ctl(kUpDown), UDM_GETBASE, 0, 0), 16);
    // The original procedure is back before the dialog is destroyed.
    SetWindowLongPtrW(Ctl(kUpDown), GWLP_WNDPROC, (LONG_PTR)g_UpDownProc);
}

TEST_F(Controls, HiddenControlsStayDisabledAndHidden) {
    // IsWindowVisible is false for every child of a hidden dialog, so the checks below read the
    // WS_VISIBLE style bit. The helpers must not confuse the two either.
    ASSERT_FALSE(IsWindowVisible(dlg)) << "dialog not yet shown";
    // Hiding also disables, which keeps the hidden control out of reach of the keyboard.
    ShowDlgItem(dlg, kCheck, FALSE);
    EXPECT_FALSE(GetWindowLongW(Ctl(kCheck), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(IsWindowEnabled(Ctl(kCheck)));
    // Enabling a hidden control has no effect at all: it takes ShowDlgItem to bring it back.
    EnableDlgItem(dlg, kCheck, TRUE);
    EXPECT_FALSE(GetWindowLongW(Ctl(kCheck), GWL_STYLE) & WS_VISIBLE) << "enabling does not show";
    EXPECT_FALSE(IsWindowEnabled(Ctl(kCheck)));

    // A visible control of a dialog not yet shown is enabled.
    EnableDlgItem(dlg, kEdit, FALSE);
    EXPECT_FALSE(IsWindowEnabled(Ctl(kEdit)));
    EXPECT_TRUE(GetWindowLongW(Ctl(kEdit), GWL_STYLE) & WS_VISIBLE) << "disabling keeps visibility";
    EnableDlgItem(dlg, kEdit, TRUE);
    EXPECT_TRUE(IsWindowEnabled(Ctl(kEdit)));

    // Showing enables as well, so a control that should appear disabled has to be disabled after
    // this call and not before it.
    ShowDlgItem(dlg, kCheck, TRUE);
    EXPECT_TRUE(IsWindowEnabled(Ctl(kCheck)));
    EXPECT_TRUE(GetWindowLongW(Ctl(kCheck), GWL_STYLE) & WS_VISIBLE);

    // Absent controls and NULL handles are ignored.
    ShowDlgItem(dlg, 999, TRUE);
    EnableDlgItem(dlg, 999, TRUE);
    ShowWnd(NULL, TRUE);
    EnableWnd(NULL, TRUE);
    EXPECT_FALSE(IsDlgItemPresent(dlg, 999));
    EXPECT_TRUE(IsDlgItemPresent(dlg, kEdit));
}

TEST_F(Controls, FocusRectanglesKeysAndBitmapSize) {
    ShowWindow(dlg, SW_SHOW);
    SetFocus(Ctl(kEdit));
    DlgEnsureFocusCtrl(dlg, kEdit2);
    EXPECT_EQ(GetFocus(), Ctl(kEdit2));
    // A second call on the control that already has the focus must leave it there.
    DlgEnsureFocusCtrl(dlg, kEdit2);
    EXPECT_EQ(GetFocus(), Ctl(kEdit2));

    // The preset values show whether the helper wrote to the rectangle.
    RECT rcWnd, rc = {1, 2, 3, 4};
    GetDlgItemRectInDlg(dlg, 999, &rc);
    EXPECT_EQ(rc.left, 1) << "untouched for an absent control";
    GetDlgItemRectInDlg(dlg, kEdit, &rc);
    GetWindowRect(Ctl(kEdit), &rcWnd);
    // GetWindowRect gives screen coordinates. A RECT is two POINTs, hence the count of 2 to
    // convert both corners.
    MapWindowPoints(NULL, dlg, (POINT*)&rcWnd, 2);
    EXPECT_EQ(rc.left, rcWnd.left);
    EXPECT_EQ(rc.bottom, rcWnd.bottom);

    BYTE keys[256] = {0};
    // In a keyboard state array the high bit, 0x80, means that the key is down.
    keys[VK_RETURN] = 0x80;
    SetKeyboardState(keys);
    // The result is exactly 1 and not the raw high bit.
    EXPECT_EQ(IsEnterKeyDown(), 1);
    keys[VK_RETURN] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(IsEnterKeyDown(), 0);

    HBITMAP bmp = CreateBitmap(17, 9, 1, 1, NULL);
    // The odd, unequal sides would show a swap of width and height.
    SIZE s = GetBitmapSize(bmp);
    EXPECT_EQ(s.cx, 17);
    EXPECT_EQ(s.cy, 9);
    DeleteObject(bmp);
    // A null bitmap gives a size of 0 by 0, so the caller need not test first.
    s = GetBitmapSize(NULL);
    EXPECT_EQ(s.cx, 0);
    EXPECT_EQ(s.cy, 0);
}

// Owner-drawn items into a memory DC.
struct ItemCanvas {
    HDC dc;
    HBITMAP bmp;
    HGDIOBJ old;
    DRAWITEMSTRUCT dis = {};
    // The item is 140 by 20 inside a 200 by 40 bitmap. The margin of at least 10 pixels on each
    // side lets a test see drawing that leaves the item.
    ItemCanvas(UINT type, UINT state, int brush = BLACK_BRUSH) {
        HDC screen = GetDC(NULL);
        dc = CreateCompatibleDC(screen);
        // Made from the screen DC, because a new memory DC holds a monochrome bitmap and anything
        // compatible with it would lose the colours.
        bmp = CreateCompatibleBitmap(screen, 200, 40);
        ReleaseDC(NULL, screen);
        old = SelectObject(dc, bmp);
        RECT all = {0, 0, 200, 40};
        FillRect(dc, &all, (HBRUSH)GetStockObject(brush));
        dis.CtlType = type;
        dis.itemState = state;
        dis.hDC = dc;
        SetRect(&dis.rcItem, 10, 10, 150, 30);
    }
    ~ItemCanvas() {
        // The bitmap has to be out of the DC before it is deleted, since a selected bitmap cannot
        // be deleted.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    COLORREF At(int x, int y) { return GetPixel(dc, x, y); }
    // Leftmost column in the item that holds something other than colour c.
    int FirstColumnNot(COLORREF c) {
        // Goes column by column from the left, so the first hit is the left edge of whatever was
        // drawn; -1 means that nothing was.
        for (int x = dis.rcItem.left; x < dis.rcItem.right; x++)
            for (int y = dis.rcItem.top; y < dis.rcItem.bottom; y++)
                if (At(x, y) != c) return x;
        return -1;
    }
};

// The disabled state changes the colour for a combo box, selected or not, while a list box ignores
// it. That is why both control types appear with the same states.
TEST(OwnerDraw, BackgroundColourByStateAndControl) {
    struct Case {
        UINT type, state;
        int color;
    } cases[] = {
        {ODT_COMBOBOX, ODS_SELECTED, COLOR_HIGHLIGHT},
        {ODT_COMBOBOX, ODS_SELECTED | ODS_DISABLED, COLOR_INACTIVECAPTION},
        {ODT_LISTBOX, ODS_SELECTED | ODS_DISABLED, COLOR_HIGHLIGHT},
        {ODT_COMBOBOX, 0, COLOR_WINDOW},
        {ODT_COMBOBOX, ODS_DISABLED, COLOR_BTNFACE},
        {ODT_LISTBOX, ODS_DISABLED, COLOR_WINDOW},
    };
    for (const Case& c : cases) {
        ItemCanvas cv(c.type, c.state);
        // Growing by 2 moves the corner from (10, 10) to (8, 8), so that pixel must be filled and
        // (7, 7) must keep the black it started with.
        FillItemBackground(&cv.dis, 2);
        // The screen may not show each system colour exactly, so the expected value goes through
        // the same rounding.
        COLORREF want = GetNearestColor(cv.dc, GetSysColor(c.color));
        EXPECT_EQ(cv.At(8, 8), want) << "type " << c.type << " state " << c.state << " grown by 2";
        EXPECT_EQ(cv.At(7, 7), RGB(0, 0, 0)) << "not beyond the inflation";
    }
}

TEST(OwnerDraw, TextWithoutIconStartsAtTheEditFieldsLeftEdge) {
    // Window text on white.
    int xEdit, xList;
    {
        ItemCanvas cv(ODT_COMBOBOX, ODS_COMBOBOXEDIT, WHITE_BRUSH);
        // Icon 0 means no icon, which leaves the text alone to set the left edge.
        DrawItemIconText(&cv.dis, 0, L"WWW");
        xEdit = cv.FirstColumnNot(RGB(255, 255, 255));
    }
    {
        ItemCanvas cv(ODT_COMBOBOX, 0, WHITE_BRUSH);
        DrawItemIconText(&cv.dis, 0, L"WWW");
        xList = cv.FirstColumnNot(RGB(255, 255, 255));
    }
    // Also catches the -1 of an item with nothing drawn, which would pass the upper bound below.
    ASSERT_GE(xEdit, 10);
    EXPECT_LT(xEdit, 14) << "edit field: at the left edge";
    // The item starts at 10, so an indent of 20 puts the text at 30 or just after. The 4 pixels of
    // slack cover the space before the first glyph.
    EXPECT_GE(xList, 30) << "drop-down list: indented by 20";
    EXPECT_LT(xList, 34);
    ItemCanvas cv(ODT_COMBOBOX, 0);
    EXPECT_EQ(DrawItemIconTextEx(&cv.dis, 0, NULL), 1) << "no text";
}

TEST(OwnerDraw, ItemIconIsDrawnAtTheItemCorner) {
    ItemCanvas cv(ODT_LISTBOX, 0);
    // IDI_WARNING is a predefined system icon, so the test needs no resource of its own.
    EXPECT_NE(DrawItemIconTextEx(&cv.dis, (int)(ULONG_PTR)IDI_WARNING, L"x"), 0);
    EXPECT_NE(cv.FirstColumnNot(RGB(0, 0, 0)), -1);
    // The indented text would begin at about 30, so anything further left must come from the icon.
    EXPECT_LT(cv.FirstColumnNot(RGB(0, 0, 0)), 30) << "the icon comes before the text";
}

// The image library holds no bitmaps yet: the image library handle is pointed
// at comctl32, whose toolbar bitmap 120 stands in. Only the raster operations
// are checked.
TEST(OwnerDraw, BitmapWithoutMaskIsDrawnWithSrcAndAlone) {
    HINSTANCE old = GetImgResInst();
    HMODULE cc = GetModuleHandleW(L"comctl32.dll");
    ASSERT_TRUE(cc != NULL);
    HBITMAP probe = LoadBitmapW(cc, MAKEINTRESOURCEW(120));
    // The image handle has not been changed yet, so skipping here leaves nothing to restore.
    if (!probe) GTEST_SKIP() << "no toolbar bitmap in this comctl32";
    DeleteObject(probe);
    SetImgResInst(cc);
    {
        // On black, SRCAND leaves black; a SRCINVERT pass would show the image.
        ItemCanvas cv(ODT_LISTBOX, 0);
        // 55555 is the mask's id and names no bitmap in that library, which leads to the path
        // without a mask. Black AND any colour is black, so each pixel must stay as it was.
        DrawItemBitmapText(&cv.dis, 120, 55555, 0, NULL, 16, 16);
        for (int x = 10; x < 40; x++)
            for (int y = 10; y < 30; y++)
                ASSERT_EQ(cv.At(x, y), RGB(0, 0, 0)) << "SRCAND on black at " << x << "," << y;
    }
    {
        // On white, SRCAND shows the picture.
        ItemCanvas cv(ODT_LISTBOX, 0, WHITE_BRUSH);
        // White AND a colour gives that colour, so here the same drawing must become visible.
        DrawItemBitmapText(&cv.dis, 120, 55555, 0, NULL, 16, 16);
        EXPECT_NE(cv.FirstColumnNot(RGB(255, 255, 255)), -1) << "the image was drawn";
        // White and black are a new DC's own defaults, so drawing must leave the text and
        // background colours as it found them.
        COLORREF bk = GetBkColor(cv.dc), tx = GetTextColor(cv.dc);
        EXPECT_EQ(bk, RGB(255, 255, 255));
        EXPECT_EQ(tx, RGB(0, 0, 0));
    }
    // The handle is global, so later tests would otherwise look for their images in the wrong
    // library.
    SetImgResInst(old);
}

}  // namespace
