// The print-item panel of the tabbed copy-protect dialog: what the copy-
// protect text consists of (a stamp, the date and time, a serial number,
// a distribution number, the job number) and its size and angle.
#include "pages/watermark/copyprotect.h"
#include "pages/watermark/wodialogs.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "base/messages.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>
#include <type_traits>

// Runs one pane of a tabbed dialog: WM_INITDIALOG fills the controls from the devmode, WM_COMMAND
// writes the user's changes into it, WM_CPE_REFRESH shows it again and WM_CPE_STORE reads the
// controls once more. A changed check box or list is written first and then judged by
// DoConstraints, and a refusal puts the old value back. The devmode reached through the page
// context is the state the handlers share. The check boxes must show it before
// UpdateTextPaneStates runs, because the test for at least one item looks at the boxes and not at
// the devmode.
static const HELPIDMAP kTextPaneHelpMap[] = {
    {IDC_CPE_TYPE_GROUP, 4720},      {IDC_CPE_STAMP_CHECK, 4730},     {IDC_CPE_STAMP_LIST, 4730},
    {IDC_CPE_DATETIME_CHECK, 4740},  {IDC_CPE_DATETIME_LABEL, 4750},  {IDC_CPE_DATETIME_SAMPLE, 4750},
    {IDC_CPE_DATETIME_EDIT, 4760},   {IDC_CPE_SERIAL_CHECK, 4770},    {IDC_CPE_DISTNUM_CHECK, 4780},
    {IDC_CPE_STARTNUM_LABEL, 4790},  {IDC_CPE_STARTNUM_TEXT, 4790},   {IDC_CPE_DISTNUM_EDIT, 4800},
    {IDC_CPE_JOBNUM_CHECK, 4810},    {IDC_CPE_TEXTSET_GROUP, 4820},   {IDC_CPE_SIZE_LABEL, 4830},
    {IDC_CPE_SIZE_LIST, 4830},       {IDC_CPE_ANGLE_LABEL, 4840},     {IDC_CPE_ANGLE_LIST, 4840},
    {IDC_DEFAULT, 9510},             {0, 0},
};

// The two edit buttons are left out on purpose of the lock: without the right to change settings
// they keep the state their item gives them, so their dialogs can still be opened. The date and
// time dialog then locks its own controls.
static const int kTextPaneLockList[] = {
    IDC_CPE_TYPE_GROUP,    IDC_CPE_STAMP_CHECK,    IDC_CPE_STAMP_LIST,     IDC_CPE_DATETIME_CHECK,
    IDC_CPE_DATETIME_LABEL, IDC_CPE_DATETIME_SAMPLE, IDC_CPE_SERIAL_CHECK,  IDC_CPE_DISTNUM_CHECK,
    IDC_CPE_STARTNUM_LABEL, IDC_CPE_STARTNUM_TEXT,  IDC_CPE_JOBNUM_CHECK,   IDC_CPE_TEXTSET_GROUP,
    IDC_CPE_SIZE_LABEL,    IDC_CPE_SIZE_LIST,      IDC_CPE_ANGLE_LABEL,    IDC_CPE_ANGLE_LIST,
};

// The five print items, each a check box over one byte of the devmode.
struct CPEITEM {
    int nCtlId;
    // A pointer to member, so that one loop can show, change and store any of the items as
    // pDev->*item.pField.
    BYTE OEMDEV::*pField;
};
static const CPEITEM kPrintItems[] = {
    {IDC_CPE_STAMP_CHECK, &OEMDEV::bStamp},
    {IDC_CPE_DATETIME_CHECK, &OEMDEV::bTimeDate},
    {IDC_CPE_SERIAL_CHECK, &OEMDEV::bSerialNo},
    {IDC_CPE_DISTNUM_CHECK, &OEMDEV::bDistributionNumber},
    {IDC_CPE_JOBNUM_CHECK, &OEMDEV::bJobNumber},
};

