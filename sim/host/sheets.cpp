// The host's property sheets: sheet data in the layouts the library's
// property-sheet context reads, pages from the template library and the
// library's page exports, and the devmode written back on OK.
#include "sim/host/sheets.h"

#include <cstring>
#include <utility>

#include "core/sheet/sheetctx.h"
#include "sim/host/pagefit.h"
#include "sim/host/pictures.h"

// The library's page exports, by the template they use.
struct PAGEEXPORT {
    // Resource id of the dialog in the template library; it also identifies the page to callers of
    // GetHostSheetPageTemplate.
    WORD wTemplate;
    // Looked up anew for each sheet. When the library lacks the export, the page is left out,
    // except in a picture run.
    const char* pszExport;
};
// The order here is the order of the tabs, since pages are added from first to last.
static const PAGEEXPORT s_DocPages[] = {
    {100, "Prc_DocPaper1Proc"},   {101, "Prc_DocPaper2Proc"},      {110, "Prc_DocFinishingProc_T2"},
    {112, "Prc_DocCoverPageProc"}, {104, "Prc_DocWOProc"},          {105, "Prc_DocQualityProc"},
    {187, "Prc_DocOtherProc"},    {161, "Prc_DocInitializeProc"}, {106, "Prc_DocVersionProc"},
};
static const PAGEEXPORT s_PrnPages[] = {
    {102, "Prc_PrnDeviceOptionProc"},
    {107, "Prc_PrnSettingsProc"},
};
constexpr int MAX_SHEET_PAGES = 16;

// Pages a test adds to every sheet: a template of the library with a
// procedure of the test's own.
struct TESTPAGE {
    WORD wTemplate;
    DLGPROC pfnProc;
};
// Added after the library's pages, on document and printer sheets alike.
static TESTPAGE s_TestPages[4];
static int s_nTestPages;
static BOOL s_bTestPagesOnly;   // a test's sheet holds its own pages and none of the library's
// Used for document sheets opened through the common UI. Printer sheets opened there take the
// printer plug-in layout, and direct callers of CreateHostSheet name their own.
static int s_nLayout = SHEET_LAYOUT_DOCPLUGIN;
static BOOL s_bNoPermission;    // sheets of a user who may not change the settings

// The host's option items: copies, duplex, N-up and the free-memory item.
constexpr int HOST_ITEMS = 4;
// Installable-option items a test gives the host's device settings (level
// 2, named by text, as the host shows them), and sheets whose settings the
// host does not save.
constexpr int INSTALL_ITEMS_MAX = 8;
static struct {
    WCHAR szName[32];
    LONG nSel;
} s_InstallItems[INSTALL_ITEMS_MAX];
// Names and selections are copied into a sheet when it is built, so a later change does not alter
// the items of an open sheet.
static int s_nInstallItems;
static BOOL s_bNoSave;

struct HOSTSHEET {
    HOSTLIB lib;
    HMODULE hTemplates;
    int nLayout;
    BOOL bPrinter;
    HANDLE hPrinter;
    // Set only when the caller gave no handle and the printer was opened by name. This is the
    // handle DestroyHostSheet closes; a caller's handle stays open.
    HANDLE hOpened;
    WCHAR szPrinter[MAX_PATH];
    // The devmode a commit works from. In the full and printer layouts the pages' private devmode
    // is a separate copy, brought back here by CommitHostSheet.
    WHOLEDEVMODE dev;
    DEVAREA area;
    BYTE* pFullDevmode;          // full interface: public part, private part at +224
    // What the pages receive as lParam: a HOSTFULLSHEET, a HOSTUIBLOCK or a HOSTPRNSHEET,
    // depending on nLayout. In the document plug-in layout it is the same block as pUIBlock.
    void* pSheetData;
    HOSTUIBLOCK* pUIBlock;
    OEMUIPSPARAM ps;
    // Held by value, because HostCallback finds the sheet by stepping back from this member's
    // address.
    OEMCUIPPARAM cp;
    // The host's items take indexes 0 to 3 and the test's installable options follow from 4. The
    // types and params arrays use the same index.
    OPTITEM items[HOST_ITEMS + INSTALL_ITEMS_MAX];
    OPTTYPE types[HOST_ITEMS + INSTALL_ITEMS_MAX];
    OPTPARAM params[HOST_ITEMS + INSTALL_ITEMS_MAX][3];
    // The items point at these names, so they live as long as the sheet.
    WCHAR szInstallNames[INSTALL_ITEMS_MAX][32];
    HOSTDRVUI drvui;
    DWORD dwUpdateCalls;
    DWORD dwCallbacks;
    PROPSHEETPAGEW pages[MAX_SHEET_PAGES];
    WORD wTemplates[MAX_SHEET_PAGES];     // the template of each page
    BYTE* pFitted[MAX_SHEET_PAGES];       // its copy fitted to the sheet's page area
    int nSlots[MAX_SHEET_PAGES];          // its page slot (below)
    int nPages;
    BOOL bApplied;                        // the pages were applied by OK and not reset since
};

