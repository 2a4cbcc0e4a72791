// The settings summary of the edit dialog: seven tabs, each a list view of
// what the shown preset sets, one row per setting with its caption, its
// value, an on/off picture for switches and an indent for details. The
// captions come from the description file's section "Easy_ShowSetting".
#include "presets/presets.h"
#include "settings/settings.h"
#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "core/model/qnv.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

struct EASYSHOWCAPTION {
    char szKey[260];
    WCHAR szCaption[260];
};
struct EASYSHOWCAPTIONS {
    DWORD nRows;
    EASYSHOWCAPTION* pRows;
};
static EASYSHOWCAPTIONS g_EasyShowCaptions;

/***********************************************************************
 *      LoadEasyShowCaptions
 */
void LoadEasyShowCaptions(void)
{
    FreeEasyShowCaptions();
    WCHAR szPath[MAX_PATH];
    QNVCTX* ctx = GetSiblingPath(L"WUDX4QED.QNV", szPath, MAX_PATH) ? QNV_Open(szPath) : NULL;
    QNVWALK walk;
    if (!ctx || !QNV_BeginChain(ctx, "Easy_ShowSetting", &walk)) {
        QNV_Close(ctx);
        return;
    }
    DWORD nMax = walk.dwLeft;
    g_EasyShowCaptions.pRows = nMax ? (EASYSHOWCAPTION*)LocalAlloc(LPTR, nMax * sizeof(EASYSHOWCAPTION)) : NULL;
    QNVSTRREC rec;
    while (g_EasyShowCaptions.pRows && g_EasyShowCaptions.nRows < nMax && QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1] = L"";
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        if (rec.dwText)
            QNV_ReadStrW(ctx, rec.dwText, szText);
        EASYSHOWCAPTION* pRow = &g_EasyShowCaptions.pRows[g_EasyShowCaptions.nRows++];
        lstrcpynA(pRow->szKey, szKey, 260);
        lstrcpynW(pRow->szCaption, szText, 260);
    }
    QNV_Close(ctx);
}

void FreeEasyShowCaptions(void)
{
    FreeLocalIfSet(g_EasyShowCaptions.pRows);
    g_EasyShowCaptions.pRows = NULL;
    g_EasyShowCaptions.nRows = 0;
}

void GetEasyShowCaption(const char* pszKey, WCHAR* pszOut, int cchOut)
{
    pszOut[0] = 0;
    for (DWORD i = 0; i < g_EasyShowCaptions.nRows; i++)
        if (QNV_KeyEqual(g_EasyShowCaptions.pRows[i].szKey, pszKey)) {
            lstrcpynW(pszOut, g_EasyShowCaptions.pRows[i].szCaption, cchOut);
            return;
        }
}

// The page tables whose captions name the seven tabs.
static const DISPSTRREC* const kTabTables[] = {
    g_DispPropBasic, g_DispPropLayout, g_DispPropFinisher, g_DispPropCoverPage,
    g_DispPropWatermarksForms, g_DispPropQuality, g_DispPropOther,
};

void FillSummaryTabs(HWND hTab)
{
    for (int i = 0; i < (int)ARRAYSIZE(kTabTables); i++) {
        WCHAR sz[64];
        int n = 0;
        for (const WCHAR* p = kTabTables[i][0].szText; *p && n < 63; p++) {
            if (*p == L'&' && p[1])
                continue;
            sz[n++] = *p;
        }
        sz[n] = 0;
        TCITEMW ti = {};
        ti.mask = TCIF_TEXT | TCIF_PARAM;
        ti.pszText = sz;
        ti.lParam = i + 1;
        SendMessageW(hTab, TCM_INSERTITEMW, i, (LPARAM)&ti);
    }
}

void InitSummaryListView(HWND hList)
{
    HWND hDlg = GetParent(hList);
    SendMessageW(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    if (HIMAGELIST hImages = CreateListIconImageList())
        SendMessageW(hList, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)hImages);
    RECT rc;
    GetClientRect(hList, &rc);
    static const char* const kColumns[] = {"EditEasy_Control", "EditEasy_Value1", "EditEasy_Value2"};
    int widths[] = {150, 100, rc.right - 250 > 0 ? (int)rc.right - 250 : 0};
    for (int i = 0; i < 3; i++) {
        const DISPSTRREC* pRow = FindDispStrRow(g_DispEditEasySet, kColumns[i]);
        LVCOLUMNW col = {};
        col.mask = LVCF_TEXT | LVCF_WIDTH;
        col.pszText = (LPWSTR)(pRow ? pRow->szText : L"");
        col.cx = widths[i];
        SendMessageW(hList, LVM_INSERTCOLUMNW, i, (LPARAM)&col);
    }
    (void)hDlg;
}

