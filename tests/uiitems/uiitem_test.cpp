// The UI item table built at attach from the ZQ8170 model, the lookups over
// it and the binding-edge keyword that follows model and orientation.
#include <gtest/gtest.h>
#include <string>

#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "tests/support/rig.h"
#include "exports/startup.h"

namespace {

// Counts up to the item with an empty keyword; a NULL table counts as 0.
int CountItems(const UIITEM* p) {
    int n = 0;
    while (p && p[n].szFeature[0]) n++;
    return n;
}

// The library is attached once for the whole suite, and its tests read the same global tables. A
// test added here must leave those tables as it found them.
class ModelTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new rig::StagedFolder(rig::kAllOurs);
        staged = LoadLibraryW(folder->Path(L"WUDX4QEU.DLL").c_str());
        ASSERT_NE(staged, nullptr);
        ResetDefaultOEMDev();
        LibraryAttach(staged);
    }
    static void TearDownTestSuite() {
        // Teardown runs opposite to the setup: detach while the module is still loaded, then free
        // it, then drop the folder it was loaded from.
        LibraryDetach();
        FreeLibrary(staged);
        delete folder;
    }
    static rig::StagedFolder* folder;
    static HMODULE staged;
};
rig::StagedFolder* ModelTable::folder;
HMODULE ModelTable::staged;

TEST_F(ModelTable, OneItemPerDefinitionAndPerDeviceOption) {
    ASSERT_NE(g_UIItemTable, nullptr);
    ASSERT_NE(g_DeviceOptionList, nullptr);
    int nDevOpts = 0;
    while (g_DeviceOptionList[nDevOpts].hdr.szKeyword[0]) nDevOpts++;
    // With a single option the expansion of one row into several items could not be told from an
    // ordinary row.
    ASSERT_GT(nDevOpts, 1);
    // The one OptionSetting row gives way to an item for each device option. With three options
    // the table is therefore two items longer than the definitions.
    EXPECT_EQ(CountItems(g_UIItemTable), FEATUREDEF_ROWS - 1 + nDevOpts);

    int nFirst = -1, nSeen = 0;
    for (int i = 0; g_UIItemTable[i].szFeature[0]; i++) {
        const UIITEM& it = g_UIItemTable[i];
        if (!it.bDevOptionItem) continue;
        // Remembers where the run of device options starts, so that i - nFirst is the matching row
        // in the option list.
        if (nFirst < 0) nFirst = i;
        EXPECT_EQ(it.dwCtlId, 1081u) << i;
        EXPECT_EQ(it.dwStopIconId, 2502u) << i;
        EXPECT_EQ(it.dwDlgIds[0], 102u) << i;
        // All bits set stands for no option chosen yet; 0 would be a real index.
        EXPECT_EQ(it.dwCurOption, (DWORD)-1) << i;
        const DEVOPTIONROW& row = g_DeviceOptionList[i - nFirst];
        WCHAR szName[32];
        // Definition and option keywords are ANSI while item keywords are wide, so the name is
        // converted before it is compared.
        MultiByteToWideChar(CP_ACP, 0, row.hdr.szKeyword, -1, szName, 32);
        EXPECT_STREQ(it.szFeature, szName) << i;
        // The item points at the row's own choices rather than at a copy, so the option list must
        // outlive the table.
        EXPECT_EQ(it.pOptionList, row.pChoices) << i;
        nSeen++;
    }
    EXPECT_EQ(nSeen, nDevOpts) << "device-option items are consecutive";
}

