// Records of the model description file for fixtures: the option, tray,
// paper and other fixed-size records the option-list and devmode loaders read.
#pragma once
#include <string>

#include "model/qnvwriter.h"

namespace fx {

inline void Key(qnvw::Record& r, const std::string& key, const std::string& text) {
    r.refs.push_back({0, false, key});
    if (!text.empty()) r.refs.push_back({8, true, text});
}

// 148-byte option record.
inline qnvw::Record& Option(qnvw::Section& s, const std::string& key, uint32_t value,
                            const std::string& text = "", const std::string& extra = "") {
    qnvw::Record& r = qnvw::AddRaw(s, 148);
    Key(r, key, text);
    qnvw::PutU32(r, 12, value);
    if (!extra.empty()) qnvw::PutStr8(r, 16, 128, extra);
    return r;
}

// 156-byte tray record; present is the flag at +24.
inline qnvw::Record& Tray(qnvw::Section& s, const std::string& key, uint32_t value, uint32_t present = 1,
                          const std::string& text = "", const std::string& extra = "") {
    qnvw::Record& r = qnvw::AddRaw(s, 156);
    Key(r, key, text);
    qnvw::PutU32(r, 12, value);
    qnvw::PutU32(r, 24, present);
    if (!extra.empty()) qnvw::PutStr8(r, 28, 128, extra);
    return r;
}

// 620-byte paper record with its size and, when given, margins.
inline qnvw::Record& Paper(qnvw::Section& s, const std::string& key, uint32_t id, uint32_t cx, uint32_t cy,
                           int margin = -1, const std::string& text = "") {
    qnvw::Record& r = qnvw::AddRaw(s, 620);
    Key(r, key, text);
    qnvw::PutU32(r, 16, id);
    qnvw::PutU32(r, 24, cx);
    qnvw::PutU32(r, 28, cy);
    if (margin >= 0) {
        for (int i = 0; i < 4; i++) qnvw::PutU32(r, 136 + 4 * i, (uint32_t)margin);
        qnvw::PutU32(r, 288, 1);
    }
    return r;
}

// 320-byte output-paper record.
inline qnvw::Record& OutPaper(qnvw::Section& s, const std::string& key, uint32_t id, uint32_t cx, uint32_t cy) {
    qnvw::Record& r = qnvw::AddRaw(s, 320);
    Key(r, key, "");
    qnvw::PutU32(r, 16, id);
    qnvw::PutU32(r, 24, cx);
    qnvw::PutU32(r, 28, cy);
    return r;
}

inline qnvw::Section& WithDefault(qnvw::Section& s, const std::string& key) {
    s.bHasDefault = true;
    s.defaultKey = key;
    return s;
}

inline qnvw::Section& Range(qnvw::File& f, const std::string& name, int32_t min, int32_t max, int32_t def) {
    qnvw::Section& s = qnvw::AddSection(f, name, qnvw::Layout::Range);
    s.nMin = min;
    s.nMax = max;
    s.nDefault = def;
    return s;
}

}  // namespace fx
