// Readers of one default value of a section, used while the default private
// devmode is built. The option lists they read live in capsblock.h.
#pragma once
#include <windows.h>
#include "core/model/qnv.h"
#include "core/model/capsblock.h"
#include "core/records/devmoderecs.h"

// A u32 of the record that the section's list header names as its default
// (the value field is at +12); FALSE when the section or the record is missing.
BOOL ReadDefaultRecordField(QNVCTX* ctx, const char* pszSection, DWORD dwOfs, DWORD* pdwValue);
inline BOOL ReadDefaultValue(QNVCTX* ctx, const char* pszSection, DWORD* pdwValue)
{
    return ReadDefaultRecordField(ctx, pszSection, 12, pdwValue);
}

// Readers of one default for the default devmode; each first takes the key
// of the section's default record and gives 0 when there is none.
BOOL ReadDefaultTrayValue(QNVCTX* ctx, const char* pszSection, SHORT* pnValue);
BOOL ReadDefaultOptionByte(QNVCTX* ctx, const char* pszSection, const OPTTBLREC* pList, BYTE* pbyValue);
BOOL ReadDefaultOptionWord(QNVCTX* ctx, const char* pszSection, const OPTTBLREC* pList, WORD* pwValue,
                           WCHAR* pszText /* 41 units or NULL */);
BOOL ReadDefaultLocation(QNVCTX* ctx, const char* pszSection, const OPTROW272* pList, OEMDEV* pDev);
BOOL ReadRangeDefault(QNVCTX* ctx, const char* pszSection, DWORD* pdwValue);
void InitTrayMediaDefaults(const CAPSBLOCK* pCaps, OEMDEV* pDev);
