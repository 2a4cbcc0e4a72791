// The capability block: the model's feature switches, limits, device facts
// and option lists, read once from the description file. g_CapsBlock is NULL
// when the file is missing; every reader accepts that.
#pragma once
#include <windows.h>
#include <stddef.h>
#include "core/model/qnv.h"
#include "core/records/devmoderecs.h"

// The system icon that an owner-drawn list shows before a marked option row;
// rows built at load carry it.
constexpr WORD OPTROW_ICON_WARNING = 32515;

#pragma pack(push, 1)
// The head every option row starts with. A list is an array of rows of one
// kind, ended by a row whose keyword is empty.
struct OPTROWHDR {
    DWORD dwSize;         // the row's own size in bytes
    char  szKeyword[32];
    DWORD dwValue;        // the value stored in the private devmode
    DWORD dwMarkFlag;     // set by the constraint checker on a row in conflict
    WORD  wIconId;        // OPTROW_ICON_WARNING in rows built at load
    WORD  wReserved;
};
static_assert(sizeof(OPTROWHDR) == 48, "OPTROWHDR");
static_assert(offsetof(OPTROWHDR, szKeyword) == 4, "OPTROWHDR.szKeyword");
static_assert(offsetof(OPTROWHDR, dwValue) == 36, "OPTROWHDR.dwValue");
static_assert(offsetof(OPTROWHDR, dwMarkFlag) == 40, "OPTROWHDR.dwMarkFlag");
static_assert(offsetof(OPTROWHDR, wIconId) == 44, "OPTROWHDR.wIconId");

// The 144-byte option row of the option tables and of most model lists.
struct OPTTBLREC {
    OPTROWHDR hdr;
    WCHAR szText[48];
};
static_assert(sizeof(OPTTBLREC) == 144, "OPTTBLREC");
static_assert(offsetof(OPTTBLREC, szText) == 48, "OPTTBLREC.szText");

struct OPTROW240 {
    OPTROWHDR hdr;
    WCHAR szText[32];
    char  szExtra[128];   // the record's device-side text
};
static_assert(sizeof(OPTROW240) == 240, "OPTROW240");
static_assert(offsetof(OPTROW240, szExtra) == 112, "OPTROW240.szExtra");

struct OPTROW272 {
    OPTROWHDR hdr;
    WCHAR szText[48];
    char  szExtra[128];
};
static_assert(sizeof(OPTROW272) == 272, "OPTROW272");
static_assert(offsetof(OPTROW272, szExtra) == 144, "OPTROW272.szExtra");

// Staple and punch positions for one binding edge. The correction rules read
// the replace flag and the replacement; the other two travel along.
struct STAPLEPOSGROUP {
    DWORD dwReplace;
    DWORD dwValue2;
    DWORD dwReplacement;
    DWORD dwValue4;
};
static_assert(sizeof(STAPLEPOSGROUP) == 16, "STAPLEPOSGROUP");

// Rows of the staple and punch lists; the position data is zero until the
// positions are set after load.
struct OPTROW288 {
    OPTROWHDR hdr;
    WCHAR szText[32];
    char  szExtra[128];
    STAPLEPOSGROUP Pos[3];   // LeftBinding, RightBinding, TopBinding
};
static_assert(sizeof(OPTROW288) == 288, "OPTROW288");
static_assert(offsetof(OPTROW288, szExtra) == 112, "OPTROW288.szExtra");
static_assert(offsetof(OPTROW288, Pos) == 240, "OPTROW288.Pos");

// Paper row of PaperSizeList, built from the 620-byte paper record.
struct PAPERSIZEROW {
    OPTROWHDR hdr;
    WCHAR szName[48];
    WCHAR szNameCopy[48];
    WCHAR szName2[48];
    WCHAR szName2Copy[48];
    char  szExtra[128];
    DWORD dwWidth;            // 0.1 mm
    DWORD dwLength;           // 0.1 mm
    DWORD dwAreaCount;
    DWORD dwArea[6][3];
    DWORD dwInsetFlag;
    DWORD dwInset[2];
    DWORD dwMargin[4];
    DWORD dwLimit[6][5];
    DWORD dwFurther[4];
    DWORD dwMarginFlag;
    DWORD dwLimitFlag;
    DWORD dwFurtherFlag;
    DWORD dwValues[2];
    DWORD dwDevFlag;
    char  szDevName[32];
    DWORD dwDevValues[3];
    char  szDevText[128];
};
static_assert(sizeof(PAPERSIZEROW) == 1004, "PAPERSIZEROW");
static_assert(offsetof(PAPERSIZEROW, szExtra) == 432, "PAPERSIZEROW.szExtra");
static_assert(offsetof(PAPERSIZEROW, dwWidth) == 560, "PAPERSIZEROW.dwWidth");

