// The fixed checks beside the constraint rules: booklet and poster on the
// plug-in sheets, staple and punch positions against the binding edge, and
// spooling under user authentication.
#include "checker/cstcheck.h"

// The booklet row of DoubleSides and the poster rows of Nup_op, looked up
// once per process; a bit each records that the lookup was made.
static OPTROWHDR* s_pMarkedRows[4];
static DWORD s_dwMarkedLooked;

static void LookUpMarkedRows(void)
{
    static const struct { const WCHAR* pszFeature; const char* pszOption; } kRows[4] = {
        {L"DoubleSides", "Booklet"}, {L"Nup_op", "2x2"}, {L"Nup_op", "3x3"}, {L"Nup_op", "4x4"},
    };
    for (int i = 0; i < 4; i++) {
        if (s_dwMarkedLooked & (1u << i))
            continue;
        s_pMarkedRows[i] = FindItemOptionRow(kRows[i].pszFeature, kRows[i].pszOption);
        s_dwMarkedLooked |= 1u << i;
    }
}

// The rows belong to the item table: a new table looks them up again.
void ForgetMarkedOptionRows(void)
{
    ZeroMemory(s_pMarkedRows, sizeof(s_pMarkedRows));
    s_dwMarkedLooked = 0;
}

static void SetMark(int nRow, DWORD dwFlag)
{
    if (s_pMarkedRows[nRow])
        s_pMarkedRows[nRow]->dwMarkFlag = dwFlag;
}

static BOOL IsPoster(const OEMDEV* pDev)
{
    return pDev->bNup && pDev->nNup >= 7 && pDev->nNup <= 9;
}

// The heading as a line of its own when the text is still empty.
static void HeadingIfEmpty(WCHAR* pszText, int cch, const MSGSTRREC* pBlock)
{
    if (pszText && !pszText[0] && pBlock) {
        WCHAR sz[MSG_RECLEN + 1];
        CopyMemory(sz, pBlock[1].szText, MSG_RECLEN * sizeof(WCHAR));
        sz[MSG_RECLEN] = 0;
        AppendTextLine(pszText, cch, sz);
    }
}

static void AppendRecord(WCHAR* pszText, int cch, const MSGSTRREC* pBlock, DWORD dwNumber)
{
    if (!pszText || !pBlock || dwNumber >= (DWORD)MSG_RECORDS)
        return;
    WCHAR sz[MSG_RECLEN + 1];
    CopyMemory(sz, pBlock[dwNumber].szText, MSG_RECLEN * sizeof(WCHAR));
    sz[MSG_RECLEN] = 0;
    AppendTextLine(pszText, cch, sz);
}

// The row of a staple or punch list with that mode; NULL at the end row.
static const OPTROW288* FindEdgeRow(const OPTROW288* pList, BYTE nMode)
{
    for (int i = 0; pList && pList[i].hdr.szKeyword[0] && i < 256; i++)
        if (pList[i].hdr.dwValue == nMode)
            return &pList[i];
    return NULL;
}

static const STAPLEPOSGROUP* EdgeGroup(const OPTROW288* pRow, BYTE nEdge)
{
    if (!pRow || nEdge < 15 || nEdge > 17)
        return NULL;
    return &pRow->Pos[nEdge - 15];
}

DWORD GetStapleEdgeNote(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge)
{
    const STAPLEPOSGROUP* g = EdgeGroup(FindEdgeRow(pCaps ? pCaps->StapleList : NULL, nMode), nEdge);
    return g ? g->dwValue2 : 0;
}

DWORD GetPunchEdgeNote(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge)
{
    const STAPLEPOSGROUP* g = EdgeGroup(FindEdgeRow(pCaps ? pCaps->HolePunchList : NULL, nMode), nEdge);
    return g ? g->dwValue2 : 0;
}

static DWORD EdgeReplace(const OPTROW288* pList, BYTE nMode, BYTE nEdge, DWORD* pReplacement)
{
    *pReplacement = 0;
    const STAPLEPOSGROUP* g = EdgeGroup(FindEdgeRow(pList, nMode), nEdge);
    if (!g || !g->dwReplace)
        return 0;
    *pReplacement = g->dwReplacement;
    return g->dwValue4;
}

DWORD GetStapleEdgeReplace(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge, DWORD* pReplacement)
{
    return EdgeReplace(pCaps ? pCaps->StapleList : NULL, nMode, nEdge, pReplacement);
}

DWORD GetPunchEdgeReplace(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge, DWORD* pReplacement)
{
    return EdgeReplace(pCaps ? pCaps->HolePunchList : NULL, nMode, nEdge, pReplacement);
}

/***********************************************************************
 *  AddStaplePunchEdgeNote
 */
