// The Quality page: its procedure, what the model shows of it, the lists
// filled and the controls shown from the sheet's private devmode, the
// enable rules, storing the controls when the page is left, and the
// owner-drawn items.
#include "pages/quality/quality.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "resources/templates/ctlids.h"

// Control id to help id; -1 no help.
static const HELPIDMAP kQualityHelpMap[] = {
    {1199, HELPID_NONE}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1131, 9570}, {1132, 9570}, {1133, 9580},
    {1134, 9590}, {1069, HELPID_NONE}, {1292, 6010}, {1060, 6010}, {1061, 6010}, {1832, 6500}, {1833, 6500},
    {2280, 6500}, {1834, 6510}, {1835, 6510}, {1295, 6020}, {1117, 6030}, {1019, 6030}, {1028, 6030},
    {1119, 6040}, {1007, 6040}, {1135, HELPID_NONE}, {1165, 6050}, {1297, 6050}, {1013, 6050}, {1167, 6060},
    {1009, 6060}, {2257, 6061}, {2256, 6061}, {2259, 6062}, {2258, 6062}, {1168, 6070}, {1310, 6070},
    {1299, 6080}, {1300, 6080}, {1301, 6090}, {1129, 6100}, {1304, 6110}, {1307, 6110}, {2213, 6120},
    {1298, 6120}, {2347, 6086}, {2346, 6086}, {2348, 6086}, {1074, HELPID_NONE}, {1015, HELPID_NONE},
    {1016, HELPID_NONE}, {1201, 9520}, {1130, 11000}, {1032, 9510}, {0, 0},
};
// The topic for the page as a whole, opened by PSN_HELP; the help map above serves single controls
// instead.
constexpr DWORD QUALITY_HELP_TOPIC = 6000;

// Controls a user who may not change document settings sees disabled.
static const int kQualityLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1292, 1060, 1061, 1832, 1833, 1834, 1835, 1019,
    1028, 1165, 1013, 1304, 1307, 1298, 1310, 1009, 2256, 2258, 1299, 1300, 1129, 1032,
};

// The colour-mode controls, which a monochrome driver never enables.
static const int kColorModeControls[] = {
    IDC_SELECTCOLOR_LABEL, IDC_SELECTCOLOR_COMBO, IDC_STOP_SELECTCOLOR, IDC_TWOCOLORS_LABEL,
    IDC_TWOCOLORS_COMBO, IDC_FULLCOLOR, IDC_GRAYSCALE, IDC_COLORMODE_GROUP,
};

// The page was initialised for a monochrome driver, per page window.
static const WCHAR kMonoProp[] = L"ZQ.QualityMono";

// Takes a pointer to member, so one test serves any DWORD switch of the block. Without a
// capability block every switch reads as off, and the controls that depend on one are then treated
// as not offered by the model.
BOOL QualityCapOn(DWORD CAPSBLOCK::*pSwitch)
{
    return g_CapsBlock && g_CapsBlock->*pSwitch;
}

static void ShowGroup(HWND hDlg, const int* pIds, int nIds, BOOL bShow)
{
    for (int i = 0; i < nIds; i++)
        ShowDlgItem(hDlg, pIds[i], bShow);
}

