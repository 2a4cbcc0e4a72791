// Edit-field rules: per field, from the model description file, which
// characters may be typed, how long the text may be, the numeric range and
// the messages that explain a violation; and the functions that apply them
// while the user types, when a dialog validates, when a page sets up a
// numeric field and when imported values are checked.
#pragma once
#include <windows.h>

#include "core/model/qnv.h"
#include "core/model/capsblock.h"
#include "core/sheet/sheetctx.h"

constexpr DWORD EDITLIMIT_CHARS = 101;     // length in characters
constexpr DWORD EDITLIMIT_BYTES = 102;     // length in bytes of the ANSI code page
constexpr DWORD EDITLIMIT_NONE = 103;
constexpr DWORD EDITLIST_ALLOW = 106;
constexpr DWORD EDITLIST_FORBID = 107;
constexpr DWORD EDITRANGE_FILTER = 111;    // filter while typing
constexpr DWORD EDITRANGE_CHECK = 112;     // filter and range check on validation
constexpr DWORD EDITLENGTH_CHECK = 113;
constexpr DWORD EDITRANGE_OFF = 114;       // the rule is switched off for every check
constexpr LONG EDITRULE_NOBOUND = (LONG)0x80000000;

// Units of values and displays.
constexpr int EDITUNIT_MM = 1, EDITUNIT_MM10 = 2, EDITUNIT_IN100 = 3, EDITUNIT_IN1000 = 4;

struct EDITCHARLIST {
    DWORD dwKind;      // EDITLIST_ALLOW, EDITLIST_FORBID, anything else: ignored
    DWORD cbLength;
    BYTE* pChars;      // single-byte characters, or UTF-16 units in list 3
};

struct EDITRULE {
    BYTE  byUnused[24];
    DWORD dwLimitKind;
    DWORD dwMinLength;
    DWORD dwMaxLength;
    LONG  nMinValue;
    LONG  nMaxValue;
    DWORD dwUnused44;
    EDITCHARLIST Lists[4];     // letters, digits, other single-byte, double-byte
    DWORD dwRangeKind;
    DWORD dwRangeCaption;
    DWORD dwRangeText;
    DWORD dwRangeFormatMM;     // range line for millimetre and plain displays
    DWORD dwRangeFormatIN;     // range line for inch displays
    DWORD dwLengthKind;
    DWORD dwLengthCaption;
    DWORD dwLengthText;
    DWORD dwLengthFormat;
    DWORD dwLengthUnused;
};

struct EDITRULEROW {
    char szKeyword[64];
    DWORD dwCtrlId;            // 0 ends the table
    EDITRULE* pRule;           // NULL until loaded
};
constexpr int EDITRULE_ROWS = 32;
extern EDITRULEROW g_EditRuleTable[EDITRULE_ROWS + 1];

// Loading: every row whose section exists gets its rule. The format check
// runs once the message records are loaded and refuses a range-line format
// with anything but two text conversions and a length-line format with
// anything but two number conversions.
void LoadEditRules(QNVCTX* ctx, const CAPSBLOCK* pCaps);
void CheckEditRuleFormats(void);
void FreeEditRules(void);
const EDITRULE* FindEditRule(DWORD dwCtrlId);
const EDITRULE* FindEditRuleByKeyword(const char* pszKeyword);

void ConvEditRuleUnit(int nFrom, int nTo, LONG* pnValue, int nRounding);
LONG ParseEditValue(int nDisplayUnit, const WCHAR* pszText);
int FilterEditRuleChars(const EDITRULE* pRule, char* pszAnsi, int* pnAnsi, WCHAR* pszWide, int* pnWide,
                        int* pnRemoved);
int FormatEditValue(LONG nValue, int nValueUnit, int nDisplayUnit, WCHAR* pszOut, int cchOut);

void LimitEditByRule(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nDefaultLimit);
void SetEditRuleRange(HWND hDlg, DWORD dwIgnored, int nEditId, int nUpDownId, int nLabelId, int nValueUnit,
                      int nDisplayUnit);
int CheckEditRuleRange(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nUpDownId, int nValueUnit,
                       int nDisplayUnit, int nMaxLength);
int CheckEditRuleText(HWND hDlg, const PAGECTX* pCtx, int nEditId, int nUpDownId, int nValueUnit,
                      int nDisplayUnit, int nMaxLength);
int ShowEditRuleError(const EDITRULE* pRule, HWND hDlg, int nEditId, BOOL bWithRange, int nValueUnit,
                      int nDisplayUnit);
int ApplyEditRuleToText(const char* pszKeyword, const WCHAR* pszText, int nMaxLength);
