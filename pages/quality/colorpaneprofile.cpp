// The colour-profile pane: per object the RGB-source and destination
// profiles, and the simulation profile, paper-colour matching and CMYK
// grey. A profile is one of the model's or one of the user's profiles kept
// on the printer; the devmode keeps a copy of the chosen profile's record.
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "lists/sheetlists.h"
#include "resources/templates/ctlids.h"

#include <stdio.h>

static_assert(sizeof(PROFILEREF) == sizeof(PRNRESPROFILE), "a profile record is copied whole");

// Indices into kProfLists, with PL_COUNT as its size, so the enum and the table must keep the same
// order.
enum { PL_RGB, PL_DEST, PL_SIMU, PL_COUNT };

// One profile list of the pane: its controls, its model rows and the
// value from which entries are the user's.
struct PROFLISTDEF {
    int nLabel, nCombo;
    // With a threshold of 128, a stored 130 is the user's profile at index 2, while 5 is looked up
    // among the model rows. Model values must therefore stay below it.
    SHORT nThreshold;
    // Untyped because the lists have rows of different types. Code walks them as bytes in steps of
    // dwRowSize and relies on each row starting with an OPTROWHDR directly followed by its text.
    const void* pRows;
    DWORD dwRowSize;
    BOOL bSlotByte;      // rows carry the downloaded-slot byte at their end
};
static const PROFLISTDEF kProfLists[PL_COUNT] = {
    {IDC_PF_RGB_LABEL, IDC_PF_RGB_COMBO, 256, g_OptColAdj_RGBProf, sizeof(OPTTBLREC), FALSE},
    {IDC_PF_DEST_LABEL, IDC_PF_DEST_COMBO, 128, g_OptColAdj_DestinationProf, sizeof(OPTTBLREC), FALSE},
    {IDC_PF_SIMU_LABEL, IDC_PF_SIMU_COMBO, 128, g_OptColAdj_SimulationProf, sizeof(OPTROW241), TRUE},
};

static const DWORD kProfileStops[] = {IDC_STOP_PF_RGB, IDC_STOP_PF_DEST, IDC_STOP_PF_SIMU, IDC_STOP_PF_PAPERCOLOR,
                                      IDC_STOP_PF_GRAY};
static const HELPIDMAP kProfileHelpMap[] = {
    {2267, 6330}, {2268, 6330}, {2269, 6331}, {2270, 6331}, {2272, 6332}, {2273, 6332},
    {2274, 6333}, {2275, 6334}, {2276, 6334}, {1032, 9510}, {0, 0},
};
static const int kProfileLockList[] = {2267, 2268, 2269, 2270, 2272, 2273, 2274, 2275, 2276, 1032};

// The field and record of a list for an object kind (any kind other than
// 1 and 2 is text).
static SHORT* ProfileField(OEMDEV* pDev, int nList, int nKind, PROFILEREF** ppRec)
{
    // Number and record come from the same list and kind, so a caller can change the two together.
    // ppRec is written on every path and must not be null.
    switch (nList) {
    case PL_RGB:
        *ppRec = nKind == 1 ? &pDev->ImageRGBSc : nKind == 2 ? &pDev->GraphRGBSc : &pDev->CharRGBSc;
        return nKind == 1 ? &pDev->nImageRGBColor : nKind == 2 ? &pDev->nGraphicsRGBColor : &pDev->nCharRGBColor;
    case PL_DEST:
        *ppRec = nKind == 1 ? &pDev->ImageDestSc : nKind == 2 ? &pDev->GraphDestSc : &pDev->CharDestSc;
        return nKind == 1 ? &pDev->nImageDestColor : nKind == 2 ? &pDev->nGraphDestColor : &pDev->nCharDestColor;
    // There is one simulation profile for all objects, so the kind is ignored here.
    default:
        *ppRec = &pDev->SimProfile;
        return &pDev->nSimProfileMode;
    }
}

