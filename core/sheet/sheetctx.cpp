// Page context and sheet data: the accessors every page reads the sheet
// through, for the three layouts of sheet data the host builds.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

// Before WM_INITDIALOG a page has no context of its own and is handed this
// one. Its sheet data is a few zero bytes; every accessor refuses it, so
// nothing a page writes too early lands in storage that all sheets share.
static BYTE s_FallbackSheet[8];
static PAGECTX s_FallbackCtx = [] {
    PAGECTX c = {};
    c.dwSize = sizeof(c);
    c.lParam = (LPARAM)s_FallbackSheet;
    return c;
}();

// Which layout a context's sheet data has; SHEET_NONE for no usable data.
enum SHEETLAYOUT { SHEET_NONE, SHEET_FULL, SHEET_DOC, SHEET_PRN };

static SHEETLAYOUT LayoutOf(const PAGECTX* pCtx, BYTE** ppSheet)
{
    *ppSheet = NULL;
    if (!pCtx || pCtx == &s_FallbackCtx || !pCtx->lParam)
        return SHEET_NONE;
    BYTE* p = (BYTE*)pCtx->lParam;
    if (p == s_FallbackSheet)
        return SHEET_NONE;
    *ppSheet = p;
    if (p[0] == SHEET_FULLUI)
        return SHEET_FULL;
    if (p[1] == SHEETKIND_DOCUMENT)
        return SHEET_DOC;
    if (p[1] == SHEETKIND_PRINTER)
        return SHEET_PRN;
    *ppSheet = NULL;
    return SHEET_NONE;
}

static HOSTFULLSHEET* FullSheet(BYTE* p) { return (HOSTFULLSHEET*)p; }
static HOSTUIBLOCK* DocSheet(BYTE* p) { return (HOSTUIBLOCK*)p; }
static HOSTPRNSHEET* PrnSheet(BYTE* p) { return (HOSTPRNSHEET*)p; }

HOSTUIBLOCK* GetCtxHostUIBlock(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_DOC: return DocSheet(p);
    case SHEET_PRN: return PrnSheet(p)->pUIBlock;
    default: return NULL;
    }
}

static OEMUIPSPARAM* SheetParams(const PAGECTX* pCtx)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock ? pBlock->pOEMUIPSParam : NULL;
}

/***********************************************************************
 *  GetPageCtxFromWnd
 *
 * The context kept in the dialog's DWLP_USER, or the fallback context.
 */
PAGECTX* GetPageCtxFromWnd(HWND hDlg)
{
    PAGECTX* pCtx = hDlg ? (PAGECTX*)GetWindowLongPtrW(hDlg, DWLP_USER) : NULL;
    return pCtx ? pCtx : &s_FallbackCtx;
}

BOOL IsFullUISheet(const PAGECTX* pCtx)
{
    BYTE* p;
    return LayoutOf(pCtx, &p) == SHEET_FULL;
}

BYTE GetSheetKind(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_DOC: return SHEETKIND_DOCUMENT;
    case SHEET_PRN: return SHEETKIND_PRINTER;
    default: return 0;
    }
}

BYTE GetHostSheetKindByte(const PAGECTX* pCtx)
{
    if (!pCtx || pCtx == &s_FallbackCtx || !pCtx->lParam)
        return 0;
    return ((const BYTE*)pCtx->lParam)[1];
}

OEMDEV* GetCtxOEMDev(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: {
        BYTE* pdm = (BYTE*)FullSheet(p)->pDevMode;
        return pdm ? (OEMDEV*)(pdm + FULLUI_DM_OEMDEV) : NULL;
    }
    case SHEET_DOC: {
        OEMUIPSPARAM* pps = DocSheet(p)->pOEMUIPSParam;
        return pps ? (OEMDEV*)pps->pOEMDM : NULL;
    }
    case SHEET_PRN: return &PrnSheet(p)->OEMDev;
    default: return NULL;
    }
}

