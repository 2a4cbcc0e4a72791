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
#include "framework/preview/preview.h"
#include "base/base.h"
#include "resources/templates/ctlids.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

// Turns a decoded preset into rows of a three-column list view: caption, value and a second value.
// ShowEditItemSummary finds the chosen tab and calls FillSummaryTab, which empties the list and
// hands a shared row cursor to the filler of that tab; the fillers look captions up by key and
// values in the option tables. LoadEasyShowCaptions must run first, or the caption texts come out
// empty. Capabilities in g_CapsBlock decide which rows appear, and ReadSummaryData supplies the
// data to be shown.
struct EASYSHOWCAPTION {
    char szKey[260];
    WCHAR szCaption[260];
};
struct EASYSHOWCAPTIONS {
    // Rows filled so far, which can be fewer than were allocated when records are skipped.
    DWORD nRows;
    EASYSHOWCAPTION* pRows;
};
static EASYSHOWCAPTIONS g_EasyShowCaptions;

/***********************************************************************
 *      LoadEasyShowCaptions
 */
void LoadEasyShowCaptions(void)
{
    // Loading again replaces the old table instead of leaking it.
    FreeEasyShowCaptions();
    WCHAR szPath[MAX_PATH];
    QNVCTX* ctx = GetSiblingPath(L"WUDX4QED.QNV", szPath, MAX_PATH) ? QNV_Open(szPath) : NULL;
    QNVWALK walk;
    if (!ctx || !QNV_BeginChain(ctx, "Easy_ShowSetting", &walk)) {
        QNV_Close(ctx);
        return;
    }
    // The chain's record count sizes the table, and the loop stops at that count, so a longer
    // chain could not write past its end. If the allocation fails, the loop never starts and the
    // captions stay empty.
    DWORD nMax = walk.dwLeft;
    g_EasyShowCaptions.pRows = nMax ? (EASYSHOWCAPTION*)LocalAlloc(LPTR, nMax * sizeof(EASYSHOWCAPTION)) : NULL;
    QNVSTRREC rec;
    while (g_EasyShowCaptions.pRows && g_EasyShowCaptions.nRows < nMax && QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1] = L"";
        // A record whose key cannot be read takes up no row; one without text keeps its row with
        // an empty caption.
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

// Searches from the front, so the first of two equal keys wins. An unknown key gives an empty
// string; cchOut must be at least 1, as the terminator is written first.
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
        // Copies the page caption without its mnemonic mark, so "La&yout" becomes "Layout"; an
        // ampersand at the very end is kept. Stopping at 63 characters leaves room for the
        // terminator.
        for (const WCHAR* p = kTabTables[i][0].szText; *p && n < 63; p++) {
            if (*p == L'&' && p[1])
                continue;
            sz[n++] = *p;
        }
        sz[n] = 0;
        TCITEMW ti = {};
        ti.mask = TCIF_TEXT | TCIF_PARAM;
        ti.pszText = sz;
        // The tab carries its own number, 1 to 7, which ShowEditItemSummary reads back and
        // FillSummaryTab switches on.
        ti.lParam = i + 1;
        SendMessageW(hTab, TCM_INSERTITEMW, i, (LPARAM)&ti);
    }
}

void InitSummaryListView(HWND hList)
{
    HWND hDlg = GetParent(hList);
    SendMessageW(hList, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    // A list view without LVS_SHAREIMAGELISTS destroys this image list together with itself.
    if (HIMAGELIST hImages = CreateListIconImageList())
        SendMessageW(hList, LVM_SETIMAGELIST, LVSIL_SMALL, (LPARAM)hImages);
    RECT rc;
    GetClientRect(hList, &rc);
    static const char* const kColumns[] = {"EditEasy_Control", "EditEasy_Value1", "EditEasy_Value2"};
    // The third column gets what the first two leave: a client width of 400 gives 150, and 200
    // gives 0 rather than a negative width. FillSummaryTab resizes the columns to their contents
    // later.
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
    // The flags are raised in a copy of the header, so the preset's own recall flags stay as they
    // are.
    EASYSETHEAD head = pRec->Head;
    for (int i = 0; i < RECALL_COUNT; i++)
        head.RecallFlags.byFlag[i] = 1;
    return ReadEasySetText(&head, pRec->pszText, pRec->Head.dwTextSize, pDev);
}

// ---------------------------------------------------------------------------
// Rows.

struct SUMMARYOUT {
    HWND hList;
    // Index for the next row. The fillers share it by pointer, and it moves on just after a
    // successful insertion, so rows keep the order of the calls and a failed one leaves no gap.
    int nRow;
};

// Returns the new row's index, or -1 when the insertion fails; SetSummaryValue accepts either, so
// callers can pass the result straight on.
static int AddSummaryRow(SUMMARYOUT* o, const char* pszKey, int nIndent, BOOL bSwitch, BOOL bOn)
{
    WCHAR szCaption[260];
    GetEasyShowCaption(pszKey, szCaption, 260);
    LVITEMW it = {};
    // lParam goes in as 0, which keeps the row apart from the separators marked with 1.
    it.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE | LVIF_INDENT;
    it.iItem = o->nRow;
    it.pszText = szCaption;
    // Image 0 for a plain row, 1 for a switch that is off, 2 for one that is on.
    it.iImage = !bSwitch ? 0 : bOn ? 2 : 1;
    it.iIndent = nIndent;
    int i = (int)SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
    if (i >= 0)
        o->nRow++;
    return i;
}

// Ignores a failed row and a NULL text, so a value missing from its option table leaves the cell
// empty while the caption still shows.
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
    // The mark IsSeparatorRow looks for.
    it.lParam = 1;
    if (SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it) >= 0)
        o->nRow++;
}

