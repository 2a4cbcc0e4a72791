// A user's change makes the sheet's preset "Untitled".
#include "settings/easyset.h"
#include "core/core.h"
#include "core/model/disptables.h"
#include "base/base.h"

/***********************************************************************
 *  MarkEasySetUntitled
 *
 * Nothing without the page's context or without the sheet's preset list:
 * the preset panel that loads the list keeps the preset combo 1132.
 */
void MarkEasySetUntitled(HWND hDlg, OEMDEV* pDev)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDev || !pData || !pData->hEasySetList)
        return;
    pDev->nEasySetState = 3;
    ZeroMemory(pDev->szEasySetName, sizeof(pDev->szEasySetName));
    ((EASYSETLIST*)pData->hEasySetList)->pCur = NULL;   // no preset of the list is current
    const DISPSTRREC* pRow = FindDispStrRow(g_DispProperty0, "EasySetUntitled");
    if (pRow) {
        int i = (int)SendDlgItemMessageW(hDlg, 1132, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)pRow->szText);
        if (i >= 0)
            ComboSetCurSel(hDlg, 1132, i);
    }
}