// A control moved to another control's place, keeping its own size.
static void MoveToPlaceOf(HWND hDlg, int nId, int nPlaceId)
{
    RECT rc = {0};
    HWND h = GetDlgItem(hDlg, nId);
    // Both controls have to exist: with the place missing, the rectangle would stay all zero and
    // the control would jump to the dialog's top left corner.
    if (!h || !GetDlgItem(hDlg, nPlaceId))
        return;
    GetDlgItemRectInDlg(hDlg, nPlaceId, &rc);
    SetWindowPos(h, NULL, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// Both columns close up over the rows this model or sheet does not offer;
// the colour-setting list grows into the room its column gained.
static void CloseUpQualityColumns(HWND hDlg)
{
    // A 0 ends each group of ids that forms one row. The colour-setting list is a row of its own
    // at the end of its column, so it can grow downwards without running into a later row.
    static const int kLeftColumn[] = {
        IDC_COLORMODE_GROUP, IDC_FULLCOLOR, IDC_GRAYSCALE, 0,
        IDC_SELECTCOLOR_LABEL, IDC_SELECTCOLOR_COMBO, IDC_STOP_SELECTCOLOR, 0,
        IDC_TWOCOLORS_LABEL, IDC_TWOCOLORS_COMBO, IDC_STOP_TWOCOLORS, 0,
        IDC_COLORSETTING_LABEL, IDC_STOP_COLORSETTING, 0,
        IDC_COLORSETTING_LIST, 0,
    };
    // Toner save shares a row with the small-text switch because InitQualityPage has moved it to
    // that place; the row still counts as used when only one of the two is visible.
    static const int kRightColumn[] = {
        IDC_RESOLUTION_LABEL, IDC_RESOLUTION_COMBO, IDC_STOP_RESOLUTION, 0,
        IDC_PATTERN_LABEL, IDC_PATTERN_COMBO, 0,
        IDC_COMPRESS_LABEL, IDC_COMPRESS_COMBO, 0,
        IDC_GLOSSY, IDC_STOP_GLOSSY, 0,
        IDC_EDGETYPE, IDC_STOP_EDGETYPE, IDC_EDGETYPE_COMBO, 0,
        IDC_POINT4CHAR, IDC_STOP_POINT4CHAR, IDC_TONERSAVE, IDC_STOP_TONERSAVE, 0,
        IDC_COLORSEPARATION, IDC_STOP_COLORSEP, 0,
        IDC_DIMINBARCODE, IDC_STOP_DIMINBARCODE, 0,
    };
    RECT rcBefore = {0}, rcAfter = {0};
    // Measured before the rows move, because the old bottom edge is needed afterwards to work out
    // the new height.
    GetDlgItemRectInDlg(hDlg, IDC_COLORSETTING_LIST, &rcBefore);
    CloseUpHiddenRows(hDlg, kLeftColumn, ARRAYSIZE(kLeftColumn));
    CloseUpHiddenRows(hDlg, kRightColumn, ARRAYSIZE(kRightColumn));
    GetDlgItemRectInDlg(hDlg, IDC_COLORSETTING_LIST, &rcAfter);
    HWND hList = GetDlgItem(hDlg, IDC_COLORSETTING_LIST);
    // The list keeps its old bottom edge while its top has moved up. With a top of 120 and a
    // bottom of 200 before and a top of 90 after, the height becomes 200 - 90 = 110 instead of 80.
    // If the top did not rise, the size is left alone.
    if (hList && rcAfter.top < rcBefore.top)
        SetWindowPos(hList, NULL, 0, 0, rcAfter.right - rcAfter.left, rcBefore.bottom - rcAfter.top,
                     SWP_NOMOVE | SWP_NOZORDER);
}

/***********************************************************************
 *  InitQualityPage
 */
static void InitQualityPage(HWND hDlg, PAGECTX* pCtx)
{
    // The context arrives as the parameter of WM_INITDIALOG only, so it is kept in the dialog's
    // user slot for the messages that follow.
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, QUALITY_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropQuality);
    // Toner save stands where the hidden small-text switch would be.
    MoveToPlaceOf(hDlg, IDC_STOP_TONERSAVE, IDC_STOP_POINT4CHAR);
    MoveToPlaceOf(hDlg, IDC_TONERSAVE, IDC_POINT4CHAR);

    WCHAR szPrinter[260] = {0};
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    GetPrnName(hPrinter, szPrinter, ARRAYSIZE(szPrinter));
    // The property's value has no meaning beyond being non-zero: RefreshQualityPage only asks
    // whether it is there. Being tied to the window, it keeps two open sheets apart, and
    // WM_DESTROY removes it again.
    if (IsMonoDriverName(hPrinter, szPrinter))
        SetPropW(hDlg, kMonoProp, (HANDLE)1);

    // From here on the rows the model or sheet lacks are hidden. All of this has to happen before
    // CloseUpQualityColumns, which closes the gaps by looking at what is hidden; a row hidden
    // later would leave a hole.
    if (!QualityCapOn(&CAPSBLOCK::Dlg_ColorAdjust))
        ShowDlgItem(hDlg, IDC_COLORADJUST_BUTTON, FALSE);
    if (!QualityCapOn(&CAPSBLOCK::ColorSeparation)) {
        ShowDlgItem(hDlg, IDC_COLORSEPARATION, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_COLORSEP, FALSE);
    }
    // Two switches decide here: without EdgeType the whole row goes, while with EdgeType but
    // without EdgeType_op the check box and its icon stay and only the combo goes.
    if (!QualityCapOn(&CAPSBLOCK::EdgeType)) {
        const int kEdge[] = {IDC_EDGETYPE, IDC_STOP_EDGETYPE, IDC_EDGETYPE_COMBO};
        ShowGroup(hDlg, kEdge, ARRAYSIZE(kEdge), FALSE);
    } else if (!QualityCapOn(&CAPSBLOCK::EdgeType_op)) {
        ShowDlgItem(hDlg, IDC_EDGETYPE_COMBO, FALSE);
    }
    // IDC_STOP_TWOCOLORS is left out on purpose of this group: its visibility changes with the
    // colour mode, so RefreshQualityPage sets it.
    const int kTwoColor[] = {IDC_SELECTCOLOR_LABEL, IDC_SELECTCOLOR_COMBO, IDC_STOP_SELECTCOLOR,
                             IDC_TWOCOLORS_LABEL, IDC_TWOCOLORS_COMBO};
    const int kRadios[] = {IDC_COLORMODE_GROUP, IDC_FULLCOLOR, IDC_GRAYSCALE};
    // The colour mode is edited either by the combos or by the radio buttons, never by both.
    // ShowQualitySettings and StoreQualityControls make the same choice by the same switch, so the
    // three have to stay in step.
    BOOL b2Color = QualityCapOn(&CAPSBLOCK::_2Color);
    ShowGroup(hDlg, kTwoColor, ARRAYSIZE(kTwoColor), b2Color);
    ShowGroup(hDlg, kRadios, ARRAYSIZE(kRadios), !b2Color);
    const int kPattern[] = {IDC_PATTERN_LABEL, IDC_PATTERN_COMBO};
    const int kCompress[] = {IDC_COMPRESS_LABEL, IDC_COMPRESS_COMBO};
    // Pattern and compression need two things at once, a full sheet and the model's switch; either
    // one missing hides the row.
    BOOL bFull = IsFullUISheet(pCtx);
    if (!bFull || !QualityCapOn(&CAPSBLOCK::PatternQuality))
        ShowGroup(hDlg, kPattern, ARRAYSIZE(kPattern), FALSE);
    if (!bFull || !QualityCapOn(&CAPSBLOCK::ImageCompression))
        ShowGroup(hDlg, kCompress, ARRAYSIZE(kCompress), FALSE);
    if (!QualityCapOn(&CAPSBLOCK::GlossyMode)) {
        ShowDlgItem(hDlg, IDC_GLOSSY, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_GLOSSY, FALSE);
    }
    if (!QualityCapOn(&CAPSBLOCK::TonerSave)) {
        ShowDlgItem(hDlg, IDC_TONERSAVE, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_TONERSAVE, FALSE);
    }
    // Hidden but still in use: ShowQualitySettings sets these check boxes from the devmode and
    // StoreQualityControls reads them back, so a setting of 1 survives a visit to the page
    // although the user never sees it.
    const int kNeverShown[] = {IDC_POINT4CHAR, IDC_STOP_POINT4CHAR, IDC_DIMINBARCODE, IDC_STOP_DIMINBARCODE};
    ShowGroup(hDlg, kNeverShown, ARRAYSIZE(kNeverShown), FALSE);
    if (!QualityCapOn(&CAPSBLOCK::QualityOption))
        ShowDlgItem(hDlg, IDC_QUALITYOPTION_BUTTON, FALSE);
    CloseUpQualityColumns(hDlg);
    // Each page keeps its own tooltip window: a second sheet must never use
    // a window that the first one's page destroyed. The icons' places are
    // taken once the columns are laid out.
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.
}

/***********************************************************************
 *  Lists
 *
 * The item data of every item is its option row.
 */
static void FillRowCombo(HWND hDlg, int nId, const OPTTBLREC* pTable)
{
    // The lists are filled anew at each activation, so the old items have to go first or they
    // would appear twice.
    ComboResetContent(hDlg, nId);
    // The table ends at the row with an empty keyword, and a NULL table simply gives an empty
    // combo. The items hold pointers to the rows, not copies, so the table has to outlive them.
    // The data goes to the index the add returned, and a failed add gets none.
    for (const OPTTBLREC* p = pTable; p && p->hdr.szKeyword[0]; p++) {
        int i = ComboAddString(hDlg, nId, 0, p->szText);
        if (i >= 0)
            ComboSetItemData(hDlg, nId, i, (LPARAM)&p->hdr);
    }
}

// The resolutions come from the model's capability block and have a row type of their own. Storing
// the address of the common header lets ItemRow read them like the other option rows. Without a
// block the combo stays empty, and StoreResolution then leaves the devmode as it is.
static void FillResolutionCombo(HWND hDlg)
{
    ComboResetContent(hDlg, IDC_RESOLUTION_COMBO);
    const RESOLUTIONROW* p = g_CapsBlock ? g_CapsBlock->ResolutionList : NULL;
    for (; p && p->hdr.szKeyword[0]; p++) {
        int i = ComboAddString(hDlg, IDC_RESOLUTION_COMBO, 0, p->szText);
        if (i >= 0)
            ComboSetItemData(hDlg, IDC_RESOLUTION_COMBO, i, (LPARAM)&p->hdr);
    }
}

static void FillColorSettingList(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_COLORSETTING_LIST);
    if (!hList)
        return;
    // Drawing is off while the items are replaced, so the list does not flicker. Turning it on
    // again does not repaint by itself, hence the InvalidateRect at the end.
    SendMessageW(hList, WM_SETREDRAW, FALSE, 0);
    ListResetContent(hDlg, IDC_COLORSETTING_LIST);
    for (const OPTTBLREC* p = g_OptColorSetting; p->hdr.szKeyword[0]; p++) {
        int i = ListAddString(hDlg, IDC_COLORSETTING_LIST, p->szText);
        if (i >= 0)
            ListSetItemData(hDlg, IDC_COLORSETTING_LIST, i, (LPARAM)&p->hdr);
    }
    SendMessageW(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, NULL, TRUE);
}

