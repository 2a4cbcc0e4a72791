// The date/time and page-number stamp dialog: whether the job prints the
// date and time (in the format of the format dialog) and page numbers, on
// which pages, from which page and number, with the covers or not, and in
// the full form each stamp's colour and position. Changes go into the
// sheet's private devmode at once; Cancel puts the whole private devmode
// back as it was when the dialog opened.
#include "pages/watermark/wodialogs.h"
#include "pages/watermark/datetime.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <stddef.h>
#include <initializer_list>

// Edits the DateTimePageNo group of the devmode through one table, kDPEFields, which ties each
// control to the offset, width and option table of its field; filling, showing, resetting and
// storing are loops over it. WM_INITDIALOG keeps an undo point, fills the lists and shows the
// fields. Commands write some fields at once and let DoConstraints judge them, while OK reads them
// all again. UpdateDateTimePageStates follows a change to renew the sample and the enabling. The
// flag s_bDPELoading separates the dialog's own writes to the number fields from the user's
// typing.
constexpr DWORD DPE_HELP_TOPIC = 4400;
constexpr LONG DPE_NUMBER_MIN = 1;
constexpr LONG DPE_NUMBER_MAX = 99999;
// The digit count of DPE_NUMBER_MAX; the two must change together. It also keeps ReadNumberField's
// sum far below the limit of a LONG.
constexpr int DPE_NUMBER_CHARS = 5;
// The constraint items of the two stamps' switches.
constexpr DWORD DPE_CST_DATETIME = 2113;
constexpr DWORD DPE_CST_PAGENUMBER = 2114;
// The pictures of the owner-drawn lists.
constexpr int DPE_COLOR_MASK = 1063;
constexpr int DPE_POSITION_STRIP = 1064;
constexpr int DPE_POSITION_MASK = 1065;
// The two heights are used both for the list items, in WM_MEASUREITEM, and for the closed lists,
// in FillDateTimePageLists.
constexpr int DPE_COLOR_ITEM_HEIGHT = 20;
constexpr int DPE_POSITION_ITEM_HEIGHT = 32;

static const HELPIDMAP kDPEHelpMap[] = {
    {IDC_DPE_DATETIME, 4410},        {IDC_DPE_FORMAT_LABEL, 4420},    {IDC_DPE_FORMAT_BUTTON, 4430},
    {IDC_DPE_PAGES_LABEL, 4440},     {IDC_DPE_PAGES_COMBO, 4440},     {IDC_DPE_DTCOLOR_LABEL, 4450},
    {IDC_DPE_DTCOLOR_COMBO, 4450},   {IDC_DPE_DTPOS_LABEL, 4460},     {IDC_DPE_DTPOS_COMBO, 4460},
    {IDC_DPE_PAGENUMBER, 4500},      {IDC_DPE_STARTPAGE_LABEL, 4510}, {IDC_DPE_STARTPAGE_EDIT, 4510},
    {IDC_DPE_STARTPAGE_UPDOWN, 4510}, {IDC_DPE_STARTPAGE_RANGE, 4510}, {IDC_DPE_STARTNUM_LABEL, 4520},
    {IDC_DPE_STARTNUM_EDIT, 4520},   {IDC_DPE_STARTNUM_UPDOWN, 4520}, {IDC_DPE_STARTNUM_RANGE, 4520},
    {IDC_DPE_COVER_CHECK, 4530},     {IDC_DPE_COVER_COMBO, 4530},     {IDC_DPE_PNCOLOR_LABEL, 4540},
    {IDC_DPE_PNCOLOR_COMBO, 4540},   {IDC_DPE_PNPOS_LABEL, 4550},     {IDC_DPE_PNPOS_COMBO, 4550},
    {IDC_DEFAULT, 9510},             {IDC_DPE_DT_GROUP, HELPID_NONE}, {IDC_DPE_PN_GROUP, HELPID_NONE},
    {0, 0},
};

