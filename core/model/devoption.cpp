// The built-in device options g_DefaultDevOption, completed once from the
// description file, and the model's DeviceOption list.
#include "core/model/devoptionlist.h"
#include "core/model/optiondefaults.h"
#include "base/base.h"
#include "core/records/records.h"
#include "core/model/model.h"

// Tray rows hold A4 portrait on plain paper until the model says otherwise.
#define DEFAULT_TRAY_ROW {"", 0, 9, 1, 256, 257, 257, 0, 0}
static const DEVOPTION kBuiltInDevOption = {
    {DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW,
     DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW, DEFAULT_TRAY_ROW},
    0, {0}, 0, 0,
    0, 0,
    1,      // AutoAcquisition
    0, 0, {0},
    0, {0},
    0,      // EMFSpool
    1,      // DisplayConstMsg
    0, 0, 0, {0},
};
#undef DEFAULT_TRAY_ROW

DEVOPTION g_DefaultDevOption = kBuiltInDevOption;

// The model completes the defaults only where it has values: each load
// starts again from the built-in ones.
void ResetDefaultDevOption(void)
{
    g_DefaultDevOption = kBuiltInDevOption;
}

DEVOPTIONROW* g_DeviceOptionList;

constexpr DWORD PAPER_REC = 620;
constexpr DWORD DEVOPTION_REC = 28;

BOOL FindDefaultPaperRecord(QNVCTX* ctx, const char* pszPaper, DWORD* pdwRecord)
{
    QNVLISTHDR hdr;
    if (!pdwRecord || !CapsOpenSection(ctx, "PaperSize", &hdr))
        return FALSE;
    if (pszPaper && pszPaper[0]) {
        DWORD dwCount = CapsBoundCount(ctx, hdr.dwCount, sizeof(DWORD));
        for (DWORD i = 0; i < dwCount; i++) {
            DWORD dwAt = CapsRecordOffset(ctx, &hdr, i), dwKey = 0;
            char szKey[QNV_MAXSTR + 1];
            if (dwAt && QNV_ReadDword(ctx, dwAt, &dwKey) && CapsReadKey(ctx, dwKey, szKey, sizeof(szKey)) &&
                QNV_KeyEqual(szKey, pszPaper)) {
                *pdwRecord = dwAt;
                return TRUE;
            }
        }
    }
    if (!hdr.dwDefaultRec)
        return FALSE;
    *pdwRecord = hdr.dwDefaultRec;
    return TRUE;
}

/***********************************************************************
 *  SetDefaultDevOptions
 *
 * Gives every tray row the model's default paper and media, and takes the
 * defaults of automatic acquisition, EMF spooling and the encryption key.
 * A paper id of 0 never replaces the row's paper; a media list's default
 * record always gives its id, 0 included, so the rows name rows of the lists.
 */
void SetDefaultDevOptions(QNVCTX* ctx, const char* pszDefaultPaper)
{
    DWORD dwPaper = 0, dwType = 0, dwWeight = 0, dwColor = 0, dwPunched = 0, dwRec = 0, v = 0;
    if (FindDefaultPaperRecord(ctx, pszDefaultPaper, &dwRec) && dwRec <= 0xFFFFFFFF - 20)
        QNV_ReadDword(ctx, dwRec + 16, &dwPaper);
    BOOL bType = ReadDefaultValue(ctx, "MediaType", &dwType);
    BOOL bWeight = ReadDefaultValue(ctx, "MediaWeight", &dwWeight);
    BOOL bColor = ReadDefaultValue(ctx, "MediaColor", &dwColor);
    BOOL bPunched = ReadDefaultValue(ctx, "MediaPrePunched", &dwPunched);

    for (DEVTRAYROW& row : g_DefaultDevOption.TrayRows) {
        if (dwPaper) row.PaperSize = (SHORT)dwPaper;
        if (bType) row.PaperType = (SHORT)dwType;
        if (bWeight) row.PaperWeight = (SHORT)dwWeight;
        if (bColor) row.PaperColor = (SHORT)dwColor;
        if (bPunched) row.PaperPrePunched = (BYTE)dwPunched;
    }
    if (ReadDefaultValue(ctx, "AutoAcquisition", &v))
        g_DefaultDevOption.AutoAcquisition = (SHORT)(WORD)v;
    if (ReadDefaultValue(ctx, "EMFSpool", &v))
        g_DefaultDevOption.EMFSpool = (SHORT)v;
    if (ReadDefaultValue(ctx, "EncryptionKey", &v))
        g_DefaultDevOption.EncryptionKey = (WORD)v;
}

