// Factory presets: the preset files beside the library that the model
// description lists, installed once per printer as its shared presets.
#include "settings/easysetfile.h"
#include "settings/easysetapply.h"
#include "settings/easysetstore.h"
#include "settings/settings.h"
#include "core/core.h"
#include "core/devmode/defdevmode.h"
#include "core/model/inplacelists.h"
#include "base/base.h"

#include <stdio.h>
#include <string.h>

#pragma pack(push, 1)
// One entry of section "EasySet": offsets of the preset id (8-bit) and of
// the preset file name (UTF-16).
struct EASYSETENTRYREC {
    DWORD dwId;
    DWORD dwFile;
};
#pragma pack(pop)
static_assert(sizeof(EASYSETENTRYREC) == 8, "EASYSETENTRYREC");

static const RECALLFLAGS kAllRecallFlags = {{1, 1, 1, 1, 1, 1, 1, 1}};

/***********************************************************************
 *      UnescapeEasySetComment
 *
 * "\n" becomes CR LF while fewer than 254 characters were written (else
 * the comment ends), "\r" is dropped, "\\" is one backslash, a backslash
 * before another character is dropped, and a backslash at the very end
 * stays. The output never passes cchOut - 1 characters.
 */
void UnescapeEasySetComment(const WCHAR* pszIn, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    int n = 0;
    for (int i = 0; pszIn && pszIn[i] && n < cchOut - 1; i++) {
        WCHAR c = pszIn[i];
        if (c != L'\\') {
            pszOut[n++] = c;
            continue;
        }
        WCHAR d = pszIn[i + 1];
        if (!d) {
            pszOut[n++] = c;
            break;
        }
        i++;
        if (d == L'n') {
            if (n >= 254 || n + 2 > cchOut - 1)
                break;
            pszOut[n++] = L'\r';
            pszOut[n++] = L'\n';
        } else if (d != L'r') {
            pszOut[n++] = d;
        }
    }
    pszOut[n] = 0;
}

// The name section of a preset id; FALSE when the name would not fit the
// description file's section names.
static BOOL NameSectionOf(const char* pszId, char* pszOut, DWORD cbOut)
{
    int n = _snprintf(pszOut, cbOut, "EasySetName_%s", pszId);
    if (n < 0 || (DWORD)n >= cbOut || n > 31) {
        pszOut[0] = 0;
        return FALSE;
    }
    return TRUE;
}

static void LoadNameRow(QNVCTX* ctx, EASYSETNAMEROW* pRow)
{
    char szSection[64];
    QNVWALK walk;
    if (!NameSectionOf(pRow->szId, szSection, sizeof(szSection)) || !QNV_BeginChain(ctx, szSection, &walk))
        return;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1];
        if (!rec.dwText || !QNV_ReadStrA(ctx, rec.dwKey, szKey) || !QNV_ReadStrW(ctx, rec.dwText, szText))
            continue;
        if (QNV_KeyEqual(szKey, "name"))
            lstrcpynW(pRow->szName, szText, EASYSET_NAME_LEN);
        else if (QNV_KeyEqual(szKey, "comment"))
            UnescapeEasySetComment(szText, pRow->szComment, EASYSET_COMMENT_LEN);
    }
}

// The entry at a record offset: its id and file name, both terminated.
static BOOL ReadEntry(QNVCTX* ctx, DWORD dwRec, char* pszId, WCHAR* pszFile)
{
    EASYSETENTRYREC rec;
    pszId[0] = 0;
    pszFile[0] = 0;
    return QNV_ReadRecord(ctx, dwRec, sizeof(rec), &rec) && QNV_ReadStrA(ctx, rec.dwId, pszId) &&
           QNV_ReadStrW(ctx, rec.dwFile, pszFile);
}

/***********************************************************************
 *      LoadEasySetNameTable
 */
