// The six lists of the media-type dialogs (size, orientation, type, weight,
// colour, hole): copies of the model's lists as 144-byte option rows, each
// followed by an "unknown" row when the description file names one.
#include "core/model/mediatypelists.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Builds six arrays of option rows from the capability block and the description file.
// LoadMediaTypeLists counts the source rows, allocates all six arrays and only then calls the Fill
// functions, which copy the rows through CopyOptionRow. The closing "unknown" rows and the
// orientation rows take their texts from the file through GetSectionKeyText. An empty keyword ends
// a list, so counting and copying both stop there. The IsEnable functions at the end use only the
// capability block.
OPTTBLREC** g_MediaTypeLists;

// Zeroing leaves the keyword empty, so a row that gets nothing more than this ends its list.
void InitOptionRow(OPTTBLREC* pRow)
{
    ZeroMemory(pRow, sizeof(*pRow));
    pRow->hdr.dwSize = sizeof(OPTTBLREC);
    pRow->hdr.wIconId = OPTROW_ICON_WARNING;
}

// Carries over keyword, value and text only. Size and icon come from InitOptionRow, because the
// source rows are of other types with their own dwSize. A NULL text leaves szText empty.
void CopyOptionRow(OPTTBLREC* pRow, const OPTROWHDR* pSrc, const WCHAR* pszText)
{
    InitOptionRow(pRow);
    lstrcpynA(pRow->hdr.szKeyword, pSrc->szKeyword, sizeof(pRow->hdr.szKeyword));
    pRow->hdr.dwValue = pSrc->dwValue;
    if (pszText)
        lstrcpynW(pRow->szText, pszText, ARRAYSIZE(pRow->szText));
}

/***********************************************************************
 *  GetSectionKeyText
 *
 * The non-empty text of the string record with that key, cut to cchOut - 1
 * characters; the buffer is cleared first.
 */
BOOL GetSectionKeyText(QNVCTX* ctx, const char* pszKey, const char* pszSection, WCHAR* pszOut, DWORD cchOut)
{
    // This return comes before the clearing, so the buffer is untouched here; later failures find
    // it already cleared.
    if (!pszKey || !pszSection || !pszOut || cchOut == 0)
        return FALSE;
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, pszSection, &hdr))
        return FALSE;
    DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(DWORD));
    for (DWORD i = 0; i < dwCount; i++) {
        QNVSTRREC rec;
        ZeroMemory(&rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        // An unreadable record is skipped and the search goes on.
        if (!dwAt || !QNV_ReadRec16(ctx, dwAt, &rec))
            continue;
        char szKey[QNV_MAXSTR + 1];
        if (!CapsReadKey(ctx, rec.dwKey, szKey, sizeof(szKey)) || !QNV_KeyEqual(szKey, pszKey))
            continue;
        // The first record with a matching key settles the result; a later duplicate is not tried.
        return CapsReadText(ctx, rec.dwText, pszOut, cchOut);
    }
    return FALSE;
}

// Counts rows up to the first empty keyword of a list of any row size.
static DWORD CountRows(const void* pList)
{
    DWORD n = 0;
    // Steps by each row's own dwSize, so one function serves both PAPERSIZEROW and OPTROW240
    // lists.
    for (const BYTE* p = (const BYTE*)pList; p && ((const OPTROWHDR*)p)->szKeyword[0]; n++) {
        DWORD dwSize = ((const OPTROWHDR*)p)->dwSize;
        // A size below the header, such as 0, would keep p on the same row for ever. The break
        // also skips n++, so that row is not counted.
        if (dwSize < sizeof(OPTROWHDR))
            break;
        p += dwSize;
    }
    return n;
}

// Appends the "unknown" row after the copied rows.
static void AppendUnknownRow(QNVCTX* ctx, OPTTBLREC* pRow, const char* pszSection, const char* pszKey,
                             DWORD dwValue)
{
    // Done before the lookup: without a text the row keeps its empty keyword and ends the list
    // right after the copied rows.
    InitOptionRow(pRow);
    WCHAR szText[48];
    if (!GetSectionKeyText(ctx, pszKey, pszSection, szText, ARRAYSIZE(szText)))
        return;
    lstrcpynA(pRow->hdr.szKeyword, pszKey, sizeof(pRow->hdr.szKeyword));
    lstrcpynW(pRow->szText, szText, ARRAYSIZE(pRow->szText));
    pRow->hdr.dwValue = dwValue;
}

void FillMediaSizeList(QNVCTX* ctx, OPTTBLREC* pDest, const PAPERSIZEROW* pSrc)
{
    DWORD n = 0;
    for (; pSrc && pSrc[n].hdr.szKeyword[0]; n++)
        CopyOptionRow(&pDest[n], &pSrc[n].hdr, pSrc[n].szName);
    // After the loop n is the first free index: three sizes fill rows 0 to 2 and "unknown" goes to
    // row 3. A NULL source gives n = 0.
    AppendUnknownRow(ctx, &pDest[n], "MediaTypeList_Size", "MediaTypeList_Size_Unknown", (DWORD)-1);
}

static void FillFromOptionList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc, const char* pszSection,
                               const char* pszKey, DWORD dwUnknown)
{
    DWORD n = 0;
    for (; pSrc && pSrc[n].hdr.szKeyword[0]; n++)
        CopyOptionRow(&pDest[n], &pSrc[n].hdr, pSrc[n].szText);
    AppendUnknownRow(ctx, &pDest[n], pszSection, pszKey, dwUnknown);
}

