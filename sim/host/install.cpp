/*
 * Sets up a printer through the Windows spooler: driver files are copied, the driver is
 * registered, the printer is added, and its presets can then be installed. InstallBuiltPrinter
 * gathers its paths with ListFolderFiles and passes them to InstallDemoPrinter, which first drops
 * a printer of the same name through RemoveDemoPrinter. InstallFactoryPresets comes last, because
 * it asks the spooler where the installed printer's driver lies. No state is kept between calls.
 */
#include "sim/host/install.h"

#include <string>
#include <vector>

// Accepts either separator: "C:\a/b.dll" gives "b.dll", and a path without one comes back whole.
static std::wstring FileName(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

int ListFolderFiles(const WCHAR* pszDir, WCHAR* pszOut, DWORD cchOut)
{
    WIN32_FIND_DATAW fd;
    HANDLE hFind = FindFirstFileW((std::wstring(pszDir) + L"*").c_str(), &fd);
    if (hFind == INVALID_HANDLE_VALUE || cchOut == 0)
        return -1;
    DWORD used = 0;
    int count = 0;
    do {
        // The continue still runs FindNextFileW in the loop condition, so "." and ".." are passed
        // over too.
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        std::wstring full = std::wstring(pszDir) + fd.cFileName;
        // The 2 covers this path's NUL and the list's closing one: with cchOut 10, an 8-character
        // path just fits, leaving used at 9 for the last NUL.
        if (used + full.size() + 2 > cchOut) {
            count = -1;
            break;
        }
        CopyMemory(pszOut + used, full.c_str(), (full.size() + 1) * sizeof(WCHAR));
        used += (DWORD)full.size() + 1;
        count++;
    } while (FindNextFileW(hFind, &fd));
    FindClose(hFind);
    pszOut[used] = 0;
    return count;
}

BOOL RemoveDemoPrinter(const WCHAR* pszPrinter)
{
    HANDLE h = NULL;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    if (!OpenPrinterW((LPWSTR)pszPrinter, &h, &pd))
        return FALSE;
    BOOL ok = DeletePrinter(h);
    ClosePrinter(h);
    return ok;
}

BOOL InstallDemoPrinter(const WCHAR* pszPrinter, const WCHAR* pszDriver, const WCHAR* pszHostDll,
                        const WCHAR* const* ppszFiles, int nFiles)
{
    WCHAR szSpool[MAX_PATH];
    DWORD cb = 0;
    // The size is in bytes here, not characters.
    if (!GetPrinterDriverDirectoryW(NULL, NULL, 1, (LPBYTE)szSpool, sizeof(szSpool), &cb))
        return FALSE;
    std::wstring spool = szSpool;
    if (spool.empty() || spool.back() != L'\\')
        spool += L'\\';

    // The host is the driver, data and configuration file; the rest depend on it.
    std::wstring hostPath = spool + FileName(pszHostDll);
    if (!CopyFileW(pszHostDll, hostPath.c_str(), FALSE))
        return FALSE;
    std::vector<WCHAR> deps;
    for (int i = 0; i < nFiles; i++) {
        std::wstring name = FileName(ppszFiles[i]);
        if (!CopyFileW(ppszFiles[i], (spool + name).c_str(), FALSE))
            return FALSE;
        // Copies each name with its NUL; the extra 0 pushed after the loop ends the list, as in
        // "a.dll\0b.dll\0\0".
        deps.insert(deps.end(), name.c_str(), name.c_str() + name.size() + 1);
    }
    deps.push_back(0);

    // Done after the copies, so a failed copy leaves an existing printer alone. The result is
    // ignored because there may be none to remove.
    RemoveDemoPrinter(pszPrinter);
    DRIVER_INFO_3W di = {};
    di.cVersion = 3;
    di.pName = (LPWSTR)pszDriver;
    di.pDriverPath = di.pDataFile = di.pConfigFile = (LPWSTR)hostPath.c_str();
    di.pDependentFiles = deps.data();
    di.pDefaultDataType = (LPWSTR)L"RAW";
    if (!AddPrinterDriverExW(NULL, 3, (LPBYTE)&di, APD_COPY_NEW_FILES))
        return FALSE;

    PRINTER_INFO_2W pi = {};
    pi.pPrinterName = (LPWSTR)pszPrinter;
    pi.pPortName = (LPWSTR)L"FILE:";
    pi.pDriverName = (LPWSTR)pszDriver;
    pi.pPrintProcessor = (LPWSTR)L"WinPrint";
    pi.pDatatype = (LPWSTR)L"RAW";
    HANDLE h = AddPrinterW(NULL, 2, (LPBYTE)&pi);
    if (!h)
        return FALSE;
    ClosePrinter(h);
    return TRUE;
}

BOOL InstallBuiltPrinter(const WCHAR* pszBuild, const WCHAR* pszPrinter, const WCHAR* pszDriver)
{
    std::wstring build = pszBuild;
    std::vector<WCHAR> list(8192);
    // Both -1 (failure) and 0 (no files) stop the install.
    if (ListFolderFiles((build + L"driver\\").c_str(), list.data(), (DWORD)list.size() - 512) <= 0)
        return FALSE;
    std::vector<const WCHAR*> files;
    // The pointers refer into list, which must stay unchanged until the install returns. Stopping
    // at 63 leaves room for the device-data file as the 64th.
    for (const WCHAR* p = list.data(); *p && files.size() < 63; p += lstrlenW(p) + 1)
        files.push_back(p);
    std::wstring devdata = build + L"sim\\devdata-full\\WUDX4QED.DLL";
    // Copied last, so it overwrites a driver-folder file of the same name.
    files.push_back(devdata.c_str());
    std::wstring hostDll = build + L"sim\\host\\ZQ8170UI.DLL";
    return InstallDemoPrinter(pszPrinter, pszDriver, hostDll.c_str(), files.data(), (int)files.size());
}

BOOL InstallFactoryPresets(const WCHAR* pszPrinter)
{
    HANDLE h = NULL;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_USE};
    if (!OpenPrinterW((LPWSTR)pszPrinter, &h, &pd))
        return FALSE;
    std::vector<BYTE> buf(8192);
    DWORD cb = 0;
    BOOL ok = GetPrinterDriverW(h, NULL, 2, buf.data(), (DWORD)buf.size(), &cb);
    ClosePrinter(h);
    if (!ok)
        return FALSE;
    // The library lies beside the configuration module, as the installer
    // copied them.
    std::wstring config = ((DRIVER_INFO_2W*)buf.data())->pConfigFile;
    size_t slash = config.find_last_of(L"\\/");
    // Keeps the trailing separator; a bare file name yields just the library's name.
    std::wstring lib = (slash == std::wstring::npos ? std::wstring() : config.substr(0, slash + 1)) + L"WUDX4QEU.DLL";
    HMODULE hLib = LoadLibraryW(lib.c_str());
    typedef int(WINAPI * PFN_SetEasySetPreset)(const WCHAR*);
    PFN_SetEasySetPreset pfn = hLib ? (PFN_SetEasySetPreset)(void*)GetProcAddress(hLib, "SetEasySetPreset") : NULL;
    // A missing library or export gives FALSE, as does a zero result from the call.
    ok = pfn && pfn(pszPrinter);
    if (hLib)
        FreeLibrary(hLib);
    return ok;
}
