// A small model in memory for the paper-id and paper-geometry tests: A4,
// A3 (the double-size paper of A4 when asked), Letter and the user size,
// put in place of the process's capability block while the object lives.
#pragma once
#include <windows.h>
#include <cstring>
#include <vector>

#include "core/core.h"

namespace papertest {

constexpr DWORD kA4 = 9, kA3 = 8, kLetter = 1;

// Every field not set here stays zero. Sizes are in tenths of a millimetre, so 210 mm is 2100. The
// thirty limits run from 1000 to 1029, each cell with its own value: i = 13 lands in dwLimit[2][3]
// as 1013, so a test can tell from the number which cell was read.
inline PAPERSIZEROW Paper(const char* kw, const wchar_t* name, DWORD id, DWORD w, DWORD l, DWORD margin) {
    PAPERSIZEROW r;
    memset(&r, 0, sizeof(r));
    r.hdr.dwSize = sizeof(r);
    lstrcpynA(r.hdr.szKeyword, kw, 32);
    r.hdr.dwValue = id;
    lstrcpynW(r.szName, name, 48);
    r.dwWidth = w;
    r.dwLength = l;
    for (DWORD& m : r.dwMargin) m = margin;
    for (int i = 0; i < 30; i++) r.dwLimit[i / 5][i % 5] = 1000 + i;
    return r;
}

// The capability block points into this object's own vectors, so the object must not be copied or
// have rows added once built. Nested models must end in reverse order, as each puts back the
// pointer it found.
struct PaperModel {
    CAPSBLOCK caps;
    std::vector<PAPERSIZEROW> papers;
    std::vector<OUTPAPERROW> outPapers;
    CAPSBLOCK* saved;
    explicit PaperModel(bool a3IsDoubleOfA4 = true) {
        memset(&caps, 0, sizeof(caps));
        papers.push_back(Paper("A4", L"A4 (210 x 297 mm)", kA4, 2100, 2970, 42));
        papers.push_back(Paper("A3", L"A3 (297 x 420 mm)", kA3, 2970, 4200, 50));
        papers.push_back(Paper("Letter", L"Letter", kLetter, 2159, 2794, 42));
        papers.push_back(Paper("UserPaper", L"User Defined Size", 256, 900, 1480, 40));
        // The block gets bare pointers without a count, so an all-zero row closes the list; the
        // output list ends the same way.
        papers.push_back(PAPERSIZEROW());
        memset(&papers.back(), 0, sizeof(PAPERSIZEROW));
        if (a3IsDoubleOfA4) {
            PAPERSIZEROW& a3 = papers[1];
            a3.dwDevFlag = 1;
            lstrcpynA(a3.szDevName, "a4", 32);   // keywords compare without case
            a3.dwDevValues[0] = kA4;
            a3.dwDevValues[1] = 2100;
            a3.dwDevValues[2] = 2970;
            lstrcpynA(a3.szDevText, "A3-HALF", 128);
        }
        lstrcpynA(papers[3].szExtra, "USER-EXTRA", 128);
        OUTPAPERROW o;
        memset(&o, 0, sizeof(o));
        o.hdr.dwSize = sizeof(o);
        lstrcpynA(o.hdr.szKeyword, "SameAsPaperSize", 32);
        o.hdr.dwValue = 356;
        lstrcpynW(o.szName, L"Same as paper size", 48);
        outPapers.push_back(o);
        o.hdr.dwValue = kA3;
        lstrcpynA(o.hdr.szKeyword, "A3", 32);
        lstrcpynW(o.szName, L"A3", 48);
        outPapers.push_back(o);
        outPapers.push_back(OUTPAPERROW());
        memset(&outPapers.back(), 0, sizeof(OUTPAPERROW));
        // Pointers are taken after the last push_back, because a growing vector may move its rows.
        caps.PaperSizeList = papers.data();
        caps.OutPaperSizeList = outPapers.data();
        caps.UserPaperWidthMin = 900;
        caps.UserPaperWidthMax = 2970;
        caps.UserPaperLengthMin = 1480;
        caps.UserPaperLengthMax = 4318;
        caps.ModelMargins[0] = 41;
        caps.ModelMargins[1] = 42;
        caps.ModelMargins[2] = 43;
        caps.ModelMargins[3] = 44;
        caps.CopiesMax = 999;
        saved = g_CapsBlock;
        g_CapsBlock = &caps;
    }
    ~PaperModel() { g_CapsBlock = saved; }
};

// The caller releases the block with free. 356 is the value of the "SameAsPaperSize" row above.
inline OEMDEV* NewDev() {
    OEMDEV* d = (OEMDEV*)calloc(1, sizeof(OEMDEV));
    d->nPaperSize = kA4;
    d->nOutPaperSize = 356;
    return d;
}

}  // namespace papertest
