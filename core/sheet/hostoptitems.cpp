// The host's option items on plug-in sheets: finding them, changing their
// selection through the host's driver-UI interface, the host's callback, and
// the free-memory printer data that follows one of them.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

#include <winspool.h>

// A name below 0x10000 is a resource id.
static BOOL IsResourceId(const WCHAR* pszName)
{
    return (ULONG_PTR)pszName < 0x10000;
}

static BOOL NamesMatch(const WCHAR* pszItem, const WCHAR* pszName)
{
    if (IsResourceId(pszName) || IsResourceId(pszItem))
        return pszItem == pszName;
    return lstrcmpW(pszItem, pszName) == 0;
}

OPTITEM* FindOptItemByDMPubID(OPTITEM* pItems, DWORD dwCount, DWORD dwDMPubID)
{
    for (DWORD i = 0; pItems && i < dwCount; i++)
        if (pItems[i].DMPubID == dwDMPubID)
            return &pItems[i];
    return NULL;
}

OPTITEM* FindOptItemByName(OPTITEM* pItems, DWORD dwCount, const WCHAR* pszName)
{
    for (DWORD i = 0; pItems && i < dwCount; i++)
        if (NamesMatch(pItems[i].pName, pszName))
            return &pItems[i];
    return NULL;
}

/***********************************************************************
 *  SelectOptParamByName
 *
 * Selects the item's parameter with that name, or the first one when no
 * parameter has it.
 */
void SelectOptParamByName(OPTITEM* pItem, const WCHAR* pszName)
{
    if (!pItem)
        return;
    pItem->Sel = 0;
    OPTTYPE* pType = pItem->pOptType;
    if (!pType || !pType->pOptParam)
        return;
    for (WORD i = 0; i < pType->Count; i++) {
        if (NamesMatch(pType->pOptParam[i].pData, pszName)) {
            pItem->Sel = i;
            return;
        }
    }
}

// The host's items and its interface, for plug-in sheets that have them.
struct HOSTITEMS {
    OEMCUIPPARAM* pCui;
    OEMUIPSPARAM* pUips;
    HOSTDRVUI* pDrvUI;
};

static BOOL GetHostItems(const PAGECTX* pCtx, HOSTITEMS* pOut)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    if (!pBlock || !pBlock->pOEMCUIPParam)
        return FALSE;
    pOut->pCui = pBlock->pOEMCUIPParam;
    pOut->pUips = pBlock->pOEMUIPSParam;
    pOut->pDrvUI = pBlock->pDriverUI;
    return TRUE;
}

static void UpdateHostItem(const HOSTITEMS* h, OPTITEM* pItem, DWORD dwMode)
{
    if (h->pDrvUI && h->pDrvUI->lpVtbl && h->pDrvUI->lpVtbl->DrvUpdateUISetting)
        h->pDrvUI->lpVtbl->DrvUpdateUISetting(h->pDrvUI, h->pUips ? h->pUips->poemuiobj : NULL,
                                              pItem, 0, dwMode);
}

// The host shows its item only while it applies the change.
static void ApplyHostItem(const HOSTITEMS* h, OPTITEM* pItem)
{
    pItem->Flags &= ~OPTIF_HIDE;
    pItem->Flags |= OPTIF_CHANGED;
    UpdateHostItem(h, pItem, HOSTUI_DOCPROP);
    pItem->Flags |= OPTIF_HIDE;
}

static OPTITEM* HostItemByDMPubID(const PAGECTX* pCtx, DWORD dwDMPubID, HOSTITEMS* h)
{
    if (!GetHostItems(pCtx, h))
        return NULL;
    return FindOptItemByDMPubID(h->pCui->pDrvOptItems, h->pCui->cDrvOptItems, dwDMPubID);
}

void SetHostOptItemSel(const PAGECTX* pCtx, DWORD dwDMPubID, LONG nSel)
{
    HOSTITEMS h;
    OPTITEM* pItem = HostItemByDMPubID(pCtx, dwDMPubID, &h);
    if (!pItem)
        return;
    pItem->Sel = nSel;
    ApplyHostItem(&h, pItem);
}

