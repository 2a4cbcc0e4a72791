// The connection to the device's web service: start-up (configuration
// check, access, authentication capability, the stored middle-server form
// kept current), the logins with the devmode's credentials, and the end of
// the connection.
#include "device/devconnect.h"

#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/authmsg.h"
#include "core/model/devoptionlist.h"
#include "core/ciphers/encinfo.h"
#include "device/middlestore.h"
#include "base/messages.h"

constexpr double CRVX_VERSION = 31.07;
constexpr WORD CRVX_FALLBACK_PORT = 50001;

// Keeps a client call's result and, after a result 4, the client's text.
void KeepCrvxResult(CRVXSESSION* s, DWORD dwResult)
{
    s->dwResult = dwResult;
    s->szDetail[0] = 0;
    if (dwResult != CRVX_FAIL_DETAIL || !s->Fn.CRVXGetErrorDetail)
        return;
    const char* psz = s->Fn.CRVXGetErrorDetail(s->hAccess);
    if (!psz)
        return;
    // The client's text is outside input: read no more than the field holds.
    DWORD n = 0;
    while (n < sizeof(s->szDetail) - 1 && psz[n])
        n++;
    CopyMemory(s->szDetail, psz, n);
    s->szDetail[n] = 0;
}

WORD GetAuthTypeCode(const char* pszText)
{
    static const char* const kTypes[] = {"None", "Server", "Device", "MiddleServer"};
    for (WORD i = 0; i < ARRAYSIZE(kTypes); i++)
        if (strncmp(pszText, kTypes[i], 32) == 0)
            return (WORD)(i + 1);
    return DEVAUTH_UNKNOWN;
}

WORD GetAccountTrackType(const CRVXSESSION* pSession)
{
    static const char* const kTypes[] = {"None", "AccountPassword", "Password", "OnWithUserAuthentication"};
    if (!pSession)
        return DEVACCT_UNKNOWN;
    for (WORD i = 0; i < ARRAYSIZE(kTypes); i++)
        if (strncmp(pSession->Cap.szAccountTrack, kTypes[i], sizeof(pSession->Cap.szAccountTrack)) == 0)
            return (WORD)(i + 1);
    return DEVACCT_UNKNOWN;
}

// The device's middle-server form stored for the printer follows the
// device's revision; any other authentication type removes it.
static BOOL RefreshControlInfo(CRVXSESSION* s, HANDLE hPrinter)
{
    if (GetAuthTypeCode(s->Cap.szAuthType) != DEVAUTH_MIDDLESERVER) {
        DeleteControlInfo(hPrinter);
        return TRUE;
    }
    MIDDLESERVERSETTING* pSet =
        (MIDDLESERVERSETTING*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(MIDDLESERVERSETTING));
    if (!pSet)
        return FALSE;
    DWORD dwStored = 0;
    if (!LoadControlInfo(hPrinter, &dwStored, NULL) || dwStored != s->Cap.dwRevision) {
        ZeroMemory(pSet, sizeof(*pSet));
        if (GetDevMiddleServerSetting(s, pSet))
            SaveControlInfo(hPrinter, s->Cap.dwRevision, pSet);
        else
            DeleteControlInfo(hPrinter);
    }
    HeapFree(GetProcessHeap(), 0, pSet);
    return TRUE;
}

/***********************************************************************
 *  CRVX_StartupAndGetAuth (exported)
 */
