// Settings read by name at load: web store, download tool and maker name.
#include <gtest/gtest.h>

#include "tests/model/model_fixture.h"

using namespace qnvw;
using modeltest::OpenFixture;

namespace {

Section& AddKv288(File& f, const char* name) {
    Section& s = AddSection(f, name, Layout::KvArray);
    s.nKvValueLen = 256;
    return s;
}

TEST(ModelSettings, NamedSettingsTakeTheirLastRecord) {
    File f;
    Section& orbex = AddSection(f, "Orbex", Layout::Records);
    PutU8(AddRaw(orbex, 20), 16, 7);
    AddKv288(f, "ConsumSetting").kv = {{"URL", "http://first"}, {"Other", "x"}, {"url", "http://second"}};
    AddKv288(f, "DLManagerSetting").kv = {{"DLFileName", std::string(300, 'd').substr(0, 255)}};
    AddKv288(f, "RegistryKeySetting").kv = {{"VendorName", "MAKER ONE"}, {"VendorName", ""}};
    OpenFixture fx(f);
    LoadModelSettings(fx.ctx);
    EXPECT_EQ(g_OrbexSwitch, 7);
    EXPECT_STREQ(g_ConsumUrl, "http://second");
    EXPECT_EQ(strlen(g_DLFileName), 255u);
    EXPECT_STREQ(g_VendorName, L"MAKER ONE") << "an empty value never replaces the name";

    File empty;
    AddSection(empty, "Orbex", Layout::Records);
    OpenFixture fx2(empty);
    LoadModelSettings(fx2.ctx);
    EXPECT_EQ(g_OrbexSwitch, 0) << "the section without a record turns the link off";
    g_OrbexSwitch = 1;
    lstrcpyW(g_VendorName, L"TESSIN DELVARO");
    g_ConsumUrl[0] = g_DLFileName[0] = 0;
}

// Every reader of a section that holds one array or one record takes it
// from the first slot of the record index, whatever the header count says.
TEST(ModelSettings, AHeaderCountOfZeroHidesNoArray) {
    File f;
    Section& orbex = AddSection(f, "Orbex", Layout::Records);
    PutU8(AddRaw(orbex, 20), 16, 5);
    AddKv288(f, "ConsumSetting").kv = {{"URL", "http://shop"}};
    AddKv288(f, "DLManagerSetting").kv = {{"DLFileName", "tool.exe"}};
    AddKv288(f, "RegistryKeySetting").kv = {{"VendorName", "MAKER TWO"}};
    AddSection(f, "FeatureSetting", Layout::KvArray).kv = {{"Duplex", "enable"}, {"Staple", "disable"}};
    std::vector<uint8_t> bytes = Build(f);
    {
        rig::FixtureFile probeFile(bytes);
        QNVCTX* probe = QNV_Open(probeFile.path.c_str());
        ASSERT_TRUE(probe);
        for (const char* name : {"Orbex", "ConsumSetting", "DLManagerSetting", "RegistryKeySetting", "FeatureSetting"}) {
            DWORD entry = QNV_FindSection(probe, name);
            ASSERT_NE(entry, 0u) << name;
            memset(&bytes[entry + QNV_LISTHDR_OFS], 0, 4);
        }
        QNV_Close(probe);
    }
    rig::FixtureFile file(bytes);
    QNVCTX* ctx = QNV_Open(file.path.c_str());
    ASSERT_TRUE(ctx);
    LoadModelSettings(ctx);
    EXPECT_EQ(g_OrbexSwitch, 5);
    EXPECT_STREQ(g_ConsumUrl, "http://shop");
    EXPECT_STREQ(g_DLFileName, "tool.exe");
    EXPECT_STREQ(g_VendorName, L"MAKER TWO");
    int seen = 0;
    EXPECT_TRUE(WalkKvSection(ctx, "FeatureSetting", [](const char*, const char*, void* p) { ++*(int*)p; }, &seen));
    EXPECT_EQ(seen, 2);
    QNV_Close(ctx);
    g_OrbexSwitch = 1;
    lstrcpyW(g_VendorName, L"TESSIN DELVARO");
    g_ConsumUrl[0] = g_DLFileName[0] = 0;
}

}  // namespace
