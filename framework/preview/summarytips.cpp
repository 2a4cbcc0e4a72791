// Tooltips of the settings summary's cells: the ViewTipsStr records of a
// cell joined line by line, over the cell's rectangle on the dialog.
#include "framework/preview/preview.h"
#include "base/base.h"
#include "core/core.h"

// A ViewTipsStr record with its line breaks; records 151 and 152 are
// formats that take the title of the sheet's watermark.
static void LoadViewTip(HWND hDlg, DWORD dwRecord, WCHAR* pszOut, int cchOut)
{
    pszOut[0] = 0;
    HGLOBAL hBlock = GetViewTipsStrBlock();
    const MSGSTRREC* pRecs = hBlock && dwRecord < (DWORD)MSG_RECORDS ? (const MSGSTRREC*)GlobalLock(hBlock) : NULL;
    if (!pRecs)
        return;
    WCHAR szRec[MSG_RECLEN + 1];
    lstrcpynW(szRec, pRecs[dwRecord].szText, MSG_RECLEN + 1);
    GlobalUnlock(hBlock);
    ApplyMsgLineBreaks(szRec);
    if (dwRecord == 151 || dwRecord == 152) {
        const OEMDEV* pDev = GetCtxOEMDev(GetPageCtxFromWnd(hDlg));
        WCHAR szTitle[WM_TITLE_LEN + 1] = {0};
        if (pDev)
            lstrcpynW(szTitle, pDev->WmkInfo.szWmkTitle, WM_TITLE_LEN + 1);
        FormatMsgTexts(pszOut, cchOut, szRec, szTitle, NULL);
    } else {
        lstrcpynW(pszOut, szRec, cchOut);
    }
}

/***********************************************************************
 *  AddViewTipsTip
 *
 * Registers the tooltip of one summary cell: the rectangle is relative to
 * the summary control 1123, the text the cell's records one per line.
 */
void AddViewTipsTip(HWND hDlg, HWND hToolTip, int nLeft, int nTop, int nRight, int nBottom, const DWORD* pRecords,
                    int nCount)
{
    if (!hDlg || !hToolTip || !pRecords || nCount <= 0)
        return;
    RECT rcSummary = {0, 0, 0, 0};
    GetDlgItemRectInDlg(hDlg, 1123, &rcSummary);
    int cch = nCount * (MSG_RECLEN + 32) + 1;
    WCHAR* pszText = (WCHAR*)LocalAlloc(LPTR, (SIZE_T)cch * sizeof(WCHAR));
    if (!pszText)
        return;
    WCHAR szLine[MSG_RECLEN + 64];
    for (int i = 0; i < nCount; i++) {
        LoadViewTip(hDlg, pRecords[i], szLine, MSG_RECLEN + 64);
        if (!szLine[0])
            continue;
        if (pszText[0])
            lstrcatW(pszText, L"\r\n");
        if (lstrlenW(pszText) + lstrlenW(szLine) < cch)
            lstrcatW(pszText, szLine);
    }
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = hDlg;
    ti.uId = (UINT_PTR)(1123u << 16 | (UINT)(nTop / 8) << 8 | (UINT)(nLeft / 8));
    SetRect(&ti.rect, rcSummary.left + nLeft, rcSummary.top + nTop, rcSummary.left + nRight, rcSummary.top + nBottom);
    ti.lpszText = pszText;
    // The summary is drawn at every change: a cell whose tool already has
    // this rectangle and this text (known by a checksum kept in the tool)
    // is left as it is, as replacing a tool costs several requests.
    DWORD dwSum = 2166136261u;
    for (const WCHAR* p = pszText; *p; p++)
        dwSum = (dwSum ^ *p) * 16777619u;
    ti.lParam = (LPARAM)dwSum;
    TTTOOLINFOW cur = {};
    cur.cbSize = sizeof(cur);
    cur.hwnd = hDlg;
    cur.uId = ti.uId;
    if (!SendMessageW(hToolTip, TTM_GETTOOLINFOW, 0, (LPARAM)&cur) || cur.lParam != ti.lParam ||
        !EqualRect(&cur.rect, &ti.rect)) {
        SendMessageW(hToolTip, TTM_DELTOOLW, 0, (LPARAM)&ti);
        SendMessageW(hToolTip, TTM_ADDTOOLW, 0, (LPARAM)&ti);
    }
    LocalFree(pszText);
}
