// The property-sheet context: how a page reaches the sheet data the host
// built for it, what it finds there (private devmode, printer, device
// options, permissions, the sheet's shared UI state PAGEDATA), and the host's
// option items that the pages keep in step with their own settings.
#pragma once
#include <windows.h>
#include <prsht.h>
#include <stddef.h>

#include "core/records/hostplugin.h"
#include "core/records/devmoderecs.h"
#include "core/records/devoptionrecs.h"
#include "core/records/custompaperrecs.h"
#include "core/model/capsblock.h"

// A page's context is its own copy of its PROPSHEETPAGEW (the lParam of
// WM_INITDIALOG), kept in DWLP_USER; its lParam points to the host sheet data.
// Sub-dialogs keep their page's context the same way.
typedef PROPSHEETPAGEW PAGECTX;

// First byte of the host sheet data: 0 for the driver's own full sheets,
// anything else for a plug-in sheet whose second byte is its kind.
constexpr BYTE SHEET_FULLUI = 0;
constexpr BYTE SHEETKIND_DOCUMENT = 1;
constexpr BYTE SHEETKIND_PRINTER = 2;

#pragma pack(push, 1)
// Hold slots: a setting's old value while the constraint checker judges a new one.
struct HOLDSLOT {
    BYTE  bSet;
    DWORD dwValue;
};
struct HOLDSLOT2 {
    BYTE  bSet;
    DWORD dwValue;
    DWORD dwValue2;
};
constexpr int HOLDSLOT_COUNT = 5;     // slots 1 to 5
constexpr int HOLDSLOT2_COUNT = 17;   // slots 6 to 22
struct PREVIEWHOLD {
    HOLDSLOT  Slot[HOLDSLOT_COUNT];
    HOLDSLOT2 Slot2[HOLDSLOT2_COUNT];
};

struct PAPERLISTREC;

// The UI state all pages of one sheet share; zero when the host creates the
// sheet. The blocks marked as state of other areas are laid out by the code
// that owns them, inside the sizes kept here.
struct PAGEDATA {
    void* pOvlFormList;                   // the sheet's overlay form list
    BYTE  byPresetOvlState[252];          // preset and overlay state
    char  szDeviceAddress[63];            // ANSI, at most 62 characters
    DWORD bDeviceAddressStored;
    BYTE  byPrinterPageState[136];        // printer pages and device dialogs
    CUSTOMPAPERDATA CustomPaperData;
    CUSTOMPAPERDATA* pCustomPaperBackup;
    void* hEasySetList;                   // the sheet's preset list
    DWORD dwPresetState;
    DWORD bPrinterView;
    DWORD bPaperListsBuilt;
    PAPERLISTREC* pPaperSizeList;
    DWORD nPaperSizeList;
    PAPERLISTREC* pOutPaperSizeList;
    DWORD nOutPaperSizeList;
    DWORD bValidating;
    DWORD bExcelJobCtrl;
    DWORD dwQualityState[21];
    PREVIEWHOLD Hold;
    BYTE  byPresetData[512];              // preset records of the sheet
    BYTE  nDateTimeTarget;                // 1 copy-protect, 2 date/page print
    BYTE  byDateTimeDlgState;
    BYTE  byDistNumSel;                   // 1 copy-protect, else header/footer
    DWORD dwStateFlags;                   // PDSF_* bits
    DWORD dwColorPaneState[7];
    DWORD dwAuthState;
    DWORD dwOverlayState;
    WNDPROC pfnComboSelTipOldProc;
    DWORD nComboSelTipCtrlId;
    HWND  hComboSelTip;
    // The watermark/overlay page and its dialogs.
    void* pWmkPreview;                    // the sheet's watermark preview record (WMPREVIEWINFO)
    COLORREF crCustColors[16];            // custom colours of the colour dialog
    void* pFontNames;                     // the sheet's FontNameList of TrueType faces
    DWORD bDeviceAnswered;                // 0 when the last device request of the sheet failed
    DWORD bCustColorsSet;                 // crCustColors filled (white until the user picks)
};

// dwStateFlags bits.
constexpr DWORD PDSF_UPDOWN_WRITE = 0x01;     // next edit change comes from its up-down
constexpr DWORD PDSF_CUSTOMSIZE_UNIT = 0x06;  // unit choice of the custom size dialog
constexpr DWORD PDSF_USERSET_SECURED = 0x08;  // user settings opened for output method 3
constexpr DWORD PDSF_USERSET_OTHER = 0x10;
constexpr DWORD PDSF_OVERLAY_MASK = 0x60;     // two-bit field of the overlay pages
constexpr DWORD PDSF_CONSTRAINT_CLAMP = 0x80;
constexpr DWORD PDSF_DEFOEMDEV_BUILT = 0x100;   // the sheet's default private devmode is filled
constexpr DWORD PDSF_HFPRESETS_READ = 0x200;    // the preview pane asked the device for its header/footer presets

