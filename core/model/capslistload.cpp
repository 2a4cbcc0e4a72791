// The model's option lists of the capability block. Each section's records
// become fixed-size rows of one kind, ended by an empty row. A section that
// counts more records than the file can hold is damaged: its list stays
// empty rather than being cut down to a guess.
#include "core/model/capsblock.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Input trays by keyword, with the names the seven tray features give them
// ("" where a feature has no such tray). Ids and texts are set from
// "ALL_InTray" at load.
TRAYMAPREC g_TrayMapTable[] = {
    {"InTrayAuto", 7, "", {"", "", "", "", "", "", ""}},
    {"SAMEASBODY", 32767, "", {"FCover_Auto", "BCover_Auto", "SPage_Auto", "", "", "", "PPSTraySameAsBody"}},
    {"InTray1", 257, "", {"FCover_Tray1", "BCover_Tray1", "SPage_Tray1", "OHPInt_Tray1", "", "", "PPSTray1"}},
    {"InTray2", 258, "", {"FCover_Tray2", "BCover_Tray2", "SPage_Tray2", "OHPInt_Tray2", "", "", "PPSTray2"}},
    {"InTray3", 259, "", {"FCover_Tray3", "BCover_Tray3", "SPage_Tray3", "OHPInt_Tray3", "", "", "PPSTray3"}},
    {"InTray4", 260, "", {"FCover_Tray4", "BCover_Tray4", "SPage_Tray4", "OHPInt_Tray4", "", "", "PPSTray4"}},
    {"InTray5", 261, "", {"FCover_Tray5", "BCover_Tray5", "SPage_Tray5", "OHPInt_Tray5", "", "", "PPSTray5"}},
    {"InTrayManual", 4, "", {"FCover_Manual", "BCover_Manual", "SPage_Manual", "OHPInt_Manual", "", "", "PPSMANUAL"}},
    {"PITray1", 1001, "", {"", "", "", "", "PIFTray1", "PIBTray1", "PPSPITray1"}},
    {"PITray2", 1002, "", {"", "", "", "", "PIFTray2", "PIBTray2", "PPSPITray2"}},
    {"InTrayLCT", 1000, "", {"FCover_LCT", "BCover_LCT", "", "OHPInt_LCT", "", "", "PPSLCT"}},
    {"", 0, "", {"", "", "", "", "", "", ""}},
};

static const char* const g_TrayMapColumnNames[TRAYMAP_COLUMNS] = {
    "FCoverTray", "BCoverTray", "SeparatePageTray", "OHPIntTray",
    "PIFrontCover", "PIBackCover", "PerPageListPaperSrc",
};

BOOL FindTrayColumnValue(const char* pszFeature, const char* pszOption, SHORT* pnTrayId)
{
    int nColumn = -1;
    for (int c = 0; c < TRAYMAP_COLUMNS; c++) {
        if (QNV_KeyEqual(pszFeature, g_TrayMapColumnNames[c]))
            nColumn = c;
    }
    if (nColumn < 0 || !pszOption || !pnTrayId)
        return FALSE;
    for (const TRAYMAPREC* p = g_TrayMapTable; p->szInTray[0]; p++) {
        if (QNV_KeyEqual(p->szColumn[nColumn], pszOption)) {
            *pnTrayId = p->nTrayId;
            return TRUE;
        }
    }
    return FALSE;
}

void SetTrayMapEntry(const char* pszInTray, WORD wTrayId, const char* pszText)
{
    for (TRAYMAPREC* p = g_TrayMapTable; p->szInTray[0]; p++) {
        if (QNV_KeyEqual(p->szInTray, pszInTray)) {
            p->nTrayId = (SHORT)wTrayId;
            CapsCopyField(p->szTrayText, sizeof(p->szTrayText), (const BYTE*)pszText,
                          pszText ? (DWORD)lstrlenA(pszText) : 0);
            return;
        }
    }
}

