// The Device Option page of the printer sheet: the installed options and
// the choice of the selected one, the web connection, the job encryption
// key, the media per input tray, and reading all of them from the device.
#include "pages/deviceoption/deviceoption.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/ddproc.h"
#include "core/model/devoptionlist.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "core/ciphers/encinfo.h"
#include "framework/dispstrings.h"
#include "resources/templates/ctlids.h"

#include <commctrl.h>
#include <initializer_list>

// Runs one property sheet page over the sheet's DEVOPTION block and its printer-page state. The
// dialog procedure passes messages to handlers: activation reads the device and fills the controls
// from the block, commands write a choice into the block and take it back when DoConstraints
// refuses it, and deactivation checks and stores what remains. Option[i] of the block holds the
// position of the current choice among the choices of row i of g_DeviceOptionList, so the option
// list, the choice combo and the stored number all depend on the order of that table. The
// encryption key is held in plain form in the sheet state, goes into the block enciphered, and is
// wiped from the state when the page is destroyed.
constexpr int ENCKEY_MAX = 20;

// Pairs of control id and help context id; several controls may share one topic, as 1200 and 1104
// share 11100. The {0, 0} pair ends the array, so new pairs go before it.
static const HELPIDMAP kDevOptionHelpMap[] = {
    {1200, 11100}, {1104, 11100}, {1329, 7020}, {1078, 7020}, {1079, 7030}, {1081, 7030}, {1120, 7040},
    {1062, 7040},  {1845, 7070},  {1844, 7070}, {1847, 7080}, {1858, 7100}, {2187, 7110}, {2188, 7110},
    {1840, 7120},  {1841, 7120},  {1842, 7130}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {0, 0},
};

// Without a capability block the key counts as unsupported. Showing, storing, checking and
// enabling the key all depend on this test.
static BOOL EncKeyOn() { return g_CapsBlock && g_CapsBlock->EncryptionKey; }

// Rows shown in the option list: those with two choices or more.
static int ChoiceCount(const DEVOPTIONROW& row)
{
    // A row without a choice table gives 0. The count ends at the first empty keyword, so the
    // table must be closed by such an entry.
    int n = 0;
    for (const OPTTBLREC* p = row.pChoices; p && p->hdr.szKeyword[0]; p++)
        n++;
    return n;
}

// Finds the table row whose dwValue is nValue. *pIndex is written only on a match and is the row's
// index in the full table, the one that addresses pDevOption->Option; it is not the position in
// the list box, which leaves rows out.
static const DEVOPTIONROW* RowByValue(LRESULT nValue, DWORD* pIndex)
{
    for (DWORD i = 0; g_DeviceOptionList && i < (DWORD)DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0];
         i++)
        if ((LRESULT)g_DeviceOptionList[i].hdr.dwValue == nValue) {
            *pIndex = i;
            return &g_DeviceOptionList[i];
        }
    return NULL;
}

// The dwValue that FillInstalledOptionList attached to the selected line, or -1 without a
// selection. OnChoiceChosen turns away negative values for this reason.
static LRESULT SelectedRowValue(HWND hDlg)
{
    LRESULT nSel = SendDlgItemMessageW(hDlg, IDC_DO_OPTION_LIST, LB_GETCURSEL, 0, 0);
    return nSel == LB_ERR ? -1 : SendDlgItemMessageW(hDlg, IDC_DO_OPTION_LIST, LB_GETITEMDATA, nSel, 0);
}