// IDC_DPE_FORMAT_BUTTON is not in the list, so a user who may not change settings can still open
// the format dialog while the date stamp is on; that dialog locks its own controls.
static const int kDPELockList[] = {
    IDC_DPE_DT_GROUP,        IDC_DPE_DATETIME,        IDC_DPE_FORMAT_LABEL,     IDC_DPE_SAMPLE,
    IDC_DPE_PAGES_LABEL,     IDC_DPE_PAGES_COMBO,     IDC_DPE_DTCOLOR_LABEL,    IDC_DPE_DTCOLOR_COMBO,
    IDC_DPE_DTPOS_LABEL,     IDC_DPE_DTPOS_COMBO,     IDC_DPE_PN_GROUP,         IDC_DPE_PAGENUMBER,
    IDC_DPE_STARTPAGE_LABEL, IDC_DPE_STARTPAGE_EDIT,  IDC_DPE_STARTPAGE_UPDOWN, IDC_DPE_STARTPAGE_RANGE,
    IDC_DPE_STARTNUM_LABEL,  IDC_DPE_STARTNUM_EDIT,   IDC_DPE_STARTNUM_UPDOWN,  IDC_DPE_STARTNUM_RANGE,
    IDC_DPE_COVER_CHECK,     IDC_DPE_COVER_COMBO,     IDC_DPE_PNCOLOR_LABEL,    IDC_DPE_PNCOLOR_COMBO,
    IDC_DPE_PNPOS_LABEL,     IDC_DPE_PNPOS_COMBO,     IDC_DEFAULT,
};

// The eleven fields of the stamps with their controls, in the order OK
// stores them; the colour and position lists are on the full form only.
enum DPEKIND { DPE_CHECK, DPE_LIST, DPE_NUMBER };
// One row describes a control and its field well enough for the loops to handle it without knowing
// its name.
struct DPEFIELD {
    int nCtlId;
    DPEKIND kind;
    size_t cbOffset;      // in the DateTimePageNo group
    // Chooses the access in ReadField and WriteField: 1 byte, the size of a SHORT, or else a LONG.
    size_t cbSize;
    // TRUE for a control the short template lacks; loops skip such a row there, so its field keeps
    // its value.
    BOOL bFullOnly;
    // Must be set for a DPE_LIST row, whose table FillDateTimePageLists walks without a test; NULL
    // for the other kinds.
    const OPTTBLREC* pTable;
};
// Gives offset and size together from one member name, so the two cannot drift apart when a
// field's type changes.
#define DPE_AT(f) offsetof(DateTimePageNo, f), sizeof(DateTimePageNo::f)
// The order matters to OK: StoreDateTimePageFields stops at the first row it cannot accept, and
// that control gets the focus.
static const DPEFIELD kDPEFields[] = {
    {IDC_DPE_DATETIME, DPE_CHECK, DPE_AT(bDateTime), FALSE, NULL},
    {IDC_DPE_PAGES_COMBO, DPE_LIST, DPE_AT(nDT_PagetoPrint), FALSE, g_OptDPE_DateTimePagetoPrint},
    {IDC_DPE_DTCOLOR_COMBO, DPE_LIST, DPE_AT(nDT_Color), TRUE, g_OptDPE_DateTimeColor},
    {IDC_DPE_DTPOS_COMBO, DPE_LIST, DPE_AT(nDT_Position), TRUE, g_OptDPE_DateTimePosition},
    {IDC_DPE_PAGENUMBER, DPE_CHECK, DPE_AT(bPageNo), FALSE, NULL},
    {IDC_DPE_STARTPAGE_EDIT, DPE_NUMBER, DPE_AT(nPN_StartPage), FALSE, NULL},
    {IDC_DPE_STARTNUM_EDIT, DPE_NUMBER, DPE_AT(nPN_StartNum), FALSE, NULL},
    {IDC_DPE_COVER_CHECK, DPE_CHECK, DPE_AT(bPN_PrintCoverCK), FALSE, NULL},
    {IDC_DPE_COVER_COMBO, DPE_LIST, DPE_AT(nPN_PrintCover), FALSE, g_OptDPE_PageNumPrintCover},
    {IDC_DPE_PNCOLOR_COMBO, DPE_LIST, DPE_AT(nPN_PrintNumColor), TRUE, g_OptDPE_PageNumColor},
    {IDC_DPE_PNPOS_COMBO, DPE_LIST, DPE_AT(nPN_PrintNumPos), TRUE, g_OptDPE_PageNumPosition},
};
#undef DPE_AT

// Set while the dialog fills its controls, so that the edit fields' change
// notices of the filling are not taken for the user's.
static BOOL s_bDPELoading;

// The form the model asks for: the full template 2055 for type 1, else
// the short one; the device-data library's hook knows the short form as
// 191 only for type 2.
static DWORD DateTimePageDlgType(void)
{
    // Without a capability block the full form is used.
    return g_CapsBlock ? g_CapsBlock->DateTimePage_DlgType : 1;
}

static WORD DateTimePageTemplate(void)
{
    return DateTimePageDlgType() == 1 ? IDD_DATETIMEPAGE : IDD_DATETIMEPAGE_SHORT;
}