// Space the host keeps for PAGEDATA in every kind of sheet data.
constexpr DWORD PAGEDATA_AREA = 3304;
union PAGEDATAAREA {
    PAGEDATA PageData;
    BYTE byArea[PAGEDATA_AREA];
};

// The sheet's tray media: a flag, then ten tray rows at byte 264.
struct TRAYMEDIABLOCK {
    DWORD bValid;
    BYTE  byReserved[260];
    DEVTRAYROW TrayRows[DEVOPTION_TRAYS];
};

// The host's UI block: what a plug-in sheet reaches of the host. A document
// sheet's data is this block itself; a printer sheet points to one.
struct HOSTUIBLOCK {
    BYTE  byLayout;                       // not 0: a plug-in sheet
    BYTE  byKind;                         // SHEETKIND_DOCUMENT for a document sheet
    WORD  wReserved2;
    DWORD dwHostValue1;                   // handed back in the host callback
    DWORD dwReserved8;
    DWORD dwHostValue2;                   // handed back in the host callback
    OEMCUIPPARAM* pOEMCUIPParam;
    HOSTDRVUI* pDriverUI;
    OEMUIPSPARAM* pOEMUIPSParam;
    DWORD dwReserved28;
    OEMDEV DefaultOEMDev;                 // the sheet's default private devmode
    OEMDEV SavedOEMDev;                   // spare copy restored on Cancel
    BYTE  byReserved15904[172];
    // Document sheet only from here.
    DWORD bNoSave;
    DWORD bChanged;
    BYTE  byReserved16084[12];
    DEVOPTION DevOption;
    PAGEDATAAREA PageData;
    // Both plug-in kinds.
    DEVOPTION DefaultDevOption;
    TRAYMEDIABLOCK TrayMedia;             // document sheet only
};

// Sheet data of a plug-in printer-properties sheet.
struct HOSTPRNSHEET {
    BYTE  byLayout;                       // not 0
    BYTE  byKind;                         // SHEETKIND_PRINTER
    WORD  wReserved2;
    HANDLE hPrinter;
    DEVOPTION DevOption;
    TRAYMEDIABLOCK TrayMedia;
    BYTE  byReserved1720[224];
    DWORD bNoSave;
    DWORD bChanged;
    DWORD dwReserved1952;
    BYTE  byDevOptionExt[120];            // the block after the device options
    PAGEDATAAREA PageData;
    HOSTUIBLOCK* pUIBlock;
    OEMDEV OEMDev;                        // the private devmode being edited
};

// Sheet data of the driver's own full sheets. The devmode the sheet edits
// holds the private devmode at +224 and the device area behind it.
constexpr DWORD FULLUI_DM_OEMDEV = 224;
constexpr DWORD FULLUI_DM_DEVOPTION = 8296;
constexpr DWORD FULLUI_DM_DEVOPTIONEXT = 9264;
struct HOSTFULLSHEET {
    BYTE  byLayout;                       // SHEET_FULLUI
    BYTE  byKind;
    WORD  wReserved2;
    DWORD dwReserved4;
    TRAYMEDIABLOCK TrayMedia;
    BYTE  byReserved752[2144];
    HANDLE hPrinter;
    BYTE  byReserved2900[2600];
    DWORD dwPermission;
    DWORD dwReserved5504;
    DWORD dwUserDocument;
    DEVMODEW* pDevMode;
    BYTE  byReserved5516[20740];
    OEMDEV DefaultOEMDev;
    OEMDEV SavedOEMDev;
    DWORD dwReserved42128;
    DWORD bNoSave;
    BYTE  byReserved42136[8];
    DWORD bChanged;
    BYTE  byReserved42148[162];
    PAGEDATAAREA PageData;
    WORD  wReserved45614;
    DEVOPTION DefaultDevOption;
};
#pragma pack(pop)

