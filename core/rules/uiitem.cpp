// The UI item table: built once at attach from the feature definitions and
// the model's DeviceOption list, and the lookups over it.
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

UIITEM* g_UIItemTable;

static const char OPTION_SETTING[] = "OptionSetting";
static const DWORD BINDINGEDGE_CTL = 1046;

static void ToWide(const char* psz, WCHAR* pszOut)
{
    pszOut[0] = 0;
    if (psz[0] && !MultiByteToWideChar(CP_ACP, 0, psz, -1, pszOut, UIITEM_KEYLEN))
        pszOut[0] = 0;
    pszOut[UIITEM_KEYLEN - 1] = 0;
}

static DWORD CountDevOptionRows(const DEVOPTIONROW* pList)
{
    DWORD n = 0;
    for (; pList && pList[n].hdr.szKeyword[0] && n < DEVOPTION_MAX_OPTIONS; n++) {}
    return n;
}

/***********************************************************************
 *  FeatureStopIconId
 *
 * The row's stop icon, or 0 when the model switches the feature off.
 */
DWORD FeatureStopIconId(const FEATUREDEF* pDef)
{
    struct SWITCHEDFEATURE { const char* pszFeature; size_t nSwitch; };
    static constexpr SWITCHEDFEATURE kSwitched[] = {
        {"PaperOption1", offsetof(CAPSBLOCK, PaperOption1)},
        {"PaperOption2", offsetof(CAPSBLOCK, PaperOption2)},
        {"OHP_Interleave", offsetof(CAPSBLOCK, OHP_Interleave)},
        {"OHP_Interleave_op", offsetof(CAPSBLOCK, OHP_Interleave)},
        {"OHPIntTray", offsetof(CAPSBLOCK, OHP_Interleave)},
        {"TonerSave", offsetof(CAPSBLOCK, TonerSave)},
        {"ColorSeparation", offsetof(CAPSBLOCK, ColorSeparation)},
    };
    if (!pDef)
        return 0;
    for (const SWITCHEDFEATURE& s : kSwitched) {
        if (!QNV_KeyEqual(pDef->szFeature, s.pszFeature))
            continue;
        DWORD dwOn = 0;
        if (g_CapsBlock)
            CopyMemory(&dwOn, (const BYTE*)g_CapsBlock + s.nSwitch, sizeof(dwOn));
        return dwOn ? pDef->dwStopIconId : 0;
    }
    return pDef->dwStopIconId;
}

// The list a normal item shows: the device-data library's for rows with a
// name-table reference, the model's own lists, else the option table.
static void* FindItemOptionList(const UIITEM* pItem)
{
    if (pItem->dwNameTableRef) {
        if (DDProcs().DDProc_FeatureNameItemTable)
            return DDProcs().DDProc_FeatureNameItemTable(pItem->szFeature);
        return NULL;
    }
    char szFeature[UIITEM_KEYLEN];
    if (!WideCharToMultiByte(CP_ACP, 0, pItem->szFeature, -1, szFeature, sizeof(szFeature), NULL, NULL))
        return NULL;
    szFeature[UIITEM_KEYLEN - 1] = 0;
    const CAPSBLOCK* c = g_CapsBlock;
    if (c) {
        struct CAPSLIST { const char* pszFeature; void* pList; };
        const CAPSLIST kLists[] = {
            {"PaperSize", c->PaperSizeList},
            {"OutPaperSize", c->OutPaperSizeList},
            {"InTray", c->InTrayList},
            {"FCoverTray", c->FCoverTrayList},
            {"BCoverTray", c->BCoverTrayList},
            {"SeparatePageTray", c->SeparatePageTrayList},
            {"OHPIntTray", c->OHPIntTrayList},
            {"PIFrontCover_op", c->PIFrontCoverList},
            {"PIBackCover_op", c->PIBackCoverList},
            {"MediaType", c->MediaTypeList},
            {"MediaType_Tray1", c->MediaTypeList},
            {"MediaType_Tray2", c->MediaTypeList},
            {"MediaType_Tray3", c->MediaTypeList},
            {"MediaType_Tray4", c->MediaTypeList},
            {"MediaType_LCT", c->MediaTypeList},
            {"MediaType_Manual", c->MediaTypeList},
            {"Resolution", c->ResolutionList},
            {"Combination_op", c->CombinationList},
            {"Folding_op", c->FoldingList},
            {"OutputTray", c->OutputTrayList},
            {"OutputOrder", c->OutputOrderList},
            {"Collate", c->CollateList},
            {"OHP_Interleave_op", c->OHP_InterleaveList},
            {"PaperArrangement", c->PaperArrangementList},
            {"Staple_op", c->StapleList},
            {"HolePunch_op", c->HolePunchList},
        };
        for (const CAPSLIST& l : kLists)
            if (QNV_KeyEqual(szFeature, l.pszFeature))
                return l.pList;
    }
    for (const FEATUREOPTMAP* m = g_FeatureOptMap; m->pszFeature && m->pszFeature[0]; m++)
        if (QNV_KeyEqual(szFeature, m->pszFeature))
            return m->pTable;
    return NULL;
}

