// The black-and-white adjustment dialog of the Quality page: brightness
// and, on the driver's full interface, contrast of mono printing, each a
// slider, an edit field and spin buttons kept in step. The density row of
// the template is never shown.
#include "pages/quality/quality.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "framework/framework.h"
#include "resources/templates/ctlids.h"

#include <stdlib.h>

// Edits the mono values directly in the sheet's device mode while the dialog is open. Each row has
// a slider, spin buttons and an edit field, and the field's text is the source from which a value
// is stored. A slider move rewrites the text, and a text change stores the value and moves the
// slider. InitMonoAdjustDlg keeps an undo point before anything is edited, because Cancel has to
// take back values that are already written. OK only checks that the shown fields hold valid
// numbers and closes.
constexpr DWORD MONO_DLG_ID = 197;
constexpr DWORD MONO_HELP_TOPIC = 6150;
constexpr int ROW_CONTROLS = 8;

// A row's controls in the order group label, slider, minimum label,
// maximum label, frame, edit field, spin buttons, unit label.
enum { RC_GROUP, RC_SLIDER, RC_MIN, RC_MAX, RC_FRAME, RC_EDIT, RC_SPIN, RC_UNIT };
enum { ROW_DENSITY, ROW_BRIGHTNESS, ROW_CONTRAST, ROW_COUNT };
// Indexed by the ROW_ values first and the RC_ values second. The order within a row must match
// the RC_ enum, since the code picks a control by that position.
static const int kRowIds[ROW_COUNT][ROW_CONTROLS] = {
    {IDC_DNST_GROUP, IDC_DNST_SLIDER, IDC_DNST_MIN, IDC_DNST_MAX, IDC_DNST_FRAME, IDC_DNST_EDIT, IDC_DNST_SPIN,
     IDC_DNST_UNIT},
    {IDC_BRIGHT_GROUP, IDC_BRIGHT_SLIDER, IDC_BRIGHT_MIN, IDC_BRIGHT_MAX, IDC_BRIGHT_FRAME, IDC_BRIGHT_EDIT,
     IDC_BRIGHT_SPIN, IDC_BRIGHT_UNIT},
    {IDC_CONTRAST_GROUP, IDC_CONTRAST_SLIDER, IDC_CONTRAST_MIN, IDC_CONTRAST_MAX, IDC_CONTRAST_FRAME,
     IDC_CONTRAST_EDIT, IDC_CONTRAST_SPIN, IDC_CONTRAST_UNIT},
};

// Pairs of control id and help topic, closed by a pair of zeros, in the form that WinHelp's
// context calls expect.
static const HELPIDMAP kMonoHelpMap[] = {
    {2357, 6201}, {2363, 6201}, {2358, 6201}, {2359, 6201}, {2362, 6201}, {2360, 6201}, {2361, 6201},
    {2366, HELPID_NONE}, {1452, 6200}, {1733, 6200}, {1456, 6200}, {1457, 6200}, {2364, 6200}, {1453, 6200},
    {1454, 6200}, {1455, 6200}, {1458, 6210}, {1734, 6210}, {1462, 6210}, {1463, 6210}, {2365, 6210},
    {1459, 6210}, {1460, 6210}, {1461, 6210}, {1032, 9510}, {1069, HELPID_NONE}, {0, 0},
};

// A row's range, its step (1, or 5 for brightness and contrast) and field.
static void GetRowRange(int nRow, LONG* pnMin, LONG* pnMax, LONG* pnStep)
{
    switch (nRow) {
    case ROW_DENSITY:
        *pnMin = GetMinMonoDensity();
        *pnMax = GetMaxMonoDensity();
        *pnStep = 1;
        return;
    case ROW_BRIGHTNESS:
        *pnMin = GetMinMonoBrightness(5);
        *pnMax = GetMaxMonoBrightness(5);
        break;
    default:
        *pnMin = GetMinMonoContrast(5);
        *pnMax = GetMaxMonoContrast(5);
        break;
    }
    *pnStep = 5;
}

// Returns a pointer into the device mode itself, so writing through it changes the setting at
// once. Any row other than density and brightness gives contrast.
static signed char* RowField(OEMDEV* pDev, int nRow)
{
    return nRow == ROW_DENSITY ? &pDev->nMonoDensity
         : nRow == ROW_BRIGHTNESS ? &pDev->nMonoBrightness : &pDev->nMonoContrast;
}