// Rows inserted without LVIF_PARAM have an lParam of 0 and so do not count as separators.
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
            // Four characters are enough, as just the first is tested for being there.
            WCHAR sz[4] = L"";
            LVITEMW t = {};
            t.iSubItem = col;
            t.pszText = sz;
            t.cchTextMax = 4;
            SendMessageW(hList, LVM_GETITEMTEXTW, i, (LPARAM)&t);
            bText |= sz[0] != 0;
        }
        // A column without text is left blank, so a line appears under values but not across an
        // unused column.
        if (!bText || !bSeparator)
            continue;
        // Sixty dashes, which do not widen the column because FillSummaryTab has already set the
        // widths.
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
    // cbRow must be the size of the table's real row type, since a wrong step would read headers
    // from the middle of rows. A NULL table ends the loop at once and gives NULL, as does a value
    // not in the table.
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
    // The value text does not depend on bOn: a switch that is off still shows the mode stored with
    // it.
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
    // False without a capability block too, so code behind a true Cap may use g_CapsBlock without
    // a test of its own.
    return g_CapsBlock && g_CapsBlock->*pField;
}

// A length in the devmode's unit: tenths of a millimetre or hundredths of
// an inch.
static void AddLengthRow(SUMMARYOUT* o, const char* pszKey, int nIndent, BOOL bInch, LONG nMM10, LONG nInch100)
{
    // The devmode holds the length in both units and bInch picks one: nMM10 of 105 means 10.5 mm,
    // nInch100 of 41 means 0.41 inch.
    WCHAR sz[32];
    if (bInch)
        FormatFixed2(nInch100, sz, 32);
    else
        FormatFixed1(nMM10, sz, 32);
    SetSummaryValue(o, AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE), 1, sz);
}

// An 8-bit text of the devmode, from the system code page.
static void AddAnsiTextRow(SUMMARYOUT* o, const char* pszKey, int nIndent, const char* pszText, int cbText)
{
    WCHAR sz[260] = L"";
    int n = 0;
    // The text may fill its field without a terminator, so the count stops at cbText.
    while (n < cbText && pszText[n])
        n++;
    // Given an explicit length, MultiByteToWideChar adds no terminator; the next line sets it, and
    // the limit of 259 leaves room for it. A failed conversion gives 0 and an empty text.
    int w = n ? MultiByteToWideChar(CP_ACP, 0, pszText, n, sz, 259) : 0;
    sz[w > 0 ? w : 0] = 0;
    AddTextRow(o, pszKey, nIndent, sz);
}

// The media rows of the tray in effect: the automatic tray's record, a
// tray's own record, or the job's media type alone.
static void AddMediaRows(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    const PTINFO* pInfo = NULL;
    if (c) {
        const INTRAYROW* pTray = NULL;
        // The cast through WORD drops sign extension: -1 becomes 65535, the form in which the
        // table's value is compared.
        for (const INTRAYROW* r = c->InTrayList; r && r->hdr.szKeyword[0]; r++)
            if (r->hdr.dwValue == (DWORD)(WORD)d->nDefaultSource) {
                pTray = r;
                break;
            }
        // The tray is recognised as automatic by its keyword, not its value. A source missing from
        // the list counts as not automatic and may still find a record of its own below.
        BOOL bAuto = pTray && QNV_KeyEqual(pTray->hdr.szKeyword, "InTrayAuto");
        if (bAuto && c->MediaTypeDetail) {
            pInfo = &d->PTInfoAuto;
        } else if (!bAuto && c->PaperSourceTraySetting) {
            // An index outside 0 to 9 leaves pInfo NULL, and the job's media type is shown
            // instead.
            int k = FindTrayRecIndex(c, d->nDefaultSource, d);
            if (k >= 0 && k < 10)
                pInfo = &d->PTInfoEach[k];
        }
    }
    // pInfo can be set only when c is, so the code after this block may use c without a test.
    if (!pInfo) {
        AddOptionRow(o, "ES_MediaType", 1, c ? c->MediaTypeList : NULL, sizeof(OPTROW240), (DWORD)(WORD)d->nMediaType);
        return;
    }
    AddOptionRow(o, "ES_MediaType", 1, c->MediaTypeList, sizeof(OPTROW240), (DWORD)(WORD)pInfo->nPaperType2);
    if (c->MediaWeight)
        AddOptionRow(o, "ES_MediaWeight", 1, c->MediaWeightList, sizeof(OPTROW240), (DWORD)(WORD)pInfo->nPaperWeight);
    if (c->MediaColor)
        AddOptionRow(o, "ES_MediaColor", 1, c->MediaColorList, sizeof(OPTROW240), (DWORD)(WORD)pInfo->nPaperColor);
    if (c->MediaPrePunched)
        AddOptionRow(o, "ES_MediaPrePunched", 1, c->MediaPrePunchedList, sizeof(OPTROW240), pInfo->nPaperPrePunched);
}

