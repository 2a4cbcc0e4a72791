// Result-code texts of the settings export and import functions.
#include "core/model/errmsg.h"
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

ZAZODOVERRMSG g_ZazodovErrMsgTable[ZAZODOV_ERRMSG_CODES + 2] = {
    {"ERMSG_00", NULL},
    {"ERMSG_01", NULL},
    {"ERMSG_02", NULL},
    {"ERMSG_03", NULL},
    {"ERMSG_04", NULL},
    {"ERMSG_05", NULL},
    {"ERMSG_06", NULL},
    {"ERMSG_07", NULL},
    {"ERMSG_08", NULL},
    {"ERMSG_09", NULL},
    {"ERMSG_10", NULL},
    {"ERMSG_11", NULL},
    {"ERMSG_12", NULL},
    {"ERMSG_13", NULL},
    {"ERMSG_14", NULL},
    {"ERMSG_XX", NULL},
    {"", NULL},
};

/***********************************************************************
 *  LoadZazodovErrMsgTable
 *
 * Each record of "DDFUM_ErrMsg" (in index order: an 8-bit key and an 8-bit
 * text) gives its row a text when the row has none yet; the first record
 * of a key wins.
 */
void LoadZazodovErrMsgTable(QNVCTX* ctx)
{
    QNVWALK walk;
    if (!ctx || !QNV_BeginIndex(ctx, "DDFUM_ErrMsg", &walk))
        return;
    DWORD dwRec;
    while (QNV_NextIndex(ctx, &walk, &dwRec)) {
        QNVSTRREC rec;
        ZeroMemory(&rec, sizeof(rec));
        char szKey[QNV_MAXSTR + 1], szText[QNV_MAXSTR + 1];
        if (!QNV_ReadRec16(ctx, dwRec, &rec) || !QNV_ReadStrA(ctx, rec.dwKey, szKey))
            continue;
        for (ZAZODOVERRMSG* pRow = g_ZazodovErrMsgTable; pRow->pszKey[0]; pRow++) {
            if (!QNV_KeyEqual(pRow->pszKey, szKey))
                continue;
            if (!pRow->pszText && rec.dwText && QNV_ReadStrA(ctx, rec.dwText, szText)) {
                pRow->pszText = (char*)GlobalAlloc(GPTR, ZAZODOV_ERRMSG_TEXTLEN);
                if (pRow->pszText)
                    lstrcpynA(pRow->pszText, szText, ZAZODOV_ERRMSG_TEXTLEN);
            }
            break;
        }
    }
}

void FreeZazodovErrMsgTable(void)
{
    for (ZAZODOVERRMSG* pRow = g_ZazodovErrMsgTable; pRow->pszKey[0]; pRow++) {
        if (pRow->pszText)
            GlobalFree(pRow->pszText);
        pRow->pszText = NULL;
    }
}

/***********************************************************************
 *  ZAZODOV_GetErrorMsg (exported)
 *
 * The text of a result code: its own row for 0 to 14, else "ERMSG_XX";
 * an empty text when none was loaded. The text belongs to the library.
 */
extern "C" const char* WINAPI ZAZODOV_GetErrorMsg(DWORD dwCode)
{
    if (dwCode < (DWORD)ZAZODOV_ERRMSG_CODES && g_ZazodovErrMsgTable[dwCode].pszText)
        return g_ZazodovErrMsgTable[dwCode].pszText;
    if (g_ZazodovErrMsgTable[ZAZODOV_ERRMSG_CODES].pszText)
        return g_ZazodovErrMsgTable[ZAZODOV_ERRMSG_CODES].pszText;
    return "";
}
