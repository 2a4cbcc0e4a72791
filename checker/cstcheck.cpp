// The constraint checker: DoConstraints binds the UI items to the sheet's
// settings and runs the rules in their stages: conflicts, questions,
// dependent values, control states, option marks, hints, and at the end the
// stop icons with their tips.
#include "checker/cstcheck.h"
#include "framework/preview/preview.h"
#include "core/model/devoptionlist.h"

// The checker's scope, set by each DoConstraints call: -1 for the whole page, else the value of
// one g_DeviceOptionList row. With a single item, dependent settings are still written, but their
// controls are not touched and disabling is limited to that item's feature.
int g_CstSingleItem = -1;
// Copied from the page data on each DoConstraints call; while it is 0, MarkOptionState leaves the
// rows picked by MarkUserPaperRows alone.
DWORD g_CstPaperLists;
DWORD g_CstAdminAccess;
DWORD g_CstRawOnly;

// Gives callers a range they can loop over without checks. A missing group, or one that reaches
// past the records, becomes the empty range as a whole and is not cut short: with 40 records, a
// group of 12 from record 30 would end at 42 and yields nothing.
static const CSTGROUPRANGE* Range(DWORD dwGroup)
{
    static const CSTGROUPRANGE kEmpty = {0, 0, 0};
    const CSTGROUPRANGE* p = GetCstGroupRange(dwGroup);
    if (!p || p->dwFirst + p->dwCount > GetCstRecordCount())
        return &kEmpty;
    return p;
}

// A locked message block for the length of a scope.
struct BLOCKLOCK {
    HGLOBAL h;
    const MSGSTRREC* p;
    // p stays NULL when there is no block or the lock fails, and then nothing is unlocked. Code
    // that uses p has to accept NULL.
    explicit BLOCKLOCK(HGLOBAL hBlock) : h(hBlock), p(hBlock ? (const MSGSTRREC*)GlobalLock(hBlock) : NULL) {}
    ~BLOCKLOCK() { if (p) GlobalUnlock(h); }
    // A copy would unlock the same block a second time.
    BLOCKLOCK(const BLOCKLOCK&) = delete;
    BLOCKLOCK& operator=(const BLOCKLOCK&) = delete;
};

// Record 0 of a message block holds the box caption. The full record length is copied and a zero
// set behind it, so the record need not be terminated; pszCaption must have room for MSG_RECLEN +
// 1 characters. Without a block the caption is empty.
static void CaptionOf(const MSGSTRREC* pBlock, WCHAR* pszCaption)
{
    pszCaption[0] = 0;
    if (pBlock) {
        CopyMemory(pszCaption, pBlock[0].szText, MSG_RECLEN * sizeof(WCHAR));
        pszCaption[MSG_RECLEN] = 0;
    }
}

/***********************************************************************
 *  CollectConflictMessages
 *
 * The conflict texts of the 1023 rules aimed at the changed item that hold
 * now; 1 when a conflict of the changed item was found.
 */
BOOL CollectConflictMessages(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, WCHAR* pszText, int cch)
{
    // Control 1539 reports no conflicts, and without a run there is no record of the messages
    // already used.
    if (dwCtlId == 1539 || !g_pCstRun)
        return FALSE;
    BLOCKLOCK lock(GetCstMessageStrBlock());
    DWORD dwChanged = FindChangedItem(hDlg, dwCtlId);
    BOOL bFound = FALSE;
    const CSTGROUPRANGE* g = Range(CSTGRP_CONFLICT);
    for (DWORD r = g->dwFirst; r < g->dwFirst + g->dwCount; r++) {
        const CSTREC* pRec = GetCstRecord(r);
        int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, r);
        // The test for a negative index comes first, as the cast would turn it into a large number
        // that could pass for an item code.
        if (nTarget < 0 || (DWORD)nTarget != dwChanged)
            continue;
        for (DWORD a = 0; a < pRec->byActionCount; a++) {
            const CSTACTION* pAct = &pRec->pActions[a];
            // A message that does not exist is no conflict text: skipped.
            if (pAct->dwKind != CSTACT_CONFLICT || pAct->dwArg >= (DWORD)MSG_RECORDS)
                continue;
            // One result per condition, so a record may have at most 256. A condition whose item,
            // field, option or value cannot be resolved stays FALSE but does not drop the record:
            // the expression over all the results decides.
            BOOL results[256];
            for (DWORD i = 0; i < pRec->byCondCount; i++) {
                results[i] = FALSE;
                int nItem = GetCstCondItem(r, i);
                if (nItem < 0 || !g_UIItemTable[nItem].pField)
                    continue;
                DWORD dwOption = GetCondOption(r, i, nItem);
                if (dwOption == OPTIDX_NOTFOUND)
                    continue;
                DWORD dwValue = GetOptionValue(&g_UIItemTable[nItem], dwOption);
                if (dwValue == OPTIDX_NOLIST || dwValue == OPTVAL_EMPTY)
                    continue;
                results[i] = CompareCstValues(pRec->pConds[i].dwOperator,
                                              ReadFieldByType(g_UIItemTable[nItem].pField, g_UIItemTable[nItem].dwFieldType),
                                              dwValue);
            }
            if (!EvalCstExpression(pRec, results))
                continue;
            // The text is already in the box from another rule or action: the conflict counts, but
            // its message is not added twice.
            if (MsgNumUsed(&g_pCstRun->UsedCst, pAct->dwArg)) {
                bFound = TRUE;
                continue;
            }
            const UIITEM* pTarget = &g_UIItemTable[nTarget];
            if (pTarget->pField) {
                DWORD dwCur = GetItemValue(pTarget->pField, nTarget);
                DWORD dwOption = GetTargetOption(r, nTarget);
                if (dwOption == OPTIDX_NOTFOUND)
                    continue;
                DWORD dwConstrained = GetOptionValue(pTarget, dwOption);
                // The conditions hold but the target has another value than the rule's: reported
                // as found, without a text. RunConstraints then goes through the rules, and
                // ShowConflictForRecord makes its own test of the chosen option.
                if (dwCur != dwConstrained && !IsPaperIdEquivalent(nTarget, dwCur, dwConstrained)) {
                    bFound = TRUE;
                    continue;
                }
            }
            AppendCstMessage(pszText, cch, lock.p, pAct->dwArg, &g_pCstRun->UsedCst);
            bFound = TRUE;
        }
    }
    return bFound;
}

/***********************************************************************
 *  ShowConflictForRecord
 *
 * The conflict box, when the user chose an option that an earlier run had
 * marked; 101 then.
 */
DWORD ShowConflictForRecord(HWND hDlg, DWORD dwCtlId, int nTarget, DWORD dwOption, WCHAR* pszText)
{
    const UIITEM* pTarget = &g_UIItemTable[nTarget];
    const BYTE* pList = (const BYTE*)pTarget->pOptionList;
    // Option numbers from OPTIDX_DEFAULTPAPER up are codes and not row indexes, so they must not
    // be used to step through the list.
    if (!pList || dwOption >= OPTIDX_DEFAULTPAPER)
        return 0;
    // The first row's dwSize is the step for the whole list, since lists differ in row size. A
    // step smaller than the common head would make rows overlap, so such a list is refused.
    DWORD dwStride = ((const OPTROWHDR*)pList)->dwSize;
    if (dwStride < sizeof(OPTROWHDR))
        return 0;
    // A row with an empty keyword ends the list. Walking from row 0 keeps an index beyond the end
    // from being read: with three rows and dwOption 5 the walk stops at row 3.
    for (DWORD i = 0; i <= dwOption; i++)
        if (!((const OPTROWHDR*)(pList + (size_t)i * dwStride))->szKeyword[0])
            return 0;
    const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)dwOption * dwStride);
    // Conflicts are collected before this run sets its marks, so the flag still tells what
    // MarkOptionState found in an earlier run.
    if (!pRow->dwMarkFlag)
        return 0;
    DWORD dwChanged = FindChangedItem(hDlg, dwCtlId);
    if (dwChanged == CSTITEM_NONE)
        return CSTITEM_NONE;
    if (dwChanged != (DWORD)nTarget)
        return 0;
    // The mark alone is not enough: the item must now hold the marked option, or a paper id
    // counted as equal to it.
    DWORD dwCur = GetItemValue(pTarget->pField, nTarget);
    if (dwCur != pRow->dwValue && !IsPaperIdEquivalent(nTarget, dwCur, pRow->dwValue))
        return 0;
    ShowCstMessageBox(pszText);
    return CST_CONFLICT;
}

