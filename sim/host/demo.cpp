// The demo: installs the printer "ZQ8170 Demo" with the staged driver folder
// in the Wine prefix, loads its configuration module the way the spooler
// finds it, and has it report what the library's start-up found.
#include <windows.h>
#include <cstdio>
#include <string>
#include <initializer_list>
#include <vector>

#include "sim/host/host.h"
#include "sim/host/install.h"

// Each step runs through the driver as installed: wmain installs two printers on one driver, asks
// the spooler where the configuration module lies, and looks up that module's Host functions by
// name. Other helpers load WUDX4QEU.DLL from the same folder and call its exports directly. The
// steps share one printer handle and one result code, so the first failure skips the later steps
// while the cleanup still runs. Order matters: watermarks and forms are prepared before the
// pictures, and the temporary form is gone before the two printers are compared.
static const WCHAR kPrinter[] = L"ZQ8170 Demo";
static const WCHAR kDriver[] = L"ZQ8170 Series Demo Driver";
static const WCHAR kCopyPrinter[] = L"ZQ8170 Demo Copy";

// Cuts the module path after its last backslash, which stays, so callers append names directly:
// C:\b\sim\host\zqdemo.exe gives C:\b\sim\host\. If the path can't be read, n is 0 and the result
// is an empty string.
static std::wstring ExeFolder()
{
    WCHAR szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(NULL, szPath, MAX_PATH);
    while (n > 0 && szPath[n - 1] != L'\\')
        n--;
    return std::wstring(szPath, n);
}

// Asks the spooler for the printer's devmode, then for the same with an
// application's devmode merged into it: A3, landscape, 3 copies, duplex.
static BOOL PrintMergedDevmode(HANDLE hPrinter, PFN_HostPrintDevmodeChanges printChanges)
{
    // With mode 0 the call only returns the buffer size, which covers the public DEVMODEW and the
    // driver's private bytes behind it. sizeof(DEVMODEW) would be too small for the buffers below.
    LONG cb = DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, NULL, NULL, 0);
    if (cb <= 0) {
        printf("DocumentPropertiesW gave no devmode size (%ld)\n", cb);
        return FALSE;
    }
    std::vector<BYTE> before(cb), after(cb);
    // The application's devmode has no private part, as dmDriverExtra stays 0. dmFields names the
    // members that count, so a value set below without its flag would not be taken as a request.
    DEVMODEW in = {};
    in.dmSize = sizeof(in);
    in.dmSpecVersion = DM_SPECVERSION;
    in.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_DUPLEX;
    in.dmPaperSize = DMPAPER_A3;
    in.dmOrientation = DMORIENT_LANDSCAPE;
    in.dmCopies = 3;
    in.dmDuplex = DMDUP_VERTICAL;
    // The first call fetches the printer's own settings, the second the same settings with "in"
    // merged over them. Both must succeed, since the report compares the two buffers.
    if (DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, (DEVMODEW*)before.data(), NULL, DM_OUT_BUFFER) != IDOK ||
        DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, (DEVMODEW*)after.data(), &in,
                            DM_IN_BUFFER | DM_OUT_BUFFER) != IDOK) {
        printf("DocumentPropertiesW refused the devmode (error %lu)\n", GetLastError());
        return FALSE;
    }
    printf("DocumentPropertiesW: %ld bytes; merged A3, landscape, 3 copies, duplex\n", cb);
    // The module may print through a C runtime with its own buffer, so this text is flushed first
    // to keep the output in order.
    fflush(stdout);
    return printChanges((DEVMODEW*)before.data(), (DEVMODEW*)after.data());
}

