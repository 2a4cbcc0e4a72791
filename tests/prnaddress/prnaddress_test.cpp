// The printer's network address from its port: the host part of a network
// printer's port name, and the address a port monitor keeps, written whole
// or not at all.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

#include "base/base.h"
#include "tests/support/testprinter.h"

namespace {

TEST(PortNameHost, WebAndShareNames) {
    struct { const wchar_t* port; bool found; const wchar_t* host; } cases[] = {
        {L"http://printer.example:631/ipp/print", true, L"printer.example:631"},
        {L"HTTPS://10.0.0.7/IPP", true, L"10.0.0.7"},
        {L"http://printer.example", true, L"printer.example"},
        {L"http://printer.example:8080/web/print", false, L""},
        {L"http://printer.example/ip", false, L""},
        {L"\\\\server\\ZQ8170", true, L"server"},
        {L"\\\\server", true, L"server"},
        {L"http:///ipp", true, L""},
        {L"FILE:", false, L""},
        {L"USB001", false, L""},
    };
    for (const auto& c : cases) {
        wchar_t out[64] = L"untouched";
        EXPECT_EQ(GetPortNameHost(c.port, out, 64) != FALSE, c.found) << c.port;
        if (c.found) EXPECT_STREQ(out, c.host) << c.port;
    }
    wchar_t tiny[4];
    EXPECT_FALSE(GetPortNameHost(L"http://longhost/ipp", tiny, 4));
}

// A port monitor's settings for the test printer's port "FILE:".
struct MonitorKey {
    std::wstring key = L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\FILE:";
    explicit MonitorKey(const std::wstring& address) {
        HKEY h;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL) == ERROR_SUCCESS) {
            RegSetValueExW(h, L"IPAddress", 0, REG_SZ, (const BYTE*)address.c_str(),
                           (DWORD)((address.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(h);
        }
    }
    ~MonitorKey() { RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str()); }
};

TEST(PrinterAddress, TheMonitorsAddressWholeOrNotAtAll) {
    rig::StagedFolder folder(rig::kAllOurs);
    rig::TestPrinter printer(L"ZQ8170 Address", folder);
    ASSERT_TRUE(printer.hPrinter);
    char buf[64];
    DWORD len = 99;
    {
        MonitorKey key(L"192.0.2.44");
        memset(buf, 'x', sizeof(buf));
        ASSERT_TRUE(GetPrnIPAddress(L"ZQ8170 Address", buf, sizeof(buf), &len));
        EXPECT_STREQ(buf, "192.0.2.44");
        EXPECT_EQ(len, 11u);
    }
    {
        // 70 characters do not fit 64 bytes: nothing written, the length
        // needed reported, and not found, so no cut host name is used.
        MonitorKey key(std::wstring(60, L'a') + L".example.x");
        memset(buf, 'x', sizeof(buf));
        SetLastError(0);
        EXPECT_FALSE(GetPrnIPAddress(L"ZQ8170 Address", buf, sizeof(buf), &len));
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
        EXPECT_EQ(len, 71u);
        EXPECT_EQ(buf[0], 'x');
        EXPECT_EQ(buf[63], 'x');
    }
    {
        MonitorKey key(L"");
        EXPECT_FALSE(GetPrnIPAddress(L"ZQ8170 Address", buf, sizeof(buf), &len));
    }
    EXPECT_FALSE(GetPrnIPAddress(L"ZQ8170 Address", buf, sizeof(buf), &len));   // a file port has none
    EXPECT_FALSE(GetPrnIPAddress(L"No such printer", buf, sizeof(buf), &len));
}

}  // namespace