EASYSETNAMETABLE* LoadEasySetNameTable(QNVCTX* ctx)
{
    QNVWALK walk;
    if (!ctx || !QNV_BeginIndex(ctx, "EasySet", &walk))
        return NULL;
    EASYSETNAMETABLE* pTable = (EASYSETNAMETABLE*)LocalAlloc(LPTR, sizeof(EASYSETNAMETABLE));
    DWORD nMax = walk.dwLeft;
    if (pTable && nMax)
        pTable->pRows = (EASYSETNAMEROW*)LocalAlloc(LPTR, nMax * sizeof(EASYSETNAMEROW));
    if (!pTable || (nMax && !pTable->pRows)) {
        FreeEasySetNameTable(pTable);
        return NULL;
    }
    DWORD dwRec;
    while (pTable->nRows < nMax && QNV_NextIndex(ctx, &walk, &dwRec)) {
        char szId[QNV_MAXSTR + 1];
        WCHAR szFile[QNV_MAXSTR + 1];
        if (!ReadEntry(ctx, dwRec, szId, szFile))
            continue;
        EASYSETNAMEROW* pRow = &pTable->pRows[pTable->nRows++];
        lstrcpynA(pRow->szId, szId, EASYSETNAME_ID_LEN);
        LoadNameRow(ctx, pRow);
    }
    return pTable;
}

void FreeEasySetNameTable(EASYSETNAMETABLE* pTable)
{
    if (!pTable)
        return;
    FreeLocalIfSet(pTable->pRows);
    LocalFree(pTable);
}

static const EASYSETNAMEROW* FindNameRow(const EASYSETNAMETABLE* pTable, const char* pszId)
{
    for (DWORD i = 0; pTable && i < pTable->nRows; i++)
        if (!_strnicmp(pTable->pRows[i].szId, pszId, EASYSETNAME_ID_LEN - 1))
            return &pTable->pRows[i];
    return NULL;
}

// Watermark texts and font substitutions of a factory preset in the
// language of this driver: the built-in watermark of the same key, and only
// the substitutions the model's own table knows, refilled from it.
static void LocaliseFactoryDevmode(OEMDEV* pDev)
{
    WMINFO* pWmk = &pDev->WmkInfo;
    pWmk->szKey[sizeof(pWmk->szKey) - 1] = 0;
    for (int i = 0; pWmk->szKey[0] && i < DEFAULT_WMARKS_MAX && g_DefaultWMarks[i].szKey[0]; i++) {
        const WMINFO* pDef = &g_DefaultWMarks[i];
        if (_strnicmp(pDef->szKey, pWmk->szKey, 31))
            continue;
        lstrcpynW(pWmk->szWmkTitle, pDef->szWmkTitle, 32);
        lstrcpynW(pWmk->szWmkStr, pDef->szWmkStr, 129);
        lstrcpynW(pWmk->szFontName, pDef->szFontName, 32);
        break;
    }
    const OEMDEV* pModel = &g_DefaultOEMDev;
    DWORD nModel = pModel->SubFontEntryNum < SUBFONT_ROWS ? pModel->SubFontEntryNum : SUBFONT_ROWS;
    DWORD nIn = pDev->SubFontEntryNum < SUBFONT_ROWS ? pDev->SubFontEntryNum : SUBFONT_ROWS;
    int kept[SUBFONT_ROWS];
    DWORD nKept = 0;
    for (DWORD i = 0; i < nIn; i++)
        for (DWORD j = 0; j < nModel; j++)
            if (!_strnicmp(pDev->SubTTFontName[i], pModel->SubTTFontName[j], SUBFONT_NAME_LEN - 1)) {
                kept[nKept++] = (int)j;
                break;
            }
    ZeroMemory(pDev->SubTTFontName, sizeof(pDev->SubTTFontName));
    ZeroMemory(pDev->bySubPrnFontIndex, sizeof(pDev->bySubPrnFontIndex));
    ZeroMemory(pDev->SubPrnFontName, sizeof(pDev->SubPrnFontName));
    ZeroMemory(pDev->SubTTFontNameNumber, sizeof(pDev->SubTTFontNameNumber));
    for (DWORD k = 0; k < nKept; k++) {
        int j = kept[k];
        memcpy(pDev->SubTTFontName[k], pModel->SubTTFontName[j], SUBFONT_NAME_LEN);
        pDev->bySubPrnFontIndex[k] = pModel->bySubPrnFontIndex[j];
        memcpy(pDev->SubPrnFontName[k], pModel->SubPrnFontName[j], SUBFONT_NAME_LEN);
        pDev->SubTTFontNameNumber[k] = pModel->SubTTFontNameNumber[j];
    }
    pDev->SubFontEntryNum = (WORD)nKept;
}

