// The settings document: INI-style texts parsed into sections and lines,
// read and changed by section and key, emitted again unchanged where nobody
// touched them, and kept in UTF-8 files.
#include "settings/settings.h"

#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

constexpr WCHAR CH_CR = L'\r';
constexpr WCHAR CH_LF = L'\n';
constexpr DWORD QUOTED_BUF_CHARS = 1024;
constexpr DWORD INT_BUF_CHARS = 64;
// A section gets a key index once it holds this many key lines; below it a
// walk over the lines is as fast.
constexpr DWORD INDEX_MIN_KEYS = 8;
constexpr BYTE UTF8_BOM[3] = {0xEF, 0xBB, 0xBF};

void* AllocMem(SIZE_T cb) {
    void* p = HeapAlloc(GetProcessHeap(), 0, cb);
    if (!p) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return p;
}

void FreeMem(void* p) {
    if (p) HeapFree(GetProcessHeap(), 0, p);
}

bool IsEmptyStr(const WCHAR* psz) { return !psz || !*psz; }

// A key that a line can hold whole: a longer one would be stored cut and
// never found again, so every put would add another line.
static bool IsUnusableKey(const WCHAR* psz) { return IsEmptyStr(psz) || wcslen(psz) > SETTINGS_MAX_KEYVALUE; }

bool IsBlank(WCHAR c) { return c == L' ' || c == L'\t'; }

void TrimRange(const WCHAR* s, DWORD* pBegin, DWORD* pEnd) {
    while (*pBegin < *pEnd && IsBlank(s[*pBegin])) (*pBegin)++;
    while (*pEnd > *pBegin && IsBlank(s[*pEnd - 1])) (*pEnd)--;
}

DWORD HashKey(const WCHAR* psz) {
    DWORD h = 2166136261u;
    for (; *psz; psz++) h = (h ^ (WORD)*psz) * 16777619u;
    return h;
}

// ---------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------

// Where a line's key and value lie in its text, and its kind.
struct LINESHAPE {
    DWORD dwKind;
    DWORD ichKey, cchKey;
    DWORD ichValue, cchValue;
};

LINESHAPE ClassifyLine(const WCHAR* pText, DWORD cch) {
    LINESHAPE shape = {};
    DWORD b = 0, e = cch;
    TrimRange(pText, &b, &e);
    if (b < e && pText[b] == L';') {
        shape.dwKind = SLK_COMMENT;
        return shape;
    }
    DWORD eq = 0;
    while (eq < cch && pText[eq] != L'=') eq++;
    if (eq < cch) {
        DWORD kb = 0, ke = eq, vb = eq + 1, ve = cch;
        TrimRange(pText, &kb, &ke);
        TrimRange(pText, &vb, &ve);
        shape.ichKey = kb;
        shape.cchKey = ke - kb;
        shape.ichValue = vb;
        shape.cchValue = ve - vb;
    } else {
        shape.cchKey = cch;   // no '=': the whole line, untrimmed, is the key
    }
    if (shape.cchKey > SETTINGS_MAX_KEYVALUE) shape.cchKey = SETTINGS_MAX_KEYVALUE;
    if (shape.cchValue > SETTINGS_MAX_KEYVALUE) shape.cchValue = SETTINGS_MAX_KEYVALUE;
    shape.dwKind = shape.cchKey ? SLK_KEY : SLK_KEYLESS;
    return shape;
}

// One allocation holds the node, its text, its key and its value.
SETTINGSLINE* NewLine(const WCHAR* pText, DWORD cch) {
    LINESHAPE shape = ClassifyLine(pText, cch);
    SIZE_T cchAll = (SIZE_T)cch + 1;
    if (shape.dwKind != SLK_COMMENT) cchAll += (SIZE_T)shape.cchKey + 1 + shape.cchValue + 1;
    SETTINGSLINE* pLine = (SETTINGSLINE*)AllocMem(sizeof(SETTINGSLINE) + cchAll * sizeof(WCHAR));
    if (!pLine) return NULL;
    ZeroMemory(pLine, sizeof(*pLine));
    WCHAR* p = (WCHAR*)(pLine + 1);
    pLine->pszText = p;
    pLine->cchText = cch;
    memcpy(p, pText, cch * sizeof(WCHAR));
    p[cch] = 0;
    p += cch + 1;
    pLine->dwKind = shape.dwKind;
    if (shape.dwKind != SLK_COMMENT) {
        pLine->pszKey = p;
        memcpy(p, pText + shape.ichKey, shape.cchKey * sizeof(WCHAR));
        p[shape.cchKey] = 0;
        p += shape.cchKey + 1;
        pLine->pszValue = p;
        memcpy(p, pText + shape.ichValue, shape.cchValue * sizeof(WCHAR));
        p[shape.cchValue] = 0;
        pLine->dwKeyHash = HashKey(pLine->pszKey);
    }
    return pLine;
}

SETTINGSSECTION* NewSection(const WCHAR* pName, DWORD cchName) {
    if (cchName > SETTINGS_MAX_SECTION) cchName = SETTINGS_MAX_SECTION;
    SETTINGSSECTION* pSec =
        (SETTINGSSECTION*)AllocMem(sizeof(SETTINGSSECTION) + ((SIZE_T)cchName + 1) * sizeof(WCHAR));
    if (!pSec) return NULL;
    ZeroMemory(pSec, sizeof(*pSec));
    pSec->pszName = (WCHAR*)(pSec + 1);
    memcpy(pSec->pszName, pName, cchName * sizeof(WCHAR));
    pSec->pszName[cchName] = 0;
    return pSec;
}

