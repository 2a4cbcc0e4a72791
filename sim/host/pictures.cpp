// Pictures of the property sheet for people: while a picture folder is
// set, a sheet writes each of its pages and every dialog template of the
// template library as a PNG file, then closes itself without a change.
// Windows are drawn with WM_PRINT into a DIB section; the platform's
// imaging component writes the PNG.
#include "sim/host/pictures.h"

#include <commctrl.h>
#include <wincodec.h>

#include "resources/templates/ctlids.h"

static WCHAR s_szPictureDir[MAX_PATH];
static HOSTSHEET* s_pPictureSheet;
static int s_nWritten;

typedef BOOL (WINAPI* PFN_ShowTemplateTexts)(HWND, DWORD);

extern "C" void WINAPI HostSetPictureFolder(const WCHAR* pszDir)
{
    s_szPictureDir[0] = 0;
    if (pszDir)
        lstrcpynW(s_szPictureDir, pszDir, MAX_PATH - 32);
    s_nWritten = 0;
}

extern "C" int WINAPI HostGetPictureCount(void) { return s_nWritten; }

BOOL IsPictureRun(void) { return s_szPictureDir[0] != 0; }

static BOOL WritePng(HBITMAP hbm, const WCHAR* pszPath)
{
    IWICImagingFactory* pFactory = NULL;
    IWICBitmap* pBitmap = NULL;
    IWICStream* pStream = NULL;
    IWICBitmapEncoder* pEncoder = NULL;
    IWICBitmapFrameEncode* pFrame = NULL;
    HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  (void**)&pFactory);
    if (SUCCEEDED(hr))
        hr = pFactory->CreateBitmapFromHBITMAP(hbm, NULL, WICBitmapIgnoreAlpha, &pBitmap);
    if (SUCCEEDED(hr))
        hr = pFactory->CreateStream(&pStream);
    if (SUCCEEDED(hr))
        hr = pStream->InitializeFromFilename(pszPath, GENERIC_WRITE);
    if (SUCCEEDED(hr))
        hr = pFactory->CreateEncoder(GUID_ContainerFormatPng, NULL, &pEncoder);
    if (SUCCEEDED(hr))
        hr = pEncoder->Initialize(pStream, WICBitmapEncoderNoCache);
    if (SUCCEEDED(hr))
        hr = pEncoder->CreateNewFrame(&pFrame, NULL);
    if (SUCCEEDED(hr))
        hr = pFrame->Initialize(NULL);
    if (SUCCEEDED(hr))
        hr = pFrame->WriteSource(pBitmap, NULL);
    if (SUCCEEDED(hr))
        hr = pFrame->Commit();
    if (SUCCEEDED(hr))
        hr = pEncoder->Commit();
    if (pFrame) pFrame->Release();
    if (pEncoder) pEncoder->Release();
    if (pStream) pStream->Release();
    if (pBitmap) pBitmap->Release();
    if (pFactory) pFactory->Release();
    return SUCCEEDED(hr);
}

