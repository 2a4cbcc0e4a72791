// Staple and punch positions against the binding edge: the rows of the
// model's staple and punch lists whose position the job's binding edge puts
// in conflict are marked, on the Finishing page and when the Layout page
// changes the binding.
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "resources/templates/ctlids.h"

/***********************************************************************
 *  MarkStaplePunchEdgeConflicts
 *
 * Marks are only added here; activation clears them.
 */
DWORD StaplePunchEdgeFlag(const void* pRow288, BYTE byEdge)
{
    const OPTROW288* p = (const OPTROW288*)pRow288;
    if (!p)
        return 0;
    switch (byEdge) {
    case 15: return p->Pos[0].dwReplace;
    case 16: return p->Pos[1].dwReplace;
    case 17: return p->Pos[2].dwReplace;
    }
    return 0;
}

static void MarkEdgeRows(OPTROW288* pList, BYTE byEdge)
{
    for (OPTROW288* p = pList; p && p->hdr.szKeyword[0]; p++)
        p->hdr.dwMarkFlag |= StaplePunchEdgeFlag(p, byEdge);
}

int MarkStaplePunchEdgeConflicts(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev || !g_CapsBlock)
        return 1;
    BYTE byEdge = GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev);
    if (g_CapsBlock->BindingEdge)
        return 1;
    if (nCtlId == 0 || nCtlId == IDC_STAPLE_COMBO || nCtlId == IDC_STAPLE_CHECK)
        MarkEdgeRows(g_CapsBlock->StapleList, byEdge);
    if (nCtlId == 0 || nCtlId == IDC_PUNCH_COMBO || nCtlId == IDC_PUNCH_CHECK)
        MarkEdgeRows(g_CapsBlock->HolePunchList, byEdge);
    InvalidateRect(hDlg, NULL, FALSE);
    return 1;
}
