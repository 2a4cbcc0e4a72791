// The model's language tag, as the settings files and presets name it.
#include "core/model/capsblock.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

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
