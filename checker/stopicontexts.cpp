// The tips of the stop and information icons and the hover texts of the
// combo boxes, built at the end of every constraint run: texts of the rules
// that hold, then fixed texts that follow from the settings themselves.
#include "checker/cstcheck.h"
#include "core/model/devoptionlist.h"
#include "lists/formlists.h"
#include "framework/framework.h"
#include "settings/easyset.h"

// Turns the state of a constraint run into tip texts. BuildStopIconTexts evaluates the dependency
// and conflict records, appends the texts of those that hold to the rows of a STOPICONREC table,
// then passes the table to AddStateIconTips, where a switch on the icon id picks fixed texts from
// the settings. UpdateStopIcons drives both and then places the icons and sets their tips. The
// stages share bShown, szTip and the heading flag in dwCstValue, so ClearStopIconTexts has to run
// before a table is filled again, or texts pile up. Rule texts go only into rows already shown,
// whereas a fixed text makes its row shown.
DWORD g_OHPInterleaveAvail;
// Kept by the watermark dialog: its watermarks shared with all users and
// its personal ones. Kept by the watermark and overlay page: the device's
// own settings of copy protection, header and footer, page numbers and
// date stamps (flags 1 to 4).
DWORD g_WmkPublicCount;
DWORD g_WmkPrivateCount;
// Indexed from 0: entry 0 feeds icon 2191, entry 1 icon 2194, entry 2 icons 2193 and 2196, entry 3
// icons 2192 and 2195.
DWORD g_DevSettingFlags[4];

// Limit of different rule texts per row in one run; a 21st is dropped without notice.
constexpr int ICON_TEXT_NUMBERS = 20;

static const WCHAR* Record(const MSGSTRREC* pBlock, DWORD dwNumber, WCHAR* pszCopy)
{
    // The copy starts empty, so a missing block or a number out of range yields an empty string
    // and never NULL. Records have a fixed width and may fill it without a terminator, hence the
    // added zero: the caller's buffer needs MSG_RECLEN + 1 characters and must outlive the use of
    // the result.
    pszCopy[0] = 0;
    if (pBlock && dwNumber < (DWORD)MSG_RECORDS) {
        CopyMemory(pszCopy, pBlock[dwNumber].szText, MSG_RECLEN * sizeof(WCHAR));
        pszCopy[MSG_RECLEN] = 0;
    }
    return pszCopy;
}

/***********************************************************************
 *  ClearStopIconTexts
 */
void ClearStopIconTexts(HWND hDlg, STOPICONREC* pTable)
{
    // The walk has no row limit and ends only at a row with icon id 0, so the table needs that
    // closing row. Rows whose icon is not in this dialog keep their contents.
    for (STOPICONREC* p = pTable; p && p->dwIconId; p++)
        if (IsRunDlgItemPresent(hDlg, p->dwIconId)) {
            p->bShown = 0;
            // Also drops the heading flag, so the next rule text brings the heading again.
            p->dwCstValue = 0;
            p->szTip[0] = 0;
        }
}

// A rule text into an icon's tip: the heading in front of the first one.
static void AppendIconRuleText(STOPICONREC* pRow, const MSGSTRREC* pBlock, DWORD dwNumber)
{
    // Record 1 of the block is the heading. It is joined with the first rule text and appended as
    // one piece; the flag set afterwards lets later texts go in bare. Two calls with texts A and B
    // thus append heading plus A, then B.
    WCHAR szRec[MSG_RECLEN + 1];
    if (!(pRow->dwCstValue & STOPICON_HEADING)) {
        WCHAR szPiece[2 * MSG_RECLEN + 1];
        Record(pBlock, 1, szPiece);
        ConvEscNewLine(szPiece);
        // Measured after ConvEscNewLine, which works in place and may change the length. lstrcpynW
        // then gets the room that is left, terminator included, so a long text is cut instead of
        // running past the buffer.
        int n = lstrlenW(szPiece);
        lstrcpynW(szPiece + n, Record(pBlock, dwNumber, szRec), 2 * MSG_RECLEN + 1 - n);
        AppendTextLine(pRow->szTip, STOPICON_TIP_CCH, szPiece);
        pRow->dwCstValue |= STOPICON_HEADING;
    } else {
        AppendTextLine(pRow->szTip, STOPICON_TIP_CCH, Record(pBlock, dwNumber, szRec));
    }
}

