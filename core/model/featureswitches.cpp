// The "FeatureSetting" switches of the capability block: one table row per
// switch, naming its keyword, its index in the switch head and how its value
// is read.
#include "core/model/capsblock.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Turns the text values of the "FeatureSetting" section into numbers in the DWORD array that a
// CAPSBLOCK starts with. LoadFeatureSetting first writes a few presets, then has WalkKvSection
// hand the records to ApplyFeatureRecord, which looks for the keyword in g_SwitchDefs and lets
// ApplySwitch convert the value by the row's rule. The table index is the DWORD position in the
// block, so table and block layout must change together. A switch with neither a preset nor a
// matching record keeps what the caller left in the block.
enum SWITCHRULE {
    SW_Equals,      // 1 when the value is the row's text, else 0
    SW_NotDisable,  // 0 for "Disable", else 1
    SW_Type,        // 1 when present; n for "TYPEn", n from 1 to 255
    SW_JALocale,    // "Enable"; "Enable_JALocale" only under country code 81
    SW_Positive,    // 0 when present; a decimal value above 0
    SW_EditLines,   // a decimal value held to 20..256
};

// A keyword may stand in several rows with different indexes and rules, so one record can set
// several switches. pszMatch is read by SW_Equals alone and is NULL in the rows of the other
// rules.
struct SWITCHDEF {
    const char* pszKeyword;
    int nIndex;
    SWITCHRULE rule;
    const char* pszMatch;
};

