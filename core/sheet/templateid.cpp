// The template id of a page or dialog, kept in a window property by the
// code that creates the window, with the page context as the fallback.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

static const WCHAR TEMPLATEID_PROP[] = L"WUDX4QEU.TemplateId";

/***********************************************************************
 *  SetDlgTemplateId
 */
BOOL SetDlgTemplateId(HWND hDlg, DWORD dwTemplateId)
{
    if (!hDlg || !IsWindow(hDlg))
        return FALSE;
    if (!dwTemplateId) {
        RemovePropW(hDlg, TEMPLATEID_PROP);
        return TRUE;
    }
    return SetPropW(hDlg, TEMPLATEID_PROP, (HANDLE)(ULONG_PTR)dwTemplateId);
}

/***********************************************************************
 *  GetDlgTemplateId
 *
 * The recorded id first: a sub-dialog keeps its page's context, so the
 * context's template is the page's, not the dialog's.
 */
DWORD GetDlgTemplateId(HWND hDlg)
{
    if (!hDlg || !IsWindow(hDlg))
        return 0;
    DWORD dwId = (DWORD)(ULONG_PTR)GetPropW(hDlg, TEMPLATEID_PROP);
    if (dwId)
        return dwId;
    const PAGECTX* pCtx = (const PAGECTX*)GetWindowLongPtrW(hDlg, DWLP_USER);
    if (!pCtx || pCtx->dwSize < offsetof(PROPSHEETPAGEW, pszTemplate) + sizeof(pCtx->pszTemplate))
        return 0;
    if (pCtx->dwFlags & PSP_DLGINDIRECT)
        return 0;
    if (!pCtx->pszTemplate || !IS_INTRESOURCE(pCtx->pszTemplate))
        return 0;
    return (DWORD)(ULONG_PTR)pCtx->pszTemplate;
}

/***********************************************************************
 *  RemoveDlgTemplateId
 */
void RemoveDlgTemplateId(HWND hDlg)
{
    if (hDlg && IsWindow(hDlg))
        RemovePropW(hDlg, TEMPLATEID_PROP);
}
