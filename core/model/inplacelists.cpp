// Lists rebuilt in place from the description file: the file decides which
// rows exist and their texts, the library each row's value. Missing
// sections keep the built-in rows.
#include "core/model/capsblock.h"
#include "core/model/inplacelists.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Holds the built-in option lists and watermarks and replaces them in place with what the
// description file lists. An INPLACELIST row tells LoadInPlaceList which section fills which table
// and where the values come from; destinations, the watermark font and watermarks have loaders of
// their own. The tables are writable globals with a fixed number of rows, ended by a row with an
// empty keyword, and the loaders leave the last row empty for that. ResetDescLists copies the
// built-in rows back, which is needed before another description is loaded, since a missing
// section mostly leaves a table untouched.
#define OPTROW(kw, val, text) {{sizeof(OPTTBLREC), kw, (DWORD)(val), 0, OPTROW_ICON_WARNING, 0}, text}
#define ENDROW {{0, "", 0, 0, 0, 0}, L""}

// Each list is written once as a row list; the live table and the copy that
// puts it back are both made from it.
#define COLORSETTING_INIT \
    OPTROW("Color_Auto", 0, L"Auto"), \
    OPTROW("Color_Doc", 1, L"Document"), \
    OPTROW("Color_Photo", 2, L"Photo"), \
    OPTROW("Color_Presen", 3, L"Presentation"), \
    OPTROW("Color_DTP", 4, L"DTP"), \
    OPTROW("Color_Web", 5, L"Web"), \
    OPTROW("Color_CAD", 6, L"CAD"), \
    OPTROW("Color_ICM", 7, L"ICM"), \
    OPTROW("Color_Custom", 8, L"Custom"), \
    ENDROW
// A row's value is its position, which is also the devmode's profile code:
// 0 device RGB, 1 sRGB.
#define RGBPROF_INIT \
    OPTROW("RGBProf_DeviceRGB", 0, L"Device RGB"), \
    OPTROW("RGBProf_sRGB", 1, L"sRGB"), \
    ENDROW
// P must be a string literal, because the keyword is made by joining adjacent literals: "Text_"
// and "sRGB" become "Text_sRGB". The short form has the first two rows of the long one below.
#define OBJRGBPROF_SHORT_INIT(P) \
    OPTROW(P "DeviceRGB", 0, L"Device RGB"), \
    OPTROW(P "sRGB", 1, L"sRGB"), \
    ENDROW
// Here the value is not the position: after 0 and 1 it goes on at 128. The numbers must agree with
// g_RGBProfValues, which supplies them once the section is read from the file.
#define OBJRGBPROF_INIT(P) \
    OPTROW(P "DeviceRGB", 0, L"Device RGB"), \
    OPTROW(P "sRGB", 1, L"sRGB"), \
    OPTROW(P "AdobeRGB1998", 128, L"Adobe RGB (1998)"), \
    OPTROW(P "AppleRGB", 129, L"Apple RGB"), \
    OPTROW(P "CIERGB", 130, L"CIE RGB"), \
    OPTROW(P "ColorMatchRGB", 131, L"ColorMatch RGB"), \
    OPTROW(P "NTSC1953", 132, L"NTSC (1953)"), \
    OPTROW(P "PAL", 133, L"PAL/SECAM"), \
    OPTROW(P "SMPTE_C", 134, L"SMPTE-C"), \
    OPTROW(P "sRGB_MS", 135, L"sRGB (system)"), \
    OPTROW(P "WideGamutRGB", 136, L"Wide Gamut RGB"), \
    OPTROW(P "SMPTE_240M", 137, L"SMPTE-240M"), \
    OPTROW(P "EFIRGB", 138, L"EFI RGB"), \
    OPTROW(P "sRGB_Standard", 139, L"sRGB (standard)"), \
    OPTROW(P "ProPhotoRGB", 140, L"ProPhoto RGB"), \
    OPTROW(P "BlueAdjust", 141, L"Blue Adjustment"), \
    ENDROW
#define COLORMATCH_INIT(P) \
    OPTROW(P "Vivid", 0, L"Vivid"), \
    OPTROW(P "Photographic", 1, L"Photographic"), \
    OPTROW(P "Proof", 2, L"Proof"), \
    OPTROW(P "Match", 3, L"Match"), \
    ENDROW
#define RGBGRAY_INIT(P) \
    OPTROW(P "4Color", 0, L"Four Colours"), \
    OPTROW(P "BandG", 1, L"Black and Grey"), \
    OPTROW(P "BlackOnly", 2, L"Black Only"), \
    ENDROW
#define HALFTONE_INIT(P) \
    OPTROW(P "UltraDetail", 0, L"Ultra Detail"), \
    OPTROW(P "Detail", 1, L"Detail"), \
    OPTROW(P "Smooth", 2, L"Smooth"), \
    ENDROW
// Written out on its own because graphics have two rows more than text and image. Their keywords
// correspond to the rows of g_HalftoneValues that are marked graphics-only.
#define GRAPH_HALFTONE_INIT \
    OPTROW("Graph_UltraDetail", 0, L"Ultra Detail"), \
    OPTROW("Graph_Detail", 1, L"Detail"), \
    OPTROW("Graph_Smooth", 2, L"Smooth"), \
    OPTROW("Graph_HalftoneText", 3, L"Same as Text"), \
    OPTROW("Graph_HalftoneImage", 4, L"Same as Image"), \
    ENDROW
// Values have to equal the row positions, as in the two lists that follow, because the rebuild of
// these sections numbers the records in file order and uses no value table.
#define SIMULATIONPROF_INIT \
    OPTROW("SimuProf_None", 0, L"None"), \
    OPTROW("SimuProf_Standard", 1, L"Standard"), \
    OPTROW("SimuProf_Coated", 2, L"Coated"), \
    OPTROW("SimuProf_Uncoated", 3, L"Uncoated"), \
    OPTROW("SimuProf_Newsprint", 4, L"Newsprint"), \
    OPTROW("SimuProf_Custom", 5, L"Custom"), \
    ENDROW
