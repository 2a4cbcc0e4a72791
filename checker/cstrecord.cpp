// Evaluation of one constraint record against the bound UI items: the
// changed item, the conditions with their option values (cached for the
// run), the second pass over registered custom papers and forms, and the
// small lookups the stages share.
#include "checker/cstcheck.h"
#include "core/model/devoptionlist.h"
#include "core/model/paperids.h"

CSTRUN* g_pCstRun;

BOOL MsgNumUsed(const MSGNUMSET* pSet, DWORD dwNumber)
{
    return dwNumber < (DWORD)MSG_RECORDS && (pSet->dwBits[dwNumber / 32] >> (dwNumber % 32)) & 1;
}

void MarkMsgNumUsed(MSGNUMSET* pSet, DWORD dwNumber)
{
    if (dwNumber < (DWORD)MSG_RECORDS)
        pSet->dwBits[dwNumber / 32] |= 1u << (dwNumber % 32);
}

const CSTREC* GetCstRecord(DWORD dwRecord)
{
    return g_CstRecords && dwRecord < g_CstHeader.dwRecCount ? &g_CstRecords[dwRecord] : NULL;
}

DWORD GetCstRecordCount(void)
{
    return g_CstRecords ? g_CstHeader.dwRecCount : 0;
}

static BOOL IsKeyW(const WCHAR* a, const WCHAR* b)
{
    return CstKeyEqual(a, b, -1);
}

// Letters, digits and the underscore: the characters of nearly every
// keyword. The locale's comparison tells them apart by case alone.
static BOOL IsPlainKeyChar(WCHAR c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

static WCHAR FoldPlain(WCHAR c)
{
    return c >= L'A' && c <= L'Z' ? (WCHAR)(c + (L'a' - L'A')) : c;
}

// The length of a keyword of plain characters within cchMax (-1: no
// limit), -1 when it holds any other character.
static int PlainKeyLength(const WCHAR* psz, int cchMax)
{
    int n = 0;
    for (; (cchMax < 0 || n < cchMax) && psz[n]; n++)
        if (!IsPlainKeyChar(psz[n]))
            return -1;
    return n;
}

/***********************************************************************
 *  CstKeyEqual
 *
 * Whether two keywords are equal ignoring case, over at most cchMax
 * characters each (-1: to their ends), as the invariant locale compares
 * them. Keywords of plain characters are compared here: the run compares
 * thousands of them and the locale's answer for those is the same.
 */
BOOL CstKeyEqual(const WCHAR* a, const WCHAR* b, int cchMax)
{
    int na = PlainKeyLength(a, cchMax), nb = na >= 0 ? PlainKeyLength(b, cchMax) : -1;
    if (na >= 0 && nb >= 0) {
        if (na != nb)
            return FALSE;
        for (int i = 0; i < na; i++)
            if (FoldPlain(a[i]) != FoldPlain(b[i]))
                return FALSE;
        return TRUE;
    }
    if (cchMax < 0)
        return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
    WCHAR x[UIITEM_KEYLEN + 1], y[UIITEM_KEYLEN + 1];
    int cch = cchMax < UIITEM_KEYLEN ? cchMax : UIITEM_KEYLEN;
    lstrcpynW(x, a, cch + 1);
    lstrcpynW(y, b, cch + 1);
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, x, -1, y, -1) == CSTR_EQUAL;
}

/***********************************************************************
 *  CstRowKeyEqual
 *
 * Whether an option row's keyword (at most 32 bytes of the ANSI code page)
 * equals a wide keyword, ignoring case.
 */
BOOL CstRowKeyEqual(const char* pszRowKey, const WCHAR* pszKey)
{
    WCHAR szWide[UIITEM_KEYLEN + 1];
    int n = 0;
    // Plain bytes are the same characters in every ANSI code page.
    for (; n < UIITEM_KEYLEN && pszRowKey[n]; n++) {
        char c = pszRowKey[n];
        if (!IsPlainKeyChar((WCHAR)(BYTE)c))
            break;
        szWide[n] = (WCHAR)(BYTE)c;
    }
    if (n < UIITEM_KEYLEN && !pszRowKey[n]) {
        szWide[n] = 0;
        return CstKeyEqual(szWide, pszKey, -1);
    }
    char szA[UIITEM_KEYLEN + 1];
    WCHAR szKey[UIITEM_KEYLEN + 1] = L"";
    lstrcpynA(szA, pszRowKey, sizeof(szA));
    MultiByteToWideChar(CP_ACP, 0, szA, -1, szKey, UIITEM_KEYLEN);
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, szKey, -1, pszKey, -1) == CSTR_EQUAL;
}