// Every page runs through a small procedure of the host that hands each
// message to the page's own procedure and watches the sheet's
// notifications: OK applies the pages (PSN_APPLY), Cancel and the close
// box reset them (PSN_RESET). The host writes the devmode back only after
// the pages were applied.
constexpr int PAGE_SLOTS = 64;
struct PAGESLOT {
    HOSTSHEET* pSheet;
    // NULL marks a free slot.
    DLGPROC pfnProc;
};
// Shared by all open sheets: four sheets with the full 16 pages use up the 64 slots.
static PAGESLOT s_Slots[PAGE_SLOTS];

// Lets the page answer first, then works out from its answer whether the sheet's bApplied flag
// changes. The page's result is passed on unaltered.
static INT_PTR RunPageSlot(int n, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PAGESLOT slot = s_Slots[n];
    if (!slot.pfnProc)
        return FALSE;
    INT_PTR r = slot.pfnProc(hDlg, uMsg, wParam, lParam);
    if (uMsg == WM_NOTIFY && lParam && slot.pSheet) {
        UINT code = ((const NMHDR*)lParam)->code;
        // TRUE from a dialog procedure only says that it handled the message; its real answer is
        // in DWLP_MSGRESULT. After FALSE that value may stem from an earlier message, so the
        // answer counts as PSNRET_NOERROR.
        LONG_PTR result = r ? GetWindowLongPtrW(hDlg, DWLP_MSGRESULT) : PSNRET_NOERROR;
        // One accepting page is enough to set the flag. If another page refuses, the sheet stays
        // open, and a later Cancel clears the flag again through PSN_RESET.
        if (code == (UINT)PSN_APPLY && result != PSNRET_INVALID && result != PSNRET_INVALID_NOCHANGEPAGE)
            slot.pSheet->bApplied = TRUE;
        else if (code == (UINT)PSN_RESET)
            slot.pSheet->bApplied = FALSE;
    }
    return r;
}

// A dialog procedure is not told which slot it serves, so each slot has a function of its own with
// the number compiled in.
template <int N> static INT_PTR CALLBACK PageSlotProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return RunPageSlot(N, hDlg, uMsg, wParam, lParam);
}

template <int... N> struct SLOTPROCS {
    static constexpr DLGPROC procs[sizeof...(N)] = {PageSlotProc<N>...};
};
// Deduces the numbers 0 to 63 from the sequence, so that entry n of the table is the procedure
// that reads s_Slots[n]. AddPage relies on this match.
template <int... N> static constexpr const DLGPROC* MakeSlotProcs(std::integer_sequence<int, N...>)
{
    return SLOTPROCS<N...>::procs;
}
static const DLGPROC* const s_SlotProcs = MakeSlotProcs(std::make_integer_sequence<int, PAGE_SLOTS>{});

// Claims the first free slot, which stays taken until DestroyHostSheet clears it. Returns -1 when
// none is free.
static int TakePageSlot(HOSTSHEET* s, DLGPROC pfnProc)
{
    for (int i = 0; i < PAGE_SLOTS; i++)
        if (!s_Slots[i].pfnProc) {
            s_Slots[i] = {s, pfnProc};
            return i;
        }
    return -1;
}

// The driver-UI interface: its update slot counts its calls.
static HOSTSHEET* SheetOfDrvUI(HOSTDRVUI* This)
{
    // Valid only for the drvui member inside a HOSTSHEET: the member's offset is subtracted from
    // its address to reach the sheet.
    return (HOSTSHEET*)((BYTE*)This - offsetof(HOSTSHEET, drvui));
}
static HRESULT STDMETHODCALLTYPE DrvQueryInterface(HOSTDRVUI*, REFIID, void** ppv)
{
    if (ppv)
        *ppv = NULL;
    return E_NOINTERFACE;
}
// The interface is part of the sheet's own memory, so references are not counted: releasing it
// frees nothing, and it ends with the sheet.
static ULONG STDMETHODCALLTYPE DrvAddRef(HOSTDRVUI*) { return 1; }
static ULONG STDMETHODCALLTYPE DrvRelease(HOSTDRVUI*) { return 1; }
static HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(HOSTDRVUI*, void*, PCSTR, void*, DWORD, DWORD*, DWORD*)
{
    return E_NOTIMPL;
}
static HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HOSTDRVUI*, HANDLE, PCSTR, PCSTR) { return E_NOTIMPL; }
static HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(HOSTDRVUI* This, void*, void*, DWORD, DWORD)
{
    SheetOfDrvUI(This)->dwUpdateCalls++;
    return S_OK;
}
static const HOSTDRVUIVTBL s_DrvUIVtbl = {
    DrvQueryInterface, DrvAddRef, DrvRelease, DrvGetDriverSetting, DrvUpgradeRegistrySetting, DrvUpdateUISetting,
};

