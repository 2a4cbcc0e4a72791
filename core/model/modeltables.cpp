// The model's display tables, option texts, named texts and message blocks,
// filled from the open description file in a fixed order.
#include "core/model/qnv.h"
#include "core/model/ddproc.h"
#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/inplacelists.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/model/paperids.h"
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "core/model/mediatypelists.h"
#include "core/model/authmsg.h"
#include "core/model/errmsg.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Fills the driver's global display tables, option tables, named texts and message blocks from the
// description file. LoadModelTables runs the group functions one after another, and each hands
// section names and target tables to the shared loaders. Some targets have no section of their
// own: their texts are copied from a table loaded just before, so a copy must stay below its load.
// The results of the loaders are not checked, so the list runs on to its end when one of them
// fails. g_CapsBlock must be set beforehand, as several steps write into its lists or read its
// switches.
WCHAR g_DefaultPresetName[32] = L"Default";
WCHAR g_UntitledPresetName[32] = L"Untitled";
WCHAR g_VersionDriverText[48] = L"Version";
// Starts empty, unlike the three texts above, and a note stays empty when its row is not found.
WCHAR g_VersionNotes[3][48];
WCHAR g_PrinterFontNotUseText[48];
WCHAR g_CreateOvlFormTitle[48];
WCHAR g_ImportOvlFormTitle[48];
WCHAR g_OvlInfoTexts[OVLINFO_TEXTS][64];

// A named text from a display table row (exact key, non-empty text).
static void TakeNamedText(const DISPSTRREC* pTable, const char* pszKey, WCHAR* pszOut, int cchOut)
{
    const DISPSTRREC* pRow = FindDispStrRow(pTable, pszKey);
    // Without a row the target keeps what it held, which is how built-in texts such as "Default"
    // survive a file that does not name them.
    if (pRow)
        lstrcpynW(pszOut, pRow->szText, cchOut);
}

// A dialog row's caption, when row 0 carries the table's own key.
static void TakeDialogCaption(const DISPSTRREC* pTable, const char* pszKey, WCHAR* pszOut, int cchOut)
{
    // The compare stops at DISPSTR_KEYLEN, so a key that fills all 32 bytes without a terminator
    // is not read past its field. Another key or an empty caption leaves the target unchanged.
    if (strncmp(pTable[0].szKey, pszKey, DISPSTR_KEYLEN) == 0 && pTable[0].szText[0])
        lstrcpynW(pszOut, pTable[0].szText, cchOut);
}