// Equal over the first 32 characters, ignoring case.
static BOOL FeatureEqual(const WCHAR* a, const WCHAR* b)
{
    return CstKeyEqual(a, b, UIITEM_KEYLEN);
}

/***********************************************************************
 *  GetSpecialItem
 *
 * The item a special index slot remembers; the slot's 0 stands for none
 * unless item 0 really is that feature.
 */
int GetSpecialItem(int nSlot)
{
    static constexpr const WCHAR* kKeys[UIIDX_BINDINGEDGE] = {
        L"PaperSize", L"OutPaperSize", L"Resolution", L"Staple_op", L"HolePunch_op",
        L"UserPaper_Width", L"UserPaper_Length", L"OutUserPaper_Width", L"OutUserPaper_Length",
        L"ColAdj_Smoothing", L"HeaderFooter",
    };
    if (!g_UIItemTable || nSlot < 0 || nSlot >= UIIDX_BINDINGEDGE)
        return -1;
    DWORD n = g_ModelIndexGlobals[nSlot];
    for (DWORD i = 0; i <= n; i++)
        if (!g_UIItemTable[i].szFeature[0])
            return -1;
    return FeatureEqual(g_UIItemTable[n].szFeature, kKeys[nSlot]) ? (int)n : -1;
}

static BOOL CALLBACK CollectCtl(HWND hWnd, LPARAM lParam)
{
    CSTRUN* r = (CSTRUN*)lParam;
    if (GetParent(hWnd) != r->hDlg)
        return TRUE;
    if (r->nCtls % 64 == 0) {
        void* p = r->pCtls ? LocalReAlloc(r->pCtls, (r->nCtls + 64) * sizeof(*r->pCtls), LMEM_MOVEABLE)
                           : LocalAlloc(LMEM_FIXED, 64 * sizeof(*r->pCtls));
        if (!p)
            return FALSE;
        r->pCtls = (decltype(r->pCtls))p;
    }
    r->pCtls[r->nCtls].dwId = (DWORD)GetDlgCtrlID(hWnd);
    r->pCtls[r->nCtls].hWnd = hWnd;
    r->nCtls++;
    // Children come in their order, each before its own children.
    if (!r->hFirstCtl)
        r->hFirstCtl = hWnd;
    r->hLastCtl = hWnd;
    return TRUE;
}

// The tables of the dialogs the last runs were made for. Listing a
// dialog's controls asks the window manager once per control, more than
// the rest of a run's lookups together, and the controls of a dialog
// seldom change between runs.
constexpr DWORD CTLTABLE_SLOTS = 4;
constexpr DWORD CTLTABLE_MAX = 512;
struct CTLTABLE {
    HWND hDlg;
    HWND hFirst;
    HWND hLast;
    DWORD nCtls;
    CSTRUN::CTLENTRY Ctls[CTLTABLE_MAX];
};
static CTLTABLE s_CtlTables[CTLTABLE_SLOTS];
static DWORD s_dwNextCtlTable;

// Whether a kept table still holds the dialog's controls: each window
// still a child of the dialog with its id, and the dialog's first and last
// children those it was taken with (a new control is added after the
// last, one moved to the front becomes the first).
static BOOL IsCtlTableCurrent(const CTLTABLE* t, HWND hDlg)
{
    if (t->hDlg != hDlg || !t->nCtls)
        return FALSE;
    for (DWORD i = 0; i < t->nCtls; i++)
        if (GetParent(t->Ctls[i].hWnd) != hDlg || (DWORD)GetDlgCtrlID(t->Ctls[i].hWnd) != t->Ctls[i].dwId)
            return FALSE;
    return GetWindow(hDlg, GW_CHILD) == t->hFirst && !GetWindow(t->hLast, GW_HWNDNEXT);
}