static LONG APIENTRY HostCallback(PCPSUICBPARAM pParam, OEMCUIPPARAM* pOEMCUIPParam)
{
    (void)pParam;
    // The callback gets no sheet pointer, but the parameter block it gets is the sheet's cp
    // member, from which the sheet's address follows.
    HOSTSHEET* pSheet = (HOSTSHEET*)((BYTE*)pOEMCUIPParam - offsetof(HOSTSHEET, cp));
    pSheet->dwCallbacks++;
    return CPSUICB_ACTION_NONE;
}

static HMODULE LoadBesideHost(const WCHAR* pszName, DWORD dwFlags)
{
    WCHAR szPath[MAX_PATH];
    HMODULE hHost = NULL;
    // The address of this very function identifies the host's module, even when the host is a DLL
    // in another program's process. The reference count is left alone, so no FreeLibrary is owed.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       (LPCWSTR)(void*)LoadBesideHost, &hHost);
    DWORD n = GetModuleFileNameW(hHost, szPath, MAX_PATH);
    // Cuts the file name off and keeps the backslash: for "C:\sim\host.dll" the loop stops at n =
    // 7, and the new name is written from there.
    while (n > 0 && szPath[n - 1] != L'\\')
        n--;
    // The 1 is the terminator. A 12-character name fits behind a folder part of up to 247
    // characters: 247 + 12 + 1 = 260, which is MAX_PATH.
    if (n == 0 || n + lstrlenW(pszName) + 1 > MAX_PATH)
        return NULL;
    lstrcpyW(szPath + n, pszName);
    return LoadLibraryExW(szPath, NULL, dwFlags);
}

// The host's own option items, as a driver's main module publishes them.
static void FillHostItems(HOSTSHEET* s)
{
    // Matched by index with kNames. The free-memory item has no public devmode id, hence the 0.
    static const DWORD kIds[HOST_ITEMS] = {DMPUB_COPIES_COLLATE, DMPUB_DUPLEX, DMPUB_NUP, 0};
    static const WCHAR* const kNames[HOST_ITEMS] = {L"Copies", L"Duplex", L"Pages per Sheet", NULL};
    static const WCHAR* const kParams[3] = {L"None", L"Long Side", L"Short Side"};
    for (int i = 0; i < HOST_ITEMS; i++) {
        OPTITEM& it = s->items[i];
        it.cbSize = sizeof(OPTITEM);
        it.Level = 1;
        // Hidden items are not displayed, but code that walks the item array still finds them.
        it.Flags = OPTIF_HIDE;
        it.pName = kNames[i] ? (LPWSTR)kNames[i] : (LPWSTR)(ULONG_PTR)400;   // the free-memory item by resource id
        it.DMPubID = (BYTE)kIds[i];
        s->types[i].cbSize = sizeof(OPTTYPE);
        s->types[i].Count = 3;
        s->types[i].pOptParam = s->params[i];
        for (int p = 0; p < 3; p++) {
            s->params[i][p].cbSize = sizeof(OPTPARAM);
            s->params[i][p].pData = (LPWSTR)kParams[p];
        }
        it.pOptType = &s->types[i];
    }
    static const WCHAR* const kInstallParams[3] = {L"Not Installed", L"Installed", L""};
    for (int k = 0; k < s_nInstallItems; k++) {
        // Installable option k comes right behind the host's items, so the first one is item 4.
        int i = HOST_ITEMS + k;
        OPTITEM& it = s->items[i];
        lstrcpynW(s->szInstallNames[k], s_InstallItems[k].szName, 32);
        it.cbSize = sizeof(OPTITEM);
        it.Level = 2;
        it.pName = s->szInstallNames[k];
        // An index into the choices below: 0 is "Not Installed", 1 is "Installed".
        it.Sel = s_InstallItems[k].nSel;
        s->types[i].cbSize = sizeof(OPTTYPE);
        // Two choices count; the third parameter is still filled, with an empty text.
        s->types[i].Count = 2;
        s->types[i].pOptParam = s->params[i];
        for (int p = 0; p < 3; p++) {
            s->params[i][p].cbSize = sizeof(OPTPARAM);
            s->params[i][p].pData = (LPWSTR)kInstallParams[p];
        }
        it.pOptType = &s->types[i];
    }
}

