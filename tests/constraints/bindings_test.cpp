// UI item field bindings: which field each item edits for a sheet, and the
// rows that bind to nothing rather than to memory outside their block.
#include <gtest/gtest.h>

#include "tests/support/cstfixture.h"
#include "tests/support/attachedsuite.h"

namespace {

using Bindings = rig::AttachedSuite;

void* FieldOf(const wchar_t* feature) {
    int n = cstfix::Item(feature);
    return n < 0 ? nullptr : g_UIItemTable[n].pField;
}

DWORD TypeOf(const wchar_t* feature) {
    int n = cstfix::Item(feature);
    return n < 0 ? 0 : g_UIItemTable[n].dwFieldType;
}

TEST_F(Bindings, DevmodeFieldsByKeyword) {
    cstfix::Sheet s;
    OEMDEV* d = s.dev;
    d->byBindingUnit = 1;
    d->ColorAdjustMFP.nMatchSettings = 1;
    d->ColorAdjustMFP.nMatchType = 1;
    BindUIItems(NULL, 0, g_UIItemTable, d, &s.DevOpt(), &s.Data(), g_DeviceOptionList);
    struct { const wchar_t* feature; void* field; DWORD type; } cases[] = {
        {L"PaperSize", &d->nPaperSize, 5},
        {L"Copies", &d->nCopies, 6},
        {L"Staple_op", &d->nStapleMode, 4},
        {L"DoubleSides", &d->nDuplex, 4},
        {L"BindShift_Back", &d->nBindingDown_Inch, 5},
        {L"ColAdj_Brightness", &d->nMonoBrightness, 9},
        {L"ColAdj_Cyan", &d->ColorAdjustMFP.EachPhoto.Balance.nCyan, 9},
        {L"Watermark_op", &d->wWmkListPos, 6},
        {L"WM_Color", &d->WmkInfo.crColor, 10},
        {L"OverlayForPPT", &d->bPPTRmvWhiteBkg, 3},
        {L"DisplayConstMsg", &s.DevOpt().DisplayConstMsg, 5},
        {L"EMFSpool", &s.DevOpt().EMFSpool, 5},
    };
    for (auto& c : cases) {
        EXPECT_EQ(FieldOf(c.feature), c.field) << c.feature;
        EXPECT_EQ(TypeOf(c.feature), c.type) << c.feature;
    }
    EXPECT_TRUE(g_UIItemTable[cstfix::Item(L"DisplayConstMsg")].bPrinterLevel);
    EXPECT_EQ(FieldOf(L"JobRetention"), nullptr) << "a keyword that matches nothing stays unbound";
    EXPECT_EQ(GetItemValue(nullptr, cstfix::Item(L"JobRetention")), 0u);
    SetItemValue(cstfix::Item(L"JobRetention"), nullptr, 5);   // writes nothing
}

TEST_F(Bindings, MediaTypeFollowsTheTray) {
    cstfix::Sheet s;
    OEMDEV* d = s.dev;
    ASSERT_TRUE(g_CapsBlock && g_CapsBlock->MediaTypeDetail) << "the ZQ8170 has media details";
    d->nDefaultSource = 7;
    BindUIItems(NULL, 0, g_UIItemTable, d, NULL, NULL, NULL);
    EXPECT_EQ(FieldOf(L"MediaType"), &d->PTInfoAuto.nPaperType2) << "automatic tray";
    // Tray 1 is the first tray of the list that is not the automatic one.
    d->nDefaultSource = (SHORT)cstfix::OptionValue(L"InTray", L"InTray1");
    BindUIItems(NULL, 0, g_UIItemTable, d, NULL, NULL, NULL);
    EXPECT_EQ(FieldOf(L"MediaType"), &d->PTInfoEach[0].nPaperType2);
    d->nDefaultSource = 4242;
    BindUIItems(NULL, 0, g_UIItemTable, d, NULL, NULL, NULL);
    EXPECT_EQ(FieldOf(L"MediaType"), nullptr) << "a tray outside the list binds to nothing";
}

TEST_F(Bindings, RowsOutsideTheirBlockBindToNothing) {
    cstfix::Sheet s;
    // Device options: each item is bound to the selection of its row.
    BindUIItems(NULL, 0, g_UIItemTable, NULL, &s.DevOpt(), NULL, g_DeviceOptionList);
    int first = -1;
    for (int i = 0; g_UIItemTable[i].szFeature[0]; i++)
        if (g_UIItemTable[i].bDevOptionItem) { first = i; break; }
    ASSERT_GE(first, 0);
    EXPECT_EQ(g_UIItemTable[first].pField, &s.DevOpt().Option[0]);
    EXPECT_EQ(g_UIItemTable[first].dwFieldType, 8u);

    // A DeviceOption list of 70 rows: rows 64 and above have no selection.
    std::vector<DEVOPTIONROW> rows(71);
    memset(rows.data(), 0, rows.size() * sizeof(DEVOPTIONROW));
    for (int i = 0; i < 70; i++) {
        rows[i].hdr.dwSize = sizeof(DEVOPTIONROW);
        sprintf(rows[i].hdr.szKeyword, "Opt%02d", i);
    }
    UIITEM* items = BuildUIItemTable(g_FeatureDefs, rows.data());
    ASSERT_NE(items, nullptr);
    UIITEM* saved = g_UIItemTable;
    g_UIItemTable = items;
    BindUIItems(NULL, 0, items, NULL, &s.DevOpt(), NULL, rows.data());
    int n63 = FindUIItemByKeyword(items, L"Opt63", NULL, NULL);
    ASSERT_GE(n63, 0);
    EXPECT_EQ(items[n63].pField, &s.DevOpt().Option[63]);
    EXPECT_LT(FindUIItemByKeyword(items, L"Opt64", NULL, NULL), 0) << "the table keeps 64 device options";
    // An item of row 64 (a table built otherwise) has no selection to edit.
    UIITEM one[2] = {items[n63], {}};
    lstrcpyW(one[0].szFeature, L"Opt64");
    BindUIItems(NULL, 0, one, NULL, &s.DevOpt(), NULL, rows.data());
    EXPECT_EQ(one[0].pField, nullptr) << "row 64 lies past the selection array";
    g_UIItemTable = saved;
    HeapFree(GetProcessHeap(), 0, items);

    // A current custom paper at or past the printer's count.
    cstfix::Fixture f(115, {{1547, cstfix::kList, LBS_NOTIFY}});
    f.sheet.Data().CustomPaperData.PaperCount = 2;
    HWND hList = GetDlgItem(f.dlg, 1547);
    for (int i = 0; i < 4; i++) SendMessageW(hList, LB_SETITEMDATA, SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)L"p"), 1);
    int saveIdx = g_CurUserPaperIndex;
    g_CurUserPaperIndex = 1;
    BindUIItems(f.dlg, 1555, g_UIItemTable, f.sheet.dev, &f.sheet.DevOpt(), &f.sheet.Data(), g_DeviceOptionList);
    EXPECT_EQ(FieldOf(L"Paper_Width"), &f.sheet.Data().CustomPaperData.Rows[1].nWidth);
    EXPECT_EQ(FieldOf(L"Paper_Length"), &f.sheet.Data().CustomPaperData.Rows[1].nLength);
    g_CurUserPaperIndex = 2;
    BindUIItems(f.dlg, 1555, g_UIItemTable, f.sheet.dev, &f.sheet.DevOpt(), &f.sheet.Data(), g_DeviceOptionList);
    EXPECT_EQ(FieldOf(L"Paper_Width"), nullptr) << "row 2 of two papers";
    g_CurUserPaperIndex = saveIdx;
}

TEST_F(Bindings, NoneIsMinusOne) {
    EXPECT_EQ(FindUIItemByCtl(g_UIItemTable, 424242), -1);
    EXPECT_EQ(FindUIItemByCtl(g_UIItemTable, g_UIItemTable[0].dwCtlId), 0) << "item 0 is found as 0";
    EXPECT_EQ(FindFeatureDefByCtl(424242), -1);
}

}  // namespace
