// The spooler's DeviceCapabilitiesW on a real printer whose configuration
// module is the host stand-in, answered by the library.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

#include "core/core.h"
#include "tests/support/rig.h"
#include "tests/support/testprinter.h"

namespace {

const DWORD kM = 9;   // the ZQ8170's papers

// The spooler reaches the library through the host, with the printer's
// custom papers in the list.
TEST(DevCaps, SpoolerDeviceCapabilitiesEndToEnd) {
    rig::StagedFolder folder(rig::kAllOurs | rig::kDevDataFull);
    rig::TestPrinter printer(L"ZQ8170 Capabilities", folder);
    ASSERT_NE(printer.hPrinter, nullptr);
    const wchar_t* p = printer.name.c_str();
    EXPECT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_PAPERS, NULL, NULL), (int)kM);
    std::vector<WORD> ids(kM);
    ASSERT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_PAPERS, (LPWSTR)ids.data(), NULL), (int)kM);
    EXPECT_EQ(ids[0], 9);
    EXPECT_EQ(ids[kM - 1], 256);
    EXPECT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_COPIES, NULL, NULL), 9999);
    EXPECT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_BINS, NULL, NULL), -1) << "trays are not listed as bins";
    LONG reso[4] = {};
    ASSERT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_ENUMRESOLUTIONS, (LPWSTR)reso, NULL), 2);
    EXPECT_EQ(reso[2], 1200);
    EXPECT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_ORIENTATION, NULL, NULL), 90);

    CUSTOMPAPERDATA custom;
    memset(&custom, 0, sizeof(custom));
    custom.PaperCount = 1;
    lstrcpyW(custom.Rows[0].szName, L"Card");
    custom.Rows[0].nPaperId = 512;
    custom.Rows[0].nWidth = 100000;
    custom.Rows[0].nLength = 150000;
    ASSERT_TRUE(WriteCustomPaperData(printer.hPrinter, &custom));
    std::vector<WCHAR> names(64 * (kM + 1));
    ASSERT_EQ(DeviceCapabilitiesW(p, L"FILE:", DC_PAPERNAMES, names.data(), NULL), (int)kM + 1);
    EXPECT_STREQ(names.data() + 64 * kM, L"Card");
}

}  // namespace
