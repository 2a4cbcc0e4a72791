// A sub-dialog's undo point: Cancel puts the whole private devmode back as
// it was when the dialog opened.
#include "pages/common/pagedeps.h"

#include "core/core.h"

void KeepDialogUndoPoint(const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pDev && pSaved)
        CopyMemory(pSaved, pDev, sizeof(OEMDEV));
}

void EndDialogAtUndoPoint(HWND hDlg, const PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    OEMDEV* pSaved = GetCtxSavedOEMDev(pCtx);
    if (pDev && pSaved)
        CopyMemory(pDev, pSaved, sizeof(OEMDEV));
    EndDialog(hDlg, IDCANCEL);
}
