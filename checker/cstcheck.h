// The constraint checker: DoConstraints and its stages over the constraint
// records, the fixed checks beside them, and the stop-icon texts and hover
// texts it builds at the end of a run.
#pragma once
#include <windows.h>

#include "core/core.h"
#include "framework/framework.h"

// Results of a run.
constexpr DWORD CST_ACCEPTED = 199;
constexpr DWORD CST_CONFLICT = 101;
constexpr DWORD CST_DECLINED = 100;

// Status of EvaluateRecord.
constexpr DWORD CSTEVAL_DONE = 110;
constexpr DWORD CSTEVAL_UNCHANGED = 111;
constexpr DWORD CSTEVAL_MISSING = 65535;
constexpr DWORD CSTEVAL_NOLIST = 65534;

constexpr DWORD CSTITEM_NONE = 65535;
constexpr int CST_TEXT_CCH = 1024;
constexpr int CST_HEADING_CCH = 581;

// A value the run sets after its question: control, field, type, value, item.
struct CSTPENDING {
    DWORD dwCtlId;      // 0 ends the list
    void* pField;
    DWORD dwType;
    DWORD dwValue;
    DWORD dwItem;
};

struct CSTMARKSLOT {
    DWORD dwItem;       // (DWORD)-1 = free
    DWORD dwOption;
    DWORD dwFlag;
};

// Message numbers of one block already put into a text (0 to 998).
struct MSGNUMSET {
    DWORD dwBits[(MSG_RECORDS + 31) / 32];
};
BOOL MsgNumUsed(const MSGNUMSET* pSet, DWORD dwNumber);
void MarkMsgNumUsed(MSGNUMSET* pSet, DWORD dwNumber);

// What one run works with. Besides the working data of the run it keeps
// answers that cannot change while it lasts (the option of a condition,
// whether a control is in the dialog), so that a run's work grows with the
// records and not with their square.
struct CSTRUN {
    HWND         hDlg;
    DWORD        dwCtlId;
    DWORD        dwTemplateId;
    DWORD        dwRecords;
    DWORD        dwItems;
    WCHAR        szConflict[CST_TEXT_CCH];
    WCHAR        szQuestion[CST_TEXT_CCH];
    DWORD*       pApply;          // one per record
    CSTMARKSLOT* pMarks;          // one per record
    CSTPENDING*  pPending;
    MSGNUMSET    UsedCst;
    MSGNUMSET    UsedChg;
    // Caches: 0 = not yet known.
    BYTE*        pCondDone;       // one per condition item of the file
    DWORD*       pCondOption;
    DWORD*       pCondValue;
    BYTE*        pTargetDone;     // one per record: option of the constrained keyword
    DWORD*       pTargetOption;
    BYTE*        pCtlPresent;     // one per item: 1 present, 2 absent
    BYTE*        pEnabledDone;    // one per item: controls enabled in the action stage
    BYTE*        pCondChanged;    // one per condition item: names the changed item's feature
    DWORD        dwCondChangedItem;
    DWORD*       pMarkHash;       // (item, option) to mark slot + 1
    // Option lookups by item and keyword text: the records of a file name
    // few distinct options, so each is looked up in its list once a run.
    struct OPTMEMO { const WCHAR* pszOption; int nItem; DWORD dwOption; DWORD dwValue; }* pOptMemo;
    DWORD        dwOptMemoSize;   // a power of two; 0 without the memo
    DWORD        dwOptMemoUsed;
    DWORD        dwMarkHashSize;  // a power of two
    DWORD        dwMarksUsed;
    // The dialog's controls by id, sorted, taken once per run: asking the
    // window manager for each control costs more than the whole rule walk.
    struct CTLENTRY { DWORD dwId; HWND hWnd; }* pCtls;
    DWORD        nCtls;
    HWND         hFirstCtl;       // the dialog's first and last child
    HWND         hLastCtl;
    DWORD        dwChangedCtl;
    DWORD        dwChangedItem;
    BOOL         bChangedKnown;
};
extern CSTRUN* g_pCstRun;

// Process-wide state of the checker.
extern DWORD g_CstPaperLists;
extern DWORD g_CstAdminAccess;
extern DWORD g_CstRawOnly;
extern DWORD g_OHPInterleaveAvail;

extern "C" DWORD WINAPI DoConstraints(DWORD dwMode, HWND hDlg, HWND hToolTip, DWORD dwCtlId, int nItem,
                                      DWORD dwReserved);
DWORD RunConstraintsForSheet(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, BOOL bMsg);
DWORD RunConstraints(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, BOOL bMsg, BOOL bChanged);

// Records.
DWORD FindChangedItem(HWND hDlg, DWORD dwCtlId);
DWORD EvaluateRecord(HWND hDlg, DWORD dwCtlId, DWORD dwRecord, DWORD dwCount, BOOL bChangedOnly,
                     int* pFirstItem, BOOL* pResult);
