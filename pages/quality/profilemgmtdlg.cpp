// The profile management dialog: for the RGB source, simulation and
// destination lists, the profiles the printer reports and those registered
// with the driver; entries move between them or are typed in. Everything
// stays in working copies until OK replaces the sheet's lists and the
// user's stored lists together.
#include "pages/quality/colorpanes.h"
#include "pages/common/pagedeps.h"

#include "core/core.h"
#include "core/model/capsblock.h"
#include "core/model/ddproc.h"
#include "core/model/devoptionlist.h"
#include "core/model/disptables.h"
#include "core/model/opttables.h"
#include "framework/framework.h"
#include "device/devconnect.h"
#include "lists/sheetlists.h"
#include "pages/quality/devprofiles.h"
#include "resources/templates/ctlids.h"

#include <initializer_list>

// Manages three profile lists through one static state, s_Mp, that lives from WM_INITDIALOG to
// WM_DESTROY. Opening copies the sheet's lists into working arrays and reads the device's lists,
// and the two list views then show one tab's share of them. While a tab is open its registered
// entries live in the list view only; StoreTabList copies them back before the tab changes and on
// OK. An item's lParam in the registered list is 1 when the device has the profile and 0 when it
// was typed in. An invalid entry locks the lists, the tabs and OK until it is corrected.
constexpr DWORD MANAGEPROFILE_ID = 126;
constexpr int PROFILE_LISTS = 3;          // RGB source, simulation, destination
// Limit on registered entries per list, applied when entries are loaded, added or created. The
// arrays themselves have PRNRESPROFILE_LIST_MAX records.
constexpr int REGISTERED_MAX = 10;
// Counts characters without the terminator, so buffers for a name take one more.
constexpr int PROFNAME_CHARS = 40;
constexpr DWORD DEVPROFILES_MAX = 256;    // entries taken of one device array

static const HELPIDMAP kManageProfileHelpMap[] = {
    {1532, 6910}, {1533, 6910}, {1534, 6920}, {1535, 6925}, {1536, 6930}, {1537, 6915}, {1538, 6915},
    {1540, 6935}, {1541, HELPID_NONE}, {1542, 6945}, {1543, 6945}, {1544, 6950}, {1545, 6950}, {1621, 6955},
    {1640, 6955}, {1624, 6955}, {1015, HELPID_NONE}, {1016, HELPID_NONE}, {1531, HELPID_NONE}, {0, 0},
};
// Control ids that RefreshManageProfile disables when the document settings may not be changed.
static const int kManageProfileLockList[] = {1532, 1533, 1534, 1535, 1536, 1537, 1538, 1540,
                                             1541, 1542, 1543, 1544, 1545, 1621, 1624, 1032};

// The dialog's state while it is open (it is modal, so one at a time).
struct MANAGEPROFILESTATE {
    PAGECTX* pCtx;
    // Owned here and freed in FreeManageProfileState. A null entry means the allocation failed,
    // and that list is then left out of storing and of OK.
    PRNRESPROFILE* pWork[PROFILE_LISTS];   // PRNRESPROFILE_LIST_MAX records each
    DWORD nWork[PROFILE_LISTS];
    // Stays null with a count of 0 when the device gave nothing for the list.
    PRNRESPROFILE* pDevice[PROFILE_LISTS];
    DWORD nDevice[PROFILE_LISTS];
    DWORD dwNewSrcType;                    // the location a new entry starts with
    BOOL bLocationFree;                    // the location may be changed
    int nList;                             // the list the selected tab shows
};
// Zeroed when the dialog opens and again when it is destroyed, so a null pCtx means that no dialog
// is set up.
static MANAGEPROFILESTATE s_Mp;

// Colour setting types 2 and 5 have no destination tab. Without a capability block the type counts
// as 0 and the tab is shown. Only the tab depends on this; the third list is still loaded and
// written back.
static BOOL HasDestinationTab(void)
{
    DWORD t = g_CapsBlock ? g_CapsBlock->Dlg_ColorSetting : 0;
    return t != 2 && t != 5;
}

// Hands out the address of the sheet's list pointer, not just the list, so that OK can put a new
// allocation there. The count's address comes back through ppnCount, which is left untouched when
// NULL is returned.
static PRNRESPROFILE** SheetList(PAGECTX* pCtx, int nList, DWORD** ppnCount)
{
    PRESETCTXLISTS* p = GetCtxPresetLists(pCtx);
    if (!p)
        return NULL;
    switch (nList) {
    case 0: *ppnCount = &p->nRGBSourceProfs; return &p->pRGBSourceProfs;
    case 1: *ppnCount = &p->nSimulationProfs; return &p->pSimulationProfs;
    default: *ppnCount = &p->nDestinationProfs; return &p->pDestinationProfs;
    }
}

// The location table ends at the first row with an empty keyword; the other walks over it rely on
// the same end mark. Returns NULL for an unknown id or when the model has no table.
static const OPTROW272* LocationRowById(DWORD dwId)
{
    if (g_CapsBlock && g_CapsBlock->Prof_LocationList)
        for (const OPTROW272* r = g_CapsBlock->Prof_LocationList; r->hdr.szKeyword[0]; r++)
            if (r->hdr.dwValue == dwId)
                return r;
    return NULL;
}

static const OPTROW272* LocationRowByKey(const char* pszKey)
{
    // An empty key is turned away at once. The comparison respects case.
    if (pszKey[0] && g_CapsBlock && g_CapsBlock->Prof_LocationList)
        for (const OPTROW272* r = g_CapsBlock->Prof_LocationList; r->hdr.szKeyword[0]; r++)
            if (lstrcmpA(r->hdr.szKeyword, pszKey) == 0)
                return r;
    return NULL;
}

static int LocationCount(void)
{
    int n = 0;
    if (g_CapsBlock && g_CapsBlock->Prof_LocationList)
        for (const OPTROW272* r = g_CapsBlock->Prof_LocationList; r->hdr.szKeyword[0]; r++)
            n++;
    return n;
}

// Gives an empty string for an unknown location, so callers can put the result straight into a
// list column.
static const WCHAR* LocationText(DWORD dwId)
{
    const OPTROW272* r = LocationRowById(dwId);
    return r ? r->szText : L"";
}

// Turns a fixed-size ANSI field into a wide name of at most PROFNAME_CHARS characters. The copy is
// bounded by the field size cb, so reading never runs past the field. The final cut is made after
// conversion and so counts wide characters, not code page bytes. A failed conversion gives an
// empty name.
static void DeviceName(const char* pszText, DWORD cb, WCHAR* pszOut)
{
    char sz[128];
    lstrcpynA(sz, pszText, cb < sizeof(sz) ? (int)cb : (int)sizeof(sz));
    // At most 127 characters and the terminator: a name that fills its
    // field converts whole before it is cut.
    WCHAR wsz[128] = {0};
    if (!MultiByteToWideChar(CP_ACP, 0, sz, -1, wsz, ARRAYSIZE(wsz)))
        wsz[0] = 0;
    wsz[127] = 0;
    lstrcpynW(pszOut, wsz, PROFNAME_CHARS + 1);
}