// The sheet data in the sheet's layout, pointing at the sheet's devmode.
static BOOL BuildSheetData(HOSTSHEET* s)
{
    // Both parameter blocks point into the sheet itself, so a HOSTSHEET must stay at one address
    // while its pages are in use.
    s->ps.cbSize = sizeof(s->ps);
    s->ps.hPrinter = s->hPrinter;
    s->ps.pPrinterName = s->szPrinter;
    s->ps.pPublicDM = &s->dev.dm;
    s->ps.pOEMDM = &s->dev.oem;
    // Only document sheets carry DM_USER_DEFAULT; the permission bit is added to either kind.
    s->ps.dwFlags = (s->bPrinter ? 0 : DM_USER_DEFAULT) | (s_bNoPermission ? DM_NOPERMISSION : 0);
    s->cp.cbSize = sizeof(s->cp);
    s->cp.hPrinter = s->hPrinter;
    s->cp.pPrinterName = s->szPrinter;
    s->cp.pPublicDM = &s->dev.dm;
    s->cp.pOEMDM = &s->dev.oem;
    s->cp.pDrvOptItems = s->items;
    s->cp.cDrvOptItems = HOST_ITEMS + s_nInstallItems;
    s->cp.OEMCUIPCallback = HostCallback;
    s->drvui.lpVtbl = &s_DrvUIVtbl;
    FillHostItems(s);

    // This layout keeps everything in one block: the public devmode, the private part and the
    // device options at fixed offsets. The pages edit that block, not s->dev.
    if (s->nLayout == SHEET_LAYOUT_FULLUI) {
        HOSTFULLSHEET* p = (HOSTFULLSHEET*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(HOSTFULLSHEET));
        s->pFullDevmode = (BYTE*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, FULLUI_DM_DEVOPTIONEXT + 120);
        // What was allocated is recorded in the sheet even on failure, so that the caller's
        // DestroyHostSheet frees it.
        if (!p || !s->pFullDevmode)
            return (s->pSheetData = p), FALSE;
        memcpy(s->pFullDevmode, &s->dev.dm, sizeof(DEVMODEW));
        memcpy(s->pFullDevmode + FULLUI_DM_OEMDEV, &s->dev.oem, OEMDEV_SIZE);
        memcpy(s->pFullDevmode + FULLUI_DM_DEVOPTION, &s->area.DevOption, sizeof(DEVOPTION));
        p->byLayout = SHEET_FULLUI;
        p->hPrinter = s->hPrinter;
        // Here a nonzero value grants permission, the reverse of the DM_NOPERMISSION bit in
        // ps.dwFlags.
        p->dwPermission = !s_bNoPermission;
        p->dwUserDocument = 1;
        p->pDevMode = (DEVMODEW*)s->pFullDevmode;
        p->DefaultDevOption = s->area.DevOption;
        p->bNoSave = s_bNoSave;
        s->pSheetData = p;
        return TRUE;
    }
    // Both plug-in layouts need this block. The document layout hands it to the pages directly;
    // the printer layout wraps it in a HOSTPRNSHEET.
    s->pUIBlock = (HOSTUIBLOCK*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(HOSTUIBLOCK));
    if (!s->pUIBlock)
        return FALSE;
    HOSTUIBLOCK* b = s->pUIBlock;
    b->byLayout = 1;
    b->byKind = s->nLayout == SHEET_LAYOUT_PRNPLUGIN ? SHEETKIND_PRINTER : SHEETKIND_DOCUMENT;
    b->dwHostValue1 = 0x11;
    b->dwHostValue2 = 0x22;
    b->pOEMCUIPParam = &s->cp;
    b->pDriverUI = &s->drvui;
    b->pOEMUIPSParam = &s->ps;
    // CommitHostSheet reads this copy back for document sheets; the default copy beside it is not
    // read back.
    b->DevOption = s->area.DevOption;
    b->DefaultDevOption = s->area.DevOption;
    b->bNoSave = s_bNoSave;
    if (s->nLayout == SHEET_LAYOUT_DOCPLUGIN) {
        // pSheetData and pUIBlock are now one allocation, which DestroyHostSheet must free only
        // once.
        s->pSheetData = b;
        return TRUE;
    }
    HOSTPRNSHEET* p = (HOSTPRNSHEET*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(HOSTPRNSHEET));
    if (!p)
        return FALSE;
    p->byLayout = 1;
    p->byKind = SHEETKIND_PRINTER;
    p->hPrinter = s->hPrinter;
    p->DevOption = s->area.DevOption;
    p->pUIBlock = b;
    // A copy by value: edits made here reach s->dev only through CommitHostSheet.
    p->OEMDev = s->dev.oem;
    p->bNoSave = s_bNoSave;
    s->pSheetData = p;
    return TRUE;
}

