// The edit-rule table and its rules from the description file.
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

EDITRULEROW g_EditRuleTable[EDITRULE_ROWS + 1] = {
    {"Paper_Name", 1553, NULL},
    {"UserPaper_Width", 1555, NULL},
    {"UserPaper_Length", 1559, NULL},
    {"Copies", 1011, NULL},
    {"SecurePrintId", 1424, NULL},
    {"PasswordDigits", 2027, NULL},
    {"BoxFileName", 1421, NULL},
    {"BoxNum", 1419, NULL},
    {"BindShift_Front", 1362, NULL},
    {"BindShift_Back", 1365, NULL},
    {"ImgShiftPrn_FrontH", 1258, NULL},
    {"ImgShiftPrn_FrontV", 1269, NULL},
    {"ImgShiftPrn_BackH", 1265, NULL},
    {"ImgShiftPrn_BackV", 1363, NULL},
    {"RecipientUserName", 1874, NULL},
    {"RecipientPassword", 2028, NULL},
    {"DepartmentName", 1870, NULL},
    {"DepartmentPassword", 2029, NULL},
    {"PerPageEditListName", 1626, NULL},
    {"PerPageNumber", 1614, NULL},
    {"PerPageCaption", 1146, NULL},
    {"WM_String", 1678, NULL},
    {"SaveEasy_Name", 1901, NULL},
    {"SaveEasy_Comment", 1906, NULL},
    {"DestPrinterName", 1857, NULL},
    {"EncryptionKey_op", 2188, NULL},
    {"Prof_FileName", 1543, NULL},
    {"Prof_ProfName", 1545, NULL},
    {"OvlForm_FileName", 1572, NULL},
    {"OvlForm_FormName", 1574, NULL},
    {"PBSpinWidth", 2319, NULL},
    {"TABImageShiftValue", 2325, NULL},
    {"", 0, NULL},
};

// A character list longer than this is not a list a field could use.
constexpr DWORD EDITLIST_MAXBYTES = 4096;

static BOOL ReadU32s(QNVCTX* ctx, DWORD dwOffset, DWORD* pOut, int nCount)
{
    DWORD cb = (DWORD)nCount * 4;
    return QNV_ReadAt(ctx, pOut, cb, dwOffset) == (int)cb;
}

static void FreeRule(EDITRULE* pRule)
{
    if (!pRule)
        return;
    for (EDITCHARLIST& list : pRule->Lists)
        if (list.pChars)
            HeapFree(GetProcessHeap(), 0, list.pChars);
    HeapFree(GetProcessHeap(), 0, pRule);
}

// One rule from the section data; NULL when the data is not all there.
static EDITRULE* ReadRule(QNVCTX* ctx, DWORD dwData)
{
    EDITRULE* pRule = (EDITRULE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(EDITRULE));
    if (!pRule)
        return NULL;
    DWORD fixed[6];
    if (QNV_ReadAt(ctx, pRule->byUnused, 24, dwData) != 24 || !ReadU32s(ctx, dwData + 24, fixed, 6)) {
        FreeRule(pRule);
        return NULL;
    }
    pRule->dwLimitKind = fixed[0];
    pRule->dwMinLength = fixed[1];
    pRule->dwMaxLength = fixed[2];
    pRule->nMinValue = (LONG)fixed[3];
    pRule->nMaxValue = (LONG)fixed[4];
    pRule->dwUnused44 = fixed[5];
    DWORD ofs = dwData + 48;
    for (int i = 0; i < 4; i++) {
        DWORD head[2];
        EDITCHARLIST& list = pRule->Lists[i];
        if (!ReadU32s(ctx, ofs, head, 2) || head[1] > EDITLIST_MAXBYTES) {
            FreeRule(pRule);
            return NULL;
        }
        list.dwKind = head[0];
        list.cbLength = i == 3 ? head[1] & ~1u : head[1];
        if (list.cbLength) {
            list.pChars = (BYTE*)HeapAlloc(GetProcessHeap(), 0, list.cbLength);
            if (!list.pChars || QNV_ReadAt(ctx, list.pChars, list.cbLength, ofs + 8) != (int)list.cbLength) {
                FreeRule(pRule);
                return NULL;
            }
        }
        ofs += 8 + head[1];
    }
    DWORD groups[10];
    if (!ReadU32s(ctx, ofs, groups, 10)) {
        FreeRule(pRule);
        return NULL;
    }
    CopyMemory(&pRule->dwRangeKind, groups, sizeof(groups));
    return pRule;
}

