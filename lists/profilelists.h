// Printer-resident colour profiles: the record and the three per-user lists
// of profiles kept on the printer (RGB source, simulation, destination).
#pragma once
#include <windows.h>
#include <stddef.h>

constexpr DWORD PRNRESPROFILE_SIZE = 172;
constexpr int PRNRESPROFILE_NAME_LEN = 41;
// An in-memory list is one zero-filled block of this many records.
constexpr DWORD PRNRESPROFILE_LIST_MAX = 12;

#pragma pack(push, 1)
// Same layout as the profile fields of the private devmode.
struct PRNRESPROFILE {
    WCHAR szProfileName[PRNRESPROFILE_NAME_LEN];
    WCHAR szDownloadName[PRNRESPROFILE_NAME_LEN];   // file name on the printer
    DWORD dwSrcType;                                // location id of the Prof_Location list
    DWORD dwProfKind;                               // 6 RGB, 10 CMYK; not in settings files
};
#pragma pack(pop)
static_assert(sizeof(PRNRESPROFILE) == PRNRESPROFILE_SIZE, "PRNRESPROFILE");
static_assert(offsetof(PRNRESPROFILE, szDownloadName) == 82, "PRNRESPROFILE.szDownloadName");
static_assert(offsetof(PRNRESPROFILE, dwSrcType) == 164, "PRNRESPROFILE.dwSrcType");
static_assert(offsetof(PRNRESPROFILE, dwProfKind) == 168, "PRNRESPROFILE.dwProfKind");

// Readers: *ppList receives a LocalAlloc block of PRNRESPROFILE_LIST_MAX
// zeroed records (NULL when it cannot be had; the caller frees it), filled
// from the user's registry; *pnCount the number of records, at most 12.
void ReadRGBSourceProfList(HANDLE hPrinter, PRNRESPROFILE** ppList, DWORD* pnCount);
void ReadSimulationProfList(HANDLE hPrinter, PRNRESPROFILE** ppList, DWORD* pnCount);
void ReadDestinationProfList(HANDLE hPrinter, PRNRESPROFILE** ppList, DWORD* pnCount);
// Writers: the count and the first nCount records (at most 12).
void WriteRGBSourceProfList(HANDLE hPrinter, const PRNRESPROFILE* pList, DWORD nCount);
void WriteSimulationProfList(HANDLE hPrinter, const PRNRESPROFILE* pList, DWORD nCount);
void WriteDestinationProfList(HANDLE hPrinter, const PRNRESPROFILE* pList, DWORD nCount);