// One line per option with its current choice after a tab.
static void FillInstalledOptionList(HWND hDlg, const DEVOPTION* pDevOption)
{
    HWND hList = GetDlgItem(hDlg, IDC_DO_OPTION_LIST);
    if (!hList || !pDevOption)
        return;
    // Selection and scroll position are saved here because LB_RESETCONTENT loses both, and the
    // list is refilled after each choice the user makes.
    LRESULT nSel = SendMessageW(hList, LB_GETCURSEL, 0, 0);
    LRESULT nTop = SendMessageW(hList, LB_GETTOPINDEX, 0, 0);
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    for (DWORD i = 0; g_DeviceOptionList && i < (DWORD)DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0];
         i++) {
        const DEVOPTIONROW& row = g_DeviceOptionList[i];
        // Rows left out here make list positions and table indexes differ: if row 0 has one choice
        // and row 1 has two, row 1 stands at list position 0. That is why each line carries its
        // row's dwValue as item data.
        if (ChoiceCount(row) < 2)
            continue;
        WCHAR szLine[120];
        lstrcpynW(szLine, row.szText, 48);
        lstrcatW(szLine, L"\t");
        int k = 0;
        // The stored number is compared with the choice's position k, not with its dwValue. A
        // number beyond the last choice matches nothing, and the line then ends after the tab.
        for (const OPTTBLREC* p = row.pChoices; p->hdr.szKeyword[0]; p++, k++)
            if ((DWORD)k == pDevOption->Option[i])
                lstrcatW(szLine, p->szText);
        LRESULT n = SendMessageW(hList, LB_ADDSTRING, 0, (LPARAM)szLine);
        if (n >= 0)
            SendMessageW(hList, LB_SETITEMDATA, n, (LPARAM)row.hdr.dwValue);
    }
    SendMessageW(hList, LB_SETCURSEL, nSel == LB_ERR ? 0 : nSel, 0);
    SendMessageW(hList, LB_SETTOPINDEX, nTop == LB_ERR ? 0 : nTop, 0);
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    // Nothing was painted while redraw was off, so the whole list has to be invalidated once it is
    // on again.
    InvalidateRect(hList, NULL, TRUE);
}

// Shows the choices of the row selected in the option list. The combo is emptied before the row is
// looked up, so without a selected row it stays empty instead of keeping the choices of an earlier
// one.
static void FillChoiceCombo(HWND hDlg, const DEVOPTION* pDevOption)
{
    ComboResetContent(hDlg, IDC_DO_CHOICE_COMBO);
    DWORD iRow = 0;
    const DEVOPTIONROW* pRow = RowByValue(SelectedRowValue(hDlg), &iRow);
    if (!pRow || !pDevOption)
        return;
    int k = 0;
    for (const OPTTBLREC* p = pRow->pChoices; p && p->hdr.szKeyword[0]; p++, k++) {
        int n = ComboInsertString(hDlg, IDC_DO_CHOICE_COMBO, k, p->szText);
        if (n >= 0)
            ComboSetItemData(hDlg, IDC_DO_CHOICE_COMBO, n, (LPARAM)p);
    }
    // After the loop k is the number of choices. With two choices a stored 0 or 1 is selected,
    // while a stored 2 gives -1 and leaves the combo without a selection.
    ComboSetCurSel(hDlg, IDC_DO_CHOICE_COMBO, pDevOption->Option[iRow] < (DWORD)k ? (int)pDevOption->Option[iRow] : -1);
}

void RefillDeviceOptionLists(HWND hDlg, const PAGECTX* pCtx)
{
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    // The list comes first because the combo is filled from the list's selected row. The combo's
    // index is then remembered as the choice OnChoiceChosen returns to after a refusal.
    FillInstalledOptionList(hDlg, pDevOption);
    FillChoiceCombo(hDlg, pDevOption);
    if (PRNPAGESTATE* st = GetPrnPageState(pCtx))
        st->nChoiceIndex = ComboGetCurSel(hDlg, IDC_DO_CHOICE_COMBO);
}

void RefillTrayList(HWND hDlg, const PAGECTX* pCtx)
{
    FillMediaTypeTrayList(hDlg, (PAGECTX*)pCtx, IDC_DO_TRAY_LIST);
}

// The tab stop sits past the widest option text shown.
static void SetOptionTabStop(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_DO_OPTION_LIST);
    HDC hdc = hList ? GetDC(hList) : NULL;
    if (!hdc)
        return;
    // The widths are only right when measured in the list's own font. The old font goes back
    // before the device context is released.
    HGDIOBJ hOld = SelectObject(hdc, (HFONT)SendMessageW(hList, WM_GETFONT, 0, 0));
    int nWidest = 0;
    for (const DEVOPTIONROW* p = g_DeviceOptionList; p && p->hdr.szKeyword[0]; p++) {
        SIZE sz = {0, 0};
        if (ChoiceCount(*p) >= 2 && GetTextExtentPoint32W(hdc, p->szText, lstrlenW(p->szText), &sz) && sz.cx > nWidest)
            nWidest = sz.cx;
    }
    SelectObject(hdc, hOld);
    ReleaseDC(hList, hdc);
    RECT rc = {0, 0, 4, 8};
    MapDialogRect(hDlg, &rc);
    int nBase = rc.right > 1 ? rc.right : 1;
    // List box tab stops count in dialog units, a quarter of the average character width each, so
    // the pixel width is converted. MapDialogRect turns 4 units into nBase pixels: with a widest
    // text of 120 and nBase 6, the stop is 120 * 4 / 6 + 10 = 90 units, or 135 pixels, which
    // leaves a gap of 15.
    int nTab = nWidest * 4 / nBase + 10;
    SendMessageW(hList, LB_SETTABSTOPS, 1, (LPARAM)&nTab);
}

