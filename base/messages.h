// Message records: six process-wide blocks of 999 records of 290 UTF-16
// units, filled from the description file at load, and the message boxes
// built from them.
#pragma once
#include <windows.h>

constexpr int MSG_RECORDS = 999;
constexpr int MSG_RECLEN = 290;
struct MSGSTRREC {
    WCHAR szText[MSG_RECLEN];
};
static_assert(sizeof(MSGSTRREC) == 580, "MSGSTRREC");
enum MSGBLOCK { MessageStr, ChgMessageStr, CstMessageStr, ToolChipStr, ViewTipsStr, HintStr, MSGBLOCK_COUNT };

// Block lifetime: movable, zero-filled global memory; a handle of 0 when the
// block could not be allocated. Readers lock a block only for their read.
void AllocMessageStrBlock(void);
void AllocChgMessageStrBlock(void);
void AllocCstMessageStrBlock(void);
void AllocToolChipStrBlock(void);
void AllocViewTipsStrBlock(void);
void AllocHintStrBlock(void);
void FreeMessageStrBlock(void);
void FreeChgMessageStrBlock(void);
void FreeCstMessageStrBlock(void);
void FreeToolChipStrBlock(void);
void FreeViewTipsStrBlock(void);
void FreeHintStrBlock(void);
HGLOBAL GetMessageStrBlock(void);
HGLOBAL GetChgMessageStrBlock(void);
HGLOBAL GetCstMessageStrBlock(void);
HGLOBAL GetToolChipStrBlock(void);
HGLOBAL GetViewTipsStrBlock(void);
HGLOBAL GetHintStrBlock(void);
// All six in the order above.
void AllocMessageBlocks(void);
void FreeMessageBlocks(void);
HGLOBAL GetMessageBlockHandle(MSGBLOCK block);

// A backslash followed by n becomes a space and a line feed, in place.
void ApplyMsgLineBreaks(WCHAR* pszText);

// Copies MessageStr record n into a buffer of cchBuf units (cleared first,
// always terminated) with the line-break rule applied.
void LoadMessageStr(int nRecord, WCHAR* pszBuf, int cchBuf);

// Formats pszFormat with two signed numbers into cchOut units, cut at
// cchOut - 1. Only %d, %i (with an optional l) and %% are conversions; any
// other % sequence is copied as it stands.
void FormatMsgNumbers(WCHAR* pszOut, int cchOut, const WCHAR* pszFormat, int n1, int n2);

// The same with two texts: only %s, %ls and %% are conversions, the first
// takes pszText1 and the second pszText2 (NULL: empty); anything else is
// copied as it stands, and the output never passes cchOut - 1 units.
void FormatMsgTexts(WCHAR* pszOut, int cchOut, const WCHAR* pszFormat, const WCHAR* pszText1,
                    const WCHAR* pszText2);

// Caption record, text record and (when above 0) a detail record appended to
// the text, formatted with the two numbers; the MessageBoxW result, or
// IDCANCEL when no memory was available.
int ShowMessageStrBox(HWND hOwner, int nCaption, int nText, int nDetail, UINT uFlags, int n1, int n2);
// The same for messages whose values are texts (a name, a formatted limit).
int ShowMessageStrBoxText(HWND hOwner, int nCaption, int nText, int nDetail, UINT uFlags, const WCHAR* pszText1,
                          const WCHAR* pszText2);

// Caption and text at offsets (in UTF-16 units) inside the MessageStr block,
// shown as stored; 1 when a box was shown, 0 when either text is empty.
int ShowMsgBoxByOffset(HWND hOwner, DWORD dwCaptionOfs, DWORD dwTextOfs, UINT uFlags);

// Every message box of the library goes through CallMessageBox. A test seam,
// when set, is called instead of MessageBoxW with the same owner, text,
// caption and flags and returns the answer (IDOK, IDYES, IDNO ...); no
// window is shown then. SetMessageBoxSeam(NULL, NULL) restores MessageBoxW.
// Process-wide; meant for tests only.
typedef int (*PFN_MESSAGEBOXSEAM)(void* pContext, HWND hOwner, const WCHAR* pszText,
                                  const WCHAR* pszCaption, UINT uFlags);
void SetMessageBoxSeam(PFN_MESSAGEBOXSEAM pfnSeam, void* pContext);
int CallMessageBox(HWND hOwner, const WCHAR* pszText, const WCHAR* pszCaption, UINT uFlags);