// A page from a template of the library, handed to the sheet as a copy
// fitted to the page area the sheet gives it.
static void AddPage(HOSTSHEET* s, WORD wTemplate, DLGPROC pfnProc)
{
    // A page without a procedure, or beyond the sixteenth, is dropped silently, and the sheet goes
    // on with the others.
    if (s->nPages >= MAX_SHEET_PAGES || !pfnProc)
        return;
    BYTE* pFitted = CopyFittedPageTemplate(s->hTemplates, wTemplate, NULL);
    // The slot is taken last, so a template that cannot be copied leaves no slot to give back.
    int nSlot = pFitted ? TakePageSlot(s, pfnProc) : -1;
    if (nSlot < 0) {
        HeapFree(GetProcessHeap(), 0, pFitted);
        return;
    }
    int i = s->nPages++;
    s->wTemplates[i] = wTemplate;
    s->pFitted[i] = pFitted;
    s->nSlots[i] = nSlot;
    PROPSHEETPAGEW& p = s->pages[i];
    ZeroMemory(&p, sizeof(p));
    p.dwSize = sizeof(p);
    // The sheet reads the template from memory at pResource, so the fitted copy must live until
    // the property sheet is gone.
    p.dwFlags = PSP_DLGINDIRECT;
    p.hInstance = s->hTemplates;
    p.pResource = (LPCDLGTEMPLATEW)pFitted;
    // The slot's procedure goes in here instead of the page's own; otherwise OK and Cancel would
    // pass without bApplied being updated.
    p.pfnDlgProc = s_SlotProcs[nSlot];
    // Copied at this moment, so BuildSheetData has to run before the first page is added.
    p.lParam = (LPARAM)s->pSheetData;
}

// Loads the libraries, fetches the printer's devmode, merges the caller's, builds the sheet data
// and then adds the pages, each step relying on those before it. Returns NULL on failure with
// everything released; otherwise the caller ends the sheet with DestroyHostSheet.
HOSTSHEET* CreateHostSheet(int nLayout, HANDLE hPrinter, const WCHAR* pszPrinterName, const DEVMODEW* pIn,
                           BOOL bPrinter)
{
    // The zeroed memory is what lets DestroyHostSheet clean up a sheet that failed halfway:
    // whatever was not reached is NULL or 0.
    HOSTSHEET* s = (HOSTSHEET*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(HOSTSHEET));
    if (!s)
        return NULL;
    s->nLayout = nLayout;
    s->bPrinter = bPrinter;
    if (pszPrinterName)
        lstrcpynW(s->szPrinter, pszPrinterName, MAX_PATH);
    s->hPrinter = hPrinter;
    if (!hPrinter && pszPrinterName && OpenPrinterW(s->szPrinter, &s->hOpened, NULL))
        s->hPrinter = s->hOpened;
    // Loaded as data: only its dialog resources are wanted, and none of its code runs.
    s->hTemplates = LoadBesideHost(L"WUDX4QES.DLL", LOAD_LIBRARY_AS_DATAFILE);
    // The order matters: the devmode is fetched only once the library has loaded.
    if (!LoadHostLib(&s->lib) || !s->hTemplates ||
        !FetchPrinterDevmode(&s->lib, s->hPrinter, s->szPrinter, &s->dev)) {
        DestroyHostSheet(s);
        return NULL;
    }
    // Done before BuildSheetData, which copies the devmode in two of the layouts; a later merge
    // would not reach those copies.
    if (pIn)
        MergeInputDevmode(&s->lib, s->hPrinter, s->szPrinter, &s->dev, pIn);
    FetchPrinterDevArea(&s->lib, s->hPrinter, &s->area);
    if (!BuildSheetData(s)) {
        DestroyHostSheet(s);
        return NULL;
    }
    const PAGEEXPORT* pTable = bPrinter ? s_PrnPages : s_DocPages;
    int nTable = bPrinter ? ARRAYSIZE(s_PrnPages) : ARRAYSIZE(s_DocPages);
    // For pictures, a page whose procedure is not there yet shows its
    // template with its display strings.
    for (int i = 0; i < nTable && !s_bTestPagesOnly; i++) {
        DLGPROC pfn = (DLGPROC)(void*)GetProcAddress(s->lib.h, pTable[i].pszExport);
        AddPage(s, pTable[i].wTemplate, pfn ? pfn : IsPictureRun() ? PicturePageProc : NULL);
    }
    // Added even when the library's pages are switched off, so such a sheet holds these alone.
    for (int i = 0; i < s_nTestPages; i++)
        AddPage(s, s_TestPages[i].wTemplate, s_TestPages[i].pfnProc);
    return s;
}

const PROPSHEETPAGEW* GetHostSheetPages(HOSTSHEET* s, int* pnPages)
{
    if (pnPages)
        *pnPages = s ? s->nPages : 0;
    return s ? s->pages : NULL;
}

// Returns the private devmode that CommitHostSheet will take for the sheet's layout, so a change
// made through this pointer is part of the commit. The pointer ends with the sheet.
OEMDEV* GetHostSheetOEMDev(HOSTSHEET* s)
{
    if (!s)
        return NULL;
    if (s->nLayout == SHEET_LAYOUT_FULLUI)
        return (OEMDEV*)(s->pFullDevmode + FULLUI_DM_OEMDEV);
    if (s->nLayout == SHEET_LAYOUT_PRNPLUGIN)
        return &((HOSTPRNSHEET*)s->pSheetData)->OEMDev;
    return &s->dev.oem;
}

