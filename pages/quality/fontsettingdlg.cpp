// The font settings dialog of the Quality page: how TrueType fonts reach
// the printer, whether printer fonts may replace them, and on the driver's
// full interface the table naming a printer font for each TrueType family.
#include "pages/quality/quality.h"
#include "pages/common/fontnamelist.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

// Edits the download format for TrueType fonts, the flag that lets printer fonts replace them and,
// on the full interface, a table of up to 27 pairs of TrueType face and printer font. Opening the
// dialog first loads the printer fonts into g_PrnFontTable, because the list rows and the combo
// items both refer to its entries. While the dialog is open, a row's item data is its substitute,
// a pointer into that table or NULL, and only OK turns the rows back into settings. The other two
// fields are written on each change so that they can be checked, so Cancel has to return to the
// undo point kept at the start.
constexpr DWORD FONT_DLG_ID = 121;
constexpr DWORD FONT_HELP_TOPIC = 6350;
// Capacity of the table in the settings. Readers clamp the stored count to it, so a count of 40 is
// treated as 27.
constexpr int SUBFONT_ENTRIES = 27;
// Size of a name slot with its terminating zero, which leaves at most 31 bytes for the name
// itself.
constexpr int SUBFONT_CHARS = 32;

static const HELPIDMAP kFontHelpMap[] = {
    {1490, 6400}, {1491, 6400}, {1492, 6410}, {1493, 6420}, {1494, 6430}, {1495, 6440}, {1496, 6450},
    {1497, 6460}, {1498, 6460}, {1499, 6460}, {1500, 6460}, {1283, 6460}, {1069, HELPID_NONE}, {1032, 9510},
    {0, 0},
};

static const int kFontLockList[] = {1490, 1491, 1492, 1493, 1494, 1495, 1497, 1498, 1499, 1500, 1283, 1032};

// Filled from the front: an empty name marks the end for the functions that walk it. List rows
// keep pointers to its entries, so they must not move or be reordered while the dialog is open.
PRNFONTENTRY g_PrnFontTable[PRNFONT_MAX];

/***********************************************************************
 *  LoadPrinterFontTable
 */
typedef BOOL (WINAPI* PFN_InitXLFontData)(DWORD);
typedef DWORD (WINAPI* PFN_GetXLFontCount)(void);
typedef BOOL (WINAPI* PFN_GetXLFontData)(DWORD, DWORD*, WCHAR*, DWORD, DWORD);
typedef void (WINAPI* PFN_TermXLFontData)(void);

// Copies the library's font list and unloads the library again, so nothing in the table depends on
// it staying loaded. If the library or one of its four functions is missing, the table keeps what
// it held, since it is cleared only once all of them are found.
void LoadPrinterFontTable(void)
{
    WCHAR szPath[MAX_PATH];
    if (!GetSiblingPath(L"WUDX4QEF.DLL", szPath, MAX_PATH))
        return;
    HMODULE hLib = LoadLibraryW(szPath);
    if (!hLib)
        return;
    PFN_InitXLFontData pfnInit = (PFN_InitXLFontData)(void*)GetProcAddress(hLib, "InitXLFontData");
    PFN_GetXLFontCount pfnCount = (PFN_GetXLFontCount)(void*)GetProcAddress(hLib, "GetXLFontCount");
    PFN_GetXLFontData pfnData = (PFN_GetXLFontData)(void*)GetProcAddress(hLib, "GetXLFontData");
    PFN_TermXLFontData pfnTerm = (PFN_TermXLFontData)(void*)GetProcAddress(hLib, "TermXLFontData");
    if (pfnInit && pfnCount && pfnData && pfnTerm) {
        pfnInit(0);
        // Only the low 16 bits of the count are used, and the clamp below keeps the loop inside
        // the table.
        int n = (WORD)pfnCount();
        if (n > PRNFONT_MAX)
            n = PRNFONT_MAX;
        // Without this a shorter list would leave entries of an earlier load behind its end, where
        // the readers expect an empty name.
        ZeroMemory(g_PrnFontTable, sizeof(g_PrnFontTable));
        for (int i = 0; i < n; i++) {
            // Index and name start empty on each round, so nothing of the previous font carries
            // over.
            DWORD dwIndex = 0;
            WCHAR szName[SUBFONT_CHARS] = {0};
            // The size is given in bytes, 64 for the 32 characters, and the last character is then
            // zeroed whatever was written there.
            pfnData((DWORD)i, &dwIndex, szName, sizeof(szName), 0);
            szName[SUBFONT_CHARS - 1] = 0;
            lstrcpynW(g_PrnFontTable[i].szName, szName, SUBFONT_CHARS);
            // This is the library's own index and not the position in the table: a font at
            // position 3 that the library numbers 12 is stored in the settings as 12.
            g_PrnFontTable[i].byIndex = (BYTE)dwIndex;
        }
        pfnTerm();
    }
    FreeLibrary(hLib);
}

