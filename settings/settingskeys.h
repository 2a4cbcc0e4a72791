// Typed keys of one section, shared by the section serialisers: one call per
// key writes the field or reads it back, by the direction of the walk.
#pragma once
#include <windows.h>

#include "settings/settings.h"

constexpr int SETTINGS_KEY_CHARS = 96;

// A walk over one section in one direction. The first failure's error is
// kept and put back as the last-error value by EndKeyWalk.
struct KEYWALK {
    SETTINGSDOC* pDoc;
    const WCHAR* pszSection;
    int nDirection;
    BOOL bOk;
    DWORD dwError;
};

void BeginKeyWalk(KEYWALK* pWalk, SETTINGSDOC* pDoc, const WCHAR* pszSection, int nDirection);
BOOL EndKeyWalk(KEYWALK* pWalk);
void FailKeyWalk(KEYWALK* pWalk, DWORD dwError);

// Integer forms: the field's width in bytes (1, 2 or 4) and sign. Written as
// the field's value in signed decimal (32-bit fields as all 32 bits signed);
// on reading, a value outside the field's width, or outside nMin..nMax when
// bRange is set, is refused and the field keeps its value.
void WalkInt(KEYWALK* pWalk, const WCHAR* pszKey, void* pField, int cbWidth, bool bSigned);
void WalkIntRange(KEYWALK* pWalk, const WCHAR* pszKey, void* pField, int cbWidth, bool bSigned, LONGLONG nMin,
                  LONGLONG nMax);
// Quoted strings: UTF-16 in a field of cch characters (a longer value is
// cut to cch - 1), or 8-bit of the ANSI code page in cb bytes (a value that
// does not fit fails its key and leaves the field).
void WalkStrW(KEYWALK* pWalk, const WCHAR* pszKey, WCHAR* pField, DWORD cch);
void WalkStrA(KEYWALK* pWalk, const WCHAR* pszKey, char* pField, DWORD cb);

// Reads an integer key: FALSE when it is missing or empty.
BOOL ReadIntKey(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, LONGLONG* pnValue);

// The key name of a formatted key ("ISPerPage%d.nStaple" and the like).
void FormatKeyName(WCHAR* pszOut, const WCHAR* pszFormat, ...);
