// Operating-system version and the user's locale.
#include "base/base.h"

/***********************************************************************
 *  OSVersionCodeOf / GetOSVersionCode
 *
 * 0 Windows NT 4.0, 1 Windows 2000, 2 XP, 3 Server 2003, 4 anything later;
 * -1 for other platforms and older versions.
 */
int OSVersionCodeOf(DWORD dwPlatformId, DWORD dwMajor, DWORD dwMinor)
{
    if (dwMajor < 4)
        return -1;
    // Major version 4 is shared by NT 4.0 and the Windows 95 family, so the platform id decides
    // only here.
    if (dwMajor == 4)
        return dwPlatformId == VER_PLATFORM_WIN32_NT ? 0 : -1;
    // Minor versions 0, 1 and 2 become codes 1, 2 and 3: 5.1 gives 2. A higher minor counts as
    // later and gives 4.
    if (dwMajor == 5)
        return dwMinor <= 2 ? (int)dwMinor + 1 : 4;
    return 4;
}

static OSVERSIONPROC s_pfnOSVersion;

void SetOSVersionProc(OSVERSIONPROC pfn)
{
    s_pfnOSVersion = pfn;
}

int GetOSVersionCode(void)
{
    if (s_pfnOSVersion)
        return s_pfnOSVersion();
    OSVERSIONINFOW vi;
    ZeroMemory(&vi, sizeof(vi));
    // GetVersionExW fails unless the structure's size is filled in first.
    vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Newer Windows may report 6.2 to a program whose manifest does not name it. The code is
    // unaffected, as any major version above 5 gives 4.
    if (!GetVersionExW(&vi))
        return -1;
#pragma GCC diagnostic pop
    return OSVersionCodeOf(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion);
}

// The user's country code; tests replace it through SetUserCountryProc.
static int SystemUserCountryCode(void)
{
    WCHAR szCountry[8] = {0};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ICOUNTRY, szCountry, 8))
        return 0;
    int n = 0;
    // Stops at the first non-digit: "49" goes 4, then 49. Text without a leading digit gives 0,
    // the same answer as a failed query.
    for (const WCHAR* p = szCountry; *p >= L'0' && *p <= L'9'; p++)
        n = n * 10 + (*p - L'0');
    return n;
}

// Never NULL: it starts at the system's function and the setter puts that back for NULL, so
// GetUserCountryCode calls it unchecked.
static USERCOUNTRYPROC s_pfnUserCountry = SystemUserCountryCode;

int GetUserCountryCode(void)
{
    return s_pfnUserCountry();
}

void SetUserCountryProc(USERCOUNTRYPROC pfn)
{
    s_pfnUserCountry = pfn ? pfn : SystemUserCountryCode;
}

int GetLocaleCountry(void)
{
    return GetUserCountryCode();
}

static BOOL SystemLocaleMeasureUS(void)
{
    WCHAR szMeasure[4] = {0};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, szMeasure, ARRAYSIZE(szMeasure)))
        return FALSE;
    // LOCALE_IMEASURE is "1" for U.S. units and "0" for metric; the whole string must match.
    return szMeasure[0] == L'1' && szMeasure[1] == 0;
}

static LOCALEMEASUREPROC s_pfnMeasureUS = SystemLocaleMeasureUS;

// Whether the user's locale measures in U.S. units; tests replace it.
BOOL IsLocaleMeasureUS(void)
{
    return s_pfnMeasureUS();
}

void SetLocaleMeasureProc(LOCALEMEASUREPROC pfn)
{
    s_pfnMeasureUS = pfn ? pfn : SystemLocaleMeasureUS;
}
