// The Paper page and its dialogs: what the folder offers the rest of the
// library, and the value rules the page and dialogs share.
#pragma once
#include <windows.h>

#include "core/model/capsblock.h"
#include "core/records/custompaperrecs.h"
#include "core/records/devmoderecs.h"
#include "core/model/modeldesc.h"
#include "pages/common/custompaper.h"

// Texts of the page and the user settings dialog.
// The copies range text of the page: the text of the table's caption-less
// "CopiesRange" row used as a format with the two limits, or "[%d...%d]"
// when the row's text is empty; FALSE (and an empty text) without a row.
BOOL FormatCopiesRangeText(const DISPSTRREC* pTable, int nMin, int nMax, WCHAR* pszOut, int cchOut);

// Media type dialog: the settings row the dialog starts on, counted without
// the automatic tray, and the tray it reaches; -1 when the model has no
// tray besides the automatic one. The walk never passes the list's trays.
int FindMediaStartRow(const INTRAYROW* pList, SHORT nPageTray, SHORT nAutoTray, SHORT* pnTrayReached);

// The Paper page's dialogs: 1 for OK.
INT_PTR Popup_UserPaperDlg(HWND hParent, LPARAM lParam);
// The custom size dialog's text-clip report; 1 when the diagnostic ran.
int ClipTestUserPaperDlg(HWND hDlg, HANDLE hPrinter);
INT_PTR Popup_UserSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeAutoDlg(HWND hParent, LPARAM lParam);
