// What the settings folder offers the rest of the library.
#pragma once
#include <windows.h>

#include "base/base.h"
#include "settings/settingsrecs.h"

// ---------------------------------------------------------------------------
// Settings document: an INI-style text held as an ordered list of sections,
// each an ordered list of lines kept exactly as read (comments and empty
// lines included), so a text that is parsed, changed in a few keys and
// emitted again keeps everything else as it stood. All text is UTF-16;
// files are UTF-8 with a byte-order mark and CR LF line ends.
//
// Every operation leaves the cause of a failure in the thread's last-error
// value (ERROR_INVALID_PARAMETER for missing or empty arguments) and leaves
// the last-error value untouched on success.
// ---------------------------------------------------------------------------

constexpr DWORD SETTINGS_MAX_SECTION = 255;    // characters of a section name
constexpr DWORD SETTINGS_MAX_KEYVALUE = 1023;  // characters of a key or a value
// Settings files larger than this are refused (ERROR_FILE_TOO_LARGE): the
// library runs inside the host's process and must not claim its memory for
// a file that cannot be a settings file.
constexpr DWORD SETTINGS_MAX_FILE_BYTES = 16 * 1024 * 1024;

enum SETTINGSLINEKIND : DWORD {
    SLK_COMMENT = 0,   // trimmed line begins with ';'; no key, no value
    SLK_KEY = 1,       // the key is not empty
    SLK_KEYLESS = 2,   // empty line, or blank before the first '='
};

struct SETTINGSLINE {
    WCHAR* pszText;        // the whole line, without its line end
    DWORD cchText;         // characters of pszText (a parsed line may hold U+0000)
    DWORD dwKind;          // SETTINGSLINEKIND
    WCHAR* pszKey;         // trimmed, at most 1,023 characters; NULL for a comment
    WCHAR* pszValue;       // trimmed, at most 1,023 characters; NULL for a comment
    DWORD dwKeyHash;       // hash of pszKey, for the section's key index
    SETTINGSLINE* pPrev;
    SETTINGSLINE* pNext;
};

struct SETTINGSSECTION {
    WCHAR* pszName;        // at most 255 characters; "" for the lines before any header
    SETTINGSLINE* pFirst;
    SETTINGSLINE* pLast;
    SETTINGSSECTION* pPrev;
    SETTINGSSECTION* pNext;
    // Index of the first key line of each key, built once a section holds
    // enough key lines; NULL means lookups walk the lines.
    SETTINGSLINE** ppIndex;
    DWORD cIndexSlots;     // a power of two
    DWORD cIndexed;
    DWORD cKeyLines;
};

struct SETTINGSDOC {
    SETTINGSSECTION* pFirst;
    SETTINGSSECTION* pLast;
};

SETTINGSDOC* NewSettingDoc(void);
SETTINGSDOC* ParseSettingDocText(const WCHAR* pszText, DWORD cchText);
SETTINGSDOC* ParseSettingDocBytes(const void* pText, DWORD cbText);
SETTINGSDOC* LoadSettingDocFile(const WCHAR* pszPath);
WCHAR* EmitSettingDocText(const SETTINGSDOC* pDoc, DWORD* pcbText);
BOOL SaveSettingDocFile(const SETTINGSDOC* pDoc, const WCHAR* pszPath);
void FreeSettingDoc(SETTINGSDOC* pDoc);
void FreeSettingText(WCHAR* pszText);

BOOL GetSettingStr(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                   const WCHAR* pszDefault, WCHAR* pszOut, DWORD cchOut);
BOOL PutSettingStr(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                   const WCHAR* pszValue);
BOOL GetSettingQuotedStr(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                         WCHAR* pszOut, DWORD cchOut);
BOOL PutSettingQuotedStr(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                         const WCHAR* pszValue);
BOOL GetSettingQuotedStrA(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                          char* pszOut, DWORD cbOut);
BOOL PutSettingQuotedStrA(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                          const char* pszValue);
BOOL GetSettingInt(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                   INT32* pnOut);
BOOL PutSettingInt(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, INT32 nValue);
// Typed reads of outside texts look before they take: a key that is
// missing or empty leaves its field as it was.
BOOL HasSettingValue(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey);
DWORD CountSettingKeys(const SETTINGSDOC* pDoc, const WCHAR* pszSection);

