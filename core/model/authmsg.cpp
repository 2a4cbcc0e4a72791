// The answers of a login test mapped to MessageStr records, with copies of
// the records' texts kept from load.
#include "core/model/authmsg.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

AUTHMSGREC g_AuthMsgTable[AUTHMSG_ROWS] = {
    {AUTHMSG_MATCHCODE, 0, NULL, 420, NULL},
    {AUTHMSG_MATCHCODE, 1, NULL, 424, NULL},
    {AUTHMSG_MATCHCODE, 6, NULL, 424, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthIllegalAccount", 425, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthAccessDenied", 426, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthIllegalPassword", 427, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerSettingError", 428, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthDnsServerError", 429, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerNotFound", 430, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerAuthFailure", 431, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerBusy", 433, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerError", 431, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthNotAllowedAuthSetting", 434, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthNotFoundTrack", 435, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthAccessDeniedTrack", 436, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthIllegalPasswordTrack", 437, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthNotAllowedFunctionTrack", 424, NULL},
    {AUTHMSG_MATCHNAME, 0, "AuthServerErrorTrack", 424, NULL},
    {0, 0, NULL, 422, NULL},
    {0, 0, NULL, 8, NULL},
    {0, 0, NULL, 442, NULL},
    {0, 0, NULL, 350, NULL},
};

void FreeAuthMsgTexts(void)
{
    for (AUTHMSGREC& row : g_AuthMsgTable) {
        if (row.hText)
            GlobalFree(row.hText);
        row.hText = NULL;
    }
}

/***********************************************************************
 *  LoadAuthMsgTexts
 *
 * Copies the MessageStr records that the table names, with their line
 * breaks; a later record of the same number replaces an earlier one. A
 * failed allocation releases every text and gives FALSE.
 */
BOOL LoadAuthMsgTexts(QNVCTX* ctx)
{
    QNVWALK walk;
    if (!ctx)
        return FALSE;
    if (!QNV_BeginChain(ctx, "MessageStr", &walk)) {
        FreeAuthMsgTexts();
        return FALSE;
    }
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        DWORD n = (DWORD)QNV_ParseNumber(szKey);
        WCHAR szText[QNV_MAXSTR + 1];
        BOOL bHasText = rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText);
        if (!bHasText)
            continue;
        for (AUTHMSGREC& row : g_AuthMsgTable) {
            if (row.dwMessage != n)
                continue;
            HGLOBAL h = GlobalAlloc(GHND, MSG_RECLEN * sizeof(WCHAR));
            WCHAR* p = h ? (WCHAR*)GlobalLock(h) : NULL;
            if (!p) {
                if (h)
                    GlobalFree(h);
                FreeAuthMsgTexts();
                return FALSE;
            }
            lstrcpynW(p, szText, MSG_RECLEN);
            ApplyMsgLineBreaks(p);
            GlobalUnlock(h);
            if (row.hText)
                GlobalFree(row.hText);
            row.hText = h;
        }
    }
    return TRUE;
}

/***********************************************************************
 *  FindAuthMsgText / FindAuthMsgTextById
 *
 * The text of the first row that the device's answer (a result code and
 * a detail text, or none) matches; the names compare as whole texts
 * without regard to case. NULL when no row matches or its record was not
 * in the description file.
 */
HGLOBAL FindAuthMsgText(DWORD dwCode, const char* pszDetail)
{
    for (const AUTHMSGREC& row : g_AuthMsgTable) {
        if ((row.dwMatch & AUTHMSG_MATCHCODE) && row.dwKey != dwCode)
            continue;
        if ((row.dwMatch & AUTHMSG_MATCHNAME) &&
            (!row.pszName || !pszDetail || lstrcmpiA(row.pszName, pszDetail) != 0))
            continue;
        return row.hText;
    }
    return NULL;
}

HGLOBAL FindAuthMsgTextById(DWORD dwMessage)
{
    for (const AUTHMSGREC& row : g_AuthMsgTable)
        if (row.dwMessage == dwMessage)
            return row.hText;
    return NULL;
}