static void FillBasicTab(SUMMARYOUT* o, const OEMDEV* d, const PAGECTX* pCtx)
{
    const CAPSBLOCK* c = g_CapsBlock;
    // 1 is portrait; any other value is shown as landscape.
    AddCaptionRow(o, "ES_Orientation", 0, d->nOrientation == 1 ? "ES_Portrait" : "ES_Landscape");
    WCHAR szPaper[160], szOut[160];
    GetSummaryPaperTexts(pCtx, d, szPaper, 160, szOut, 160);
    AddTextRow(o, "ES_PaperSize", 0, szPaper);
    AddTextRow(o, "ES_OutPaperSize", 0, szOut);
    // Zoom fills both value columns, for example the manual caption and "85%". sz can be reused at
    // once because the list view copies the text it is given.
    int i = AddSummaryRow(o, "ES_Zoom", 0, FALSE, FALSE);
    WCHAR sz[260];
    GetEasyShowCaption(d->bScaleAuto ? "ES_ZoomAuto" : "ES_ZoomManual", sz, 260);
    SetSummaryValue(o, i, 1, sz);
    FormatMsgNumbers(sz, 32, L"%d%%", d->nScale, 0);
    SetSummaryValue(o, i, 2, sz);
    // Without a capability block the list is NULL, and the row appears with its caption alone.
    AddOptionRow(o, "ES_InTray", 0, c ? c->InTrayList : NULL, sizeof(INTRAYROW), (DWORD)(WORD)d->nDefaultSource);
    AddMediaRows(o, d);
    AddNumberRow(o, "ES_Copies", 0, d->nCopies, L"%d");
    AddSwitchRow(o, "ES_Collate", 0, d->bCollate);
    if (Cap(&CAPSBLOCK::JobOffset))
        AddSwitchRow(o, "ES_JobOffset", 0, d->bJobOffset);
    if (Cap(&CAPSBLOCK::PaperOption1))
        AddSwitchRow(o, "ES_PaperOption1", 0, d->bPaperOption1);
    if (Cap(&CAPSBLOCK::PaperOption2))
        AddSwitchRow(o, "ES_PaperOption2", 0, d->bPaperOption2);
}

