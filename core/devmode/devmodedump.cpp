// The private devmode as "name = value" lines, field by field in layout
// order, for tests and diagnostics. The tables below account for every byte
// of each record; the build checks that against the record layouts.
#include "core/devmode/devmode.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"

namespace {

enum DUMPKIND : BYTE {
    DK_U8, DK_I8, DK_U16, DK_I16, DK_U32, DK_I32,
    DK_TEXT8,     // ANSI text, NUL-terminated inside the field
    DK_TEXT16,    // UTF-16 text
    DK_BYTES,     // an unnamed stretch
    DK_SECRET,    // a credential: shown only as empty or set
    DK_RECORD,
};

struct DUMPRECORD;
struct DUMPFIELD {
    const char* pszName;
    DWORD dwOffset;
    DWORD dwSize;       // of one element
    DWORD dwCount;      // elements of an indexed array; 0 for a single field
    DUMPKIND kind;
    const DUMPRECORD* pRecord;
};

struct DUMPRECORD {
    const DUMPFIELD* pFields;
    DWORD dwFields;
    DWORD dwSize;
};

#define DF(R, M, K) {#M, offsetof(R, M), sizeof(R::M), 0, K, nullptr}
#define DF_ARRAY(R, M, K) {#M, offsetof(R, M), sizeof(R::M[0]), sizeof(R::M) / sizeof(R::M[0]), K, nullptr}
#define DFR(R, M, REC) {#M, offsetof(R, M), sizeof(R::M), 0, DK_RECORD, &REC}
#define DFR_ARRAY(R, M, REC) {#M, offsetof(R, M), sizeof(R::M[0]), sizeof(R::M) / sizeof(R::M[0]), DK_RECORD, &REC}
#define RECORD(NAME, TYPE, FIELDS) constexpr DUMPRECORD NAME = {FIELDS, ARRAYSIZE(FIELDS), sizeof(TYPE)}

constexpr DUMPFIELD kSize16Fields[] = {DF(OEMSIZE16, cx, DK_I16), DF(OEMSIZE16, cy, DK_I16)};
RECORD(kSize16, OEMSIZE16, kSize16Fields);
constexpr DUMPFIELD kSize32Fields[] = {DF(OEMSIZE32, cx, DK_I32), DF(OEMSIZE32, cy, DK_I32)};
RECORD(kSize32, OEMSIZE32, kSize32Fields);
constexpr DUMPFIELD kRect16Fields[] = {
    DF(OEMRECT16, left, DK_I16), DF(OEMRECT16, top, DK_I16),
    DF(OEMRECT16, right, DK_I16), DF(OEMRECT16, bottom, DK_I16),
};
RECORD(kRect16, OEMRECT16, kRect16Fields);

constexpr DUMPFIELD kPtInfoFields[] = {
    DF(PTINFO, szKey, DK_TEXT8),
    DF(PTINFO, nValue, DK_I32),
    DF(PTINFO, nPaperType2, DK_I16),
    DF(PTINFO, nPaperWeight, DK_I16),
    DF(PTINFO, nPaperColor, DK_I16),
    DF(PTINFO, nPaperPrePunched, DK_U8),
};
RECORD(kPtInfo, PTINFO, kPtInfoFields);

constexpr DUMPFIELD kCoverPrinterInfoFields[] = {
    DF(COVERPRINTERINFO, bSeparator, DK_U8),
    DF(COVERPRINTERINFO, nSeparatorMode, DK_U8),
    DF(COVERPRINTERINFO, nSeparatorTray, DK_I16),
    DF(COVERPRINTERINFO, nSeparatorPageSource, DK_U8),
};
RECORD(kCoverPrinterInfo, COVERPRINTERINFO, kCoverPrinterInfoFields);

constexpr DUMPFIELD kWmPointFields[] = {DF(WMPOINT, x, DK_I32), DF(WMPOINT, y, DK_I32)};
RECORD(kWmPoint, WMPOINT, kWmPointFields);
constexpr DUMPFIELD kWmInfoFields[] = {
    DF(WMINFO, szKey, DK_TEXT8),
    DF(WMINFO, szWmkTitle, DK_TEXT16),
    DF(WMINFO, szWmkStr, DK_TEXT16),
    DF(WMINFO, szFontName, DK_TEXT16),
    DF(WMINFO, nStyle, DK_I16),
    DF(WMINFO, wSize, DK_U16),
    DF(WMINFO, crColor, DK_U32),
    DF(WMINFO, nAngle, DK_I16),
    DFR(WMINFO, ptWmkPos, kWmPoint),
    DFR(WMINFO, ptStrPOS, kWmPoint),
    DF(WMINFO, wFrame, DK_U16),
    DF(WMINFO, bBkGrnd, DK_U8),
    DF(WMINFO, bFstPg, DK_U8),
    DF(WMINFO, bMultiStamp, DK_U8),
};
RECORD(kWmInfo, WMINFO, kWmInfoFields);

constexpr DUMPFIELD kDateTimePageNoFields[] = {
    DF(DateTimePageNo, bDateTime, DK_U8),
    DF(DateTimePageNo, nDT_PagetoPrint, DK_I16),
    DF(DateTimePageNo, nDT_Color, DK_I16),
    DF(DateTimePageNo, nDT_Position, DK_I16),
    DF(DateTimePageNo, bPageNo, DK_U8),
    DF(DateTimePageNo, nPN_StartPage, DK_I32),
    DF(DateTimePageNo, nPN_StartNum, DK_I32),
    DF(DateTimePageNo, bPN_PrintCoverCK, DK_U8),
    DF(DateTimePageNo, nPN_PrintCover, DK_I16),
    DF(DateTimePageNo, nPN_PrintNumColor, DK_I16),
    DF(DateTimePageNo, nPN_PrintNumPos, DK_I16),
};
RECORD(kDateTimePageNo, DateTimePageNo, kDateTimePageNoFields);

constexpr DUMPFIELD kDateTimeFmtFields[] = {
    DF(DATETIMEFMT, wDateFormat, DK_U16),
    DF(DATETIMEFMT, bTimeFormat, DK_I32),
    DF(DATETIMEFMT, wTimeFormat, DK_U16),
};
RECORD(kDateTimeFmt, DATETIMEFMT, kDateTimeFmtFields);

constexpr DUMPFIELD kColorMatchFields[] = {
    DF(COLORMATCH, nType, DK_U8),
    DF(COLORMATCH, nBrightness, DK_I8),
    DF(COLORMATCH, nContrast, DK_I8),
    DF(COLORMATCH, nSaturation, DK_I8),
};
RECORD(kColorMatch, COLORMATCH, kColorMatchFields);
constexpr DUMPFIELD kColorBalanceFields[] = {
    DF(COLORBALANCE, nCyan, DK_I8),
    DF(COLORBALANCE, nMagenta, DK_I8),
    DF(COLORBALANCE, nYellow, DK_I8),
    DF(COLORBALANCE, nBlack, DK_I8),
};
RECORD(kColorBalance, COLORBALANCE, kColorBalanceFields);
constexpr DUMPFIELD kColorOthersFields[] = {
    DF(COLOROTHERS, nPureBlack, DK_I8),
    DF(COLOROTHERS, nScreen, DK_I8),
    DF(COLOROTHERS, nSmoothing, DK_I8),
};
RECORD(kColorOthers, COLOROTHERS, kColorOthersFields);
constexpr DUMPFIELD kColorEachObjFields[] = {
    DFR(COLOREACHOBJ, Match, kColorMatch),
    DFR(COLOREACHOBJ, Balance, kColorBalance),
    DFR(COLOREACHOBJ, Others, kColorOthers),
};
RECORD(kColorEachObj, COLOREACHOBJ, kColorEachObjFields);
constexpr DUMPFIELD kColorEachEtcFields[] = {
    DF(COLOREACHETC, nMatchBalance, DK_I8),
    DF(COLOREACHETC, nScreenSmooth, DK_I8),
};
RECORD(kColorEachEtc, COLOREACHETC, kColorEachEtcFields);
constexpr DUMPFIELD kColorAdjustMfpFields[] = {
    DF(ColorAdjustMFP, nMatchSettings, DK_U8),
    DF(ColorAdjustMFP, nMatchType, DK_U8),
    DFR(ColorAdjustMFP, MatchAll, kColorMatch),
    DFR(ColorAdjustMFP, BalanceAll, kColorBalance),
    DFR(ColorAdjustMFP, OthersAll, kColorOthers),
    DFR(ColorAdjustMFP, EachText, kColorEachObj),
    DFR(ColorAdjustMFP, EachPhoto, kColorEachObj),
    DFR(ColorAdjustMFP, EachEtc, kColorEachEtc),
};
RECORD(kColorAdjustMfp, ColorAdjustMFP, kColorAdjustMfpFields);

constexpr DUMPFIELD kColorIcmInfoFields[] = {
    DF(COLORICMINFO, nMethod, DK_U8),
    DF(COLORICMINFO, nIntent, DK_U8),
};
RECORD(kColorIcmInfo, COLORICMINFO, kColorIcmInfoFields);
constexpr DUMPFIELD kColorObjInfoFields[] = {
    DF(COLOROBJINFO, nColorChg, DK_U8),
    DF(COLOROBJINFO, nScreen, DK_U8),
    DF(COLOROBJINFO, nMkBlack, DK_U8),
    DF(COLOROBJINFO, nDestProfile, DK_U8),
};
RECORD(kColorObjInfo, COLOROBJINFO, kColorObjInfoFields);

constexpr DUMPFIELD kProfileRefFields[] = {
    DF(PROFILEREF, szProfileName, DK_TEXT16),
    DF(PROFILEREF, szDownloadName, DK_TEXT16),
    DF(PROFILEREF, dwSrcType, DK_I32),
    DF(PROFILEREF, dwReserved, DK_U32),
};
RECORD(kProfileRef, PROFILEREF, kProfileRefFields);

constexpr DUMPFIELD kMsFieldRecFields[] = {
    DF(MSFIELDREC, szFieldName, DK_TEXT8),
    DF(MSFIELDREC, nFieldType, DK_U8),
    DF(MSFIELDREC, byReserved33, DK_U8),
    DF(MSFIELDREC, byFieldValue, DK_SECRET),
    DF(MSFIELDREC, byReserved147, DK_U8),
    DF(MSFIELDREC, wFieldValueLen, DK_U16),
    DF(MSFIELDREC, byReserved150, DK_BYTES),
};
RECORD(kMsFieldRec, MSFIELDREC, kMsFieldRecFields);

constexpr DUMPFIELD kOemDevFields[] = {
    DF(OEMDEV, dwSize, DK_U32),
    DF(OEMDEV, dwSignature, DK_U32),
    DF(OEMDEV, dwVersion, DK_U32),
    DF(OEMDEV, dwOEMDevSize, DK_U32),
    DF(OEMDEV, szModelID, DK_TEXT8),
    DF(OEMDEV, szPDLName, DK_TEXT8),
    DF(OEMDEV, bPassthruOff, DK_I32),
    DF(OEMDEV, hPrinter, DK_U32),
    DF(OEMDEV, byUnused56, DK_BYTES),
    DF(OEMDEV, nOrientation, DK_U8),
    DF(OEMDEV, byUnused65, DK_U8),
    DF(OEMDEV, nPaperSize, DK_I16),
    DFR(OEMDEV, sizPaper, kSize16),
    DFR(OEMDEV, rcMargin, kRect16),
    DF(OEMDEV, byUnitInUserDefPaper, DK_U8),
    DFR(OEMDEV, sizInUserDefPaperMM, kSize16),
    DF(OEMDEV, byUnused85, DK_BYTES),
    DFR(OEMDEV, sizInUserDefPaperIN, kSize32),
    DF(OEMDEV, nOutPaperSize, DK_I16),
    DFR(OEMDEV, sizOutPaper, kSize16),
    DF(OEMDEV, byUnitOutUserDefPaper, DK_U8),
    DFR(OEMDEV, sizOutUserDefPaperMM, kSize16),
    DF(OEMDEV, byUnused107, DK_U8),
    DFR(OEMDEV, sizOutUserDefPaperIN, kSize32),
    DF(OEMDEV, bScaleAuto, DK_U8),
    DF(OEMDEV, byUnused117, DK_U8),
    DF(OEMDEV, nScale, DK_I16),
    DF(OEMDEV, nDefaultSource, DK_I16),
    DF(OEMDEV, nMediaType, DK_I16),
    DFR(OEMDEV, PTInfoAuto, kPtInfo),
    DFR_ARRAY(OEMDEV, PTInfoEach, kPtInfo),
    DF(OEMDEV, byUnused597, DK_U8),
    DF(OEMDEV, nCopies, DK_U16),
    DF(OEMDEV, bCollate, DK_U8),
    DF(OEMDEV, bJobOffset, DK_U8),
    DF(OEMDEV, nPrintPosition, DK_U8),
    DF(OEMDEV, nOutputMethod, DK_U8),
    DF(OEMDEV, nJobName, DK_U8),
    DF(OEMDEV, byUnused605, DK_U8),
    DF(OEMDEV, szJobName, DK_TEXT16),
    DF(OEMDEV, bHidePassword, DK_U8),
    DF(OEMDEV, bySecPassword, DK_SECRET),
    DF(OEMDEV, nSecPasswordLen, DK_I16),
    DF(OEMDEV, bPaperOption1, DK_U8),
    DF(OEMDEV, bPaperOption2, DK_U8),
    DF(OEMDEV, bUserAuth, DK_U8),
    DF(OEMDEV, nBoxHoldType, DK_U8),
    DF(OEMDEV, szTDUserName, DK_TEXT8),
    DF(OEMDEV, szTDUserKey, DK_SECRET),
    DF(OEMDEV, bAccountTrack, DK_U8),
    DF(OEMDEV, szTDSectionName, DK_TEXT8),
    DF(OEMDEV, szTDSectionKey, DK_SECRET),
    DF(OEMDEV, byUnused1109, DK_U8),
    DF(OEMDEV, nServerSetting, DK_I16),
    DF(OEMDEV, szTreeDomainName, DK_TEXT8),
    DF(OEMDEV, szExpenseCode, DK_TEXT8),
    DF(OEMDEV, byExpenseCodePassword, DK_SECRET),
    DF(OEMDEV, byUnused1275, DK_U8),
    DF(OEMDEV, nExpenseCodePasswordLen, DK_I16),
    DF(OEMDEV, wFullBleed, DK_U16),
    DF(OEMDEV, bNup, DK_U8),
    DF(OEMDEV, nNup, DK_U8),
    DF(OEMDEV, nPageLayout, DK_U8),
    DF(OEMDEV, bNupBorder_ui, DK_U8),
    DF(OEMDEV, bPageBorder, DK_U8),
    DF(OEMDEV, nPosterMarginLine, DK_U8),
    DF(OEMDEV, bRotate180, DK_U8),
    DF(OEMDEV, bStopBlankPaper, DK_U8),
    DF(OEMDEV, bChapterMode, DK_U8),
    DF(OEMDEV, szChapterPage, DK_TEXT8),
    DF(OEMDEV, nDuplex, DK_U8),
    DF(OEMDEV, bMusenToji, DK_U8),
    DF(OEMDEV, nBookletOrder, DK_U8),
    DF(OEMDEV, bBookletBorder, DK_U8),
    DF(OEMDEV, bPrintOrder, DK_U8),
    DF(OEMDEV, byNupPages, DK_U8),
    DF(OEMDEV, byNupOrder, DK_U8),
    DF(OEMDEV, bNupBorder, DK_U8),
    DF(OEMDEV, byPosterPages, DK_U8),
    DF(OEMDEV, bPosterBorder, DK_U8),
    DF(OEMDEV, byBookletOrder, DK_U8),
    DF(OEMDEV, byUnused1461, DK_U8),
    DF(OEMDEV, wBookletSheets, DK_U16),
    DF(OEMDEV, wBookletMargin, DK_U16),
    DF(OEMDEV, bBinding, DK_U8),
    DF(OEMDEV, nBinding, DK_U8),
    DF(OEMDEV, bBindingSame, DK_U8),
    DF(OEMDEV, byBindingUnit, DK_U8),
    DF(OEMDEV, nBindingUp, DK_I16),
    DF(OEMDEV, nBindingDown, DK_I16),
    DF(OEMDEV, nBindingUp_Inch, DK_I16),
    DF(OEMDEV, nBindingDown_Inch, DK_I16),
    DF(OEMDEV, nBindingMode, DK_U8),
    DF(OEMDEV, bImgShift, DK_U8),
    DF(OEMDEV, byImageShiftUnit, DK_U8),
    DF(OEMDEV, byUnused1481, DK_U8),
    DF(OEMDEV, nFrontImgShiftX, DK_I16),
    DF(OEMDEV, nFrontImgShiftY, DK_I16),
    DF(OEMDEV, nBackImgShiftX, DK_I16),
    DF(OEMDEV, nBackImgShiftY, DK_I16),
    DF(OEMDEV, nFrontImgShiftX_Inch, DK_I16),
    DF(OEMDEV, nFrontImgShiftY_Inch, DK_I16),
    DF(OEMDEV, nBackImgShiftX_Inch, DK_I16),
    DF(OEMDEV, nBackImgShiftY_Inch, DK_I16),
    DF(OEMDEV, nFrontImgShiftGap, DK_I16),
    DF(OEMDEV, nFrontImgShiftOutOfs, DK_I16),
    DF(OEMDEV, nBackImgShiftGap, DK_I16),
    DF(OEMDEV, nBackImgShiftOutOfs, DK_I16),
    DF(OEMDEV, bStaple, DK_U8),
    DF(OEMDEV, nStapleMode, DK_U8),
    DF(OEMDEV, bPunch, DK_U8),
    DF(OEMDEV, nPunchNum, DK_U8),
    DF(OEMDEV, nOutBin, DK_I16),
    DF(OEMDEV, nOutputMode, DK_U8),
    DF(OEMDEV, bCenterStapleFold, DK_U8),
    DF(OEMDEV, bCenterErase, DK_U8),
    DF(OEMDEV, bFolding, DK_U8),
    DF(OEMDEV, nFoldingMode, DK_U8),
    DF(OEMDEV, bTrim, DK_U8),
    DF(OEMDEV, bLayout, DK_U8),
    DF(OEMDEV, nLayoutMode, DK_U8),
    DF(OEMDEV, bPageLoop, DK_U8),
    DF(OEMDEV, byUnused1521, DK_U8),
    DF(OEMDEV, nPageLoopNum, DK_I16),
    DF(OEMDEV, bPileMode, DK_U8),
    DF(OEMDEV, bTandem, DK_U8),
    DF(OEMDEV, bPerfectBinding, DK_U8),
    DF(OEMDEV, bTABImageShift, DK_U8),
    DF(OEMDEV, bPaperArrangement, DK_U8),
    DF(OEMDEV, nPBCoverMode, DK_U8),
    DF(OEMDEV, nPBCoverTray, DK_U8),
    DF(OEMDEV, bPBCoverDuplex, DK_U8),
    DF(OEMDEV, bPBCoverTriming, DK_U8),
    DF(OEMDEV, byPerfectBindingUnit, DK_U8),
    DF(OEMDEV, nPBSpinWidth, DK_I16),
    DF(OEMDEV, nPBSpinWidth_Inch, DK_I16),
    DF(OEMDEV, byTABImageShiftUnit, DK_U8),
    DF(OEMDEV, byUnused1539, DK_U8),
    DF(OEMDEV, nTABImageShift, DK_I16),
    DF(OEMDEV, nTABImageShift_Inch, DK_I16),
    DF(OEMDEV, bFrontCover, DK_U8),
    DF(OEMDEV, nFrontCoverMode, DK_U8),
    DF(OEMDEV, nFrontCoverTray, DK_I16),
    DF(OEMDEV, bBackCover, DK_U8),
    DF(OEMDEV, nBackCoverMode, DK_U8),
    DF(OEMDEV, nBackCoverTray, DK_I16),
    DF(OEMDEV, bOHP, DK_U8),
    DF(OEMDEV, nOHPMode, DK_U8),
    DF(OEMDEV, nOHPTray, DK_I16),
    DFR(OEMDEV, CoverPrinter, kCoverPrinterInfo),
    DF(OEMDEV, bWmk, DK_U8),
    DF(OEMDEV, wWmkListPos, DK_U16),
    DFR(OEMDEV, WmkInfo, kWmInfo),
    DF(OEMDEV, bHeadFooter, DK_U8),
    DF(OEMDEV, bNumbering, DK_U8),
    DF(OEMDEV, nNumberingType, DK_U8),
    DF(OEMDEV, nNumberingDensity, DK_U8),
    DF(OEMDEV, nNumberingColor, DK_U8),
    DF(OEMDEV, nNumberingMode, DK_U8),
    DF(OEMDEV, byUnused2019, DK_U8),
    DF(OEMDEV, nNumberingStartNum, DK_I16),
    DF(OEMDEV, bDateStamp, DK_U8),
    DF(OEMDEV, nDateStampType, DK_U8),
    DF(OEMDEV, nDateStampMode, DK_U8),
    DF(OEMDEV, bPageStamp, DK_U8),
    DF(OEMDEV, nPageStampMode, DK_U8),
    DF(OEMDEV, byUnused2027, DK_U8),
    DF(OEMDEV, nPageStampStartPage, DK_I16),
    DF(OEMDEV, nPageStampStartNum, DK_I16),
    DF(OEMDEV, nHFE_DevSetting, DK_I16),
    DF(OEMDEV, bHFE_PrintHeader, DK_U8),
    DF(OEMDEV, bHFE_PrintFooter, DK_U8),
    DF(OEMDEV, dwHFE_StartNumber, DK_U32),
    DF(OEMDEV, bHFE_Digit, DK_U8),
    DF(OEMDEV, nHFE_PagetoPrint, DK_U8),
    DF(OEMDEV, nHFE_TextColor, DK_I16),
    DF(OEMDEV, bCopyProtect, DK_U8),
    DF(OEMDEV, bStamp, DK_U8),
    DF(OEMDEV, nStampType, DK_U8),
    DF(OEMDEV, nFixedStamp, DK_U8),
    DF(OEMDEV, nRecordStamp, DK_U8),
    DF(OEMDEV, bTimeDate, DK_U8),
    DF(OEMDEV, nDateFormat, DK_U8),
    DF(OEMDEV, nTimeFormat, DK_U8),
    DF(OEMDEV, nPattern, DK_U8),
    DF(OEMDEV, nPatternSize, DK_U8),
    DF(OEMDEV, nAngle, DK_I16),
    DF(OEMDEV, bSerialNo, DK_U8),
    DF(OEMDEV, bDistributionNumber, DK_U8),
    DF(OEMDEV, bJobNumber, DK_U8),
    DF(OEMDEV, bCompositeMethod, DK_U8),
    DF(OEMDEV, nCPE_CP_Placement, DK_U8),
    DF(OEMDEV, nCPE_SS_Placement, DK_U8),
    DF(OEMDEV, nBackPattern, DK_U8),
    DF(OEMDEV, byUnused2063, DK_U8),
    DF(OEMDEV, nCPE_CP_Color, DK_I16),
    DF(OEMDEV, nCPE_CP_Density, DK_I16),
    DF(OEMDEV, nCPE_CP_Contrast, DK_I16),
    DF(OEMDEV, nCPE_SS_Color, DK_I16),
    DF(OEMDEV, nCPE_SS_Density, DK_I16),
    DFR(OEMDEV, DateTimePageNo, kDateTimePageNo),
    DFR(OEMDEV, CP_DateTime, kDateTimeFmt),
    DFR(OEMDEV, DPE_DateTime, kDateTimeFmt),
    DF(OEMDEV, byUnused2113, DK_BYTES),
    DF(OEMDEV, dwStartNumber, DK_U32),
    DF(OEMDEV, bDigit, DK_I32),
    DF(OEMDEV, bOverlay, DK_U8),
    DF(OEMDEV, byUnused2125, DK_U8),
    DF(OEMDEV, nFormListPos, DK_I16),
    DF(OEMDEV, bCreateForm, DK_U8),
    DF(OEMDEV, szOvlFname_PS, DK_TEXT8),
    DF(OEMDEV, byUnused2170, DK_BYTES),
    DF(OEMDEV, dwOvlSrcType, DK_U32),
    DF(OEMDEV, nOverlay, DK_U8),
    DF(OEMDEV, nFormLaying, DK_U8),
    DF(OEMDEV, nColorMode, DK_U8),
    DF(OEMDEV, nColorMatch, DK_U8),
    DF(OEMDEV, byUnused2180, DK_BYTES),
    DFR(OEMDEV, ColorAdjustMFP, kColorAdjustMfp),
    DF(OEMDEV, nMonoDensity, DK_I8),
    DF(OEMDEV, nMonoBrightness, DK_I8),
    DF(OEMDEV, nMonoContrast, DK_I8),
    DF(OEMDEV, nSelectTwoColors, DK_U8),
    DFR(OEMDEV, ColorICM, kColorIcmInfo),
    DF(OEMDEV, byResolution, DK_U8),
    DF(OEMDEV, nResoH, DK_I16),
    DF(OEMDEV, nResoV, DK_I16),
    DF(OEMDEV, nResoHV, DK_I16),
    DF(OEMDEV, nResoBit, DK_I16),
    DF(OEMDEV, nColorPattern, DK_U8),
    DF(OEMDEV, nCompressMode, DK_U8),
    DF(OEMDEV, bGlossyMode, DK_U8),
    DF(OEMDEV, bTonerSave, DK_U8),
    DF(OEMDEV, bPoint4Char, DK_U8),
    DF(OEMDEV, bDiminBarcode, DK_U8),
    DF(OEMDEV, bColorSeparation, DK_U8),
    DF(OEMDEV, bSmoothing, DK_U8),
    DF(OEMDEV, nSmoothing, DK_U8),
    DF(OEMDEV, bDraftPrint, DK_U8),
    DF(OEMDEV, bThinning, DK_U8),
    DF(OEMDEV, nThinning, DK_U8),
    DF(OEMDEV, bPrintBlack, DK_U8),
    DF(OEMDEV, nPrintBlack, DK_U8),
    DF(OEMDEV, bEdgeType, DK_U8),
    DF(OEMDEV, nEdgeType, DK_U8),
    DFR(OEMDEV, ColorImage, kColorObjInfo),
    DFR(OEMDEV, ColorChar, kColorObjInfo),
    DFR(OEMDEV, ColorGraphics, kColorObjInfo),
    DF(OEMDEV, nColorGraphics, DK_U8),
    DF(OEMDEV, byUnused2265, DK_U8),
    DF(OEMDEV, nSimProfileMode, DK_I16),
    DFR(OEMDEV, SimProfile, kProfileRef),
    DF(OEMDEV, nDestProfileMode, DK_I16),
    DFR(OEMDEV, DestProfile, kProfileRef),
    DF(OEMDEV, byUnused2614, DK_BYTES),
    DF(OEMDEV, dwProfSrcType, DK_U32),
    DF(OEMDEV, nCommonRGBColor, DK_I16),
    DF(OEMDEV, nImageRGBColor, DK_I16),
    DF(OEMDEV, nCharRGBColor, DK_I16),
    DF(OEMDEV, nGraphicsRGBColor, DK_I16),
    DFR(OEMDEV, CharRGBSc, kProfileRef),
    DFR(OEMDEV, ImageRGBSc, kProfileRef),
    DFR(OEMDEV, GraphRGBSc, kProfileRef),
    DF(OEMDEV, nCharDestColor, DK_I16),
    DF(OEMDEV, nImageDestColor, DK_I16),
    DF(OEMDEV, nGraphDestColor, DK_I16),
    DFR(OEMDEV, CharDestSc, kProfileRef),
    DFR(OEMDEV, ImageDestSc, kProfileRef),
    DFR(OEMDEV, GraphDestSc, kProfileRef),
    DF(OEMDEV, bImgEdge, DK_U8),
    DF(OEMDEV, bTextEdge, DK_U8),
    DF(OEMDEV, bGraphEdge, DK_U8),
    DF(OEMDEV, bMatchPaperColor, DK_U8),
    DF(OEMDEV, nSimCMYKGray, DK_I16),
    DF(OEMDEV, nJpegCompressRatio, DK_U8),
    DF(OEMDEV, nJpegSamplingRate, DK_U8),
    DF(OEMDEV, nTTFont, DK_U8),
    DF(OEMDEV, nFontDownLoad, DK_U8),
    DF_ARRAY(OEMDEV, SubTTFontName, DK_TEXT8),
    DF_ARRAY(OEMDEV, bySubPrnFontIndex, DK_U8),
    DF_ARRAY(OEMDEV, SubPrnFontName, DK_TEXT8),
    DF(OEMDEV, byUnused5431, DK_U8),
    DF(OEMDEV, SubFontEntryNum, DK_U16),
    DF(OEMDEV, byUnused5434, DK_BYTES),
    DF_ARRAY(OEMDEV, SubTTFontNameNumber, DK_I32),
    DF(OEMDEV, bPPTRmvWhiteBkg, DK_I32),
    DF(OEMDEV, bUserAuthentication, DK_U8),
    DF(OEMDEV, bAccountTracking, DK_U8),
    DF(OEMDEV, bEmailNotify, DK_U8),
    DF(OEMDEV, szEmailAddress, DK_TEXT8),
    DF(OEMDEV, nUserAuthType, DK_U8),
    DF(OEMDEV, byUnused5681, DK_U8),
    DF(OEMDEV, szRecipientUserName, DK_TEXT16),
    DF(OEMDEV, byRecipientPassword, DK_SECRET),
    DF(OEMDEV, byUnused5925, DK_U8),
    DF(OEMDEV, nRecipientPasswordLen, DK_I16),
    DF(OEMDEV, szDepartmentName, DK_TEXT8),
    DF(OEMDEV, byDepartmentPassword, DK_SECRET),
    DF(OEMDEV, nDepartmentPasswordLen, DK_I16),
    DF(OEMDEV, szInitDeptPassword, DK_SECRET),
    DF(OEMDEV, byUnused6017, DK_BYTES),
    DF(OEMDEV, dwMSRevision, DK_U32),
    DF(OEMDEV, szMSSettingName, DK_TEXT8),
    DF(OEMDEV, wMSFieldCount, DK_U16),
    DFR_ARRAY(OEMDEV, MSFields, kMsFieldRec),
    DF(OEMDEV, szMSTrailer, DK_TEXT8),
    DF(OEMDEV, byUnused7830, DK_BYTES),
    DF(OEMDEV, nLowDensity, DK_U8),
    DFR(OEMDEV, sizServerPaper, kSize16),
    DF(OEMDEV, bRotate270, DK_U8),
    DF(OEMDEV, byUnused7838, DK_U8),
    DF(OEMDEV, nEasySetState, DK_U8),
    DF(OEMDEV, szEasySetName, DK_TEXT16),
    DF(OEMDEV, byUnused7904, DK_BYTES),
};
RECORD(kOemDev, OEMDEV, kOemDevFields);

// Every field starts where the one before it ends, the last ends at the
// record's size, and every number has the width its kind reads.
constexpr bool CoversRecord(const DUMPRECORD& r)
{
    DWORD at = 0;
    for (DWORD i = 0; i < r.dwFields; i++) {
        const DUMPFIELD& f = r.pFields[i];
        if (f.dwOffset != at)
            return false;
        switch (f.kind) {
        case DK_U8: case DK_I8: if (f.dwSize != 1) return false; break;
        case DK_U16: case DK_I16: if (f.dwSize != 2) return false; break;
        case DK_U32: case DK_I32: if (f.dwSize != 4) return false; break;
        case DK_RECORD:
            if (!f.pRecord || f.pRecord->dwSize != f.dwSize || !CoversRecord(*f.pRecord)) return false;
            break;
        default: break;
        }
        at += f.dwSize * (f.dwCount ? f.dwCount : 1);
    }
    return at == r.dwSize;
}
static_assert(CoversRecord(kOemDev), "the dump table accounts for every byte of OEMDEV");

// A line under construction; text past its end is dropped.
struct LINE {
    char sz[1536];
    DWORD n;
};

void Put(LINE* l, const char* psz)
{
    while (*psz && l->n + 1 < sizeof(l->sz))
        l->sz[l->n++] = *psz++;
    l->sz[l->n] = 0;
}

void PutIndex(LINE* l, int nIndex)
{
    char sz[16];
    wsprintfA(sz, "[%d]", nIndex);
    Put(l, sz);
}

void PutNumber(LINE* l, DUMPKIND kind, const BYTE* p)
{
    char sz[16];
    switch (kind) {
    case DK_U8: wsprintfA(sz, "%u", (unsigned)p[0]); break;
    case DK_I8: wsprintfA(sz, "%d", (int)(signed char)p[0]); break;
    case DK_U16: { WORD w; CopyMemory(&w, p, 2); wsprintfA(sz, "%u", (unsigned)w); break; }
    case DK_I16: { SHORT s; CopyMemory(&s, p, 2); wsprintfA(sz, "%d", (int)s); break; }
    case DK_U32: { DWORD d; CopyMemory(&d, p, 4); wsprintfA(sz, "%lu", (unsigned long)d); break; }
    default: { LONG d; CopyMemory(&d, p, 4); wsprintfA(sz, "%ld", (long)d); break; }
    }
    Put(l, sz);
}

// A code unit of a quoted text.
void PutChar(LINE* l, DWORD c, BOOL bWide)
{
    char sz[8];
    if (c == '"' || c == '\\')
        wsprintfA(sz, "\\%c", (char)c);
    else if (c >= 0x20 && c < 0x7F)
        wsprintfA(sz, "%c", (char)c);
    else if (bWide)
        wsprintfA(sz, "\\u%04X", (unsigned)c);
    else
        wsprintfA(sz, "\\x%02X", (unsigned)c);
    Put(l, sz);
}

void PutValue(LINE* l, const DUMPFIELD& f, const BYTE* p)
{
    switch (f.kind) {
    case DK_TEXT8:
        Put(l, "\"");
        for (DWORD i = 0; i < f.dwSize && p[i]; i++)
            PutChar(l, p[i], FALSE);
        Put(l, "\"");
        break;
    case DK_TEXT16:
        Put(l, "\"");
        for (DWORD i = 0; i + 1 < f.dwSize; i += 2) {
            WORD w;
            CopyMemory(&w, p + i, 2);
            if (!w)
                break;
            PutChar(l, w, TRUE);
        }
        Put(l, "\"");
        break;
    case DK_BYTES:
        for (DWORD i = 0; i < f.dwSize; i++) {
            char sz[4];
            wsprintfA(sz, i ? " %02X" : "%02X", (unsigned)p[i]);
            Put(l, sz);
        }
        break;
    case DK_SECRET: {
        BOOL bSet = FALSE;
        for (DWORD i = 0; i < f.dwSize; i++)
            bSet |= p[i] != 0;
        Put(l, bSet ? "(set)" : "(empty)");
        break;
    }
    default:
        PutNumber(l, f.kind, p);
        break;
    }
}

void DumpRecord(const DUMPRECORD& r, const BYTE* pBase, const char* pszPrefix, DEVMODEDUMPPROC pfnLine,
                void* pParam);

void DumpField(const DUMPFIELD& f, const BYTE* p, const char* pszPrefix, int nIndex, DEVMODEDUMPPROC pfnLine,
               void* pParam)
{
    LINE name = {{0}, 0};
    Put(&name, pszPrefix);
    Put(&name, f.pszName);
    if (nIndex >= 0)
        PutIndex(&name, nIndex);
    if (f.kind == DK_RECORD) {
        Put(&name, ".");
        DumpRecord(*f.pRecord, p, name.sz, pfnLine, pParam);
        return;
    }
    Put(&name, " = ");
    PutValue(&name, f, p);
    pfnLine(name.sz, pParam);
}

void DumpRecord(const DUMPRECORD& r, const BYTE* pBase, const char* pszPrefix, DEVMODEDUMPPROC pfnLine,
                void* pParam)
{
    for (DWORD i = 0; i < r.dwFields; i++) {
        const DUMPFIELD& f = r.pFields[i];
        if (!f.dwCount) {
            DumpField(f, pBase + f.dwOffset, pszPrefix, -1, pfnLine, pParam);
            continue;
        }
        for (DWORD k = 0; k < f.dwCount; k++)
            DumpField(f, pBase + f.dwOffset + k * f.dwSize, pszPrefix, (int)k, pfnLine, pParam);
    }
}

}  // namespace

/***********************************************************************
 *  DumpOEMDev
 *
 * Hands each field of a private devmode to pfnLine as "name = value".
 */
BOOL DumpOEMDev(const OEMDEV* pDev, DEVMODEDUMPPROC pfnLine, void* pParam)
{
    if (!pDev || !pfnLine)
        return FALSE;
    DumpRecord(kOemDev, (const BYTE*)pDev, "", pfnLine, pParam);
    return TRUE;
}