static const PRNRESPROFILE* UserList(PAGECTX* pCtx, int nList, DWORD* pnCount)
{
    // The returned array belongs to the context and is only borrowed. The count is zero whenever
    // the pointer is NULL, so a caller can rely on either.
    PRESETCTXLISTS* p = GetCtxPresetLists(pCtx);
    *pnCount = 0;
    if (!p)
        return NULL;
    switch (nList) {
    case PL_RGB: *pnCount = p->pRGBSourceProfs ? p->nRGBSourceProfs : 0; return p->pRGBSourceProfs;
    case PL_DEST: *pnCount = p->pDestinationProfs ? p->nDestinationProfs : 0; return p->pDestinationProfs;
    default: *pnCount = p->pSimulationProfs ? p->nSimulationProfs : 0; return p->pSimulationProfs;
    }
}

static const OPTROWHDR* ModelRowOf(int nList, LONG nValue)
{
    const PROFLISTDEF& d = kProfLists[nList];
    // An empty keyword ends the table. The first row with the value wins, and NULL means the model
    // has no such row.
    for (const BYTE* p = (const BYTE*)d.pRows; ((const OPTROWHDR*)p)->szKeyword[0]; p += d.dwRowSize)
        if ((LONG)((const OPTROWHDR*)p)->dwValue == nValue)
            return (const OPTROWHDR*)p;
    return NULL;
}

/***********************************************************************
 *  SetProfileValue
 *
 * The profile setter: the value into the field, and the record from the
 * model row (its text as the profile name) or the user's profile. A user
 * index past the end of the sheet's list leaves the record cleared.
 */
static void SetProfileValue(PAGECTX* pCtx, int nList, int nKind, SHORT nValue)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    PROFILEREF* pRec = NULL;
    SHORT* pField = ProfileField(pDev, nList, nKind, &pRec);
    *pField = nValue;
    // Cleared before anything is copied, so no part of the former profile remains if the new one
    // has a shorter name or is not found.
    ZeroMemory(pRec, sizeof(*pRec));
    // A model value takes its name from the row's text, cut to the size of the field and always
    // terminated. User profiles continue below.
    if (nValue < kProfLists[nList].nThreshold) {
        if (const OPTROWHDR* pRow = ModelRowOf(nList, nValue))
            lstrcpynW(pRec->szProfileName, (const WCHAR*)((const BYTE*)pRow + sizeof(OPTROWHDR)),
                      ARRAYSIZE(pRec->szProfileName));
        return;
    }
    DWORD nCount = 0;
    const PRNRESPROFILE* pUser = UserList(pCtx, nList, &nCount);
    // Cannot be negative, because smaller values have returned above. For the RGB list, 258 - 256
    // gives index 2.
    DWORD i = (DWORD)(nValue - kProfLists[nList].nThreshold);
    // The index must lie within both the reported count and the fixed list limit. The whole record
    // is copied, which the assertion on equal sizes at the top makes valid.
    if (pUser && i < nCount && i < PRNRESPROFILE_LIST_MAX)
        CopyMemory(pRec, &pUser[i], sizeof(*pRec));
}