void AppendSection(SETTINGSDOC* pDoc, SETTINGSSECTION* pSec) {
    pSec->pPrev = pDoc->pLast;
    if (pDoc->pLast) pDoc->pLast->pNext = pSec;
    else pDoc->pFirst = pSec;
    pDoc->pLast = pSec;
}

void FreeSection(SETTINGSSECTION* pSec) {
    for (SETTINGSLINE* pLine = pSec->pFirst; pLine;) {
        SETTINGSLINE* pNext = pLine->pNext;
        FreeMem(pLine);
        pLine = pNext;
    }
    FreeMem(pSec->ppIndex);
    FreeMem(pSec);
}

const SETTINGSSECTION* FindSection(const SETTINGSDOC* pDoc, const WCHAR* pszName) {
    for (const SETTINGSSECTION* pSec = pDoc->pFirst; pSec; pSec = pSec->pNext)
        if (!wcscmp(pSec->pszName, pszName)) return pSec;
    return NULL;
}

// ---------------------------------------------------------------------------
// Key index: an open-addressing table holding, for each key of the section,
// its first key line, so that lookups keep "first match wins". Its memory is
// taken without touching the last-error value: a section that cannot get or
// grow its index drops it and is walked instead.
// ---------------------------------------------------------------------------

SETTINGSLINE** FindIndexSlot(SETTINGSLINE** ppSlots, DWORD cSlots, const WCHAR* pszKey, DWORD dwHash) {
    DWORD mask = cSlots - 1;
    for (DWORD i = dwHash & mask;; i = (i + 1) & mask) {
        SETTINGSLINE* pLine = ppSlots[i];
        if (!pLine || (pLine->dwKeyHash == dwHash && !wcscmp(pLine->pszKey, pszKey))) return &ppSlots[i];
    }
}

void DropIndex(SETTINGSSECTION* pSec) {
    FreeMem(pSec->ppIndex);
    pSec->ppIndex = NULL;
    pSec->cIndexSlots = 0;
    pSec->cIndexed = 0;
}

// Builds the index from the lines, for at least cKeys keys.
void BuildIndex(SETTINGSSECTION* pSec, DWORD cKeys) {
    DropIndex(pSec);
    DWORD cSlots = 16;
    while (cSlots < cKeys * 2) cSlots *= 2;
    SETTINGSLINE** ppSlots =
        (SETTINGSLINE**)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, cSlots * sizeof(SETTINGSLINE*));
    if (!ppSlots) return;
    DWORD cIndexed = 0;
    for (SETTINGSLINE* pLine = pSec->pFirst; pLine; pLine = pLine->pNext) {
        if (pLine->dwKind != SLK_KEY) continue;
        SETTINGSLINE** ppSlot = FindIndexSlot(ppSlots, cSlots, pLine->pszKey, pLine->dwKeyHash);
        if (!*ppSlot) {
            *ppSlot = pLine;
            cIndexed++;
        }
    }
    pSec->ppIndex = ppSlots;
    pSec->cIndexSlots = cSlots;
    pSec->cIndexed = cIndexed;
}

// Records a key line just appended at the end of the section.
void IndexAppendedLine(SETTINGSSECTION* pSec, SETTINGSLINE* pLine) {
    pSec->cKeyLines++;
    if (!pSec->ppIndex) {
        if (pSec->cKeyLines >= INDEX_MIN_KEYS) BuildIndex(pSec, pSec->cKeyLines);
        return;
    }
    SETTINGSLINE** ppSlot = FindIndexSlot(pSec->ppIndex, pSec->cIndexSlots, pLine->pszKey, pLine->dwKeyHash);
    if (*ppSlot) return;   // an earlier line has this key and stays the one found
    if ((pSec->cIndexed + 1) * 2 > pSec->cIndexSlots) {
        BuildIndex(pSec, pSec->cIndexSlots);   // the new line is in the list: it gets indexed too
        return;
    }
    *ppSlot = pLine;
    pSec->cIndexed++;
}

const SETTINGSLINE* FindKeyLine(const SETTINGSSECTION* pSec, const WCHAR* pszKey) {
    if (pSec->ppIndex) return *FindIndexSlot(pSec->ppIndex, pSec->cIndexSlots, pszKey, HashKey(pszKey));
    for (const SETTINGSLINE* pLine = pSec->pFirst; pLine; pLine = pLine->pNext)
        if (pLine->dwKind == SLK_KEY && !wcscmp(pLine->pszKey, pszKey)) return pLine;
    return NULL;
}

void AppendLine(SETTINGSSECTION* pSec, SETTINGSLINE* pLine) {
    pLine->pPrev = pSec->pLast;
    pLine->pNext = NULL;
    if (pSec->pLast) pSec->pLast->pNext = pLine;
    else pSec->pFirst = pLine;
    pSec->pLast = pLine;
    if (pLine->dwKind == SLK_KEY) IndexAppendedLine(pSec, pLine);
}