// Items 1 to 7 of the load list: common, preset, paper and layout tables.
static void LoadBasicAndLayoutTables(QNVCTX* ctx)
{
    LoadDispStrTable(ctx, "Property_0", g_DispProperty0);
    // Reads the table loaded just above. The target has 32 characters against 48 in the row, so a
    // name of 40 characters is cut to 31 and the terminator.
    TakeNamedText(g_DispProperty0, "EasySetDefaults", g_DefaultPresetName, ARRAYSIZE(g_DefaultPresetName));
    TakeNamedText(g_DispProperty0, "EasySetUntitled", g_UntitledPresetName, ARRAYSIZE(g_UntitledPresetName));

    LoadDispStrTable(ctx, "Dlg_SaveEasySet", g_DispSaveEasySet);
    LoadDispStrTable(ctx, "Dlg_EditEasySet", g_DispEditEasySet);
    LoadDispStrTable(ctx, "Dlg_EasySetOpt", g_DispEasySetOpt);
    LoadDispStrTable(ctx, "Dlg_ImportEasySet", g_DispImportEasySet);
    LoadDispStrTable(ctx, "Dlg_ExportEasySet", g_DispExportEasySet);
    LoadDispStrTable(ctx, "Property_1", g_DispPropBasic);
    LoadDispStrTable(ctx, "Dlg_UserPaper", g_DispUserPaper);
    LoadDispStrTable(ctx, "Dlg_MediaTypeAuto", g_DispMediaTypeAuto);
    LoadDispStrTable(ctx, "Dlg_MediaType", g_DispMediaType);
    LoadDispStrTable(ctx, "Dlg_UserSetting", g_DispUserSetting);
    LoadDispStrTable(ctx, "Dlg_AuthenticationSetting", g_DispAuthenticationSetting);
    LoadDispStrTable(ctx, "Dlg_AuthenticationSVSetting", g_DispAuthenticationSVSetting);
    LoadDispStrTable(ctx, "Dlg_InterimAuthenticSetting", g_DispInterimAuthenticSetting);

    LoadOptTableText(ctx, "JobRetention", g_OptJobRetention, sizeof(OPTTBLREC));
    // The tables are passed as void*, so the row size must be that of the table's own type. These
    // rows are one byte longer than OPTTBLREC: row 2 starts at byte 290, and a size of 144 would
    // look for it at 288.
    LoadOptTableText(ctx, "ServerSetting", g_OptServerSetting, sizeof(OPTROW145));

    LoadDispStrTable(ctx, "Property_2", g_DispPropLayout);
    LoadDispStrTable(ctx, "Dlg_SetNupStyle", g_DispSetNupStyle);
    // The N-up dialog's table is loaded from two sections, first its own and then that of the
    // layout page. Swapping the two calls would change which section is applied last.
    LoadDispStrTable(ctx, "Property_2", g_DispSetNupStyle);
    LoadDispStrTable(ctx, "Dlg_SetBookletStyle", g_DispSetBookletStyle);
    LoadDispStrTable(ctx, "Dlg_SetBindShift", g_DispSetBindShift);
    LoadDispStrTable(ctx, "Dlg_SetImgShiftPrn", g_DispSetImgShiftPrn);
    LoadDispStrTable(ctx, "Dlg_PrintPosition", g_DispPrintPosition);

    // 146 bytes: 48 of header, 96 for the 48 wide characters of text and 2 for the union at the
    // end.
    const DWORD cbNup = sizeof(OPTROW146);
    LoadOptTableText(ctx, "Nup", g_OptNup_op, cbNup);
    // The file is read once for g_OptNup_op, and the three shorter tables take their rows from it,
    // so this must follow the load. The number of rows asked for is the target's own length,
    // counted before the copy overwrites it.
    CopyOptRowsWhole(g_OptNup_op, 0, g_OptNup_op2, CountOptRows(g_OptNup_op2, cbNup), cbNup);
    // Starts at source row 1, so row 0 of g_OptNup_op does not appear in this table or the next. A
    // target of four rows asks for source rows 1 to 4.
    CopyOptRowsWhole(g_OptNup_op, 1, g_OptNup_op3, CountOptRows(g_OptNup_op3, cbNup), cbNup);
    CopyOptRowsWhole(g_OptNup_op, 1, g_OptNup_op4, CountOptRows(g_OptNup_op4, cbNup), cbNup);

    LoadOptTableText(ctx, "NupStyle", g_OptNupStyle, sizeof(OPTTBLREC));
    // The three page-order tables have no section of their own and borrow the N-up style texts.
    // Rows are paired by keyword and not by position, so a table may hold its rows in another
    // order than g_OptNupStyle.
    CopyOptTextsByKeyword(g_OptNupStyle, sizeof(OPTTBLREC), g_OptPageOrder2up, sizeof(OPTTBLREC));
    CopyOptTextsByKeyword(g_OptNupStyle, sizeof(OPTTBLREC), g_OptPageOrder2upLand, sizeof(OPTTBLREC));
    CopyOptTextsByKeyword(g_OptNupStyle, sizeof(OPTTBLREC), g_OptPageOrderCorners, sizeof(OPTTBLREC));

    LoadOptTableText(ctx, "DoubleSides", g_OptDoubleSides, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BindingEdge_PRN_Portrait", g_OptBindingEdge_PRN_Portrait, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BindingEdge_PRN_Landscape", g_OptBindingEdge_PRN_Landscape, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BindingEdge_MFP", g_OptBindingEdge_MFP, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BorderLine", g_OptBorderLine_op, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BookletBinding_Port", g_OptBookletBinding_Port, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BookletBinding_Land", g_OptBookletBinding_Land, sizeof(OPTTBLREC));
}