// A fixed text into an icon's tip; the row is shown from then on.
static void AppendIconText(STOPICONREC* pRow, const MSGSTRREC* pBlock, DWORD dwNumber)
{
    // Neither a heading nor a check for duplicates here: a caller that wants the heading calls
    // AppendIconHeading first. The row becomes shown even when the record turns out empty.
    WCHAR szRec[MSG_RECLEN + 1];
    AppendTextLine(pRow->szTip, STOPICON_TIP_CCH, Record(pBlock, dwNumber, szRec));
    pRow->bShown = 1;
}

// The heading as a line of its own, once per row.
static void AppendIconHeading(STOPICONREC* pRow, const MSGSTRREC* pBlock)
{
    // The flag is the one AppendIconRuleText sets, so a row that already holds a rule text gets no
    // second heading.
    if (pRow->dwCstValue & STOPICON_HEADING)
        return;
    AppendHeadingLine(pRow->szTip, STOPICON_TIP_CCH, pBlock);
    pRow->dwCstValue |= STOPICON_HEADING;
}

// Hover text of one option of a combo box, the rule's text appended.
static void AddHoverText(DWORD dwCtlId, DWORD dwValue, const WCHAR* pszText)
{
    AppendHintTextLine(dwCtlId, dwValue, pszText, STOPICON_TIP_CCH);
}

/***********************************************************************
 *  BuildStopIconTexts
 */