WORD GetHostSheetPageTemplate(const HOSTSHEET* s, int nPage)
{
    return s && nPage >= 0 && nPage < s->nPages ? s->wTemplates[nPage] : 0;
}

// Compares template pointers, not structure addresses, so a copy of the page structure is
// recognised too. The pointer is unique because every page has its own fitted template.
WORD FindHostSheetPageTemplate(const HOSTSHEET* s, const PROPSHEETPAGEW* pPage)
{
    for (int i = 0; s && pPage && i < s->nPages; i++)
        if (s->pages[i].pResource == pPage->pResource)
            return s->wTemplates[i];
    return 0;
}

// The area is kept as two binary printer values, its first and second part. The second is written
// only if the first succeeded, and TRUE means that both were stored.
static BOOL StoreDevArea(HANDLE hPrinter, const DEVAREA* pArea)
{
    const BYTE* p = (const BYTE*)pArea;
    return SetPrinterDataW(hPrinter, (LPWSTR)L"Private DevMode01", REG_BINARY, (BYTE*)p, DEVAREA_PART1_SIZE) ==
               ERROR_SUCCESS &&
           SetPrinterDataW(hPrinter, (LPWSTR)L"Private DevMode02", REG_BINARY, (BYTE*)p + DEVAREA_PART1_SIZE,
                           DEVAREA_PART2_SIZE) == ERROR_SUCCESS;
}

BOOL CommitHostSheet(HOSTSHEET* s, DEVMODEW* pOut, DWORD cbOut)
{
    if (!s)
        return FALSE;
    // Where the pages edited the private devmode and the device options.
    if (s->nLayout == SHEET_LAYOUT_FULLUI) {
        memcpy(&s->dev.oem, s->pFullDevmode + FULLUI_DM_OEMDEV, OEMDEV_SIZE);
        memcpy(&s->area.DevOption, s->pFullDevmode + FULLUI_DM_DEVOPTION, sizeof(DEVOPTION));
    } else if (s->nLayout == SHEET_LAYOUT_PRNPLUGIN) {
        HOSTPRNSHEET* p = (HOSTPRNSHEET*)s->pSheetData;
        s->dev.oem = p->OEMDev;
        s->area.DevOption = p->DevOption;
    } else {
        s->area.DevOption = s->pUIBlock->DevOption;
    }
    // Comes after the copying above, since it takes the private devmode and the area as the pages
    // left them, and before either is written out.
    s->lib.pfnUpdateCmnDModeArea(&s->dev.dm, &s->dev.oem, &s->area, 0, s->szPrinter);
    BOOL bOk = TRUE;
    // Only a printer sheet changes what the printer stores; a document sheet's result leaves
    // through pOut alone.
    if (s->bPrinter && s->hPrinter)
        bOk = StoreDevArea(s->hPrinter, &s->area);
    // The call stands before bOk in the expression, so the devmode is written out even when
    // storing in the printer failed.
    if (pOut)
        bOk = WriteOutputDevmode(&s->dev, pOut, cbOut) && bOk;
    return bOk;
}

// Accepts NULL and half-built sheets. The property sheet must be gone by now, as its pages use the
// templates, slots and sheet data freed here.
void DestroyHostSheet(HOSTSHEET* s)
{
    if (!s)
        return;
    for (int i = 0; i < s->nPages; i++) {
        HeapFree(GetProcessHeap(), 0, s->pFitted[i]);
        // Clearing the procedure frees the slot for other sheets, and a late message to it is
        // answered with FALSE.
        s_Slots[s->nSlots[i]] = {NULL, NULL};
    }
    // In the document layout both pointers name one block, which the next step frees.
    if (s->pUIBlock && s->pUIBlock != s->pSheetData)
        HeapFree(GetProcessHeap(), 0, s->pUIBlock);
    if (s->pSheetData)
        HeapFree(GetProcessHeap(), 0, s->pSheetData);
    if (s->pFullDevmode)
        HeapFree(GetProcessHeap(), 0, s->pFullDevmode);
    if (s->hTemplates)
        FreeLibrary(s->hTemplates);
    FreeHostLib(&s->lib);
    if (s->hOpened)
        ClosePrinter(s->hOpened);
    HeapFree(GetProcessHeap(), 0, s);
}

DWORD GetHostSheetUpdateCalls(const HOSTSHEET* s) { return s ? s->dwUpdateCalls : 0; }
DWORD GetHostSheetCallbacks(const HOSTSHEET* s) { return s ? s->dwCallbacks : 0; }
HMODULE GetHostSheetLibrary(const HOSTSHEET* s) { return s ? s->lib.h : NULL; }
HMODULE GetHostSheetTemplates(const HOSTSHEET* s) { return s ? s->hTemplates : NULL; }

