// The quality image of the quality page's preview: a picture of the chosen
// colour matching, with the two-colour mark for two-colour printing.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"
#include "framework/preview/preview.h"

namespace {

const WORD kQualityA[10][2] = {{369, 370}, {373, 374}, {377, 378}, {381, 382}, {385, 386},
                               {387, 388}, {391, 392}, {395, 396}, {399, 400}, {1082, 1083}};
const WORD kQualityB[10][2] = {{371, 372}, {375, 376}, {379, 380}, {383, 384}, {371, 372},
                               {389, 390}, {393, 394}, {397, 398}, {401, 402}, {1084, 1085}};

int QualityRow(BYTE nColorMatch)
{
    static const BYTE kRow[10] = {0, 7, 5, 6, 3, 8, 1, 4, 2, 9};
    return nColorMatch <= 9 ? kRow[nColorMatch] : 0;
}

// A bitmap resource as its header, bounded by the resource's size.
const BITMAPINFOHEADER* FindDib(int nId, DWORD* pcb)
{
    HINSTANCE hRes = GetImgResInst();
    HRSRC hr = hRes ? FindResourceW(hRes, MAKEINTRESOURCEW(nId), (LPCWSTR)RT_BITMAP) : NULL;
    HGLOBAL hg = hr ? LoadResource(hRes, hr) : NULL;
    const BITMAPINFOHEADER* p = hg ? (const BITMAPINFOHEADER*)LockResource(hg) : NULL;
    DWORD cb = hr ? SizeofResource(hRes, hr) : 0;
    if (!p || cb < sizeof(BITMAPINFOHEADER) || p->biSize < sizeof(BITMAPINFOHEADER) || p->biSize > cb)
        return NULL;
    *pcb = cb;
    return p;
}

DWORD ColourTableBytes(const BITMAPINFOHEADER* p)
{
    if (p->biClrUsed)
        return p->biClrUsed * 4;
    switch (p->biBitCount) {
    case 1: return 8;
    case 4: return 64;
    case 8: return 1024;
    default: return 0;
    }
}

// The bits behind the header and colour table, when the resource holds
// all of them.
const void* DibBits(const BITMAPINFOHEADER* p, DWORD cb)
{
    DWORD off = p->biSize + ColourTableBytes(p);
    LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    DWORD stride = (((DWORD)p->biWidth * p->biBitCount + 31) / 32) * 4;
    if (p->biWidth <= 0 || h <= 0 || p->biBitCount == 0 || off > cb || (cb - off) / stride < (DWORD)h)
        return NULL;
    return (const BYTE*)p + off;
}

// One DIB through its own palette at (x, y), its own size.
void StretchDib(HDC hdc, int x, int y, const BITMAPINFOHEADER* p, const void* pBits, DWORD dwRop, HPALETTE hPal)
{
    HPALETTE hOld = NULL;
    if (hPal) {
        hOld = SelectPalette(hdc, hPal, TRUE);
        RealizePalette(hdc);
    }
    SetStretchBltMode(hdc, COLORONCOLOR);
    LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    StretchDIBits(hdc, x, y, p->biWidth, h, 0, 0, p->biWidth, h, pBits, (const BITMAPINFO*)p, DIB_RGB_COLORS, dwRop);
    if (hOld) {
        SelectPalette(hdc, hOld, TRUE);
        RealizePalette(hdc);
    }
}

}  // namespace

/***********************************************************************
 *  DrawQualityImage
 *
 * The quality picture of the colour-matching mode centred on (cx, cy),
 * mask first. Returns the picture's palette for the caller to realise
 * and delete, or NULL.
 */
