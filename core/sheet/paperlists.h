// The sheet's paper lists: the model's papers, the printer's forms that may
// be offered as papers and the registered custom papers, built once per sheet.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/model/paperids.h"
#include "core/sheet/sheetctx.h"

BOOL IsFormListable(const CUSTOMPAPERDATA* pCustom, const FORM_INFO_1W* pForm, DWORD* pbUserSize);
DWORD BuildPaperSizeList(const WCHAR* pszPrinterName, const CUSTOMPAPERDATA* pCustom, BOOL bListForms,
                         PAPERLISTREC** ppList);
DWORD BuildOutPaperSizeList(const WCHAR* pszPrinterName, const CUSTOMPAPERDATA* pCustom, BOOL bListForms,
                            const PAPERLISTREC* pPaperList, PAPERLISTREC** ppList);
void FreeOptList(void* pList);

// The sheet's paper lists, built at the first page's WM_INITDIALOG and freed
// at the first WM_DESTROY.
void PaperListPageMsg(HWND hDlg, UINT uMsg, WPARAM wParam, PAGECTX* pCtx);
void BuildSheetPaperLists(PAGECTX* pCtx);
void FreeSheetPaperLists(HWND hDlg);
PAPERLISTREC* GetCtxPaperList(const PAGECTX* pCtx);
PAPERLISTREC* GetCtxOutPaperList(const PAGECTX* pCtx);
DWORD GetCtxPaperCount(const PAGECTX* pCtx);
DWORD GetCtxOutPaperCount(const PAGECTX* pCtx);
