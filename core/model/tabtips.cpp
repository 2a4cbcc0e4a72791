// The tab tips of the document pages: each tab's caption and tip text,
// read from the description file at start-up.
#include "core/model/modeldesc.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// An empty szSection ends the table, since both loops of LoadTabTipTable stop there. A new row
// goes before it, with TABTIP_ROWS raised to match.
TABTIPENT g_TabTipTable[TABTIP_ROWS + 1] = {
    {"Property_1", "Prop_Basic", L"", "Tab_Prop_Basic", L""},
    {"Property_2", "Prop_Layout", L"", "Tab_Prop_Layout", L""},
    {"Property_12", "Prop_Finisher", L"", "Tab_Prop_FinishingPage", L""},
    {"Property_3", "Prop_CoverPage", L"", "Tab_Prop_CoverPage", L""},
    {"Property_4", "Prop_WatermarksForms", L"", "Tab_Prop_WatermarksForms", L""},
    {"Property_6", "Prop_Quality", L"", "Tab_Prop_Quality", L""},
    {"Property_Other", "Prop_Other", L"", "Tab_Prop_Other", L""},
    {"Property_13", "Prop_Initialize", L"", "Tab_Prop_Initialize", L""},
    {"", "", L"", "", L""},
};

// Keys compare over their first 31 characters, ignoring case.
static BOOL CaptionKeyEqual(const char* pszRowKey, const char* pszKey)
{
    // Room for 31 characters and the NUL: two keys that differ only from the 32nd character on
    // count as equal.
    char a[32], b[32];
    lstrcpynA(a, pszRowKey, 32);
    lstrcpynA(b, pszKey, 32);
    return QNV_KeyEqual(a, b);
}

static void LoadTabCaption(QNVCTX* ctx, TABTIPENT* pRow)
{
    QNVWALK walk;
    if (!QNV_BeginChain(ctx, pRow->szSection, &walk))
        return;
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        char szKey[QNV_MAXSTR + 1];
        WCHAR szText[QNV_MAXSTR + 1];
        if (!QNV_ReadStrA(ctx, rec.dwKey, szKey) || !CaptionKeyEqual(pRow->szCaptionKey, szKey))
            continue;
        // A record with text offset 0 or an unreadable text leaves the caption as it was.
        if (rec.dwText && QNV_ReadStrW(ctx, rec.dwText, szText))
            lstrcpynW(pRow->szCaption, szText, ARRAYSIZE(pRow->szCaption));
        // The first matching key ends the walk, with or without a text, so a later duplicate has
        // no effect.
        return;
    }
}

// The entries of the tip section in file order, CR LF between two texts.
static void LoadTabTip(QNVCTX* ctx, TABTIPENT* pRow)
{
    // Cleared first because the loop appends at lstrlenW; a second load would otherwise add to the
    // old tip.
    pRow->szTip[0] = 0;
    QNVWALK walk;
    if (!QNV_BeginChain(ctx, pRow->szTipSection, &walk))
        return;
    const int cchTip = ARRAYSIZE(pRow->szTip);
    QNVSTRREC rec;
    while (QNV_NextChain(ctx, &walk, &rec)) {
        WCHAR szText[QNV_MAXSTR + 1];
        if (!rec.dwText || !QNV_ReadStrW(ctx, rec.dwText, szText) || !szText[0])
            continue;
        int nLen = lstrlenW(pRow->szTip);
        // The break is written only if it and the NUL fit, so nLen stays below cchTip and the copy
        // below always has room for its NUL. The texts AB and CD give AB, CR LF, CD: 6 units.
        if (nLen && nLen + 2 < cchTip) {
            lstrcpyW(pRow->szTip + nLen, L"\r\n");
            nLen += 2;
        }
        lstrcpynW(pRow->szTip + nLen, szText, cchTip - nLen);
    }
}

void LoadTabTipTable(QNVCTX* ctx)
{
    for (TABTIPENT* pRow = g_TabTipTable; pRow->szSection[0]; pRow++)
        LoadTabCaption(ctx, pRow);
    for (TABTIPENT* pRow = g_TabTipTable; pRow->szSection[0]; pRow++)
        LoadTabTip(ctx, pRow);
}