// Writes the settings file of the default job beside the build's driver
// folder, through the library the host loads, and says where.
static BOOL WriteDefaultSettingsText(HANDLE hPrinter, const WCHAR* pszConfigFile, const std::wstring& build)
{
    std::wstring lib = pszConfigFile;
    // Keeps everything up to the last backslash of the configuration file's path and puts the
    // library name behind it. With a full path LoadLibraryW doesn't search other folders for a
    // library of the same name.
    lib = lib.substr(0, lib.find_last_of(L'\\') + 1) + L"WUDX4QEU.DLL";
    HMODULE hLib = LoadLibraryW(lib.c_str());
    typedef BOOL(WINAPI * PFN_Write)(HANDLE, const void*, const WCHAR*);
    PFN_Write write = hLib ? (PFN_Write)(void*)GetProcAddress(hLib, "Diag_WriteSettingsText") : NULL;
    WCHAR szPath[MAX_PATH];
    // Resolves the "..\\..\\" inside the build path, so the library and the printed message both
    // get a plain absolute path.
    GetFullPathNameW((build + L"default-job-settings.txt").c_str(), MAX_PATH, szPath, NULL);
    BOOL bOk = write && write(hPrinter, NULL, szPath);
    if (bOk)
        printf("Settings text of the default job written to %ls\n", szPath);
    else
        printf("writing the settings text of the default job failed (error %lu)\n", GetLastError());
    if (hLib)
        FreeLibrary(hLib);
    return bOk;
}

// The private part of the printer's devmode as the spooler hands it out.
static std::vector<BYTE> PrivateDevmode(const WCHAR* pszPrinter)
{
    // Stays empty on every failure below, and also when the driver has no private part; the caller
    // takes an empty result as "not comparable".
    std::vector<BYTE> state;
    HANDLE h = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinter, &h, NULL))
        return state;
    LONG cb = DocumentPropertiesW(NULL, h, (LPWSTR)pszPrinter, NULL, NULL, 0);
    if (cb > 0) {
        std::vector<BYTE> dm(cb);
        if (DocumentPropertiesW(NULL, h, (LPWSTR)pszPrinter, (DEVMODEW*)dm.data(), NULL, DM_OUT_BUFFER) == IDOK) {
            const DEVMODEW* p = (const DEVMODEW*)dm.data();
            // Both sizes come from the devmode itself, so they are checked against the buffer
            // before the copy. With dmSize 220, dmDriverExtra 100 and cb 320, bytes 220 to 319 are
            // taken; a sum above cb leaves the result empty.
            if ((DWORD)p->dmSize + p->dmDriverExtra <= (DWORD)cb)
                state.assign(dm.begin() + p->dmSize, dm.begin() + p->dmSize + p->dmDriverExtra);
        }
    }
    ClosePrinter(h);
    return state;
}

// Returns the whole content or nothing: a read that fails or comes up short clears the buffer, so
// no caller sees part of a file. An empty file gives the same empty vector as one that can't be
// opened.
static std::vector<BYTE> ReadWholeFile(const WCHAR* pszPath)
{
    std::vector<BYTE> bytes;
    HANDLE h = CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    DWORD cb = GetFileSize(h, NULL), got = 0;
    bytes.resize(cb);
    if (cb == INVALID_FILE_SIZE || !ReadFile(h, bytes.data(), cb, &got, NULL) || got != cb)
        bytes.clear();
    CloseHandle(h);
    return bytes;
}

