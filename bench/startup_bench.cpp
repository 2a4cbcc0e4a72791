// Reports, in one run, what attaching and detaching the library with the
// whole ZQ8170 model costs against only reading its four description files:
// a copy of the driver folder is staged in a temporary folder, the library
// is loaded and freed from there many times, and the four files are read
// into memory as many times.
//
// Then what an application pays: the median of 15 first loads, each in a
// fresh process, of the library and of a yardstick library with the same
// imports that only loads the two resource libraries and reads the four
// files (bench/baseline), staged the same way. The program fails when the
// library takes more than 1.15 times the yardstick.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int ITERATIONS = 200;
constexpr int FRESH_LOADS = 15;
constexpr double FRESH_GOAL = 1.15;

const wchar_t* const kDriverFiles[] = {
    L"WUDX4QEU.DLL", L"WUDX4QER.DLL", L"WUDX4QES.DLL",
    L"WUDX4QED.QNV", L"WUDX4QEC.QNV", L"WUDX4QE_.QNV", L"WUDX4QEM.QNV",
};
const wchar_t* const kDescriptionFiles[] = {
    L"WUDX4QED.QNV", L"WUDX4QEC.QNV", L"WUDX4QE_.QNV", L"WUDX4QEM.QNV",
};
// The stand-ins of the modules beside ours that start-up loads, from the
// build's sim folder next to its driver folder.
const wchar_t* const kStandIns[] = {L"devdata-full\\WUDX4QED.DLL", L"fonts-full\\WUDX4QEF.DLL"};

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

std::wstring BaseName(const std::wstring& path) {
    size_t at = path.find_last_of(L'\\');
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

struct Stage {
    std::wstring dir;
    std::vector<std::wstring> files;
    ~Stage() {
        for (const std::wstring& f : files) DeleteFileW(f.c_str());
        if (!dir.empty()) RemoveDirectoryW(dir.c_str());
    }
    bool Copy(const std::wstring& from) {
        std::wstring to = dir + BaseName(from);
        if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) return false;
        files.push_back(to);
        return true;
    }
};