static DWORD DateTimePageHookId(void)
{
    // Differs from the template choice for types other than 1 and 2: type 3, for example, opens
    // the short template but gives the hook the full form's id.
    return DateTimePageDlgType() == 2 ? IDD_DATETIMEPAGE_SHORT : IDD_DATETIMEPAGE;
}

static BOOL IsFullForm(HWND hDlg)
{
    // Asks the open window and not the model: the colour list exists on the full template alone.
    // It therefore needs a dialog whose controls have been created.
    return GetDlgItem(hDlg, IDC_DPE_DTCOLOR_COMBO) != NULL;
}

static DWORD FormTemplateId(HWND hDlg)
{
    // The id of the template really in use, which need not be the one DateTimePageHookId gives.
    return IsFullForm(hDlg) ? IDD_DATETIMEPAGE : IDD_DATETIMEPAGE_SHORT;
}

static LONG ReadField(const DateTimePageNo* p, const DPEFIELD& f)
{
    // The offset counts bytes from the start of the group, hence the byte pointer.
    const BYTE* pField = (const BYTE*)p + f.cbOffset;
    if (f.cbSize == sizeof(BYTE))
        return *pField;
    // A SHORT is sign-extended, so stored bits 0xFFFF read as -1, while a BYTE reads as 0 to 255.
    // The copy through a local avoids any demand on the field's alignment.
    if (f.cbSize == sizeof(SHORT)) {
        SHORT n;
        CopyMemory(&n, pField, sizeof(n));
        return n;
    }
    LONG n;
    CopyMemory(&n, pField, sizeof(n));
    return n;
}

static void WriteField(DateTimePageNo* p, const DPEFIELD& f, LONG nValue)
{
    // The counterpart of ReadField: the value is cut to the width the table gives, and
    // neighbouring fields are not touched.
    BYTE* pField = (BYTE*)p + f.cbOffset;
    if (f.cbSize == sizeof(BYTE)) {
        *pField = (BYTE)nValue;
    } else if (f.cbSize == sizeof(SHORT)) {
        SHORT n = (SHORT)nValue;
        CopyMemory(pField, &n, sizeof(n));
    } else {
        CopyMemory(pField, &nValue, sizeof(nValue));
    }
}

static const DPEFIELD* FieldOfControl(int nCtlId)
{
    // NULL for a control that has no row, such as a button; the caller must know that its id is in
    // the table before using the result.
    for (const DPEFIELD& f : kDPEFields)
        if (f.nCtlId == nCtlId)
            return &f;
    return NULL;
}

static const OPTTBLREC* SelectedRow(HWND hDlg, int nId)
{
    int nSel = ComboGetCurSel(hDlg, nId);
    if (nSel < 0)
        return NULL;
    // The item data is the pointer to the option row that FillDateTimePageLists stored. Going by
    // it and not by the list index keeps the choice right even if an entry could not be added.
    // NULL means no choice.
    LRESULT r = ComboGetItemData(hDlg, nId, nSel);
    return r == CB_ERR ? NULL : (const OPTTBLREC*)r;
}

// The number of an edit field: one to five digits within the range, else
// FALSE.
static BOOL ReadNumberField(HWND hDlg, int nId, LONG* pnValue)
{
    // Longer text is cut to 15 characters, which is still too long to pass the digit test.
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, nId, sz, ARRAYSIZE(sz));
    LONG n = 0;
    int i = 0;
    for (; sz[i]; i++) {
        // The count is tested before the digit is added: "00012" gives 12, but "000012" is refused
        // at its sixth digit.
        if (sz[i] < L'0' || sz[i] > L'9' || i >= DPE_NUMBER_CHARS)
            return FALSE;
        // "305" builds up as 3, 30, 305.
        n = n * 10 + (sz[i] - L'0');
    }
    // Refuses an empty field and "0", which is below the minimum. The caller's value is left alone
    // on each refusal.
    if (i == 0 || n < DPE_NUMBER_MIN || n > DPE_NUMBER_MAX)
        return FALSE;
    *pnValue = n;
    return TRUE;
}