/***********************************************************************
 *  TakeRunDlgItems
 *
 * The dialog's own controls, sorted by id; the first of an id wins, as
 * with GetDlgItem. The table of an earlier run is taken again while it
 * is current.
 */
void TakeRunDlgItems(CSTRUN* r)
{
    r->nCtls = 0;
    r->hFirstCtl = r->hLastCtl = NULL;
    for (CTLTABLE& t : s_CtlTables) {
        if (!IsCtlTableCurrent(&t, r->hDlg))
            continue;
        r->pCtls = (decltype(r->pCtls))LocalAlloc(LMEM_FIXED, t.nCtls * sizeof(*r->pCtls));
        if (!r->pCtls)
            break;
        CopyMemory(r->pCtls, t.Ctls, t.nCtls * sizeof(*r->pCtls));
        r->nCtls = t.nCtls;
        return;
    }
    for (CTLTABLE& t : s_CtlTables)
        if (t.hDlg == r->hDlg)
            t.hDlg = NULL;
    EnumChildWindows(r->hDlg, CollectCtl, (LPARAM)r);
    if (!r->pCtls)
        return;
    // Insertion sort keeps the first of equal ids first.
    for (DWORD i = 1; i < r->nCtls; i++) {
        auto e = r->pCtls[i];
        DWORD k = i;
        for (; k > 0 && r->pCtls[k - 1].dwId > e.dwId; k--)
            r->pCtls[k] = r->pCtls[k - 1];
        r->pCtls[k] = e;
    }
    if (!r->nCtls || r->nCtls > CTLTABLE_MAX)
        return;
    CTLTABLE& t = s_CtlTables[s_dwNextCtlTable++ % CTLTABLE_SLOTS];
    t.hDlg = r->hDlg;
    t.hFirst = r->hFirstCtl;
    t.hLast = r->hLastCtl;
    t.nCtls = r->nCtls;
    CopyMemory(t.Ctls, r->pCtls, r->nCtls * sizeof(*r->pCtls));
}

