// The N-up details dialog on a document sheet's page context: the page
// order list follows the pages per sheet and the orientation, posters show
// only their cut margin lines, OK waits for a page order, the preview is
// always the page's, and Cancel leaves the devmode byte for byte as it was.
#include <gtest/gtest.h>
#include <vector>

#include "core/core.h"
#include "framework/framework.h"
#include "pages/layout/layoutdlgs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"

using namespace layoutdlgs_test;

namespace {

class NupDetails : public ::testing::Test {
protected:
    static void SetUpTestSuite() { AttachLibrary(); }
    static void TearDownTestSuite() { DetachLibrary(); }
};

int IndexOf(HWND dlg, int id, DWORD value) {
    std::vector<DWORD> v = ComboValues(dlg, id);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == value) return (int)i;
    return -1;
}

void ChooseValue(HWND dlg, int id, DWORD value) {
    int i = IndexOf(dlg, id, value);
    ASSERT_GE(i, 0) << "list " << id << " offers " << value;
    Choose(dlg, id, i);
}

bool Shown(HWND dlg, int id) { return IsWindowVisible(GetDlgItem(dlg, id)) != FALSE; }

TEST_F(NupDetails, PageOrdersFollowThePagesPerSheetAndTheOrientation) {
    struct Case { BYTE orientation, nup; std::vector<DWORD> orders; } cases[] = {
        {1, 1, {0, 1}},            // 2-up on a portrait page: left/right
        {2, 1, {2, 3}},            // 2-up on a landscape page: top/bottom
        {1, 2, {4, 5, 6, 7}},      // 4-up: the corners
        {2, 5, {4, 5, 6, 7}},
    };
    for (auto& c : cases) {
        DocSheet s;
        s.Dev().bNup = 1;
        s.Dev().nNup = c.nup;
        s.Dev().nOrientation = c.orientation;
        s.Dev().nPageLayout = c.orders[1];
        std::vector<DWORD> listed;
        int selected = -2;
        INT_PTR r = RunDialog(Popup_SetNupStyleDlg, s, [&](HWND dlg) {
            listed = ComboValues(dlg, IDC_NUPSTYLE_COMBO);
            selected = (int)SendDlgItemMessageW(dlg, IDC_NUPSTYLE_COMBO, CB_GETCURSEL, 0, 0);
            Choose(dlg, IDC_NUPSTYLE_COMBO, 0);
            Click(dlg, IDOK);
        });
        EXPECT_EQ(listed, c.orders) << int(c.orientation) << " " << int(c.nup);
        EXPECT_EQ(selected, 1) << "the stored order is selected";
        EXPECT_EQ(r, IDOK);
        EXPECT_EQ(s.Dev().nPageLayout, c.orders[0]);
    }
}

TEST_F(NupDetails, PostersShowTheirMarginLinesAndBordersWaitForTheirCheck) {
    DocSheet s;
    s.Dev().bNup = 1;
    s.Dev().nNup = 2;
    s.Dev().nOrientation = 1;
    s.Dev().bNupBorder_ui = 0;
    bool borderListEnabled = true, borderListAfterCheck = false;
    bool orderShown = false, posterShown = true, orderHiddenForPoster = false, posterShownForPoster = false;
    INT_PTR r = RunDialog(Popup_SetNupStyleDlg, s, [&](HWND dlg) {
        orderShown = Shown(dlg, IDC_NUPSTYLE_COMBO);
        posterShown = Shown(dlg, IDC_POSTERMARGIN_CHECK);
        borderListEnabled = Enabled(dlg, IDC_BORDERLINE_COMBO);
        Click(dlg, IDC_BORDERLINE_CHECK);
        borderListAfterCheck = Enabled(dlg, IDC_BORDERLINE_COMBO);
        ChooseValue(dlg, IDC_BORDERLINE_COMBO, 2);
        ChooseValue(dlg, IDC_NUP_COMBO, 8);
        orderHiddenForPoster = !Shown(dlg, IDC_NUPSTYLE_COMBO) && !Shown(dlg, IDC_BORDERLINE_CHECK);
        posterShownForPoster = Shown(dlg, IDC_POSTERMARGIN_CHECK);
        Click(dlg, IDC_POSTERMARGIN_CHECK);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(orderShown);
    EXPECT_FALSE(posterShown);
    EXPECT_FALSE(borderListEnabled) << "the border kind waits for the border check";
    EXPECT_TRUE(borderListAfterCheck);
    EXPECT_TRUE(orderHiddenForPoster);
    EXPECT_TRUE(posterShownForPoster);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().nNup, 8);
    EXPECT_EQ(s.Dev().byPosterPages, 3) << "a 3 x 3 poster";
    EXPECT_EQ(s.Dev().nPosterMarginLine, 1);
    EXPECT_EQ(s.Dev().bNupBorder_ui, 1);
    EXPECT_EQ(s.Dev().bPageBorder, 2);
}

TEST_F(NupDetails, CancelAfterChangesLeavesTheDevmodeAndThePreviewIsThePages) {
    DocSheet s;
    s.Dev().bNup = 1;
    s.Dev().nNup = 1;
    s.Dev().nOrientation = 2;
    s.Dev().nPageLayout = 0;   // an order of the other orientation, corrected on opening
    PAGEDATA* data = GetCtxPageData(&s.ctx);
    ASSERT_NE(data, nullptr);
    data->bPrinterView = 1;
    const OEMDEV before = s.Dev();
    DWORD viewAfterPaint = 0;
    INT_PTR r = RunDialog(Popup_SetNupStyleDlg, s, [&](HWND dlg) {
        RedrawWindow(GetDlgItem(dlg, IDC_PREVIEW), NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        viewAfterPaint = data->bPrinterView;
        ChooseValue(dlg, IDC_NUP_COMBO, 9);
        Click(dlg, IDC_POSTERMARGIN_CHECK);
        ChooseValue(dlg, IDC_NUP_COMBO, 3);
        Click(dlg, IDC_BORDERLINE_CHECK);
        Click(dlg, IDC_DEFAULT);
        Click(dlg, IDCANCEL);
    });
    EXPECT_EQ(viewAfterPaint, 1u) << "the sheet's view comes back after the dialog's preview";
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(memcmp(&s.Dev(), &before, sizeof(OEMDEV)), 0);
}

TEST_F(NupDetails, OkWaitsForAPageOrder) {
    // A page order list left without a selection (a stored order the list
    // does not offer) keeps the dialog open with the focus on it.
    DocSheet s;
    s.Dev().bNup = 1;
    s.Dev().nNup = 1;
    s.Dev().nOrientation = 2;
    bool openAfterOk = false;
    INT_PTR r = RunDialog(Popup_SetNupStyleDlg, s, [&](HWND dlg) {
        SendDlgItemMessageW(dlg, IDC_NUPSTYLE_COMBO, CB_SETCURSEL, (WPARAM)-1, 0);
        Click(dlg, IDOK);
        openAfterOk = IsWindow(dlg) && GetFocus() == GetDlgItem(dlg, IDC_NUPSTYLE_COMBO);
        Choose(dlg, IDC_NUPSTYLE_COMBO, 1);
        Click(dlg, IDOK);
    });
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(s.Dev().nPageLayout, 3);
}

}  // namespace