// The edit field's value; FALSE when it cannot be read or is out of range.
static BOOL ReadRowEdit(HWND hDlg, int nRow, LONG* pnValue)
{
    WCHAR szText[64] = {0};
    GetDlgItemTextW(hDlg, kRowIds[nRow][RC_EDIT], szText, ARRAYSIZE(szText));
    WCHAR* pEnd = NULL;
    long n = wcstol(szText, &pEnd, 10);
    // An empty field leaves pEnd at the start, and trailing characters leave it short of the end;
    // both count as unreadable.
    if (pEnd == szText || *pEnd)
        return FALSE;
    LONG nMin, nMax, nStep;
    GetRowRange(nRow, &nMin, &nMax, &nStep);
    // The typed number is checked against the range first and then cut toward zero to a multiple
    // of the step. With step 5, 13 gives 10 and -13 gives -10.
    if (n < nMin || n > nMax)
        return FALSE;
    *pnValue = (LONG)n / nStep * nStep;
    return TRUE;
}

// Stores the row's edit field; an invalid value stores nothing.
static BOOL StoreRow(HWND hDlg, OEMDEV* pDev, int nRow)
{
    LONG n = 0;
    if (!ReadRowEdit(hDlg, nRow, &n))
        return FALSE;
    *RowField(pDev, nRow) = (signed char)n;
    return TRUE;
}

// Shows the stored value in all three controls. The value is copied to n first, because setting
// the text sends EN_CHANGE, which can store the row again through OnMonoCommand. The slider counts
// steps, not units, so a brightness of 15 puts it at 3.
static void LoadRow(HWND hDlg, const OEMDEV* pDev, int nRow)
{
    LONG n = *RowField((OEMDEV*)pDev, nRow);
    LONG nMin, nMax, nStep;
    GetRowRange(nRow, &nMin, &nMax, &nStep);
    UpDownSetPos32(hDlg, kRowIds[nRow][RC_SPIN], n);
    WCHAR sz[16];
    wsprintfW(sz, L"%d", (int)n);
    SetDlgItemTextW(hDlg, kRowIds[nRow][RC_EDIT], sz);
    TrackSetPos(hDlg, kRowIds[nRow][RC_SLIDER], n / nStep);
}

static void SetupRow(HWND hDlg, int nRow)
{
    const int* ids = kRowIds[nRow];
    LONG nMin, nMax, nStep;
    GetRowRange(nRow, &nMin, &nMax, &nStep);
    EditLimitText(hDlg, ids[RC_EDIT], GetRangeTextLimit(nMin, nMax));
    UpDownSetBuddy(hDlg, ids[RC_SPIN], ids[RC_EDIT]);
    UpDownSetRange32(hDlg, ids[RC_SPIN], nMax, nMin);
    // A single acceleration entry from second 0 makes each spin click move by the row's step,
    // however long the button is held.
    UDACCEL accel = {0, (UINT)nStep};
    SendDlgItemMessageW(hDlg, ids[RC_SPIN], UDM_SETACCEL, 1, (LPARAM)&accel);
    // The slider works in steps, so one notch is one step: a range of -50 to 50 with step 5 would
    // become -10 to 10.
    TrackSetRange(hDlg, ids[RC_SLIDER], (short)(nMin / nStep), (short)(nMax / nStep));
    SendDlgItemMessageW(hDlg, ids[RC_SLIDER], TBM_SETTICFREQ, 1, 0);
    TrackSetPageSize(hDlg, ids[RC_SLIDER], 1);
    TrackSetLineSize(hDlg, ids[RC_SLIDER], 1);
    WCHAR sz[16];
    wsprintfW(sz, L"%d", (int)nMin);
    SetDlgItemTextW(hDlg, ids[RC_MIN], sz);
    wsprintfW(sz, L"+%d", (int)nMax);
    SetDlgItemTextW(hDlg, ids[RC_MAX], sz);
}

// Disables the controls of all three rows, hidden ones included, when the document settings may
// not be changed. The dialog's buttons are left alone.
static void LockRows(HWND hDlg, PAGECTX* pCtx)
{
    ShowDlgItem(hDlg, IDC_DNST_UNIT, FALSE);
    if (CanChangeDocSettings(pCtx))
        return;
    for (const auto& row : kRowIds)
        for (int id : row)
            EnableDlgItem(hDlg, id, FALSE);
}

/***********************************************************************
 *  LayOutMonoRows
 *
 * The shown rows move up into the density row's place (on the full
 * interface contrast into brightness's and brightness into density's;
 * otherwise only brightness), and the buttons and the dialog close up.
 */