// One device list from an array of the answer. An entry whose location the
// model does not know is dropped. An entry of kind 0 (a kind the device did
// not say) takes the kind of the list it came in: RGB for the RGB list,
// CMYK for the others.
static void BuildDeviceList(int nList, const DEVPROFILELIST* pAnswer, const DEVPROFILEENTRY* pEntries, DWORD nCount)
{
    nCount = CountGivenProfileEntries(pAnswer, pEntries, nCount, DEVPROFILES_MAX);
    if (!nCount)
        return;
    // Sized for every entry, although dropped ones leave unused records at the end; n counts those
    // really filled.
    PRNRESPROFILE* pList = (PRNRESPROFILE*)LocalAlloc(LPTR, nCount * sizeof(PRNRESPROFILE));
    if (!pList)
        return;
    DWORD n = 0;
    for (DWORD i = 0; i < nCount; i++) {
        const DEVPROFILEENTRY& e = pEntries[i];
        char szKey[33];
        // Cuts the location key to 32 characters and guarantees a terminator before it is
        // compared.
        lstrcpynA(szKey, e.szLocation, sizeof(szKey));
        const OPTROW272* pLoc = LocationRowByKey(szKey);
        if (!pLoc)
            continue;
        PRNRESPROFILE& r = pList[n++];
        DeviceName(e.szProfileName, sizeof(e.szProfileName), r.szProfileName);
        DeviceName(e.szFileName, sizeof(e.szFileName), r.szDownloadName);
        r.dwSrcType = pLoc->hdr.dwValue;
        r.dwProfKind = e.dwKind ? e.dwKind : (nList == 0 ? 6 : 10);
    }
    // From here s_Mp owns the list. The earlier returns leave the null pointer and zero count,
    // which read as an empty device list.
    s_Mp.pDevice[nList] = pList;
    s_Mp.nDevice[nList] = n;
}

// The device's profiles from its web service: one connection, the profile
// information, closed again. The answer is converted into a list of the
// device-data library's layout.
static DEVPROFILELIST* RequestWebProfiles(HWND hDlg, PAGECTX* pCtx)
{
    PAGEDATA* pData = GetCtxPageData(pCtx);
    OEMDEV* pDev = GetCtxOEMDev(pCtx);
    if (!pData || !pDev)
        return NULL;
    // Called before the address is read, since the copy below takes it from the page data.
    StoreDeviceAddress(hDlg, pCtx);
    // One byte longer than the source and zeroed, so the text is terminated even when the address
    // fills its field.
    char szAddress[sizeof(pData->szDeviceAddress) + 1] = {0};
    CopyMemory(szAddress, pData->szDeviceAddress, sizeof(pData->szDeviceAddress));
    if (!szAddress[0])
        return NULL;
    BOOL bMiddle = IsMiddleServerAuthOn(g_CapsBlock, GetCtxDevOption(pCtx), g_DeviceOptionList);
    CRVXSESSION* s = CRVX_StartupAndConnect(hDlg, GetCtxPrinterHandle(pCtx), pDev, szAddress, bMiddle);
    if (!s)
        return NULL;
    BYTE* pInfo = (BYTE*)LocalAlloc(LPTR, WEBPROFILE_INFO_SIZE);
    // A failed allocation or query gives NULL here rather than returning, so the session is closed
    // and the buffer freed on every path. The caller frees the list that is returned.
    DEVPROFILELIST* pList = pInfo && GetDevProfileInfo(s, pInfo) ? ConvertWebProfileInfo(pInfo) : NULL;
    CRVX_Cleanup(s);
    if (pInfo)
        LocalFree(pInfo);
    return pList;
}

// The device's profiles through the device-data library, at the printer's
// network address.
static DEVPROFILELIST* RequestLibraryProfiles(PAGECTX* pCtx)
{
    // Both entry points must be present; without them the device counts as having no profiles to
    // offer.
    if (!DDProcs().MIB_IsModelOK || !DDProcs().MIB_ProfileRequest)
        return NULL;
    WCHAR szPrinter[260] = {0};
    if (!GetPrnName(GetCtxPrinterHandle(pCtx), szPrinter, ARRAYSIZE(szPrinter)))
        return NULL;
    char szAddress[64] = {0};
    DWORD cch = 0;
    if (!GetPrnIPAddress(szPrinter, szAddress, sizeof(szAddress), &cch))
        return NULL;
    szAddress[sizeof(szAddress) - 1] = 0;
    // The library is asked for profiles only after it has accepted the model at this address. The
    // list it returns stays the library's block and must go back through MIB_FreeProfileInfo.
    if (!szAddress[0] || !DDProcs().MIB_IsModelOK(szAddress))
        return NULL;
    return (DEVPROFILELIST*)DDProcs().MIB_ProfileRequest(szAddress);
}

// The three device lists, from the web service on models that read
// profiles there, else from the device-data library.
static void ReadDeviceProfiles(HWND hDlg, PAGECTX* pCtx)
{
    BOOL bWeb = g_CapsBlock && g_CapsBlock->ColorProfileSource;
    DEVPROFILELIST* pList = bWeb ? RequestWebProfiles(hDlg, pCtx) : RequestLibraryProfiles(pCtx);
    // Without an answer the device lists stay empty, and every registered entry is then treated as
    // typed in.
    if (!pList)
        return;
    // BuildDeviceList copies what it needs, so the answer can be released right after the three
    // calls.
    BuildDeviceList(0, pList, pList->pRGB, pList->nRGB);
    BuildDeviceList(1, pList, pList->pSimulation, pList->nSimulation);
    BuildDeviceList(2, pList, pList->pDestination, pList->nDestination);
    // The converted web answer is this library's own block; the library's
    // answer goes back to the library.
    if (bWeb)
        LocalFree(pList);
    else if (DDProcs().MIB_FreeProfileInfo)
        DDProcs().MIB_FreeProfileInfo(pList);
}

static void FreeManageProfileState(void)
{
    for (int l = 0; l < PROFILE_LISTS; l++) {
        if (s_Mp.pWork[l])
            LocalFree(s_Mp.pWork[l]);
        if (s_Mp.pDevice[l])
            LocalFree(s_Mp.pDevice[l]);
    }
    // Clearing the state also drops the freed pointers, so a second call would find nothing to
    // free.
    ZeroMemory(&s_Mp, sizeof(s_Mp));
}