// Puts pNew where the key line pOld stands and releases pOld.
void ReplaceLine(SETTINGSSECTION* pSec, SETTINGSLINE* pOld, SETTINGSLINE* pNew) {
    pNew->pPrev = pOld->pPrev;
    pNew->pNext = pOld->pNext;
    if (pOld->pPrev) pOld->pPrev->pNext = pNew;
    else pSec->pFirst = pNew;
    if (pOld->pNext) pOld->pNext->pPrev = pNew;
    else pSec->pLast = pNew;

    bool bSameKey = pNew->dwKind == SLK_KEY && pNew->dwKeyHash == pOld->dwKeyHash &&
                    !wcscmp(pNew->pszKey, pOld->pszKey);
    if (bSameKey) {
        if (pSec->ppIndex)
            *FindIndexSlot(pSec->ppIndex, pSec->cIndexSlots, pOld->pszKey, pOld->dwKeyHash) = pNew;
    } else {
        // A line read without "=" keeps its key untrimmed; its replacement
        // is trimmed and may be another key (or none): index again.
        if (pNew->dwKind != SLK_KEY) pSec->cKeyLines--;
        if (pSec->ppIndex || pSec->cKeyLines >= INDEX_MIN_KEYS) BuildIndex(pSec, pSec->cKeyLines);
    }
    FreeMem(pOld);
}

// ---------------------------------------------------------------------------
// Emission
// ---------------------------------------------------------------------------

// Writes the document's text into pOut, or only counts it when pOut is NULL;
// returns the number of characters.
ULONGLONG WriteDocText(const SETTINGSDOC* pDoc, WCHAR* pOut) {
    ULONGLONG cch = 0;
    auto put = [&](const WCHAR* p, SIZE_T n) {
        if (pOut) memcpy(pOut + cch, p, n * sizeof(WCHAR));
        cch += n;
    };
    static const WCHAR crlf[] = {CH_CR, CH_LF};
    DWORD dwLastKind = SLK_KEYLESS;
    for (const SETTINGSSECTION* pSec = pDoc->pFirst; pSec; pSec = pSec->pNext) {
        if (*pSec->pszName) {
            put(L"[", 1);
            put(pSec->pszName, wcslen(pSec->pszName));
            put(L"]", 1);
            put(crlf, 2);
        }
        for (const SETTINGSLINE* pLine = pSec->pFirst; pLine; pLine = pLine->pNext) {
            put(pLine->pszText, pLine->cchText);
            put(crlf, 2);
            dwLastKind = pLine->dwKind;
        }
        // The kind is carried over a section without lines, so that one
        // also gets its empty line after a section ending in a key line.
        if (pSec->pNext && dwLastKind == SLK_KEY) put(crlf, 2);
    }
    return cch;
}

// The last-error value of the failing step survives the cleanup after it.
void DeleteFileKeepError(const WCHAR* pszPath) {
    DWORD dwErr = GetLastError();
    DeleteFileW(pszPath);
    SetLastError(dwErr);
}

// Writes all bytes, repeating short writes; a write of nothing fails.
BOOL WriteAll(HANDLE hFile, const BYTE* p, DWORD cb) {
    while (cb) {
        DWORD cbDone = 0;
        if (!WriteFile(hFile, p, cb, &cbDone, NULL)) return FALSE;
        if (!cbDone) {
            SetLastError(ERROR_WRITE_FAULT);
            return FALSE;
        }
        p += cbDone;
        cb -= cbDone;
    }
    return TRUE;
}

// The long-path form of a full path ("\\?\C:\...", "\\?\UNC\server\..."),
// which file functions take beyond MAX_PATH characters; NULL when out of
// memory.
WCHAR* LongPathForm(const WCHAR* pszFull) {
    const WCHAR* pszHead = L"\\\\?\\";
    const WCHAR* pszRest = pszFull;
    if (!wcsncmp(pszFull, L"\\\\?\\", 4) || !wcsncmp(pszFull, L"\\\\.\\", 4)) {
        pszHead = L"";
    } else if (!wcsncmp(pszFull, L"\\\\", 2)) {
        pszHead = L"\\\\?\\UNC\\";
        pszRest = pszFull + 2;
    }
    size_t cch = wcslen(pszHead) + wcslen(pszRest) + 1;
    WCHAR* p = (WCHAR*)AllocMem(cch * sizeof(WCHAR));
    if (p) {
        lstrcpyW(p, pszHead);
        lstrcatW(p, pszRest);
    }
    return p;
}