static void ShowField(HWND hDlg, const DateTimePageNo* p, const DPEFIELD& f)
{
    LONG n = ReadField(p, f);
    switch (f.kind) {
    case DPE_CHECK:
        ButtonSetCheck(hDlg, f.nCtlId, n ? BST_CHECKED : BST_UNCHECKED);
        break;
    case DPE_LIST: {
        int nCount = ComboGetCount(hDlg, f.nCtlId), nSel = -1;
        for (int i = 0; i < nCount && nSel < 0; i++) {
            LRESULT r = ComboGetItemData(hDlg, f.nCtlId, i);
            // Compared as signed numbers, because ReadField may return a negative one. If no row
            // has the code, the list is left without a choice, which OK will not accept while the
            // list is enabled.
            if (r != CB_ERR && r && (LONG)((const OPTTBLREC*)r)->hdr.dwValue == n)
                nSel = i;
        }
        ComboSetCurSel(hDlg, f.nCtlId, nSel);
        break;
    }
    case DPE_NUMBER:
        // Setting the text sends EN_CHANGE before the call returns, so the flag needs to stand
        // only around it. Without it OnNumberChange would take the dialog's own write for typing
        // and run the checker on it.
        s_bDPELoading = TRUE;
        SetDlgItemInt(hDlg, f.nCtlId, (UINT)n, TRUE);
        s_bDPELoading = FALSE;
        break;
    }
}

static void ShowFields(HWND hDlg, const DateTimePageNo* p)
{
    // The short form has no controls for the rows marked bFullOnly.
    BOOL bFull = IsFullForm(hDlg);
    for (const DPEFIELD& f : kDPEFields)
        if (bFull || !f.bFullOnly)
            ShowField(hDlg, p, f);
}

/***********************************************************************
 *  UpdateDateTimePageStates
 *
 * The sample of the stamp's format, and each control enabled while its
 * stamp is on and the constraint checker does not hold its item; labels
 * follow their controls, the cover list its check box.
 */
static BOOL EnableByItem(HWND hDlg, int nCtlId, BOOL bOn)
{
    // The result says whether the control ended up enabled, and callers pass it on to the label or
    // spin button beside it.
    return EnableCtrlByItemState(hDlg, FormTemplateId(hDlg), (DWORD)nCtlId, g_UIItemTable, bOn);
}

