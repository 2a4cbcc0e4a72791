// Until this dialog is built its button opens nothing.
#include "pages/watermark/wodialogs.h"

INT_PTR Popup_HeaderFooterEditDlg(HWND, PAGECTX*) { return 2; }
