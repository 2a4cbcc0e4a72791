// Readers of one default value of a section for the default devmode, and the
// media-type lists of the media-type dialogs. The option lists themselves,
// their rows and the tray map live in capsblock.h.
#pragma once
#include <windows.h>
#include "core/qnv.h"
#include "core/capsblock.h"
#include "core/devmoderecs.h"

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

// The media-type lists: size, orientation, type, weight, colour, hole.
constexpr int MEDIATYPE_LIST_COUNT = 6;
enum { MTL_SIZE, MTL_ORIENT, MTL_TYPE, MTL_WEIGHT, MTL_COLOR, MTL_HOLE };
extern OPTTBLREC** g_MediaTypeLists;   // built at load; NULL without a model
OPTTBLREC** LoadMediaTypeLists(QNVCTX* ctx, const CAPSBLOCK* pCaps);
void FreeMediaTypeLists(OPTTBLREC** ppLists);
void FillMediaSizeList(QNVCTX* ctx, OPTTBLREC* pDest, const PAPERSIZEROW* pSrc);
void FillMediaOrientList(QNVCTX* ctx, OPTTBLREC* pDest);
void FillMediaTypeKindList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc);
void FillMediaWeightList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc);
void FillMediaColorList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc);
void FillMediaHoleList(QNVCTX* ctx, OPTTBLREC* pDest, const OPTROW240* pSrc);
BOOL GetSectionKeyText(QNVCTX* ctx, const char* pszKey, const char* pszSection, WCHAR* pszOut, DWORD cchOut);
void InitOptionRow(OPTTBLREC* pRow);
void CopyOptionRow(OPTTBLREC* pRow, const OPTROWHDR* pSrc, const WCHAR* pszText);
BOOL IsEnableMediaWeight(const CAPSBLOCK* pCaps);
BOOL IsEnableMediaColor(const CAPSBLOCK* pCaps);
BOOL IsEnableMediaPrePunched(const CAPSBLOCK* pCaps);