// "download (profile) location", or "download location" without a name.
static BOOL UserProfileText(const PRNRESPROFILE* p, WCHAR* pszOut, int cchOut)
{
    // A record without a download name has no text, and its FALSE makes FillProfileList leave it
    // out of the list.
    if (!p || !p->szDownloadName[0])
        return FALSE;
    const WCHAR* pszLoc = L"";
    // Looks up the location name by the profile's source type. If the capabilities or a matching
    // row are absent, the text is built without a location.
    if (g_CapsBlock && g_CapsBlock->Prof_LocationList)
        for (const OPTROW272* r = g_CapsBlock->Prof_LocationList; r->hdr.szKeyword[0]; r++)
            if (r->hdr.dwValue == p->dwSrcType) {
                pszLoc = r->szText;
                break;
            }
    // Bounded copies end in a null even if a name fills its whole array in the record, so the
    // formatting below cannot run past it.
    WCHAR szDl[PRNRESPROFILE_NAME_LEN], szName[PRNRESPROFILE_NAME_LEN];
    lstrcpynW(szDl, p->szDownloadName, PRNRESPROFILE_NAME_LEN);
    lstrcpynW(szName, p->szProfileName, PRNRESPROFILE_NAME_LEN);
    if (szName[0])
        swprintf(pszOut, cchOut, L"%ls (%ls) %ls", szDl, szName, pszLoc);
    else
        swprintf(pszOut, cchOut, L"%ls %ls", szDl, pszLoc);
    return TRUE;
}

// Counts the rows that FillProfileList adds, so its test of the slot byte must stay the same as
// there. The result is the position of the first user item.
static int ModelItemCount(int nList)
{
    const PROFLISTDEF& d = kProfLists[nList];
    int n = 0;
    for (const BYTE* p = (const BYTE*)d.pRows; ((const OPTROWHDR*)p)->szKeyword[0]; p += d.dwRowSize)
        if (!d.bSlotByte || !p[d.dwRowSize - 1])
            n++;
    return n;
}

// The value an item stands for: the model row's option value, or the
// user item's data.
static LONG ItemValue(HWND hPane, int nList, int nItem)
{
    LRESULT r = ComboGetItemData(hPane, kProfLists[nList].nCombo, nItem);
    // LONG_MIN is outside the range of a SHORT, so an item without usable data never matches a
    // stored value.
    if (r == CB_ERR)
        return LONG_MIN;
    // Position alone tells the two kinds of item data apart: a number for user items, a pointer to
    // a row for model items. The combo must therefore keep its items in the order they were added.
    if (nItem >= ModelItemCount(nList))
        return (LONG)r;
    return r ? (LONG)((const OPTROWHDR*)r)->dwValue : LONG_MIN;
}

static void FillProfileList(HWND hPane, PAGECTX* pCtx, int nList)
{
    const PROFLISTDEF& d = kProfLists[nList];
    ComboResetContent(hPane, d.nCombo);
    for (const BYTE* p = (const BYTE*)d.pRows; ((const OPTROWHDR*)p)->szKeyword[0]; p += d.dwRowSize) {
        // A row whose last byte is set stands for a downloaded slot and is not offered as a model
        // profile.
        if (d.bSlotByte && p[d.dwRowSize - 1])
            continue;
        int i = ComboAddString(hPane, d.nCombo, 0, (const WCHAR*)(p + sizeof(OPTROWHDR)));
        // The item data points into the constant row table, which outlives the combo, so nothing
        // has to be freed.
        if (i >= 0)
            ComboSetItemData(hPane, d.nCombo, i, (LPARAM)p);
    }
    // The full sheet lists the model's profiles only; user profiles are added on the other sheets.
    if (IsFullUISheet(pCtx))
        return;
    DWORD nCount = 0;
    const PRNRESPROFILE* pUser = UserList(pCtx, nList, &nCount);
    for (DWORD i = 0; pUser && i < nCount && i < PRNRESPROFILE_LIST_MAX; i++) {
        WCHAR sz[160];
        // A skipped profile leaves no gap in the list, so an item's position does not give its
        // index. That is why the number itself is kept as item data.
        if (!UserProfileText(&pUser[i], sz, ARRAYSIZE(sz)))
            continue;
        int n = ComboAddString(hPane, d.nCombo, 0, sz);
        // The number stored is the one the devmode will hold: the third destination profile gets
        // 128 + 2 = 130.
        if (n >= 0)
            ComboSetItemData(hPane, d.nCombo, n, (LPARAM)(d.nThreshold + (LONG)i));
    }
}

