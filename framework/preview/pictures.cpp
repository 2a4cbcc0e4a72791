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