// Whether the file can hold that many records of that size.
static BOOL CountFits(QNVCTX* ctx, DWORD dwCount, DWORD dwRecSize)
{
    return dwCount <= QNV_MaxRecords(ctx, dwRecSize);
}

static DWORD RecDword(const BYTE* pRec, DWORD dwAt)
{
    return *(const DWORD*)(pRec + dwAt);
}

// What a list needs to know of its section: the record size it reads, the
// row size it builds, and how a record becomes a row.
typedef void (*FILLROWPROC)(QNVCTX* ctx, const BYTE* pRec, BYTE* pRow, DWORD i, const char* pszSection);

struct LISTKIND {
    DWORD dwRecSize;
    DWORD dwRowSize;
    FILLROWPROC pfnFill;
    BOOL bSizedEnd;       // the end row carries the row size
};

static void FillHead(QNVCTX* ctx, const BYTE* pRec, OPTROWHDR* pHdr, DWORD dwRowSize,
                     DWORD dwValue, WORD wIcon)
{
    pHdr->dwSize = dwRowSize;
    CapsReadKey(ctx, RecDword(pRec, 0), pHdr->szKeyword, sizeof(pHdr->szKeyword));
    pHdr->dwValue = dwValue;
    pHdr->wIconId = wIcon;
}

// 148-byte option record: keyword, text, value at +12, extra text at +16.
template <typename ROW, WORD ICON>
static void FillOptionRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    ROW* pRow = (ROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(ROW), RecDword(pRec, 12), ICON);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    CapsCopyField(pRow->szExtra, sizeof(pRow->szExtra), pRec + 16, 128);
}

// 156-byte tray record as a media type: value at +12, extra text at +28.
static void FillMediaTypeRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    OPTROW240* pRow = (OPTROW240*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 12), OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    CapsCopyField(pRow->szExtra, sizeof(pRow->szExtra), pRec + 28, 128);
}

// 156-byte tray record as an input tray: only a present tray (+24) gets its
// keyword, so an absent one ends the list for every walker.
static void FillInTrayRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    INTRAYROW* pRow = (INTRAYROW*)pRowBytes;
    pRow->hdr.dwSize = sizeof(*pRow);
    if (RecDword(pRec, 24)) {
        FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 12), OPTROW_ICON_WARNING);
        CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    }
    CapsCopyField(pRow->szExtra, sizeof(pRow->szExtra), pRec + 28, 128);
}

// 620-byte paper record.
static void FillPaperRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    PAPERSIZEROW* pRow = (PAPERSIZEROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 16), OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szName, ARRAYSIZE(pRow->szName));
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szNameCopy, ARRAYSIZE(pRow->szNameCopy));
    CapsReadText(ctx, RecDword(pRec, 308), pRow->szName2, ARRAYSIZE(pRow->szName2));
    CapsReadText(ctx, RecDword(pRec, 308), pRow->szName2Copy, ARRAYSIZE(pRow->szName2Copy));
    CapsCopyField(pRow->szExtra, sizeof(pRow->szExtra), pRec + 312, 128);
    pRow->dwWidth = RecDword(pRec, 24);
    pRow->dwLength = RecDword(pRec, 28);
    pRow->dwAreaCount = RecDword(pRec, 40);
    if (pRow->dwAreaCount)
        CopyMemory(pRow->dwArea, pRec + 44, sizeof(pRow->dwArea));
    pRow->dwInsetFlag = RecDword(pRec, 124);
    if (pRow->dwInsetFlag)
        CopyMemory(pRow->dwInset, pRec + 128, sizeof(pRow->dwInset));
    pRow->dwMarginFlag = RecDword(pRec, 288);
    pRow->dwLimitFlag = RecDword(pRec, 292);
    pRow->dwFurtherFlag = RecDword(pRec, 296);
    if (pRow->dwMarginFlag)
        CopyMemory(pRow->dwMargin, pRec + 136, sizeof(pRow->dwMargin));
    if (pRow->dwLimitFlag)
        CopyMemory(pRow->dwLimit, pRec + 152, sizeof(pRow->dwLimit));
    if (pRow->dwFurtherFlag)
        CopyMemory(pRow->dwFurther, pRec + 272, sizeof(pRow->dwFurther));
    pRow->dwValues[0] = RecDword(pRec, 440);
    pRow->dwValues[1] = RecDword(pRec, 444);
    CapsCopyField(pRow->szDevName, sizeof(pRow->szDevName), pRec + 448, 32);
    CopyMemory(pRow->dwDevValues, pRec + 480, sizeof(pRow->dwDevValues));
    CapsCopyField(pRow->szDevText, sizeof(pRow->szDevText), pRec + 492, 128);
    // The device fields count only whole: name, all three values and text.
    pRow->dwDevFlag = pRow->szDevName[0] && pRow->szDevText[0] && pRow->dwDevValues[0] && pRow->dwDevValues[1] &&
                              pRow->dwDevValues[2]
                          ? 1
                          : 0;
}