/***********************************************************************
 *      ReadSummaryData
 *
 * Everything the preset carries, whatever its recall flags.
 */
SETTINGSDATA* ReadSummaryData(HANDLE hPrinter, const EASYSETREC* pRec, OEMDEV* pDev)
{
    (void)hPrinter;
    if (!pRec || !pDev)
        return NULL;
    EASYSETHEAD head = pRec->Head;
    for (int i = 0; i < RECALL_COUNT; i++)
        head.RecallFlags.byFlag[i] = 1;
    return ReadEasySetText(&head, pRec->pszText, pRec->Head.dwTextSize, pDev);
}

// ---------------------------------------------------------------------------
// Rows.

struct SUMMARYOUT {
    HWND hList;
    int nRow;
};

static int AddSummaryRow(SUMMARYOUT* o, const char* pszKey, int nIndent, BOOL bSwitch, BOOL bOn)
{
    WCHAR szCaption[260];
    GetEasyShowCaption(pszKey, szCaption, 260);
    LVITEMW it = {};
    it.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE | LVIF_INDENT;
    it.iItem = o->nRow;
    it.pszText = szCaption;
    it.iImage = !bSwitch ? 0 : bOn ? 2 : 1;
    it.iIndent = nIndent;
    int i = (int)SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
    if (i >= 0)
        o->nRow++;
    return i;
}

static void SetSummaryValue(SUMMARYOUT* o, int nItem, int nColumn, const WCHAR* pszText)
{
    if (nItem < 0 || !pszText)
        return;
    LVITEMW it = {};
    it.iSubItem = nColumn;
    it.pszText = (LPWSTR)pszText;
    SendMessageW(o->hList, LVM_SETITEMTEXTW, nItem, (LPARAM)&it);
}

static void AddSummaryBlankRow(SUMMARYOUT* o)
{
    LVITEMW it = {};
    it.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    it.iItem = o->nRow;
    it.pszText = (LPWSTR)L"";
    it.lParam = 1;
    if (SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it) >= 0)
        o->nRow++;
}

static BOOL IsSeparatorRow(HWND hList, int i)
{
    LVITEMW it = {};
    it.mask = LVIF_PARAM;
    it.iItem = i;
    return SendMessageW(hList, LVM_GETITEMW, 0, (LPARAM)&it) && it.lParam == 1;
}

// Separator rows get a line in every column that holds text somewhere.
static void FillSummarySeparators(HWND hList)
{
    int n = (int)SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0);
    for (int col = 0; col < 3; col++) {
        BOOL bText = FALSE, bSeparator = FALSE;
        for (int i = 0; i < n; i++) {
            if (IsSeparatorRow(hList, i)) {
                bSeparator = TRUE;
                continue;
            }
            WCHAR sz[4] = L"";
            LVITEMW t = {};
            t.iSubItem = col;
            t.pszText = sz;
            t.cchTextMax = 4;
            SendMessageW(hList, LVM_GETITEMTEXTW, i, (LPARAM)&t);
            bText |= sz[0] != 0;
        }
        if (!bText || !bSeparator)
            continue;
        WCHAR szLine[61];
        for (int k = 0; k < 60; k++)
            szLine[k] = L'-';
        szLine[60] = 0;
        for (int i = 0; i < n; i++) {
            if (IsSeparatorRow(hList, i)) {
                LVITEMW t = {};
                t.iSubItem = col;
                t.pszText = szLine;
                SendMessageW(hList, LVM_SETITEMTEXTW, i, (LPARAM)&t);
            }
        }
    }
}

// The display text of the row whose value is dwValue in a list of rows of
// cbRow bytes (text right behind the header), ended by an empty keyword.
static const WCHAR* FindRowText(const void* pFirst, DWORD cbRow, DWORD dwValue)
{
    for (const BYTE* p = (const BYTE*)pFirst; p && ((const OPTROWHDR*)p)->szKeyword[0]; p += cbRow)
        if (((const OPTROWHDR*)p)->dwValue == dwValue)
            return (const WCHAR*)(p + sizeof(OPTROWHDR));
    return NULL;
}

