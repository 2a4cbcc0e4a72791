// The preview pane of the document pages: the controller that each page runs
// in its prologue, the pictures it draws (page preview, printer picture,
// quality image, settings summary, watermark preview) and the hold slots that
// keep the picture on a setting's old value while the constraint checker
// judges a new one.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/sheet/sheetctx.h"

// Hold slots by number. Slots 1 to 5 serve the printer picture, 6 to 22 the
// page preview.
enum PREVIEWSLOT {
    HOLD_DEFAULTSOURCE = 1,      // nDefaultSource
    HOLD_OUTBIN,                 // nOutBin
    HOLD_CENTERSTAPLEFOLD,       // bCenterStapleFold
    HOLD_FOLDING,                // bFolding
    HOLD_FOLDINGMODE,            // nFoldingMode
    HOLD_ORIENTATION,            // nOrientation
    HOLD_PAPERSIZE,              // nPaperSize
    HOLD_OUTPAPERSIZE,           // nOutPaperSize
    HOLD_NUPON,                  // bNup
    HOLD_NUP,                    // nNup
    HOLD_LAYOUTON,               // bLayout
    HOLD_LAYOUTMODE,             // nLayoutMode
    HOLD_DUPLEX,                 // nDuplex
    HOLD_BINDING,                // nBinding
    HOLD_STAPLEON,               // bStaple
    HOLD_STAPLEMODE,             // nStapleMode
    HOLD_PUNCHON,                // bPunch
    HOLD_PUNCHNUM,               // nPunchNum
    HOLD_INUSERSIZEMM,           // sizInUserDefPaperMM
    HOLD_INUSERSIZEIN,           // sizInUserDefPaperIN
    HOLD_OUTUSERSIZEMM,          // sizOutUserDefPaperMM
    HOLD_OUTUSERSIZEIN,          // sizOutUserDefPaperIN
    HOLD_SLOTCOUNT = HOLD_OUTUSERSIZEIN
};

// The hold protocol of a change handler: HoldPreviewValue before writing the
// new value into the devmode (it parks the field's current value), then
// DoConstraints, then ClearPreviewHold whatever the answer, then InvalidateWnd.
// Both do nothing without the sheet's UI state or for a slot number out of range.
void HoldPreviewValue(const PAGECTX* pCtx, int nSlot);
void ClearPreviewHold(const PAGECTX* pCtx, int nSlot);
// The same on the UI state itself, with the value given: a pair of 16-bit
// sizes is MAKELONG(width, length), a pair of 32-bit sizes is dwValue (width)
// and dwValue2 (length).
void SetPreviewHoldSlot(PAGEDATA* pData, int nSlot, DWORD dwValue, DWORD dwValue2);
void ClearPreviewHoldSlot(PAGEDATA* pData, int nSlot);
// Writes every set slot of the page preview (6 to 22) into a devmode.
void ApplyPreviewHolds(OEMDEV* pDev, const PAGEDATA* pData);
// The held value of a slot of the printer picture (1 to 5), FALSE when clear.
BOOL GetPreviewHold(const PAGEDATA* pData, int nSlot, DWORD* pdwValue);

// Repaints the whole window without erasing its background; every page
// handler calls it on its dialog after a setting changed.
void InvalidateWnd(HWND hWnd);

// The sunken frame drawn around every preview picture.
void DrawPreviewFrame(HDC hdc, const RECT* pRect);

#pragma pack(push, 1)
// What the device-data library's DrawPrinterView is told about the job.
struct PRNVIEWINFO {
    BYTE  bDocPage;
    const void* pDeviceOptionList;   // the model's DeviceOption list
    const void* pDevOption;          // the sheet's DEVOPTION block
    char  szInTrayName[32];
    DWORD dwOutBin[12];
    DWORD dwCenterStapleFold;
    DWORD dwReserved[2];
    DWORD dwFoldMode3;
    DWORD dwFoldMode5;
};
#pragma pack(pop)
static_assert(sizeof(PRNVIEWINFO) == 109, "PRNVIEWINFO");
static_assert(offsetof(PRNVIEWINFO, pDeviceOptionList) == 1, "PRNVIEWINFO.pDeviceOptionList");
static_assert(offsetof(PRNVIEWINFO, pDevOption) == 5, "PRNVIEWINFO.pDevOption");
static_assert(offsetof(PRNVIEWINFO, szInTrayName) == 9, "PRNVIEWINFO.szInTrayName");
static_assert(offsetof(PRNVIEWINFO, dwOutBin) == 41, "PRNVIEWINFO.dwOutBin");
static_assert(offsetof(PRNVIEWINFO, dwCenterStapleFold) == 89, "PRNVIEWINFO.dwCenterStapleFold");
static_assert(offsetof(PRNVIEWINFO, dwReserved) == 93, "PRNVIEWINFO.dwReserved");
static_assert(offsetof(PRNVIEWINFO, dwFoldMode3) == 101, "PRNVIEWINFO.dwFoldMode3");
static_assert(offsetof(PRNVIEWINFO, dwFoldMode5) == 105, "PRNVIEWINFO.dwFoldMode5");
// The output-tray codes of PRNVIEWINFO.dwOutBin, in their order.
extern const SHORT g_PrnViewOutBinCodes[12];