static void UpdateDateTimePageStates(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    WCHAR szSample[DATETIME_SAMPLE_CCH];
    // When a code matches no option the buffer is not filled, so the sample control keeps its last
    // text.
    if (BuildDateTimeSample(&pDev->DPE_DateTime, szSample, ARRAYSIZE(szSample)))
        SetDlgItemTextW(hDlg, IDC_DPE_SAMPLE, szSample);
    BOOL bDate = pDev->DateTimePageNo.bDateTime != 0;
    BOOL bPage = pDev->DateTimePageNo.bPageNo != 0;
    BOOL bFull = IsFullForm(hDlg);
    // The two switches are asked for with TRUE: they have no stamp above them to depend on, and
    // must stay reachable to turn a stamp on again.
    EnableByItem(hDlg, IDC_DPE_DATETIME, TRUE);
    EnableByItem(hDlg, IDC_DPE_PAGENUMBER, TRUE);
    EnableDlgItem(hDlg, IDC_DPE_FORMAT_LABEL, EnableByItem(hDlg, IDC_DPE_SAMPLE, bDate));
    EnableByItem(hDlg, IDC_DPE_FORMAT_BUTTON, bDate);
    EnableDlgItem(hDlg, IDC_DPE_PAGES_LABEL, EnableByItem(hDlg, IDC_DPE_PAGES_COMBO, bDate));
    if (bFull) {
        EnableDlgItem(hDlg, IDC_DPE_DTCOLOR_LABEL, EnableByItem(hDlg, IDC_DPE_DTCOLOR_COMBO, bDate));
        EnableDlgItem(hDlg, IDC_DPE_DTPOS_LABEL, EnableByItem(hDlg, IDC_DPE_DTPOS_COMBO, bDate));
    }
    // The label, spin button and range text have no item lookup of their own here; they take over
    // the edit field's result.
    BOOL b = EnableByItem(hDlg, IDC_DPE_STARTPAGE_EDIT, bPage);
    for (int id : {IDC_DPE_STARTPAGE_LABEL, IDC_DPE_STARTPAGE_UPDOWN, IDC_DPE_STARTPAGE_RANGE})
        EnableDlgItem(hDlg, id, b);
    b = EnableByItem(hDlg, IDC_DPE_STARTNUM_EDIT, bPage);
    for (int id : {IDC_DPE_STARTNUM_LABEL, IDC_DPE_STARTNUM_UPDOWN, IDC_DPE_STARTNUM_RANGE})
        EnableDlgItem(hDlg, id, b);
    b = EnableByItem(hDlg, IDC_DPE_COVER_CHECK, bPage);
    // The box is read from the control because a click on it does not write bPN_PrintCoverCK to
    // the devmode; that waits for OK or Default.
    EnableDlgItem(hDlg, IDC_DPE_COVER_COMBO, b && ButtonGetCheck(hDlg, IDC_DPE_COVER_CHECK) == BST_CHECKED);
    if (bFull) {
        EnableDlgItem(hDlg, IDC_DPE_PNCOLOR_LABEL, EnableByItem(hDlg, IDC_DPE_PNCOLOR_COMBO, bPage));
        EnableDlgItem(hDlg, IDC_DPE_PNPOS_LABEL, EnableByItem(hDlg, IDC_DPE_PNPOS_COMBO, bPage));
    }
    // Last, so that it overrides every enabling above.
    if (!CanChangeDocSettings(pCtx))
        for (int id : kDPELockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static BOOL IsColorList(UINT nId)
{
    return nId == IDC_DPE_DTCOLOR_COMBO || nId == IDC_DPE_PNCOLOR_COMBO;
}

static BOOL IsPositionList(UINT nId)
{
    return nId == IDC_DPE_DTPOS_COMBO || nId == IDC_DPE_PNPOS_COMBO;
}

static void FillDateTimePageLists(HWND hDlg)
{
    BOOL bFull = IsFullForm(hDlg);
    for (const DPEFIELD& f : kDPEFields) {
        // Check boxes and number fields have no option table, and the short form has no colour or
        // position lists.
        if (f.kind != DPE_LIST || (f.bFullOnly && !bFull))
            continue;
        ComboResetContent(hDlg, f.nCtlId);
        // The row with an empty keyword ends the table. Each entry carries its row's address, on
        // which SelectedRow, ShowField and the drawing code rely, so the tables must outlive the
        // dialog.
        for (const OPTTBLREC* p = f.pTable; p->hdr.szKeyword[0]; p++) {
            int n = ComboAddString(hDlg, f.nCtlId, 0, p->szText);
            if (n >= 0)
                ComboSetItemData(hDlg, f.nCtlId, n, (LPARAM)p);
        }
        // The closed list shows its choice's picture whole, as its items do.
        int nHeight = IsColorList(f.nCtlId) ? DPE_COLOR_ITEM_HEIGHT
                    : IsPositionList(f.nCtlId) ? DPE_POSITION_ITEM_HEIGHT : 0;
        // An item index of -1 sets the height of the closed part of the combo box; the height of
        // its items comes from WM_MEASUREITEM.
        if (nHeight)
            SendDlgItemMessageW(hDlg, f.nCtlId, CB_SETITEMHEIGHT, (WPARAM)-1, nHeight);
    }
}

static void SetupNumberField(HWND hDlg, int nEditId, int nUpDownId)
{
    // The limit holds back typing but not text set by the program, so ReadNumberField counts the
    // digits again.
    EditLimitText(hDlg, nEditId, DPE_NUMBER_CHARS);
    UpDownSetBuddy(hDlg, nUpDownId, nEditId);
    UpDownSetBase(hDlg, nUpDownId, 10);
    UpDownSetRange32(hDlg, nUpDownId, DPE_NUMBER_MAX, DPE_NUMBER_MIN);
}

static void InitDateTimePageDlg(HWND hDlg, PAGECTX* pCtx)
{
    // Stored before anything else, as later messages have to find the page context through the
    // window.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    DWORD dwId = FormTemplateId(hDlg);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, dwId, pCtx);
    ReplaceDlgDispString(hDlg, g_DispDateTimePageEdit);
    HWND hTip = AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, hTip, 0, -1, 0);
    DispHintControl(hDlg, pCtx, dwId);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    // Without a private devmode the controls stay unfilled, and OnDateTimePageCommand then answers
    // just OK and Cancel.
    if (!pDev)
        return;
    // Has to come before the user can change a field: Cancel goes back to this point through
    // EndDialogAtUndoPoint.
    KeepDialogUndoPoint(pCtx);
    SetupNumberField(hDlg, IDC_DPE_STARTPAGE_EDIT, IDC_DPE_STARTPAGE_UPDOWN);
    SetupNumberField(hDlg, IDC_DPE_STARTNUM_EDIT, IDC_DPE_STARTNUM_UPDOWN);
    // Before ShowFields, which looks for each code among the entries already in the list.
    FillDateTimePageLists(hDlg);
    ShowFields(hDlg, &pDev->DateTimePageNo);
    UpdateDateTimePageStates(hDlg, pCtx);
}

// A stamp's switch or colour under the constraint checker: a refusal puts
// the old value back and shows it.
static void OnCheckedChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, const DPEFIELD& f, DWORD dwCstId)
{
    DateTimePageNo* p = &pDev->DateTimePageNo;
    // The new value is written before the checker is asked, since the call carries an item id and
    // no value; the old one is kept to undo that write.
    LONG nOld = ReadField(p, f);
    if (f.kind == DPE_CHECK) {
        WriteField(p, f, ButtonGetCheck(hDlg, f.nCtlId) == BST_CHECKED ? 1 : 0);
    } else {
        const OPTTBLREC* pRow = SelectedRow(hDlg, f.nCtlId);
        // Without a choice there is nothing to judge, so the devmode and the states stay as they
        // are.
        if (!pRow)
            return;
        WriteField(p, f, (LONG)pRow->hdr.dwValue);
    }
    // The two switches are judged under their own item ids, 2113 and 2114, while the colour lists
    // use their control ids.
    DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), dwCstId, -1, 0);
    if (r == CST_DECLINED || r == CST_CONFLICT) {
        WriteField(p, f, nOld);
        ShowField(hDlg, p, f);
    }
    UpdateDateTimePageStates(hDlg, pCtx);
}

