// The stamp dialog over a page of the host's document sheet, opened by the
// library the host loaded: its choices and the format dialog's reach the
// devmode the sheet returns at OK, and a Cancel of the dialog changes
// nothing.
#include <gtest/gtest.h>

#include <windows.h>
#include <cstring>

#include "core/records/devmoderecs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/sheetrig.h"

using namespace layoutdlgs_test;

namespace {

typedef INT_PTR(WINAPI* PFN_OpenDateTimeDlg)(HWND, DWORD);

// The item of a list whose option code is the value.
void ChooseCode(HWND dlg, int comboId, DWORD code) {
    std::vector<DWORD> v = ComboValues(dlg, comboId);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == code) {
            Choose(dlg, comboId, (int)i);
            return;
        }
    ADD_FAILURE() << "list " << comboId << " has no code " << code;
}

TEST(DateTimeSheet, StampChoicesReachTheSheetsDevmodeAndCancelChangesNothing) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ Date Stamp", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    rig::HostModule host(printer);
    ASSERT_NE(host.h, nullptr);
    host.SetLayout(rig::kDocPlugin);
    rig::Sheet sheet(host, printer, rig::kDocPlugin);
    HWND page = sheet.Page(IDD_PAPER);
    ASSERT_NE(page, nullptr);
    HMODULE lib = GetModuleHandleW(L"WUDX4QEU.DLL");
    auto open = lib ? (PFN_OpenDateTimeDlg)(void*)GetProcAddress(lib, "Diag_OpenDateTimeDlg") : nullptr;
    ASSERT_NE(open, nullptr);

    NextDialog stamp([&](HWND dlg) {
        Click(dlg, IDC_DPE_DATETIME);
        ChooseCode(dlg, IDC_DPE_DTPOS_COMBO, 3);
        Click(dlg, IDC_DPE_PAGENUMBER);
        Type(dlg, IDC_DPE_STARTNUM_EDIT, L"250");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(open(page, 0), IDOK);
    NextDialog format([&](HWND dlg) {
        ChooseCode(dlg, IDC_DTF_DATE_COMBO, 1);
        Click(dlg, IDC_DTF_TIME_CHECK);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(open(page, 2), IDOK);
    const OEMDEV kept = sheet.Devmode().oem;
    NextDialog cancelled([&](HWND dlg) {
        Click(dlg, IDC_DPE_DATETIME);
        Type(dlg, IDC_DPE_STARTPAGE_EDIT, L"9");
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(open(page, 0), IDCANCEL);
    const OEMDEV afterCancel = sheet.Devmode().oem;
    EXPECT_EQ(memcmp(&afterCancel, &kept, sizeof(OEMDEV)), 0) << "Cancel changes nothing";

    ASSERT_TRUE(sheet.Ok());
    const OEMDEV dev = sheet.Devmode().oem;
    EXPECT_EQ(dev.DateTimePageNo.bDateTime, 1);
    EXPECT_EQ(dev.DateTimePageNo.nDT_Position, 3);
    EXPECT_EQ(dev.DateTimePageNo.bPageNo, 1);
    EXPECT_EQ(dev.DateTimePageNo.nPN_StartNum, 250);
    EXPECT_EQ(dev.DateTimePageNo.nPN_StartPage, 1);
    EXPECT_EQ(dev.DPE_DateTime.wDateFormat, 1);
    EXPECT_EQ(dev.DPE_DateTime.bTimeFormat, 1u);
    EXPECT_EQ(dev.DPE_DateTime.wTimeFormat, 1);
}

}  // namespace
