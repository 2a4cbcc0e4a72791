// Reports the time of one device acquisition as the Device Option page runs
// it, against the simulated answering device (which answers at once, so no
// waiting of the stand-in is counted): the installed options, the tray
// media, the authentication options and the encryption setting, each
// request with its answer applied to the device options. Median over many
// runs; the library and both stand-ins are loaded from a staged folder.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/model/ddproc.h"
#include "core/model/devoptionlist.h"
#include "device/devacquire.h"
#include "device/devconnect.h"
#include "exports/startup.h"

namespace {

constexpr int RUNS = 100;
const char kAddress[] = "answering.test";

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

// One acquisition; FALSE when a request failed.
BOOL Acquire(DEVOPTION* pDevOption, OEMDEV* pDev) {
    BYTE options[DEVOPTION_MAX_OPTIONS * OPTREQ_ENTRY];
    DWORD n = BuildOptionRequest(options);
    if (!DDProcs().DDProc_OptionRequest(kAddress, n, options)) return FALSE;
    if (IsOtherMachineAnswer(pDevOption, options, n)) ResetAcquiredDevOptions(pDevOption);
    ApplyOptionAnswers(pDevOption, options, n);
    BYTE trays[DEVOPTION_TRAYS * TRAYREQ_ENTRY];
    n = BuildTrayRequest(pDevOption, trays);
    if (!DDProcs().DDProc_InputTrayStatus(kAddress, n, trays)) return FALSE;
    ApplyTrayAnswers(pDevOption, trays, n);
    BOOL bChanged = FALSE, bRead = FALSE;
    BYTE enc[64];
    return CRVX_GetAuthDevOption(NULL, kAddress, pDevOption, &bChanged) &&
           CRVX_GetEncryption(NULL, NULL, kAddress, pDevOption, pDev, &bRead, enc) && bRead;
}

}  // namespace

int main() {
    WCHAR tempDir[MAX_PATH], name[MAX_PATH];
    GetTempPathW(MAX_PATH, tempDir);
    swprintf(name, MAX_PATH, L"%lszqacqbench%lu\\", tempDir, GetCurrentProcessId());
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
    CopyFileW((driverDir + L"..\\sim\\webclient-full\\WUDX4QEO.DLL").c_str(), (dir + L"WUDX4QEO.DLL").c_str(), FALSE);
    SetEnvironmentVariableW(L"ZQSIM_SCENARIOS", (driverDir + L"..\\sim\\scenarios").c_str());
    SetEnvironmentVariableW(L"ZQSIM_JOURNAL", NULL);

    HMODULE h = LoadLibraryW((dir + L"WUDX4QEU.DLL").c_str());
    if (!h) {
        printf("cannot load the staged library (error %lu)\n", GetLastError());
        return 1;
    }
    LibraryAttach(h);
    int rc = 0;
    if (!DDProcs().DDProc_OptionRequest || !DDProcs().DDProc_InputTrayStatus) {
        printf("the device-data stand-in is not bound\n");
        rc = 1;
    } else {
        std::vector<double> times;
        for (int i = 0; i < RUNS && rc == 0; i++) {
            DEVOPTION o = g_DefaultDevOption;
            OEMDEV d = g_DefaultOEMDev;
            double t0 = NowMs();
            if (!Acquire(&o, &d)) {
                printf("an acquisition failed\n");
                rc = 1;
            }
            times.push_back(NowMs() - t0);
        }
        if (rc == 0) {
            std::sort(times.begin(), times.end());
            printf("Device acquisition against the answering device: %.3f ms per acquisition (goal: under 20 ms)\n",
                   times[times.size() / 2]);
        }
    }
    LibraryDetach();
    FreeLibrary(h);
    for (const wchar_t* f : kDriverFiles) DeleteFileW((dir + f).c_str());
    DeleteFileW((dir + L"WUDX4QED.DLL").c_str());
    DeleteFileW((dir + L"WUDX4QEO.DLL").c_str());
    RemoveDirectoryW(dir.c_str());
    return rc;
}