extern "C" CRVXSESSION* WINAPI CRVX_StartupAndGetAuth(HANDLE hPrinter, const char* pszAddress)
{
    if (!pszAddress || !pszAddress[0])
        return NULL;
    CRVXSESSION* s = (CRVXSESSION*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(CRVXSESSION));
    if (!s)
        return NULL;
    if (!LoadCrvxClient(s)) {
        HeapFree(GetProcessHeap(), 0, s);
        return NULL;
    }
    BOOL bOk = FALSE;
    DWORD rc = s->Fn.CRVXConfigurationCheck(0.0, CRVX_VERSION, pszAddress, &s->Config);
    if (rc != CRVX_OK) {
        KeepCrvxResult(s, rc);
        s->wPort = CRVX_FALLBACK_PORT;
        s->bySSL = 0;
    } else if (!s->Config.byRefused) {
        s->wPort = s->Config.wPort;
        s->bySSL = s->Config.bySSL;
        s->hAccess = s->Fn.CRVXAccessInit(0.0, 0, 0, pszAddress, s->wPort, s->bySSL);
        if (!s->hAccess) {
            KeepCrvxResult(s, s->dwResult);
        } else {
            rc = s->Fn.CRVXGetAuthCapability(s->hAccess, &s->Cap);
            KeepCrvxResult(s, rc);
            bOk = rc == CRVX_OK;
        }
    }
    if (!bOk) {
        CRVX_Cleanup(s);
        return NULL;
    }
    if (g_CapsBlock && g_CapsBlock->InterimAuthenticSetting && !RefreshControlInfo(s, hPrinter)) {
        CRVX_Cleanup(s);
        return NULL;
    }
    return s;
}

extern "C" DWORD WINAPI CRVX_GetAuthType(const CRVXSESSION* pSession)
{
    return pSession ? GetAuthTypeCode(pSession->Cap.szAuthType) : DEVAUTH_UNKNOWN;
}

/***********************************************************************
 *  CRVX_Cleanup (exported)
 */
extern "C" void WINAPI CRVX_Cleanup(CRVXSESSION* pSession)
{
    if (!pSession)
        return;
    if (pSession->bLoggedIn && pSession->Fn.CRVXLogout)
        pSession->Fn.CRVXLogout(pSession->hAccess);
    if (pSession->hAccess && pSession->Fn.CRVXAccessEnd)
        pSession->Fn.CRVXAccessEnd(pSession->hAccess);
    FreeCrvxClient(pSession);
    SecureZeroMemory(pSession, sizeof(*pSession));
    HeapFree(GetProcessHeap(), 0, pSession);
}

/***********************************************************************
 *  LoginCrvx
 */
BOOL LoginCrvx(CRVXSESSION* s, BOOL bAccountOnly, BYTE nUserType, const char* pszUser, const char* pszPassword,
               const char* pszDept, const char* pszDeptPassword, WORD wServer, const char* pszSetting,
               const CRVXFIELDLIST* pFields)
{
    if (!s || !s->hAccess)
        return FALSE;
    static const char szEmpty[] = "";
    CRVXLOGININFO li = {};
    BOOL bRecord = !(bAccountOnly && s->Cap.byAccountOnly);
    if (bRecord) {
        li.dwMode = nUserType == 1 ? 0 : 2;
        li.pszUser = pszUser;
        li.pszPassword = pszPassword;
        li.pszDept = pszDept;
        li.pszDeptPassword = pszDeptPassword;
        li.wServer = wServer;
        li.pszEmpty = szEmpty;
    }
    DWORD rc = pFields && !bAccountOnly ? s->Fn.CRVXLogin(s->hAccess, NULL, pszSetting, pFields)
                                        : s->Fn.CRVXLogin(s->hAccess, bRecord ? &li : NULL, NULL, NULL);
    SecureZeroMemory(&li, sizeof(li));
    KeepCrvxResult(s, rc);
    if (rc != CRVX_OK)
        return FALSE;
    s->bLoggedIn = TRUE;
    return TRUE;
}

BOOL LoginCrvxAccountOnly(CRVXSESSION* pSession, const char* pszDept, const char* pszDeptPassword, WORD wServer)
{
    return LoginCrvx(pSession, TRUE, 0, "", "", pszDept, pszDeptPassword, wServer, NULL, NULL);
}

// The devmode's credentials deciphered and in UTF-8, for one login; cleared
// by the guard on every path out.
struct LOGINCREDS {
    char szUser[243];
    char szPassword[243];
    char szDept[27];
    char szDeptPassword[219];
    ~LOGINCREDS() { SecureZeroMemory(this, sizeof(*this)); }
};

