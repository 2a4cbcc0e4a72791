// What the settings folder offers the rest of the library.
#pragma once
#include <windows.h>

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
