// Message boxes built from MessageStr records, and the one place where the
// library calls MessageBoxW.
#include "base/base.h"

// While a seam is set, CallMessageBox hands it each box together with the context, and no window
// appears. Both are plain process-wide variables without a lock, so a change affects callers on
// all threads.
static PFN_MESSAGEBOXSEAM s_pfnSeam;
static void* s_pSeamContext;

void SetMessageBoxSeam(PFN_MESSAGEBOXSEAM pfnSeam, void* pContext)
{
    s_pfnSeam = pfnSeam;
    // The context is dropped along with the seam, so no pointer to a caller's finished object
    // stays behind.
    s_pSeamContext = pfnSeam ? pContext : NULL;
}

int CallMessageBox(HWND hOwner, const WCHAR* pszText, const WCHAR* pszCaption, UINT uFlags)
{
    // The seam's return value goes back as if it were the button pressed, so it should be an ID
    // such as IDOK.
    if (s_pfnSeam)
        return s_pfnSeam(s_pSeamContext, hOwner, pszText, pszCaption, uFlags);
    return MessageBoxW(hOwner, pszText, pszCaption, uFlags);
}

// Appends one unit when there is room before the terminator.
static void PutUnit(WCHAR* pszOut, int cchOut, int* pnLen, WCHAR c)
{
    // A full buffer drops further units silently. The length never passes cchOut - 1, which keeps
    // the callers' final terminator inside the buffer; with cchOut 1 the result is an empty
    // string.
    if (*pnLen < cchOut - 1)
        pszOut[(*pnLen)++] = c;
}

/***********************************************************************
 *  FormatMsgNumbers
 *
 * The formats come from the description file, so only the two signed
 * number conversions are honoured; the first takes n1, the second n2, and
 * further ones are copied as they stand.
 */
void FormatMsgNumbers(WCHAR* pszOut, int cchOut, const WCHAR* pszFormat, int n1, int n2)
{
    // Without a usable buffer nothing is written, not even a terminator.
    if (!pszOut || cchOut <= 0)
        return;
    int nLen = 0;
    int nUsed = 0;
    for (const WCHAR* p = pszFormat ? pszFormat : L""; *p; p++) {
        if (p[0] != L'%') {
            PutUnit(pszOut, cchOut, &nLen, *p);
            continue;
        }
        if (p[1] == L'%') {
            PutUnit(pszOut, cchOut, &nLen, L'%');
            p++;
            continue;
        }
        const WCHAR* pConv = p + 1;
        // An "l" is skipped, so "%ld" and "%d" behave alike; int and LONG are both 32 bits on
        // Windows.
        if (*pConv == L'l')
            pConv++;
        // With 1 and 99, "%d to %ld, %d" gives "1 to 99, %d": the third conversion finds both
        // numbers used and falls through to the plain copy.
        if ((*pConv == L'd' || *pConv == L'i') && nUsed < 2) {
            // The longest value, "-2147483648", takes 11 units and a terminator.
            WCHAR szNum[16];
            wsprintfW(szNum, L"%d", nUsed == 0 ? n1 : n2);
            nUsed++;
            for (const WCHAR* q = szNum; *q; q++)
                PutUnit(pszOut, cchOut, &nLen, *q);
            // Moves to the conversion letter; the loop's own step then passes it.
            p = pConv;
            continue;
        }
        // Only the percent sign is written here. The units after it follow as ordinary text in the
        // next rounds, so "%5d" or a lone "%" at the end comes out unchanged.
        PutUnit(pszOut, cchOut, &nLen, L'%');
    }
    pszOut[nLen] = 0;
}

/***********************************************************************
 *  FormatMsgTexts
 *
 * Like FormatMsgNumbers for the messages that carry texts: a name or a
 * limit already written out. Only the two string conversions are honoured.
 */
void FormatMsgTexts(WCHAR* pszOut, int cchOut, const WCHAR* pszFormat, const WCHAR* pszText1,
                    const WCHAR* pszText2)
{
    if (!pszOut || cchOut <= 0)
        return;
    int nLen = 0;
    int nUsed = 0;
    for (const WCHAR* p = pszFormat ? pszFormat : L""; *p; p++) {
        if (p[0] != L'%') {
            PutUnit(pszOut, cchOut, &nLen, *p);
            continue;
        }
        if (p[1] == L'%') {
            PutUnit(pszOut, cchOut, &nLen, L'%');
            p++;
            continue;
        }
        const WCHAR* pConv = p + 1;
        if (*pConv == L'l')
            pConv++;
        if (*pConv == L's' && nUsed < 2) {
            // The texts are used in order. A NULL one still takes its turn but adds nothing, so
            // the second text never slides into the first place.
            const WCHAR* pszValue = nUsed == 0 ? pszText1 : pszText2;
            nUsed++;
            // Copied unit by unit and not scanned again, so a percent sign in a printer or file
            // name stays as it is.
            for (const WCHAR* q = pszValue ? pszValue : L""; *q; q++)
                PutUnit(pszOut, cchOut, &nLen, *q);
            p = pConv;
            continue;
        }
        PutUnit(pszOut, cchOut, &nLen, L'%');
    }
    pszOut[nLen] = 0;
}

// Caption, and text with its detail record appended, each of one record.
static BOOL LoadMessageParts(int nCaption, int nText, int nDetail, WCHAR* pszCaption, WCHAR* pszFormat)
{
    LoadMessageStr(nCaption, pszCaption, MSG_RECLEN);
    LoadMessageStr(nText, pszFormat, MSG_RECLEN);
    // A detail number of 0 or below means the message has no detail record.
    if (nDetail > 0) {
        int nLen = lstrlenW(pszFormat);
        // The detail starts on the text's terminator and gets only the room left: after a text of
        // 40 units, MSG_RECLEN - 40. Text and detail together therefore share one buffer of
        // MSG_RECLEN units.
        LoadMessageStr(nDetail, pszFormat + nLen, MSG_RECLEN - nLen);
    }
    return TRUE;
}