// The choices of one installable option, taking their count from
// *pdwBudget: every choice list of the DeviceOption list together holds no
// more records than the file can, however often the rows name one section.
static OPTTBLREC* LoadChoicesWithin(const char* pszFeature, QNVCTX* ctx, const CAPSBLOCK* pCaps,
                                    DWORD* pdwDefault, DWORD* pdwBudget)
{
    QNVLISTHDR hdr;
    if (!pszFeature || !CapsOpenSection(ctx, pszFeature, &hdr))
        return NULL;
    if (hdr.dwCount > *pdwBudget)
        return NULL;
    *pdwBudget -= hdr.dwCount;
    char szDefault[130];
    QNV_ReadDefaultKey(ctx, pszFeature, szDefault, sizeof(szDefault));
    OPTTBLREC* pRows = (OPTTBLREC*)CapsAlloc(hdr.dwCount + 1, sizeof(OPTTBLREC));
    if (!pRows)
        return NULL;
    BOOL bDropInterim = (!pCaps || !pCaps->InterimAuthenticSetting) &&
                        QNV_KeyEqual(pszFeature, "DevUserAuthentication");
    DWORD nKept = 0;
    for (DWORD i = 0; i < hdr.dwCount; i++) {
        QNVSTRREC rec;
        ZeroMemory(&rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (dwAt)
            QNV_ReadRec16(ctx, dwAt, &rec);
        OPTTBLREC* pRow = &pRows[nKept];
        CapsReadKey(ctx, rec.dwKey, pRow->hdr.szKeyword, sizeof(pRow->hdr.szKeyword));
        if (bDropInterim && QNV_KeyEqual(pRow->hdr.szKeyword, "DevUserAuthentic_InterSV")) {
            ZeroMemory(pRow, sizeof(*pRow));
            continue;
        }
        pRow->hdr.dwSize = sizeof(OPTTBLREC);
        pRow->hdr.dwValue = nKept;
        pRow->hdr.wIconId = OPTROW_ICON_WARNING;
        CapsReadText(ctx, rec.dwText, pRow->szText, ARRAYSIZE(pRow->szText));
        if (pdwDefault && szDefault[0] && QNV_KeyEqual(pRow->hdr.szKeyword, szDefault))
            *pdwDefault = nKept;
        nKept++;
    }
    pRows[nKept].hdr.dwSize = sizeof(OPTTBLREC);
    return pRows;
}

/***********************************************************************
 *  LoadDeviceOptionChoices
 *
 * The choices of one installable option. With the interim authentication
 * switch off, "DevUserAuthentic_InterSV" is not offered and the choices
 * after it keep consecutive values.
 */
OPTTBLREC* LoadDeviceOptionChoices(const char* pszFeature, QNVCTX* ctx, const CAPSBLOCK* pCaps,
                                   DWORD* pdwDefault)
{
    DWORD dwBudget = QNV_MaxRecords(ctx, sizeof(DWORD));
    return LoadChoicesWithin(pszFeature, ctx, pCaps, pdwDefault, &dwBudget);
}

void FreeDeviceOptionList(DEVOPTIONROW* pList)
{
    if (!pList)
        return;
    for (DEVOPTIONROW* p = pList; p->hdr.szKeyword[0]; p++)
        CapsFree(p->pChoices);
    CapsFree(pList);
}

/***********************************************************************
 *  LoadDeviceOptionList
 *
 * The installable options of "DeviceOption", each with its choices; the
 * first 64 give the default selections of g_DefaultDevOption. A record
 * without a keyword names no option and is skipped, so the list ends only at
 * its end row. NULL when the section is missing or any choice list cannot be
 * built, also when the choice lists together would hold more records than
 * the file can.
 */
DEVOPTIONROW* LoadDeviceOptionList(QNVCTX* ctx, const CAPSBLOCK* pCaps)
{
    g_DefaultDevOption.OptionCount = 0;
    ZeroMemory(g_DefaultDevOption.Option, sizeof(g_DefaultDevOption.Option));
    QNVLISTHDR hdr;
    if (!CapsOpenSection(ctx, "DeviceOption", &hdr) || hdr.dwCount > QNV_MaxRecords(ctx, sizeof(DWORD)))
        return NULL;
    DEVOPTIONROW* pList = (DEVOPTIONROW*)CapsAlloc(hdr.dwCount + 1, sizeof(DEVOPTIONROW));
    if (!pList)
        return NULL;
    DWORD dwBudget = QNV_MaxRecords(ctx, sizeof(DWORD));
    DWORD nKept = 0;
    BYTE rec[DEVOPTION_REC];
    for (DWORD i = 0; i < hdr.dwCount; i++) {
        DEVOPTIONROW* pRow = &pList[nKept];
        ZeroMemory(rec, sizeof(rec));
        DWORD dwAt = CapsRecordOffset(ctx, &hdr, i);
        if (dwAt)
            QNV_ReadRecord(ctx, dwAt, sizeof(rec), rec);
        DWORD dwKey, dwText;
        CopyMemory(&dwKey, rec, sizeof(dwKey));
        CopyMemory(&dwText, rec + 8, sizeof(dwText));
        CapsReadKey(ctx, dwKey, pRow->hdr.szKeyword, sizeof(pRow->hdr.szKeyword));
        if (!pRow->hdr.szKeyword[0]) {
            ZeroMemory(pRow, sizeof(*pRow));
            continue;
        }
        pRow->hdr.dwSize = sizeof(DEVOPTIONROW);
        pRow->hdr.dwValue = nKept;
        CapsReadText(ctx, dwText, pRow->szText, ARRAYSIZE(pRow->szText));
        pRow->pChoices = LoadChoicesWithin(pRow->hdr.szKeyword, ctx, pCaps,
                                           nKept < DEVOPTION_MAX_OPTIONS ? &g_DefaultDevOption.Option[nKept] : NULL,
                                           &dwBudget);
        if (!pRow->pChoices) {
            // Rows after this one are still zero, so the free walk ends here.
            ZeroMemory(pRow, sizeof(*pRow));
            FreeDeviceOptionList(pList);
            ZeroMemory(g_DefaultDevOption.Option, sizeof(g_DefaultDevOption.Option));
            return NULL;
        }
        nKept++;
    }
    pList[nKept].hdr.dwSize = sizeof(DEVOPTIONROW);
    g_DefaultDevOption.OptionCount = nKept < DEVOPTION_MAX_OPTIONS ? nKept : DEVOPTION_MAX_OPTIONS;
    return pList;
}