// ---------------------------------------------------------------------------
// Settings texts. Every serialiser takes a direction (SETTINGS_WRITE writes
// the document from the objects, SETTINGS_READ reads it into them), goes on
// past a failing key and returns TRUE only when every key succeeded; the
// first failure's error stays in the thread's last-error value. Reading an
// outside text never stores a value outside its field's range, never lets a
// count read from the text allocate more records than the text holds, and
// leaves a field as it was when the text does not carry its key.
// ---------------------------------------------------------------------------

constexpr int SETTINGS_READ = 0;
constexpr int SETTINGS_WRITE = 1;

// Header sections "DriverInfo" and "EasySetName".
BOOL SerializeEasySetHead(int nDirection, SETTINGSDOC* pDoc, const EASYSETNAMEROW* pNameRow,
                          EASYSETHEAD* pHead, int* pbChanged);
BOOL ReadEasySetHead(SETTINGSDOC* pDoc, const EASYSETNAMEROW* pNameRow, EASYSETHEAD* pHead, int* pbChanged);
BOOL WriteEasySetHead(SETTINGSDOC* pDoc, EASYSETHEAD* pHead);
// Fills the driver fields of a header for this library and printer: driver
// name, version, environment and the model's language; versionnum 1.
void FillEasySetHeadDriver(EASYSETHEAD* pHead, HANDLE hPrinter);

// Section "OEMDEV".
BOOL SerializeOEMDev(SETTINGSDOC* pDoc, OEMDEV* pDev, int nDirection, const RECALLFLAGS* pFlags);
BOOL WriteOEMDevSection(SETTINGSDOC* pDoc, OEMDEV* pDev);
BOOL ReadOEMDevSection(SETTINGSDOC* pDoc, OEMDEV* pDev, const RECALLFLAGS* pFlags);

// Sections "InterSheet1" to "InterSheet10".
BOOL SerializeInterSheetLists(SETTINGSDATA* pData, int nDirection, SETTINGSDOC* pDoc, const RECALLFLAGS* pFlags);

// Sections "Overlay", "Watermark_Private", "Watermark_Public",
// "Watermark_Order" and "ColorProfile".
BOOL SerializeOverlayForms(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection, const RECALLFLAGS* pFlags);
BOOL SerializeWatermarkList(const RECALLFLAGS* pFlags, SETTINGSDATA* pData, BOOL bPublic, int nDirection,
                            SETTINGSDOC* pDoc);
BOOL SerializeWatermarkOrder(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection, const RECALLFLAGS* pFlags);
BOOL SerializeColorProfiles(SETTINGSDATA* pData, int nDirection, SETTINGSDOC* pDoc, const RECALLFLAGS* pFlags);

// Printer sections of a settings file.
BOOL SerializeDeviceOptions(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);
BOOL SerializeSourceTrays(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);
BOOL SerializeAcquisition(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);
BOOL SerializeInitialSetting(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);
BOOL SerializeVistalineSetting(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);
BOOL SerializeCustomPapers(SETTINGSDOC* pDoc, SETTINGSDATA* pData, int nDirection);

// Whole texts: the preset text (header, devmode and the lists that travel
// with a preset, read with the head's recall flags) and the settings file
// (the same with every flag set, then the printer sections).
BOOL SerializeEasySetData(int nDirection, SETTINGSDOC* pDoc, SETTINGSDATA* pData);
BOOL WriteEasySetData(SETTINGSDOC* pDoc, DWORD dwIgnored, SETTINGSDATA* pData);
BOOL SerializeSettingsFile(int nDirection, SETTINGSDOC* pDoc, SETTINGSDATA* pData);
// Reads a preset text of cbText bytes (UTF-16) over a copy of pDev: a new
// data with the head copied from pHead, or NULL when memory runs out, the
// text cannot be parsed or any section fails. pDev is changed only when
// the whole text was read.
SETTINGSDATA* ReadEasySetText(const EASYSETHEAD* pHead, const void* pText, DWORD cbText, OEMDEV* pDev);
// The same for the header of a preset record, which is followed in memory
// by the pointer to the record's text (dwTextSize bytes).
SETTINGSDATA* ReadEasySetData(DWORD dwIgnored, const EASYSETHEAD* pHead, OEMDEV* pDev);
SETTINGSDATA* NewEasySetData(void);
void FreeEasySetData(SETTINGSDATA* pData);
void DeleteEasySetData(SETTINGSDATA* pData);

// The ten per-page lists of a printer, per user ("InterSheetList1" to 10).
HKEY OpenInterSheetListKey(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter, DWORD nList);
INTERSHEETLIST* ReadInterSheetList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                                   DWORD nList);
BOOL WriteInterSheetList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver, DWORD nList,
                         const INTERSHEETLIST* pList);