// A start page or number as typed: cut at its first character that is not
// a digit (the cut text comes back as a change of its own), kept when it
// is in range, then judged by the constraint checker unless the checker
// wrote the field itself.
static void OnNumberChange(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, const DPEFIELD& f)
{
    WCHAR sz[16] = {0};
    GetDlgItemTextW(hDlg, f.nCtlId, sz, ARRAYSIZE(sz));
    int nDigits = 0;
    while (sz[nDigits] >= L'0' && sz[nDigits] <= L'9')
        nDigits++;
    // For "12a" the count stops at 2 and the character found there is not the terminator: the text
    // is handed to the filter and the devmode is left alone until the next change notice.
    if (sz[nDigits]) {
        EditFilterNumeric(hDlg, f.nCtlId, sz, FALSE, FALSE);
        return;
    }
    DateTimePageNo* p = &pDev->DateTimePageNo;
    LONG nOld = ReadField(p, f), nNew = 0;
    // An empty field or "0" is normal in the middle of typing. The devmode keeps the last valid
    // number without complaint, and OK tests the text again.
    if (!ReadNumberField(hDlg, f.nCtlId, &nNew))
        return;
    WriteField(p, f, nNew);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    // The flag is used up by a single notice, so the next number the user types is judged as
    // usual. Judging the checker's own write would call the checker again from its own change.
    if (pData && (pData->dwStateFlags & PDSF_CONSTRAINT_CLAMP)) {
        pData->dwStateFlags &= ~PDSF_CONSTRAINT_CLAMP;
    } else {
        DWORD r = DoConstraints(0, hDlg, GetPageToolWnd(hDlg), (DWORD)f.nCtlId, -1, 0);
        if (r == CST_DECLINED || r == CST_CONFLICT) {
            WriteField(p, f, nOld);
            // ShowField raises s_bDPELoading around its write, so the restored number does not
            // come back here as a new change.
            ShowField(hDlg, p, f);
        }
    }
    UpdateDateTimePageStates(hDlg, pCtx);
}

/***********************************************************************
 *  StoreDateTimePageFields
 *
 * OK: every field from its control in table order. A list without a
 * choice or a number out of range stops there with the focus on it. A
 * control the user cannot reach (its stamp off, held by the checker or no
 * permission) never holds the dialog: its field stays as it was.
 */
static BOOL StoreDateTimePageFields(HWND hDlg, OEMDEV* pDev)
{
    DateTimePageNo* p = &pDev->DateTimePageNo;
    BOOL bFull = IsFullForm(hDlg);
    for (const DPEFIELD& f : kDPEFields) {
        if (f.bFullOnly && !bFull)
            continue;
        // Matters just when no value can be read: it tells a choice the user still has to make
        // from a control that is out of reach.
        BOOL bOpen = IsWindowEnabled(GetDlgItem(hDlg, f.nCtlId));
        LONG n = 0;
        BOOL bValue = TRUE;
        switch (f.kind) {
        case DPE_CHECK:
            n = ButtonGetCheck(hDlg, f.nCtlId) == BST_CHECKED ? 1 : 0;
            break;
        case DPE_LIST: {
            const OPTTBLREC* pRow = SelectedRow(hDlg, f.nCtlId);
            bValue = pRow != NULL;
            n = pRow ? (LONG)pRow->hdr.dwValue : 0;
            break;
        }
        case DPE_NUMBER:
            bValue = ReadNumberField(hDlg, f.nCtlId, &n);
            break;
        }
        // A readable value is stored even from a disabled control. With an empty start number, the
        // dialog stays open if the page stamp is on, and passes over the field if the stamp is
        // off.
        if (bValue) {
            WriteField(p, f, n);
        } else if (bOpen) {
            // Rows before this one are already in the devmode at this point. That does no harm to
            // Cancel, which returns to the undo point.
            DlgSetFocusCtrl(hDlg, f.nCtlId);
            return FALSE;
        }
    }
    return TRUE;
}

