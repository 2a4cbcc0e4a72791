// Watermark lists: the public list in printer data, the user's private list
// and the order in which both are offered, with the built-in watermarks and
// the font check of a record.
#pragma once
#include <windows.h>
#include <stddef.h>
#include <prsht.h>

#include "core/records/devmoderecs.h"

constexpr DWORD WMORDER_SIZE = 68;

#pragma pack(push, 1)
// One entry of the order list: a watermark named by its list and title.
struct WMORDER {
    DWORD bPublic;                    // 1 the public list, 0 the private list
    WCHAR szName[WM_TITLE_LEN];       // szWmkTitle of that watermark
};
#pragma pack(pop)
static_assert(sizeof(WMORDER) == WMORDER_SIZE, "WMORDER");
static_assert(offsetof(WMORDER, szName) == 4, "WMORDER.szName");

// The public list gets the built-in watermarks when it holds fewer of them.
// FALSE when the printer data could not be written.
BOOL RegisterDefaultWMarks(HANDLE hPrinter);
extern "C" BOOL WINAPI Prc_RegDefWMarkA(LPCSTR pszPrinterName);
extern "C" BOOL WINAPI Prc_RegDefWMarkW(LPCWSTR pszPrinterName);

// Readers hand out a LocalAlloc array (one zeroed record more than the count)
// only when the whole list was read, and return the count; 0 and nothing
// handed out on any failure.
DWORD ReadPublicWMarkList(HANDLE hPrinter, WMINFO** ppList);
DWORD ReadPrivateWMarkList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                           WMINFO** ppList);
DWORD ReadWMarkOrderList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                         DWORD nPublic, const WMINFO* pPublic, DWORD nPrivate, const WMINFO* pPrivate,
                         WMORDER** ppOrder);
// Writers: 1 when the whole list was written. The new records are written
// before the old ones beyond the new count are removed.
BOOL WritePublicWMarkList(const WCHAR* pszPrinterName, const WMINFO* pList, DWORD nCount);
BOOL WritePrivateWMarkList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                           const WMINFO* pList, DWORD nCount);
BOOL WriteWMarkOrderList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                         const WMORDER* pOrder, DWORD nCount);

// A face the display does not offer as TrueType becomes the new-watermark
// template's face.
void ValidateWMarkFaceName(WMINFO* pInfo);
// Brings the devmode's watermark in line with the lists: the listed record
// equal to it (flags aside) gives its position, else the record at the
// devmode's position (or the first) is copied into it.
void MatchDevModeWMarkLists(OEMDEV* pDev, const WMINFO* pPublic, DWORD nPublic, const WMINFO* pPrivate,
                            DWORD nPrivate, const WMORDER* pOrder, DWORD nOrder);
// The same against the sheet's own lists; nothing without them.
typedef PROPSHEETPAGEW PAGECTX;
void MatchDevModeWMark(const PAGECTX* pCtx, OEMDEV* pDev);
