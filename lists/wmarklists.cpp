// Watermark lists: the public list in the printer's data, the private list
// and the order list under the user's key, the registration of the built-in
// watermarks, the font check and the match of the devmode's watermark.
#include "lists/wmarklists.h"
#include "core/model/inplacelists.h"
#include "base/base.h"
#include "core/core.h"
#include "lists/sheetlists.h"

#include <winspool.h>

static const WCHAR kWMInfoCnt[] = L"WMInfoCnt";

// Lists of a printer hold at most this many records; a count beyond it is
// damaged data, not a list.
constexpr DWORD WMARK_COUNT_MAX = 0xFFFF;

static DWORD CountDefaultWMarks(void)
{
    DWORD n = 0;
    while (n < DEFAULT_WMARKS_MAX && g_DefaultWMarks[n].szWmkTitle[0])
        n++;
    return n;
}

static BOOL GetPrnDword(HANDLE hPrinter, const WCHAR* pszName, DWORD* pdwValue)
{
    DWORD dwType = 0, cb = 0, v = 0;
    if (GetPrinterDataW(hPrinter, (LPWSTR)pszName, &dwType, (BYTE*)&v, sizeof(v), &cb) != ERROR_SUCCESS ||
        cb != sizeof(v))
        return FALSE;
    *pdwValue = v;
    return TRUE;
}

static BOOL SetPrnRecord(HANDLE hPrinter, DWORD n, const WMINFO* pInfo)
{
    WCHAR szName[32];
    wsprintfW(szName, L"WaterMark%u", n);
    return SetPrinterDataW(hPrinter, szName, REG_BINARY, (BYTE*)pInfo, pInfo ? WMINFO_SIZE : 0) == ERROR_SUCCESS;
}

/***********************************************************************
 *  RegisterDefaultWMarks
 *
 * A public list of fewer records than the built-in watermarks gets them as
 * "WaterMark1" onwards; the count is written after the records, so a
 * failure leaves the list as it was counted before.
 */
BOOL RegisterDefaultWMarks(HANDLE hPrinter)
{
    if (!hPrinter)
        return FALSE;
    DWORD nDefaults = CountDefaultWMarks(), nStored = 0;
    if (GetPrnDword(hPrinter, kWMInfoCnt, &nStored) && nStored >= nDefaults)
        return TRUE;
    for (DWORD i = 0; i < nDefaults; i++)
        if (!SetPrnRecord(hPrinter, i + 1, &g_DefaultWMarks[i]))
            return FALSE;
    return SetPrinterDataW(hPrinter, (LPWSTR)kWMInfoCnt, REG_DWORD, (BYTE*)&nDefaults, sizeof(nDefaults)) ==
           ERROR_SUCCESS;
}

static BOOL RegDefWMark(const WCHAR* pszPrinterName)
{
    if (!pszPrinterName)
        return FALSE;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ALL_ACCESS};
    HANDLE hPrinter = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinterName, &hPrinter, &pd))
        return FALSE;
    BOOL bOk = RegisterDefaultWMarks(hPrinter);
    BOOL bClosed = ClosePrinter(hPrinter);
    return bOk && bClosed;
}

/***********************************************************************
 *  Prc_RegDefWMarkW / Prc_RegDefWMarkA
 *
 * Registers the built-in watermarks in a printer's public list; TRUE only
 * when they are there afterwards.
 */
extern "C" BOOL WINAPI Prc_RegDefWMarkW(LPCWSTR pszPrinterName)
{
    return RegDefWMark(pszPrinterName);
}

extern "C" BOOL WINAPI Prc_RegDefWMarkA(LPCSTR pszPrinterName)
{
    if (!pszPrinterName)
        return FALSE;
    int cch = MultiByteToWideChar(CP_ACP, 0, pszPrinterName, -1, NULL, 0);
    if (cch <= 0)
        return FALSE;
    WCHAR* pszWide = (WCHAR*)LocalAlloc(LPTR, (SIZE_T)cch * sizeof(WCHAR));
    if (!pszWide)
        return FALSE;
    MultiByteToWideChar(CP_ACP, 0, pszPrinterName, -1, pszWide, cch);
    BOOL bOk = RegDefWMark(pszWide);
    LocalFree(pszWide);
    return bOk;
}

