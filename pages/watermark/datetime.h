// The date and time formats of the stamps: which format record a dialog
// edits, the format rows of the model, the sample text built from their
// option texts, and the two dialogs that edit them.
#pragma once
#include <windows.h>

#include "core/core.h"

// The sample field holds 63 characters.
constexpr int DATETIME_SAMPLE_CCH = 64;

// The format record of a private devmode that a selector names: 1 the
// copy-protect text's, any other value the date/time stamp's.
DATETIMEFMT* SelectDateTimeFmt(OEMDEV* pDev, BYTE bySelector);
// The record of the sheet's private devmode that the sheet's selector names;
// NULL without a private devmode.
DATETIMEFMT* GetEditedDateTimeFmt(const PAGECTX* pCtx);

// The option row of a date or time format code, NULL when none has it.
const OPTTBLREC* FindDateFormatRow(DWORD dwCode);
const OPTTBLREC* FindTimeFormatRow(DWORD dwCode);

// The sample of a date text and, when the time is printed, a time text (each
// an option text: the pattern in its brackets; NULL counts as empty): the
// date without its first and last character, a blank, the time without its
// first character, then the last character dropped; never more than
// cchOut - 1 characters.
void JoinDateTimeSample(const WCHAR* pszDate, const WCHAR* pszTime, WCHAR* pszOut, int cchOut);
// The sample of a format record; FALSE (the buffer untouched) when its date
// code, or its time code while the time is printed, matches no option.
BOOL BuildDateTimeSample(const DATETIMEFMT* pFmt, WCHAR* pszOut, int cchOut);
