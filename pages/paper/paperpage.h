// Inside the Paper page: the parts its procedure and its control handlers share.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"

constexpr DWORD PAPER_PAGE_ID = 100;

// The page's tooltip window, kept per page window.

void OnPaperSetActive(HWND hDlg, PAGECTX* pCtx);
void UpdatePaperEnables(HWND hDlg, PAGECTX* pCtx);
void UpdatePaperGeometry(PAGECTX* pCtx);
LONG GetPaperFitZoom(PAGECTX* pCtx);
int ConfirmOHPInterleave(HWND hDlg, PAGECTX* pCtx);
LRESULT OnPaperPageCommand(HWND hDlg, WPARAM wParam);

// Show routines (private devmode to control).
void SelectPaperSizeCombo(HWND hDlg, PAGECTX* pCtx);
void SelectOutPaperSizeCombo(HWND hDlg, PAGECTX* pCtx);
void ShowZoomMode(HWND hDlg, PAGECTX* pCtx);
void ShowZoomValue(HWND hDlg, PAGECTX* pCtx);
void ShowOrientation(HWND hDlg, PAGECTX* pCtx);
void SelectInTrayCombo(HWND hDlg, PAGECTX* pCtx);
void SelectMediaTypeCombo(HWND hDlg, PAGECTX* pCtx);
void ShowCopies(HWND hDlg, PAGECTX* pCtx);
void ShowPaperChecks(HWND hDlg, PAGECTX* pCtx);
void SelectJobRetentionCombo(HWND hDlg, PAGECTX* pCtx);

// Read routines (control to private devmode): 1 taken, 0 refused.
int ReadPaperSizeCombo(HWND hDlg, PAGECTX* pCtx);
int ReadOutPaperSizeCombo(HWND hDlg, PAGECTX* pCtx);
int ReadZoomMode(HWND hDlg, PAGECTX* pCtx);
int ReadZoomValue(HWND hDlg, PAGECTX* pCtx);
int ReadOrientation(HWND hDlg, PAGECTX* pCtx);
int ReadInTrayCombo(HWND hDlg, PAGECTX* pCtx);
int ReadMediaTypeCombo(HWND hDlg, PAGECTX* pCtx);
int ReadCopiesEdit(HWND hDlg, PAGECTX* pCtx);
int ReadCollateCheck(HWND hDlg, PAGECTX* pCtx);
int ReadJobOffsetCheck(HWND hDlg, PAGECTX* pCtx);
int ReadPaperOption1Check(HWND hDlg, PAGECTX* pCtx);
int ReadPaperOption2Check(HWND hDlg, PAGECTX* pCtx);
int ReadFullBleedCheck(HWND hDlg, PAGECTX* pCtx);
int ReadJobRetentionCombo(HWND hDlg, PAGECTX* pCtx);
