// Pictures of the host's document sheet for people (tools/demo --pictures).
#pragma once
#include <windows.h>
#include <prsht.h>
#include <vector>

#include "sim/host/sheets.h"

BOOL IsPictureRun(void);
// The page procedure of a page whose procedure the library lacks: its
// template with its display strings.
INT_PTR CALLBACK PicturePageProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void StartPictureRun(HOSTSHEET* pSheet);
// The same for a printer sheet: its pages and the sheet alone.
void StartPrinterPictureRun(HOSTSHEET* pSheet);
void EndPictureRun(HOSTSHEET* pSheet);
HWND FindThreadSheet(void);