// Output paper row of OutPaperSizeList, from the 320-byte record.
struct OUTPAPERROW {
    OPTROWHDR hdr;
    WCHAR szName[48];
    WCHAR szNameCopy[48];
    WCHAR szName2[48];
    WCHAR szName2Copy[48];
    DWORD dwValues[2];
};
static_assert(sizeof(OUTPAPERROW) == 440, "OUTPAPERROW");

// Input tray row of InTrayList, from the 156-byte tray record.
struct INTRAYROW {
    OPTROWHDR hdr;
    WCHAR szText[32];
    char  szExtra[128];
    BYTE  byReserved[16];
};
static_assert(sizeof(INTRAYROW) == 256, "INTRAYROW");

// Resolution row of ResolutionList, from the 32-byte record.
struct RESOLUTIONROW {
    OPTROWHDR hdr;
    WCHAR szText[32];
    WORD  wValues[3];
    WORD  wKeywordNumber;     // the number in the keyword from its sixth character on
};
static_assert(sizeof(RESOLUTIONROW) == 120, "RESOLUTIONROW");

// Tray media row of MediaTypeList_TrayList: a tray row's head, its own text.
struct TRAYMEDIAROW {
    OPTROWHDR hdr;
    WCHAR szText[32];
};
static_assert(sizeof(TRAYMEDIAROW) == 112, "TRAYMEDIAROW");

// Tab-paper size row of TabPaperPaperSizeList, from the 28-byte record.
struct TABPAPERROW {
    OPTROWHDR hdr;
    WCHAR szText[48];
    DWORD dwWidth;            // 0.1 mm
    DWORD dwLength;
    DWORD dwTabOffset;
};
static_assert(sizeof(TABPAPERROW) == 156, "TABPAPERROW");

// Collate row of CollateList, from the 156-byte tray record; no display text.
struct COLLATEROW {
    OPTROWHDR hdr;
    DWORD dwValue2;
    char  szText1[64];
    char  szText2[64];
};
static_assert(sizeof(COLLATEROW) == 180, "COLLATEROW");

// One "MachineInfo" item: a key and a value of at most 15 characters each.
struct MACHINEINFOITEM {
    char szKey[16];
    char szValue[16];
};
static_assert(sizeof(MACHINEINFOITEM) == 32, "MACHINEINFOITEM");

// One "MachineInfo" row: a machine option and its items, the last item empty.
struct MACHINEINFOREC {
    char  szName[16];
    DWORD dwItemCount;        // items including the empty end item
    MACHINEINFOITEM* pItems;
};
static_assert(sizeof(MACHINEINFOREC) == 24, "MACHINEINFOREC");
static_assert(offsetof(MACHINEINFOREC, dwItemCount) == 16, "MACHINEINFOREC.dwItemCount");
static_assert(offsetof(MACHINEINFOREC, pItems) == 20, "MACHINEINFOREC.pItems");

constexpr DWORD CAPSBLOCK_SIZE = 867;
constexpr int CAPS_SWITCH_COUNT = 120;