// pszText is converted in place, so it must be writable and its raw form is lost afterwards. The
// caption comes from the conflict message block, which stays locked while the box is open.
void ShowCstMessageBox(WCHAR* pszText)
{
    BLOCKLOCK lock(GetCstMessageStrBlock());
    WCHAR szCaption[MSG_RECLEN + 1];
    CaptionOf(lock.p, szCaption);
    ConvEscNewLine(pszText);
    CallMessageBox(GetActiveWindow(), pszText, szCaption, MB_ICONEXCLAMATION);
}

BOOL AskChangeQuestion(HWND hDlg, WCHAR* pszText)
{
    (void)hDlg;
    BLOCKLOCK lock(GetChgMessageStrBlock());
    WCHAR szCaption[MSG_RECLEN + 1];
    CaptionOf(lock.p, szCaption);
    ConvEscNewLine(pszText);
    // Only a clear No declines. Any other result, a box that could not be shown included, lets the
    // changes go on.
    return CallMessageBox(GetActiveWindow(), pszText, szCaption, MB_YESNO | MB_ICONQUESTION) == IDNO ? FALSE : TRUE;
}

static BOOL IsBalanceItem(int nItem)
{
    static const WCHAR* const kBalance[] = {L"ColAdj_Cyan", L"ColAdj_Magenta", L"ColAdj_Yellow", L"ColAdj_Black"};
    for (const WCHAR* k : kBalance)
        if (CstKeyEqual(g_UIItemTable[nItem].szFeature, k, -1))
            return TRUE;
    return FALSE;
}

// The colour balance is kept three times, 11 and 22 bytes apart, when the
// item is bound to the common set: it counts only when all three agree.
static BOOL BalanceCopiesInBlock(int nItem, const OEMDEV* pDev)
{
    const BYTE* p = (const BYTE*)g_UIItemTable[nItem].pField;
    const BYTE* pBase = (const BYTE*)&pDev->ColorAdjustMFP.BalanceAll;
    return p >= pBase && p < pBase + sizeof(COLORBALANCE);
}

/***********************************************************************
 *  CollectChangeQuestions
 *
 * The 1022 rules whose condition holds and whose target differs from the
 * value they set: the target's current option becomes that value, and the
 * rule's question is collected when questions are asked.
 */
BOOL CollectChangeQuestions(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, DWORD* pApply, WCHAR* pszText, int cch,
                            BOOL bMsg, BOOL bChanged)
{
    if (!g_pCstRun)
        return FALSE;
    // Questions come from the change block with its own used list (UsedChg), apart from the
    // conflict texts and UsedCst.
    BLOCKLOCK lock(GetChgMessageStrBlock());
    const OEMDEV* pDev = GetCtxOEMDev(GetPageCtxFromWnd(hDlg));
    BOOL bMediaDlg = IsRunDlgItemPresent(hDlg, 1848);
    BOOL bAsked = FALSE;
    const CSTGROUPRANGE* g = Range(CSTGRP_DEPEND);
    for (DWORD r = g->dwFirst; r < g->dwFirst + g->dwCount; r++) {
        const CSTREC* pRec = GetCstRecord(r);
        BOOL bResult = FALSE;
        DWORD dwStatus;
        // For these changes in the dialog with control 1848, the rules are judged with the media
        // type the dialog was opened with, not the present one. That value is put into the bound
        // field for one evaluation.
        if (bMediaDlg && (dwCtlId == 1006 || (dwCtlId == 1003 && pDev && g_MediaDlgOpenTray != pDev->nDefaultSource))) {
            DWORD dwMedia = FindChangedItem(hDlg, 1003);
            if (dwMedia == CSTITEM_NONE || !g_UIItemTable[dwMedia].pField)
                continue;
            SHORT* pField = (SHORT*)g_UIItemTable[dwMedia].pField;
            SHORT nSaved;
            // The settings are packed structures, so the field may lie at an odd address; it is
            // read and written by byte copy.
            CopyMemory(&nSaved, pField, sizeof(nSaved));
            SHORT nOpen = (SHORT)g_MediaDlgOpenMedia;
            CopyMemory(pField, &nOpen, sizeof(nOpen));
            dwStatus = EvaluateRecord(hDlg, dwCtlId, r, pRec->byCondCount, bChanged, NULL, &bResult);
            // The user's media type goes back before anything else reads the field, and before the
            // status is looked at, so no path leaves the borrowed value behind.
            CopyMemory(pField, &nSaved, sizeof(nSaved));
            // The changed item of the run stays the control's own.
            g_pCstRun->bChangedKnown = FALSE;
        } else {
            dwStatus = EvaluateRecord(hDlg, dwCtlId, r, pRec->byCondCount, bChanged, NULL, &bResult);
        }
        if (dwStatus != CSTEVAL_DONE)
            continue;
        int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, r);
        if (nTarget < 0 || !g_UIItemTable[nTarget].pField)
            continue;
        DWORD dwOption = GetTargetOption(r, nTarget);
        if (dwOption == OPTIDX_NOTFOUND)
            continue;
        DWORD dwValue = GetOptionValue(&g_UIItemTable[nTarget], dwOption);
        if (dwValue == OPTVAL_EMPTY || !bResult)
            continue;
        UIITEM* pTarget = &g_UIItemTable[nTarget];
        DWORD dwCur = GetItemValue(pTarget->pField, nTarget);
        // Copies that disagree are read as 255, so the item does not pass as already set. With
        // p[0] = 3, p[11] = 3 and p[22] = 5, a rule asking for 3 is still applied and
        // ApplyPendingValue makes all three 3.
        if (pDev && IsBalanceItem(nTarget) && BalanceCopiesInBlock(nTarget, pDev)) {
            const BYTE* p = (const BYTE*)pTarget->pField;
            if (p[0] != p[11] || p[0] != p[22])
                dwCur = 255;
        }
        // The target already has the value, so nothing is left to do. This also clears a value
        // that an earlier rule left pending for the same target.
        if (dwCur == dwValue) {
            pTarget->dwCurOption = (DWORD)-1;
            continue;
        }
        // The pending value is kept per item, the apply flag per record, so the last rule for a
        // target wins. If one rule asks for 2 and a later one for 3, the first record applied
        // writes 3 and clears the value, and the second finds nothing pending.
        pTarget->dwCurOption = dwValue;
        pApply[r] = 1;
        for (DWORD a = 0; a < pRec->byActionCount; a++) {
            const CSTACTION* pAct = &pRec->pActions[a];
            // With messages off the change stays pending all the same; only the question is left
            // out.
            if (pAct->dwKind != CSTACT_QUESTION || !bMsg)
                continue;
            // A question already in the text counts as asked, though it is not repeated.
            if (MsgNumUsed(&g_pCstRun->UsedChg, pAct->dwArg) ||
                AppendCstMessage(pszText, cch, lock.p, pAct->dwArg, &g_pCstRun->UsedChg))
                bAsked = TRUE;
        }
    }
    return bAsked;
}

