#include "tests/support/testprinter.h"

#include <vector>

#include "sim/host/install.h"

namespace rig {

TestPrinter::TestPrinter(const wchar_t* printerName, const StagedFolder& folder, const wchar_t* driverName)
    : name(printerName) {
    // Waits for the lock itself, however long the printer before holds it
    // (ctest's own timeout bounds a hung test): going on without it would
    // install into the driver folder another program is using. A program
    // that died holding it leaves it abandoned, which hands it over too.
    hLock = CreateMutexW(NULL, FALSE, L"ZQ8170TestPrinterLock");
    if (hLock) {
        DWORD w = WaitForSingleObject(hLock, INFINITE);
        if (w != WAIT_OBJECT_0 && w != WAIT_ABANDONED) {
            CloseHandle(hLock);
            hLock = NULL;
            return;
        }
    }
    std::vector<WCHAR> list(16384);
    int n = ListFolderFiles(folder.dir.c_str(), list.data(), (DWORD)list.size());
    std::vector<const WCHAR*> files;
    for (const WCHAR* p = list.data(); n > 0 && *p; p += lstrlenW(p) + 1) files.push_back(p);
    std::wstring driver = driverName ? std::wstring(driverName) : name + L" Driver";
    if (n <= 0 || !InstallDemoPrinter(name.c_str(), driver.c_str(), SimFile(L"host\\ZQ8170UI.DLL").c_str(),
                                      files.data(), (int)files.size()))
        return;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW((LPWSTR)name.c_str(), &hPrinter, &pd)) hPrinter = NULL;
}

TestPrinter::~TestPrinter() {
    if (hPrinter) ClosePrinter(hPrinter);
    RemoveDemoPrinter(name.c_str());
    if (hLock) {
        ReleaseMutex(hLock);
        CloseHandle(hLock);
    }
}

std::wstring TestPrinter::DriverFolder() const {
    BYTE buf[4096];
    DWORD cb = 0;
    if (!hPrinter || !GetPrinterDriverW(hPrinter, NULL, 2, buf, sizeof(buf), &cb)) return L"";
    std::wstring config = ((DRIVER_INFO_2W*)buf)->pConfigFile;
    return config.substr(0, config.find_last_of(L'\\') + 1);
}

}  // namespace rig
