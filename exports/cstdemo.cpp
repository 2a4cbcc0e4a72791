// A constraint run as a page would make it, for the demo: a small dialog
// with the media type, staple and two-sided controls inside a document
// sheet around the default private devmode, one change the rules refuse
// and one they accept with a dependent value. No box is shown: the texts
// are handed back.
#include "exports/diag.h"
#include "checker/cstcheck.h"
#include "core/devmode/defdevmode.h"
#include "core/model/devoptionlist.h"

#include <initializer_list>

namespace {

struct DEMOSHEET {
    HOSTUIBLOCK ui;
    OEMDEV dev;
    OEMCUIPPARAM cui;
    OEMUIPSPARAM uips;
    DEVMODEW pub;
    PAGECTX ctx;
};

struct BOXSEEN {
    WCHAR* pszCaption;
    WCHAR* pszText;
    int cch;
};

int CaptureAndAnswerYes(void* p, HWND, const WCHAR* pszText, const WCHAR* pszCaption, UINT)
{
    BOXSEEN* b = (BOXSEEN*)p;
    lstrcpynW(b->pszCaption, pszCaption, b->cch);
    lstrcpynW(b->pszText, pszText, b->cch);
    return IDYES;
}

INT_PTR CALLBACK DemoProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// Three drop-down lists and a stop icon, in a template built in memory.
std::size_t BuildTemplate(WORD* t)
{
    static const WORD kCtls[][2] = {{1003, 0x0085}, {1047, 0x0085}, {1286, 0x0085}, {1113, 0x0082}};
    std::size_t n = 0;
    DLGTEMPLATE* d = (DLGTEMPLATE*)t;
    ZeroMemory(d, sizeof(*d));
    d->style = WS_POPUP;
    d->cdit = ARRAYSIZE(kCtls);
    d->cx = 200;
    d->cy = 100;
    n = sizeof(DLGTEMPLATE) / 2;
    t[n++] = 0;
    t[n++] = 0;
    t[n++] = 0;
    for (int i = 0; i < (int)ARRAYSIZE(kCtls); i++) {
        if (n % 2)
            t[n++] = 0;
        DLGITEMTEMPLATE* it = (DLGITEMTEMPLATE*)(t + n);
        ZeroMemory(it, sizeof(*it));
        it->style = WS_CHILD | WS_VISIBLE | (kCtls[i][1] == 0x0085 ? CBS_DROPDOWNLIST : SS_OWNERDRAW);
        it->x = 4;
        it->y = (short)(4 + 16 * i);
        it->cx = kCtls[i][1] == 0x0085 ? 120 : 10;
        it->cy = kCtls[i][1] == 0x0085 ? 80 : 10;
        it->id = kCtls[i][0];
        n += sizeof(DLGITEMTEMPLATE) / 2;
        t[n++] = 0xFFFF;
        t[n++] = kCtls[i][1];
        t[n++] = 0;
        t[n++] = 0;
    }
    return n;
}

int ItemOf(const WCHAR* pszFeature)
{
    return FindUIItemByKeyword(g_UIItemTable, pszFeature, NULL, g_CapsBlock);
}

DWORD ValueOf(const WCHAR* pszFeature, const WCHAR* pszOption)
{
    int n = ItemOf(pszFeature);
    return n < 0 ? 0 : GetOptionValue(&g_UIItemTable[n], GetOptionIndex(pszOption, &g_UIItemTable[n]));
}

// Writes a setting through its binding, the way a page's handler does.
void SetSetting(HWND hDlg, const WCHAR* pszFeature, const WCHAR* pszOption)
{
    DoConstraints(1, hDlg, NULL, 0, -1, 0);
    int n = ItemOf(pszFeature);
    if (n >= 0)
        SetItemValue(n, g_UIItemTable[n].pField, ValueOf(pszFeature, pszOption));
}

void FillCombo(HWND hDlg, DWORD dwCtlId)
{
    int n = FindUIItemByCtl(g_UIItemTable, dwCtlId);
    BYTE* pList = n >= 0 ? (BYTE*)g_UIItemTable[n].pOptionList : NULL;
    HWND hCombo = GetDlgItem(hDlg, (int)dwCtlId);
    for (DWORD i = 0; pList && hCombo && i < 64; i++) {
        OPTROWHDR* pRow = (OPTROWHDR*)(pList + (std::size_t)i * ((OPTROWHDR*)pList)->dwSize);
        if (!pRow->szKeyword[0])
            break;
        int at = (int)SendMessageW(hCombo, CB_ADDSTRING, 0, (LPARAM)L"");
        SendMessageW(hCombo, CB_SETITEMDATA, at, (LPARAM)pRow);
    }
}

}  // namespace

