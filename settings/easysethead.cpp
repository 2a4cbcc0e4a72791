// The header sections of every settings text: "DriverInfo" names the driver
// that wrote it, "EasySetName" the set.
#include "settings/settingskeys.h"
#include "core/core.h"
#include "base/base.h"

static const WCHAR kDriverInfo[] = L"DriverInfo";
static const WCHAR kEasySetName[] = L"EasySetName";

/***********************************************************************
 *  SerializeEasySetHead
 *
 * Both sections in both directions. A text without "versionnum" reads as
 * versionnum 0, which callers reject; missing strings keep the head's. On
 * reading, an empty name or comment takes the name row's.
 */
BOOL SerializeEasySetHead(int nDirection, SETTINGSDOC* pDoc, const EASYSETNAMEROW* pNameRow,
                          EASYSETHEAD* pHead, int* pbChanged)
{
    if (pbChanged)
        *pbChanged = 0;
    if (!pDoc || !pHead) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    KEYWALK info, name;
    BeginKeyWalk(&info, pDoc, kDriverInfo, nDirection);
    WalkStrW(&info, L"model", pHead->szModel, EASYSET_MODEL_LEN);
    WalkStrW(&info, L"version", pHead->szVersion, EASYSET_VERSION_LEN);
    if (nDirection == SETTINGS_READ)
        pHead->dwVersionNum = 0;
    WalkInt(&info, L"versionnum", &pHead->dwVersionNum, 4, true);
    WalkStrW(&info, L"system", pHead->szSystem, EASYSET_SYSTEM_LEN);
    WalkStrW(&info, L"language", pHead->szLanguage, EASYSET_LANGUAGE_LEN);
    BeginKeyWalk(&name, pDoc, kEasySetName, nDirection);
    WalkStrW(&name, L"name", pHead->szName, EASYSET_NAME_LEN);
    WalkStrW(&name, L"comment", pHead->szComment, EASYSET_COMMENT_LEN);

    if (nDirection == SETTINGS_READ && pNameRow) {
        if (!pHead->szName[0] && pNameRow->szName[0]) {
            lstrcpynW(pHead->szName, pNameRow->szName, EASYSET_NAME_LEN);
            if (pbChanged)
                *pbChanged = 1;
        }
        if (!pHead->szComment[0] && pNameRow->szComment[0]) {
            lstrcpynW(pHead->szComment, pNameRow->szComment, EASYSET_COMMENT_LEN);
            if (pbChanged)
                *pbChanged = 1;
        }
    }
    BOOL bName = EndKeyWalk(&name);
    BOOL bInfo = EndKeyWalk(&info);
    return bInfo && bName;
}

BOOL ReadEasySetHead(SETTINGSDOC* pDoc, const EASYSETNAMEROW* pNameRow, EASYSETHEAD* pHead, int* pbChanged)
{
    if (pbChanged)
        *pbChanged = 0;
    if (!pDoc || !pHead) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    pHead->dwSignature = EASYSET_SIGNATURE;
    return SerializeEasySetHead(SETTINGS_READ, pDoc, pNameRow, pHead, pbChanged);
}

BOOL WriteEasySetHead(SETTINGSDOC* pDoc, EASYSETHEAD* pHead)
{
    if (!pDoc || !pHead) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SerializeEasySetHead(SETTINGS_WRITE, pDoc, NULL, pHead, NULL);
}

/***********************************************************************
 *  FillEasySetHeadDriver
 *
 * The fields that say which driver wrote a text: the printer's driver
 * name and environment, the driver version and the model's language.
 */
void FillEasySetHeadDriver(EASYSETHEAD* pHead, HANDLE hPrinter)
{
    if (!pHead)
        return;
    pHead->dwSignature = EASYSET_SIGNATURE;
    pHead->dwVersionNum = EASYSET_VERSIONNUM;
    ZeroMemory(pHead->szModel, sizeof(pHead->szModel));
    ZeroMemory(pHead->szVersion, sizeof(pHead->szVersion));
    ZeroMemory(pHead->szSystem, sizeof(pHead->szSystem));
    ZeroMemory(pHead->szLanguage, sizeof(pHead->szLanguage));
    WCHAR szDriver[MAX_PATH];
    if (hPrinter && GetPrnDriverName(hPrinter, szDriver, MAX_PATH))
        lstrcpynW(pHead->szModel, szDriver, EASYSET_MODEL_LEN);
    lstrcpynW(pHead->szVersion, g_DriverVersion, EASYSET_VERSION_LEN);
    if (const WCHAR* pszEnv = hPrinter ? GetDriverEnvName(hPrinter) : NULL)
        lstrcpynW(pHead->szSystem, pszEnv, EASYSET_SYSTEM_LEN);
    if (const WCHAR* pszTag = GetLanguageTag())
        lstrcpynW(pHead->szLanguage, pszTag, EASYSET_LANGUAGE_LEN);
}