/***********************************************************************
 *  ShowEncryptionKey
 *
 * The edit is masked; the device's own key is never shown, only asterisks
 * stand for it.
 */
void ShowEncryptionKey(HWND hDlg, const PAGECTX* pCtx)
{
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    if (!EncKeyOn() || !st)
        return;
    // A key not read from the device is shown from szStoredKey, so LoadStoredKey has to run before
    // this. When the device's key kind is 3, no branch applies and the edit keeps its text.
    if (!st->bEncAcquired)
        SetDlgItemTextA(hDlg, IDC_DO_ENCKEY_EDIT, st->szStoredKey);
    else if (st->wEncKind == 1 && !st->szDeviceKey[0])
        SetDlgItemTextA(hDlg, IDC_DO_ENCKEY_EDIT, "");
    else if (st->wEncKind == 1 || st->wEncKind == 2)
        SetDlgItemTextA(hDlg, IDC_DO_ENCKEY_EDIT, "********************");
}

// The block's key deciphered into the sheet state.
static void LoadStoredKey(const PAGECTX* pCtx)
{
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!st || !pDevOption)
        return;
    // The buffer is one byte longer than the block's field, so a completely filled field still
    // ends in a zero.
    BYTE buf[sizeof(pDevOption->byEncryptionKeyData) + 1] = {0};
    CopyMemory(buf, pDevOption->byEncryptionKeyData, sizeof(pDevOption->byEncryptionKeyData));
    // A length of zero, a negative one or one beyond the field skips the deciphering and gives cb
    // = 0. The stored key is then empty, and no enciphered bytes are taken for key text.
    SHORT n = pDevOption->nEncryptionKeyLen;
    DWORD cb = n > 0 && (DWORD)n <= sizeof(pDevOption->byEncryptionKeyData)
                   ? DecryptUIPassword(GetCtxPrinterHandle(pCtx), buf, (DWORD)n, sizeof(pDevOption->byEncryptionKeyData))
                   : 0;
    ZeroMemory(st->szStoredKey, sizeof(st->szStoredKey));
    // At most 20 characters are copied into the 21 bytes of szStoredKey, and the last byte is set
    // to zero separately.
    CopyMemory(st->szStoredKey, buf, cb < (DWORD)ENCKEY_MAX ? cb : ENCKEY_MAX);
    st->szStoredKey[ENCKEY_MAX] = 0;
    SecureZeroMemory(buf, sizeof(buf));
}

/***********************************************************************
 *  StoreEncryptionKey
 *
 * The device's user-defined key when it gave one, else the typed text; a
 * failed encryption leaves the block's key empty, never the plain text.
 */
static void StoreEncryptionKey(HWND hDlg, const PAGECTX* pCtx)
{
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!EncKeyOn() || !st || !pDevOption)
        return;
    char szKey[sizeof(pDevOption->byEncryptionKeyData)] = {0};
    // For a user-defined device key the edit holds only asterisks, so the key must come from the
    // sheet state; reading the edit would store the mask as the key.
    if (st->bEncAcquired && st->wEncKind == 2 && st->szDeviceKey[0])
        lstrcpynA(szKey, st->szDeviceKey, sizeof(szKey));
    else
        GetDlgItemTextA(hDlg, IDC_DO_ENCKEY_EDIT, szKey, sizeof(szKey) - 1);
    lstrcpynA(st->szStoredKey, szKey, ENCKEY_MAX + 1);
    BYTE buf[sizeof(pDevOption->byEncryptionKeyData)] = {0};
    lstrcpynA((char*)buf, szKey, ENCKEY_MAX + 1);
    DWORD n = EncryptUIPassword(GetCtxPrinterHandle(pCtx), buf, sizeof(buf));
    ZeroMemory(pDevOption->byEncryptionKeyData, sizeof(pDevOption->byEncryptionKeyData));
    // A result counts as enciphered only if its length is between 1 and the buffer size and its
    // bytes differ from the key text. The field was zeroed before, so in the other case the block
    // holds zeros and length 0.
    if (n && n <= sizeof(buf) && lstrcmpA((const char*)buf, szKey) != 0) {
        CopyMemory(pDevOption->byEncryptionKeyData, buf, n);
        pDevOption->nEncryptionKeyLen = (SHORT)n;
    } else {
        pDevOption->nEncryptionKeyLen = 0;
    }
    SecureZeroMemory(buf, sizeof(buf));
    SecureZeroMemory(szKey, sizeof(szKey));
}