static_assert(sizeof(HOLDSLOT) == 5 && sizeof(HOLDSLOT2) == 9, "HOLDSLOT");
static_assert(sizeof(PAGEDATA) <= PAGEDATA_AREA, "PAGEDATA must fit the host's space");
static_assert(sizeof(TRAYMEDIABLOCK) == 744, "TRAYMEDIABLOCK");
static_assert(offsetof(TRAYMEDIABLOCK, TrayRows) == 264, "TRAYMEDIABLOCK.TrayRows");
static_assert(offsetof(HOSTUIBLOCK, dwHostValue1) == 4, "HOSTUIBLOCK +4");
static_assert(offsetof(HOSTUIBLOCK, dwHostValue2) == 12, "HOSTUIBLOCK +12");
static_assert(offsetof(HOSTUIBLOCK, pOEMCUIPParam) == 16, "HOSTUIBLOCK +16");
static_assert(offsetof(HOSTUIBLOCK, pDriverUI) == 20, "HOSTUIBLOCK +20");
static_assert(offsetof(HOSTUIBLOCK, pOEMUIPSParam) == 24, "HOSTUIBLOCK +24");
static_assert(offsetof(HOSTUIBLOCK, DefaultOEMDev) == 32, "HOSTUIBLOCK +32");
static_assert(offsetof(HOSTUIBLOCK, SavedOEMDev) == 7968, "HOSTUIBLOCK +7968");
static_assert(offsetof(HOSTUIBLOCK, bNoSave) == 16076, "HOSTUIBLOCK +16076");
static_assert(offsetof(HOSTUIBLOCK, bChanged) == 16080, "HOSTUIBLOCK +16080");
static_assert(offsetof(HOSTUIBLOCK, DevOption) == 16096, "HOSTUIBLOCK +16096");
static_assert(offsetof(HOSTUIBLOCK, PageData) == 17064, "HOSTUIBLOCK +17064");
static_assert(offsetof(HOSTUIBLOCK, DefaultDevOption) == 20368, "HOSTUIBLOCK +20368");
static_assert(offsetof(HOSTPRNSHEET, hPrinter) == 4, "HOSTPRNSHEET +4");
static_assert(offsetof(HOSTPRNSHEET, DevOption) == 8, "HOSTPRNSHEET +8");
static_assert(offsetof(HOSTPRNSHEET, bNoSave) == 1944, "HOSTPRNSHEET +1944");
static_assert(offsetof(HOSTPRNSHEET, bChanged) == 1948, "HOSTPRNSHEET +1948");
static_assert(offsetof(HOSTPRNSHEET, byDevOptionExt) == 1956, "HOSTPRNSHEET +1956");
static_assert(offsetof(HOSTPRNSHEET, PageData) == 2076, "HOSTPRNSHEET +2076");
static_assert(offsetof(HOSTPRNSHEET, pUIBlock) == 5380, "HOSTPRNSHEET +5380");
static_assert(offsetof(HOSTPRNSHEET, OEMDev) == 5384, "HOSTPRNSHEET +5384");
static_assert(offsetof(HOSTFULLSHEET, hPrinter) == 2896, "HOSTFULLSHEET +2896");
static_assert(offsetof(HOSTFULLSHEET, dwPermission) == 5500, "HOSTFULLSHEET +5500");
static_assert(offsetof(HOSTFULLSHEET, dwUserDocument) == 5508, "HOSTFULLSHEET +5508");
static_assert(offsetof(HOSTFULLSHEET, pDevMode) == 5512, "HOSTFULLSHEET +5512");
static_assert(offsetof(HOSTFULLSHEET, DefaultOEMDev) == 26256, "HOSTFULLSHEET +26256");
static_assert(offsetof(HOSTFULLSHEET, SavedOEMDev) == 34192, "HOSTFULLSHEET +34192");
static_assert(offsetof(HOSTFULLSHEET, bNoSave) == 42132, "HOSTFULLSHEET +42132");
static_assert(offsetof(HOSTFULLSHEET, bChanged) == 42144, "HOSTFULLSHEET +42144");
static_assert(offsetof(HOSTFULLSHEET, PageData) == 42310, "HOSTFULLSHEET +42310");
static_assert(offsetof(HOSTFULLSHEET, DefaultDevOption) == 45616, "HOSTFULLSHEET +45616");