// List-view helpers.
static HWND LV(HWND hDlg, int nId) { return GetDlgItem(hDlg, nId); }
static int LVCount(HWND hDlg, int nId) { return (int)SendMessageW(LV(hDlg, nId), LVM_GETITEMCOUNT, 0, 0); }
// Index of the first selected item, or -1 when none is selected; callers test for a negative
// value.
static int LVSelected(HWND hDlg, int nId)
{
    return (int)SendMessageW(LV(hDlg, nId), LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED);
}
static void LVText(HWND hDlg, int nId, int nItem, int nSub, WCHAR* psz, int cch)
{
    LVITEMW it = {};
    it.iSubItem = nSub;
    it.pszText = psz;
    it.cchTextMax = cch;
    // Emptied beforehand so that a missing item or column reads as an empty string instead of
    // leftover stack data.
    psz[0] = 0;
    SendMessageW(LV(hDlg, nId), LVM_GETITEMTEXTW, nItem, (LPARAM)&it);
}
static void LVSetText(HWND hDlg, int nId, int nItem, int nSub, const WCHAR* psz)
{
    LVITEMW it = {};
    it.iSubItem = nSub;
    // The cast only satisfies the structure; the list view copies the text and does not write to
    // it.
    it.pszText = (LPWSTR)psz;
    SendMessageW(LV(hDlg, nId), LVM_SETITEMTEXTW, nItem, (LPARAM)&it);
}
static LPARAM LVParam(HWND hDlg, int nId, int nItem)
{
    // The structure starts zeroed, so a failed read gives 0, which in the registered list means a
    // typed entry.
    LVITEMW it = {};
    it.mask = LVIF_PARAM;
    it.iItem = nItem;
    SendMessageW(LV(hDlg, nId), LVM_GETITEMW, 0, (LPARAM)&it);
    return it.lParam;
}
// Appends a row with the file name, profile name and location as columns 0 to 2. Insertion can set
// only the first column, so the others follow at the index the control returned. Returns -1 when
// the insertion failed.
static int LVAdd(HWND hDlg, int nId, const WCHAR* pszFile, const WCHAR* pszName, const WCHAR* pszLoc, LPARAM lParam)
{
    LVITEMW it = {};
    it.mask = LVIF_TEXT | LVIF_PARAM;
    it.iItem = LVCount(hDlg, nId);
    it.pszText = (LPWSTR)pszFile;
    it.lParam = lParam;
    int i = (int)SendMessageW(LV(hDlg, nId), LVM_INSERTITEMW, 0, (LPARAM)&it);
    if (i >= 0) {
        LVSetText(hDlg, nId, i, 1, pszName);
        LVSetText(hDlg, nId, i, 2, pszLoc);
    }
    return i;
}
// Selects and focuses one item and scrolls it into view. With -1 the list view applies the state
// to all items, which clears the selection. The change sends LVN_ITEMCHANGED at once, so
// ManageProfileNotify runs before this returns.
static void LVSelect(HWND hDlg, int nId, int nItem)
{
    LVITEMW it = {};
    it.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    it.state = nItem >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    SendMessageW(LV(hDlg, nId), LVM_SETITEMSTATE, (WPARAM)nItem, (LPARAM)&it);
    if (nItem >= 0)
        SendMessageW(LV(hDlg, nId), LVM_ENSUREVISIBLE, nItem, FALSE);
}

// Width in pixels of the widest text in a column, without padding; 0 for an empty list. Texts are
// measured up to 63 characters.
static int ColumnTextWidth(HWND hList, int nCol)
{
    int nMax = 0;
    for (int i = 0, n = (int)SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0); i < n; i++) {
        WCHAR sz[64];
        LVITEMW it = {};
        it.iSubItem = nCol;
        it.pszText = sz;
        it.cchTextMax = 64;
        sz[0] = 0;
        SendMessageW(hList, LVM_GETITEMTEXTW, i, (LPARAM)&it);
        int w = (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)sz);
        nMax = w > nMax ? w : nMax;
    }
    return nMax;
}

static int HeaderMargin(HWND hList)
{
    HWND hHdr = (HWND)SendMessageW(hList, LVM_GETHEADER, 0, 0);
    int m = hHdr ? (int)SendMessageW(hHdr, HDM_GETBITMAPMARGIN, 0, 0) : 0;
    // Falls back to 6 pixels when there is no header or it reports no margin.
    return m > 0 ? m : 6;
}

// A column at least as wide as its title, so the header stays readable.
static int TitleWidth(HWND hList, int nCol)
{
    return (int)SendMessageW(hList, LVM_GETSTRINGWIDTHW, 0, (LPARAM)g_OptProfColumns[nCol].szText) +
           2 * HeaderMargin(hList);
}

static void SizeColumns(HWND hDlg, int nId)
{
    HWND h = LV(hDlg, nId);
    int m = HeaderMargin(h);
    // The first column gets 16 pixels more for the device mark that DrawProfileEntry puts before
    // the file name. A widest text of 80 with a margin of 6 gives 80 + 6 + 16 = 102.
    int w0 = ColumnTextWidth(h, 0) + m + 16, w1 = ColumnTextWidth(h, 1) + m;
    // The lower bound is the title's width but at least 50. The location column is not resized
    // here and keeps the width from its creation.
    int t0 = TitleWidth(h, 0) > 50 ? TitleWidth(h, 0) : 50, t1 = TitleWidth(h, 1) > 50 ? TitleWidth(h, 1) : 50;
    SendMessageW(h, LVM_SETCOLUMNWIDTH, 0, w0 < t0 ? t0 : w0);
    SendMessageW(h, LVM_SETCOLUMNWIDTH, 1, w1 < t1 ? t1 : w1);
}

// Two records are the same profile when file name, ignoring case, and location match. Profile name
// and kind do not count, so renaming an entry does not break its tie to the device.
static BOOL SameProfile(const PRNRESPROFILE& a, const PRNRESPROFILE& b)
{
    return lstrcmpiW(a.szDownloadName, b.szDownloadName) == 0 && a.dwSrcType == b.dwSrcType;
}

// Looks through the whole device list, including entries whose kind FillAvailableList leaves out.
static BOOL IsOnDevice(int nList, const PRNRESPROFILE& r)
{
    for (DWORD i = 0; i < s_Mp.nDevice[nList]; i++)
        if (SameProfile(s_Mp.pDevice[nList][i], r))
            return TRUE;
    return FALSE;
}