// Each entry carries a pointer to its g_OptVistaline record, which the selection handler and
// OnKillActive read back for the value. If no record matches the block's value, nothing is
// selected, and OnKillActive does not let the user leave until an entry is chosen.
static void FillWebConnCombo(HWND hDlg, const DEVOPTION* pDevOption)
{
    ComboResetContent(hDlg, IDC_DO_WEBCONN_COMBO);
    int k = 0;
    for (const OPTTBLREC* p = g_OptVistaline; p->hdr.szKeyword[0]; p++, k++) {
        int n = ComboInsertString(hDlg, IDC_DO_WEBCONN_COMBO, k, p->szText);
        if (n >= 0) {
            ComboSetItemData(hDlg, IDC_DO_WEBCONN_COMBO, n, (LPARAM)p);
            if (pDevOption && p->hdr.dwValue == pDevOption->Vistaline)
                ComboSetCurSel(hDlg, IDC_DO_WEBCONN_COMBO, n);
        }
    }
}

/***********************************************************************
 *  UpdateDeviceOptionControls
 */
void UpdateDeviceOptionControls(HWND hDlg, const PAGECTX* pCtx)
{
    const DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pDevOption || !st || !pData)
        return;
    // Manual changes are allowed unless automatic acquisition is on and the device was reached,
    // since the options then come from the device.
    BOOL bManual = !pDevOption->AutoAcquisition || !st->bReachable;
    EnableDlgItem(hDlg, IDC_DO_TRAY_REFILL, bManual);
    EnableDlgItem(hDlg, IDC_DO_CHOICE_COMBO, bManual);
    BOOL bNoAddress = !pData->szDeviceAddress[0];
    for (int id : {IDC_DO_NOADDR_REFRESH, IDC_DO_NOADDR_CONSUM, IDC_DO_NOADDR_WEB})
        ShowDlgItem(hDlg, id, bNoAddress);
    // With automatic acquisition on and the key setting read from the device, both key controls
    // are locked. Otherwise the edit also needs the check box set, so the box must show the
    // block's value before this function runs.
    BOOL bKeyCheck = EncKeyOn() && !(st->bEncAcquired && pDevOption->AutoAcquisition);
    ShowDlgItem(hDlg, IDC_DO_ENCKEY_CHECK, EncKeyOn());
    ShowDlgItem(hDlg, IDC_DO_ENCKEY_EDIT, EncKeyOn());
    EnableDlgItem(hDlg, IDC_DO_ENCKEY_CHECK, bKeyCheck);
    EnableDlgItem(hDlg, IDC_DO_ENCKEY_EDIT, bKeyCheck && ButtonGetCheck(hDlg, IDC_DO_ENCKEY_CHECK) == BST_CHECKED);
    EnableDlgItem(hDlg, IDC_DO_WEBCONN_OPEN, pDevOption->Vistaline != 0 || !bNoAddress);
    EnableDlgItem(hDlg, IDC_DO_WEBPAGE, !bNoAddress);
    EnableDlgItem(hDlg, IDC_DO_CONSUMABLES, !bNoAddress);
    // This comes last because it overrides what was enabled above: a user who may not change
    // printer settings gets these controls disabled whatever the device state is.
    if (!CanChangePrnSettings(pCtx))
        for (int id : {IDC_DO_CHOICE_COMBO, IDC_DO_REFRESH, IDC_DO_TRAY_REFILL, IDC_DO_ACQSETTING,
                       IDC_DO_WEBCONN_COMBO, IDC_DO_WEBCONN_OPEN, IDC_DO_ENCKEY_CHECK, IDC_DO_ENCKEY_EDIT})
            EnableDlgItem(hDlg, id, FALSE);
}