static void FillQualityLists(HWND hDlg)
{
    FillColorSettingList(hDlg);
    FillResolutionCombo(hDlg);
    FillRowCombo(hDlg, IDC_COMPRESS_COMBO, g_OptImageCompression);
    FillRowCombo(hDlg, IDC_EDGETYPE_COMBO, g_OptEdgeType_op);
    FillRowCombo(hDlg, IDC_PATTERN_COMBO, g_OptPattern);
    // On other models these two combos stay empty; ShowQualitySettings and StoreQualityControls
    // skip them there.
    if (QualityCapOn(&CAPSBLOCK::_2Color)) {
        FillRowCombo(hDlg, IDC_SELECTCOLOR_COMBO, g_OptSelectColor);
        FillRowCombo(hDlg, IDC_TWOCOLORS_COMBO, g_OptTwoColors);
    }
}

// The row of a combo or list item, NULL for none.
static const OPTROWHDR* ItemRow(HWND hDlg, int nId, int nIndex, BOOL bList)
{
    // A current selection of -1, meaning nothing chosen, can be passed straight in and gives no
    // row.
    if (nIndex < 0)
        return NULL;
    // CB_ERR and LB_ERR mean a failed query, and 0 an item that was added without its row; all of
    // them count as no row, so callers need only test for NULL.
    LRESULT r = bList ? ListGetItemData(hDlg, nId, nIndex) : ComboGetItemData(hDlg, nId, nIndex);
    return (r == CB_ERR || r == LB_ERR || !r) ? NULL : (const OPTROWHDR*)r;
}