TEST_F(ModelTable, ItemsCarryTheirDefinitionAndList) {
    int n = FindUIItemByKeyword(g_UIItemTable, L"PaperSize", NULL, g_CapsBlock);
    // The lookup gives -1 for a miss, so the result has to be checked before it is used as an
    // index.
    ASSERT_GE(n, 0);
    const UIITEM& paper = g_UIItemTable[n];
    EXPECT_EQ(paper.dwCtlId, 1000u);
    EXPECT_EQ(paper.dwCtlType, UICTL_COMBO);
    EXPECT_EQ(paper.dwDlgIds[0], 100u);
    EXPECT_EQ(paper.dwRelatedIds[0], 1001u);
    // Compares addresses, not contents: the item uses the list inside the model's block.
    EXPECT_EQ(paper.pOptionList, (void*)g_CapsBlock->PaperSizeList);
    // The index kept in the globals must agree with a fresh search, since either may be used to
    // reach the item.
    EXPECT_EQ(g_ModelIndexGlobals[UIIDX_PAPERSIZE], (DWORD)n);

    n = FindUIItemByKeyword(g_UIItemTable, L"Copies", NULL, g_CapsBlock);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_UIItemTable[n].dwCtlType, UICTL_EDIT);
    const DWORD related[] = {1012, 1064, 1126, 2260, 0};
    // The fifth value is the 0 after the last related control, so the check also covers where the
    // list stops.
    for (int i = 0; i < 5; i++) EXPECT_EQ(g_UIItemTable[n].dwRelatedIds[i], related[i]) << i;

    n = FindUIItemByKeyword(g_UIItemTable, L"Staple_op", NULL, g_CapsBlock);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_UIItemTable[n].pOptionList, (void*)g_CapsBlock->StapleList);
    EXPECT_EQ(g_ModelIndexGlobals[UIIDX_STAPLE_OP], (DWORD)n);

    n = FindUIItemByKeyword(g_UIItemTable, L"NupStyle", NULL, g_CapsBlock);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_UIItemTable[n].pOptionList, (void*)g_OptNupStyle) << "from the feature-option map";

    n = FindUIItemByKeyword(g_UIItemTable, L"UserSetting", NULL, g_CapsBlock);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_UIItemTable[n].pOptionList, nullptr) << "a button has no list";
}

TEST_F(ModelTable, KeywordAndControlLookups) {
    struct Case { const wchar_t* feature; const wchar_t* option; DWORD ctl; } cases[] = {
        {L"Orientation", L"Landscape", 1023},
        {L"Orientation", L"", 1020},
        {L"Orientation", NULL, 1020},
        {L"orientation", L"PORTRAIT", 1020},
        {L"UserPaper_Unit", L"UserPaper_Inch", 1241},
        {L"Zoom", L"ZoomManual", 1228},
    };
    // An empty or NULL option matches the feature's first row, so Orientation alone gives 1020,
    // the portrait control, while naming Landscape gives 1023. Upper and lower case do not matter.
    for (const Case& c : cases) {
        int n = FindUIItemByKeyword(g_UIItemTable, c.feature, c.option, g_CapsBlock);
        ASSERT_GE(n, 0) << (const char*)nullptr;
        EXPECT_EQ(g_UIItemTable[n].dwCtlId, c.ctl);
    }
    EXPECT_EQ(FindUIItemByKeyword(g_UIItemTable, L"NoSuchFeature", NULL, g_CapsBlock), -1);
    // A known feature with an unknown option is a miss; the search does not fall back to the
    // feature's first row.
    EXPECT_EQ(FindUIItemByKeyword(g_UIItemTable, L"Orientation", L"Sideways", g_CapsBlock), -1);
    EXPECT_EQ(FindUIItemByKeyword(NULL, L"PaperSize", NULL, g_CapsBlock), -1);
    // A table that holds nothing but its end item must behave like no table.
    UIITEM empty[1] = {};
    EXPECT_EQ(FindUIItemByKeyword(empty, L"PaperSize", NULL, g_CapsBlock), -1);

    // The wstring on one side makes this a comparison of texts; two plain pointers would be
    // compared by address.
    EXPECT_EQ(g_UIItemTable[FindUIItemByCtl(g_UIItemTable, 1779)].szFeature, std::wstring(L"Nup"));
    EXPECT_EQ(FindUIItemByCtl(g_UIItemTable, 424242), -1) << "none is -1: item 0 is a real item";
    EXPECT_EQ(std::string(g_FeatureDefs[FindFeatureDefByCtl(1547)].szFeature), "CustomPaperList");
    EXPECT_EQ(FindFeatureDefByCtl(424242), -1);
}