// 320-byte output paper record.
static void FillOutPaperRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    OUTPAPERROW* pRow = (OUTPAPERROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 16), OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szName, ARRAYSIZE(pRow->szName));
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szNameCopy, ARRAYSIZE(pRow->szNameCopy));
    CapsReadText(ctx, RecDword(pRec, 308), pRow->szName2, ARRAYSIZE(pRow->szName2));
    CapsReadText(ctx, RecDword(pRec, 308), pRow->szName2Copy, ARRAYSIZE(pRow->szName2Copy));
    pRow->dwValues[0] = RecDword(pRec, 312);
    pRow->dwValues[1] = RecDword(pRec, 316);
}

// 32-byte resolution record; the value is the row's index.
static void FillResolutionRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD i, const char*)
{
    RESOLUTIONROW* pRow = (RESOLUTIONROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), i, OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    pRow->wValues[0] = (WORD)RecDword(pRec, 20);
    pRow->wValues[1] = (WORD)RecDword(pRec, 24);
    pRow->wValues[2] = (WORD)RecDword(pRec, 28);
    if (lstrlenA(pRow->hdr.szKeyword) > 5)
        pRow->wKeywordNumber = (WORD)QNV_ParseNumber(pRow->hdr.szKeyword + 5);
}

// 28-byte tab-paper record.
static void FillTabPaperRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    TABPAPERROW* pRow = (TABPAPERROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 12), OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    pRow->dwWidth = RecDword(pRec, 16);
    pRow->dwLength = RecDword(pRec, 20);
    pRow->dwTabOffset = RecDword(pRec, 24);
}

// 156-byte tray record as a collate choice.
static void FillCollateRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    COLLATEROW* pRow = (COLLATEROW*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), RecDword(pRec, 12), OPTROW_ICON_WARNING);
    pRow->dwValue2 = RecDword(pRec, 24);
    CapsCopyField(pRow->szText1, sizeof(pRow->szText1), pRec + 28, 64);
    CapsCopyField(pRow->szText2, sizeof(pRow->szText2), pRec + 92, 64);
}

// String record of a tray feature; the value is the tray the map names.
static void FillTrayColumnRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char* pszSection)
{
    OPTTBLREC* pRow = (OPTTBLREC*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), 0, OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    SHORT nTray = 0;
    if (FindTrayColumnValue(pszSection, pRow->hdr.szKeyword, &nTray))
        pRow->hdr.dwValue = (DWORD)(LONG)nTray;
}

// String record whose value is the last decimal digit of its keyword.
static void FillDigitRow(QNVCTX* ctx, const BYTE* pRec, BYTE* pRowBytes, DWORD, const char*)
{
    OPTTBLREC* pRow = (OPTTBLREC*)pRowBytes;
    FillHead(ctx, pRec, &pRow->hdr, sizeof(*pRow), 0, OPTROW_ICON_WARNING);
    CapsReadText(ctx, RecDword(pRec, 8), pRow->szText, ARRAYSIZE(pRow->szText));
    for (const char* p = pRow->hdr.szKeyword; *p; p++) {
        if (*p >= '0' && *p <= '9')
            pRow->hdr.dwValue = (DWORD)(*p - '0');
    }
}

