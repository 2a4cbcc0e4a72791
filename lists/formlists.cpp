// Overlay forms: form file headers, the user's form-file list and the list
// of forms kept on the device, each stored under the user's key of the
// printer ("FormCount", "Form%d", "FormInitialDir").
#include "lists/formlists.h"
#include "core/core.h"
#include "base/base.h"

#include <stdio.h>

// Keeps two doubly linked lists in memory, one of form files and one of printer forms, and loads
// and saves them as numbered records. A load opens the printer's key and leaves it open in the
// list, so the save reuses it and the free closes it; form files can live in an INI file instead.
// Form files join their list through a header check, while printer forms are matched by file name
// and location and can be merged with what the device reports. Saves write the records first, then
// the count, then delete left-over records. The rest builds display texts and remembers the
// dialog's folder.
static const WCHAR kFormCount[] = L"FormCount";
static const WCHAR kFormInitialDir[] = L"FormInitialDir";

// ---------------------------------------------------------------------------
// Form files
// ---------------------------------------------------------------------------

// The names the system gives to devices in every folder ("C:\AUX.TFO" is
// the serial port, not a file), whatever follows them after a dot.
static const WCHAR* const kDeviceNames[] = {
    L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$", L"CLOCK$",
    L"COM1", L"COM2", L"COM3", L"COM4", L"COM5", L"COM6", L"COM7", L"COM8", L"COM9",
    L"LPT1", L"LPT2", L"LPT3", L"LPT4", L"LPT5", L"LPT6", L"LPT7", L"LPT8", L"LPT9",
};

// TRUE when a path component (up to its first dot, blanks at its end
// ignored) is a device name.
static BOOL IsDeviceNameComponent(const WCHAR* p, int cch)
{
    // The name ends at the first dot, so "aux.old.TFO" is judged as "aux"; "AUX .TFO" gives "AUX "
    // and loses its blank in the next loop.
    int n = 0;
    while (n < cch && p[n] != L'.')
        n++;
    while (n > 0 && p[n - 1] == L' ')
        n--;
    // Comparing lengths first keeps "COM10" or "CONSOLE" from matching "COM1" or "CON".
    for (const WCHAR* pszName : kDeviceNames)
        if (n == lstrlenW(pszName) &&
            CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, p, n, pszName, n) == CSTR_EQUAL)
            return TRUE;
    return FALSE;
}

/***********************************************************************
 *  IsLocalFormFilePath
 *
 * A drive letter, a colon, a backslash, and a name ending in ".TFO" on a
 * drive of this machine. UNC paths, device paths ("\\?\", "\\.\") and
 * network drives are refused, so that no outside list or settings file can
 * make the library connect to another host; so is a path that names a
 * device in any of its components, which would be opened as that device.
 */
