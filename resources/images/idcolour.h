// The colour that stands for a picture id in the test form of the image
// library, and back: red holds the low byte, green the high six bits with
// 0x40 set, blue is 0xC3 plus the cell of a strip (0 to 31; 0 for a single
// picture). A picture drawn with SRCAND over white, or as an image over its
// mask, keeps this colour exactly.
#pragma once
#include <windows.h>

constexpr int ID_STRIP_CELLS = 32;

inline COLORREF IdColour(int id, int cell = 0)
{
    return RGB(id & 0xFF, 0x40 | ((id >> 8) & 0x3F), 0xC3 + (cell & (ID_STRIP_CELLS - 1)));
}

// The id a pixel shows, or -1 when it is no id colour.
inline int IdOfColour(COLORREF c)
{
    if (GetBValue(c) < 0xC3 || GetBValue(c) >= 0xC3 + ID_STRIP_CELLS || (GetGValue(c) & 0xC0) != 0x40)
        return -1;
    return GetRValue(c) | ((GetGValue(c) & 0x3F) << 8);
}

// The strip cell a pixel of an id colour shows.
inline int CellOfColour(COLORREF c)
{
    return IdOfColour(c) < 0 ? -1 : GetBValue(c) - 0xC3;
}
