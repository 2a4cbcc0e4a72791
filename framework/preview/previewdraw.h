// What the preview's drawing files share: pictures of the image library by
// id, and the layers of the page preview.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "core/sheet/sheetctx.h"

struct PREVIEWPIC {
    HBITMAP hbm;
    int cx, cy;
};
BOOL LoadPreviewPicture(int nId, PREVIEWPIC* pPic);
void FreePreviewPicture(PREVIEWPIC* pPic);
// A picture's size from its bitmap header, without making the bitmap.
BOOL GetPreviewPictureSize(int nId, SIZE* pSize);
void DrawLoadedPair(HDC hdc, int x, int y, const PREVIEWPIC* pImage, const PREVIEWPIC* pMask);
// The same pair stretched to a rectangle (with the context's stretch mode).
void DrawLoadedPairSized(HDC hdc, const RECT* pTo, const PREVIEWPIC* pImage, const PREVIEWPIC* pMask);
// Mask with SRCAND, then image with SRCINVERT; nothing without either.
BOOL DrawPicturePairAt(HDC hdc, int x, int y, int nImage, int nMask);
BOOL DrawPictureAt(HDC hdc, int x, int y, int nImage, DWORD dwRop);
typedef POINT (*PLACEPROC)(int cx, int cy, const void* pData);
BOOL DrawPicturePairPlaced(HDC hdc, int nImage, int nMask, PLACEPROC pfnPlace, const void* pPlaceData, RECT* pDrawn);
BOOL DrawPicturePlaced(HDC hdc, int nImage, DWORD dwRop, PLACEPROC pfnPlace, const void* pPlaceData, RECT* pDrawn);
POINT PlaceCentred(int cx, int cy, const void* pRect);   // centred on a RECT

// The effective N-up code: poster codes and N-up off count as 0.
int GetEffectiveNup(const OEMDEV* pDev);
BOOL IsPosterJob(const OEMDEV* pDev);
BOOL IsBookletJob(const OEMDEV* pDev);
BOOL IsCapsSwitchOn(DWORD CAPSBLOCK::*pSwitch);

// Layers of the page preview, in the order the pipeline draws them.
void DrawPreviewBackground(HDC hdc, const RECT* pInner, const OEMDEV* pDev);
void DrawPaperSheet(HDC hdc, const RECT* pInner, const OEMDEV* pDev, RECT* pPaper, int* pL, RECT* pSheet);
void DrawContentPicture(HDC hdc, const RECT* pPaper, const PAGECTX* pCtx, int L);
void DrawOverlayMark(HDC hdc, const RECT* pPaper, const PAGECTX* pCtx, int L);
void DrawPageFrames(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L, RECT* pFrame);
void DrawPageNumbers(HDC hdc, const RECT* pFrame, const OEMDEV* pDev, int L);
void DrawWatermarkSample(HDC hdc, const PAGECTX* pCtx, const RECT* pFrame, const OEMDEV* pDev, int L);
void DrawBookletSideMark(HDC hdc, const OEMDEV* pDev, const RECT* pSheet, int L);
void DrawBindingMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L);
void DrawPunchMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L);
void DrawStapleMarks(HDC hdc, const RECT* pPaper, const OEMDEV* pDev, int L);
void DrawDuplexTurnMark(HDC hdc, int L, const OEMDEV* pDev, const RECT* pPaper);
void DrawBookletFinishMark(HDC hdc, const OEMDEV* pDev, const RECT* pSheet, int L);
void DrawPreviewCaption(HDC hdc, HFONT hFont, const RECT* pInner, const PAGECTX* pCtx);

int IsCombinationShown(const OEMDEV* pDev, int L);
int GetCombinationKind(const OEMDEV* pDev);

// Picture pairs in cells, by id (masks id + 1); placement codes 1 to 4 put
// a picture into a corner, top flags at the top, else it sits at the bottom.
void DrawCellPictures(HDC hdc, int nCount, const BYTE* pPlace, const RECT* pCells, const int* pIds, const BYTE* pTop);
// Page numbers in cells: cells are RECTs, numbers 0 draw nothing.
void DrawPageNumberPictures(HDC hdc, const RECT* pCells, int nCount, const int* pNumbers, const BYTE* pTop,
                            const BYTE* pPlace);

// The pictures of the page-number layer: a page number or a blank page in
// its cell, and where it is drawn, inside the cell and a pixel clear of its
// edges (empty when the cell is too small for it).
struct NUMBERPLACE {
    RECT rcCell;
    RECT rcDrawn;
    int nImage;    // the mask is nImage + 1
    int nNumber;   // 0 for a blank page
};
constexpr int MAX_NUMBERPLACES = 8;   // two halves of four corners
int GetPageNumberPlaces(const RECT* pFrame, const OEMDEV* pDev, int L, NUMBERPLACE* pPlaces);
// Takes the drawn numbers out of the clip region (the marks drawn over the
// page then leave them whole).
void ExcludePageNumbers(HDC hdc, const RECT* pFrame, const OEMDEV* pDev, int L);

// Caption helpers.
void FormatFixedPoint(LONG nValue, LONG nDivisor, WCHAR* pszOut, int cchOut);
void ShortenTextToWidth(HDC hdc, WCHAR* pszText, int nLength, int nWidth, int nAvail);
// A caption line fitted to nAvail pixels: only its first nName characters
// (the paper's name) are shortened, the size behind them stays whole.
void FitCaptionLine(HDC hdc, WCHAR* pszLine, int nName, int nAvail);
void GetPaperDispName(DWORD dwPaperId, const PAGECTX* pCtx, WCHAR* pszOut, int cchOut, int nKind, BYTE* pbyUnit);
BOOL GetPreviewPaperSize(const PAGECTX* pCtx, const OEMDEV* pDev, DWORD dwPaperId, BOOL bOutList, SIZE* pSize,
                         RECT* pMargins);

// Two-colour mark pairs by nSelectTwoColors; FALSE for a value without one.
BOOL GetTwoColorsMark(int nSelect, int* pnImage, int* pnMask);

// Angle tables of the watermark sample, in tenths of a degree.
int GetSinTenth(int nAngle);
int GetCosTenth(int nAngle);