BOOL IsLocalFormFilePath(const WCHAR* pszPath)
{
    if (!pszPath)
        return FALSE;
    int n = lstrlenW(pszPath);
    // Eight characters is the shortest form possible, "C:\A.TFO". Testing the length first also
    // makes the fixed indexes and n - 4 below stay inside the string.
    if (n < 8 || n >= MAX_PATH)
        return FALSE;
    WCHAR c = pszPath[0];
    if (!((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z')) || pszPath[1] != L':' || pszPath[2] != L'\\')
        return FALSE;
    if (CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, pszPath + n - 4, 4, L".TFO", 4) != CSTR_EQUAL)
        return FALSE;
    // The scan starts after "C:\", so the drive's own colon passes while a second one, as in
    // "C:\A.TFO:x.TFO", is refused along with wildcards.
    for (const WCHAR* p = pszPath + 3; *p; p++)
        if (*p == L':' || *p == L'*' || *p == L'?' || *p == L'"' || *p == L'<' || *p == L'>' || *p == L'|')
            return FALSE;
    // Walks the components between backslashes: "C:\AUX\B.TFO" is tested as "AUX" and then
    // "B.TFO".
    for (const WCHAR* p = pszPath + 3; *p;) {
        int cch = 0;
        while (p[cch] && p[cch] != L'\\')
            cch++;
        if (IsDeviceNameComponent(p, cch))
            return FALSE;
        // Steps over the backslash, or stops on the terminator so that the loop ends there.
        p += p[cch] ? cch + 1 : cch;
    }
    // A mapped letter looks like a local path, so the drive type decides. Anything but a remote
    // drive passes, including a letter with no drive behind it; opening the file then fails
    // instead.
    WCHAR szRoot[4] = {c, L':', L'\\', 0};
    return GetDriveTypeW(szRoot) != DRIVE_REMOTE;
}

/***********************************************************************
 *  CheckFormFileHeader
 *
 * 1 when the file is a form file: "TFO1" and kind 1, or kind 2 with its
 * whole 128-byte extension. The header buffer receives header and
 * extension (zeros for kind 1).
 */
int CheckFormFileHeader(const WCHAR* pszPath, FORMFILEHEADER* pHeader)
{
    // The path test comes before the open, because opening a refused path would already reach the
    // device or the other host.
    if (!pHeader || !IsLocalFormFilePath(pszPath))
        return 0;
    HANDLE h = CreateFileW(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (h == INVALID_HANDLE_VALUE)
        return 0;
    // Only a file on a disk is read: a pipe or a device may block a read
    // for ever.
    if (GetFileType(h) != FILE_TYPE_DISK) {
        CloseHandle(h);
        return 0;
    }
    int nOk = 0;
    DWORD cb = 0;
    BYTE* p = (BYTE*)pHeader;
    // At the end of a file ReadFile succeeds with fewer bytes, so the byte count is compared as
    // well. The buffer must hold FORMFILEHEADER_SIZE + FORMFILEEXT_SIZE bytes in one piece, as the
    // extension goes directly behind the header.
    if (ReadFile(h, p, FORMFILEHEADER_SIZE, &cb, NULL) && cb == FORMFILEHEADER_SIZE &&
        memcmp(pHeader->magic, "TFO1", 4) == 0) {
        ZeroMemory(p + FORMFILEHEADER_SIZE, FORMFILEEXT_SIZE);
        if (pHeader->wKind == 1)
            nOk = 1;
        else if (pHeader->wKind == 2)
            nOk = ReadFile(h, p + FORMFILEHEADER_SIZE, FORMFILEEXT_SIZE, &cb, NULL) && cb == FORMFILEEXT_SIZE;
    }
    CloseHandle(h);
    // The names come from the file and may fill their fields without a zero, so the last character
    // of both is overwritten. On a result of 0 the buffer may be partly filled and must not be
    // used.
    if (nOk) {
        pHeader->szFormName[FORMFILE_NAME_LEN - 1] = 0;
        pHeader->szFormNameW[FORMFILE_NAME_LEN - 1] = 0;
    }
    return nOk;
}

// Prefers the 8-bit name and takes the wide one when the 8-bit name is empty. The text is empty
// when both are, or when there is no header.
void GetFormFileDisplayName(const FORMFILEHEADER* pHeader, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    pszOut[0] = 0;
    if (!pHeader)
        return;
    // The extra element stays zero, so a name that fills the whole field still ends.
    char szName[FORMFILE_NAME_LEN + 1] = {0};
    CopyMemory(szName, pHeader->szFormName, FORMFILE_NAME_LEN);
    if (szName[0]) {
        WCHAR szWide[FORMFILE_NAME_LEN + 1] = {0};
        MultiByteToWideChar(CP_ACP, 0, szName, -1, szWide, FORMFILE_NAME_LEN);
        lstrcpynW(pszOut, szWide, (int)cchOut);
    } else {
        WCHAR szWide[FORMFILE_NAME_LEN + 1] = {0};
        CopyMemory(szWide, pHeader->szFormNameW, sizeof(pHeader->szFormNameW));
        lstrcpynW(pszOut, szWide, (int)cchOut);
    }
}

// Takes the printer before the driver, while BuildUserKeyPath wants the driver first; keep the two
// orders apart. With bCreate FALSE a missing key stays missing and the handle can only read. The
// caller closes the handle.
static HKEY OpenFormKey(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver, BOOL bCreate)
{
    WCHAR szPath[USERKEY_PATH_CHARS];
    if (!BuildUserKeyPath(pszMaker, pszDriver, pszPrinter, NULL, szPath, USERKEY_PATH_CHARS))
        return NULL;
    HKEY hKey = NULL;
    LONG rc = bCreate ? RegCreateKeyExW(HKEY_CURRENT_USER, szPath, 0, NULL, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
                      : RegOpenKeyExW(HKEY_CURRENT_USER, szPath, 0, KEY_READ, &hKey);
    return rc == ERROR_SUCCESS ? hKey : NULL;
}

// FALSE means there is no usable count, and the output is then 0, so callers that ignore the
// result still get a valid number.
static BOOL ReadCount(HKEY hKey, DWORD* pnCount)
{
    DWORD n = 0, cb = sizeof(n), dwType = 0;
    *pnCount = 0;
    if (RegQueryValueExW(hKey, kFormCount, NULL, &dwType, (BYTE*)&n, &cb) != ERROR_SUCCESS || cb != sizeof(n))
        return FALSE;
    // A count is believed only as far as the key has values.
    DWORD nValues = 0;
    // The number of values includes "FormCount" itself and others such as "FormInitialDir", so it
    // is a loose upper bound: a stored 4000000000 in a key of six values becomes 6. Loops over the
    // count must still cope with missing records. If the query fails, the bound is 0.
    RegQueryInfoKeyW(hKey, NULL, NULL, NULL, NULL, NULL, NULL, &nValues, NULL, NULL, NULL, NULL);
    *pnCount = n < nValues ? n : nValues;
    return TRUE;
}

// Reads a REG_SZ value of at most cchOut - 1 characters, terminated.
static BOOL ReadText(HKEY hKey, const WCHAR* pszName, WCHAR* pszOut, DWORD cchOut)
{
    // Registry strings may be stored without a terminator. The buffer is cleared and its last
    // character is withheld from the query, so the text ends in any case. A stored terminator
    // counts against the limit, and cchOut must not be 0, since cchOut - 1 would wrap.
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    DWORD cb = (cchOut - 1) * sizeof(WCHAR), dwType = 0;
    // A longer value fails instead of being cut. A value of another type may already have been
    // copied when the type test fails, so the buffer means nothing after FALSE.
    return RegQueryValueExW(hKey, pszName, NULL, &dwType, (BYTE*)pszOut, &cb) == ERROR_SUCCESS &&
           (dwType == REG_SZ || dwType == REG_EXPAND_SZ);
}

// The size is in bytes and includes the terminator: "AB" is stored as 6 bytes.
static BOOL WriteText(HKEY hKey, const WCHAR* pszName, const WCHAR* pszText)
{
    return RegSetValueExW(hKey, pszName, 0, REG_SZ, (const BYTE*)pszText,
                          ((DWORD)lstrlenW(pszText) + 1) * sizeof(WCHAR)) == ERROR_SUCCESS;
}

// Writes "FormCount" and removes "Form%d" from nWritten + 1 to the old count.
static int FinishSave(HKEY hKey, DWORD nWritten, DWORD nOld)
{
    // The count is written after the records, so a save that fails midway leaves the old count in
    // place. Going from five forms to three writes 3 and then deletes "Form4" and "Form5".
    if (RegSetValueExW(hKey, kFormCount, 0, REG_DWORD, (const BYTE*)&nWritten, sizeof(nWritten)) != ERROR_SUCCESS)
        return 0;
    // Failed deletions are ignored, because loading stops at the count and does not reach those
    // records.
    for (DWORD i = nWritten + 1; i <= nOld; i++) {
        WCHAR szName[32];
        wsprintfW(szName, L"Form%u", i);
        RegDeleteValueW(hKey, szName);
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Windows NT 4.0: the form-file list and the initial folder live in the INI
// file "TDFORM.INI" of the Windows folder, one section per printer.
// ---------------------------------------------------------------------------

static const WCHAR kIniName[] = L"TDFORM.INI";
// A count read from the file is believed up to this many forms, so a damaged
// file cannot make loading and saving walk for ever.
constexpr DWORD FORMLIST_INI_MAX = 1024;

// Chooses the store for the form-file list and the initial folder. The list of printer forms does
// not ask and uses the registry.
static BOOL IsIniStore(void)
{
    return GetOSVersionCode() == 0;
}

static BOOL BuildIniPath(WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szWin[MAX_PATH] = {0};
    UINT n = GetWindowsDirectoryW(szWin, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    BOOL bSlash = szWin[n - 1] == L'\\';
    // ARRAYSIZE counts the terminator: "C:\WINNT" needs 8 + 1 + 11 = 20 characters. A Windows
    // folder that is a drive root already ends in a backslash and gets no second one.
    if (n + (bSlash ? 0 : 1) + ARRAYSIZE(kIniName) > cchOut)
        return FALSE;
    lstrcpyW(pszOut, szWin);
    if (!bSlash)
        lstrcatW(pszOut, L"\\");
    lstrcatW(pszOut, kIniName);
    return TRUE;
}

// A missing section or key gives 0, and a stored 5000 gives 1024.
static DWORD ReadIniCount(const FORMFILELIST* pList)
{
    UINT n = GetPrivateProfileIntW(pList->szIniSection, kFormCount, 0, pList->szIniPath);
    return n < FORMLIST_INI_MAX ? n : FORMLIST_INI_MAX;
}

// The list was allocated zeroed, so if no path can be built szIniPath stays empty. That marks a
// list with no store: it can be used in memory, but saving it returns 0.
static void LoadIniFormFileList(FORMFILELIST* pList, const WCHAR* pszPrinter)
{
    pList->bIniFile = 1;
    if (!BuildIniPath(pList->szIniPath, MAX_PATH))
        return;
    lstrcpynW(pList->szIniSection, pszPrinter ? pszPrinter : L"", MAX_PATH);
    DWORD nCount = ReadIniCount(pList);
    for (DWORD i = 1; i <= nCount; i++) {
        WCHAR szName[32], szPath[MAX_PATH] = {0};
        wsprintfW(szName, L"Form%u", i);
        GetPrivateProfileStringW(pList->szIniSection, szName, L"", szPath, MAX_PATH, pList->szIniPath);
        if (szPath[0])
            AddFormFileNode(pList, szPath);
    }
}

// A failed write gives 0 like the registry's save; what was written stays.
static int SaveIniFormFileList(FORMFILELIST* pList)
{
    if (!pList->szIniPath[0])
        return 0;
    // The old count must be read before it is replaced below, or the left-over records could not
    // be found.
    DWORD nOld = ReadIniCount(pList), nWritten = 0;
    for (FORMFILENODE* p = pList->pHead; p; p = p->pNext) {
        WCHAR szName[32];
        wsprintfW(szName, L"Form%u", nWritten + 1);
        if (!WritePrivateProfileStringW(pList->szIniSection, szName, p->szPath, pList->szIniPath))
            return 0;
        nWritten++;
    }
    WCHAR szCount[16];
    wsprintfW(szCount, L"%u", nWritten);
    WritePrivateProfileStringW(pList->szIniSection, kFormCount, NULL, pList->szIniPath);
    if (!WritePrivateProfileStringW(pList->szIniSection, kFormCount, szCount, pList->szIniPath))
        return 0;
    // A NULL text makes WritePrivateProfileStringW delete the key.
    for (DWORD i = nWritten + 1; i <= nOld; i++) {
        WCHAR szName[32];
        wsprintfW(szName, L"Form%u", i);
        WritePrivateProfileStringW(pList->szIniSection, szName, NULL, pList->szIniPath);
    }
    return 1;
}

// Returns NULL when memory or the registry key cannot be had; a missing or empty stored list still
// gives a list. The result must go to FreeFormFileList, which also closes the key.
FORMFILELIST* LoadFormFileList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver)
{
    FORMFILELIST* pList = (FORMFILELIST*)LocalAlloc(LPTR, sizeof(FORMFILELIST));
    if (!pList)
        return NULL;
    if (IsIniStore()) {
        LoadIniFormFileList(pList, pszPrinter);
        return pList;
    }
    // The key is created if needed and opened for writing, because SaveFormFileList writes through
    // this same handle.
    pList->hKey = OpenFormKey(pszMaker, pszPrinter, pszDriver, TRUE);
    if (!pList->hKey) {
        LocalFree(pList);
        return NULL;
    }
    DWORD nCount;
    if (ReadCount(pList->hKey, &nCount)) {
        for (DWORD i = 1; i <= nCount; i++) {
            WCHAR szName[32], szPath[FORMROW_PATH_LEN];
            wsprintfW(szName, L"Form%u", i);
            // Records whose file is gone or fails the header check are dropped here without an
            // error. If "Form2" is dropped, the second node comes from "Form3", and the next save
            // renumbers it to "Form2".
            if (ReadText(pList->hKey, szName, szPath, FORMROW_PATH_LEN) && szPath[0])
                AddFormFileNode(pList, szPath);
        }
    }
    return pList;
}

// Writes the nodes in list order, numbered from 1 without gaps. A failure returns 0 at once;
// records already written keep their new text while the count stays as it was.
int SaveFormFileList(FORMFILELIST* pList)
{
    if (pList && pList->bIniFile)
        return SaveIniFormFileList(pList);
    if (!pList || !pList->hKey)
        return 0;
    DWORD nOld = 0;
    ReadCount(pList->hKey, &nOld);
    DWORD nWritten = 0;
    for (FORMFILENODE* p = pList->pHead; p; p = p->pNext) {
        WCHAR szName[32];
        wsprintfW(szName, L"Form%u", nWritten + 1);
        if (!WriteText(pList->hKey, szName, p->szPath))
            return 0;
        nWritten++;
    }
    return FinishSave(pList->hKey, nWritten, nOld);
}

// Does not save. A NULL list counts as success, so callers can free without a test.
int FreeFormFileList(FORMFILELIST* pList)
{
    if (!pList)
        return 1;
    // Removing the head moves pHead on to the next node, which is what ends the loop.
    while (pList->pHead)
        RemoveFormFileNode(pList, pList->pHead);
    if (pList->hKey)
        RegCloseKey(pList->hKey);
    LocalFree(pList);
    return 1;
}

FORMFILENODE* GetFormFileListHead(const FORMFILELIST* pList)
{
    return pList ? pList->pHead : NULL;
}

// Reads a record straight from the store by its number, counted from 1, without looking at the
// nodes or the count. It can therefore return the path of a file that was dropped while loading.
BOOL ReadStoredFormPath(const FORMFILELIST* pList, DWORD nNumber, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut < 2)
        return FALSE;
    pszOut[0] = 0;
    if (!pList || nNumber == 0)
        return FALSE;
    WCHAR szName[32];
    wsprintfW(szName, L"Form%u", nNumber);
    if (pList->bIniFile) {
        if (pList->szIniPath[0])
            GetPrivateProfileStringW(pList->szIniSection, szName, L"", pszOut, cchOut, pList->szIniPath);
    } else if (!pList->hKey || !ReadText(pList->hKey, szName, pszOut, cchOut)) {
        // ReadText may leave part of a value behind when it fails, and the result below is judged
        // by the first character.
        pszOut[0] = 0;
    }
    return pszOut[0] != 0;
}

// Appends at the tail and returns NULL if the file fails the header check. The file must exist at
// this moment. Paths are not compared, so adding one file twice gives two nodes.
FORMFILENODE* AddFormFileNode(FORMFILELIST* pList, const WCHAR* pszPath)
{
    if (!pList || !pszPath)
        return NULL;
    FORMFILEHEADER header;
    if (!CheckFormFileHeader(pszPath, &header))
        return NULL;
    SIZE_T cchPath = (SIZE_T)lstrlenW(pszPath) + 1;
    // Node and path share one block, with the path directly behind the node. One LocalFree
    // releases both, so szPath must not be freed or replaced by a longer text.
    FORMFILENODE* pNode = (FORMFILENODE*)LocalAlloc(LPTR, sizeof(FORMFILENODE) + cchPath * sizeof(WCHAR));
    if (!pNode)
        return NULL;
    pNode->szPath = (WCHAR*)(pNode + 1);
    CopyMemory(pNode->szPath, pszPath, cchPath * sizeof(WCHAR));
    pNode->Header = header;
    pNode->pPrev = pList->pTail;
    if (pList->pTail)
        pList->pTail->pNext = pNode;
    else
        pList->pHead = pNode;
    pList->pTail = pNode;
    return pNode;
}

// The node must belong to this list, which is not checked, and its pointer is invalid afterwards.
// A node without a neighbour on one side moves the head or the tail instead.
int RemoveFormFileNode(FORMFILELIST* pList, FORMFILENODE* pNode)
{
    if (!pList || !pNode)
        return 0;
    if (pNode->pPrev) pNode->pPrev->pNext = pNode->pNext;
    else pList->pHead = pNode->pNext;
    if (pNode->pNext) pNode->pNext->pPrev = pNode->pPrev;
    else pList->pTail = pNode->pPrev;
    LocalFree(pNode);
    return 1;
}

// ---------------------------------------------------------------------------
// Printer forms
// ---------------------------------------------------------------------------

static void AppendEscaped(WCHAR*& p, WCHAR* pEnd, const WCHAR* pszField)
{
    // Advances the caller's pointer and never reaches pEnd, which is kept for the terminator. An
    // escaped character needs two places; if one is left the text stops there, so no lone
    // backslash could swallow the comma that follows.
    for (; *pszField && p < pEnd; pszField++) {
        if ((*pszField == L',' || *pszField == L'\\') && p + 1 < pEnd)
            *p++ = L'\\';
        else if (*pszField == L',' || *pszField == L'\\')
            break;
        *p++ = *pszField;
    }
}

/***********************************************************************
 *  FormatPrnFormRecord
 *
 * "file name,form name,location" in the system code page, with the commas
 * and backslashes of the names escaped, cut to cchOut - 1 characters.
 */
void FormatPrnFormRecord(const char* pszFname, const char* pszFormName, DWORD dwLocation, WCHAR* pszOut,
                         DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    // The whole buffer is cleared, so the record is terminated wherever it is cut.
    ZeroMemory(pszOut, cchOut * sizeof(WCHAR));
    WCHAR szFname[MAX_PATH] = {0}, szForm[MAX_PATH] = {0}, szLoc[16];
    MultiByteToWideChar(CP_ACP, 0, pszFname ? pszFname : "", -1, szFname, MAX_PATH - 1);
    MultiByteToWideChar(CP_ACP, 0, pszFormName ? pszFormName : "", -1, szForm, MAX_PATH - 1);
    // The location is written signed: 0xFFFFFFFF becomes "-1", which atol turns back into the same
    // value on loading.
    wsprintfW(szLoc, L"%d", (int)dwLocation);
    WCHAR* p = pszOut;
    WCHAR* pEnd = pszOut + cchOut - 1;
    // File name "A,1.TFO", form name "Logo" and location 2 give "A\,1.TFO,Logo,2".
    AppendEscaped(p, pEnd, szFname);
    if (p < pEnd) *p++ = L',';
    AppendEscaped(p, pEnd, szForm);
    if (p < pEnd) *p++ = L',';
    AppendEscaped(p, pEnd, szLoc);
}

// Undoes the escaping for one field and returns how many characters of the source it used,
// stopping before the comma. For "A\,B,Logo" the field is "A,B" and the result 4. The caller steps
// over the comma itself. pszField must hold MAX_PATH characters, or be NULL to measure.
DWORD SplitFormListField(WCHAR* pszField, const WCHAR* pszText)
{
    if (pszField)
        ZeroMemory(pszField, MAX_PATH * sizeof(WCHAR));
    if (!pszText)
        return 0;
    DWORD i = 0, n = 0;
    while (pszText[i] && pszText[i] != L',') {
        WCHAR c = pszText[i];
        // A backslash before any other character is ordinary text and is kept.
        if (c == L'\\' && (pszText[i + 1] == L',' || pszText[i + 1] == L'\\'))
            c = pszText[++i];
        // Characters beyond the field's room are dropped but still counted, so the caller lands on
        // the right comma.
        if (pszField && n < MAX_PATH - 1)
            pszField[n++] = c;
        i++;
    }
    return i;
}

static BOOL IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Loads the registered forms; AddDevPrnForms can then merge in those of the device. Returns NULL
// without memory or key, and FreePrnFormList releases the result.
PRNFORMLIST* LoadPrnFormList(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver)
{
    PRNFORMLIST* pList = (PRNFORMLIST*)LocalAlloc(LPTR, sizeof(PRNFORMLIST));
    if (!pList)
        return NULL;
    pList->hKey = OpenFormKey(pszMaker, pszPrinter, pszDriver, TRUE);
    if (!pList->hKey) {
        LocalFree(pList);
        return NULL;
    }
    DWORD nCount, dwLocation = 0;
    // Without a count the list is empty but has its key open, so it can be filled and saved.
    if (!ReadCount(pList->hKey, &nCount))
        return pList;
    for (DWORD i = 1; i <= nCount; i++) {
        WCHAR szName[32], szText[MAX_PATH];
        wsprintfW(szName, L"Form%u", i);
        if (!ReadText(pList->hKey, szName, szText, MAX_PATH))
            continue;
        WCHAR szFname[MAX_PATH], szForm[MAX_PATH], szLoc[MAX_PATH];
        const WCHAR* p = szText;
        p += SplitFormListField(szFname, p);
        // The comma is skipped only if present, so a record with missing fields gives empty ones
        // instead of reading past the end.
        if (*p == L',') p++;
        p += SplitFormListField(szForm, p);
        if (*p == L',') p++;
        SplitFormListField(szLoc, p);
        char szFnameA[MAX_PATH] = {0}, szLocA[8] = {0}, szFormA[PRNFORM_NAME_LEN] = {0};
        WideCharToMultiByte(CP_ACP, 0, szFname, -1, szFnameA, MAX_PATH - 1, NULL, NULL);
        WideCharToMultiByte(CP_ACP, 0, szLoc, -1, szLocA, sizeof(szLocA) - 1, NULL, NULL);
        // A location that begins with a letter is never written; such an
        // entry keeps the location of the entry before it.
        if (!IsAsciiLetter(szLocA[0]))
            dwLocation = (DWORD)atol(szLocA);
        // The first of two records with the same file name and location wins; the later one is
        // skipped and vanishes from the store at the next save.
        if (FindPrnFormNode(pList, szFnameA, dwLocation))
            continue;
        PRNFORMNODE* pNode = AddPrnFormNode(pList, szFnameA, dwLocation);
        if (!pNode)
            continue;
        // SavePrnFormList writes nodes with this flag and passes over the others.
        pNode->bRegistered = 1;
        WideCharToMultiByte(CP_ACP, 0, szForm, -1, szFormA, PRNFORM_NAME_LEN - 1, NULL, NULL);
        CopyMemory(pNode->szFormName, szFormA, PRNFORM_NAME_LEN);
    }
    return pList;
}

// A device form list: a count and a pointer to its 288-byte entries.
struct DEVFORMLIST {
    DWORD dwCount;
    const BYTE* pEntries;
};

static void CopyEntryText(char* pszOut, DWORD cbOut, const BYTE* pEntry, DWORD dwOffset, DWORD cbField)
{
    ZeroMemory(pszOut, cbOut);
    DWORD n = 0;
    // An entry's text may fill its field without a zero, so the copy stops at the field's end, at
    // the first zero, or with one byte left in the output.
    while (n < cbField && n + 1 < cbOut && pEntry[dwOffset + n])
        n++;
    CopyMemory(pszOut, pEntry + dwOffset, n);
}

/***********************************************************************
 *  AddDevPrnForms
 *
 * Merges the forms the device reports: a registered form it reports gets
 * bOnDevice, any other becomes a node of its own with bOnDevice.
 */
void AddDevPrnForms(PRNFORMLIST* pList, const WCHAR* pszPrinterName)
{
    if (!pList || !pszPrinterName)
        return;
    char szAddress[64] = {0};
    DWORD cch = 0;
    // Without an address, the needed procedures or an accepted model, the list stays as it was and
    // the caller gets no error.
    if (!GetPrnIPAddress(pszPrinterName, szAddress, sizeof(szAddress), &cch) || !szAddress[0])
        return;
    szAddress[sizeof(szAddress) - 1] = 0;
    if (!DDProcs().MIB_IsModelOK || !DDProcs().MIB_OverlayRequest || !DDProcs().MIB_IsModelOK(szAddress))
        return;
    DWORD dwWork = 0;
    const DEVFORMLIST* pDev = (const DEVFORMLIST*)DDProcs().MIB_OverlayRequest(szAddress, 1, &dwWork);
    if (!pDev)
        return;
    // The count comes from outside this code, so the walk ends after 65536 entries at the latest.
    for (DWORD i = 0; pDev->pEntries && i < pDev->dwCount && i < 0x10000; i++) {
        const BYTE* pEntry = pDev->pEntries + (SIZE_T)i * DEVFORMENTRY_SIZE;
        char szForm[PRNFORM_NAME_LEN], szFname[PRNFORM_FNAME_LEN], szLoc[33];
        // An entry is form name at 0, file name at 128 and location text at 256: 128 + 128 + 32 =
        // 288 bytes. szLoc has 33 bytes so that a full location field still gets its terminator.
        CopyEntryText(szForm, sizeof(szForm), pEntry, 0, 128);
        CopyEntryText(szFname, sizeof(szFname), pEntry, 128, 128);
        CopyEntryText(szLoc, sizeof(szLoc), pEntry, 256, 32);
        DWORD dwLocation;
        FindOvlFormLocation(szLoc, &dwLocation);
        PRNFORMNODE* pNode = FindPrnFormNode(pList, szFname, dwLocation);
        if (pNode) {
            pNode->bOnDevice = 1;
            continue;
        }
        pNode = AddPrnFormNode(pList, szFname, dwLocation);
        if (!pNode)
            continue;
        // bRegistered stays 0, which keeps the node out of a save and lets RemoveDevOnlyPrnForms
        // find it.
        pNode->bOnDevice = 1;
        lstrcpynA(pNode->szFormName, szForm, PRNFORM_NAME_LEN);
    }
    // The nodes hold copies of the texts, so the reply can be released here; it belongs to the
    // library that made it and goes back through that library's own function.
    if (DDProcs().MIB_FreeOverlayInfo)
        DDProcs().MIB_FreeOverlayInfo((void*)pDev);
}

void RemoveDevOnlyPrnForms(PRNFORMLIST* pList)
{
    if (!pList)
        return;
    for (PRNFORMNODE* p = pList->pHead; p;) {
        // The next pointer is taken first, because removing the node frees it.
        PRNFORMNODE* pNext = p->pNext;
        if (p->bOnDevice && !p->bRegistered)
            RemovePrnFormNode(pList, p);
        p = pNext;
    }
}

// Numbers follow the nodes written, not their place in the list: registered, device-only,
// registered becomes "Form1" and "Form2", with no gap.
int SavePrnFormList(PRNFORMLIST* pList)
{
    if (!pList || !pList->hKey)
        return 0;
    DWORD nOld = 0;
    ReadCount(pList->hKey, &nOld);
    DWORD nWritten = 0;
    for (PRNFORMNODE* p = pList->pHead; p; p = p->pNext) {
        if (!p->bRegistered)
            continue;
        WCHAR szName[32], szText[MAX_PATH];
        wsprintfW(szName, L"Form%u", nWritten + 1);
        FormatPrnFormRecord(p->szFname, p->szFormName, p->dwLocation, szText, MAX_PATH);
        if (!WriteText(pList->hKey, szName, szText))
            return 0;
        nWritten++;
    }
    return FinishSave(pList->hKey, nWritten, nOld);
}

int FreePrnFormList(PRNFORMLIST* pList)
{
    if (!pList)
        return 1;
    while (pList->pHead)
        RemovePrnFormNode(pList, pList->pHead);
    if (pList->hKey)
        RegCloseKey(pList->hKey);
    LocalFree(pList);
    return 1;
}

PRNFORMNODE* GetPrnFormListHead(const PRNFORMLIST* pList)
{
    return pList ? pList->pHead : NULL;
}

// File name, ignoring case, and location together identify a form; the form name plays no part.
// "LOGO.TFO" at location 1 and "logo.tfo" at location 2 are two forms.
PRNFORMNODE* FindPrnFormNode(const PRNFORMLIST* pList, const char* pszFname, DWORD dwLocation)
{
    if (!pList || !pszFname)
        return NULL;
    for (PRNFORMNODE* p = pList->pHead; p; p = p->pNext)
        if (p->dwLocation == dwLocation &&
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, p->szFname, -1, pszFname, -1) == CSTR_EQUAL)
            return p;
    return NULL;
}

// NULL means a duplicate as well as missing memory. The new node has an empty form name and both
// flags 0, and the caller must set them.
PRNFORMNODE* AddPrnFormNode(PRNFORMLIST* pList, const char* pszFname, DWORD dwLocation)
{
    if (!pList || !pszFname || FindPrnFormNode(pList, pszFname, dwLocation))
        return NULL;
    PRNFORMNODE* pNode = (PRNFORMNODE*)LocalAlloc(LPTR, sizeof(PRNFORMNODE));
    if (!pNode)
        return NULL;
    lstrcpynA(pNode->szFname, pszFname, PRNFORM_FNAME_LEN);
    pNode->dwLocation = dwLocation;
    pNode->pPrev = pList->pTail;
    if (pList->pTail)
        pList->pTail->pNext = pNode;
    else
        pList->pHead = pNode;
    pList->pTail = pNode;
    return pNode;
}

// Frees the node, so a loop over the list must fetch pNext before calling this.
int RemovePrnFormNode(PRNFORMLIST* pList, PRNFORMNODE* pNode)
{
    if (!pList || !pNode)
        return 0;
    if (pNode->pPrev) pNode->pPrev->pNext = pNode->pNext;
    else pList->pHead = pNode->pNext;
    if (pNode->pNext) pNode->pNext->pPrev = pNode->pPrev;
    else pList->pTail = pNode->pPrev;
    LocalFree(pNode);
    return 1;
}

// ---------------------------------------------------------------------------
// Initial folder of the form-file dialog and its filter
// ---------------------------------------------------------------------------

static void DriveRoot(WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szWin[MAX_PATH] = {0};
    GetWindowsDirectoryW(szWin, MAX_PATH);
    // Keeps the first three characters: "C:\WINNT" becomes "C:\". If the folder could not be read,
    // the buffer is all zeros and the result is empty.
    szWin[3] = 0;
    lstrcpynW(pszOut, szWin, (int)cchOut);
}

// Falls back to the root of the Windows drive when nothing is stored or the stored text is empty.
// The folder is not tested for existence.
void GetFormInitialDir(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver, WCHAR* pszOut,
                       DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    pszOut[0] = 0;
    if (IsIniStore()) {
        WCHAR szIni[MAX_PATH];
        if (BuildIniPath(szIni, MAX_PATH) && cchOut > 1)
            GetPrivateProfileStringW(pszPrinter ? pszPrinter : L"", kFormInitialDir, L"", pszOut, cchOut, szIni);
        if (!pszOut[0])
            DriveRoot(pszOut, cchOut);
        return;
    }
    // Opened without creating, so that merely asking leaves no key behind.
    HKEY hKey = OpenFormKey(pszMaker, pszPrinter, pszDriver, FALSE);
    BOOL bRead = hKey && cchOut > 1 && ReadText(hKey, kFormInitialDir, pszOut, cchOut) && pszOut[0];
    if (hKey)
        RegCloseKey(hKey);
    if (!bRead)
        DriveRoot(pszOut, cchOut);
}

// Reports no failure; the next read then returns the earlier folder or the drive root. An empty
// folder is stored and makes GetFormInitialDir fall back to the drive root, while NULL changes
// nothing.
void SetFormInitialDir(const WCHAR* pszMaker, const WCHAR* pszPrinter, const WCHAR* pszDriver,
                       const WCHAR* pszFolder)
{
    if (!pszFolder)
        return;
    if (IsIniStore()) {
        WCHAR szIni[MAX_PATH];
        if (BuildIniPath(szIni, MAX_PATH))
            WritePrivateProfileStringW(pszPrinter ? pszPrinter : L"", kFormInitialDir, pszFolder, szIni);
        return;
    }
    HKEY hKey = OpenFormKey(pszMaker, pszPrinter, pszDriver, TRUE);
    if (!hKey)
        return;
    WriteText(hKey, kFormInitialDir, pszFolder);
    RegCloseKey(hKey);
}

// Each bar becomes a zero, giving "Form file(*.TFO)", "*.TFO" and an empty string as the end of
// the list. That takes 24 characters, and the caller's buffer needs them all, because the double
// zero ends the filter.
void BuildFormFileFilter(WCHAR* pszOut, DWORD cchOut)
{
    static const WCHAR kFilter[] = L"Form file(*.TFO)|*.TFO||";
    if (!pszOut)
        return;
    DWORD n = ARRAYSIZE(kFilter) - 1;
    if (n > cchOut)
        n = cchOut;
    for (DWORD i = 0; i < n; i++)
        pszOut[i] = kFilter[i] == L'|' ? 0 : kFilter[i];
}

// ---------------------------------------------------------------------------
// Texts of the forms and the sheet's overlay state
// ---------------------------------------------------------------------------

const WCHAR* GetOvlLocationText(DWORD dwLocation)
{
    // A row with an empty keyword ends the table. An unknown location or missing capabilities give
    // an empty text, so callers can print the result without a test; they must not free it.
    const OPTROW272* p = g_CapsBlock ? g_CapsBlock->OvlForm_LocationList : NULL;
    for (; p && p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == dwLocation)
            return p->szText;
    return L"";
}

// An 8-bit text of a fixed field, converted from the system code page.
static void FieldToWide(const char* pszField, DWORD cbField, WCHAR* pszOut, DWORD cchOut)
{
    // One byte more than is ever copied, so a field without a zero still ends. cchOut must be at
    // least 1.
    char sz[PRNFORM_NAME_LEN + 1] = {0};
    CopyMemory(sz, pszField, cbField < PRNFORM_NAME_LEN ? cbField : PRNFORM_NAME_LEN);
    pszOut[0] = 0;
    if (!MultiByteToWideChar(CP_ACP, 0, sz, -1, pszOut, (int)cchOut))
        pszOut[0] = 0;
    pszOut[cchOut - 1] = 0;
}

// "C:\Forms\LOGO.TFO" with the name "Logo" becomes "LOGO.TFO (Logo)", and "LOGO.TFO" alone if the
// form has no name. The name comes from the header kept in the node, so the file is not opened
// again.
void FormatFormFileItem(const FORMFILENODE* pNode, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    pszOut[0] = 0;
    if (!pNode || !pNode->szPath)
        return;
    const WCHAR* pszFile = wcsrchr(pNode->szPath, L'\\');
    pszFile = pszFile ? pszFile + 1 : pNode->szPath;
    WCHAR szName[FORMFILE_NAME_LEN + 1];
    GetFormFileDisplayName(&pNode->Header, szName, ARRAYSIZE(szName));
    if (szName[0])
        _snwprintf(pszOut, cchOut, L"%s (%s)", pszFile, szName);
    else
        _snwprintf(pszOut, cchOut, L"%s", pszFile);
    // _snwprintf writes no terminator when the text fills the buffer, so the last character is set
    // here.
    pszOut[cchOut - 1] = 0;
}

// Gives file name, form name in brackets and location text. An empty form name loses its brackets
// too; an unknown location leaves the text ending in a blank.
void FormatPrnFormItem(const PRNFORMNODE* pNode, WCHAR* pszOut, DWORD cchOut)
{
    if (!pszOut || cchOut == 0)
        return;
    pszOut[0] = 0;
    if (!pNode)
        return;
    WCHAR szFname[PRNFORM_FNAME_LEN + 1], szForm[PRNFORM_NAME_LEN + 1];
    FieldToWide(pNode->szFname, sizeof(pNode->szFname), szFname, ARRAYSIZE(szFname));
    FieldToWide(pNode->szFormName, sizeof(pNode->szFormName), szForm, ARRAYSIZE(szForm));
    const WCHAR* pszLoc = GetOvlLocationText(pNode->dwLocation);
    if (szForm[0])
        _snwprintf(pszOut, cchOut, L"%s (%s) %s", szFname, szForm, pszLoc);
    else
        _snwprintf(pszOut, cchOut, L"%s %s", szFname, pszLoc);
    pszOut[cchOut - 1] = 0;
}

// Returns a view into the page's own data, not a copy: writing through it changes the page, and it
// is valid no longer than that data. Callers must expect NULL when the page has none.
OVLSHEETSTATE* GetOvlSheetState(const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    return pData ? (OVLSHEETSTATE*)(pData->byPresetOvlState + OVLSHEETSTATE_OFFSET) : NULL;
}