BOOL ItemHasOptionValue(int nItem, DWORD dwValue);
BOOL EvalUserSizeCond(const UIITEM* pItems, int nItem, DWORD dwValue, DWORD dwOperator);
BOOL IsPaperIdEquivalent(int nItem, DWORD dwA, DWORD dwB);
OPTROWHDR* FindItemOptionRow(const WCHAR* pszFeature, const char* pszOption);
void ConvEscNewLine(WCHAR* pszText);
BOOL IsCtlItemConstrained(DWORD dwDlgId, DWORD dwCtlId, const UIITEM* pItems);
// A record's condition option and value, and its target's constrained
// option, through the run's caches.
DWORD GetCondOption(DWORD dwRecord, DWORD dwCond, int nItem);
DWORD GetTargetOption(DWORD dwRecord, int nTarget);
BOOL IsItemCtlPresent(HWND hDlg, int nItem);
// A control of the dialog, through the run's table of its controls while a
// run for that dialog lasts.
HWND GetRunDlgItem(HWND hDlg, DWORD dwId);
BOOL IsRunDlgItemPresent(HWND hDlg, DWORD dwId);
void TakeRunDlgItems(CSTRUN* pRun);
// Keywords equal ignoring case over at most cchMax characters (-1: all),
// as the invariant locale compares them; an option row's ANSI keyword
// against a wide one.
BOOL CstKeyEqual(const WCHAR* a, const WCHAR* b, int cchMax);
BOOL CstRowKeyEqual(const char* pszRowKey, const WCHAR* pszKey);
// The item of a special index slot, -1 when it has none.
int GetSpecialItem(int nSlot);
const CSTREC* GetCstRecord(DWORD dwRecord);
DWORD GetCstRecordCount(void);
// Appends a message of a locked block, the block's heading first when the
// text has no message yet; the number is remembered. FALSE for a number
// outside the block.
BOOL AppendCstMessage(WCHAR* pszText, int cch, const MSGSTRREC* pBlock, DWORD dwNumber, MSGNUMSET* pUsed);
// Appends the heading (record 1) as a line of its own without its last two
// characters.
void AppendHeadingLine(WCHAR* pszText, int cch, const MSGSTRREC* pBlock);

// Stages.
BOOL CollectConflictMessages(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, WCHAR* pszText, int cch);
DWORD ShowConflictForRecord(HWND hDlg, DWORD dwCtlId, int nTarget, DWORD dwOption, WCHAR* pszText);
BOOL CollectChangeQuestions(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, DWORD* pApply, WCHAR* pszText, int cch,
                            BOOL bMsg, BOOL bChanged);
BOOL AskChangeQuestion(HWND hDlg, WCHAR* pszText);
void ShowCstMessageBox(WCHAR* pszText);
BOOL ApplyPendingValue(HWND hDlg, DWORD dwCtlId, DWORD dwRecord, int nTarget, DWORD* pApply);
BOOL ApplyPendingChanges(HWND hDlg, DWORD dwCtlId, const CSTPENDING* pList);
void UpdateItemStates(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable);
BOOL RunRecordActions(HWND hDlg, HWND hToolTip, DWORD dwCtlId, DWORD dwRecord, STOPICONREC* pTable, int nItem,
                      DWORD dwOption, BOOL* pHit, BOOL* pResult, int* pFirstItem, BOOL bChanged);
void EnableItemControls(HWND hDlg, int nItem, DWORD dwOption);
BOOL MarkOptionState(HWND hDlg, CSTMARKSLOT* pSlots, int nItem, DWORD dwOption, BOOL bResult, DWORD dwPaperFlag);
int MarkUserPaperRows(int nItem, DWORD dwFlag);
void ResetHintLists(void);
void AddRecordHints(HWND hDlg, DWORD dwRecord, int nItem, BOOL bResult);
void AddRecordHintsIfHit(BOOL bHit, HWND hDlg, DWORD dwRecord, int nItem, BOOL bResult);

// Fixed checks.
BOOL CheckBookletPoster(HWND hDlg, DWORD dwCtlId, WCHAR* pszText, int cch, BOOL bCollect);
BOOL AddStaplePunchEdgeNote(HWND hDlg, OEMDEV* pDev, DWORD dwCtlId, const MSGSTRREC* pBlock, WCHAR* pszText,
                            int cch);
BOOL CheckBindingFinishing(HWND hDlg, DWORD dwCtlId, CSTPENDING** ppList, WCHAR* pszText, int cch, BOOL bMsg,
                           BOOL* pPending);
BOOL IsBindingTriggerCtrl(HWND hDlg, DWORD dwCtlId);
// The booklet and poster rows belong to the item table; a new table looks
// them up again.
void ForgetMarkedOptionRows(void);
DWORD GetStapleEdgeNote(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge);
DWORD GetPunchEdgeNote(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge);
DWORD GetStapleEdgeReplace(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge, DWORD* pReplacement);
DWORD GetPunchEdgeReplace(const CAPSBLOCK* pCaps, BYTE nMode, BYTE nEdge, DWORD* pReplacement);

// Stop-icon texts and state tooltips.
void ClearStopIconTexts(HWND hDlg, STOPICONREC* pTable);
void BuildStopIconTexts(HWND hDlg, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable);
int AddStateIconTips(HWND hDlg, STOPICONREC* pTable);
void UpdateStopIcons(HWND hDlg, HWND hToolTip, DWORD dwCtlId, BOOL bPrinterPass, STOPICONREC* pTable);

// Process-wide state of the watermark dialog (its shared and personal
// watermarks) and of the watermark page (the device's own stamp settings,
// flags 1 to 4), which the state tips read.
extern DWORD g_WmkPublicCount;
extern DWORD g_WmkPrivateCount;
extern DWORD g_DevSettingFlags[4];
