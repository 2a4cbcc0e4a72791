// Fixtures for the capability-block tests: a description file built by the
// writer, opened with the reader, and the block filled from it.
#pragma once
#include <gtest/gtest.h>

#include "core/core.h"
#include "tests/support/rig.h"

namespace capstest {

// An open reader over writer bytes; the file and context go with the object.
struct OpenFixture {
    rig::FixtureFile file;
    QNVCTX* ctx;
    explicit OpenFixture(const qnvw::File& f) : file(qnvw::Build(f)), ctx(QNV_Open(file.path.c_str())) {}
    explicit OpenFixture(const std::vector<uint8_t>& bytes) : file(bytes), ctx(QNV_Open(file.path.c_str())) {}
    ~OpenFixture() { if (ctx) QNV_Close(ctx); }
};

// A zeroed block, freed with everything it owns.
struct Block {
    CAPSBLOCK* p = (CAPSBLOCK*)CapsAlloc(1, sizeof(CAPSBLOCK));
    ~Block() { FreeCapsBlock(p); }
};

inline qnvw::Section& KvSection(qnvw::File& f, const char* name,
                                std::vector<std::pair<std::string, std::string>> kv) {
    qnvw::Section& s = qnvw::AddSection(f, name, qnvw::Layout::KvArray);
    s.kv = std::move(kv);
    return s;
}

inline void Ref8(qnvw::Record& r, uint32_t off, const std::string& text) { r.refs.push_back({off, false, text}); }
inline void Ref16(qnvw::Record& r, uint32_t off, const std::string& text) { r.refs.push_back({off, true, text}); }

inline std::string Narrow(const WCHAR* w) {
    std::string s;
    for (; *w; w++) s += (char)*w;
    return s;
}

}  // namespace capstest
