// The Layout page: what its procedure, control handlers, option lists and
// the chapter-page check share, and what the page's dialogs may use.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"

constexpr DWORD LAYOUT_PAGE_ID = 101;
constexpr int CHAPTER_TEXT_MAX = 160;   // characters (ANSI bytes) of szChapterPage

// The page's tooltip window, kept per page window; NULL for another window.

// The page's enable rules, set from the private devmode.
void UpdateLayoutEnables(HWND hDlg, PAGECTX* pCtx);
// Refills every list and shows every value of the private devmode again.
void OnLayoutSetActive(HWND hDlg, PAGECTX* pCtx);
LRESULT OnLayoutCommand(HWND hDlg, WPARAM wParam);
// The page's paint handler: the device-data library's logo, when it has one.
int DrawLayoutPageLogo(HWND hDlg);
// Sends PSM_CHANGED to the sheet and marks the preset untitled.
void MarkLayoutChanged(HWND hDlg, PAGECTX* pCtx);

// Readers (control to private devmode): 1 taken, 0 refused.
int ReadNupCheck(HWND hDlg, PAGECTX* pCtx, BOOL bSync);
int ReadNupCombo(HWND hDlg, PAGECTX* pCtx);
int ReadCombinationCheck(HWND hDlg, PAGECTX* pCtx);
int ReadCombinationCombo(HWND hDlg, PAGECTX* pCtx);
int ReadDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx);
int ReadBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx);

// The four owner-drawn option lists. Each item's data is its option row.
// The N-up list is control 1025 on the page and in the N-up details dialog.
void FillNupCombo(HWND hDlg, PAGECTX* pCtx);
void FillCombinationCombo(HWND hDlg, PAGECTX* pCtx);
void FillDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx);
void FillBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx);
void SelectNupCombo(HWND hDlg, PAGECTX* pCtx);
void SelectCombinationCombo(HWND hDlg, PAGECTX* pCtx);
void SelectDoubleSidesCombo(HWND hDlg, PAGECTX* pCtx);
// Also corrects nBinding to the selected (or first) item when the stored
// code is not listed.
void SelectBindingEdgeCombo(HWND hDlg, PAGECTX* pCtx);
void DrawNupItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
void DrawCombinationItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
void DrawDoubleSidesItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
void DrawBindingEdgeItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
// The cell of the N-up picture strip for a code and orientation.
// bPosterAvailable: the model's poster options are usable (other pictures).
int GetNupPictureIndex(BYTE nNup, BOOL bPortrait, BOOL bPosterAvailable);

// Page ranges: page numbers and ranges typed as text ("1,3,5-8"), checked,
// sorted, joined and written back in a canonical form. Arrays come from the
// global heap; the caller frees what a routine returns with FreePageRangeMem.
struct PAGERANGE {
    DWORD dwFirst;
    DWORD dwLast;
    DWORD dwKind;   // class 2 when non-zero, else class 1
    DWORD dwTray;   // class 2 for the post-inserter trays 1001 and 1002
};
static_assert(sizeof(PAGERANGE) == 16, "PAGERANGE");

enum PAGERANGE_RESULT {
    PR_OK = 0,
    PR_NOARG = 2,        // missing argument or empty array
    PR_FORMAT = 3,       // formatting a range failed
    PR_NOMEM = 4,
    PR_OVERLAP = 5,
    PR_TOOLARGE = 6,     // a page number above the maximum
    PR_ZERO = 7,         // a page number 0 or with a leading zero
    PR_EMPTYNUM = 8,     // an empty number
    PR_BADCHAR = 9,      // a character other than digits, "-" and ","
    PR_COMMA = 10,       // a misplaced comma
    PR_HYPHEN = 11,      // a misplaced hyphen
    PR_TOOMANY = 12,     // more pages covered than the allowed total
};

void FreePageRangeMem(void* p);
void SetPageRangeMaxPage(DWORD dwMax);
void SetPageRangeMaxCount(DWORD dwMax);
int CheckPageRangeChars(const WCHAR* pszText, const WCHAR* pszAllowed);
int CheckPageNumber(const WCHAR* pszText);
int ParsePageRanges(const WCHAR* pszText, DWORD dwKind, DWORD dwTray, PAGERANGE** ppRanges, DWORD* pnCount);
int SortPageRanges(PAGERANGE* pRanges, DWORD nCount);
int MergePageRanges(PAGERANGE* pRanges, DWORD* pnCount);
int FindPageRangeOverlaps(const PAGERANGE* pRanges, DWORD nCount, PAGERANGE** ppOverlaps, DWORD* pnOverlaps);
int CheckPageRangeLists(PAGERANGE* const* ppLists, const DWORD* pnCounts, DWORD nLists, PAGERANGE** ppOverlaps,
                        DWORD* pnOverlaps);
int FormatPageRanges(const PAGERANGE* pRanges, DWORD nCount, WCHAR** ppText);
// The whole pipeline on a text buffer of cchText characters: on success the
// buffer holds the canonical text; on PR_OVERLAP *ppOverlapText receives the
// overlapping pages as text (freed by the caller); on any failure the buffer
// is left as it was.
int NormalizePageRanges(WCHAR* pszText, DWORD cchText, DWORD dwKind, DWORD dwTray, WCHAR** ppOverlapText);
// The Layout page's check of its chapter pages when it is left: 1 accept
// (the edit then shows the canonical text), 0 refuse (a message was shown).
int CheckChapterPages(HWND hDlg, PAGECTX* pCtx);
