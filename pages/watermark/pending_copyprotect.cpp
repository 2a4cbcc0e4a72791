// Until this dialog is built its button opens nothing.
#include "pages/watermark/wodialogs.h"

INT_PTR Popup_CopyProtectEditDlg(HWND, PAGECTX*) { return 2; }
INT_PTR Popup_CopyProtectEdit_T3Dlg(HWND, PAGECTX*) { return 2; }