// Items 8 to 13: shift ranges, finishing, cover page and per-page tables.
static void LoadFinishingAndCoverTables(QNVCTX* ctx)
{
    // The arguments are the first and last index of the ranges, here 0 to 5. The two later calls
    // pass 6 to 7 and 8 to 8, which together spans the nine rows of g_RangeLimits. A new RANGEID
    // has to fall inside one of these spans to be loaded.
    LoadRangeLimits(ctx, RANGE_BindShift_Front, RANGE_ImgShiftPrn_BackV);

    LoadDispStrTable(ctx, "Property_12", g_DispPropFinisher);
    // This and the next three loads write texts into the capability block's own lists, so the
    // block must exist by now. The hole punch list has OPTROW288 rows, the other three OPTROW240
    // rows.
    LoadOptTableText(ctx, "HolePunch", g_CapsBlock->HolePunchList, sizeof(OPTROW288));
    LoadOptTableText(ctx, "Folding", g_CapsBlock->FoldingList, sizeof(OPTROW240));
    LoadOptTableText(ctx, "Combination", g_CapsBlock->CombinationList, sizeof(OPTROW240));
    LoadOptTableText(ctx, "OutputOrder", g_CapsBlock->OutputOrderList, sizeof(OPTROW240));
    LoadRangeLimits(ctx, RANGE_DivideFinish, RANGE_TABImageShift);

    LoadDispStrTable(ctx, "Dlg_PerfectBinding", g_DispPerfectBinding);
    LoadOptTableText(ctx, "PBCoverMode", g_OptPBCoverMode, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "PBCoverTray", g_OptPBCoverTray, sizeof(OPTTBLREC));
    // A single range is loaded by giving its index as both first and last.
    LoadRangeLimits(ctx, RANGE_PBSpinWidth, RANGE_PBSpinWidth);
    LoadDispStrTable(ctx, "Dlg_TABImageShift", g_DispTABImageShift);

    LoadDispStrTable(ctx, "Property_3", g_DispPropCoverPage);
    // Two tables share the section "FrontCover", so it is loaded once into each and both show the
    // same names. The back cover below is handled alike; a change to one load belongs in its twin
    // too.
    LoadOptTableText(ctx, "FrontCover", g_OptFrontCover_op, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "FrontCover", g_OptFrontCover_op2, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BackCover", g_OptBackCover_op, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "BackCover", g_OptBackCover_op2, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "SeparatePage", g_OptSeparatePage_op, sizeof(OPTTBLREC));

    LoadDispStrTable(ctx, "Dlg_PerPageSetting", g_DispPerPageSetting);
    // The dialog table loaded above supplies the texts of two option lists. They differ in row
    // size: the first is a global table of OPTTBLREC rows, the second a list in the capability
    // block with OPTROW240 rows.
    CopyDispTextsToOptRows(g_DispPerPageSetting, g_OptPerPageListNum, sizeof(OPTTBLREC));
    CopyDispTextsToOptRows(g_DispPerPageSetting, g_CapsBlock->PerPageListPrintTypeList, sizeof(OPTROW240));

    LoadOptTableText(ctx, "PerPageSetting", g_OptPerPageSetting, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "PerPageListStapleEnd", g_OptPerPageListStapleEnd, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "PerPageListHolePunch", g_OptPerPageListHolePunch, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "PerPageListTabPaper", g_OptPerPageListTabPaper, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_PerPageEditListName", g_DispPerPageListName);
    LoadDispStrTable(ctx, "Dlg_PerPagePunch", g_DispPerPagePunch);
    LoadDispStrTable(ctx, "Dlg_PerPageStaple", g_DispPerPageStaple);
    LoadDispStrTable(ctx, "Dlg_TabPaperSettings", g_DispTabPaperSettings);
    // Takes its texts from the dialog table filled just above, so it cannot move ahead of that
    // load.
    CopyDispTextsToOptRows(g_DispTabPaperSettings, g_OptTabPaperViewTopSpace, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TabPaperNumofTab", g_OptTabPaperNumofTab, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_TabTextDetails", g_DispTabTextDetails);
    LoadOptTableText(ctx, "PerPageTabPosition", g_OptPerPageTabPosition, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TabTextOrientation", g_OptTabTextOrientation, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TabTextPositionV", g_OptTabTextPositionV, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TabTextPositionH", g_OptTabTextPositionH, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TabTextFontStyle", g_OptTabTextFontStyle, sizeof(OPTTBLREC));
}

// Items 14 to 19: watermark, overlay and stamp tables.
static void LoadWatermarkAndStampTables(QNVCTX* ctx)
{
    LoadDispStrTable(ctx, "Property_4", g_DispPropWatermarksForms);
    // Two dialog tables are filled from this one section, so they get their texts from the same
    // records.
    LoadDispStrTable(ctx, "Dlg_HeaderFooter", g_DispHeaderFooter1);
    LoadDispStrTable(ctx, "Dlg_HeaderFooter", g_DispHeaderFooter2);
    LoadDispStrTable(ctx, "Dlg_HeaderFooterEdit", g_DispHeaderFooterEdit);
    LoadOptTableText(ctx, "HFE_SelectDevSetting", g_OptHFE_SelectDevSetting, sizeof(OPTROW145));
    // Keeps a second copy of the table with the file's texts already in it; taken before the load,
    // it would hold only the built-in ones. The length is that of the target, so the two arrays
    // must keep the same row type and row count.
    CopyMemory(g_OptHFE_SelectDevSettingOrg, g_OptHFE_SelectDevSetting, sizeof(g_OptHFE_SelectDevSettingOrg));
    LoadOptTableText(ctx, "HFE_PagetoPrint", g_OptHFE_PagetoPrint, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "HFE_TextColor", g_OptHFE_TextColor, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_NumberingEdit", g_DispNumberingEdit);
    LoadDispStrTable(ctx, "Dlg_CopyProtect", g_DispCopyProtect);
    LoadDispStrTable(ctx, "Dlg_CopyProtectEdit", g_DispCopyProtectEdit);
    // A second table for the same dialog section.
    LoadDispStrTable(ctx, "Dlg_CopyProtectEdit", g_DispCopyProtectEditT3);
    LoadDispStrTable(ctx, "Dlg_CreateOvlForm", g_DispCreateOvlForm);
    // The title is the dialog's caption, which sits in row 0, so it is checked there and not
    // searched for by name as the other named texts are.
    TakeDialogCaption(g_DispCreateOvlForm, "Dlg_CreateOvlForm", g_CreateOvlFormTitle, ARRAYSIZE(g_CreateOvlFormTitle));
    LoadDispStrTable(ctx, "Dlg_ImportOvlForm", g_DispImportOvlForm);
    TakeDialogCaption(g_DispImportOvlForm, "Dlg_ImportOvlForm", g_ImportOvlFormTitle, ARRAYSIZE(g_ImportOvlFormTitle));
    LoadDispStrTable(ctx, "Dlg_ManageOvlForm", g_DispManageOvlForm);
    // The column headings of the form list come from the dialog's own table, so this follows its
    // load.
    CopyDispTextsToOptRows(g_DispManageOvlForm, g_OptOvlFormColumns, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_OverlayInfo", g_DispOverlayInfo);
    // The position of a key is the index of its text in g_OvlInfoTexts, so reordering the keys
    // reorders the texts for their readers. The array is sized by OVLINFO_TEXTS: an extra key does
    // not compile, but a dropped one leaves a NULL key that would go to the row search.
    static const char* const s_OvlInfoKeys[OVLINFO_TEXTS] = {
        "OvlInfo_FormName", "OvlInfo_FileName", "OvlInfo_Folder", "OvlInfo_Paper",
        "OvlInfo_Orientation", "OvlInfo_Color", "OvlInfo_Resolution",
    };
    // A slot has 64 characters and a row text 48, so nothing is cut here. A key without a row
    // leaves its slot as it was.
    for (int i = 0; i < OVLINFO_TEXTS; i++)
        TakeNamedText(g_DispOverlayInfo, s_OvlInfoKeys[i], g_OvlInfoTexts[i], ARRAYSIZE(g_OvlInfoTexts[i]));

    LoadOptTableText(ctx, "Ovl_Pages", g_OptOvl_Pages, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "Ovl_Placement", g_OptOvl_Placement, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_Watermark", g_DispWatermark);
    LoadWMFontList(ctx);
    LoadOptTableText(ctx, "WM_Style", g_OptWM_Style, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "WM_Color", g_OptWM_Color, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "WM_Box", g_OptWM_Box, sizeof(OPTTBLREC));
    LoadWatermarkList(ctx, g_CapsBlock);

    // The tables listed here all have OPTTBLREC rows, which lets the loop pass one row size; the
    // typed pointer makes the compiler refuse a table of another row type. Section and table names
    // do not match in every pair: "CP_RecordStamp" fills g_OptCP_RegistStamp_op.
    static const struct { const char* pszSection; OPTTBLREC* pTable; } s_StampTables[] = {
        {"HF_Type", g_OptHF_Type},
        {"HF_PagetoPrint", g_OptHF_PagetoPrint},
        {"HF_Color", g_OptHF_Color},
        {"HF_DatePagetoPrint", g_OptHF_DatePagetoPrint},
        {"HF_PrintPage", g_OptHF_PrintPage},
        {"NME_Type", g_OptNME_Type},
        {"NME_PagetoPrint", g_OptNME_PagetoPrint},
        {"NME_Color", g_OptNME_Color},
        {"NME_Density", g_OptNME_Density},
        {"CP_FixedStamp", g_OptCP_FixedStamp_op},
        {"CP_RecordStamp", g_OptCP_RegistStamp_op},
        {"CP_Date", g_OptCP_Date},
        {"CP_Time", g_OptCP_Time},
        {"CP_Color", g_OptCP_Color},
        {"CP_Pattern", g_OptCP_Pattern},
        {"CP_PatternSize", g_OptCP_PatternSize},
        {"CP_PatternOverWrite", g_OptCP_PatternOverWrite},
        {"CP_Angle", g_OptCP_Angle},
    };
    for (const auto& t : s_StampTables)
        LoadOptTableText(ctx, t.pszSection, t.pTable, sizeof(OPTTBLREC));

    LoadDispStrTable(ctx, "Dlg_DateTimeFormat", g_DispDateTimeFormat);
    LoadOptTableText(ctx, "DateFormat", g_OptDateFormat, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "TimeFormat", g_OptTimeFormat, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_DateTimePageEdit", g_DispDateTimePageEdit);
    LoadOptTableText(ctx, "DPE_DateTimePagetoPrint", g_OptDPE_DateTimePagetoPrint, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "DPE_DateTimeColor", g_OptDPE_DateTimeColor, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "DPE_DateTimePosition", g_OptDPE_DateTimePosition, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "DPE_PageNumPrintCover", g_OptDPE_PageNumPrintCover, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "DPE_PageNumColor", g_OptDPE_PageNumColor, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "DPE_PageNumPosition", g_OptDPE_PageNumPosition, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_CPE_CP_ColorSetting", g_DispCPECPColorSetting);
    LoadDispStrTable(ctx, "Dlg_CPE_SS_ColorSetting", g_DispCPESSColorSetting);
    // This section is loaded again below into g_OptCPE_CP_Color2, and "CPE_SS_Color" likewise into
    // g_OptCPE_SS_Color2. The pairs are separate tables, so a change made to one at run time does
    // not show in the other.
    LoadOptTableText(ctx, "CPE_CP_Color", g_OptCPE_CP_Color, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_SS_Color", g_OptCPE_SS_Color, sizeof(OPTTBLREC));

    // Only one of the two stamp text tables is filled, depending on the model's dialog type. Type
    // 3 reads its own section with the second loader; other values, 0 included, read "CPE_String".
    // The table not chosen is left as it was, so a reader has to make the same choice by type.
    if (g_CapsBlock->CopyProtect_DlgType == 3)
        LoadOptTableText2(ctx, "CPE_StringTYPE3_op", g_OptCPE_StringTYPE3_op, sizeof(OPTROW146));
    else
        LoadOptTableText(ctx, "CPE_String", g_OptCPE_String, sizeof(OPTROW146));

    LoadOptTableText(ctx, "CPE_TextSize", g_OptCPE_TextSize, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_TextAngle", g_OptCPE_TextAngle, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_CP_Effect", g_OptCPE_CP_Effect, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_CP_Placement", g_OptCPE_CP_Placement, sizeof(OPTTBLREC));
    // This table has OPTROW146 rows and goes through LoadOptTableText2, unlike its neighbours with
    // OPTTBLREC rows, so it does not fit a shared loop.
    LoadOptTableText2(ctx, "CPE_CP_Pattern", g_OptCPE_CP_Pattern, sizeof(OPTROW146));
    LoadOptTableText(ctx, "CPE_CP_Color", g_OptCPE_CP_Color2, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_SS_Placement", g_OptCPE_SS_Placement, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "CPE_SS_Color", g_OptCPE_SS_Color2, sizeof(OPTTBLREC));
    KeepCpeStampDefaults();
    LoadDispStrTable(ctx, "Dlg_DistributionNumEdit", g_DispDistributionNumEdit);
}

// Items 20 to 22: quality and colour tables.
static void LoadQualityTables(QNVCTX* ctx)
{
    LoadDispStrTable(ctx, "Property_6", g_DispPropQuality);
    // With a value of 0 these seven loads are skipped and the tables keep their earlier contents.
    // The option tables below the block are loaded either way.
    if (g_CapsBlock->Dlg_ColorAdjust != 0) {
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColorAdjust);
        // One section feeds six tables, this one, the one above and the four below; only the T1
        // table has a section of its own.
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColAdjColMatching);
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColAdjIccProf);
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColAdjColBalance);
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColAdjColOther);
        LoadDispStrTable(ctx, "Dlg_ColorAdjust", g_DispColAdjDummy);
        LoadDispStrTable(ctx, "Dlg_ColorAdjust_T1", g_DispColorAdjustT1);
    }

    LoadOptTableText(ctx, "ColAdj_RGBProf", g_OptColAdj_RGBProf, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "ColAdj_DestinationProf", g_OptColAdj_DestinationProf, sizeof(OPTTBLREC));
    // Profile rows are 241 bytes: 48 of header, 64 for 32 wide characters, 128 of extra text and
    // the last byte at offset 240. Their text field is shorter than the 48 characters of the other
    // option rows in use here.
    LoadOptTableText(ctx, "ColAdj_SimulationProf", g_OptColAdj_SimulationProf, sizeof(OPTROW241));
    LoadOptTableText(ctx, "ColAdj_Simu_CMYKGray", g_OptColAdj_Simu_CMYKGray, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_ICM", g_DispICM);
    LoadDispStrTable(ctx, "Dlg_ColorSetting", g_DispColorSetting);
    LoadDispStrTable(ctx, "Dlg_ManageProfile", g_DispManageProfile);
    // The tab and column captions of the profile dialog both come from the table loaded just
    // above.
    CopyDispTextsToOptRows(g_DispManageProfile, g_OptProfTabs, sizeof(OPTTBLREC));
    CopyDispTextsToOptRows(g_DispManageProfile, g_OptProfColumns, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Dlg_FontSetting", g_DispFontSetting);
    TakeNamedText(g_DispFontSetting, "PrinterFontNotUse", g_PrinterFontNotUseText, ARRAYSIZE(g_PrinterFontNotUseText));

    // Has to run before the copy below, which reads g_ColorSettingTable.
    LoadColorSettingList(ctx);
    // The Quality page's list shows the model's names of the colour settings.
    CopyOptTextsByKeyword(g_ColorSettingTable, sizeof(OPTTBLREC), g_OptColorSetting, sizeof(OPTTBLREC));
    // As with the stamp tables, the loop passes the size of OPTTBLREC for each entry, so a table
    // with longer rows, such as g_OptColAdj_SimulationProf, needs its own call.
    static const struct { const char* pszSection; OPTTBLREC* pTable; } s_ColorTables[] = {
        {"ColAdj_EachObject", g_OptColAdj_EachObject_op},
        {"ColAdj_ColorMatchType", g_OptColAdj_ColorMatchType},
        {"ColAdj_PureBlack", g_OptColAdj_PureBlack},
        {"ColAdj_Screen", g_OptColAdj_Screen},
        {"ColAdj_Smoothing", g_OptColAdj_Smoothing},
        {"ColAdj_MatchBalance", g_OptColAdj_MatchBalance},
        {"ColAdj_ScreenSmooth", g_OptColAdj_ScreenSmooth},
        {"SelectColor", g_OptSelectColor},
        {"TwoColors", g_OptTwoColors},
        {"Pattern", g_OptPattern},
    };
    for (const auto& t : s_ColorTables)
        LoadOptTableText(ctx, t.pszSection, t.pTable, sizeof(OPTTBLREC));
    // Stays outside the array above because it needs LoadOptTableText2, while the loop calls
    // LoadOptTableText.
    LoadOptTableText2(ctx, "EdgeType_op", g_OptEdgeType_op, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "PrintWithBlack_op", g_OptPrintWithBlack_op, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "ImageCompression", g_OptImageCompression, sizeof(OPTTBLREC));
    LoadOptTableText(ctx, "FontDownload", g_OptFontDownload, sizeof(OPTTBLREC));
    LoadColorProfileLists(ctx);
}

// Items 24 and 25: other, initialize and printer pages.
static void LoadPrinterPageTables(QNVCTX* ctx)
{
    LoadDispStrTable(ctx, "Property_Other", g_DispPropOther);
    LoadDispStrTable(ctx, "Property_Version", g_DispPropVersion);
    LoadDispStrTable(ctx, "Dlg_VersionInfo", g_DispVersionInfo);
    // Without this row the text stays "Version", its initial value.
    TakeNamedText(g_DispVersionInfo, "Version_Driver", g_VersionDriverText, ARRAYSIZE(g_VersionDriverText));
    TakeNamedText(g_DispVersionInfo, "Copyright1", g_VersionNotes[0], ARRAYSIZE(g_VersionNotes[0]));
    TakeNamedText(g_DispVersionInfo, "Copyright2", g_VersionNotes[1], ARRAYSIZE(g_VersionNotes[1]));
    TakeNamedText(g_DispVersionInfo, "Copyright3", g_VersionNotes[2], ARRAYSIZE(g_VersionNotes[2]));
    LoadDispStrTable(ctx, "Property_13", g_DispPropInitialize);
    LoadDispStrTable(ctx, "Dlg_UserAuthenticationSetting", g_DispUserAuthenticationSetting);
    LoadDispStrTable(ctx, "Dlg_AccountTrackSetting", g_DispAccountTrackSetting);
    LoadDispStrTable(ctx, "Dlg_EmailAddressSetting", g_DispEmailAddressSetting);
    LoadDispStrTable(ctx, "Property_10", g_DispPropConfigure);
    LoadDispStrTable(ctx, "Dlg_PaperSourceTraySetting", g_DispPaperSourceTraySetting);
    LoadDispStrTable(ctx, "Dlg_AcquisitionSetting", g_DispAcquisitionSetting);
    LoadDispStrTable(ctx, "Dlg_Consumables", g_DispConsumables);
}

// Besides filling tables in place, this group stores a returned pointer in g_DeviceOptionList.
// That list is built from both the open file and the capability block, so it needs the two of them
// ready.
static void LoadSettingsPageTables(QNVCTX* ctx)
{
    g_DeviceOptionList = LoadDeviceOptionList(ctx, g_CapsBlock);
    LoadOptTableText(ctx, "Vistaline", g_OptVistaline, sizeof(OPTTBLREC));
    LoadDispStrTable(ctx, "Property_11", g_DispPropSettings);
    LoadDispStrTable(ctx, "Dlg_CustomPaper", g_DispCustomPaper);
}

// The six message blocks, each locked for its fill.
static void LoadMessageBlocks(QNVCTX* ctx)
{
    // The loop index is cast to MSGBLOCK to find the memory block, so the names must stand in the
    // order of that enum. A swap would put one section's texts into another's block, and a missing
    // name would pass NULL as the section.
    static const char* const s_Sections[MSGBLOCK_COUNT] = {
        "MessageStr", "ChgMessageStr", "CstMessageStr", "ToolChipStr", "ViewTipsStr", "HintStr",
    };
    for (int i = 0; i < MSGBLOCK_COUNT; i++) {
        HGLOBAL h = GetMessageBlockHandle((MSGBLOCK)i);
        WCHAR* pBlock = h ? (WCHAR*)GlobalLock(h) : NULL;
        // A block without a handle, or one that cannot be locked, is left out, and the remaining
        // blocks are still filled.
        if (!pBlock)
            continue;
        // pBlock may be used only while the lock is held, so the fill stands between GlobalLock
        // and GlobalUnlock, and each pass releases its own lock whatever the loader returns.
        LoadIndexedStrs(ctx, s_Sections[i], pBlock, MSG_RECLEN);
        GlobalUnlock(h);
    }
}

// ctx must be an open description file for the whole call, since each group reads from it. The
// capability block is first used in the finishing group, when the basic and layout tables are
// already filled. New loads belong in the group that fills their source table, below that load.
void LoadModelTables(QNVCTX* ctx)
{
    LoadBasicAndLayoutTables(ctx);
    LoadFinishingAndCoverTables(ctx);
    LoadWatermarkAndStampTables(ctx);
    LoadQualityTables(ctx);
    LoadPrinterPageTables(ctx);
    LoadSettingsPageTables(ctx);
    LoadMessageBlocks(ctx);
}