static constexpr LISTKIND kOption240 = {148, 240, FillOptionRow<OPTROW240, OPTROW_ICON_WARNING>, FALSE};
static constexpr LISTKIND kOption240NoIcon = {148, 240, FillOptionRow<OPTROW240, 0>, FALSE};
static constexpr LISTKIND kOption272 = {148, 272, FillOptionRow<OPTROW272, OPTROW_ICON_WARNING>, FALSE};
static constexpr LISTKIND kOption288 = {148, 288, FillOptionRow<OPTROW288, OPTROW_ICON_WARNING>, FALSE};
static constexpr LISTKIND kPaper = {620, 1004, FillPaperRow, TRUE};
static constexpr LISTKIND kOutPaper = {320, 440, FillOutPaperRow, TRUE};
static constexpr LISTKIND kMediaType = {156, 240, FillMediaTypeRow, TRUE};
static constexpr LISTKIND kInTray = {156, 256, FillInTrayRow, TRUE};
static constexpr LISTKIND kResolution = {32, 120, FillResolutionRow, TRUE};
static constexpr LISTKIND kTabPaper = {28, 156, FillTabPaperRow, TRUE};
static constexpr LISTKIND kCollate = {156, 180, FillCollateRow, TRUE};
static constexpr LISTKIND kTrayColumn = {16, 144, FillTrayColumnRow, FALSE};
static constexpr LISTKIND kDigit = {16, 144, FillDigitRow, FALSE};

/***********************************************************************
 *  LoadList
 *
 * Reads a section into count + 1 zero-filled rows of the kind. Returns the
 * rows and their count, NULL when the section is missing, counts more
 * records than the file can hold, or the rows cannot be allocated.
 */
static BYTE* LoadList(QNVCTX* ctx, const char* pszSection, const LISTKIND* pKind, DWORD* pdwCount)
{
    QNVLISTHDR hdr;
    *pdwCount = 0;
    if (!CapsOpenSection(ctx, pszSection, &hdr) || !CountFits(ctx, hdr.dwCount, pKind->dwRecSize))
        return NULL;
    DWORD dwCount = hdr.dwCount;
    BYTE* pRows = (BYTE*)CapsAlloc(dwCount + 1, pKind->dwRowSize);
    if (!pRows)
        return NULL;
    BYTE rec[620];
    for (DWORD i = 0; i < dwCount; i++) {
        BYTE* pRow = pRows + (SIZE_T)i * pKind->dwRowSize;
        ((OPTROWHDR*)pRow)->dwSize = pKind->dwRowSize;
        ZeroMemory(rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (dwAt)
            QNV_ReadRecord(ctx, dwAt, pKind->dwRecSize, rec);
        pKind->pfnFill(ctx, rec, pRow, i, pszSection);
    }
    if (pKind->bSizedEnd)
        ((OPTROWHDR*)(pRows + (SIZE_T)dwCount * pKind->dwRowSize))->dwSize = pKind->dwRowSize;
    *pdwCount = dwCount;
    return pRows;
}

// Loads a list into a member of the block, leaving the member as it was
// when the section is missing.
template <typename ROW>
static void LoadMemberList(QNVCTX* ctx, const char* pszSection, const LISTKIND* pKind, ROW** ppMember)
{
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, pszSection, &hdr))
        return;
    DWORD dwCount;
    *ppMember = (ROW*)LoadList(ctx, pszSection, pKind, &dwCount);
}

static void ApplyFigureRecord(const char* pszKey, const char* pszValue, void* pParam)
{
    if (QNV_KeyEqual(pszKey, "FigureType") && QNV_KeyEqual(pszValue, "MFP"))
        ((CAPSBLOCK*)pParam)->FigureTypeMFP = 1;
}