// Creates a new, empty file in the folder of pszFull (a full path whose
// folder ends at its last backslash). The name is GetTempFileNameW's where it
// fits in MAX_PATH; in a folder too long for that, one made the same way
// ("zqsXXXX.tmp") in the long-path form. The name goes to *ppszTemp (free it
// with FreeMem).
HANDLE CreateTempBeside(const WCHAR* pszFull, WCHAR** ppszTemp) {
    *ppszTemp = NULL;
    const WCHAR* pSlash = wcsrchr(pszFull, L'\\');
    if (!pSlash) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    size_t cchFolder = (size_t)(pSlash - pszFull) + 1;
    WCHAR* pszFolder = (WCHAR*)AllocMem((cchFolder + 1) * sizeof(WCHAR));
    if (!pszFolder) return INVALID_HANDLE_VALUE;
    lstrcpynW(pszFolder, pszFull, (int)cchFolder + 1);
    HANDLE hFile = INVALID_HANDLE_VALUE;
    if (cchFolder + 14 <= MAX_PATH) {
        WCHAR szTemp[MAX_PATH];
        if (GetTempFileNameW(pszFolder, L"zqs", 0, szTemp)) {
            hFile = CreateFileW(szTemp, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
            if (hFile == INVALID_HANDLE_VALUE) {
                DeleteFileKeepError(szTemp);
            } else {
                *ppszTemp = (WCHAR*)AllocMem((wcslen(szTemp) + 1) * sizeof(WCHAR));
                if (*ppszTemp) {
                    lstrcpyW(*ppszTemp, szTemp);
                } else {
                    CloseHandle(hFile);
                    hFile = INVALID_HANDLE_VALUE;
                    DeleteFileKeepError(szTemp);
                }
            }
        }
        FreeMem(pszFolder);
        return hFile;
    }
    WCHAR* pszLong = LongPathForm(pszFolder);
    FreeMem(pszFolder);
    if (!pszLong) return INVALID_HANDLE_VALUE;
    size_t cchLong = wcslen(pszLong);
    WCHAR* pszTemp = (WCHAR*)AllocMem((cchLong + 16) * sizeof(WCHAR));
    if (!pszTemp) {
        FreeMem(pszLong);
        return INVALID_HANDLE_VALUE;
    }
    // Unique names from a start that differs between processes and calls.
    DWORD dwStart = (GetTickCount() ^ (GetCurrentProcessId() << 8)) & 0xFFFF;
    for (DWORD i = 0; i < 0x10000 && hFile == INVALID_HANDLE_VALUE; i++) {
        wsprintfW(pszTemp, L"%szqs%04X.tmp", pszLong, (dwStart + i) & 0xFFFF);
        hFile = CreateFileW(pszTemp, GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    FreeMem(pszLong);
    if (hFile == INVALID_HANDLE_VALUE)
        FreeMem(pszTemp);
    else
        *ppszTemp = pszTemp;
    return hFile;
}

// Writes the bytes to a new file beside pszPath and then puts that file in
// its place, so a failure at any step leaves the old file as it was. An
// existing file is replaced with ReplaceFileW, which gives the new file the
// old one's attributes and security settings.
BOOL ReplaceFileWith(const WCHAR* pszPath, const BYTE* pBytes, DWORD cbBytes) {
    const DWORD dwErrBefore = GetLastError();
    BOOL bOk = FALSE;
    WCHAR* pszFull = NULL;
    WCHAR* pszTarget = NULL;
    WCHAR* pszTemp = NULL;
    HANDLE hFile = INVALID_HANDLE_VALUE;

    DWORD cchFull = GetFullPathNameW(pszPath, 0, NULL, NULL);
    if (!cchFull) goto done;
    pszFull = (WCHAR*)AllocMem((SIZE_T)cchFull * sizeof(WCHAR));
    if (!pszFull) goto done;
    if (!GetFullPathNameW(pszPath, cchFull, pszFull, NULL)) goto done;
    hFile = CreateTempBeside(pszFull, &pszTemp);
    if (hFile == INVALID_HANDLE_VALUE) goto done;
    if (!WriteAll(hFile, pBytes, cbBytes)) goto done;
    if (!FlushFileBuffers(hFile)) goto done;
    {
        HANDLE h = hFile;
        hFile = INVALID_HANDLE_VALUE;
        if (!CloseHandle(h)) goto done;
    }
    // A temporary name in the long-path form asks the same of the target.
    if (!wcsncmp(pszTemp, L"\\\\?\\", 4) || wcslen(pszFull) >= MAX_PATH) {
        pszTarget = LongPathForm(pszFull);
        if (!pszTarget) goto done;
    }
    {
        const WCHAR* pszTo = pszTarget ? pszTarget : pszFull;
        DWORD dwAttr = GetFileAttributesW(pszTo);
        if (dwAttr != INVALID_FILE_ATTRIBUTES && !(dwAttr & FILE_ATTRIBUTE_DIRECTORY)) {
            // A target that another program holds without sharing write or
            // delete access cannot be replaced: fail before anything moves.
            HANDLE hOld = CreateFileW(pszTo, GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL, OPEN_EXISTING,
                                      0, NULL);
            if (hOld == INVALID_HANDLE_VALUE) goto done;
            CloseHandle(hOld);
            // The new file takes the old one's attributes even where the
            // replace keeps only its security settings.
            const DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
            if (!SetFileAttributesW(pszTemp, (dwAttr & kKept) ? (dwAttr & kKept) : FILE_ATTRIBUTE_NORMAL)) goto done;
            if (!ReplaceFileW(pszTo, pszTemp, NULL, 0, NULL, NULL)) goto done;
        } else if (!MoveFileExW(pszTemp, pszTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            goto done;
        }
    }
    bOk = TRUE;
    SetLastError(dwErrBefore);

done:
    if (hFile != INVALID_HANDLE_VALUE) {
        DWORD dwErr = GetLastError();
        CloseHandle(hFile);
        SetLastError(dwErr);
    }
    if (!bOk && pszTemp) DeleteFileKeepError(pszTemp);
    FreeMem(pszTemp);
    FreeMem(pszTarget);
    FreeMem(pszFull);
    return bOk;
}

}  // namespace

/***********************************************************************
 *      NewSettingDoc
 *
 * An empty document.
 */
SETTINGSDOC* NewSettingDoc(void) {
    SETTINGSDOC* pDoc = (SETTINGSDOC*)AllocMem(sizeof(SETTINGSDOC));
    if (pDoc) ZeroMemory(pDoc, sizeof(*pDoc));
    return pDoc;
}

/***********************************************************************
 *      FreeSettingDoc
 *
 * Releases a document with all its sections and lines; NULL is accepted.
 */
void FreeSettingDoc(SETTINGSDOC* pDoc) {
    if (!pDoc) return;
    for (SETTINGSSECTION* pSec = pDoc->pFirst; pSec;) {
        SETTINGSSECTION* pNext = pSec->pNext;
        FreeSection(pSec);
        pSec = pNext;
    }
    FreeMem(pDoc);
}

/***********************************************************************
 *      FreeSettingText
 *
 * Releases a text made by EmitSettingDocText; NULL is accepted.
 */
void FreeSettingText(WCHAR* pszText) { FreeMem(pszText); }

// What a document may take in memory for a text of cchText characters: a
// few times the text, so a text of millions of empty lines or sections is
// refused instead of claiming hundreds of megabytes of the host's memory.
// Real texts take about three times their UTF-16 size.
constexpr SIZE_T DOC_MEMORY_FACTOR = 5;
constexpr SIZE_T DOC_MEMORY_SLACK = 64 * 1024;
// What one allocation costs beyond its size, and what a key line may add to
// its section's key index.
constexpr SIZE_T ALLOC_OVERHEAD = 16;
constexpr SIZE_T INDEX_SHARE = 2 * sizeof(SETTINGSLINE*);

/***********************************************************************
 *      ParseSettingDocText
 *
 * A new document from a UTF-16 text of cchText characters (no terminator
 * needed). Lines end at CR LF only; a lone CR or LF stays in its line.
 * A text whose document would take more than a few times the text's own
 * size fails with ERROR_INVALID_DATA.
 */
SETTINGSDOC* ParseSettingDocText(const WCHAR* pszText, DWORD cchText) {
    if (!pszText || !cchText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    SETTINGSDOC* pDoc = NewSettingDoc();
    if (!pDoc) return NULL;
    const SIZE_T cbBudget = DOC_MEMORY_FACTOR * cchText * sizeof(WCHAR) + DOC_MEMORY_SLACK;
    SIZE_T cbTaken = 0;
    auto take = [&](SIZE_T cb) {
        cbTaken += cb + ALLOC_OVERHEAD;
        return cbTaken <= cbBudget;
    };

    SETTINGSSECTION* pCur = NULL;
    DWORD pos = 0;
    while (pos < cchText) {
        DWORD end = pos;
        while (end < cchText && !(pszText[end] == CH_CR && end + 1 < cchText && pszText[end + 1] == CH_LF))
            end++;
        const WCHAR* pLineText = pszText + pos;
        DWORD cchLine = end - pos;
        pos = end < cchText ? end + 2 : cchText;

        // A header: "[" after blanks, at least one character, then "]".
        DWORD b = 0;
        while (b < cchLine && IsBlank(pLineText[b])) b++;
        if (b + 1 < cchLine && pLineText[b] == L'[' && pLineText[b + 1] != L']') {
            DWORD close = b + 2;
            while (close < cchLine && pLineText[close] != L']') close++;
            if (close < cchLine) {
                DWORD cchName = close - b - 1 < SETTINGS_MAX_SECTION ? close - b - 1 : SETTINGS_MAX_SECTION;
                if (!take(sizeof(SETTINGSSECTION) + (cchName + 1) * sizeof(WCHAR))) goto toolarge;
                SETTINGSSECTION* pSec = NewSection(pLineText + b + 1, close - b - 1);
                if (!pSec) goto fail;
                AppendSection(pDoc, pSec);
                pCur = pSec;
                continue;
            }
        }
        if (!pCur) {
            pCur = NewSection(L"", 0);
            if (!pCur) goto fail;
            AppendSection(pDoc, pCur);
        }
        if (!take(sizeof(SETTINGSLINE) + INDEX_SHARE + ((SIZE_T)cchLine * 2 + 3) * sizeof(WCHAR))) goto toolarge;
        SETTINGSLINE* pLine = NewLine(pLineText, cchLine);
        if (!pLine) goto fail;
        AppendLine(pCur, pLine);
    }
    return pDoc;

toolarge:
    SetLastError(ERROR_INVALID_DATA);
fail:
    FreeSettingDoc(pDoc);
    return NULL;
}

/***********************************************************************
 *      ParseSettingDocBytes
 *
 * ParseSettingDocText with the text's size given in bytes.
 */
SETTINGSDOC* ParseSettingDocBytes(const void* pText, DWORD cbText) {
    return ParseSettingDocText((const WCHAR*)pText, cbText / sizeof(WCHAR));
}

/***********************************************************************
 *      LoadSettingDocFile
 *
 * A document read from a UTF-8 file with or without a byte-order mark.
 * Files larger than SETTINGS_MAX_FILE_BYTES fail with ERROR_FILE_TOO_LARGE,
 * text that is not valid UTF-8 with ERROR_NO_UNICODE_TRANSLATION, and a
 * file with nothing after the byte-order mark with ERROR_INVALID_PARAMETER.
 * The text ends at its first U+0000.
 */
SETTINGSDOC* LoadSettingDocFile(const WCHAR* pszPath) {
    if (IsEmptyStr(pszPath)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    DWORD dwEntryErr = GetLastError();
    SETTINGSDOC* pDoc = NULL;
    BYTE* pBytes = NULL;
    WCHAR* pWide = NULL;
    LARGE_INTEGER size;
    DWORD cbFile = 0, cbGot = 0;
    const BYTE* pUtf8;
    DWORD cbUtf8;
    int cchWide;

    HANDLE hFile = CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE) return NULL;
    if (!GetFileSizeEx(hFile, &size)) goto done;
    if (size.QuadPart > SETTINGS_MAX_FILE_BYTES) {
        SetLastError(ERROR_FILE_TOO_LARGE);
        goto done;
    }
    cbFile = size.LowPart;
    pBytes = (BYTE*)AllocMem(cbFile ? cbFile : 1);
    if (!pBytes) goto done;
    while (cbGot < cbFile) {
        DWORD cbRead = 0;
        if (!ReadFile(hFile, pBytes + cbGot, cbFile - cbGot, &cbRead, NULL)) goto done;
        if (!cbRead) {
            SetLastError(ERROR_HANDLE_EOF);
            goto done;
        }
        cbGot += cbRead;
    }
    CloseHandle(hFile);
    hFile = INVALID_HANDLE_VALUE;

    pUtf8 = pBytes;
    cbUtf8 = cbFile;
    if (cbUtf8 >= 3 && !memcmp(pUtf8, UTF8_BOM, 3)) {
        pUtf8 += 3;
        cbUtf8 -= 3;
    }
    // UTF-8 never takes fewer bytes than UTF-16 code units. Zero bytes make
    // the conversion fail, which is the answer for an empty file.
    pWide = (WCHAR*)AllocMem(((SIZE_T)cbUtf8 + 1) * sizeof(WCHAR));
    if (!pWide) goto done;
    cchWide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, (const char*)pUtf8, (int)cbUtf8, pWide,
                                  (int)cbUtf8 + 1);
    if (!cchWide) goto done;
    FreeMem(pBytes);
    pBytes = NULL;
    pDoc = ParseSettingDocText(pWide, (DWORD)wcsnlen(pWide, (size_t)cchWide));

done:
    if (hFile != INVALID_HANDLE_VALUE) {
        DWORD dwErr = GetLastError();
        CloseHandle(hFile);
        SetLastError(dwErr);
    }
    FreeMem(pWide);
    FreeMem(pBytes);
    if (pDoc) SetLastError(dwEntryErr);
    return pDoc;
}

/***********************************************************************
 *      EmitSettingDocText
 *
 * The whole document as a new UTF-16 text without terminator, its size in
 * bytes in *pcbText. Release it with FreeSettingText.
 */
WCHAR* EmitSettingDocText(const SETTINGSDOC* pDoc, DWORD* pcbText) {
    if (!pDoc || !pcbText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return NULL;
    }
    ULONGLONG cch = WriteDocText(pDoc, NULL);
    if (cch > MAXDWORD / sizeof(WCHAR) - 1) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return NULL;
    }
    WCHAR* pText = (WCHAR*)AllocMem((SIZE_T)(cch ? cch : 1) * sizeof(WCHAR));
    if (!pText) return NULL;
    WriteDocText(pDoc, pText);
    *pcbText = (DWORD)(cch * sizeof(WCHAR));
    return pText;
}

/***********************************************************************
 *      SaveSettingDocFile
 *
 * Writes the document to a file as UTF-8 with a byte-order mark. The text
 * goes to a temporary file in the same folder first and replaces the file
 * only when it is whole, so a failed save leaves the old file intact. An
 * empty document converts to nothing and is not saved.
 */
BOOL SaveSettingDocFile(const SETTINGSDOC* pDoc, const WCHAR* pszPath) {
    if (!pDoc || IsEmptyStr(pszPath)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD dwEntryErr = GetLastError();
    BOOL bOk = FALSE;
    BYTE* pUtf8 = NULL;
    DWORD cbText = 0;
    int cbConv;
    WCHAR* pText = EmitSettingDocText(pDoc, &cbText);
    if (!pText) return FALSE;

    // The conversion itself tells the size: characters above U+07FF take
    // three bytes each.
    cbConv = WideCharToMultiByte(CP_UTF8, 0, pText, (int)(cbText / sizeof(WCHAR)), NULL, 0, NULL, NULL);
    if (!cbConv) goto done;
    pUtf8 = (BYTE*)AllocMem(sizeof(UTF8_BOM) + (SIZE_T)cbConv);
    if (!pUtf8) goto done;
    memcpy(pUtf8, UTF8_BOM, sizeof(UTF8_BOM));
    if (WideCharToMultiByte(CP_UTF8, 0, pText, (int)(cbText / sizeof(WCHAR)), (char*)pUtf8 + sizeof(UTF8_BOM),
                            cbConv, NULL, NULL) != cbConv)
        goto done;
    bOk = ReplaceFileWith(pszPath, pUtf8, sizeof(UTF8_BOM) + (DWORD)cbConv);

done:
    FreeMem(pUtf8);
    FreeSettingText(pText);
    if (bOk) SetLastError(dwEntryErr);
    return bOk;
}

/***********************************************************************
 *      GetSettingStr
 *
 * Copies the value of a key, or the default when the key is missing or its
 * value empty, into pszOut (cleared first, always terminated, at most
 * cchOut - 1 characters). A missing key is not a failure.
 */
BOOL GetSettingStr(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                   const WCHAR* pszDefault, WCHAR* pszOut, DWORD cchOut) {
    if (!pDoc || IsEmptyStr(pszSection) || IsEmptyStr(pszKey) || !pszOut || !cchOut) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ZeroMemory(pszOut, (SIZE_T)cchOut * sizeof(WCHAR));
    const WCHAR* pszSrc = pszDefault ? pszDefault : L"";
    if (const SETTINGSSECTION* pSec = FindSection(pDoc, pszSection))
        if (const SETTINGSLINE* pLine = FindKeyLine(pSec, pszKey))
            if (*pLine->pszValue) pszSrc = pLine->pszValue;
    SIZE_T cch = wcslen(pszSrc);
    if (cch > cchOut - 1) cch = cchOut - 1;
    memcpy(pszOut, pszSrc, cch * sizeof(WCHAR));
    return TRUE;
}

/***********************************************************************
 *      PutSettingStr
 *
 * Sets key=value in a section. An existing key line is replaced where it
 * stands; a new one goes to the end of the section, and a missing section
 * to the end of the document. The value must not be empty, and the key
 * must fit a line (SETTINGS_MAX_KEYVALUE characters).
 */
BOOL PutSettingStr(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, const WCHAR* pszValue) {
    if (!pDoc || IsEmptyStr(pszSection) || IsUnusableKey(pszKey) || IsEmptyStr(pszValue)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SETTINGSSECTION* pSec = const_cast<SETTINGSSECTION*>(FindSection(pDoc, pszSection));
    if (!pSec) {
        pSec = NewSection(pszSection, (DWORD)wcslen(pszSection));
        if (!pSec) return FALSE;
        AppendSection(pDoc, pSec);
    }
    SIZE_T cchKey = wcslen(pszKey), cchValue = wcslen(pszValue);
    SIZE_T cchText = cchKey + 1 + cchValue;
    WCHAR* pText = (WCHAR*)AllocMem(cchText * sizeof(WCHAR));
    if (!pText) return FALSE;
    memcpy(pText, pszKey, cchKey * sizeof(WCHAR));
    pText[cchKey] = L'=';
    memcpy(pText + cchKey + 1, pszValue, cchValue * sizeof(WCHAR));
    SETTINGSLINE* pLine = NewLine(pText, (DWORD)cchText);
    FreeMem(pText);
    if (!pLine) return FALSE;

    if (SETTINGSLINE* pOld = const_cast<SETTINGSLINE*>(FindKeyLine(pSec, pszKey)))
        ReplaceLine(pSec, pOld, pLine);
    else
        AppendLine(pSec, pLine);
    return TRUE;
}

/***********************************************************************
 *      PutSettingQuotedStr
 *
 * Writes the value in double quotes, with line feed, carriage return,
 * double quote, apostrophe and backslash escaped by a backslash. An empty
 * value is written as "".
 */
BOOL PutSettingQuotedStr(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                         const WCHAR* pszValue) {
    if (!pDoc || IsEmptyStr(pszSection) || IsUnusableKey(pszKey) || !pszValue) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SIZE_T cchValue = wcslen(pszValue);
    WCHAR* pQuoted = (WCHAR*)AllocMem((cchValue * 2 + 3) * sizeof(WCHAR));
    if (!pQuoted) return FALSE;
    WCHAR* p = pQuoted;
    *p++ = L'"';
    for (SIZE_T i = 0; i < cchValue; i++) {
        WCHAR c = pszValue[i];
        switch (c) {
        case L'\n': *p++ = L'\\'; *p++ = L'n'; break;
        case L'\r': *p++ = L'\\'; *p++ = L'r'; break;
        case L'"':
        case L'\'':
        case L'\\': *p++ = L'\\'; *p++ = c; break;
        default: *p++ = c; break;
        }
    }
    *p++ = L'"';
    *p = 0;
    BOOL bOk = PutSettingStr(pDoc, pszSection, pszKey, pQuoted);
    FreeMem(pQuoted);
    return bOk;
}

/***********************************************************************
 *      GetSettingQuotedStr
 *
 * Reads a value written by PutSettingQuotedStr, quotes dropped and escapes
 * undone. A missing or empty value leaves pszOut untouched.
 */
BOOL GetSettingQuotedStr(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                         WCHAR* pszOut, DWORD cchOut) {
    if (!pszOut || !cchOut) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WCHAR szValue[QUOTED_BUF_CHARS];
    if (!GetSettingStr(pDoc, pszSection, pszKey, L"", szValue, QUOTED_BUF_CHARS)) return FALSE;
    if (!szValue[0]) return TRUE;

    const WCHAR* p = szValue;
    SIZE_T n = wcslen(szValue);
    if (p[0] == L'"') {
        p++;
        n--;
        if (n >= 1 && p[n - 1] == L'"') n--;
    }
    ZeroMemory(pszOut, (SIZE_T)cchOut * sizeof(WCHAR));
    DWORD o = 0;
    for (SIZE_T i = 0; i < n && o < cchOut - 1; i++) {
        WCHAR c = p[i];
        if (c == L'\\') {
            if (++i >= n) break;   // a backslash at the very end is dropped
            switch (p[i]) {
            case L'n': c = L'\n'; break;
            case L'r': c = L'\r'; break;
            case L'"':
            case L'\'':
            case L'\\': c = p[i]; break;
            default: continue;     // an unknown escape drops both characters
            }
        }
        pszOut[o++] = c;
    }
    return TRUE;
}

/***********************************************************************
 *      PutSettingQuotedStrA
 *
 * PutSettingQuotedStr for a string of the ANSI code page.
 */
BOOL PutSettingQuotedStrA(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                          const char* pszValue) {
    if (!pDoc || IsEmptyStr(pszSection) || IsUnusableKey(pszKey) || !pszValue) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD dwEntryErr = GetLastError();
    int cch = MultiByteToWideChar(CP_ACP, 0, pszValue, -1, NULL, 0);
    if (!cch) return FALSE;
    WCHAR* pWide = (WCHAR*)AllocMem((SIZE_T)cch * sizeof(WCHAR));
    if (!pWide) return FALSE;
    BOOL bOk = MultiByteToWideChar(CP_ACP, 0, pszValue, -1, pWide, cch) &&
               PutSettingQuotedStr(pDoc, pszSection, pszKey, pWide);
    FreeMem(pWide);
    if (bOk) SetLastError(dwEntryErr);
    return bOk;
}

/***********************************************************************
 *      GetSettingQuotedStrA
 *
 * GetSettingQuotedStr converted to the ANSI code page into cbOut bytes,
 * terminated. A missing or empty value gives an empty string. When the
 * converted text does not fit, the call fails with ERROR_INSUFFICIENT_BUFFER
 * and pszOut is left untouched.
 */
BOOL GetSettingQuotedStrA(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey,
                          char* pszOut, DWORD cbOut) {
    if (!pszOut || !cbOut) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WCHAR szValue[QUOTED_BUF_CHARS] = {};
    if (!GetSettingQuotedStr(pDoc, pszSection, pszKey, szValue, QUOTED_BUF_CHARS)) return FALSE;
    DWORD dwEntryErr = GetLastError();
    int cbNeed = WideCharToMultiByte(CP_ACP, 0, szValue, -1, NULL, 0, NULL, NULL);
    if (!cbNeed) return FALSE;
    if ((DWORD)cbNeed > cbOut) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (!WideCharToMultiByte(CP_ACP, 0, szValue, -1, pszOut, (int)cbOut, NULL, NULL)) return FALSE;
    SetLastError(dwEntryErr);
    return TRUE;
}

/***********************************************************************
 *      PutSettingInt
 *
 * Writes a signed decimal integer.
 */
BOOL PutSettingInt(SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, INT32 nValue) {
    WCHAR szValue[16];
    swprintf(szValue, 16, L"%d", (int)nValue);
    return PutSettingStr(pDoc, pszSection, pszKey, szValue);
}

/***********************************************************************
 *      GetSettingInt
 *
 * Reads a signed decimal integer the way the C library converts one
 * (leading blanks, a sign, digits up to the first other character); a
 * missing key, an empty value or no digits give 0.
 */
BOOL GetSettingInt(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey, INT32* pnOut) {
    if (!pnOut) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WCHAR szValue[INT_BUF_CHARS];
    if (!GetSettingStr(pDoc, pszSection, pszKey, L"0", szValue, INT_BUF_CHARS)) return FALSE;
    *pnOut = (INT32)wcstol(szValue, NULL, 10);
    return TRUE;
}

/***********************************************************************
 *      HasSettingValue
 *
 * TRUE when the section holds the key with a value that is not empty: the
 * readers of typed values leave a field as it was when this is FALSE.
 */
BOOL HasSettingValue(const SETTINGSDOC* pDoc, const WCHAR* pszSection, const WCHAR* pszKey) {
    if (!pDoc || IsEmptyStr(pszSection) || IsEmptyStr(pszKey)) return FALSE;
    const SETTINGSSECTION* pSec = FindSection(pDoc, pszSection);
    const SETTINGSLINE* pLine = pSec ? FindKeyLine(pSec, pszKey) : NULL;
    return pLine && *pLine->pszValue;
}

/***********************************************************************
 *      CountSettingKeys
 *
 * The number of key lines of a section, 0 when it is missing: no count read
 * from a text can name more records than the text has keys.
 */
DWORD CountSettingKeys(const SETTINGSDOC* pDoc, const WCHAR* pszSection) {
    if (!pDoc || IsEmptyStr(pszSection)) return 0;
    const SETTINGSSECTION* pSec = FindSection(pDoc, pszSection);
    return pSec ? pSec->cKeyLines : 0;
}
