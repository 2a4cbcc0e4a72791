// The list of media the device reports in each input tray, shown by the
// media type dialogs and the Device Option page from the device options.
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/mediatypelists.h"
#include "core/devmode/devmode.h"

#include <commctrl.h>

// Columns of the media lists: header text, key.
const MEDIACOLUMN kMediaColumns[7] = {
    {L"Tray", "MediaTypeList_Tray"},     {L"Size", "MediaTypeList_Size"},     {L"Orientation", "MediaTypeList_Orient"},
    {L"Type", "MediaTypeList_Type"},     {L"Weight", "MediaTypeList_Weight"}, {L"Color", "MediaTypeList_Color"},
    {L"Hole", "MediaTypeList_Hole"},
};

// The i-th tray of the model without the automatic one, or NULL; at most ten.
const INTRAYROW* MediaTrayAt(int i)
{
    SHORT nAuto = GetAutoTrayId();
    int n = 0;
    for (const INTRAYROW* p = g_CapsBlock ? g_CapsBlock->InTrayList : NULL; p && p->hdr.szKeyword[0]; p++) {
        if ((SHORT)p->hdr.dwValue == nAuto)
            continue;
        if (n >= PTINFO_TRAYS)
            return NULL;
        if (n++ == i)
            return p;
    }
    return NULL;
}

// The status rows of the last fill: a tray display row's head and name.
static TRAYMEDIAROW s_StatusRows[PTINFO_TRAYS];
static int s_nStatusRows;

/***********************************************************************
 *  SetupTrayStatusColumns / FillMediaTypeTrayList
 */
void SetupTrayStatusColumns(HWND hDlg, int nListId, BOOL bColumns)
{
    HWND hList = GetDlgItem(hDlg, nListId);
    if (!hList)
        return;
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    HWND hHeader = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    if (hHeader)
        SetWindowLongW(hHeader, GWL_STYLE, GetWindowLongW(hHeader, GWL_STYLE) & ~HDS_BUTTONS);
    if (bColumns) {
        while (SendMessageW(hList, LVM_DELETECOLUMN, 0, 0))
            ;
        int nCol = 0;
        for (int i = 0; i < 7; i++) {
            BOOL bShow = TRUE;
            if (i == 4) bShow = IsEnableMediaWeight(g_CapsBlock);
            if (i == 5) bShow = IsEnableMediaColor(g_CapsBlock);
            if (i == 6) bShow = IsEnableMediaPrePunched(g_CapsBlock);
            if (!bShow)
                continue;
            LVCOLUMNW col = {};
            col.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
            col.fmt = LVCFMT_LEFT;
            col.pszText = (LPWSTR)kMediaColumns[i].pszHeader;
            col.cx = (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)col.pszText) + 2 * 6 + 36;
            col.iSubItem = nCol;
            SendMessageW(hList, LVM_INSERTCOLUMNW, nCol++, (LPARAM)&col);
        }
    }
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
}

static const WCHAR* StatusText(int nList, SHORT v)
{
    if (!g_MediaTypeLists || !g_MediaTypeLists[nList])
        return L"";
    for (const OPTTBLREC* p = g_MediaTypeLists[nList]; p->hdr.szKeyword[0]; p++)
        if ((SHORT)p->hdr.dwValue == v)
            return p->szText;
    return L"";
}

// Widens a column whose texts are longer than its header: the row drawing
// keeps 16 pixels for the icon of the first and third column and starts the
// text a quarter of the base width unit in, so the cell needs that much more.
// When the columns then run past the list's width, the spare room the header
// widths keep is given back, from the last column on, down to what each
// column's texts and header need. Should they still not fit, the widest
// columns give way, none below what its header needs, so the list never
// scrolls sideways; their longest texts end in an ellipsis.
static void FitStatusColumns(HWND hList, int nColumns)
{
    int nIndent = LOWORD(GetDialogBaseUnits()) / 4 + 6;
    int cxCols[7] = {}, cxNeed[7] = {}, cxHeader[7] = {}, nTotal = 0;
    if (nColumns > 7)
        nColumns = 7;
    for (int c = 0; c < nColumns; c++) {
        int cx = (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, c, 0);
        WCHAR szHeader[64] = L"";
        LVCOLUMNW col = {};
        col.mask = LVCF_TEXT;
        col.pszText = szHeader;
        col.cchTextMax = ARRAYSIZE(szHeader);
        SendMessageW(hList, LVM_GETCOLUMNW, c, (LPARAM)&col);
        int nNeed = (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)szHeader) + 2 * 6;
        cxHeader[c] = nNeed;
        for (int r = 0; r < s_nStatusRows; r++) {
            WCHAR szText[260] = L"";
            LVITEMW it = {};
            it.iSubItem = c;
            it.pszText = szText;
            it.cchTextMax = ARRAYSIZE(szText);
            SendMessageW(hList, LVM_GETITEMTEXTW, r, (LPARAM)&it);
            if (!szText[0])
                continue;
            int n = (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)szText) + nIndent +
                    (c == 0 || c == 2 ? 16 : 0);
            if (n > nNeed)
                nNeed = n;
        }
        cxCols[c] = nNeed > cx ? nNeed : cx;
        cxNeed[c] = nNeed;
        nTotal += cxCols[c];
    }
    RECT rcClient;
    GetClientRect(hList, &rcClient);
    for (int c = nColumns - 1; c >= 0 && nTotal > rcClient.right; c--) {
        int nCut = cxCols[c] - cxNeed[c];
        if (nCut > nTotal - rcClient.right)
            nCut = nTotal - rcClient.right;
        if (nCut > 0) {
            cxCols[c] -= nCut;
            nTotal -= nCut;
        }
    }
    while (nTotal > rcClient.right) {
        int nWidest = -1, nNext = 0;
        for (int c = 0; c < nColumns; c++) {
            if (cxCols[c] <= cxHeader[c])
                continue;
            if (nWidest < 0 || cxCols[c] > cxCols[nWidest]) {
                if (nWidest >= 0 && cxCols[nWidest] > nNext)
                    nNext = cxCols[nWidest];
                nWidest = c;
            } else if (cxCols[c] > nNext) {
                nNext = cxCols[c];
            }
        }
        if (nWidest < 0)
            break;
        // Down to the next widest column, its header's need or the fit,
        // whichever comes first; one pixel at least.
        int nFloor = nNext > cxHeader[nWidest] ? nNext : cxHeader[nWidest];
        int nCut = cxCols[nWidest] - nFloor;
        if (nCut > nTotal - rcClient.right)
            nCut = nTotal - rcClient.right;
        if (nCut < 1)
            nCut = 1;
        cxCols[nWidest] -= nCut;
        nTotal -= nCut;
    }
    for (int c = 0; c < nColumns; c++)
        if (cxCols[c] != (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, c, 0))
            SendMessageW(hList, LVM_SETCOLUMNWIDTH, c, MAKELPARAM(cxCols[c], 0));
}

