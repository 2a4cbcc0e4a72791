// Shell, graphics and string utilities.
#include "base/base.h"

#include <shellapi.h>

static PFN_SHELLEXECUTESEAM s_pfnShellExecute = ShellExecuteW;

void SetShellExecuteSeam(PFN_SHELLEXECUTESEAM pfn)
{
    s_pfnShellExecute = pfn ? pfn : ShellExecuteW;
}

// Only web addresses are opened: the shell would start a program or open a
// local file for any other text.
static BOOL IsWebAddress(const WCHAR* pszUrl)
{
    static const WCHAR* const kSchemes[] = {L"http://", L"https://"};
    for (const WCHAR* s : kSchemes) {
        int n = lstrlenW(s);
        if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pszUrl, lstrlenW(pszUrl) < n ? lstrlenW(pszUrl) : n, s, n) ==
                CSTR_EQUAL &&
            pszUrl[n] != 0)
            return TRUE;
    }
    return FALSE;
}

/***********************************************************************
 *  OpenUrlInShell
 *
 * Opens a web address with the shell's "open" verb. TRUE when the shell
 * took it.
 */
BOOL OpenUrlInShell(HWND hOwner, const WCHAR* pszUrl)
{
    if (!pszUrl || !IsWebAddress(pszUrl))
        return FALSE;
    WCHAR szDir[MAX_PATH] = {0};
    DWORD n = GetCurrentDirectoryW(MAX_PATH, szDir);
    if (n == 0 || n >= MAX_PATH)
        szDir[0] = 0;
    HINSTANCE h = s_pfnShellExecute(hOwner, L"open", pszUrl, NULL, szDir[0] ? szDir : NULL, SW_SHOW);
    return (INT_PTR)h > 32;
}

/***********************************************************************
 *  CreateDIBPalette
 *
 * A palette of the colour table behind a bitmap header: 2, 16 or 256
 * entries by the bit count, fewer when the header says the table is
 * shorter. NULL without a table or memory.
 */
HPALETTE CreateDIBPalette(const BITMAPINFOHEADER* pbih)
{
    if (!pbih)
        return NULL;
    DWORD nColors;
    switch (pbih->biBitCount) {
    case 1: nColors = 2; break;
    case 4: nColors = 16; break;
    case 8: nColors = 256; break;
    default: nColors = 0; break;
    }
    if (pbih->biClrUsed && pbih->biClrUsed < nColors)
        nColors = pbih->biClrUsed;
    HGLOBAL hMem = GlobalAlloc(GHND, sizeof(LOGPALETTE) + nColors * sizeof(PALETTEENTRY));
    if (!hMem)
        return NULL;
    LOGPALETTE* pPal = (LOGPALETTE*)GlobalLock(hMem);
    if (!pPal) {
        GlobalFree(hMem);
        return NULL;
    }
    pPal->palVersion = 0x300;
    pPal->palNumEntries = (WORD)nColors;
    const RGBQUAD* pRgb = (const RGBQUAD*)((const BYTE*)pbih + pbih->biSize);
    for (DWORD i = 0; i < nColors; i++) {
        pPal->palPalEntry[i].peRed = pRgb[i].rgbRed;
        pPal->palPalEntry[i].peGreen = pRgb[i].rgbGreen;
        pPal->palPalEntry[i].peBlue = pRgb[i].rgbBlue;
        pPal->palPalEntry[i].peFlags = 0;
    }
    HPALETTE hPal = CreatePalette(pPal);
    GlobalUnlock(hMem);
    GlobalFree(hMem);
    return hPal;
}

constexpr int LISTICON_SIZE = 15;
constexpr int LISTICON_COUNT = 3;
constexpr UINT LISTICON_IMAGES = 10034;
constexpr UINT LISTICON_MASKS = 10035;

// One of three equal horizontal bands of a bitmap as a bitmap of its own.
static HBITMAP CutBand(const BITMAP& bm, const BYTE* pBits, int nBand)
{
    int cyBand = bm.bmHeight / LISTICON_COUNT;
    DWORD cbBand = (DWORD)bm.bmWidthBytes * (DWORD)cyBand;
    return CreateBitmap(bm.bmWidth, cyBand, bm.bmPlanes, bm.bmBitsPixel, pBits + cbBand * (DWORD)nBand);
}

// The bits of a bitmap in a LocalAlloc block, with its description.
static BYTE* GetAllBits(HBITMAP hbm, BITMAP* pbm)
{
    if (!hbm || !GetObjectW(hbm, sizeof(*pbm), pbm) || pbm->bmHeight < LISTICON_COUNT)
        return NULL;
    DWORD cb = (DWORD)pbm->bmWidthBytes * (DWORD)pbm->bmHeight * pbm->bmPlanes;
    BYTE* pBits = (BYTE*)LocalAlloc(LPTR, cb);
    if (pBits && GetBitmapBits(hbm, (LONG)cb, pBits) != (LONG)cb) {
        LocalFree(pBits);
        pBits = NULL;
    }
    return pBits;
}

