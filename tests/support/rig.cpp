/*
 * Gives test programs a private desktop, then builds and removes the temporary folders and files
 * they work on. Build paths arrive in Unix form and pass through WinPath before any Windows call
 * uses them. MakeTempDir returns names that end with a backslash, and the folder and fixture
 * objects rely on that when they append a file name directly. Their destructors hand the same
 * string to RemoveTree.
 */
#include "tests/support/rig.h"

#include <cstdio>
#include <initializer_list>

namespace rig {

// Each test program runs on a desktop of its own. The foreground window,
// activation and keyboard focus belong to a desktop, so programs that run at
// once in one Wine prefix would take them from each other: a page that set
// the focus would find it gone, a dialog be deactivated while shown.
// The main thread switches before it owns any window or hook.
static bool UseOwnDesktop() {
    // The process id keeps the names of programs that run at once apart.
    wchar_t name[64];
    swprintf(name, 64, L"zqtest%lu", GetCurrentProcessId());
    HDESK h = CreateDesktopW(name, NULL, NULL, 0, GENERIC_ALL, NULL);
    return h && SetThreadDesktop(h);
}
// Being a file-level static, this runs ahead of main. SetThreadDesktop fails for a thread that
// already has windows or hooks, so a later call could leave the program on the shared desktop.
static const bool s_ownDesktop = UseOwnDesktop();

bool OnOwnDesktop() { return s_ownDesktop; }

// Expects an absolute path: "/home/a" becomes "Z:\home\a", as Wine maps drive Z: to the Unix root.
// Bytes are widened one by one, so UTF-8 sequences are not decoded.
std::wstring WinPath(const char* unixPath) {
    std::wstring out = L"Z:";
    for (const char* p = unixPath; *p; ++p) out += (*p == '/') ? L'\\' : (wchar_t)(unsigned char)*p;
    return out;
}

std::wstring BuiltFile(const char* dir, const wchar_t* name) {
    return WinPath(dir) + L"\\" + name;
}

std::wstring DriverFile(const wchar_t* name) { return BuiltFile(DRIVER_DIR, name); }
std::wstring SimFile(const wchar_t* rel) { return BuiltFile(SIM_DIR, rel); }

DWORD ThreadCpuMs() {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user)) return 0;
    ULONGLONG k = ((ULONGLONG)kernel.dwHighDateTime << 32) | kernel.dwLowDateTime;
    ULONGLONG u = ((ULONGLONG)user.dwHighDateTime << 32) | user.dwLowDateTime;
    // FILETIME counts units of 100 ns, 10000 to the millisecond: 150000 kernel and 50000 user
    // units give 20 ms.
    return (DWORD)((k + u) / 10000);
}

// A name that is already taken leads to another try with the next counter value; any other error
// returns an empty string, which RemoveTree ignores.
std::wstring MakeTempDir(const wchar_t* prefix) {
    static LONG counter;
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    for (;;) {
        wchar_t name[MAX_PATH];
        swprintf(name, MAX_PATH, L"%ls%ls%lu_%ld\\", tmp, prefix, GetCurrentProcessId(),
                 InterlockedIncrement(&counter));
        if (CreateDirectoryW(name, NULL)) return name;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return L"";
    }
}

void RemoveTree(const std::wstring& dir) {
    // Without this test an empty name would make the pattern "*" and the contents of the current
    // directory would be deleted.
    if (dir.empty()) return;
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            std::wstring n = fd.cFileName;
            if (n == L"." || n == L"..") continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(dir + n + L"\\");
            else {
                // A read-only file cannot be deleted, so its attributes are reset first.
                SetFileAttributesW((dir + n).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW((dir + n).c_str());
            }
        } while (FindNextFileW(h, &fd));
        FindClose(h);
    }
    // Only an empty directory can be removed, so this follows the loop and the closing of the
    // search handle.
    RemoveDirectoryW(dir.c_str());
}

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    // Empty input skips the write and leaves done at 0, which equals the size and counts as
    // success.
    BOOL ok = bytes.empty() || WriteFile(h, bytes.data(), (DWORD)bytes.size(), &done, NULL);
    CloseHandle(h);
    return ok && done == bytes.size();
}