static void InitDeviceOptionPage(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    SetDlgTemplateId(hDlg, DEVOPTION_PAGE_ID);
    // The sheet state can still hold the flag from before this page was created; clearing it makes
    // the first activation read the device.
    if (PRNPAGESTATE* st = GetPrnPageState(pCtx))
        st->bApplied = FALSE;
    ReplaceDlgDispString(hDlg, g_DispPropConfigure);
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
    SetOptionTabStop(hDlg);
    LimitEditByRule(hDlg, pCtx, IDC_DO_ENCKEY_EDIT, ENCKEY_MAX);
    SetupTrayStatusColumns(hDlg, IDC_DO_TRAY_LIST, TRUE);
    FillInstalledOptionList(hDlg, GetCtxDevOption(pCtx));
    SendDlgItemMessageW(hDlg, IDC_DO_OPTION_LIST, LB_SETCURSEL, 0, 0);
}

static LRESULT OnSetActive(HWND hDlg, PAGECTX* pCtx)
{
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    if (!st || !pDevOption)
        return 0;
    // OnKillActive empties the sheet's address, so this call stands before the acquisition and
    // before UpdateDeviceOptionControls, which enables the device buttons by that address.
    StoreDeviceAddress(hDlg, pCtx);
    // The flag works once: after an Apply one activation goes without acquisition, and the branch
    // below clears it so that the next one reads again. bEncAcquired is reset before a new
    // reading, so an earlier result does not pass for the current one.
    if (!st->bApplied) {
        st->bEncAcquired = FALSE;
        RunActivationAcquisition(hDlg, pCtx);
    } else {
        st->bApplied = FALSE;
    }
    // The refills follow the acquisition because it can change the installed options they display.
    RefillDeviceOptionLists(hDlg, pCtx);
    RefillTrayList(hDlg, pCtx);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, (int)SelectedRowValue(hDlg), 0);
    DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
    // The order matters from here on: the stored key is loaded before it is shown, and the check
    // box is set before UpdateDeviceOptionControls reads it to enable the edit.
    LoadStoredKey(pCtx);
    ButtonSetCheck(hDlg, IDC_DO_ENCKEY_CHECK, pDevOption->EncryptionKey ? BST_CHECKED : BST_UNCHECKED);
    ShowEncryptionKey(hDlg, pCtx);
    FillWebConnCombo(hDlg, pDevOption);
    UpdateDeviceOptionControls(hDlg, pCtx);
    return 0;
}

// Checks and stores the page's values before it loses activation. A DWLP_MSGRESULT of TRUE keeps
// the user on the page, with the focus on the control at fault; FALSE lets the change go on. The
// return value 1 tells the dialog manager to use that result.
static LRESULT OnKillActive(HWND hDlg, PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PAGEDATA* pData = GetCtxPageData(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    if (!pDevOption || !pData || !st)
        return 0;
    if (!GetCtxNoSaveFlag(pCtx))
        SyncHostInstallOptions(pCtx, pDevOption);
    ZeroMemory(pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    st->bApplied = FALSE;
    int nSel = ComboGetCurSel(hDlg, IDC_DO_WEBCONN_COMBO);
    LRESULT r = nSel >= 0 ? ComboGetItemData(hDlg, IDC_DO_WEBCONN_COMBO, nSel) : CB_ERR;
    // Besides a failed read, a null item pointer is turned away, because the record is
    // dereferenced right after.
    if (r == CB_ERR || !r) {
        SetFocus(GetDlgItem(hDlg, IDC_DO_WEBCONN_COMBO));
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);
        return 1;
    }
    pDevOption->Vistaline = (BYTE)((const OPTTBLREC*)r)->hdr.dwValue;
    // The key text is checked only while encryption is switched on in the block. Storing comes
    // after the check, so a refused text does not reach the block.
    if (EncKeyOn() && pDevOption->EncryptionKey &&
        !CheckEditRuleText(hDlg, pCtx, IDC_DO_ENCKEY_EDIT, 0, 0, 0, ENCKEY_MAX)) {
        SetFocus(GetDlgItem(hDlg, IDC_DO_ENCKEY_EDIT));
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, TRUE);
        return 1;
    }
    StoreEncryptionKey(hDlg, pCtx);
    SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, FALSE);
    return 1;
}

static LRESULT OnDevOptionNotify(HWND hDlg, const NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pHdr || !pCtx)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        return OnSetActive(hDlg, pCtx);
    case PSN_KILLACTIVE:
        return OnKillActive(hDlg, pCtx);
    case PSN_APPLY:
        // The key goes into the block before the printer data is written, so that the written data
        // includes it.
        StoreEncryptionKey(hDlg, pCtx);
        NotifyHostCallback(pCtx, 6);
        if (!GetCtxNoSaveFlag(pCtx))
            WriteFreeMemPrinterData(pCtx);
        if (PRNPAGESTATE* st = GetPrnPageState(pCtx))
            st->bApplied = TRUE;
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, PSNRET_NOERROR);
        return 1;
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, 7000);
        return 0;
    }
    return 0;
}

