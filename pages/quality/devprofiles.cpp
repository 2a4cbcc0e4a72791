// The device's colour profiles: the web service's profile information
// converted into the device-data library's list layout, and the bound on
// what a device list's arrays may be read.
#include "pages/quality/devprofiles.h"

// A text of a fixed field, cut at the field's end and at the output's room.
static void FieldText(char* pszOut, DWORD cbOut, const char* pField, DWORD cbField)
{
    DWORD n = 0;
    while (n < cbField && n + 1 < cbOut && pField[n])
        n++;
    CopyMemory(pszOut, pField, n);
    pszOut[n] = 0;
}

// The storage names of the web service and the keys of the model's
// location list; any other name has no key.
static const char* LocationKey(const char* pszStorage)
{
    static const struct { const char* pszStorage; const char* pszKey; } kMap[] = {
        {"DownloadHdd", "Prof_HDD"}, {"DownloadFlashRom", "Prof_Flash"}, {"DownloadRam", "Prof_Memory"},
    };
    for (const auto& m : kMap)
        if (lstrcmpA(pszStorage, m.pszStorage) == 0)
            return m.pszKey;
    return "";
}

enum { WEBPROF_SKIP, WEBPROF_RGB, WEBPROF_CMYK };

static int WebProfileClass(const WEBPROFILEENTRY& e)
{
    char szState[4], szClass[33], szSpace[33];
    FieldText(szState, sizeof(szState), e.szState, sizeof(e.szState));
    if (lstrcmpA(szState, "On") != 0)
        return WEBPROF_SKIP;
    FieldText(szClass, sizeof(szClass), e.szClass, sizeof(e.szClass));
    FieldText(szSpace, sizeof(szSpace), e.szColorSpace, sizeof(e.szColorSpace));
    if ((lstrcmpA(szClass, "Scnr") == 0 || lstrcmpA(szClass, "Mntr") == 0) && lstrcmpA(szSpace, "RGB") == 0)
        return WEBPROF_RGB;
    if (lstrcmpA(szClass, "Prtr") == 0 && lstrcmpA(szSpace, "CMYK") == 0)
        return WEBPROF_CMYK;
    return WEBPROF_SKIP;
}

static void PutWebProfile(DEVPROFILEENTRY* pOut, const WEBPROFILEENTRY& e)
{
    FieldText(pOut->szProfileName, sizeof(pOut->szProfileName), e.szProfileName, sizeof(e.szProfileName));
    FieldText(pOut->szFileName, sizeof(pOut->szFileName), e.szFileName, sizeof(e.szFileName));
    char szStorage[33];
    FieldText(szStorage, sizeof(szStorage), e.szStorage, sizeof(e.szStorage));
    lstrcpynA(pOut->szLocation, LocationKey(szStorage), sizeof(pOut->szLocation));
}

/***********************************************************************
 *  ConvertWebProfileInfo
 *
 * Usable scanner and monitor RGB profiles go to the RGB array, usable
 * printer CMYK profiles to both the simulation and the destination array;
 * the rest is skipped. The kind stays 0: the list it lies in says it.
 */
DEVPROFILELIST* ConvertWebProfileInfo(const BYTE* pInfo)
{
    if (!pInfo)
        return NULL;
    SHORT nCount = *(const SHORT*)pInfo;
    DWORD n = nCount < 0 ? 0 : (DWORD)nCount < WEBPROFILE_MAX ? (DWORD)nCount : WEBPROFILE_MAX;
    const WEBPROFILEENTRY* pEntries = (const WEBPROFILEENTRY*)(pInfo + 4);
    DWORD nRGB = 0, nCMYK = 0;
    for (DWORD i = 0; i < n; i++) {
        int c = WebProfileClass(pEntries[i]);
        nRGB += c == WEBPROF_RGB;
        nCMYK += c == WEBPROF_CMYK;
    }
    DWORD nAll = nRGB + 2 * nCMYK;
    DEVPROFILELIST* pList =
        (DEVPROFILELIST*)LocalAlloc(LPTR, sizeof(DEVPROFILELIST) + (SIZE_T)nAll * sizeof(DEVPROFILEENTRY));
    if (!pList)
        return NULL;
    DEVPROFILEENTRY* pArrays = (DEVPROFILEENTRY*)(pList + 1);
    pList->pRGB = pArrays;
    pList->pSimulation = pArrays + nRGB;
    pList->pDestination = pArrays + nRGB + nCMYK;
    for (DWORD i = 0; i < n; i++) {
        switch (WebProfileClass(pEntries[i])) {
        case WEBPROF_RGB:
            PutWebProfile(&pList->pRGB[pList->nRGB++], pEntries[i]);
            break;
        case WEBPROF_CMYK:
            PutWebProfile(&pList->pSimulation[pList->nSimulation++], pEntries[i]);
            PutWebProfile(&pList->pDestination[pList->nDestination++], pEntries[i]);
            break;
        }
    }
    if (!nRGB)
        pList->pRGB = NULL;
    if (!nCMYK)
        pList->pSimulation = pList->pDestination = NULL;
    return pList;
}

/***********************************************************************
 *  CountGivenProfileEntries
 *
 * The device's list comes as one local-memory block; a count that claims
 * more entries than the block holds past the array's start is cut there,
 * so no byte after the answer is read.
 */
DWORD CountGivenProfileEntries(const DEVPROFILELIST* pList, const DEVPROFILEENTRY* pEntries, DWORD nCount, DWORD nMax)
{
    if (!pList || !pEntries)
        return 0;
    if (nCount > nMax)
        nCount = nMax;
    SIZE_T cbBlock = LocalSize((HLOCAL)pList);
    const BYTE* pStart = (const BYTE*)pList;
    const BYTE* p = (const BYTE*)pEntries;
    if (cbBlock >= sizeof(DEVPROFILELIST) && p >= pStart && p < pStart + cbBlock) {
        SIZE_T nRoom = (SIZE_T)(pStart + cbBlock - p) / sizeof(DEVPROFILEENTRY);
        if (nCount > nRoom)
            nCount = (DWORD)nRoom;
    }
    return nCount;
}