// A growing zeroed array of records: the memory follows the records that
// really exist, never a stored count.
struct RECGROW {
    BYTE* p;
    DWORD nCap;
    DWORD cbRec;
};

static BYTE* GrowFor(RECGROW* g, DWORD nIndex)
{
    if (nIndex + 1 < g->nCap)
        return g->p + (SIZE_T)nIndex * g->cbRec;
    DWORD nCap = g->nCap ? g->nCap * 2 : 16;
    BYTE* p = (BYTE*)LocalAlloc(LPTR, (SIZE_T)nCap * g->cbRec);
    if (!p)
        return NULL;
    if (g->p) {
        CopyMemory(p, g->p, (SIZE_T)g->nCap * g->cbRec);
        LocalFree(g->p);
    }
    g->p = p;
    g->nCap = nCap;
    return g->p + (SIZE_T)nIndex * g->cbRec;
}

// Hands out the array when bOk (also for no records), else frees it.
static DWORD FinishRead(RECGROW* g, BOOL bOk, DWORD nCount, void** ppOut)
{
    if (bOk && !g->p)
        bOk = GrowFor(g, 0) != NULL;
    if (!bOk) {
        if (g->p)
            LocalFree(g->p);
        return 0;
    }
    *ppOut = g->p;
    return nCount;
}

DWORD ReadPublicWMarkList(HANDLE hPrinter, WMINFO** ppList)
{
    if (!ppList)
        return 0;
    *ppList = NULL;
    DWORD nCount = 0;
    if (!hPrinter || !GetPrnDword(hPrinter, kWMInfoCnt, &nCount) || nCount > WMARK_COUNT_MAX)
        return 0;
    RECGROW g = {NULL, 0, WMINFO_SIZE};
    BOOL bOk = TRUE;
    for (DWORD i = 0; bOk && i < nCount; i++) {
        BYTE* pRec = GrowFor(&g, i);
        WCHAR szName[32];
        wsprintfW(szName, L"WaterMark%u", i + 1);
        DWORD dwType = 0, cb = 0;
        bOk = pRec && GetPrinterDataW(hPrinter, szName, &dwType, pRec, WMINFO_SIZE, &cb) == ERROR_SUCCESS &&
              cb == WMINFO_SIZE;
    }
    return FinishRead(&g, bOk, nCount, (void**)ppList);
}

/***********************************************************************
 *  WritePublicWMarkList
 *
 * Needs administrator access to the printer. The records go first, then
 * the count; the values of the old list beyond the new count are emptied
 * last (printer data values cannot be deleted everywhere).
 */
BOOL WritePublicWMarkList(const WCHAR* pszPrinterName, const WMINFO* pList, DWORD nCount)
{
    if (!pszPrinterName || !pList)
        return FALSE;
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_ADMINISTER};
    HANDLE hPrinter = NULL;
    if (!OpenPrinterW((LPWSTR)pszPrinterName, &hPrinter, &pd))
        return FALSE;
    DWORD nOld = 0;
    if (!GetPrnDword(hPrinter, kWMInfoCnt, &nOld) || nOld > WMARK_COUNT_MAX)
        nOld = 0;
    BOOL bOk = TRUE;
    for (DWORD i = 0; bOk && i < nCount; i++)
        bOk = SetPrnRecord(hPrinter, i + 1, &pList[i]);
    bOk = bOk && SetPrinterDataW(hPrinter, (LPWSTR)kWMInfoCnt, REG_DWORD, (BYTE*)&nCount, sizeof(nCount)) ==
                     ERROR_SUCCESS;
    for (DWORD i = nCount; bOk && i < nOld; i++)
        SetPrnRecord(hPrinter, i + 1, NULL);
    ClosePrinter(hPrinter);
    return bOk;
}