static void MoveRowTo(HWND hDlg, int nFrom, int nTo)
{
    for (int i = 0; i < ROW_CONTROLS; i++) {
        // The target place is read from where the other row's controls stand now, so a row must be
        // used as a target before it is moved itself.
        RECT rcTo = {0}, rcFrom = {0};
        GetDlgItemRectInDlg(hDlg, kRowIds[nTo][i], &rcTo);
        GetDlgItemRectInDlg(hDlg, kRowIds[nFrom][i], &rcFrom);
        HWND h = GetDlgItem(hDlg, kRowIds[nFrom][i]);
        if (!h)
            continue;
        // The frame keeps its own left edge and takes only the new height; the other controls take
        // both coordinates.
        int x = i == RC_FRAME ? rcFrom.left : rcTo.left;
        SetWindowPos(h, NULL, x, rcTo.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    }
}

static void LayOutMonoRows(HWND hDlg, BOOL bFull)
{
    RECT rcDlg, rcOK = {0}, rcFrame = {0}, rcLine = {0};
    GetClientRect(hDlg, &rcDlg);
    GetDlgItemRectInDlg(hDlg, IDOK, &rcOK);
    GetDlgItemRectInDlg(hDlg, IDC_CONTRAST_FRAME, &rcFrame);
    GetDlgItemRectInDlg(hDlg, IDC_BOTTOM_LINE, &rcLine);
    // Both gaps are measured before anything moves, since they are restored around the new
    // positions below.
    int nBelowOK = rcDlg.bottom - rcOK.bottom;
    int nAboveLine = rcLine.top - rcFrame.bottom;
    // Contrast has to move first, while brightness still marks the place it goes to.
    if (bFull)
        MoveRowTo(hDlg, ROW_CONTRAST, ROW_BRIGHTNESS);
    MoveRowTo(hDlg, ROW_BRIGHTNESS, ROW_DENSITY);
    GetDlgItemRectInDlg(hDlg, bFull ? IDC_CONTRAST_FRAME : IDC_BRIGHT_FRAME, &rcFrame);
    // The line's top less the old gap is where the contrast frame used to end, so d is the height
    // set free. With the line at 210, a gap of 10 and the last shown frame now ending at 140, d is
    // 60. A negative result moves nothing.
    int d = rcLine.top - nAboveLine - rcFrame.bottom;
    if (d < 0)
        d = 0;
    const int kMoved[] = {IDC_BOTTOM_LINE, IDOK, IDCANCEL, IDC_HELPBUTTON, IDC_DEFAULT};
    for (int id : kMoved)
        MoveDlgItemBy(hDlg, id, 0, -d);
    GetDlgItemRectInDlg(hDlg, IDOK, &rcOK);
    RECT rcWnd;
    GetWindowRect(hDlg, &rcWnd);
    // Height of the title bar and borders, needed because SetWindowPos takes the outer window size
    // while the new height is worked out in client coordinates.
    int nFrameH = (rcWnd.bottom - rcWnd.top) - rcDlg.bottom;
    SetWindowPos(hDlg, NULL, 0, 0, rcWnd.right - rcWnd.left, rcOK.bottom + nBelowOK + nFrameH,
                 SWP_NOMOVE | SWP_NOZORDER);
}

static void InitMonoAdjustDlg(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    KeepDialogUndoPoint(pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, MONO_DLG_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispColorAdjustT1);
    DispHintControl(hDlg, pCtx, MONO_DLG_ID);
    BOOL bFull = IsFullUISheet(pCtx);
    LayOutMonoRows(hDlg, bFull);
    for (int id : kRowIds[ROW_DENSITY])
        ShowDlgItem(hDlg, id, FALSE);
    if (!bFull)
        for (int id : kRowIds[ROW_CONTRAST])
            ShowDlgItem(hDlg, id, FALSE);
    // Ranges and steps are set for every row before LoadRow sets positions. Hidden rows are set up
    // too, so the loops need no special case.
    for (int r = 0; r < ROW_COUNT; r++)
        SetupRow(hDlg, r);
    if (pDev)
        for (int r = 0; r < ROW_COUNT; r++)
            LoadRow(hDlg, pDev, r);
    DoConstraints(0, hDlg, NULL, 0, -1, 0);
    // The lock comes after DoConstraints so that it has the last word on the row controls.
    LockRows(hDlg, pCtx);
}

// Finds the row whose control of kind nPart has this id, or -1 when none does.
static int RowOfControl(int nId, int nPart)
{
    for (int r = 0; r < ROW_COUNT; r++)
        if (kRowIds[r][nPart] == nId)
            return r;
    return -1;
}

static LRESULT OnMonoCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    if (!pDev)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    int nRow = RowOfControl(nId, RC_EDIT);
    if (nRow >= 0) {
        if (nCode != EN_CHANGE)
            return 0;
        WCHAR szText[65] = {0};
        GetDlgItemTextW(hDlg, nId, szText, 64);
        EditFilterNumeric(hDlg, nId, szText, TRUE, FALSE);
        // While the text is invalid, such as empty in the middle of typing, the old value and
        // slider position stay. A typed 13 remains in the field, but 10 is stored and the slider
        // goes to 2.
        if (StoreRow(hDlg, pDev, nRow)) {
            LONG nMin, nMax, nStep;
            GetRowRange(nRow, &nMin, &nMax, &nStep);
            TrackSetPos(hDlg, kRowIds[nRow][RC_SLIDER], *RowField(pDev, nRow) / nStep);
        }
        return 1;
    }
    switch (nId) {
    case IDOK: {
        // Density is not checked because its row is hidden, and contrast is skipped below when its
        // row is hidden too. A failed check keeps the dialog open with the focus on the bad field.
        const int kChecked[] = {ROW_BRIGHTNESS, ROW_CONTRAST};
        for (int r : kChecked) {
            if (r == ROW_CONTRAST && !IsFullUISheet(pCtx))
                continue;
            if (!StoreRow(hDlg, pDev, r)) {
                LONG nMin, nMax, nStep;
                GetRowRange(r, &nMin, &nMax, &nStep);
                ShowMessageStrBox(hDlg, 1, 2, r == ROW_BRIGHTNESS ? 80 : 81, MB_ICONEXCLAMATION, (int)nMin,
                                  (int)nMax);
                DlgSetFocusCtrl(hDlg, kRowIds[r][RC_EDIT]);
                return 1;
            }
        }
        EndDialog(hDlg, IDOK);
        return 1;
    }
    case IDCANCEL:
        // Edits went straight into the device mode, so leaving has to go back to the undo point
        // kept at the start.
        EndDialogAtUndoPoint(hDlg, pCtx);
        return 1;
    case IDC_DEFAULT: {
        DlgEnsureFocusCtrl(hDlg, IDC_DEFAULT);
        const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
        BOOL bChanged = FALSE;
        if (pDef) {
            // The hidden rows are reset as well.
            for (int r = 0; r < ROW_COUNT; r++) {
                signed char* p = RowField(pDev, r);
                signed char v = *RowField((OEMDEV*)pDef, r);
                bChanged |= *p != v;
                *p = v;
            }
        }
        // Reloads even when no value changed, because a field may show invalid text that was never
        // stored.
        for (int r = 0; r < ROW_COUNT; r++)
            LoadRow(hDlg, pDev, r);
        if (bChanged) {
            DoConstraints(0, hDlg, NULL, 0, -1, 0);
            DispHintControl(hDlg, pCtx, MONO_DLG_ID);
        }
        LockRows(hDlg, pCtx);
        return 1;
    }
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, MONO_HELP_TOPIC);
        return 0;
    }
    return 0;
}