void BuildStopIconTexts(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable)
{
    // Without a text block pBlock stays NULL and the rule stage below is skipped as a whole.
    HGLOBAL h = GetToolChipStrBlock();
    const MSGSTRREC* pBlock = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    // Per row: the record numbers already in its text in this run.
    DWORD (*pNumbers)[ICON_TEXT_NUMBERS] =
        (DWORD(*)[ICON_TEXT_NUMBERS])LocalAlloc(LPTR, STOPICON_ROWS * sizeof(DWORD[ICON_TEXT_NUMBERS]));
    // LPTR zeroes the memory, so each count starts at 0. Both arrays are indexed by the row's
    // place in pTable, not by its place in byId.
    DWORD* pCounts = (DWORD*)LocalAlloc(LPTR, STOPICON_ROWS * sizeof(DWORD));
    // The rows of the table in order of icon id, table order within an id:
    // an action finds its icon's rows without walking the whole table.
    struct ICONROW { DWORD dwId; int nRow; } byId[STOPICON_ROWS];
    int nById = 0;
    for (int i = 0; i < STOPICON_ROWS && pTable[i].dwIconId; i++) {
        int k = nById++;
        // Insertion sort. The strict comparison leaves rows of equal id in table order: ids 1192,
        // 1108, 1192 become (1108, row 1), (1192, row 0), (1192, row 2).
        for (; k > 0 && byId[k - 1].dwId > pTable[i].dwIconId; k--)
            byId[k] = byId[k - 1];
        byId[k] = {pTable[i].dwIconId, i};
    }
    if (pNumbers && pCounts && pBlock) {
        static constexpr DWORD kGroups[] = {CSTGRP_DEPEND, CSTGRP_CONFLICT, CSTGRP_RESET};
        for (DWORD dwGroup : kGroups) {
            const CSTGROUPRANGE* g = GetCstGroupRange(dwGroup);
            // A group whose range reaches past the loaded records is left out entirely, so
            // GetCstRecord is not asked for an index beyond the count.
            if (!g || g->dwFirst + g->dwCount > GetCstRecordCount())
                continue;
            for (DWORD r = g->dwFirst; r < g->dwFirst + g->dwCount; r++) {
                const CSTREC* pRec = GetCstRecord(r);
                // The conditions are evaluated at the first stop icon action that needs them and
                // at most once per record; further actions of the record reuse bHolds. Records
                // without such an action cost no evaluation.
                BOOL bEvaluated = FALSE, bHolds = FALSE;
                for (DWORD a = 0; a < pRec->byActionCount; a++) {
                    const CSTACTION* pAct = &pRec->pActions[a];
                    if (pAct->dwKind != CSTACT_STOPICON)
                        continue;
                    int nTarget = GetCstTargetItem(g_UIItemTable, bPrinterPass, r);
                    if (nTarget < 0 || !IsItemCtlPresent(hDlg, nTarget) || dwGroup == CSTGRP_RESET)
                        continue;
                    if (!bEvaluated) {
                        DWORD n = pRec->byCondCount;
                        // A dependency record that names a target option is evaluated without its
                        // last condition: of 3 conditions the first 2 count. The test of n keeps a
                        // count of 0 from wrapping round to a huge DWORD.
                        if (dwGroup == CSTGRP_DEPEND && pRec->szTargetOption[0] && n)
                            n--;
                        // bHolds is both the output of the call and the final result. The &&
                        // guarantees that it is read after the call, and an evaluation that does
                        // not end in CSTEVAL_DONE counts as not holding.
                        bHolds = EvaluateRecord(hDlg, dwCtlId, r, n, FALSE, NULL, &bHolds) == CSTEVAL_DONE && bHolds;
                        bEvaluated = TRUE;
                    }
                    if (!bHolds || pAct->dwArg >= (DWORD)MSG_RECORDS)
                        continue;
                    const UIITEM* pTarget = &g_UIItemTable[nTarget];
                    WCHAR szRec[MSG_RECLEN + 1];
                    // A conflict also explains itself on the option it rules out: the marked rows
                    // of the target's list whose keyword matches the record's target option get
                    // the same text as hover text.
                    if (dwGroup == CSTGRP_CONFLICT && pTarget->pOptionList) {
                        const BYTE* pList = (const BYTE*)pTarget->pOptionList;
                        // Option rows differ in size from list to list, so the first row's header
                        // gives the step: row i lies i * dwStride bytes from the start. A step
                        // smaller than the header, 0 included, keeps the loop from running.
                        DWORD dwStride = ((const OPTROWHDR*)pList)->dwSize;
                        for (DWORD i = 0; dwStride >= sizeof(OPTROWHDR) && i < OPTIDX_DEFAULTPAPER; i++) {
                            const OPTROWHDR* pRow = (const OPTROWHDR*)(pList + (size_t)i * dwStride);
                            // An empty keyword closes the list before the upper limit is reached.
                            if (!pRow->szKeyword[0])
                                break;
                            if (!pRow->dwMarkFlag)
                                continue;
                            if (CstRowKeyEqual(pRow->szKeyword, pRec->szTargetOption))
                                AddHoverText(pTarget->dwCtlId, pRow->dwValue, Record(pBlock, pAct->dwArg, szRec));
                        }
                    }
                    // Binary search for the first row of the icon id. For 1192 in 1108, 1192, 1192
                    // the bounds go from 0..3 to 0..1 to 1..1, and the loop after it visits
                    // positions 1 and 2. A target without an icon id starts with an empty range.
                    int lo = 0, hi = pTarget->dwStopIconId ? nById : 0;
                    while (lo < hi) {
                        int mid = (lo + hi) / 2;
                        if (byId[mid].dwId < pTarget->dwStopIconId)
                            lo = mid + 1;
                        else
                            hi = mid;
                    }
                    for (int j = lo; pTarget->dwStopIconId && j < nById && byId[j].dwId == pTarget->dwStopIconId; j++) {
                        int i = byId[j].nRow;
                        STOPICONREC* pRow = &pTable[i];
                        // Rule texts never make a row visible, so bShown must already be set when
                        // this function is called.
                        if (!pRow->bShown)
                            continue;
                        // Several records may lead to the same text; it goes into a row once.
                        // Actions with the numbers 5, 7, 5 leave the texts 5 and 7.
                        BOOL bHeld = FALSE;
                        for (DWORD k = 0; k < pCounts[i] && !bHeld; k++)
                            bHeld = pNumbers[i][k] == pAct->dwArg;
                        // A row whose list is full takes no more texts in this run.
                        if (bHeld || pCounts[i] >= ICON_TEXT_NUMBERS)
                            continue;
                        AppendIconRuleText(pRow, pBlock, pAct->dwArg);
                        pNumbers[i][pCounts[i]++] = pAct->dwArg;
                    }
                }
            }
        }
    }
    if (pNumbers)
        LocalFree(pNumbers);
    if (pCounts)
        LocalFree(pCounts);
    if (pBlock)
        GlobalUnlock(h);
    // Called after the unlock, as it takes its own lock, and also when the rule stage was skipped.
    // Fixed texts therefore follow the rule texts in a tip.
    AddStateIconTips(hDlg, pTable);
}