#define DESTINATIONPROF_INIT \
    OPTROW("DestProf_Auto", 0, L"Auto"), \
    ENDROW
#define SIMU_CMYKGRAY_INIT \
    OPTROW("SimuGray_4Color", 0, L"Four Colours"), \
    OPTROW("SimuGray_BandG", 1, L"Black and Grey"), \
    OPTROW("SimuGray_BlackOnly", 2, L"Black Only"), \
    ENDROW
// One choice and the end row. LoadDestinationList takes a row's value from here, so a keyword that
// is not listed here cannot be brought in by the file.
#define DESTINATION_INIT(P) \
    OPTROW(P "DestAuto", 0, L"Auto"), \
    ENDROW

// The row counts come from the header and include the end row. A row added to an _INIT list needs
// its _ROWS constant raised as well; the asserts in ResetDescLists compare the two.
OPTTBLREC g_ColorSettingTable[COLORSETTING_ROWS] = {COLORSETTING_INIT};
OPTTBLREC g_RGBProfTable[RGBPROF_ROWS] = {RGBPROF_INIT};
OPTTBLREC g_TextRGBProfTable[OBJRGBPROF_SHORT_ROWS] = {OBJRGBPROF_SHORT_INIT("Text_")};
// The long table of the pair. Both are filled from the one section "Text_RGBProf", this one with
// up to 16 records and g_TextRGBProfTable with the first two of them; image and graphics work the
// same way.
OPTTBLREC g_TextRGBProfAllTable[OBJRGBPROF_ROWS] = {OBJRGBPROF_INIT("Text_")};
OPTTBLREC g_ImgRGBProfTable[OBJRGBPROF_SHORT_ROWS] = {OBJRGBPROF_SHORT_INIT("Img_")};
OPTTBLREC g_ImgRGBProfAllTable[OBJRGBPROF_ROWS] = {OBJRGBPROF_INIT("Img_")};
OPTTBLREC g_GraphRGBProfTable[OBJRGBPROF_SHORT_ROWS] = {OBJRGBPROF_SHORT_INIT("Graph_")};
OPTTBLREC g_GraphRGBProfAllTable[OBJRGBPROF_ROWS] = {OBJRGBPROF_INIT("Graph_")};
OPTTBLREC g_TextRGBColorMatchTable[COLORMATCH_ROWS] = {COLORMATCH_INIT("Text_")};
OPTTBLREC g_ImgRGBColorMatchTable[COLORMATCH_ROWS] = {COLORMATCH_INIT("Img_")};
OPTTBLREC g_GraphRGBColorMatchTable[COLORMATCH_ROWS] = {COLORMATCH_INIT("Graph_")};
OPTTBLREC g_TextRGBGrayTable[RGBGRAY_ROWS] = {RGBGRAY_INIT("Text_")};
OPTTBLREC g_ImgRGBGrayTable[RGBGRAY_ROWS] = {RGBGRAY_INIT("Img_")};
OPTTBLREC g_GraphRGBGrayTable[RGBGRAY_ROWS] = {RGBGRAY_INIT("Graph_")};
OPTTBLREC g_TextHalftoneTable[HALFTONE_ROWS] = {HALFTONE_INIT("Text_")};
OPTTBLREC g_ImgHalftoneTable[HALFTONE_ROWS] = {HALFTONE_INIT("Img_")};
OPTTBLREC g_GraphHalftoneTable[GRAPH_HALFTONE_ROWS] = {GRAPH_HALFTONE_INIT};
OPTTBLREC g_SimulationProfTable[SIMULATIONPROF_ROWS] = {SIMULATIONPROF_INIT};
OPTTBLREC g_DestinationProfTable[DESTINATIONPROF_ROWS] = {DESTINATIONPROF_INIT};
OPTTBLREC g_SimuCMYKGrayTable[SIMU_CMYKGRAY_ROWS] = {SIMU_CMYKGRAY_INIT};
OPTTBLREC g_TextDestinationTable[DESTINATION_ROWS] = {DESTINATION_INIT("Text_")};
OPTTBLREC g_ImgDestinationTable[DESTINATION_ROWS] = {DESTINATION_INIT("Img_")};
OPTTBLREC g_GraphDestinationTable[DESTINATION_ROWS] = {DESTINATION_INIT("Graph_")};

// The arguments leave out what the built-in watermarks have in common: the face, the colour, the
// second coordinate pair and the three trailing flags.
#define WMARK(key, title, text, style, size, angle, x, y, frame) \
    {key, title, text, L"Arial", style, size, 0x0000FF, angle, {x, y}, {0, 0}, frame, 0, 0, 0}
#define WMARK_END {"", L"", L"", L"", WM_Style_R, 72, 0x0000FF, 0, {0, 0}, {0, 0}, WM_NoBox, 0, 0, 0}
#define DEFAULT_WMARKS_INIT \
    WMARK("WM_001", L"CONFIDENTIAL", L"Confidential", 1, 200, 0, 0, 0, 2), \
    WMARK("WM_002", L"TOP SECRET", L"Top Secret", 3, 48, 0, 28, -36, 3), \
    WMARK("WM_003", L"COPY", L"Copy", 3, 48, 0, 28, -36, 3), \
    WMARK("WM_004", L"DO NOT COPY", L"Do Not Copy", 3, 48, -45, 50, -50, 3), \
    WMARK("WM_005", L"DRAFT", L"Draft", 1, 114, 45, 0, 0, 1), \
    WMARK("WM_006", L"FINAL", L"Final", 1, 88, 45, 0, 0, 1), \
    WMARK_END