// Serves combo and list boxes alike, as the caller passes the message numbers. The entries' item
// data are pointers to option rows, and the first row with the value is selected. Setting the
// selection by message sends the parent no change notice, so it does not start another run.
static void SelectEntryByValue(HWND hCtl, UINT uGetCount, UINT uGetData, UINT uSetSel, DWORD dwValue, BOOL* pFound)
{
    *pFound = FALSE;
    int nCount = (int)SendMessageW(hCtl, uGetCount, 0, 0);
    for (int i = 0; i < nCount; i++) {
        LRESULT lData = SendMessageW(hCtl, uGetData, (WPARAM)i, 0);
        // 0 is an entry without a row and -1 the control's error result; neither may be followed
        // as a pointer.
        if (lData == 0 || lData == -1)
            continue;
        if (((const OPTROWHDR*)lData)->dwValue == dwValue) {
            SendMessageW(hCtl, uSetSel, (WPARAM)i, 0);
            *pFound = TRUE;
            return;
        }
    }
}

// A row of the DoubleSides list of 53-byte rows: the common head, the entry
// value and whether the entry may be chosen.
#pragma pack(push, 1)
struct DUPLEXROW {
    OPTROWHDR hdr;
    // Matches the value of a combo entry's own row, while hdr.dwValue is the setting the row
    // stands for. Several settings can thus share one entry.
    DWORD     dwEntryValue;
    BYTE      bSelectable;
};
#pragma pack(pop)
// ShowDuplexValue recognises such a list by this size and then walks it as an array, so the
// structure and the list's rows must keep the same length.
static_assert(sizeof(DUPLEXROW) == 53, "DUPLEXROW");

static BOOL ShowDuplexValue(HWND hCtl, const UIITEM* pItem, DWORD dwValue)
{
    const BYTE* pList = (const BYTE*)pItem->pOptionList;
    // A list of another row size has no entry values, so the entry is looked up by its own value
    // as in other combo boxes.
    if (!pList || ((const OPTROWHDR*)pList)->dwSize != sizeof(DUPLEXROW)) {
        BOOL bFound;
        SelectEntryByValue(hCtl, CB_GETCOUNT, CB_GETITEMDATA, CB_SETCURSEL, dwValue, &bFound);
        return bFound;
    }
    int nCount = (int)SendMessageW(hCtl, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; i++) {
        LRESULT lData = SendMessageW(hCtl, CB_GETITEMDATA, (WPARAM)i, 0);
        const DUPLEXROW* pEntry = lData && lData != -1 ? (const DUPLEXROW*)lData : NULL;
        if (!pEntry || !pEntry->hdr.szKeyword[0])
            return FALSE;
        // Looks for a selectable row that joins this entry to the wanted setting. With a row of
        // entry value 2 and setting 5, setting 5 selects the entry whose own value is 2.
        for (const DUPLEXROW* p = (const DUPLEXROW*)pList; p->hdr.szKeyword[0]; p++)
            if (p->dwEntryValue == pEntry->hdr.dwValue && p->hdr.dwValue == dwValue && p->bSelectable) {
                SendMessageW(hCtl, CB_SETCURSEL, (WPARAM)i, 0);
                return TRUE;
            }
    }
    // When no selectable entry stands for the value, the selection stays as it was and the call
    // still reports success.
    return TRUE;
}

/***********************************************************************
 *  ApplyPendingValue
 *
 * Writes the value a 1022 rule set for its target and shows it in the
 * target's control.
 */
BOOL ApplyPendingValue(HWND hDlg, DWORD dwCtlId, DWORD dwRecord, int nTarget, DWORD* pApply)
{
    (void)dwCtlId;
    (void)dwRecord;
    if (*pApply != 1)
        return TRUE;
    UIITEM* pTarget = &g_UIItemTable[nTarget];
    DWORD dwValue = pTarget->dwCurOption;
    // An earlier record has already written this target, or the last rule found it in place: only
    // the flag is cleared.
    if (dwValue == (DWORD)-1) {
        *pApply = 0;
        return TRUE;
    }
    // The setting is written before the control is looked for, so targets on other pages and
    // single-item runs get their value too.
    SetItemValue(nTarget, pTarget->pField, dwValue);
    if (pTarget->pField && IsBalanceItem(nTarget)) {
        const OEMDEV* pDev = GetCtxOEMDev(GetPageCtxFromWnd(hDlg));
        if (pDev && BalanceCopiesInBlock(nTarget, pDev)) {
            // SetItemValue was given only the item's own field; the two other copies must follow,
            // or the next run would read the balance as 255 and change it again.
            BYTE* p = (BYTE*)pTarget->pField;
            p[11] = p[22] = (BYTE)dwValue;
        }
    }
    HWND hCtl = GetRunDlgItem(hDlg, pTarget->dwCtlId);
    // A single-item run changes the settings only and leaves the controls as they are.
    if (hCtl && g_CstSingleItem == -1) {
        BOOL bFound = TRUE;
        switch (pTarget->dwCtlType) {
        case UICTL_COMBO:
            if (pTarget->dwCtlId == 1286)
                bFound = ShowDuplexValue(hCtl, pTarget, dwValue);
            else
                SelectEntryByValue(hCtl, CB_GETCOUNT, CB_GETITEMDATA, CB_SETCURSEL, dwValue, &bFound);
            break;
        case UICTL_LIST:
            SelectEntryByValue(hCtl, LB_GETCOUNT, LB_GETITEMDATA, LB_SETCURSEL, dwValue, &bFound);
            break;
        case UICTL_RADIO: {
            const BYTE* pList = (const BYTE*)pTarget->pOptionList;
            DWORD dwStride = pList ? ((const OPTROWHDR*)pList)->dwSize : 0;
            // Each radio button is an item of its own, with the group's feature and one option.
            // The list is walked to find the button of each row; the one whose row has the value
            // is checked and the others are cleared.
            for (DWORD i = 0; dwStride >= sizeof(OPTROWHDR) && i < OPTIDX_DEFAULTPAPER; i++) {
                const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)i * dwStride);
                if (!pRow->szKeyword[0])
                    break;
                WCHAR szKey[UIITEM_KEYLEN + 1] = L"";
                char szA[33];
                // Cuts the keyword to 32 characters and terminates it, so a keyword that fills its
                // field is handled too.
                lstrcpynA(szA, pRow->szKeyword, sizeof(szA));
                MultiByteToWideChar(CP_ACP, 0, szA, -1, szKey, UIITEM_KEYLEN);
                int nButton = FindUIItemByKeyword(g_UIItemTable, pTarget->szFeature, szKey, g_CapsBlock);
                if (nButton < 0 || !g_UIItemTable[nButton].szOption[0])
                    continue;
                CheckDlgButton(hDlg, (int)g_UIItemTable[nButton].dwCtlId,
                               pRow->dwValue == dwValue ? BST_CHECKED : BST_UNCHECKED);
            }
            break;
        }
        case UICTL_EDIT: {
            PAGEDATA* pData = GetCtxPageData(GetPageCtxFromWnd(hDlg));
            // The flag is raised before the number is written, because an edit control can notify
            // its page while its text is being set.
            if (pData)
                pData->dwStateFlags |= PDSF_CONSTRAINT_CLAMP;
            // The Paper_Width and Paper_Length fields are not written here; for them only the
            // setting and the flag change.
            if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pTarget->szFeature, -1, L"Paper_Width", -1) != CSTR_EQUAL &&
                CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pTarget->szFeature, -1, L"Paper_Length", -1) != CSTR_EQUAL)
                SetDlgItemInt(hDlg, (int)pTarget->dwCtlId, dwValue, TRUE);
            break;
        }
        case UICTL_CHECK:
            CheckDlgButton(hDlg, (int)pTarget->dwCtlId, dwValue ? BST_CHECKED : BST_UNCHECKED);
            break;
        default:
            return FALSE;
        }
        if (!bFound) {
            pTarget->dwCurOption = (DWORD)-1;
            *pApply = 0;
            return TRUE;
        }
    }
    // Clearing the item's value and the record's flag ends the change; other records aimed at this
    // item then find nothing pending.
    pTarget->dwCurOption = (DWORD)-1;
    *pApply = 0;
    return TRUE;
}

