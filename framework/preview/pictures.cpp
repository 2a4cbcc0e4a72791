// Pictures of the image library as the previews draw them: a picture is
// loaded by id when a layer needs it and released when the layer is done.
#include "framework/preview/previewdraw.h"
#include "base/base.h"
#include "core/core.h"

BOOL LoadPreviewPicture(int nId, PREVIEWPIC* pPic)
{
    pPic->hbm = NULL;
    pPic->cx = pPic->cy = 0;
    HINSTANCE hRes = GetImgResInst();
    if (!hRes || nId <= 0)
        return FALSE;
    pPic->hbm = (HBITMAP)LoadImageW(hRes, MAKEINTRESOURCEW(nId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (!pPic->hbm)
        return FALSE;
    SIZE s = GetBitmapSize(pPic->hbm);
    if (s.cx <= 0 || s.cy <= 0) {
        FreePreviewPicture(pPic);
        return FALSE;
    }
    pPic->cx = s.cx;
    pPic->cy = s.cy;
    return TRUE;
}

// The size a picture is drawn at, read from its bitmap header without
// making the bitmap: layouts that place several pictures measure them first.
BOOL GetPreviewPictureSize(int nId, SIZE* pSize)
{
    pSize->cx = pSize->cy = 0;
    HINSTANCE hRes = GetImgResInst();
    HRSRC hInfo = (hRes && nId > 0) ? FindResourceW(hRes, MAKEINTRESOURCEW(nId), (LPCWSTR)RT_BITMAP) : NULL;
    DWORD cb = hInfo ? SizeofResource(hRes, hInfo) : 0;
    HGLOBAL hData = cb >= sizeof(BITMAPCOREHEADER) ? LoadResource(hRes, hInfo) : NULL;
    const BYTE* p = hData ? (const BYTE*)LockResource(hData) : NULL;
    if (!p)
        return FALSE;
    LONG cx, cy;
    DWORD dwHeader = *(const DWORD*)p;
    if (dwHeader == sizeof(BITMAPCOREHEADER)) {
        const BITMAPCOREHEADER* h = (const BITMAPCOREHEADER*)p;
        cx = h->bcWidth;
        cy = h->bcHeight;
    } else if (dwHeader >= sizeof(BITMAPINFOHEADER) && cb >= sizeof(BITMAPINFOHEADER)) {
        const BITMAPINFOHEADER* h = (const BITMAPINFOHEADER*)p;
        cx = h->biWidth;
        cy = h->biHeight;
        if (cy < 0 && cy >= -0x7FFF)
            cy = -cy;   // a top-down bitmap
    } else {
        return FALSE;
    }
    if (cx <= 0 || cy <= 0 || cx > 0x7FFF || cy > 0x7FFF)
        return FALSE;
    pSize->cx = cx;
    pSize->cy = cy;
    return TRUE;
}

void FreePreviewPicture(PREVIEWPIC* pPic)
{
    if (pPic->hbm)
        DeleteObject(pPic->hbm);
    pPic->hbm = NULL;
}

// Copies a loaded bitmap to (x, y) at its own size.
static void BlitBitmap(HDC hdc, int x, int y, HBITMAP hbm, int cx, int cy, DWORD dwRop)
{
    HDC hdcSrc = CreateCompatibleDC(hdc);
    if (!hdcSrc)
        return;
    HGDIOBJ hOld = SelectObject(hdcSrc, hbm);
    BitBlt(hdc, x, y, cx, cy, hdcSrc, 0, 0, dwRop);
    SelectObject(hdcSrc, hOld);
    DeleteDC(hdcSrc);
}

void DrawLoadedPair(HDC hdc, int x, int y, const PREVIEWPIC* pImage, const PREVIEWPIC* pMask)
{
    BlitBitmap(hdc, x, y, pMask->hbm, pImage->cx, pImage->cy, SRCAND);
    BlitBitmap(hdc, x, y, pImage->hbm, pImage->cx, pImage->cy, SRCINVERT);
}

// A picture's pixels as 32-bit rows from the top; NULL when unreadable. The
// caller frees the block with LocalFree.
static DWORD* ReadPicturePixels(HDC hdc, const PREVIEWPIC* pPic)
{
    DWORD* px = (DWORD*)LocalAlloc(LMEM_FIXED, (SIZE_T)pPic->cx * pPic->cy * sizeof(DWORD));
    if (!px)
        return NULL;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = pPic->cx;
    bi.bmiHeader.biHeight = -pPic->cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    if (GetDIBits(hdc, pPic->hbm, 0, pPic->cy, px, &bi, DIB_RGB_COLORS) != pPic->cy) {
        LocalFree(px);
        return NULL;
    }
    return px;
}

/***********************************************************************
 *  DrawLoadedPairSized
 *
 * An image over its mask, shrunk into a rectangle. Each pixel there takes
 * the average of the picture's pixels it covers, and the mask says how much
 * of it the picture covers, so a small picture keeps its strokes and its
 * edges blend into what lies below. Nothing is drawn when the pictures
 * cannot be read or the rectangle is larger than the picture.
 */
void DrawLoadedPairSized(HDC hdc, const RECT* pTo, const PREVIEWPIC* pImage, const PREVIEWPIC* pMask)
{
    int w = pTo->right - pTo->left, h = pTo->bottom - pTo->top;
    int sw = pImage->cx, sh = pImage->cy;
    SIZE ms = GetBitmapSize(pMask->hbm);
    if (w <= 0 || h <= 0 || w > sw || h > sh || ms.cx < sw || ms.cy < sh)
        return;
    PREVIEWPIC mask = {pMask->hbm, sw, sh};
    DWORD* img = ReadPicturePixels(hdc, pImage);
    DWORD* msk = img ? ReadPicturePixels(hdc, &mask) : NULL;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    DWORD* dst = NULL;
    HDC hdcDst = msk ? CreateCompatibleDC(hdc) : NULL;
    HBITMAP hbmDst = hdcDst ? CreateDIBSection(hdcDst, &bi, DIB_RGB_COLORS, (void**)&dst, NULL, 0) : NULL;
    if (hbmDst && dst) {
        HGDIOBJ hOld = SelectObject(hdcDst, hbmDst);
        BitBlt(hdcDst, 0, 0, w, h, hdc, pTo->left, pTo->top, SRCCOPY);
        GdiFlush();
        for (int y = 0; y < h; y++) {
            int y0 = y * sh / h, y1 = (y + 1) * sh / h;
            if (y1 <= y0) y1 = y0 + 1;
            for (int x = 0; x < w; x++) {
                int x0 = x * sw / w, x1 = (x + 1) * sw / w;
                if (x1 <= x0) x1 = x0 + 1;
                // Sums of the picture's colour and of its cover (255 each
                // where the mask is black) over the pixels this one shows.
                DWORD r = 0, g = 0, b = 0, cover = 0, n = 0;
                for (int sy = y0; sy < y1; sy++)
                    for (int sx = x0; sx < x1; sx++) {
                        DWORD c = img[sy * sw + sx], m = msk[sy * sw + sx];
                        r += (c >> 16) & 0xFF;
                        g += (c >> 8) & 0xFF;
                        b += c & 0xFF;
                        cover += 255 - (((m >> 16) & 0xFF) + ((m >> 8) & 0xFF) + (m & 0xFF)) / 3;
                        n++;
                    }
                DWORD d = dst[y * w + x], keep = n * 255 - cover, all = n * 255;
                auto mix = [&](DWORD below, DWORD sum) {
                    DWORD v = (below * keep + sum * 255) / all;
                    return v > 255 ? 255 : v;
                };
                dst[y * w + x] = (mix((d >> 16) & 0xFF, r) << 16) | (mix((d >> 8) & 0xFF, g) << 8) | mix(d & 0xFF, b);
            }
        }
        BitBlt(hdc, pTo->left, pTo->top, w, h, hdcDst, 0, 0, SRCCOPY);
        SelectObject(hdcDst, hOld);
    }
    if (hbmDst)
        DeleteObject(hbmDst);
    if (hdcDst)
        DeleteDC(hdcDst);
    if (msk)
        LocalFree(msk);
    if (img)
        LocalFree(img);
}

/***********************************************************************
 *  DrawPicturePairAt
 *
 * Draws an image over its mask with its top-left corner at (x, y). Without
 * the image or its mask nothing is drawn and the result is FALSE.
 */
BOOL DrawPicturePairAt(HDC hdc, int x, int y, int nImage, int nMask)
{
    PREVIEWPIC img, mask;
    if (!LoadPreviewPicture(nImage, &img))
        return FALSE;
    if (!LoadPreviewPicture(nMask, &mask)) {
        FreePreviewPicture(&img);
        return FALSE;
    }
    DrawLoadedPair(hdc, x, y, &img, &mask);
    FreePreviewPicture(&mask);
    FreePreviewPicture(&img);
    return TRUE;
}

BOOL DrawPictureAt(HDC hdc, int x, int y, int nImage, DWORD dwRop)
{
    PREVIEWPIC img;
    if (!LoadPreviewPicture(nImage, &img))
        return FALSE;
    BlitBitmap(hdc, x, y, img.hbm, img.cx, img.cy, dwRop);
    FreePreviewPicture(&img);
    return TRUE;
}

// A picture whose position depends on its size: the caller's place function
// turns the size into the top-left corner.
BOOL DrawPicturePairPlaced(HDC hdc, int nImage, int nMask, PLACEPROC pfnPlace, const void* pPlaceData, RECT* pDrawn)
{
    PREVIEWPIC img, mask;
    if (!LoadPreviewPicture(nImage, &img))
        return FALSE;
    if (!LoadPreviewPicture(nMask, &mask)) {
        FreePreviewPicture(&img);
        return FALSE;
    }
    POINT pt = pfnPlace(img.cx, img.cy, pPlaceData);
    DrawLoadedPair(hdc, pt.x, pt.y, &img, &mask);
    if (pDrawn)
        SetRect(pDrawn, pt.x, pt.y, pt.x + img.cx, pt.y + img.cy);
    FreePreviewPicture(&mask);
    FreePreviewPicture(&img);
    return TRUE;
}

BOOL DrawPicturePlaced(HDC hdc, int nImage, DWORD dwRop, PLACEPROC pfnPlace, const void* pPlaceData, RECT* pDrawn)
{
    PREVIEWPIC img;
    if (!LoadPreviewPicture(nImage, &img))
        return FALSE;
    POINT pt = pfnPlace(img.cx, img.cy, pPlaceData);
    BlitBitmap(hdc, pt.x, pt.y, img.hbm, img.cx, img.cy, dwRop);
    if (pDrawn)
        SetRect(pDrawn, pt.x, pt.y, pt.x + img.cx, pt.y + img.cy);
    FreePreviewPicture(&img);
    return TRUE;
}

POINT PlaceCentred(int cx, int cy, const void* pRect)
{
    const RECT* r = (const RECT*)pRect;
    POINT pt = {r->left + (r->right - r->left) / 2 - cx / 2, r->top + (r->bottom - r->top) / 2 - cy / 2};
    return pt;
}