HWND GetRunDlgItem(HWND hDlg, DWORD dwId)
{
    CSTRUN* r = g_pCstRun;
    if (!r || r->hDlg != hDlg || !r->pCtls)
        return GetDlgItem(hDlg, (int)dwId);
    DWORD lo = 0, hi = r->nCtls;
    while (lo < hi) {
        DWORD mid = (lo + hi) / 2;
        if (r->pCtls[mid].dwId < dwId)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < r->nCtls && r->pCtls[lo].dwId == dwId ? r->pCtls[lo].hWnd : NULL;
}

BOOL IsRunDlgItemPresent(HWND hDlg, DWORD dwId)
{
    return GetRunDlgItem(hDlg, dwId) != NULL;
}

static DWORD ItemCount(void)
{
    if (g_pCstRun)
        return g_pCstRun->dwItems;
    DWORD n = 0;
    while (g_UIItemTable && g_UIItemTable[n].szFeature[0])
        n++;
    return n;
}

/***********************************************************************
 *  IsItemCtlPresent
 *
 * Whether the item's control is in the dialog; asked once per run.
 */
BOOL IsItemCtlPresent(HWND hDlg, int nItem)
{
    if (!g_UIItemTable || nItem < 0 || (DWORD)nItem >= ItemCount())
        return FALSE;
    CSTRUN* r = g_pCstRun;
    if (r && r->hDlg == hDlg && r->pCtlPresent) {
        if (!r->pCtlPresent[nItem])
            r->pCtlPresent[nItem] = IsRunDlgItemPresent(hDlg, g_UIItemTable[nItem].dwCtlId) ? 1 : 2;
        return r->pCtlPresent[nItem] == 1;
    }
    return IsDlgItemPresent(hDlg, (int)g_UIItemTable[nItem].dwCtlId);
}

static DWORD HashOption(const WCHAR* psz, int nItem)
{
    DWORD h = 2166136261u ^ (DWORD)nItem;
    for (; *psz; psz++)
        h = (h ^ *psz) * 16777619u;
    return h;
}

static BOOL SameText(const WCHAR* a, const WCHAR* b)
{
    for (; *a == *b; a++, b++)
        if (!*a)
            return TRUE;
    return FALSE;
}

// A bigger table for the memo; without the memory it goes on as it is.
static void GrowOptMemo(CSTRUN* r)
{
    DWORD dwSize = r->dwOptMemoSize * 2;
    CSTRUN::OPTMEMO* p = (CSTRUN::OPTMEMO*)LocalAlloc(LPTR, dwSize * sizeof(CSTRUN::OPTMEMO));
    if (!p)
        return;
    for (DWORD i = 0; i < r->dwOptMemoSize; i++) {
        const CSTRUN::OPTMEMO* e = &r->pOptMemo[i];
        if (!e->pszOption)
            continue;
        DWORD h = HashOption(e->pszOption, e->nItem) & (dwSize - 1);
        while (p[h].pszOption)
            h = (h + 1) & (dwSize - 1);
        p[h] = *e;
    }
    LocalFree(r->pOptMemo);
    r->pOptMemo = p;
    r->dwOptMemoSize = dwSize;
}

/***********************************************************************
 *  LookUpOption
 *
 * The index of an option keyword in an item's list and the value it stands
 * for, once per run for each item and keyword text.
 */
static DWORD LookUpOption(const WCHAR* pszOption, int nItem, DWORD* pValue)
{
    CSTRUN* r = g_pCstRun;
    if (!r || !r->dwOptMemoSize) {
        DWORD dwOption = GetOptionIndex(pszOption, &g_UIItemTable[nItem]);
        *pValue = GetOptionValue(&g_UIItemTable[nItem], dwOption);
        return dwOption;
    }
    if (r->dwOptMemoUsed * 2 >= r->dwOptMemoSize)
        GrowOptMemo(r);
    DWORD dwMask = r->dwOptMemoSize - 1;
    DWORD h = HashOption(pszOption, nItem) & dwMask;
    for (; r->pOptMemo[h].pszOption; h = (h + 1) & dwMask) {
        const CSTRUN::OPTMEMO* e = &r->pOptMemo[h];
        if (e->nItem == nItem && SameText(e->pszOption, pszOption)) {
            *pValue = e->dwValue;
            return e->dwOption;
        }
    }
    CSTRUN::OPTMEMO* e = &r->pOptMemo[h];
    e->dwOption = GetOptionIndex(pszOption, &g_UIItemTable[nItem]);
    e->dwValue = GetOptionValue(&g_UIItemTable[nItem], e->dwOption);
    // A table that could not grow keeps one free slot, so a search ends.
    if (r->dwOptMemoUsed + 1 < r->dwOptMemoSize) {
        e->pszOption = pszOption;
        e->nItem = nItem;
        r->dwOptMemoUsed++;
    }
    *pValue = e->dwValue;
    return e->dwOption;
}

/***********************************************************************
 *  GetCondOption
 *
 * The option index of a record's condition in its item's list.
 */
DWORD GetCondOption(DWORD dwRecord, DWORD dwCond, int nItem)
{
    const CSTREC* pRec = GetCstRecord(dwRecord);
    if (!pRec || dwCond >= pRec->byCondCount || nItem < 0)
        return OPTIDX_NOTFOUND;
    const CSTCOND* pCond = &pRec->pConds[dwCond];
    CSTRUN* r = g_pCstRun;
    size_t nGlobal = (size_t)(pCond - g_CstConds);
    if (r && r->pCondDone && nGlobal < g_CstHeader.dwCondCount) {
        if (!r->pCondDone[nGlobal]) {
            r->pCondOption[nGlobal] = LookUpOption(pCond->szOption, nItem, &r->pCondValue[nGlobal]);
            r->pCondDone[nGlobal] = 1;
        }
        return r->pCondOption[nGlobal];
    }
    return GetOptionIndex(pCond->szOption, &g_UIItemTable[nItem]);
}

static DWORD GetCondValue(DWORD dwRecord, DWORD dwCond, int nItem, DWORD dwOption)
{
    const CSTREC* pRec = GetCstRecord(dwRecord);
    CSTRUN* r = g_pCstRun;
    size_t nGlobal = pRec ? (size_t)(&pRec->pConds[dwCond] - g_CstConds) : (size_t)-1;
    if (r && r->pCondDone && nGlobal < g_CstHeader.dwCondCount && r->pCondDone[nGlobal])
        return r->pCondValue[nGlobal];
    return GetOptionValue(&g_UIItemTable[nItem], dwOption);
}

/***********************************************************************
 *  GetTargetOption
 *
 * The index of the record's constrained option keyword in its target's list.
 */
DWORD GetTargetOption(DWORD dwRecord, int nTarget)
{
    const CSTREC* pRec = GetCstRecord(dwRecord);
    if (!pRec || nTarget < 0)
        return OPTIDX_NOTFOUND;
    CSTRUN* r = g_pCstRun;
    if (r && r->pTargetDone && dwRecord < r->dwRecords) {
        if (!r->pTargetDone[dwRecord]) {
            DWORD dwValue;
            r->pTargetOption[dwRecord] = LookUpOption(pRec->szConstrainedOption, nTarget, &dwValue);
            r->pTargetDone[dwRecord] = 1;
        }
        return r->pTargetOption[dwRecord];
    }
    return GetOptionIndex(pRec->szConstrainedOption, &g_UIItemTable[nTarget]);
}

static BOOL ItemOnDialog(const UIITEM* pItem, DWORD dwDlgId)
{
    for (int i = 0; i < UIITEM_IDS && pItem->dwDlgIds[i]; i++)
        if (pItem->dwDlgIds[i] == dwDlgId)
            return TRUE;
    return FALSE;
}

/***********************************************************************
 *  FindChangedItem
 *
 * The item whose change the run judges: in a single-item run the item of
 * the DeviceOption row, else the item of the control on this dialog.
 */
DWORD FindChangedItem(HWND hDlg, DWORD dwCtlId)
{
    CSTRUN* r = g_pCstRun;
    if (r && r->hDlg == hDlg && r->bChangedKnown && r->dwChangedCtl == dwCtlId)
        return r->dwChangedItem;
    DWORD dwItem = CSTITEM_NONE;
    if (g_UIItemTable && g_CstSingleItem != -1) {
        const DEVOPTIONROW* pRow = NULL;
        for (int i = 0; g_DeviceOptionList && g_DeviceOptionList[i].hdr.szKeyword[0]; i++)
            if ((int)g_DeviceOptionList[i].hdr.dwValue == g_CstSingleItem) {
                pRow = &g_DeviceOptionList[i];
                break;
            }
        if (!pRow && g_DeviceOptionList && g_DeviceOptionList[0].hdr.szKeyword[0])
            pRow = &g_DeviceOptionList[0];
        if (pRow) {
            char szKey[33];
            lstrcpynA(szKey, pRow->hdr.szKeyword, sizeof(szKey));
            WCHAR szWide[UIITEM_KEYLEN + 1] = L"";
            MultiByteToWideChar(CP_ACP, 0, szKey, -1, szWide, UIITEM_KEYLEN);
            for (int i = 0; g_UIItemTable[i].szFeature[0]; i++)
                if (FeatureEqual(g_UIItemTable[i].szFeature, szWide)) {
                    dwItem = (DWORD)i;
                    break;
                }
        }
    } else if (g_UIItemTable) {
        DWORD dwDlgId = r && r->hDlg == hDlg ? r->dwTemplateId : GetDlgTemplateId(hDlg);
        for (int i = 0; g_UIItemTable[i].szFeature[0]; i++)
            if (g_UIItemTable[i].dwCtlId == dwCtlId && dwDlgId && ItemOnDialog(&g_UIItemTable[i], dwDlgId)) {
                dwItem = (DWORD)i;
                break;
            }
    }
    if (r && r->hDlg == hDlg) {
        r->dwChangedCtl = dwCtlId;
        r->dwChangedItem = dwItem;
        r->bChangedKnown = TRUE;
    }
    return dwItem;
}

// Whether a condition names the changed item's feature, asked once per
// condition in a run.
static BOOL IsChangedFeature(const CSTCOND* pCond, DWORD dwChanged)
{
    CSTRUN* r = g_pCstRun;
    size_t n = (size_t)(pCond - g_CstConds);
    if (r && r->pCondChanged && n < g_CstHeader.dwCondCount && r->dwCondChangedItem == dwChanged) {
        if (!r->pCondChanged[n])
            r->pCondChanged[n] = FeatureEqual(pCond->szFeature, g_UIItemTable[dwChanged].szFeature) ? 1 : 2;
        return r->pCondChanged[n] == 1;
    }
    return FeatureEqual(pCond->szFeature, g_UIItemTable[dwChanged].szFeature);
}

static BOOL IsCustomOrFormId(DWORD dwId)
{
    return (dwId >= 512 && dwId <= 522) || (dwId & 0x1000);
}

/***********************************************************************
 *  ItemHasOptionValue
 */
BOOL ItemHasOptionValue(int nItem, DWORD dwValue)
{
    if (!g_UIItemTable || nItem < 0)
        return FALSE;
    const BYTE* pList = (const BYTE*)g_UIItemTable[nItem].pOptionList;
    if (!pList)
        return FALSE;
    DWORD dwStride = ((const OPTROWHDR*)pList)->dwSize;
    if (dwStride < sizeof(OPTROWHDR))
        return FALSE;
    for (DWORD i = 0; i < OPTIDX_DEFAULTPAPER; i++) {
        const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)i * dwStride);
        if (!pRow->szKeyword[0])
            break;
        if (pRow->dwValue == dwValue)
            return TRUE;
    }
    return FALSE;
}