struct CAPSBLOCK {
    // Switch head, named by the "FeatureSetting" keywords; indices 42 to 44
    // are not used.
    DWORD SeparatePagePrint;
    DWORD SeparatePagePrint_Driver;
    DWORD OHP_Interleave;
    DWORD OHP_Interleave_op;
    DWORD Dlg_ColorAdjust;
    DWORD Dlg_ColorAdjust_Type;
    DWORD ColorSeparation;
    DWORD TonerSave;
    DWORD Point4Character;
    DWORD DiminBarcode;
    DWORD ImageCompression;
    DWORD QualityOption;
    DWORD Dnst_TonerSave;
    DWORD Dnst_DraftPrint;
    DWORD Smoothing;
    DWORD Smoothing_op;
    DWORD Thinning;
    DWORD Thinning_op;
    DWORD EdgeType;
    DWORD EdgeType_op;
    DWORD PatternQuality;
    DWORD ColorProfileSource;
    DWORD ColorAdjustIccProf;
    DWORD Dlg_ColorSetting;
    DWORD PaperOption1;
    DWORD PaperOption2;
    DWORD Poster;
    DWORD PerPageSetting;
    DWORD PICover;
    DWORD MediaTypeDetail;
    DWORD MediaWeight;
    DWORD MediaColor;
    DWORD MediaPrePunched;
    DWORD JobOffset;
    DWORD BoxSave;
    DWORD Engine2in1;
    DWORD Chapter;
    DWORD BookletPrint;
    DWORD BindingEdge;
    DWORD BindingShift;
    DWORD ImageShift;
    DWORD ImageShift_SwitchSetup;
    DWORD dwUnused42;
    DWORD dwUnused43;
    DWORD dwUnused44;
    DWORD Staple;
    DWORD HolePunch;
    DWORD CenterStaple;
    DWORD CenterErase;
    DWORD Folding;
    DWORD AdhesiveBind;
    DWORD Trim;
    DWORD DivideOutput;
    DWORD OutputTray;
    DWORD OutputOrder;
    DWORD PileMode;
    DWORD Tandem;
    DWORD PerfectBinding;
    DWORD TABImageShift;
    DWORD PaperArrangement;
    DWORD PPS_PaperSrc;
    DWORD PPS_MediaType;
    DWORD PPS_Staple;
    DWORD PPS_FinishStapling;
    DWORD PPS_HolePunch;
    DWORD PPS_TabPaper;
    DWORD PPS_TabPosition;
    DWORD PPS_TabPaperSetting;
    DWORD Dlg_MediaType_DevStatus;
    DWORD PPS_InsertPage;
    DWORD PPS_PunchSetting;
    DWORD PPS_StapleSetting;
    DWORD Overlay_DlgType;
    DWORD HeaderFooter;
    DWORD NumberDlg_Type;
    DWORD NumberDlg_Color;
    DWORD CopyProtect;
    DWORD Overlay;
    DWORD PrinterOverlay_MgrType;
    DWORD DateTimePage;
    DWORD HeaderFooterNumber_HF;
    DWORD HeaderFooterNumber_Num;
    DWORD CopyProtect_DlgType;
    DWORD DateTimePage_DlgType;
    DWORD HeaderFooter_DlgType;
    DWORD _2Color;
    DWORD GlossyMode;
    DWORD EMFSpool;
    DWORD UserAuthentication;
    DWORD AccountTrack;
    DWORD PaperSourceTraySetting;
    DWORD PrintPosition;
    DWORD VLineWebConnect;
    DWORD VLineDataAdmin;
    DWORD VLinePrnComplete;
    DWORD FirstSheetAll;
    DWORD HardSecurityMode;
    DWORD UserData;
    DWORD ExcelJobCtrl;
    DWORD EncryptionKey;
    DWORD MediaTypeInfo;
    DWORD Paper_L_LargerThan_W;
    DWORD VerifyAuthentic;
    DWORD ImageShiftPrint;
    DWORD FCoverPrint;
    DWORD BCoverPrint;
    DWORD OHPPrint;
    DWORD AuthenticationServerSetting;
    DWORD AuthenticationVerify;
    DWORD UserAuthentication2;
    DWORD AccountTrackSetting;
    DWORD MultiDepartmentMng;
    DWORD EmailNotify;
    DWORD TreeDomainName;
    DWORD ExpenseCode;
    DWORD ExpenseCodePassword;
    DWORD Dlg_MediaType;
    DWORD InterimAuthenticSetting;
    DWORD TDPJLVer;
    DWORD PPS_LVEditLines;

