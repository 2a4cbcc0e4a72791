// The three per-user lists of printer-resident colour profiles, under
// "Software\maker\driver\printer\Printer Resident\...".
#include "lists/profilelists.h"
#include "core/core.h"
#include "base/base.h"

struct PROFLISTKIND {
    const WCHAR* pszKey;
    const WCHAR* pszCount;
    const WCHAR* pszRecord;
};

static const PROFLISTKIND kRGBSource = {L"\\Printer Resident\\RGB Source Profiles\\", L"RGBScNum", L"RGBSc%d"};
static const PROFLISTKIND kSimulation = {L"\\Printer Resident\\Simulation Profiles\\", L"ICCSmNum", L"ICCSm%d"};
static const PROFLISTKIND kDestination = {L"\\Printer Resident\\Destination Profiles\\", L"DESTiNum", L"DESTi%d"};

static BOOL ProfKeyPath(HANDLE hPrinter, const PROFLISTKIND* pKind, WCHAR* pszOut, DWORD cchOut)
{
    WCHAR szDriver[MAX_PATH], szPrinter[MAX_PATH];
    return GetPrnDriverName(hPrinter, szDriver, MAX_PATH) && GetPrnName(hPrinter, szPrinter, MAX_PATH) &&
           BuildUserKeyPath(g_VendorName, szDriver, szPrinter, pKind->pszKey, pszOut, cchOut);
}

static void ReadProfList(HANDLE hPrinter, const PROFLISTKIND* pKind, PRNRESPROFILE** ppList, DWORD* pnCount)
{
    if (pnCount)
        *pnCount = 0;
    if (!ppList)
        return;
    *ppList = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * PRNRESPROFILE_SIZE);
    if (!*ppList)
        return;
    WCHAR szPath[USERKEY_PATH_CHARS];
    HKEY hKey = NULL;
    if (!ProfKeyPath(hPrinter, pKind, szPath, USERKEY_PATH_CHARS) ||
        RegOpenKeyExW(HKEY_CURRENT_USER, szPath, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    DWORD nCount = 0, cb = sizeof(nCount);
    if (RegQueryValueExW(hKey, pKind->pszCount, NULL, NULL, (BYTE*)&nCount, &cb) != ERROR_SUCCESS ||
        cb != sizeof(nCount))
        nCount = 0;
    if (nCount > PRNRESPROFILE_LIST_MAX)
        nCount = PRNRESPROFILE_LIST_MAX;
    for (DWORD i = 0; i < nCount; i++) {
        WCHAR szName[32];
        wsprintfW(szName, pKind->pszRecord, (int)i);
        PRNRESPROFILE rec;
        DWORD cbRec = PRNRESPROFILE_SIZE;
        if (RegQueryValueExW(hKey, szName, NULL, NULL, (BYTE*)&rec, &cbRec) == ERROR_SUCCESS &&
            cbRec == PRNRESPROFILE_SIZE) {
            rec.szProfileName[PRNRESPROFILE_NAME_LEN - 1] = 0;
            rec.szDownloadName[PRNRESPROFILE_NAME_LEN - 1] = 0;
            (*ppList)[i] = rec;
        }
    }
    RegCloseKey(hKey);
    if (pnCount)
        *pnCount = nCount;
}

// Writes at most the 12 records a list holds.
static void WriteProfList(HANDLE hPrinter, const PROFLISTKIND* pKind, const PRNRESPROFILE* pList, DWORD nCount)
{
    if (!pList)
        nCount = 0;
    if (nCount > PRNRESPROFILE_LIST_MAX)
        nCount = PRNRESPROFILE_LIST_MAX;
    WCHAR szPath[USERKEY_PATH_CHARS];
    HKEY hKey = NULL;
    if (!ProfKeyPath(hPrinter, pKind, szPath, USERKEY_PATH_CHARS) ||
        RegCreateKeyExW(HKEY_CURRENT_USER, szPath, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, NULL,
                        &hKey, NULL) != ERROR_SUCCESS)
        return;
    if (RegSetValueExW(hKey, pKind->pszCount, 0, REG_DWORD, (const BYTE*)&nCount, sizeof(nCount)) == ERROR_SUCCESS) {
        for (DWORD i = 0; i < nCount; i++) {
            WCHAR szName[32];
            wsprintfW(szName, pKind->pszRecord, (int)i);
            if (RegSetValueExW(hKey, szName, 0, REG_BINARY, (const BYTE*)&pList[i], PRNRESPROFILE_SIZE) !=
                ERROR_SUCCESS)
                break;
        }
    }
    RegCloseKey(hKey);
}

void ReadRGBSourceProfList(HANDLE h, PRNRESPROFILE** pp, DWORD* pn) { ReadProfList(h, &kRGBSource, pp, pn); }
void ReadSimulationProfList(HANDLE h, PRNRESPROFILE** pp, DWORD* pn) { ReadProfList(h, &kSimulation, pp, pn); }
void ReadDestinationProfList(HANDLE h, PRNRESPROFILE** pp, DWORD* pn) { ReadProfList(h, &kDestination, pp, pn); }
void WriteRGBSourceProfList(HANDLE h, const PRNRESPROFILE* p, DWORD n) { WriteProfList(h, &kRGBSource, p, n); }
void WriteSimulationProfList(HANDLE h, const PRNRESPROFILE* p, DWORD n) { WriteProfList(h, &kSimulation, p, n); }
void WriteDestinationProfList(HANDLE h, const PRNRESPROFILE* p, DWORD n) { WriteProfList(h, &kDestination, p, n); }
