// The watermark edit dialog on a document sheet's page context: every
// field edited and kept in the sheet's lists and the devmode at OK, adding,
// reordering and deleting, the checks of titles and numbers, public and
// private watermarks with the sheet's sharing choice, Cancel, damaged
// lists, and the preview and list pictures drawn with the id-coded image
// library.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/inplacelists.h"
#include "exports/startup.h"
#include "framework/framework.h"
#include "lists/sheetlists.h"
#include "pages/watermark/watermarkdlg.h"
#include "pages/watermark/wodialogs.h"
#include "resources/images/idcolour.h"
#include "resources/templates/ctlids.h"
#include "settings/presetlists.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/rig.h"
#include "tests/support/sheetrig.h"
#include "tests/support/testprinter.h"

using namespace layoutdlgs_test;

namespace {

// Shared by the tests of the fixture and also used to install the administrator's test printer, so
// it lives until the suite ends.
rig::StagedFolder* s_folder;
HMODULE s_staged;

// Starts from the new-watermark template, so the fields a test does not name hold the values a new
// watermark has. A key such as WM_001 marks a built-in watermark; without one it is the user's
// own.
WMINFO Wm(const wchar_t* title, const wchar_t* text, const char* key = "") {
    WMINFO w = g_NewWMarkTemplate;
    lstrcpyA(w.szKey, key);
    // lstrcpynW cuts a long title or text to the field and still ends it with a terminator.
    lstrcpynW(w.szWmkTitle, title, WM_TITLE_LEN);
    lstrcpynW(w.szWmkStr, text, WM_STR_LEN);
    lstrcpyW(w.szFontName, L"DejaVu Sans");
    return w;
}

// The sheet's three lists, at the sizes the sheet keeps them.
struct Lists {
    // Points into the sheet's page context, which owns the structure. Only the three arrays hung
    // into it belong to this helper.
    PRESETCTXLISTS* L;
    explicit Lists(DocSheet& s) : L(GetCtxPresetLists(&s.ctx)) {
        // The arrays have their full capacity and are zeroed, while the counts start at 0. Tests
        // can thus append in place, and the entries behind the count have known bytes to compare.
        L->pPublicWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PUBLIC_WMARKS * sizeof(WMINFO));
        L->pPrivateWMarks = (WMINFO*)LocalAlloc(LPTR, SHEET_PRIVATE_WMARKS * sizeof(WMINFO));
        L->pWMarkOrder = (WMORDER*)LocalAlloc(LPTR, SHEET_WMARK_ORDER * sizeof(WMORDER));
        L->nPublicWMarks = L->nPrivateWMarks = L->nWMarkOrder = 0;
    }
    // The sheet outlives this helper, and in the table tests it gets a new one for every case.
    // Clearing the pointers and counts keeps it from holding freed arrays in between.
    ~Lists() {
        LocalFree(L->pPublicWMarks);
        LocalFree(L->pPrivateWMarks);
        LocalFree(L->pWMarkOrder);
        L->pPublicWMarks = L->pPrivateWMarks = NULL;
        L->pWMarkOrder = NULL;
        L->nPublicWMarks = L->nPrivateWMarks = L->nWMarkOrder = 0;
    }
    // Appends a record to its list and an entry to the common order. There is no check against the
    // capacity; the caller stays within it.
    void Add(bool pub, const WMINFO& w) {
        (pub ? L->pPublicWMarks[L->nPublicWMarks++] : L->pPrivateWMarks[L->nPrivateWMarks++]) = w;
        L->pWMarkOrder[L->nWMarkOrder].bPublic = pub;
        // The order entry refers to its record by title and public flag. The whole array is
        // copied, not a string, so a title without a terminator arrives unchanged for the
        // damaged-list test.
        memcpy(L->pWMarkOrder[L->nWMarkOrder].szName, w.szWmkTitle, sizeof(w.szWmkTitle));
        L->nWMarkOrder++;
    }
    // Gives the order as one string, + for public and - for private. The standard lists read
    // "+CONFIDENTIAL -Mine +DRAFT ", with a space after the last title too.
    std::wstring Order() const {
        std::wstring out;
        for (DWORD i = 0; i < L->nWMarkOrder; i++)
            out += std::wstring(L->pWMarkOrder[i].bPublic ? L"+" : L"-") + L->pWMarkOrder[i].szName + L" ";
        return out;
    }
};

// Message boxes answered with one button, their texts kept.
struct Answer {
    // The seam is a plain function, so it finds its object through this pointer. Only one Answer
    // can be active at a time.
    static Answer* s_p;
    int button;
    std::vector<std::wstring> texts;
    // The pointer is set before the seam is installed, and the destructor goes the other way
    // round, so the seam never runs without an object.
    explicit Answer(int b) : button(b) { s_p = this; SetMessageBoxSeam(Seam, NULL); }
    ~Answer() { SetMessageBoxSeam(NULL, NULL); s_p = NULL; }
    static int Seam(void*, HWND, const WCHAR* t, const WCHAR*, UINT) {
        // A box without a text is kept as an empty string, so the number of texts is also the
        // number of boxes shown.
        s_p->texts.push_back(t ? t : L"");
        return s_p->button;
    }
};
Answer* Answer::s_p;

// Fits the dialog's entry point to the form RunDialog takes, with the page context passed through
// the LPARAM.
INT_PTR Launch(HWND parent, LPARAM lp) { return Popup_WatermarkDlg(parent, (PAGECTX*)lp); }

