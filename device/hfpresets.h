// The device's header/footer presets: read from its permanent settings into
// one process-wide table that the header/footer dialog, the watermark page
// and the preview pane share, and the preset list's rows named after them.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/core.h"
#include "core/sheet/sheetctx.h"
#include "device/devconnect.h"

#pragma pack(push, 1)
// One preset as the dialogs show it.
struct HFEDEVSETTING {
    BYTE  bInUse;
    BYTE  byReserved;
    WCHAR szName[32];
    WORD  wDateFormat;          // date format code 0 to 4
    WORD  wTimeFormat;          // 0 no time, 1 or 2
    WCHAR szHeaderText[128];
    BYTE  bHeaderUserName;
    BYTE  bHeaderDateTime;
    BYTE  bHeaderSerialNum;
    BYTE  bHeaderJobNum;
    WCHAR szFooterText[128];
    BYTE  bFooterUserName;
    BYTE  bFooterDateTime;
    BYTE  bFooterSerialNum;
    BYTE  bFooterJobNum;
};
#pragma pack(pop)
static_assert(sizeof(HFEDEVSETTING) == 590, "HFEDEVSETTING");
static_assert(offsetof(HFEDEVSETTING, szName) == 2, "HFEDEVSETTING.szName");
static_assert(offsetof(HFEDEVSETTING, wDateFormat) == 66, "HFEDEVSETTING.wDateFormat");
static_assert(offsetof(HFEDEVSETTING, szHeaderText) == 70, "HFEDEVSETTING.szHeaderText");
static_assert(offsetof(HFEDEVSETTING, bHeaderUserName) == 326, "HFEDEVSETTING.bHeaderUserName");
static_assert(offsetof(HFEDEVSETTING, szFooterText) == 330, "HFEDEVSETTING.szFooterText");
static_assert(offsetof(HFEDEVSETTING, bFooterUserName) == 586, "HFEDEVSETTING.bFooterUserName");

constexpr int HFE_PRESETS = 20;

// Shared by every sheet of the process; replaced by each reading.
extern HFEDEVSETTING g_HFEDevSettings[HFE_PRESETS];
extern BYTE g_HFDevReadOK;      // 1 when the last reading succeeded
extern BYTE g_HFDevNoPreset;    // 1 when that reading found no preset

// Connects to the sheet's device, reads its presets and disconnects: 1 when
// they were read, else 0 (a failed connection tells the user itself).
BOOL GetDevHeaderFooterList(HWND hWnd, const PAGECTX* pCtx);
// Reads the presets over an open connection: 1 or 0. Either way the preset
// list first gets its description-file texts back, so no name of another
// device stays in it.
BOOL ReadDevHeaderFooterPresets(CRVXSESSION* pSession);
// Sets both flags, as a caller whose own device reading failed does.
void SetDevHeaderFooterState(BOOL bReadOK, BOOL bNoPreset);
