// Page templates fitted to the property sheet's page area. The property
// sheet sizes its page area from each page template's width and height in
// the dialog units of the sheet frame's own font, while a page lays out its
// controls in the units of its template's font. A page with a larger font
// than the frame's (our pages use 9 points, the frame 8) would lose its
// bottom and right edge. The host therefore hands the sheet a copy of each
// page template whose width and height are grown by what a hidden probe
// sheet shows: the page area it gives a template against the size the
// page's own font needs. A platform that sizes the area in the page's font
// needs no growth and gets the template as it stands.
#include "sim/host/pagefit.h"

#include <commctrl.h>
#include <prsht.h>
#include <cstring>

// Where a template keeps its size, and how long its header with the font
// part is.
struct TEMPLATESHAPE {
    DWORD cbHeader;    // header, menu, class, title and font part
    DWORD offCx;       // width, then height, as WORDs
    DWORD offItems;    // item count (WORD)
};

static BOOL SkipSzOrOrd(const BYTE* p, DWORD cb, DWORD* pOff)
{
    DWORD off = *pOff;
    if (off + 2 > cb)
        return FALSE;
    if (*(const WORD*)(p + off) == 0xFFFF) {
        *pOff = off + 4;
        return *pOff <= cb;
    }
    while (off + 2 <= cb && *(const WORD*)(p + off))
        off += 2;
    if (off + 2 > cb)
        return FALSE;
    *pOff = off + 2;
    return TRUE;
}

static BOOL ReadTemplateShape(const BYTE* p, DWORD cb, TEMPLATESHAPE* pShape)
{
    if (!p || cb < 18)
        return FALSE;
    BOOL bEx = ((const WORD*)p)[0] == 1 && ((const WORD*)p)[1] == 0xFFFF;
    if (bEx && cb < 26)
        return FALSE;
    DWORD dwStyle = bEx ? *(const DWORD*)(p + 12) : *(const DWORD*)p;
    pShape->offItems = bEx ? 16 : 8;
    pShape->offCx = bEx ? 22 : 14;
    DWORD off = bEx ? 26 : 18;
    for (int field = 0; field < 3; field++)
        if (!SkipSzOrOrd(p, cb, &off))
            return FALSE;
    if (dwStyle & DS_SETFONT) {
        off += bEx ? 6 : 2;   // point size, and weight, italic, charset
        if (!SkipSzOrOrd(p, cb, &off))
            return FALSE;
    }
    pShape->cbHeader = off;
    return TRUE;
}

static int CALLBACK HideProbeSheet(HWND, UINT uMsg, LPARAM lParam)
{
    if (uMsg == PSCB_PRECREATE && lParam) {
        BYTE* p = (BYTE*)lParam;
        DWORD* pStyle = ((const WORD*)p)[1] == 0xFFFF ? (DWORD*)(p + 12) : (DWORD*)p;
        *pStyle &= ~WS_VISIBLE;
    }
    return 0;
}

static INT_PTR CALLBACK ProbePageProc(HWND, UINT uMsg, WPARAM, LPARAM) { return uMsg == WM_INITDIALOG; }

