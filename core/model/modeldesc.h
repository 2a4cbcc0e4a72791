// Model description tables: display strings, option tables, named texts and
// ranges, filled from WUDX4QED.QNV at load and read by every page.
#pragma once
#include <windows.h>
#include <stddef.h>
#include "core/model/qnv.h"
#include "core/model/capsblock.h"

struct DEVOPTION;

// One row of a display-string table. Row 0 of a page or dialog table is its
// dialog row (template id, caption, the table's key); a table ends at the
// first row with an empty key. An id of -1 marks a text that is read by name.
constexpr int DISPSTR_IDS = 10;
constexpr int DISPSTR_TEXTLEN = 48;
constexpr int DISPSTR_KEYLEN = 32;
constexpr DWORD DISPSTR_NOCTL = (DWORD)-1;
#pragma pack(push, 1)
struct DISPSTRREC {
    DWORD dwCtlIds[DISPSTR_IDS];
    WCHAR szText[DISPSTR_TEXTLEN];
    char  szKey[DISPSTR_KEYLEN];
};
#pragma pack(pop)
static_assert(sizeof(DISPSTRREC) == 168, "DISPSTRREC");
static_assert(offsetof(DISPSTRREC, szText) == 40, "DISPSTRREC.szText");
static_assert(offsetof(DISPSTRREC, szKey) == 136, "DISPSTRREC.szKey");

constexpr DWORD OPTROW_HEADER = sizeof(OPTROWHDR);

// Option tables use the option rows of the capability block's lists: every
// row starts with OPTROWHDR, its display text at byte 48, and a table ends
// at an empty keyword. The kinds below are those only the option tables use.
#pragma pack(push, 1)
struct OPTROW48 {           // rows without a display text
    OPTROWHDR hdr;
};
struct OPTROW145 {          // a row named after a device preset or server
    OPTROWHDR hdr;
    WCHAR szText[48];
    BYTE  bFromDevice;
};
struct OPTROW146 {          // N-up rows (host string id), copy-protect stamps and patterns
    OPTROWHDR hdr;
    WCHAR szText[48];
    union {
        WORD wHostStringId;
        struct { BYTE bMachineSetting, bFromDevice; } cp;
    };
};
struct OPTROW241 {          // profile rows; the last byte marks a downloaded slot
    OPTROWHDR hdr;
    WCHAR szText[32];
    char  szExtra[128];
    BYTE  bDownloaded;
};
#pragma pack(pop)
static_assert(sizeof(OPTROW48) == 48, "OPTROW48");
static_assert(sizeof(OPTROW145) == 145, "OPTROW145");
static_assert(offsetof(OPTROW145, szText) == 48, "OPTROW145.szText");
static_assert(sizeof(OPTROW146) == 146, "OPTROW146");
static_assert(offsetof(OPTROW146, szText) == 48, "OPTROW146.szText");
static_assert(offsetof(OPTROW146, wHostStringId) == 144, "OPTROW146.wHostStringId");
static_assert(sizeof(OPTROW241) == 241, "OPTROW241");
static_assert(offsetof(OPTROW241, bDownloaded) == 240, "OPTROW241.bDownloaded");

// Characters of display text a row of that size holds, without the NUL.
DWORD OptRowTextChars(DWORD dwRowSize);

// Feature keyword to option table; NULL for the features whose lists come
// from the capability block or the DeviceOption list.
struct FEATUREOPTMAP {
    const char* pszFeature;
    void*       pTable;
    DWORD       dwRowSize;
};
constexpr int FEATUREOPTMAP_ROWS = 186;
// Writable only for the cover-mode tables, which follow the model's switches.
extern FEATUREOPTMAP g_FeatureOptMap[FEATUREOPTMAP_ROWS + 1];

