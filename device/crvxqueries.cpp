// What the pages ask an open connection, and the two tasks that open one
// for the device options: the authentication and account-track options the
// device names, and its job encryption setting.
#include "device/devconnect.h"

#include "core/model/capsblock.h"
#include "core/model/devoptionlist.h"
#include "core/model/qnv.h"
#include "device/middlestore.h"

// The result of a query is kept on the connection.
static BOOL Query(CRVXSESSION* s, DWORD rc)
{
    KeepCrvxResult(s, rc);
    return rc == CRVX_OK;
}

static BOOL FileInfo(CRVXSESSION* s, DWORD dwKind, DWORD dwMax, BYTE* pOut, DWORD cbOut)
{
    if (!s || !pOut || !s->hAccess)
        return FALSE;
    ZeroMemory(pOut, cbOut);
    const DWORD req[4] = {0, 1, dwMax, 0};
    return Query(s, s->Fn.CRVXGetFileInfo(s->hAccess, dwKind, req, pOut));
}

static BOOL Permanent(CRVXSESSION* s, DWORD dwKind, BYTE* pOut, DWORD cbOut)
{
    if (!s || !pOut || !s->hAccess)
        return FALSE;
    ZeroMemory(pOut, cbOut);
    return Query(s, s->Fn.CRVXGetDevicePermanentSetting(s->hAccess, dwKind, pOut));
}

BOOL GetDevCopyProtectInfo(CRVXSESSION* s, BYTE* pOut) { return FileInfo(s, 6, 8, pOut, CRVX_COPYPROTECT_SIZE); }
BOOL GetDevProfileInfo(CRVXSESSION* s, BYTE* pOut) { return FileInfo(s, 8, 20, pOut, CRVX_PROFILES_SIZE); }
BOOL GetDevPermanentSetting4(CRVXSESSION* s, BYTE* pOut) { return Permanent(s, 4, pOut, CRVX_PERMANENT4_SIZE); }
BOOL GetDevHeaderFooterSetting(CRVXSESSION* s, BYTE* pOut) { return Permanent(s, 5, pOut, CRVX_PERMANENT5_SIZE); }

BOOL GetDevEncryptionSetting(CRVXSESSION* s, BYTE* pOut)
{
    if (!s || !pOut || !s->hAccess)
        return FALSE;
    ZeroMemory(pOut, CRVX_ENCRYPTION_SIZE);
    return Query(s, s->Fn.CRVXGetPrinterEncryptionSetting(s->hAccess, pOut));
}

BOOL GetDevMiddleServerSetting(CRVXSESSION* s, MIDDLESERVERSETTING* pOut)
{
    if (!s || !pOut || !s->hAccess)
        return FALSE;
    ZeroMemory(pOut, sizeof(*pOut));
    char szLang[32];
    GetMiddleServerLangCode(szLang);
    return Query(s, s->Fn.CRVXGetMiddleServerSetting(s->hAccess, szLang, pOut));
}

WORD GetEncryptionKeyState(const char* pszText)
{
    static const char* const kStates[] = {"FactoryDefault", "UserDefined", "Unidentified"};
    if (!pszText)
        return 0;
    char sz[33];
    lstrcpynA(sz, pszText, sizeof(sz));
    for (WORD i = 0; i < ARRAYSIZE(kStates); i++)
        if (lstrcmpiA(sz, kStates[i]) == 0)
            return (WORD)(i + 1);
    return 0;
}

static const char* const g_MiddleServerLangCodes[] = {
    "Ja", "En", "De", "Fr", "It", "Nl", "Es", "Da", "Cs", "Pt", "Sv", "No", "Fi", "Hu", "El", "Tr", "Zh_Tw",
    "Zh_Cn", "Ko", "Ru", "Hr", "Uk", "Ro", "Sl", "Ar", "Th", "Ms", "Pl", "aa", "ab", "af", "am", "as", "ay",
    "az", "ba", "be", "bg", "bh", "bi", "bn", "bo", "br", "ca", "co", "cy", "dz", "eo", "et", "eu", "fa", "fj",
    "fo", "fy", "ga", "gd", "gl", "gn", "gu", "ha", "he", "hi", "hy", "ia", "id", "ie", "ik", "is", "iu", "jw",
    "ka", "kk", "kl", "km", "kn", "ks", "ku", "ky", "la", "ln", "lo", "lt", "lv", "mg", "mi", "mk", "ml", "mn",
    "mo", "mr", "mt", "my", "na", "ne", "oc", "om", "or", "pa", "ps", "qu", "rm", "rn", "rw", "sa", "sd", "sg",
    "sh", "si", "sk", "sm", "sn", "so", "sq", "sr", "ss", "st", "su", "sw", "ta", "te", "tg", "ti", "tk", "tl",
    "tn", "to", "ts", "tt", "tw", "ug", "ur", "uz", "vi", "vo", "wo", "xh", "yi", "yo", "za", "zu", "Other",
};
static_assert(ARRAYSIZE(g_MiddleServerLangCodes) == 141, "g_MiddleServerLangCodes");

