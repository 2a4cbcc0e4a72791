// The default private devmode g_DefaultOEMDev: a static image completed once
// from the description file and the printer-font library, and the locale's
// paper and units applied before each reset.
#pragma once
#include <windows.h>
#include "core/model/qnv.h"
#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "core/records/perpagerecs.h"
#include "core/records/devoptionrecs.h"

extern OEMDEV g_DefaultOEMDev;
extern PERPAGEENTRY g_DefaultPerPageEntry;
extern WORD g_DefaultTabPaperSize;

void BuildDefaultOEMDev(QNVCTX* ctx, CAPSBLOCK* pCaps, BOOL bShortProfiles, const char* pszDefaultPaper,
                        HINSTANCE hModule, const WCHAR* pszFontLibrary);
void LoadXLFontDLL(HINSTANCE hModule, QNVCTX* ctx, const WCHAR* pszFontLibrary);
void ApplyLocaleDefaults(const CAPSBLOCK* pCaps, BYTE* pbyUnit);
// The keyword of the model paper with id 1 (Letter) where the user's country
// is 1 or 2, else with id 9 (A4); "" without a block or such a paper.
const char* GetLocaleDefPaperName(const CAPSBLOCK* pCaps);
// The image as it is before any description file is read.
void ResetDefaultOEMDev(void);
// 1 and a copy in pBuffer (when given) when the printer holds a 7,936-byte
// "DefaultOEMDEV" value, else 0.
int ReadDefaultOEMDev(HANDLE hPrinter, OEMDEV* pBuffer);
// Fills pOut with the printer's 968-byte "DefaultDevOption" value, or with
// g_DefaultDevOption when there is none of that size; TRUE when the printer's
// value was taken.
BOOL ReadPrinterDefDevOption(HANDLE hPrinter, DEVOPTION* pOut);
void SetCoverOptionTables(const CAPSBLOCK* pCaps, OEMDEV* d);
int IsBookletRowUnmarked(void);
int IsPosterRowUnmarked(void);

// The locale's defaults: ApplyLocaleDefaults with the model, and the face
// and tab paper of tab texts.
void SetDefaultDModeLocale(void);
constexpr int TABFONT_LEN = 32;
extern WCHAR g_DefaultTabFontName[TABFONT_LEN];
void InitTabPaperDefaults(void);

// The value of an overlay form location keyword of the model (the default
// devmode's location and FALSE when the model does not list it), and
// whether settings files carry a colour-profile section.
BOOL FindOvlFormLocation(const char* pszKeyword, DWORD* pdwValue);
BOOL IsColorProfileSectionEnabled(void);