// The starting point for a new watermark. Its key and texts are empty; LoadWMFontList may change
// the face and LoadWatermarkList the colour.
#define NEW_WMARK_INIT {"", L"", L"", L"Arial", WM_Style_R, 72, 0x0000FF, 0, {0, 0}, {0, 0}, WM_NoBox, 0, 0, 0}

// The rows after WMARK_END are zero-filled by the language, so the array can take more watermarks
// from the file than are built in.
WMINFO g_DefaultWMarks[DEFAULT_WMARKS_MAX] = {DEFAULT_WMARKS_INIT};
WMINFO g_NewWMarkTemplate = NEW_WMARK_INIT;

// The colour of every watermark on a model that prints no colour.
constexpr DWORD WM_GREY = 0x808080;

// Built-in values by keyword. In the three-column tables a name is the
// object kind's prefix followed by the word; a row marked graphics-only
// exists in the Graph_ column alone.
struct VALUENAME {
    // -1 ends a table, so it cannot serve as a value.
    LONG nValue;
    const char* pszWord;
    // Left out in most rows, which makes it FALSE.
    BOOL bGraphOnly;
};

// These words are full keywords and are used with an empty prefix. "Color_Disable" has no built-in
// row, so the value 9 can appear in the list only through the file.
static constexpr VALUENAME g_ColorSettingValues[] = {
    {0, "Color_Auto"}, {1, "Color_Doc"}, {2, "Color_Photo"}, {3, "Color_Presen"},
    {4, "Color_DTP"}, {5, "Color_Web"}, {6, "Color_CAD"}, {7, "Color_ICM"},
    {8, "Color_Custom"}, {9, "Color_Disable"}, {-1, NULL},
};
// One table serves the "Text_", "Img_" and "Graph_" sections. The plain "RGBProf" section does not
// use it and takes positions instead.
static constexpr VALUENAME g_RGBProfValues[] = {
    {0, "DeviceRGB"}, {1, "sRGB"}, {128, "AdobeRGB1998"}, {129, "AppleRGB"}, {130, "CIERGB"},
    {131, "ColorMatchRGB"}, {132, "NTSC1953"}, {133, "PAL"}, {134, "SMPTE_C"}, {135, "sRGB_MS"},
    {136, "WideGamutRGB"}, {137, "SMPTE_240M"}, {138, "EFIRGB"}, {139, "sRGB_Standard"},
    {140, "ProPhotoRGB"}, {141, "BlueAdjust"}, {-1, NULL},
};
static constexpr VALUENAME g_ColorMatchValues[] = {
    {0, "Vivid"}, {1, "Photographic"}, {2, "Proof"}, {3, "Match"}, {-1, NULL},
};
static constexpr VALUENAME g_RGBGrayValues[] = {
    {0, "4Color"}, {1, "BandG"}, {2, "BlackOnly"}, {-1, NULL},
};
// With the prefix "Img_", the keyword "Img_HalftoneText" is not recognised and gets 0, while
// "Graph_HalftoneText" gets 3.
static constexpr VALUENAME g_HalftoneValues[] = {
    {0, "UltraDetail"}, {1, "Detail"}, {2, "Smooth"},
    {3, "HalftoneText", TRUE}, {4, "HalftoneImage", TRUE}, {-1, NULL},
};

// The value of a keyword in a value table, 0 when no name matches.
static DWORD LookupValue(const VALUENAME* pTable, const char* pszPrefix, const char* pszKeyword)
{
    // The prefix doubles as the object kind, so the graphics-only rows need no further parameter.
    BOOL bGraph = QNV_KeyEqual(pszPrefix, "Graph_");
    for (const VALUENAME* p = pTable; p->nValue != -1; p++) {
        if (p->bGraphOnly && !bGraph)
            continue;
        // The longest name made from the tables here has 19 characters, such as
        // "Graph_HalftoneImage". wsprintfA is given no buffer size, so longer prefixes or words
        // must still fit into 64.
        char szName[64];
        wsprintfA(szName, "%s%s", pszPrefix, p->pszWord);
        if (QNV_KeyEqual(szName, pszKeyword))
            return (DWORD)p->nValue;
    }
    // The first name of each value table also has the value 0, so the result alone does not tell
    // an unknown keyword from that first choice.
    return 0;
}

// One rebuilt section: its tables (the second, when there is one, takes the
// first records of the same section) and how a row's value is found.
struct INPLACELIST {
    // Also the name under which CapsOpenSection looks for the list in the description file.
    const char* pszSection;
    OPTTBLREC* pTable;
    // Counts the end row, so the section can fill nRows - 1 rows. It must be at least 1, because
    // the loader subtracts 1 from it as an unsigned number.
    int nRows;
    // Must not have more rows than are worth filling from the first table: the rows are copied
    // across while that table is being filled, at the same index.
    OPTTBLREC* pTable2;
    int nRows2;
    const VALUENAME* pValues;   // NULL: the value is the row's position
    // Put before each word of pValues to make the full keyword; "Graph_" also admits the
    // graphics-only words. It has no effect when pValues is NULL.
    const char* pszPrefix;
    // TRUE for "Graph_RGBProf" alone. When that section is missing, its two tables are emptied
    // instead of keeping the built-in rows, so the graphics profile lists then have no choices.
    BOOL bClearWhenMissing;
};

// Kept apart from g_ProfileLists so that LoadColorSettingList can load it without the profile
// lists.
static const INPLACELIST g_ColorSettingList =
    {"ColorSetting", g_ColorSettingTable, COLORSETTING_ROWS, NULL, 0, g_ColorSettingValues, "", FALSE};

