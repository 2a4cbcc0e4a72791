// Damaged description files beside the library: it still loads, unloads and
// returns quickly, whatever the damage.
#include <gtest/gtest.h>

#include <random>

#include "exports/diag.h"
#include "tests/support/rig.h"

using namespace qnvw;

namespace {

// Two sections, so the directory has a second entry to point back from.
File SmallModel(bool shortLayout) {
    File f;
    f.bShortLayout = shortLayout;
    AddString(AddSection(f, "P"), "C", "x");
    Section& v = AddSection(f, "Version");
    AddString(v, "Ver_Basic", "6.1");
    AddString(v, "Ver_driver", "1.3");
    AddString(v, "Ver_Command", "6.3");
    return f;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    if (at + 4 > b.size()) return;
    for (int i = 0; i < 4; i++) b[at + i] = (uint8_t)(v >> (8 * i));
}

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return at + 4 <= b.size() ? (b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24) : 0;
}

// Loads and unloads the library from the folder; fails the test when that
// takes a second or more of processor time, or when the basic version text
// is not the one expected (when one is).
void LoadOnce(const rig::StagedFolder& folder, const std::string& what, const wchar_t* basic = nullptr) {
    DWORD start = rig::ThreadCpuMs();
    {
        rig::LoadedLibrary lib(folder);
        ASSERT_NE(lib.h, nullptr) << what;
        WUDXSTARTUPINFO info = {};
        info.cbSize = sizeof(info);
        auto get = lib.Get<PFN_GetStartupInfo>("Diag_GetStartupInfo");
        ASSERT_TRUE(get && get(&info)) << what;
        EXPECT_EQ(info.szDriverVersion[31], 0) << what;
        if (basic) {
            EXPECT_STREQ(info.szBasicVersion, basic) << what;
        }
    }
    EXPECT_LT(rig::ThreadCpuMs() - start, 1000u) << what;
}

struct Target { const wchar_t* name; bool shortLayout; };
const Target kTargets[] = {
    {L"WUDX4QED.QNV", false}, {L"WUDX4QE_.QNV", false}, {L"WUDX4QEM.QNV", true}, {L"WUDX4QEC.QNV", false},
};

std::string Name(const Target& t) {
    return std::string(t.name, t.name + wcslen(t.name));
}

class HostileFiles : public ::testing::TestWithParam<Target> {};

TEST_P(HostileFiles, TruncatedAtEveryLength) {
    rig::StagedFolder folder(0);
    {
        const Target& t = GetParam();
        std::vector<uint8_t> whole = Build(SmallModel(t.shortLayout));
        for (size_t len = 0; len < whole.size(); len++) {
            folder.Write(t.name, std::vector<uint8_t>(whole.begin(), whole.begin() + len));
            LoadOnce(folder, Name(t) + " cut to " + std::to_string(len));
            if (HasFatalFailure()) return;
        }
        folder.Remove(t.name);
    }
}

TEST_P(HostileFiles, RandomByteFlips) {
    rig::StagedFolder folder(0);
    {
        const Target& t = GetParam();
        std::vector<uint8_t> whole = Build(SmallModel(t.shortLayout));
        for (uint32_t seed = 1; seed <= 60; seed++) {
            std::mt19937 rng(seed);
            std::vector<uint8_t> b = whole;
            int flips = 1 + rng() % 8;
            for (int i = 0; i < flips; i++) b[rng() % b.size()] ^= (uint8_t)(1 + rng() % 255);
            folder.Write(t.name, b);
            LoadOnce(folder, Name(t) + " seed " + std::to_string(seed));
            if (HasFatalFailure()) return;
        }
        folder.Remove(t.name);
    }
}

// Offsets that point back, loops in chains, counts and offsets of all ones.
TEST_P(HostileFiles, LoopsAndHugeValues) {
    rig::StagedFolder folder(0);
    {
        const Target& t = GetParam();
        std::vector<uint8_t> whole = Build(SmallModel(t.shortLayout));
        const uint32_t entry = 8, next = t.shortLayout ? 36 : 48, hdr = t.shortLayout ? 40 : 52;
        const uint32_t second = Get32(whole, entry + next);
        // The Version section's first record and its list header.
        const uint32_t verFirst = Get32(whole, second + 32);
        const uint32_t last = (uint32_t)whole.size() - 1;
        // The basic version is read from WUDX4QED only; "6" is the built-in
        // text that a Version section the reader cannot use leaves.
        const bool qed = !wcscmp(t.name, L"WUDX4QED.QNV");
        struct Mutation { const char* what; size_t at; uint32_t value; const wchar_t* basic = nullptr; } mutations[] = {
            {"entry names itself next", entry + next, entry},
            {"second entry names the first", second + next, entry},
            {"directory end of all ones", 4, 0xFFFFFFFF},
            {"record chain loops on itself", verFirst + 12, verFirst},
            {"record chain points back", Get32(whole, verFirst + 12) + 12, verFirst},
            {"record count of all ones", second + hdr, 0xFFFFFFFF},
            {"first record at all ones", second + 32, 0xFFFFFFFF},
            {"key offset of all ones", verFirst, 0xFFFFFFFF},
            {"text offset of all ones", verFirst + 8, 0xFFFFFFFF},
            // Texts that the end of the file cuts: no terminator, half a
            // UTF-16 character.
            {"key at the file's last byte", verFirst, last, L"6"},
            {"text at the file's last byte", verFirst + 8, last},
            {"directory ending at the Version entry", 4, second, L"6"},
        };
        for (const Mutation& m : mutations) {
            std::vector<uint8_t> b = whole;
            Put32(b, m.at, m.value);
            folder.Write(t.name, b);
            LoadOnce(folder, Name(t) + ": " + m.what, qed ? m.basic : nullptr);
            if (HasFatalFailure()) return;
        }
        folder.Remove(t.name);
    }
}

// A version record whose text offset is 0 has no text: the built-in text
// stays rather than the file header read as one.
TEST(HostileVersionRecords, TextOffsetZeroKeepsTheBuiltInText) {
    rig::StagedFolder folder(0);
    {
        File f;
        AddString(AddSection(f, "P"), "C", "x");
        AddString(AddSection(f, "Version"), "ver_basic", "6.1");
        std::vector<uint8_t> whole = Build(f);
        const uint32_t second = Get32(whole, 8 + 48);
        const uint32_t verFirst = Get32(whole, second + 32);
        auto basicVersion = [&](const std::vector<uint8_t>& bytes) {
            folder.Write(L"WUDX4QED.QNV", bytes);
            rig::LoadedLibrary lib(folder);
            WUDXSTARTUPINFO info = {};
            info.cbSize = sizeof(info);
            auto get = lib.Get<PFN_GetStartupInfo>("Diag_GetStartupInfo");
            EXPECT_TRUE(get && get(&info));
            return std::wstring(info.szBasicVersion);
        };
        EXPECT_EQ(basicVersion(whole), L"6.1") << "keys match case-blind";
        std::vector<uint8_t> b = whole;
        Put32(b, verFirst + 8, 0);
        EXPECT_EQ(basicVersion(b), L"6");
        folder.Remove(L"WUDX4QED.QNV");
    }
}

INSTANTIATE_TEST_SUITE_P(EachFile, HostileFiles, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& i) {
                             std::string n = Name(i.param);
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