// A user's choice of a list item: the selection, then the list's notice.
void Select(HWND dlg, int index) {
    HWND h = GetDlgItem(dlg, IDC_WMD_LIST);
    // LB_SETCURSEL does not notify the parent. Without the message sent after it, the dialog would
    // not learn of the change and would neither check nor load an item.
    SendMessageW(h, LB_SETCURSEL, index, 0);
    SendMessageW(dlg, WM_COMMAND, MAKEWPARAM(IDC_WMD_LIST, LBN_SELCHANGE), (LPARAM)h);
    Pump();
}

int Sel(HWND dlg) { return (int)SendDlgItemMessageW(dlg, IDC_WMD_LIST, LB_GETCURSEL, 0, 0); }
int Count(HWND dlg) { return (int)SendDlgItemMessageW(dlg, IDC_WMD_LIST, LB_GETCOUNT, 0, 0); }

// Finds a row by its item data, as the colour rows are kept, and gives -1 when no row has it.
int ComboIndexOfData(HWND dlg, int id, DWORD_PTR data) {
    int n = (int)SendDlgItemMessageW(dlg, id, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++)
        if ((DWORD_PTR)SendDlgItemMessageW(dlg, id, CB_GETITEMDATA, i, 0) == data) return i;
    return -1;
}
// Finds a row by the value ComboValues reports for it, so a test does not depend on the order of
// the rows. -1 means the value is not offered.
int RowIndex(HWND dlg, int id, DWORD value) {
    std::vector<DWORD> v = ComboValues(dlg, id);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == value) return (int)i;
    return -1;
}