static void FillLayoutTab(SUMMARYOUT* o, const OEMDEV* d, const PAGECTX* pCtx)
{
    const CAPSBLOCK* c = g_CapsBlock;
    // Values 7 to 9 of nNup are posters: with 8 the style and border rows give way to the margin
    // line row, with 4 it is the other way round.
    BOOL bPoster = d->nNup >= 7 && d->nNup <= 9;
    const OPTROW146* pNup = GetNupOptionTable(pCtx, FALSE);
    AddSwitchRow(o, "ES_Nup", 0, d->bNup, pNup, sizeof(OPTROW146), d->nNup);
    if (!bPoster) {
        AddOptionRow(o, "ES_NupStyle", 1, g_OptNupStyle, sizeof(OPTTBLREC), d->nPageLayout);
        AddOptionRow(o, "ES_BorderLine", 1, g_OptBorderLine_op, sizeof(OPTTBLREC), d->bPageBorder);
    }
    if (Cap(&CAPSBLOCK::AdhesiveBind))
        AddSwitchRow(o, "ES_AdhesiveBind", 0, d->bMusenToji);
    if (bPoster)
        AddSwitchRow(o, "ES_PosterMarginLine", 1, d->nPosterMarginLine);
    if (Cap(&CAPSBLOCK::Engine2in1))
        AddSwitchRow(o, "ES_Combination", 0, d->bLayout, c ? c->CombinationList : NULL, sizeof(OPTROW240),
                     d->nLayoutMode);
    AddSwitchRow(o, "ES_Rotate180", 0, d->bRotate180);
    AddSwitchRow(o, "ES_SaveBlankPaper", 0, d->bStopBlankPaper);
    if (Cap(&CAPSBLOCK::Chapter)) {
        AddSwitchRow(o, "ES_Chapter", 0, d->bChapterMode);
        AddAnsiTextRow(o, "ES_ChapterText", 1, d->szChapterPage, sizeof(d->szChapterPage));
    }
    AddOptionRow(o, "ES_DoubleSides", 0, g_OptDoubleSides, sizeof(OPTTBLREC), d->nDuplex);
    // Booklet details follow just for duplex value 3, and the binding table depends on the
    // orientation.
    if (Cap(&CAPSBLOCK::BookletPrint) && d->nDuplex == 3) {
        AddOptionRow(o, "ES_BookletBinding", 1, d->nOrientation == 1 ? g_OptBookletBinding_Port : g_OptBookletBinding_Land,
                     sizeof(OPTTBLREC), d->nBookletOrder);
        AddSwitchRow(o, "ES_BookletBorder", 1, d->bBookletBorder);
    }
    AddOptionRow(o, "ES_BindingEdge", 0,
                 d->nOrientation == 1 ? g_OptBindingEdge_PRN_Portrait : g_OptBindingEdge_PRN_Landscape,
                 sizeof(OPTTBLREC), d->nBinding);
    if (Cap(&CAPSBLOCK::BindingShift)) {
        // Any unit value but 0 means inches. It selects which of the paired fields AddLengthRow
        // prints, so the two never mix in one group.
        BOOL bInch = d->byBindingUnit != 0;
        AddSwitchRow(o, "ES_BindingShift", 0, d->bBinding);
        AddCaptionRow(o, "ES_BindShift_Mode", 1, d->nBindingMode ? "ES_BindShift_Parallel" : "ES_BindShift_Auto");
        AddCaptionRow(o, "ES_BindShift_Unit", 1, bInch ? "ES_BindShift_Inch" : "ES_BindShift_MM");
        AddLengthRow(o, "ES_BindShift_Front", 1, bInch, d->nBindingUp, d->nBindingUp_Inch);
        AddLengthRow(o, "ES_BindShift_Back", 1, bInch, d->nBindingDown, d->nBindingDown_Inch);
        AddSwitchRow(o, "ES_BindShift_Same", 1, d->bBindingSame);
    }
    if (Cap(&CAPSBLOCK::ImageShift)) {
        BOOL bInch = d->byImageShiftUnit != 0;
        AddSwitchRow(o, "ES_ImageShift", 0, d->bImgShift);
        AddCaptionRow(o, "ES_ImgShiftPrn_Unit", 1, bInch ? "ES_ImgShiftPrn_Inch" : "ES_ImgShiftPrn_MM");
        // A heading without a value; the two lengths below belong to it by their indent of 2.
        AddSummaryRow(o, "ES_ImgShiftPrn_Front", 1, FALSE, FALSE);
        AddLengthRow(o, "ES_ImgShiftPrn_FrontH", 2, bInch, d->nFrontImgShiftX, d->nFrontImgShiftX_Inch);
        AddLengthRow(o, "ES_ImgShiftPrn_FrontV", 2, bInch, d->nFrontImgShiftY, d->nFrontImgShiftY_Inch);
        AddSummaryRow(o, "ES_ImgShiftPrn_Back", 1, FALSE, FALSE);
        AddLengthRow(o, "ES_ImgShiftPrn_BackH", 2, bInch, d->nBackImgShiftX, d->nBackImgShiftX_Inch);
        AddLengthRow(o, "ES_ImgShiftPrn_BackV", 2, bInch, d->nBackImgShiftY, d->nBackImgShiftY_Inch);
    }
    if (Cap(&CAPSBLOCK::PrintPosition)) {
        static const char* const kPositions[] = {"ES_PrnPos_TopEdge", "ES_PrnPos_Center", "ES_PrnPos_BackEdge"};
        // The comparison with ARRAYSIZE is unsigned, so a negative position fails it as well. A
        // value outside 0 to 2 keeps the row but shows no text.
        if (d->nPrintPosition < ARRAYSIZE(kPositions))
            AddCaptionRow(o, "ES_PrintPositionSetting", 0, kPositions[d->nPrintPosition]);
        else
            AddSummaryRow(o, "ES_PrintPositionSetting", 0, FALSE, FALSE);
    }
}

