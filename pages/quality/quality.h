// The quality, colour and watermark pages: what they offer the rest of the
// library.
#pragma once
#include <windows.h>
#include <stddef.h>

// One watermark definition. Stored unchanged in printer data, in the
// registry and as WmkInfo in the private devmode, so the offsets are part of
// the stored format.
constexpr DWORD WMINFO_SIZE = 449;
constexpr int WM_KEY_LEN = 32;
constexpr int WM_TITLE_LEN = 32;
constexpr int WM_STR_LEN = 129;
constexpr int WM_FACE_LEN = 32;

// nStyle
constexpr SHORT WM_Style_R = 1;
constexpr SHORT WM_Style_I = 2;
constexpr SHORT WM_Style_B = 3;
constexpr SHORT WM_Style_BI = 4;
// wFrame
constexpr WORD WM_NoBox = 1;
constexpr WORD WM_Circle = 2;
constexpr WORD WM_Square = 3;

#pragma pack(push, 1)
struct WMPOINT {
    LONG x;
    LONG y;
};

struct WMINFO {
    char  szKey[WM_KEY_LEN];          // built-in key "WM_001".., empty for a user's own
    WCHAR szWmkTitle[WM_TITLE_LEN];   // listed and looked up under this name
    WCHAR szWmkStr[WM_STR_LEN];       // the text printed
    WCHAR szFontName[WM_FACE_LEN];    // face name
    SHORT nStyle;                     // WM_Style_R .. WM_Style_BI
    WORD  wSize;                      // points
    DWORD crColor;                    // 0x00BBGGRR; 0xFFBBGGRR when picked by the user
    SHORT nAngle;                     // degrees, counter-clockwise
    WMPOINT ptWmkPos;                 // -100..100 from the centre, y upwards
    WMPOINT ptStrPOS;                 // not edited; copied and compared
    WORD  wFrame;                     // WM_NoBox, WM_Circle, WM_Square
    BYTE  bBkGrnd;                    // 1 = transparent
    BYTE  bFstPg;                     // 1 = first page only
    BYTE  bMultiStamp;                // 1 = repeated over the page
};
#pragma pack(pop)
static_assert(sizeof(WMPOINT) == 8, "WMPOINT");
static_assert(sizeof(WMINFO) == WMINFO_SIZE, "WMINFO");
static_assert(offsetof(WMINFO, szKey) == 0, "WMINFO.szKey");
static_assert(offsetof(WMINFO, szWmkTitle) == 32, "WMINFO.szWmkTitle");
static_assert(offsetof(WMINFO, szWmkStr) == 96, "WMINFO.szWmkStr");
static_assert(offsetof(WMINFO, szFontName) == 354, "WMINFO.szFontName");
static_assert(offsetof(WMINFO, nStyle) == 418, "WMINFO.nStyle");
static_assert(offsetof(WMINFO, wSize) == 420, "WMINFO.wSize");
static_assert(offsetof(WMINFO, crColor) == 422, "WMINFO.crColor");
static_assert(offsetof(WMINFO, nAngle) == 426, "WMINFO.nAngle");
static_assert(offsetof(WMINFO, ptWmkPos.x) == 428, "WMINFO.ptWmkPos.x");
static_assert(offsetof(WMINFO, ptWmkPos.y) == 432, "WMINFO.ptWmkPos.y");
static_assert(offsetof(WMINFO, ptStrPOS.x) == 436, "WMINFO.ptStrPOS.x");
static_assert(offsetof(WMINFO, ptStrPOS.y) == 440, "WMINFO.ptStrPOS.y");
static_assert(offsetof(WMINFO, wFrame) == 444, "WMINFO.wFrame");
static_assert(offsetof(WMINFO, bBkGrnd) == 446, "WMINFO.bBkGrnd");
static_assert(offsetof(WMINFO, bFstPg) == 447, "WMINFO.bFstPg");
static_assert(offsetof(WMINFO, bMultiStamp) == 448, "WMINFO.bMultiStamp");