// A name as 8-bit text of the ANSI code page in a slot of 32 bytes: cut on
// a character boundary and always terminated.
static void ToAnsiSlot(const WCHAR* pszName, char* pszSlot)
{
    // The whole name is converted into a roomy buffer and cut afterwards. Converting straight into
    // the slot would make WideCharToMultiByte fail on a long name instead of shortening it.
    char szAnsi[4 * 66] = {0};
    WideCharToMultiByte(CP_ACP, 0, pszName, -1, szAnsi, sizeof(szAnsi) - 1, NULL, NULL);
    CutAnsiTextToBytes(szAnsi, SUBFONT_CHARS - 1, CP_ACP);
    // The whole slot is cleared because SumOfBytes adds up all 32 bytes, including those after the
    // terminator.
    ZeroMemory(pszSlot, SUBFONT_CHARS);
    lstrcpynA(pszSlot, szAnsi, SUBFONT_CHARS);
}

// The number stored beside each TrueType name. Bytes count as unsigned, so characters from 0x80 up
// add to the sum: "Arial" gives 65 + 114 + 105 + 97 + 108 = 489. The largest possible sum is 32 *
// 255 = 8160.
static LONG SumOfBytes(const char* pszSlot)
{
    DWORD n = 0;
    for (int i = 0; i < SUBFONT_CHARS; i++)
        n += (BYTE)pszSlot[i];
    return (LONG)n;
}

// Copies the used entries and clears the others, so the target does not keep anything of its old
// table. The clamped count is what gets stored: 30 in the source becomes 27. Source and target
// must be different objects, as each target slot is cleared before the source slot is read.
void CopySubFontTable(OEMDEV* pTo, const OEMDEV* pFrom)
{
    int n = pFrom->SubFontEntryNum > SUBFONT_ENTRIES ? SUBFONT_ENTRIES : pFrom->SubFontEntryNum;
    for (int i = 0; i < SUBFONT_ENTRIES; i++) {
        BOOL bUsed = i < n;
        ZeroMemory(pTo->SubTTFontName[i], SUBFONT_CHARS);
        ZeroMemory(pTo->SubPrnFontName[i], SUBFONT_CHARS);
        if (bUsed) {
            // One byte less than the slot is copied, so the zero written above ends the name even
            // if the source has no terminator.
            CopyMemory(pTo->SubTTFontName[i], pFrom->SubTTFontName[i], SUBFONT_CHARS - 1);
            CopyMemory(pTo->SubPrnFontName[i], pFrom->SubPrnFontName[i], SUBFONT_CHARS - 1);
        }
        pTo->bySubPrnFontIndex[i] = bUsed ? pFrom->bySubPrnFontIndex[i] : 0;
        pTo->SubTTFontNameNumber[i] = bUsed ? pFrom->SubTTFontNameNumber[i] : 0;
    }
    pTo->SubFontEntryNum = (WORD)n;
}

// The printer font table's entry of a name given as 8-bit text, or NULL.
static const PRNFONTENTRY* FindPrnFontByAnsi(const char* pszName)
{
    for (const PRNFONTENTRY& e : g_PrnFontTable) {
        if (!e.szName[0])
            break;
        char szAnsi[SUBFONT_CHARS];
        // The entry goes through the same conversion as the names stored on OK, so a name that was
        // cut or lost characters in the code page still matches itself.
        ToAnsiSlot(e.szName, szAnsi);
        if (lstrcmpA(szAnsi, pszName) == 0)
            return &e;
    }
    return NULL;
}