/***********************************************************************
 *  ApplyPendingChanges
 */
BOOL ApplyPendingChanges(HWND hDlg, DWORD dwCtlId, const CSTPENDING* pList)
{
    (void)dwCtlId;
    BOOL bCombo = FALSE;
    // The list ends at an entry with control 0, and a NULL list is an empty one. Entries for other
    // controls than the three named here are passed over.
    for (const CSTPENDING* p = pList; p && p->dwCtlId; p++) {
        if (p->dwCtlId == 1047 || p->dwCtlId == 1050) {
            // An entry without an item ends the whole list, so entries behind it are not applied
            // either.
            if (p->dwItem == (DWORD)-1)
                break;
            SetItemValue((int)p->dwItem, p->pField, p->dwValue);
            BOOL bFound;
            HWND hCtl = GetDlgItem(hDlg, (int)p->dwCtlId);
            if (hCtl)
                SelectEntryByValue(hCtl, CB_GETCOUNT, CB_GETITEMDATA, CB_SETCURSEL, p->dwValue, &bFound);
            // Reports that an entry for one of the two combo boxes was applied, even if the box is
            // not in this dialog; the check box 2266 does not count.
            bCombo = TRUE;
        } else if (p->dwCtlId == 2266) {
            if (p->dwItem == (DWORD)-1)
                break;
            SetItemValue((int)p->dwItem, p->pField, p->dwValue);
            CheckDlgButton(hDlg, 2266, p->dwValue ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    return bCombo;
}

/***********************************************************************
 *  UpdateItemStates
 *
 * Which targets of the 1022 and 1025 rules are disabled and which carry a
 * stop icon, from the rules that hold now.
 */
void UpdateItemStates(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable)
{
    ClearStopIconTexts(hDlg, pTable);
    const CSTGROUPRANGE* g1 = Range(CSTGRP_DEPEND);
    const CSTGROUPRANGE* g2 = Range(CSTGRP_RESET);
    // Each record has one target, so there can be no more slots than records in the two groups.
    DWORD n = g1->dwCount + g2->dwCount;
    DWORD nItems = g_pCstRun ? g_pCstRun->dwItems : 0;
    // Slots by item: the first slot of a target is where it is kept.
    int* pSlotOfItem = nItems ? (int*)LocalAlloc(LPTR, nItems * sizeof(int)) : NULL;
    // The extra element keeps the allocation above zero bytes when both groups are empty.
    int* pTargets = (int*)LocalAlloc(LPTR, (n + 1) * sizeof(int));
    // Two bytes per slot: the first says disabled, the second says stop icon. Both start at 0, and
    // a rule that does not hold never lowers them.
    BYTE* pFlags = (BYTE*)LocalAlloc(LPTR, (n + 1) * 2);
    // Without memory the items keep the states of the run before; only the icon texts have been
    // cleared by then.
    if (!pTargets || !pFlags) {
        if (pTargets) LocalFree(pTargets);
        if (pFlags) LocalFree(pFlags);
        if (pSlotOfItem) LocalFree(pSlotOfItem);
        return;
    }
    DWORD nSlots = 0;
    const DWORD kRanges[2][2] = {{g1->dwFirst, g1->dwCount}, {g2->dwFirst, g2->dwCount}};
    char szSingle[33] = "";
    WCHAR szSingleW[UIITEM_KEYLEN + 1] = L"";
    // Rules name their target by feature, so the single item's value is first turned into its
    // keyword.
    if (g_CstSingleItem != -1 && g_DeviceOptionList) {
        for (int i = 0; g_DeviceOptionList[i].hdr.szKeyword[0]; i++)
            if ((int)g_DeviceOptionList[i].hdr.dwValue == g_CstSingleItem)
                lstrcpynA(szSingle, g_DeviceOptionList[i].hdr.szKeyword, sizeof(szSingle));
        MultiByteToWideChar(CP_ACP, 0, szSingle, -1, szSingleW, UIITEM_KEYLEN);
    }
    for (int k = 0; k < 2; k++) {
        for (DWORD r = kRanges[k][0]; r < kRanges[k][0] + kRanges[k][1]; r++) {
            const CSTREC* pRec = GetCstRecord(r);
            // The record's result is the same for each of its actions.
            BOOL bEvaluated = FALSE, bHolds = FALSE;
            for (DWORD a = 0; a < pRec->byActionCount; a++) {
                DWORD dwKind = pRec->pActions[a].dwKind;
                if (dwKind != CSTACT_DISABLE && dwKind != CSTACT_STOPICON)
                    continue;
                int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, r);
                if (nTarget < 0 || !IsItemCtlPresent(hDlg, nTarget))
                    continue;
                int nSlot;
                // The map holds the slot number plus one, as 0 means no slot yet: an item that
                // gets slot 0 is stored as 1. If the map could not be allocated, the slots are
                // searched one by one.
                if (pSlotOfItem && (DWORD)nTarget < nItems) {
                    if (!pSlotOfItem[nTarget])
                        pSlotOfItem[nTarget] = (int)(++nSlots);
                    nSlot = pSlotOfItem[nTarget] - 1;
                } else {
                    for (nSlot = 0; nSlot < (int)nSlots && pTargets[nSlot] != nTarget; nSlot++) {}
                    if (nSlot == (int)nSlots && nSlots < n)
                        nSlots++;
                }
                if (nSlot >= (int)n)
                    continue;
                pTargets[nSlot] = nTarget;
                // The rules of the second group are not evaluated. They only claim a slot with
                // both flags 0, which resets their target unless a rule of the first group holds
                // for it.
                if (k == 1)
                    continue;
                if (!bEvaluated) {
                    // When the record names a target option, its last condition has no say in the
                    // control's state: of three conditions the first two are evaluated.
                    DWORD nConds = pRec->byCondCount;
                    if (pRec->szTargetOption[0] && nConds)
                        nConds--;
                    BOOL bResult = FALSE;
                    bHolds = EvaluateRecord(hDlg, dwCtlId, r, nConds, FALSE, NULL, &bResult) == CSTEVAL_DONE && bResult;
                    bEvaluated = TRUE;
                }
                if (!bHolds)
                    continue;
                // Other targets keep their slots with the flags down, so a single-item run
                // releases them below.
                if (g_CstSingleItem != -1 &&
                    CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pRec->szTargetFeature, -1, szSingleW, -1) != CSTR_EQUAL)
                    continue;
                if (dwKind == CSTACT_DISABLE)
                    pFlags[nSlot * 2] = 1;
                else
                    pFlags[nSlot * 2 + 1] = 1;
            }
        }
    }
    // Several items may share one icon (a check box and its list): the icon
    // shows when a rule holds for any of them.
    for (DWORD s = 0; s < nSlots; s++) {
        UIITEM* pItem = &g_UIItemTable[pTargets[s]];
        // Written for each slot, with 0 as well as 1, so an item is released once its rules no
        // longer hold. EnableItemControls reads this field later in the run.
        pItem->bConstrained = pFlags[s * 2];
        for (STOPICONREC* p = pTable; p && p->dwIconId; p++)
            if (pItem->dwStopIconId && p->dwIconId == pItem->dwStopIconId)
                p->bShown = 0;
    }
    // Raising needs a second pass. In a single one, a check box with the flag would show the icon
    // and its list without the flag, coming next, would hide it again.
    for (DWORD s = 0; s < nSlots; s++) {
        const UIITEM* pItem = &g_UIItemTable[pTargets[s]];
        for (STOPICONREC* p = pTable; p && p->dwIconId; p++)
            if (pItem->dwStopIconId && p->dwIconId == pItem->dwStopIconId && pFlags[s * 2 + 1])
                p->bShown = 1;
    }
    LocalFree(pTargets);
    LocalFree(pFlags);
    if (pSlotOfItem)
        LocalFree(pSlotOfItem);
}

// Enables a window only when its state differs from the one asked for.
static void EnableIfChanged(HWND hDlg, int nId, BOOL bEnable)
{
    HWND hCtl = GetRunDlgItem(hDlg, (DWORD)nId);
    if (!hCtl)
        return;
    // Reads the control's own visible bit. IsWindowVisible would also say no while the dialog
    // itself is still hidden, as it is during initialisation.
    BOOL bVisible = (GetWindowLongW(hCtl, GWL_STYLE) & WS_VISIBLE) != 0;
    // A hidden control counts as one that should be disabled, so a hidden and disabled control is
    // left alone even when bEnable is set.
    BOOL bWant = bEnable && bVisible;
    if ((IsWindowEnabled(hCtl) ? TRUE : FALSE) == bWant)
        return;
    EnableWnd(hCtl, bEnable);
}

static void EnableRelated(HWND hDlg, const UIITEM* pItem, BOOL bEnable)
{
    // The ids end at the first 0 or after UIITEM_IDS entries.
    for (int i = 0; i < UIITEM_IDS && pItem->dwRelatedIds[i]; i++)
        EnableIfChanged(hDlg, (int)pItem->dwRelatedIds[i], bEnable);
}

/***********************************************************************
 *  EnableItemControls
 */
void EnableItemControls(HWND hDlg, int nItem, DWORD dwOption)
{
    const UIITEM* pItem = &g_UIItemTable[nItem];
    // Takes the state UpdateItemStates stored, so that must have run first; the rules are not
    // evaluated again here.
    BOOL bEnable = pItem->bConstrained == 0;
    if (pItem->dwCtlType != UICTL_RADIO) {
        if (pItem->dwCtlId > 0)
            EnableIfChanged(hDlg, (int)pItem->dwCtlId, bEnable);
        EnableRelated(hDlg, pItem, bEnable);
        return;
    }
    // These values are codes and not rows of the list. With one of them, all buttons of the
    // feature change together; with a row number, only the button of that option.
    BOOL bSpecial = dwOption == OPTIDX_NOTFOUND || dwOption == OPTIDX_NOLIST || dwOption == OPTIDX_EMPTY ||
                    dwOption == OPTVAL_EMPTY || dwOption == OPTIDX_DEFAULTPAPER;
    WCHAR szKey[UIITEM_KEYLEN + 1] = L"";
    if (!bSpecial) {
        const BYTE* pList = (const BYTE*)pItem->pOptionList;
        DWORD dwStride = pList ? ((const OPTROWHDR*)pList)->dwSize : 0;
        BOOL bRow = dwStride >= sizeof(OPTROWHDR);
        for (DWORD i = 0; bRow && i <= dwOption; i++)
            if (!((const OPTROWHDR*)(pList + (size_t)i * dwStride))->szKeyword[0])
                bRow = FALSE;
        // The option lies beyond the list, so no button can be named; only the related controls
        // follow the state.
        if (!bRow) {
            EnableRelated(hDlg, pItem, bEnable);
            return;
        }
        char szA[33];
        lstrcpynA(szA, ((const OPTROWHDR*)(pList + (size_t)dwOption * dwStride))->szKeyword, sizeof(szA));
        MultiByteToWideChar(CP_ACP, 0, szA, -1, szKey, UIITEM_KEYLEN);
    }
    // Each button has its own table entry with the same feature, so the whole table is searched up
    // to the entry with an empty feature.
    for (int i = 0; g_UIItemTable[i].szFeature[0]; i++) {
        const UIITEM* p = &g_UIItemTable[i];
        if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, p->szFeature, -1, pItem->szFeature, -1) != CSTR_EQUAL)
            continue;
        if (bSpecial || CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, p->szOption, -1, szKey, -1) == CSTR_EQUAL)
            EnableIfChanged(hDlg, (int)p->dwCtlId, bEnable);
    }
    EnableRelated(hDlg, pItem, bEnable);
}