// Searches the items' option values and takes the first match; the position in the list has no
// meaning of its own. With rows of values 0, 1 and 3, a value of 3 selects index 2, while a value
// of 5 matches nothing and -1 clears the selection. SelectedValue then reports no choice, so a
// later store keeps the 5 instead of replacing it.
static void SelectByValue(HWND hDlg, int nId, DWORD dwValue, BOOL bList)
{
    int n = bList ? ListGetCount(hDlg, nId) : ComboGetCount(hDlg, nId);
    int nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        const OPTROWHDR* pRow = ItemRow(hDlg, nId, i, bList);
        if (pRow && pRow->dwValue == dwValue)
            nSel = i;
    }
    if (bList)
        ListSetCurSel(hDlg, nId, nSel);
    else
        ComboSetCurSel(hDlg, nId, nSel);
}

// The option value of the chosen item; FALSE with nothing chosen.
static BOOL SelectedValue(HWND hDlg, int nId, BOOL bList, DWORD* pdwValue)
{
    int i = bList ? ListGetCurSel(hDlg, nId) : ComboGetCurSel(hDlg, nId);
    const OPTROWHDR* pRow = ItemRow(hDlg, nId, i, bList);
    // The caller's variable is not touched in this case, so the result has to be tested before the
    // value is used.
    if (!pRow)
        return FALSE;
    *pdwValue = pRow->dwValue;
    return TRUE;
}

// Any non-zero byte shows as checked. Since Checked gives back only 0 or 1, a field holding 255
// becomes 1 once the control is stored.
static void CheckFrom(HWND hDlg, int nId, BYTE bValue)
{
    ButtonSetCheck(hDlg, nId, bValue ? BST_CHECKED : BST_UNCHECKED);
}

// Expects the lists to be filled already, as it can only select among items that exist. It reads
// the devmode and changes nothing in it.
void ShowQualitySettings(HWND hDlg, const OEMDEV* pDev)
{
    if (QualityCapOn(&CAPSBLOCK::_2Color)) {
        SelectByValue(hDlg, IDC_SELECTCOLOR_COMBO, pDev->nColorMode, FALSE);
        SelectByValue(hDlg, IDC_TWOCOLORS_COMBO, pDev->nSelectTwoColors, FALSE);
    } else if (pDev->nColorMode <= 1) {
        // The radio buttons can show only modes 0 and 1; for any other mode their checks are left
        // as they were.
        CheckFrom(hDlg, IDC_FULLCOLOR, pDev->nColorMode == 0);
        CheckFrom(hDlg, IDC_GRAYSCALE, pDev->nColorMode == 1);
    }
    SelectByValue(hDlg, IDC_COLORSETTING_LIST, pDev->nColorMatch, TRUE);
    SelectByValue(hDlg, IDC_RESOLUTION_COMBO, pDev->byResolution, FALSE);
    CheckFrom(hDlg, IDC_GLOSSY, pDev->bGlossyMode);
    CheckFrom(hDlg, IDC_TONERSAVE, pDev->bTonerSave);
    CheckFrom(hDlg, IDC_POINT4CHAR, pDev->bPoint4Char);
    CheckFrom(hDlg, IDC_DIMINBARCODE, pDev->bDiminBarcode);
    CheckFrom(hDlg, IDC_COLORSEPARATION, pDev->bColorSeparation);
    SelectByValue(hDlg, IDC_COMPRESS_COMBO, pDev->nCompressMode, FALSE);
    SelectByValue(hDlg, IDC_PATTERN_COMBO, pDev->nColorPattern, FALSE);
    CheckFrom(hDlg, IDC_EDGETYPE, pDev->bEdgeType);
    SelectByValue(hDlg, IDC_EDGETYPE_COMBO, pDev->nEdgeType, FALSE);
}