static void RememberSpecialIndex(const char* pszFeature, DWORD dwIndex)
{
    static constexpr const char* kSpecial[UIIDX_BINDINGEDGE] = {
        "PaperSize", "OutPaperSize", "Resolution", "Staple_op", "HolePunch_op",
        "UserPaper_Width", "UserPaper_Length", "OutUserPaper_Width", "OutUserPaper_Length",
        "ColAdj_Smoothing", "HeaderFooter",
    };
    for (int i = 0; i < UIIDX_BINDINGEDGE; i++)
        if (!g_ModelIndexGlobals[i] && QNV_KeyEqual(pszFeature, kSpecial[i]))
            g_ModelIndexGlobals[i] = dwIndex;
}

static void FillItemFromDef(UIITEM* pItem, const FEATUREDEF* pDef)
{
    pItem->dwCtlId = pDef->dwCtlId;
    CopyMemory(pItem->dwRelatedIds, pDef->dwRelatedIds, sizeof(pItem->dwRelatedIds));
    pItem->dwStopIconId = FeatureStopIconId(pDef);
    CopyMemory(pItem->dwDlgIds, pDef->dwDlgIds, sizeof(pItem->dwDlgIds));
    pItem->dwCtlType = pDef->dwCtlType;
    pItem->dwNameTableRef = pDef->dwNameTableRef;
    pItem->dwCurOption = (DWORD)-1;
}

/***********************************************************************
 *  BuildUIItemTable
 *
 * One item per definition row, the "OptionSetting" row standing for every
 * row of the DeviceOption list; an all-zero end item.
 */
UIITEM* BuildUIItemTable(const FEATUREDEF* pDefs, const DEVOPTIONROW* pDevOptList)
{
    if (!pDefs)
        return NULL;
    DWORD dwDevOpts = CountDevOptionRows(pDevOptList);
    DWORD dwCount = 0;
    for (const FEATUREDEF* d = pDefs; d->szFeature[0] && d - pDefs < FEATUREDEF_ROWS; d++)
        dwCount += QNV_KeyEqual(d->szFeature, OPTION_SETTING) ? dwDevOpts : 1;
    UIITEM* pItems = (UIITEM*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (dwCount + 1) * sizeof(UIITEM));
    if (!pItems)
        return NULL;
    DWORD n = 0;
    for (const FEATUREDEF* d = pDefs; d->szFeature[0] && d - pDefs < FEATUREDEF_ROWS; d++) {
        if (QNV_KeyEqual(d->szFeature, OPTION_SETTING)) {
            for (DWORD i = 0; i < dwDevOpts; i++, n++) {
                FillItemFromDef(&pItems[n], d);
                char szName[UIITEM_KEYLEN];
                lstrcpynA(szName, pDevOptList[i].hdr.szKeyword, UIITEM_KEYLEN);
                ToWide(szName, pItems[n].szFeature);
                pItems[n].bDevOptionItem = 1;
                pItems[n].pOptionList = pDevOptList[i].pChoices;
            }
            continue;
        }
        FillItemFromDef(&pItems[n], d);
        ToWide(d->szFeature, pItems[n].szFeature);
        ToWide(d->szOption, pItems[n].szOption);
        pItems[n].pOptionList = FindItemOptionList(&pItems[n]);
        RememberSpecialIndex(d->szFeature, n);
        n++;
    }
    return pItems;
}

