// Stored layouts of the private devmode OEMDEV and its nested records. The
// rendering side of the driver, printer data, presets and settings files all
// carry these bytes as they stand, so every offset here is part of a format.
#pragma once
#include <windows.h>
#include <stddef.h>

// The last field, byUnused7904, starts at 7904 and its 32 bytes end the struct at 7936. The
// static_assert on OEMDEV holds it to this number, so a new field has to take its bytes from an
// unused one.
constexpr DWORD OEMDEV_SIZE = 7936;
// Windows memory is little-endian, so the low byte comes first: 0x53, 0x50, 0x4C, 0x58 read S, P,
// L, X.
constexpr DWORD OEMDEV_SIGNATURE = 0x584C5053;   // the bytes "SPLX"
constexpr DWORD OEMDEV_VERSION = 1;
// OEMDEV writes its array bounds as the literals 27, 32 and 10 and not through these constants. A
// change here would leave the layout as it is, while loops and copies that use the constant would
// run to another bound, so both have to be kept in step.
constexpr int SUBFONT_ROWS = 27;
constexpr int SUBFONT_NAME_LEN = 32;
constexpr int PTINFO_TRAYS = 10;
constexpr int MSFIELD_COUNT = 10;

// One watermark definition. Stored unchanged in printer data, in the
// registry and as WmkInfo in the private devmode, so the offsets are part of
// the stored format.
constexpr DWORD WMINFO_SIZE = 449;
// These lengths size the arrays of WMINFO. The key has one-byte characters, the other three are
// counts of two-byte WCHARs, so a limit in characters and a size in bytes differ: WM_STR_LEN is
// 129 units but 258 bytes.
constexpr int WM_KEY_LEN = 32;
constexpr int WM_TITLE_LEN = 32;
constexpr int WM_STR_LEN = 129;
constexpr int WM_FACE_LEN = 32;

// nStyle
constexpr SHORT WM_Style_R = 1;
// The styles are plain numbers and not bits: WM_Style_I | WM_Style_B gives 2 | 3 = 3, which is
// WM_Style_B again. That is why the combined style needs the value 4 of its own.
constexpr SHORT WM_Style_I = 2;
constexpr SHORT WM_Style_B = 3;
constexpr SHORT WM_Style_BI = 4;
// wFrame
constexpr WORD WM_NoBox = 1;
// Frames count from 1, as the styles do, so a zero-filled record holds a wFrame and an nStyle that
// none of these names covers.
constexpr WORD WM_Circle = 2;
constexpr WORD WM_Square = 3;

#pragma pack(push, 1)
struct WMPOINT {
    LONG x;
    LONG y;
};

// The packing matters here: the strings end at 418 and nStyle and wSize lead to 422, where default
// alignment would push crColor on to 424 and the later fields with it. The size is odd, so in an
// array neighbouring records alternate between even and odd addresses.
struct WMINFO {
    char  szKey[WM_KEY_LEN];          // built-in key "WM_001".., empty for a user's own
    WCHAR szWmkTitle[WM_TITLE_LEN];   // listed and looked up under this name
    WCHAR szWmkStr[WM_STR_LEN];       // the text printed
    WCHAR szFontName[WM_FACE_LEN];    // face name
    SHORT nStyle;                     // WM_Style_R .. WM_Style_BI
    WORD  wSize;                      // points
    // The top byte is part of the stored value. A red picked by the user is 0xFF0000FF and a
    // built-in red 0x000000FF, so comparing whole DWORDs tells them apart; a GDI colour takes the
    // low 24 bits only.
    DWORD crColor;                    // 0x00BBGGRR; 0xFFBBGGRR when picked by the user
    // Whole degrees, while a GDI LOGFONT counts its escapement in tenths: 45 here corresponds to
    // 450 there.
    SHORT nAngle;                     // degrees, counter-clockwise
    // With y upwards the vertical sign is opposite to that of the default GDI device coordinates,
    // which grow downwards. The pair 0, 0 is the centre.
    WMPOINT ptWmkPos;                 // -100..100 from the centre, y upwards
    WMPOINT ptStrPOS;                 // not edited; copied and compared
    WORD  wFrame;                     // WM_NoBox, WM_Circle, WM_Square
    BYTE  bBkGrnd;                    // 1 = transparent
    BYTE  bFstPg;                     // 1 = first page only
    BYTE  bMultiStamp;                // 1 = repeated over the page
};
#pragma pack(pop)
// WMINFO counts on 8 bytes for a point: ptWmkPos at 428 puts ptStrPOS at 436 and wFrame at 444.
static_assert(sizeof(WMPOINT) == 8, "WMPOINT");
// The record has no size or version field of its own, so nothing inside it could tell a reader
// that the layout had changed. The total therefore has to stay 449.
static_assert(sizeof(WMINFO) == WMINFO_SIZE, "WMINFO");
static_assert(offsetof(WMINFO, szKey) == 0, "WMINFO.szKey");
static_assert(offsetof(WMINFO, szWmkTitle) == 32, "WMINFO.szWmkTitle");
// The starts follow from the array sizes: 32 bytes of key, 32 WCHARs from 32 to 96, 129 WCHARs to
// 354 and 32 WCHARs to 418, where nStyle begins.
static_assert(offsetof(WMINFO, szWmkStr) == 96, "WMINFO.szWmkStr");
static_assert(offsetof(WMINFO, szFontName) == 354, "WMINFO.szFontName");
static_assert(offsetof(WMINFO, nStyle) == 418, "WMINFO.nStyle");
static_assert(offsetof(WMINFO, wSize) == 420, "WMINFO.wSize");
static_assert(offsetof(WMINFO, crColor) == 422, "WMINFO.crColor");
static_assert(offsetof(WMINFO, nAngle) == 426, "WMINFO.nAngle");
// Checking both coordinates catches a swap inside WMPOINT, which its size check alone would let
// through.
static_assert(offsetof(WMINFO, ptWmkPos.x) == 428, "WMINFO.ptWmkPos.x");
static_assert(offsetof(WMINFO, ptWmkPos.y) == 432, "WMINFO.ptWmkPos.y");
static_assert(offsetof(WMINFO, ptStrPOS.x) == 436, "WMINFO.ptStrPOS.x");
static_assert(offsetof(WMINFO, ptStrPOS.y) == 440, "WMINFO.ptStrPOS.y");
static_assert(offsetof(WMINFO, wFrame) == 444, "WMINFO.wFrame");
static_assert(offsetof(WMINFO, bBkGrnd) == 446, "WMINFO.bBkGrnd");
static_assert(offsetof(WMINFO, bFstPg) == 447, "WMINFO.bFstPg");
static_assert(offsetof(WMINFO, bMultiStamp) == 448, "WMINFO.bMultiStamp");

#pragma pack(push, 1)
// A side is limited to 32767. OEMDEV places some of these pairs at odd offsets, such as 81 and
// 7833, which works because the structs are packed and the compiler knows it.
struct OEMSIZE16 {
    SHORT cx;
    SHORT cy;
};

// The same pair with 32-bit sides. A value goes from one type to the other field by field, since a
// block copy would mix 4 bytes with 8.
struct OEMSIZE32 {
    LONG cx;
    LONG cy;
};

// The edges come in the order of a Windows RECT but with 16 bits each, so a RECT is copied in one
// edge at a time and must lie within -32768 to 32767.
struct OEMRECT16 {
    SHORT left;
    SHORT top;
    SHORT right;
    SHORT bottom;
};

// Media of one input tray, or of the automatic tray selection.
struct PTINFO {
    // The record is 32 + 4 + 2 + 2 + 2 + 1 = 43 bytes. With an odd size the alignment of nValue
    // changes from tray to tray, so it has to be reached through the packed struct and not through
    // a plain LONG pointer to the field.
    char  szKey[32];          // tray keyword of the capability tray list
    LONG  nValue;             // tray value
    // This id and the next two have 16 bits, but nPaperPrePunched has a single byte, so an id
    // above 255 would lose its high part there.
    SHORT nPaperType2;        // MediaType id
    SHORT nPaperWeight;       // MediaWeight id
    SHORT nPaperColor;        // MediaColor id
    BYTE  nPaperPrePunched;   // MediaPrePunched id
};

// Date/time and page number of the device stamp.
struct DateTimePageNo {
    // One byte in front puts the next three SHORTs at the odd offsets 1, 3 and 5. bPageNo at 7
    // then brings the two LONGs to 8 and 12, and bPN_PrintCoverCK at 16 makes the remaining
    // offsets odd again, up to a total of 23 bytes.
    BYTE  bDateTime;
    SHORT nDT_PagetoPrint;    // 1 all pages, 2 first page only
    SHORT nDT_Color;          // 1 black .. 7 cyan
    SHORT nDT_Position;
    BYTE  bPageNo;
    // Start page and start number have 32 bits here, whereas nPageStampStartPage and
    // nPageStampStartNum of OEMDEV have 16. A value copied across in that direction has to fit a
    // SHORT.
    LONG  nPN_StartPage;
    LONG  nPN_StartNum;
    BYTE  bPN_PrintCoverCK;
    SHORT nPN_PrintCover;
    SHORT nPN_PrintNumColor;
    SHORT nPN_PrintNumPos;
};

// The LONG follows a single WORD and so sits at 2. Default alignment would move it to 4 and grow
// the struct from 8 to 12 bytes. Its b prefix does not make it a one-byte flag like the others.
struct DATETIMEFMT {
    WORD wDateFormat;
    LONG bTimeFormat;         // print the time
    WORD wTimeFormat;
};

// The steps are signed char because the sign of plain char depends on compiler options: -3 is
// stored as the byte 0xFD and has to read back as -3, not as 253.
struct COLORMATCH {
    BYTE        nType;        // 0 auto, 1 vivid, 2 photo, 3 colour
    signed char nBrightness;
    signed char nContrast;
    signed char nSaturation;
};

// ColorAdjustMFP contains this record three times, in BalanceAll, EachText and EachPhoto, so a
// member added here would move fields in three places.
struct COLORBALANCE {
    signed char nCyan;
    signed char nMagenta;
    signed char nYellow;
    signed char nBlack;
};

// In all three fields 0 means auto, so a zero-filled record stands for automatic handling
// throughout.
struct COLOROTHERS {
    signed char nPureBlack;   // 0 auto, 1 off, 2 on
    signed char nScreen;      // 0 auto, 1 gradation, 2 resolution, 3 high resolution
    signed char nSmoothing;   // 0 auto, 1 off, 2 dark, 3 medium, 4 light
};