HANDLE GetCtxPrinterHandle(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: return FullSheet(p)->hPrinter;
    case SHEET_DOC: {
        OEMUIPSPARAM* pps = DocSheet(p)->pOEMUIPSParam;
        return pps ? pps->hPrinter : INVALID_HANDLE_VALUE;
    }
    case SHEET_PRN: return PrnSheet(p)->hPrinter;
    default: return INVALID_HANDLE_VALUE;
    }
}

DWORD GetCtxSheetFlags(const PAGECTX* pCtx)
{
    OEMUIPSPARAM* pps = SheetParams(pCtx);
    return pps ? pps->dwFlags : 0;
}

BOOL CanChangeDocSettings(const PAGECTX* pCtx)
{
    BYTE* p;
    SHEETLAYOUT k = LayoutOf(pCtx, &p);
    if (k == SHEET_FULL)
        return FullSheet(p)->dwPermission;
    OEMUIPSPARAM* pps = SheetParams(pCtx);
    return pps && !(pps->dwFlags & DM_NOPERMISSION);
}

BOOL CanChangePrnSettings(const PAGECTX* pCtx)
{
    BYTE* p;
    SHEETLAYOUT k = LayoutOf(pCtx, &p);
    if (k == SHEET_FULL)
        return FullSheet(p)->dwPermission;
    OEMUIPSPARAM* pps = SheetParams(pCtx);
    return pps && !(pps->dwFlags & DPS_NOPERMISSION);
}

BOOL IsCtxUserDocument(const PAGECTX* pCtx)
{
    BYTE* p;
    SHEETLAYOUT k = LayoutOf(pCtx, &p);
    if (k == SHEET_FULL)
        return FullSheet(p)->dwUserDocument <= 1;
    OEMUIPSPARAM* pps = SheetParams(pCtx);
    return pps && ((pps->dwFlags & DM_ADVANCED) || !(pps->dwFlags & DM_USER_DEFAULT));
}

DEVMODEW* GetCtxPublicDMode(const PAGECTX* pCtx)
{
    BYTE* p;
    if (LayoutOf(pCtx, &p) == SHEET_FULL)
        return FullSheet(p)->pDevMode;
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock && pBlock->pOEMCUIPParam ? pBlock->pOEMCUIPParam->pPublicDM : NULL;
}

static DWORD* NoSaveFlagOf(const PAGECTX* pCtx, DWORD** ppChanged)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: *ppChanged = &FullSheet(p)->bChanged; return &FullSheet(p)->bNoSave;
    case SHEET_DOC: *ppChanged = &DocSheet(p)->bChanged; return &DocSheet(p)->bNoSave;
    case SHEET_PRN: *ppChanged = &PrnSheet(p)->bChanged; return &PrnSheet(p)->bNoSave;
    default: *ppChanged = NULL; return NULL;
    }
}

DWORD GetCtxNoSaveFlag(const PAGECTX* pCtx)
{
    DWORD* pChanged;
    DWORD* pNoSave = NoSaveFlagOf(pCtx, &pChanged);
    return pNoSave ? *pNoSave : 0;
}

// The host clears the flag; we only ever set it.
void SetCtxChangedFlag(const PAGECTX* pCtx)
{
    DWORD* pChanged;
    NoSaveFlagOf(pCtx, &pChanged);
    if (pChanged)
        *pChanged = 1;
}

BOOL CheckCtxOptItem419(const PAGECTX* pCtx)
{
    BYTE* p;
    SHEETLAYOUT k = LayoutOf(pCtx, &p);
    if (k == SHEET_FULL)
        return TRUE;
    if (k == SHEET_NONE)
        return FALSE;
    return CheckOptItem419(GetCtxHostUIBlock(pCtx));
}

PAGEDATA* GetCtxPageData(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: return &FullSheet(p)->PageData.PageData;
    case SHEET_DOC: return &DocSheet(p)->PageData.PageData;
    case SHEET_PRN: return &PrnSheet(p)->PageData.PageData;
    default: return NULL;
    }
}

OEMDEV* GetCtxSavedOEMDev(const PAGECTX* pCtx)
{
    BYTE* p;
    if (LayoutOf(pCtx, &p) == SHEET_FULL)
        return &FullSheet(p)->SavedOEMDev;
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock ? &pBlock->SavedOEMDev : NULL;
}