void SelectHostOptItemParam(const PAGECTX* pCtx, DWORD dwDMPubID, const WCHAR* pszName)
{
    HOSTITEMS h;
    OPTITEM* pItem = HostItemByDMPubID(pCtx, dwDMPubID, &h);
    if (!pItem)
        return;
    SelectOptParamByName(pItem, pszName);
    ApplyHostItem(&h, pItem);
}

void SetHostOptItemSelByName(const PAGECTX* pCtx, const WCHAR* pszItemName, LONG nSel)
{
    HOSTITEMS h;
    if (!GetHostItems(pCtx, &h))
        return;
    OPTITEM* pItem = FindOptItemByName(h.pCui->pDrvOptItems, h.pCui->cDrvOptItems, pszItemName);
    if (!pItem)
        return;
    pItem->Sel = nSel;
    ApplyHostItem(&h, pItem);
}

void SelectHostOptItemLast(const PAGECTX* pCtx, DWORD dwDMPubID)
{
    HOSTITEMS h;
    OPTITEM* pItem = HostItemByDMPubID(pCtx, dwDMPubID, &h);
    if (!pItem || !pItem->pOptType || pItem->pOptType->Count == 0)
        return;
    pItem->Sel = pItem->pOptType->Count - 1;
    ApplyHostItem(&h, pItem);
}

// The extended check box of an item (the collate box of the copies item).
void SetHostOptItemExtChecked(const PAGECTX* pCtx, DWORD dwDMPubID, BOOL bOn)
{
    HOSTITEMS h;
    OPTITEM* pItem = HostItemByDMPubID(pCtx, dwDMPubID, &h);
    if (!pItem)
        return;
    if (bOn)
        pItem->Flags |= OPTIF_ECB_CHECKED;
    else
        pItem->Flags &= ~OPTIF_ECB_CHECKED;
    ApplyHostItem(&h, pItem);
}

/***********************************************************************
 *  NotifyHostCallback
 *
 * Tells the host that the plug-in's settings changed. The callback's user
 * data carries the host's two values, the sheet parameters and, for a
 * printer sheet, its device options and the block after them.
 */
void NotifyHostCallback(const PAGECTX* pCtx, WORD wReason)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    if (!pBlock)
        return;
    DWORD dwUserData[6] = {0};
    dwUserData[0] = pBlock->dwHostValue1;
    dwUserData[2] = (DWORD)(ULONG_PTR)pBlock->pOEMUIPSParam;
    dwUserData[3] = pBlock->dwHostValue2;
    if (GetSheetKind(pCtx) == SHEETKIND_PRINTER) {
        dwUserData[4] = (DWORD)(ULONG_PTR)GetCtxDevOption(pCtx);
        dwUserData[5] = (DWORD)(ULONG_PTR)GetCtxDevOptionExt(pCtx);
    }
    CPSUICBPARAM cb;
    ZeroMemory(&cb, sizeof(cb));
    cb.cbSize = sizeof(cb);
    cb.Reason = wReason;
    cb.UserData = (ULONG_PTR)dwUserData;
    OEMCUIPPARAM* pCui = pBlock->pOEMCUIPParam;
    if (pCui && pCui->OEMCUIPCallback)
        pCui->OEMCUIPCallback(&cb, pCui);
    if (GetCtxNoSaveFlag(pCtx))
        SetCtxChangedFlag(pCtx);
}

// Resource id of the host's free-memory item.
constexpr ULONG_PTR HOSTITEM_FREEMEM = 400;

void WriteFreeMemPrinterData(const PAGECTX* pCtx)
{
    HOSTITEMS h;
    if (!GetHostItems(pCtx, &h) || !h.pCui->pDrvOptItems)
        return;
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    for (DWORD i = 0; i < h.pCui->cDrvOptItems; i++) {
        OPTITEM* pItem = &h.pCui->pDrvOptItems[i];
        if ((ULONG_PTR)pItem->pName != HOSTITEM_FREEMEM)
            continue;
        DWORD dwSel = (DWORD)pItem->Sel;
        SetPrinterDataW(hPrinter, (LPWSTR)L"FreeMem", REG_DWORD, (BYTE*)&dwSel, sizeof(dwSel));
    }
}
