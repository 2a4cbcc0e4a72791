// Paper ids: the model's paper records by id, the double-size paper of a
// paper, the paper a private devmode prints on, the half-sheet layout of a
// booklet or layout output, and the printer's stored custom papers.
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Fields of the model's paper row that the id lookups read.
static_assert(offsetof(PAPERSIZEROW, dwLimit) == 672, "layout values at 672");
static_assert(offsetof(PAPERSIZEROW, dwDevFlag) == 828, "double-size flag at 828");
static_assert(offsetof(PAPERSIZEROW, szDevName) == 832, "half-size keyword at 832");
static_assert(offsetof(PAPERSIZEROW, dwDevValues) == 864, "half-size id at 864");
static_assert(offsetof(PAPERSIZEROW, szDevText) == 876, "layout field at 876");
static_assert(offsetof(PAPERSIZEROW, dwMargin) + 16 == 672, "margins before the layout values");

// The 37 layout values: the u32s at byte offsets 672 to 819 of the row.
static void CopyLayoutValues(const PAPERSIZEROW* pRec, DWORD* pOut)
{
    CopyMemory(pOut, (const BYTE*)pRec + 672, OUTLAYOUT_VALUES * sizeof(DWORD));
}

static DWORD HalfSizeId(const PAPERSIZEROW* pRec) { return (WORD)pRec->dwDevValues[0]; }

/***********************************************************************
 *  FindModelPaper
 *
 * The model's PaperSize record with that id, or NULL. The list ends at an
 * empty keyword.
 */
const PAPERSIZEROW* FindModelPaper(const CAPSBLOCK* pCaps, DWORD dwPaperId)
{
    if (!pCaps || !pCaps->PaperSizeList)
        return NULL;
    for (const PAPERSIZEROW* p = pCaps->PaperSizeList; p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == dwPaperId)
            return p;
    return NULL;
}

/***********************************************************************
 *  MapPaperIdByName
 *
 * The double-size paper of a model paper: the first model paper whose
 * double-size flag is set and whose half-size keyword names the given paper.
 * Forms, custom papers and the user size come back unchanged; 0 when there
 * is none.
 */
DWORD MapPaperIdByName(const CAPSBLOCK* pCaps, DWORD dwPaperId)
{
    if (IsFormPaperId(dwPaperId) || IsCustomPaperId(dwPaperId) || dwPaperId == PAPERID_USER)
        return dwPaperId;
    const PAPERSIZEROW* pRec = FindModelPaper(pCaps, dwPaperId);
    if (!pRec)
        return 0;
    char szKeyword[sizeof(pRec->hdr.szKeyword) + 1];
    CapsCopyField(szKeyword, sizeof(szKeyword), (const BYTE*)pRec->hdr.szKeyword, sizeof(pRec->hdr.szKeyword));
    for (const PAPERSIZEROW* p = pCaps->PaperSizeList; p->hdr.szKeyword[0]; p++) {
        if (!p->dwDevFlag)
            continue;
        char szHalf[sizeof(p->szDevName) + 1];
        CapsCopyField(szHalf, sizeof(szHalf), (const BYTE*)p->szDevName, sizeof(p->szDevName));
        if (QNV_KeyEqual(szHalf, szKeyword))
            return p->hdr.dwValue;
    }
    return 0;
}

DWORD GetOutPaperId(const CAPSBLOCK* pCaps, DWORD dwPaperSize, DWORD dwOutPaperSize)
{
    if (dwOutPaperSize == PAPERID_OUT_SAME || dwOutPaperSize == PAPERID_OUT_SAME2)
        return dwPaperSize;
    if (dwOutPaperSize == PAPERID_OUT_DOUBLE) {
        DWORD id = MapPaperIdByName(pCaps, dwPaperSize);
        return id ? id : dwPaperSize;
    }
    return dwOutPaperSize;
}

DWORD GetDMOutPaperId(const CAPSBLOCK* pCaps, const OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    return GetOutPaperId(pCaps, (WORD)pDev->nPaperSize, (WORD)pDev->nOutPaperSize);
}

/***********************************************************************
 *  GetDMOutPaperSize
 *
 * Size in 0.1 mm of the paper printed on; FALSE when its model record is
 * missing. With the double-size output the user size and the custom and
 * form sizes are turned and doubled.
 */
BOOL GetDMOutPaperSize(const CAPSBLOCK* pCaps, const OEMDEV* pDev, SIZE* pSize)
{
    if (!pDev || !pSize)
        return FALSE;
    DWORD id = GetDMOutPaperId(pCaps, pDev);
    DWORD dwOut = (WORD)pDev->nOutPaperSize;
    LONG cx, cy;
    if (id == PAPERID_USER) {
        const OEMSIZE16& s = dwOut != PAPERID_USER ? pDev->sizInUserDefPaperMM : pDev->sizOutUserDefPaperMM;
        cx = s.cx;
        cy = s.cy;
    } else if (IsFormPaperId(id) || IsCustomPaperId(id)) {
        const OEMSIZE16& s = id == dwOut ? pDev->sizOutPaper : pDev->sizServerPaper;
        cx = s.cx;
        cy = s.cy;
    } else {
        const PAPERSIZEROW* pRec = FindModelPaper(pCaps, id);
        if (!pRec)
            return FALSE;
        pSize->cx = (LONG)pRec->dwWidth;
        pSize->cy = (LONG)pRec->dwLength;
        return TRUE;
    }
    if (dwOut == PAPERID_OUT_DOUBLE) {
        pSize->cx = cy;
        pSize->cy = 2 * cx;   // cx is a 16-bit value: no overflow
    } else {
        pSize->cx = cx;
        pSize->cy = cy;
    }
    return TRUE;
}