// Gives the demo printer 2 copies and the built-in watermarks, exports its
// settings to a file, imports the file into the second printer and says
// whether the two printers now agree.
static BOOL MoveSettingsToCopy(HANDLE hPrinter, const WCHAR* pszConfigFile, const std::wstring& build)
{
    std::wstring lib = pszConfigFile;
    lib = lib.substr(0, lib.find_last_of(L'\\') + 1) + L"WUDX4QEU.DLL";
    HMODULE hLib = LoadLibraryW(lib.c_str());
    typedef DWORD(WINAPI * PFN_Xfer)(const char*, const char*);
    typedef BOOL(WINAPI * PFN_RegDef)(LPCWSTR);
    typedef const char*(WINAPI * PFN_Msg)(DWORD);
    PFN_Xfer exportFn = hLib ? (PFN_Xfer)(void*)GetProcAddress(hLib, "ZAZODOV_SettingExport") : NULL;
    PFN_Xfer importFn = hLib ? (PFN_Xfer)(void*)GetProcAddress(hLib, "ZAZODOV_SettingImport") : NULL;
    PFN_RegDef regDef = hLib ? (PFN_RegDef)(void*)GetProcAddress(hLib, "Prc_RegDefWMarkW") : NULL;
    PFN_Msg msg = hLib ? (PFN_Msg)(void*)GetProcAddress(hLib, "ZAZODOV_GetErrorMsg") : NULL;
    BOOL bOk = FALSE;
    LONG cb = DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, NULL, NULL, 0);
    // One byte is kept even when the size query failed, so the vector is never empty; the cb > 0
    // test below then keeps it from being used as a devmode.
    std::vector<BYTE> dm(cb > 0 ? cb : 1);
    if (exportFn && importFn && regDef && msg && cb > 0 &&
        DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, (DEVMODEW*)dm.data(), NULL, DM_OUT_BUFFER) == IDOK) {
        DEVMODEW* pdm = (DEVMODEW*)dm.data();
        pdm->dmCopies = 2;
        DEVMODEW* pOut = (DEVMODEW*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, cb);
        // The changed devmode goes through the driver's merge instead of straight to the spooler,
        // so what gets stored is the driver's own output, private part included.
        if (pOut && DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, pOut, pdm, DM_IN_BUFFER | DM_OUT_BUFFER) ==
                        IDOK) {
            // Level 9 sets the current user's default devmode for the printer, not the one shared
            // by all users. The structure holds only the pointer, so pOut is freed after the call.
            PRINTER_INFO_9W pi9 = {pOut};
            SetPrinterW(hPrinter, 9, (BYTE*)&pi9, 0);
        }
        if (pOut)
            HeapFree(GetProcessHeap(), 0, pOut);
        regDef(kPrinter);
        char szFile[MAX_PATH], szFrom[64], szTo[64];
        WCHAR szPath[MAX_PATH];
        GetFullPathNameW((build + L"demo-printer-settings.txt").c_str(), MAX_PATH, szPath, NULL);
        // The export and import functions take char strings, so the path and both printer names
        // are converted to the ANSI code page.
        WideCharToMultiByte(CP_ACP, 0, szPath, -1, szFile, MAX_PATH, NULL, NULL);
        WideCharToMultiByte(CP_ACP, 0, kPrinter, -1, szFrom, sizeof(szFrom), NULL, NULL);
        WideCharToMultiByte(CP_ACP, 0, kCopyPrinter, -1, szTo, sizeof(szTo), NULL, NULL);
        DWORD rcExport = exportFn(szFrom, szFile);
        printf("ZAZODOV_SettingExport(\"%s\") wrote %s: result %lu (%s)\n", szFrom, szFile, rcExport,
               msg(rcExport));
        // The import runs only on a file that was just exported. Otherwise the export's code is
        // carried on, which prints its message again and makes the comparison below fail.
        DWORD rcImport = rcExport == 0 ? importFn(szTo, szFile) : rcExport;
        printf("ZAZODOV_SettingImport(\"%s\"): result %lu (%s)\n", szTo, rcImport, msg(rcImport));
        // They agree when their devmodes are equal and the second printer's
        // settings file is the first one's, byte for byte.
        WCHAR szCopyPath[MAX_PATH];
        char szCopyFile[MAX_PATH];
        GetFullPathNameW((build + L"demo-copy-settings.txt").c_str(), MAX_PATH, szCopyPath, NULL);
        WideCharToMultiByte(CP_ACP, 0, szCopyPath, -1, szCopyFile, MAX_PATH, NULL, NULL);
        // Read after the import, so b shows what the import stored. Only the private parts are
        // compared, because the public part holds the device name, which differs between the two
        // printers.
        std::vector<BYTE> a = PrivateDevmode(kPrinter), b = PrivateDevmode(kCopyPrinter);
        // The order counts: the second printer's settings file is written by exportFn within this
        // expression, before the two files are read. An earlier mismatch skips both the export and
        // the reading.
        BOOL bAgree = rcImport == 0 && !a.empty() && a == b && exportFn(szTo, szCopyFile) == 0 &&
                      ReadWholeFile(szPath) == ReadWholeFile(szCopyPath);
        printf("The two printers now %s: devmode, device options, custom papers, lists and watermarks\n",
               bAgree ? "agree" : "differ");
        bOk = rcImport == 0 && bAgree;
    } else {
        printf("the settings export and import functions are missing\n");
    }
    // Comes after the last use of exportFn, importFn, regDef and msg, whose addresses lie in this
    // library.
    if (hLib)
        FreeLibrary(hLib);
    return bOk;
}

