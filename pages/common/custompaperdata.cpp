// The registered custom papers as the dialog edits them: list texts, sizes
// typed in either unit, and storing them as printer data and forms.
#include "pages/common/custompaper.h"
#include "core/model/paperids.h"
#include "framework/framework.h"

#include <stdio.h>
#include <stdlib.h>

// Converts paper sizes between stored micrometres, typed text and display steps, then writes
// finished papers to the printer. A row's nUnit of 1 selects inches and other values millimetres,
// while bFigure selects the finer step of either unit. Storing runs in a fixed order: printer
// data, deletion of the old forms, then the new forms. The form calls go through a replaceable
// table, which falls back to the spooler for each empty entry.
static LONG Magnitude(LONG n) { return n < 0 ? -n : n; }

/***********************************************************************
 *  FormatCustomPaperItem
 *
 * The row comes from printer data: its name is read only within its field.
 */
void FormatCustomPaperItem(const CUSTOMPAPERROW* pRow, BOOL bFigure, WCHAR* pszOut, int cchOut)
{
    if (!pszOut || cchOut <= 0)
        return;
    pszOut[0] = 0;
    if (!pRow)
        return;
    WCHAR szName[CUSTOMPAPER_NAME_LEN];
    lstrcpynW(szName, pRow->szName, CUSTOMPAPER_NAME_LEN);
    LONGLONG w = pRow->nWidth, l = pRow->nLength;
    if (pRow->nUnit == 1) {
        if (bFigure) {
            // One inch is 25400 micrometres, so 1/1000 inch steps are w * 10 / 254, with 127 added
            // to round to the nearest: 210000 gives 8268, shown as 8.268.
            LONG a = (LONG)((w * 10 + 127) / 254), b = (LONG)((l * 10 + 127) / 254);
            _snwprintf(pszOut, cchOut - 1, L"%ls\t(%ld.%03ld x %ld.%03ldinch)", szName, (long)(a / 1000),
                       (long)Magnitude(a % 1000), (long)(b / 1000), (long)Magnitude(b % 1000));
        } else {
            LONG a = (LONG)((w + 127) / 254), b = (LONG)((l + 127) / 254);
            _snwprintf(pszOut, cchOut - 1, L"%ls\t(%ld.%02ld x %ld.%02ldinch)", szName, (long)(a / 100),
                       (long)Magnitude(a % 100), (long)(b / 100), (long)Magnitude(b % 100));
        }
    } else if (bFigure) {
        LONG a = (LONG)((w + 50) / 100), b = (LONG)((l + 50) / 100);
        _snwprintf(pszOut, cchOut - 1, L"%ls\t(%ld.%01ld x %ld.%01ldmm)", szName, (long)(a / 10),
                   (long)Magnitude(a % 10), (long)(b / 10), (long)Magnitude(b % 10));
    } else {
        _snwprintf(pszOut, cchOut - 1, L"%ls\t(%ld x %ldmm)", szName, (long)((w + 500) / 1000),
                   (long)((l + 500) / 1000));
    }
    // _snwprintf writes no terminator when the text fills its count, so the cell held back by
    // cchOut - 1 ends the string.
    pszOut[cchOut - 1] = 0;
}

/***********************************************************************
 *  CustomPaperLengthFromText
 *
 * An empty text counts as 0. Whole millimetres that show a limit rounded
 * outward stand for the limit itself.
 */
