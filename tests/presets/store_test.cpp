// The preset store on its own: chunked streams written and read through a
// store in memory that can fail a chosen write, damaged streams that keep
// the whole records before the damage, hostile counts, the order rows and
// the sort by them.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "settings/easysetapply.h"
#include "settings/easysetstore.h"

namespace {

// A store in memory; write number failAt (from 1) fails after changing its
// value half way, as a broken registry write might.
struct MemStore {
    std::map<std::wstring, std::vector<BYTE>> values;
    // Set counts its calls from 1, so a failAt of 0 never matches and no write fails. Reads and
    // deletes are not counted.
    int writes = 0, failAt = 0;
    // The first member points back at this object, so a copied MemStore would still work on the
    // values of the one it was copied from.
    EASYSETSTOREOPS ops = {this, Get, Set, Delete};
    static LONG Get(void* p, const WCHAR* n, void* d, DWORD cb, DWORD* pcb) {
        auto& m = ((MemStore*)p)->values;
        auto it = m.find(n);
        if (it == m.end()) return ERROR_FILE_NOT_FOUND;
        *pcb = (DWORD)it->second.size();
        // The size is reported before this check, so a caller with too small a buffer learns how
        // much it needs, as with a registry query.
        if (it->second.size() > cb) return ERROR_MORE_DATA;
        memcpy(d, it->second.data(), it->second.size());
        return ERROR_SUCCESS;
    }
    static LONG Set(void* p, const WCHAR* n, DWORD, const void* d, DWORD cb) {
        MemStore* s = (MemStore*)p;
        // Exactly one call fails. The counter then moves past failAt, so writes made afterwards to
        // put old values back succeed.
        if (++s->writes == s->failAt) {
            // Half the bytes replace the old value: a failed 16,384-byte chunk leaves 8,192 bytes,
            // and a failed 4-byte count leaves 2.
            s->values[n] = std::vector<BYTE>((const BYTE*)d, (const BYTE*)d + cb / 2);
            return ERROR_WRITE_FAULT;
        }
        s->values[n] = std::vector<BYTE>((const BYTE*)d, (const BYTE*)d + cb);
        return ERROR_SUCCESS;
    }
    static LONG Delete(void* p, const WCHAR* n) {
        return ((MemStore*)p)->values.erase(n) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    }
    std::vector<BYTE> Stream() {
        DWORD cb = 0;
        BYTE* b = ReadEasySetChunks(&ops, &cb);
        // The bytes are copied out before the block is freed. An empty store with cb 0 gives an
        // empty vector.
        std::vector<BYTE> v(b, b + cb);
        FreeLocalIfSet(b);
        return v;
    }
};

// The stored form of a record: its head, then cbText bytes of text.
std::vector<BYTE> StoredRecord(const wchar_t* name, DWORD cbText, DWORD signature = EASYSET_SIGNATURE) {
    EASYSETHEAD h = {};
    h.dwSignature = signature;
    h.dwVersionNum = EASYSET_VERSIONNUM;
    lstrcpynW(h.szName, name, EASYSET_NAME_LEN);
    // The head states the size it is given, even an odd one, which is how the damage tests make
    // heads that must be refused.
    h.dwTextSize = cbText;
    std::vector<BYTE> v((BYTE*)&h, (BYTE*)&h + sizeof(h));
    v.resize(v.size() + cbText, 'a');
    return v;
}

// Parses a stream into a temporary list and returns the names in list order. The names are copied
// as strings because the records go with the list. The number of names tells how many records were
// accepted before the reading stopped.
std::vector<std::wstring> Names(const std::vector<BYTE>& stream) {
    EASYSETLIST* list = NewEasySetList();
    AppendEasySetStream(list, stream.data(), (DWORD)stream.size(), 1);
    std::vector<std::wstring> names;
    for (EASYSETREC* p = GetFirstEasySet(list); p; p = p->pNext) names.push_back(p->Head.szName);
    FreeEasySetList(list);
    return names;
}

TEST(EasySetStore, ChunksSplitAtSixteenKilobytesAndStaleChunksGo) {
    MemStore s;
    std::vector<BYTE> big(3 * EASYSET_CHUNK_BYTES, 7);
    ASSERT_TRUE(WriteEasySetChunks(&s.ops, big.data(), (DWORD)big.size()));
    EXPECT_EQ(s.values.size(), 4u) << "three chunks and the count";
    s.values[L"EasySetData0005"] = {1};   // behind a missing chunk 4: never reached
    // One byte over a chunk needs two chunks, so the old chunk 3 is stale and must go. The
    // clearing walks upwards and ends at the first missing number: 3 is deleted, 4 is not there,
    // and 5 is left alone.
    ASSERT_TRUE(WriteEasySetChunks(&s.ops, big.data(), EASYSET_CHUNK_BYTES + 1));
    EXPECT_EQ(s.values[L"EasySetData0002"].size(), 1u) << "16,385 bytes are two chunks, the second of one byte";
    EXPECT_FALSE(s.values.count(L"EasySetData0003"));
    EXPECT_TRUE(s.values.count(L"EasySetData0005"));
    // Exactly 16,384 bytes must give one chunk, not one full chunk and an empty second.
    ASSERT_TRUE(WriteEasySetChunks(&s.ops, big.data(), EASYSET_CHUNK_BYTES));
    EXPECT_EQ(*(DWORD*)s.values[L"EasySetDataCnt"].data(), 1u);
    // Saving no presets is a valid write: the count becomes 0 and the last chunk is removed, with
    // NULL accepted as the data of a zero size.
    ASSERT_TRUE(WriteEasySetChunks(&s.ops, NULL, 0));
    EXPECT_EQ(*(DWORD*)s.values[L"EasySetDataCnt"].data(), 0u);
    EXPECT_FALSE(s.values.count(L"EasySetData0001"));
}

// Whatever write fails, the store reads as the old presets or the new ones.
TEST(EasySetStore, AFailedWriteLeavesTheOldStoreWhole) {
    std::vector<BYTE> oldStream, newStream;
    for (int i = 0; i < 3; i++) {
        // Three texts of 9,000 bytes come to more than 16,384, so the old store takes several
        // chunks and a failure can fall between them.
        auto r = StoredRecord((L"old" + std::to_wstring(i)).c_str(), 9000);
        oldStream.insert(oldStream.end(), r.begin(), r.end());
    }
    for (int i = 0; i < 4; i++) {
        auto r = StoredRecord((L"new" + std::to_wstring(i)).c_str(), 7000);
        newStream.insert(newStream.end(), r.begin(), r.end());
    }
    // Each round breaks a different write of the same save, and the save must report failure each
    // time, so it needs at least three writes.
    for (int failAt = 1; failAt <= 3; failAt++) {
        MemStore s;
        ASSERT_TRUE(WriteEasySetChunks(&s.ops, oldStream.data(), (DWORD)oldStream.size()));
        // The counter starts again here so that failAt counts the writes of the new save and not
        // those that laid down the old store.
        s.writes = 0;
        s.failAt = failAt;
        EXPECT_FALSE(WriteEasySetChunks(&s.ops, newStream.data(), (DWORD)newStream.size())) << "write " << failAt;
        // Comparing the whole stream catches a mix of old and new chunks, which a count of presets
        // alone could miss.
        EXPECT_EQ(s.Stream(), oldStream) << "the old store after write " << failAt << " failed";
        EXPECT_EQ(Names(s.Stream()).size(), 3u);
    }
}

TEST(EasySetStore, DamagedStreamsKeepTheWholeRecordsBeforeTheDamage) {
    auto a = StoredRecord(L"A", 100), b = StoredRecord(L"B", 100);
    // Two records back to back, each a head and 100 bytes of text. The cut cases remove the end of
    // the second text or leave 100 bytes of the second head, so the first record must survive in
    // both.
    std::vector<BYTE> two = a;
    two.insert(two.end(), b.begin(), b.end());
    struct Case {
        const char* what;
        std::vector<BYTE> stream;
        size_t whole;
    } cases[] = {
        {"empty", {}, 0},
        {"cut in the second text", std::vector<BYTE>(two.begin(), two.end() - 10), 1},
        {"cut in the second head", std::vector<BYTE>(two.begin(), two.begin() + a.size() + 100), 1},
        {"a text size past the stream", StoredRecord(L"C", 0xFFFFFF00u), 0},
        {"an odd text size", StoredRecord(L"D", 3), 0},
        {"a wrong signature second", [&] { auto v = a; auto w = StoredRecord(L"E", 4, 0x12345678); v.insert(v.end(), w.begin(), w.end()); return v; }(), 1},
        {"two whole records", two, 2},
    };
    for (auto& c : cases)
        EXPECT_EQ(Names(c.stream).size(), c.whole) << c.what;
    // Sixty valid records show that the limit itself ends the reading, since nothing in the stream
    // is damaged.
    std::vector<BYTE> many;
    for (int i = 0; i < 60; i++) {
        auto r = StoredRecord(L"M", 2);
        many.insert(many.end(), r.begin(), r.end());
    }
    EXPECT_EQ(Names(many).size(), 50u) << "more than 50 stored records end the reading";
}

TEST(EasySetStore, AHugeCountReadsOnlyWhatIsThere) {
    MemStore s;
    auto r = StoredRecord(L"A", 10);
    ASSERT_TRUE(WriteEasySetChunks(&s.ops, r.data(), (DWORD)r.size()));
    DWORD huge = 0x40000001;   // times 16,384 wraps to 16,384
    s.values[L"EasySetDataCnt"].assign((BYTE*)&huge, (BYTE*)&huge + 4);
    // The reader must stop at the first missing chunk and not size or loop by the count, so the
    // one real chunk comes back unchanged.
    EXPECT_EQ(s.Stream(), r);
    EXPECT_EQ(Names(s.Stream()).size(), 1u);
}

TEST(EasySetStore, TheOrderPlacesNamedPresetsFirstAndTheRestAfter) {
    EASYSETLIST* list = NewEasySetList();
    const wchar_t* names[] = {L"A", L"B", L"C", L"B"};
    // B appears once as shared and once as private, so a sort that matched by name alone could
    // pick the wrong one.
    DWORD scopes[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; i++) {
        auto v = StoredRecord(names[i], 0);
        EASYSETREC* rec = AllocEasySetRec((EASYSETHEAD*)v.data(), NULL, 0);
        ASSERT_TRUE(AppendEasySet(list, rec, scopes[i]));
    }
    EASYSETORDER order = {};
    order.nRows = 3;
    lstrcpyW(order.Rows[0].szName, L"B");
    order.Rows[0].bPrivate = 1;
    // The empty row matches no preset and must be passed over without ending the sort, or C would
    // not be moved up.
    lstrcpyW(order.Rows[1].szName, L"");   // a value without a comma
    lstrcpyW(order.Rows[2].szName, L"C");
    order.Rows[2].bPrivate = 1;
    SortEasySetList(&order, list);
    std::wstring got;
    for (EASYSETREC* p = GetFirstEasySet(list); p; p = p->pNext)
        got += std::wstring(p->Head.szName) + (p->bPrivate ? L"p " : L"s ");
    // Row 0 takes the private B and row 2 the private C. The presets no row names, A and the
    // shared B, follow in the order they were added.
    EXPECT_EQ(got, L"Bp Cp As Bs ");
    // The sort relinks the records, so both ends of the list are checked for links left over from
    // the old order.
    EXPECT_EQ(list->pLast->pNext, nullptr);
    EXPECT_EQ(GetFirstEasySet(list)->pPrev, nullptr);
    FreeEasySetList(list);
}

TEST(EasySetStore, TheUserKeyOrderRoundTripsAndCutsLongNames) {
    const wchar_t* maker = L"ZQ Test Maker";
    EASYSETORDER out = {}, in = {};
    out.nRows = 2;
    lstrcpyW(out.Rows[0].szName, L"Office");
    // Both rows carry the same name and differ only in bPrivate, so the flag has to be stored with
    // each row for the two to stay apart.
    out.Rows[1].bPrivate = 1;
    lstrcpyW(out.Rows[1].szName, L"Office");
    ASSERT_TRUE(WriteEasySetOrder(maker, L"Driver", L"\\\\server\\Printer", &out));
    LoadEasySetOrder(maker, L"Driver", L"\\\\server\\Printer", &in);
    ASSERT_EQ(in.nRows, 2u);
    EXPECT_EQ(in.Rows[0].bPrivate, 0u);
    EXPECT_EQ(in.Rows[1].bPrivate, 1u);
    EXPECT_STREQ(in.Rows[1].szName, L"Office");
    HKEY h = NULL;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\ZQ Test Maker\\Driver\\server\\Printer", 0, KEY_READ, &h),
              ERROR_SUCCESS) << "the leading backslashes go, the one between server and printer nests the key";
    if (h) RegCloseKey(h);
    // The order is written to the real user key, so the whole test key is deleted; its name must
    // be one that nothing else uses.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\ZQ Test Maker");
}

}  // namespace