// What the common property-sheet UI holds for one sheet of ours.
struct UISHEET {
    HOSTSHEET* pSheet;
    DOCUMENTPROPERTYHEADER* pHeader;   // document sheets
    // Set at the first commit. The result message and the destroy message can both report OK, and
    // the sheet must be written once only.
    BOOL bAccepted;
};

// Serves the common UI's calls for one sheet: it creates the sheet at INIT, commits it on OK and
// frees it at DESTROY. Between calls the state lives in UserData. Returns 1 on success and -1 on
// failure or for an unknown reason.
static LONG SheetsUI(PPROPSHEETUI_INFO pInfo, LPARAM lParam, BOOL bPrinter)
{
    if (!pInfo)
        return -1;
    UISHEET* pUI = (UISHEET*)pInfo->UserData;
    switch (pInfo->Reason) {
    case PROPSHEETUI_REASON_INIT: {
        HANDLE hPrinter = NULL;
        const WCHAR* pszName = NULL;
        const DEVMODEW* pIn = NULL;
        DOCUMENTPROPERTYHEADER* pHeader = NULL;
        if (bPrinter) {
            PROPSHEETUI_INFO* p = pInfo;
            DEVICEPROPERTYHEADER* pDev = (DEVICEPROPERTYHEADER*)p->lParamInit;
            if (!pDev)
                return -1;
            hPrinter = pDev->hPrinter;
            pszName = pDev->pszPrinterName;
        } else {
            pHeader = (DOCUMENTPROPERTYHEADER*)pInfo->lParamInit;
            if (!pHeader || pHeader->cbSize < sizeof(DOCUMENTPROPERTYHEADER))
                return -1;
            hPrinter = pHeader->hPrinter;
            pszName = pHeader->pszPrinterName;
            // The input devmode counts only when the caller set DM_IN_BUFFER; a pointer without
            // the flag is ignored.
            if ((pHeader->fMode & DM_IN_BUFFER) && pHeader->pdmIn)
                pIn = pHeader->pdmIn;
        }
        pUI = (UISHEET*)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(UISHEET));
        if (!pUI)
            return -1;
        int nLayout = bPrinter ? SHEET_LAYOUT_PRNPLUGIN : s_nLayout;
        pUI->pSheet = CreateHostSheet(nLayout, hPrinter, pszName, pIn, bPrinter);
        pUI->pHeader = pHeader;
        if (!pUI->pSheet) {
            HeapFree(GetProcessHeap(), 0, pUI);
            return -1;
        }
        int nPages = 0;
        const PROPSHEETPAGEW* pPages = GetHostSheetPages(pUI->pSheet, &nPages);
        for (int i = 0; i < nPages; i++)
            pInfo->pfnComPropSheet(pInfo->hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW, (LPARAM)&pPages[i], 0);
        // From here on the later calls find the sheet, and DESTROY is what frees it.
        pInfo->UserData = (ULONG_PTR)pUI;
        // Cancel is the result until an OK replaces it.
        pInfo->Result = CPSUI_CANCEL;
        if (IsPictureRun() && !bPrinter)
            StartPictureRun(pUI->pSheet);
        return 1;
    }
    case PROPSHEETUI_REASON_GET_INFO_HEADER: {
        PROPSHEETUI_INFO_HEADER* pHdr = (PROPSHEETUI_INFO_HEADER*)lParam;
        if (!pHdr)
            return -1;
        pHdr->Flags = PSUIHDRF_PROPTITLE | PSUIHDRF_NOAPPLYNOW;
        pHdr->pTitle = (LPWSTR)(pUI && pUI->pSheet ? pUI->pSheet->szPrinter : L"");
        pHdr->IconID = IDI_CPSUI_PRINTER;
        return 1;
    }
    case PROPSHEETUI_REASON_SET_RESULT: {
        SETRESULT_INFO* pResult = (SETRESULT_INFO*)lParam;
        // A printer sheet has no document header, so its commit gets no output buffer and only
        // stores the device area.
        if (pUI && pResult && pResult->Result == CPSUI_OK && !pUI->bAccepted) {
            pUI->bAccepted = TRUE;
            CommitHostSheet(pUI->pSheet, pUI->pHeader ? pUI->pHeader->pdmOut : NULL, sizeof(WHOLEDEVMODE));
        }
        if (pResult)
            pInfo->Result = pResult->Result;
        return 1;
    }
    case PROPSHEETUI_REASON_DESTROY:
        // Whether the sheet closed with OK is what its pages were told:
        // lParam does not say it on every platform.
        if (pUI && pUI->pSheet && pUI->pSheet->bApplied && !pUI->bAccepted) {
            pUI->bAccepted = TRUE;
            CommitHostSheet(pUI->pSheet, pUI->pHeader ? pUI->pHeader->pdmOut : NULL, sizeof(WHOLEDEVMODE));
            pInfo->Result = CPSUI_OK;
        }
        if (pUI) {
            // The picture run refers to the sheet, so it ends before the sheet is freed.
            EndPictureRun(pUI->pSheet);
            DestroyHostSheet(pUI->pSheet);
            HeapFree(GetProcessHeap(), 0, pUI);
            pInfo->UserData = 0;
        }
        return 1;
    default:
        return -1;
    }
}

