// Pictures of the property sheet for people: while a picture folder is
// set, a sheet writes each of its pages, each dialog its pages open from a
// button (opened by the button, captured, cancelled) and every other
// dialog template of the template library as a PNG file, then closes
// itself without a change.
// Windows are drawn with WM_PRINT into a DIB section; the platform's
// imaging component writes the PNG.
#include "sim/host/pictures.h"

#include <commctrl.h>
#include <winspool.h>
#include <wincodec.h>

#include <algorithm>

#include "resources/templates/ctlids.h"
#include "sim/host/previewcases.h"

// The dialogs pages open from their buttons: the page's template, the
// button, the template of the dialog it opens, and what the sheet's
// devmode needs for the button to be enabled (put back afterwards). A
// dialog's row comes with the dialog.
struct BUTTONDIALOG {
    WORD wPage;
    WORD wButton;
    WORD wDialog;
    void (*setup)(OEMDEV& d);
    void (*show)(HWND hDlg);   // what a user does in the dialog before the picture, or NULL
    void (*prepare)(HWND hPage);   // what a user does on the page before the button, or NULL
};
// A setting changed and changed back: the preset panel shows "Untitled" and
// offers saving.
static void ToggleCollate(HWND hPage)
{
    SendDlgItemMessageW(hPage, IDC_COLLATE, BM_CLICK, 0, 0);
    SendDlgItemMessageW(hPage, IDC_COLLATE, BM_CLICK, 0, 0);
}
// The edit dialog with its settings summary shown.
static void ShowPresetSummary(HWND hDlg)
{
    SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_EASY_SHOWSETTING, BN_CLICKED), 0);
}
static void NupOn(OEMDEV& d) { d.bNup = 1; }
static void BookletOn(OEMDEV& d) { d.nDuplex = 3; }
static void BindingMarginOn(OEMDEV& d) { d.bBinding = 1; }
static void ImageShiftOn(OEMDEV& d) { d.bImgShift = 1; }
static void PerfectBindingOn(OEMDEV& d) { d.bPerfectBinding = 1; }
static void TabImageShiftOn(OEMDEV& d) { d.bTABImageShift = 1; }
static void ICMOn(OEMDEV& d) { d.nColorMatch = 7; }
static void InitSwitchesOn(OEMDEV& d)
{
    d.bUserAuthentication = 1;
    d.bAccountTracking = 1;
    d.bEmailNotify = 1;
}
// The Initialize page's account-track button is hidden on this model: shown
// for the time of the picture, so its dialog opens as the button opens it.
static void ShowAccountTrackButton(HWND hPage) { ShowWindow(GetDlgItem(hPage, IDC_IN_ACCOUNTTRACK_BUTTON), SW_SHOW); }
static void HideAccountTrackButton(HWND hDlg)
{
    ShowWindow(GetDlgItem(GetWindow(hDlg, GW_OWNER), IDC_IN_ACCOUNTTRACK_BUTTON), SW_HIDE);
}
static const BUTTONDIALOG s_ButtonDialogs[] = {
    {IDD_PAPER, IDC_MEDIA_AUTO_BUTTON, IDD_MEDIATYPEAUTO, NULL},
    {IDD_PAPER, IDC_MEDIA_TRAY_BUTTON, IDD_MEDIATYPE, NULL},
    {IDD_PAPER, IDC_USERSETTING_BUTTON, IDD_USERSETTING, NULL},
    {IDD_PAPER, IDC_AUTH_BUTTON, IDD_AUTHSETTING, NULL},
    {IDD_LAYOUT, IDC_NUP_DETAILS, IDD_SETNUPSTYLE, NupOn},
    {IDD_LAYOUT, IDC_BOOKLET_DETAILS, IDD_SETBOOKLETSTYLE, BookletOn},
    {IDD_LAYOUT, IDC_BINDSHIFT_BUTTON, IDD_SETBINDSHIFT, BindingMarginOn},
    {IDD_LAYOUT, IDC_IMAGESHIFT_BUTTON, IDD_SETIMGSHIFTPRN, ImageShiftOn},
    {IDD_LAYOUT, IDC_PRINTPOSITION_BUTTON, IDD_PRINTPOSITION, NULL},
    {IDD_FINISHING, IDC_PERFECTBIND_BUTTON, IDD_PERFECTBINDING, PerfectBindingOn},
    {IDD_FINISHING, IDC_TABSHIFT_BUTTON, IDD_TABIMAGESHIFT, TabImageShiftOn},
    {IDD_PAPER, IDC_PRESET_EDIT, IDD_EDITEASYSET, NULL, ShowPresetSummary},
    {IDD_PAPER, IDC_PRESET_SAVE, IDD_SAVEEASYSET, NULL, NULL, ToggleCollate},
    {IDD_QUALITY, IDC_COLOR_DETAIL, IDD_ICM, ICMOn},
    {IDD_QUALITY, IDC_COLORADJUST_BUTTON, IDD_COLORADJUST_T1, NULL},
    {IDD_QUALITY, IDC_FONTSETTING_BUTTON, IDD_FONTSETTING, NULL},
    {IDD_OTHER, IDC_VERSIONINFO_BUTTON, IDD_VERSIONINFO, NULL},
    {IDD_INITIALIZE, IDC_IN_USERAUTH_BUTTON, IDD_USERAUTHSETTING, InitSwitchesOn},
    {IDD_INITIALIZE, IDC_IN_EMAIL_BUTTON, IDD_EMAILSETTING, InitSwitchesOn},
    {IDD_INITIALIZE, IDC_IN_ACCOUNTTRACK_BUTTON, IDD_ACCOUNTTRACKSETTING, InitSwitchesOn, HideAccountTrackButton,
     ShowAccountTrackButton},
};
// The printer sheet's pages open these; the document sheet's run leaves
// their templates to the printer sheet's.
static const BUTTONDIALOG s_PrnButtonDialogs[] = {
    {IDD_DEVICEOPTION, IDC_DO_CONSUMABLES, IDD_CONSUMABLES, NULL},
    {IDD_DEVICEOPTION, IDC_DO_ACQSETTING, IDD_ACQUISITIONSETTING, NULL},
};