/***********************************************************************
 *  ShowMessageStrBoxText
 */
int ShowMessageStrBoxText(HWND hOwner, int nCaption, int nText, int nDetail, UINT uFlags, const WCHAR* pszText1,
                          const WCHAR* pszText2)
{
    // GPTR gives fixed, zero-filled memory, so the returned handle is itself the pointer and needs
    // no GlobalLock.
    WCHAR* pszCaption = (WCHAR*)GlobalAlloc(GPTR, MSG_RECLEN * sizeof(WCHAR));
    WCHAR* pszFormat = (WCHAR*)GlobalAlloc(GPTR, MSG_RECLEN * sizeof(WCHAR));
    // Twice the format's size, as inserted texts can make the message longer; whatever still does
    // not fit is cut by FormatMsgTexts.
    WCHAR* pszOutput = (WCHAR*)GlobalAlloc(GPTR, 2 * MSG_RECLEN * sizeof(WCHAR));
    // Also the answer when an allocation fails: no box appears and the caller sees a cancel.
    int nResult = IDCANCEL;
    if (pszCaption && pszFormat && pszOutput) {
        LoadMessageParts(nCaption, nText, nDetail, pszCaption, pszFormat);
        FormatMsgTexts(pszOutput, 2 * MSG_RECLEN, pszFormat, pszText1, pszText2);
        nResult = CallMessageBox(hOwner, pszOutput, pszCaption, uFlags);
    }
    // Tested one by one, since some of the three allocations may have succeeded when another
    // failed.
    if (pszOutput)
        GlobalFree(pszOutput);
    if (pszFormat)
        GlobalFree(pszFormat);
    if (pszCaption)
        GlobalFree(pszCaption);
    return nResult;
}

/***********************************************************************
 *  ShowMessageStrBox
 */
int ShowMessageStrBox(HWND hOwner, int nCaption, int nText, int nDetail, UINT uFlags, int n1, int n2)
{
    WCHAR* pszCaption = (WCHAR*)GlobalAlloc(GPTR, MSG_RECLEN * sizeof(WCHAR));
    WCHAR* pszFormat = (WCHAR*)GlobalAlloc(GPTR, MSG_RECLEN * sizeof(WCHAR));
    // The same size as the format: a number longer than its conversion uses up spare room, and the
    // end of a nearly full message is cut.
    WCHAR* pszOutput = (WCHAR*)GlobalAlloc(GPTR, MSG_RECLEN * sizeof(WCHAR));
    int nResult = IDCANCEL;
    if (pszCaption && pszFormat && pszOutput) {
        LoadMessageStr(nCaption, pszCaption, MSG_RECLEN);
        LoadMessageStr(nText, pszFormat, MSG_RECLEN);
        if (nDetail > 0) {
            int nLen = lstrlenW(pszFormat);
            LoadMessageStr(nDetail, pszFormat + nLen, MSG_RECLEN - nLen);
        }
        FormatMsgNumbers(pszOutput, MSG_RECLEN, pszFormat, n1, n2);
        nResult = CallMessageBox(hOwner, pszOutput, pszCaption, uFlags);
    }
    if (pszOutput)
        GlobalFree(pszOutput);
    if (pszFormat)
        GlobalFree(pszFormat);
    if (pszCaption)
        GlobalFree(pszCaption);
    return nResult;
}

// The text at a unit offset of the block, up to its NUL or the end of the
// record it starts in.
static void CopyAtOffset(const WCHAR* pBlock, DWORD dwOfs, WCHAR* pszOut)
{
    // An offset beyond the block leaves this empty string, which makes ShowMsgBoxByOffset show
    // nothing.
    pszOut[0] = 0;
    const DWORD dwUnits = (DWORD)MSG_RECORDS * MSG_RECLEN;
    if (dwOfs >= dwUnits)
        return;
    // Rounds up to the start of the next record: offset MSG_RECLEN + 5 lies in record 1, so
    // copying ends at 2 * MSG_RECLEN.
    DWORD dwEnd = (dwOfs / MSG_RECLEN + 1) * MSG_RECLEN;
    DWORD n = 0;
    // The last test matters for a record without a NUL read from its start: it stops one unit
    // early to leave room for the terminator.
    while (dwOfs + n < dwEnd && pBlock[dwOfs + n] && n < MSG_RECLEN - 1) {
        pszOut[n] = pBlock[dwOfs + n];
        n++;
    }
    pszOut[n] = 0;
}

/***********************************************************************
 *  ShowMsgBoxByOffset
 */
int ShowMsgBoxByOffset(HWND hOwner, DWORD dwCaptionOfs, DWORD dwTextOfs, UINT uFlags)
{
    HGLOBAL h = GetMessageStrBlock();
    const WCHAR* pBlock = h ? (const WCHAR*)GlobalLock(h) : NULL;
    if (!pBlock)
        return 0;
    WCHAR szCaption[MSG_RECLEN], szText[MSG_RECLEN];
    CopyAtOffset(pBlock, dwCaptionOfs, szCaption);
    CopyAtOffset(pBlock, dwTextOfs, szText);
    int nShown = 0;
    // Both strings must have text. The result tells only whether a box was requested, 1 or 0; the
    // button pressed is not passed on.
    if (szCaption[0] && szText[0]) {
        CallMessageBox(hOwner, szText, szCaption, uFlags);
        nShown = 1;
    }
    // Reached on each path after a successful lock. The block is unlocked but not freed here.
    GlobalUnlock(h);
    return nShown;
}