static BOOL IsEachMode(PAGECTX* pCtx)
{
    const OEMDEV* pDev = GetCtxOEMDev(pCtx);
    return pDev && pDev->ColorAdjustMFP.nMatchSettings == 1;
}

static int CurrentKind(PAGECTX* pCtx)
{
    // Reads the devmode without a test. The pane procedure returns early when there is none, so
    // this may be called only from behind that check.
    return GetCtxOEMDev(pCtx)->ColorAdjustMFP.nMatchType;
}

static void SelectProfileItem(HWND hPane, PAGECTX* pCtx, int nList)
{
    const PROFLISTDEF& d = kProfLists[nList];
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    BYTE nMode = pDev->ColorAdjustMFP.nMatchSettings;
    // For all objects the first item is shown but not stored, so the per-object choices survive
    // underneath.
    if (nMode == 0) {
        ComboSetCurSel(hPane, d.nCombo, 0);
        return;
    }
    // In any mode other than 0 and 1 nothing is selected.
    if (nMode != 1) {
        ComboSetCurSel(hPane, d.nCombo, -1);
        return;
    }
    // Not used afterwards, but ProfileField writes through the address and needs a place for it.
    PROFILEREF* pRec = NULL;
    SHORT nValue = *ProfileField(pDev, nList, CurrentKind(pCtx), &pRec);
    int n = ComboGetCount(hPane, d.nCombo);
    for (int i = 0; i < n; i++)
        if (ItemValue(hPane, nList, i) == nValue) {
            ComboSetCurSel(hPane, d.nCombo, i);
            return;
        }
    // A stored value no item has: the first item stands in for it.
    ComboSetCurSel(hPane, d.nCombo, 0);
    if (n > 0)
        SetProfileValue(pCtx, nList, CurrentKind(pCtx), (SHORT)ItemValue(hPane, nList, 0));
}

static void SelectProfileControls(HWND hPane, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    for (int l = 0; l < PL_COUNT; l++)
        SelectProfileItem(hPane, pCtx, l);
    BYTE nMode = pDev->ColorAdjustMFP.nMatchSettings;
    if (nMode == 0) {
        ComboSetCurSel(hPane, IDC_PF_GRAY_COMBO, 0);
    } else if (nMode == 1) {
        SelectOptionValue(hPane, IDC_PF_GRAY_COMBO, pDev->nSimCMYKGray);
        // The same rule as for the profiles: a grey value that leaves nothing selected gives way
        // to the first row, on screen and in the devmode.
        if (ComboGetCurSel(hPane, IDC_PF_GRAY_COMBO) < 0) {
            ComboSetCurSel(hPane, IDC_PF_GRAY_COMBO, 0);
            if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, IDC_PF_GRAY_COMBO))
                pDev->nSimCMYKGray = (SHORT)pRow->dwValue;
        }
    } else {
        ComboSetCurSel(hPane, IDC_PF_GRAY_COMBO, -1);
    }
    // The check box shows the stored flag in every mode, unlike the lists.
    ButtonSetCheck(hPane, IDC_PF_PAPERCOLOR, pDev->bMatchPaperColor ? BST_CHECKED : BST_UNCHECKED);
}

static void RefreshProfilePane(HWND hPane, PAGECTX* pCtx)
{
    SetPaneTexts(hPane, pCtx, IDD_COLADJ_PROFILE, g_DispColAdjIccProf, FALSE);
    // All lists are filled before SelectProfileControls, which searches their items for the stored
    // values.
    for (int l = 0; l < PL_COUNT; l++)
        FillProfileList(hPane, pCtx, l);
    FillOptionCombo(hPane, IDC_PF_GRAY_COMBO, g_OptColAdj_Simu_CMYKGray, sizeof(OPTTBLREC));
    SelectProfileControls(hPane, pCtx);
}