// Row order does not matter for the result, because no two rows share an index. The indexes run
// from 0 to 119 without 42, 43 and 44, which no record can change.
static constexpr SWITCHDEF g_SwitchDefs[] = {
    {"OHP_Interleave", 2, SW_Equals, "Enable"},
    {"OHP_Interleave_op", 3, SW_Equals, "Enable"},
    {"ColorSeparation", 6, SW_Equals, "Enable"},
    {"TonerSave", 7, SW_Equals, "Enable"},
    {"Point4Character", 8, SW_Equals, "Enable"},
    {"DiminBarcode", 9, SW_Equals, "Enable"},
    {"ImageCompression", 10, SW_Equals, "Enable"},
    {"QualityOption", 11, SW_Equals, "Enable"},
    {"Dnst_TonerSave", 12, SW_Equals, "Enable"},
    {"Dnst_DraftPrint", 13, SW_Equals, "Enable"},
    {"Smoothing_op", 15, SW_Equals, "Enable"},
    {"Thinning", 16, SW_Equals, "Enable"},
    {"Thinning_op", 17, SW_Equals, "Enable"},
    {"EdgeType", 18, SW_Equals, "Enable"},
    {"EdgeType_op", 19, SW_Equals, "Enable"},
    {"PatternQuality", 20, SW_Equals, "Enable"},
    {"ColorAdjustIccProf", 22, SW_Equals, "Enable"},
    {"PaperOption1", 24, SW_Equals, "Enable"},
    {"PaperOption2", 25, SW_Equals, "Enable"},
    {"Poster", 26, SW_Equals, "Enable"},
    {"PerPageSetting", 27, SW_Equals, "Enable"},
    {"PICover", 28, SW_Equals, "Enable"},
    {"MediaTypeDetail", 29, SW_Equals, "Enable"},
    {"MediaWeight", 30, SW_Equals, "Enable"},
    {"MediaColor", 31, SW_Equals, "Enable"},
    {"MediaPrePunched", 32, SW_Equals, "Enable"},
    {"JobOffset", 33, SW_Equals, "Enable"},
    {"BoxSave", 34, SW_Equals, "Enable"},
    {"Engine2in1", 35, SW_Equals, "Enable"},
    {"Chapter", 36, SW_Equals, "Enable"},
    {"BindingShift", 39, SW_Equals, "Enable"},
    {"ImageShift", 40, SW_Equals, "Enable"},
    {"ImageShift_SwitchSetup", 41, SW_Equals, "Enable"},
    {"Staple", 45, SW_Equals, "Enable"},
    {"HolePunch", 46, SW_Equals, "Enable"},
    {"CenterStaple", 47, SW_Equals, "Enable"},
    {"CenterErase", 48, SW_Equals, "Enable"},
    {"Folding", 49, SW_Equals, "Enable"},
    {"AdhesiveBind", 50, SW_Equals, "Enable"},
    {"Trim", 51, SW_Equals, "Enable"},
    {"DivideOutput", 52, SW_Equals, "Enable"},
    {"OutputTray", 53, SW_Equals, "Enable"},
    {"OutputOrder", 54, SW_Equals, "Enable"},
    {"PileMode", 55, SW_Equals, "Enable"},
    {"Tandem", 56, SW_Equals, "Enable"},
    {"PerfectBinding", 57, SW_Equals, "Enable"},
    {"TABImageShift", 58, SW_Equals, "Enable"},
    {"PaperArrangement", 59, SW_Equals, "Enable"},
    {"PPS_PaperSrc", 60, SW_Equals, "Enable"},
    {"PPS_MediaType", 61, SW_Equals, "Enable"},
    {"PPS_Staple", 62, SW_Equals, "Enable"},
    {"PPS_FinishStapling", 63, SW_Equals, "Enable"},
    {"PPS_HolePunch", 64, SW_Equals, "Enable"},
    {"PPS_TabPaper", 65, SW_Equals, "Enable"},
    {"PPS_TabPosition", 66, SW_Equals, "Enable"},
    {"PPS_TabPaperSetting", 67, SW_Equals, "Enable"},
    {"PPS_InsertPage", 69, SW_Equals, "Enable"},
    {"PPS_PunchSetting", 70, SW_Equals, "Enable"},
    {"PPS_StapleSetting", 71, SW_Equals, "Enable"},
    {"HeaderFooter", 73, SW_Equals, "Enable"},
    {"NumberDlg_Type", 74, SW_Equals, "Enable"},
    {"NumberDlg_Color", 75, SW_Equals, "Enable"},
    {"CopyProtect", 76, SW_Equals, "Enable"},
    {"Overlay", 77, SW_Equals, "Enable"},
    {"DateTimePage", 79, SW_Equals, "Enable"},
    {"2Color", 85, SW_Equals, "Enable"},
    {"GlossyMode", 86, SW_Equals, "Enable"},
    {"EMFSpool", 87, SW_Equals, "Enable"},
    {"AccountTrack", 89, SW_Equals, "Enable"},
    {"PaperSourceTraySetting", 90, SW_Equals, "Enable"},
    {"PrintPosition", 91, SW_Equals, "Enable"},
    {"VLineWebConnect", 92, SW_Equals, "Enable"},
    {"VLineDataAdmin", 93, SW_Equals, "Enable"},
    {"VLinePrnComplete", 94, SW_Equals, "Enable"},
    {"FirstSheetAll", 95, SW_Equals, "Enable"},
    {"HardSecurityMode", 96, SW_Equals, "Enable"},
    {"UserData", 97, SW_Equals, "Enable"},
    {"ExcelJobCtrl", 98, SW_Equals, "Enable"},
    {"EncryptionKey", 99, SW_Equals, "Enable"},
    {"Paper_L_LargerThan_W", 101, SW_Equals, "Enable"},
    {"AuthenticationServerSetting", 107, SW_Equals, "Enable"},
    {"AuthenticationVerify", 108, SW_Equals, "Enable"},
    {"AccountTrackSetting", 110, SW_Equals, "Enable"},
    {"MultiDepartmentMng", 111, SW_Equals, "Enable"},
    {"EmailNotify", 112, SW_Equals, "Enable"},
    {"TreeDomainName", 113, SW_Equals, "Enable"},
    {"ExpenseCode", 114, SW_Equals, "Enable"},
    {"ExpenseCodePassword", 115, SW_Equals, "Enable"},
    {"InterimAuthenticSetting", 117, SW_Equals, "Enable"},
    {"BookletPrint", 37, SW_Equals, "Driver"},
    {"ImageShiftPrint", 103, SW_Equals, "Driver"},
    {"FCoverPrint", 104, SW_Equals, "Driver"},
    {"BCoverPrint", 105, SW_Equals, "Driver"},
    {"OHPPrint", 106, SW_Equals, "Driver"},
    {"SeparatePagePrint", 0, SW_NotDisable, NULL},
    {"SeparatePagePrint", 1, SW_Equals, "Driver"},
    {"Dlg_ColorAdjust", 4, SW_NotDisable, NULL},
    {"Dlg_ColorAdjust", 5, SW_Type, NULL},
    {"Smoothing", 14, SW_JALocale, NULL},
    {"ColorProfileSource", 21, SW_Equals, "Corvex"},
    {"Dlg_ColorSetting", 23, SW_Type, NULL},
    {"BindingEdge", 38, SW_Equals, "4Bind"},
    {"Dlg_MediaType_DevStatus", 68, SW_Equals, "Enable"},
    {"Overlay_DlgType", 72, SW_Equals, "SoftOverlay"},
    {"PrinterOverlay_MgrType", 78, SW_Type, NULL},
    {"HeaderFooterNumber", 80, SW_Equals, "HeaderFooter"},
    {"HeaderFooterNumber", 81, SW_Equals, "Number"},
    {"CopyProtect_DlgType", 82, SW_Type, NULL},
    {"DateTimePage_DlgType", 83, SW_Type, NULL},
    {"HeaderFooter_DlgType", 84, SW_Type, NULL},
    {"UserAuthentication", 88, SW_Equals, "Enable"},
    {"MediaTypeInfo", 100, SW_Equals, "Enable"},
    {"VerifyAuthentic", 102, SW_Equals, "Enable"},
    {"UserAuthentication", 109, SW_Equals, "Enable"},
    {"Dlg_MediaType", 116, SW_Type, NULL},
    {"TDPJLVer", 118, SW_Positive, NULL},
    {"PPS_LVEditLines", 119, SW_EditLines, NULL},
};