/***********************************************************************
 *  CalcBookletOutLayout
 *
 * Applies to a booklet that the printer does not make itself, and to layout
 * and adhesive-binding output; then fills the record of the half sheet for
 * the output paper. 0 when it does not apply or the paper record is missing.
 */
BOOL CalcBookletOutLayout(const CAPSBLOCK* pCaps, const OEMDEV* pDev, const char** ppszKeyword, DWORD* pdwId,
                          OUTLAYOUTREC* pLayout, const void** ppField)
{
    if (!pDev)
        return FALSE;
    BOOL bBooklet = pDev->nDuplex == 3 && !(pCaps && pCaps->BookletPrint);
    if (!bBooklet && !pDev->bLayout && !pDev->bMusenToji)
        return FALSE;
    if (ppszKeyword)
        *ppszKeyword = NULL;
    if (pdwId)
        *pdwId = 0;
    if (pLayout)
        ZeroMemory(pLayout, sizeof(*pLayout));
    if (ppField)
        *ppField = NULL;

    DWORD dwOut = (WORD)pDev->nOutPaperSize;
    BOOL bExplicitOut = dwOut != PAPERID_OUT_SAME && dwOut != PAPERID_OUT_SAME2 && dwOut != PAPERID_OUT_DOUBLE;
    DWORD id = GetDMOutPaperId(pCaps, pDev);

    if (!IsFormPaperId(id) && !IsCustomPaperId(id) && id != PAPERID_USER) {
        const PAPERSIZEROW* pRec = FindModelPaper(pCaps, id);
        if (!pRec || !pRec->dwDevFlag)
            return FALSE;
        if (ppszKeyword)
            *ppszKeyword = pRec->szDevName;
        if (pdwId)
            *pdwId = HalfSizeId(pRec);
        if (pLayout) {
            pLayout->dwPageWidth = pRec->dwDevValues[1];
            pLayout->dwPageLength = pRec->dwDevValues[2];
            CopyMemory(pLayout->dwMargin, pRec->dwMargin, sizeof(pLayout->dwMargin));
            CopyLayoutValues(pRec, pLayout->dwLayout);
        }
        if (ppField)
            *ppField = pRec->szDevText;
        return TRUE;
    }

    OEMSIZE16 sheet;
    if (id == PAPERID_USER)
        sheet = bExplicitOut ? pDev->sizOutUserDefPaperMM : pDev->sizInUserDefPaperMM;
    else
        sheet = bExplicitOut ? pDev->sizOutPaper : pDev->sizPaper;
    const PAPERSIZEROW* pUser = FindModelPaper(pCaps, PAPERID_USER);
    if (!pUser)
        return FALSE;
    if (ppszKeyword)
        *ppszKeyword = pUser->hdr.szKeyword;
    if (pdwId)
        *pdwId = PAPERID_USER;
    if (pLayout) {
        pLayout->dwPageWidth = (DWORD)(LONG)(sheet.cy / 2);
        pLayout->dwPageLength = (DWORD)(LONG)sheet.cx;
        CopyMemory(pLayout->dwMargin, pUser->dwMargin, sizeof(pLayout->dwMargin));
        CopyLayoutValues(pUser, pLayout->dwLayout);
    }
    if (ppField)
        *ppField = pUser->szExtra;
    return TRUE;
}

/***********************************************************************
 *  ReadCustomPaperData / WriteCustomPaperData
 *
 * The value is taken only when it is exactly one whole block; anything
 * else reads as no custom papers.
 */
BOOL ReadCustomPaperData(HANDLE hPrinter, CUSTOMPAPERDATA* pData)
{
    if (!pData)
        return FALSE;
    ZeroMemory(pData, sizeof(*pData));
    DWORD dwType = 0, cbNeeded = 0;
    DWORD dwErr = GetPrinterDataW(hPrinter, (LPWSTR)L"CustomPaperData", &dwType, (BYTE*)pData, sizeof(*pData),
                                  &cbNeeded);
    if (dwErr != ERROR_SUCCESS || cbNeeded != sizeof(*pData)) {
        ZeroMemory(pData, sizeof(*pData));
        return FALSE;
    }
    return TRUE;
}

BOOL WriteCustomPaperData(HANDLE hPrinter, const CUSTOMPAPERDATA* pData)
{
    if (!pData)
        return FALSE;
    return SetPrinterDataW(hPrinter, (LPWSTR)L"CustomPaperData", REG_BINARY, (BYTE*)pData, sizeof(*pData)) ==
           ERROR_SUCCESS;
}

DWORD CountModelPapers(const CAPSBLOCK* pCaps)
{
    DWORD n = 0;
    for (const PAPERSIZEROW* p = pCaps ? pCaps->PaperSizeList : NULL; p && p->hdr.szKeyword[0] && p->hdr.dwValue; p++)
        n++;
    return n;
}

int GetCustomPaperCount(const CUSTOMPAPERDATA* pData)
{
    if (!pData || pData->PaperCount < 0)
        return 0;
    return pData->PaperCount > CUSTOMPAPER_ROWS ? CUSTOMPAPER_ROWS : pData->PaperCount;
}
