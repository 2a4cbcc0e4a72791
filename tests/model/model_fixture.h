// Small description files for the loader tests, opened as reader contexts.
#pragma once
#include <windows.h>
#include <string>

#include "core/core.h"
#include "framework/framework.h"
#include "tests/support/rig.h"

namespace modeltest {

// A fixture file built by the writer and opened for reading; both released
// with the object.
struct OpenFixture {
    rig::FixtureFile file;
    QNVCTX* ctx;
    explicit OpenFixture(const qnvw::File& f) : file(qnvw::Build(f)), ctx(QNV_Open(file.path.c_str())) {}
    ~OpenFixture() { QNV_Close(ctx); }
};

inline std::string Narrow(const WCHAR* w) {
    std::string s;
    for (; *w; w++) s += *w < 128 ? (char)*w : '?';
    return s;
}

inline std::string Repeat(char c, size_t n) { return std::string(n, c); }

}  // namespace modeltest