/***********************************************************************
 *  RunRecordActions
 */
BOOL RunRecordActions(HWND hDlg, HWND hToolTip, DWORD dwCtlId, DWORD dwRecord, STOPICONREC* pTable, int nItem,
                      DWORD dwOption, BOOL* pHit, BOOL* pResult, int* pFirstItem, BOOL bChanged)
{
    (void)hToolTip;
    (void)pTable;
    (void)bChanged;
    const CSTREC* pRec = GetCstRecord(dwRecord);
    if (!pRec)
        return FALSE;
    for (DWORD a = 0; a < pRec->byActionCount; a++) {
        switch (pRec->pActions[a].dwKind) {
        case CSTACT_DISABLE: {
            CSTRUN* r = g_pCstRun;
            // The state of any other control depends only on bConstrained, which is settled before
            // the actions run, so once per run is enough. A radio item depends on dwOption as well
            // and is handled for each record.
            BOOL bOnce = g_UIItemTable[nItem].dwCtlType != UICTL_RADIO && r && r->pEnabledDone &&
                         (DWORD)nItem < r->dwItems;
            if (bOnce && r->pEnabledDone[nItem])
                break;
            EnableItemControls(hDlg, nItem, dwOption);
            if (bOnce)
                r->pEnabledDone[nItem] = 1;
            break;
        }
        case CSTACT_HIT:
            // A record that cannot be evaluated ends the call with FALSE, and its remaining
            // actions are not run. Otherwise pResult and pFirstItem go back to the caller, which
            // needs them for the hints.
            if (EvaluateRecord(hDlg, dwCtlId, dwRecord, pRec->byCondCount, FALSE, pFirstItem, pResult) != CSTEVAL_DONE)
                return FALSE;
            // The caller for the dependent rules passes NULL, as only the hint stage needs to know
            // of the hit.
            if (pHit)
                *pHit = TRUE;
            break;
        default:
            break;
        }
    }
    return TRUE;
}

/***********************************************************************
 *  MarkUserPaperRows
 */
int MarkUserPaperRows(int nItem, DWORD dwFlag)
{
    // Works on the rows of the two paper size features only; for other items nothing is marked.
    // The result is 0 in all cases.
    const UIITEM* pItem = &g_UIItemTable[nItem];
    if ((CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pItem->szFeature, -1, L"PaperSize", -1) != CSTR_EQUAL &&
         CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pItem->szFeature, -1, L"OutPaperSize", -1) != CSTR_EQUAL) ||
        !pItem->pOptionList)
        return 0;
    BYTE* pList = (BYTE*)pItem->pOptionList;
    DWORD dwStride = ((OPTROWHDR*)pList)->dwSize;
    for (DWORD i = 0; dwStride >= sizeof(OPTROWHDR) && i < OPTIDX_DEFAULTPAPER; i++) {
        OPTROWHDR* pRow = (OPTROWHDR*)(pList + (size_t)i * dwStride);
        if (!pRow->szKeyword[0])
            break;
        // Takes the values 512 to 522 and those with bit 0x1000 set: 515 and 4099 (0x1003) get the
        // flag, 523 does not.
        if ((pRow->dwValue >= 512 && pRow->dwValue <= 522) || (pRow->dwValue & 0x1000))
            pRow->dwMarkFlag = dwFlag;
    }
    return 0;
}