// 117 rows for the indexes 0 to 119 less the three without a row. A row added or dropped by
// mistake stops the build here; a wrong index does not.
static_assert(sizeof(g_SwitchDefs) / sizeof(g_SwitchDefs[0]) == 117, "switch rows");

// Switches set before the section is read; they stand when it is missing.
struct SWITCHPRESET {
    // The byte offset of the field divided by 4, which is the same DWORD index that SWITCHDEF
    // uses.
    int nIndex;
    DWORD dwValue;
};
// These four would otherwise keep the caller's value when the file says nothing of them. A record
// still wins: "MediaTypeInfo" with any value other than "Enable" turns its preset 1 into 0.
static constexpr SWITCHPRESET g_SwitchPresets[] = {
    {offsetof(CAPSBLOCK, Dlg_MediaType_DevStatus) / 4, 1},
    {offsetof(CAPSBLOCK, MediaTypeInfo) / 4, 1},
    {offsetof(CAPSBLOCK, VerifyAuthentic) / 4, 1},
    {offsetof(CAPSBLOCK, PPS_LVEditLines) / 4, 20},
};

// n for a value "TYPEn" with n from 1 to 255 written without leading zeros,
// else 0.
static DWORD ParseTypeNumber(const char* pszValue)
{
    // The longest text built here is "TYPE255", 7 characters and the terminator, so 16 bytes are
    // enough.
    char szType[16];
    // Builds and compares the candidates instead of parsing digits, so the whole value has to
    // match: "TYPE7" gives 7, while "TYPE07", "TYPE0", "TYPE256" and "TYPE7x" match nothing.
    for (int n = 1; n <= 255; n++) {
        wsprintfA(szType, "TYPE%d", n);
        if (QNV_KeyEqual(pszValue, szType))
            return (DWORD)n;
    }
    return 0;
}