/***********************************************************************
 *  LoadEditRules
 *
 * The rule of every table row whose section the description file has; a
 * row without a section, or with data that is not all there, keeps none.
 */
void LoadEditRules(QNVCTX* ctx, const CAPSBLOCK* pCaps)
{
    (void)pCaps;
    FreeEditRules();
    for (EDITRULEROW* pRow = g_EditRuleTable; pRow->dwCtrlId; pRow++) {
        DWORD dwEntry = QNV_FindSection(ctx, pRow->szKeyword);
        if (dwEntry)
            pRow->pRule = ReadRule(ctx, dwEntry + QNV_RANGE_OFS);
    }
}

void FreeEditRules(void)
{
    for (EDITRULEROW* pRow = g_EditRuleTable; pRow->dwCtrlId; pRow++) {
        FreeRule(pRow->pRule);
        pRow->pRule = NULL;
    }
}

const EDITRULE* FindEditRule(DWORD dwCtrlId)
{
    for (const EDITRULEROW* pRow = g_EditRuleTable; pRow->dwCtrlId; pRow++)
        if (pRow->dwCtrlId == dwCtrlId)
            return pRow->pRule;
    return NULL;
}

const EDITRULE* FindEditRuleByKeyword(const char* pszKeyword)
{
    for (const EDITRULEROW* pRow = g_EditRuleTable; pRow->dwCtrlId; pRow++)
        if (QNV_KeyEqual(pRow->szKeyword, pszKeyword))
            return pRow->pRule;
    return NULL;
}

// TRUE when every conversion of a format record is %% or, at most twice,
// the one conversion the line takes: 's' for range lines, 'd' or 'i' for
// length lines (each with an optional l).
static BOOL IsFormatAllowed(DWORD dwRecord, BOOL bTexts)
{
    if (!dwRecord)
        return TRUE;
    WCHAR szFormat[MSG_RECLEN];
    LoadMessageStr((int)dwRecord, szFormat, MSG_RECLEN);
    int nConversions = 0;
    for (const WCHAR* p = szFormat; *p; p++) {
        if (*p != L'%')
            continue;
        p++;
        if (*p == L'%')
            continue;
        if (*p == L'l')
            p++;
        BOOL bOk = bTexts ? *p == L's' : (*p == L'd' || *p == L'i');
        if (!bOk || ++nConversions > 2)
            return FALSE;
    }
    return TRUE;
}

/***********************************************************************
 *  CheckEditRuleFormats
 *
 * Line formats come from the description file: one that holds another
 * conversion is dropped, and its message then shows no line.
 */
void CheckEditRuleFormats(void)
{
    for (EDITRULEROW* pRow = g_EditRuleTable; pRow->dwCtrlId; pRow++) {
        EDITRULE* pRule = pRow->pRule;
        if (!pRule)
            continue;
        if (!IsFormatAllowed(pRule->dwRangeFormatMM, TRUE))
            pRule->dwRangeFormatMM = 0;
        if (!IsFormatAllowed(pRule->dwRangeFormatIN, TRUE))
            pRule->dwRangeFormatIN = 0;
        if (!IsFormatAllowed(pRule->dwLengthFormat, FALSE))
            pRule->dwLengthFormat = 0;
    }
}
