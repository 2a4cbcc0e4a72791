// Where a middle-server login field of the devmode (one 174-byte MSFIELDREC)
// keeps its enciphered value by field type, and the value read back.
#pragma once
#include <windows.h>

#include "core/records/devmoderecs.h"

// Offset and size of a value, and the offset of its i16 stored length.
struct MSAREA { WORD off, cb, lenOff; };
// The seven date-time parts: year, month, day, hour, minute, zone hours,
// zone minutes.
extern const MSAREA kDateAreas[7];
// The value area of types 1, 2, 3, 5, 6, 9 and 10; FALSE for the others.
BOOL ValueArea(BYTE nType, MSAREA* p);
// A stored value deciphered into pszOut (UTF-8), or an empty text; pszOut
// must hold the area's size and a NUL.
void StoredValue(HANDLE hPrinter, const MSFIELDREC* pRec, const MSAREA& a, char* pszOut, DWORD cbOut);