static void ResetDateTimePageFields(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // Without a default devmode the fields stay as they are. The date and time format is not a row
    // of the table, so this does not reset it.
    if (!pDef)
        return;
    // The short form leaves the fields it does not show as they are.
    BOOL bFull = IsFullForm(hDlg);
    for (const DPEFIELD& f : kDPEFields)
        if (bFull || !f.bFullOnly)
            WriteField(&pDev->DateTimePageNo, f, ReadField(&pDef->DateTimePageNo, f));
}

static LRESULT OnDateTimePageCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    // With no devmode to edit, the dialog must still be able to close.
    if (!pDev) {
        if (nId == IDOK || nId == IDCANCEL)
            EndDialog(hDlg, nId);
        return 0;
    }
    // NULL for ids such as IDOK. The cases that dereference it all have a row in kDPEFields; a new
    // case that uses it needs a row first.
    const DPEFIELD* pField = FieldOfControl(nId);
    switch (nId) {
    case IDC_DPE_DATETIME:
    case IDC_DPE_PAGENUMBER:
        if (nCode != BN_CLICKED)
            return 0;
        OnCheckedChange(hDlg, pCtx, pDev, *pField, nId == IDC_DPE_DATETIME ? DPE_CST_DATETIME : DPE_CST_PAGENUMBER);
        return 1;
    case IDC_DPE_DTCOLOR_COMBO:
    case IDC_DPE_PNCOLOR_COMBO:
        if (nCode != CBN_SELENDOK)
            return 0;
        OnCheckedChange(hDlg, pCtx, pDev, *pField, (DWORD)nId);
        return 1;
    case IDC_DPE_STARTPAGE_EDIT:
    case IDC_DPE_STARTNUM_EDIT:
        // EN_CHANGE also comes from the dialog's own writes in ShowField, which the flag filters
        // out.
        if (nCode != EN_CHANGE || s_bDPELoading)
            return 0;
        OnNumberChange(hDlg, pCtx, pDev, *pField);
        return 1;
    // Takes over the cover list's present choice but not the box itself, whose field is stored by
    // OK. The update then enables or disables the list by the box.
    case IDC_DPE_COVER_CHECK: {
        if (nCode != BN_CLICKED)
            return 0;
        const OPTTBLREC* pRow = SelectedRow(hDlg, IDC_DPE_COVER_COMBO);
        if (pRow)
            pDev->DateTimePageNo.nPN_PrintCover = (SHORT)pRow->hdr.dwValue;
        UpdateDateTimePageStates(hDlg, pCtx);
        return 1;
    }
    case IDC_DPE_FORMAT_BUTTON: {
        if (nCode != BN_CLICKED)
            return 0;
        PAGEDATA* pData = GetCtxPageData(pCtx);
        // Any selector but 1 names DPE_DateTime, the record whose sample this dialog shows. It
        // must be set before the format dialog opens, since another dialog may have left a 1
        // there.
        if (pData)
            pData->nDateTimeTarget = 2;
        // On Cancel the format dialog restores the devmode as it was at its own opening, so
        // changes made here earlier survive and the sample is still right.
        if (Popup_DateTimeFormatDlg(hDlg, pCtx) == IDOK)
            UpdateDateTimePageStates(hDlg, pCtx);
        return 1;
    }
    case IDC_DEFAULT:
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        ResetDateTimePageFields(hDlg, pCtx, pDev);
        // Comes before the states, because the cover list is enabled by what its check box shows.
        ShowFields(hDlg, &pDev->DateTimePageNo);
        UpdateDateTimePageStates(hDlg, pCtx);
        return 1;
    case IDOK:
        if (StoreDateTimePageFields(hDlg, pDev))
            EndDialog(hDlg, IDOK);
        return 1;
    case IDCANCEL:
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, DPE_HELP_TOPIC);
        return 0;
    }
    return 0;
}