/***********************************************************************
 *  Diag_RunConstraintDemo (WUDX4QEU.@)
 */
extern "C" BOOL WINAPI Diag_RunConstraintDemo(WUDXCSTDEMO* pDemo)
{
    if (!pDemo || pDemo->cbSize != sizeof(WUDXCSTDEMO) || !g_UIItemTable)
        return FALSE;
    DEMOSHEET* s = (DEMOSHEET*)LocalAlloc(LPTR, sizeof(DEMOSHEET));
    WORD* pTemplate = (WORD*)LocalAlloc(LPTR, 1024);
    if (!s || !pTemplate) {
        if (s) LocalFree(s);
        if (pTemplate) LocalFree(pTemplate);
        return FALSE;
    }
    s->dev = g_DefaultOEMDev;
    s->ui.byLayout = 1;
    s->ui.byKind = SHEETKIND_DOCUMENT;
    s->ui.pOEMCUIPParam = &s->cui;
    s->ui.pOEMUIPSParam = &s->uips;
    s->ui.DevOption = g_DefaultDevOption;
    s->ui.DevOption.DisplayConstMsg = 1;
    s->cui.pPublicDM = &s->pub;
    s->uips.pOEMDM = &s->dev;
    s->ctx.dwSize = sizeof(s->ctx);
    s->ctx.lParam = (LPARAM)&s->ui;
    BuildTemplate(pTemplate);
    BOOL bOk = FALSE;
    HWND hDlg = CreateDialogIndirectParamW(GetDllInstance(), (DLGTEMPLATE*)pTemplate, NULL, DemoProc, 0);
    if (hDlg) {
        SetWindowLongPtrW(hDlg, DWLP_USER, (LONG_PTR)&s->ctx);
        SetDlgTemplateId(hDlg, 100);
        StoreStopIconRectExp(hDlg);
        HWND hTip = CreateToolWnd(hDlg);
        DoConstraints(1, hDlg, hTip, 0, -1, 0);
        for (DWORD id : {1003u, 1047u, 1286u})
            FillCombo(hDlg, id);
        BOXSEEN seen = {pDemo->szRefusedCaption, pDemo->szRefusedText, ARRAYSIZE(pDemo->szRefusedText)};
        SetMessageBoxSeam(CaptureAndAnswerYes, &seen);

        // Stapled sets, then transparencies: refused.
        SetSetting(hDlg, L"Staple_op", L"TwoStaplesLeft");
        DoConstraints(0, hDlg, hTip, 0, -1, 0);
        SetSetting(hDlg, L"MediaType", L"OHP");
        pDemo->dwRefusedResult = DoConstraints(0, hDlg, hTip, 1003, -1, 0);
        SetSetting(hDlg, L"MediaType", L"Plain");
        SetSetting(hDlg, L"Staple_op", L"StapleOff");

        // Two-sided printing, then labels: accepted, one-sided after the question.
        SetSetting(hDlg, L"DoubleSides", L"Duplex");
        DoConstraints(0, hDlg, hTip, 0, -1, 0);
        pDemo->dwDuplexBefore = s->dev.nDuplex;
        seen = {pDemo->szAcceptedCaption, pDemo->szAcceptedText, ARRAYSIZE(pDemo->szAcceptedText)};
        SetSetting(hDlg, L"MediaType", L"Labels");
        pDemo->dwAcceptedResult = DoConstraints(0, hDlg, hTip, 1003, -1, 0);
        pDemo->dwDuplexAfter = s->dev.nDuplex;

        SetMessageBoxSeam(NULL, NULL);
        if (hTip)
            DestroyWindow(hTip);
        RemoveDlgTemplateId(hDlg);
        DestroyWindow(hDlg);
        bOk = TRUE;
    }
    LocalFree(pTemplate);
    LocalFree(s);
    return bOk;
}
