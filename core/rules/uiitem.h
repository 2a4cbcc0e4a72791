// The UI item table: each feature keyword of the model tied to its dialog
// control, its option list and (while a constraint run lasts) the field of
// the private devmode or device options that the control edits.
#pragma once
#include <windows.h>
#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"

struct DEVOPTIONROW;
struct PAGEDATA;

constexpr int UIITEM_IDS = 10;
constexpr int UIITEM_KEYLEN = 32;

// Control kinds of a feature's control.
constexpr DWORD UICTL_COMBO = 1;
constexpr DWORD UICTL_LIST = 2;
constexpr DWORD UICTL_RADIO = 3;
constexpr DWORD UICTL_EDIT = 4;
constexpr DWORD UICTL_CHECK = 5;
constexpr DWORD UICTL_BUTTON = 6;

// One static feature definition; the table ends at an empty feature keyword.
struct FEATUREDEF {
    DWORD dwDlgIds[UIITEM_IDS];        // zero-ended
    DWORD dwCtlId;
    DWORD dwCtlType;
    char  szFeature[UIITEM_KEYLEN];
    char  szOption[UIITEM_KEYLEN];     // radio buttons: the option of the button
    DWORD dwStopIconId;                // 0 = none
    DWORD dwRelatedIds[UIITEM_IDS];    // zero-ended
    DWORD dwNameTableRef;              // non-zero: the device-data library answers
};

constexpr int FEATUREDEF_ROWS = 306;
// Writable: the BindingEdge row follows the model and the orientation.
extern FEATUREDEF g_FeatureDefs[FEATUREDEF_ROWS + 1];

// One item per feature; the table ends at an all-zero item.
struct UIITEM {
    DWORD dwCtlId;
    DWORD dwRelatedIds[UIITEM_IDS];
    DWORD dwStopIconId;                // 0 when a model switch removes the feature
    DWORD dwDlgIds[UIITEM_IDS];
    DWORD dwCtlType;
    WCHAR szFeature[UIITEM_KEYLEN];
    WCHAR szOption[UIITEM_KEYLEN];
    DWORD bDevOptionItem;              // 1 for items of the DeviceOption list
    DWORD dwNameTableRef;
    void* pField;                      // bound field, NULL when unbound
    DWORD dwFieldType;                 // type code of pField
    DWORD dwCurOption;                 // chosen option, (DWORD)-1 = none
    DWORD bConstrained;
    DWORD bPrinterLevel;
    void* pOptionList;                 // option rows, each starting with OPTROWHDR
};

extern UIITEM* g_UIItemTable;

// Slots of g_ModelIndexGlobals: item indices remembered while the table is
// built (the BindingEdge item on first use); 0 = not found.
enum {
    UIIDX_PAPERSIZE,
    UIIDX_OUTPAPERSIZE,
    UIIDX_RESOLUTION,
    UIIDX_STAPLE_OP,
    UIIDX_HOLEPUNCH_OP,
    UIIDX_USERPAPER_WIDTH,
    UIIDX_USERPAPER_LENGTH,
    UIIDX_OUTUSERPAPER_WIDTH,
    UIIDX_OUTUSERPAPER_LENGTH,
    UIIDX_COLADJ_SMOOTHING,
    UIIDX_HEADERFOOTER,
    UIIDX_BINDINGEDGE,
    UIIDX_USED                         // the last slot of the thirteen is spare
};

// Special results of the option lookups.
constexpr DWORD OPTIDX_NOTFOUND = 65535;
constexpr DWORD OPTIDX_NOLIST = 65534;
constexpr DWORD OPTIDX_EMPTY = 65533;
constexpr DWORD OPTVAL_EMPTY = 65532;
constexpr DWORD OPTIDX_DEFAULTPAPER = 65519;

// The table, allocated zero-filled on the process heap (HeapFree it), or
// NULL when the allocation fails.
UIITEM* BuildUIItemTable(const FEATUREDEF* pDefs, const DEVOPTIONROW* pDevOptList);
DWORD FeatureStopIconId(const FEATUREDEF* pDef);
int FindUIItemByKeyword(const UIITEM* pItems, const WCHAR* pszFeature, const WCHAR* pszOption,
                        const CAPSBLOCK* pCaps);
// -1 when none.
int FindUIItemByCtl(const UIITEM* pItems, DWORD dwCtlId);
int FindFeatureDefByCtl(DWORD dwCtlId);
BOOL EnableCtrlByItemState(HWND hDlg, DWORD dwDlgId, DWORD dwCtlId, const UIITEM* pItems, BOOL bEnable);
int IsUserPaperSizeKeyword(const WCHAR* pszKeyword);
int SetBindingEdgeKeyword(UIITEM* pItems, const char* pszKeyword);
int AdjustBindingEdgeItem(CAPSBLOCK* pCaps, const OEMDEV* pDev);
// The cached index of the BindingEdge item (control 1046), -1 when none.
int GetBindingEdgeItemIndex(const UIITEM* pItems);

// Option lookups of the constraint checker.
DWORD GetOptionIndex(const WCHAR* pszOption, const UIITEM* pItem);
DWORD GetOptionValue(const UIITEM* pItem, DWORD dwIndex);

// Field bindings, renewed before every constraint run.
void BindUIItems(HWND hDlg, DWORD dwChangedCtl, UIITEM* pItems, OEMDEV* pDev, DEVOPTION* pDevOpt,
                 PAGEDATA* pPageData, const DEVOPTIONROW* pDevOptList);
void SetItemValue(int nItem, void* pField, DWORD dwValue);
DWORD GetItemValue(const void* pField, int nItem);
// The same by a type code, for callers that hold a checked item.
void WriteFieldByType(void* pField, DWORD dwType, DWORD dwValue);
DWORD ReadFieldByType(const void* pField, DWORD dwType);
// The DeviceOption row of the constraint run under way for a single item,
// -1 for none.
extern int g_CstSingleItem;
// Set while the media type dialog of the automatic tray is open.
extern DWORD g_MediaTypeDlgMode;
// The tray and media type the media type dialog found when it opened.
extern SHORT g_MediaDlgOpenTray;
extern SHORT g_MediaDlgOpenMedia;
