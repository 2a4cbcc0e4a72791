// The page prologue: the shared message filters every property page runs,
// in its kind's order, before its own switch; the empty page procedure; and
// the TrueType face test.
#include "framework/framework.h"
#include "framework/pageutils.h"
#include "framework/preview/preview.h"
#include "core/model/paperids.h"
#include "core/model/ddproc.h"
#include "device/devconnect.h"

void GetPrinterOnPageInit(HWND hDlg, UINT uMsg, WPARAM wParam, const PAGECTX* pCtx)
{
    (void)hDlg;
    (void)wParam;
    if (uMsg == WM_INITDIALOG)
        GetCtxPrinterHandle(pCtx);
}

// The preset panel lies on a floor above the framework: start-up registers
// it, and until then its step does nothing.
static PRESETPANELPROC s_pfnPresetPanel;

void SetPresetPanelProc(PRESETPANELPROC pfn)
{
    s_pfnPresetPanel = pfn;
}

static void RunPresetPanel(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (s_pfnPresetPanel)
        s_pfnPresetPanel(hDlg, uMsg, wParam, lParam);
}
static void RunPreviewPane(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    PreviewPaneProc(dwPageId, hDlg, uMsg, wParam, lParam);
}
static void RunComboBehaviour(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    DoCmnComboMsg(hDlg, uMsg, wParam, lParam);
}

// The device-data library's hook; TRUE when it handled the message.
static BOOL RunDeviceDataHook(DWORD dwId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult)
{
    if (!DDProcs().DDProc_DlgProc)
        return FALSE;
    BOOL bHandled = FALSE;
    LRESULT r = DDProcs().DDProc_DlgProc(dwId, hDlg, uMsg, wParam, lParam, &bHandled);
    if (!bHandled)
        return FALSE;
    if (pResult)
        *pResult = (INT_PTR)r;
    return TRUE;
}

// The page's context: the PROPSHEETPAGEW of WM_INITDIALOG, later DWLP_USER.
static PAGECTX* PrologueCtx(HWND hDlg, UINT uMsg, LPARAM lParam)
{
    return uMsg == WM_INITDIALOG ? (PAGECTX*)lParam : GetPageCtxFromWnd(hDlg);
}

/***********************************************************************
 *  RunPagePrologue
 *
 * The filters of a page's kind, by page id: the document pages (100, 101,
 * 104, 105, 110, 112, 187), the Initialize page (161), the Version page
 * (106), the Device Option page (102) and the Settings page (107). The
 * steps before the device-data hook see every message. The page's template
 * id is recorded when it initialises.
 */
BOOL RunPagePrologue(DWORD dwPageId, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam, INT_PTR* pResult)
{
    if (uMsg == WM_INITDIALOG)
        SetDlgTemplateId(hDlg, dwPageId);
    BOOL bVersion = dwPageId == 106, bDevOption = dwPageId == 102, bSettings = dwPageId == 107;
    BOOL bInitialize = dwPageId == 161;
    BOOL bDocument = !bVersion && !bDevOption && !bSettings && !bInitialize;
    PAGECTX* pCtx = PrologueCtx(hDlg, uMsg, lParam);
    BOOL bHandled = FALSE;

    if (!bVersion)
        GetPrinterOnPageInit(hDlg, uMsg, wParam, pCtx);
    if (bDocument || bInitialize || bVersion)
        InitSheetTabTips(hDlg, uMsg, wParam, lParam);
    if (bDocument || bInitialize) {
        RunPresetPanel(hDlg, uMsg, wParam, lParam);
        BOOL bPreviewFirst = dwPageId == 100 || dwPageId == 112 || dwPageId == 187;
        if (bPreviewFirst)
            RunPreviewPane(dwPageId, hDlg, uMsg, wParam, lParam);
        PaperListPageMsg(hDlg, uMsg, wParam, pCtx);
        if (!bPreviewFirst)
            RunPreviewPane(dwPageId, hDlg, uMsg, wParam, lParam);
    }
    bHandled = RunDeviceDataHook(dwPageId, hDlg, uMsg, wParam, lParam, pResult);
    if (!bHandled) {
        if (bDocument || bDevOption)
            RunComboBehaviour(hDlg, uMsg, wParam, lParam);
        if (bDocument || bInitialize || bVersion)
            AuthWarnInitHook(hDlg, uMsg, wParam, pCtx);
    }
    if (uMsg == WM_NCDESTROY)
        RemoveDlgTemplateId(hDlg);
    return bHandled;
}

BOOL RunSubDlgPrologue(DWORD dwTemplateId, BOOL bComboMsg, HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam,
                       INT_PTR* pResult)
{
    if (RunDeviceDataHook(dwTemplateId, hDlg, uMsg, wParam, lParam, pResult))
        return TRUE;
    if (bComboMsg)
        RunComboBehaviour(hDlg, uMsg, wParam, lParam);
    return FALSE;
}

/***********************************************************************
 *  Prc_DocEmptyProc (exported as Prc_DocFaxProc and four other names)
 *
 * The page procedure of the pages this driver does not have: it handles
 * nothing.
 */
extern "C" INT_PTR CALLBACK Prc_DocEmptyProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    (void)hDlg; (void)uMsg; (void)wParam; (void)lParam;
    return 0;
}

struct TTFACESEARCH {
    const WCHAR* pszFace;
    BYTE byStyle;
    BOOL bMatchStyle;
    BOOL bFound;
    LOGFONTW lf;
};

static int CALLBACK EnumTrueTypeFaceProc(const LOGFONTW* plf, const TEXTMETRICW*, DWORD dwType, LPARAM lParam)
{
    TTFACESEARCH* pSearch = (TTFACESEARCH*)lParam;
    if (!(dwType & TRUETYPE_FONTTYPE) || lstrcmpW(plf->lfFaceName, pSearch->pszFace) != 0)
        return 1;
    if (pSearch->bMatchStyle && plf->lfItalic != pSearch->byStyle)
        return 1;
    pSearch->lf = *plf;
    pSearch->bFound = TRUE;
    return 0;
}

/***********************************************************************
 *  FindTrueTypeFace
 *
 * 1 when a TrueType face of exactly that name is installed: first with the
 * italic byte asked for, then any. The found font comes back with width and
 * weight 0 and the italic byte asked for.
 */
BOOL FindTrueTypeFace(HDC hdc, DWORD dwIgnored, const WCHAR* pszFace, BYTE byStyle, LOGFONTW* pOut)
{
    (void)dwIgnored;
    if (!hdc || !pszFace || !pOut)
        return FALSE;
    LOGFONTW lf = {};
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(lf.lfFaceName, pszFace, LF_FACESIZE);
    TTFACESEARCH search = {pszFace, byStyle, TRUE, FALSE, {}};
    EnumFontFamiliesExW(hdc, &lf, EnumTrueTypeFaceProc, (LPARAM)&search, 0);
    if (!search.bFound) {
        search.bMatchStyle = FALSE;
        EnumFontFamiliesExW(hdc, &lf, EnumTrueTypeFaceProc, (LPARAM)&search, 0);
    }
    if (!search.bFound)
        return FALSE;
    *pOut = search.lf;
    pOut->lfWidth = 0;
    pOut->lfWeight = 0;
    pOut->lfItalic = byStyle;
    return TRUE;
}