// The controls the second dialog type has no use for.
static const int kType2Hidden[] = {IDC_STOP_CPE_TEXT,      IDC_CPE_DISTNUM_CHECK, IDC_CPE_STARTNUM_LABEL,
                                   IDC_CPE_STARTNUM_TEXT, IDC_CPE_DISTNUM_EDIT,  IDC_CPE_JOBNUM_CHECK};

// Without a capability block the pane behaves as the first type, with every item offered.
static BOOL IsType2(void) { return g_CapsBlock && g_CapsBlock->CopyProtect_DlgType == 2; }

// The distribution and job numbers are not items of the second type.
static BOOL IsItemOffered(const CPEITEM& item)
{
    // Hiding a check box does not clear it, and ShowTextPaneFields checks the hidden ones too.
    // Without this test a hidden, checked job number would count as something to print.
    return !IsType2() || (item.nCtlId != IDC_CPE_DISTNUM_CHECK && item.nCtlId != IDC_CPE_JOBNUM_CHECK);
}

static BOOL AnyItemChecked(HWND hDlg)
{
    // Reads the boxes, not the devmode, so the boxes must be up to date when this is called.
    for (const CPEITEM& item : kPrintItems)
        if (IsItemOffered(item) && ButtonGetCheck(hDlg, item.nCtlId) == BST_CHECKED)
            return TRUE;
    return FALSE;
}

// Nothing to print: the user is told, and the stamp is turned on again.
static BOOL RequireOneItem(HWND hDlg, OEMDEV* pDev)
{
    if (AnyItemChecked(hDlg))
        return TRUE;
    // FALSE is returned even though the stamp has just been turned on: StoreTextPane then stops,
    // and the user sees the changed pane before anything else is stored.
    if (ShowMessageStrBox(hDlg, 7, 260, 0, MB_ICONEXCLAMATION, 0, 0) == IDOK) {
        DlgSetFocusCtrl(hDlg, IDC_CPE_STAMP_CHECK);
        pDev->bStamp = 1;
        ButtonSetCheck(hDlg, IDC_CPE_STAMP_CHECK, BST_CHECKED);
    }
    return FALSE;
}

// The text of the option row with a code, without its first character
// (and its last when bDropLast); FALSE when no row has that code.
static BOOL TakeFormatText(const OPTTBLREC* pTable, DWORD dwCode, BOOL bDropLast, WCHAR* pszOut, int cchOut)
{
    // The table ends at the row with an empty keyword; a NULL table gives FALSE like an unknown
    // code.
    for (int i = 0; pTable && pTable[i].hdr.szKeyword[0]; i++) {
        if (pTable[i].hdr.dwValue != dwCode)
            continue;
        WCHAR szText[48];
        CopyMemory(szText, pTable[i].szText, sizeof(szText));
        // A row's text may fill the row without a terminator, so the copy is closed by hand before
        // its length is taken.
        szText[47] = 0;
        int n = lstrlenW(szText);
        if (bDropLast && n > 0)
            szText[--n] = 0;
        // With bDropLast, "[AB]" is first cut to "[AB" and copied from its second character as
        // "AB". A text of one character is already empty after the cut, and is then copied from
        // its start so that the pointer does not pass the terminator.
        lstrcpynW(pszOut, n > 0 ? szText + 1 : szText, cchOut);
        return TRUE;
    }
    return FALSE;
}

// The date/time sample: the date without its brackets, then the time
// when it is printed; left as it is when a code matches no option.
static void ShowDateTimeSample(HWND hDlg, const OEMDEV* pDev)
{
    const DATETIMEFMT& f = pDev->CP_DateTime;
    // The time starts empty, so a record without a time still gives a valid second text for the
    // join.
    WCHAR szDate[48], szTime[48] = {0};
    if (!TakeFormatText(g_OptDateFormat, f.wDateFormat, TRUE, szDate, 48))
        return;
    // The time code is looked up only while the time is printed; an unknown code in an unused
    // field does not hold up the sample.
    if (f.bTimeFormat && !TakeFormatText(g_OptTimeFormat, f.wTimeFormat, FALSE, szTime, 48))
        return;
    WCHAR szSample[64];
    FormatMsgTexts(szSample, 64, L"%s %s", szDate, szTime);
    // The last character is the time's closing bracket or, without a time, the blank of the
    // format. "[Y/M]" and "[H:M]" join to "Y/M H:M]" and end as "Y/M H:M"; without the time "Y/M "
    // ends as "Y/M".
    int n = lstrlenW(szSample);
    if (n > 0)
        szSample[n - 1] = 0;
    SetDlgItemTextW(hDlg, IDC_CPE_DATETIME_SAMPLE, szSample);
}