// Shows the device's profiles for the current tab that are of the tab's kind and not yet
// registered. It compares with the working copy, not the registered list view, so that copy has to
// be up to date when this runs.
static void FillAvailableList(HWND hDlg)
{
    int l = s_Mp.nList;
    HWND h = LV(hDlg, IDC_MP_AVAIL_LIST);
    // Painting is switched off while the rows are rebuilt and the whole control is redrawn
    // afterwards.
    SendMessageW(h, WM_SETREDRAW, FALSE, 0);
    SendMessageW(h, LVM_DELETEALLITEMS, 0, 0);
    DWORD dwKind = l == 0 ? 6 : 10;
    for (DWORD i = 0; i < s_Mp.nDevice[l]; i++) {
        const PRNRESPROFILE& r = s_Mp.pDevice[l][i];
        if (r.dwProfKind != dwKind)
            continue;
        BOOL bRegistered = FALSE;
        for (DWORD k = 0; k < s_Mp.nWork[l] && !bRegistered; k++)
            bRegistered = SameProfile(s_Mp.pWork[l][k], r);
        if (!bRegistered)
            LVAdd(hDlg, IDC_MP_AVAIL_LIST, r.szDownloadName, r.szProfileName, LocationText(r.dwSrcType), 0);
    }
    SizeColumns(hDlg, IDC_MP_AVAIL_LIST);
    SendMessageW(h, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(h, NULL, TRUE);
}

// Rebuilds the registered list from the working copy and works out each item's device mark again.
static void FillRegisteredList(HWND hDlg)
{
    int l = s_Mp.nList;
    SendMessageW(LV(hDlg, IDC_MP_REG_LIST), LVM_DELETEALLITEMS, 0, 0);
    for (DWORD i = 0; i < s_Mp.nWork[l]; i++) {
        const PRNRESPROFILE& r = s_Mp.pWork[l][i];
        WCHAR szFile[PRNRESPROFILE_NAME_LEN], szName[PRNRESPROFILE_NAME_LEN];
        lstrcpynW(szFile, r.szDownloadName, PRNRESPROFILE_NAME_LEN);
        lstrcpynW(szName, r.szProfileName, PRNRESPROFILE_NAME_LEN);
        LVAdd(hDlg, IDC_MP_REG_LIST, szFile, szName, LocationText(r.dwSrcType), IsOnDevice(l, r) ? 1 : 0);
    }
    // After the rebuild nothing is selected, so the fields must not keep the text of an earlier
    // entry.
    SetDlgItemTextW(hDlg, IDC_MP_FILE_EDIT, L"");
    SetDlgItemTextW(hDlg, IDC_MP_NAME_EDIT, L"");
    SizeColumns(hDlg, IDC_MP_REG_LIST);
}

// Sets the buttons and fields from the present contents and selection of both lists. It has to run
// after every change to either of them.
static void RefreshManageProfile(HWND hDlg)
{
    int nReg = LVCount(hDlg, IDC_MP_REG_LIST), nAvail = LVCount(hDlg, IDC_MP_AVAIL_LIST);
    int nSelReg = LVSelected(hDlg, IDC_MP_REG_LIST);
    // Only typed entries may change file name and location, because these two identify a profile
    // on the device. The profile name can be edited for any entry.
    BOOL bHandTyped = nSelReg >= 0 && LVParam(hDlg, IDC_MP_REG_LIST, nSelReg) == 0;
    EnableDlgItem(hDlg, IDC_MP_ADD, LVSelected(hDlg, IDC_MP_AVAIL_LIST) >= 0 && nReg < REGISTERED_MAX);
    EnableDlgItem(hDlg, IDC_MP_NEW, nReg < REGISTERED_MAX);
    // Offered only when everything fits: 4 registered and 6 available make 10 and pass, while 4
    // and 7 make 11 and do not.
    EnableDlgItem(hDlg, IDC_MP_ADDALL, nAvail > 0 && nReg + nAvail <= REGISTERED_MAX);
    EnableDlgItem(hDlg, IDC_MP_REMOVE, nSelReg >= 0);
    EnableDlgItem(hDlg, IDC_MP_FILE_LABEL, bHandTyped);
    EnableDlgItem(hDlg, IDC_MP_FILE_EDIT, bHandTyped);
    // A choice of location needs at least two locations to choose from and no constraint on the
    // control.
    BOOL bLoc = s_Mp.bLocationFree && LocationCount() >= 2 && bHandTyped;
    EnableDlgItem(hDlg, IDC_MP_LOC_LABEL, bLoc);
    EnableDlgItem(hDlg, IDC_MP_LOC_COMBO, bLoc);
    EnableDlgItem(hDlg, IDC_MP_NAME_LABEL, nSelReg >= 0);
    EnableDlgItem(hDlg, IDC_MP_NAME_EDIT, nSelReg >= 0);
    // Comes last so that the lock overrides whatever was enabled above.
    if (!CanChangeDocSettings(s_Mp.pCtx))
        for (int id : kManageProfileLockList)
            EnableDlgItem(hDlg, id, FALSE);
}

static void SelectLocationItem(HWND hDlg, DWORD dwId)
{
    SelectOptionValue(hDlg, IDC_MP_LOC_COMBO, (LONG)dwId);
}

// The selected registered entry is valid when it has a file name that no
// other entry of either list has at the same location.
static BOOL ValidateSelectedEntry(HWND hDlg)
{
    BOOL bValid = GetWindowTextLengthW(GetDlgItem(hDlg, IDC_MP_FILE_EDIT)) > 0 && IsProfileNameUnique(hDlg);
    // With nothing selected there is no entry to judge, so the dialog must not stay locked.
    if (LVSelected(hDlg, IDC_MP_REG_LIST) < 0)
        bValid = TRUE;
    // While the entry is wrong these controls are disabled, so the user cannot select another
    // entry, change tabs or press OK past it. Cancel is not among them.
    static const int kLocked[] = {IDC_MP_ADD, IDC_MP_ADDALL, IDC_MP_REMOVE, IDC_MP_NEW, IDOK,
                                  IDC_MP_AVAIL_LIST, IDC_MP_REG_LIST, IDC_MP_TAB};
    for (int id : kLocked)
        EnableDlgItem(hDlg, id, bValid);
    // The loop above enabled everything in the list, so the states are narrowed again to what the
    // counts and the selection allow.
    if (bValid)
        RefreshManageProfile(hDlg);
    // The entry's note while it is wrong; the dialog's own note once it is
    // right, so no stale note stays.
    DispHintControl(hDlg, s_Mp.pCtx, bValid ? 2287 : 2286);
    return bValid;
}

// The registered list of the selected tab into its working copy.
static void StoreTabList(HWND hDlg)
{
    int l = s_Mp.nList;
    if (!s_Mp.pWork[l])
        return;
    int n = LVCount(hDlg, IDC_MP_REG_LIST);
    if (n > (int)PRNRESPROFILE_LIST_MAX)
        n = PRNRESPROFILE_LIST_MAX;
    for (int i = 0; i < n; i++) {
        PRNRESPROFILE& r = s_Mp.pWork[l][i];
        WCHAR szLoc[64];
        LVText(hDlg, IDC_MP_REG_LIST, i, 0, r.szDownloadName, PROFNAME_CHARS + 1);
        LVText(hDlg, IDC_MP_REG_LIST, i, 1, r.szProfileName, PROFNAME_CHARS + 1);
        LVText(hDlg, IDC_MP_REG_LIST, i, 2, szLoc, ARRAYSIZE(szLoc));
        // The list view holds only the location's display text, so the id is found again by that
        // text. This comes before the search of the device list, because SameProfile compares the
        // location.
        if (g_CapsBlock && g_CapsBlock->Prof_LocationList)
            for (const OPTROW272* p = g_CapsBlock->Prof_LocationList; p->hdr.szKeyword[0]; p++)
                if (lstrcmpW(p->szText, szLoc) == 0) {
                    r.dwSrcType = p->hdr.dwValue;
                    break;
                }
        // A profile the device keeps carries the kind the device gave it.
        for (DWORD k = 0; k < s_Mp.nDevice[l]; k++)
            if (SameProfile(s_Mp.pDevice[l][k], r)) {
                r.dwProfKind = s_Mp.pDevice[l][k].dwProfKind;
                break;
            }
    }
    // Records past the count are cleared, since OK copies the whole array and entries removed here
    // must not survive in the tail.
    for (int i = n; i < (int)PRNRESPROFILE_LIST_MAX; i++)
        ZeroMemory(&s_Mp.pWork[l][i], sizeof(PRNRESPROFILE));
    s_Mp.nWork[l] = (DWORD)n;
}

// The available list needs only the working copy, and the refresh comes last because it counts the
// rows of both lists.
static void FillTab(HWND hDlg)
{
    FillAvailableList(hDlg);
    FillRegisteredList(hDlg);
    RefreshManageProfile(hDlg);
}

// The list number comes from the tab's lParam, not its position. Anything outside 0 to 2 falls
// back to the first list.
static int TabList(HWND hDlg)
{
    TCITEMW it = {};
    it.mask = TCIF_PARAM;
    int i = (int)SendDlgItemMessageW(hDlg, IDC_MP_TAB, TCM_GETCURSEL, 0, 0);
    SendDlgItemMessageW(hDlg, IDC_MP_TAB, TCM_GETITEMW, i, (LPARAM)&it);
    return it.lParam >= 0 && it.lParam < PROFILE_LISTS ? (int)it.lParam : 0;
}

static void InitManageProfile(HWND hDlg, PAGECTX* pCtx)
{
    ZeroMemory(&s_Mp, sizeof(s_Mp));
    s_Mp.pCtx = pCtx;
    SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)pCtx);
    ReplaceDlgDispStringCmnItem(hDlg, g_DispProperty0, MANAGEPROFILE_ID, pCtx);
    ReplaceDlgDispString(hDlg, g_DispManageProfile);
    AttachPageToolWnd(hDlg);
    StoreStopIconRects(hDlg, g_StopIconTable);
    // New entries start at the default location; the job's devmode is
    // not touched by this dialog.
    const OEMDEV* pDef = GetCtxDefOEMDev(pCtx);
    // Falls back to 0 when there is no default device mode.
    s_Mp.dwNewSrcType = pDef ? pDef->dwProfSrcType : 0;
    // The constraints run first, because the next line reads their result from the state of the
    // location's stop icon.
    DoConstraints(0, hDlg, GetPageToolWnd(hDlg), 0, -1, 0);
    s_Mp.bLocationFree = IsStopIconHidden(hDlg, IDC_STOP_MP_LOC);
    for (int l = 0; l < PROFILE_LISTS; l++) {
        // The destination list is the last one, so stopping here drops just its tab.
        if (l == 2 && !HasDestinationTab())
            break;
        TCITEMW it = {};
        it.mask = TCIF_TEXT | TCIF_PARAM;
        it.pszText = (LPWSTR)g_OptProfTabs[l].szText;
        it.lParam = l;
        SendDlgItemMessageW(hDlg, IDC_MP_TAB, TCM_INSERTITEMW, l, (LPARAM)&it);
    }
    for (int id : {IDC_MP_AVAIL_LIST, IDC_MP_REG_LIST}) {
        HWND h = LV(hDlg, id);
        SendMessageW(h, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
        HWND hHdr = (HWND)SendMessageW(h, LVM_GETHEADER, 0, 0);
        // Without this style the column titles do not act as buttons and cannot be clicked.
        if (hHdr)
            SetWindowLongW(hHdr, GWL_STYLE, GetWindowLongW(hHdr, GWL_STYLE) & ~HDS_BUTTONS);
        for (int c = 0; c < 3; c++) {
            LVCOLUMNW col = {};
            col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            col.pszText = (LPWSTR)g_OptProfColumns[c].szText;
            col.cx = TitleWidth(h, c);
            col.iSubItem = c;
            SendMessageW(h, LVM_INSERTCOLUMNW, c, (LPARAM)&col);
        }
    }
    // All three lists get a working copy, even one without a tab, as OK writes all of them back.
    // At most REGISTERED_MAX entries are taken over, so from a longer sheet list only the first 10
    // remain.
    for (int l = 0; l < PROFILE_LISTS; l++) {
        s_Mp.pWork[l] = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
        DWORD* pnCount = NULL;
        PRNRESPROFILE** ppSheet = SheetList(pCtx, l, &pnCount);
        if (s_Mp.pWork[l] && ppSheet && *ppSheet) {
            DWORD n = *pnCount < (DWORD)REGISTERED_MAX ? *pnCount : (DWORD)REGISTERED_MAX;
            CopyMemory(s_Mp.pWork[l], *ppSheet, n * sizeof(PRNRESPROFILE));
            s_Mp.nWork[l] = n;
        }
    }
    // Needed before the lists are filled, as both the available rows and the device marks depend
    // on what the device reported.
    ReadDeviceProfiles(hDlg, pCtx);
    EditLimitText(hDlg, IDC_MP_FILE_EDIT, PROFNAME_CHARS);
    EditLimitText(hDlg, IDC_MP_NAME_EDIT, PROFNAME_CHARS);
    s_Mp.nList = 0;
    FillAvailableList(hDlg);
    FillRegisteredList(hDlg);
    ComboResetContent(hDlg, IDC_MP_LOC_COMBO);
    // Each combo item carries a pointer to its location row, which the notify handler uses to find
    // the item for an entry. The default location can be selected only once the items exist.
    if (g_CapsBlock && g_CapsBlock->Prof_LocationList)
        for (const OPTROW272* r = g_CapsBlock->Prof_LocationList; r->hdr.szKeyword[0]; r++) {
            int i = ComboAddString(hDlg, IDC_MP_LOC_COMBO, 0, r->szText);
            if (i >= 0)
                ComboSetItemData(hDlg, IDC_MP_LOC_COMBO, i, (LPARAM)r);
        }
    SelectLocationItem(hDlg, s_Mp.dwNewSrcType);
    RefreshManageProfile(hDlg);
    DispHintControl(hDlg, pCtx, 2287);
}

