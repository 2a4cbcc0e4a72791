// The per-sheet PaperSize and OutPaperSize lists: the model's papers, the
// printer's registered custom papers and the printer forms that may be
// offered as papers, built when a sheet's first page opens and freed when a
// page of it closes.
#include "core/sheet/sheetctx.h"
#include "core/sheet/paperlists.h"
#include "core/sheet/templateid.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

// Builds two zero-terminated row arrays for a property sheet, one of papers and one of output
// papers, and keeps them in the page data its pages share. PaperListPageMsg drives it:
// WM_INITDIALOG builds, WM_DESTROY frees. The paper list must come first, because the output list
// copies its form rows from it instead of asking the printer again. Form and custom sizes arrive
// in units a hundred times finer than the model's, so they are divided by 100 on the way in. The
// accessors at the end lend out the stored arrays and counts.
static void CopyKeyword(PAPERLISTREC* pRow, const char* pszKeyword)
{
    lstrcpynA(pRow->hdr.szKeyword, pszKeyword, sizeof(pRow->hdr.szKeyword));
}

// A stored name need not be terminated: at most its 20 characters count.
static void CustomPaperName(const CUSTOMPAPERROW* pRow, WCHAR* pszOut /* 21 */)
{
    // Copies the whole fixed field whether or not it holds a terminator; the zero written after it
    // is why the caller's buffer needs 21 characters.
    CopyMemory(pszOut, pRow->szName, sizeof(pRow->szName));
    pszOut[CUSTOMPAPER_NAME_LEN] = 0;
}

// Takes a 64-bit value so that a difference of two stored coordinates cannot overflow before the
// division, which drops the remainder: 209999 gives 2099.
static LONG Div100(LONGLONG v) { return (LONG)(v / 100); }

/***********************************************************************
 *  IsFormListable
 *
 * A form may be offered as a paper when it lies within the user-size
 * limits or has exactly the size of a model paper, is not wider than long
 * where the model wants that, and is not named like a model paper or a
 * stored custom paper.
 */
BOOL IsFormListable(const CUSTOMPAPERDATA* pCustom, const FORM_INFO_1W* pForm, DWORD* pbUserSize)
{
    if (pbUserSize)
        *pbUserSize = 0;
    if (!pForm)
        return FALSE;
    LONGLONG cx = pForm->Size.cx, cy = pForm->Size.cy;
    // Limits are in tenths of a millimetre and form sizes in thousandths, hence the factor 100,
    // computed in 64 bits so that a large limit does not overflow. Both ends of each range are
    // allowed.
    BOOL bUserSize = (LONGLONG)GetMinUserPaperWidth() * 100 <= cx && cx <= (LONGLONG)GetMaxUserPaperWidth() * 100 &&
                     (LONGLONG)GetMinUserPaperLength() * 100 <= cy && cy <= (LONGLONG)GetMaxUserPaperLength() * 100;
    const PAPERSIZEROW* pList = g_CapsBlock ? g_CapsBlock->PaperSizeList : NULL;
    if (!bUserSize) {
        // Outside the user-size limits only an exact match counts. A model paper of 2100 by 2970
        // admits a form of 210000 by 297000, but not one of 210001 by 297000.
        BOOL bModelSize = FALSE;
        for (const PAPERSIZEROW* p = pList; p && p->hdr.szKeyword[0] && !bModelSize; p++)
            bModelSize = (LONGLONG)p->dwWidth * 100 == cx && (LONGLONG)p->dwLength * 100 == cy;
        if (!bModelSize)
            return FALSE;
    }
    // A square form passes, since only a width greater than the length is refused.
    if (g_CapsBlock && g_CapsBlock->Paper_L_LargerThan_W && cx > cy)
        return FALSE;
    const WCHAR* pszName = pForm->pName ? pForm->pName : L"";
    for (const PAPERSIZEROW* p = pList; p && p->hdr.szKeyword[0]; p++) {
        WCHAR szModel[49];
        lstrcpynW(szModel, p->szName, 49);
        if (!lstrcmpW(szModel, pszName))
            return FALSE;
    }
    for (int i = 0; i < GetCustomPaperCount(pCustom); i++) {
        WCHAR szCustom[CUSTOMPAPER_NAME_LEN + 1];
        CustomPaperName(&pCustom->Rows[i], szCustom);
        if (!lstrcmpW(szCustom, pszName))
            return FALSE;
    }
    // Reached only by accepted forms. The result is 0 for a form admitted just by its model size,
    // which later keeps it out of the output paper list.
    if (pbUserSize)
        *pbUserSize = bUserSize ? 1 : 0;
    return TRUE;
}