// A top-down 32-bit picture to draw an owner-drawn item into.
struct Pic {
    int cx, cy;
    HDC hdc;
    HBITMAP hbm;
    HGDIOBJ old;
    DWORD* px = nullptr;
    Pic(int w, int h) : cx(w), cy(h) {
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        // A negative height puts the top row first in memory. With 32 bits a pixel there is no
        // padding between rows, so a pixel is found at y * cx + x.
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        hdc = CreateCompatibleDC(NULL);
        hbm = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, (void**)&px, NULL, 0);
        old = SelectObject(hdc, hbm);
        // The white ground gives every pixel a known value before the item is drawn.
        PatBlt(hdc, 0, 0, w, h, WHITENESS);
    }
    // The bitmap must be out of the device context before it can be deleted, so the old one is
    // selected back first.
    ~Pic() { SelectObject(hdc, old); DeleteObject(hbm); DeleteDC(hdc); }
    COLORREF At(int x, int y) const {
        // The bitmap stores a pixel as 0x00RRGGBB, a COLORREF holds red in the lowest byte. Pure
        // red is 0x00FF0000 in memory and 0x000000FF as the result.
        DWORD v = px[y * cx + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Pixels of a colour and the left edge of their bounding box.
    int Count(COLORREF c, int* pLeft = nullptr) const {
        // The left edge starts at the width, one past the last column. That is what a caller gets
        // when the colour does not occur.
        int n = 0, left = cx;
        for (int y = 0; y < cy; y++)
            for (int x = 0; x < cx; x++)
                if (At(x, y) == c) { n++; if (x < left) left = x; }
        if (pLeft) *pLeft = left;
        return n;
    }
};

// The list item as the dialog draws it, into a picture.
void DrawListItem(HWND dlg, int index, Pic& pic) {
    HWND list = GetDlgItem(dlg, IDC_WMD_LIST);
    DRAWITEMSTRUCT d = {};
    d.CtlType = ODT_LISTBOX;
    d.CtlID = IDC_WMD_LIST;
    d.itemID = index;
    d.itemAction = ODA_DRAWENTIRE;
    d.hwndItem = list;
    d.hDC = pic.hdc;
    SetRect(&d.rcItem, 0, 0, pic.cx, pic.cy);
    // The request has to carry the item's own data, as the list box's would.
    d.itemData = (ULONG_PTR)SendMessageW(list, LB_GETITEMDATA, index, 0);
    SendMessageW(dlg, WM_DRAWITEM, IDC_WMD_LIST, (LPARAM)&d);
}

// The preview control's pixels as it shows them now.
void CapturePreview(HWND dlg, Pic& pic) {
    HWND ctl = GetDlgItem(dlg, IDC_WMD_PREVIEW);
    // An edit only invalidates the control. Painting it now makes the copy show the state after
    // the edit and not the pixels from before.
    UpdateWindow(ctl);
    HDC hdc = GetDC(ctl);
    BitBlt(pic.hdc, 0, 0, pic.cx, pic.cy, hdc, 0, 0, SRCCOPY);
    ReleaseDC(ctl, hdc);
}

struct WatermarkDlg : ::testing::Test {
    // Runs once for the suite: the library is loaded from the staged folder, the default devmode
    // is set up for the tests to copy, and the module is attached.
    static void SetUpTestSuite() {
        s_folder = new rig::StagedFolder(rig::kAllOurs | rig::kImagesIds);
        s_staged = LoadLibraryW(s_folder->Path(L"WUDX4QEU.DLL").c_str());
        ResetDefaultOEMDev();
        LibraryAttach(s_staged);
    }
    // The reverse of the setup: detach while the module is still loaded, then unload it, and only
    // then remove the folder its file came from.
    static void TearDownTestSuite() {
        LibraryDetach();
        if (s_staged) FreeLibrary(s_staged);
        delete s_folder;
    }
    DocSheet s;
    // Two public watermarks (a built-in one first) and a private one.
    void Standard(Lists& l) {
        // The sheet is used again for each case of a table, so its devmode goes back to the
        // default before anything is set.
        s.Dev() = g_DefaultOEMDev;
        l.Add(true, Wm(L"CONFIDENTIAL", L"Confidential", "WM_001"));
        l.Add(false, Wm(L"Mine", L"My text"));
        l.Add(true, Wm(L"DRAFT", L"Draft"));
        // The devmode's record and position both name Mine, item 1 of the order. The dialog opens
        // on it, and the tests count on that when they edit without selecting first.
        s.Dev().WmkInfo = l.L->pPrivateWMarks[0];
        s.Dev().wWmkListPos = 1;
        s.Dev().bWmk = 1;
    }
};

// Each edit of the private watermark, OK, then its record in the sheet's
// private list and in the devmode.
TEST_F(WatermarkDlg, EveryFieldEditIsKeptInTheListAndTheDevmodeAtOk) {
    // The edit works on the open dialog. The check is a function, so it can be applied to the
    // list's record and to the devmode's alike.
    struct Case {
        const char* name;
        std::function<void(HWND)> edit;
        std::function<bool(const WMINFO&)> kept;
    };
    const Case kCases[] = {
        {"title", [](HWND d) { Type(d, IDC_WMD_TITLE_EDIT, L"Ours"); },
         [](const WMINFO& w) { return !lstrcmpW(w.szWmkTitle, L"Ours"); }},
        {"text", [](HWND d) { Type(d, IDC_WMD_TEXT_EDIT, L"Hello"); },
         [](const WMINFO& w) { return !lstrcmpW(w.szWmkStr, L"Hello"); }},
        {"font", [](HWND d) { Choose(d, IDC_WMD_FONT_COMBO, (int)SendDlgItemMessageW(d, IDC_WMD_FONT_COMBO,
                                   CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"DejaVu Serif")); },
         [](const WMINFO& w) { return !lstrcmpW(w.szFontName, L"DejaVu Serif"); }},
        {"size", [](HWND d) { Type(d, IDC_WMD_SIZE_EDIT, L"120"); }, [](const WMINFO& w) { return w.wSize == 120; }},
        {"style", [](HWND d) { Choose(d, IDC_WMD_STYLE_COMBO, RowIndex(d, IDC_WMD_STYLE_COMBO, WM_Style_BI)); },
         [](const WMINFO& w) { return w.nStyle == WM_Style_BI; }},
        {"angle typed as 12a", [](HWND d) { Type(d, IDC_WMD_ANGLE_EDIT, L"12a"); },
         [](const WMINFO& w) { return w.nAngle == 12; }},
        {"negative angle", [](HWND d) { Type(d, IDC_WMD_ANGLE_EDIT, L"-180"); },
         [](const WMINFO& w) { return w.nAngle == -180; }},
        {"x", [](HWND d) { Type(d, IDC_WMD_X_EDIT, L"30"); }, [](const WMINFO& w) { return w.ptWmkPos.x == 30; }},
        {"y by its slider", [](HWND d) {
             HWND t = GetDlgItem(d, IDC_WMD_TRACK_Y);
             // TBM_SETPOS moves the thumb but sends no scroll message, so the message a user's
             // drag would cause is sent by hand. The slider grows downward while y grows upward:
             // position 40 is kept as -40.
             SendMessageW(t, TBM_SETPOS, TRUE, 40);
             SendMessageW(d, WM_VSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 40), (LPARAM)t);
         }, [](const WMINFO& w) { return w.ptWmkPos.y == -40; }},
        {"centre", [](HWND d) { Type(d, IDC_WMD_X_EDIT, L"30"); Type(d, IDC_WMD_Y_EDIT, L"-7");
                                // Both coordinates were moved away from 0 first, so the zeros
                                // checked below can only come from the button.
                                Click(d, IDC_WMD_CENTER); },
         [](const WMINFO& w) { return w.ptWmkPos.x == 0 && w.ptWmkPos.y == 0; }},
        {"frame", [](HWND d) { Choose(d, IDC_WMD_BOX_COMBO, RowIndex(d, IDC_WMD_BOX_COMBO, WM_Circle)); },
         [](const WMINFO& w) { return w.wFrame == WM_Circle; }},
        {"colour", [](HWND d) { Choose(d, IDC_WMD_COLOR_COMBO, ComboIndexOfData(d, IDC_WMD_COLOR_COMBO, 0x00FF00)); },
         [](const WMINFO& w) { return w.crColor == 0x00FF00; }},
        {"switches", [](HWND d) { Click(d, IDC_WMD_TRANSPARENT); Click(d, IDC_WMD_FIRSTPAGE);
                                  // Each click toggles its switch, so the expected 1 relies on the
                                  // template having all three off.
                                  Click(d, IDC_WMD_REPEAT); },
         [](const WMINFO& w) { return w.bBkGrnd == 1 && w.bFstPg == 1 && w.bMultiStamp == 1; }},
    };
    // Every case starts from fresh lists and a reset devmode, so no edit carries over into the
    // next.
    for (const Case& c : kCases) {
        Lists l(s);
        Standard(l);
        Answer boxes(IDOK);
        INT_PTR r = RunDialog(Launch, s, [&](HWND d) {
            c.edit(d);
            Click(d, IDOK);
        });
        EXPECT_EQ(r, IDOK) << c.name;
        // A valid edit asks nothing, so any recorded message is reported as a failure together
        // with its text.
        for (auto& t : boxes.texts) ADD_FAILURE() << c.name << ": " << t;
        ASSERT_EQ(l.L->nPrivateWMarks, 1u) << c.name;
        EXPECT_TRUE(c.kept(l.L->pPrivateWMarks[0])) << c.name << ": the sheet's private list";
        EXPECT_TRUE(c.kept(s.Dev().WmkInfo)) << c.name << ": the devmode's watermark";
        EXPECT_EQ(s.Dev().wWmkListPos, 1) << c.name;
        EXPECT_EQ(l.L->nPublicWMarks, 2u) << c.name;
    }
}