// What the watermark page shows in the pictures: the built-in watermarks
// and one form file registered for the user while the pictures are taken
// (the maker's name is the model's). TRUE when the form was registered
// here; the demo takes it away again, so the printers it compares later
// hold the lists they had.
static BOOL PrepareWatermarkPage(const WCHAR* pszConfigFile, const std::wstring& build, std::wstring* pKey)
{
    std::wstring lib = pszConfigFile;
    lib = lib.substr(0, lib.find_last_of(L'\\') + 1) + L"WUDX4QEU.DLL";
    HMODULE hLib = LoadLibraryW(lib.c_str());
    typedef BOOL(WINAPI * PFN_RegDef)(LPCWSTR);
    PFN_RegDef regDef = hLib ? (PFN_RegDef)(void*)GetProcAddress(hLib, "Prc_RegDefWMarkW") : NULL;
    if (regDef)
        regDef(kPrinter);
    if (hLib)
        FreeLibrary(hLib);
    WCHAR szForm[MAX_PATH];
    GetFullPathNameW((build + L"DEMOFORM.TFO").c_str(), MAX_PATH, szForm, NULL);
    // The bytes not listed are zero. The name starts at offset 16 in a field of 64 bytes with its
    // terminator: "Letterhead" fills bytes 16 to 25 and byte 26 ends it.
    BYTE header[96] = {'T', 'F', 'O', '1', 1};
    lstrcpynA((char*)header + 16, "Letterhead", 64);
    HANDLE h = CreateFileW(szForm, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD cbWritten = 0;
    if (h != INVALID_HANDLE_VALUE) {
        WriteFile(h, header, sizeof(header), &cbWritten, NULL);
        CloseHandle(h);
    }
    *pKey = std::wstring(L"Software\\TESSIN DELVARO\\") + kDriver + L"\\" + kPrinter;
    HKEY hKey = NULL;
    DWORD nForms = 0, cb = sizeof(nForms);
    BOOL bAdded = FALSE;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, pKey->c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL) != 0)
        return FALSE;
    // Forms are added only where the count is missing or zero. A user who already has forms keeps
    // them untouched, and bAdded stays FALSE so the cleanup won't delete them.
    if (RegQueryValueExW(hKey, L"FormCount", NULL, NULL, (BYTE*)&nForms, &cb) != 0 || nForms == 0) {
        nForms = 1;
        // The path is stored before the count, so a failure between the two never leaves a count
        // that names a missing form. The size is in bytes and includes the terminator: a path of
        // 20 characters takes 42 bytes.
        bAdded = RegSetValueExW(hKey, L"Form1", 0, REG_SZ, (const BYTE*)szForm,
                                (lstrlenW(szForm) + 1) * sizeof(WCHAR)) == 0 &&
                 RegSetValueExW(hKey, L"FormCount", 0, REG_DWORD, (const BYTE*)&nForms, sizeof(nForms)) == 0;
    }
    RegCloseKey(hKey);
    return bAdded;
}

// Call this only after PrepareWatermarkPage returned TRUE, as it deletes Form1 and FormCount
// whoever set them. The key itself, its other values and the form file on disk stay.
static void RemoveWatermarkPageForm(const std::wstring& key)
{
    HKEY hKey = NULL;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_ALL_ACCESS, &hKey) != 0)
        return;
    RegDeleteValueW(hKey, L"Form1");
    RegDeleteValueW(hKey, L"FormCount");
    RegCloseKey(hKey);
}

