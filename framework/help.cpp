// Context help of the pages and dialogs: the help file beside the library,
// HTML Help on Windows NT 6 and later, WinHelp before; and the topics of
// the pages and dialogs.
#include "framework/framework.h"
#include <htmlhelp.h>

const HELPTOPIC g_HelpTopics[] = {
    {100, NULL, 1000},                                // Paper page
    {101, NULL, 2000},                                // Layout page
    {112, NULL, 3000},                                // Cover page
    {104, NULL, 4000},                                // Watermark/overlay page
    {105, NULL, 6000},                                // Quality page
    {102, NULL, 7000},                                // Device Option page
    {107, NULL, 8000},                                // Settings page
    {106, NULL, 9000},                                // Version page
    {187, NULL, 9200},                                // Other page
    {110, NULL, 12001},                               // Finishing page
    {161, NULL, 13000},                               // Initialize page
    {151, "Dlg_UserPaper", 1190},
    {131, "Dlg_UserSetting", 1290},
    {130, "Dlg_MediaType", 1500},
    {164, "Dlg_MediaTypeAuto", 1560},
    {116, "Dlg_SetNupStyle", 2200},
    {117, "Dlg_SetBindShift", 2290},
    {135, "Dlg_SetImgShiftPrn", 2390},
    {134, "Dlg_SetBookletStyle", 2800},
    {119, "Dlg_OverlayInfo", 4010},
    {195, "Dlg_OverlayInfo", 4010},
    {127, "Dlg_ManageOvlForm", 4190},
    {194, "Dlg_ManageOvlForm", 4190},
    {2055, "Dlg_DateTimePageEdit", 4400},
    {191, "Dlg_DateTimePageEdit", 4400},
    {185, "Dlg_HeaderFooterEdit", 4600},
    {2124, "Dlg_CopyProtectEdit", 4700},
    {198, "Dlg_CopyProtectEdit", 4700},
    {111, "Dlg_Watermark", 5000},
    {193, "Dlg_NumberingEdit", 5441},
    {2090, "Dlg_CPE_CP_ColorSetting", 5800},
    {2103, "Dlg_CPE_SS_ColorSetting", 5850},
    {2083, "Dlg_DateTimeFormat", 5900},
    {183, "Dlg_DistributionNumEdit", 5940},
    {197, "Dlg_ColorAdjust_T1", 6150},
    {121, "Dlg_FontSetting", 6350},
    {129, "Dlg_ICM", 6520},
    {0, "Dlg_ColorSetting", 6633},                    // template by model
    {126, "Dlg_ManageProfile", 6900},
    {115, "Dlg_CustomPaper", 8090},
    {163, "Dlg_PrintPosition", 9300},
    {167, "Dlg_SaveEasySet", 9595},
    {168, "Dlg_EditEasySet", 9645},
    {170, "Dlg_EasySetOpt", 9845},
    {2171, "Dlg_AuthenticationSetting", 13002},
    {158, "Dlg_UserAuthenticationSetting", 13090},
    {160, "Dlg_AccountTrackSetting", 13140},
    {159, "Dlg_EmailAddressSetting", 13170},
    {2178, "Dlg_AuthenticationSVSetting", 13200},
    {154, "Dlg_AcquisitionSetting", 14000},
    {2308, "Dlg_PerfectBinding", 22300},
    {2322, "Dlg_TABImageShift", 22400},
    {0, NULL, 0},
};

// The topic of a page (by page id) or dialog (by template id, or by its
// display-table key when the template varies by model); 0 when unknown.
DWORD FindHelpTopic(DWORD dwId, const char* pszKey)
{
    for (const HELPTOPIC* p = g_HelpTopics; dwId && p->dwTopic; p++)
        if (p->dwId == dwId)
            return p->dwTopic;
    for (const HELPTOPIC* p = g_HelpTopics; pszKey && p->dwTopic; p++)
        if (p->pszKey && !lstrcmpiA(p->pszKey, pszKey))
            return p->dwTopic;
    return 0;
}

/***********************************************************************
 *  Help engines
 *
 * HtmlHelpW is taken from the HTML Help control as the system registered
 * it (machine-wide, never a per-user registration), loaded once and kept
 * for the process: help windows it opens outlive the call. WinHelpW and
 * the engine lookup can be replaced for tests, which must never start a
 * help program.
 */