/***********************************************************************
 *      CreateFactoryEasySetRec
 *
 * The preset's text holds only its header and its devmode section, read
 * over the built-in default image.
 */
EASYSETREC* CreateFactoryEasySetRec(const EASYSETNAMETABLE* pTable, const WCHAR* pszPath, const char* pszId)
{
    SETTINGSDOC* pDoc = pszPath ? LoadSettingDocFile(pszPath) : NULL;
    if (!pDoc)
        return NULL;
    OEMDEV* pDev = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    SETTINGSDOC* pNew = NULL;
    EASYSETREC* pRec = NULL;
    EASYSETHEAD head;
    ZeroMemory(&head, sizeof(head));
    int bChanged = 0;
    if (pDev && ReadEasySetHead(pDoc, FindNameRow(pTable, pszId ? pszId : ""), &head, &bChanged)) {
        head.RecallFlags = g_EasySetRecallFlags;
        head.wFactory = head.wIconShown = head.wIconIndex = 0;
        memcpy(pDev, &g_DefaultOEMDev, sizeof(OEMDEV));
        if (ReadOEMDevSection(pDoc, pDev, &kAllRecallFlags)) {
            if (bChanged) {
                lstrcpynW(head.szLanguage, GetLanguageTag(), EASYSET_LANGUAGE_LEN);
                LocaliseFactoryDevmode(pDev);
            }
            pNew = NewSettingDoc();
            if (pNew && WriteEasySetHead(pNew, &head) && WriteOEMDevSection(pNew, pDev))
                pRec = CreateEasySetRecFromDoc(pNew);
        }
    }
    if (pRec) {
        pRec->Head.RecallFlags = g_EasySetRecallFlags;
        pRec->Head.wFactory = pRec->Head.wIconShown = pRec->Head.wIconIndex = 0;
    }
    FreeSettingDoc(pNew);
    FreeSettingDoc(pDoc);
    FreeLocalIfSet(pDev);
    return pRec;
}

/***********************************************************************
 *      WriteEasySetFirstOEMDev
 */
int WriteEasySetFirstOEMDev(const EASYSETREC* pRec, HANDLE hPrinter)
{
    if (!pRec)
        return 0;
    OEMDEV* pDev = (OEMDEV*)LocalAlloc(LMEM_FIXED, sizeof(OEMDEV));
    SETTINGSDOC* pDoc = ParseSettingDocBytes(pRec->pszText, pRec->Head.dwTextSize);
    int bOk = 0;
    if (pDev && pDoc) {
        memcpy(pDev, &g_DefaultOEMDev, sizeof(OEMDEV));
        if (ReadOEMDevSection(pDoc, pDev, &pRec->Head.RecallFlags)) {
            pDev->nEasySetState = EASYSET_STATE_SHARED;
            ZeroMemory(pDev->szEasySetName, sizeof(pDev->szEasySetName));
            lstrcpynW(pDev->szEasySetName, pRec->Head.szName, EASYSET_NAME_LEN);
            bOk = SetPrinterDataW(hPrinter, (LPWSTR)L"EasySetFirstOEMDev", REG_BINARY, (BYTE*)pDev,
                                  sizeof(OEMDEV)) == ERROR_SUCCESS;
        }
    }
    FreeSettingDoc(pDoc);
    FreeLocalIfSet(pDev);
    return bOk;
}

// A preset file name of the description file names a file beside this
// library, nothing else: no folder, no drive, no parent.
static BOOL IsBareFileName(const WCHAR* psz)
{
    if (!psz[0] || !lstrcmpW(psz, L".") || !lstrcmpW(psz, L".."))
        return FALSE;
    for (const WCHAR* p = psz; *p; p++)
        if (*p == L'\\' || *p == L'/' || *p == L':')
            return FALSE;
    return TRUE;
}

// The header fits this printer's driver: versionnum 1, the driver's
// language or none, and the printer's driver name exactly.
static BOOL FitsDriver(const EASYSETHEAD* pHead, const WCHAR* pszDriver, const WCHAR* pszLanguage)
{
    return pHead->dwVersionNum == EASYSET_VERSIONNUM &&
           (!pHead->szLanguage[0] || !lstrcmpiW(pHead->szLanguage, pszLanguage)) &&
           !wcsncmp(pHead->szModel, pszDriver, EASYSET_MODEL_LEN);
}