HPALETTE DrawQualityImage(HDC hdc, const OEMDEV* pDev, int cx, int cy)
{
    if (!pDev)
        return NULL;
    int row = QualityRow(pDev->nColorMatch);
    const WORD* pair = (pDev->nColorMode == 0 || pDev->nColorMode == 2) ? kQualityA[row] : kQualityB[row];
    DWORD cbImg = 0, cbMask = 0;
    const BITMAPINFOHEADER* pImg = FindDib(pair[0], &cbImg);
    const BITMAPINFOHEADER* pMask = FindDib(pair[1], &cbMask);
    const void* pImgBits = pImg ? DibBits(pImg, cbImg) : NULL;
    const void* pMaskBits = pMask ? DibBits(pMask, cbMask) : NULL;
    if (!pImgBits || !pMaskBits)
        return NULL;
    LONG h = pImg->biHeight < 0 ? -pImg->biHeight : pImg->biHeight;
    int x = cx - pImg->biWidth / 2, y = cy - h / 2;
    HPALETTE hMaskPal = ColourTableBytes(pMask) ? CreateDIBPalette(pMask) : NULL;
    StretchDib(hdc, x, y, pMask, pMaskBits, SRCAND, hMaskPal);
    if (hMaskPal)
        DeleteObject(hMaskPal);
    HPALETTE hPal = ColourTableBytes(pImg) ? CreateDIBPalette(pImg) : NULL;
    StretchDib(hdc, x, y, pImg, pImgBits, SRCINVERT, hPal);
    return hPal;
}

void DrawTwoColorsMark(HDC hdc, const RECT* pRect, const OEMDEV* pDev)
{
    int nImage, nMask;
    if (!pDev || pDev->nColorMode != 2 || !GetTwoColorsMark(pDev->nSelectTwoColors, &nImage, &nMask))
        return;
    DWORD cb;
    const BITMAPINFOHEADER* p = FindDib(kQualityA[QualityRow(pDev->nColorMatch)][0], &cb);
    if (!p)
        return;
    LONG H = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    int add = (pDev->nColorMatch == 3 || pDev->nColorMatch == 6) ? 17 : 3;
    int y = pRect->top + abs(pRect->bottom - pRect->top) / 2 - H / 2 + add;
    DrawPicturePairAt(hdc, 15, y, nImage, nMask);
}

/***********************************************************************
 *  DrawQualityPreview
 *
 * The quality page's preview box: white, framed, the quality picture in
 * the middle and the two-colour mark, copied in one step.
 */
void DrawQualityPreview(HDC hdc, const RECT* pItem, const PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!hdc || !pItem)
        return;
    int w = pItem->right - pItem->left, h = pItem->bottom - pItem->top;
    HDC hdcMem = CreateCompatibleDC(hdc);
    HBITMAP hbm = hdcMem ? CreateCompatibleBitmap(hdc, w, h) : NULL;
    if (!hdcMem || !hbm) {
        if (hbm) DeleteObject(hbm);
        if (hdcMem) DeleteDC(hdcMem);
        return;
    }
    HGDIOBJ hOldBmp = SelectObject(hdcMem, hbm);
    HGDIOBJ hOldBrush = SelectObject(hdcMem, GetStockObject(WHITE_BRUSH));
    PatBlt(hdcMem, 0, 0, w, h, PATCOPY);
    SelectObject(hdcMem, hOldBrush);
    DrawPreviewFrame(hdcMem, pItem);
    HPALETTE hPal = DrawQualityImage(hdcMem, pDev, pItem->left + w / 2, pItem->top + h / 2);
    DrawTwoColorsMark(hdcMem, pItem, pDev);
    DrawPreviewFrame(hdcMem, pItem);
    HPALETTE hOldPal = NULL;
    if (hPal) {
        hOldPal = SelectPalette(hdc, hPal, FALSE);
        RealizePalette(hdc);
    }
    BitBlt(hdc, 0, 0, w, h, hdcMem, 0, 0, SRCCOPY);
    if (hPal) {
        SelectPalette(hdc, hOldPal, TRUE);
        RealizePalette(hdc);
        DeleteObject(hPal);
    }
    SelectObject(hdcMem, hOldBmp);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
}
