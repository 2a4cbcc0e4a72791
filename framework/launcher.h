// The dialog launcher: every modal dialog of the library comes from a
// template of WUDX4QES.DLL through MyDialogBox, which adapts the template to
// the platform and records the dialog's template id for the dialog.
#pragma once
#include <windows.h>

extern "C" INT_PTR WINAPI MyDialogBox(HINSTANCE hModule, HWND hParent, WORD wTemplateId, DLGPROC pfnProc,
                                      LPARAM lParam);
extern "C" int WINAPI FaxCoverSheet_PopupDialog(void);
extern "C" int WINAPI Popup_FaxSendToDlg(DWORD dwArg);

// The template copied with the system's GUI font as its dialog font: the
// bytes needed (twice the resource size), 0 when the template is missing or
// damaged. With a buffer of at least that size the copy is made into it.
DWORD LoadDlgTemplateGuiFont(HINSTANCE hModule, WORD wTemplateId, void* pBuffer, DWORD cbBuffer);

// Where a template's parts lie: offsets from its start. FALSE when the
// template is not whole within cb bytes (header, font part and every item).
struct DLGTMPLLAYOUT {
    BOOL  bExtended;      // DLGTEMPLATEEX
    DWORD dwStyle;
    BOOL  bHasFont;
    DWORD cbFont;         // offset of the point-size word
    DWORD cbFace;         // offset of the face name
    DWORD cbFaceEnd;      // just after the face name's terminator
    DWORD cbItems;        // first item (4-byte aligned)
    DWORD cbEnd;          // just after the last item
};
BOOL MeasureDlgTemplate(const BYTE* pTemplate, DWORD cb, DLGTMPLLAYOUT* pLayout);

// Launchers: the template library, a template and a procedure. One launcher
// per dialog, added with the dialog.
INT_PTR LaunchLibraryDialog(HWND hParent, WORD wTemplateId, DLGPROC pfnProc, LPARAM lParam);