/***********************************************************************
 *      SetEasySetPresetByHandle (exported)
 *
 * Entries whose files are missing, damaged or for another driver or
 * language are skipped. Two presets of one name keep the first.
 */
extern "C" int WINAPI SetEasySetPresetByHandle(HANDLE hPrinter)
{
    DWORD dwDone = 0, cb = 0, dwType = 0;
    if (GetPrinterDataW(hPrinter, (LPWSTR)L"SetEasySetPreset", &dwType, (BYTE*)&dwDone, sizeof(dwDone), &cb) ==
            ERROR_SUCCESS && cb == sizeof(dwDone) && dwDone)
        return 1;
    WCHAR szDriver[MAX_PATH];
    lstrcpynW(szDriver, GetPrinterDriverName(hPrinter), MAX_PATH);
    WCHAR szLanguage[EASYSET_LANGUAGE_LEN];
    lstrcpynW(szLanguage, GetLanguageTag(), EASYSET_LANGUAGE_LEN);
    EASYSETLIST* pList = NewEasySetList();
    if (!pList)
        return 0;
    WCHAR szQnv[MAX_PATH];
    QNVCTX* ctx = GetSiblingPath(L"WUDX4QED.QNV", szQnv, MAX_PATH) ? QNV_Open(szQnv) : NULL;
    if (!ctx) {
        FreeEasySetList(pList);
        return 0;
    }
    EASYSETNAMETABLE* pTable = LoadEasySetNameTable(ctx);
    QNVWALK walk;
    if (QNV_BeginIndex(ctx, "EasySet", &walk)) {
        DWORD dwRec;
        while (QNV_NextIndex(ctx, &walk, &dwRec)) {
            char szId[QNV_MAXSTR + 1];
            WCHAR szFile[QNV_MAXSTR + 1], szPath[MAX_PATH];
            EASYSETHEAD head;
            if (!ReadEntry(ctx, dwRec, szId, szFile) || !IsBareFileName(szFile) ||
                !GetSiblingPath(szFile, szPath, MAX_PATH) || !ReadEasySetFileHead(szPath, &head) ||
                !FitsDriver(&head, szDriver, szLanguage))
                continue;
            EASYSETREC* pRec = CreateFactoryEasySetRec(pTable, szPath, szId);
            if (!pRec)
                continue;
            pRec->bDefault = 0;
            pRec->Head.RecallFlags = g_EasySetRecallFlags;
            pRec->Head.wFactory = 1;
            if (FindEasySetByName(pList, pRec->Head.szName, 0) || !AppendEasySet(pList, pRec, 0)) {
                FreeLocalIfSet(pRec);
                continue;
            }
            if (dwRec == walk.hdr.dwDefaultRec)
                WriteEasySetFirstOEMDev(pRec, hPrinter);
        }
    }
    int bOk = SaveSharedEasySets(pList, hPrinter);
    if (bOk) {
        dwDone = 1;
        bOk = SetPrinterDataW(hPrinter, (LPWSTR)L"SetEasySetPreset", REG_DWORD, (BYTE*)&dwDone, sizeof(dwDone)) ==
              ERROR_SUCCESS;
    }
    FreeEasySetNameTable(pTable);
    FreeEasySetList(pList);
    QNV_Close(ctx);
    return bOk;
}

/***********************************************************************
 *      SetEasySetPreset (exported)
 *
 * The same for a printer by name; writing its data needs administer
 * access, so a printer that cannot be opened so answers 0.
 */
extern "C" int WINAPI SetEasySetPreset(const WCHAR* pszPrinter)
{
    PRINTER_DEFAULTSW pd = {NULL, NULL, PRINTER_ACCESS_ADMINISTER};
    HANDLE hPrinter = NULL;
    if (!pszPrinter || !OpenPrinterW((LPWSTR)pszPrinter, &hPrinter, &pd))
        return 0;
    int r = SetEasySetPresetByHandle(hPrinter);
    ClosePrinter(hPrinter);
    return r;
}