static WCHAR s_szPictureDir[MAX_PATH];
static HOSTSHEET* s_pPictureSheet;
static int s_nWritten;
static int s_nFromButtons;   // of those, dialogs opened by their page's button

typedef BOOL (WINAPI* PFN_ShowTemplateTexts)(HWND, DWORD);

extern "C" void WINAPI HostSetPictureFolder(const WCHAR* pszDir)
{
    s_szPictureDir[0] = 0;
    if (pszDir)
        lstrcpynW(s_szPictureDir, pszDir, MAX_PATH - 32);
    s_nWritten = 0;
    s_nFromButtons = 0;
}

extern "C" int WINAPI HostGetPictureCount(int* pnFromButtons)
{
    if (pnFromButtons)
        *pnFromButtons = s_nFromButtons;
    return s_nWritten;
}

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

// Whether a dialog holds every control of a template: the dialog a button
// opened is the one the row expects, not a message box or another dialog.
static BOOL DialogHasTemplateControls(HWND hDlg, HMODULE hTemplates, WORD wId)
{
    HRSRC hRes = FindResourceW(hTemplates, MAKEINTRESOURCEW(wId), RT_DIALOG);
    const BYTE* p = hRes ? (const BYTE*)LockResource(LoadResource(hTemplates, hRes)) : NULL;
    DWORD cb = hRes ? SizeofResource(hTemplates, hRes) : 0;
    if (!p || cb < 26 || ((const WORD*)p)[0] != 1 || ((const WORD*)p)[1] != 0xFFFF)
        return FALSE;
    WORD nItems = *(const WORD*)(p + 16);
    DWORD dwStyle = *(const DWORD*)(p + 12);
    DWORD off = 26;
    auto skip = [&](void) {
        if (off + 2 <= cb && *(const WORD*)(p + off) == 0xFFFF) {
            off += 4;
            return;
        }
        while (off + 2 <= cb && *(const WORD*)(p + off))
            off += 2;
        off += 2;
    };
    skip();   // menu
    skip();   // class
    skip();   // title
    if (dwStyle & DS_SETFONT) {
        off += 6;
        skip();
    }
    for (WORD i = 0; i < nItems; i++) {
        off = (off + 3) & ~3u;
        if (off + 24 > cb)
            return FALSE;
        int id = (int)*(const DWORD*)(p + off + 20);
        off += 24;
        skip();   // class
        skip();   // title
        if (off + 2 > cb)
            return FALSE;
        off += 2 + *(const WORD*)(p + off);
        if (id != -1 && id != 0xFFFF && id != 0 && !GetDlgItem(hDlg, id))
            return FALSE;
    }
    return TRUE;
}

// The row whose dialog the hook waits for, and whether it was captured.
static const BUTTONDIALOG* s_pButtonRow;
static BOOL s_bButtonCaptured;
static HHOOK s_hDialogHook;
constexpr UINT_PTR CAPTURE_TIMER = 0x5043;

// Runs inside the dialog's own message loop once it is up: the picture if
// it is the expected dialog, then Cancel either way (No or OK for a
// message box without a Cancel button, which ignores IDCANCEL).
static void CALLBACK CaptureDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    const BUTTONDIALOG* pRow = s_pButtonRow;
    if (pRow && s_pPictureSheet && !s_bButtonCaptured &&
        DialogHasTemplateControls(hDlg, GetHostSheetTemplates(s_pPictureSheet), pRow->wDialog)) {
        if (pRow->show)
            pRow->show(hDlg);
        SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        UpdateWindow(hDlg);
        WCHAR szName[32];
        wsprintfW(szName, L"dialog-%u.png", (UINT)pRow->wDialog);
        WriteWindowPicture(hDlg, FALSE, szName);
        s_bButtonCaptured = TRUE;
    }
    int nClose = IDCANCEL;
    if (!GetDlgItem(hDlg, IDCANCEL) && GetDlgItem(hDlg, IDNO))
        nClose = IDNO;
    else if (!GetDlgItem(hDlg, IDCANCEL) && GetDlgItem(hDlg, IDOK))
        nClose = IDOK;
    PostMessageW(hDlg, WM_COMMAND, nClose, 0);
}