// A pair is on exactly in per-object mode: a pair switched off in the
// all-objects mode comes back when the user chooses each object.
static void SetProfileStates(HWND hPane, PAGECTX* pCtx)
{
    BOOL bEach = IsEachMode(pCtx);
    static const int kPairs[][2] = {{IDC_PF_RGB_LABEL, IDC_PF_RGB_COMBO}, {IDC_PF_DEST_LABEL, IDC_PF_DEST_COMBO},
                                    {IDC_PF_SIMU_LABEL, IDC_PF_SIMU_COMBO}, {IDC_PF_GRAY_LABEL, IDC_PF_GRAY_COMBO},
                                    {IDC_PF_PAPERCOLOR, IDC_PF_PAPERCOLOR}};
    // Paper colour is one control without a label of its own, so its pair names the same id twice.
    for (const auto& p : kPairs) {
        BOOL bOn = bEach;
        EnableDlgItem(hPane, p[0], bOn);
        EnableDlgItem(hPane, p[1], bOn);
    }
    EnableDlgItem(hPane, IDC_DEFAULT, bEach);
    // Comes after the enabling above, which could otherwise switch a locked control on again.
    LockPaneControls(hPane, pCtx, kProfileLockList, ARRAYSIZE(kProfileLockList));
}

static void StoreProfileList(HWND hPane, PAGECTX* pCtx, int nList)
{
    int i = ComboGetCurSel(hPane, kProfLists[nList].nCombo);
    // A negative index means no selection, and the stored profile is then left alone.
    if (i >= 0)
        SetProfileValue(pCtx, nList, CurrentKind(pCtx), (SHORT)ItemValue(hPane, nList, i));
}

static void StoreProfilePane(HWND hPane, PAGECTX* pCtx)
{
    if (!IsEachMode(pCtx))
        return;
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    for (int l = 0; l < PL_COUNT; l++)
        StoreProfileList(hPane, pCtx, l);
    pDev->bMatchPaperColor = ButtonGetCheck(hPane, IDC_PF_PAPERCOLOR) == BST_CHECKED ? 1 : 0;
    if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, IDC_PF_GRAY_COMBO))
        pDev->nSimCMYKGray = (SHORT)pRow->dwValue;
}

// A change: the addressed field (and record) kept, stored, checked, put
// back on refusal; no hint.
static void OnProfileChange(HWND hPane, PAGECTX* pCtx, int nCtlId)
{
    HWND hDlg = GetParent(hPane);
    // Outside per-object mode the choice is not written; the pane is only selected anew.
    if (!IsEachMode(pCtx)) {
        SelectColorAdjustPane(hDlg, pCtx);
        return;
    }
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // -1 stands for the grey list and the paper-colour box, which have no profile record.
    int nList = nCtlId == IDC_PF_RGB_COMBO ? PL_RGB : nCtlId == IDC_PF_DEST_COMBO ? PL_DEST
              : nCtlId == IDC_PF_SIMU_COMBO ? PL_SIMU : -1;
    PROFILEREF* pRec = NULL;
    // A null pField from here on means the paper-colour flag, which is a byte and so cannot be
    // reached through a SHORT pointer.
    SHORT* pField = nList >= 0 ? ProfileField(pDev, nList, CurrentKind(pCtx), &pRec)
                  : nCtlId == IDC_PF_GRAY_COMBO ? &pDev->nSimCMYKGray : NULL;
    SHORT nOld = pField ? *pField : pDev->bMatchPaperColor;
    // The old record is kept by value. Calling SetProfileValue with the old number would rebuild
    // it, and would leave it cleared if that profile is no longer in the user's list.
    PROFILEREF oldRec = {};
    if (pRec)
        oldRec = *pRec;
    if (nList >= 0)
        StoreProfileList(hPane, pCtx, nList);
    else if (pField) {
        if (const OPTROWHDR* pRow = (const OPTROWHDR*)SelectedOptionRow(hPane, nCtlId))
            *pField = (SHORT)pRow->dwValue;
    } else
        pDev->bMatchPaperColor = ButtonGetCheck(hPane, IDC_PF_PAPERCOLOR) == BST_CHECKED ? 1 : 0;
    // The checker runs with the new value already stored. On refusal number and record go back
    // together, and the controls are selected again to match.
    if (PaneRefused(DoConstraints(0, hPane, GetPaneToolWnd(hPane), (DWORD)nCtlId, -1, 0))) {
        if (pField)
            *pField = nOld;
        else
            pDev->bMatchPaperColor = (BYTE)nOld;
        if (pRec)
            *pRec = oldRec;
        SelectProfileControls(hPane, pCtx);
    }
    SHORT nNow = pField ? *pField : pDev->bMatchPaperColor;
    // After a refusal the value equals nOld again, so only a change that lasted is announced.
    if (nNow != nOld)
        NotifyPaneChanged(hPane, pCtx);
    SelectColorAdjustPane(hDlg, pCtx);
}

