// Edit-field rules in the description file: the section data of one rule
// and the statements of an [Name editrule] source section.
#include "model/qnvwriter.h"

#include <cstdlib>
#include <sstream>

namespace qnvw {

namespace {

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back((uint8_t)(v >> (8 * i)));
}

std::string TrimText(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ToNumber(const std::string& t, int64_t& v) {
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtoll(t.c_str(), &end, 0);
    return end && *end == 0;
}

}  // namespace

std::vector<uint8_t> BuildEditRule(const EditRule& r) {
    std::vector<uint8_t> b(24, 0);
    Put32(b, r.nLimitKind);
    Put32(b, r.nMinLen);
    Put32(b, r.nMaxLen);
    Put32(b, (uint32_t)r.nMinValue);
    Put32(b, (uint32_t)r.nMaxValue);
    Put32(b, (uint32_t)r.nDefault);
    for (int i = 0; i < 4; i++) {
        std::vector<uint8_t> chars;
        if (i == 3) {
            for (char16_t c : Utf8To16(r.lists[i])) {
                chars.push_back((uint8_t)c);
                chars.push_back((uint8_t)(c >> 8));
            }
        } else {
            chars.assign(r.lists[i].begin(), r.lists[i].end());
        }
        Put32(b, r.nListKind[i]);
        Put32(b, (uint32_t)chars.size());
        b.insert(b.end(), chars.begin(), chars.end());
    }
    for (uint32_t v : r.range) Put32(b, v);
    for (uint32_t v : r.length) Put32(b, v);
    return b;
}

Section& AddEditRule(File& file, const std::string& name, const EditRule& rule) {
    Section& s = AddSection(file, name, Layout::Data);
    s.data = BuildEditRule(rule);
    return s;
}

bool ParseEditRuleLine(const std::string& key, const std::string& value, EditRule& r, std::string& err) {
    std::istringstream in(value);
    std::string word;
    in >> word;
    std::string rest;
    std::getline(in, rest);
    rest = TrimText(rest);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    std::istringstream nums(rest);
    auto numbers = [&](uint32_t* out, int n) {
        std::string t;
        for (int i = 0; i < n; i++) {
            int64_t v = 0;
            if (!(nums >> t) || !ToNumber(t, v)) return false;
            out[i] = (uint32_t)v;
        }
        return !(nums >> t);
    };
    if (key == "limit") {
        r.nLimitKind = word == "chars" ? 101 : word == "bytes" ? 102 : word == "none" ? 103 : 0;
        if (!r.nLimitKind) { err = "limit is chars, bytes or none"; return false; }
        uint32_t len[2] = {0, 0};
        if (r.nLimitKind != 103 && !numbers(len, 2)) { err = "limit takes a minimum and a maximum length"; return false; }
        r.nMinLen = len[0];
        r.nMaxLen = len[1];
        return true;
    }
    if (key == "value") {
        std::string hi;
        std::istringstream both(value);
        std::string lo;
        both >> lo >> hi;
        int64_t v = 0;
        if (lo == "-") r.nMinValue = kNoBound;
        else if (ToNumber(lo, v)) r.nMinValue = (int32_t)v;
        else { err = "value takes a minimum and a maximum, - for none"; return false; }
        if (hi == "-") r.nMaxValue = kNoBound;
        else if (ToNumber(hi, v)) r.nMaxValue = (int32_t)v;
        else { err = "value takes a minimum and a maximum, - for none"; return false; }
        return true;
    }
    if (key == "default") {
        int64_t v = 0;
        if (!ToNumber(word, v) || !rest.empty()) { err = "default takes one number"; return false; }
        r.nDefault = (int32_t)v;
        return true;
    }
    static const char* const kLists[4] = {"letters", "digits", "others", "wide"};
    for (int i = 0; i < 4; i++) {
        if (key != kLists[i]) continue;
        r.nListKind[i] = word == "allow" ? 106 : word == "forbid" ? 107 : 0;
        if (!r.nListKind[i]) { err = std::string(kLists[i]) + " is allow or forbid with the characters"; return false; }
        r.lists[i] = rest;
        return true;
    }
    if (key == "range" || key == "length") {
        uint32_t* group = key == "range" ? r.range : r.length;
        int64_t v = 0;
        group[0] = word == "filter" ? 111 : word == "check" ? (key == "range" ? 112 : 113) : word == "off" ? 114
                 : ToNumber(word, v) ? (uint32_t)v : 0;
        if (!group[0]) { err = key + " kind is filter, check, off or a number"; return false; }
        if (!numbers(group + 1, key == "range" ? 4 : 3)) { err = key + " takes its message record numbers"; return false; }
        return true;
    }
    err = "unknown edit-rule statement '" + key + "'";
    return false;
}

}  // namespace qnvw