static void LoadPaperSizeFigure(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    pCaps->FigureTypeMFP = 0;
    WalkKvSection(ctx, "PaperSizeFigure", ApplyFigureRecord, pCaps);
}

// The paper list; the row "UserPaper" also gives the limits of the
// user-defined size and the model margins.
static void LoadPaperSizeList(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, "PaperSize", &hdr))
        return;
    DWORD dwCount;
    pCaps->PaperSizeList = (PAPERSIZEROW*)LoadList(ctx, "PaperSize", &kPaper, &dwCount);
    if (!pCaps->PaperSizeList)
        return;
    for (DWORD i = 0; i < dwCount; i++) {
        if (!QNV_KeyEqual(pCaps->PaperSizeList[i].hdr.szKeyword, "UserPaper"))
            continue;
        BYTE rec[620];
        ZeroMemory(rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (dwAt)
            QNV_ReadRecord(ctx, dwAt, sizeof(rec), rec);
        pCaps->CustomWidthMin = RecDword(rec, 24);
        pCaps->CustomLengthMin = RecDword(rec, 28);
        pCaps->CustomWidthMax = RecDword(rec, 32);
        pCaps->CustomLengthMax = RecDword(rec, 36);
        if (RecDword(rec, 288))
            CopyMemory(pCaps->ModelMargins, rec + 136, sizeof(pCaps->ModelMargins));
        if (RecDword(rec, 292))
            CopyMemory(pCaps->CustomLimits, rec + 152, sizeof(pCaps->CustomLimits));
        if (RecDword(rec, 296))
            CopyMemory(pCaps->CustomFurther, rec + 272, sizeof(pCaps->CustomFurther));
    }
}

static void LoadAllInTray(QNVCTX* ctx)
{
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, "ALL_InTray", &hdr) || !CountFits(ctx, hdr.dwCount, 156))
        return;
    DWORD dwCount = hdr.dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        BYTE rec[156];
        ZeroMemory(rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (!dwAt || !QNV_ReadRecord(ctx, dwAt, sizeof(rec), rec))
            continue;
        char szKey[32], szText[129];
        CapsReadKey(ctx, RecDword(rec, 0), szKey, sizeof(szKey));
        CapsCopyField(szText, sizeof(szText), rec + 28, 128);
        SetTrayMapEntry(szKey, (WORD)RecDword(rec, 12), szText);
    }
}

// One row per input tray; a tray-media record names its tray by ending with
// the tray's keyword.
static void LoadTrayMediaTypeList(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    if (!pCaps->InTrayList)
        return;
    DWORD dwTrays = 0;
    while (pCaps->InTrayList[dwTrays].hdr.szKeyword[0])
        dwTrays++;
    TRAYMEDIAROW* pRows = (TRAYMEDIAROW*)CapsAlloc(dwTrays + 1, sizeof(TRAYMEDIAROW));
    pCaps->MediaTypeList_TrayList = pRows;
    if (!pRows)
        return;
    for (DWORD t = 0; t <= dwTrays; t++) {
        if (t < dwTrays)
            CopyMemory(&pRows[t].hdr, &pCaps->InTrayList[t].hdr, sizeof(OPTROWHDR));
        pRows[t].hdr.dwSize = sizeof(TRAYMEDIAROW);
    }
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, "MediaTypeList_Tray", &hdr) || !CountFits(ctx, hdr.dwCount, sizeof(QNVSTRREC)))
        return;
    DWORD dwCount = hdr.dwCount;
    for (DWORD i = 0; i < dwCount; i++) {
        QNVSTRREC rec;
        char szKey[QNV_MAXSTR + 1];
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (!dwAt || !QNV_ReadRec16(ctx, dwAt, &rec) || !CapsReadKey(ctx, rec.dwKey, szKey, sizeof(szKey)))
            continue;
        int nKey = lstrlenA(szKey);
        for (DWORD t = 0; t < dwTrays; t++) {
            const char* pszTray = pCaps->InTrayList[t].hdr.szKeyword;
            int nTray = lstrlenA(pszTray);
            if (nKey > nTray && QNV_KeyEqual(szKey + nKey - nTray, pszTray)) {
                lstrcpynA(pRows[t].hdr.szKeyword, szKey, sizeof(pRows[t].hdr.szKeyword));
                CapsReadText(ctx, rec.dwText, pRows[t].szText, ARRAYSIZE(pRows[t].szText));
                break;
            }
        }
    }
}

