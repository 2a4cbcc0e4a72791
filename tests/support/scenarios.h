// The simulated devices of a test: the project's scenario files copied into
// a folder of the test's own, the stand-ins pointed at it and at a fresh
// journal through the environment; both undone when the object dies.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace rig {

struct DeviceScenarios {
    std::wstring dir, journal;
    DeviceScenarios();
    ~DeviceScenarios();
    DeviceScenarios(const DeviceScenarios&) = delete;
    DeviceScenarios& operator=(const DeviceScenarios&) = delete;
    // Adds or replaces a scenario file ("<address>.ini", "printers.ini").
    bool Write(const wchar_t* name, const std::string& text) const;
    // The journal's lines so far, and those that begin with a call's name.
    std::vector<std::string> Journal() const;
    std::vector<std::string> Calls(const char* name) const;
    void ClearJournal() const;
};

// The value of "key=" in a journal line ("" when absent).
std::string JournalField(const std::string& line, const char* key);
// "hex:<bytes>,enc" of a journal field back to its bytes and encoding.
std::string JournalBytes(const std::string& field, std::string* pEncoding = nullptr);

}  // namespace rig
