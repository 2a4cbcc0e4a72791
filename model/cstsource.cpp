// Parser of constraint sources (model/README.md): the version record and
// the rules of the constraint file.
#include "model/qnvwriter.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace qnvw {

namespace {

struct NamedCode {
    const char* name;
    uint32_t code;
};

constexpr NamedCode kGroups[] = {
    {"none", 1019}, {"depend", 1022}, {"conflict", 1023}, {"hint", 1024}, {"reset", 1025},
};
constexpr NamedCode kOperators[] = {
    {"eq", 1005}, {"ne", 1006}, {"lt", 1009}, {"gt", 1010}, {"le", 1011}, {"ge", 1013},
};
constexpr NamedCode kTokens[] = {
    {"and", 1003}, {"or", 1004}, {"end", 1017},
};
constexpr NamedCode kActions[] = {
    {"disable", 1028}, {"question", 1029}, {"conflict", 1030}, {"stopicon", 1031}, {"hit", 1032},
};

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A name of the table or a decimal or 0x number.
template <size_t N>
bool ParseCode(const std::string& s, const NamedCode (&table)[N], uint32_t& out) {
    for (const NamedCode& n : table)
        if (s == n.name) { out = n.code; return true; }
    if (s.empty()) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(s.c_str(), &end, 0);
    if (!end || *end) return false;
    out = (uint32_t)v;
    return true;
}

bool FitsKey(const std::string& s) { return Utf8To16(s).size() <= 31; }

}  // namespace

bool ParseCstSource(const std::string& text, const std::string& sourceName, Constraints& cst,
                    std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    CstRule* rule = nullptr;
    auto fail = [&](const std::string& what) {
        error = sourceName + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, raw)) {
        lineNo++;
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#' || line == "@layout constraints") continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (!rule) {
            if (word == "@version") {
                size_t eq = line.find('=');
                if (eq == std::string::npos) return fail("@version needs 'KEY = TEXT'");
                cst.verKey = Trim(line.substr(8, eq - 8));
                cst.verText = Trim(line.substr(eq + 1));
                if (cst.verKey.size() > 63 || cst.verText.size() > 127) return fail("version too long");
                continue;
            }
            if (word != "@rule") return fail("expected @rule or @version");
            std::string group;
            words >> group;
            cst.rules.emplace_back();
            rule = &cst.rules.back();
            if (!ParseCode(group, kGroups, rule->nGroup)) return fail("bad group '" + group + "'");
            continue;
        }
        if (word == "@end") {
            for (uint32_t tok : rule->tokens)
                if (tok < 1003 && tok >= rule->conds.size()) return fail("expression names a missing condition");
            if (rule->conds.size() > 255 || rule->actions.size() > 255) return fail("too many conditions or actions");
            rule = nullptr;
            continue;
        }
        if (word == "if") {
            CstCond c;
            std::string op;
            words >> c.feature >> c.option >> op;
            if (c.option == "*") c.option.clear();
            if (!ParseCode(op, kOperators, c.nOperator)) return fail("condition needs 'if FEATURE OPTION OP'");
            if (!FitsKey(c.feature) || !FitsKey(c.option)) return fail("keyword longer than 31 characters");
            rule->conds.push_back(c);
            continue;
        }
        if (word == "action") {
            std::string kind, arg;
            words >> kind >> arg;
            uint32_t k = 0, a = 0;
            if (!ParseCode(kind, kActions, k) || !ParseCode(arg, kActions, a)) return fail("action needs 'action KIND N'");
            rule->actions.emplace_back(k, a);
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) return fail("expected 'name = value'");
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (key == "expr") {
            std::istringstream toks(value);
            std::string tok;
            while (toks >> tok) {
                uint32_t t = 0;
                if (!ParseCode(tok, kTokens, t)) return fail("bad token '" + tok + "'");
                rule->tokens.push_back(t);
            }
            continue;
        }
        std::string* field = key == "target" ? &rule->targetFeature
                           : key == "second" ? &rule->secondFeature
                           : key == "constrained" ? &rule->constrainedOption : nullptr;
        if (!field) return fail("unknown rule field '" + key + "'");
        if (key == "target") {
            std::istringstream parts(value);
            parts >> rule->targetFeature >> rule->targetOption;
        } else {
            *field = value;
        }
        if (!FitsKey(rule->targetFeature) || !FitsKey(rule->targetOption) || !FitsKey(*field))
            return fail("keyword longer than 31 characters");
    }
    if (rule) return fail("@rule without @end");
    return true;
}

}  // namespace qnvw