// The picture of a colour option, by its code.
static int ColorPicture(DWORD dwCode)
{
    static const int kPictures[] = {1068, 1072, 1070, 1067, 1073, 1071, 1069};
    // The codes count from 1 and the array from 0: code 3 gives the third entry, 1070. A code of 0
    // or above 7 gives 0.
    return dwCode >= 1 && dwCode <= ARRAYSIZE(kPictures) ? kPictures[dwCode - 1] : 0;
}

static void DrawDateTimePageItem(const DRAWITEMSTRUCT* pItem)
{
    // Windows passes -1 when there is no item to draw, as in an empty list; the item data means
    // nothing then, so just the focus is drawn.
    if ((int)pItem->itemID == -1) {
        DrawItemFocusRect(pItem, 0);
        return;
    }
    // A mere change of focus skips the repaint and goes straight to the focus rectangle.
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        if (pRow && pItem->itemData != (ULONG_PTR)CB_ERR) {
            // One character more than the row's text, so that a text filling its row without a
            // terminator is copied whole and still closed.
            WCHAR szText[ARRAYSIZE(pRow->szText) + 1];
            lstrcpynW(szText, pRow->szText, ARRAYSIZE(szText));
            DWORD dwCode = pRow->hdr.dwValue;
            // Each position takes two places in the strip, and the even one is used: code 1 gives
            // 0, code 5 gives 8 and code 9 gives 16. A position outside 1 to 9 is drawn as text
            // without a picture.
            if (IsPositionList(pItem->CtlID) && dwCode >= 1 && dwCode <= 9)
                DrawItemBitmap32Text(pItem, DPE_POSITION_STRIP, DPE_POSITION_MASK, (int)(2 * dwCode - 2), szText);
            else if (IsPositionList(pItem->CtlID))
                DrawItemBitmap32Text(pItem, 0, 0, 0, szText);
            else if (pRow->hdr.dwMarkFlag)
                DrawItemIconText(pItem, pRow->hdr.wIconId, szText);
            else
                DrawItemBitmapText(pItem, ColorPicture(dwCode), DPE_COLOR_MASK, 0, szText, 16, 16);
        }
    }
    // Drawn after the background and text, which would cover it: on a change of focus, or when an
    // item of the list holding the focus has been repainted.
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

/***********************************************************************
 *  DateTimePageEditDlgProc
 */
INT_PTR CALLBACK DateTimePageEditDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The prologue may answer any message itself, WM_INITDIALOG included, and its result then
    // stands. The hook id is worked out from the model, so it is known before the controls exist.
    if (RunSubDlgPrologue(DateTimePageHookId(), FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitDateTimePageDlg(hDlg, (PAGECTX*)lParam);
        // TRUE lets Windows put the focus on the first control.
        return 1;
    case WM_COMMAND:
        return OnDateTimePageCommand(hDlg, wParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (!pItem)
            return 0;
        if (pItem->CtlID == IDC_DPE_STOP_DATETIME || pItem->CtlID == IDC_DPE_STOP_PAGENUMBER ||
            pItem->CtlID == IDC_DPE_STOP_FORMAT) {
            ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
            return 1;
        }
        if (IsColorList(pItem->CtlID) || IsPositionList(pItem->CtlID)) {
            DrawDateTimePageItem(pItem);
            return 1;
        }
        return 0;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        // Depends on the control id alone, as this message can come before WM_INITDIALOG has
        // stored the page context.
        if (m && IsColorList(m->CtlID)) {
            m->itemHeight = DPE_COLOR_ITEM_HEIGHT;
            return 1;
        }
        if (m && IsPositionList(m->CtlID)) {
            m->itemHeight = DPE_POSITION_ITEM_HEIGHT;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kDPEHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kDPEHelpMap);
        return 0;
    case WM_DESTROY:
        // The counterpart of AttachPageToolWnd in InitDateTimePageDlg, reached however the dialog
        // was closed.
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Popup_DateTimePageEditDlg
 *
 * Opens the stamp dialog in the form the model asks for over hParent on
 * the page's context; 1 after OK, 2 after Cancel.
 */
INT_PTR Popup_DateTimePageEditDlg(HWND hParent, PAGECTX* pCtx)
{
    // The context travels as the LPARAM of WM_INITDIALOG, where InitDateTimePageDlg takes it up.
    return LaunchLibraryDialog(hParent, DateTimePageTemplate(), DateTimePageEditDlgProc, (LPARAM)pCtx);
}