// Its size is 4 + 4 + 3 = 11 bytes. All members are single bytes, so it has no padding under any
// packing.
struct COLOREACHOBJ {
    COLORMATCH   Match;
    COLORBALANCE Balance;
    COLOROTHERS  Others;
};

// The remaining object kind has no full set of steps: nMatchBalance sends it to automatic handling
// or to the settings of text or photo.
struct COLOREACHETC {
    signed char nMatchBalance;   // 1 auto, 2 as text, 3 as photo
    signed char nScreenSmooth;
};

// Colour adjustment of the device.
struct ColorAdjustMFP {
    // The choice between the three All blocks and the Each blocks. Both sets have their own bytes,
    // so the values of one can stay stored while the other is in force.
    BYTE         nMatchSettings;   // 0 all objects, 1 each object
    // The numbers cannot index the blocks below: 0 and 1 have a COLOREACHOBJ of 11 bytes, but 2
    // has the 2-byte COLOREACHETC.
    BYTE         nMatchType;       // 0 text, 1 photo, 2 figure
    COLORMATCH   MatchAll;
    COLORBALANCE BalanceAll;
    COLOROTHERS  OthersAll;
    COLOREACHOBJ EachText;
    COLOREACHOBJ EachPhoto;
    COLOREACHETC EachEtc;
};

// A colour profile chosen for one purpose; copied whole.
struct PROFILEREF {
    // Each name has 41 WCHARs, that is 40 characters and the NUL in 82 bytes. The second name
    // therefore starts at 82 and dwSrcType at 164.
    WCHAR szProfileName[41];
    WCHAR szDownloadName[41];
    LONG  dwSrcType;          // origin of the profile
    // Without these 4 bytes the record would shrink to 168. OEMDEV holds eight such records, so
    // every field behind the first of them would move.
    DWORD dwReserved;         // carried as copied
};

// One login field of the middle-server authentication.
struct MSFIELDREC {
    // The parts add up to 32 + 1 + 1 + 113 + 1 + 2 + 24 = 174 bytes. The reserved bytes at 33 and
    // 147 bring the fields behind them to the even offsets 34 and 148.
    char  szFieldName[32];
    BYTE  nFieldType;         // 1..10
    BYTE  byReserved33;
    // Enciphered bytes can include 0, so the used length comes from wFieldValueLen and not from a
    // string function. That length has to stay within 113.
    BYTE  byFieldValue[113];  // stored, enciphered form
    BYTE  byReserved147;
    WORD  wFieldValueLen;     // bytes of byFieldValue in use
    BYTE  byReserved150[24];
};

struct COVERPRINTERINFO {
    // The members take 1 + 1 + 2 + 1 = 5 bytes. Default alignment would round the struct up to 6
    // and push bWmk in OEMDEV away from 1561.
    BYTE  bSeparator;
    BYTE  nSeparatorMode;     // 1 header each job, 2 header each copy, 3 trailer each copy
    SHORT nSeparatorTray;
    BYTE  nSeparatorPageSource;
};

struct COLORICMINFO {
    // The methods start at 2 and the intents at 1, so a zero-filled record names none of the
    // listed choices.
    BYTE nMethod;             // 2 host, 3 printer, 4 printer calibration
    BYTE nIntent;             // 1 graphics, 2 pictures, 3 proof, 4 match
};

// RGB matching of one object kind (image, text, graphics).
struct COLOROBJINFO {
    // The four members have the same type, so a swap between them would compile and keep the size.
    // The member offsets asserted further down are what catches it.
    BYTE nColorChg;
    BYTE nScreen;
    BYTE nMkBlack;
    BYTE nDestProfile;
};

