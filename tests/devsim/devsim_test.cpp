// The simulated devices: the device-data and web-service client stand-ins
// answer from the scenario files by address, wait where the device is slow,
// fail fast where it is not there, and journal what they were sent.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>

#include "core/model/ddproc.h"
#include "device/crvxclient.h"
#include "device/middlestore.h"
#include "tests/support/rig.h"
#include "tests/support/scenarios.h"

namespace {

// Loads a simulated DLL from the rig, looks its exports up by name and calls them through typed
// function pointers, the way a host process would. Dll frees the module when it leaves scope, so a
// pointer taken with Get is usable only while its holder lives. Tests that talk to a device create
// a rig::DeviceScenarios first; the address passed in a call then picks the scenario that answers.
// The journal read back through that object shows what arrived on the other side.
struct Dll {
    HMODULE h;
    explicit Dll(const wchar_t* rel) : h(LoadLibraryW(rig::SimFile(rel).c_str())) {}
    ~Dll() { if (h) FreeLibrary(h); }
    template <typename F> F Get(const char* n) const { return (F)(void*)GetProcAddress(h, n); }
};

TEST(DeviceDataSim, OptionsAndTraysComeFromTheAddressesScenario) {
    rig::DeviceScenarios scn;
    Dll dd(L"devdata-full\\WUDX4QED.DLL");
    ASSERT_TRUE(dd.h);
    auto options = dd.Get<PFN_DDProc_OptionRequest>("DDProc_OptionRequest");
    auto trays = dd.Get<PFN_DDProc_InputTrayStatus>("DDProc_InputTrayStatus");
    auto comm = dd.Get<PFN_DDProc_IsCommunicateDevice>("DDProc_IsCommunicateDevice");
    // An entry is 64 bytes: the option keyword in the first 32, the answer in the last 32. The
    // zero fill terminates the keywords copied in below.
    BYTE opt[3][64] = {};
    strcpy((char*)opt[0], "DevFinisher");
    strcpy((char*)opt[1], "DevHardDisk");
    strcpy((char*)opt[2], "NotAnOption");
    ASSERT_TRUE(options("answering.test", 3, opt));
    EXPECT_STREQ((char*)opt[0] + 32, "DevFinisher_Booklet");
    EXPECT_STREQ((char*)opt[1] + 32, "DevHardDisk_On");
    // An unknown option does not fail the request. The call still returns true and only this
    // entry's answer text is empty.
    EXPECT_STREQ((char*)opt[2] + 32, "");
    // A tray entry is 228 bytes with the tray key at offset 0; the answers checked here are
    // strings at offsets 32, 96 and 192.
    BYTE tray[1][228] = {};
    strcpy((char*)tray[0], "InTray3");
    ASSERT_TRUE(trays("answering.test", 1, tray));
    EXPECT_STREQ((char*)tray[0] + 32, "Letter");
    EXPECT_STREQ((char*)tray[0] + 96, "Thick1");
    EXPECT_STREQ((char*)tray[0] + 192, "PrePunched_On");
    DWORD supported = 0;
    EXPECT_TRUE(comm("answering.test", &supported));
    EXPECT_EQ(supported, 1u);
    // No scenario, an unreachable one, and an address that is no file name.
    for (const char* addr : {"nowhere.test", "unreachable.test", "..\\printers", ""})
        EXPECT_FALSE(options(addr, 3, opt)) << addr;
    // The refused calls above come after the answered one, so index 0 is still the request for
    // three entries.
    auto calls = scn.Calls("DDProc_OptionRequest");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(rig::JournalField(calls[0], "address"), "answering.test");
    EXPECT_EQ(rig::JournalField(calls[0], "count"), "3");
}

TEST(DeviceDataSim, SlowDeviceWaitsAndUnreachableFailsFast) {
    rig::DeviceScenarios scn;
    Dll dd(L"devdata-full\\WUDX4QED.DLL");
    auto comm = dd.Get<PFN_DDProc_IsCommunicateDevice>("DDProc_IsCommunicateDevice");
    // Elapsed time is an unsigned difference of tick counts, which stays right even if the counter
    // wraps between the two readings.
    DWORD t0 = GetTickCount(), supported = 0;
    EXPECT_FALSE(comm("unreachable.test", &supported));
    EXPECT_LT(GetTickCount() - t0, 200u);
    t0 = GetTickCount();
    EXPECT_TRUE(comm("slow.test", &supported));
    // Only a lower bound is set for the slow device, so a busy machine cannot fail this check; the
    // unreachable one gets only an upper bound.
    EXPECT_GE(GetTickCount() - t0, 120u);
}

TEST(DeviceDataSim, ConsumablesAddressAndDamagedTexts) {
    rig::DeviceScenarios scn;
    Dll dd(L"devdata-full\\WUDX4QED.DLL");
    auto mrk = dd.Get<PFN_MIB_MrkSupRequest>("MIB_MrkSupRequest");
    auto items = dd.Get<PFN_GET_MrkSupItemList>("GET_MrkSupItemList");
    auto addr = dd.Get<PFN_DDProc_GetPrinterIPAddress>("DDProc_GetPrinterIPAddress");
    auto options = dd.Get<PFN_DDProc_OptionRequest>("DDProc_OptionRequest");
    // An entry is 44 bytes: a 32-byte name, then DWORDs at 32 and 36 and a COLORREF at 40, which
    // ends exactly at 44.
    BYTE e[12][44] = {};
    // Names count from 1 and entries from 0, so e[4] asks for Consumable5 and e[10] for
    // Consumable11.
    for (int i = 0; i < 12; i++) sprintf((char*)e[i], "Consumable%d", i + 1);
    ASSERT_TRUE(mrk("answering.test", 12, e));
    EXPECT_EQ(*(DWORD*)(e[0] + 32), 1u);
    EXPECT_EQ(*(DWORD*)(e[0] + 36), 85u);
    EXPECT_EQ(*(COLORREF*)(e[0] + 40), RGB(0x00, 0xB4, 0xD8));
    EXPECT_EQ(*(DWORD*)(e[4] + 32), 2u);
    EXPECT_EQ(*(DWORD*)(e[10] + 32), 3u);
    const BYTE* it = (const BYTE*)items();
    ASSERT_TRUE(it);
    EXPECT_STREQ((const char*)it, "Consumable1");
    char buf[64] = {};
    DWORD len = 0;
    ASSERT_TRUE(addr(L"ZQ8170 Demo", NULL, buf, 64, &len));
    EXPECT_STREQ(buf, "answering.test");
    EXPECT_FALSE(addr(L"Another printer", NULL, buf, 64, &len));
    // Damaged: the answer fills its 32 bytes with no terminator, and nothing
    // past the entry.
    BYTE opt[2][64];
    // The guard pattern is not zero, so a terminator written one byte past the first entry would
    // show as a change in opt[1][0].
    memset(opt, 0xEE, sizeof(opt));
    memset(opt[0], 0, 32);
    strcpy((char*)opt[0], "DevFinisher");
    // The count is 1 although the array has two entries, which puts opt[1] outside what the call
    // may touch.
    ASSERT_TRUE(options("damaged.test", 1, opt));
    // The search is bounded to the 32 answer bytes because a string function would run on past a
    // field without a terminator.
    EXPECT_EQ(memchr(opt[0] + 32, 0, 32), nullptr);
    EXPECT_EQ(opt[1][0], 0xEE);
}

TEST(WebClientSim, AllThirteenFunctionsAndTheShortVariant) {
    Dll full(L"webclient-full\\WUDX4QEO.DLL"), shorter(L"webclient-short\\WUDX4QEO.DLL");
    ASSERT_TRUE(full.h);
    ASSERT_TRUE(shorter.h);
    int missing = 0;
// Expands once for each name in CRVX_FUNCTIONS: the full library has to export it, while the short
// one only adds to the count when it does not.
#define CHECK_FN(name) \
    EXPECT_TRUE(full.Get<FARPROC>(#name)) << #name; \
    missing += shorter.Get<FARPROC>(#name) ? 0 : 1;
    CRVX_FUNCTIONS(CHECK_FN)
#undef CHECK_FN
    EXPECT_EQ(missing, 1);
}

TEST(WebClientSim, CapabilityLoginAndJournal) {
    rig::DeviceScenarios scn;
    Dll wc(L"webclient-full\\WUDX4QEO.DLL");
    CRVXFUNCS f = {};
// The member, the PFN_ type and the export share one name, so the list that declares the functions
// also fills the table.
#define BIND(name) f.name = wc.Get<PFN_##name>(#name);
    CRVX_FUNCTIONS(BIND)
#undef BIND
    CRVXCONFIGINFO ci = {};
    ASSERT_EQ(f.CRVXConfigurationCheck(0.0, 31.07, "answering.test", &ci), CRVX_OK);
    EXPECT_EQ(ci.wPort, 8080);
    EXPECT_EQ(f.CRVXConfigurationCheck(0.0, 31.07, "unreachable.test", &ci), CRVX_FAIL_DETAIL);
    // The port and SSL flag come from the configuration check's result. Later calls name the
    // device only by this handle, until CRVXAccessEnd.
    void* h = f.CRVXAccessInit(0.0, 0, 0, "answering.test", ci.wPort, ci.bySSL);
    ASSERT_TRUE(h);
    CRVXAUTHCAPABILITY cap = {};
    ASSERT_EQ(f.CRVXGetAuthCapability(h, &cap), CRVX_OK);
    EXPECT_STREQ(cap.szAuthType, "Server");
    EXPECT_STREQ(cap.szAccountTrack, "AccountPassword");
    EXPECT_EQ(cap.nServerCount, 2);
    EXPECT_STREQ(cap.Servers[1].szName, "Branch");
    EXPECT_EQ(cap.dwRevision, 3u);
    // The literal is split before the last "e" because a hex escape takes in all hex digits that
    // follow; unsplit, \x9Fe would be read as one character.
    const char* user = "J\xC3\xBCrgen Gr\xC3\xB6\xC3\x9F" "e";
    CRVXLOGININFO li = {2, user, "p\xC3\xA4ssw\xC3\xB6rd", "", "", 1, {}, ""};
    EXPECT_EQ(f.CRVXLogin(h, &li, NULL, NULL), CRVX_OK);
    // Only the user and password change; the other login fields stay as they were for the accepted
    // login.
    li.pszPassword = "wrong";
    li.pszUser = "alice";
    EXPECT_EQ(f.CRVXLogin(h, &li, NULL, NULL), CRVX_FAIL_DETAIL);
    EXPECT_STREQ(f.CRVXGetErrorDetail(h), "AuthIllegalPassword");
    // The setting comes back as two strings in one 64-byte buffer, at offsets 0 and 32.
    BYTE enc[64] = {};
    ASSERT_EQ(f.CRVXGetPrinterEncryptionSetting(h, enc), CRVX_OK);
    EXPECT_STREQ((char*)enc, "UserDefined");
    EXPECT_STREQ((char*)enc + 32, "Sim-Key-2024");
    MIDDLESERVERSETTING* ms = (MIDDLESERVERSETTING*)calloc(1, sizeof(MIDDLESERVERSETTING));
    ASSERT_EQ(f.CRVXGetMiddleServerSetting(h, "En", ms), CRVX_OK);
    EXPECT_EQ(ms->wCount, 2);
    EXPECT_STREQ(ms->Defs[1].szKey, "project");
    free(ms);
    f.CRVXAccessEnd(h);
    auto logins = scn.Calls("CRVXLogin");
    // The refused login is journalled as well as the accepted one.
    ASSERT_EQ(logins.size(), 2u);
    std::string enc8;
    // Comparing the decoded bytes with the input shows that the UTF-8 user name arrived
    // unconverted.
    EXPECT_EQ(rig::JournalBytes(rig::JournalField(logins[0], "user"), &enc8), user);
    EXPECT_EQ(enc8, "utf8");
    EXPECT_EQ(rig::JournalField(logins[0], "server"), "1");
}

TEST(WebClientSim, RefusingAndDamagedDevices) {
    rig::DeviceScenarios scn;
    Dll wc(L"webclient-full\\WUDX4QEO.DLL");
    auto init = wc.Get<PFN_CRVXAccessInit>("CRVXAccessInit");
    auto cap = wc.Get<PFN_CRVXGetAuthCapability>("CRVXGetAuthCapability");
    auto login = wc.Get<PFN_CRVXLogin>("CRVXLogin");
    auto detail = wc.Get<PFN_CRVXGetErrorDetail>("CRVXGetErrorDetail");
    auto end = wc.Get<PFN_CRVXAccessEnd>("CRVXAccessEnd");
    void* h = init(0.0, 0, 0, "refusing.test", 80, 0);
    ASSERT_TRUE(h);
    CRVXLOGININFO li = {2, "alice", "secret", "", "", 0, {}, ""};
    EXPECT_EQ(login(h, &li, NULL, NULL), CRVX_FAIL_DETAIL);
    // The refusal text is asked for by handle, so it has to be read before the session ends.
    EXPECT_STREQ(detail(h), "AuthIllegalAccount");
    end(h);
    h = init(0.0, 0, 0, "damaged.test", 80, 0);
    ASSERT_TRUE(h);
    CRVXAUTHCAPABILITY c;
    memset(&c, 0, sizeof(c));
    ASSERT_EQ(cap(h, &c), CRVX_OK);
    EXPECT_EQ(memchr(c.szAuthType, 0, sizeof(c.szAuthType)), nullptr);
    // The oversized count reaches the caller as the device sent it, with the call still reporting
    // CRVX_OK.
    EXPECT_EQ(c.nServerCount, 32767);
    end(h);
}

}  // namespace