// The sheet list row of a paper id, NULL when the list has none.
static const PAPERLISTREC* FindPaperListRow(int nItem, DWORD dwId)
{
    const BYTE* pList = (const BYTE*)g_UIItemTable[nItem].pOptionList;
    if (!pList || ((const OPTROWHDR*)pList)->dwSize != sizeof(PAPERLISTREC))
        return NULL;
    for (DWORD i = 0; i < OPTIDX_DEFAULTPAPER; i++) {
        const PAPERLISTREC* pRow = (const PAPERLISTREC*)pList + i;
        if (!pRow->hdr.szKeyword[0])
            break;
        if (pRow->hdr.dwValue == dwId)
            return pRow;
    }
    return NULL;
}

/***********************************************************************
 *  EvalUserSizeCond
 *
 * A user-size condition on a registered custom paper or form: the size
 * of the paper's row compared with the condition's number.
 */
BOOL EvalUserSizeCond(const UIITEM* pItems, int nItem, DWORD dwValue, DWORD dwOperator)
{
    if (!pItems || nItem < 0)
        return FALSE;
    const WCHAR* pszFeature = pItems[nItem].szFeature;
    BOOL bWidth;
    int nPaperSlot;
    if (IsKeyW(pszFeature, L"UserPaper_Width") || IsKeyW(pszFeature, L"UserPaper_Length")) {
        nPaperSlot = UIIDX_PAPERSIZE;
        bWidth = IsKeyW(pszFeature, L"UserPaper_Width");
    } else if (IsKeyW(pszFeature, L"OutUserPaper_Width") || IsKeyW(pszFeature, L"OutUserPaper_Length")) {
        nPaperSlot = UIIDX_OUTPAPERSIZE;
        bWidth = IsKeyW(pszFeature, L"OutUserPaper_Width");
    } else {
        return FALSE;
    }
    int nPaper = GetSpecialItem(nPaperSlot);
    if (nPaper < 0 || !pItems[nPaper].pField)
        return FALSE;
    WORD wId;
    CopyMemory(&wId, pItems[nPaper].pField, sizeof(wId));
    if (!IsCustomOrFormId(wId))
        return FALSE;
    const PAPERLISTREC* pRow = FindPaperListRow(nPaper, wId);
    if (!pRow)
        return FALSE;
    LONG nSize = bWidth ? pRow->nWidth : pRow->nLength;
    if (!nSize)
        return FALSE;
    return CompareCstValues(dwOperator, (DWORD)nSize, dwValue);
}

