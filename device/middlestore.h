// The device's middle-server login form, kept per user and printer in the
// value "ControlInfo" of "Software\maker\driver\printer\Middle Server
// Setting", every text encrypted. Two fixed binary formats: the form as the
// device's client library hands it over, and the stored value.
#pragma once
#include <windows.h>
#include <stddef.h>

#pragma pack(push, 1)
// Type 1: text.
struct MSDEFTEXT {
    char szDefault[128];
    BYTE nInputKind;      // 1 edit, 2 password edit, other: no control
    BYTE nCharClass;      // 2 printable ASCII, 3 ASCII letters and digits, other any
    BYTE nMinLen;
    BYTE nMaxLen;         // 0: 64
};
// Type 2: number.
struct MSDEFNUMBER {
    LONG lDefault;
    BYTE nInputKind;      // 1 edit, 2 password edit
    BYTE byCarried;
    BYTE byUnused[2];
    LONG lMin;            // a minimum not below the maximum: no range
    LONG lMax;
};
// Type 3: yes/no.
struct MSDEFYESNO {
    BYTE nDefault;
    char szFirst[32];     // value 1
    char szSecond[32];    // value 0
};
// Type 4: date and time.
struct MSDEFDATE {
    SHORT nYear;
    char szParts[6][8];   // month, day, hour, minute, zone hours, zone minutes
    BYTE nSubType;        // 1 date and time, 2 date, 3 time, other all
    BYTE nKeepStored;     // 1: an empty part takes the value stored before
};
// Type 5: fixed text.
struct MSDEFFIXED {
    char szText[128];
};
struct MSLISTITEM {
    char szValue[32];
    char szText[136];
};
constexpr int MSLIST_MAX = 20;
// Type 6: choice list.
struct MSDEFLIST {
    char szDefault[32];
    BYTE byCarried;
    BYTE nCount;          // at most 20 are used
    MSLISTITEM Items[MSLIST_MAX];
};
// Type 7: carried only.
struct MSDEFTYPE7 {
    BYTE nCount;
    char szTexts[20][32];
    BYTE byCarried;
    BYTE nListCount;
    MSLISTITEM Items[MSLIST_MAX];
};
// Types 9 and 10: text.
struct MSDEFTEXT2 {
    char szDefault[128];
    BYTE byCarried;
    char szText32[32];
    char szText16[16];
    BYTE nCharClass;
    BYTE nMinLen;
    BYTE nMaxLen;         // 0: 64
};

struct MSFIELDDEF {
    BYTE byFirst;
    char szLabel[64];
    char szDescription[256];
    char szKey[32];       // names the field in the devmode and the login
    BYTE nVisibility;     // 2 hides the field
    BYTE nInputState;     // 1 optional (warned when left empty), 2 hidden, 3 required, 4 read-only
    char szText8[8];
    BYTE nFieldType;      // 1 to 10
    MSDEFTEXT Text;
    MSDEFNUMBER Number;
    MSDEFYESNO YesNo;
    BYTE byUnused577;
    MSDEFDATE Date;
    MSDEFFIXED Fixed;
    MSDEFLIST List;
    MSDEFTYPE7 Type7;
    MSDEFTEXT2 Text9;
    MSDEFTEXT2 Text10;
    BYTE byUnused8515;
};

constexpr int MSFIELDDEF_MAX = 100;
constexpr int MSFIELD_USED = 10;
struct MIDDLESERVERSETTING {
    char szName[32];
    WORD wCount;          // at most 10 are used
    BYTE byUnused34[2];
    MSFIELDDEF Defs[MSFIELDDEF_MAX];
    char szClosing[32];
    BYTE byUnread[904];
};
#pragma pack(pop)

