// The Layout page for a model with the combination engine, adhesive binding
// and the four-edge binding lists: the ZQ8170 sources with those switches
// on and the six combination modes, compiled by the writer.
#include <windows.h>
#include <prsht.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/capsblock.h"
#include "model/qnvwriter.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace {

constexpr WORD kPage = IDD_LAYOUT;

// The u32 at offset 12 numbers the modes 0 to 5, and the lists expected in
// CombinationModesFollowTheSheet are made of these numbers. The text ends with a newline so that
// the next section header starts on its own line.
const char kCombinationModes[] = R"([Combination records]
@record 148 default
  ref8 0 = TwoInOne
  ref16 8 = Two pages on one side
  u32 12 = 0
@end
@record 148
  ref8 0 = TwoRepeat
  ref16 8 = Each page twice
  u32 12 = 1
@end
@record 148
  ref8 0 = TwoRepeatR_L
  ref16 8 = Twice, turned left
  u32 12 = 2
@end
@record 148
  ref8 0 = TwoRepeatR_R
  ref16 8 = Twice, turned right
  u32 12 = 3
@end
@record 148
  ref8 0 = TwoRepeatR_U
  ref16 8 = Twice, turned up
  u32 12 = 4
@end
@record 148
  ref8 0 = TwoRepeatR_D
  ref16 8 = Twice, turned down
  u32 12 = 5
@end
)";

// Changes the first match only, and does nothing, without a failure, when the text is not found.
void Replace(std::string& s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

// The model's description file with the variant's switches and modes.
std::vector<uint8_t> VariantModel() {
    std::wstring dir = rig::WinPath(TEST_DATA_DIR) + L"\\..\\model\\zq8170\\WUDX4QED\\";
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"*.qns").c_str(), &fd);
    // An empty result tells SetUpTestSuite to write no model of its own.
    if (h == INVALID_HANDLE_VALUE) return {};
    // FindFirstFileW has already filled fd with the first name, so the name is stored before the
    // next one is fetched.
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    // The search order depends on the file system; sorting makes the order in which the sources
    // are parsed into the one File the same everywhere.
    std::sort(names.begin(), names.end());
    qnvw::File file;
    for (const std::wstring& n : names) {
        std::vector<uint8_t> bytes = rig::ReadFileBytes(dir + n);
        std::string text(bytes.begin(), bytes.end());
        Replace(text, "Engine2in1 = Disable", "Engine2in1 = Enable");
        Replace(text, "AdhesiveBind = Disable", "AdhesiveBind = Enable");
        Replace(text, "BindingEdge = Standard", "BindingEdge = 4Bind");
        size_t at = text.find("[Combination records]");
        if (at != std::string::npos) {
            // The section runs up to the next line that starts with a bracket, or to the end of
            // the text when there is none.
            size_t end = text.find("\n[", at + 1);
            // With at = 10 and end = 50, 41 characters go, 10 to 50, including the newline. The
            // bracket at 51 stays, and the newline ending kCombinationModes stands before it.
            text.replace(at, end == std::string::npos ? std::string::npos : end + 1 - at, kCombinationModes);
        }
        std::string err;
        if (!qnvw::ParseSource(text, std::string(n.begin(), n.end()), file, err)) {
            // ASSERT macros cannot be used in a function that returns a value, so the failure is
            // recorded and an empty model returned.
            ADD_FAILURE() << err;
            return {};
        }
    }
    return qnvw::Build(file);
}

