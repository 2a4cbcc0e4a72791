// Constraint tables from WUDX4QEC.QNV: the header, the records and their
// condition items, tokens and actions, every count held to what the file has.
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

CSTHEADER g_CstHeader;
CSTREC* g_CstRecords;
CSTCOND* g_CstConds;
DWORD* g_CstTokens;
CSTACTION* g_CstActions;

/***********************************************************************
 *  OpenCstFile
 *
 * The constraint file beside this library, or NULL.
 */
QNVCTX* OpenCstFile(HINSTANCE hModule)
{
    (void)hModule;
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QEC.QNV", szPath, MAX_PATH))
        return NULL;
    return QNV_Open(szPath);
}

// How many records of dwSize bytes the file really holds from dwOffset on,
// at most dwCount.
static DWORD BoundCount(QNVCTX* ctx, DWORD dwCount, DWORD dwOffset, DWORD dwSize)
{
    DWORD dwFileSize = QNV_MaxRecords(ctx, 1);
    if (dwOffset >= dwFileSize)
        return 0;
    DWORD dwFit = (dwFileSize - dwOffset) / dwSize;
    return dwCount < dwFit ? dwCount : dwFit;
}

// A zeroed array of dwCount records (at least one, so the tables are never
// NULL) filled with what the file holds at dwOffset.
static void* ReadCstArray(QNVCTX* ctx, DWORD dwCount, DWORD dwOffset, DWORD dwSize)
{
    void* p = GlobalAlloc(GPTR, (dwCount ? dwCount : 1) * dwSize);
    if (p && dwCount)
        QNV_ReadAt(ctx, p, dwCount * dwSize, dwOffset);
    return p;
}

static void FreeCstArray(void** pp)
{
    if (*pp)
        GlobalFree(*pp);
    *pp = NULL;
}

static void TerminateKey(WCHAR* psz)
{
    psz[CST_KEYLEN - 1] = 0;
}

/***********************************************************************
 *  AllocEmptyCstTables
 *
 * Zeroes the header and leaves one zeroed record, condition item, token and
 * action, the record pointing at them: no rule applies.
 */
void AllocEmptyCstTables(CSTHEADER* pHeader)
{
    FreeCstTables();
    if (pHeader)
        ZeroMemory(pHeader, sizeof(*pHeader));
    g_CstRecords = (CSTREC*)GlobalAlloc(GPTR, sizeof(CSTREC));
    g_CstConds = (CSTCOND*)GlobalAlloc(GPTR, sizeof(CSTCOND));
    g_CstTokens = (DWORD*)GlobalAlloc(GPTR, sizeof(DWORD));
    g_CstActions = (CSTACTION*)GlobalAlloc(GPTR, sizeof(CSTACTION));
    if (g_CstRecords) {
        g_CstRecords->pConds = g_CstConds;
        g_CstRecords->pTokens = g_CstTokens;
        g_CstRecords->pActions = g_CstActions;
    }
}

/***********************************************************************
 *  LoadCstTables
 *
 * Reads the header and builds the tables from an open constraint file. Each array holds only what the
 * file has at its offset; records follow each other through the arrays, and
 * the first record whose runs would reach past them ends the table, so every
 * kept record points only at data read from the file.
 */