// The private devmode: every job setting of the driver. Offsets on the right.
struct OEMDEV {
    // The first three DWORDs have the layout of OEM_DMEXTRAHEADER from the Windows driver kit:
    // size, signature and version at 0, 4 and 8. They have to stay in front, so that a block can
    // be recognised before its other fields are used.
    DWORD dwSize;                                // 0
    DWORD dwSignature;                           // 4
    DWORD dwVersion;                             // 8
    DWORD dwOEMDevSize;                          // 12
    // Both names are 16 one-byte characters long, which leaves 15 and the NUL.
    char szModelID[16];                          // 16
    char szPDLName[16];                          // 32
    LONG bPassthruOff;                           // 48
    // The spooler's handle of the printer that the host keeps in its copy
    // for the device lists; meaningless in any stored copy, so a reader
    // checks it names the devmode's printer before using it.
    HANDLE hPrinter;                             // 52
    // Starts at 56 only where HANDLE has 4 bytes. These 8 bytes fill the space up to nOrientation
    // at 64.
    BYTE byUnused56[8];                          // 56
    BYTE nOrientation;                           // 64
    // A filler carries its own offset in its name and keeps the next field at its stored place,
    // here nPaperSize at 66. The packing would allow nPaperSize to follow directly, but removing
    // the filler would move everything behind it by one byte.
    BYTE byUnused65;                             // 65
    SHORT nPaperSize;                            // 66
    OEMSIZE16 sizPaper;                          // 68
    OEMRECT16 rcMargin;                          // 72
    // The custom input size is held twice, as a 16-bit pair at 81 and a 32-bit pair at 88, with
    // this unit byte in front. The single byte is also what puts the SHORTs at the odd offsets 81
    // and 83.
    BYTE byUnitInUserDefPaper;                   // 80
    OEMSIZE16 sizInUserDefPaperMM;               // 81
    // Three bytes lead from 85 to 88, a multiple of 4 for the two LONGs.
    BYTE byUnused85[3];                          // 85
    OEMSIZE32 sizInUserDefPaperIN;               // 88
    // The output paper has the same kinds of fields as the input but another layout: there is no
    // margin rectangle, and one filler at 107 is enough to reach 108. The two groups therefore
    // cannot be copied over each other as blocks.
    SHORT nOutPaperSize;                         // 96
    OEMSIZE16 sizOutPaper;                       // 98
    BYTE byUnitOutUserDefPaper;                  // 102
    OEMSIZE16 sizOutUserDefPaperMM;              // 103
    BYTE byUnused107;                            // 107
    OEMSIZE32 sizOutUserDefPaperIN;              // 108
    BYTE bScaleAuto;                             // 116
    BYTE byUnused117;                            // 117
    SHORT nScale;                                // 118
    SHORT nDefaultSource;                        // 120
    SHORT nMediaType;                            // 122
    // The automatic selection uses the record type of a tray but lies outside the array: 124 + 43
    // = 167 is where tray 0 begins. An index from 0 to 9 reaches only the trays.
    PTINFO PTInfoAuto;                           // 124
    // Tray n starts at 167 + 43 * n. Tray 3, for example, is at 296 and its nValue at 296 + 32 =
    // 328.
    PTINFO PTInfoEach[10];                       // 167
    // The ten trays end at 596, an even offset, so one filler is needed to bring nCopies to 598.
    BYTE byUnused597;                            // 597
    // Unsigned, like the result of GetMaxCopies, so the two can be compared without a change of
    // sign.
    WORD nCopies;                                // 598
    BYTE bCollate;                               // 600
    BYTE bJobOffset;                             // 601
    BYTE nPrintPosition;                         // 602
    BYTE nOutputMethod;                          // 603
    BYTE nJobName;                               // 604
    BYTE byUnused605;                            // 605
    // The array has 65 WCHARs in 130 bytes, from 606 to 735. A copy limit counts 65 units; 130
    // given as a character count would reach over the password fields behind it.
    WCHAR szJobName[65];                         // 606
    BYTE bHidePassword;                          // 736
    // A byte array with its length kept apart, in nSecPasswordLen at 810. The two belong together:
    // a new value without its new length would be read at the old size.
    BYTE bySecPassword[73];                      // 737
    SHORT nSecPasswordLen;                       // 810
    BYTE bPaperOption1;                          // 812
    BYTE bPaperOption2;                          // 813
    BYTE bUserAuth;                              // 814
    BYTE nBoxHoldType;                           // 815
    // One-byte characters, unlike szJobName, so the 193 elements are also 193 bytes, from 816 to
    // 1008.
    char szTDUserName[193];                      // 816
    char szTDUserKey[73];                        // 1009
    // bUserAuth at 814 and this flag have near namesakes far behind, bUserAuthentication at 5548
    // and bAccountTracking at 5549. They are separate bytes, and setting one does not set the
    // other.
    BYTE bAccountTrack;                          // 1082
    char szTDSectionName[9];                     // 1083
    char szTDSectionKey[17];                     // 1092
    BYTE byUnused1109;                           // 1109
    SHORT nServerSetting;                        // 1110
    char szTreeDomainName[81];                   // 1112
    // Room for 8 characters and the NUL. The code and its 73-byte password end at 1274, so the
    // filler at 1275 brings the password length to 1276.
    char szExpenseCode[9];                       // 1193
    BYTE byExpenseCodePassword[73];              // 1202
    BYTE byUnused1275;                           // 1275
    SHORT nExpenseCodePasswordLen;               // 1276
    WORD wFullBleed;                             // 1278
    // The fields bNup, nNup and bNupBorder_ui have near namesakes in byNupPages, byNupOrder and
    // bNupBorder at 1455 to 1457. All are separate bytes of one type, so the compiler does not
    // notice when one is used for the other.
    BYTE bNup;                                   // 1280
    BYTE nNup;                                   // 1281
    BYTE nPageLayout;                            // 1282
    BYTE bNupBorder_ui;                          // 1283
    BYTE bPageBorder;                            // 1284
    BYTE nPosterMarginLine;                      // 1285
    BYTE bRotate180;                             // 1286
    BYTE bStopBlankPaper;                        // 1287
    BYTE bChapterMode;                           // 1288
    // The 161 bytes run from 1289 to 1449 and so bring nDuplex to 1450 with no filler.
    char szChapterPage[161];                     // 1289
    BYTE nDuplex;                                // 1450
    BYTE bMusenToji;                             // 1451
    // Not the same byte as byBookletOrder at 1460; the names differ only in their prefix.
    BYTE nBookletOrder;                          // 1452
    BYTE bBookletBorder;                         // 1453
    BYTE bPrintOrder;                            // 1454
    BYTE byNupPages;                             // 1455
    BYTE byNupOrder;                             // 1456
    BYTE bNupBorder;                             // 1457
    BYTE byPosterPages;                          // 1458
    BYTE bPosterBorder;                          // 1459
    BYTE byBookletOrder;                         // 1460
    BYTE byUnused1461;                           // 1461
    WORD wBookletSheets;                         // 1462
    WORD wBookletMargin;                         // 1464
    BYTE bBinding;                               // 1466
    BYTE nBinding;                               // 1467
    BYTE bBindingSame;                           // 1468
    // One unit byte stands in front of both widths. The widths are stored in two forms, so a
    // change of unit alone converts nothing.
    BYTE byBindingUnit;                          // 1469
    // Each width is kept twice: plain at 1470 and 1472, with _Inch at 1474 and 1476. Writing one
    // form does not update the other.
    SHORT nBindingUp;                            // 1470
    SHORT nBindingDown;                          // 1472
    SHORT nBindingUp_Inch;                       // 1474
    SHORT nBindingDown_Inch;                     // 1476
    BYTE nBindingMode;                           // 1478
    BYTE bImgShift;                              // 1479
    BYTE byImageShiftUnit;                       // 1480
    BYTE byUnused1481;                           // 1481
    // Eight SHORTs from 1482 to 1497: front X and Y, back X and Y, then the same four with _Inch.
    // A value and its _Inch twin lie 8 bytes apart, while those of the binding widths lie 4 apart.
    SHORT nFrontImgShiftX;                       // 1482
    SHORT nFrontImgShiftY;                       // 1484
    SHORT nBackImgShiftX;                        // 1486
    SHORT nBackImgShiftY;                        // 1488
    SHORT nFrontImgShiftX_Inch;                  // 1490
    SHORT nFrontImgShiftY_Inch;                  // 1492
    SHORT nBackImgShiftX_Inch;                   // 1494
    SHORT nBackImgShiftY_Inch;                   // 1496
    // Two pairs for front and back that have no _Inch twin, unlike the shifts before them.
    SHORT nFrontImgShiftGap;                     // 1498
    SHORT nFrontImgShiftOutOfs;                  // 1500
    SHORT nBackImgShiftGap;                      // 1502
    SHORT nBackImgShiftOutOfs;                   // 1504
    // The b byte and the n byte behind it are separate, for stapling as for punching at 1508 and
    // 1509, so a selection can stay stored while its switch is off.
    BYTE bStaple;                                // 1506
    BYTE nStapleMode;                            // 1507
    BYTE bPunch;                                 // 1508
    BYTE nPunchNum;                              // 1509
    SHORT nOutBin;                               // 1510
    BYTE nOutputMode;                            // 1512
    BYTE bCenterStapleFold;                      // 1513
    BYTE bCenterErase;                           // 1514
    BYTE bFolding;                               // 1515
    BYTE nFoldingMode;                           // 1516
    BYTE bTrim;                                  // 1517
    BYTE bLayout;                                // 1518
    BYTE nLayoutMode;                            // 1519
    BYTE bPageLoop;                              // 1520
    BYTE byUnused1521;                           // 1521
    SHORT nPageLoopNum;                          // 1522
    BYTE bPileMode;                              // 1524
    BYTE bTandem;                                // 1525
    BYTE bPerfectBinding;                        // 1526
    // The flag lies apart from its unit at 1538 and its widths at 1540 and 1542, with the
    // perfect-binding fields in between. Copying the whole tab shift takes all four fields.
    BYTE bTABImageShift;                         // 1527
    BYTE bPaperArrangement;                      // 1528
    BYTE nPBCoverMode;                           // 1529
    // This tray has one byte, while nFrontCoverTray, nBackCoverTray, nOHPTray and nSeparatorTray
    // are SHORTs. A tray value of 256 would be stored here as 0.
    BYTE nPBCoverTray;                           // 1530
    BYTE bPBCoverDuplex;                         // 1531
    BYTE bPBCoverTriming;                        // 1532
    BYTE byPerfectBindingUnit;                   // 1533
    // As with the binding widths there are two forms of one width, here at 1534 and 1536, beside
    // the unit at 1533.
    SHORT nPBSpinWidth;                          // 1534
    SHORT nPBSpinWidth_Inch;                     // 1536
    BYTE byTABImageShiftUnit;                    // 1538
    BYTE byUnused1539;                           // 1539
    SHORT nTABImageShift;                        // 1540
    SHORT nTABImageShift_Inch;                   // 1542
    // Front cover, back cover and OHP share one shape of byte, byte and SHORT, at 1544, 1548 and
    // 1552. The shape keeps each tray at an even offset without fillers.
    BYTE bFrontCover;                            // 1544
    BYTE nFrontCoverMode;                        // 1545
    SHORT nFrontCoverTray;                       // 1546
    BYTE bBackCover;                             // 1548
    BYTE nBackCoverMode;                         // 1549
    SHORT nBackCoverTray;                        // 1550
    BYTE bOHP;                                   // 1552
    BYTE nOHPMode;                               // 1553
    SHORT nOHPTray;                              // 1554
    // Five bytes, from 1556 to 1560. The tray inside falls on the even offset 1558.
    COVERPRINTERINFO CoverPrinter;               // 1556
    BYTE bWmk;                                   // 1561
    // The list position and the definition are stored side by side. WmkInfo is complete in itself,
    // so a copied devmode still has its text, font and placement when the list has changed, while
    // this position may then name another entry.
    WORD wWmkListPos;                            // 1562
    // The record ends at 2012. The place of an inner field is 1564 plus its own offset: crColor is
    // at 1564 + 422 = 1986, which is not a multiple of 4.
    WMINFO WmkInfo;                              // 1564
    BYTE bHeadFooter;                            // 2013
    BYTE bNumbering;                             // 2014
    BYTE nNumberingType;                         // 2015
    BYTE nNumberingDensity;                      // 2016
    BYTE nNumberingColor;                        // 2017
    BYTE nNumberingMode;                         // 2018
    BYTE byUnused2019;                           // 2019
    // Start numbers come in several widths: SHORT here and at 2030, DWORD at 2036 and 2116, LONG
    // inside DateTimePageNo. A wide value cut to 16 bits can change its sign: 40000 would turn up
    // here as -25536.
    SHORT nNumberingStartNum;                    // 2020
    BYTE bDateStamp;                             // 2022
    BYTE nDateStampType;                         // 2023
    BYTE nDateStampMode;                         // 2024
    BYTE bPageStamp;                             // 2025
    BYTE nPageStampMode;                         // 2026
    BYTE byUnused2027;                           // 2027
    SHORT nPageStampStartPage;                   // 2028
    SHORT nPageStampStartNum;                    // 2030
    SHORT nHFE_DevSetting;                       // 2032
    BYTE bHFE_PrintHeader;                       // 2034
    BYTE bHFE_PrintFooter;                       // 2035
    DWORD dwHFE_StartNumber;                     // 2036
    // A single byte, while bDigit at 2120 is a LONG. Code that takes the address of one cannot be
    // used unchanged for the other.
    BYTE bHFE_Digit;                             // 2040
    BYTE nHFE_PagetoPrint;                       // 2041
    SHORT nHFE_TextColor;                        // 2042
    BYTE bCopyProtect;                           // 2044
    BYTE bStamp;                                 // 2045
    BYTE nStampType;                             // 2046
    BYTE nFixedStamp;                            // 2047
    BYTE nRecordStamp;                           // 2048
    BYTE bTimeDate;                              // 2049
    BYTE nDateFormat;                            // 2050
    BYTE nTimeFormat;                            // 2051
    BYTE nPattern;                               // 2052
    BYTE nPatternSize;                           // 2053
    // Separate from the angle of the watermark, which is WmkInfo.nAngle at 1564 + 426 = 1990.
    SHORT nAngle;                                // 2054
    BYTE bSerialNo;                              // 2056
    BYTE bDistributionNumber;                    // 2057
    BYTE bJobNumber;                             // 2058
    BYTE bCompositeMethod;                       // 2059
    BYTE nCPE_CP_Placement;                      // 2060
    BYTE nCPE_SS_Placement;                      // 2061
    BYTE nBackPattern;                           // 2062
    BYTE byUnused2063;                           // 2063
    SHORT nCPE_CP_Color;                         // 2064
    SHORT nCPE_CP_Density;                       // 2066
    SHORT nCPE_CP_Contrast;                      // 2068
    SHORT nCPE_SS_Color;                         // 2070
    SHORT nCPE_SS_Density;                       // 2072
    // Member and type have the same name, so the type is written with struct in front. Its 23
    // bytes from 2074 lead to the odd offset 2097.
    struct DateTimePageNo DateTimePageNo;        // 2074
    // The two formats take 8 bytes each, 2097 to 2104 and 2105 to 2112. Their LONG flags lie at
    // 2099 and 2107, both odd, and depend on the packing of the struct.
    DATETIMEFMT CP_DateTime;                     // 2097
    DATETIMEFMT DPE_DateTime;                    // 2105
    // Closes the gap from 2113 to 2116 and so ends the run of odd offsets that DateTimePageNo
    // began.
    BYTE byUnused2113[3];                        // 2113
    DWORD dwStartNumber;                         // 2116
    LONG bDigit;                                 // 2120
    BYTE bOverlay;                               // 2124
    BYTE byUnused2125;                           // 2125
    SHORT nFormListPos;                          // 2126
    BYTE bCreateForm;                            // 2128
    // The 41 one-byte characters run from 2129 to 2169; two fillers then lead to the DWORD at
    // 2172.
    char szOvlFname_PS[41];                      // 2129
    BYTE byUnused2170[2];                        // 2170
    DWORD dwOvlSrcType;                          // 2172
    // A field of its own beside bOverlay at 2124, with a whole file name and its source in
    // between.
    BYTE nOverlay;                               // 2176
    BYTE nFormLaying;                            // 2177
    BYTE nColorMode;                             // 2178
    BYTE nColorMatch;                            // 2179
    BYTE byUnused2180[4];                        // 2180
    // These 37 bytes run from 2184 to 2220. EachText starts at 2184 + 13 = 2197, EachPhoto at 2208
    // and EachEtc at 2219. A further member would have to be paid for by a filler, or nMonoDensity
    // would leave 2221.
    struct ColorAdjustMFP ColorAdjustMFP;        // 2184
    // The three monochrome steps are signed, as those of COLORMATCH are, but lie outside
    // ColorAdjustMFP, so copying that record leaves them behind.
    signed char nMonoDensity;                    // 2221
    signed char nMonoBrightness;                 // 2222
    signed char nMonoContrast;                   // 2223
    BYTE nSelectTwoColors;                       // 2224
    COLORICMINFO ColorICM;                       // 2225
    BYTE byResolution;                           // 2227
    // Four SHORTs from 2228 to 2235. nResoHV is stored and not computed from nResoH and nResoV, so
    // writing those two does not change it.
    SHORT nResoH;                                // 2228
    SHORT nResoV;                                // 2230
    SHORT nResoHV;                               // 2232
    SHORT nResoBit;                              // 2234
    BYTE nColorPattern;                          // 2236
    BYTE nCompressMode;                          // 2237
    BYTE bGlossyMode;                            // 2238
    BYTE bTonerSave;                             // 2239
    BYTE bPoint4Char;                            // 2240
    BYTE bDiminBarcode;                          // 2241
    BYTE bColorSeparation;                       // 2242
    // Several options from here on are a b byte followed by an n byte: smoothing at 2243, thinning
    // at 2246, black at 2248 and edge at 2250. bDraftPrint at 2245 has no partner, so the pairs
    // cannot be walked with a fixed step.
    BYTE bSmoothing;                             // 2243
    BYTE nSmoothing;                             // 2244
    BYTE bDraftPrint;                            // 2245
    BYTE bThinning;                              // 2246
    BYTE nThinning;                              // 2247
    BYTE bPrintBlack;                            // 2248
    BYTE nPrintBlack;                            // 2249
    BYTE bEdgeType;                              // 2250
    BYTE nEdgeType;                              // 2251
    // The order here is image, character, graphics, 4 bytes each. Some of the profile fields below
    // use another order.
    COLOROBJINFO ColorImage;                     // 2252
    COLOROBJINFO ColorChar;                      // 2256
    COLOROBJINFO ColorGraphics;                  // 2260
    // A single byte, not to be taken for ColorGraphics, the 4-byte record before it.
    BYTE nColorGraphics;                         // 2264
    BYTE byUnused2265;                           // 2265
    // Each of the two profiles has its mode in front: 2266 with 2268 and 2440 with 2442.
    // DestProfile thus starts at no multiple of 4, and its dwSrcType lies at 2442 + 164 = 2606.
    SHORT nSimProfileMode;                       // 2266
    PROFILEREF SimProfile;                       // 2268
    SHORT nDestProfileMode;                      // 2440
    PROFILEREF DestProfile;                      // 2442
    // DestProfile ends at 2613; two bytes lead to the DWORD at 2616.
    BYTE byUnused2614[2];                        // 2614
    DWORD dwProfSrcType;                         // 2616
    SHORT nCommonRGBColor;                       // 2620
    // These modes run image, character, graphics, but the profiles behind them run character,
    // image, graphics. The image mode at 2622 belongs to ImageRGBSc at 2800; pairing by position
    // would give it the character profile.
    SHORT nImageRGBColor;                        // 2622
    SHORT nCharRGBColor;                         // 2624
    SHORT nGraphicsRGBColor;                     // 2626
    PROFILEREF CharRGBSc;                        // 2628
    PROFILEREF ImageRGBSc;                       // 2800
    PROFILEREF GraphRGBSc;                       // 2972
    // The destination modes follow the order of their profiles, character, image, graphics: 3144,
    // 3146 and 3148 go with 3150, 3322 and 3494. The profiles lie 172 bytes apart.
    SHORT nCharDestColor;                        // 3144
    SHORT nImageDestColor;                       // 3146
    SHORT nGraphDestColor;                       // 3148
    PROFILEREF CharDestSc;                       // 3150
    PROFILEREF ImageDestSc;                      // 3322
    PROFILEREF GraphDestSc;                      // 3494
    // The edge flags are again in the order image, text, graphics, one byte each.
    BYTE bImgEdge;                               // 3666
    BYTE bTextEdge;                              // 3667
    BYTE bGraphEdge;                             // 3668
    BYTE bMatchPaperColor;                       // 3669
    SHORT nSimCMYKGray;                          // 3670
    BYTE nJpegCompressRatio;                     // 3672
    BYTE nJpegSamplingRate;                      // 3673
    BYTE nTTFont;                                // 3674
    BYTE nFontDownLoad;                          // 3675
    // Row k starts at 3676 + 32 * k, and the 27 rows end at 4539. The font arrays from here to
    // SubTTFontNameNumber have 27 entries each, so another number of rows would have to be changed
    // in all four of them.
    char SubTTFontName[27][32];                  // 3676
    // An odd count of single bytes, which puts SubPrnFontName at the odd offset 4567. For one-byte
    // strings that makes no difference.
    BYTE bySubPrnFontIndex[27];                  // 4540
    char SubPrnFontName[27][32];                 // 4567
    BYTE byUnused5431;                           // 5431
    // The filler at 5431 brings this WORD to an even offset, and the two bytes behind it bring the
    // LONG array to 5436.
    WORD SubFontEntryNum;                        // 5432
    BYTE byUnused5434[2];                        // 5434
    // Four bytes a row, not 32: the last entry is at 5540 and the array ends at 5543.
    LONG SubTTFontNameNumber[27];                // 5436
    // A 4-byte flag, 5544 to 5547, although many of the other b fields have one byte.
    LONG bPPTRmvWhiteBkg;                        // 5544
    BYTE bUserAuthentication;                    // 5548
    BYTE bAccountTracking;                       // 5549
    BYTE bEmailNotify;                           // 5550
    // Room for 128 one-byte characters and the NUL, from 5551 to 5679.
    char szEmailAddress[129];                    // 5551
    BYTE nUserAuthType;                          // 5680
    BYTE byUnused5681;                           // 5681
    // The 81 WCHARs take 162 bytes, while the password behind has 81 single bytes. The equal
    // element counts do not mean equal sizes.
    WCHAR szRecipientUserName[81];               // 5682
    // The bytes in use are counted by nRecipientPasswordLen at 5926, so the array and the length
    // have to be written together.
    BYTE byRecipientPassword[81];                // 5844
    BYTE byUnused5925;                           // 5925
    SHORT nRecipientPasswordLen;                 // 5926
    char szDepartmentName[9];                    // 5928
    // Laid out as the other password fields are: 73 bytes up to 6009, then the length at 6010,
    // here with no filler because the array starts at an odd offset.
    BYTE byDepartmentPassword[73];               // 5937
    SHORT nDepartmentPasswordLen;                // 6010
    // Room for 4 characters and the NUL; three fillers then lead to the DWORD at 6020.
    char szInitDeptPassword[5];                  // 6012
    BYTE byUnused6017[3];                        // 6017
    DWORD dwMSRevision;                          // 6020
    char szMSSettingName[32];                    // 6024
    // The array behind has 10 records, MSFIELD_COUNT. A loop that runs to this count must also
    // stop at 10, or it would go on into szMSTrailer at 7798.
    WORD wMSFieldCount;                          // 6056
    // Start and record size are both even, so wFieldValueLen falls on an even offset in each
    // record: 6058 + 148 = 6206 in the first and 6380 in the second.
    MSFIELDREC MSFields[10];                     // 6058
    char szMSTrailer[32];                        // 7798
    BYTE byUnused7830[2];                        // 7830
    BYTE nLowDensity;                            // 7832
    // One byte stands in front of this pair, so its SHORTs lie at 7833 and 7835. Only the packing
    // keeps them there.
    OEMSIZE16 sizServerPaper;                    // 7833
    BYTE bRotate270;                             // 7837
    BYTE byUnused7838;                           // 7838
    BYTE nEasySetState;                          // 7839
    // Room for 31 characters and the NUL: 64 bytes, from 7840 to 7903.
    WCHAR szEasySetName[32];                     // 7840
    // Spare bytes at the end. A new DWORD could take 7904 if this array became 28 bytes from 7908;
    // the total and the other offsets would then stay as they are. Devmodes stored earlier may
    // hold anything in these bytes.
    BYTE byUnused7904[32];                       // 7904
};
#pragma pack(pop)