static void ShowStartNumber(HWND hDlg, const OEMDEV* pDev)
{
    WCHAR szNumber[16];
    FormatStartNumber(pDev->dwStartNumber, pDev->bDigit != 0, szNumber, 16);
    SetDlgItemTextW(hDlg, IDC_CPE_STARTNUM_TEXT, szNumber);
}

static void ShowTextPaneFields(HWND hDlg, const OEMDEV* pDev)
{
    // All the boxes are set, those the second type hides as well, so each box agrees with its
    // devmode byte.
    for (const CPEITEM& item : kPrintItems)
        ButtonSetCheck(hDlg, item.nCtlId, pDev->*item.pField ? BST_CHECKED : BST_UNCHECKED);
    SelectCpeStamp(hDlg, pDev);
    SelectCpeOption(hDlg, IDC_CPE_SIZE_LIST, pDev->nPatternSize);
    // The cast keeps a negative angle to 16 bits: -45 is looked up as 65491 and not as a
    // sign-extended 32-bit value. OnFieldList puts an angle back in the same form.
    SelectCpeOption(hDlg, IDC_CPE_ANGLE_LIST, (WORD)pDev->nAngle);
    ShowDateTimeSample(hDlg, pDev);
    ShowStartNumber(hDlg, pDev);
}

static void UpdateTextPaneStates(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    // Must come first: it may set bStamp, and the stamp list below is enabled by that byte. Its
    // result is not needed here.
    RequireOneItem(hDlg, pDev);
    EnableDlgItem(hDlg, IDC_CPE_STAMP_LIST, pDev->bStamp != 0);
    for (int id : {IDC_CPE_DATETIME_LABEL, IDC_CPE_DATETIME_SAMPLE, IDC_CPE_DATETIME_EDIT})
        EnableDlgItem(hDlg, id, pDev->bTimeDate != 0);
    for (int id : {IDC_CPE_STARTNUM_LABEL, IDC_CPE_STARTNUM_TEXT, IDC_CPE_DISTNUM_EDIT})
        EnableDlgItem(hDlg, id, pDev->bDistributionNumber != 0);
    if (IsType2())
        for (int id : kType2Hidden)
            ShowDlgItem(hDlg, id, FALSE);
    // Must come last, since it overrides the enabling done above. The Default button belongs to
    // the parent dialog and is locked there.
    if (!CanChangeDocSettings(pCtx)) {
        for (int id : kTextPaneLockList)
            EnableDlgItem(hDlg, id, FALSE);
        EnableDlgItem(GetParent(hDlg), IDC_DEFAULT, FALSE);
    }
}

static void InitTextPane(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, IDD_CPE_TEXTPANE, pCtx);
    ReplaceDlgDispString(hDlg, g_DispCopyProtectEdit);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // With no item set the pane opens with the stamp on. Done before the boxes are filled, or else
    // UpdateTextPaneStates would find them all clear and greet the user with the message box.
    if (!pDev->bStamp && !pDev->bTimeDate && !pDev->bSerialNo && !pDev->bDistributionNumber && !pDev->bJobNumber) {
        pDev->bStamp = 1;
        pDev->nStampType = 0;
        pDev->nFixedStamp = 1;
    }
    AttachPageToolWnd(hDlg);
    RecreateStopIconTips(hDlg);
    StoreStopIconRectExp(hDlg);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    // The lists are filled before ShowTextPaneFields, which can select only among entries that
    // exist.
    FillCpeStampList(hDlg, pCtx);
    FillCpeOptionList(hDlg, IDC_CPE_SIZE_LIST, g_OptCPE_TextSize);
    FillCpeOptionList(hDlg, IDC_CPE_ANGLE_LIST, g_OptCPE_TextAngle);
    ShowTextPaneFields(hDlg, pDev);
    UpdateTextPaneStates(hDlg, pCtx, pDev);
}

