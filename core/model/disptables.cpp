// Display-string tables in the order the model loader fills them. Row 0 of
// a page or dialog table is its dialog row; "Property_0" has none.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Ties text keys to control ids and to texts that start empty and are filled from the model's
// description file. LoadDispStrTable walks the records of one section and copies each text into
// the first row of the one table it is given whose key matches; FindDispStrRow and
// CopyDispTextsToOptRows then read the rows. These walks stop at the first row with an empty key,
// so each array needs its closing {} row, and new rows go before it. The arrays are global and
// writable because the load writes into them, and LoadDispStrTable does not clear old texts first.
// A first id of DISPSTR_NOCTL marks a text that belongs to no control. Ids may repeat, as 1130
// does on the six View rows here, so the key and not the id picks a row.
DISPSTRREC g_DispProperty0[] = {
    {{1130}, {}, "ViewPrinter"},
    {{1130}, {}, "ViewPaper"},
    {{1130}, {}, "ViewCover"},
    {{1130}, {}, "ViewOverlay"},
    {{1130}, {}, "ViewWatermark"},
    {{1130}, {}, "ViewQuality"},
    {{1201}, {}, "PrinterInfoBT"},
    {{1131}, {}, "EasySet"},
    {{DISPSTR_NOCTL}, {}, "EasySetDefaults"},
    {{DISPSTR_NOCTL}, {}, "EasySetUntitled"},
    {{1133}, {}, "SaveEasySet"},
    {{1134}, {}, "EditEasySet"},
    {{1}, {}, "OK"},
    {{2}, {}, "Cancel"},
    {{1032}, {}, "Default"},
    {{9}, {}, "Help"},
    {},
};

// A record keyed "SaveEasy_Icon" passes rows 0 to 2, fills row 3 and ends the search. Ids 1900,
// 1902, 1904 and 1905 come back in g_DispEditEasySet under "EditEasy_" keys, so an id means
// something only together with its own table.
DISPSTRREC g_DispSaveEasySet[] = {
    {{167}, {}, "Dlg_SaveEasySet"},
    {{1900}, {}, "SaveEasy_Name"},
    {{1905}, {}, "SaveEasy_Comment"},
    {{1902}, {}, "SaveEasy_Icon"},
    {{1904}, {}, "SaveEasy_Sharing"},
    {},
};