// Shows a template without its controls as the only page of a hidden
// sheet: the page area the sheet gives it, and the size its own font needs
// for cxNeed x cyNeed dialog units, both in pixels.
static BOOL ProbePageArea(const BYTE* pProbe, WORD cxNeed, WORD cyNeed, SIZE* pArea, SIZE* pNeeded)
{
    PROPSHEETPAGEW psp = {};
    psp.dwSize = sizeof(psp);
    psp.dwFlags = PSP_DLGINDIRECT;
    psp.pResource = (LPCDLGTEMPLATEW)pProbe;
    psp.pfnDlgProc = ProbePageProc;
    PROPSHEETHEADERW hdr = {};
    hdr.dwSize = sizeof(hdr);
    hdr.dwFlags = PSH_MODELESS | PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_USECALLBACK;
    hdr.pfnCallback = HideProbeSheet;
    hdr.pszCaption = L"";
    hdr.nPages = 1;
    hdr.ppsp = &psp;
    HWND hSheet = (HWND)PropertySheetW(&hdr);
    if (!hSheet || hSheet == (HWND)(INT_PTR)-1)
        return FALSE;
    HWND hPage = (HWND)SendMessageW(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    BOOL bOk = FALSE;
    RECT rc, need = {0, 0, cxNeed, cyNeed};
    if (hPage && GetClientRect(hPage, &rc) && MapDialogRect(hPage, &need)) {
        pArea->cx = rc.right - rc.left;
        pArea->cy = rc.bottom - rc.top;
        pNeeded->cx = need.right;
        pNeeded->cy = need.bottom;
        bOk = TRUE;
    }
    DestroyWindow(hSheet);
    return bOk;
}

// Fitted sizes already measured, by font part and size. The font part
// holds the template's caption too, so every page of a sheet has an entry
// of its own: there is room for more pages than a sheet holds.
struct FITENTRY {
    BYTE key[96];
    DWORD cbKey;
    WORD cx, cy;
    WORD cxFit, cyFit;
};
static FITENTRY s_Fits[32];
static int s_nFits;

static const FITENTRY* FindFit(const BYTE* pKey, DWORD cbKey, WORD cx, WORD cy)
{
    for (int i = 0; i < s_nFits; i++)
        if (s_Fits[i].cbKey == cbKey && s_Fits[i].cx == cx && s_Fits[i].cy == cy &&
            memcmp(s_Fits[i].key, pKey, cbKey) == 0)
            return &s_Fits[i];
    return NULL;
}

// The size a template needs in the sheet's units: grown by the measured
// ratio, then checked against the sheet once more and grown by single
// units while a pixel is still missing. Never smaller than it was.
static void MeasureFit(BYTE* pProbe, const TEMPLATESHAPE& shape, WORD cx, WORD cy, WORD* pcxFit, WORD* pcyFit)
{
    WORD* pSize = (WORD*)(pProbe + shape.offCx);
    *pcxFit = cx;
    *pcyFit = cy;
    SIZE area, needed;
    if (!ProbePageArea(pProbe, cx, cy, &area, &needed) || area.cx <= 0 || area.cy <= 0)
        return;
    if (area.cx < needed.cx)
        *pcxFit = (WORD)((cx * needed.cx + area.cx - 1) / area.cx);
    if (area.cy < needed.cy)
        *pcyFit = (WORD)((cy * needed.cy + area.cy - 1) / area.cy);
    for (int round = 0; round < 4 && (*pcxFit != cx || *pcyFit != cy); round++) {
        pSize[0] = *pcxFit;
        pSize[1] = *pcyFit;
        if (!ProbePageArea(pProbe, cx, cy, &area, &needed))
            break;
        if (area.cx >= needed.cx && area.cy >= needed.cy)
            break;
        if (area.cx < needed.cx)
            ++*pcxFit;
        if (area.cy < needed.cy)
            ++*pcyFit;
    }
}

/***********************************************************************
 *  CopyFittedPageTemplate
 */
BYTE* CopyFittedPageTemplate(HMODULE hTemplates, WORD wTemplate, DWORD* pcb)
{
    HRSRC hRes = hTemplates ? FindResourceW(hTemplates, MAKEINTRESOURCEW(wTemplate), RT_DIALOG) : NULL;
    HGLOBAL hData = hRes ? LoadResource(hTemplates, hRes) : NULL;
    const BYTE* pRes = hData ? (const BYTE*)LockResource(hData) : NULL;
    DWORD cb = hRes ? SizeofResource(hTemplates, hRes) : 0;
    TEMPLATESHAPE shape;
    if (!pRes || !ReadTemplateShape(pRes, cb, &shape))
        return NULL;
    BYTE* pCopy = (BYTE*)HeapAlloc(GetProcessHeap(), 0, cb);
    if (!pCopy)
        return NULL;
    memcpy(pCopy, pRes, cb);
    WORD* pSize = (WORD*)(pCopy + shape.offCx);
    WORD cx = pSize[0], cy = pSize[1];
    // The font part (after the size fields) tells fits apart.
    const BYTE* pKey = pRes + shape.offCx + 4;
    DWORD cbKey = shape.cbHeader - (shape.offCx + 4);
    if (cbKey > sizeof(s_Fits[0].key))
        cbKey = sizeof(s_Fits[0].key);
    const FITENTRY* pFit = FindFit(pKey, cbKey, cx, cy);
    FITENTRY fit = {};
    if (!pFit) {
        BYTE* pProbe = (BYTE*)HeapAlloc(GetProcessHeap(), 0, shape.cbHeader);
        if (!pProbe) {
            HeapFree(GetProcessHeap(), 0, pCopy);
            return NULL;
        }
        memcpy(pProbe, pRes, shape.cbHeader);
        *(WORD*)(pProbe + shape.offItems) = 0;
        memcpy(fit.key, pKey, cbKey);
        fit.cbKey = cbKey;
        fit.cx = cx;
        fit.cy = cy;
        MeasureFit(pProbe, shape, cx, cy, &fit.cxFit, &fit.cyFit);
        HeapFree(GetProcessHeap(), 0, pProbe);
        if (s_nFits < (int)ARRAYSIZE(s_Fits))
            s_Fits[s_nFits++] = fit;
        pFit = &fit;
    }
    pSize[0] = pFit->cxFit;
    pSize[1] = pFit->cyFit;
    if (pcb)
        *pcb = cb;
    return pCopy;
}