// Custom paper rows in stored order; rows whose number lies outside the
// custom range are left out, as they would take another paper's id.
static DWORD AddCustomRows(const CUSTOMPAPERDATA* pCustom, const char* pszKeyword, PAPERLISTREC* pRow)
{
    // Counts rows actually written, which can be fewer than the stored ones. Callers must advance
    // by the returned number, or a zero row would end the list early.
    DWORD n = 0;
    for (int i = 0; i < GetCustomPaperCount(pCustom); i++) {
        const CUSTOMPAPERROW* c = &pCustom->Rows[i];
        if (!IsCustomPaperId((WORD)c->nPaperId))
            continue;
        PAPERLISTREC* r = pRow + n++;
        r->hdr.dwSize = sizeof(PAPERLISTREC);
        CopyKeyword(r, pszKeyword);
        r->hdr.dwValue = r->dwPaperId = (WORD)c->nPaperId;
        r->hdr.wIconId = PAPERROW_MARKER;
        WCHAR szName[CUSTOMPAPER_NAME_LEN + 1];
        CustomPaperName(c, szName);
        lstrcpynW(r->szText, szName, 48);
        r->nWidth = Div100(c->nWidth);
        r->nLength = Div100(c->nLength);
        r->nMargin[0] = Div100(c->nImageLeft);
        r->nMargin[1] = Div100(c->nImageTop);
        // The stored right and bottom values are image edges measured from the left and top, so
        // the margin is what remains: width 210000 with right edge 205000 gives 5000, stored as
        // 50.
        r->nMargin[2] = Div100((LONGLONG)c->nWidth - c->nImageRight);
        r->nMargin[3] = Div100((LONGLONG)c->nLength - c->nImageBottom);
        r->dwUnit = (DWORD)(LONG)c->nUnit;
    }
    return n;
}

// The printer's forms (level 1) in a LocalAlloc'ed buffer; NULL with a count
// of 0 when the printer or the enumeration fails.
static FORM_INFO_1W* EnumPrinterForms(const WCHAR* pszPrinterName, DWORD* pdwCount)
{
    *pdwCount = 0;
    HANDLE hPrinter = NULL;
    if (!pszPrinterName || !OpenPrinterW((LPWSTR)pszPrinterName, &hPrinter, NULL))
        return NULL;
    FORM_INFO_1W* pForms = NULL;
    DWORD cbNeeded = 0, dwCount = 0;
    // The first call passes no buffer and is expected to fail while reporting the size needed. A
    // printer without forms makes it succeed, so nothing is allocated and the result is NULL.
    if (!EnumFormsW(hPrinter, 1, NULL, 0, &cbNeeded, &dwCount) && GetLastError() == ERROR_INSUFFICIENT_BUFFER &&
        cbNeeded) {
        pForms = (FORM_INFO_1W*)LocalAlloc(LMEM_FIXED, cbNeeded);
        if (pForms && !EnumFormsW(hPrinter, 1, (BYTE*)pForms, cbNeeded, &cbNeeded, &dwCount)) {
            LocalFree(pForms);
            pForms = NULL;
        }
    }
    ClosePrinter(hPrinter);
    if (pForms)
        *pdwCount = dwCount;
    return pForms;
}

/***********************************************************************
 *  BuildPaperSizeList
 *
 * Model papers, custom papers, then the forms that may be offered; a list
 * ending at a row of zeros. Returns the rows written; 0 and no list when
 * memory runs out.
 */
