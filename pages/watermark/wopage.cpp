// The watermark, overlay and stamp page: its procedure, what the model
// shows of it, the controls filled from the sheet's private devmode at
// every activation (with the device's own stamp settings asked anew), the
// enable rules and the owner-drawn items.
#include "pages/watermark/wopage.h"
#include "device/hfpresets.h"
#include "pages/common/pagedeps.h"
#include "pages/common/fontnamelist.h"

#include <new>

#include "core/core.h"
#include "core/devmode/devmode.h"
#include "core/model/disptables.h"
#include "core/model/inplacelists.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "framework/preview/preview.h"
#include "lists/formlists.h"
#include "lists/sheetlists.h"
#include "lists/wmarklists.h"
#include "resources/templates/ctlids.h"

// Control id to help id; -1 no help.
static const HELPIDMAP kWOHelpMap[] = {
    {1208, 5010}, {1280, 5010}, {1255, 5350}, {1056, 5030}, {1054, 5040}, {1234, 5050}, {1205, 5380},
    {1326, 4020}, {1219, 4020}, {1276, 4050}, {1277, 4060}, {1143, 4060}, {1278, 4070}, {1279, 4080},
    {1210, 4080}, {1271, 4030}, {1272, 4030}, {1274, 4040}, {1275, 4040}, {1164, 5370}, {1166, 5372},
    {2113, 5390}, {2114, 5392}, {2115, 5394}, {1202, 5360}, {2116, 5360}, {1162, 5362}, {2338, HELPID_NONE},
    {2339, HELPID_NONE}, {2191, 5370}, {1235, HELPID_NONE}, {1123, HELPID_NONE}, {1015, HELPID_NONE},
    {1130, 11000}, {1131, 9570}, {1132, 9570}, {1133, 9580}, {1134, 9590}, {1201, 9520}, {1032, 9510},
    {1199, HELPID_NONE}, {1069, HELPID_NONE}, {1135, HELPID_NONE}, {1074, HELPID_NONE}, {1016, HELPID_NONE},
    {0, 0},
};

// Controls a user who may not change document settings sees disabled.
static const int kWOLockList[] = {
    1235, 1123, 1130, 1131, 1132, 1133, 1134, 1326, 1272, 1275, 1276, 1205, 1143,
    1278, 1032, 1208, 1280, 1056, 1054, 1234, 2113, 2114, 1202, 2116, 1164,
};

// The user may administer the printer, per page window.
static const WCHAR kAdminProp[] = L"ZQ.WOAdmin";

// The switch is given as a pointer to a member, so one function can test each DWORD switch of the
// block. Without a capability block every switch counts as off.
BOOL WOCapOn(DWORD CAPSBLOCK::*pSwitch)
{
    return g_CapsBlock && g_CapsBlock->*pSwitch;
}

BOOL IsWOSoftOverlay(void)
{
    return WOCapOn(&CAPSBLOCK::Overlay_DlgType);
}

DWORD GetDefaultWMarkCount(void)
{
    DWORD n = 0;
    // The index is tested before the record is read, so a table filled to the last row ends at
    // DEFAULT_WMARKS_MAX. WOPageRefresh uses the count as the first list position behind the
    // built-in watermarks.
    while (n < (DWORD)DEFAULT_WMARKS_MAX && g_DefaultWMarks[n].szWmkTitle[0])
        n++;
    return n;
}

BOOL IsWOPageAdmin(HWND hDlg)
{
    // Only the presence of the property counts. WOPageInit sets it once, so the answer stays the
    // same for the life of the page window.
    return GetPropW(hDlg, kAdminProp) != NULL;
}

void MarkWOChanged(HWND hDlg, PAGECTX* pCtx)
{
    // The property sheet is the page's parent; telling it about the change enables its Apply
    // button. The devmode's easy set is marked untitled in the same step, so code that changes a
    // setting should call this and not the macro alone.
    PropSheet_Changed(GetParent(hDlg), hDlg);
    MarkEasySetUntitled(hDlg, GetCtxOEMDev(pCtx));
}

void LoadWOCheck(HWND hDlg, int nId, BYTE bValue)
{
    ButtonSetCheck(hDlg, nId, bValue ? BST_CHECKED : BST_UNCHECKED);
}

// The item data must point to rows that begin with an OPTROWHDR, as FillRowCombo stores them. The
// first row with the value is selected; if there is none, -1 leaves the combo without a selection.
void SelectWOComboValue(HWND hDlg, int nId, DWORD dwValue)
{
    int n = ComboGetCount(hDlg, nId), nSel = -1;
    for (int i = 0; i < n && nSel < 0; i++) {
        LRESULT l = ComboGetItemData(hDlg, nId, i);
        if (l && l != CB_ERR && ((const OPTROWHDR*)l)->dwValue == dwValue)
            nSel = i;
    }
    ComboSetCurSel(hDlg, nId, nSel);
}