/***********************************************************************
 *  MarkOptionState
 *
 * An option is marked when any 1023 rule aimed at it holds in this run.
 */
BOOL MarkOptionState(HWND hDlg, CSTMARKSLOT* pSlots, int nItem, DWORD dwOption, BOOL bResult, DWORD dwPaperFlag)
{
    (void)hDlg;
    DWORD n = g_pCstRun ? g_pCstRun->dwRecords : 0;
    CSTMARKSLOT* pSlot = NULL;
    CSTRUN* r = g_pCstRun;
    // The hash describes the run's own slot array, so it is used only when that array is passed
    // in.
    if (r && r->pMarkHash && pSlots == r->pMarks) {
        // Slots are taken in order; the hash finds the slot of a pair.
        DWORD h = ((DWORD)nItem * 2654435761u ^ dwOption * 40503u) & (r->dwMarkHashSize - 1);
        // Entries hold the slot number plus one, and 0 is a free place. The table has at least
        // twice as many places as there are slots, so the search meets a free one and ends. Its
        // size is a power of two, which lets the mask wrap the index.
        while (r->pMarkHash[h]) {
            CSTMARKSLOT* s = &pSlots[r->pMarkHash[h] - 1];
            if (s->dwItem == (DWORD)nItem && s->dwOption == dwOption) {
                pSlot = s;
                break;
            }
            h = (h + 1) & (r->dwMarkHashSize - 1);
        }
        if (!pSlot) {
            DWORD nUsed = r->dwMarksUsed;
            if (nUsed < n) {
                pSlot = &pSlots[nUsed];
                pSlot->dwItem = (DWORD)nItem;
                pSlot->dwOption = dwOption;
                // h still points at the free place where the search stopped, so the next search
                // for this pair finds it there.
                r->pMarkHash[h] = nUsed + 1;
                r->dwMarksUsed++;
            }
        }
        // The hash has given the answer, so the search through the slots below is switched off.
        n = 0;
    }
    for (DWORD i = 0; pSlots && i < n; i++) {
        if (pSlots[i].dwItem == (DWORD)nItem && pSlots[i].dwOption == dwOption) {
            pSlot = &pSlots[i];
            break;
        }
        // Without a hash, the first slot with item -1 is free and ends the search, as slots are
        // filled from the front.
        if (pSlots[i].dwItem == (DWORD)-1) {
            pSlot = &pSlots[i];
            pSlot->dwItem = (DWORD)nItem;
            pSlot->dwOption = dwOption;
            break;
        }
    }
    if (!pSlot)
        return TRUE;
    // The flag is only raised during a run. If one rule for the option holds and a later one does
    // not, the later call writes the mark as 1 again.
    if (bResult)
        pSlot->dwFlag = 1;
    DWORD dwMark = pSlot->dwFlag != 0;
    BYTE* pList = (BYTE*)g_UIItemTable[nItem].pOptionList;
    DWORD dwStride = pList ? ((OPTROWHDR*)pList)->dwSize : 0;
    // Codes are no row numbers, and the walk over the keywords keeps the mark from being written
    // behind the list's end.
    if (dwStride >= sizeof(OPTROWHDR) && dwOption < OPTIDX_DEFAULTPAPER) {
        BOOL bRow = TRUE;
        for (DWORD i = 0; i <= dwOption && bRow; i++)
            bRow = ((OPTROWHDR*)(pList + (size_t)i * dwStride))->szKeyword[0] != 0;
        if (bRow)
            ((OPTROWHDR*)(pList + (size_t)dwOption * dwStride))->dwMarkFlag = dwMark;
    }
    // A rule with the paper flag passes its mark on to the rows MarkUserPaperRows picks, set or
    // cleared, but not in a single-item run or while the page's paper lists are not built.
    if (g_CstSingleItem == -1 && g_CstPaperLists && dwPaperFlag)
        MarkUserPaperRows(nItem, dwMark);
    return TRUE;
}

/***********************************************************************
 *  ResetHintLists
 */
void ResetHintLists(void)
{
    // Only the counts and flags are cleared; the memory blocks stay and are overwritten from the
    // front. This must come before the hint stage, or hints of the last run would remain.
    for (HINTLISTENT* p = g_HintListTable; p->dwId; p++) {
        p->bActive = 0;
        p->dwCount = 0;
    }
}

/***********************************************************************
 *  AddRecordHints
 *
 * The record's hint numbers into the hint list of every dialog of the item.
 */
void AddRecordHints(HWND hDlg, DWORD dwRecord, int nItem, BOOL bResult)
{
    (void)hDlg;
    const CSTREC* pRec = GetCstRecord(dwRecord);
    if (!bResult || nItem < 0 || !pRec)
        return;
    const UIITEM* pItem = &g_UIItemTable[nItem];
    // An item can belong to several dialogs, and each of their lists gets the numbers. The ids end
    // at the first 0.
    for (int d = 0; d < UIITEM_IDS && pItem->dwDlgIds[d]; d++) {
        for (HINTLISTENT* p = g_HintListTable; p->dwId; p++) {
            if (p->dwId != pItem->dwDlgIds[d] || !p->hList)
                continue;
            DWORD* pList = (DWORD*)GlobalLock(p->hList);
            if (!pList)
                continue;
            // The list counts as active once a rule with hints holds for it, even if no number can
            // be added below.
            p->bActive = 1;
            for (DWORD a = 0; a < pRec->byActionCount; a++) {
                DWORD dwNumber = pRec->pActions[a].dwArg;
                // Numbers without a message record are dropped, and so is what goes beyond
                // HINTLIST_MAX.
                if (dwNumber >= (DWORD)MSG_RECORDS || p->dwCount >= HINTLIST_MAX)
                    continue;
                // Several rules may carry the same hint; a dialog lists it once.
                BOOL bHeld = FALSE;
                for (DWORD i = 0; i < p->dwCount && !bHeld; i++)
                    bHeld = pList[i] == dwNumber;
                if (!bHeld)
                    pList[p->dwCount++] = dwNumber;
            }
            GlobalUnlock(p->hList);
        }
    }
}

void AddRecordHintsIfHit(BOOL bHit, HWND hDlg, DWORD dwRecord, int nItem, BOOL bResult)
{
    if (bHit)
        AddRecordHints(hDlg, dwRecord, nItem, bResult);
}