// Whether the first N-up table has a "Booklet" row with a non-zero second value.
static BOOL NupTableHasBooklet(const PAGECTX* pCtx)
{
    // A missing table counts as having no booklet row, and no more than 64 rows are read.
    const OPTROW146* p = GetNupOptionTable(pCtx, FALSE);
    for (int i = 0; p && p[i].hdr.szKeyword[0] && i < 64; i++)
        if (QNV_KeyEqual(p[i].hdr.szKeyword, "Booklet") && p[i].wHostStringId)
            return TRUE;
    return FALSE;
}

static BOOL IsTransparency(WORD wMedia)
{
    // TRUE only if the medium's value belongs to a row with the keyword OHP or OHP2; without a
    // capability block no medium counts as one.
    const OPTROW240* p = g_CapsBlock ? g_CapsBlock->MediaTypeList : NULL;
    for (int i = 0; p && p[i].hdr.szKeyword[0] && i < 256; i++) {
        char szKey[33];
        // lstrcpynA cuts the copy at 32 characters and terminates it, which bounds the comparisons
        // below.
        lstrcpynA(szKey, p[i].hdr.szKeyword, sizeof(szKey));
        if ((QNV_KeyEqual(szKey, "OHP") || QNV_KeyEqual(szKey, "OHP2")) && p[i].hdr.dwValue == wMedia)
            return TRUE;
    }
    return FALSE;
}

static DWORD AutoTrayId(void)
{
    const INTRAYROW* p = g_CapsBlock ? g_CapsBlock->InTrayList : NULL;
    for (int i = 0; p && p[i].hdr.szKeyword[0] && i < 256; i++)
        if (QNV_KeyEqual(p[i].hdr.szKeyword, "InTrayAuto"))
            return p[i].hdr.dwValue;
    // Fallback id when there is no tray list or it has no InTrayAuto row.
    return 7;
}

// The watermark entry (public flag, then its WMINFO) of an entry of list 1681.
struct WMKENTRY {
    // The flag has to stay in front of the WMINFO: the list's item data is cast to this layout.
    DWORD bPublic;
    WMINFO Info;
};

static const WMKENTRY* WmkEntry(HWND hDlg, int nIndex)
{
    // The item data of list 1681 is a pointer to the entry, lent to the caller and not to be freed
    // here. An error from LB_GETCOUNT is -1, so then every index is refused. LB_ERR as item data
    // is not zero and needs its own test before the cast.
    HWND hList = GetDlgItem(hDlg, 1681);
    if (!hList || nIndex < 0 || nIndex >= (int)SendMessageW(hList, LB_GETCOUNT, 0, 0))
        return NULL;
    LRESULT l = SendMessageW(hList, LB_GETITEMDATA, (WPARAM)nIndex, 0);
    return l && l != LB_ERR ? (const WMKENTRY*)l : NULL;
}