/***********************************************************************
 *  IsPaperIdEquivalent
 */
BOOL IsPaperIdEquivalent(int nItem, DWORD dwA, DWORD dwB)
{
    if (nItem < 0 || (nItem != GetSpecialItem(UIIDX_PAPERSIZE) && nItem != GetSpecialItem(UIIDX_OUTPAPERSIZE)))
        return FALSE;
    auto bOk = [](DWORD id) { return IsCustomOrFormId(id) || id == 256; };
    return bOk(dwA) && bOk(dwB);
}

/***********************************************************************
 *  EvaluateRecord
 *
 * The record's result over its first dwCount conditions (the others count
 * as true). 110 evaluated; 111 only changes count and the changed item is
 * not among the conditions; 65535 an item or option is missing; 65534 an
 * item has no option list.
 */
DWORD EvaluateRecord(HWND hDlg, DWORD dwCtlId, DWORD dwRecord, DWORD dwCount, BOOL bChangedOnly,
                     int* pFirstItem, BOOL* pResult)
{
    const CSTREC* pRec = GetCstRecord(dwRecord);
    if (!pRec || !g_UIItemTable)
        return CSTEVAL_MISSING;
    DWORD nConds = pRec->byCondCount;
    if (dwCount > nConds)
        dwCount = nConds;
    BOOL results[256];
    BOOL bPaperPass = g_CstSingleItem == -1 && g_CstPaperLists && GetCstPaperFlag(dwRecord);
    BOOL bSecond = FALSE;
    BOOL bResult = FALSE;
    for (;;) {
        for (DWORD i = 0; i < nConds; i++)
            results[i] = TRUE;
        if (bChangedOnly) {
            DWORD dwChanged = FindChangedItem(hDlg, dwCtlId);
            if (dwChanged == CSTITEM_NONE)
                return CSTEVAL_MISSING;
            BOOL bFound = FALSE;
            for (DWORD i = 0; i < dwCount && !bFound; i++)
                bFound = IsChangedFeature(&pRec->pConds[i], dwChanged);
            if (!bFound)
                return CSTEVAL_UNCHANGED;
        }
        for (DWORD i = 0; i < dwCount; i++) {
            int nItem = GetCstCondItem(dwRecord, i);
            if (nItem < 0)
                return CSTEVAL_MISSING;
            const UIITEM* pItem = &g_UIItemTable[nItem];
            if (i == 0 && pFirstItem)
                *pFirstItem = nItem;
            DWORD dwOption = GetCondOption(dwRecord, i, nItem);
            if (dwOption == OPTIDX_NOTFOUND)
                return CSTEVAL_MISSING;
            DWORD dwValue = GetCondValue(dwRecord, i, nItem, dwOption);
            if (dwValue == OPTIDX_NOLIST)
                return CSTEVAL_NOLIST;
            const CSTCOND* pCond = &pRec->pConds[i];
            if (bSecond && IsUserPaperOption(pCond)) {
                DWORD dwCur = ReadFieldByType(pItem->pField, pItem->dwFieldType);
                results[i] = pItem->pField && IsCustomOrFormId(dwCur) && ItemHasOptionValue(nItem, dwCur);
            } else if (bSecond && IsUserPaperSizeKeyword(pCond->szFeature)) {
                results[i] = EvalUserSizeCond(g_UIItemTable, nItem, dwOption, pCond->dwOperator);
            } else {
                results[i] = pItem->pField &&
                             CompareCstValues(pCond->dwOperator, ReadFieldByType(pItem->pField, pItem->dwFieldType), dwValue);
            }
        }
        bResult = EvalCstExpression(pRec, results);
        if (bResult || !bPaperPass || bSecond)
            break;
        bSecond = TRUE;
    }
    if (pResult)
        *pResult = bResult;
    return CSTEVAL_DONE;
}