// The capture a dialog gets once it is active.
static TIMERPROC s_pfnCaptureTimer;

static LRESULT CALLBACK DialogOpenHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_ACTIVATE) {
        HWND h = (HWND)wParam;
        WCHAR cls[16] = L"";
        GetClassNameW(h, cls, 16);
        if (lstrcmpW(cls, L"#32770") == 0 && !SendMessageW(h, PSM_GETTABCONTROL, 0, 0) &&
            !(GetWindowLongW(h, GWL_STYLE) & WS_CHILD))
            SetTimer(h, CAPTURE_TIMER, 400, s_pfnCaptureTimer);
    }
    return CallNextHookEx(s_hDialogHook, nCode, wParam, lParam);
}

// The page shows the sheet's devmode again, as when it is shown anew.
static void ReactivatePage(HWND hSheet, HWND hPage)
{
    NMHDR hdr = {hSheet, 0, (UINT)PSN_SETACTIVE};
    SendMessageW(hPage, WM_NOTIFY, 0, (LPARAM)&hdr);
}

// Opens each row's dialog with its page's button, as a user does; TRUE
// when the dialog was captured.
static BOOL CaptureButtonDialog(HOSTSHEET* pSheet, HWND hSheet, const BUTTONDIALOG* pRow)
{
    int nPages = 0;
    GetHostSheetPages(pSheet, &nPages);
    for (int i = 0; i < nPages; i++) {
        if (GetHostSheetPageTemplate(pSheet, i) != pRow->wPage)
            continue;
        SendMessageW(hSheet, PSM_SETCURSEL, i, 0);
        HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, i, 0);
        HWND hButton = hPage ? GetDlgItem(hPage, pRow->wButton) : NULL;
        OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
        if (!hButton || !pDev)
            return FALSE;
        OEMDEV saved = *pDev;
        s_bButtonCaptured = FALSE;
        if (pRow->setup) {
            pRow->setup(*pDev);
            ReactivatePage(hSheet, hPage);
        }
        if (pRow->prepare)
            pRow->prepare(hPage);
        if (IsWindowEnabled(hButton) && IsWindowVisible(hButton)) {
            s_pButtonRow = pRow;
            s_pfnCaptureTimer = CaptureDialogTimer;
            s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
            SendMessageW(hButton, BM_CLICK, 0, 0);
            if (s_hDialogHook)
                UnhookWindowsHookEx(s_hDialogHook);
            s_hDialogHook = NULL;
            s_pButtonRow = NULL;
        }
        if (pRow->setup) {
            *pDev = saved;
            ReactivatePage(hSheet, hPage);
        }
        return s_bButtonCaptured;
    }
    return FALSE;
}

// The colour-setting dialog as the Quality page's detail button opens it
// (over the first page, with its context): every tab with all objects
// alike and with photos on their own, the samples at non-zero settings;
// then the profile management dialog.
typedef INT_PTR(WINAPI* PFN_OpenColorSettingDlg)(HWND, BOOL);
static const WCHAR* s_pszColorSheet = L"";   // "full-" on the full UI sheet

static void SetColorSamples(HWND hDlg, const WCHAR* pszBright, const WCHAR* pszContrast, const WCHAR* pszSat)
{
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetDlgItem(h, IDC_CM_BRIGHT_EDIT)) {
            SetDlgItemTextW(h, IDC_CM_BRIGHT_EDIT, pszBright);
            SetDlgItemTextW(h, IDC_CM_CONTRAST_EDIT, pszContrast);
            SetDlgItemTextW(h, IDC_CM_SAT_EDIT, pszSat);
        }
}

static void CALLBACK CaptureColorDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    HWND hTab = GetDlgItem(hDlg, IDC_CS_TAB);
    WCHAR szName[48];
    if (hTab) {
        static const WCHAR* const kMode[2] = {L"all", L"each"};
        for (int m = 0; m < 2; m++) {
            SendDlgItemMessageW(hDlg, m ? IDC_CS_EACHOBJECT : IDC_CS_ALLOBJECT, BM_CLICK, 0, 0);
            if (m) {
                SendDlgItemMessageW(hDlg, IDC_CS_OBJECTLIST, LB_SETCURSEL, 1, 0);
                SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDC_CS_OBJECTLIST, LBN_SELCHANGE),
                             (LPARAM)GetDlgItem(hDlg, IDC_CS_OBJECTLIST));
            }
            SetColorSamples(hDlg, m ? L"-6" : L"6", m ? L"-5" : L"7", m ? L"8" : L"-8");
            int n = (int)SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0);
            for (int t = 0; t < n; t++) {
                SendMessageW(hTab, TCM_SETCURSEL, t, 0);
                NMHDR nm = {hTab, IDC_CS_TAB, (UINT)TCN_SELCHANGE};
                SendMessageW(hDlg, WM_NOTIFY, IDC_CS_TAB, (LPARAM)&nm);
                RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                wsprintfW(szName, L"dialog-colorsetting-%s%s-tab%d.png", s_pszColorSheet, kMode[m], t);
                WriteWindowPicture(hDlg, FALSE, szName);
            }
        }
    } else {
        // A profile typed in by hand, as the user registers one.
        SendDlgItemMessageW(hDlg, IDC_MP_NEW, BM_CLICK, 0, 0);
        SetFocus(GetDlgItem(hDlg, IDC_MP_FILE_EDIT));
        SetDlgItemTextW(hDlg, IDC_MP_FILE_EDIT, L"PROOF.ICC");
        SetFocus(GetDlgItem(hDlg, IDC_MP_NAME_EDIT));
        SetDlgItemTextW(hDlg, IDC_MP_NAME_EDIT, L"Proof paper");
        RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (!s_pszColorSheet[0])
            WriteWindowPicture(hDlg, FALSE, L"dialog-126.png");
    }
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

