// The preset panel every document page carries, the preset dialogs it
// opens (save, edit, recall options, preset files) and the settings
// summary of the edit dialog.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"
#include "settings/easyset.h"
#include "settings/easysetstore.h"
#include "settings/settingsrecs.h"

// Template ids of the preset dialogs.
constexpr WORD SAVEEASYSET_DLG_ID = 167;
constexpr WORD EDITEASYSET_DLG_ID = 168;
constexpr WORD EASYSETFILE_DLG_ID = 169;
constexpr WORD EASYSETOPT_DLG_ID = 170;

// Pictures of the image library: preset icons (a strip of 16 x 16) and the
// scope icons (row 0 shared, row 1 private), each with its mask.
constexpr int EASYSET_ICON_BITMAP = 480;
constexpr int EASYSET_ICON_MASK = 481;
constexpr int EASYSET_SCOPE_BITMAP = 482;
constexpr int EASYSET_SCOPE_MASK = 483;

// Registers the panel as the page prologue's preset step; start-up calls it.
void RegisterEasySetPanel(void);

// The panel: every message of a document page, result ignored.
void EasySetPanelProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
// After a user's change that stays: the devmode and the page's panel show
// "Untitled"; the caller reports the change to the sheet.
void MarkEasySetUntitled(HWND hDlg, OEMDEV* pDev);
void RefreshEasySetPanel(HWND hDlg, PAGECTX* pCtx);
void FillEasySetCombo(HWND hDlg, PAGECTX* pCtx);
void SelectEasySetComboItem(HWND hDlg, PAGECTX* pCtx);
void UpdateEasySetButtons(HWND hDlg, PAGECTX* pCtx);
void SyncOEMDevEasySetName(OEMDEV* pDev, HWND hDlg, const EASYSETLIST* pList);
void SyncHostItemsFromOEMDev(HWND hDlg, PAGECTX* pCtx);
EASYSETLIST* GetSheetEasySetList(const PAGECTX* pCtx);
// 1 when the user may change the sheet printer's shared presets.
BOOL IsSheetPrinterAdmin(const PAGECTX* pCtx);

// Owner drawing of preset items (kind 1: the item data is a record; 0: it
// points at an item whose first field is a record) and of icon items.
void DrawEasySetItem(HWND hDlg, const DRAWITEMSTRUCT* pItem, int nKind);
void DrawEasySetIconItem(HWND hDlg, const DRAWITEMSTRUCT* pItem);
int GetEasySetIconCount(void);
// Fills an icon combo box with "000", "001", ... one item per icon.
int FillEasySetIconCombo(HWND hDlg, int nId);

// Item tooltips of the panel's combo box.
void DoEasySetComboTipMsg(HWND hDlg, WPARAM wParam, LPARAM lParam);

// The dialogs; 1 after OK, 2 after Cancel.
INT_PTR Popup_SaveEasySetDlg(HWND hParent, PAGECTX* pCtx);
INT_PTR Popup_EditEasySetDlg(HWND hParent, PAGECTX* pCtx);
struct EASYSETOPTPARAM {
    PAGECTX* pCtx;
    RECALLFLAGS* pFlags;
};
INT_PTR Popup_EasySetOptDlg(HWND hParent, EASYSETOPTPARAM* pParam);
INT_PTR CALLBACK SaveEasySetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EditEasySetDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK EasySetOptDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam);

// One item of the edit dialog's list: its own copy of a preset, whether it
// is the sheet's current preset, and what the summary shows of it.
struct EASYSETEDITITEM {
    EASYSETREC* pRec;           // first field: the stop-icon notes read it
    DWORD bCurrent;
    SETTINGSDATA* pSummary;
    OEMDEV* pDev;
};
EASYSETEDITITEM* NewEditItem(EASYSETREC* pRec, DWORD bCurrent, const PAGECTX* pCtx);
void FreeEditItem(EASYSETEDITITEM* pItem);
// The edit dialog's item shown, or NULL.
EASYSETEDITITEM* GetShownEditItem(HWND hDlg);
// Commits the shown item's fields; FALSE when the name is refused.
BOOL CommitEditItemFields(HWND hDlg, PAGECTX* pCtx);
int AddEditItem(HWND hDlg, EASYSETEDITITEM* pItem);
void SelectEditItemAt(HWND hDlg, int nIndex);
void UpdateEditCount(HWND hDlg, PAGECTX* pCtx);

// Preset files, from the edit dialog's Import and Export buttons.
struct EASYSETFILEDLG {
    DWORD dwMode;               // 0 export, 1 import
    const WCHAR* pszMaker;
    WCHAR szPrinter[MAX_PATH];
    HWND hOwner;
    WCHAR szPath[MAX_PATH];
    WCHAR szName[EASYSET_NAME_LEN];
    WCHAR szComment[EASYSET_COMMENT_LEN];
    HANDLE hPrinter;
    HWND hEditDlg;
};
BOOL RunEasySetFileDlg(EASYSETFILEDLG* pReq);
void ExportEditItem(HWND hDlg, PAGECTX* pCtx);
void ImportEditItem(HWND hDlg, PAGECTX* pCtx);
// The import checks of a chosen file: 0 accepted, else the message record
// that refuses it (the version question answered No gives 88).
int CheckEasySetImport(EASYSETFILEDLG* pReq, HWND hOwner, const WCHAR* pszCaption);

// The settings summary of the edit dialog.
void LoadEasyShowCaptions(void);
void FreeEasyShowCaptions(void);
void GetEasyShowCaption(const char* pszKey, WCHAR* pszOut, int cchOut);
void FillSummaryTabs(HWND hTab);
void InitSummaryListView(HWND hList);
SETTINGSDATA* ReadSummaryData(HANDLE hPrinter, const EASYSETREC* pRec, OEMDEV* pDev);
void ShowEditItemSummary(HWND hDlg, PAGECTX* pCtx);
// Fills a list view with the rows of one summary tab (1 to 7).
void FillSummaryTab(HWND hList, int nTab, const OEMDEV* pDev, const SETTINGSDATA* pData, const PAGECTX* pCtx);