// The nested types are checked before OEMDEV, so a changed member is reported at its own record
// and not only as a long run of shifted offsets.
static_assert(sizeof(OEMSIZE16) == 4, "OEMSIZE16");
static_assert(sizeof(OEMSIZE32) == 8, "OEMSIZE32");
static_assert(sizeof(OEMRECT16) == 8, "OEMRECT16");
// The size is also the step of PTInfoEach, so one byte more here would move the tenth tray by nine
// bytes on top of the shift of the array itself.
static_assert(sizeof(PTINFO) == 43, "PTINFO");
static_assert(offsetof(PTINFO, nValue) == 32, "PTINFO.nValue");
static_assert(offsetof(PTINFO, nPaperType2) == 36, "PTINFO.nPaperType2");
static_assert(offsetof(PTINFO, nPaperWeight) == 38, "PTINFO.nPaperWeight");
static_assert(offsetof(PTINFO, nPaperColor) == 40, "PTINFO.nPaperColor");
static_assert(offsetof(PTINFO, nPaperPrePunched) == 42, "PTINFO.nPaperPrePunched");
// At file scope the name means the type; inside OEMDEV it also names a member.
static_assert(sizeof(DateTimePageNo) == 23, "DateTimePageNo");
static_assert(offsetof(DateTimePageNo, nDT_PagetoPrint) == 1, "DateTimePageNo.nDT_PagetoPrint");
static_assert(offsetof(DateTimePageNo, nDT_Color) == 3, "DateTimePageNo.nDT_Color");
static_assert(offsetof(DateTimePageNo, nDT_Position) == 5, "DateTimePageNo.nDT_Position");
static_assert(offsetof(DateTimePageNo, bPageNo) == 7, "DateTimePageNo.bPageNo");
static_assert(offsetof(DateTimePageNo, nPN_StartPage) == 8, "DateTimePageNo.nPN_StartPage");
static_assert(offsetof(DateTimePageNo, nPN_StartNum) == 12, "DateTimePageNo.nPN_StartNum");
static_assert(offsetof(DateTimePageNo, bPN_PrintCoverCK) == 16, "DateTimePageNo.bPN_PrintCoverCK");
static_assert(offsetof(DateTimePageNo, nPN_PrintCover) == 17, "DateTimePageNo.nPN_PrintCover");
static_assert(offsetof(DateTimePageNo, nPN_PrintNumColor) == 19, "DateTimePageNo.nPN_PrintNumColor");
static_assert(offsetof(DateTimePageNo, nPN_PrintNumPos) == 21, "DateTimePageNo.nPN_PrintNumPos");
static_assert(sizeof(DATETIMEFMT) == 8, "DATETIMEFMT");
static_assert(offsetof(DATETIMEFMT, bTimeFormat) == 2, "DATETIMEFMT.bTimeFormat");
static_assert(offsetof(DATETIMEFMT, wTimeFormat) == 6, "DATETIMEFMT.wTimeFormat");
static_assert(sizeof(ColorAdjustMFP) == 37, "ColorAdjustMFP");
static_assert(offsetof(ColorAdjustMFP, MatchAll) == 2, "ColorAdjustMFP.MatchAll");
static_assert(offsetof(ColorAdjustMFP, BalanceAll) == 6, "ColorAdjustMFP.BalanceAll");
static_assert(offsetof(ColorAdjustMFP, OthersAll) == 10, "ColorAdjustMFP.OthersAll");
// The offsets 13, 24 and 35 show that COLOREACHOBJ, which has no size check of its own, takes 11
// bytes.
static_assert(offsetof(ColorAdjustMFP, EachText) == 13, "ColorAdjustMFP.EachText");
static_assert(offsetof(ColorAdjustMFP, EachPhoto) == 24, "ColorAdjustMFP.EachPhoto");
static_assert(offsetof(ColorAdjustMFP, EachEtc) == 35, "ColorAdjustMFP.EachEtc");
// The size is also the distance between the neighbouring RGB profiles in OEMDEV.
static_assert(sizeof(PROFILEREF) == 172, "PROFILEREF");
static_assert(offsetof(PROFILEREF, szDownloadName) == 82, "PROFILEREF.szDownloadName");
static_assert(offsetof(PROFILEREF, dwSrcType) == 164, "PROFILEREF.dwSrcType");
static_assert(offsetof(PROFILEREF, dwReserved) == 168, "PROFILEREF.dwReserved");
static_assert(sizeof(MSFIELDREC) == 174, "MSFIELDREC");
static_assert(offsetof(MSFIELDREC, nFieldType) == 32, "MSFIELDREC.nFieldType");
static_assert(offsetof(MSFIELDREC, byFieldValue) == 34, "MSFIELDREC.byFieldValue");
// The value starts at 34 and has 113 bytes, so it ends at 146; the length at 148 shows that one
// reserved byte lies between.
static_assert(offsetof(MSFIELDREC, wFieldValueLen) == 148, "MSFIELDREC.wFieldValueLen");