static void CaptureColorDialogsOn(HOSTSHEET* pSheet, HWND hSheet)
{
    PFN_OpenColorSettingDlg pfnOpen =
        (PFN_OpenColorSettingDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenColorSettingDlg");
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    if (!pfnOpen || !pDev || !hPage)
        return;
    OEMDEV saved = *pDev;
    for (BOOL bProfiles : {FALSE, TRUE}) {
        s_pfnCaptureTimer = CaptureColorDialogTimer;
        s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
        pfnOpen(hPage, bProfiles);
        if (s_hDialogHook)
            UnhookWindowsHookEx(s_hDialogHook);
        s_hDialogHook = NULL;
    }
    *pDev = saved;
}

// The header/footer dialog with the presets of the demo printer's device,
// and the numbering dialog, over the first page as the watermark page's
// detail buttons open them.
typedef INT_PTR(WINAPI* PFN_OpenHeaderFooterDlg)(HWND, DWORD);
static WORD s_wHFDialog;

static void CALLBACK CaptureHFDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WCHAR szName[32];
    wsprintfW(szName, L"dialog-%u.png", (UINT)s_wHFDialog);
    WriteWindowPicture(hDlg, FALSE, szName);
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

static void CaptureHeaderFooterDialogs(HOSTSHEET* pSheet, HWND hSheet, std::vector<WORD>* pCaptured)
{
    PFN_OpenHeaderFooterDlg pfnOpen =
        (PFN_OpenHeaderFooterDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenHeaderFooterDlg");
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    if (!pfnOpen || !pDev || !hPage)
        return;
    // The device the demo printer's options name, typed in as a user does
    // for a printer whose port gives no address.
    PAGECTX* pCtx = (PAGECTX*)GetWindowLongPtrW(hPage, DWLP_USER);
    HOSTUIBLOCK* pUI = pCtx ? (HOSTUIBLOCK*)pCtx->lParam : NULL;
    DEVOPTION* pOption = pUI && pUI->byLayout && pUI->byKind == SHEETKIND_DOCUMENT ? &pUI->DevOption : NULL;
    DEVOPTION savedOption = {};
    if (pOption) {
        savedOption = *pOption;
        pOption->CustomAcquisition = 2;
        lstrcpynW(pOption->IPAddress, L"answering.test", ARRAYSIZE(pOption->IPAddress));
    }
    OEMDEV saved = *pDev;
    // The first preset with its header only in red from 00000120, and the
    // numbering on the first page in red from 120.
    pDev->nHFE_DevSetting = 1;
    pDev->bHFE_PrintHeader = 1;
    pDev->bHFE_PrintFooter = 0;
    pDev->dwHFE_StartNumber = 120;
    pDev->bHFE_Digit = 0;
    pDev->nHFE_TextColor = 2;
    pDev->nNumberingMode = 1;
    pDev->nNumberingColor = 1;
    pDev->nNumberingStartNum = 120;
    for (WORD wId : {(WORD)IDD_HEADERFOOTEREDIT, (WORD)IDD_NUMBERINGEDIT}) {
        s_wHFDialog = wId;
        s_pfnCaptureTimer = CaptureHFDialogTimer;
        s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
        if (pfnOpen(hPage, wId) >= 0)
            pCaptured->push_back(wId);
        if (s_hDialogHook)
            UnhookWindowsHookEx(s_hDialogHook);
        s_hDialogHook = NULL;
    }
    *pDev = saved;
    if (pOption)
        *pOption = savedOption;
}

// While it lives, the printer's port answers with the address of a device
// as a network port's monitor does, so the profile management dialog shows
// the profiles the answering device keeps.
struct PortAddress {
    WCHAR szKey[400] = {0};
    PortAddress(const WCHAR* pszPrinter, const WCHAR* pszAddress)
    {
        HANDLE hPrinter = NULL;
        if (!pszPrinter || !OpenPrinterW((LPWSTR)pszPrinter, &hPrinter, NULL))
            return;
        DWORD cb = 0;
        GetPrinterW(hPrinter, 2, NULL, 0, &cb);
        std::vector<BYTE> info(cb ? cb : 1);
        const PRINTER_INFO_2W* pInfo = (const PRINTER_INFO_2W*)info.data();
        HKEY h;
        if (cb && GetPrinterW(hPrinter, 2, info.data(), cb, &cb) && pInfo->pPortName &&
            lstrlenW(pInfo->pPortName) < 300) {
            wsprintfW(szKey, L"System\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports\\%s",
                      pInfo->pPortName);
            if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, szKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &h, NULL) == ERROR_SUCCESS) {
                RegSetValueExW(h, L"IPAddress", 0, REG_SZ, (const BYTE*)pszAddress,
                               (DWORD)(lstrlenW(pszAddress) + 1) * sizeof(WCHAR));
                RegCloseKey(h);
            } else {
                szKey[0] = 0;
            }
        }
        ClosePrinter(hPrinter);
    }
    ~PortAddress()
    {
        if (szKey[0])
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, szKey);
    }
};