static HKEY OpenUserKey(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                        const WCHAR* pszSuffix, BOOL bCreate)
{
    WCHAR szPath[USERKEY_PATH_CHARS];
    if (!BuildUserKeyPath(pszMaker, pszDriver, pszPrinter, pszSuffix, szPath, USERKEY_PATH_CHARS))
        return NULL;
    HKEY hKey = NULL;
    LONG rc = bCreate ? RegCreateKeyExW(HKEY_CURRENT_USER, szPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
                      : RegOpenKeyExW(HKEY_CURRENT_USER, szPath, 0, KEY_READ, &hKey);
    return rc == ERROR_SUCCESS ? hKey : NULL;
}

static BOOL QueryExact(HKEY hKey, const WCHAR* pszName, void* pOut, DWORD cb)
{
    DWORD cbRead = cb;
    return RegQueryValueExW(hKey, pszName, NULL, NULL, (BYTE*)pOut, &cbRead) == ERROR_SUCCESS && cbRead == cb;
}

DWORD ReadPrivateWMarkList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                           WMINFO** ppList)
{
    if (!ppList)
        return 0;
    *ppList = NULL;
    HKEY hKey = OpenUserKey(pszMaker, pszPrinter, pszDriver, NULL, FALSE);
    if (!hKey)
        return 0;
    DWORD nCount = 0;
    BOOL bOk = QueryExact(hKey, kWMInfoCnt, &nCount, sizeof(nCount)) && nCount <= WMARK_COUNT_MAX;
    RECGROW g = {NULL, 0, WMINFO_SIZE};
    for (DWORD i = 0; bOk && i < nCount; i++) {
        BYTE* pRec = GrowFor(&g, i);
        WCHAR szName[32];
        wsprintfW(szName, L"WaterMark%u", i + 1);
        bOk = pRec && QueryExact(hKey, szName, pRec, WMINFO_SIZE);
    }
    RegCloseKey(hKey);
    return FinishRead(&g, bOk, bOk ? nCount : 0, (void**)ppList);
}

/***********************************************************************
 *  WritePrivateWMarkList
 *
 * The records, then the count, then the old records beyond the new count
 * are deleted: a failure never leaves the user without a list.
 */
BOOL WritePrivateWMarkList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                           const WMINFO* pList, DWORD nCount)
{
    if (!pList && nCount)
        return FALSE;
    HKEY hKey = OpenUserKey(pszMaker, pszPrinter, pszDriver, NULL, TRUE);
    if (!hKey)
        return FALSE;
    DWORD nOld = 0;
    if (!QueryExact(hKey, kWMInfoCnt, &nOld, sizeof(nOld)) || nOld > WMARK_COUNT_MAX)
        nOld = 0;
    BOOL bOk = TRUE;
    for (DWORD i = 0; bOk && i < nCount; i++) {
        WCHAR szName[32];
        wsprintfW(szName, L"WaterMark%u", i + 1);
        bOk = RegSetValueExW(hKey, szName, 0, REG_BINARY, (const BYTE*)&pList[i], WMINFO_SIZE) == ERROR_SUCCESS;
    }
    bOk = bOk && RegSetValueExW(hKey, kWMInfoCnt, 0, REG_DWORD, (const BYTE*)&nCount, sizeof(nCount)) ==
                     ERROR_SUCCESS;
    for (DWORD i = nCount; bOk && i < nOld; i++) {
        WCHAR szName[32];
        wsprintfW(szName, L"WaterMark%u", i + 1);
        RegDeleteValueW(hKey, szName);
    }
    RegCloseKey(hKey);
    return bOk;
}

static const WMINFO* FindTitle(const WMINFO* pList, DWORD nCount, const WCHAR* pszTitle)
{
    for (DWORD i = 0; pList && i < nCount; i++)
        if (wcsncmp(pList[i].szWmkTitle, pszTitle, WM_TITLE_LEN) == 0)
            return &pList[i];
    return NULL;
}

static BOOL HasEntry(const WMORDER* pOrder, DWORD n, BOOL bPublic, const WCHAR* pszName)
{
    for (DWORD i = 0; i < n; i++)
        if ((pOrder[i].bPublic != 0) == (bPublic != 0) && wcsncmp(pOrder[i].szName, pszName, WM_TITLE_LEN) == 0)
            return TRUE;
    return FALSE;
}

static void OrderValueName(WCHAR* pszOut, DWORD n)
{
    wsprintfW(pszOut, L"WMOrder%02u", n);
}

/***********************************************************************
 *  ReadWMarkOrderList
 *
 * The stored order without the entries whose watermark is gone, then every
 * listed watermark that no entry names, public ones first.
 */