/***********************************************************************
 *  FindItemOptionRow
 */
OPTROWHDR* FindItemOptionRow(const WCHAR* pszFeature, const char* pszOption)
{
    for (int i = 0; g_UIItemTable && g_UIItemTable[i].szFeature[0]; i++) {
        if (!FeatureEqual(g_UIItemTable[i].szFeature, pszFeature))
            continue;
        BYTE* pList = (BYTE*)g_UIItemTable[i].pOptionList;
        if (!pList)
            return NULL;
        DWORD dwStride = ((OPTROWHDR*)pList)->dwSize;
        if (dwStride < sizeof(OPTROWHDR))
            return NULL;
        for (DWORD n = 0; n < OPTIDX_DEFAULTPAPER; n++) {
            OPTROWHDR* pRow = (OPTROWHDR*)(pList + (size_t)n * dwStride);
            if (!pRow->szKeyword[0])
                return NULL;
            char szKey[33];
            lstrcpynA(szKey, pRow->szKeyword, sizeof(szKey));
            if (QNV_KeyEqual(szKey, pszOption))
                return pRow;
        }
        return NULL;
    }
    return NULL;
}

void ConvEscNewLine(WCHAR* pszText)
{
    ApplyMsgLineBreaks(pszText);
}

/***********************************************************************
 *  IsCtlItemConstrained
 *
 * The constrained flag of the control's item on that dialog (0: any).
 */
