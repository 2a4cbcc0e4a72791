// Evaluation primitives of a constraint record: the comparison operators of
// its conditions and its postfix expression over their results.
#include "core/rules/cst.h"
#include "core/rules/uiitem.h"
#include "core/rules/editrules.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"
#include "core/ciphers/ciphers.h"
#include "core/devmode/devmode.h"
#include "core/sheet/sheet.h"
#include "core/host/host.h"
#include "core/rules/rules.h"

struct CSTOPROW {
    DWORD dwOperator;
    int   nLess;      // holds when current < value
    int   nEqual;     // holds when current == value
    int   nGreater;   // holds when current > value
};

static constexpr CSTOPROW s_CstOperators[] = {
    {CSTOP_EQ,  0, 1, 0},
    {CSTOP_NE,  1, 0, 1},
    {CSTOP_LT,  1, 0, 0},
    {CSTOP_GT,  0, 0, 1},
    {CSTOP_LE,  1, 1, 0},
    {CSTOP_LE2, 1, 1, 0},
    {CSTOP_GE,  0, 1, 1},
    {CSTOP_GE2, 0, 1, 1},
};

/***********************************************************************
 *  CompareCstValues
 *
 * Whether the current value of a field and the value of a condition's
 * option satisfy the operator; an unknown operator never holds. Both are
 * compared as signed numbers: signed fields are read sign-extended and
 * edit-field values may be negative.
 */
BOOL CompareCstValues(DWORD dwOperator, DWORD dwCurrent, DWORD dwValue)
{
    const LONG nCurrent = (LONG)dwCurrent, nValue = (LONG)dwValue;
    for (const CSTOPROW& row : s_CstOperators) {
        if (row.dwOperator != dwOperator)
            continue;
        if (nCurrent < nValue)
            return row.nLess;
        return nCurrent == nValue ? row.nEqual : row.nGreater;
    }
    return FALSE;
}

/***********************************************************************
 *  EvalCstCondition
 *
 * Whether the bound field of a condition's item, compared with the value of
 * the condition's option, satisfies the condition's operator.
 */
BOOL EvalCstCondition(DWORD dwCond, const CSTREC* pRec, const void* pField, DWORD dwValue, int nItem)
{
    if (!pField || !pRec || !pRec->pConds || dwCond >= pRec->byCondCount)
        return FALSE;
    return CompareCstValues(pRec->pConds[dwCond].dwOperator, GetItemValue(pField, nItem), dwValue);
}

// Deeper programs than this are not produced by the model data.
constexpr int CST_STACK_DEPTH = 64;

/***********************************************************************
 *  EvalCstExpression
 *
 * Runs the record's postfix program over its condition results (one per
 * condition item). The end token gives the top entry. A program without
 * end, one that underflows or overflows the stack, or one that names a
 * condition the record does not have, gives FALSE.
 */
BOOL EvalCstExpression(const CSTREC* pRec, const BOOL* pCondResults)
{
    if (!pRec || !pRec->pTokens || (pRec->byCondCount && !pCondResults))
        return FALSE;
    BOOL stack[CST_STACK_DEPTH];
    int nTop = 0;
    for (DWORD i = 0; i < pRec->dwTokenCount; i++) {
        DWORD dwToken = pRec->pTokens[i];
        if (dwToken == CSTTOK_END)
            return nTop > 0 ? stack[nTop - 1] : FALSE;
        if (dwToken == CSTTOK_AND || dwToken == CSTTOK_OR) {
            if (nTop < 2)
                return FALSE;
            BOOL b = stack[--nTop];
            stack[nTop - 1] = dwToken == CSTTOK_AND ? (stack[nTop - 1] && b) : (stack[nTop - 1] || b);
            continue;
        }
        if (dwToken >= pRec->byCondCount || nTop == CST_STACK_DEPTH)
            return FALSE;
        stack[nTop++] = pCondResults[dwToken] ? TRUE : FALSE;
    }
    return FALSE;
}