// Draws a window and, below it, its visible children, each clipped to its
// own rectangle: WM_PRINT of one window at a time, children in paint order.
static void PrintWindowTree(HWND hwnd, HDC hdc, int x, int y, POINT client, BOOL bFrame)
{
    int nSaved = SaveDC(hdc);
    SetViewportOrgEx(hdc, x, y, NULL);
    // Controls that leave WM_PRINTCLIENT alone paint into a DC given with
    // WM_PAINT.
    wchar_t cls[32] = L"";
    GetClassNameW(hwnd, cls, 32);
    if (lstrcmpiW(cls, L"Button") == 0 || lstrcmpiW(cls, L"Static") == 0 || lstrcmpiW(cls, L"Edit") == 0)
        SendMessageW(hwnd, WM_PAINT, (WPARAM)hdc, 0);
    else
        SendMessageW(hwnd, WM_PRINT, (WPARAM)hdc, PRF_ERASEBKGND | PRF_CLIENT | (bFrame ? PRF_NONCLIENT : 0));
    RestoreDC(hdc, nSaved);
    HWND hFirst = GetWindow(hwnd, GW_CHILD);
    for (HWND c = hFirst ? GetWindow(hFirst, GW_HWNDLAST) : NULL; c; c = GetWindow(c, GW_HWNDPREV)) {
        if (!(GetWindowLongW(c, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT rc;
        GetWindowRect(c, &rc);
        MapWindowPoints(NULL, hwnd, (POINT*)&rc, 2);
        int cx = x + client.x + rc.left, cy = y + client.y + rc.top;
        POINT inner = {0, 0};
        RECT rcWin;
        GetWindowRect(c, &rcWin);
        ClientToScreen(c, &inner);
        inner.x -= rcWin.left;
        inner.y -= rcWin.top;
        nSaved = SaveDC(hdc);
        IntersectClipRect(hdc, cx, cy, cx + (rc.right - rc.left), cy + (rc.bottom - rc.top));
        PrintWindowTree(c, hdc, cx, cy, inner, TRUE);
        RestoreDC(hdc, nSaved);
    }
}

// A window, its frame with it when asked, as a PNG file of the folder.
static void WriteWindowPicture(HWND hwnd, BOOL bFrame, const WCHAR* pszName)
{
    RECT rc;
    if (bFrame)
        GetWindowRect(hwnd, &rc);
    else
        GetClientRect(hwnd, &rc);
    int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
    if (cx <= 0 || cy <= 0)
        return;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HDC hdcScreen = GetDC(NULL);
    HDC hdc = CreateCompatibleDC(hdcScreen);
    HBITMAP hbm = CreateDIBSection(hdcScreen, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    ReleaseDC(NULL, hdcScreen);
    if (hdc && hbm) {
        HGDIOBJ hOld = SelectObject(hdc, hbm);
        RECT fill = {0, 0, cx, cy};
        FillRect(hdc, &fill, GetSysColorBrush(COLOR_BTNFACE));
        POINT client = {0, 0};
        if (bFrame) {
            ClientToScreen(hwnd, &client);
            client.x -= rc.left;
            client.y -= rc.top;
        }
        // The window's own surface when the display driver keeps one, else
        // each window printed in turn.
        RedrawWindow(hwnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
        HDC hdcWin = bFrame ? GetWindowDC(hwnd) : GetDC(hwnd);
        BitBlt(hdc, 0, 0, cx, cy, hdcWin, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, hdcWin);
        (void)client;
        SelectObject(hdc, hOld);
        WCHAR szPath[MAX_PATH];
        wsprintfW(szPath, L"%s\\%s", s_szPictureDir, pszName);
        if (WritePng(hbm, szPath))
            s_nWritten++;
    }
    if (hbm)
        DeleteObject(hbm);
    if (hdc)
        DeleteDC(hdc);
}

static PFN_ShowTemplateTexts GetShowTexts(HOSTSHEET* pSheet)
{
    return (PFN_ShowTemplateTexts)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_ShowTemplateTexts");
}

// A page or dialog template shown with its display strings, its owner-drawn
// lists at the height the pages give them.
static INT_PTR CALLBACK TemplatePictureProc(HWND hDlg, UINT uMsg, WPARAM, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        DWORD dwId = (DWORD)lParam;
        if (s_pPictureSheet) {
            if (PFN_ShowTemplateTexts pfn = GetShowTexts(s_pPictureSheet))
                pfn(hDlg, dwId);
        }
        return TRUE;
    }
    if (uMsg == WM_MEASUREITEM && ((MEASUREITEMSTRUCT*)lParam)->CtlType == ODT_COMBOBOX) {
        ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 32;
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK PicturePageProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        const PROPSHEETPAGEW* pPage = (const PROPSHEETPAGEW*)lParam;
        return TemplatePictureProc(hDlg, uMsg, wParam, (LPARAM)FindHostSheetPageTemplate(s_pPictureSheet, pPage));
    }
    return TemplatePictureProc(hDlg, uMsg, wParam, lParam);
}

static BOOL CALLBACK CollectTemplate(HMODULE, LPCWSTR, LPWSTR pszName, LONG_PTR lParam)
{
    std::vector<WORD>* pIds = (std::vector<WORD>*)lParam;
    if (IS_INTRESOURCE(pszName))
        pIds->push_back(LOWORD((ULONG_PTR)pszName));
    return TRUE;
}

static BOOL IsPageTemplate(HMODULE hTemplates, WORD wId)
{
    HRSRC hRes = FindResourceW(hTemplates, MAKEINTRESOURCEW(wId), RT_DIALOG);
    const BYTE* p = hRes ? (const BYTE*)LockResource(LoadResource(hTemplates, hRes)) : NULL;
    if (!p || SizeofResource(hTemplates, hRes) < 16)
        return TRUE;
    DWORD dwStyle = ((const WORD*)p)[1] == 0xFFFF ? *(const DWORD*)(p + 12) : *(const DWORD*)p;
    return (dwStyle & WS_CHILD) != 0;
}

// Runs once the sheet is up: every page, then every dialog template, then
// the sheet closes with Cancel.
static void CALLBACK PictureTimerProc(HWND, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(NULL, idTimer);
    HOSTSHEET* pSheet = s_pPictureSheet;
    HWND hSheet = FindThreadSheet();
    if (!pSheet || !hSheet)
        return;
    // On the screen's surface only what lies on the screen is drawn.
    SetWindowPos(hSheet, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    int nPages = 0;
    GetHostSheetPages(pSheet, &nPages);
    for (int i = 0; i < nPages; i++) {
        SendMessageW(hSheet, PSM_SETCURSEL, i, 0);
        HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, i, 0);
        if (!hPage)
            continue;
        UpdateWindow(hPage);
        WCHAR szName[32];
        wsprintfW(szName, L"page-%u.png", (UINT)GetHostSheetPageTemplate(pSheet, i));
        WriteWindowPicture(hPage, FALSE, szName);
    }
    WriteWindowPicture(hSheet, FALSE, L"sheet.png");
    HMODULE hTemplates = GetHostSheetTemplates(pSheet);
    std::vector<WORD> ids;
    EnumResourceNamesW(hTemplates, RT_DIALOG, CollectTemplate, (LONG_PTR)&ids);
    for (WORD wId : ids) {
        if (IsPageTemplate(hTemplates, wId))
            continue;
        HRSRC hRes = FindResourceW(hTemplates, MAKEINTRESOURCEW(wId), RT_DIALOG);
        const DLGTEMPLATE* pTmpl = (const DLGTEMPLATE*)LockResource(LoadResource(hTemplates, hRes));
        HWND hDlg = CreateDialogIndirectParamW(hTemplates, pTmpl, hSheet, TemplatePictureProc, wId);
        if (!hDlg)
            continue;
        SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        WCHAR szName[32];
        wsprintfW(szName, L"dialog-%u.png", (UINT)wId);
        WriteWindowPicture(hDlg, FALSE, szName);
        DestroyWindow(hDlg);
    }
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
}

// The property sheet of this thread: the window with a tab control that
// answers PSM_GETTABCONTROL.
static BOOL CALLBACK FindSheetWindow(HWND hwnd, LPARAM lParam)
{
    if (SendMessageW(hwnd, PSM_GETTABCONTROL, 0, 0)) {
        *(HWND*)lParam = hwnd;
        return FALSE;
    }
    return TRUE;
}

HWND FindThreadSheet(void)
{
    HWND h = NULL;
    EnumThreadWindows(GetCurrentThreadId(), FindSheetWindow, (LPARAM)&h);
    return h;
}

void StartPictureRun(HOSTSHEET* pSheet)
{
    CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    s_pPictureSheet = pSheet;
    SetTimer(NULL, 0, 200, PictureTimerProc);
}

void EndPictureRun(HOSTSHEET* pSheet)
{
    if (s_pPictureSheet == pSheet)
        s_pPictureSheet = NULL;
}
