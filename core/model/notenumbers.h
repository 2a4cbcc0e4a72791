// The message records the library names by a fixed number, by block: the
// checker's questions and conflict notes, the stop-icon and state tips,
// the hints and the settings summary's cell tips. The model must give each
// a text; numbers that come from the model itself (the rules' actions,
// the staple and punch positions) are not listed here.
#pragma once
#include "base/messages.h"

struct FIXEDNOTE {
    MSGBLOCK block;
    WORD wFirst;
    WORD wLast;  // a range of records, wFirst to wLast
};

constexpr FIXEDNOTE kFixedNotes[] = {
    // Questions and their headings; spooling under user authentication.
    {ChgMessageStr, 0, 1}, {ChgMessageStr, 72, 72}, {ChgMessageStr, 132, 132}, {ChgMessageStr, 149, 149},
    // Conflict headings; poster and booklet notes on the plug-in sheets.
    {CstMessageStr, 0, 1}, {CstMessageStr, 30, 31}, {CstMessageStr, 70, 72},
    // Stop-icon heading and state tips.
    {ToolChipStr, 1, 1}, {ToolChipStr, 4, 4}, {ToolChipStr, 20, 22}, {ToolChipStr, 40, 41},
    {ToolChipStr, 66, 66}, {ToolChipStr, 73, 74}, {ToolChipStr, 90, 91}, {ToolChipStr, 101, 101},
    {ToolChipStr, 131, 132}, {ToolChipStr, 151, 158}, {ToolChipStr, 160, 162}, {ToolChipStr, 182, 186},
    {ToolChipStr, 205, 205}, {ToolChipStr, 250, 253}, {ToolChipStr, 270, 270}, {ToolChipStr, 282, 282},
    {ToolChipStr, 292, 292}, {ToolChipStr, 300, 301}, {ToolChipStr, 304, 308},
    // The settings summary: output method, finishing, covers, separators,
    // transparency interleave, watermark, colour, authentication, overlays.
    {ViewTipsStr, 1, 8}, {ViewTipsStr, 20, 21}, {ViewTipsStr, 30, 31}, {ViewTipsStr, 40, 41},
    {ViewTipsStr, 50, 65}, {ViewTipsStr, 80, 81}, {ViewTipsStr, 90, 91}, {ViewTipsStr, 103, 112},
    {ViewTipsStr, 120, 124}, {ViewTipsStr, 130, 132}, {ViewTipsStr, 150, 152}, {ViewTipsStr, 160, 169},
    {ViewTipsStr, 180, 189}, {ViewTipsStr, 200, 201}, {ViewTipsStr, 210, 211}, {ViewTipsStr, 220, 225},
    // Page and dialog notes of the hint area.
    {HintStr, 12, 13}, {HintStr, 33, 35}, {HintStr, 50, 51}, {HintStr, 55, 55}, {HintStr, 75, 75},
    {HintStr, 130, 130}, {HintStr, 150, 150}, {HintStr, 200, 202}, {HintStr, 204, 204},
    {HintStr, 261, 262}, {HintStr, 290, 291},
};
