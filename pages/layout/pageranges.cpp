// Page ranges typed by the user ("5,1-3,8"): checked character by character,
// parsed into ranges, sorted, refused when they overlap or cover too many
// pages, joined where they touch and written back as canonical text. The
// Layout page's chapter pages use them.
#include "pages/layout/layout.h"

#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Turns typed text into arrays of PAGERANGE and back, reporting problems as PR_ codes.
// CheckChapterPages sets the two limits and hands the edit control's text to NormalizePageRanges,
// which runs the other steps in order. Overlaps are looked for before ranges are joined, because
// joined ranges no longer show what they shared. The limits are statics shared by the whole
// module, so they must be set before a parse or a list check. Arrays and texts handed out come
// from GlobalAlloc, and the caller releases them with FreePageRangeMem.
static DWORD MinOf(DWORD a, DWORD b) { return a < b ? a : b; }
static DWORD MaxOf(DWORD a, DWORD b) { return a > b ? a : b; }

// The two post-inserter trays of the built-in input-tray table.
constexpr DWORD TRAY_PITRAY1 = 1001;
constexpr DWORD TRAY_PITRAY2 = 1002;
// Room for one formatted range: comma, number, hyphen, number. Four-digit pages need at most 10
// characters (",1000-9999"). FormatPageRanges sizes its buffer by this value and FormatPiece
// refuses anything longer.
constexpr int RANGE_PIECE_CCH = 15;

// Highest page number NumberValue accepts. It must not exceed 429496728, or the next digit could
// wrap the DWORD there.
static DWORD s_dwMaxPage = 9999;
// Limit on the pages of a check's lists taken together; it counts pages, not ranges.
static DWORD s_dwMaxCount = 30;

void SetPageRangeMaxPage(DWORD dwMax) { s_dwMaxPage = dwMax; }
void SetPageRangeMaxCount(DWORD dwMax) { s_dwMaxCount = dwMax; }

// Accepts NULL, so cleanup code can run without knowing how far the work got.
void FreePageRangeMem(void* p)
{
    if (p)
        GlobalFree(p);
}

// GPTR gives zeroed memory usable directly as a pointer; the overlap list relies on the zeroes for
// the kind and tray it does not set. A count of 0 still asks for one element.
static PAGERANGE* AllocRanges(DWORD n)
{
    return (PAGERANGE*)GlobalAlloc(GPTR, (n ? n : 1) * sizeof(PAGERANGE));
}

static BOOL InSet(WCHAR c, const WCHAR* pszSet)
{
    for (; *pszSet; pszSet++)
        if (*pszSet == c)
            return TRUE;
    return FALSE;
}

// The same checks on a piece of text that is not terminated.
static int CheckCharsN(const WCHAR* p, size_t n, const WCHAR* pszSet)
{
    // Catches "5-" and "-5", where one side of the hyphen has no digits.
    if (!n)
        return PR_EMPTYNUM;
    for (size_t i = 0; i < n; i++) {
        if (InSet(p[i], pszSet))
            continue;
        // The first character outside the set decides the code. In "1-2-3" the second number is
        // "2-3", so its hyphen gives PR_HYPHEN.
        return p[i] == L',' ? PR_COMMA : p[i] == L'-' ? PR_HYPHEN : PR_BADCHAR;
    }
    return PR_OK;
}

static int CheckNumberN(const WCHAR* p, size_t n)
{
    int r = CheckCharsN(p, n, L"0123456789");
    if (r != PR_OK)
        return r;
    // A leading zero is refused, not skipped: "0" and "05" both give PR_ZERO.
    return p[0] == L'0' ? PR_ZERO : PR_OK;
}

int CheckPageRangeChars(const WCHAR* pszText, const WCHAR* pszAllowed)
{
    if (!pszText || !pszAllowed)
        return PR_NOARG;
    return CheckCharsN(pszText, wcslen(pszText), pszAllowed);
}

int CheckPageNumber(const WCHAR* pszText)
{
    if (!pszText)
        return PR_NOARG;
    return CheckNumberN(pszText, wcslen(pszText));
}

// A checked number's value; any number above the maximum, however many
// digits it has, reads as above the maximum (never wrapped into a small one).
static BOOL NumberValue(const WCHAR* p, size_t n, DWORD* pdwValue)
{
    DWORD v = 0;
    for (size_t i = 0; i < n; i++) {
        v = v * 10 + (DWORD)(p[i] - L'0');
        // Tested after each digit, so v is still small at the next multiplication. With a maximum
        // of 9999, "12345" gets past 1234 and stops at 12345; *pdwValue is then left alone.
        if (v > s_dwMaxPage)
            return FALSE;
    }
    *pdwValue = v;
    return TRUE;
}