static void LoadCountry(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    QNVLISTHDR hdr;
    DWORD dwRec = 0, dwValue = 0;
    if (!CapsOpenSection(ctx, "Country", &hdr) || !QNV_ReadDword(ctx, hdr.dwIndex, &dwRec) ||
        !QNV_ReadDword(ctx, dwRec, &dwValue))
        return;
    pCaps->ModelLanguageId = dwValue;
}

// A tray feature's list; the member is set only once its rows are filled.
static void LoadTrayColumnList(QNVCTX* ctx, const char* pszSection, CAPSBLOCK* pCaps, DWORD dwKind)
{
    OPTTBLREC** ppMember = dwKind == 1 ? &pCaps->FCoverTrayList
                         : dwKind == 2 ? &pCaps->BCoverTrayList
                         : dwKind == 4 ? &pCaps->SeparatePageTrayList
                         : dwKind == 8 ? &pCaps->OHPIntTrayList
                         : dwKind == 16 ? &pCaps->PIFrontCoverList
                         : dwKind == 32 ? &pCaps->PIBackCoverList
                         : dwKind == 64 ? &pCaps->PerPageListPaperSrcList : NULL;
    DWORD dwCount;
    OPTTBLREC* pRows = (OPTTBLREC*)LoadList(ctx, pszSection, &kTrayColumn, &dwCount);
    if (!ppMember) {
        CapsFree(pRows);
        return;
    }
    if (pRows)
        *ppMember = pRows;
}

static void ReadRangeLimits(QNVCTX* ctx, const char* pszSection, LONG* pMax, LONG* pMin)
{
    LONG range[3] = {0, 0, 0};
    QNVENTRY entry;
    DWORD dwEntry = QNV_FindSection(ctx, pszSection);
    if (QNV_ReadEntry(ctx, dwEntry, &entry) && !QNV_ReadRange(ctx, dwEntry + QNV_RANGE_OFS, range))
        range[0] = range[1] = 0;
    *pMax = range[0];
    *pMin = range[1];
}

/***********************************************************************
 *  LoadModelLists
 *
 * The option lists in the order the block is built: the tray lists read the
 * tray map that "ALL_InTray" completes, the tray media list the input trays.
 */
