// Display-string tables set on a real dialog made from an in-memory template.
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "tests/framework/dlgtemplate.h"

namespace {

// Runs the two functions that put display strings on a dialog, one for a page's own table and one
// for the table of common items. The tests fill a table with Row, make a live dialog of static
// controls, call the function and read the window texts back. A row whose first id is 0 ends the
// table, and Row zero-fills its record, so unused id places also read as 0.
DISPSTRREC Row(std::initializer_list<DWORD> ids, const wchar_t* text, const char* key = "k") {
    DISPSTRREC r;
    ZeroMemory(&r, sizeof(r));
    int i = 0;
    for (DWORD id : ids) r.dwCtlIds[i++] = id;
    lstrcpynW(r.szText, text, DISPSTR_TEXTLEN);
    lstrcpynA(r.szKey, key, DISPSTR_KEYLEN);
    return r;
}

const DWORD kNo = DISPSTR_NOCTL;

// Ids count up from first, and each control starts with the text "tmpl", so a control that still
// shows it was not set.
std::vector<dlg::Control> Statics(int first, int count) {
    std::vector<dlg::Control> c;
    for (int i = 0; i < count; i++) c.push_back({(WORD)(first + i), dlg::kStatic, L"tmpl"});
    return c;
}

TEST(DispStrings, PageTableSetsCaptionAndControls) {
    dlg::Dialog d(L"Template caption", Statics(1001, 6));
    ASSERT_TRUE(d.h);
    DISPSTRREC table[] = {
        Row({100}, L"Paper"),                       // row 0: the caption
        Row({1001, 1002}, L"Both"),
        Row({1003}, L""),                           // empty: template text stays
        Row({1004, kNo, 1005}, L"After gap"),       // -1 skipped, 1005 still set
        Row({0}, L"end"),                           // end row
        Row({1006}, L"Past the end"),
    };
    // Text(0) reads the caption of the dialog itself, which row 0 must reach although no control
    // has the id 100.
    EXPECT_EQ(ReplaceDlgDispString(d.h, table), 1);
    EXPECT_EQ(d.Text(0), L"Paper");
    EXPECT_EQ(d.Text(1001), L"Both");
    EXPECT_EQ(d.Text(1002), L"Both");
    EXPECT_EQ(d.Text(1003), L"tmpl");
    EXPECT_EQ(d.Text(1004), L"After gap");
    EXPECT_EQ(d.Text(1005), L"After gap");
    EXPECT_EQ(d.Text(1006), L"tmpl");
}

TEST(DispStrings, RowIdsStopAtTheFirstZero) {
    dlg::Dialog d(L"c", Statics(1001, 2));
    // The 0 between the two ids ends the row, so 1002 is not reached, whereas a kNo in that place
    // would only be skipped.
    DISPSTRREC table[] = {Row({100}, L"Cap"), Row({1001, 0, 1002}, L"First only"), Row({0}, L"")};
    ReplaceDlgDispString(d.h, table);
    EXPECT_EQ(d.Text(1001), L"First only");
    EXPECT_EQ(d.Text(1002), L"tmpl");
}

TEST(DispStrings, FullLengthTextIsSetWithoutReadingPastTheField) {
    dlg::Dialog d(L"c", Statics(1001, 1));
    DISPSTRREC table[] = {Row({100}, L"Cap"), Row({1001}, L""), Row({0}, L"")};
    // Fills the field to its last place with no terminator. Row cannot do this, since lstrcpynW
    // always keeps one place for the terminating zero.
    for (int i = 0; i < DISPSTR_TEXTLEN; i++) table[1].szText[i] = L'x';
    ReplaceDlgDispString(d.h, table);
    EXPECT_EQ(d.Text(1001), std::wstring(DISPSTR_TEXTLEN, L'x'));
}

TEST(DispStrings, CommonTableSkipsViewCaptionsAndSetsRowZeroOnItsControl) {
    // Rows as in "Property_0": 0 to 5 on the view button 1130, 6 on 1201.
    std::vector<dlg::Control> c = {{1130, dlg::kStatic, L"tmpl"}, {1201, dlg::kStatic, L"tmpl"},
                                   {1, dlg::kStatic, L"tmpl"}};
    dlg::Dialog d(L"Page caption", c);
    DISPSTRREC table[] = {
        Row({1130}, L"Printer view", "ViewPrinter"), Row({1130}, L"Paper view", "ViewPaper"),
        Row({1130}, L"Cover view", "ViewCover"),     Row({1130}, L"Overlay", "ViewOverlay"),
        Row({1130}, L"Watermark", "ViewWatermark"),  Row({1130}, L"Quality", "ViewQuality"),
        Row({1201}, L"Printer info", "PrinterInfoBT"), Row({kNo}, L"Defaults", "EasySetDefaults"),
        Row({1}, L"OK", "OK"),                       Row({0}, L""),
    };
    // Rows 0 to 5 share the control 1130. If each were set in turn, the button would end up with
    // "Quality", so only row 0 may write to it. Row 0 must not go to the caption either, as it
    // does in a page table.
    EXPECT_EQ(ReplaceDlgDispStringCmnItem(d.h, table, 100, NULL), 1);
    EXPECT_EQ(d.Text(1130), L"Printer view");
    EXPECT_EQ(d.Text(1201), L"Printer info");
    EXPECT_EQ(d.Text(1), L"OK");
    EXPECT_EQ(d.Text(0), L"Page caption");
}

TEST(DispStrings, NullTableChangesNothing) {
    dlg::Dialog d(L"c", Statics(1001, 1));
    EXPECT_EQ(ReplaceDlgDispString(d.h, NULL), 1);
    EXPECT_EQ(ReplaceDlgDispStringCmnItem(d.h, NULL, 0, NULL), 1);
    EXPECT_EQ(d.Text(1001), L"tmpl");
}

}  // namespace