/***********************************************************************
 *  ParsePageRanges
 */
int ParsePageRanges(const WCHAR* pszText, DWORD dwKind, DWORD dwTray, PAGERANGE** ppRanges, DWORD* pnCount)
{
    if (!pszText || !ppRanges || !pnCount)
        return PR_NOARG;
    *ppRanges = NULL;
    *pnCount = 0;
    size_t cch = wcslen(pszText);
    // Empty text succeeds with a NULL array and a count of 0, so a caller must look at the count
    // too.
    if (!cch)
        return PR_OK;
    int r = CheckPageRangeChars(pszText, L"0123456789-,");
    if (r != PR_OK)
        return r;
    // At most one range per comma and one more.
    DWORD nMax = 1;
    for (size_t i = 0; i < cch; i++)
        if (pszText[i] == L',')
            nMax++;
    PAGERANGE* pOut = AllocRanges(nMax);
    if (!pOut)
        return PR_NOMEM;
    DWORD n = 0;
    size_t nStart = 0;
    // Walks the entries between commas. "5,8-3" gives 5-5 and then 3-8, in typed order; sorting is
    // left to the caller.
    while (nStart < cch) {
        size_t nEnd = nStart;
        while (nEnd < cch && pszText[nEnd] != L',')
            nEnd++;
        const WCHAR* pEntry = pszText + nStart;
        size_t nLen = nEnd - nStart;
        // A comma at the start, or two in a row, leaves an entry of length 0.
        if (!nLen) {
            r = PR_COMMA;
            break;
        }
        size_t nHyphen = 0;
        while (nHyphen < nLen && pEntry[nHyphen] != L'-')
            nHyphen++;
        BOOL bRange = nHyphen < nLen;
        // Without a hyphen nHyphen equals nLen, so this checks the whole entry; with one, it
        // checks the part before it.
        r = CheckNumberN(pEntry, nHyphen);
        if (r == PR_OK && bRange)
            r = CheckNumberN(pEntry + nHyphen + 1, nLen - nHyphen - 1);
        if (r != PR_OK)
            break;
        DWORD dwFirst = 0, dwSecond = 0;
        // Must follow the character checks, because NumberValue subtracts '0' without testing for
        // a digit.
        if (!NumberValue(pEntry, nHyphen, &dwFirst) ||
            (bRange && !NumberValue(pEntry + nHyphen + 1, nLen - nHyphen - 1, &dwSecond))) {
            r = PR_TOOLARGE;
            break;
        }
        if (!bRange)
            dwSecond = dwFirst;
        if (!dwFirst || !dwSecond) {
            r = PR_ZERO;
            break;
        }
        // A range typed backwards is accepted and turned round; overlap tests, joining and page
        // counting need dwFirst <= dwLast.
        if (dwFirst > dwSecond) {
            DWORD t = dwFirst;
            dwFirst = dwSecond;
            dwSecond = t;
        }
        pOut[n].dwFirst = dwFirst;
        pOut[n].dwLast = dwSecond;
        pOut[n].dwKind = dwKind;
        pOut[n].dwTray = dwTray;
        n++;
        // A comma at the very end ends the list.
        nStart = nEnd + 1;
    }
    // The outputs still hold the NULL and 0 set at the start, so after a failure the caller has
    // nothing to free.
    if (r != PR_OK) {
        GlobalFree(pOut);
        return r;
    }
    *ppRanges = pOut;
    *pnCount = n;
    return PR_OK;
}

static int __cdecl ComparePageRange(const void* a, const void* b)
{
    const PAGERANGE* x = (const PAGERANGE*)a;
    const PAGERANGE* y = (const PAGERANGE*)b;
    if (x->dwFirst != y->dwFirst)
        return x->dwFirst < y->dwFirst ? -1 : 1;
    if (x->dwLast != y->dwLast)
        return x->dwLast < y->dwLast ? -1 : 1;
    return 0;
}

int SortPageRanges(PAGERANGE* pRanges, DWORD nCount)
{
    if (!pRanges || !nCount)
        return PR_NOARG;
    qsort(pRanges, nCount, sizeof(PAGERANGE), ComparePageRange);
    return PR_OK;
}

/***********************************************************************
 *  MergePageRanges
 *
 * Joins ranges that overlap or touch (5-7 and 8-9 become 5-9), from the
 * last pair backwards; a joined range keeps the attributes of the first.
 */
