// The connection the authentication button and dialog make to ask the
// device how it authenticates, and the middle-server authentication entry.
#include "device/devconnect.h"

#include "core/model/capsblock.h"
#include "core/model/modeldesc.h"
#include "core/model/authmsg.h"
#include "base/messages.h"

struct CRVXCONN {
    HANDLE hPrinter;
    WORD wAuthType;
    WORD wAccountTrackType;
};

/***********************************************************************
 *  CRVX_StartupAndGetAuth
 *
 * This build binds no client of the device's web service, so no device
 * answers: the callers fall back to the device options.
 */
CRVXCONN* CRVX_StartupAndGetAuth(HANDLE hPrinter, const char* pszAddress)
{
    (void)hPrinter;
    if (!pszAddress || !pszAddress[0])
        return NULL;
    return NULL;
}

// Without a client of the device's web service no login comes about: the
// answer is "not reached".
DWORD CRVX_TestLogin(HANDLE hPrinter, const OEMDEV* pDev, const char* pszAddress, char* pszDetail, DWORD cchDetail)
{
    (void)hPrinter;
    (void)pDev;
    (void)pszAddress;
    if (pszDetail && cchDetail)
        pszDetail[0] = 0;
    return 1;
}

WORD CRVX_GetAuthType(const CRVXCONN* pConn)
{
    return pConn ? pConn->wAuthType : DEVAUTH_UNKNOWN;
}

WORD CRVX_GetAccountTrackType(const CRVXCONN* pConn)
{
    return pConn ? pConn->wAccountTrackType : DEVACCT_UNKNOWN;
}

void CRVX_Cleanup(CRVXCONN* pConn)
{
    if (pConn)
        HeapFree(GetProcessHeap(), 0, pConn);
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