BOOL IsCtlItemConstrained(DWORD dwDlgId, DWORD dwCtlId, const UIITEM* pItems)
{
    for (int i = 0; pItems && pItems[i].szFeature[0]; i++)
        if (pItems[i].dwCtlId == dwCtlId && (!dwDlgId || ItemOnDialog(&pItems[i], dwDlgId)))
            return pItems[i].bConstrained ? TRUE : FALSE;
    return FALSE;
}

// A locked block's record, terminated, or NULL for a number outside it.
static const WCHAR* RecordText(const MSGSTRREC* pBlock, DWORD dwNumber, WCHAR* pszCopy)
{
    if (!pBlock || dwNumber >= (DWORD)MSG_RECORDS)
        return NULL;
    CopyMemory(pszCopy, pBlock[dwNumber].szText, MSG_RECLEN * sizeof(WCHAR));
    pszCopy[MSG_RECLEN] = 0;
    return pszCopy;
}

/***********************************************************************
 *  AppendCstMessage
 */
BOOL AppendCstMessage(WCHAR* pszText, int cch, const MSGSTRREC* pBlock, DWORD dwNumber, MSGNUMSET* pUsed)
{
    WCHAR szRec[MSG_RECLEN + 1];
    if (!RecordText(pBlock, dwNumber, szRec))
        return FALSE;
    BOOL bFirst = TRUE;
    for (DWORD w : pUsed->dwBits)
        if (w)
            bFirst = FALSE;
    if (bFirst) {
        WCHAR szHead[CST_HEADING_CCH];
        ZeroMemory(szHead, sizeof(szHead));
        WCHAR szHeading[MSG_RECLEN + 1];
        RecordText(pBlock, 1, szHeading);
        lstrcpynW(szHead, szHeading, CST_HEADING_CCH);
        ConvEscNewLine(szHead);
        int n = lstrlenW(szHead);
        lstrcpynW(szHead + n, szRec, CST_HEADING_CCH - n);
        AppendTextLine(pszText, cch, szHead);
    } else {
        AppendTextLine(pszText, cch, szRec);
    }
    MarkMsgNumUsed(pUsed, dwNumber);
    return TRUE;
}

/***********************************************************************
 *  AppendHeadingLine
 *
 * The heading ends with a line break; as a line of its own that break is
 * dropped, never reaching before the start of a short heading.
 */
void AppendHeadingLine(WCHAR* pszText, int cch, const MSGSTRREC* pBlock)
{
    WCHAR szHeading[MSG_RECLEN + 1];
    if (!RecordText(pBlock, 1, szHeading))
        return;
    AppendTextLine(pszText, cch, szHeading);
    int n = lstrlenW(pszText);
    int nHead = lstrlenW(szHeading);
    if (nHead >= 2 && n >= 2)
        pszText[n - 2] = 0;
}