// The working data of a run, freed in one place.
static CSTRUN* AllocRun(HWND hDlg, DWORD dwCtlId)
{
    // The block starts zeroed, so each pointer not yet allocated is NULL. FreeRun relies on that,
    // and the stages can tell which tables are there.
    CSTRUN* r = (CSTRUN*)LocalAlloc(LPTR, sizeof(CSTRUN));
    if (!r)
        return NULL;
    r->hDlg = hDlg;
    r->dwCtlId = dwCtlId;
    r->dwTemplateId = GetDlgTemplateId(hDlg);
    r->dwRecords = GetCstRecordCount();
    while (g_UIItemTable && g_UIItemTable[r->dwItems].szFeature[0])
        r->dwItems++;
    // At least 1 of each, so that no table is asked for with zero bytes when there are no rules,
    // conditions or items.
    DWORD R = r->dwRecords ? r->dwRecords : 1;
    DWORD C = g_CstHeader.dwCondCount ? g_CstHeader.dwCondCount : 1;
    DWORD I = r->dwItems ? r->dwItems : 1;
    r->pApply = (DWORD*)LocalAlloc(LPTR, R * sizeof(DWORD));
    r->pMarks = (CSTMARKSLOT*)LocalAlloc(LPTR, R * sizeof(CSTMARKSLOT));
    // -1 marks a free slot for MarkOptionState's search; zero would pass for item 0 with option 0.
    if (r->pMarks)
        for (DWORD i = 0; i < R; i++)
            r->pMarks[i].dwItem = r->pMarks[i].dwOption = (DWORD)-1;
    r->pCondDone = (BYTE*)LocalAlloc(LPTR, C);
    r->pCondOption = (DWORD*)LocalAlloc(LPTR, C * sizeof(DWORD));
    r->pCondValue = (DWORD*)LocalAlloc(LPTR, C * sizeof(DWORD));
    r->pTargetDone = (BYTE*)LocalAlloc(LPTR, R);
    r->pTargetOption = (DWORD*)LocalAlloc(LPTR, R * sizeof(DWORD));
    r->pCtlPresent = (BYTE*)LocalAlloc(LPTR, I);
    r->pEnabledDone = (BYTE*)LocalAlloc(LPTR, I);
    r->pCondChanged = (BYTE*)LocalAlloc(LPTR, C);
    r->dwCondChangedItem = CSTITEM_NONE;
    // Doubles from 16 to the first power of two that is at least twice the records: 100 records
    // give 256 places. The lookup in MarkOptionState needs both the power of two and the free
    // places.
    for (r->dwMarkHashSize = 16; r->dwMarkHashSize < 2 * R; r->dwMarkHashSize *= 2) {}
    r->pMarkHash = (DWORD*)LocalAlloc(LPTR, r->dwMarkHashSize * sizeof(DWORD));
    r->dwOptMemoSize = 256;
    r->pOptMemo = (CSTRUN::OPTMEMO*)LocalAlloc(LPTR, r->dwOptMemoSize * sizeof(CSTRUN::OPTMEMO));
    if (!r->pOptMemo)
        r->dwOptMemoSize = 0;
    // The three belong together: a done mark says that the option and value arrays hold an answer,
    // so one missing array makes the others useless and all are dropped.
    if (!r->pCondDone || !r->pCondOption || !r->pCondValue) {
        // Without the caches every lookup is made afresh.
        if (r->pCondDone) LocalFree(r->pCondDone);
        if (r->pCondOption) LocalFree(r->pCondOption);
        if (r->pCondValue) LocalFree(r->pCondValue);
        r->pCondDone = NULL;
        r->pCondOption = r->pCondValue = NULL;
    }
    // The same holds for the target's pair, a done mark and its option.
    if (!r->pTargetDone || !r->pTargetOption) {
        if (r->pTargetDone) LocalFree(r->pTargetDone);
        if (r->pTargetOption) LocalFree(r->pTargetOption);
        r->pTargetDone = NULL;
        r->pTargetOption = NULL;
    }
    return r;
}

static void FreeRun(CSTRUN* r)
{
    // Takes in what was hung on the run during the stages, such as pPending, so whatever is stored
    // there must come from LocalAlloc.
    void* kPtrs[] = {r->pOptMemo, r->pCondChanged, r->pMarkHash, r->pCtls, r->pApply, r->pMarks, r->pPending, r->pCondDone, r->pCondOption, r->pCondValue,
                     r->pTargetDone, r->pTargetOption, r->pCtlPresent, r->pEnabledDone};
    for (void* p : kPtrs)
        if (p)
            LocalFree(p);
    LocalFree(r);
}

/***********************************************************************
 *  RunConstraints
 *
 * The stages of one run; 199 the change stands, 101 a conflict was shown,
 * 100 the user declined the dependent changes.
 */
DWORD RunConstraints(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, BOOL bMsg, BOOL bChanged)
{
    if (!g_UIItemTable)
        return CST_ACCEPTED;
    CSTRUN* r = AllocRun(hDlg, dwCtlId);
    if (!r)
        return CST_ACCEPTED;
    // A run can start inside another, for example while a message box is open. The outer run is
    // kept aside and put back at the end, so its tables are still current when it goes on.
    CSTRUN* pOuter = g_pCstRun;
    g_pCstRun = r;
    TakeRunDlgItems(r);
    // The changed item is looked up only for a real control; with a low word of 0 the page is
    // initialising.
    if (LOWORD(dwCtlId))
        r->dwCondChangedItem = FindChangedItem(hDlg, dwCtlId);
    DWORD dwResult = CST_ACCEPTED;
    BOOL bPending = FALSE;

    // 1. Conflicts of the new choice.
    if (bChanged) {
        // Both checks write into the same text, so a single box can show the rules' conflicts and
        // the note together.
        BOOL bFound = CollectConflictMessages(hDlg, dwCtlId, bPrinterPass, r->szConflict, CST_TEXT_CCH);
        BOOL bNoted = CheckBookletPoster(hDlg, dwCtlId, r->szConflict, CST_TEXT_CCH, TRUE);
        if (bFound) {
            const CSTGROUPRANGE* g = Range(CSTGRP_CONFLICT);
            // The loop ends at the first box shown, since that box already holds all collected
            // texts.
            for (DWORD i = g->dwFirst; i < g->dwFirst + g->dwCount && dwResult == CST_ACCEPTED; i++) {
                int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, i);
                if (nTarget < 0)
                    continue;
                DWORD dwOption = GetTargetOption(i, nTarget);
                if (dwOption == OPTIDX_NOTFOUND || dwOption == OPTIDX_EMPTY || dwOption == OPTIDX_DEFAULTPAPER)
                    continue;
                if (ShowConflictForRecord(hDlg, dwCtlId, nTarget, dwOption, r->szConflict) == CST_CONFLICT)
                    dwResult = CST_CONFLICT;
            }
        }
        // Only when no rule has shown the box; otherwise the same text would appear twice.
        if (dwResult == CST_ACCEPTED && bNoted) {
            ShowCstMessageBox(r->szConflict);
            dwResult = CST_CONFLICT;
        }
    }

    // 2. Questions before dependent changes.
    if (dwResult == CST_ACCEPTED && r->pApply) {
        BOOL bAsked = CollectChangeQuestions(hDlg, dwCtlId, bPrinterPass, r->pApply, r->szQuestion, CST_TEXT_CCH,
                                             bMsg, bChanged);
        BOOL bNoted = FALSE;
        if (IsBindingTriggerCtrl(hDlg, dwCtlId) || dwCtlId == 1078 || dwCtlId == 1081 || dwCtlId == 2189 ||
            dwCtlId == 2190)
            bNoted = CheckBindingFinishing(hDlg, dwCtlId, &r->pPending, r->szQuestion, CST_TEXT_CCH, bMsg, &bPending);
        // The question is put only after a change by the user. While a page initialises, the
        // dependent values are applied without asking.
        if ((bAsked || bNoted) && bChanged && !AskChangeQuestion(hDlg, r->szQuestion)) {
            // The stages from 3 on are skipped, so no dependent setting or control has been
            // changed at this point.
            dwResult = CST_DECLINED;
            // The item table outlives the run, so the values left pending for these two items are
            // cleared here.
            int nStaple = GetSpecialItem(UIIDX_STAPLE_OP), nPunch = GetSpecialItem(UIIDX_HOLEPUNCH_OP);
            if (nStaple >= 0)
                g_UIItemTable[nStaple].dwCurOption = (DWORD)-1;
            if (nPunch >= 0)
                g_UIItemTable[nPunch].dwCurOption = (DWORD)-1;
        }
    }

    if (dwResult == CST_ACCEPTED) {
        const CSTGROUPRANGE* gDep = Range(CSTGRP_DEPEND);
        // 3. Dependent values.
        for (DWORD i = gDep->dwFirst; r->pApply && i < gDep->dwFirst + gDep->dwCount; i++) {
            int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, i);
            // Repeats the tests under which CollectChangeQuestions set the flags; records without
            // a flag return at once.
            if (nTarget >= 0 && GetTargetOption(i, nTarget) != OPTIDX_NOTFOUND)
                ApplyPendingValue(hDlg, dwCtlId, i, nTarget, &r->pApply[i]);
        }
        if (bPending)
            ApplyPendingChanges(hDlg, dwCtlId, r->pPending);
        // 4. Control states and stop icons.
        UpdateItemStates(hDlg, dwCtlId, bPrinterPass, g_StopIconTable);
        // 5, 6. Actions of the dependent rules.
        ResetHintLists();
        // Has to follow UpdateItemStates, because the disable actions only carry its results over
        // to the controls.
        for (DWORD i = gDep->dwFirst; i < gDep->dwFirst + gDep->dwCount; i++) {
            int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, i);
            if (nTarget < 0 || !IsItemCtlPresent(hDlg, nTarget))
                continue;
            DWORD dwOption = GetTargetOption(i, nTarget);
            if (dwOption == OPTIDX_NOTFOUND)
                continue;
            BOOL bResult = FALSE;
            int nFirst = -1;
            RunRecordActions(hDlg, hToolTip, dwCtlId, i, g_StopIconTable, nTarget, dwOption, NULL, &bResult, &nFirst,
                             bChanged);
        }
        // 7. Option marks.
        ClearHintTextCache();
        const CSTGROUPRANGE* gCst = Range(CSTGRP_CONFLICT);
        for (DWORD i = gCst->dwFirst; i < gCst->dwFirst + gCst->dwCount; i++) {
            int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, i);
            if (nTarget < 0)
                continue;
            DWORD dwOption = GetTargetOption(i, nTarget);
            if (dwOption == OPTIDX_NOTFOUND)
                continue;
            BOOL bResult = FALSE;
            // Evaluated with the dependent values already written, so the marks describe the
            // settings as the run leaves them. The next run's conflict check reads these marks.
            if (EvaluateRecord(hDlg, dwCtlId, i, GetCstRecord(i)->byCondCount, FALSE, NULL, &bResult) == CSTEVAL_DONE)
                MarkOptionState(hDlg, r->pMarks, nTarget, dwOption, bResult, GetCstPaperFlag(i));
        }
        // 8. Hints.
        const CSTGROUPRANGE* gHint = Range(CSTGRP_HINT);
        // These records are not bound to a target: nFirst receives the item from the evaluation,
        // and the hints go to that item's dialogs.
        for (DWORD i = gHint->dwFirst; i < gHint->dwFirst + gHint->dwCount; i++) {
            BOOL bHit = FALSE, bResult = FALSE;
            int nFirst = -1;
            if (RunRecordActions(hDlg, hToolTip, dwCtlId, i, g_StopIconTable, 0, 0, &bHit, &bResult, &nFirst,
                                 bChanged))
                AddRecordHintsIfHit(bHit, hDlg, i, nFirst, bResult);
        }
        // 9. The booklet and poster marks of the plug-in sheets.
        CheckBookletPoster(hDlg, dwCtlId, NULL, 0, FALSE);
        // 10, 11. Stop icons with their tips, and the repaint.
        UpdateStopIcons(hDlg, hToolTip, dwCtlId, bPrinterPass, g_StopIconTable);
        InvalidateWnd(hDlg);
    }
    // The outer run must be current again before this one is freed, or g_pCstRun would point at
    // released memory.
    g_pCstRun = pOuter;
    FreeRun(r);
    return dwResult;
}