DWORD ReadWMarkOrderList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                         DWORD nPublic, const WMINFO* pPublic, DWORD nPrivate, const WMINFO* pPrivate,
                         WMORDER** ppOrder)
{
    if (!ppOrder)
        return 0;
    *ppOrder = NULL;
    if (!pPublic) nPublic = 0;
    if (!pPrivate) nPrivate = 0;
    if (nPublic > WMARK_COUNT_MAX || nPrivate > WMARK_COUNT_MAX)
        return 0;
    DWORD nMax = nPublic + nPrivate;
    WMORDER* pOrder = (WMORDER*)LocalAlloc(LPTR, ((SIZE_T)nMax + 1) * WMORDER_SIZE);
    if (!pOrder)
        return 0;
    DWORD n = 0;
    if (HKEY hKey = OpenUserKey(pszMaker, pszPrinter, pszDriver, L"\\WMOrder", FALSE)) {
        for (DWORD i = 0; n < nMax; i++) {
            WCHAR szName[32];
            OrderValueName(szName, i);
            WMORDER entry;
            ZeroMemory(&entry, sizeof(entry));
            DWORD cb = WMORDER_SIZE;
            if (RegQueryValueExW(hKey, szName, NULL, NULL, (BYTE*)&entry, &cb) != ERROR_SUCCESS)
                break;
            entry.szName[WM_TITLE_LEN - 1] = 0;
            if (FindTitle(entry.bPublic ? pPublic : pPrivate, entry.bPublic ? nPublic : nPrivate, entry.szName))
                pOrder[n++] = entry;
        }
        RegCloseKey(hKey);
    }
    for (DWORD i = 0; i < nPublic && n < nMax; i++) {
        if (HasEntry(pOrder, n, TRUE, pPublic[i].szWmkTitle))
            continue;
        pOrder[n].bPublic = 1;
        lstrcpynW(pOrder[n++].szName, pPublic[i].szWmkTitle, WM_TITLE_LEN);
    }
    for (DWORD i = 0; i < nPrivate && n < nMax; i++) {
        if (HasEntry(pOrder, n, FALSE, pPrivate[i].szWmkTitle))
            continue;
        pOrder[n].bPublic = 0;
        lstrcpynW(pOrder[n++].szName, pPrivate[i].szWmkTitle, WM_TITLE_LEN);
    }
    if (n == 0) {
        LocalFree(pOrder);
        return 0;
    }
    *ppOrder = pOrder;
    return n;
}

/***********************************************************************
 *  WriteWMarkOrderList
 *
 * The new entries first, then the old ones after them up to the first gap.
 */
BOOL WriteWMarkOrderList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                         const WMORDER* pOrder, DWORD nCount)
{
    if (!pOrder && nCount)
        return FALSE;
    HKEY hKey = OpenUserKey(pszMaker, pszPrinter, pszDriver, L"\\WMOrder", TRUE);
    if (!hKey)
        return FALSE;
    BOOL bOk = TRUE;
    WCHAR szName[32];
    for (DWORD i = 0; bOk && i < nCount; i++) {
        OrderValueName(szName, i);
        bOk = RegSetValueExW(hKey, szName, 0, REG_BINARY, (const BYTE*)&pOrder[i], WMORDER_SIZE) == ERROR_SUCCESS;
    }
    for (DWORD i = nCount; bOk; i++) {
        OrderValueName(szName, i);
        if (RegDeleteValueW(hKey, szName) != ERROR_SUCCESS)
            break;
    }
    RegCloseKey(hKey);
    return bOk;
}

struct FACEFIND {
    const WCHAR* pszFace;
    BOOL bFound;
};

static int CALLBACK FaceProc(const LOGFONTW* plf, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    FACEFIND* pFind = (FACEFIND*)lParam;
    if ((dwType & TRUETYPE_FONTTYPE) && wcscmp(plf->lfFaceName, pFind->pszFace) == 0) {
        pFind->bFound = TRUE;
        return 0;
    }
    return 1;
}

/***********************************************************************
 *  ValidateWMarkFaceName
 *
 * A face that the display does not offer as a TrueType font is replaced by
 * the new-watermark template's face.
 */