// After a move out of a list: the item at the old index (or the last) is
// selected there, or the focus goes to the other control when it is empty.
static void SelectAfterMove(HWND hDlg, int nList, int nOld, int nElse)
{
    // With 4 items and the one at index 3 moved out, 3 remain and index 2 is selected. With index
    // 1 moved out, the item that slid into its place is selected.
    int n = LVCount(hDlg, nList);
    if (n > 0) {
        SetFocus(LV(hDlg, nList));
        LVSelect(hDlg, nList, nOld < n ? nOld : n - 1);
    } else {
        SetFocus(GetDlgItem(hDlg, nElse));
    }
}

// The texts are read before the row is deleted. The new item gets lParam 1 because whatever stands
// in the available list came from the device.
static void MoveToRegistered(HWND hDlg, int nItem)
{
    WCHAR szFile[64], szName[64], szLoc[64];
    LVText(hDlg, IDC_MP_AVAIL_LIST, nItem, 0, szFile, 64);
    LVText(hDlg, IDC_MP_AVAIL_LIST, nItem, 1, szName, 64);
    LVText(hDlg, IDC_MP_AVAIL_LIST, nItem, 2, szLoc, 64);
    SendMessageW(LV(hDlg, IDC_MP_AVAIL_LIST), LVM_DELETEITEM, nItem, 0);
    int i = LVAdd(hDlg, IDC_MP_REG_LIST, szFile, szName, szLoc, 1);
    LVSelect(hDlg, IDC_MP_REG_LIST, i);
}

