// Preset records built from a sheet or a printer's defaults, and a preset
// applied to a sheet.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"
#include "settings/easyset.h"
#include "settings/settings.h"

// A record of the devmode with the sheet's lists (pCtx), or with the
// built-in watermarks and per-page lists (no pCtx); NULL on any failure.
EASYSETREC* CreateEasySetRec(const WCHAR* pszName, const WCHAR* pszComment, const RECALLFLAGS* pFlags,
                             WORD wFactory, WORD wIconShown, WORD wIconIndex, HANDLE hPrinter,
                             const WCHAR* pszPrinter, OEMDEV* pDev, const PAGECTX* pCtx);
EASYSETREC* CreateEasySetRecFromDoc(SETTINGSDOC* pDoc);
EASYSETREC* CreateDefaultEasySetRec(HANDLE hPrinter);
EASYSETREC* RewriteEasySetHead(EASYSETREC* pRec);

// Applies a preset to the sheet as its recall flags say; a preset that
// cannot be read whole changes nothing.
void ApplyEasySet(const EASYSETREC* pRec, const PAGECTX* pCtx);
int ApplyEasySetOEMDev(const PAGECTX* pCtx, const EASYSETREC* pRec, OEMDEV* pDev);
int IsEasySetInEffect(const PAGECTX* pCtx, const EASYSETREC* pRec);
int CtxDMCheckListPositions(const PAGECTX* pCtx, OEMDEV* pDev);
