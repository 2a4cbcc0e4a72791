// Per-page (inter-sheet) lists: a new list's defaults, deep copies and their
// release. Headers and entry arrays live on the global heap, zero-filled.
#pragma once
#include <windows.h>
#include "core/records/perpagerecs.h"

// The tab paper a new list starts with; replaced at load from the model's
// tab-paper sizes and the locale's default paper.
extern TabPaper g_DefaultTabPaper;

// 0 when the list already has a name; else names it after row nListNo of the
// PerPageSetting table (empty when no row has that value), gives it the
// default tab paper and returns 1. Count and entries are not touched.
int GetPerPageListDefault(INTERSHEETLIST* pList, DWORD nListNo);
// A deep copy with its own entry array, or NULL when memory runs out, when
// the entries cannot be sized, or when entries are counted but absent.
INTERSHEETLIST* CopyInterSheetList(const INTERSHEETLIST* pList);
// Frees the entry array, then the header; NULL is allowed.
void FreeInterSheetList(INTERSHEETLIST* pList);