static void OnProfileDefault(HWND hPane, PAGECTX* pCtx)
{
    HWND hDlg = GetParent(hPane);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    DlgEnsureFocusCtrl(hPane, IDC_DEFAULT);
    // The object is the one selected in the dialog. A negative answer means none, and the reset is
    // then skipped.
    int nKind = SelectedColorObject(hDlg);
    BOOL bChanged = FALSE;
    if (pDef && IsEachMode(pCtx) && nKind >= 0) {
        // Text and image keep their own kind and everything else goes to the graphics fields; kind
        // 3, for example, becomes 2.
        int k = nKind == 0 || nKind == 1 ? nKind : 2;
        for (int l = 0; l < PL_COUNT; l++) {
            PROFILEREF* pRec = NULL;
            // The cast only meets the parameter type of ProfileField; the defaults are read here
            // and not written.
            SHORT nDef = *ProfileField((OEMDEV*)pDef, l, k, &pRec);
            if (*ProfileField(pDev, l, k, &pRec) != nDef) {
                // The record is built anew from the default number and not copied from the default
                // devmode, so it always belongs to the lists of this sheet.
                SetProfileValue(pCtx, l, k, nDef);
                bChanged = TRUE;
            }
        }
        // Paper colour and grey are not kept per object, so they return to their defaults
        // whichever object is selected.
        if (pDev->bMatchPaperColor != pDef->bMatchPaperColor || pDev->nSimCMYKGray != pDef->nSimCMYKGray) {
            pDev->bMatchPaperColor = pDef->bMatchPaperColor;
            pDev->nSimCMYKGray = pDef->nSimCMYKGray;
            bChanged = TRUE;
        }
    }
    SelectProfileControls(hPane, pCtx);
    if (bChanged) {
        // The checker's answer is not used here, so the defaults are not rolled back as a single
        // change would be. It runs only if something differed.
        DoConstraints(0, hPane, GetPaneToolWnd(hPane), 0, -1, 0);
        NotifyPaneChanged(hPane, pCtx);
    }
    SelectColorAdjustPane(hPane, pCtx);
}

static void DrawProfileItem(HWND hPane, PAGECTX* pCtx, const DRAWITEMSTRUCT* pItem)
{
    int nList = pItem->CtlID == IDC_PF_RGB_COMBO ? PL_RGB : pItem->CtlID == IDC_PF_DEST_COMBO ? PL_DEST : PL_SIMU;
    // For a combo without a selection itemID is -1 after the cast, which is below any count, so
    // that case also goes to the common drawing.
    if ((int)pItem->itemID < ModelItemCount(nList)) {
        DrawOwnerComboItem(pItem);
        return;
    }
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        DWORD nCount = 0;
        const PRNRESPROFILE* pUser = UserList(pCtx, nList, &nCount);
        // Item data below the threshold would wrap to a very large index and fail the bounds test
        // that follows.
        DWORD i = (DWORD)((LONG)pItem->itemData - kProfLists[nList].nThreshold);
        WCHAR sz[160];
        if (pUser && i < nCount && i < PRNRESPROFILE_LIST_MAX && UserProfileText(&pUser[i], sz, ARRAYSIZE(sz))) {
            // The RGB-source list tries its text again when the output fails.
            int nTries = nList == PL_RGB ? 5 : 1;
            // Stops at the first successful output, so the further tries cost nothing in the
            // normal case.
            while (nTries-- > 0 && !DrawItemIconTextEx(pItem, 0, sz))
                ;
        }
    }
    // Besides a plain focus change, the rectangle is drawn again after a full redraw if the
    // control really has the focus, since the background fill has just covered it.
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
    (void)hPane;
}

