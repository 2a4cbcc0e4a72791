// The profile management dialog over a device that reports profiles: the
// device's entries are offered, moved to the registered list and kept at
// OK; Cancel leaves the sheet's lists and the job alone.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <cstring>

#include "core/core.h"
#include "lists/sheetlists.h"
#include "pages/quality/colorpanes.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

DEVPROFILEENTRY g_rgb[3];
DEVPROFILELIST g_list;
int g_frees;

DEVPROFILELIST* Request(const char*) { return &g_list; }
void Free(DEVPROFILELIST*) { g_frees++; }

void Entry(DEVPROFILEENTRY& e, const char* name, const char* file, const char* loc, DWORD kind) {
    memset(&e, 0, sizeof(e));
    lstrcpyA(e.szProfileName, name);
    lstrcpyA(e.szFileName, file);
    lstrcpyA(e.szLocation, loc);
    e.dwKind = kind;
}

struct ManageProfile : ::testing::Test {
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
    void SetUp() override {
        Entry(g_rgb[0], "Vivid", "VIVID.ICC", "Prof_HDD", 6);
        Entry(g_rgb[1], "Soft", "SOFT.ICC", "Prof_HDD", 0);      // kind not given: the list's kind
        Entry(g_rgb[2], "Lost", "LOST.ICC", "Prof_Nowhere", 6);  // a location the model lacks
        g_list = {3, g_rgb, 0, NULL, 0, NULL};
        g_frees = 0;
        SetDevProfileSeam(Request, Free);
    }
    void TearDown() override { SetDevProfileSeam(NULL, NULL); }
};

INT_PTR Launch(HWND parent, LPARAM lp) { return Popup_ManageProfileDlg(parent, (PAGECTX*)lp); }

int Count(HWND dlg, int id) { return (int)SendDlgItemMessageW(dlg, id, LVM_GETITEMCOUNT, 0, 0); }

void SelectItem(HWND dlg, int id, int item) {
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendDlgItemMessageW(dlg, id, LVM_SETITEMSTATE, item, (LPARAM)&it);
    Pump();
}

TEST_F(ManageProfile, TheDevicesProfilesAreRegisteredAtOkAndTheJobIsLeftAlone) {
    DocSheet s;
    s.Dev().dwProfSrcType = 7;
    const OEMDEV before = s.Dev();
    int offered = 0;
    bool newBlocksOk = false;
    INT_PTR r = RunDialog(Launch, s, [&](HWND dlg) {
        offered = Count(dlg, IDC_MP_AVAIL_LIST);
        SelectItem(dlg, IDC_MP_AVAIL_LIST, 0);
        Click(dlg, IDC_MP_ADD);
        Click(dlg, IDC_MP_NEW);
        newBlocksOk = !Enabled(dlg, IDOK) && !Enabled(dlg, IDC_MP_TAB);
        SetFocus(GetDlgItem(dlg, IDC_MP_FILE_EDIT));
        Type(dlg, IDC_MP_FILE_EDIT, L"HAND.ICC");
        Click(dlg, IDOK);
    });
    EXPECT_EQ(offered, 2) << "the entry of an unknown location is dropped, the one without a kind kept";
    EXPECT_TRUE(newBlocksOk) << "an entry without a file name locks OK and the tabs";
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(g_frees, 1);
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    ASSERT_NE(lists->pRGBSourceProfs, nullptr);
    ASSERT_EQ(lists->nRGBSourceProfs, 2u);
    EXPECT_STREQ(lists->pRGBSourceProfs[0].szDownloadName, L"VIVID.ICC");
    EXPECT_STREQ(lists->pRGBSourceProfs[0].szProfileName, L"Vivid");
    EXPECT_EQ(lists->pRGBSourceProfs[0].dwSrcType, 1u);
    EXPECT_STREQ(lists->pRGBSourceProfs[1].szDownloadName, L"HAND.ICC");
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0) << "the job's devmode, its location included";
    LocalFree(lists->pRGBSourceProfs);
    lists->pRGBSourceProfs = NULL;
    lists->nRGBSourceProfs = 0;
}

TEST_F(ManageProfile, CancelKeepsTheSheetsListsAndRemoveReturnsADeviceEntry) {
    DocSheet s;
    int afterRemove = -1;
    Boxes boxes;   // the removal question, answered with OK: not a yes
    INT_PTR r = RunDialog(Launch, s, [&](HWND dlg) {
        Click(dlg, IDC_MP_ADDALL);
        EXPECT_EQ(Count(dlg, IDC_MP_REG_LIST), 2);
        EXPECT_EQ(Count(dlg, IDC_MP_AVAIL_LIST), 0);
        SelectItem(dlg, IDC_MP_REG_LIST, 0);
        Click(dlg, IDC_MP_REMOVE);
        afterRemove = Count(dlg, IDC_MP_AVAIL_LIST);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(afterRemove, 0) << "a question not answered yes removes nothing";
    EXPECT_EQ(boxes.texts.size(), 1u);
    PRESETCTXLISTS* lists = GetCtxPresetLists(&s.ctx);
    EXPECT_EQ(lists->pRGBSourceProfs, nullptr);
    EXPECT_EQ(lists->nRGBSourceProfs, 0u);
}

}  // namespace