// A stored password deciphered, then from the ANSI code page to UTF-8.
static void PlainPasswordUtf8(HANDLE hPrinter, const BYTE* pStored, SHORT nLen, DWORD cbField, char* pszOut, int cbOut)
{
    BYTE buf[96] = {0};
    CopyMemory(buf, pStored, cbField);
    DWORD n = nLen > 0 && (DWORD)nLen <= cbField ? DecryptUIPassword(hPrinter, buf, (DWORD)nLen, cbField) : 0;
    if (n >= cbField)
        n = cbField - 1;
    buf[n] = 0;
    if (!ConvAnsiToUtf8((const char*)buf, (int)cbField, pszOut, cbOut))
        pszOut[0] = 0;
    SecureZeroMemory(buf, sizeof(buf));
}

static void PrepareCredentials(HANDLE hPrinter, const OEMDEV* pDev, LOGINCREDS* c)
{
    ZeroMemory(c, sizeof(*c));
    PlainPasswordUtf8(hPrinter, pDev->byRecipientPassword, pDev->nRecipientPasswordLen, sizeof(pDev->byRecipientPassword),
                      c->szPassword, sizeof(c->szPassword));
    PlainPasswordUtf8(hPrinter, pDev->byDepartmentPassword, pDev->nDepartmentPasswordLen,
                      sizeof(pDev->byDepartmentPassword), c->szDeptPassword, sizeof(c->szDeptPassword));
    // The user name goes from UTF-16 to UTF-8 directly: no character is lost
    // to the code page on the way.
    int cch = 0;
    while (cch < (int)ARRAYSIZE(pDev->szRecipientUserName) && pDev->szRecipientUserName[cch])
        cch++;
    int n = cch ? WideCharToMultiByte(CP_UTF8, 0, pDev->szRecipientUserName, cch, c->szUser, sizeof(c->szUser) - 1,
                                      NULL, NULL)
                : 0;
    c->szUser[n > 0 ? n : 0] = 0;
    if (!ConvAnsiToUtf8(pDev->szDepartmentName, sizeof(pDev->szDepartmentName), c->szDept, sizeof(c->szDept)))
        c->szDept[0] = 0;
}

// The devmode's middle-server setting name, at most its field.
static void SettingName(const OEMDEV* pDev, char* pszOut /* 33 */)
{
    CopyMemory(pszOut, pDev->szMSSettingName, sizeof(pDev->szMSSettingName));
    pszOut[sizeof(pDev->szMSSettingName)] = 0;
}

// One full login with the devmode's credentials.
static BOOL FullLogin(CRVXSESSION* s, HANDLE hPrinter, const OEMDEV* pDev, const LOGINCREDS& c, BYTE nUserType,
                      BOOL bMiddleServer)
{
    CRVXFIELDLIST* pList = bMiddleServer ? BuildLoginFieldList(hPrinter, pDev) : NULL;
    char szSetting[33] = {0};
    if (pList)
        SettingName(pDev, szSetting);
    BOOL bOk = LoginCrvx(s, FALSE, nUserType, c.szUser, c.szPassword, c.szDept, c.szDeptPassword,
                         (WORD)pDev->nServerSetting, pList ? szSetting : NULL, pList);
    FreeLoginFieldList(pList);
    return bOk;
}

// A started connection and the devmode's credentials for its login, or NULL.
static CRVXSESSION* StartForLogin(HANDLE hPrinter, const OEMDEV* pDev, const char* pszAddress, LOGINCREDS* pCreds)
{
    CRVXSESSION* s = pDev ? CRVX_StartupAndGetAuth(hPrinter, pszAddress) : NULL;
    if (s)
        PrepareCredentials(hPrinter, pDev, pCreds);
    return s;
}

/***********************************************************************
 *  CRVX_StartupAndConnect (exported)
 */