static void AddOptionRow(SUMMARYOUT* o, const char* pszKey, int nIndent, const void* pRows, DWORD cbRow,
                         DWORD dwValue)
{
    int i = AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE);
    SetSummaryValue(o, i, 1, FindRowText(pRows, cbRow, dwValue));
}

static void AddSwitchRow(SUMMARYOUT* o, const char* pszKey, int nIndent, BOOL bOn, const void* pRows = NULL,
                         DWORD cbRow = 0, DWORD dwValue = 0)
{
    int i = AddSummaryRow(o, pszKey, nIndent, TRUE, bOn);
    if (pRows)
        SetSummaryValue(o, i, 1, FindRowText(pRows, cbRow, dwValue));
}

static void AddNumberRow(SUMMARYOUT* o, const char* pszKey, int nIndent, LONG nValue, const WCHAR* pszFormat)
{
    WCHAR sz[32];
    FormatMsgNumbers(sz, 32, pszFormat, nValue, 0);
    SetSummaryValue(o, AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE), 1, sz);
}

static void AddCaptionRow(SUMMARYOUT* o, const char* pszKey, int nIndent, const char* pszValueKey)
{
    WCHAR sz[260];
    GetEasyShowCaption(pszValueKey, sz, 260);
    SetSummaryValue(o, AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE), 1, sz);
}

static void AddTextRow(SUMMARYOUT* o, const char* pszKey, int nIndent, const WCHAR* pszText)
{
    SetSummaryValue(o, AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE), 1, pszText);
}

static BOOL Cap(DWORD CAPSBLOCK::*pField)
{
    return g_CapsBlock && g_CapsBlock->*pField;
}

static void FillBasicTab(SUMMARYOUT* o, const OEMDEV* d, const PAGECTX* pCtx)
{
    const CAPSBLOCK* c = g_CapsBlock;
    AddCaptionRow(o, "ES_Orientation", 0, d->nOrientation == 1 ? "ES_Portrait" : "ES_Landscape");
    const PAPERLISTREC* pPapers = GetCtxPaperList(pCtx);
    DWORD nPapers = GetCtxPaperCount(pCtx);
    const WCHAR* pszPaper = NULL;
    for (DWORD i = 0; pPapers && i < nPapers; i++)
        if (pPapers[i].dwPaperId == (DWORD)(WORD)d->nPaperSize)
            pszPaper = pPapers[i].szText;
    if (!pszPaper && c)
        pszPaper = FindRowText(c->PaperSizeList, sizeof(PAPERSIZEROW), (DWORD)(WORD)d->nPaperSize);
    AddTextRow(o, "ES_PaperSize", 0, pszPaper);
    int i = AddSummaryRow(o, "ES_Zoom", 0, FALSE, FALSE);
    WCHAR sz[260];
    GetEasyShowCaption(d->bScaleAuto ? "ES_ZoomAuto" : "ES_ZoomManual", sz, 260);
    SetSummaryValue(o, i, 1, sz);
    FormatMsgNumbers(sz, 32, L"%d%%", d->nScale, 0);
    SetSummaryValue(o, i, 2, sz);
    AddOptionRow(o, "ES_InTray", 0, c ? c->InTrayList : NULL, sizeof(INTRAYROW), (DWORD)(WORD)d->nDefaultSource);
    AddOptionRow(o, "ES_MediaType", 1, c ? c->MediaTypeList : NULL, sizeof(OPTROW240), (DWORD)(WORD)d->nMediaType);
    AddNumberRow(o, "ES_Copies", 0, d->nCopies, L"%d");
    AddSwitchRow(o, "ES_Collate", 0, d->bCollate);
}