// The rows without a control stand between rows with one. That is harmless, because
// CopyDispTextsToOptRows tests the first id of each row and passes over those that are not
// DISPSTR_NOCTL. "EditEasy_Num" at row 2 is taken, for example, and "EditEasy_Up" at row 3 is not.
DISPSTRREC g_DispEditEasySet[] = {
    {{168}, {}, "Dlg_EditEasySet"},
    {{1917}, {}, "EditEasy_List"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_Num"},
    {{1908}, {}, "EditEasy_Up"},
    {{1909}, {}, "EditEasy_Down"},
    {{1910}, {}, "EditEasy_Del"},
    {{1911}, {}, "EditEasy_Import"},
    {{1912}, {}, "EditEasy_Export"},
    {{1900}, {}, "EditEasy_Name"},
    {{1902}, {}, "EditEasy_Icon"},
    {{1904}, {}, "EditEasy_Sharing"},
    {{1905}, {}, "EditEasy_Comment"},
    {{1913}, {}, "EditEasy_Option"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_ShowSetting"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_HideSetting"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_Control"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_Value1"},
    {{DISPSTR_NOCTL}, {}, "EditEasy_Value2"},
    {},
};

// Ids cannot be worked out from the row index: they run from 1919 to 1926, then jump to 1928 and
// 1034. Take the id from the row itself.
DISPSTRREC g_DispEasySetOpt[] = {
    {{170}, {}, "Dlg_EasySetOpt"},
    {{1919}, {}, "EasyOpt_CallItem"},
    {{1920}, {}, "EasyOpt_Paper"},
    {{1921}, {}, "EasyOpt_Copies"},
    {{1922}, {}, "EasyOpt_PaperTypeList"},
    {{1923}, {}, "EasyOpt_OverlayList"},
    {{1924}, {}, "EasyOpt_PerPageList"},
    {{1925}, {}, "EasyOpt_WMList"},
    {{1926}, {}, "EasyOpt_WMPub"},
    {{1928}, {}, "EasyOpt_ColorProfile"},
    {{1034}, {}, "EasyOpt_SelectAll"},
    {},
};

// An id of 0 in row 0 does not end the table, since the walks test the key and not the id. The
// rows after "Dlg_ImportEasySet" are therefore still reached.
DISPSTRREC g_DispImportEasySet[] = {
    {{0}, {}, "Dlg_ImportEasySet"},
    {{1900}, {}, "ImportEasyFile_Name"},
    {{1905}, {}, "ImportEasyFile_Comment"},
    {{DISPSTR_NOCTL}, {}, "ImportEasyFile_Filter"},
    {},
};

// Uses the same control ids, 1900 and 1905, as g_DispImportEasySet. Only the "ExportEasyFile_"
// keys keep the two sets of texts apart when a record is matched.
DISPSTRREC g_DispExportEasySet[] = {
    {{0}, {}, "Dlg_ExportEasySet"},
    {{1900}, {}, "ExportEasyFile_Name"},
    {{1905}, {}, "ExportEasyFile_Comment"},
    {{DISPSTR_NOCTL}, {}, "ExportEasyFile_Filter"},
    {},
};

// "MediaType" also stands in g_DispMediaTypeAuto and g_DispMediaType with the same id, 1005. Each
// load names one section and one table, so the three rows are filled separately and may hold
// different texts. "CopiesRange" has a text but no control of its own.
DISPSTRREC g_DispPropBasic[] = {
    {{100}, {}, "Prop_Basic"},
    {{1001}, {}, "PaperSize"},
    {{1036}, {}, "OutPaperSize"},
    {{1178}, {}, "Zoom"},
    {{1227}, {}, "ZoomAuto"},
    {{1228}, {}, "ZoomManual"},
    {{1063}, {}, "Orientation"},
    {{1020}, {}, "Portrait"},
    {{1023}, {}, "Landscape"},
    {{1008}, {}, "InTray"},
    {{1005}, {}, "MediaType"},
    {{1898}, {}, "PaperSettingAuto"},
    {{1287}, {}, "PaperSourceTraySetting"},
    {{1064}, {}, "Copies"},
    {{DISPSTR_NOCTL}, {}, "CopiesRange"},
    {{1014}, {}, "Collate"},
    {{1018}, {}, "JobOffset"},
    {{1136}, {}, "JobRetention"},
    {{1285}, {}, "UserSetting"},
    {{2170}, {}, "AuthenticationSetting"},
    {{1193}, {}, "PaperOption1"},
    {{1194}, {}, "PaperOption2"},
    {{2500}, {}, "FullBleed"},
    {},
};

// Ids 1409, 1240 and 1241 serve the unit rows here and also in g_DispSetBindShift,
// g_DispSetImgShiftPrn, g_DispPerfectBinding, g_DispTABImageShift and g_DispCustomPaper. Each
// table has its own key prefix for them, so renumbering one of these controls means changing all
// six tables.
DISPSTRREC g_DispUserPaper[] = {
    {{151}, {}, "Dlg_UserPaper"},
    {{1379}, {}, "UserPaper_Width"},
    {{1380}, {}, "UserPaper_Length"},
    {{1409}, {}, "UserPaper_Unit"},
    {{1240}, {}, "UserPaper_MM"},
    {{1241}, {}, "UserPaper_Inch"},
    {},
};

// Has the keys of g_DispMediaType except "MediaSettings" and the dialog row's key. The missing row
// shifts the positions: "MediaType" is row 2 here and row 3 there, so code that handles both must
// search by key.
DISPSTRREC g_DispMediaTypeAuto[] = {
    {{164}, {}, "Dlg_MediaTypeAuto"},
    {{1845}, {}, "MediaInfo"},
    {{1005}, {}, "MediaType"},
    {{1084}, {}, "MediaWeight"},
    {{1089}, {}, "MediaColor"},
    {{1097}, {}, "MediaPrePunched"},
    {{1899}, {}, "DevStatusCopy"},
    {},
};

DISPSTRREC g_DispMediaType[] = {
    {{130}, {}, "Dlg_MediaType"},
    {{1845}, {}, "MediaInfo"},
    {{1846}, {}, "MediaSettings"},
    {{1005}, {}, "MediaType"},
    {{1084}, {}, "MediaWeight"},
    {{1089}, {}, "MediaColor"},
    {{1097}, {}, "MediaPrePunched"},
    {{1899}, {}, "DevStatusCopy"},
    {},
};

// A record whose text offset is 0, or whose text cannot be read, leaves its row as it was. If that
// row is still empty, FindDispStrRow returns NULL for it, the same answer as for a key the table
// does not have.
DISPSTRREC g_DispUserSetting[] = {
    {{131}, {}, "Dlg_UserSetting"},
    {{1085}, {}, "UserName"},
    {{1413}, {}, "JobName"},
    {{1414}, {}, "JobNameAuto"},
    {{1416}, {}, "JobNameCustom"},
    {{1420}, {}, "Password"},
    {{1422}, {}, "PasswordDigits"},
    {{1418}, {}, "HidePassword"},
    {},
};

// The same key can stand for different controls in different dialogs. "RecipientPassword" is 2173
// here but 1340 in g_DispUserAuthenticationSetting, and "DepartmentPassword" is 2176 here, 1340 in
// g_DispAccountTrackSetting and 1868 in g_DispPropInitialize. An id taken from one table must not
// be used with another table's dialog.
DISPSTRREC g_DispAuthenticationSetting[] = {
    {{2171}, {}, "Dlg_AuthenticationSetting"},
    {{2172}, {}, "UserAuthentication_M"},
    {{1871}, {}, "PublicUser"},
    {{1872}, {}, "RecipientUser"},
    {{1873}, {}, "RecipientUserName"},
    {{2173}, {}, "RecipientPassword"},
    {{2174}, {}, "AuthenticationSVSetting"},
    {{2175}, {}, "AccountTrack_M"},
    {{1876}, {}, "DepartmentName"},
    {{2176}, {}, "DepartmentPassword"},
    {{2177}, {}, "Verify"},
    {},
};

// Dialog and control numbers come from one run: 2178 in row 0 directly follows 2177, the "Verify"
// control of g_DispAuthenticationSetting. Only the position in row 0 marks a number as the
// dialog's.
DISPSTRREC g_DispAuthenticationSVSetting[] = {
    {{2178}, {}, "Dlg_AuthenticationSVSetting"},
    {{2179}, {}, "ServerSetting"},
    {{2181}, {}, "TreeDomainName"},
    {{2183}, {}, "ExpenseCode"},
    {{2185}, {}, "ExpenseCodePassword"},
    {},
};

// Ids 1 and 2 are the standard Windows IDOK and IDCANCEL. They have keys of their own here, so
// these buttons take their texts apart from the "OK" and "Cancel" rows of g_DispProperty0.
DISPSTRREC g_DispInterimAuthenticSetting[] = {
    {{998}, {}, "Dlg_InterimAuthenticSetting"},
    {{999}, {}, "InterimPublicUser"},
    {{1}, {}, "InterimAuthentic_OK"},
    {{2}, {}, "InterimAuthentic_Cancel"},
    {},
};

// "Nup" is control 1779 on this page and 1022 in g_DispSetNupStyle. The row "SetNupStyle" (1124)
// is a control of this page, while the dialog's own text sits under "Dlg_SetNupStyle" in the other
// table.
DISPSTRREC g_DispPropLayout[] = {
    {{101}, {}, "Prop_Layout"},
    {{1779}, {}, "Nup"},
    {{1124}, {}, "SetNupStyle"},
    {{1296}, {}, "Combination"},
    {{1289}, {}, "Rotate180"},
    {{1290}, {}, "SaveBlankPaper"},
    {{1294}, {}, "Chapter"},
    {{1035}, {}, "ChapterText"},
    {{1065}, {}, "DoubleSides"},
    {{1230}, {}, "AdhesiveBind"},
    {{1128}, {}, "DriverBooklet"},
    {{1049}, {}, "BindingEdge"},
    {{1288}, {}, "BindingShift"},
    {{1052}, {}, "SetBindingShift"},
    {{1291}, {}, "ImageShift"},
    {{1212}, {}, "SetImageShift"},
    {{1204}, {}, "PrintPositionSetting"},
    {},
};

DISPSTRREC g_DispSetNupStyle[] = {
    {{116}, {}, "Dlg_SetNupStyle"},
    {{1022}, {}, "Nup"},
    {{1404}, {}, "NupStyle"},
    {{1837}, {}, "BorderLine"},
    {{1580}, {}, "PosterMarginLine"},
    {},
};

DISPSTRREC g_DispSetBookletStyle[] = {
    {{134}, {}, "Dlg_SetBookletStyle"},
    {{1586}, {}, "BookletBinding"},
    {{1406}, {}, "BookletBorder"},
    {},
};

DISPSTRREC g_DispSetBindShift[] = {
    {{117}, {}, "Dlg_SetBindShift"},
    {{1410}, {}, "BindShift_Mode"},
    {{1242}, {}, "BindShift_Parallel"},
    {{1243}, {}, "BindShift_Auto"},
    {{1343}, {}, "BindShift_Front"},
    {{1345}, {}, "BindShift_Back"},
    {{1423}, {}, "BindShift_Same"},
    {{1409}, {}, "BindShift_Unit"},
    {{1240}, {}, "BindShift_MM"},
    {{1241}, {}, "BindShift_Inch"},
    {},
};

// The rows are not in id order: 1262 is followed by 1257 and 1261. Order matters only for row 0
// and for a repeated key, where the first row gets the text.
DISPSTRREC g_DispSetImgShiftPrn[] = {
    {{135}, {}, "Dlg_SetImgShiftPrn"},
    {{1262}, {}, "ImgShiftPrn_Front"},
    {{1257}, {}, "ImgShiftPrn_FrontH"},
    {{1261}, {}, "ImgShiftPrn_FrontV"},
    {{1263}, {}, "ImgShiftPrn_Back"},
    {{1264}, {}, "ImgShiftPrn_BackH"},
    {{1268}, {}, "ImgShiftPrn_BackV"},
    {{1409}, {}, "ImgShiftPrn_Unit"},
    {{1240}, {}, "ImgShiftPrn_MM"},
    {{1241}, {}, "ImgShiftPrn_Inch"},
    {},
};

DISPSTRREC g_DispPrintPosition[] = {
    {{163}, {}, "Dlg_PrintPosition"},
    {{1892}, {}, "PrnPos_TopEdge"},
    {{1893}, {}, "PrnPos_Center"},
    {{1894}, {}, "PrnPos_BackEdge"},
    {{1895}, {}, "PrnPos_Direction_ST"},
    {},
};

// "SetPerfectBinding" (2305) and "SetTABImageShift" (2307) are controls of this page. The texts
// inside the dialogs come from g_DispPerfectBinding and g_DispTABImageShift, and filling this
// table fills neither of those.
DISPSTRREC g_DispPropFinisher[] = {
    {{110}, {}, "Prop_Finisher"},
    {{1026}, {}, "Staple"},
    {{1029}, {}, "HolePunch"},
    {{1780}, {}, "CenterStaple"},
    {{1781}, {}, "CenterErase"},
    {{1037}, {}, "Folding"},
    {{1044}, {}, "Trim"},
    {{1182}, {}, "DivideOutput"},
    {{1021}, {}, "DivideFinish"},
    {{1186}, {}, "DivideFinishRange"},
    {{1177}, {}, "OutputTray"},
    {{1142}, {}, "OutputOrder"},
    {{1183}, {}, "PileMode"},
    {{1055}, {}, "Tandem"},
    {{2304}, {}, "PerfectBinding"},
    {{2305}, {}, "SetPerfectBinding"},
    {{2306}, {}, "TABImageShift"},
    {{2307}, {}, "SetTABImageShift"},
    {{2117}, {}, "PaperArrangement"},
    {},
};

// Keys are matched by their spelling, so "PBCoverTriming" and "PBBackcoverset" must stay in step
// with the section's records. A key changed only here finds no record, and its row gets no text.
DISPSTRREC g_DispPerfectBinding[] = {
    {{2308}, {}, "Dlg_PerfectBinding"},
    {{2309}, {}, "PBModeSet"},
    {{2310}, {}, "PBCoverMode"},
    {{2312}, {}, "PBCoverTray"},
    {{2314}, {}, "PBCoverDuplex"},
    {{2315}, {}, "PBCoverTriming"},
    {{2317}, {}, "PBBackcoverset"},
    {{2318}, {}, "PBSpinWidth"},
    {{2321}, {}, "PBSpinWidthRange"},
    {{1409}, {}, "PerfectBinding_Unit"},
    {{1240}, {}, "PerfectBinding_MM"},
    {{1241}, {}, "PerfectBinding_Inch"},
    {},
};

DISPSTRREC g_DispTABImageShift[] = {
    {{2322}, {}, "Dlg_TABImageShift"},
    {{2323}, {}, "TABImageShiftSet"},
    {{2324}, {}, "TABImageShiftValue"},
    {{2327}, {}, "TABImageShiftRange"},
    {{1409}, {}, "TABImageShift_Unit"},
    {{1240}, {}, "TABImageShift_MM"},
    {{1241}, {}, "TABImageShift_Inch"},
    {},
};

DISPSTRREC g_DispPropCoverPage[] = {
    {{112}, {}, "Prop_CoverPage"},
    {{1148}, {}, "FrontCover"},
    {{1308}, {}, "FCoverTray"},
    {{1150}, {}, "BackCover"},
    {{1315}, {}, "BCoverTray"},
    {{1149}, {}, "SeparatePage"},
    {{1156}, {}, "SeparatePageTray"},
    {{1214}, {}, "OHP_Interleave"},
    {{1321}, {}, "OHPIntTray"},
    {},
};

// From here to g_DispTabTextDetails, six tables hold only a dialog row with id 0. Loading one
// looks for that single key; other records of the section match no row and are passed over without
// an error.
DISPSTRREC g_DispPerPageSetting[] = {
    {{0}, {}, "Dlg_PerPageSetting"},
    {},
};

DISPSTRREC g_DispPerPageListName[] = {
    {{0}, {}, "Dlg_PerPageListName"},
    {},
};

DISPSTRREC g_DispPerPagePunch[] = {
    {{0}, {}, "Dlg_PerPagePunch"},
    {},
};

DISPSTRREC g_DispPerPageStaple[] = {
    {{0}, {}, "Dlg_PerPageStaple"},
    {},
};

DISPSTRREC g_DispTabPaperSettings[] = {
    {{0}, {}, "Dlg_TabPaperSettings"},
    {},
};

DISPSTRREC g_DispTabTextDetails[] = {
    {{0}, {}, "Dlg_TabTextDetails"},
    {},
};

DISPSTRREC g_DispPropWatermarksForms[] = {
    {{104}, {}, "Prop_WatermarksForms"},
    {{1208}, {}, "Watermark"},
    {{1255}, {}, "WM_AddEdit"},
    {{1205}, {}, "Overlay"},
    {{1276}, {}, "Ovl_Create"},
    {{1279}, {}, "Ovl_Info"},
    {{1164}, {}, "CopyProtect"},
    {{1166}, {}, "CopyProtectDetail"},
    {{2113}, {}, "DateTime"},
    {{2114}, {}, "PageNumber"},
    {{2115}, {}, "DateTimePageDetail"},
    {{1202}, {}, "HeaderFooter"},
    {{2116}, {}, "HeaderFooter_op"},
    {{1162}, {}, "HeaderFooterDetail"},
    {{2338}, {}, "Numbering"},
    {{2339}, {}, "NumberingDetail"},
    {},
};

// This table and g_DispHeaderFooter2 share the key "Dlg_HeaderFooter" but not their storage. Each
// needs its own load, and a text loaded into one does not appear in the other.
DISPSTRREC g_DispHeaderFooter1[] = {
    {{0}, {}, "Dlg_HeaderFooter"},
    {},
};

DISPSTRREC g_DispHeaderFooter2[] = {
    {{0}, {}, "Dlg_HeaderFooter"},
    {},
};

// The eleven "HFE_Detail_" rows have texts but no control. When CopyDispTextsToOptRows gets this
// table, it puts each such text into the first option row with the same keyword and cuts it to
// fit: where a row has room for 20 characters and DISPSTR_TEXTLEN is larger, the first 20 and a
// NUL are written.
DISPSTRREC g_DispHeaderFooterEdit[] = {
    {{185}, {}, "Dlg_HeaderFooterEdit"},
    {{2243}, {}, "HFE_DevSetting"},
    {{2246}, {}, "HFE_DistributionNumber"},
    {{2247}, {}, "HFE_PrintHeader"},
    {{2248}, {}, "HFE_PrintFooter"},
    {{2249}, {}, "HFE_StartNumber"},
    {{2251}, {}, "HFE_DistributionNumEdit"},
    {{2252}, {}, "HFE_PagetoPrint"},
    {{2254}, {}, "HFE_TextColor"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_PrintItem"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_Header"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_Footer"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_String"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_DateTime"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_SerialNum"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_JobNum"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_UserName"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_ON"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_OFF"},
    {{DISPSTR_NOCTL}, {}, "HFE_Detail_Unknown"},
    {},
};

// Ids go from 1717 back to 1712 and later up to 2341, so the table is not sorted. A search has to
// be linear, as the existing walks are.
DISPSTRREC g_DispNumberingEdit[] = {
    {{193}, {}, "Dlg_NumberingEdit"},
    {{1705}, {}, "NME_Type"},
    {{1710}, {}, "NME_PagetoPrint"},
    {{1717}, {}, "NME_Color"},
    {{1712}, {}, "NME_StartNumber"},
    {{1716}, {}, "NME_StartNumberRange"},
    {{2341}, {}, "NME_Density"},
    {},
};

DISPSTRREC g_DispCopyProtect[] = {
    {{0}, {}, "Dlg_CopyProtect"},
    {},
};

// "CPE_CP_Color" (2156) and "CPE_SS_Color" (2162) come back in the two color dialogs' tables as
// 2091 and 2104. "CPE_CP_ColorSetting" and "CPE_SS_ColorSetting" are controls here; the dialogs'
// own texts have the same names with "Dlg_" in front.
DISPSTRREC g_DispCopyProtectEdit[] = {
    {{2124}, {}, "Dlg_CopyProtectEdit"},
    {{2126}, {}, "CPE_PrintItem"},
    {{2145}, {}, "CPE_CompositeMethod"},
    {{2127}, {}, "CPE_Type"},
    {{2128}, {}, "CPE_String"},
    {{2130}, {}, "CPE_DateTime"},
    {{2131}, {}, "CPE_DateTimeFormat"},
    {{2133}, {}, "CPE_DateTimeEdit"},
    {{2134}, {}, "CPE_SerialNumber"},
    {{2135}, {}, "CPE_DistributionNumber"},
    {{2136}, {}, "CPE_StartNumber"},
    {{2138}, {}, "CPE_DistributionNumEdit"},
    {{2139}, {}, "CPE_JobNumber"},
    {{2140}, {}, "CPE_TextSetting"},
    {{2141}, {}, "CPE_TextSize"},
    {{2143}, {}, "CPE_TextAngle"},
    {{2147}, {}, "CPE_CopyProtect"},
    {{2148}, {}, "CPE_Stamp"},
    {{2149}, {}, "CPE_CopyProtectSetting"},
    {{2150}, {}, "CPE_CP_Effect"},
    {{2152}, {}, "CPE_CP_Placement"},
    {{2154}, {}, "CPE_CP_Pattern"},
    {{2156}, {}, "CPE_CP_Color"},
    {{2158}, {}, "CPE_CP_ColorSetting"},
    {{2159}, {}, "CPE_StampSetting"},
    {{2160}, {}, "CPE_SS_Placement"},
    {{2162}, {}, "CPE_SS_Color"},
    {{2164}, {}, "CPE_SS_ColorSetting"},
    {},
};

// Shares the key "Dlg_CopyProtectEdit" with g_DispCopyProtectEdit, but its dialog is 198 instead
// of 2124. "CPE_CP_Pattern" keeps id 2154, while "CPE_String" is 2367 here and 2128 there, so the
// two tables cannot stand in for each other.
DISPSTRREC g_DispCopyProtectEditT3[] = {
    {{198}, {}, "Dlg_CopyProtectEdit"},
    {{2154}, {}, "CPE_CP_Pattern"},
    {{2367}, {}, "CPE_String"},
    {},
};

// Row 0 gives dialog 108, and so does row 0 of g_DispImportOvlForm. The dialog number alone does
// not tell which table applies; the caller has to know which of the two it is showing.
DISPSTRREC g_DispCreateOvlForm[] = {
    {{108}, {}, "Dlg_CreateOvlForm"},
    {{1282}, {}, "OvlCreate_FormName"},
    {},
};

DISPSTRREC g_DispImportOvlForm[] = {
    {{108}, {}, "Dlg_ImportOvlForm"},
    {},
};

// "OvlForm_FileName" (1571) and "OvlForm_FormName" (1573) belong to controls, while the keys with
// "List" added have no control. Both kinds are filled by the same load.
DISPSTRREC g_DispManageOvlForm[] = {
    {{127}, {}, "Dlg_ManageOvlForm"},
    {{1562}, {}, "OvlForm_Available"},
    {{1567}, {}, "OvlForm_DrvList"},
    {{1564}, {}, "OvlForm_Add"},
    {{1565}, {}, "OvlForm_AddAll"},
    {{1566}, {}, "OvlForm_Remove"},
    {{1569}, {}, "OvlForm_New"},
    {{1570}, {}, "OvlForm_Edit"},
    {{1571}, {}, "OvlForm_FileName"},
    {{1573}, {}, "OvlForm_FormName"},
    {{1617}, {}, "OvlForm_Location"},
    {{DISPSTR_NOCTL}, {}, "OvlForm_FileNameList"},
    {{DISPSTR_NOCTL}, {}, "OvlForm_FormNameList"},
    {{DISPSTR_NOCTL}, {}, "OvlForm_LocationList"},
    {},
};

// Control 1032 has the key "Ovl_Default" here and "Default" in g_DispProperty0. The seven rows at
// the end have no control, among them "OvlInfo_FormName" and "OvlInfo_Resolution".
DISPSTRREC g_DispOverlayInfo[] = {
    {{119}, {}, "Dlg_OverlayInfo"},
    {{2122}, {}, "Ovl_SelectForm"},
    {{1435}, {}, "OvlInfo_Info"},
    {{1277}, {}, "Ovl_Browse"},
    {{1278}, {}, "Ovl_Del"},
    {{2123}, {}, "Ovl_PrintMethod"},
    {{1271}, {}, "Ovl_Pages"},
    {{1274}, {}, "Ovl_Placement"},
    {{1143}, {}, "Ovl_ManageForm"},
    {{1210}, {}, "Ovl_Download"},
    {{1032}, {}, "Ovl_Default"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_FormName"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_FileName"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_Folder"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_Paper"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_Orientation"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_Color"},
    {{DISPSTR_NOCTL}, {}, "OvlInfo_Resolution"},
    {},
};

// Each row here has a control id, so CopyDispTextsToOptRows would take nothing from this table.
// Its texts are reached by key, with FindDispStrRow for example.
DISPSTRREC g_DispWatermark[] = {
    {{111}, {}, "Dlg_Watermark"},
    {{1450}, {}, "WM_Current"},
    {{1679}, {}, "WM_Up"},
    {{1680}, {}, "WM_Down"},
    {{1682}, {}, "WM_Name"},
    {{1683}, {}, "WM_String"},
    {{1602}, {}, "WM_Add"},
    {{1684}, {}, "WM_Delete"},
    {{1441}, {}, "WM_Position"},
    {{1442}, {}, "WM_Pos_X"},
    {{1446}, {}, "WM_Pos_Y"},
    {{1342}, {}, "WM_Pos_Center"},
    {{1383}, {}, "WM_Angle"},
    {{1384}, {}, "WM_AngleDegree"},
    {{1685}, {}, "WM_Font"},
    {{1686}, {}, "WM_Style"},
    {{1687}, {}, "WM_Color"},
    {{1688}, {}, "WM_Size"},
    {{1690}, {}, "WM_SizePointRange"},
    {{1691}, {}, "WM_Box"},
    {{1385}, {}, "WM_TextDensity"},
    {{1694}, {}, "WM_DensityLight"},
    {{1695}, {}, "WM_DensityThick"},
    {{1581}, {}, "WM_Sharing"},
    {{1056}, {}, "WM_Transparent"},
    {{1054}, {}, "WM_FirstPage"},
    {{1234}, {}, "WM_Repeat"},
    {},
};

// Preview control 2088 is used again in g_DispDistributionNumEdit, there under the key
// "StartNumberPreview".
DISPSTRREC g_DispDateTimeFormat[] = {
    {{2083}, {}, "Dlg_DateTimeFormat"},
    {{2084}, {}, "DateFormat"},
    {{2086}, {}, "TimeFormat"},
    {{2088}, {}, "DateTimePreview"},
    {},
};

// The range texts have controls of their own here, such as 1392 for "DPE_PageNumStartNumRange"
// beside 1606 for the number itself. "CopiesRange" in g_DispPropBasic, in contrast, has none.
DISPSTRREC g_DispDateTimePageEdit[] = {
    {{2055}, {}, "Dlg_DateTimePageEdit"},
    {{2237}, {}, "DPE_DateTime"},
    {{2058}, {}, "DPE_DateTimeFormat"},
    {{2060}, {}, "DPE_DateTimeEdit"},
    {{1041}, {}, "DPE_DateTimePagetoPrint"},
    {{2063}, {}, "DPE_DateTimeColor"},
    {{2065}, {}, "DPE_DateTimePosition"},
    {{2239}, {}, "DPE_PageNumber"},
    {{1604}, {}, "DPE_PageNumStartPage"},
    {{1390}, {}, "DPE_PageNumStartPageRange"},
    {{1606}, {}, "DPE_PageNumStartNum"},
    {{1392}, {}, "DPE_PageNumStartNumRange"},
    {{2077}, {}, "DPE_PageNumPrintCover"},
    {{2079}, {}, "DPE_PageNumColor"},
    {{2081}, {}, "DPE_PageNumPosition"},
    {},
};

// "CPE_CP_Contrast" comes after two keys that begin with it. The search still finds the right row,
// because strncmp over DISPSTR_KEYLEN also compares the ending NUL: "CPE_CP_Contrast_Min" has "_"
// at that place and is passed over. A compare limited to the length of the wanted key would stop
// at the Min row.
DISPSTRREC g_DispCPECPColorSetting[] = {
    {{2090}, {}, "Dlg_CPE_CP_ColorSetting"},
    {{2091}, {}, "CPE_CP_Color"},
    {{2093}, {}, "CPE_CP_Density"},
    {{2097}, {}, "CPE_CP_Density_Light"},
    {{2098}, {}, "CPE_CP_Density_Dark"},
    {{2120}, {}, "CPE_CP_Contrast_Min"},
    {{2121}, {}, "CPE_CP_Contrast_Max"},
    {{2099}, {}, "CPE_CP_Contrast"},
    {},
};

DISPSTRREC g_DispCPESSColorSetting[] = {
    {{2103}, {}, "Dlg_CPE_SS_ColorSetting"},
    {{2104}, {}, "CPE_SS_Color"},
    {{2106}, {}, "CPE_SS_Density"},
    {{2107}, {}, "CPE_SS_Density_Light"},
    {{2108}, {}, "CPE_SS_Density_Dark"},
    {},
};

DISPSTRREC g_DispDistributionNumEdit[] = {
    {{183}, {}, "Dlg_DistributionNumEdit"},
    {{2165}, {}, "StartNumber"},
    {{2166}, {}, "StartNumberRange"},
    {{2167}, {}, "StartNumber8DigitFix"},
    {{2168}, {}, "StartNumberRequireDigit"},
    {{2088}, {}, "StartNumberPreview"},
    {},
};

// Were the section to hold two records keyed "Resolution" with readable texts, this table would
// end up with the second, since the load keeps walking and overwrites. SetDispStringSingle stops
// at the first match and would return the first text.
DISPSTRREC g_DispPropQuality[] = {
    {{105}, {}, "Prop_Quality"},
    {{1292}, {}, "SelectColor_RB"},
    {{1060}, {}, "FullColor"},
    {{1061}, {}, "Grayscale"},
    {{1832}, {}, "SelectColor"},
    {{1834}, {}, "TwoColors"},
    {{1019}, {}, "ColorSetting"},
    {{1007}, {}, "Color_Detail"},
    {{1295}, {}, "ColorAdjustment"},
    {{1165}, {}, "Resolution"},
    {{1304}, {}, "Pattern"},
    {{1299}, {}, "ImageCompression"},
    {{1298}, {}, "GlossyMode"},
    {{2347}, {}, "EdgeType"},
    {{1009}, {}, "TonerSave"},
    {{2256}, {}, "Point4Character"},
    {{2258}, {}, "DiminBarcode"},
    {{1310}, {}, "ColorSeparation"},
    {{1301}, {}, "FontSetting"},
    {},
};

// Holds the dialog row alone. The rows for brightness, balance, profiles and the like are in the
// tables that follow, each with a row 0 of its own.
DISPSTRREC g_DispColorAdjust[] = {
    {{0}, {}, "Dlg_ColorAdjust"},
    {},
};

// Row 0 is the dialog row although its key begins with "ColAdj_" and not with "Dlg_" or "Prop_".
// Code must therefore find the dialog row by position and not by key prefix; the same goes for the
// next four tables.
DISPSTRREC g_DispColAdjColMatching[] = {
    {{147}, {}, "ColAdj_ColMatching"},
    {{1742}, {}, "ColAdj_ColorMatchType"},
    {{1452}, {}, "ColAdj_Brightness"},
    {{1458}, {}, "ColAdj_Contrast"},
    {{1470}, {}, "ColAdj_Saturation"},
    {},
};

DISPSTRREC g_DispColAdjIccProf[] = {
    {{189}, {}, "ColAdj_IccProf"},
    {{2267}, {}, "ColAdj_RGBProf"},
    {{2269}, {}, "ColAdj_DestinationProf"},
    {{2272}, {}, "ColAdj_SimulationProf"},
    {{2274}, {}, "ColAdj_MatchPaperColor"},
    {{2275}, {}, "ColAdj_Simu_CMYKGray"},
    {},
};

DISPSTRREC g_DispColAdjColBalance[] = {
    {{148}, {}, "ColAdj_ColBalance"},
    {{1754}, {}, "ColAdj_Cyan"},
    {{1759}, {}, "ColAdj_Magenta"},
    {{1766}, {}, "ColAdj_Yellow"},
    {{1481}, {}, "ColAdj_Black"},
    {},
};

DISPSTRREC g_DispColAdjColOther[] = {
    {{149}, {}, "ColAdj_ColOther"},
    {{1776}, {}, "ColAdj_PureBlack"},
    {{1746}, {}, "ColAdj_Screen"},
    {{1750}, {}, "ColAdj_Smoothing"},
    {},
};

// The key "Dummy" must not be emptied. With an empty key in row 0, each walk would end there and
// never reach "ColAdj_MatchBalance" or "ColAdj_ScreenSmooth".
DISPSTRREC g_DispColAdjDummy[] = {
    {{162}, {}, "Dummy"},
    {{1883}, {}, "ColAdj_MatchBalance"},
    {{1885}, {}, "ColAdj_ScreenSmooth"},
    {},
};

// The brightness and contrast rows repeat the keys and ids (1452 and 1458) of
// g_DispColAdjColMatching, but the texts are stored twice, so this table needs its own load.
DISPSTRREC g_DispColorAdjustT1[] = {
    {{197}, {}, "Dlg_ColorAdjust_T1"},
    {{2357}, {}, "Dnst_Density"},
    {{1452}, {}, "ColAdj_Brightness"},
    {{1458}, {}, "ColAdj_Contrast"},
    {},
};

DISPSTRREC g_DispICM[] = {
    {{129}, {}, "Dlg_ICM"},
    {{1381}, {}, "ICM_Method"},
    {{1355}, {}, "ICM_Host"},
    {{1356}, {}, "ICM_Printer"},
    {{1357}, {}, "ICM_PrinterCalib"},
    {{1382}, {}, "ICM_Intent"},
    {{1358}, {}, "ICM_Pictures"},
    {{1359}, {}, "ICM_Graphics"},
    {{1360}, {}, "ICM_Proof"},
    {{1361}, {}, "ICM_Match"},
    {},
};

// Row 0 has id 0, yet the four rows below it name real controls. A 0 there says nothing about
// whether the table has further rows.
DISPSTRREC g_DispColorSetting[] = {
    {{0}, {}, "Dlg_ColorSetting"},
    {{1740}, {}, "ColAdj_AllObject"},
    {{1741}, {}, "ColAdj_EachObject"},
    {{1393}, {}, "Profile_Download"},
    {{1528}, {}, "ManageProfile"},
    {},
};

// The last six rows have no control, from "Prof_RGBColor" to "Prof_LocationList". Giving one of
// them an id would also take it out of what CopyDispTextsToOptRows copies.
DISPSTRREC g_DispManageProfile[] = {
    {{126}, {}, "Dlg_ManageProfile"},
    {{1532}, {}, "Prof_Available"},
    {{1537}, {}, "Prof_DrvList"},
    {{1534}, {}, "Prof_Add"},
    {{1535}, {}, "Prof_AddAll"},
    {{1536}, {}, "Prof_Remove"},
    {{1540}, {}, "Prof_New"},
    {{1541}, {}, "Prof_Edit"},
    {{1542}, {}, "Prof_FileName"},
    {{1544}, {}, "Prof_ProfName"},
    {{1621}, {}, "Prof_Location"},
    {{DISPSTR_NOCTL}, {}, "Prof_RGBColor"},
    {{DISPSTR_NOCTL}, {}, "Prof_Simulation"},
    {{DISPSTR_NOCTL}, {}, "Prof_Destination"},
    {{DISPSTR_NOCTL}, {}, "Prof_FileNameList"},
    {{DISPSTR_NOCTL}, {}, "Prof_ProfNameList"},
    {{DISPSTR_NOCTL}, {}, "Prof_LocationList"},
    {},
};

DISPSTRREC g_DispFontSetting[] = {
    {{121}, {}, "Dlg_FontSetting"},
    {{1490}, {}, "FontDownload"},
    {{1492}, {}, "FontSubstitute"},
    {{1493}, {}, "FontSubTable"},
    {{1494}, {}, "TrueTypeFontList"},
    {{1495}, {}, "PrinterFontList"},
    {{1497}, {}, "EditFontSubTable"},
    {{1498}, {}, "TrueTypeFont"},
    {{1500}, {}, "PrinterFont"},
    {{DISPSTR_NOCTL}, {}, "PrinterFontNotUse"},
    {},
};

// Control 1865 has the key "VersionInfo" here and "DriverVersion" in g_DispPropInitialize, while
// 1218 is "EmailNotify" in both.
DISPSTRREC g_DispPropOther[] = {
    {{187}, {}, "Prop_Other"},
    {{2263}, {}, "ExcelJobCtrl"},
    {{2261}, {}, "OverlayForPPT"},
    {{1218}, {}, "EmailNotify"},
    {{1865}, {}, "VersionInfo"},
    {},
};

// "DriverInfo" and the three "Version_" keys also stand in g_DispVersionInfo. A key added for both
// places has to go into both tables.
DISPSTRREC g_DispPropVersion[] = {
    {{106}, {}, "Prop_Version"},
    {{1176}, {}, "DriverInfo"},
    {{DISPSTR_NOCTL}, {}, "Version_Core"},
    {{DISPSTR_NOCTL}, {}, "Version_Sub"},
    {{DISPSTR_NOCTL}, {}, "Version_QNV"},
    {},
};

DISPSTRREC g_DispVersionInfo[] = {
    {{186}, {}, "Dlg_VersionInfo"},
    {{1176}, {}, "DriverInfo"},
    {{2265}, {}, "VersionInfo_Close"},
    {{DISPSTR_NOCTL}, {}, "Version_Core"},
    {{DISPSTR_NOCTL}, {}, "Version_Sub"},
    {{DISPSTR_NOCTL}, {}, "Version_QNV"},
    {{DISPSTR_NOCTL}, {}, "Version_Driver"},
    {{DISPSTR_NOCTL}, {}, "Copyright1"},
    {{DISPSTR_NOCTL}, {}, "Copyright2"},
    {{DISPSTR_NOCTL}, {}, "Copyright3"},
    {},
};

DISPSTRREC g_DispPropInitialize[] = {
    {{161}, {}, "Prop_Initialize"},
    {{1866}, {}, "UserAuthentication"},
    {{1867}, {}, "UserAuthenticationSetting"},
    {{1229}, {}, "AccountTrack"},
    {{1220}, {}, "AccountTrackSetting"},
    {{1868}, {}, "DepartmentPassword"},
    {{1869}, {}, "DepartmentPasswordRange"},
    {{1218}, {}, "EmailNotify"},
    {{1233}, {}, "EmailNotificationSetting"},
    {{1865}, {}, "DriverVersion"},
    {},
};

// The dialog key has 29 characters, so the key field needs at least 30 bytes with the NUL. C++
// rejects a literal that does not fit, so a longer key shows up as a compile error and not as a
// cut key.
DISPSTRREC g_DispUserAuthenticationSetting[] = {
    {{158}, {}, "Dlg_UserAuthenticationSetting"},
    {{1871}, {}, "PublicUser"},
    {{1872}, {}, "RecipientUser"},
    {{1873}, {}, "RecipientUserName"},
    {{1340}, {}, "RecipientPassword"},
    {},
};

// Control 1340 is "DepartmentPassword" here and "RecipientPassword" in
// g_DispUserAuthenticationSetting.
DISPSTRREC g_DispAccountTrackSetting[] = {
    {{160}, {}, "Dlg_AccountTrackSetting"},
    {{1876}, {}, "DepartmentName"},
    {{1340}, {}, "DepartmentPassword"},
    {},
};

DISPSTRREC g_DispEmailAddressSetting[] = {
    {{159}, {}, "Dlg_EmailAddressSetting"},
    {{1879}, {}, "EmailAddress"},
    {},
};

// Holds only the dialog row, but with a real number, 102, unlike the tables whose single row has
// id 0.
DISPSTRREC g_DispPropConfigure[] = {
    {{102}, {}, "Prop_Configure"},
    {},
};

DISPSTRREC g_DispPaperSourceTraySetting[] = {
    {{0}, {}, "Dlg_PaperSourceTraySetting"},
    {},
};

// The "AutoAcquisition" row holds only the display text. The setting of that name is in
// g_DefaultDevOption, where SetDefaultDevOptions stores the section's default value, and neither
// one updates the other.
DISPSTRREC g_DispAcquisitionSetting[] = {
    {{154}, {}, "Dlg_AcquisitionSetting"},
    {{1851}, {}, "AutoAcquisition"},
    {{1853}, {}, "DestCustomize"},
    {{1852}, {}, "DestPrinterPort"},
    {{1855}, {}, "DestPrinterName"},
    {},
};

// "EMFSpool" and "DisplayConstMsg" are display texts here and settings in g_DefaultDevOption.
// SetDefaultDevOptions takes a default for EMFSpool from the description file but leaves
// DisplayConstMsg at its built-in 1.
DISPSTRREC g_DispPropSettings[] = {
    {{107}, {}, "Prop_Settings"},
    {{2266}, {}, "EMFSpool"},
    {{1083}, {}, "UserData"},
    {{1106}, {}, "DisplayConstMsg"},
    {{1238}, {}, "UseServerForm"},
    {{1864}, {}, "FirstSheetAll"},
    {{1863}, {}, "HardSecurityMode"},
    {{1232}, {}, "SetCustomPaper"},
    {},
};

// The ids of the twelve numbered rows step by 4: row n has 1784 + 4 * (n - 1), so "Consumable12"
// is 1784 + 44 = 1828. The five state texts from "ConsumReady" to "ConsumEmpty" have no control.
// Id 2 on "CloseConsumDlg" is the standard IDCANCEL.
DISPSTRREC g_DispConsumables[] = {
    {{152}, {}, "Dlg_Consumables"},
    {{1784}, {}, "Consumable1"},
    {{1788}, {}, "Consumable2"},
    {{1792}, {}, "Consumable3"},
    {{1796}, {}, "Consumable4"},
    {{1800}, {}, "Consumable5"},
    {{1804}, {}, "Consumable6"},
    {{1808}, {}, "Consumable7"},
    {{1812}, {}, "Consumable8"},
    {{1816}, {}, "Consumable9"},
    {{1820}, {}, "Consumable10"},
    {{1824}, {}, "Consumable11"},
    {{1828}, {}, "Consumable12"},
    {{DISPSTR_NOCTL}, {}, "ConsumReady"},
    {{DISPSTR_NOCTL}, {}, "ConsumNearFull"},
    {{DISPSTR_NOCTL}, {}, "ConsumFull"},
    {{DISPSTR_NOCTL}, {}, "ConsumNearEmpty"},
    {{DISPSTR_NOCTL}, {}, "ConsumEmpty"},
    {{1783}, {}, "Orbex"},
    {{1782}, {}, "RefreshConsum"},
    {{2}, {}, "CloseConsumDlg"},
    {},
};

// The size rows have ids of their own, 1554 and 1558, where g_DispUserPaper uses 1379 and 1380;
// only the unit rows share their ids with that table.
DISPSTRREC g_DispCustomPaper[] = {
    {{115}, {}, "Dlg_CustomPaper"},
    {{1546}, {}, "CustomPaperList"},
    {{1549}, {}, "Paper_Add"},
    {{1550}, {}, "Paper_Del"},
    {{1551}, {}, "Paper_Setting"},
    {{1552}, {}, "Paper_Name"},
    {{1554}, {}, "Paper_Width"},
    {{1558}, {}, "Paper_Length"},
    {{1409}, {}, "Paper_Unit"},
    {{1240}, {}, "Paper_MM"},
    {{1241}, {}, "Paper_Inch"},
    {},
};

