// Stand-in for the printer-font data library WUDX4QEF.DLL: a fixed list of
// printer-resident fonts. Built as SIM_FONTS_INITFAIL, InitXLFontData refuses.
#include <windows.h>

struct SimFont {
    const wchar_t* pszName;
    BYTE byIndex;
};

static const SimFont s_Fonts[] = {
    {L"Courier", 11},
    {L"Arial", 5},
    {L"Times New Roman", 23},
    {L"Symbol", 20},
    {L"Wingdings", 26},
    {L"Helvetica", 7},
    {L"HGGothic-Bold", 29},
    {L"HGPGothic-Bold", 30},
    {L"HGMincho-Light", 31},
    {L"HGPMincho-Light", 32},
};

static LONG s_bOpen;

extern "C" {

BOOL WINAPI InitXLFontData(DWORD dwReserved)
{
    (void)dwReserved;
#ifdef SIM_FONTS_INITFAIL
    return FALSE;
#else
    s_bOpen = TRUE;
    return TRUE;
#endif
}

DWORD WINAPI GetXLFontCount(void)
{
    return s_bOpen ? sizeof(s_Fonts) / sizeof(s_Fonts[0]) : 0;
}

// cbName is the size of pszName in bytes.
BOOL WINAPI GetXLFontData(DWORD dwIndex, BYTE* pbyIndex, WCHAR* pszName, DWORD cbName, DWORD dwReserved)
{
    (void)dwReserved;
    if (!s_bOpen || dwIndex >= sizeof(s_Fonts) / sizeof(s_Fonts[0]) || !pbyIndex || !pszName ||
        cbName < sizeof(WCHAR))
        return FALSE;
    *pbyIndex = s_Fonts[dwIndex].byIndex;
    lstrcpynW(pszName, s_Fonts[dwIndex].pszName, (int)(cbName / sizeof(WCHAR)));
    return TRUE;
}

void WINAPI TermXLFontData(void)
{
    s_bOpen = FALSE;
}

}