// Records read in place by the loader.
#pragma pack(push, 1)
struct QNVORBEXREC {
    BYTE byReserved[16];
    BYTE bySwitch;
    BYTE byReserved2[3];
};
struct QNVKV288REC {
    char szKey[32];
    char szValue[256];
};
#pragma pack(pop)
static_assert(sizeof(QNVORBEXREC) == 20, "QNVORBEXREC");
static_assert(offsetof(QNVORBEXREC, bySwitch) == 16, "QNVORBEXREC.bySwitch");
static_assert(sizeof(QNVKV288REC) == 288, "QNVKV288REC");
static_assert(offsetof(QNVKV288REC, szValue) == 32, "QNVKV288REC.szValue");

// Named texts and settings.
extern WCHAR g_DefaultPresetName[32];
extern WCHAR g_UntitledPresetName[32];
extern WCHAR g_VersionDriverText[48];
extern WCHAR g_VersionNotes[3][48];        // "Copyright1" to "Copyright3"
extern WCHAR g_PrinterFontNotUseText[48];
extern WCHAR g_CreateOvlFormTitle[48];
extern WCHAR g_ImportOvlFormTitle[48];
constexpr int OVLINFO_TEXTS = 7;
extern WCHAR g_OvlInfoTexts[OVLINFO_TEXTS][64];
extern BYTE  g_OrbexSwitch;
extern char  g_ConsumUrl[256];
extern char  g_DLFileName[256];
extern WCHAR g_VendorName[256];

// Range limits of the edit fields; the getters live with the unit helpers.
enum RANGEID {
    RANGE_BindShift_Front, RANGE_BindShift_Back,
    RANGE_ImgShiftPrn_FrontH, RANGE_ImgShiftPrn_FrontV,
    RANGE_ImgShiftPrn_BackH, RANGE_ImgShiftPrn_BackV,
    RANGE_DivideFinish, RANGE_TABImageShift, RANGE_PBSpinWidth,
    RANGE_COUNT
};
struct RANGELIMIT {
    const char* pszSection;
    LONG nScale;        // the file's value times this
    LONG nMin;
    LONG nMax;
};
extern RANGELIMIT g_RangeLimits[RANGE_COUNT];


// Loaders.
BOOL LoadDispStrTable(QNVCTX* ctx, const char* pszSection, DISPSTRREC* pTable);
BOOL LoadOptTableText(QNVCTX* ctx, const char* pszSection, void* pTable, DWORD dwRowSize);
BOOL LoadOptTableText2(QNVCTX* ctx, const char* pszSection, void* pTable, DWORD dwRowSize);
BOOL LoadIndexedStrs(QNVCTX* ctx, const char* pszSection, WCHAR* pBlock, DWORD dwUnitsPerRecord);
BOOL LoadRangePair(QNVCTX* ctx, const char* pszSection, LONG* pMin, LONG* pMax);
void LoadRangeLimits(QNVCTX* ctx, int nFirst, int nLast);
void LoadModelSettings(QNVCTX* ctx);

// Table helpers used by the load list.
const DISPSTRREC* FindDispStrRow(const DISPSTRREC* pTable, const char* pszKey);
void CopyDispTextsToOptRows(const DISPSTRREC* pFrom, void* pTo, DWORD dwRowSize);
void CopyOptTextsByKeyword(const void* pFrom, DWORD dwFromSize, void* pTo, DWORD dwToSize);
void CopyOptRowsWhole(const void* pFrom, DWORD dwFromRow, void* pTo, DWORD dwToRows, DWORD dwRowSize);
DWORD CountOptRows(const void* pTable, DWORD dwRowSize);
void* OptRowAt(void* pTable, DWORD dwRowSize, DWORD dwIndex);

BOOL IsDevOptionSelectedInList(const DEVOPTION* pDevOption, const void* pDeviceOptionList,
                               const char* pszFeature, const char* pszOption);
BOOL ConvAnsiToUtf8(const char* pszAnsi, int cchAnsi, char* pszOut, int cbOut);

extern "C" int WINAPI SetDispStringSingle(HMODULE hModule, const char* pszSection,
                                          const char* pszKey, WCHAR* pszOut /* 291 */,
                                          DWORD dwReserved);

