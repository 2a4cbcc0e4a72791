// Display strings on a dialog: the texts of a page's or dialog's display
// table put into its controls.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "core/core.h"
#include "core/sheet/sheetctx.h"

// Display strings on a dialog; each returns 1.
extern "C" int WINAPI ReplaceDlgDispString(HWND hDlg, const DISPSTRREC* pTable);
extern "C" int WINAPI ReplaceDlgDispStringCmnItem(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId,
                                                  PAGECTX* pCtx);
int ReplaceCmnDispString(HWND hDlg, const DISPSTRREC* pTable, DWORD dwPageId);