BOOL AddStaplePunchEdgeNote(HWND hDlg, OEMDEV* pDev, DWORD dwCtlId, const MSGSTRREC* pBlock, WCHAR* pszText,
                            int cch)
{
    (void)hDlg;
    if (!pDev)
        return FALSE;
    BYTE nEdge = GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev);
    DWORD dwNote;
    if (dwCtlId == 1047)
        dwNote = GetStapleEdgeNote(g_CapsBlock, pDev->nStapleMode, nEdge);
    else if (dwCtlId == 1050)
        dwNote = GetPunchEdgeNote(g_CapsBlock, pDev->nPunchNum, nEdge);
    else
        return FALSE;
    if (!dwNote || dwNote >= (DWORD)MSG_RECORDS)
        return FALSE;
    HeadingIfEmpty(pszText, cch, pBlock);
    AppendRecord(pszText, cch, pBlock, dwNote);
    return TRUE;
}

/***********************************************************************
 *  CheckBookletPoster
 *
 * Staple and punch notes against the binding edge, and on the plug-in
 * sheets the notes and marks of booklet and poster printing.
 */
BOOL CheckBookletPoster(HWND hDlg, DWORD dwCtlId, WCHAR* pszText, int cch, BOOL bCollect)
{
    HGLOBAL h = GetCstMessageStrBlock();
    const MSGSTRREC* pBlock = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BOOL bBookletSwitch = g_CapsBlock && g_CapsBlock->BookletPrint;
    BOOL bNoted = FALSE;
    if ((dwCtlId == 1047 || dwCtlId == 1050) && !(g_CapsBlock && g_CapsBlock->BindingEdge)) {
        if (bCollect)
            bNoted = AddStaplePunchEdgeNote(hDlg, pDev, dwCtlId, pBlock, pszText, cch);
    } else if (dwCtlId != 1610) {
        LookUpMarkedRows();
        if (!IsFullUISheet(pCtx) && pDev) {
            BOOL bBooklet = dwCtlId == 1286 && pDev->nDuplex == 3;
            if (g_CstRawOnly) {
                if (bCollect && dwCtlId == 1025 && IsPoster(pDev)) {
                    AppendRecord(pszText, cch, pBlock, 31);
                    bNoted = TRUE;
                }
                if (bCollect && bBooklet && g_CapsBlock && g_CapsBlock->BookletPrint == 1) {
                    HeadingIfEmpty(pszText, cch, pBlock);
                    AppendRecord(pszText, cch, pBlock, 71);
                    bNoted = TRUE;
                }
                for (int i = 0; i < 4; i++)
                    SetMark(i, 1);
            } else if (CheckCtxOptItem419(pCtx)) {
                if (!pDev->bScaleAuto) {
                    if (bCollect && bBooklet && bBookletSwitch) {
                        HeadingIfEmpty(pszText, cch, pBlock);
                        AppendRecord(pszText, cch, pBlock, 72);
                        bNoted = TRUE;
                    }
                    SetMark(0, 1);
                }
                for (int i = 1; i < 4; i++)
                    SetMark(i, 0);
            } else {
                if (bCollect && dwCtlId == 1025 && IsPoster(pDev)) {
                    AppendRecord(pszText, cch, pBlock, 30);
                    bNoted = TRUE;
                }
                if (bCollect && bBooklet && g_CapsBlock && g_CapsBlock->BookletPrint == 1) {
                    HeadingIfEmpty(pszText, cch, pBlock);
                    AppendRecord(pszText, cch, pBlock, 70);
                    bNoted = TRUE;
                }
                for (int i = 0; i < 4; i++)
                    SetMark(i, 1);
            }
        }
    }
    if (pBlock)
        GlobalUnlock(h);
    return bNoted;
}

/***********************************************************************
 *  IsBindingTriggerCtrl
 */
BOOL IsBindingTriggerCtrl(HWND hDlg, DWORD dwCtlId)
{
    (void)hDlg;
    if (g_CapsBlock && g_CapsBlock->BindingEdge)
        return FALSE;
    static constexpr DWORD kCtls[] = {1046, 1000, 1020, 1023, 1025, 1040, 1779};
    for (DWORD c : kCtls)
        if (c == dwCtlId)
            return TRUE;
    return FALSE;
}

static BOOL DevOptFlagsOfAuthSet(HWND hDlg)
{
    return IsDlgButtonChecked(hDlg, 2189) == BST_CHECKED || IsDlgButtonChecked(hDlg, 2190) == BST_CHECKED;
}

