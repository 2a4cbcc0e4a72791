// Presets ("EasySet"): the header every settings text carries, the preset
// record that holds a header and its settings text in one allocation, and
// the list of records of one property sheet.
#pragma once
#include <windows.h>
#include <stddef.h>

#include "core/records/devmoderecs.h"

constexpr DWORD EASYSETHEAD_SIZE = 780;
constexpr DWORD EASYSET_SIGNATURE = 0x53454454;   // the bytes "TDES"
constexpr DWORD EASYSET_VERSIONNUM = 1;
constexpr int EASYSET_NAME_LEN = 32;
constexpr int EASYSET_COMMENT_LEN = 256;
constexpr int EASYSET_MODEL_LEN = 32;
constexpr int EASYSET_VERSION_LEN = 16;
constexpr int EASYSET_SYSTEM_LEN = 32;
constexpr int EASYSET_LANGUAGE_LEN = 8;

// What applying a preset recalls besides the settings that are always
// recalled: one byte each, 0 off. Writing a text always writes everything.
enum RECALLFLAG {
    RECALL_PAPER = 0,          // orientation, paper size and margins
    RECALL_COPIES = 1,
    RECALL_PAPERTYPE = 2,      // the paper-type list
    RECALL_OVERLAY = 3,        // the overlay form list
    RECALL_INTERSHEET = 4,     // the per-page lists
    RECALL_WATERMARK = 5,      // the private watermark list and the order
    RECALL_PUBLICWMARK = 6,    // the public watermark list, only with RECALL_WATERMARK
    RECALL_COLORPROFILE = 7,
    RECALL_COUNT = 8,
};

#pragma pack(push, 1)
struct RECALLFLAGS {
    BYTE byFlag[RECALL_COUNT];
};

// The header of a settings text as a preset record and the preset store
// keep it: stored as bytes, so its layout is fixed.
struct EASYSETHEAD {
    DWORD dwSignature;                        // "TDES"
    DWORD dwVersionNum;                       // 1
    WCHAR szName[EASYSET_NAME_LEN];
    WCHAR szComment[EASYSET_COMMENT_LEN];
    WCHAR szModel[EASYSET_MODEL_LEN];         // driver name
    WCHAR szVersion[EASYSET_VERSION_LEN];     // driver version text
    WCHAR szSystem[EASYSET_SYSTEM_LEN];       // driver environment
    WCHAR szLanguage[EASYSET_LANGUAGE_LEN];   // language tag
    RECALLFLAGS RecallFlags;
    WORD  wFactory;                           // 1: "Default" or a factory preset
    WORD  wIconShown;
    WORD  wIconIndex;
    WORD  wReserved;
    DWORD dwTextSize;                         // bytes of the text behind a record's head
};
#pragma pack(pop)
static_assert(sizeof(RECALLFLAGS) == 8, "RECALLFLAGS");
static_assert(sizeof(EASYSETHEAD) == EASYSETHEAD_SIZE, "EASYSETHEAD");
static_assert(offsetof(EASYSETHEAD, dwVersionNum) == 4, "EASYSETHEAD.dwVersionNum");
static_assert(offsetof(EASYSETHEAD, szName) == 8, "EASYSETHEAD.szName");
static_assert(offsetof(EASYSETHEAD, szComment) == 72, "EASYSETHEAD.szComment");
static_assert(offsetof(EASYSETHEAD, szModel) == 584, "EASYSETHEAD.szModel");
static_assert(offsetof(EASYSETHEAD, szVersion) == 648, "EASYSETHEAD.szVersion");
static_assert(offsetof(EASYSETHEAD, szSystem) == 680, "EASYSETHEAD.szSystem");
static_assert(offsetof(EASYSETHEAD, szLanguage) == 744, "EASYSETHEAD.szLanguage");
static_assert(offsetof(EASYSETHEAD, RecallFlags) == 760, "EASYSETHEAD.RecallFlags");
static_assert(offsetof(EASYSETHEAD, wFactory) == 768, "EASYSETHEAD.wFactory");
static_assert(offsetof(EASYSETHEAD, wIconShown) == 770, "EASYSETHEAD.wIconShown");
static_assert(offsetof(EASYSETHEAD, wIconIndex) == 772, "EASYSETHEAD.wIconIndex");
static_assert(offsetof(EASYSETHEAD, dwTextSize) == 776, "EASYSETHEAD.dwTextSize");