/***********************************************************************
 *  ColAdjProfilePaneProc
 */
INT_PTR CALLBACK ColAdjProfilePaneProc(HWND hPane, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAGECTX* pCtx = uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPaneCtx(hPane);
    if (uMsg == WM_INITDIALOG) {
        InitColorPane(hPane, pCtx, IDD_COLADJ_PROFILE, kProfileStops, ARRAYSIZE(kProfileStops), TRUE);
        return 1;
    }
    // The helpers below use the devmode without testing it, so this check has to come before any
    // of them is reached.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    switch (uMsg) {
    case WM_COMMAND: {
        int nId = LOWORD(wParam), nCode = HIWORD(wParam);
        if (nId == IDC_DEFAULT && nCode == BN_CLICKED)
            OnProfileDefault(hPane, pCtx);
        else if (nId == IDC_PF_PAPERCOLOR && nCode == BN_CLICKED)
            OnProfileChange(hPane, pCtx, nId);
        else if ((nId == IDC_PF_RGB_COMBO || nId == IDC_PF_DEST_COMBO || nId == IDC_PF_SIMU_COMBO ||
                  nId == IDC_PF_GRAY_COMBO) && nCode == CBN_SELENDOK)
            OnProfileChange(hPane, pCtx, nId);
        else
            return 0;
        return 1;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        for (DWORD id : kProfileStops)
            if (wParam == id) {
                DrawStopInfoIcons(hPane, id, pItem, g_StopIconTable);
                return 1;
            }
        if (wParam == IDC_PF_GRAY_COMBO) {
            DrawOwnerComboItem(pItem);
            return 1;
        }
        if (wParam == IDC_PF_RGB_COMBO || wParam == IDC_PF_DEST_COMBO || wParam == IDC_PF_SIMU_COMBO) {
            DrawProfileItem(hPane, pCtx, pItem);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM:
        if (wParam == IDC_PF_RGB_COMBO || wParam == IDC_PF_DEST_COMBO || wParam == IDC_PF_SIMU_COMBO ||
            wParam == IDC_PF_GRAY_COMBO) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return 1;
        }
        return 0;
    case WM_HELP:
    case WM_CONTEXTMENU:
        return PaneHelp(hPane, uMsg, wParam, lParam, kProfileHelpMap);
    case WM_COLORPANE_STORE:
        StoreProfilePane(hPane, pCtx);
        // This pane has only lists and a check box, so its store refuses nothing and reports
        // success in every mode.
        SetWindowLongPtrW(hPane, DWLP_MSGRESULT, 1);
        return 1;
    case WM_COLORPANE_REFRESH:
        RefreshProfilePane(hPane, pCtx);
        return 1;
    case WM_COLORPANE_SHOW:
        ShowPaneStopIcons(hPane, kProfileStops, ARRAYSIZE(kProfileStops), wParam == SW_SHOW);
        // Run at each showing, because the mode may have changed since the pane was last visible.
        SetProfileStates(hPane, pCtx);
        return 1;
    case WM_DESTROY:
        DestroyColorPane(hPane, pCtx, IDD_COLADJ_PROFILE);
        return 0;
    }
    return 0;
}
