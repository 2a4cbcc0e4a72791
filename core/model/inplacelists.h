// Lists rebuilt record by record from the description file at load: the
// colour and colour-profile lists of the quality page, the colour
// destinations, the built-in watermarks with the new-watermark template, and
// the staple and punch positions of the finishing lists.
#pragma once
#include <windows.h>
#include "core/model/qnv.h"
#include "core/records/devmoderecs.h"

struct CAPSBLOCK;
struct OPTTBLREC;

// Row capacities, each including the empty end row.
constexpr int COLORSETTING_ROWS = 10;
constexpr int RGBPROF_ROWS = 3;
constexpr int OBJRGBPROF_SHORT_ROWS = 3;
constexpr int OBJRGBPROF_ROWS = 17;
constexpr int COLORMATCH_ROWS = 5;
constexpr int RGBGRAY_ROWS = 4;
constexpr int HALFTONE_ROWS = 4;
constexpr int GRAPH_HALFTONE_ROWS = 6;
constexpr int SIMULATIONPROF_ROWS = 7;
constexpr int DESTINATIONPROF_ROWS = 2;
constexpr int SIMU_CMYKGRAY_ROWS = 4;
constexpr int DESTINATION_ROWS = 2;

extern OPTTBLREC g_ColorSettingTable[COLORSETTING_ROWS];
extern OPTTBLREC g_RGBProfTable[RGBPROF_ROWS];
// Per object kind (text, image, graphics): the short list of the first two
// source profiles and the list of all of them.
extern OPTTBLREC g_TextRGBProfTable[OBJRGBPROF_SHORT_ROWS];
extern OPTTBLREC g_TextRGBProfAllTable[OBJRGBPROF_ROWS];
extern OPTTBLREC g_ImgRGBProfTable[OBJRGBPROF_SHORT_ROWS];
extern OPTTBLREC g_ImgRGBProfAllTable[OBJRGBPROF_ROWS];
extern OPTTBLREC g_GraphRGBProfTable[OBJRGBPROF_SHORT_ROWS];
extern OPTTBLREC g_GraphRGBProfAllTable[OBJRGBPROF_ROWS];
extern OPTTBLREC g_TextRGBColorMatchTable[COLORMATCH_ROWS];
extern OPTTBLREC g_ImgRGBColorMatchTable[COLORMATCH_ROWS];
extern OPTTBLREC g_GraphRGBColorMatchTable[COLORMATCH_ROWS];
extern OPTTBLREC g_TextRGBGrayTable[RGBGRAY_ROWS];
extern OPTTBLREC g_ImgRGBGrayTable[RGBGRAY_ROWS];
extern OPTTBLREC g_GraphRGBGrayTable[RGBGRAY_ROWS];
extern OPTTBLREC g_TextHalftoneTable[HALFTONE_ROWS];
extern OPTTBLREC g_ImgHalftoneTable[HALFTONE_ROWS];
extern OPTTBLREC g_GraphHalftoneTable[GRAPH_HALFTONE_ROWS];
extern OPTTBLREC g_SimulationProfTable[SIMULATIONPROF_ROWS];
extern OPTTBLREC g_DestinationProfTable[DESTINATIONPROF_ROWS];
extern OPTTBLREC g_SimuCMYKGrayTable[SIMU_CMYKGRAY_ROWS];
extern OPTTBLREC g_TextDestinationTable[DESTINATION_ROWS];
extern OPTTBLREC g_ImgDestinationTable[DESTINATION_ROWS];
extern OPTTBLREC g_GraphDestinationTable[DESTINATION_ROWS];

// The built-in watermarks, ended by a record with an empty title, and the
// record a new watermark starts from.
constexpr int DEFAULT_WMARKS_MAX = 20;
extern WMINFO g_DefaultWMarks[DEFAULT_WMARKS_MAX];
extern WMINFO g_NewWMarkTemplate;

// The in-place section loads, at their places in the model load.
void LoadColorSettingList(QNVCTX* ctx);                    // "ColorSetting"
void LoadColorProfileLists(QNVCTX* ctx);                   // "RGBProf" .. "Simu_CMYKGray"
BOOL LoadDestinationList(QNVCTX* ctx, DWORD dwKind);       // 1 text, 2 image, 4 graphics
void LoadWMFontList(QNVCTX* ctx);                          // "WM_Font"
void LoadWatermarkList(QNVCTX* ctx, const CAPSBLOCK* pCaps);   // "Watermark"
BOOL SetStaplePunchPos(CAPSBLOCK* pCaps);

// Puts every list of this file back to its built-in content.
void ResetDescLists(void);