// Views the start of the block as an array of DWORDs. This holds as long as the switches stay the
// first fields of CAPSBLOCK, each 4 bytes wide and without gaps.
static DWORD* SwitchHead(CAPSBLOCK* pCaps)
{
    return (DWORD*)pCaps;
}

// Writes exactly one switch, whatever the value is: a text that the rule does not know still
// replaces the preset or the result of an earlier record.
static void ApplySwitch(const SWITCHDEF* pDef, const char* pszValue, CAPSBLOCK* pCaps)
{
    DWORD* pSwitch = &SwitchHead(pCaps)[pDef->nIndex];
    switch (pDef->rule) {
    case SW_Equals:
        *pSwitch = QNV_KeyEqual(pszValue, pDef->pszMatch) ? 1 : 0;
        break;
    case SW_NotDisable:
        *pSwitch = QNV_KeyEqual(pszValue, "Disable") ? 0 : 1;
        break;
    // Presence alone counts as 1, so "Enable", "TYPE1", "TYPE300" and even "Disable" all give 1,
    // while "TYPE3" gives 3.
    case SW_Type: {
        DWORD n = ParseTypeNumber(pszValue);
        *pSwitch = n ? n : 1;
        break;
    }
    // The country code is asked for only when the value is "Enable_JALocale", since the || and &&
    // stop early. The same description file can therefore give 1 for one user and 0 for another.
    case SW_JALocale:
        *pSwitch = QNV_KeyEqual(pszValue, "Enable") ||
                   (QNV_KeyEqual(pszValue, "Enable_JALocale") && GetUserCountryCode() == 81);
        break;
    // Cleared first, so a zero or negative number leaves 0 and also undoes an earlier record. An
    // empty value is not parsed at all.
    case SW_Positive: {
        *pSwitch = 0;
        LONG n = *pszValue ? ParseSignedDecimal(pszValue) : 0;
        if (n > 0)
            *pSwitch = (DWORD)n;
        break;
    }
    // The limits are applied while the number is still signed, so a negative value becomes 20 and
    // not a huge DWORD: -3 and 5 give 20, 64 stays 64, 300 gives 256.
    case SW_EditLines: {
        LONG n = ParseSignedDecimal(pszValue);
        *pSwitch = (DWORD)(n < 20 ? 20 : n > 256 ? 256 : n);
        break;
    }
    }
}

// The callback for WalkKvSection; pParam is the block that LoadFeatureSetting passed along. A
// keyword without a row is ignored.
static void ApplyFeatureRecord(const char* pszKey, const char* pszValue, void* pParam)
{
    CAPSBLOCK* pCaps = (CAPSBLOCK*)pParam;
    // The loop must not stop at the first match. "SeparatePagePrint" has two rows: "Driver" sets
    // indexes 0 and 1 to 1, "Enable" gives 1 and 0, and "Disable" gives 0 and 0.
    for (const SWITCHDEF& def : g_SwitchDefs) {
        if (QNV_KeyEqual(pszKey, def.pszKeyword))
            ApplySwitch(&def, pszValue, pCaps);
    }
}

/***********************************************************************
 *  LoadFeatureSetting
 *
 * Fills the switch head from the "FeatureSetting" records in file order; a
 * later record of the same keyword overrides an earlier one.
 */
void LoadFeatureSetting(QNVCTX* ctx, CAPSBLOCK* pCaps)
{
    // The presets have to come before the walk; written afterwards they would overwrite what the
    // file says.
    for (const SWITCHPRESET& preset : g_SwitchPresets)
        SwitchHead(pCaps)[preset.nIndex] = preset.dwValue;
    WalkKvSection(ctx, "FeatureSetting", ApplyFeatureRecord, pCaps);
}
