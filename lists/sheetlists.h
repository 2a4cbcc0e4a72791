// The preset context lists of a property sheet: the working copies of the
// lists a preset carries (overlay forms, watermarks and their order, the
// per-page lists, the printer-resident profiles), kept in the sheet's
// PAGEDATA so the pages, the presets and the summary see the same lists.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/records/perpagerecs.h"
#include "core/sheet/sheetctx.h"
#include "lists/wmarklists.h"
#include "lists/profilelists.h"

// Rows the sheet keeps of each watermark list.
constexpr DWORD SHEET_PUBLIC_WMARKS = 30;
constexpr DWORD SHEET_PRIVATE_WMARKS = 20;
constexpr DWORD SHEET_WMARK_ORDER = 50;

// Laid out in PAGEDATA's preset block. A list that could not be read or
// allocated stays NULL (count 0) and is neither saved nor replaced.
struct PRESETCTXLISTS {
    WMINFO* pPublicWMarks;        // SHEET_PUBLIC_WMARKS rows
    DWORD nPublicWMarks;
    WMINFO* pPrivateWMarks;       // SHEET_PRIVATE_WMARKS rows
    DWORD nPrivateWMarks;
    WMORDER* pWMarkOrder;         // SHEET_WMARK_ORDER rows
    DWORD nWMarkOrder;
    INTERSHEETLIST* pInterSheet[INTERSHEET_LISTS];
    PRNRESPROFILE* pRGBSourceProfs;
    DWORD nRGBSourceProfs;
    PRNRESPROFILE* pSimulationProfs;
    DWORD nSimulationProfs;
    PRNRESPROFILE* pDestinationProfs;
    DWORD nDestinationProfs;
    DWORD bAuthLoaded;            // the user's authentication record is in the devmode
};
static_assert(sizeof(PRESETCTXLISTS) <= sizeof(((PAGEDATA*)0)->byPresetData), "fits the preset block");

// The sheet's lists, NULL without page data.
PRESETCTXLISTS* GetCtxPresetLists(const PAGECTX* pCtx);