static BOOL WideKeyEqual(const WCHAR* a, const WCHAR* b)
{
    return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, a, -1, b, -1) == CSTR_EQUAL;
}

// Case-blind over the first 32 characters.
static BOOL ItemKeyEqual(const WCHAR* pszItem, const WCHAR* pszKey)
{
    WCHAR szKey[UIITEM_KEYLEN + 1];
    lstrcpynW(szKey, pszKey, UIITEM_KEYLEN + 1);
    WCHAR szItem[UIITEM_KEYLEN + 1];
    lstrcpynW(szItem, pszItem, UIITEM_KEYLEN + 1);
    return WideKeyEqual(szItem, szKey);
}

/***********************************************************************
 *  GetBindingEdgeItemIndex
 *
 * The item of control 1046, looked up once and then remembered.
 */
int GetBindingEdgeItemIndex(const UIITEM* pItems)
{
    if (!pItems)
        return -1;
    if (g_ModelIndexGlobals[UIIDX_BINDINGEDGE])
        return (int)g_ModelIndexGlobals[UIIDX_BINDINGEDGE];
    for (int i = 0; pItems[i].szFeature[0]; i++) {
        if (pItems[i].dwCtlId == BINDINGEDGE_CTL) {
            g_ModelIndexGlobals[UIIDX_BINDINGEDGE] = (DWORD)i;
            return i;
        }
    }
    return -1;
}

/***********************************************************************
 *  FindUIItemByKeyword
 *
 * The first item of that feature and option; an empty option on either
 * side matches any. -1 when none.
 */
int FindUIItemByKeyword(const UIITEM* pItems, const WCHAR* pszFeature, const WCHAR* pszOption,
                        const CAPSBLOCK* pCaps)
{
    if (!pItems || !pszFeature || !pItems[0].szFeature[0])
        return -1;
    BOOL bEdgeAlias = FALSE;
    if (pCaps && pCaps->BindingEdge) {
        static const WCHAR* const kAliases[] = {
            L"BindingEdge_PRN_Portrait", L"BindingEdge_PRN_Landscape", L"BindingEdge_PS"};
        for (const WCHAR* a : kAliases)
            if (WideKeyEqual(pszFeature, a))
                bEdgeAlias = TRUE;
    }
    for (int i = 0; pItems[i].szFeature[0]; i++) {
        const UIITEM* p = &pItems[i];
        BOOL bFeature = ItemKeyEqual(p->szFeature, pszFeature) ||
                        (bEdgeAlias && p->dwCtlId == BINDINGEDGE_CTL);
        if (!bFeature)
            continue;
        if (!pszOption || !pszOption[0] || !p->szOption[0] || ItemKeyEqual(p->szOption, pszOption))
            return i;
    }
    return -1;
}

/***********************************************************************
 *  FindUIItemByCtl
 *
 * The first item of the control; -1 when none (item 0 is a real item).
 */
int FindUIItemByCtl(const UIITEM* pItems, DWORD dwCtlId)
{
    for (int i = 0; pItems && pItems[i].szFeature[0]; i++)
        if (pItems[i].dwCtlId == dwCtlId)
            return i;
    return -1;
}

/***********************************************************************
 *  FindFeatureDefByCtl
 */
int FindFeatureDefByCtl(DWORD dwCtlId)
{
    for (int i = 0; i < FEATUREDEF_ROWS && g_FeatureDefs[i].szFeature[0]; i++)
        if (g_FeatureDefs[i].dwCtlId == dwCtlId)
            return i;
    return -1;
}

