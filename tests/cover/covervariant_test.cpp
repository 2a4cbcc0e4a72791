// The Cover page on other models of the family, compiled by the writer from
// the ZQ8170 sources with a switch changed: a model without transparency
// interleave hides the whole group, one without a choice of interleaved
// sheets moves the tray row up into the mode row's place, and a model whose
// printer makes the covers offers its own two cover modes.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/capsblock.h"
#include "model/qnvwriter.h"
#include "resources/templates/ctlids.h"
#include "tests/support/sheetrig.h"

namespace {

// The model's description file with some lines of its sources replaced.
std::vector<uint8_t> VariantModel(const std::vector<std::pair<std::string, std::string>>& edits) {
    std::wstring dir = rig::WinPath(TEST_DATA_DIR) + L"\\..\\model\\zq8170\\WUDX4QED\\";
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"*.qns").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return {};
    do names.push_back(fd.cFileName);
    while (FindNextFileW(h, &fd));
    FindClose(h);
    std::sort(names.begin(), names.end());
    qnvw::File file;
    for (const std::wstring& n : names) {
        std::vector<uint8_t> bytes = rig::ReadFileBytes(dir + n);
        std::string text(bytes.begin(), bytes.end());
        for (const auto& e : edits) {
            size_t at = text.find(e.first);
            if (at != std::string::npos) text.replace(at, e.first.size(), e.second);
        }
        std::string err;
        if (!qnvw::ParseSource(text, std::string(n.begin(), n.end()), file, err)) {
            ADD_FAILURE() << err;
            return {};
        }
    }
    return qnvw::Build(file);
}

std::vector<DWORD> Values(HWND combo) {
    std::vector<DWORD> v;
    int n = (int)SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < n; i++) v.push_back(((const OPTROWHDR*)SendMessageW(combo, CB_GETITEMDATA, i, 0))->dwValue);
    return v;
}

RECT RectIn(HWND page, int id) {
    RECT rc = {};
    GetWindowRect(GetDlgItem(page, id), &rc);
    MapWindowPoints(NULL, page, (POINT*)&rc, 2);
    return rc;
}

// A control hidden the library's way: not visible, or moved to an empty rectangle.
bool Hidden(HWND page, int id) {
    RECT rc = RectIn(page, id);
    return !IsWindowVisible(GetDlgItem(page, id)) || IsRectEmpty(&rc);
}

TEST(CoverVariants, TheGroupsFollowTheModelsSwitches) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> edits;
        bool ohpGroup, ohpMode;
        std::vector<DWORD> coverModes;
    } cases[] = {
        {"no transparency interleave", {{"OHP_Interleave = Enable", "OHP_Interleave = Disable"}}, false, false,
         {1, 2, 3}},
        {"no choice of interleaved sheets", {{"OHP_Interleave_op = Enable", "OHP_Interleave_op = Disable"}}, true,
         false, {1, 2, 3}},
        {"covers made by the printer",
         {{"FCoverPrint = Driver", "FCoverPrint = Device"}, {"BCoverPrint = Driver", "BCoverPrint = Device"}}, true,
         true, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataHookOnly);
        std::vector<uint8_t> model = VariantModel(c.edits);
        ASSERT_FALSE(model.empty());
        folder.Write(L"WUDX4QED.QNV", model);
        rig::TestPrinter printer(L"ZQ Cover Variant", folder);
        ASSERT_NE(printer.hPrinter, nullptr);
        rig::HostModule host(printer);
        ASSERT_NE(host.h, nullptr);
        rig::Sheet s(host, printer, rig::kFullUI);
        HWND page = s.Page(IDD_COVERPAGE);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Values(GetDlgItem(page, IDC_FRONTCOVER_COMBO)), c.coverModes);
        EXPECT_EQ(Values(GetDlgItem(page, IDC_BACKCOVER_COMBO)), c.coverModes);
        for (int id : {IDC_OHPINT, IDC_OHPTRAY_LABEL, IDC_OHPTRAY_COMBO})
            EXPECT_EQ(Hidden(page, id), !c.ohpGroup) << id;
        // Stop icons show only when a rule holds; without the group never.
        if (!c.ohpGroup)
            for (int id : {IDC_STOP_OHPINT, IDC_STOP_OHPTRAY}) EXPECT_TRUE(Hidden(page, id)) << id;
        for (int id : {IDC_OHPINT_LABEL, IDC_OHPINT_COMBO}) {
            EXPECT_EQ(Hidden(page, id), !c.ohpMode) << id;
            if (!c.ohpMode) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, id))) << "a hidden control is disabled";
        }
        if (c.ohpGroup && !c.ohpMode) {
            // The tray row sits where the mode row was (the template's mode combo at 159, its label at 150).
            RECT label = RectIn(page, IDC_OHPTRAY_LABEL), box = RectIn(page, IDC_OHPINT);
            EXPECT_LT(label.top - box.bottom, 30) << "the tray label right below the check box";
            // And the group still works: interleave from tray 2.
            SendMessageW(GetDlgItem(page, IDC_OHPINT), BM_CLICK, 0, 0);
            rig::Pump();
            HWND tray = GetDlgItem(page, IDC_OHPTRAY_COMBO);
            EXPECT_TRUE(IsWindowEnabled(tray));
            std::vector<DWORD> v = Values(tray);
            int i = (int)(std::find(v.begin(), v.end(), 258u) - v.begin());
            s.ChooseCombo(IDD_COVERPAGE, IDC_OHPTRAY_COMBO, i);
            ASSERT_TRUE(s.Ok());
            OEMDEV d = s.Devmode().oem;
            EXPECT_EQ(d.bOHP, 1);
            EXPECT_EQ(d.nOHPTray, 258);
        }
    }
}

}  // namespace