// Pictures of the document sheet: the host writes them while the sheet
// that DocumentPropertiesW shows is up, then closes it.
typedef void (WINAPI *PFN_HostSetPictureFolder)(const WCHAR*);
typedef int (WINAPI *PFN_HostGetPictureCount)(int*);
static BOOL WritePictures(HANDLE hPrinter, HMODULE hHost, const WCHAR* pszDir)
{
    PFN_HostSetPictureFolder setFolder =
        (PFN_HostSetPictureFolder)(void*)GetProcAddress(hHost, "HostSetPictureFolder");
    PFN_HostGetPictureCount getCount = (PFN_HostGetPictureCount)(void*)GetProcAddress(hHost, "HostGetPictureCount");
    if (!setFolder || !getCount)
        return FALSE;
    // The result is ignored because the call also fails when the folder already exists. Only the
    // last level is created, so the parent folder must be there.
    CreateDirectoryW(pszDir, NULL);
    setFolder(pszDir);
    LONG cb = DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, NULL, NULL, 0);
    DEVMODEW* pdm = cb > 0 ? (DEVMODEW*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, cb) : NULL;
    // DM_IN_PROMPT shows the sheet and returns once it is closed, so the count read next covers
    // the document sheet. The buffer only satisfies DM_OUT_BUFFER; the settings in it are not
    // used.
    if (pdm)
        DocumentPropertiesW(NULL, hPrinter, (LPWSTR)kPrinter, pdm, NULL, DM_IN_PROMPT | DM_OUT_BUFFER);
    int nFromButtons = 0;
    int n = getCount(&nFromButtons);
    PFN_HostWritePrinterSheetPictures printerPictures =
        (PFN_HostWritePrinterSheetPictures)(void*)GetProcAddress(hHost, "HostWritePrinterSheetPictures");
    // The count is treated as a running total over both sheets: 12 after the document sheet and 15
    // after the printer sheet are reported as 12 and 3. Without printer pictures n stays at this
    // value and the second number is 0.
    int nDocument = n;
    if (printerPictures && printerPictures(hPrinter, kPrinter))
        n = getCount(NULL);
    setFolder(NULL);
    if (pdm)
        HeapFree(GetProcessHeap(), 0, pdm);
    char szDir[MAX_PATH];
    WideCharToMultiByte(CP_UTF8, 0, pszDir, -1, szDir, MAX_PATH, NULL, NULL);
    printf("Wrote %d pictures of the document sheet to %s (%d of dialogs opened by their page's button)"
           " and %d of the printer sheet\n", nDocument, szDir, nFromButtons, n - nDocument);
    return n > 0;
}