// A list over one field: the old value back when the checker refuses.
template <typename T> static void OnFieldList(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev, int nId, T* pField)
{
    // Kept before the write, because the checker is given the control's id and not the new value:
    // the value has to be in the devmode when it judges.
    T old = *pField;
    DWORD dw = 0;
    // When no option can be read the field keeps its value, and the checker and the states still
    // run.
    if (ReadCpeOption(hDlg, nId, &dw))
        *pField = (T)dw;
    if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
        *pField = old;
        // Going through the unsigned type of the same width stops sign extension: a SHORT of -45
        // becomes 65491, as in ShowTextPaneFields.
        SelectCpeOption(hDlg, nId, (DWORD)(std::make_unsigned_t<T>)old);
    }
    UpdateTextPaneStates(hDlg, pCtx, pDev);
}

static void OnDefault(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DlgEnsureFocusCtrl(GetParent(hDlg), IDC_DEFAULT);
    // Copies just the fields this pane edits, so the rest of the devmode stays as it is. A new
    // field of the pane needs a line here too. Without a default devmode nothing is copied and the
    // pane is merely shown again.
    if (const OEMDEV* d = GetCtxDefOEMDev(pCtx)) {
        pDev->bStamp = d->bStamp;
        pDev->nStampType = d->nStampType;
        pDev->nFixedStamp = d->nFixedStamp;
        pDev->nRecordStamp = d->nRecordStamp;
        pDev->bTimeDate = d->bTimeDate;
        pDev->CP_DateTime = d->CP_DateTime;
        pDev->bSerialNo = d->bSerialNo;
        pDev->bDistributionNumber = d->bDistributionNumber;
        pDev->dwStartNumber = d->dwStartNumber;
        pDev->bDigit = d->bDigit;
        pDev->bJobNumber = d->bJobNumber;
        pDev->nPatternSize = d->nPatternSize;
        pDev->nAngle = d->nAngle;
    }
    // The boxes must show the copied values before UpdateTextPaneStates tests them; with the old
    // ones still showing, it could raise the message wrongly or miss an empty choice.
    ShowTextPaneFields(hDlg, pDev);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    UpdateTextPaneStates(hDlg, pCtx, pDev);
}

static LRESULT OnTextPaneCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam);
    for (const CPEITEM& item : kPrintItems) {
        if (item.nCtlId != nId || HIWORD(wParam) != BN_CLICKED)
            continue;
        // The old byte is kept so that a refusal can restore the devmode and the box together.
        BYTE old = pDev->*item.pField;
        pDev->*item.pField = ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), nId, -1, 0))) {
            pDev->*item.pField = old;
            ButtonSetCheck(hDlg, nId, old ? BST_CHECKED : BST_UNCHECKED);
        }
        UpdateTextPaneStates(hDlg, pCtx, pDev);
        return 1;
    }
    switch (nId) {
    case IDC_CPE_STAMP_LIST: {
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        // The stamp is described by three fields that ReadCpeStamp may change, so they are saved
        // and restored as one set; restoring some of them could name a different stamp.
        BYTE nType = pDev->nStampType, nFixed = pDev->nFixedStamp, nRecord = pDev->nRecordStamp;
        ReadCpeStamp(hDlg, pDev);
        if (IsCpeRefused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_CPE_STAMP_LIST, -1, 0))) {
            pDev->nStampType = nType;
            pDev->nFixedStamp = nFixed;
            pDev->nRecordStamp = nRecord;
            SelectCpeStamp(hDlg, pDev);
        }
        UpdateTextPaneStates(hDlg, pCtx, pDev);
        return 1;
    }
    case IDC_CPE_SIZE_LIST:
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        OnFieldList(hDlg, pCtx, pDev, nId, &pDev->nPatternSize);
        return 1;
    case IDC_CPE_ANGLE_LIST:
        if (HIWORD(wParam) != CBN_SELENDOK)
            return 0;
        OnFieldList(hDlg, pCtx, pDev, nId, &pDev->nAngle);
        return 1;
    case IDC_CPE_DATETIME_EDIT:
        // Selector 1 makes the format dialog edit CP_DateTime. It is set before the dialog opens,
        // because that dialog looks the record up at its start and again at each command.
        if (PAGEDATA* pData = GetCtxPageData(pCtx))
            pData->nDateTimeTarget = 1;
        // The format dialog edits the record in place and puts the devmode back on Cancel, so the
        // sample needs a new text only after OK.
        if (Popup_DateTimeFormatDlg(hDlg, pCtx) == IDOK)
            ShowDateTimeSample(hDlg, pDev);
        return 1;
    case IDC_CPE_DISTNUM_EDIT:
        if (PAGEDATA* pData = GetCtxPageData(pCtx))
            pData->byDistNumSel = 1;
        if (Popup_DistributionNumEditDlg(hDlg, pCtx) == IDOK)
            ShowStartNumber(hDlg, pDev);
        return 1;
    case IDC_DEFAULT:
        OnDefault(hDlg, pCtx, pDev);
        return 1;
    }
    return 0;
}