// Four sections have no value table: "RGBProf", "SimulationProf", "DestinationProf" and
// "Simu_CMYKGray". For them the order of the records in the file decides the values: if
// "SimuProf_Coated" comes first it gets 0, although its built-in value is 2.
static const INPLACELIST g_ProfileLists[] = {
    {"RGBProf", g_RGBProfTable, RGBPROF_ROWS, NULL, 0, NULL, "", FALSE},
    {"Text_RGBProf", g_TextRGBProfAllTable, OBJRGBPROF_ROWS, g_TextRGBProfTable, OBJRGBPROF_SHORT_ROWS, g_RGBProfValues, "Text_", FALSE},
    {"Text_RGBColorMatch", g_TextRGBColorMatchTable, COLORMATCH_ROWS, NULL, 0, g_ColorMatchValues, "Text_", FALSE},
    {"Text_RGBGray", g_TextRGBGrayTable, RGBGRAY_ROWS, NULL, 0, g_RGBGrayValues, "Text_", FALSE},
    {"Text_Halftone", g_TextHalftoneTable, HALFTONE_ROWS, NULL, 0, g_HalftoneValues, "Text_", FALSE},
    {"Img_RGBProf", g_ImgRGBProfAllTable, OBJRGBPROF_ROWS, g_ImgRGBProfTable, OBJRGBPROF_SHORT_ROWS, g_RGBProfValues, "Img_", FALSE},
    {"Img_RGBColorMatch", g_ImgRGBColorMatchTable, COLORMATCH_ROWS, NULL, 0, g_ColorMatchValues, "Img_", FALSE},
    {"Img_RGBGray", g_ImgRGBGrayTable, RGBGRAY_ROWS, NULL, 0, g_RGBGrayValues, "Img_", FALSE},
    {"Img_Halftone", g_ImgHalftoneTable, HALFTONE_ROWS, NULL, 0, g_HalftoneValues, "Img_", FALSE},
    {"Graph_RGBProf", g_GraphRGBProfAllTable, OBJRGBPROF_ROWS, g_GraphRGBProfTable, OBJRGBPROF_SHORT_ROWS, g_RGBProfValues, "Graph_", TRUE},
    {"Graph_RGBColorMatch", g_GraphRGBColorMatchTable, COLORMATCH_ROWS, NULL, 0, g_ColorMatchValues, "Graph_", FALSE},
    {"Graph_RGBGray", g_GraphRGBGrayTable, RGBGRAY_ROWS, NULL, 0, g_RGBGrayValues, "Graph_", FALSE},
    {"Graph_Halftone", g_GraphHalftoneTable, GRAPH_HALFTONE_ROWS, NULL, 0, g_HalftoneValues, "Graph_", FALSE},
    {"SimulationProf", g_SimulationProfTable, SIMULATIONPROF_ROWS, NULL, 0, NULL, "", FALSE},
    {"DestinationProf", g_DestinationProfTable, DESTINATIONPROF_ROWS, NULL, 0, NULL, "", FALSE},
    {"Simu_CMYKGray", g_SimuCMYKGrayTable, SIMU_CMYKGRAY_ROWS, NULL, 0, NULL, "", FALSE},
};

// Fills one 144-byte row from a string record.
static void FillInPlaceRow(QNVCTX* ctx, const QNVSTRREC* pRec, OPTTBLREC* pRow)
{
    // The value is not set here. The caller does that afterwards, because a lookup needs the
    // keyword that is read in the next step.
    pRow->hdr.dwSize = sizeof(OPTTBLREC);
    CapsReadKey(ctx, pRec->dwKey, pRow->hdr.szKeyword, sizeof(pRow->hdr.szKeyword));
    pRow->hdr.wIconId = OPTROW_ICON_WARNING;
    CapsReadText(ctx, pRec->dwText, pRow->szText, ARRAYSIZE(pRow->szText));
}

// Rebuilds the tables of one section completely: nothing of the built-in rows remains once the
// section has been opened, not even for keywords the file leaves out.
static void LoadInPlaceList(QNVCTX* ctx, const INPLACELIST* pList)
{
    QNVLISTHDR hdr;
    // The tables are touched only after this test, which is how a missing section can keep its
    // rows.
    if (!CapsOpenSection(ctx, pList->pszSection, &hdr)) {
        if (pList->bClearWhenMissing) {
            ZeroMemory(pList->pTable, pList->nRows * sizeof(OPTTBLREC));
            if (pList->pTable2)
                ZeroMemory(pList->pTable2, pList->nRows2 * sizeof(OPTTBLREC));
        }
        return;
    }
    // Clearing the whole table first is what ends the new list: with 4 records in a table of 10
    // rows, row 4 has an empty keyword and no old rows follow.
    ZeroMemory(pList->pTable, pList->nRows * sizeof(OPTTBLREC));
    if (pList->pTable2)
        ZeroMemory(pList->pTable2, pList->nRows2 * sizeof(OPTTBLREC));
    // The count is read from the file, so it is bounded here by the record size and in the loop by
    // the size of the table.
    DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(QNVSTRREC));
    // Stops one row early to leave the end row empty. g_RGBProfTable has 3 rows, so records 0 and
    // 1 are taken and a third is ignored.
    for (DWORD i = 0; i < dwCount && i < (DWORD)pList->nRows - 1; i++) {
        QNVSTRREC rec;
        // Zeroed because the row is filled even if the record cannot be located. Row i thus
        // belongs to record i, and the position values of later records do not shift.
        ZeroMemory(&rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (dwAt)
            QNV_ReadRec16(ctx, dwAt, &rec);
        OPTTBLREC* pRow = &pList->pTable[i];
        FillInPlaceRow(ctx, &rec, pRow);
        // Needs the keyword just stored in the row. With "Text_AdobeRGB1998" as record 2 the
        // lookup gives 128; in a section without a value table, record 2 would get 2.
        pRow->hdr.dwValue = pList->pValues
            ? LookupValue(pList->pValues, pList->pszPrefix, pRow->hdr.szKeyword) : i;
        // Copied after the value is set, so both tables agree. With nRows2 of 3, records 0 and 1
        // reach the short table, whichever profiles they are.
        if (pList->pTable2 && i < (DWORD)pList->nRows2 - 1)
            pList->pTable2[i] = *pRow;
    }
}