// The demo's sheet, then a full UI sheet of the same printer, where the
// matching pane shows its corrections and samples.
static void CaptureColorDialogs(HOSTSHEET* pSheet, HWND hSheet)
{
    PortAddress port(GetHostSheetPrinterName(pSheet), L"answering.test");
    s_pszColorSheet = L"";
    CaptureColorDialogsOn(pSheet, hSheet);
    HOSTSHEET* pFull = CreateHostSheet(SHEET_LAYOUT_FULLUI, NULL, GetHostSheetPrinterName(pSheet), NULL, FALSE);
    int nPages = 0;
    const PROPSHEETPAGEW* pPages = pFull ? GetHostSheetPages(pFull, &nPages) : NULL;
    std::vector<HPROPSHEETPAGE> handles;
    for (int i = 0; pPages && i < nPages; i++)
        handles.push_back(CreatePropertySheetPageW(&pPages[i]));
    if (!handles.empty()) {
        PROPSHEETHEADERW hdr = {};
        hdr.dwSize = sizeof(hdr);
        hdr.dwFlags = PSH_MODELESS | PSH_NOAPPLYNOW;
        hdr.pszCaption = L"ZQ8170";
        hdr.nPages = (UINT)handles.size();
        hdr.phpage = handles.data();
        HWND hFull = (HWND)PropertySheetW(&hdr);
        if (hFull) {
            s_pszColorSheet = L"full-";
            CaptureColorDialogsOn(pFull, hFull);
            s_pszColorSheet = L"";
            DestroyWindow(hFull);
        }
    }
    if (pFull)
        DestroyHostSheet(pFull);
}

// The copy-protect dialogs opened over the first page with its context, as
// the watermark page's buttons open them, with the demo printer's device
// answering: the tabbed dialog of the model's type and of the first type
// (each tab), the pattern-and-string dialog, the two colour dialogs and
// the start number dialog.
typedef INT_PTR(WINAPI* PFN_OpenCopyProtectDlg)(HWND, DWORD, DWORD);
static const WCHAR* s_pszCopyProtectName = L"";