/***********************************************************************
 *  StoreQualityControls
 */
static void StoreByteFromList(HWND hDlg, int nId, BOOL bList, BYTE* pField)
{
    // The field is a single byte, so the option values of these lists have to lie within 0 to 255:
    // a row with 256 would be stored as 0. Without a choice the field is not written at all.
    DWORD v = 0;
    if (SelectedValue(hDlg, nId, bList, &v))
        *pField = (BYTE)v;
}

static BYTE Checked(HWND hDlg, int nId)
{
    // Anything but a full check, an indeterminate state included, counts as 0.
    return ButtonGetCheck(hDlg, nId) == BST_CHECKED ? 1 : 0;
}

// The colour setting, with the host's ICM method item following it on a
// plug-in sheet.
static void StoreColorMatch(HWND hDlg, PAGECTX* pCtx, OEMDEV* pDev)
{
    DWORD v = 0;
    if (!SelectedValue(hDlg, IDC_COLORSETTING_LIST, TRUE, &v))
        return;
    pDev->nColorMatch = (BYTE)v;
    // A full sheet stops here: the ICM method and the host's item are tied to the colour setting
    // only on the plug-in sheet.
    if (IsFullUISheet(pCtx))
        return;
    // Method 1 is what a setting other than ICM leaves behind, so choosing ICM raises it to 2,
    // while a higher method is kept. The host's item counts from 0: method 2 selects item 1,
    // method 3 item 2. Choosing another setting puts the method back to 1 and the item to 0, so a
    // method of 3 is forgotten and the next choice of ICM starts at 2 again.
    if (v == 7) {
        if (pDev->ColorICM.nMethod == 1)
            pDev->ColorICM.nMethod = 2;
        SetHostOptItemSel(pCtx, 10, (LONG)pDev->ColorICM.nMethod - 1);
    } else {
        pDev->ColorICM.nMethod = 1;
        SetHostOptItemSel(pCtx, 10, 0);
    }
}

// The resolution choice and the resolution it stands for.
static void StoreResolution(HWND hDlg, OEMDEV* pDev)
{
    DWORD v = 0;
    if (!SelectedValue(hDlg, IDC_RESOLUTION_COMBO, FALSE, &v))
        return;
    pDev->byResolution = (BYTE)v;
    // The two resolution figures and the bit depth are copied from the row with the chosen value,
    // so that they agree with byResolution. The first match ends the search; with no match the
    // three fields keep their old values.
    for (const RESOLUTIONROW* p = g_CapsBlock ? g_CapsBlock->ResolutionList : NULL; p && p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == v) {
            pDev->nResoH = (SHORT)p->wValues[0];
            pDev->nResoV = (SHORT)p->wValues[1];
            pDev->nResoBit = (SHORT)p->wKeywordNumber;
            return;
        }
}

// Moves control state into the devmode and does no more: the constraint pass, the change mark and
// the refresh belong to the caller, as in OnQualitySettingChange. An id not listed below, or a
// sheet without a devmode, changes nothing.
void StoreQualityControl(HWND hDlg, PAGECTX* pCtx, int nCtlId)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    switch (nCtlId) {
    // The two radio buttons edit one field, so either id leads to the same test of the full-colour
    // button: checked gives 0, otherwise 1.
    case IDC_FULLCOLOR: case IDC_GRAYSCALE:
        pDev->nColorMode = Checked(hDlg, IDC_FULLCOLOR) ? 0 : 1;
        break;
    case IDC_SELECTCOLOR_COMBO:
        StoreByteFromList(hDlg, nCtlId, FALSE, &pDev->nColorMode);
        break;
    case IDC_TWOCOLORS_COMBO:
        StoreByteFromList(hDlg, nCtlId, FALSE, &pDev->nSelectTwoColors);
        break;
    case IDC_COLORSETTING_LIST:
        StoreColorMatch(hDlg, pCtx, pDev);
        break;
    case IDC_RESOLUTION_COMBO:
        StoreResolution(hDlg, pDev);
        break;
    case IDC_GLOSSY:
        pDev->bGlossyMode = Checked(hDlg, nCtlId);
        break;
    case IDC_TONERSAVE:
        pDev->bTonerSave = Checked(hDlg, nCtlId);
        break;
    case IDC_POINT4CHAR:
        pDev->bPoint4Char = Checked(hDlg, nCtlId);
        break;
    case IDC_DIMINBARCODE:
        pDev->bDiminBarcode = Checked(hDlg, nCtlId);
        break;
    case IDC_COLORSEPARATION:
        pDev->bColorSeparation = Checked(hDlg, nCtlId);
        break;
    case IDC_EDGETYPE:
        pDev->bEdgeType = Checked(hDlg, nCtlId);
        break;
    case IDC_COMPRESS_COMBO:
        StoreByteFromList(hDlg, nCtlId, FALSE, &pDev->nCompressMode);
        break;
    case IDC_PATTERN_COMBO:
        StoreByteFromList(hDlg, nCtlId, FALSE, &pDev->nColorPattern);
        break;
    case IDC_EDGETYPE_COMBO:
        StoreByteFromList(hDlg, nCtlId, FALSE, &pDev->nEdgeType);
        break;
    }
}