// Context and sheet data. Every accessor accepts a NULL context, a context
// without sheet data, the fallback context and a sheet of an unknown kind,
// and then gives its "nothing" value.
PAGECTX* GetPageCtxFromWnd(HWND hDlg);
BOOL IsFullUISheet(const PAGECTX* pCtx);
BYTE GetSheetKind(const PAGECTX* pCtx);
BYTE GetHostSheetKindByte(const PAGECTX* pCtx);
OEMDEV* GetCtxOEMDev(const PAGECTX* pCtx);
HANDLE GetCtxPrinterHandle(const PAGECTX* pCtx);          // INVALID_HANDLE_VALUE when none
DWORD GetCtxSheetFlags(const PAGECTX* pCtx);
BOOL CanChangeDocSettings(const PAGECTX* pCtx);
BOOL CanChangePrnSettings(const PAGECTX* pCtx);
BOOL IsCtxUserDocument(const PAGECTX* pCtx);
DEVMODEW* GetCtxPublicDMode(const PAGECTX* pCtx);
DWORD GetCtxNoSaveFlag(const PAGECTX* pCtx);
void SetCtxChangedFlag(const PAGECTX* pCtx);
BOOL CheckCtxOptItem419(const PAGECTX* pCtx);
PAGEDATA* GetCtxPageData(const PAGECTX* pCtx);
OEMDEV* GetCtxSavedOEMDev(const PAGECTX* pCtx);
DEVOPTION* GetCtxDevOption(const PAGECTX* pCtx);
BYTE* GetCtxDevOptionExt(const PAGECTX* pCtx);
int IsCtxSheetLandscape(const PAGECTX* pCtx);             // -1 without a devmode
OEMDEV* InitCtxDefOEMDev(const CAPSBLOCK* pCaps, const PAGECTX* pCtx);
// The sheet's default private devmode, filled by InitCtxDefOEMDev on the
// sheet's first use and kept for the sheet's life.
OEMDEV* GetCtxBuiltDefOEMDev(const CAPSBLOCK* pCaps, const PAGECTX* pCtx);
DEVOPTION* GetCtxDefDevOption(const PAGECTX* pCtx);
// The host UI block of a plug-in sheet, NULL for a full-UI sheet.
HOSTUIBLOCK* GetCtxHostUIBlock(const PAGECTX* pCtx);

// The host's option items (plug-in sheets; nothing on full-UI sheets).
OPTITEM* FindOptItemByDMPubID(OPTITEM* pItems, DWORD dwCount, DWORD dwDMPubID);
OPTITEM* FindOptItemByName(OPTITEM* pItems, DWORD dwCount, const WCHAR* pszName);
void SelectOptParamByName(OPTITEM* pItem, const WCHAR* pszName);
void SetHostOptItemSel(const PAGECTX* pCtx, DWORD dwDMPubID, LONG nSel);
void SelectHostOptItemParam(const PAGECTX* pCtx, DWORD dwDMPubID, const WCHAR* pszName);
void SetHostOptItemSelByName(const PAGECTX* pCtx, const WCHAR* pszItemName, LONG nSel);
void SelectHostOptItemLast(const PAGECTX* pCtx, DWORD dwDMPubID);
void SetHostOptItemExtChecked(const PAGECTX* pCtx, DWORD dwDMPubID, BOOL bOn);
void NotifyHostCallback(const PAGECTX* pCtx, WORD wReason);
void WriteFreeMemPrinterData(const PAGECTX* pCtx);
void SyncHostInstallOptions(const PAGECTX* pCtx, const DEVOPTION* pDevOption);

// Device address, device-option tests and list selections of the pages.
BOOL GetDeviceAddressA(HWND hDlg, HANDLE hPrinter, const DEVOPTION* pDevOption, char* pszOut, DWORD cbOut);
BOOL IsDevOptionSelected(const DEVOPTION* pDevOption, const char* pszFeature, const char* pszOption);
BOOL IsAuthFeatureSelected(HWND hDlg, const void* pDeviceOptionList);
extern int g_CurUserPaperIndex;   // -1: no current user paper
LPARAM GetUserPaperListSel(HWND hDlg);
struct OPTROW146;
OPTROW146* GetNupOptionTable(const PAGECTX* pCtx, BOOL bAlternative);

// The private devmode's colour mode follows a monochrome driver.
BOOL IsMonoDriverName(HANDLE hPrinter, const WCHAR* pszPrinterName);
void SetMonoByDriverName(OEMDEV* pDev, HANDLE hPrinter, const WCHAR* pszPrinterName);

// Private-devmode checks.
int IsPrintLandscape(const OEMDEV* pDev);
int GetNupLayoutKind(const OEMDEV* pDev);
int GetPosterTiles(const OEMDEV* pDev);
int StubCtxFlag(const PAGECTX* pCtx);
OEMDEV* GetOEMDMPtr(const HOSTUIBLOCK* pBlock);
BOOL CheckOptItem419(const HOSTUIBLOCK* pBlock);
BOOL CheckPosterAllowed(const HOSTUIBLOCK* pBlock);
BOOL CheckBookletAllowed(const HOSTUIBLOCK* pBlock);

// Sheet-context helpers.
OEMDEV* GetCtxDefOEMDev(const PAGECTX* pCtx);
void StoreDeviceAddress(HWND hDlg, const PAGECTX* pCtx);
TRAYMEDIABLOCK* GetCtxTrayMediaBlock(const PAGECTX* pCtx);

// The copies limit of the sheet's model.
DWORD GetCtxMaxCopies(const PAGECTX* pCtx);