LONG DocumentPropertySheetsUI(PPROPSHEETUI_INFO pInfo, LPARAM lParam) { return SheetsUI(pInfo, lParam, FALSE); }
LONG DevicePropertySheetsUI(PPROPSHEETUI_INFO pInfo, LPARAM lParam) { return SheetsUI(pInfo, lParam, TRUE); }

// Test switches and the rig's sheets, exported by the host.
extern "C" void WINAPI HostSetSheetLayout(int nLayout)
{
    // A value outside the known range selects the document plug-in layout.
    s_nLayout = nLayout >= SHEET_LAYOUT_FULLUI && nLayout <= SHEET_LAYOUT_PRNPLUGIN ? nLayout : SHEET_LAYOUT_DOCPLUGIN;
}

extern "C" void WINAPI HostSetTestPagesOnly(BOOL bOnly)
{
    s_bTestPagesOnly = bOnly;
}

extern "C" void WINAPI HostSetSheetNoPermission(BOOL bNoPermission)
{
    s_bNoPermission = bNoPermission;
}

// Replaces the installable-option items of the sheets made afterwards; 0
// items removes them.
extern "C" void WINAPI HostSetInstallItems(const WCHAR* const* ppszNames, const LONG* pnSels, int nItems)
{
    // The count is cleared first, so NULL arrays leave no items. Names are cut to 31 characters,
    // and items beyond the eighth are ignored.
    s_nInstallItems = 0;
    for (int k = 0; ppszNames && pnSels && k < nItems && k < INSTALL_ITEMS_MAX; k++) {
        lstrcpynW(s_InstallItems[k].szName, ppszNames[k], 32);
        s_InstallItems[k].nSel = pnSels[k];
        s_nInstallItems++;
    }
}

// The selection installable-option item k of a sheet holds now, -1 when it
// has none.
extern "C" LONG WINAPI HostGetInstallItemSel(HOSTSHEET* pSheet, int k)
{
    if (!pSheet || k < 0 || k >= s_nInstallItems)
        return -1;
    return pSheet->items[HOST_ITEMS + k].Sel;
}

extern "C" void WINAPI HostSetSheetNoSave(BOOL bNoSave)
{
    s_bNoSave = bNoSave;
}

// Each call adds one page for sheets made afterwards, up to four; further ones are ignored. A NULL
// procedure empties the list.
extern "C" void WINAPI HostSetTestPage(WORD wTemplate, DLGPROC pfnProc)
{
    if (!pfnProc) {
        s_nTestPages = 0;
        return;
    }
    if (s_nTestPages < (int)ARRAYSIZE(s_TestPages))
        s_TestPages[s_nTestPages++] = {wTemplate, pfnProc};
}

extern "C" HOSTSHEET* WINAPI HostOpenSheet(int nLayout, const WCHAR* pszPrinterName, const DEVMODEW* pIn,
                                          BOOL bPrinter)
{
    // No handle is passed, so the sheet opens the printer by name and closes it again in
    // HostCloseSheet.
    return CreateHostSheet(nLayout, NULL, pszPrinterName, pIn, bPrinter);
}

extern "C" const PROPSHEETPAGEW* WINAPI HostGetSheetPages(HOSTSHEET* pSheet, int* pnPages)
{
    return GetHostSheetPages(pSheet, pnPages);
}

extern "C" WORD WINAPI HostGetSheetPageTemplate(HOSTSHEET* pSheet, int nPage)
{
    return GetHostSheetPageTemplate(pSheet, nPage);
}

extern "C" BOOL WINAPI HostCommitSheet(HOSTSHEET* pSheet, DEVMODEW* pOut, DWORD cbOut)
{
    return CommitHostSheet(pSheet, pOut, cbOut);
}

extern "C" void WINAPI HostCloseSheet(HOSTSHEET* pSheet) { DestroyHostSheet(pSheet); }

// Returns the count of update calls and, if pdwCallbacks is given, stores the count of callbacks
// there. A NULL sheet gives 0 for both.
extern "C" DWORD WINAPI HostGetSheetCounts(const HOSTSHEET* pSheet, DWORD* pdwCallbacks)
{
    if (pdwCallbacks)
        *pdwCallbacks = GetHostSheetCallbacks(pSheet);
    return GetHostSheetUpdateCalls(pSheet);
}

// The text belongs to the sheet and is valid until the sheet is destroyed; a NULL sheet gives an
// empty string.
const WCHAR* GetHostSheetPrinterName(const HOSTSHEET* pSheet)
{
    return pSheet ? pSheet->szPrinter : L"";
}
