// The locale's defaults of the default devmode: paper and units by the
// user's locale, and the tab-paper defaults that follow the locale's paper.
#include "core/devmode/defdevmode.h"
#include "core/devmode/perpagelist.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"

void SetDefaultDModeLocale(void)
{
    ApplyLocaleDefaults(g_CapsBlock, NULL);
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