DWORD BuildPaperSizeList(const WCHAR* pszPrinterName, const CUSTOMPAPERDATA* pCustom, BOOL bListForms,
                         PAPERLISTREC** ppList)
{
    if (!ppList)
        return 0;
    *ppList = NULL;
    DWORD dwForms = 0;
    FORM_INFO_1W* pForms = bListForms ? EnumPrinterForms(pszPrinterName, &dwForms) : NULL;
    // An upper bound, as custom rows and forms may still be rejected below. The extra row in the
    // allocation stays zero and ends the list.
    DWORD dwRows = CountModelPapers(g_CapsBlock) + (DWORD)GetCustomPaperCount(pCustom) + dwForms;
    PAPERLISTREC* pList = (PAPERLISTREC*)LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, (dwRows + 1) * sizeof(PAPERLISTREC));
    if (!pList) {
        if (pForms)
            LocalFree(pForms);
        return 0;
    }
    DWORD n = 0;
    const DWORD dwModel = CountModelPapers(g_CapsBlock);
    for (DWORD k = 0; k < dwModel; k++) {
        const PAPERSIZEROW* p = &g_CapsBlock->PaperSizeList[k];
        PAPERLISTREC* r = pList + n++;
        r->hdr = p->hdr;
        // The copied header carries the model table's row size; it must become this list's own,
        // since a reader stepping by dwSize would otherwise land inside a row.
        r->hdr.dwSize = sizeof(PAPERLISTREC);
        r->hdr.szKeyword[sizeof(r->hdr.szKeyword) - 1] = 0;
        lstrcpynW(r->szText, p->szName, 48);
        r->dwPaperId = p->hdr.dwValue;
        r->nWidth = (LONG)p->dwWidth;
        r->nLength = (LONG)p->dwLength;
        for (int m = 0; m < 4; m++)
            r->nMargin[m] = (LONG)p->dwMargin[m];
    }
    n += AddCustomRows(pCustom, "CustomPaper", pList + n);
    RECT rcMargin;
    GetModelMarginRect(&rcMargin);
    for (DWORD i = 0; i < dwForms; i++) {
        DWORD bUserSize = 0;
        if (!IsFormListable(pCustom, &pForms[i], &bUserSize))
            continue;
        PAPERLISTREC* r = pList + n++;
        r->hdr.dwSize = sizeof(PAPERLISTREC);
        CopyKeyword(r, "OutServerPaper");
        // The number comes from the form's place in the enumeration, not in this list. If the
        // second of three forms is rejected, the others still get 1 and 3 combined with
        // PAPERID_FORM.
        r->hdr.dwValue = r->dwPaperId = PAPERID_FORM | (i + 1);
        r->hdr.wIconId = PAPERROW_MARKER;
        lstrcpynW(r->szText, pForms[i].pName ? pForms[i].pName : L"", 48);
        r->nWidth = pForms[i].Size.cx / 100;
        r->nLength = pForms[i].Size.cy / 100;
        r->nMargin[0] = rcMargin.left;
        r->nMargin[1] = rcMargin.top;
        r->nMargin[2] = rcMargin.right;
        r->nMargin[3] = rcMargin.bottom;
        r->bUserSize = bUserSize;
    }
    // The form names lie in this same buffer, so it can be released only after they have been
    // copied into the rows.
    if (pForms)
        LocalFree(pForms);
    *ppList = pList;
    return n;
}

/***********************************************************************
 *  BuildOutPaperSizeList
 *
 * The model's output papers, the custom papers, then the forms of the
 * PaperSize list that lie within the user-size limits.
 */
DWORD BuildOutPaperSizeList(const WCHAR* pszPrinterName, const CUSTOMPAPERDATA* pCustom, BOOL bListForms,
                            const PAPERLISTREC* pPaperList, PAPERLISTREC** ppList)
{
    (void)pszPrinterName;
    (void)bListForms;
    if (!ppList)
        return 0;
    *ppList = NULL;
    DWORD dwModel = 0, dwForms = 0;
    for (const OUTPAPERROW* p = g_CapsBlock ? g_CapsBlock->OutPaperSizeList : NULL; p && p->hdr.szKeyword[0]; p++)
        dwModel++;
    // This test must stay identical to the one in the copying loop below, because the count sizes
    // the allocation.
    for (const PAPERLISTREC* p = pPaperList; p && p->hdr.dwSize; p++)
        if (IsFormPaperId(p->dwPaperId) && p->bUserSize)
            dwForms++;
    DWORD dwRows = dwModel + (DWORD)GetCustomPaperCount(pCustom) + dwForms;
    PAPERLISTREC* pList = (PAPERLISTREC*)LocalAlloc(LMEM_FIXED | LMEM_ZEROINIT, (dwRows + 1) * sizeof(PAPERLISTREC));
    if (!pList)
        return 0;
    DWORD n = 0;
    // Model output rows get no size or margins; those fields stay zero from the allocation.
    for (DWORD i = 0; i < dwModel; i++) {
        const OUTPAPERROW* p = &g_CapsBlock->OutPaperSizeList[i];
        PAPERLISTREC* r = pList + n++;
        r->hdr = p->hdr;
        r->hdr.dwSize = sizeof(PAPERLISTREC);
        r->hdr.szKeyword[sizeof(r->hdr.szKeyword) - 1] = 0;
        lstrcpynW(r->szText, p->szName, 48);
        r->dwPaperId = p->hdr.dwValue;
    }
    n += AddCustomRows(pCustom, "OutCustomPaper", pList + n);
    for (const PAPERLISTREC* p = pPaperList; p && p->hdr.dwSize; p++)
        if (IsFormPaperId(p->dwPaperId) && p->bUserSize)
            pList[n++] = *p;
    *ppList = pList;
    return n;
}