static void OnAdd(HWND hDlg)
{
    // Clearing the other list first leaves a selection on one side only.
    LVSelect(hDlg, IDC_MP_REG_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MP_AVAIL_LIST);
    if (nSel >= 0 && LVCount(hDlg, IDC_MP_REG_LIST) < REGISTERED_MAX) {
        MoveToRegistered(hDlg, nSel);
        SizeColumns(hDlg, IDC_MP_REG_LIST);
        SelectAfterMove(hDlg, IDC_MP_AVAIL_LIST, nSel, IDOK);
    }
    RefreshManageProfile(hDlg);
}

static void OnAddAll(HWND hDlg)
{
    LVSelect(hDlg, IDC_MP_REG_LIST, -1);
    // Takes item 0 each time because the remaining rows move up after a deletion. The limit is
    // checked again on each turn, so the loop stops at 10 registered entries even if some are
    // left.
    while (LVCount(hDlg, IDC_MP_AVAIL_LIST) > 0 && LVCount(hDlg, IDC_MP_REG_LIST) < REGISTERED_MAX)
        MoveToRegistered(hDlg, 0);
    SizeColumns(hDlg, IDC_MP_REG_LIST);
    RefreshManageProfile(hDlg);
}

static void OnRemove(HWND hDlg)
{
    LVSelect(hDlg, IDC_MP_AVAIL_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MP_REG_LIST);
    if (nSel < 0)
        return;
    WCHAR szFile[PROFNAME_CHARS + 1], szName[PROFNAME_CHARS + 1], szLoc[64];
    // The fields show the selected entry, so they supply the names for the question. The same
    // buffers are filled again from the list after the user agrees.
    GetDlgItemTextW(hDlg, IDC_MP_FILE_EDIT, szFile, ARRAYSIZE(szFile));
    GetDlgItemTextW(hDlg, IDC_MP_NAME_EDIT, szName, ARRAYSIZE(szName));
    if (ShowMessageStrBoxText(hDlg, 5, 6, 325, MB_YESNO | MB_ICONQUESTION, szFile, szName) != IDYES)
        return;
    LVText(hDlg, IDC_MP_REG_LIST, nSel, 0, szFile, ARRAYSIZE(szFile));
    LVText(hDlg, IDC_MP_REG_LIST, nSel, 1, szName, ARRAYSIZE(szName));
    LVText(hDlg, IDC_MP_REG_LIST, nSel, 2, szLoc, ARRAYSIZE(szLoc));
    // Must be read before the item is deleted. Only a device profile returns to the available
    // list; a typed entry is gone.
    BOOL bOnDevice = LVParam(hDlg, IDC_MP_REG_LIST, nSel) == 1;
    SendMessageW(LV(hDlg, IDC_MP_REG_LIST), LVM_DELETEITEM, nSel, 0);
    SetDlgItemTextW(hDlg, IDC_MP_FILE_EDIT, L"");
    SetDlgItemTextW(hDlg, IDC_MP_NAME_EDIT, L"");
    if (bOnDevice) {
        // The row goes back with the name it has now, even if the user changed it.
        // FillAvailableList shows the device's own name again when it next runs.
        int i = LVAdd(hDlg, IDC_MP_AVAIL_LIST, szFile, szName, szLoc, 0);
        LVSelect(hDlg, IDC_MP_AVAIL_LIST, i);
        SizeColumns(hDlg, IDC_MP_AVAIL_LIST);
    }
    SelectAfterMove(hDlg, IDC_MP_REG_LIST, nSel, IDOK);
    RefreshManageProfile(hDlg);
}

static void OnNew(HWND hDlg)
{
    if (LVCount(hDlg, IDC_MP_REG_LIST) >= REGISTERED_MAX)
        return;
    LVSelect(hDlg, IDC_MP_AVAIL_LIST, -1);
    SelectLocationItem(hDlg, s_Mp.dwNewSrcType);
    // The new row has empty names and lParam 0, which marks it as typed in and opens its file name
    // and location for editing.
    int i = LVAdd(hDlg, IDC_MP_REG_LIST, L"", L"", LocationText(s_Mp.dwNewSrcType), 0);
    LVSelect(hDlg, IDC_MP_REG_LIST, i);
    // The empty file name makes the entry invalid, so the lists, tabs and OK are locked until the
    // user has typed one.
    ValidateSelectedEntry(hDlg);
    SetFocus(GetDlgItem(hDlg, IDC_MP_FILE_EDIT));
    DispHintControl(hDlg, s_Mp.pCtx, 2286);
}

static void OnEntryEdit(HWND hDlg, int nEdit)
{
    LVSelect(hDlg, IDC_MP_AVAIL_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MP_REG_LIST);
    if (nSel < 0)
        return;
    WCHAR sz[PROFNAME_CHARS + 1];
    GetDlgItemTextW(hDlg, nEdit, sz, ARRAYSIZE(sz));
    // The text goes into the list view only: column 0 for the file name, column 1 for the profile
    // name. StoreTabList takes it from there.
    LVSetText(hDlg, IDC_MP_REG_LIST, nSel, nEdit == IDC_MP_FILE_EDIT ? 0 : 1, sz);
    SizeColumns(hDlg, IDC_MP_REG_LIST);   // the typed name stays readable
    ValidateSelectedEntry(hDlg);
}

