// A change the constraint rules refuse, in both date/time dialogs: the old
// value comes back in the devmode and in the control, and the sample stays
// as it was. The rules are a small file of their own beside the library.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "exports/startup.h"
#include "model/qnvwriter.h"
#include "pages/watermark/wodialogs.h"
#include "resources/templates/ctlids.h"
#include "tests/layoutdlgs/dlghost.h"
#include "tests/support/rig.h"

using namespace layoutdlgs_test;

namespace {

// Red is refused for a stamp on the first page only.
const char kRules[] =
    "@layout constraints\n"
    "@version Ver_Cst = test\n"
    "@rule conflict\n"
    "  target = DPE_DateTimeColor DPE_DateTimeRed\n"
    "  constrained = DPE_DateTimeRed\n"
    "  if DPE_DateTimePagetoPrint DPE_DateTime1stPageOnly eq\n"
    "  expr = 0 end\n"
    "  action conflict 10\n"
    "@end\n";

struct Refusal : ::testing::Test {
    static rig::StagedFolder* folder;
    static HMODULE lib;
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        qnvw::Constraints cst;
        std::string error;
        ASSERT_TRUE(qnvw::ParseCstSource(kRules, "test", cst, error)) << error;
        ASSERT_TRUE(folder->Write(L"WUDX4QEC.QNV", qnvw::BuildConstraints(cst)));
        lib = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(lib, nullptr);
        ResetDefaultOEMDev();
        LibraryAttach(lib);
    }
    static void TearDownTestSuite() {
        LibraryDetach();
        if (lib)
            FreeLibrary(lib);
        delete folder;
    }
};
rig::StagedFolder* Refusal::folder;
HMODULE Refusal::lib;

void ChooseCode(HWND dlg, int comboId, DWORD code) {
    std::vector<DWORD> v = ComboValues(dlg, comboId);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == code) {
            Choose(dlg, comboId, (int)i);
            return;
        }
    ADD_FAILURE() << "list " << comboId << " has no code " << code;
}

DWORD SelectedCode(HWND dlg, int comboId) {
    int sel = (int)SendDlgItemMessageW(dlg, comboId, CB_GETCURSEL, 0, 0);
    std::vector<DWORD> v = ComboValues(dlg, comboId);
    return sel >= 0 && sel < (int)v.size() ? v[sel] : 0xFFFFFFFF;
}

INT_PTR OpenStamp(HWND h, LPARAM l) { return Popup_DateTimePageEditDlg(h, (PAGECTX*)l); }

TEST_F(Refusal, ARefusedColourShowsTheOldChoiceAgainAndLeavesTheSample) {
    DocSheet s;
    s.Dev() = g_DefaultOEMDev;
    s.Dev().DateTimePageNo.bDateTime = 1;
    s.Dev().DateTimePageNo.nDT_PagetoPrint = 2;
    s.Dev().DateTimePageNo.nDT_Color = 4;
    Boxes boxes;
    std::wstring sampleBefore, sampleAfter;
    DWORD shown = 0;
    SHORT kept = 0;
    RunDialog(OpenStamp, s, [&](HWND dlg) {
        sampleBefore = Text(dlg, IDC_DPE_SAMPLE);
        ChooseCode(dlg, IDC_DPE_DTCOLOR_COMBO, 2);
        shown = SelectedCode(dlg, IDC_DPE_DTCOLOR_COMBO);
        kept = s.Dev().DateTimePageNo.nDT_Color;
        sampleAfter = Text(dlg, IDC_DPE_SAMPLE);
        ChooseCode(dlg, IDC_DPE_DTCOLOR_COMBO, 7);
        Click(dlg, IDOK);
    });
    EXPECT_EQ(boxes.texts.size(), 1u) << "the conflict is shown once";
    EXPECT_EQ(kept, 4) << "red is refused";
    EXPECT_EQ(shown, 4u) << "the list shows blue again";
    EXPECT_EQ(sampleAfter, sampleBefore);
    EXPECT_EQ(s.Dev().DateTimePageNo.nDT_Color, 7) << "cyan is accepted";
}

}  // namespace