extern "C" CRVXSESSION* WINAPI CRVX_StartupAndConnect(HWND hOwner, HANDLE hPrinter, OEMDEV* pDev,
                                                      const char* pszAddress, BOOL bMiddleServer)
{
    LOGINCREDS c;
    CRVXSESSION* s = StartForLogin(hPrinter, pDev, pszAddress, &c);
    if (!s)
        return NULL;
    if (LoginCrvxAccountOnly(s, c.szDept, c.szDeptPassword, (WORD)pDev->nServerSetting))
        return s;
    if (FullLogin(s, hPrinter, pDev, c, pDev->nUserAuthType, bMiddleServer))
        return s;
    ShowMessageStrBox(hOwner, 8, 441, 0, MB_ICONINFORMATION, 0, 0);
    CRVX_Cleanup(s);
    return NULL;
}

/***********************************************************************
 *  CRVX_Hidden_StartupAndConnect (exported)
 *
 * One login, shown nowhere; the connection comes back whatever it gave.
 */
extern "C" CRVXSESSION* WINAPI CRVX_Hidden_StartupAndConnect(HANDLE hPrinter, OEMDEV* pDev, const char* pszAddress,
                                                             BOOL bMiddleServer)
{
    LOGINCREDS c;
    CRVXSESSION* s = StartForLogin(hPrinter, pDev, pszAddress, &c);
    if (!s)
        return NULL;
    WORD wType = GetAuthTypeCode(s->Cap.szAuthType);
    BYTE nUserType = wType == DEVAUTH_SERVER || wType == DEVAUTH_DEVICE ? pDev->nUserAuthType : 1;
    FullLogin(s, hPrinter, pDev, c, nUserType, bMiddleServer);
    return s;
}

/***********************************************************************
 *  CRVX_TestLogin
 *
 * The Verify button's login: the device is asked for its authentication
 * options with a scratch copy of the device options (only the stored
 * middle-server form lasts), then one hidden login is tried.
 */
DWORD CRVX_TestLogin(HANDLE hPrinter, OEMDEV* pDev, const DEVOPTION* pDevOption, const char* pszAddress,
                     char* pszDetail, DWORD cchDetail)
{
    if (pszDetail && cchDetail)
        pszDetail[0] = 0;
    if (!pszAddress || !pszAddress[0] || !pDev)
        return 1;
    if (pDevOption) {
        DEVOPTION scratch = *pDevOption;
        CRVX_GetAuthDevOption(hPrinter, pszAddress, &scratch, NULL);
    }
    CRVXSESSION* s = CRVX_Hidden_StartupAndConnect(hPrinter, pDev, pszAddress, FALSE);
    if (!s)
        return 1;
    DWORD rc = s->dwResult;
    if (pszDetail && cchDetail)
        lstrcpynA(pszDetail, s->szDetail, (int)cchDetail);
    CRVX_Cleanup(s);
    return rc;
}

/***********************************************************************
 *  IsMiddleServerAuthOn
 */
int IsMiddleServerAuthOn(const CAPSBLOCK* pCaps, const DEVOPTION* pDevOption, const void* pDeviceOptionList)
{
    if (!pCaps || !pCaps->InterimAuthenticSetting || !pDevOption || !pDeviceOptionList)
        return 0;
    return IsDevOptionSelectedInList(pDevOption, pDeviceOptionList, "DevUserAuthentication",
                                     "DevUserAuthentic_InterSV")
               ? 1
               : 0;
}

/***********************************************************************
 *  ShowAuthResult
 */
void ShowAuthResult(DWORD dwCode, const char* pszDetail)
{
    HGLOBAL hText = FindAuthMsgText(dwCode, pszDetail && pszDetail[0] ? pszDetail : NULL);
    const WCHAR* pszText = hText ? (const WCHAR*)GlobalLock(hText) : NULL;
    if (!pszText)
        return;
    HGLOBAL hCaption = FindAuthMsgTextById(8);
    const WCHAR* pszCaption = hCaption ? (const WCHAR*)GlobalLock(hCaption) : NULL;
    CallMessageBox(GetActiveWindow(), pszText, pszCaption ? pszCaption : L"", MB_ICONINFORMATION);
    if (pszCaption)
        GlobalUnlock(hCaption);
    GlobalUnlock(hText);
}