static BOOL Joinable(const PAGERANGE& i, const PAGERANGE& j)
{
    // The subtraction is reached only when j starts after i ends, so the unsigned difference
    // cannot wrap. The mirrored case below works the same way.
    if (j.dwFirst >= i.dwFirst)
        return j.dwFirst <= i.dwLast || j.dwFirst - i.dwLast == 1;
    return i.dwFirst <= j.dwLast || i.dwFirst - j.dwLast == 1;
}

// Compares neighbours only, so the array must be sorted by first page. Works in place and lowers
// *pnCount; the allocation keeps its size.
int MergePageRanges(PAGERANGE* pRanges, DWORD* pnCount)
{
    if (!pRanges || !pnCount)
        return PR_NOARG;
    DWORD n = *pnCount;
    if (n < 2)
        return PR_OK;
    // The decrement inside the condition makes the first i equal n - 2 and lets the body run for 0
    // without an unsigned wrap.
    for (DWORD i = n - 1; i-- > 0;) {
        // Repeated because a grown range may reach further. For 1-10, 2-3, 8-12 the last pair
        // stays apart; then 1-10 takes in 2-3, becomes the neighbour of 8-12 and ends as 1-12.
        while (i + 1 < n && Joinable(pRanges[i], pRanges[i + 1])) {
            PAGERANGE& a = pRanges[i];
            const PAGERANGE& b = pRanges[i + 1];
            a.dwFirst = MinOf(a.dwFirst, b.dwFirst);
            a.dwLast = MaxOf(a.dwLast, b.dwLast);
            // Closes the gap; the length is 0 when i + 1 is the last element.
            MoveMemory(&pRanges[i + 1], &pRanges[i + 2], (n - i - 2) * sizeof(PAGERANGE));
            ZeroMemory(&pRanges[n - 1], sizeof(PAGERANGE));
            n--;
        }
    }
    *pnCount = n;
    return PR_OK;
}

/***********************************************************************
 *  FindPageRangeOverlaps
 */
static int KindClass(DWORD dwKind) { return dwKind ? 2 : 1; }
// Two ranges conflict only when both their kind classes and their tray classes match. Trays 1001
// and 1002 share a class, and other tray numbers form the second one.
static int TrayClass(DWORD dwTray) { return dwTray == TRAY_PITRAY1 || dwTray == TRAY_PITRAY2 ? 2 : 1; }

// Compares each pair, so the input need not be sorted. PR_OVERLAP comes with an array of the
// shared pages, which the caller must free; other results hand out nothing.
int FindPageRangeOverlaps(const PAGERANGE* pRanges, DWORD nCount, PAGERANGE** ppOverlaps, DWORD* pnOverlaps)
{
    if (!pRanges || !nCount || !ppOverlaps || !pnOverlaps)
        return PR_NOARG;
    *ppOverlaps = NULL;
    *pnOverlaps = 0;
    if (nCount == 1)
        return PR_OK;
    DWORD nFound = 0, nCap = 0;
    PAGERANGE* pOut = NULL;
    for (DWORD i = 0; i < nCount; i++) {
        for (DWORD j = i + 1; j < nCount; j++) {
            const PAGERANGE& a = pRanges[i];
            const PAGERANGE& b = pRanges[j];
            // Both ends are inclusive: 1-3 and 3-5 share page 3, while 1-3 and 4-5 merely touch
            // and pass.
            if (a.dwLast < b.dwFirst || b.dwLast < a.dwFirst)
                continue;
            if (KindClass(a.dwKind) != KindClass(b.dwKind) || TrayClass(a.dwTray) != TrayClass(b.dwTray))
                continue;
            // Capacity goes 8, 16, 32 and so on. The old block is kept until the new one exists,
            // and is released on failure too.
            if (nFound == nCap) {
                DWORD nNew = nCap ? nCap * 2 : 8;
                PAGERANGE* pNew = AllocRanges(nNew);
                if (!pNew) {
                    FreePageRangeMem(pOut);
                    return PR_NOMEM;
                }
                if (pOut) {
                    CopyMemory(pNew, pOut, nFound * sizeof(PAGERANGE));
                    GlobalFree(pOut);
                }
                pOut = pNew;
                nCap = nNew;
            }
            // The shared part runs from the larger start to the smaller end: 2-6 and 4-9 give 4-6.
            pOut[nFound].dwFirst = MaxOf(a.dwFirst, b.dwFirst);
            pOut[nFound].dwLast = MinOf(a.dwLast, b.dwLast);
            nFound++;
        }
    }
    if (!nFound)
        return PR_OK;
    // Several pairs may report the same pages. 1-5, 3-8 and 4-9 give 3-5, 4-5 and 4-8, which join
    // into 3-8.
    SortPageRanges(pOut, nFound);
    MergePageRanges(pOut, &nFound);
    *ppOverlaps = pOut;
    *pnOverlaps = nFound;
    return PR_OVERLAP;
}