// Runs when the page loses activation, after the lists were filled and shown at activation. Hidden
// controls are stored too, which works because ShowQualitySettings has set them from the same
// devmode.
void StoreQualityControls(HWND hDlg, PAGECTX* pCtx)
{
    static const int kTwoColor[] = {IDC_SELECTCOLOR_COMBO, IDC_TWOCOLORS_COMBO};
    static const int kOthers[] = {
        IDC_COLORSETTING_LIST, IDC_RESOLUTION_COMBO, IDC_GLOSSY, IDC_TONERSAVE, IDC_POINT4CHAR,
        IDC_DIMINBARCODE, IDC_COLORSEPARATION, IDC_EDGETYPE, IDC_COMPRESS_COMBO, IDC_PATTERN_COMBO,
        IDC_EDGETYPE_COMBO,
    };
    // Only the controls that show the colour mode on this model may write it; the others were
    // never set from the devmode. IDC_FULLCOLOR alone is enough for the radio pair.
    if (QualityCapOn(&CAPSBLOCK::_2Color))
        for (int id : kTwoColor)
            StoreQualityControl(hDlg, pCtx, id);
    else
        StoreQualityControl(hDlg, pCtx, IDC_FULLCOLOR);
    for (int id : kOthers)
        StoreQualityControl(hDlg, pCtx, id);
}

/***********************************************************************
 *  RefreshQualityPage
 */