static void CALLBACK CaptureCopyProtectTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    HWND hTab = GetDlgItem(hDlg, IDC_CPE_TAB);
    int n = hTab ? (int)SendMessageW(hTab, TCM_GETITEMCOUNT, 0, 0) : 1;
    for (int t = 0; t < n; t++) {
        WCHAR szName[64];
        if (hTab) {
            NMHDR nm = {hTab, IDC_CPE_TAB, (UINT)TCN_SELCHANGING};
            SendMessageW(hDlg, WM_NOTIFY, IDC_CPE_TAB, (LPARAM)&nm);
            SendMessageW(hTab, TCM_SETCURSEL, t, 0);
            nm.code = (UINT)TCN_SELCHANGE;
            SendMessageW(hDlg, WM_NOTIFY, IDC_CPE_TAB, (LPARAM)&nm);
            wsprintfW(szName, L"%s-tab%d.png", s_pszCopyProtectName, t);
        } else {
            wsprintfW(szName, L"%s.png", s_pszCopyProtectName);
        }
        RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        WriteWindowPicture(hDlg, FALSE, szName);
    }
    // The stamp list dropped down: the device's stamps behind their asterisks.
    for (HWND h = GetWindow(hDlg, GW_CHILD); h && hTab; h = GetWindow(h, GW_HWNDNEXT)) {
        HWND hCombo = GetDlgItem(h, IDC_CPE_STAMP_LIST);
        COMBOBOXINFO cbi = {sizeof(cbi)};
        if (!hCombo || !GetComboBoxInfo(hCombo, &cbi) || !cbi.hwndList)
            continue;
        SendMessageW(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
        UpdateWindow(cbi.hwndList);
        WCHAR szName[64];
        wsprintfW(szName, L"%s-stamps.png", s_pszCopyProtectName);
        WriteWindowPicture(cbi.hwndList, FALSE, szName);
        SendMessageW(hCombo, CB_SHOWDROPDOWN, FALSE, 0);
    }
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

static void CaptureCopyProtectDialogs(HOSTSHEET* pSheet, HWND hSheet)
{
    PFN_OpenCopyProtectDlg pfnOpen =
        (PFN_OpenCopyProtectDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenCopyProtectDlg");
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    if (!pfnOpen || !pDev || !hPage)
        return;
    static const struct { DWORD dwId, dwType; const WCHAR* pszName; } kDialogs[] = {
        {IDD_COPYPROTECTEDIT, 0, L"dialog-2124"}, {IDD_COPYPROTECTEDIT, 1, L"dialog-2124-type1"},
        {IDD_COPYPROTECTEDIT_T3, 0, L"dialog-198"}, {IDD_CPE_CP_COLOR, 0, L"dialog-2090"},
        {IDD_CPE_SS_COLOR, 0, L"dialog-2103"},     {IDD_DISTNUMEDIT, 0, L"dialog-183"},
    };
    OEMDEV saved = *pDev;
    for (const auto& d : kDialogs) {
        s_pszCopyProtectName = d.pszName;
        s_pfnCaptureTimer = CaptureCopyProtectTimer;
        s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
        pfnOpen(hPage, d.dwId, d.dwType);
        if (s_hDialogHook)
            UnhookWindowsHookEx(s_hDialogHook);
        s_hDialogHook = NULL;
    }
    *pDev = saved;
}

// The date/time and page-number stamp dialog in both forms and the format
// dialog of its date and time, over the first page with its context and a
// stamp of each kind set; the sheet's devmode is put back afterwards.
typedef INT_PTR(WINAPI* PFN_OpenDateTimeDlg)(HWND, DWORD);
static const WCHAR* s_pszDateTimePicture;

static void CALLBACK CaptureDateTimeDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    // On the screen's surface only what lies on the screen is drawn.
    SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    if (s_pszDateTimePicture)
        WriteWindowPicture(hDlg, FALSE, s_pszDateTimePicture);
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

static void CaptureDateTimeDialogs(HOSTSHEET* pSheet, HWND hSheet)
{
    PFN_OpenDateTimeDlg pfnOpen =
        (PFN_OpenDateTimeDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenDateTimeDlg");
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    if (!pfnOpen || !pDev || !hPage)
        return;
    OEMDEV saved = *pDev;
    pDev->DateTimePageNo.bDateTime = 1;
    pDev->DateTimePageNo.nDT_Color = 2;
    pDev->DateTimePageNo.nDT_Position = 9;
    pDev->DateTimePageNo.bPageNo = 1;
    pDev->DateTimePageNo.nPN_StartPage = 2;
    pDev->DateTimePageNo.nPN_StartNum = 5;
    pDev->DPE_DateTime.wDateFormat = 0;
    pDev->DPE_DateTime.bTimeFormat = 1;
    pDev->DPE_DateTime.wTimeFormat = 2;
    static const struct { DWORD dwWhich; const WCHAR* pszName; } kDialogs[] = {
        {0, L"dialog-2055.png"}, {1, L"dialog-191.png"}, {2, L"dialog-2083.png"},
    };
    for (const auto& d : kDialogs) {
        s_pszDateTimePicture = d.pszName;
        s_pfnCaptureTimer = CaptureDateTimeDialogTimer;
        s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
        pfnOpen(hPage, d.dwWhich);
        if (s_hDialogHook)
            UnhookWindowsHookEx(s_hDialogHook);
        s_hDialogHook = NULL;
    }
    s_pszDateTimePicture = NULL;
    *pDev = saved;
}

// The overlay dialogs over the first page, each with a form registered: the
// information dialog of form files (a form file written for the picture)
// and of device forms, and both forms of the form management dialog.
typedef INT_PTR(WINAPI* PFN_OpenOverlayDlg)(HWND, DWORD, const WCHAR*);
static const WORD kOverlayDialogs[] = {119, 195, 127, 194};
static DWORD s_dwOverlayDialog;

static void CALLBACK CaptureOverlayDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    if (s_dwOverlayDialog >= 2) {
        // The registered device form selected, as a user looks at it.
        LVITEMW it = {};
        it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        it.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageW(hDlg, IDC_MO_REG_LIST, LVM_SETITEMSTATE, 0, (LPARAM)&it);
    }
    RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WCHAR szName[32];
    wsprintfW(szName, L"dialog-%u.png", (UINT)kOverlayDialogs[s_dwOverlayDialog]);
    WriteWindowPicture(hDlg, FALSE, szName);
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

// A form file of A4 portrait colour at 600 dpi named "Letterhead".
static BOOL WriteDemoFormFile(const WCHAR* pszPath)
{
    BYTE b[224] = {0};
    memcpy(b, "TFO1", 4);
    b[4] = 2;
    lstrcpyA((char*)b + 16, "Letterhead");
    *(DWORD*)(b + 80) = 2100;
    *(DWORD*)(b + 84) = 2970;
    *(SHORT*)(b + 88) = 2;
    *(SHORT*)(b + 90) = 1;
    *(WORD*)(b + 92) = 600;
    HANDLE h = CreateFileW(pszPath, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    DWORD cb = 0;
    BOOL bOk = h != INVALID_HANDLE_VALUE && WriteFile(h, b, sizeof(b), &cb, NULL) && cb == sizeof(b);
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    return bOk;
}

static void CaptureOverlayDialogs(HOSTSHEET* pSheet, HWND hSheet)
{
    PFN_OpenOverlayDlg pfnOpen =
        (PFN_OpenOverlayDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenOverlayDlg");
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    WCHAR szFile[MAX_PATH] = {0};
    DWORD n = GetTempPathW(MAX_PATH - 16, szFile);
    if (!pfnOpen || !hPage || n == 0 || n >= MAX_PATH - 16)
        return;
    lstrcatW(szFile, L"LETTER01.TFO");
    BOOL bFile = WriteDemoFormFile(szFile);
    for (DWORD w = 0; w < ARRAYSIZE(kOverlayDialogs); w++) {
        if (w == 0 && !bFile)
            continue;
        s_dwOverlayDialog = w;
        s_pfnCaptureTimer = CaptureOverlayDialogTimer;
        s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
        pfnOpen(hPage, w, szFile);
        if (s_hDialogHook)
            UnhookWindowsHookEx(s_hDialogHook);
        s_hDialogHook = NULL;
    }
    DeleteFileW(szFile);
}

// The watermark edit dialog over the first page, with its context, as the
// watermark page's edit button opens it; a sheet without watermarks gets
// one typed in, so the list shows one.
typedef INT_PTR(WINAPI* PFN_OpenWatermarkDlg)(HWND);

static void CALLBACK CaptureWatermarkDialogTimer(HWND hDlg, UINT, UINT_PTR idTimer, DWORD)
{
    KillTimer(hDlg, idTimer);
    if (SendDlgItemMessageW(hDlg, IDC_WMD_LIST, LB_GETCOUNT, 0, 0) <= 0) {
        SendDlgItemMessageW(hDlg, IDC_WMD_ADD, BM_CLICK, 0, 0);
        SetDlgItemTextW(hDlg, IDC_WMD_TITLE_EDIT, L"SAMPLE");
        SetDlgItemTextW(hDlg, IDC_WMD_TEXT_EDIT, L"Sample");
    }
    SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    WriteWindowPicture(hDlg, FALSE, L"dialog-111.png");
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}

static BOOL CaptureWatermarkDialog(HOSTSHEET* pSheet, HWND hSheet)
{
    PFN_OpenWatermarkDlg pfnOpen =
        (PFN_OpenWatermarkDlg)(void*)GetProcAddress(GetHostSheetLibrary(pSheet), "Diag_OpenWatermarkDlg");
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    if (!pfnOpen || !pDev || !hPage)
        return FALSE;
    OEMDEV saved = *pDev;
    s_pfnCaptureTimer = CaptureWatermarkDialogTimer;
    s_hDialogHook = SetWindowsHookExW(WH_CBT, DialogOpenHook, NULL, GetCurrentThreadId());
    INT_PTR r = pfnOpen(hPage);
    if (s_hDialogHook)
        UnhookWindowsHookEx(s_hDialogHook);
    s_hDialogHook = NULL;
    *pDev = saved;
    return r == IDCANCEL;
}

// The preview box of the first page that has one, for each devmode of the
// demo set; the sheet's devmode is put back afterwards.
static void CapturePreviewBoxes(HOSTSHEET* pSheet, HWND hSheet)
{
    OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
    int nPages = 0;
    GetHostSheetPages(pSheet, &nPages);
    HWND hPreview = NULL;
    for (int i = 0; i < nPages && pDev && !hPreview; i++) {
        SendMessageW(hSheet, PSM_SETCURSEL, i, 0);
        HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, i, 0);
        hPreview = hPage ? GetDlgItem(hPage, IDC_PREVIEW) : NULL;
    }
    if (!hPreview)
        return;
    OEMDEV saved = *pDev;
    for (const PREVIEWCASE& c : g_PreviewCases) {
        *pDev = saved;
        c.setup(*pDev);
        RedrawWindow(hPreview, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        WCHAR szName[64];
        wsprintfW(szName, L"preview-%S.png", c.name);
        WriteWindowPicture(hPreview, FALSE, szName);
    }
    *pDev = saved;
    RedrawWindow(hPreview, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// The first page's preset list dropped down, with its icons.
static void CapturePresetList(HWND hSheet)
{
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, 0, 0);
    HWND hCombo = hPage ? GetDlgItem(hPage, IDC_PRESET_COMBO) : NULL;
    COMBOBOXINFO cbi = {sizeof(cbi)};
    if (!hCombo || !GetComboBoxInfo(hCombo, &cbi) || !cbi.hwndList)
        return;
    SendMessageW(hCombo, CB_SHOWDROPDOWN, TRUE, 0);
    UpdateWindow(cbi.hwndList);
    WriteWindowPicture(cbi.hwndList, FALSE, L"preset-list.png");
    SendMessageW(hCombo, CB_SHOWDROPDOWN, FALSE, 0);
}
static BOOL s_bPrinterPictures;   // the run's sheet is the printer sheet

// Runs once the sheet is up: every page, the preview box of each devmode
// of the demo set, the dialogs the pages' buttons open, then every other
// dialog template, then the sheet closes with Cancel.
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
        // The watermark page with a watermark, the demo's form and the date.
        OEMDEV* pDev = GetHostSheetOEMDev(pSheet);
        OEMDEV saved;
        BOOL bStamps = !s_bPrinterPictures && pDev && GetHostSheetPageTemplate(pSheet, i) == IDD_WOPAGE;
        if (bStamps) {
            saved = *pDev;
            pDev->bWmk = 1;
            pDev->wWmkListPos = 0;
            pDev->bOverlay = 1;
            pDev->nFormListPos = 0;
            pDev->DateTimePageNo.bDateTime = 1;
        }
        SendMessageW(hSheet, PSM_SETCURSEL, i, 0);
        HWND hPage = (HWND)SendMessageW(hSheet, PSM_INDEXTOHWND, i, 0);
        if (hPage) {
            UpdateWindow(hPage);
            WCHAR szName[32];
            wsprintfW(szName, L"page-%u.png", (UINT)GetHostSheetPageTemplate(pSheet, i));
            WriteWindowPicture(hPage, FALSE, szName);
        }
        if (bStamps)
            *pDev = saved;
    }
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    if (s_bPrinterPictures) {
        // The printer sheet: its pages, the whole sheet and the dialogs its
        // pages open.
        WriteWindowPicture(hSheet, FALSE, L"printer-sheet.png");
        for (const BUTTONDIALOG& row : s_PrnButtonDialogs)
            if (CaptureButtonDialog(pSheet, hSheet, &row))
                s_nFromButtons++;
        SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
        PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
        return;
    }
    CapturePreviewBoxes(pSheet, hSheet);
    SendMessageW(hSheet, PSM_SETCURSEL, 0, 0);
    CapturePresetList(hSheet);
    WriteWindowPicture(hSheet, FALSE, L"sheet.png");
    std::vector<WORD> captured;
    for (const BUTTONDIALOG& row : s_PrnButtonDialogs)
        captured.push_back(row.wDialog);
    for (const BUTTONDIALOG& row : s_ButtonDialogs)
        if (CaptureButtonDialog(pSheet, hSheet, &row)) {
            captured.push_back(row.wDialog);
            s_nFromButtons++;
        }
    CaptureColorDialogs(pSheet, hSheet);
    CaptureCopyProtectDialogs(pSheet, hSheet);
    for (WORD w : {IDD_COPYPROTECTEDIT, IDD_CPE_TEXTPANE, IDD_CPE_PATTERNPANE, IDD_CPE_PATTERNPANE_T2,
                   IDD_COPYPROTECTEDIT_T3, IDD_CPE_CP_COLOR, IDD_CPE_SS_COLOR, IDD_DISTNUMEDIT})
        captured.push_back(w);
    CaptureDateTimeDialogs(pSheet, hSheet);
    for (WORD w : {IDD_DATETIMEPAGE, IDD_DATETIMEPAGE_SHORT, IDD_DATETIMEFMT})
        captured.push_back(w);
    CaptureOverlayDialogs(pSheet, hSheet);
    for (WORD w : kOverlayDialogs)
        captured.push_back(w);
    CaptureHeaderFooterDialogs(pSheet, hSheet, &captured);
    if (std::find(captured.begin(), captured.end(), (WORD)IDD_WATERMARK) == captured.end() &&
        CaptureWatermarkDialog(pSheet, hSheet))
        captured.push_back(IDD_WATERMARK);
    for (WORD w : {IDD_COLORSETTING, IDD_COLORSETTING_PLUGIN, IDD_COLORSETTING_T1, IDD_COLORSETTING_T1_PLUGIN,
                   IDD_COLORSETTING_T3_PLUGIN, IDD_COLORSETTING_T4, IDD_COLORSETTING_T4_PLUGIN, IDD_COLORSETTING_T5,
                   IDD_COLORSETTING_T5_PLUGIN, IDD_MANAGEPROFILE, IDD_COLADJ_MATCH, IDD_COLADJ_BALANCE,
                   IDD_COLADJ_OTHER, IDD_COLADJ_EACH, IDD_COLADJ_PROFILE})
        captured.push_back(w);
    HMODULE hTemplates = GetHostSheetTemplates(pSheet);
    std::vector<WORD> ids;
    EnumResourceNamesW(hTemplates, RT_DIALOG, CollectTemplate, (LONG_PTR)&ids);
    for (WORD wId : ids) {
        if (IsPageTemplate(hTemplates, wId) ||
            std::find(captured.begin(), captured.end(), wId) != captured.end())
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

void StartPrinterPictureRun(HOSTSHEET* pSheet)
{
    s_bPrinterPictures = TRUE;
    StartPictureRun(pSheet);
}

void StartPictureRun(HOSTSHEET* pSheet)
{
    CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    s_pPictureSheet = pSheet;
    SetTimer(NULL, 0, 200, PictureTimerProc);
}

void EndPictureRun(HOSTSHEET* pSheet)
{
    s_bPrinterPictures = FALSE;
    if (s_pPictureSheet == pSheet)
        s_pPictureSheet = NULL;
}