std::vector<uint8_t> ReadFileBytes(const std::wstring& path) {
    std::vector<uint8_t> out;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (h == INVALID_HANDLE_VALUE) return out;
    DWORD size = GetFileSize(h, NULL), got = 0;
    out.resize(size);
    // A failed read is cut to no bytes, so callers get the same empty result as for an absent or
    // empty file.
    if (size && !ReadFile(h, out.data(), size, &got, NULL)) got = 0;
    out.resize(got);
    CloseHandle(h);
    return out;
}

StagedFolder::StagedFolder(unsigned siblings) {
    dir = MakeTempDir(L"zqstage");
    struct { unsigned bit; const wchar_t* name; } ours[] = {
        {kImages, L"WUDX4QER.DLL"}, {kTemplates, L"WUDX4QES.DLL"}, {kModelDesc, L"WUDX4QED.QNV"},
        {kConstraints, L"WUDX4QEC.QNV"}, {kDriverVersion, L"WUDX4QE_.QNV"}, {kCmdVersion, L"WUDX4QEM.QNV"},
    };
    CopyFileW(DriverFile(L"WUDX4QEU.DLL").c_str(), Path(L"WUDX4QEU.DLL").c_str(), FALSE);
    for (auto& o : ours)
        if (siblings & o.bit) CopyFileW(DriverFile(o.name).c_str(), Path(o.name).c_str(), FALSE);
    if (siblings & kPresets)
        for (const wchar_t* name : {L"ZQEASY01.JQZ", L"ZQEASY02.JQZ", L"ZQEASY03.JQZ", L"ZQEASY04.JQZ", L"ZQEASY05.JQZ"})
            CopyFileW(DriverFile(name).c_str(), Path(name).c_str(), FALSE);
    // Comes after the ordinary image library and overwrites it when both bits are set, since the
    // copy is allowed to replace files.
    if (siblings & kImagesIds)
        CopyFileW(BuiltFile(TESTIMAGES_DIR, L"WUDX4QER.DLL").c_str(), Path(L"WUDX4QER.DLL").c_str(), FALSE);
    // The full variant wins when both bits are given; the web client below follows the same rule.
    if (siblings & kDevDataFull)
        CopyFileW(SimFile(L"devdata-full\\WUDX4QED.DLL").c_str(), Path(L"WUDX4QED.DLL").c_str(), FALSE);
    else if (siblings & kDevDataHookOnly)
        CopyFileW(SimFile(L"devdata-hookonly\\WUDX4QED.DLL").c_str(), Path(L"WUDX4QED.DLL").c_str(), FALSE);
    if (siblings & kWebClientFull)
        CopyFileW(SimFile(L"webclient-full\\WUDX4QEO.DLL").c_str(), Path(L"WUDX4QEO.DLL").c_str(), FALSE);
    else if (siblings & kWebClientShort)
        CopyFileW(SimFile(L"webclient-short\\WUDX4QEO.DLL").c_str(), Path(L"WUDX4QEO.DLL").c_str(), FALSE);
    const wchar_t* fonts = (siblings & kFontsFull) ? L"fonts-full\\WUDX4QEF.DLL"
                         : (siblings & kFontsNoData) ? L"fonts-nodata\\WUDX4QEF.DLL"
                         : (siblings & kFontsInitFail) ? L"fonts-initfail\\WUDX4QEF.DLL" : NULL;
    if (fonts)
        CopyFileW(SimFile(fonts).c_str(), Path(L"WUDX4QEF.DLL").c_str(), FALSE);
}

StagedFolder::~StagedFolder() { RemoveTree(dir); }

bool StagedFolder::Write(const wchar_t* name, const std::vector<uint8_t>& bytes) const {
    return WriteFileBytes(Path(name), bytes);
}

bool StagedFolder::Remove(const wchar_t* name) const { return DeleteFileW(Path(name).c_str()) != 0; }

// Let the folder outlive this object, as Windows refuses to delete a DLL that is still loaded.
LoadedLibrary::LoadedLibrary(const StagedFolder& folder) {
    h = LoadLibraryW(folder.Path(L"WUDX4QEU.DLL").c_str());
}

LoadedLibrary::~LoadedLibrary() {
    if (h) FreeLibrary(h);
}

FixtureFile::FixtureFile(const std::vector<uint8_t>& bytes, const wchar_t* name) {
    dir = MakeTempDir(L"zqfix");
    path = dir + name;
    WriteFileBytes(path, bytes);
}

FixtureFile::~FixtureFile() { RemoveTree(dir); }

}  // namespace rig
