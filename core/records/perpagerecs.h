// Stored layouts of the per-page (inter-sheet) lists: the list header, its tab
// paper and its entries. Per-user storage keeps the entries and the tab paper
// as binary values, so these layouts must not change.
#pragma once
#include <windows.h>
#include <stddef.h>

constexpr DWORD PERPAGEENTRY_SIZE = 574;
constexpr DWORD INTERSHEETLIST_SIZE = 78;
constexpr DWORD TABPAPER_SIZE = 36;
constexpr int INTERSHEET_NAME_LEN = 17;

#pragma pack(push, 1)
struct TABPAPERSIZE {
    LONG cx;
    LONG cy;
};

// The tab paper of a list; lengths in 0.1 mm.
struct TabPaper {
    LONG nPaperSize;
    TABPAPERSIZE sizPaper;
    LONG ofsHorzTab;
    LONG nNumberOfTab;
    LONG nSpaceAbove;
    LONG nSpaceBelow;
    LONG nGap;
    LONG nTextPosition;
};

struct PERPAGEENTRY;

// A named per-page list. The entry array is allocated on its own.
struct INTERSHEETLIST {
    WCHAR szListName[INTERSHEET_NAME_LEN];
    DWORD dwEntryCount;
    PERPAGEENTRY* pEntries;     // dwEntryCount entries, or NULL
    struct TabPaper TabPaper;
};

struct TABTEXT {
    WCHAR szText[193];
    LONG  nTabPos;
    LONG  nOrient;
    LONG  nPositionV;
    LONG  nPositionH;
    WCHAR szFontName[32];
    LONG  nStyle;
    DWORD dwSize;
    LONG  nRealTabPos;
};

// What changes on the pages that one entry names.
struct PERPAGEENTRY {
    WCHAR szPageNumber[33];
    LONG  nPrintType;
    LONG  nPaperSource;
    SHORT nStaple;
    SHORT nHolePunch;
    LONG  fgStapleEnd;
    LONG  fgUseTabPaper;
    TABTEXT TabText;
    LONG  nIndex;
    WORD  nInsertPage;
    BYTE  byReserved570[4];
};
#pragma pack(pop)

static_assert(sizeof(TabPaper) == TABPAPER_SIZE, "TabPaper");
static_assert(offsetof(TabPaper, ofsHorzTab) == 12, "TabPaper.ofsHorzTab");
static_assert(offsetof(TabPaper, nTextPosition) == 32, "TabPaper.nTextPosition");
static_assert(sizeof(void*) == 4, "the stored list header holds a 32-bit pointer");
static_assert(sizeof(INTERSHEETLIST) == INTERSHEETLIST_SIZE, "INTERSHEETLIST");
static_assert(offsetof(INTERSHEETLIST, dwEntryCount) == 34, "INTERSHEETLIST.dwEntryCount");
static_assert(offsetof(INTERSHEETLIST, pEntries) == 38, "INTERSHEETLIST.pEntries");
static_assert(offsetof(INTERSHEETLIST, TabPaper) == 42, "INTERSHEETLIST.TabPaper");
static_assert(sizeof(PERPAGEENTRY) == PERPAGEENTRY_SIZE, "PERPAGEENTRY");
static_assert(offsetof(PERPAGEENTRY, nPrintType) == 66, "PERPAGEENTRY.nPrintType");
static_assert(offsetof(PERPAGEENTRY, nPaperSource) == 70, "PERPAGEENTRY.nPaperSource");
static_assert(offsetof(PERPAGEENTRY, nStaple) == 74, "PERPAGEENTRY.nStaple");
static_assert(offsetof(PERPAGEENTRY, nHolePunch) == 76, "PERPAGEENTRY.nHolePunch");
static_assert(offsetof(PERPAGEENTRY, fgStapleEnd) == 78, "PERPAGEENTRY.fgStapleEnd");
static_assert(offsetof(PERPAGEENTRY, fgUseTabPaper) == 82, "PERPAGEENTRY.fgUseTabPaper");
static_assert(offsetof(PERPAGEENTRY, TabText.szText) == 86, "PERPAGEENTRY.TabText.szText");
static_assert(offsetof(PERPAGEENTRY, TabText.nTabPos) == 472, "PERPAGEENTRY.TabText.nTabPos");
static_assert(offsetof(PERPAGEENTRY, TabText.nOrient) == 476, "PERPAGEENTRY.TabText.nOrient");
static_assert(offsetof(PERPAGEENTRY, TabText.nPositionV) == 480, "PERPAGEENTRY.TabText.nPositionV");
static_assert(offsetof(PERPAGEENTRY, TabText.nPositionH) == 484, "PERPAGEENTRY.TabText.nPositionH");
static_assert(offsetof(PERPAGEENTRY, TabText.szFontName) == 488, "PERPAGEENTRY.TabText.szFontName");
static_assert(offsetof(PERPAGEENTRY, TabText.nStyle) == 552, "PERPAGEENTRY.TabText.nStyle");
static_assert(offsetof(PERPAGEENTRY, TabText.dwSize) == 556, "PERPAGEENTRY.TabText.dwSize");
static_assert(offsetof(PERPAGEENTRY, TabText.nRealTabPos) == 560, "PERPAGEENTRY.TabText.nRealTabPos");
static_assert(offsetof(PERPAGEENTRY, nIndex) == 564, "PERPAGEENTRY.nIndex");
static_assert(offsetof(PERPAGEENTRY, nInsertPage) == 568, "PERPAGEENTRY.nInsertPage");

// The per-page lists a printer keeps per user.
constexpr int INTERSHEET_LISTS = 10;