LONG CustomPaperLengthFromText(const WCHAR* pszText, BOOL bInch, BOOL bFigure, LONG nMinMM10, LONG nMaxMM10)
{
    const WCHAR* p = pszText ? pszText : L"";
    LONGLONG ll;
    // Inch input is rounded to a whole 0.1 mm: 8.27 read in 1/100 inch steps is 827 * 254 =
    // 210058, stored as 210100.
    if (bInch && bFigure)
        ll = (LONGLONG)ConvInch1000ToMM10(ParseFixed3(p)) * 100;
    else if (bInch)
        ll = ((LONGLONG)ParseFixed2(p) * 254 + 50) / 100 * 100;
    else if (bFigure)
        ll = (LONGLONG)ParseFixed1(p) * 100;
    else {
        LONG n = wcstol(p, NULL, 10);
        // A minimum of 1484 shows as 148, which would fall below it as 148000, so 148 yields
        // 148400. A maximum of 2159 shows as 216 and yields 215900. Other values are not brought
        // into the limits here.
        if (n == (nMinMM10 + 5) / 10 && (LONGLONG)n * 10 < nMinMM10)
            ll = (LONGLONG)nMinMM10 * 100;
        else if (n == (nMaxMM10 + 5) / 10 && (LONGLONG)n * 10 > nMaxMM10)
            ll = (LONGLONG)nMaxMM10 * 100;
        else
            ll = (LONGLONG)n * 1000;
    }
    return ll > 0x7FFFFFFF ? 0x7FFFFFFF : ll < -0x7FFFFFFF ? -0x7FFFFFFF : (LONG)ll;
}

/***********************************************************************
 *  CustomPaperDisplaySteps
 */
LONG CustomPaperDisplaySteps(LONG nMicrons, BOOL bInch, BOOL bFigure, LONG nMinMM10, LONG nMaxMM10)
{
    LONGLONG v = nMicrons;
    if (!bInch)
        return (LONG)(bFigure ? (v + 50) / 100 : (v + 500) / 1000);
    LONG nMinInch, nMaxInch;
    GetInchLimits(nMinMM10, nMaxMM10, bFigure, &nMinInch, &nMaxInch);
    // Plain rounding could step outside a limit: 148400 rounds to 584 in 1/100 inch, while a
    // minimum of 1484 rounds inward to 585. Sizes at or beyond a limit therefore take the inch
    // limit itself.
    if (v <= (LONGLONG)nMinMM10 * 100)
        return nMinInch;
    if (v >= (LONGLONG)nMaxMM10 * 100)
        return nMaxInch;
    return (LONG)(bFigure ? (v * 10 + 127) / 254 : (v + 127) / 254);
}

void SetCustomPaperWidth(CUSTOMPAPERROW* pRow, LONG nMicrons)
{
    // The distance must be taken before nWidth changes. Width 210000 with nImageRight 206000 keeps
    // 4000, so a new width of 200000 moves nImageRight to 196000.
    LONG nToEdge = pRow->nWidth - pRow->nImageRight;
    pRow->nWidth = nMicrons;
    pRow->nImageRight = nMicrons - nToEdge;
}

void SetCustomPaperLength(CUSTOMPAPERROW* pRow, LONG nMicrons)
{
    LONG nToEdge = pRow->nLength - pRow->nImageBottom;
    pRow->nLength = nMicrons;
    pRow->nImageBottom = nMicrons - nToEdge;
}

// With 512 and 514 in use this returns 513. Null entries in ppRows are passed over, and 0 means
// that no id is free.
SHORT NextFreeCustomPaperId(const CUSTOMPAPERROW* const* ppRows, int nRows)
{
    for (SHORT id = PAPERID_CUSTOM_FIRST; id <= PAPERID_CUSTOM_LAST; id++) {
        BOOL bUsed = FALSE;
        for (int i = 0; i < nRows && !bUsed; i++)
            bUsed = ppRows[i] && ppRows[i]->nPaperId == id;
        if (!bUsed)
            return id;
    }
    return 0;
}

static FORMSEAM s_FormSeam;

void SetFormSeam(const FORMSEAM* pSeam)
{
    if (pSeam)
        s_FormSeam = *pSeam;
    else
        ZeroMemory(&s_FormSeam, sizeof(s_FormSeam));
}

