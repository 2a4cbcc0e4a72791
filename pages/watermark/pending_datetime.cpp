// Until this dialog is built its button opens nothing.
#include "pages/watermark/wodialogs.h"

INT_PTR Popup_DateTimePageEditDlg(HWND, PAGECTX*) { return 2; }
INT_PTR Popup_DateTimeFormatDlg(HWND, PAGECTX*) { return 2; }
