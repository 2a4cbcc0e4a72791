/*
 * Copies the scenario files into a temporary folder, names that folder and a journal file in two
 * environment variables, and splits the journal into lines, fields and bytes for the tests. The
 * variables belong to the whole process, so objects should not overlap: the destructor of one
 * clears them for the other.
 */
#include "tests/support/scenarios.h"

#include "tests/support/rig.h"

namespace rig {

DeviceScenarios::DeviceScenarios() {
    dir = MakeTempDir(L"zqdev");
    // Only the name is set here; until something writes the file, Journal returns no lines.
    journal = dir + L"journal.txt";
    std::wstring src = WinPath(SCENARIO_DIR) + L"\\";
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((src + L"*.ini").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do CopyFileW((src + fd.cFileName).c_str(), (dir + fd.cFileName).c_str(), FALSE);
        while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    SetEnvironmentVariableW(L"ZQSIM_SCENARIOS", dir.c_str());
    SetEnvironmentVariableW(L"ZQSIM_JOURNAL", journal.c_str());
}

DeviceScenarios::~DeviceScenarios() {
    SetEnvironmentVariableW(L"ZQSIM_SCENARIOS", NULL);
    SetEnvironmentVariableW(L"ZQSIM_JOURNAL", NULL);
    RemoveTree(dir);
}

bool DeviceScenarios::Write(const wchar_t* name, const std::string& text) const {
    return WriteFileBytes(dir + name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<std::string> DeviceScenarios::Journal() const {
    std::vector<uint8_t> bytes = ReadFileBytes(journal);
    std::vector<std::string> lines;
    std::string cur;
    for (uint8_t b : bytes) {
        if (b == '\n') { lines.push_back(cur); cur.clear(); }
        else cur += (char)b;
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

std::vector<std::string> DeviceScenarios::Calls(const char* name) const {
    std::vector<std::string> out;
    // The added space keeps "Open" from matching "OpenEx a=1"; a line that is just the name is
    // accepted by the second test.
    std::string prefix = std::string(name) + " ";
    for (const std::string& l : Journal())
        if (l.compare(0, prefix.size(), prefix) == 0 || l == name) out.push_back(l);
    return out;
}

void DeviceScenarios::ClearJournal() const { DeleteFileW(journal.c_str()); }

std::string JournalField(const std::string& line, const char* key) {
    // The leading space stops "id" from matching inside "pid=". In "Call id=7 n=2" the key "id"
    // gives "7", as a value ends at the next space.
    std::string k = std::string(" ") + key + "=";
    size_t p = line.find(k);
    if (p == std::string::npos) return "";
    p += k.size();
    size_t e = line.find(' ', p);
    return line.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

// "hex:4142,utf8" gives "AB" and the encoding "utf8". A field without the "hex:" prefix gives no
// bytes and leaves the encoding untouched.
std::string JournalBytes(const std::string& field, std::string* pEncoding) {
    std::string out;
    if (field.compare(0, 4, "hex:") != 0) return out;
    size_t comma = field.find(',');
    std::string hex = field.substr(4, comma == std::string::npos ? std::string::npos : comma - 4);
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += (char)strtoul(hex.substr(i, 2).c_str(), NULL, 16);
    if (pEncoding) *pEncoding = comma == std::string::npos ? "" : field.substr(comma + 1);
    return out;
}

}  // namespace rig
