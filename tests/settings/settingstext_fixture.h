// Shared pieces of the settings-text tests: documents, texts, a devmode and
// a settings bundle filled so that every carried field holds a value of its
// own, and golden files.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/devmode/perpagelist.h"
#include "settings/oemdevkeys.h"
#include "settings/settings.h"
#include "tests/support/rig.h"

namespace stx {

struct DocFree {
    void operator()(SETTINGSDOC* p) const { FreeSettingDoc(p); }
};
using Doc = std::unique_ptr<SETTINGSDOC, DocFree>;
struct DataFree {
    void operator()(SETTINGSDATA* p) const { DeleteEasySetData(p); }
};
using Data = std::unique_ptr<SETTINGSDATA, DataFree>;

inline Doc Parse(const std::wstring& text) { return Doc(ParseSettingDocText(text.data(), (DWORD)text.size())); }

inline std::wstring Emit(const SETTINGSDOC* doc) {
    DWORD cb = 0;
    WCHAR* text = EmitSettingDocText(doc, &cb);
    if (!text) return L"<null>";
    std::wstring s(text, cb / sizeof(WCHAR));
    FreeSettingText(text);
    return s;
}

inline std::string Utf8(const std::wstring& w) {
    int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), NULL, 0, NULL, NULL);
    std::string s(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), (int)w.size(), &s[0], n, NULL, NULL);
    return s;
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// Compares a text with tests/settings/golden/<name>; with the environment
// variable SETTINGS_GOLDEN_UPDATE set, writes the file instead.
inline void ExpectGolden(const std::wstring& text, const char* name) {
    std::string path = std::string(TEST_DATA_DIR) + "/settings/golden/" + name;
    std::wstring wpath = rig::WinPath(path.c_str());
    std::string actual = Utf8(text);
    if (GetEnvironmentVariableA("SETTINGS_GOLDEN_UPDATE", NULL, 0)) {
        rig::WriteFileBytes(wpath, std::vector<uint8_t>(actual.begin(), actual.end()));
        return;
    }
    std::vector<uint8_t> bytes = rig::ReadFileBytes(wpath);
    ASSERT_FALSE(bytes.empty()) << "golden file missing: " << path;
    std::vector<std::string> want = Lines(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> got = Lines(actual);
    size_t n = std::max(want.size(), got.size());
    int shown = 0;
    for (size_t i = 0; i < n && shown < 10; i++) {
        std::string w = i < want.size() ? want[i] : "<end>";
        std::string g = i < got.size() ? got[i] : "<end>";
        if (w != g) {
            ADD_FAILURE() << name << " line " << i + 1 << ": expected [" << w << "] got [" << g << "]";
            shown++;
        }
    }
}

// A value of its own for key number k of a field with the given range.
inline LONGLONG Pick(DWORD k, LONGLONG lo, LONGLONG hi) {
    LONGLONG span = hi - lo + 1;
    return lo + (LONGLONG)((k * 7919ull + 13) % (ULONGLONG)span);
}

inline void PutField(BYTE* p, int cb, LONGLONG v) {
    DWORD d = (DWORD)(v & 0xFFFFFFFF);
    CopyMemory(p, &d, cb);
}

// Fills every field of the key table; fields outside it stay 0. Strings
// carry quotes, apostrophes and backslashes, and UTF-16 ones a character
// outside ASCII, so the escapes and conversions are exercised.
inline void FillOEMDev(OEMDEV* d) {
    ZeroMemory(d, sizeof(*d));
    d->dwSize = sizeof(OEMDEV);
    d->dwSignature = OEMDEV_SIGNATURE;
    d->dwVersion = OEMDEV_VERSION;
    DWORD nRows;
    const OEMDEVKEY* t = GetOEMDevKeyTable(&nRows);
    DWORD k = 0;
    BYTE* base = (BYTE*)d;
    for (DWORD i = 0; i < nRows;) {
        DWORD block = t[i].byRepeat ? t[i].byBlock : 1, rep = t[i].byRepeat ? t[i].byRepeat : 1;
        for (DWORD n = 0; n < rep; n++) {
            for (DWORD j = 0; j < block; j++) {
                const OEMDEVKEY& r = t[i + j];
                BYTE* p = base + r.wOffset + n * t[i].wStride;
                k++;
                switch (r.byForm) {
                case ODF_U8: PutField(p, 1, Pick(k, r.bRange ? r.nMin : 1, r.bRange ? r.nMax : 255)); break;
                case ODF_I8: PutField(p, 1, Pick(k, -128, 127)); break;
                case ODF_U16: PutField(p, 2, Pick(k, r.bRange ? r.nMin : 1, r.bRange ? r.nMax : 65535)); break;
                case ODF_I16: PutField(p, 2, Pick(k, r.bRange ? r.nMin : -32768, r.bRange ? r.nMax : 32767)); break;
                case ODF_32:
                    PutField(p, 4, r.bRange ? Pick(k, r.nMin, r.nMax) : (LONGLONG)(LONG)(0x9E3779B9u * k));
                    break;
                case ODF_A: {
                    std::string s = "a\"b'c\\" + std::to_string(k);
                    lstrcpynA((char*)p, s.c_str(), r.wLen);
                    break;
                }
                case ODF_W: {
                    std::wstring s = L"w\u00e9\"\\'" + std::to_wstring(k);
                    lstrcpynW((WCHAR*)p, s.c_str(), r.wLen);
                    break;
                }
                }
            }
        }
        i += block;
    }
    // Where the picked value is the model's default, one of its own.
    d->WmkInfo.nStyle = 4;
    d->nColorMode = 2;
    d->bySubPrnFontIndex[5] = 250;
    // The output sizes that follow the paper are derived on reading.
    if (d->nOutPaperSize == 356 || d->nOutPaperSize == 357) d->nOutPaperSize = 358;
}

inline WMINFO MakeWMark(int k) {
    WMINFO w;
    ZeroMemory(&w, sizeof(w));
    lstrcpyA(w.szKey, ("WM_K" + std::to_string(k)).c_str());
    lstrcpyW(w.szWmkTitle, (L"Title \"" + std::to_wstring(k)).c_str());
    lstrcpyW(w.szWmkStr, (L"Text\\" + std::to_wstring(k) + L" \u00e9").c_str());
    lstrcpyW(w.szFontName, L"DejaVu Sans");
    w.nStyle = (SHORT)(1 + k % 4);
    w.wSize = (WORD)(10 + k);
    w.crColor = 0xFF000000u + k;
    w.nAngle = (SHORT)(-170 + k);
    w.ptWmkPos.x = -90 + k;
    w.ptWmkPos.y = 90 - k;
    w.ptStrPOS.x = 1000 + k;
    w.ptStrPOS.y = -1000 - k;
    w.wFrame = (WORD)(1 + k % 3);
    w.bBkGrnd = 1;
    w.bFstPg = (BYTE)(k & 1);
    w.bMultiStamp = 1;
    return w;
}

inline INTERSHEETLIST* MakeList(int k, DWORD nEntries) {
    INTERSHEETLIST* l = (INTERSHEETLIST*)GlobalAlloc(GPTR, sizeof(INTERSHEETLIST));
    lstrcpyW(l->szListName, (L"List " + std::to_wstring(k)).c_str());
    LONG* tab = (LONG*)&l->TabPaper;
    for (int i = 0; i < 9; i++) tab[i] = 100 * k + i + 1;
    if (nEntries) {
        l->pEntries = (PERPAGEENTRY*)GlobalAlloc(GPTR, nEntries * sizeof(PERPAGEENTRY));
        l->dwEntryCount = nEntries;
        for (DWORD u = 0; u < nEntries; u++) {
            PERPAGEENTRY& e = l->pEntries[u];
            int b = k * 100 + (int)u * 20;
            lstrcpyW(e.szPageNumber, (L"1-" + std::to_wstring(b)).c_str());
            e.nPrintType = b + 1;
            e.nPaperSource = b + 2;
            e.nStaple = (SHORT)-(b + 3);
            e.nHolePunch = (SHORT)(b + 4);
            e.fgStapleEnd = b + 5;
            e.fgUseTabPaper = b + 6;
            lstrcpyW(e.TabText.szText, (L"Tab \"text\" " + std::to_wstring(b)).c_str());
            e.TabText.nTabPos = b + 7;
            e.TabText.nOrient = b + 8;
            e.TabText.nPositionV = b + 9;
            e.TabText.nPositionH = b + 10;
            lstrcpyW(e.TabText.szFontName, L"DejaVu Serif");
            e.TabText.nStyle = b + 11;
            e.TabText.dwSize = b + 12;
            e.TabText.nRealTabPos = b + 13;
            e.nIndex = b + 14;
        }
    }
    return l;
}

// A bundle with every list and block filled (rows of a printer overlay).
inline Data MakeFullData(OEMDEV* dev) {
    Data data(NewEasySetData());
    SETTINGSDATA* d = data.get();
    d->pDevmode = dev;
    EASYSETHEAD& h = d->head;
    h.dwSignature = EASYSET_SIGNATURE;
    h.dwVersionNum = 1;
    lstrcpyW(h.szName, L"Monthly \"report\"");
    lstrcpyW(h.szComment, L"Two-sided, stapled\\punched");
    lstrcpyW(h.szModel, L"ZQ8170 Series");
    lstrcpyW(h.szVersion, L"1.2.6");
    lstrcpyW(h.szSystem, L"Windows NT x86");
    lstrcpyW(h.szLanguage, L"EN");
    h.RecallFlags = {1, 1, 1, 1, 1, 1, 1, 1};
    d->pInterSheet[0] = MakeList(1, 2);
    d->pInterSheet[2] = MakeList(3, 1);
    d->pInterSheet[9] = MakeList(10, 0);
    d->nFormRows = 2;
    d->pFormRows = (SETTINGSFORMROW*)LocalAlloc(LPTR, 3 * sizeof(SETTINGSFORMROW));
    for (int i = 0; i < 2; i++) {
        lstrcpyA(d->pFormRows[i].Prn.szFname, ("FORM" + std::to_string(i + 1) + ".OVL").c_str());
        lstrcpyA(d->pFormRows[i].Prn.szFormName, ("Letterhead, page " + std::to_string(i + 1)).c_str());
        d->pFormRows[i].Prn.dwLocation = 2 + i;
    }
    d->nPublicWMarks = 2;
    d->pPublicWMarks = (WMINFO*)LocalAlloc(LPTR, 3 * sizeof(WMINFO));
    d->pPublicWMarks[0] = MakeWMark(1);
    d->pPublicWMarks[1] = MakeWMark(2);
    d->nPrivateWMarks = 1;
    d->pPrivateWMarks = (WMINFO*)LocalAlloc(LPTR, 2 * sizeof(WMINFO));
    d->pPrivateWMarks[0] = MakeWMark(3);
    d->nWMarkOrder = 3;
    d->pWMarkOrder = (WMORDER*)LocalAlloc(LPTR, 4 * sizeof(WMORDER));
    d->pWMarkOrder[0] = {0, {0}};
    lstrcpyW(d->pWMarkOrder[0].szName, d->pPrivateWMarks[0].szWmkTitle);
    d->pWMarkOrder[1].bPublic = 1;
    lstrcpyW(d->pWMarkOrder[1].szName, d->pPublicWMarks[1].szWmkTitle);
    d->pWMarkOrder[2].bPublic = 1;
    lstrcpyW(d->pWMarkOrder[2].szName, d->pPublicWMarks[0].szWmkTitle);
    DEVOPTION& o = d->DevOption;
    for (int t = 0; t < DEVOPTION_TRAYS; t++) {
        o.TrayRows[t].PaperSize = (SHORT)(10 + t);
        o.TrayRows[t].PaperDir = (SHORT)(1 + t % 2);
        o.TrayRows[t].PaperType = (SHORT)(20 + t);
        o.TrayRows[t].PaperWeight = (SHORT)(30 + t);
        o.TrayRows[t].PaperColor = (SHORT)(40 + t);
        o.TrayRows[t].PaperPrePunched = (BYTE)(t & 1);
    }
    o.AutoAcquisition = 1;
    o.CustomAcquisition = 2;
    lstrcpyW(o.IPAddress, L"printer-7.example.test");
    o.OptionCount = 5;
    for (DWORD i = 0; i < 5; i++) o.Option[i] = i * 3 + 1;
    o.EMFSpool = 1;
    o.DisplayConstMsg = 0;
    o.UseServerForm = 1;
    o.FirstSheetAll = 0;
    o.HardSecurityMode = 1;
    o.Vistaline = 1;
    CUSTOMPAPERDATA& c = d->CustomPaper;
    c.PaperCount = 2;
    for (int i = 0; i < 2; i++) {
        CUSTOMPAPERROW& r = c.Rows[i];
        lstrcpyW(r.szName, (L"Custom \u00e9 " + std::to_wstring(i + 1)).c_str());
        r.nWidth = 100000 + i;
        r.nLength = 200000 + i;
        r.nImageLeft = 1 + i;
        r.nImageTop = 2 + i;
        r.nImageRight = 3000 + i;
        r.nImageBottom = 4000 + i;
        r.nPaperId = (SHORT)(512 + i);
        r.nUnit = (SHORT)i;
    }
    return data;
}

}  // namespace stx