// Every stop or information icon that a page or dialog shows beside a
// feature's control, by feature (and option) keyword; all other rows carry
// none. The BindingEdge row is found by its control: its keyword follows the
// model and the orientation.
TEST_F(ModelTable, EveryFeatureCarriesTheStopIconOfItsPage) {
    struct Icon { const char* feature; const char* option; DWORD icon; };
    static const Icon kIcons[] = {
        {"Zoom", "ZoomAuto", 1115}, {"Zoom", "ZoomManual", 1115}, {"ZoomValue", "", 1115}, {"InTray", "", 1110},
        {"MediaType", "", 1108}, {"PaperSettingAuto", "", 1108}, {"PaperSourceTraySetting", "", 1108},
        {"Copies", "", 2260}, {"Collate", "", 1111}, {"JobOffset", "", 2242}, {"JobRetention", "", 1140},
        {"AuthenticationSetting", "", 2504}, {"PaperOption1", "", 1195}, {"PaperOption2", "", 1196},
        {"SecPassword", "", 1615}, {"Nup", "", 1125}, {"Nup_op", "", 1125}, {"SetNupStyle", "", 1125},
        {"Combination", "", 2210}, {"Combination_op", "", 1112}, {"SaveBlankPaper", "", 2279}, {"Chapter", "", 2211},
        {"DoubleSides", "", 1113}, {"AdhesiveBind", "", 2209}, {"BindingEdge", "", 2223}, {"BindingShift", "", 2224},
        {"SetBindingShift", "", 2224}, {"ImageShift", "", 2212}, {"SetImageShift", "", 2212},
        {"BorderLine", "", 1407}, {"BorderLine_op", "", 1407}, {"BookletBinding", "", 1608},
        {"PrintPosition", "PrnPos_TopEdge", 1891}, {"PrintPosition", "PrnPos_Center", 1891},
        {"PrintPosition", "PrnPos_BackEdge", 1891}, {"BindShift_Back", "", 1399}, {"ImgShiftPrn_BackH", "", 1425},
        {"ImgShiftPrn_BackV", "", 1425}, {"FrontCover", "", 1217}, {"FrontCover_op", "", 1217},
        {"FCoverTray", "", 1151}, {"BackCover", "", 1152}, {"BackCover_op", "", 1152}, {"BCoverTray", "", 1153},
        {"SeparatePage", "", 1158}, {"SeparatePage_op", "", 1158}, {"SeparatePageTray", "", 1160},
        {"OHP_Interleave", "", 1154}, {"OHP_Interleave_op", "", 1154}, {"OHPIntTray", "", 1155}, {"Staple", "", 2197},
        {"Staple_op", "", 2197}, {"HolePunch", "", 2198}, {"HolePunch_op", "", 2198}, {"CenterStaple", "", 2200},
        {"CenterErase", "", 2201}, {"Folding", "", 2199}, {"Folding_op", "", 2199}, {"Trim", "", 2202},
        {"DivideOutput", "", 2203}, {"DivideFinish", "", 2203}, {"OutputTray", "", 2204}, {"OutputOrder", "", 2205},
        {"PileMode", "", 2207}, {"Tandem", "", 2208}, {"PerfectBinding", "", 2303}, {"SetPerfectBinding", "", 2303},
        {"PaperArrangement", "", 2206}, {"PBSpinWidth", "", 2316}, {"Paper_Add", "", 1548},
        {"ColorSetting", "", 1117}, {"Color_Detail", "", 1119}, {"Resolution", "", 1297}, {"TonerSave", "", 1167},
        {"ColorSeparation", "", 1168}, {"GlossyMode", "", 2213}, {"EdgeType", "", 2346}, {"EdgeType_op", "", 2346},
        {"SelectColor", "", 2280}, {"TwoColors", "", 2220}, {"Point4Character", "", 2257}, {"DiminBarcode", "", 2259},
        {"ICM_Method", "ICM_Host", 1464}, {"ICM_Method", "ICM_Printer", 1464},
        {"ICM_Method", "ICM_PrinterCalib", 1464}, {"RGBProf", "", 1636}, {"Img_RGBProf", "", 1503},
        {"Img_RGBColorMatch", "", 1402}, {"Img_RGBGray", "", 1403}, {"Img_Halftone", "", 1505},
        {"Text_RGBProf", "", 1508}, {"Text_RGBColorMatch", "", 1400}, {"Text_RGBGray", "", 1401},
        {"Text_Halftone", "", 1510}, {"Graph_RGBProf", "", 1512}, {"Graph_RGBColorMatch", "", 1515},
        {"Graph_RGBGray", "", 1518}, {"Graph_Halftone", "", 1521}, {"ColAdj_ColorMatchType", "", 2281},
        {"ColAdj_Brightness", "", 2231}, {"ColAdj_Contrast", "", 2232}, {"ColAdj_Saturation", "", 2233},
        {"ColAdj_Cyan", "", 2226}, {"ColAdj_Magenta", "", 2226}, {"ColAdj_Yellow", "", 2226},
        {"ColAdj_Black", "", 2226}, {"ColAdj_PureBlack", "", 2282}, {"ColAdj_Smoothing", "", 2221},
        {"ColAdj_DestinationProf", "", 2271}, {"ColAdj_RGBProf", "", 2518}, {"ColAdj_SimulationProf", "", 2519},
        {"ColAdj_MatchPaperColor", "", 2520}, {"ColAdj_Simu_CMYKGray", "", 2521}, {"HFE_PrintHeader", "", 2283},
        {"HFE_PrintFooter", "", 2284}, {"HFE_TextColor", "", 2285}, {"OverlayForPPT", "", 2262},
        {"Watermark", "", 2216}, {"Watermark_op", "", 2215}, {"Overlay", "", 1219}, {"Overlay_op", "", 1219},
        {"CopyProtect", "", 2191}, {"DateTime", "", 2192}, {"PageNumber", "", 2193}, {"HeaderFooter", "", 2194},
        {"DPE_DateTime", "", 2195}, {"DPE_PageNumber", "", 2196}, {"WM_Add", "", 2217}, {"WM_Delete", "", 2218},
        {"WM_Sharing", "", 2219}, {"OvlForm_Location", "", 1643}, {"CPE_DistributionNumber", "", 2230},
        {"OptionSetting", "", 2502}, {"RefreshOption", "", 1120}, {"Vistaline", "", 2222}, {"EMFSpool", "", 2503},
        {"EmailAddress", "", 1881}, {"EditEasy_Sharing", "", 1927}, {"EditEasy_Import", "", 1929},
        {"SaveEasy_Sharing", "", 1995},
    };
    // The expected icon of a definition row: both feature and option must match exactly, and a row
    // that is not listed must carry 0. Control 1046 is compared under the fixed name BindingEdge,
    // because its real keyword changes at run time.
    auto expected = [&](const FEATUREDEF& d) -> DWORD {
        const char* feature = d.dwCtlId == 1046 ? "BindingEdge" : d.szFeature;
        for (const Icon& k : kIcons)
            if (!lstrcmpA(k.feature, feature) && !lstrcmpA(k.option, d.szOption)) return k.icon;
        return 0;
    };
    // The opposite direction: each listed icon must belong to some definition row and to a row of
    // the stop-icon table. Otherwise a misspelt or outdated entry in the list would never be
    // noticed.
    for (const Icon& k : kIcons) {
        bool found = false;
        for (int i = 0; g_FeatureDefs[i].szFeature[0]; i++) {
            const FEATUREDEF& d = g_FeatureDefs[i];
            const char* feature = d.dwCtlId == 1046 ? "BindingEdge" : d.szFeature;
            found = found || (!lstrcmpA(k.feature, feature) && !lstrcmpA(k.option, d.szOption));
        }
        EXPECT_TRUE(found) << k.feature << "/" << k.option << " has a row";
        bool inTable = false;
        for (int i = 0; i < STOPICON_ROWS; i++) inTable = inTable || g_StopIconTable[i].dwIconId == k.icon;
        EXPECT_TRUE(inTable) << k.icon << " is a row of the stop-icon table";
    }
    int nRows = 0;
    for (int i = 0; g_FeatureDefs[i].szFeature[0]; i++, nRows++)
        EXPECT_EQ(g_FeatureDefs[i].dwStopIconId, expected(g_FeatureDefs[i]))
            << g_FeatureDefs[i].szFeature << "/" << g_FeatureDefs[i].szOption;
    // FEATUREDEF_ROWS does not count the empty row that ends the definitions.
    EXPECT_EQ(nRows, FEATUREDEF_ROWS);

    // The items take them, but for the features the model switches off.
    int k = 0;
    // Walks definitions and items side by side, with i in the definitions and k in the items. The
    // two run in step except at OptionSetting.
    for (int i = 0; g_FeatureDefs[i].szFeature[0]; i++) {
        // This one row became a run of device-option items. The loop moves k past all of them, and
        // the next definition then meets the next ordinary item.
        if (!lstrcmpA(g_FeatureDefs[i].szFeature, "OptionSetting")) {
            while (g_UIItemTable[k].bDevOptionItem) EXPECT_EQ(g_UIItemTable[k++].dwStopIconId, 2502u);
            continue;
        }
        // Once the two walks are out of step every later comparison is meaningless, so a wrong
        // control id ends the test.
        ASSERT_EQ(g_UIItemTable[k].dwCtlId, g_FeatureDefs[i].dwCtlId) << i;
        // Compared with the function's result rather than the row's own icon, because a feature
        // that the model switches off loses its icon in the item.
        EXPECT_EQ(g_UIItemTable[k++].dwStopIconId, FeatureStopIconId(&g_FeatureDefs[i])) << i;
    }
    int n = FindUIItemByKeyword(g_UIItemTable, L"Staple_op", NULL, g_CapsBlock);
    ASSERT_GE(n, 0);
    EXPECT_EQ(g_UIItemTable[n].dwStopIconId, 2197u);
}