int wmain(int argc, wchar_t** argv)
{
    const WCHAR* pszPictures = NULL;
    // Stopping one short of the end means a "--pictures" without a folder behind it is ignored. If
    // the option is given twice, the last folder wins.
    for (int i = 1; i + 1 < argc; i++)
        if (lstrcmpW(argv[i], L"--pictures") == 0)
            pszPictures = argv[i + 1];
    // build/sim/host/zqdemo.exe: the driver folder is build/driver, the
    // stand-ins lie in build/sim.
    std::wstring here = ExeFolder();
    std::wstring build = here + L"..\\..\\";
    WCHAR list[8192];
    int n = ListFolderFiles((build + L"driver\\").c_str(), list, ARRAYSIZE(list) - 512);
    if (n <= 0) {
        printf("driver folder not found: build the project first\n");
        return 1;
    }
    const WCHAR* files[64];
    int count = 0;
    // The list is a run of null-terminated names ended by an empty one; each step skips a name and
    // its terminator. The entries in files point into list, which must stay unchanged until both
    // installations are done.
    for (const WCHAR* p = list; *p && count < 63; p += lstrlenW(p) + 1)
        files[count++] = p;
    // A named variable rather than a temporary, since files keeps only the pointer from c_str()
    // and both installations read it. The same holds for webclient.
    std::wstring devdata = build + L"sim\\devdata-full\\WUDX4QED.DLL";
    files[count++] = devdata.c_str();
    std::wstring webclient = build + L"sim\\webclient-full\\WUDX4QEO.DLL";
    files[count++] = webclient.c_str();
    // The device is simulated: the stand-ins answer from the scenarios, the
    // demo printer's address naming the answering device.
    SetEnvironmentVariableW(L"ZQSIM_SCENARIOS", (build + L"sim\\scenarios").c_str());

    if (!InstallDemoPrinter(kPrinter, kDriver, (here + L"ZQ8170UI.DLL").c_str(), files, count)) {
        printf("installing the demo printer failed (error %lu)\n", GetLastError());
        return 1;
    }
    // The extra one is the configuration module, which is passed to InstallDemoPrinter separately
    // and isn't in files.
    printf("Installed printer \"ZQ8170 Demo\" with %d driver files\n", count + 1);
    // The second printer is installed before the library is loaded from the
    // driver folder, whose files the installation replaces.
    if (!InstallDemoPrinter(kCopyPrinter, kDriver, (here + L"ZQ8170UI.DLL").c_str(), files, count)) {
        printf("installing the second printer failed (error %lu)\n", GetLastError());
        return 1;
    }
    printf("Installed printer \"ZQ8170 Demo Copy\" with the same driver\n");
    // As an installer does: each new printer gets the factory presets once.
    for (const WCHAR* pszPrinter : {kPrinter, kCopyPrinter})
        if (!InstallFactoryPresets(pszPrinter)) {
            printf("installing the factory presets failed\n");
            return 1;
        }
    printf("Installed the factory presets of both printers\n");

    HANDLE hPrinter = NULL;
    if (!OpenPrinterW((LPWSTR)kPrinter, &hPrinter, NULL)) {
        printf("opening the demo printer failed (error %lu)\n", GetLastError());
        return 1;
    }
    BYTE buf[4096];
    DWORD cb = 0;
    // Starts as failure and becomes 0 only when the start-up summary succeeds. Every later step
    // tests rc == 0 first and sets it back to 1 when it fails or its function isn't found.
    int rc = 1;
    if (GetPrinterDriverW(hPrinter, NULL, 2, buf, sizeof(buf), &cb)) {
        // The strings of DRIVER_INFO_2W lie in buf behind the structure, so buf must not be reused
        // while di->pConfigFile is still needed.
        DRIVER_INFO_2W* di = (DRIVER_INFO_2W*)buf;
        HMODULE hHost = LoadLibraryW(di->pConfigFile);
        PFN_HostPrintStartupSummary report =
            hHost ? (PFN_HostPrintStartupSummary)(void*)GetProcAddress(hHost, "HostPrintStartupSummary") : NULL;
        fflush(stdout);
        if (report && report())
            rc = 0;
        PFN_HostPrintConstraintDemo cstDemo =
            hHost ? (PFN_HostPrintConstraintDemo)(void*)GetProcAddress(hHost, "HostPrintConstraintDemo") : NULL;
        fflush(stdout);
        if (rc == 0 && !(cstDemo && cstDemo()))
            rc = 1;
        PFN_HostPrintDevmodeChanges printChanges =
            hHost ? (PFN_HostPrintDevmodeChanges)(void*)GetProcAddress(hHost, "HostPrintDevmodeChanges") : NULL;
        if (rc == 0 && !(printChanges && PrintMergedDevmode(hPrinter, printChanges)))
            rc = 1;
        if (rc == 0 && !WriteDefaultSettingsText(hPrinter, di->pConfigFile, build))
            rc = 1;
        fflush(stdout);
        PFN_HostPresetDemo presetDemo =
            hHost ? (PFN_HostPresetDemo)(void*)GetProcAddress(hHost, "HostPresetDemo") : NULL;
        fflush(stdout);
        if (rc == 0 && !(presetDemo && presetDemo(kPrinter)))
            rc = 1;
        fflush(stdout);
        std::wstring formKey;
        BOOL bFormAdded = rc == 0 && pszPictures && PrepareWatermarkPage(di->pConfigFile, build, &formKey);
        if (rc == 0 && pszPictures && !WritePictures(hPrinter, hHost, pszPictures))
            rc = 1;
        // Depends on bFormAdded alone, not on rc, so the form is removed even when writing the
        // pictures failed.
        if (bFormAdded)
            RemoveWatermarkPageForm(formKey);
        if (rc == 0 && !MoveSettingsToCopy(hPrinter, di->pConfigFile, build))
            rc = 1;
        PFN_HostPrintDeviceAcquisition acquire =
            hHost ? (PFN_HostPrintDeviceAcquisition)(void*)GetProcAddress(hHost, "HostPrintDeviceAcquisition") : NULL;
        if (rc == 0 && !(acquire && acquire(hPrinter, kPrinter)))
            rc = 1;
        // The Host function pointers above point into this module, so it is released only after
        // the last step that calls one.
        if (hHost)
            FreeLibrary(hHost);
    } else {
        printf("reading the printer's driver failed (error %lu)\n", GetLastError());
    }
    ClosePrinter(hPrinter);
    return rc;
}