static_assert(sizeof(MSDEFTEXT) == 132, "MSDEFTEXT");
static_assert(sizeof(MSDEFNUMBER) == 16, "MSDEFNUMBER");
static_assert(offsetof(MSDEFNUMBER, lMin) == 8, "MSDEFNUMBER.lMin");
static_assert(sizeof(MSDEFYESNO) == 65, "MSDEFYESNO");
static_assert(sizeof(MSDEFDATE) == 52, "MSDEFDATE");
static_assert(offsetof(MSDEFDATE, nSubType) == 50, "MSDEFDATE.nSubType");
static_assert(sizeof(MSDEFFIXED) == 128, "MSDEFFIXED");
static_assert(sizeof(MSLISTITEM) == 168, "MSLISTITEM");
static_assert(sizeof(MSDEFLIST) == 3394, "MSDEFLIST");
static_assert(offsetof(MSDEFLIST, Items) == 34, "MSDEFLIST.Items");
static_assert(sizeof(MSDEFTYPE7) == 4003, "MSDEFTYPE7");
static_assert(offsetof(MSDEFTYPE7, byCarried) == 641, "MSDEFTYPE7.byCarried");
static_assert(offsetof(MSDEFTYPE7, nListCount) == 642, "MSDEFTYPE7.nListCount");
static_assert(sizeof(MSDEFTEXT2) == 180, "MSDEFTEXT2");
static_assert(offsetof(MSDEFTEXT2, szText16) == 161, "MSDEFTEXT2.szText16");
static_assert(offsetof(MSDEFTEXT2, nCharClass) == 177, "MSDEFTEXT2.nCharClass");
static_assert(sizeof(MSFIELDDEF) == 8516, "MSFIELDDEF");
static_assert(offsetof(MSFIELDDEF, szKey) == 321, "MSFIELDDEF.szKey");
static_assert(offsetof(MSFIELDDEF, nVisibility) == 353, "MSFIELDDEF.nVisibility");
static_assert(offsetof(MSFIELDDEF, nFieldType) == 363, "MSFIELDDEF.nFieldType");
static_assert(offsetof(MSFIELDDEF, Text) == 364, "MSFIELDDEF.Text");
static_assert(offsetof(MSFIELDDEF, Number) == 496, "MSFIELDDEF.Number");
static_assert(offsetof(MSFIELDDEF, YesNo) == 512, "MSFIELDDEF.YesNo");
static_assert(offsetof(MSFIELDDEF, Date) == 578, "MSFIELDDEF.Date");
static_assert(offsetof(MSFIELDDEF, Fixed) == 630, "MSFIELDDEF.Fixed");
static_assert(offsetof(MSFIELDDEF, List) == 758, "MSFIELDDEF.List");
static_assert(offsetof(MSFIELDDEF, Type7) == 4152, "MSFIELDDEF.Type7");
static_assert(offsetof(MSFIELDDEF, Text9) == 8155, "MSFIELDDEF.Text9");
static_assert(offsetof(MSFIELDDEF, Text10) == 8335, "MSFIELDDEF.Text10");
static_assert(sizeof(MIDDLESERVERSETTING) == 852572, "MIDDLESERVERSETTING");
static_assert(offsetof(MIDDLESERVERSETTING, Defs) == 36, "MIDDLESERVERSETTING.Defs");
static_assert(offsetof(MIDDLESERVERSETTING, szClosing) == 851636, "MIDDLESERVERSETTING.szClosing");

// The stored value.
constexpr DWORD CONTROLINFO_SIZE = 54752;
constexpr DWORD CIFIELD_SIZE = 5464;
#pragma pack(push, 1)
struct CONTROLINFO {
    char szMagic[4];      // "TDCI"
    DWORD dwZero;
    double dVersion;      // 31.07
    DWORD dwRevision;
    char szName[32];      // plain
    WORD wCount;          // as the device gave it
    BYTE byZero54[2];
    BYTE Fields[MSFIELD_USED][CIFIELD_SIZE];
    BYTE byClosing[49];   // encrypted
    BYTE byZero54745;
    WORD wClosingLen;
    BYTE byZero54748[4];
};
#pragma pack(pop)
static_assert(sizeof(CONTROLINFO) == CONTROLINFO_SIZE, "CONTROLINFO");
static_assert(offsetof(CONTROLINFO, dVersion) == 8, "CONTROLINFO.dVersion");
static_assert(offsetof(CONTROLINFO, dwRevision) == 16, "CONTROLINFO.dwRevision");
static_assert(offsetof(CONTROLINFO, wCount) == 52, "CONTROLINFO.wCount");
static_assert(offsetof(CONTROLINFO, Fields) == 56, "CONTROLINFO.Fields");
static_assert(offsetof(CONTROLINFO, byClosing) == 54696, "CONTROLINFO.byClosing");
static_assert(offsetof(CONTROLINFO, wClosingLen) == 54746, "CONTROLINFO.wClosingLen");

// Written by the device connection when the device's settings revision is
// new; the texts are encrypted with the middle-server field cipher.
void SaveControlInfo(HANDLE hPrinter, DWORD dwRevision, const MIDDLESERVERSETTING* pSetting);
// TRUE when a value of the right size, magic and version was read; either
// output may be NULL.
BOOL LoadControlInfo(HANDLE hPrinter, DWORD* pdwRevision, MIDDLESERVERSETTING* pSetting);
void DeleteControlInfo(HANDLE hPrinter);
