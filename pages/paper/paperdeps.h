// What the Paper page and its dialogs call of the page framework: the
// constraint checker, hints, stop icons, tooltips, combo behaviour, the page
// prologue, the dialog launcher, edit rules and the neighbouring services.
#pragma once
#include <windows.h>

#include "core/sheetctx.h"
#include "pages/quality/quality.h"
#include "settings/easyset.h"
#include "framework/editrules.h"
#include "framework/launcher.h"
#include "framework/pageutils.h"
#include "framework/hints.h"
#include "core/cstcheck.h"
#include "core/uiitem.h"

// Dialog launchers: 1 for OK.
INT_PTR Popup_UserPaperDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_UserSettingDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_MediaTypeAutoDlg(HWND hParent, LPARAM lParam);
INT_PTR Popup_CustomPaperDlg(HWND hParent, LPARAM lParam);
// The Layout page's memory of the sides before booklet.
BYTE GetDuplexBeforeBooklet(void);
void SetDuplexBeforeBooklet(BYTE bDuplex);