static void OnLocationChoice(HWND hDlg)
{
    LVSelect(hDlg, IDC_MP_AVAIL_LIST, -1);
    int nSel = LVSelected(hDlg, IDC_MP_REG_LIST);
    const OPTROW272* r = (const OPTROW272*)SelectedOptionRow(hDlg, IDC_MP_LOC_COMBO);
    if (nSel >= 0 && r)
        LVSetText(hDlg, IDC_MP_REG_LIST, nSel, 2, r->szText);
    // The location is part of what makes an entry unique, so a new choice can make a valid entry
    // wrong or a wrong one valid.
    ValidateSelectedEntry(hDlg);
}

static void OnManageProfileOk(HWND hDlg)
{
    // Only the open tab is still to be stored; the others were stored when the user left them.
    StoreTabList(hDlg);
    PAGECTX* pCtx = s_Mp.pCtx;
    for (int l = 0; l < PROFILE_LISTS; l++) {
        DWORD* pnCount = NULL;
        PRNRESPROFILE** ppSheet = SheetList(pCtx, l, &pnCount);
        if (!ppSheet || !s_Mp.pWork[l])
            continue;
        // A list the sheet did not have is allocated at full size and then belongs to the sheet's
        // lists, not to this dialog.
        if (!*ppSheet)
            *ppSheet = (PRNRESPROFILE*)LocalAlloc(LPTR, PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
        if (!*ppSheet)
            continue;
        // The whole array is copied, cleared tail included, so an existing sheet list must also
        // have room for PRNRESPROFILE_LIST_MAX records.
        CopyMemory(*ppSheet, s_Mp.pWork[l], PRNRESPROFILE_LIST_MAX * sizeof(PRNRESPROFILE));
        *pnCount = s_Mp.nWork[l];
    }
    HANDLE hPrinter = GetCtxPrinterHandle(pCtx);
    // The stored lists are written from the sheet's lists after all three were replaced, so both
    // hold the same entries.
    if (PRESETCTXLISTS* p = GetCtxPresetLists(pCtx)) {
        if (p->pRGBSourceProfs)
            WriteRGBSourceProfList(hPrinter, p->pRGBSourceProfs, p->nRGBSourceProfs);
        if (p->pSimulationProfs)
            WriteSimulationProfList(hPrinter, p->pSimulationProfs, p->nSimulationProfs);
        if (p->pDestinationProfs)
            WriteDestinationProfList(hPrinter, p->pDestinationProfs, p->nDestinationProfs);
    }
    EndDialog(hDlg, IDOK);
}

static LRESULT ManageProfileCommand(HWND hDlg, WPARAM wParam)
{
    // Controls can send commands while the dialog is being created, before the state is set up;
    // those are ignored.
    if (!s_Mp.pCtx)
        return 0;
    int nId = LOWORD(wParam), nCode = HIWORD(wParam);
    switch (nId) {
    case IDC_MP_ADD: if (nCode == BN_CLICKED) OnAdd(hDlg); return TRUE;
    case IDC_MP_ADDALL: if (nCode == BN_CLICKED) OnAddAll(hDlg); return TRUE;
    case IDC_MP_REMOVE: if (nCode == BN_CLICKED) OnRemove(hDlg); return TRUE;
    case IDC_MP_NEW: if (nCode == BN_CLICKED) OnNew(hDlg); return TRUE;
    case IDC_MP_FILE_EDIT:
    case IDC_MP_NAME_EDIT:
        // Only typing counts. Texts set by the program, as when another entry is selected, also
        // send EN_CHANGE but must not be written back into the list.
        if (nCode == EN_CHANGE && GetFocus() == GetDlgItem(hDlg, nId))
            OnEntryEdit(hDlg, nId);
        else if (nCode == EN_UPDATE)
            CheckEditRuleRange(hDlg, s_Mp.pCtx, nId, 0, 0, 0, PROFNAME_CHARS);
        return TRUE;
    case IDC_MP_LOC_COMBO:
        if (nCode == CBN_SELENDOK)
            OnLocationChoice(hDlg);
        return TRUE;
    case IDOK:
        OnManageProfileOk(hDlg);
        return TRUE;
    case IDCANCEL:
        // Nothing has to be undone, since the sheet's lists change only on OK.
        EndDialog(hDlg, IDCANCEL);
        return TRUE;
    case IDC_HELPBUTTON:
        ShowHelp(hDlg, HELP_CONTEXT, 6900);
        return 0;
    }
    return 0;
}

static LRESULT ManageProfileNotify(HWND hDlg, const NMHDR* pHdr)
{
    // Sent before the tab changes, with the old tab's rows still in place, so this is the moment
    // to store them. An invalid selected entry forbids the change.
    if (pHdr->idFrom == IDC_MP_TAB && pHdr->code == (UINT)TCN_SELCHANGING) {
        BOOL bAllow = LVSelected(hDlg, IDC_MP_REG_LIST) < 0 ||
                      (GetWindowTextLengthW(GetDlgItem(hDlg, IDC_MP_FILE_EDIT)) > 0 && IsProfileNameUnique(hDlg));
        if (bAllow)
            StoreTabList(hDlg);
        // A dialog procedure answers this notification through DWLP_MSGRESULT, where 1 refuses the
        // change; the TRUE returned only says that the message was handled.
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, bAllow ? 0 : 1);
        return TRUE;
    }
    if (pHdr->idFrom == IDC_MP_TAB && pHdr->code == (UINT)TCN_SELCHANGE) {
        s_Mp.nList = TabList(hDlg);
        FillTab(hDlg);
        return TRUE;
    }
    if (pHdr->code == LVN_ITEMCHANGED) {
        const NMLISTVIEW* pNm = (const NMLISTVIEW*)pHdr;
        // Reacts only when an item becomes selected, not to deselection or text changes, and
        // copies the entry into the fields below the lists.
        if (pHdr->idFrom == IDC_MP_REG_LIST && (pNm->uNewState & LVIS_SELECTED) && !(pNm->uOldState & LVIS_SELECTED)) {
            WCHAR szFile[64], szName[64], szLoc[64];
            LVText(hDlg, IDC_MP_REG_LIST, pNm->iItem, 0, szFile, 64);
            LVText(hDlg, IDC_MP_REG_LIST, pNm->iItem, 1, szName, 64);
            LVText(hDlg, IDC_MP_REG_LIST, pNm->iItem, 2, szLoc, 64);
            SetDlgItemTextW(hDlg, IDC_MP_FILE_EDIT, szFile);
            SetDlgItemTextW(hDlg, IDC_MP_NAME_EDIT, szName);
            // Stays -1 when no location text matches, which leaves the combo box without a
            // selection.
            int nLoc = -1;
            for (int i = 0, n = ComboGetCount(hDlg, IDC_MP_LOC_COMBO); i < n && nLoc < 0; i++) {
                const OPTROW272* r = (const OPTROW272*)ComboGetItemData(hDlg, IDC_MP_LOC_COMBO, i);
                if (r && (LRESULT)r != CB_ERR && lstrcmpiW(r->szText, szLoc) == 0)
                    nLoc = i;
            }
            ComboSetCurSel(hDlg, IDC_MP_LOC_COMBO, nLoc);
        }
        // Any item change in either list can alter what is allowed, including the changes this
        // dialog makes itself.
        if (pHdr->idFrom == IDC_MP_REG_LIST || pHdr->idFrom == IDC_MP_AVAIL_LIST)
            RefreshManageProfile(hDlg);
        return TRUE;
    }
    return FALSE;
}