// What a run asks the spooler about the sheet's printer: whether the user
// administers it and whether it spools RAW only. Asked once per sheet and
// printer handle (the spooler's answers are the dearest part of a run), as
// neither changes while a sheet is open.
struct SHEETPRINTER {
    // Serves as a key only: it is compared and not followed, so a pointer of a closed sheet does
    // no harm here.
    const void* pSheet;
    HANDLE hPrinter;
    BOOL bAdmin;
    BOOL bRawOnly;
};

static void AskSheetPrinter(const PAGECTX* pCtx, HANDLE hPrinter, SHEETPRINTER* pOut)
{
    // Holds the last answer only; another sheet or printer handle replaces it. A page without data
    // is asked about each time.
    static SHEETPRINTER s_Last;
    const void* pSheet = GetCtxPageData(pCtx);
    if (pSheet && pSheet == s_Last.pSheet && hPrinter == s_Last.hPrinter) {
        *pOut = s_Last;
        return;
    }
    WCHAR szPrinter[260] = L"";
    BOOL bRawOnly = FALSE;
    // Without a usable handle the name stays empty, and both answers are then FALSE.
    if (hPrinter != INVALID_HANDLE_VALUE && hPrinter)
        GetPrnNameRawOnly(hPrinter, szPrinter, 260, &bRawOnly);
    *pOut = {pSheet, hPrinter, szPrinter[0] ? IsPrinterAdminAccess(szPrinter) : FALSE, bRawOnly};
    s_Last = *pOut;
}

/***********************************************************************
 *  RunConstraintsForSheet
 */
DWORD RunConstraintsForSheet(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, BOOL bMsg)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    SHEETPRINTER prn;
    AskSheetPrinter(pCtx, GetCtxPrinterHandle(pCtx), &prn);
    // Both answers are set before the run starts, so that its stages see the values for this
    // sheet's printer.
    g_CstAdminAccess = prn.bAdmin;
    g_CstRawOnly = prn.bRawOnly;
    // A low word of 0 means that no control was changed. The run then applies dependent values and
    // states, but looks for no conflicts and asks nothing.
    BOOL bChanged = LOWORD(dwCtlId) != 0;
    if (bChanged)
        InvalidateRect(hDlg, NULL, FALSE);
    return RunConstraints(hDlg, hToolTip, dwCtlId, bPrinterPass, bMsg, bChanged);
}

/***********************************************************************
 *  DoConstraints (WUDX4QEU.@)
 *
 * Mode 0 runs the checker for the page or dialog after a change of
 * control dwCtlId (0 while it initialises); mode 1 only binds the items.
 * nItem is the DeviceOption row of a single-item run, else -1.
 */
extern "C" DWORD WINAPI DoConstraints(DWORD dwMode, HWND hDlg, HWND hToolTip, DWORD dwCtlId, int nItem,
                                      DWORD dwReserved)
{
    (void)dwReserved;
    // Any negative number stands for the whole page and is stored as -1, the one value the stages
    // compare with.
    g_CstSingleItem = nItem >= 0 ? nItem : -1;
    // Cleared before the early return, so a call without a page context does not leave the value
    // of another page behind.
    g_CstPaperLists = 0;
    PAGECTX* pCtx = hDlg ? (PAGECTX*)GetWindowLongPtrW(hDlg, DWLP_USER) : NULL;
    if (!pCtx)
        return 0;
    PAGEDATA* pData = GetCtxPageData(pCtx);
    g_CstPaperLists = pData ? pData->bPaperListsBuilt : 0;
    DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    // Binding comes before the mode is looked at: the stages reach the settings only through the
    // fields bound here, and the table may still point at another page's settings.
    BindUIItems(hDlg, dwCtlId, g_UIItemTable, GetCtxOEMDev(pCtx), pDevOpt, pData, g_DeviceOptionList);
    // Without device options questions are asked.
    BOOL bMsg = pDevOpt ? pDevOpt->DisplayConstMsg != 0 : TRUE;
    // Decides for which kind of sheet the rules' targets are looked up; a full sheet is judged by
    // its host's kind byte, other sheets by their own kind.
    BOOL bPrinterPass = IsFullUISheet(pCtx) ? GetHostSheetKindByte(pCtx) != 0 : GetSheetKind(pCtx) == SHEETKIND_PRINTER;
    if (dwMode != 0)
        return 0;
    return RunConstraintsForSheet(hDlg, hToolTip, dwCtlId, bPrinterPass, bMsg);
}
