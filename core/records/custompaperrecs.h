// Stored layout of a printer's registered custom papers, the printer-data
// value "CustomPaperData" (exactly 682 bytes). Lengths in micrometres.
#pragma once
#include <windows.h>
#include <stddef.h>

constexpr DWORD CUSTOMPAPERDATA_SIZE = 682;
constexpr int CUSTOMPAPER_ROWS = 10;
constexpr int CUSTOMPAPER_NAME_LEN = 20;

#pragma pack(push, 1)
struct CUSTOMPAPERROW {
    WCHAR szName[CUSTOMPAPER_NAME_LEN];
    LONG  nWidth;
    LONG  nLength;
    LONG  nImageLeft;
    LONG  nImageTop;
    LONG  nImageRight;
    LONG  nImageBottom;
    SHORT nPaperId;       // 512 to 522
    SHORT nUnit;          // unit the user entered the size in
};
struct CUSTOMPAPERDATA {
    SHORT PaperCount;     // rows in use, 0 to 10
    CUSTOMPAPERROW Rows[CUSTOMPAPER_ROWS];
};
#pragma pack(pop)
static_assert(sizeof(CUSTOMPAPERROW) == 68, "CUSTOMPAPERROW");
static_assert(offsetof(CUSTOMPAPERROW, nWidth) == 40, "CUSTOMPAPERROW.nWidth");
static_assert(offsetof(CUSTOMPAPERROW, nLength) == 44, "CUSTOMPAPERROW.nLength");
static_assert(offsetof(CUSTOMPAPERROW, nImageLeft) == 48, "CUSTOMPAPERROW.nImageLeft");
static_assert(offsetof(CUSTOMPAPERROW, nPaperId) == 64, "CUSTOMPAPERROW.nPaperId");
static_assert(offsetof(CUSTOMPAPERROW, nUnit) == 66, "CUSTOMPAPERROW.nUnit");
static_assert(sizeof(CUSTOMPAPERDATA) == CUSTOMPAPERDATA_SIZE, "CUSTOMPAPERDATA");
static_assert(offsetof(CUSTOMPAPERDATA, Rows) == 2, "CUSTOMPAPERDATA.Rows");
