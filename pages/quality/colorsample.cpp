// The colour-matching pane's sample pictures: a picture and its mask from
// the image library, the picture processed with one correction (a tone
// table of brightness and contrast, and saturation on the colour table),
// drawn transparently through the mask.
#include "pages/quality/colorpanes.h"

#include "base/base.h"

#include <math.h>

namespace {

// Builds a colour sample in memory and paints it centred in a rectangle. Both pictures are
// read-only packed bitmaps: header, colour table and pixel rows in one block, so the size helpers
// serve the bounds check, the copy and the search for the pixels alike. The picture is copied and
// corrected in the copy, tone first and saturation second, and then drawn twice around the mask so
// that only the masked shape remains. The palette is made from the corrected copy, so correction
// has to come before it.
DWORD PackedDibSize(const BITMAPINFOHEADER* p);
DWORD ColorTableEntries(const BITMAPINFOHEADER* p);

// The resource's packed DIB, or NULL; it stays valid as long as the module.
const BITMAPINFOHEADER* FindDibResource(int nId)
{
    HINSTANCE hInst = GetImgResInst();
    HRSRC hRes = hInst ? FindResourceW(hInst, MAKEINTRESOURCEW(nId), (LPCWSTR)RT_BITMAP) : NULL;
    HGLOBAL hData = hRes ? LoadResource(hInst, hRes) : NULL;
    const BITMAPINFOHEADER* p = hData ? (const BITMAPINFOHEADER*)LockResource(hData) : NULL;
    DWORD cb = hRes ? SizeofResource(hInst, hRes) : 0;
    // The limits on width and height come before PackedDibSize multiplies them. A negative height
    // is accepted because it marks a bitmap stored top row first; callers take its absolute value.
    // Only uncompressed bitmaps pass, as row sizes are computed from the width alone.
    if (!p || cb < sizeof(BITMAPINFOHEADER) || p->biSize < sizeof(BITMAPINFOHEADER) || p->biWidth <= 0 ||
        p->biHeight == 0 || p->biWidth > 4096 || p->biHeight > 4096 || p->biHeight < -4096 ||
        p->biCompression != BI_RGB || ColorTableEntries(p) > 256)
        return NULL;
    return PackedDibSize(p) <= cb ? p : NULL;   // a damaged picture is not read past its end
}

DWORD ColorTableEntries(const BITMAPINFOHEADER* p)
{
    // A non-zero biClrUsed overrides the depth. At zero the table is full for depths up to 8 bits,
    // so an 8-bit picture has 256 entries and a 24-bit one has none.
    if (p->biClrUsed)
        return p->biClrUsed;
    switch (p->biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

DWORD RowBytes(const BITMAPINFOHEADER* p)
{
    // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 units, so 16 bytes for 15 bytes of pixels.
    return (DWORD)((p->biWidth * p->biBitCount + 31) / 32) * 4;
}

DWORD PackedDibSize(const BITMAPINFOHEADER* p)
{
    LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    // An 8-bit picture of 100 by 50 with a 40-byte header and a full table takes 40 + 1024 + 100 *
    // 50 = 6064 bytes.
    return p->biSize + ColorTableEntries(p) * sizeof(RGBQUAD) + RowBytes(p) * (DWORD)h;
}

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

BYTE Lightness(BYTE r, BYTE g, BYTE b)
{
    // Lightness is the midpoint of the strongest and weakest channel, as in HLS: (200, 100, 50)
    // gives (200 + 50) / 2 = 125.
    int mx = r > g ? (r > b ? r : b) : (g > b ? g : b);
    int mn = r < g ? (r < b ? r : b) : (g < b ? g : b);
    return (BYTE)((mx + mn) / 2);
}

// The median lightness: the first level at which more than half of the
// pixels are counted; 128 without room for the histogram.
int MedianLightness(const BITMAPINFOHEADER* p)
{
    // LPTR zeroes the memory, which the counting below relies on.
    DWORD* pHist = (DWORD*)LocalAlloc(LPTR, 256 * sizeof(DWORD));
    if (!pHist)
        return 128;
    const RGBQUAD* pColors = (const RGBQUAD*)((const BYTE*)p + p->biSize);
    DWORD nColors = ColorTableEntries(p);
    const BYTE* pBits = (const BYTE*)pColors + nColors * sizeof(RGBQUAD);
    LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    DWORD cbRow = RowBytes(p);
    for (LONG y = 0; y < h; y++) {
        const BYTE* pRow = pBits + cbRow * (DWORD)y;
        for (LONG x = 0; x < p->biWidth; x++) {
            BYTE l = 0;
            if (p->biBitCount == 8) {
                BYTE i = pRow[x];
                // A pixel whose index lies past the colour table is counted as level 0 instead of
                // reading beyond the table.
                if (i < nColors)
                    l = Lightness(pColors[i].rgbRed, pColors[i].rgbGreen, pColors[i].rgbBlue);
            } else if (p->biBitCount == 24) {
                // 24-bit pixels are stored blue, green, red, hence the descending offsets.
                l = Lightness(pRow[x * 3 + 2], pRow[x * 3 + 1], pRow[x * 3]);
            }
            pHist[l]++;
        }
    }
    DWORD nHalf = (DWORD)(p->biWidth * h) / 2, nSum = 0;
    // The search ends at 253, so a picture that has not passed half by then, such as an all-white
    // one, yields 254.
    int m = 254;
    for (int i = 0; i <= 253; i++) {
        nSum += pHist[i];
        if (nSum > nHalf) {
            m = i;
            break;
        }
    }
    LocalFree(pHist);
    return m;
}

// The tone table of contrast c and brightness b (percentages).
void BuildToneTable(BYTE* pTable, const BITMAPINFOHEADER* p, int b, int c)
{
    // Input levels x0 to x1 are mapped linearly onto output levels y0 to y1. Positive contrast
    // narrows the input range and negative contrast narrows the output range, both around the
    // median, which therefore stays about where it was.
    int x0 = 0, x1 = 255, y0 = 0, y1 = 255;
    if (c != 0) {
        int m = MedianLightness(p);
        if (c > 0) {
            // With a median of 100 and c = 50, x0 is 50 and x1 is 255 - 78 = 177: level 50 becomes
            // 0, 177 becomes 255 and 100 stays 100.
            x0 = MulDiv(m, c, 100);
            x1 = 255 - MulDiv(255 - m, c, 100);
        } else {
            // With a median of 100 and c = -50, the output runs from 50 to 177, and level 100
            // again stays 100.
            y0 = MulDiv(m, -c, 100);
            y1 = 255 - MulDiv(255 - m, -c, 100);
        }
    }
    for (int i = 0; i < 256; i++) {
        int v;
        // At c = 100 both input ends meet at the median, so the table becomes a threshold there;
        // the separate case avoids a division by zero.
        if (c == 0)
            v = i;
        else if (x1 == x0)
            v = i >= x0 ? 255 : 0;
        else
            v = y0 + MulDiv(y1 - y0, i - x0, x1 - x0);
        // The contrast result is clamped before brightness is added, so a level driven to 300 with
        // b = -20 ends at 235, not 255.
        pTable[i] = (BYTE)Clamp(Clamp(v, 0, 255) + b, 0, 255);
    }
}

typedef void(WINAPI* PFN_RGBTOHLS)(COLORREF, WORD*, WORD*, WORD*);
typedef COLORREF(WINAPI* PFN_HLSTORGB)(WORD, WORD, WORD);

// The platform's conversions when it has both, looked up once.
struct HLSFUNCS {
    PFN_RGBTOHLS pfnToHLS;
    PFN_HLSTORGB pfnToRGB;
};
const HLSFUNCS& GetHLSFuncs(void)
{
    static HLSFUNCS s_Funcs;
    static BOOL s_bLooked;
    if (!s_bLooked) {
        // Set before the attempt, so a failed lookup is not repeated. The library is not freed,
        // because the stored pointers refer into it.
        s_bLooked = TRUE;
        if (HMODULE h = LoadLibraryW(L"shlwapi.dll")) {
            s_Funcs.pfnToHLS = (PFN_RGBTOHLS)(void*)GetProcAddress(h, "ColorRGBToHLS");
            s_Funcs.pfnToRGB = (PFN_HLSTORGB)(void*)GetProcAddress(h, "ColorHLSToRGB");
            // Either both pointers are set or neither is, which lets SaturateEntry test just one.
            if (!s_Funcs.pfnToHLS || !s_Funcs.pfnToRGB)
                s_Funcs.pfnToHLS = NULL, s_Funcs.pfnToRGB = NULL;
        }
    }
    return s_Funcs;
}

// The program's own conversion: hexcone HSV, saturation scaled by s.
void SaturateHSV(RGBQUAD* q, int s)
{
    double r = q->rgbRed, g = q->rgbGreen, b = q->rgbBlue;
    double mx = fmax(r, fmax(g, b)), mn = fmin(r, fmin(g, b));
    double sat = mx > 0 ? (mx - mn) / mx * 255.0 : 0.0, val = mx, hue = 0;
    if (mx > mn) {
        double d = mx - mn;
        if (mx == r) hue = 60.0 * (g - b) / d;
        else if (mx == g) hue = 60.0 * (b - r) / d + 120.0;
        else hue = 60.0 * (r - g) / d + 240.0;
        if (hue < 0) hue += 360.0;
    }
    // A positive s moves saturation that share of the way to 255, a negative s towards 0: from
    // 100, s = 50 gives 177.5 and s = -50 gives 50.
    sat = s >= 1 ? sat + (255.0 - sat) * s / 100.0 : sat + sat * s / 100.0;
    double sf = sat / 255.0;
    // The hue is split into a 60-degree sector i and the position f within it; the sector decides
    // which channels take the full, falling, rising and lowest value. With saturation at 0 all of
    // these equal val, so (200, 100, 100) at s = -100 becomes (200, 200, 200).
    int i = (int)(hue / 60.0) % 6;
    double f = hue / 60.0 - floor(hue / 60.0);
    double pv = val * (1 - sf), qv = val * (1 - sf * f), tv = val * (1 - sf * (1 - f));
    double rr, gg, bb;
    switch (i) {
    case 0: rr = val, gg = tv, bb = pv; break;
    case 1: rr = qv, gg = val, bb = pv; break;
    case 2: rr = pv, gg = val, bb = tv; break;
    case 3: rr = pv, gg = qv, bb = val; break;
    case 4: rr = tv, gg = pv, bb = val; break;
    default: rr = val, gg = pv, bb = qv; break;
    }
    q->rgbRed = (BYTE)Clamp((int)rr, 0, 255);
    q->rgbGreen = (BYTE)Clamp((int)gg, 0, 255);
    q->rgbBlue = (BYTE)Clamp((int)bb, 0, 255);
}

void SaturateEntry(RGBQUAD* q, int s)
{
    const HLSFUNCS& f = GetHLSFuncs();
    if (!f.pfnToHLS) {
        SaturateHSV(q, s);
        return;
    }
    WORD h = 0, l = 0, sat = 0;
    f.pfnToHLS(RGB(q->rgbRed, q->rgbGreen, q->rgbBlue), &h, &l, &sat);
    int S = sat;
    // The platform's HLS values run from 0 to 240. From 100, s = 50 gives 100 + 70 = 170 and s =
    // -50 gives 50; the clamp on the next call keeps the result at 1 or more.
    S = s < 0 ? MulDiv(S, s + 100, 100) : S + MulDiv(240 - S, s, 100);
    COLORREF c = f.pfnToRGB(h, l, (WORD)Clamp(S, 1, 240));
    q->rgbRed = GetRValue(c);
    q->rgbGreen = GetGValue(c);
    q->rgbBlue = GetBValue(c);
}

// Frees the block on every way out of the drawing routine, including the return taken when locking
// fails.
struct GlobalBlock {
    HGLOBAL h = NULL;
    ~GlobalBlock() { if (h) GlobalFree(h); }
};

// Puts the caller's drawing state, such as the stretch mode, back on leaving the scope. If SaveDC
// failed, n is 0 and nothing is restored.
struct SavedDC {
    HDC hdc;
    int n;
    explicit SavedDC(HDC h) : hdc(h), n(SaveDC(h)) {}
    ~SavedDC() { if (n) RestoreDC(hdc, n); }
};

// Draws the whole bitmap unscaled, combined with what is already on the surface by the given
// raster operation.
void DrawDib(HDC hdc, int x, int y, const BITMAPINFOHEADER* p, DWORD dwRop)
{
    LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
    const BYTE* pBits = (const BYTE*)p + p->biSize + ColorTableEntries(p) * sizeof(RGBQUAD);
    StretchDIBits(hdc, x, y, p->biWidth, h, 0, 0, p->biWidth, h, pBits, (const BITMAPINFO*)p, DIB_RGB_COLORS,
                  dwRop);
}

}  // namespace

// Changes the bitmap in place, so it needs a writable copy, not the resource. Depths other than 8
// and 24 bits are left as they are.
void ProcessSampleDib(BITMAPINFOHEADER* p, int b, int c, int s)
{
    if (!p || (p->biBitCount != 8 && p->biBitCount != 24))
        return;
    RGBQUAD* pColors = (RGBQUAD*)((BYTE*)p + p->biSize);
    DWORD nColors = ColorTableEntries(p);
    // Without memory for the table the tone step is skipped, and saturation is still applied.
    if (BYTE* pTone = (BYTE*)LocalAlloc(LMEM_FIXED, 256)) {
        // The table must be complete before any colour is changed, since its median is measured on
        // the uncorrected picture.
        BuildToneTable(pTone, p, b, c);
        if (p->biBitCount == 24) {
            BYTE* pBits = (BYTE*)pColors;
            LONG h = p->biHeight < 0 ? -p->biHeight : p->biHeight;
            DWORD cbRow = RowBytes(p);
            for (LONG y = 0; y < h; y++) {
                BYTE* pRow = pBits + cbRow * (DWORD)y;
                // One table serves all three channels, so the loop runs over bytes; the padding at
                // the row's end is not touched.
                for (LONG x = 0; x < p->biWidth * 3; x++)
                    pRow[x] = pTone[pRow[x]];
            }
        } else {
            for (DWORD i = 0; i < nColors; i++) {
                pColors[i].rgbBlue = pTone[pColors[i].rgbBlue];
                pColors[i].rgbGreen = pTone[pColors[i].rgbGreen];
                pColors[i].rgbRed = pTone[pColors[i].rgbRed];
            }
        }
        LocalFree(pTone);
    }
    // Saturation works on colour-table entries, so a 24-bit picture receives the tone correction
    // alone.
    if (s != 0 && p->biBitCount == 8)
        for (DWORD i = 0; i < nColors; i++)
            SaturateEntry(&pColors[i], s);
}

/***********************************************************************
 *  DrawColorSample
 *
 * b, c and s are the corrections as percentages of their ranges.
 */
void DrawColorSample(HDC hdc, const RECT* prc, int nImageId, int nMaskId, int b, int c, int s)
{
    const BITMAPINFOHEADER* pPic = FindDibResource(nImageId);
    const BITMAPINFOHEADER* pMask = FindDibResource(nMaskId);
    if (!hdc || !prc || !pPic || !pMask)
        return;
    SavedDC saved(hdc);
    LONG hPic = pPic->biHeight < 0 ? -pPic->biHeight : pPic->biHeight;
    LONG hMask = pMask->biHeight < 0 ? -pMask->biHeight : pMask->biHeight;
    // Picture and mask are centred separately, so they may differ in size. In a rectangle from 10
    // to 110 a picture 41 wide starts at 10 + 50 - 20 = 40.
    int x = prc->left + (prc->right - prc->left) / 2 - pPic->biWidth / 2;
    int y = prc->top + (prc->bottom - prc->top) / 2 - hPic / 2;
    int xm = prc->left + (prc->right - prc->left) / 2 - pMask->biWidth / 2;
    int ym = prc->top + (prc->bottom - prc->top) / 2 - hMask / 2;
    DWORD cb = PackedDibSize(pPic);
    GlobalBlock copy;
    copy.h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, cb);
    BITMAPINFOHEADER* pWork = copy.h ? (BITMAPINFOHEADER*)GlobalLock(copy.h) : NULL;
    if (!pWork)
        return;
    CopyMemory(pWork, pPic, cb);
    ProcessSampleDib(pWork, b, c, s);
    // Built from the corrected copy, so that the palette holds the colours actually drawn.
    HPALETTE hPal = CreateDIBPalette(pWork);
    HPALETTE hOldPal = hPal ? SelectPalette(hdc, hPal, TRUE) : NULL;
    if (hPal)
        RealizePalette(hdc);
    SetStretchBltMode(hdc, COLORONCOLOR);
    // XOR, AND, XOR makes the transparency. Where the mask is black, the AND clears the surface
    // and the last XOR leaves the picture; where it is white, the second XOR cancels the first and
    // the background returns. Background 0x50 with picture 0x3C gives 0x6C, then 0x3C under black
    // or 0x50 under white.
    DrawDib(hdc, x, y, pWork, SRCINVERT);
    DrawDib(hdc, xm, ym, pMask, SRCAND);
    DrawDib(hdc, x, y, pWork, SRCINVERT);
    if (hPal) {
        // The previous palette goes back in first, because a palette must not be deleted while it
        // is selected into a device context.
        SelectPalette(hdc, hOldPal, TRUE);
        RealizePalette(hdc);
        DeleteObject(hPal);
    }
    GlobalUnlock(copy.h);
}
