// Stored layouts of the device-option block DEVOPTION and the device area
// DEVAREA that holds it. Both are kept in printer data and in the host's
// devmode as they stand, reserved bytes included.
#pragma once
#include <windows.h>
#include <stddef.h>

constexpr DWORD DEVOPTION_SIZE = 968;
constexpr DWORD DEVAREA_SIZE = 1244;
constexpr int DEVOPTION_TRAYS = 10;
constexpr int DEVOPTION_MAX_OPTIONS = 64;
// DEVAREA is stored as two printer-data values of these sizes.
constexpr DWORD DEVAREA_PART1_SIZE = 1024;
constexpr DWORD DEVAREA_PART2_SIZE = DEVAREA_SIZE - DEVAREA_PART1_SIZE;

#pragma pack(push, 1)
// Media loaded in one input tray; -1 (255 for PaperPrePunched) is unknown.
struct DEVTRAYROW {
    char  szTrayKey[32];      // keyword of the tray's input-tray row
    DWORD dwTrayId;           // value of that row
    SHORT PaperSize;          // paper id
    SHORT PaperDir;           // 1 portrait, 2 landscape
    SHORT PaperType;          // MediaType id
    SHORT PaperWeight;        // MediaWeight id
    SHORT PaperColor;         // MediaColor id
    BYTE  PaperPrePunched;    // MediaPrePunched id
    BYTE  byReserved47;
};

// The printer's device settings: tray media, encryption key, acquisition of
// the device information, installed options and initial-setup switches.
struct DEVOPTION {
    DEVTRAYROW TrayRows[DEVOPTION_TRAYS];            // 0
    WORD  EncryptionKey;                             // 480: 0 off, 1 on
    BYTE  byEncryptionKeyData[73];                   // 482: stored, enciphered form
    BYTE  byReserved555;
    SHORT nEncryptionKeyLen;                         // 556
    BYTE  Vistaline;                                 // 558
    BYTE  byReserved559;
    SHORT AutoAcquisition;                           // 560: 1 on, 0 off
    BYTE  CustomAcquisition;                         // 562: 0 from the port, 2 IPAddress
    BYTE  byReserved563;
    WCHAR IPAddress[64];                             // 564
    DWORD OptionCount;                               // 692: at most 64
    DWORD Option[DEVOPTION_MAX_OPTIONS];             // 696: choice per DeviceOption row
    SHORT EMFSpool;                                  // 952
    SHORT DisplayConstMsg;                           // 954
    SHORT UseServerForm;                             // 956
    SHORT FirstSheetAll;                             // 958
    SHORT HardSecurityMode;                          // 960
    SHORT DeviceSwitchA;                             // 962: 1 on
    SHORT DeviceSwitchB;                             // 964: 1 on
    BYTE  byReserved966[2];
};

// Published halftone description of the device (winddi's layout).
struct DEVHTCIECHROMA {
    LONG x;
    LONG y;
    LONG Y;
};

struct DEVHTCOLORINFO {
    DEVHTCIECHROMA Red, Green, Blue, Cyan, Magenta, Yellow, AlignmentWhite;
    LONG RedGamma, GreenGamma, BlueGamma;
    LONG MagentaInCyanDye, YellowInCyanDye, CyanInMagentaDye;
    LONG YellowInMagentaDye, CyanInYellowDye, MagentaInYellowDye;
};

struct DEVHTINFO {
    DWORD HTFlags;
    DWORD HTPatternSize;
    DWORD DevPelsDPI;
    DEVHTCOLORINFO ColorInfo;
};

// The device area beside the private devmode.
struct DEVAREA {
    DEVHTINFO HTInfo;                                // 0
    DEVOPTION DevOption;                             // 132
    char  szUserName[81];                            // 1100: user settings dialog
    BYTE  byReserved1181[63];
};
#pragma pack(pop)

static_assert(sizeof(DEVTRAYROW) == 48, "DEVTRAYROW");
static_assert(offsetof(DEVTRAYROW, dwTrayId) == 32, "DEVTRAYROW.dwTrayId");
static_assert(offsetof(DEVTRAYROW, PaperSize) == 36, "DEVTRAYROW.PaperSize");
static_assert(offsetof(DEVTRAYROW, PaperDir) == 38, "DEVTRAYROW.PaperDir");
static_assert(offsetof(DEVTRAYROW, PaperType) == 40, "DEVTRAYROW.PaperType");
static_assert(offsetof(DEVTRAYROW, PaperWeight) == 42, "DEVTRAYROW.PaperWeight");
static_assert(offsetof(DEVTRAYROW, PaperColor) == 44, "DEVTRAYROW.PaperColor");
static_assert(offsetof(DEVTRAYROW, PaperPrePunched) == 46, "DEVTRAYROW.PaperPrePunched");

static_assert(sizeof(DEVOPTION) == DEVOPTION_SIZE, "DEVOPTION");
static_assert(offsetof(DEVOPTION, EncryptionKey) == 480, "DEVOPTION.EncryptionKey");
static_assert(offsetof(DEVOPTION, byEncryptionKeyData) == 482, "DEVOPTION.byEncryptionKeyData");
static_assert(offsetof(DEVOPTION, nEncryptionKeyLen) == 556, "DEVOPTION.nEncryptionKeyLen");
static_assert(offsetof(DEVOPTION, Vistaline) == 558, "DEVOPTION.Vistaline");
static_assert(offsetof(DEVOPTION, AutoAcquisition) == 560, "DEVOPTION.AutoAcquisition");
static_assert(offsetof(DEVOPTION, CustomAcquisition) == 562, "DEVOPTION.CustomAcquisition");
static_assert(offsetof(DEVOPTION, IPAddress) == 564, "DEVOPTION.IPAddress");
static_assert(offsetof(DEVOPTION, OptionCount) == 692, "DEVOPTION.OptionCount");
static_assert(offsetof(DEVOPTION, Option) == 696, "DEVOPTION.Option");
static_assert(offsetof(DEVOPTION, EMFSpool) == 952, "DEVOPTION.EMFSpool");
static_assert(offsetof(DEVOPTION, DisplayConstMsg) == 954, "DEVOPTION.DisplayConstMsg");
static_assert(offsetof(DEVOPTION, UseServerForm) == 956, "DEVOPTION.UseServerForm");
static_assert(offsetof(DEVOPTION, FirstSheetAll) == 958, "DEVOPTION.FirstSheetAll");
static_assert(offsetof(DEVOPTION, HardSecurityMode) == 960, "DEVOPTION.HardSecurityMode");
static_assert(offsetof(DEVOPTION, DeviceSwitchA) == 962, "DEVOPTION.DeviceSwitchA");
static_assert(offsetof(DEVOPTION, DeviceSwitchB) == 964, "DEVOPTION.DeviceSwitchB");

static_assert(sizeof(DEVHTINFO) == 132, "DEVHTINFO");
static_assert(sizeof(DEVAREA) == DEVAREA_SIZE, "DEVAREA");
static_assert(offsetof(DEVAREA, DevOption) == 132, "DEVAREA.DevOption");
static_assert(offsetof(DEVAREA, szUserName) == 1100, "DEVAREA.szUserName");
