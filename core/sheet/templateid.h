// The template id of a page or dialog: what the hint lists, stop icons,
// help and the constraint checker know a window by. Windows made from
// templates by a property sheet or a dialog function carry no id of their
// own (GWL_ID is 0), so the id is recorded where the window is created.
#pragma once
#include <windows.h>

// Records the template id of a dialog (the launcher does this before the
// dialog's procedure initialises; pages may do it too). 0 removes it.
// FALSE when the window is not valid or the property cannot be set.
BOOL SetDlgTemplateId(HWND hDlg, DWORD dwTemplateId);

// The recorded id; else, for a property page, the template id of the page
// context in DWLP_USER (its PROPSHEETPAGEW names the template by id);
// else 0.
DWORD GetDlgTemplateId(HWND hDlg);

// Removes the recorded id; run when the dialog is destroyed.
void RemoveDlgTemplateId(HWND hDlg);
