// Lays out description-file images: the directory first (each entry with its
// list header and, for ranges, the range record right behind it), then the
// records, index arrays and strings of every section.
#include "model/qnvwriter.h"

#include <cstring>

namespace qnvw {

namespace {

// Turns a File into the bytes of a description-file image. Build sizes the directory with
// BlockSize and reserves it, then WriteSection appends each section's strings, records and index
// behind it and patches their offsets back into the section's block. They share one growing Image
// and pass file offsets instead of pointers, because growth may move the buffer. The Add and Put
// helpers fill the File and have to run before Build.
constexpr uint32_t kEntrySize = 52, kListHdrSize = 12, kRangeSize = 48;
constexpr uint32_t kShortEntrySize = 40, kShortListHdrSize = 8;

struct Image {
    std::vector<uint8_t> bytes;

    uint32_t Here() const { return (uint32_t)bytes.size(); }
    void Align() { while (bytes.size() % 4) bytes.push_back(0); }
    void Put32At(uint32_t off, uint32_t v) {
        for (int i = 0; i < 4; i++) bytes[off + i] = (uint8_t)(v >> (8 * i));
    }
    uint32_t Append(const void* p, size_t n) {
        uint32_t at = Here();
        const uint8_t* b = (const uint8_t*)p;
        bytes.insert(bytes.end(), b, b + n);
        return at;
    }
    // Stores the low byte first whatever the host's byte order; aligning beforehand makes the
    // returned offset a multiple of 4.
    uint32_t Append32(uint32_t v) {
        Align();
        uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
        return Append(b, 4);
    }
    uint32_t AppendStr8(const std::string& s) { return Append(s.c_str(), s.size() + 1); }
    uint32_t AppendStr16(const std::string& utf8) {
        Align();
        std::u16string w = Utf8To16(utf8);
        uint32_t at = Here();
        for (char16_t c : w) { bytes.push_back((uint8_t)c); bytes.push_back((uint8_t)(c >> 8)); }
        bytes.push_back(0); bytes.push_back(0);
        return at;
    }
    uint32_t AppendZeros(uint32_t n) {
        Align();
        uint32_t at = Here();
        bytes.resize(bytes.size() + n, 0);
        return at;
    }
};

// The strings go in before the record because their offsets are needed to fill it. The key offset
// lands at 0 and the text offset at 8; the word at 12 stays 0 for WriteSection, which puts the
// next record's offset or the default value there.
uint32_t AppendStrRec(Image& img, const std::string& key, bool hasText, const std::string& text) {
    uint32_t k = img.AppendStr8(key);
    uint32_t t = hasText ? img.AppendStr16(text) : 0;
    uint32_t at = img.AppendZeros(16);
    img.Put32At(at, k);
    img.Put32At(at + 8, t);
    return at;
}

uint32_t AppendRaw(Image& img, const Record& r) {
    std::vector<uint32_t> refOffsets;
    for (const Ref& ref : r.refs)
        refOffsets.push_back(ref.bRaw ? (img.Align(), img.Append(ref.raw.data(), ref.raw.size()))
                             : ref.bWide ? img.AppendStr16(ref.text) : img.AppendStr8(ref.text));
    img.Align();
    uint32_t at = img.Append(r.bytes.data(), r.bytes.size());
    // Refs are patched once the record has its place. A 48-byte record takes a ref at 44 but drops
    // one at 45, whose four bytes would cross the end.
    for (size_t i = 0; i < r.refs.size(); i++)
        if (r.refs[i].nOffset + 4 <= r.bytes.size())
            img.Put32At(at + r.refs[i].nOffset, refOffsets[i]);
    return at;
}

// Has to agree with what WriteSection fills from the entry on, or neighbouring blocks would
// overlap. Five data bytes are rounded up to 8, so that block takes 52 + 12 + 8 = 72.
uint32_t BlockSize(const File& f, const Section& s) {
    if (f.bShortLayout) return kShortEntrySize + kShortListHdrSize;
    if (s.layout == Layout::Data) return kEntrySize + kListHdrSize + (((uint32_t)s.data.size() + 3) & ~3u);
    return kEntrySize + kListHdrSize + (s.layout == Layout::Range ? kRangeSize : 0);
}

// Writes a section's data and fills its entry, list header and range record.
void WriteSection(Image& img, const File& f, const Section& s, uint32_t entry, uint32_t next) {
    uint32_t count = 0, firstRec = 0, defRec = 0, index = 0;
    switch (s.layout) {
    case Layout::Strings:
    case Layout::Records: {
        std::vector<uint32_t> offsets;
        // 0 can mean "no record yet" because records lie behind the directory, which is at least 8
        // bytes long.
        uint32_t prevStr = 0;
        for (const Record& r : s.records) {
            uint32_t at = r.bRaw ? AppendRaw(img, r) : AppendStrRec(img, r.key, r.bHasText, r.text);
            offsets.push_back(at);
            if (r.bRaw && r.bDefault) defRec = at;
            if (!r.bRaw) {
                if (prevStr) img.Put32At(prevStr + 12, at); else firstRec = at;
                prevStr = at;
            }
        }
        // The section's own default replaces one named by a raw record. It joins neither the chain
        // nor the index nor the count, so its word at 12 is free for the value.
        if (s.bHasDefault) {
            defRec = AppendStrRec(img, s.defaultKey, false, "");
            img.Put32At(defRec + 12, s.nDefaultValue);
        }
        img.Align();
        index = img.Here();
        for (uint32_t o : offsets) img.Append32(o);
        if (offsets.empty()) index = 0;
        count = (uint32_t)offsets.size();
        break;
    }
    case Layout::Range:
    case Layout::Data:
        count = 1;
        break;
    case Layout::KvArray: {
        // The key takes 32 bytes and the value the rest. Copying one byte less than each field
        // leaves a closing 0 in the zeroed array.
        const uint32_t recSize = 32 + s.nKvValueLen;
        uint32_t first = img.AppendZeros((uint32_t)(recSize * s.kv.size()));
        for (size_t i = 0; i < s.kv.size(); i++) {
            std::strncpy((char*)&img.bytes[first + recSize * i], s.kv[i].first.c_str(), 31);
            std::strncpy((char*)&img.bytes[first + recSize * i + 32], s.kv[i].second.c_str(),
                         s.nKvValueLen - 1);
        }
        // The index has a single word here, the offset of a descriptor that holds the pair count
        // at 0 and the array's offset at 8.
        uint32_t desc = img.AppendZeros(12);
        img.Put32At(desc, (uint32_t)s.kv.size());
        img.Put32At(desc + 8, first);
        index = img.Append32(desc);
        count = (uint32_t)s.kv.size();
        break;
    }
    case Layout::Value: {
        uint32_t rec = img.AppendZeros(8);
        img.Put32At(rec, s.nValue);
        index = img.Append32(rec);
        count = 1;
        break;
    }
    }
    std::strncpy((char*)&img.bytes[entry], s.name.c_str(), 31);
    img.Put32At(entry + 32, firstRec);
    // A short block is just 48 bytes, so the default, index, data and range writes below would run
    // into the next block.
    if (f.bShortLayout) {
        img.Put32At(entry + 36, next);
        img.Put32At(entry + 40, count);
        return;
    }
    img.Put32At(entry + 48, next);
    img.Put32At(entry + 52, count);
    img.Put32At(entry + 56, defRec);
    img.Put32At(entry + 60, index);
    if (s.layout == Layout::Data && !s.data.empty())
        std::memcpy(&img.bytes[entry + 64], s.data.data(), s.data.size());
    if (s.layout == Layout::Range) {
        img.Put32At(entry + 64 + 36, (uint32_t)s.nMin);
        img.Put32At(entry + 64 + 40, (uint32_t)s.nMax);
        img.Put32At(entry + 64 + 44, (uint32_t)s.nDefault);
    }
}

}  // namespace

std::vector<uint8_t> Build(const File& f) {
    // A ready image wins over constraints, and constraints win over sections.
    if (!f.raw.empty()) return f.raw;
    if (f.bConstraints) return BuildConstraints(f.cst);
    Image img;
    // The directory starts at 8. Two Strings sections in the long layout get entries at 8 and 72,
    // and the directory ends at 136, the value stored at 4.
    uint32_t dirEnd = 8;
    std::vector<uint32_t> entries;
    for (const Section& s : f.sections) {
        entries.push_back(dirEnd);
        dirEnd += BlockSize(f, s);
    }
    img.bytes.resize(dirEnd, 0);
    img.Put32At(4, dirEnd);
    for (size_t i = 0; i < f.sections.size(); i++) {
        // The last entry names the directory end as its successor.
        uint32_t next = i + 1 < entries.size() ? entries[i + 1] : dirEnd;
        WriteSection(img, f, f.sections[i], entries[i], next);
    }
    return img.bytes;
}

// The reference points into the vector, so a later AddSection may invalidate it; the same holds
// for the record helpers below.
Section& AddSection(File& file, const std::string& name, Layout layout) {
    file.sections.emplace_back();
    file.sections.back().name = name;
    file.sections.back().layout = layout;
    return file.sections.back();
}

// An empty text still gets an offset, to a lone terminator, whereas AddKeyOnly leaves the text
// offset 0.
Record& AddString(Section& s, const std::string& key, const std::string& text) {
    s.records.emplace_back();
    s.records.back().key = key;
    s.records.back().bHasText = true;
    s.records.back().text = text;
    return s.records.back();
}

Record& AddKeyOnly(Section& s, const std::string& key) {
    s.records.emplace_back();
    s.records.back().key = key;
    return s.records.back();
}

Record& AddRaw(Section& s, uint32_t size) {
    s.records.emplace_back();
    s.records.back().bRaw = true;
    s.records.back().bytes.assign(size, 0);
    return s.records.back();
}

// The other Put helpers come down to this bounds check. PutU32 at 6 in an 8-byte record thus
// stores the low two bytes and drops the rest.
void PutU8(Record& r, uint32_t off, uint8_t v) {
    if (off < r.bytes.size()) r.bytes[off] = v;
}
void PutU16(Record& r, uint32_t off, uint16_t v) {
    PutU8(r, off, (uint8_t)v);
    PutU8(r, off + 1, (uint8_t)(v >> 8));
}
void PutU32(Record& r, uint32_t off, uint32_t v) {
    PutU16(r, off, (uint16_t)v);
    PutU16(r, off + 2, (uint16_t)(v >> 16));
}
// Writes no terminator: a shorter text relies on the zeros from AddRaw, and one that fills len has
// none.
void PutStr8(Record& r, uint32_t off, uint32_t len, const std::string& s) {
    for (uint32_t i = 0; i < len && i < s.size(); i++) PutU8(r, off + i, (uint8_t)s[i]);
}
void PutStr16(Record& r, uint32_t off, uint32_t lenChars, const std::string& utf8) {
    std::u16string w = Utf8To16(utf8);
    for (uint32_t i = 0; i < lenChars && i < w.size(); i++) PutU16(r, off + 2 * i, w[i]);
}

// Expects well-formed UTF-8 and reports no errors. C3 A9 gives 3 << 6 | 0x29 = 0xE9; a sequence
// cut off by the end of the text is built from the bytes present.
std::u16string Utf8To16(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        uint8_t c = (uint8_t)s[i];
        uint32_t cp;
        int n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; n = 2; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; n = 3; }
        else { cp = c & 0x07; n = 4; }
        for (int k = 1; k < n && i + k < s.size(); k++) cp = (cp << 6) | ((uint8_t)s[i + k] & 0x3F);
        i += n;
        // Beyond 16 bits a surrogate pair is needed: 0x1F600 less 0x10000 is 0xF600, which splits
        // into D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back((char16_t)(0xD800 + (cp >> 10)));
            out.push_back((char16_t)(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back((char16_t)cp);
        }
    }
    return out;
}

}  // namespace qnvw