// A moved slider sets the spin buttons, which rewrite the edit field.
static void OnMonoSlider(HWND hDlg, HWND hSlider)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    OEMDEV* pDev = pCtx ? GetCtxOEMDev(pCtx) : NULL;
    int nRow = RowOfControl(GetDlgCtrlID(hSlider), RC_SLIDER);
    if (!pDev || nRow < 0)
        return;
    LONG nMin, nMax, nStep;
    GetRowRange(nRow, &nMin, &nMax, &nStep);
    // Back from steps to units: position 3 with step 5 is 15.
    LONG n = TrackGetPos(hDlg, kRowIds[nRow][RC_SLIDER]) * nStep;
    UpDownSetPos32(hDlg, kRowIds[nRow][RC_SPIN], n);
    WCHAR sz[16];
    wsprintfW(sz, L"%d", (int)n);
    SetDlgItemTextW(hDlg, kRowIds[nRow][RC_EDIT], sz);
    StoreRow(hDlg, pDev, nRow);
}

/***********************************************************************
 *  ColorAdjust_T1DlgProc
 */
INT_PTR CALLBACK ColorAdjust_T1DlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees each message first and may answer it, in which case its result is
    // returned as is.
    if (RunSubDlgPrologue(MONO_DLG_ID, FALSE, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;
    switch (uMsg) {
    case WM_INITDIALOG:
        InitMonoAdjustDlg(hDlg, (PAGECTX*)lParam);
        return 0;
    case WM_COMMAND:
        return OnMonoCommand(hDlg, wParam);
    case WM_HSCROLL:
        // Trackbars pass their window handle in lParam; a null lParam means the window's own
        // scroll bar.
        if (lParam)
            OnMonoSlider(hDlg, (HWND)lParam);
        return 0;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kMonoHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kMonoHelpMap);
        return 0;
    }
    return 0;
}

INT_PTR Popup_ColorAdjust_T1Dlg(HWND hParent, LPARAM lParam)
{
    // The lParam reaches WM_INITDIALOG unchanged and must be a PAGECTX pointer.
    return LaunchLibraryDialog(hParent, IDD_COLORADJUST_T1, ColorAdjust_T1DlgProc, lParam);
}