// One pass over the four files: open, read whole, close. FALSE on a failure.
bool ReadDescriptionFiles(const Stage& stage, std::vector<BYTE>& buffer, DWORD* pdwBytes) {
    *pdwBytes = 0;
    for (const wchar_t* name : kDescriptionFiles) {
        HANDLE h = CreateFileW((stage.dir + name).c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
        if (h == INVALID_HANDLE_VALUE) return false;
        DWORD size = GetFileSize(h, NULL), got = 0;
        if (buffer.size() < size) buffer.resize(size);
        BOOL ok = size == 0 || (ReadFile(h, buffer.data(), size, &got, NULL) && got == size);
        CloseHandle(h);
        if (!ok) return false;
        *pdwBytes += size;
    }
    return true;
}

// In a child process: the time of one first load of the library at path.
int TimeOneLoad(const wchar_t* path) {
    double t0 = NowMs();
    HMODULE h = LoadLibraryW(path);
    double ms = NowMs() - t0;
    if (!h) return 1;
    printf("%.3f\n", ms);
    fflush(stdout);
    FreeLibrary(h);
    return 0;
}

// Runs this program with "--load path" and reads the time it prints; a
// negative value when the child failed.
double TimeFreshLoad(const std::wstring& library) {
    WCHAR self[MAX_PATH];
    GetModuleFileNameW(NULL, self, MAX_PATH);
    std::wstring cmd = L"\"" + std::wstring(self) + L"\" --load \"" + library + L"\"";
    SECURITY_ATTRIBUTES sa = {sizeof(sa), NULL, TRUE};
    HANDLE hRead = NULL, hWrite = NULL;
    if (!CreatePipe(&hRead, &hWrite, &sa, 0)) return -1;
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hWrite;
    si.hStdError = hWrite;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi = {};
    std::vector<WCHAR> line(cmd.begin(), cmd.end());
    line.push_back(0);
    BOOL started = CreateProcessW(NULL, line.data(), NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi);
    CloseHandle(hWrite);
    std::string out;
    char buf[256];
    DWORD got = 0;
    while (started && ReadFile(hRead, buf, sizeof(buf), &got, NULL) && got) out.append(buf, got);
    CloseHandle(hRead);
    if (!started) return -1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    return code == 0 && !out.empty() ? atof(out.c_str()) : -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv && argc == 3 && !lstrcmpW(argv[1], L"--load")) return TimeOneLoad(argv[2]);

    Stage stage;
    WCHAR tempDir[MAX_PATH], name[MAX_PATH];
    if (!GetTempPathW(MAX_PATH, tempDir)) {
        printf("no temporary folder (error %lu)\n", GetLastError());
        return 1;
    }
    swprintf(name, MAX_PATH, L"%lszqbench%lu\\", tempDir, GetCurrentProcessId());
    if (!CreateDirectoryW(name, NULL)) {
        printf("cannot make the staging folder (error %lu)\n", GetLastError());
        return 1;
    }
    stage.dir = name;

    const std::wstring driverDir = WinPath(DRIVER_DIR) + L"\\";
    for (const wchar_t* f : kDriverFiles) {
        if (!stage.Copy(driverDir + f)) {
            printf("cannot stage %ls (error %lu)\n", f, GetLastError());
            return 1;
        }
    }
    int standIns = 0;
    for (const wchar_t* f : kStandIns) standIns += stage.Copy(driverDir + L"..\\sim\\" + f) ? 1 : 0;

    const std::wstring library = stage.dir + L"WUDX4QEU.DLL";
    // One attach outside the timing: the first load also maps system DLLs.
    // A host process has the system libraries loaded already; hold them so
    // each round measures the library, not their start-up and shutdown.
    const wchar_t* const kSystemDlls[] = {
        L"user32.dll", L"gdi32.dll", L"comctl32.dll", L"comdlg32.dll", L"winspool.drv",
        L"advapi32.dll", L"shell32.dll", L"ole32.dll", L"setupapi.dll", L"version.dll",
    };
    for (const wchar_t* dll : kSystemDlls)
        LoadLibraryW(dll);
    HMODULE h = LoadLibraryW(library.c_str());
    if (!h) {
        printf("cannot load the staged library (error %lu)\n", GetLastError());
        return 1;
    }
    FreeLibrary(h);

    double t0 = NowMs();
    for (int i = 0; i < ITERATIONS; i++) {
        h = LoadLibraryW(library.c_str());
        if (!h) {
            printf("load %d failed (error %lu)\n", i, GetLastError());
            return 1;
        }
        FreeLibrary(h);
    }
    double attachMs = (NowMs() - t0) / ITERATIONS;

    std::vector<BYTE> buffer;
    DWORD bytes = 0;
    if (!ReadDescriptionFiles(stage, buffer, &bytes)) {
        printf("cannot read the description files (error %lu)\n", GetLastError());
        return 1;
    }
    t0 = NowMs();
    for (int i = 0; i < ITERATIONS; i++) {
        if (!ReadDescriptionFiles(stage, buffer, &bytes)) {
            printf("read %d failed (error %lu)\n", i, GetLastError());
            return 1;
        }
    }
    double readMs = (NowMs() - t0) / ITERATIONS;

    printf("iterations: %d\n", ITERATIONS);
    printf("staged: %d files of the driver folder, %d stand-ins\n", (int)ARRAYSIZE(kDriverFiles), standIns);
    printf("description files: %lu bytes\n", bytes);
    printf("attach+detach: %.3f ms\n", attachMs);
    printf("read files: %.3f ms\n", readMs);
    printf("ratio: %.1f\n", readMs > 0 ? attachMs / readMs : 0.0);

    // The yardstick staged beside the same files, in a folder of its own.
    Stage yard;
    swprintf(name, MAX_PATH, L"%lszqyard%lu\\", tempDir, GetCurrentProcessId());
    if (!CreateDirectoryW(name, NULL)) {
        printf("cannot make the yardstick's folder (error %lu)\n", GetLastError());
        return 1;
    }
    yard.dir = name;
    if (!yard.Copy(WinPath(BASELINE_DIR) + L"\\WUDX4QEU.DLL")) {
        printf("cannot stage the yardstick (error %lu)\n", GetLastError());
        return 1;
    }
    for (const wchar_t* f : kDriverFiles)
        if (lstrcmpW(f, L"WUDX4QEU.DLL") && !yard.Copy(driverDir + f)) {
            printf("cannot stage %ls beside the yardstick (error %lu)\n", f, GetLastError());
            return 1;
        }
    std::vector<double> ours, theirs;
    for (int i = 0; i < FRESH_LOADS; i++) {
        double a = TimeFreshLoad(library), b = TimeFreshLoad(yard.dir + L"WUDX4QEU.DLL");
        if (a < 0 || b < 0) {
            printf("a fresh load failed\n");
            return 1;
        }
        ours.push_back(a);
        theirs.push_back(b);
    }
    double mOurs = Median(ours), mTheirs = Median(theirs);
    double fresh = mTheirs > 0 ? mOurs / mTheirs : 0.0;
    printf("first load in a fresh process, median of %d: %.2f ms (yardstick %.2f ms)\n", FRESH_LOADS, mOurs,
           mTheirs);
    printf("against the yardstick: %.2f (goal %.2f)%s\n", fresh, FRESH_GOAL, fresh > FRESH_GOAL ? ": MISSED" : "");
    return fresh > FRESH_GOAL ? 1 : 0;
}