// The tables have rows of different sizes, but each row starts with the common header and has its
// text at OPTROW_HEADER. The walk advances by dwRowSize bytes, so the size must be that of the
// table's real row type. An empty keyword ends the table, and a null table leaves the combo empty.
static void FillRowCombo(HWND hDlg, int nId, const void* pTable, DWORD dwRowSize)
{
    ComboResetContent(hDlg, nId);
    for (const BYTE* p = (const BYTE*)pTable; p && ((const OPTROWHDR*)p)->szKeyword[0]; p += dwRowSize) {
        WCHAR szText[48];
        lstrcpynW(szText, (const WCHAR*)(p + OPTROW_HEADER), 48);
        int i = ComboAddString(hDlg, nId, 0, szText);
        // The item keeps a pointer to the table's row, not a copy, so the table has to stay in
        // place as long as the combo is filled from it.
        if (i >= 0)
            ComboSetItemData(hDlg, nId, i, (LPARAM)p);
    }
}

void FillWOCombos(HWND hDlg)
{
    FillRowCombo(hDlg, IDC_WO_OVL_PAGES, g_OptOvl_Pages, sizeof(OPTTBLREC));
    FillRowCombo(hDlg, IDC_WO_OVL_SIDE, g_OptOvl_Placement, sizeof(OPTTBLREC));
    // This table has the larger OPTROW145 rows, which DrawDevSettingItem reads back from the item
    // data; the other two combos hold OPTTBLREC rows.
    FillRowCombo(hDlg, IDC_WO_HF_DEVSETTING, g_OptHFE_SelectDevSetting, sizeof(OPTROW145));
}

void ReloadWOPreview(PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pData && pDev)
        SetWmkPreviewFromInfo((WMPREVIEWINFO*)pData->pWmkPreview, &pDev->WmkInfo);
}

static BOOL IsFeatureConstrained(const WCHAR* pszFeature)
{
    // The table ends with an empty feature name. The match is case sensitive, the first one
    // decides, and a feature the table does not have counts as not constrained.
    for (int i = 0; g_UIItemTable && g_UIItemTable[i].szFeature[0]; i++)
        if (lstrcmpW(g_UIItemTable[i].szFeature, pszFeature) == 0)
            return g_UIItemTable[i].bConstrained ? TRUE : FALSE;
    return FALSE;
}

/***********************************************************************
 *  WOPageRefresh
 */