void FillMediaTypeKindList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc)
{
    FillFromOptionList(ctx, pDest, pSrc, "MediaTypeList_Type", "MediaTypeList_Type_Unknown", (DWORD)-1);
}

void FillMediaWeightList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc)
{
    FillFromOptionList(ctx, pDest, pSrc, "MediaTypeList_Weight", "MediaTypeList_Weight_Unknown", (DWORD)-1);
}

void FillMediaColorList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc)
{
    FillFromOptionList(ctx, pDest, pSrc, "MediaTypeList_Color", "MediaTypeList_Color_Unknown", (DWORD)-1);
}

void FillMediaHoleList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc)
{
    // The unknown hole value is 255, where the other lists use (DWORD)-1.
    FillFromOptionList(ctx, pDest, pSrc, "MediaTypeList_Hole", "MediaTypeList_Hole_Unknown", 255);
}

// Orientation rows come from texts alone.
void FillMediaOrientList(QNVCTX* ctx, OPTTBLREC* pDest)
{
    static const struct { const char* pszKey; DWORD dwValue; } rows[] = {
        {"MediaTypeList_Portrait", 1},
        {"MediaTypeList_Landscape", 2},
        {"MediaTypeList_Orient_Unknown", (DWORD)-1},
    };
    DWORD n = 0;
    for (const auto& r : rows) {
        WCHAR szText[48];
        // A missing text leaves no gap, as n moves only for a stored row: without portrait,
        // landscape lands in row 0 and still has value 2.
        if (!GetSectionKeyText(ctx, r.pszKey, "MediaTypeList_Orient", szText, ARRAYSIZE(szText)))
            continue;
        InitOptionRow(&pDest[n]);
        lstrcpynA(pDest[n].hdr.szKeyword, r.pszKey, sizeof(pDest[n].hdr.szKeyword));
        lstrcpynW(pDest[n].szText, szText, ARRAYSIZE(pDest[n].szText));
        pDest[n].hdr.dwValue = r.dwValue;
        n++;
    }
}

void FreeMediaTypeLists(OPTTBLREC** ppLists)
{
    if (!ppLists)
        return;
    // The rows go first, since their pointers are read from the array freed last.
    for (int i = 0; i < MEDIATYPE_LIST_COUNT; i++)
        CapsFree(ppLists[i]);
    CapsFree(ppLists);
}

/***********************************************************************
 *  LoadMediaTypeLists
 *
 * Allocates and fills the six lists; NULL, with nothing left allocated,
 * when any allocation fails.
 */
OPTTBLREC** LoadMediaTypeLists(QNVCTX* ctx, const CAPSBLOCK* pCaps)
{
    if (!pCaps)
        return NULL;
    OPTTBLREC** ppLists = (OPTTBLREC**)CapsAlloc(MEDIATYPE_LIST_COUNT, sizeof(OPTTBLREC*));
    if (!ppLists)
        return NULL;
    // Entries follow the MTL_ order. The 2 added rows are for "unknown" and the end: five sizes
    // give seven rows. Orientation has at most three rows plus the end, hence 4.
    const DWORD rows[MEDIATYPE_LIST_COUNT] = {
        CountRows(pCaps->PaperSizeList) + 2, 4,
        CountRows(pCaps->MediaTypeList) + 2, CountRows(pCaps->MediaWeightList) + 2,
        CountRows(pCaps->MediaColorList) + 2, CountRows(pCaps->MediaPrePunchedList) + 2,
    };
    for (int i = 0; i < MEDIATYPE_LIST_COUNT; i++) {
        ppLists[i] = (OPTTBLREC*)CapsAlloc(rows[i], sizeof(OPTTBLREC));
        if (!ppLists[i]) {
            FreeMediaTypeLists(ppLists);
            return NULL;
        }
    }
    FillMediaSizeList(ctx, ppLists[MTL_SIZE], pCaps->PaperSizeList);
    FillMediaOrientList(ctx, ppLists[MTL_ORIENT]);
    FillMediaTypeKindList(ctx, ppLists[MTL_TYPE], pCaps->MediaTypeList);
    FillMediaWeightList(ctx, ppLists[MTL_WEIGHT], pCaps->MediaWeightList);
    FillMediaColorList(ctx, ppLists[MTL_COLOR], pCaps->MediaColorList);
    FillMediaHoleList(ctx, ppLists[MTL_HOLE], pCaps->MediaPrePunchedList);
    // The caller owns the result and releases it with FreeMediaTypeLists; g_MediaTypeLists is not
    // set here.
    return ppLists;
}

BOOL IsEnableMediaWeight(const CAPSBLOCK* pCaps)
{
    // Weight is off for dialog types 2 and 3, while colour and holes below are off for type 3
    // only.
    if (!pCaps || pCaps->Dlg_MediaType == 2 || pCaps->Dlg_MediaType == 3)
        return FALSE;
    return pCaps->MediaWeight;
}

BOOL IsEnableMediaColor(const CAPSBLOCK* pCaps)
{
    if (!pCaps || pCaps->Dlg_MediaType == 3)
        return FALSE;
    return pCaps->MediaColor;
}

BOOL IsEnableMediaPrePunched(const CAPSBLOCK* pCaps)
{
    if (!pCaps || pCaps->Dlg_MediaType == 3)
        return FALSE;
    return pCaps->MediaPrePunched;
}