// The custom colour row opens the colour dialog: a pick is kept with its
// mark byte, a cancelled one leaves the colour as it was.
TEST_F(WatermarkDlg, TheCustomColourRowKeepsAPickedColourAndACancelChangesNothing) {
    // These are static because a lambda that captures nothing can still reach them, and only such
    // a lambda converts to the plain function pointer passed here.
    static COLORREF s_pick;
    static int s_calls;
    SetWMarkColorDialogSeam([](CHOOSECOLORW* p) {
        s_calls++;
        // A pick of 0 plays the cancelled dialog, where FALSE is returned and the result is left
        // alone. Black can therefore not be used as a picked colour in this test.
        if (!s_pick) return FALSE;
        p->rgbResult = s_pick;
        return TRUE;
    });
    for (COLORREF pick : {RGB(1, 2, 3), (COLORREF)0}) {
        Lists l(s);
        Standard(l);
        Answer boxes(IDOK);
        s_pick = pick;
        s_calls = 0;
        RunDialog(Launch, s, [&](HWND d) {
            // The row that opens the colour dialog has 0xFFFFFFFF as its item data.
            int custom = ComboIndexOfData(d, IDC_WMD_COLOR_COMBO, 0xFFFFFFFF);
            ASSERT_GE(custom, 0);
            Choose(d, IDC_WMD_COLOR_COMBO, custom);
            // RGB(1, 2, 3) is 0x00030201 and gets the top byte 0xFF. After a cancel the selection
            // has to go back to the row of the old colour, 0x0000FF, and not stay on the custom
            // row.
            EXPECT_EQ(ComboIndexOfData(d, IDC_WMD_COLOR_COMBO, pick ? 0xFF030201 : 0x0000FF),
                      (int)SendDlgItemMessageW(d, IDC_WMD_COLOR_COMBO, CB_GETCURSEL, 0, 0));
            Click(d, IDOK);
        });
        EXPECT_EQ(s_calls, 1);
        EXPECT_EQ(l.L->pPrivateWMarks[0].crColor, pick ? 0xFF030201u : 0x0000FFu) << pick;
    }
    // The seam is global and would otherwise serve the tests that follow.
    SetWMarkColorDialogSeam(NULL);
}