    // Limits of the range sections.
    WORD  CopiesMax;
    WORD  CopiesMin;
    WORD  UserPaperWidthMin;      // 0.1 mm
    WORD  UserPaperWidthMax;
    WORD  UserPaperLengthMin;
    WORD  UserPaperLengthMax;
    WORD  NMEStartNumberMax;
    WORD  NMEStartNumberMin;
    // Device facts of "DevInfo".
    LONG  PrintRatePPM;
    LONG  PrintRate;
    BYTE  PrintRateUnit;          // 1 other, 2 CPS, 3 LPM, 4 IPM
    DWORD DevStaple;
    DWORD ColorDevice;
    BYTE  MachineEncryption;      // 1 AES, 2 other
    // "MachineInfo" rows, the last one empty.
    DWORD MachineInfoCount;
    MACHINEINFOREC* MachineInfo;
    BYTE  DefaultColorMode;       // 1 colour, 2 monochrome
    DWORD FigureTypeMFP;          // inch values in 1/1000 inch
    // "PaperSize": the paper list and the limits of the user-defined size.
    PAPERSIZEROW* PaperSizeList;
    DWORD CustomWidthMin;         // 0.1 mm
    DWORD CustomWidthMax;
    DWORD CustomLengthMin;
    DWORD CustomLengthMax;
    DWORD ModelMargins[4];        // left, top, right, bottom; 0.1 mm
    DWORD CustomLimits[30];       // the user paper's limit records
    DWORD CustomFurther[4];       // the user paper's further values
    OUTPAPERROW*   OutPaperSizeList;
    OPTROW240*     MediaTypeList;
    INTRAYROW*     InTrayList;
    OPTROW272*     OutputTrayList;
    OPTROW240*     MediaWeightList;
    OPTROW240*     MediaColorList;
    RESOLUTIONROW* ResolutionList;
    DWORD ModelLanguageId;        // "Country"; 17 is Japanese
    DWORD ExcelJobCtrlDefault;
    OPTROW240*     CombinationList;
    OPTROW240*     FoldingList;
    OPTROW288*     HolePunchList;
    OPTROW240*     OutputOrderList;
    OPTROW240*     PerPageListPrintTypeList;
    OPTROW240*     MediaPrePunchedList;
    OPTROW288*     StapleList;
    OPTROW240*     PerPageListStapleList;
    OPTROW272*     OutputMethodList;
    OPTROW272*     OvlForm_LocationList;
    OPTROW272*     Prof_LocationList;
    OPTTBLREC*     FCoverTrayList;
    OPTTBLREC*     BCoverTrayList;
    OPTTBLREC*     SeparatePageTrayList;
    OPTTBLREC*     OHPIntTrayList;
    OPTTBLREC*     PIFrontCoverList;
    OPTTBLREC*     PIBackCoverList;
    OPTTBLREC*     PerPageListPaperSrcList;
    TABPAPERROW*   TabPaperPaperSizeList;
    COLLATEROW*    CollateList;
    OPTROW272*     OHP_InterleaveList;
    OPTROW272*     PaperArrangementList;
    TRAYMEDIAROW*  MediaTypeList_TrayList;
    OPTTBLREC*     Smoothing_opList;
    OPTTBLREC*     Thinning_opList;
    LONG  DensityMax;
    LONG  DensityMin;
    LONG  BrightnessMax;
    LONG  BrightnessMin;
    LONG  ContrastMax;
    LONG  ContrastMin;
    BYTE  byReserved[8];
};
#pragma pack(pop)
static_assert(sizeof(CAPSBLOCK) == CAPSBLOCK_SIZE, "CAPSBLOCK");
static_assert(offsetof(CAPSBLOCK, SeparatePagePrint) == 0 * 4, "SeparatePagePrint");
static_assert(offsetof(CAPSBLOCK, SeparatePagePrint_Driver) == 1 * 4, "SeparatePagePrint_Driver");
static_assert(offsetof(CAPSBLOCK, OHP_Interleave) == 2 * 4, "OHP_Interleave");
static_assert(offsetof(CAPSBLOCK, OHP_Interleave_op) == 3 * 4, "OHP_Interleave_op");
static_assert(offsetof(CAPSBLOCK, Dlg_ColorAdjust) == 4 * 4, "Dlg_ColorAdjust");
static_assert(offsetof(CAPSBLOCK, Dlg_ColorAdjust_Type) == 5 * 4, "Dlg_ColorAdjust_Type");
static_assert(offsetof(CAPSBLOCK, ColorSeparation) == 6 * 4, "ColorSeparation");
static_assert(offsetof(CAPSBLOCK, TonerSave) == 7 * 4, "TonerSave");
static_assert(offsetof(CAPSBLOCK, Point4Character) == 8 * 4, "Point4Character");
static_assert(offsetof(CAPSBLOCK, DiminBarcode) == 9 * 4, "DiminBarcode");
static_assert(offsetof(CAPSBLOCK, ImageCompression) == 10 * 4, "ImageCompression");
static_assert(offsetof(CAPSBLOCK, QualityOption) == 11 * 4, "QualityOption");
static_assert(offsetof(CAPSBLOCK, Dnst_TonerSave) == 12 * 4, "Dnst_TonerSave");
static_assert(offsetof(CAPSBLOCK, Dnst_DraftPrint) == 13 * 4, "Dnst_DraftPrint");
static_assert(offsetof(CAPSBLOCK, Smoothing) == 14 * 4, "Smoothing");
static_assert(offsetof(CAPSBLOCK, Smoothing_op) == 15 * 4, "Smoothing_op");
static_assert(offsetof(CAPSBLOCK, Thinning) == 16 * 4, "Thinning");
static_assert(offsetof(CAPSBLOCK, Thinning_op) == 17 * 4, "Thinning_op");
static_assert(offsetof(CAPSBLOCK, EdgeType) == 18 * 4, "EdgeType");
static_assert(offsetof(CAPSBLOCK, EdgeType_op) == 19 * 4, "EdgeType_op");
static_assert(offsetof(CAPSBLOCK, PatternQuality) == 20 * 4, "PatternQuality");
static_assert(offsetof(CAPSBLOCK, ColorProfileSource) == 21 * 4, "ColorProfileSource");
static_assert(offsetof(CAPSBLOCK, ColorAdjustIccProf) == 22 * 4, "ColorAdjustIccProf");
static_assert(offsetof(CAPSBLOCK, Dlg_ColorSetting) == 23 * 4, "Dlg_ColorSetting");
static_assert(offsetof(CAPSBLOCK, PaperOption1) == 24 * 4, "PaperOption1");
static_assert(offsetof(CAPSBLOCK, PaperOption2) == 25 * 4, "PaperOption2");
static_assert(offsetof(CAPSBLOCK, Poster) == 26 * 4, "Poster");
static_assert(offsetof(CAPSBLOCK, PerPageSetting) == 27 * 4, "PerPageSetting");
static_assert(offsetof(CAPSBLOCK, PICover) == 28 * 4, "PICover");
static_assert(offsetof(CAPSBLOCK, MediaTypeDetail) == 29 * 4, "MediaTypeDetail");
static_assert(offsetof(CAPSBLOCK, MediaWeight) == 30 * 4, "MediaWeight");
static_assert(offsetof(CAPSBLOCK, MediaColor) == 31 * 4, "MediaColor");
static_assert(offsetof(CAPSBLOCK, MediaPrePunched) == 32 * 4, "MediaPrePunched");
static_assert(offsetof(CAPSBLOCK, JobOffset) == 33 * 4, "JobOffset");
static_assert(offsetof(CAPSBLOCK, BoxSave) == 34 * 4, "BoxSave");
static_assert(offsetof(CAPSBLOCK, Engine2in1) == 35 * 4, "Engine2in1");
static_assert(offsetof(CAPSBLOCK, Chapter) == 36 * 4, "Chapter");
static_assert(offsetof(CAPSBLOCK, BookletPrint) == 37 * 4, "BookletPrint");
static_assert(offsetof(CAPSBLOCK, BindingEdge) == 38 * 4, "BindingEdge");
static_assert(offsetof(CAPSBLOCK, BindingShift) == 39 * 4, "BindingShift");
static_assert(offsetof(CAPSBLOCK, ImageShift) == 40 * 4, "ImageShift");
static_assert(offsetof(CAPSBLOCK, ImageShift_SwitchSetup) == 41 * 4, "ImageShift_SwitchSetup");
static_assert(offsetof(CAPSBLOCK, Staple) == 45 * 4, "Staple");
static_assert(offsetof(CAPSBLOCK, HolePunch) == 46 * 4, "HolePunch");
static_assert(offsetof(CAPSBLOCK, CenterStaple) == 47 * 4, "CenterStaple");
static_assert(offsetof(CAPSBLOCK, CenterErase) == 48 * 4, "CenterErase");
static_assert(offsetof(CAPSBLOCK, Folding) == 49 * 4, "Folding");
static_assert(offsetof(CAPSBLOCK, AdhesiveBind) == 50 * 4, "AdhesiveBind");
static_assert(offsetof(CAPSBLOCK, Trim) == 51 * 4, "Trim");
static_assert(offsetof(CAPSBLOCK, DivideOutput) == 52 * 4, "DivideOutput");
static_assert(offsetof(CAPSBLOCK, OutputTray) == 53 * 4, "OutputTray");
static_assert(offsetof(CAPSBLOCK, OutputOrder) == 54 * 4, "OutputOrder");
static_assert(offsetof(CAPSBLOCK, PileMode) == 55 * 4, "PileMode");
static_assert(offsetof(CAPSBLOCK, Tandem) == 56 * 4, "Tandem");
static_assert(offsetof(CAPSBLOCK, PerfectBinding) == 57 * 4, "PerfectBinding");
static_assert(offsetof(CAPSBLOCK, TABImageShift) == 58 * 4, "TABImageShift");
static_assert(offsetof(CAPSBLOCK, PaperArrangement) == 59 * 4, "PaperArrangement");
static_assert(offsetof(CAPSBLOCK, PPS_PaperSrc) == 60 * 4, "PPS_PaperSrc");
static_assert(offsetof(CAPSBLOCK, PPS_MediaType) == 61 * 4, "PPS_MediaType");
static_assert(offsetof(CAPSBLOCK, PPS_Staple) == 62 * 4, "PPS_Staple");
static_assert(offsetof(CAPSBLOCK, PPS_FinishStapling) == 63 * 4, "PPS_FinishStapling");
static_assert(offsetof(CAPSBLOCK, PPS_HolePunch) == 64 * 4, "PPS_HolePunch");
static_assert(offsetof(CAPSBLOCK, PPS_TabPaper) == 65 * 4, "PPS_TabPaper");
static_assert(offsetof(CAPSBLOCK, PPS_TabPosition) == 66 * 4, "PPS_TabPosition");
static_assert(offsetof(CAPSBLOCK, PPS_TabPaperSetting) == 67 * 4, "PPS_TabPaperSetting");
static_assert(offsetof(CAPSBLOCK, Dlg_MediaType_DevStatus) == 68 * 4, "Dlg_MediaType_DevStatus");
static_assert(offsetof(CAPSBLOCK, PPS_InsertPage) == 69 * 4, "PPS_InsertPage");
static_assert(offsetof(CAPSBLOCK, PPS_PunchSetting) == 70 * 4, "PPS_PunchSetting");
static_assert(offsetof(CAPSBLOCK, PPS_StapleSetting) == 71 * 4, "PPS_StapleSetting");
static_assert(offsetof(CAPSBLOCK, Overlay_DlgType) == 72 * 4, "Overlay_DlgType");
static_assert(offsetof(CAPSBLOCK, HeaderFooter) == 73 * 4, "HeaderFooter");
static_assert(offsetof(CAPSBLOCK, NumberDlg_Type) == 74 * 4, "NumberDlg_Type");
static_assert(offsetof(CAPSBLOCK, NumberDlg_Color) == 75 * 4, "NumberDlg_Color");
static_assert(offsetof(CAPSBLOCK, CopyProtect) == 76 * 4, "CopyProtect");
static_assert(offsetof(CAPSBLOCK, Overlay) == 77 * 4, "Overlay");
static_assert(offsetof(CAPSBLOCK, PrinterOverlay_MgrType) == 78 * 4, "PrinterOverlay_MgrType");
static_assert(offsetof(CAPSBLOCK, DateTimePage) == 79 * 4, "DateTimePage");
static_assert(offsetof(CAPSBLOCK, HeaderFooterNumber_HF) == 80 * 4, "HeaderFooterNumber_HF");
static_assert(offsetof(CAPSBLOCK, HeaderFooterNumber_Num) == 81 * 4, "HeaderFooterNumber_Num");
static_assert(offsetof(CAPSBLOCK, CopyProtect_DlgType) == 82 * 4, "CopyProtect_DlgType");
static_assert(offsetof(CAPSBLOCK, DateTimePage_DlgType) == 83 * 4, "DateTimePage_DlgType");
static_assert(offsetof(CAPSBLOCK, HeaderFooter_DlgType) == 84 * 4, "HeaderFooter_DlgType");
static_assert(offsetof(CAPSBLOCK, _2Color) == 85 * 4, "2Color");
static_assert(offsetof(CAPSBLOCK, GlossyMode) == 86 * 4, "GlossyMode");
static_assert(offsetof(CAPSBLOCK, EMFSpool) == 87 * 4, "EMFSpool");
static_assert(offsetof(CAPSBLOCK, UserAuthentication) == 88 * 4, "UserAuthentication");
static_assert(offsetof(CAPSBLOCK, AccountTrack) == 89 * 4, "AccountTrack");
static_assert(offsetof(CAPSBLOCK, PaperSourceTraySetting) == 90 * 4, "PaperSourceTraySetting");
static_assert(offsetof(CAPSBLOCK, PrintPosition) == 91 * 4, "PrintPosition");
static_assert(offsetof(CAPSBLOCK, VLineWebConnect) == 92 * 4, "VLineWebConnect");
static_assert(offsetof(CAPSBLOCK, VLineDataAdmin) == 93 * 4, "VLineDataAdmin");
static_assert(offsetof(CAPSBLOCK, VLinePrnComplete) == 94 * 4, "VLinePrnComplete");
static_assert(offsetof(CAPSBLOCK, FirstSheetAll) == 95 * 4, "FirstSheetAll");
static_assert(offsetof(CAPSBLOCK, HardSecurityMode) == 96 * 4, "HardSecurityMode");
static_assert(offsetof(CAPSBLOCK, UserData) == 97 * 4, "UserData");
static_assert(offsetof(CAPSBLOCK, ExcelJobCtrl) == 98 * 4, "ExcelJobCtrl");
static_assert(offsetof(CAPSBLOCK, EncryptionKey) == 99 * 4, "EncryptionKey");
static_assert(offsetof(CAPSBLOCK, MediaTypeInfo) == 100 * 4, "MediaTypeInfo");
static_assert(offsetof(CAPSBLOCK, Paper_L_LargerThan_W) == 101 * 4, "Paper_L_LargerThan_W");
static_assert(offsetof(CAPSBLOCK, VerifyAuthentic) == 102 * 4, "VerifyAuthentic");
static_assert(offsetof(CAPSBLOCK, ImageShiftPrint) == 103 * 4, "ImageShiftPrint");
static_assert(offsetof(CAPSBLOCK, FCoverPrint) == 104 * 4, "FCoverPrint");
static_assert(offsetof(CAPSBLOCK, BCoverPrint) == 105 * 4, "BCoverPrint");
static_assert(offsetof(CAPSBLOCK, OHPPrint) == 106 * 4, "OHPPrint");
static_assert(offsetof(CAPSBLOCK, AuthenticationServerSetting) == 107 * 4, "AuthenticationServerSetting");
static_assert(offsetof(CAPSBLOCK, AuthenticationVerify) == 108 * 4, "AuthenticationVerify");
static_assert(offsetof(CAPSBLOCK, UserAuthentication2) == 109 * 4, "UserAuthentication2");
static_assert(offsetof(CAPSBLOCK, AccountTrackSetting) == 110 * 4, "AccountTrackSetting");
static_assert(offsetof(CAPSBLOCK, MultiDepartmentMng) == 111 * 4, "MultiDepartmentMng");
static_assert(offsetof(CAPSBLOCK, EmailNotify) == 112 * 4, "EmailNotify");
static_assert(offsetof(CAPSBLOCK, TreeDomainName) == 113 * 4, "TreeDomainName");
static_assert(offsetof(CAPSBLOCK, ExpenseCode) == 114 * 4, "ExpenseCode");
static_assert(offsetof(CAPSBLOCK, ExpenseCodePassword) == 115 * 4, "ExpenseCodePassword");
static_assert(offsetof(CAPSBLOCK, Dlg_MediaType) == 116 * 4, "Dlg_MediaType");
static_assert(offsetof(CAPSBLOCK, InterimAuthenticSetting) == 117 * 4, "InterimAuthenticSetting");
static_assert(offsetof(CAPSBLOCK, TDPJLVer) == 118 * 4, "TDPJLVer");
static_assert(offsetof(CAPSBLOCK, PPS_LVEditLines) == 119 * 4, "PPS_LVEditLines");
static_assert(offsetof(CAPSBLOCK, CopiesMax) == 480, "CopiesMax");
static_assert(offsetof(CAPSBLOCK, UserPaperWidthMin) == 484, "UserPaperWidthMin");
static_assert(offsetof(CAPSBLOCK, NMEStartNumberMax) == 492, "NMEStartNumberMax");
static_assert(offsetof(CAPSBLOCK, PrintRatePPM) == 496, "PrintRatePPM");
static_assert(offsetof(CAPSBLOCK, MachineEncryption) == 513, "MachineEncryption");
static_assert(offsetof(CAPSBLOCK, MachineInfoCount) == 514, "MachineInfoCount");
static_assert(offsetof(CAPSBLOCK, DefaultColorMode) == 522, "DefaultColorMode");
static_assert(offsetof(CAPSBLOCK, FigureTypeMFP) == 523, "FigureTypeMFP");
static_assert(offsetof(CAPSBLOCK, PaperSizeList) == 527, "PaperSizeList");
static_assert(offsetof(CAPSBLOCK, ModelMargins) == 547, "ModelMargins");
static_assert(offsetof(CAPSBLOCK, OutPaperSizeList) == 699, "OutPaperSizeList");
static_assert(offsetof(CAPSBLOCK, ModelLanguageId) == 727, "ModelLanguageId");
static_assert(offsetof(CAPSBLOCK, CombinationList) == 735, "CombinationList");
static_assert(offsetof(CAPSBLOCK, Thinning_opList) == 831, "Thinning_opList");
static_assert(offsetof(CAPSBLOCK, DensityMax) == 835, "DensityMax");