// The recall flags of every new preset: all off, never changed.
extern const RECALLFLAGS g_EasySetRecallFlags;

// One preset: a fixed head and, in the same allocation right behind it, the
// settings text (UTF-16, no terminator, Head.dwTextSize bytes). pszText
// always points at that text. Released with one LocalFree.
struct EASYSETREC {
    DWORD bDefault;       // 1 for the "Default" preset
    DWORD bPrivate;       // 1 a per-user preset, 0 a shared one
    EASYSETHEAD Head;
    WCHAR* pszText;
    EASYSETREC* pPrev;
    EASYSETREC* pNext;
};

// The hover texts of the preset panel's combo box, kept with the list: one
// node per item with a text, and the hover state while the list is dropped.
struct EASYSETTIPNODE {
    int nItem;
    EASYSETTIPNODE* pNext;
    WCHAR szText[1];      // the allocation holds the whole text
};
struct EASYSETTIPS {
    EASYSETTIPNODE* pFirst;
    HWND hCombo;
    HWND hOwner;
    UINT_PTR idTimer;     // 0: no hover timer runs
    HWND hTip;            // the tooltip window, NULL when none
    int nLastItem;        // -1: none hovered yet
};

struct EASYSETLIST {
    EASYSETREC* pFirst;
    EASYSETREC* pLast;
    EASYSETREC* pCur;     // the selected preset; NULL for "Untitled"
    EASYSETTIPS Tips;
};

// Preset state kept in the private devmode (nEasySetState).
constexpr BYTE EASYSET_STATE_DEFAULT = 0;
constexpr BYTE EASYSET_STATE_SHARED = 1;
constexpr BYTE EASYSET_STATE_PRIVATE = 2;
constexpr BYTE EASYSET_STATE_UNTITLED = 3;

// A record allocation of a head and cbText bytes of text (copied from pText
// when not NULL), links cleared, Head.dwTextSize set; NULL when it cannot be
// allocated.
EASYSETREC* AllocEasySetRec(const EASYSETHEAD* pHead, const void* pText, DWORD cbText);
void FreeLocalIfSet(void* p);

// List operations; each accepts a NULL list and then does nothing or
// answers 0 / NULL.
EASYSETLIST* NewEasySetList(void);
int AppendEasySet(EASYSETLIST* pList, EASYSETREC* pRec, DWORD bPrivate);
EASYSETREC* FindEasySetByName(const EASYSETLIST* pList, const WCHAR* pszName, DWORD bPrivate);
DWORD CountEasySet(const EASYSETLIST* pList);
DWORD CountSharedEasySet(const EASYSETLIST* pList);
DWORD CountPrivateEasySet(const EASYSETLIST* pList);
EASYSETREC* GetCurEasySet(const EASYSETLIST* pList);
EASYSETREC* SelectEasySetByIndex(EASYSETLIST* pList, int nIndex);
int SelectEasySet(EASYSETLIST* pList, EASYSETREC* pRec);
EASYSETREC* GetFirstEasySet(const EASYSETLIST* pList);
EASYSETREC* GetNextEasySet(const EASYSETREC* pRec);
EASYSETREC* CopyEasySetRec(const EASYSETREC* pRec);
void FreeEasySetRecs(EASYSETLIST* pList);
// The item tooltips: a text of at most 256 characters under an item, the
// text of an item (NULL when none), and all released with the hover timer
// and the tooltip window.
void AddEasySetTip(EASYSETLIST* pList, int nItem, const WCHAR* pszText);
const WCHAR* FindEasySetTip(const EASYSETLIST* pList, int nItem);
void ClearEasySetTips(EASYSETLIST* pList);
void FreeEasySetList(EASYSETLIST* pList);

// The list-position correction of a private devmode against the lists it
// points into: no forms turn the overlay off; a form position outside the
// list becomes 0; a watermark position outside both watermark lists becomes
// 0 and the answer is 1.
int DMCheckListPositions(DWORD nForms, DWORD nPublicWMarks, DWORD nPrivateWMarks, OEMDEV* pDev);