/***********************************************************************
 *  CreateListIconImageList
 *
 * The three small icons of the preset list: the image library's bitmaps
 * 10034 (images) and 10035 (masks), each three bands stacked. Without the
 * bitmaps the list stays empty.
 */
HIMAGELIST CreateListIconImageList(void)
{
    HIMAGELIST himl = ImageList_Create(LISTICON_SIZE, LISTICON_SIZE, ILC_MASK, LISTICON_COUNT, 0);
    HINSTANCE hRes = GetImgResInst();
    if (!himl || !hRes)
        return himl;
    HBITMAP hImages = LoadBitmapW(hRes, MAKEINTRESOURCEW(LISTICON_IMAGES));
    HBITMAP hMasks = LoadBitmapW(hRes, MAKEINTRESOURCEW(LISTICON_MASKS));
    BITMAP bmImg, bmMask;
    BYTE* pImg = GetAllBits(hImages, &bmImg);
    BYTE* pMask = GetAllBits(hMasks, &bmMask);
    for (int i = 0; pImg && pMask && i < LISTICON_COUNT; i++) {
        HBITMAP hImg = CutBand(bmImg, pImg, i);
        HBITMAP hMask = CutBand(bmMask, pMask, i);
        if (hImg && hMask)
            ImageList_Add(himl, hImg, hMask);
        if (hImg)
            DeleteObject(hImg);
        if (hMask)
            DeleteObject(hMask);
    }
    if (pMask)
        LocalFree(pMask);
    if (pImg)
        LocalFree(pImg);
    if (hMasks)
        DeleteObject(hMasks);
    if (hImages)
        DeleteObject(hImages);
    return himl;
}

// The duplex texts of the image library, as the public devmode names them.
static int LoadImgString(UINT uId, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return 0;
    pszOut[0] = 0;
    if (!GetImgResInst())
        return 0;
    return LoadStringW(GetImgResInst(), uId, pszOut, cchOut);
}

int LoadDuplexStrSimplex(DWORD, WCHAR* pszOut, int cchOut) { return LoadImgString(9015, pszOut, cchOut); }
int LoadDuplexStrVertical(DWORD, WCHAR* pszOut, int cchOut) { return LoadImgString(9016, pszOut, cchOut); }
int LoadDuplexStrHorizontal(DWORD, WCHAR* pszOut, int cchOut) { return LoadImgString(9017, pszOut, cchOut); }

// A LocalAlloc copy of a text; NULL for NULL or without memory.
WCHAR* AllocStrCopy(const WCHAR* pszText)
{
    if (!pszText)
        return NULL;
    WCHAR* p = (WCHAR*)LocalAlloc(LPTR, (SIZE_T)lstrlenW(pszText) * 2 + 4);
    if (p)
        lstrcpyW(p, pszText);
    return p;
}

/***********************************************************************
 *  AllocStrAppend
 *
 * A new LocalAlloc text of both texts. Once both are given the first one
 * is freed, also when the new block cannot be had (the result is NULL).
 */
WCHAR* AllocStrAppend(WCHAR* pszAlloc, const WCHAR* pszText)
{
    if (!pszAlloc || !pszText)
        return NULL;
    int n1 = lstrlenW(pszAlloc), n2 = lstrlenW(pszText);
    WCHAR* p = (WCHAR*)LocalAlloc(LPTR, ((SIZE_T)n1 + n2) * 2 + 4);
    if (p) {
        CopyMemory(p, pszAlloc, (SIZE_T)n1 * 2);
        CopyMemory(p + n1, pszText, ((SIZE_T)n2 + 1) * 2);
    }
    LocalFree(pszAlloc);
    return p;
}

/***********************************************************************
 *  SplitAtComma
 *
 * The parts before and after the first comma, each cut to its buffer;
 * both buffers stay empty when the text has no comma.
 */
void SplitAtComma(const WCHAR* pszText, WCHAR* pszFirst, DWORD cchFirst, WCHAR* pszSecond, DWORD cchSecond)
{
    if (!pszText)
        return;
    if (pszFirst && cchFirst)
        ZeroMemory(pszFirst, cchFirst * sizeof(WCHAR));
    if (pszSecond && cchSecond)
        ZeroMemory(pszSecond, cchSecond * sizeof(WCHAR));
    const WCHAR* pComma = wcschr(pszText, L',');
    if (!pComma)
        return;
    if (pszFirst && cchFirst)
        lstrcpynW(pszFirst, pszText, (int)((DWORD)(pComma - pszText) + 1 < cchFirst ? (DWORD)(pComma - pszText) + 1 : cchFirst));
    if (pszSecond && cchSecond)
        lstrcpynW(pszSecond, pComma + 1, (int)cchSecond);
}
