// Paper identifiers: the one id space of all papers, the printer's
// registered custom papers, which printer forms may be offered as papers,
// the per-sheet PaperSize and OutPaperSize lists, and the paper a private
// devmode really prints on.
#pragma once
#include <windows.h>
#include <winspool.h>
#include <stddef.h>

#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "core/records/custompaperrecs.h"

// Paper ids besides the model's own papers.
constexpr WORD PAPERID_USER = 256;             // the user-defined size
constexpr WORD PAPERID_CUSTOM_FIRST = 512;     // registered custom papers
constexpr WORD PAPERID_CUSTOM_LAST = 522;
constexpr WORD PAPERID_FORM = 0x1000;          // | 1-based position of a printer form
constexpr WORD PAPERID_OUT_SAME = 356;         // output paper: the document paper
constexpr WORD PAPERID_OUT_SAME2 = 357;
constexpr WORD PAPERID_OUT_DOUBLE = 358;       // output paper: the double-size paper
inline BOOL IsFormPaperId(DWORD id) { return (id & PAPERID_FORM) != 0; }
inline BOOL IsCustomPaperId(DWORD id) { return id >= PAPERID_CUSTOM_FIRST && id <= PAPERID_CUSTOM_LAST; }

// Rows of custom papers and forms carry the warning icon id as their marker.
constexpr WORD PAPERROW_MARKER = 0x7F03;

#pragma pack(push, 1)
// A row of a per-sheet paper list: an option row that the generic list code
// shows, followed by the paper's own values. A list ends at a row of zeros.
struct PAPERLISTREC {
    OPTROWHDR hdr;            // row size 180; value = paper id; icon = marker
    WCHAR szText[48];
    DWORD dwPaperId;
    LONG  nWidth;             // 0.1 mm
    LONG  nLength;
    LONG  nMargin[4];         // left, top, right, bottom; 0.1 mm
    DWORD dwUnit;             // custom papers: the unit of entry
    DWORD bUserSize;          // forms: within the user-size limits
};
#pragma pack(pop)
static_assert(sizeof(PAPERLISTREC) == 180, "PAPERLISTREC");
static_assert(offsetof(PAPERLISTREC, szText) == 48, "PAPERLISTREC.szText");
static_assert(offsetof(PAPERLISTREC, dwPaperId) == 144, "PAPERLISTREC.dwPaperId");
static_assert(offsetof(PAPERLISTREC, nMargin) == 156, "PAPERLISTREC.nMargin");
static_assert(offsetof(PAPERLISTREC, bUserSize) == 176, "PAPERLISTREC.bUserSize");

// Half of a booklet or layout output sheet: its page size and margins, then
// the 37 layout values of the model's paper record.
constexpr int OUTLAYOUT_VALUES = 37;
struct OUTLAYOUTREC {
    DWORD dwPageWidth;        // 0.1 mm
    DWORD dwPageLength;
    DWORD dwMargin[4];
    DWORD dwLayout[OUTLAYOUT_VALUES];
};
static_assert(sizeof(OUTLAYOUTREC) == 43 * 4, "OUTLAYOUTREC");

// The model's copy maximum and general unprintable margins (0.1 mm).
WORD GetMaxCopies(void);
void GetModelMarginRect(RECT* pRect);

// The printer's "CustomPaperData" value.
BOOL ReadCustomPaperData(HANDLE hPrinter, CUSTOMPAPERDATA* pData);
BOOL WriteCustomPaperData(HANDLE hPrinter, const CUSTOMPAPERDATA* pData);
// Rows of a block that may be trusted: PaperCount held to 0..10.
// The model papers of the capability block's paper list: every list of
// papers ends at the first row with an empty keyword or an id of 0.
DWORD CountModelPapers(const CAPSBLOCK* pCaps);
int GetCustomPaperCount(const CUSTOMPAPERDATA* pData);

// The paper really printed on.
const PAPERSIZEROW* FindModelPaper(const CAPSBLOCK* pCaps, DWORD dwPaperId);
DWORD MapPaperIdByName(const CAPSBLOCK* pCaps, DWORD dwPaperId);
DWORD GetOutPaperId(const CAPSBLOCK* pCaps, DWORD dwPaperSize, DWORD dwOutPaperSize);
DWORD GetDMOutPaperId(const CAPSBLOCK* pCaps, const OEMDEV* pDev);
BOOL GetDMOutPaperSize(const CAPSBLOCK* pCaps, const OEMDEV* pDev, SIZE* pSize);
BOOL CalcBookletOutLayout(const CAPSBLOCK* pCaps, const OEMDEV* pDev, const char** ppszKeyword, DWORD* pdwId,
                          OUTLAYOUTREC* pLayout, const void** ppField);
