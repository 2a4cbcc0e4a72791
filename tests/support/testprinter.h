// A printer in the test's Wine prefix whose driver folder is a staged folder
// and whose configuration module is the host stand-in. Removed with the object.
#pragma once
#include <windows.h>
#include <string>

#include "tests/support/rig.h"

namespace rig {

struct TestPrinter {
    std::wstring name;
    HANDLE hPrinter = NULL;   // opened with full access, or NULL on failure
    HANDLE hLock = NULL;      // test printers share the spooler's driver folder:
                              // one exists at a time across test processes
    // The driver is named after the printer unless a driver name is given;
    // printers that must share a driver (settings move between printers of
    // one driver) name the same one. Several printers may live at once in one
    // thread.
    TestPrinter(const wchar_t* printerName, const StagedFolder& folder, const wchar_t* driverName = nullptr);
    ~TestPrinter();
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;
    // The spooler's copy of the driver folder (where the config module lies).
    std::wstring DriverFolder() const;
};

}  // namespace rig
