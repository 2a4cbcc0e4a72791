// Description-file writer: builds .QNV images from plain data, and compiles the
// readable model source format into them. Plain C++, no Windows headers: the
// build runs it as a tool and the tests link it to make fixtures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qnvw {

enum class Layout { Strings, Range, KvArray, Value, Records, Data };

// A field of a fixed-size record that refers to a string placed elsewhere in
// the file: the u32 at nOffset receives that string's file offset.
struct Ref {
    uint32_t nOffset;
    bool bWide;            // UTF-16 text, else 8-bit
    std::string text;      // UTF-8
    bool bRaw = false;     // the bytes below instead of a text
    std::vector<uint8_t> raw;
};

struct Record {
    bool bRaw = false;            // fixed-size record, else a QNVSTRREC
    bool bDefault = false;        // raw record that the list header names as default
    std::string key;              // QNVSTRREC: 8-bit key
    bool bHasText = false;        // QNVSTRREC: text offset 0 when false
    std::string text;             // QNVSTRREC: UTF-8, stored as UTF-16
    std::vector<uint8_t> bytes;   // raw record
    std::vector<Ref> refs;        // raw record
};

struct Section {
    std::string name;
    Layout layout = Layout::Strings;
    bool bHasDefault = false;
    std::string defaultKey;
    uint32_t nDefaultValue = 0;   // the default record's value field (+12)
    int32_t nMin = 0, nMax = 0, nDefault = 0;               // Range
    std::vector<std::pair<std::string, std::string>> kv;    // KvArray
    uint32_t nKvValueLen = 32;    // KvArray: 32 (64-byte records) or 256 (288-byte records)
    uint32_t nValue = 0;                                    // Value
    std::vector<Record> records;  // Strings/Records: index order; the chain
                                  // links the QNVSTRRECs among them
    std::vector<uint8_t> data;    // Data: bytes placed right after the list
                                  // header (64 bytes after the entry)
};

// An edit-field rule, the data of a section named by its feature keyword.
// Its first 48 bytes are laid out as a range record (minimum, maximum and
// default at 36, 40 and 44), so one section serves both readers.
// Character lists: kind 106 allows, 107 forbids, 0 ignores the list; the
// letters, digits and other lists hold single-byte characters, the wide
// list UTF-8 text stored as UTF-16.
struct File;
constexpr int32_t kNoBound = INT32_MIN;
struct EditRule {
    uint32_t nLimitKind = 103;    // 101 characters, 102 ANSI bytes, 103 none
    uint32_t nMinLen = 0, nMaxLen = 0;
    int32_t nMinValue = kNoBound, nMaxValue = kNoBound;
    int32_t nDefault = 0;         // where the section also serves as a range record
    uint32_t nListKind[4] = {0, 0, 0, 0};
    std::string lists[4];
    uint32_t range[5] = {0, 0, 0, 0, 0};    // kind, caption, text, mm format, inch format
    uint32_t length[5] = {0, 0, 0, 0, 0};   // kind, caption, text, format, unused
};
std::vector<uint8_t> BuildEditRule(const EditRule& rule);
Section& AddEditRule(File& file, const std::string& name, const EditRule& rule);
// Parses one statement of an [Name editrule] section (model/README.md).
bool ParseEditRuleLine(const std::string& key, const std::string& value, EditRule& rule, std::string& error);

// The constraint file: its version record and its rules, written in the
// file's own layout (header, records, then the condition items, tokens and
// actions of all records in record order).
struct CstCond {
    std::string feature, option;   // option empty = any
    uint32_t nOperator = 0;
};

struct CstRule {
    uint32_t nGroup = 0;
    std::string targetFeature, targetOption, secondFeature, constrainedOption;
    std::vector<CstCond> conds;
    std::vector<uint32_t> tokens;
    std::vector<std::pair<uint32_t, uint32_t>> actions;   // kind, argument
};

struct Constraints {
    std::string verKey, verText;
    std::vector<CstRule> rules;
};

std::vector<uint8_t> BuildConstraints(const Constraints& cst);

// Parses a constraint source (see model/README.md) and appends to cst.
bool ParseCstSource(const std::string& text, const std::string& sourceName,
                    Constraints& cst, std::string& error);

struct File {
    bool bShortLayout = false;
    bool bConstraints = false;   // a constraint file: cst, not the sections
    Constraints cst;   // 40-byte directory entries (command version file)
    std::vector<Section> sections;
    // A file of a layout of its own (constraint tables): written as it stands
    // when not empty, and the sections are ignored.
    std::vector<uint8_t> raw;
};

// Lays out a file image. Sections appear in the directory in vector order.
std::vector<uint8_t> Build(const File& file);

// Parses the model source text (see model/README.md) and appends to file.
// Returns false with a message naming the line on error.
bool ParseSource(const std::string& text, const std::string& sourceName,
                 File& file, std::string& error);

// Helpers for fixtures.
Section& AddSection(File& file, const std::string& name, Layout layout = Layout::Strings);
Record& AddString(Section& s, const std::string& key, const std::string& text);
Record& AddKeyOnly(Section& s, const std::string& key);
Record& AddRaw(Section& s, uint32_t size);
void PutU8(Record& r, uint32_t off, uint8_t v);
void PutU16(Record& r, uint32_t off, uint16_t v);
void PutU32(Record& r, uint32_t off, uint32_t v);
void PutStr8(Record& r, uint32_t off, uint32_t len, const std::string& s);
void PutStr16(Record& r, uint32_t off, uint32_t lenChars, const std::string& utf8);

std::u16string Utf8To16(const std::string& s);

}  // namespace qnvw