TEST(UIItemTable, SwitchedOffFeaturesLoseTheirStopIcon) {
    CAPSBLOCK* saved = g_CapsBlock;
    CAPSBLOCK caps = {};
    // The global points at the local block, so every change to caps below is seen by the next
    // call.
    g_CapsBlock = &caps;
    FEATUREDEF def = {};
    def.dwStopIconId = 2500;
    struct Case { const char* feature; DWORD CAPSBLOCK::*sw; } cases[] = {
        {"PaperOption1", &CAPSBLOCK::PaperOption1}, {"PaperOption2", &CAPSBLOCK::PaperOption2},
        {"OHP_Interleave", &CAPSBLOCK::OHP_Interleave}, {"OHP_Interleave_op", &CAPSBLOCK::OHP_Interleave},
        {"OHPIntTray", &CAPSBLOCK::OHP_Interleave}, {"TonerSave", &CAPSBLOCK::TonerSave},
        {"ColorSeparation", &CAPSBLOCK::ColorSeparation},
    };
    // Each case names the model switch by a member pointer, so one loop can test them all. The
    // three OHP features hang on the same switch.
    for (const Case& c : cases) {
        lstrcpyA(def.szFeature, c.feature);
        // Clears the switch set by the case before, so that only the one under test can bring the
        // icon back.
        caps = {};
        EXPECT_EQ(FeatureStopIconId(&def), 0u) << c.feature << " off";
        caps.*c.sw = 1;
        EXPECT_EQ(FeatureStopIconId(&def), 2500u) << c.feature << " on";
    }
    lstrcpyA(def.szFeature, "Staple");
    // With every switch at 0, Staple still keeps its icon: only the named features depend on a
    // switch.
    caps = {};
    EXPECT_EQ(FeatureStopIconId(&def), 2500u) << "not switched";
    g_CapsBlock = NULL;
    lstrcpyA(def.szFeature, "TonerSave");
    EXPECT_EQ(FeatureStopIconId(&def), 0u) << "no model: switched off";
    // The block is a local of this test, so the global must stop pointing at it before the test
    // returns.
    g_CapsBlock = saved;
}