// The callers write the new value into the block first, then ask DoConstraints, and on 100 or 101
// put the earlier value back.
static BOOL Refused(DWORD r) { return r == 100 || r == 101; }

// The chosen choice into the selected option's row; an "OpInTrayN" row
// keeps the tray units in order: enabling N enables those below it,
// disabling N disables those above it.
static void StoreChoice(DEVOPTION* pDevOption, DWORD iRow, DWORD k)
{
    pDevOption->Option[iRow] = k;
    const DEVOPTIONROW& row = g_DeviceOptionList[iRow];
    // Only the first eight characters are compared, so the number after them can vary. Any other
    // option is finished once its own choice is stored.
    if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, row.hdr.szKeyword, 8, "OpInTray", 8) != CSTR_EQUAL ||
        !row.pChoices)
        return;
    int nTray = atoi(row.hdr.szKeyword + 8);
    BOOL bEnable = CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, row.pChoices[k].hdr.szKeyword, 3, "Ena", 3) ==
                   CSTR_EQUAL;
    for (DWORD i = 0; i < (DWORD)DEVOPTION_MAX_OPTIONS && g_DeviceOptionList[i].hdr.szKeyword[0]; i++) {
        const DEVOPTIONROW& other = g_DeviceOptionList[i];
        if (i == iRow || !other.pChoices ||
            CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, other.hdr.szKeyword, 8, "OpInTray", 8) != CSTR_EQUAL)
            continue;
        int n = atoi(other.hdr.szKeyword + 8);
        // Enabling tray 3 passes over trays 3 and up and sets tray 2 to its "Ena" choice.
        // Disabling tray 3 passes over trays 3 and below and sets tray 4 to its "Dis" choice.
        if (bEnable ? n >= nTray : n <= nTray)
            continue;
        // The position of the first choice with the wanted prefix is stored. A tray without such a
        // choice keeps its setting.
        for (DWORD c = 0; other.pChoices[c].hdr.szKeyword[0]; c++)
            if (CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, other.pChoices[c].hdr.szKeyword, 3,
                               bEnable ? "Ena" : "Dis", 3) == CSTR_EQUAL) {
                pDevOption->Option[i] = c;
                break;
            }
    }
}

static LRESULT OnChoiceChosen(HWND hDlg, PAGECTX* pCtx)
{
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    DWORD iRow = 0;
    LRESULT nValue = SelectedRowValue(hDlg);
    if (!pDevOption || !st || nValue < 0 || !RowByValue(nValue, &iRow))
        return 1;
    int nSel = ComboGetCurSel(hDlg, IDC_DO_CHOICE_COMBO);
    if (nSel < 0)
        return 1;
    StoreChoice(pDevOption, iRow, (DWORD)nSel);
    if (Refused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_DO_CHOICE_COMBO, (int)nValue, 0)) &&
        st->nChoiceIndex >= 0) {
        // Combo and block return together to the remembered choice. Setting a combo's selection by
        // message raises no CBN_SELENDOK, so this does not enter the handler again.
        ComboSetCurSel(hDlg, IDC_DO_CHOICE_COMBO, st->nChoiceIndex);
        pDevOption->Option[iRow] = (DWORD)st->nChoiceIndex;
    }
    DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
    // The option's line includes the text of its choice, so the list is rebuilt after a change.
    FillInstalledOptionList(hDlg, pDevOption);
    st->nChoiceIndex = ComboGetCurSel(hDlg, IDC_DO_CHOICE_COMBO);
    PropSheet_Changed(GetParent(hDlg), hDlg);
    InvalidateRect(hDlg, NULL, FALSE);
    return 1;
}