static BOOL WmkHasKey(const WMKENTRY* e)
{
    // A NULL entry has no key, so the negated call is true for it; callers that look for an entry
    // without a key test the pointer first.
    return e && e->Info.szKey[0];
}

/***********************************************************************
 *  AddStateIconTips
 *
 * The fixed texts of the icons whose state follows from the settings.
 */
int AddStateIconTips(HWND hDlg, STOPICONREC* pTable)
{
    HGLOBAL h = GetToolChipStrBlock();
    const MSGSTRREC* pBlock = h ? (const MSGSTRREC*)GlobalLock(h) : NULL;
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* d = GetCtxOEMDev(pCtx);
    const DEVOPTION* pDevOpt = GetCtxDevOption(pCtx);
    const PAGEDATA* pData = GetCtxPageData(pCtx);
    const CAPSBLOCK* c = g_CapsBlock;
    BOOL bPlugIn = !IsFullUISheet(pCtx);
    BOOL bExcel = IsExcelProcess();
    BOOL bExcelJob = pData && pData->bExcelJobCtrl == 1;
    // Two bits are tested together: 0x20 alone means public mode, while 0x60 or 0x40 does not.
    BOOL bPublicMode = pData && (pData->dwStateFlags & 0x60) == 0x20;
    // Without texts or a capability block no case runs, so g_OHPInterleaveAvail and the device
    // settings stay as they are too.
    for (int i = 0; pBlock && c && i < STOPICON_ROWS && pTable[i].dwIconId; i++) {
        STOPICONREC* p = &pTable[i];
        if (!IsRunDlgItemPresent(hDlg, p->dwIconId))
            continue;
        switch (p->dwIconId) {
        case 1108:
            // The cast through WORD keeps a negative source from being sign-extended: -1 compares
            // as 65535.
            if (d && c->PaperSourceTraySetting && (DWORD)(WORD)d->nDefaultSource != AutoTrayId())
                AppendIconText(p, pBlock, 40);
            break;
        case 1113:
            if (d && bPlugIn && c->BookletPrint && d->nDuplex == 3)
                AppendIconText(p, pBlock, 154);
            break;
        case 1119:
            // Value 7 is accepted without a text only when bPlugIn is set. On the full sheet it
            // brings text 252, and 8 alone stays quiet.
            if (d && !bPlugIn && d->nColorMatch != 8)
                AppendIconText(p, pBlock, 252);
            else if (d && bPlugIn && d->nColorMatch != 7 && d->nColorMatch != 8)
                AppendIconText(p, pBlock, 251);
            break;
        case 1153:
            if (d && c->BCoverPrint && d->nDuplex == 3 && d->bFrontCover && d->bBackCover && !NupTableHasBooklet(pCtx))
                AppendIconText(p, pBlock, 131);
            break;
        case 1154:
            if (d && bPlugIn && c->OHPPrint && c->OHP_Interleave) {
                // Computed afresh from the constraint state of control 1214, then withdrawn for
                // uncollated multiple copies on transparencies. With 2 copies, bCollate 0 and an
                // OHP medium the text appears and bOHP is cleared; with 1 copy only the constraint
                // counts. No other case of this switch writes to the device settings.
                g_OHPInterleaveAvail = !IsCtlItemConstrained(0, 1214, g_UIItemTable);
                if (!d->bCollate && d->nCopies >= 2 &&
                    IsTransparency(GetTrayMediaType(c, (WORD)d->nDefaultSource, d))) {
                    g_OHPInterleaveAvail = 0;
                    AppendIconText(p, pBlock, 132);
                    d->bOHP = 0;
                }
            }
            break;
        case 1192:
            // The printer overlay's download button, and the colour
            // profiles' download icon: the tool is not installed.
            if (!c->Overlay_DlgType && !IsInstalledDLManager())
                AppendIconText(p, pBlock, 205);
            break;
        case 1530:
            if (!IsInstalledDLManager())
                AppendIconText(p, pBlock, 205);
            break;
        case 1219: {
            if (!d)
                break;
            // The sheet's overlay forms: form files on a model with the
            // overlay dialog, else printer forms.
            BOOL bForms = FALSE;
            // pOvlFormList is untyped, and Overlay_DlgType decides which list it is. Both casts
            // must follow that same switch, or the list would be read with the wrong layout.
            if (pData && pData->pOvlFormList)
                bForms = c->Overlay_DlgType ? GetFormFileListHead((const FORMFILELIST*)pData->pOvlFormList) != NULL
                                            : GetPrnFormListHead((const PRNFORMLIST*)pData->pOvlFormList) != NULL;
            // The tests are independent, so texts can add up. With booklet, colour mode 1, nDuplex
            // 3 and forms, 156 and 157 appear; without forms just 158; with nDuplex 1 and no
            // forms, 156 and 158.
            BOOL bBooklet = c->BookletPrint != 0;
            if (!bBooklet && d->nColorMode == 1)
                AppendIconText(p, pBlock, 155);
            if (bBooklet && d->nColorMode == 1 && (d->nDuplex != 3 || bForms))
                AppendIconText(p, pBlock, 156);
            if (bForms && bBooklet && d->nDuplex == 3)
                AppendIconText(p, pBlock, 157);
            if (!bForms)
                AppendIconText(p, pBlock, 158);
            break;
        }
        case 1927: {
            // The preset editing dialog: sharing or keeping the selected
            // preset for oneself within the limits of each store.
            const EASYSETREC* e = GetEditEasySetEntry(hDlg, g_EditEasySetSel);
            if (!e)
                break;
            // Without administrator access the store limits play no part: a private preset gets
            // text 20, any other none.
            if (!g_CstAdminAccess) {
                if (e->bPrivate)
                    AppendIconText(p, pBlock, 20);
                break;
            }
            DWORD nPrivate, nShared;
            CountEditEasySets(hDlg, &nPrivate, &nShared);
            // The store that would receive the preset is the one checked: a private one against 30
            // shared, a shared one against 20 private. Factory presets get no text for the private
            // limit.
            if (e->bPrivate && nShared >= 30)
                AppendIconText(p, pBlock, 22);
            else if (!e->bPrivate && !e->Head.wFactory && nPrivate >= 20)
                AppendIconText(p, pBlock, 21);
            break;
        }
        case 1929: {
            DWORD nPrivate, nShared;
            CountEditEasySets(hDlg, &nPrivate, &nShared);
            if (ListGetCount(hDlg, 1907) > 0 && nPrivate >= 20)
                AppendIconText(p, pBlock, 4);
            break;
        }
        case 1995: {
            const EASYSETLIST* pList = pData ? (const EASYSETLIST*)pData->hEasySetList : NULL;
            // The shared limit is tested first, so with both stores full only text 22 appears.
            if (CountSharedEasySet(pList) >= 30)
                AppendIconText(p, pBlock, 22);
            else if (CountPrivateEasySet(pList) >= 20)
                AppendIconText(p, pBlock, 21);
            break;
        }
        case 1297: {
            // GetSpecialItem may give a negative index, so it is checked before the item table is
            // read.
            int nRes = GetSpecialItem(UIIDX_RESOLUTION);
            if (nRes >= 0 && !g_UIItemTable[nRes].bConstrained && bExcel && bExcelJob)
                AppendIconText(p, pBlock, 253);
            break;
        }
        case 1399:
            // nDuplex 1 takes precedence: bBindingSame is looked at only for other values.
            if (d && d->nDuplex == 1)
                AppendIconText(p, pBlock, 91);
            else if (d && d->bBindingSame)
                AppendIconText(p, pBlock, 90);
            break;
        case 1425:
            if (d && d->nDuplex == 1)
                AppendIconText(p, pBlock, 101);
            break;
        case 1548:
            if (ListGetCount(hDlg, 1547) == 10)
                AppendIconText(p, pBlock, 292);
            break;
        case 2191:
            if (g_DevSettingFlags[0])
                AppendIconText(p, pBlock, 160);
            break;
        case 2192: case 2195:
            if (g_DevSettingFlags[3])
                AppendIconText(p, pBlock, 161);
            break;
        case 2193: case 2196:
            if (g_DevSettingFlags[2])
                AppendIconText(p, pBlock, 162);
            break;
        case 2194:
            if (g_DevSettingFlags[1])
                AppendIconText(p, pBlock, 66);
            break;
        case 2214:
            if (!bPlugIn && c->EMFSpool && pDevOpt && pDevOpt->EMFSpool) {
                // The heading has to go in before the text, since AppendIconText adds none itself.
                AppendIconHeading(p, pBlock);
                AppendIconText(p, pBlock, 304);
            }
            break;
        case 2215: {
            // One selection index serves both list 1280 and list 1681, so the two lists must keep
            // the same order. With nothing selected e is NULL and l is 0, and the tests of l have
            // to stand before it is read as a pointer.
            int r = ListGetCurSel(hDlg, 1280);
            const WMKENTRY* e = WmkEntry(hDlg, r);
            LRESULT l = r >= 0 ? ListGetItemData(hDlg, 1280, r) : 0;
            if (!g_CstAdminAccess && e && !WmkHasKey(e) && l && l != LB_ERR && *(const DWORD*)l)
                AppendIconText(p, pBlock, 151);
            break;
        }
        case 2216:
            if (d && c->BookletPrint) {
                // With booklet printing, nDuplex 3 under bPlugIn wins over the colour mode;
                // otherwise colour mode 1 brings 153 here and 152 on a model without booklets.
                if (bPlugIn && d->nDuplex == 3)
                    AppendIconText(p, pBlock, 154);
                else if (d->nColorMode == 1)
                    AppendIconText(p, pBlock, 153);
            } else if (d && d->nColorMode == 1) {
                AppendIconText(p, pBlock, 152);
            }
            break;
        case 2217:
            // An administrator can use both stores, so both must be full: 30 shared and 19
            // personal ones bring no text. For others the personal store alone decides.
            if (g_CstAdminAccess ? (g_WmkPublicCount == 30 && g_WmkPrivateCount == 20) : g_WmkPrivateCount == 20)
                AppendIconText(p, pBlock, g_CstAdminAccess ? 182 : 183);
            break;
        case 2218: {
            const WMKENTRY* e = WmkEntry(hDlg, ListGetCurSel(hDlg, 1681));
            if (!g_CstAdminAccess && bPublicMode && e && !WmkHasKey(e))
                AppendIconText(p, pBlock, 184);
            // Text 184 needs an entry without a key and 185 one with a key, so the two never meet;
            // the bShown test matters for a row that was already shown before this case.
            if (!p->bShown && WmkHasKey(e))
                AppendIconText(p, pBlock, 185);
            break;
        }
        case 2219:
            if (!g_CstAdminAccess) {
                AppendIconText(p, pBlock, 20);
            } else if (d && ListGetCurSel(hDlg, 1681) >= 0) {
                // The devmode's position is checked against the list: a
                // list box error (-1) or a stale position reads nothing.
                const WMKENTRY* e = WmkEntry(hDlg, (int)d->wWmkListPos);
                // In public mode a public entry with a key brings 186, and one without a key
                // brings 21 if 20 personal watermarks exist. Outside public mode only the 30
                // shared ones are checked.
                if (bPublicMode && e && e->bPublic == 1) {
                    if (WmkHasKey(e))
                        AppendIconText(p, pBlock, 186);
                    else if (g_WmkPrivateCount == 20)
                        AppendIconText(p, pBlock, 21);
                } else if (!bPublicMode && g_WmkPublicCount == 30) {
                    AppendIconText(p, pBlock, 22);
                }
            }
            break;
        case 2220:
            if (d && c->_2Color && d->nColorMode != 2)
                AppendIconText(p, pBlock, 250);
            break;
        case 2221:
            if (d && d->ColorAdjustMFP.nMatchSettings == 1 && d->ColorAdjustMFP.nMatchType == 0)
                AppendIconText(p, pBlock, 270);
            break;
        case 2222:
            if (pDevOpt && !pDevOpt->Vistaline && pData && !pData->szDeviceAddress[0])
                AppendIconText(p, pBlock, 282);
            break;
        case 2223: case 2224:
            if (d && d->nDuplex == 3 && c->BookletPrint && !NupTableHasBooklet(pCtx))
                AppendIconText(p, pBlock, p->dwIconId == 2223 ? 73 : 74);
            break;
        case 2260:
            if (bExcel && bExcelJob)
                AppendIconText(p, pBlock, 41);
            break;
        case 2264:
            // No condition: this row is shown whenever its icon is in the dialog, and only the
            // wording depends on bExcel.
            AppendIconText(p, pBlock, bExcel ? 300 : 301);
            break;
        case 2502:
            if (!bPlugIn && c->EMFSpool && IsAuthFeatureSelected(hDlg, g_DeviceOptionList)) {
                AppendIconHeading(p, pBlock);
                AppendIconText(p, pBlock, 304);
            }
            break;
        case 2503:
            if (!bPlugIn && c->EMFSpool &&
                (IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_Engin") ||
                 IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_GeneralSV") ||
                 IsDevOptionSelected(pDevOpt, "DevUserAuthentication", "DevUserAuthentic_InterSV") ||
                 IsDevOptionSelected(pDevOpt, "DevAccountTrack", "DevAccountTrack_Ena") ||
                 IsDlgButtonChecked(hDlg, 2189) == BST_CHECKED || IsDlgButtonChecked(hDlg, 2190) == BST_CHECKED)) {
                AppendIconHeading(p, pBlock);
                // Records 305 to 308 are consecutive parts and go in as four texts under one
                // heading.
                for (DWORD n = 305; n <= 308; n++)
                    AppendIconText(p, pBlock, n);
            }
            break;
        default:
            break;
        }
    }
    if (pBlock)
        GlobalUnlock(h);
    // The result is 1 on every path and does not tell whether a text was added.
    return 1;
}

/***********************************************************************
 *  UpdateStopIcons
 *
 * The last stage of a run: the tips built, every icon of the dialog shown
 * or hidden, and its tip set. A shown icon is drawn by the repaint the run
 * asks for next, not here as well.
 */
void UpdateStopIcons(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable)
{
    (void)hToolTip;
    // Must come before the loop, which reads the finished szTip of each row and hands the table on
    // for placing the icons.
    BuildStopIconTexts(hDlg, dwCtlId, bPrinterPass, pTable);
    for (int i = 0; i < STOPICON_ROWS && pTable[i].dwIconId; i++) {
        if (!IsRunDlgItemPresent(hDlg, pTable[i].dwIconId))
            continue;
        HWND hCtl = GetRunDlgItem(hDlg, pTable[i].dwIconId);
        PlaceStopInfoIconsOf(hDlg, hCtl, pTable[i].dwIconId, pTable);
        AddStopIconTipOf(hCtl, EnsureStopIconTip(hCtl, &pTable[i]), pTable[i].szTip, i);
    }
}