static void FillFinisherTab(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    // Option lists are read through c without a test because Cap has already required the block. A
    // row for a supported option appears even when it is switched off.
    if (Cap(&CAPSBLOCK::Staple))
        AddSwitchRow(o, "ES_Staple", 0, d->bStaple, c->StapleList, sizeof(OPTROW288), d->nStapleMode);
    if (Cap(&CAPSBLOCK::HolePunch))
        AddSwitchRow(o, "ES_HolePunch", 0, d->bPunch, c->HolePunchList, sizeof(OPTROW288), d->nPunchNum);
    if (Cap(&CAPSBLOCK::Folding))
        AddSwitchRow(o, "ES_Folding", 0, d->bFolding, c->FoldingList, sizeof(OPTROW240), d->nFoldingMode);
    if (Cap(&CAPSBLOCK::CenterStaple))
        AddSwitchRow(o, "ES_CenterStaple", 0, d->bCenterStapleFold);
    if (Cap(&CAPSBLOCK::CenterErase))
        AddSwitchRow(o, "ES_CenterErase", 0, d->bCenterErase);
    if (Cap(&CAPSBLOCK::Trim))
        AddSwitchRow(o, "ES_Trim", 0, d->bTrim);
    if (Cap(&CAPSBLOCK::DivideOutput)) {
        AddSwitchRow(o, "ES_DivideOutput", 0, d->bPageLoop);
        AddNumberRow(o, "ES_DivideFinish", 1, d->nPageLoopNum, L"%d");
    }
    if (Cap(&CAPSBLOCK::OutputTray))
        AddOptionRow(o, "ES_OutputTray", 0, c->OutputTrayList, sizeof(OPTROW272), (DWORD)(WORD)d->nOutBin);
    if (Cap(&CAPSBLOCK::OutputOrder))
        AddOptionRow(o, "ES_OutputOrder", 0, c->OutputOrderList, sizeof(OPTROW240), d->nOutputMode);
    if (Cap(&CAPSBLOCK::PaperArrangement))
        AddSwitchRow(o, "ES_PaperArrangement", 0, d->bPaperArrangement);
    if (Cap(&CAPSBLOCK::PileMode))
        AddSwitchRow(o, "ES_PileMode", 0, d->bPileMode);
    if (Cap(&CAPSBLOCK::Tandem))
        AddSwitchRow(o, "ES_Tandem", 0, d->bTandem);
}

static void FillCoverTab(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    // The FCoverPrint capability picks which table turns the mode into text.
    AddSwitchRow(o, "ES_FrontCover", 0, d->bFrontCover,
                 Cap(&CAPSBLOCK::FCoverPrint) ? g_OptFrontCover_op : g_OptFrontCover_op2, sizeof(OPTTBLREC),
                 d->nFrontCoverMode);
    // The tray row stays in the list when the cover is switched off.
    AddOptionRow(o, "ES_FCoverTray", 1, c ? c->FCoverTrayList : NULL, sizeof(OPTTBLREC), (DWORD)(WORD)d->nFrontCoverTray);
    AddSwitchRow(o, "ES_BackCover", 0, d->bBackCover,
                 Cap(&CAPSBLOCK::BCoverPrint) ? g_OptBackCover_op : g_OptBackCover_op2, sizeof(OPTTBLREC),
                 d->nBackCoverMode);
    AddOptionRow(o, "ES_BCoverTray", 1, c ? c->BCoverTrayList : NULL, sizeof(OPTTBLREC), (DWORD)(WORD)d->nBackCoverTray);
    AddSwitchRow(o, "ES_SeparatePage", 0, d->CoverPrinter.bSeparator, g_OptSeparatePage_op, sizeof(OPTTBLREC),
                 d->CoverPrinter.nSeparatorMode);
    AddOptionRow(o, "ES_SeparatePageTray", 1, c ? c->SeparatePageTrayList : NULL, sizeof(OPTTBLREC),
                 (DWORD)(WORD)d->CoverPrinter.nSeparatorTray);
    if (Cap(&CAPSBLOCK::OHP_Interleave)) {
        AddSwitchRow(o, "ES_OHP_Interleave", 0, d->bOHP, g_OptOHP_Interleave, sizeof(OPTTBLREC), d->nOHPMode);
        AddOptionRow(o, "ES_OHPIntTray", 1, c->OHPIntTrayList, sizeof(OPTTBLREC), (DWORD)(WORD)d->nOHPTray);
    }
}

// The text of a preset's form row: a soft overlay's file name, or a
// printer form's file and form name.
static void FormRowText(const SETTINGSFORMROW* pRow, WCHAR* pszOut, int cchOut)
{
    pszOut[0] = 0;
    // Overlay_DlgType decides which fields of the row are read: the printer form's file and form
    // name when it is 0 or there is no capability block, the path otherwise.
    if (!Cap(&CAPSBLOCK::Overlay_DlgType)) {
        WCHAR szFile[FORMROW_FNAME_LEN + 1] = L"", szForm[FORMROW_NAME_LEN + 1] = L"";
        // The fields may lack a terminator, so strnlen bounds the reading, and the zeroed buffers
        // with one spare character end the result. An empty field converts to nothing and leaves
        // its buffer empty.
        MultiByteToWideChar(CP_ACP, 0, pRow->Prn.szFname, (int)strnlen(pRow->Prn.szFname, FORMROW_FNAME_LEN), szFile,
                            FORMROW_FNAME_LEN);
        MultiByteToWideChar(CP_ACP, 0, pRow->Prn.szFormName, (int)strnlen(pRow->Prn.szFormName, FORMROW_NAME_LEN),
                            szForm, FORMROW_NAME_LEN);
        // File "a.frm" with form "Logo" gives "a.frm (Logo)"; without a form name the file name
        // stands alone.
        if (szForm[0])
            swprintf(pszOut, cchOut, L"%ls (%ls)", szFile, szForm);
        else
            lstrcpynW(pszOut, szFile, cchOut);
        return;
    }
    WCHAR szPath[FORMROW_PATH_LEN + 1];
    lstrcpynW(szPath, pRow->szPath, FORMROW_PATH_LEN + 1);
    // Keeps what follows the last slash or backslash: "C:\Forms\logo.bin" gives "logo.bin", and a
    // name without either stays whole.
    const WCHAR* pName = szPath;
    for (const WCHAR* p = szPath; *p; p++)
        if (*p == L'\\' || *p == L'/')
            pName = p + 1;
    lstrcpynW(pszOut, pName, cchOut);
}