static PFN_HTMLHELPW s_pfnHtmlHelpSeam;
static PFN_WINHELPW s_pfnWinHelpSeam;
static HELPOSPROC s_pfnHelpOS;
static HMODULE s_hHtmlHelp;
static PFN_HTMLHELPW s_pfnHtmlHelp;

void SetHtmlHelpSeam(PFN_HTMLHELPW pfn) { s_pfnHtmlHelpSeam = pfn; }
void SetWinHelpSeam(PFN_WINHELPW pfn) { s_pfnWinHelpSeam = pfn; }
void SetHelpOSProc(HELPOSPROC pfn) { s_pfnHelpOS = pfn; }

static BOOL ReadHtmlHelpControlPath(WCHAR* pszPath, DWORD cchPath)
{
    static const WCHAR kKey[] = L"SOFTWARE\\Classes\\CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32";
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    WCHAR szRaw[MAX_PATH];
    DWORD dwType = 0, cb = sizeof(szRaw) - sizeof(WCHAR);
    LONG r = RegQueryValueExW(hKey, NULL, NULL, &dwType, (BYTE*)szRaw, &cb);
    RegCloseKey(hKey);
    if (r != ERROR_SUCCESS || (dwType != REG_SZ && dwType != REG_EXPAND_SZ))
        return FALSE;
    szRaw[cb / sizeof(WCHAR)] = 0;
    DWORD n = ExpandEnvironmentStringsW(szRaw, pszPath, cchPath);
    return n > 0 && n <= cchPath && pszPath[0];
}

static PFN_HTMLHELPW GetHtmlHelpProc(void)
{
    if (s_pfnHtmlHelpSeam)
        return s_pfnHtmlHelpSeam;
    if (!s_hHtmlHelp) {
        WCHAR szPath[MAX_PATH];
        if (!ReadHtmlHelpControlPath(szPath, MAX_PATH))
            return NULL;
        s_hHtmlHelp = LoadLibraryW(szPath);
        if (!s_hHtmlHelp)
            return NULL;
        s_pfnHtmlHelp = (PFN_HTMLHELPW)(void*)GetProcAddress(s_hHtmlHelp, "HtmlHelpW");
    }
    return s_pfnHtmlHelp;
}

/***********************************************************************
 *  IsHtmlHelpOS
 *
 * 1 on the NT platform from major version 6 on.
 */
int IsHtmlHelpOS(void)
{
    if (s_pfnHelpOS)
        return s_pfnHelpOS() ? 1 : 0;
    OSVERSIONINFOW vi = {sizeof(vi)};
    if (!GetVersionExW(&vi))
        return 0;
    return vi.dwPlatformId == VER_PLATFORM_WIN32_NT && vi.dwMajorVersion >= 6 ? 1 : 0;
}

/***********************************************************************
 *  GetHelpFilePath
 *
 * The help file beside this library. A path that does not fit leaves the
 * buffer empty rather than naming a cut file.
 */
BOOL GetHelpFilePath(WCHAR* pszBuf, DWORD cchBuf)
{
    return GetSiblingPath(IsHtmlHelpOS() ? L"WUDX4QE_.CHM" : L"WUDX4QE_.HLP", pszBuf, cchBuf);
}

/***********************************************************************
 *  ShowHelp
 *
 * The one way into help. With HTML Help only whole topics exist: the
 * pop-up commands do nothing and answer 0.
 */
LRESULT ShowHelp(HWND hWnd, UINT uCommand, ULONG_PTR dwData)
{
    WCHAR szPath[MAX_PATH];
    if (!GetHelpFilePath(szPath, MAX_PATH))
        return 0;
    if (IsHtmlHelpOS()) {
        if (uCommand == HELP_CONTEXT)
            uCommand = HH_HELP_CONTEXT;
        if (uCommand != HH_HELP_CONTEXT)
            return 0;
        PFN_HTMLHELPW pfn = GetHtmlHelpProc();
        return pfn ? (LRESULT)pfn(hWnd, szPath, uCommand, dwData) : 0;
    }
    if (s_pfnWinHelpSeam)
        return s_pfnWinHelpSeam(hWnd, szPath, uCommand, dwData);
    return WinHelpW(hWnd, szPath, uCommand, dwData);
}
