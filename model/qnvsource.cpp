// Parser of the readable model source format (model/README.md).
#include "model/qnvwriter.h"

#include <cstdlib>
#include <sstream>

namespace qnvw {

namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string Unquote(const std::string& s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

bool ParseInt(const std::string& s, int64_t& v) {
    std::string t = Trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    v = std::strtoll(t.c_str(), &end, 0);
    return end && *end == 0;
}

bool SplitKeyValue(const std::string& line, std::string& key, std::string& value) {
    size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Unquote(Trim(line.substr(eq + 1)));
    return true;
}

bool ParseHex(const std::string& s, std::vector<uint8_t>& out) {
    std::string t = Trim(s);
    if (t.size() % 2) return false;
    for (size_t i = 0; i < t.size(); i += 2) {
        char* end = nullptr;
        std::string byte = t.substr(i, 2);
        long v = std::strtol(byte.c_str(), &end, 16);
        if (!end || *end) return false;
        out.push_back((uint8_t)v);
    }
    return true;
}

// One field line of a fixed-size record: TYPE OFF [LEN] = VALUE.
bool ParseField(const std::string& line, Record& r, std::string& err) {
    std::string lhs, value;
    if (!SplitKeyValue(line, lhs, value)) { err = "field needs '='"; return false; }
    std::istringstream in(lhs);
    std::string type, offText, lenText;
    in >> type >> offText >> lenText;
    int64_t off = 0, len = 0, num = 0;
    if (!ParseInt(offText, off) || off < 0) { err = "bad field offset"; return false; }
    bool needsLen = type == "str8" || type == "str16" || type == "refpairs";
    if (needsLen && (!ParseInt(lenText, len) || len <= 0)) { err = "string field needs a length"; return false; }
    uint64_t width = type == "u8" ? 1 : type == "u16" ? 2 : type == "u32" ? 4
                   : type == "ref8" || type == "ref16" || type == "refpairs" ? 4
                   : type == "str8" ? (uint64_t)len : type == "str16" ? 2 * (uint64_t)len : 0;
    if (type == "hex") {
        std::vector<uint8_t> bytes;
        if (!ParseHex(value, bytes)) { err = "bad hex bytes"; return false; }
        width = bytes.size();
        if ((uint64_t)off + width > r.bytes.size()) { err = "field outside the record"; return false; }
        for (size_t i = 0; i < bytes.size(); i++) r.bytes[off + i] = bytes[i];
        return true;
    }
    if (width == 0) { err = "unknown field type '" + type + "'"; return false; }
    if ((uint64_t)off + width > r.bytes.size()) { err = "field outside the record"; return false; }
    if (type == "u8" || type == "u16" || type == "u32") {
        if (!ParseInt(value, num)) { err = "bad number"; return false; }
        if (type == "u8") PutU8(r, (uint32_t)off, (uint8_t)num);
        else if (type == "u16") PutU16(r, (uint32_t)off, (uint16_t)num);
        else PutU32(r, (uint32_t)off, (uint32_t)num);
    } else if (type == "str8") {
        PutStr8(r, (uint32_t)off, (uint32_t)len, value);
    } else if (type == "str16") {
        PutStr16(r, (uint32_t)off, (uint32_t)len, value);
    } else if (type == "refpairs") {
        // key:value, key:value ... as 8-bit fields of len bytes each
        Ref ref{(uint32_t)off, false, ""};
        ref.bRaw = true;
        std::istringstream items(value);
        std::string item;
        while (std::getline(items, item, ',')) {
            size_t colon = item.find(':');
            if (colon == std::string::npos) { err = "refpairs needs key:value items"; return false; }
            for (const std::string& part : {Trim(item.substr(0, colon)), Trim(item.substr(colon + 1))}) {
                if (part.size() >= (size_t)len) { err = "refpairs item longer than its field"; return false; }
                size_t at = ref.raw.size();
                ref.raw.resize(at + (size_t)len, 0);
                for (size_t i = 0; i < part.size(); i++) ref.raw[at + i] = (uint8_t)part[i];
            }
        }
        if (ref.raw.empty()) ref.raw.resize((size_t)len * 2, 0);
        r.refs.push_back(ref);
    } else {
        r.refs.push_back(Ref{(uint32_t)off, type == "ref16", value});
    }
    return true;
}

}  // namespace

bool ParseSource(const std::string& text, const std::string& sourceName, File& file,
                 std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    Section* cur = nullptr;
    Record* rec = nullptr;
    EditRule rule;
    bool first = true;
    auto fail = [&](const std::string& what) {
        error = sourceName + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        lineNo++;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line == "@layout constraints") {
            if (!first || !file.sections.empty()) return fail("a constraint source takes no sections");
            file.bConstraints = true;
            return ParseCstSource(text, sourceName, file.cst, error);
        }
        if (line == "@layout short") {
            if (!first) return fail("@layout must come first");
            file.bShortLayout = true;
            continue;
        }
        first = false;
        if (rec) {
            if (line == "@end") { rec = nullptr; continue; }
            std::string err;
            if (!ParseField(line, *rec, err)) return fail(err);
            continue;
        }
        if (line[0] == '[') {
            size_t close = line.find(']');
            if (close == std::string::npos) return fail("section header needs ']'");
            std::istringstream hdr(line.substr(1, close - 1));
            std::string name, kind;
            hdr >> name >> kind;
            if (name.empty() || name.size() > 31) return fail("section name must be 1 to 31 characters");
            Layout layout;
            if (kind.empty() || kind == "strings") layout = Layout::Strings;
            else if (kind == "range") layout = Layout::Range;
            else if (kind == "kv" || kind == "kv288") layout = Layout::KvArray;
            else if (kind == "value") layout = Layout::Value;
            else if (kind == "records") layout = Layout::Records;
            else if (kind == "editrule") layout = Layout::Data;
            else return fail("unknown section kind '" + kind + "'");
            for (const Section& s : file.sections)
                if (s.name == name) return fail("section '" + name + "' appears twice");
            cur = &AddSection(file, name, layout);
            rule = EditRule();
            if (layout == Layout::Data) cur->data = BuildEditRule(rule);
            if (kind == "kv288") cur->nKvValueLen = 256;
            continue;
        }
        if (!cur) return fail("statement outside a section");
        if (line.rfind("@default", 0) == 0) {
            if (cur->layout != Layout::Strings && cur->layout != Layout::Records)
                return fail("@default needs a strings or records section");
            cur->bHasDefault = true;
            cur->defaultKey = Trim(line.substr(8));
            size_t eq = cur->defaultKey.find('=');
            if (eq != std::string::npos) {
                int64_t v = 0;
                if (!ParseInt(cur->defaultKey.substr(eq + 1), v)) return fail("bad default value");
                cur->nDefaultValue = (uint32_t)v;
                cur->defaultKey = Trim(cur->defaultKey.substr(0, eq));
            }
            continue;
        }
        if (line.rfind("@record", 0) == 0) {
            int64_t size = 0;
            if (cur->layout != Layout::Records) return fail("@record needs a records section");
            std::string sizeText = Trim(line.substr(7));
            bool bDefault = sizeText.size() > 8 && sizeText.compare(sizeText.size() - 8, 8, " default") == 0;
            if (bDefault) sizeText = sizeText.substr(0, sizeText.size() - 8);
            if (!ParseInt(sizeText, size) || size <= 0 || size > 65536) return fail("bad record size");
            rec = &AddRaw(*cur, (uint32_t)size);
            rec->bDefault = bDefault;
            continue;
        }
        std::string key, value;
        if (!SplitKeyValue(line, key, value)) return fail("expected 'key = value'");
        int64_t num = 0;
        switch (cur->layout) {
        case Layout::Strings:
        case Layout::Records: {
            size_t eq = line.find('=');
            bool noText = Trim(line.substr(eq + 1)).empty();
            if (key.empty() || key.size() > 290) return fail("key must be 1 to 290 characters");
            if (noText) AddKeyOnly(*cur, key);
            else AddString(*cur, key, value);
            break;
        }
        case Layout::Range:
            if (!ParseInt(value, num)) return fail("bad number");
            if (key == "min") cur->nMin = (int32_t)num;
            else if (key == "max") cur->nMax = (int32_t)num;
            else if (key == "default") cur->nDefault = (int32_t)num;
            else return fail("range takes min, max and default");
            break;
        case Layout::KvArray:
            if (key.size() > 31 || value.size() > cur->nKvValueLen - 1)
                return fail("key or value too long for the record");
            cur->kv.emplace_back(key, value);
            break;
        case Layout::Value:
            if (key != "value" || !ParseInt(value, num)) return fail("expected 'value = N'");
            cur->nValue = (uint32_t)num;
            break;
        case Layout::Data: {
            std::string err;
            size_t eq = line.find('=');
            if (!ParseEditRuleLine(key, Trim(line.substr(eq + 1)), rule, err)) return fail(err);
            cur->data = BuildEditRule(rule);
            break;
        }
        }
    }
    if (rec) return fail("@record without @end");
    return true;
}

}  // namespace qnvw