// A small table of its own, with the BindingEdge item, made into the
// process table for the call.
TEST(UIItemTable, BindingEdgeFollowsModelAndOrientation) {
    UIITEM* saved = g_UIItemTable;
    DWORD savedIdx = g_ModelIndexGlobals[UIIDX_BINDINGEDGE];
    UIITEM items[3] = {};
    lstrcpyW(items[0].szFeature, L"Staple");
    items[0].dwCtlId = 1026;
    lstrcpyW(items[1].szFeature, L"BindingEdge");
    items[1].dwCtlId = 1046;
    g_UIItemTable = items;
    // Deliberately the wrong index, that of Staple. The check after the loop expects 1, which
    // shows that the adjustment finds the item by itself and stores its place.
    g_ModelIndexGlobals[UIIDX_BINDINGEDGE] = 0;

    CAPSBLOCK caps = {};
    OEMDEV dev = {};
    // Without a devmode the orientation cannot be known: the call returns 0 and the keyword stays
    // as it was.
    EXPECT_EQ(AdjustBindingEdgeItem(&caps, NULL), 0) << "no devmode";
    EXPECT_STREQ(items[1].szFeature, L"BindingEdge");

    // N-up code 6 leaves the sheet's orientation unknown.
    struct Case { DWORD sw; BYTE orient; BYTE nup; int landscape; const wchar_t* key; OPTTBLREC* table; } cases[] = {
        {0, 1, 0, 0, L"BindingEdge_MFP", g_OptBindingEdge_MFP},
        {0, 2, 0, 1, L"BindingEdge_MFP", g_OptBindingEdge_MFP},
        {1, 1, 0, 0, L"BindingEdge_PRN_Portrait", g_OptBindingEdge_PRN_Portrait},
        {1, 2, 0, 1, L"BindingEdge_PRN_Landscape", g_OptBindingEdge_PRN_Landscape},
        {1, 2, 6, -1, L"BindingEdge_MFP", g_OptBindingEdge_MFP},
    };
    // With the switch at 0 the MFP keyword is used for either orientation. With it at 1 the
    // orientation picks the portrait or landscape keyword, and an unknown orientation falls back
    // to MFP: the last case has landscape set, but N-up code 6 makes the result -1. Keyword and
    // option list must change together.
    for (const Case& c : cases) {
        caps.BindingEdge = c.sw;
        dev.nOrientation = c.orient;
        dev.bNup = c.nup != 0;
        dev.nNup = c.nup;
        // Checks the assumption behind the case first, so a change in the orientation logic is not
        // mistaken for a fault in the binding edge.
        ASSERT_EQ(IsPrintLandscape(&dev), c.landscape);
        EXPECT_EQ(AdjustBindingEdgeItem(&caps, &dev), 1);
        EXPECT_STREQ(items[1].szFeature, c.key);
        EXPECT_EQ(items[1].pOptionList, (void*)c.table);
        EXPECT_STREQ(items[0].szFeature, L"Staple") << "other items untouched";
        // The definition row is found by its control id, the one thing that stays the same while
        // its keyword changes.
        int nDef = FindFeatureDefByCtl(1046);
        WCHAR szDef[32];
        MultiByteToWideChar(CP_ACP, 0, g_FeatureDefs[nDef].szFeature, -1, szDef, 32);
        EXPECT_STREQ(szDef, c.key) << "and the definition row";
    }
    EXPECT_EQ(g_ModelIndexGlobals[UIIDX_BINDINGEDGE], 1u);

    // With the switch on, the printer keywords all reach the item.
    caps.BindingEdge = 1;
    // The loop above left the item named BindingEdge_MFP, so none of these keywords equals its
    // present name. They reach item 1 only because of the switch, and with the switch off the same
    // kind of search gives -1.
    for (const wchar_t* k : {L"BindingEdge_PRN_Portrait", L"BindingEdge_PRN_Landscape", L"BindingEdge_PS"})
        EXPECT_EQ(FindUIItemByKeyword(items, k, NULL, &caps), 1) << (int)wcslen(k);
    caps.BindingEdge = 0;
    EXPECT_EQ(FindUIItemByKeyword(items, L"BindingEdge_PS", NULL, &caps), -1);

    // Only a complete known keyword is taken: the bare stem and a name with an extra letter are
    // refused with 0, while a difference in case is accepted.
    EXPECT_EQ(SetBindingEdgeKeyword(items, "BindingEdge"), 0);
    EXPECT_EQ(SetBindingEdgeKeyword(items, "BindingEdge_MFPX"), 0);
    EXPECT_EQ(SetBindingEdgeKeyword(items, "bindingedge_mfp"), 1);

    g_UIItemTable = saved;
    g_ModelIndexGlobals[UIIDX_BINDINGEDGE] = savedIdx;
    // The definition row is a global that the cases above renamed, and it is not covered by the
    // two saved values. This call, without an item table, sets its keyword to the MFP one for the
    // tests that follow.
    SetBindingEdgeKeyword(NULL, "BindingEdge_MFP");
}