/***********************************************************************
 *  CheckPageRangeLists
 */
int CheckPageRangeLists(PAGERANGE* const* ppLists, const DWORD* pnCounts, DWORD nLists, PAGERANGE** ppOverlaps,
                        DWORD* pnOverlaps)
{
    if (!ppLists || !pnCounts || !nLists || !ppOverlaps || !pnOverlaps)
        return PR_NOARG;
    *ppOverlaps = NULL;
    *pnOverlaps = 0;
    DWORD nTotal = 0;
    for (DWORD i = 0; i < nLists; i++) {
        // A NULL list is accepted as long as its count is 0.
        if (pnCounts[i] && !ppLists[i])
            return PR_NOARG;
        nTotal += pnCounts[i];
    }
    if (!nTotal)
        return PR_NOARG;
    // Copying into one array lets overlaps between different lists be found and leaves the
    // caller's arrays in their own order.
    PAGERANGE* pAll = AllocRanges(nTotal);
    if (!pAll)
        return PR_NOMEM;
    DWORD k = 0;
    for (DWORD i = 0; i < nLists; i++) {
        CopyMemory(pAll + k, ppLists[i], pnCounts[i] * sizeof(PAGERANGE));
        k += pnCounts[i];
    }
    SortPageRanges(pAll, nTotal);
    int r = FindPageRangeOverlaps(pAll, nTotal, ppOverlaps, pnOverlaps);
    // 1-20 with 25-40 makes 20 + 16 = 36 pages, above a limit of 30. The sum is 64 bits wide so
    // that large ranges cannot wrap it back under the limit.
    if (r == PR_OK) {
        // Ranges are disjoint here, each at most the page maximum long.
        ULONGLONG nPages = 0;
        for (DWORD i = 0; i < nTotal; i++)
            nPages += (ULONGLONG)pAll[i].dwLast - pAll[i].dwFirst + 1;
        if (nPages > s_dwMaxCount)
            r = PR_TOOMANY;
    }
    GlobalFree(pAll);
    return r;
}

/***********************************************************************
 *  FormatPageRanges
 */
static int PutNumber(WCHAR* p, int cch, DWORD v)
{
    // A DWORD has at most 10 decimal digits. They come out lowest first and are copied in reverse;
    // the do loop gives 0 its one digit.
    WCHAR sz[12];
    int n = 0;
    do {
        sz[n++] = (WCHAR)(L'0' + v % 10);
        v /= 10;
    } while (v);
    if (n > cch)
        return -1;
    for (int i = 0; i < n; i++)
        p[i] = sz[n - 1 - i];
    return n;
}

// One range as "a-b" or "a", after a comma unless it is the first; -1
// when it does not fit into RANGE_PIECE_CCH characters.
static int FormatPiece(const PAGERANGE& r, BOOL bComma, WCHAR* pszOut)
{
    int n = 0;
    if (bComma)
        pszOut[n++] = L',';
    int k = PutNumber(pszOut + n, RANGE_PIECE_CCH - n, r.dwFirst);
    if (k < 0)
        return -1;
    n += k;
    if (r.dwFirst < r.dwLast) {
        if (n >= RANGE_PIECE_CCH)
            return -1;
        pszOut[n++] = L'-';
        k = PutNumber(pszOut + n, RANGE_PIECE_CCH - n, r.dwLast);
        if (k < 0)
            return -1;
        n += k;
    }
    // Here n can equal RANGE_PIECE_CCH. The next piece overwrites this terminator, and after the
    // last piece the extra character in FormatPageRanges's buffer holds it.
    pszOut[n] = 0;
    return n;
}

int FormatPageRanges(const PAGERANGE* pRanges, DWORD nCount, WCHAR** ppText)
{
    if (!pRanges || !nCount || !ppText)
        return PR_NOARG;
    *ppText = NULL;
    WCHAR* pszOut = (WCHAR*)GlobalAlloc(GPTR, ((SIZE_T)nCount * RANGE_PIECE_CCH + 1) * sizeof(WCHAR));
    if (!pszOut)
        return PR_NOMEM;
    WCHAR* p = pszOut;
    for (DWORD i = 0; i < nCount; i++) {
        int n = FormatPiece(pRanges[i], i > 0, p);
        if (n < 0) {
            GlobalFree(pszOut);
            return PR_FORMAT;
        }
        p += n;
    }
    *p = 0;
    *ppText = pszOut;
    return PR_OK;
}