TEST_F(WatermarkDlg, AddReorderAndDeleteRebuildTheListsInTheDialogsOrder) {
    Lists l(s);
    Standard(l);
    Answer yes(IDYES);
    // The starting values are the opposite of what is expected, so a callback that never ran
    // cannot pass.
    bool upAtTop = true, downAtEnd = true;
    int afterDelete = -1;
    INT_PTR r = RunDialog(Launch, s, [&](HWND d) {
        Click(d, IDC_WMD_ADD);   // no printer: not an administrator, so private
        // The list holds items 0 to 2, so the new one is appended as item 3 and selected.
        EXPECT_EQ(Sel(d), 3);
        Type(d, IDC_WMD_TITLE_EDIT, L"New one");
        // Both fields are filled in because an item with an empty title or text cannot be left.
        Type(d, IDC_WMD_TEXT_EDIT, L"Fresh");
        downAtEnd = Enabled(d, IDC_WMD_DOWN);
        // The new item trades places with DRAFT, which is now item 3. Deleting that one leaves
        // CONFIDENTIAL, Mine and New one.
        Click(d, IDC_WMD_UP);
        EXPECT_EQ(Sel(d), 2);
        Select(d, 0);
        upAtTop = Enabled(d, IDC_WMD_UP);
        Click(d, IDC_WMD_UP);
        EXPECT_EQ(Sel(d), 0) << "the first item stays first";
        Select(d, 3);   // DRAFT, the last of four
        Click(d, IDC_WMD_DELETE);
        afterDelete = Sel(d);
        Click(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(upAtTop) << "Up is disabled on the first item";
    EXPECT_FALSE(downAtEnd) << "Down is disabled on the last item";
    EXPECT_EQ(afterDelete, 2) << "deleting the last item selects the new last one";
    // The one box is the question before deleting. Adding and moving ask nothing.
    ASSERT_EQ(yes.texts.size(), 1u);
    EXPECT_NE(yes.texts[0].find(L"\"DRAFT\""), std::wstring::npos) << yes.texts[0];
    EXPECT_EQ(l.Order(), L"+CONFIDENTIAL -Mine -New one ");
    ASSERT_EQ(l.L->nPrivateWMarks, 2u);
    EXPECT_STREQ(l.L->pPrivateWMarks[1].szWmkTitle, L"New one");
    EXPECT_STREQ(l.L->pPrivateWMarks[1].szWmkStr, L"Fresh");
    EXPECT_EQ(l.L->pPrivateWMarks[1].wSize, g_NewWMarkTemplate.wSize) << "a new watermark starts from the template";
    EXPECT_EQ(l.L->nPublicWMarks, 1u);
}

// Deleting every watermark and pressing OK empties the sheet's lists; it
// does not leave the deleted ones in place.
TEST_F(WatermarkDlg, OkWithAnEmptiedListEmptiesTheSheetsLists) {
    Lists l(s);
    l.Add(false, Wm(L"A", L"a"));
    l.Add(false, Wm(L"B", L"b"));
    s.Dev().WmkInfo = l.L->pPrivateWMarks[0];
    Answer yes(IDYES);
    bool editable = true, addable = false;
    INT_PTR r = RunDialog(Launch, s, [&](HWND d) {
        // Once the first is deleted the other one is selected, so a second click empties the list
        // without a new selection.
        Click(d, IDC_WMD_DELETE);
        Click(d, IDC_WMD_DELETE);
        // With no item left there is nothing to edit, but Add must stay available or the list
        // could not be filled again.
        editable = Enabled(d, IDC_WMD_TITLE_EDIT);
        addable = Enabled(d, IDC_WMD_ADD);
        Click(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_FALSE(editable);
    EXPECT_TRUE(addable);
    EXPECT_EQ(l.L->nPrivateWMarks, 0u);
    EXPECT_EQ(l.L->nWMarkOrder, 0u);
    EXPECT_STREQ(s.Dev().WmkInfo.szWmkTitle, L"") << "the devmode holds the new-watermark template";
    EXPECT_EQ(s.Dev().wWmkListPos, 0);
}

TEST_F(WatermarkDlg, CancelLeavesTheDevmodeAndTheListsByteForByte) {
    Lists l(s);
    Standard(l);
    Answer yes(IDYES);
    // A full copy of the devmode, taken after Standard has filled it in, to compare with after
    // Cancel.
    const OEMDEV before = s.Dev();
    // The copies cover the whole capacity, not just the used entries, so a write behind the count
    // is found as well.
    std::vector<BYTE> pub((BYTE*)l.L->pPublicWMarks, (BYTE*)(l.L->pPublicWMarks + SHEET_PUBLIC_WMARKS));
    std::vector<BYTE> order((BYTE*)l.L->pWMarkOrder, (BYTE*)(l.L->pWMarkOrder + SHEET_WMARK_ORDER));
    INT_PTR r = RunDialog(Launch, s, [&](HWND d) {
        // The edits touch text, switches, the number of items and the selection, so several ways
        // of changing the dialog's data are open when Cancel is pressed.
        Type(d, IDC_WMD_TEXT_EDIT, L"Changed");
        Click(d, IDC_WMD_REPEAT);
        Click(d, IDC_WMD_ADD);
        Type(d, IDC_WMD_TITLE_EDIT, L"Extra");
        Type(d, IDC_WMD_TEXT_EDIT, L"x");
        Select(d, 2);
        Click(d, IDC_WMD_DELETE);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0);
    EXPECT_EQ(memcmp(pub.data(), l.L->pPublicWMarks, pub.size()), 0);
    EXPECT_EQ(memcmp(order.data(), l.L->pWMarkOrder, order.size()), 0);
    EXPECT_EQ(l.L->nPublicWMarks, 2u);
    EXPECT_EQ(l.L->nPrivateWMarks, 1u);
    EXPECT_EQ(l.L->nWMarkOrder, 3u);
}

// Empty titles and texts, a title another item has and numbers out of
// range are refused with their messages; the selection and the dialog stay.
TEST_F(WatermarkDlg, RefusedTitlesTextsAndNumbersKeepTheSelectionAndTheDialog) {
    struct Case {
        const char* name;
        std::function<void(HWND)> edit;
        bool byOk;   // refused at OK, else when another item is selected
        const wchar_t* message;
    };
    // Leaving an item checks its title and text, so those cases are refused on a selection change.
    // The numbers are tried at OK, with angle 181 and y -101 just one step outside their ranges.
    const Case kCases[] = {
        {"empty title", [](HWND d) { Type(d, IDC_WMD_TITLE_EDIT, L""); }, false, L"Enter a title"},
        {"empty text", [](HWND d) { Type(d, IDC_WMD_TEXT_EDIT, L""); }, false, L"Enter the text"},
        {"title of another item", [](HWND d) { Type(d, IDC_WMD_TITLE_EDIT, L"DRAFT"); }, false, L"\"DRAFT\""},
        {"title of another item at OK", [](HWND d) { Type(d, IDC_WMD_TITLE_EDIT, L"DRAFT"); }, true, L"\"DRAFT\""},
        {"size 700 at OK", [](HWND d) { Type(d, IDC_WMD_SIZE_EDIT, L"700"); }, true, L"7 to 600"},
        {"angle 181 at OK", [](HWND d) { Type(d, IDC_WMD_ANGLE_EDIT, L"181"); }, true, L"-180 to 180"},
        {"y -101 at OK", [](HWND d) { Type(d, IDC_WMD_Y_EDIT, L"-101"); }, true, L"-100 to 100"},
    };
    for (const Case& c : kCases) {
        Lists l(s);
        Standard(l);
        Answer ok(IDOK);
        int sel = -1;
        INT_PTR r = RunDialog(Launch, s, [&](HWND d) {
            c.edit(d);
            if (c.byOk)
                Click(d, IDOK);
            else
                Select(d, 0);
            sel = Sel(d);
            // This closes the dialog only if the refused OK left it open. Had OK gone through, the
            // result would be IDOK.
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(r, IDCANCEL) << c.name << ": the dialog stayed open";
        EXPECT_EQ(sel, 1) << c.name;
        // An emptied text is also refused by its edit rule as it is typed.
        ASSERT_GE(ok.texts.size(), 1u) << c.name;
        // The last message is the one compared, since an emptied text brings up more than one.
        EXPECT_NE(ok.texts.back().find(c.message), std::wstring::npos) << c.name << ": " << ok.texts.back();
    }
}

// A non-administrator sees the public watermarks but cannot edit, delete
// or share them, and every new watermark of his is private.
TEST_F(WatermarkDlg, AUserWhoCannotAdministerEditsOnlyPrivateWatermarks) {
    Lists l(s);
    Standard(l);
    // The first flag is for a public item, the second for a private one. Sharing is disabled on
    // both, while Add and the transparency switch stay usable on both.
    struct { int id; bool onPublic, onPrivate; } kStates[] = {
        {IDC_WMD_TITLE_EDIT, false, true}, {IDC_WMD_FONT_COMBO, false, true}, {IDC_WMD_DELETE, false, true},
        {IDC_WMD_SHARING, false, false}, {IDC_WMD_ADD, true, true}, {IDC_WMD_TRANSPARENT, true, true},
    };
    RunDialog(Launch, s, [&](HWND d) {
        // DRAFT, the public one, comes first and Mine last. The order matters: the flag checked
        // after OK follows the item selected at the end.
        for (int item : {2, 1}) {
            Select(d, item);
            for (auto& k : kStates)
                EXPECT_EQ(Enabled(d, k.id), item == 2 ? k.onPublic : k.onPrivate) << k.id << " on item " << item;
            EXPECT_EQ(Checked(d, IDC_WMD_SHARING), item == 2);
        }
        Click(d, IDOK);
    });
    const PAGEDATA* pData = GetCtxPageData(&s.ctx);
    // Of the two bits in the mask, 0x40 stands for private and 0x20 for public, which the
    // administrator's test finds when it ends on a public item.
    EXPECT_EQ(pData->dwStateFlags & 0x60, 0x40u) << "the sheet remembers the private choice of the last item";
}

// A user who may not change the document's settings sees the watermarks
// but can only close the dialog.
TEST_F(WatermarkDlg, WithoutPermissionOnlyOkCancelAndHelpAreEnabled) {
    Lists l(s);
    Standard(l);
    s.NoPermission();
    std::vector<int> enabled;
    RunDialog(Launch, s, [&](HWND d) {
        // The children are walked in their z-order, so the ids have to be found in exactly the
        // order of the expected list.
        for (HWND h = GetWindow(d, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (IsWindowEnabled(h) && (GetDlgCtrlID(h) < IDC_WMD_STOP_ADD || GetDlgCtrlID(h) > IDC_WMD_STOP_SHARING))
                enabled.push_back(GetDlgCtrlID(h));   // the checker's icons keep their tips
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(enabled, (std::vector<int>{IDOK, IDCANCEL, IDC_HELPBUTTON}));
}

// Shared documents, as an administrator of a real printer: a private
// watermark made public, the built-in one kept public and restored by
// Default, the limits of 30 public and 20 private watermarks.
TEST_F(WatermarkDlg, AnAdministratorSharesWatermarksWithinTheListsLimits) {
    rig::TestPrinter printer(L"ZQ Watermark Dialog", *s_folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    // With a printer handle in the sheet the dialog can find out that the user may administer it.
    // The other tests of this fixture have no printer and count as ordinary users.
    s.uips.hPrinter = printer.hPrinter;
    Answer boxes(IDOK);
    {
        Lists l(s);
        Standard(l);
        bool keyedShareable = true, keyedDeletable = true;
        std::wstring restored;
        RunDialog(Launch, s, [&](HWND d) {
            // Nothing was selected yet, so the click falls on Mine, on which the dialog opens.
            Click(d, IDC_WMD_SHARING);   // Mine becomes public
            Select(d, 0);                // the built-in one
            keyedShareable = Enabled(d, IDC_WMD_SHARING);
            keyedDeletable = Enabled(d, IDC_WMD_DELETE);
            // Unlike sharing and deleting, editing is open for a built-in watermark. Text and size
            // are both changed, so Default has to restore more than the field it is compared by:
            // 33 goes back to 200.
            Type(d, IDC_WMD_TEXT_EDIT, L"Changed");
            Type(d, IDC_WMD_SIZE_EDIT, L"33");
            Click(d, IDC_DEFAULT);
            restored = Text(d, IDC_WMD_TEXT_EDIT);
            Click(d, IDOK);
        });
        EXPECT_FALSE(keyedShareable) << "a built-in watermark stays public";
        EXPECT_FALSE(keyedDeletable) << "a built-in watermark cannot be deleted";
        EXPECT_EQ(restored, L"Confidential") << "Default restores the built-in definition";
        // Mine moves from the private list to the public one but keeps its place between the other
        // two.
        EXPECT_EQ(l.Order(), L"+CONFIDENTIAL +Mine +DRAFT ");
        EXPECT_EQ(l.L->nPrivateWMarks, 0u);
        ASSERT_EQ(l.L->nPublicWMarks, 3u);
        EXPECT_EQ(l.L->pPublicWMarks[0].wSize, 200) << "the built-in size";
        EXPECT_EQ(GetCtxPageData(&s.ctx)->dwStateFlags & 0x60, 0x20u);
    }
    // A new watermark is public while there is room: 29 of 30 allows one more. With 30 public it
    // falls back to private, 19 of 20, and with both lists full Add is disabled.
    struct Case { DWORD pub, priv; bool addEnabled, newPublic; } kLimits[] = {
        {29, 20, true, true}, {30, 19, true, false}, {30, 20, false, false},
    };
    for (const Case& c : kLimits) {
        Lists l(s);
        s.Dev() = g_DefaultOEMDev;
        for (DWORD i = 0; i < c.pub + c.priv; i++) {
            // Every title is different, W0, W1 and so on, because OK refuses a title that another
            // item has.
            wchar_t t[16];
            wsprintfW(t, L"W%u", i);
            l.Add(i < c.pub, Wm(t, L"x"));
        }
        // W0 is public in each case, so the record and position 0 agree.
        s.Dev().WmkInfo = l.L->pPublicWMarks[0];
        s.Dev().wWmkListPos = 0;
        bool add = false;
        RunDialog(Launch, s, [&](HWND d) {
            add = Enabled(d, IDC_WMD_ADD);
            if (add) {
                Click(d, IDC_WMD_ADD);
                Type(d, IDC_WMD_TITLE_EDIT, L"New");
                Type(d, IDC_WMD_TEXT_EDIT, L"n");
            }
            Click(d, IDOK);
        });
        EXPECT_EQ(add, c.addEnabled) << c.pub << "/" << c.priv;
        if (c.addEnabled) {
            // Just one of the two counts may grow by one, and the other has to stay as it was.
            EXPECT_EQ(l.L->nPublicWMarks, c.pub + (c.newPublic ? 1 : 0)) << c.pub << "/" << c.priv;
            EXPECT_EQ(l.L->nPrivateWMarks, c.priv + (c.newPublic ? 0 : 1)) << c.pub << "/" << c.priv;
        }
    }
}

// Damaged lists: an order count past the array, titles and texts without
// terminators, a position past the list.
TEST_F(WatermarkDlg, DamagedListsAreReadOnlyAsFarAsTheyGo) {
    Lists l(s);
    s.Dev() = g_DefaultOEMDev;
    WMINFO w = Wm(L"", L"");
    // Every character of the arrays is overwritten, the last one included, so none of the three
    // strings has an end.
    for (WCHAR& c : w.szWmkTitle) c = L'T';
    for (WCHAR& c : w.szWmkStr) c = L'S';
    for (WCHAR& c : w.szFontName) c = L'F';
    l.Add(false, w);
    // All order slots are filled with the same entry. Each of them can be resolved, and only the
    // end of the array may stop the reading.
    for (DWORD i = 1; i < SHEET_WMARK_ORDER; i++) l.L->pWMarkOrder[i] = l.L->pWMarkOrder[0];
    // Both counts claim far more than the arrays hold. A loop that trusted them would read past
    // the allocations.
    l.L->nWMarkOrder = 5000;
    l.L->nPrivateWMarks = 5000;
    s.Dev().WmkInfo = w;
    s.Dev().wWmkListPos = 999;
    Answer boxes(IDOK);   // every entry has the same title
    std::wstring title, text;
    int count = 0;
    RunDialog(Launch, s, [&](HWND d) {
        count = Count(d);
        title = Text(d, IDC_WMD_TITLE_EDIT);
        text = Text(d, IDC_WMD_TEXT_EDIT);
        // The dialog is left by Cancel, because OK would refuse the repeated titles.
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(count, (int)SHEET_WMARK_ORDER) << "no entry past the sheet's array";
    // The strings come out with 31 and 128 characters: reading stops at the field's size, not at a
    // terminator.
    EXPECT_EQ(title, std::wstring(31, L'T'));
    EXPECT_EQ(text, std::wstring(128, L'S'));
    l.L->nPrivateWMarks = 1;
    l.L->nWMarkOrder = 1;
}

// The list's pictures and the preview, drawn with the id-coded image
// library: public and private items show their rows of picture 482, and
// the preview follows the colour and the position typed in.
TEST_F(WatermarkDlg, ThePictureOfEachItemAndThePreviewFollowTheEdits) {
    Lists l(s);
    Standard(l);
    // A large green text without a frame gives enough pixels to count, and all the green belongs
    // to the letters.
    l.L->pPrivateWMarks[0].wSize = 200;
    l.L->pPrivateWMarks[0].crColor = 0x00FF00;
    l.L->pPrivateWMarks[0].wFrame = WM_NoBox;
    // Standard copied the record before these changes, so the devmode needs the new version too.
    s.Dev().WmkInfo = l.L->pPrivateWMarks[0];
    Answer boxes(IDOK);
    int pubCell = -1, privCell = -1, greenBefore = 0, leftBefore = 0, leftAfter = 0, greenAfter = 0, red = 0;
    RunDialog(Launch, s, [&](HWND d) {
        for (int item : {0, 1}) {
            Pic p(160, 18);
            DrawListItem(d, item, p);
            int cell = -1;
            // Scans the middle row of the 18 from the left and stops at the first pixel that
            // decodes to picture 482. The cell stays -1 if there is none.
            for (int x = 0; x < p.cx && cell < 0; x++)
                if (IdOfColour(p.At(x, 9)) == 482) cell = CellOfColour(p.At(x, 9));
            (item == 0 ? pubCell : privCell) = cell;
        }
        // The pictures have the size of the control's client area, so the columns of two captures
        // can be compared directly.
        RECT rc;
        GetClientRect(GetDlgItem(d, IDC_WMD_PREVIEW), &rc);
        Pic before(rc.right, rc.bottom), after(rc.right, rc.bottom), recoloured(rc.right, rc.bottom);
        CapturePreview(d, before);
        // Only pixels of exactly this colour count, so blended edges of the letters are left out.
        // The left edge is kept for the comparison after the move.
        greenBefore = before.Count(RGB(0, 255, 0), &leftBefore);
        Type(d, IDC_WMD_X_EDIT, L"60");
        CapturePreview(d, after);
        greenAfter = after.Count(RGB(0, 255, 0), &leftAfter);
        // 0x0000FF is red as a COLORREF, which is why RGB(255, 0, 0) is counted below.
        Choose(d, IDC_WMD_COLOR_COMBO, ComboIndexOfData(d, IDC_WMD_COLOR_COMBO, 0x0000FF));
        CapturePreview(d, recoloured);
        red = recoloured.Count(RGB(255, 0, 0));
        Click(d, IDCANCEL);
    });
    // The id-coded form paints the pair as one picture, so both rows show
    // the same cell.
    EXPECT_EQ(pubCell, 0) << "a public item shows picture 482";
    EXPECT_EQ(privCell, 0) << "a private item shows picture 482";
    EXPECT_GT(greenBefore, 20) << "the watermark in its colour";
    EXPECT_GT(greenAfter, 20);
    EXPECT_GT(leftAfter, leftBefore + 10) << "moved to the right with x";
    EXPECT_GT(red, 20) << "the preview takes the new colour";
}

// The whole path on the host's own sheet: the dialog opened over a page,
// a watermark added, OK; the sheet's OK stores it for the printer.
TEST(WatermarkDlgOnSheet, AWatermarkAddedIsStoredWhenTheSheetIsApplied) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataHookOnly);
    rig::TestPrinter printer(L"ZQ Watermark Sheet", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    rig::HostModule host(printer);
    ASSERT_NE(host.h, nullptr);
    rig::Sheet sheet(host, printer, rig::kDocPlugin);
    HWND page = sheet.Page(IDD_PAPER);
    ASSERT_NE(page, nullptr);
    // This test does not load the library itself. It is in the process because of the open sheet,
    // so the lookup has to come after the sheet is up.
    HMODULE lib = GetModuleHandleW(L"WUDX4QEU.DLL");
    auto open = lib ? (INT_PTR(WINAPI*)(HWND))(void*)GetProcAddress(lib, "Diag_OpenWatermarkDlg") : nullptr;
    ASSERT_NE(open, nullptr);
    rig::MessageBoxAnswer boxes(IDOK);
    int listed = -1;
    bool shared = false;
    // The handler has to be in place before the dialog is opened, because the call that opens it
    // returns only once the dialog is closed.
    NextDialog next([&](HWND d) {
        listed = Count(d);
        Click(d, IDC_WMD_ADD);
        shared = Checked(d, IDC_WMD_SHARING);
        Type(d, IDC_WMD_TITLE_EDIT, L"Sheet mark");
        Type(d, IDC_WMD_TEXT_EDIT, L"From the sheet");
        // Besides the new item one switch is changed, which is what the preset state and bBkGrnd
        // are checked for after OK.
        Click(d, IDC_WMD_TRANSPARENT);
        Click(d, IDOK);
    });
    EXPECT_EQ(open(page), IDOK);
    EXPECT_EQ(sheet.Devmode().oem.nEasySetState, 3) << "a changed switch marks the preset untitled";
    EXPECT_EQ(sheet.Devmode().oem.WmkInfo.bBkGrnd, 1);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_GE(listed, 0);
    EXPECT_TRUE(shared) << "the spooler lets this user administer the printer: a new watermark is public";
    EXPECT_STREQ(sheet.Devmode().oem.WmkInfo.szWmkTitle, L"Sheet mark");
    // Up to here the watermark is only in the sheet's own data. Applying the sheet writes it to
    // the printer, so the values below can be read only afterwards.
    EXPECT_TRUE(sheet.Ok());
    DWORD type = 0, cb = 0, count = 0;
    // GetPrinterDataW returns an error code, so 0 means success. The count is read first because
    // it names the last record.
    ASSERT_EQ(GetPrinterDataW(printer.hPrinter, (LPWSTR)L"WMInfoCnt", &type, (BYTE*)&count, sizeof(count), &cb), 0u);
    ASSERT_GE(count, 1u);
    WMINFO last = {};
    wchar_t name[32];
    // The records are numbered from 1, so with a count of 3 the last is WaterMark3. The added item
    // stands at the end of the list and has to be that one.
    wsprintfW(name, L"WaterMark%u", count);
    ASSERT_EQ(GetPrinterDataW(printer.hPrinter, name, &type, (BYTE*)&last, sizeof(last), &cb), 0u);
    EXPECT_STREQ(last.szWmkTitle, L"Sheet mark");
    EXPECT_STREQ(last.szWmkStr, L"From the sheet");
}

}  // namespace