TEST(UIItemTable, NoDefinitionsNoTable) {
    EXPECT_EQ(BuildUIItemTable(NULL, NULL), nullptr);
    // The third row stays empty and ends the definitions.
    FEATUREDEF defs[3] = {};
    lstrcpyA(defs[0].szFeature, "OptionSetting");
    defs[0].dwCtlId = 1081;
    lstrcpyA(defs[1].szFeature, "Copies");
    UIITEM* p = BuildUIItemTable(defs, NULL);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CountItems(p), 1) << "no DeviceOption list: the OptionSetting row gives no item";
    EXPECT_STREQ(p[0].szFeature, L"Copies");
    // The table comes from the process heap and belongs to the caller, who must free it there.
    HeapFree(GetProcessHeap(), 0, p);
}

TEST(UIItemTable, UserPaperSizeKeywords) {
    // The whole keyword has to match, in any case: UserPaper_Width2 below is refused although it
    // starts with a valid one.
    for (const wchar_t* k : {L"UserPaper_Width", L"userpaper_length", L"OutUserPaper_Width", L"OutUserPaper_Length"})
        EXPECT_EQ(IsUserPaperSizeKeyword(k), 1);
    for (const wchar_t* k : {L"UserPaper_Unit", L"UserPaper_Width2", L"", L"Paper_Width"})
        EXPECT_EQ(IsUserPaperSizeKeyword(k), 0);
    // NULL is an ordinary "no", so callers need not check the keyword first.
    EXPECT_EQ(IsUserPaperSizeKeyword(NULL), 0);
}

}  // namespace