// The order's watermark titles and the preset's form rows.
static void FillWatermarkTab(SUMMARYOUT* o, const OEMDEV* d, const SETTINGSDATA* pData)
{
    const WMINFO* w = &d->WmkInfo;
    int i = AddSummaryRow(o, "ES_Watermark", 0, TRUE, d->bWmk);
    SetSummaryValue(o, i, 1, w->szWmkTitle);
    // The details are listed for a watermark that is on; the title above appears either way.
    if (d->bWmk) {
        AddTextRow(o, "ES_WM_String", 1, w->szWmkStr);
        AddTextRow(o, "ES_WM_Font", 1, w->szFontName);
        AddOptionRow(o, "ES_WM_Style", 1, g_OptWM_Style, sizeof(OPTTBLREC), w->nStyle);
        AddOptionRow(o, "ES_WM_Color", 1, g_OptWM_Color, sizeof(OPTTBLREC), w->crColor);
        AddOptionRow(o, "ES_WM_Box", 1, g_OptWM_Box, sizeof(OPTTBLREC), w->wFrame);
        AddNumberRow(o, "ES_WM_Size", 1, w->wSize, L"%d");
        AddSummaryRow(o, "ES_WM_Position", 1, FALSE, FALSE);
        AddNumberRow(o, "ES_WM_Pos_X", 2, w->ptWmkPos.x, L"%d");
        AddNumberRow(o, "ES_WM_Pos_Y", 2, w->ptWmkPos.y, L"%d");
        AddNumberRow(o, "ES_WM_Angle", 1, w->nAngle, L"%d");
        AddSwitchRow(o, "ES_WM_Transparent", 1, w->bBkGrnd);
        AddSwitchRow(o, "ES_WM_FirstPage", 1, w->bFstPg);
        AddSwitchRow(o, "ES_WM_Repeat", 1, w->bMultiStamp);
    }
    BOOL bSoft = Cap(&CAPSBLOCK::Overlay_DlgType);
    if (Cap(&CAPSBLOCK::Overlay)) {
        if (bSoft)
            AddSwitchRow(o, "ES_Ovl_Create", 0, d->bCreateForm);
        int r = AddSummaryRow(o, "ES_Overlay", 0, TRUE, d->bOverlay);
        // nFormListPos indexes the preset's form rows. A negative or too large position leaves the
        // overlay without a name; the sign is tested before the cast, which would turn -1 into a
        // huge number.
        if (pData && pData->pFormRows && d->nFormListPos >= 0 && (DWORD)d->nFormListPos < pData->nFormRows) {
            WCHAR sz[300];
            FormRowText(&pData->pFormRows[d->nFormListPos], sz, 300);
            SetSummaryValue(o, r, 1, sz);
        }
        if (bSoft) {
            AddOptionRow(o, "ES_Ovl_Pages", 1, g_OptOvl_Pages, sizeof(OPTTBLREC), d->nOverlay);
            AddOptionRow(o, "ES_Ovl_Placement", 1, g_OptOvl_Placement, sizeof(OPTTBLREC), d->nFormLaying);
        }
    }
    AddSummaryBlankRow(o);
    AddSummaryRow(o, "ES_WMList", 0, FALSE, FALSE);
    // The order list names watermarks by title and scope, and the title is looked up in the public
    // or private array. Rows follow this order, not that of the arrays.
    for (DWORD k = 0; pData && pData->pWMarkOrder && k < pData->nWMarkOrder; k++) {
        const WMORDER* pOrder = &pData->pWMarkOrder[k];
        const WMINFO* pList = pOrder->bPublic ? pData->pPublicWMarks : pData->pPrivateWMarks;
        DWORD n = pOrder->bPublic ? pData->nPublicWMarks : pData->nPrivateWMarks;
        const WMINFO* pFound = NULL;
        // Stops at the first match. The comparison covers at most WM_TITLE_LEN characters, so a
        // title that fills its field needs no terminator there.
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
        // A title not found in its array keeps its row with an empty value.
        SetSummaryValue(o, r, 1, pFound ? pFound->szWmkStr : L"");
        if (pOrder->bPublic) {
            WCHAR sz[260];
            GetEasyShowCaption("ES_WM_Sharing", sz, 260);
            SetSummaryValue(o, r, 2, sz);
        }
    }
    AddSummaryBlankRow(o);
    AddSummaryRow(o, "ES_OvlList", 0, FALSE, FALSE);
    // Lists the form rows whether or not an overlay is switched on.
    for (DWORD k = 0; pData && pData->pFormRows && k < pData->nFormRows; k++) {
        WCHAR sz[300];
        FormRowText(&pData->pFormRows[k], sz, 300);
        LVITEMW it = {};
        it.mask = LVIF_TEXT | LVIF_INDENT;
        it.iItem = o->nRow;
        it.iIndent = 1;
        it.pszText = sz;
        if (SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it) >= 0)
            o->nRow++;
    }
}