// The device's web page: "http://<address>/".
static void OpenDeviceWebPage(HWND hDlg, const PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (!pData || !pData->szDeviceAddress[0])
        return;
    char szAddr[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddr, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    // At most 64 converted characters are written, so the last element stays zero. With the eight
    // characters around the address and the terminator the URL needs 73 of the 80 elements.
    WCHAR szWide[65] = {0}, szUrl[80];
    MultiByteToWideChar(CP_ACP, 0, szAddr, -1, szWide, 64);
    wsprintfW(szUrl, L"http://%s/", szWide);
    OpenUrlInShell(hDlg, szUrl);
}

static LRESULT OnDevOptionCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    DEVOPTION* pDevOption = GetCtxDevOption(pCtx);
    PRNPAGESTATE* st = GetPrnPageState(pCtx);
    if (!pCtx || !pDevOption || !st)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_DO_OPTION_LIST:
        if (nCode != LBN_SELCHANGE)
            return 0;
        DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_DO_OPTION_LIST, (int)SelectedRowValue(hDlg), 0);
        DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
        // The combo belongs to the selected option, so it is refilled here, and the remembered
        // index is renewed with it; a stale one would make a later refusal restore another
        // option's choice.
        FillChoiceCombo(hDlg, pDevOption);
        st->nChoiceIndex = ComboGetCurSel(hDlg, IDC_DO_CHOICE_COMBO);
        return 1;
    case IDC_DO_CHOICE_COMBO:
        return nCode == CBN_SELENDOK ? OnChoiceChosen(hDlg, pCtx) : 0;
    case IDC_DO_WEBCONN_COMBO: {
        if (nCode != CBN_SELENDOK)
            return 0;
        BYTE nOld = pDevOption->Vistaline;
        int nSel = ComboGetCurSel(hDlg, IDC_DO_WEBCONN_COMBO);
        LRESULT r = nSel >= 0 ? ComboGetItemData(hDlg, IDC_DO_WEBCONN_COMBO, nSel) : CB_ERR;
        if (r != CB_ERR && r)
            pDevOption->Vistaline = (BYTE)((const OPTTBLREC*)r)->hdr.dwValue;
        if (Refused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_DO_WEBCONN_COMBO, -1, 0))) {
            pDevOption->Vistaline = nOld;
            FillWebConnCombo(hDlg, pDevOption);
        }
        DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
        // The comparison comes after a possible refusal, so a value that was put back, or chosen
        // again, does not mark the sheet as changed.
        if (pDevOption->Vistaline != nOld)
            PropSheet_Changed(GetParent(hDlg), hDlg);
        UpdateDeviceOptionControls(hDlg, pCtx);
        return 1;
    }
    case IDC_DO_ENCKEY_CHECK: {
        if (nCode != BN_CLICKED)
            return 0;
        WORD wOld = pDevOption->EncryptionKey;
        if (EncKeyOn())
            pDevOption->EncryptionKey = ButtonGetCheck(hDlg, IDC_DO_ENCKEY_CHECK) == BST_CHECKED ? 1 : 0;
        if (Refused(DoConstraints(0, hDlg, GetPageToolWnd(hDlg), IDC_DO_ENCKEY_CHECK, -1, 0))) {
            pDevOption->EncryptionKey = wOld;
            ButtonSetCheck(hDlg, IDC_DO_ENCKEY_CHECK, wOld ? BST_CHECKED : BST_UNCHECKED);
        }
        DispHintControl(hDlg, pCtx, DEVOPTION_PAGE_ID);
        if (pDevOption->EncryptionKey != wOld)
            PropSheet_Changed(GetParent(hDlg), hDlg);
        UpdateDeviceOptionControls(hDlg, pCtx);
        return 1;
    }
    case IDC_DO_ENCKEY_EDIT: {
        if (nCode != EN_UPDATE)
            return 0;
        // There is room for 21 characters, one more than a key may have, so a text that is one too
        // long is not cut down to the stored key before the comparison.
        char sz[ENCKEY_MAX + 2] = {0};
        GetDlgItemTextA(hDlg, IDC_DO_ENCKEY_EDIT, sz, sizeof(sz));
        // Filling the edit from the program raises EN_UPDATE as well. The comparison with
        // szStoredKey keeps the display of the stored key from marking the sheet as changed.
        if (CheckEditRuleRange(hDlg, pCtx, IDC_DO_ENCKEY_EDIT, 0, 0, 0, ENCKEY_MAX) && lstrcmpA(sz, st->szStoredKey))
            PropSheet_Changed(GetParent(hDlg), hDlg);
        SecureZeroMemory(sz, sizeof(sz));
        return 1;
    }
    case IDC_DO_REFRESH:
        if (nCode == BN_CLICKED)
            RunRefreshAcquisition(hDlg, pCtx);
        return 1;
    case IDC_DO_TRAY_REFILL:
        if (nCode == BN_CLICKED)
            RefillTrayList(hDlg, pCtx);
        return 1;
    case IDC_DO_ACQSETTING:
        // Only a result of 1, given after OK, starts the sequence; the lists are refilled
        // afterwards to show the options it leaves in the block.
        if (nCode == BN_CLICKED && Popup_AcquisitionSettingDlg(hDlg, (LPARAM)pCtx) == 1) {
            RunAcquisitionSettingsSequence(hDlg, pCtx);
            RefillDeviceOptionLists(hDlg, pCtx);
        }
        return 1;
    case IDC_DO_CONSUMABLES:
        if (nCode == BN_CLICKED)
            Popup_ConsumablesDlg(hDlg, (LPARAM)pCtx);
        return 1;
    case IDC_DO_WEBPAGE:
        if (nCode == BN_CLICKED)
            OpenDeviceWebPage(hDlg, pCtx);
        return 1;
    case IDC_DO_WEBCONN_OPEN:
        if (nCode == BN_CLICKED && pDevOption->Vistaline == 0)
            OpenDeviceWebPage(hDlg, pCtx);
        return 1;
    }
    return 0;
}