void LoadModelLists(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    if (!pCaps)
        return;
    LoadPaperSizeFigure(ctx, pCaps);
    LoadPaperSizeList(ctx, pCaps);
    LoadMemberList(ctx, "OutPaperSize", &kOutPaper, &pCaps->OutPaperSizeList);
    LoadMemberList(ctx, "MediaType", &kMediaType, &pCaps->MediaTypeList);
    LoadMemberList(ctx, "InTray", &kInTray, &pCaps->InTrayList);
    LoadAllInTray(ctx);
    LoadTrayMediaTypeList(ctx, pCaps);
    LoadMemberList(ctx, "OutputTray", &kOption272, &pCaps->OutputTrayList);
    LoadMemberList(ctx, "MediaWeight", &kOption240, &pCaps->MediaWeightList);
    LoadMemberList(ctx, "MediaColor", &kOption240, &pCaps->MediaColorList);
    LoadMemberList(ctx, "Resolution", &kResolution, &pCaps->ResolutionList);
    LoadCountry(ctx, pCaps);
    LoadMemberList(ctx, "Combination", &kOption240NoIcon, &pCaps->CombinationList);
    LoadMemberList(ctx, "Folding", &kOption240NoIcon, &pCaps->FoldingList);
    LoadMemberList(ctx, "HolePunch", &kOption288, &pCaps->HolePunchList);
    LoadMemberList(ctx, "OutputOrder", &kOption240, &pCaps->OutputOrderList);
    LoadMemberList(ctx, "PerPageListPrintType", &kOption240, &pCaps->PerPageListPrintTypeList);
    LoadMemberList(ctx, "MediaPrePunched", &kOption240, &pCaps->MediaPrePunchedList);
    LoadMemberList(ctx, "Staple", &kOption288, &pCaps->StapleList);
    LoadMemberList(ctx, "PerPageListStaple", &kOption240, &pCaps->PerPageListStapleList);
    LoadMemberList(ctx, "OutputMethod", &kOption272, &pCaps->OutputMethodList);
    LoadMemberList(ctx, "OvlForm_Location", &kOption272, &pCaps->OvlForm_LocationList);
    LoadMemberList(ctx, "Prof_Location", &kOption272, &pCaps->Prof_LocationList);
    LoadTrayColumnList(ctx, "FCoverTray", pCaps, 1);
    LoadTrayColumnList(ctx, "BCoverTray", pCaps, 2);
    LoadTrayColumnList(ctx, "SeparatePageTray", pCaps, 4);
    LoadTrayColumnList(ctx, "OHPIntTray", pCaps, 8);
    LoadTrayColumnList(ctx, "PIFrontCover", pCaps, 16);
    LoadTrayColumnList(ctx, "PIBackCover", pCaps, 32);
    LoadTrayColumnList(ctx, "PerPageListPaperSrc", pCaps, 64);
    LoadMemberList(ctx, "TabPaperPaperSize", &kTabPaper, &pCaps->TabPaperPaperSizeList);
    LoadMemberList(ctx, "Collate", &kCollate, &pCaps->CollateList);
    LoadMemberList(ctx, "OHP_Interleave", &kOption272, &pCaps->OHP_InterleaveList);
    LoadMemberList(ctx, "PaperArrangement", &kOption272, &pCaps->PaperArrangementList);
    LoadMemberList(ctx, "Smoothing_op", &kDigit, &pCaps->Smoothing_opList);
    LoadMemberList(ctx, "Thinning_op", &kDigit, &pCaps->Thinning_opList);
    ReadRangeLimits(ctx, "Dnst_Density", &pCaps->DensityMax, &pCaps->DensityMin);
    ReadRangeLimits(ctx, "ColAdj_Brightness", &pCaps->BrightnessMax, &pCaps->BrightnessMin);
    ReadRangeLimits(ctx, "ColAdj_Contrast", &pCaps->ContrastMax, &pCaps->ContrastMin);
}

void FreeModelLists(CAPSBLOCK* pCaps)
{
    void* lists[] = {
        pCaps->PaperSizeList, pCaps->OutPaperSizeList, pCaps->MediaTypeList, pCaps->InTrayList,
        pCaps->OutputTrayList, pCaps->MediaWeightList, pCaps->MediaColorList, pCaps->ResolutionList,
        pCaps->CombinationList, pCaps->FoldingList, pCaps->HolePunchList, pCaps->OutputOrderList,
        pCaps->PerPageListPrintTypeList, pCaps->MediaPrePunchedList, pCaps->StapleList,
        pCaps->PerPageListStapleList, pCaps->OutputMethodList, pCaps->OvlForm_LocationList,
        pCaps->Prof_LocationList, pCaps->FCoverTrayList, pCaps->BCoverTrayList,
        pCaps->SeparatePageTrayList, pCaps->OHPIntTrayList, pCaps->PIFrontCoverList,
        pCaps->PIBackCoverList, pCaps->PerPageListPaperSrcList, pCaps->TabPaperPaperSizeList,
        pCaps->CollateList, pCaps->OHP_InterleaveList, pCaps->PaperArrangementList,
        pCaps->MediaTypeList_TrayList, pCaps->Smoothing_opList, pCaps->Thinning_opList,
    };
    for (void* p : lists)
        CapsFree(p);
}