// A caption chosen by a value from a table of {value, caption key}.
struct VALUECAPTION {
    DWORD dwValue;
    const char* pszKey;
};
static void AddValueCaptionRow(SUMMARYOUT* o, const char* pszKey, int nIndent, const VALUECAPTION* pTable, int n,
                               DWORD dwValue)
{
    for (int k = 0; k < n; k++)
        if (pTable[k].dwValue == dwValue) {
            AddCaptionRow(o, pszKey, nIndent, pTable[k].pszKey);
            return;
        }
    // A value missing from the table still gets its row, without a text.
    AddSummaryRow(o, pszKey, nIndent, FALSE, FALSE);
}

static void FillQualityTab(SUMMARYOUT* o, const OEMDEV* d)
{
    const CAPSBLOCK* c = g_CapsBlock;
    AddOptionRow(o, "ES_SelectColor", 0, g_OptSelectColor, sizeof(OPTTBLREC), d->nColorMode);
    if (Cap(&CAPSBLOCK::_2Color))
        AddOptionRow(o, "ES_TwoColors", 1, g_OptTwoColors, sizeof(OPTTBLREC), d->nSelectTwoColors);
    // Color mode 1 is headed as grayscale, any other as full color. The two adjustment numbers
    // below come from the same fields in both cases.
    BOOL bGray = d->nColorMode == 1;
    AddSummaryRow(o, bGray ? "ES_Grayscale" : "ES_FullColor", 1, FALSE, FALSE);
    if (Cap(&CAPSBLOCK::Dlg_ColorAdjust)) {
        AddSummaryRow(o, "ES_ColorAdjustment", 1, FALSE, FALSE);
        AddNumberRow(o, "ES_ColAdj_Brightness", 2, d->nMonoBrightness, L"%d");
        AddNumberRow(o, "ES_ColAdj_Contrast", 2, d->nMonoContrast, L"%d");
    }
    AddOptionRow(o, "ES_ColorSetting", 0, g_OptColorSetting, sizeof(OPTTBLREC), d->nColorMatch);
    static const VALUECAPTION kMethods[] = {{4, "ES_ICM_PrinterCalib"}, {3, "ES_ICM_Printer"}, {2, "ES_ICM_Host"}};
    static const VALUECAPTION kIntents[] = {
        {4, "ES_ICM_Match"}, {3, "ES_ICM_Proof"}, {2, "ES_ICM_Pictures"}, {1, "ES_ICM_Graphics"}};
    AddValueCaptionRow(o, "ES_ICM_Method", 1, kMethods, ARRAYSIZE(kMethods), d->ColorICM.nMethod);
    AddValueCaptionRow(o, "ES_ICM_Intent", 1, kIntents, ARRAYSIZE(kIntents), d->ColorICM.nIntent);
    // With this capability one RGB profile row serves image and text; without it the two groups
    // each show a profile of their own.
    BOOL bCommonProfile = Cap(&CAPSBLOCK::Dlg_ColorSetting);
    if (bCommonProfile)
        AddOptionRow(o, "ES_RGBProf", 1, g_OptRGBProf, sizeof(OPTTBLREC), (DWORD)(WORD)d->nCommonRGBColor);
    AddSummaryRow(o, "ES_Image", 1, FALSE, FALSE);
    if (!bCommonProfile)
        AddOptionRow(o, "ES_Img_RGBProf", 2, g_OptImg_RGBProf, sizeof(OPTTBLREC), (DWORD)(WORD)d->nImageRGBColor);
    AddOptionRow(o, "ES_Img_RGBColorMatch", 2, g_OptImg_RGBColorMatch, sizeof(OPTTBLREC), d->ColorImage.nColorChg);
    AddOptionRow(o, "ES_Img_RGBGray", 2, g_OptImg_RGBGray, sizeof(OPTTBLREC), d->ColorImage.nMkBlack);
    AddOptionRow(o, "ES_Img_Halftone", 2, g_OptImg_Halftone, sizeof(OPTTBLREC), d->ColorImage.nScreen);
    AddSummaryRow(o, "ES_Text", 1, FALSE, FALSE);
    if (!bCommonProfile)
        AddOptionRow(o, "ES_Text_RGBProf", 2, g_OptText_RGBProf, sizeof(OPTTBLREC), (DWORD)(WORD)d->nCharRGBColor);
    AddOptionRow(o, "ES_Text_RGBColorMatch", 2, g_OptText_RGBColorMatch, sizeof(OPTTBLREC), d->ColorChar.nColorChg);
    AddOptionRow(o, "ES_Text_RGBGray", 2, g_OptText_RGBGray, sizeof(OPTTBLREC), d->ColorChar.nMkBlack);
    AddOptionRow(o, "ES_Text_Halftone", 2, g_OptText_Halftone, sizeof(OPTTBLREC), d->ColorChar.nScreen);
    AddCaptionRow(o, "ES_Graphics", 1, d->nColorGraphics ? "ES_Graph_MatchText" : "ES_Graph_MatchImage");
    // This table's rows are of another type, so the step must be sizeof(RESOLUTIONROW).
    AddOptionRow(o, "ES_Resolution", 0, c ? c->ResolutionList : NULL, sizeof(RESOLUTIONROW), d->byResolution);
    if (Cap(&CAPSBLOCK::PatternQuality))
        AddOptionRow(o, "ES_Pattern", 0, g_OptPattern, sizeof(OPTTBLREC), d->nColorPattern);
    if (Cap(&CAPSBLOCK::ImageCompression))
        AddOptionRow(o, "ES_ImageCompression", 0, g_OptImageCompression, sizeof(OPTTBLREC), d->nCompressMode);
    if (Cap(&CAPSBLOCK::GlossyMode))
        AddSwitchRow(o, "ES_GlossyMode", 0, d->bGlossyMode);
    if (Cap(&CAPSBLOCK::TonerSave))
        AddSwitchRow(o, "ES_TonerSave", 0, d->bTonerSave);
    if (Cap(&CAPSBLOCK::Point4Character))
        AddSwitchRow(o, "ES_Point4Character", 0, d->bPoint4Char);
    if (Cap(&CAPSBLOCK::DiminBarcode))
        AddSwitchRow(o, "ES_DiminBarcode", 0, d->bDiminBarcode);
    AddSummaryRow(o, "ES_FontSetting", 0, FALSE, FALSE);
    AddOptionRow(o, "ES_FontDownload", 1, g_OptFontDownload, sizeof(OPTTBLREC), d->nFontDownLoad);
    if (d->nTTFont == 0) {   // substitution with the table
        AddSwitchRow(o, "ES_FontSubstitute", 1, TRUE);
        AddSummaryRow(o, "ES_FontSubTable", 1, FALSE, FALSE);
        int n = d->SubFontEntryNum;
        // Stops at 27 pairs even if the stored count is larger; a negative count lists none.
        for (int k = 0; k < n && k < 27; k++) {
            WCHAR szTT[64] = L"", szPrn[64] = L"";
            const char* pTT = d->SubTTFontName[k];
            const char* pPrn = d->SubPrnFontName[k];
            // A name may use its 32 bytes in full, so strnlen bounds it, and 63 of the 64 zeroed
            // characters are offered so that the result stays terminated.
            MultiByteToWideChar(CP_ACP, 0, pTT, (int)strnlen(pTT, 32), szTT, 63);
            MultiByteToWideChar(CP_ACP, 0, pPrn, (int)strnlen(pPrn, 32), szPrn, 63);
            LVITEMW it = {};
            it.mask = LVIF_TEXT | LVIF_INDENT;
            it.iItem = o->nRow;
            it.iIndent = 2;
            it.pszText = szTT;
            int r = (int)SendMessageW(o->hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
            if (r < 0)
                continue;
            o->nRow++;
            SetSummaryValue(o, r, 1, szPrn);
        }
    }
}

static void FillOtherTab(SUMMARYOUT* o, const OEMDEV* d)
{
    AddSwitchRow(o, "ES_OverlayForPPT", 0, d->bPPTRmvWhiteBkg != 0);
    if (Cap(&CAPSBLOCK::EmailNotify))
        AddSwitchRow(o, "ES_EmailNotify", 1, d->bEmailNotify != 0);
}

/***********************************************************************
 *      FillSummaryTab
 */
void FillSummaryTab(HWND hList, int nTab, const OEMDEV* pDev, const SETTINGSDATA* pData, const PAGECTX* pCtx)
{
    // Drawing is off while the rows are rebuilt, which avoids flicker; it must be turned on again
    // at the end, and the invalidation then paints what was held back.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    SUMMARYOUT o = {hList, 0};
    // Without a devmode, or with a tab number outside 1 to 7, the list is just left empty.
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
    // Widths are fitted to headings and contents before the separators are drawn, or the sixty
    // dashes would set the width.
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
    // Nothing is changed when no item is shown or the item has no summary; the list keeps its
    // earlier rows.
    if (!pItem || !pItem->pSummary || !hTab || !hList)
        return;
    int nSel = (int)SendMessageW(hTab, TCM_GETCURSEL, 0, 0);
    TCITEMW ti = {};
    ti.mask = TCIF_PARAM;
    // The tab number comes from the tab's lParam, not its index: the first tab has index 0 but
    // number 1. No selection gives -1 and ends here.
    if (nSel < 0 || !SendMessageW(hTab, TCM_GETITEMW, nSel, (LPARAM)&ti))
        return;
    FillSummaryTab(hList, (int)ti.lParam, pItem->pDev, pItem->pSummary, pCtx);
}
