// Preset files: a preset's settings text saved as a settings file, its
// header read to judge a file before it is taken, and a preset made of a
// file.
#include "settings/easysetfile.h"
#include "settings/easysetapply.h"
#include "settings/settings.h"

/***********************************************************************
 *      ReadEasySetFileHead
 *
 * 1 when the file loads as a settings document whose header reads with
 * the signature "TDES"; the header is copied out.
 */
int ReadEasySetFileHead(const WCHAR* pszPath, EASYSETHEAD* pHead)
{
    if (!pszPath || !pszPath[0])
        return 0;
    SETTINGSDOC* pDoc = LoadSettingDocFile(pszPath);
    if (!pDoc)
        return 0;
    EASYSETHEAD head;
    ZeroMemory(&head, sizeof(head));
    int bOk = ReadEasySetHead(pDoc, NULL, &head, NULL) && head.dwSignature == EASYSET_SIGNATURE;
    FreeSettingDoc(pDoc);
    if (bOk && pHead)
        *pHead = head;
    return bOk;
}

/***********************************************************************
 *      ImportEasySetFile
 *
 * A new preset of the file: recall flags all off, no icon, not a factory
 * preset; a given name and comment replace the file's.
 */
EASYSETREC* ImportEasySetFile(const WCHAR* pszPath, const WCHAR* pszName, const WCHAR* pszComment)
{
    SETTINGSDOC* pDoc = pszPath ? LoadSettingDocFile(pszPath) : NULL;
    if (!pDoc)
        return NULL;
    EASYSETREC* pRec = NULL;
    EASYSETHEAD head;
    ZeroMemory(&head, sizeof(head));
    if (ReadEasySetHead(pDoc, NULL, &head, NULL) && head.dwVersionNum == EASYSET_VERSIONNUM) {
        head.RecallFlags = g_EasySetRecallFlags;
        head.wFactory = head.wIconShown = head.wIconIndex = 0;
        if (pszName)
            lstrcpynW(head.szName, pszName, EASYSET_NAME_LEN);
        if (pszComment)
            lstrcpynW(head.szComment, pszComment, EASYSET_COMMENT_LEN);
        if (WriteEasySetHead(pDoc, &head))
            pRec = CreateEasySetRecFromDoc(pDoc);
        if (pRec) {
            pRec->Head.RecallFlags = g_EasySetRecallFlags;
            pRec->Head.wFactory = pRec->Head.wIconShown = pRec->Head.wIconIndex = 0;
        }
    }
    FreeSettingDoc(pDoc);
    return pRec;
}

/***********************************************************************
 *      ExportEasySetFile
 *
 * The preset's text as it is stored, header sections included.
 */
int ExportEasySetFile(const EASYSETREC* pRec, const WCHAR* pszPath)
{
    if (!pRec || !pszPath || !pszPath[0])
        return 0;
    SETTINGSDOC* pDoc = ParseSettingDocBytes(pRec->pszText, pRec->Head.dwTextSize);
    int bOk = pDoc && SaveSettingDocFile(pDoc, pszPath);
    FreeSettingDoc(pDoc);
    return bOk;
}