// Building and releasing the block.
CAPSBLOCK* CreateCapsBlock(QNVCTX* ctx);
void FreeCapsBlock(CAPSBLOCK* pCaps);
void LoadFeatureSetting(QNVCTX* ctx, CAPSBLOCK* pCaps);
void LoadCopiesRange(QNVCTX* ctx, CAPSBLOCK* pCaps);
void LoadUserPaperRanges(QNVCTX* ctx, CAPSBLOCK* pCaps);
void LoadNMEStartRange(QNVCTX* ctx, CAPSBLOCK* pCaps);
void LoadDevInfo(QNVCTX* ctx, CAPSBLOCK* pCaps);
void LoadMachineInfo(QNVCTX* ctx, CAPSBLOCK* pCaps);

// Helpers shared by the loaders of the block and of the lists built in place.
// Keywords compare ignoring ASCII case over the whole text.
// Copies the 8-bit string at dwOffset into a field of cchDest bytes, cut and
// always terminated; the field is cleared first. FALSE when nothing was read.
BOOL CapsReadKey(QNVCTX* ctx, DWORD dwOffset, char* pDest, DWORD cchDest);
// Copies the UTF-16 text at dwOffset into a field of cchDest units, cut and
// terminated. An empty or unreadable text leaves the field as it was.
BOOL CapsReadText(QNVCTX* ctx, DWORD dwOffset, WCHAR* pDest, DWORD cchDest);
// Copies a fixed 8-bit field of a record into a field of cchDest bytes, cut
// and terminated.
void CapsCopyField(char* pDest, DWORD cchDest, const BYTE* pSrc, DWORD cbSrc);
// Calls pfn for each 64-byte key/value record of a section reached through
// its array descriptor, in file order; keys and values are terminated. FALSE
// when the section is missing.
typedef void (*KVRECPROC)(const char* pszKey, const char* pszValue, void* pParam);
BOOL WalkKvSection(QNVCTX* ctx, const char* pszSection, KVRECPROC pfn, void* pParam);
// Finds a section and reads its list header; FALSE when it is missing.
BOOL CapsOpenSection(QNVCTX* ctx, const char* pszSection, QNVLISTHDR* pHdr);
// The offset of record i of a section's record index; 0 when unreadable.
DWORD CapsRecordOffset(QNVCTX* ctx, const QNVLISTHDR* pHdr, DWORD i);
// A record count bounded by what the file can hold of records of that size.
DWORD CapsBoundCount(QNVCTX* ctx, DWORD dwCount, DWORD dwRecSize);
void* CapsAlloc(DWORD dwCount, DWORD dwSize);   // zero-filled; NULL on overflow
void CapsFree(void* p);

