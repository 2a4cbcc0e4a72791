// Times 2,000 keys put and then read back through the settings document and
// through the system's profile functions on a temporary .ini file.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace {

constexpr int KEY_COUNT = 2000;
const WCHAR SECTION[] = L"OEMDEV";

double NowMs() {
    static LARGE_INTEGER freq;
    // A static starts at zero, so the frequency is queried on the first call and reused by later
    // ones.
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

struct Timing {
    double putMs = 0, getMs = 0;
    // Counts failed puts and wrong reads together, so one key can add two.
    int mismatches = 0;
};

Timing TimeDocument(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values) {
    Timing t;
    SETTINGSDOC* doc = NewSettingDoc();
    if (!doc) {
        // Without a document every key counts as a mismatch, so main returns 1 instead of passing
        // on times of zero.
        t.mismatches = KEY_COUNT;
        return t;
    }
    double t0 = NowMs();
    for (int i = 0; i < KEY_COUNT; i++)
        if (!PutSettingStr(doc, SECTION, keys[i].c_str(), values[i].c_str())) t.mismatches++;
    double t1 = NowMs();
    WCHAR out[256];
    // No value is empty, so a key that is missing and yields the empty default is still counted.
    for (int i = 0; i < KEY_COUNT; i++)
        if (!GetSettingStr(doc, SECTION, keys[i].c_str(), L"", out, 256) || values[i] != out) t.mismatches++;
    double t2 = NowMs();
    FreeSettingDoc(doc);
    t.putMs = t1 - t0;
    t.getMs = t2 - t1;
    return t;
}

Timing TimeProfileApi(const std::vector<std::wstring>& keys, const std::vector<std::wstring>& values,
                      const WCHAR* pszIni) {
    Timing t;
    double t0 = NowMs();
    for (int i = 0; i < KEY_COUNT; i++)
        if (!WritePrivateProfileStringW(SECTION, keys[i].c_str(), values[i].c_str(), pszIni)) t.mismatches++;
    // Stands before t1, so the flush belongs to the put time.
    WritePrivateProfileStringW(NULL, NULL, NULL, pszIni);   // flush the cached file
    double t1 = NowMs();
    WCHAR out[256];
    for (int i = 0; i < KEY_COUNT; i++) {
        GetPrivateProfileStringW(SECTION, keys[i].c_str(), L"", out, 256, pszIni);
        if (values[i] != out) t.mismatches++;
    }
    double t2 = NowMs();
    t.putMs = t1 - t0;
    t.getMs = t2 - t1;
    return t;
}

}  // namespace

int main() {
    std::vector<std::wstring> keys, values;
    for (int i = 0; i < KEY_COUNT; i++) {
        keys.push_back(L"nSetting" + std::to_wstring(i));
        // 7919 shares no factor with 100000, so all values differ and a read that returned another
        // key's value would show. For i = 13, 102947 becomes "2947".
        values.push_back(std::to_wstring(i * 7919 % 100000));
    }

    WCHAR tempDir[MAX_PATH], ini[MAX_PATH];
    // With 0 as its number GetTempFileNameW picks a free name and creates an empty file to hold
    // it.
    if (!GetTempPathW(MAX_PATH, tempDir) || !GetTempFileNameW(tempDir, L"zqb", 0, ini)) {
        printf("cannot make a temporary file (error %lu)\n", GetLastError());
        return 1;
    }
    DeleteFileW(ini);   // the profile functions make the file themselves

    Timing doc = TimeDocument(keys, values);
    Timing api = TimeProfileApi(keys, values, ini);
    DeleteFileW(ini);

    double docMs = doc.putMs + doc.getMs, apiMs = api.putMs + api.getMs;
    printf("keys: %d\n", KEY_COUNT);
    printf("document: %.2f ms (put %.2f ms, get %.2f ms)\n", docMs, doc.putMs, doc.getMs);
    printf("profile API: %.2f ms (put %.2f ms, get %.2f ms)\n", apiMs, api.putMs, api.getMs);
    // Above 1 the document is the faster one; a document time of zero prints 0.0 instead of
    // dividing by it.
    printf("ratio: %.1f\n", docMs > 0 ? apiMs / docMs : 0.0);
    // Only mismatches fail the run; the times are reported and not judged.
    if (doc.mismatches || api.mismatches) {
        printf("mismatches: document %d, profile API %d\n", doc.mismatches, api.mismatches);
        return 1;
    }
    return 0;
}