// The model's limits; every page reads them here.
LONG GetMinZoom(void);
LONG GetMaxZoom(void);
DWORD GetMinCustomSizeWidth(void);
DWORD GetMaxCustomSizeWidth(void);
DWORD GetMinCustomSizeLength(void);
DWORD GetMaxCustomSizeLength(void);
WORD GetMinUserPaperWidth(void);
WORD GetMaxUserPaperWidth(void);
WORD GetMinUserPaperLength(void);
WORD GetMaxUserPaperLength(void);
LONG GetMinBindShiftFront(void);
LONG GetMaxBindShiftFront(void);
LONG GetMinBindShiftBack(void);
LONG GetMaxBindShiftBack(void);
LONG GetMinImgShiftPrnFrontH(void);
LONG GetMaxImgShiftPrnFrontH(void);
LONG GetMinImgShiftPrnFrontV(void);
LONG GetMaxImgShiftPrnFrontV(void);
LONG GetMinImgShiftPrnBackH(void);
LONG GetMaxImgShiftPrnBackH(void);
LONG GetMinImgShiftPrnBackV(void);
LONG GetMaxImgShiftPrnBackV(void);
LONG GetMinDivideFinish(void);
LONG GetMaxDivideFinish(void);
LONG GetMinTabImageShift(void);
LONG GetMaxTabImageShift(void);
LONG GetMinPBSpinWidth(void);
LONG GetMaxPBSpinWidth(void);
LONG GetMinColAdjBrightness(void);
LONG GetMaxColAdjBrightness(void);
LONG GetMinColAdjContrast(void);
LONG GetMaxColAdjContrast(void);
LONG GetMinColAdjSaturation(void);
LONG GetMaxColAdjSaturation(void);
WORD GetMinNMEStartNumber(void);
WORD GetMaxNMEStartNumber(void);
LONG GetMinMonoDensity(void);
LONG GetMaxMonoDensity(void);
LONG GetMinMonoBrightness(LONG nStep);
LONG GetMaxMonoBrightness(LONG nStep);
LONG GetMinMonoContrast(LONG nStep);
LONG GetMaxMonoContrast(LONG nStep);

// Version texts, 31 characters and the terminator.
constexpr int VERSION_LEN = 32;
extern WCHAR g_BasicVersion[VERSION_LEN];
extern WCHAR g_UISetupVersion[VERSION_LEN];
extern WCHAR g_LocalizeVersion[VERSION_LEN];
extern WCHAR g_DriverVersion[VERSION_LEN];
extern WCHAR g_CmdVersion[VERSION_LEN];
extern WCHAR g_CstVersion[VERSION_LEN];
void LoadVersionRecords(QNVCTX* ctx);
void LoadDriverVersion(HINSTANCE hDllInst);
void LoadCmdVersion(HINSTANCE hDllInst);

// The display tables, option texts, named texts and message blocks of the
// open description file, in their fixed order.
void LoadModelTables(QNVCTX* ctx);

// Tab tips: one row per document page, filled at start-up.
struct TABTIPENT {
    char  szSection[32];
    char  szCaptionKey[32];
    WCHAR szCaption[48];
    char  szTipSection[32];
    WCHAR szTip[512];
};
constexpr int TABTIP_ROWS = 8;
extern TABTIPENT g_TabTipTable[TABTIP_ROWS + 1];
void LoadTabTipTable(QNVCTX* ctx);

// Indexes into the model's lists that the UI items keep, cleared at start-up.
void ClearModelIndexGlobals(void);
constexpr int MODEL_INDEX_COUNT = 13;
extern DWORD g_ModelIndexGlobals[MODEL_INDEX_COUNT];

// The maker's name (exported), cut to the buffer; the buffer is cleared first.
extern "C" void WINAPI GetCompanyName(WCHAR* pszOut, DWORD cchOut);