// The size alone does not prove the layout: two swapped fields would still give 7936. The named
// fields are therefore checked by offset below, and the fillers are held in place by their
// neighbours.
static_assert(sizeof(OEMDEV) == OEMDEV_SIZE, "OEMDEV");
static_assert(offsetof(OEMDEV, dwSize) == 0, "OEMDEV.dwSize");
static_assert(offsetof(OEMDEV, dwSignature) == 4, "OEMDEV.dwSignature");
static_assert(offsetof(OEMDEV, dwVersion) == 8, "OEMDEV.dwVersion");
static_assert(offsetof(OEMDEV, dwOEMDevSize) == 12, "OEMDEV.dwOEMDevSize");
static_assert(offsetof(OEMDEV, szModelID) == 16, "OEMDEV.szModelID");
static_assert(offsetof(OEMDEV, szPDLName) == 32, "OEMDEV.szPDLName");
static_assert(offsetof(OEMDEV, bPassthruOff) == 48, "OEMDEV.bPassthruOff");
// Two conditions in one. In a 64-bit build HANDLE has 8 bytes and the build stops here; otherwise
// nOrientation would move from 64 to 68 and the fields behind it likewise.
static_assert(offsetof(OEMDEV, hPrinter) == 52 && sizeof(HANDLE) == 4, "OEMDEV.hPrinter");
static_assert(offsetof(OEMDEV, nOrientation) == 64, "OEMDEV.nOrientation");
static_assert(offsetof(OEMDEV, nPaperSize) == 66, "OEMDEV.nPaperSize");
static_assert(offsetof(OEMDEV, sizPaper) == 68, "OEMDEV.sizPaper");
// The members are checked beside the pair itself, because a swap of the two sides would leave the
// offset of the pair unchanged.
static_assert(offsetof(OEMDEV, sizPaper.cx) == 68, "OEMDEV.sizPaper.cx");
static_assert(offsetof(OEMDEV, sizPaper.cy) == 70, "OEMDEV.sizPaper.cy");
static_assert(offsetof(OEMDEV, rcMargin) == 72, "OEMDEV.rcMargin");
static_assert(offsetof(OEMDEV, rcMargin.left) == 72, "OEMDEV.rcMargin.left");
static_assert(offsetof(OEMDEV, rcMargin.top) == 74, "OEMDEV.rcMargin.top");
static_assert(offsetof(OEMDEV, rcMargin.right) == 76, "OEMDEV.rcMargin.right");
static_assert(offsetof(OEMDEV, rcMargin.bottom) == 78, "OEMDEV.rcMargin.bottom");
static_assert(offsetof(OEMDEV, byUnitInUserDefPaper) == 80, "OEMDEV.byUnitInUserDefPaper");
static_assert(offsetof(OEMDEV, sizInUserDefPaperMM) == 81, "OEMDEV.sizInUserDefPaperMM");
static_assert(offsetof(OEMDEV, sizInUserDefPaperMM.cx) == 81, "OEMDEV.sizInUserDefPaperMM.cx");
static_assert(offsetof(OEMDEV, sizInUserDefPaperMM.cy) == 83, "OEMDEV.sizInUserDefPaperMM.cy");
static_assert(offsetof(OEMDEV, sizInUserDefPaperIN) == 88, "OEMDEV.sizInUserDefPaperIN");
static_assert(offsetof(OEMDEV, sizInUserDefPaperIN.cx) == 88, "OEMDEV.sizInUserDefPaperIN.cx");
static_assert(offsetof(OEMDEV, sizInUserDefPaperIN.cy) == 92, "OEMDEV.sizInUserDefPaperIN.cy");
static_assert(offsetof(OEMDEV, nOutPaperSize) == 96, "OEMDEV.nOutPaperSize");
static_assert(offsetof(OEMDEV, sizOutPaper) == 98, "OEMDEV.sizOutPaper");
static_assert(offsetof(OEMDEV, sizOutPaper.cx) == 98, "OEMDEV.sizOutPaper.cx");
static_assert(offsetof(OEMDEV, sizOutPaper.cy) == 100, "OEMDEV.sizOutPaper.cy");
static_assert(offsetof(OEMDEV, byUnitOutUserDefPaper) == 102, "OEMDEV.byUnitOutUserDefPaper");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperMM) == 103, "OEMDEV.sizOutUserDefPaperMM");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperMM.cx) == 103, "OEMDEV.sizOutUserDefPaperMM.cx");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperMM.cy) == 105, "OEMDEV.sizOutUserDefPaperMM.cy");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperIN) == 108, "OEMDEV.sizOutUserDefPaperIN");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperIN.cx) == 108, "OEMDEV.sizOutUserDefPaperIN.cx");
static_assert(offsetof(OEMDEV, sizOutUserDefPaperIN.cy) == 112, "OEMDEV.sizOutUserDefPaperIN.cy");
static_assert(offsetof(OEMDEV, bScaleAuto) == 116, "OEMDEV.bScaleAuto");
static_assert(offsetof(OEMDEV, nScale) == 118, "OEMDEV.nScale");
static_assert(offsetof(OEMDEV, nDefaultSource) == 120, "OEMDEV.nDefaultSource");
static_assert(offsetof(OEMDEV, nMediaType) == 122, "OEMDEV.nMediaType");
static_assert(offsetof(OEMDEV, PTInfoAuto) == 124, "OEMDEV.PTInfoAuto");
// Read with nCopies at 598 this confirms the array: 167 + 10 * 43 = 597, and one filler.
static_assert(offsetof(OEMDEV, PTInfoEach) == 167, "OEMDEV.PTInfoEach");
static_assert(offsetof(OEMDEV, nCopies) == 598, "OEMDEV.nCopies");
static_assert(offsetof(OEMDEV, bCollate) == 600, "OEMDEV.bCollate");
static_assert(offsetof(OEMDEV, bJobOffset) == 601, "OEMDEV.bJobOffset");
static_assert(offsetof(OEMDEV, nPrintPosition) == 602, "OEMDEV.nPrintPosition");
static_assert(offsetof(OEMDEV, nOutputMethod) == 603, "OEMDEV.nOutputMethod");
static_assert(offsetof(OEMDEV, nJobName) == 604, "OEMDEV.nJobName");
static_assert(offsetof(OEMDEV, szJobName) == 606, "OEMDEV.szJobName");
static_assert(offsetof(OEMDEV, bHidePassword) == 736, "OEMDEV.bHidePassword");
static_assert(offsetof(OEMDEV, bySecPassword) == 737, "OEMDEV.bySecPassword");
static_assert(offsetof(OEMDEV, nSecPasswordLen) == 810, "OEMDEV.nSecPasswordLen");
static_assert(offsetof(OEMDEV, bPaperOption1) == 812, "OEMDEV.bPaperOption1");
static_assert(offsetof(OEMDEV, bPaperOption2) == 813, "OEMDEV.bPaperOption2");
static_assert(offsetof(OEMDEV, bUserAuth) == 814, "OEMDEV.bUserAuth");
static_assert(offsetof(OEMDEV, nBoxHoldType) == 815, "OEMDEV.nBoxHoldType");
static_assert(offsetof(OEMDEV, szTDUserName) == 816, "OEMDEV.szTDUserName");
static_assert(offsetof(OEMDEV, szTDUserKey) == 1009, "OEMDEV.szTDUserKey");
static_assert(offsetof(OEMDEV, bAccountTrack) == 1082, "OEMDEV.bAccountTrack");
static_assert(offsetof(OEMDEV, szTDSectionName) == 1083, "OEMDEV.szTDSectionName");
static_assert(offsetof(OEMDEV, szTDSectionKey) == 1092, "OEMDEV.szTDSectionKey");
static_assert(offsetof(OEMDEV, nServerSetting) == 1110, "OEMDEV.nServerSetting");
static_assert(offsetof(OEMDEV, szTreeDomainName) == 1112, "OEMDEV.szTreeDomainName");
static_assert(offsetof(OEMDEV, szExpenseCode) == 1193, "OEMDEV.szExpenseCode");
static_assert(offsetof(OEMDEV, byExpenseCodePassword) == 1202, "OEMDEV.byExpenseCodePassword");
static_assert(offsetof(OEMDEV, nExpenseCodePasswordLen) == 1276, "OEMDEV.nExpenseCodePasswordLen");
static_assert(offsetof(OEMDEV, wFullBleed) == 1278, "OEMDEV.wFullBleed");
static_assert(offsetof(OEMDEV, bNup) == 1280, "OEMDEV.bNup");
static_assert(offsetof(OEMDEV, nNup) == 1281, "OEMDEV.nNup");
static_assert(offsetof(OEMDEV, nPageLayout) == 1282, "OEMDEV.nPageLayout");
static_assert(offsetof(OEMDEV, bNupBorder_ui) == 1283, "OEMDEV.bNupBorder_ui");
static_assert(offsetof(OEMDEV, bPageBorder) == 1284, "OEMDEV.bPageBorder");
static_assert(offsetof(OEMDEV, nPosterMarginLine) == 1285, "OEMDEV.nPosterMarginLine");
static_assert(offsetof(OEMDEV, bRotate180) == 1286, "OEMDEV.bRotate180");
static_assert(offsetof(OEMDEV, bStopBlankPaper) == 1287, "OEMDEV.bStopBlankPaper");
static_assert(offsetof(OEMDEV, bChapterMode) == 1288, "OEMDEV.bChapterMode");
static_assert(offsetof(OEMDEV, szChapterPage) == 1289, "OEMDEV.szChapterPage");
static_assert(offsetof(OEMDEV, nDuplex) == 1450, "OEMDEV.nDuplex");
static_assert(offsetof(OEMDEV, bMusenToji) == 1451, "OEMDEV.bMusenToji");
static_assert(offsetof(OEMDEV, nBookletOrder) == 1452, "OEMDEV.nBookletOrder");
static_assert(offsetof(OEMDEV, bBookletBorder) == 1453, "OEMDEV.bBookletBorder");
static_assert(offsetof(OEMDEV, bPrintOrder) == 1454, "OEMDEV.bPrintOrder");
// The second N-up group is pinned apart from the first at 1280, so the two cannot be merged
// without an error here.
static_assert(offsetof(OEMDEV, byNupPages) == 1455, "OEMDEV.byNupPages");
static_assert(offsetof(OEMDEV, byNupOrder) == 1456, "OEMDEV.byNupOrder");
static_assert(offsetof(OEMDEV, bNupBorder) == 1457, "OEMDEV.bNupBorder");
static_assert(offsetof(OEMDEV, byPosterPages) == 1458, "OEMDEV.byPosterPages");
static_assert(offsetof(OEMDEV, bPosterBorder) == 1459, "OEMDEV.bPosterBorder");
static_assert(offsetof(OEMDEV, byBookletOrder) == 1460, "OEMDEV.byBookletOrder");
static_assert(offsetof(OEMDEV, wBookletSheets) == 1462, "OEMDEV.wBookletSheets");
static_assert(offsetof(OEMDEV, wBookletMargin) == 1464, "OEMDEV.wBookletMargin");
static_assert(offsetof(OEMDEV, bBinding) == 1466, "OEMDEV.bBinding");
static_assert(offsetof(OEMDEV, nBinding) == 1467, "OEMDEV.nBinding");
static_assert(offsetof(OEMDEV, bBindingSame) == 1468, "OEMDEV.bBindingSame");
static_assert(offsetof(OEMDEV, byBindingUnit) == 1469, "OEMDEV.byBindingUnit");
static_assert(offsetof(OEMDEV, nBindingUp) == 1470, "OEMDEV.nBindingUp");
static_assert(offsetof(OEMDEV, nBindingDown) == 1472, "OEMDEV.nBindingDown");
static_assert(offsetof(OEMDEV, nBindingUp_Inch) == 1474, "OEMDEV.nBindingUp_Inch");
static_assert(offsetof(OEMDEV, nBindingDown_Inch) == 1476, "OEMDEV.nBindingDown_Inch");
static_assert(offsetof(OEMDEV, nBindingMode) == 1478, "OEMDEV.nBindingMode");
static_assert(offsetof(OEMDEV, bImgShift) == 1479, "OEMDEV.bImgShift");
static_assert(offsetof(OEMDEV, byImageShiftUnit) == 1480, "OEMDEV.byImageShiftUnit");
static_assert(offsetof(OEMDEV, nFrontImgShiftX) == 1482, "OEMDEV.nFrontImgShiftX");
static_assert(offsetof(OEMDEV, nFrontImgShiftY) == 1484, "OEMDEV.nFrontImgShiftY");
static_assert(offsetof(OEMDEV, nBackImgShiftX) == 1486, "OEMDEV.nBackImgShiftX");
static_assert(offsetof(OEMDEV, nBackImgShiftY) == 1488, "OEMDEV.nBackImgShiftY");
static_assert(offsetof(OEMDEV, nFrontImgShiftX_Inch) == 1490, "OEMDEV.nFrontImgShiftX_Inch");
static_assert(offsetof(OEMDEV, nFrontImgShiftY_Inch) == 1492, "OEMDEV.nFrontImgShiftY_Inch");
static_assert(offsetof(OEMDEV, nBackImgShiftX_Inch) == 1494, "OEMDEV.nBackImgShiftX_Inch");
static_assert(offsetof(OEMDEV, nBackImgShiftY_Inch) == 1496, "OEMDEV.nBackImgShiftY_Inch");
static_assert(offsetof(OEMDEV, nFrontImgShiftGap) == 1498, "OEMDEV.nFrontImgShiftGap");
static_assert(offsetof(OEMDEV, nFrontImgShiftOutOfs) == 1500, "OEMDEV.nFrontImgShiftOutOfs");
static_assert(offsetof(OEMDEV, nBackImgShiftGap) == 1502, "OEMDEV.nBackImgShiftGap");
static_assert(offsetof(OEMDEV, nBackImgShiftOutOfs) == 1504, "OEMDEV.nBackImgShiftOutOfs");
static_assert(offsetof(OEMDEV, bStaple) == 1506, "OEMDEV.bStaple");
static_assert(offsetof(OEMDEV, nStapleMode) == 1507, "OEMDEV.nStapleMode");
static_assert(offsetof(OEMDEV, bPunch) == 1508, "OEMDEV.bPunch");
static_assert(offsetof(OEMDEV, nPunchNum) == 1509, "OEMDEV.nPunchNum");
static_assert(offsetof(OEMDEV, nOutBin) == 1510, "OEMDEV.nOutBin");
static_assert(offsetof(OEMDEV, nOutputMode) == 1512, "OEMDEV.nOutputMode");
static_assert(offsetof(OEMDEV, bCenterStapleFold) == 1513, "OEMDEV.bCenterStapleFold");
static_assert(offsetof(OEMDEV, bCenterErase) == 1514, "OEMDEV.bCenterErase");
static_assert(offsetof(OEMDEV, bFolding) == 1515, "OEMDEV.bFolding");
static_assert(offsetof(OEMDEV, nFoldingMode) == 1516, "OEMDEV.nFoldingMode");
static_assert(offsetof(OEMDEV, bTrim) == 1517, "OEMDEV.bTrim");
static_assert(offsetof(OEMDEV, bLayout) == 1518, "OEMDEV.bLayout");
static_assert(offsetof(OEMDEV, nLayoutMode) == 1519, "OEMDEV.nLayoutMode");
static_assert(offsetof(OEMDEV, bPageLoop) == 1520, "OEMDEV.bPageLoop");
static_assert(offsetof(OEMDEV, nPageLoopNum) == 1522, "OEMDEV.nPageLoopNum");
static_assert(offsetof(OEMDEV, bPileMode) == 1524, "OEMDEV.bPileMode");
static_assert(offsetof(OEMDEV, bTandem) == 1525, "OEMDEV.bTandem");
static_assert(offsetof(OEMDEV, bPerfectBinding) == 1526, "OEMDEV.bPerfectBinding");
static_assert(offsetof(OEMDEV, bTABImageShift) == 1527, "OEMDEV.bTABImageShift");
static_assert(offsetof(OEMDEV, bPaperArrangement) == 1528, "OEMDEV.bPaperArrangement");
static_assert(offsetof(OEMDEV, nPBCoverMode) == 1529, "OEMDEV.nPBCoverMode");
static_assert(offsetof(OEMDEV, nPBCoverTray) == 1530, "OEMDEV.nPBCoverTray");
static_assert(offsetof(OEMDEV, bPBCoverDuplex) == 1531, "OEMDEV.bPBCoverDuplex");
static_assert(offsetof(OEMDEV, bPBCoverTriming) == 1532, "OEMDEV.bPBCoverTriming");
static_assert(offsetof(OEMDEV, byPerfectBindingUnit) == 1533, "OEMDEV.byPerfectBindingUnit");
static_assert(offsetof(OEMDEV, nPBSpinWidth) == 1534, "OEMDEV.nPBSpinWidth");
static_assert(offsetof(OEMDEV, nPBSpinWidth_Inch) == 1536, "OEMDEV.nPBSpinWidth_Inch");
static_assert(offsetof(OEMDEV, byTABImageShiftUnit) == 1538, "OEMDEV.byTABImageShiftUnit");
static_assert(offsetof(OEMDEV, nTABImageShift) == 1540, "OEMDEV.nTABImageShift");
static_assert(offsetof(OEMDEV, nTABImageShift_Inch) == 1542, "OEMDEV.nTABImageShift_Inch");
static_assert(offsetof(OEMDEV, bFrontCover) == 1544, "OEMDEV.bFrontCover");
static_assert(offsetof(OEMDEV, nFrontCoverMode) == 1545, "OEMDEV.nFrontCoverMode");
static_assert(offsetof(OEMDEV, nFrontCoverTray) == 1546, "OEMDEV.nFrontCoverTray");
static_assert(offsetof(OEMDEV, bBackCover) == 1548, "OEMDEV.bBackCover");
static_assert(offsetof(OEMDEV, nBackCoverMode) == 1549, "OEMDEV.nBackCoverMode");
static_assert(offsetof(OEMDEV, nBackCoverTray) == 1550, "OEMDEV.nBackCoverTray");
static_assert(offsetof(OEMDEV, bOHP) == 1552, "OEMDEV.bOHP");
static_assert(offsetof(OEMDEV, nOHPMode) == 1553, "OEMDEV.nOHPMode");
static_assert(offsetof(OEMDEV, nOHPTray) == 1554, "OEMDEV.nOHPTray");
static_assert(offsetof(OEMDEV, CoverPrinter) == 1556, "OEMDEV.CoverPrinter");
// COVERPRINTERINFO has no size check of its own. Its four members are pinned here instead, and
// bWmk at 1561 fixes its end.
static_assert(offsetof(OEMDEV, CoverPrinter.bSeparator) == 1556, "OEMDEV.CoverPrinter.bSeparator");
static_assert(offsetof(OEMDEV, CoverPrinter.nSeparatorMode) == 1557, "OEMDEV.CoverPrinter.nSeparatorMode");
static_assert(offsetof(OEMDEV, CoverPrinter.nSeparatorTray) == 1558, "OEMDEV.CoverPrinter.nSeparatorTray");
static_assert(offsetof(OEMDEV, CoverPrinter.nSeparatorPageSource) == 1560, "OEMDEV.CoverPrinter.nSeparatorPageSource");
static_assert(offsetof(OEMDEV, bWmk) == 1561, "OEMDEV.bWmk");
static_assert(offsetof(OEMDEV, wWmkListPos) == 1562, "OEMDEV.wWmkListPos");
static_assert(offsetof(OEMDEV, WmkInfo) == 1564, "OEMDEV.WmkInfo");
// Proves that the watermark record is embedded whole: 1564 + 449 = 2013.
static_assert(offsetof(OEMDEV, bHeadFooter) == 2013, "OEMDEV.bHeadFooter");
static_assert(offsetof(OEMDEV, bNumbering) == 2014, "OEMDEV.bNumbering");
static_assert(offsetof(OEMDEV, nNumberingType) == 2015, "OEMDEV.nNumberingType");
static_assert(offsetof(OEMDEV, nNumberingDensity) == 2016, "OEMDEV.nNumberingDensity");
static_assert(offsetof(OEMDEV, nNumberingColor) == 2017, "OEMDEV.nNumberingColor");
static_assert(offsetof(OEMDEV, nNumberingMode) == 2018, "OEMDEV.nNumberingMode");
static_assert(offsetof(OEMDEV, nNumberingStartNum) == 2020, "OEMDEV.nNumberingStartNum");
static_assert(offsetof(OEMDEV, bDateStamp) == 2022, "OEMDEV.bDateStamp");
static_assert(offsetof(OEMDEV, nDateStampType) == 2023, "OEMDEV.nDateStampType");
static_assert(offsetof(OEMDEV, nDateStampMode) == 2024, "OEMDEV.nDateStampMode");
static_assert(offsetof(OEMDEV, bPageStamp) == 2025, "OEMDEV.bPageStamp");
static_assert(offsetof(OEMDEV, nPageStampMode) == 2026, "OEMDEV.nPageStampMode");
static_assert(offsetof(OEMDEV, nPageStampStartPage) == 2028, "OEMDEV.nPageStampStartPage");
static_assert(offsetof(OEMDEV, nPageStampStartNum) == 2030, "OEMDEV.nPageStampStartNum");
static_assert(offsetof(OEMDEV, nHFE_DevSetting) == 2032, "OEMDEV.nHFE_DevSetting");
static_assert(offsetof(OEMDEV, bHFE_PrintHeader) == 2034, "OEMDEV.bHFE_PrintHeader");
static_assert(offsetof(OEMDEV, bHFE_PrintFooter) == 2035, "OEMDEV.bHFE_PrintFooter");
static_assert(offsetof(OEMDEV, dwHFE_StartNumber) == 2036, "OEMDEV.dwHFE_StartNumber");
static_assert(offsetof(OEMDEV, bHFE_Digit) == 2040, "OEMDEV.bHFE_Digit");
static_assert(offsetof(OEMDEV, nHFE_PagetoPrint) == 2041, "OEMDEV.nHFE_PagetoPrint");
static_assert(offsetof(OEMDEV, nHFE_TextColor) == 2042, "OEMDEV.nHFE_TextColor");
static_assert(offsetof(OEMDEV, bCopyProtect) == 2044, "OEMDEV.bCopyProtect");
static_assert(offsetof(OEMDEV, bStamp) == 2045, "OEMDEV.bStamp");
static_assert(offsetof(OEMDEV, nStampType) == 2046, "OEMDEV.nStampType");
static_assert(offsetof(OEMDEV, nFixedStamp) == 2047, "OEMDEV.nFixedStamp");
static_assert(offsetof(OEMDEV, nRecordStamp) == 2048, "OEMDEV.nRecordStamp");
static_assert(offsetof(OEMDEV, bTimeDate) == 2049, "OEMDEV.bTimeDate");
static_assert(offsetof(OEMDEV, nDateFormat) == 2050, "OEMDEV.nDateFormat");
static_assert(offsetof(OEMDEV, nTimeFormat) == 2051, "OEMDEV.nTimeFormat");
static_assert(offsetof(OEMDEV, nPattern) == 2052, "OEMDEV.nPattern");
static_assert(offsetof(OEMDEV, nPatternSize) == 2053, "OEMDEV.nPatternSize");
static_assert(offsetof(OEMDEV, nAngle) == 2054, "OEMDEV.nAngle");
static_assert(offsetof(OEMDEV, bSerialNo) == 2056, "OEMDEV.bSerialNo");
static_assert(offsetof(OEMDEV, bDistributionNumber) == 2057, "OEMDEV.bDistributionNumber");
static_assert(offsetof(OEMDEV, bJobNumber) == 2058, "OEMDEV.bJobNumber");
static_assert(offsetof(OEMDEV, bCompositeMethod) == 2059, "OEMDEV.bCompositeMethod");
static_assert(offsetof(OEMDEV, nCPE_CP_Placement) == 2060, "OEMDEV.nCPE_CP_Placement");
static_assert(offsetof(OEMDEV, nCPE_SS_Placement) == 2061, "OEMDEV.nCPE_SS_Placement");
static_assert(offsetof(OEMDEV, nBackPattern) == 2062, "OEMDEV.nBackPattern");
static_assert(offsetof(OEMDEV, nCPE_CP_Color) == 2064, "OEMDEV.nCPE_CP_Color");
static_assert(offsetof(OEMDEV, nCPE_CP_Density) == 2066, "OEMDEV.nCPE_CP_Density");
static_assert(offsetof(OEMDEV, nCPE_CP_Contrast) == 2068, "OEMDEV.nCPE_CP_Contrast");
static_assert(offsetof(OEMDEV, nCPE_SS_Color) == 2070, "OEMDEV.nCPE_SS_Color");
static_assert(offsetof(OEMDEV, nCPE_SS_Density) == 2072, "OEMDEV.nCPE_SS_Density");
static_assert(offsetof(OEMDEV, DateTimePageNo) == 2074, "OEMDEV.DateTimePageNo");
static_assert(offsetof(OEMDEV, CP_DateTime) == 2097, "OEMDEV.CP_DateTime");
static_assert(offsetof(OEMDEV, DPE_DateTime) == 2105, "OEMDEV.DPE_DateTime");
static_assert(offsetof(OEMDEV, dwStartNumber) == 2116, "OEMDEV.dwStartNumber");
static_assert(offsetof(OEMDEV, bDigit) == 2120, "OEMDEV.bDigit");
static_assert(offsetof(OEMDEV, bOverlay) == 2124, "OEMDEV.bOverlay");
static_assert(offsetof(OEMDEV, nFormListPos) == 2126, "OEMDEV.nFormListPos");
static_assert(offsetof(OEMDEV, bCreateForm) == 2128, "OEMDEV.bCreateForm");
static_assert(offsetof(OEMDEV, szOvlFname_PS) == 2129, "OEMDEV.szOvlFname_PS");
static_assert(offsetof(OEMDEV, dwOvlSrcType) == 2172, "OEMDEV.dwOvlSrcType");
static_assert(offsetof(OEMDEV, nOverlay) == 2176, "OEMDEV.nOverlay");
static_assert(offsetof(OEMDEV, nFormLaying) == 2177, "OEMDEV.nFormLaying");
static_assert(offsetof(OEMDEV, nColorMode) == 2178, "OEMDEV.nColorMode");
static_assert(offsetof(OEMDEV, nColorMatch) == 2179, "OEMDEV.nColorMatch");
static_assert(offsetof(OEMDEV, ColorAdjustMFP) == 2184, "OEMDEV.ColorAdjustMFP");
// Fixes the end of ColorAdjustMFP: 2184 + 37 = 2221.
static_assert(offsetof(OEMDEV, nMonoDensity) == 2221, "OEMDEV.nMonoDensity");
static_assert(offsetof(OEMDEV, nMonoBrightness) == 2222, "OEMDEV.nMonoBrightness");
static_assert(offsetof(OEMDEV, nMonoContrast) == 2223, "OEMDEV.nMonoContrast");
static_assert(offsetof(OEMDEV, nSelectTwoColors) == 2224, "OEMDEV.nSelectTwoColors");
static_assert(offsetof(OEMDEV, ColorICM) == 2225, "OEMDEV.ColorICM");
// COLORICMINFO has no check of its own either; these two offsets and byResolution at 2227 take its
// place.
static_assert(offsetof(OEMDEV, ColorICM.nMethod) == 2225, "OEMDEV.ColorICM.nMethod");
static_assert(offsetof(OEMDEV, ColorICM.nIntent) == 2226, "OEMDEV.ColorICM.nIntent");
static_assert(offsetof(OEMDEV, byResolution) == 2227, "OEMDEV.byResolution");
static_assert(offsetof(OEMDEV, nResoH) == 2228, "OEMDEV.nResoH");
static_assert(offsetof(OEMDEV, nResoV) == 2230, "OEMDEV.nResoV");
static_assert(offsetof(OEMDEV, nResoHV) == 2232, "OEMDEV.nResoHV");
static_assert(offsetof(OEMDEV, nResoBit) == 2234, "OEMDEV.nResoBit");
static_assert(offsetof(OEMDEV, nColorPattern) == 2236, "OEMDEV.nColorPattern");
static_assert(offsetof(OEMDEV, nCompressMode) == 2237, "OEMDEV.nCompressMode");
static_assert(offsetof(OEMDEV, bGlossyMode) == 2238, "OEMDEV.bGlossyMode");
static_assert(offsetof(OEMDEV, bTonerSave) == 2239, "OEMDEV.bTonerSave");
static_assert(offsetof(OEMDEV, bPoint4Char) == 2240, "OEMDEV.bPoint4Char");
static_assert(offsetof(OEMDEV, bDiminBarcode) == 2241, "OEMDEV.bDiminBarcode");
static_assert(offsetof(OEMDEV, bColorSeparation) == 2242, "OEMDEV.bColorSeparation");
static_assert(offsetof(OEMDEV, bSmoothing) == 2243, "OEMDEV.bSmoothing");
static_assert(offsetof(OEMDEV, nSmoothing) == 2244, "OEMDEV.nSmoothing");
static_assert(offsetof(OEMDEV, bDraftPrint) == 2245, "OEMDEV.bDraftPrint");
static_assert(offsetof(OEMDEV, bThinning) == 2246, "OEMDEV.bThinning");
static_assert(offsetof(OEMDEV, nThinning) == 2247, "OEMDEV.nThinning");
static_assert(offsetof(OEMDEV, bPrintBlack) == 2248, "OEMDEV.bPrintBlack");
static_assert(offsetof(OEMDEV, nPrintBlack) == 2249, "OEMDEV.nPrintBlack");
static_assert(offsetof(OEMDEV, bEdgeType) == 2250, "OEMDEV.bEdgeType");
static_assert(offsetof(OEMDEV, nEdgeType) == 2251, "OEMDEV.nEdgeType");
static_assert(offsetof(OEMDEV, ColorImage) == 2252, "OEMDEV.ColorImage");
// The three COLOROBJINFO records are checked down to the single byte, since their equal member
// types would hide a swap from any size check.
static_assert(offsetof(OEMDEV, ColorImage.nColorChg) == 2252, "OEMDEV.ColorImage.nColorChg");
static_assert(offsetof(OEMDEV, ColorImage.nScreen) == 2253, "OEMDEV.ColorImage.nScreen");
static_assert(offsetof(OEMDEV, ColorImage.nMkBlack) == 2254, "OEMDEV.ColorImage.nMkBlack");
static_assert(offsetof(OEMDEV, ColorImage.nDestProfile) == 2255, "OEMDEV.ColorImage.nDestProfile");
static_assert(offsetof(OEMDEV, ColorChar) == 2256, "OEMDEV.ColorChar");
static_assert(offsetof(OEMDEV, ColorChar.nColorChg) == 2256, "OEMDEV.ColorChar.nColorChg");
static_assert(offsetof(OEMDEV, ColorChar.nScreen) == 2257, "OEMDEV.ColorChar.nScreen");
static_assert(offsetof(OEMDEV, ColorChar.nMkBlack) == 2258, "OEMDEV.ColorChar.nMkBlack");
static_assert(offsetof(OEMDEV, ColorChar.nDestProfile) == 2259, "OEMDEV.ColorChar.nDestProfile");
static_assert(offsetof(OEMDEV, ColorGraphics) == 2260, "OEMDEV.ColorGraphics");
static_assert(offsetof(OEMDEV, ColorGraphics.nColorChg) == 2260, "OEMDEV.ColorGraphics.nColorChg");
static_assert(offsetof(OEMDEV, ColorGraphics.nScreen) == 2261, "OEMDEV.ColorGraphics.nScreen");
static_assert(offsetof(OEMDEV, ColorGraphics.nMkBlack) == 2262, "OEMDEV.ColorGraphics.nMkBlack");
static_assert(offsetof(OEMDEV, ColorGraphics.nDestProfile) == 2263, "OEMDEV.ColorGraphics.nDestProfile");
static_assert(offsetof(OEMDEV, nColorGraphics) == 2264, "OEMDEV.nColorGraphics");
static_assert(offsetof(OEMDEV, nSimProfileMode) == 2266, "OEMDEV.nSimProfileMode");
static_assert(offsetof(OEMDEV, SimProfile) == 2268, "OEMDEV.SimProfile");
// Shows that no gap follows the first profile: 2268 + 172 = 2440.
static_assert(offsetof(OEMDEV, nDestProfileMode) == 2440, "OEMDEV.nDestProfileMode");
static_assert(offsetof(OEMDEV, DestProfile) == 2442, "OEMDEV.DestProfile");
static_assert(offsetof(OEMDEV, dwProfSrcType) == 2616, "OEMDEV.dwProfSrcType");
static_assert(offsetof(OEMDEV, nCommonRGBColor) == 2620, "OEMDEV.nCommonRGBColor");
static_assert(offsetof(OEMDEV, nImageRGBColor) == 2622, "OEMDEV.nImageRGBColor");
static_assert(offsetof(OEMDEV, nCharRGBColor) == 2624, "OEMDEV.nCharRGBColor");
static_assert(offsetof(OEMDEV, nGraphicsRGBColor) == 2626, "OEMDEV.nGraphicsRGBColor");
static_assert(offsetof(OEMDEV, CharRGBSc) == 2628, "OEMDEV.CharRGBSc");
// These asserts also hold the order character, image, graphics: exchanging two of the members
// would keep the size of OEMDEV but give each a wrong offset.
static_assert(offsetof(OEMDEV, ImageRGBSc) == 2800, "OEMDEV.ImageRGBSc");
static_assert(offsetof(OEMDEV, GraphRGBSc) == 2972, "OEMDEV.GraphRGBSc");
static_assert(offsetof(OEMDEV, nCharDestColor) == 3144, "OEMDEV.nCharDestColor");
static_assert(offsetof(OEMDEV, nImageDestColor) == 3146, "OEMDEV.nImageDestColor");
static_assert(offsetof(OEMDEV, nGraphDestColor) == 3148, "OEMDEV.nGraphDestColor");
static_assert(offsetof(OEMDEV, CharDestSc) == 3150, "OEMDEV.CharDestSc");
static_assert(offsetof(OEMDEV, ImageDestSc) == 3322, "OEMDEV.ImageDestSc");
static_assert(offsetof(OEMDEV, GraphDestSc) == 3494, "OEMDEV.GraphDestSc");
static_assert(offsetof(OEMDEV, bImgEdge) == 3666, "OEMDEV.bImgEdge");
static_assert(offsetof(OEMDEV, bTextEdge) == 3667, "OEMDEV.bTextEdge");
static_assert(offsetof(OEMDEV, bGraphEdge) == 3668, "OEMDEV.bGraphEdge");
static_assert(offsetof(OEMDEV, bMatchPaperColor) == 3669, "OEMDEV.bMatchPaperColor");
static_assert(offsetof(OEMDEV, nSimCMYKGray) == 3670, "OEMDEV.nSimCMYKGray");
static_assert(offsetof(OEMDEV, nJpegCompressRatio) == 3672, "OEMDEV.nJpegCompressRatio");
static_assert(offsetof(OEMDEV, nJpegSamplingRate) == 3673, "OEMDEV.nJpegSamplingRate");
static_assert(offsetof(OEMDEV, nTTFont) == 3674, "OEMDEV.nTTFont");
static_assert(offsetof(OEMDEV, nFontDownLoad) == 3675, "OEMDEV.nFontDownLoad");
static_assert(offsetof(OEMDEV, SubTTFontName) == 3676, "OEMDEV.SubTTFontName");
static_assert(offsetof(OEMDEV, bySubPrnFontIndex) == 4540, "OEMDEV.bySubPrnFontIndex");
static_assert(offsetof(OEMDEV, SubPrnFontName) == 4567, "OEMDEV.SubPrnFontName");
// The fillers around this field are covered by the distances: SubPrnFontName ends at 5430, and the
// next array starts at 5436.
static_assert(offsetof(OEMDEV, SubFontEntryNum) == 5432, "OEMDEV.SubFontEntryNum");
static_assert(offsetof(OEMDEV, SubTTFontNameNumber) == 5436, "OEMDEV.SubTTFontNameNumber");
static_assert(offsetof(OEMDEV, bPPTRmvWhiteBkg) == 5544, "OEMDEV.bPPTRmvWhiteBkg");
static_assert(offsetof(OEMDEV, bUserAuthentication) == 5548, "OEMDEV.bUserAuthentication");
static_assert(offsetof(OEMDEV, bAccountTracking) == 5549, "OEMDEV.bAccountTracking");
static_assert(offsetof(OEMDEV, bEmailNotify) == 5550, "OEMDEV.bEmailNotify");
static_assert(offsetof(OEMDEV, szEmailAddress) == 5551, "OEMDEV.szEmailAddress");
static_assert(offsetof(OEMDEV, nUserAuthType) == 5680, "OEMDEV.nUserAuthType");
static_assert(offsetof(OEMDEV, szRecipientUserName) == 5682, "OEMDEV.szRecipientUserName");
static_assert(offsetof(OEMDEV, byRecipientPassword) == 5844, "OEMDEV.byRecipientPassword");
static_assert(offsetof(OEMDEV, nRecipientPasswordLen) == 5926, "OEMDEV.nRecipientPasswordLen");
static_assert(offsetof(OEMDEV, szDepartmentName) == 5928, "OEMDEV.szDepartmentName");
static_assert(offsetof(OEMDEV, byDepartmentPassword) == 5937, "OEMDEV.byDepartmentPassword");
static_assert(offsetof(OEMDEV, nDepartmentPasswordLen) == 6010, "OEMDEV.nDepartmentPasswordLen");
static_assert(offsetof(OEMDEV, szInitDeptPassword) == 6012, "OEMDEV.szInitDeptPassword");
static_assert(offsetof(OEMDEV, dwMSRevision) == 6020, "OEMDEV.dwMSRevision");
static_assert(offsetof(OEMDEV, szMSSettingName) == 6024, "OEMDEV.szMSSettingName");
static_assert(offsetof(OEMDEV, wMSFieldCount) == 6056, "OEMDEV.wMSFieldCount");
static_assert(offsetof(OEMDEV, MSFields) == 6058, "OEMDEV.MSFields");
// The ten login records fill 6058 + 10 * 174 = 7798 exactly.
static_assert(offsetof(OEMDEV, szMSTrailer) == 7798, "OEMDEV.szMSTrailer");
static_assert(offsetof(OEMDEV, nLowDensity) == 7832, "OEMDEV.nLowDensity");
static_assert(offsetof(OEMDEV, sizServerPaper) == 7833, "OEMDEV.sizServerPaper");
static_assert(offsetof(OEMDEV, sizServerPaper.cx) == 7833, "OEMDEV.sizServerPaper.cx");
static_assert(offsetof(OEMDEV, sizServerPaper.cy) == 7835, "OEMDEV.sizServerPaper.cy");
static_assert(offsetof(OEMDEV, bRotate270) == 7837, "OEMDEV.bRotate270");
static_assert(offsetof(OEMDEV, nEasySetState) == 7839, "OEMDEV.nEasySetState");
static_assert(offsetof(OEMDEV, szEasySetName) == 7840, "OEMDEV.szEasySetName");
// An offset at the last element checks the step between elements as well as the start: 167 + 387 =
// 554.
static_assert(offsetof(OEMDEV, PTInfoEach[9]) == 167 + 43 * 9, "OEMDEV.PTInfoEach[9]");
// Row 26 starts at 3676 + 832 = 4508 and ends at 4539, directly before bySubPrnFontIndex.
static_assert(offsetof(OEMDEV, SubTTFontName[26]) == 3676 + 32 * 26, "OEMDEV.SubTTFontName[26]");
// Row 26 starts at 4567 + 832 = 5399 and ends at 5430, which leaves 5431 for the filler.
static_assert(offsetof(OEMDEV, SubPrnFontName[26]) == 4567 + 32 * 26, "OEMDEV.SubPrnFontName[26]");
// The last entry is at 5436 + 104 = 5540; its 4 bytes reach up to bPPTRmvWhiteBkg at 5544.
static_assert(offsetof(OEMDEV, SubTTFontNameNumber[26]) == 5436 + 4 * 26, "OEMDEV.SubTTFontNameNumber[26]");
// The last record starts at 6058 + 1566 = 7624, and 174 bytes more give the 7798 of szMSTrailer.
static_assert(offsetof(OEMDEV, MSFields[9]) == 6058 + 174 * 9, "OEMDEV.MSFields[9]");