void FreeOptList(void* pList)
{
    if (pList)
        LocalFree(pList);
}

/***********************************************************************
 *  BuildSheetPaperLists / FreeSheetPaperLists
 */
void BuildSheetPaperLists(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The pages of a sheet share this data, so later pages opening find the flag set and keep the
    // lists already built.
    if (!pData || pData->bPaperListsBuilt)
        return;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    const CUSTOMPAPERDATA* pCustom = NULL;
    // On other sheets pCustom stays NULL and both lists are built without stored custom papers.
    if (IsFullUISheet(pCtx)) {
        ReadCustomPaperData(hPrinter, &pData->CustomPaperData);
        pCustom = &pData->CustomPaperData;
    }
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    // Forms are enumerated only when the device options ask for server forms and the sheet's
    // no-save flag is clear.
    BOOL bListForms = !GetCtxNoSaveFlag(pCtx) && pDevOption && pDevOption->UseServerForm;
    WCHAR szPrinter[MAX_PATH] = {0};
    if (hPrinter != INVALID_HANDLE_VALUE)
        GetPrnName(hPrinter, szPrinter, MAX_PATH);
    if (!pData->pPaperSizeList)
        pData->nPaperSizeList = BuildPaperSizeList(szPrinter, pCustom, bListForms, &pData->pPaperSizeList);
    // Needs the paper list from the step above; with a NULL list the output list simply has no
    // forms.
    if (!pData->pOutPaperSizeList)
        pData->nOutPaperSizeList =
            BuildOutPaperSizeList(szPrinter, pCustom, bListForms, pData->pPaperSizeList, &pData->pOutPaperSizeList);
    pData->bPaperListsBuilt = 1;
}

void FreeSheetPaperLists(HWND hDlg)
{
    PAGEDATA* pData = GetCtxPageData(GetPageCtxFromWnd(hDlg));
    if (!pData)
        return;
    // Pointers, counts and the built flag are reset together, so a second call does nothing
    // harmful and the next page to open builds the lists afresh.
    FreeOptList(pData->pPaperSizeList);
    FreeOptList(pData->pOutPaperSizeList);
    pData->pPaperSizeList = NULL;
    pData->pOutPaperSizeList = NULL;
    pData->nPaperSizeList = 0;
    pData->nOutPaperSizeList = 0;
    pData->bPaperListsBuilt = 0;
}

void PaperListPageMsg(HWND hDlg, UINT uMsg, WPARAM wParam, PAGECTX* pCtx)
{
    (void)wParam;
    if (uMsg == WM_INITDIALOG)
        BuildSheetPaperLists(pCtx);
    else if (uMsg == WM_DESTROY)
        FreeSheetPaperLists(hDlg);
}

// The sheet keeps ownership: callers must not free the list or hold the pointer past
// FreeSheetPaperLists. NULL means no page data or no list built.
PAPERLISTREC* GetCtxPaperList(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? pData->pPaperSizeList : NULL;
}

PAPERLISTREC* GetCtxOutPaperList(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? pData->pOutPaperSizeList : NULL;
}

// The closing zero row is not counted, so valid indexes run from 0 to the count minus 1.
DWORD GetCtxPaperCount(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? pData->nPaperSizeList : 0;
}

DWORD GetCtxOutPaperCount(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? pData->nOutPaperSizeList : 0;
}