// The model's option lists: each read from its own section into the member
// of the block that carries its name, NULL when the section is missing.
void LoadModelLists(QNVCTX* ctx, CAPSBLOCK* pCaps);
void FreeModelLists(CAPSBLOCK* pCaps);

// The tray map: ties the tray keywords of the input trays and of the seven
// tray features to tray ids.
constexpr int TRAYMAP_COLUMNS = 7;
#pragma pack(push, 1)
struct TRAYMAPREC {
    char  szInTray[32];
    SHORT nTrayId;
    char  szTrayText[128];
    char  szColumn[TRAYMAP_COLUMNS][32];   // FCoverTray .. PerPageListPaperSrc
};
#pragma pack(pop)
static_assert(sizeof(TRAYMAPREC) == 386, "TRAYMAPREC");
extern TRAYMAPREC g_TrayMapTable[];
BOOL FindTrayColumnValue(const char* pszFeature, const char* pszOption, SHORT* pnTrayId);
void SetTrayMapEntry(const char* pszInTray, WORD wTrayId, const char* pszText);

// The model's language as a tag ("EN-US"), or its id as four hexadecimal
// digits when no tag is known; upper case, in a process-wide buffer.
const WCHAR* GetLanguageTag(void);
const char* FindLangTag(DWORD dwLangId);

// The model's capability block, NULL until the description file is read.
extern CAPSBLOCK* g_CapsBlock;
