// The colour-setting dialog over a page of the host's full UI sheet, as the
// Quality page's detail button opens it: the colour-balance pane checks its
// values at OK, keeps them in the sheet's devmode, and works again when the
// dialog is opened a second time.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include "core/records/devmoderecs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/sheetrig.h"

using namespace layoutdlgs_test;

namespace {

typedef INT_PTR(WINAPI* PFN_Open)(HWND, BOOL);

// The shown pane of the dialog that holds a control.
HWND PaneWith(HWND dlg, int id) {
    for (HWND h = GetWindow(dlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetDlgItem(h, id))
            return h;
    return NULL;
}

void ShowTab(HWND dlg, int tab) {
    SendDlgItemMessageW(dlg, IDC_CS_TAB, TCM_SETCURSEL, tab, 0);
    NMHDR nm = {GetDlgItem(dlg, IDC_CS_TAB), IDC_CS_TAB, (UINT)TCN_SELCHANGE};
    SendMessageW(dlg, WM_NOTIFY, IDC_CS_TAB, (LPARAM)&nm);
    Pump();
}

TEST(FullSheet, TheBalancePaneChecksItsRangeKeepsItsValuesAndWorksWhenOpenedAgain) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataHookOnly);
    rig::TestPrinter printer(L"ZQ Colour Settings", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    rig::HostModule host(printer);
    ASSERT_NE(host.h, nullptr);
    host.SetLayout(rig::kFullUI);
    rig::Sheet sheet(host, printer, rig::kFullUI);
    HWND page = sheet.Page(IDD_PAPER);
    ASSERT_NE(page, nullptr);
    HMODULE lib = GetModuleHandleW(L"WUDX4QEU.DLL");
    auto open = lib ? (PFN_Open)(void*)GetProcAddress(lib, "Diag_OpenColorSettingDlg") : nullptr;
    ASSERT_NE(open, nullptr);

    rig::MessageBoxAnswer boxes(IDOK);
    bool stayed = false, balanceShown = false;
    NextDialog first([&](HWND dlg) {
        ShowTab(dlg, 1);
        HWND bal = PaneWith(dlg, IDC_CB_CYAN_EDIT);
        balanceShown = bal && (GetWindowLongW(bal, GWL_STYLE) & WS_VISIBLE);
        Type(bal, IDC_CB_CYAN_EDIT, L"12");
        Click(dlg, IDOK);
        stayed = boxes.texts.size() == 1;   // the range message, and the dialog still runs this
        Type(bal, IDC_CB_CYAN_EDIT, L"5");
        Type(bal, IDC_CB_BLACK_EDIT, L"-4");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(open(page, FALSE), IDOK);
    EXPECT_TRUE(balanceShown) << "the second tab of the full UI sheet is the balance pane";
    EXPECT_TRUE(stayed) << "cyan 12 is refused with its range message";
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find(L"Cyan: -9 to 9"), std::wstring::npos);
    OEMDEV dev = sheet.Devmode().oem;
    EXPECT_EQ(dev.ColorAdjustMFP.BalanceAll.nCyan, 5);
    EXPECT_EQ(dev.ColorAdjustMFP.BalanceAll.nBlack, -4);

    // Opened again: the new pane answers, not the one of the first opening.
    NextDialog second([&](HWND dlg) {
        ShowTab(dlg, 1);
        HWND bal = PaneWith(dlg, IDC_CB_CYAN_EDIT);
        EXPECT_EQ(GetDlgItemInt(bal, IDC_CB_CYAN_EDIT, NULL, TRUE), 5u);
        HWND track = GetDlgItem(bal, IDC_CB_MAGENTA_TRACK);
        SendMessageW(track, TBM_SETPOS, TRUE, 7);
        SendMessageW(bal, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 7), (LPARAM)track);
        Pump();
        EXPECT_EQ(GetDlgItemInt(bal, IDC_CB_MAGENTA_EDIT, NULL, TRUE), 7u);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(open(page, FALSE), IDOK);
    EXPECT_EQ(sheet.Devmode().oem.ColorAdjustMFP.BalanceAll.nMagenta, 7);
    sheet.Cancel();
}

}  // namespace