int FillMediaTypeTrayList(HWND hDlg, PAGECTX* pCtx, int nListId)
{
    HWND hList = GetDlgItem(hDlg, nListId);
    DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    if (!hList)
        return 0;
    int nLast = (int)SendMessageW(hList, LVM_GETTOPINDEX, 0, 0) + (int)SendMessageW(hList, LVM_GETCOUNTPERPAGE, 0, 0) - 1;
    SendMessageW(hList, LVM_DELETEALLITEMS, 0, 0);
    s_nStatusRows = 0;
    ZeroMemory(s_StatusRows, sizeof(s_StatusRows));
    for (int n = 0; n < PTINFO_TRAYS; n++) {
        const INTRAYROW* pTray = MediaTrayAt(n);
        if (!pTray)
            break;
        TRAYMEDIAROW& row = s_StatusRows[n];
        row.hdr = pTray->hdr;
        lstrcpynW(row.szText, pTray->szText, 32);
        for (const TRAYMEDIAROW* p = g_CapsBlock ? g_CapsBlock->MediaTypeList_TrayList : NULL; p && p->hdr.szKeyword[0]; p++)
            if (p->hdr.dwValue == pTray->hdr.dwValue) {
                row = *p;
                break;
            }
        if (pDevOpt) {
            lstrcpynA(pDevOpt->TrayRows[n].szTrayKey, pTray->hdr.szKeyword, 32);
            pDevOpt->TrayRows[n].dwTrayId = pTray->hdr.dwValue;
        }
        s_nStatusRows = n + 1;
    }
    int nColumns = 4 + (IsEnableMediaWeight(g_CapsBlock) ? 1 : 0) + (IsEnableMediaColor(g_CapsBlock) ? 1 : 0) +
                   (IsEnableMediaPrePunched(g_CapsBlock) ? 1 : 0);
    for (int n = 0; n < s_nStatusRows; n++) {
        LVITEMW it = {};
        it.mask = LVIF_TEXT | LVIF_PARAM;
        it.iItem = n;
        it.pszText = s_StatusRows[n].szText;
        it.lParam = n;
        int i = (int)SendMessageW(hList, LVM_INSERTITEMW, 0, (LPARAM)&it);
        if (i < 0 || !pDevOpt)
            continue;
        const DEVTRAYROW& d = pDevOpt->TrayRows[n];
        const WCHAR* texts[6] = {StatusText(0, d.PaperSize), StatusText(1, d.PaperDir), StatusText(2, d.PaperType),
                                 StatusText(3, d.PaperWeight), StatusText(4, d.PaperColor),
                                 StatusText(5, d.PaperPrePunched)};
        BOOL shown[6] = {TRUE, TRUE, TRUE, IsEnableMediaWeight(g_CapsBlock), IsEnableMediaColor(g_CapsBlock),
                         IsEnableMediaPrePunched(g_CapsBlock)};
        int nCol = 1;
        for (int c = 0; c < 6; c++) {
            if (!shown[c])
                continue;
            LVITEMW sub = {};
            sub.iSubItem = nCol++;
            sub.pszText = (LPWSTR)texts[c];
            SendMessageW(hList, LVM_SETITEMTEXTW, i, (LPARAM)&sub);
        }
    }
    FitStatusColumns(hList, nColumns);
    if (nLast >= 0)
        SendMessageW(hList, LVM_ENSUREVISIBLE, nLast, FALSE);
    return s_nStatusRows ? nColumns : 0;
}