static OEMDEV* DefaultOEMDevBuffer(const PAGECTX* pCtx)
{
    BYTE* p;
    if (LayoutOf(pCtx, &p) == SHEET_FULL)
        return &FullSheet(p)->DefaultOEMDev;
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    return pBlock ? &pBlock->DefaultOEMDev : NULL;
}

DEVOPTION* GetCtxDevOption(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: {
        BYTE* pdm = (BYTE*)FullSheet(p)->pDevMode;
        return pdm ? (DEVOPTION*)(pdm + FULLUI_DM_DEVOPTION) : NULL;
    }
    case SHEET_DOC: return &DocSheet(p)->DevOption;
    case SHEET_PRN: return &PrnSheet(p)->DevOption;
    default: return NULL;
    }
}

BYTE* GetCtxDevOptionExt(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: {
        BYTE* pdm = (BYTE*)FullSheet(p)->pDevMode;
        return pdm ? pdm + FULLUI_DM_DEVOPTIONEXT : NULL;
    }
    case SHEET_PRN: return PrnSheet(p)->byDevOptionExt;
    default: return NULL;
    }
}

// The sheet's tray media as the host last read it from the device.
TRAYMEDIABLOCK* GetCtxTrayMediaBlock(const PAGECTX* pCtx)
{
    BYTE* p;
    switch (LayoutOf(pCtx, &p)) {
    case SHEET_FULL: return &FullSheet(p)->TrayMedia;
    case SHEET_DOC: return &DocSheet(p)->TrayMedia;
    case SHEET_PRN: return &PrnSheet(p)->TrayMedia;
    default: return NULL;
    }
}

int IsCtxSheetLandscape(const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    return pDev ? IsSheetLandscape(pDev) : -1;
}

/***********************************************************************
 *  InitCtxDefOEMDev
 *
 * Fills the sheet's default private devmode: the printer's stored defaults
 * when it has them, else the built-in image with the locale's paper and
 * units and the colour mode of a monochrome driver.
 */
OEMDEV* InitCtxDefOEMDev(const CAPSBLOCK* pCaps, const PAGECTX* pCtx)
{
    OEMDEV* pBuf = DefaultOEMDevBuffer(pCtx);
    if (!pBuf)
        return NULL;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    if (hPrinter != INVALID_HANDLE_VALUE && ReadDefaultOEMDev(hPrinter, pBuf))
        return pBuf;
    ApplyLocaleDefaults(pCaps, NULL);
    CopyMemory(pBuf, &g_DefaultOEMDev, sizeof(OEMDEV));
    if (hPrinter != INVALID_HANDLE_VALUE)
        SetMonoByDriverName(pBuf, hPrinter, NULL);
    return pBuf;
}

OEMDEV* GetCtxBuiltDefOEMDev(const CAPSBLOCK* pCaps, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pBuf = DefaultOEMDevBuffer(pCtx);
    if (pData && pBuf && (pData->dwStateFlags & PDSF_DEFOEMDEV_BUILT))
        return pBuf;
    OEMDEV* pDev = InitCtxDefOEMDev(pCaps, pCtx);
    if (pDev && pData)
        pData->dwStateFlags |= PDSF_DEFOEMDEV_BUILT;
    return pDev;
}

/***********************************************************************
 *  GetCtxDefDevOption
 *
 * The sheet's default device options, filled from the printer's
 * "DefaultDevOption" when it holds exactly one block, else the built-in ones.
 */
DEVOPTION* GetCtxDefDevOption(const PAGECTX* pCtx)
{
    BYTE* p;
    DEVOPTION* pBuf = NULL;
    if (LayoutOf(pCtx, &p) == SHEET_FULL) {
        pBuf = &FullSheet(p)->DefaultDevOption;
    } else {
        HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
        pBuf = pBlock ? &pBlock->DefaultDevOption : NULL;
    }
    if (!pBuf)
        return NULL;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    ReadPrinterDefDevOption(hPrinter == INVALID_HANDLE_VALUE ? NULL : hPrinter, pBuf);
    return pBuf;
}