void LoadCstTables(QNVCTX* ctx, CSTHEADER* pHeader)
{
    if (!pHeader)
        return;
    CSTHEADER hdr = {};
    if (!ctx || QNV_ReadAt(ctx, &hdr, sizeof(hdr), 0) != (int)sizeof(hdr)) {
        AllocEmptyCstTables(pHeader);
        return;
    }
    FreeCstTables();
    hdr.dwRecCount = BoundCount(ctx, hdr.dwRecCount, hdr.dwRecOffset, CSTREC_SIZE);
    hdr.dwCondCount = BoundCount(ctx, hdr.dwCondCount, hdr.dwCondOffset, CSTCOND_SIZE);
    hdr.dwTokenCount = BoundCount(ctx, hdr.dwTokenCount, hdr.dwTokenOffset, CSTTOKEN_SIZE);
    hdr.dwActionCount = BoundCount(ctx, hdr.dwActionCount, hdr.dwActionOffset, CSTACTION_SIZE);

    CSTREC* pScratch = (CSTREC*)ReadCstArray(ctx, hdr.dwRecCount, hdr.dwRecOffset, CSTREC_SIZE);
    g_CstConds = (CSTCOND*)ReadCstArray(ctx, hdr.dwCondCount, hdr.dwCondOffset, CSTCOND_SIZE);
    g_CstTokens = (DWORD*)ReadCstArray(ctx, hdr.dwTokenCount, hdr.dwTokenOffset, CSTTOKEN_SIZE);
    g_CstActions = (CSTACTION*)ReadCstArray(ctx, hdr.dwActionCount, hdr.dwActionOffset, CSTACTION_SIZE);
    g_CstRecords = (CSTREC*)GlobalAlloc(GPTR, (hdr.dwRecCount ? hdr.dwRecCount : 1) * sizeof(CSTREC));
    if (!pScratch || !g_CstConds || !g_CstTokens || !g_CstActions || !g_CstRecords) {
        if (pScratch)
            GlobalFree(pScratch);
        AllocEmptyCstTables(pHeader);
        return;
    }

    for (DWORD i = 0; i < hdr.dwCondCount; i++) {
        TerminateKey(g_CstConds[i].szFeature);
        TerminateKey(g_CstConds[i].szOption);
    }
    DWORD dwConds = 0, dwTokens = 0, dwActions = 0, dwKept = 0;
    for (; dwKept < hdr.dwRecCount; dwKept++) {
        const CSTREC* pSrc = &pScratch[dwKept];
        if (pSrc->byCondCount > hdr.dwCondCount - dwConds ||
            pSrc->dwTokenCount > hdr.dwTokenCount - dwTokens ||
            pSrc->byActionCount > hdr.dwActionCount - dwActions)
            break;
        CSTREC* pRec = &g_CstRecords[dwKept];
        pRec->dwGroup = pSrc->dwGroup;
        pRec->byCondCount = pSrc->byCondCount;
        pRec->dwTokenCount = pSrc->dwTokenCount;
        CopyMemory(pRec->szTargetFeature, pSrc->szTargetFeature,
                   offsetof(CSTREC, byActionCount) - offsetof(CSTREC, szTargetFeature));
        pRec->byActionCount = pSrc->byActionCount;
        TerminateKey(pRec->szTargetFeature);
        TerminateKey(pRec->szTargetOption);
        TerminateKey(pRec->szSecondFeature);
        TerminateKey(pRec->szConstrainedOption);
        pRec->pConds = g_CstConds + dwConds;
        pRec->pTokens = g_CstTokens + dwTokens;
        pRec->pActions = g_CstActions + dwActions;
        dwConds += pSrc->byCondCount;
        dwTokens += pSrc->dwTokenCount;
        dwActions += pSrc->byActionCount;
    }
    GlobalFree(pScratch);
    if (dwKept == 0) {
        g_CstRecords->pConds = g_CstConds;
        g_CstRecords->pTokens = g_CstTokens;
        g_CstRecords->pActions = g_CstActions;
    }
    hdr.dwRecCount = dwKept;
    *pHeader = hdr;
}

/***********************************************************************
 *  LoadCstFile
 *
 * The tables of the constraint file beside this library; empty tables when
 * there is none.
 */
void LoadCstFile(HINSTANCE hDllInst, CSTHEADER* pHeader)
{
    if (!pHeader)
        return;
    QNVCTX* ctx = OpenCstFile(hDllInst);
    LoadCstTables(ctx, pHeader);
    if (ctx)
        QNV_Close(ctx);
}

CSTREC* GetCstRecords(void)
{
    return g_CstRecords;
}

/***********************************************************************
 *  FreeCstTables
 *
 * Frees the four arrays; the header's counts go with them.
 */
void FreeCstTables(void)
{
    SettleCstCtlMap(g_CstRecords);
    ZeroMemory(&g_CstHeader, sizeof(g_CstHeader));
    FreeCstArray((void**)&g_CstRecords);
    FreeCstArray((void**)&g_CstConds);
    FreeCstArray((void**)&g_CstTokens);
    FreeCstArray((void**)&g_CstActions);
}

// The constraint file's version text, when its header carries one.
void SetCstVersion(const CSTHEADER* pHeader)
{
    if (!pHeader)
        return;
    char szKey[sizeof(pHeader->szVerKey) + 1];
    char szText[sizeof(pHeader->szVerText) + 1];
    CopyMemory(szKey, pHeader->szVerKey, sizeof(pHeader->szVerKey));
    szKey[sizeof(pHeader->szVerKey)] = 0;
    CopyMemory(szText, pHeader->szVerText, sizeof(pHeader->szVerText));
    szText[sizeof(pHeader->szVerText)] = 0;
    if (!QNV_KeyEqual(szKey, "Ver_Cst"))
        return;
    WCHAR szWide[sizeof(szText)];
    int n = MultiByteToWideChar(CP_ACP, 0, szText, -1, szWide, ARRAYSIZE(szWide));
    if (n <= 0 || n > VERSION_LEN)
        return;
    lstrcpynW(g_CstVersion, szWide, VERSION_LEN);
}
