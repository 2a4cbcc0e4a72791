// Lists of option rows of the header/footer and numbering dialogs.
#include "pages/watermark/hfoptcombo.h"

#include "core/core.h"

// Ties each combo item to its table row: filling stores the row's address as item data, and
// selecting and reading go back through that address to the option value. The text must follow the
// OPTROWHDR directly, and the table must outlive the list.
void FillOptionRowCombo(HWND hDlg, int nId, const void* pTable, DWORD dwRowSize)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    SendMessageW(hCombo, CB_RESETCONTENT, 0, 0);
    for (const BYTE* p = (const BYTE*)pTable; ((const OPTROWHDR*)p)->szKeyword[0]; p += dwRowSize) {
        LRESULT i = SendMessageW(hCombo, CB_ADDSTRING, 0, (LPARAM)(p + sizeof(OPTROWHDR)));
        if (i >= 0)
            SendMessageW(hCombo, CB_SETITEMDATA, i, (LPARAM)p);
    }
}

void SelectOptionRowByValue(HWND hDlg, int nId, LONG nValue)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    LRESULT n = SendMessageW(hCombo, CB_GETCOUNT, 0, 0);
    LRESULT nSel = -1;
    // The first match ends the search; without one nSel stays -1, and CB_SETCURSEL with -1 clears
    // the selection.
    for (LRESULT i = 0; i < n && nSel < 0; i++) {
        LRESULT d = SendMessageW(hCombo, CB_GETITEMDATA, i, 0);
        if (d && d != CB_ERR && (LONG)((const OPTROWHDR*)d)->dwValue == nValue)
            nSel = i;
    }
    SendMessageW(hCombo, CB_SETCURSEL, (WPARAM)nSel, 0);
}

BOOL GetSelectedOptionValue(HWND hDlg, int nId, LONG* pnValue)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    LRESULT i = SendMessageW(hCombo, CB_GETCURSEL, 0, 0);
    if (i < 0)
        return FALSE;
    LRESULT d = SendMessageW(hCombo, CB_GETITEMDATA, i, 0);
    if (!d || d == CB_ERR)
        return FALSE;
    *pnValue = (LONG)((const OPTROWHDR*)d)->dwValue;
    return TRUE;
}
