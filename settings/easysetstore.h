// The preset store: shared presets in the printer's data, private presets
// and the user's preset order in the user's registry key, and the sheet's
// preset list built from them.
#pragma once
#include <windows.h>

#include "core/sheet/sheetctx.h"
#include "settings/easyset.h"

constexpr DWORD EASYSET_CHUNK_BYTES = 16384;
constexpr DWORD EASYSET_MAX_SHARED = 30;     // the "Default" preset counted
constexpr DWORD EASYSET_MAX_PRIVATE = 20;
constexpr DWORD EASYSET_MAX_ALL = 50;
constexpr DWORD EASYSET_ORDER_ROWS = 50;
constexpr int EASYSET_ORDER_CHARS = 191;     // an order value with its terminator

struct EASYSETORDERROW {
    WCHAR szName[EASYSET_NAME_LEN];
    DWORD bPrivate;
};
struct EASYSETORDER {
    DWORD nRows;
    EASYSETORDERROW Rows[EASYSET_ORDER_ROWS];
};

// Where a chunked store lies: the printer's data or a registry key. Each
// call answers a Win32 result code.
struct EASYSETSTOREOPS {
    void* pContext;
    LONG (*pfnGet)(void* pContext, const WCHAR* pszName, void* pData, DWORD cbData, DWORD* pcbRead);
    LONG (*pfnSet)(void* pContext, const WCHAR* pszName, DWORD dwType, const void* pData, DWORD cbData);
    LONG (*pfnDelete)(void* pContext, const WCHAR* pszName);
};

// Writes a stream as chunks and the chunk count. A failure on the way puts
// the chunks it overwrote back, so the store reads as before or as the new
// stream, never as a mix. 1 on success.
int WriteEasySetChunks(const EASYSETSTOREOPS* pOps, const BYTE* pBytes, DWORD cbBytes);
// The stored stream (NULL and 0 bytes for an empty store), allocated with
// LocalAlloc.
BYTE* ReadEasySetChunks(const EASYSETSTOREOPS* pOps, DWORD* pcbBytes);
// Appends the whole, well-formed records of a stream to the list with the
// given scope; the first damaged record and all after it are left out.
// Answers the number of records appended.
DWORD AppendEasySetStream(EASYSETLIST* pList, const BYTE* pBytes, DWORD cbBytes, DWORD bPrivate);

int WriteEasySetPrnData(DWORD cbBytes, HANDLE hPrinter, const BYTE* pBytes);
int WriteEasySetUserReg(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                        const BYTE* pBytes, DWORD cbBytes);
int WriteEasySetOrder(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      const EASYSETORDER* pOrder);

int SaveSharedEasySets(const EASYSETLIST* pList, HANDLE hPrinter);
int SaveSharedEasySetsByName(const EASYSETLIST* pList, const WCHAR* pszPrinter);
int SavePrivateEasySets(const EASYSETLIST* pList, const WCHAR* pszMaker, const WCHAR* pszPrinter,
                        const WCHAR* pszDriver);
int SaveEasySetOrder(const EASYSETLIST* pList, const WCHAR* pszMaker, const WCHAR* pszPrinter,
                     const WCHAR* pszDriver);

void LoadSharedEasySets(EASYSETLIST* pList, HANDLE hPrinter, DWORD bSheet);
void LoadPrivateEasySets(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                         EASYSETLIST* pList);
void LoadEasySetOrder(const WCHAR* pszMaker, const WCHAR* pszDriver, const WCHAR* pszPrinter,
                      EASYSETORDER* pOrder);
void SortEasySetList(const EASYSETORDER* pOrder, EASYSETLIST* pList);

EASYSETLIST* BuildEasySetList(const PAGECTX* pCtx, const WCHAR* pszMaker);
void ResolveCurEasySet(EASYSETLIST* pList, const PAGECTX* pCtx, int bApply);

// The sheet's printer name and driver name; FALSE without a printer.
BOOL GetSheetPrinterNames(const PAGECTX* pCtx, WCHAR* pszPrinter, DWORD cchPrinter, WCHAR* pszDriver,
                          DWORD cchDriver);
// Writes the sheet's stores after the user changed its list: private,
// shared (needs administer access) and the order. 1 when every store that
// had to change was written.
int SaveSheetEasySets(const EASYSETLIST* pList, const PAGECTX* pCtx, BOOL bShared, BOOL bPrivate);