void LoadColorSettingList(QNVCTX* ctx)
{
    LoadInPlaceList(ctx, &g_ColorSettingList);
}

// The lists do not depend on one another, since no two rows name the same table, so a section that
// is missing does not affect the rest.
void LoadColorProfileLists(QNVCTX* ctx)
{
    for (const INPLACELIST& list : g_ProfileLists)
        LoadInPlaceList(ctx, &list);
}

/***********************************************************************
 *  LoadDestinationList
 *
 * Rebuilds the destination list of an object kind (1 text, 2 image,
 * 4 graphics) from the rows it knows; FALSE for another kind or a missing
 * section, which leave the list as it was.
 */
BOOL LoadDestinationList(QNVCTX* ctx, DWORD dwKind)
{
    // An unknown kind gives NULL here. The section name below falls back to the graphics one in
    // that case, but it is not used because the function returns first.
    OPTTBLREC* pTable = dwKind == 1 ? g_TextDestinationTable
                      : dwKind == 2 ? g_ImgDestinationTable
                      : dwKind == 4 ? g_GraphDestinationTable : NULL;
    const char* pszSection = dwKind == 1 ? "Text_Destination"
                           : dwKind == 2 ? "Img_Destination" : "Graph_Destination";
    if (!pTable)
        return FALSE;
    // The table is both the source of the known rows and the target, so it has to be copied before
    // it is cleared. A second load knows just the rows that the first one left; ResetDescLists
    // brings back the others.
    OPTTBLREC copy[DESTINATION_ROWS];
    CopyMemory(copy, pTable, sizeof(copy));
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, pszSection, &hdr))
        return FALSE;
    ZeroMemory(pTable, sizeof(copy));
    DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(QNVSTRREC));
    // DESTINATION_ROWS is 2, the one choice and the end row, so a single record is read.
    for (DWORD i = 0; i < dwCount && i < DESTINATION_ROWS - 1; i++) {
        QNVSTRREC rec;
        char szKey[32];
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (!dwAt || !QNV_ReadRec16(ctx, dwAt, &rec) || !CapsReadKey(ctx, rec.dwKey, szKey, sizeof(szKey)))
            continue;
        for (int r = 0; r < DESTINATION_ROWS; r++) {
            // The end row has an empty keyword and must not match a record whose key is empty.
            if (!copy[r].hdr.szKeyword[0] || !QNV_KeyEqual(copy[r].hdr.szKeyword, szKey))
                continue;
            // Takes over the whole known row, so the value is the built-in one and not the
            // position of the record.
            pTable[i] = copy[r];
            pTable[i].hdr.dwSize = sizeof(OPTTBLREC);
            pTable[i].hdr.wIconId = OPTROW_ICON_WARNING;
            // A record without a text keeps the text of the known row.
            if (rec.dwText)
                CapsReadText(ctx, rec.dwText, pTable[i].szText, ARRAYSIZE(pTable[i].szText));
            break;
        }
    }
    return TRUE;
}

/***********************************************************************
 *  LoadWMFontList
 *
 * The default entry of "WM_Font" becomes the face of a new watermark.
 */
void LoadWMFontList(QNVCTX* ctx)
{
    QNVLISTHDR hdr;
    // Without the section, or without a default entry in it, the template keeps its present face,
    // which is Arial after a reset.
    if (!CapsOpenSection(ctx, "WM_Font", &hdr))
        return;
    char szDefault[QNV_MAXSTR + 1];
    if (!QNV_ReadDefaultKey(ctx, "WM_Font", szDefault, sizeof(szDefault)) || !szDefault[0])
        return;
    DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(QNVSTRREC));
    // The default is looked for among the first 32 records; further down it has no effect.
    for (DWORD i = 0; i < dwCount && i < 32; i++) {
        QNVSTRREC rec;
        char szKey[QNV_MAXSTR + 1];
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (!dwAt || !QNV_ReadRec16(ctx, dwAt, &rec) || !CapsReadKey(ctx, rec.dwKey, szKey, sizeof(szKey)))
            continue;
        if (QNV_KeyEqual(szKey, szDefault)) {
            // Clears the whole field, so that no end of a longer earlier name stays behind the new
            // one. The loop goes on, so if two records have the default key, the later one
            // decides.
            ZeroMemory(g_NewWMarkTemplate.szFontName, sizeof(g_NewWMarkTemplate.szFontName));
            CapsReadText(ctx, rec.dwText, g_NewWMarkTemplate.szFontName, WM_FACE_LEN);
        }
    }
}