void GetMiddleServerLangCode(char* pszOut)
{
    ZeroMemory(pszOut, 32);
    const WCHAR* pszTag = GetLanguageTag();
    char szTag[64] = {0};
    if (pszTag)
        WideCharToMultiByte(CP_ACP, 0, pszTag, -1, szTag, sizeof(szTag) - 1, NULL, NULL);
    if (lstrcmpiA(szTag, "ZH-TW") == 0) {
        lstrcpyA(pszOut, "Zh_Tw");
        return;
    }
    if (lstrcmpiA(szTag, "ZH-CN") == 0) {
        lstrcpyA(pszOut, "Zh_Cn");
        return;
    }
    for (const char* psz : g_MiddleServerLangCodes)
        if (lstrcmpiA(szTag, psz) == 0) {
            lstrcpyA(pszOut, psz);
            return;
        }
    lstrcpynA(pszOut, szTag, 32);
}

// The row of the DeviceOption list named pszRow (any case) takes the choice
// named pszChoice (any case) when it has one; TRUE when that changed it.
static BOOL SelectDevOptionByName(DEVOPTION* pDevOption, const char* pszRow, const char* pszChoice)
{
    const DEVOPTIONROW* pRows = g_DeviceOptionList;
    if (!pRows || !pszChoice)
        return FALSE;
    for (DWORD i = 0; i < (DWORD)DEVOPTION_MAX_OPTIONS && pRows[i].hdr.szKeyword[0]; i++) {
        if (lstrcmpiA(pRows[i].hdr.szKeyword, pszRow) != 0 || !pRows[i].pChoices)
            continue;
        for (DWORD k = 0; pRows[i].pChoices[k].hdr.szKeyword[0]; k++) {
            if (lstrcmpiA(pRows[i].pChoices[k].hdr.szKeyword, pszChoice) != 0)
                continue;
            if (pDevOption->Option[i] == k)
                return FALSE;
            pDevOption->Option[i] = k;
            return TRUE;
        }
    }
    return FALSE;
}

/***********************************************************************
 *  CRVX_GetAuthDevOption (exported)
 */
extern "C" BOOL WINAPI CRVX_GetAuthDevOption(HANDLE hPrinter, const char* pszAddress, DEVOPTION* pDevOption,
                                            BOOL* pbChanged)
{
    if (!pszAddress || !pDevOption)
        return FALSE;
    if (pbChanged)
        *pbChanged = FALSE;
    CRVXSESSION* s = CRVX_StartupAndGetAuth(hPrinter, pszAddress);
    if (!s)
        return FALSE;
    const char* pszAuth = NULL;
    switch (GetAuthTypeCode(s->Cap.szAuthType)) {
    case DEVAUTH_NONE: pszAuth = "DevUserAuthentic_Dis"; break;
    case DEVAUTH_SERVER: pszAuth = "DevUserAuthentic_GeneralSV"; break;
    case DEVAUTH_DEVICE: pszAuth = "DevUserAuthentic_Engin"; break;
    case DEVAUTH_MIDDLESERVER:
        pszAuth = g_CapsBlock && g_CapsBlock->InterimAuthenticSetting ? "DevUserAuthentic_InterSV"
                                                                       : "DevUserAuthentic_Dis";
        break;
    }
    const char* pszAccount = NULL;
    switch (GetAccountTrackType(s)) {
    case DEVACCT_NONE: pszAccount = "DevAccountTrack_Dis"; break;
    case DEVACCT_ACCOUNTPASSWORD:
    case DEVACCT_PASSWORD:
    case DEVACCT_WITHUSERAUTH: pszAccount = "DevAccountTrack_Ena"; break;
    }
    CRVX_Cleanup(s);
    if (!pszAuth && !pszAccount)
        return FALSE;
    BOOL bChanged = FALSE;
    if (pszAuth)
        bChanged |= SelectDevOptionByName(pDevOption, "DevUserAuthentication", pszAuth);
    if (pszAccount)
        bChanged |= SelectDevOptionByName(pDevOption, "DevAccountTrack", pszAccount);
    if (pbChanged)
        *pbChanged = bChanged;
    return TRUE;
}

/***********************************************************************
 *  CRVX_GetEncryption (exported)
 */
extern "C" BOOL WINAPI CRVX_GetEncryption(HWND hOwner, HANDLE hPrinter, const char* pszAddress, DEVOPTION* pDevOption,
                                         OEMDEV* pDev, BOOL* pbRead, BYTE* pOut64)
{
    BOOL bMiddle = IsMiddleServerAuthOn(g_CapsBlock, pDevOption, g_DeviceOptionList);
    if (!pszAddress || !pDevOption || !pOut64)
        return FALSE;
    if (pbRead)
        *pbRead = FALSE;
    CRVXSESSION* s = hOwner ? CRVX_StartupAndConnect(hOwner, hPrinter, pDev, pszAddress, bMiddle)
                            : CRVX_Hidden_StartupAndConnect(hPrinter, pDev, pszAddress, bMiddle);
    if (!s)
        return FALSE;
    BYTE block[CRVX_ENCRYPTION_SIZE];
    BOOL bOk = GetDevEncryptionSetting(s, block);
    if (bOk) {
        CopyMemory(pOut64, block, sizeof(block));
        if (pbRead)
            *pbRead = TRUE;
    }
    SecureZeroMemory(block, sizeof(block));
    CRVX_Cleanup(s);
    return bOk;
}
