// Owner-drawn lists of option rows in the header/footer and numbering
// dialogs: filled in table order with each item's data its row, selected
// and read by the rows' option values.
#pragma once
#include <windows.h>

// Every row of a table ended by an empty keyword, rows dwRowSize bytes apart.
void FillOptionRowCombo(HWND hDlg, int nId, const void* pTable, DWORD dwRowSize);
// Selects the item whose value is nValue; none when no item has it.
void SelectOptionRowByValue(HWND hDlg, int nId, LONG nValue);
// The selected item's value; FALSE without a selection.
BOOL GetSelectedOptionValue(HWND hDlg, int nId, LONG* pnValue);