static void FillLayoutTab(SUMMARYOUT* o, const OEMDEV* d, const PAGECTX* pCtx)
{
    BOOL bPoster = d->nNup >= 7 && d->nNup <= 9;
    const OPTROW146* pNup = GetNupOptionTable(pCtx, FALSE);
    AddSwitchRow(o, "ES_Nup", 0, d->bNup, pNup, sizeof(OPTROW146), d->nNup);
    if (!bPoster) {
        AddOptionRow(o, "ES_NupStyle", 1, g_OptNupStyle, sizeof(OPTTBLREC), d->nPageLayout);
        AddOptionRow(o, "ES_BorderLine", 1, g_OptBorderLine_op, sizeof(OPTTBLREC), d->bPageBorder);
    } else {
        AddSwitchRow(o, "ES_PosterMarginLine", 1, d->nPosterMarginLine);
    }
    AddSwitchRow(o, "ES_Rotate180", 0, d->bRotate180);
    AddSwitchRow(o, "ES_SaveBlankPaper", 0, d->bStopBlankPaper);
    AddOptionRow(o, "ES_DoubleSides", 0, g_OptDoubleSides, sizeof(OPTTBLREC), d->nDuplex);
    if (Cap(&CAPSBLOCK::BookletPrint) && d->nDuplex == 3)
        AddOptionRow(o, "ES_BookletBinding", 1, d->nOrientation == 1 ? g_OptBookletBinding_Port : g_OptBookletBinding_Land,
                     sizeof(OPTTBLREC), d->nBookletOrder);
    AddOptionRow(o, "ES_BindingEdge", 0,
                 d->nOrientation == 1 ? g_OptBindingEdge_PRN_Portrait : g_OptBindingEdge_PRN_Landscape,
                 sizeof(OPTTBLREC), d->nBinding);
}

static void FillFinisherTab(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    AddSwitchRow(o, "ES_Staple", 0, d->bStaple, c ? c->StapleList : NULL, sizeof(OPTROW288), d->nStapleMode);
    AddSwitchRow(o, "ES_HolePunch", 0, d->bPunch, c ? c->HolePunchList : NULL, sizeof(OPTROW288), d->nPunchNum);
    AddSwitchRow(o, "ES_Folding", 0, d->bFolding, c ? c->FoldingList : NULL, sizeof(OPTROW240), d->nFoldingMode);
    AddOptionRow(o, "ES_OutputTray", 0, c ? c->OutputTrayList : NULL, sizeof(OPTROW272), (DWORD)(WORD)d->nOutBin);
    AddOptionRow(o, "ES_OutputOrder", 0, c ? c->OutputOrderList : NULL, sizeof(OPTROW240), d->nOutputMode);
}

static void FillCoverTab(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    AddSwitchRow(o, "ES_FrontCover", 0, d->bFrontCover);
    AddOptionRow(o, "ES_FCoverTray", 1, c ? c->FCoverTrayList : NULL, sizeof(OPTTBLREC), (DWORD)(WORD)d->nFrontCoverTray);
    AddSwitchRow(o, "ES_BackCover", 0, d->bBackCover);
    AddOptionRow(o, "ES_BCoverTray", 1, c ? c->BCoverTrayList : NULL, sizeof(OPTTBLREC), (DWORD)(WORD)d->nBackCoverTray);
    AddSwitchRow(o, "ES_SeparatePage", 0, d->CoverPrinter.bSeparator, g_OptSeparatePage_op, sizeof(OPTTBLREC),
                 d->CoverPrinter.nSeparatorMode);
    if (Cap(&CAPSBLOCK::OHP_Interleave))
        AddSwitchRow(o, "ES_OHP_Interleave", 0, d->bOHP, g_OptOHP_Interleave, sizeof(OPTTBLREC), d->nOHPMode);
}

// The order's watermark titles and the preset's form rows.
static void FillWatermarkTab(SUMMARYOUT* o, const OEMDEV* d, const SETTINGSDATA* pData)
{
    const WMINFO* w = &d->WmkInfo;
    int i = AddSummaryRow(o, "ES_Watermark", 0, TRUE, d->bWmk);
    SetSummaryValue(o, i, 1, w->szWmkTitle);
    if (d->bWmk) {
        AddTextRow(o, "ES_WM_String", 1, w->szWmkStr);
        AddTextRow(o, "ES_WM_Font", 1, w->szFontName);
        AddOptionRow(o, "ES_WM_Style", 1, g_OptWM_Style, sizeof(OPTTBLREC), w->nStyle);
        AddOptionRow(o, "ES_WM_Color", 1, g_OptWM_Color, sizeof(OPTTBLREC), w->crColor);
        AddOptionRow(o, "ES_WM_Box", 1, g_OptWM_Box, sizeof(OPTTBLREC), w->wFrame);
        AddNumberRow(o, "ES_WM_Size", 1, w->wSize, L"%d");
        AddNumberRow(o, "ES_WM_Angle", 1, w->nAngle, L"%d");
    }
    AddSwitchRow(o, "ES_Overlay", 0, d->bOverlay);
    AddOptionRow(o, "ES_Ovl_Pages", 1, g_OptOvl_Pages, sizeof(OPTTBLREC), d->nOverlay);
    AddOptionRow(o, "ES_Ovl_Placement", 1, g_OptOvl_Placement, sizeof(OPTTBLREC), d->nFormLaying);
    AddSummaryBlankRow(o);
    AddSummaryRow(o, "ES_WMList", 0, FALSE, FALSE);
    for (DWORD k = 0; pData && pData->pWMarkOrder && k < pData->nWMarkOrder; k++) {
        const WMORDER* pOrder = &pData->pWMarkOrder[k];
        const WMINFO* pList = pOrder->bPublic ? pData->pPublicWMarks : pData->pPrivateWMarks;
        DWORD n = pOrder->bPublic ? pData->nPublicWMarks : pData->nPrivateWMarks;
        const WMINFO* pFound = NULL;
        for (DWORD j = 0; pList && j < n && !pFound; j++)
            if (!wcsncmp(pList[j].szWmkTitle, pOrder->szName, WM_TITLE_LEN))
                pFound = &pList[j];
        LVITEMW it = {};
        it.mask = LVIF_TEXT | LVIF_INDENT;
        it.iItem = o->nRow;
        it.iIndent = 1;
        it.pszText = (LPWSTR)pOrder->szName;
        int r = (int)SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
        if (r < 0)
            continue;
        o->nRow++;
        SetSummaryValue(o, r, 1, pFound ? pFound->szWmkStr : L"");
        if (pOrder->bPublic) {
            WCHAR sz[260];
            GetEasyShowCaption("ES_WM_Sharing", sz, 260);
            SetSummaryValue(o, r, 2, sz);
        }
    }
}

