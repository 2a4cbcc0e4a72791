// Overlay forms: the header of a form file, the user's list of form files
// (soft overlay) and the list of forms kept on the device (printer overlay),
// each stored per printer under the user's key.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/sheet/sheetctx.h"

constexpr DWORD FORMFILEHEADER_SIZE = 96;
constexpr DWORD FORMFILEEXT_SIZE = 128;
constexpr DWORD FORMFILEHEAD_BUF = FORMFILEHEADER_SIZE + FORMFILEEXT_SIZE;   // 224
constexpr int FORMFILE_NAME_LEN = 64;
constexpr int PRNFORM_FNAME_LEN = 41;
constexpr int PRNFORM_NAME_LEN = 64;
// A registered overlay form as settings files and presets carry it: a form
// file's path, or the device form's file name and form name.
constexpr int FORMROW_PATH_LEN = 520;
constexpr int FORMROW_FNAME_LEN = 16;
constexpr int FORMROW_NAME_LEN = 64;
// A device form list entry as the device-data library hands it out.
constexpr DWORD DEVFORMENTRY_SIZE = 288;

#pragma pack(push, 1)
struct FORMFILEHEADER {
    char  magic[4];                   // "TFO1"
    WORD  wKind;                      // 1 header only, 2 with the extension
    BYTE  byReserved6[10];
    char  szFormName[FORMFILE_NAME_LEN];   // system code page
    DWORD dwWidth;                    // 0.1 mm
    DWORD dwLength;                   // 0.1 mm
    SHORT nColor;                     // 1 grayscale, 2 colour
    SHORT nOrientation;               // 1 portrait, 2 landscape
    WORD  wResolution;                // dpi
    WORD  wReserved94;
    WCHAR szFormNameW[FORMFILE_NAME_LEN];  // extension: kind 2 only, else zero
};
#pragma pack(pop)
static_assert(sizeof(FORMFILEHEADER) == FORMFILEHEAD_BUF, "FORMFILEHEADER");
static_assert(offsetof(FORMFILEHEADER, szFormName) == 16, "FORMFILEHEADER.szFormName");
static_assert(offsetof(FORMFILEHEADER, dwWidth) == 80, "FORMFILEHEADER.dwWidth");
static_assert(offsetof(FORMFILEHEADER, nColor) == 88, "FORMFILEHEADER.nColor");
static_assert(offsetof(FORMFILEHEADER, wResolution) == 92, "FORMFILEHEADER.wResolution");
static_assert(offsetof(FORMFILEHEADER, szFormNameW) == 96, "FORMFILEHEADER.szFormNameW");

struct FORMFILENODE {
    WCHAR* szPath;                    // stored at the end of the node's allocation
    FORMFILEHEADER Header;
    FORMFILENODE* pPrev;
    FORMFILENODE* pNext;
};

struct FORMFILELIST {
    DWORD bIniFile;                   // Windows NT 4.0: stored in TDFORM.INI
    HKEY  hKey;                       // open from loading to freeing
    WCHAR szIniPath[MAX_PATH];
    WCHAR szIniSection[MAX_PATH];
    FORMFILENODE* pHead;
    FORMFILENODE* pTail;
};

struct PRNFORMNODE {
    char  szFname[PRNFORM_FNAME_LEN];   // file name on the device; the key with dwLocation
    char  szFormName[PRNFORM_NAME_LEN];
    DWORD bOnDevice;
    DWORD bRegistered;
    PRNFORMNODE* pPrev;
    PRNFORMNODE* pNext;
    DWORD dwLocation;                 // a value of the OvlForm_Location list
};

struct PRNFORMLIST {
    HKEY hKey;
    PRNFORMNODE* pHead;
    PRNFORMNODE* pTail;
};

// Form files: only local absolute paths ending in ".TFO" are form files; a
// path of another host or a device name is never opened.
BOOL IsLocalFormFilePath(const WCHAR* pszPath);
// The check every path from outside (a stored list, a settings file, a
// preset, the device) passes before it is opened as a form file.
inline BOOL IsSafeFormFilePath(const WCHAR* pszPath) { return IsLocalFormFilePath(pszPath); }
int CheckFormFileHeader(const WCHAR* pszPath, FORMFILEHEADER* pHeader);
// The name shown for a form file: the 8-bit name, else the extension's.
void GetFormFileDisplayName(const FORMFILEHEADER* pHeader, WCHAR* pszOut, DWORD cchOut);