#pragma pack(push, 1)
// A "Watermark" record as the description file stores it.
struct WMFILEREC {
    // Like dwTitle, dwText and dwFace, a reference to a string elsewhere in the description file,
    // resolved by CapsReadKey or CapsReadText. The rest of the record holds its values directly.
    DWORD dwKey;
    BYTE  byUnused1[16];
    DWORD dwTitle;
    BYTE  byUnused2[8];
    DWORD dwText;
    BYTE  byUnused3[8];
    DWORD dwFace;
    WORD  wStyle;
    WORD  wUnused1;
    WORD  wSize;
    WORD  wUnused2;
    DWORD crColor;
    // Stored unsigned but read as a signed number: 0xFFD3 (65491) becomes -45 when
    // LoadWatermarkList casts it to SHORT.
    WORD  wAngle;
    WORD  wUnused3;
    LONG  nPosX;
    LONG  nPosY;
    WORD  wFrame;
    WORD  wUnused4;
    BYTE  bBkGrnd;
    BYTE  bFstPg;
    BYTE  bMultiStamp;
    BYTE  byUnused5;
};
#pragma pack(pop)
// The record is read as raw bytes straight into the structure, so size and offsets must match the
// file exactly. The unused fields are there to keep the others in place and cannot be dropped.
static_assert(sizeof(WMFILEREC) == 80, "WMFILEREC");
static_assert(offsetof(WMFILEREC, dwTitle) == 20, "WMFILEREC.dwTitle");
static_assert(offsetof(WMFILEREC, dwText) == 32, "WMFILEREC.dwText");
static_assert(offsetof(WMFILEREC, dwFace) == 44, "WMFILEREC.dwFace");
static_assert(offsetof(WMFILEREC, wStyle) == 48, "WMFILEREC.wStyle");
static_assert(offsetof(WMFILEREC, wSize) == 52, "WMFILEREC.wSize");
static_assert(offsetof(WMFILEREC, crColor) == 56, "WMFILEREC.crColor");
static_assert(offsetof(WMFILEREC, wAngle) == 60, "WMFILEREC.wAngle");
static_assert(offsetof(WMFILEREC, nPosX) == 64, "WMFILEREC.nPosX");
static_assert(offsetof(WMFILEREC, nPosY) == 68, "WMFILEREC.nPosY");
static_assert(offsetof(WMFILEREC, wFrame) == 72, "WMFILEREC.wFrame");
static_assert(offsetof(WMFILEREC, bBkGrnd) == 76, "WMFILEREC.bBkGrnd");
static_assert(offsetof(WMFILEREC, bFstPg) == 77, "WMFILEREC.bFstPg");
static_assert(offsetof(WMFILEREC, bMultiStamp) == 78, "WMFILEREC.bMultiStamp");

/***********************************************************************
 *  LoadWatermarkList
 *
 * Replaces the built-in watermarks with those of the "Watermark" section:
 * of its first 20 records, every one but "WM_None" fills the next record,
 * at most 19 so that the end record stays empty. A model without colour
 * gets grey watermarks, and so does a new watermark.
 */
void LoadWatermarkList(QNVCTX* ctx, const CAPSBLOCK* pCaps)
{
    // Without a block the model counts as one without colour. ColorDevice must have been filled in
    // before this function is called.
    BOOL bMono = !pCaps || !pCaps->ColorDevice;
    QNVLISTHDR hdr;
    if (CapsOpenSection(ctx, "Watermark", &hdr)) {
        // Done only when the section exists; otherwise the built-in watermarks stay as they are,
        // their colours included.
        ZeroMemory(g_DefaultWMarks, sizeof(g_DefaultWMarks));
        DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(WMFILEREC));
        // Counts the filled records separately from i, so that a skipped record leaves no gap: if
        // record 0 is "WM_None", record 1 goes to g_DefaultWMarks[0].
        int nFilled = 0;
        for (DWORD i = 0; i < dwCount && i < DEFAULT_WMARKS_MAX; i++) {
            WMFILEREC rec;
            // A record that cannot be located is processed with all fields zero instead of with
            // leftovers of the stack.
            ZeroMemory(&rec, sizeof(rec));
            DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
            if (dwAt)
                QNV_ReadRecord(ctx, dwAt, sizeof(rec), &rec);
            char szKey[WM_KEY_LEN];
            CapsReadKey(ctx, rec.dwKey, szKey, sizeof(szKey));
            // Twenty records without a "WM_None" among them fill 19 places, and the last one is
            // dropped. That keeps the final record zero, with an empty key to mark the end.
            if (QNV_KeyEqual(szKey, "WM_None") || nFilled >= DEFAULT_WMARKS_MAX - 1)
                continue;
            WMINFO* pWm = &g_DefaultWMarks[nFilled++];
            lstrcpynA(pWm->szKey, szKey, WM_KEY_LEN);
            CapsReadText(ctx, rec.dwTitle, pWm->szWmkTitle, WM_TITLE_LEN);
            CapsReadText(ctx, rec.dwText, pWm->szWmkStr, WM_STR_LEN);
            CapsReadText(ctx, rec.dwFace, pWm->szFontName, WM_FACE_LEN);
            pWm->nStyle = (SHORT)rec.wStyle;
            pWm->wSize = rec.wSize;
            // The colour in the file is ignored on a model without colour; style, angle, position
            // and the other values are taken as they are.
            pWm->crColor = bMono ? WM_GREY : rec.crColor;
            pWm->nAngle = (SHORT)rec.wAngle;
            pWm->ptWmkPos.x = rec.nPosX;
            pWm->ptWmkPos.y = rec.nPosY;
            pWm->wFrame = rec.wFrame;
            pWm->bBkGrnd = rec.bBkGrnd;
            pWm->bFstPg = rec.bFstPg;
            pWm->bMultiStamp = rec.bMultiStamp;
        }
    }
    // Outside the section test, so the template turns grey even if the file lists no watermarks.
    // Nothing in this function sets the colour back; that is left to ResetDescLists.
    if (bMono)
        g_NewWMarkTemplate.crColor = WM_GREY;
}

// Positions of the staple and punch choices for the binding edges
// LeftBinding (15), RightBinding (16) and TopBinding (17).
struct STAPLEPOSROW {
    const char* pszName;
    // Indexed by binding edge: 0 for left, 1 for right, 2 for top. A group of zeros means that the
    // choice has no position for that edge, as "OneStapleLeftTop" has with left binding.
    STAPLEPOSGROUP pos[3];
};