// The pane's controller and dispatcher.
void PreviewPaneProc(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
void DrawPreviewPane(DWORD dwPageId, HWND hDlg, HDC hdc, const RECT* pItemRect, const PAGECTX* pCtx, DWORD dwReserved);
void SetPreviewButtonText(DWORD dwPageId, HWND hDlg, DWORD bPrinterView);
void EnablePrinterInfoButton(HWND hDlg, const PAGECTX* pCtx);
void FillPrinterViewInfo(PRNVIEWINFO* pInfo, BOOL bDocPage, const PAGECTX* pCtx);

// The pictures. DrawPagePreview draws into the item's device context with
// the item's client rectangle (origin 0, 0); so does DrawQualityPreview.
void DrawPagePreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx);
void DrawQualityPreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx);
HPALETTE DrawQualityImage(HDC hdc, const OEMDEV* pDev, int cx, int cy);
void DrawTwoColorsMark(HDC hdc, const RECT* pRect, const OEMDEV* pDev);

// The watermark editor's preview (one record per watermark page, zero when
// allocated; the setters do nothing for a NULL record).
struct WMPREVIEWINFO {
    RECT rcPaperMM;        // {0, 0, width, height} in 0.1 mm
    RECT rcPaperInch;      // in 1/100 inch
    RECT rcPaperPt;        // in points: the drawing's logical space
    WCHAR szText[64];
    LOGFONTW lfFont;
    COLORREF crText;
    LONG nPosX;            // -100 left .. 100 right
    LONG nPosY;            // -100 bottom .. 100 top
    DWORD nFrame;          // WM_NoBox, WM_Circle, WM_Square
    RECT rcPaperWnd;       // where the paper lies in the control, set at every drawing
};
WMPREVIEWINFO* AllocWmkPreviewInfo(void);   // LocalAlloc; the caller frees it
void SetWmkPreviewPaper(WMPREVIEWINFO* p, BOOL bPortrait, LONG a, LONG b);
void SetWmkPreviewText(WMPREVIEWINFO* p, const WCHAR* pszText);
void SetWmkPreviewStyle(WMPREVIEWINFO* p, int nStyle);
void SetWmkPreviewColor(WMPREVIEWINFO* p, COLORREF cr);
void SetWmkPreviewFrame(WMPREVIEWINFO* p, DWORD nFrame);
void SetWmkPreviewPosX(WMPREVIEWINFO* p, LONG n);
void SetWmkPreviewPosY(WMPREVIEWINFO* p, LONG n);
void SetWmkPreviewFromInfo(WMPREVIEWINFO* p, const WMINFO* pW);
void FitWmkPreviewPaper(WMPREVIEWINFO* p, HWND hCtl);
void DrawWmkPreview(WMPREVIEWINFO* p, HWND hDlg, int nCtlId, const OEMDEV* pDev);

// The paper and output paper of a devmode as texts, with the size of the
// user size, forms and custom papers (the preset summary's paper rows).
void GetSummaryPaperTexts(const PAGECTX* pCtx, const OEMDEV* pDev, WCHAR* pszPaper, int cchPaper, WCHAR* pszOut,
                          int cchOut);

// The settings summary box (control 1123) and its cell tooltips.
void DrawSettingsSummary(HDC hdc, const RECT* pItem, HWND hDlg, HWND hToolTip);
void DrawCellPicture(HDC hdc, int l, int t, int r, int b, int nImage, int nMask);
void InsetCellRect(int nAmount, const RECT* pRect, RECT* pOut);
void AddViewTipsTip(HWND hDlg, HWND hToolTip, int nLeft, int nTop, int nRight, int nBottom, const DWORD* pRecords,
                    int nCount);
