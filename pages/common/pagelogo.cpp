// The device-data library's logo on a page.
#include "pages/common/pagedeps.h"

#include "core/core.h"

BOOL DrawPageLogo(HWND hwnd, DWORD dwKind)
{
    PAINTSTRUCT ps;
    // Painting begins and ends even without a logo routine, because an update region left
    // unvalidated would keep WM_PAINT coming.
    HDC hdc = BeginPaint(hwnd, &ps);
    if (DDProcs().DrawLogoImage) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        DDProcs().DrawLogoImage(hdc, hwnd, &rc, dwKind);
    }
    EndPaint(hwnd, &ps);
    return TRUE;
}
