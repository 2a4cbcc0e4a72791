// Operating-system version, the user's locale defaults, the model's
// language tag, and the tab-paper defaults that follow the locale's paper.
#include "framework/framework.h"
#include "core/defdevmode.h"
#include "core/perpagelist.h"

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
    if (dwMajor == 4)
        return dwPlatformId == VER_PLATFORM_WIN32_NT ? 0 : -1;
    if (dwMajor == 5)
        return dwMinor <= 2 ? (int)dwMinor + 1 : 4;
    return 4;
}

int GetOSVersionCode(void)
{
    OSVERSIONINFOW vi;
    ZeroMemory(&vi, sizeof(vi));
    vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&vi))
        return -1;
#pragma GCC diagnostic pop
    return OSVersionCodeOf(vi.dwPlatformId, vi.dwMajorVersion, vi.dwMinorVersion);
}

// The user's country code; tests replace it through SetUserCountryProc.
int GetLocaleCountry(void)
{
    return GetUserCountryCode();
}

static BOOL SystemLocaleMeasureUS(void)
{
    WCHAR szMeasure[4] = {0};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, szMeasure, ARRAYSIZE(szMeasure)))
        return FALSE;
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

void SetDefaultDModeLocale(void)
{
    ApplyLocaleDefaults(g_CapsBlock, NULL);
}

struct LANGTAGREC {
    DWORD dwLangId;
    const char* pszTag;
};

// Searched front to back; the first row with the id wins.
static constexpr LANGTAGREC kLangTags[] = {
    {0x9, "EN"},
    {0x409, "EN-US"},
    {0x809, "EN-GB"},
    {0xC, "FR"},
    {0x7, "DE"},
    {0x10, "IT"},
    {0xA, "ES"},
    {0x11, "JA"},
    {0x804, "ZH-CN"},
    {0x404, "ZH-TW"},
    {0x12, "KO"},
    {0x5, "CS"},
    {0xD, "HE"},
    {0xE, "HU"},
    {0x15, "PL"},
    {0x16, "PT"},
    {0x19, "RU"},
    {0x1B, "SK"},
    {0x1, "AR"},
    {0x6, "DA"},
    {0x1D, "SV"},
    {0xB, "FI"},
    {0x14, "NO"},
    {0x13, "NL"},
    {0x18, "RO"},
    {0x1F, "TR"},
    {0x8, "EL"},
    {0x27, "LT"},
    {0x25, "ET"},
    {0x26, "LV"},
    {0x24, "SL"},
    {0x22, "UK"},
    {0x1A, "HR"},
    {0x3E, "MS"},
    {0x21, "ID"},
    {0x1E, "TH"},
    {0x2A, "VI"},
    {0x20, "UR"},
    {0x39, "HI"},
    {0x50, "MN"},
    {0x36, "AF"},
    {0x3, "CA"},
    {0x29, "FA"},
    {0x23, "BE"},
    {0x2, "BG"},
    {0x3A, "MT"},
};
static_assert(ARRAYSIZE(kLangTags) == 46, "language tags");

const char* FindLangTag(DWORD dwLangId)
{
    for (const LANGTAGREC& r : kLangTags)
        if (r.dwLangId == dwLangId)
            return r.pszTag;
    return NULL;
}

/***********************************************************************
 *  GetLanguageTag
 *
 * The tag of the model's language, or its id as four hexadecimal digits
 * when the table does not list it; upper case, in a process-wide buffer.
 */
const WCHAR* GetLanguageTag(void)
{
    static WCHAR s_szTag[64];
    DWORD dwId = g_CapsBlock ? g_CapsBlock->ModelLanguageId : 0;
    char szTag[64];
    const char* pszTag = FindLangTag(dwId);
    if (pszTag)
        lstrcpynA(szTag, pszTag, sizeof(szTag));
    else
        wsprintfA(szTag, "%04x", dwId);
    for (char* p = szTag; *p; p++)
        if (*p >= 'a' && *p <= 'z')
            *p = (char)(*p - 'a' + 'A');
    ZeroMemory(s_szTag, sizeof(s_szTag));
    MultiByteToWideChar(CP_ACP, 0, szTag, -1, s_szTag, ARRAYSIZE(s_szTag) - 1);
    return s_szTag;
}

constexpr DWORD LANG_JAPANESE_MODEL = 0x11;
constexpr DWORD PAPER_LETTER = 1;

WCHAR g_DefaultTabFontName[TABFONT_LEN] = L"Arial";

/***********************************************************************
 *  InitTabPaperDefaults
 *
 * The face of tab texts by the model's language, and the default tab paper
 * from the model's tab-paper list row of the locale's default paper. Without
 * such a row the built-in tab paper stays.
 */
void InitTabPaperDefaults(void)
{
    const CAPSBLOCK* pCaps = g_CapsBlock;
    const WCHAR* pszFace = pCaps && pCaps->ModelLanguageId == LANG_JAPANESE_MODEL
                               ? L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF"
                               : L"Arial";
    ZeroMemory(g_DefaultTabFontName, sizeof(g_DefaultTabFontName));
    lstrcpynW(g_DefaultTabFontName, pszFace, TABFONT_LEN);
    CopyMemory(g_DefaultPerPageEntry.TabText.szFontName, g_DefaultTabFontName,
               sizeof(g_DefaultPerPageEntry.TabText.szFontName));

    for (const TABPAPERROW* p = pCaps ? pCaps->TabPaperPaperSizeList : NULL; p && p->hdr.szKeyword[0]; p++) {
        if (p->hdr.dwValue != g_DefaultTabPaperSize)
            continue;
        TabPaper& t = g_DefaultTabPaper;
        t.nPaperSize = (LONG)p->hdr.dwValue;
        t.sizPaper.cx = (LONG)p->dwWidth;
        t.sizPaper.cy = (LONG)p->dwLength;
        t.ofsHorzTab = (LONG)p->dwTabOffset;
        t.nNumberOfTab = 5;
        t.nTextPosition = 0;
        BOOL bLetter = p->hdr.dwValue == PAPER_LETTER;
        t.nSpaceAbove = bLetter ? 15 : 34;
        t.nSpaceBelow = bLetter ? 15 : 34;
        t.nGap = bLetter ? 5 : 10;
        break;
    }
}