static BOOL ItemOnDialog(const UIITEM* pItem, DWORD dwDlgId)
{
    for (int i = 0; i < UIITEM_IDS && pItem->dwDlgIds[i]; i++)
        if (pItem->dwDlgIds[i] == dwDlgId)
            return TRUE;
    return FALSE;
}

/***********************************************************************
 *  EnableCtrlByItemState
 *
 * Enables the control only when asked and no constraint holds its item on
 * that dialog; returns the state set.
 */
BOOL EnableCtrlByItemState(HWND hDlg, DWORD dwDlgId, DWORD dwCtlId, const UIITEM* pItems, BOOL bEnable)
{
    if (bEnable) {
        for (int i = 0; pItems && pItems[i].szFeature[0]; i++) {
            if (pItems[i].dwCtlId == dwCtlId && ItemOnDialog(&pItems[i], dwDlgId) && pItems[i].bConstrained) {
                bEnable = FALSE;
                break;
            }
        }
    }
    EnableDlgItem(hDlg, (int)dwCtlId, bEnable);
    return bEnable;
}

int IsUserPaperSizeKeyword(const WCHAR* pszKeyword)
{
    static const WCHAR* const kSizes[] = {
        L"UserPaper_Width", L"UserPaper_Length", L"OutUserPaper_Width", L"OutUserPaper_Length"};
    if (!pszKeyword)
        return 0;
    for (const WCHAR* s : kSizes)
        if (WideKeyEqual(pszKeyword, s))
            return 1;
    return 0;
}

/***********************************************************************
 *  SetBindingEdgeKeyword
 *
 * Gives the BindingEdge definition row and item (control 1046) one of the
 * three binding-edge keywords with its option table.
 */
int SetBindingEdgeKeyword(UIITEM* pItems, const char* pszKeyword)
{
    struct EDGEKEY { const char* pszKeyword; OPTTBLREC* pTable; };
    const EDGEKEY kKeys[] = {
        {"BindingEdge_PRN_Portrait", g_OptBindingEdge_PRN_Portrait},
        {"BindingEdge_PRN_Landscape", g_OptBindingEdge_PRN_Landscape},
        {"BindingEdge_MFP", g_OptBindingEdge_MFP},
    };
    if (!pszKeyword)
        return 0;
    const EDGEKEY* pKey = NULL;
    for (const EDGEKEY& k : kKeys)
        if (QNV_KeyEqual(pszKeyword, k.pszKeyword))
            pKey = &k;
    if (!pKey)
        return 0;
    for (int i = 0; i < FEATUREDEF_ROWS && g_FeatureDefs[i].szFeature[0]; i++)
        if (g_FeatureDefs[i].dwCtlId == BINDINGEDGE_CTL)
            lstrcpynA(g_FeatureDefs[i].szFeature, pKey->pszKeyword, UIITEM_KEYLEN);
    int nItem = GetBindingEdgeItemIndex(pItems);
    if (nItem >= 0) {
        ToWide(pKey->pszKeyword, pItems[nItem].szFeature);
        pItems[nItem].pOptionList = pKey->pTable;
    }
    return 1;
}

/***********************************************************************
 *  AdjustBindingEdgeItem
 *
 * The binding-edge keyword of the model and the devmode's orientation, set
 * on the definition row and on the item table when it exists.
 */
int AdjustBindingEdgeItem(CAPSBLOCK* pCaps, const OEMDEV* pDev)
{
    if (!pDev)
        return 0;
    // A sheet of unknown orientation (-1) gets neither printer keyword, as
    // in the field binding.
    const char* pszKey = "BindingEdge_MFP";
    if (pCaps && pCaps->BindingEdge) {
        int nLandscape = IsPrintLandscape(pDev);
        if (nLandscape == 1)
            pszKey = "BindingEdge_PRN_Landscape";
        else if (nLandscape == 0)
            pszKey = "BindingEdge_PRN_Portrait";
    }
    SetBindingEdgeKeyword(g_UIItemTable, pszKey);
    return 1;
}
