// What the page framework offers the rest of the library.
#pragma once
#include <windows.h>

// Module handles and paths beside the library.
void SetDllInstance(HINSTANCE hInst);
HINSTANCE GetDllInstance(void);
void SetImgResInst(HINSTANCE hInst);
extern "C" HINSTANCE WINAPI GetImgResInst(void);
void SetDlgResInst(HINSTANCE hInst);
HINSTANCE GetDlgResInst(void);
BOOL GetSiblingPath(const WCHAR* pszFile, WCHAR* pszOut, DWORD cchOut);
ULONG_PTR ActivateLibraryContext(void);
void DeactivateLibraryContext(ULONG_PTR cookie);
void ReleaseLibraryContext(void);
HINSTANCE LoadLibraryInContext(const WCHAR* pszPath);

// Message records and message boxes.
#include "framework/messages.h"

// Common system helpers.
#include "framework/syshelpers.h"

// Hint lists and tooltip windows.
constexpr DWORD HINTLIST_MAX = 100;
struct HINTLAYOUT {
    DWORD bLaidOut;
    RECT rcHintIcon;   // control 1015
    RECT rcHintText;   // control 1016
};
struct HINTLISTENT {
    DWORD dwId;        // page or dialog id; 0 ends the table
    DWORD bActive;
    HGLOBAL hList;     // HINTLIST_MAX HintStr record numbers
    DWORD dwCount;
    HGLOBAL hLayout;   // HINTLAYOUT
};
extern HINTLISTENT g_HintListTable[];
void AllocHintLists(void);
void FreeHintLists(void);
BOOL HintListsAllocated(void);
void DestroyAllToolWnds(void);
