// Inside the Cover page: what its procedure and its control handlers share.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"
#include "core/sheet/sheetctx.h"

constexpr DWORD COVER_PAGE_ID = 112;

// One setting of the page: its control, and the devmode field it edits
// (1-byte on/off or mode fields, 2-byte signed tray fields).
struct COVERSETTING {
    int nCtlId;
    WORD wFieldOfs;
    BYTE bWidth;          // 1 or 2
    BYTE bCheck;          // a check box, else a combo of option rows
    int nModeCombo;       // a check box's mode combo, repainted after a change; 0 none
};
// In the order the Default button restores them.
extern const COVERSETTING g_CoverSettings[12];
const COVERSETTING* FindCoverSetting(int nCtlId);

LONG GetCoverField(const OEMDEV* pDev, const COVERSETTING* pSet);
void SetCoverField(OEMDEV* pDev, const COVERSETTING* pSet, LONG nValue);
// The control shows the field: a check box its state, a combo the first
// item whose row has the field's value (none when no row has it).
// Shows the devmode's value; a combo value the list does not offer is
// corrected to its first row.
void ShowCoverSetting(HWND hDlg, OEMDEV* pDev, const COVERSETTING* pSet);

// The page's tooltip window, kept per page window.
void UpdateCoverPageEnables(HWND hDlg, PAGECTX* pCtx);
// The sheet is told of a change and the preset is no longer the one chosen.
void MarkCoverChanged(HWND hDlg, PAGECTX* pCtx);

// Control handlers: 1 when the command was the page's.
LRESULT OnCoverSettingChange(HWND hDlg, PAGECTX* pCtx, int nCtlId);
LRESULT OnCoverDefaults(HWND hDlg, PAGECTX* pCtx);