void RefreshQualityPage(HWND hDlg, PAGECTX* pCtx)
{
    // The order matters: the rules that follow the settings come first, then the monochrome
    // driver, then the user's rights. The later steps only switch off, so they override whatever
    // was enabled before them; moved up, their effect would be undone.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    // Custom colour always has details to open, ICM only while the sheet's no-save flag is clear.
    // For the remaining settings OnQualityDialogButton would open nothing, so the button is
    // disabled.
    BOOL bDetail = pDev->nColorMatch == 8 || (pDev->nColorMatch == 7 && !GetCtxNoSaveFlag(pCtx));
    EnableDlgItem(hDlg, IDC_COLOR_DETAIL, bDetail);
    // Mode 1 is grayscale, which has no colours to separate; modes 0 and 2 allow it where the
    // model does.
    EnableDlgItem(hDlg, IDC_COLORSEPARATION, (pDev->nColorMode == 0 || pDev->nColorMode == 2) &&
                                                 QualityCapOn(&CAPSBLOCK::ColorSeparation));
    BOOL bTwoColors = pDev->nColorMode == 2 && QualityCapOn(&CAPSBLOCK::_2Color);
    EnableDlgItem(hDlg, IDC_TWOCOLORS_LABEL, bTwoColors);
    EnableDlgItem(hDlg, IDC_TWOCOLORS_COMBO, bTwoColors);
    // The icon is visible exactly while the combo is disabled.
    ShowDlgItem(hDlg, IDC_STOP_TWOCOLORS, !bTwoColors);
    // With a single resolution there is nothing to choose. An empty combo is not caught by this
    // test.
    if (ComboGetCount(hDlg, IDC_RESOLUTION_COMBO) == 1) {
        EnableDlgItem(hDlg, IDC_RESOLUTION_LABEL, FALSE);
        EnableDlgItem(hDlg, IDC_RESOLUTION_COMBO, FALSE);
    }
    // The check box decides whether the combo is usable, but a combo with only one item is
    // disabled even when the box is checked, so this second test has to follow the first.
    if (QualityCapOn(&CAPSBLOCK::EdgeType)) {
        EnableDlgItem(hDlg, IDC_EDGETYPE_COMBO, pDev->bEdgeType != 0);
        if (ComboGetCount(hDlg, IDC_EDGETYPE_COMBO) == 1)
            EnableDlgItem(hDlg, IDC_EDGETYPE_COMBO, FALSE);
    }
    EnablePrinterInfoButton(hDlg, pCtx);
    // The colour mode is fixed for a monochrome driver. The two-colour icon, which the rule above
    // may just have shown, is hidden as well.
    if (GetPropW(hDlg, kMonoProp)) {
        for (int id : kColorModeControls)
            EnableDlgItem(hDlg, id, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_TWOCOLORS, FALSE);
    }
    if (!CanChangeDocSettings(pCtx))
        for (int id : kQualityLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

void MarkQualityChanged(HWND hDlg, PAGECTX* pCtx)
{
    // The sheet is the page's parent window; this message makes its Apply button available.
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

/***********************************************************************
 *  OnQualitySetActive
 */
static void OnQualitySetActive(HWND hDlg, PAGECTX* pCtx)
{
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    HWND hSheet = GetParent(hDlg);
    // Posted rather than sent, so the focus moves to the tab control only after this notification
    // has been dealt with. The TRUE says that the first parameter is a window handle.
    PostMessageW(hDlg, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), TRUE);
    // The constraint pass comes before the hints because it produces them.
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, QUALITY_PAGE_ID);
    // Filling has to precede ShowQualitySettings: resetting a list drops its selection, and a
    // value can be selected only once its item is there.
    FillQualityLists(hDlg);
    ShowQualitySettings(hDlg, pDev);
    // The detail button has nothing to open without ICM or custom colour.
    BOOL bDetailRows = FALSE;
    // One row of either kind is enough to keep the button; whether it can be pressed is then up to
    // RefreshQualityPage.
    for (const OPTTBLREC* p = g_OptColorSetting; p->hdr.szKeyword[0]; p++)
        if (p->hdr.dwValue == 7 || p->hdr.dwValue == 8)
            bDetailRows = TRUE;
    if (!bDetailRows) {
        ShowDlgItem(hDlg, IDC_COLOR_DETAIL, FALSE);
        ShowDlgItem(hDlg, IDC_STOP_COLORDETAIL, FALSE);
    }
    RefreshQualityPage(hDlg, pCtx);
}

static LRESULT OnQualityNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        OnQualitySetActive(hDlg, pCtx);
        return 0;
    case PSN_KILLACTIVE:
        // The controls are stored on leaving, so the other pages find the current values in the
        // devmode. The FALSE result lets the sheet go on and deactivate the page.
        StoreQualityControls(hDlg, pCtx);
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, FALSE);
        return 0;
    case PSN_APPLY:
        // Nothing is stored here: the sheet sends PSN_KILLACTIVE to the active page before
        // PSN_APPLY, so the devmode is already up to date and only the host has to hear of it.
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP:
        ShowHelp(hDlg, HELP_CONTEXT, QUALITY_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Owner-drawn items
 */
// An item of the colour-setting list: the warning icon of a refused row,
// then its text.
static void DrawColorSettingItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    // An empty list asks for item -1 to be drawn; there is no row behind it.
    if ((int)pItem->itemID < 0)
        return;
    // A mere change of focus does not redraw the row and goes straight to the focus rectangle at
    // the end.
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        // The item data is the address of the row's header. Reading it as the whole row relies on
        // hdr being the first member of OPTTBLREC.
        const OPTTBLREC* pRow = (const OPTTBLREC*)pItem->itemData;
        if (pRow && pItem->itemData != (ULONG_PTR)LB_ERR) {
            HDC hdc = pItem->hDC;
            // Disabled is tested before selected, so a selected item of a disabled list still has
            // gray text.
            int nColor = (pItem->itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                         : (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT;
            // The device context is the control's, so the old colour and background mode are kept
            // here and put back after drawing.
            COLORREF crOld = SetTextColor(hdc, GetSysColor(nColor));
            int nOldMode = SetBkMode(hdc, TRANSPARENT);
            // Two horizontal dialog units in pixels set the spacing, so it follows the dialog
            // font. If they map to 4 pixels, half is 2: the icon starts 2 pixels in and the text
            // at 2 + 16 + 2 = 20. The half is never less than 1.
            RECT rcBase = {0, 0, 2, 0};
            MapDialogRect(hDlg, &rcBase);
            int nHalf = rcBase.right / 2 > 0 ? rcBase.right / 2 : 1;
            RECT rc = pItem->rcItem;
            int nIconLeft = rc.left + nHalf;
            if (pRow->hdr.dwMarkFlag) {
                // With no module given, the id names one of the system's own icons. LR_SHARED
                // leaves the handle with the system, so it must not be destroyed here.
                HICON hIcon = (HICON)LoadImageW(NULL, MAKEINTRESOURCEW(pRow->hdr.wIconId), IMAGE_ICON, 16, 16,
                                                LR_SHARED);
                if (hIcon) {
                    // Centres the icon vertically: in a row 20 pixels high it starts 2 pixels
                    // below the top.
                    int y = rc.top + (rc.bottom - rc.top - 16) / 2;
                    DrawIconEx(hdc, nIconLeft, y, hIcon, 16, 16, 0, NULL, DI_NORMAL);
                }
            }
            // The icon's room is kept even in rows without a mark, so that all texts start at the
            // same position.
            rc.left = nIconLeft + 16 + nHalf;
            DrawTextW(hdc, pRow->szText, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            SetBkMode(hdc, nOldMode);
            SetTextColor(hdc, crOld);
        }
    }
    if (pItem->itemAction & ODA_FOCUS)
        DrawItemFocusRect(pItem, 0);
}

static LRESULT OnQualityDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    if (!pItem)
        return 0;
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    switch (pItem->CtlID) {
    case IDC_RESOLUTION_COMBO: case IDC_COMPRESS_COMBO: case IDC_PATTERN_COMBO:
        DrawOptionComboItem(hDlg, pItem);
        return 1;
    case IDC_SELECTCOLOR_COMBO: case IDC_TWOCOLORS_COMBO: case IDC_EDGETYPE_COMBO:
        DrawOwnerComboItem(pItem);
        return 1;
    case IDC_COLORSETTING_LIST:
        DrawColorSettingItem(hDlg, pItem);
        return 1;
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(QUALITY_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    case IDC_STOP_COLORSETTING: case IDC_STOP_COLORDETAIL: case IDC_STOP_TONERSAVE: case IDC_STOP_COLORSEP:
    case IDC_STOP_RESOLUTION: case IDC_STOP_GLOSSY: case IDC_STOP_POINT4CHAR: case IDC_STOP_DIMINBARCODE:
    case IDC_STOP_SELECTCOLOR: case IDC_STOP_EDGETYPE:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_STOP_TWOCOLORS:
        // RefreshQualityPage shows this icon on models without the two-colour choice as well,
        // since the choice is off there; leaving it undrawn keeps the spot empty.
        if (!QualityCapOn(&CAPSBLOCK::_2Color))
            return 0;
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    }
    return 0;
}

static LRESULT OnQualityCommand(HWND hDlg, WPARAM wParam)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    // The command handlers work on the devmode, so without one no command is taken.
    if (!pCtx || !GetCtxOEMDev(pCtx))
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_DEFAULT:
        return nCode == BN_CLICKED ? OnQualityDefaults(hDlg, pCtx) : 0;
    case IDC_COLORADJUST_BUTTON: case IDC_COLOR_DETAIL: case IDC_FONTSETTING_BUTTON:
        return nCode == BN_CLICKED ? OnQualityDialogButton(hDlg, pCtx, nId) : 0;
    case IDC_QUALITYOPTION_BUTTON:
        // What this button offers is the device-data library's, whose hook
        // has seen the click already.
        return nCode == BN_CLICKED ? 1 : 0;
    }
    // Other notifications end up here too, such as a combo dropping down; OnQualitySettingChange
    // finds no entry for that pair of id and code and returns 0.
    return OnQualitySettingChange(hDlg, pCtx, nId, nCode);
}