static BOOL IsAuthOnDevice(HWND hDlg, const DEVOPTION* pDevOpt)
{
    return IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_Engin") ||
           IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_GeneralSV") ||
           IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_InterSV") ||
           IsDevOptionSelected(pDevOpt, "DevAccountTrack", "DevAccountTrack_Ena") || DevOptFlagsOfAuthSet(hDlg);
}

/***********************************************************************
 *  CheckBindingFinishing
 *
 * Staple and punch positions that a new binding edge replaces, and the
 * spooling that user authentication excludes: notes for the question and
 * a pending list of the values to set after it.
 */
BOOL CheckBindingFinishing(HWND hDlg, DWORD dwCtlId, CSTPENDING** ppList, WCHAR* pszText, int cch, BOOL bMsg,
                           BOOL* pPending)
{
    (void)bMsg;
    *pPending = FALSE;
    HGLOBAL h = GetChgMessageStrBlock();
    const MSGSTRREC* pBlock = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    BOOL bNoted = FALSE;
    DWORD dwNewStaple = 0, dwNewPunch = 0;
    int nStaple = GetSpecialItem(UIIDX_STAPLE_OP);
    int nPunch = GetSpecialItem(UIIDX_HOLEPUNCH_OP);
    if (nStaple < 0)
        nStaple = FindUIItemByCtl(g_UIItemTable, 1047);
    if (nPunch < 0)
        nPunch = FindUIItemByCtl(g_UIItemTable, 1050);

    if (pDev && (dwCtlId == 1046 || pDev->nBinding == 14)) {
        BYTE nEdge = GetBindingEdge(g_CapsBlock, pDev->nOrientation, pDev);
        if (nStaple >= 0 && g_UIItemTable[nStaple].dwCurOption == (DWORD)-1) {
            DWORD dwNote = GetStapleEdgeReplace(g_CapsBlock, pDev->nStapleMode, nEdge, &dwNewStaple);
            if (!dwNote)
                dwNewStaple = 0;
            else if (pDev->bStaple && dwNote < (DWORD)MSG_RECORDS) {
                HeadingIfEmpty(pszText, cch, pBlock);
                AppendRecord(pszText, cch, pBlock, dwNote);
                bNoted = TRUE;
            }
        }
        if (nPunch >= 0 && g_UIItemTable[nPunch].dwCurOption == (DWORD)-1) {
            DWORD dwNote = GetPunchEdgeReplace(g_CapsBlock, pDev->nPunchNum, nEdge, &dwNewPunch);
            if (!dwNote)
                dwNewPunch = 0;
            else if (pDev->bPunch && dwNote < (DWORD)MSG_RECORDS) {
                HeadingIfEmpty(pszText, cch, pBlock);
                AppendRecord(pszText, cch, pBlock, dwNote);
                bNoted = TRUE;
            }
        }
    }
    int nSpool = FindUIItemByCtl(g_UIItemTable, 2266);
    BOOL bSpoolNote = FALSE;
    if (nSpool >= 0 && g_UIItemTable[nSpool].dwCurOption == (DWORD)-1 && pDevOpt && pDevOpt->EMFSpool &&
        DevOptFlagsOfAuthSet(hDlg)) {
        if (!pszText[0])
            AppendHeadingLine(pszText, cch, pBlock);
        AppendRecord(pszText, cch, pBlock, 149);
        bNoted = bSpoolNote = TRUE;
    }
    if (dwNewStaple || dwNewPunch || bSpoolNote) {
        CSTPENDING* pList = (CSTPENDING*)LocalAlloc(LPTR, 4 * sizeof(CSTPENDING));
        if (pList) {
            int n = 0;
            if (dwNewStaple || dwNewPunch)
                *pPending = TRUE;
            if (dwNewStaple && nStaple >= 0)
                pList[n++] = {1047, g_UIItemTable[nStaple].pField, g_UIItemTable[nStaple].dwFieldType, dwNewStaple,
                              (DWORD)nStaple};
            if (dwNewPunch && nPunch >= 0)
                pList[n++] = {1050, g_UIItemTable[nPunch].pField, g_UIItemTable[nPunch].dwFieldType, dwNewPunch,
                              (DWORD)nPunch};
            if (IsFullUISheet(pCtx) && g_CapsBlock && g_CapsBlock->EMFSpool && IsAuthOnDevice(hDlg, pDevOpt) &&
                nSpool >= 0 && g_UIItemTable[nSpool].pField) {
                *pPending = TRUE;
                pList[n++] = {2266, g_UIItemTable[nSpool].pField, g_UIItemTable[nSpool].dwFieldType, 0, (DWORD)nSpool};
            }
            if (*ppList)
                LocalFree(*ppList);
            *ppList = pList;
        }
    }
    if (pBlock)
        GlobalUnlock(h);
    return bNoted;
}