// The names must match the list keywords exactly. "TwoStaplesCenter" is listed with zeros on
// purpose of the copy: a matching list row has its positions overwritten with zeros, whereas a
// name not listed would leave them alone.
static constexpr STAPLEPOSROW g_StaplePosTable[] = {
    {"OneStapleLeftTop", {{0, 0, 0, 0}, {1, 110, 4, 110}, {0, 0, 0, 0}}},
    {"OneStapleRightTop", {{1, 111, 3, 111}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {"TwoStaplesLeft", {{0, 0, 0, 0}, {1, 112, 6, 112}, {1, 112, 7, 113}}},
    {"TwoStaplesRight", {{1, 113, 5, 114}, {0, 0, 0, 0}, {1, 113, 7, 113}}},
    {"TwoStaplesTop", {{1, 114, 5, 114}, {1, 114, 6, 112}, {0, 0, 0, 0}}},
    {"TwoStaplesCenter", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
    {NULL, {}},
};

static constexpr STAPLEPOSROW g_PunchPosTable[] = {
    {"TwoHolesLeft", {{0, 0, 0, 0}, {1, 112, 5, 121}, {1, 112, 6, 124}}},
    {"TwoHolesRight", {{1, 113, 4, 118}, {0, 0, 0, 0}, {1, 113, 6, 124}}},
    {"TwoHolesTop", {{1, 114, 4, 118}, {1, 114, 5, 121}, {0, 0, 0, 0}}},
    {"ThreeHolesLeft", {{0, 0, 0, 0}, {1, 112, 8, 122}, {1, 112, 9, 125}}},
    {"ThreeHolesRight", {{1, 113, 7, 119}, {0, 0, 0, 0}, {1, 113, 9, 125}}},
    {"ThreeHolesTop", {{1, 114, 7, 119}, {1, 114, 8, 122}, {0, 0, 0, 0}}},
    {"FourHolesLeft", {{0, 0, 0, 0}, {1, 112, 11, 123}, {1, 112, 12, 126}}},
    {"FourHolesRight", {{1, 113, 10, 120}, {0, 0, 0, 0}, {1, 113, 12, 126}}},
    {"FourHolesTop", {{1, 114, 10, 120}, {1, 114, 11, 123}, {0, 0, 0, 0}}},
    {NULL, {}},
};

// Copies each position row into the first list row of the same keyword
// (case-sensitive).
static void CopyPositions(const STAPLEPOSROW* pTable, OPTROW288* pList)
{
    // A model may lack a staple or punch list; there is nothing to do then.
    if (!pList)
        return;
    for (const STAPLEPOSROW* p = pTable; p->pszName; p++) {
        // Relies on a row with an empty keyword at the end of the list. A position row whose name
        // is not in the list is passed over, so the table may name more choices than the model
        // offers.
        for (OPTROW288* pRow = pList; pRow->hdr.szKeyword[0]; pRow++) {
            if (lstrcmpA(pRow->hdr.szKeyword, p->pszName) == 0) {
                // The size is that of the list row's field, so Pos must have the same layout as
                // the three groups in STAPLEPOSROW.
                CopyMemory(pRow->Pos, p->pos, sizeof(pRow->Pos));
                break;
            }
        }
    }
}

/***********************************************************************
 *  SetStaplePunchPos
 *
 * Gives the model's staple and punch choices their positions for the three
 * binding edges; a model that binds on four edges keeps none.
 */
BOOL SetStaplePunchPos(CAPSBLOCK* pCaps)
{
    // Both the BindingEdge switch and the two lists must be loaded before this call. TRUE is
    // returned here too, so the result does not tell whether positions were set.
    if (!pCaps || pCaps->BindingEdge)
        return TRUE;
    CopyPositions(g_StaplePosTable, pCaps->StapleList);
    CopyPositions(g_PunchPosTable, pCaps->HolePunchList);
    return TRUE;
}

// Puts the built-in contents back into the same memory, so pointers to the tables stay valid but
// see their rows change. Rows loaded from a description file are lost.
void ResetDescLists(void)
{
    // Constant copies made from the same _INIT lists as the live tables, so the two cannot drift
    // apart in content. Their length is counted from the rows, not taken from the _ROWS constants.
    static constexpr OPTTBLREC kColorSetting[] = {COLORSETTING_INIT};
    static constexpr OPTTBLREC kRGBProf[] = {RGBPROF_INIT};
    static constexpr OPTTBLREC kTextShort[] = {OBJRGBPROF_SHORT_INIT("Text_")};
    static constexpr OPTTBLREC kTextAll[] = {OBJRGBPROF_INIT("Text_")};
    static constexpr OPTTBLREC kImgShort[] = {OBJRGBPROF_SHORT_INIT("Img_")};
    static constexpr OPTTBLREC kImgAll[] = {OBJRGBPROF_INIT("Img_")};
    static constexpr OPTTBLREC kGraphShort[] = {OBJRGBPROF_SHORT_INIT("Graph_")};
    static constexpr OPTTBLREC kGraphAll[] = {OBJRGBPROF_INIT("Graph_")};
    static constexpr OPTTBLREC kTextMatch[] = {COLORMATCH_INIT("Text_")};
    static constexpr OPTTBLREC kImgMatch[] = {COLORMATCH_INIT("Img_")};
    static constexpr OPTTBLREC kGraphMatch[] = {COLORMATCH_INIT("Graph_")};
    static constexpr OPTTBLREC kTextGray[] = {RGBGRAY_INIT("Text_")};
    static constexpr OPTTBLREC kImgGray[] = {RGBGRAY_INIT("Img_")};
    static constexpr OPTTBLREC kGraphGray[] = {RGBGRAY_INIT("Graph_")};
    static constexpr OPTTBLREC kTextHalftone[] = {HALFTONE_INIT("Text_")};
    static constexpr OPTTBLREC kImgHalftone[] = {HALFTONE_INIT("Img_")};
    static constexpr OPTTBLREC kGraphHalftone[] = {GRAPH_HALFTONE_INIT};
    static constexpr OPTTBLREC kSimulation[] = {SIMULATIONPROF_INIT};
    static constexpr OPTTBLREC kDestinationProf[] = {DESTINATIONPROF_INIT};
    static constexpr OPTTBLREC kSimuGray[] = {SIMU_CMYKGRAY_INIT};
    static constexpr OPTTBLREC kTextDest[] = {DESTINATION_INIT("Text_")};
    static constexpr OPTTBLREC kImgDest[] = {DESTINATION_INIT("Img_")};
    static constexpr OPTTBLREC kGraphDest[] = {DESTINATION_INIT("Graph_")};
    // Given the full length, unlike the lists above, so that copying it also clears the records
    // behind the built-in watermarks that a file may have filled.
    static constexpr WMINFO kDefaultWMarks[DEFAULT_WMARKS_MAX] = {DEFAULT_WMARKS_INIT};
    static constexpr WMINFO kNewWMark = NEW_WMARK_INIT;
    // If a _ROWS constant were larger than its list, the copy below would leave the last rows of
    // the live table unrestored; the build stops instead. Of the tables made by a shared macro,
    // the text one is checked for all three kinds, as they use the same constants.
    static_assert(sizeof(kColorSetting) == sizeof(g_ColorSettingTable), "g_ColorSettingTable");
    static_assert(sizeof(kRGBProf) == sizeof(g_RGBProfTable), "g_RGBProfTable");
    static_assert(sizeof(kTextShort) == sizeof(g_TextRGBProfTable), "g_TextRGBProfTable");
    static_assert(sizeof(kTextAll) == sizeof(g_TextRGBProfAllTable), "g_TextRGBProfAllTable");
    static_assert(sizeof(kGraphHalftone) == sizeof(g_GraphHalftoneTable), "g_GraphHalftoneTable");
    static_assert(sizeof(kSimulation) == sizeof(g_SimulationProfTable), "g_SimulationProfTable");
    static_assert(sizeof(kDestinationProf) == sizeof(g_DestinationProfTable), "g_DestinationProfTable");
    static_assert(sizeof(kSimuGray) == sizeof(g_SimuCMYKGrayTable), "g_SimuCMYKGrayTable");
    static_assert(sizeof(kTextMatch) == sizeof(g_TextRGBColorMatchTable), "g_TextRGBColorMatchTable");
    static_assert(sizeof(kTextGray) == sizeof(g_TextRGBGrayTable), "g_TextRGBGrayTable");
    static_assert(sizeof(kTextHalftone) == sizeof(g_TextHalftoneTable), "g_TextHalftoneTable");
    static_assert(sizeof(kTextDest) == sizeof(g_TextDestinationTable), "g_TextDestinationTable");
    // Pairs live storage with its built-in copy. A new table needs an entry here, or its loaded
    // rows would survive a reset.
    struct { void* pLive; const void* pBuiltIn; SIZE_T cb; } lists[] = {
        {g_ColorSettingTable, kColorSetting, sizeof(kColorSetting)},
        {g_RGBProfTable, kRGBProf, sizeof(kRGBProf)},
        {g_TextRGBProfTable, kTextShort, sizeof(kTextShort)},
        {g_TextRGBProfAllTable, kTextAll, sizeof(kTextAll)},
        {g_ImgRGBProfTable, kImgShort, sizeof(kImgShort)},
        {g_ImgRGBProfAllTable, kImgAll, sizeof(kImgAll)},
        {g_GraphRGBProfTable, kGraphShort, sizeof(kGraphShort)},
        {g_GraphRGBProfAllTable, kGraphAll, sizeof(kGraphAll)},
        {g_TextRGBColorMatchTable, kTextMatch, sizeof(kTextMatch)},
        {g_ImgRGBColorMatchTable, kImgMatch, sizeof(kImgMatch)},
        {g_GraphRGBColorMatchTable, kGraphMatch, sizeof(kGraphMatch)},
        {g_TextRGBGrayTable, kTextGray, sizeof(kTextGray)},
        {g_ImgRGBGrayTable, kImgGray, sizeof(kImgGray)},
        {g_GraphRGBGrayTable, kGraphGray, sizeof(kGraphGray)},
        {g_TextHalftoneTable, kTextHalftone, sizeof(kTextHalftone)},
        {g_ImgHalftoneTable, kImgHalftone, sizeof(kImgHalftone)},
        {g_GraphHalftoneTable, kGraphHalftone, sizeof(kGraphHalftone)},
        {g_SimulationProfTable, kSimulation, sizeof(kSimulation)},
        {g_DestinationProfTable, kDestinationProf, sizeof(kDestinationProf)},
        {g_SimuCMYKGrayTable, kSimuGray, sizeof(kSimuGray)},
        {g_TextDestinationTable, kTextDest, sizeof(kTextDest)},
        {g_ImgDestinationTable, kImgDest, sizeof(kImgDest)},
        {g_GraphDestinationTable, kGraphDest, sizeof(kGraphDest)},
        {g_DefaultWMarks, kDefaultWMarks, sizeof(kDefaultWMarks)},
        {&g_NewWMarkTemplate, &kNewWMark, sizeof(kNewWMark)},
    };
    // A plain byte copy is enough because the rows hold their texts in arrays and own no memory.
    // The order of the entries does not matter.
    for (auto& l : lists)
        CopyMemory(l.pLive, l.pBuiltIn, l.cb);
}