void WOPageRefresh(HWND hDlg, PAGECTX* pCtx)
{
    // Sets what the page shows and enables from the devmode, the model's switches and the present
    // state of the controls. It stores nothing in the devmode, so it can be called after any
    // change, but the lists and check boxes it reads have to be loaded before.
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pDev)
        return;
    BOOL bSoft = IsWOSoftOverlay();
    // Printer forms have the manage and download buttons, form files have the browse button and
    // the side selection. One switch drives all five, so the two sets are not shown together.
    ShowDlgItem(hDlg, IDC_WO_FORM_MANAGE, !bSoft);
    ShowDlgItem(hDlg, IDC_WO_OVL_DOWNLOAD, !bSoft);
    ShowDlgItem(hDlg, IDC_WO_FORM_BROWSE, bSoft);
    ShowDlgItem(hDlg, IDC_WO_OVL_SIDE_LABEL, bSoft);
    ShowDlgItem(hDlg, IDC_WO_OVL_SIDE, bSoft);

    if (IsFeatureConstrained(L"HeaderFooter")) {
        EnableDlgItem(hDlg, IDC_WO_HEADERFOOTER, FALSE);
        EnableDlgItem(hDlg, IDC_WO_HF_DEVSETTING, FALSE);
        EnableDlgItem(hDlg, IDC_WO_HEADERFOOTER_EDIT, FALSE);
    } else {
        EnableDlgItem(hDlg, IDC_WO_HF_DEVSETTING, pDev->bHeadFooter != 0);
        EnableDlgItem(hDlg, IDC_WO_HEADERFOOTER_EDIT, pDev->bHeadFooter != 0);
    }
    EnableDlgItem(hDlg, IDC_WO_COPYPROTECT_EDIT, pDev->bCopyProtect != 0);
    EnablePrinterInfoButton(hDlg, pCtx);

    static const int kWMarkFlags[] = {IDC_WO_WMARK_TRANSPARENT, IDC_WO_WMARK_FIRSTPAGE, IDC_WO_WMARK_REPEAT};
    if (pDev->bWmk) {
        EnableDlgItem(hDlg, IDC_WO_WMARK_LIST, TRUE);
        // A shared watermark the user made himself is the administrator's.
        int nSel = ListGetCurSel(hDlg, IDC_WO_WMARK_LIST);
        LRESULT l = nSel >= 0 ? ListGetItemData(hDlg, IDC_WO_WMARK_LIST, nSel) : 0;
        BOOL bPublic = l && l != LB_ERR && ((const WMORDER*)l)->bPublic;
        // With 5 built-in watermarks the positions 0 to 4 stay editable for everyone. A public one
        // at position 5 is locked unless the user is an administrator, and a private one there is
        // not. Without a selection bPublic is false and nothing is locked.
        BOOL bLocked = !IsWOPageAdmin(hDlg) && nSel >= (int)GetDefaultWMarkCount() && bPublic;
        EnableDlgItem(hDlg, IDC_WO_WMARK_EDIT, !bLocked);
        for (int id : kWMarkFlags)
            EnableDlgItem(hDlg, id, TRUE);
    } else {
        EnableDlgItem(hDlg, IDC_WO_WMARK_LIST, FALSE);
        EnableDlgItem(hDlg, IDC_WO_WMARK_EDIT, FALSE);
        for (int id : kWMarkFlags)
            EnableDlgItem(hDlg, id, FALSE);
    }

    // These two states come from the check boxes and not from the devmode, so a click takes effect
    // here as soon as the button itself has changed.
    BOOL bOverlayOn = ButtonGetCheck(hDlg, IDC_WO_OVERLAY) == BST_CHECKED;
    BOOL bCreate = ButtonGetCheck(hDlg, IDC_WO_OVL_CREATE) == BST_CHECKED;
    BOOL bForms = ListGetCount(hDlg, IDC_WO_FORM_LIST) > 0;
    // Creating a form and printing with an overlay exclude each other: each box, while checked,
    // disables the other one. The overlay box also needs at least one form in the list.
    EnableDlgItem(hDlg, IDC_WO_OVL_CREATE, !bOverlayOn);
    EnableDlgItem(hDlg, IDC_WO_OVERLAY, !bCreate && bForms);
    // With forms present the list follows the overlay box. An empty list stays enabled, although
    // the overlay box itself is disabled then.
    EnableDlgItem(hDlg, IDC_WO_FORM_LIST, bOverlayOn || !bForms);
    EnableDlgItem(hDlg, IDC_WO_OVL_INFO, !bCreate);

    EnableDlgItem(hDlg, IDC_WO_HEADERFOOTER_EDIT, pDev->bHeadFooter != 0);
    EnableDlgItem(hDlg, IDC_WO_COPYPROTECT_EDIT, pDev->bCopyProtect != 0);
    // One edit button serves both the date and the page number, so either of them is enough to
    // enable it.
    EnableDlgItem(hDlg, IDC_WO_DATETIME_EDIT, pDev->DateTimePageNo.bDateTime || pDev->DateTimePageNo.bPageNo);
    if (WOCapOn(&CAPSBLOCK::HeaderFooterNumber_Num))
        EnableDlgItem(hDlg, IDC_WO_NUMBERING_EDIT, pDev->bNumbering != 0);

    // This has to stay the last step. The rules above enable some of the same controls, and a rule
    // placed after it would open them again for a user who may not change the settings.
    if (!CanChangeDocSettings(pCtx))
        for (int id : kWOLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

/***********************************************************************
 *  WOPageInit
 */
// A control moved to another control's place, keeping its own size.
static void MoveToPlaceOf(HWND hDlg, int nId, int nPlaceId)
{
    RECT rc = {0};
    HWND h = GetDlgItem(hDlg, nId);
    // Both controls must exist in the template; if either is missing, nothing is moved.
    if (!h || !GetDlgItem(hDlg, nPlaceId))
        return;
    GetDlgItemRectInDlg(hDlg, nPlaceId, &rc);
    SetWindowPos(h, NULL, rc.left, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

static int CALLBACK AddWOFontFamily(const LOGFONTW* pLogFont, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    const ENUMLOGFONTEXW* pEnum = (const ENUMLOGFONTEXW*)pLogFont;
    WCHAR c = pEnum->elfFullName[0];
    // Only TrueType fonts that do not belong to the device are taken. A leading @ marks the
    // variant of a font for vertical writing; names starting with & or $ are left out as well.
    if ((dwType & TRUETYPE_FONTTYPE) && !(dwType & DEVICE_FONTTYPE) && c != L'@' && c != L'&' && c != L'$')
        ((FontNameList*)lParam)->FontNameListAdd(pEnum->elfFullName, pLogFont);
    // A nonzero result keeps the enumeration going, also after a font that was skipped.
    return 1;
}

static void MakeSheetFontNames(HWND hDlg, PAGEDATA* pData)
{
    // The names are collected once and then kept in the page data until WOPageDestroy deletes
    // them, so a second call does not enumerate again.
    if (pData->pFontNames)
        return;
    // With nothrow a failed allocation gives NULL instead of an exception, and the page goes on
    // without a font list.
    FontNameList* pFonts = new (std::nothrow) FontNameList;
    if (!pFonts)
        return;
    HDC hdc = GetDC(hDlg);
    if (hdc) {
        LOGFONTW lf = {};
        // DEFAULT_CHARSET with an empty face name asks for the fonts of all character sets. A
        // family can be reported once for each character set it supports.
        lf.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesExW(hdc, &lf, AddWOFontFamily, (LPARAM)pFonts, 0);
        ReleaseDC(hDlg, hdc);
    }
    pData->pFontNames = pFonts;
}

// The form file the devmode chose, as the user's list stores it, still a
// form file on this machine; anything else ends with a form of the list or
// without an overlay.
static void CheckDevModeFormFile(HWND hDlg, PAGECTX* pCtx, PAGEDATA* pData, OEMDEV* pDev)
{
    FORMFILELIST* pList = (FORMFILELIST*)pData->pOvlFormList;
    BOOL bValid = FALSE;
    WCHAR szKey[600];
    HKEY hKey = NULL;
    // If the path cannot be made or the key does not open, bValid stays FALSE and the choice is
    // treated like a missing file.
    if (MakePrinterUserKeyPath(GetCtxPrinterHandle(pCtx), g_VendorName, szKey, ARRAYSIZE(szKey)) &&
        RegOpenKeyExW(HKEY_CURRENT_USER, szKey, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        WCHAR szName[16], szPath[MAX_PATH + 1] = {0};
        // The registry counts the forms from 1 and the devmode from 0: position 0 reads the value
        // "Form1", position 2 reads "Form3".
        wsprintfW(szName, L"Form%d", pDev->nFormListPos + 1);
        // The size leaves out the buffer's last character. A registry string may be stored without
        // its terminator, and the zero put at szPath[MAX_PATH] ends even a value that fills the
        // whole size given here.
        DWORD dwType = 0, cb = MAX_PATH * sizeof(WCHAR);
        FORMFILEHEADER header;
        if (RegQueryValueExW(hKey, szName, NULL, &dwType, (BYTE*)szPath, &cb) == ERROR_SUCCESS &&
            dwType == REG_SZ) {
            szPath[MAX_PATH] = 0;
            // The path is tested first, so the header of a file is read only when its path counts
            // as local. The header's content is not used here, only whether the check succeeds.
            bValid = IsLocalFormFilePath(szPath) && CheckFormFileHeader(szPath, &header);
        }
        RegCloseKey(hKey);
    }
    BOOL bChanged = FALSE;
    if (!bValid) {
        // With forms in the list the first one takes over and the overlay setting stays as it was.
        // Without any, the overlay is turned off and the position becomes -1.
        if (GetFormFileListHead(pList)) {
            if (pDev->nFormListPos != 0) {
                pDev->nFormListPos = 0;
                bChanged = TRUE;
            }
        } else {
            if (pDev->bOverlay) {
                pDev->bOverlay = 0;
                bChanged = TRUE;
            }
            if (pDev->nFormListPos != -1) {
                pDev->nFormListPos = -1;
                bChanged = TRUE;
            }
        }
    }
    // Only a value that really changed marks the sheet, so opening the page with a valid form file
    // does not enable Apply.
    if (bChanged)
        MarkWOChanged(hDlg, pCtx);
    SaveFormFileList(pList);
}

static void WOPageInit(HWND hDlg, PAGECTX* pCtx)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, WO_PAGE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispPropWatermarksForms);
    // Each page keeps its own tooltip window: a second sheet must never use
    // a window that the first one's page destroyed.
    AttachPageToolWnd(hDlg);
    StoreStopIconRectExp(hDlg);
    // The hints are shown at activation, after the constraint pass that makes them.

    if (!WOCapOn(&CAPSBLOCK::CopyProtect))
        ShowDlgItem(hDlg, IDC_WO_INFO_COPYPROTECT, FALSE);
    if (!WOCapOn(&CAPSBLOCK::HeaderFooterNumber_HF))
        ShowDlgItem(hDlg, IDC_WO_INFO_HEADERFOOTER, FALSE);

    WCHAR szPrinter[MAX_PATH] = {0};
    GetPrnName(GetCtxPrinterHandle(pCtx), szPrinter, MAX_PATH);
    // The printer is asked once, here. The property's value of 1 has no meaning beyond not being
    // NULL, which is what IsWOPageAdmin tests.
    if (IsPrinterAdminAccess(szPrinter))
        SetPropW(hDlg, kAdminProp, (HANDLE)1);

    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (pData) {
        MakeSheetFontNames(hDlg, pData);
        for (COLORREF& cr : pData->crCustColors)
            cr = 0xFFFFFF;
        // The preview data is allocated only if the page data has none yet. WOPageDestroy frees it
        // with LocalFree and clears the pointer.
        if (!pData->pWmkPreview)
            pData->pWmkPreview = AllocWmkPreviewInfo();
        // The switch has to be tested before the call: the list is a FORMFILELIST only for models
        // with form files, and the function casts it to that without asking.
        if (pDev && IsWOSoftOverlay() && pData->pOvlFormList)
            CheckDevModeFormFile(hDlg, pCtx, pData, pDev);
    }

    if (!IsWOSoftOverlay()) {
        ShowDlgItem(hDlg, IDC_WO_OVL_CREATE, FALSE);
        // Printer forms take the places of the form files' controls.
        MoveToPlaceOf(hDlg, IDC_WO_FORM_MANAGE, IDC_WO_FORM_BROWSE);
        // The create button was hidden above, but a hidden control keeps its rectangle, so its
        // place can still be taken over.
        MoveToPlaceOf(hDlg, IDC_WO_OVL_DOWNLOAD, IDC_WO_OVL_CREATE);
    }
    if (!WOCapOn(&CAPSBLOCK::Overlay)) {
        static const int kOverlay[] = {IDC_WO_OVL_CREATE, IDC_WO_OVERLAY, IDC_WO_STOP_FORMS, IDC_WO_FORM_LIST,
                                       IDC_WO_OVL_INFO};
        for (int id : kOverlay)
            ShowDlgItem(hDlg, id, FALSE);
    }
}

/***********************************************************************
 *  WOPageSetActive
 */
static void WOPageSetActive(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev)
        return;
    // Set before the device is asked and taken back if it does not answer. The stamp flags and the
    // header/footer state are then reset too, so no answer from an earlier activation remains on
    // the page.
    pData->bDeviceAnswered = 1;
    if (!ReadWODevSettings(pCtx, hDlg)) {
        ZeroMemory(g_DevSettingFlags, sizeof(g_DevSettingFlags));
        pData->bDeviceAnswered = 0;
        SetDevHeaderFooterState(0, 0);
    }
    HWND hSheet = GetParent(hDlg);
    // The message is posted, so the focus goes to the tab control only after this activation has
    // finished. The last argument TRUE says that wParam is a window handle and not a direction.
    PostMessageW(hSheet, WM_NEXTDLGCTL, (WPARAM)PropSheet_GetTabControl(hSheet), TRUE);
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    DispHintControl(hDlg, pCtx, WO_PAGE_ID);

    SIZE size = {0};
    RECT rcMargins = {0};
    // The cast through WORD keeps a negative 16-bit paper size from being extended to 32 bits: -1
    // is passed as 65535.
    GetPaperSizeAndMargins(NULL, pDev, NULL, (DWORD)(WORD)pDev->nPaperSize, FALSE, &size, &rcMargins);
    WMPREVIEWINFO* pPreview = (WMPREVIEWINFO*)pData->pWmkPreview;
    SetWmkPreviewPaper(pPreview, pDev->nOrientation == 1, size.cx, size.cy);
    SetWmkPreviewFromInfo(pPreview, &pDev->WmkInfo);

    // The list has to be filled before SyncWMarkSel, which checks the devmode's position against
    // the item count and reads the record through the item data.
    FillWMarkListBox(hDlg, pCtx);
    LoadWOCheck(hDlg, IDC_WO_WATERMARK, pDev->bWmk);
    SyncWMarkSel(hDlg, pCtx);
    LoadWOCheck(hDlg, IDC_WO_HEADERFOOTER, pDev->bHeadFooter);
    LoadWOCheck(hDlg, IDC_WO_COPYPROTECT, pDev->bCopyProtect);
    LoadWOCheck(hDlg, IDC_WO_NUMBERING, pDev->bNumbering);
    // The forms and the combo rows come before the selections below: SyncOvlFormSel needs the
    // number of forms, and SelectWOComboValue searches the rows already added.
    FillOvlFormListBox(hDlg, pCtx);
    FillWOCombos(hDlg);
    LoadWOCheck(hDlg, IDC_WO_OVERLAY, pDev->bOverlay);
    SyncOvlFormSel(hDlg, pCtx);
    SelectWOComboValue(hDlg, IDC_WO_OVL_PAGES, pDev->nOverlay);
    SelectWOComboValue(hDlg, IDC_WO_OVL_SIDE, pDev->nFormLaying);
    LoadWOCheck(hDlg, IDC_WO_OVL_CREATE, pDev->bCreateForm);
    LoadWOCheck(hDlg, IDC_WO_DATETIME, pDev->DateTimePageNo.bDateTime);
    LoadWOCheck(hDlg, IDC_WO_PAGENUMBER, pDev->DateTimePageNo.bPageNo);
    // Here the sign is kept: a setting of -1 is searched for as 0xFFFFFFFF, which only a row with
    // that same 32-bit value matches.
    SelectWOComboValue(hDlg, IDC_WO_HF_DEVSETTING, (DWORD)(LONG)pDev->nHFE_DevSetting);
    // The calls made by the two sync functions could come before every box was loaded. This last
    // one sees all check boxes and both selections in place and settles the final state.
    WOPageRefresh(hDlg, pCtx);
}

/***********************************************************************
 *  Notifications
 */
static BOOL RunWOClipTest(HWND hDlg, PAGECTX* pCtx)
{
    int nMode = IsClipTestOn(0, GetCtxPrinterHandle(pCtx));
    // Without the test mode nothing is measured, and FALSE tells the caller to show the normal
    // help instead.
    if (!nMode)
        return FALSE;
    // The base width is rounded down to an even number: 7 becomes 6, and 8 stays 8. The widths
    // given for the combo and list checks below are built on it.
    int nBase = LOWORD(GetDialogBaseUnits()) & ~1;
    const WCHAR kBanner[] = L"Stamp/Composition Tab";
    ReportClipTestBanner(kBanner, TRUE);
    ClipTestDlgItem(hDlg, 1131, CLIPKIND_STATIC, 0, nMode);
    ClipTestComboItems(hDlg, 1132, L"EasySet Combo", nBase + 34, nMode);
    ClipTestDlgItem(hDlg, 1133, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1134, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1208, CLIPKIND_CHECK, 0, nMode);
    ClipTestListItems(hDlg, 1280, L"Watermark List", nBase + 16, nMode);
    ClipTestDlgItem(hDlg, 1255, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1276, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, 1205, CLIPKIND_CHECK, 0, nMode);
    ClipTestListItems(hDlg, 1326, L"Overlay List", 0, nMode);
    ClipTestDlgItem(hDlg, 1279, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1164, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, 1166, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 2113, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, 2114, CLIPKIND_CHECK, 0, nMode);
    ClipTestDlgItem(hDlg, 2115, CLIPKIND_BUTTON, 0, nMode);
    ClipTestDlgItem(hDlg, 1202, CLIPKIND_CHECK, 0, nMode);
    ClipTestComboItems(hDlg, 2116, L"HeaderFooter Combo", 20, nMode);
    static const int kButtons[] = {1162, 1032, 1130, 1201};
    for (int id : kButtons)
        ClipTestDlgItem(hDlg, id, CLIPKIND_BUTTON, 0, nMode);
    // The banner with FALSE closes the block that the one with TRUE opened, so all checks of this
    // page have to stay between the two calls.
    ReportClipTestBanner(kBanner, FALSE);
    return TRUE;
}

static LRESULT WOPageNotify(HWND hDlg, NMHDR* pHdr)
{
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    // A notification that arrives while the window has no page context is ignored.
    if (!pCtx || !pHdr)
        return 0;
    switch (pHdr->code) {
    case PSN_SETACTIVE:
        WOPageSetActive(hDlg, pCtx);
        return 0;
    case PSN_APPLY:
        NotifyHostCallback(pCtx, 6);
        return 0;
    case PSN_HELP:
        // The help button doubles as the start of the text clipping test: help opens only when the
        // test did not run.
        if (!RunWOClipTest(hDlg, pCtx))
            ShowHelp(hDlg, HELP_CONTEXT, WO_HELP_TOPIC);
        return 0;
    }
    return 0;
}

/***********************************************************************
 *  Owner-drawn items
 */
// A watermark of the list: the shared or personal icon, then its name.
static void DrawWMarkListItem(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    // A pure focus change skips the whole drawing and only reaches the focus rectangle at the end.
    if (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillItemBackground(pItem, 0);
        HDC hdc = pItem->hDC;
        // Disabled comes before selected, so a selected item of a disabled list still has gray
        // text.
        int nColor = (pItem->itemState & ODS_DISABLED)   ? COLOR_GRAYTEXT
                     : (pItem->itemState & ODS_SELECTED) ? COLOR_HIGHLIGHTTEXT
                                                          : COLOR_WINDOWTEXT;
        COLORREF crOld = SetTextColor(hdc, GetSysColor(nColor));
        int nOldMode = SetBkMode(hdc, TRANSPARENT);
        // Half the average character width is the gap around the icon, at least one pixel: a base
        // width of 8 gives 4, a base width of 1 would give 0 and is raised to 1.
        int nHalf = (LOWORD(GetDialogBaseUnits()) / 2) > 0 ? LOWORD(GetDialogBaseUnits()) / 2 : 1;
        RECT rc = pItem->rcItem;
        // The 16-pixel icon is centred in the row: a row of 18 pixels leaves (18 - 16) / 2 = 1
        // pixel above it.
        int x = rc.left + nHalf, y = rc.top + (rc.bottom - rc.top - 16) / 2;
        // An empty list box asks for item -1 when it has the focus. There is no entry then, so the
        // background is drawn without icon and name.
        const WMORDER* pEntry = (int)pItem->itemID >= 0 && pItem->itemData && pItem->itemData != (ULONG_PTR)LB_ERR
                                    ? (const WMORDER*)pItem->itemData
                                    : NULL;
        HBITMAP hImage = (HBITMAP)LoadImageW(GetImgResInst(), MAKEINTRESOURCEW(482), IMAGE_BITMAP, 0, 0, 0);
        HBITMAP hMask = (HBITMAP)LoadImageW(GetImgResInst(), MAKEINTRESOURCEW(483), IMAGE_BITMAP, 0, 0, 0);
        HDC hdcMem = CreateCompatibleDC(hdc);
        if (pEntry && hImage && hMask && hdcMem) {
            // The bitmap holds the two icons one above the other, the public one in rows 0 to 15
            // and the personal one from row 16. The mask has the same layout.
            int nRowY = pEntry->bPublic == 1 ? 0 : 16;
            HGDIOBJ hOld = SelectObject(hdcMem, hMask);
            // The mask is combined first and cuts the icon's shape out of the background; the XOR
            // below then puts the image into the hole. In the other order the mask would erase
            // parts of the image.
            BitBlt(hdc, x, y, 16, 16, hdcMem, 0, nRowY, SRCAND);
            SelectObject(hdcMem, hImage);
            BitBlt(hdc, x, y, 16, 16, hdcMem, 0, nRowY, SRCINVERT);
            // The bitmap selected at first goes back into the memory context, because a bitmap
            // that is still selected cannot be deleted.
            SelectObject(hdcMem, hOld);
        }
        if (hdcMem)
            DeleteDC(hdcMem);
        if (hMask)
            DeleteObject(hMask);
        if (hImage)
            DeleteObject(hImage);
        if (pEntry) {
            WCHAR szName[WM_TITLE_LEN];
            lstrcpynW(szName, pEntry->szName, WM_TITLE_LEN);
            // With rc.left at 0 and a gap of 4 the icon starts at 4 and the name at 4 + 16 + 4 =
            // 24.
            rc.left = x + 16 + nHalf;
            // DT_NOPREFIX shows an & in a name as it is, instead of underlining the next
            // character.
            DrawTextW(hdc, szName, -1, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
        // The device context belongs to the list box, so its mode and text colour are put back
        // before returning.
        SetBkMode(hdc, nOldMode);
        SetTextColor(hdc, crOld);
    }
    if (pItem->itemAction & ODA_FOCUS)
        DrawItemFocusRect(pItem, 0);
    (void)hDlg;
}

// A header/footer setting of the device: a row the device named shows as
// "*name".
static void DrawDevSettingItem(const DRAWITEMSTRUCT* pItem)
{
    // Item -1, the combo without a selection, has no row to read, and neither has an item whose
    // data is zero or CB_ERR.
    if ((int)pItem->itemID >= 0 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) && pItem->itemData &&
        pItem->itemData != (ULONG_PTR)CB_ERR) {
        const OPTROW145* pRow = (const OPTROW145*)pItem->itemData;
        WCHAR szText[64], szRow[48];
        lstrcpynW(szRow, pRow->szText, 48);
        FormatMsgTexts(szText, ARRAYSIZE(szText), pRow->bFromDevice ? L"*%s" : L"%s", szRow, NULL);
        FillItemBackground(pItem, 0);
        // A row without a mark flag passes 0 in place of its icon id, though the row may hold one.
        DrawItemIconText(pItem, pRow->hdr.dwMarkFlag ? pRow->hdr.wIconId : 0, szText);
    }
    // The focus rectangle comes after the background, which would paint over it. It is also drawn
    // when the item was only redrawn while the combo has the focus.
    if ((pItem->itemAction & ODA_FOCUS) || ((pItem->itemState & ODS_FOCUS) && GetFocus() == pItem->hwndItem))
        DrawItemFocusRect(pItem, 0);
}

static LRESULT WOPageDrawItem(HWND hDlg, DRAWITEMSTRUCT* pItem)
{
    // A result of 1 says the item was drawn; 0 leaves an unknown control, or an icon whose feature
    // the model does not have, unhandled.
    if (!pItem)
        return 0;
    PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
    switch (pItem->CtlID) {
    case IDC_HINT_PICTURE:
        DrawHintIcon(hDlg, pItem);
        return 1;
    case IDC_SETTINGS_SUMMARY:
        DrawSettingsSummary(pItem->hDC, &pItem->rcItem, hDlg, GetPageToolWnd(hDlg));
        return 1;
    case IDC_PREVIEW:
        DrawPreviewPane(WO_PAGE_ID, hDlg, pItem->hDC, &pItem->rcItem, pCtx, 0);
        return 1;
    case IDC_WO_OVL_PAGES: case IDC_WO_OVL_SIDE:
        DrawOwnerComboItem(pItem);
        return 1;
    case IDC_WO_HF_DEVSETTING:
        DrawDevSettingItem(pItem);
        return 1;
    case IDC_WO_WMARK_LIST:
        DrawWMarkListItem(hDlg, pItem);
        return 1;
    case IDC_WO_STOP_FORMS: case IDC_WO_INFO_DATETIME: case IDC_WO_INFO_PAGENUMBER: case IDC_WO_STOP_WMARK:
    case IDC_WO_STOP_OVLPAGES: case IDC_WO_STOP_NUMBERING:
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_WO_INFO_COPYPROTECT:
        if (!WOCapOn(&CAPSBLOCK::CopyProtect))
            return 0;
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    case IDC_WO_INFO_HEADERFOOTER:
        if (!WOCapOn(&CAPSBLOCK::HeaderFooterNumber_HF))
            return 0;
        ReqDrawStopInfoIconExp(hDlg, pItem->CtlID, pItem);
        return 1;
    }
    return 0;
}

/***********************************************************************
 *  WOPageDestroy
 */
static void WOPageDestroy(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    if (pData) {
        // The cast gives delete the real type, so the list's destructor runs. Deleting NULL does
        // nothing, which covers a page whose font list was never made.
        delete (FontNameList*)pData->pFontNames;
        // The page data can be read again after this window is gone. MakeSheetFontNames and
        // WOPageInit test these pointers, so they must be NULL for a new page to allocate its own.
        pData->pFontNames = NULL;
        if (pData->pWmkPreview)
            LocalFree(pData->pWmkPreview);
        pData->pWmkPreview = NULL;
    }
    // A window's properties have to be removed before the window is gone; the system does not do
    // it for the program.
    RemovePropW(hDlg, kAdminProp);
    DetachPageToolWnd(hDlg);
}

/***********************************************************************
 *  Prc_DocWOProc
 *
 * The watermark, overlay and stamp page's dialog procedure, for the host's
 * document sheets.
 */
extern "C" INT_PTR WINAPI Prc_DocWOProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR lHook = 0;
    // The prologue sees each message first. When it returns nonzero the message is finished, and
    // lHook is the result it left for it.
    if (RunPagePrologue(WO_PAGE_ID, hDlg, uMsg, wParam, lParam, &lHook))
        return lHook;

    switch (uMsg) {
    case WM_INITDIALOG:
        // lParam is taken as the page context itself, not as the PROPSHEETPAGE a property sheet
        // normally passes.
        WOPageInit(hDlg, (PAGECTX*)lParam);
        // FALSE keeps the dialog manager from setting the focus; WOPageSetActive posts the focus
        // change itself.
        return FALSE;
    case WM_COMMAND: {
        PAGECTX* pCtx = GetPageCtxFromWnd(hDlg);
        // Commands can arrive before the context is set, for example from an edit control while
        // the dialog is being created. WOPageCommand therefore runs only with a context and a
        // devmode.
        return pCtx && GetCtxOEMDev(pCtx) ? WOPageCommand(hDlg, pCtx, wParam) : 0;
    }
    case WM_NOTIFY:
        return WOPageNotify(hDlg, (NMHDR*)lParam);
    case WM_DRAWITEM:
        return WOPageDrawItem(hDlg, (DRAWITEMSTRUCT*)lParam);
    // Owner-drawn controls of fixed height ask for their size while the dialog is being created,
    // before WM_INITDIALOG. This branch must therefore do without the page context.
    case WM_MEASUREITEM: {
        MEASUREITEMSTRUCT* m = (MEASUREITEMSTRUCT*)lParam;
        if (!m)
            return 0;
        switch (m->CtlID) {
        case IDC_WO_OVL_PAGES: case IDC_WO_OVL_SIDE: case IDC_WO_HF_DEVSETTING:
            m->itemHeight = 16;
            return TRUE;
        case IDC_WO_WMARK_LIST:
            // Room for the 16-pixel icon of each watermark.
            m->itemHeight = 18;
            return TRUE;
        }
        return 0;
    }
    case WM_PAINT:
        return DrawPageLogo(hDlg, 4);
    case WM_HELP:
        // The map is a list of pairs of control id and help id, ended by a pair of zeros; the help
        // call looks up the control under the cursor or with the focus in it.
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kWOHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kWOHelpMap);
        return 0;
    case WM_DESTROY:
        WOPageDestroy(hDlg, GetPageCtxFromWnd(hDlg));
        return TRUE;
    }
    return 0;
}
