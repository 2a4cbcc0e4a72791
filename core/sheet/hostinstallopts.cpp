// The host's installable-option items brought in line with the device
// options, on plug-in sheets. The host names those items with the captions
// of the image library's string table.
#include "core/sheet/sheetctx.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"

enum INSTALLOPT {
    IO_MEMORY, IO_INTRAY1, IO_INTRAY2, IO_INTRAY3, IO_INTRAY4, IO_INTRAY5,
    IO_DUPLEX, IO_MANUALFEED, IO_HDD, IO_MEMORYCARD1, IO_COUNT
};

struct INSTALLOPTDEF {
    const char* pszFeature;   // row of the DeviceOption list
    UINT uCaptionId;          // string of the image library
};

// In the order the host's item names are compared.
static constexpr INSTALLOPTDEF kInstallOpts[IO_COUNT] = {
    {"OpMemory", 9002},
    {"OpInTray1", 9950},
    {"OpInTray2", 9951},
    {"OpInTray3", 9952},
    {"OpInTray4", 9953},
    {"OpInTray5", 9955},
    {"OpDuplex", 9004},
    {"OpManualFeed", 9005},
    {"OpHDD", 9006},
    {"OpMemoryCard1", 9062},
};

constexpr int CAPTION_LEN = 32;
constexpr ULONG_PTR HOSTITEM_FREEMEM = 400;
constexpr LONG FREEMEM_NOMEMORY = 11534;
constexpr LONG FREEMEM_MEMORY = 12582;

// Position of a DeviceOption row by keyword, -1 when the list has none.
static int FindDeviceOptionRow(const DEVOPTIONROW* pList, const char* pszFeature)
{
    for (int i = 0; pList && i < DEVOPTION_MAX_OPTIONS && pList[i].hdr.szKeyword[0]; i++)
        if (QNV_KeyEqual(pList[i].hdr.szKeyword, pszFeature))
            return i;
    return -1;
}

// Whether the row's selected choice is an enabling one ("Ena..." keywords).
static BOOL IsChoiceEnabling(const DEVOPTIONROW* pRow, DWORD dwSel)
{
    const OPTTBLREC* p = pRow->pChoices;
    for (DWORD i = 0; p && p[i].hdr.szKeyword[0]; i++)
        if (i == dwSel)
            return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, p[i].hdr.szKeyword, 3, "Ena", 3)
                   == CSTR_EQUAL;
    return FALSE;
}

static void UpdateInstallItem(const PAGECTX* pCtx, OPTITEM* pItem)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    HOSTDRVUI* pDrvUI = pBlock ? pBlock->pDriverUI : NULL;
    OEMUIPSPARAM* pUips = pBlock ? pBlock->pOEMUIPSParam : NULL;
    if (pDrvUI && pDrvUI->lpVtbl && pDrvUI->lpVtbl->DrvUpdateUISetting)
        pDrvUI->lpVtbl->DrvUpdateUISetting(pDrvUI, pUips ? pUips->poemuiobj : NULL, pItem, 0,
                                           HOSTUI_PRNPROP);
}

/***********************************************************************
 *  SyncHostInstallOptions
 *
 * Sets the host's memory, tray, duplex, manual-feed, hard-disk and memory
 * card items from the selections of the device options, and the host's
 * free-memory item from the memory selection.
 */
void SyncHostInstallOptions(const PAGECTX* pCtx, const DEVOPTION* pDevOption)
{
    HOSTUIBLOCK* pBlock = GetCtxHostUIBlock(pCtx);
    if (!pBlock || !pBlock->pOEMCUIPParam || !pDevOption)
        return;
    OPTITEM* pItems = pBlock->pOEMCUIPParam->pDrvOptItems;
    DWORD dwItems = pBlock->pOEMCUIPParam->cDrvOptItems;
    if (!pItems)
        return;

    int nRow[IO_COUNT];
    WCHAR szCaption[IO_COUNT][CAPTION_LEN];
    for (int k = 0; k < IO_COUNT; k++) {
        nRow[k] = FindDeviceOptionRow(g_DeviceOptionList, kInstallOpts[k].pszFeature);
        szCaption[k][0] = 0;
        if (GetImgResInst() && LoadStringW(GetImgResInst(), kInstallOpts[k].uCaptionId, szCaption[k], CAPTION_LEN) <= 0)
            szCaption[k][0] = 0;
    }

    for (DWORD i = 0; i < dwItems; i++) {
        OPTITEM* pItem = &pItems[i];
        if (pItem->Level != 2 || (ULONG_PTR)pItem->pName < 0x10000 || !pItem->pName[0])
            continue;
        int k = 0;
        // An empty caption would match every name: such a feature is skipped.
        while (k < IO_COUNT && (!szCaption[k][0] ||
                                wcsncmp(pItem->pName, szCaption[k], lstrlenW(szCaption[k])) != 0))
            k++;
        if (k == IO_COUNT || nRow[k] < 0)
            continue;
        DWORD dwSel = pDevOption->Option[nRow[k]];
        if (k == IO_MEMORY) {
            pItem->Sel = (LONG)dwSel;
            pItem->Flags |= OPTIF_CHANGED;
            UpdateInstallItem(pCtx, pItem);
            pItem->Flags |= OPTIF_HIDE;
            // No free-memory value is known for selections above 8.
            if (dwSel > 8)
                continue;
            for (DWORD j = 0; j < dwItems; j++) {
                if ((ULONG_PTR)pItems[j].pName != HOSTITEM_FREEMEM)
                    continue;
                pItems[j].Flags |= OPTIF_CHANGED;
                pItems[j].Sel = dwSel == 0 ? FREEMEM_NOMEMORY : FREEMEM_MEMORY;
                UpdateInstallItem(pCtx, &pItems[j]);
            }
        } else {
            pItem->Sel = IsChoiceEnabling(&g_DeviceOptionList[nRow[k]], dwSel) ? 1 : 0;
            pItem->Flags &= ~OPTIF_HIDE;
            pItem->Flags |= OPTIF_CHANGED;
            UpdateInstallItem(pCtx, pItem);
            pItem->Flags |= OPTIF_HIDE;
        }
    }
}