void ValidateWMarkFaceName(WMINFO* pInfo)
{
    if (!pInfo)
        return;
    WCHAR szFace[WM_FACE_LEN + 1] = {0};
    CopyMemory(szFace, pInfo->szFontName, sizeof(pInfo->szFontName));
    FACEFIND find = {szFace, FALSE};
    HDC hdc = szFace[0] ? CreateDCW(L"DISPLAY", NULL, NULL, NULL) : NULL;
    if (hdc) {
        LOGFONTW lf;
        ZeroMemory(&lf, sizeof(lf));
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(lf.lfFaceName, szFace, LF_FACESIZE);
        EnumFontFamiliesExW(hdc, &lf, FaceProc, (LPARAM)&find, 0);
        DeleteDC(hdc);
    }
    if (find.bFound)
        return;
    ZeroMemory(pInfo->szFontName, sizeof(pInfo->szFontName));
    lstrcpynW(pInfo->szFontName, g_NewWMarkTemplate.szFontName, WM_FACE_LEN);
}

// The fields that make two watermarks the same; the three flags are not.
static BOOL SameWMark(const WMINFO* a, const WMINFO* b)
{
    return strncmp(a->szKey, b->szKey, WM_KEY_LEN) == 0 && wcsncmp(a->szWmkTitle, b->szWmkTitle, WM_TITLE_LEN) == 0 &&
           wcsncmp(a->szWmkStr, b->szWmkStr, WM_STR_LEN) == 0 &&
           wcsncmp(a->szFontName, b->szFontName, WM_FACE_LEN) == 0 && a->nStyle == b->nStyle &&
           a->wSize == b->wSize && a->crColor == b->crColor && a->nAngle == b->nAngle &&
           a->ptWmkPos.x == b->ptWmkPos.x && a->ptWmkPos.y == b->ptWmkPos.y && a->ptStrPOS.x == b->ptStrPOS.x &&
           a->ptStrPOS.y == b->ptStrPOS.y && a->wFrame == b->wFrame;
}

void MatchDevModeWMarkLists(OEMDEV* pDev, const WMINFO* pPublic, DWORD nPublic, const WMINFO* pPrivate,
                            DWORD nPrivate, const WMORDER* pOrder, DWORD nOrder)
{
    if (!pDev)
        return;
    if (!pOrder)
        nOrder = 0;
    if (pDev->bWmk && nOrder) {
        WMINFO a = pDev->WmkInfo;
        ValidateWMarkFaceName(&a);
        for (DWORD i = 0; i < nOrder; i++) {
            const WMINFO* pList = pOrder[i].bPublic ? pPublic : pPrivate;
            DWORD n = pOrder[i].bPublic ? nPublic : nPrivate;
            for (DWORD j = 0; pList && j < n; j++) {
                if (wcsncmp(pList[j].szWmkTitle, pOrder[i].szName, WM_TITLE_LEN) != 0)
                    continue;
                WMINFO b = pList[j];
                ValidateWMarkFaceName(&b);
                if (SameWMark(&a, &b)) {
                    pDev->wWmkListPos = (WORD)i;
                    pDev->WmkInfo = a;
                    return;
                }
            }
        }
    }
    if (nOrder == 0)
        return;
    DWORD nPos = pDev->wWmkListPos < nOrder ? pDev->wWmkListPos : 0;
    const WMORDER* e = &pOrder[nPos];
    const WMINFO* pList = e->bPublic ? pPublic : pPrivate;
    const WMINFO* pFound = FindTitle(pList, e->bPublic ? nPublic : nPrivate, e->szName);
    if (!pFound)
        return;
    pDev->wWmkListPos = (WORD)nPos;
    pDev->WmkInfo = *pFound;
    ValidateWMarkFaceName(&pDev->WmkInfo);
}

void MatchDevModeWMark(const PAGECTX* pCtx, OEMDEV* pDev)
{
    const PRESETCTXLISTS* p = GetCtxPresetLists(pCtx);
    if (!p || !pDev)
        return;
    MatchDevModeWMarkLists(pDev, p->pPublicWMarks, p->nPublicWMarks, p->pPrivateWMarks, p->nPrivateWMarks,
                           p->pWMarkOrder, p->nWMarkOrder);
}