// An entry of either list: the device mark, then the three columns.
static void DrawProfileEntry(HWND hDlg, const DRAWITEMSTRUCT* pItem)
{
    HWND hList = pItem->hwndItem;
    BOOL bEnabled = IsWindowEnabled(hList), bSel = (pItem->itemState & ODS_SELECTED) != 0;
    // An itemID of -1 comes with an empty list; there is no row to paint then and only the focus
    // frame below is drawn.
    if ((int)pItem->itemID >= 0 && (pItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) {
        int nBack = bSel ? (bEnabled ? COLOR_HIGHLIGHT : COLOR_INACTIVECAPTION) : (bEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
        FillRect(pItem->hDC, &pItem->rcItem, GetSysColorBrush(nBack));
        // Available entries always carry the mark, registered ones only when the device has them.
        BOOL bMark = pItem->CtlID == IDC_MP_AVAIL_LIST || LVParam(hDlg, IDC_MP_REG_LIST, (int)pItem->itemID) == 1;
        if (bMark) {
            // Centres the 16 pixel mark in the row: a row 20 high puts it 2 pixels down, one of 16
            // right at the top.
            int y = pItem->rcItem.top + (pItem->rcItem.bottom - pItem->rcItem.top - 16) / 2;
            DrawMaskedPicture(pItem->hDC, 188, 189, pItem->rcItem.left, y, NULL);
        }
        SetBkMode(pItem->hDC, TRANSPARENT);
        SetTextColor(pItem->hDC, GetSysColor(!bEnabled ? COLOR_GRAYTEXT : bSel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        int nQuarter = LOWORD(GetDialogBaseUnits()) / 4;
        int x = pItem->rcItem.left;
        for (int c = 0; c < 3; c++) {
            int w = (int)SendMessageW(hList, LVM_GETCOLUMNWIDTH, c, 0);
            WCHAR sz[64];
            LVText(hDlg, (int)pItem->CtlID, (int)pItem->itemID, c, sz, 64);
            // The first column's text starts 16 pixels further right to clear the mark. Each
            // column ends at its own right edge, where longer text gets an ellipsis.
            RECT rc = {x + nQuarter + (c == 0 ? 16 : 0), pItem->rcItem.top, x + w, pItem->rcItem.bottom};
            DrawTextW(pItem->hDC, sz, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            x += w;
        }
    }
    if (((pItem->itemState & ODS_FOCUS) && GetFocus() == hList) || (int)pItem->itemID < 0)
        DrawFocusRect(pItem->hDC, &pItem->rcItem);
}

/***********************************************************************
 *  ManageProfileDlgProc
 */
INT_PTR CALLBACK ManageProfileDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // A device-data library that supplies its own dialog procedure sees each message first. What
    // it reports as handled does not reach the code below.
    if (DDProcs().DDProc_DlgProc) {
        BOOL bHandled = FALSE;
        LRESULT r = DDProcs().DDProc_DlgProc(MANAGEPROFILE_ID, hDlg, uMsg, wParam, lParam, &bHandled);
        if (bHandled)
            return r;
    }
    DoCmnComboMsg(hDlg, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_INITDIALOG:
        InitManageProfile(hDlg, (PAGECTX*)lParam);
        return TRUE;
    case WM_COMMAND:
        return ManageProfileCommand(hDlg, wParam);
    case WM_NOTIFY:
        return ManageProfileNotify(hDlg, (const NMHDR*)lParam);
    case WM_DRAWITEM: {
        const DRAWITEMSTRUCT* pItem = (const DRAWITEMSTRUCT*)lParam;
        switch (wParam) {
        case IDC_HINT_PICTURE: DrawHintIcon(hDlg, pItem); return TRUE;
        case IDC_MP_AVAIL_LIST:
        case IDC_MP_REG_LIST: DrawProfileEntry(hDlg, pItem); return TRUE;
        case IDC_STOP_MP_LOC: DrawStopInfoIcons(hDlg, IDC_STOP_MP_LOC, pItem, g_StopIconTable); return TRUE;
        case IDC_MP_LOC_COMBO: DrawOwnerComboItem(pItem); return TRUE;
        }
        return FALSE;
    }
    // The rows are 16 pixels high, the height of the device mark. This uses no dialog state, as
    // the message can arrive before WM_INITDIALOG.
    case WM_MEASUREITEM:
        if (wParam == IDC_MP_AVAIL_LIST || wParam == IDC_MP_REG_LIST || wParam == IDC_MP_LOC_COMBO) {
            ((MEASUREITEMSTRUCT*)lParam)->itemHeight = 16;
            return TRUE;
        }
        return FALSE;
    case WM_HELP:
        ShowHelp((HWND)((HELPINFO*)lParam)->hItemHandle, HELP_WM_HELP, (ULONG_PTR)kManageProfileHelpMap);
        return 0;
    case WM_CONTEXTMENU:
        ShowHelp((HWND)wParam, HELP_CONTEXTMENU, (ULONG_PTR)kManageProfileHelpMap);
        return 0;
    // The state is released here and not in the OK or Cancel code, so each way of closing the
    // dialog passes through it.
    case WM_DESTROY:
        FreeManageProfileState();
        DetachPageToolWnd(hDlg);
        return 0;
    }
    return FALSE;
}

INT_PTR Popup_ManageProfileDlg(HWND hParent, PAGECTX* pCtx)
{
    if (!pCtx)
        return IDCANCEL;
    INT_PTR r = LaunchLibraryDialog(hParent, IDD_MANAGEPROFILE, ManageProfileDlgProc, (LPARAM)pCtx);
    // Any result other than IDOK, including a dialog that could not be opened, is reported as
    // Cancel.
    return r == IDOK ? IDOK : IDCANCEL;
}
