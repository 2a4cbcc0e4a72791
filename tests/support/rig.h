// Shared test rig: paths, staged driver folders, fixtures written to files,
// and the library loaded from a staged folder.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

#include "model/qnvwriter.h"

namespace rig {

// A build-tree path (Unix form, from the build) as a Windows path.
std::wstring WinPath(const char* unixPath);
std::wstring BuiltFile(const char* dirMacro, const wchar_t* name);
std::wstring DriverFile(const wchar_t* name);   // <build>/driver/<name>
std::wstring SimFile(const wchar_t* relPath);   // <build>/sim/<relPath>

// Which siblings a staged folder holds.
enum Sibling : unsigned {
    kImages = 1, kTemplates = 2, kModelDesc = 4, kConstraints = 8,
    kDriverVersion = 16, kCmdVersion = 32,
    kDevDataFull = 64, kDevDataHookOnly = 128,
    kFontsFull = 256, kFontsNoData = 512, kFontsInitFail = 1024,
    kImagesIds = 2048,   // the image library whose pictures are solid colours encoding their ids
    kPresets = 4096,     // the factory preset files
    kWebClientFull = 8192, kWebClientShort = 16384,   // the web-service client, whole or lacking a function
    kAllOurs = kImages | kTemplates | kModelDesc | kConstraints | kDriverVersion | kCmdVersion | kPresets,
};

// A driver folder in the temporary directory, removed when the object dies.
// The library itself is always staged.
struct StagedFolder {
    std::wstring dir;   // ends with a backslash
    explicit StagedFolder(unsigned siblings);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;
    std::wstring Path(const wchar_t* name) const { return dir + name; }
    bool Write(const wchar_t* name, const std::vector<uint8_t>& bytes) const;
    bool Remove(const wchar_t* name) const;
};

// The library loaded from a staged folder, unloaded when the object dies.
struct LoadedLibrary {
    HMODULE h = NULL;
    explicit LoadedLibrary(const StagedFolder& folder);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    template <typename F> F Get(const char* name) const { return (F)(void*)GetProcAddress(h, name); }
};

// True when this program's main thread runs on a desktop of its own (the
// focus and the active window are then this program's alone).
bool OnOwnDesktop();

// Processor time this thread has used, in milliseconds. Time limits in tests
// measure this rather than the clock, so a busy machine does not fail them.
DWORD ThreadCpuMs();

std::wstring MakeTempDir(const wchar_t* prefix);
void RemoveTree(const std::wstring& dir);
bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> ReadFileBytes(const std::wstring& path);

// A file built by the writer in a temporary folder, removed with the object.
struct FixtureFile {
    std::wstring dir, path;
    explicit FixtureFile(const std::vector<uint8_t>& bytes, const wchar_t* name = L"FIXTURE.QNV");
    ~FixtureFile();
};

}  // namespace rig