static BOOL CallAddForm(HANDLE hPrinter, FORM_INFO_1W* pForm)
{
    return s_FormSeam.pfnAddForm ? s_FormSeam.pfnAddForm(hPrinter, 1, (LPBYTE)pForm)
                                 : AddFormW(hPrinter, 1, (LPBYTE)pForm);
}

static BOOL CallDeleteForm(HANDLE hPrinter, WCHAR* pszName)
{
    return s_FormSeam.pfnDeleteForm ? s_FormSeam.pfnDeleteForm(hPrinter, pszName) : DeleteFormW(hPrinter, pszName);
}

// A form of that name exists when asking for it without a buffer fails only
// for the buffer.
static BOOL FormExists(HANDLE hPrinter, WCHAR* pszName)
{
    DWORD cbNeeded = 0;
    // Cleared so that an error left by an earlier call cannot decide the answer below.
    SetLastError(0);
    BOOL bOk = s_FormSeam.pfnGetForm ? s_FormSeam.pfnGetForm(hPrinter, pszName, 1, NULL, 0, &cbNeeded)
                                     : GetFormW(hPrinter, pszName, 1, NULL, 0, &cbNeeded);
    DWORD dwErr = GetLastError();
    return bOk || dwErr == 0 || dwErr == ERROR_INSUFFICIENT_BUFFER;
}

/***********************************************************************
 *  StoreCustomPapers
 *
 * The printer data is written before any form changes: when it cannot be
 * written the printer keeps both its old papers and its old forms.
 */
BOOL StoreCustomPapers(HWND hOwner, HANDLE hPrinter, BOOL bNoSave, const CUSTOMPAPERDATA* pBackup,
                       const CUSTOMPAPERDATA* pNew)
{
    if (!pNew)
        return FALSE;
    if (!WriteCustomPaperData(hPrinter, pNew)) {
        ShowMessageStrBox(hOwner, 8, 294, 0, MB_ICONEXCLAMATION, 0, 0);
        return FALSE;
    }
    if (bNoSave)
        return TRUE;
    // From here a failure is only noted and the remaining forms are still processed. FALSE at the
    // end means the printer data was written but some form was not updated.
    BOOL bFormsOk = TRUE;
    for (int i = 0; pBackup && i < GetCustomPaperCount(pBackup); i++) {
        WCHAR szName[CUSTOMPAPER_NAME_LEN];
        lstrcpynW(szName, pBackup->Rows[i].szName, CUSTOMPAPER_NAME_LEN);
        // Old forms go first because AddForm refuses a name that already exists. A form that is
        // already gone is skipped and does not count as a failure.
        if (szName[0] && FormExists(hPrinter, szName) && !CallDeleteForm(hPrinter, szName))
            bFormsOk = FALSE;
    }
    for (int i = 0; i < GetCustomPaperCount(pNew); i++) {
        const CUSTOMPAPERROW* pRow = &pNew->Rows[i];
        WCHAR szName[CUSTOMPAPER_NAME_LEN];
        lstrcpynW(szName, pRow->szName, CUSTOMPAPER_NAME_LEN);
        if (!szName[0])
            continue;
        FORM_INFO_1W form = {};
        form.Flags = FORM_USER;
        form.pName = szName;
        // FORM_INFO_1 measures in thousandths of a millimetre, so the row's micrometres pass
        // unconverted.
        form.Size.cx = pRow->nWidth;
        form.Size.cy = pRow->nLength;
        form.ImageableArea.left = pRow->nImageLeft;
        form.ImageableArea.top = pRow->nImageTop;
        form.ImageableArea.right = pRow->nImageRight;
        form.ImageableArea.bottom = pRow->nImageBottom;
        if (!CallAddForm(hPrinter, &form))
            bFormsOk = FALSE;
    }
    if (!bFormsOk)
        ShowMessageStrBox(hOwner, 8, 295, 0, MB_ICONEXCLAMATION, 0, 0);
    return bFormsOk;
}
