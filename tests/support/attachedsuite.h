// A test suite that runs the library linked into its program, attached from
// a staged folder of all our files as the library's start-up attaches it.
#pragma once
#include <gtest/gtest.h>

#include "core/devmode/defdevmode.h"
#include "exports/startup.h"
#include "tests/support/rig.h"

namespace rig {

class AttachedSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new StagedFolder(kAllOurs);
        staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        ResetDefaultOEMDev();
        LibraryAttach(staged);
    }
    static void TearDownTestSuite() {
        LibraryDetach();
        FreeLibrary(staged);
        delete folder;
    }
    static inline StagedFolder* folder;
    static inline HMODULE staged;
};

}  // namespace rig