/***********************************************************************
 *  Substitution list
 */
static int CALLBACK AddTrueTypeFamily(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    // EnumFontFamiliesExW passes an ENUMLOGFONTEXW, which begins with the LOGFONTW, so the cast
    // gives access to the full name.
    const ENUMLOGFONTEXW* pEnum = (const ENUMLOGFONTEXW*)pLogFont;
    // The first character sorts out faces: "@" marks the variant of a font for vertical writing,
    // and names starting with "&" or "$" are left out as well.
    WCHAR c = pLogFont->lfFaceName[0];
    if ((dwType & TRUETYPE_FONTTYPE) && !(dwType & DEVICE_FONTTYPE) && c != L'@' && c != L'&' && c != L'$')
        ((FontNameList*)lParam)->FontNameListAdd(pEnum->elfFullName, pLogFont);
    // A nonzero result keeps the enumeration going, also after a face that was passed over.
    return 1;
}

// The substitute of a TrueType face: the first entry of the devmode's
// table with that face, if the font library knows its printer font.
static const PRNFONTENTRY* FindSubstitute(const OEMDEV* pDev, const WCHAR* pszFace)
{
    char szFace[SUBFONT_CHARS];
    // The settings hold faces only in the 8-bit slot form, so the wide name is brought into that
    // form before comparing.
    ToAnsiSlot(pszFace, szFace);
    int n = pDev->SubFontEntryNum > SUBFONT_ENTRIES ? SUBFONT_ENTRIES : pDev->SubFontEntryNum;
    for (int i = 0; i < n; i++) {
        char szEntry[SUBFONT_CHARS];
        // The bounded copy ends the name inside the buffer even if the stored slot has no
        // terminator.
        lstrcpynA(szEntry, pDev->SubTTFontName[i], SUBFONT_CHARS);
        if (lstrcmpA(szEntry, szFace) == 0) {
            lstrcpynA(szEntry, pDev->SubPrnFontName[i], SUBFONT_CHARS);
            // The search ends at the first entry with this face, even when its printer font is
            // unknown. The row then counts as having no substitute, and OK writes no entry for it.
            return FindPrnFontByAnsi(szEntry);
        }
    }
    return NULL;
}