// The controls into the devmode (a tab change, OK); with nothing to print
// only the stamp is turned on again.
static void StoreTextPane(HWND hDlg)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev || !RequireOneItem(hDlg, pDev))
        return;
    // Items that are not offered keep their devmode bytes, although their hidden boxes could be
    // read. The date format is not read here, as its dialog has already written it.
    for (const CPEITEM& item : kPrintItems)
        if (IsItemOffered(item))
            pDev->*item.pField = ButtonGetCheck(hDlg, item.nCtlId) == BST_CHECKED ? 1 : 0;
    ReadCpeStamp(hDlg, pDev);
    DWORD dw = 0;
    // A list without a readable choice leaves its field alone.
    if (ReadCpeOption(hDlg, IDC_CPE_SIZE_LIST, &dw))
        pDev->nPatternSize = (BYTE)dw;
    if (ReadCpeOption(hDlg, IDC_CPE_ANGLE_LIST, &dw))
        pDev->nAngle = (SHORT)dw;
}

/***********************************************************************
 *  CopyProtectTextPaneProc
 */
INT_PTR CALLBACK CopyProtectTextPaneProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The prologue sees each message first, WM_INITDIALOG included; when it takes one, its own
    // result is returned and nothing below runs.
    if (RunSubDlgPrologue(IDD_CPE_TEXTPANE, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitTextPane(hDlg, (PAGECTX*)lParam);
        // FALSE tells Windows not to move the keyboard focus into the pane.
        return 0;
    case WM_COMMAND:
        return OnTextPaneCommand(hDlg, wParam);
    case WM_CPE_STORE:
        StoreTextPane(hDlg);
        return 1;
    case WM_CPE_REFRESH: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
        if (!pDev)
            return 0;
        // Runs before the fields are shown, so that a value the checker may have changed is the
        // one that appears.
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
        ShowTextPaneFields(hDlg, pDev);
        UpdateTextPaneStates(hDlg, pCtx, pDev);
        return 1;
    }
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* pItem = (MEASUREITEMSTRUCT*)lParam;
        // Windows asks for the height of a fixed owner-drawn list before WM_INITDIALOG, when the
        // page context is not yet stored; this branch therefore uses nothing but the message.
        if (pItem && pItem->CtlID == IDC_CPE_ANGLE_LIST) {
            pItem->itemHeight = 32;
            return 1;
        }
        return 0;
    }
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        if (pItem && pItem->CtlID == IDC_CPE_ANGLE_LIST) {
            DrawCpeListItem(pItem, CPEPIC_ANGLE);
            return 1;
        }
        if (pItem && pItem->CtlID == IDC_STOP_CPE_TEXT) {
            ReqDrawStopInfoIconExp(hDlg, IDC_STOP_CPE_TEXT, pItem);
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kTextPaneHelpMap);
        return 1;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kTextPaneHelpMap);
        return 1;
    case WM_DESTROY:
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