/***********************************************************************
 *  NormalizePageRanges
 *
 * Parse, sort, check, join and format; the text is replaced only when every
 * step succeeded.
 */
int NormalizePageRanges(WCHAR* pszText, DWORD cchText, DWORD dwKind, DWORD dwTray, WCHAR** ppOverlapText)
{
    if (!pszText || !cchText || !ppOverlapText)
        return PR_NOARG;
    *ppOverlapText = NULL;
    PAGERANGE* pRanges = NULL;
    DWORD n = 0;
    int r = ParsePageRanges(pszText, dwKind, dwTray, &pRanges, &n);
    // Empty text parsed to no ranges and is turned down here with PR_NOARG.
    if (r == PR_OK)
        r = SortPageRanges(pRanges, n);
    if (r == PR_OK) {
        PAGERANGE* pOverlaps = NULL;
        DWORD nOverlaps = 0;
        r = CheckPageRangeLists(&pRanges, &n, 1, &pOverlaps, &nOverlaps);
        // If the overlap text cannot be built, *ppOverlapText stays NULL while r still reports the
        // overlap, so callers must cope with that pair.
        if (r != PR_OK && pOverlaps) {
            WCHAR* pszOverlap = NULL;
            if (FormatPageRanges(pOverlaps, nOverlaps, &pszOverlap) == PR_OK)
                *ppOverlapText = pszOverlap;
        }
        FreePageRangeMem(pOverlaps);
    }
    if (r == PR_OK)
        r = MergePageRanges(pRanges, &n);
    WCHAR* pszNew = NULL;
    if (r == PR_OK)
        r = FormatPageRanges(pRanges, n, &pszNew);
    // Sorting and joining do not lengthen the text ("1-3,4-6" becomes "1-6"), so what fitted into
    // cchText still fits.
    if (r == PR_OK)
        lstrcpynW(pszText, pszNew, (int)cchText);
    FreePageRangeMem(pszNew);
    FreePageRangeMem(pRanges);
    return r;
}

/***********************************************************************
 *  CheckChapterPages
 *
 * Every failure refuses the text, internal ones included: a text that was
 * not checked must not reach the job.
 */
int CheckChapterPages(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // 1 accepts the page and 0 refuses it. Outside chapter mode the edit control is not even read.
    if (!pDev || !pDev->bChapterMode)
        return 1;
    WCHAR szText[CHAPTER_TEXT_MAX + 1] = {0};
    GetDlgItemTextW(hDlg, IDC_CHAPTER_EDIT, szText, CHAPTER_TEXT_MAX + 1);
    if (!szText[0]) {
        ShowMessageStrBox(hDlg, 1, 3, 120, MB_ICONEXCLAMATION, 0, 0);
        return 0;
    }
    // Set right before use, so that limits left by an earlier caller do not count.
    SetPageRangeMaxPage(9999);
    SetPageRangeMaxCount(30);
    WCHAR* pszOverlap = NULL;
    int r = NormalizePageRanges(szText, CHAPTER_TEXT_MAX + 1, 0, 32767, &pszOverlap);
    int nResult = 0;
    switch (r) {
    case PR_OK:
        // Shows the user what was accepted: "5,1-3,4" turns into "1-5".
        SetDlgItemTextW(hDlg, IDC_CHAPTER_EDIT, szText);
        nResult = 1;
        break;
    case PR_OVERLAP:
        ShowMessageStrBoxText(hDlg, 1, 230, 0, MB_ICONEXCLAMATION, pszOverlap ? pszOverlap : L"", NULL);
        break;
    case PR_TOOLARGE:
        ShowMessageStrBox(hDlg, 1, 231, 0, MB_ICONEXCLAMATION, 0, 0);
        break;
    case PR_TOOMANY:
        ShowMessageStrBox(hDlg, 1, 234, 0, MB_ICONEXCLAMATION, 0, 0);
        break;
    default:   // 7 to 11, and the internal failures 2 to 4
        ShowMessageStrBox(hDlg, 1, 232, 0, MB_ICONEXCLAMATION, 0, 0);
        break;
    }
    FreePageRangeMem(pszOverlap);
    return nResult;
}
