// The preset context lists of a property sheet (lists/sheetlists.h): how
// they are loaded, saved, released and replaced from a preset.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/sheet/sheetctx.h"
#include "lists/sheetlists.h"
#include "settings/settingsrecs.h"

void LoadSheetPresetLists(const PAGECTX* pCtx);
void SaveSheetPresetLists(const PAGECTX* pCtx);
void FreeSheetPresetLists(const PAGECTX* pCtx);

// Replacing the sheet's lists from a preset. Rows are copied by count, at
// most as many as the sheet's buffers hold.
void ApplyPresetInterSheets(const PAGECTX* pCtx, INTERSHEETLIST* const* ppLists);
void ApplyPresetForms(const PAGECTX* pCtx, const SETTINGSFORMROW* pRows, DWORD nRows);
void ApplyPresetPublicWMarks(const PAGECTX* pCtx, const WMINFO* pRows, DWORD nRows);
void ApplyPresetPrivateWMarks(const PAGECTX* pCtx, const WMINFO* pRows, DWORD nRows);
void ApplyPresetWMarkOrder(const PAGECTX* pCtx, const WMORDER* pRows, DWORD nRows);