// Gathers the screen's TrueType fonts and makes a row of each, with the face as text and the
// substitute as item data. g_PrnFontTable must be loaded before, or no row would find its
// substitute. The old selection goes with the old rows, so both callers select a row afterwards.
static void FillSubstitutionList(HWND hDlg, const OEMDEV* pDev)
{
    HWND hList = GetDlgItem(hDlg, IDC_FONTSUB_LIST);
    if (!hList)
        return;
    // Painting is held back while rows are added. Turning it on again does not repaint by itself,
    // hence the InvalidateRect at the end.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    ListResetContent(hDlg, IDC_FONTSUB_LIST);
    FontNameList fonts;
    HDC hdc = GetDC(hDlg);
    if (hdc) {
        LOGFONTW lf = {};
        // With this character set and an empty face name the enumeration covers every family in
        // every character set, so the callback can meet one family several times.
        lf.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(hdc, &lf, AddTrueTypeFamily, (LPARAM)&fonts, 0);
        ReleaseDC(hDlg, hdc);
    }
    for (const FONTNAMENODE* p = fonts.Head(); p; p = p->pNext) {
        // The item data goes to the row number that comes back, because in a sorted list the new
        // row need not be the last.
        int i = ListAddString(hDlg, IDC_FONTSUB_LIST, p->lf.lfFaceName);
        if (i >= 0)
            ListSetItemData(hDlg, IDC_FONTSUB_LIST, i, (LPARAM)FindSubstitute(pDev, p->lf.lfFaceName));
    }
    fonts.FontNameListFree();
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

// LB_ERR is -1, not 0, so without the test a failed read would pass for a valid pointer.
static const PRNFONTENTRY* RowSubstitute(HWND hDlg, int nRow)
{
    LRESULT r = ListGetItemData(hDlg, IDC_FONTSUB_LIST, nRow);
    return (r == LB_ERR) ? NULL : (const PRNFONTENTRY*)r;
}

// Brings the name field and the combo in line with the selected row. A row without a substitute,
// or with one the combo does not list, shows item 0, the "not used" text. With no selection both
// controls stay as they are.
static void ShowSelectedRow(HWND hDlg)
{
    int nRow = ListGetCurSel(hDlg, IDC_FONTSUB_LIST);
    if (nRow < 0)
        return;
    WCHAR szFace[LF_FACESIZE + 1] = {0};
    // LF_FACESIZE is 32 and the buffer holds 33 characters, so a text of 32 still fits with its
    // zero. For a longer one the name stays empty.
    if (SendDlgItemMessageW(hDlg, IDC_FONTSUB_LIST, LB_GETTEXTLEN, nRow, 0) <= LF_FACESIZE)
        ListGetText(hDlg, IDC_FONTSUB_LIST, nRow, szFace);
    SetDlgItemTextW(hDlg, IDC_FONTEDIT_TTNAME, szFace);
    const PRNFONTENTRY* pSub = RowSubstitute(hDlg, nRow);
    int nItem = 0;
    if (pSub) {
        int n = ComboGetCount(hDlg, IDC_FONTEDIT_PRNCOMBO);
        // Starts behind the "not used" item. Fonts are matched by text, so the combo's order does
        // not have to follow the table's.
        for (int i = 1; i < n; i++) {
            WCHAR szItem[64] = {0};
            if (SendDlgItemMessageW(hDlg, IDC_FONTEDIT_PRNCOMBO, CB_GETLBTEXTLEN, i, 0) < 64)
                ComboGetLBText(hDlg, IDC_FONTEDIT_PRNCOMBO, i, szItem);
            if (lstrcmpW(szItem, pSub->szName) == 0) {
                nItem = i;
                break;
            }
        }
    }
    ComboSetCurSel(hDlg, IDC_FONTEDIT_PRNCOMBO, nItem);
}

// Counts the substitutes from the rows themselves, which are the current state until OK, so it has
// to run again after each change of a row or of the selection.
static void SetFontStates(HWND hDlg, PAGECTX* pCtx)
{
    if (IsFullUISheet(pCtx)) {
        int nSubs = 0, n = ListGetCount(hDlg, IDC_FONTSUB_LIST);
        for (int i = 0; i < n; i++)
            nSubs += RowSubstitute(hDlg, i) != NULL;
        int nSel = ListGetCurSel(hDlg, IDC_FONTSUB_LIST);
        // Keeps a 28th substitution from being made. With 26 in use the combo is open for every
        // row; with 27 only for a row that already has a substitute, which can then be changed or
        // removed.
        BOOL bEnable = nSubs < SUBFONT_ENTRIES || (nSel >= 0 && RowSubstitute(hDlg, nSel));
        EnableDlgItem(hDlg, IDC_FONTEDIT_PRNCOMBO, bEnable);
    }
    // Comes last so that the lock overrides the enabling just done.
    if (!CanChangeDocSettings(pCtx))
        for (int id : kFontLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

// Looks for the value in the item data and not by position, since the full interface leaves out
// some rows. If no row has the value, -1 clears the combo, and OK will not close the dialog until
// a format is chosen.
static void SelectDownload(HWND hDlg, const OEMDEV* pDev)
{
    int n = ComboGetCount(hDlg, IDC_FONTDL_COMBO), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT r = ComboGetItemData(hDlg, IDC_FONTDL_COMBO, i);
        // Item data is a pointer to a table record, so both 0 and CB_ERR have to be ruled out
        // before it is followed.
        if (r && r != CB_ERR && ((const OPTROWHDR*)r)->dwValue == pDev->nFontDownLoad)
            nSel = i;
    }
    ComboSetCurSel(hDlg, IDC_FONTDL_COMBO, nSel);
}

// The download format from the combo; nothing chosen keeps the field and
// puts the focus on the combo. A plug-in sheet's host item follows.
static BOOL StoreDownload(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    int i = ComboGetCurSel(hDlg, IDC_FONTDL_COMBO);
    LRESULT r = i >= 0 ? ComboGetItemData(hDlg, IDC_FONTDL_COMBO, i) : 0;
    if (!r || r == CB_ERR) {
        DlgSetFocusCtrl(hDlg, IDC_FONTDL_COMBO);
        return FALSE;
    }
    pDev->nFontDownLoad = (BYTE)((const OPTROWHDR*)r)->dwValue;
    // The row number can serve as the host's item number because a plug-in sheet's combo is filled
    // without leaving rows out. The full interface does skip rows, and does not come here.
    if (!IsFullUISheet(pCtx))
        SetHostOptItemSelByName(pCtx, MAKEINTRESOURCEW(459), i);
    return TRUE;
}

/***********************************************************************
 *  InitFontSettingDlg
 */
// Without the substitution table the dialog closes up over its place.
static void RemoveSubstitutionPart(HWND hDlg)
{
    RECT rcLine = {0}, rcTable = {0};
    GetDlgItemRectInDlg(hDlg, IDC_BOTTOM_LINE, &rcLine);
    GetDlgItemRectInDlg(hDlg, IDC_FONTSUB_GROUP, &rcTable);
    // The height that goes away. With the bottom line at 300 and the group at 120, line and
    // buttons move up by 180 and the window gets 180 shorter. A distance of 0 or less leaves the
    // layout alone.
    int d = rcLine.top - rcTable.top;
    if (d > 0) {
        const int kMoved[] = {IDC_BOTTOM_LINE, IDOK, IDCANCEL, IDC_DEFAULT, IDC_HELPBUTTON};
        for (int id : kMoved)
            MoveDlgItemBy(hDlg, id, 0, -d);
        RECT rc;
        GetWindowRect(hDlg, &rc);
        SetWindowPos(hDlg, NULL, 0, 0, rc.right - rc.left, rc.bottom - rc.top - d,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    }
    // Hides every id in the range, so the ids of the table's controls must stay consecutive and no
    // other control may be given one between them. The combo gets its own call.
    for (int id = IDC_FONTSUB_GROUP; id <= IDC_FONTEDIT_PRNLABEL; id++)
        ShowDlgItem(hDlg, id, FALSE);
    ShowDlgItem(hDlg, IDC_FONTEDIT_PRNCOMBO, FALSE);
}

// Each font item carries its position in g_PrnFontTable, which OnFontCommand turns back into a
// pointer to the entry.
static void FillPrinterFontCombo(HWND hDlg)
{
    ComboResetContent(hDlg, IDC_FONTEDIT_PRNCOMBO);
    for (int i = 0; i < PRNFONT_MAX && g_PrnFontTable[i].szName[0]; i++) {
        int n = ComboAddString(hDlg, IDC_FONTEDIT_PRNCOMBO, 0, g_PrnFontTable[i].szName);
        if (n >= 0)
            ComboSetItemData(hDlg, IDC_FONTEDIT_PRNCOMBO, n, i);
    }
    // Added after the fonts and at a fixed place, because the code elsewhere takes item 0 to mean
    // no substitute. Its data, -1, is not a position in the table.
    ComboInsertString(hDlg, IDC_FONTEDIT_PRNCOMBO, 0, g_PrinterFontNotUseText);
    ComboSetItemData(hDlg, IDC_FONTEDIT_PRNCOMBO, 0, -1);
}

static void InitFontSettingDlg(HWND hDlg, PAGECTX* pCtx)
{
    // Stored before anything else: DoConstraints below is given only the window, and OnFontCommand
    // later gets the context from it.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, FONT_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispFontSetting);
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, FONT_DLG_ID);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Must be kept before the user can change a control, because the handlers write into the
    // settings while the dialog is open.
    KeepDialogUndoPoint(pCtx);
    BOOL bFull = IsFullUISheet(pCtx);
    if (!bFull)
        RemoveSubstitutionPart(hDlg);
    // Has to come before the list and the combo are filled, as both are built from this table.
    LoadPrinterFontTable();

    ComboResetContent(hDlg, IDC_FONTDL_COMBO);
    // A record with an empty keyword ends the table. The full interface does not offer the values
    // 0 and 3.
    for (const OPTTBLREC* p = g_OptFontDownload; p->hdr.szKeyword[0]; p++) {
        if (bFull && (p->hdr.dwValue == 0 || p->hdr.dwValue == 3))
            continue;
        int i = ComboAddString(hDlg, IDC_FONTDL_COMBO, 0, p->szText);
        // The pointer refers to the global table itself, so it stays valid after this loop.
        if (i >= 0)
            ComboSetItemData(hDlg, IDC_FONTDL_COMBO, i, (LPARAM)&p->hdr);
    }
    if (bFull) {
        FillSubstitutionList(hDlg, pDev);
        FillPrinterFontCombo(hDlg);
    }
    ListSetCurSel(hDlg, IDC_FONTSUB_LIST, 0);
    SelectDownload(hDlg, pDev);
    // The field runs opposite to the box: 0 is ticked, any other value is not.
    ButtonSetCheck(hDlg, IDC_FONTSUBSTITUTE, pDev->nTTFont == 0 ? BST_CHECKED : BST_UNCHECKED);
    if (bFull)
        ShowSelectedRow(hDlg);
    // Reads the rows and the selection, so it follows the code that sets them.
    SetFontStates(hDlg, pCtx);
}

// The substitution table rebuilt from the list, in its order.
static void StoreSubstitutionTable(HWND hDlg, OEMDEV* pDev)
{
    // Here r counts rows and n the entries written, so rows without a substitute leave no gaps:
    // substitutes in rows 2 and 5 go to entries 0 and 1.
    int n = 0, nRows = ListGetCount(hDlg, IDC_FONTSUB_LIST);
    for (int r = 0; r < nRows && n < SUBFONT_ENTRIES; r++) {
        const PRNFONTENTRY* pSub = RowSubstitute(hDlg, r);
        // An entry is written only if the combo offers the font as well; CB_FINDSTRINGEXACT gives
        // a negative result when it does not.
        if (!pSub || SendDlgItemMessageW(hDlg, IDC_FONTEDIT_PRNCOMBO, CB_FINDSTRINGEXACT, 0, (LPARAM)pSub->szName) < 0)
            continue;
        WCHAR szFace[LF_FACESIZE + 1] = {0};
        if (SendDlgItemMessageW(hDlg, IDC_FONTSUB_LIST, LB_GETTEXTLEN, r, 0) > LF_FACESIZE)
            continue;
        ListGetText(hDlg, IDC_FONTSUB_LIST, r, szFace);
        ToAnsiSlot(szFace, pDev->SubTTFontName[n]);
        ToAnsiSlot(pSub->szName, pDev->SubPrnFontName[n]);
        // Summed after the slot is filled, since the number has to belong to the name as it is
        // stored, cut and padded with zeros.
        pDev->SubTTFontNameNumber[n] = SumOfBytes(pDev->SubTTFontName[n]);
        pDev->bySubPrnFontIndex[n] = pSub->byIndex;
        n++;
    }
    // Clears what a longer table left behind the last entry now in use.
    for (int i = n; i < SUBFONT_ENTRIES; i++) {
        ZeroMemory(pDev->SubTTFontName[i], SUBFONT_CHARS);
        ZeroMemory(pDev->SubPrnFontName[i], SUBFONT_CHARS);
        pDev->SubTTFontNameNumber[i] = 0;
        pDev->bySubPrnFontIndex[i] = 0;
    }
    pDev->SubFontEntryNum = (WORD)n;
}

/***********************************************************************
 *  Commands
 */
static LRESULT OnFontDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // The settings are changed first and the controls are then rebuilt from them. Without defaults
    // the controls are only refreshed.
    if (pDef) {
        pDev->nTTFont = pDef->nTTFont;
        pDev->nFontDownLoad = pDef->nFontDownLoad;
        CopySubFontTable(pDev, pDef);
    }
    if (IsFullUISheet(pCtx)) {
        // Read before the refill empties the list and put back afterwards; with no selection the
        // first row is taken.
        int nSel = ListGetCurSel(hDlg, IDC_FONTSUB_LIST);
        FillSubstitutionList(hDlg, pDev);
        ListSetCurSel(hDlg, IDC_FONTSUB_LIST, nSel < 0 ? 0 : nSel);
    }
    // Runs before the combo and the box are set, so that they show the settings as they stand
    // after the check.
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    DispHintControl(hDlg, pCtx, FONT_DLG_ID);
    SelectDownload(hDlg, pDev);
    ButtonSetCheck(hDlg, IDC_FONTSUBSTITUTE, pDev->nTTFont == 0 ? BST_CHECKED : BST_UNCHECKED);
    if (IsFullUISheet(pCtx))
        ShowSelectedRow(hDlg);
    SetFontStates(hDlg, pCtx);
    return 1;
}

// A new download format or replace flag is tried out: it is written to the settings, DoConstraints
// judges it, and a result of 100 or 101 puts the old value back into the settings and the control.
// A new printer font changes only the row's item data and waits for OK.
static LRESULT OnFontCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_FONTSUB_LIST:
        if (nCode == LBN_SELCHANGE) {
            ShowSelectedRow(hDlg);
            SetFontStates(hDlg, pCtx);
        }
        return 0;
    case IDC_FONTEDIT_PRNCOMBO: {
        if (nCode != CBN_SELENDOK)
            return 0;
        int nRow = ListGetCurSel(hDlg, IDC_FONTSUB_LIST);
        int nItem = ComboGetCurSel(hDlg, IDC_FONTEDIT_PRNCOMBO);
        if (nRow >= 0 && nItem >= 0) {
            LRESULT r = ComboGetItemData(hDlg, IDC_FONTEDIT_PRNCOMBO, nItem);
            // Item 0 stands for no substitute. The range test also catches CB_ERR before the
            // number is used as an index.
            const PRNFONTENTRY* pSub = (nItem == 0 || r < 0 || r >= PRNFONT_MAX) ? NULL : &g_PrnFontTable[r];
            ListSetItemData(hDlg, IDC_FONTSUB_LIST, nRow, (LPARAM)pSub);
            // New item data does not make the list repaint, and DrawSubstitutionRow takes the
            // substitute's name from it.
            InvalidateRect(GetDlgItem(hDlg, IDC_FONTSUB_LIST), NULL, TRUE);
            SetFontStates(hDlg, pCtx);
        }
        return 1;
    }
    case IDC_FONTDL_COMBO: {
        if (nCode != CBN_SELENDOK)
            return 0;
        // Must be read before StoreDownload overwrites the field.
        BYTE bOld = pDev->nFontDownLoad;
        StoreDownload(hDlg, pCtx, pDev);
        DWORD r = DoConstraints(0, hDlg, NULL, IDC_FONTDL_COMBO, -1, 0);
        if (r == 100 || r == 101) {
            pDev->nFontDownLoad = bOld;
            SelectDownload(hDlg, pDev);
        }
        DispHintControl(hDlg, pCtx, FONT_DLG_ID);
        SetFontStates(hDlg, pCtx);
        return 1;
    }
    case IDC_FONTSUBSTITUTE: {
        if (nCode != BN_CLICKED)
            return 0;
        BYTE bOld = pDev->nTTFont;
        pDev->nTTFont = ButtonGetCheck(hDlg, IDC_FONTSUBSTITUTE) == BST_CHECKED ? 0 : 1;
        DWORD r = DoConstraints(0, hDlg, NULL, IDC_FONTSUBSTITUTE, -1, 0);
        if (r == 100 || r == 101) {
            pDev->nTTFont = bOld;
            ButtonSetCheck(hDlg, IDC_FONTSUBSTITUTE, bOld == 0 ? BST_CHECKED : BST_UNCHECKED);
        }
        DispHintControl(hDlg, pCtx, FONT_DLG_ID);
        SetFontStates(hDlg, pCtx);
        return 1;
    }
    case IDC_DEFAULT:
        return OnFontDefault(hDlg, pCtx, pDev);
    case IDOK:
        // With no format chosen the dialog stays open, and neither the flag nor the table is
        // stored.
        if (!StoreDownload(hDlg, pCtx, pDev))
            return 1;
        pDev->nTTFont = ButtonGetCheck(hDlg, IDC_FONTSUBSTITUTE) == BST_CHECKED ? 0 : 1;
        if (!IsFullUISheet(pCtx))
            SetHostOptItemSel(pCtx, 8, pDev->nTTFont ? 1 : 0);
        else
            StoreSubstitutionTable(hDlg, pDev);
        EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, FONT_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  DrawSubstitutionRow
 *
 * A row of the list: the TrueType face, and under the printer-font
 * heading its substitute or the "not used" text.
 */
static void DrawSubstitutionRow(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    // Windows sends item -1 for an empty list that has the focus; there is no row to draw then.
    if ((int)pItem->itemID < 0)
        return;
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        HDC hdc = pItem->hDC;
        int nColor = (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT
                     : (pItem->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT;
        COLORREF crOld = SetTextColor(hdc, GetSysColor(nColor));
        int nOldMode = SetBkMode(hdc, TRANSPARENT);
        // The low word is the average character width of the system font; a width of 8 gives a
        // margin of 2 pixels.
        int nQuarter = LOWORD(GetDialogBaseUnits()) / 4;
        WCHAR szFace[LF_FACESIZE + 1] = {0};
        if (SendMessageW(pItem->hwndItem, LB_GETTEXTLEN, pItem->itemID, 0) <= LF_FACESIZE)
            SendMessageW(pItem->hwndItem, LB_GETTEXT, pItem->itemID, (LPARAM)szFace);
        RECT rcHead = {0};
        HWND hHead = GetDlgItem(hDlg, IDC_FONTSUB_PRNHEAD);
        if (hHead) {
            GetWindowRect(hHead, &rcHead);
            // Screen coordinates become those of the list, so the second column starts under its
            // heading wherever the layout puts it.
            MapWindowPoints(NULL, pItem->hwndItem, (POINT*)&rcHead, 2);
        }
        RECT rc = pItem->rcItem;
        rc.left += nQuarter;
        // The face ends where the second column begins. If the heading does not lie to the right
        // of the row's start, the face may use the whole row.
        rc.right = rcHead.left > rc.left ? rcHead.left : rc.right;
        DrawTextW(hdc, szFace, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        const PRNFONTENTRY* pSub = (const PRNFONTENTRY*)pItem->itemData;
        rc = pItem->rcItem;
        rc.left = rcHead.left + nQuarter;
        DrawTextW(hdc, pSub ? pSub->szName : g_PrinterFontNotUseText, -1, &rc,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SetBkMode(hdc, nOldMode);
        SetTextColor(hdc, crOld);
    }
    if (pItem->itemAction & ODA_FOCUS)
        DrawItemFocusRect(pItem, 0);
}

/***********************************************************************
 *  FontSettingDlgProc
 */
INT_PTR CALLBACK FontSettingDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // Sees every message first; a nonzero result ends the handling here with the answer left in
    // lHook.
    if (RunSubDlgPrologue(FONT_DLG_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitFontSettingDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnFontCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (pItem && pItem->CtlID == IDC_FONTDL_COMBO) {
            DrawOwnerComboItem(pItem);
            return 1;
        }
        if (pItem && pItem->CtlID == IDC_FONTSUB_LIST) {
            DrawSubstitutionRow(hDlg, pItem);
            return 1;
        }
        if (pItem && pItem->CtlID == IDC_HINT_PICTURE) {
            DrawHintIcon(hDlg, pItem);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m && (m->CtlID == IDC_FONTDL_COMBO || m->CtlID == IDC_FONTSUB_LIST)) {
            // Fixed-height controls ask for this while the dialog is being created, before
            // WM_INITDIALOG, so nothing here may rely on the page context.
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kFontHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kFontHelpMap);
        return 0;
    }
    return 0;
}

// lParam has to be the page context, since WM_INITDIALOG takes it as a PAGECTX pointer.
INT_PTR Popup_FontSettingDlg(HWND hParent, LPARAM lParam)
{
    return LaunchLibraryDialog(hParent, IDD_FONTSETTING, FontSettingDlgProc, lParam);
}
