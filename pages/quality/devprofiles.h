// The colour profiles a device keeps, as its two sources answer them: the
// device-data library's profile list, and the web service's profile
// information, which is converted into a list of the same layout. Both
// lists are one local-memory block: the header, then the arrays.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "lists/profilelists.h"

constexpr DWORD DEVPROFILE_ENTRY_SIZE = 292;
#pragma pack(push, 1)
struct DEVPROFILEENTRY {
    char szProfileName[128];
    char szFileName[128];
    char szLocation[32];     // location key of the model's list
    DWORD dwKind;            // 6 RGB, 10 CMYK; 0 unknown
};
struct DEVPROFILELIST {
    DWORD nRGB;
    DEVPROFILEENTRY* pRGB;
    DWORD nSimulation;
    DEVPROFILEENTRY* pSimulation;
    DWORD nDestination;
    DEVPROFILEENTRY* pDestination;
};
#pragma pack(pop)
static_assert(sizeof(DEVPROFILEENTRY) == DEVPROFILE_ENTRY_SIZE, "DEVPROFILEENTRY");
static_assert(offsetof(DEVPROFILEENTRY, szFileName) == 128, "DEVPROFILEENTRY.szFileName");
static_assert(offsetof(DEVPROFILEENTRY, szLocation) == 256, "DEVPROFILEENTRY.szLocation");
static_assert(offsetof(DEVPROFILEENTRY, dwKind) == 288, "DEVPROFILEENTRY.dwKind");
static_assert(sizeof(DEVPROFILELIST) == 24, "DEVPROFILELIST");

// The web service's profile information: an i16 count (at most 20 are
// taken), then from byte 4 entries of 268 bytes.
constexpr DWORD WEBPROFILE_MAX = 20;
constexpr DWORD WEBPROFILE_ENTRY_SIZE = 268;
constexpr DWORD WEBPROFILE_INFO_SIZE = 4 + WEBPROFILE_MAX * WEBPROFILE_ENTRY_SIZE;
#pragma pack(push, 1)
struct WEBPROFILEENTRY {
    BYTE  byReserved[4];
    char  szState[32];       // "On": the profile is usable
    char  szProfileName[64];
    char  szFileName[64];
    char  szStorage[32];     // "DownloadHdd", "DownloadFlashRom", "DownloadRam"
    char  szClass[32];       // "Scnr", "Mntr", "Prtr"
    char  szColorSpace[32];  // "RGB", "CMYK"
    BYTE  byRest[8];
};
#pragma pack(pop)
static_assert(sizeof(WEBPROFILEENTRY) == WEBPROFILE_ENTRY_SIZE, "WEBPROFILEENTRY");
static_assert(offsetof(WEBPROFILEENTRY, szProfileName) == 36, "WEBPROFILEENTRY.szProfileName");
static_assert(offsetof(WEBPROFILEENTRY, szFileName) == 100, "WEBPROFILEENTRY.szFileName");
static_assert(offsetof(WEBPROFILEENTRY, szStorage) == 164, "WEBPROFILEENTRY.szStorage");
static_assert(offsetof(WEBPROFILEENTRY, szClass) == 196, "WEBPROFILEENTRY.szClass");
static_assert(offsetof(WEBPROFILEENTRY, szColorSpace) == 228, "WEBPROFILEENTRY.szColorSpace");
static_assert(WEBPROFILE_INFO_SIZE == 5364, "WEBPROFILE_INFO_SIZE");

// The web answer (WEBPROFILE_INFO_SIZE bytes) as one LocalAlloc block of a
// DEVPROFILELIST and its arrays; NULL when it cannot be had. The caller
// frees it with LocalFree.
DEVPROFILELIST* ConvertWebProfileInfo(const BYTE* pInfo);

// The entries of one array of a device list that lie inside what the
// device gave: when the list is one local-memory block and the array starts
// inside it, the count is cut at the block's end; else at most nMax.
DWORD CountGivenProfileEntries(const DEVPROFILELIST* pList, const DEVPROFILEENTRY* pEntries, DWORD nCount, DWORD nMax);
