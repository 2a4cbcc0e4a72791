// Reports the time of one constraint run on the constraint fixture, on a
// sheet of an installed bench printer (so a run makes its spooler queries):
// a paper-size change with the ZQ8170 rules, a change a rule answers by
// changing another value and its controls (labels turning two-sided printing
// off), and the paper-size change with synthetic constraint files of 300,
// 1,000 and 3,000 records over the ZQ8170 UI items written by the model
// writer. Median over many runs, control updates included. Exits with 1 when
// a goal is missed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "model/qnvwriter.h"
#include "sim/host/install.h"
#include "tests/support/cstfixture.h"
#include "exports/startup.h"

namespace {

constexpr int RUNS = 200;
const WCHAR kPrinter[] = L"ZQ8170 Constraint Bench";

const wchar_t* const kDriverFiles[] = {
    L"WUDX4QEU.DLL", L"WUDX4QER.DLL", L"WUDX4QES.DLL",
    L"WUDX4QED.QNV", L"WUDX4QEC.QNV", L"WUDX4QE_.QNV", L"WUDX4QEM.QNV",
};

double NowMs() {
    static LARGE_INTEGER freq;
    if (!freq.QuadPart) QueryPerformanceFrequency(&freq);
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)freq.QuadPart;
}

std::wstring WinPath(const char* unixPath) {
    std::wstring out = L"Z:";
    for (const char* p = unixPath; *p; ++p) out += (*p == '/') ? L'\\' : (wchar_t)(unsigned char)*p;
    return out;
}

// Features of the fixture's controls with the option keywords of ZQ8170.
struct FEATURE {
    const char* name;
    std::vector<const char*> options;
};
const FEATURE kFeatures[] = {
    {"PaperSize", {"A4", "Letter", "Legal", "A3", "A5", "B5", "Executive", "Tabloid"}},
    {"MediaType", {"Plain", "Recycled", "Thick1", "Thick2", "Thin", "Labels", "Envelope", "OHP", "Coated"}},
    {"DoubleSides", {"Simplex", "Duplex", "Booklet"}},
    {"Nup_op", {"2up", "4up", "6up", "9up", "16up", "2x2", "3x3", "4x4"}},
    {"Staple_op", {"StapleOff", "OneStapleLeftTop", "TwoStaplesLeft", "TwoStaplesTop"}},
    {"HolePunch_op", {"PunchOff", "TwoHolesLeft", "ThreeHolesLeft", "FourHolesLeft"}},
    {"OutputTray", {"OutTrayAuto", "OutTrayCenter", "OutTrayFinisher"}},
    {"InTray", {"InTrayAuto", "InTray1", "InTray2", "InTray3", "InTrayManual"}},
};

// n records in group order: 40% dependent values, 40% conflicts, 15%
// hints, 5% reset targets, each with one to three conditions.
std::vector<uint8_t> SyntheticRules(size_t n) {
    std::mt19937 rng((unsigned)n);
    auto pick = [&](size_t k) { return (size_t)(rng() % k); };
    qnvw::Constraints c;
    c.verKey = "Ver_Cst";
    c.verText = "bench";
    const size_t counts[4] = {n * 40 / 100, n * 40 / 100, n * 15 / 100, n - n * 40 / 100 * 2 - n * 15 / 100};
    const uint32_t groups[4] = {CSTGRP_DEPEND, CSTGRP_CONFLICT, CSTGRP_HINT, CSTGRP_RESET};
    for (int g = 0; g < 4; g++) {
        for (size_t i = 0; i < counts[g]; i++) {
            qnvw::CstRule r;
            r.nGroup = groups[g];
            const FEATURE& t = kFeatures[1 + pick(7)];
            const char* opt = t.options[pick(t.options.size())];
            r.targetFeature = t.name;
            if (groups[g] == CSTGRP_CONFLICT) r.targetOption = opt;
            r.constrainedOption = opt;
            size_t nConds = groups[g] == CSTGRP_RESET ? 0 : 1 + pick(3);
            for (size_t k = 0; k < nConds; k++) {
                const FEATURE& f = kFeatures[pick(8)];
                r.conds.push_back({f.name, f.options[pick(f.options.size())], k % 2 ? CSTOP_NE : CSTOP_EQ});
                r.tokens.push_back((uint32_t)k);
                if (k) r.tokens.push_back(CSTTOK_OR);
            }
            if (nConds) r.tokens.push_back(CSTTOK_END);
            switch (groups[g]) {
            case CSTGRP_DEPEND:
                r.actions = {{CSTACT_QUESTION, 10 + (uint32_t)pick(10)}, {CSTACT_DISABLE, 0},
                             {CSTACT_STOPICON, 110 + (uint32_t)pick(18)}};
                break;
            case CSTGRP_CONFLICT:
                r.actions = {{CSTACT_CONFLICT, 10 + (uint32_t)pick(6)}, {CSTACT_STOPICON, 120 + (uint32_t)pick(8)}};
                break;
            case CSTGRP_HINT:
                r.actions = {{CSTACT_HIT, 60 + (uint32_t)pick(5)}};
                break;
            default:
                r.actions = {{CSTACT_DISABLE, 0}};
                break;
            }
            c.rules.push_back(r);
        }
    }
    return qnvw::BuildConstraints(c);
}

struct TIMES {
    double dPaper = -1;    // a paper-size change no rule answers
    double dLabels = -1;   // labels on a two-sided job: the rule turns two-sided printing off
};

