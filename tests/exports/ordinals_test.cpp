// The export table of the built library: the exports that hosts bind by
// ordinal sit at their fixed ordinals, and nothing else sits there.
#include <gtest/gtest.h>

#include "tests/support/rig.h"

namespace {

// Checks a freshly staged and loaded library from two sides. The first test resolves each fixed
// export by name and by ordinal and compares the addresses; the second walks the export directory
// in memory, so a different name on a fixed ordinal is found too. Both work from kFixed, so a new
// fixed export needs just a row there.
struct FixedOrdinal {
    const char* name;
    WORD ordinal;
};

constexpr FixedOrdinal kFixed[] = {
    {"Prc_GetDriverVersion", 11},   {"Prc_ResetDocDMode", 12},  {"Prc_ResetDevDMode", 13},
    {"Prc_UpdateCmnDModeArea", 14}, {"Prc_MergeDMode", 15},     {"Prc_NormalizeDMode", 16},
    {"Prc_DeviceCapabilities", 17}, {"Prc_ResetDevOption", 70},
};

// The export directory of a mapped module, or NULL.
const IMAGE_EXPORT_DIRECTORY* ExportDirectory(HMODULE h) {
    const BYTE* base = (const BYTE*)h;
    const IMAGE_DOS_HEADER* dos = (const IMAGE_DOS_HEADER*)base;
    // The 32-bit header layout is assumed, so this reads the directory of a 32-bit module only.
    const IMAGE_NT_HEADERS32* nt = (const IMAGE_NT_HEADERS32*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // Directory addresses are relative to the load address, so the base is added to this one and
    // to the tables inside it.
    return dir.VirtualAddress ? (const IMAGE_EXPORT_DIRECTORY*)(base + dir.VirtualAddress) : NULL;
}

TEST(ExportOrdinals, EachFixedExportSitsAtItsOrdinal) {
    rig::StagedFolder folder(0);
    rig::LoadedLibrary lib(folder);
    ASSERT_TRUE(lib.h);
    for (const FixedOrdinal& f : kFixed) {
        SCOPED_TRACE(f.name);
        FARPROC byName = GetProcAddress(lib.h, f.name);
        ASSERT_TRUE(byName);
        EXPECT_EQ(byName, GetProcAddress(lib.h, MAKEINTRESOURCEA(f.ordinal)));
    }
}

TEST(ExportOrdinals, NoOtherNamedExportTakesAFixedOrdinal) {
    rig::StagedFolder folder(0);
    rig::LoadedLibrary lib(folder);
    ASSERT_TRUE(lib.h);
    const IMAGE_EXPORT_DIRECTORY* exp = ExportDirectory(lib.h);
    ASSERT_TRUE(exp);
    const BYTE* base = (const BYTE*)lib.h;
    const DWORD* names = (const DWORD*)(base + exp->AddressOfNames);
    const WORD* ordinals = (const WORD*)(base + exp->AddressOfNameOrdinals);
    size_t fixedSeen = 0;
    for (DWORD i = 0; i < exp->NumberOfNames; i++) {
        const char* name = (const char*)(base + names[i]);
        // The ordinal table runs parallel to the names and holds indexes, not ordinals. With a
        // base of 1, index 10 is ordinal 11.
        WORD ordinal = (WORD)(exp->Base + ordinals[i]);
        for (const FixedOrdinal& f : kFixed) {
            if (f.ordinal != ordinal) continue;
            EXPECT_STREQ(f.name, name) << "ordinal " << ordinal;
            fixedSeen++;
        }
    }
    // Catches a fixed ordinal exported without a name, which the loop over names would pass by.
    EXPECT_EQ(sizeof(kFixed) / sizeof(kFixed[0]), fixedSeen);
}

}  // namespace