// Works like a user on one sheet per test, while the folder with the variant model, the printer
// and the host last for the whole suite.
class LayoutVariant : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs | rig::kDevDataHookOnly);
        std::vector<uint8_t> model = VariantModel();
        // The model must be in the folder before the printer is built from it.
        if (!model.empty()) folder->Write(L"WUDX4QED.QNV", model);
        printer = new rig::TestPrinter(L"ZQ Layout Variant", *folder);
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
        ASSERT_NE(printer->hPrinter, nullptr);
        ASSERT_NE(host->h, nullptr);
        host->SetLayout(rig::kDocPlugin);
        sheet = std::make_unique<rig::Sheet>(*host, *printer, rig::kDocPlugin);
        page = sheet->Page(kPage);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override { sheet.reset(); }
    HWND Ctl(int id) { return GetDlgItem(page, id); }
    // Gives the values in list order, so a position in the vector is also the combo index. Each
    // item must carry an OPTROWHDR, since the pointer is used unchecked.
    std::vector<DWORD> Values(int id) {
        std::vector<DWORD> v;
        int n = (int)SendMessageW(Ctl(id), CB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) v.push_back(((const OPTROWHDR*)SendMessageW(Ctl(id), CB_GETITEMDATA, i, 0))->dwValue);
        return v;
    }
    DWORD Selected(int id) {
        // With nothing selected CB_GETCURSEL gives CB_ERR, and asking for the data of that index
        // gives CB_ERR again, which becomes 0xFFFFFFFF below.
        LRESULT r = SendMessageW(Ctl(id), CB_GETITEMDATA, SendMessageW(Ctl(id), CB_GETCURSEL, 0, 0), 0);
        return r == CB_ERR || !r ? 0xFFFFFFFF : ((const OPTROWHDR*)r)->dwValue;
    }
    void Choose(int id, DWORD value) {
        std::vector<DWORD> v = Values(id);
        auto it = std::find(v.begin(), v.end(), value);
        ASSERT_NE(it, v.end()) << "control " << id << " lists " << value;
        // The distance from the start is the index to select: 7 in {0, 1, 6, 7} is index 3. The
        // notification has to follow by hand, as CB_SETCURSEL sends none.
        SendMessageW(Ctl(id), CB_SETCURSEL, it - v.begin(), 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), (LPARAM)Ctl(id));
        rig::Pump();
    }
    void Click(int id) {
        SendMessageW(Ctl(id), BM_CLICK, 0, 0);
        rig::Pump();
    }
    // The Paper page's orientation, then back to this page.
    void Orientation(int radio) {
        HWND paper = sheet->Page(IDD_PAPER);
        ASSERT_NE(paper, nullptr);
        SendMessageW(GetDlgItem(paper, radio), BM_CLICK, 0, 0);
        rig::Pump();
        // Ctl looks controls up in page, so it is set again after the visit to the Paper page.
        page = sheet->Page(kPage);
    }
    static rig::StagedFolder* folder;
    static rig::TestPrinter* printer;
    static rig::HostModule* host;
    std::unique_ptr<rig::Sheet> sheet;
    HWND page = NULL;
};
rig::StagedFolder* LayoutVariant::folder;
rig::TestPrinter* LayoutVariant::printer;
rig::HostModule* LayoutVariant::host;

TEST_F(LayoutVariant, CombinationModesFollowTheSheet) {
    ASSERT_TRUE(IsWindowVisible(Ctl(IDC_COMBINATION_CHECK)));
    EXPECT_FALSE(IsWindowEnabled(Ctl(IDC_COMBINATION_COMBO))) << "combination is off";
    // The list is filled even while its combo box is disabled.
    EXPECT_EQ(Values(IDC_COMBINATION_COMBO), (std::vector<DWORD>{0, 1, 4, 5})) << "a portrait sheet";
    Click(IDC_COMBINATION_CHECK);
    EXPECT_TRUE(IsWindowEnabled(Ctl(IDC_COMBINATION_COMBO)));
    // Two pages on one side turn the printed sheet.
    EXPECT_EQ(Values(IDC_COMBINATION_COMBO), (std::vector<DWORD>{0, 1, 2, 3}));
    // Value 3 is listed only since the check box was clicked; before that the list held 4 and 5 in
    // place of 2 and 3.
    Choose(IDC_COMBINATION_COMBO, 3);
    EXPECT_TRUE(sheet->Ok());
    rig::WholeDevmode d = sheet->Devmode();
    EXPECT_EQ(d.oem.bLayout, 1);
    EXPECT_EQ(d.oem.nLayoutMode, 3);
}

TEST_F(LayoutVariant, TheBindingListFollowsTheOrientation) {
    EXPECT_EQ(Values(IDC_BINDINGEDGE_COMBO), (std::vector<DWORD>{0, 1, 6, 7}));
    // Edge 7 is missing from the landscape list, so turning the sheet forces the page to choose
    // another one.
    Choose(IDC_BINDINGEDGE_COMBO, 7);
    Orientation(IDC_LANDSCAPE);
    EXPECT_EQ(Values(IDC_BINDINGEDGE_COMBO), (std::vector<DWORD>{2, 3, 4, 5}));
    DWORD edge = Selected(IDC_BINDINGEDGE_COMBO);
    EXPECT_NE(edge, 0xFFFFFFFFu) << "a landscape edge is chosen";
    EXPECT_TRUE(sheet->Ok());
    // The test does not fix which landscape edge is picked, only that the devmode holds the one
    // shown.
    EXPECT_EQ(sheet->Devmode().oem.nBinding, edge);
}

TEST_F(LayoutVariant, AdhesiveBindingReachesTheDevmode) {
    ASSERT_TRUE(IsWindowVisible(Ctl(IDC_ADHESIVEBIND)));
    Click(IDC_ADHESIVEBIND);
    EXPECT_TRUE(sheet->Ok());
    EXPECT_EQ(sheet->Devmode().oem.bMusenToji, 1);
}

}  // namespace
