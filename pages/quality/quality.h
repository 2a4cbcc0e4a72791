// The quality, colour and watermark pages: what they offer the rest of the
// library.
#pragma once
#include <windows.h>
#include <stddef.h>
#include "core/devmoderecs.h"   // WMINFO, the watermark record

// The colour-profile download tool: its full path (empty when it is not
// registered) and whether its file exists.
void GetDLManagerPath(WCHAR* pszPath, int cchPath);
extern "C" BOOL WINAPI IsInstalledDLManager(void);

// The owner-draw of an item whose data is an option row.
void DrawOwnerComboItem(const DRAWITEMSTRUCT* pItem);