FORMFILELIST* LoadFormFileList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver);
int SaveFormFileList(FORMFILELIST* pList);
int FreeFormFileList(FORMFILELIST* pList);
FORMFILENODE* GetFormFileListHead(const FORMFILELIST* pList);
// The stored path "Form%d" (numbered from 1) of a loaded list, read from its
// key or INI section; FALSE when it is missing or empty.
BOOL ReadStoredFormPath(const FORMFILELIST* pList, DWORD nNumber, WCHAR* pszOut, DWORD cchOut);
FORMFILENODE* AddFormFileNode(FORMFILELIST* pList, const WCHAR* pszPath);
int RemoveFormFileNode(FORMFILELIST* pList, FORMFILENODE* pNode);

PRNFORMLIST* LoadPrnFormList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver);
void AddDevPrnForms(PRNFORMLIST* pList, const WCHAR* pszPrinterName);
void RemoveDevOnlyPrnForms(PRNFORMLIST* pList);
int SavePrnFormList(PRNFORMLIST* pList);
int FreePrnFormList(PRNFORMLIST* pList);
PRNFORMNODE* GetPrnFormListHead(const PRNFORMLIST* pList);
PRNFORMNODE* FindPrnFormNode(const PRNFORMLIST* pList, const char* pszFname, DWORD dwLocation);
PRNFORMNODE* AddPrnFormNode(PRNFORMLIST* pList, const char* pszFname, DWORD dwLocation);
int RemovePrnFormNode(PRNFORMLIST* pList, PRNFORMNODE* pNode);

// A stored printer-form record: the three fields joined by commas, with
// commas and backslashes inside a field escaped by a backslash. Records
// written before the escape are read the same way (they hold no escape).
void FormatPrnFormRecord(const char* pszFname, const char* pszFormName, DWORD dwLocation, WCHAR* pszOut,
                         DWORD cchOut);
// The characters of text before its first unescaped comma, unescaped into
// pszField (260 characters, at most 259 kept); the return value is how many
// characters of text the field took, so text + n is its comma or its end.
DWORD SplitFormListField(WCHAR* pszField, const WCHAR* pszText);

void GetFormInitialDir(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver, WCHAR* pszOut,
                       DWORD cchOut);
void SetFormInitialDir(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                       const WCHAR* pszFolder);
void BuildFormFileFilter(WCHAR* pszOut, DWORD cchOut);

// The display text of the "OvlForm_Location" option of a value; empty when
// the model has none.
const WCHAR* GetOvlLocationText(DWORD dwLocation);
// The text of a form in the form lists of the watermark page and the overlay
// information dialog: "FILE.TFO (form name)" or "FILE.TFO" for a form file,
// "FNAME (form name) location" or "FNAME location" for a device form.
void FormatFormFileItem(const FORMFILENODE* pNode, WCHAR* pszOut, DWORD cchOut);
void FormatPrnFormItem(const PRNFORMNODE* pNode, WCHAR* pszOut, DWORD cchOut);

// What the watermark page and its overlay dialogs share of a sheet: the form
// chosen in the page or the dialog (a FORMFILENODE or PRNFORMNODE of the
// sheet's pOvlFormList), and whether the dialog changed the list. Kept at the
// end of the sheet's preset and overlay block.
struct OVLSHEETSTATE {
    void* pCurOvlForm;
    DWORD bOvlListChanged;
};
constexpr DWORD OVLSHEETSTATE_OFFSET = sizeof(((PAGEDATA*)0)->byPresetOvlState) - sizeof(OVLSHEETSTATE);
OVLSHEETSTATE* GetOvlSheetState(const PAGECTX* pCtx);

// The caller's block of the overlay form-file dialog.
struct FORMFILEDLGPARAM {
    DWORD bOpen;                      // 1 open (import), 0 save (create)
    const WCHAR* pszMaker;            // the per-user storage of the
    const WCHAR* pszPrinter;          // initial folder
    const WCHAR* pszDriver;
    HWND hOwner;                      // may be NULL
    WCHAR szPath[MAX_PATH];           // in: a path whose folder opens the dialog; out: the path chosen
    WCHAR szFormName[FORMFILE_NAME_LEN];   // out, save mode: the form name typed
};
// Non-zero when the user chose a file; 0 when cancelled, on error or for
// NULL. A cancelled dialog changes neither szPath nor the stored folder.
extern "C" BOOL WINAPI GetFormFileName(FORMFILEDLGPARAM* pParam);