/***********************************************************************
 *  DrawQualityPageLogo
 *
 * The maker's logo drawn by the device-data library, when it is bound.
 */
BOOL DrawQualityPageLogo(HWND hwnd)
{
    return DrawPageLogo(hwnd, 6);
}

/***********************************************************************
 *  Prc_DocQualityProc
 *
 * The Quality page's dialog procedure, for the host's document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocQualityProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The shared prologue sees each message first. When it returns TRUE the message is finished
    // with its result, and none of the cases below runs.
    if (RunPagePrologue(QUALITY_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        InitQualityPage(hDlg, (PAGECTX*)lParam);
        // A zero result keeps the dialog manager from setting the default focus;
        // OnQualitySetActive places it instead.
        return 0;
    case WM_COMMAND:
        return OnQualityCommand(hDlg, wParam);
    case WM_NOTIFY:
        return OnQualityNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return OnQualityDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    case WM_MEASUREITEM: {
        // Windows asks for these heights while the controls are being created, before
        // WM_INITDIALOG, so no page context may be used here.
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (!m)
            return 0;
        switch (m->CtlID) {
        case IDC_RESOLUTION_COMBO: case IDC_COMPRESS_COMBO: case IDC_PATTERN_COMBO: case IDC_SELECTCOLOR_COMBO:
        case IDC_TWOCOLORS_COMBO: case IDC_EDGETYPE_COMBO:
            m->itemHeight = 16;
            return 1;
        }
        return 0;
    }
    case WM_PAINT:
        // A zero result leaves the painting to the default dialog handling.
        return DrawQualityPageLogo(hDlg);
    case WM_HELP:
        // The map is passed as pairs of control id and help id closed by a pair of zeros; the
        // closing pair has to stay last, as no length goes with it.
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kQualityHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kQualityHelpMap);
        return 0;
    case WM_DESTROY:
        // Window properties have to be removed before the window is gone. Removing one that was
        // never set does nothing, so the driver type need not be tested again.
        RemovePropW(hDlg, kMonoProp);
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return 0;
}