static void FillQualityTab(SUMMARYOUT* o, const OEMDEV* d)
{
    AddCaptionRow(o, "ES_SelectColor", 0, d->nColorMode == 1 ? "ES_Grayscale" : "ES_FullColor");
    AddOptionRow(o, "ES_ColorSetting", 0, g_OptColorSetting, sizeof(OPTTBLREC), d->nColorMatch);
    AddOptionRow(o, "ES_Pattern", 0, g_OptPattern, sizeof(OPTTBLREC), d->nColorPattern);
    AddSwitchRow(o, "ES_TonerSave", 0, d->bTonerSave);
    AddOptionRow(o, "ES_FontDownload", 0, g_OptFontDownload, sizeof(OPTTBLREC), d->nFontDownLoad);
}

static void FillOtherTab(SUMMARYOUT* o, const OEMDEV* d)
{
    AddSwitchRow(o, "ES_OverlayForPPT", 0, d->bPPTRmvWhiteBkg != 0);
}

/***********************************************************************
 *      FillSummaryTab
 */
void FillSummaryTab(HWND hList, int nTab, const OEMDEV* pDev, const SETTINGSDATA* pData, const PAGECTX* pCtx)
{
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    SUMMARYOUT o = {hList, 0};
    if (pDev) {
        switch (nTab) {
        case 1: FillBasicTab(&o, pDev, pCtx); break;
        case 2: FillLayoutTab(&o, pDev, pCtx); break;
        case 3: FillFinisherTab(&o, pDev); break;
        case 4: FillCoverTab(&o, pDev); break;
        case 5: FillWatermarkTab(&o, pDev, pData); break;
        case 6: FillQualityTab(&o, pDev); break;
        case 7: FillOtherTab(&o, pDev); break;
        }
    }
    for (int col = 0; col < 3; col++)
        SendMessageW(hList, LVM_SETCOLUMNWIDTH, col, LVSCW_AUTOSIZE_USEHEADER);
    if (nTab == 5)
        FillSummarySeparators(hList);
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

/***********************************************************************
 *      ShowEditItemSummary
 */
void ShowEditItemSummary(HWND hDlg, PAGECTX* pCtx)
{
    const EASYSETEDITITEM* pItem = GetShownEditItem(hDlg);
    HWND hTab = GetDlgItem(hDlg, IDC_EASY_TABS);
    HWND hList = GetDlgItem(hDlg, IDC_EASY_SUMMARY);
    if (!pItem || !pItem->pSummary || !hTab || !hList)
        return;
    int nSel = (int)SendMessageW(hTab, TCM_GETCURSEL, 0, 0);
    TCITEMW ti = {};
    ti.mask = TCIF_PARAM;
    if (nSel < 0 || !SendMessageW(hTab, TCM_GETITEMW, nSel, (LPARAM)&ti))
        return;
    FillSummaryTab(hList, (int)ti.lParam, pItem->pDev, pItem->pSummary, pCtx);
}
