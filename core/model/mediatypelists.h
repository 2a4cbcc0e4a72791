// The six lists of the media-type dialogs (size, orientation, type, weight,
// colour, hole), built from the capability block's lists at load.
#pragma once
#include <windows.h>
#include "core/model/qnv.h"
#include "core/model/capsblock.h"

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