// The small marks beside the device buttons while the page knows no
// address: the system's warning sign.
static void DrawNoAddressMark(const DRAWITEMSTRUCT* pItem)
{
    FillRect(pItem->hDC, &pItem->rcItem, GetSysColorBrush(COLOR_BTNFACE));
    // A shared system icon belongs to the system and must not be destroyed here.
    HICON hIcon = (HICON)LoadImageW(NULL, (LPCWSTR)IDI_WARNING, IMAGE_ICON, 0, 0, LR_SHARED);
    int cx = pItem->rcItem.right - pItem->rcItem.left, cy = pItem->rcItem.bottom - pItem->rcItem.top;
    // The smaller side keeps the icon square and inside its control: a control of 20 by 16 gets an
    // icon of 16 by 16.
    int n = cx < cy ? cx : cy;
    if (hIcon)
        DrawIconEx(pItem->hDC, pItem->rcItem.left, pItem->rcItem.top, hIcon, n, n, 0, NULL, DI_NORMAL);
}

static LRESULT OnDevOptionDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_DO_CHOICE_COMBO:
    case IDC_DO_WEBCONN_COMBO:
        DrawOwnerComboItem(pItem);
        return 1;
    case IDC_DO_PRINTER_VIEW:
        DrawPreviewPane(DEVOPTION_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, GetPageCtxFromWnd(hDlg), 0);
        return 1;
    case IDC_DO_STOP_OPTION: case IDC_DO_STOP_CHOICE: case IDC_DO_STOP_WEBCONN: case IDC_DO_STOP_ENCKEY:
    case IDC_DO_STOP_TRAY:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_DO_NOADDR_REFRESH: case IDC_DO_NOADDR_CONSUM: case IDC_DO_NOADDR_WEB:
        DrawNoAddressMark(pItem);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  Prc_PrnDeviceOptionProc
 *
 * The Device Option page's dialog procedure, for the host's printer sheet.
 */
extern "C" INT_PTR WINAPI Prc_PrnDeviceOptionProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees every message first. When it reports a message as handled, its
    // result is returned and the switch is not reached.
    if (RunSubDlgPrologue(DEVOPTION_PAGE_ID, TRUE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitDeviceOptionPage(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnDevOptionCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnDevOptionNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnDevOptionDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    // Owner-drawn combos ask for their height while the dialog is being created, before
    // WM_INITDIALOG, so this answer uses nothing but the control id.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (m && (m->CtlID == IDC_DO_CHOICE_COMBO || m->CtlID == IDC_DO_WEBCONN_COMBO)) {
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kDevOptionHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kDevOptionHelpMap);
        return 0;
    case WM_DESTROY: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        if (PRNPAGESTATE* st = GetPrnPageState(pCtx)) {
            // The USB status handle lives in the sheet state, not in the window, so it is released
            // here and then cleared; a later page on the same state does not find a dead handle.
            // Both plain key texts are wiped for the same reason: the state can outlast the page.
            if (st->hUsbStatus && DDProcs().DDProc_DeletePrinterStatus_USB)
                DDProcs().DDProc_DeletePrinterStatus_USB(st->hUsbStatus);
            st->hUsbStatus = NULL;
            SecureZeroMemory(st->szStoredKey, sizeof(st->szStoredKey));
            SecureZeroMemory(st->szDeviceKey, sizeof(st->szDeviceKey));
        }
        DetachPageToolWnd(hDlg);
        return 0;
    }
    }
    return 0;
}