double Median(std::vector<double>& v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Median times of the runs on the fixture, on a sheet of the printer.
TIMES MeasureFolder(const std::wstring& dir, HANDLE hPrinter, BOOL bLabels, DWORD* pRecords) {
    TIMES out;
    HMODULE h = LoadLibraryW((dir + L"WUDX4QEU.DLL").c_str());
    if (!h) return out;
    ResetDefaultOEMDev();
    LibraryAttach(h);
    *pRecords = g_CstHeader.dwRecCount;
    std::vector<double> paper, labels;
    {
        cstfix::Fixture f(100);
        if (!f.dlg) {
            printf("cannot create the fixture dialog (error %lu)\n", GetLastError());
            LibraryDetach();
            FreeLibrary(h);
            return out;
        }
        f.sheet.uips.hPrinter = hPrinter;
        f.sheet.uips.pPrinterName = (PWSTR)kPrinter;
        f.Init();
        const wchar_t* papers[] = {L"A4", L"Letter"};
        for (int i = 0; i < RUNS + 10; i++) {
            f.Set(L"PaperSize", papers[i % 2]);
            double t0 = NowMs();
            DoConstraints(0, f.dlg, f.tip, 1000, -1, 0);
            double t = NowMs() - t0;
            if (i >= 10) paper.push_back(t);
        }
        f.boxes.answer = IDYES;
        for (int i = 0; bLabels && i < RUNS + 10; i++) {
            f.Set(L"MediaType", L"Plain");
            f.Set(L"DoubleSides", L"Duplex");
            f.Init();
            f.Set(L"MediaType", L"Labels");
            double t0 = NowMs();
            DWORD r = DoConstraints(0, f.dlg, f.tip, 1003, -1, 0);
            double t = NowMs() - t0;
            if (r != CST_ACCEPTED || f.Get(L"DoubleSides") != cstfix::OptionValue(L"DoubleSides", L"Simplex")) {
                printf("labels did not turn two-sided printing off (result %lu)\n", r);
                labels.clear();
                break;
            }
            if (i >= 10) labels.push_back(t);
        }
    }
    LibraryDetach();
    FreeLibrary(h);
    out.dPaper = Median(paper);
    out.dLabels = Median(labels);
    return out;
}

// A goal: the line and whether it was met.
bool Goal(const char* what, double value, double limit, const char* unit) {
    bool met = value >= 0 && value < limit;
    printf("%-44s %8.3f %s (goal: under %g)%s\n", what, value, unit, limit, met ? "" : "  MISSED");
    return met;
}

bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    BOOL ok = WriteFile(h, bytes.data(), (DWORD)bytes.size(), &done, NULL) && done == bytes.size();
    CloseHandle(h);
    return ok;
}

}  // namespace

int main() {
    WCHAR tempDir[MAX_PATH], name[MAX_PATH];
    GetTempPathW(MAX_PATH, tempDir);
    swprintf(name, MAX_PATH, L"%lszqcstbench%lu\\", tempDir, GetCurrentProcessId());
    if (!CreateDirectoryW(name, NULL)) {
        printf("cannot make the staging folder (error %lu)\n", GetLastError());
        return 1;
    }
    std::wstring dir = name;
    const std::wstring driverDir = WinPath(DRIVER_DIR) + L"\\";
    for (const wchar_t* f : kDriverFiles)
        if (!CopyFileW((driverDir + f).c_str(), (dir + f).c_str(), FALSE)) {
            printf("cannot stage %ls (error %lu)\n", f, GetLastError());
            return 1;
        }
    CopyFileW((driverDir + L"..\\sim\\devdata-full\\WUDX4QED.DLL").c_str(), (dir + L"WUDX4QED.DLL").c_str(), FALSE);
    HANDLE hPrinter = NULL;
    if (!InstallBuiltPrinter((driverDir + L"..\\").c_str(), kPrinter, L"ZQ8170 Constraint Bench Driver") ||
        !OpenPrinterW((LPWSTR)kPrinter, &hPrinter, NULL)) {
        printf("cannot install the bench printer (error %lu)\n", GetLastError());
        return 1;
    }

    DWORD records = 0;
    bool met = true;
    TIMES model = MeasureFolder(dir, hPrinter, TRUE, &records);
    printf("ZQ8170 rules, %lu records:\n", records);
    met &= Goal("  paper size, no rule answers", model.dPaper, 2, "ms per run");
    met &= Goal("  labels turn two-sided printing off", model.dLabels, 2, "ms per run");
    double t1000 = 0, t3000 = 0;
    for (size_t n : {300, 1000, 3000}) {
        if (!WriteBytes(dir + L"WUDX4QEC.QNV", SyntheticRules(n))) {
            printf("cannot write the synthetic rules\n");
            return 1;
        }
        double t = MeasureFolder(dir, hPrinter, FALSE, &records).dPaper;
        printf("%5lu records: %.3f ms per run\n", records, t);
        if (n == 1000) t1000 = t;
        if (n == 3000) t3000 = t;
    }
    met &= Goal("3,000 records", t3000, 10, "ms per run");
    met &= Goal("time(3000) / time(1000)", t1000 > 0 ? t3000 / t1000 : -1, 4, "");
    ClosePrinter(hPrinter);
    RemoveDemoPrinter(kPrinter);
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW((dir + L"*").c_str(), &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do DeleteFileW((dir + fd.cFileName).c_str());
        while (FindNextFileW(hFind, &fd));
        FindClose(hFind);
    }
    RemoveDirectoryW(dir.c_str());
    return met ? 0 : 1;
}
